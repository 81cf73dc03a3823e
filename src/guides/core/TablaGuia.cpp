/*
 * Reads whole reference tables of the main database into lists of string rows, writes one field of
 * a matched row back, and offers small helpers over the rows read. The reader runs a SELECT *
 * ordered by rowid, maps each requested column to its position once, then copies every row.
 * EscribirPrimeraFila scans the same way with rowid added in front, and updates the first matching
 * row by that rowid. Campo is the bounds-checked accessor that PrimeraFila and Columna build on.
 */
#include "guides/core/TablaGuia.h"

#include "base/BaseDatos.h"

#include <QCollator>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace kov::guias {

Filas LeerFilas(const QString& tabla, QString* error) { return LeerFilas(tabla, QStringList(), error); }

Filas LeerFilas(const QString& tabla, const QStringList& columnas, QString* error)
{
    Filas filas;
    QString e;
    QSqlDatabase db = bd::principal(&e);
    // Every failure returns the empty list. A caller can tell a missing table from an empty one
    // only through error.
    if (!db.isOpen()) {
        if (error)
            *error = e;
        return filas;
    }
    const auto nombre = bd::nombreTabla(db, tabla);
    if (!nombre) {
        if (error)
            *error = QStringLiteral("No existe la tabla ") + tabla;
        return filas;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(bd::citar(*nombre)))) {
        if (error)
            *error = q.lastError().text();
        return filas;
    }
    // Position in the result of every field handed back.
    const QSqlRecord r = q.record();
    // Positions are resolved once from the result's record. A requested name matches the first
    // field with that name, ignoring case. An absent name gets -1, so that column reads as "" in
    // every row.
    QList<int> posiciones;
    if (columnas.isEmpty())
        for (int i = 0; i < r.count(); ++i)
            posiciones << i;
    else
        for (const QString& c : columnas) {
            int p = -1;
            for (int i = 0; i < r.count() && p < 0; ++i)
                if (r.fieldName(i).compare(c, Qt::CaseInsensitive) == 0)
                    p = i;
            posiciones << p;
        }
    while (q.next()) {
        Fila f;
        f.reserve(posiciones.size());
        for (int p : posiciones)
            f << (p < 0 || q.isNull(p) ? QString() : q.value(p).toString());
        filas << f;
    }
    return filas;
}

bool EscribirPrimeraFila(const QString& tabla, int campoClave, const QString& clave, int campo, const QString& texto,
                         QString* error)
{
    auto fallo = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    QString e;
    QSqlDatabase db = bd::principal(&e);
    const auto nombre = db.isOpen() ? bd::nombreTabla(db, tabla) : std::nullopt;
    if (!nombre)
        return fallo(e.isEmpty() ? QStringLiteral("No existe la tabla ") + tabla : e);
    QSqlQuery q(db);
    // rowid is selected first, which moves every table field one position to the right; hence the
    // +1 on campoClave and campo below.
    if (!q.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(bd::citar(*nombre))))
        return fallo(q.lastError().text());
    const QSqlRecord r = q.record();
    // Example: with fields A, B and C the record has 4 entries, so campo 3 fails because 3 + 1 >=
    // 4.
    if (campoClave + 1 >= r.count() || campo + 1 >= r.count())
        return fallo(QStringLiteral("Campo inexistente"));
    qlonglong fila = -1;
    // The scan stops at the first row whose key field equals clave exactly; NULL keys never match.
    while (fila < 0 && q.next())
        if (!q.isNull(campoClave + 1) && q.value(campoClave + 1).toString() == clave)
            fila = q.value(0).toLongLong();
    if (fila < 0)
        return fallo(QStringLiteral("Ninguna fila coincide"));
    QSqlQuery u(db);
    u.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(bd::citar(*nombre), bd::citar(r.fieldName(campo + 1))));
    u.addBindValue(texto);
    u.addBindValue(fila);
    // Success requires exactly one changed row. Anything else returns the driver's last error
    // text.
    if (!u.exec() || u.numRowsAffected() != 1)
        return fallo(u.lastError().text());
    return true;
}

QString Campo(const Fila& fila, int campo) { return campo >= 0 && campo < fila.size() ? fila.at(campo) : QString(); }

int PrimeraFila(const Filas& filas, int campo, const QString& texto)
{
    for (int i = 0; i < filas.size(); ++i)
        if (Campo(filas.at(i), campo) == texto)
            return i;
    return -1;
}

QStringList Columna(const Filas& filas, int campo)
{
    QStringList l;
    for (const Fila& f : filas)
        l << Campo(f, campo);
    return l;
}

// Uses Spanish collation with case ignored. stable_sort keeps equal entries, such as two texts
// differing only in case, in their input order. The list is taken by value, so the caller's copy
// is left untouched.
QStringList OrdenAlfabetico(QStringList textos)
{
    QCollator c{QLocale(QLocale::Spanish, QLocale::Spain)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(textos.begin(), textos.end(),
                     [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return textos;
}

QString Separador() { return QString(116, u'-'); }

} // namespace kov::guias
