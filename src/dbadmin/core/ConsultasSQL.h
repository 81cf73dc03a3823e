#pragma once
#include "dbadmin/core/LecturaProtegida.h"

#include <QAbstractTableModel>
#include <QVariantList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <mutex>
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

// A value too long to keep whole: its first kCaracteresCelda characters
// (bytes for a binary value, read as text) and its full length.
struct ValorCortado {
    QString inicio;
    qint64 longitud = 0;
    bool binario = false;
};

// What a statement of the SQL windows gave. A cell holds null, a whole
// number (qlonglong), a real (double), a text (QString), a binary value
// (QByteArray) or, for a value longer than kCaracteresCelda characters or
// bytes, a ValorCortado.
struct Lectura {
    QStringList columnas;
    QList<QVariantList> filas;
    bool recortada = false; // it had more rows than are read: the rest were left
    bool detenida = false;  // it ran past a limit and was stopped: the rows read until then
    Limite limite = Limite::Ninguno;
    int valoresCortados = 0; // values shown cut
    QString causa;           // Limite::Proceso: what became of the process ("terminó por la señal 11")
};

// The time limit of every statement run from now on: kMsMaximosLectura,
// unless a test lengthens it to keep it out of reach of the bound it
// checks (a memory limit met on a busy machine). The note under a result
// states the limit in force.
qint64 msLimiteLectura();
void fijarMsLimiteLectura(qint64 ms);

// Stops a statement running on another thread (detener may be called from
// any thread, before, during or after the statement): the process that runs
// it is killed at once.
class ControlLectura {
public:
    ControlLectura() = default;
    // A statement that may run `msLimite` milliseconds instead of
    // kMsMaximosLectura (the tests' shorter wait), run by `programa` instead
    // of the helper kovalis-lectura when that is given.
    explicit ControlLectura(qint64 msLimite, QString programa = {})
        : msLimite_(msLimite), programa_(std::move(programa))
    {
    }
    ControlLectura(const ControlLectura&) = delete;
    ControlLectura& operator=(const ControlLectura&) = delete;

    void detener();
    // The caller's own deadline passed (its wait outlasted the limit, as on a
    // machine so busy that the reading started late): stops as detener()
    // does, and the statement counts as stopped by the time limit, not by
    // the user.
    void vencer();
    bool pedido() const { return pedido_.load(); }
    bool vencido() const { return vencido_.load(); }
    qint64 msLimite() const { return msLimite_; }
    const QString& programa() const { return programa_; }

private:
    friend class AvisoLectura;
    std::atomic<bool> pedido_{false};
    std::atomic<bool> vencido_{false};
    std::mutex m_;
    int aviso_ = -1; // wakes the wait for the helper while it runs
    const qint64 msLimite_ = msLimiteLectura();
    const QString programa_;
};

// Runs `sentencia` on a read-only connection of its own to `ruta` (one
// statement; comments and empty statements around it are allowed) and reads
// its rows into `lectura`, up to its limits (LecturaProtegida.h). False
// (and `error` set) when the file is not there or is no database, or the
// statement is refused (half of a UTF-16 pair in it included), fails, would
// change anything or yields no rows to show. The statement runs in a helper process of its own
// (LecturaAparte.h), which the time limit or `control` ends at once, with
// the columns and rows it had read kept; on return that process, and any
// it started, has ended and holds nothing of the file, however long the
// system took to end it. Blocks the calling thread until then.
bool ejecutarLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error = nullptr,
                     ControlLectura* control = nullptr);

// The text of a cell as the grid shows it: numbers with the decimal comma
// whatever the system's language, a cut value with its full length.
QString textoCelda(const QVariant& valor);
// The note the result window shows under the grid: what was cut or why the
// statement stopped, and the limits; empty when the rows are all there and
// no value was cut.
QString notaLectura(const Lectura& l);

// The rows of a Lectura for a grid, read-only: a cell shows, and is read out
// to screen readers as, its textoCelda.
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

Q_DECLARE_METATYPE(kov::bdadmin::ValorCortado)
