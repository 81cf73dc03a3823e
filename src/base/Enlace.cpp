#include "base/Enlace.h"

#include "base/BaseDatos.h"
#include "base/Numeros.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTimer>

namespace kov::bd {

// ---------------------------------------------------------------- ModeloTabla

ModeloTabla::ModeloTabla(QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db)
{
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

QString ModeloTabla::orderByClause() const
{
    return orden_.isEmpty() ? QStringLiteral("ORDER BY rowid") : QStringLiteral("ORDER BY %1, rowid").arg(orden_);
}

bool ModeloTabla::select()
{
    const bool ok = QSqlTableModel::select();
    if (ok) {
        while (canFetchMore())
            fetchMore();
        cargarRowids();
    }
    return ok;
}

void ModeloTabla::cargarRowids()
{
    rowids_.clear();
    QSqlQuery q(database());
    QString sql = QStringLiteral("SELECT rowid FROM %1").arg(citar(tableName()));
    if (!filter().isEmpty())
        sql += QStringLiteral(" WHERE ") + filter();
    sql += QLatin1Char(' ') + orderByClause();
    if (q.exec(sql))
        while (q.next())
            rowids_.push_back(q.value(0).toLongLong());
}

long long ModeloTabla::rowidDe(int fila) const
{
    return fila >= 0 && fila < static_cast<int>(rowids_.size()) ? rowids_[fila] : -1;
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
        cambiadas_ << index;
    if (escrituraInmediata_ && !guardadoPendiente_) {
        guardadoPendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            guardadoPendiente_ = false;
            if (isDirty())
                guardar(false);
        });
    }
    return true;
}

QVariant ModeloTabla::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && textoMostrado_ && index.isValid())
        return textoMostrado_(index);
    return QSqlTableModel::data(index, role);
}

bool ModeloTabla::filaNueva(int fila) const
{
    return fila >= 0 && fila < rowCount() && rowidDe(fila) < 0 && isDirty(index(fila, 0));
}

QVariant ModeloTabla::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QVariant();
    return QSqlTableModel::headerData(section, orientation, role);
}

bool ModeloTabla::guardar(bool terminar)
{
    if (soloLectura_) {
        revertAll();
        cambiadas_.clear();
        return false;
    }
    if (!isDirty()) {
        cambiadas_.clear();
        return true;
    }
    // The cells being written, with what was typed, for the message.
    QList<QPair<QString, QVariant>> escritas;
    bool filaNuevaPendiente = false;
    for (const QModelIndex& i : std::as_const(cambiadas_)) {
        if (!i.isValid())
            continue;
        escritas.append({record().fieldName(i.column()), QSqlTableModel::data(i, Qt::EditRole)});
        filaNuevaPendiente = filaNuevaPendiente || filaNueva(i.row());
    }
    if (submitAll()) {
        cambiadas_.clear();
        return true;
    }
    const QSqlError error = lastError();
    if (filaNuevaPendiente && !terminar)
        return false;
    cambiadas_.clear();
    // The field refused: the one the engine names, else the last one typed.
    QString campo = CampoRechazado(error);
    QVariant valor;
    for (const auto& [nombre, v] : std::as_const(escritas))
        if (campo.isEmpty() || nombre.compare(campo, Qt::CaseInsensitive) == 0)
            valor = v;
    if (campo.isEmpty() && !escritas.isEmpty())
        campo = escritas.last().first;
    // What is stored, shown again: the refused change and any row not taken.
    select();
    emit escrituraRechazada(TextoRechazo(error, campo, valor));
    return false;
}

bool ModeloTabla::updateRowInTable(int row, const QSqlRecord& values)
{
    const long long id = rowidDe(row);
    if (id < 0)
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
    q.addBindValue(id);
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    return true;
}

bool ModeloTabla::deleteRowFromTable(int row)
{
    const long long id = rowidDe(row);
    if (id < 0)
        return QSqlTableModel::deleteRowFromTable(row);
    QSqlQuery q(database());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(citar(tableName())));
    q.addBindValue(id);
    if (!q.exec()) {
        setLastError(q.lastError());
        return false;
    }
    return true;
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

