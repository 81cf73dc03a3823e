// Credit, affordable credit, the schedule and the investment: the worked
// figures in both currencies and the refusals.
#include "kit/ServicioInforme.h"
#include "base/Estado.h"
#include "calculators/core/Finanzas.h"
#include "Entorno.h"

#include <QFile>
#include <QTest>

using namespace kov;
using namespace kov::calculos;

namespace {
// Sets the configured currency and the number of decimals used for euros, 2 unless given. Each
// test calls it after creating its Entorno and before calculating.
void moneda(const QString& m, int decimales = 2)
{
    estado().Configuracion.Moneda = m;
    estado().Configuracion.DecimalesEuro = static_cast<int16_t>(decimales);
}
// The texts written, as "control=texto" for the controls asked for.
QString escritos(const Resultado& r, const QStringList& controles)
{
    QStringList s;
    for (const QString& c : controles)
        if (r.escrito(c))
            s << c + QLatin1Char('=') + r.texto(c);
    return s.join(QLatin1Char(';'));
}
} // namespace

// Each *_data slot fills a table, and every row runs the slot of the same name once.
class TstFinanzas : public QObject {
    Q_OBJECT
private slots:
    void credito_data();
    void credito();
    void disponible_data();
    void disponible();
    void cuadroEjemplo();
    void cuadroGolden();
    void cuadroRechazos_data();
    void cuadroRechazos();
    void interes_data();
    void interes();
};

void TstFinanzas::credito_data()
{
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("entradas"); // PVP, entrada, plazos, interes
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QStringList>("mensajes");
    // Two generic failures, one from the monthly-payment step and one from the credit step. A
    // refusal can show either one or both.
    const QString mens = QStringLiteral("SimuladorCredito(CalcularMensualidadCredito): Error sin determinar.");
    const QString calc = QStringLiteral("SimuladorCredito(CalcularCredito): Error sin determinar.");
    // Worked example: 2500000 − 1000000 = 1500000 is borrowed. 7 % a year over 36 months gives a
    // payment of about 46314,9, shown as 46315, and the total is that rounded payment times 36:
    // 46315 × 36 = 1667340.
    QTest::newRow("pesetas") << "Pesetas" << QStringList{"2500000", "1000000", "36", "7"}
                             << "lblImporte=1500000;lblMensualidad=46315;lblTotalDevolver=1667340" << QStringList{};
    QTest::newRow("euros") << "Euros" << QStringList{"15025,3", "6010,12", "36", "7"}
                           << "lblImporte=9015,18;lblMensualidad=278,36;lblTotalDevolver=10020,96" << QStringList{};
    // An empty down payment is written back as 0. At 0 % the payment is the plain quotient 1200000
    // / 12 = 100000.
    QTest::newRow("entrada vacia, interes 0") << "Pesetas" << QStringList{"1200000", "", "12", "0"}
                                              << "txtEntrada=0;lblImporte=1200000;lblMensualidad=100000;lblTotalDevolver=1200000"
                                              << QStringList{};
    // The total again comes from the rounded payment: 1000 / 3 = 333,33, and 333,33 × 3 = 999,99
    // rather than 1000,00.
    QTest::newRow("euros interes 0") << "Euros" << QStringList{"1000", "0", "3", "0"}
                                     << "lblImporte=1000,00;lblMensualidad=333,33;lblTotalDevolver=999,99" << QStringList{};
    // The interest box is written back with a decimal comma, so it appears among the changed
    // inputs.
    QTest::newRow("interes con punto") << "Pesetas" << QStringList{"2500000", "1000000", "36", "7.5"}
                                       << "txtInteres=7,5;lblImporte=1500000;lblMensualidad=46659;lblTotalDevolver=1679724"
                                       << QStringList{};
    // Amounts typed with thousands points are written back without them.
    QTest::newRow("puntos de millar") << "Pesetas" << QStringList{"2.500.000", "1.000.000", "36", "7"}
                                      << "txtPVP=2500000;txtEntrada=1000000;lblImporte=1500000;lblMensualidad=46315;"
                                         "lblTotalDevolver=1667340"
                                      << QStringList{};
    QTest::newRow("millares y decimales") << "Euros" << QStringList{"15.025,3", "6010.12", "36", "7"}
                                          << "txtPVP=15025,3;txtEntrada=6010,12;lblImporte=9015,18;"
                                             "lblMensualidad=278,36;lblTotalDevolver=10020,96"
                                          << QStringList{};
    // A refusal leaves no figure of an earlier calculation.
    QTest::newRow("precio con letras") << "Pesetas" << QStringList{"12abc", "0", "36", "7"}
                                       << "lblImporte=0;lblMensualidad=0;lblTotalDevolver=0" << QStringList{calc};
    // The borrowed amount is worked out before the term fails. lblImporte keeps 1500000 while
    // payment and total are zero, and both generic messages appear, the payment step's first.
    QTest::newRow("plazos con letras") << "Pesetas" << QStringList{"2500000", "1000000", "36 meses", "7"}
                                       << "lblImporte=1500000;lblMensualidad=0;lblTotalDevolver=0"
                                       << QStringList{mens, calc};
    // An empty interest fails only the payment step, so the credit step's message does not appear.
    QTest::newRow("sin interes") << "Euros" << QStringList{"1000", "0", "12", ""}
                                 << "lblImporte=1000,00;lblMensualidad=0,00;lblTotalDevolver=0,00" << QStringList{mens};
    QTest::newRow("entrada mayor que el precio")
        << "Pesetas" << QStringList{"1000", "2000", "12", "7"} << "lblImporte=0;lblMensualidad=0;lblTotalDevolver=0"
        << QStringList{"ERROR: La entrada no puede ser mayor que el PVP del vehiculo."};
}

