// The consumption calculators and the paid-mileage profitability.
#include "calculators/Simuladores.h"

#include "kit/BarraHerramientas.h"
#include "base/Compartido.h"
#include "base/Numeros.h"
#include "calculators/core/Consumos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::calculadoras {

namespace {

// Separates a caption from its value in the saved and printed lines.
const QString kTab = QStringLiteral("\t");

// What the generic and the partial consumption windows share: their help and
// About texts, "&Consumo" with the save entries, `herramientas`, "&Ayuda",
// the toolbar (with "Informe" when `informe`), and saving and printing
// only after a calculation that goes through.
DefinicionCalculo definicionConsumo(const QString& nombre, const QString& titulo, int ancho, const QString& entrada,
                                    const QString& salida, const QString& acercaDe, const MenuCalculo& herramientas,
                                    bool informe)
{
    // The help text is the common not-implemented text. The menus are, in order: the
    // calculate-and-save menu named "&Consumo", the window's own herramientas menu, and the help
    // menu.
    DefinicionCalculo d = definicion(nombre, titulo, ancho, entrada, salida, ui::textoNoImplementado(), acercaDe);
    d.menus = {calculos::menuCalcularGuardar(QStringLiteral("&Consumo"), QStringLiteral("menuConsumo")), herramientas,
               calculos::menuAyuda(QStringLiteral("&Temas de Ayuda"))};
    // Only Salir carries a fourth value, the exit text built from the title. The key "Limpiar"
    // runs the Inicializar procedure.
    d.botones = {{"Salir", "Salir de la aplicacion", proc::Salir, ui::salirDe(titulo)},
                 {"Calcular", "Calcular datos", proc::Calcular},
                 {"Guardar", "Guardar datos en fichero", proc::Guardar},
                 {"Imprimir", "Imprimir campos y resultado", proc::Imprimir},
                 {"Limpiar", "Limpiar entrada de datos", proc::Inicializar},
                 {"Ejemplo", "Poner datos de ejemplo", proc::Ejemplo}};
    // Informe goes between Ejemplo and Ayuda. Its action is the plain key "Informe", so the
    // definition needs a procedure under that key.
    if (informe)
        d.botones << BotonCalculo{"Informe", "Hacer informe de campos y resultados", "Informe"};
    d.botones << BotonCalculo{"Ayuda", "Ayuda de la aplicacion", proc::Ayuda}
              << BotonCalculo{"AcercaDe", "Muestra informacion acerca de la aplicacion", proc::AcercaDe};
    // Both saving and printing calculate first, and a failed calculation stops them.
    d.calcularAntesDeGuardar = true;
    d.calcularAntesDeImprimir = true;
    d.calculoFallidoDetiene = true;
    return d;
}

} // namespace

