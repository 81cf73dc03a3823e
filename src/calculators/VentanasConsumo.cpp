// The consumption calculators and the paid-mileage profitability.
#include "calculators/Simuladores.h"

#include "app/shared/Compartido.h"
#include "app/shared/Numeros.h"
#include "calculators/core/Consumos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/RegistroVentanas.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::calculadoras {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kNoImplementada = QStringLiteral("Opcion no implementada por el momento.");

EntradaMenuCalculadora e(const char* texto, const char* nombre, const char* accion)
{
    return entrada(QString::fromUtf8(texto), QString::fromLatin1(nombre), QString::fromLatin1(accion));
}
BotonCalculadora b(const char* clave, const char* tooltip, const char* accion)
{
    return {QString::fromLatin1(clave), QString::fromUtf8(tooltip), QString::fromLatin1(accion)};
}
// "&Calcular", "&Guardar", printer setup, "&Imprimir" and "&Salir" of a
// calculator menu named `texto`.
MenuCalculadora menuCalculo(const char* texto, const char* nombre, const char* guardar, const char* menuGuardar)
{
    return {QString::fromUtf8(texto), QString::fromLatin1(nombre),
            {e("&Calcular", "menuCalcular", "Calcular"), separador(), e(guardar, menuGuardar, "Guardar"), separador(),
             e("&Configurar impresora", "menuConfigurarImpresora", "ConfigurarImpresora"),
             e("&Imprimir", "menuImprimir", "Imprimir"), separador(), e("&Salir", "menuSalir", "Salir")}};
}
// Sets every named control to `texto`.
Resultado todos(const QStringList& controles, const QString& texto)
{
    Resultado r;
    for (const QString& c : controles)
        r.poner(c, texto);
    return r;
}

} // namespace

