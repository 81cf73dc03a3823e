#include "dbadmin/core/FuncionesSustitutas.h"

#include "dbadmin/core/CosteLlamadas.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kov::bdadmin {

bool EstadoSentencia::agotado()
{
    if (limite == Limite::Tiempo || limite == Limite::Usuario)
        return true;
    if (control && control->pedido())
        limite = Limite::Usuario;
    else if (std::chrono::steady_clock::now() >= fin)
        limite = Limite::Tiempo;
    return limite != Limite::Ninguno;
}

// What a replaced function is handed: the functions of its connection, and
// its own mode.
struct Llamada {
    FuncionesSustitutas::Datos* c = nullptr;
    int modo = 0;                // trim: 1 from the start, 2 from the end, 3 both
    const char* motor = nullptr; // a function run by the engine's own code: its name there
};

struct FuncionesSustitutas::Datos {
    EstadoSentencia& estado;
    std::vector<Llamada> llamadas;
    // A connection of no file that runs the engine's own LIKE, GLOB,
    // json_patch and printf for the replaced ones, with its compiled calls
    // (by function and number of values).
    sqlite3* ayudante = nullptr;
    std::map<std::pair<const char*, int>, sqlite3_stmt*> delegadas;

    bool agotado() { return estado.agotado(); }
    void cerrarAyudante()
    {
        for (auto& [funcion, st] : delegadas)
            sqlite3_finalize(st);
        delegadas.clear();
        if (ayudante)
            sqlite3_close(ayudante);
        ayudante = nullptr;
    }
};

namespace {

using Funciones = FuncionesSustitutas::Datos;

// Positions (or searches) gone through inside one function call between two
// checks of the time.
constexpr int kVueltasPorComprobacion = 4096;

Llamada* llamada(sqlite3_context* ctx) { return static_cast<Llamada*>(sqlite3_user_data(ctx)); }
void interrumpir(sqlite3_context* ctx) { sqlite3_result_error_code(ctx, SQLITE_INTERRUPT); }
bool agotado(Funciones* c) { return c->agotado(); }

// ------------------------------------------------------ searching in linear time

// Where instr finds `aguja` in `pajar`: 1 for the first character (byte of
// a binary value), 0 when it is not there, -1 when time ran out. In a text
// a match counts only where a character starts (the first byte always
// counts), as the engine's own instr does.
int posicion(const unsigned char* pajar, int nPajar, const unsigned char* aguja, int nAguja, bool texto, Funciones* c)
{
    int desde = 0;
    int vueltas = 0;
    while (nAguja <= nPajar - desde) {
        const void* p = ::memmem(pajar + desde, size_t(nPajar - desde), aguja, size_t(nAguja));
        if (!p)
            return 0;
        const int pos = int(static_cast<const unsigned char*>(p) - pajar);
        if (!texto)
            return pos + 1;
        if (pos == 0 || (pajar[pos] & 0xC0) != 0x80) {
            int n = 1;
            for (int i = 0; i < pos; ++i)
                if (i == 0 || (pajar[i] & 0xC0) != 0x80)
                    ++n;
            return n;
        }
        desde = pos + 1;
        if (++vueltas % 64 == 0 && agotado(c))
            return -1;
    }
    return 0;
}

// instr(X, Y), searching in linear time.
void fInstr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Funciones* c = llamada(ctx)->c;
    if (agotado(c))
        return interrumpir(ctx);
    const int tipoPajar = sqlite3_value_type(argv[0]);
    const int tipoAguja = sqlite3_value_type(argv[1]);
    if (tipoPajar == SQLITE_NULL || tipoAguja == SQLITE_NULL)
        return;
    int nPajar = sqlite3_value_bytes(argv[0]);
    int nAguja = sqlite3_value_bytes(argv[1]);
    int n = 1;
    if (nAguja > 0) {
        const unsigned char* pajar = nullptr;
        const unsigned char* aguja = nullptr;
        sqlite3_value* copia1 = nullptr;
        sqlite3_value* copia2 = nullptr;
        bool texto = true;
        if (tipoPajar == SQLITE_BLOB && tipoAguja == SQLITE_BLOB) {
            pajar = static_cast<const unsigned char*>(sqlite3_value_blob(argv[0]));
            aguja = static_cast<const unsigned char*>(sqlite3_value_blob(argv[1]));
            texto = false;
        } else if (tipoPajar != SQLITE_BLOB && tipoAguja != SQLITE_BLOB) {
            pajar = sqlite3_value_text(argv[0]);
            aguja = sqlite3_value_text(argv[1]);
        } else {
            // One binary, one not: both are searched as texts.
            copia1 = sqlite3_value_dup(argv[0]);
            pajar = copia1 ? sqlite3_value_text(copia1) : nullptr;
            nPajar = copia1 ? sqlite3_value_bytes(copia1) : 0;
            copia2 = sqlite3_value_dup(argv[1]);
            aguja = copia2 ? sqlite3_value_text(copia2) : nullptr;
            nAguja = copia2 ? sqlite3_value_bytes(copia2) : 0;
        }
        if (!aguja || (nPajar && !pajar)) {
            sqlite3_value_free(copia1);
            sqlite3_value_free(copia2);
            return sqlite3_result_error_nomem(ctx);
        }
        n = posicion(pajar, nPajar, aguja, nAguja, texto, c);
        sqlite3_value_free(copia1);
        sqlite3_value_free(copia2);
        if (n < 0)
            return interrumpir(ctx);
    }
    sqlite3_result_int(ctx, n);
}