// Width 5400. The help text is the window's own not-available message.
DefinicionCalculo definicionSimuladorConsumoMedio()
{
    DefinicionCalculo d = definicion(QStringLiteral("SimuladorConsumoMedio"), QStringLiteral("Simulador Consumo Medio"),
                                     5400, QStringLiteral("Entrada a simulador de consumo medio"),
                                     QStringLiteral("Salida de simulador de consumo medio"),
                                     QStringLiteral("Opcion no disponible por el momento."),
                                     QStringLiteral("Simulador Consumo versión 1.0."));
    const QString km = QStringLiteral("Kilometros realizados desde la ultima vez que se reposto combustible");
    const QString litros = QStringLiteral("Litros de combustible que han entrado en el deposito");
    const QString consumo = QStringLiteral("Consumo medio en base a los datos introducidos");
    const QString coste = QStringLiteral("Coste medio por cada 100 kilometros recorridos");
    // The two trailing numbers of each control are its row and column. Here the fuel options share
    // row 2, in columns 0 and 1.
    d.controles = {
        rotulo("Label1", "Kilometros realizados:", km, 0, 0),
        caja("txtKilometrosRealizados", km, "0", 0, 1),
        rotulo("Label2", "Litros repostados:", litros, 1, 0),
        caja("txtLitrosRepostados", litros, "0", 1, 1),
        opcion("optGasolina", "Gasolina", "Seleccione si el coche esta movido por gasolina", true, 2, 0),
        opcion("optDiesel", "Diesel", "Seleccione si el coche esta  movido por diesel", false, 2, 1),
        rotulo("Label3", "Consumo medio", consumo, 3, 0),
        salida("lblConsumoMedio", consumo, 3, 1),
        rotulo("lblCoste1", "Coste cada 100km", coste, 4, 0),
        salida("lblCoste100km", coste, 4, 1),
    };
    d.menus = menusSimulador(false, false, QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca De"));
    // The standard simulator toolbar, without the Informe key.
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::sobreTextos(calculos::CalcularConsumoMedio);
    // The example sets 700 km and 45 litres and puts both results back to "0", so results from an
    // earlier calculation are not left on screen next to the new inputs.
    d.ejemplo = {{"txtKilometrosRealizados", "700"},
                 {"txtLitrosRepostados", "45"},
                 {"lblConsumoMedio", "0"},
                 {"lblCoste100km", "0"}};
    // Clearing puts "0" in both inputs and both result labels.
    d.inicializar = todos({"txtKilometrosRealizados", "txtLitrosRepostados", "lblConsumoMedio", "lblCoste100km"},
                          QStringLiteral("0"));
    // The second line is a single space in the saved file and a null QString in the printout. Only
    // the litres line has a tab between caption and value.
    ponerLineas(d, [](const Controles& t, bool impreso) {
        return QStringList{QStringLiteral(" Simulador Consumo Medio"),
                           impreso ? QString() : QStringLiteral(" "),
                           QStringLiteral(" Kilometros realizados : ") + t.value("txtKilometrosRealizados"),
                           QStringLiteral(" Litros repostados : ") + kTab + t.value("txtLitrosRepostados"),
                           QStringLiteral(" "),
                           QStringLiteral(" Consumo medio : ") + t.value("lblConsumoMedio"),
                           QStringLiteral(" Coste medio cada 100km: : ") + t.value("lblCoste100km"),
                           QStringLiteral(" ")};
    });
    return d;
}

DefinicionCalculo definicionConsumoMedioGenerico()
{
    // Width 5600. The help menu is named "&Temas de Ayuda" by definicionConsumo, and the toolbar
    // has no Informe key because the last argument is false.
    DefinicionCalculo d = definicionConsumo(
        QStringLiteral("ConsumoMedioGenerico"), QStringLiteral("Consumo medio genérico"), 5600,
        QStringLiteral("Entrada a consumo medio genérico"), QStringLiteral("Salir de consumo medio genérico"),
        QStringLiteral("Calculo de consumo medio generico. Versión 1.0"),
        {QStringLiteral("&Herramientas"),
         QStringLiteral("menuHerramientas"),
         {{QStringLiteral("&Limpiar campos"), QStringLiteral("menuLimpiarCampos"), proc::Inicializar},
          {QStringLiteral("&Datos de ejemplo"), QStringLiteral("menuDatosEjemplo"), proc::Ejemplo}}},
        false);
    const QString velocidad = QStringLiteral("Velocidad media del vehículo");
    const QString porcentaje =
        QStringLiteral("Porcentaje de pendiente o rampa sobre la que calcular el consumo medio");
    // The frame's name is repeated as the last argument of both options, which places them inside
    // this frame.
    const QString marco = QStringLiteral("frmPendienteRampa");
    calculos::ControlCalculo pendienteRampa{Tipo::Marco, marco, QStringLiteral("Pendiente/Rampa "), {}, 2, 2};
    // The description caption takes one more argument, 3, than the other captions.
    d.controles = {
        rotulo("lblDescripcion", "Consumo medio genérico de un coche de peso medio y motor de 1600cc y 100cv.",
               "Encabezado informativo de la aplicación", 0, 0, 3),
        rotulo("lblVelocidad", "Velocidad", velocidad, 1, 0),
        caja("txtVelocidad", velocidad, "0", 1, 1),
        rotulo("lblPorcentaje", "Porcentaje de pendiente/rampa:", porcentaje, 2, 0),
        caja("txtPorcentaje", porcentaje, "0", 2, 1),
        pendienteRampa,
        opcion("optRampa", "Rampa/Llano",
               "Pulse aqui si selecciona un porcentaje de rampa o llano para realizar los calculos", true, 0, 0, marco),
        opcion("optPendiente", "Pendiente",
               "Pulse aqui si selecciona un porcentaje de pendiente pendiente para realizar los calculos", false, 1, 0,
               marco),
        rotulo("lblConsumo", "Consumo medio a los 100km:", "Resultado en litros de consumo medio a los 100km", 3, 0),
        salida("lblConsumoMedio", "Consumo medio a los 100km", 3, 1),
    };
    d.calcular = calculos::sobreTextos(calculos::CalcularConsumoGenerico);
    // The example sets 100 for the speed and 5 for the slope and clears the result.
    d.ejemplo = {{"txtVelocidad", "100"}, {"txtPorcentaje", "5"}, {"lblConsumoMedio", "0"}};
    d.inicializar = todos({"txtVelocidad", "txtPorcentaje", "lblConsumoMedio"}, QStringLiteral("0"));
    // Ignores impreso, so the file and the printout are the same. The caption labels are read back
    // from the texts, so each line pairs a label's current caption with its value. The option line
    // reads "Pendiente" when optPendiente is marked and "Rampa/Llano" otherwise.
    ponerLineas(d, [](const Controles& t, bool) {
        return QStringList{QStringLiteral("Calculo de consumo medio genérico"),
                           QStringLiteral(" "),
                           t.value("lblVelocidad") + kTab + t.value("txtVelocidad"),
                           t.value("lblPorcentaje") + kTab + t.value("txtPorcentaje"),
                           QStringLiteral(" "),
                           calculos::marcado(t, "optPendiente") ? QStringLiteral("Pendiente")
                                                                : QStringLiteral("Rampa/Llano"),
                           QStringLiteral(" "),
                           t.value("lblConsumo") + kTab + t.value("lblConsumoMedio"),
                           QStringLiteral(" ")};
    });
    return d;
}

DefinicionCalculo definicionConsumoParcial()
{
    // Width 6600. Passing true adds the Informe key to the toolbar, and the Herramientas menu also
    // offers "&Hacer informe" with the same "Informe" action.
    DefinicionCalculo d = definicionConsumo(
        QStringLiteral("ConsumoParcial"), QStringLiteral("Calculo consumo parcial"), 6600,
        QStringLiteral("Entrada a calcular consumo parcial"), QStringLiteral("Salida de calcular consumo parcial"),
        QStringLiteral("Calculo de consumo parcial aproximado. Versión 1.1"),
        {QStringLiteral("&Herramientas"),
         QStringLiteral("menuHerramientas"),
         {{QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), proc::Ejemplo},
          {QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), proc::Inicializar},
          {QStringLiteral("&Hacer informe"), QStringLiteral("menuHacerInforme"), QStringLiteral("Informe")}}},
        true);
    // One entry per row: the caption label's name, its caption, the value control's name, the
    // shared tooltip, and whether the value is a result label or an input box.
    struct {
        const char *rotulo, *caption, *control, *tooltip;
        bool resultado;
    } filas[] = {
        {"lblKMConsumoConocido", "KM conociendo el consumo medio aproximado:", "txtKMConsumoConocido",
         "Kilómetros realizados conociendo su consumo medio aproximado", false},
        {"lblConsumoMedioConocido", "Consumo medio aproximado conocido:", "txtConsumoMedioConocido",
         "Consumo medio aproximado conocido de los kilómetros realizados", false},
        {"lblKMConsumoDesconocido", "KM realizados con consumo medio desconocido:", "txtKMConsumoDesconocido",
         "Kilómetros realizados con consumo medio desconocido", false},
        {"lblLitrosDepositoLleno", "Litros repostados a deposito lleno:", "txtLitrosDepositoLleno",
         "Litros repostados a depósito lleno", false},
        {"lbConsumoMedioTotal", "Consumo medio de la totalidad del depósito:", "lblConsumoMedioTotal",
         "Consumo medio de los kilómetros realizados con la totalidad del deposito repostado", true},
        {"lbKMTotales", "Kilómetros totales:", "lblKMTotales", "Kilómetros totales realizados", true},
        {"lbConsumoMedioKMDesconocidos", "Consumo medio de los KM de consumo desconocido:",
         "lblConsumoMedioKMDesconocidos",
         "Consumo medio aproximado de los kilómetros realizados de los que no se sabe su consumo", true},
    };
    // fila is passed as the row of both controls, with the caption in column 0 and the value in
    // column 1, so the table order is the order on screen.
    int fila = 0;
    for (const auto& f : filas) {
        // Tooltips and captions are decoded as UTF-8 because they contain accented letters; the
        // names are plain ASCII and are read as Latin-1.
        const QString tooltip = QString::fromUtf8(f.tooltip);
        const QString control = QString::fromLatin1(f.control);
        d.controles << rotulo(QString::fromLatin1(f.rotulo), QString::fromUtf8(f.caption), tooltip, fila, 0)
                    << (f.resultado ? salida(control, tooltip, fila, 1) : caja(control, tooltip, "0", fila, 1));
        ++fila;
    }
    // The "Informe" action named by the toolbar key and the menu entry only shows a
    // not-implemented message.
    d.procedimientos.insert(QStringLiteral("Informe"), [](VentanaCalculo& v) {
        v.mensaje(QStringLiteral("Opción no implementada por el momento."));
    });
    d.calcular = calculos::sobreTextos(calculos::CalcularConsumoParcial);
    // The example uses a comma decimal, "7,38", for the known consumption, and then appends "0"
    // for the three results, so stale results are cleared.
    d.ejemplo = Textos{{"txtConsumoMedioConocido", "7,38"},
                       {"txtKMConsumoConocido", "450"},
                       {"txtKMConsumoDesconocido", "253"},
                       {"txtLitrosDepositoLleno", "48"}}
                + todos({"lblConsumoMedioTotal", "lblKMTotales", "lblConsumoMedioKMDesconocidos"}, "0");
    d.inicializar = todos({"txtKMConsumoConocido", "txtConsumoMedioConocido", "txtKMConsumoDesconocido",
                           "txtLitrosDepositoLleno", "lblConsumoMedioTotal", "lblKMTotales",
                           "lblConsumoMedioKMDesconocidos"},
                          QStringLiteral("0"));
    // A trailing blank line is added only when printing. The helper l joins a caption label's text
    // and a value control's text with a tab.
    ponerLineas(d, [](const Controles& t, bool impreso) {
        auto l = [&t](const char* rotulo, const char* control) {
            return t.value(QString::fromLatin1(rotulo)) + kTab + t.value(QString::fromLatin1(control));
        };
        QStringList r{QStringLiteral("Calculo de consumos parciales"),
                      QStringLiteral(" "),
                      l("lblKMConsumoConocido", "txtKMConsumoConocido"),
                      l("lblConsumoMedioConocido", "txtConsumoMedioConocido"),
                      l("lblKMConsumoDesconocido", "txtKMConsumoDesconocido"),
                      l("lblLitrosDepositoLleno", "txtLitrosDepositoLleno"),
                      QStringLiteral(" "),
                      l("lbConsumoMedioTotal", "lblConsumoMedioTotal"),
                      l("lbKMTotales", "lblKMTotales"),
                      l("lbConsumoMedioKMDesconocidos", "lblConsumoMedioKMDesconocidos")};
        if (impreso)
            r << QStringLiteral(" ");
        return r;
    });
    return d;
}

