/*
 * Opens and tracks connections to the program's SQLite files through Qt's named connection
 * registry, with one name per absolute file path. conexion reuses an open connection while its
 * file still exists. Otherwise it checks the file header, opens the file with the current busy
 * wait and runs a test read before handing the connection out. cerrar and cerrarTodas remove those
 * names again. The remaining functions work on an open connection: they list and match table
 * names, quote identifiers and values, and rewrite LIKE patterns.
 */
#include "base/BaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

namespace kov::bd {

namespace {

std::function<QString()>& proveedorCarpeta()
{
    static std::function<QString()> f;
    return f;
}

// The "kov:" prefix marks the program's own connections for cerrarTodas. The absolute path makes
// "a/base.db" and "./a/base.db" share one connection.
QString nombreConexion(const QString& ruta)
{
    return QStringLiteral("kov:") + QFileInfo(ruta).absoluteFilePath();
}

} // namespace

void establecerCarpeta(std::function<QString()> carpeta) { proveedorCarpeta() = std::move(carpeta); }

QString rutaPorDefecto()
{
    // A provider that is unset, or that returns an empty string, falls back to the current folder.
    const QString carpeta = proveedorCarpeta() ? proveedorCarpeta()() : QString();
    return QDir(carpeta.isEmpty() ? QDir::currentPath() : carpeta).filePath(QStringLiteral("kovalis.mdb"));
}

bool esBaseDatos(const QString& ruta)
{
    QFile f(ruta);
    if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    // Compares the first 16 bytes with the SQLite format header, including its final zero byte. A
    // shorter file reads fewer bytes and fails the comparison.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

namespace {
// Read only when a connection is opened or probed, so changing it does not affect connections that
// are already open.
int g_esperaOcupado = 2000;
} // namespace

void fijarEsperaOcupado(int milisegundos) { g_esperaOcupado = milisegundos; }

QSqlDatabase conexion(const QString& ruta, QString* error)
{
    const QString nombre = nombreConexion(ruta);
    // A registered connection is reused while it is open and its file still exists. If the file
    // has gone, the connection is closed and the checks below report the missing file.
    if (QSqlDatabase::contains(nombre)) {
        QSqlDatabase db = QSqlDatabase::database(nombre, true);
        if (db.isOpen() && QFileInfo::exists(ruta))
            return db;
        db.close();
    }
    if (!QFileInfo::exists(ruta)) {
        if (error)
            *error = QStringLiteral("No se encuentra la base de datos %1").arg(ruta);
        return {};
    }
    if (!esBaseDatos(ruta)) {
        if (error)
            *error = QStringLiteral("El fichero %1 no es una base de datos valida").arg(ruta);
        return {};
    }
    QSqlDatabase db = QSqlDatabase::contains(nombre)
        ? QSqlDatabase::database(nombre, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(QFileInfo(ruta).absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_esperaOcupado));
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return {};
    }
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // A damaged file opens but fails on first read: check it now.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (error)
            *error = QStringLiteral("La base de datos %1 esta dañada").arg(ruta);
        db.close();
        return {};
    }
    return db;
}

bool libreAhora(QSqlDatabase db)
{
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // Example: with the default 2000 ms, the probe sets the wait to 0, so a locked file fails at
    // once instead of after two seconds. The saved value is then put back.
    int espera = g_esperaOcupado;
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        espera = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    const bool libre = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    q.finish();
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(espera));
    return libre;
}

QSqlDatabase principal(QString* error) { return conexion(rutaPorDefecto(), error); }

void cerrar(const QString& ruta)
{
    const QString nombre = nombreConexion(ruta);
    if (!QSqlDatabase::contains(nombre))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nombre, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

void cerrarTodas()
{
    for (const QString& nombre : QSqlDatabase::connectionNames()) {
        if (!nombre.startsWith(QStringLiteral("kov:")))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::database(nombre, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }
}

QStringList tablas(const QSqlDatabase& db, bool incluirSistema)
{
    QStringList out;
    if (!db.isOpen())
        return out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")))
        return out;
    while (q.next())
        out << q.value(0).toString();
    // The catalogue query lists only the tables recorded in it, so sqlite_master itself is
    // appended by hand. Without system tables, every name starting with "sqlite_", in any case, is
    // dropped.
    if (incluirSistema)
        out << QStringLiteral("sqlite_master");
    else
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const QString& t) { return t.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive); }),
                  out.end());
    return out;
}

std::optional<QString> nombreTabla(const QSqlDatabase& db, const QString& nombre)
{
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty())
        return std::nullopt;
    // Example: " coches " is trimmed and matches a stored "Coches", which is returned with its
    // stored case.
    for (const QString& t : tablas(db, false))
        if (t.compare(buscado, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

// Walks the text once and copies it unchanged, except inside the first quoted literal after the
// word LIKE. Example: SELECT * FROM t WHERE n LIKE 'a*b?' becomes ... LIKE 'a%b_', while the *
// after SELECT stays because it lies outside any literal. A doubled quote inside a literal is
// copied whole and the literal goes on.
QString adaptarSentencia(const QString& sentencia)
{
    QString out;
    out.reserve(sentencia.size());
    bool trasLike = false; // the next literal is a LIKE pattern
    const int n = sentencia.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sentencia[i];
        if (c == u'\'') {
            const bool patron = trasLike;
            out += c;
            for (++i; i < n; ++i) {
                QChar d = sentencia[i];
                if (d == u'\'') {
                    out += d;
                    if (i + 1 < n && sentencia[i + 1] == u'\'') {
                        out += sentencia[++i];
                        continue;
                    }
                    break;
                }
                if (patron && d == u'*')
                    d = u'%';
                else if (patron && d == u'?')
                    d = u'_';
                out += d;
            }
            trasLike = false;
            continue;
        }
        if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (sentencia[j].isLetterOrNumber() || sentencia[j] == u'_'))
                ++j;
            const QString palabra = sentencia.mid(i, j - i);
            // Any word other than LIKE clears the flag. Spaces keep it, and any other character
            // clears it further down.
            trasLike = palabra.compare(QStringLiteral("LIKE"), Qt::CaseInsensitive) == 0;
            out += palabra;
            i = j - 1;
            continue;
        }
        if (!c.isSpace())
            trasLike = false;
        out += c;
    }
    return out;
}

QString citar(const QString& identificador)
{
    QString s = identificador;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

QString literalSql(const QSqlDatabase& db, const QString& valor)
{
    // The field is typed as text so that the driver formats the value as a quoted string. With no
    // driver, single quotes are doubled by hand.
    QSqlField campo(QString(), QMetaType(QMetaType::QString));
    campo.setValue(valor);
    if (db.driver())
        return db.driver()->formatValue(campo);
    QString t = valor;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace kov::bd
