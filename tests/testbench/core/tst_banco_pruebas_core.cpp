// The test bench without windows: filters and make search over a small
// fixture, sorts, the make lists, the comparison picks, the consumption and
// cost conversions and writing a record back.
#include "Entorno.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "testbench/core/BancoPruebas.h"
#include "testbench/core/Conversiones.h"
#include "testbench/core/DatosPrueba.h"
#include "testbench/core/EdicionRegistro.h"

#include <QSqlQuery>
#include <QTest>

using namespace kov::pruebas;
using kov::bd::Enlace;

namespace {

// Band edges sit on rows 1 and 3; case spellings on 1/2 (make) and 3 (fuel);
// an apostrophe and an accent in the makes.
void fixture(kovtest::Entorno& e)
{
    // Clearing the table first leaves the six rows below as the only ones, so every expected key
    // list in the tests can name them exactly.
    e.sql("DELETE FROM Pruebas");
    // Row 5 has no fuel and no type, so it falls out of every fuel and type filter and sorts first
    // by fuel; rows 1 and 3 hold 100 and 150 power, 180 and 200 speed, 8 and 10 acceleration, and
    // 28 and 30 for the 1000 m time, which are the band edges the filters must leave out.
    e.sql("INSERT INTO Pruebas ([NºPRUEBA], MARCA, MODELO, POTENCIAOFICIAL, VELMAXOFICIAL, ACEL0100KM, ACEL01000M, "
          "COMBUSTIBLE, TIPO) VALUES "
          "(1, 'Seat', 'A', 100, 180, 8, 28, 'DIESEL', 'UTILITARIO'),"
          "(2, 'SEAT', 'B', 120, 190, 9, 29, 'GASOLINA', 'compacto'),"
          "(3, 'O''Neil', 'C', 150, 200, 10, 30, 'diesel', 'BERLINA'),"
          "(4, 'Fiat', 'D', 99, 179, 10.5, 33, 'GASOLINA', 'DEPORTIVO'),"
          "(5, 'Fiat', 'E', 201, 201, 7.9, 27.9, NULL, NULL),"
          "(6, 'Citroën', 'F', 150.5, 199.9, 8.1, 31, 'DIESEL', 'TODOTERRENO')");
}

// Reads column 0 of each row in the order the link shows them, so a comparison checks both which
// records are there and their order.
QList<int> claves(Enlace& t)
{
    QList<int> r;
    for (int f = 0; f < t.numFilas(); ++f)
        r << t.valorFila(f, 0).toInt();
    return r;
}

// Returns the condition of the entry whose text matches, inside the combo whose name matches, as
// FiltrosCombos lists them.
QString condicion(const QString& combo, const QString& entrada)
{
    for (const FiltroCombo& c : FiltrosCombos())
        if (c.nombre == combo)
            for (const EntradaFiltro& e : c.entradas)
                if (e.texto == entrada)
                    return e.condicion;
    // A combo or entry name in the data table that matches nothing stops the whole run here, so it
    // cannot pass as an empty condition.
    qFatal("no such entry");
}

} // namespace

// Each slot that reads the table builds its own kovtest::Entorno and, except the empty-table case,
// loads the same fixture.
class TstBancoPruebasCore : public QObject {
    Q_OBJECT
private slots:
    void filtros_data();
    void filtros();
    void filtrosSobreTablaVacia();
    void ordenesSiguenEditables();
    void listasDeMarcas();
    void selecciones_data();
    void selecciones();
    void copiaDeFila();
    void conversiones_data();
    void conversiones();
    void escribirCajas();
};

