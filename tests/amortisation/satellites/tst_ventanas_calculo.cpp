// The calculator's small calculating windows and its data-file choosers,
// driven offscreen through their buttons, toolbar keys and menus: cost per
// 100 km, personalised consumption, personalised maintenance, and the
// "read from" / "save as" choosers.
#include "AyudaSatelites.h"
#include "Entorno.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/RegistroMolvane.h"
#include "base/Estado.h"

#include <QTest>

using namespace kov::amortizacion;
using kovtest::entradasLog;
using kovtest::texto;

// Opens each window on its own by registered name and drives it through buttons, toolbar keys and
// menus. The checks cover its labels, the shared model, the recorded message boxes and the log.
class TstVentanasCalculo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ahorro100_data();
    void ahorro100();

    void persConsumoEjemploYAplicar();
    void persConsumoPorcentajesYPuntos();
    void persConsumoComprobacionYSalir();
    void persConsumoFalloNoEscribe();

    void persMantenimientoEjemplo_data();
    void persMantenimientoEjemplo();
    void persMantenimientoComprobacionSilenciosa();
    void persMantenimientoAplicarRecalcula();
    void persMantenimientoIntervaloCero();

    void elegirFicheroAceptarYCancelar_data();
    void elegirFicheroAceptarYCancelar();
    void elegirFicheroExaminar_data();
    void elegirFicheroExaminar();
    void elegirFicheroLoUsaLaCalculadora();

private:
    // Fresh in every init; it also records message boxes, file-dialog requests and run programs,
    // which the tests inspect.
    std::unique_ptr<kovtest::Entorno> entorno_;
};

// The log is switched on so that error entries can be compared. The model is reset and then
// loaded, so each test starts from the same calculator values.
void TstVentanasCalculo::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    entorno_->activarLog();
    modeloMolvane().reiniciar();
    modeloMolvane().asegurarCargado();
}

void TstVentanasCalculo::cleanup() { entorno_.reset(); }

// ---- Cost per 100 km ----------------------------------------------------

void TstVentanasCalculo::ahorro100_data()
{
    // Inputs are given as typed text, so empty strings and decimal commas reach the window
    // unchanged.
    QTest::addColumn<QStringList>("entradas"); // petrol consumption, petrol price, diesel consumption, diesel price
    // Mapped to GestorErroresEntrada: true sets -1 (input checks on), false sets 0.
    QTest::addColumn<bool>("comprobar");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("resultados");
    QTest::addColumn<QString>("unidad");
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<QStringList>("log");

    // Shared by the two rows that run with checks off and an empty field. The log entry is
    // "ERROR|" followed by the message without its final period.
    const QStringList fallo{"Error en Ahorro100(RealizarCalculos)."};
    const QStringList logFallo{"ERROR|Error en Ahorro100(RealizarCalculos)"};
    // Worked: 8 × 131 = 1048 petrol, 6 × 119 = 714 diesel, and 1048 − 714 = 334 saved every 100
    // km.
    QTest::newRow("pesetas worked example") << QStringList{"8", "131", "6", "119"} << true << "Pesetas"
                                            << QStringList{"1048", "714", "334"} << "pesetas" << QStringList{}
                                            << QStringList{};
    // 7,5 × 131 = 982,5; 982,5 − 714 = 268,5. Results keep the decimal comma.
    QTest::newRow("decimal comma") << QStringList{"7,5", "131", "6", "119"} << true << "Pesetas"
                                   << QStringList{"982,5", "714", "268,5"} << "pesetas" << QStringList{}
                                   << QStringList{};
    QTest::newRow("euros unit") << QStringList{"8", "131", "6", "119"} << true << "Euros"
                                << QStringList{"1048", "714", "334"} << "Euros" << QStringList{} << QStringList{};
    // An empty currency is shown as "pesetas". This row also runs with checks off and still
    // computes normally.
    QTest::newRow("unset currency is pesetas") << QStringList{"8", "131", "6", "119"} << false << ""
                                               << QStringList{"1048", "714", "334"} << "pesetas" << QStringList{}
                                               << QStringList{};
    // With checks on, a zero price gives one message and no figures. The currency labels show
    // "pesetas" although Euros is set.
    QTest::newRow("checks on, diesel price 0") << QStringList{"8", "131", "6", "0"} << true << "Euros"
                                               << QStringList{"", "", ""} << "pesetas"
                                               << QStringList{"Error: Hay campos vacios o igual a cero."}
                                               << QStringList{};
    // The text "0,0" passes the zero check: diesel costs 0, and the difference equals the full
    // petrol cost, 1048.
    QTest::newRow("checks on, 0,0 passes") << QStringList{"8", "131", "6", "0,0"} << true << "Pesetas"
                                           << QStringList{"1048", "0", "1048"} << "pesetas" << QStringList{}
                                           << QStringList{};
    // With checks off, an empty first field fills no figure and logs the error.
    QTest::newRow("checks off, petrol consumption empty")
        << QStringList{"", "131", "6", "119"} << false << "Pesetas" << QStringList{"", "", ""} << "pesetas" << fallo
        << logFallo;
    // The petrol figure 1048 is already shown before the empty diesel field stops the rest.
    QTest::newRow("checks off, diesel consumption empty")
        << QStringList{"8", "131", "", "119"} << false << "Pesetas" << QStringList{"1048", "", ""} << "pesetas"
        << fallo << logFallo;
    // 5 × 100 = 500 and 6 × 100 = 600, so the difference is negative, −100, and is not clamped.
    QTest::newRow("petrol cheaper: below zero") << QStringList{"5", "100", "6", "100"} << true << "Pesetas"
                                                << QStringList{"500", "600", "-100"} << "pesetas" << QStringList{}
                                                << QStringList{};
}

