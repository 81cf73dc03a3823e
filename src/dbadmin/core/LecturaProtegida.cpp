#include "dbadmin/core/LecturaProtegida.h"

#include "base/BaseDatos.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <iterator>
#include <map>
#include <unordered_map>
#include <vector>

namespace kov::bdadmin {

namespace {

using Reloj = std::chrono::steady_clock;

// Engine instructions between two checks of the time and of a stop. One
// instruction may copy a value of a megabyte, so they are looked at often
// (the check costs far less than the instructions between two).
constexpr int kPasosPorComprobacion = 100;
// Positions (or searches) gone through inside one function call between two
// checks of the time.
constexpr int kVueltasPorComprobacion = 4096;
// The most instructions a compiled statement may hold (an ordinary one
// holds a few hundred), and the memory compiling it may take (an ordinary
// one takes well under a megabyte): compiling is not stopped by the time
// limit, and a few lines of WITH tables, each naming the one before twice,
// make the engine copy them into tens of thousands of pieces, for longer
// than any limit. A statement past either is refused as too large.
constexpr int kInstruccionesMaximas = 100'000;
constexpr qint64 kMemoriaMaximaCompilacion = 8 * 1024 * 1024;
// A single call of LIKE, GLOB or json_patch runs to its end once started:
// the engine checks neither the time nor a stop inside it. Its cost is
// worked out beforehand from its values, in units of what LIKE takes to
// compare one character (about a nanosecond); a call that would cost more
// than this (a fifth of a second, a second on a busy machine) is not
// started and the statement stops as too slow, so that no call keeps a
// stopped statement running for long.
constexpr qint64 kCosteMaximoLlamada = 200'000'000;
// What LIKE and GLOB spend on each place they try a part of the pattern,
// beyond the characters they compare there.
constexpr qint64 kCosteIntento = 16;
// What json_patch spends on comparing one member with another, in the
// same units.
constexpr qint64 kCosteMiembro = 2;

// -------------------------------------------------------------- the guard

// Settings that may be read: the description of the tables and of the file.
// None of them may be given a value.
bool pragmaDeLectura(const char* nombre, const char* argumento)
{
    static const char* const informativos[] = {
        "table_info", "table_xinfo", "table_list", "index_list", "index_info", "index_xinfo", "foreign_key_list",
        "foreign_key_check", "database_list", "collation_list", "function_list", "module_list", "pragma_list",
        "compile_options", "integrity_check", "quick_check"};
    static const char* const valores[] = {
        "user_version", "schema_version", "application_id", "page_size", "page_count", "freelist_count",
        "encoding", "max_page_count", "auto_vacuum", "journal_mode", "query_only", "foreign_keys"};
    if (!nombre)
        return false;
    for (const char* n : informativos)
        if (sqlite3_stricmp(nombre, n) == 0)
            return true;
    // A setting is read when it is named alone; "= value" would change it.
    if (argumento)
        return false;
    for (const char* n : valores)
        if (sqlite3_stricmp(nombre, n) == 0)
            return true;
    return false;
}

int decidir(int accion, const char* a1, const char* a2)
{
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // The tokenizer hook hands out and takes raw memory addresses; an
        // extension would run foreign code.
        if (a2 && (sqlite3_stricmp(a2, "fts3_tokenizer") == 0 || sqlite3_stricmp(a2, "load_extension") == 0))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        return pragmaDeLectura(a1, a2) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_UPDATE:
        // The first use of a table-valued function (json_each,
        // pragma_table_info, ...) on a connection makes the engine describe
        // the function's table to itself, and on the way it asks about
        // updating the schema table. That is its own bookkeeping, not a
        // write: nothing can change the schema table on this connection
        // (read-only file, defensive mode, no schema-writing setting), and a
        // statement that would write is refused by its read-only verdict.
        if (a1 && (sqlite3_stricmp(a1, "sqlite_master") == 0 || sqlite3_stricmp(a1, "sqlite_temp_master") == 0))
            return SQLITE_OK;
        return SQLITE_DENY;
    default:
        // Writes, schema changes, transactions and savepoints, ATTACH and
        // DETACH, ANALYZE, REINDEX, virtual tables.
        return SQLITE_DENY;
    }
}

// ------------------------------------------------------ the statement's state

struct Contexto;

// What a replaced function needs: the statement's state, and its own mode.
struct Llamada {
    Contexto* c = nullptr;
    int modo = 0;                // trim: 1 from the start, 2 from the end, 3 both
    const char* motor = nullptr; // a function run by the engine's own code: its name there
};

struct Contexto {
    Reloj::time_point fin;
    ControlLectura* control = nullptr;
    Limite limite = Limite::Ninguno;
    // What the authorizer was asked while the statement compiled.
    int ajustes = 0;
    bool otras = false;
    std::vector<Llamada> llamadas;
    // A connection of no file that runs the engine's own LIKE, GLOB,
    // json_patch and printf for the replaced ones, with its compiled calls
    // (by function and number of values).
    sqlite3* ayudante = nullptr;
    std::map<std::pair<const char*, int>, sqlite3_stmt*> delegadas;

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

// Whether the statement must stop now: its time is over or the user asked.
bool agotado(Contexto* c)
{
    if (c->limite == Limite::Tiempo || c->limite == Limite::Usuario)
        return true;
    if (c->control && c->control->pedido())
        c->limite = Limite::Usuario;
    else if (Reloj::now() >= c->fin)
        c->limite = Limite::Tiempo;
    return c->limite != Limite::Ninguno;
}

int alProgreso(void* c) { return agotado(static_cast<Contexto*>(c)) ? 1 : 0; }

int autorizar(void* p, int accion, const char* a1, const char* a2, const char*, const char*)
{
    auto* c = static_cast<Contexto*>(p);
    // A large statement asks many times while it compiles, when the engine
    // checks neither the time nor a stop.
    if (agotado(c))
        return SQLITE_DENY;
    if (accion == SQLITE_PRAGMA)
        ++c->ajustes;
    else
        c->otras = true;
    return decidir(accion, a1, a2);
}

// ------------------------------------------------------ replaced functions

Llamada* llamada(sqlite3_context* ctx) { return static_cast<Llamada*>(sqlite3_user_data(ctx)); }
void interrumpir(sqlite3_context* ctx) { sqlite3_result_error_code(ctx, SQLITE_INTERRUPT); }

// Where instr finds `aguja` in `pajar`: 1 for the first character (byte of
// a binary value), 0 when it is not there, -1 when time ran out. In a text
// a match counts only where a character starts (the first byte always
// counts), as the engine's own instr does.
int posicion(const unsigned char* pajar, int nPajar, const unsigned char* aguja, int nAguja, bool texto, Contexto* c)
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
    Contexto* c = llamada(ctx)->c;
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
    Contexto* c = llamada(ctx)->c;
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
sqlite3_stmt* delMotor(Contexto* c, const char* funcion, int argc)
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
void devolver(sqlite3_context* ctx, Contexto* c, sqlite3_stmt* st, int rc)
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
void delegar(sqlite3_context* ctx, Contexto* c, const char* funcion, int argc, sqlite3_value** argv)
{
    sqlite3_stmt* st = delMotor(c, funcion, argc);
    if (!st)
        return c->ayudante ? sqlite3_result_error(ctx, sqlite3_errmsg(c->ayudante), -1) : sqlite3_result_error_nomem(ctx);
    devolver(ctx, c, st, correr(st, argc, argv));
}

// A call that would cost more than a call may: the statement stops as too slow.
void demasiadoLenta(sqlite3_context* ctx, Contexto* c)
{
    c->limite = Limite::Tiempo;
    interrumpir(ctx);
}

// A character of a pattern as the engine reads it: the bytes that follow a
// leading byte belong to it, and a sequence that is no character reads as
// U+FFFD. The end of the text reads as 0 and is not passed.
uint32_t leerCaracter(const unsigned char*& z)
{
    if (*z == 0)
        return 0;
    uint32_t c = *z++;
    if (c >= 0xC0) {
        // The bits the leading byte carries: 5 for 110xxxxx, 4, 3, 2, 1 and none.
        const int bits = c < 0xE0 ? 0x1F : c < 0xF0 ? 0x0F : c < 0xF8 ? 0x07 : c < 0xFC ? 0x03 : c < 0xFE ? 0x01 : 0;
        c &= uint32_t(bits);
        while ((*z & 0xC0) == 0x80)
            c = (c << 6) + (0x3F & *z++);
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
            c = 0xFFFD;
    }
    return c;
}

// How the engine reads a LIKE or GLOB pattern: what stands for any run of
// characters ("%", "*") and for any one ("_", "?"), and what makes the next
// character plain (the ESCAPE of LIKE) or opens a set ("[" in GLOB). LIKE
// folds the case of ASCII letters only.
struct Patron {
    bool glob;
    uint32_t todos, uno, otro;

