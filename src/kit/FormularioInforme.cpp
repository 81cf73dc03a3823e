/*
 * Builds a report window from a DefinicionInforme and runs its commands. The constructor lays out
 * the toolbar, the menus, any captions and one body: a text box, several labelled grids, or a
 * single grid. cargar then fills that body, either with the text from `texto` or with each grid's
 * cells from its `construir`, shown through mostrarRejilla. ajustarRejilla or ajustarTexto then
 * grow it to fit. Every menu entry except separators, and every toolbar key, goes through
 * ejecutar. Saving and printing hand lineasInforme to the ServicioExportacion built with the
 * window.
 */
#include "kit/FormularioInforme.h"

#include "base/Compartido.h"
#include "base/Log.h"
#include "kit/FuenteFija.h"
#include "kit/RegistroVentanas.h"

#include <QGuiApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace kov::informe {

MenuInforme menuGuardarImprimir(const QString& texto, const QString& nombreGuardar, const QString& textoCerrar,
                                const QString& nombreCerrar)
{
    // The entry order is fixed. Only the save and close captions and names vary; printer set-up
    // and print always take menuConfigurarImpresora and menuImprimir.
    return {texto,
            {
                {QStringLiteral("&Guardar a fichero"), nombreGuardar, Accion::Guardar},
                EntradaMenu::separador(),
                {QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"),
                 Accion::ConfigurarImpresora},
                {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), Accion::Imprimir},
                EntradaMenu::separador(),
                {textoCerrar, nombreCerrar, Accion::Cerrar},
            }};
}

DefinicionInforme DefinicionInforme::estandar(const QString& nombre, const QString& titulo,
                                              const QStringList& tooltips)
{
    DefinicionInforme d;
    d.nombre = nombre;
    d.titulo = titulo;
    // Help starts as the not-implemented text, so MostrarAyuda shows it through aviso unless a
    // member replaces or clears it.
    d.textoAyuda = ui::textoNoImplementado();
    // QStringList::value gives an empty string past the end, so a short tooltip list leaves the
    // last buttons without tooltips.
    d.botones = {
        {QStringLiteral("Cerrar"), tooltips.value(0), Accion::Cerrar},
        {QStringLiteral("Guardar"), tooltips.value(1), Accion::Guardar},
        {QStringLiteral("Imprimir"), tooltips.value(2), Accion::Imprimir},
        {QStringLiteral("Ayuda"), tooltips.value(3), Accion::MostrarAyuda},
        {QStringLiteral("AcercaDe"), tooltips.value(4), Accion::MostrarAcercaDe},
    };
    d.menus = {
        menuGuardarImprimir(QStringLiteral("&Informe"), QStringLiteral("menuGuardarFichero"), QStringLiteral("&Cerrar"),
                            QStringLiteral("menuCerrar")),
        {QStringLiteral("&Ayuda"),
         {
             {QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), Accion::MostrarAyuda},
             EntradaMenu::separador(),
             {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Accion::MostrarAcercaDe},
         }},
    };
    return d;
}

AccionPropia abrirVentana(const QString& nombre)
{
    // The name is captured by copy, so the action outlives the caller's string; the report itself
    // is handed to the registry.
    return [nombre](FormularioInforme& f) { ui::RegistroVentanas::abrir(nombre, &f); };
}

namespace {

// The toolbar picture of each action.
void icono(Accion a, ui::BotonComando& b)
{
    // tema names a theme icon and reserva a standard style pixmap. Printer set-up shares the print
    // picture, and both About actions share one.
    switch (a) {
    case Accion::Cerrar: b.tema = "window-close"; b.reserva = QStyle::SP_DialogCloseButton; break;
    case Accion::Guardar: b.tema = "document-save"; b.reserva = QStyle::SP_DialogSaveButton; break;
    case Accion::ConfigurarImpresora:
    case Accion::Imprimir: b.tema = "document-print"; b.reserva = QStyle::SP_FileDialogDetailedView; break;
    case Accion::MostrarAyuda: b.tema = "help-contents"; b.reserva = QStyle::SP_TitleBarContextHelpButton; break;
    case Accion::MostrarAcercaDe:
    case Accion::VentanaAcercaDe: b.tema = "help-about"; b.reserva = QStyle::SP_MessageBoxInformation; break;
    case Accion::Propia: b.tema = "system-run"; b.reserva = QStyle::SP_CommandLink; break;
    }
}

} // namespace

