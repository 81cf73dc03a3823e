// The history-grid window on its three fuel and maintenance members: loading,
// read-only mode on every write path, deletions and conversions with their
// confirmations, typing in the grid, sorting, and the saved files.
#include "base/Estado.h"
#include "histories/common/FormularioHistorico.h"
#include "histories/core/CalculosHistoricos.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "AyudaHistoricos.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolButton>

using namespace kov;
using namespace kov::historicos;

namespace {
// Text of the message a refused write shows in read-only mode; escrituras compares the last
// message with it and, when the window is editable, checks that it never appeared.
const QString kSoloLectura = QStringLiteral("ERROR: Modo solo lectura activado.");
}

// Qt Test class: each private slot is a test, each *_data slot supplies the rows of the test of
// the same name, and init and cleanup run around every row, so each row starts from a new
// environment and the same fixture rows.
class TstFormularioHistorico : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportacion_data();
    void exportacion();
    void impresion();
    void apertura_data();
    void apertura();
    void escrituras_data();
    void escrituras();
    void confirmacionesRehusadas_data();
    void confirmacionesRehusadas();
    void conversionYCuenta();
    void tecleoEnRejilla();
    void numerosTecleados_data();
    void numerosTecleados();
    void importeDemasiadoGrande_data();
    void importeDemasiadoGrande();
    void ordenYPonderado();
    void dobleClic();
    void botones();
    void borrarEnElCursor_data();
    void borrarEnElCursor();

private:
    // Opens the named history window through the shared helper; the unique_ptr owns the window, so
    // it is destroyed when the test function returns.
    std::unique_ptr<FormularioHistorico> abrir(const QString& nombre) { return kovtest::abrirHistorico(nombre); }
    // Reads one field of a table as text; the checks show numbers coming back with a comma as
    // decimal mark ("45,5") and whole values without decimals ("40").
    QStringList columna(const QString& tabla, const QString& campo) { return kovtest::columnaTabla(tabla, campo); }
    // Empties and refills the three tables: two fuel records, three notices and three maintenance
    // records. Values follow each table's column order; for Consumos that is key, date, LITROS,
    // KM, COSTE and fuel type, as the editor name in tecleoEnRejilla and the message in dobleClic
    // bear out.
    void fixtures()
    {
        e_->sql("DELETE FROM Consumos");
        e_->sql("INSERT INTO Consumos VALUES (1, '01/01/2004', 50, 1000, 50, 'gasoil')");
        e_->sql("INSERT INTO Consumos VALUES (2, '31/01/2004', 40, 800, 40, '')");
        e_->sql("DELETE FROM Avisos");
        e_->sql("INSERT INTO Avisos VALUES (1, '10/03/2005', 'Cambiar aceite')");
        e_->sql("INSERT INTO Avisos VALUES (2, '11/03/2005', 'Revisar frenos')");
        e_->sql("INSERT INTO Avisos VALUES (3, '11/03/2005', 'ITV')");
        e_->sql("DELETE FROM Mantenimiento");
        e_->sql("INSERT INTO Mantenimiento VALUES (1, '01/01/2004', 100, 'Aceite')");
        e_->sql("INSERT INTO Mantenimiento VALUES (2, '15/03/2004', 250.5, 'Frenos')");
        e_->sql("INSERT INTO Mantenimiento VALUES (3, '01/05/2004', 49.5, 'Escobillas')");
    }
    // Rebuilt in init and destroyed in cleanup, so each test row works with its own environment,
    // dialog fakes and log.
    std::unique_ptr<kovtest::Entorno> e_;
};

void TstFormularioHistorico::init()
{
    // The environment must exist before fixtures, which runs its SQL through it.
    e_ = std::make_unique<kovtest::Entorno>();
    // Logging is on so impresion and botones can read the ERROR entries afterwards.
    e_->activarLog();
    // Every row starts with the currency in the shared state set to Euros, whatever an earlier row
    // left there.
    estado().Configuracion.Moneda = "Euros";
    fixtures();
}

void TstFormularioHistorico::cleanup() { e_.reset(); }

void TstFormularioHistorico::exportacion_data()
{
    // Each row pairs a window name with its expected export file under histories/golden.
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("golden");
    QTest::newRow("consumos") << "HistoricoConsumos" << "consumos.txt";
    QTest::newRow("avisos") << "HistoricoAvisos" << "avisos.txt";
    QTest::newRow("mantenimiento") << "HistoricoMantenimiento" << "mantenimiento.txt";
}

