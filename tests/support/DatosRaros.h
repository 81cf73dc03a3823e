#pragma once
// Awkward but valid values written into a table, and every stored value of
// a table as it lies in the file (its type and its bytes), to check that a
// window changed only what the user changed.
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace kovtest {

// What a column of declared type `tipo` is given in the awkward rows, as
// SQL expressions: the edges of whole numbers and doubles, empty and long
// texts, line ends, no-break spaces and characters beyond the basic plane.
inline QStringList valoresRaros(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("INT")))
        return {QStringLiteral("2147483648"), QStringLiteral("-2147483649"), QStringLiteral("9007199254740993"),
                QStringLiteral("9200000000000000000"), QStringLiteral("9223372036854775807"),
                QStringLiteral("-9223372036854775808"), QStringLiteral("9223372036854775808.0"),
                QStringLiteral("''"), QStringLiteral("NULL"), QStringLiteral("-32768")};
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA")))
        return {QStringLiteral("0.12345678901234566"), QStringLiteral("4.9406564584124654e-324"),
                QStringLiteral("9007199254740993.0"), QStringLiteral("1.7976931348623157e308"),
                QStringLiteral("-2.2250738585072014e-308"), QStringLiteral("89236767995812560.0"),
                QStringLiteral("1234567890123456.5"), QStringLiteral("''"), QStringLiteral("NULL"),
                QStringLiteral("2147483648")};
    return {QStringLiteral("''"), QStringLiteral("NULL"),
            QStringLiteral("replace(hex(zeroblob(20001)), '0', 'ñ')"), // 40,002 characters
            QStringLiteral("'uno' || char(13, 10) || 'dos' || char(13, 10)"),
            QStringLiteral("'a' || char(160) || 'b  '"), QStringLiteral("char(128663, 32, 55357) || 'x'"),
            QStringLiteral("'  blancos  '"), QStringLiteral("'tab' || char(9) || 'lf' || char(10)"),
            QStringLiteral("'12.000'"), QStringLiteral("'1,5'")};
}

// Appends `filas` rows to `tabla`, each cell given the next awkward value
// of its column's type where the table's rules take it (a refused value
// leaves the cell as it was: null, or a plain value a required or unique
// column needs).
inline void anadirFilasRaras(const QSqlDatabase& db, const QString& tabla, int filas)
{
    QSqlQuery q(db);
    QStringList columnas, tipos, obligatorias;
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kov::bd::citar(tabla)));
    while (q.next()) {
        // A key that is the row's own number is given its value last, as
        // that moves the row to another rowid.
        const bool clave = q.value(5).toInt() != 0;
        columnas.insert(clave ? columnas.size() : 0, q.value(1).toString());
        tipos.insert(clave ? tipos.size() : 0, q.value(2).toString());
        if (q.value(3).toInt() != 0 || clave)
            obligatorias << q.value(1).toString();
    }
    for (int f = 0; f < filas; ++f) {
        QStringList nombres, valores;
        for (int c = 0; c < columnas.size(); ++c)
            if (obligatorias.contains(columnas[c])) {
                nombres << kov::bd::citar(columnas[c]);
                const bool numero = tipos[c].toUpper().contains(QLatin1String("INT"));
                valores << (numero ? QString::number(-30000 - f) : QStringLiteral("'raro%1'").arg(f));
            }
        const QString sql = nombres.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(kov::bd::citar(tabla))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(kov::bd::citar(tabla), nombres.join(u','), valores.join(u','));
        if (!q.exec(sql))
            continue;
        const qlonglong rowid = q.lastInsertId().toLongLong();
        for (int c = 0; c < columnas.size(); ++c) {
            const QStringList raros = valoresRaros(tipos[c]);
            QSqlQuery u(db);
            u.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4")
                       .arg(kov::bd::citar(tabla), kov::bd::citar(columnas[c]), raros[(f + c) % raros.size()])
                       .arg(rowid));
        }
    }
}

// Every stored value of `tabla`, row by row in rowid order: its type and its
// exact bytes ("text:756E6F0D0A", "real:1.2345678901234566e-01",
// "integer:9007199254740993", "null:NULL").
inline QStringList instantanea(const QSqlDatabase& db, const QString& tabla)
{
    QSqlQuery q(db);
    QStringList columnas;
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kov::bd::citar(tabla)));
    while (q.next())
        columnas << QStringLiteral("typeof(%1) || ':' || (CASE typeof(%1) WHEN 'text' THEN hex(%1) "
                                   "WHEN 'real' THEN printf('%!.20e', %1) ELSE quote(%1) END)")
                        .arg(kov::bd::citar(q.value(1).toString()));
    QStringList filas;
    if (columnas.isEmpty()
        || !q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                       .arg(columnas.join(QStringLiteral(" || '|' || ")), kov::bd::citar(tabla))))
        return {QStringLiteral("<no se puede leer %1>").arg(tabla)};
    while (q.next())
        filas << q.value(0).toString();
    return filas;
}

} // namespace kovtest