    Patron(bool esGlob, uint32_t escape)
        : glob(esGlob), todos(esGlob ? '*' : escape == '%' ? 0 : '%'), uno(esGlob ? '?' : escape == '_' ? 0 : '_'),
          otro(esGlob ? '[' : escape)
    {
    }
    bool esTodos(uint32_t c) const { return c != 0 && c == todos; }
    bool esUno(uint32_t c) const { return c != 0 && c == uno; }
    bool esOtro(uint32_t c) const { return c != 0 && c == otro; }
    bool iguales(uint32_t a, uint32_t b) const
    {
        auto minuscula = [](uint32_t x) { return x >= 'A' && x <= 'Z' ? x + 32 : x; };
        return a == b || (!glob && a < 0x80 && b < 0x80 && minuscula(a) == minuscula(b));
    }
    // Passes over the rest of an element of the pattern that starts with
    // `c`: the character an escape makes plain, or a set ("^" and "]" may
    // open it; it ends at the next "]").
    void pasar(uint32_t c, const unsigned char*& p) const
    {
        if (!esOtro(c))
            return;
        if (!glob) {
            leerCaracter(p);
            return;
        }
        if (*p == '^')
            ++p;
        if (*p == ']')
            ++p;
        while (*p && *p != ']')
            ++p;
        if (*p)
            ++p;
    }
};

// A stretch of a LIKE or GLOB pattern after a "%" ("*"): the character the
// engine looks for (0: every place is tried), where the rest starts, what
// comparing the rest costs at most (about its length in bytes), and the
// places it is tried at most.
struct Tramo {
    uint32_t primero;
    const unsigned char* resto;
    qint64 largo;
    qint64 intentos;
    qint64 coste() const { return intentos * (largo + kCosteIntento); }
};

// What a stretch costs on `texto`, closer than its bound: at each place
// that holds its first character, the engine compares on while the text
// follows the pattern, so the places where the next few plain characters
// follow too are counted, and only there the whole stretch.
qint64 costeTramo(const Tramo& t, const unsigned char* texto, const Patron& f)
{
    constexpr int kSiguientes = 8;
    uint32_t siguientes[kSiguientes];
    int n = 0;
    const unsigned char* q = t.resto;
    while (n < kSiguientes) {
        const uint32_t d = leerCaracter(q);
        if (d == 0 || f.esTodos(d) || f.esUno(d) || f.esOtro(d))
            break;
        siguientes[n++] = d;
    }
    const qint64 resto = t.largo - (q - t.resto);
    qint64 coste = 0;
    for (const unsigned char* s = texto; *s;) {
        if (!f.iguales(t.primero, leerCaracter(s)))
            continue;
        const unsigned char* u = s;
        int j = 0;
        while (j < n && f.iguales(siguientes[j], leerCaracter(u)))
            ++j;
        coste += kCosteIntento + 1 + j + (j == n ? resto : 0);
    }
    return coste;
}

// What LIKE (or GLOB) costs matching `texto` (`nTexto` bytes, counted by
// value in `veces`) against `patron`. The engine compares the pattern up
// to its first "%" ("*") once. After a "%" it looks through the text for
// the pattern's next character and, at every place that holds it, compares
// the rest of that stretch of the pattern, up to the next "%" or the end; a
// "[" right after "*" is tried at every place. A place that gets through
// its stretch to the next "%" decides the whole call there. So a stretch is
// tried at most at the places of its first character (either case for
// LIKE; any non-ASCII byte for a non-ASCII character), the stretches at
// places further and further on, never two at one place. Where that bound
// passes what a call may cost, the costliest stretches are counted on the
// text itself.
qint64 costePatron(const unsigned char* patron, const unsigned char* texto, qint64 nTexto,
                   const std::array<qint64, 256>& veces, const Patron& f)
{
    auto lugares = [&](uint32_t c) {
        qint64 n = 0;
        if (c >= 0x80) {
            for (int b = 0x80; b < 256; ++b)
                n += veces[b];
        } else {
            n = veces[c];
            if (!f.glob && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                n += veces[c ^ 0x20];
        }
        return n;
    };
    std::vector<Tramo> tramos;
    const unsigned char* p = patron;
    for (uint32_t c = leerCaracter(p); c != 0; c = leerCaracter(p)) {
        if (!f.esTodos(c)) {
            f.pasar(c, p);
            continue;
        }
        do
            c = leerCaracter(p);
        while (f.esTodos(c) || f.esUno(c));
        if (c == 0)
            break;
        Tramo t{c, p, 0, 0};
        if (f.esOtro(c) && f.glob) {
            t.primero = 0;
            t.resto = p - 1;
            t.intentos = nTexto;
        } else {
            if (f.esOtro(c)) {
                t.primero = leerCaracter(p);
                if (t.primero == 0)
                    break;
                t.resto = p;
            }
            t.intentos = lugares(t.primero);
        }
        // Its length; a set is gone through at every character it is
        // matched against, so it counts twice.
        const unsigned char* q = t.resto;
        for (;;) {
            const unsigned char* antes = q;
            const uint32_t d = leerCaracter(q);
            if (d == 0 || f.esTodos(d)) {
                q = antes;
                break;
            }
            f.pasar(d, q);
            t.largo += (q - antes) * (f.glob && f.esOtro(d) ? 2 : 1);
        }
        tramos.push_back(t);
        p = q;
    }
    qint64 porTramos = 0;
    qint64 mayor = 0;
    for (const Tramo& t : tramos) {
        porTramos += t.coste();
        mayor = std::max(mayor, t.largo + kCosteIntento);
    }
    // Counting a stretch on the text takes a pass over it: a few at most.
    std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.coste() > b.coste(); });
    int contados = 0;
    for (const Tramo& t : tramos) {
        if (porTramos <= kCosteMaximoLlamada || contados == 8)
            break;
        if (t.primero != 0) {
            porTramos += costeTramo(t, texto, f) - t.coste();
            ++contados;
        }
    }
    return nTexto + qint64(std::strlen(reinterpret_cast<const char*>(patron))) + std::min(porTramos, nTexto * mayor);
}

// like(Y, X [, E]) and glob(Y, X): the engine's own, once their cost allows.
void fPatron(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    Contexto* c = l->c;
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
        std::array<qint64, 256> veces{};
        for (int i = 0; i < nTexto; ++i)
            ++veces[texto[i]];
        uint32_t escape = 0;
        if (const unsigned char* e = argc == 3 ? sqlite3_value_text(argv[2]) : nullptr)
            escape = leerCaracter(e);
        if (costePatron(patron, texto, nTexto, veces, Patron(l->modo == 1, escape)) > kCosteMaximoLlamada)
            return demasiadoLenta(ctx, c);
    }
    delegar(ctx, c, l->motor, argc, argv);
}

