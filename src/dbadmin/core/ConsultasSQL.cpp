/*
 * Supplies the query tools with the pieces between the user's choices and the grid. It builds
 * SELECT text from the assistant's tables, fields and conditions, and builds LIKE conditions for
 * text searches. A finished read (Lectura) is handed to ModeloLectura::poner, which shows each raw
 * value through textoCelda, while notaLectura turns the read's limit state into a message for the
 * user. The read time limit lives in an atomic, so it can be changed from one thread while another
 * reads it.
 */
#include "dbadmin/core/ConsultasSQL.h"

#include "base/BaseDatos.h"
#include "base/Numeros.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace kov::bdadmin {

namespace {
// Starts at kMsMaximosLectura and changes only through fijarMsLimiteLectura. Being atomic, a set
// and a concurrent load never tear.
std::atomic<qint64> msLimite{kMsMaximosLectura};
} // namespace

qint64 msLimiteLectura() { return msLimite.load(); }
void fijarMsLimiteLectura(qint64 ms) { msLimite = ms; }

QString& SentenciaSQL()
{
    // A single program-wide statement text, built on first call, that any caller may read or
    // overwrite through the returned reference.
    static QString s;
    return s;
}

const QList<TablaAsistente>& tablasAsistente()
{
    // The lambda runs once, on the first call, and later calls return the same list.
    static const QList<TablaAsistente> t = [] {
        QList<TablaAsistente> out;
        auto fila = [&out](const char* casilla, const char* titulo, const char* tabla, const char* enTooltip) {
            // The tooltip names enTooltip, which may differ from the table name: Check16 queries
            // SeguroImpuestos but its tooltip says Seguro/Impuestos.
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

// Only the field is bracketed: ("Coches", "Matricula") gives Coches.[Matricula].
QString elementoCampo(const QString& tabla, const QString& campo) { return tabla + QStringLiteral(".[") + campo + u']'; }

std::optional<QString> construirSentencia(const DatosAsistente& d)
{
    // Without at least one table and one field there is no statement, and std::nullopt is
    // returned.
    if (d.tablas.isEmpty() || d.campos.isEmpty())
        return std::nullopt;
    const QString t = d.tablas.join(QStringLiteral(", "));
    const QString f = d.campos.join(QStringLiteral(", "));
    QString c;
    for (int k = 0; k < 5; ++k) {
        if (d.condiciones[k].isEmpty())
            continue;
        c += u'(' + d.condiciones[k] + QStringLiteral(") ");
        // A connector is added only when the next slot has a condition, and o[k] picks "or" over
        // "and". For example, "a=1" and "b=2" with o[0] true give "(a=1) or (b=2) ".
        if (k < 4 && !d.condiciones[k + 1].isEmpty())
            c += d.o[k] ? QStringLiteral("or ") : QStringLiteral("and ");
    }
    // With no conditions, the WHERE clause becomes (True), so every row matches.
    if (c.isEmpty())
        c = QStringLiteral("True");
    const QString o = d.orden.isEmpty() ? QString() : QStringLiteral("Order by ") + d.orden;
    const QString dir = d.descendente && !o.isEmpty() ? QStringLiteral("DESC") : QString();
    // With fields X, table T, the conditions above and orden "x" descending, the result is "select
    // X from T where ((a=1) or (b=2) ) Order by x DESC;". Without an order it ends in ") ;".
    return QStringLiteral("select ") + f + QStringLiteral(" from ") + t + QStringLiteral(" where (") + c
        + QStringLiteral(") ") + o + u' ' + dir + u';';
}

// A semicolon is added only when the text does not already end with one, so "select 1" becomes
// "select 1;".
QString sentenciaDirecta(const QString& texto) { return texto.endsWith(u';') ? texto : texto + u';'; }

QString textoCelda(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    // This is checked before the switch because ValorCortado is a registered user type, not one of
    // the built-in cases. The value shows its start, an ellipsis and the full length with its
    // unit, such as "abc… (12.345 caracteres)" for 12,345 characters.
    if (valor.userType() == qMetaTypeId<ValorCortado>()) {
        const auto c = valor.value<ValorCortado>();
        return c.inicio + QStringLiteral("\u2026 (%1 %2)").arg(num::Formato(double(c.longitud), QStringLiteral("#,##0")),
                                                         c.binario ? QStringLiteral("bytes") : QStringLiteral("caracteres"));
    }
    switch (valor.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return num::TextoDoble(valor.toDouble());
    // Int and LongLong both go through toLongLong. Other integer types, such as unsigned ones,
    // fall through to toString.
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(valor.toLongLong());
    case QMetaType::QByteArray:
        // Byte arrays are decoded as UTF-8, so the grid shows text, not hex.
        return QString::fromUtf8(valor.toByteArray());
    default:
        return valor.toString();
    }
}

QString notaLectura(const Lectura& l)
{
    QStringList lineas;
    const qsizetype n = l.filas.size();
    // Counts as written in Spain: a point between thousands.
    auto cifra = [](qint64 v) { return num::Formato(double(v), QStringLiteral("#,##0")); };
    // The wording follows the number of rows read: none, one, or a count with thousands points.
    auto detenida = [&](const QString& porque) {
        if (n == 0)
            return QStringLiteral("La consulta se ha detenido %1, antes de dar ninguna fila.").arg(porque);
        if (n == 1)
            return QStringLiteral("La consulta se ha detenido %1: se muestra la fila leída hasta entonces.").arg(porque);
        return QStringLiteral("La consulta se ha detenido %1: se muestran las %2 filas leídas hasta entonces.")
            .arg(porque, cifra(n));
    };
    auto primeras = [&]() {
        if (n == 0)
            return QStringLiteral("no se muestra ninguna fila.");
        if (n == 1)
            return QStringLiteral("se muestra solo la primera fila.");
        return QStringLiteral("se muestran solo las primeras %1 filas.").arg(cifra(n));
    };
    switch (l.limite) {
    case Limite::Ninguno:
        break;
    case Limite::Filas:
        lineas << QStringLiteral("El resultado se ha recortado: %1").arg(primeras());
        break;
    case Limite::Datos:
        // Shifting right by 20 turns the byte limit into whole megabytes, dividing by 1,048,576.
        lineas << QStringLiteral("El resultado se ha recortado porque ocupaba más de %1 MB: %2")
                      .arg(cifra(kBytesMaximosLectura >> 20), primeras());
        break;
    case Limite::Tiempo:
        lineas << detenida(QStringLiteral("porque tardaba demasiado"));
        break;
    case Limite::Memoria:
        lineas << detenida(QStringLiteral("porque necesitaba demasiada memoria"));
        break;
    case Limite::Temporal:
        lineas << detenida(QStringLiteral("porque necesitaba demasiado espacio temporal"));
        break;
    case Limite::Valor:
        lineas << detenida(QStringLiteral("porque daba un valor demasiado largo"));
        break;
    case Limite::Sentencia:
        lineas << detenida(QStringLiteral("porque la sentencia era demasiado grande"));
        break;
    case Limite::Usuario:
        lineas << detenida(QStringLiteral("a petición del usuario"));
        break;
    case Limite::Proceso:
        // l.causa completes the sentence about the process that ran the query.
        lineas << detenida(QStringLiteral("porque el proceso que la ejecutaba %1").arg(l.causa));
        break;
    }
    if (l.valoresCortados > 0)
        lineas << QStringLiteral("Los valores de más de %1 caracteres se muestran cortados, con su longitud completa.")
                      .arg(cifra(kCaracteresCelda));
    // An empty string means the read hit no limit and cut no value.
    if (lineas.isEmpty())
        return {};
    // The limits line always comes last. The millisecond limit is divided as an integer, so 2500
    // ms shows as 2 seconds.
    lineas << QStringLiteral("Límites de cada consulta: %1 segundos, %2 filas y %3 MB de resultado, %4 MB de memoria, "
                             "%5 MB de espacio temporal y %6 bytes por valor.")
                  .arg(cifra(msLimiteLectura() / 1000), cifra(kFilasMaximasLectura), cifra(kBytesMaximosLectura >> 20),
                       cifra(kMemoriaMaximaLectura >> 20), cifra(kTemporalMaximoLectura >> 20),
                       cifra(kLongitudMaximaValor));
    return lineas.join(u'\n');
}

void ModeloLectura::poner(Lectura l)
{
    // The reset makes attached views drop their old rows and columns before the new read is
    // swapped in.
    beginResetModel();
    l_ = std::move(l);
    endResetModel();
}

// The model is a flat table: any valid parent has no children.
int ModeloLectura::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(l_.filas.size()); }

int ModeloLectura::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(l_.columnas.size());
}

QVariant ModeloLectura::data(const QModelIndex& i, int rol) const
{
    // A row may hold fewer values than there are columns; missing cells give an empty QVariant.
    if (!i.isValid() || i.row() >= l_.filas.size() || i.column() >= l_.filas[i.row()].size())
        return {};
    const QVariant& v = l_.filas[i.row()][i.column()];
    // Screen readers get the same text as the display, and EditRole gives the raw value for
    // copying or export.
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return textoCelda(v);
    if (rol == Qt::EditRole)
        return v;
    return {};
}

QVariant ModeloLectura::headerData(int seccion, Qt::Orientation o, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return seccion >= 0 && seccion < l_.columnas.size() ? QVariant(l_.columnas[seccion]) : QVariant();
    // Vertical headers number rows from 1, so section 0 shows 1.
    return seccion + 1;
}

QStringList tablasMiniGes() { return {QStringLiteral("Agenda"), QStringLiteral("Libros"), QStringLiteral("Musica")}; }

// One width per column of each table, in column order. An unknown table gives an empty list.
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
    // The pattern is wrapped in '%', so it matches anywhere in the field. ESCAPE '\' tells the
    // database that the backslashes added above mark literal characters.
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'")
        .arg(bd::citar(campo), bd::literalSql(db, u'%' + patron + u'%'));
}

} // namespace kov::bdadmin
