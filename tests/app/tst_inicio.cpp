// Start-up and exit: the order of the start-up steps and the windows they
// open, every way the run ends, and the immediate end from inside modal
// windows.
#include "Entorno.h"
#include "GuionShell.h"

#include "app/ComprobarPassword.h"
#include "app/Inicio.h"
#include "app/Principal.h"
#include "kit/Salida.h"
#include "base/Configuracion.h"
#include "base/Contrasenas.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTest>

using kov::app::Principal;
using kovshell::descripciones;
using kovshell::hijo;
using kov::app::SecuenciaInicio;

namespace {

// Drives the program's start-up sequence (SecuenciaInicio on a Principal window) and its exits
// under Qt Test, one scenario per test function. Each test writes a settings record through
// escribir into a fresh kovtest::Entorno, scripts the modal windows with a kovshell::Guion by
// object name, then checks the windows in guion.abiertas, the messages captured by
// entorno.dialogos(), the log rows and the shared state in kov::estado(). The update draw set by
// setSorteoActualizacion and the terminating flag are global, so tests that change them set them
// back before checking anything. The last two tests run the whole program through EjecutarPrograma
// and click their way out from inside the main loop. kNoConfigurado is the single message a first
// run shows.
const QString kNoConfigurado = QStringLiteral("ERROR: Programa todavia no configurado.");

// A configured record: conditions accepted, every log switch on, the main
// window first, no password, no internet (so no update draw).
kov::RegistroConfiguracion configurado()
{
    // The record marks switches as on with -1 and off with 0, the same convention the tests use
    // when they write `x ? -1 : 0`.
    kov::RegistroConfiguracion c;
    c.AceptadasCondiciones = -1;
    c.LogActivo = c.LogInfoActivo = c.LogErrorActivo = c.LogSeguridadActivo = c.LogSistemaActivo = -1;
    // "Principal" is compared exactly: arranqueConfigurado shows "principal" in lower case, an
    // empty value or "Amortizacion" each open Molvane at the end of start-up.
    c.VentanaInicio = QStringLiteral("Principal");
    c.SeccionInicio = QStringLiteral("Gestion");
    c.SinContrasena = -1;
    // ordenCompleto reads these prices back as a sign that the settings were loaded, and
    // comandosYPrecios expects them unchanged in estado().
    c.PrecioGasoil = QStringLiteral("119");
    c.PrecioGasolina = QStringLiteral("131");
    return c;
}

// Fails through qFatal, which aborts the whole test binary rather than one test, because every
// later check assumes the file is on disk.
void escribir(const kov::RegistroConfiguracion& c)
{
    if (!kov::EscribirConfiguracion(c))
        qFatal("cannot write kovalis.cfg");
}

// Windows handed to kovshell::registrarSimuladas once for the run. The two windows the tests drive
// through real child widgets, AceptarCondiciones and ComprobarPassword, are not in this list.
const QStringList kAjenas = {QStringLiteral("Registrar"), QStringLiteral("Configurar"),
                             QStringLiteral("AvisosMantenimiento"), QStringLiteral("Actualizar"),
                             QStringLiteral("Molvane"), QStringLiteral("AcercaDe")};

} // namespace

// Qt Test runs each private slot as a test in declaration order, initTestCase once before all of
// them, init before each test and each data row, and feeds every X_data slot's rows to X.
class TstInicio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void primeraEjecucion();
    void ordenCompleto();
    void condicionesRechazadasOCerradas_data();
    void condicionesRechazadasOCerradas();
    void condicionesNoAceptadasEnFichero();
    void arranqueConfigurado_data();
    void arranqueConfigurado();
    void comandosYPrecios();
    void temporalesActualizacion();
    void temporalesGuardado();
    void copiasInterrumpidas_data();
    void copiasInterrumpidas();
    void baseDatosSoloLectura();
    void baseDatosEscribibleCalla();
    void sorteoActualizacion_data();
    void sorteoActualizacion();
    void contrasenaDeAcceso_data();
    void contrasenaDeAcceso();
    void comprobacionesDelLog();
    void baseDatosAusente_data();
    void baseDatosAusente();
    void salir_data();
    void salir();
    void cierrePorElMarco();
    void programaCompleto();
    void finInmediatoDesdeVentanasAnidadas();
};

// Registers the simulated windows and fixes the update draw at 1 so no test depends on chance.
// sorteoActualizacion shows that a draw of 3 with internet opens Actualizar and 4 does not.
void TstInicio::initTestCase()
{
    kovshell::registrarSimuladas(kAjenas);
    kov::app::setSorteoActualizacion([] { return 1; });
}

// Called before every row, so shared run state from an earlier test does not leak into the next
// one.
void TstInicio::init()
{
    kovshell::nuevaEjecucion();
}

