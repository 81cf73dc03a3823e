// printf and format as the SQL windows run them (FuncionesSustitutas.h)
// against the engine's own: generated calls, most of them with an output
// around the longest value (1,048,576 bytes), each run on a connection with
// the windows' functions and length limit, and on a plain connection whose
// length limit is far above the longest value (the engine's own answer).
// Counted: calls refused as giving a value too long while the engine's
// output fits (target: none), calls that give another value than the
// engine's (target: none), calls that fail otherwise, and how many outputs
// passed the longest value (each of them refused, as it must be), and the
// refusals and the other calls that took more than 0.1 s (an output too long
// is refused before the engine writes it whenever its format alone tells
// so; a real number whose trailing zeros are dropped is worked out without
// writing a huge precision's zeros first).
// Arguments: the number of calls (200,000) and the generator's seed.
#include "dbadmin/core/FuncionesSustitutas.h"
#include "dbadmin/core/LecturaProtegida.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

namespace {

using kov::bdadmin::kLongitudMaximaValor;
constexpr int64_t L = kLongitudMaximaValor;

// One value handed to the call.
struct Argumento {
    enum Tipo { Entero, Real, Texto, Binario, Nulo } tipo = Nulo;
    int64_t entero = 0;
    double real = 0;
    std::string texto;
};

struct Llamada {
    std::string funcion; // printf or format
    std::string formato;
    std::vector<Argumento> argumentos;
};

class Generador {
public:
    explicit Generador(uint64_t semilla) : r_(semilla) {}

    Llamada siguiente()
    {
        Llamada c;
        c.funcion = uno(2) ? "printf" : "format";
        // Most calls aim at an output around the longest value, split
        // among their conversions; the rest are small.
        const bool alLimite = uno(10) < 7;
        const int piezas = 1 + int(uno(3));
        int64_t objetivo = alLimite ? L + cerca() : int64_t(uno(200));
        for (int i = 0; i < piezas; ++i) {
            const int64_t parte = i == piezas - 1 ? objetivo : objetivo * int64_t(uno(101)) / 100;
            objetivo -= parte;
            pieza(c, std::max<int64_t>(parte, 0));
        }
        // Now and then a value more than the format takes.
        if (uno(10) == 0)
            c.argumentos.push_back(entero());
        return c;
    }

private:
    uint64_t uno(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(r_); }
    // How far from the longest value: mostly a few bytes either side.
    int64_t cerca()
    {
        switch (uno(4)) {
        case 0:
            return int64_t(uno(9)) - 4;
        case 1:
            return int64_t(uno(81)) - 40;
        case 2:
            return int64_t(uno(8193)) - 4096;
        default:
            return -int64_t(uno(L / 2));
        }
    }
    Argumento entero()
    {
        Argumento a;
        a.tipo = Argumento::Entero;
        static const int64_t extremos[] = {0, 1, -1, 9, 10, 99, 1000000, -1000000, INT64_MAX, INT64_MIN};
        a.entero = uno(3) == 0 ? extremos[uno(std::size(extremos))] : int64_t(r_()) >> uno(64);
        return a;
    }
    Argumento real()
    {
        Argumento a;
        a.tipo = Argumento::Real;
        static const double extremos[] = {0.0, -0.0, 0.5, 1.0, -1.5, 1e-300, 1e300, 1.7976931348623157e308,
                                          HUGE_VAL, -HUGE_VAL, 123456.789, 9.999999999999999e22};
        a.real = uno(2) == 0 ? extremos[uno(std::size(extremos))]
                             : std::ldexp(double(int64_t(r_() >> 11)) / double(1LL << 52), int(uno(200)) - 100);
        return a;
    }
    // A text of about `n` bytes: plain letters, quotes, accented letters.
    Argumento texto(int64_t n)
    {
        Argumento a;
        a.tipo = uno(8) == 0 ? Argumento::Binario : Argumento::Texto;
        static const char* const trozos[] = {"a", "'", "\"", "é", "€", "😀", "x'y"};
        // A piece of 256 bytes or so, repeated.
        std::string trozo;
        const bool soloLetras = uno(4) == 0;
        while (trozo.size() < 256)
            trozo += soloLetras || uno(4) != 0 ? "a" : trozos[uno(std::size(trozos))];
        std::string t;
        t.reserve(size_t(n) + trozo.size());
        while (int64_t(t.size()) < n)
            t += trozo;
        t.resize(size_t(n)); // may cut a character: the engine takes any bytes
        a.texto = std::move(t);
        return a;
    }
    std::string numero(int64_t v) { return std::to_string(v); }
    // A precision far past the digits a real number has: around a multiple
    // of 4096 (the engine rounds at its last 12 bits), any, at the
    // engine's cap or past it.
    int64_t precisionGrande()
    {
        switch (uno(8)) {
        case 0:
            return 100000000;
        case 1:
            return 100000000 + int64_t(uno(100000));
        case 2:
        case 3:
            return 4096 * int64_t(1 + uno(40)) + int64_t(uno(7)) - 3;
        default:
            return 8192 + int64_t(uno(1000000));
        }
    }

