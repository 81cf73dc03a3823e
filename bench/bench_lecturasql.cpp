// Hostile statements in the SQL windows' reader: how long each takes, how
// much this process grows and how much it writes, against the bounds every
// statement keeps (an end within 10.5 s, 512 MB more memory, 256 MB
// written); then the same statement stopped after 200 ms, as "Detener"
// does, and how long it takes from the stop to the end; and after it, how
// long "SELECT 1" takes and whether a write to the file through another
// connection goes through at once (the statement holds no read lock).
// Each statement runs in the helper process kovalis-lectura, which a stop
// or the time limit kills; its memory and writes are its own.
// Before them, what the helper costs, each as the median of several runs
// and its ratio to its yardsticks on this same machine: "SELECT 1" through
// the helper (alone, and with the wait of the windows) against a bare
// exec of a program that does nothing plus the engine's own open of the
// file, run in turn with them (target: at most twice the exec, plus the
// open); 10,000 ordinary
// rows and one row of 31 values of 1 MB through the helper against the
// same statement read in this process, as the windows read it before
// (target: at most 1.5 times).
// Optional arguments: statements to run instead of the built-in list.
#include "CifrasProceso.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "dbadmin/core/LecturaAparte.h"
#include "kit/TrabajoAparte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

extern char** environ;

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
    case Limite::Proceso: return "proceso";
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

// The median and the slowest of `n` runs of `paso`, in milliseconds; the
// median (-1 when a run failed).
double cifrasDe(const char* que, int n, const std::function<bool()>& paso)
{
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        if (!paso()) {
            std::printf("%-48s falló\n", que);
            return -1;
        }
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s mediana %7.2f ms, máximo %7.2f ms (%d veces)\n", que, ms[ms.size() / 2], ms.back(), n);
    std::fflush(stdout);
    return ms[ms.size() / 2];
}