void TstVentanasCalculo::ahorro100()
{
    QFETCH(QStringList, entradas);
    QFETCH(bool, comprobar);
    QFETCH(QString, moneda);
    QFETCH(QStringList, resultados);
    QFETCH(QString, unidad);
    QFETCH(QStringList, mensajes);
    QFETCH(QStringList, log);

    auto& m = modeloMolvane();
    m.ponerEntrada(ConsumoMedioGasolina, entradas[0]);
    m.ponerEntrada(PrecioLitroGasolina, entradas[1]);
    m.ponerEntrada(ConsumoMedioDiesel, entradas[2]);
    m.ponerEntrada(PrecioLitroGasoil, entradas[3]);
    auto& cfg = kov::estado().Configuracion;
    cfg.GestorErroresEntrada = comprobar ? -1 : 0;
    cfg.Moneda = moneda;
    // The log size before opening, so only entries this window adds are compared.
    const int logAntes = entorno_->log().size();

    // The figures are checked straight after opening, with no button pressed, so the window
    // computes them while it is created.
    auto v = kovtest::abrirVentana(QStringLiteral("Ahorro100"));
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("Ahorro cada 100km"));
    QCOMPARE(texto(v.get(), "CosteGasolina100"), resultados[0]);
    QCOMPARE(texto(v.get(), "CosteGasoil100"), resultados[1]);
    QCOMPARE(texto(v.get(), "CosteDiferencia100"), resultados[2]);
    for (const char* l : {"lblMoneda1", "lblMoneda2", "lblMoneda3"})
        QCOMPARE(texto(v.get(), l), unidad);
    QCOMPARE(entorno_->dialogos().textosMensajes(), mensajes);
    QCOMPARE(entradasLog(*entorno_).mid(logAntes), log);

    // The window reads the calculator and writes nothing back.
    QCOMPARE(m.entrada(ConsumoMedioGasolina), entradas[0]);
    // Accepting only closes the window, with Accepted.
    QVERIFY(kovtest::clic(v.get(), "cmdAceptar"));
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Accepted));
}

// ---- Personalised consumption ---------------------------------------------

