/*
 * Drives the log viewer window end to end inside a fresh test environment per slot. The
 * environment seeds known log records, hands scripted answers to file, message and print dialogs,
 * and records what those dialogs showed. Each test opens the window by name and presses menu
 * entries or keys through pulsar and pulsarClave. It then checks the grid model, the lblMostrar
 * label, the recorded dialogs and the stored log lines. Answers are enqueued before the press that
 * opens the dialog, since the dialog takes them when it appears.
 */
#include "ControlesPrueba.h"
#include "EntornoLog.h"
#include "GuionVentanas.h"

#include "base/Estado.h"
#include "base/Log.h"

#include <QAction>
#include <QTableView>
#include <QTest>

using namespace kov;
using namespace kovtest;

class TstVerLog : public QObject {
    Q_OBJECT
private slots:
    void abrirYFiltrar();
    void guardar();
    void imprimirSinImpresora();
    void borrarTodo_data();
    void borrarTodo();
    void detalle();
};

// Opening logs "Mostrado log" and shows it as the current last row; each
// filter shows its kind, its label and the one ticked menu entry.
void TstVerLog::abrirYFiltrar()
{
    Entorno e;
    // Logging is switched on so that opening the window writes its own entry; the six rows checked
    // below include it as the last one, at index 5.
    e.activarLog();
    registrosLogConocidos(e);
    auto v = abrirVentana(QStringLiteral("VerLog"));
    auto* g = hijo<QTableView>(v.get(), "dbgTabla");
    QCOMPARE(g->model()->rowCount(), 6);
    QCOMPARE(g->currentIndex().row(), 5);
    QCOMPARE(g->model()->index(5, 4).data().toString(), QStringLiteral("Mostrado log"));
    QCOMPARE(texto(v.get(), QStringLiteral("lblMostrar")), QStringLiteral("Todos"));
    // Each case pairs a menu action with the label and row count it must produce; the unfiltered
    // case runs last, so the loop also shows that leaving a filter restores all six rows.
    const struct { const char* accion; const char* etiqueta; int filas; } casos[] = {
        {"menuVerErrores", "Errores", 1}, {"menuVerInformacion", "Información", 3},
        {"menuVerSeguridad", "Seguridad", 1}, {"menuVerTodos", "Todos", 6}};
    for (const auto& c : casos) {
        QVERIFY(pulsar(v.get(), QString::fromUtf8(c.accion)));
        QCOMPARE(texto(v.get(), QStringLiteral("lblMostrar")), QString::fromUtf8(c.etiqueta));
        QCOMPARE(g->model()->rowCount(), c.filas);
        // Unlike the first opening, which selects the last row, every filter change leaves the
        // first row current.
        QCOMPARE(g->currentIndex().row(), 0);
        // The view entries act as a radio group: only the action just pressed may be checked,
        // found by comparing object names with qstrcmp.
        for (const char* otra : {"menuVerTodos", "menuVerErrores", "menuVerInformacion", "menuVerSeguridad"})
            QCOMPARE(v->findChild<QAction*>(QString::fromUtf8(otra))->isChecked(), qstrcmp(otra, c.accion) == 0);
    }
}

// The saved file, byte for byte; a cancelled dialog writes and says nothing.
void TstVerLog::guardar()
{
    Entorno e;
    registrosLogConocidos(e);
    auto v = abrirVentana(QStringLiteral("VerLog"));
    // Queued before the Guardar key opens the file dialog, which takes this empty answer; no
    // message may have been shown afterwards.
    e.dialogos().ficheros.enqueue(QString());
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Guardar")));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("log.txt")));
    QVERIFY(pulsar(v.get(), QStringLiteral("menuGuardar")));
    // readAll compares raw bytes, so the line endings and encoding of the saved file must match
    // the reference file exactly.
    QFile oro(datosPrueba(QStringLiteral("dbadmin/log_guardado.txt")));
    QVERIFY(oro.open(QIODevice::ReadOnly));
    QCOMPARE(e.leer(QStringLiteral("log.txt")), oro.readAll());
    QCOMPARE(e.dialogos().peticionesFichero.last().filtro, QStringLiteral("Documentos de texto|*.txt"));

    // Printing the same view: the lines without the leading blank one.
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Imprimir")));
    // Each printout is recorded as a list of lines: here one printout of nine lines, the title
    // first.
    QCOMPARE(e.dialogos().impresos.size(), 1);
    QCOMPARE(e.dialogos().impresos[0].first(), QStringLiteral("Log de Kovalis"));
    QCOMPARE(e.dialogos().impresos[0].size(), 9);
}