// The medians of `pasos` run in turn, `n` rounds, so that the machine's
// load weighs alike on each (an empty list entry when a run failed).
std::vector<double> cifrasAlternas(int n, const std::vector<std::pair<const char*, std::function<bool()>>>& pasos)
{
    std::vector<std::vector<double>> ms(pasos.size());
    for (int i = 0; i < n; ++i) {
        for (size_t k = 0; k < pasos.size(); ++k) {
            QElapsedTimer t;
            t.start();
            if (!pasos[k].second()) {
                std::printf("%-48s falló\n", pasos[k].first);
                return {};
            }
            ms[k].push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<double> medianas;
    for (size_t k = 0; k < pasos.size(); ++k) {
        std::sort(ms[k].begin(), ms[k].end());
        std::printf("%-48s mediana %7.2f ms, máximo %7.2f ms (%d veces)\n", pasos[k].first, ms[k][ms[k].size() / 2],
                    ms[k].back(), n);
        medianas.push_back(ms[k][ms[k].size() / 2]);
    }
    std::fflush(stdout);
    return medianas;
}

// A program that does nothing, started and waited for as the helper is.
bool ejecutarNada()
{
    char programa[] = KOVALIS_BENCH_NADA;
    char* argumentos[] = {programa, nullptr};
    pid_t pid = 0;
    int estado = 0;
    return ::posix_spawn(&pid, programa, nullptr, nullptr, argumentos, environ) == 0
        && ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The engine's own open of the file, read-only, and "SELECT 1" on it.
bool abrirMotor(const QString& ruta)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT 1", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

void razon(const char* que, double ms, double base, double objetivo)
{
    std::printf("%-48s %.2f veces (objetivo: %.1f como mucho)\n", que, ms / base, objetivo);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    QStringList sumas;
    for (int i = 0; i < 200; ++i)
        sumas << QStringLiteral("length(printf('%.*c', 1000000, 'x'))");
    QStringList sentencias{
        // One call of the engine's own that lasts: LIKE on a pattern of
        // stray bytes, ltrim of 1 MB with a set of 1400 characters of
        // different lengths, strftime with a format of 660 KB, 200 copies
        // of a value of 1 MB, json_valid of 1 MB.
        "SELECT like('%' || replace(printf('%.*c', 49, '#'), '#', CAST(x'C3' AS TEXT) || replace(printf('%.*c', 1000, "
        "'#'), '#', CAST(x'80' AS TEXT)) || 'x') || 'b', printf('%.*c', 1000000, 'x'), char(65533))",
        filas + ", v(a, s) AS (SELECT printf('%.*c', 1000000, 'a'), replace(printf('%.*c', 350, 'x'), 'x', 'bé€😀') "
                "|| 'a') SELECT sum(length(ltrim(a, s))) FROM c, v",
        filas + ", f(v) AS (SELECT replace(printf('%.*c', 330000, 'x'), 'x', '%d')) SELECT sum(length(strftime(v, "
                "'now'))) FROM c, f",
        filas + "SELECT sum(" + sumas.join('+') + ") FROM c",
        filas + ", v(j) AS (SELECT '[' || replace(printf('%.*c', 333333, 'x'), 'x', '1,') || '1]') SELECT "
                "sum(json_valid(j)) FROM c, v",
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
        // character by character.
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') LIKE '%' || replace(printf('%.*c',194,'a'),'a','é') || 'b'",
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') GLOB '*' || replace(printf('%.*c',194,'a'),'a','é') || 'b'",
        "SELECT replace(printf('%.*c',333333,'a'),'a','€') LIKE '%' || replace(printf('%.*c',120,'a'),'a','€') || 'b'",
        "SELECT replace(printf('%.*c',500000,'a'),'a','é') LIKE '%é' || printf('%.*c',150,'_') || 'b'",
        "WITH v(a, p) AS (SELECT printf('%.*c', 1000000, 'a'), '%' || printf('%.*c', 30, 'a') || 'b') SELECT "
            + repetir(600, "a LIKE p", ',') + " FROM v",
        // Many calls on accented text, each of a fraction of a second.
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
    using kov::bdadmin::Lectura;
    auto uno = [](Lectura& l) { return l.filas.size() == 1 && l.limite == kov::bdadmin::Limite::Ninguno; };
    // The helper and its yardsticks, in turn.
    const std::vector<double> medianas = cifrasAlternas(
        100, {{"programa que no hace nada (exec y espera)", ejecutarNada},
              {"abrir el fichero con el motor y SELECT 1", [&] { return abrirMotor(ruta); }},
              {"SELECT 1 en este proceso (como antes)",
               [&] {
                   Lectura l;
                   return kov::bdadmin::leerEnEsteProceso(l, ruta, QStringLiteral("SELECT 1")) && uno(l);
               }},
              {"SELECT 1 en kovalis-lectura", [&] {
                   Lectura l;
                   return kov::bdadmin::ejecutarLectura(l, ruta, QStringLiteral("SELECT 1")) && uno(l);
               }}});
    if (medianas.empty())
        return 1;
    const double nada = medianas[0];
    const double abrir = medianas[1];
    const double ayudante = medianas[3];
    cifrasDe("SELECT 1 en kovalis-lectura con la espera", 50, [&] {
        auto l = std::make_shared<Lectura>();
        auto c = std::make_shared<kov::bdadmin::ControlLectura>();
        const bool hecho = kov::ui::esperarTrabajo(
            nullptr, QStringLiteral("Ejecutando la sentencia SQL..."),
            [l, c, ruta] { kov::bdadmin::ejecutarLectura(*l, ruta, QStringLiteral("SELECT 1"), nullptr, c.get()); },
            [c] { c->detener(); }, 12000);
        return hecho && uno(*l);
    });
    std::printf("%-48s %.2f veces el exec, más la apertura (objetivo: 2 como mucho); %.2f veces exec + apertura\n",
                "SELECT 1 en kovalis-lectura:", (ayudante - abrir) / nada, ayudante / (nada + abrir));
    // Ordinary rows: whole numbers, reals, short texts, dates, a few nulls.
    const QString corrientes = QStringLiteral(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 10000) SELECT x, x * 0.37, "
        "'Cambio de aceite ' || x, printf('%02d/%02d/2005', x % 28 + 1, x % 12 + 1), CASE WHEN x % 7 THEN x END FROM c");
    const QString grande = QStringLiteral("WITH v(t) AS (SELECT replace(printf('%.*c', 1000000, 'x'), 'x', "
                                          "CAST(x'80' AS TEXT))) SELECT ")
        + QStringList(31, QStringLiteral("t")).join(u',') + QStringLiteral(" FROM v");
    for (const auto& [que, sentencia, filasEsperadas, veces] :
         {std::tuple{"10000 filas corrientes", corrientes, 10000, 20}, std::tuple{"una fila de 31 valores de 1 MB", grande, 1, 5}}) {
        auto leidas = [n = filasEsperadas](Lectura& l) { return l.filas.size() == n && l.limite == kov::bdadmin::Limite::Ninguno; };
        const double aqui = cifrasDe(qPrintable(QStringLiteral("%1 en este proceso").arg(QLatin1String(que))), veces, [&] {
            Lectura l;
            return kov::bdadmin::leerEnEsteProceso(l, ruta, sentencia) && leidas(l);
        });
        const double alli = cifrasDe(qPrintable(QStringLiteral("%1 en kovalis-lectura").arg(QLatin1String(que))), veces, [&] {
            Lectura l;
            return kov::bdadmin::ejecutarLectura(l, ruta, sentencia) && leidas(l);
        });
        razon(qPrintable(QStringLiteral("%1, kovalis-lectura / este proceso:").arg(QLatin1String(que))), alli, aqui, 1.5);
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
