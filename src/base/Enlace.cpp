#include "base/Enlace.h"

#include "base/BaseDatos.h"
#include "base/Numeros.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTimer>

namespace kov::bd {

namespace {

// A cell with no value shows no value: a screen reader that finds no text
// of its own for a cell reads the shown value as text, and a typed null
// (a number field with nothing in it, the new-row line) reads as "0".
QVariant sinNulo(const QVariant& v, int role)
{
    return role == Qt::DisplayRole && v.isNull() ? QVariant() : v;
}

} // namespace

// ---------------------------------------------------------------- ModeloTabla

ModeloTabla::ModeloTabla(QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db)
{
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    // Connected before any view's selection model, so it is known first.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { quitando_ = true; });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { quitando_ = false; });
}

QString ModeloTabla::orderByClause() const
{
    return orden_.isEmpty() ? QStringLiteral("ORDER BY rowid") : QStringLiteral("ORDER BY %1, rowid").arg(orden_);
}

bool ModeloTabla::select()
{
    // The rows are read in one read transaction, their rowids first: a file
    // another program holds is found out before the rows shown are cleared,
    // and they stay as they are (what is stored as last read, and any
    // change the database refused, as typed) until it is free again.
    QSqlDatabase db = database();
    const bool transaccion = db.isOpen() && db.transaction();
    std::vector<long long> rowids;
    if (!cargarRowids(rowids)) {
        if (transaccion)
            db.rollback();
        lecturaFallida_ = true;
        return false;
    }
    const bool ok = QSqlTableModel::select();
    if (ok)
        while (canFetchMore())
            fetchMore();
    if (transaccion)
        db.commit();
    insertadas_.clear();
    pendiente_.reset();
    cambiadas_.clear();
    rowids_ = ok ? std::move(rowids) : std::vector<long long>{};
    emit releida();
    return ok;
}

bool ModeloTabla::cargarRowids(std::vector<long long>& rowids)
{
    QSqlQuery q(database());
    QString sql = QStringLiteral("SELECT rowid FROM %1").arg(citar(tableName()));
    if (const QString c = condicion(); !c.isEmpty())
        sql += QStringLiteral(" WHERE ") + c;
    sql += QLatin1Char(' ') + orderByClause();
    if (!q.exec(sql)) {
        setLastError(q.lastError());
        return false;
    }
    while (q.next())
        rowids.push_back(q.value(0).toLongLong());
    if (q.lastError().isValid()) {
        setLastError(q.lastError());
        return false;
    }
    return true;
}

void ModeloTabla::setBusqueda(const QString& condicion)
{
    busqueda_ = condicion;
    conservados_.clear();
}

QString ModeloTabla::condicion() const
{
    if (busqueda_.isEmpty() || conservados_.isEmpty())
        return busqueda_;
    QStringList ids;
    for (long long id : std::as_const(conservados_))
        ids << QString::number(id);
    return QStringLiteral("(%1) OR rowid IN (%2)").arg(busqueda_, ids.join(u','));
}

QString ModeloTabla::selectStatement() const
{
    // The table's own statement, with the search and the records kept
    // through it (the base class knows only one filter, and reads the rows
    // again whenever it changes).
    const QString sql = database().driver()->sqlStatement(QSqlDriver::SelectStatement, tableName(), record(), false);
    if (sql.isEmpty())
        return {};
    QString s = sql;
    if (const QString c = condicion(); !c.isEmpty())
        s += QStringLiteral(" WHERE ") + c;
    return s + QLatin1Char(' ') + orderByClause();
}

void ModeloTabla::conservar(long long rowid)
{
    if (!busqueda_.isEmpty() && !conservados_.contains(rowid))
        conservados_ << rowid;
}

std::optional<long long> ModeloTabla::rowidDe(int fila) const
{
    if (fila >= 0 && fila < static_cast<int>(rowids_.size()))
        return rowids_[fila];
    if (const auto it = insertadas_.constFind(fila); it != insertadas_.cend())
        return *it;
    return std::nullopt;
}

int ModeloTabla::filaDe(long long rowid) const
{
    const auto it = std::find(rowids_.begin(), rowids_.end(), rowid);
    if (it != rowids_.end())
        return static_cast<int>(it - rowids_.begin());
    for (auto i = insertadas_.cbegin(); i != insertadas_.cend(); ++i)
        if (*i == rowid)
            return i.key();
    return -1;
}

bool ModeloTabla::filaCambiada(int fila) const
{
    if (fila < 0 || fila >= rowCount())
        return false;
    for (int c = 0; c < columnCount(); ++c)
        if (isDirty(index(fila, c)))
            return true;
    return false;
}

Qt::ItemFlags ModeloTabla::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (soloLectura_)
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool ModeloTabla::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (soloLectura_)
        return false;
    if (!QSqlTableModel::setData(index, value, role))
        return false;
    if (role == Qt::EditRole)
        cambiadas_ << QPersistentModelIndex(index);
    if (escrituraInmediata_ && !guardadoPendiente_) {
        guardadoPendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            guardadoPendiente_ = false;
            // A record whose change was refused waits, like a new row, for
            // the user to leave it: what is typed meanwhile is tried
            // without a word, and told when the record is left.
            const bool esperando = pendiente_ && !pendiente_->nueva;
            // Stored already (a row written as it was left), or only the
            // untouched new-row line left: nothing to write, and the line,
            // where the user may be typing, stays.
            bool tecleado = false;
            for (int f = 0; f < rowCount() && !tecleado; ++f)
                tecleado = filaCambiada(f) && !filaNuevaVacia(f);
            if (tecleado)
                guardar(!esperando);
        });
    }
    return true;
}

