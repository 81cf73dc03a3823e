/*
 * Copies the tables that only the delivered database has into the working one. It opens the
 * working file on a connection of its own and attaches the delivered file. It then collects the
 * missing tables with their index definitions, creates and fills them in one transaction, and
 * detaches.
 */
#include "base/IncorporarTablas.h"

#include "base/BaseDatos.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace kov::bd {

QStringList incorporarTablasNuevas(const QString& trabajo, const QString& entregada, QString* error)
{
    QStringList anadidas;
    auto fallo = [&](const QString& e) {
        if (error)
            *error = e;
        anadidas.clear();
    };
    if (!esBaseDatos(trabajo) || !esBaseDatos(entregada)) {
        // The message names the first path that is not a database, which is the working one when
        // both fail.
        fallo(QStringLiteral("No es una base de datos: %1").arg(esBaseDatos(trabajo) ? entregada : trabajo));
        return anadidas;
    }
    // A fresh name for each call keeps this connection apart from every other one.
    const QString nombre = QStringLiteral("kovIncorporar") + QUuid::createUuid().toString(QUuid::Id128);
    {
        // The inner block ends the last handle to the connection before removeDatabase, which Qt
        // needs in order to remove it cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(trabajo);
        if (!db.open()) {
            fallo(db.lastError().text());
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS entregada"));
            q.addBindValue(entregada);
            if (!q.exec()) {
                fallo(q.lastError().text());
            } else {
                QStringList existentes;
                // Names are lowered so that a delivered table differing only in case counts as
                // present, since SQLite table names ignore case.
                q.exec(QStringLiteral("SELECT lower(name) FROM main.sqlite_master WHERE type='table'"));
                while (q.next())
                    existentes << q.value(0).toString();
                struct Nueva {
                    QString nombre, sql;
                    QStringList indices;
                };
                QList<Nueva> nuevas;
                q.exec(QStringLiteral("SELECT name, sql FROM entregada.sqlite_master WHERE type='table' "
                                      "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
                while (q.next())
                    if (!existentes.contains(q.value(0).toString().toLower()))
                        nuevas.append({q.value(0).toString(), q.value(1).toString(), {}});
                for (Nueva& n : nuevas) {
                    QSqlQuery i(db);
                    // Indexes with no SQL text are the ones SQLite makes for keys itself; the
                    // table's own definition recreates those.
                    i.prepare(QStringLiteral("SELECT sql FROM entregada.sqlite_master WHERE type='index' "
                                             "AND tbl_name=? AND sql IS NOT NULL"));
                    i.addBindValue(n.nombre);
                    if (i.exec())
                        while (i.next())
                            n.indices << i.value(0).toString();
                }
                q.finish();
                bool ok = db.transaction();
                QString e = ok ? QString() : db.lastError().text();
                for (const Nueva& n : nuevas) {
                    if (!ok)
                        break;
                    QSqlQuery s(db);
                    // The table is created from its delivered definition, so SELECT * lines the
                    // columns up in the same order.
                    ok = s.exec(n.sql)
                         && s.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM entregada.%1").arg(citar(n.nombre)));
                    for (const QString& idx : n.indices)
                        ok = ok && s.exec(idx);
                    if (!ok)
                        e = n.nombre + QStringLiteral(": ") + s.lastError().text();
                    else
                        anadidas << n.nombre;
                }
                if (ok && !db.commit()) {
                    ok = false;
                    e = db.lastError().text();
                }
                if (!ok) {
                    db.rollback();
                    // fallo clears anadidas, so a failure returns no names, even for tables that
                    // were created before the rollback.
                    fallo(e);
                }
                QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE entregada"));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    return anadidas;
}

} // namespace kov::bd
