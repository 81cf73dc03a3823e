#include "base/BaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

#include <chrono>

namespace kov::bd {

namespace {

// The engine's own handle of a connection of the Qt driver, or null.
sqlite3* manejador(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

sqlite3_stmt* sentenciaCompilada(const QSqlQuery& q)
{
    if (!q.result())
        return nullptr;
    const QVariant v = q.result()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(v.constData());
}

// Settings that may be read: the description of the tables and of the file.
// None of them may be given a value.
bool pragmaDeLectura(const char* nombre, const char* argumento)
{
    static const char* const informativos[] = {
        "table_info", "table_xinfo", "table_list", "index_list", "index_info", "index_xinfo", "foreign_key_list",
        "foreign_key_check", "database_list", "collation_list", "function_list", "module_list", "pragma_list",
        "compile_options", "integrity_check", "quick_check"};
    static const char* const valores[] = {
        "user_version", "schema_version", "application_id", "page_size", "page_count", "freelist_count",
        "encoding", "max_page_count", "auto_vacuum", "journal_mode", "query_only", "foreign_keys"};
    if (!nombre)
        return false;
    for (const char* n : informativos)
        if (sqlite3_stricmp(nombre, n) == 0)
            return true;
    // A setting is read when it is named alone; "= value" would change it.
    if (argumento)
        return false;
    for (const char* n : valores)
        if (sqlite3_stricmp(nombre, n) == 0)
            return true;
    return false;
}

// The authorizer of a protected connection: reading only.
int autorizarLectura(void*, int accion, const char* a1, const char* a2, const char*, const char*)
{
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // The tokenizer hook hands out and takes raw memory addresses; an
        // extension would run foreign code.
        if (a2 && (sqlite3_stricmp(a2, "fts3_tokenizer") == 0 || sqlite3_stricmp(a2, "load_extension") == 0))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        return pragmaDeLectura(a1, a2) ? SQLITE_OK : SQLITE_DENY;
    default:
        // Writes, schema changes, transactions and savepoints, ATTACH and
        // DETACH, ANALYZE, REINDEX, virtual tables.
        return SQLITE_DENY;
    }
}

qint64 ahoraMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Engine steps between two checks of a statement's limit.
constexpr int kPasosPorComprobacion = 1000;

std::function<QString()>& proveedorCarpeta()
{
    static std::function<QString()> f;
    return f;
}

QString nombreConexion(const QString& ruta)
{
    return QStringLiteral("kov:") + QFileInfo(ruta).absoluteFilePath();
}

} // namespace

void establecerCarpeta(std::function<QString()> carpeta) { proveedorCarpeta() = std::move(carpeta); }

QString rutaPorDefecto()
{
    const QString carpeta = proveedorCarpeta() ? proveedorCarpeta()() : QString();
    return QDir(carpeta.isEmpty() ? QDir::currentPath() : carpeta).filePath(QStringLiteral("kovalis.mdb"));
}

bool esBaseDatos(const QString& ruta)
{
    QFile f(ruta);
    if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QSqlDatabase conexion(const QString& ruta, QString* error)
{
    const QString nombre = nombreConexion(ruta);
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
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
    for (const QString& t : tablas(db, false))
        if (t.compare(buscado, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

bool protegerLectura(const QSqlDatabase& db)
{
    sqlite3* h = manejador(db);
    if (!h)
        return false;
    int hecho = 0;
    bool ok = sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, &hecho) == SQLITE_OK && hecho == 0;
    ok = sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, &hecho) == SQLITE_OK && hecho == 1 && ok;
    sqlite3_db_config(h, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(h, SQLITE_LIMIT_LENGTH, kLongitudMaximaLectura);
    ok = sqlite3_set_authorizer(h, autorizarLectura, nullptr) == SQLITE_OK && ok;
    return ok;
}

bool sentenciaSoloLee(const QSqlQuery& q)
{
    sqlite3_stmt* st = sentenciaCompilada(q);
    return st && sqlite3_stmt_readonly(st) != 0;
}

void cerrarTransaccionAbierta(const QSqlDatabase& db)
{
    sqlite3* h = manejador(db);
    if (!h || sqlite3_get_autocommit(h))
        return;
    // The authorizer refuses ROLLBACK like any other transaction statement:
    // step aside for this one.
    sqlite3_set_authorizer(h, nullptr, nullptr);
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(h, autorizarLectura, nullptr);
}

LimiteConsulta::LimiteConsulta(const QSqlDatabase& db, qint64 pasos, qint64 milisegundos)
    : db_(manejador(db)), pasosRestantes_(pasos), finMs_(ahoraMs() + milisegundos)
{
    if (db_)
        sqlite3_progress_handler(static_cast<sqlite3*>(db_), kPasosPorComprobacion, &LimiteConsulta::comprobar, this);
}

LimiteConsulta::~LimiteConsulta()
{
    if (db_)
        sqlite3_progress_handler(static_cast<sqlite3*>(db_), 0, nullptr, nullptr);
}

int LimiteConsulta::comprobar(void* limite)
{
    auto* l = static_cast<LimiteConsulta*>(limite);
    l->pasosRestantes_ -= kPasosPorComprobacion;
    if (l->pasosRestantes_ < 0 || ahoraMs() > l->finMs_)
        l->superado_ = true;
    return l->superado_ ? 1 : 0;
}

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
    QSqlField campo(QString(), QMetaType(QMetaType::QString));
    campo.setValue(valor);
    if (db.driver())
        return db.driver()->formatValue(campo);
    QString t = valor;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace kov::bd
