// The three amortisation reports' figures, straight from the calculations.
#include "Fixturas.h"
#include "amortisation/core/CalculosInformes.h"

#include <QTest>
#include <cmath>

using namespace kov::informe;
using fixturas::Dato;

namespace {

// Picks the calculator data by fixture name. "euros" rewrites the money boxes of the pesetas
// example and adds a credit increase of 500 and an investment gain of 300. "completo" takes the
// full pesetas set. Any other name, such as "pesetas", keeps the plain example.
DatosCalculadora conFixtura(const QString& nombre)
{
    DatosCalculadora d = fixturas::ejemploPesetas();
    if (nombre == QLatin1String("euros")) {
        d.moneda = QStringLiteral("Euros");
        d[Dato::PrecioCocheDiesel] = QStringLiteral("15000");
        d[Dato::SeguroDieselTR] = QStringLiteral("480");
        d[Dato::SeguroDieselT] = QStringLiteral("300");
        d[Dato::CirculacionDiesel] = QStringLiteral("60");
        d[Dato::DieselMantenimiento] = QStringLiteral("240");
        d[Dato::PrecioLitroGasoil] = QStringLiteral("0,72");
        d[Dato::PrecioCocheGasolina] = QStringLiteral("12600");
        d[Dato::SeguroGasolinaTR] = QStringLiteral("450");
        d[Dato::SeguroGasolinaT] = QStringLiteral("270");
        d[Dato::CirculacionGasolina] = QStringLiteral("48");
        d[Dato::GasolinaMantenimiento] = QStringLiteral("210");
        d[Dato::PrecioLitroGasolina] = QStringLiteral("0,79");
        d.aumentoPorCredito = QStringLiteral("500");
        d.beneficio = QStringLiteral("300");
    } else if (nombre == QLatin1String("completo")) {
        d = fixturas::completoPesetas();
    }
    return d;
}

ContenidoRejilla informe2(const DatosCalculadora& d)
{
    // 51 rows: the heading and the distances 1000..50000 by 1000. A stopped calculation only
    // warns, so the partly filled grid is still returned for comparison.
    ContenidoRejilla r(51, 3, {1200, 1200, 1200});
    if (!CalcularInforme2(d, r))
        qWarning("cost-per-km report stopped");
    return r;
}

ContenidoRejilla informe3(const DatosCalculadora& d, bool* bien = nullptr)
{
    // 13 rows (heading plus twelve months) and four columns; bien, when given, receives whether
    // the calculation finished.
    ContenidoRejilla r(13, 4, {1200, 1200, 1200, 1200});
    const bool b = CalcularInforme3(d, r);
    if (bien)
        *bien = b;
    return r;
}

ContenidoRejilla informe1(const DatosCalculadora& d, bool* bien = nullptr)
{
    // 19 rows of caption, cost and km, with the first column 2700 wide and the others 1200.
    ContenidoRejilla r(19, 3, {2700, 1200, 1200});
    const bool b = CalcularInforme1(d, r);
    if (bien)
        *bien = b;
    return r;
}

// Counts data rows whose petrol cell ends with the <--> marker; row 0, the heading, is skipped.
int filasMarcadas(const ContenidoRejilla& r)
{
    int n = 0;
    for (int f = 1; f < r.filas(); ++f)
        n += r.texto(f, 2).endsWith(QLatin1String("<-->")) ? 1 : 0;
    return n;
}

} // namespace

// QTest runs the slots in declaration order, and each name_data slot supplies the rows for the
// slot of the same name. The groups cover the cost-per-km report, the monthly fuel spending, the
// amortisation report and the flattened lines.
class TstCalculosInformes : public QObject {
    Q_OBJECT
private slots:
    void costeKM_data();
    void costeKM();
    void costeKMUnaSolaMarca();
    void costeKMSinMarcaCuandoGasolinaSiempreMasBarata();
    void costeKMEntradaIlegibleSeDetiene();

    void gastoGasolina_data();
    void gastoGasolina();
    void gastoGasolinaEntradaIlegible_data();
    void gastoGasolinaEntradaIlegible();

