// The three small engine calculators: fiscal horsepower, weight/power and
// torque to power. Each is a VentanaCalculo described by its data.
#include "base/Compartido.h"
#include "kit/VentanaCalculo.h"
#include "kit/RegistroVentanas.h"
#include "vehicle/core/CalculosMotor.h"

namespace kov::vehiculo {

using calculos::BotonCalculo;
using calculos::DefinicionCalculo;
using calculos::MenuCalculo;
using calculos::OrdenMenu;
using calculos::VentanaCalculo;
using Tipo = calculos::ControlCalculo::Tipo;
namespace proc = calculos::proc;

namespace {

const QString kProcesoCalcular = QStringLiteral("ProcesoCalcular");

// Menus and toolbar the three share: "<menu>" with Calcular and Salir,
// "&Herramientas" with Inicializar and Ejemplo, "&Ayuda"; the toolbar keys
// Salir, Calcular, Ejemplo, Inicializar, Ayuda, AcercaDe.
void comandosComunes(DefinicionCalculo& d, const QString& menu, const QString& temasAyuda,
                     const QStringList& tooltips /* the six keys' tooltips */)
{
    // The first menu's caption changes per window; Herramientas and the help menu are the same in
    // all three calculators.
    d.menus = {
        {menu, QString(),
         {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), proc::Calcular},
          {},
          {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), proc::Salir}}},
        {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
         {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), proc::Inicializar},
          {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), proc::Ejemplo}}},
        calculos::menuAyuda(temasAyuda),
    };
    // claves and procs are parallel: key i runs procedure i and takes tooltips.value(i), so a
    // tooltips list shorter than six gives empty tooltips instead of reading past its end.
    const QStringList claves{QStringLiteral("Salir"),       QStringLiteral("Calcular"), QStringLiteral("Ejemplo"),
                             QStringLiteral("Inicializar"), QStringLiteral("Ayuda"),    QStringLiteral("AcercaDe")};
    const QStringList procs{proc::Salir, proc::Calcular, proc::Ejemplo, proc::Inicializar, proc::Ayuda, proc::AcercaDe};
    for (int i = 0; i < claves.size(); ++i)
        d.botones << BotonCalculo{claves[i], tooltips.value(i), procs[i]};
}

// The toolbar tooltips of the weight/power and torque windows.
QStringList tooltipsComparativa()
{
    // In the key order of comandosComunes: Salir, Calcular, Ejemplo, Inicializar, Ayuda, AcercaDe.
    return {QStringLiteral("Salir de la aplicacion"), QStringLiteral("Calcular resultado comparativo"),
            QStringLiteral("Mostrar ejemplo de utilización"), QStringLiteral("Inicializar campos"),
            QStringLiteral("Temas de ayuda"), QStringLiteral("Acerca de la aplicacion")};
}