void TstVerLog::imprimirSinImpresora()
{
    Entorno e;
    e.activarLog();
    // With no printer reported, the print entry must show the error as a message and also write it
    // to the log, which is why logging is on here.
    e.dialogos().impresora = false;
    auto v = abrirVentana(QStringLiteral("VerLog"));
    QVERIFY(pulsar(v.get(), QStringLiteral("menuImprimir")));
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"ERROR: No hay ninguna impresora instalada."});
    QCOMPARE(erroresLog(e), QStringList{"ERROR: No hay ninguna impresora instalada."});
}

void TstVerLog::borrarTodo_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("informacion");
    QTest::newRow("si, con informacion") << int(ui::vbYes) << true;
    QTest::newRow("si, sin informacion") << int(ui::vbYes) << false;
    QTest::newRow("no") << int(ui::vbNo) << true;
}

// Yes deletes every kind whatever the filter, restarts numbering and logs
// "Borrado todo el log" as entry 1 (when information entries are on); No
// leaves the log and the counter as they were.
void TstVerLog::borrarTodo()
{
    QFETCH(int, respuesta);
    QFETCH(bool, informacion);
    Entorno e;
    e.activarLog();
    registrosLogConocidos(e);
    // Starting the counter at 5 makes the restart visible, since after Yes the first entry written
    // must be numbered 1.
    estado().ContadorLog = 5;
    if (!informacion)
        estado().Configuracion.LogInfoActivo = 0;
    auto v = abrirVentana(QStringLiteral("VerLog"));
    QVERIFY(pulsar(v.get(), QStringLiteral("menuVerErrores")));
    const QStringList antes = e.log();
    const int contador = estado().ContadorLog;
    e.dialogos().respuestas.enqueue(respuesta);
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Borrar")));
    QCOMPARE(e.dialogos().mensajes.last().titulo, QStringLiteral("Va a borrar todo el log. "));
    QCOMPARE(e.dialogos().mensajes.last().texto, QString(15, u' ') + QStringLiteral("¿Esta seguro?"));
    if (respuesta == ui::vbNo) {
        QCOMPARE(e.log(), antes);
        QCOMPARE(estado().ContadorLog, contador);
        return;
    }
    // Zero rows even when the log holds the new INFORMACION entry, because the Errores filter
    // still hides it.
    QCOMPARE(hijo<QTableView>(v.get(), "dbgTabla")->model()->rowCount(), 0);
    QCOMPARE(texto(v.get(), QStringLiteral("lblMostrar")), QStringLiteral("Errores"));
    if (informacion) {
        QCOMPARE(e.log(), QStringList{"1|INFORMACION|Borrado todo el log"});
    } else {
        QCOMPARE(e.log(), QStringList());
        // With nothing logged by the deletion, this error is the first entry after it and must
        // take number 1.
        EscribirLogError(QStringLiteral("siguiente"));
        QCOMPARE(e.log(), QStringList{"1|ERROR|siguiente"});
    }
}

// A double click opens the current entry; on an empty view it does nothing.
void TstVerLog::detalle()
{
    Entorno e;
    registrosLogConocidos(e);
    // guion runs a handler whenever the named window opens and lists in abiertas the names of the
    // windows opened.
    GuionVentanas guion;
    QStringList vistos;
    guion.cuando(QStringLiteral("VerLogReg"), [&](QDialog* d) {
        for (const char* n : {"lblCodigoRegistro", "lblTipo", "lblFecha", "lblHora", "lblDescripcion"})
            vistos << texto(d, QString::fromUtf8(n));
        clic(d, QStringLiteral("cmdAceptar"));
    });
    auto v = abrirVentana(QStringLiteral("VerLog"));
    auto* g = hijo<QTableView>(v.get(), "dbgTabla");
    g->setCurrentIndex(g->model()->index(3, 1));
    emit g->doubleClicked(g->currentIndex());
    QCOMPARE(vistos, QStringList({"4", "SEGURIDAD", "2/07/2005", "09:31:10", "Contraseña correcta  con dos blancos"}));
    e.dialogos().respuestas.enqueue(ui::vbYes);
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Borrar")));
    QCOMPARE(guion.abiertas, QStringList{"VerLogReg"});
    // With no rows left, a second double click opens nothing, so abiertas still lists only the
    // earlier opening.
    emit g->doubleClicked(g->currentIndex());
    QCOMPARE(guion.abiertas, QStringList{"VerLogReg"});
}

// QTEST_MAIN builds the program's main; the moc include below is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TstVerLog)
#include "tst_verlog.moc"
