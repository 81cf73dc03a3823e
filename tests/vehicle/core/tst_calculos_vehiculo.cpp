// The vehicle calculators' figures and refusals, straight from the
// calculations: gear speeds and their reports, tyres, torque to power,
// weight/power and fiscal horsepower.
#include "Entorno.h"
#include "kit/ServicioInforme.h"
#include "vehicle/core/CalculosMotor.h"
#include "vehicle/core/Marchas.h"
#include "vehicle/core/Neumaticos.h"

#include <QFile>
#include <QTest>

using namespace kov::vehiculo;

namespace {

// Reads a reference file from the vehicle/golden/ folder through kovtest::golden, so each export
// test compares byte for byte against a stored file.
QByteArray golden(const QString& nombre) { return kovtest::golden(QStringLiteral("vehicle/golden/") + nombre); }

// Builds an uncalculated car from an rpm text and a list of speed texts. vel.value(g) gives an
// empty string for every gear past the end of the list, so coche(rpm, {}) leaves all kMarchas
// speeds empty, which rejillaPotencia relies on.
CocheMarchas coche(const QString& rpm, const QStringList& vel)
{
    CocheMarchas c;
    c.rpmCorte = rpm;
    for (int g = 0; g < kMarchas; ++g)
        c.vel[g] = vel.value(g);
    return c;
}

// Copies the cut-off speed array into a QStringList so QCOMPARE can match it against the expected
// column of marchas_data.
QStringList cortes(const CocheMarchas& c) { return {c.velCorte.begin(), c.velCorte.end()}; }

// Takes the numbered calculator sample and runs CalcularCoche on it. The boolean result is
// discarded, and callers use only the filled car.
CocheMarchas calculado(int n)
{
    CocheMarchas c = EjemploCalculadora(n);
    CalcularCoche(c);
    return c;
}

} // namespace

class TstCalculosVehiculo : public QObject {
    Q_OBJECT
private slots:
    void marchas_data()
    {
        QTest::addColumn<QString>("rpm");
        QTest::addColumn<QStringList>("vel");
        QTest::addColumn<bool>("bien");
        QTest::addColumn<QStringList>("resultado");
        // Each row gives the cut-off rpm, the km/h per 1000 rpm of the five gears, whether
        // CalcularCoche accepts them, and the expected cut-off speeds. For car 1, first gear at
        // 7000 rpm gives 7,51 × 7000 / 1000 = 52,57.
        QTest::newRow("ejemplo coche 1") << "7000" << QStringList{"7,51", "13,92", "20,99", "28,28", "35,35"} << true
                                         << QStringList{"52,57", "97,44", "146,93", "197,96", "247,45"};
        QTest::newRow("ejemplo coche 2") << "4500" << QStringList{"8,92", "15,97", "24,32", "35,51", "46,39"} << true
                                         << QStringList{"40,14", "71,87", "109,44", "159,80", "208,76"};
        QTest::newRow("rpm 0") << "0" << QStringList{"7,51", "13,92", "20,99", "28,28", "35,35"} << true
                               << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
        // Negative rpm is accepted and keeps the arithmetic signs: -1000 rpm with a speed of 10
        // gives -10,00, and a speed of -2 gives 2,00.
        QTest::newRow("negativos") << "-1000" << QStringList{"10", "-2", "0", "1,5", "3"} << true
                                   << QStringList{"-10,00", "2,00", "0,00", "-1,50", "-3,00"};
        // A refused car keeps no figure of an earlier calculation.
        const QStringList vacios(5, QString());
        QTest::newRow("rpm vacio: sin cifras") << "" << QStringList{"7,51", "13,92", "20,99", "28,28", "35,35"}
                                               << false << vacios;
        // "7.000" is read with a thousands point as 7000, so a speed of 1 gives 7,00. In rpm with
        // trailing letters the whole car is refused.
        QTest::newRow("punto de millares en rpm") << "7.000" << QStringList{"1", "2", "3", "4", "5"} << true
                                                  << QStringList{"7,00", "14,00", "21,00", "28,00", "35,00"};
        QTest::newRow("rpm con letras") << "7000rpm" << QStringList{"1", "2", "3", "4", "5"} << false << vacios;
        // The calculation stops at the first gear it cannot read. Gears 1 and 2 keep their figures
        // (10 × 2 = 20,00 and 40,00), and the third gear and every gear after it are left empty.
        QTest::newRow("para en la tercera") << "2000" << QStringList{"10", "20", "x", "40", "50"} << false
                                            << QStringList{"20,00", "40,00", "", "", ""};
        QTest::newRow("desbordamiento") << "1E308" << QStringList{"1", "2", "3", "4", "5"} << false << vacios;
    }
    // velCorte is pre-filled with the placeholders a to e. The expected lists then prove that
    // every slot is overwritten or cleared, so a refused car shows empty strings and never stale
    // values.
    void marchas()
    {
        QFETCH(QString, rpm);
        QFETCH(QStringList, vel);
        QFETCH(bool, bien);
        QFETCH(QStringList, resultado);
        CocheMarchas c = coche(rpm, vel);
        c.velCorte = {"a", "b", "c", "d", "e"};
        QCOMPARE(CalcularCoche(c), bien);
        QCOMPARE(cortes(c), resultado);
    }

