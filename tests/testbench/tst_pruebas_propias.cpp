// Own trials: read-only at every opening, a row added in the grid, the
// file saved byte for byte, printing, deletion, and the record window.
#include "ControlesPrueba.h"
#include "DatosRaros.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/MostrarPruebaPropia.h"
#include "testbench/PruebasPropias.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace kovtest;
using kov::pruebas::PruebasPropias;

namespace {

// fixture empties the table and stores a single trial, CODREG 1, with all eight columns filled.
void fixture(Entorno& e)
{
    e.sql("DELETE FROM PruebasPropias");
    e.sql("INSERT INTO PruebasPropias VALUES (1, 'Consumo en autovía', 'SEAT León', 120, 'Madrid - Guadalajara', "
          "'4,9 l/100 km', '110 km/h', 'Depósito lleno al salir')");
}

// fila returns the eight columns of the row with the given CODREG as text, writing NULL as
// "<null>". It returns an empty list when no such row exists, which is how the deletion checks
// work.
QStringList fila(int codreg)
{
    QSqlQuery q(kov::bd::principal());
    q.exec(QString("SELECT * FROM PruebasPropias WHERE CODREG = %1").arg(codreg));
    QStringList r;
    if (q.next())
        for (int i = 0; i < 8; ++i)
            r << (q.value(i).isNull() ? QString("<null>") : q.value(i).toString());
    return r;
}

} // namespace

class TstPruebasPropias : public QObject {
    Q_OBJECT
private slots:
    void abreEnSoloLectura();
    void anadirGuardarYBorrar();
    void tablaVacia();
    void registro_data();
    void registro();
    void lineaNueva();
    void soloLoCambiado_data();
    void soloLoCambiado();
    void soloLecturaLegible();
    void intro_data();
    void intro();
    void salirConCambios_data();
    void salirConCambios();
};

void TstPruebasPropias::abreEnSoloLectura()
{
    // No fixture is run here, so the window shows the delivered table with its three rows.
    Entorno e;
    e.activarLog();
    // The configuration says read-only is off, yet the box opens checked and the grid refuses
    // edits: read-only mode is set at every opening.
    kov::estado().Configuracion.DatosSoloLectura = 0;
    PruebasPropias v;
    auto* chk = hijo<QCheckBox>(&v, "chkModoSoloLectura");
    QVERIFY(chk->isChecked());
    QVERIFY(!v.rejilla()->permitirEditar());
    // Deleting in read-only mode: the question, then the refusal.
    e.dialogos().respuestas << kov::ui::vbYes;
    v.Toolbar1_ButtonClick("Borrar");
    QCOMPARE(e.dialogos().mensajes.size(), 2);
    QCOMPARE(e.dialogos().mensajes.first().titulo, QString("          Va a borrar el registro actual. "));
    QCOMPARE(e.dialogos().ultimoMensaje(), QString("ERROR: Modo solo lectura activado."));
    QCOMPARE(v.enlace()->numFilas(), 3);
    // Unchecking the box lets the grid edit, add and delete all at once.
    chk->click();
    QVERIFY(v.rejilla()->permitirEditar() && v.rejilla()->permitirAnadir() && v.rejilla()->permitirBorrar());
    // Only the entrance is logged, because the window is still alive when the log is read.
    QCOMPARE(entradasLog(e), QStringList{"INFORMACION|Entrada a base de datos de pruebas propias"});
}