void TstVentanasCalculo::persConsumoEjemploYAplicar()
{
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ConsumoPersonalizado = false;
    auto v = kovtest::abrirVentana(QStringLiteral("PersConsumo"));
    QVERIFY(v);
    // Created empty at every opening.
    for (const char* c : {"txtDieselUrbano", "txtDieselExtraurbano", "txtGasolinaUrbano", "txtGasolinaExtraurbano",
                          "txtKMurbanos", "txtKMextraurbanos", "lblDieselConsumoMedio", "lblGasolinaConsumoMedio"})
        QCOMPARE(texto(v.get(), c), QString());

    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QCOMPARE(texto(v.get(), "txtKMurbanos"), QStringLiteral("20"));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QString()); // the example does not calculate
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QStringLiteral("5,2"));
    QCOMPARE(texto(v.get(), "lblGasolinaConsumoMedio"), QStringLiteral("6,4"));
    QVERIFY(v->isVisible());
    QVERIFY(m.entrada(ConsumoMedioDiesel) != QStringLiteral("5,2"));

    QVERIFY(kovtest::pulsar(v.get(), "menuSalirAceptando"));
    QCOMPARE(m.entrada(ConsumoMedioDiesel), QStringLiteral("5,2"));
    QCOMPARE(m.entrada(ConsumoMedioGasolina), QStringLiteral("6,4"));
    QVERIFY(m.ConsumoPersonalizado);
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Accepted));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

// The weighted menu fills 35 / 65 for urban / extra-urban. Diesel: 6 × 0,35 + 4 × 0,65 = 2,1 + 2,6
// = 4,7.
void TstVentanasCalculo::persConsumoPorcentajesYPuntos()
{
    auto v = kovtest::abrirVentana(QStringLiteral("PersConsumo"));
    QVERIFY(kovtest::pulsar(v.get(), "menuConsumoPonderado"));
    QCOMPARE(texto(v.get(), "txtKMurbanos"), QStringLiteral("35"));
    QCOMPARE(texto(v.get(), "txtKMextraurbanos"), QStringLiteral("65"));
    kovtest::escribir(v.get(), "txtDieselUrbano", "6");
    kovtest::escribir(v.get(), "txtDieselExtraurbano", "4");
    kovtest::escribir(v.get(), "txtGasolinaUrbano", "7.6");
    kovtest::escribir(v.get(), "txtGasolinaExtraurbano", "4.6");
    // The object is named menuAplicar, but its caption is "&Calcular" and it calculates.
    QVERIFY(kovtest::pulsar(v.get(), "menuAplicar")); // "&Calcular"
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QStringLiteral("4,7"));
    // Points in the consumptions become commas in the boxes.
    QCOMPARE(texto(v.get(), "txtGasolinaUrbano"), QStringLiteral("7,6"));
    QCOMPARE(texto(v.get(), "txtGasolinaExtraurbano"), QStringLiteral("4,6"));
    // 2,66 + 2,99 (single precision) = 5,65000001: "5,7".
    QCOMPARE(texto(v.get(), "lblGasolinaConsumoMedio"), QStringLiteral("5,7"));
}