// def_ is declared before servicio_, so it is already moved in when servicio_ reads it; an empty
// nombreGuardarFichero falls back to nombre. Keep that member order.
FormularioInforme::FormularioInforme(DefinicionInforme definicion, QWidget* padre)
    : ui::VentanaComandos(definicion.nombre, definicion.titulo, padre), def_(std::move(definicion)),
      servicio_(def_.nombreGuardarFichero.isEmpty() ? def_.nombre : def_.nombreGuardarFichero, this)
{
    // construirVentana must run first, because cargar fills whichever of texto_, tablasBloques_ or
    // tabla_ it created.
    construirVentana();
    cargar();
}

FormularioInforme::~FormularioInforme() = default;

void FormularioInforme::construirVentana()
{
    auto* capa = new QVBoxLayout(this);
    // The body's left offset in twips doubles as the right and bottom margins; the top margin
    // stays zero.
    capa->setContentsMargins(ui::twips(def_.cuerpo.left()), 0, ui::twips(def_.cuerpo.left()), ui::twips(def_.cuerpo.left()));
    capa->setSpacing(2);

    // The definition's toolbar and menus, each entry running its action.
    QList<ui::MenuComandos> menus;
    for (const MenuInforme& m : def_.menus) {
        ui::MenuComandos menu{m.texto, QString(), {}};
        for (const EntradaMenu& e : m.entradas) {
            const Accion accion = e.accion;
            const AccionPropia propia = e.propia;
            // An empty caption becomes a separator. Otherwise accion and propia are copied into
            // the lambda, so each entry keeps its own pair.
            menu.entradas << (e.texto.isEmpty() ? ui::ComandoMenu::separador()
                                                : ui::ComandoMenu{e.texto, e.nombre, [this, accion, propia] {
                                                      ejecutar(accion, propia);
                                                  }});
        }
        menus << menu;
    }
    QList<ui::BotonComando> botones;
    for (const BotonInforme& b : def_.botones) {
        const Accion accion = b.accion;
        const AccionPropia propia = b.propia;
        // The empty theme and SP_FileIcon are placeholders; icono overwrites both for every
        // Accion.
        ui::BotonComando boton{b.clave, b.tooltip, "", QStyle::SP_FileIcon,
                               [this, accion, propia] { ejecutar(accion, propia); }, b.nombre};
        icono(accion, boton);
        botones << boton;
    }
    ponerComandos(capa, menus, botones);

    if (!def_.etiquetas.isEmpty()) {
        auto* rotulos = new QGridLayout;
        for (int i = 0; i < def_.etiquetas.size(); ++i) {
            const EtiquetaInforme& e = def_.etiquetas[i];
            auto* l = new QLabel(e.texto, this);
            l->setObjectName(e.nombre);
            l->setToolTip(e.tooltip);
            l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            // Captions fill two to a row, left then right: the fourth (i = 3) lands at row 1,
            // column 1.
            rotulos->addWidget(l, i / 2, i % 2);
        }
        capa->addLayout(rotulos);
    }

    const QSize cuerpo(ui::twips(def_.cuerpo.width()), ui::twips(def_.cuerpo.height()));
    // A text body wins over blocks, and blocks win over the single grid, so exactly one of texto_,
    // tablasBloques_ or tabla_ gets set.
    if (def_.texto) {
        texto_ = new QPlainTextEdit(this);
        texto_->setObjectName(def_.nombreTexto);
        texto_->setToolTip(def_.tooltipTexto);
        texto_->setAccessibleName(def_.tooltipTexto.isEmpty() ? def_.titulo : def_.tooltipTexto);
        texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Plain texts are laid out with spaces: a fixed-width font keeps
        // their indented lines aligned.
        texto_->setFont(ui::fuenteAnchoFijo());
        texto_->setTabChangesFocus(true);
        // The designed size is only a start; ajustarTexto widens it once the text is loaded.
        texto_->setFixedSize(cuerpo);
        capa->addWidget(texto_);
    } else if (!def_.bloques.isEmpty()) {
        for (const BloqueRejilla& b : def_.bloques) {
            auto* etiqueta = new QLabel(b.etiqueta, this);
            etiqueta->setObjectName(b.nombreEtiqueta);
            etiqueta->setToolTip(b.tooltipEtiqueta);
            capa->addWidget(etiqueta);
            QTableWidget* t = crearTabla(b.nombreRejilla, b.tooltipRejilla, b.cuerpo);
            t->setToolTip(b.tooltipRejilla);
            // As buddy, the label's mnemonic moves focus to its grid.
            etiqueta->setBuddy(t);
            capa->addWidget(t);
            tablasBloques_ << t;
        }
    } else {
        tabla_ = crearTabla(QStringLiteral("MSFlexGrid2"), def_.titulo, def_.cuerpo.size());
        tabla_->setToolTip(def_.tooltipRejilla);
        capa->addWidget(tabla_);
    }
    // Fixed single border: the window keeps the size of its contents.
    capa->setSizeConstraint(QLayout::SetFixedSize);
}

