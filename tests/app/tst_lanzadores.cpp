// The launchers of the browser, the mail client and the system information:
// command lines, the internet switch, the addresses accepted, and real
// starts of a stand-in program that records its arguments.
#include "Entorno.h"
#include "GuionShell.h"

#include "base/Estado.h"
#include "base/Lanzadores.h"

#include <QFile>
#include <QTest>

namespace {

using kovshell::descripciones;
using kovshell::kCorreo;
using kovshell::kNavegador;

// Logging is switched on before the launchers are prepared, because the tests that use this
// compare the log and expect it active from the first launch.
void prepararEstado(kovtest::Entorno& entorno)
{
    entorno.activarLog();
    kovshell::prepararLanzadores();
}

// A stand-in program: writes how many arguments it got and each of them,
// one per line, to "argumentos.txt" beside it.
QString programaSustituto(const kovtest::Entorno& entorno)
{
    const QString ruta = entorno.fichero(QStringLiteral("sustituto"));
    // The script writes to a temporary file and then renames it, so argumentos.txt appears only
    // once it is complete. Its first line is the argument count ("$#"), followed by one line per
    // argument.
    entorno.escribir(QStringLiteral("sustituto"),
                     "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/argumentos.tmp\"\n"
                     "mv \"$(dirname \"$0\")/argumentos.tmp\" \"$(dirname \"$0\")/argumentos.txt\"\n");
    // Owner-only read, write and execute; without the execute bit the launcher could not start the
    // script.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ruta;
}

QStringList argumentosRecibidos(const kovtest::Entorno& entorno)
{
    QString texto = QString::fromUtf8(entorno.leer(QStringLiteral("argumentos.txt")));
    texto.chop(1);
    return texto.split(u'\n');
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TstLanzadores : public QObject {
    Q_OBJECT
private slots:
    void comandos_data();
    void comandos();
    void direcciones_data();
    void direcciones();
    void direccionVacia();
    void sinAccesoInternet();
    void arranqueReal_data();
    void arranqueReal();
    void programaInexistente_data();
    void programaInexistente();
    void abridoresFijos();
};

void TstLanzadores::comandos_data()
{
    QTest::addColumn<QString>("navegador");
    QTest::addColumn<QString>("correo");
    QTest::addColumn<QString>("comandoNavegador");
    QTest::addColumn<QString>("comandoCorreo");
    // With no configured paths, the commands fall back to xdg-open and xdg-email. Each command is
    // the program followed by exactly one blank.
    QTest::newRow("por defecto") << "" << "" << "xdg-open " << "xdg-email ";
    QTest::newRow("configurados") << "/usr/bin/firefox" << "/opt/correo/cliente de correo"
                                  << "/usr/bin/firefox " << "/opt/correo/cliente de correo ";
}

void TstLanzadores::comandos()
{
    QFETCH(QString, navegador);
    QFETCH(QString, correo);
    QFETCH(QString, comandoNavegador);
    QFETCH(QString, comandoCorreo);
    kovtest::Entorno entorno;
    kov::estado().Configuracion.PosicionNavegador = navegador;
    kov::estado().Configuracion.PosicionCorreo = correo;
    // The commands are built from the configured positions, so those positions must be set before
    // this call and before the commands are read back.
    kov::ConstruirComandosExternos();
    QCOMPARE(kov::estado().ComandoNavegador, comandoNavegador);
    QCOMPARE(kov::estado().ComandoCorreo, comandoCorreo);
    // The program is the whole path, blanks included.
    QCOMPARE(kov::ProgramaDeComando(comandoCorreo), comandoCorreo.chopped(1));
}

void TstLanzadores::direcciones_data()
{
    QTest::addColumn<QString>("direccion");
    // Accepted rows come back with the surrounding blanks trimmed and the shell characters left
    // untouched. Refused rows cover other schemes, an option-like text, a missing host, an inner
    // blank and a local path.
    QTest::addColumn<QString>("argumento"); // empty: refused
    QTest::newRow("https") << "https://www.prueba.example/ruta?a=1&b=2" << "https://www.prueba.example/ruta?a=1&b=2";
    QTest::newRow("http en mayusculas") << "HTTP://WWW.PRUEBA.EXAMPLE/" << "HTTP://WWW.PRUEBA.EXAMPLE/";
    QTest::newRow("blancos alrededor") << "  https://a.example/  " << "https://a.example/";
    QTest::newRow("caracteres de shell") << "https://a.example/x;y?q=$(id)&r='s'"
                                         << "https://a.example/x;y?q=$(id)&r='s'";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("fichero") << "file:///etc/passwd" << "";
    QTest::newRow("ftp") << "ftp://a.example/" << "";
    QTest::newRow("correo") << "mailto:alguien@a.example" << "";
    QTest::newRow("opcion") << "--new-window" << "";
    QTest::newRow("sin servidor") << "https://" << "";
    QTest::newRow("con blanco") << "https://a.example/x y" << "";
    QTest::newRow("ruta local") << "/etc/passwd" << "";
}

void TstLanzadores::direcciones()
{
    QFETCH(QString, direccion);
    QFETCH(QString, argumento);
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    kov::AbrirUrl(direccion);
    // For an accepted address, exactly one launch is recorded: the browser with the address as its
    // single argument, and no message or log entry.
    if (!argumento.isEmpty()) {
        QCOMPARE(entorno.dialogos().programas, QList<QStringList>{(QStringList{kNavegador, argumento})});
        QVERIFY(entorno.dialogos().mensajes.isEmpty());
        QVERIFY(entorno.log().isEmpty());
    } else {
        // For a refused address, nothing is launched; there is one browser error message and one
        // ERROR line in the log.
        QVERIFY(entorno.dialogos().programas.isEmpty());
        QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{kov::TextoErrorNavegador()});
        QCOMPARE(descripciones(entorno.log()), QStringList{QStringLiteral("ERROR|AbrirUrl: Error sin determinar.")});
    }
}

void TstLanzadores::direccionVacia()
{
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    kov::AbrirUrl(QString());
    // An empty address still starts the browser, but with no argument at all: the recorded list
    // holds only kNavegador.
    QCOMPARE(entorno.dialogos().programas, QList<QStringList>{QStringList{kNavegador}});
    // The browser error text is three lines joined by CR LF.
    QCOMPARE(kov::TextoErrorNavegador().split(QStringLiteral("\r\n")).size(), 3);
}

void TstLanzadores::sinAccesoInternet()
{
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    // With AccesoInternet at 0, both AbrirUrl and AbrirWebPortal show the no-access text instead
    // of launching, hence two identical messages and no program recorded.
    kov::estado().Configuracion.AccesoInternet = 0;
    kov::EstablecerComandoInfoSistema(QStringLiteral("/prueba/info"));
    kov::AbrirUrl(QStringLiteral("https://a.example/"));
    kov::AbrirWebPortal();
    QCOMPARE(entorno.dialogos().textosMensajes(), QStringList(2, kov::TextoSinAccesoInternet()));
    QVERIFY(entorno.dialogos().programas.isEmpty());
    // Mail and system information ask nothing of the switch.
    kov::AbrirCorreo();
    // AbrirMsInfo starts the command given to EstablecerComandoInfoSistema, here "/prueba/info",
    // with no arguments.
    kov::AbrirMsInfo();
    QCOMPARE(entorno.dialogos().programas, (QList<QStringList>{QStringList{kCorreo},
                                                               QStringList{QStringLiteral("/prueba/info")}}));
    QVERIFY(entorno.log().isEmpty());
}

void TstLanzadores::arranqueReal_data()
{
    QTest::addColumn<int>("lanzador"); // 0 browser, 1 mail, 2 system information
    QTest::addColumn<QStringList>("esperados");
    const QString rara = QStringLiteral("https://a.example/x;y?q=$(touch%20roto)&r='s'&t=!*");
    // The browser gets one argument, the address unchanged. Mail and system information get none,
    // so their second expected value is never read.
    QTest::newRow("navegador") << 0 << QStringList{QStringLiteral("1"), rara};
    QTest::newRow("correo") << 1 << QStringList{QStringLiteral("0"), QString()};
    QTest::newRow("informacion del sistema") << 2 << QStringList{QStringLiteral("0"), QString()};
}

// The stand-in really runs: the address arrives as exactly one argument,
// untouched by any shell.
void TstLanzadores::arranqueReal()
{
    QFETCH(int, lanzador);
    QFETCH(QStringList, esperados);
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    // With lanzarDeVerdad set, the program is really started, which the wait for argumentos.txt
    // below depends on.
    entorno.dialogos().lanzarDeVerdad = true;
    const QString sustituto = programaSustituto(entorno);
    auto& st = kov::estado();
    if (lanzador == 0) {
        st.Configuracion.PosicionNavegador = sustituto;
        // The browser path is set before ConstruirComandosExternos, because the command is built
        // from it there.
        kov::ConstruirComandosExternos();
        kov::AbrirUrl(esperados[1]);
    } else if (lanzador == 1) {
        st.Configuracion.PosicionCorreo = sustituto;
        kov::ConstruirComandosExternos();
        kov::AbrirCorreo();
    } else {
        // System information takes its command directly, with no rebuild step.
        kov::EstablecerComandoInfoSistema(sustituto);
        kov::AbrirMsInfo();
    }
    // QTRY_VERIFY keeps the event loop running while it polls, since the script runs as a separate
    // process. Because of the rename, the file is complete when it is first seen.
    QTRY_VERIFY(QFile::exists(entorno.fichero(QStringLiteral("argumentos.txt"))));
    const QStringList recibidos = argumentosRecibidos(entorno);
    QCOMPARE(recibidos.first(), esperados.first());
    // A run with zero arguments yields only the count, so at(1) is read only when one argument was
    // expected.
    if (esperados.first() == QLatin1String("1"))
        QCOMPARE(recibidos.at(1), esperados.at(1));
    QVERIFY(!QFile::exists(entorno.fichero(QStringLiteral("roto"))));
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
}

void TstLanzadores::programaInexistente_data()
{
    QTest::addColumn<int>("lanzador");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("entrada");
    // Each launcher has its own error text and its own log line naming the function that failed.
    QTest::newRow("navegador") << 0 << kov::TextoErrorNavegador() << "ERROR|AbrirUrl: Error sin determinar.";
    QTest::newRow("correo") << 1 << kov::TextoErrorCorreo() << "ERROR|AbrirCorreo: Error sin determinar.";
    QTest::newRow("informacion del sistema") << 2 << kov::TextoErrorInfoSistema()
                                             << "ERROR|AbrirMsInfo: Error sin determinar.";
}

void TstLanzadores::programaInexistente()
{
    QFETCH(int, lanzador);
    QFETCH(QString, mensaje);
    QFETCH(QString, entrada);
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    entorno.dialogos().lanzarDeVerdad = true;
    // The path contains a blank and a directory that does not exist, so starting it fails. All
    // three launchers point at it, and each row triggers just one of them.
    const QString falta = entorno.fichero(QStringLiteral("no existe/programa"));
    auto& st = kov::estado();
    st.Configuracion.PosicionNavegador = falta;
    st.Configuracion.PosicionCorreo = falta;
    kov::ConstruirComandosExternos();
    kov::EstablecerComandoInfoSistema(falta);
    if (lanzador == 0)
        kov::AbrirUrl(QStringLiteral("https://a.example/"));
    else if (lanzador == 1)
        kov::AbrirCorreo();
    else
        kov::AbrirMsInfo();
    QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{mensaje});
    QCOMPARE(descripciones(entorno.log()), QStringList{entrada});
}