DefinicionCalculadora definicionSimuladorConsumoMedio()
{
    DefinicionCalculadora d = definicion(QStringLiteral("SimuladorConsumoMedio"), QStringLiteral("Simulador Consumo Medio"), 5400,
                                         QStringLiteral("Entrada a simulador de consumo medio"),
                                         QStringLiteral("Salida de simulador de consumo medio"), QStringLiteral("Opcion no disponible por el momento."),
                                         QStringLiteral("Simulador Consumo versión 1.0."));
    const QString km = QStringLiteral("Kilometros realizados desde la ultima vez que se reposto combustible");
    const QString litros = QStringLiteral("Litros de combustible que han entrado en el deposito");
    const QString consumo = QStringLiteral("Consumo medio en base a los datos introducidos");
    const QString coste = QStringLiteral("Coste medio por cada 100 kilometros recorridos");
    d.filas = {
        {rotulo("Label1", "Kilometros realizados:", km), caja("txtKilometrosRealizados", km, "0")},
        {rotulo("Label2", "Litros repostados:", litros), caja("txtLitrosRepostados", litros, "0")},
        {opcion("optGasolina", "Gasolina", "Seleccione si el coche esta movido por gasolina", true),
         opcion("optDiesel", "Diesel", "Seleccione si el coche esta  movido por diesel", false)},
        {rotulo("Label3", "Consumo medio", consumo), salida("lblConsumoMedio", consumo)},
        {rotulo("lblCoste1", "Coste cada 100km", coste), salida("lblCoste100km", coste)},
    };
    MenuCalculadora utiles{QStringLiteral("&Utiles"), QStringLiteral("menuUtiles"),
                           {e("&Ejemplo", "menuEjemplo", "Ejemplo"), e("&Inicializar", "menuInicializar", "Inicializar"),
                            separador(), e("&Calculadora", "menuCalculadora", "ventana:Calculadora"),
                            e("&EuroCalculadora", "menuEuroCalculadora", "ventana:EuroCalculadora")}};
    d.menus = {menuCalculo("&Simulador", "menuSimulador", "&Guardar datos", "menuGuardarDatos"), utiles,
               {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                {e("&Temas de ayuda", "menuTemasAyuda", "Ayuda"), separador(),
                 e("&Acerca De", "menuAcercaDe", "AcercaDe")}}};
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::CalcularConsumoMedio;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtKilometrosRealizados"), QStringLiteral("700"));
        r.poner(QStringLiteral("txtLitrosRepostados"), QStringLiteral("45"));
        r.poner(QStringLiteral("lblConsumoMedio"), QStringLiteral("0"));
        r.poner(QStringLiteral("lblCoste100km"), QStringLiteral("0"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        return todos({"txtKilometrosRealizados", "txtLitrosRepostados", "lblConsumoMedio", "lblCoste100km"},
                     QStringLiteral("0"));
    };
    d.lineas = [](const Controles& t, bool impreso) {
        return QStringList{QStringLiteral(" Simulador Consumo Medio"),
                           impreso ? QString() : QStringLiteral(" "),
                           QStringLiteral(" Kilometros realizados : ") + t.value("txtKilometrosRealizados"),
                           QStringLiteral(" Litros repostados : ") + kTab + t.value("txtLitrosRepostados"),
                           QStringLiteral(" "),
                           QStringLiteral(" Consumo medio : ") + t.value("lblConsumoMedio"),
                           QStringLiteral(" Coste medio cada 100km: : ") + t.value("lblCoste100km"),
                           QStringLiteral(" ")};
    };
    return d;
}

DefinicionCalculadora definicionConsumoMedioGenerico()
{
    DefinicionCalculadora d = definicion(QStringLiteral("ConsumoMedioGenerico"), QStringLiteral("Consumo medio genérico"), 5600,
                                         QStringLiteral("Entrada a consumo medio genérico"),
                                         QStringLiteral("Salir de consumo medio genérico"), kNoImplementada,
                                         QStringLiteral("Calculo de consumo medio generico. Versión 1.0"));
    const QString velocidad = QStringLiteral("Velocidad media del vehículo");
    const QString porcentaje =
        QStringLiteral("Porcentaje de pendiente o rampa sobre la que calcular el consumo medio");
    d.filas = {
        {rotulo("lblDescripcion",
                "Consumo medio genérico de un coche de peso medio y motor de 1600cc y 100cv.",
                "Encabezado informativo de la aplicación", 3)},
        {rotulo("lblVelocidad", "Velocidad", velocidad), caja("txtVelocidad", velocidad, "0")},
        {rotulo("lblPorcentaje", "Porcentaje de pendiente/rampa:", porcentaje),
         caja("txtPorcentaje", porcentaje, "0"),
         marco("frmPendienteRampa", "Pendiente/Rampa ", {},
               {opcion("optRampa", "Rampa/Llano",
                       "Pulse aqui si selecciona un porcentaje de rampa o llano para realizar los calculos", true),
                opcion("optPendiente", "Pendiente",
                       "Pulse aqui si selecciona un porcentaje de pendiente pendiente para realizar los calculos",
                       false)})},
        {rotulo("lblConsumo", "Consumo medio a los 100km:", "Resultado en litros de consumo medio a los 100km"),
         salida("lblConsumoMedio", "Consumo medio a los 100km")},
    };
    d.menus = {menuCalculo("&Consumo", "menuConsumo", "&Guardar", "menuGuardar"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                {e("&Limpiar campos", "menuLimpiarCampos", "Inicializar"),
                 e("&Datos de ejemplo", "menuDatosEjemplo", "Ejemplo")}},
               {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                {e("&Temas de Ayuda", "menuTemasAyuda", "Ayuda"), separador(),
                 e("&Acerca De", "menuAcercaDe", "AcercaDe")}}};
    d.botones = {b("Salir", "Salir de la aplicacion", "Salir"), b("Calcular", "Calcular datos", "Calcular"),
                 b("Guardar", "Guardar datos en fichero", "Guardar"),
                 b("Imprimir", "Imprimir campos y resultado", "Imprimir"),
                 b("Limpiar", "Limpiar entrada de datos", "Inicializar"),
                 b("Ejemplo", "Poner datos de ejemplo", "Ejemplo"), b("Ayuda", "Ayuda de la aplicacion", "Ayuda"),
                 b("AcercaDe", "Muestra informacion acerca de la aplicacion", "AcercaDe")};
    d.calcular = calculos::CalcularConsumoGenerico;
    d.calcularAntes = true;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtVelocidad"), QStringLiteral("100"));
        r.poner(QStringLiteral("txtPorcentaje"), QStringLiteral("5"));
        r.poner(QStringLiteral("lblConsumoMedio"), QStringLiteral("0"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        return todos({"txtVelocidad", "txtPorcentaje", "lblConsumoMedio"}, QStringLiteral("0"));
    };
    d.lineas = [](const Controles& t, bool) {
        return QStringList{QStringLiteral("Calculo de consumo medio genérico"),
                           QStringLiteral(" "),
                           t.value("lblVelocidad") + kTab + t.value("txtVelocidad"),
                           t.value("lblPorcentaje") + kTab + t.value("txtPorcentaje"),
                           QStringLiteral(" "),
                           calculos::marcado(t, "optPendiente") ? QStringLiteral("Pendiente") : QStringLiteral("Rampa/Llano"),
                           QStringLiteral(" "),
                           t.value("lblConsumo") + kTab + t.value("lblConsumoMedio"),
                           QStringLiteral(" ")};
    };
    return d;
}

DefinicionCalculadora definicionConsumoParcial()
{
    DefinicionCalculadora d = definicion(QStringLiteral("ConsumoParcial"), QStringLiteral("Calculo consumo parcial"), 6600,
                                         QStringLiteral("Entrada a calcular consumo parcial"),
                                         QStringLiteral("Salida de calcular consumo parcial"), kNoImplementada,
                                         QStringLiteral("Calculo de consumo parcial aproximado. Versión 1.1"));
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
    for (const auto& f : filas) {
        const QString tooltip = QString::fromUtf8(f.tooltip);
        d.filas << QList<Elemento>{rotulo(QString::fromLatin1(f.rotulo), QString::fromUtf8(f.caption), tooltip),
                                   f.resultado ? salida(QString::fromLatin1(f.control), tooltip)
                                               : caja(QString::fromLatin1(f.control), tooltip, QStringLiteral("0"))};
    }
    d.menus = {menuCalculo("&Consumo", "menuConsumo", "&Guardar", "menuGuardar"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                {e("&Ejemplo", "menuEjemplo", "Ejemplo"), e("&Inicializar", "menuInicializar", "Inicializar"),
                 e("&Hacer informe", "menuHacerInforme", "Informe")}},
               {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                {e("&Temas de Ayuda", "menuTemasAyuda", "Ayuda"), separador(),
                 e("&Acerca De", "menuAcercaDe", "AcercaDe")}}};
    d.botones = {b("Salir", "Salir de la aplicacion", "Salir"), b("Calcular", "Calcular datos", "Calcular"),
                 b("Guardar", "Guardar datos en fichero", "Guardar"),
                 b("Imprimir", "Imprimir campos y resultado", "Imprimir"),
                 b("Limpiar", "Limpiar entrada de datos", "Inicializar"),
                 b("Ejemplo", "Poner datos de ejemplo", "Ejemplo"),
                 b("Informe", "Hacer informe de campos y resultados", "Informe"),
                 b("Ayuda", "Ayuda de la aplicacion", "Ayuda"),
                 b("AcercaDe", "Muestra informacion acerca de la aplicacion", "AcercaDe")};
    d.acciones.insert(QStringLiteral("Informe"), [](VentanaCalculadora& v) {
        v.aplicar([] {
            Resultado r;
            r.aviso(QStringLiteral("Opción no implementada por el momento."));
            return r;
        }());
    });
    d.calcular = calculos::CalcularConsumoParcial;
    d.calcularAntes = true;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtConsumoMedioConocido"), QStringLiteral("7,38"));
        r.poner(QStringLiteral("txtKMConsumoConocido"), QStringLiteral("450"));
        r.poner(QStringLiteral("txtKMConsumoDesconocido"), QStringLiteral("253"));
        r.poner(QStringLiteral("txtLitrosDepositoLleno"), QStringLiteral("48"));
        for (const char* c : {"lblConsumoMedioTotal", "lblKMTotales", "lblConsumoMedioKMDesconocidos"})
            r.poner(QString::fromLatin1(c), QStringLiteral("0"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        return todos({"txtKMConsumoConocido", "txtConsumoMedioConocido", "txtKMConsumoDesconocido",
                      "txtLitrosDepositoLleno", "lblConsumoMedioTotal", "lblKMTotales",
                      "lblConsumoMedioKMDesconocidos"},
                     QStringLiteral("0"));
    };
    d.lineas = [](const Controles& t, bool impreso) {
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
    };
    return d;
}

DefinicionCalculadora definicionKmPagado()
{
    DefinicionCalculadora d = definicion(QStringLiteral("KmPagado"), QStringLiteral("Rentabilidad kilometraje pagado"), 7800,
                                         QStringLiteral("Entrada a rentabilidad de kilometraje pagado"),
                                         QStringLiteral("Salida de rentabilidad de kilometraje pagado"), QStringLiteral("Opcion no disponible por el momento."),
                                         QStringLiteral("Rentabilidad kilometraje pagado 1.1."));
    d.textoFalloImpresion =
        QStringLiteral("ERROR: No hay ninguna impresora instalada o problema sin determinar en impresión.");
    auto moneda = [](int n) { return rotulo(QStringLiteral("lblMoneda%1").arg(n), QStringLiteral("Pts")); };
    const QString revisiones = QStringLiteral("Coste de las revisiones a las que hay que llevar el vehículo");
    const QString kmRevision = QStringLiteral("Kilometraje entre cada revisión del vehículo");
    const QString averias = QStringLiteral("Coste aproximado de las averias qeu puedan ir surjiendo cada año");
    const QString mantenimiento =
        QStringLiteral("Coste aproximado anual en mantenimiento (ruedas, cambios de aceite, filtros......)");
    const QString precio = QStringLiteral("Precio del vehículo que se posee");
    const QString seguros = QStringLiteral("Coste anual en seguro del vehiculo e impuestos varios");
    const QString minimo = QStringLiteral("Precio mínimo que se deberá exijir por poner el coche a disposición de la empresa");
    d.filas = {
        {rotulo("Label1", "KM anuales por trabajo:", "Kilómetros realizador al año por motivos de trabajo"),
         caja("txtKmTrabajo", "Kilómetros realizados al año por motivos de trabajo", "0"), rotulo({}, {}), rotulo({}, {}),
         rotulo({}, {}),
         marco("Frame1", "Diesel/Gasolina", "Seleccione el tipo de combustible de su coche",
               {opcion("optDiesel", "Diesel", "Seleccione si su coche es diesel", false),
                opcion("optGasolina", "Gasolina", "Seleccione si su coche es gasolina", true)})},
        {rotulo("Label3", "KM anuales por ocio:", "Kilómetros realizador al año por motivos de ocio"),
         caja("txtKmOcio", "Kilómetros realizador al año por motivos de ocio", "0")},
        {rotulo("Label4", "Consumo medio cada 100km:", "Consumo medio cada 100km"),
         caja("txtConsumoMedio", "Consumo medio cada 100km", "0")},
        {rotulo("Label12", "Precio litro de combustible:", "Precio del litro de combustible"),
         salida("lblPrecioLitro", "Precio del litro de combustible"), moneda(5)},
        {rotulo("Label5", "Coste revisiones:", revisiones), caja("txtCosteRevisiones", revisiones, "0"),
         rotulo("Label6", "cada"), caja("txtKMentreRevision", kmRevision, "0"), rotulo("Label7", "km", kmRevision)},
        {rotulo("Label13", "Cambios de aceite:"), caja("txtCosteCambioAceite", {}, "0"),
         rotulo("Label14", "cada"), caja("txtKMentreCambioAceite", {}, "0"),
         rotulo("Label15", "km")},
        {rotulo("Label16", "Coste cambio ruedas:"), caja("txtCosteCambioRuebas", {}, "0"),
         rotulo("Label17", "cada"), caja("txtKMentreCambioRuebas", {}, "0"),
         rotulo("Label18", "km")},
        {rotulo("Label8", "Coste aproximado de averias anuales:", averias), caja("txtCosteAverias", averias, "0"),
         moneda(1)},
        {rotulo("Label9", "Coste aproximado por mantenimiento:", mantenimiento),
         caja("txtCosteMantenimiento", mantenimiento, "0"), moneda(2)},
        {rotulo("Label2", "Precio del vehículo:", precio), caja("txtPrecioVehiculo", precio, "0"), moneda(3)},
        {rotulo("Label11", "Coste anual seguros + impuestos:", seguros),
         caja("txtCosteSegurosImpuestos", seguros, "0"), moneda(4)},
        {rotulo("Label10", "Precio mínimo por kilometro:", minimo), salida("lblPrecioMinimoKM", minimo), moneda(6)},
    };
    d.menus = {menuCalculo("&Kilometraje", "menuKilometraje", "&Guardar", "menuGuardar"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                {e("&Inicializar", "menuInicializar", "Inicializar"), e("&Ejemplo", "menuEjemplo", "Ejemplo")}},
               {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                {e("&Temas de Ayuda", "menuTemasAyuda", "Ayuda"), separador(),
                 e("&Aviso", "menuAviso", "ventana:KmPagadoAviso"), separador(),
                 e("&Acerca De", "menuAcercaDe", "AcercaDe")}}};
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::CalcularKmPagado;
    d.ejemplo = [](const Controles&) {
        struct {
            const char* control;
            const char* valor;
            bool importe;
        } const filas[] = {
            {"txtKmTrabajo", "25000", false},           {"txtKmOcio", "15000", false},
            {"txtConsumoMedio", "7", false},            {"txtCosteRevisiones", "40000", true},
            {"txtKMentreRevision", "30000", false},     {"txtCosteCambioAceite", "12000", true},
            {"txtKMentreCambioAceite", "15000", false}, {"txtCosteAverias", "40000", true},
            {"txtCosteMantenimiento", "70000", true},   {"txtPrecioVehiculo", "2500000", true},
            {"txtCosteSegurosImpuestos", "160000", true}, {"txtCosteCambioRuebas", "50000", true},
            {"txtKMentreCambioRuebas", "30000", false},
        };
        Resultado r;
        for (const auto& f : filas) {
            QString valor = QString::fromLatin1(f.valor);
            if (f.importe && calculos::enEuros())
                valor = num::FormatoSimple(PesetasAEuros(num::Simple(num::Val(valor))), QStringLiteral("0"));
            r.poner(QString::fromLatin1(f.control), valor);
        }
        return r;
    };
    d.inicializar = [](const Controles&) {
        return todos({"txtKmTrabajo", "txtKmOcio", "txtConsumoMedio", "txtCosteRevisiones", "txtKMentreRevision",
                      "txtCosteCambioAceite", "txtKMentreCambioAceite", "txtCosteCambioRuebas",
                      "txtKMentreCambioRuebas", "txtCosteAverias", "txtCosteMantenimiento", "txtPrecioVehiculo",
                      "txtCosteSegurosImpuestos", "lblPrecioLitro", "lblPrecioMinimoKM"},
                     QStringLiteral("0"));
    };
    d.lineas = [](const Controles& t, bool impreso) {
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
    };
    d.alCargar = [](VentanaCalculadora& v) {
        // PonerMoneda: the currency of the configuration as the window opens.
        for (int i = 1; i <= 6; ++i)
            v.poner(QStringLiteral("lblMoneda%1").arg(i),
                    calculos::enEuros() ? QStringLiteral("Euros") : QStringLiteral("Pts"));
    };
    return d;
}

// The advice about paid mileage, opened from KmPagado's help menu.
class KmPagadoAviso : public ui::VentanaComandos {
public:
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
        for (int i = 0; i < 3; ++i) {
            QLabel* l = ui::etiqueta(this, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(textos[i]));
            l->setWordWrap(true);
            capa->addWidget(l);
        }
        QPushButton* aceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
        connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
        ui::pieDeVentana(this, capa, {aceptar});
        fijarTamano(6600);
    }
};

} // namespace kov::calculadoras

using kov::calculadoras::VentanaDefinida;
using SimuladorConsumoMedio = VentanaDefinida<kov::calculadoras::definicionSimuladorConsumoMedio>;
using ConsumoMedioGenerico = VentanaDefinida<kov::calculadoras::definicionConsumoMedioGenerico>;
using ConsumoParcial = VentanaDefinida<kov::calculadoras::definicionConsumoParcial>;
using KmPagado = VentanaDefinida<kov::calculadoras::definicionKmPagado>;
using kov::calculadoras::KmPagadoAviso;

KOV_REGISTRAR_VENTANA(SimuladorConsumoMedio, "SimuladorConsumoMedio", "Simulador Consumo Medio");
KOV_REGISTRAR_VENTANA(ConsumoMedioGenerico, "ConsumoMedioGenerico", "Consumo medio genérico");
KOV_REGISTRAR_VENTANA(ConsumoParcial, "ConsumoParcial", "Calculo consumo parcial");
KOV_REGISTRAR_VENTANA(KmPagado, "KmPagado", "Rentabilidad kilometraje pagado");
KOV_REGISTRAR_VENTANA(KmPagadoAviso, "KmPagadoAviso", "Aviso muy importante");
