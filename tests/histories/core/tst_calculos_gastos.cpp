// Calculations of the expense histories over grid texts, with the worked
// figures of each window.
#include "histories/core/CalculosGastos.h"

#include <QTest>

using namespace kov::historicos;

namespace {
// The currency texts are compared exactly as written, so the peajes case with "euros" in lower
// case gets the pesetas result.
const QString E = QStringLiteral("Euros");
const QString P = QStringLiteral("Pesetas");

// Rows of {FECHA, IMPORTE} placed at the given columns of a wider row.
FilasTexto filas(const QList<QStringList>& valores, int colFecha, int colImporte, int ancho)
{
    // Each row starts as ancho empty cells. Column 0 gets a running number from 1, and the two
    // given columns get the date and the amount. value() yields an empty text when a pair is
    // short, so a missing amount stays empty.
    FilasTexto r;
    int n = 1;
    for (const QStringList& v : valores) {
        QStringList f;
        for (int i = 0; i < ancho; ++i)
            f << QString();
        f[0] = QString::number(n++);
        f[colFecha] = v.value(0);
        f[colImporte] = v.value(1);
        r << f;
    }
    return r;
}
} // namespace

class TstCalculosGastos : public QObject {
    Q_OBJECT
private slots:
    void segurosImpuestos_data();
    void segurosImpuestos();
    void peajes_data();
    void peajes();
    void kmPagado_data();
    void kmPagado();
    void importeKm_data();
    void importeKm();
    void totales_data();
    void totales();
    void telefono_data();
    void telefono();
};

void TstCalculosGastos::segurosImpuestos_data()
{
    QTest::addColumn<FilasTexto>("f");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<bool>("correcto");
    QTest::addColumn<QStringList>("valores");
    // The same two rows twice, the second time with the dates swapped. The span 01/01/2004 to
    // 01/07/2004 is 182 days, because 2004 is a leap year. The monthly figure is total / days x
    // 30: 800 / 182 x 30 = 131,87, shown as 132 in pesetas.
    const FilasTexto dos = filas({{"01/01/2004", "500"}, {"01/07/2004", "300"}}, 1, 2, 5);
    const FilasTexto invertidas = filas({{"01/07/2004", "500"}, {"01/01/2004", "300"}}, 1, 2, 5);
    QTest::newRow("pesetas 182 dias") << dos << P << true << QStringList{"800", "132"};
    QTest::newRow("euros 182 dias") << dos << E << true << QStringList{"800", "131,87"};
    QTest::newRow("orden inverso") << invertidas << E << true << QStringList{"800", "131,87"};
    QTest::newRow("moneda vacia: unidades") << dos << QString() << true << QStringList{"800", "132"};
    // 01/01 to 31/01 is 30 days, so the monthly figure equals the total: 19,75 / 30 x 30. Euros
    // keep only the decimals the value needs.
    QTest::newRow("decimales") << filas({{"01/01/2004", "12,5"}, {"31/01/2004", "7,25"}}, 1, 2, 5) << E << true
                               << QStringList{"19,75", "19,75"};
    // The span comes from the earliest and latest dates, not the first and
    // last rows: 01/01 to 01/07 with a middle row dated later still.
    QTest::newRow("fecha mayor en medio")
        << filas({{"01/01/2004", "100"}, {"31/12/2004", "100"}, {"01/07/2004", "100"}}, 1, 2, 5) << P << true
        << QStringList{"300", "25"};
    // With a single date there is no span, so the whole amount counts as one month's spending.
    QTest::newRow("una fila: un mes") << filas({{"01/01/2004", "500"}}, 1, 2, 5) << P << true
                                      << QStringList{"500", "500"};
    // '1/1/2004' is read as the same day as '01/01/2004', so this is also one month: 45,5 + 4,5 =
    // 50, shown without decimals.
    QTest::newRow("misma fecha: un mes") << filas({{"01/01/2004", "45,5"}, {"1/1/2004", "4,5"}}, 1, 2, 5) << E
                                         << true << QStringList{"50", "50"};
    // Every failing case gives correcto false and an empty list. An amount with letters is refused
    // whole rather than read up to the letters. One unreadable date (month 13) fails the
    // calculation even though the other row is fine.
    QTest::newRow("sin filas") << FilasTexto{} << E << false << QStringList{};
    QTest::newRow("importe con letras") << filas({{"01/01/2004", "12abc"}}, 1, 2, 5) << E << false << QStringList{};
    QTest::newRow("importe vacio") << filas({{"01/01/2004", ""}}, 1, 2, 5) << E << false << QStringList{};
    QTest::newRow("fecha mala") << filas({{"01/13/2004", "1"}, {"01/01/2004", "1"}}, 1, 2, 5) << E << false
                                << QStringList{};
}

