// Internet tools: search addresses, the update exchange against local web
// servers (http and https), the mail sender and both mail windows against a
// local SMTP server, and the two search launchers with a stand-in browser.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "kit/Salida.h"
#include "base/Estado.h"
#include "internet/Actualizar.h"
#include "internet/Buscadores.h"
#include "internet/EnviarEmail.h"
#include "internet/RegistroEnviar.h"
#include "internet/core/Actualizacion.h"
#include "internet/core/Busquedas.h"
#include "internet/core/ClienteSmtp.h"
#include "kit/DialogosQt.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeZone>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kov::internet;
using kovtest::hijo;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// A test server of ours (a script beside this test), on 127.0.0.1; its
// port is the first line it prints. Stopped when this goes.
class Servidor {
public:
    // Starts the script and blocks until its first line of output, which holds the port. If
    // nothing arrives within the ceiling, or the line is not a number, the port stays 0. Each test
    // checks `puerto() > 0` before relying on the server.
    explicit Servidor(const QStringList& argumentos)
    {
        p_.setProgram(kPython);
        p_.setArguments(argumentos);
        p_.start();
        // A ceiling only for a server that never starts.
        if (p_.waitForReadyRead(kovtest::kMsTecho))
            puerto_ = p_.readLine().trimmed().toInt();
    }
    // Kills the process instead of asking it to stop, then waits up to five seconds for it to be
    // reaped. The next test then starts a fresh server on a new port.
    ~Servidor()
    {
        p_.kill();
        p_.waitForFinished(5000);
    }
    // 0 means the server never announced a port.
    int puerto() const { return puerto_; }

private:
    // The server process is owned by this object, so the server lives exactly as long as the
    // `Servidor` does.
    QProcess p_;
    int puerto_ = 0;
};

// Builds the path of a helper script under the test data's internet folder.
QString script(const char* nombre) { return kovtest::datosPrueba(QStringLiteral("internet/") + QLatin1String(nombre)); }

// A self-signed certificate for localhost and 127.0.0.1, made once.
struct Certificado {
    // The temporary folder holding both PEM files. It lasts as long as the `Certificado`, and the
    // static in `certificado()` keeps that until the program ends.
    QTemporaryDir dir;
    QString cert, clave;
    Certificado()
    {
        cert = dir.filePath(QStringLiteral("cert.pem"));
        clave = dir.filePath(QStringLiteral("clave.pem"));
        QProcess::execute(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", clave, "-out", cert, "-days",
                           "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    }
};

// The function-local static means the certificate is generated on the first call only. Every later
// test gets the same two paths.
Certificado& certificado()
{
    static Certificado c;
    return c;
}

// The test certificate trusted by the program's network fetches.
void confiarCertificado()
{
    // `QSslConfiguration` is a value, so the added CA takes effect only once the copy is set back
    // as the default. Only fetches configured after this trust the test certificate, which is why
    // `initTestCase` calls this before any test.
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificates(QSslCertificate::fromPath(certificado().cert));
    QSslConfiguration::setDefaultConfiguration(c);
}

// Whether a label shows its text as it is: markup shown as written, never
// read as formatting or links (a selection of the whole text gives it back
// unchanged).
bool muestraLiteral(QLabel* l)
{
    // The check only tells something when the text holds markup. For "<b>9</b>", a label reading
    // it as formatting would display and select "9", so the comparison fails. Text without markup
    // passes either way.
    l->setSelection(0, int(l->text().size()));
    return l->selectedText() == l->text();
}

// Reads each .json file the SMTP helper left in the folder, in name order, as one object per
// accepted message. A file that is not valid JSON still counts, as an empty object. The tests read
// the fields "para", "datos", "asunto", "cuerpo" and "tls".
QList<QJsonObject> recibidos(const QString& carpeta)
{
    QList<QJsonObject> out;
    for (const QString& f : QDir(carpeta).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile a(QDir(carpeta).filePath(f));
        a.open(QIODevice::ReadOnly);
        out << QJsonDocument::fromJson(a.readAll()).object();
    }
    return out;
}

} // namespace

class TstInternet : public QObject {
    Q_OBJECT
private slots:
    // Fails the whole run at once if openssl made no certificate. Then the certificate is trusted
    // before any https test runs.
    void initTestCase()
    {
        QVERIFY(QFile::exists(certificado().cert));
        confiarCertificado();
    }
    // A download's time limit out of reach, however busy the machine: only
    // the test of that limit lowers it, on an answer that never comes
    // within it ("*.lento").
    void init() { Actualizar::setLimiteMs(kovtest::kMsFueraDeAlcance); }

    // Each `*_data` slot fills a table whose rows run the slot of the same name once each;
    // `QFETCH` reads the columns by name.
    void codificacion_data();
    void codificacion();
    void mayusculas_data();
    void mayusculas();
    void ficheroVersion_data();
    void ficheroVersion();
    void comparacionVersiones_data();
    void comparacionVersiones();
    void instalacion();

    void actualizar_data();
    void actualizar();
    void actualizarSoloSitioSeguro_data();
    void actualizarSoloSitioSeguro();

    void composicion();
    void correo_data();
    void correo();
    void correoLineasLargas_data();
    void correoLineasLargas();
    void ventanaCorreo();
    void envioRegistro();

