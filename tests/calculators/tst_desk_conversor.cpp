// The peseta/euro converter in both directions, with every decimals setting.
#include "calculators/core/ConversorEuros.h"

#include "base/Estado.h"

#include <QTest>

using namespace kov::calculadoras;

class TstDeskConversor : public QObject {
    Q_OBJECT
private slots:
    void aPesetas_data();
    void aPesetas();
    void aEuros_data();
    void aEuros();
};

void TstDeskConversor::aPesetas_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("resultado");
    const QString noValida = textoCantidadNoValida();
    // Every row matches a rate of 166.386 pesetas per euro, rounded to whole pesetas: 1 gives
    // 166.386, shown as 166, and 100 gives 16638.6, shown as 16639.
    QTest::newRow("1") << "1" << "166";
    QTest::newRow("decimal comma") << "1,5" << "250"; // 249,579 to the nearest
    // A point followed by three digits groups thousands ("12.000" is 12000). Any other lone point
    // is a decimal mark: "1.5" gives 249.58, shown as 250.
    QTest::newRow("lone point is decimal") << "1.5" << "250";
    QTest::newRow("100") << "100" << "16639";
    // 6.01*166.386 = 999.98, which rounds to 1000.
    QTest::newRow("6,01 is 1000") << "6,01" << "1000";
    QTest::newRow("10") << "10" << "1664";
    QTest::newRow("-1") << "-1" << "-166";
    // Surrounding blanks are ignored: 12*166.386 = 1996.632, shown as 1997.
    QTest::newRow("blanks around") << " 12 " << "1997";
    QTest::newRow("thousands point") << "12.000" << "1996632";
    // 1000.5*166.386 = 166469.19, shown as 166469.
    QTest::newRow("thousands and decimals") << "1.000,5" << "166469";
    // Empty input converts to "0" and is not an error.
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("no number") << "abc" << noValida;
    QTest::newRow("letters after") << "12abc" << noValida;
    // Any trailing text, or marks in an order a Spanish number cannot take, makes the amount
    // invalid.
    QTest::newRow("one mark, then words") << "1,5 euros." << noValida;
    QTest::newRow("two commas") << "-1,000,5" << noValida;
    QTest::newRow("points grouping wrongly") << "1.00.000" << noValida;
    QTest::newRow("point after comma") << "1,000.5" << noValida;
    QTest::newRow("sign alone") << "-" << noValida;
    QTest::newRow("too large") << "1E300" << textoFueraDeRango();
    // 1E37 can be read as euros, but the peseta amount is out of range.
    QTest::newRow("pesetas too large") << "1E37" << textoFueraDeRango();
}

void TstDeskConversor::aPesetas()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    QCOMPARE(ConvertirAPesetas(tecleado), resultado);
}

void TstDeskConversor::aEuros_data()
{
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("resultado");
    const QString noValida = textoCantidadNoValida();
    // 1000/166.386 = 6.0101, shown as 6,01 with two decimals.
    QTest::newRow("2: 1000") << 2 << "1000" << "6,01";
    // 998 gives 5.998, which rounds to 6,00. Trailing zeros are dropped, so it shows as "6".
    QTest::newRow("2: 998 shows 6") << 2 << "998" << "6";
    QTest::newRow("2: 166386") << 2 << "166386" << "1000";
    // 1000.99/166.386 = 6.016, shown as 6,02. In the next row, 1.5/166.386 = 0.009, shown as 0,01.
    QTest::newRow("2: comma is the decimal mark") << 2 << "1000,99" << "6,02";
    QTest::newRow("2: lone point is the decimal mark") << 2 << "1.5" << "0,01";
    QTest::newRow("2: thousands point") << 2 << "12.000" << "72,12";
    QTest::newRow("2: thousands and decimals") << 2 << "1.000,5" << "6,01";
    // The decimals setting decides the rounding: 6.0101 shows as 6 with none, as "6" with one (6,0
    // without its zero) and as 6,01 with three.
    QTest::newRow("0: 1000") << 0 << "1000" << "6";
    QTest::newRow("1: 1000") << 1 << "1000" << "6";
    QTest::newRow("3: 1000") << 3 << "1000" << "6,01";
    // 1/166.386 = 0.00601 keeps three decimals as 0,006.
    QTest::newRow("3: 1") << 3 << "1" << "0,006";
    // Settings of 4 and -1 both give "0" whatever the input.
    QTest::newRow("4: always 0") << 4 << "1000" << "0";
    QTest::newRow("-1: always 0") << -1 << "1000" << "0";
    QTest::newRow("2: empty") << 2 << "" << "0";
    QTest::newRow("2: too large") << 2 << "1E300" << textoFueraDeRango();
    QTest::newRow("2: letters after") << 2 << "12abc" << noValida;
    // Blanks next to the marks, or used as thousands separators, make the amount invalid.
    QTest::newRow("2: spaced marks") << 2 << "1. 000 ,5" << noValida;
    QTest::newRow("2: blanks as thousands") << 2 << "1 000,5" << noValida;
}

void TstDeskConversor::aEuros()
{
    QFETCH(int, decimales);
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    // The shared state is reset first, so each row sees only its own decimals setting.
    kov::reiniciarEstado();
    kov::estado().Configuracion.DecimalesEuro = int16_t(decimales);
    QCOMPARE(ConvertirAEuros(tecleado), resultado);
}

QTEST_GUILESS_MAIN(TstDeskConversor)
#include "tst_desk_conversor.moc"