void TstCalculosGastos::segurosImpuestos()
{
    QFETCH(FilasTexto, f);
    QFETCH(QString, moneda);
    QFETCH(bool, correcto);
    QFETCH(QStringList, valores);
    const Resumen r = CalcularSegurosImpuestos(f, moneda);
    QCOMPARE(r.correcto, correcto);
    QCOMPARE(r.valores, valores);
}

void TstCalculosGastos::peajes_data()
{
    QTest::addColumn<QStringList>("importes");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("total");
    // Peajes totals in pesetas are cut, not rounded: 100 + 250,6 = 350,6 gives 350. Euros keep up
    // to two decimals and drop trailing zeros, so 1,234 + 1 gives 2,23.
    QTest::newRow("pesetas cortadas") << QStringList{"100", "250,6"} << P << "350";
    QTest::newRow("euros 3,3") << QStringList{"1,10", "2,20"} << E << "3,3";
    QTest::newRow("euros redondeo") << QStringList{"1,234", "1"} << E << "2,23";
    QTest::newRow("euros en minusculas = pesetas") << QStringList{"1,10", "2,20"} << "euros" << "3";
    // No rows is a valid total of 0 here, unlike the insurance summary, which fails on no rows.
    QTest::newRow("sin filas") << QStringList{} << E << "0";
    QTest::newRow("no numero") << QStringList{"1", "x"} << E << "";
    // Each 3e38 is a number, but their sum of 6e38 lies beyond the single-precision maximum of
    // about 3.4e38, and the total is expected to be refused.
    QTest::newRow("suma desbordada") << QStringList{"3e38", "3e38"} << E << "";
}

void TstCalculosGastos::peajes()
{
    QFETCH(QStringList, importes);
    QFETCH(QString, moneda);
    QFETCH(QString, total);
    FilasTexto f;
    // The amount sits in column 3, after the number, the date and the toll name.
    for (const QString& i : importes)
        f << QStringList{"1", "01/01/2004", "AP-7", i};
    const Resumen r = CalcularPeajes(f, moneda);
    // A failed calculation must leave valores empty, so value(0) gives the empty expected text.
    QCOMPARE(r.correcto, !total.isEmpty());
    QCOMPARE(r.valores.value(0), total);
}

void TstCalculosGastos::kmPagado_data()
{
    QTest::addColumn<FilasTexto>("f");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("valores");
    // Rows are number, date, km, price per km and amount. In euros the km sum keeps its decimal,
    // 100 + 50,5 = 150,5, and the amount is always written with two decimals: 19 + 9,6 = 28,60.
    QTest::newRow("euros") << FilasTexto{{"1", "01/01/2004", "100", "0,19", "19"},
                                        {"2", "02/01/2004", "50,5", "0,19", "9,6"}}
                           << E << QStringList{"150,5", "28,60"};
    // In pesetas the amount is cut, not rounded: 1900 + 960,7 = 2860,7 gives 2860.
    QTest::newRow("pesetas cortadas") << FilasTexto{{"1", "01/01/2004", "100", "19", "1900"},
                                                   {"2", "02/01/2004", "50", "19", "960,7"}}
                                      << P << QStringList{"150", "2860"};
    // No rows still succeeds, with zero km and a zero amount written in the euro format.
    QTest::newRow("sin filas") << FilasTexto{} << E << QStringList{"0", "0,00"};
    QTest::newRow("km vacio") << FilasTexto{{"1", "01/01/2004", "", "0,19", "19"}} << E << QStringList{};
}

void TstCalculosGastos::kmPagado()
{
    QFETCH(FilasTexto, f);
    QFETCH(QString, moneda);
    QFETCH(QStringList, valores);
    const Resumen r = CalcularKmPagado(f, moneda);
    QCOMPARE(r.correcto, !valores.isEmpty());
    QCOMPARE(r.valores, valores);
}

void TstCalculosGastos::importeKm_data()
{
    QTest::addColumn<QString>("kms");
    QTest::addColumn<QString>("importe");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("total");
    // Unlike the peajes total, this product is rounded: 123 x 0,19 = 23,37, and in pesetas 3 x 0,5
    // = 1,5 goes up to 2.
    QTest::newRow("euros") << "123" << "0,19" << E << "23,37";
    QTest::newRow("pesetas") << "250" << "30" << P << "7500";
    QTest::newRow("pesetas media hacia arriba") << "3" << "0,5" << P << "2";
    QTest::newRow("km vacio") << "" << "30" << P << "";
    QTest::newRow("importe no numero") << "10" << "abc" << E << "";
}

void TstCalculosGastos::importeKm()
{
    QFETCH(QString, kms);
    QFETCH(QString, importe);
    QFETCH(QString, moneda);
    QFETCH(QString, total);
    // value_or turns a refused input into the empty text that the failing rows expect.
    QCOMPARE(CalcularImporteKm(kms, importe, moneda).value_or(QString()), total);
}

