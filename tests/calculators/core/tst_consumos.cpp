// The consumption calculators and the paid-mileage profitability: worked
// figures and refusals.
#include "base/Estado.h"
#include "base/Numeros.h"
#include "calculators/core/Consumos.h"
#include "Entorno.h"

#include <QTest>

using namespace kov;
using namespace kov::calculos;

// Qt Test runs each private slot, and a slot with a *_data partner runs once per row of that
// table, with QFETCH reading the columns by name and type.
class TstConsumos : public QObject {
    Q_OBJECT
private slots:
    void consumoMedio_data();
    void consumoMedio();
    void generico_data();
    void generico();
    void parcial_data();
    void parcial();
    void kmPagado_data();
    void kmPagado();
};

void TstConsumos::consumoMedio_data()
{
    // The third item picks the fuel: "1" is petrol and any other text is diesel, as the price
    // set-up in the test shows.
    QTest::addColumn<QStringList>("entradas"); // km, litros, gasolina
    QTest::addColumn<QString>("precio");       // working price of that fuel
    QTest::addColumn<QString>("consumo");
    QTest::addColumn<QString>("coste");
    QTest::addColumn<QStringList>("mensajes");
    // The generic failure that an unreadable text produces, in place of the "ERROR: " checks.
    const QString fallo = QStringLiteral("SimuladorConsumoMedio(CalcularConsumo): Error sin determinar.");
    // Worked example: 45 l over 700 km is 6,4286 l/100 km, shown as 6,43. The cost per 100 km uses
    // the shown 6,43, so 6,43 × 131 = 842,33 and not 842,14; the rows below keep this rule (6,43 ×
    // 119 = 765,17 and 6,43 × 0,79 = 5,0797).
    QTest::newRow("gasolina 131") << QStringList{"700", "45", "1"} << "131" << "6,43" << "842,33" << QStringList{};
    QTest::newRow("diesel 119") << QStringList{"700", "45", "0"} << "119" << "6,43" << "765,17" << QStringList{};
    QTest::newRow("euros 0,79") << QStringList{"700", "45", "1"} << "0,79" << "6,43" << "5,0797" << QStringList{};
    // A decimal comma and a decimal point are both read: 45,5 and 45.5 give 6,50. With a price of
    // 1 the cost is printed without trailing zeros, as 6,5.
    QTest::newRow("coma decimal") << QStringList{"700", "45,5", "1"} << "1" << "6,50" << "6,5" << QStringList{};
    QTest::newRow("punto decimal") << QStringList{"700", "45.5", "1"} << "1" << "6,50" << "6,5" << QStringList{};
    // A point followed by three digits is a thousands mark, so 12.000 is 12000 km. Then 45 / 12000
    // × 100 = 0,375, shown as 0,38, and 0,38 × 131 = 49,78.
    QTest::newRow("km con punto de millar") << QStringList{"12.000", "45", "1"} << "131" << "0,38" << "49,78"
                                            << QStringList{};
    // 1.000,5 reads as 1000,5 litres, and 1000,5 / 700 × 100 = 142,93.
    QTest::newRow("litros con millares y decimales") << QStringList{"700", "1.000,5", "1"} << "1" << "142,93"
                                                     << "142,93" << QStringList{};
    QTest::newRow("precio con punto decimal") << QStringList{"700", "45", "1"} << "0.79" << "6,43" << "5,0797"
                                              << QStringList{};
    // Empty litres count as none rather than being refused: consumption 0,00, cost 0 and no
    // message.
    QTest::newRow("litros vacios: ninguno") << QStringList{"700", "", "1"} << "1" << "0,00" << "0" << QStringList{};
    // A refusal leaves no figure of an earlier calculation.
    QTest::newRow("km con unidad") << QStringList{"700 km", "45", "1"} << "1" << "0" << "0" << QStringList{fallo};
    QTest::newRow("litros sin numero") << QStringList{"700", "abc", "1"} << "1" << "0" << "0" << QStringList{fallo};
    // When both texts read as zero, each zero check adds its own message, in this order.
    QTest::newRow("ambos cero") << QStringList{"0", "0", "1"} << "1" << "0" << "0"
                                << QStringList{"ERROR: Los kilometros recorridos tienen que ser mayor de 0.",
                                               "ERROR: Los litros repostados tienen que ser mayor que 0."};
    QTest::newRow("km vacios") << QStringList{"", "45", "1"} << "1" << "0" << "0" << QStringList{fallo};
    // With an empty price, the same zero inputs give only the generic failure and not the two zero
    // messages.
    QTest::newRow("sin precio") << QStringList{"0", "0", "1"} << "" << "0" << "0" << QStringList{fallo};
    // A negative figure gives one combined message and not the zero messages.
    QTest::newRow("negativo") << QStringList{"-700", "45", "1"} << "1" << "0" << "0"
                              << QStringList{"ERROR: Los kilometros y los litros no pueden ser menores que 0."};
}