// The members of a JSON value that json_patch may compare: the names in
// objects that are not inside an array, each counted by the ":" after it;
// -1 when the value is not an object (json_patch then compares nothing).
qint64 miembrosJson(sqlite3_value* v)
{
    const unsigned char* z = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    int i = 0;
    while (z && i < n && (z[i] == ' ' || z[i] == '\t' || z[i] == '\n' || z[i] == '\r'))
        ++i;
    if (!z || i >= n || z[i] != '{')
        return -1;
    std::vector<bool> abiertos; // true for an array
    int listas = 0;
    bool enTexto = false;
    qint64 m = 0;
    for (; i < n; ++i) {
        const unsigned char ch = z[i];
        if (enTexto) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                enTexto = false;
            continue;
        }
        switch (ch) {
        case '"':
            enTexto = true;
            break;
        case '[':
        case '{':
            abiertos.push_back(ch == '[');
            listas += ch == '[' ? 1 : 0;
            break;
        case ']':
        case '}':
            if (!abiertos.empty()) {
                listas -= abiertos.back() ? 1 : 0;
                abiertos.pop_back();
            }
            break;
        case ':':
            m += listas == 0 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return m;
}

// json_patch(T, P): the engine's own, once its cost allows. For each member
// of the patch the engine looks through the target's members of the same
// object and, when it adds one, through the patch's own; that is all it
// does beyond reading both.
void fJsonPatch(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Llamada* l = llamada(ctx);
    Contexto* c = l->c;
    if (agotado(c))
        return interrumpir(ctx);
    const qint64 destino = miembrosJson(argv[0]);
    const qint64 cambio = miembrosJson(argv[1]);
    qint64 coste = qint64(sqlite3_value_bytes(argv[0])) + sqlite3_value_bytes(argv[1]);
    if (destino >= 0 && cambio >= 0)
        coste += kCosteMiembro * cambio * (destino + cambio);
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
    Contexto* c = l->c;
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

// ------------------------------------------------ temporary files, counted

// The files of these connections go through a thin layer over the system's
// own: it counts what the temporary ones (sorts, intermediate tables) hold,
// all of them together, and refuses a write that would take them past
// kTemporalMaximoLectura ("disk full" for the engine).
constexpr char kSistemaFicheros[] = "kovalis-lectura";
sqlite3_vfs* g_sistema = nullptr;
sqlite3_vfs g_contado;
std::atomic<qint64> g_temporales{0};

struct FicheroContado {
    sqlite3_file base;
    sqlite3_int64 tamano;
    bool temporal;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FicheroContado* contado(sqlite3_file* f) { return reinterpret_cast<FicheroContado*>(f); }
sqlite3_file* real(sqlite3_file* f) { return contado(f)->real(); }

int fClose(sqlite3_file* f)
{
    FicheroContado* c = contado(f);
    if (c->temporal)
        g_temporales -= c->tamano;
    c->tamano = 0;
    return real(f)->pMethods->xClose(real(f));
}
int fRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int fWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    FicheroContado* c = contado(f);
    if (c->temporal && o + n > c->tamano) {
        const qint64 crece = o + n - c->tamano;
        if (g_temporales.fetch_add(crece) + crece > kTemporalMaximoLectura) {
            g_temporales -= crece;
            return SQLITE_FULL;
        }
        c->tamano = o + n;
    }
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 t)
{
    FicheroContado* c = contado(f);
    if (c->temporal && t < c->tamano) {
        g_temporales -= c->tamano - t;
        c->tamano = t;
    }
    return real(f)->pMethods->xTruncate(real(f), t);
}
int fSync(sqlite3_file* f, int x) { return real(f)->pMethods->xSync(real(f), x); }
int fFileSize(sqlite3_file* f, sqlite3_int64* t) { return real(f)->pMethods->xFileSize(real(f), t); }
int fLock(sqlite3_file* f, int x) { return real(f)->pMethods->xLock(real(f), x); }
int fUnlock(sqlite3_file* f, int x) { return real(f)->pMethods->xUnlock(real(f), x); }
int fCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int fFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int fSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p)
{
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmMap(real(f), i, sz, e, p) : SQLITE_IOERR;
}
int fShmLock(sqlite3_file* f, int o, int n, int fl)
{
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmLock(real(f), o, n, fl) : SQLITE_IOERR;
}
void fShmBarrier(sqlite3_file* f)
{
    if (real(f)->pMethods->iVersion >= 2)
        real(f)->pMethods->xShmBarrier(real(f));
}
int fShmUnmap(sqlite3_file* f, int d)
{
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmUnmap(real(f), d) : SQLITE_OK;
}
int fFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    if (real(f)->pMethods->iVersion >= 3)
        return real(f)->pMethods->xFetch(real(f), o, n, p);
    *p = nullptr;
    return SQLITE_OK;
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    return real(f)->pMethods->iVersion >= 3 ? real(f)->pMethods->xUnfetch(real(f), o, p) : SQLITE_OK;
}