    void buscadores_data();
    void buscadores();
    void buscadorCoches();
};

// ---- Search addresses --------------------------------------------------------

void TstInternet::codificacion_data()
{
    QTest::addColumn<QString>("plantilla");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("mas");
    QTest::addColumn<QString>("direccion");
    // "+" or "%20" for a blank depends only on the encoder chosen by the `mas` column. Leading,
    // trailing and repeated blanks are each kept, so " a  b " gives "+a++b+".
    QTest::newRow("blanco +") << "https://s.example/?q=%kobus%" << "dos palabras" << true
                              << "https://s.example/?q=dos+palabras";
    QTest::newRow("blanco %20") << "https://s.example/?q=%kobus%" << "dos palabras" << false
                                << "https://s.example/?q=dos%20palabras";
    QTest::newRow("dos blancos y extremos") << "https://s.example/?q=%kobus%" << " a  b " << true
                                            << "https://s.example/?q=+a++b+";
    // Reserved characters and non-ASCII letters are percent-encoded as UTF-8 bytes in uppercase
    // hex: "ñ" becomes %C3%B1. A literal "+" becomes %2B, so it cannot be read back as a blank.
    QTest::newRow("reservados y acentos") << "https://s.example/?q=%kobus%" << "año&x=1#?+%" << true
                                          << "https://s.example/?q=a%C3%B1o%26x%3D1%23%3F%2B%25";
    // Empty text removes the marker and leaves an empty query value; the rest of the template is
    // untouched.
    QTest::newRow("vacio quita el marcador") << "https://s.example/?q=%kobus%&l=es" << "" << true
                                             << "https://s.example/?q=&l=es";
    // Only the last marker is replaced; the earlier one in the path stays as written.
    QTest::newRow("dos marcadores: el ultimo") << "https://s.example/%kobus%/?q=%kobus%" << "x" << true
                                               << "https://s.example/%kobus%/?q=x";
    QTest::newRow("al principio") << "%kobus%.s.example" << "x" << true << "x.s.example";
    // Only the lowercase marker counts. The uppercase one is left as written, and so is a template
    // with no marker at all.
    QTest::newRow("en mayusculas no es marcador") << "https://s.example/?q=%KOBUS%" << "x" << true
                                                  << "https://s.example/?q=%KOBUS%";
    QTest::newRow("sin marcador: sin cambios") << "https://s.example/" << "x" << true << "https://s.example/";
}

void TstInternet::codificacion()
{
    QFETCH(QString, plantilla);
    QFETCH(QString, texto);
    QFETCH(bool, mas);
    QFETCH(QString, direccion);
    // The encoder is chosen per row, and `Reemplazar` then puts the already-encoded text where the
    // marker was.
    QCOMPARE(Reemplazar(plantilla, mas ? PonerMas(texto) : Poner20(texto)), direccion);
}

void TstInternet::mayusculas_data()
{
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("regla");
    QTest::addColumn<QString>("resultado");
    // "no" lowercases everything. "si" uppercases, accented letters included ("ë" to "Ë").
    QTest::newRow("no") << "ALFA ROMEO" << "no" << "alfa romeo";
    QTest::newRow("si") << "citroën" << "si" << "CITROËN";
    // "primera" capitalises after blanks only, not after a hyphen, and lowercases the rest:
    // "ROLLS-Royce" gives "Rolls-royce".
    QTest::newRow("primera") << "ROLLS-Royce" << "primera" << "Rolls-royce";
    QTest::newRow("primera dos palabras") << "ALFA ROMEO" << "primera" << "Alfa Romeo";
    // The rule is matched exactly. "SI" or "no " with a blank matches no rule, and the brand comes
    // back unchanged.
    QTest::newRow("regla en mayusculas") << "Seat" << "SI" << "Seat";
    QTest::newRow("regla con blanco") << "Seat" << "no " << "Seat";
}

void TstInternet::mayusculas()
{
    QFETCH(QString, marca);
    QFETCH(QString, regla);
    QFETCH(QString, resultado);
    QCOMPARE(AplicarMayusculas(marca, regla), resultado);
}

// ---- The update exchange -------------------------------------------------------

void TstInternet::ficheroVersion_data()
{
    QTest::addColumn<QByteArray>("respuesta");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("digest");
    // 64 hex characters is the length of a hex SHA-256. The `digest` column expects it decoded to
    // 32 bytes.
    const QByteArray d = QByteArray(64, 'a');
    QTest::newRow("normal") << QByteArray("VER:2.51.0") << "2.51.0" << false;
    // The "VER:" prefix is matched in any case. A trailing CR LF is dropped, and a long version is
    // not cut short.
    QTest::newRow("minusculas") << QByteArray("ver:2.51.0") << "2.51.0" << false;
    QTest::newRow("CR LF al final") << QByteArray("VER:2.50.64\r\n") << "2.50.64" << false;
    QTest::newRow("mas de ocho caracteres") << QByteArray("VER:2.51.0.12345") << "2.51.0.12345" << false;
    QTest::newRow("con digest") << QByteArray("VER:3.0.0\r\nSHA256:" + d + "\r\n") << "3.0.0" << true;
    // A SHA256 line too short to be a digest leaves `sha256` without 32 bytes, but the version is
    // still read.
    QTest::newRow("digest corto no vale") << QByteArray("VER:3.0.0\nSHA256:abc\n") << "3.0.0" << false;
    // An empty body, or one not starting with the prefix, gives the version text "ERROR".
    QTest::newRow("vacio") << QByteArray() << "ERROR" << false;
    QTest::newRow("pagina de error") << QByteArray("<html>404</html>") << "ERROR" << false;
}

void TstInternet::ficheroVersion()
{
    QFETCH(QByteArray, respuesta);
    QFETCH(QString, version);
    QFETCH(bool, digest);
    const VersionPublicada v = LeerFicheroVersion(respuesta);
    QCOMPARE(v.version, version);
    // `digest` is true exactly when the parsed digest has the 32 bytes of a SHA-256.
    QCOMPARE(v.sha256.size() == 32, digest);
}

void TstInternet::comparacionVersiones_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("signo");
    // Versions compare component by component as numbers: "2.50.100" is newer than "2.50.64"
    // though "1" sorts before "6" as text. "10.0.0" is newer than "9.9.9".
    QTest::newRow("mas nueva") << "2.51.0" << "2.50.64" << 1;
    QTest::newRow("igual") << "2.50.64" << "2.50.64" << 0;
    QTest::newRow("numerica, no de texto") << "2.50.100" << "2.50.64" << 1;
    QTest::newRow("menor") << "2.50.7" << "2.50.64" << -1;
    QTest::newRow("diez") << "10.0.0" << "9.9.9" << 1;
    // A missing component counts as equal to 0, so "2.51" and "2.51.0" tie.
    QTest::newRow("componente que falta") << "2.51" << "2.51.0" << 0;
}

void TstInternet::comparacionVersiones()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, signo);
    const int r = CompararVersiones(a, b);
    // Only the sign of the result is compared, so any positive or negative magnitude passes.
    QCOMPARE((r > 0) - (r < 0), signo);
}

void TstInternet::instalacion()
{
    QTemporaryDir dir;
    // An existing file stands in the target's place, so the install must replace it rather than
    // create it.
    const QString destino = dir.filePath(QStringLiteral("kovalis"));
    QFile f(destino);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("viejo");
    f.close();
    QString error;
    QVERIFY(InstalarPrograma("nuevo programa", destino, &error));
    QFile l(destino);
    QVERIFY(l.open(QIODevice::ReadOnly));
    QCOMPARE(l.readAll(), QByteArray("nuevo programa"));
    QVERIFY(QFileInfo(destino).isExecutable());
    // Only the target remains in the folder, so nothing `InstalarPrograma` writes along the way is
    // left behind once it returns true.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kovalis")});
    // A folder that cannot be written: the old program stays.
    QVERIFY(!InstalarPrograma("x", dir.filePath(QStringLiteral("no/existe/kovalis")), &error));
    // A failed install also fills the error text.
    QVERIFY(!error.isEmpty());
    // Only over https and with the published digest.
    const QByteArray d = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
    // Here the digest is the raw 32 bytes. Passing needs a matching digest and the https flag set.
    // The same data over http fails, different content fails, and an empty digest fails even over
    // https.
    QVERIFY(PaqueteVerificado("abc", d, true));
    QVERIFY(!PaqueteVerificado("abc", d, false));
    QVERIFY(!PaqueteVerificado("abd", d, true));
    QVERIFY(!PaqueteVerificado("abc", {}, true));
}

