/*
 * Qt Test cases for the backup window "CopiaHacer" and the restore window "CopiaRestaurar". Each
 * test builds an Entorno, queues folder choices and yes/no answers in its dialog script, and
 * clicks buttons by object name. It then checks label texts, the recorded messages, log entries
 * and the bytes of the settings file. A backup leaves kovalis.bcf and kovalis.bmd in the chosen
 * folder, and a restore needs both files. The first test makes the backup in one Entorno and
 * restores it in a second one, so it checks files, table rows and the settings state the running
 * program derives from them.
 */
#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "base/Configuracion.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>

using namespace kov;
using namespace kovtest;

namespace {
// Returns each row as column 0 and column 2 joined by '|', in rowid order, so two snapshots of a
// table can be compared. For example, the row (999, '1/01/2026', 'Parking de prueba', 3.5) gives
// "999|Parking de prueba".
QStringList filasDe(const QString& tabla)
{
    QStringList out;
    QSqlQuery q(bd::principal());
    // The result of exec is not checked, so a missing table gives an empty list.
    q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabla));
    while (q.next())
        out << q.value(0).toString() + u'|' + q.value(2).toString();
    return out;
}
} // namespace

class TstCopias : public QObject {
    Q_OBJECT
private slots:
    void copiaYRestauracionEnOtraCarpeta();
    void preguntasYCancelaciones();
    void restaurarDanada();
};