    // The call order matters. ComprobarErrores reports an error while either car lacks results,
    // clears only after both cars are calculated, and reports again once an input is edited after
    // the calculation. This shows that it checks inputs against the stored results and not just
    // whether results exist.
    void comprobarErrores()
    {
        CocheMarchas c1 = EjemploCalculadora(1), c2 = EjemploCalculadora(2);
        QVERIFY(ComprobarErrores(CocheMarchas{}, CocheMarchas{}));
        QVERIFY(ComprobarErrores(c1, c2)); // not calculated yet
        QVERIFY(CalcularCoche(c1));
        QVERIFY(ComprobarErrores(c1, c2)); // car 2 still without results
        QVERIFY(CalcularCoche(c2));
        QVERIFY(!ComprobarErrores(c1, c2));
        c2.rpmCorte = QStringLiteral("mucho"); // edited after the calculation
        QVERIFY(ComprobarErrores(c1, c2));
    }

    void ficheroEImpresion()
    {
        const CocheMarchas c1 = calculado(1), c2 = calculado(2);
        QCOMPARE(kov::informe::bytesExportacion(LineasFicheroMarchas(c1, c2)), golden("relaciones_marchas.txt"));
        const QStringList impresas = LineasImpresionMarchas(c1, c2);
        QCOMPARE(impresas.size(), 29);
        QCOMPARE(impresas[5], QStringLiteral("Descripción:Ford Focus 1.6 100cv"));
        QCOMPARE(impresas[6], QStringLiteral("RPM al corte:7000"));
        QCOMPARE(impresas[10], QString::fromUtf8("1ª\t7,51\t52,57"));
        QCOMPARE(impresas[27], QString::fromUtf8("5ª\t46,39\t208,76"));
    }

    // There are 20 sample cars. The loop counts those whose cut-off rpm is 4500 for samples 1 to 6
    // and 7000 for samples 7 to 20, so a count of 20 means every entry matches.
    void ejemplos()
    {
        const auto& e = EjemplosMarchas();
        QCOMPARE(e.size(), 20);
        int cortas = 0;
        for (int n = 1; n <= 20; ++n)
            cortas += e[n - 1].rpmCorte == QLatin1String(n <= 6 ? "4500" : "7000");
        QCOMPARE(cortas, 20);
        // Sample 10 sits at index 9. Its table label differs from the description that
        // CocheDeEjemplo(10) returns, and its speeds equal calculator sample 1.
        QCOMPARE(e[9].casilla, QStringLiteral("Ford Focus 1.6 (cortas)"));
        const CocheMarchas focus = CocheDeEjemplo(10);
        QCOMPARE(focus.descripcion, QStringLiteral("Ford Focus 1.6 (rel cortas)"));
        QCOMPARE(focus.vel, EjemploCalculadora(1).vel);
        // Sample speeds keep their decimals as written, for example "25,4" and not "25,40", so
        // they are stored text and not reformatted numbers.
        QCOMPARE(QStringList(e[4].vel.begin(), e[4].vel.end()),
                 (QStringList{"9,00", "16,04", "25,4", "34,6", "45,3"}));
        QCOMPARE(CocheDeEjemplo(2).vel, EjemploCalculadora(2).vel);
        QCOMPARE(e[19].vel[4], QStringLiteral("32,03"));
    }