// No settings file is written, so this is a first run: only the conditions window is scripted, and
// the rest of the start must go on with an empty record.
void TstInicio::primeraEjecucion()
{
    kovtest::Entorno entorno;
    kovshell::Guion guion;
    // -1 marks "Configurar never opened": in that case the comparison with 1 below fails instead
    // of passing by chance.
    int mensajesAlConfigurar = -1;
    // Takes the number of messages at the moment Configurar opens, which proves the "not
    // configured" message comes before that window and not after it.
    guion.alAbrir = [&](QDialog* d) {
        if (d->objectName() == QLatin1String("Configurar"))
            mensajesAlConfigurar = static_cast<int>(entorno.dialogos().mensajes.size());
    };
    // "No acepto" is preselected, so the yes radio button must be chosen before Siguiente for the
    // run to go on.
    guion.cuando(QStringLiteral("AceptarCondiciones"), [](QDialog* d) {
        hijo<QRadioButton>(d, "optSiAcepto")->click();
        hijo<QPushButton>(d, "cmdSiguiente")->click();
    });
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    // Conditions, profile, then the forced first configuration and the
    // calculator (an empty VentanaInicio is not "Principal").
    QCOMPARE(guion.abiertas, (QStringList{QStringLiteral("AceptarCondiciones"), QStringLiteral("Registrar"),
                                          QStringLiteral("Configurar"), QStringLiteral("Molvane")}));
    // Exactly one message over the whole start: the update draw, the password check and the log
    // purge say nothing on a first run.
    QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{kNoConfigurado});
    QCOMPARE(mensajesAlConfigurar, 1);
    // The acceptance created the file; the run is still not configured.
    kov::RegistroConfiguracion leido;
    // The acceptance alone writes kovalis.cfg, yet ProgramaConfigurado stays false, because
    // accepting the conditions does not configure the program.
    QVERIFY(QFile::exists(entorno.fichero(QStringLiteral("kovalis.cfg"))));
    leido = kov::DeserializarConfiguracion(entorno.leer(QStringLiteral("kovalis.cfg")));
    QCOMPARE(leido.AceptadasCondiciones, int16_t(-1));
    QVERIFY(!kov::estado().ProgramaConfigurado);
    // Empty prices and the desktop's own openers for the whole run.
    QCOMPARE(kov::estado().PrecioGasoilActual, QString());
    // With no PosicionNavegador or PosicionCorreo set, the desktop openers are used, and the
    // stored command keeps a trailing space just like a configured path does in comandosYPrecios.
    QCOMPARE(kov::estado().ComandoNavegador, QStringLiteral("xdg-open "));
    QCOMPARE(kov::estado().ComandoCorreo, QStringLiteral("xdg-email "));
    // An empty SeccionInicio falls back to the Gestion lines, the same as the "seccion vacia" row
    // of arranqueConfigurado.
    QCOMPARE(p.categoriaMostrada(), QStringLiteral("PonerLineasGestion"));
    QVERIFY(!kov::app::ProgramaTerminando());
    // The log is bound by now (its switches are off in the empty record).
    QVERIFY(kov::LogEnlazado());
}

// Every step that can open a window or show a message, in one start: the
// state each window finds tells which steps ran before it.
void TstInicio::ordenCompleto()
{
    kovtest::Entorno entorno;
    auto c = configurado();
    // Each of these changes turns on one optional step: conditions asked again, maintenance
    // notices, a protected password, a log purge (entry 60 against a maximum of 50), an update
    // draw (internet with a draw of 3), Molvane (empty VentanaInicio) and the Ayuda lines.
    c.AceptadasCondiciones = 0;
    c.AvisosAlInicio = -1;
    c.SinContrasena = 0;
    c.ContrasenaAcceso = kov::contrasenas::Proteger(QStringLiteral("clave"));
    c.LineasMaximasLog = 50;
    c.AccesoInternet = -1;
    c.VentanaInicio = QString();
    c.SeccionInicio = QStringLiteral("Ayuda");
    escribir(c);
    entorno.sql(QStringLiteral("INSERT INTO log VALUES (60, 'INFORMACION', '1/01/2024', '10:00:00', "
                               "'Se ha finalizado Kovalis')"));
    // Set back on the very next line, before any QVERIFY: a failing check returns from the test
    // and would otherwise leave the draw at 3 for every later test.
    kov::app::setSorteoActualizacion([] { return 3; });
    kovshell::Guion guion;
    Principal p;
    QStringList pasos;
    // Snapshots the state at each window: how many messages were shown so far, whether commands
    // and prices were loaded, whether the log is bound, whether link data exists, the shown
    // category and whether the main window is visible.
    guion.alAbrir = [&](QDialog* d) {
        const auto& st = kov::estado();
        pasos << QStringLiteral("%1 mensajes=%2 comandos=%3 log=%4 enlaces=%5 categoria=%6 visible=%7")
                     .arg(d->objectName())
                     .arg(entorno.dialogos().mensajes.size())
                     .arg(!st.ComandoNavegador.isEmpty() && st.PrecioGasoilActual == QLatin1String("119"))
                     .arg(kov::LogEnlazado())
                     .arg(!st.DatosUrl[0].Clave.isEmpty())
                     .arg(p.categoriaMostrada())
                     .arg(p.isVisible());
    };
    guion.cuando(QStringLiteral("AceptarCondiciones"), [](QDialog* d) {
        hijo<QRadioButton>(d, "optSiAcepto")->click();
        hijo<QPushButton>(d, "cmdSiguiente")->click();
    });
    guion.cuando(QStringLiteral("ComprobarPassword"), [](QDialog* d) {
        hijo<QLineEdit>(d, "txtContrasena")->setText(QStringLiteral("clave"));
        hijo<QPushButton>(d, "cmdAceptar")->click();
    });
    const bool sigue = SecuenciaInicio(p);
    kov::app::setSorteoActualizacion([] { return 1; });
    QVERIFY(sigue);
    // Read row by row: commands and prices load before AvisosMantenimiento. The log is bound and
    // purged (two messages) before ComprobarPassword. Links and the Ayuda category are ready
    // before Actualizar. The main window stays hidden for the whole start.
    QCOMPARE(pasos, (QStringList{
                        "AceptarCondiciones mensajes=0 comandos=0 log=0 enlaces=0 categoria= visible=0",
                        "Registrar mensajes=0 comandos=0 log=0 enlaces=0 categoria= visible=0",
                        "AvisosMantenimiento mensajes=0 comandos=1 log=0 enlaces=0 categoria= visible=0",
                        "ComprobarPassword mensajes=2 comandos=1 log=1 enlaces=0 categoria= visible=0",
                        "Actualizar mensajes=2 comandos=1 log=1 enlaces=1 categoria=PonerLineasAyuda visible=0",
                        "Molvane mensajes=2 comandos=1 log=1 enlaces=1 categoria=PonerLineasAyuda visible=0",
                    }));
    QCOMPARE(entorno.dialogos().textosMensajes(),
             (QStringList{QStringLiteral("Pulse Aceptar para comenzar borrado de log"), QStringLiteral("Log borrado.")}));
    // The log was purged before the password window wrote its entries; the
    // start is the last entry.
    const QStringList log = descripciones(entorno.log());
    // descripciones drops each entry's number, leaving "TYPE|text". The purge's own entry is
    // first, so nothing written before the purge survived it.
    QCOMPARE(log.first(), QStringLiteral("SISTEMA|Log borrado."));
    QCOMPARE(log.last(), QStringLiteral("INFORMACION|Se ha iniciado Kovalis"));
    QVERIFY(log.contains(QStringLiteral("SEGURIDAD|Contraseña correcta, acceso permitido")));
}