void TstFinanzas::credito()
{
    QFETCH(QString, moneda);
    QFETCH(QStringList, entradas);
    QFETCH(QString, resultado);
    QFETCH(QStringList, mensajes);
    kovtest::Entorno e;
    ::moneda(moneda);
    const Resultado r = CalcularCredito({{"txtPVP", entradas[0]}, {"txtEntrada", entradas[1]},
                                         {"cbPlazos", entradas[2]}, {"txtInteres", entradas[3]}});
    QStringList controles{"lblImporte", "lblMensualidad", "lblTotalDevolver"};
    // Normalised inputs only where they changed.
    QStringList cambiadas;
    const QStringList nombres{"txtPVP", "txtEntrada", "cbPlazos", "txtInteres"};
    for (int i = 0; i < 4; ++i)
        if (r.escrito(nombres[i]) && r.texto(nombres[i]) != entradas[i])
            cambiadas << nombres[i];
    QCOMPARE(escritos(r, cambiadas + controles), resultado);
    QCOMPARE(r.mensajes(), mensajes);
    // Every notice that starts with "ERROR: " must not be registered, and every other notice must
    // be.
    for (const Aviso& a : r.avisos)
        QCOMPARE(a.registrar, !a.texto.startsWith(QLatin1String("ERROR: ")));
}

void TstFinanzas::disponible_data()
{
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("entradas"); // mensualidad, plazos, interes
    QTest::addColumn<QString>("importe");
    QTest::addColumn<QString>("mensaje");
    const QString fallo = QStringLiteral("SimuladorCredito2(CalcularImporteDisponible): Error sin determinar.");
    QTest::newRow("pesetas") << "Pesetas" << QStringList{"50000", "60", "7"} << "2525100" << "";
    QTest::newRow("euros") << "Euros" << QStringList{"300,51", "60", "7"} << "15176,35" << "";
    QTest::newRow("punto de millar") << "Pesetas" << QStringList{"50.000", "60", "7"} << "2525100" << "";
    QTest::newRow("punto decimal") << "Euros" << QStringList{"300.51", "60", "7.0"} << "15176,35" << "";
    // At 0 % the affordable amount is the payment times the term: 100 × 12 = 1200,00.
    QTest::newRow("interes 0") << "Euros" << QStringList{"100", "12", "0"} << "1200,00" << "";
    // A refusal leaves no figure of an earlier calculation.
    QTest::newRow("vacio") << "Pesetas" << QStringList{"", "", ""} << "0" << fallo;
    QTest::newRow("plazos con letras") << "Pesetas" << QStringList{"50000", "60 meses", "7"} << "0" << fallo;
    QTest::newRow("negativa") << "Pesetas" << QStringList{"-100", "12", "7"} << "0"
                              << "ERROR: La mensualidad no puede ser menor que cero.";
}

