// Cost of one log entry with a small and a large log table: appending must
// not grow with the table (no re-reading of the whole log per entry).
#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Copies the bench database into a temporary directory, adds `filasPrevias` filler log rows, then
// times 200 EscribirLogError calls and returns the mean per entry: 40,000,000 ns over 200 entries
// gives 40,000,000 / 1000 / 200 = 200 us.
double microsegundosPorEntrada(int filasPrevias)
{
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), dir.filePath(QStringLiteral("kovalis.mdb")));
    QFile::setPermissions(dir.filePath(QStringLiteral("kovalis.mdb")), QFile::ReadOwner | QFile::WriteOwner);
    // Called on every run, before RutaAplicacion is set, so the second measurement starts from
    // reset state rather than the first run's.
    kov::reiniciarEstado();
    kov::estado().RutaAplicacion = dir.path();
    auto& c = kov::estado().Configuracion;
    c.LogActivo = c.LogErrorActivo = -1;
    {
        QSqlDatabase db = kov::bd::principal();
        // All filler rows go in under one transaction, so a million rows cost one commit instead
        // of one per row.
        db.transaction();
        QSqlQuery q(db);
        // Only the number is bound, so the rows are numbered 1 to filasPrevias and share
        // everything else.
        q.prepare(QStringLiteral("INSERT INTO log VALUES (?, 'ERROR', '1/01/2005', '10:00:00', 'relleno')"));
        for (int i = 1; i <= filasPrevias; ++i) {
            q.bindValue(0, i);
            q.exec();
        }
        db.commit();
    }
    kov::EnlazarLog();
    // Read after the filler rows exist, so the counter reflects them.
    kov::estado().ContadorLog = kov::UltimoNumeroLog();
    const int n = 200;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        kov::EscribirLogError(QStringLiteral("entrada de prueba"));
    const double us = t.nsecsElapsed() / 1000.0 / n;
    // Unlinked and closed before returning, while the temporary directory still exists.
    kov::DesenlazarLog();
    kov::bd::cerrarTodas();
    return us;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // If appending grew with the table, the million-row figure would be far above the hundred-row
    // one.
    for (int filas : {100, 1000000}) {
        const double us = microsegundosPorEntrada(filas);
        std::printf("log append with %7d entries: %8.1f us per entry\n", filas, us);
    }
    return 0;
}