void TstFormularioHistorico::exportacion()
{
    QFETCH(QString, ventana);
    QFETCH(QString, golden);
    auto w = abrir(ventana);
    // The file lists every row from the first, whichever row is current.
    w->rejilla()->irAUltima();
    // The file-dialog fake hands out queued names in order; this one answers the first save.
    e_->dialogos().ficheros.enqueue(e_->fichero("salida.txt"));
    w->Toolbar1_ButtonClick("Guardar");
    QFile f(kovtest::datosPrueba("histories/golden/" + golden));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The saved bytes must match the golden file exactly, and a successful save shows no message.
    QCOMPARE(e_->leer("salida.txt"), f.readAll());
    QVERIFY(e_->dialogos().mensajes.isEmpty());
    // The second save offers the file saved first; cancelling it writes
    // nothing and says nothing, and the name stays offered.
    e_->dialogos().ficheros.enqueue(QString());
    w->Toolbar1_ButtonClick("Guardar");
    QVERIFY(e_->dialogos().mensajes.isEmpty());
    w->Toolbar1_ButtonClick("Guardar");
    // Every file request is recorded: the first save had no name to offer; the cancelled second
    // and the third both offer salida.txt, and the filter is the text-document one.
    const QList<ui::PeticionFichero>& p = e_->dialogos().peticionesFichero;
    QCOMPARE(p.size(), 3);
    QCOMPARE(p[0].nombreInicial, QString());
    QCOMPARE(p[1].nombreInicial, e_->fichero("salida.txt"));
    QCOMPARE(p[2].nombreInicial, e_->fichero("salida.txt"));
    QCOMPARE(p[1].filtro, QString("Documentos de texto|*.txt"));
}

void TstFormularioHistorico::impresion()
{
    auto w = abrir("HistoricoMantenimiento");
    // The fake printer is present by default, so this print goes through once.
    w->Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e_->dialogos().impresos.size(), 1);
    // The printed lines are the export lines without their first one, and they open with the
    // window's title.
    QStringList esperado = w->lineasExportacion();
    esperado.removeFirst();
    QCOMPARE(e_->dialogos().impresos.first(), esperado);
    QCOMPARE(e_->dialogos().impresos.first().first(), QString("Historico de Mantenimientos"));
    // Without a printer: the message and its ERROR entry.
    e_->dialogos().impresora = false;
    w->Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e_->dialogos().ultimoMensaje(), QString("ERROR: No hay ninguna impresora instalada."));
    // Log entries end with the level and the text separated by '|'.
    QVERIFY(e_->log().last().endsWith("ERROR|ERROR: No hay ninguna impresora instalada."));
    // A write that fails: the member's own error text.
    e_->dialogos().ficheros.enqueue(e_->fichero("no/existe/salida.txt"));
    w->Toolbar1_ButtonClick("Guardar");
    // The message names the member and the step; the log entry carries the same text without the
    // final full stop.
    QCOMPARE(e_->dialogos().ultimoMensaje(), QString("HistoricoMantenimientos(GuardarFichero): Error sin determinar."));
    QVERIFY(e_->log().last().endsWith("ERROR|HistoricoMantenimientos(GuardarFichero): Error sin determinar"));
}

void TstFormularioHistorico::apertura_data()
{
    // Columns: window, read-only flag, whether all three tables are emptied first, and the grid
    // row expected to be current after opening (-1 when there is none).
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<bool>("vacia");
    QTest::addColumn<int>("fila");
    QTest::newRow("consumos editable") << "HistoricoConsumos" << false << false << 0;
    QTest::newRow("consumos solo lectura") << "HistoricoConsumos" << true << false << 1;
    QTest::newRow("mantenimiento solo lectura") << "HistoricoMantenimiento" << true << false << 0;
    QTest::newRow("consumos vacia solo lectura") << "HistoricoConsumos" << true << true << -1;
    QTest::newRow("avisos vacia") << "HistoricoAvisos" << false << true << -1;
}

