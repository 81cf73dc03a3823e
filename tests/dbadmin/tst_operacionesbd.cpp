#include "support/Entorno.h"

#include "base/Configuracion.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "dbadmin/core/OperacionesBD.h"
#include "base/BaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace kov;
using namespace kov::bdadmin;

namespace {

// Every row of every user table, as text, to compare two databases row for row.
QStringList volcado(const QString& ruta)
{
    QStringList out;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("volcado"));
    db.setDatabaseName(ruta);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open()) {
        for (const QString& t : bd::tablas(db, false)) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(bd::citar(t)));
            while (q.next()) {
                QStringList f;
                for (int i = 0; i < q.record().count(); ++i)
                    f << q.value(i).toString();
                out << t + u'|' + f.join(u'|');
            }
        }
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("volcado"));
    return out;
}

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A database whose pages after the schema are overwritten.
void danar(const QString& ruta)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 tam = f.size();
    QVERIFY(tam > 8 * 4096);
    f.seek(2 * 4096);
    f.write(QByteArray(int(tam - 3 * 4096), '\x5a'));
}

} // namespace

class TstOperacionesBD : public QObject {
    Q_OBJECT
private slots:
    void compactarConTemporalAnterior();
    void compactarFalla_data();
    void compactarFalla();
    void repararSana();
    void repararDanada();
    void regenerar();
    void regenerarRehusaExistente();
    void regenerarLimites_data();
    void regenerarLimites();
    void copiaIdaYVuelta();
    void restaurarDanadaNoToca();
    void copiaFallidaDejaLaAnterior();
    void hayCopia_data();
    void hayCopia();
    void secretosSoloPropietario_data();
    void secretosSoloPropietario();
    void restauracionInterrumpida_data();
    void restauracionInterrumpida();
    void copiaInterrumpida_data();
    void copiaInterrumpida();
};

// A leftover scratch file is removed first; the compacted database holds the
// same rows, no scratch file stays and the log writes again afterwards.
void TstOperacionesBD::compactarConTemporalAnterior()
{
    kovtest::Entorno e;
    e.activarLog();
    e.escribir(kFicheroTemporal, "resto de una compactacion anterior");
    e.sql(QStringLiteral("CREATE TABLE Relleno (x TEXT)"));
    for (int i = 0; i < 200; ++i)
        e.sql(QStringLiteral("INSERT INTO Relleno VALUES ('%1')").arg(QString(500, u'x')));
    e.sql(QStringLiteral("DELETE FROM Relleno"));
    const QString mdb = e.fichero(QStringLiteral("kovalis.mdb"));
    const QStringList antes = volcado(mdb);
    const qint64 tamAntes = QFileInfo(mdb).size();

    const Resultado r = compactar(mdb);
    QVERIFY2(r.ok, qPrintable(r.descripcion));
    QVERIFY(!QFileInfo::exists(e.fichero(kFicheroTemporal)));
    QCOMPARE(volcado(mdb), antes);
    QVERIFY(QFileInfo(mdb).size() < tamAntes);
    EscribirLogSistema(QStringLiteral("tras compactar"));
    QCOMPARE(e.log().last().section(u'|', 1), QStringLiteral("SISTEMA|tras compactar"));
}

void TstOperacionesBD::compactarFalla_data()
{
    QTest::addColumn<QByteArray>("contenido"); // null: no file
    QTest::addColumn<int>("numero");
    QTest::newRow("no existe") << QByteArray() << int(kErrNoExiste);
    QTest::newRow("no es base de datos") << QByteArray("texto cualquiera") << int(kErrNoEsBaseDatos);
}

// A missing or foreign file is refused with its number; nothing is left.
void TstOperacionesBD::compactarFalla()
{
    QFETCH(QByteArray, contenido);
    QFETCH(int, numero);
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("otra.mdb"));
    if (!contenido.isNull())
        e.escribir(QStringLiteral("otra.mdb"), contenido);
    const Resultado r = compactar(ruta);
    QVERIFY(!r.ok);
    QCOMPARE(r.numero, numero);
    QVERIFY(!r.descripcion.isEmpty());
    QVERIFY(!QFileInfo::exists(e.fichero(kFicheroTemporal)));
    QCOMPARE(leer(ruta), contenido.isNull() ? QByteArray() : contenido);
    QVERIFY(!reparar(ruta).ok);
}

