// Hostile statements in the SQL windows' reader: how long each takes, how
// much the process grows and how much it writes, against the bounds every
// statement keeps (an end within 15 s, 512 MB more memory, 256 MB written).
// Optional arguments: statements to run instead of the built-in list.
#include "CifrasProceso.h"
#include "dbadmin/core/ConsultasSQL.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {


const char* nombreLimite(kov::bdadmin::Limite l)
{
    using kov::bdadmin::Limite;
    switch (l) {
    case Limite::Ninguno: return "-";
    case Limite::Filas: return "filas";
    case Limite::Datos: return "datos";
    case Limite::Tiempo: return "tiempo";
    case Limite::Memoria: return "memoria";
    case Limite::Temporal: return "temporal";
    case Limite::Valor: return "valor";
    case Limite::Usuario: return "usuario";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("kovalis.mdb"));
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), ruta);
    const QString filas = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) ");
    QStringList sentencias{
        "SELECT instr(printf('%.*c', 16000000, 'a'), printf('%.*c', 2000000, 'a') || 'b')",
        "SELECT instr(printf('%.*c', 1000000, 'a'), printf('%.*c', 500000, 'a') || 'b')",
        filas + "SELECT zeroblob(1000000) FROM c LIMIT 10000",
        "WITH z(b) AS (SELECT zeroblob(1000000)) SELECT " + QStringList(100, "b").join(',') + " FROM z",
        "WITH z(b) AS (SELECT zeroblob(1000000)) SELECT " + QStringList(2000, "b").join(',') + " FROM z",
        filas + "SELECT zeroblob(1000000) FROM c ORDER BY random() LIMIT 10000",
        "SELECT printf('%.*c', 1000000, 'a')",
        filas + "SELECT x FROM c ORDER BY random()",
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 5000000) SELECT x FROM c ORDER BY random()",
        filas + "SELECT DISTINCT x FROM c",
        filas + "SELECT x, printf('%.*c', 1000, 'a') FROM c ORDER BY 2, random()",
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i<100000), o(j) AS (SELECT "
        "json_group_object('k'||i, 1) FROM k) SELECT length(json_patch(j, j)) FROM o",
        "WITH v(a, p) AS (SELECT printf('%.*c', 1000000, 'a'), '%' || printf('%.*c', 200, 'a') || 'b') SELECT "
            + QStringList(600, "a LIKE p").join(',') + " FROM v",
        "WITH v(a) AS (SELECT printf('%.*c', 1000000, 'a')) SELECT " + QStringList(2000, "length(a||a)").join('+') + " FROM v",
    };
    if (argc > 1) {
        sentencias.clear();
        for (int i = 1; i < argc; ++i)
            sentencias << QString::fromLocal8Bit(argv[i]);
    }
    std::printf("%9s %9s %9s %6s %-9s %s\n", "ms", "MB más", "MB escr.", "filas", "límite", "sentencia");
    for (const QString& s : sentencias) {
        const qint64 residente = kovtest::cifraProceso("/proc/self/status", "VmRSS:");
        QFile picos(QStringLiteral("/proc/self/clear_refs"));
        if (picos.open(QIODevice::WriteOnly))
            picos.write("5");
        picos.close();
        const qint64 escrito = kovtest::cifraProceso("/proc/self/io", "wchar:");
        QElapsedTimer t;
        t.start();
        kov::bdadmin::Lectura l;
        QString error;
        const bool ok = kov::bdadmin::ejecutarLectura(l, ruta, s, &error);
        const qint64 ms = t.elapsed();
        const qint64 crecido = (kovtest::cifraProceso("/proc/self/status", "VmHWM:") - residente) >> 10;
        const qint64 escritos = (kovtest::cifraProceso("/proc/self/io", "wchar:") - escrito) >> 20;
        std::printf("%9lld %9lld %9lld %6d %-9s %s\n", ms, crecido, escritos, ok ? int(l.filas.size()) : -1,
                    ok ? nombreLimite(l.limite) : qPrintable(error.left(20)), qPrintable(s.left(90)));
        std::fflush(stdout);
    }
    return 0;
}