DefinicionCalculo definicionKmPagado()
{
    // Width 7800. The custom print failure text replaces the usual one.
    DefinicionCalculo d = definicion(QStringLiteral("KmPagado"), QStringLiteral("Rentabilidad kilometraje pagado"),
                                     7800, QStringLiteral("Entrada a rentabilidad de kilometraje pagado"),
                                     QStringLiteral("Salida de rentabilidad de kilometraje pagado"),
                                     QStringLiteral("Opcion no disponible por el momento."),
                                     QStringLiteral("Rentabilidad kilometraje pagado 1.1."));
    d.textoFalloImpresion =
        QStringLiteral("ERROR: No hay ninguna impresora instalada o problema sin determinar en impresión.");
    // Each currency label is named lblMoneda plus n, starts as "Pts" and goes in column 2 of the
    // given row; alAbrir later rewrites all six.
    auto moneda = [](int n, int fila) {
        return rotulo(QStringLiteral("lblMoneda%1").arg(n), QStringLiteral("Pts"), {}, fila, 2);
    };
    const QString revisiones = QStringLiteral("Coste de las revisiones a las que hay que llevar el vehículo");
    const QString kmRevision = QStringLiteral("Kilometraje entre cada revisión del vehículo");
    const QString averias = QStringLiteral("Coste aproximado de las averias qeu puedan ir surjiendo cada año");
    const QString mantenimiento =
        QStringLiteral("Coste aproximado anual en mantenimiento (ruedas, cambios de aceite, filtros......)");
    const QString precio = QStringLiteral("Precio del vehículo que se posee");
    const QString seguros = QStringLiteral("Coste anual en seguro del vehiculo e impuestos varios");
    const QString minimo =
        QStringLiteral("Precio mínimo que se deberá exijir por poner el coche a disposición de la empresa");
    // Frame1 is the fuel frame, and both options name it as their parent.
    const QString marco = QStringLiteral("Frame1");
    calculos::ControlCalculo combustible{Tipo::Marco, marco, QStringLiteral("Diesel/Gasolina"),
                                         QStringLiteral("Seleccione el tipo de combustible de su coche"), 0, 5, 3};
    // Rows 4 to 6 each hold a cost box, "cada", an interval box in kilometres, and "km" in columns
    // 0 to 4.
    d.controles = {
        rotulo("Label1", "KM anuales por trabajo:", "Kilómetros realizador al año por motivos de trabajo", 0, 0),
        caja("txtKmTrabajo", "Kilómetros realizados al año por motivos de trabajo", "0", 0, 1),
        combustible,
        opcion("optDiesel", "Diesel", "Seleccione si su coche es diesel", false, 0, 0, marco),
        opcion("optGasolina", "Gasolina", "Seleccione si su coche es gasolina", true, 1, 0, marco),
        rotulo("Label3", "KM anuales por ocio:", "Kilómetros realizador al año por motivos de ocio", 1, 0),
        caja("txtKmOcio", "Kilómetros realizador al año por motivos de ocio", "0", 1, 1),
        rotulo("Label4", "Consumo medio cada 100km:", "Consumo medio cada 100km", 2, 0),
        caja("txtConsumoMedio", "Consumo medio cada 100km", "0", 2, 1),
        rotulo("Label12", "Precio litro de combustible:", "Precio del litro de combustible", 3, 0),
        salida("lblPrecioLitro", "Precio del litro de combustible", 3, 1),
        moneda(5, 3),
        rotulo("Label5", "Coste revisiones:", revisiones, 4, 0),
        caja("txtCosteRevisiones", revisiones, "0", 4, 1),
        rotulo("Label6", "cada", {}, 4, 2),
        caja("txtKMentreRevision", kmRevision, "0", 4, 3),
        rotulo("Label7", "km", kmRevision, 4, 4),
        rotulo("Label13", "Cambios de aceite:", {}, 5, 0),
        caja("txtCosteCambioAceite", {}, "0", 5, 1),
        rotulo("Label14", "cada", {}, 5, 2),
        caja("txtKMentreCambioAceite", {}, "0", 5, 3),
        rotulo("Label15", "km", {}, 5, 4),
        rotulo("Label16", "Coste cambio ruedas:", {}, 6, 0),
        caja("txtCosteCambioRuebas", {}, "0", 6, 1),
        rotulo("Label17", "cada", {}, 6, 2),
        caja("txtKMentreCambioRuebas", {}, "0", 6, 3),
        rotulo("Label18", "km", {}, 6, 4),
        rotulo("Label8", "Coste aproximado de averias anuales:", averias, 7, 0),
        caja("txtCosteAverias", averias, "0", 7, 1),
        moneda(1, 7),
        rotulo("Label9", "Coste aproximado por mantenimiento:", mantenimiento, 8, 0),
        caja("txtCosteMantenimiento", mantenimiento, "0", 8, 1),
        moneda(2, 8),
        rotulo("Label2", "Precio del vehículo:", precio, 9, 0),
        caja("txtPrecioVehiculo", precio, "0", 9, 1),
        moneda(3, 9),
        rotulo("Label11", "Coste anual seguros + impuestos:", seguros, 10, 0),
        caja("txtCosteSegurosImpuestos", seguros, "0", 10, 1),
        moneda(4, 10),
        rotulo("Label10", "Precio mínimo por kilometro:", minimo, 11, 0),
        salida("lblPrecioMinimoKM", minimo, 11, 1),
        moneda(6, 11),
    };
    // The "&Aviso" entry goes in at index 2, followed by a default-constructed entry at index 3.
    // Both inserts need the help menu to have at least two entries, since QList::insert takes an
    // index no greater than its size.
    MenuCalculo ayuda = calculos::menuAyuda(QStringLiteral("&Temas de Ayuda"));
    // The entry opens the window registered under the key "KmPagadoAviso".
    ayuda.entradas.insert(2, {QStringLiteral("&Aviso"), QStringLiteral("menuAviso"),
                              proc::abrirVentana(QStringLiteral("KmPagadoAviso"))});
    ayuda.entradas.insert(3, OrdenMenu{});
    d.menus = {calculos::menuCalcularGuardar(QStringLiteral("&Kilometraje"), QStringLiteral("menuKilometraje")),
               {QStringLiteral("&Herramientas"),
                QStringLiteral("menuHerramientas"),
                {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), proc::Inicializar},
                 {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), proc::Ejemplo}}},
               ayuda};
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::sobreTextos(calculos::CalcularKmPagado);
    // The stored values are in pesetas; amounts marked importe are converted when the
    // configuration is in euros.
    struct {
        const char* control;
        int valor;
        bool importe; // in pesetas, converted in euro mode
    } const ejemplo[] = {
        {"txtKmTrabajo", 25000, false},             {"txtKmOcio", 15000, false},
        {"txtConsumoMedio", 7, false},              {"txtCosteRevisiones", 40000, true},
        {"txtKMentreRevision", 30000, false},       {"txtCosteCambioAceite", 12000, true},
        {"txtKMentreCambioAceite", 15000, false},   {"txtCosteAverias", 40000, true},
        {"txtCosteMantenimiento", 70000, true},     {"txtPrecioVehiculo", 2500000, true},
        {"txtCosteSegurosImpuestos", 160000, true}, {"txtCosteCambioRuebas", 50000, true},
        {"txtKMentreCambioRuebas", 30000, false},
    };
    // Converted amounts go through PesetasAEuros and are formatted with the "0" pattern. All other
    // values are written as plain integers; for example, 25000 km stays "25000".
    for (const auto& f : ejemplo) {
        const QString valor = f.importe && calculos::enEuros()
                                  ? num::FormatoSimple(PesetasAEuros(static_cast<float>(f.valor)), QStringLiteral("0"))
                                  : QString::number(f.valor);
        d.ejemplo.append({QString::fromLatin1(f.control), valor});
    }
    // Clearing zeroes every input and both result labels, lblPrecioLitro and lblPrecioMinimoKM.
    d.inicializar = todos({"txtKmTrabajo", "txtKmOcio", "txtConsumoMedio", "txtCosteRevisiones", "txtKMentreRevision",
                           "txtCosteCambioAceite", "txtKMentreCambioAceite", "txtCosteCambioRuebas",
                           "txtKMentreCambioRuebas", "txtCosteAverias", "txtCosteMantenimiento", "txtPrecioVehiculo",
                           "txtCosteSegurosImpuestos", "lblPrecioLitro", "lblPrecioMinimoKM"},
                          QStringLiteral("0"));
    // The second line is blank in the file and null in the printout. Revision costs are written as
    // cost, "cada", interval and "km" on one line.
    ponerLineas(d, [](const Controles& t, bool impreso) {
        return QStringList{QStringLiteral(" Rentabilidad kilometraje pagado "),
                           impreso ? QString() : QStringLiteral(" "),
                           QStringLiteral(" Precio del vehículo : ") + t.value("txtPrecioVehiculo"),
                           QStringLiteral(" Kilometros anuales por trabajo : ") + t.value("txtKmTrabajo"),
                           QStringLiteral(" Kilometros anuales por ocio : ") + t.value("txtKmOcio"),
                           QStringLiteral(" Consumo medio cada 100km : ") + t.value("txtConsumoMedio"),
                           QStringLiteral(" Coste de cada litro de combustible : ") + t.value("lblPrecioLitro"),
                           QStringLiteral(" Coste revisiones : ") + t.value("txtCosteRevisiones")
                               + QStringLiteral(" cada ") + t.value("txtKMentreRevision") + QStringLiteral("km"),
                           QStringLiteral(" Coste aproximado de averias anuales : ") + t.value("txtCosteAverias"),
                           QStringLiteral(" Coste aproximado por mantenimiento : ") + t.value("txtCosteMantenimiento"),
                           QStringLiteral(" Coste anual seguros + impuestos : ") + t.value("txtCosteSegurosImpuestos"),
                           QStringLiteral(" "),
                           QStringLiteral(" Precio mínimo por kilómetro : ") + t.value("lblPrecioMinimoKM"),
                           QStringLiteral(" ")};
    });
    d.alAbrir = [](VentanaCalculo& v) {
        // The currency of the configuration as the window opens.
        for (int i = 1; i <= 6; ++i)
            v.poner(QStringLiteral("lblMoneda%1").arg(i),
                    calculos::enEuros() ? QStringLiteral("Euros") : QStringLiteral("Pts"));
        // The two "cada" boxes of the rows without tooltips, told apart for
        // screen readers by their row.
        if (QWidget* w = v.control(QStringLiteral("txtKMentreCambioAceite")))
            w->setAccessibleName(QStringLiteral("Kilómetros entre cambios de aceite"));
        // Each lookup is checked, so a control that is not found leaves its accessible name
        // unchanged.
        if (QWidget* w = v.control(QStringLiteral("txtKMentreCambioRuebas")))
            w->setAccessibleName(QStringLiteral("Kilómetros entre cambios de ruedas"));
    };
    return d;
}