void TstOperacionesBD::repararSana()
{
    kovtest::Entorno e;
    const QString mdb = e.fichero(QStringLiteral("kovalis.mdb"));
    const QStringList antes = volcado(mdb);
    const Resultado r = reparar(mdb);
    QVERIFY(r.ok);
    QCOMPARE(r.descripcion, QStringLiteral("No se han encontrado daños."));
    QCOMPARE(volcado(mdb), antes);
}

// A damaged file is reported (repaired with what was found, or refused),
// never passed as sound; the file is still there.
void TstOperacionesBD::repararDanada()
{
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("danada.mdb"));
    QVERIFY(QFile::copy(e.fichero(QStringLiteral("kovalis.mdb")), ruta));
    danar(ruta);
    const Resultado r = reparar(ruta);
    QVERIFY(r.descripcion != QStringLiteral("No se han encontrado daños."));
    QVERIFY(!r.descripcion.isEmpty());
    if (r.ok)
        QVERIFY(esBaseKovalis(ruta));
    else
        QCOMPARE(r.numero, int(kErrDanada));
    QVERIFY(QFileInfo::exists(ruta));
    QVERIFY(!QFileInfo::exists(e.fichero(kFicheroTemporal)));
}

// Twenty tables, 134 fields in order, a primary key on the first field of
// each, no rows; kovalis.mdb untouched.
void TstOperacionesBD::regenerar()
{
    kovtest::Entorno e;
    const QByteArray principal = leer(e.fichero(QStringLiteral("kovalis.mdb")));
    const QString ruta = rutaRegenerada(e.ruta() + u'/');
    QCOMPARE(ruta, e.fichero(QStringLiteral("kovalis2.mdb")));
    const Resultado r = crearBaseDatos(ruta);
    QVERIFY2(r.ok, qPrintable(r.descripcion));
    QCOMPARE(r.descripcion, QFileInfo(ruta).absoluteFilePath());

    QSqlDatabase db = bd::conexion(ruta);
    QVERIFY(db.isOpen());
    QStringList esperadas;
    int campos = 0;
    for (const TablaBase& t : tablasBase())
        esperadas << t.nombre;
    QCOMPARE(bd::tablas(db, false), esperadas);
    QCOMPARE(esperadas.size(), 20);
    for (const TablaBase& t : tablasBase()) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bd::citar(t.nombre))));
        int i = 0;
        while (q.next()) {
            QCOMPARE(q.value(QStringLiteral("name")).toString(), t.campos[i].nombre);
            QCOMPARE(q.value(QStringLiteral("pk")).toInt(), i == 0 ? 1 : 0);
            ++i;
        }
        QCOMPARE(i, t.campos.size());
        campos += i;
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(bd::citar(t.nombre))) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
    QCOMPARE(campos, 134);
    QCOMPARE(tablasBase()[0].campos[8].nombre, QStringLiteral("Nº de cilindros/posición"));
    QCOMPARE(tablasBase()[9].nombre, QStringLiteral("OtaParking"));
    bd::cerrar(ruta);
    QCOMPARE(leer(e.fichero(QStringLiteral("kovalis.mdb"))), principal);
}

void TstOperacionesBD::regenerarRehusaExistente()
{
    kovtest::Entorno e;
    e.escribir(QStringLiteral("kovalis2.mdb"), "anterior");
    const Resultado r = crearBaseDatos(e.fichero(QStringLiteral("kovalis2.mdb")));
    QVERIFY(!r.ok);
    QCOMPARE(r.numero, int(kErrYaExiste));
    QCOMPARE(r.descripcion, QStringLiteral("La base de datos ya existe."));
    QCOMPARE(e.leer(QStringLiteral("kovalis2.mdb")), QByteArray("anterior"));
}