// replace(X, Y, Z), searching in linear time: every Y in X, left to right
// and not overlapping, becomes Z; an empty Y gives X unchanged.
void fReplace(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Funciones* c = llamada(ctx)->c;
    if (agotado(c))
        return interrumpir(ctx);
    const unsigned char* texto = sqlite3_value_text(argv[0]);
    if (!texto)
        return;
    const int nTexto = sqlite3_value_bytes(argv[0]);
    const unsigned char* patron = sqlite3_value_text(argv[1]);
    if (!patron)
        return;
    if (patron[0] == 0)
        return sqlite3_result_value(ctx, argv[0]);
    const int nPatron = sqlite3_value_bytes(argv[1]);
    const unsigned char* cambio = sqlite3_value_text(argv[2]);
    if (!cambio)
        return;
    const int nCambio = sqlite3_value_bytes(argv[2]);

    // First the matches and the length of the result, then the result.
    auto recorrer = [&](auto&& alEncontrar) -> bool {
        int i = 0;
        int vueltas = 0;
        while (i <= nTexto - nPatron) {
            const void* p = ::memmem(texto + i, size_t(nTexto - i), patron, size_t(nPatron));
            if (!p)
                break;
            const int pos = int(static_cast<const unsigned char*>(p) - texto);
            alEncontrar(i, pos);
            i = pos + nPatron;
            if (++vueltas % kVueltasPorComprobacion == 0 && agotado(c))
                return false;
        }
        return true;
    };
    qint64 veces = 0;
    if (!recorrer([&](int, int) { ++veces; }))
        return interrumpir(ctx);
    const qint64 largo = nTexto + veces * (qint64(nCambio) - nPatron);
    if (largo > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1))
        return sqlite3_result_error_toobig(ctx);
    auto* salida = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(largo) + 1));
    if (!salida)
        return sqlite3_result_error_nomem(ctx);
    qint64 j = 0;
    int resto = 0;
    if (!recorrer([&](int desde, int pos) {
            std::memcpy(salida + j, texto + desde, size_t(pos - desde));
            j += pos - desde;
            std::memcpy(salida + j, cambio, size_t(nCambio));
            j += nCambio;
            resto = pos + nPatron;
        })) {
        sqlite3_free(salida);
        return interrumpir(ctx);
    }
    std::memcpy(salida + j, texto + resto, size_t(nTexto - resto));
    j += nTexto - resto;
    salida[j] = 0;
    sqlite3_result_text64(ctx, salida, sqlite3_uint64(j), sqlite3_free, SQLITE_UTF8);
}

// trim, ltrim and rtrim (X [, Y]): the characters of Y (a space without Y)
// taken off the start and/or the end of X. Where more than one character
// of Y fits, the one that comes first in Y is taken, as the engine does;
// each is looked up by its bytes, so the time grows with X, not with X
// times Y.
void fTrim(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    if (agotado(l->c))
        return interrumpir(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const unsigned char* z = sqlite3_value_text(argv[0]);
    if (!z)
        return;
    int n = sqlite3_value_bytes(argv[0]);
    std::unordered_map<std::string_view, int> juego; // a character's bytes -> its first place in Y
    std::vector<int> largos;                          // the lengths in bytes present
    if (argc == 1) {
        juego.emplace(" ", 0);
        largos.push_back(1);
    } else {
        const unsigned char* y = sqlite3_value_text(argv[1]);
        if (!y)
            return;
        int orden = 0;
        for (const unsigned char* p = y; *p; ++orden) {
            const unsigned char* inicio = p;
            if (*p++ >= 0xC0)
                while ((*p & 0xC0) == 0x80)
                    ++p;
            const std::string_view car(reinterpret_cast<const char*>(inicio), size_t(p - inicio));
            if (juego.emplace(car, orden).second
                && std::find(largos.begin(), largos.end(), int(car.size())) == largos.end())
                largos.push_back(int(car.size()));
        }
    }
    int vueltas = 0;
    auto quitar = [&](bool delPrincipio) -> bool {
        while (n > 0) {
            if (++vueltas % kVueltasPorComprobacion == 0 && agotado(l->c))
                return false;
            int primero = INT_MAX;
            int largo = 0;
            for (const int k : largos) {
                if (k > n)
                    continue;
                const char* p = reinterpret_cast<const char*>(delPrincipio ? z : z + n - k);
                const auto it = juego.find(std::string_view(p, size_t(k)));
                if (it != juego.end() && it->second < primero) {
                    primero = it->second;
                    largo = k;
                }
            }
            if (!largo)
                break;
            if (delPrincipio)
                z += largo;
            n -= largo;
        }
        return true;
    };
    if (!juego.empty()) {
        if ((l->modo & 1) && !quitar(true))
            return interrumpir(ctx);
        if ((l->modo & 2) && !quitar(false))
            return interrumpir(ctx);
    }
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(z), n, SQLITE_TRANSIENT);
}