// An empty combo name makes the row a make search through CondicionMarca on the `marca` column;
// expected keys are in table order.
void TstBancoPruebasCore::filtros_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("entrada"); // "" with a make: the make search
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QList<int>>("esperadas");
    const QString s;
    QTest::newRow("ambos") << "cbMuestraPrueba" << "Ambos" << s << QList<int>{1, 2, 3, 4, 5, 6};
    // Rows 1 and 6 store 'DIESEL' and row 3 'diesel', so the condition must ignore case; row 5 has
    // no fuel and is left out.
    QTest::newRow("diesel, any case") << "cbMuestraPrueba" << "Diesel" << s << QList<int>{1, 3, 6};
    QTest::newRow("gasolina") << "cbMuestraPrueba" << "Gasolina" << s << QList<int>{2, 4};
    QTest::newRow("compacto, lower case") << "cbTipoCoche" << "Compacto" << s << QList<int>{2};
    QTest::newRow("clase todas") << "cbTipoCoche" << "- ALL -" << s << QList<int>{1, 2, 3, 4, 5, 6};
    // Only row 4 (99) is below 100; row 1 sits on the edge at 100 and is out.
    QTest::newRow("100>P") << "cbPotencia" << "100>P" << s << QList<int>{4};
    // Row 1 (100) and row 3 (150) are on the edges and row 6 (150.5) is above, leaving only row 2
    // (120).
    QTest::newRow("100<P<150 (edges out)") << "cbPotencia" << "100<P<150" << s << QList<int>{2};
    QTest::newRow("150<P<200") << "cbPotencia" << "150<P<200" << s << QList<int>{6};
    QTest::newRow("200<P") << "cbPotencia" << "200<P" << s << QList<int>{5};
    QTest::newRow("180>V") << "cbVelocidadMaxima" << "180>V" << s << QList<int>{4};
    // Rows 2 (190) and 6 (199.9) fall inside; row 1 at 180 and row 3 at 200 are edges and stay
    // out.
    QTest::newRow("180<V<200") << "cbVelocidadMaxima" << "180<V<200" << s << QList<int>{2, 6};
    QTest::newRow("200<V") << "cbVelocidadMaxima" << "200<V" << s << QList<int>{5};
    // The entry's label reads "10>A" but it keeps the times above 10: only row 4 (10.5), since row
    // 3 at exactly 10 is out.
    QTest::newRow("10>A is above 10") << "cbAceleracion" << "10>A" << s << QList<int>{4};
    QTest::newRow("8<A<10") << "cbAceleracion" << "8<A<10" << s << QList<int>{2, 6};
    // Only row 5 (7.9) is below 8; row 1 at exactly 8 is out.
    QTest::newRow("8<A is below 8") << "cbAceleracion" << "8<A" << s << QList<int>{5};
    QTest::newRow("A>32") << "cbAceleracion1000" << "A>32" << s << QList<int>{4};
    QTest::newRow("30<A<32") << "cbAceleracion1000" << "30<A<32" << s << QList<int>{6};
    // Row 2 (29) is the only time strictly between 28 and 30; rows 1 and 3 sit on the edges.
    QTest::newRow("28<A<30") << "cbAceleracion1000" << "28<A<30" << s << QList<int>{2};
    QTest::newRow("A<28") << "cbAceleracion1000" << "A<28" << s << QList<int>{5};
    QTest::newRow("marca Seat: both spellings") << s << s << "Seat" << QList<int>{1, 2};
    QTest::newRow("marca con apostrofo") << s << s << "O'Neil" << QList<int>{3};
    QTest::newRow("marca con acento") << s << s << "Citroën" << QList<int>{6};
    // The quote has to stay inside the searched make: no make matches, so no row, where a
    // condition broken open by the quote would match all six.
    QTest::newRow("marca inyectada") << s << s << "x' OR '1'='1" << QList<int>{};
}

void TstBancoPruebasCore::filtros()
{
    QFETCH(QString, combo);
    QFETCH(QString, entrada);
    QFETCH(QString, marca);
    QFETCH(QList<int>, esperadas);
    kovtest::Entorno e;
    fixture(e);
    Enlace t;
    t.setOrigen("Pruebas");
    QVERIFY(t.refrescar());
    // The first refresh loads the unfiltered table; the filter only takes effect on the refresh
    // after setFiltro, whose SQL error text is printed if it fails.
    t.setFiltro(combo.isEmpty() ? CondicionMarca(t.db(), marca) : condicion(combo, entrada));
    QVERIFY2(t.refrescar(), qPrintable(t.ultimoError()));
    QCOMPARE(claves(t), esperadas);
    QCOMPARE(t.numFilas(), esperadas.size());
    // A filtered source stays a table: its rows can still be edited.
    QVERIFY(t.modeloTabla());
}

// With no fixture the table is empty: every entry of every combo must still give a condition the
// database runs, and the failure names the entry's text.
void TstBancoPruebasCore::filtrosSobreTablaVacia()
{
    kovtest::Entorno e;
    e.sql("DELETE FROM Pruebas");
    Enlace t;
    t.setOrigen("Pruebas");
    for (const FiltroCombo& c : FiltrosCombos())
        for (const EntradaFiltro& f : c.entradas) {
            t.setFiltro(f.condicion);
            QVERIFY2(t.refrescar(), qPrintable(f.texto));
            QCOMPARE(t.numFilas(), 0);
        }
}