QString TextoRechazo(const QSqlError& error, const QString& campo, const QVariant& valor)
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
    QString motivo;
    if (motor.startsWith(QLatin1String("UNIQUE constraint failed")) || motor.startsWith(QLatin1String("PRIMARY KEY")))
        motivo = QStringLiteral("ya hay otro registro con el valor %1").arg(texto);
    else if (motor.startsWith(QLatin1String("NOT NULL constraint failed")))
        motivo = QStringLiteral("no puede quedar vacío");
    else if (motor.startsWith(QLatin1String("CHECK constraint failed")) || codigo == 20 /* datatype mismatch */)
        motivo = QStringLiteral("el valor \"%1\" no es valido para ese campo").arg(texto);
    else if (codigo == 8)
        motivo = QStringLiteral("la base de datos es de solo lectura");
    else if (codigo == 5 || codigo == 6)
        motivo = QStringLiteral("la base de datos está ocupada por otro programa; pruebe de nuevo en un momento");
    else if (codigo == 13)
        motivo = QStringLiteral("no queda sitio en el disco");
    else if (codigo == 10)
        motivo = QStringLiteral("no se ha podido escribir en el disco");
    else
        motivo = QStringLiteral("la base de datos no lo ha aceptado (%1)").arg(motor.isEmpty() ? error.text() : motor);
    if (campo.isEmpty())
        return QStringLiteral("ERROR: No se ha guardado el cambio: %1.").arg(motivo);
    return QStringLiteral("ERROR: No se ha guardado el campo %1: %2.").arg(campo, motivo);
}

// ------------------------------------------------------------- ModeloConsulta