void TstPruebasPropias::anadirGuardarYBorrar()
{
    Entorno e;
    fixture(e);
    PruebasPropias v;
    hijo<QCheckBox>(&v, "chkModoSoloLectura")->click();
    // A row typed in the grid; numbers typed with a comma where they go.
    QVERIFY(v.rejilla()->anadirFila());
    auto* m = v.rejilla()->model();
    // anadirFila appends the new row at the end, so its index is the last one.
    const int r = m->rowCount() - 1;
    const QStringList valores{"2", "Urbano", "Fiat Punto", "", "", "6,8", "30", ""};
    for (int c = 0; c < 8; ++c)
        if (!valores[c].isEmpty())
            QVERIFY(m->setData(m->index(r, c), c == 0 ? QVariant(2) : QVariant(valores[c])));
    // QTRY_COMPARE keeps polling until the typed row reaches the database or its timeout expires.
    QTRY_COMPARE(fila(2), (QStringList{"2", "Urbano", "Fiat Punto", "<null>", "<null>", "6,8", "30", "<null>"}));

    // Releer reloads the rows so that the saved file and the printout contain both trials.
    v.Releer();
    e.dialogos().ficheros.enqueue(e.fichero("propias.txt"));
    v.Toolbar1_ButtonClick("Guardar");
    QCOMPARE(e.leer("propias.txt"), golden("testbench/golden/pruebas_propias.txt"));
    v.Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e.dialogos().impresos.size(), 1);
    const QStringList impreso = e.dialogos().impresos.first();
    QCOMPARE(impreso.size(), 10);
    QCOMPARE(impreso.at(5), QString()); // rows part with an empty line on paper
    QCOMPARE(impreso.at(6), QString("2\tUrbano\tFiat Punto\t\t\t6,8\t30"));

    // No keeps both rows. Row 1, which holds trial 2, is then made current, and Yes deletes it,
    // leaving only trial 1.
    e.dialogos().respuestas << kov::ui::vbNo;
    v.Toolbar1_ButtonClick("Borrar");
    QCOMPARE(v.enlace()->numFilas(), 2);
    e.dialogos().respuestas << kov::ui::vbYes;
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(1, 0));
    v.Toolbar1_ButtonClick("Borrar");
    QCOMPARE(v.enlace()->numFilas(), 1);
    QVERIFY(fila(2).isEmpty());
    // The save dialog was asked for with the text-document filter shown.
    QCOMPARE(e.dialogos().peticionesFichero.first().filtro, QString("Documentos de texto|*.txt"));
}

void TstPruebasPropias::tablaVacia()
{
    Entorno e;
    e.sql("DELETE FROM PruebasPropias");
    // GuionVentanas records every window opened while it is alive, so an empty abiertas list means
    // nothing was opened.
    kovtest::GuionVentanas guion;
    PruebasPropias v;
    e.dialogos().ficheros.enqueue(e.fichero("vacia.txt"));
    v.Toolbar1_ButtonClick("Guardar");
    // An empty table still writes the title and then three lines that each hold a single space,
    // every line ending in CR LF.
    QCOMPARE(e.leer("vacia.txt"), QByteArray("Pruebas Propias\r\n \r\n \r\n \r\n"));
    v.Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e.dialogos().impresos.first(), (QStringList{"Pruebas Propias", " ", " ", " "}));
    // No row: the double-click and the delete do nothing.
    v.dbgPruebasPropias_dblClick();
    QVERIFY(guion.abiertas.isEmpty());
    hijo<QCheckBox>(&v, "chkModoSoloLectura")->click();
    v.Toolbar1_ButtonClick("Borrar");
    // With read-only mode off and no rows, deleting asks its question and then shows nothing more.
    QVERIFY(e.dialogos().mensajes.size() == 1); // only the question
}

