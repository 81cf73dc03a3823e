#pragma once
// FormularioInforme: the report window, one class for every report-like
// window of the program (the calculator's reports, its manual, and the
// schedule, comparison and guide reports of later subsystems). A member is
// nothing but a DefinicionInforme:
//
//   nombre, titulo          window name (prefix of its error texts, e.g.
//                           "Informe2(GuardarFichero): ...") and caption
//   cuerpo                  the body (grid or text) rectangle in twips; the
//                           window fits around it and cannot be resized. The
//                           body grows where its texts need more room (wider
//                           columns, the longest line of a text, every row of
//                           a grid whose rows all fitted the designed height)
//   textoLog                INFORMACION entry appended when it loads ("" none)
//   textoAyuda, textoAcercaDe  what MostrarAyuda / MostrarAcercaDe show
//                           (no help text: the kit's not-implemented message)
//   botones, menus          toolbar keys with tooltips, menus with their
//                           entries; each entry runs one Accion
//   body, one of:
//     grid:  filas, columnas, anchos (twips) and `construir`, which writes
//            the cells once while the window loads (returning false when it
//            stopped part way: the window then shows and logs
//            "<nombre>(<procedimientoConstruir>): Error sin determinar.")
//            and `lineas`, the report lines of saving and printing built
//            from the grid (lineasPorTabuladores gives the usual rule);
//            `lineasImpresion` when the printout's lines differ
//     text:  `texto`, the text box's contents built at each load; its
//            lines are whatever the box holds when saving or printing
//
// DefinicionInforme::estandar() gives the usual toolbar and menus; adjust
// captions and entry names afterwards (menuGuardarImprimir builds the
// save-and-print menu). A member adds keys or entries of its own with
// Accion::Propia and the function they run (abrirVentana("X") opens a
// window by name over the report). The frame itself (fixed border,
// centring, the toolbar dispatched on its keys, the menu bar) is
// ui::VentanaComandos (kit/VentanaComandos.h), which every window
// with a toolbar shares. Register a member with a small
// subclass whose constructor passes its definition, then
// KOV_REGISTRAR_VENTANA (see Informes.h). Saving and printing go through
// ServicioExportacion (ServicioInforme.h), which windows with a body of
// their own (the history grids, editors) hold directly.
//
//   DefinicionInforme d = DefinicionInforme::estandar("InformeX", "Caption",
//       {"Cierra el informe", "Guarda...", "Imprimir...", "Ayuda", "Acerca..."});
//   d.filas = 13; d.columnas = 4; d.anchos = {1200, 1200, 1200, 1200};
//   d.construir = [datos](ContenidoRejilla& r) { ...; return true; };
//   d.lineas = [](const ContenidoRejilla& r) { return lineasPorTabuladores(r, {}); };
#include "kit/core/ContenidoRejilla.h"
#include "kit/VentanaComandos.h"
#include "kit/ServicioInforme.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPlainTextEdit;
class QTableWidget;

namespace kov::informe {

// What a toolbar button or a menu entry does.
enum class Accion {
    Cerrar,
    Guardar,             // ProcesoGuardar
    ConfigurarImpresora, // ConfigurarImpresora
    Imprimir,            // Imprimir
    MostrarAyuda,        // the window's help message
    MostrarAcercaDe,     // the window's About message
    VentanaAcercaDe,     // the application's About window ("AcercaDe")
    Propia,              // the entry's own function
};

class FormularioInforme;
using AccionPropia = std::function<void(FormularioInforme&)>;

// An action of a member's own that opens the window registered as `nombre`
// over the report.
AccionPropia abrirVentana(const QString& nombre);

struct BotonInforme {
    QString clave;   // key the toolbar dispatches on ("Guardar")
    QString tooltip;
    Accion accion;
    AccionPropia propia = {}; // with Accion::Propia
    // Heard as, where the tooltip speaks of something this window does not
    // do (empty: the tooltip); see kit/BarraHerramientas.h.
    QString nombre = {};
};

struct EntradaMenu {
    QString texto;  // caption with its "&"; empty: a separator
    QString nombre; // objectName (menuGuardarFichero)
    Accion accion = Accion::Cerrar;
    AccionPropia propia = {}; // with Accion::Propia
    static EntradaMenu separador() { return {}; }
};

struct MenuInforme {
    QString texto; // "&Informe"
    QList<EntradaMenu> entradas;
};

// One grid of a report made of several (one per car, say): a caption
// label above it, then the grid, filled once at load by `construir` (unset:
// the grid stays empty).
struct BloqueRejilla {
    QString nombreEtiqueta; // lblCoche1
    QString etiqueta;
    QString tooltipEtiqueta;
    QString nombreRejilla; // MSFlexGrid1
    QString tooltipRejilla;
    int filas = 0;
    int columnas = 0;
    QList<int> anchos;
    QSize cuerpo; // designed size, twips
    std::function<bool(ContenidoRejilla&)> construir;
};

// A caption above the body (the schedule report's four values).
struct EtiquetaInforme {
    QString nombre;
    QString texto;
    QString tooltip;
};

struct DefinicionInforme {
    QString nombre;
    QString titulo;
    QRect cuerpo;  // twips, relative to the window
    QString textoLog;
    QString textoAyuda;
    QString textoAcercaDe;
    QList<BotonInforme> botones;
    QList<MenuInforme> menus;
    // Captions shown above the body, two to a row.
    QList<EtiquetaInforme> etiquetas;