const sqlite3_io_methods kMetodos = {3,          fClose,      fRead,       fWrite,         fTruncate,
                                     fSync,      fFileSize,   fLock,       fUnlock,        fCheckReservedLock,
                                     fFileControl, fSectorSize, fDeviceCharacteristics, fShmMap, fShmLock,
                                     fShmBarrier, fShmUnmap,  fFetch,      fUnfetch};

int abrirFichero(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida)
{
    FicheroContado* c = contado(f);
    c->base.pMethods = nullptr;
    c->tamano = 0;
    c->temporal = (flags & (SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB
                            | SQLITE_OPEN_SUBJOURNAL)) != 0;
    const int rc = g_sistema->xOpen(g_sistema, nombre, c->real(), flags, salida);
    if (c->real()->pMethods)
        c->base.pMethods = &kMetodos;
    return rc;
}

void registrarSistemaFicheros()
{
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        g_sistema = sqlite3_vfs_find(nullptr);
        if (!g_sistema)
            return;
        g_contado = *g_sistema;
        g_contado.iVersion = std::min(g_sistema->iVersion, 3);
        g_contado.szOsFile = int(sizeof(FicheroContado)) + g_sistema->szOsFile;
        g_contado.pNext = nullptr;
        g_contado.zName = kSistemaFicheros;
        g_contado.pAppData = nullptr;
        g_contado.xOpen = abrirFichero;
        g_contado.xDelete = [](sqlite3_vfs*, const char* z, int s) { return g_sistema->xDelete(g_sistema, z, s); };
        g_contado.xAccess = [](sqlite3_vfs*, const char* z, int f, int* r) { return g_sistema->xAccess(g_sistema, z, f, r); };
        g_contado.xFullPathname = [](sqlite3_vfs*, const char* z, int n, char* o) {
            return g_sistema->xFullPathname(g_sistema, z, n, o);
        };
        g_contado.xDlOpen = nullptr;
        g_contado.xDlError = nullptr;
        g_contado.xDlSym = nullptr;
        g_contado.xDlClose = nullptr;
        g_contado.xRandomness = [](sqlite3_vfs*, int n, char* o) { return g_sistema->xRandomness(g_sistema, n, o); };
        g_contado.xSleep = [](sqlite3_vfs*, int us) { return g_sistema->xSleep(g_sistema, us); };
        g_contado.xCurrentTime = [](sqlite3_vfs*, double* t) { return g_sistema->xCurrentTime(g_sistema, t); };
        g_contado.xGetLastError = [](sqlite3_vfs*, int n, char* o) { return g_sistema->xGetLastError(g_sistema, n, o); };
        if (g_contado.iVersion >= 2)
            g_contado.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
                return g_sistema->xCurrentTimeInt64(g_sistema, t);
            };
        if (g_contado.iVersion >= 3) {
            g_contado.xSetSystemCall = [](sqlite3_vfs*, const char* z, sqlite3_syscall_ptr p) {
                return g_sistema->xSetSystemCall(g_sistema, z, p);
            };
            g_contado.xGetSystemCall = [](sqlite3_vfs*, const char* z) { return g_sistema->xGetSystemCall(g_sistema, z); };
            g_contado.xNextSystemCall = [](sqlite3_vfs*, const char* z) { return g_sistema->xNextSystemCall(g_sistema, z); };
        }
        sqlite3_vfs_register(&g_contado, 0);
    });
}

