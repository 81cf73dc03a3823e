#include "amortisation/report/FormularioInforme.h"

#include "app/shared/Log.h"
#include "platform/Dialogos.h"
#include "platform/RegistroVentanas.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kov::informe {

int twips(int t) { return (t * 96 + 720) / 1440; }

DefinicionInforme DefinicionInforme::estandar(const QString& nombre, const QString& titulo,
                                              const QStringList& tooltips)
{
    DefinicionInforme d;
    d.nombre = nombre;
    d.titulo = titulo;
    d.textoAyuda = ui::textoNoImplementado();
    d.botones = {
        {QStringLiteral("Cerrar"), tooltips.value(0), Accion::Cerrar},
        {QStringLiteral("Guardar"), tooltips.value(1), Accion::Guardar},
        {QStringLiteral("Imprimir"), tooltips.value(2), Accion::Imprimir},
        {QStringLiteral("Ayuda"), tooltips.value(3), Accion::MostrarAyuda},
        {QStringLiteral("AcercaDe"), tooltips.value(4), Accion::MostrarAcercaDe},
    };
    d.menus = {
        {QStringLiteral("&Informe"),
         {
             {QStringLiteral("&Guardar a fichero"), QStringLiteral("menuGuardarFichero"), Accion::Guardar},
             EntradaMenu::separador(),
             {QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"),
              Accion::ConfigurarImpresora},
             {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), Accion::Imprimir},
             EntradaMenu::separador(),
             {QStringLiteral("&Cerrar"), QStringLiteral("menuCerrar"), Accion::Cerrar},
         }},
        {QStringLiteral("&Ayuda"),
         {
             {QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), Accion::MostrarAyuda},
             EntradaMenu::separador(),
             {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Accion::MostrarAcercaDe},
         }},
    };
    return d;
}

namespace {

QIcon icono(QWidget* w, Accion a)
{
    const char* tema = "";
    QStyle::StandardPixmap reserva = QStyle::SP_FileIcon;
    switch (a) {
    case Accion::Cerrar: tema = "window-close"; reserva = QStyle::SP_DialogCloseButton; break;
    case Accion::Guardar: tema = "document-save"; reserva = QStyle::SP_DialogSaveButton; break;
    case Accion::ConfigurarImpresora:
    case Accion::Imprimir: tema = "document-print"; reserva = QStyle::SP_FileDialogDetailedView; break;
    case Accion::MostrarAyuda: tema = "help-contents"; reserva = QStyle::SP_TitleBarContextHelpButton; break;
    case Accion::MostrarAcercaDe:
    case Accion::VentanaAcercaDe: tema = "help-about"; reserva = QStyle::SP_MessageBoxInformation; break;
    }
    return QIcon::fromTheme(QString::fromLatin1(tema), w->style()->standardIcon(reserva));
}

QString sinAmpersand(QString s) { return s.remove(u'&'); }

} // namespace

FormularioInforme::FormularioInforme(DefinicionInforme definicion, QWidget* padre)
    : QDialog(padre), def_(std::move(definicion)), servicio_(def_.nombre, this)
{
    setObjectName(def_.nombre);
    construirVentana();
    cargar();
}

FormularioInforme::~FormularioInforme() = default;