    void amortizacion_data();
    void amortizacion();
    void amortizacionAhorroCeroDaCeroKm();
    void amortizacionDuracionDecimal();
    void amortizacionFallos_data();
    void amortizacionFallos();

    void lineas();
};

void TstCalculosInformes::costeKM_data()
{
    QTest::addColumn<QString>("fixtura");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("km");
    QTest::addColumn<QString>("diesel");
    QTest::addColumn<QString>("gasolina");
    // Pesetas: costs floored; the mark goes to the first distance where the
    // unrounded diesel cost is lower (28,78 < 28,84 at 28000 km).
    QTest::newRow("pts 1000") << "pesetas" << 1 << "1000" << "613" << "524";
    // Row n is n × 1000 km, so the fila column also fixes the distance shown.
    QTest::newRow("pts 10000") << "pesetas" << 10 << "10000" << "67" << "61";
    QTest::newRow("pts 25000 equal, diesel dearer") << "pesetas" << 25 << "25000" << "31" << "31";
    QTest::newRow("pts 27000") << "pesetas" << 27 << "27000" << "29" << "29";
    QTest::newRow("pts 28000 marked") << "pesetas" << 28 << "28000" << "28" << "28<-->";
    // Diesel is cheaper here yet unmarked, because only the first crossing carries the mark.
    QTest::newRow("pts 31000 unmarked") << "pesetas" << 31 << "31000" << "26" << "27";
    QTest::newRow("pts 32000") << "pesetas" << 32 << "32000" << "26" << "26";
    QTest::newRow("pts 50000") << "pesetas" << 50 << "50000" << "19" << "20";
    // Euros: two decimals with a comma; credit 500 raises the diesel,
    // investment gain 300 lowers the petrol.
    QTest::newRow("eur 1000") << "euros" << 1 << "1000" << "3,78" << "3,09";
    QTest::newRow("eur 2000") << "euros" << 2 << "2000" << "1,91" << "1,58";
    QTest::newRow("eur 10000") << "euros" << 10 << "10000" << "0,42" << "0,37";
    QTest::newRow("eur 36000 marked") << "euros" << 36 << "36000" << "0,15" << "0,15<-->";
    QTest::newRow("eur 50000") << "euros" << 50 << "50000" << "0,12" << "0,12";
}

void TstCalculosInformes::costeKM()
{
    QFETCH(QString, fixtura);
    QFETCH(int, fila);
    const ContenidoRejilla r = informe2(conFixtura(fixtura));
    // The heading's first cell keeps general alignment while the petrol cells of data rows are
    // centred.
    QCOMPARE(r.fila(0), (QStringList{"KM Realizados", "Diesel", "Gasolina"}));
    QCOMPARE(r.alineacion(0, 0), ContenidoRejilla::Alineacion::General);
    QCOMPARE(r.alineacion(fila, 2), ContenidoRejilla::Alineacion::Centrada);
    // QTEST compares each cell against the row's column of the same name.
    QTEST(r.texto(fila, 0), "km");
    QTEST(r.texto(fila, 1), "diesel");
    QTEST(r.texto(fila, 2), "gasolina");
}

void TstCalculosInformes::costeKMUnaSolaMarca()
{
    // Each fixture's 50 rows carry exactly one mark.
    QCOMPARE(filasMarcadas(informe2(conFixtura("pesetas"))), 1);
    QCOMPARE(filasMarcadas(informe2(conFixtura("euros"))), 1);
}

void TstCalculosInformes::costeKMSinMarcaCuandoGasolinaSiempreMasBarata()
{
    DatosCalculadora d = conFixtura("pesetas");
    // At 9 l/100 km diesel never undercuts petrol over the 50 rows, yet the report still runs to
    // its last row.
    d[Dato::ConsumoMedioDiesel] = QStringLiteral("9");
    const ContenidoRejilla r = informe2(d);
    QCOMPARE(filasMarcadas(r), 0);
    QCOMPARE(r.texto(50, 0), QStringLiteral("50000"));
}

