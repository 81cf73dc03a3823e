// The log writers: switches, numbering, date and time formats, silent
// failure, and the start-up checks (unexpected close, purge).
#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"
#include "Entorno.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

using namespace kov;

class TstLog : public QObject {
    Q_OBJECT
private slots:
    void interruptores_data();
    void interruptores();
    void formatoDeEntrada();
    void numeracionConHueco();
    void arranque_data();
    void arranque();
    void purgaDejaLogBorradoComoPrimera();
    void sinBaseDatosNoFalla();
    void purgaFallidaNoSeAnuncia();
};

// LogActivo gates every type; LogInfoActivo gates only INFORMACION, except for the exact texts "Se
// ha iniciado Kovalis" and "Se ha finalizado Kovalis", which are written with it off. A trailing
// blank makes the closing text ordinary again.
void TstLog::interruptores_data()
{
    QTest::addColumn<bool>("activo");
    QTest::addColumn<bool>("info");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("escrito");
    QTest::newRow("info on") << true << true << "INFORMACION" << "Entrada a algo" << true;
    QTest::newRow("info off") << true << false << "INFORMACION" << "Entrada a algo" << false;
    QTest::newRow("start ignores info switch") << true << false << "INFORMACION" << "Se ha iniciado Kovalis" << true;
    QTest::newRow("end ignores info switch") << true << false << "INFORMACION" << "Se ha finalizado Kovalis" << true;
    QTest::newRow("end with blank is ordinary") << true << false << "INFORMACION" << "Se ha finalizado Kovalis " << false;
    QTest::newRow("master off") << false << true << "INFORMACION" << "Se ha iniciado Kovalis" << false;
    QTest::newRow("error") << true << false << "ERROR" << "x" << true;
    QTest::newRow("error master off") << false << false << "ERROR" << "x" << false;
    QTest::newRow("security") << true << false << "SEGURIDAD" << "x" << true;
    QTest::newRow("system") << true << false << "SISTEMA" << "x" << true;
}

void TstLog::interruptores()
{
    QFETCH(bool, activo);
    QFETCH(bool, info);
    QFETCH(QString, tipo);
    QFETCH(QString, mensaje);
    QFETCH(bool, escrito);
    kovtest::Entorno entorno;
    auto& c = estado().Configuracion;
    // The switches hold -1 for on and 0 for off.
    c.LogActivo = activo ? -1 : 0;
    c.LogInfoActivo = info ? -1 : 0;
    // The other types are switched on, so only the master and info switches decide each case.
    c.LogErrorActivo = c.LogSeguridadActivo = c.LogSistemaActivo = -1;
    if (tipo == "INFORMACION")
        EscribirLogInformacion(mensaje);
    else if (tipo == "ERROR")
        EscribirLogError(mensaje);
    else if (tipo == "SEGURIDAD")
        EscribirLogSeguridad(mensaje);
    else
        EscribirLogSistema(mensaje);
    // A written entry reads "number|type|message" and takes number 1; a suppressed one leaves
    // ContadorLog at 0, so no number is used up.
    QCOMPARE(entorno.log(), escrito ? QStringList{"1|" + tipo + "|" + mensaje} : QStringList{});
    QCOMPARE(estado().ContadorLog, escrito ? 1 : 0);
}

void TstLog::formatoDeEntrada()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    EscribirLogInformacion("Entrada a prueba");
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec("SELECT FECHA, HORA FROM log"));
    QVERIFY(q.next());
    // Day of one or two digits with no leading zero, a two-digit month and a four-digit year; the
    // time is hh:mm:ss.
    QVERIFY2(QRegularExpression("^[1-9][0-9]?/[01][0-9]/[0-9]{4}$").match(q.value(0).toString()).hasMatch(),
             qPrintable(q.value(0).toString()));
    QVERIFY(QRegularExpression("^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$").match(q.value(1).toString()).hasMatch());
}

void TstLog::numeracionConHueco()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    EscribirLogError("uno");
    // The table cannot take the entry: it is lost, its number stays used.
    entorno.sql("ALTER TABLE log RENAME TO log_aparte");
    EscribirLogError("perdido");
    entorno.sql("ALTER TABLE log_aparte RENAME TO log");
    // EnlazarLog binds the writer to the table again after it is renamed back; the next entry gets
    // 3, leaving 2 as a gap.
    EnlazarLog();
    EscribirLogError("tres");
    QCOMPARE(entorno.log(), (QStringList{"1|ERROR|uno", "3|ERROR|tres"}));
}