void TstPruebasPropias::registro_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<QString>("numReg");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<QString>("duracion");
    QTest::addColumn<QStringList>("esperada"); // the row afterwards, by its final number
    QTest::addColumn<QString>("mensaje");
    const QStringList intacta{"1", "Consumo en autovía", "SEAT León", "120", "Madrid - Guadalajara",
                              "4,9 l/100 km", "110 km/h", "Depósito lleno al salir"};
    // Each row gives read-only mode, the number, car and duration typed, the row expected
    // afterwards and the last message shown. A renumbering from 1 to 5 also turns the emptied car
    // box into NULL. Number 2 is refused because another row holds it, "12.000" is stored as
    // 12000, and 40000 falls outside -32768 to 32767. A rejected edit leaves trial 1 untouched.
    QTest::newRow("renumber, empty box to null")
        << false << "5" << "" << "120"
        << QStringList{"5", "Consumo en autovía", "<null>", "120", "Madrid - Guadalajara", "4,9 l/100 km",
                       "110 km/h", "Depósito lleno al salir"}
        << QString();
    QTest::newRow("taken number refused")
        << false << "2" << "Otro" << "120" << intacta
        << "ERROR: Ya hay un registro con el valor 2 en el campo NúmReg; el registro no se ha modificado.";
    QTest::newRow("number not a number")
        << false << "uno" << "Otro" << "120" << intacta
        << "ERROR: El valor \"uno\" no es válido para el campo NúmReg; el registro no se ha modificado.";
    QTest::newRow("number left empty")
        << false << "" << "Otro" << "120" << intacta
        << "ERROR: El campo NúmReg no puede quedar vacío; el registro no se ha modificado.";
    QTest::newRow("length with decimals refused, not rounded")
        << false << "1" << "Otro" << "7,5" << intacta
        << "ERROR: No se ha guardado el campo Duración: el campo solo admite números enteros; el registro no se ha "
           "modificado.";
    QTest::newRow("length with a thousands mark")
        << false << "1" << "" << "12.000"
        << QStringList{"1", "Consumo en autovía", "<null>", "12000", "Madrid - Guadalajara", "4,9 l/100 km",
                       "110 km/h", "Depósito lleno al salir"}
        << QString();
    QTest::newRow("length out of range")
        << false << "1" << "Otro" << "40000" << intacta
        << "ERROR: El campo Duración debe ser un número entero entre -32768 y 32767; el registro no se ha "
           "modificado.";
    QTest::newRow("read-only: boxes read-only")
        << true << "9" << "Otro" << "120" << intacta << "ERROR: Modo solo lectura activado.";
}

void TstPruebasPropias::registro()
{
    QFETCH(bool, soloLectura);
    QFETCH(QString, numReg);
    QFETCH(QString, coche);
    QFETCH(QString, duracion);
    QFETCH(QStringList, esperada);
    QFETCH(QString, mensaje);
    Entorno e;
    fixture(e);
    // A second row with CODREG 2 makes that number already taken.
    e.sql("INSERT INTO PruebasPropias (CODREG, COCHE) VALUES (2, 'Fiat')");
    GuionVentanas guion;
    PruebasPropias v;
    // Read-only mode opens checked, so only the editable cases uncheck it.
    if (!soloLectura)
        hijo<QCheckBox>(&v, "chkModoSoloLectura")->click();
    bool deshabilitadas = false;
    QString observaciones, ultimo, duracionTrasAplicar;
    // The handler runs when the record window opens, so everything it records is captured before
    // dbgPruebasPropias_dblClick returns.
    guion.cuando("MostrarPruebaPropia", [&](QDialog* d) {
        observaciones = hijo<QPlainTextEdit>(d, "txtObservaciones")->toPlainText();
        // Read-only: boxes that refuse edits yet are reached and read out.
        auto* cajaCoche = hijo<QLineEdit>(d, "txtCoche");
        // In read-only mode the boxes must refuse edits yet stay enabled, so that they can still
        // be reached and read, and the apply button must be disabled.
        deshabilitadas = cajaCoche->isReadOnly() && cajaCoche->isEnabled()
            && !hijo<QPushButton>(d, "cmdAplicar")->isEnabled();
        QCOMPARE(texto(d, "txtNumReg"), QString("1"));
        escribir(d, "txtNumReg", numReg);
        escribir(d, "txtCoche", coche);
        escribir(d, "txtDuracion", duracion);
        if (soloLectura) // a disabled button still must not write
            static_cast<kov::pruebas::MostrarPruebaPropia*>(d)->AplicarCambios();
        else
            clic(d, "cmdAplicar");
        // A refused value stays in its box as typed.
        duracionTrasAplicar = texto(d, "txtDuracion");
        ultimo = e.dialogos().ultimoMensaje();
        // Left with the refused edits: not applied.
        if (d->isVisible() && !soloLectura)
            e.dialogos().respuestas.enqueue(kov::ui::vbNo);
    });
    // Row 0 holds trial 1 and is made current before the double-click opens its record.
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 0));
    v.dbgPruebasPropias_dblClick();
    QCOMPARE(guion.abiertas, QStringList{"MostrarPruebaPropia"});
    QCOMPARE(observaciones, QString("Depósito lleno al salir"));
    QCOMPARE(deshabilitadas, soloLectura);
    // The row is read by the number it is expected to have afterwards: 5 in the renumbering case
    // and 1 in all the others.
    QCOMPARE(fila(esperada.first().toInt()), esperada);
    QCOMPARE(ultimo, mensaje);
    QCOMPARE(duracionTrasAplicar, duracion);
}