QVariant ModeloTabla::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && textoMostrado_ && index.isValid())
        return textoMostrado_(index);
    return sinNulo(QSqlTableModel::data(index, role), role);
}

bool ModeloTabla::filaNueva(int fila) const
{
    return fila >= 0 && fila < rowCount() && !rowidDe(fila) && isDirty(index(fila, 0));
}

bool ModeloTabla::filaNuevaVacia(int fila) const
{
    if (!filaNueva(fila))
        return false;
    // Typed in and emptied again is nothing typed: such a row is never
    // stored as a record of empty fields.
    for (const QPersistentModelIndex& i : cambiadas_)
        if (i.isValid() && i.row() == fila && !QSqlTableModel::data(i, Qt::EditRole).isNull())
            return false;
    return true;
}

QString ModeloTabla::faltaEnFilaNueva(int fila) const
{
    const QSqlRecord r = record(fila);
    for (const QString& campo : obligatorios_ + requeridos_) {
        const int i = r.indexOf(campo);
        if (i >= 0 && r.value(i).isNull())
            return r.fieldName(i);
    }
    return {};
}

void ModeloTabla::tecleadaDeNuevo(const QModelIndex& i)
{
    for (qsizetype k = 0; k < cambiadas_.size(); ++k)
        if (cambiadas_[k] == QPersistentModelIndex(i)) {
            cambiadas_.move(k, cambiadas_.size() - 1);
            return;
        }
}

void ModeloTabla::descartarNuevas()
{
    for (int f = rowCount() - 1; f >= 0; --f)
        if (filaNueva(f)) {
            revertRow(f);
            for (qsizetype k = cambiadas_.size() - 1; k >= 0; --k)
                if (!cambiadas_[k].isValid() || cambiadas_[k].row() == f)
                    cambiadas_.removeAt(k);
        }
    pendiente_.reset();
}

QVariant ModeloTabla::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QVariant();
    return QSqlTableModel::headerData(section, orientation, role);
}