void TstCalculosInformes::costeKMEntradaIlegibleSeDetiene()
{
    DatosCalculadora d = conFixtura("pesetas");
    // A petrol price that does not read stops the report, and row 1's diesel cell is left empty.
    d[Dato::PrecioLitroGasolina] = QStringLiteral("mucho");
    ContenidoRejilla r(51, 3, {1200, 1200, 1200});
    QVERIFY(!CalcularInforme2(d, r));
    QCOMPARE(r.texto(1, 1), QString());
    // The same grid is reused; a car life of 0 also makes the calculation answer false.
    d = conFixtura("pesetas");
    d[Dato::Duracion] = QStringLiteral("0");
    QVERIFY(!CalcularInforme2(d, r));
}

void TstCalculosInformes::gastoGasolina_data()
{
    QTest::addColumn<QString>("kmAno");
    QTest::addColumn<QString>("cmDiesel");
    QTest::addColumn<QString>("litroDiesel");
    QTest::addColumn<QString>("cmGasolina");
    QTest::addColumn<QString>("litroGasolina");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QStringList>("celdas");
    // 15000 km a year is 1250 km a month. Diesel is 1250 × 6 / 100 × 119 = 8925 and petrol 1250 ×
    // 8 / 100 × 131 = 13100, and both add up month by month.
    QTest::newRow("15000 Enero") << "15000" << "6" << "119" << "8" << "131" << 1
                                 << QStringList{"Enero", "1250", "8925", "13100"};
    QTest::newRow("15000 Noviembre") << "15000" << "6" << "119" << "8" << "131" << 11
                                     << QStringList{"Noviembre", "13750", "98175", "144100"};
    QTest::newRow("15000 Diciembre") << "15000" << "6" << "119" << "8" << "131" << 12
                                     << QStringList{"Diciembre", "15000", "107100", "157200"};
    QTest::newRow("12000 Enero") << "12000" << "6" << "119" << "8" << "131" << 1
                                 << QStringList{"Enero", "1000", "7140", "10480"};
    QTest::newRow("12000 Septiem") << "12000" << "6" << "119" << "8" << "131" << 9
                                   << QStringList{"Septiem", "9000", "64260", "94320"};
    QTest::newRow("12000 Diciembre") << "12000" << "6" << "119" << "8" << "131" << 12
                                     << QStringList{"Diciembre", "12000", "85680", "125760"};
    // Exact cumulative figures, floored: the year ends at 10000 km.
    QTest::newRow("10000 Enero") << "10000" << "6" << "119" << "8" << "131" << 1
                                 << QStringList{"Enero", "833", "5950", "8733"};
    QTest::newRow("10000 Junio") << "10000" << "6" << "119" << "8" << "131" << 6
                                 << QStringList{"Junio", "5000", "35700", "52400"};
    QTest::newRow("10000 Diciembre") << "10000" << "6" << "119" << "8" << "131" << 12
                                     << QStringList{"Diciembre", "10000", "71400", "104800"};
    // Euro prices: the fractions of a euro are dropped from the totals shown.
    QTest::newRow("euros Enero") << "10000" << "5,5" << "1,119" << "7,2" << "1,249" << 1
                                 << QStringList{"Enero", "833", "51", "74"};
    QTest::newRow("euros Diciembre") << "10000" << "5,5" << "1,119" << "7,2" << "1,249" << 12
                                     << QStringList{"Diciembre", "10000", "615", "899"};
    // 4,1 x 1 x 30 is 123 exactly, though binary arithmetic gives 122,99...
    QTest::newRow("exact floor") << "12000" << "4,1" << "1" << "4" << "1,14" << 3
                                 << QStringList{"Marzo", "3000", "123", "136"};
    QTest::newRow("exact floor petrol") << "12000" << "4,1" << "1" << "4" << "1,14" << 5
                                        << QStringList{"Mayo", "5000", "205", "228"};
}