// The grid's line for a new row is no record: a double-click or Enter on it
// opens nothing, and the row typed there is stored as typed.
void TstPruebasPropias::lineaNueva()
{
    Entorno e;
    fixture(e);
    GuionVentanas guion;
    PruebasPropias v;
    // The window is shown and exposed so that the key and mouse events reach the grid.
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    hijo<QCheckBox>(&v, "chkModoSoloLectura")->click();
    auto* rejilla = v.rejilla();
    rejilla->setCurrentIndex(rejilla->model()->index(0, 1));
    // With one stored row, Down from row 0 lands on row 1, which is the grid's line for a new row.
    QTest::keyClick(rejilla, Qt::Key_Down);
    QCOMPARE(rejilla->currentIndex().row(), 1);
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->currentIndex()).center());
    QTest::keyClick(rejilla, Qt::Key_Return);
    QVERIFY(guion.abiertas.isEmpty());
    QVERIFY(e.dialogos().mensajes.isEmpty());
    // Nor does the toolbar's delete key: nothing asked, nothing deleted.
    QTest::mouseClick(hijo<QToolButton>(&v, "Toolbar1_Borrar"), Qt::LeftButton);
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QSqlQuery q(kov::bd::principal());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM PruebasPropias")) && q.next());
    // The stored trial is still the only row in the table.
    QCOMPARE(q.value(0).toInt(), 1);
    // The stored row still opens, with Enter as with a double-click.
    QTest::keyClick(rejilla, Qt::Key_Up);
    QTest::keyClick(rejilla, Qt::Key_Return);
    QCOMPARE(guion.abiertas, QStringList{"MostrarPruebaPropia"});
}

namespace {

// A trial of awkward but valid values: empty and null texts, a text past
// 32,767 characters, CR LF line ends and a no-break space in the notes.
void filaRara(Entorno& e)
{
    e.sql("DELETE FROM PruebasPropias");
    // hex(zeroblob(20001)) gives 40002 '0' characters, and replacing them with 'ñ' makes a text
    // longer than 32767 characters. Duration holds 32767, the top of the integer range checked
    // elsewhere, and char(160) is a no-break space.
    e.sql("INSERT INTO PruebasPropias VALUES (7, '', NULL, 32767, replace(hex(zeroblob(20001)), '0', 'ñ'), "
          "'a' || char(160) || 'b', char(128663), 'uno' || char(13, 10) || 'dos a' || char(160) || 'b')");
}

// The own trials shown, read-only mode as asked, and the only row
// double-clicked with the mouse.
void abrirFicha(PruebasPropias& v, bool soloLectura)
{
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    if (!soloLectura) {
        auto* chk = hijo<QCheckBox>(&v, "chkModoSoloLectura");
        // Read-only mode is switched off by keyboard: the box receives Tab focus and Space toggles
        // it.
        chk->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chk, Qt::Key_Space);
        QVERIFY(!chk->isChecked());
    }
    auto* rejilla = v.rejilla();
    // The single click before the double-click makes column 1 of row 0 current, so the
    // double-click opens that row's record.
    const QPoint punto = rejilla->visualRect(rejilla->model()->index(0, 1)).center();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
}

} // namespace