// One statement at a time: the engine's heap limit is for the whole
// program, raised by the statement's share while it runs.
std::timed_mutex& turno()
{
    // Never destroyed: a statement the window gave up on may still hold it
    // while the program ends.
    static auto* m = new std::timed_mutex;
    return *m;
}

} // namespace

void ControlLectura::detener()
{
    pedido_ = true;
    std::lock_guard g(m_);
    if (db_)
        sqlite3_interrupt(db_);
}

struct SentenciaProtegida::Datos {
    std::unique_lock<std::timed_mutex> turno{bdadmin::turno(), std::defer_lock};
    bool limitada = false;
    sqlite3_int64 duroAntes = 0;
    sqlite3_int64 blandoAntes = 0;
    Contexto c;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    QString error;
    // Cells read, and bytes of their values, since the time and a stop were
    // last looked at.
    int celdas = 0;
    qint64 bytesCeldas = 0;

    bool abrir(const QString& ruta);
    void compilar(const QString& texto);
    void fallo(int rc);
    void falloAlCompilar(int rc);
};

bool SentenciaProtegida::Datos::abrir(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile()) {
        error = QStringLiteral("No se encuentra el fichero %1").arg(ruta);
        return false;
    }
    if (!bd::esBaseDatos(ruta)) {
        error = QStringLiteral("El fichero %1 no es una base de datos valida").arg(ruta);
        return false;
    }
    const QByteArray nombre = QFile::encodeName(QFileInfo(ruta).absoluteFilePath());
    if (sqlite3_open_v2(nombre.constData(), &db, SQLITE_OPEN_READONLY, g_sistema ? kSistemaFicheros : nullptr)
        != SQLITE_OK) {
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("No se puede abrir %1").arg(ruta);
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    if (c.control) {
        std::lock_guard g(c.control->m_);
        c.control->db_ = db;
    }
    int hecho = 0;
    bool ok = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, &hecho) == SQLITE_OK && hecho == 0;
    ok = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &hecho) == SQLITE_OK && hecho == 1 && ok;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kLongitudMaximaValor);
    sqlite3_limit(db, SQLITE_LIMIT_VDBE_OP, kInstruccionesMaximas);
    sqlite3_busy_timeout(db, 2000);
    // Sorts and intermediate tables go to (counted) temporary files rather
    // than memory: a sort then works in pieces the time limit can stop.
    ok = sqlite3_exec(db, "PRAGMA query_only=1; PRAGMA temp_store=FILE;", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    c.llamadas.reserve(std::size(kSustitutas));
    for (const Sustituta& s : kSustitutas) {
        c.llamadas.push_back({&c, s.modo, s.motor});
        ok = sqlite3_create_function(db, s.nombre, s.argumentos,
                                     SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, &c.llamadas.back(),
                                     s.funcion, nullptr, nullptr)
                == SQLITE_OK
            && ok;
    }
    ok = sqlite3_set_authorizer(db, autorizar, &c) == SQLITE_OK && ok;
    sqlite3_progress_handler(db, kPasosPorComprobacion, alProgreso, &c);
    if (!ok)
        error = QStringLiteral("No se puede abrir la base de datos %1 en modo de solo lectura").arg(ruta);
    return ok;
}

