// The pocket calculator: key sequences with their read-outs and messages.
#include "calculators/core/CalculadoraBolsillo.h"

#include <QTest>

using kov::calculadoras::CalculadoraBolsillo;

class TstDeskCalculadora : public QObject {
    Q_OBJECT
private slots:
    void secuencias_data();
    void secuencias();
};

void TstDeskCalculadora::secuencias_data()
{
    QTest::addColumn<QString>("teclas"); // "abrir" reopens; "=X" puts X in the display
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("parcial");
    QTest::addColumn<QString>("memoria");
    QTest::addColumn<QString>("mensaje");
    const QString nada;
    // The expected messages come from the calculator itself, so these rows follow any change in
    // their wording.
    const QString cero = CalculadoraBolsillo::mensajeDivisionCero();
    const QString sinNumero = CalculadoraBolsillo::mensajeSinNumero();
    // Columns: display, pending expression, and memory label. A lone blank in the memory label
    // means the memory was never loaded, while an empty label means it was cleared by CA. The
    // expected strings are compared exactly, so leading blanks are part of each expectation.
    QTest::newRow("12+") << "1 2 +" << "" << "12+" << " " << nada;
    QTest::newRow("12+3=") << "1 2 + 3 =" << "15" << "" << " " << nada;
    QTest::newRow("5-3") << "5 - 3" << "3" << "5-" << " " << nada;
    QTest::newRow("5-3=") << "5 - 3 =" << "2" << "" << " " << nada;
    QTest::newRow("10-2-5=") << "1 0 - 2 - 5 =" << "3" << "" << " " << nada;
    QTest::newRow("2*") << "2 *" << "" << " 2*" << " " << nada;
    QTest::newRow("2*3*") << "2 * 3 *" << "" << " 2**3" << " " << nada;
    QTest::newRow("2*3*4=") << "2 * 3 * 4 =" << "24" << "" << " " << nada;
    // Operations run strictly left to right, with no precedence: 2*3+4 is 6+4 = 10, and 2+3*4 is
    // 5*4 = 20.
    QTest::newRow("2*3+4= left to right") << "2 * 3 + 4 =" << "10" << "" << " " << nada;
    QTest::newRow("2*3+") << "2 * 3 +" << "" << "6+" << " " << nada;
    QTest::newRow("2+3*4= left to right") << "2 + 3 * 4 =" << "20" << "" << " " << nada;
    // 10/4 = 2.5, minus 1 gives 1.5, shown with a decimal comma. A division shows seven decimals
    // ("0,3333333"), while Sqr shows more.
    QTest::newRow("10/4-1=") << "1 0 / 4 - 1 =" << "1,5" << "" << " " << nada;
    QTest::newRow("1/3=") << "1 / 3 =" << "0,3333333" << "" << " " << nada;
    QTest::newRow("0,1+0,2=") << "0 . 1 + 0 . 2 =" << "0,3" << "" << " " << nada;
    QTest::newRow("2 Sqr") << "2 Sqr" << "1,4142135623731" << " " << " " << nada;
    QTest::newRow("+/-") << "2 . 5 +/-" << "-2,5" << " " << " " << nada;
    // After a division by zero, the dividend 8 stays on the display, the pending expression is
    // cleared and the message is returned.
    QTest::newRow("8/0=") << "8 / 0 =" << "8" << "" << " " << cero;
    // A digit typed after a result is appended to it, so 5 followed by 3 shows "53".
    QTest::newRow("digit after result") << "2 + 3 = 3" << "53" << "" << " " << nada;
    QTest::newRow("comma again after CE") << "1 . 5 CE 2 . 5" << "2,5" << " " << " " << nada;
    QTest::newRow("one comma") << "1 . ." << " 1," << " " << " " << nada;
    QTest::newRow("backspace") << "1 2 3 <-" << " 12" << " " << " " << nada;
    QTest::newRow("backspace on nothing") << "CE <- <-" << "" << " " << " " << nada;
    // The "000" and "00" keys append three and two zeros: 1, 1000, 100000.
    QTest::newRow("000 and 00") << "1 000 00" << " 100000" << " " << " " << nada;
    // M/ on an unloaded memory stores the display (4). M* then multiplies: 4*3 = 12. M+ and M- add
    // and subtract: 5-2+10 = 13.
    QTest::newRow("M/ loads memory") << "4 M/" << " 4" << " " << "4" << nada;
    QTest::newRow("M*") << "4 M/ CE 3 M*" << "3" << " " << "12" << nada;
    QTest::newRow("MR") << "4 M/ CE 3 M* MR" << "12" << " " << "12" << nada;
    QTest::newRow("M+ M-") << "5 M+ CE 2 M- CE 1 0 M+" << "10" << " " << "13" << nada;
    QTest::newRow("MC") << "4 M/ MC" << " 4" << " " << "0" << nada;
    // CA also clears the memory label to empty, and it drops the pending 2*.
    QTest::newRow("CA") << "4 M/ 2 * CA" << "" << "" << "" << nada;
    QTest::newRow("CA drops the pending operation") << "2 * CA 3 * 4 =" << "12" << "" << "" << nada;
    // A second "=" gives 5, -2 and 0. This matches a zero total combined with the display under
    // the last operator: 0+5, 0-2, 0*6. A lone "=" likewise shows 0.
    QTest::newRow("2+3== ") << "2 + 3 = =" << "5" << "" << " " << nada;
    QTest::newRow("5-3==") << "5 - 3 = =" << "-2" << "" << " " << nada;
    QTest::newRow("2*3==") << "2 * 3 = =" << "0" << "" << " " << nada;
    QTest::newRow("= first") << "=" << "0" << "" << " " << nada;
    // "abrir" blanks every read-out but keeps the total and the memory. MR then brings back 7, "+"
    // gives 2+7 = 9, and "+ 1 =" ends at 10.
    QTest::newRow("state kept, read-outs blank")
        << "7 M+ CE 2 + abrir" << " " << " " << " " << nada;
    QTest::newRow("memory and total kept across openings") << "7 M+ CE 2 + abrir MR + 1 =" << "10" << "" << " " << nada;
    // Keys that cannot work say so and change nothing.
    QTest::newRow("operator on empty display") << "2 + +" << "" << "2+" << " " << sinNumero;
    // A display holding only a comma is not a number, so "=" refuses it and leaves the comma
    // shown.
    QTest::newRow("= on a lone comma") << "2 + . =" << "," << "2+" << " " << sinNumero;
    QTest::newRow("Sqr of nothing") << "CE Sqr" << "" << " " << " " << sinNumero;
    QTest::newRow("M+ of nothing") << "CE M+" << "" << " " << " " << sinNumero;
    QTest::newRow("root of negative")
        << "9 +/- Sqr" << "-9" << " " << " " << CalculadoraBolsillo::mensajeRaizNegativa();
    // Dividing by zero in the middle of a chain keeps the 0 on the display and the "8/" pending.
    QTest::newRow("zero divisor in a chain") << "8 / 0 /" << "0" << " 8/" << " " << cero;
    // "=1E30" puts the value straight in the display. The product 1E60 overflows, and the operands
    // are left as they were.
    QTest::newRow("overflow")
        << "=1E30 * =1E30 =" << "1E30" << "1E30*" << " " << CalculadoraBolsillo::mensajeDesbordamiento();
    // The memory label writes the same value as "1E+30", not as the display's "1E30".
    QTest::newRow("overflow in memory")
        << "=1E30 M/ M*" << "1E30" << " " << "1E+30" << CalculadoraBolsillo::mensajeDesbordamiento();
}

void TstDeskCalculadora::secuencias()
{
    QFETCH(QString, teclas);
    QFETCH(QString, pantalla);
    QFETCH(QString, parcial);
    QFETCH(QString, memoria);
    QFETCH(QString, mensaje);
    CalculadoraBolsillo c;
    QString ultimo;
    // Each blank-separated token is "abrir", a "=value" put straight in the display, or a key
    // caption. A bare "=" is a key.
    for (const QString& t : teclas.split(' ', Qt::SkipEmptyParts)) {
        if (t == "abrir")
            c.abrir();
        else if (t.size() > 1 && t.startsWith('='))
            c.fijarPantalla(t.mid(1));
        else if (const QString m = c.pulsar(t); !m.isEmpty())
            ultimo = m;
    }
    QCOMPARE(c.pantalla(), pantalla);
    QCOMPARE(c.parcial(), parcial);
    QCOMPARE(c.etiquetaMemoria(), memoria);
    QCOMPARE(ultimo, mensaje);
}

QTEST_GUILESS_MAIN(TstDeskCalculadora)
#include "tst_desk_calculadora.moc"