QTableWidget* FormularioInforme::crearTabla(const QString& nombre, const QString& accesible, QSize cuerpoTwips)
{
    auto* tabla = new QTableWidget(this);
    tabla->setObjectName(nombre);
    tabla->setAccessibleName(accesible);
    // Cells are read-only, and Tab leaves the grid rather than walking its cells.
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->setTabKeyNavigation(false);
    tabla->verticalHeader()->hide();
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the window font plus four pixels; ajustarRejilla relies on this default
    // when it measures the full height.
    tabla->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    tabla->setWordWrap(false);
    tabla->setFixedSize(ui::twips(cuerpoTwips.width()), ui::twips(cuerpoTwips.height()));
    return tabla;
}

void FormularioInforme::cargar()
{
    // The log entry is written before the body is filled.
    if (!def_.textoLog.isEmpty())
        EscribirLogInformacion(def_.textoLog);
    if (texto_) {
        texto_->setPlainText(def_.texto());
        // ajustarTexto measures the loaded lines, so it must follow setPlainText.
        ajustarTexto();
        return;
    }
    if (!tablasBloques_.isEmpty()) {
        // Index i pairs each definition block with the table crearTabla made for it and with the
        // ContenidoRejilla appended to bloques_ in the same order.
        for (int i = 0; i < def_.bloques.size(); ++i) {
            const BloqueRejilla& b = def_.bloques[i];
            bloques_ << ContenidoRejilla(b.filas, b.columnas, b.anchos);
            // Without construir, a block keeps its empty cells. A block's construir result raises
            // no error, unlike the single grid's.
            if (b.construir)
                b.construir(bloques_.last());
            mostrarRejilla(tablasBloques_[i], bloques_.last(), b.cuerpo);
        }
        return;
    }
    rejilla_ = ContenidoRejilla(def_.filas, def_.columnas, def_.anchos);
    // An unset construir counts as success. The grid is shown even when construir stopped part
    // way, and the error comes after.
    const bool bien = def_.construir ? def_.construir(rejilla_) : true;
    mostrarRejilla(tabla_, rejilla_, def_.cuerpo.size());
    if (!bien) {
        // With nombre "Informe2" and the default procedure, this reads "Informe2(CalculaGrid2):
        // Error sin determinar."
        const QString t = def_.nombre + u'(' + def_.procedimientoConstruir + QStringLiteral("): Error sin determinar.");
        InformarError(t, this, ui::Icono::Ninguno);
    }
}