    // Grid body.
    int filas = 0;
    int columnas = 0;
    QList<int> anchos;
    std::function<bool(ContenidoRejilla&)> construir;
    QString tooltipRejilla; // the grid's tooltip ("" none)
    QString procedimientoConstruir = QStringLiteral("CalculaGrid2");
    std::function<QStringList(const ContenidoRejilla&)> lineas;
    // Printed lines where they differ from the saved ones (unset: the same).
    std::function<QStringList(const ContenidoRejilla&)> lineasImpresion;

    // Several grids one under the other (used instead of the single grid
    // when set); saving and printing take `lineasBloques` of all of them.
    QList<BloqueRejilla> bloques;
    std::function<QStringList(const QList<ContenidoRejilla>&)> lineasBloques;
    // The window's name in the file-write error, when not `nombre`.
    QString nombreGuardarFichero;

    // Text body (used instead of the grid when set).
    std::function<QString()> texto;
    QString nombreTexto = QStringLiteral("txtAyuda");
    QString tooltipTexto;

    // The usual frame of a grid report: toolbar "Cerrar", "Guardar",
    // "Imprimir", "Ayuda", "AcercaDe" with these tooltips, menu "&Informe"
    // (save, printer setup, print, close) and "&Ayuda" (help, About).
    // Members adjust captions and handler names afterwards.
    static DefinicionInforme estandar(const QString& nombre, const QString& titulo,
                                      const QStringList& tooltips /* Cerrar..AcercaDe */);
};

// The save-and-print menu of the family: save entry, a separator, printer
// setup, print, a separator and the closing entry, with the given captions
// and object names (handlers without "_Click").
MenuInforme menuGuardarImprimir(const QString& texto, const QString& nombreGuardar, const QString& textoCerrar,
                                const QString& nombreCerrar);

class FormularioInforme : public ui::VentanaComandos {
    Q_OBJECT
public:
    // Loads the window: the log entry, then the body (Form_Load).
    explicit FormularioInforme(DefinicionInforme definicion, QWidget* padre = nullptr);
    ~FormularioInforme() override;

    const DefinicionInforme& definicion() const { return def_; }
    // The grid as built (empty for a text body).
    const ContenidoRejilla& rejilla() const { return rejilla_; }
    // The grids of a report made of blocks, in order.
    const QList<ContenidoRejilla>& bloques() const { return bloques_; }
    // The lines that saving and printing use right now.
    QStringList lineasInforme() const;
    ServicioExportacion& servicio() { return servicio_; }

    // The window's procedures (Toolbar1_ButtonClick dispatches on the
    // definition's toolbar keys).
    void ejecutar(Accion a, const AccionPropia& propia = {});
    void ProcesoGuardar();
    void ConfigurarImpresora();
    void Imprimir();
    void MostrarAyuda();
    void MostrarAcercaDe();

private:
    void construirVentana();
    void cargar();
    QTableWidget* crearTabla(const QString& nombre, const QString& accesible, QSize cuerpoTwips);
    void mostrarRejilla(QTableWidget* tabla, const ContenidoRejilla& rejilla, QSize cuerpoTwips);
    // The body grows past its designed size where its texts need it.
    void ajustarRejilla(QTableWidget* tabla, const ContenidoRejilla& rejilla, QSize cuerpoTwips);
    void ajustarTexto();

    DefinicionInforme def_;
    ContenidoRejilla rejilla_;
    ServicioExportacion servicio_;
    QTableWidget* tabla_ = nullptr;
    QList<ContenidoRejilla> bloques_;
    QList<QTableWidget*> tablasBloques_;
    QPlainTextEdit* texto_ = nullptr;
};

} // namespace kov::informe
