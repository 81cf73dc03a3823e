#include "dbadmin/core/FuncionesSustitutas.h"

#include "dbadmin/core/LecturaProtegida.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kov::bdadmin {

namespace {

// What printf will take for `formato` with `argumentos`, read as the
// engine reads the format (flags, width, precision, a "*" taking the next
// value, the conversion, which takes the next value too but for "%%" and
// "%n"; the engine stops at a conversion it does not know):
// - `minima`, the fewest bytes it writes: the text between conversions,
//   the width of every field, the precision of "%c" (that many copies), of
//   whole numbers (that many digits), of "%f" and "%e" of a finite value
//   without the "!" flag (that many digits after the point: "!" alone
//   drops the trailing zeros; "-", "+", " " and "0" only place the digits
//   or sign them) and of "%g" of a finite value with the "#" flag (that
//   many digits in all, trailing zeros kept; with "#" it writes at least
//   one digit);
// - `temporal`, the largest working buffer a real number takes, which the
//   engine makes as large as the width and the precision (up to its cap)
//   even when it writes far less, as "%g" does;
// - `rebajas`, the precisions to hand the engine lowered, each giving the
//   same output: a real number whose trailing zeros are dropped ("%g"
//   without "#", "%f" and "%e" with "!") writes at most a few hundred
//   digits before them (a double's whole part, the zeros after the point
//   of a tiny one, 26 significant digits at most; under a thousand in all,
//   whatever the engine's version), and past those the engine writes only
//   zeros, then drops them: a huge precision changes nothing but the time
//   it takes to write them. The engine's rounding also depends on the
//   precision's last 12 bits (it rounds at the digit `precision & 0xfff`;
//   later versions round at 26 digits at most, which any precision from
//   4096 on passes), so the lowered one keeps them.
struct Rebaja {
    int argumento = -1;     // the value that gave the precision ("*"), or -1
    size_t desde = 0;       // else its digits in the format, from..
    size_t hasta = 0;       // ..to
    int64_t precision = 0;  // the precision handed to the engine
};
struct Medida {
    int64_t minima = 0;
    int64_t temporal = 0;
    std::vector<Rebaja> rebajas;
};
// The most digits the engine writes for a real number.
constexpr int64_t kPrecisionMaximaReal = 100'000'000;
// The precision of a real number whose trailing zeros are dropped, from
// which on the engine writes the same output for the same last 12 bits.
constexpr int64_t kPrecisionSinEfecto = 4096;
// The precision handed to the engine for `precision` (the engine's cap
// applied) of such a number: the same, or a lower one with the same output.
int64_t precisionEquivalente(int64_t precision)
{
    precision = std::min(precision, kPrecisionMaximaReal);
    return precision < 2 * kPrecisionSinEfecto ? precision : kPrecisionSinEfecto + precision % kPrecisionSinEfecto;
}
Medida medir(const unsigned char* formato, int nArgumentos, sqlite3_value** argumentos)
{
    int usados = 0;
    auto entero = [&]() -> int64_t { return usados < nArgumentos ? sqlite3_value_int64(argumentos[usados++]) : 0; };
    Medida m;
    int64_t& total = m.minima;
    const unsigned char* p = formato;
    while (*p && total <= kLongitudMaximaValor) {
        if (*p != '%') {
            const unsigned char* desde = p;
            while (*p && *p != '%')
                ++p;
            total += p - desde;
            continue;
        }
        unsigned char ch = *++p;
        if (ch == 0) {
            ++total; // a "%" at the end is written as it is
            return m;
        }
        int ancho = 0;
        int precision = -1;
        Rebaja origen; // where the precision came from
        bool sinCerosFinales = false; // the "!" flag, for "%f" and "%e"
        bool conCerosFinales = false; // the "#" flag, for "%g"
        bool hecho = false;
        do {
            switch (ch) {
            case '!':
                sinCerosFinales = true;
                break;
            case '#':
                conCerosFinales = true;
                break;
            case '-':
            case '+':
            case ' ':
            case '0':
            case ',':
                break;
            case 'l':
                ch = *++p;
                if (ch == 'l')
                    ch = *++p;
                hecho = true;
                break;
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9': {
                uint32_t w = ch - '0';
                while ((ch = *++p) >= '0' && ch <= '9')
                    w = w * 10 + (ch - '0');
                ancho = int(w & 0x7fffffff);
                if (ch != '.' && ch != 'l')
                    hecho = true;
                else
                    --p;
                break;
            }
            case '*':
                ancho = int(entero());
                if (ancho < 0)
                    ancho = ancho >= -2147483647 ? -ancho : 0;
                if ((ch = p[1]) != '.' && ch != 'l') {
                    ch = *++p;
                    hecho = true;
                }
                break;
            case '.':
                ch = *++p;
                if (ch == '*') {
                    origen.argumento = usados;
                    precision = int(entero());
                    if (precision < 0)
                        precision = precision >= -2147483647 ? -precision : -1;
                    ch = *++p;
                } else {
                    origen.desde = size_t(p - formato);
                    uint32_t x = 0;
                    while (ch >= '0' && ch <= '9') {
                        x = x * 10 + (ch - '0');
                        ch = *++p;
                    }
                    origen.hasta = size_t(p - formato);
                    precision = int(x & 0x7fffffff);
                }
                if (ch == 'l')
                    --p;
                else
                    hecho = true;
                break;
            default:
                hecho = true;
                break;
            }
        } while (!hecho && (ch = *++p) != 0);
        switch (ch) {
        case 'c':
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
        case 'p':
        case 'r':
            ++usados;
            total += std::max({ancho, precision, 1});
            break;
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            const double v = usados < nArgumentos ? sqlite3_value_double(argumentos[usados]) : 0.0;
            ++usados;
            int64_t digitos = std::min<int64_t>(precision < 0 ? 6 : precision, kPrecisionMaximaReal);
            const bool general = ch == 'g' || ch == 'G';
            const bool sinCeros = general ? !conCerosFinales : sinCerosFinales;
            if (sinCeros && precisionEquivalente(digitos) != digitos) {
                digitos = origen.precision = precisionEquivalente(digitos);
                m.rebajas.push_back(origen);
            }
            total += std::max<int64_t>({ancho, std::isfinite(v) && !sinCeros ? digitos : 0, 1});
            m.temporal = std::max(m.temporal, int64_t(ancho) + digitos);
            break;
        }
        case 's':
        case 'z':
        case 'q':
        case 'Q':
        case 'w':
            ++usados;
            total += ancho;
            break;
        case '%':
            total += std::max(ancho, 1);
            break;
        case 'n':
            break;
        default:
            return m;
        }
        ++p;
    }
    return m;
}