void FormularioInforme::mostrarRejilla(QTableWidget* tabla, const ContenidoRejilla& rejilla, QSize cuerpo)
{
    const auto alinear = [](ContenidoRejilla::Alineacion a) {
        return a == ContenidoRejilla::Alineacion::Centrada ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    };
    const int filas = rejilla.filas();
    const int columnas = rejilla.columnas();
    // clear() drops the old items and header items, so a refill leaves no stale cells.
    tabla->clear();
    tabla->setColumnCount(columnas);
    // Content row 0 becomes the horizontal header, so 13 content rows give 12 table rows; zero
    // rows give zero rather than -1.
    tabla->setRowCount(qMax(0, filas - 1));
    const QBrush fijo = palette().button();
    for (int c = 0; c < columnas; ++c) {
        // Row 0 is the fixed header row: it stays in place while the rest scrolls.
        auto* cabecera = new QTableWidgetItem(rejilla.texto(0, c));
        cabecera->setTextAlignment(alinear(rejilla.alineacion(0, c)));
        tabla->setHorizontalHeaderItem(c, cabecera);
        // This sets the designed width first; ajustarRejilla widens any column whose text needs
        // more.
        tabla->setColumnWidth(c, ui::twips(rejilla.ancho(c)));
        for (int f = 1; f < filas; ++f) {
            auto* item = new QTableWidgetItem(rejilla.texto(f, c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(alinear(rejilla.alineacion(f, c)));
            // The first column takes the button colour so it looks fixed, like the header.
            if (c == 0)
                item->setBackground(fijo);
            tabla->setItem(f - 1, c, item);
        }
    }
    ajustarRejilla(tabla, rejilla, cuerpo);
}

namespace {

// The widest a body may grow: most of the screen the window opens on.
QSize espacioPantalla(const QWidget* w)
{
    // A widget not yet on a screen uses the primary screen. With no screen at all, a 1200 by 900
    // area is assumed.
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // Nine tenths of the available area: 1920 by 1040 gives 1728 by 936.
    return s ? s->availableGeometry().size() * 9 / 10 : QSize(1200, 900);
}

// Rows of the designed grid: 240 twips each.
constexpr int kAltoFilaTwips = 240;

} // namespace

void FormularioInforme::ajustarRejilla(QTableWidget* tabla, const ContenidoRejilla& rejilla, QSize cuerpo)
{
    // Each column at least as designed and as wide as its widest text, so no
    // caption or figure is cut off in a font larger than the designed one.
    const int columnas = tabla->columnCount();
    // The width starts with the frame on both sides, and each column's final width is added below.
    int ancho = 2 * tabla->frameWidth();
    for (int c = 0; c < columnas; ++c) {
        const QAbstractItemView* vista = tabla;
        // QTableView makes sizeHintForColumn protected, so it is called through the
        // QAbstractItemView pointer, where it is public. The wider of the cells and the header
        // caption wins.
        const int contenido = std::max(vista->sizeHintForColumn(c), tabla->horizontalHeader()->sectionSizeHint(c));
        const int w = std::max(ui::twips(rejilla.ancho(c)), contenido);
        tabla->setColumnWidth(c, w);
        ancho += w;
    }
    // A grid whose rows all showed at the designed height shows them all
    // still; a longer one keeps the designed height and scrolls.
    const int altoDisenado = ui::twips(cuerpo.height());
    // The height that shows every table row: both frame edges, the header, and each row at the
    // default height set in crearTabla.
    const int altoTodo = 2 * tabla->frameWidth() + tabla->horizontalHeader()->sizeHint().height() +
                         tabla->rowCount() * tabla->verticalHeader()->defaultSectionSize();
    const QSize pantalla = espacioPantalla(this);
    // Fit is judged in designed twips, counting the header row. 13 rows of 240 need 3120, so a
    // 3200-twip body shows them all and may grow up to the screen height, while a 3000-twip body
    // keeps its height and scrolls.
    const bool todasCaben = rejilla.filas() * kAltoFilaTwips <= cuerpo.height();
    const int alto = todasCaben ? std::min(std::max(altoDisenado, altoTodo), pantalla.height()) : altoDisenado;
    // When rows still overflow, the vertical scroll bar needs room, so its width is added.
    if (altoTodo > alto)
        ancho += tabla->verticalScrollBar()->sizeHint().width();
    // The width never falls below the designed width and never exceeds the screen area.
    ancho = std::min(std::max(ui::twips(cuerpo.width()), ancho), pantalla.width());
    tabla->setFixedSize(ancho, alto);
}

void FormularioInforme::ajustarTexto()
{
    // The manual's lines are laid out by hand: the box is wide enough for the
    // longest of them, next to its vertical scroll bar.
    const QFontMetrics fm(texto_->font());
    int linea = 0;
    // Widest line, in pixels, of the box's own font.
    for (const QString& l : texto_->toPlainText().split(u'\n'))
        linea = std::max(linea, fm.horizontalAdvance(l));
    // Room beside the text: both frame edges, the document margin on each side, the scroll bar and
    // one average character of slack.
    const int margenes = 2 * texto_->frameWidth() + 2 * qCeil(texto_->document()->documentMargin()) +
                         texto_->verticalScrollBar()->sizeHint().width() + fm.averageCharWidth();
    // Only the width changes; the height stays at its designed fixed size.
    const int ancho =
        std::min(std::max(ui::twips(def_.cuerpo.width()), linea + margenes), espacioPantalla(this).width());
    texto_->setFixedWidth(ancho);
}

QStringList FormularioInforme::lineasInforme() const
{
    // Lines come from the first body that applies: the text as shown, then the blocks through
    // lineasBloques (empty when unset), then the grid through lineas, else tab-separated cells.
    if (texto_)
        return texto_->toPlainText().split(u'\n');
    if (!tablasBloques_.isEmpty())
        return def_.lineasBloques ? def_.lineasBloques(bloques_) : QStringList();
    if (def_.lineas)
        return def_.lineas(rejilla_);
    return lineasPorTabuladores(rejilla_, {});
}

void FormularioInforme::ejecutar(Accion a, const AccionPropia& propia)
{
    switch (a) {
    case Accion::Propia:
        // A Propia entry with no function does nothing.
        if (propia)
            propia(*this);
        break;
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
void FormularioInforme::Imprimir()
{
    // lineasImpresion applies only to a single-grid body; text and block bodies print what they
    // save.
    const bool propias = !texto_ && tablasBloques_.isEmpty() && def_.lineasImpresion;
    const QStringList lineas = propias ? def_.lineasImpresion(rejilla_) : lineasInforme();
    servicio_.Imprimir(lineas, def_.titulo);
}

void FormularioInforme::MostrarAyuda()
{
    // An emptied help text falls back to the kit's not-implemented message.
    if (def_.textoAyuda.isEmpty())
        noImplementado();
    else
        aviso(def_.textoAyuda);
}
void FormularioInforme::MostrarAcercaDe() { aviso(def_.textoAcercaDe); }

} // namespace kov::informe