void TstInternet::actualizar_data()
{
    // The installed version is set to "2.50.64" in `actualizar`, and every row's expectations are
    // measured against it.
    QTest::addColumn<QByteArray>("version");  // content of vkovalis.txt; "-" none (404)
    QTest::addColumn<bool>("https");
    QTest::addColumn<bool>("lento");
    QTest::addColumn<bool>("digestBueno");
    QTest::addColumn<QString>("encontrada");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("instala");
    QTest::addColumn<bool>("sinEscritura"); // the package's place is taken by a folder
    // A newer version with the right digest is offered and installed. With a digest of other bytes
    // it is still offered, but nothing is installed.
    QTest::newRow("nueva, https y digest") << QByteArray("VER:2.51.0") << true << false << true << "2.51.0" << ""
                                           << true << false;
    QTest::newRow("nueva, digest malo") << QByteArray("VER:2.51.0") << true << false << false << "2.51.0" << ""
                                        << false << false;
    // The same or an older version is shown but not offered, and `lblAccion` says there is nothing
    // new.
    QTest::newRow("la misma") << QByteArray("VER:2.50.64\r\n") << true << false << true << "2.50.64"
                              << "No hay nueva versión disponible" << false << false;
    QTest::newRow("mas vieja") << QByteArray("VER:2.50.7") << true << false << true << "2.50.7"
                               << "No hay nueva versión disponible" << false << false;
    QTest::newRow("numerica") << QByteArray("VER:2.50.100") << true << false << true << "2.50.100" << "" << true << false;
    QTest::newRow("minusculas") << QByteArray("ver:2.51.0") << true << false << true << "2.51.0" << "" << true << false;
    QTest::newRow("vacio") << QByteArray("") << true << false << true << "ERROR" << "" << false << false;
    // A version read as "0.9.1" is shown as "ERROR", like an empty file or a 404.
    QTest::newRow("cero") << QByteArray("VER:0.9.1") << true << false << true << "ERROR" << "" << false << false;
    QTest::newRow("404") << QByteArray("-") << true << false << true << "ERROR" << "" << false << false;
    // A folder is made where the download would be saved, so saving the package fails after the
    // version was offered.
    QTest::newRow("paquete sin escritura") << QByteArray("VER:2.51.0") << true << false << true << "2.51.0" << ""
                                           << false << true;
    // The version text carries markup and is shown exactly as sent. It is not taken as newer than
    // the installed version.
    QTest::newRow("marcas en la respuesta: se ven tal cual")
        << QByteArray("VER:2<b>9</b> <a href=\"https://x.example/\">x</a>") << true << false << true
        << "2<b>9</b> <a href=\"https://x.example/\">x</a>" << "No hay nueva versión disponible" << false << false;
    // Only this row lowers the download limit, to 1500 ms, with a ".lento" file beside the version
    // file. The search ends as "ERROR".
    QTest::newRow("respuesta lenta") << QByteArray("VER:2.51.0") << true << true << true << "ERROR" << "" << false << false;
}

void TstInternet::actualizar()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, https);
    QFETCH(bool, lento);
    QFETCH(bool, digestBueno);
    QFETCH(QString, encontrada);
    QFETCH(QString, accion);
    QFETCH(bool, instala);
    QFETCH(bool, sinEscritura);
    kovtest::Entorno e;
    e.activarLog();
    QTemporaryDir sitio;
    const QByteArray paquete = "#!/bin/sh\necho nueva version\n";
    // The published digest is the hex SHA-256 of the package when `digestBueno` is set. Otherwise
    // it is the hash of "otro", which no downloaded package can match.
    const QByteArray digest = QCryptographicHash::hash(digestBueno ? paquete : QByteArray("otro"),
                                                       QCryptographicHash::Sha256).toHex();
    // For "-" no version file is written, so the site answers 404.
    if (version != "-") {
        QFile v(sitio.filePath(QStringLiteral("vkovalis.txt")));
        v.open(QIODevice::WriteOnly);
        // The SHA256 line is added only after a non-empty version, so the "vacio" row serves a
        // truly empty file.
        v.write(version + (version.isEmpty() ? QByteArray() : "\r\nSHA256:" + digest + "\r\n"));
    }
    QFile z(sitio.filePath(QStringLiteral("kovact.zip")));
    z.open(QIODevice::WriteOnly);
    z.write(paquete);
    z.close();
    if (lento) {
        QFile(sitio.filePath(QStringLiteral("vkovalis.txt.lento"))).open(QIODevice::WriteOnly);
        Actualizar::setLimiteMs(1500);
    }
    // The script gets the folder to serve and the scheme, plus the certificate and key when it
    // serves https.
    QStringList args{script("servidor_http.py"), sitio.path(), https ? "https" : "http"};
    if (https)
        args << certificado().cert << certificado().clave;
    Servidor s(args);
    QVERIFY(s.puerto() > 0);

    // `kov::estado()` is one state shared by all tests, so each test sets every field it relies
    // on.
    auto& st = kov::estado();
    st.VersionAplicacion = QStringLiteral("2.50.64");
    st.Configuracion.UrlActualizacion =
        QStringLiteral("%1://127.0.0.1:%2/").arg(https ? "https" : "http").arg(s.puerto());
    st.Configuracion.TipoConexion = 1;
    // The old program the update would replace. `EstablecerProgramaInstalado` points the install
    // at it until the end of the test resets it.
    const QString programa = e.fichero(QStringLiteral("kovalis"));
    QFile viejo(programa);
    viejo.open(QIODevice::WriteOnly);
    viejo.write("programa viejo");
    viejo.close();
    EstablecerProgramaInstalado(programa);

    // With this flag set, constructing the window searches at once and clears the flag. The labels
    // can therefore be read right after construction with no click.
    st.BusquedaAutomatica = true;
    Actualizar w;
    QVERIFY(!st.BusquedaAutomatica);
    QCOMPARE(hijo<QLabel>(&w, "lblEncontradaVersion")->text(), encontrada);
    QCOMPARE(hijo<QLabel>(&w, "lblAccion")->text(), accion);
    QVERIFY(muestraLiteral(hijo<QLabel>(&w, "lblEncontradaVersion")));
    auto* descargar = hijo<QPushButton>(&w, "cmdDescargar");
    QVERIFY(!hijo<QPushButton>(&w, "cmdBuscar")->isEnabled());
    // Download is enabled only when a version was read and no action text says there is nothing
    // new.
    const bool ofrecida = encontrada != QLatin1String("ERROR") && accion.isEmpty();
    QCOMPARE(descargar->isEnabled(), ofrecida);
    QVERIFY(e.log().join(u'\n').contains(QStringLiteral("SISTEMA|Entrada a modulo de actualización")));
    if (ofrecida) {
        // Answers queued in order for the dialogs the download shows: OK first, then Yes.
        e.dialogos().respuestas << kov::ui::vbOK << kov::ui::vbYes;
        if (sinEscritura)
            QVERIFY(QDir().mkpath(e.fichero(QStringLiteral("kovact.zip"))));
        w.DescargarNuevaVersion();
        QFile instalado(programa);
        QVERIFY(instalado.open(QIODevice::ReadOnly));
        QCOMPARE(instalado.readAll(), instala ? paquete : QByteArray("programa viejo"));
        // One launch is recorded, of the installed program, only when the install went through.
        QCOMPARE(e.dialogos().programas.size(), instala ? 1 : 0);
        if (instala) {
            QCOMPARE(e.dialogos().programas[0], QStringList{programa});
            // After a successful install the program has started ending, which must be undone
            // before later tests run.
            QVERIFY(kov::app::ProgramaTerminando());
            // The ending stopped every event loop until the main loop runs once.
            kov::app::ReiniciarTerminacion();
            // The zero-delay timer exits the loop that `exec` is about to start, so `exec` runs
            // exactly one pass of the event loop and returns.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
            QVERIFY(QFileInfo(programa).isExecutable());
        } else if (sinEscritura) {
            // Reported and logged; nothing downloaded is used.
            QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Error sin determinar en proceso de actualización"));
            // Exactly one error is logged, prefixed with the class and method that failed.
            QCOMPARE(kovtest::erroresLog(e).size(), 1);
            QVERIFY(kovtest::erroresLog(e)[0].startsWith(QStringLiteral("Actualizar(DescargarNuevaVersion): ")));
        } else {
            // A digest mismatch is reported, and the downloaded package does not stay on disk.
            QCOMPARE(e.dialogos().ultimoMensaje(),
                     QStringLiteral("ERROR: La descarga no se ha podido verificar y no se instalará."));
            QVERIFY(!QFile::exists(e.fichero(QStringLiteral("kovact.zip"))));
        }
    }
    // An empty path clears the install target, so later tests do not write over this test's file.
    EstablecerProgramaInstalado(QString());
}

