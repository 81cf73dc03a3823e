// Hostile statements in the SQL windows' reader: how long each takes, how
// much the process grows and how much it writes, against the bounds every
// statement keeps (an end within 15 s, 512 MB more memory, 256 MB written);
// then the same statement stopped after 200 ms, as "Detener" does, and how
// long it takes from the stop to the end; and after it, how long "SELECT 1"
// takes and whether a write to the file through another connection goes
// through at once (the statement holds neither its turn nor its read lock).
// Optional arguments: statements to run instead of the built-in list.
#include "CifrasProceso.h"
#include "dbadmin/core/ConsultasSQL.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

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
    case Limite::Sentencia: return "sentencia";
    case Limite::Usuario: return "usuario";
    }
    return "?";
}

// Milliseconds from asking `sentencia` to stop, 200 ms after it started, to
// its end; -1 when it ended before.
qint64 msTrasDetener(const QString& ruta, const QString& sentencia)
{
    kov::bdadmin::ControlLectura control;
    std::atomic<bool> fin{false};
    std::thread hilo([&] {
        kov::bdadmin::Lectura l;
        kov::bdadmin::ejecutarLectura(l, ruta, sentencia, nullptr, &control);
        fin = true;
    });
    const auto plazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!fin && std::chrono::steady_clock::now() < plazo)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    qint64 ms = -1;
    if (!fin) {
        QElapsedTimer t;
        t.start();
        control.detener();
        while (!fin)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ms = t.elapsed();
    }
    hilo.join();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("kovalis.mdb"));
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), ruta);
    // The program's own connection: a write that finds the file locked
    // fails at once.
    QSqlDatabase propia = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("propia"));
    propia.setDatabaseName(ruta);
    propia.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!propia.open() || !QSqlQuery(propia).exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Escrituras (n INTEGER)"))) {
        std::fprintf(stderr, "No se puede escribir en %s\n", qPrintable(ruta));
        return 1;
    }
    const QString filas = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) ");
    auto repetir = [](int n, const QString& s, QChar entre) { return QStringList(n, s).join(entre); };
    QString cte = QStringLiteral("WITH a0(v) AS NOT MATERIALIZED (SELECT random())");
    for (int i = 1; i <= 16; ++i)
        cte += QStringLiteral(", a%1(v) AS NOT MATERIALIZED (SELECT x.v + y.v FROM a%2 x, a%2 y)").arg(i).arg(i - 1);
    cte += QStringLiteral(" SELECT v FROM a16");
    QStringList enteros;
    for (int i = 0; i < 60000; ++i)
        enteros << QString::number(i);
    QStringList sentencias{
        "SELECT instr(printf('%.*c', 16000000, 'a'), printf('%.*c', 2000000, 'a') || 'b')",
        "SELECT instr(printf('%.*c', 1000000, 'a'), printf('%.*c', 500000, 'a') || 'b')",
        filas + "SELECT zeroblob(1000000) FROM c LIMIT 10000",
        "WITH z(b) AS (SELECT zeroblob(1000000)) SELECT " + repetir(100, "b", ',') + " FROM z",
        "WITH z(b) AS (SELECT zeroblob(1000000)) SELECT " + repetir(2000, "b", ',') + " FROM z",
        filas + "SELECT zeroblob(1000000) FROM c ORDER BY random() LIMIT 10000",
        "SELECT printf('%.*c', 1000000, 'a')",
        filas + "SELECT x FROM c ORDER BY random()",
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 5000000) SELECT x FROM c ORDER BY random()",
        filas + "SELECT DISTINCT x FROM c",
        filas + "SELECT x, printf('%.*c', 1000, 'a') FROM c ORDER BY 2, random()",
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i<100000), o(j) AS (SELECT "
        "json_group_object('k'||i, 1) FROM k) SELECT length(json_patch(j, j)) FROM o",
        // Calls of LIKE and GLOB on accented text, which the engine decodes
        // character by character: each costs more than a call may.
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') LIKE '%' || replace(printf('%.*c',194,'a'),'a','é') || 'b'",
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') GLOB '*' || replace(printf('%.*c',194,'a'),'a','é') || 'b'",
        "SELECT replace(printf('%.*c',333333,'a'),'a','€') LIKE '%' || replace(printf('%.*c',120,'a'),'a','€') || 'b'",
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') LIKE '%é' || printf('%.*c',150,'_') || 'b'",
        "WITH v(a, p) AS (SELECT printf('%.*c', 1000000, 'a'), '%' || printf('%.*c', 30, 'a') || 'b') SELECT "
            + repetir(600, "a LIKE p", ',') + " FROM v",
        // Calls on accented text that each cost just under the cap: a stop
        // waits at most for the one running.
        "WITH v(a, p) AS (SELECT replace(printf('%.*c', 500000, 'a'), 'a', 'é'), '%' || replace(printf('%.*c', 66, "
        "'a'), 'a', 'é') || 'b') SELECT "
            + repetir(60, "a LIKE p", ',') + " FROM v",
        "WITH v(a) AS (SELECT printf('%.*c', 1000000, 'a')) SELECT " + repetir(2000, "length(a||a)", '+') + " FROM v",
        // One call of printf or format that would write past the longest
        // value, reading a table or not.
        "SELECT printf('%.*c', 1e9, 'x')",
        "SELECT length(format('%.*c%.*c%.*c', 2147483647, 'x', 2147483647, 'x', 2147483647, 'x'))",
        "SELECT printf('%.*c', 1e9, 'x') FROM DatosCoches LIMIT 1",
        "SELECT length(printf(replace(printf('%.*c', 100000, 'Z'), 'Z', '%.999999c')))",
        // Calls that cost little, on large values.
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i<1300), o(a, b) AS (SELECT "
        "json_group_object(printf('clave%04d', i), i), json_group_object(printf('otra%04d', i), i) FROM k) "
        "SELECT length(a), length(b), length(json_patch(a, b)) FROM o",
        "WITH v(t) AS (SELECT replace(printf('%.*c', 1000000, 'x'), 'xxxxxxxxxx', 'abcdefghij')) "
        "SELECT t LIKE '%j' || printf('%.*c', 298, 'k') || '%', t GLOB '*j' || printf('%.*c', 298, 'k') || '*' FROM v",
        "SELECT printf('%.*c', 1000000, 'a') LIKE '%a' || printf('%.*c', 299, 'b')",
        "SELECT replace(printf('%.*c', 500000, 'x'), 'xxxxx', 'ábcdé') LIKE '%é' || "
        "replace(printf('%.*c', 298, 'a'), 'a', 'ñ') || '%'",
        "SELECT replace(printf('%.*c',100000,'a'),'a','é') LIKE '%' || replace(printf('%.*c',150,'a'),'a','é') || 'b'",
        // Statements too large to compile within bounds.
        "SELECT 1 IN (" + enteros.join(',') + ")",
        cte,
    };
    if (argc > 1) {
        sentencias.clear();
        for (int i = 1; i < argc; ++i)
            sentencias << QString::fromLocal8Bit(argv[i]);
    }
    std::printf("%9s %9s %9s %6s %-9s %9s %9s %-9s %s\n", "ms", "MB más", "MB escr.", "filas", "límite", "ms parar",
                "SELECT 1", "escritura", "sentencia");
    int escrituras = 0;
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
        const qint64 parar = msTrasDetener(ruta, s);
        t.restart();
        kov::bdadmin::Lectura uno;
        const bool unoOk = kov::bdadmin::ejecutarLectura(uno, ruta, QStringLiteral("SELECT 1"))
            && uno.limite == kov::bdadmin::Limite::Ninguno;
        const qint64 msUno = unoOk ? t.elapsed() : -1;
        QSqlQuery escribir(propia);
        const bool escrita = escribir.exec(QStringLiteral("INSERT INTO Escrituras VALUES (%1)").arg(++escrituras));
        std::printf("%9lld %9lld %9lld %6d %-9s %9lld %9lld %-9s %s\n", ms, crecido, escritos,
                    ok ? int(l.filas.size()) : -1, ok ? nombreLimite(l.limite) : qPrintable(error.left(20)), parar,
                    msUno, escrita ? "bien" : "fallida", qPrintable(s.left(90)));
        std::fflush(stdout);
    }
    return 0;
}