// Inicializar sets every box and label to "0". With checks on, Calcular then refuses with a
// message, and Aplicar runs the same check, adds a second message, stays open and writes nothing.
// The help keys each add one message. A refused calculation blanks both averages, and Salir closes
// with Rejected, leaving the model as it was.
void TstVentanasCalculo::persConsumoComprobacionYSalir()
{
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ponerEntrada(ConsumoMedioDiesel, QStringLiteral("6"));
    m.ConsumoPersonalizado = false;
    auto v = kovtest::abrirVentana(QStringLiteral("PersConsumo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Inicializar"));
    QCOMPARE(texto(v.get(), "txtDieselUrbano"), QStringLiteral("0"));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QStringLiteral("0"));

    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{"ERROR: Hay campos vacios o iguales a cero."});
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QStringLiteral("0"));

    // The apply command runs the same test and stays open.
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    // The first message came from Calcular, so a count of 2 shows Aplicar ran the check again.
    QCOMPARE(entorno_->dialogos().mensajes.size(), 2);
    QVERIFY(v->isVisible());
    QCOMPARE(m.entrada(ConsumoMedioDiesel), QStringLiteral("6"));
    QVERIFY(!m.ConsumoPersonalizado);

    QVERIFY(kovtest::pulsarClave(v.get(), "AcercaDe"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ayuda"));
    QCOMPARE(entorno_->dialogos().textosMensajes().mid(2),
             (QStringList{"Personalizador de consumo.", "Opcion no implementada por el momento."}));

    // The figures of a calculation do not stay after a refused one.
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QStringLiteral("5,2"));
    // A zero urban share alone is enough to refuse, even after a good calculation.
    kovtest::escribir(v.get(), "txtKMurbanos", "0");
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), QStringLiteral("ERROR: Hay campos vacios o iguales a cero."));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QString());
    QCOMPARE(texto(v.get(), "lblGasolinaConsumoMedio"), QString());

    QVERIFY(kovtest::pulsarClave(v.get(), "Salir"));
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Rejected));
    QCOMPARE(m.entrada(ConsumoMedioDiesel), QStringLiteral("6"));
    QVERIFY(!m.ConsumoPersonalizado);
}

// Checks off. An empty diesel urban box makes the diesel half fail with one message and one log
// entry. The petrol half is still computed, giving 6,5 from the new urban 10, while the diesel
// label is blanked.
void TstVentanasCalculo::persConsumoFalloNoEscribe()
{
    kov::estado().Configuracion.GestorErroresEntrada = 0;
    auto& m = modeloMolvane();
    m.ponerEntrada(ConsumoMedioDiesel, QStringLiteral("6"));
    m.ponerEntrada(ConsumoMedioGasolina, QStringLiteral("8"));
    m.ConsumoPersonalizado = false;
    auto v = kovtest::abrirVentana(QStringLiteral("PersConsumo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    kovtest::escribir(v.get(), "txtDieselUrbano", "");
    kovtest::escribir(v.get(), "txtGasolinaUrbano", "10");
    // Only entries added by the failing calculation are compared.
    const int logAntes = entorno_->log().size();

    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    const QString fallo = QStringLiteral("PersConsumo(ProcesarDiesel): Error sin determinar");
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{fallo});
    QCOMPARE(entradasLog(*entorno_).mid(logAntes), QStringList{"ERROR|" + fallo});
    // The petrol version is still worked out; the diesel shows no figure
    // of the earlier calculation.
    QCOMPARE(texto(v.get(), "lblGasolinaConsumoMedio"), QStringLiteral("6,5"));
    QCOMPARE(texto(v.get(), "lblDieselConsumoMedio"), QString());

    // Accepting with a failed calculation writes nothing and stays open.
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    // Aplicar recalculates, fails again with a second message, and writes neither consumption.
    QCOMPARE(entorno_->dialogos().mensajes.size(), 2);
    QVERIFY(v->isVisible());
    QCOMPARE(m.entrada(ConsumoMedioDiesel), QStringLiteral("6"));
    QCOMPARE(m.entrada(ConsumoMedioGasolina), QStringLiteral("8"));
    QVERIFY(!m.ConsumoPersonalizado);
}

// ---- Personalised maintenance ----------------------------------------------

void TstVentanasCalculo::persMantenimientoEjemplo_data()
{
    QTest::addColumn<QString>("kmano");
    QTest::addColumn<QString>("diesel");
    QTest::addColumn<QString>("gasolina");
    QTest::newRow("15000 km a year") << "15000" << "32000" << "31000";
    QTest::newRow("20000 km a year") << "20000" << "42666,66" << "41333,33";
}

// KMalano is 1 when the window opens and is changed only after the example is loaded. The row's
// figures therefore show that the calculation reads it again each time. Aplicar copies both
// figures into the calculator and closes with Accepted.
void TstVentanasCalculo::persMantenimientoEjemplo()
{
    QFETCH(QString, kmano);
    QFETCH(QString, diesel);
    QFETCH(QString, gasolina);
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ponerEntrada(KMalano, QStringLiteral("1"));
    auto v = kovtest::abrirVentana(QStringLiteral("PersMantenimiento"));
    QVERIFY(v);
    QCOMPARE(texto(v.get(), "txtkmFiltroAireDiesel"), QStringLiteral("0"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("0"));
    QVERIFY(kovtest::pulsar(v.get(), "menuHacerEjemplo"));
    QCOMPARE(texto(v.get(), "txtKMfiltroAireGasolina"), QStringLiteral("20000"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("0"));
    // The kilometres per year are read afresh at each calculation.
    m.ponerEntrada(KMalano, kmano);
    QVERIFY(kovtest::pulsar(v.get(), "menuAplicar")); // caption "MenuAplicar": calculates
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), diesel);
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualGasolina"), gasolina);
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());

    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    QCOMPARE(m.entrada(DieselMantenimiento), diesel);
    QCOMPARE(m.entrada(GasolinaMantenimiento), gasolina);
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Accepted));
}