void TstFinanzas::disponible()
{
    QFETCH(QString, moneda);
    QFETCH(QStringList, entradas);
    QFETCH(QString, importe);
    QFETCH(QString, mensaje);
    kovtest::Entorno e;
    ::moneda(moneda);
    const Resultado r = CalcularImporteDisponible(
        {{"txtMensualidad", entradas[0]}, {"cbPlazos", entradas[1]}, {"txtInteres", entradas[2]}});
    QCOMPARE(r.texto(QStringLiteral("lblImporteDisponible")), importe.isEmpty() ? QString() : importe);
    // Messages are joined into one string, so an empty expectation means no message at all.
    QCOMPARE(r.mensajes().join(QString()), mensaje);
}

void TstFinanzas::cuadroEjemplo()
{
    // Origin 1 reads lblMensualidad, txtPVP and txtEntrada, and origin 2 reads txtMensualidad and
    // lblImporteDisponible. Both read txtInteres and cbPlazos.
    const CuadroAmortizacion c = ConstruirCuadro(
        1, {{"lblMensualidad", "888"}, {"txtInteres", "12"}, {"cbPlazos", "12"}, {"txtPVP", "10000"}, {"txtEntrada", "0"}});
    QVERIFY(c.error.isEmpty());
    // The years are the term divided by 12, so 12 payments give 1.
    QCOMPARE(QStringList({c.cuota, c.credito, c.interes, c.anos}), QStringList({"888", "10000", "12", "1"}));
    QCOMPARE(c.filas.size(), 12);
    // Worked example: 12 % a year is 1 % a month, so 1 % of 10000 is 100 in interest. That leaves
    // 888 − 100 = 788 of capital and 9212 pending. The next month 1 % of 9212 is 92, capital is
    // 796, 8416 is pending and the accumulated interest is 192.
    QCOMPARE(c.filas[0], QStringList({"Pago 1", "788", "100", "9212", "100"}));
    QCOMPARE(c.filas[1], QStringList({"Pago 2", "796", "92", "8416", "192"}));
    // After the twelfth payment 6 is still pending, because 888 is below the exact payment of
    // about 888,49.
    QCOMPARE(c.filas[11], QStringList({"Pago 12", "879", "9", "6", "662"}));
    const QStringList l = LineasCuadro(c);
    // One header line plus one line per payment.
    QCOMPARE(l.size(), 13);
    QCOMPARE(l[0], QStringLiteral("\t\t\tCapital\tInteres\tC.Pendiente\tI.Acumulado"));
    // Fields are separated by tabs, with doubled tabs where the layout widens a column.
    QCOMPARE(l[1], QStringLiteral("\tPago 1\t\t788\t100\t9212\t\t100"));

    // From the affordable-credit simulator: the credit as shown, a rate of 0.
    const CuadroAmortizacion d = ConstruirCuadro(
        2, {{"txtMensualidad", "100"}, {"txtInteres", "0"}, {"cbPlazos", "30"}, {"lblImporteDisponible", "3000"}});
    QVERIFY(d.error.isEmpty());
    QCOMPARE(d.anos, QStringLiteral("2,5"));
    QCOMPARE(d.filas.size(), 30);
    QCOMPARE(d.filas[29], QStringList({"Pago 30", "100", "0", "0", "0"}));
}

