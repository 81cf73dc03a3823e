/*
 * Builds a modal report window from a DefinicionInforme. The constructor lays out the definition's
 * menus and toolbar, then either a read-only text box or a fixed-size grid, and fills it at once.
 * Every menu entry and toolbar button goes through ejecutar, which maps each Accion to closing,
 * saving, printing, help, about or a custom callback. Grid reports fill a ContenidoRejilla through
 * the definition's construir callback, copy it into the QTableWidget and then resize the table to
 * fit its text and the screen. Saving takes its lines from the text box, the definition's line
 * callback or a tab-separated dump of the grid, in that order.
 */
#include "amortisation/report/FormularioInforme.h"

#include "app/shared/Compartido.h"
#include "app/shared/Log.h"
#include "platform/ui/RegistroVentanas.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace kov::informe {

// Builds the first menu shared by reports and the manual: save, printer setup, print, then a close
// entry whose caption and object name the caller picks. The two separators split it into file,
// printer and close groups.
MenuInforme menuGuardarImprimir(const QString& texto, const QString& nombreGuardar, const QString& textoCerrar,
                                const QString& nombreCerrar)
{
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

// Creates the standard report definition: five toolbar buttons plus the Informe and Ayuda menus.
// Tooltips are taken from tooltips by position, and QStringList::value gives an empty tooltip for
// any missing index. The help text starts as the shared not-implemented text; callers override
// fields afterwards.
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

// Makes a custom action that opens the registered window called nombre, passing the report. The
// name is captured by value, so the action does not depend on the caller's string.
AccionPropia abrirVentana(const QString& nombre)
{
    return [nombre](FormularioInforme& f) { ui::RegistroVentanas::abrir(nombre, &f); };
}

namespace {

// The toolbar picture of each action.
void icono(Accion a, ui::BotonComando& b)
{
    // Gives each action a theme icon name plus a QStyle standard icon used when the theme lacks
    // that name. Printer setup shares the print icon, and both about actions share one icon.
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

FormularioInforme::FormularioInforme(DefinicionInforme definicion, QWidget* padre)
    : ui::VentanaComandos(definicion.nombre, definicion.titulo, padre), def_(std::move(definicion)),
      servicio_(def_.nombre, this)
{
    // construirVentana must run before cargar, because cargar fills texto_ or tabla_, and those
    // exist only once the window is built.
    construirVentana();
    cargar();
}

FormularioInforme::~FormularioInforme() = default;

void FormularioInforme::construirVentana()
{
    auto* capa = new QVBoxLayout(this);
    // The left, right and bottom margins all use the left offset of the designed body, converted
    // by ui::twips; the top margin stays 0.
    capa->setContentsMargins(ui::twips(def_.cuerpo.left()), 0, ui::twips(def_.cuerpo.left()), ui::twips(def_.cuerpo.left()));
    capa->setSpacing(2);

    // The definition's toolbar and menus, each entry running its action.
    QList<ui::MenuComandos> menus;
    for (const MenuInforme& m : def_.menus) {
        ui::MenuComandos menu{m.texto, QString(), {}};
        for (const EntradaMenu& e : m.entradas) {
            // The action and callback are copied so each lambda carries its own values along with
            // this, rather than depending on the loop variable.
            const Accion accion = e.accion;
            const AccionPropia propia = e.propia;
            // An entry with empty text becomes a menu separator and runs nothing.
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
        // Each button starts with an empty theme name and the generic file icon; icono then
        // replaces both according to the action.
        ui::BotonComando boton{b.clave, b.tooltip, "", QStyle::SP_FileIcon,
                               [this, accion, propia] { ejecutar(accion, propia); }};
        icono(accion, boton);
        botones << boton;
    }
    // The menus and toolbar are placed before the body widget, which is added below them.
    ponerComandos(capa, menus, botones);

    const QSize cuerpo(ui::twips(def_.cuerpo.width()), ui::twips(def_.cuerpo.height()));
    // A set text callback makes this a text window (the manual); otherwise it is a grid report.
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
        // Row height follows the current font: its height plus 4 pixels.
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
        ajustarTexto();
        return;
    }
    rejilla_ = ContenidoRejilla(def_.filas, def_.columnas, def_.anchos);
    // Without a construir callback, the grid is treated as built. A false result still shows
    // whatever was filled in before the error message appears.
    const bool bien = def_.construir ? def_.construir(rejilla_) : true;
    mostrarRejilla();
    if (!bien) {
        // The message names the report and its procedure. For example, nombre "Informe1" with
        // procedure "P" reads "Informe1(P): Error sin determinar.".
        const QString t = def_.nombre + u'(' + def_.procedimientoConstruir + QStringLiteral("): Error sin determinar.");
        InformarError(t, this, ui::Icono::Ninguno);
    }
}

void FormularioInforme::mostrarRejilla()
{
    // Only Centrada is centred; every other alignment is left-aligned and vertically centred.
    const auto alinear = [](ContenidoRejilla::Alineacion a) {
        return a == ContenidoRejilla::Alineacion::Centrada ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    };
    const int filas = rejilla_.filas();
    const int columnas = rejilla_.columnas();
    tabla_->clear();
    tabla_->setColumnCount(columnas);
    // Grid row 0 becomes the horizontal header, so the table has one row fewer than the grid:
    // Informe1's 19 grid rows give 18 table rows. qMax keeps an empty grid at zero rows.
    tabla_->setRowCount(qMax(0, filas - 1));
    const QBrush fijo = palette().button();
    for (int c = 0; c < columnas; ++c) {
        // Row 0 is the fixed header row: it stays in place while the rest scrolls.
        auto* cabecera = new QTableWidgetItem(rejilla_.texto(0, c));
        cabecera->setTextAlignment(alinear(rejilla_.alineacion(0, c)));
        tabla_->setHorizontalHeaderItem(c, cabecera);
        tabla_->setColumnWidth(c, ui::twips(rejilla_.ancho(c)));
        for (int f = 1; f < filas; ++f) {
            auto* item = new QTableWidgetItem(rejilla_.texto(f, c));
            // Items can be selected but not edited, matching NoEditTriggers.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(alinear(rejilla_.alineacion(f, c)));
            // Column 0 is painted in the palette's button colour so it reads as a fixed column.
            if (c == 0)
                item->setBackground(fijo);
            tabla_->setItem(f - 1, c, item);
        }
    }
    ajustarRejilla();
}

namespace {

// The widest a body may grow: most of the screen the window opens on.
QSize espacioPantalla(const QWidget* w)
{
    // Uses the primary screen when the widget has no screen yet, and 1200x900 when there is no
    // screen at all. Otherwise it takes 90% of the available area: 1920x1040 gives 1728x936.
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() * 9 / 10 : QSize(1200, 900);
}

// Rows of the designed grid: 240 twips each.
constexpr int kAltoFilaTwips = 240;

} // namespace

void FormularioInforme::ajustarRejilla()
{
    // Each column at least as designed and as wide as its widest text, so no
    // caption or figure is cut off in a font larger than the designed one.
    const int columnas = tabla_->columnCount();
    // Starts from both frame borders, then adds each column's final width.
    int ancho = 2 * tabla_->frameWidth();
    for (int c = 0; c < columnas; ++c) {
        const QAbstractItemView* vista = tabla_;
        // Takes the larger of the widest cell and the header caption, as the view measures them in
        // the current font.
        const int contenido = std::max(vista->sizeHintForColumn(c), tabla_->horizontalHeader()->sectionSizeHint(c));
        const int w = std::max(ui::twips(rejilla_.ancho(c)), contenido);
        tabla_->setColumnWidth(c, w);
        ancho += w;
    }
    // A grid whose rows all showed at the designed height shows them all
    // still; a longer one keeps the designed height and scrolls.
    const int altoDisenado = ui::twips(def_.cuerpo.height());
    const int altoTodo = 2 * tabla_->frameWidth() + tabla_->horizontalHeader()->sizeHint().height() +
                         tabla_->rowCount() * tabla_->verticalHeader()->defaultSectionSize();
    const QSize pantalla = espacioPantalla(this);
    // The test is in designed units. Informe1 has 19 x 240 = 4560 twips, which is within 4665, so
    // it grows to show every row. Informe2 has 51 x 240 = 12240, which is over 4215, so it keeps
    // the designed height and scrolls.
    const bool todasCaben = rejilla_.filas() * kAltoFilaTwips <= def_.cuerpo.height();
    // When every row fits, the height is at least the designed height and at least what all rows
    // need, but never more than 90% of the screen.
    const int alto = todasCaben ? std::min(std::max(altoDisenado, altoTodo), pantalla.height()) : altoDisenado;
    // Only a table whose rows exceed its height reserves room for the vertical scroll bar.
    if (altoTodo > alto)
        ancho += tabla_->verticalScrollBar()->sizeHint().width();
    // The width stays between the designed body width and the screen limit, so a very wide grid is
    // capped by the screen.
    ancho = std::min(std::max(ui::twips(def_.cuerpo.width()), ancho), pantalla.width());
    tabla_->setFixedSize(ancho, alto);
}

void FormularioInforme::ajustarTexto()
{
    // The manual's lines are laid out by hand: the box is wide enough for the
    // longest of them, next to its vertical scroll bar.
    const QFontMetrics fm(texto_->font());
    int linea = 0;
    // Measures each line in pixels, in the box's own font.
    for (const QString& l : texto_->toPlainText().split(u'\n'))
        linea = std::max(linea, fm.horizontalAdvance(l));
    // The extra space covers both frame borders, the document margin on each side (rounded up),
    // the scroll bar, and one average character of slack.
    const int margenes = 2 * texto_->frameWidth() + 2 * qCeil(texto_->document()->documentMargin()) +
                         texto_->verticalScrollBar()->sizeHint().width() + fm.averageCharWidth();
    // As with the grid, the width stays between the designed width and 90% of the screen. Only the
    // width changes here; the height keeps the body size set at construction.
    const int ancho =
        std::min(std::max(ui::twips(def_.cuerpo.width()), linea + margenes), espacioPantalla(this).width());
    texto_->setFixedWidth(ancho);
}

QStringList FormularioInforme::lineasInforme() const
{
    if (texto_)
        return texto_->toPlainText().split(u'\n');
    if (def_.lineas)
        return def_.lineas(rejilla_);
    // Without a line callback, the grid is dumped by lineasPorTabuladores with an empty second
    // argument.
    return lineasPorTabuladores(rejilla_, {});
}

void FormularioInforme::ejecutar(Accion a, const AccionPropia& propia)
{
    switch (a) {
    case Accion::Propia:
        // A Propia action with no callback does nothing.
        if (propia)
            propia(*this);
        break;
    // Closing calls reject, so the dialog ends with a rejected result.
    case Accion::Cerrar: reject(); break;
    case Accion::Guardar: ProcesoGuardar(); break;
    case Accion::ConfigurarImpresora: ConfigurarImpresora(); break;
    case Accion::Imprimir: Imprimir(); break;
    case Accion::MostrarAyuda: MostrarAyuda(); break;
    case Accion::MostrarAcercaDe: MostrarAcercaDe(); break;
    // Opens the registered "AcercaDe" window instead of showing a message box.
    case Accion::VentanaAcercaDe: ui::RegistroVentanas::abrir(QStringLiteral("AcercaDe"), this); break;
    }
}

void FormularioInforme::ProcesoGuardar() { servicio_.ProcesoGuardar(lineasInforme()); }
void FormularioInforme::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }
void FormularioInforme::Imprimir()
{
    // Only grid reports use lineasImpresion. Text windows, and grids without it, print the same
    // lines they save.
    const QStringList lineas = !texto_ && def_.lineasImpresion ? def_.lineasImpresion(rejilla_) : lineasInforme();
    servicio_.Imprimir(lineas, def_.titulo);
}

// Help and about are shown as message boxes through aviso.
void FormularioInforme::MostrarAyuda() { aviso(def_.textoAyuda); }
void FormularioInforme::MostrarAcercaDe() { aviso(def_.textoAcercaDe); }

} // namespace kov::informe