void TstCalculosInformes::gastoGasolina()
{
    // The pesetas example supplies every other box; only the five fetched values change.
    QFETCH(int, fila);
    DatosCalculadora d = fixturas::ejemploPesetas();
    QFETCH(QString, kmAno);
    QFETCH(QString, cmDiesel);
    QFETCH(QString, litroDiesel);
    QFETCH(QString, cmGasolina);
    QFETCH(QString, litroGasolina);
    d[Dato::KMalano] = kmAno;
    d[Dato::ConsumoMedioDiesel] = cmDiesel;
    d[Dato::PrecioLitroGasoil] = litroDiesel;
    d[Dato::ConsumoMedioGasolina] = cmGasolina;
    d[Dato::PrecioLitroGasolina] = litroGasolina;
    bool bien = false;
    const ContenidoRejilla r = informe3(d, &bien);
    QVERIFY(bien);
    QCOMPARE(r.fila(0), (QStringList{"Mes", "KM", "Coste diesel", "Coste gasolina"}));
    QTEST(r.fila(fila), "celdas");
    // Every cell of the checked row, the month caption included, is centred.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(r.alineacion(fila, c), ContenidoRejilla::Alineacion::Centrada);
}

void TstCalculosInformes::gastoGasolinaEntradaIlegible_data()
{
    // The Dato is stored as an int in the table and converted back with Dato(dato) in the test.
    QTest::addColumn<int>("dato");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("enero"); // what January shows when the report stops
    // Cells are written as they are worked out; the rest stay empty.
    QTest::newRow("km a year empty") << int(Dato::KMalano) << "" << QStringList{"Enero", "", "", ""};
    QTest::newRow("diesel consumption") << int(Dato::ConsumoMedioDiesel) << "seis"
                                        << QStringList{"Enero", "1250", "", ""};
    // 1E306 reads as a number, but the diesel cost comes out beyond the double range, so the
    // diesel cell stays empty.
    QTest::newRow("diesel overflows") << int(Dato::ConsumoMedioDiesel) << "1E306"
                                      << QStringList{"Enero", "1250", "", ""};
    QTest::newRow("petrol price") << int(Dato::PrecioLitroGasolina) << "131,5 pts"
                                  << QStringList{"Enero", "1250", "8925", ""};
    // 1E40 fits a double but not a single-precision float.
    QTest::newRow("petrol beyond single") << int(Dato::PrecioLitroGasolina) << "1E40"
                                          << QStringList{"Enero", "1250", "8925", ""};
}

void TstCalculosInformes::gastoGasolinaEntradaIlegible()
{
    QFETCH(int, dato);
    QFETCH(QString, texto);
    DatosCalculadora d = fixturas::ejemploPesetas();
    d[Dato(dato)] = texto;
    // bien starts true, so the check proves the call set it to false.
    bool bien = true;
    const ContenidoRejilla r = informe3(d, &bien);
    QVERIFY(!bien);
    QTEST(r.fila(1), "enero");
    // February shows only its caption, so nothing after the first failure is worked out. The month
    // captions are still written, down to Diciembre.
    QCOMPARE(r.fila(2), (QStringList{"Febrero", "", "", ""}));
    QCOMPARE(r.texto(12, 0), QStringLiteral("Diciembre"));
}