    // One conversion (or a run of text) that writes about `n` bytes.
    void pieza(Llamada& c, int64_t n)
    {
        if (uno(8) == 0) {
            c.formato += std::string(size_t(std::min<int64_t>(n, 64)), uno(2) ? 'z' : '\xc3');
            if (c.formato.back() == '\xc3')
                c.formato += '\xa9';
            return;
        }
        static const char conversiones[] = "cdiuxXoprfeEgGsqQwz%n";
        const char conv = uno(50) == 0 ? 'y' : conversiones[uno(sizeof conversiones - 1)];
        std::string f = "%";
        for (const char bandera : std::string("-+ #!0,"))
            if (uno(7) == 0)
                f += bandera;
        const bool esTexto = std::strchr("sqQwz", conv) != nullptr;
        const bool esReal = std::strchr("feEgG", conv) != nullptr;
        // Where the bytes come from: the width, the precision or the value.
        const int fuente = int(uno(esTexto ? 3 : 2));
        std::vector<Argumento> delante;
        auto medida = [&](int64_t v) {
            if (uno(3) == 0) {
                Argumento a;
                a.tipo = Argumento::Entero;
                a.entero = uno(6) == 0 ? -v : v;
                delante.push_back(a);
                return std::string("*");
            }
            return numero(v);
        };
        if (fuente == 0 || uno(4) == 0)
            f += medida(fuente == 0 ? n : int64_t(uno(20)));
        if (fuente == 1 || uno(4) == 0) {
            int64_t p = fuente == 1 ? n : int64_t(uno(20));
            if (esReal && fuente == 1 && uno(400) == 0)
                p = int64_t(uno(2)) ? 100000000 : n + 100000; // precisions the engine caps, or past the value
            else if (esReal && uno(25) == 0)
                p = precisionGrande(); // where trailing zeros are dropped, it writes little
            if (conv == 'c' && p > 4096 && uno(20) != 0)
                p = int64_t(uno(4096)); // one copy at a time in the engine: costly
            f += "." + medida(p);
        }
        f += conv;
        c.formato += f;
        for (auto& a : delante)
            c.argumentos.push_back(std::move(a));
        if (conv == '%' || conv == 'n' || conv == 'y')
            return;
        if (uno(12) == 0) {
            c.argumentos.push_back({}); // null
        } else if (esTexto || conv == 'c') {
            // No value of a statement is longer than the longest value.
            c.argumentos.push_back(texto(fuente == 2 ? std::min(n / int64_t(uno(2) + 1), L) : int64_t(uno(30))));
        } else if (esReal) {
            c.argumentos.push_back(uno(5) == 0 ? entero() : real());
        } else {
            c.argumentos.push_back(uno(5) == 0 ? real() : entero());
        }
    }

    std::mt19937_64 r_;
};

sqlite3_stmt* preparar(sqlite3* db, const Llamada& c)
{
    std::string sql = "SELECT " + c.funcion + "(?1";
    for (size_t i = 0; i < c.argumentos.size(); ++i)
        sql += ",?" + std::to_string(i + 2);
    sql += ")";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    if (!st)
        return nullptr;
    sqlite3_bind_text(st, 1, c.formato.data(), int(c.formato.size()), SQLITE_STATIC);
    for (size_t i = 0; i < c.argumentos.size(); ++i) {
        const Argumento& a = c.argumentos[i];
        const int k = int(i) + 2;
        switch (a.tipo) {
        case Argumento::Entero: sqlite3_bind_int64(st, k, a.entero); break;
        case Argumento::Real: sqlite3_bind_double(st, k, a.real); break;
        case Argumento::Texto: sqlite3_bind_text(st, k, a.texto.data(), int(a.texto.size()), SQLITE_STATIC); break;
        case Argumento::Binario: sqlite3_bind_blob(st, k, a.texto.data(), int(a.texto.size()), SQLITE_STATIC); break;
        case Argumento::Nulo: sqlite3_bind_null(st, k); break;
        }
    }
    return st;
}

// What one connection gave: a value (its type, its bytes) or a failure.
struct Respuesta {
    int rc = SQLITE_ERROR; // SQLITE_ROW or the failure's code
    int tipo = SQLITE_NULL;
    std::string bytes;
};

Respuesta ejecutar(sqlite3* db, const Llamada& c)
{
    Respuesta r;
    sqlite3_stmt* st = preparar(db, c);
    if (!st)
        return r;
    r.rc = sqlite3_step(st);
    if (r.rc == SQLITE_ROW) {
        r.tipo = sqlite3_column_type(st, 0);
        if (r.tipo != SQLITE_NULL) {
            const void* p = sqlite3_column_blob(st, 0);
            r.bytes.assign(static_cast<const char*>(p), size_t(sqlite3_column_bytes(st, 0)));
        }
    } else {
        r.rc = sqlite3_extended_errcode(db) & 0xff;
    }
    sqlite3_finalize(st);
    return r;
}

std::string muestra(const Llamada& c)
{
    std::string s = c.funcion + "('" + c.formato.substr(0, 80) + "'";
    for (const auto& a : c.argumentos) {
        switch (a.tipo) {
        case Argumento::Entero: s += ", " + std::to_string(a.entero); break;
        case Argumento::Real: s += ", " + std::to_string(a.real); break;
        case Argumento::Texto: s += ", <texto de " + std::to_string(a.texto.size()) + " bytes>"; break;
        case Argumento::Binario: s += ", <binario de " + std::to_string(a.texto.size()) + " bytes>"; break;
        case Argumento::Nulo: s += ", NULL"; break;
        }
    }
    return s + ")";
}

} // namespace