bool ModeloTabla::guardar(bool avisar)
{
    pendiente_.reset();
    if (soloLectura_) {
        revertAll();
        cambiadas_.clear();
        return false;
    }
    // A new-row line that nothing was typed in goes without a word.
    for (int f = rowCount() - 1; f >= 0; --f)
        if (filaNuevaVacia(f))
            revertRow(f);
    if (!isDirty()) {
        cambiadas_.clear();
        return true;
    }
    leerEsquema();
    // The new rows being stored, and a required field one of them lacks:
    // such a row is not sent, it waits as typed.
    filasEnvio_.clear();
    for (int f = 0; f < rowCount(); ++f)
        if (filaNueva(f)) {
            filasEnvio_ << f;
            const QString falta = faltaEnFilaNueva(f);
            if (!falta.isEmpty()) {
                pendiente_ = FilaPendiente{f, falta, QStringLiteral("falta %1").arg(falta)};
                return false;
            }
        }
    // The cells being written, with what was typed, for the message.
    QList<QPair<QString, QVariant>> escritas;
    for (const QPersistentModelIndex& i : std::as_const(cambiadas_))
        escritas.append(i.isValid() ? qMakePair(record().fieldName(i.column()), QSqlTableModel::data(i, Qt::EditRole))
                                    : qMakePair(QString(), QVariant()));
    lecturaFallida_ = false;
    if (submitAll()) { // the rows are read again
        cambiadas_.clear();
        return true;
    }
    if (lecturaFallida_ && !isDirty()) {
        // Written, but the rows could not be read again (another program
        // took the file in between): they show what was written.
        cambiadas_.clear();
        return true;
    }
    const QSqlError error = lastError();
    // The row refused: the rows are sent in order, those before it were
    // stored, so it is the first one still changed.
    int fila = -1;
    for (int f = 0; f < rowCount() && fila < 0; ++f)
        if (filaCambiada(f))
            fila = f;
    // The field refused: the one the engine names, else the one whose rule
    // broke (the field a CHECK rule names; of several, the last one typed),
    // else the last one typed in that row.
    QString campo = CampoRechazado(error);
    // The one field whose type the engine checks is the key that is the
    // rowid itself (whole numbers only, never emptied in a stored record).
    if (campo.isEmpty() && (error.nativeErrorCode().toInt() & 0xFF) == 20 /* datatype mismatch */)
        campo = aliasRowid_;
    const bool nombrado = !campo.isEmpty();
    const QStringList regla = nombrado ? QStringList() : CamposDeRegla(error, record());
    QVariant valor;
    for (int k = 0; k < cambiadas_.size(); ++k) {
        const QPersistentModelIndex& i = cambiadas_[k];
        if (!i.isValid() || i.row() != fila)
            continue;
        const QString nombre = escritas.value(k).first;
        const bool esEse = nombrado ? nombre.compare(campo, Qt::CaseInsensitive) == 0
                                    : regla.isEmpty() || regla.contains(nombre, Qt::CaseInsensitive);
        if (esEse) {
            valor = escritas.value(k).second;
            if (!nombrado)
                campo = nombre;
        }
    }
    if (campo.isEmpty() && regla.size() == 1 && fila >= 0) {
        campo = regla.first();
        valor = QSqlTableModel::data(index(fila, record().indexOf(campo)), Qt::EditRole);
    }
    if (filaNueva(fila)) {
        // A new row refused stays as typed, waiting to be completed or given up.
        QString motivo = MotivoRechazo(error, valor);
        const QString motor = error.databaseText();
        if (motor.startsWith(QLatin1String("NOT NULL constraint failed")))
            motivo = QStringLiteral("falta %1").arg(campo);
        else if (!campo.isEmpty())
            motivo = QStringLiteral("en %1, %2").arg(campo, motivo);
        pendiente_ = FilaPendiente{fila, campo, motivo, true, {}};
        return false;
    }
    // A refused change of a stored record stays on screen as typed, with
    // the rows as they were: told once, then tried again when the row is
    // left, or given up with Escape.
    const QString mensaje = ConEscape(TextoRechazo(error, campo, valor));
    pendiente_ = FilaPendiente{fila, campo, MotivoRechazo(error, valor), false, mensaje};
    if (avisar)
        emit escrituraRechazada(mensaje);
    return false;
}

void ModeloTabla::descartarCambios()
{
    revertAll();
    cambiadas_.clear();
    pendiente_.reset();
}