void TstOperacionesBD::regenerarLimites_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<bool>("admitida");
    QTest::newRow("entero de 16 bits") << QStringLiteral("INSERT INTO Avisos VALUES (32767, 'a', 'b')") << true;
    QTest::newRow("entero demasiado grande") << QStringLiteral("INSERT INTO Avisos VALUES (32768, 'a', 'b')") << false;
    QTest::newRow("entero negativo limite") << QStringLiteral("INSERT INTO Avisos VALUES (-32768, 'a', 'b')") << true;
    QTest::newRow("texto en entero") << QStringLiteral("INSERT INTO Avisos VALUES ('x', 'a', 'b')") << false;
    QTest::newRow("texto de 255") << QStringLiteral("INSERT INTO Avisos VALUES (1, 'a', '%1')").arg(QString(255, u'z')) << true;
    QTest::newRow("texto de 256") << QStringLiteral("INSERT INTO Avisos VALUES (1, 'a', '%1')").arg(QString(256, u'z')) << false;
    QTest::newRow("memo largo") << QStringLiteral("INSERT INTO Glosario VALUES (1, 'a', '%1')").arg(QString(5000, u'z')) << true;
    QTest::newRow("clave repetida") << QStringLiteral("INSERT INTO Avisos VALUES (7, 'a', 'b'); INSERT INTO Avisos VALUES (7, 'c', 'd')") << false;
}

void TstOperacionesBD::regenerarLimites()
{
    QFETCH(QString, sentencia);
    QFETCH(bool, admitida);
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("kovalis2.mdb"));
    QVERIFY(crearBaseDatos(ruta).ok);
    QSqlDatabase db = bd::conexion(ruta);
    bool ok = true;
    for (const QString& s : sentencia.split(QStringLiteral("; ")))
        ok = QSqlQuery(db).exec(s) && ok;
    QCOMPARE(ok, admitida);
}

// Backup then restore gives back the configuration byte for byte and the
// database row for row; the configuration copy is owner-only.
void TstOperacionesBD::copiaIdaYVuelta()
{
    kovtest::Entorno e;
    e.activarLog();
    EscribirLogInformacion(QStringLiteral("antes de la copia"));
    const QByteArray config("\x01\x02configuracion\xe1\r\n", 18);
    e.escribir(QStringLiteral("kovalis.cfg"), config);
    QDir(e.ruta()).mkdir(QStringLiteral("copias"));
    const QString carpeta = e.fichero(QStringLiteral("copias"));
    const QString mdb = e.fichero(QStringLiteral("kovalis.mdb"));
    const QStringList antes = volcado(mdb);

    QVERIFY(!kov::bdadmin::hayCopia(carpeta));
    // A backup killed on the way into this folder left its new database.
    e.escribir(QStringLiteral("copias/kovalis.bmd.nuevo.tmp"), "a medias");
    const Resultado r = hacerCopia(e.ruta(), carpeta);
    QVERIFY2(r.ok, qPrintable(r.descripcion));
    QVERIFY(kov::bdadmin::hayCopia(carpeta));
    QCOMPARE(QFileInfo(carpeta + QStringLiteral("/kovalis.bcf")).permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(leer(carpeta + QStringLiteral("/kovalis.bcf")), config);
    QCOMPARE(volcado(carpeta + QStringLiteral("/kovalis.bmd")), antes);
    QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList({"kovalis.bcf", "kovalis.bmd"}));

    // Changes after the backup are undone by the restore.
    EscribirLogInformacion(QStringLiteral("despues de la copia"));
    e.escribir(QStringLiteral("kovalis.cfg"), "otra");
    const Resultado rr = restaurarCopia(carpeta, e.ruta());
    QVERIFY2(rr.ok, qPrintable(rr.descripcion));
    QCOMPARE(leer(e.fichero(QStringLiteral("kovalis.cfg"))), config);
    QCOMPARE(volcado(mdb), antes);
    QVERIFY(LogEnlazado());
    QVERIFY(!QFileInfo::exists(mdb + QStringLiteral(".restaurada.tmp")));
}

