#include "dbadmin/core/FuncionesSustitutas.h"

#include "dbadmin/core/LecturaProtegida.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace kov::bdadmin {

namespace {

// The fewest bytes printf writes for `formato` with `argumentos`, reading
// the format as the engine does (flags, width, precision, a "*" taking the
// next value, the conversion, which takes the next value too but for "%%"
// and "%n"): the text between conversions, the width of every field, and
// the precision of "%c" (that many copies) and of whole numbers (that many
// digits). The engine stops at a conversion it does not know.
int64_t salidaMinima(const unsigned char* formato, int nArgumentos, sqlite3_value** argumentos)
{
    int usados = 0;
    auto entero = [&]() -> int64_t { return usados < nArgumentos ? sqlite3_value_int64(argumentos[usados++]) : 0; };
    int64_t total = 0;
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
        if (ch == 0)
            return total + 1; // a "%" at the end is written as it is
        int ancho = 0;
        int precision = -1;
        bool hecho = false;
        do {
            switch (ch) {
            case '-':
            case '+':
            case ' ':
            case '#':
            case '!':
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
                    precision = int(entero());
                    if (precision < 0)
                        precision = precision >= -2147483647 ? -precision : -1;
                    ch = *++p;
                } else {
                    uint32_t x = 0;
                    while (ch >= '0' && ch <= '9') {
                        x = x * 10 + (ch - '0');
                        ch = *++p;
                    }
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
        case 'G':
            ++usados;
            total += std::max(ancho, 1);
            break;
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
            return total;
        }
        ++p;
    }
    return total;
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
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLongitudMaximaValor);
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

// printf(F, ...) and format(F, ...): the engine's own, once the format
// shows that what it writes fits in a value; where it gives null for a
// format that writes something, one more character in front of the format
// tells whether its output passed the longest value (then that character
// is not written either).
void fPrintf(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* m = static_cast<DelMotor*>(sqlite3_user_data(ctx));
    const unsigned char* formato = argc > 0 ? sqlite3_value_text(argv[0]) : nullptr;
    if (!formato)
        return;
    if (salidaMinima(formato, argc - 1, argv + 1) > kLongitudMaximaValor)
        return sqlite3_result_error_toobig(ctx);
    sqlite3_stmt* st = m->llamada(argc);
    if (!st)
        return sqlite3_result_error_nomem(ctx);
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_NULL && formato[0] != 0) {
        sqlite3_reset(st);
        const std::string conUnoMas = 'x' + std::string(reinterpret_cast<const char*>(formato));
        sqlite3_bind_text(st, 1, conUnoMas.data(), int(conUnoMas.size()), SQLITE_TRANSIENT);
        if ((rc = sqlite3_step(st)) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_NULL)
            rc = SQLITE_TOOBIG;
        else if (rc == SQLITE_ROW)
            rc = SQLITE_DONE; // null, as the engine gave it
    }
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
