// The power-curve worksheet without its window: the whole example sheet
// against hand-computed figures, where each procedure stops when a cell
// fails, and the values at the edges of the tables.
#include "curves/core/HojaCurvas.h"

#include "support/Entorno.h"

#include <QFile>
#include <QTest>

using namespace kov::curvas;

namespace {

// The mark put in every result cell before a run; a cell that still holds it was never written.
const QString kIntacta = QStringLiteral("#"); // a result the run must not touch

// "name<TAB>text" per line, in the order the cells are computed.
QList<QPair<QString, QString>> leerEsperado()
{
    // A missing file yields an empty list, which the size check of 310 in ejemploCompleto catches.
    QFile f(kovtest::datosPrueba("curves/curvas_ejemplo.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<QString, QString>> filas;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QList<QByteArray> partes = linea.split('\t');
        // Lines without exactly one tab, such as a trailing empty line, are skipped.
        if (partes.size() == 2)
            filas.append({QString::fromUtf8(partes[0]), QString::fromUtf8(partes[1])});
    }
    return filas;
}

// The example sheet calculated once, so that the second procedure starts from the first one's
// results.
HojaCurvas ejemploCalculado()
{
    HojaCurvas h;
    h.ponerDatosEjemplo();
    h.calcular();
    return h;
}

// Each change is "cell=text"; section(1) keeps everything after the first '=', so "b7=" writes an
// empty text into b7.
void aplicar(HojaCurvas& h, const QStringList& cambios)
{
    for (const QString& c : cambios)
        h.fijar(c.section('=', 0, 0), c.section('=', 1));
}

// Runs one procedure with every one of its results marked, and checks it
// stopped at `fallo`: cells before it renewed, it and every later one
// emptied (no figure of an earlier run stays).
void comprobarParada(HojaCurvas& h, const QVector<Celda>& parte, const QString& fallo)
{
    // Every result of the procedure is marked first, so a cell the run leaves untouched keeps
    // kIntacta and fails the check.
    Hoja hoja = h.hoja();
    for (const Celda& c : parte)
        hoja.insert(c.nombre, kIntacta);
    QCOMPARE(ejecutar(parte, hoja), fallo);
    // With an empty fallo this never turns false, so every cell of the procedure must have been
    // renewed.
    bool antes = true;
    for (const Celda& c : parte) {
        if (c.nombre == fallo)
            antes = false;
        if (antes)
            QVERIFY2(hoja.value(c.nombre) != kIntacta, qPrintable(c.nombre));
        else
            QVERIFY2(hoja.value(c.nombre).isEmpty(), qPrintable(c.nombre));
    }
}

} // namespace

class TstCurvasHoja : public QObject {
    Q_OBJECT
private slots:
    void ejemploCompleto();
    void ejemploSoloEntradas();
    void motorSeDetieneEnElFallo();
    void falloParte1_data();
    void falloParte1();
    void falloParte2_data();
    void falloParte2();
    void sinEntradasNadaCambia();
    void parte2CorreTrasFalloDeParte1();
    void bordes_data();
    void bordes();
    void tituloSigueLasRpm();
};

void TstCurvasHoja::ejemploCompleto()
{
    const auto esperado = leerEsperado();
    QCOMPARE(esperado.size(), 310);
    HojaCurvas h;
    h.ponerDatosEjemplo();
    const auto fallos = h.calcular();
    QCOMPARE(fallos.parte1, QString());
    QCOMPARE(fallos.parte2, QString());
    QStringList orden;
    for (const auto& [celda, texto] : esperado) {
        orden << celda;
        QVERIFY2(h.texto(celda) == texto, qPrintable(celda + ": " + h.texto(celda) + " != " + texto));
    }
    // The file's row order must equal resultados(), so the file also fixes the order in which
    // cells are computed.
    QCOMPARE(HojaCurvas::resultados(), orden);
}

void TstCurvasHoja::ejemploSoloEntradas()
{
    HojaCurvas h;
    h.ponerDatosEjemplo();
    QCOMPARE(HojaCurvas::entradas().size(), 55);
    QCOMPARE(HojaCurvas::entradas().size(), HojaCurvas::datosEjemplo().size());
    // The 55 inputs get the example values position by position.
    for (int i = 0; i < 55; ++i)
        QCOMPARE(h.texto(HojaCurvas::entradas().at(i)), HojaCurvas::datosEjemplo().at(i));
    QCOMPARE(h.texto("b46"), QString("14000"));
    QCOMPARE(h.texto("p51"), QString("2271"));
    // Before calcular, every result cell reads "0".
    for (const QString& r : HojaCurvas::resultados())
        QCOMPARE(h.texto(r), QString("0"));
}

void TstCurvasHoja::motorSeDetieneEnElFallo()
{
    // x=4 gives a = 4/3, shown as "1,3" with the "0.0" format and a decimal comma. b divides by
    // y=0, so the run stops there, and b and the later c are emptied even though c alone would
    // succeed.
    Hoja hoja{{"x", "4"}, {"y", "0"}, {"a", "viejo"}, {"b", "viejo"}, {"c", "viejo"}};
    const QVector<Celda> celdas{
        celdaNumero("a", "0.0", [](const Lectura& l) { return l("x") / 3; }),
        celdaNumero("b", "0", [](const Lectura& l) { return dividir(l("x"), l("y")); }),
        celdaNumero("c", "0", [](const Lectura&) { return 1.0; }),
    };
    QCOMPARE(ejecutar(celdas, hoja), QString("b"));
    QCOMPARE(hoja.value("a"), QString("1,3"));
    QCOMPARE(hoja.value("b"), QString());
    QCOMPARE(hoja.value("c"), QString());
    // The later cell reads the rounded text of the earlier one.
    hoja.insert("y", "2");
    // With y=2 the chain completes: c reads a's text "1,3", giving 1,3×3 = "3,900" rather than the
    // 4 that the unrounded 4/3 would give.
    const QVector<Celda> encadenadas{celdas[0], celdaNumero("c", "0.000", [](const Lectura& l) { return l("a") * 3; })};
    QCOMPARE(ejecutar(encadenadas, hoja), QString());
    QCOMPARE(hoja.value("c"), QString("3,900"));
}

void TstCurvasHoja::falloParte1_data()
{
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QString>("fallo");
    // Each row is a list of cell changes and the cell where the first procedure must stop; an
    // empty fallo means it runs to the end.
    QTest::newRow("no final drive") << QStringList{"b7="} << "c2";
    QTest::newRow("second gear not a number") << QStringList{"b3=abc"} << "c3";
    // Trailing letters make the whole value unreadable, not just the number before them.
    QTest::newRow("gear with letters after") << QStringList{"b2=0,2896x"} << "c2";
    QTest::newRow("zero gear") << QStringList{"b4=0"} << "d4";
    // A gear that is not zero but whose overall ratio shows as zero still stops the run, at d2.
    QTest::newRow("overall ratio shows as zero") << QStringList{"b2=0,00001"} << "d2";
    QTest::newRow("no radius") << QStringList{"b8="} << "b9";
    QTest::newRow("zero radius") << QStringList{"b8=0"} << "b21";
    QTest::newRow("no engine speed") << QStringList{"b10="} << "c13";
    QTest::newRow("no torque in e") << QStringList{"e20="} << "e21";
    QTest::newRow("torque overflows") << QStringList{"c20=1E308"} << "c21";
    QTest::newRow("no rpm in f") << QStringList{"f19="} << "f27";
    QTest::newRow("no drag coefficient") << QStringList{"b47="} << "b36";
    QTest::newRow("drag grouped wrongly") << QStringList{"b47=0.3.1"} << "b36";
    QTest::newRow("speed in g not a number") << QStringList{"g35=x"} << "g36";
    QTest::newRow("all ends well") << QStringList{} << "";
}

void TstCurvasHoja::falloParte1()
{
    QFETCH(QStringList, cambios);
    QFETCH(QString, fallo);
    HojaCurvas h;
    h.ponerDatosEjemplo();
    aplicar(h, cambios);
    comprobarParada(h, HojaCurvas::parte1(), fallo);
}

void TstCurvasHoja::falloParte2_data()
{
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QString>("fallo");
    QTest::newRow("no weight text") << QStringList{"b46="} << "b54";
    QTest::newRow("area is a point") << QStringList{"b48=."} << "b54";
    QTest::newRow("no force in c") << QStringList{"c51="} << "c55";
    QTest::newRow("zero weight") << QStringList{"b46=0"} << "b57";
    // c57 = -2,96 against b57 = 2,96: no mean acceleration.
    QTest::newRow("accelerations cancel") << QStringList{"c51=-4140"} << "c58";
    QTest::newRow("all ends well") << QStringList{} << "";
}

void TstCurvasHoja::falloParte2()
{
    QFETCH(QStringList, cambios);
    QFETCH(QString, fallo);
    // Starts from the calculated example because the second procedure reads the first procedure's
    // results.
    HojaCurvas h = ejemploCalculado();
    aplicar(h, cambios);
    comprobarParada(h, HojaCurvas::parte2(), fallo);
}

void TstCurvasHoja::sinEntradasNadaCambia()
{
    HojaCurvas h;
    const auto fallos = h.calcular();
    // On an empty sheet each procedure stops at its first cell, and all results are left empty
    // rather than "0".
    QCOMPARE(fallos.parte1, QString("c2"));
    QCOMPARE(fallos.parte2, QString("b54"));
    for (const QString& r : HojaCurvas::resultados())
        QCOMPARE(h.texto(r), QString());
}

void TstCurvasHoja::parte2CorreTrasFalloDeParte1()
{
    HojaCurvas h = ejemploCalculado();
    // With b10 empty the first procedure stops at c13; the second is still run and stops at b54.
    h.fijar("b10", "");
    h.fijar("b46", "10000");
    h.fijar("b35", "");
    const auto fallos = h.calcular();
    // The second procedure runs, on run speeds the first one left empty.
    QCOMPARE(fallos.parte1, QString("c13"));
    QCOMPARE(fallos.parte2, QString("b54"));
    QCOMPARE(h.texto("c6"), QString("0,41147")); // renewed before the failure
    QCOMPARE(h.texto("b36"), QString());        // not the first run's figure
    QCOMPARE(h.texto("b54"), QString());
}

void TstCurvasHoja::bordes_data()
{
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QStringList>("esperado");
    // Inputs read as typed numbers: a lone point is a decimal mark, points
    // group thousands.
    QTest::newRow("gear with a lone point") << QStringList{"b2=0.2896"} << QStringList{"c2=0,07860", "d2=12,72265"};
    QTest::newRow("weight with a thousands point") << QStringList{"b46=14.000"} << QStringList{"b36=280", "b54=280"};
    QTest::newRow("6000 rpm")
        << QStringList{"b10=6000"} << QStringList{"c13=55,6", "c14=102,8", "c15=167,3", "c16=233,7", "c17=291,3"};
    QTest::newRow("speed below zero") << QStringList{"g35=-100"} << QStringList{"g36=626", "g42=7588", "g44=9559"};
    QTest::newRow("zero weight: drag only") << QStringList{"b46=0"} << QStringList{"b36=0", "b44=0", "c36=14", "c44=14"};
    QTest::newRow("no torque") << QStringList{"e20=0"} << QStringList{"e21=0", "e25=0", "f21=9105"};
    QTest::newRow("engine stopped") << QStringList{"f19=0"} << QStringList{"f27=0", "f31=0", "g27=28"};
    QTest::newRow("negative inputs") << QStringList{"b2=-0,2896"} << QStringList{"c2=-0,07860", "d2=-12,72265", "b21=-3577"};
    QTest::newRow("zero radius before it fails")
        << QStringList{"b8=0"} << QStringList{"b9=0,00000", "c13=0,0", "c17=0,0"};
    // A step that would go back in time is no time, nor is any after it.
    QTest::newRow("force far below the resistance")
        << QStringList{"o51=-5000"} << QStringList{"n58=7,75", "o58=-", "p58=-"};
    QTest::newRow("later step forward still no time")
        << QStringList{"o51=-5000", "p51=20000"} << QStringList{"n58=7,75", "o58=-", "p58=-"};
    QTest::newRow("slowing but still forward")
        << QStringList{"o51=0"} << QStringList{"n58=7,75", "o57=-0,42", "o58=14,57"};
}

void TstCurvasHoja::bordes()
{
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, esperado);
    HojaCurvas h;
    h.ponerDatosEjemplo();
    aplicar(h, cambios);
    h.calcular();
    // Rebuilding "cell=text" from the actual text makes a failed compare show which cell differs.
    for (const QString& e : esperado)
        QCOMPARE(e.section('=', 0, 0) + "=" + h.texto(e.section('=', 0, 0)), e);
}

void TstCurvasHoja::tituloSigueLasRpm()
{
    HojaCurvas h;
    // With no data, the heading uses 4500 rpm.
    QCOMPARE(h.tituloVelocidades(), QString("Velocidad a 4500rpm en función de marcha"));
    h.ponerDatosEjemplo();
    h.fijar("b10", "6000");
    h.calcular();
    QCOMPARE(h.tituloVelocidades(), QString("Velocidad a 6000rpm en función de marcha"));
    // Speeds not renewed: the heading stays with the ones shown.
    h.fijar("b10", "");
    h.calcular();
    QCOMPARE(h.tituloVelocidades(), QString("Velocidad a 6000rpm en función de marcha"));
    h.fijar("b10", "3000");
    // b6 set to text keeps the run from renewing the speeds, so the new 3000 in b10 does not reach
    // the heading.
    h.fijar("b6", "x");
    h.calcular();
    QCOMPARE(h.tituloVelocidades(), QString("Velocidad a 6000rpm en función de marcha"));
}

QTEST_GUILESS_MAIN(TstCurvasHoja)
#include "tst_curvas_hoja.moc"
