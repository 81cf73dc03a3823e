// Trip distance and cost over a small fixture table and over the delivered
// table Distancias.
#include "base/Estado.h"
#include "calculators/core/Viajes.h"
#include "base/BaseDatos.h"
#include "Entorno.h"

#include <QTest>

using namespace kov;
using namespace kov::calculos;

namespace {
// Ten rows: "Lerida" and "Lérida" are both spelled here, one row has no origin and another no
// distance, and Segovia-Burgos-Madrid legs of 30000 km each let a trip's total pass 32767.
// ciudades expects three rows in all to count as unreadable.
TablaDistancias fixture()
{
    return {{"Bilbao", "Zaragoza", 305},  {"Lerida", "Zaragoza", 150}, {"Barcelona", "Lérida", 160},
            {"Madrid", "Zaragoza", 325},  {"Madrid", "Ávila", 110},    {QVariant(), "Madrid", 50},
            {"Madrid", "Soria", QVariant()}, {"Madrid", "Cádiz", 40000}, {"Madrid", "Segovia", 30000},
            {"Segovia", "Burgos", 30000}};
}
// Builds the trip form's controls. Consumption defaults to "7" and speed to "120". The two fuel
// boxes are always set opposite to each other, so exactly one of diesel and petrol is marked.
Controles trayecto(const QString& o, const QString& p1, const QString& p2, const QString& d, const QString& consumo = "7",
             const QString& velocidad = "120", bool diesel = false)
{
    return {{"cbOrigen", o},         {"cbPor1", p1},           {"cbPor2", p2},
            {"cbDestino", d},        {"txtConsumoMedio", consumo}, {"txtVelocidadMedia", velocidad},
            {"chkDiesel", marca(diesel)}, {"chkGasolina", marca(!diesel)}};
}
} // namespace

class TstViajes : public QObject {
    Q_OBJECT
private slots:
    void nombres_data();
    void nombres();
    void ciudades();
    void viaje_data();
    void viaje();
    void tablaEntregada_data();
    void tablaEntregada();
    void tablaEntregadaCompleta();
};

void TstViajes::nombres_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("km"); // -1: no match
    // Matching ignores the order of the pair, letter case, blanks around the name and acute
    // accents, on the typed side and on the table side alike. A grave accent or a diaeresis is not
    // folded, so those names find no row.
    QTest::newRow("igual") << "Lerida" << "Zaragoza" << 150;
    QTest::newRow("al reves") << "Zaragoza" << "Bilbao" << 305;
    QTest::newRow("mayusculas y acento") << "LÉRIDA" << "zaragoza" << 150;
    QTest::newRow("blancos") << "  lérida " << "Zaragoza" << 150;
    QTest::newRow("acento en la tabla") << "Barcelona" << "Lerida" << 160;
    QTest::newRow("grave no vale") << "Lèrida" << "Zaragoza" << -1;
    QTest::newRow("diéresis no vale") << "Lërida" << "Zaragoza" << -1;
    QTest::newRow("avila") << "AVILA" << "Madrid" << 110;
}

void TstViajes::nombres()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, km);
    // value_or(-1) turns "no distance found" into the -1 that the km column uses for no match.
    QCOMPARE(CalcularDistancia(fixture(), a, b).value_or(-1), km);
}

void TstViajes::ciudades()
{
    const TablaDistancias t = fixture();
    // Each city is listed once, in an order that sorts "Ávila" first. The city from the row with
    // no origin is still listed, and so is Soria, although its only row has no distance. "Lerida"
    // and "Lérida" collapse into the single entry "Lerida".
    QCOMPARE(CiudadesDistancias(t), QStringList({"Ávila", "Barcelona", "Bilbao", "Burgos", "Cádiz", "Lerida", "Madrid",
                                                 "Segovia", "Soria", "Zaragoza"}));
    QCOMPARE(FilasIlegibles(t), 3);
    bool ilegible = false;
    // The pair is asked for in reverse order. An unreadable row gives no distance, and the
    // optional flag is what tells that case apart from a pair missing from the table.
    QVERIFY(!CalcularDistancia(t, "Soria", "Madrid", &ilegible));
    QVERIFY(ilegible);
}

