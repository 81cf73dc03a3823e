// The credit, affordable-credit and investment simulators.
#include "calculators/Simuladores.h"

#include "amortisation/core/ModeloMolvane.h"
#include "app/shared/Compartido.h"
#include "app/shared/Estado.h"
#include "app/shared/Numeros.h"
#include "calculators/core/Finanzas.h"
#include "platform/ui/RegistroVentanas.h"

namespace kov::calculadoras {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kNoDisponible = QStringLiteral("Opcion no disponible por el momento.");

// "&Simulador" and "&Utiles" of the simulators; `informe` adds the report
// entry, `validar` the account/card check.
QList<MenuCalculadora> menusSimulador(bool informe, bool validar, const QString& temasAyuda, const QString& acercaDe)
{
    MenuCalculadora utiles{QStringLiteral("&Utiles"), QStringLiteral("menuUtiles"),
                           {entrada(QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), QStringLiteral("Ejemplo")),
                            entrada(QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"),
                                    QStringLiteral("Inicializar")),
                            separador(),
                            entrada(QStringLiteral("&Calculadora"), QStringLiteral("menuCalculadora"),
                                    QStringLiteral("ventana:Calculadora")),
                            entrada(QStringLiteral("&EuroCalculadora"), QStringLiteral("menuEuroCalculadora"),
                                    QStringLiteral("ventana:EuroCalculadora"))}};
    if (informe)
        utiles.entradas << separador()
                        << entrada(QStringLiteral("&Informe"), QStringLiteral("menuInforme"), QStringLiteral("Informe"));
    if (validar)
        utiles.entradas << separador()
                        << entrada(QStringLiteral("&Validar cuenta/tarjeta"), QStringLiteral("menuValidarCT"),
                                   QStringLiteral("ventana:ValidarCBT"));
    return {
        {QStringLiteral("&Simulador"), QStringLiteral("menuSimulador"),
         {entrada(QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), QStringLiteral("Calcular")), separador(),
          entrada(QStringLiteral("&Guardar datos"), QStringLiteral("menuGuardarDatos"), QStringLiteral("Guardar")),
          separador(),
          entrada(QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"),
                  QStringLiteral("ConfigurarImpresora")),
          entrada(QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), QStringLiteral("Imprimir")), separador(),
          entrada(QStringLiteral("&Salir"), QStringLiteral("menuSalir"), QStringLiteral("Salir"))}},
        utiles,
        {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
         {entrada(temasAyuda, QStringLiteral("menuTemasAyuda"), QStringLiteral("Ayuda")), separador(),
          entrada(acercaDe, QStringLiteral("menuAcercaDe"), QStringLiteral("AcercaDe"))}},
    };
}

// A peseta amount of the examples in the configured currency: as it is in
// pesetas, else converted with the configured decimals.
QString importeEjemplo(const char* pesetas)
{
    if (calculos::enPesetas())
        return QString::fromLatin1(pesetas);
    return num::TextoSimple(PesetasAEuros(num::Simple(num::Val(QString::fromLatin1(pesetas)))));
}

const QStringList kPlazos{"12", "24", "36", "48", "60", "75", "90"};
const QStringList kIntereses{"5", "5,5", "6", "6,5", "7", "7,5", "8", "8,5", "9"};

} // namespace

void abrirInformeCredito(VentanaCalculadora& v, int origen)
{
    auto& informe = calculos::informeCredito();
    informe.origen = origen;
    informe.fuente = v.textos();
    const calculos::CuadroAmortizacion c = calculos::ConstruirCuadro(origen, informe.fuente);
    if (!c.error.isEmpty()) {
        Resultado r;
        if (c.registrarError)
            r.fallo(c.error);
        else
            r.aviso(c.error);
        v.aplicar(r);
        return;
    }
    ui::RegistroVentanas::abrir(QStringLiteral("InformeSimuladorCredito"), &v);
}

