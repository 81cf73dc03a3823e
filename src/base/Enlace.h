#pragma once
#include <QObject>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QString>
#include <QSqlQueryModel>
#include <QVariant>
#include <QHash>
#include <functional>
#include <optional>
#include <memory>

namespace kov::bd {

// The text a view shows in a cell. A grid that renders its cells in its own
// way (numbers with a decimal comma) hands it to its model, which gives it
// to screen readers as the cell's accessible text.
using TextoMostrado = std::function<QString(const QModelIndex&)>;

// A table model that addresses rows by SQLite's rowid, so tables without a
// key (as most of the program's are) update and delete exactly the row meant
// even when two rows hold the same values. Rows come in insertion order.
class ModeloTabla : public QSqlTableModel {
    Q_OBJECT
public:
    ModeloTabla(QObject* parent, const QSqlDatabase& db);
    bool select() override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setSoloLectura(bool v) { soloLectura_ = v; }
    bool soloLectura() const { return soloLectura_; }
    // ORDER BY terms put before rowid ("" keeps insertion order).
    void setOrden(const QString& orden) { orden_ = orden; }
    // Typed edits are written at once (on the next turn of the event loop).
    void setEscrituraInmediata(bool v) { escrituraInmediata_ = v; }
    // Fields a new row must have before it is stored, besides those the
    // table itself requires (NOT NULL without a default value).
    void setCamposObligatorios(const QStringList& campos) { obligatorios_ = campos; }
    // Writes pending changes. A change to a stored row that the database
    // refuses is dropped, the rows show again what is stored,
    // escrituraRechazada says which field and why, and the result is false.
    // A new row the database does not take yet (a required field still
    // empty, a repeated key) is never dropped here: it stays as typed, and
    // filaPendiente() says which field and why. A new row with nothing typed
    // in it is dropped without a word. A change to a stored row that the
    // database refuses (a repeated value, a busy file) stays on screen as
    // typed too, told once through escrituraRechazada, until it is written
    // or given up (descartarCambios); the rows shown stay as they are.
    // `avisar` false: a refused change is not told (the caller asks about it).
    bool guardar(bool avisar = true);
    // The row that the last guardar() left unstored, with its reason.
    struct FilaPendiente {
        int fila = -1;
        QString campo;  // the field to complete or correct
        QString motivo; // "falta CODREG", "en NºRECARGA, ya hay otro registro con el valor 7"
        bool nueva = true; // a new row; else a refused change of a stored record
        QString mensaje;   // for a refused change: what the user was told
    };
    std::optional<FilaPendiente> filaPendiente() const { return pendiente_; }
    // Gives up the new rows not stored yet.
    void descartarNuevas();
    // Cell `i`, whose change waits unstored, was typed in again with the
    // same text: it is the field last typed in its row.
    void tecleadaDeNuevo(const QModelIndex& i);
    // Gives up every change not stored: new rows and refused changes; the
    // rows show what is stored.
    void descartarCambios();
    // The identity of row `fila` (SQLite's rowid, of any sign); a new row
    // just stored has its rowid until the rows are read again; none for a
    // new row not stored or outside the rows.
    std::optional<long long> rowidDe(int fila) const;
    // The row that holds `rowid` (-1 when none does).
    int filaDe(long long rowid) const;
    // Whether row `fila` is a new row the last write stored (until the rows
    // are read again).
    bool filaNuevaGuardada(int fila) const
    {
        return fila >= static_cast<int>(rowids_.size()) && insertadas_.contains(fila);
    }
    // The condition of a search (a WHERE condition, "" for every row). A
    // record written through this model since the search was set stays in
    // the rows until the next search, even when it no longer matches it,
    // so the cursor does not lose it.
    void setBusqueda(const QString& condicion);
    // Whether row `fila` is a new row not yet stored (the grid's new-row line).
    bool filaNueva(int fila) const;
    // Whether row `fila` holds something typed and not stored (a new row,
    // or a stored record's change the database refused).
    bool filaCambiada(int fila) const;
    // Whether row `fila` is a new row in which nothing has been typed (or
    // only emptied again).
    bool filaNuevaVacia(int fila) const;
    void setTextoMostrado(TextoMostrado f) { textoMostrado_ = std::move(f); }
    // The field that is the table's rowid (its INTEGER PRIMARY KEY), "" for none.
    QString aliasRowid()
    {
        leerEsquema();
        return aliasRowid_;
    }
    // While rows are being taken out of the model (a new row given up): the
    // views' cursor moves by itself then, the user has not moved it.
    bool quitandoFilas() const { return quitando_; }

signals:
    // A write the database refused: the message to show, naming the field and the reason.
    void escrituraRechazada(const QString& mensaje);
    // The rows have been read again (after a write, or select()); rowids
    // and rows agree again.
    void releida();

protected:
    QString orderByClause() const override;
    QString selectStatement() const override;
    bool updateRowInTable(int row, const QSqlRecord& values) override;
    bool insertRowIntoTable(const QSqlRecord& values) override;
    bool deleteRowFromTable(int row) override;

private:
    // Reads the rowids of the rows about to be read; false when the file
    // cannot be read now (busy, damaged), and the rows shown stay.
    bool cargarRowids(std::vector<long long>& rowids);
    // A record written while a search holds stays in the rows.
    void conservar(long long rowid);
    bool lecturaFallida_ = false;
    // The search, with the records kept through it.
    QString condicion() const;
    QString busqueda_;
    QList<long long> conservados_;
    // The first field a new row still lacks ("" when none).
    QString faltaEnFilaNueva(int fila) const;
    std::vector<long long> rowids_;
    // New rows being stored, in the order they are sent, and the rowids
    // they were given (valid until the rows are read again).
    QList<int> filasEnvio_;
    QHash<int, long long> insertadas_;
    QStringList obligatorios_;
    // What the table itself says of its fields, read once per table: those
    // it requires, and the one that is the rowid (INTEGER PRIMARY KEY).
    void leerEsquema();
    QString tablaEsquema_;
    QStringList requeridos_;
    QString aliasRowid_;
    std::optional<FilaPendiente> pendiente_;
    TextoMostrado textoMostrado_;
    QString orden_;
    bool soloLectura_ = false;
    bool escrituraInmediata_ = true;
    bool guardadoPendiente_ = false;
    bool quitando_ = false;
    // The cells changed since the last write, for the message when it is refused.
    QList<QPersistentModelIndex> cambiadas_;
};

// Whether a record of `tabla` other than `rowid` (none: any record, for a
// new row) already holds `valor` in `campo`.
bool ValorRepetido(const QSqlDatabase& db, const QString& tabla, const QString& campo, const QVariant& valor,
                   std::optional<long long> rowid);

// The field the engine names in its reason for refusing a write
// ("UNIQUE constraint failed: Tabla.CAMPO"); empty when it names none.
QString CampoRechazado(const QSqlError& error);
// The fields of `registro` that a refused CHECK rule names (the engine
// quotes the rule, not the field); empty for any other refusal.
QStringList CamposDeRegla(const QSqlError& error, const QSqlRecord& registro);
// The message for a write of field `campo` (as the window calls it; value
// `valor`) that the database refused with `error`, in the program's words:
// which field and why ("ya hay otro registro con el valor 7", "no puede
// quedar vacío", "la base de datos es de solo lectura"...).
QString TextoRechazo(const QSqlError& error, const QString& campo, const QVariant& valor);
// The reason alone, in the program's words ("no puede quedar vacío"); a
// broken rule that bounds the field gives its bounds (MotivoFueraDeRango).
QString MotivoRechazo(const QSqlError& error, const QVariant& valor);
// Why a whole number out of its field's bounds is refused, in the words of
// every grid and record window: "debe ser un número entero entre -32768 y
// 32767".
QString MotivoFueraDeRango(long long minimo, long long maximo);
// A refused change told while it waits in its cell, typed or stored as
// typed: `mensaje` and how to give it up ("Pulse Escape para descartar el
// cambio."), in one wording for every refusal of a cell.
QString ConEscape(const QString& mensaje);
// What the user is told when a new row is left unstored: the field and why,
// and how to complete it or give it up; and the question when its window or
// table is left.
QString TextoFilaPendiente(const ModeloTabla::FilaPendiente& p);
QString PreguntaFilaPendiente(const ModeloTabla::FilaPendiente& p);
// What is left unstored, as a sentence ("La fila nueva no se ha guardado: falta CODREG.").
QString DescripcionPendiente(const ModeloTabla::FilaPendiente& p);

// Whether the engine refused because another program holds the file
// (SQLITE_BUSY or SQLITE_LOCKED, with their extended codes).
bool EsOcupada(const QSqlError& error);
// Why a command that reads or writes a table did nothing while another
// program holds the file, in the grids' own words (the reason
// MotivoRechazo gives for such a refusal): "la base de datos está ocupada
// por otro programa; pruebe de nuevo en un momento".
QString MotivoOcupada();
// What a window says of a record it could not store or delete, `accion`
// ("guardar", "borrar"), for reason `motivo`: one sentence, "ERROR: No se
// ha podido borrar el registro: <motivo>."
QString TextoRegistroNoHecho(const QString& accion, const QString& motivo);

// What the user is told when table `tabla` could not be opened by
// `enlace`: busy when another program holds the file (in the grids' own
// words), else that it cannot be opened.
QString TextoNoSeAbre(const class Enlace& enlace, const QString& tabla);

// The rows of a select statement, read-only.
class ModeloConsulta : public QSqlQueryModel {
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void setTextoMostrado(TextoMostrado f) { textoMostrado_ = std::move(f); }

private:
    TextoMostrado textoMostrado_;
};

// Table binding with its row set: the record source is a table name (matched
// without regard to case) or a select statement; moving, reading, adding,
// editing and deleting rows go through it, and bound grids show its model.
class Enlace : public QObject {
    Q_OBJECT
public:
    explicit Enlace(QObject* parent = nullptr);
    ~Enlace() override;