void TstLanzadores::abridoresFijos()
{
    kovtest::Entorno entorno;
    prepararEstado(entorno);
    // Each case pairs a fixed-address opener with the function that returns the address it should
    // open.
    const struct {
        void (*abrir)();
        QString direccion;
    } casos[] = {
        {&kov::AbrirWebAplicacion, kov::DireccionWebAplicacion()}, {&kov::AbrirWebPortal, kov::DireccionWebPortal()},
        {&kov::AbrirWebRed, kov::DireccionWebRed()},               {&kov::AbrirWebCarburantes, kov::DireccionWebCarburantes()},
        {&kov::AbrirWebModelo, kov::DireccionWebModelo()},         {&kov::AbrirWebBuscador, kov::DireccionWebBuscador()},
        {&kov::AbrirWebEnlaces, kov::DireccionWebEnlaces()},       {&kov::AbrirWebSoftware, kov::DireccionWebSoftware()},
        {&kov::AbrirGuiaEmpresas, kov::DireccionGuiaEmpresas()},   {&kov::AbrirGuiaParticulares, kov::DireccionGuiaParticulares()},
    };
    QSet<QString> distintas;
    for (const auto& c : casos) {
        // The list is cleared on each pass so that the comparison sees only this opener's launch.
        entorno.dialogos().programas.clear();
        // Each fixed address must itself be one that EsDireccionWeb accepts.
        QVERIFY(kov::EsDireccionWeb(c.direccion));
        c.abrir();
        QCOMPARE(entorno.dialogos().programas, QList<QStringList>{(QStringList{kNavegador, c.direccion})});
        distintas.insert(c.direccion);
    }
    // There are ten cases, so a set of size 10 shows that no two openers share an address.
    QCOMPARE(distintas.size(), 10);
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
}

// QTEST_MAIN supplies main and runs the private slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstLanzadores)
#include "tst_lanzadores.moc"