void TstFinanzas::cuadroGolden()
{
    const CuadroAmortizacion c = ConstruirCuadro(1, {{"lblMensualidad", "46315"}, {"txtInteres", "7"}, {"cbPlazos", "36"},
                                                     {"txtPVP", "2500000"}, {"txtEntrada", "1000000"}});
    QVERIFY(c.error.isEmpty());
    // The expected text comes from a test data file. Comparing the exported bytes catches any
    // change in the layout, number format or encoding produced by LineasCuadro and
    // bytesExportacion.
    QFile g(kovtest::datosPrueba(QStringLiteral("calculators/core/golden/cuadro_36_pesetas.txt")));
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(informe::bytesExportacion(LineasCuadro(c)), g.readAll());
}

void TstFinanzas::cuadroRechazos_data()
{
    QTest::addColumn<int>("origen");
    // Origin 1 rows have five items. Origin 2 rows have four, with no down payment.
    QTest::addColumn<QStringList>("fuente"); // cuota, interes, plazos, pvp|credito, entrada
    QTest::addColumn<QString>("error");
    const QString sinCalculo = QStringLiteral("ERROR: Calcule el credito antes de pedir el informe de amortizacion.");
    // A zero payment and zero price for origin 1, or a zero credit for origin 2, both count as not
    // yet calculated.
    QTest::newRow("sin calcular (1)") << 1 << QStringList{"0", "7", "36", "0", "0"} << sinCalculo;
    QTest::newRow("sin calcular (2)") << 2 << QStringList{"50000", "7", "60", "0"} << sinCalculo;
    QTest::newRow("sin plazos") << 1 << QStringList{"888", "12", "0", "10000", "0"}
                                << "ERROR: El numero de plazos no permite hacer el informe de amortizacion.";
    // 40000 payments are refused with the same message as 0 payments.
    QTest::newRow("demasiados plazos") << 2 << QStringList{"1", "1", "40000", "1000"}
                                       << "ERROR: El numero de plazos no permite hacer el informe de amortizacion.";
    // 888 a month on 5000 at 1 % pays back more than is owed, so the pending capital drops below
    // zero within the 12 payments.
    QTest::newRow("saldo negativo") << 1 << QStringList{"888", "12", "12", "5000", "0"}
                                    << "ERROR: Con esta mensualidad el capital pendiente sale negativo. Calcule de nuevo el credito.";
    // Unreadable texts give a generic failure rather than one of the "ERROR: " messages.
    QTest::newRow("interes con letras") << 1 << QStringList{"888", "5,5 %", "12", "10000", "0"}
                                       << "InformeSimuladorCredito(CalculaGrid2): Error sin determinar.";
    QTest::newRow("vacio") << 1 << QStringList{"888", "12", "", "10000", "0"}
                           << "InformeSimuladorCredito(CalculaGrid2): Error sin determinar.";
}

void TstFinanzas::cuadroRechazos()
{
    QFETCH(int, origen);
    QFETCH(QStringList, fuente);
    QFETCH(QString, error);
    // The keys common to both origins come first. The rest depend on the origin and follow the
    // column layout.
    Controles t{{"txtInteres", fuente[1]}, {"cbPlazos", fuente[2]}};
    if (origen == 1) {
        t.insert("lblMensualidad", fuente[0]);
        t.insert("txtPVP", fuente[3]);
        t.insert("txtEntrada", fuente[4]);
    } else {
        t.insert("txtMensualidad", fuente[0]);
        t.insert("lblImporteDisponible", fuente[3]);
    }
    const CuadroAmortizacion c = ConstruirCuadro(origen, t);
    QCOMPARE(c.error, error);
    // Every refusal leaves the rows empty.
    QVERIFY(c.filas.isEmpty());
}

