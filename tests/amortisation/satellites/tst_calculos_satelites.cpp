// The sums of the calculator's small windows, without windows: fuel cost
// per 100 km, weighted consumption and yearly maintenance, with the worked
// figures of each window.
#include "amortisation/core/CalculosSatelites.h"

#include <QTest>

using namespace kov::amortizacion;

using Partidas = std::array<PartidaMantenimiento, PartidasMantenimiento>;
// Lets QTest::addColumn and QFETCH carry the std::array of maintenance items as a row value.
Q_DECLARE_METATYPE(Partidas)

namespace {
// Stands in the expected columns for a std::nullopt result. It must never be a text the sums can
// produce.
const QString kNada = QStringLiteral("<vacío>"); // a result left empty
QString mostrar(const std::optional<QString>& v) { return v ? *v : kNada; }
} // namespace

class TstCalculosSatelites : public QObject {
    Q_OBJECT
private slots:
    void camposVacios_data();
    void camposVacios();
    void ahorro100_data();
    void ahorro100();
    void consumoPonderado_data();
    void consumoPonderado();
    void mantenimiento_data();
    void mantenimiento();
    void mediaMantenimientoAnual_data();
    void mediaMantenimientoAnual();
};

// Per these rows, only an empty text or the exact text "0" counts as missing. "0,0", "00" and " 0"
// pass, and lists of two or four texts are both accepted.
void TstCalculosSatelites::camposVacios_data()
{
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<bool>("falla");
    QTest::newRow("all filled") << QStringList{"8", "131", "6", "119"} << false;
    QTest::newRow("one empty") << QStringList{"8", "", "6", "119"} << true;
    QTest::newRow("exact zero") << QStringList{"8", "131", "6", "0"} << true;
    QTest::newRow("0,0 passes") << QStringList{"8", "0,0", "6", "119"} << false;
    QTest::newRow("00 passes") << QStringList{"00", "131"} << false;
    QTest::newRow("blank zero passes") << QStringList{" 0", "131"} << false;
}

void TstCalculosSatelites::camposVacios()
{
    QFETCH(QStringList, textos);
    QFETCH(bool, falla);
    QCOMPARE(HayCamposVaciosOCero(textos), falla);
}

void TstCalculosSatelites::ahorro100_data()
{
    QTest::addColumn<QString>("consumoGasolina");
    QTest::addColumn<QString>("precioGasolina");
    QTest::addColumn<QString>("consumoDiesel");
    QTest::addColumn<QString>("precioGasoil");
    QTest::addColumn<QString>("gasolina");
    QTest::addColumn<QString>("gasoil");
    QTest::addColumn<QString>("diferencia");
    QTest::addColumn<bool>("fallo");
    // Each result is consumption times price per 100 km, and the difference is petrol minus
    // diesel: 8 × 131 = 1048, 6 × 119 = 714, and 1048 − 714 = 334. Results use a decimal comma:
    // 7,5 × 131 = 982,5.
    QTest::newRow("pesetas worked example") << "8" << "131" << "6" << "119" << "1048" << "714" << "334" << false;
    QTest::newRow("decimal comma") << "7,5" << "131" << "6" << "119" << "982,5" << "714" << "268,5" << false;
    QTest::newRow("price 0,0 gives 0") << "8" << "131" << "6" << "0,0" << "1048" << "0" << "1048" << false;
    QTest::newRow("petrol cheaper: negative") << "5" << "1" << "6" << "1" << "5" << "6" << "-1" << false;
    // 8,2 × 1,159 = 9,5038 and 6,1 × 1,049 = 6,3989, a difference of 3,1049. Four decimals come
    // through unrounded.
    QTest::newRow("euros with decimals") << "8,2" << "1,159" << "6,1" << "1,049" << "9,5038" << "6,3989" << "3,1049"
                                         << false;
    // A failure empties only what depends on the bad text. With the diesel consumption empty, the
    // petrol cost 1048 is still given, the diesel cost and the difference are empty, and fallo is
    // set.
    QTest::newRow("petrol consumption empty") << "" << "131" << "6" << "119" << kNada << kNada << kNada << true;
    QTest::newRow("diesel consumption empty") << "8" << "131" << "" << "119" << "1048" << kNada << kNada << true;
    QTest::newRow("lone point is the decimal mark") << "8.5" << "131" << "6" << "119" << "1113,5" << "714" << "399,5"
                                                    << false;
    // A point with three digits after it groups thousands, so "1.310" reads as 1310 and 8 × 1310 =
    // 10480. "8.5", by contrast, reads as 8,5. Mixing both marks as in "1,310.5" fails every
    // result.
    QTest::newRow("thousands point") << "8" << "1.310" << "6" << "1.190" << "10480" << "7140" << "3340" << false;
    QTest::newRow("wrongly grouped") << "8" << "1,310.5" << "6" << "119" << kNada << kNada << kNada << true;
    // 1E300 × 1E300 is beyond the double range, so all three results fail.
    QTest::newRow("overflow") << "1E300" << "1E300" << "6" << "119" << kNada << kNada << kNada << true;
}

