// The calculator's model: complete calculations, checks, warnings, options,
// data-entry modes and currency conversions.
#include "EntornoMolvane.h"

#include "amortisation/core/CalculosInformes.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/report/Informes.h"
#include "base/Estado.h"

#include <QTest>

using namespace kov::amortizacion;

namespace {

// The default pair with litre prices 113 and 124, ten years, 15000 km a
// year and every other input "0".
void ponerBase(ModeloMolvane& m)
{
    // Every input is set to "0" first, so nothing from an earlier row or test survives;
    // NumEntradas bounds the loop and Entrada(i) turns each index into its input.
    for (int i = 0; i < NumEntradas; ++i)
        m.ponerEntrada(Entrada(i), QStringLiteral("0"));
    // The make and model boxes are text, so they get "Desconocido" and not the numeric "0".
    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Desconocido"));
    m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Desconocido"));
    // Car prices are whole pesetas with no thousands points. Diesel minus petrol, 2543000 −
    // 2257000, is the 286000 that the basic case expects as Total.
    m.ponerEntrada(PrecioCocheDiesel, QStringLiteral("2543000"));
    // Consumption uses the Spanish decimal comma. The cost per km works out as litre price ×
    // consumption / 100, which gives 113 × 5,7 / 100 = 6,441 for diesel.
    m.ponerEntrada(ConsumoMedioDiesel, QStringLiteral("5,7"));
    m.ponerEntrada(PrecioLitroGasoil, QStringLiteral("113"));
    m.ponerEntrada(PrecioCocheGasolina, QStringLiteral("2257000"));
    m.ponerEntrada(ConsumoMedioGasolina, QStringLiteral("7,1"));
    m.ponerEntrada(PrecioLitroGasolina, QStringLiteral("124"));
    // Ten years at 15000 km a year gives a life of 150000 km.
    m.ponerEntrada(Duracion, QStringLiteral("10"));
    m.ponerEntrada(KMalano, QStringLiteral("15000"));
}

// Applies "Name=value" items to the boxes named "txt" + Name. The split is at the first '=', so a
// value may be empty or a single space, as in "Duracion= ".
void ponerCambios(ModeloMolvane& m, const QStringList& cambios)
{
    for (const QString& c : cambios) {
        const int igual = c.indexOf(u'=');
        // The string overload of ponerEntrada returns false for an unknown box name. QVERIFY2 then
        // fails the test with the item as its text and returns from this helper, so the later
        // items are not applied.
        QVERIFY2(m.ponerEntrada(QStringLiteral("txt") + c.left(igual), c.mid(igual + 1)), qPrintable(c));
    }
}

// The medium-mode extras. For this set the calculation expects Total 286000 + 100000 + 10 × (20000
// − 9500) + (120000 − 80000) = 531000. The yearly circulation tax counts once per year of life,
// and the petrol car's larger renewal grant counts against the diesel.
const QStringList kMedio = {"CirculacionDiesel=20000", "CirculacionGasolina=9500", "RenoveDiesel=80000",
                            "RenoveGasolina=120000", "BeneficioMinimo=100000"};
// The advanced-mode extras. The "TR" insurance boxes pair with the all-risk years and the "T"
// boxes with the third-party years. Each year count must match between diesel and petrol, or the
// calculation is refused.
const QStringList kAvanzado = {"CirculacionDiesel=20000",   "CirculacionGasolina=9500",  "RenoveDiesel=80000",
                               "RenoveGasolina=120000",     "BeneficioMinimo=150000",    "SeguroDieselTR=150000",
                               "SeguroDieselTRanos=3",      "SeguroDieselT=90000",       "SeguroDieselTanos=7",
                               "DieselPrecio2mano=250000",  "DieselMantenimiento=40000", "SeguroGasolinaTR=125000",
                               "SeguroGasolinaTRanos=3",    "SeguroGasolinaT=80000",     "SeguroGasolinaTanos=7",
                               "GasolinaPrecio2mano=200000", "GasolinaMantenimiento=35000"};
// The advanced example in whole euros (two euro decimals).
const QStringList kEuros = {
    "PrecioCocheDiesel=15284", "PrecioCocheGasolina=13565",  "PrecioLitroGasoil=0,68",     "PrecioLitroGasolina=0,75",
    "CirculacionDiesel=120",   "CirculacionGasolina=57",     "RenoveDiesel=481",           "RenoveGasolina=721",
    "BeneficioMinimo=902",     "SeguroDieselTR=902",         "SeguroDieselTRanos=3",       "SeguroDieselT=541",
    "SeguroDieselTanos=7",     "DieselPrecio2mano=1503",     "DieselMantenimiento=240",    "SeguroGasolinaTR=751",
    "SeguroGasolinaTRanos=3",  "SeguroGasolinaT=481",        "SeguroGasolinaTanos=7",      "GasolinaPrecio2mano=1202",
    "GasolinaMantenimiento=210"};

// The closing message after every failed ProcesoCalcular. The log line compared in calculo carries
// the same text without its final full stop.
const QString kFallo =
    QStringLiteral("Molvane(ProcesoCalcular): Error sin determinar debido a fallo en la entrada de datos.");

} // namespace

// Each test slot runs between init and cleanup. Data-driven slots run once per row of their _data
// function.
class TestMolvaneCalculo : public QObject {
    Q_OBJECT

    std::unique_ptr<kovtest::Entorno> env_;
    // The reference is bound once, when the test object is built, so every slot and row works on
    // the same model. That is why cleanup resets it.
    ModeloMolvane& m = modeloMolvane();

    // GestorErroresEntrada and GestorErroresNumericos at -1 turn both input checks on; the slots
    // that set them to 0 show the calculation without them. MostrarAvisos 0 keeps warning boxes
    // out of the message list, and decimales is the number of euro decimals.
    void configurar(const QString& moneda, int decimales = 2)
    {
        auto& c = kov::estado().Configuracion;
        c.Moneda = moneda;
        c.DecimalesEuro = static_cast<int16_t>(decimales);
        c.MostrarAvisos = 0;
        c.GestorErroresEntrada = -1;
        c.GestorErroresNumericos = -1;
        c.CaracterInicializacion = QStringLiteral("0");
        c.ModoEntradaDatos = QStringLiteral("Avanzado");
    }

private slots:
    // A fresh environment is built for each slot, with its own dialog and log recorders, so
    // message lists start empty. FormLoad runs after configurar, so the form is loaded with these
    // settings in place.
    void init()
    {
        env_ = entornoMolvane(QStringLiteral("Avanzado"));
        configurar(QStringLiteral("Pesetas"));
        m.FormLoad();
    }
    // The shared model is reset while the environment still exists, and only then is the
    // environment dropped.
    void cleanup()
    {
        m.reiniciar();
        env_.reset();
    }

