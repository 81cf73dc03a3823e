/*
 * Serves the `log` table to a Qt view as a table model. refrescar counts the matching rows with
 * the engine, and data fetches each row's page of 256 on demand through pagina, caching pages by
 * number. The optional kind filter adds the same WHERE clause and bound value to the count, page
 * and export queries, so all three see the same rows. Free functions build the filter's record
 * source and the title lines for printing and saving.
 */
#include "dbadmin/core/ModeloLog.h"

#include <QSqlQuery>

namespace kov::bdadmin {

namespace {
// Rows per page: row 1000 lives in page 3 at index 232, since 1000 = 3 * 256 + 232.
constexpr int kFilasPagina = 256;
const char* const kColumnas[] = {"CODREG", "TIPO", "FECHA", "HORA", "DESCRIPCION"};

// Reads the five columns in SELECT order, turning NULL into an empty string, so every row has
// exactly five entries.
QStringList leerFila(const QSqlQuery& q)
{
    QStringList t;
    for (int i = 0; i < 5; ++i) {
        const QVariant v = q.value(i);
        t << (v.isNull() ? QString() : v.toString());
    }
    return t;
}
} // namespace

ModeloLog::ModeloLog(QObject* parent) : QAbstractTableModel(parent) {}

QString ModeloLog::condicion() const { return tipo_.isEmpty() ? QString() : QStringLiteral(" WHERE TIPO = ?"); }

bool ModeloLog::refrescar()
{
    // Resetting around the count drops cached pages so views reread every row; on failure filas_
    // stays 0 and the view is empty.
    beginResetModel();
    paginas_.clear();
    filas_ = 0;
    bool ok = false;
    if (db_.isOpen()) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("SELECT count(*) FROM log") + condicion());
        if (!tipo_.isEmpty())
            q.addBindValue(tipo_);
        ok = q.exec() && q.next();
        if (ok)
            filas_ = q.value(0).toInt();
    }
    endResetModel();
    return ok;
}

int ModeloLog::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas_; }
int ModeloLog::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 5; }

const std::vector<QStringList>* ModeloLog::pagina(int numero) const
{
    auto it = paginas_.find(numero);
    if (it != paginas_.end())
        return &it.value();
    // Once more than 64 pages are held, all are dropped before reading a new one, which keeps
    // memory to about 65 pages.
    if (paginas_.size() > 64)
        paginas_.clear();
    std::vector<QStringList> filas;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CODREG, TIPO, FECHA, HORA, DESCRIPCION FROM log") + condicion()
              + QStringLiteral(" ORDER BY rowid LIMIT ? OFFSET ?"));
    if (!tipo_.isEmpty())
        q.addBindValue(tipo_);
    // Bind order follows the placeholders: the kind only when condicion added its "?", then LIMIT,
    // then OFFSET.
    q.addBindValue(kFilasPagina);
    q.addBindValue(numero * kFilasPagina);
    if (q.exec())
        while (q.next())
            filas.push_back(leerFila(q));
    // Even a failed query stores a page, empty, which textos then reports as empty rows.
    return &paginas_.insert(numero, std::move(filas)).value();
}

QStringList ModeloLog::textos(int fila) const
{
    if (fila < 0 || fila >= filas_)
        return {};
    const auto* p = pagina(fila / kFilasPagina);
    const size_t i = static_cast<size_t>(fila % kFilasPagina);
    // A page shorter than expected gives an empty list for each missing row.
    return i < p->size() ? (*p)[i] : QStringList();
}

QVariant ModeloLog::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    const QStringList t = textos(indice.row());
    return indice.column() < t.size() ? QVariant(t[indice.column()]) : QVariant();
}

QVariant ModeloLog::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (o == Qt::Horizontal && rol == Qt::DisplayRole && seccion >= 0 && seccion < 5)
        return QString::fromLatin1(kColumnas[seccion]);
    return {};
}

QStringList ModeloLog::lineas() const
{
    QStringList out;
    if (!db_.isOpen())
        return out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CODREG, TIPO, FECHA, HORA, DESCRIPCION FROM log") + condicion()
              + QStringLiteral(" ORDER BY rowid"));
    if (!tipo_.isEmpty())
        q.addBindValue(tipo_);
    if (q.exec())
        while (q.next())
            out << leerFila(q).join(u' ');
    return out;
}

QString origenFiltroLog(const QString& tipo)
{
    // An empty kind names the whole table; otherwise a query text with the kind placed inside
    // quotes.
    return tipo.isEmpty() ? QStringLiteral("Log") : QStringLiteral("SELECT * FROM LOG WHERE LOG.TIPO='%1';").arg(tipo);
}

QStringList lineasImpresionLog(const QStringList& entradas)
{
    return QStringList{QStringLiteral("Log de Kovalis"), QStringLiteral(" "), QStringLiteral(" ")} + entradas
        + QStringList{QStringLiteral(" ")};
}

QStringList lineasFicheroLog(const QStringList& entradas)
{
    return QStringList{QStringLiteral(" ")} + lineasImpresionLog(entradas);
}

} // namespace kov::bdadmin