void TstBancoPruebasCore::ordenesSiguenEditables()
{
    kovtest::Entorno e;
    fixture(e);
    Enlace t;
    t.setOrigen("Pruebas");
    // The count pins the sort list: an entry added or removed breaks this line before any order is
    // tried.
    QCOMPARE(OrdenesPruebas().size(), 16);
    // A name with no entry yields "?" instead of an order clause, so a renamed menu entry shows up
    // as a failing refresh or a wrong order.
    const auto orden = [](const QString& nombre) {
        for (const OrdenPruebas& o : OrdenesPruebas())
            if (o.nombre == nombre)
                return o.orden;
        return QString("?");
    };
    t.setOrden(orden(QString::fromUtf8("menuOrdenarNºRegistro")));
    QVERIFY(t.refrescar());
    QCOMPARE(claves(t), (QList<int>{1, 2, 3, 4, 5, 6}));
    t.setOrden(orden("menuOrdenarMarca"));
    QVERIFY(t.refrescar());
    QCOMPARE(claves(t), (QList<int>{6, 4, 5, 3, 1, 2})); // case ignored, ties in table order
    t.setOrden(orden("menuOrdenarCombustible"));
    QVERIFY(t.refrescar());
    QCOMPARE(claves(t).first(), 5); // no fuel comes first
    // Only checks that this order clause runs; the order it gives is not compared.
    t.setOrden(orden(QString::fromUtf8("menuOrdenarRecuperacion4º")));
    QVERIFY2(t.refrescar(), qPrintable(t.ultimoError()));
    // The sorted rows are still the table's: a delete removes the row meant.
    t.setOrden(orden("menuOrdenarAceleracion100km"));
    QVERIFY(t.refrescar());
    // By 0–100 km/h time: 5 (7.9), 1 (8), 6 (8.1), 2 (9), 3 (10), 4 (10.5).
    QCOMPARE(claves(t), (QList<int>{5, 1, 6, 2, 3, 4}));
    // rowidDe(0) gives the stored identity of the first row shown, record 5 under this sort, so
    // the deletion must remove key 5 and no other.
    QVERIFY(t.borrar(*t.rowidDe(0)));
    QVERIFY(t.refrescar());
    QCOMPARE(claves(t), (QList<int>{1, 6, 2, 3, 4}));
}

void TstBancoPruebasCore::listasDeMarcas()
{
    // Exact repeats fold while spellings that differ only in case stay apart; the empty make sorts
    // before "- ALL -", and fiat comes before SEAT.
    QCOMPARE(ListaMarcasOrdenada({"SEAT", "Seat", "fiat", "SEAT", "", "Seat"}),
             (QStringList{"", "- ALL -", "fiat", "SEAT", "Seat"}));
    // An empty input still yields the "- ALL -" entry.
    QCOMPARE(ListaMarcasOrdenada({}), QStringList{"- ALL -"});
    // The catalogue's list keeps table order: only neighbours fold.
    QStringList catalogo{"-ALL-", "SEAT", "SEAT", "FIAT", "FIAT", "SEAT"};
    // Only neighbours fold: the last SEAT follows FIAT, so it stays.
    BorrarDuplicadosLista(catalogo);
    QCOMPARE(catalogo, (QStringList{"-ALL-", "SEAT", "FIAT", "SEAT"}));
}

void TstBancoPruebasCore::selecciones_data()
{
    QTest::addColumn<QString>("eventos"); // c = "Comparar coches", d = double-click
    QTest::addColumn<QString>("pasos");   // R record, 1 first pick, 2 second pick
    QTest::newRow("normal") << "dd" << "RR";
    // After two picks the comparison is over, so the third double-click shows the record again.
    QTest::newRow("pick, pick, then normal") << "cddd" << "12R";
    // A second "Comparar coches" after the first pick keeps that pick, so the next double-click is
    // the second pick.
    QTest::newRow("comparar again keeps the first pick") << "cdcd" << "12";
    QTest::newRow("two comparisons") << "cddcdd" << "1212";
}

// A 'c' only switches comparison on and records no step; every other character is a double-click
// whose step is appended as R, 1 or 2.
void TstBancoPruebasCore::selecciones()
{
    QFETCH(QString, eventos);
    QFETCH(QString, pasos);
    SeleccionComparacion s;
    QString r;
    for (QChar c : eventos) {
        if (c == u'c') {
            s.activar();
            continue;
        }
        switch (s.dobleClic()) {
        case SeleccionComparacion::Paso::MostrarRegistro: r += u'R'; break;
        case SeleccionComparacion::Paso::PrimeraSeleccion: r += u'1'; break;
        case SeleccionComparacion::Paso::SegundaSeleccion: r += u'2'; break;
        }
    }
    QCOMPARE(r, pasos);
    // Whatever the events, the selection ends either out of comparison mode or with estado() at 1.
    QVERIFY(!s.modo() || s.estado() == 1);
}