void TstFormularioHistorico::apertura()
{
    QFETCH(QString, ventana);
    QFETCH(bool, soloLectura);
    QFETCH(bool, vacia);
    QFETCH(int, fila);
    // The configuration stores the flag as -1 for on and 0 for off.
    estado().Configuracion.DatosSoloLectura = soloLectura ? -1 : 0;
    // All three tables are emptied so that whichever window the row names opens with no records.
    if (vacia)
        for (const char* t : {"Consumos", "Avisos", "Mantenimiento"})
            e_->sql(QString("DELETE FROM %1").arg(t));
    auto w = abrir(ventana);
    // Read-only mode must show in the window, its check box, and the grid's edit and add
    // permissions alike.
    QCOMPARE(w->soloLectura(), soloLectura);
    QCOMPARE(w->findChild<QCheckBox*>("chkModoSoloLectura")->isChecked(), soloLectura);
    QCOMPARE(w->rejilla()->permitirEditar(), !soloLectura);
    QCOMPARE(w->rejilla()->permitirAnadir(), !soloLectura);
    // The current row after opening: 0 for editable consumos, 1 for read-only consumos, 0 for
    // read-only maintenance and -1 on an empty table.
    QCOMPARE(w->rejilla()->currentIndex().row(), fila);
    // With data, the record count equals the linked rows; with empty tables it is zero.
    QCOMPARE(w->numeroRegistros(), vacia ? 0 : w->enlace()->numFilas());
}

// Every write path, with read-only mode on and off.
void TstFormularioHistorico::escrituras_data()
{
    QTest::addColumn<QString>("camino");
    QTest::addColumn<bool>("soloLectura");
    // Each of the five paths yields a read-only row and an editable row, ten rows in all.
    for (const char* c : {"borrar", "borrarTodos", "convertirTodo", "convertirCelda", "tecleo"}) {
        QTest::addRow("%s solo lectura", c) << QString(c) << true;
        QTest::addRow("%s editable", c) << QString(c) << false;
    }
}

void TstFormularioHistorico::escrituras()
{
    QFETCH(QString, camino);
    QFETCH(bool, soloLectura);
    auto w = abrir("HistoricoConsumos");
    // The mode is set on the open window, so the setter itself is exercised, not only the
    // configuration read at opening.
    w->setSoloLectura(soloLectura);
    // The first record is current, so single-row actions work on the row whose COSTE is 50.
    w->rejilla()->irAPrimera();
    // Snapshot of COSTE (50 and 40 from the fixtures) to compare after the write.
    const QStringList antes = columna("Consumos", "COSTE");
    auto& dlg = e_->dialogos();
    if (camino == "borrar") {
        w->Toolbar1_ButtonClick("Borrar");
    } else if (camino == "borrarTodos") {
        w->findChild<QAction*>("menuBorrarTodosRegistros")->trigger();
    } else if (camino == "convertirTodo") {
        w->findChild<QAction*>("menuConvertirTodoEuros")->trigger();
    } else if (camino == "convertirCelda") {
        w->findChild<QAction*>("menuConvertirCeldaPesetas")->trigger();
    } else {
        // The typing path writes COSTE, column 4, of row 0 through the model as an editor would,
        // then lets queued events run so a deferred store can happen.
        QAbstractItemModel* m = w->rejilla()->model();
        m->setData(m->index(0, 4), 99.0);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    const QStringList despues = columna("Consumos", "COSTE");
    // Read-only: nothing stored changes, and every path except the model write shows the read-only
    // message.
    if (soloLectura) {
        QCOMPARE(despues, antes);
        if (camino != "tecleo")
            QCOMPARE(dlg.ultimoMensaje(), kSoloLectura);
        return;
    }
    // Editable: the read-only message was never shown.
    QVERIFY(!dlg.textosMensajes().contains(kSoloLectura));
    // Expected per path: deleting the current row leaves 40; deleting all leaves nothing;
    // converting all to euros turns 50 and 40 into 0,3 and 0,24; converting the current cell to
    // pesetas turns 50 into 8319 and leaves 40; typing stores 99, retried since the store may come
    // later.
    if (camino == "borrar")
        QCOMPARE(despues, QStringList{"40"});
    else if (camino == "borrarTodos")
        QVERIFY(despues.isEmpty());
    else if (camino == "convertirTodo")
        QCOMPARE(despues, (QStringList{"0,3", "0,24"}));
    else if (camino == "convertirCelda")
        QCOMPARE(despues, (QStringList{"8319", "40"}));
    else
        QTRY_COMPARE(columna("Consumos", "COSTE"), (QStringList{"99", "40"}));
    // The count follows the change.
    QCOMPARE(w->valor("lblNRecargas"), QString::number(despues.size()));
}

void TstFormularioHistorico::confirmacionesRehusadas_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QList<int>>("respuestas");
    // Answers are queued per question: "borrar no" refuses the only question; the delete-all rows
    // accept the first notice and then refuse the first or the second question; the conversion
    // refuses its only question.
    QTest::newRow("borrar no") << "menuProcesoBorrar" << QList<int>{ui::vbNo};
    QTest::newRow("todos no primera") << "menuBorrarTodosRegistros" << QList<int>{ui::vbOK, ui::vbNo};
    QTest::newRow("todos no segunda") << "menuBorrarTodosRegistros" << QList<int>{ui::vbOK, ui::vbYes, ui::vbNo};
    QTest::newRow("convertir no") << "menuConvertirTodoPesetas" << QList<int>{ui::vbNo};
}