void ModeloTabla::leerEsquema()
{
    if (tablaEsquema_ == tableName())
        return;
    tablaEsquema_ = tableName();
    requeridos_.clear();
    aliasRowid_.clear();
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(citar(tableName())))) {
        // Read again next time (the file may only be busy now).
        tablaEsquema_.clear();
        return;
    }
    QStringList claves;
    while (q.next()) {
        const QString campo = q.value(1).toString();
        const bool entera = q.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (q.value(5).toInt() > 0)
            claves << (entera ? campo : QString());
        // A required field: NOT NULL with no default value (an INTEGER
        // PRIMARY KEY is the rowid, which the engine gives).
        if (q.value(3).toInt() != 0 && q.value(4).isNull() && !(q.value(5).toInt() > 0 && entera))
            requeridos_ << campo;
    }
    // A single INTEGER PRIMARY KEY is the rowid itself: changing it moves the record.
    if (claves.size() == 1)
        aliasRowid_ = claves.first();
}

bool ModeloTabla::insertRowIntoTable(const QSqlRecord& values)
{
    if (!QSqlTableModel::insertRowIntoTable(values))
        return false;
    // The row keeps its identity until the rows are read again, so that a
    // grid can find it after the reading.
    if (!filasEnvio_.isEmpty()) {
        QSqlQuery q(database());
        if (q.exec(QStringLiteral("SELECT last_insert_rowid()")) && q.next()) {
            const long long id = q.value(0).toLongLong();
            insertadas_.insert(filasEnvio_.takeFirst(), id);
            conservar(id);
        }
    }
    return true;
}

bool ModeloTabla::updateRowInTable(int row, const QSqlRecord& values)
{
    const std::optional<long long> id = rowidDe(row);
    if (!id)
        return QSqlTableModel::updateRowInTable(row, values);
    QStringList sets;
    QVariantList binds;
    for (int i = 0; i < values.count(); ++i) {
        if (!values.isGenerated(i))
            continue;
        sets << citar(values.fieldName(i)) + QStringLiteral("=?");
        binds << values.value(i);
    }
    if (sets.isEmpty())
        return true;
    QSqlQuery q(database());
    q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(citar(tableName()), sets.join(u',')));
    for (const QVariant& v : binds)
        q.addBindValue(v);
    q.addBindValue(*id);
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    // A new value of the rowid's own field is the record's new identity.
    leerEsquema();
    long long nuevo = *id;
    if (!aliasRowid_.isEmpty()) {
        const int i = values.indexOf(aliasRowid_);
        if (i >= 0 && values.isGenerated(i) && !values.value(i).isNull()) {
            nuevo = values.value(i).toLongLong();
            if (row < static_cast<int>(rowids_.size()))
                rowids_[row] = nuevo;
            else
                insertadas_.insert(row, nuevo);
        }
    }
    conservar(nuevo);
    return true;
}

bool ModeloTabla::deleteRowFromTable(int row)
{
    const std::optional<long long> id = rowidDe(row);
    if (!id)
        return QSqlTableModel::deleteRowFromTable(row);
    QSqlQuery q(database());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(citar(tableName())));
    q.addBindValue(*id);
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    return true;
}

bool ValorRepetido(const QSqlDatabase& db, const QString& tabla, const QString& campo, const QVariant& valor,
                   std::optional<long long> rowid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?%3")
                  .arg(citar(tabla), citar(campo), rowid ? QStringLiteral(" AND rowid<>?") : QString()));
    q.addBindValue(valor);
    if (rowid)
        q.addBindValue(*rowid);
    return q.exec() && q.next() && q.value(0).toLongLong() > 0;
}

QString CampoRechazado(const QSqlError& error)
{
    const QString motor = error.databaseText();
    const int dos = motor.indexOf(QLatin1String("constraint failed: "));
    if (dos < 0)
        return {};
    const QString c = motor.mid(dos + 19).section(u',', 0, 0).trimmed().section(u'.', 1);
    return c.contains(u' ') ? QString() : c;
}