// The update comes only over https from the configured site: an http
// address, or a redirection of the version file or of the package to
// another host or to http, installs nothing and says why.
void TstInternet::actualizarSoloSitioSeguro_data()
{
    QTest::addColumn<bool>("direccionHttp");
    QTest::addColumn<QString>("redirigido"); // the file the site redirects, if any
    QTest::addColumn<QString>("destino");    // where to: "http", "otro host" (localhost), "mismo sitio"
    QTest::addColumn<bool>("instala");
    QTest::newRow("direccion http") << true << "" << "" << false;
    QTest::newRow("version a otro host") << false << "vkovalis.txt" << "otro host" << false;
    QTest::newRow("version a http") << false << "vkovalis.txt" << "http" << false;
    QTest::newRow("paquete a otro host") << false << "kovact.zip" << "otro host" << false;
    QTest::newRow("paquete a http") << false << "kovact.zip" << "http" << false;
    QTest::newRow("paquete en el mismo sitio: se sigue") << false << "kovact.zip" << "mismo sitio" << true;
}

void TstInternet::actualizarSoloSitioSeguro()
{
    QFETCH(bool, direccionHttp);
    QFETCH(QString, redirigido);
    QFETCH(QString, destino);
    QFETCH(bool, instala);
    kovtest::Entorno e;
    e.activarLog();
    // The site, and the same files again under "otro/" where redirections
    // lead: the package there passes the published digest, so only the
    // redirection itself can stop it.
    QTemporaryDir sitio;
    const QByteArray paquete = "#!/bin/sh\necho nueva version\n";
    const QByteArray version =
        "VER:2.51.0\r\nSHA256:" + QCryptographicHash::hash(paquete, QCryptographicHash::Sha256).toHex() + "\r\n";
    QVERIFY(QDir(sitio.path()).mkdir(QStringLiteral("otro")));
    const auto escribir = [&](const QString& nombre, const QByteArray& datos) {
        QFile f(sitio.filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datos);
    };
    for (const QString& carpeta : {QString(), QStringLiteral("otro/")}) {
        escribir(carpeta + QStringLiteral("vkovalis.txt"), version);
        escribir(carpeta + QStringLiteral("kovact.zip"), paquete);
    }
    // Both servers serve the same folder, one over https and one over http. A "otro host"
    // redirection goes to localhost on the https port. That is the same server under another name,
    // so only the host name differs.
    Servidor seguro({script("servidor_http.py"), sitio.path(), "https", certificado().cert, certificado().clave});
    Servidor plano({script("servidor_http.py"), sitio.path(), "http"});
    QVERIFY(seguro.puerto() > 0 && plano.puerto() > 0);
    if (!redirigido.isEmpty()) {
        const QString a = destino == QLatin1String("http")        ? QStringLiteral("http://127.0.0.1:%1/otro/")
                          : destino == QLatin1String("otro host") ? QStringLiteral("https://localhost:%1/otro/")
                                                                  : QStringLiteral("https://127.0.0.1:%1/otro/");
        escribir(redirigido + QStringLiteral(".redir"),
                 a.arg(destino == QLatin1String("http") ? plano.puerto() : seguro.puerto()).toUtf8() +
                     redirigido.toUtf8());
    }
    auto& st = kov::estado();
    st.VersionAplicacion = QStringLiteral("2.50.64");
    // With `direccionHttp` the configured address is the plain server itself, so no redirection is
    // involved.
    st.Configuracion.UrlActualizacion = direccionHttp ? QStringLiteral("http://127.0.0.1:%1/").arg(plano.puerto())
                                                      : QStringLiteral("https://127.0.0.1:%1/").arg(seguro.puerto());
    st.Configuracion.TipoConexion = 1;
    const QString programa = e.fichero(QStringLiteral("kovalis"));
    QFile viejo(programa);
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.write("programa viejo");
    viejo.close();
    EstablecerProgramaInstalado(programa);
    // The http refusal is compared whole. The redirection refusal is compared only by its start,
    // since the text after the parenthesis varies.
    const QString textoHttp = QStringLiteral("ERROR: La URL de actualización debe empezar por https://. Por "
                                             "seguridad no se buscan ni se descargan actualizaciones por otra vía.");
    const QString textoRedireccion =
        QStringLiteral("ERROR: El servidor de actualizaciones redirige fuera de https o a otro servidor (");

    // The search at start-up: a refusal is shown in the window, with no box.
    st.BusquedaAutomatica = true;
    Actualizar w;
    // The window is shown and exposed because the clicks below go to its visible buttons.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* encontrada = hijo<QLabel>(&w, "lblEncontradaVersion");
    auto* accion = hijo<QLabel>(&w, "lblAccion");
    QVERIFY(muestraLiteral(accion));
    // An http address or a redirected version file is refused during the search. A redirected
    // package is seen only on download.
    const bool versionRechazada = direccionHttp || redirigido == QLatin1String("vkovalis.txt");
    if (versionRechazada) {
        QCOMPARE(encontrada->text(), QStringLiteral("ERROR"));
        QVERIFY(!hijo<QPushButton>(&w, "cmdDescargar")->isEnabled());
        if (direccionHttp)
            QCOMPARE(accion->text(), textoHttp);
        else
            QVERIFY2(accion->text().startsWith(textoRedireccion), qPrintable(accion->text()));
        // The search at start-up opens no box and logs exactly one error.
        QVERIFY(e.dialogos().mensajes.isEmpty());
        QCOMPARE(kovtest::erroresLog(e).size(), 1);
        // Searched by the user (from the main window or About): also a message box.
        Actualizar otra;
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra));
        auto* buscar = hijo<QPushButton>(&otra, "cmdBuscar");
        QTest::mouseClick(buscar, Qt::LeftButton, {}, buscar->rect().center());
        QCOMPARE(e.dialogos().ultimoMensaje(), hijo<QLabel>(&otra, "lblAccion")->text());
        QCOMPARE(hijo<QLabel>(&otra, "lblEncontradaVersion")->text(), QStringLiteral("ERROR"));
    } else {
        // Otherwise the version file was accepted and the window offers 2.51.0.
        QCOMPARE(encontrada->text(), QStringLiteral("2.51.0"));
        auto* descargar = hijo<QPushButton>(&w, "cmdDescargar");
        QVERIFY(descargar->isEnabled());
        // Answers for the download's dialogs, in order, as in `actualizar`.
        e.dialogos().respuestas << kov::ui::vbOK << kov::ui::vbYes;
        QTest::mouseClick(descargar, Qt::LeftButton, {}, descargar->rect().center());
        if (!instala) {
            // A package redirected off the site is refused with the redirection message, and no
            // package is left on disk.
            QVERIFY2(e.dialogos().ultimoMensaje().startsWith(textoRedireccion), qPrintable(e.dialogos().ultimoMensaje()));
            QVERIFY(!QFile::exists(e.fichero(QStringLiteral("kovact.zip"))));
        }
    }
    QFile instalado(programa);
    QVERIFY(instalado.open(QIODevice::ReadOnly));
    // Shared by every row: only the same-site redirection replaces the old program and launches
    // the new one.
    QCOMPARE(instalado.readAll(), instala ? paquete : QByteArray("programa viejo"));
    QCOMPARE(e.dialogos().programas.size(), instala ? 1 : 0);
    if (instala) {
        // Same single pass of the event loop as in `actualizar`, to clear the ending state.
        QVERIFY(kov::app::ProgramaTerminando());
        kov::app::ReiniciarTerminacion();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    EstablecerProgramaInstalado(QString());
}