    // One gear row of the speed report: km/h at 1000 rpm and the cut-off.
    void rejillaVelocidades_data()
    {
        QTest::addColumn<QString>("vel");
        QTest::addColumn<QString>("rpm");
        QTest::addColumn<QString>("fila");
        // The columns run from 1000 to 7000 rpm in steps of 500, each value being speed × rpm /
        // 1000, with "-" past the cut-off. A speed of 40 gives 60 at 1500 rpm. A cut-off of 4250
        // still stops after the 4000 column.
        QTest::newRow("corte 4000") << "40" << "4000" << "40 60 80 100 120 140 160 - - - - - -";
        QTest::newRow("corte 4250") << "40" << "4250" << "40 60 80 100 120 140 160 - - - - - -";
        QTest::newRow("corte 7000") << "10" << "7000" << "10 15 20 25 30 35 40 45 50 55 60 65 70";
        // A cut-off below 1000 rpm, or of 0, leaves even the 1000 column empty.
        QTest::newRow("corte bajo 1000") << "40" << "999" << "- - - - - - - - - - - - -";
        QTest::newRow("corte 0") << "40" << "0" << "- - - - - - - - - - - - -";
        QTest::newRow("0 km/h") << "0" << "2000" << "0 0 0 - - - - - - - - - -";
        // Values are rounded to whole km/h with halves going up: 23 × 1,5 = 34,5 shows 35, and
        // 8,55 × 1,5 = 12,825 shows 13.
        QTest::newRow("medios hacia arriba") << "23" << "1500" << "23 35 - - - - - - - - - - -";
        QTest::newRow("8,55") << "8,55" << "1500" << "9 13 - - - - - - - - - - -";
        QTest::newRow("coma decimal") << "35,95" << "2000" << "36 54 72 - - - - - - - - - -";
        QTest::newRow("no es numero") << "abc" << "7000" << "- - - - - - - - - - - - -";
    }
    // All five gears get the same speed, so any gear row must show the expected figures. The grid
    // has a header row plus five gear rows. The header's first cell is empty, which gives the
    // leading space in the joined text. Row 3 is labelled "3ª".
    void rejillaVelocidades()
    {
        QFETCH(QString, vel);
        QFETCH(QString, rpm);
        QFETCH(QString, fila);
        const Rejilla r = RejillaCoche(InformeMarchas::Velocidades, coche(rpm, {vel, vel, vel, vel, vel}));
        QCOMPARE(r.size(), 6);
        QCOMPARE(r[0].join(u' '), QStringLiteral(" 1000 1500 2000 2500 3000 3500 4000 4500 5000 5500 6000 6500 7000"));
        QCOMPARE(r[3][0], QString::fromUtf8("3ª"));
        QCOMPARE(r[3].mid(1).join(u' '), fila);
    }