void TstBancoPruebasCore::copiaDeFila()
{
    const QList<QVariant> fila{1, "Seat", QVariant(), 100.0, 180.0, QVariant(), 8.5, QVariant(), QVariant(),
                               QVariant(), QVariant(), 4.5, 5.25, QVariant(), QVariant(), "UTILITARIO"};
    // The row is read through a function taking a column index, so any row source can feed
    // desdeFila.
    const DatosPrueba d = DatosPrueba::desdeFila([&](int k) { return fila.at(k); });
    QCOMPARE(d.campo(1).toString(), QString("Seat"));
    QVERIFY(d.campo(2).isNull());
    // A plain number stays a number; only some columns turn into text.
    QCOMPARE(d.campo(6).toDouble(), 8.5);
    QCOMPARE(d.campo(12), QVariant(QString("5,25"))); // motorway as text with a comma
    QCOMPARE(d.campo(14), QVariant(QString("")));     // a null fuel becomes an empty text
    QVERIFY(!d.campo(14).isNull());
    // Column 13 is null in the row just like column 14, yet it stays null, so the empty-text
    // change belongs to column 14.
    QVERIFY(d.campo(13).isNull());
}

// `avisos` counts the boxes left unconverted with a warning; -1 marks a price refused, where
// nothing is converted.
void TstBancoPruebasCore::conversiones_data()
{
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QString>("combustible");
    QTest::addColumn<QString>("gasoil");
    QTest::addColumn<QString>("gasolina");
    QTest::addColumn<bool>("aCostes");
    QTest::addColumn<QStringList>("esperados");
    QTest::addColumn<int>("avisos"); // -1: the price is refused
    // Diesel uses the gasoil price 119: 6,5×119=773,5, 7×119=833 and 8,25×119=981,75.
    QTest::newRow("diesel a costes") << QStringList{"6,5", "7", "8,25"} << "DIESEL" << "119" << "131" << true
                                     << QStringList{"773,5", "833", "981,75"} << 0;
    // The other direction divides by the same price: 773,5/119=6,5.
    QTest::newRow("y vuelta") << QStringList{"773,5", "833", "981,75"} << "DIESEL" << "119" << "131" << false
                              << QStringList{"6,5", "7", "8,25"} << 0;
    // Only "GASOLINA" in capitals takes the gasolina price: 6,5×131=851,5.
    QTest::newRow("GASOLINA") << QStringList{"6,5"} << "GASOLINA" << "119" << "131" << true << QStringList{"851,5"} << 0;
    // The fuel is compared as written: "Gasolina" in mixed case takes the diesel price,
    // 6,5×119=773,5.
    QTest::newRow("Gasolina takes diesel") << QStringList{"6,5"} << "Gasolina" << "119" << "131" << true
                                           << QStringList{"773,5"} << 0;
    QTest::newRow("empty fuel takes diesel") << QStringList{"6,5"} << "" << "119" << "131" << true
                                             << QStringList{"773,5"} << 0;
    // With price 1,2 only "6,5" converts (7,8); the empty box, "abc" and "-" stay as written and
    // give the three warnings.
    QTest::newRow("empty and bad boxes stay") << QStringList{"", "6,5", "abc", "-"} << "DIESEL" << "1,2" << "1" << true
                                              << QStringList{"", "7,8", "abc", "-"} << 3;
    // Boxes and prices are read as written in Spain.
    QTest::newRow("boxes as written in Spain")
        << QStringList{"6.5", "1.000,5", "12.000", "12abc"} << "DIESEL" << "2" << "1" << true
        << QStringList{"13", "2001", "24000", "12abc"} << 1;
    QTest::newRow("wrongly grouped box") << QStringList{"1.00.000", "1,000.5"} << "DIESEL" << "2" << "1" << true
                                         << QStringList{"1.00.000", "1,000.5"} << 2;
    // A point grouping three digits is a thousands mark: 1234×10=12340.
    QTest::newRow("price with a thousands point") << QStringList{"10"} << "DIESEL" << "1.234" << "1" << true
                                                  << QStringList{"12340"} << 0;
    QTest::newRow("price wrongly grouped") << QStringList{"10"} << "DIESEL" << "1.23.4" << "1" << true
                                           << QStringList{"10"} << -1;
    // A lone point that groups nothing is the decimal mark: 1,35×10=13,5.
    QTest::newRow("price typed with a point") << QStringList{"10"} << "DIESEL" << "1.35" << "1" << true
                                              << QStringList{"13,5"} << 0;
    QTest::newRow("empty price") << QStringList{"6,5"} << "DIESEL" << "" << "1" << true << QStringList{"6,5"} << -1;
    // Costs back to consumptions divide by the gasolina price, so a zero price is refused and the
    // box stays.
    QTest::newRow("zero price") << QStringList{"6,5"} << "GASOLINA" << "1" << "0" << false << QStringList{"6,5"} << -1;
    QTest::newRow("price not a number") << QStringList{"6,5"} << "DIESEL" << "caro" << "1" << true
                                        << QStringList{"6,5"} << -1;
}