void TstInicio::condicionesRechazadasOCerradas_data()
{
    // true clicks Siguiente with the default answer. false closes the window through its frame.
    // Both must refuse the start in the same way.
    QTest::addColumn<bool>("rechazar");
    QTest::newRow("Siguiente con No acepto") << true;
    QTest::newRow("cerrada por el marco") << false;
}

void TstInicio::condicionesRechazadasOCerradas()
{
    QFETCH(bool, rechazar);
    kovtest::Entorno entorno;
    kovshell::Guion guion;
    guion.cuando(QStringLiteral("AceptarCondiciones"), [rechazar](QDialog* d) {
        if (rechazar)
            hijo<QPushButton>(d, "cmdSiguiente")->click(); // "No acepto" is preselected
        else
            d->close();
    });
    Principal p;
    // Refusal ends the run: SecuenciaInicio returns false and the terminating flag is already set,
    // with no later window opened.
    QVERIFY(!SecuenciaInicio(p));
    QVERIFY(kov::app::ProgramaTerminando());
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("AceptarCondiciones")});
    // Nothing written: no file, and the log was not bound yet.
    QVERIFY(!QFile::exists(entorno.fichero(QStringLiteral("kovalis.cfg"))));
    // The empty log shows the refusal happens before the log is bound, so the refusal itself
    // leaves no entry.
    QVERIFY(entorno.log().isEmpty());
}

void TstInicio::condicionesNoAceptadasEnFichero()
{
    kovtest::Entorno entorno;
    auto c = configurado();
    // A configured file whose conditions were never accepted: the window is asked for again, but
    // the run is otherwise a normal configured one, with no Configurar, no Molvane and no
    // messages.
    c.AceptadasCondiciones = 0;
    escribir(c);
    kovshell::Guion guion;
    guion.cuando(QStringLiteral("AceptarCondiciones"), [](QDialog* d) {
        hijo<QRadioButton>(d, "optSiAcepto")->click();
        hijo<QPushButton>(d, "cmdSiguiente")->click();
    });
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    QCOMPARE(guion.abiertas, (QStringList{QStringLiteral("AceptarCondiciones"), QStringLiteral("Registrar")}));
    QVERIFY(kov::estado().ProgramaConfigurado);
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
}