void TstCalculosSatelites::ahorro100()
{
    QFETCH(QString, consumoGasolina);
    QFETCH(QString, precioGasolina);
    QFETCH(QString, consumoDiesel);
    QFETCH(QString, precioGasoil);
    QFETCH(QString, gasolina);
    QFETCH(QString, gasoil);
    QFETCH(QString, diferencia);
    QFETCH(bool, fallo);
    const auto r = CalcularAhorro100(consumoGasolina, precioGasolina, consumoDiesel, precioGasoil);
    QCOMPARE(mostrar(r.gasolina), gasolina);
    QCOMPARE(mostrar(r.gasoil), gasoil);
    QCOMPARE(mostrar(r.diferencia), diferencia);
    QCOMPARE(r.fallo, fallo);
}

void TstCalculosSatelites::consumoPonderado_data()
{
    QTest::addColumn<QString>("urbano");
    QTest::addColumn<QString>("extraurbano");
    QTest::addColumn<QString>("kmUrbanos");
    QTest::addColumn<QString>("kmExtraurbanos");
    QTest::addColumn<QString>("esperado");
    // (urban × urban share + extra-urban × extra-urban share) / 100, shown with one decimal: 7,6 ×
    // 20 + 4,6 × 80 = 520, and 520 / 100 = 5,2.
    QTest::newRow("example diesel 20/80") << "7,6" << "4,6" << "20" << "80" << "5,2";
    QTest::newRow("example petrol 20/80") << "9,6" << "5,6" << "20" << "80" << "6,4";
    QTest::newRow("weighted 35/65") << "6" << "4" << "35" << "65" << "4,7";
    // The divisor stays 100 whatever the shares add up to: 6 × 50 + 4 × 100 = 700, shown as 7,0.
    QTest::newRow("shares not normalised") << "6" << "4" << "50" << "100" << "7,0";
    // 0,5 × 20 + 0,1 × 80 = 18, so 0,18 shows as "0,2", with the leading zero kept.
    QTest::newRow("one integer digit at least") << "0,5" << "0,1" << "20" << "80" << "0,2";
    QTest::newRow("negative accepted") << "-6" << "4" << "50" << "50" << "-1,0";
    QTest::newRow("empty box fails") << "" << "4" << "50" << "50" << kNada;
    // 6 × 20,5 + 4 × 79,5 = 441 gives 4,41, shown as 4,4. "20abc" fails because trailing letters
    // are not ignored.
    QTest::newRow("point share is the decimal mark") << "6" << "4" << "20.5" << "79,5" << "4,4";
    QTest::newRow("letters after a share fail") << "6" << "4" << "20abc" << "80" << kNada;
    // 1E40 is beyond the single-precision range, so the sum fails.
    QTest::newRow("beyond single fails") << "6" << "1E40" << "50" << "50" << kNada;
}