void SentenciaProtegida::Datos::fallo(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_INTERRUPT:
        if (c.limite == Limite::Ninguno)
            c.limite = c.control && c.control->pedido() ? Limite::Usuario : Limite::Tiempo;
        break;
    case SQLITE_NOMEM:
        c.limite = Limite::Memoria;
        break;
    case SQLITE_FULL:
        c.limite = Limite::Temporal;
        break;
    case SQLITE_TOOBIG:
        c.limite = Limite::Valor;
        break;
    default:
        error = QString::fromUtf8(sqlite3_errmsg(db));
        if (error.isEmpty())
            error = QString::fromUtf8(sqlite3_errstr(rc));
    }
}

// A statement that cannot be compiled within bounds is too large: its
// program would pass the instructions it may hold (which the engine reports
// as memory running out), compiling it would pass its memory, or its text
// would pass the longest value.
void SentenciaProtegida::Datos::falloAlCompilar(int rc)
{
    if (c.limite != Limite::Ninguno) // stopped while compiling
        return;
    if ((rc & 0xff) == SQLITE_NOMEM || (rc & 0xff) == SQLITE_TOOBIG)
        c.limite = Limite::Sentencia;
    else
        fallo(rc);
}

void SentenciaProtegida::Datos::compilar(const QString& texto)
{
    const QByteArray sql = texto.toUtf8();
    const char* p = sql.constData();
    const char* const fin = p + sql.size();
    // Empty statements and comments before the statement are passed over.
    while (p < fin && !st) {
        c.ajustes = 0;
        c.otras = false;
        const char* resto = nullptr;
        const int rc = sqlite3_prepare_v3(db, p, int(fin - p), 0, &st, &resto);
        if (rc != SQLITE_OK)
            return falloAlCompilar(rc);
        if (!resto || resto <= p)
            break;
        p = resto;
    }
    if (!st) {
        error = QStringLiteral("La sentencia esta vacia");
        return;
    }
    // The engine's verdict; a statement made only of settings the
    // authorizer lets be read (PRAGMA journal_mode) reads too, though the
    // engine does not mark it so.
    const bool soloLee = sqlite3_stmt_readonly(st) != 0 || (c.ajustes > 0 && !c.otras);
    // After it, only comments and empty statements.
    while (p < fin) {
        sqlite3_stmt* otra = nullptr;
        const char* resto = nullptr;
        const int rc = sqlite3_prepare_v3(db, p, int(fin - p), 0, &otra, &resto);
        if (otra) {
            sqlite3_finalize(otra);
            error = QStringLiteral("Solo se puede ejecutar una sentencia cada vez");
        } else if (rc != SQLITE_OK) {
            falloAlCompilar(rc);
        }
        if (!error.isEmpty() || c.limite != Limite::Ninguno || !resto || resto <= p)
            break;
        p = resto;
    }
    if (error.isEmpty() && c.limite == Limite::Ninguno && !soloLee)
        error = QStringLiteral("La sentencia no es de solo lectura");
    if (error.isEmpty() && c.limite == Limite::Ninguno && sqlite3_column_count(st) == 0)
        error = QStringLiteral("La sentencia no devuelve registros");
    if (!error.isEmpty() || c.limite != Limite::Ninguno) {
        sqlite3_finalize(st);
        st = nullptr;
    }
}