void TstInicio::arranqueConfigurado_data()
{
    // Each row gives the section and window stored in the file, the notices switch, the Principal
    // category expected after start-up and the exact windows expected to open.
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("avisos");
    QTest::addColumn<QString>("categoria");
    QTest::addColumn<QStringList>("abiertas");
    const QStringList ninguna;
    const QStringList molvane{QStringLiteral("Molvane")};
    QTest::newRow("Gestion, Principal") << "Gestion" << "Principal" << false << "PonerLineasGestion" << ninguna;
    QTest::newRow("Historicos") << "Historicos" << "Amortizacion" << false << "PonerLineasHistoricos" << molvane;
    QTest::newRow("Utiles, ventana vacia") << "Utiles" << "" << false << "PonerLineasUtiles" << molvane;
    // SegurosMarcas and ForosChatsWebs each land on their first page, PonerLineasSeguros and
    // PonerLineasForos.
    QTest::newRow("SegurosMarcas: Seguros 1") << "SegurosMarcas" << "Principal" << false << "PonerLineasSeguros"
                                              << ninguna;
    QTest::newRow("ForosChatsWebs: Foros") << "ForosChatsWebs" << "Principal" << false << "PonerLineasForos"
                                           << ninguna;
    QTest::newRow("Ayuda") << "Ayuda" << "Principal" << false << "PonerLineasAyuda" << ninguna;
    // Section names are matched regardless of case ("gestion" shows Gestion), while the window
    // name is not (the "principal en minusculas" row opens Molvane).
    QTest::newRow("gestion en minusculas") << "gestion" << "Principal" << false << "PonerLineasGestion" << ninguna;
    QTest::newRow("seccion vacia") << "" << "Principal" << false << "PonerLineasGestion" << ninguna;
    QTest::newRow("principal en minusculas") << "Gestion" << "principal" << false << "PonerLineasGestion"
                                             << molvane;
    QTest::newRow("avisos al inicio") << "Utiles" << "Amortizacion" << true << "PonerLineasUtiles"
                                      << QStringList{QStringLiteral("AvisosMantenimiento"), QStringLiteral("Molvane")};
}

void TstInicio::arranqueConfigurado()
{
    QFETCH(QString, seccion);
    QFETCH(QString, ventana);
    QFETCH(bool, avisos);
    QFETCH(QString, categoria);
    QFETCH(QStringList, abiertas);
    kovtest::Entorno entorno;
    auto c = configurado();
    c.SeccionInicio = seccion;
    c.VentanaInicio = ventana;
    c.AvisosAlInicio = avisos ? -1 : 0;
    escribir(c);
    // Entry 7 stands for the previous run's closing entry. The new start entry must be numbered 8,
    // and it counts as a normal close, so no message appears.
    entorno.sql(QStringLiteral("INSERT INTO log VALUES (7, 'INFORMACION', '1/01/2024', '10:00:00', "
                               "'Se ha finalizado Kovalis')"));
    kovshell::Guion guion;
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    QCOMPARE(guion.abiertas, abiertas);
    QCOMPARE(p.categoriaMostrada(), categoria);
    QCOMPARE(p.cicloWebs(), 1);
    QCOMPARE(p.cicloSeguros(), 1);
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
    // Set in every row, including those with AvisosAlInicio off.
    QVERIFY(kov::estado().AvisosMostrados);
    // The run's first entry follows the last one of the previous run.
    const QStringList log = entorno.log();
    QCOMPARE(log.last(), QStringLiteral("8|INFORMACION|Se ha iniciado Kovalis"));
    // SecuenciaInicio leaves the window hidden; salir and cierrePorElMarco call show() themselves.
    QVERIFY(!p.isVisible());
}

void TstInicio::comandosYPrecios()
{
    kovtest::Entorno entorno;
    auto c = configurado();
    // A path containing blanks is stored as given, without quotes, with one space appended.
    c.PosicionNavegador = QStringLiteral("/opt/navegador con blancos/nav");
    c.PosicionCorreo = QStringLiteral("/usr/bin/correo");
    escribir(c);
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    const auto& st = kov::estado();
    QCOMPARE(st.ComandoNavegador, QStringLiteral("/opt/navegador con blancos/nav "));
    QCOMPARE(st.ComandoCorreo, QStringLiteral("/usr/bin/correo "));
    QCOMPARE(st.PrecioGasoilActual, QStringLiteral("119"));
    QCOMPARE(st.PrecioGasolinaActual, QStringLiteral("131"));
    // RutaAplicacion is taken from the current directory.
    QCOMPARE(st.RutaAplicacion, QDir::currentPath());
    QCOMPARE(st.VersionAplicacion, kov::versionPrograma());
}

void TstInicio::temporalesActualizacion()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    // KOVACT.BAT, in upper case, and kovact.zip are removed by the start; kovact.txt, with the
    // same base name, is not.
    entorno.escribir(QStringLiteral("KOVACT.BAT"), "echo");
    entorno.escribir(QStringLiteral("kovact.zip"), "PK");
    entorno.escribir(QStringLiteral("kovact.txt"), "queda");
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    QVERIFY(!QFile::exists(entorno.fichero(QStringLiteral("KOVACT.BAT"))));
    QVERIFY(!QFile::exists(entorno.fichero(QStringLiteral("kovact.zip"))));
    QVERIFY(QFile::exists(entorno.fichero(QStringLiteral("kovact.txt"))));
    // Their entries were asked for before the log was bound: dropped.
    QVERIFY(!entorno.log().join(u'\n').contains(QStringLiteral("Borrado fichero temporal")));
}

