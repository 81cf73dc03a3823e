#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <variant>

// Whole-table work of the history windows, straight on the database so it
// stays quick on large tables: counting, the peseta/euro conversions,
// emptying the table, the row lines of the exports and the key check.
// `orden` is an SQL ordering ("LITROS DESC"); rows with equal keys, and
// every row when it is empty, keep their insertion order.
namespace kov::historicos {

constexpr double PesetasPorEuro = 166.386;

// Number of rows; 0 when the table cannot be read.
// -1 when the table cannot be read (a busy or damaged file).
int contarFilas(const QSqlDatabase& db, const QString& tabla);

// An amount converted: to euros rounded to two decimals, to pesetas to the
// nearest whole peseta (halves away from zero).
double convertirImporte(double importe, bool aEuros);

// The records a command reaches: every record of the table, or the one
// known by its rowid (of any sign: no number stands for "every record").
struct TodosLosRegistros {};
inline constexpr TodosLosRegistros todosLosRegistros{};
using Registros = std::variant<TodosLosRegistros, long long>;

// Converts the amount field of `registros`. Rows whose amount is empty or
// not a number are left as they are. One transaction: all rows or none; an
// amount whose result would not fit the field (cabeEnCampo) converts none.
// False with `error` on failure, in the program's words (a file another
// program holds is told as busy).
bool convertirImportes(QSqlDatabase db, const QString& tabla, const QString& campo, bool aEuros,
                       const Registros& registros, QString* error = nullptr);
// The same for several amount fields at once, in one transaction.
bool convertirImportes(QSqlDatabase db, const QString& tabla, const QStringList& campos, bool aEuros,
                       const Registros& registros, QString* error = nullptr);

// Deletes every row.
bool borrarTodas(QSqlDatabase db, const QString& tabla, QString* error = nullptr);

// The ORDER BY clause for an ordering, with the insertion order breaking ties.
QString clausulaOrden(const QString& orden);

// Calls `porFila` with the values of `campos` of every row, in order.
bool recorrerFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos, const QString& orden,
                   const std::function<void(const QVariantList&)>& porFila);

// The last `n` rows in order (fewer when the table has fewer), first to last.
QList<QVariantList> ultimasFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos,
                                 const QString& orden, int n);

// Row lines of an export: the cells of `campos` as the grid shows them,
// joined by one TAB, or by `separadores[i - 1]` before the i-th cell where given.
QStringList lineasFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos,
                        const QString& orden, const QStringList& separadores = {});

} // namespace kov::historicos
