// The credit, affordable-credit and investment simulators.
#include "calculators/Simuladores.h"

#include "amortisation/core/ModeloMolvane.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Numeros.h"
#include "calculators/core/Finanzas.h"
#include "kit/RegistroVentanas.h"

namespace kov::calculadoras {

namespace {

// Goes between a short caption and its value in the saved and printed lines.
const QString kTab = QStringLiteral("\t");
const QString kNoDisponible = QStringLiteral("Opcion no disponible por el momento.");

// A peseta amount of the examples in the configured currency: as it is in
// pesetas, else converted with the configured decimals.
QString importeEjemplo(int pesetas)
{
    // In pesetas the amount is returned as written, so 2500000 gives "2500000". In any other case
    // it is converted with PesetasAEuros and formatted by num::TextoSimple.
    if (calculos::enPesetas())
        return QString::number(pesetas);
    return num::TextoSimple(PesetasAEuros(static_cast<float>(pesetas)));
}

// Drop-down choices for the instalment and rate combos. The rates are written with a decimal
// comma, like the values the user types.
const QStringList kPlazos{"12", "24", "36", "48", "60", "75", "90"};
const QStringList kIntereses{"5", "5,5", "6", "6,5", "7", "7,5", "8", "8,5", "9"};

// The aggregate follows ControlCalculo's member order: kind, name, text, tooltip, row, column, a
// fixed 1, then the column span.
calculos::ControlCalculo control(Tipo tipo, const QString& nombre, const QString& texto, const QString& tooltip,
                                 int fila, int columna, int columnas = 1)
{
    return {tipo, nombre, texto, tooltip, fila, columna, 1, columnas};
}

} // namespace

calculos::ControlCalculo rotulo(const QString& nombre, const QString& texto, const QString& tooltip, int fila,
                                int columna, int columnas)
{
    return control(Tipo::Etiqueta, nombre, texto, tooltip, fila, columna, columnas);
}

// inicial becomes the box's starting text; an empty value leaves the box blank.
calculos::ControlCalculo caja(const QString& nombre, const QString& tooltip, const QString& inicial, int fila,
                              int columna)
{
    return control(Tipo::Caja, nombre, inicial, tooltip, fila, columna);
}

// lista supplies the drop-down items and inicial the starting text. The credit simulator passes an
// empty list for txtPVP, and alAbrir fills it when the window opens.
calculos::ControlCalculo combo(const QString& nombre, const QString& tooltip, const QStringList& lista,
                               const QString& inicial, int fila, int columna)
{
    calculos::ControlCalculo c = control(Tipo::Combo, nombre, inicial, tooltip, fila, columna);
    c.lista = lista;
    return c;
}

// Every result label starts as "0" until a calculation fills it.
calculos::ControlCalculo salida(const QString& nombre, const QString& tooltip, int fila, int columna)
{
    return control(Tipo::Resultado, nombre, QStringLiteral("0"), tooltip, fila, columna);
}

// Option buttons that share the same marco form one group; an empty marco puts the button directly
// on the window.
calculos::ControlCalculo opcion(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado,
                                int fila, int columna, const QString& marco)
{
    calculos::ControlCalculo c = control(Tipo::Opcion, nombre, texto, tooltip, fila, columna);
    c.marcado = marcado;
    c.marco = marco;
    return c;
}

calculos::ControlCalculo casilla(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado,
                                 int fila, int columna)
{
    calculos::ControlCalculo c = control(Tipo::Casilla, nombre, texto, tooltip, fila, columna);
    c.marcado = marcado;
    return c;
}

// Both closures wrap the same function, so the saved and printed outputs differ only in how lineas
// handles impreso. Each call reads the window's texts as they are at that moment.
void ponerLineas(DefinicionCalculo& d, std::function<QStringList(const Controles&, bool impreso)> lineas)
{
    d.lineasFichero = [lineas](const VentanaCalculo& v) { return lineas(v.textos(), false); };
    d.lineasImpresion = [lineas](const VentanaCalculo& v) { return lineas(v.textos(), true); };
}

// Keeps the order of controles; a name given twice is appended twice.
Textos todos(const QStringList& controles, const QString& texto)
{
    Textos t;
    for (const QString& c : controles)
        t.append({c, texto});
    return t;
}

// The default-constructed entries mark the breaks between groups of the Utiles menu.
QList<MenuCalculo> menusSimulador(bool informe, bool validar, const QString& temasAyuda, const QString& acercaDe)
{
    MenuCalculo utiles{QStringLiteral("&Utiles"),
                       QStringLiteral("menuUtiles"),
                       {{QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), proc::Ejemplo},
                        {QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), proc::Inicializar},
                        {},
                        {QStringLiteral("&Calculadora"), QStringLiteral("menuCalculadora"),
                         proc::abrirVentana(QStringLiteral("Calculadora"))},
                        {QStringLiteral("&EuroCalculadora"), QStringLiteral("menuEuroCalculadora"),
                         proc::abrirVentana(QStringLiteral("EuroCalculadora"))}}};
    // The report entry runs the procedure named "Informe" rather than a proc:: constant. Only
    // definitions that insert that procedure (both credit simulators) can handle it, so
    // SimuladorInteres passes false.
    if (informe)
        utiles.entradas << OrdenMenu{} << OrdenMenu{QStringLiteral("&Informe"), QStringLiteral("menuInforme"),
                                                    QStringLiteral("Informe")};
    if (validar)
        utiles.entradas << OrdenMenu{} << OrdenMenu{QStringLiteral("&Validar cuenta/tarjeta"),
                                                    QStringLiteral("menuValidarCT"),
                                                    proc::abrirVentana(QStringLiteral("ValidarCBT"))};
    // The menus come in the order Simulador, Utiles, Ayuda.
    return {calculos::menuCalcularGuardar(QStringLiteral("&Simulador"), QStringLiteral("menuSimulador"),
                                          QStringLiteral("&Guardar datos"), QStringLiteral("menuGuardarDatos")),
            utiles, calculos::menuAyuda(temasAyuda, acercaDe)};
}

