#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QSqlQueryModel;

// Statements of the SQL windows: the builder's select statement, the typed
// statement as it is handed over, running a statement read-only, and the
// small table manager's search.
namespace kov::bdadmin {

// The text carrying the current select statement between the SQL windows:
// empty at start, never cleared.
QString& SentenciaSQL();

// The builder's tables, in the order they enter the statement.
struct TablaAsistente {
    QString casilla;  // "Check1"
    QString titulo;   // "Avisos"
    QString tabla;    // "Avisos"
    QString tooltip;
};
const QList<TablaAsistente>& tablasAsistente();

struct DatosAsistente {
    QStringList tablas;                   // ticked tables, in the order above
    QStringList campos;                   // items "Tabla.[Campo]", in list order
    std::array<QString, 5> condiciones;   // as typed
    std::array<bool, 4> o{};              // OR box after condition k ticked
    QString orden;                        // sort item, "" for none
    bool descendente = false;
};

// The list item of a field: "Consumos" and "KM" give "Consumos.[KM]".
QString elementoCampo(const QString& tabla, const QString& campo);
// The select statement, or nothing when no table is ticked or no field listed.
std::optional<QString> construirSentencia(const DatosAsistente& d);

// The typed statement as run: a ";" is added when it does not end with one.
QString sentenciaDirecta(const QString& texto);

// Runs `sentencia` on a read-only connection to `ruta` and puts its rows in
// `modelo`. False (and `error` set) when the statement fails, changes data
// or yields no rows to show.
bool ejecutarLectura(QSqlQueryModel& modelo, const QString& ruta, const QString& sentencia, QString* error = nullptr);

// The three tables of the small table manager.
QStringList tablasMiniGes();
// Column widths in twips of one of them (empty for any other name).
QList<double> anchosMiniGes(const QString& tabla);
// The search condition: `campo` (one of the table's fields, checked by the
// caller) contains `texto` anywhere, "*" in it standing for any run of
// characters; the text goes in as a quoted literal with "%", "_" and "\"
// taken as themselves.
QString condicionBusqueda(const QSqlDatabase& db, const QString& campo, const QString& texto);

} // namespace kov::bdadmin