SentenciaProtegida::SentenciaProtegida(const QString& ruta, const QString& sql, ControlLectura* control)
    : d_(std::make_unique<Datos>())
{
    d_->c.fin = Reloj::now() + std::chrono::milliseconds(kMsMaximosLectura);
    d_->c.control = control;
    registrarSistemaFicheros();
    // The statement before may still be ending: its turn is waited for
    // until the time limit, or until this one is asked to stop.
    while (!d_->turno.try_lock_for(std::chrono::milliseconds(20))) {
        if (control && control->pedido()) {
            d_->c.limite = Limite::Usuario;
            return;
        }
        if (Reloj::now() >= d_->c.fin) {
            d_->c.limite = Limite::Tiempo;
            return;
        }
    }
    d_->duroAntes = sqlite3_hard_heap_limit64(-1);
    d_->blandoAntes = sqlite3_soft_heap_limit64(-1);
    d_->limitada = true;
    if (control && control->pedido()) {
        d_->c.limite = Limite::Usuario;
        return;
    }
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + kMemoriaMaximaCompilacion);
    if (d_->abrir(ruta))
        d_->compilar(sql);
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + kMemoriaMaximaLectura);
}

SentenciaProtegida::~SentenciaProtegida()
{
    if (d_->st)
        sqlite3_finalize(d_->st);
    d_->c.cerrarAyudante();
    if (d_->c.control) {
        std::lock_guard g(d_->c.control->m_);
        d_->c.control->db_ = nullptr;
    }
    if (d_->db)
        sqlite3_close(d_->db);
    if (d_->limitada) {
        sqlite3_hard_heap_limit64(d_->duroAntes);
        sqlite3_soft_heap_limit64(d_->blandoAntes);
    }
}