void TstViajes::viaje_data()
{
    QTest::addColumn<Controles>("entradas");
    QTest::addColumn<QString>("resultado"); // distancia|litros|gasto|tiempo|resumen
    QTest::addColumn<QStringList>("mensajes");
    // Generic failure text, used when a typed figure cannot be read.
    const QString fallo = QStringLiteral("DistanciaGasto(ProcesoCalcular: Error sin determinar.");
    const QString corrija = QStringLiteral("\r\nCorrija el problema en la tabla y vuelva a intentarlo.");
    // Worked example: 305+150+160 = 615 km. 615*7/100 = 43.05 l, shown as 43. The cost is
    // 43.05*99.99 = 4304.57, shown as 4305, so it uses the unrounded litres. 615/120 = 5.125 h,
    // and the 7.5 minutes show as 7m.
    QTest::newRow("ejemplo") << trayecto("Bilbao", "Zaragoza", "Lerida", "Barcelona") << "615|43|4305|5h 7m|"
                                 "Bilbao - Zaragoza - 305\r\nZaragoza - Lerida - 150\r\nLerida - Barcelona - 160"
                             << QStringList{};
    // With only the second stop set, the trip still runs Bilbao-Zaragoza-Lerida = 455 km.
    // 455*6.5/100 = 29.575 l, shown as 30. At the diesel price, 29.575*100.5 = 2972.3. 455/60 =
    // 7.58 h, which is 7h 35m.
    QTest::newRow("solo por2") << trayecto("Bilbao", "", "Zaragoza", "Lerida", "6.5", "60", true)
                               << "455|30|2972|7h 35m|Bilbao - Zaragoza - 305\r\nZaragoza - Lerida - 150"
                               << QStringList{};
    // The leg Zaragoza-Barcelona is missing, yet the message names the trip's two ends. All five
    // labels are still written, and all are empty.
    QTest::newRow("tramo que falta") << trayecto("Bilbao", "Zaragoza", "", "Barcelona") << "||||"
                                     << QStringList{"ERROR: Hay un problema en la combinacion Bilbao-Barcelona de la tabla Distancias." + corrija};
    // 325*6.5/100 = 21.125 l, shown as 21. 21.125*100.5 = 2123.1 and 325/60 = 5h 25m.
    QTest::newRow("diesel, coma") << trayecto("Zaragoza", "", "", "Madrid", "6.5", "60", true)
                                  << "325|21|2123|5h 25m|Zaragoza - Madrid - 325" << QStringList{};
    // No consumption uses no fuel; no speed gives no time (and no time of
    // an earlier trip).
    QTest::newRow("consumo 0") << trayecto("Zaragoza", "", "", "Madrid", "0", "0") << "325|0|0||Zaragoza - Madrid - 325"
                               << QStringList{};
    // An empty consumption counts as zero and is not an error, and the time is still computed.
    QTest::newRow("consumo vacio") << trayecto("Zaragoza", "", "", "Madrid", "", "60")
                                   << "325|0|0|5h 25m|Zaragoza - Madrid - 325" << QStringList{};
    // Once consumption cannot be read, only the distance and the summary keep their values. The
    // other three labels are written empty and the generic failure is reported.
    QTest::newRow("consumo con letras") << trayecto("Zaragoza", "", "", "Madrid", "7abc", "60")
                                        << "325||||Zaragoza - Madrid - 325" << QStringList{fallo};
    // "1.300" is read with a thousands point as 1300 km/h: 325/1300 = 0.25 h = 15m. Litres: 22.75,
    // shown as 23. Cost: 22.75*99.99 = 2274.8, shown as 2275.
    QTest::newRow("velocidad con punto de millar") << trayecto("Zaragoza", "", "", "Madrid", "7", "1.300")
                                                   << "325|23|2275|0h 15m|Zaragoza - Madrid - 325" << QStringList{};
    // Unlike an empty consumption, an empty speed is a failure. Fuel and cost are still given, but
    // the time is left blank.
    QTest::newRow("velocidad vacia") << trayecto("Zaragoza", "", "", "Madrid", "7", "")
                                     << "325|23|2275||Zaragoza - Madrid - 325" << QStringList{fallo};
    // With no destination, no label is written at all, which the "-" markers show, and only the
    // field error comes back.
    QTest::newRow("sin destino") << trayecto("Madrid", "", "", "") << "-|-|-|-|-"
                                 << QStringList{"ERROR: Los campos seleccionados no son los correctos."};
    QTest::newRow("fila ilegible") << trayecto("Madrid", "", "", "Soria") << "||||"
                                   << QStringList{"ERROR: No se puede leer la distancia de Madrid-Soria en la tabla Distancias." + corrija};
    // The total of 60000 km and each leg of 30000 are reported in full. At 100 km/h the time is
    // 600h 0m.
    QTest::newRow("mas de 32767 km") << trayecto("Madrid", "Segovia", "", "Burgos", "0", "100")
                                     << "60000|0|0|600h 0m|Madrid - Segovia - 30000\r\nSegovia - Burgos - 30000"
                                     << QStringList{};
}