void TstPruebasPropias::soloLoCambiado_data()
{
    QTest::addColumn<QString>("caja");   // the box typed into ("" for none)
    QTest::addColumn<QString>("tecleado"); // keys typed at its end
    QTest::addColumn<QString>("columna"); // the one column that changes
    QTest::addColumn<QString>("guardado"); // its stored value afterwards, as SQL
    QTest::newRow("sin cambios") << "" << "" << "" << "";
    // Typing a character and erasing it leaves the text as it was, so no column changes.
    QTest::newRow("tecleado y borrado") << "txtCoche" << "x\b" << "" << "";
    QTest::newRow("solo el coche") << "txtCoche" << "Fiat" << "COCHE" << "'Fiat'";
    // Return in the notes adds a new line, stored as CR LF after the existing CR LF and no-break
    // space, all of which are kept.
    QTest::newRow("notas: sus saltos y espacios se quedan")
        << "txtObservaciones" << "\ntres" << "OBSERVACIONES"
        << "'uno' || char(13, 10) || 'dos a' || char(160) || 'b' || char(13, 10) || 'tres'";
}

// "Aplicar cambios" writes the boxes the user changed and nothing else: every
// other field keeps its stored type and bytes.
void TstPruebasPropias::soloLoCambiado()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    Entorno e;
    filaRara(e);
    const QSqlDatabase db = kov::bd::principal();
    // What the row must look like afterwards.
    e.sql("CREATE TABLE esperada AS SELECT * FROM PruebasPropias");
    if (!columna.isEmpty())
        e.sql(QStringLiteral("UPDATE esperada SET %1 = %2").arg(columna, guardado));
    const QStringList esperada = kovtest::instantanea(db, "esperada");
    GuionVentanas guion;
    PruebasPropias v;
    guion.cuando("MostrarPruebaPropia", [&](QDialog* d) {
        if (!caja.isEmpty()) {
            auto* w = hijo<QWidget>(d, caja);
            w->setFocus(Qt::TabFocusReason);
            // Ctrl+End puts the cursor at the end of the text, so that typing appends to it.
            QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
            for (const QChar c : tecleado) {
                if (c == u'\b')
                    QTest::keyClick(w, Qt::Key_Backspace);
                else if (c == u'\n')
                    QTest::keyClick(w, Qt::Key_Return);
                else
                    QTest::keyClicks(w, QString(c));
            }
        }
        QTest::mouseClick(hijo<QPushButton>(d, "cmdAplicar"), Qt::LeftButton);
    });
    abrirFicha(v, false);
    QCOMPARE(guion.abiertas, QStringList{"MostrarPruebaPropia"});
    // Applying must show no message at all, including any question.
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
    QCOMPARE(kovtest::instantanea(db, "PruebasPropias"), esperada);
}

// Opened in read-only mode, the trial is in read-only boxes that Tab
// reaches and a screen reader reads; typing changes nothing.
void TstPruebasPropias::soloLecturaLegible()
{
    Entorno e;
    filaRara(e);
    const QStringList antes = kovtest::instantanea(kov::bd::principal(), "PruebasPropias");
    GuionVentanas guion;
    PruebasPropias v;
    QStringList alcanzadas;
    bool aplicarActivo = true;
    guion.cuando("MostrarPruebaPropia", [&](QDialog* d) {
        // The dialog is made the active window so that focus and Tab work inside it.
        QApplication::setActiveWindow(d);
        auto* primera = hijo<QLineEdit>(d, "txtNumReg");
        primera->setFocus(Qt::TabFocusReason);
        // The loop takes up to twelve Tab steps and stops at the first widget already reached, or
        // when no widget has focus. Each widget reached must be enabled and receives typed "zz",
        // which must change nothing.
        for (int i = 0; i < 12; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!f || alcanzadas.contains(f->objectName()))
                break;
            alcanzadas << f->objectName();
            QVERIFY2(f->isEnabled(), qPrintable(f->objectName()));
            QTest::keyClicks(f, QStringLiteral("zz"));
            QTest::keyClick(f, Qt::Key_Tab);
        }
        // The duration still reads 32767 after the typing.
        QCOMPARE(hijo<QLineEdit>(d, "txtDuracion")->text(), QString("32767"));
        QVERIFY(hijo<QLineEdit>(d, "txtCoche")->isReadOnly());
        QVERIFY(hijo<QPlainTextEdit>(d, "txtObservaciones")->isReadOnly());
        aplicarActivo = hijo<QPushButton>(d, "cmdAplicar")->isEnabled();
    });
    abrirFicha(v, true);
    // All eight boxes must have been reached by Tab; on failure the list of those reached is
    // printed.
    for (const char* caja : {"txtNumReg", "txtTipo", "txtCoche", "txtDuracion", "txtOrigenDestino", "txtConsumoMedio",
                             "txtVelocidadAproximada", "txtObservaciones"})
        QVERIFY2(alcanzadas.contains(QString::fromUtf8(caja)), qPrintable(alcanzadas.join(u',')));
    QVERIFY(!aplicarActivo);
    QCOMPARE(kovtest::instantanea(kov::bd::principal(), "PruebasPropias"), antes);
}