void TstFormularioHistorico::confirmacionesRehusadas()
{
    QFETCH(QString, accion);
    QFETCH(QList<int>, respuestas);
    auto w = abrir("HistoricoConsumos");
    const QStringList antes = columna("Consumos", "COSTE");
    // The fake dequeues one answer per question, in order.
    for (int r : respuestas)
        e_->dialogos().respuestas.enqueue(r);
    w->findChild<QAction*>(accion)->trigger();
    // A refusal at any step leaves every stored cost as it was.
    QCOMPARE(columna("Consumos", "COSTE"), antes);
    // An empty queue means at least as many questions were asked as answers were queued.
    QVERIFY(e_->dialogos().respuestas.isEmpty());
    const auto& m = e_->dialogos().mensajes;
    QVERIFY(!m.isEmpty());
    // The last message is the refused question, its text padded with leading spaces.
    QCOMPARE(m.last().texto, QString(37, ' ') + "¿Esta seguro?");
}

void TstFormularioHistorico::conversionYCuenta()
{
    // The maintenance window converts straight from "&Herramientas", after
    // its question; 6,01 EUR back to pesetas is 1000, to the nearest peseta.
    e_->sql("UPDATE Mantenimiento SET IMPORTE = 1000 WHERE rowid = 1");
    auto w = abrir("HistoricoMantenimiento");
    w->findChild<QAction*>("menuConvertirTodoEuros")->trigger();
    QCOMPARE(columna("Mantenimiento", "IMPORTE").first(), QString("6,01"));
    // The question's title names the target currency.
    QCOMPARE(e_->dialogos().mensajes.last().titulo, QString("Va a convertir todas las celdas a euros"));
    w->findChild<QAction*>("menuConvertirTodoPesetas")->trigger();
    // Back to pesetas, 6,01 becomes 1000 again.
    QCOMPARE(columna("Mantenimiento", "IMPORTE").first(), QString("1000"));
    w->Toolbar1_ButtonClick("Calcular");
    // With rows present the total is computed and is not zero.
    QVERIFY(w->valor("lblTotalMantenimiento") != QString("0"));
    // Deleting all rows, then calculating: the window's message, no crash,
    // and no figure of the earlier calculation; the count stays as it was.
    w->BorrarTodosRegistros();
    // The count label's text is kept to show that the failed calculation leaves it unchanged.
    const QString cuenta = w->valor("lblNmantenimientos");
    w->Toolbar1_ButtonClick("Calcular");
    // textoSinDatos() is the window's no-data message; the total and monthly-cost labels go back
    // to 0.
    QCOMPARE(e_->dialogos().ultimoMensaje(), textoSinDatos());
    QCOMPARE(w->valor("lblTotalMantenimiento"), QString("0"));
    QCOMPARE(w->valor("lblCosteMedioMensual"), QString("0"));
    QCOMPARE(w->valor("lblNmantenimientos"), cuenta);
    // Saving what cannot be calculated stops there: no dialog, no file.
    e_->dialogos().mensajes.clear();
    // A name is queued, but the save must stop before asking for it: the queue still holds it, the
    // only message is the no-data one, and no file is written.
    e_->dialogos().ficheros.enqueue(e_->fichero("vacio.txt"));
    w->Toolbar1_ButtonClick("Guardar");
    QCOMPARE(e_->dialogos().textosMensajes(), QStringList{textoSinDatos()});
    QCOMPARE(e_->dialogos().ficheros.size(), 1);
    QVERIFY(!QFile::exists(e_->fichero("vacio.txt")));
    e_->dialogos().ficheros.clear();
    // With the queue cleared, delete and convert on an empty table must run without failing and
    // leave zero rows.
    w->Toolbar1_ButtonClick("Borrar");
    w->findChild<QAction*>("menuConvertirTodoEuros")->trigger();
    QCOMPARE(w->enlace()->numFilas(), 0);
}