// Earlier entries are loaded as INFORMACION rows; maximo sets LineasMaximasLog, 0 meaning no
// limit. A last text other than the exact closing one adds "El ultimo cierre ha sido inesperado"
// under the next number. With a limit of 100, a last number of 99 gives 100 and stays; 100 would
// give 101, so the log is purged down to "1|SISTEMA|Log borrado." with two notices. A null last
// text adds nothing.
void TstLog::arranque_data()
{
    QTest::addColumn<QStringList>("previas"); // "number|text"
    QTest::addColumn<int>("maximo");
    QTest::addColumn<QStringList>("esperado");
    QTest::addColumn<bool>("avisoPurga");
    QTest::newRow("empty log") << QStringList{} << 100 << QStringList{} << false;
    QTest::newRow("clean close") << QStringList{"5|Se ha finalizado Kovalis"} << 0
                                 << QStringList{"5|INFORMACION|Se ha finalizado Kovalis"} << false;
    QTest::newRow("different case is unexpected")
        << QStringList{"5|se ha finalizado kovalis"} << 0
        << QStringList{"5|INFORMACION|se ha finalizado kovalis", "6|ERROR|El ultimo cierre ha sido inesperado"} << false;
    QTest::newRow("99 -> 100, no purge")
        << QStringList{"99|Entrada a algo"} << 100
        << QStringList{"99|INFORMACION|Entrada a algo", "100|ERROR|El ultimo cierre ha sido inesperado"} << false;
    QTest::newRow("100 -> 101, purge")
        << QStringList{"100|Entrada a algo"} << 100 << QStringList{"1|SISTEMA|Log borrado."} << true;
    QTest::newRow("100 closing, no purge")
        << QStringList{"100|Se ha finalizado Kovalis"} << 100
        << QStringList{"100|INFORMACION|Se ha finalizado Kovalis"} << false;
    QTest::newRow("no limit") << QStringList{"5000|x"} << 0
                              << QStringList{"5000|INFORMACION|x", "5001|ERROR|El ultimo cierre ha sido inesperado"}
                              << false;
    QTest::newRow("null text raises nothing") << QStringList{"7|<null>"} << 0 << QStringList{"7|INFORMACION|"} << false;
}

void TstLog::arranque()
{
    QFETCH(QStringList, previas);
    QFETCH(int, maximo);
    QFETCH(QStringList, esperado);
    QFETCH(bool, avisoPurga);
    kovtest::Entorno entorno;
    entorno.activarLog();
    estado().Configuracion.LineasMaximasLog = maximo;
    for (const QString& p : previas) {
        const QStringList partes = p.split('|');
        // "<null>" becomes SQL NULL; any other text is quoted.
        const QString texto = partes[1] == "<null>" ? "NULL" : "'" + partes[1] + "'";
        entorno.sql(QString("INSERT INTO log VALUES (%1, 'INFORMACION', '1/01/2005', '10:00:00', %2)")
                        .arg(partes[0], texto));
    }
    QStringList avisos;
    // The first callback collects notices; the second runs the purge with the same collector, so
    // the purge's notices follow in order.
    ComprobacionesLogInicio([&](const QString& t) { avisos << t; },
                            [&] { ProcesoBorrarLogInicio([&](const QString& t) { avisos << t; }); });
    QCOMPARE(entorno.log(), esperado);
    const QStringList avisosEsperados =
        avisoPurga ? QStringList{"Pulse Aceptar para comenzar borrado de log", "Log borrado."} : QStringList{};
    QCOMPARE(avisos, avisosEsperados);
}

void TstLog::purgaDejaLogBorradoComoPrimera()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    for (int i = 0; i < 5; ++i)
        EscribirLogError("e");
    // After the purge the log restarts at 1 with its own entry, and the next write takes 2.
    ProcesoBorrarLogInicio({});
    EscribirLogError("despues");
    QCOMPARE(entorno.log(), (QStringList{"1|SISTEMA|Log borrado.", "2|ERROR|despues"}));
}

void TstLog::sinBaseDatosNoFalla()
{
    // Built with false, and the last check expects no database file: EnlazarLog fails and the
    // write is silent, UltimoNumeroLog stays 0, yet ContadorLog still counts the entry.
    kovtest::Entorno entorno(false);
    entorno.activarLog();
    QVERIFY(!EnlazarLog());
    EscribirLogError("nadie lo oye");
    QCOMPARE(UltimoNumeroLog(), 0);
    QCOMPARE(estado().ContadorLog, 1);
    QVERIFY(!QFile::exists(entorno.fichero("kovalis.mdb")));
}

void TstLog::purgaFallidaNoSeAnuncia()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    EscribirLogError("uno");
    EscribirLogError("dos");
    // The trigger aborts every delete on log, so the purge fails.
    entorno.sql("CREATE TRIGGER no_borrar BEFORE DELETE ON log BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    QStringList avisos;
    ProcesoBorrarLogInicio([&](const QString& t) { avisos << t; });
    // The failure gives one notice; it is also logged as entry 3 without the notice's closing
    // period, and the two earlier entries stay.
    QCOMPARE(avisos, QStringList{"Principal(ProcesoBorrarLog): Error sin determinar."});
    QCOMPARE(entorno.log(), (QStringList{"1|ERROR|uno", "2|ERROR|dos",
                                         "3|ERROR|Principal(ProcesoBorrarLog): Error sin determinar"}));
}

QTEST_MAIN(TstLog)
#include "tst_log.moc"
