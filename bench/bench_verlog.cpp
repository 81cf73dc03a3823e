// Opening the log viewer's rows on a log of a million entries: counting and
// reaching the last row must not read the whole table.
#include "base/Estado.h"
#include "dbadmin/core/ModeloLog.h"
#include "base/BaseDatos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The copy lives in a temporary directory and is made owner-writable so the insert below can
    // run.
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), dir.filePath(QStringLiteral("kovalis.mdb")));
    QFile::setPermissions(dir.filePath(QStringLiteral("kovalis.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    kov::estado().RutaAplicacion = dir.path();
    QSqlDatabase db = kov::bd::principal();
    // One recursive statement inserts a million rows; every fourth one (i%4=0) is ERROR, so
    // 250,000 rows match the ERROR filter.
    QSqlQuery(db).exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1000000) "
        "INSERT INTO log SELECT i, CASE WHEN i%4=0 THEN 'ERROR' ELSE 'INFORMACION' END, '1/01/2026', "
        "'10:00:00', 'entrada de prueba ' || i FROM n"));
    for (const QString& tipo : {QString(), QStringLiteral("ERROR")}) {
        QElapsedTimer t;
        // The timer spans building the model, refrescar, rowCount and reading the last row, so
        // reaching the end is part of the printed time.
        t.start();
        kov::bdadmin::ModeloLog m;
        m.setBaseDatos(db);
        m.setTipo(tipo);
        m.refrescar();
        const QStringList ultima = m.textos(m.rowCount() - 1);
        std::printf("log view %-6s: %d rows, last %s, opened in %.1f ms\n", qPrintable(tipo.isEmpty() ? "Todos" : tipo),
                    m.rowCount(), qPrintable(ultima.value(0)), t.nsecsElapsed() / 1e6);
    }
    kov::bd::cerrarTodas();
    return 0;
}
