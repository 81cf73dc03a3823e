#pragma once
// DescripcionHistorico: everything that makes one history window differ
// from another. The window itself is FormularioHistorico
// (histories/common/FormularioHistorico.h); a member is a description plus
// a two-line registration:
//
//   DescripcionHistorico d = DescripcionHistorico::estandar(
//       "HistoricoMantenimiento", "Histórico de mantenimientos", "Mantenimiento");
//   d.columnas = {{"NºMANTEN", TipoCampo::Clave}, {"FECHA", TipoCampo::Fecha},
//                 {"IMPORTE", TipoCampo::Importe}, {"DESCRIPCION", TipoCampo::Texto}};
//   d.campoImporte = "IMPORTE";
//   d.etiquetas = {{"lblTxtNmantenimientos", "Nº de mantenimientos:", "lblNmantenimientos",
//                   "Nº de mantenimientos realizados", 1, 1, EtiquetaHistorico::Cuenta}, ...};
//   d.calcular = calculoMantenimiento;          // plain function (CalculosHistoricos.h)
//   d.exportacion = {"Historico de Mantenimientos",
//                    "Num\tFecha\t\tImporte\tDescripción",
//                    {"NºMANTEN", "FECHA", "IMPORTE", "DESCRIPCION"}};
//   d.acercaDe = "Historico de mantenimiento. Version 1.1";
//   d.menus[0].texto = "&Histórico"; ...        // menus and toolbar are data too
//
//   class HistoricoMantenimiento : public FormularioHistorico {
//   public: explicit HistoricoMantenimiento(QWidget* p) : FormularioHistorico(descripcion(), p) {}
//   };
//   KOV_REGISTRAR_VENTANA(HistoricoMantenimiento, "HistoricoMantenimiento", "Histórico de mantenimientos");
//
// Saved file: " ", the title, blancosTrasTitulo blanks, the summary groups
// (etiquetas with grupo 1, 2, ... in order, blancosEntreGrupos blanks
// between groups; each line is caption + `tabuladores` TABs + value), then
// blancosTrasResumen blanks (only when there is a summary), the header, a
// blank, one line per row (the `campos` as the grid shows them, one TAB
// apart) and a closing blank. The printout is the same without the first
// blank line.
#include "histories/core/CalculosHistoricos.h"
#include "histories/core/CamposHistorico.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace kov::historicos {

// A field of one stored record, by its position in the table.
using CampoRegistro = std::function<QVariant(int campo)>;

// What a toolbar key or a menu entry runs.
enum class Orden {
    Ninguna,
    Calcular,
    Actualizar,            // ProcesoActualizar
    Guardar,
    ConfigurarImpresora,
    Imprimir,
    Salir,
    Borrar,                // ProcesoBorrar (asks, then deletes the current row)
    BorrarTodos,           // BorrarTodosRegistros
    ConvertirCeldaEuros,   // the current row's amount
    ConvertirCeldaPesetas,
    ConvertirTodoEuros,    // every row (confirmed when `confirmarConversion`)
    ConvertirTodoPesetas,
    EuroCalculadora,
    Ayuda,                 // MostrarAyuda
    AcercaDe,              // MostrarAcercaDe
    AbrirVentana,          // opens the window named in `argumento`
    Ordenar,               // grid order `argumento` (SQL ordering, "" = as stored); entries tick
    BorrarRegistro,        // deletes the current row without asking first
    CalcularCelda,         // fills a cell of the current row (`calculoCelda`)
};

struct EntradaHistorico {
    QString texto;  // caption with "&"; empty: a separator
    QString nombre; // object name (handler without "_Click")
    Orden orden = Orden::Ninguna;
    QString argumento;
    QList<EntradaHistorico> submenu; // a submenu instead of an action when not empty
    static EntradaHistorico separador() { return {}; }
};

struct MenuHistorico {
    QString texto; // "&Historico"
    QString nombre;
    QList<EntradaHistorico> entradas;
};

struct BotonHistorico {
    QString clave;
    QString tooltip;
    Orden orden;
};

struct ColumnaHistorico {
    QString campo;
    TipoCampo tipo;
};