// ---- Mail -------------------------------------------------------------------------

void TstInternet::composicion()
{
    MensajeSmtp m;
    m.servidor = QStringLiteral("127.0.0.1");
    m.de = QStringLiteral("yo@correo.example");
    m.para = QStringLiteral("a@correo.example; b@correo.example,");
    m.cc = QStringLiteral("c@correo.example");
    m.bcc = QStringLiteral("oculto@correo.example");
    m.asunto = QStringLiteral("Consulta sobre el año");
    m.cuerpo = QStringLiteral("línea 1\nlínea 2\r\n.punto");
    // A fixed UTC date makes the Date header predictable: day, month name, year, time and "+0000",
    // with no weekday.
    const QByteArray t = ComponerMensaje(m, QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC));
    QVERIFY(t.startsWith("Date: 12 Dec 2026 10:00:00 +0000\r\n"));
    // Recipients split on ";" and "," are joined with ", ", and the empty entry after the trailing
    // comma is dropped.
    QVERIFY(t.contains("\r\nTo: a@correo.example, b@correo.example\r\n"));
    QVERIFY(t.contains("\r\nCc: c@correo.example\r\n"));
    // The blind copy appears nowhere in the composed text, neither the header name nor the
    // address.
    QVERIFY(!t.contains("Bcc") && !t.contains("oculto"));
    // A non-ASCII subject becomes one UTF-8 Base64 encoded word.
    QVERIFY(t.contains("\r\nSubject: =?UTF-8?B?" + QStringLiteral("Consulta sobre el año").toUtf8().toBase64() + "?=\r\n"));
    // LF and CR LF line ends both come out as CR LF. The line starting with a dot is kept as
    // written in the composed text.
    QVERIFY(t.endsWith("\r\n\r\nlínea 1\r\nlínea 2\r\n.punto\r\n" ) || t.endsWith(QStringLiteral("\r\n\r\nlínea 1\r\nlínea 2\r\n.punto\r\n").toUtf8()));
    // Splitting trims blanks and drops empty entries from ";;" and a trailing ",".
    QCOMPARE(DividirDirecciones(QStringLiteral(" a@x.example ;; b@x.example , ")),
             (QStringList{QStringLiteral("a@x.example"), QStringLiteral("b@x.example")}));
    // A line break in any header field is refused before anything is sent.
    m.asunto = QStringLiteral("hola\r\nBcc: otro@x.example");
    QVERIFY(!ComprobarMensaje(m).isEmpty());
    m.asunto = QStringLiteral("hola");
    // The same refusal covers a line break in a recipient field.
    m.para = QStringLiteral("a@x.example\nRCPT TO:<b@x.example>");
    QVERIFY(!ComprobarMensaje(m).isEmpty());
}

void TstInternet::correo_data()
{
    QTest::addColumn<QString>("modo"); // plano, tls (con usuario), rechazo, tls-sin-certificado
    QTest::addColumn<bool>("aceptado");
    QTest::newRow("sin autenticacion") << "plano" << true;
    QTest::newRow("STARTTLS con usuario") << "tls" << true;
    // Credentials are given to a server offering no TLS: nothing is sent.
    QTest::newRow("usuario sin TLS: no se envia") << "usuario-sin-tls" << false;
    // The server refuses with 421: nothing is accepted.
    QTest::newRow("421") << "rechazo" << false;
}

void TstInternet::correo()
{
    QFETCH(QString, modo);
    QFETCH(bool, aceptado);
    QTemporaryDir buzon;
    // "plano", "usuario-sin-tls" and "rechazo" start a server without TLS. Only "tls" adds the
    // certificate and the user and password the server expects.
    QStringList args{script("servidor_smtp.py"), buzon.path()};
    if (modo == QLatin1String("tls"))
        args << "--tls" << certificado().cert << certificado().clave << "--usuario" << "ana" << "--clave" << "s3creta";
    if (modo == QLatin1String("rechazo"))
        args << "--rechazo" << "421";
    Servidor s(args);
    QVERIFY(s.puerto() > 0);
    ClienteSmtp c;
    // The client is told to trust the test certificate from its file.
    c.setCertificados(certificado().cert);
    // The limit is in seconds, taken from the millisecond constant by integer division.
    c.setLimiteSegundos(kovtest::kMsFueraDeAlcance / 1000);
    QStringList eventos;
    // Each event is recorded as "kind:code". An Error records its number; other kinds record the
    // first three characters of the status, the reply code. A greeting "220 ..." gives "0:220".
    c.setAviso([&](ClienteSmtp::Evento ev, const QString& estado, int n, const QString&) {
        eventos << QString::number(int(ev)) + u':' + (ev == ClienteSmtp::Evento::Error ? QString::number(n) : estado.left(3));
    });
    MensajeSmtp m;
    m.servidor = QStringLiteral("127.0.0.1:%1").arg(s.puerto());
    // Credentials are set for "tls" and "usuario-sin-tls" only.
    if (modo != QLatin1String("plano") && modo != QLatin1String("rechazo")) {
        m.usuario = QStringLiteral("ana");
        m.password = QStringLiteral("s3creta");
    }
    m.de = QStringLiteral("yo@correo.example");
    m.para = QStringLiteral("a@correo.example");
    m.cc = QStringLiteral("c@correo.example");
    m.bcc = QStringLiteral("oculto@correo.example");
    m.asunto = QStringLiteral("Prueba ñ");
    m.cuerpo = QStringLiteral("Hola,\nun saludo.");
    // `enviar` returns true only when the server took the message, and the mailbox count must
    // agree.
    QCOMPARE(c.enviar(m), aceptado);
    const auto r = recibidos(buzon.path());
    QCOMPARE(r.size(), aceptado ? 1 : 0);
    if (aceptado) {
        // An accepted send raises exactly three events: greeting 220, acceptance 250, and 221 on
        // closing.
        QCOMPARE(eventos, (QStringList{"0:220", "1:250", "2:221"}));
        const QJsonObject o = r[0];
        // The envelope lists the blind copy with the other recipients, yet the data sent must not
        // contain it.
        QCOMPARE(o["para"].toVariant().toStringList(),
                 (QStringList{"a@correo.example", "c@correo.example", "oculto@correo.example"}));
        const QString datos = o["datos"].toString();
        // The subject travels as the Base64 of its UTF-8 bytes.
        QVERIFY(datos.contains(QStringLiteral("Subject: =?UTF-8?B?") + QString::fromLatin1(QStringLiteral("Prueba ñ").toUtf8().toBase64())));
        QVERIFY(datos.contains(QStringLiteral("\r\n\r\nHola,\r\nun saludo.\r\n")));
        QVERIFY(!datos.contains(QStringLiteral("oculto")));
        // The server reports whether STARTTLS was used, and it must be used exactly in the "tls"
        // row.
        QCOMPARE(o["tls"].toBool(), modo == QLatin1String("tls"));
    } else {
        // A failure ends with an Error event (kind 3), and for the refusal that event carries 421.
        QVERIFY(eventos.last().startsWith(QStringLiteral("3:")));
        if (modo == QLatin1String("rechazo"))
            QCOMPARE(eventos.last(), QStringLiteral("3:421"));
        // The client's status text never contains the password.
        QVERIFY(!c.estado().contains(QStringLiteral("s3creta")));
    }
}