void TstFinanzas::interes_data()
{
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("entradas"); // cantidad, interes, anos, acumulado
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("mensajes");
    const QString normal = QStringLiteral("SimuladorInteres(CalcularInteresNormal): Error sin determinar.");
    // Worked example: 400000 × 1,03^10 = 537566,55, which pesetas show rounded to 537567.
    QTest::newRow("compuesto pesetas") << "Pesetas" << QStringList{"400000", "3", "10", "1"} << "537567" << QStringList{};
    QTest::newRow("compuesto euros") << "Euros" << QStringList{"400000", "3", "10", "1"} << "537566,55" << QStringList{};
    QTest::newRow("compuesto 2,5 %") << "Euros" << QStringList{"1000", "2,5", "3", "1"} << "1076,89" << QStringList{};
    // Compound interest uses whole years here, so 2.5 gives 1000 × 1,1² = 1210. Simple interest
    // gives 1000 × (1 + 0,1 × 2,5) = 1250.
    QTest::newRow("compuesto 2.5 anos") << "Pesetas" << QStringList{"1000", "10", "2.5", "1"} << "1210" << QStringList{};
    // An empty years box is no year: nothing to show, and no total of an
    // earlier calculation either.
    QTest::newRow("compuesto sin anos") << "Pesetas" << QStringList{"1000", "10", "", "1"} << "0" << QStringList{};
    QTest::newRow("compuesto anos con letras")
        << "Pesetas" << QStringList{"1000", "10", "2 años", "1"} << "0"
        << QStringList{"SimuladorInteres(CalcularInteresAcumulado): Error sin determinar."};
    QTest::newRow("compuesto millares") << "Pesetas" << QStringList{"1.000", "10", "2", "1"} << "1210"
                                        << QStringList{};
    // Simple interest: 400000 × (1 + 0,03 × 10) = 520000.
    QTest::newRow("simple") << "Pesetas" << QStringList{"400000", "3", "10", "0"} << "520000" << QStringList{};
    QTest::newRow("simple 2,5 anos") << "Pesetas" << QStringList{"1000", "10", "2,5", "0"} << "1250" << QStringList{};
    // "1.5", with a single digit after the point, is read as 1,5 and not as a thousands mark. The
    // pesetas total keeps its decimals: 1,5 × 1,1 = 1,65.
    QTest::newRow("simple cantidad 1.5") << "Pesetas" << QStringList{"1.5", "10", "1", "0"} << "1,65" << QStringList{};
    QTest::newRow("simple 2.5 anos") << "Pesetas" << QStringList{"1000", "10", "2.5", "0"} << "1250" << QStringList{};
    QTest::newRow("millares") << "Pesetas" << QStringList{"1.000.000", "3", "1", "0"} << "1030000" << QStringList{};
    QTest::newRow("simple con letras") << "Pesetas" << QStringList{"1000", "10", "2abc", "0"} << "0"
                                       << QStringList{normal};
    // With every field at zero, each of the three checks adds its own message, in this order.
    QTest::newRow("todo cero") << "Pesetas" << QStringList{"0", "0", "0", "1"} << "0"
                               << QStringList{"ERROR: La cantidad a invertir no puede ser igual a cero.",
                                              "ERROR: El interes de la inversión no puede ser igual a cero.",
                                              "ERROR: Los años de la inversión no pueden ser igual a cero."};
}

void TstFinanzas::interes()
{
    QFETCH(QString, moneda);
    QFETCH(QStringList, entradas);
    QFETCH(QString, total);
    QFETCH(QStringList, mensajes);
    kovtest::Entorno e;
    ::moneda(moneda);
    // chkAcumulado "1" selects compound interest and "0" selects simple interest.
    const Resultado r = CalcularInteres({{"txtCantidadInvertida", entradas[0]}, {"cbInteres", entradas[1]},
                                         {"cbAnos", entradas[2]}, {"chkAcumulado", entradas[3]}});
    QCOMPARE(r.texto(QStringLiteral("lblTotal")), total.isEmpty() ? QString() : total);
    QCOMPARE(r.mensajes(), mensajes);
}

QTEST_GUILESS_MAIN(TstFinanzas)
#include "tst_finanzas.moc"