QStringList CamposDeRegla(const QSqlError& error, const QSqlRecord& registro)
{
    const QString motor = error.databaseText();
    const QString prefijo = QStringLiteral("CHECK constraint failed: ");
    if (!motor.startsWith(prefijo))
        return {};
    // The rule as the engine quotes it (or its name): the fields it names,
    // as whole words outside quoted texts.
    QString regla = motor.mid(prefijo.size());
    regla.replace(QRegularExpression(QStringLiteral("'(?:[^']|'')*'")), QStringLiteral(" "));
    QStringList campos;
    for (int i = 0; i < registro.count(); ++i) {
        const QString nombre = registro.fieldName(i);
        const QRegularExpression palabra(QStringLiteral("(?<![\\w\\x{BA}\\x{AA}])") + QRegularExpression::escape(nombre)
                                             + QStringLiteral("(?![\\w\\x{BA}\\x{AA}])"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::UseUnicodePropertiesOption);
        if (regla.contains(palabra))
            campos << nombre;
    }
    return campos;
}

QString MotivoRechazo(const QSqlError& error, const QVariant& valor)
{
    const QString motor = error.databaseText();
    QString texto;
    if (!valor.isValid() || valor.isNull())
        texto = QString();
    else if (valor.metaType().id() == QMetaType::Double)
        texto = num::TextoExacto(valor.toDouble());
    else
        texto = valor.toString();
    const int codigo = error.nativeErrorCode().toInt() & 0xFF;
    if (motor.startsWith(QLatin1String("UNIQUE constraint failed")) || motor.startsWith(QLatin1String("PRIMARY KEY")))
        return QStringLiteral("ya hay otro registro con el valor %1").arg(texto);
    if (motor.startsWith(QLatin1String("NOT NULL constraint failed")))
        return QStringLiteral("no puede quedar vacío");
    if (motor.startsWith(QLatin1String("FOREIGN KEY constraint failed")))
        return QStringLiteral("el valor %1 no está en la tabla a la que remite").arg(texto);
    if (motor.startsWith(QLatin1String("CHECK constraint failed"))) {
        // A rule that bounds the field: its bounds, as the record windows say them.
        static const QRegularExpression entre(
            QStringLiteral("\\bBETWEEN\\s+(-?\\d+)\\s+AND\\s+(-?\\d+)"),
            QRegularExpression::CaseInsensitiveOption);
        auto m = entre.globalMatch(motor);
        if (m.hasNext()) {
            const QRegularExpressionMatch rango = m.next();
            if (!m.hasNext())
                return MotivoFueraDeRango(rango.captured(1).toLongLong(), rango.captured(2).toLongLong());
        }
    }
    if (motor.startsWith(QLatin1String("CHECK constraint failed")) || codigo == 20 /* datatype mismatch */
        || codigo == 19 /* any other constraint */)
        return QStringLiteral("el valor \"%1\" no es válido para ese campo").arg(texto);
    switch (codigo) {
    case 3: case 23: return QStringLiteral("no hay permiso para escribir en la base de datos");
    case 5: case 6: return MotivoOcupada();
    case 7: return QStringLiteral("no queda memoria libre");
    case 8: return QStringLiteral("la base de datos es de solo lectura");
    case 10: return QStringLiteral("no se ha podido escribir en el disco");
    case 11: case 26: return QStringLiteral("el fichero de la base de datos está dañado");
    case 13: return QStringLiteral("no queda sitio en el disco");
    case 14: return QStringLiteral("no se puede abrir el fichero de la base de datos");
    case 18: return QStringLiteral("el valor es demasiado largo");
    default: break;
    }
    // Whatever else the engine says stays out of the message: it is not in
    // the user's language. Its number tells support what happened.
    if (codigo > 0)
        return QStringLiteral("la base de datos no lo ha aceptado (código %1)").arg(error.nativeErrorCode());
    return QStringLiteral("la base de datos no lo ha aceptado");
}

bool EsOcupada(const QSqlError& error)
{
    const int codigo = error.nativeErrorCode().toInt() & 0xFF;
    return error.isValid() && (codigo == 5 || codigo == 6);
}

QString MotivoOcupada()
{
    return QStringLiteral("la base de datos está ocupada por otro programa; pruebe de nuevo en un momento");
}

QString TextoRegistroNoHecho(const QString& accion, const QString& motivo)
{
    QString texto = QStringLiteral("ERROR: No se ha podido %1 el registro: %2").arg(accion, motivo.trimmed());
    if (!texto.endsWith(u'.'))
        texto += u'.';
    return texto;
}

QString MotivoFueraDeRango(long long minimo, long long maximo)
{
    return QStringLiteral("debe ser un número entero entre %1 y %2").arg(minimo).arg(maximo);
}

QString TextoRechazo(const QSqlError& error, const QString& campo, const QVariant& valor)
{
    const QString motivo = MotivoRechazo(error, valor);
    if (campo.isEmpty())
        return QStringLiteral("ERROR: No se ha guardado el cambio: %1.").arg(motivo);
    return QStringLiteral("ERROR: No se ha guardado el campo %1: %2.").arg(campo, motivo);
}

QString ConEscape(const QString& mensaje)
{
    return mensaje + QStringLiteral(" Pulse Escape para descartar el cambio.");
}

QString TextoFilaPendiente(const ModeloTabla::FilaPendiente& p)
{
    return QStringLiteral("ERROR: La fila nueva no se ha guardado todavía: %1. "
                          "Complétela, o pulse Escape para descartarla.").arg(p.motivo);
}

QString DescripcionPendiente(const ModeloTabla::FilaPendiente& p)
{
    if (p.nueva)
        return QStringLiteral("La fila nueva no se ha guardado: %1.").arg(p.motivo);
    if (p.campo.isEmpty())
        return QStringLiteral("El cambio no se ha guardado: %1.").arg(p.motivo);
    return QStringLiteral("El cambio del campo %1 no se ha guardado: %2.").arg(p.campo, p.motivo);
}

QString PreguntaFilaPendiente(const ModeloTabla::FilaPendiente& p)
{
    return DescripcionPendiente(p) + (p.nueva ? QStringLiteral(" ¿Descartarla?") : QStringLiteral(" ¿Descartarlo?"));
}

QString TextoNoSeAbre(const Enlace& enlace, const QString& tabla)
{
    if (enlace.ocupada())
        return QStringLiteral("ERROR: No se han podido leer los registros de la tabla %1: %2.")
            .arg(tabla, MotivoRechazo(enlace.ultimoErrorSql(), QVariant()));
    return QStringLiteral("ERROR: No se puede abrir la tabla ") + tabla + QStringLiteral(".");
}

// ------------------------------------------------------------- ModeloConsulta

QVariant ModeloConsulta::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && textoMostrado_ && index.isValid())
        return textoMostrado_(index);
    return sinNulo(QSqlQueryModel::data(index, role), role);
}

