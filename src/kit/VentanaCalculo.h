#pragma once
// VentanaCalculo: the small calculator window, one class for every window
// made of input boxes, result labels, "Calcular", "Ejemplo", "Inicializar",
// a save of fixed lines, printing, help, About and the entry and exit log
// entries. A member is a DefinicionCalculo (data) plus its calculation:
//
//   DefinicionCalculo d = definicion("PotenciaFiscal", "Calculo de la potencia fiscal", 3630,
//                                    "Entrada a ...", "Salida de ...", {}, "... versión 1.0.");
//   d.controles = {
//       {Tipo::Etiqueta, "Label1", "Cilindrada:", "", 0, 0},
//       {Tipo::Caja, "txtCilindrada", "", "", 0, 1, 1, 1, Qt::AlignRight},
//       {Tipo::Resultado, "lblPotenciaFiscal", "", "Potencia fiscal", 2, 1},
//   };
//   d.menus = {{"&Potencia Fiscal", "menuPotenciaFiscal",
//               {{"&Calcular", "menuCalcular", proc::Calcular}, {}, {"&Salir", "menuSalir", proc::Salir}}}};
//   d.botones = {{"Salir", "Salir de la aplicacion", proc::Salir}, {"Calcular", "...", proc::Calcular}};
//   d.ejemplo = {{"txtCilindrada", "1596"}, {"txtCilindros", "4"}};
//   d.inicializar = {{"txtCilindrada", DefinicionCalculo::caracterInicializacion()}};
//   d.calcular = [](VentanaCalculo& v) {
//       const auto r = PotenciaFiscal(v.texto("txtCilindrada"), v.texto("txtCilindros"));
//       if (!r) { v.fallo("PotenciaFiscal(ProcesoCalcular): Error sin determinar ..."); return false; }
//       v.poner("lblPotenciaFiscal", *r); return true;
//   };
//   using PotenciaFiscal = VentanaDefinida<definicion>;
//   KOV_REGISTRAR_VENTANA(PotenciaFiscal, "PotenciaFiscal", "Calculo de la potencia fiscal");
//
// Menu entries and toolbar buttons name a procedure (proc::Calcular, ...,
// proc::abrirVentana("Calculadora") to open a registered window over this
// one); `procedimientos` adds a window's own or replaces a standard one.
// Boxes are always read as they stand (whatever put the text there). Saving
// and printing go through ServicioExportacion with `lineasFichero` and
// `lineasImpresion`; `textos()` / `poner()` give a calculation written over
// a map of control names the window's texts, and `sobreTextos` turns such a
// calculation (calculators/core, handing back a Resultado) into `calcular`.
#include "kit/ServicioInforme.h"
#include "kit/core/Resultado.h"
#include "kit/VentanaComandos.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QGridLayout;