void TstBancoPruebasCore::conversiones()
{
    QFETCH(QStringList, valores);
    QFETCH(QString, combustible);
    QFETCH(QString, gasoil);
    QFETCH(QString, gasolina);
    QFETCH(bool, aCostes);
    QFETCH(QStringList, esperados);
    QFETCH(int, avisos);
    const Conversion c = ConvertirConsumos(valores, {"Carretera", "Autopista", "Ciudad", "Otra"}, combustible, gasoil,
                                           gasolina, aCostes ? Sentido::ConsumosACostes : Sentido::CostesAConsumos,
                                           "-");
    QCOMPARE(c.valores, esperados);
    // A refused price leaves every box as it was and explains itself in `error`; the message built
    // from the conversion is then that error.
    if (avisos < 0) {
        QVERIFY2(c.error.startsWith("ERROR: El precio ") && c.error.endsWith("\") no es válido; no se ha convertido nada."),
                 qPrintable(c.error));
        QVERIFY(MensajeConversion(c).startsWith("ERROR: "));
    } else {
        QCOMPARE(c.avisos.size(), avisos);
        // The message is empty exactly when no box gave a warning.
        QCOMPARE(MensajeConversion(c).isEmpty(), avisos == 0);
    }
}

void TstBancoPruebasCore::escribirCajas()
{
    kovtest::Entorno e;
    fixture(e);
    Enlace t;
    t.setOrigen("Pruebas");
    QVERIFY(t.refrescar());
    // The rowid is the record's identity across refreshes and filters, unlike the row number.
    long long primero = *t.rowidDe(0);
    // A refused value: the message names the box; nothing is stored.
    QString m = EscribirCajas(t, primero, {{2, "Otro", "Modelo"}, {3, "mucha", "Potencia"}});
    QVERIFY(m.contains("Potencia"));
    QVERIFY(t.refrescar());
    QCOMPARE(t.valor(primero, 2).toString(), QString("A"));
    QCOMPARE(t.valor(primero, 3).toDouble(), 100.0);
    // Numbers with a comma, an empty box as null, texts as typed.
    m = EscribirCajas(t, primero,
                      {{2, "", "Modelo"}, {3, "110,5", "Potencia"}, {14, "GASOLINA", "Combustible"}});
    QVERIFY2(m.isEmpty(), qPrintable(m));
    QVERIFY(t.refrescar());
    QVERIFY(t.valor(primero, 2).isNull());
    QCOMPARE(t.valor(primero, 3).toDouble(), 110.5);
    QCOMPARE(t.valor(primero, 14).toString(), QString("GASOLINA"));
    // A record no longer among the rows.
    t.setFiltro("1 = 0");
    QVERIFY(t.refrescar());
    QCOMPARE(EscribirCajas(t, primero, {{2, "x", "Modelo"}}), kSinRegistro);
    // The database refuses a duplicate key: the row stays as it was.
    Enlace p;
    p.setOrigen("PruebasPropias");
    QVERIFY(p.refrescar());
    QVERIFY(p.numFilas() >= 2);
    long long segundo = *p.rowidDe(1);
    const QVariant antes = p.valor(segundo, 0);
    // Writing the key back with its own value is not a duplicate: the write succeeds and stores
    // "Cambiado" in Coche.
    m = EscribirCajas(p, segundo, {{0, p.valor(segundo, 0).toString(), "NúmReg"}, {2, "Cambiado", "Coche"}});
    QVERIFY2(m.isEmpty(), qPrintable(m));
    // The refused key takes the Coche change with it: afterwards the record keeps its key and
    // "Cambiado", not "Otro".
    m = EscribirCajas(p, segundo, {{0, "1", "NúmReg"}, {2, "Otro", "Coche"}});
    QVERIFY(m.startsWith("ERROR: "));
    QVERIFY(p.refrescar());
    QCOMPARE(p.valor(segundo, 0), antes);
    QCOMPARE(p.valor(segundo, 2).toString(), QString("Cambiado"));
}

QTEST_GUILESS_MAIN(TstBancoPruebasCore)
#include "tst_banco_pruebas_core.moc"