// The advice about paid mileage, opened from KmPagado's help menu.
class KmPagadoAviso : public ui::VentanaComandos {
public:
    // Shows three wrapped notices and an Aceptar button, 6600 twips wide.
    explicit KmPagadoAviso(QWidget* padre = nullptr)
        : VentanaComandos(QStringLiteral("KmPagadoAviso"), QStringLiteral("Aviso muy importante"), padre)
    {
        auto* capa = new QVBoxLayout(this);
        const char* const textos[] = {
            "Calcular dependiendo el caso de cada uno cual es el precio pagado por el kilometraje realizado con "
            "nuestro propio coche para la empresa en la que trabajamos es muy complicado. Se pueden dar cifras "
            "aproximadas pero aún asi es seguro que el valor final calculado es inferior a la realidad. Con esta "
            "utilidad he tratado de dar un dato aproximado pero el usuario debe saber que debido a la dificultad de "
            "dichos calculos y a la imposibilidad de saber los gastos que va a ir teniendo el vehiculo lo mejor es "
            "que se negocie con 3 centimos de euro (5 pesetas) o mas del valor que esta utilidad devuelva.",
            "Tambien pudiera darse el caso de que esta utilidad devolviera un precio minimo por kilometro "
            "claramente superior al que debiera dar, por lo cual queda en manos del usuario el darse cuenta de "
            "esto.",
            "Como dato orientativo en los convenios que no son abusivos para el trabajor se valora el precio por "
            "kilómetro entre 40 y 45 pts, aunque todo depende del número de kilómetros anuales que se realizen ya "
            "que no es lo mismo hacer 1000 km para la empresa cada año que hacer 30000 km.",
        };
        // The loop count matches the three entries of textos; the labels are named Label1 to
        // Label3.
        for (int i = 0; i < 3; ++i) {
            QLabel* l = ui::etiqueta(this, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(textos[i]));
            l->setWordWrap(true);
            capa->addWidget(l);
        }
        QPushButton* aceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
        // Clicking Aceptar accepts the dialog, which closes it.
        connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
        ui::pieDeVentana(this, capa, {aceptar});
        fijarTamano(6600);
    }
};

} // namespace kov::calculadoras