namespace kov::calculos {

class VentanaCalculo;

// Names of the standard procedures a menu entry or a button can run.
namespace proc {
inline const QString Salir = QStringLiteral("ProcesoSalir");
inline const QString Calcular = QStringLiteral("ProcesoCalcular");
inline const QString Ejemplo = QStringLiteral("ProcesoEjemplo");
inline const QString Inicializar = QStringLiteral("ProcesoInicializar");
inline const QString Guardar = QStringLiteral("ProcesoGuardar");
inline const QString ConfigurarImpresora = QStringLiteral("ConfigurarImpresora");
inline const QString Imprimir = QStringLiteral("ProcesoImprimir");
inline const QString Ayuda = QStringLiteral("MostrarAyuda");
inline const QString AcercaDe = QStringLiteral("MostrarAcercaDe");
// Opens the registered window `nombre`, modal over this one.
inline QString abrirVentana(const QString& nombre) { return QStringLiteral("ventana:") + nombre; }
} // namespace proc

// One control, placed in the cell (fila, columna) of the window's grid, or
// of its frame's grid when `marco` names a frame.
struct ControlCalculo {
    enum class Tipo {
        Etiqueta,  // caption label
        Caja,      // text box
        Resultado, // result label (white, framed; screen readers read its value)
        Combo,     // editable drop-down list
        Opcion,    // option button; `grupo` makes a set exclusive
        Casilla,   // check box
        Linea,     // horizontal rule
        Marco,     // group box with its own grid
    };
    Tipo tipo = Tipo::Etiqueta;
    QString nombre;
    QString texto;   // caption, or text at opening
    QString tooltip; // also the accessible description
    int fila = 0;
    int columna = 0;
    int filas = 1;
    int columnas = 1;
    Qt::Alignment alineacion = {};
    QStringList lista = {}; // a combo's entries
    QString grupo = {}; // option buttons of one set
    QString marco = {}; // the frame holding this control ("" the window)
    int anchoTwips = 0; // minimum width (0: the control's own)
    bool calcularAlElegir = false; // a pick in the list (or a click) calculates
    bool marcado = false; // an option or check box ticked at opening
    QString pareja = {};  // a check box's partner: one of the two is always ticked
    int altoTwips = 0;    // minimum height (a result label with one wraps its text)
    // What screen readers hear it as where the screen does not tell it
    // apart (two captions alike) or names it nowhere: a caption's or box's
    // accessible name; for a result label an unseen caption (its value stays
    // its name).
    QString oido = {};
};

// `c` heard as `nombre` (ControlCalculo::oido).
inline ControlCalculo conOido(ControlCalculo c, const QString& nombre)
{
    c.oido = nombre;
    return c;
}

struct OrdenMenu {
    QString texto;         // caption with its "&"; empty: a separator
    QString nombre;        // object name (menuCalcular)
    QString procedimiento; // proc::Calcular or a window's own
    QString submenu = {};  // instead: opens the entry of `submenus` with this name
};

struct MenuCalculo {
    QString texto;
    QString nombre;
    QList<OrdenMenu> entradas;
};

struct BotonCalculo {
    QString clave;
    QString tooltip;
    QString procedimiento;
};

// The usual first menu of a calculator that saves and prints: "&Calcular",
// a separator, the save entry, a separator, printer setup, print, a
// separator and "&Salir" (object names menuCalcular, menuGuardar,
// menuConfigurarImpresora, menuImprimir, menuSalir).
MenuCalculo menuCalcularGuardar(const QString& texto, const QString& nombre,
                                const QString& textoGuardar = QStringLiteral("&Guardar"),
                                const QString& nombreGuardar = QStringLiteral("menuGuardar"));
// "&Ayuda": the help entry, a separator and About (menuTemasAyuda, menuAcercaDe).
MenuCalculo menuAyuda(const QString& temasAyuda, const QString& acercaDe = QStringLiteral("&Acerca De"));

using Textos = QList<QPair<QString, QString>>;

struct DefinicionCalculo {
    QString nombre; // window name (prefix of its error texts)
    QString titulo;
    QString textoEntrada; // INFORMACION entries ("" none)
    QString textoSalida;
    QString textoAyuda; // empty: "Opcion no implementada por el momento."
    QString textoAcercaDe;
    int anchoTwips = 0;

    QList<ControlCalculo> controles;
    QList<MenuCalculo> menus;
    QList<MenuCalculo> submenus; // named by OrdenMenu::submenu
    QList<BotonCalculo> botones;
    // Tab order of the inputs, when not the order of `controles`.
    QStringList ordenTabulacion;

    // Texts "Ejemplo" and "Inicializar" put, in order (control, text); the
    // text caracterInicializacion() stands for the configured character.
    Textos ejemplo;
    Textos inicializar;
    // Whether the window opens as "Inicializar" leaves it.
    bool inicializarAlAbrir = false;
    static QString caracterInicializacion() { return QStringLiteral("\x01"); }