void TstConsumos::consumoMedio()
{
    QFETCH(QStringList, entradas);
    QFETCH(QString, precio);
    QFETCH(QString, consumo);
    QFETCH(QString, coste);
    QFETCH(QStringList, mensajes);
    kovtest::Entorno e;
    // The unselected fuel's price is set to a non-number. A calculation that read the wrong price
    // then fails the row instead of passing by chance.
    estado().PrecioGasolinaActual = entradas[2] == "1" ? precio : QStringLiteral("x");
    estado().PrecioGasoilActual = entradas[2] == "1" ? QStringLiteral("x") : precio;
    // Each key names a control. The calculator reads its inputs from this map and returns the
    // texts it wrote, plus its messages, in the Resultado.
    const Resultado r = CalcularConsumoMedio(
        {{"txtKilometrosRealizados", entradas[0]}, {"txtLitrosRepostados", entradas[1]}, {"optGasolina", entradas[2]}});
    QCOMPARE(r.texto("lblConsumoMedio"), consumo);
    QCOMPARE(r.texto("lblCoste100km"), coste);
    // The whole message list is compared, so both the order and the count of messages matter.
    QCOMPARE(r.mensajes(), mensajes);
}

void TstConsumos::generico_data()
{
    QTest::addColumn<QString>("velocidad");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<bool>("rampa");
    QTest::addColumn<QString>("consumo"); // or the message
    QTest::newRow("ejemplo rampa") << "100" << "5" << true << "18,503";
    QTest::newRow("ejemplo pendiente") << "100" << "5" << false << "7,141";
    QTest::newRow("llano rampa") << "100" << "0" << true << "6,258";
    QTest::newRow("llano pendiente") << "100" << "0" << false << "6,276";
    QTest::newRow("parado rampa") << "0" << "0" << true << "11,758";
    QTest::newRow("parado pendiente") << "0" << "0" << false << "9,276";
    // Speed and percentage are rounded half to even before the formula. 99,5 becomes 100 and gives
    // the same 6,258 as "llano rampa", while 98,5 becomes 98 and 2,5 becomes 2.
    QTest::newRow("99,5 es 100") << "99,5" << "0" << true << "6,258";
    // This expectation comes from ConsumoGenerico(98, 2, true) itself, formatted through
    // num::Simple and TextoSimple. The row therefore checks only the rounding of the inputs and
    // the display, not the formula's figures.
    QTest::newRow("98,5 es 98") << "98,5" << "2,5" << true
                                << kov::num::TextoSimple(kov::num::Simple(ConsumoGenerico(98, 2, true)));
    QTest::newRow("negativo") << "130" << "20" << false
                              << "ERROR: Con esta velocidad y esta pendiente el consumo estimado sale negativo.";
    QTest::newRow("no es numero") << "" << "5" << true << "ERROR: La velocidad y el porcentaje tienen que ser numeros.";
    // A speed out of range is refused with the same text as one that is not a number.
    QTest::newRow("fuera de rango") << "40000" << "5" << true
                                    << "ERROR: La velocidad y el porcentaje tienen que ser numeros.";
}