DefinicionCalculo definicionPotenciaFiscal()
{
    // The window name given here is the same one passed to KOV_REGISTRAR_VENTANA at the end of the
    // file.
    DefinicionCalculo d = calculos::definicion(
        QStringLiteral("PotenciaFiscal"), QStringLiteral("Calculo de la potencia fiscal"), 3630,
        QStringLiteral("Entrada a calculo de la potencia fiscal"),
        QStringLiteral("Salida de calculo de la potencia fiscal"), {},
        QStringLiteral("Verozez Eradovid Orivud versión 1.0."));
    const auto derecha = Qt::AlignRight | Qt::AlignVCenter;
    // After type, name, text and tooltip, each entry gives its grid row and column, then spans and
    // alignment where listed; the caption and result sit in column 2, under the line that spans
    // columns 1 and 2.
    d.controles = {
        {Tipo::Etiqueta, QStringLiteral("Label1"), QStringLiteral("Cilindrada:"), {}, 0, 0},
        {Tipo::Caja, QStringLiteral("txtCilindrada"), {}, {}, 0, 1, 1, 1, derecha},
        {Tipo::Etiqueta, QStringLiteral("Label2"), QStringLiteral("Nº de cilindros:"), {}, 1, 0},
        {Tipo::Caja, QStringLiteral("txtCilindros"), {}, {}, 1, 1, 1, 1, derecha},
        {Tipo::Linea, QStringLiteral("Line1"), {}, {}, 2, 1, 1, 2},
        {Tipo::Etiqueta, QStringLiteral("Label3"), QStringLiteral("Potencia fiscal:"), {}, 3, 2},
        {Tipo::Resultado, QStringLiteral("lblPotenciaFiscal"), {}, {}, 4, 2, 1, 1, derecha},
    };
    comandosComunes(d, QStringLiteral("&Potencia Fiscal"), QStringLiteral("&Temas de Ayuda"),
                    {QStringLiteral("Salir de la aplicacion"), QStringLiteral("Calcular potencia fiscal"),
                     QStringLiteral("Mostrar ejemplo de utilizacion"), QStringLiteral("Inicializar campos"),
                     QStringLiteral("Temas de ayuda"), QStringLiteral("Acerca de la aplicacion")});
    // Both the example and the reset put this initialisation text in the result, so neither leaves
    // an earlier figure on screen.
    const QString ini = DefinicionCalculo::caracterInicializacion();
    d.ejemplo = {{QStringLiteral("txtCilindrada"), QStringLiteral("1596")},
                 {QStringLiteral("txtCilindros"), QStringLiteral("4")},
                 {QStringLiteral("lblPotenciaFiscal"), ini}};
    d.inicializar = {{QStringLiteral("txtCilindrada"), ini},
                     {QStringLiteral("txtCilindros"), ini},
                     {QStringLiteral("lblPotenciaFiscal"), ini}};
    d.inicializarAlAbrir = true;
    d.calcular = [](VentanaCalculo& v) {
        // The raw box texts go straight to PotenciaFiscal, which reads and checks the numbers and
        // returns an empty optional when it cannot give a result.
        const auto r = PotenciaFiscal(v.texto(QStringLiteral("txtCilindrada")), v.texto(QStringLiteral("txtCilindros")));
        if (!r) {
            // No figure of an earlier calculation stays.
            v.poner(QStringLiteral("lblPotenciaFiscal"), DefinicionCalculo::caracterInicializacion());
            v.fallo(QStringLiteral(
                "PotenciaFiscal(ProcesoCalcular): Error sin determinar en entrada de datos o proceso de calculo."));
            return false;
        }
        v.poner(QStringLiteral("lblPotenciaFiscal"), *r);
        return true;
    };
    return d;
}