// Checks on, yet a calculation on all-zero boxes shows "0" with no message. Aplicar right after it
// silently keeps the window open and leaves the earlier 300. Closing with "Salir sin aceptar"
// writes nothing.
void TstVentanasCalculo::persMantenimientoComprobacionSilenciosa()
{
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ponerEntrada(KMalano, QStringLiteral("15000"));
    m.ponerEntrada(DieselMantenimiento, QStringLiteral("300"));
    auto v = kovtest::abrirVentana(QStringLiteral("PersMantenimiento"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Inicializar"));
    QCOMPARE(texto(v.get(), "txtCosteBujiasGasolina"), QStringLiteral("0"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("0"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("0"));
    // Accepting right after a reset writes nothing (no "0" maintenance).
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    QVERIFY(v->isVisible());
    QCOMPARE(m.entrada(DieselMantenimiento), QStringLiteral("300"));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());

    QVERIFY(kovtest::pulsarClave(v.get(), "AcercaDe"));
    QVERIFY(kovtest::pulsar(v.get(), "menuTemasAyuda"));
    // Only the two help entries appear, so neither the zero calculation nor the refused Aplicar
    // added a message.
    QCOMPARE(entorno_->dialogos().textosMensajes(),
             (QStringList{"Personalizador de mantenimiento.", "Opcion no implementada por el momento."}));
    QVERIFY(kovtest::pulsar(v.get(), "menuSalirSinAceptar"));
    QVERIFY(!v->isVisible());
    QCOMPARE(m.entrada(DieselMantenimiento), QStringLiteral("300"));
}

// The example gives 32000 for diesel. Changing a cost box afterwards and accepting gives 35000, so
// accepting recalculates from the boxes instead of copying the label. Petrol, left alone, stays
// 31000.
void TstVentanasCalculo::persMantenimientoAplicarRecalcula()
{
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ponerEntrada(KMalano, QStringLiteral("15000"));
    auto v = kovtest::abrirVentana(QStringLiteral("PersMantenimiento"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("32000"));
    // Changed after the calculation: what reaches the calculator follows the boxes.
    kovtest::escribir(v.get(), "txtCosteRuedasDiesel", "60000");
    QVERIFY(kovtest::pulsar(v.get(), "menuSalirAceptando"));
    QCOMPARE(m.entrada(DieselMantenimiento), QStringLiteral("35000"));
    QCOMPARE(m.entrada(GasolinaMantenimiento), QStringLiteral("31000"));
    QVERIFY(!v->isVisible());
}

// A zero change interval ("0,0") makes the annual calculation fail with one message and log entry,
// and resets both labels to "0". Aplicar then fails again, stays open and keeps 250. A non-numeric
// KMalano fails with the same message.
void TstVentanasCalculo::persMantenimientoIntervaloCero()
{
    kov::estado().Configuracion.GestorErroresEntrada = -1;
    auto& m = modeloMolvane();
    m.ponerEntrada(KMalano, QStringLiteral("15000"));
    m.ponerEntrada(GasolinaMantenimiento, QStringLiteral("250"));
    auto v = kovtest::abrirVentana(QStringLiteral("PersMantenimiento"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Ejemplo"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    kovtest::escribir(v.get(), "txtKMBujiasGasolina", "0,0");
    const int logAntes = entorno_->log().size();
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    const QString fallo = QStringLiteral("PersMantenimiento(CalcularMantenimientoAnual): Error sin determinar");
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{fallo});
    QCOMPARE(entradasLog(*entorno_).mid(logAntes), QStringList{"ERROR|" + fallo});
    // No figure of the earlier calculation stays.
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualDiesel"), QStringLiteral("0"));
    QCOMPARE(texto(v.get(), "lblMantenimientoAnualGasolina"), QStringLiteral("0"));

    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    QCOMPARE(entorno_->dialogos().mensajes.size(), 2);
    QVERIFY(v->isVisible());
    QCOMPARE(m.entrada(GasolinaMantenimiento), QStringLiteral("250"));

    // A kilometres-per-year text that is not a number fails the same way.
    kovtest::escribir(v.get(), "txtKMBujiasGasolina", "30000");
    m.ponerEntrada(KMalano, QStringLiteral("mucho"));
    QVERIFY(kovtest::pulsarClave(v.get(), "Calcular"));
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), fallo);
}

// ---- Data-file choosers ------------------------------------------------------

void TstVentanasCalculo::elegirFicheroAceptarYCancelar_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("LeerDe") << "LeerDe" << "Leer datos desde fichero";
    QTest::newRow("GuardarA") << "GuardarA" << "Guardar datos a fichero";
}

// The default name is molvane.mlv. Cancelling or the close box leaves the name and the chosen flag
// untouched, whatever was typed. Accepting stores the typed path as given, spaces included, sets
// the flag, shows no message and runs no program.
void TstVentanasCalculo::elegirFicheroAceptarYCancelar()
{
    QFETCH(QString, ventana);
    QFETCH(QString, titulo);
    auto& m = modeloMolvane();
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));

    auto v = kovtest::abrirVentana(ventana);
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), titulo);
    QCOMPARE(texto(v.get(), "Label1"), QStringLiteral("Introduzca la ruta del fichero o bien examine su posicion"));
    kovtest::escribir(v.get(), "txtFichero", "/tmp/otro sitio/coche.mlv");
    QVERIFY(kovtest::clic(v.get(), "cmdCancelar"));
    QVERIFY(!v->isVisible());
    QVERIFY(!m.FicheroMolvaneElegido);
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));

    // The close box changes nothing either.
    v = kovtest::abrirVentana(ventana);
    kovtest::escribir(v.get(), "txtFichero", "x.mlv");
    v->close();
    QVERIFY(!m.FicheroMolvaneElegido);
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));

    v = kovtest::abrirVentana(ventana);
    kovtest::escribir(v.get(), "txtFichero", "/tmp/otro sitio/coche.mlv");
    QVERIFY(kovtest::clic(v.get(), "cmdAceptar"));
    QVERIFY(!v->isVisible());
    QVERIFY(m.FicheroMolvaneElegido);
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("/tmp/otro sitio/coche.mlv"));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
    QVERIFY(entorno_->dialogos().programas.isEmpty()); // a path is never run
}