void TstConsumos::generico()
{
    QFETCH(QString, velocidad);
    QFETCH(QString, porcentaje);
    QFETCH(bool, rampa);
    QFETCH(QString, consumo);
    const Resultado r =
        CalcularConsumoGenerico({{"txtVelocidad", velocidad}, {"txtPorcentaje", porcentaje}, {"optRampa", marca(rampa)}});
    // Rows whose expectation starts with "ERROR" check the message list. The others check only the
    // shown consumption.
    if (consumo.startsWith(QLatin1String("ERROR")))
        QCOMPARE(r.mensajes(), QStringList{consumo});
    else
        QCOMPARE(r.texto("lblConsumoMedio"), consumo);
}

void TstConsumos::parcial_data()
{
    QTest::addColumn<QStringList>("entradas"); // km conocidos, consumo conocido, km desconocidos, litros
    QTest::addColumn<QString>("resultado");    // total; km; desconocido, or the message
    const QString entrada = QStringLiteral("ConsumoParcial(ProcesoCalcular): Error en entrada de datos.");
    // Worked example: 450 km at 7,38 use 33,21 l. The remaining 48 − 33,21 = 14,79 l over 253 km
    // give 5,85, and 48 l over all 703 km give 6,83.
    QTest::newRow("ejemplo") << QStringList{"450", "7,38", "253", "48"} << "6,83;703;5,85";
    QTest::newRow("punto decimal") << QStringList{"450", "7.38", "253", "48"} << "6,83;703;5,85";
    // With 48,5 l: 48,5 / 703 × 100 = 6,90, and 15,29 l over 253 km give 6,04.
    QTest::newRow("litros con punto decimal") << QStringList{"450", "7,38", "253", "48.5"} << "6,90;703;6,04";
    // 1.253 is 1253 km, for 1703 km in all. Then 48 / 1703 × 100 = 2,82 and 14,79 / 1253 × 100 =
    // 1,18.
    QTest::newRow("km con punto de millar") << QStringList{"450", "7,38", "1.253", "48"} << "2,82;1703;1,18";
    // A unit, a zero, an empty box and a negative figure all produce one generic input message,
    // which carries no "ERROR: " prefix.
    QTest::newRow("litros con unidad") << QStringList{"450", "7,38", "253", "48 l"} << entrada;
    QTest::newRow("cero") << QStringList{"450", "7,38", "0", "48"} << entrada;
    QTest::newRow("vacio") << QStringList{"450", "", "253", "48"} << entrada;
    QTest::newRow("negativo") << QStringList{"-450", "7,38", "253", "48"} << entrada;
    // 450 km at 12 l/100 km would use 54 l, which is more than the 48 l refuelled.
    QTest::newRow("litros de menos") << QStringList{"450", "12", "253", "48"}
                                     << "ERROR: Los kilometros de consumo conocido gastan mas litros de los repostados.";
}

void TstConsumos::parcial()
{
    QFETCH(QStringList, entradas);
    QFETCH(QString, resultado);
    const Resultado r = CalcularConsumoParcial({{"txtKMConsumoConocido", entradas[0]},
                                                {"txtConsumoMedioConocido", entradas[1]},
                                                {"txtKMConsumoDesconocido", entradas[2]},
                                                {"txtLitrosDepositoLleno", entradas[3]}});
    // A row whose expectation has no ';' holds a message instead of the three figures.
    if (!resultado.contains(u';')) {
        QCOMPARE(r.mensajes(), QStringList{resultado});
        QCOMPARE(r.texto("lblKMTotales"), QStringLiteral("0")); // no figure of an earlier calculation
        // A message without the "ERROR: " prefix must be registered and a prefixed one must not.
        // Reading avisos[0] relies on the message comparison above having already required one
        // notice.
        QCOMPARE(r.avisos[0].registrar, !resultado.startsWith(QLatin1String("ERROR: ")));
        return;
    }
    // A successful calculation leaves no notices at all.
    QVERIFY(r.avisos.isEmpty());
    // The known consumption is written back with a decimal comma, even when it was typed as 7.38.
    QCOMPARE(r.texto("txtConsumoMedioConocido"), QStringLiteral("7,38"));
    QCOMPARE(QStringList({r.texto("lblConsumoMedioTotal"), r.texto("lblKMTotales"), r.texto("lblConsumoMedioKMDesconocidos")})
                 .join(';'),
             resultado);
}

