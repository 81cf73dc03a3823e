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
// How long a connection opened from now on waits for a file another
// program holds before its statement fails (2000 ms unless set; the key
// sequence tests shorten it).
void fijarEsperaOcupado(int milisegundos);
// Whether the file of `db` can be read at once: asked without waiting for
// another program that holds it.
bool libreAhora(QSqlDatabase db);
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

// Adapts a select statement written with the old engine's pattern rules:
// in the text literal after LIKE, "*" is any run of characters and "?" any
// one character ("%" and "_" here). Everything else is left as written.
QString adaptarSentencia(const QString& sentencia);

} // namespace kov::bd
