#include "dbadmin/core/ConsultasSQL.h"

#include "dbadmin/core/OperacionesBD.h"
#include "base/BaseDatos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kov::bdadmin {

QString& SentenciaSQL()
{
    static QString s;
    return s;
}

const QList<TablaAsistente>& tablasAsistente()
{
    static const QList<TablaAsistente> t = [] {
        QList<TablaAsistente> out;
        auto fila = [&out](const char* casilla, const char* titulo, const char* tabla, const char* enTooltip) {
            out << TablaAsistente{QString::fromUtf8(casilla), QString::fromUtf8(titulo), QString::fromUtf8(tabla),
                                  QStringLiteral("Seleccione si desea que la tabla %1 forme parte de la sentencia SQL")
                                      .arg(QString::fromUtf8(enTooltip))};
        };
        fila("Check1", "Avisos", "Avisos", "Avisos");
        fila("Check2", "Coches", "Coches", "Coches");
        fila("Check3", "Consumos", "Consumos", "Consumos");
        fila("Check4", "Mantenimiento", "Mantenimiento", "Mantenimiento");
        fila("Check5", "Pruebas", "Pruebas", "Pruebas");
        fila("Check6", "Rutas", "Rutas", "Rutas");
        fila("Check15", "KM pagado", "KmPagado", "KmPagado");
        fila("Check16", "Seguro/Imp", "SeguroImpuestos", "Seguro/Impuestos");
        return out;
    }();
    return t;
}

QString elementoCampo(const QString& tabla, const QString& campo) { return tabla + QStringLiteral(".[") + campo + u']'; }

std::optional<QString> construirSentencia(const DatosAsistente& d)
{
    if (d.tablas.isEmpty() || d.campos.isEmpty())
        return std::nullopt;
    const QString t = d.tablas.join(QStringLiteral(", "));
    const QString f = d.campos.join(QStringLiteral(", "));
    QString c;
    for (int k = 0; k < 5; ++k) {
        if (d.condiciones[k].isEmpty())
            continue;
        c += u'(' + d.condiciones[k] + QStringLiteral(") ");
        if (k < 4 && !d.condiciones[k + 1].isEmpty())
            c += d.o[k] ? QStringLiteral("or ") : QStringLiteral("and ");
    }
    if (c.isEmpty())
        c = QStringLiteral("True");
    const QString o = d.orden.isEmpty() ? QString() : QStringLiteral("Order by ") + d.orden;
    const QString dir = d.descendente && !o.isEmpty() ? QStringLiteral("DESC") : QString();
    return QStringLiteral("select ") + f + QStringLiteral(" from ") + t + QStringLiteral(" where (") + c
        + QStringLiteral(") ") + o + u' ' + dir + u';';
}

QString sentenciaDirecta(const QString& texto) { return texto.endsWith(u';') ? texto : texto + u';'; }

bool ejecutarLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error)
{
    lectura = {};
    auto fallo = [&](const QString& e) {
        lectura = {};
        if (error)
            *error = e;
        return false;
    };
    QString e;
    QSqlDatabase db = conexionLectura(ruta, &e);
    if (!db.isOpen())
        return fallo(e);
    QString sql = bd::adaptarSentencia(sentencia).trimmed();
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    if (sql.isEmpty())
        return fallo(QStringLiteral("La sentencia esta vacia"));

    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Whatever happens, nothing of the statement stays open on the file.
    struct Cierre {
        QSqlQuery& q;
        QSqlDatabase& db;
        ~Cierre()
        {
            q.finish();
            bd::cerrarTransaccionAbierta(db);
        }
    } cierre{q, db};
    bd::LimiteConsulta limite(db, kPasosMaximosLectura, kMsMaximosLectura);
    if (!q.prepare(sql))
        return fallo(q.lastError().text());
    if (!bd::sentenciaSoloLee(q))
        return fallo(QStringLiteral("La sentencia no es de solo lectura"));
    const bool hecha = q.exec();
    if (!hecha && !limite.superado())
        return fallo(q.lastError().text());
    if (hecha && !q.isSelect())
        return fallo(QStringLiteral("La sentencia no devuelve registros"));
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        lectura.columnas << r.fieldName(i);
    while (hecha && q.next()) {
        if (lectura.filas.size() == kFilasMaximasLectura) {
            lectura.recortada = true;
            break;
        }
        QVariantList fila;
        fila.reserve(r.count());
        for (int i = 0; i < r.count(); ++i)
            fila << q.value(i);
        lectura.filas << fila;
    }
    if (limite.superado())
        lectura.detenida = true;
    else if (!lectura.recortada && q.lastError().isValid())
        return fallo(q.lastError().text());
    return true;
}

void ModeloLectura::poner(Lectura l)
{
    beginResetModel();
    l_ = std::move(l);
    endResetModel();
}

int ModeloLectura::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(l_.filas.size()); }

int ModeloLectura::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(l_.columnas.size());
}

QVariant ModeloLectura::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= l_.filas.size() || i.column() >= l_.filas[i.row()].size())
        return {};
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    return l_.filas[i.row()][i.column()];
}

QVariant ModeloLectura::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return seccion >= 0 && seccion < l_.columnas.size() ? QVariant(l_.columnas[seccion]) : QVariant();
    return seccion + 1;
}

QStringList tablasMiniGes() { return {QStringLiteral("Agenda"), QStringLiteral("Libros"), QStringLiteral("Musica")}; }

QList<double> anchosMiniGes(const QString& tabla)
{
    if (tabla == QLatin1String("Agenda"))
        return {794.8347, 1544.882, 1844.787, 945.0709, 1769.953, 1019.906, 1544.882};
    if (tabla == QLatin1String("Libros"))
        return {794.8347, 1544.882, 1544.882, 494.9292, 1170.142, 1395.213, 1544.882, 945.0709};
    if (tabla == QLatin1String("Musica"))
        return {794.8347, 1544.882, 1544.882, 480.189, 870.2363, 945.9709, 1544.882, 1725.165};
    return {};
}

QString condicionBusqueda(const QSqlDatabase& db, const QString& campo, const QString& texto)
{
    QString patron;
    for (const QChar c : texto) {
        if (c == u'*')
            patron += u'%';
        else if (c == u'%' || c == u'_' || c == u'\\')
            patron += u'\\' + QString(c);
        else
            patron += c;
    }
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'")
        .arg(bd::citar(campo), bd::literalSql(db, u'%' + patron + u'%'));
}

} // namespace kov::bdadmin