// Runs the same two windows as the accept/cancel test.
void TstVentanasCalculo::elegirFicheroExaminar_data() { elegirFicheroAceptarYCancelar_data(); }

// Each queued answer stands for one file dialog, and an empty answer is a cancelled dialog that
// keeps the typed text. A chosen name replaces the box and becomes the next dialog's starting
// name. Text typed after Examinar is still what Aceptar hands over.
void TstVentanasCalculo::elegirFicheroExaminar()
{
    QFETCH(QString, ventana);
    auto& d = entorno_->dialogos();
    auto& m = modeloMolvane();
    auto v = kovtest::abrirVentana(ventana);

    kovtest::escribir(v.get(), "txtFichero", "tecleado.mlv");
    d.ficheros.enqueue(QString()); // cancelled
    QVERIFY(kovtest::clic(v.get(), "cmdExaminar"));
    QCOMPARE(d.peticionesFichero.size(), 1);
    // The dialog is opened neither requiring an existing file nor asking before overwriting.
    QCOMPARE(d.peticionesFichero.last().filtro, QStringLiteral("Ficheros MLV|*.mlv"));
    QVERIFY(!d.peticionesFichero.last().exigirExistente);
    QVERIFY(!d.peticionesFichero.last().confirmarSobrescribir);
    QCOMPARE(texto(v.get(), "txtFichero"), QStringLiteral("tecleado.mlv"));

    const QString elegido = entorno_->fichero("elegido.mlv");
    d.ficheros.enqueue(elegido);
    QVERIFY(kovtest::clic(v.get(), "cmdExaminar"));
    QCOMPARE(texto(v.get(), "txtFichero"), elegido);
    // The next dialog starts from the name chosen last.
    d.ficheros.enqueue(QString());
    QVERIFY(kovtest::clic(v.get(), "cmdExaminar"));
    QCOMPARE(d.peticionesFichero.last().nombreInicial, elegido);
    QCOMPARE(texto(v.get(), "txtFichero"), elegido);

    // An edit after "Examinar" is what is handed over.
    kovtest::escribir(v.get(), "txtFichero", elegido + "2");
    QVERIFY(kovtest::clic(v.get(), "cmdAceptar"));
    QCOMPARE(m.NombreFicheroMolvane, elegido + "2");
    QVERIFY(m.FicheroMolvaneElegido);
    QVERIFY(d.mensajes.isEmpty());
}