// claves and procs are parallel lists matched by index with tooltips. tooltips.value(i) gives a
// null string past the end, so a shorter list drops the trailing keys. A QString() in the list
// drops only that key, while an empty but non-null text keeps it.
QList<BotonCalculo> botonesSimulador(const QStringList& tooltips)
{
    const QStringList claves{"Salir",       "Calcular", "Guardar", "Imprimir", "Inicializar",
                             "Ejemplo",     "Informe",  "Ayuda",   "AcercaDe"};
    const QStringList procs{proc::Salir,       proc::Calcular, proc::Guardar, proc::Imprimir, proc::Inicializar,
                            proc::Ejemplo,     "Informe",      proc::Ayuda,   proc::AcercaDe};
    QList<BotonCalculo> b;
    // For example, botonesSimuladorSinInforme passes QString() at index 6, so its toolbar has no
    // Informe key.
    for (int i = 0; i < claves.size(); ++i)
        if (!tooltips.value(i).isNull())
            b << BotonCalculo{claves[i], tooltips[i], procs[i]};
    return b;
}

QList<BotonCalculo> botonesSimuladorSinInforme()
{
    return botonesSimulador({"Salir del simulador", "Calcular segun los datos introducidor", "Guardar datos a fichero",
                             "Imprimir datos en impresora", "Inicializar a cero todas las casillas",
                             "Configurar con los datos de un ejemplo", QString(), "Ayuda de la utilidad",
                             "Informacion sobre Acerca De"});
}

// The simulator number and the current texts go into the shared store before the check, so the
// report's constructor and definicionInformeCredito later read exactly these figures.
void abrirInformeCredito(VentanaCalculo& v, int origen)
{
    auto& informe = calculos::informeCredito();
    informe.origen = origen;
    informe.fuente = v.textos();
    const calculos::CuadroAmortizacion c = calculos::ConstruirCuadro(origen, informe.fuente);
    // If the figures give no schedule, the report is not opened. The reason is applied to this
    // window as a fallo when registrarError is set, otherwise as an aviso, and the store keeps the
    // rejected figures.
    if (!c.error.isEmpty()) {
        Resultado r;
        if (c.registrarError)
            r.fallo(c.error);
        else
            r.aviso(c.error);
        v.aplicar(r);
        return;
    }
    // The report opens with the simulator window as its parent.
    ui::RegistroVentanas::abrir(QStringLiteral("InformeSimuladorCredito"), &v);
}