    // One gear row of the power report: cut-off speed as shown and rpm.
    void rejillaPotencia_data()
    {
        QTest::addColumn<QString>("corte");
        QTest::addColumn<QString>("rpm");
        QTest::addColumn<QString>("fila");
        // The columns are speeds from 20 to 220 km/h, each shown as a share of the cut-off speed,
        // and only columns below the cut-off are filled. With a cut-off of 160, 20 km/h is 12,5%
        // and shows 12%, while 60 km/h is 37,5% and shows 38%. The 160 column itself is "-".
        QTest::newRow("160,00") << "160,00" << "4000" << "12% 25% 38% 50% 62% 75% 88% - - - -";
        // With a cut-off of 201,78, 120 km/h is 59,47% and shows 59%, and 200 km/h shows 99%
        // because it is still below the cut-off.
        QTest::newRow("201,78") << "201,78" << "4500" << "10% 20% 30% 40% 50% 59% 69% 79% 89% 99% -";
        // A cut-off of 20 or less leaves no column below it, and an rpm of 0 or an unreadable rpm
        // blanks the row even when the cut-off is valid.
        QTest::newRow("20 o menos") << "20,00" << "7000" << "- - - - - - - - - - -";
        QTest::newRow("rpm 0") << "201,78" << "0" << "- - - - - - - - - - -";
        QTest::newRow("rpm no es numero") << "201,78" << "" << "- - - - - - - - - - -";
    }
    // Every gear gets the same cut-off speed and empty km/h values, so the power grid depends only
    // on velCorte and rpm. Only the fifth gear row is compared.
    void rejillaPotencia()
    {
        QFETCH(QString, corte);
        QFETCH(QString, rpm);
        QFETCH(QString, fila);
        CocheMarchas c = coche(rpm, {});
        c.velCorte.fill(corte);
        const Rejilla r = RejillaCoche(InformeMarchas::Potencia, c);
        QCOMPARE(r[0].join(u' '), QStringLiteral(" 20 40 60 80 100 120 140 160 180 200 220"));
        QCOMPARE(r[5].mid(1).join(u' '), fila);
    }

    void informesGolden()
    {
        // The speed report covers both cars. The power report pairs car 1 with RejillaVacia, which
        // checks the layout when one side has no car.
        const CocheMarchas c1 = calculado(1), c2 = calculado(2);
        const auto v = InformeMarchas::Velocidades;
        QCOMPARE(kov::informe::bytesExportacion(
                     LineasInformeMarchas(v, RejillaCoche(v, c1), RejillaCoche(v, c2))),
                 golden("informe_relaciones_ambos.txt"));
        const auto p = InformeMarchas::Potencia;
        QCOMPARE(kov::informe::bytesExportacion(LineasInformeMarchas(p, RejillaCoche(p, c1), RejillaVacia(p))),
                 golden("informe_fuerza_coche1.txt"));
        // These checks pin down ElegidoCoche(selection, car): selection 3 picks both cars,
        // selection 2 picks only car 2, and selections 0 and 4 pick neither.
        QVERIFY(ElegidoCoche(3, 1) && ElegidoCoche(3, 2) && ElegidoCoche(2, 2));
        QVERIFY(!ElegidoCoche(2, 1) && !ElegidoCoche(0, 1) && !ElegidoCoche(4, 2));
    }