void TstCalculosGastos::totales_data()
{
    QTest::addColumn<QStringList>("importes");
    QTest::addColumn<QString>("parking");
    QTest::addColumn<QString>("varios");
    QTest::newRow("1,5 + 2,25") << QStringList{"1,5", "2,25"} << "3,75" << "3,75";
    // Ten times 0,1 must show exactly 1, with no trace of binary rounding error in the text.
    QTest::newRow("diez de 0,1") << QStringList(10, "0,1") << "1" << "1";
    QTest::newRow("12,5 + 100") << QStringList{"12,5", "100"} << "112,5" << "112,5";
    QTest::newRow("sin filas") << QStringList{} << "0" << "0";
    QTest::newRow("no numero") << QStringList{"3", "tres"} << "" << "";
    // 1e308 + 1e308 overflows a double, and both totals then come out empty.
    QTest::newRow("desbordada") << QStringList{"1e308", "1e308"} << "" << "";
}

void TstCalculosGastos::totales()
{
    QFETCH(QStringList, importes);
    QFETCH(QString, parking);
    QFETCH(QString, varios);
    FilasTexto f;
    for (const QString& i : importes)
        f << QStringList{"1", "01/01/2004", "gasto", i};
    // The parking total and the expenses total both take the amount from column 3, and they are
    // expected to agree on every case.
    QCOMPARE(CalcularOtaParking(f).valores.value(0), parking);
    QCOMPARE(CalcularTotalGastos(f).valores.value(0), varios);
    QCOMPARE(CalcularTotalGastos(f).correcto, !varios.isEmpty());
}

void TstCalculosGastos::telefono_data()
{
    QTest::addColumn<FilasTexto>("f");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("valores");
    // Rows are number, type, start, end and amount. The span 01/01/2005 to 31/03/2005 is 89 days,
    // so 9000 / 89 = 101 a day, x 30 = 3034 a month and x 365 = 36910 a year. The last figure is
    // the mean of the last three amounts: (3000 + 2700 + 3300) / 3 = 3000.
    QTest::newRow("pesetas") << FilasTexto{{"1", "Fijo", "01/01/2005", "31/01/2005", "3000"},
                                          {"2", "Fijo", "01/02/2005", "28/02/2005", "2700"},
                                          {"3", "Fijo", "01/03/2005", "31/03/2005", "3300"}}
                             << P << QStringList{"9000", "101", "3034", "36910", "3000"};
    // The same figures in euros: 54,09 / 89 = 0,61, x 30 = 18,23, x 365 = 221,83, and 54,09 / 3 =
    // 18,03. Every figure but the total keeps two decimals.
    QTest::newRow("euros") << FilasTexto{{"1", "Fijo", "01/01/2005", "31/01/2005", "18,03"},
                                        {"2", "Fijo", "01/02/2005", "28/02/2005", "16,23"},
                                        {"3", "Fijo", "01/03/2005", "31/03/2005", "19,83"}}
                           << E << QStringList{"54,09", "0,61", "18,23", "221,83", "18,03"};
    // Rows out of date order: the span still runs from the earliest start to
    // the latest end; the last three are the last three rows.
    QTest::newRow("desordenadas") << FilasTexto{{"1", "Fijo", "01/03/2005", "31/03/2005", "3300"},
                                               {"2", "Fijo", "01/01/2005", "31/01/2005", "3000"},
                                               {"3", "Fijo", "01/02/2005", "28/02/2005", "2700"},
                                               {"4", "Fijo", "01/04/2005", "30/04/2005", "3600"}}
                                  << P << QStringList{"12600", "106", "3176", "38647", "3100"};
    // One bill of one day: a day and a month at least, never a division by 0.
    QTest::newRow("un dia") << FilasTexto{{"1", "Recarga", "01/01/2005", "01/01/2005", "10"}} << E
                            << QStringList{"10", "10,00", "10,00", "121,67", "10,00"};
    // No bills is a failure here, not a row of zeros, and an empty end date fails the whole
    // calculation.
    QTest::newRow("sin filas") << FilasTexto{} << E << QStringList{};
    QTest::newRow("fecha mala") << FilasTexto{{"1", "Fijo", "01/01/2005", "", "10"}} << E << QStringList{};
}

void TstCalculosGastos::telefono()
{
    QFETCH(FilasTexto, f);
    QFETCH(QString, moneda);
    QFETCH(QStringList, valores);
    // For the out-of-order rows, the span 01/01/2005 to 30/04/2005 is 119 days: 12600 / 119 = 106,
    // and the last three rows average (3000 + 2700 + 3600) / 3 = 3100. The one-day bill divides by
    // one day for the daily figure and by 30 days for the yearly one: 10 / 30 x 365 = 121,67.
    const Resumen r = CalcularTelefono(f, moneda);
    QCOMPARE(r.correcto, !valores.isEmpty());
    QCOMPARE(r.valores, valores);
}

QTEST_GUILESS_MAIN(TstCalculosGastos)
#include "tst_calculos_gastos.moc"