// Copies an interrupted save left beside the program's own files go at the
// next start; other files that merely look alike stay.
void TstInicio::temporalesGuardado()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    // Names with the program's own prefixes (kovalis.cfg, molvane.mlv, molvane.m3) and a
    // six-letter mixed-case suffix must be removed.
    const QStringList borrados{QStringLiteral("kovalis.cfg.qGdPXt"), QStringLiteral("molvane.mlv.xYwVzk"),
                               QStringLiteral("molvane.m3.QwErTy")};
    // The user's own copies, named by a word or with digits, stay.
    const QStringList quedan{QStringLiteral("kovalis.cfg.bak"),    QStringLiteral("kovalis.cfg.abc-de"),
                             QStringLiteral("kovalis.cfg.backup"), QStringLiteral("kovalis.cfg.BACKUP"),
                             QStringLiteral("kovalis.cfg.Copias"), QStringLiteral("molvane.mlv.copia1"),
                             QStringLiteral("kovalis.cfg.Ab12Cd"), QStringLiteral("notas.txt.abcdef"),
                             QStringLiteral("molvane.m9.abQdef")};
    // Every file gets the same bytes, so only the name decides whether it is removed or kept.
    for (const QString& n : borrados + quedan)
        entorno.escribir(n, "copia");
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    for (const QString& n : borrados)
        QVERIFY2(!QFile::exists(entorno.fichero(n)), qPrintable(n));
    for (const QString& n : quedan)
        QVERIFY2(QFile::exists(entorno.fichero(n)), qPrintable(n));
    // The real settings file must survive next to its removed copies.
    QVERIFY(QFile::exists(entorno.fichero(QStringLiteral("kovalis.cfg"))));
}

void TstInicio::copiasInterrumpidas_data()
{
    QTest::addColumn<QStringList>("dejados");
    // true only when the staged settings copy is the one the start ends up reading and writing
    // back.
    QTest::addColumn<bool>("restaurada"); // the settings read at start are the staged ones
    const QString base = QStringLiteral("kovalis.mdb.restaurada.tmp");
    const QString config = QStringLiteral("kovalis.cfg.restaurada.tmp");
    QTest::newRow("restauracion copiando la base") << QStringList{base} << false;
    QTest::newRow("restauracion con el par preparado") << QStringList{base, config} << false;
    // Only the staged settings without a staged database count as a finished restore. A staged
    // database, alone or with its settings, is dropped, and the current settings are kept.
    QTest::newRow("restauracion con la base en su sitio") << QStringList{config} << true;
    QTest::newRow("compactacion") << QStringList{QStringLiteral("repar232.mdb")} << false;
    QTest::newRow("copia en la carpeta del programa") << QStringList{QStringLiteral("kovalis.bmd.nuevo.tmp")} << false;
}

// Copies of the database that a restore, compaction or backup killed on the
// way left in the program's folder go at the next start; a restore whose
// database was already in place gets its settings.
void TstInicio::copiasInterrumpidas()
{
    QFETCH(QStringList, dejados);
    QFETCH(bool, restaurada);
    kovtest::Entorno entorno;
    escribir(configurado());
    // The copy differs from the file only in Moneda, so the comparisons below tell which of the
    // two records was taken.
    kov::RegistroConfiguracion copia = configurado();
    copia.Moneda = QStringLiteral("Euros");
    for (const QString& n : dejados)
        entorno.escribir(n, n.startsWith(QLatin1String("kovalis.cfg")) ? kov::SerializarConfiguracion(copia)
                                                                         : QByteArray("copia de la base"));
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    for (const QString& n : dejados)
        QVERIFY2(!QFile::exists(entorno.fichero(n)), qPrintable(n));
    // Checked both in memory and on disk: a restored copy replaces kovalis.cfg, and any other
    // leftover leaves it as it was.
    QCOMPARE(kov::estado().Configuracion, restaurada ? copia : configurado());
    QCOMPARE(kov::DeserializarConfiguracion(entorno.leer(QStringLiteral("kovalis.cfg"))),
             restaurada ? copia : configurado());
}

// A database that opens but cannot be written: said once at start-up.
void TstInicio::baseDatosSoloLectura()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    // Reopens the main connection with the Qt SQLite read-only option, so it opens but cannot be
    // written.
    QSqlDatabase db = kov::bd::principal();
    QVERIFY(db.isOpen());
    db.close();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(db.open());
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    // The read-only notice must appear exactly once and be the first message of the start.
    QCOMPARE(entorno.dialogos().textosMensajes().filter(QStringLiteral("solo lectura")).size(), 1);
    QCOMPARE(entorno.dialogos().textosMensajes().first(), kov::app::TextoBaseDatosSoloLectura());
    // Reopened without options so the connection can be written again.
    db.close();
    db.setConnectOptions(QString());
    QVERIFY(db.open());
}

// A writable database says nothing of the kind.
void TstInicio::baseDatosEscribibleCalla()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    QVERIFY(entorno.dialogos().textosMensajes().filter(QStringLiteral("solo lectura")).isEmpty());
    // Besides no notice, LogEscribible must report that the log can be written.
    QVERIFY(kov::LogEscribible());
}

void TstInicio::sorteoActualizacion_data()
{
    QTest::addColumn<bool>("internet");
    QTest::addColumn<int>("sorteo");
    QTest::addColumn<bool>("abre");
    QTest::newRow("internet, sale 3") << true << 3 << true;
    QTest::newRow("internet, sale 4") << true << 4 << false;
    QTest::newRow("sin internet, sale 3") << false << 3 << false;
}