void TstCalculosInformes::amortizacion_data()
{
    QTest::addColumn<int>("fila");
    QTest::addColumn<QStringList>("celdas");
    QTest::newRow("headings") << 0 << QStringList{"", "Coste", "Kilometros"};
    QTest::newRow("blank 1") << 1 << QStringList{"", "", ""};
    // Saving per km 10,48 - 7,14 = 3,34.
    QTest::newRow("precio") << 2 << QStringList{"Diferencia en precio", "400000", "119760"};
    // Insurance for diesel is 80000 + 4 × 50000 = 280000, against 75000 + 4 × 45000 = 255000 for
    // petrol.
    QTest::newRow("seguro") << 3 << QStringList{"Diferencia en seguro", "25000", "7485"};
    // The yearly item times the five-year life: (10000 - 8000) × 5.
    QTest::newRow("circulacion") << 4 << QStringList{"Diferencia en I.Circulacion", "10000", "2994"};
    QTest::newRow("mantenimiento") << 5 << QStringList{"Diferencia en costes mantenimiento", "25000", "7485"};
    QTest::newRow("renove") << 6 << QStringList{"Diferencia en plan renove", "100000", "29940"};
    QTest::newRow("credito") << 7 << QStringList{"Diferencia en credito", "0", "0"};
    // Negative: rounded towards minus infinity (-59880,24 -> -59881).
    QTest::newRow("venta") << 8 << QStringList{"Diferencia en precio venta", "-200000", "-59881"};
    QTest::newRow("inversion") << 9 << QStringList{"Beneficios obtenidos en inversión", "123456,5", "36963"};
    QTest::newRow("minimo") << 10 << QStringList{"Beneficio minimo de amortización", "50000", "14970"};
    // The cost total is the sum of rows 2..10. The km total, 533456,5 / 3,34 ≈ 159717,5, is not
    // the sum of the floored rows, which comes to 159716.
    QTest::newRow("totales") << 12 << QStringList{"Totales", "533456,5", "159717"};
    QTest::newRow("km diesel") << 14 << QStringList{"Coste por KM en diesel", "26,69", ""};
    QTest::newRow("km gasolina") << 15 << QStringList{"Coste por KM en gasolina", "27,06", ""};
    // 159717 over 5 years is about 31943,4, and 31943 / 12 is about 2661,9; both are shown
    // floored.
    QTest::newRow("anual") << 17 << QStringList{"Amortizado (anual)", "", "31943"};
    QTest::newRow("mensual") << 18 << QStringList{"Amortizado (mensual)", "", "2661"};
}

void TstCalculosInformes::amortizacion()
{
    QFETCH(int, fila);
    bool bien = false;
    const ContenidoRejilla r = informe1(fixturas::completoPesetas(), &bien);
    QVERIFY(bien);
    QTEST(r.fila(fila), "celdas");
    // Only non-empty km cells must be centred; captions always keep general alignment.
    if (!r.texto(fila, 2).isEmpty())
        QCOMPARE(r.alineacion(fila, 2), ContenidoRejilla::Alineacion::Centrada);
    QCOMPARE(r.alineacion(fila, 0), ContenidoRejilla::Alineacion::General);
}

void TstCalculosInformes::amortizacionAhorroCeroDaCeroKm()
{
    DatosCalculadora d = fixturas::completoPesetas();
    // Petrol now costs the same per km as diesel, so the saving per km is 0.
    d[Dato::ConsumoMedioGasolina] = QStringLiteral("6");
    d[Dato::PrecioLitroGasolina] = QStringLiteral("119");
    // Starts at -1 so the comparison proves CalcularKM wrote 0.
    float km = -1;
    QVERIFY(CalcularKM(d, 1000, km));
    QCOMPARE(km, 0.0f);
    const ContenidoRejilla r = informe1(d);
    // Every km cell of the item rows, the total and both amortised figures read 0.
    for (int f = 2; f <= 10; ++f)
        QCOMPARE(r.texto(f, 2), QStringLiteral("0"));
    QCOMPARE(r.texto(12, 2), QStringLiteral("0"));
    QCOMPARE(r.texto(17, 2), QStringLiteral("0"));
    QCOMPARE(r.texto(18, 2), QStringLiteral("0"));
}

void TstCalculosInformes::amortizacionDuracionDecimal()
{
    // "7,5" years: 7,5 in the yearly items and in the yearly figures below.
    DatosCalculadora d = fixturas::completoPesetas();
    d[Dato::Duracion] = QStringLiteral("7,5");
    bool bien = false;
    const ContenidoRejilla r = informe1(d, &bien);
    QVERIFY(bien);
    // Circulation (10000 - 8000) × 7,5 = 15000 and maintenance (40000 - 35000) × 7,5 = 37500.
    QCOMPARE(r.texto(4, 1), QStringLiteral("15000"));
    QCOMPARE(r.texto(5, 1), QStringLiteral("37500"));
    const double totalKm = r.texto(12, 2).toDouble();
    QCOMPARE(r.texto(17, 2), QString::number(std::floor(totalKm / 7.5)));
    QCOMPARE(r.texto(18, 2), QString::number(std::floor(totalKm / 7.5 / 12)));
}