void TstFormularioHistorico::tecleoEnRejilla()
{
    auto w = abrir("HistoricoConsumos");
    // The window is shown so the grid can open real editors.
    w->show();
    auto* rejilla = w->rejilla();
    QAbstractItemModel* m = rejilla->model();
    // The cell keeps what is typed until it is left (a point may still turn
    // out to group thousands); the number read is stored and shown.
    rejilla->setCurrentIndex(m->index(0, 2));
    // Column 2 is LITROS, and its editor carries the field name as its accessible name.
    rejilla->edit(m->index(0, 2));
    auto* editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->accessibleName(), QString("LITROS"));
    editor->clear();
    // The point here is followed by one digit, so it reads as a decimal point, 45,5, not as a
    // thousands group.
    QTest::keyClicks(editor, "45.5");
    QCOMPARE(editor->text(), QString("45.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The store follows the commit, hence the retried comparison; the delegate then shows the same
    // text as the stored value.
    QTRY_COMPARE(columna("Consumos", "LITROS").first(), QString("45,5"));
    QCOMPARE(static_cast<QStyledItemDelegate*>(rejilla->itemDelegate())->displayText(m->index(0, 2).data(), QLocale()),
             QString("45,5"));
    // A key that another row holds: a message, the stored key stays.
    rejilla->setCurrentIndex(m->index(1, 0));
    rejilla->edit(m->index(1, 0));
    editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("1");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(e_->dialogos().ultimoMensaje(), QString("ERROR: Ya hay un registro con el valor 1 en el campo NºRECARGA. Pulse Escape para descartar el cambio."));
    // After the refusal both keys remain 1 and 2.
    QCOMPARE(columna("Consumos", "NºRECARGA"), (QStringList{"1", "2"}));
    w->close();
}

void TstFormularioHistorico::numerosTecleados_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("guardado"); // empty: the stored value stays
    QTest::addColumn<QString>("mensaje");
    const QString km = "ERROR: El campo KM debe ser un número. Pulse Escape para descartar el cambio.";
    const QString coste = "ERROR: El campo COSTE debe ser un número. Pulse Escape para descartar el cambio.";
    const QString importe = "ERROR: El campo IMPORTE debe ser un número. Pulse Escape para descartar el cambio.";
    // The rows show the rules: a point followed by three digits groups thousands ("12.000" is
    // 12000, "1.000,5" is 1000,5); a point followed by one digit is a decimal point ("1.5" is
    // 1,5); two-digit groups, a comma before a point, letters, or a lone sign are refused with the
    // field's message.
    QTest::newRow("km 12.000") << "HistoricoConsumos" << "KM" << "12.000" << "12000" << "";
    QTest::newRow("km 1.000,5") << "HistoricoConsumos" << "KM" << "1.000,5" << "1000,5" << "";
    QTest::newRow("km 1.5") << "HistoricoConsumos" << "KM" << "1.5" << "1,5" << "";
    QTest::newRow("km 12abc") << "HistoricoConsumos" << "KM" << "12abc" << "" << km;
    QTest::newRow("km 1.00.000") << "HistoricoConsumos" << "KM" << "1.00.000" << "" << km;
    QTest::newRow("coste 12.000") << "HistoricoConsumos" << "COSTE" << "12.000" << "12000" << "";
    QTest::newRow("coste 1.000,5") << "HistoricoConsumos" << "COSTE" << "1.000,5" << "1000,5" << "";
    QTest::newRow("coste 1.5") << "HistoricoConsumos" << "COSTE" << "1.5" << "1,5" << "";
    QTest::newRow("coste 12abc") << "HistoricoConsumos" << "COSTE" << "12abc" << "" << coste;
    QTest::newRow("coste 1,000.5") << "HistoricoConsumos" << "COSTE" << "1,000.5" << "" << coste;
    QTest::newRow("importe 1.000,5") << "HistoricoMantenimiento" << "IMPORTE" << "1.000,5" << "1000,5" << "";
    QTest::newRow("importe 12abc") << "HistoricoMantenimiento" << "IMPORTE" << "12abc" << "" << importe;
    QTest::newRow("importe abc") << "HistoricoMantenimiento" << "IMPORTE" << "abc" << "" << importe;
    QTest::newRow("importe signo solo") << "HistoricoMantenimiento" << "IMPORTE" << "-" << "" << importe;
}