void TstInicio::sorteoActualizacion()
{
    QFETCH(bool, internet);
    QFETCH(int, sorteo);
    QFETCH(bool, abre);
    kovtest::Entorno entorno;
    auto c = configurado();
    c.AccesoInternet = internet ? -1 : 0;
    escribir(c);
    // Set back at once after the start, for the same reason as in ordenCompleto.
    kov::app::setSorteoActualizacion([sorteo] { return sorteo; });
    kovshell::Guion guion;
    bool busquedaAlAbrir = false;
    // BusquedaAutomatica is true while Actualizar is open (only when the draw opens it), and it is
    // false again once start-up returns.
    guion.alAbrir = [&](QDialog*) { busquedaAlAbrir = kov::estado().BusquedaAutomatica; };
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    kov::app::setSorteoActualizacion([] { return 1; });
    QCOMPARE(guion.abiertas, abre ? QStringList{QStringLiteral("Actualizar")} : QStringList{});
    QCOMPARE(busquedaAlAbrir, abre);
    QVERIFY(!kov::estado().BusquedaAutomatica);
}

void TstInicio::contrasenaDeAcceso_data()
{
    // -1 means no password is asked even if one is stored. 0 with an empty stored password asks
    // nothing either. A stored plain or protected "clave" is asked for and accepted.
    QTest::addColumn<int>("sinContrasena");
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("tecleada"); // empty: press "Salir"
    QTest::addColumn<bool>("pregunta");
    QTest::addColumn<bool>("sigue");
    QTest::newRow("libre") << -1 << "clave" << "" << false << true;
    QTest::newRow("restringido sin contraseña") << 0 << "" << "" << false << true;
    QTest::newRow("contraseña en claro, correcta") << 0 << "clave" << "clave" << true << true;
    QTest::newRow("contraseña protegida, correcta")
        << 0 << kov::contrasenas::Proteger(QStringLiteral("clave")) << "clave" << true << true;
    QTest::newRow("Salir") << 0 << "clave" << "" << true << false;
}

void TstInicio::contrasenaDeAcceso()
{
    QFETCH(int, sinContrasena);
    QFETCH(QString, guardada);
    QFETCH(QString, tecleada);
    QFETCH(bool, pregunta);
    QFETCH(bool, sigue);
    kovtest::Entorno entorno;
    auto c = configurado();
    c.SinContrasena = static_cast<int16_t>(sinContrasena);
    c.ContrasenaAcceso = guardada;
    escribir(c);
    kovshell::Guion guion;
    guion.cuando(QStringLiteral("ComprobarPassword"), [tecleada](QDialog* d) {
        if (tecleada.isEmpty()) {
            hijo<QPushButton>(d, "cmdSalir")->click();
            return;
        }
        auto* txt = hijo<QLineEdit>(d, "txtContrasena");
        txt->setText(tecleada);
        // Submits with Return in the field instead of the Aceptar button, so the correct-password
        // rows also show that Return alone lets the start go on.
        QTest::keyClick(txt, Qt::Key_Return);
    });
    Principal p;
    QCOMPARE(SecuenciaInicio(p), sigue);
    QCOMPARE(guion.abiertas.contains(QStringLiteral("ComprobarPassword")), pregunta);
    const QStringList log = descripciones(entorno.log());
    if (sigue) {
        QCOMPARE(log.last(), QStringLiteral("INFORMACION|Se ha iniciado Kovalis"));
        // Whatever was stored, only a digest is kept once it was typed right.
        const auto leido = kov::DeserializarConfiguracion(entorno.leer(QStringLiteral("kovalis.cfg")));
        // Whether the password was stored in plain text or protected, typing it right leaves only
        // a protected form in the file, equal to the one held in estado().
        if (pregunta) {
            QVERIFY(kov::contrasenas::EsProtegida(leido.ContrasenaAcceso));
            QVERIFY(kov::contrasenas::Coincide(leido.ContrasenaAcceso, QStringLiteral("clave")));
            QCOMPARE(kov::estado().Configuracion.ContrasenaAcceso, leido.ContrasenaAcceso);
            QVERIFY(log.contains(QStringLiteral("SEGURIDAD|Contraseña correcta, acceso permitido")));
        }
    } else {
        // "Salir" writes nothing: the last entry is the window's own.
        QCOMPARE(log.last(), QStringLiteral("SEGURIDAD|Comprobando contraseña de acceso"));
        QVERIFY(kov::app::ProgramaTerminando());
    }
}

void TstInicio::comprobacionesDelLog()
{
    kovtest::Entorno entorno;
    auto c = configurado();
    // The maximum is 100 and the last entry is numbered 100: reaching the limit is enough to
    // purge. After the purge, numbering starts again at 1 with the purge entry, then the start
    // entry.
    c.LineasMaximasLog = 100;
    escribir(c);
    entorno.sql(QStringLiteral("INSERT INTO log VALUES (100, 'INFORMACION', '1/01/2024', '10:00:00', "
                               "'Entrada a algo')"));
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    QCOMPARE(entorno.dialogos().textosMensajes(),
             (QStringList{QStringLiteral("Pulse Aceptar para comenzar borrado de log"), QStringLiteral("Log borrado.")}));
    QCOMPARE(entorno.log(), (QStringList{QStringLiteral("1|SISTEMA|Log borrado."),
                                         QStringLiteral("2|INFORMACION|Se ha iniciado Kovalis")}));
}