    // ---- Complete calculations -----------------------------------------------
    void calculo_data()
    {
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QStringList>("resultados"); // the six labels
        QTest::addColumn<int>("error");
        QTest::addColumn<QStringList>("mensajes");
        // The expected results of every refused or failed row: all six labels back to "0".
        const QStringList ceros(6, QStringLiteral("0"));
        // a is taken by value, so appending to it yields a new list and leaves kAvanzado unchanged
        // for the next rows.
        const auto con = [](QStringList a, const QStringList& b) { return a << b; };

        // Resultado, Total, AumentoPorCredito, Beneficio, CosteKMdiesel, CosteKMgasolina
        QTest::newRow("basico") << "Pesetas" << QStringList{}
                                << QStringList{"121032", "286000", "0", "0", "23", "23"} << 0 << QStringList{};
        // A decimal point in the consumption is read like the comma, so the results equal the
        // basic row.
        QTest::newRow("punto decimal en consumo") << "Pesetas" << QStringList{"ConsumoMedioDiesel=5.7"}
                                                  << QStringList{"121032", "286000", "0", "0", "23", "23"} << 0
                                                  << QStringList{};
        // Thousands points, also in the boxes whose points are not rewritten.
        QTest::newRow("puntos de miles")
            << "Pesetas" << QStringList{"PrecioCocheDiesel=2.543.000", "PrecioCocheGasolina=2.257.000", "KMalano=15.000"}
            << QStringList{"121032", "286000", "0", "0", "23", "23"} << 0 << QStringList{};
        // Resultado is the Total divided by the fuel saving per km, 124 × 7,1 / 100 − 6,441 =
        // 2,363. So 531000 / 2,363 ≈ 224714,3, shown as 224714. The basic row likewise gives
        // 286000 / 2,363 ≈ 121032,6 shown as 121032, so the kilometre figure is cut and not
        // rounded.
        QTest::newRow("medio") << "Pesetas" << kMedio << QStringList{"224714", "531000", "0", "0", "24", "23"} << 0
                               << QStringList{};
        // The minimum profit is added to the amount the diesel has to recover: 286000 + 100000 =
        // 386000, and 386000 / 2,363 ≈ 163351.
        QTest::newRow("beneficio minimo") << "Pesetas" << QStringList{"BeneficioMinimo=100000"}
                                          << QStringList{"163351", "386000", "0", "0", "23", "23"} << 0
                                          << QStringList{};
        // The advanced row's Total of 726000 is the base the next rows add to.
        QTest::newRow("avanzado") << "Pesetas" << kAvanzado
                                  << QStringList{"307236", "726000", "0", "0", "34", "32"} << 0 << QStringList{};
        // The investment profit in Beneficio is also added to Total: 726000 + 105420 = 831420.
        QTest::newRow("inversion") << "Pesetas" << con(kAvanzado, {"InteresInversion=3"})
                                   << QStringList{"351849", "831420", "0", "105420", "34", "31"} << 0
                                   << QStringList{};
        // The loan's extra cost in AumentoPorCredito is added to Total: 726000 + 53780 = 779780.
        QTest::newRow("credito") << "Pesetas" << con(kAvanzado, {"Interes=7", "InteresAnos=5"})
                                 << QStringList{"329995", "779780", "53780", "0", "34", "32"} << 0 << QStringList{};
        // With both options, Total grows by their sum: 726000 + 39536 + 87850 = 853386.
        // Decimal-comma rates are accepted.
        QTest::newRow("credito e inversion con decimales")
            << "Pesetas" << con(kAvanzado, {"Interes=6,5", "InteresAnos=4", "InteresInversion=2,5"})
            << QStringList{"361145", "853386", "39536", "87850", "34", "31"} << 0 << QStringList{};
        // Insurance amounts with decimal commas are read as numbers.
        QTest::newRow("seguro con decimales")
            << "Pesetas" << con(kAvanzado, {"SeguroDieselTR=1000,75", "SeguroGasolinaTR=900,5"})
            << QStringList{"275624", "651301", "0", "0", "31", "29"} << 0 << QStringList{};
        // In euros the money results are whole euros, while the costs per km keep two decimals
        // with a comma. The kilometre figure differs from the peseta row because the inputs were
        // rounded to whole euros.
        QTest::newRow("euros inversion") << "Euros" << con(kEuros, {"InteresInversion=3"})
                                         << QStringList{"344789", "4996", "0", "633", "0,20", "0,19"} << 0
                                         << QStringList{};
        // The euro version of the loan row. Its loan cost and Total are also in whole euros.
        QTest::newRow("euros credito") << "Euros" << con(kEuros, {"Interes=7", "InteresAnos=5"})
                                       << QStringList{"323257", "4684", "321", "0", "0,21", "0,19"} << 0
                                       << QStringList{};
        // At 200 a litre the diesel burns 200 × 5,7 / 100 = 11,4 per km, above the petrol's 8,804.
        // It never catches up, so the result is 0 km with no error and no message.
        QTest::newRow("gasoil mas caro: 0 km") << "Pesetas" << QStringList{"PrecioLitroGasoil=200"}
                                                << QStringList{"0", "286000", "0", "0", "28", "23"} << 0
                                                << QStringList{};
        // Refusals and failures: every result goes back to "0".
        QTest::newRow("costes por km iguales")
            << "Pesetas"
            << QStringList{"PrecioLitroGasoil=100", "ConsumoMedioDiesel=5", "PrecioLitroGasolina=100",
                           "ConsumoMedioGasolina=5"}
            << ceros << -1 << QStringList{kFallo};
        // 124 x 7,1 / 100 has no exact binary form: the single-precision
        // diesel cost and the double petrol cost differ only by rounding.
        QTest::newRow("costes por km iguales sin forma binaria exacta")
            << "Pesetas" << QStringList{"PrecioLitroGasoil=124", "ConsumoMedioDiesel=7,1"} << ceros << -1
            << QStringList{kFallo};
        // This row has the same matching fuel costs per km as the row above, now on the advanced
        // set with a loan. It still ends in the input-failure message.
        QTest::newRow("costes por km iguales con credito")
            << "Pesetas"
            << con(kAvanzado, {"Interes=7", "InteresAnos=5", "PrecioLitroGasoil=124", "ConsumoMedioDiesel=7,1"})
            << ceros << -1 << QStringList{kFallo};
        // A loan that would cost less than nothing is an input error.
        QTest::newRow("credito con interes negativo")
            << "Pesetas" << con(kAvanzado, {"Interes=-7", "InteresAnos=5"}) << ceros << -1 << QStringList{kFallo};
        // A petrol car dearer than the diesel is refused by a check. Its message comes first and
        // the closing failure message follows, in that order.
        QTest::newRow("gasolina mas cara")
            << "Pesetas" << QStringList{"PrecioCocheGasolina=2600000"} << ceros << -1
            << QStringList{"ERROR: El precio de la version diesel es mas bajo que el de gasolina.\n"
                           "En estos casos es absurdo realizar el proceso de calculo ya que esta\n"
                           "amortizada la version diesel desde el primer km.",
                           kFallo};
        // One missing consumption is enough to trigger the message that asks for price,
        // consumption and litre cost.
        QTest::newRow("consumo cero") << "Pesetas" << QStringList{"ConsumoMedioGasolina=0"} << ceros << -1
                                      << QStringList{"ERROR: Introduzca el precio, consumo y coste por litro.", kFallo};
        // A zero life is refused by its own check, before any division by the years.
        QTest::newRow("duracion cero") << "Pesetas" << QStringList{"Duracion=0"} << ceros << -1
                                       << QStringList{"ERROR: Introduzca la duración estimada del coche.", kFallo};
        // Zero kilometres a year is refused by its own check, just like a zero life.
        QTest::newRow("km cero") << "Pesetas" << QStringList{"KMalano=0"} << ceros << -1
                                 << QStringList{"ERROR: Introduzca los KM aproximados que realiza al año.", kFallo};
        // "2" and "02" are the same number, yet the check refuses them, so the year boxes are
        // compared as text.
        QTest::newRow("años terceros 2 y 02")
            << "Pesetas" << QStringList{"SeguroDieselTanos=2", "SeguroGasolinaTanos=02"} << ceros << -1
            << QStringList{"ERROR: El numero de años del seguro a terceros tiene que ser igual en diesel y en "
                           "gasolina.",
                           kFallo};
        // The all-risk year counts have their own check and message, separate from the third-party
        // one.
        QTest::newRow("años todo riesgo distintos")
            << "Pesetas" << QStringList{"SeguroDieselTRanos=3", "SeguroGasolinaTRanos=2"} << ceros << -1
            << QStringList{"ERROR: El numero de años del seguro a todo riesgo tiene que ser igual en diesel y en "
                           "gasolina.",
                           kFallo};
        // An insurance amount filled in for one car only is refused. Both boxes must be zero or
        // both filled in.
        QTest::newRow("seguro solo en uno")
            << "Pesetas" << QStringList{"SeguroDieselT=350", "SeguroGasolinaT=0"} << ceros << -1
            << QStringList{"ERROR: Si en un seguro no se introduce valor, en el otro tampoco hay que introducir.",
                           kFallo};
        // A box holding only a space counts as not numeric. The message text is compared exactly,
        // spaces included.
        QTest::newRow("un dato no numerico")
            << "Pesetas" << QStringList{"Duracion= "} << ceros << -1
            << QStringList{"ERROR: El dato  Duracion no es numérico.", kFallo};
        // Several bad boxes are listed in one message, joined by ", ". KMalano appears under its
        // shown name "KM/Año", not its box name.
        QTest::newRow("dos datos no numericos")
            << "Pesetas" << QStringList{"PrecioLitroGasoil=1a3", "KMalano=15.000 km"} << ceros << -1
            << QStringList{"ERROR: Los datos  PrecioLitroGasoil, KM/Año no son numéricos.", kFallo};
        // Half a year passes the zero-life check but still makes the calculation fail, with only
        // the closing message.
        QTest::newRow("vida de medio año") << "Pesetas" << QStringList{"Duracion=0,5"} << ceros << -1
                                           << QStringList{kFallo};
        // A hundred million years is accepted by the checks but fails in the calculation itself.
        QTest::newRow("vida desmesurada") << "Pesetas" << QStringList{"Duracion=100000000"} << ceros << -1
                                          << QStringList{kFallo};
    }
    // Each row starts from the base pair, applies its changes, runs one calculation and compares
    // all six labels, the error flag and every message in order.
    void calculo()
    {
        QFETCH(QString, moneda);
        QFETCH(QStringList, cambios);
        QFETCH(QStringList, resultados);
        QFETCH(int, error);
        QFETCH(QStringList, mensajes);
        configurar(moneda);
        ponerBase(m);
        ponerCambios(m, cambios);
        // The labels are cleared first, so the six values compared are the ones this
        // ProcesoCalcular writes.
        m.BorrarResultado();
        m.ProcesoCalcular();
        QStringList obtenidos;
        // NumResultados labels are read in enum order, which matches the order of the resultados
        // column.
        for (int r = 0; r < NumResultados; ++r)
            obtenidos << m.resultado(Resultado(r));
        QCOMPARE(obtenidos, resultados);
        // ErrorCalculo is 0 after success and -1 after any refusal or failure.
        QCOMPARE(int(m.ErrorCalculo), error);
        QCOMPARE(env_->dialogos().textosMensajes(), mensajes);
        // On failure, the last log line is the closing message tagged "|ERROR|", without its full
        // stop.
        if (error != 0)
            QVERIFY(env_->log().last().endsWith(
                "|ERROR|Molvane(ProcesoCalcular): Error sin determinar debido a fallo en la entrada de datos"));
        // The amortisation report totals the same kilometres the calculator shows.
        if (error == 0 && resultados[0] != QLatin1String("0")) {
            // A grid of 19 rows and 3 columns for the first report. The report is built from the
            // calculator's current data, and the cell at row 12, column 2 must match the
            // kilometres shown.
            kov::informe::ContenidoRejilla r(19, 3, {2700, 1200, 1200});
            // CalcularInforme1 returns false when it cannot build the report.
            QVERIFY(kov::informe::CalcularInforme1(kov::informe::datosDesdeCalculadora(), r));
            QCOMPARE(r.texto(12, 2), resultados[0]);
        }
    }