// Numbers typed with the keys into a cell of the first row, then Enter.
void TstFormularioHistorico::numerosTecleados()
{
    QFETCH(QString, ventana);
    QFETCH(QString, campo);
    QFETCH(QString, tecleado);
    QFETCH(QString, guardado);
    QFETCH(QString, mensaje);
    auto w = abrir(ventana);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* rejilla = w->rejilla();
    const QString tabla = w->enlace()->tabla();
    // Finds the column whose field name matches, failing the test if the search passes the last
    // column.
    int columna = 0;
    while (w->enlace()->nombreCampo(columna) != campo)
        QVERIFY(++columna < rejilla->model()->columnCount());
    // this-> is needed because the local int named columna hides the helper.
    const QStringList antes = this->columna(tabla, campo);
    const QModelIndex celda = rejilla->model()->index(0, columna);
    // A real mouse click makes the cell current, as a user's click would.
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QCOMPARE(rejilla->currentIndex(), celda);
    QTest::keyClick(rejilla, tecleado.at(0).toLatin1()); // the first key opens the cell's editor
    auto* editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The remaining characters go to the editor, which must hold the whole text before Enter.
    QTest::keyClicks(editor, tecleado.mid(1));
    QCOMPARE(editor->text(), tecleado);
    QTest::keyClick(editor, Qt::Key_Return);
    // Accepted: only the first row changes, the delegate shows the stored text and no message
    // appears. Refused: the field's message is the only one, and nothing stored changes.
    if (mensaje.isEmpty()) {
        QTRY_COMPARE(this->columna(tabla, campo).first(), guardado);
        QCOMPARE(this->columna(tabla, campo).mid(1), antes.mid(1));
        QCOMPARE(static_cast<QStyledItemDelegate*>(rejilla->itemDelegate())
                     ->displayText(rejilla->model()->index(0, columna).data(), QLocale()),
                 guardado);
        QVERIFY(e_->dialogos().mensajes.isEmpty());
    } else {
        QTRY_COMPARE(e_->dialogos().textosMensajes(), QStringList{mensaje});
        QCOMPARE(this->columna(tabla, campo), antes);
    }
    w->close();
}

void TstFormularioHistorico::importeDemasiadoGrande_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("columna");
    // The column index locates the amount in each window: COSTE in consumos, as in escrituras, and
    // the maintenance amount; the field name is read from the link.
    QTest::newRow("consumos") << "HistoricoConsumos" << "Consumos" << 4;
    QTest::newRow("mantenimiento") << "HistoricoMantenimiento" << "Mantenimiento" << 2;
}

// An amount too large for its field, typed into the cell: refused with the
// field's message, the stored amount kept, the text kept in its cell, and
// the calculation still made once the text is given up.
void TstFormularioHistorico::importeDemasiadoGrande()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(int, columna);
    auto w = abrir(ventana);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* rejilla = w->rejilla();
    const QString campo = w->enlace()->nombreCampo(columna);
    const QStringList antes = this->columna(tabla, campo);
    const QModelIndex celda = rejilla->model()->index(0, columna);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QCOMPARE(rejilla->currentIndex(), celda);
    const QString enorme = "1" + QString(44, u'0'); // 45 digits
    QTest::keyClick(rejilla, enorme.at(0).toLatin1());
    auto* editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, enorme.mid(1));
    QCOMPARE(editor->text(), enorme);
    QTest::keyClick(editor, Qt::Key_Return);
    // The message gives the allowed range, fifteen nines either side of zero, which a 45-digit
    // number exceeds.
    QTRY_COMPARE(e_->dialogos().ultimoMensaje(),
                 "ERROR: El campo " + campo + " debe ser un número entre -999999999999999 y 999999999999999. Pulse Escape para descartar el cambio.");
    QCOMPARE(this->columna(tabla, campo), antes);
    // The refused text waits in its cell; calculating asks once whether to
    // give it up, and then calculates.
    QTRY_VERIFY(rejilla->findChild<QLineEdit*>() && rejilla->findChild<QLineEdit*>()->text() == enorme);
    // Messages are counted so that exactly one more, the question, can be checked.
    const int n = e_->dialogos().mensajes.size();
    // Yes gives up the text; the calculation then runs and the stored amount is still the old one.
    e_->dialogos().respuestas.enqueue(ui::vbYes);
    w->Toolbar1_ButtonClick("Calcular");
    QCOMPARE(e_->dialogos().mensajes.size(), n + 1);
    QVERIFY(e_->dialogos().ultimoMensaje().endsWith(QStringLiteral("¿Descartar lo escrito?")));
    QCOMPARE(this->columna(tabla, campo), antes);
    w->close();
}