    void setBaseDatos(const QString& ruta) { ruta_ = ruta; }
    QString baseDatos() const { return ruta_; }
    void setOrigen(const QString& origen) { origen_ = origen; }
    QString origen() const { return origen_; }
    // For a table source: a WHERE condition and ORDER BY terms, applied at
    // the next refrescar(). The rows stay editable (unlike a select source).
    // Values in the condition must be bound-safe literals (see literalSql).
    void setFiltro(const QString& condicion) { filtro_ = condicion; }
    QString filtro() const { return filtro_; }
    void setOrden(const QString& orden) { orden_ = orden; }
    QString orden() const { return orden_; }
    // Opens the file and runs the record source anew. The binding has no
    // current row of its own: the grid bound to it keeps the one current
    // record (its cursor), and every command below names the record it acts
    // on by its identity. Fails on a missing file or table or a rejected
    // statement.
    bool refrescar();
    // Why the last operation failed; a write the database refused is told
    // in the program's words (MotivoRechazo).
    QString ultimoError() const { return error_; }
    // The engine's error of the last operation that failed (none when it
    // was not the engine's).
    QSqlError ultimoErrorSql() const { return errorSql_; }
    // Whether the last refrescar() failed because another program holds the
    // file (or it cannot be read just now), not because the table or the
    // file is missing: the rows shown stay as they were read last.
    bool ocupada() const;
    // The stored table name when the record source is a table.
    QString tabla() const { return tabla_; }