// --------------------------------------------------------------------- Enlace

Enlace::Enlace(QObject* parent) : QObject(parent) {}
Enlace::~Enlace() = default;

bool Enlace::fallo(const QString& e)
{
    error_ = e;
    return false;
}

bool Enlace::refrescar()
{
    error_.clear();
    errorSql_ = QSqlError();
    modo_ = Modo::Ninguno;
    QString err;
    db_ = conexion(ruta_.isEmpty() ? rutaPorDefecto() : ruta_, &err);
    if (!db_.isOpen())
        return fallo(err);
    const QString origen = origen_.trimmed();
    if (origen.isEmpty())
        return true;
    const bool esSelect = origen.startsWith(QStringLiteral("select"), Qt::CaseInsensitive);
    if (!esSelect) {
        // The catalogue is read first: a file another program holds is
        // told as busy, never as a table that is not there.
        QSqlQuery catalogo(db_);
        if (!catalogo.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            errorSql_ = catalogo.lastError();
            return fallo(MotivoRechazo(errorSql_, QVariant()));
        }
        const auto nombre = nombreTabla(db_, origen);
        if (!nombre)
            return fallo(QStringLiteral("No existe la tabla %1").arg(origen));
        tabla_ = *nombre;
        if (!tablaModelo_ || tablaModelo_->database().connectionName() != db_.connectionName()) {
            tablaModelo_ = std::make_unique<ModeloTabla>(nullptr, db_);
            tablaModelo_->setTextoMostrado(textoMostrado_);
        }
        // The same table is read again in place, so a grid's cursor stays
        // on its record; another table starts afresh.
        if (tablaModelo_->tableName() != tabla_)
            tablaModelo_->setTable(tabla_);
        tablaModelo_->setBusqueda(filtro_);
        tablaModelo_->setOrden(orden_);
        tablaModelo_->setSoloLectura(soloLectura_);
        if (!tablaModelo_->select()) {
            errorSql_ = tablaModelo_->lastError();
            return fallo(MotivoRechazo(errorSql_, QVariant()));
        }
        consultaModelo_.reset();
    } else {
        tabla_.clear();
        QString sql = adaptarSentencia(origen);
        while (sql.endsWith(u';'))
            sql.chop(1);
        if (!consultaModelo_) {
            consultaModelo_ = std::make_unique<ModeloConsulta>();
            consultaModelo_->setTextoMostrado(textoMostrado_);
        }
        QSqlQuery q(db_);
        if (!q.exec(sql)) {
            errorSql_ = q.lastError();
            return fallo(q.lastError().text());
        }
        consultaModelo_->setQuery(std::move(q));
        while (consultaModelo_->canFetchMore())
            consultaModelo_->fetchMore();
        tablaModelo_.reset();
    }
    return true;
}