void TstCalculosSatelites::consumoPonderado()
{
    QFETCH(QString, urbano);
    QFETCH(QString, extraurbano);
    QFETCH(QString, kmUrbanos);
    QFETCH(QString, kmExtraurbanos);
    QFETCH(QString, esperado);
    QCOMPARE(mostrar(ConsumoPonderado(urbano, extraurbano, kmUrbanos, kmExtraurbanos)), esperado);
}

void TstCalculosSatelites::mantenimiento_data()
{
    using P = PartidaMantenimiento;
    QTest::addColumn<Partidas>("partidas");
    QTest::addColumn<QString>("kmano");
    QTest::addColumn<QString>("esperado");
    // Five items of cost and interval in km. Each adds cost × km per year / interval. Diesel at
    // 15000: 15000 + 6000 + 4000 + 3000 + 4000 = 32000. At 20000 the total is 42666,666…, shown
    // with two decimals as "42666,66".
    const Partidas diesel{P{"50000", "50000"}, P{"4000", "10000"}, P{"4000", "15000"}, P{"4000", "20000"},
                          P{"8000", "30000"}};
    const Partidas gasolina{P{"50000", "50000"}, P{"4000", "10000"}, P{"4000", "20000"}, P{"4000", "20000"},
                            P{"8000", "30000"}};
    QTest::newRow("example diesel 15000") << diesel << "15000" << "32000";
    QTest::newRow("example petrol 15000") << gasolina << "15000" << "31000";
    QTest::newRow("example diesel 20000") << diesel << "20000" << "42666,66";
    QTest::newRow("example petrol 20000") << gasolina << "20000" << "41333,33";
    Partidas cero = diesel;
    // A zero interval, "0,0", makes the whole yearly sum fail instead of dividing by zero.
    cero[2].km = "0,0";
    QTest::newRow("interval 0,0 fails") << cero << "15000" << kNada;
    Partidas texto = diesel;
    texto[4].coste = "ocho mil";
    QTest::newRow("cost not a number fails") << texto << "15000" << kNada;
    QTest::newRow("km per year not a number fails") << diesel << "" << kNada;
    Partidas grande = diesel;
    // 1E35 × 15000 / 1 is beyond the single-precision range, so the sum fails.
    grande[0].coste = "1E35";
    grande[0].km = "1";
    QTest::newRow("beyond single fails") << grande << "15000" << kNada;
}

void TstCalculosSatelites::mantenimiento()
{
    QFETCH(Partidas, partidas);
    QFETCH(QString, kmano);
    QFETCH(QString, esperado);
    const auto km = KmAlAno(kmano);
    // km per year is parsed first. When it fails, MantenimientoAnual is not called and the result
    // is empty, which covers the empty km row.
    const std::optional<QString> r = km ? MantenimientoAnual(partidas, *km) : std::nullopt;
    QCOMPARE(mostrar(r), esperado);
}

void TstCalculosSatelites::mediaMantenimientoAnual_data()
{
    QTest::addColumn<QString>("coste");
    QTest::addColumn<QString>("km");
    QTest::addColumn<float>("kmano");
    QTest::addColumn<float>("esperado");
    QTest::newRow("oil 4000 each 10000 at 15000") << "4000" << "10000" << 15000.0f << 6000.0f;
    // 4000 × 20000 / 15000 is 5333,333…; the expected value is the single-precision one. For
    // floats QCOMPARE uses a fuzzy comparison.
    QTest::newRow("single rounding") << "4000" << "15000" << 20000.0f << 5333.3335f;
    QTest::newRow("interval shorter than a year") << "10" << "1000" << 15000.0f << 150.0f;
    QTest::newRow("negative cost accepted") << "-10" << "1000" << 15000.0f << -150.0f;
}

void TstCalculosSatelites::mediaMantenimientoAnual()
{
    QFETCH(QString, coste);
    QFETCH(QString, km);
    QFETCH(float, kmano);
    QFETCH(float, esperado);
    const auto r = MediaMantenimientoAnual(coste, km, kmano);
    QVERIFY(r.has_value());
    QCOMPARE(*r, esperado);
}


QTEST_GUILESS_MAIN(TstCalculosSatelites)
#include "tst_calculos_satelites.moc"