DefinicionCalculo definicionPesoPotencia()
{
    DefinicionCalculo d = calculos::definicion(
        QStringLiteral("RelacionPesoPotencia"), QStringLiteral("Relacion peso-potencia"), 3330,
        QStringLiteral("Entrada a relacion peso potencia"),
        QStringLiteral("Salida de relacion peso potencia"), {},
        QStringLiteral("Calculo relacion peso-potencia versión 1.0."));
    const auto derecha = Qt::AlignRight | Qt::AlignVCenter;
    // Each car's power, weight and ratio texts serve as tooltips for its caption, its box and its
    // result alike.
    const QString coche1 = QStringLiteral("Datos del coche número 1"), coche2 = QStringLiteral("Datos del coche número 2");
    const QString pot1 = QStringLiteral("Potencia del coche número 1"), pot2 = QStringLiteral("Potencia del coche número 2");
    const QString peso1 = QStringLiteral("Peso del coche número 1"), peso2 = QStringLiteral("Peso del coche número 2");
    const QString rel1 = QStringLiteral("Relación peso/potencia del coche número 1");
    const QString rel2 = QStringLiteral("Relación peso/potencia del coche número 2");
    // Car 1 takes columns 0-1 and car 2 columns 2-3; the headings and ratio captions span both
    // columns of their car, and lblResultado spans all four columns.
    d.controles = {
        {Tipo::Etiqueta, QStringLiteral("Label3"), QStringLiteral("Coche 1"), coche1, 0, 0, 1, 2, Qt::AlignCenter},
        {Tipo::Etiqueta, QStringLiteral("Label6"), QStringLiteral("Coche 2"), coche2, 0, 2, 1, 2, Qt::AlignCenter},
        {Tipo::Etiqueta, QStringLiteral("Label1"), QStringLiteral("Potencia:"), pot1, 1, 0},
        {Tipo::Caja, QStringLiteral("txtPotenciaCoche1"), {}, pot1, 1, 1, 1, 1, derecha},
        {Tipo::Etiqueta, QStringLiteral("Label4"), QStringLiteral("Potencia:"), pot2, 1, 2},
        {Tipo::Caja, QStringLiteral("txtPotenciaCoche2"), {}, pot2, 1, 3, 1, 1, derecha},
        {Tipo::Etiqueta, QStringLiteral("Label2"), QStringLiteral("Peso:"), peso1, 2, 0},
        {Tipo::Caja, QStringLiteral("txtPesoCoche1"), {}, peso1, 2, 1, 1, 1, derecha},
        {Tipo::Etiqueta, QStringLiteral("Label5"), QStringLiteral("Peso:"), peso2, 2, 2},
        {Tipo::Caja, QStringLiteral("txtPesoCoche2"), {}, peso2, 2, 3, 1, 1, derecha},
        {Tipo::Linea, QStringLiteral("Line1"), {}, {}, 3, 0, 1, 4},
        // Alike on screen, told apart by the car heading their column.
        calculos::conOido({Tipo::Etiqueta, QStringLiteral("Label7"), QStringLiteral("Relacion kg/cv"), rel1, 4, 0, 1, 2},
                          QStringLiteral("Relacion kg/cv (Coche 1)")),
        calculos::conOido({Tipo::Etiqueta, QStringLiteral("Label8"), QStringLiteral("Relacion kg/cv"), rel2, 4, 2, 1, 2},
                          QStringLiteral("Relacion kg/cv (Coche 2)")),
        {Tipo::Resultado, QStringLiteral("lblRelacionCoche1"), QStringLiteral("0"), rel1, 5, 0, 1, 1, derecha},
        {Tipo::Resultado, QStringLiteral("lblRelacionCoche2"), QStringLiteral("0"), rel2, 5, 2, 1, 1, derecha},
        {Tipo::Resultado, QStringLiteral("lblResultado"), {},
         QStringLiteral("Resultado de la comparativa entre las relaciones peso/potencia de ambos coches."), 6, 0, 2, 4,
         Qt::AlignLeft | Qt::AlignTop},
    };
    // Tab moves through car 1's power and weight before car 2's, column by column, instead of the
    // row-by-row order in which the boxes are listed.
    d.ordenTabulacion = {QStringLiteral("txtPotenciaCoche1"), QStringLiteral("txtPesoCoche1"),
                         QStringLiteral("txtPotenciaCoche2"), QStringLiteral("txtPesoCoche2")};
    comandosComunes(d, QStringLiteral("&Relacion"), QStringLiteral("&Temas de ayuda"), tooltipsComparativa());
    // One full set of texts serves both the example and the reset, so both also put the ratios
    // back to "0" and empty the verdict.
    const auto fijos = [](const char* w1, const char* w2, const char* p1, const char* p2) {
        return calculos::Textos{{QStringLiteral("txtPesoCoche1"), QString::fromUtf8(w1)},
                                {QStringLiteral("txtPesoCoche2"), QString::fromUtf8(w2)},
                                {QStringLiteral("txtPotenciaCoche1"), QString::fromUtf8(p1)},
                                {QStringLiteral("txtPotenciaCoche2"), QString::fromUtf8(p2)},
                                {QStringLiteral("lblRelacionCoche1"), QStringLiteral("0")},
                                {QStringLiteral("lblRelacionCoche2"), QStringLiteral("0")},
                                {QStringLiteral("lblResultado"), QString()}};
    };
    // Arguments are weight 1, weight 2, power 1, power 2: 1200 kg and 1400 kg, each against 100.
    d.ejemplo = fijos("1200", "1400", "100", "100");
    d.inicializar = fijos("", "", "", "");
    d.calcular = [](VentanaCalculo& v) {
        // The arguments go weight then power for each car, unlike the power-above-weight order on
        // screen.
        const auto r = RelacionPesoPotencia(v.texto(QStringLiteral("txtPesoCoche1")),
                                            v.texto(QStringLiteral("txtPotenciaCoche1")),
                                            v.texto(QStringLiteral("txtPesoCoche2")),
                                            v.texto(QStringLiteral("txtPotenciaCoche2")));
        // What the inputs give is shown; no figure of an earlier calculation stays.
        v.poner(QStringLiteral("lblRelacionCoche1"), r ? r->relacion1 : QStringLiteral("0"));
        v.poner(QStringLiteral("lblRelacionCoche2"), r ? r->relacion2 : QStringLiteral("0"));
        // A result with ratios but no verdict phrase still shows the ratios, leaves the verdict
        // empty and counts as a failure.
        v.poner(QStringLiteral("lblResultado"), r && r->frase ? *r->frase : QString());
        if (r && r->frase)
            return true;
        v.fallo(QStringLiteral(
            "RelacionPesoPotencia(ProcesoCalcular): Error sin determinar en entrada o proceso de calculo."));
        return false;
    };
    return d;
}

// Torque to power: the kind of calculation lives in the window's property
// "TipoCalculo" (0 none chosen, 1 mkg, 2 Nm).
int tipoCalculo(const VentanaCalculo& v) { return v.property("TipoCalculo").toInt(); }