    // A failure leaves neither its own half-made figures nor those of the
    // calculation before it.
    void fallo_no_deja_cifras()
    {
        // First a successful advanced run with investment, whose Beneficio of 105420 proves the
        // figures were set.
        ponerBase(m);
        ponerCambios(m, kAvanzado);
        ponerCambios(m, {"InteresInversion=3"});
        m.ProcesoCalcular();
        QCOMPARE(m.resultado(lblBeneficio), QStringLiteral("105420"));
        // The diesel total of the successful run is kept, to prove the later failed run does not
        // overwrite it.
        const double totalDiesel = m.TotalDiesel;
        // Equal fuel costs per km: the division fails after the totals.
        ponerCambios(m, {"PrecioLitroGasoil=100", "ConsumoMedioDiesel=5", "PrecioLitroGasolina=100",
                         "ConsumoMedioGasolina=5", "BeneficioMinimo=0"});
        // This run gets through the checks and fails later, in the division by the zero difference
        // in cost per km.
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), -1);
        for (int r = 0; r < NumResultados; ++r)
            QCOMPARE(m.resultado(Resultado(r)), QStringLiteral("0"));
        // The failure left the committed total exactly as the earlier success set it.
        QCOMPARE(m.TotalDiesel, totalDiesel);
        // A refusal by a check does the same.
        ponerBase(m);
        // ponerBase also returns the advanced extras to "0", so this run gives the basic 121032.
        m.ProcesoCalcular();
        QCOMPARE(m.resultado(lblResultado), QStringLiteral("121032"));
        // "12abc" is refused by the numeric check, before any arithmetic, and that clears the
        // labels too.
        ponerCambios(m, {"PrecioLitroGasoil=12abc"});
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), -1);
        for (int r = 0; r < NumResultados; ++r)
            QCOMPARE(m.resultado(Resultado(r)), QStringLiteral("0"));
    }

    // With both checks off nothing rewrites the inputs first: every step
    // reads them as written in Spain all the same.
    void lectura_sin_comprobaciones_data()
    {
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("total");
        // With no changes the base pair gives the same figures as the basic row with the checks
        // on.
        QTest::newRow("como se escribe") << QStringList{} << "121032" << "286000";
        // Thousands points are read as grouping even with no check rewriting them.
        QTest::newRow("puntos de miles")
            << QStringList{"PrecioCocheDiesel=2.543.000", "PrecioCocheGasolina=2.257.000", "KMalano=15.000"}
            << "121032" << "286000";
        // "10.0" is read as ten years, not a hundred, so a lone point is taken as a decimal point.
        QTest::newRow("punto decimal solo") << QStringList{"ConsumoMedioDiesel=5.7", "Duracion=10.0"} << "121032"
                                            << "286000";
        // The yearly tax gap is 1000,5 − 500,5 = 500, over ten years 5000. So Total is 291000, and
        // 291000 / 2,363 ≈ 123148.
        QTest::newRow("impuesto con decimales")
            << QStringList{"CirculacionDiesel=1.000,5", "CirculacionGasolina=500,5"} << "123148" << "291000";
        // A unit after the number cannot be read, so the calculation fails and both labels stay
        // "0".
        QTest::newRow("letras") << QStringList{"PrecioCocheGasolina=2257000 pts"} << "0" << "0";
    }
    // Both checks are off, so each input is read only by the calculation itself.
    void lectura_sin_comprobaciones()
    {
        QFETCH(QStringList, cambios);
        QFETCH(QString, resultado);
        QFETCH(QString, total);
        auto& c = kov::estado().Configuracion;
        c.GestorErroresEntrada = 0;
        c.GestorErroresNumericos = 0;
        ponerBase(m);
        ponerCambios(m, cambios);
        m.ProcesoCalcular();
        QCOMPARE(m.resultado(lblResultado), resultado);
        QCOMPARE(m.resultado(lblTotal), total);
        // Here a "0" result always stands for a failed read, so it is paired with -1. That holds
        // only for these rows.
        QCOMPARE(int(m.ErrorCalculo), resultado == QLatin1String("0") ? -1 : 0);
    }

    void comprobaciones_apagadas_fallo_de_lectura()
    {
        auto& c = kov::estado().Configuracion;
        c.GestorErroresEntrada = 0;
        c.GestorErroresNumericos = 0;
        ponerBase(m);
        // With the checks off, the dearer petrol car is not refused.
        ponerCambios(m, {"PrecioCocheGasolina=2600000"});
        m.ProcesoCalcular();
        // A diesel cheaper over its life: no kilometres.
        QCOMPARE(m.resultado(lblResultado), QStringLiteral("0"));
        // Total becomes the negative price gap, 2543000 − 2600000 = −57000.
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("-57000"));
        // A negative Total with no kilometres still counts as success.
        QCOMPARE(int(m.ErrorCalculo), 0);
        // An unreadable litre price fails even without the checks, and the closing failure message
        // is shown.
        ponerCambios(m, {"PrecioLitroGasoil=abc"});
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), -1);
        QCOMPARE(env_->dialogos().ultimoMensaje(), kFallo);
        // The litre price is made valid again, so the loan with a zero term is the only cause of
        // the failure on the next run.
        ponerCambios(m, {"PrecioLitroGasoil=113", "Interes=7", "InteresAnos=0"});
        m.ProcesoCalcular(); // a loan with no term
        QCOMPARE(int(m.ErrorCalculo), -1);
    }

    // The consumption reminder only shows with warnings on and ConsumoPersonalizado false.
    void recordatorio_de_consumo_alterna()
    {
        kov::estado().Configuracion.MostrarAvisos = -1;
        ponerBase(m);
        m.ConsumoPersonalizado = false;
        // The first run stops at the reminder, with the closing failure message and no figures.
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), -1);
        QCOMPARE(env_->dialogos().textosMensajes(),
                 QStringList({"ATENCION: No ha ejecutado la opcion de consumo personalizado lo cual es muy "
                              "importante aproximar lo maximo el calculo.\nSi desea no hacer esto vuelva a dar a "
                              "la opcion de calcular datos.",
                              kFallo}));
        QCOMPARE(m.resultado(lblResultado), QStringLiteral("0"));
        // The run right after a reminder goes ahead with the same inputs.
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), 0);
        QCOMPARE(m.resultado(lblResultado), QStringLiteral("121032"));
        // Going ahead does not set ConsumoPersonalizado, so the reminder keeps coming back.
        QVERIFY(!m.ConsumoPersonalizado);
        // The third run shows the reminder again, so it comes up on every other run while the flag
        // stays false.
        m.ProcesoCalcular();
        QCOMPARE(int(m.ErrorCalculo), -1);
    }

    // ---- Checks ------------------------------------------------------------------
    void ceros_en_vacios_y_comas()
    {
        // Every box starts empty, so PonerCeroEnVacios has something to fill.
        for (int i = 0; i < NumEntradas; ++i)
            m.ponerEntrada(Entrada(i), QString());
        // A single space is not empty: it is left alone and later reported as not numeric.
        m.ponerEntrada(PrecioCocheDiesel, QStringLiteral(" "));
        m.ponerEntrada(ConsumoMedioDiesel, QStringLiteral("1.5"));
        m.ponerEntrada(Duracion, QStringLiteral("1.5"));
        // Empty numeric boxes get "0", while the make and model boxes stay empty.
        m.PonerCeroEnVacios();
        QCOMPARE(m.entrada(MarcaModeloDiesel), QString());
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral(" "));
        QCOMPARE(m.entrada(KMalano), QStringLiteral("0"));
        // ComprobarErroresNumericos returns true when it finds a bad input, here the space in the
        // diesel price.
        QVERIFY(m.ComprobarErroresNumericos());
        // The check rewrites a decimal point to a comma in the consumption box.
        QCOMPARE(m.entrada(ConsumoMedioDiesel), QStringLiteral("1,5"));
        // The life keeps its point, and is a number all the same (1,5).
        QCOMPARE(m.entrada(Duracion), QStringLiteral("1.5"));
        // Only the one bad box is named. The consumption and life with points are accepted as
        // numbers.
        QCOMPARE(env_->dialogos().ultimoMensaje(), QStringLiteral("ERROR: El dato  PrecioCocheDiesel no es numérico."));
    }

    void inicializar_data()
    {
        QTest::addColumn<QString>("caracter");
        QTest::addColumn<bool>("preguntar");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("esperado");
        // Without a question, the boxes take the configured character, even an empty one.
        QTest::newRow("sin preguntar, cero") << "0" << false << 0 << "0";
        QTest::newRow("sin preguntar, vacio") << "" << false << 0 << "";
        // The answer is queued for the question box. Yes resets, No leaves everything as it was.
        QTest::newRow("preguntar, si") << "0" << true << int(kov::ui::vbYes) << "0";
        QTest::newRow("preguntar, no") << "0" << true << int(kov::ui::vbNo) << "7";
    }
    void inicializar()
    {
        QFETCH(QString, caracter);
        QFETCH(bool, preguntar);
        QFETCH(int, respuesta);
        QFETCH(QString, esperado);
        auto& c = kov::estado().Configuracion;
        c.CaracterInicializacion = caracter;
        // PreguntarInicializar uses -1 for on and 0 for off.
        c.PreguntarInicializar = preguntar ? -1 : 0;
        m.ponerEntrada(KMalano, QStringLiteral("7"));
        m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("X"));
        // A result and a ticked box are set up, to see which of them a reset touches.
        m.ponerResultado(lblTotal, QStringLiteral("7"));
        m.ponerChkInvierte(true);
        if (preguntar)
            env_->dialogos().respuestas.enqueue(respuesta);
        m.ProcesoInicializar();
        QCOMPARE(m.entrada(KMalano), esperado);
        // Results go back to "0" on a reset, whatever the character; the empty-character row gets
        // "" in the boxes but "0" in the label.
        QCOMPARE(m.resultado(lblTotal), esperado == "7" ? QStringLiteral("7") : QStringLiteral("0"));
        // A reset writes "Desconocido" into the make and model boxes, not the character.
        QCOMPARE(m.entrada(MarcaModeloDiesel), esperado == "7" ? QStringLiteral("X") : QStringLiteral("Desconocido"));
        // The investment box stays ticked after a reset and after a refusal alike.
        QVERIFY(m.chkInvierte());
        if (preguntar) {
            // The question's title and text are compared exactly, leading spaces included.
            QCOMPARE(env_->dialogos().mensajes.first().titulo,
                     QStringLiteral("          ¿Esta seguro de que desea inicializar todos los campos? "));
            QCOMPARE(env_->dialogos().mensajes.first().texto, QString(37, u' ') + QStringLiteral("¿Esta seguro?"));
        }
    }

    void vacio_y_calculo_con_caracter_vacio()
    {
        kov::estado().Configuracion.CaracterInicializacion.clear();
        // With an empty character, IniciarCampos leaves the numeric boxes empty.
        m.IniciarCampos();
        QCOMPARE(m.entrada(PrecioCocheDiesel), QString());
        // The calculation fills empty boxes with "0" before its checks, so the missing-price check
        // is what refuses it.
        m.ProcesoCalcular();
        QCOMPARE(env_->dialogos().textosMensajes(),
                 QStringList({"ERROR: Introduzca el precio, consumo y coste por litro.", kFallo}));
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("0"));
    }

    // ---- Warnings -------------------------------------------------------------------
    void avisos_data()
    {
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QStringList>("avisos"); // first line of each box
        // The default pair shows no warning.
        QTest::newRow("ejemplo por defecto") << "Pesetas" << 2 << QStringList{} << QStringList{};
        // A gap of 124 − 120 = 4 in litre price triggers the litre warning, while the base gap of
        // 11 does not.
        QTest::newRow("litro 120 y 124") << "Pesetas" << 2 << QStringList{"PrecioLitroGasoil=120"}
                                         << QStringList{"Aviso: La diferencia entre el precio de litro de gasoleo y "
                                                        "de gasolina empieza a ser"};
        // A diesel price of 3600000 triggers the price warning. The second warning quotes the gap,
        // 3600000 − 2900000 = 700000.
        QTest::newRow("precio y diferencia")
            << "Pesetas" << 2 << QStringList{"PrecioCocheDiesel=3600000", "PrecioCocheGasolina=2900000"}
            << QStringList{"Aviso: Si pretendes gastarte 3600000 pesetas en un coche y estas pensando",
                           "Aviso: Estas pagando 700000 pesetas de mas por un diesel, piensa que"};
        // 9,8 against 5,7 litres triggers the consumption warning.
        QTest::newRow("consumo") << "Pesetas" << 2 << QStringList{"ConsumoMedioGasolina=9,8"}
                                 << QStringList{"Aviso: La diferencia en consumo entre el diesel y el gasolina es "
                                                "demasiado grande."};
        // In whole euros, gas oil one cent cheaper gives no warning.
        QTest::newRow("euros sin decimales, litro mas barato")
            << "Euros" << 0
            << QStringList{"PrecioCocheDiesel=15284", "PrecioCocheGasolina=13565", "PrecioLitroGasoil=0,74",
                           "PrecioLitroGasolina=0,75"}
            << QStringList{};
        // Gas oil dearer than petrol triggers the litre warning.
        QTest::newRow("euros sin decimales, gasoil mas caro")
            << "Euros" << 0
            << QStringList{"PrecioCocheDiesel=15284", "PrecioCocheGasolina=13565", "PrecioLitroGasoil=0,76",
                           "PrecioLitroGasolina=0,75"}
            << QStringList{"Aviso: La diferencia entre el precio de litro de gasoleo y de gasolina empieza a ser"};
        // With two euro decimals, all three warnings appear. The figures quoted are euro amounts:
        // 21100 and 21100 − 17000 = 4100.
        QTest::newRow("euros dos decimales")
            << "Euros" << 2
            << QStringList{"PrecioCocheDiesel=21100", "PrecioCocheGasolina=17000", "PrecioLitroGasoil=0,70",
                           "PrecioLitroGasolina=0,75"}
            << QStringList{"Aviso: Si pretendes gastarte 21100 pesetas en un coche y estas pensando",
                           "Aviso: Estas pagando 4100 pesetas de mas por un diesel, piensa que",
                           "Aviso: La diferencia entre el precio de litro de gasoleo y de gasolina empieza a ser"};
    }
    void avisos()
    {
        QFETCH(QString, moneda);
        QFETCH(int, decimales);
        QFETCH(QStringList, cambios);
        QFETCH(QStringList, avisos);
        configurar(moneda, decimales);
        // This turns warnings on, after configurar has turned them off.
        kov::estado().Configuracion.MostrarAvisos = -1;
        ponerBase(m);
        ponerCambios(m, cambios);
        // The flag is set to true, so the consumption reminder does not join the warnings.
        m.ConsumoPersonalizado = true;
        m.ProcesoCalcular();
        // Warnings never stop the calculation.
        QCOMPARE(int(m.ErrorCalculo), 0);
        QStringList primeras;
        // Only the first line of each message is compared, so the longer warning texts can change
        // below it.
        for (const QString& t : env_->dialogos().textosMensajes())
            primeras << t.section(u'\n', 0, 0);
        QCOMPARE(primeras, avisos);
    }

    // ---- Options and modes -----------------------------------------------------------
    void opciones()
    {
        // With AvisosActivos on, ticking the loan box shows a warning.
        m.AvisosActivos = true;
        m.ponerChkInvierte(true);
        // Ticking the investment box enables its rate box.
        QVERIFY(m.habilitada(InteresInversion));
        m.ponerEntrada(Interes, QStringLiteral("7"));
        // Ticking the loan box while investing gives one warning and resets both loan boxes to
        // "0", the 7 included.
        m.ponerChkPideCredito(true);
        QCOMPARE(env_->dialogos().textosMensajes(),
                 QStringList{"AVISO: Si se pide un credito, normalmente es que no se tiene dinero para invertir."});
        QCOMPARE(m.entrada(Interes), QStringLiteral("0"));
        QCOMPARE(m.entrada(InteresAnos), QStringLiteral("0"));
        QVERIFY(m.habilitada(Interes) && m.habilitada(InteresAnos));
        m.ponerChkPideCredito(false);
        // Unticking the loan box disables its rate again.
        QVERIFY(!m.habilitada(Interes));
        m.AvisosActivos = false;
        // With AvisosActivos off, ticking again adds no message, so the count stays at one.
        m.ponerChkPideCredito(true);
        QCOMPARE(env_->dialogos().mensajes.size(), 1);
    }

    void modos()
    {
        ponerBase(m);
        // Choosing a mode ticks only its own menu entry and resets the boxes, with "0" in numbers
        // and "Desconocido" in make and model.
        m.elegirModo(QStringLiteral("Medio"));
        QVERIFY(m.menuMedio && !m.menuBasico && !m.menuAvanzado);
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("0"));
        QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Desconocido"));
        // Medium mode shows the tax, renewal grant and profit boxes. It hides the insurance,
        // maintenance and loan/investment frame, and keeps the base inputs.
        QVERIFY(m.controlVisible(QStringLiteral("txtCirculacionDiesel")));
        QVERIFY(m.controlVisible(QStringLiteral("lblRenoveGasolina")));
        QVERIFY(m.controlVisible(QStringLiteral("txtBeneficioMinimo")));
        QVERIFY(!m.controlVisible(QStringLiteral("txtSeguroDieselTR")));
        QVERIFY(!m.controlVisible(QStringLiteral("frmCreditoInversion")));
        QVERIFY(!m.controlVisible(QStringLiteral("txtDieselMantenimiento")));
        QVERIFY(m.controlVisible(QStringLiteral("txtKMalano")));
        m.elegirModo(QStringLiteral("Basico"));
        // Basic mode hides the loan result label.
        QVERIFY(!m.controlVisible(QStringLiteral("lblAumentoPorCredito")));
        m.elegirModo(QStringLiteral("Avanzado"));
        QVERIFY(m.controlVisible(QStringLiteral("txtSeguroGasolinaTanos")));
        m.ponerEntrada(KMalano, QStringLiteral("9"));
        // The mode already chosen resets the boxes again, so the 9 goes back to "0".
        m.elegirModo(QStringLiteral("Avanzado")); // the same mode still resets
        QCOMPARE(m.entrada(KMalano), QStringLiteral("0"));
        // An unknown mode clears all three menu entries.
        m.elegirModo(QStringLiteral("Otro"));
        QVERIFY(!m.menuBasico && !m.menuMedio && !m.menuAvanzado);
    }

    void conversiones_data()
    {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aEuros");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("esperado");
        // Prices go to euros with the configured number of decimals and a decimal comma.
        QTest::newRow("diesel a euros") << int(PrecioCocheDiesel) << "2543000" << true << 2 << "15283,74";
        QTest::newRow("gasolina a euros") << int(PrecioCocheGasolina) << "2257000" << true << 2 << "13564,84";
        // Litre prices are money too and are converted like car prices.
        QTest::newRow("litro a euros") << int(PrecioLitroGasoil) << "113" << true << 2 << "0,68";
        QTest::newRow("diesel sin decimales") << int(PrecioCocheDiesel) << "2543000" << true << 0 << "15284";
        QTest::newRow("litro con un decimal") << int(PrecioLitroGasolina) << "124" << true << 1 << "0,7";
        // Consumption is not money and is left as written.
        QTest::newRow("consumo no es dinero") << int(ConsumoMedioDiesel) << "5,7" << true << 2 << "5,7";
        // "1000,9" is read with its decimal comma before conversion.
        QTest::newRow("coma decimal") << int(RenoveDiesel) << "1000,9" << true << 2 << "6,02";
        QTest::newRow("puntos de miles") << int(PrecioCocheDiesel) << "2.543.000" << true << 2 << "15283,74";
        // An empty money box becomes "0".
        QTest::newRow("vacio es cero") << int(RenoveDiesel) << "" << true << 2 << "0";
        // Back to pesetas, to the nearest peseta: the petrol price comes back one lower.
        QTest::newRow("diesel de vuelta") << int(PrecioCocheDiesel) << "15283,74" << false << 2 << "2543000";
        // 13564,84 is the two-decimal rounding of the petrol price, so on the way back it gives
        // 2256999 and not the starting 2257000.
        QTest::newRow("gasolina de vuelta") << int(PrecioCocheGasolina) << "13564,84" << false << 2 << "2256999";
        QTest::newRow("litro de vuelta") << int(PrecioLitroGasoil) << "0,68" << false << 2 << "113";
        // A decimal point in a euro amount is read like the comma.
        QTest::newRow("litro con punto de vuelta") << int(PrecioLitroGasoil) << "0.68" << false << 2 << "113";
        QTest::newRow("miles de vuelta") << int(PrecioCocheDiesel) << "15.283,74" << false << 2 << "2543000";
        // The row pairs 1 → 166, 6,01 → 1000 and 10 → 1664 show the rounding to the nearest
        // peseta.
        QTest::newRow("1 euro") << int(RenoveDiesel) << "1" << false << 2 << "166";
        QTest::newRow("6,01 euros") << int(RenoveGasolina) << "6,01" << false << 2 << "1000";
        QTest::newRow("10 euros") << int(BeneficioMinimo) << "10" << false << 2 << "1664";
        QTest::newRow("consumo no vuelve") << int(ConsumoMedioGasolina) << "7,1" << false << 2 << "7,1";
    }
    void conversiones()
    {
        QFETCH(int, entrada);
        QFETCH(QString, texto);
        QFETCH(bool, aEuros);
        QFETCH(int, decimales);
        QFETCH(QString, esperado);
        // Only the decimals are changed here; the currency stays as init set it.
        kov::estado().Configuracion.DecimalesEuro = static_cast<int16_t>(decimales);
        ponerBase(m);
        m.ponerEntrada(Entrada(entrada), texto);
        if (aEuros)
            m.ConvertirPesetasEuros();
        else
            m.ConvertirEurosPesetas();
        QCOMPARE(m.entrada(Entrada(entrada)), esperado);
        // Duracion is not money and stays at its "10" from ponerBase after either conversion.
        QCOMPARE(m.entrada(Duracion), QStringLiteral("10")); // not money
    }

    // A value too large to convert: the input-error message, and no input changes.
    void conversiones_desbordadas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aEuros");
        QTest::addColumn<QString>("proceso");
        // "3E38" is readable as an amount, but its peseta value is out of range.
        QTest::newRow("a pesetas, resultado fuera de rango") << "3E38" << false << "ConvertirEurosPesetas";
        // "1E39" is already out of range as read, in either direction.
        QTest::newRow("a pesetas, dato fuera de rango") << "1E39" << false << "ConvertirEurosPesetas";
        QTest::newRow("a euros, dato fuera de rango") << "1E39" << true << "ConvertirPesetasEuros";
    }
    void conversiones_desbordadas()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aEuros);
        QFETCH(QString, proceso);
        ponerBase(m);
        m.ponerEntrada(RenoveGasolina, texto);
        const QString diesel = m.entrada(PrecioCocheDiesel);
        if (aEuros)
            m.ConvertirPesetasEuros();
        else
            m.ConvertirEurosPesetas();
        // The message names the process that failed. The log carries it without the full stop that
        // the dialog shows.
        const QString error = "Molvane(" + proceso + "): Error sin determinar debido a fallo en la entrada de datos";
        QCOMPARE(env_->dialogos().textosMensajes(), QStringList{error + "."});
        QVERIFY(env_->log().last().endsWith("|ERROR|" + error));
        // The bad box keeps its text, and no other box was converted before the failure.
        QCOMPARE(m.entrada(RenoveGasolina), texto);
        QCOMPARE(m.entrada(PrecioCocheDiesel), diesel);
    }

    // An amount that is no number, in any money box: the numeric check's
    // message, and no input changes.
    void conversiones_sin_numero_data()
    {
        QTest::addColumn<int>("accion"); // 0 to euros, 1 to pesetas, 2 without decimals
        QTest::newRow("a euros") << 0;
        QTest::newRow("a pesetas") << 1;
        QTest::newRow("quitar decimales") << 2;
    }
    void conversiones_sin_numero()
    {
        QFETCH(int, accion);
        ponerBase(m);
        // "12abc" cannot be read as a number.
        m.ponerEntrada(DieselMantenimiento, QStringLiteral("12abc"));
        // A comma followed by a point is not a valid amount, while "120,5" below is.
        m.ponerEntrada(RenoveGasolina, QStringLiteral("1,000.5"));
        m.ponerEntrada(CirculacionDiesel, QStringLiteral("120,5"));
        if (accion == 0)
            m.ConvertirPesetasEuros();
        else if (accion == 1)
            m.ConvertirEurosPesetas();
        else
            m.ProcesoQuitarDecimales();
        // The same numeric message appears for all three actions. RenoveGasolina is named by its
        // shown name, PlanRenoveGasolina.
        QCOMPARE(env_->dialogos().textosMensajes(),
                 QStringList{"ERROR: Los datos  DieselMantenimiento, PlanRenoveGasolina no son numéricos."});
        QCOMPARE(m.entrada(DieselMantenimiento), QStringLiteral("12abc"));
        QCOMPARE(m.entrada(CirculacionDiesel), QStringLiteral("120,5"));
        // The action stopped before converting anything, so the diesel price is still in pesetas.
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("2543000"));
    }

    void quitar_decimales()
    {
        // Amounts lose their decimals by cutting toward zero, so "-7,9" becomes "-7" and not "-8".
        m.ponerEntrada(PrecioCocheDiesel, QStringLiteral("12,5"));
        // A lone decimal point is cut like the comma.
        m.ponerEntrada(PrecioCocheGasolina, QStringLiteral("12.5"));
        // An empty amount becomes "0".
        m.ponerEntrada(RenoveDiesel, QString());
        // Thousands points are dropped along with the decimals, so "1.234,56" becomes "1234".
        m.ponerEntrada(RenoveGasolina, QStringLiteral("1.234,56"));
        m.ponerEntrada(CirculacionDiesel, QStringLiteral("-7,9"));
        // The litre price is left with its decimals.
        m.ponerEntrada(PrecioLitroGasoil, QStringLiteral("0,68"));
        m.ProcesoQuitarDecimales();
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("12"));
        QCOMPARE(m.entrada(PrecioCocheGasolina), QStringLiteral("12"));
        QCOMPARE(m.entrada(RenoveDiesel), QStringLiteral("0"));
        QCOMPARE(m.entrada(RenoveGasolina), QStringLiteral("1234"));
        QCOMPARE(m.entrada(CirculacionDiesel), QStringLiteral("-7"));
        QCOMPARE(m.entrada(PrecioLitroGasoil), QStringLiteral("0,68")); // not an amount it treats
    }

    void reaplicar_configuracion_data()
    {
        QTest::addColumn<QString>("menu");    // entry ticked before the panel ("" = as configured)
        QTest::addColumn<QString>("despues"); // configured mode after the panel
        QTest::addColumn<bool>("conserva");
        // The same configured mode keeps the inputs; another mode resets them.
        QTest::newRow("mismo modo") << "" << "Avanzado" << true;
        QTest::newRow("otro modo") << "" << "Medio" << false;
        // A mode ticked in the menu that differs from the configured one counts as a change, so
        // the inputs are reset.
        QTest::newRow("modo elegido en el menu, configuracion igual") << "Medio" << "Avanzado" << false;
        QTest::newRow("el panel pone el modo del menu") << "Medio" << "Medio" << true;
        // No mode before and none after counts as no change.
        QTest::newRow("ningun modo antes ni despues") << "Otro" << "Ninguno" << true;
    }
    void reaplicar_configuracion()
    {
        QFETCH(QString, menu);
        QFETCH(QString, despues);
        QFETCH(bool, conserva);
        // An empty menu value keeps the mode the form loaded with.
        if (!menu.isEmpty())
            m.elegirModo(menu);
        ponerBase(m);
        m.ponerEntrada(BeneficioMinimo, QStringLiteral("100000"));
        // The loan box is ticked before its rate is typed, since ticking resets the rate to "0".
        m.ponerChkPideCredito(true);
        m.ponerEntrada(Interes, QStringLiteral("7"));
        kov::estado().Configuracion.ModoEntradaDatos = despues;
        m.ReaplicarConfiguracion();
        QCOMPARE(m.entrada(PrecioCocheDiesel), conserva ? QStringLiteral("2543000") : QStringLiteral("0"));
        // On a reset BeneficioMinimo is left empty while the prices get "0"; the expected values
        // differ to match.
        QCOMPARE(m.entrada(BeneficioMinimo), conserva ? QStringLiteral("100000") : QString());
        // The configuration's loan box is off: its rates go back to "0" either way.
        QVERIFY(!m.chkPideCredito());
        QCOMPARE(m.entrada(Interes), QStringLiteral("0"));
        // A configured "Ninguno" leaves no menu entry ticked.
        QCOMPARE(m.modoMarcado(), despues == QLatin1String("Ninguno") ? QString() : despues);
    }

    // ---- Example cars -------------------------------------------------------------------
    void ejemplo_por_modo_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("esperado"); // inputs that must hold these texts
        // These boxes are filled in every mode, with the litre prices taken from the current
        // prices set in the slot.
        const QStringList par = {"MarcaModeloDiesel=Opel Astra DTI 16v 100cv", "PrecioCocheDiesel=2543000",
                                 "ConsumoMedioGasolina=7,1", "PrecioLitroGasoil=113", "PrecioLitroGasolina=124",
                                 "Duracion=10", "KMalano=15000"};
        // In basic mode the tax and profit boxes keep the marker 7, so the example does not fill
        // them.
        QTest::newRow("Basico") << "Basico" << (QStringList(par) << "CirculacionDiesel=7" << "BeneficioMinimo=7");
        // In medium mode tax, grant and profit are filled, and the insurance keeps the marker.
        QTest::newRow("Medio") << "Medio"
                               << (QStringList(par) << "CirculacionDiesel=20000" << "RenoveGasolina=120000"
                                                    << "BeneficioMinimo=100000" << "SeguroDieselTR=7");
        // In advanced mode everything is filled: the loan rate is "0" and the investment rate is
        // 3.
        QTest::newRow("Avanzado") << "Avanzado"
                                  << (QStringList(par) << "BeneficioMinimo=150000" << "SeguroDieselTR=150000"
                                                       << "SeguroGasolinaTanos=7" << "GasolinaPrecio2mano=200000"
                                                       << "Interes=0" << "InteresInversion=3");
        // With no mode ticked, the example fills nothing.
        QTest::newRow("ninguno") << "Otro" << QStringList{"MarcaModeloDiesel=7", "PrecioCocheDiesel=7", "KMalano=7"};
    }
    void ejemplo_por_modo()
    {
        QFETCH(QString, modo);
        QFETCH(QStringList, esperado);
        // The example's litre prices are read from these current prices, as the "PrecioLitro"
        // values in the list show.
        kov::estado().PrecioGasoilActual = QStringLiteral("113");
        kov::estado().PrecioGasolinaActual = QStringLiteral("124");
        m.elegirModo(modo);
        m.ponerChkInvierte(true);
        // Every box gets the marker 7, so a box the example skips still holds it.
        for (int i = 0; i < NumEntradas; ++i)
            m.ponerEntrada(Entrada(i), QStringLiteral("7"));
        // A result set to 5 proves the example clears the labels.
        m.ponerResultado(lblTotal, QStringLiteral("5"));
        m.ProcesoEjemplo();
        for (const QString& c : esperado) {
            const int igual = c.indexOf(u'=');
            QCOMPARE(m.entrada(QStringLiteral("txt") + c.left(igual)), c.mid(igual + 1));
        }
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("0"));
        QVERIFY(m.chkInvierte() && !m.chkPideCredito()); // the boxes are only read
    }
};

// QTEST_MAIN builds the application object and runs every slot of the class.
QTEST_MAIN(TestMolvaneCalculo)
#include "tst_molvane_calculo.moc"