bool Enlace::ocupada() const
{
    return EsOcupada(errorSql_);
}

QAbstractItemModel* Enlace::modelo() const
{
    if (tablaModelo_ && !tabla_.isEmpty())
        return tablaModelo_.get();
    return consultaModelo_.get();
}

int Enlace::numFilas()
{
    QAbstractItemModel* m = modelo();
    if (!m)
        return 0;
    while (m->canFetchMore(QModelIndex()))
        m->fetchMore(QModelIndex());
    return m->rowCount();
}

std::optional<long long> Enlace::rowidDe(int fila) const
{
    const ModeloTabla* m = modeloTabla();
    return m ? m->rowidDe(fila) : std::nullopt;
}

int Enlace::filaDe(long long rowid) const
{
    const ModeloTabla* m = modeloTabla();
    return m ? m->filaDe(rowid) : -1;
}

bool Enlace::contiene(long long rowid) const { return filaDe(rowid) >= 0; }

void Enlace::setTextoMostrado(TextoMostrado f)
{
    textoMostrado_ = std::move(f);
    if (tablaModelo_)
        tablaModelo_->setTextoMostrado(textoMostrado_);
    if (consultaModelo_)
        consultaModelo_->setTextoMostrado(textoMostrado_);
}

int Enlace::numCampos() const
{
    if (tablaModelo_ && !tabla_.isEmpty())
        return tablaModelo_->record().count();
    if (consultaModelo_)
        return consultaModelo_->record().count();
    return 0;
}

QString Enlace::nombreCampo(int campo) const
{
    if (tablaModelo_ && !tabla_.isEmpty())
        return tablaModelo_->record().fieldName(campo);
    if (consultaModelo_)
        return consultaModelo_->record().fieldName(campo);
    return {};
}

QVariant Enlace::valor(long long rowid, int campo) const
{
    const int fila = filaDe(rowid);
    return fila < 0 ? QVariant() : tablaModelo_->record(fila).value(campo);
}

QVariant Enlace::valor(long long rowid, const QString& campo) const
{
    const int fila = filaDe(rowid);
    return fila < 0 ? QVariant() : tablaModelo_->record(fila).value(campo);
}

QVariant Enlace::valorFila(int fila, int campo) const
{
    const QAbstractItemModel* m = modelo();
    if (!m || fila < 0 || fila >= m->rowCount())
        return {};
    if (tablaModelo_ && !tabla_.isEmpty())
        return tablaModelo_->record(fila).value(campo);
    return consultaModelo_->record(fila).value(campo);
}

QString Enlace::textoFila(int fila, int campo) const
{
    const QVariant v = valorFila(fila, campo);
    return v.isNull() ? QString() : v.toString();
}

