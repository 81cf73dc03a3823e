// The summary over the money histories, against a fixture spanning every
// table it reads, with one empty table and one unreadable date.
#include "Entorno.h"
#include "histories/core/ResumenHistoricos.h"
#include "base/BaseDatos.h"

#include <QTest>

using namespace kov::historicos;

namespace {

// Leaves the seven tables empty, creating the ones this database lacks.
void vaciarTablas(kovtest::Entorno& e)
{
    // Both tables are created with the column order that the fixture inserts use, so a database
    // lacking them can still be filled.
    e.sql("CREATE TABLE IF NOT EXISTS Consumos (\"NºRECARGA\" INTEGER, FECHA TEXT, LITROS REAL, KM REAL, "
          "COSTE REAL, TIPO TEXT)");
    e.sql("CREATE TABLE IF NOT EXISTS Mantenimiento (\"NºMANTEN\" INTEGER, FECHA TEXT, IMPORTE REAL, "
          "DESCRIPCION TEXT)");
    // Only the rows go; each table the summary reads keeps its columns for the inserts that
    // follow.
    for (const TablaResumen& t : TablasResumen())
        e.sql(QStringLiteral("DELETE FROM %1").arg(t.tabla));
}

void llenarFixture(kovtest::Entorno& e)
{
    vaciarTablas(e);
    e.sql("INSERT INTO Consumos VALUES (1, '01/01/2004', 40, 500, 3000.4, '95'), "
          "(2, '01/07/2004', 40, 500, 2999.8, 'gasoil')");
    // Both KmPagado rows share one date, so that row is averaged over one month: 2850 / 30 x 365 =
    // 34675.
    e.sql("INSERT INTO KmPagado VALUES (1, '10/03/2004', 100, 19, 1900), (2, '10/03/2004', 50, 19, 950)");
    // Stored later date first: the span is still the year between them.
    e.sql("INSERT INTO Mantenimiento VALUES (1, '15/02/2005', 300, 'Frenos'), (2, '15/02/2004', 120.6, 'Aceite')");
    e.sql("INSERT INTO OtaParking VALUES (1, '01/01/2004', 'Zona azul', 2), (2, '31/12/2004', 'Parking', 3)");
    e.sql("INSERT INTO SeguroImpuestos VALUES (1, '01/01/2004', 500, 'Seguro', ''), "
          "(2, '01/07/2004', '300', 'Impuesto', '')");
    // A date that is not a date fails the whole Gastos Varios row, leaving it blank in the grid
    // and out of the totals.
    e.sql("INSERT INTO GastosVarios VALUES (1, 'el martes', 'Lavado', 10)");
}

} // namespace

class TstResumenHistoricos : public QObject {
    Q_OBJECT
private slots:
    void rejillaConTablaVaciaYFechaMala();
    void euros();
    void lineas();
};

void TstResumenHistoricos::rejillaConTablaVaciaYFechaMala()
{
    kovtest::Entorno e;
    llenarFixture(e);
    const Resumen7 r = CalcularResumen(kov::bd::principal(), QStringLiteral("Pesetas"));
    // The totals are sums of the rounded row figures: 6000 + 2850 + 421 + 5 + 800 = 10076, and
    // 12033 + 34675 + 420 + 5 + 1604 = 48737. The Mantenimiento mean comes from the rounded 421,
    // not from 420,6.
    const QList<QStringList> esperada = {
        {"", "Total", "Media anual"},
        {"Consumos         ", "6000", "12033"},     // 6000 / 182 d x 365
        {"KM pagados       ", "2850", "34675"},     // one day: one month
        {"Mantenimientos   ", "421", "420"},        // 421 / 366 d x 365
        {"Ota/Parking      ", "5", "5"},
        {"Peajes           ", "", ""},              // empty table
        {"Seguros/Impuestos", "800", "1604"},       // a stored text amount reads too
        {"Gastos Varios", "", ""},                  // date that is not a date
        {" ", "", ""},
        {"Total históricos ", "10076", "48737"},
    };
    QCOMPARE(RejillaResumen(r), esperada);
    // filas is indexed in grid order from Consumos at 0, so 4 is Peajes, 5 is Seguros/Impuestos
    // and 6 is Gastos Varios. A failed date check is listed before the grid failure.
    QCOMPARE(r.filas[4].fallos, QStringList{"CalculaGrid"});
    QCOMPARE(r.filas[6].fallos, (QStringList{"CalculaIntervaloFecha", "CalculaGrid"}));
    QVERIFY(r.filas[5].fallos.isEmpty());
}

void TstResumenHistoricos::euros()
{
    kovtest::Entorno e;
    vaciarTablas(e);
    e.sql("INSERT INTO OtaParking VALUES (1, '01/01/2004', 'a', 6.25), (2, '01/01/2005', 'b', 6.25)");
    e.sql("INSERT INTO Peajes VALUES (1, '01/01/2004', 'AP-7', 12.6)");
    // Dropping a table fails only that row; the other rows are still computed and summed.
    e.sql("DROP TABLE Mantenimiento");
    const Resumen7 r = CalcularResumen(kov::bd::principal(), QStringLiteral("Euros"));
    QCOMPARE(r.filas[2].fallos, QStringList{"CalculaGrid"}); // missing table
    // OtaParking spans 01/01/2004 to 01/01/2005, which is 366 days. Row figures keep two decimals,
    // while the totals drop trailing zeros: 12,50 + 12,60 = 25,1 and 12,47 + 153,3 = 165,77.
    QCOMPARE(r.filas[3].total, QStringLiteral("12,50"));
    QCOMPARE(r.filas[3].media, QStringLiteral("12,47")); // 12,50 / 366 d x 365
    QCOMPARE(r.filas[4].total, QStringLiteral("12,60"));
    QCOMPARE(r.filas[4].media, QStringLiteral("153,3")); // one month at least: 12,60 / 30 x 365
    QCOMPARE(r.totalImporte, QStringLiteral("25,1"));
    QCOMPARE(r.totalMedia, QStringLiteral("165,77"));
    // The currency text is compared as written, so lower-case "euros" gives whole pesetas figures:
    // 12,6 becomes 13, and 13 / 30 x 365 = 158.
    const Resumen7 p = CalcularResumen(kov::bd::principal(), QStringLiteral("euros"));
    QCOMPARE(p.filas[4].total, QStringLiteral("13"));
    QCOMPARE(p.filas[4].media, QStringLiteral("158")); // from the rounded 13
}

void TstResumenHistoricos::lineas()
{
    Resumen7 r;
    for (int i = 0; i < 7; ++i)
        r.filas << FilaResumen{QString::number(i), QString::number(i * 10), {}};
    r.totalImporte = "21";
    r.totalMedia = "210";
    const QStringList l = LineasResumen(QStringLiteral("Informe de históricos"), RejillaResumen(r));
    // There are four heading lines with the title second, then one line per grid row. Each grid
    // row is its cells joined by tabs behind a leading tab.
    QCOMPARE(l.size(), 14);
    QCOMPARE(l.mid(0, 5), (QStringList{" ", "Informe de históricos", " ", " ", "\t\tTotal\tMedia anual"}));
    QCOMPARE(l[5], QStringLiteral("\tConsumos         \t0\t0"));
    QCOMPARE(l[12], QStringLiteral("\t \t\t"));
    QCOMPARE(l[13], QStringLiteral("\tTotal históricos \t21\t210"));
}

QTEST_MAIN(TstResumenHistoricos)
#include "tst_resumen_historicos.moc"