// The mail line-length rule: a body line longer than 998 octets, and a
// long subject (accented or not), arrive as the same text once a mail
// reader decodes them, and no line on the wire is too long.
void TstInternet::correoLineasLargas_data()
{
    QTest::addColumn<QString>("asunto");
    QTest::addColumn<QString>("cuerpo");
    // A single line of 1200 characters, beyond the 998-octet limit.
    QTest::newRow("linea de 1200 caracteres") << "Prueba" << QStringLiteral("0123456789").repeated(120);
    // Each "ñ" is two UTF-8 octets, so 700 of them make 1400. Runs of "=" and ".", a tab, a
    // trailing blank and a line starting with a dot must all come back exactly after decoding.
    QTest::newRow("linea larga con acentos, iguales, blancos y puntos")
        << "Prueba"
        << QString(QString(u'ñ').repeated(700) + QStringLiteral(" fin \n.empieza por punto\t\n") +
                   QString(u'=').repeated(1000) + QStringLiteral(" .") + QString(u'.').repeated(1000) +
                   QStringLiteral("\nuna corta\n"));
    // The emoji is four UTF-8 octets. `trimmed` removes the blank left after the last repetition,
    // so the subject has no trailing blank.
    QTest::newRow("asunto largo con acentos")
        << QStringLiteral("Consulta sobre la conversión de pesetas a euros en el cálculo de amortización del "
                          "vehículo 🚗 ").repeated(3).trimmed()
        << "Hola";
    QTest::newRow("asunto largo en ascii")
        << QStringLiteral("A plain subject that is far too long for one header line ").repeated(3).trimmed()
        << "Hola";
}

void TstInternet::correoLineasLargas()
{
    QFETCH(QString, asunto);
    QFETCH(QString, cuerpo);
    QTemporaryDir buzon;
    Servidor s({script("servidor_smtp.py"), buzon.path()});
    QVERIFY(s.puerto() > 0);
    ClienteSmtp c;
    c.setLimiteSegundos(kovtest::kMsFueraDeAlcance / 1000);
    MensajeSmtp m;
    m.servidor = QStringLiteral("127.0.0.1:%1").arg(s.puerto());
    m.de = QStringLiteral("yo@correo.example");
    m.para = QStringLiteral("a@correo.example");
    m.asunto = asunto;
    m.cuerpo = cuerpo;
    // On failure the client's status text is printed.
    QVERIFY2(c.enviar(m), qPrintable(c.estado()));
    const auto r = recibidos(buzon.path());
    QCOMPARE(r.size(), 1);
    // The helper stores the subject and body as a mail reader would decode them, and both must
    // equal what was sent.
    QCOMPARE(r[0]["asunto"].toString(), asunto);
    // The expected body has LF turned into CR LF and always ends in CR LF: "Hola" is expected as
    // "Hola\r\n".
    QString esperado = QString(cuerpo).replace(u'\n', QStringLiteral("\r\n"));
    if (!esperado.endsWith(QStringLiteral("\r\n")))
        esperado += QStringLiteral("\r\n");
    QCOMPARE(r[0]["cuerpo"].toString(), esperado);
    // On the wire: no line over 998 octets, header lines within 78
    // characters, encoded words within 75.
    bool cabecera = true;
    // The data is split on LF and a trailing CR removed, so sizes are counted in UTF-8 octets
    // without the line end.
    for (QByteArray linea : r[0]["datos"].toString().toUtf8().split('\n')) {
        if (linea.endsWith('\r'))
            linea.chop(1);
        QVERIFY2(linea.size() <= 998, linea.left(60).constData());
        // The first empty line ends the header. After it, only the 998-octet limit applies.
        if (linea.isEmpty())
            cabecera = false;
        if (cabecera)
            QVERIFY2(linea.size() <= 78, linea.constData());
    }
    // An encoded word is "=?charset?B or Q?text?=", and each match must be at most 75 characters.
    static const QRegularExpression palabra(QStringLiteral("=\\?[^?]+\\?[BbQq]\\?[^?]*\\?="));
    for (auto i = palabra.globalMatch(r[0]["datos"].toString()); i.hasNext();)
        QVERIFY(i.next().capturedLength() <= 75);
}