    // The rows as read, by place (a place is no identity: it changes with
    // every reading).
    int numFilas();
    int numCampos() const;
    QString nombreCampo(int campo) const;
    // A field of row `fila` (nothing outside the rows).
    QVariant valorFila(int fila, int campo) const;
    QString textoFila(int fila, int campo) const; // no value reads as ""
    // The identity of the stored record at row `fila` (none for a new row
    // not stored, outside the rows, or for a select statement).
    std::optional<long long> rowidDe(int fila) const;
    // Whether the record known as `rowid` is among the rows.
    bool contiene(long long rowid) const;
    // A field of the record known as `rowid` (nothing when it is not among
    // the rows).
    QVariant valor(long long rowid, int campo) const;
    QVariant valor(long long rowid, const QString& campo) const;

    // Adding a record, or editing the one known as `rowid`: the fields
    // written go into a buffer, stored by actualizar() (cancelar() drops it).
    bool anadir();
    bool editar(long long rowid);
    void escribir(int campo, const QVariant& v);
    void escribir(const QString& campo, const QVariant& v);
    // Stores the buffer; the identity of the record stored (none on failure).
    std::optional<long long> actualizar();
    void cancelar();
    // Deletes the record known as `rowid`, never the row that stands in its
    // place now.
    bool borrar(long long rowid);

    void setSoloLectura(bool v);
    bool soloLectura() const { return soloLectura_; }

    QAbstractItemModel* modelo() const;
    ModeloTabla* modeloTabla() const { return tabla_.isEmpty() ? nullptr : tablaModelo_.get(); }
    // What the grid on this binding shows in a cell, for every model the
    // binding reads from now on (see TextoMostrado).
    void setTextoMostrado(TextoMostrado f);
    QSqlDatabase db() const { return db_; }

private:
    bool fallo(const QString& e);
    // The row of the record known as `rowid` (-1 when none).
    int filaDe(long long rowid) const;

    QString ruta_;
    QString origen_;
    QString filtro_;
    QString orden_;
    QString tabla_;
    QString error_;
    QSqlError errorSql_;
    QSqlDatabase db_;
    std::unique_ptr<ModeloTabla> tablaModelo_;
    std::unique_ptr<ModeloConsulta> consultaModelo_;
    TextoMostrado textoMostrado_;
    enum class Modo { Ninguno, Anadiendo, Editando } modo_ = Modo::Ninguno;
    std::optional<long long> editando_; // the record being edited
    QSqlRecord buffer_;
    bool soloLectura_ = false;
};

} // namespace kov::bd