// A backup made in one working folder and restored in a fresh one gives
// back the histories and the settings; entries go on from the restored log,
// and the program runs on the restored settings from then on: a save of the
// settings panel keeps them.
void TstCopias::copiaYRestauracionEnOtraCarpeta()
{
    // Declared outside the first Entorno's block, so the backup folder still exists when the
    // second Entorno restores from it.
    QTemporaryDir copias;
    QByteArray config;
    QStringList historico;
    RegistroConfiguracion respaldada;
    respaldada.LogActivo = respaldada.LogInfoActivo = respaldada.LogErrorActivo = respaldada.LogSeguridadActivo =
        respaldada.LogSistemaActivo = Verdadero;
    respaldada.AceptadasCondiciones = Verdadero;
    respaldada.Moneda = QStringLiteral("Euros");
    respaldada.PrecioGasolina = QStringLiteral("140");
    respaldada.PrecioGasoil = QStringLiteral("125");
    respaldada.PosicionNavegador = QStringLiteral("/opt/navegador");
    respaldada.AccesoInternet = Verdadero;
    respaldada.UsuarioSMTP = QStringLiteral("yo");
    respaldada.PasswordSMTP = QStringLiteral("deLaCopia");
    {
        // This environment is destroyed at the end of the block, before the second one at the
        // outer level is created. The restore therefore runs against a fresh folder.
        Entorno e;
        QVERIFY(EscribirConfiguracion(respaldada));
        e.activarLog();
        // Adds a row so that the backed-up history differs from a fresh one; the check before the
        // restore relies on that.
        e.sql(QStringLiteral("INSERT INTO OtaParking VALUES (999, '1/01/2026', 'Parking de prueba', 3.5)"));
        historico = filasDe(QStringLiteral("OtaParking"));
        // These are the settings bytes after the write above; the restored file must match them
        // byte for byte.
        config = e.leer(QStringLiteral("kovalis.cfg"));
        // Clicking "Directorio" takes this queued path in place of a folder dialog.
        e.dialogos().carpetas.enqueue(copias.path());
        auto v = abrirVentana(QStringLiteral("CopiaHacer"));
        QVERIFY(clic(v.get(), QStringLiteral("Directorio")));
        QCOMPARE(texto(v.get(), QStringLiteral("lblPosicion")), QDir::toNativeSeparators(copias.path()));
        QVERIFY(clic(v.get(), QStringLiteral("cmdHacerCopia")));
        QCOMPARE(texto(v.get(), QStringLiteral("lblPosicion")), QStringLiteral("Copia finalizada........."));
        QCOMPARE(entradasLog(e).last(), QStringLiteral("SISTEMA|Copia de seguridad realizada"));
        // The folder is empty, so the first backup asks nothing.
        QVERIFY(e.dialogos().mensajes.isEmpty());
    }
    Entorno e;
    // The running program holds other settings, as read at its start.
    RegistroConfiguracion actual = respaldada;
    actual.Moneda = QStringLiteral("Pesetas");
    actual.PrecioGasolina = QStringLiteral("131");
    actual.PrecioGasoil = QStringLiteral("119");
    actual.PosicionNavegador.clear();
    actual.AccesoInternet = Falso;
    actual.PasswordSMTP = QStringLiteral("laDeAntes");
    // The settings are written, read and applied, so the program's state holds the "actual" values
    // until the restore replaces them.
    QVERIFY(EscribirConfiguracion(actual));
    LeerConfiguracion();
    AplicarConfiguracion();
    QVERIFY(filasDe(QStringLiteral("OtaParking")) != historico);
    e.dialogos().carpetas.enqueue(copias.path());
    auto v = abrirVentana(QStringLiteral("CopiaRestaurar"));
    QVERIFY(clic(v.get(), QStringLiteral("Directorio")));
    auto* lista = hijo<QListWidget>(v.get(), "ListaFicheros");
    // Both backup files are listed.
    QCOMPARE(lista->count(), 2);
    QVERIFY(clic(v.get(), QStringLiteral("cmdRestaurarCopia")));
    QCOMPARE(texto(v.get(), QStringLiteral("lblPosicion")), QStringLiteral("Copia restaurada.........."));
    // The single message is the question about the copy that was found; the restore still
    // completes.
    QCOMPARE(e.dialogos().mensajes.size(), 1);
    QCOMPARE(e.dialogos().mensajes[0].titulo, QStringLiteral(" Se ha encontrado una copia de Kovalis "));
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), config);
    QCOMPARE(filasDe(QStringLiteral("OtaParking")), historico);
    const QStringList log = e.log();
    // section(u'|', 1) drops the leading entry number, leaving the kind and the text.
    QCOMPARE(log.last().section(u'|', 1), QStringLiteral("SISTEMA|Copia de seguridad restaurada"));
    // The restore entry is numbered one past the entry before it, so new entries continue the
    // restored log.
    QCOMPARE(log.last().section(u'|', 0, 0).toInt(), log[log.size() - 2].section(u'|', 0, 0).toInt() + 1);

    // What the program derives from the settings follows them.
    QCOMPARE(estado().Configuracion, respaldada);
    QCOMPARE(estado().PrecioGasolinaActual, QStringLiteral("140"));
    QCOMPARE(estado().PrecioGasoilActual, QStringLiteral("125"));
    // The navigator command is the path followed by one blank.
    QCOMPARE(estado().ComandoNavegador, QStringLiteral("/opt/navegador "));
    // Closes the restore window before the settings panel opens.
    v.reset();

    // "Guardar" in the settings panel writes the restored settings back.
    auto panel = abrirVentana(QStringLiteral("Configurar"));
    auto* barra = panel->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(barra);
    // The save action is reached through its toolbar button, so the click goes through the widget
    // as a user's click would.
    auto* guardar = barra->widgetForAction(panel->findChild<QAction*>(QStringLiteral("Toolbar1_Guardar")));
    QVERIFY(guardar);
    QTest::mouseClick(guardar, Qt::LeftButton);
    // Polls until the panel closes after saving.
    QTRY_VERIFY(!panel->isVisible());
    const RegistroConfiguracion guardada = DeserializarConfiguracion(e.leer(QStringLiteral("kovalis.cfg")));
    QCOMPARE(guardada.Moneda, respaldada.Moneda);
    QCOMPARE(guardada.PrecioGasolina, respaldada.PrecioGasolina);
    QCOMPARE(guardada.PrecioGasoil, respaldada.PrecioGasoil);
    QCOMPARE(guardada.PosicionNavegador, respaldada.PosicionNavegador);
    QCOMPARE(guardada.AccesoInternet, respaldada.AccesoInternet);
    QCOMPARE(guardada.PasswordSMTP, respaldada.PasswordSMTP);
}