void TstPruebasPropias::intro_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<bool>("introEnAplicar"); // "Aplicar cambios" pressed by Enter, not clicked
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("tipo"); // stored afterwards
    QTest::addColumn<QStringList>("mensajes");
    // Return, keypad Enter, and Enter on the button itself all apply "Urbano". Aceptar instead
    // asks the question, receives No, and leaves the stored type as it was.
    QTest::newRow("intro, aplicar") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << "cmdAplicar"
                                    << "Urbano" << QStringList();
    QTest::newRow("intro numerico, aplicar") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false
                                             << "cmdAplicar" << "Urbano" << QStringList();
    QTest::newRow("intro en aplicar") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << "cmdAplicar"
                                      << "Urbano" << QStringList();
    // "Aceptar" leaves without applying, once the question is answered No.
    QTest::newRow("aceptar sin aplicar") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << "cmdAceptar"
                                         << "Consumo en autovía" << QStringList{kov::pruebas::kPreguntaCambiosSinAplicar};
}

// Enter in a box moves on to the next one, the window open with what was
// typed; "Aplicar cambios" (clicked, or Enter on it) stores it, "Aceptar"
// leaves without applying.
void TstPruebasPropias::intro()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(bool, introEnAplicar);
    QFETCH(QString, boton);
    QFETCH(QString, tipo);
    QFETCH(QStringList, mensajes);
    Entorno e;
    fixture(e);
    // The No is used only in the Aceptar case, where the question is asked.
    e.dialogos().respuestas.enqueue(kov::ui::vbNo); // to the question, where one is asked
    GuionVentanas guion;
    PruebasPropias v;
    hijo<QCheckBox>(&v, "chkModoSoloLectura")->click();
    bool abierta = false;
    QString foco;
    guion.cuando("MostrarPruebaPropia", [&](QDialog* d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* caja = hijo<QLineEdit>(d, "txtTipo");
        caja->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the box's text so that "Urbano" replaces it.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, QStringLiteral("Urbano"));
        // Enter in txtTipo must move focus to txtCoche and keep the window open, which is what
        // abierta and foco capture.
        QTest::keyClick(caja, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        abierta = d->isVisible();
        foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        auto* b = hijo<QPushButton>(d, boton);
        // In this case the apply button takes focus and receives the same key; otherwise it is
        // clicked with the mouse.
        if (introEnAplicar) {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        } else {
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QVERIFY(!d->isVisible());
    });
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 0));
    v.dbgPruebasPropias_dblClick();
    QCOMPARE(guion.abiertas, QStringList{"MostrarPruebaPropia"});
    QVERIFY(abierta);
    QCOMPARE(foco, QString("txtCoche"));
    // Value 1 of the row is the column that the txtTipo box edits.
    QCOMPARE(fila(1).value(1), tipo);
    QCOMPARE(e.dialogos().textosMensajes(), mensajes);
}