QVariant ModeloConsulta::data(const QModelIndex& index, int role) const
{
    if (role == Qt::AccessibleTextRole && textoMostrado_ && index.isValid())
        return textoMostrado_(index);
    return QSqlQueryModel::data(index, role);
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
    modo_ = Modo::Ninguno;
    QString err;
    db_ = conexion(ruta_.isEmpty() ? rutaPorDefecto() : ruta_, &err);
    if (!db_.isOpen()) {
        fila_ = -1;
        return fallo(err);
    }
    const QString origen = origen_.trimmed();
    if (origen.isEmpty()) {
        fila_ = -1;
        return true;
    }
    const bool esSelect = origen.startsWith(QStringLiteral("select"), Qt::CaseInsensitive);
    if (!esSelect) {
        const auto nombre = nombreTabla(db_, origen);
        if (!nombre) {
            fila_ = -1;
            return fallo(QStringLiteral("No existe la tabla %1").arg(origen));
        }
        tabla_ = *nombre;
        if (!tablaModelo_ || tablaModelo_->database().connectionName() != db_.connectionName()) {
            tablaModelo_ = std::make_unique<ModeloTabla>(nullptr, db_);
            tablaModelo_->setTextoMostrado(textoMostrado_);
        }
        tablaModelo_->setTable(tabla_);
        tablaModelo_->setFilter(filtro_);
        tablaModelo_->setOrden(orden_);
        tablaModelo_->setSoloLectura(soloLectura_);
        if (!tablaModelo_->select()) {
            fila_ = -1;
            return fallo(tablaModelo_->lastError().text());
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
            fila_ = -1;
            return fallo(q.lastError().text());
        }
        consultaModelo_->setQuery(std::move(q));
        while (consultaModelo_->canFetchMore())
            consultaModelo_->fetchMore();
        tablaModelo_.reset();
    }
    fila_ = numFilas() > 0 ? 0 : -1;
    emit filaCambiada(fila_);
    return true;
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

bool Enlace::primero()
{
    if (numFilas() == 0) {
        fila_ = -1;
        return fallo(QStringLiteral("No hay registro actual"));
    }
    irA(0);
    return true;
}

bool Enlace::ultimo()
{
    const int n = numFilas();
    if (n == 0) {
        fila_ = -1;
        return fallo(QStringLiteral("No hay registro actual"));
    }
    irA(n - 1);
    return true;
}

void Enlace::siguiente()
{
    const int n = numFilas();
    if (fila_ < n)
        irA(fila_ + 1);
}

void Enlace::anterior()
{
    if (fila_ >= 0)
        irA(fila_ - 1);
}

void Enlace::irA(int fila)
{
    fila_ = fila;
    modo_ = Modo::Ninguno;
    emit filaCambiada(fila_);
}

bool Enlace::fin() const
{
    const QAbstractItemModel* m = modelo();
    return !m || m->rowCount() == 0 || fila_ >= m->rowCount();
}

bool Enlace::inicio() const
{
    const QAbstractItemModel* m = modelo();
    return !m || m->rowCount() == 0 || fila_ < 0;
}

bool Enlace::hayRegistro() const
{
    if (fin() || inicio())
        return false;
    const ModeloTabla* m = modeloTabla();
    return !m || !m->filaNueva(fila_);
}

void Enlace::setTextoMostrado(TextoMostrado f)
{
    textoMostrado_ = std::move(f);
    if (tablaModelo_)
        tablaModelo_->setTextoMostrado(textoMostrado_);
    if (consultaModelo_)
        consultaModelo_->setTextoMostrado(textoMostrado_);
}

QSqlRecord Enlace::registroActual() const
{
    if (tablaModelo_ && !tabla_.isEmpty())
        return tablaModelo_->record(fila_);
    if (consultaModelo_)
        return consultaModelo_->record(fila_);
    return {};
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

QVariant Enlace::valor(int campo) const
{
    if (modo_ != Modo::Ninguno)
        return buffer_.value(campo);
    if (fin() || inicio())
        return {};
    return registroActual().value(campo);
}

QVariant Enlace::valor(const QString& campo) const
{
    if (modo_ != Modo::Ninguno)
        return buffer_.value(campo);
    if (fin() || inicio())
        return {};
    return registroActual().value(campo);
}

QString Enlace::texto(int campo) const
{
    const QVariant v = valor(campo);
    return v.isNull() ? QString() : v.toString();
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

bool Enlace::editar()
{
    if (soloLectura_ || !modeloTabla())
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    if (fin() || inicio())
        return fallo(QStringLiteral("No hay registro actual"));
    buffer_ = tablaModelo_->record(fila_);
    for (int i = 0; i < buffer_.count(); ++i)
        buffer_.setGenerated(i, false);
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

bool Enlace::actualizar()
{
    if (modo_ == Modo::Ninguno)
        return fallo(QStringLiteral("Actualizar sin Agregar o Editar"));
    if (soloLectura_)
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    ModeloTabla* m = tablaModelo_.get();
    const Modo modo = modo_;
    modo_ = Modo::Ninguno;
    if (modo == Modo::Anadiendo) {
        const int nueva = m->rowCount();
        bool alguno = false;
        for (int i = 0; i < buffer_.count(); ++i)
            alguno = alguno || buffer_.isGenerated(i);
        if (!alguno)
            for (int i = 0; i < buffer_.count(); ++i)
                buffer_.setGenerated(i, true);
        if (!m->insertRecord(-1, buffer_) || !m->submitAll()) {
            errorSql_ = m->lastError();
            const QString e = m->lastError().text();
            m->revertAll();
            return fallo(e);
        }
        m->select();
        fila_ = std::min(nueva, m->rowCount() - 1);
    } else {
        const int fila = fila_;
        if (!m->setRecord(fila, buffer_) || !m->submitAll()) {
            errorSql_ = m->lastError();
            const QString e = m->lastError().text();
            m->revertAll();
            return fallo(e);
        }
        m->select();
        fila_ = fila;
    }
    emit filaCambiada(fila_);
    return true;
}

void Enlace::cancelar() { modo_ = Modo::Ninguno; }

bool Enlace::borrar()
{
    if (soloLectura_ || !modeloTabla())
        return fallo(QStringLiteral("No se puede actualizar: la tabla es de solo lectura"));
    if (fin() || inicio())
        return fallo(QStringLiteral("No hay registro actual"));
    ModeloTabla* m = tablaModelo_.get();
    const int fila = fila_;
    if (!m->removeRow(fila) || !m->submitAll()) {
        const QString e = m->lastError().text();
        m->revertAll();
        return fallo(e);
    }
    m->select();
    // Like a record set: after a delete the position stays where the row was.
    fila_ = fila;
    emit filaCambiada(fila_);
    return true;
}

void Enlace::setSoloLectura(bool v)
{
    soloLectura_ = v;
    if (tablaModelo_)
        tablaModelo_->setSoloLectura(v);
}

} // namespace kov::bd