// Sets the window up for two inputs, torque and RPM; any tipo other than 1 is labelled Nm. Boxes 3
// and 4 are hidden, the result goes back to "0", and the kind is stored last for Calcular and
// Ejemplo to read.
void mostrarCampos(VentanaCalculo& v, int tipo)
{
    const bool mkg = tipo == 1;
    const QString par = mkg ? QStringLiteral("Par del motor medido en unidades Mkg")
                            : QStringLiteral("Par del motor medido en unidades Nm");
    const QString rpm = QStringLiteral("Revoluciones por minuto en las que medir la potencia");
    v.poner(QStringLiteral("lblEntrada1"), mkg ? QStringLiteral("Par (Mkg)") : QStringLiteral("Par (Nm)"));
    v.tooltip(QStringLiteral("lblEntrada1"), par);
    v.tooltip(QStringLiteral("txtEntrada1"), par);
    v.poner(QStringLiteral("lblEntrada2"), QStringLiteral("RPM"));
    v.tooltip(QStringLiteral("lblEntrada2"), rpm);
    v.tooltip(QStringLiteral("txtEntrada2"), rpm);
    v.poner(QStringLiteral("lblResul"), QStringLiteral("Potencia (CV)"));
    for (const char* n : {"lblEntrada1", "txtEntrada1", "lblEntrada2", "txtEntrada2"})
        v.visible(QString::fromLatin1(n), true);
    for (const char* n : {"lblEntrada3", "txtEntrada3", "lblEntrada4", "txtEntrada4"})
        v.visible(QString::fromLatin1(n), false);
    v.poner(QStringLiteral("lblResultado"), QStringLiteral("0"));
    v.setProperty("TipoCalculo", tipo);
}