void TstFormularioHistorico::ordenYPonderado()
{
    e_->sql("DELETE FROM Consumos");
    // Five rows with equal litres and km and costs 12, 14, 11, 13 and 10; only row 2 is dated
    // 2003, and compared as plain text its date would not sort first.
    const char* filas[] = {"1, '05/01/2004', 10, 100, 12, ''", "2, '20/01/2003', 10, 100, 14, ''",
                           "3, '15/01/2004', 10, 100, 11, ''", "4, '20/01/2004', 10, 100, 13, ''",
                           "5, '25/01/2004', 10, 100, 10, ''"};
    for (const char* f : filas)
        e_->sql(QString("INSERT INTO Consumos VALUES (%1)").arg(f));
    auto w = abrir("HistoricoConsumos");
    // Five rows: the weighted calculation asks for six.
    w->findChild<QRadioButton*>("optCalculoPonderado")->setChecked(true);
    // Five rows are one fewer than the weighted calculation asks for, so it refuses.
    w->Toolbar1_ButtonClick("Calcular");
    QCOMPARE(e_->dialogos().ultimoMensaje(), textoPocosRegistrosPonderado());
    // After the refusal the total cost stays 0.
    QCOMPARE(w->valor("lblTotalCoste"), QString("0"));
    // "&Fecha" sorts by the real date; the export follows the grid's order.
    w->findChild<QAction*>("menuOrdenarPorFecha")->trigger();
    // Choosing the date sort checks its entry and unchecks the no-order entry.
    QVERIFY(w->findChild<QAction*>("menuOrdenarPorFecha")->isChecked());
    QVERIFY(!w->findChild<QAction*>("menuSinOrden")->isChecked());
    // Row 0, column 1, now shows the 2003 date.
    QCOMPARE(w->enlace()->textoFila(0, 1), QString("20/01/2003"));
    w->findChild<QAction*>("menuOrdenarPorCoste")->trigger();
    const QStringList l = w->lineasExportacion();
    // Export lines begin with the key and end with the cost; the cost-14 row must come before the
    // cost-10 row, so this cost sort runs from high to low.
    QVERIFY(l.indexOf(QRegularExpression("^2\\t.*\\t14$")) < l.indexOf(QRegularExpression("^5\\t.*\\t10$")));
    // The grid stays editable while sorted.
    QVERIFY(w->enlace()->modeloTabla());
}

void TstFormularioHistorico::dobleClic()
{
    auto w = abrir("HistoricoConsumos");
    w->rejilla()->irAPrimera();
    // Emitting the grid's signal directly stands for a double click on the current first row.
    emit w->rejilla()->dobleClic();
    // Row 1 holds 50 litres, 1000 km and cost 50: 50 / 1000 × 100 = 5,00 litres per 100 km, 50
    // over 1000 km costs 5 per 100 km, and 50 / 50 = 1,00 per litre.
    QCOMPARE(e_->dialogos().ultimoMensaje(),
             QString("Consumo medio de 1000 km con 50 litros de gasoil = 5,00 litros/100km\r\n"
                     "Costo medio a los 100km = 5 euros\r\nCoste por litro: 1,00"));
}

void TstFormularioHistorico::botones()
{
    // Records the windows opened by name, so the linked-window checks can read guion.abiertas.
    kovtest::GuionVentanas guion;
    auto w = abrir("HistoricoConsumos");
    w->Toolbar1_ButtonClick("AcercaDe");
    QCOMPARE(e_->dialogos().ultimoMensaje(), QString("Historico de consumos. Version 1.4"));
    w->Toolbar1_ButtonClick("Ayuda");
    QCOMPARE(e_->dialogos().ultimoMensaje(), QString("Opcion no implementada por el momento."));
    const int n = e_->dialogos().mensajes.size();
    // An unknown toolbar key does nothing and shows nothing.
    w->Toolbar1_ButtonClick("Otra");
    QCOMPARE(e_->dialogos().mensajes.size(), n);
    // The linked windows open by name (one not built yet says so).
    for (const QString& v : {QString("EvolCombus"), QString("EuroCalculadora")}) {
        w->findChild<QAction*>(v == "EvolCombus" ? "menuEvolucionCombustibles" : "menuEuroCalculadora")->trigger();
        // Which check applies depends on whether a window is registered under that name.
        if (ui::RegistroVentanas::existe(v))
            QCOMPARE(guion.abiertas.last(), v);
        else
            QCOMPARE(e_->dialogos().mensajes.takeLast().texto, ui::textoNoImplementado());
    }
    // Avisos: "Calcular" has nothing to calculate and says nothing.
    auto a = abrir("HistoricoAvisos");
    a->Toolbar1_ButtonClick("Calcular");
    // No new message, and the log holds no ERROR entry.
    QCOMPARE(e_->dialogos().mensajes.size(), n);
    QVERIFY(e_->log().filter("|ERROR|").isEmpty());
}