bool Enlace::anadir()
{
    if (soloLectura_ || !modeloTabla())
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    buffer_ = tablaModelo_->record();
    for (int i = 0; i < buffer_.count(); ++i) {
        buffer_.setValue(i, QVariant());
        buffer_.setGenerated(i, false);
    }
    modo_ = Modo::Anadiendo;
    return true;
}

bool Enlace::editar(long long rowid)
{
    if (soloLectura_ || !modeloTabla())
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    const int fila = filaDe(rowid);
    if (fila < 0 || tablaModelo_->filaNueva(fila))
        return fallo(QStringLiteral("No hay registro actual"));
    buffer_ = tablaModelo_->record(fila);
    for (int i = 0; i < buffer_.count(); ++i)
        buffer_.setGenerated(i, false);
    editando_ = rowid;
    modo_ = Modo::Editando;
    return true;
}

void Enlace::escribir(int campo, const QVariant& v)
{
    if (modo_ == Modo::Ninguno || campo < 0 || campo >= buffer_.count())
        return;
    buffer_.setValue(campo, v);
    buffer_.setGenerated(campo, true);
}

void Enlace::escribir(const QString& campo, const QVariant& v)
{
    escribir(buffer_.indexOf(campo), v);
}

std::optional<long long> Enlace::actualizar()
{
    if (modo_ == Modo::Ninguno) {
        fallo(QStringLiteral("Actualizar sin Agregar o Editar"));
        return std::nullopt;
    }
    if (soloLectura_) {
        fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
        return std::nullopt;
    }
    ModeloTabla* m = tablaModelo_.get();
    const Modo modo = modo_;
    modo_ = Modo::Ninguno;
    const auto rechazo = [this, m] {
        errorSql_ = m->lastError();
        fallo(MotivoRechazo(errorSql_, buffer_.value(CampoRechazado(errorSql_))));
        m->revertAll();
        return std::nullopt;
    };
    if (modo == Modo::Anadiendo) {
        const int nueva = m->rowCount();
        bool alguno = false;
        for (int i = 0; i < buffer_.count(); ++i)
            alguno = alguno || buffer_.isGenerated(i);
        if (!alguno)
            for (int i = 0; i < buffer_.count(); ++i)
                buffer_.setGenerated(i, true);
        if (!m->insertRecord(-1, buffer_))
            return rechazo();
        // The rowid the new record was given, before the rows are read again.
        if (!m->submitAll())
            return rechazo();
        QSqlQuery q(db_);
        const std::optional<long long> rowid =
            q.exec(QStringLiteral("SELECT last_insert_rowid()")) && q.next() ? std::optional(q.value(0).toLongLong())
                                                                              : m->rowidDe(nueva);
        m->select();
        return rowid;
    }
    const int fila = editando_ ? filaDe(*editando_) : -1;
    if (fila < 0) {
        fallo(QStringLiteral("No hay registro actual"));
        return std::nullopt;
    }
    if (!m->setRecord(fila, buffer_) || !m->submitAll())
        return rechazo();
    // A record whose INTEGER PRIMARY KEY was written is known by the new value.
    long long rowid = *editando_;
    if (const int alias = m->record().indexOf(m->aliasRowid()); alias >= 0 && buffer_.isGenerated(alias))
        rowid = buffer_.value(alias).toLongLong();
    m->select();
    return rowid;
}

void Enlace::cancelar() { modo_ = Modo::Ninguno; }

bool Enlace::borrar(long long rowid)
{
    if (soloLectura_ || !modeloTabla())
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    ModeloTabla* m = tablaModelo_.get();
    const int fila = filaDe(rowid);
    // Never the grid's line for a new row: that is no stored record.
    if (fila < 0 || m->filaNueva(fila))
        return fallo(QStringLiteral("No hay registro actual"));
    if (!m->removeRow(fila) || !m->submitAll()) {
        errorSql_ = m->lastError();
        const QString e = MotivoRechazo(errorSql_, QVariant());
        m->revertRow(fila);
        return fallo(e);
    }
    m->select();
    return true;
}

void Enlace::setSoloLectura(bool v)
{
    soloLectura_ = v;
    if (tablaModelo_)
        tablaModelo_->setSoloLectura(v);
}

} // namespace kov::bd