DefinicionCalculo definicionRendimientos()
{
    DefinicionCalculo d = calculos::definicion(
        QStringLiteral("CalculosRendimiento"), QStringLiteral("Calculos de Rendimientos"), 4305,
        QStringLiteral("Entrada a calculos de rendimientos"),
        QStringLiteral("Salida de calculos de rendimientos"), {},
        QStringLiteral("Calculos de Rendimientos. Version 1.0"));
    const auto derecha = Qt::AlignRight | Qt::AlignVCenter;
    // Four caption/box pairs in a 2x2 grid: fila = 2*(i/2) gives 0,0,2,2 and columna = i%2 gives
    // 0,1,0,1, with each box one row under its caption, so box 3 sits under box 1.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const int fila = 2 * (i / 2), columna = i % 2;
        d.controles << calculos::ControlCalculo{Tipo::Etiqueta, QStringLiteral("lblEntrada") + n,
                                                QStringLiteral("Entrada ") + n, {}, fila, columna};
        d.controles << calculos::ControlCalculo{Tipo::Caja, QStringLiteral("txtEntrada") + n, {}, {}, fila + 1,
                                                columna, 1, 1, derecha, {}, {}, {}, 1815};
    }
    // The line, the result caption and the result follow the four pairs, at rows 4 to 6 of column
    // 0.
    d.controles << calculos::ControlCalculo{Tipo::Linea, QStringLiteral("Line1"), {}, {}, 4, 0, 1, 2}
                << calculos::ControlCalculo{Tipo::Etiqueta, QStringLiteral("lblResul"), QStringLiteral("Resultado"),
                                            {}, 5, 0}
                << calculos::ControlCalculo{Tipo::Resultado, QStringLiteral("lblResultado"), QStringLiteral("0"), {},
                                            6, 0, 1, 1, derecha};
    comandosComunes(d, QStringLiteral("&Rendimientos"), QStringLiteral("&Temas de Ayuda"), tooltipsComparativa());
    // Inserted at index 1, the Calculo menu sits between Rendimientos and Herramientas; its items
    // run procedures by the names registered just below.
    d.menus.insert(1, MenuCalculo{QStringLiteral("&Calculo"), QStringLiteral("menuCalculo"),
                                  {{QStringLiteral("&Potencia a RPM  con par Mkg"),
                                    QStringLiteral("menuCalculoPotenciaRPM"), QStringLiteral("MostrarCamposPotenciaRPM")},
                                   {QStringLiteral("&Potencia a RPM con par NM"),
                                    QStringLiteral("menuCalculoPotenciaRPM2"),
                                    QStringLiteral("MostrarCamposPotenciaRPM2")}}});
    // These keys must equal the procedure strings of the Calculo menu items; each lambda fixes
    // kind 1 (Mkg) or kind 2 (Nm).
    d.procedimientos.insert(QStringLiteral("MostrarCamposPotenciaRPM"), [](VentanaCalculo& v) { mostrarCampos(v, 1); });
    d.procedimientos.insert(QStringLiteral("MostrarCamposPotenciaRPM2"),
                            [](VentanaCalculo& v) { mostrarCampos(v, 2); });
    d.calcular = [](VentanaCalculo& v) {
        const int tipo = tipoCalculo(v);
        // Until a kind is chosen, Calcular reads and writes no box; the user only gets the
        // message.
        if (tipo == 0) {
            v.mensaje(QStringLiteral("No ha seleccionado todavia el tipo de calculo"));
            return false;
        }
        // The boxes show the numbers as read.
        for (const char* n : {"txtEntrada1", "txtEntrada2"})
            v.poner(QString::fromLatin1(n), CambiarPuntosComas(v.texto(QString::fromLatin1(n))));
        // tipo is 1 or 2 here, as stored by mostrarCampos, and is cast straight to UnidadPar.
        const auto r = PotenciaDesdePar(static_cast<UnidadPar>(tipo), v.texto(QStringLiteral("txtEntrada1")),
                                        v.texto(QStringLiteral("txtEntrada2")));
        if (!r) {
            // A failed calculation shows "0" in place of the previous power.
            v.poner(QStringLiteral("lblResultado"), QStringLiteral("0"));
            v.fallo(tipo == 1 ? QStringLiteral("CalculosRendimientos(CalcularPotenciaRPM): Error sin determinar.")
                              : QStringLiteral("CalculosRendimiento(CalcularPotenciaRPM2): Error sin determinar."));
            return false;
        }
        v.poner(QStringLiteral("lblResultado"), *r);
        return true;
    };
    // Registered under proc::Ejemplo, the name the Ejemplo key and menu item from comandosComunes
    // run; the values depend on the kind, 14,8 Mkg or 145 Nm at 5000 RPM, written with a decimal
    // comma.
    d.procedimientos.insert(proc::Ejemplo, [](VentanaCalculo& v) {
        switch (tipoCalculo(v)) {
        case 0: v.mensaje(QStringLiteral("Debe seleccionar primero el tipo de calculo que desea realizar.")); break;
        case 1: v.poner({{QStringLiteral("txtEntrada1"), QStringLiteral("14,8")},
                         {QStringLiteral("txtEntrada2"), QStringLiteral("5000")}});
            break;
        default: v.poner({{QStringLiteral("txtEntrada1"), QStringLiteral("145")},
                          {QStringLiteral("txtEntrada2"), QStringLiteral("5000")}});
        }
    });
    // Clears all four boxes and their tooltips, hidden ones included, but keeps the chosen kind
    // and captions; the tooltips return only when a kind is chosen again through mostrarCampos.
    d.procedimientos.insert(proc::Inicializar, [](VentanaCalculo& v) {
        for (int i = 1; i <= 4; ++i) {
            v.poner(QStringLiteral("txtEntrada") + QString::number(i), QString());
            v.tooltip(QStringLiteral("txtEntrada") + QString::number(i), QString());
        }
        v.poner(QStringLiteral("lblResultado"), QStringLiteral("0"));
    });
    return d;
}

using PotenciaFiscalVentana = calculos::VentanaDefinida<definicionPotenciaFiscal>;
using RelacionPesoPotenciaVentana = calculos::VentanaDefinida<definicionPesoPotencia>;

// A subclass in place of VentanaDefinida, so TipoCalculo holds 0 from construction and Calcular
// and Ejemplo see "none chosen" until a Calculo menu item runs.
class CalculosRendimientoVentana : public VentanaCalculo {
public:
    explicit CalculosRendimientoVentana(QWidget* p) : VentanaCalculo(definicionRendimientos(), p)
    {
        setProperty("TipoCalculo", 0);
    }
};

} // namespace

} // namespace kov::vehiculo

// Each registration pairs a window class with the name used in its definition and its title.
KOV_REGISTRAR_VENTANA(kov::vehiculo::PotenciaFiscalVentana, "PotenciaFiscal", "Calculo de la potencia fiscal");
KOV_REGISTRAR_VENTANA(kov::vehiculo::RelacionPesoPotenciaVentana, "RelacionPesoPotencia", "Relacion peso-potencia");
KOV_REGISTRAR_VENTANA(kov::vehiculo::CalculosRendimientoVentana, "CalculosRendimiento", "Calculos de Rendimientos");