void TstConsumos::kmPagado_data()
{
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<bool>("gasolina");
    QTest::addColumn<QString>("precio");
    QTest::addColumn<QStringList>("entradas");
    QTest::addColumn<QString>("minimo"); // or the message
    // km trabajo, ocio, consumo, revision, km revision, aceite, km aceite,
    // ruedas, km ruedas, averias, mantenimiento, vehiculo, seguros
    const QStringList pts{"25000", "15000", "7", "40000", "30000", "12000", "15000",
                          "50000", "30000", "40000", "70000", "2500000", "160000"};
    const QStringList eur{"25000", "15000", "7", "240", "30000", "72", "15000",
                          "301", "30000", "240", "421", "15025", "962"};
    QTest::newRow("pesetas gasolina") << "Pesetas" << true << "131" << pts << "38,77";
    QTest::newRow("pesetas diesel") << "Pesetas" << false << "119" << pts << "37,93";
    QTest::newRow("euros gasolina") << "Euros" << true << "0,79" << eur << "0,23";
    // Only the leisure km change here, and the minimum stays at 38,77, so leisure km take no part
    // in the price per km.
    QStringList ocio = pts;
    ocio[1] = "99999";
    QTest::newRow("ocio no cuenta") << "Pesetas" << true << "131" << ocio << "38,77";
    // Fuel per km is not a yearly cost: 1000 km at 10 l/100 km and 100 a litre
    // cost 10000 a year, 10 a km; no other cost.
    QTest::newRow("solo combustible") << "Euros" << true << "100"
                                      << QStringList{"1000", "0", "10", "0", "1", "0", "1", "0", "1", "0", "0", "0", "0"}
                                      << "10,03";
    QStringList cero = pts;
    cero[4] = "0";
    const QString rechazo = QStringLiteral("ERROR: Todos los datos tienen que ser numeros y los kilometros mayores que 0.");
    // A zero in the km between services is refused with the same message as an empty km box.
    QTest::newRow("km revision 0") << "Pesetas" << true << "131" << cero << rechazo;
    QStringList vacio = pts;
    vacio[0] = "";
    QTest::newRow("km vacios") << "Pesetas" << true << "131" << vacio << rechazo;
    // A configured price that is not a number has a message of its own, separate from the input
    // check.
    QTest::newRow("precio no numero") << "Pesetas" << true << "abc" << pts
                                      << "ERROR: El precio del combustible configurado no es un numero.";
}

void TstConsumos::kmPagado()
{
    QFETCH(QString, moneda);
    QFETCH(bool, gasolina);
    QFETCH(QString, precio);
    QFETCH(QStringList, entradas);
    QFETCH(QString, minimo);
    kovtest::Entorno e;
    estado().Configuracion.Moneda = moneda;
    (gasolina ? estado().Configuracion.PrecioGasolina : estado().Configuracion.PrecioGasoil) = precio;
    // The loop below pairs these names with the row's entries by index, so this order must follow
    // the column comment in the data function.
    const QStringList nombres{"txtKmTrabajo", "txtKmOcio", "txtConsumoMedio", "txtCosteRevisiones", "txtKMentreRevision",
                              "txtCosteCambioAceite", "txtKMentreCambioAceite", "txtCosteCambioRuebas",
                              "txtKMentreCambioRuebas", "txtCosteAverias", "txtCosteMantenimiento", "txtPrecioVehiculo",
                              "txtCosteSegurosImpuestos"};
    Controles t{{"optGasolina", marca(gasolina)}};
    for (int i = 0; i < nombres.size(); ++i)
        t.insert(nombres[i], entradas[i]);
    const Resultado r = CalcularKmPagado(t);
    if (minimo.startsWith(QLatin1String("ERROR"))) {
        QCOMPARE(r.mensajes(), QStringList{minimo});
        QCOMPARE(r.texto("lblPrecioMinimoKM"), QStringLiteral("0")); // no figure of an earlier calculation
        return;
    }
    // The price per litre is shown exactly as the configured text, for example 0,79 for euros.
    QCOMPARE(r.texto("lblPrecioLitro"), precio);
    QCOMPARE(r.texto("lblPrecioMinimoKM"), minimo);
}

QTEST_GUILESS_MAIN(TstConsumos)
#include "tst_consumos.moc"