void FormularioInforme::construirVentana()
{
    setWindowTitle(def_.titulo);
    setAccessibleName(def_.titulo);
    setModal(true);
    // Fixed single border, no maximise box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(twips(def_.cuerpo.left()), 0, twips(def_.cuerpo.left()), twips(def_.cuerpo.left()));
    capa->setSpacing(2);

    auto* barraMenus = new QMenuBar(this);
    for (const MenuInforme& m : def_.menus) {
        QMenu* menu = barraMenus->addMenu(m.texto);
        menu->setAccessibleName(sinAmpersand(m.texto));
        for (const EntradaMenu& e : m.entradas) {
            if (e.texto.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(e.texto);
            a->setObjectName(e.nombre);
            const Accion accion = e.accion;
            connect(a, &QAction::triggered, this, [this, accion] { ejecutar(accion); });
        }
    }
    capa->setMenuBar(barraMenus);

    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("Toolbar1"));
    barra_->setAccessibleName(QStringLiteral("Barra de herramientas"));
    barra_->setFixedHeight(twips(420));
    for (const BotonInforme& b : def_.botones) {
        QAction* a = barra_->addAction(icono(this, b.accion), b.tooltip.isEmpty() ? b.clave : b.tooltip);
        a->setObjectName(QStringLiteral("Toolbar1_") + b.clave);
        a->setToolTip(b.tooltip);
        a->setData(b.clave);
        const QString clave = b.clave;
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        if (QWidget* w = barra_->widgetForAction(a)) {
            w->setFocusPolicy(Qt::TabFocus);
            w->setAccessibleName(b.tooltip.isEmpty() ? b.clave : b.tooltip);
        }
    }
    capa->addWidget(barra_);

    const QSize cuerpo(twips(def_.cuerpo.width()), twips(def_.cuerpo.height()));
    if (def_.texto) {
        texto_ = new QPlainTextEdit(this);
        texto_->setObjectName(def_.nombreTexto);
        texto_->setToolTip(def_.tooltipTexto);
        texto_->setAccessibleName(def_.tooltipTexto.isEmpty() ? def_.titulo : def_.tooltipTexto);
        texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
        texto_->setTabChangesFocus(true);
        texto_->setFixedSize(cuerpo);
        capa->addWidget(texto_);
    } else {
        tabla_ = new QTableWidget(this);
        tabla_->setObjectName(QStringLiteral("MSFlexGrid2"));
        tabla_->setAccessibleName(def_.titulo);
        tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
        tabla_->setTabKeyNavigation(false);
        tabla_->verticalHeader()->hide();
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabla_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        tabla_->setWordWrap(false);
        tabla_->setFixedSize(cuerpo);
        capa->addWidget(tabla_);
    }
    // Fixed single border: the window keeps the size of its contents.
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

void FormularioInforme::cargar()
{
    if (!def_.textoLog.isEmpty())
        EscribirLogInformacion(def_.textoLog);
    if (texto_) {
        texto_->setPlainText(def_.texto());
        return;
    }
    rejilla_ = ContenidoRejilla(def_.filas, def_.columnas, def_.anchos);
    const bool bien = def_.construir ? def_.construir(rejilla_) : true;
    mostrarRejilla();
    if (!bien) {
        const QString t = def_.nombre + u'(' + def_.procedimientoConstruir + QStringLiteral("): Error sin determinar.");
        ui::Mensaje(t, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        EscribirLogError(sinPuntoFinal(t));
    }
}

void FormularioInforme::mostrarRejilla()
{
    const auto alinear = [](ContenidoRejilla::Alineacion a) {
        return a == ContenidoRejilla::Alineacion::Centrada ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    };
    const int filas = rejilla_.filas();
    const int columnas = rejilla_.columnas();
    tabla_->clear();
    tabla_->setColumnCount(columnas);
    tabla_->setRowCount(qMax(0, filas - 1));
    const QBrush fijo = palette().button();
    for (int c = 0; c < columnas; ++c) {
        // Row 0 is the fixed header row: it stays in place while the rest scrolls.
        auto* cabecera = new QTableWidgetItem(rejilla_.texto(0, c));
        cabecera->setTextAlignment(alinear(rejilla_.alineacion(0, c)));
        tabla_->setHorizontalHeaderItem(c, cabecera);
        tabla_->setColumnWidth(c, twips(rejilla_.ancho(c)));
        for (int f = 1; f < filas; ++f) {
            auto* item = new QTableWidgetItem(rejilla_.texto(f, c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(alinear(rejilla_.alineacion(f, c)));
            if (c == 0)
                item->setBackground(fijo);
            tabla_->setItem(f - 1, c, item);
        }
    }
}

QStringList FormularioInforme::lineasInforme() const
{
    if (texto_)
        return texto_->toPlainText().split(u'\n');
    if (def_.lineas)
        return def_.lineas(rejilla_);
    return lineasPorTabuladores(rejilla_, {});
}

void FormularioInforme::Toolbar1_ButtonClick(const QString& clave)
{
    for (const BotonInforme& b : def_.botones) {
        if (b.clave == clave) {
            ejecutar(b.accion);
            return;
        }
    }
}

void FormularioInforme::ejecutar(Accion a)
{
    switch (a) {
    case Accion::Cerrar: reject(); break;
    case Accion::Guardar: ProcesoGuardar(); break;
    case Accion::ConfigurarImpresora: ConfigurarImpresora(); break;
    case Accion::Imprimir: Imprimir(); break;
    case Accion::MostrarAyuda: MostrarAyuda(); break;
    case Accion::MostrarAcercaDe: MostrarAcercaDe(); break;
    case Accion::VentanaAcercaDe: ui::RegistroVentanas::abrir(QStringLiteral("AcercaDe"), this); break;
    }
}

void FormularioInforme::ProcesoGuardar() { servicio_.ProcesoGuardar(lineasInforme()); }
void FormularioInforme::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }
void FormularioInforme::Imprimir() { servicio_.Imprimir(lineasInforme(), def_.titulo); }

void FormularioInforme::MostrarAyuda()
{
    ui::Mensaje(def_.textoAyuda, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
}

void FormularioInforme::MostrarAcercaDe()
{
    ui::Mensaje(def_.textoAcercaDe, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
}

void FormularioInforme::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (centrada_)
        return;
    centrada_ = true;
    // Opens centred on the screen.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace kov::informe