// A damaged backup or one that is no database of ours is refused before
// anything is replaced.
void TstOperacionesBD::restaurarDanadaNoToca()
{
    kovtest::Entorno e;
    e.escribir(QStringLiteral("kovalis.cfg"), "actual");
    QDir(e.ruta()).mkdir(QStringLiteral("copias"));
    const QString carpeta = e.fichero(QStringLiteral("copias"));
    QVERIFY(hacerCopia(e.ruta(), carpeta).ok);
    danar(carpeta + QStringLiteral("/kovalis.bmd"));
    e.escribir(QStringLiteral("kovalis.cfg"), "cambiada");
    const QByteArray mdb = e.leer(QStringLiteral("kovalis.mdb"));

    const Resultado r = restaurarCopia(carpeta, e.ruta());
    QVERIFY(!r.ok);
    QCOMPARE(e.leer(QStringLiteral("kovalis.mdb")), mdb);
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), QByteArray("cambiada"));

    // A sound SQLite file that is not a Kovalis database.
    QFile::remove(carpeta + QStringLiteral("/kovalis.bmd"));
    QVERIFY(crearBaseDatos(carpeta + QStringLiteral("/kovalis.bmd")).ok);
    bd::cerrarTodas();
    QString motivo;
    QVERIFY(!esBaseKovalis(carpeta + QStringLiteral("/kovalis.bmd"), &motivo));
    QCOMPARE(motivo, QStringLiteral("La copia no es una base de datos de Kovalis"));
    QVERIFY(!restaurarCopia(carpeta, e.ruta()).ok);
    QCOMPARE(e.leer(QStringLiteral("kovalis.mdb")), mdb);
}

// When the database copy cannot be put in place, the earlier backup's
// configuration is left as it was (or no lone configuration is left).
void TstOperacionesBD::copiaFallidaDejaLaAnterior()
{
    kovtest::Entorno e;
    e.escribir(QStringLiteral("kovalis.cfg"), "nueva");
    QDir(e.ruta()).mkpath(QStringLiteral("copias/kovalis.bmd"));
    const QString carpeta = e.fichero(QStringLiteral("copias"));

    QVERIFY(!hacerCopia(e.ruta(), carpeta).ok);
    QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList());

    e.escribir(QStringLiteral("copias/kovalis.bcf"), "anterior");
    const Resultado r = hacerCopia(e.ruta(), carpeta);
    QVERIFY(!r.ok);
    QCOMPARE(r.numero, int(kErrEscritura));
    QCOMPARE(e.leer(QStringLiteral("copias/kovalis.bcf")), QByteArray("anterior"));
    QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList{"kovalis.bcf"});
}

void TstOperacionesBD::hayCopia_data()
{
    QTest::addColumn<QStringList>("ficheros");
    QTest::addColumn<bool>("hay");
    QTest::newRow("las dos") << QStringList{"kovalis.bmd", "kovalis.bcf"} << true;
    QTest::newRow("solo la base") << QStringList{"kovalis.bmd"} << false;
    QTest::newRow("solo la configuracion") << QStringList{"kovalis.bcf"} << false;
    QTest::newRow("en mayusculas") << QStringList{"KOVALIS.BMD", "KOVALIS.BCF"} << false;
    QTest::newRow("ninguna") << QStringList{} << false;
    // A backup killed after putting its database in place: the staged
    // configuration belongs to it.
    QTest::newRow("configuracion preparada sola")
        << QStringList{"kovalis.bmd", "kovalis.bcf.nuevo.tmp"} << true;
    // Killed before: the staged pair is no backup.
    QTest::newRow("las dos preparadas")
        << QStringList{"kovalis.bmd", "kovalis.bmd.nuevo.tmp", "kovalis.bcf.nuevo.tmp"} << false;
}

void TstOperacionesBD::hayCopia()
{
    QFETCH(QStringList, ficheros);
    QFETCH(bool, hay);
    kovtest::Entorno e(false);
    for (const QString& f : ficheros)
        e.escribir(f, "x");
    QCOMPARE(kov::bdadmin::hayCopia(e.ruta()), hay);
}

void TstOperacionesBD::secretosSoloPropietario_data()
{
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<bool>("existia"); // an earlier file readable by all
    QTest::newRow("primera configuracion") << QStringLiteral("kovalis.cfg") << false;
    QTest::newRow("configuracion legible por todos") << QStringLiteral("kovalis.cfg") << true;
    QTest::newRow("primera copia") << QStringLiteral("copias/kovalis.bcf") << false;
    QTest::newRow("copia legible por todos") << QStringLiteral("copias/kovalis.bcf") << true;
}

