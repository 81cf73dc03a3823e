#pragma once
#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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

// What a statement of the SQL windows gave.
struct Lectura {
    QStringList columnas;
    QList<QVariantList> filas;
    bool recortada = false; // it had more rows than are read: the rest were left
    bool detenida = false;  // it ran past its limit and was stopped: the rows read until then
};
// The most rows read of one statement, and the work it may take (engine
// steps and time) before it is stopped.
inline constexpr int kFilasMaximasLectura = 10000;
inline constexpr qint64 kPasosMaximosLectura = 100'000'000;
inline constexpr qint64 kMsMaximosLectura = 10'000;

// Runs `sentencia` on the read-only connection to `ruta` (one statement; a
// final ";" is allowed) and reads its rows into `lectura`, up to the limits
// above. False (and `error` set) when the statement is refused, fails,
// would change anything or yields no rows to show. The statement is
// finished on return: nothing of it stays open on the file.
bool ejecutarLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error = nullptr);

// The rows of a Lectura for a grid, read-only.
class ModeloLectura : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void poner(Lectura l);
    const Lectura& lectura() const { return l_; }
    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

private:
    Lectura l_;
};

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