void TstCalculosInformes::amortizacionFallos_data()
{
    QTest::addColumn<QString>("beneficio");
    QTest::addColumn<QString>("duracion");
    QTest::addColumn<int>("ultimaFilaEscrita"); // 0: no value cell written
    // A caption the reading rejects stops before anything is written.
    QTest::newRow("empty gain caption") << "" << "5" << 0;
    // No car life: no yearly figures.
    QTest::newRow("car life 0") << "0" << "0" << 15;
}

void TstCalculosInformes::amortizacionFallos()
{
    QFETCH(QString, beneficio);
    QFETCH(QString, duracion);
    QFETCH(int, ultimaFilaEscrita);
    DatosCalculadora d = fixturas::completoPesetas();
    d.beneficio = beneficio;
    d[Dato::Duracion] = duracion;
    bool bien = true;
    const ContenidoRejilla r = informe1(d, &bien);
    QVERIFY(!bien);
    // The captions are written in every case, from the first item row to the last.
    QCOMPARE(r.texto(2, 0), QStringLiteral("Diferencia en precio"));
    QCOMPARE(r.texto(18, 0), QStringLiteral("Amortizado (mensual)"));
    // The cost column is empty for the rejected caption and written up to row 15 for a zero car
    // life. The yearly and monthly km cells stay empty in both cases.
    QCOMPARE(r.texto(2, 1).isEmpty(), ultimaFilaEscrita == 0);
    QCOMPARE(r.texto(15, 1).isEmpty(), ultimaFilaEscrita < 15);
    QCOMPARE(r.texto(17, 2), QString());
    QCOMPARE(r.texto(18, 2), QString());
}

void TstCalculosInformes::lineas()
{
    // Amortisation report: caption, its tabs, cost, two tabs, km; no trailing tab.
    const QStringList l1 = lineasInforme1(informe1(fixturas::completoPesetas()));
    QCOMPARE(l1.size(), 19);
    QCOMPARE(l1[0], QStringLiteral("\t\t\t\t\tCoste\t\tKilometros"));
    QCOMPARE(l1[1], QStringLiteral("\t\t\t\t\t"));
    QCOMPARE(l1[11], QStringLiteral("\t\t\t\t\t\t\t"));
    QCOMPARE(l1[5], QStringLiteral("Diferencia en costes mantenimiento\t25000\t\t7485"));
    QCOMPARE(l1[14], QStringLiteral("Coste por KM en diesel\t\t26,69\t\t"));

    // Cost per km: two tabs after every distance.
    const QStringList l2 = lineasInforme2(informe2(conFixtura("pesetas")));
    QCOMPARE(l2.size(), 51);
    QCOMPARE(l2[0], QStringLiteral("KM Realizados\tDiesel\tGasolina\t"));
    // The marked row keeps the marker inside the petrol cell.
    QCOMPARE(l2[28], QStringLiteral("28000\t\t28\t28<-->\t"));

    // Fuel spending: one tab after the two nine-letter months.
    const QStringList l3 = lineasInforme3(informe3(fixturas::ejemploPesetas()));
    QCOMPARE(l3.size(), 13);
    QCOMPARE(l3[0], QStringLiteral("Mes\t\tKM\tCoste diesel\tCoste gasolina\t"));
    QCOMPARE(l3[1], QStringLiteral("Enero\t\t1250\t8925\t\t13100\t"));
    QCOMPARE(l3[10], QStringLiteral("Octubre\t\t12500\t89250\t\t131000\t"));
    // A diesel cost is followed by two TABs and a petrol cost by one, so every line ends on a TAB.
    QCOMPARE(l3[11], QStringLiteral("Noviembre\t13750\t98175\t\t144100\t"));
    QCOMPARE(l3[12], QStringLiteral("Diciembre\t15000\t107100\t\t157200\t"));
}

// Runs the slots under a core application, with no GUI.
QTEST_GUILESS_MAIN(TstCalculosInformes)
#include "tst_calculos_informes.moc"