void TstInicio::baseDatosAusente_data()
{
    QTest::addColumn<QByteArray>("contenido"); // of kovalis.mdb; null: no file
    QTest::addColumn<bool>("carpeta");          // kovalis.mdb is a folder
    QTest::newRow("ausente") << QByteArray() << false;
    // 22 bytes, including the embedded null, that are not an SQLite file.
    QTest::newRow("no es una base de datos") << QByteArray("Standard Jet DB\0basura", 22) << false;
    QTest::newRow("cabecera sin datos") << QByteArray("SQLite format 3\0", 16) + QByteArray(200, '\x7f') << false;
    QTest::newRow("una carpeta") << QByteArray() << true;
}

// A database that cannot be opened: a clear message, the run goes on
// without log or links, and the file is left as it was.
void TstInicio::baseDatosAusente()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, carpeta);
    // Built with false: the null-content rows show that no kovalis.mdb exists unless a row writes
    // one or makes a folder of that name.
    kovtest::Entorno entorno(false);
    escribir(configurado());
    const QString mdb = entorno.fichero(QStringLiteral("kovalis.mdb"));
    if (!contenido.isNull())
        entorno.escribir(QStringLiteral("kovalis.mdb"), contenido);
    if (carpeta)
        QVERIFY(QDir(entorno.ruta()).mkdir(QStringLiteral("kovalis.mdb")));
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    // One message, for the database alone; the start still returns true.
    QCOMPARE(entorno.dialogos().mensajes.size(), 1);
    QVERIFY(entorno.dialogos().ultimoMensaje().startsWith(
        QStringLiteral("ERROR: No se puede abrir la base de datos kovalis.mdb.")));
    QVERIFY(!kov::LogEnlazado());
    // The window still fills: link pages just show no captions.
    p.PonerLineasWebs();
    QCOMPARE(p.linea(1)->text(), QString());
    // The start must not create, replace or fix the file: an absent name stays absent and written
    // bytes stay unchanged.
    if (contenido.isNull())
        QCOMPARE(QFileInfo::exists(mdb), carpeta);
    else
        QCOMPARE(entorno.leer(QStringLiteral("kovalis.mdb")), contenido);
}

void TstInicio::salir_data()
{
    QTest::addColumn<bool>("preguntar");
    // The answer queued for the confirmation (vbYes or vbNo), used only when PreguntarSalir is on.
    // barra chooses the toolbar's Salir over the cmdSalir button.
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("barra");
    QTest::addColumn<bool>("termina");
    QTest::newRow("sin confirmación") << false << 0 << false << true;
    QTest::newRow("confirmado, botón") << true << int(kov::ui::vbYes) << false << true;
    QTest::newRow("confirmado, barra") << true << int(kov::ui::vbYes) << true << true;
    QTest::newRow("No") << true << int(kov::ui::vbNo) << false << false;
}

void TstInicio::salir()
{
    QFETCH(bool, preguntar);
    QFETCH(int, respuesta);
    QFETCH(bool, barra);
    QFETCH(bool, termina);
    kovtest::Entorno entorno;
    auto c = configurado();
    c.PreguntarSalir = preguntar ? -1 : 0;
    escribir(c);
    Principal p;
    QVERIFY(SecuenciaInicio(p));
    p.show();
    // The number of log rows before the exit: answering No must add no entry.
    const int antes = static_cast<int>(entorno.log().size());
    if (preguntar)
        entorno.dialogos().respuestas.enqueue(respuesta);
    if (barra)
        p.Toolbar1_ButtonClick(QStringLiteral("Salir"));
    else
        hijo<QPushButton>(&p, "cmdSalir")->click();
    if (preguntar) {
        QCOMPARE(entorno.dialogos().mensajes.size(), 1);
        const auto& m = entorno.dialogos().mensajes.first();
        // The question and title carry leading spaces. The title is padded with 10 spaces from the
        // toolbar and 14 from the button, and the dialog offers Yes and No.
        QCOMPARE(m.texto, QString(37, u' ') + QStringLiteral("¿Esta seguro?"));
        QCOMPARE(m.titulo, QString(barra ? 10 : 14, u' ') + QStringLiteral("Va a salir de Kovalis. "));
        QCOMPARE(m.botones, kov::ui::Botones::SiNo);
    } else {
        QVERIFY(entorno.dialogos().mensajes.isEmpty());
    }
    QCOMPARE(kov::app::ProgramaTerminando(), termina);
    QCOMPARE(p.isVisible(), !termina);
    const QStringList log = entorno.log();
    if (termina)
        QCOMPARE(log.last().section(u'|', 1), QStringLiteral("INFORMACION|Se ha finalizado Kovalis"));
    else
        QCOMPARE(log.size(), antes);
}