// A second backup asks first (No keeps the earlier files); a restore
// without both files says there is none; No cancels the restore.
void TstCopias::preguntasYCancelaciones()
{
    Entorno e;
    // Gives the backup a settings file to copy.
    e.escribir(QStringLiteral("kovalis.cfg"), "cfg");
    QDir(e.ruta()).mkdir(QStringLiteral("c"));
    const QString c = e.fichero(QStringLiteral("c"));
    e.dialogos().carpetas.enqueue(c);
    auto v = abrirVentana(QStringLiteral("CopiaHacer"));
    QVERIFY(clic(v.get(), QStringLiteral("Directorio")));
    QVERIFY(clic(v.get(), QStringLiteral("cmdHacerCopia")));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    // The bytes of the first backup, used to prove that the cancelled overwrite leaves it alone.
    const QByteArray copia = e.leer(QStringLiteral("c/kovalis.bcf"));
    e.escribir(QStringLiteral("kovalis.cfg"), "cambiada");
    // Answers the overwrite question that the second backup asks.
    e.dialogos().respuestas.enqueue(ui::vbNo);
    QVERIFY(clic(v.get(), QStringLiteral("cmdHacerCopia")));
    QCOMPARE(e.dialogos().textosMensajes(),
             QStringList({" ¿Esta seguro que desea sobreescribir la copia encontrada?", "Copia cancelada."}));
    QCOMPARE(e.dialogos().mensajes[0].titulo, QStringLiteral(" Se ha encontrado una copia mas antigua de Kovalis "));
    QCOMPARE(e.leer(QStringLiteral("c/kovalis.bcf")), copia);

    e.dialogos().mensajes.clear();
    // Without the .bmd file the folder holds only half a backup, which a restore treats as no
    // backup at all.
    QFile::remove(c + QStringLiteral("/kovalis.bmd"));
    e.dialogos().carpetas.enqueue(c);
    auto r = abrirVentana(QStringLiteral("CopiaRestaurar"));
    QVERIFY(clic(r.get(), QStringLiteral("Directorio")));
    QVERIFY(clic(r.get(), QStringLiteral("cmdRestaurarCopia")));
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"No se ha encontrado ninguna copia para restaurar."});
    // Makes the backup again, so both files exist for the restore below. The messages it raises
    // are cleared on the next line.
    QVERIFY(clic(v.get(), QStringLiteral("cmdHacerCopia")));
    e.dialogos().mensajes.clear();
    e.dialogos().respuestas.enqueue(ui::vbNo);
    QVERIFY(clic(r.get(), QStringLiteral("cmdRestaurarCopia")));
    QCOMPARE(e.dialogos().textosMensajes().last(), QStringLiteral("Restauracion cancelada."));
    // The cancelled restore leaves the current settings as they were.
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), QByteArray("cambiada"));
}

// A damaged backup: a message and an ERROR entry, the current files as they were.
void TstCopias::restaurarDanada()
{
    Entorno e;
    e.activarLog();
    e.escribir(QStringLiteral("kovalis.cfg"), "actual");
    QDir(e.ruta()).mkdir(QStringLiteral("c"));
    // A file that is not a database makes the restore fail.
    e.escribir(QStringLiteral("c/kovalis.bmd"), "no es una base de datos");
    e.escribir(QStringLiteral("c/kovalis.bcf"), "cfg");
    const QByteArray mdb = e.leer(QStringLiteral("kovalis.mdb"));
    e.dialogos().carpetas.enqueue(e.fichero(QStringLiteral("c")));
    auto v = abrirVentana(QStringLiteral("CopiaRestaurar"));
    QVERIFY(clic(v.get(), QStringLiteral("Directorio")));
    QVERIFY(clic(v.get(), QStringLiteral("cmdRestaurarCopia")));
    // Only the prefix is checked; more detail may follow the newline.
    QVERIFY(e.dialogos().ultimoMensaje().startsWith(
        QStringLiteral("CopiaRestaurar(ProcesoRestaurarCopia): Error restaurando la copia.\n")));
    // The log keeps the message's first part, without the newline and what follows it.
    QCOMPARE(erroresLog(e), QStringList{"CopiaRestaurar(ProcesoRestaurarCopia): Error restaurando la copia"});
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), QByteArray("actual"));
    // No SISTEMA entry, so no finished restore was recorded.
    QVERIFY(!entradasLog(e).join(u'\n').contains(QStringLiteral("SISTEMA")));
    // The label keeps the chosen folder instead of the text for a finished restore.
    QCOMPARE(texto(v.get(), QStringLiteral("lblPosicion")), QDir::toNativeSeparators(e.fichero(QStringLiteral("c"))));
    Q_UNUSED(mdb);
}

// QTEST_MAIN builds main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TstCopias)
#include "tst_copias.moc"