void TstInternet::ventanaCorreo()
{
    kovtest::Entorno e;
    e.activarLog();
    QTemporaryDir buzon;
    // The server's refusal carries markup: the window shows it as written.
    Servidor s({script("servidor_smtp.py"), buzon.path(), "--rechazo",
                "421 <b>Aviso</b> <a href=\"https://x.example/\">x</a>"});
    // Internet access is off (0) at first, so the first send stops at that check. -1 turns it on
    // further down.
    auto& st = kov::estado();
    st.Configuracion.AccesoInternet = 0;
    st.Configuracion.ServidorSMTP = QStringLiteral("127.0.0.1:%1").arg(s.puerto());
    st.Configuracion.EmailSMTP = QStringLiteral("yo@correo.example");
    st.ModoAvanzado = true;
    EnviarEmail w;
    auto* servidores = hijo<QComboBox>(&w, "cbServidorSMTP");
    // The window lists 28 servers and selects the configured one.
    QCOMPARE(servidores->count(), 28);
    QCOMPARE(servidores->currentText(), st.Configuracion.ServidorSMTP);
    QVERIFY(hijo<QLineEdit>(&w, "txtPara")->text().isEmpty());
    // The checks in their order.
    kovtest::escribir(&w, "txtPara", "a@correo.example");
    hijo<QComboBox>(&w, "txtTema")->setCurrentText(QStringLiteral("Prueba"));
    hijo<QPlainTextEdit>(&w, "txtTexto")->setPlainText(QStringLiteral("Cuerpo"));
    // With a recipient, subject and body filled, access being off is the first refusal.
    w.Toolbar1_ButtonClick(QStringLiteral("Enviar"));
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QStringLiteral("ERROR: Acceso a internet no activado en la configuración del programa."));
    st.Configuracion.AccesoInternet = -1;
    // The count must be a whole number from 1 to 100, read from the whole text. "0,6" and "abc"
    // are below one, and "3abc" is not read as 3. "1.000" counts as 1000, so it is over 100.
    for (const auto& [numero, mensaje] :
         {std::pair{"0,6", "ERROR: No se puede enviar menos de un mensaje."},
          std::pair{"abc", "ERROR: No se puede enviar menos de un mensaje."},
          std::pair{"3abc", "ERROR: No se puede enviar menos de un mensaje."}, // not read from the front
          std::pair{"101", "ERROR: No se pueden enviar mas de 100 mensajes."},
          std::pair{"1.000", "ERROR: No se pueden enviar mas de 100 mensajes."}}) {
        kovtest::escribir(&w, "txtNumEmail", QString::fromLatin1(numero));
        w.ProcesoEnviar();
        QCOMPARE(e.dialogos().ultimoMensaje(), QString::fromUtf8(mensaje));
    }
    kovtest::escribir(&w, "txtNumEmail", "1");
    // A line break in the subject is refused by the window before any connection.
    hijo<QComboBox>(&w, "txtTema")->setCurrentText(QStringLiteral("Hola\r\nBcc: x@y.example"));
    w.ProcesoEnviar();
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: Los campos del mensaje no pueden contener saltos de linea."));
    // Two copies, each refused by the server: the status line and the output box show it.
    hijo<QComboBox>(&w, "txtTema")->setCurrentText(QStringLiteral("Prueba"));
    kovtest::escribir(&w, "txtNumEmail", "2,4");
    // Sending opens no new message box. Failures go to the output box and the status line instead.
    const int mensajes = e.dialogos().mensajes.size();
    w.ProcesoEnviar();
    QCOMPARE(e.dialogos().mensajes.size(), mensajes);
    // "2,4" is sent as 2 copies, and the field is rewritten with the count used.
    QCOMPARE(hijo<QLineEdit>(&w, "txtNumEmail")->text(), QStringLiteral("2"));
    QCOMPARE(hijo<QLabel>(&w, "lblNumEmail")->text(), QStringLiteral("Nº emails:"));
    const QStringList salida = hijo<QPlainTextEdit>(&w, "txtOutput")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    // Each of the two copies adds one "Error 421: " line.
    QCOMPARE(salida.filter(QStringLiteral("Error 421: ")).size(), 2);
    QVERIFY2(hijo<QLabel>(&w, "lblStatus")->text().contains(QStringLiteral("421")), qPrintable(hijo<QLabel>(&w, "lblStatus")->text()));
    // The status line keeps the server's markup as text and shows it literally.
    QVERIFY(hijo<QLabel>(&w, "lblStatus")->text().contains(QStringLiteral("<a href=")));
    QVERIFY(muestraLiteral(hijo<QLabel>(&w, "lblStatus")));
    // The real message box that shows a server's text (the profile mailing's
    // failure) shows it as written too.
    {
        // The real message box runs its own event loop. The zero-delay timer fires inside it,
        // takes the active modal box and checks that its text label is plain text still holding
        // "<b>". It then closes the box so `mensaje` returns. If no box is modal at that moment,
        // `literal` stays false and the test fails.
        kov::ui::BackendReal real;
        bool literal = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            auto* texto = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            literal = texto && texto->textFormat() == Qt::PlainText && texto->text().contains(QStringLiteral("<b>"));
            box->done(QMessageBox::Ok);
        });
        real.mensaje(&w, hijo<QLabel>(&w, "lblStatus")->text(), QStringLiteral("Kovalis"), kov::ui::Botones::Aceptar,
                     kov::ui::Icono::Critico, false);
        QVERIFY(literal);
    }
    // Clearing keeps the blind copies and the lists.
    kovtest::escribir(&w, "txtBCC", "oculto@correo.example");
    // Clearing resets the count field to 1 but keeps the blind copy and the server list.
    w.Toolbar1_ButtonClick(QStringLiteral("Inicializar"));
    QCOMPARE(hijo<QLineEdit>(&w, "txtBCC")->text(), QStringLiteral("oculto@correo.example"));
    QCOMPARE(hijo<QLineEdit>(&w, "txtNumEmail")->text(), QStringLiteral("1"));
    QCOMPARE(servidores->count(), 28);
    // Leaving logs its exit line as the last entry.
    w.ProcesoSalir();
    QVERIFY(e.log().last().endsWith(QStringLiteral("INFORMACION|Salida de enviar email")));
    // Advanced mode is reset because the state is shared with later tests.
    st.ModoAvanzado = false;
}

void TstInternet::envioRegistro()
{
    kovtest::Entorno e;
    e.activarLog();
    QTemporaryDir buzon;
    Servidor s({script("servidor_smtp.py"), buzon.path()});
    auto& st = kov::estado();
    st.Configuracion.ServidorSMTP = QStringLiteral("127.0.0.1:%1").arg(s.puerto());
    // Without a sender address the first check refuses before any connection.
    st.Configuracion.EmailSMTP.clear();
    st.Configuracion.AccesoInternet = -1;
    RegistroEnviar w;
    // With no registration data the labels show their defaults.
    QCOMPARE(hijo<QLabel>(&w, "lblNombre")->text(), QStringLiteral("General"));
    QCOMPARE(hijo<QLabel>(&w, "lblOrganizacion")->text(), QStringLiteral("Usuario privado"));
    QVERIFY(!w.ProcesoEnviarRegistro());
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: Antes de enviar el registro debera configurar un "
                                                          "servidor SMTP y una direccion de correo."));
    st.Configuracion.EmailSMTP = QStringLiteral("yo@correo.example");
    st.Configuracion.AccesoInternet = 0;
    // With access off the send is refused and the mailbox stays empty.
    QVERIFY(!w.ProcesoEnviarRegistro());
    QVERIFY(recibidos(buzon.path()).isEmpty());
    st.Configuracion.AccesoInternet = -1;
    QVERIFY(w.ProcesoEnviarRegistro());
    const auto r = recibidos(buzon.path());
    QCOMPARE(r.size(), 1);
    // The body is the name, the organisation and four "No definido" lines, followed by an empty
    // line.
    QVERIFY(r[0]["datos"].toString().endsWith(QStringLiteral(
        "\r\n\r\nGeneral\r\nUsuario privado\r\nNo definido\r\nNo definido\r\nNo definido\r\nNo definido\r\n\r\n")));
    // The envelope recipient is fixed, not taken from the configuration.
    QCOMPARE(r[0]["para"].toVariant().toStringList(), QStringList{QStringLiteral("registro@norvelo.example")});
    QVERIFY(e.log().last().endsWith(QStringLiteral("INFORMACION|Enviado registro")));
    // A server that cannot be reached: reported, "Enviado registro" not logged.
    const int entradas = e.log().size();
    st.Configuracion.ServidorSMTP = QStringLiteral("127.0.0.1:1");
    QVERIFY(!w.ProcesoEnviarRegistro());
    QVERIFY(!e.log().mid(entradas).join(u'\n').contains(QStringLiteral("Enviado registro")));
    QVERIFY(e.dialogos().ultimoMensaje().startsWith(QStringLiteral("ERROR: No se ha podido enviar el registro")));
}