void TstInicio::cierrePorElMarco()
{
    kovtest::Entorno entorno;
    auto c = configurado();
    c.PreguntarSalir = -1;
    escribir(c);
    {
        Principal p;
        QVERIFY(SecuenciaInicio(p));
        p.show();
        entorno.dialogos().respuestas.enqueue(kov::ui::vbNo);
        // Answering No refuses the close: close() returns false, and the window stays visible.
        QVERIFY(!p.close());
        QVERIFY(p.isVisible());
        entorno.dialogos().respuestas.enqueue(kov::ui::vbYes);
        p.close();
        QVERIFY(kov::app::ProgramaTerminando());
    }
    kovshell::reanudar();
    // The next start finds the closing entry: no unexpected close.
    kov::reiniciarEstado();
    Principal p2;
    QVERIFY(SecuenciaInicio(p2));
    const QStringList log = descripciones(entorno.log());
    QVERIFY(!log.join(u'\n').contains(QStringLiteral("El ultimo cierre ha sido inesperado")));
    // The last three entries are start, close, start, with no unexpected-close entry in between.
    QCOMPARE(log.mid(log.size() - 3),
             (QStringList{QStringLiteral("INFORMACION|Se ha iniciado Kovalis"),
                          QStringLiteral("INFORMACION|Se ha finalizado Kovalis"),
                          QStringLiteral("INFORMACION|Se ha iniciado Kovalis")}));
}

// The whole program: start-up, the main loop, the exit button, the
// database closed at the end. The start entry is written once the main
// window is on the screen, so the exit waits for it.
void TstInicio::programaCompleto()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    // Finds the main window among the visible top-level widgets by object name, because
    // EjecutarPrograma creates its own.
    const auto principal = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Principal") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    const QString inicio = QStringLiteral("INFORMACION|Se ha iniciado Kovalis");
    QElapsedTimer espera;
    espera.start();
    kovtest::cuandoSe(
        // The start's entry is written once the window is first on the
        // screen, which a busy machine may take long to show; the ceiling
        // only ends a hung start (the entry is then missed, and said).
        [&] { return principal() && (descripciones(entorno.log()).contains(inicio) || espera.elapsed() > 100000); },
        [=] { hijo<QPushButton>(principal(), "cmdSalir")->click(); }, 120000);
    // The cast holds because QTEST_MAIN, with QtWidgets linked, creates a QApplication.
    auto& app = static_cast<QApplication&>(*QCoreApplication::instance());
    QCOMPARE(kov::app::EjecutarPrograma(app), 0);
    // After the exit every database connection has been removed.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    const QStringList log = descripciones(entorno.log());
    QCOMPARE(log.mid(log.size() - 2), (QStringList{inicio, QStringLiteral("INFORMACION|Se ha finalizado Kovalis")}));
    // Clears the terminating state this exit left, because finInmediatoDesdeVentanasAnidadas runs
    // the program again next.
    kov::app::ReiniciarTerminacion();
}

// "Salir" of the password window, opened over another modal window while
// the main loop runs: every loop ends, nothing more is logged, the database
// is closed.
void TstInicio::finInmediatoDesdeVentanasAnidadas()
{
    kovtest::Entorno entorno;
    escribir(configurado());
    kovshell::Guion guion;
    // The About window's handler opens the password window on top of itself, then tries to log
    // once that inner window returns.
    guion.cuando(QStringLiteral("AcercaDe"), [](QDialog* d) {
        kov::ui::RegistroVentanas::abrir(QStringLiteral("ComprobarPassword"), d);
        // The handler goes on once the inner window is gone, but the run has
        // ended: nothing more reaches the log.
        kov::EscribirLogError(QStringLiteral("no debe escribirse"));
    });
    // Salir of the password window must end the run at once, even from two modal levels deep.
    guion.cuando(QStringLiteral("ComprobarPassword"),
                 [](QDialog* d) { hijo<QPushButton>(d, "cmdSalir")->click(); });
    const auto principal = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Principal*>(w); p && p->isVisible())
                return p;
        return static_cast<Principal*>(nullptr);
    };
    // Once the main window is visible, the toolbar's AcercaDe opens the About window inside the
    // running main loop.
    kovtest::cuandoSe([=] { return principal() != nullptr; },
                      [=] { principal()->Toolbar1_ButtonClick(QStringLiteral("AcercaDe")); });
    auto& app = static_cast<QApplication&>(*QCoreApplication::instance());
    // The immediate end still returns 0 from the program, and both windows opened, in order.
    QCOMPARE(kov::app::EjecutarPrograma(app), 0);
    QCOMPARE(guion.abiertas, (QStringList{QStringLiteral("AcercaDe"), QStringLiteral("ComprobarPassword")}));
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    const QStringList log = descripciones(entorno.log());
    // The password window's opening entry is the last entry: no closing entry follows, and the
    // handler's later error is not logged.
    QCOMPARE(log.last(), QStringLiteral("SEGURIDAD|Comprobando contraseña de acceso"));
    QVERIFY(!log.join(u'\n').contains(QStringLiteral("no debe escribirse")));
}

// Creates the application and runs the test slots in declaration order; the moc output is included
// for Q_OBJECT.
QTEST_MAIN(TstInicio)
#include "tst_inicio.moc"