// A name chosen in GuardarA is used by the next GuardarDatos, which writes there instead of to
// molvane.mlv. After that write the name is back at molvane.mlv and the flag is cleared. A path
// picked with Examinar in LeerDe is likewise used once by LeerDatos, which restores both saved
// fields.
void TstVentanasCalculo::elegirFicheroLoUsaLaCalculadora()
{
    auto& m = modeloMolvane();
    const QString ruta = entorno_->fichero("guardado.mlv");

    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Berlina TD"));
    m.ponerEntrada(KMalano, QStringLiteral("15000"));
    auto v = kovtest::abrirVentana(QStringLiteral("GuardarA"));
    kovtest::escribir(v.get(), "txtFichero", ruta);
    QVERIFY(kovtest::clic(v.get(), "cmdAceptar"));
    // The save happens here, not in the window; the window only hands over the name.
    m.GuardarDatos();
    QVERIFY(QFile::exists(ruta));
    QVERIFY(!QFile::exists(entorno_->fichero("molvane.mlv")));
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));
    QVERIFY(!m.FicheroMolvaneElegido);

    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("otro"));
    m.ponerEntrada(KMalano, QStringLiteral("1"));
    v = kovtest::abrirVentana(QStringLiteral("LeerDe"));
    entorno_->dialogos().ficheros.enqueue(ruta);
    QVERIFY(kovtest::clic(v.get(), "cmdExaminar"));
    QVERIFY(kovtest::clic(v.get(), "cmdAceptar"));
    m.LeerDatos();
    QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Berlina TD"));
    QCOMPARE(m.entrada(KMalano), QStringLiteral("15000"));
    QVERIFY(!m.FicheroMolvaneElegido);
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

QTEST_MAIN(TstVentanasCalculo)
#include "tst_ventanas_calculo.moc"