void TstPruebasPropias::salirConCambios_data()
{
    QTest::addColumn<QString>("caja");     // the box typed into ("" none)
    QTest::addColumn<QString>("tecleado"); // its new text
    QTest::addColumn<QString>("salida");   // "Escape", "Cerrar" (the close box) or "Aceptar"
    QTest::addColumn<int>("respuesta");    // to the question (0: none asked)
    QTest::addColumn<bool>("abierta");     // the window still open afterwards
    QTest::addColumn<QString>("coche");    // COCHE stored afterwards
    QTest::addColumn<QStringList>("mensajes");
    using kov::ui::vbCancel, kov::ui::vbNo, kov::ui::vbYes;
    const QString p = kov::pruebas::kPreguntaCambiosSinAplicar;
    // Each row lists the box and text typed, how the window is left, the answer queued, whether
    // the window stays open, the COCHE stored afterwards and the messages shown. Retyping the
    // stored text counts as no change, so no question is asked. A Yes with a refused duration
    // shows both the question and the refusal, and the window stays open.
    QTest::newRow("sin cambios: Escape sin pregunta") << "" << "" << "Escape" << 0 << false << "SEAT León" << QStringList();
    QTest::newRow("tecleado y vuelto atrás: Aceptar sin pregunta")
        << "txtOrigenDestino" << "Madrid - Guadalajara" << "Aceptar" << 0 << false << "SEAT León" << QStringList();
    QTest::newRow("Escape, Sí: aplica y sale") << "txtCoche" << "Fiat" << "Escape" << vbYes << false << "Fiat"
                                                << QStringList{p};
    QTest::newRow("casilla de cierre, No: sale sin aplicar")
        << "txtCoche" << "Fiat" << "Cerrar" << vbNo << false << "SEAT León" << QStringList{p};
    QTest::newRow("Aceptar, Cancelar: se queda") << "txtCoche" << "Fiat" << "Aceptar" << vbCancel << true
                                                 << "SEAT León" << QStringList{p};
    QTest::newRow("Escape, Cancelar: se queda") << "txtCoche" << "Fiat" << "Escape" << vbCancel << true
                                                << "SEAT León" << QStringList{p};
    QTest::newRow("Aceptar, Sí con un valor rechazado: se queda")
        << "txtDuracion" << "7,5" << "Aceptar" << vbYes << true << "SEAT León"
        << QStringList{p, "ERROR: No se ha guardado el campo Duración: el campo solo admite números enteros; el "
                          "registro no se ha modificado."};
}

// Leaving the record window with edits not applied asks first: Sí applies
// them and leaves (a refused value keeps the window open on it), No leaves
// without them, Cancelar stays with them. With nothing to apply, no question.
void TstPruebasPropias::salirConCambios()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, salida);
    QFETCH(int, respuesta);
    QFETCH(bool, abierta);
    QFETCH(QString, coche);
    QFETCH(QStringList, mensajes);
    Entorno e;
    fixture(e);
    GuionVentanas guion;
    PruebasPropias v;
    // The flag starts as the opposite of the expected result, so a handler that never runs fails
    // the comparison.
    bool siguioAbierta = !abierta;
    QString queda;
    QStringList vistos;
    guion.cuando("MostrarPruebaPropia", [&](QDialog* d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        if (!caja.isEmpty()) {
            auto* w = hijo<QLineEdit>(d, caja);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, tecleado);
        }
        // The answer is queued only when a question is expected; 0 means none should be asked.
        if (respuesta)
            e.dialogos().respuestas.enqueue(respuesta);
        if (salida == QLatin1String("Escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (salida == QLatin1String("Cerrar"))
            d->close();
        else
            QTest::mouseClick(hijo<QPushButton>(d, "cmdAceptar"), Qt::LeftButton);
        siguioAbierta = d->isVisible();
        // The typed text is read back while the window is still open, so that a window that stays
        // open can be shown to keep it.
        queda = caja.isEmpty() ? QString() : texto(d, caja);
        vistos = e.dialogos().textosMensajes();
        if (d->isVisible())
            e.dialogos().respuestas.enqueue(kov::ui::vbNo); // then left without applying
    });
    abrirFicha(v, false);
    QCOMPARE(guion.abiertas, QStringList{"MostrarPruebaPropia"});
    QCOMPARE(siguioAbierta, abierta);
    QCOMPARE(vistos, mensajes);
    if (abierta) // what was typed is still there
        QCOMPARE(queda, tecleado);
    // Value 2 of the row is COCHE: "Fiat" only after Sí applies the edit, and "SEAT León" in every
    // other case.
    QCOMPARE(fila(1).value(2), coche);
}

QTEST_MAIN(TstPruebasPropias)
#include "tst_pruebas_propias.moc"