int main(int argc, char** argv)
{
    const long llamadas = argc > 1 ? std::atol(argv[1]) : 200000;
    const uint64_t semilla = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 53;
    // Buffers of a megabyte come and go with every call: kept, not
    // handed back to the system each time.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    sqlite3* nuestra = nullptr;
    sqlite3* motor = nullptr;
    if (sqlite3_open_v2(":memory:", &nuestra, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_open_v2(":memory:", &motor, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "No se puede abrir el motor\n");
        return 1;
    }
    sqlite3_limit(nuestra, SQLITE_LIMIT_LENGTH, int(L));
    if (!kov::bdadmin::sustituirFunciones(nuestra)) {
        std::fprintf(stderr, "No se pueden poner las funciones\n");
        return 1;
    }
    sqlite3_limit(motor, SQLITE_LIMIT_LENGTH, 0x7fffffff); // the engine's highest
    std::printf("Límite de longitud del motor de referencia: %d bytes\n", sqlite3_limit(motor, SQLITE_LIMIT_LENGTH, -1));
    Generador g(semilla);
    long cabenRechazadas = 0, distintas = 0, otrosFallos = 0, noCaben = 0, noCabenDadas = 0, fallosMotor = 0,
         alLimite = 0;
    int mostradas = 0;
    long rechazosLentos = 0, lentas = 0;
    double rechazoMasLento = 0, masLenta = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (long i = 0; i < llamadas; ++i) {
        const Llamada c = g.siguiente();
        const Respuesta suya = ejecutar(motor, c);
        const auto antes = std::chrono::steady_clock::now();
        const Respuesta propia = ejecutar(nuestra, c);
        const double tardo = std::chrono::duration<double>(std::chrono::steady_clock::now() - antes).count();
        if (propia.rc == SQLITE_TOOBIG) {
            rechazoMasLento = std::max(rechazoMasLento, tardo);
            if (tardo > 0.1)
                ++rechazosLentos;
        } else {
            masLenta = std::max(masLenta, tardo);
            if (tardo > 0.1)
                ++lentas;
        }
        if (suya.rc != SQLITE_ROW) {
            ++fallosMotor;
            continue;
        }
        const int64_t n = int64_t(suya.bytes.size());
        if (n > L - 64 && n <= L + 64)
            ++alLimite;
        auto contar = [&](long& cuenta, const char* que) {
            ++cuenta;
            if (mostradas++ < 20)
                std::printf("%s (motor: %lld bytes): %s\n", que, static_cast<long long>(n), muestra(c).c_str());
        };
        if (n > L) {
            ++noCaben;
            if (propia.rc == SQLITE_ROW)
                contar(noCabenDadas, "dada sin caber");
        } else if (propia.rc == SQLITE_TOOBIG) {
            contar(cabenRechazadas, "rechazada cabiendo");
        } else if (propia.rc != SQLITE_ROW) {
            contar(otrosFallos, "fallida");
        } else if (propia.tipo != suya.tipo || propia.bytes != suya.bytes) {
            contar(distintas, "distinta");
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%ld llamadas en %.1f s (semilla %llu); %ld con una salida a 64 bytes o menos del límite\n", llamadas,
                s, static_cast<unsigned long long>(semilla), alLimite);
    std::printf("salida del motor de más de %lld bytes: %ld (dadas: %ld; objetivo 0)\n", static_cast<long long>(L),
                noCaben, noCabenDadas);
    std::printf("rechazadas por valor demasiado largo cabiendo la salida del motor: %ld (objetivo 0)\n", cabenRechazadas);
    std::printf("con otro valor que el del motor: %ld (objetivo 0)\n", distintas);
    std::printf("rechazos que tardaron más de 0,1 s: %ld; el más lento, %.3f s\n", rechazosLentos, rechazoMasLento);
    std::printf("otras llamadas que tardaron más de 0,1 s: %ld; la más lenta, %.3f s\n", lentas, masLenta);
    std::printf("fallidas de otro modo: %ld; fallidas en el motor: %ld\n", otrosFallos, fallosMotor);
    sqlite3_close(nuestra);
    sqlite3_close(motor);
    return cabenRechazadas == 0 && distintas == 0 && noCabenDadas == 0 && otrosFallos == 0 ? 0 : 1;
}