// ------------------------------------ the engine's own, on the helper connection

// The engine's own `funcion` for `argc` values, compiled once on the helper
// connection (opened at its first use); null when that cannot be done.
sqlite3_stmt* delMotor(Funciones* c, const char* funcion, int argc)
{
    if (!c->ayudante) {
        if (sqlite3_open_v2(":memory:", &c->ayudante, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            c->cerrarAyudante();
            return nullptr;
        }
        sqlite3_limit(c->ayudante, SQLITE_LIMIT_LENGTH, kLongitudMaximaValor);
    }
    sqlite3_stmt*& st = c->delegadas[{funcion, argc}];
    if (!st) {
        std::string sql = std::string("SELECT ") + funcion + '(';
        for (int i = 1; i <= argc; ++i)
            sql += (i > 1 ? ",?" : "?") + std::to_string(i);
        sql += ')';
        if (sqlite3_prepare_v2(c->ayudante, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            st = nullptr;
    }
    return st;
}

// Runs `st` with the call's values.
int correr(sqlite3_stmt* st, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    return sqlite3_step(st);
}

// Gives the call what the step of `st` gave (`rc`), and readies `st` for
// the next call.
void devolver(sqlite3_context* ctx, Funciones* c, sqlite3_stmt* st, int rc)
{
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_NOMEM)
        sqlite3_result_error_nomem(ctx);
    else if (rc == SQLITE_TOOBIG)
        sqlite3_result_error_toobig(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(c->ayudante), -1);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

// The call handed to the engine's own function as it stands.
void delegar(sqlite3_context* ctx, Funciones* c, const char* funcion, int argc, sqlite3_value** argv)
{
    sqlite3_stmt* st = delMotor(c, funcion, argc);
    if (!st)
        return c->ayudante ? sqlite3_result_error(ctx, sqlite3_errmsg(c->ayudante), -1) : sqlite3_result_error_nomem(ctx);
    devolver(ctx, c, st, correr(st, argc, argv));
}

// A call that would cost more than a call may: the statement stops as too slow.
void demasiadoLenta(sqlite3_context* ctx, Funciones* c)
{
    c->estado.limite = Limite::Tiempo;
    interrumpir(ctx);
}

// ------------------------------------------------- once their cost allows

// like(Y, X [, E]) and glob(Y, X): the engine's own, once their cost allows.
void fPatron(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    Funciones* c = l->c;
    if (agotado(c))
        return interrumpir(ctx);
    // A binary value matches nothing, and a pattern past the engine's
    // length is refused by it, both at once.
    const bool corta = sqlite3_value_type(argv[0]) == SQLITE_BLOB || sqlite3_value_type(argv[1]) == SQLITE_BLOB
        || sqlite3_value_bytes(argv[0])
            > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1);
    const unsigned char* patron = corta ? nullptr : sqlite3_value_text(argv[0]);
    const unsigned char* texto = corta ? nullptr : sqlite3_value_text(argv[1]);
    if (patron && texto) {
        const int nTexto = sqlite3_value_bytes(argv[1]);
        const unsigned char* escape = argc == 3 ? sqlite3_value_text(argv[2]) : nullptr;
        if (costePatron(patron, texto, nTexto, l->modo == 1, escape) > kCosteMaximoLlamada)
            return demasiadoLenta(ctx, c);
    }
    delegar(ctx, c, l->motor, argc, argv);
}

// json_patch(T, P): the engine's own, once its cost allows. For each member
// of the patch the engine looks through the target's members of the same
// object and, when it adds one, through the patch's own; that is all it
// does beyond reading both.
void fJsonPatch(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    Funciones* c = l->c;
    if (agotado(c))
        return interrumpir(ctx);
    const unsigned char* destino = sqlite3_value_text(argv[0]);
    const int nDestino = sqlite3_value_bytes(argv[0]);
    const unsigned char* cambio = sqlite3_value_text(argv[1]);
    const int nCambio = sqlite3_value_bytes(argv[1]);
    const qint64 coste = costeJsonPatch(destino, nDestino, cambio, nCambio);
    if (coste > kCosteMaximoLlamada)
        return demasiadoLenta(ctx, c);
    delegar(ctx, c, l->motor, argc, argv);
}

// The fewest bytes printf writes for `formato` with `argumentos`, reading
// the format as the engine does (flags, width, precision, a "*" taking the
// next value, the conversion, which takes the next value too but for "%%"
// and "%n"): the text between conversions, the width of every field, and
// the precision of "%c" (that many copies) and of whole numbers (that many
// digits). The engine stops at a conversion it does not know.
qint64 salidaMinima(const unsigned char* formato, int nArgumentos, sqlite3_value** argumentos)
{
    int usados = 0;
    auto entero = [&]() -> qint64 { return usados < nArgumentos ? sqlite3_value_int64(argumentos[usados++]) : 0; };
    qint64 total = 0;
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

// printf(F, ...) and format(F, ...): the engine's own, once the format
// shows that what it writes fits in a value. The engine writes a "%c" with
// a precision of a billion one copy at a time, past the longest value, in
// a single step nothing stops; and where the output passes the longest
// value it gives null without a word. Here such a call stops the statement
// as giving a value too long.
void fPrintf(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    Funciones* c = l->c;
    if (agotado(c))
        return interrumpir(ctx);
    const unsigned char* formato = argc > 0 ? sqlite3_value_text(argv[0]) : nullptr;
    if (!formato)
        return;
    if (salidaMinima(formato, argc - 1, argv + 1) > kLongitudMaximaValor)
        return sqlite3_result_error_toobig(ctx);
    sqlite3_stmt* st = delMotor(c, l->motor, argc);
    if (!st)
        return delegar(ctx, c, l->motor, argc, argv);
    int rc = correr(st, argc, argv);
    if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_NULL && formato[0] != 0) {
        // Null from a format: it wrote nothing, or its output passed the
        // longest value. One more character in front of the format tells
        // which: that character is written unless the output is too long.
        sqlite3_reset(st);
        const std::string conUnoMas = 'x' + std::string(reinterpret_cast<const char*>(formato));
        sqlite3_bind_text(st, 1, conUnoMas.data(), int(conUnoMas.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const bool larga = sqlite3_column_type(st, 0) == SQLITE_NULL;
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return larga ? sqlite3_result_error_toobig(ctx) : sqlite3_result_null(ctx);
        }
    }
    devolver(ctx, c, st, rc);
}

struct Sustituta {
    const char* nombre;
    int argumentos;
    void (*funcion)(sqlite3_context*, int, sqlite3_value**);
    int modo;
    const char* motor;
};
constexpr Sustituta kSustitutas[] = {
    {"instr", 2, fInstr, 0, nullptr},
    {"replace", 3, fReplace, 0, nullptr},
    {"trim", 1, fTrim, 3, nullptr},
    {"trim", 2, fTrim, 3, nullptr},
    {"ltrim", 1, fTrim, 1, nullptr},
    {"ltrim", 2, fTrim, 1, nullptr},
    {"rtrim", 1, fTrim, 2, nullptr},
    {"rtrim", 2, fTrim, 2, nullptr},
    {"like", 2, fPatron, 0, "like"},
    {"like", 3, fPatron, 0, "like"},
    {"glob", 2, fPatron, 1, "glob"},
    {"json_patch", 2, fJsonPatch, 0, "json_patch"},
    {"printf", -1, fPrintf, 0, "printf"},
    {"format", -1, fPrintf, 0, "format"},
};

} // namespace

FuncionesSustitutas::FuncionesSustitutas(EstadoSentencia& estado)
    : d_(new Datos{estado, {}, nullptr, {}})
{
}

FuncionesSustitutas::~FuncionesSustitutas() { cerrarAyudante(); }

void FuncionesSustitutas::cerrarAyudante() { d_->cerrarAyudante(); }

bool FuncionesSustitutas::sustituir(sqlite3* db)
{
    // Each function keeps the address of its own Llamada: they are all made
    // before the first is handed out.
    d_->llamadas.clear();
    d_->llamadas.reserve(std::size(kSustitutas));
    for (const Sustituta& s : kSustitutas)
        d_->llamadas.push_back({d_.get(), s.modo, s.motor});
    bool ok = true;
    for (size_t i = 0; i < std::size(kSustitutas); ++i) {
        const Sustituta& s = kSustitutas[i];
        ok = sqlite3_create_function(db, s.nombre, s.argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     &d_->llamadas[i], s.funcion, nullptr, nullptr)
                == SQLITE_OK
            && ok;
    }
    return ok;
}

} // namespace kov::bdadmin