DefinicionCalculo definicionSimuladorCredito()
{
    DefinicionCalculo d = definicion(QStringLiteral("SimuladorCredito"), QStringLiteral("Simulador Credito"), 5400,
                                     QStringLiteral("Entrada a simulador de credito"),
                                     QStringLiteral("Salida simulador de credito"), kNoDisponible,
                                     QStringLiteral("Simulador Credito Versión 1.0."));
    d.ventanaErrores = QStringLiteral("Simuladorcredito");
    // Pairs each caption's name, text and tooltip with the control it labels, so the loop below
    // can place both in the same row.
    struct Fila {
        const char *rotulo, *texto, *tooltip;
        calculos::ControlCalculo control;
    };
    const Fila filas[] = {
        {"lblPVP", "PVP del vehiculo:", "Precio del vehiculo", combo("txtPVP", "Precio del vehiculo", {}, {}, 0, 1)},
        {"lblEntrada", "Entrada:", "Entrada que se da", caja("txtEntrada", "Entrada que se da", {}, 1, 1)},
        {"lblPlazos", "Plazos:", "Plazos a contratar el credito",
         combo("cbPlazos", "Plazos a contratar el credito", kPlazos, {}, 2, 1)},
        {"lblInteres", "Interes:", "Interes anual que se le aplica al credito",
         combo("txtInteres", "Interes anual que se le aplica al credito", kIntereses, {}, 3, 1)},
        {"lblImporteTexto", "Importe a financiar:", "Total del importe que se va a financiar",
         salida("lblImporte", "Total del importe que se va a financiar", 4, 1)},
        {"lblMensualidadTexto", "Mensualidad:", "Importe de la mensualidad que habra que pagar",
         salida("lblMensualidad", "Importe de la mensualidad que habra que pagar", 5, 1)},
        {"lblTotalDevolverTexto", "Total a devolver:", "Cantidad total a devolver sumando todos los plazos",
         salida("lblTotalDevolver", "Cantidad total a devolver sumando todos los plazos", 6, 1)},
    };
    // Each caption goes in column 0 of its control's row and is appended before that control.
    for (const Fila& f : filas)
        d.controles << rotulo(QString::fromLatin1(f.rotulo), QString::fromUtf8(f.texto), QString::fromUtf8(f.tooltip),
                              f.control.fila, 0)
                    << f.control;
    d.menus = menusSimulador(true, true, QStringLiteral("&Temas de Ayuda"), QStringLiteral("A&cerca De"));
    d.botones = botonesSimulador({"Salir de la utilidad", "Calcular datos del credito", "Guardar formulario a fichero",
                                  "Imprimir formulario", "Inicializar entrada de datos", "Mostrar datos para ejemplo",
                                  "Informe de amortizacion de credito", "Temas de ayuda", "Acerca de la aplicacion"});
    d.calcular = calculos::sobreTextos(calculos::CalcularCredito);
    // The two amounts go through importeEjemplo so the example matches the configured currency.
    // The instalment count and the rate are literal texts.
    d.ejemplo = {{"txtPVP", importeEjemplo(2500000)},
                 {"txtEntrada", importeEjemplo(1000000)},
                 {"cbPlazos", "36"},
                 {"txtInteres", "7"}};
    // Input controls are cleared to DefinicionCalculo::caracterInicializacion(), while the three
    // results are set back to "0".
    d.inicializar = todos({"txtPVP", "txtEntrada", "cbPlazos", "txtInteres"}, DefinicionCalculo::caracterInicializacion())
                    + todos({"lblImporte", "lblMensualidad", "lblTotalDevolver"}, QStringLiteral("0"));
    // Among the three simulators here, only this one sets inicializarAlAbrir.
    d.inicializarAlAbrir = true;
    ponerLineas(d, [](const Controles& t, bool impreso) {
        // b is the leading blank of the saved lines; printed lines have none, and the saved file's
        // blank second line becomes an empty line when printed.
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
    });
    // 1 tells the report that the credit simulator is asking.
    d.procedimientos.insert(QStringLiteral("Informe"), [](VentanaCalculo& v) { abrirInformeCredito(v, 1); });
    // When the start window is not "Principal", adds to the combo lists the diesel and petrol car
    // prices and the interest rate from the amortisation model, leaving out any entry that is
    // empty or "0".
    d.alAbrir = [](VentanaCalculo& v) {
        // The amortisation calculator's two prices and its rate, as typed there.
        if (estado().Configuracion.VentanaInicio == QLatin1String("Principal"))
            return;
        auto& m = amortizacion::modeloMolvane();
        // Makes sure the model is loaded before any of its entries is read.
        m.asegurarCargado();
        QStringList precios;
        for (const auto e : {amortizacion::PrecioCocheDiesel, amortizacion::PrecioCocheGasolina}) {
            const QString p = m.entrada(e);
            if (!p.isEmpty() && p != QLatin1String("0"))
                precios << p;
        }
        // Called even when both prices were left out, with an empty list.
        v.anadirALista(QStringLiteral("txtPVP"), precios);
        const QString interes = m.entrada(amortizacion::Interes);
        if (!interes.isEmpty() && interes != QLatin1String("0"))
            v.anadirALista(QStringLiteral("txtInteres"), {interes});
    };
    return d;
}