// The engine's own printf or format, run on a connection of no file of its
// own for the calls of one connection: its compiled calls, by number of
// values.
struct DelMotor {
    const char* nombre;
    sqlite3* db = nullptr;
    std::map<int, sqlite3_stmt*> llamadas;

    ~DelMotor()
    {
        for (auto& [n, st] : llamadas)
            sqlite3_finalize(st);
        sqlite3_close(db);
    }
    sqlite3_stmt* llamada(int argc)
    {
        if (!db && sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return nullptr;
        sqlite3_stmt*& st = llamadas[argc];
        if (!st) {
            std::string sql = std::string("SELECT ") + nombre + '(';
            for (int i = 1; i <= argc; ++i)
                sql += (i > 1 ? ",?" : "?") + std::to_string(i);
            sql += ')';
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
                st = nullptr;
        }
        return st;
    }
};

// Room the engine's printf needs past what it writes: its output ends in a
// zero byte, and a field is worked out in a buffer of its own a few bytes
// longer than the field (a whole number with its separators, a quoted
// text), or, for a real number, as long as its width and precision.
constexpr int64_t kHolguraMotor = 4096;

// printf(F, ...) and format(F, ...): the engine's own, on a connection
// where a value may pass the longest one by what the engine needs to work
// it out, so that it gives every output that fits whole; an output longer
// than the longest value stops the statement as a value too long, where
// the engine would give null. A format whose fewest bytes already pass the
// longest value stops before the engine writes anything. Where the engine
// gives null for a format that writes something, one more character in
// front of the format tells whether it wrote nothing (null, as the engine
// gives it) or could not write it all.
void fPrintf(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* m = static_cast<DelMotor*>(sqlite3_user_data(ctx));
    const unsigned char* formato = argc > 0 ? sqlite3_value_text(argv[0]) : nullptr;
    if (!formato)
        return;
    const Medida medida = medir(formato, argc - 1, argv + 1);
    if (medida.minima > kLongitudMaximaValor)
        return sqlite3_result_error_toobig(ctx);
    sqlite3_stmt* st = m->llamada(argc);
    if (!st)
        return sqlite3_result_error_nomem(ctx);
    const int64_t limite = kLongitudMaximaValor + kHolguraMotor + medida.temporal;
    sqlite3_limit(m->db, SQLITE_LIMIT_LENGTH, int(std::min<int64_t>(limite, INT_MAX)));
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    // The lowered precisions: in the format's text, or in the value a "*"
    // takes.
    std::string texto(reinterpret_cast<const char*>(formato));
    bool reescrito = false;
    for (auto r = medida.rebajas.rbegin(); r != medida.rebajas.rend(); ++r) {
        if (r->argumento >= 0) {
            sqlite3_bind_int64(st, r->argumento + 2, r->precision);
        } else {
            texto.replace(r->desde, r->hasta - r->desde, std::to_string(r->precision));
            reescrito = true;
        }
    }
    if (reescrito)
        sqlite3_bind_text(st, 1, texto.data(), int(texto.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_NULL && formato[0] != 0) {
        sqlite3_reset(st);
        const std::string conUnoMas = 'x' + texto;
        sqlite3_bind_text(st, 1, conUnoMas.data(), int(conUnoMas.size()), SQLITE_TRANSIENT);
        if ((rc = sqlite3_step(st)) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_NULL)
            rc = SQLITE_TOOBIG;
        else if (rc == SQLITE_ROW)
            rc = SQLITE_DONE; // null, as the engine gave it
    }
    if (rc == SQLITE_ROW && sqlite3_column_bytes(st, 0) > kLongitudMaximaValor)
        rc = SQLITE_TOOBIG;
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else if (rc == SQLITE_TOOBIG)
        sqlite3_result_error_toobig(ctx);
    else if (rc == SQLITE_NOMEM)
        sqlite3_result_error_nomem(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(m->db), -1);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

} // namespace

bool sustituirFunciones(sqlite3* db)
{
    bool ok = true;
    for (const char* nombre : {"printf", "format"})
        ok = sqlite3_create_function_v2(db, nombre, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                        new DelMotor{nombre}, fPrintf, nullptr, nullptr,
                                        [](void* p) { delete static_cast<DelMotor*>(p); })
                == SQLITE_OK
            && ok;
    return ok;
}

} // namespace kov::bdadmin