void TstFormularioHistorico::borrarEnElCursor_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("orden"); // the toolbar key, or a menu entry
    QTest::addColumn<QString>("donde"); // "línea nueva", "fila tecleada", "segundo"
    QTest::addColumn<QStringList>("borradas");
    QTest::addColumn<int>("preguntas");
    // The object name of the toolbar button and of the menu action; the test clicks the button or
    // triggers the action by which one the row names.
    const QString clave = QStringLiteral("Toolbar1_Borrar"), menu = QStringLiteral("menuBorrarRegistro");
    // "preguntas" counts messages: zero on the untouched new-row line and one question otherwise;
    // only the "segundo" row removes a stored record, key 2.
    QTest::newRow("Peajes, línea nueva") << "HistoricoPeajes" << "Peajes" << "CODREG" << clave << "línea nueva"
                                         << QStringList() << 0;
    QTest::newRow("Peajes, fila tecleada") << "HistoricoPeajes" << "Peajes" << "CODREG" << clave << "fila tecleada"
                                           << QStringList() << 1;
    QTest::newRow("Peajes, segundo registro") << "HistoricoPeajes" << "Peajes" << "CODREG" << clave << "segundo"
                                              << QStringList{"2"} << 1;
    QTest::newRow("Tuning por el menú, línea nueva") << "HistoricoTuning" << "Tuning" << "CODREG" << menu
                                                     << "línea nueva" << QStringList() << 0;
    QTest::newRow("Kilometraje pagado, línea nueva") << "HistoricoKmPag" << "KmPagado" << "NºREG" << clave
                                                     << "línea nueva" << QStringList() << 0;
}

// A delete acts on the record the cursor is on, by its identity: on the
// untouched new-row line it deletes nothing and asks nothing; a typed new
// row is given up and a stored record deleted, after the question.
void TstFormularioHistorico::borrarEnElCursor()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, clave);
    QFETCH(QString, orden);
    QFETCH(QString, donde);
    QFETCH(QStringList, borradas);
    QFETCH(int, preguntas);
    auto w = abrir(ventana);
    w->show();
    // The window is made active so key clicks reach the grid.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto* rejilla = w->rejilla();
    QVERIFY(rejilla->permitirEditar());
    QStringList quedan = columna(tabla, clave);
    // At least two stored records are needed, since one case deletes the second.
    QVERIFY(quedan.size() >= 2);
    // Clicking row 0, column 1, starts every case from the first record.
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(0, 1)).center());
    if (donde == QLatin1String("segundo")) {
        QTest::keyClick(rejilla, Qt::Key_Down);
    } else {
        // Ctrl+End reaches the last stored row, and Down moves onto the new-row line, which makes
        // the row count one more than the stored records.
        QTest::keyClick(rejilla, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(rejilla, Qt::Key_Down); // the new-row line
        QCOMPARE(rejilla->model()->rowCount(), quedan.size() + 1);
        if (donde == QLatin1String("fila tecleada")) {
            // A concept, without the number the row still needs.
            QTest::keyClick(rejilla, Qt::Key_Home);
            QTest::keyClick(rejilla, Qt::Key_Right);
            QTest::keyClick(rejilla, Qt::Key_Right);
            QTest::keyClicks(rejilla, QStringLiteral("Autovia"));
            QTest::qWait(5); // the editor the key opened takes the focus
            // Enter goes to whatever holds the focus, which is the editor the typing opened.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(5);
        }
    }
    // Messages are cleared so only the delete's question is counted, and a yes is queued for it.
    e_->dialogos().mensajes.clear();
    e_->dialogos().respuestas.enqueue(ui::vbYes);
    // Toolbar entries are clicked as real buttons; menu entries are triggered.
    if (orden == QLatin1String("Toolbar1_Borrar"))
        QTest::mouseClick(w->findChild<QToolButton*>(orden), Qt::LeftButton);
    else
        w->findChild<QAction*>(orden)->trigger();
    QCOMPARE(e_->dialogos().mensajes.size(), preguntas);
    for (const QString& b : borradas)
        quedan.removeAll(b);
    QCOMPARE(columna(tabla, clave), quedan);
    // A typed new row is gone from the rows too, with nothing stored of it.
    QTRY_COMPARE(rejilla->model()->rowCount(), quedan.size() + (donde == QStringLiteral("línea nueva") ? 1 : 0));
    // The window is still open after the delete.
    QVERIFY(w->isVisible());
}

QTEST_MAIN(TstFormularioHistorico)
#include "tst_formulario_historico.moc"