DefinicionCalculo definicionSimuladorCredito2()
{
    DefinicionCalculo d = definicion(QStringLiteral("SimuladorCredito2"), QStringLiteral("Simulador Importe Disponible"),
                                     5400, QStringLiteral("Entrada a simulador de importe disponibile"),
                                     QStringLiteral("Salida de simulador de importe disponible"), kNoDisponible,
                                     QStringLiteral("Simulador Importe Disponible versión 1.0."));
    // Message shown when saving this simulator's data to a file fails.
    d.textoFalloGuardar = QStringLiteral("SimuladorCredito2(GuardarFichero: Error sin determinar.");
    const QString ayudaCuota = QStringLiteral("Mensualidad máxima que puede pagar de credito");
    const QString ayudaImporte = QStringLiteral("Importe disponible máximo que optendrá con dicha mensualidad");
    // The rate combo is given an empty tooltip, although its caption has one.
    d.controles = {
        rotulo("lblMensualidad", "Mensualidad:", ayudaCuota, 0, 0),
        caja("txtMensualidad", ayudaCuota, {}, 0, 1),
        rotulo("lblPlazos", "Plazos:", "Plazos a contratar el credito", 1, 0),
        combo("cbPlazos", "Plazos a contratar el credito", kPlazos, {}, 1, 1),
        rotulo("lblInteres", "Interes:", "Interes anual del credito solicitado", 2, 0),
        combo("txtInteres", {}, kIntereses, {}, 2, 1),
        rotulo("lblImporte", "Importe disponible para compra:", ayudaImporte, 3, 0),
        salida("lblImporteDisponible", ayudaImporte, 3, 1),
    };
    d.menus = menusSimulador(true, true, QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca De"));
    d.botones = botonesSimulador({"Salir del simulador", "Calcular segun los datos introducidor", "Guardar datos a fichero",
                                  "Imprimir datos en impresora", "Inicializar a cero todas las casillas",
                                  "Configurar con los datos de un ejemplo", "Informe de amortizacion del credito",
                                  "Ayuda de la utilidad", "Informacion sobre Acerca De"});
    d.calcular = calculos::sobreTextos(calculos::CalcularImporteDisponible);
    // The monthly payment goes through importeEjemplo, so 50000 pesetas is converted when the
    // configured currency is not pesetas.
    d.ejemplo = {{"txtMensualidad", importeEjemplo(50000)}, {"cbPlazos", "60"}, {"txtInteres", "7"}};
    d.inicializar = todos({"txtMensualidad", "cbPlazos", "txtInteres"}, DefinicionCalculo::caracterInicializacion())
                    + todos({"lblImporteDisponible"}, QStringLiteral("0"));
    ponerLineas(d, [](const Controles& t, bool impreso) {
        const QString b = impreso ? QString() : QStringLiteral(" ");
        return QStringList{QStringLiteral(" Simulador Importe Disponible"),
                           impreso ? QString() : QStringLiteral(" "),
                           b + QStringLiteral("Mensualidad : ") + t.value("txtMensualidad"),
                           b + QStringLiteral("Plazos : ") + kTab + t.value("cbPlazos"),
                           b + QStringLiteral("Interes : ") + kTab + t.value("txtInteres"),
                           QStringLiteral(" "),
                           b + QStringLiteral("Importe disponible para compra : ") + t.value("lblImporteDisponible"),
                           QStringLiteral(" ")};
    });
    // 2 tells the report that the affordable-credit simulator is asking.
    d.procedimientos.insert(QStringLiteral("Informe"), [](VentanaCalculo& v) { abrirInformeCredito(v, 2); });
    return d;
}

// Has no report: its menu has no Informe entry, its toolbar leaves out the Informe key, and it
// registers no "Informe" procedure.
DefinicionCalculo definicionSimuladorInteres()
{
    DefinicionCalculo d = definicion(QStringLiteral("SimuladorInteres"), QStringLiteral("Simulador inversión"), 5400,
                                     QStringLiteral("Entrada a simulador de inversión"),
                                     QStringLiteral("Salida de simulador de inversión"), kNoDisponible,
                                     QStringLiteral("Simulador Interes versión 1.0."));
    const QString ayudaCantidad = QStringLiteral("Cantidad total de dinero a invertir");
    const QString ayudaInteres = QStringLiteral("Interes anual aplicado a la inversion");
    const QString ayudaAnos = QStringLiteral("Añs que durara la inversión");
    const QString ayudaTotal = QStringLiteral("Total de dinero obtenido al finalizar los años de inversión");
    // Unlike the credit simulators, its box and both combos start at "0".
    d.controles = {
        rotulo("lblCantidadInvertida", "Cantidad invertida:", ayudaCantidad, 0, 0),
        caja("txtCantidadInvertida", ayudaCantidad, "0", 0, 1),
        rotulo("lblInteres", "Interes:", ayudaInteres, 1, 0),
        combo("cbInteres", ayudaInteres, {"0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "4,5", "5"}, "0", 1, 1),
        rotulo("lblAnosInversion", "Años duracion inversion:", ayudaAnos, 2, 0),
        combo("cbAnos", ayudaAnos, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "0", 2, 1),
        casilla("chkAcumulado", "Acumulado", "Activado indica si se reinvierten los beneficios obtenidos cada año",
                false, 3, 1),
        rotulo("Label1", "Total al final de la inversión", ayudaTotal, 4, 0),
        salida("lblTotal", ayudaTotal, 4, 1),
    };
    d.menus = menusSimulador(false, true, QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca De"));
    d.botones = botonesSimuladorSinInforme();
    d.calcular = calculos::sobreTextos(calculos::CalcularInteres);
    // These amounts are literal and do not go through importeEjemplo, so 400000 appears unchanged
    // in either currency. The example also resets lblTotal to "0".
    d.ejemplo = {{"txtCantidadInvertida", "400000"}, {"cbInteres", "3"}, {"cbAnos", "10"},
                 {"chkAcumulado", "1"},              {"lblTotal", "0"}};
    // All four inputs, including the check box, are set to "0". lblTotal is not part of this
    // reset, so it keeps its last result.
    d.inicializar = todos({"txtCantidadInvertida", "cbInteres", "cbAnos", "chkAcumulado"}, QStringLiteral("0"));
    ponerLineas(d, [](const Controles& t, bool impreso) {
        const QString b = impreso ? QString() : QStringLiteral(" ");
        // The saved heading keeps the accent and the printed one drops it. The chkAcumulado state
        // does not appear in either output.
        return QStringList{impreso ? QStringLiteral(" Simulador Inversion") : QStringLiteral(" Simulador Inversión"),
                           impreso ? QString() : QStringLiteral(" "),
                           b + QStringLiteral("Cantidad invertida : ") + t.value("txtCantidadInvertida"),
                           b + QStringLiteral("Interes : ") + kTab + t.value("cbInteres"),
                           b + QStringLiteral("Años de duración de la inversión : ") + kTab + t.value("cbAnos"),
                           QStringLiteral(" "),
                           b + QStringLiteral("Total al final de la inversión : ") + t.value("lblTotal"),
                           QStringLiteral(" ")};
    });
    return d;
}

} // namespace kov::calculadoras

using kov::calculos::VentanaDefinida;
using SimuladorCredito = VentanaDefinida<kov::calculadoras::definicionSimuladorCredito>;
using SimuladorCredito2 = VentanaDefinida<kov::calculadoras::definicionSimuladorCredito2>;
using SimuladorInteres = VentanaDefinida<kov::calculadoras::definicionSimuladorInteres>;

// Registers each simulator under the name used to open it.
KOV_REGISTRAR_VENTANA(SimuladorCredito, "SimuladorCredito", "Simulador Credito");
KOV_REGISTRAR_VENTANA(SimuladorCredito2, "SimuladorCredito2", "Simulador Importe Disponible");
KOV_REGISTRAR_VENTANA(SimuladorInteres, "SimuladorInteres", "Simulador inversión");