    void neumaticos_data()
    {
        QTest::addColumn<QStringList>("medidas");
        // Each tyre's figures are the rim diameter, sidewall height, total diameter, circumference
        // and frontal surface. The differences are tyre 1 minus tyre 2. For example, a 15-inch rim
        // is 15 × 25,4 = 381 and 381 − 406 = −25.
        QTest::addColumn<QString>("figuras"); // tyre 1 | tyre 2 | differences | %
        // excede is set for 9,76 and 3,36 but not for 2 or below, so exactly 2% does not turn the
        // result red.
        QTest::addColumn<bool>("rojo");
        QTest::newRow("ejemplo") << QStringList{"195", "65", "15", "205", "55", "16"}
                                 << "381 126 633 1987 0,123|406 112 630 1978 0,129|-25 14 3 9 -0,006|0,47" << false;
        QTest::newRow("175/70/13") << QStringList{"175", "70", "13", "205", "55", "16"}
                                   << "330 122 574 1802 0,100|406 112 630 1978 0,129|-76 10 -56 -176 -0,029|9,76"
                                   << true;
        QTest::newRow("exactamente 2") << QStringList{"195", "50", "16", "235", "60", "13"}
                                       << "406 97 600 1884 0,117|330 141 612 1921 0,144|76 -44 -12 -37 -0,027|2"
                                       << false;
        // Swapping the tyres flips every difference sign, but the percentage becomes 1,96 instead
        // of 2, so the percentage is not symmetric between the two tyres.
        QTest::newRow("al reves") << QStringList{"235", "60", "13", "195", "50", "16"}
                                  << "330 141 612 1921 0,144|406 97 600 1884 0,117|-76 44 12 37 0,027|1,96" << false;
        QTest::newRow("185/65/14") << QStringList{"185", "65", "14", "195", "60", "15"}
                                   << "355 120 595 1868 0,110|381 117 615 1931 0,120|-26 3 -20 -63 -0,010|3,36"
                                   << true;
        // A decimal comma in the width counts: 195,5 against 195 changes the sidewall by 1 and the
        // circumference by 6.
        QTest::newRow("decimales con coma") << QStringList{"195,5", "65", "15", "195", "65", "15"}
                                            << "381 127 635 1993 0,124|381 126 633 1987 0,123|0 1 2 6 0,001|0,31"
                                            << false;
    }
    void neumaticos()
    {
        QFETCH(QStringList, medidas);
        QFETCH(QString, figuras);
        QFETCH(bool, rojo);
        // CalcularNeumaticos returns an optional-like result. It must hold a value here before r
        // is dereferenced for its figures.
        const auto r = CalcularNeumaticos({medidas[0], medidas[1], medidas[2]}, {medidas[3], medidas[4], medidas[5]});
        QVERIFY(r);
        const auto texto = [](const FigurasNeumatico& f) {
            return QStringList{f.diametroLlanta, f.alturaPerfil, f.diametroTotal, f.longitudVuelta,
                               f.superficieFrontal}
                .join(u' ');
        };
        QCOMPARE(QStringList({texto(r->rueda1), texto(r->rueda2), texto(r->diferencia), r->porcentaje}).join(u'|'),
                 figuras);
        QCOMPARE(r->excede, rojo);
    }

    void neumaticosRechazados_data()
    {
        QTest::addColumn<QStringList>("medidas");
        // Refused inputs include an empty box, dots that are not thousands groups ("2.05.5"),
        // letters before the rim size, and a first tyre of all zeros.
        QTest::newRow("vacio") << QStringList{"195", "", "15", "205", "55", "16"};
        QTest::newRow("puntos que no agrupan") << QStringList{"195", "65", "15", "2.05.5", "55", "16"};
        QTest::newRow("letras") << QStringList{"195", "65", "15", "205", "55", "R16"};
        QTest::newRow("diametro 1 cero") << QStringList{"0", "0", "0", "205", "55", "16"};
    }
    void neumaticosRechazados()
    {
        QFETCH(QStringList, medidas);
        QVERIFY(!CalcularNeumaticos({medidas[0], medidas[1], medidas[2]}, {medidas[3], medidas[4], medidas[5]}));
    }

    // Saves the result screen of the two sample tyres and checks its lines. The print lines equal
    // the file lines without the file's first line once the title's capital N is lowered, so only
    // the heading differs between the two outputs.
    void neumaticosFichero()
    {
        const MedidaNeumatico m1 = EjemploNeumatico(1), m2 = EjemploNeumatico(2);
        const auto r = CalcularNeumaticos(m1, m2);
        QVERIFY(r);
        const PantallaNeumaticos p{m1, m2, r->rueda1, r->rueda2, r->diferencia, r->porcentaje};
        QCOMPARE(kov::informe::bytesExportacion(LineasFicheroNeumaticos(p)), golden("calculo_neumaticos.txt"));
        QStringList impresas = LineasImpresionNeumaticos(p);
        QCOMPARE(impresas.first(), QStringLiteral("Calculo de Neumáticos"));
        impresas[0] = QStringLiteral("Calculo de neumáticos");
        QCOMPARE(impresas, LineasFicheroNeumaticos(p).mid(1));
        // Cleared boxes: the sizes line keeps only its separators.
        const PantallaNeumaticos vacia{{}, {}, {"0", "0", "0", "0", "0"}, {}, {}, QStringLiteral("0")};
        QCOMPARE(LineasImpresionNeumaticos(vacia)[3], QStringLiteral("// - //"));
        // The choice lists have 13 widths, profiles from 40 to 75 in steps of 5, and rims from 13
        // to 18 inches.
        QCOMPARE(ListaAnchos().size(), 13);
        QCOMPARE(ListaPerfiles().join(u' '), QStringLiteral("40 45 50 55 60 65 70 75"));
        QCOMPARE(ListaLlantas().join(u' '), QStringLiteral("13 14 15 16 17 18"));
    }

