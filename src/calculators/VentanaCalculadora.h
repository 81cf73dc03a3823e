#pragma once
// VentanaCalculadora: the window of the finance, consumption and trip
// calculators. A member is a DefinicionCalculadora: its controls row by row,
// its menus and toolbar keys (each naming an action), its log texts, help
// and About texts, and its procedures as plain functions over the texts of
// its controls (calculators/core): calculate, example, clear, and the lines
// that saving and printing write.
//
// Actions a menu entry or toolbar key can name:
//   "Calcular", "Guardar", "ConfigurarImpresora", "Imprimir", "Salir",
//   "Ejemplo", "Inicializar", "Ayuda", "AcercaDe",
//   "ventana:<Nombre>"   opens a registered window modal over this one,
//   or any key of `acciones` (the window's own procedures).
#include "calculators/core/Resultado.h"
#include "amortisation/report/ServicioInforme.h"
#include "platform/ui/VentanaComandos.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace kov::calculadoras {

using calculos::Resultado;
using calculos::Controles;

struct Elemento {
    enum Tipo {
        Rotulo,    // a caption label
        Texto,     // a text box
        Combo,     // an editable drop-down combo box
        Salida,    // a result label (its value read by screen readers)
        Resumen,   // a result label of several lines
        Opcion,    // an option button; those of one Marco are one exclusive pair
        Casilla,   // a check box; `pareja` names its exclusive partner
        Marco,     // a frame holding `hijos` one under another
    };
    Tipo tipo = Rotulo;
    QString nombre;
    QString texto;   // caption, or the initial text of a box or result
    QString tooltip;
    QStringList lista;
    bool marcado = false;
    QString pareja;
    int columnas = 1; // grid cells it spans
    std::vector<Elemento> hijos;
};

// Shorthands for the definitions.
Elemento rotulo(const QString& nombre, const QString& texto, const QString& tooltip = {}, int columnas = 1);
Elemento caja(const QString& nombre, const QString& tooltip, const QString& inicial = {});
Elemento combo(const QString& nombre, const QString& tooltip, const QStringList& lista, const QString& inicial = {});
Elemento salida(const QString& nombre, const QString& tooltip, const QString& inicial = QStringLiteral("0"));
Elemento opcion(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado);
Elemento marco(const QString& nombre, const QString& texto, const QString& tooltip, std::vector<Elemento> hijos);

struct EntradaMenuCalculadora {
    QString texto;  // caption with "&"; empty: a separator
    QString nombre; // object name
    QString accion; // empty: the entry does nothing
};
struct MenuCalculadora {
    QString texto;
    QString nombre;
    QList<EntradaMenuCalculadora> entradas;
};
struct BotonCalculadora {
    QString clave;
    QString tooltip;
    QString accion;
};

class VentanaCalculadora;

// A menu entry and a separator.
inline EntradaMenuCalculadora entrada(const QString& texto, const QString& nombre, const QString& accion)
{
    return {texto, nombre, accion};
}
inline EntradaMenuCalculadora separador() { return {}; }

struct DefinicionCalculadora {
    QString nombre;
    QString titulo;
    int ancho = 6000; // twips
    QString textoEntrada, textoSalida; // INFORMACION entries ("" none)
    QString textoAyuda, textoAcercaDe;
    QList<QList<Elemento>> filas;
    QList<MenuCalculadora> menus;
    QList<BotonCalculadora> botones;

    std::function<Resultado(const Controles&)> calcular;
    std::function<Resultado(const Controles&)> ejemplo;
    std::function<Resultado(const Controles&)> inicializar;
    // The lines of the file (impreso false) or of the printout (true).
    std::function<QStringList(const Controles&, bool impreso)> lineas;
    // Saving and printing calculate first; a refused calculation saves or
    // prints nothing.
    bool calcularAntes = false;

    // Texts of the save and print failures where they differ from the usual
    // "<nombre>(GuardarFichero): Error sin determinar." and the no-printer one.
    QString ventanaErrores;
    QString textoFalloGuardar;
    QString textoFalloImpresion;

    // The window's own procedures, by action key.
    QMap<QString, std::function<void(VentanaCalculadora&)>> acciones;
    // Run at the end of the load step.
    std::function<void(VentanaCalculadora&)> alCargar;
};

// A definition with its name, caption, width (twips), log texts, help and
// About texts filled in.
DefinicionCalculadora definicion(const QString& nombre, const QString& titulo, int ancho, const QString& entrada,
                                 const QString& salida, const QString& ayuda, const QString& acercaDe);

// The toolbar of the simulators: the keys Salir, Calcular, Guardar,
// Imprimir, Inicializar, Ejemplo, Informe, Ayuda, AcercaDe in this order,
// each with its tooltip (a null text leaves the key out).
QList<BotonCalculadora> botonesSimulador(const QStringList& tooltips);
// The same keys of the simulators without a report, with their usual tooltips.
QList<BotonCalculadora> botonesSimuladorSinInforme();

class VentanaCalculadora : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit VentanaCalculadora(DefinicionCalculadora definicion, QWidget* padre = nullptr);

    const DefinicionCalculadora& definicion() const { return def_; }
    informe::ServicioExportacion& servicio() { return servicio_; }

    // The texts of every named control: boxes and combos as they show them,
    // labels' captions, "1"/"0" for option buttons and check boxes.
    Controles textos() const;
    QString texto(const QString& control) const;
    // Writes texts into controls (a box's text, a combo's edit text, a
    // caption, "1"/"0" for a button) and shows the messages, logging the
    // trapped failures.
    void aplicar(const Resultado& r);
    void poner(const QString& control, const QString& texto);
    // Appends items to a combo box's list.
    void anadirALista(const QString& combo, const QStringList& items);

    void ejecutar(const QString& accion);
    bool ProcesoCalcular(); // false when refused or failed
    void ProcesoGuardar();
    void ConfigurarImpresora();
    void ProcesoImprimir();
    void HacerEjemplo();
    void Inicializar();
    void MostrarAyuda();
    void MostrarAcercaDe();

private:
    QWidget* crear(const Elemento& e, QWidget* padre);
    DefinicionCalculadora def_;
    informe::ServicioExportacion servicio_;
    QMap<QString, QWidget*> controles_;
};

// A window registered with KOV_REGISTRAR_VENTANA(VentanaDefinida<definicionX>, ...).
template <DefinicionCalculadora (*Definir)()>
class VentanaDefinida : public VentanaCalculadora {
public:
    explicit VentanaDefinida(QWidget* padre = nullptr) : VentanaCalculadora(Definir(), padre) {}
};

} // namespace kov::calculadoras