DefinicionCalculadora definicionSimuladorCredito()
{
    DefinicionCalculadora d = definicion(QStringLiteral("SimuladorCredito"), QStringLiteral("Simulador Credito"), 5400,
                                         QStringLiteral("Entrada a simulador de credito"),
                                         QStringLiteral("Salida simulador de credito"), kNoDisponible,
                                         QStringLiteral("Simulador Credito Versión 1.0."));
    d.ventanaErrores = QStringLiteral("Simuladorcredito");
    auto fila = [](const char* etiqueta, const char* texto, const char* tooltip, Elemento control) {
        return QList<Elemento>{rotulo(QString::fromLatin1(etiqueta), QString::fromUtf8(texto), QString::fromUtf8(tooltip)),
                               control};
    };
    d.filas = {
        fila("lblPVP", "PVP del vehiculo:", "Precio del vehiculo", combo("txtPVP", "Precio del vehiculo", {})),
        fila("lblEntrada", "Entrada:", "Entrada que se da", caja("txtEntrada", "Entrada que se da")),
        fila("lblPlazos", "Plazos:", "Plazos a contratar el credito",
             combo("cbPlazos", "Plazos a contratar el credito", kPlazos)),
        fila("lblInteres", "Interes:", "Interes anual que se le aplica al credito",
             combo("txtInteres", "Interes anual que se le aplica al credito", kIntereses)),
        fila("lblImporteTexto", "Importe a financiar:", "Total del importe que se va a financiar",
             salida("lblImporte", "Total del importe que se va a financiar")),
        fila("lblMensualidadTexto", "Mensualidad:", "Importe de la mensualidad que habra que pagar",
             salida("lblMensualidad", "Importe de la mensualidad que habra que pagar")),
        fila("lblTotalDevolverTexto", "Total a devolver:", "Cantidad total a devolver sumando todos los plazos",
             salida("lblTotalDevolver", "Cantidad total a devolver sumando todos los plazos")),
    };
    d.menus = menusSimulador(true, true, QStringLiteral("&Temas de Ayuda"), QStringLiteral("A&cerca De"));
    d.botones = botonesSimulador({"Salir de la utilidad", "Calcular datos del credito", "Guardar formulario a fichero",
                                  "Imprimir formulario", "Inicializar entrada de datos", "Mostrar datos para ejemplo",
                                  "Informe de amortizacion de credito", "Temas de ayuda", "Acerca de la aplicacion"});
    d.calcular = calculos::CalcularCredito;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtPVP"), importeEjemplo("2500000"));
        r.poner(QStringLiteral("txtEntrada"), importeEjemplo("1000000"));
        r.poner(QStringLiteral("cbPlazos"), QStringLiteral("36"));
        r.poner(QStringLiteral("txtInteres"), QStringLiteral("7"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        Resultado r;
        for (const char* c : {"txtPVP", "txtEntrada", "cbPlazos", "txtInteres"})
            r.poner(QString::fromLatin1(c), ObtenerCaracterInicializacion());
        for (const char* c : {"lblImporte", "lblMensualidad", "lblTotalDevolver"})
            r.poner(QString::fromLatin1(c), QStringLiteral("0"));
        return r;
    };
    d.lineas = [](const Controles& t, bool impreso) {
        const QString b = impreso ? QString() : QStringLiteral(" ");
        return QStringList{QStringLiteral(" Simulador de credito"),
                           impreso ? QString() : QStringLiteral(" "),
                           b + QStringLiteral("PVP del vehiculo : ") + t.value("txtPVP"),
                           b + QStringLiteral("Entrada : ") + kTab + t.value("txtEntrada"),
                           b + QStringLiteral("Plazos : ") + kTab + t.value("cbPlazos"),
                           b + QStringLiteral("Interes : ") + kTab + t.value("txtInteres"),
                           QStringLiteral(" "),
                           b + QStringLiteral("Importe a financiar : ") + t.value("lblImporte"),
                           b + QStringLiteral("Mensualidad : ") + kTab + t.value("lblMensualidad"),
                           b + QStringLiteral("Total a devolver : ") + kTab + t.value("lblTotalDevolver"),
                           QStringLiteral(" ")};
    };
    d.acciones.insert(QStringLiteral("Informe"), [](VentanaCalculadora& v) { abrirInformeCredito(v, 1); });
    d.alCargar = [](VentanaCalculadora& v) {
        // The amortisation calculator's two prices and its rate, as typed there.
        if (estado().Configuracion.VentanaInicio != QLatin1String("Principal")) {
            auto& m = amortizacion::modeloMolvane();
            m.asegurarCargado();
            QStringList precios;
            for (const auto e : {amortizacion::PrecioCocheDiesel, amortizacion::PrecioCocheGasolina}) {
                const QString p = m.entrada(e);
                if (!p.isEmpty() && p != QLatin1String("0"))
                    precios << p;
            }
            v.anadirALista(QStringLiteral("txtPVP"), precios);
            const QString interes = m.entrada(amortizacion::Interes);
            if (!interes.isEmpty() && interes != QLatin1String("0"))
                v.anadirALista(QStringLiteral("txtInteres"), {interes});
        }
        v.Inicializar();
    };
    return d;
}

DefinicionCalculadora definicionSimuladorCredito2()
{
    DefinicionCalculadora d = definicion(QStringLiteral("SimuladorCredito2"), QStringLiteral("Simulador Importe Disponible"), 5400,
                                         QStringLiteral("Entrada a simulador de importe disponibile"),
                                         QStringLiteral("Salida de simulador de importe disponible"), kNoDisponible,
                                         QStringLiteral("Simulador Importe Disponible versión 1.0."));
    d.textoFalloGuardar = QStringLiteral("SimuladorCredito2(GuardarFichero: Error sin determinar.");
    const QString ayudaCuota = QStringLiteral("Mensualidad máxima que puede pagar de credito");
    const QString ayudaImporte = QStringLiteral("Importe disponible máximo que optendrá con dicha mensualidad");
    d.filas = {
        {rotulo("lblMensualidad", "Mensualidad:", ayudaCuota), caja("txtMensualidad", ayudaCuota)},
        {rotulo("lblPlazos", "Plazos:", "Plazos a contratar el credito"),
         combo("cbPlazos", "Plazos a contratar el credito", kPlazos)},
        {rotulo("lblInteres", "Interes:", "Interes anual del credito solicitado"), combo("txtInteres", {}, kIntereses)},
        {rotulo("lblImporte", "Importe disponible para compra:", ayudaImporte),
         salida("lblImporteDisponible", ayudaImporte)},
    };
    d.menus = menusSimulador(true, true, QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca De"));
    d.botones = botonesSimulador({"Salir del simulador", "Calcular segun los datos introducidor", "Guardar datos a fichero",
                                  "Imprimir datos en impresora", "Inicializar a cero todas las casillas",
                                  "Configurar con los datos de un ejemplo", "Informe de amortizacion del credito",
                                  "Ayuda de la utilidad", "Informacion sobre Acerca De"});
    d.calcular = calculos::CalcularImporteDisponible;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtMensualidad"), importeEjemplo("50000"));
        r.poner(QStringLiteral("cbPlazos"), QStringLiteral("60"));
        r.poner(QStringLiteral("txtInteres"), QStringLiteral("7"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        Resultado r;
        for (const char* c : {"txtMensualidad", "cbPlazos", "txtInteres"})
            r.poner(QString::fromLatin1(c), ObtenerCaracterInicializacion());
        r.poner(QStringLiteral("lblImporteDisponible"), QStringLiteral("0"));
        return r;
    };
    d.lineas = [](const Controles& t, bool impreso) {
        const QString b = impreso ? QString() : QStringLiteral(" ");
        return QStringList{QStringLiteral(" Simulador Importe Disponible"),
                           impreso ? QString() : QStringLiteral(" "),
                           b + QStringLiteral("Mensualidad : ") + t.value("txtMensualidad"),
                           b + QStringLiteral("Plazos : ") + kTab + t.value("cbPlazos"),
                           b + QStringLiteral("Interes : ") + kTab + t.value("txtInteres"),
                           QStringLiteral(" "),
                           b + QStringLiteral("Importe disponible para compra : ") + t.value("lblImporteDisponible"),
                           QStringLiteral(" ")};
    };
    d.acciones.insert(QStringLiteral("Informe"), [](VentanaCalculadora& v) { abrirInformeCredito(v, 2); });
    return d;
}

DefinicionCalculadora definicionSimuladorInteres()
{
    DefinicionCalculadora d = definicion(QStringLiteral("SimuladorInteres"), QStringLiteral("Simulador inversión"), 5400,
                                         QStringLiteral("Entrada a simulador de inversión"),
                                         QStringLiteral("Salida de simulador de inversión"), kNoDisponible,
                                         QStringLiteral("Simulador Interes versión 1.0."));
    const QString ayudaCantidad = QStringLiteral("Cantidad total de dinero a invertir");
    const QString ayudaInteres = QStringLiteral("Interes anual aplicado a la inversion");
    const QString ayudaAnos = QStringLiteral("Añs que durara la inversión");
    const QString ayudaTotal = QStringLiteral("Total de dinero obtenido al finalizar los años de inversión");
    Elemento acumulado{Elemento::Casilla, QStringLiteral("chkAcumulado"), QStringLiteral("Acumulado"),
                       QStringLiteral("Activado indica si se reinvierten los beneficios obtenidos cada año")};
    d.filas = {
        {rotulo("lblCantidadInvertida", "Cantidad invertida:", ayudaCantidad),
         caja("txtCantidadInvertida", ayudaCantidad, "0")},
        {rotulo("lblInteres", "Interes:", ayudaInteres),
         combo("cbInteres", ayudaInteres, {"0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "4,5", "5"}, "0")},
        {rotulo("lblAnosInversion", "Años duracion inversion:", ayudaAnos),
         combo("cbAnos", ayudaAnos, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "0")},
        {rotulo({}, {}), acumulado},
        {rotulo("Label1", "Total al final de la inversión", ayudaTotal), salida("lblTotal", ayudaTotal)},
    };
    d.menus = menusSimulador(false, true, QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca De"));
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::CalcularInteres;
    d.ejemplo = [](const Controles&) {
        Resultado r;
        r.poner(QStringLiteral("txtCantidadInvertida"), QStringLiteral("400000"));
        r.poner(QStringLiteral("cbInteres"), QStringLiteral("3"));
        r.poner(QStringLiteral("cbAnos"), QStringLiteral("10"));
        r.poner(QStringLiteral("chkAcumulado"), QStringLiteral("1"));
        r.poner(QStringLiteral("lblTotal"), QStringLiteral("0"));
        return r;
    };
    d.inicializar = [](const Controles&) {
        Resultado r;
        for (const char* c : {"txtCantidadInvertida", "cbInteres", "cbAnos"})
            r.poner(QString::fromLatin1(c), QStringLiteral("0"));
        r.poner(QStringLiteral("chkAcumulado"), QStringLiteral("0"));
        return r;
    };
    d.lineas = [](const Controles& t, bool impreso) {
        const QString b = impreso ? QString() : QStringLiteral(" ");
        return QStringList{impreso ? QStringLiteral(" Simulador Inversion") : QStringLiteral(" Simulador Inversión"),
                           impreso ? QString() : QStringLiteral(" "),
                           b + QStringLiteral("Cantidad invertida : ") + t.value("txtCantidadInvertida"),
                           b + QStringLiteral("Interes : ") + kTab + t.value("cbInteres"),
                           b + QStringLiteral("Años de duración de la inversión : ") + kTab + t.value("cbAnos"),
                           QStringLiteral(" "),
                           b + QStringLiteral("Total al final de la inversión : ") + t.value("lblTotal"),
                           QStringLiteral(" ")};
    };
    return d;
}

} // namespace kov::calculadoras

using kov::calculadoras::VentanaDefinida;
using SimuladorCredito = VentanaDefinida<kov::calculadoras::definicionSimuladorCredito>;
using SimuladorCredito2 = VentanaDefinida<kov::calculadoras::definicionSimuladorCredito2>;
using SimuladorInteres = VentanaDefinida<kov::calculadoras::definicionSimuladorInteres>;

KOV_REGISTRAR_VENTANA(SimuladorCredito, "SimuladorCredito", "Simulador Credito");
KOV_REGISTRAR_VENTANA(SimuladorCredito2, "SimuladorCredito2", "Simulador Importe Disponible");
KOV_REGISTRAR_VENTANA(SimuladorInteres, "SimuladorInteres", "Simulador inversión");