void TstViajes::viaje()
{
    QFETCH(Controles, entradas);
    QFETCH(QString, resultado);
    QFETCH(QStringList, mensajes);
    kovtest::Entorno e;
    // The petrol price uses a decimal comma and the diesel price a decimal point. The fuel costs
    // above show that both are read as 99.99 and 100.5.
    estado().Configuracion.PrecioGasolina = QStringLiteral("99,99");
    estado().Configuracion.PrecioGasoil = QStringLiteral("100.5");
    const TablaDistancias t = fixture();
    const Resultado r = CalcularViaje(t, entradas);
    QStringList partes;
    // The labels are taken in the order of the resultado column. A label never written gives "-",
    // which keeps it apart from one written empty.
    for (const char* c : {"lblResultadoDistancia", "lblResultadoLitros", "lblResultadoGastoCarburante",
                          "lblResultadoTiempoAprox", "lblResumen"})
        partes << (r.escrito(QString::fromLatin1(c)) ? r.texto(QString::fromLatin1(c)) : QStringLiteral("-"));
    QCOMPARE(partes.join('|'), resultado);
    QCOMPARE(r.mensajes(), mensajes);
}

void TstViajes::tablaEntregada_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    // Each row gives accepted bounds in km for the delivered table. Pairs are asked in either
    // order, with or without accents, as typed.
    QTest::newRow("Madrid-Barcelona") << "Madrid" << "Barcelona" << 600 << 640;
    QTest::newRow("Madrid-Sevilla") << "Sevilla" << "Madrid" << 520 << 545;
    QTest::newRow("Madrid-Valencia") << "Madrid" << "Valencia" << 345 << 365;
    QTest::newRow("Madrid-Bilbao") << "Madrid" << "Bilbao" << 390 << 410;
    QTest::newRow("Madrid-La Coruña") << "Madrid" << "La Coruña" << 585 << 615;
    QTest::newRow("Barcelona-Valencia") << "Barcelona" << "Valencia" << 340 << 365;
    QTest::newRow("Zaragoza-Bilbao") << "Zaragoza" << "Bilbao" << 295 << 315;
    QTest::newRow("Sevilla-Málaga") << "Sevilla" << "Malaga" << 200 << 215;
    // Capitals joined by a direct road of their own, not through a third one.
    QTest::newRow("Badajoz-Huelva") << "Badajoz" << "Huelva" << 230 << 250;
    QTest::newRow("Badajoz-Cáceres") << "Badajoz" << "Cáceres" << 85 << 100;
    QTest::newRow("Segovia-Soria") << "Segovia" << "Soria" << 190 << 210;
}

void TstViajes::tablaEntregada()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    kovtest::Entorno e;
    // The table is read from the main database, and the test fails if it cannot be read.
    const auto t = LeerDistancias(bd::principal());
    QVERIFY(t.has_value());
    const auto km = CalcularDistancia(*t, a, b);
    // On failure, the message names the pair that found no distance.
    QVERIFY2(km.has_value(), qPrintable(a + "-" + b));
    QVERIFY2(*km >= minimo && *km <= maximo, qPrintable(QString::number(*km)));
}

void TstViajes::tablaEntregadaCompleta()
{
    // Every pair of the listed capitals once, every row readable, and the
    // example trip through four of them.
    kovtest::Entorno e;
    const auto t = LeerDistancias(bd::principal());
    QVERIFY(t.has_value());
    QCOMPARE(FilasIlegibles(*t), 0);
    const QStringList c = CiudadesDistancias(*t);
    // The delivered table must know at least forty cities.
    QVERIFY(c.size() >= 40);
    QSet<QString> pares;
    for (const FilaDistancia& f : *t) {
        // Names are normalised and each pair is put in sorted order, so "A|B" and "B|A" give one
        // key. A repeated pair in either direction fails, and so does a row from a city to itself.
        QString a = NormalizarCiudad(f.origen.toString()), b = NormalizarCiudad(f.destino.toString());
        QVERIFY(a != b);
        if (b < a)
            std::swap(a, b);
        QVERIFY2(!pares.contains(a + '|' + b), qPrintable(a + '|' + b));
        pares.insert(a + '|' + b);
    }
    // A petrol price is set, so the example trip has a price to work with.
    estado().Configuracion.PrecioGasolina = QStringLiteral("1");
    const Resultado r = CalcularViaje(*t, trayecto("Bilbao", "Zaragoza", "Lerida", "Barcelona"));
    // The trip through four cities gives no warnings, and the summary holds one line for each of
    // its three legs.
    QVERIFY(r.avisos.isEmpty());
    QCOMPARE(r.texto("lblResumen").split("\r\n").size(), 3);
}

QTEST_GUILESS_MAIN(TstViajes)
#include "tst_viajes.moc"