// The settings and their backup hold passwords: with the usual umask their
// bytes are never in a file that others may read, neither in the copy
// being written nor in the file it becomes.
void TstOperacionesBD::secretosSoloPropietario()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, fichero);
    QFETCH(bool, existia);
    kovtest::Entorno e;
    QDir(e.ruta()).mkdir(QStringLiteral("copias"));
    const bool copia = fichero.startsWith(QLatin1String("copias/"));
    if (copia)
        QVERIFY(EscribirConfiguracion(RegistroConfiguracion{}));
    if (existia) {
        e.escribir(fichero, "antes");
        QVERIFY(QFile::setPermissions(e.fichero(fichero), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                               | QFile::ReadOther));
    }
    QList<int> modosAlEscribir;
    const mode_t anterior = ::umask(022);
    setAntesDeConfirmarEscritura([&](const QFileDevice& f) {
        struct stat st {};
        modosAlEscribir << (::fstat(f.handle(), &st) == 0 ? int(st.st_mode & 0777) : -1);
    });
    const auto restaurar = qScopeGuard([anterior] {
        setAntesDeConfirmarEscritura(nullptr);
        ::umask(anterior);
    });
    RegistroConfiguracion r;
    r.PasswordSMTP = QStringLiteral("secreta");
    QVERIFY(copia ? hacerCopia(e.ruta(), e.fichero(QStringLiteral("copias"))).ok : EscribirConfiguracion(r));
    QCOMPARE(modosAlEscribir, QList<int>{0600});
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(e.fichero(fichero)).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
#else
    QSKIP("file modes are a POSIX matter");
#endif
}

void TstOperacionesBD::restauracionInterrumpida_data()
{
    QTest::addColumn<int>("paso");
    QTest::addColumn<bool>("restaurada"); // the pair at the next start: the backup's, or the one before
    QTest::newRow("base preparada") << int(PasoRestauracion::BasePreparada) << false;
    QTest::newRow("configuracion preparada") << int(PasoRestauracion::ConfiguracionPreparada) << false;
    QTest::newRow("base en su sitio") << int(PasoRestauracion::BaseEnSuSitio) << true;
}

