/*
 * Runs whole-table commands as direct SQL on a table named at run time, with every identifier
 * quoted through citar. convertirImportes first reads and converts every matching amount, and only
 * then writes them all in one transaction, so a failure part way leaves the table unchanged.
 * recorrerFilas and ultimasFilas both get their ordering from clausulaOrden, so rows with equal
 * keys fall back to rowid order. lineasFilas builds the export lines on top of recorrerFilas. The
 * fallo overloads turn errors into the caller's optional message and a false result.
 */
#include "histories/core/TablaHistorico.h"

#include "base/Numeros.h"
#include "histories/core/CamposHistorico.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kov::historicos {

using bd::citar;

// Gives -1 when the query fails or returns no row; otherwise the count.
int contarFilas(const QSqlDatabase& db, const QString& tabla)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(citar(tabla))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

double convertirImporte(double importe, bool aEuros)
{
    return aEuros ? num::Redondear(importe / PesetasPorEuro, 2) : num::Redondear(importe * PesetasPorEuro, 0);
}

// Always returns false, so callers can write `return fallo(...)`. A null `error` is allowed and
// only skips the message.
static bool fallo(QString* error, const QString& texto)
{
    if (error)
        *error = texto;
    return false;
}

// The engine's refusal in the program's words (a file another program
// holds is told as busy); its own text is not in the user's language.
static bool fallo(QString* error, const QSqlError& e)
{
    return fallo(error, bd::MotivoRechazo(e, QVariant()));
}

// The single-field form is the list form with one field.
bool convertirImportes(QSqlDatabase db, const QString& tabla, const QString& campo, bool aEuros,
                       const Registros& registros, QString* error)
{
    return convertirImportes(db, tabla, QStringList{campo}, aEuros, registros, error);
}

bool convertirImportes(QSqlDatabase db, const QString& tabla, const QStringList& campos, bool aEuros,
                       const Registros& registros, QString* error)
{
    // Every amount is read and checked before anything is written.
    struct Nuevo {
        QString campo;
        long long rowid;
        double valor;
    };
    QList<Nuevo> nuevos;
    const long long* rowid = std::get_if<long long>(&registros);
    for (const QString& campo : campos) {
        QSqlQuery lee(db);
        lee.setForwardOnly(true);
        // The typeof filter skips NULL, text and blob values, so those rows are never read,
        // converted or written.
        QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 WHERE typeof(%1) IN ('integer','real')")
                          .arg(citar(campo), citar(tabla));
        if (rowid)
            sql += QStringLiteral(" AND rowid = ?");
        lee.prepare(sql);
        if (rowid)
            lee.addBindValue(*rowid);
        if (!lee.exec())
            return fallo(error, lee.lastError());
        while (lee.next()) {
            const double importe = lee.value(1).toDouble();
            // An amount whose result would not fit the field: nothing is
            // converted. The product is checked before the rounding, which
            // cannot take an overflow.
            const double convertido = convertirImporte(importe, aEuros);
            // The product is checked in both directions, so an amount whose product with the rate
            // would overflow refuses the whole conversion, even when it is being divided into
            // euros.
            if (!num::EsFinito(importe * PesetasPorEuro) || !cabeEnCampo(convertido))
                return fallo(error, QStringLiteral("el importe %1 es demasiado grande para convertirlo")
                                        .arg(num::TextoDoble(importe)));
            nuevos.append({campo, lee.value(0).toLongLong(), convertido});
        }
        // An error raised while stepping through the rows shows up here, before anything has been
        // written.
        if (lee.lastError().isValid())
            return fallo(error, lee.lastError());
    }
    // The transaction starts only after every field's reads have passed.
    if (!db.transaction())
        return fallo(error, db.lastError());
    QSqlQuery esc(db);
    QString preparado;
    // `nuevos` is grouped by field in the order of `campos`, so the UPDATE is prepared again only
    // when the field changes.
    for (const Nuevo& n : std::as_const(nuevos)) {
        if (n.campo != preparado) {
            preparado = n.campo;
            esc.prepare(QStringLiteral("UPDATE %1 SET %2=? WHERE rowid=?").arg(citar(tabla), citar(n.campo)));
        }
        esc.bindValue(0, n.valor);
        esc.bindValue(1, n.rowid);
        if (!esc.exec()) {
            // The error is copied before the rollback, so the reason reported is the failed
            // statement's.
            const QSqlError e = esc.lastError();
            db.rollback();
            return fallo(error, e);
        }
    }
    // A failed commit is also rolled back, leaving every amount as it was.
    if (!db.commit()) {
        const QSqlError e = db.lastError();
        db.rollback();
        return fallo(error, e);
    }
    return true;
}

// A single DELETE with no explicit transaction; an error leaves the message in `error`.
bool borrarTodas(QSqlDatabase db, const QString& tabla, QString* error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(citar(tabla))))
        return fallo(error, q.lastError());
    return true;
}

// `orden` goes into the SQL text exactly as given. Example: "LITROS DESC" gives "ORDER BY LITROS
// DESC, rowid"; an empty or all-blank ordering gives "ORDER BY rowid".
QString clausulaOrden(const QString& orden)
{
    return orden.trimmed().isEmpty() ? QStringLiteral("ORDER BY rowid")
                                     : QStringLiteral("ORDER BY %1, rowid").arg(orden);
}

// Quotes each field and joins them with commas, ready for a SELECT list.
static QString listaCampos(const QStringList& campos)
{
    QStringList c;
    for (const QString& s : campos)
        c << citar(s);
    return c.join(u',');
}

// False only when the query fails. The same list object is cleared and refilled for each row, so a
// callback that keeps a row must copy it.
bool recorrerFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos, const QString& orden,
                   const std::function<void(const QVariantList&)>& porFila)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(listaCampos(campos), citar(tabla), clausulaOrden(orden))))
        return false;
    QVariantList fila;
    while (q.next()) {
        fila.clear();
        for (int i = 0; i < campos.size(); ++i)
            fila << q.value(i);
        porFila(fila);
    }
    return true;
}

// Numbers every row in the full ordering, takes the `n` highest numbers, and puts them back in
// order with prepend. Example: five rows and n = 2 give rows 4 and 5, in that order. A failed
// query gives an empty list.
QList<QVariantList> ultimasFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos,
                                 const QString& orden, int n)
{
    QList<QVariantList> filas;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1 FROM (SELECT *, ROW_NUMBER() OVER (%2) AS kovN FROM %3) "
                                       "ORDER BY kovN DESC LIMIT %4")
                            .arg(listaCampos(campos), clausulaOrden(orden), citar(tabla))
                            .arg(n);
    if (!q.exec(sql))
        return filas;
    while (q.next()) {
        QVariantList fila;
        for (int i = 0; i < campos.size(); ++i)
            fila << q.value(i);
        filas.prepend(fila);
    }
    return filas;
}

// An empty or missing separator means a TAB. A failed query gives no lines, the same as an empty
// table.
QStringList lineasFilas(const QSqlDatabase& db, const QString& tabla, const QStringList& campos, const QString& orden,
                        const QStringList& separadores)
{
    QStringList lineas;
    recorrerFilas(db, tabla, campos, orden, [&](const QVariantList& fila) {
        QString linea;
        for (int i = 0; i < fila.size(); ++i) {
            if (i > 0)
                linea += separadores.value(i - 1).isEmpty() ? QStringLiteral("\t") : separadores.value(i - 1);
            linea += textoValor(fila[i]);
        }
        lineas << linea;
    });
    return lineas;
}

} // namespace kov::historicos