    void potenciaPar_data()
    {
        QTest::addColumn<int>("unidad");
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("rpm");
        QTest::addColumn<QString>("resultado"); // "" refused
        // In these rows unit 1 is mkg and unit 2 is Nm. The same torque of 14,8 gives 103,32 in
        // mkg and 10,54 in Nm, a ratio of about 9,8.
        QTest::newRow("mkg") << 1 << "14,8" << "5000" << "103,32";
        QTest::newRow("Nm") << 2 << "145" << "5000" << "103,29";
        QTest::newRow("punto decimal") << 1 << "14.8" << "5000" << "103,32";
        QTest::newRow("punto de millares") << 1 << "14,8" << "5.000" << "103,32";
        // "1.000,5" is read as 1000,5 rpm. Power scales with rpm, since 103,32 × 1000,5 / 5000 ≈
        // 20,67.
        QTest::newRow("millares y decimales") << 1 << "14,8" << "1.000,5" << "20,67";
        QTest::newRow("letras detras") << 1 << "14,8" << "5000rpm" << "";
        QTest::newRow("ejemplo 1 como Nm") << 2 << "14,8" << "5000" << "10,54";
        QTest::newRow("cero") << 1 << "0" << "5000" << "0,00";
        QTest::newRow("negativo") << 1 << "-14,8" << "5000" << "-103,32";
        QTest::newRow("vacio") << 1 << "" << "5000" << "";
        QTest::newRow("texto") << 2 << "145" << "mucho" << "";
        // Trailing letters, empty or unreadable text, and values out of range are refused.
        QTest::newRow("fuera de rango simple") << 1 << "1E30" << "1E30" << "";
    }
    void potenciaPar()
    {
        QFETCH(int, unidad);
        QFETCH(QString, par);
        QFETCH(QString, rpm);
        QFETCH(QString, resultado);
        // The int is cast to UnidadPar. value_or turns a refusal into an empty string, which
        // matches the "" rows.
        QCOMPARE(PotenciaDesdePar(static_cast<UnidadPar>(unidad), par, rpm).value_or(QString()), resultado);
    }