bool SentenciaProtegida::preparada() const { return d_->st != nullptr; }

QStringList SentenciaProtegida::columnas() const
{
    QStringList out;
    if (!d_->st)
        return out;
    const int n = sqlite3_column_count(d_->st);
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(sqlite3_column_name(d_->st, i));
    return out;
}

bool SentenciaProtegida::siguiente()
{
    if (!d_->st)
        return false;
    const int rc = sqlite3_step(d_->st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        d_->fallo(rc);
    sqlite3_finalize(d_->st);
    d_->st = nullptr;
    return false;
}

bool SentenciaProtegida::celda(int i, QVariant& valor, bool& cortado, qint64& bytes)
{
    sqlite3_stmt* st = d_->st;
    cortado = false;
    bytes = qint64(sizeof(QVariant));
    // A row of many long values takes long to read: the time and a stop
    // are looked at every few cells and every megabyte.
    if (++d_->celdas >= 64 || d_->bytesCeldas >= 1024 * 1024) {
        d_->celdas = 0;
        d_->bytesCeldas = 0;
        if (agotado(&d_->c))
            return false;
    }
    auto sinMemoria = [&] {
        d_->c.limite = Limite::Memoria;
        return false;
    };
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        valor = qlonglong(sqlite3_column_int64(st, i));
        return true;
    case SQLITE_FLOAT:
        valor = sqlite3_column_double(st, i);
        return true;
    case SQLITE_TEXT: {
        const unsigned char* t = sqlite3_column_text(st, i);
        const int n = sqlite3_column_bytes(st, i);
        d_->bytesCeldas += n;
        if (!t && (n > 0 || sqlite3_errcode(d_->db) == SQLITE_NOMEM))
            return sinMemoria();
        // Characters are counted as the engine counts them: by the bytes
        // that start one.
        qint64 caracteres = 0;
        int corte = n;
        for (int k = 0; k < n; ++k) {
            if ((t[k] & 0xC0) != 0x80) {
                if (caracteres == kCaracteresCelda)
                    corte = k;
                ++caracteres;
            }
        }
        if (caracteres <= kCaracteresCelda) {
            valor = QString::fromUtf8(reinterpret_cast<const char*>(t), n);
            bytes += 32 + 2 * qint64(n);
        } else {
            valor = QVariant::fromValue(ValorCortado{QString::fromUtf8(reinterpret_cast<const char*>(t), corte), caracteres, false});
            cortado = true;
            bytes += 64 + 2 * qint64(corte);
        }
        return true;
    }
    case SQLITE_BLOB: {
        const void* b = sqlite3_column_blob(st, i);
        const int n = sqlite3_column_bytes(st, i);
        d_->bytesCeldas += n;
        if (!b && (n > 0 || sqlite3_errcode(d_->db) == SQLITE_NOMEM))
            return sinMemoria();
        if (n <= kCaracteresCelda) {
            valor = QByteArray(static_cast<const char*>(b), n);
            bytes += 32 + qint64(n);
        } else {
            valor = QVariant::fromValue(ValorCortado{QString::fromUtf8(static_cast<const char*>(b), kCaracteresCelda), n, true});
            cortado = true;
            bytes += 64 + 2 * qint64(kCaracteresCelda);
        }
        return true;
    }
    default:
        valor = QVariant();
        return true;
    }
}

QString SentenciaProtegida::error() const { return d_->error; }

Limite SentenciaProtegida::limite() const { return d_->c.limite; }

} // namespace kov::bdadmin