    // The calculation; false when it failed (it reports its own failure).
    std::function<bool(VentanaCalculo&)> calcular;
    // The saved file's and the printout's lines (empty: no save/print).
    std::function<QStringList(const VentanaCalculo&)> lineasFichero;
    std::function<QStringList(const VentanaCalculo&)> lineasImpresion;
    // Whether saving / printing calculate first (a failed calculation is
    // reported and the save or printout goes on, unless `calculoFallidoDetiene`).
    bool calcularAntesDeGuardar = false;
    bool calcularAntesDeImprimir = false;
    bool calculoFallidoDetiene = false;
    // Save and print failure texts where they differ from the usual: the
    // window named in "<ventana>(GuardarFichero): Error sin determinar.", the
    // whole save failure text, the no-printer message (its log entry keeps
    // the usual text).
    QString ventanaErrores;
    QString textoFalloGuardar;
    QString textoFalloImpresion;

    // Run as the window opens (filling lists, reading tables...), before the
    // opening initialisation.
    std::function<void(VentanaCalculo&)> alAbrir;

    // A window's own procedures, or replacements of the standard ones.
    QHash<QString, std::function<void(VentanaCalculo&)>> procedimientos;
};

// A definition with its name, caption, width (twips), log texts, help (""
// for "Opcion no implementada por el momento.") and About texts filled in.
DefinicionCalculo definicion(const QString& nombre, const QString& titulo, int ancho, const QString& entrada,
                             const QString& salida, const QString& ayuda, const QString& acercaDe);

// A calculation over the window's texts: the Resultado's texts are put into
// the controls and its messages shown; it fails when it has any message.
std::function<bool(VentanaCalculo&)> sobreTextos(std::function<Resultado(const Controles&)> calculo);

class VentanaCalculo : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit VentanaCalculo(DefinicionCalculo definicion, QWidget* padre = nullptr);
    ~VentanaCalculo() override;

    const DefinicionCalculo& definicion() const { return def_; }

    // Runs a procedure by name (proc::... or one of `procedimientos`).
    void ejecutar(const QString& procedimiento);

    // The standard procedures.
    bool ProcesoCalcular();
    void ProcesoEjemplo();
    void ProcesoInicializar();
    void ProcesoGuardar();
    void ConfigurarImpresora();
    void ProcesoImprimir();
    void MostrarAyuda();
    void MostrarAcercaDe();

    // The text a control holds now: a box's or a combo's text, a label's
    // caption, "1"/"0" for an option or check box.
    QString texto(const QString& control) const;
    // Every control's text, by name.
    QMap<QString, QString> textos() const;
    // Puts a text (or a check state, "1"/"0") into a control.
    void poner(const QString& control, const QString& texto);
    void poner(const Textos& textos);
    // Puts a Resultado's texts and shows its messages (a trapped failure as
    // fallo()); true when it has none.
    bool aplicar(const Resultado& r);
    // Appends entries to a combo box's list, keeping its text.
    void anadirALista(const QString& combo, const QStringList& entradas);
    bool marcado(const QString& control) const { return texto(control) == QLatin1String("1"); }
    // Text colour of a label (an invalid colour: the default one).
    void color(const QString& control, const QColor& c);
    QColor color(const QString& control) const;
    // Shows or hides a control.
    void visible(const QString& control, bool si);
    void tooltip(const QString& control, const QString& texto);
    QWidget* control(const QString& nombre) const { return controles_.value(nombre); }

    // Messages: an OK-only box; a trapped failure (the box, then the ERROR
    // entry without the final period); "<nombre>(<proc>): Error sin determinar.".
    void mensaje(const QString& texto);
    void fallo(const QString& texto);
    void falloEn(const QString& procedimiento) { errorSinDeterminar(procedimiento); }

    informe::ServicioExportacion& servicio() { return servicio_; }

private:
    void construir();
    void ponerSubmenus();
    QWidget* crearControl(const ControlCalculo& c, QWidget* padre);

    DefinicionCalculo def_;
    informe::ServicioExportacion servicio_;
    QHash<QString, QWidget*> controles_;
    QHash<QString, QGridLayout*> rejillas_;
};

// A window made of one definition, for KOV_REGISTRAR_VENTANA.
template <DefinicionCalculo (*Definir)()>
class VentanaDefinida : public VentanaCalculo {
public:
    explicit VentanaDefinida(QWidget* padre = nullptr) : VentanaCalculo(Definir(), padre) {}
};

} // namespace kov::calculos
