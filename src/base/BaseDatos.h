#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The program's database file, kovalis.mdb (an SQLite file): opening it
// without ever creating it, and checking table names against its catalogue.
namespace kov::bd {

// The application folder is given by the program (the current folder until
// it is): `carpeta` is asked each time the path is needed.
void establecerCarpeta(std::function<QString()> carpeta);
// Full path of kovalis.mdb in the application folder.
QString rutaPorDefecto();

// Whether `ruta` is an existing SQLite database file (checked by its header).
bool esBaseDatos(const QString& ruta);

// The connection for the database at `ruta`, opened on first use and kept
// for the run. A missing or non-database file gives an invalid (closed)
// connection and `error` says why; the file is never created.
QSqlDatabase conexion(const QString& ruta, QString* error = nullptr);
// The connection to kovalis.mdb in the application folder.
QSqlDatabase principal(QString* error = nullptr);
// Closes every connection (exit, restore, tests).
void cerrarTodas();
// Closes the connection to one file (before it is replaced or compacted).
void cerrar(const QString& ruta);

// The stored name of a table, matched without regard to case against the
// database's own catalogue; empty when there is no such table.
std::optional<QString> nombreTabla(const QSqlDatabase& db, const QString& nombre);
// Tables of the database, system tables included, in catalogue order.
QStringList tablas(const QSqlDatabase& db, bool incluirSistema = true);
// An identifier quoted for SQL ("a""b").
QString citar(const QString& identificador);
// A text value as an SQL literal quoted by the database driver ('O''Neil'),
// for conditions that cannot take bound parameters (a table model's filter).
QString literalSql(const QSqlDatabase& db, const QString& valor);

// Makes an open connection able to read and nothing else, whatever is typed
// on it: the engine refuses, while compiling, any statement that would
// change data, the schema or a setting, open a transaction or a savepoint,
// attach another file or copy the database (VACUUM); the tokenizer hook of
// the full-text engine is switched off, the engine runs defensively, and a
// single value may hold at most kLongitudMaximaLectura bytes. False when the
// connection is not an open SQLite one.
bool protegerLectura(const QSqlDatabase& db);
inline constexpr int kLongitudMaximaLectura = 16 * 1024 * 1024;

// Whether a statement prepared on a protected connection only reads (the
// engine's own verdict on the compiled statement).
bool sentenciaSoloLee(const QSqlQuery& q);

// Rolls back a transaction left open on a protected connection, so the
// program's own writes never wait on it.
void cerrarTransaccionAbierta(const QSqlDatabase& db);

// Bounds the work of the statements run on a protected connection while it
// lives: once they have run `pasos` engine steps or `milisegundos` of time,
// the engine stops them with an error.
class LimiteConsulta {
public:
    LimiteConsulta(const QSqlDatabase& db, qint64 pasos, qint64 milisegundos);
    ~LimiteConsulta();
    LimiteConsulta(const LimiteConsulta&) = delete;
    LimiteConsulta& operator=(const LimiteConsulta&) = delete;
    // Whether the limit stopped a statement.
    bool superado() const { return superado_; }

private:
    static int comprobar(void* limite);
    void* db_ = nullptr;
    qint64 pasosRestantes_;
    qint64 finMs_;
    bool superado_ = false;
};

// Adapts a select statement written with the old engine's pattern rules:
// in the text literal after LIKE, "*" is any run of characters and "?" any
// one character ("%" and "_" here). Everything else is left as written.
QString adaptarSentencia(const QString& sentencia);

} // namespace kov::bd