// ---- Search launchers ------------------------------------------------------------------

void TstInternet::buscadores_data()
{
    QTest::addColumn<QString>("grupo"); // option button
    QTest::addColumn<QString>("sitio");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("direccion");
    // The English engine uses "+" for blanks. The Spanish dictionary uses "%20" with "ñ" as
    // %C3%B1.
    QTest::newRow("ingles, +") << "optIngleses" << "DuckDuckGo" << "aceite motor"
                               << "https://duckduckgo.com/?q=aceite+motor";
    QTest::newRow("espanol, %20") << "optEspanoles" << "Diccionario de la lengua española" << "año bisiesto"
                                  << "https://dle.rae.es/a%C3%B1o%20bisiesto";
    QTest::newRow("vasco") << "optVascos" << "Wikipedia euskaraz" << "auto" << "https://eu.wikipedia.org/w/index.php?search=auto";
}

void TstInternet::buscadores()
{
    QFETCH(QString, grupo);
    QFETCH(QString, sitio);
    QFETCH(QString, texto);
    QFETCH(QString, direccion);
    kovtest::Entorno e;
    auto& st = kov::estado();
    st.Configuracion.AccesoInternet = -1;
    // The browser command has a trailing blank. The launch is recorded as the trimmed command plus
    // the address as a separate argument.
    st.ComandoNavegador = QStringLiteral("/prueba/navegador ");
    Buscadores w;
    auto* lista = hijo<QListWidget>(&w, "lstBuscadores");
    // The list stays empty until a group is chosen.
    QCOMPARE(lista->count(), 0);
    w.Toolbar1_ButtonClick(QStringLiteral("Buscar")); // nothing chosen: nothing happens
    QVERIFY(e.dialogos().programas.isEmpty() && e.dialogos().mensajes.isEmpty());
    // The group's option button is found by the object name in the `grupo` column.
    hijo<QRadioButton>(&w, grupo.toLatin1().constData())->click();
    const auto items = lista->findItems(sitio, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    lista->setCurrentItem(items[0]);
    kovtest::escribir(&w, "txtCadenaBuscar", texto);
    w.Toolbar1_ButtonClick(QStringLiteral("Buscar"));
    // Exactly one launch, with the address built from the chosen engine and the typed text.
    QCOMPARE(e.dialogos().programas, (QList<QStringList>{{QStringLiteral("/prueba/navegador"), direccion}}));
    // The typed text stays as typed.
    QCOMPARE(hijo<QLineEdit>(&w, "txtCadenaBuscar")->text(), texto);
    // "Todos" lists every row, sorted.
    kovtest::pulsar(&w, QStringLiteral("menuTodos"));
    QVERIFY(hijo<QRadioButton>(&w, "optTodos")->isChecked());
    QCOMPARE(lista->count(), 15);
    w.Toolbar1_ButtonClick(QStringLiteral("Inicializar"));
    QCOMPARE(lista->count(), 0);
}

void TstInternet::buscadorCoches()
{
    kovtest::Entorno e;
    e.activarLog();
    auto& st = kov::estado();
    st.Configuracion.AccesoInternet = -1;
    st.ComandoNavegador = QStringLiteral("/prueba/navegador ");
    // A row whose address has no marker, so a search with it gives the address unchanged.
    e.sql(QStringLiteral("INSERT INTO BuscadoresCoches VALUES (20, 'Sin marcador', 'https://coches.example/', 'si')"));
    BuscadorCoches w;
    // The brand list has 44 entries, "ROLLS-Royce" at index 33, and none selected at first.
    QCOMPARE(BuscadorCoches::Marcas().size(), 44);
    auto* marcas = hijo<QComboBox>(&w, "cbMarcas");
    QCOMPARE(marcas->count(), 44);
    QCOMPARE(marcas->itemText(33), QStringLiteral("ROLLS-Royce"));
    QVERIFY(marcas->currentText().isEmpty());
    auto* lista = hijo<QListWidget>(&w, "lstBuscadores");
    // Eight engines are listed, the inserted one among them.
    QCOMPARE(lista->count(), 8);
    // Picks the engine, sets the brand, clears earlier launches and clicks Buscar. It returns the
    // address of the first launch, or an empty string when nothing was launched.
    const auto buscar = [&](const QString& sitio, const QString& marca) {
        lista->setCurrentItem(lista->findItems(sitio, Qt::MatchExactly).value(0));
        marcas->setEditText(marca);
        e.dialogos().programas.clear();
        w.Toolbar1_ButtonClick(QStringLiteral("Buscar"));
        return e.dialogos().programas.value(0).value(1);
    };
    // The Wikipedia search capitalises each word and uses "%20" for the blank.
    QCOMPARE(buscar(QStringLiteral("Wikipedia en español"), QStringLiteral("ALFA ROMEO")),
             QStringLiteral("https://es.wikipedia.org/wiki/Alfa%20Romeo"));
    // The Google search lowercases the brand and keeps the hyphen.
    QCOMPARE(buscar(QStringLiteral("Google"), QStringLiteral("ROLLS-Royce")),
             QStringLiteral("https://www.google.es/search?q=rolls-royce"));
    // An empty brand leaves the query value empty.
    QCOMPARE(buscar(QStringLiteral("Google"), QString()), QStringLiteral("https://www.google.es/search?q="));
    // The engine without a marker is launched with its address unchanged.
    QCOMPARE(buscar(QStringLiteral("Sin marcador"), QStringLiteral("SEAT")), QStringLiteral("https://coches.example/"));
    // Internet access off: the launcher's own refusal, no browser.
    st.Configuracion.AccesoInternet = 0;
    // With access off nothing is launched, so the helper returns an empty string.
    QVERIFY(buscar(QStringLiteral("Google"), QStringLiteral("SEAT")).isEmpty());
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QStringLiteral("ERROR: Acceso a internet no activado en la configuración del programa."));
    w.Toolbar1_ButtonClick(QStringLiteral("Salir"));
    // Leaving logs its exit line as the last entry.
    QVERIFY(e.log().last().endsWith(QStringLiteral("INFORMACION|Salida de buscador de coches")));

    // A database without the table: an empty list and a message saying so.
    e.sql(QStringLiteral("DROP TABLE BuscadoresCoches"));
    // A window opened without the table lists nothing and says the table could not be read.
    BuscadorCoches sinTabla;
    QCOMPARE(hijo<QListWidget>(&sinTabla, "lstBuscadores")->count(), 0);
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: No se ha podido leer la tabla BuscadoresCoches."));
}

QTEST_MAIN(TstInternet)
#include "tst_internet.moc"