using kov::calculos::VentanaDefinida;
using SimuladorConsumoMedio = VentanaDefinida<kov::calculadoras::definicionSimuladorConsumoMedio>;
using ConsumoMedioGenerico = VentanaDefinida<kov::calculadoras::definicionConsumoMedioGenerico>;
using ConsumoParcial = VentanaDefinida<kov::calculadoras::definicionConsumoParcial>;
using KmPagado = VentanaDefinida<kov::calculadoras::definicionKmPagado>;
using kov::calculadoras::KmPagadoAviso;

// Each window is registered under the same name its definition or constructor uses. KmPagadoAviso
// at the end is registered under the key that KmPagado's help menu passes to proc::abrirVentana.
KOV_REGISTRAR_VENTANA(SimuladorConsumoMedio, "SimuladorConsumoMedio", "Simulador Consumo Medio");
KOV_REGISTRAR_VENTANA(ConsumoMedioGenerico, "ConsumoMedioGenerico", "Consumo medio genérico");
KOV_REGISTRAR_VENTANA(ConsumoParcial, "ConsumoParcial", "Calculo consumo parcial");
KOV_REGISTRAR_VENTANA(KmPagado, "KmPagado", "Rentabilidad kilometraje pagado");
KOV_REGISTRAR_VENTANA(KmPagadoAviso, "KmPagadoAviso", "Aviso muy importante");