// A summary line: caption label, value label (starts "0") and an optional
// unit label beside the value.
struct EtiquetaHistorico {
    enum Unidad { SinUnidad, Texto, Moneda, Cuenta };
    QString nombreTexto; // lblTxtTotalLitros
    QString texto;       // "Total de litros:"
    QString nombreValor; // lblTotalLitros
    QString tooltip;
    int grupo = 1;       // summary group of the export (0: not exported)
    int tabuladores = 1; // TABs between caption and value in the export
    // Texto: `unidad` beside the value; Moneda: "euros"/"pesetas" as
    // configured; Cuenta: this label shows the row count.
    Unidad tipoUnidad = SinUnidad;
    QString nombreUnidad; // Label7 / lblMoneda
    QString unidad;       // "litros"
    QString tooltipUnidad;
};

// An option button choosing the calculation (ContextoCalculo::opcion).
struct OpcionCalculo {
    QString nombre, texto, tooltip;
};

struct FormatoExportacion {
    QString titulo;
    QString cabecera;     // the header line, TABs included
    QStringList campos;   // fields written on each row line
    int blancosTrasTitulo = 3;
    int blancosEntreGrupos = 1;
    int blancosTrasResumen = 2;
    // Text put before each row field after the first ("" or missing: one
    // TAB), e.g. {"\t", "\t", "\t\t"} for two TABs before the fourth.
    QStringList separadores;
    bool blancoInicial = true; // the " " line before the title
};

// A cell of the current row worked out from the row itself (the amount of
// a trip from its kilometres and price): `valor` gives the text to put in
// `campo`, as if typed, or nothing when the row lacks what it needs.
struct CalculoCelda {
    QString campo;
    std::function<std::optional<QString>(const CampoRegistro&, const QString& moneda)> valor;
};

struct DescripcionHistorico {
    QString nombre;        // window name ("HistoricoConsumos")
    QString titulo;        // caption
    QString nombreErrores; // name in the error texts (defaults to `nombre`)
    QString tabla;
    QList<ColumnaHistorico> columnas; // grid columns, in field order
    QString tooltipRejilla;
    QString campoImporte;  // the amount the conversions change ("" none)

    QList<EtiquetaHistorico> etiquetas;
    QList<OpcionCalculo> opciones;
    std::function<ResultadoCalculo(const ContextoCalculo&)> calcular; // null: nothing to calculate
    // The message of a double-click on a row (null: none); `moneda` is the
    // configured currency text.
    std::function<QString(const CampoRegistro&, const QString& moneda)> dobleClic;

    bool confirmarConversion = true;  // whole-table conversions ask first
    bool abrirEnUltimaSoloLectura = true; // read-only at opening leaves the last row current

    FormatoExportacion exportacion;
    // The printout's lines when they differ from the saved ones.
    std::optional<FormatoExportacion> impresion;
    QStringList otrosCamposImporte; // further amounts the conversions change, row by row
    CalculoCelda calculoCelda;
    QString procedimientoGuardarFichero = QStringLiteral("GuardarFichero"); // name in its error text
    QString errorImpresion; // the printing failure's text ("" the usual no-printer text)
    // End of "(ProcesoGuardar): Error sin determinar" (a member's own text;
    // the window does not show it: a summary that cannot be worked out stops
    // the save with the calculation's own message, and a cancelled dialog is
    // no error).
    QString finErrorGuardar = QStringLiteral(".");
    QString finErrorGuardarFichero = QStringLiteral("."); // end of "(GuardarFichero): Error sin determinar"
    QString acercaDe;

    QList<BotonHistorico> botones;
    QList<MenuHistorico> menus;
    int anchoTwips = 11000;

    // The usual window: the seven toolbar keys (Salir, Calcular, Guardar,
    // Imprimir, Borrar, Ayuda, AcercaDe) and the menus "&Historico",
    // "&Herramientas" (delete, delete all, cell and whole-table conversions
    // in a "&Convertir todo" submenu, "&Eurocalculadora") and "&Ayuda".
    static DescripcionHistorico estandar(const QString& nombre, const QString& titulo, const QString& tabla);

    // Helpers to adjust the usual menus.
    EntradaHistorico* entrada(const QString& nombreEntrada);
    void quitarEntradas(const QStringList& nombresEntradas); // separators left doubled are removed too
    QStringList campos() const;
    TipoCampo tipoDe(const QString& campo) const;
};

// The lines of the saved file; `valor` gives a value label's text.
QStringList lineasExportacion(const DescripcionHistorico& d, const std::function<QString(const QString&)>& valor,
                              const QStringList& filas);
// The same lines in another layout (the printout's).
QStringList lineasExportacion(const DescripcionHistorico& d, const FormatoExportacion& f,
                              const std::function<QString(const QString&)>& valor, const QStringList& filas);

} // namespace kov::historicos