    void pesoPotencia_data()
    {
        QTest::addColumn<QStringList>("entradas"); // peso1 potencia1 peso2 potencia2
        QTest::addColumn<QString>("resultado");    // r1|r2|frase ("-" none); "" refused
        const QString c1 = QStringLiteral("El coche 1 debido al menor peso y comparado con la sensacion de potencia del "
                                          "coche 2 es como si tuviera ");
        const QString c2 = QStringLiteral("El coche 2 debido al menor peso y comparado con la sensacion de potencia del "
                                          "coche 1 es como si tuviera ");
        // The ratios are kg per cv to one decimal, for example 1200 / 100 = 12,0. The phrase gives
        // the heavier car's weight divided by the lighter car's ratio, truncated: 1400 / 12 =
        // 116,7 shows 116cv.
        QTest::newRow("ejemplo") << QStringList{"1200", "100", "1400", "100"} << "12,0|14,0|" + c1 + "116cv.";
        // With equal weights the phrase speaks of car 1, and 1300 / 13,68 gives its own 95cv.
        QTest::newRow("iguales") << QStringList{"1300", "95", "1300", "120"} << "13,7|10,8|" + c1 + "95cv.";
        QTest::newRow("coche 2 ligero") << QStringList{"1400", "100", "1200", "90"} << "14,0|13,3|" + c2 + "105cv.";
        QTest::newRow("unidad escrita: rechazada") << QStringList{"1400 kg", "100cv", "1200", "90"} << "";
        QTest::newRow("coma decimal") << QStringList{"1200,5", "100", "1400", "100"} << "12,0|14,0|" + c1 + "116cv.";
        QTest::newRow("punto de millares") << QStringList{"1.400", "100", "1200", "90"} << "14,0|13,3|" + c2 + "105cv.";
        // 1000,5 / 100 = 10,005 shows 10,0, while 1400 / 10,005 = 139,9 shows 139cv. The phrase
        // uses the unrounded ratio and truncates.
        QTest::newRow("millares y decimales") << QStringList{"1.000,5", "100", "1400", "100"}
                                              << "10,0|14,0|" + c1 + "139cv.";
        QTest::newRow("punto decimal") << QStringList{"1400", "100.5", "1400", "100"} << "13,9|14,0|" + c1 + "100cv.";
        QTest::newRow("letras") << QStringList{"12abc", "100", "1400", "100"} << "";
        // An empty weight counts as 0, which gives a ratio of 0,0 and no phrase. An empty power or
        // a power of 0 refuses the whole calculation.
        QTest::newRow("peso 1 vacio") << QStringList{"", "100", "1400", "100"} << "0,0|14,0|-";
        QTest::newRow("potencia vacia") << QStringList{"1200", "", "1400", "100"} << "";
        QTest::newRow("potencia 2 cero") << QStringList{"1200", "100", "1400", "0"} << "";
    }
    void pesoPotencia()
    {
        QFETCH(QStringList, entradas);
        QFETCH(QString, resultado);
        const auto r = RelacionPesoPotencia(entradas[0], entradas[1], entradas[2], entradas[3]);
        // A refusal compares as "" and a missing phrase as "-", so each row's expected string
        // tells these cases apart.
        QCOMPARE(r ? r->relacion1 + u'|' + r->relacion2 + u'|' + r->frase.value_or(QStringLiteral("-")) : QString(),
                 resultado);
    }

    void potenciaFiscal_data()
    {
        QTest::addColumn<QString>("cilindrada");
        QTest::addColumn<QString>("cilindros");
        QTest::addColumn<QString>("resultado"); // "" refused
        // A displacement split over four cylinders gives the fiscal figure to two decimals: 1998
        // gives 13,31 and 2000 gives 13,32.
        QTest::newRow("ejemplo") << "1596" << "4" << "11,63";
        QTest::newRow("1998") << "1998" << "4" << "13,31";
        QTest::newRow("1000/3") << "1000" << "3" << "7,83";
        QTest::newRow("2000") << "2000" << "4" << "13,32";
        // An empty or zero displacement gives 0,00. Cylinders that are missing, unreadable or 0,
        // and a negative displacement, are all refused.
        QTest::newRow("cilindrada vacia") << "" << "4" << "0,00";
        QTest::newRow("cilindrada 0") << "0" << "4" << "0,00";
        QTest::newRow("coma cuenta") << "1596,5" << "4" << "11,64";
        QTest::newRow("punto de millares") << "1.596" << "4" << "11,63";
        QTest::newRow("millares y decimales") << "1.596,5" << "4" << "11,64";
        QTest::newRow("letras") << "12abc" << "4" << "";
        QTest::newRow("cilindros sin numero") << "1596" << "abc" << "";
        QTest::newRow("0/0") << "0" << "0" << "";
        QTest::newRow("vacios") << "" << "" << "";
        QTest::newRow("cilindros 0") << "1596" << "0" << "";
        QTest::newRow("negativo") << "-1596" << "4" << "";
    }
    void potenciaFiscal()
    {
        QFETCH(QString, cilindrada);
        QFETCH(QString, cilindros);
        QFETCH(QString, resultado);
        // Refusals come back empty, which matches the "" rows.
        QCOMPARE(PotenciaFiscal(cilindrada, cilindros).value_or(QString()), resultado);
    }
};

// Creates the application object, runs each private slot in turn, and feeds each slot its
// same-named _data rows.
QTEST_MAIN(TstCalculosVehiculo)
#include "tst_calculos_vehiculo.moc"
