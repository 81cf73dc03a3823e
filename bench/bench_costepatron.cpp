// The weights of what a LIKE or GLOB call costs (dbadmin/core/CosteLlamadas)
// against the engine itself: for each case, one call of the engine's own
// function on a text of up to a megabyte, the cost worked out for it, the
// nanoseconds a unit of cost took, and so how long a call at the cap of one
// call would run. Each kind of work (ASCII, accented and longer characters,
// case folding, places tried, "_", sets) should come near a nanosecond a
// unit, the cap near 200 ms. The best of a few runs counts; on a busy
// machine run it twice. Optional arguments: run only the cases whose name
// holds one of them.
#include "dbadmin/core/CosteLlamadas.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string repetir(const std::string& s, long n)
{
    std::string r;
    r.reserve(s.size() * size_t(n));
    for (long i = 0; i < n; ++i)
        r += s;
    return r;
}

// Nanoseconds of the quickest of `veces` calls.
double medir(sqlite3* db, bool glob, const std::string& texto, const std::string& patron, int veces)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, glob ? "SELECT glob(?1, ?2)" : "SELECT like(?1, ?2)", -1, &st, nullptr);
    double mejor = 1e30;
    for (int i = 0; i < veces; ++i) {
        sqlite3_bind_text(st, 1, patron.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, texto.c_str(), -1, SQLITE_STATIC);
        const auto t0 = std::chrono::steady_clock::now();
        sqlite3_step(st);
        const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        sqlite3_reset(st);
        mejor = std::min(mejor, ns);
    }
    sqlite3_finalize(st);
    return mejor;
}

} // namespace

int main(int argc, char** argv)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const std::string e2 = "é", e3 = "€", e4 = "\xF0\x9F\x98\x80";
    struct Caso {
        const char* nombre;
        bool glob;
        std::string texto, patron;
    };
    const std::vector<Caso> casos = {
        {"like ascii", false, repetir("a", 1000000), "%" + repetir("a", 100) + "b"},
        {"like otra caja", false, repetir("A", 1000000), "%" + repetir("a", 100) + "b"},
        {"glob ascii", true, repetir("a", 1000000), "*" + repetir("a", 100) + "b"},
        {"like 2 bytes", false, repetir(e2, 500000), "%" + repetir(e2, 100) + "b"},
        {"glob 2 bytes", true, repetir(e2, 500000), "*" + repetir(e2, 100) + "b"},
        {"like 3 bytes", false, repetir(e3, 333333), "%" + repetir(e3, 100) + "b"},
        {"glob 3 bytes", true, repetir(e3, 333333), "*" + repetir(e3, 100) + "b"},
        {"like 4 bytes", false, repetir(e4, 250000), "%" + repetir(e4, 100) + "b"},
        {"glob 4 bytes", true, repetir(e4, 250000), "*" + repetir(e4, 100) + "b"},
        {"like ascii y acentos", false, repetir("a" + repetir(e2, 20), 24000), "%a" + repetir(e2, 19) + "b"},
        {"like lugares ascii", false, repetir("a", 1000000), "%ab"},
        {"glob lugares ascii", true, repetir("a", 1000000), "*ab"},
        {"like lugares 2 bytes", false, repetir(e2, 500000), "%" + e2 + "b"},
        {"glob lugares 4 bytes", true, repetir(e4, 250000), "*" + e4 + "b"},
        {"like _ ascii", false, repetir("a", 1000000), "%a" + repetir("_", 100) + "b"},
        {"like _ 2 bytes", false, repetir(e2, 500000), "%" + e2 + repetir("_", 100) + "b"},
        {"glob conjuntos", true, repetir("a", 1000000), "*a" + repetir("[a-z]", 20) + "b"},
        {"glob conjuntos largos", true, repetir("a", 200000), "*a" + repetir("[zyxwvutsrqponmlkjiha]", 20) + "b"},
        {"glob conjunto tras *", true, repetir("a", 1000000), "*[a]" + repetir("a", 30) + "b"},
    };
    std::printf("%-24s %12s %10s %10s %12s\n", "caso", "coste", "ms", "ns/unidad", "ms al tope");
    for (const Caso& c : casos) {
        bool elegido = argc < 2;
        for (int i = 1; i < argc; ++i)
            elegido = elegido || std::string(c.nombre).find(argv[i]) != std::string::npos;
        if (!elegido)
            continue;
        const qint64 coste = kov::bdadmin::costePatron(reinterpret_cast<const unsigned char*>(c.patron.c_str()),
                                                       reinterpret_cast<const unsigned char*>(c.texto.c_str()),
                                                       qint64(c.texto.size()), c.glob, nullptr);
        const double ns = medir(db, c.glob, c.texto, c.patron, 7);
        std::printf("%-24s %12lld %10.1f %10.2f %12.0f\n", c.nombre, static_cast<long long>(coste), ns / 1e6,
                    ns / double(coste), ns / double(coste) * double(kov::bdadmin::kCosteMaximoLlamada) / 1e6);
        std::fflush(stdout);
    }
    sqlite3_close(db);
    return 0;
}