// A restore killed at any step: the next start finds the database and the
// settings of one moment, both from before the restore or both from the
// backup, and no staged copy left.
void TstOperacionesBD::restauracionInterrumpida()
{
    QFETCH(int, paso);
    QFETCH(bool, restaurada);
    kovtest::Entorno e;
    e.activarLog();
    e.escribir(QStringLiteral("kovalis.cfg"), "de la copia");
    QDir(e.ruta()).mkdir(QStringLiteral("copias"));
    QVERIFY(hacerCopia(e.ruta(), e.fichero(QStringLiteral("copias"))).ok);
    const QStringList baseCopia = volcado(e.fichero(QStringLiteral("kovalis.mdb")));
    EscribirLogInformacion(QStringLiteral("despues de la copia"));
    e.escribir(QStringLiteral("kovalis.cfg"), "actual");
    const QStringList baseActual = volcado(e.fichero(QStringLiteral("kovalis.mdb")));
    QVERIFY(baseActual != baseCopia);

    // The files as a run killed at that step leaves them, in another folder.
    QTemporaryDir muerta;
    setPuntoRestauracion([&](PasoRestauracion p) {
        if (int(p) != paso)
            return;
        for (const QFileInfo& f : QDir(e.ruta()).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::copy(f.absoluteFilePath(), QDir(muerta.path()).filePath(f.fileName()));
    });
    const Resultado r = restaurarCopia(e.fichero(QStringLiteral("copias")), e.ruta());
    setPuntoRestauracion(nullptr);
    QVERIFY2(r.ok, qPrintable(r.descripcion));
    QVERIFY(QFileInfo::exists(QDir(muerta.path()).filePath(QStringLiteral("kovalis.mdb"))));

    borrarCopiasInterrumpidas(muerta.path());
    const QDir d(muerta.path());
    QCOMPARE(leer(d.filePath(QStringLiteral("kovalis.cfg"))), restaurada ? QByteArray("de la copia") : QByteArray("actual"));
    QCOMPARE(volcado(d.filePath(QStringLiteral("kovalis.mdb"))), restaurada ? baseCopia : baseActual);
    QCOMPARE(d.entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden), QStringList());
    // The restore that was not killed went through.
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), QByteArray("de la copia"));
    QCOMPARE(QDir(e.ruta()).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TstOperacionesBD::copiaInterrumpida_data()
{
    QTest::addColumn<int>("paso");
    QTest::addColumn<bool>("nueva"); // the pair the folder holds: the new backup's, or the earlier one
    QTest::newRow("base preparada") << int(PasoCopia::BasePreparada) << false;
    QTest::newRow("configuracion preparada") << int(PasoCopia::ConfiguracionPreparada) << false;
    QTest::newRow("base en su sitio") << int(PasoCopia::BaseEnSuSitio) << true;
}

// A backup killed at any step over an earlier one leaves a folder whose
// pair is of one moment: both files of the earlier backup or both of the
// new one. So does a second backup into that folder killed in its turn, and
// a restore from it brings back that pair.
void TstOperacionesBD::copiaInterrumpida()
{
    QFETCH(int, paso);
    QFETCH(bool, nueva);
    kovtest::Entorno e;
    e.activarLog();
    const QString mdb = e.fichero(QStringLiteral("kovalis.mdb"));
    const QString copias = e.fichero(QStringLiteral("copias"));
    QDir(e.ruta()).mkdir(QStringLiteral("copias"));
    e.escribir(QStringLiteral("kovalis.cfg"), "anterior");
    QVERIFY(hacerCopia(e.ruta(), copias).ok);
    const QStringList baseAnterior = volcado(mdb);
    EscribirLogInformacion(QStringLiteral("despues de la primera copia"));
    e.escribir(QStringLiteral("kovalis.cfg"), "nueva");
    const QStringList baseNueva = volcado(mdb);
    QVERIFY(baseNueva != baseAnterior);
    const QByteArray configEsperada = nueva ? "nueva" : "anterior";
    const QStringList baseEsperada = nueva ? baseNueva : baseAnterior;

    // The pair a restore reads in a folder.
    const auto par = [](const QString& carpeta) {
        return qMakePair(leer(rutaConfiguracionCopia(carpeta)), volcado(QDir(carpeta).filePath(kCopiaBaseDatos)));
    };
    // The folder as a run killed at a step leaves it, copied elsewhere.
    const auto muerteEn = [](PasoCopia cual, const QString& carpeta, const QString& muerta) {
        setPuntoCopia([=](PasoCopia p) {
            if (p != cual)
                return;
            for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::copy(f.absoluteFilePath(), QDir(muerta).filePath(f.fileName()));
        });
    };
    const auto sinPreparados = [](const QString& carpeta) {
        return QDir(carpeta).entryList({QStringLiteral("*.tmp*")}, QDir::Files | QDir::Hidden).isEmpty();
    };

    QTemporaryDir muerta;
    muerteEn(PasoCopia(paso), copias, muerta.path());
    const Resultado r = hacerCopia(e.ruta(), copias);
    setPuntoCopia(nullptr);
    QVERIFY2(r.ok, qPrintable(r.descripcion));
    QVERIFY(kov::bdadmin::hayCopia(muerta.path()));
    QCOMPARE(par(muerta.path()), qMakePair(configEsperada, baseEsperada));
    // The backup that was not killed went through and left nothing staged.
    QCOMPARE(par(copias), qMakePair(QByteArray("nueva"), baseNueva));
    QVERIFY(sinPreparados(copias));

    // A later backup into the folder the killed run left settles it first:
    // killed right after staging its own database, it still leaves that pair.
    EscribirLogInformacion(QStringLiteral("antes de la tercera copia"));
    e.escribir(QStringLiteral("kovalis.cfg"), "tercera");
    QTemporaryDir otraMuerta;
    muerteEn(PasoCopia::BasePreparada, muerta.path(), otraMuerta.path());
    QVERIFY(hacerCopia(e.ruta(), muerta.path()).ok);
    setPuntoCopia(nullptr);
    QCOMPARE(par(otraMuerta.path()), qMakePair(configEsperada, baseEsperada));
    QCOMPARE(par(muerta.path()).first, QByteArray("tercera"));
    QVERIFY(sinPreparados(muerta.path()));

    // A restore from it brings back that pair.
    const Resultado rr = restaurarCopia(otraMuerta.path(), e.ruta());
    QVERIFY2(rr.ok, qPrintable(rr.descripcion));
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), configEsperada);
    QCOMPARE(volcado(mdb), baseEsperada);
}

QTEST_MAIN(TstOperacionesBD)
#include "tst_operacionesbd.moc"
