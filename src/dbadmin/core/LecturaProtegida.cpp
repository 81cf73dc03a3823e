#include "dbadmin/core/LecturaProtegida.h"

#include "dbadmin/core/FuncionesSustitutas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kov::bdadmin {

namespace {

using Reloj = std::chrono::steady_clock;

int64_t msAhora()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now().time_since_epoch()).count();
}

// Engine instructions between two checks of the time. One instruction may
// copy a value of a megabyte, so they are looked at often (the check costs
// far less than the instructions between two).
constexpr int kPasosPorComprobacion = 100;
// The most instructions a compiled statement may hold (an ordinary one
// holds a few hundred), and the memory compiling it may take (an ordinary
// one takes well under a megabyte): a few lines of WITH tables, each naming
// the one before twice, make the engine copy them into tens of thousands of
// pieces, for longer than any limit, in one step nothing checks. A
// statement past either is refused as too large.
constexpr int kInstruccionesMaximas = 100'000;
constexpr int64_t kMemoriaMaximaCompilacion = 8 * 1024 * 1024;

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

} // namespace

int64_t costeCelda(char tipo, int64_t n)
{
    constexpr int64_t variante = 32; // a QVariant
    switch (tipo) {
    case 'T':
        return variante + 32 + 2 * n;
    case 'B':
        return variante + 32 + n;
    case 'X':
    case 'Y':
        return variante + 64 + 2 * n;
    default:
        return variante;
    }
}

// ---------------------------------------------------- the statement's guard

struct SentenciaProtegida::Datos {
    Reloj::time_point fin;
    Limite limite = Limite::Ninguno;
    sqlite3_int64 duroAntes = 0;
    sqlite3_int64 blandoAntes = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string error;
    // What the authorizer was asked while the statement compiled.
    int ajustes = 0;
    bool otras = false;

    bool agotado()
    {
        if (limite == Limite::Ninguno && Reloj::now() >= fin)
            limite = Limite::Tiempo;
        return limite == Limite::Tiempo;
    }
    bool abrir(const char* ruta);
    void compilar(std::string_view texto);
    void fallo(int rc);
    void falloAlCompilar(int rc);
};

namespace {

int alProgreso(void* d) { return static_cast<SentenciaProtegida::Datos*>(d)->agotado() ? 1 : 0; }

int autorizar(void* p, int accion, const char* a1, const char* a2, const char*, const char*)
{
    auto* d = static_cast<SentenciaProtegida::Datos*>(p);
    // A large statement asks many times while it compiles, when the engine
    // does not check the time.
    if (d->agotado())
        return SQLITE_DENY;
    if (accion == SQLITE_PRAGMA)
        ++d->ajustes;
    else
        d->otras = true;
    return decidir(accion, a1, a2);
}

} // namespace

bool SentenciaProtegida::Datos::abrir(const char* ruta)
{
    if (sqlite3_open_v2(ruta, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "No se puede abrir la base de datos";
        return false;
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
    // Sorts and intermediate tables are kept in memory, under the engine's
    // heap limit: no file to open or to count.
    ok = sqlite3_exec(db, "PRAGMA query_only=1; PRAGMA temp_store=MEMORY;", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    ok = sustituirFunciones(db) && ok;
    ok = sqlite3_set_authorizer(db, autorizar, this) == SQLITE_OK && ok;
    sqlite3_progress_handler(db, kPasosPorComprobacion, alProgreso, this);
    if (!ok)
        error = std::string("No se puede abrir la base de datos ") + ruta + " en modo de solo lectura";
    return ok;
}

void SentenciaProtegida::Datos::fallo(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_INTERRUPT:
        limite = Limite::Tiempo;
        break;
    case SQLITE_NOMEM:
        limite = Limite::Memoria;
        break;
    case SQLITE_FULL:
        limite = Limite::Temporal;
        break;
    case SQLITE_TOOBIG:
        limite = Limite::Valor;
        break;
    default:
        error = sqlite3_errmsg(db);
        if (error.empty())
            error = sqlite3_errstr(rc);
    }
}

// A statement that cannot be compiled within bounds is too large: its
// program would pass the instructions it may hold (which the engine reports
// as memory running out), compiling it would pass its memory, or its text
// would pass the longest value.
void SentenciaProtegida::Datos::falloAlCompilar(int rc)
{
    if (limite != Limite::Ninguno) // the time ran out while compiling
        return;
    if ((rc & 0xff) == SQLITE_NOMEM || (rc & 0xff) == SQLITE_TOOBIG)
        limite = Limite::Sentencia;
    else
        fallo(rc);
}

void SentenciaProtegida::Datos::compilar(std::string_view sql)
{
    const char* p = sql.data();
    const char* const fin = p + sql.size();
    // Empty statements and comments before the statement are passed over.
    while (p < fin && !st) {
        ajustes = 0;
        otras = false;
        const char* resto = nullptr;
        const int rc = sqlite3_prepare_v3(db, p, int(fin - p), 0, &st, &resto);
        if (rc != SQLITE_OK)
            return falloAlCompilar(rc);
        if (!resto || resto <= p)
            break;
        p = resto;
    }
    if (!st) {
        error = "La sentencia esta vacia";
        return;
    }
    // The engine's verdict; a statement made only of settings the
    // authorizer lets be read (PRAGMA journal_mode) reads too, though the
    // engine does not mark it so.
    const bool soloLee = sqlite3_stmt_readonly(st) != 0 || (ajustes > 0 && !otras);
    // After it, only comments and empty statements.
    while (p < fin) {
        sqlite3_stmt* otra = nullptr;
        const char* resto = nullptr;
        const int rc = sqlite3_prepare_v3(db, p, int(fin - p), 0, &otra, &resto);
        if (otra) {
            sqlite3_finalize(otra);
            error = "Solo se puede ejecutar una sentencia cada vez";
        } else if (rc != SQLITE_OK) {
            falloAlCompilar(rc);
        }
        if (!error.empty() || limite != Limite::Ninguno || !resto || resto <= p)
            break;
        p = resto;
    }
    if (error.empty() && limite == Limite::Ninguno && !soloLee)
        error = "La sentencia no es de solo lectura";
    if (error.empty() && limite == Limite::Ninguno && sqlite3_column_count(st) == 0)
        error = "La sentencia no devuelve registros";
    if (!error.empty() || limite != Limite::Ninguno) {
        sqlite3_finalize(st);
        st = nullptr;
    }
}

SentenciaProtegida::SentenciaProtegida(const char* ruta, std::string_view sql, int64_t msLimite)
    : d_(std::make_unique<Datos>())
{
    d_->fin = Reloj::now() + std::chrono::milliseconds(msLimite);
    // The heap limit counts the whole process: raised by the statement's
    // share over what is in use, and put back after it.
    d_->duroAntes = sqlite3_hard_heap_limit64(-1);
    d_->blandoAntes = sqlite3_soft_heap_limit64(-1);
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + kMemoriaMaximaCompilacion);
    if (d_->abrir(ruta))
        d_->compilar(sql);
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + kMemoriaMaximaLectura);
}

SentenciaProtegida::~SentenciaProtegida()
{
    sqlite3_finalize(d_->st);
    sqlite3_close(d_->db);
    sqlite3_hard_heap_limit64(d_->duroAntes);
    sqlite3_soft_heap_limit64(d_->blandoAntes);
}

bool SentenciaProtegida::preparada() const { return d_->st != nullptr; }

int SentenciaProtegida::columnas() const { return d_->st ? sqlite3_column_count(d_->st) : 0; }

const char* SentenciaProtegida::nombre(int i) const
{
    const char* n = sqlite3_column_name(d_->st, i);
    return n ? n : "";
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

bool SentenciaProtegida::agotado() { return d_->agotado(); }

bool SentenciaProtegida::celda(int i, Celda& c)
{
    sqlite3_stmt* st = d_->st;
    c = Celda{};
    auto sinMemoria = [&] {
        d_->limite = Limite::Memoria;
        return false;
    };
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        c.tipo = 'I';
        c.entero = sqlite3_column_int64(st, i);
        return true;
    case SQLITE_FLOAT:
        c.tipo = 'R';
        c.real = sqlite3_column_double(st, i);
        return true;
    case SQLITE_TEXT: {
        const auto* t = sqlite3_column_text(st, i);
        const int n = sqlite3_column_bytes(st, i);
        if (!t && (n > 0 || sqlite3_errcode(d_->db) == SQLITE_NOMEM))
            return sinMemoria();
        // Characters are counted as the engine counts them: by the bytes
        // that start one.
        int64_t caracteres = 0;
        int corte = n;
        for (int k = 0; k < n; ++k) {
            if ((t[k] & 0xC0) != 0x80) {
                if (caracteres == kCaracteresCelda)
                    corte = k;
                ++caracteres;
            }
        }
        c.bytes = reinterpret_cast<const char*>(t);
        c.tipo = caracteres <= kCaracteresCelda ? 'T' : 'X';
        c.n = c.tipo == 'T' ? n : corte;
        c.longitud = caracteres;
        return true;
    }
    case SQLITE_BLOB: {
        const void* b = sqlite3_column_blob(st, i);
        const int n = sqlite3_column_bytes(st, i);
        if (!b && (n > 0 || sqlite3_errcode(d_->db) == SQLITE_NOMEM))
            return sinMemoria();
        c.bytes = static_cast<const char*>(b);
        c.tipo = n <= kCaracteresCelda ? 'B' : 'Y';
        c.n = std::min(n, kCaracteresCelda);
        c.longitud = n;
        return true;
    }
    default:
        return true;
    }
}

const std::string& SentenciaProtegida::error() const { return d_->error; }

Limite SentenciaProtegida::limite() const { return d_->limite; }

// ------------------------------------------------------------ the output

namespace {
constexpr size_t kBufferSalida = 64 * 1024;
// The rows that go out one by one, as they are read, before the rest wait
// in the buffer (a short answer needs no thread).
constexpr int kFilasSueltas = 100;
} // namespace

SalidaLectura::SalidaLectura(int fd) : fd_(fd), buf_(static_cast<char*>(std::malloc(kBufferSalida)))
{
    bien_ = buf_ != nullptr;
}

SalidaLectura::~SalidaLectura()
{
    if (vigia_.joinable()) {
        {
            std::lock_guard g(m_);
            acabar_ = true;
        }
        aviso_.notify_one();
        vigia_.join();
    }
    std::free(buf_);
}

// Lets out what has waited in the buffer for kMsRetencion, while the
// engine works on the next row.
void SalidaLectura::vigilar()
{
    std::unique_lock g(m_);
    while (!acabar_) {
        if (desde_ == 0) {
            aviso_.wait(g);
            continue;
        }
        const int64_t falta = desde_ + kMsRetencion - msAhora();
        if (falta <= 0)
            vaciar();
        else
            aviso_.wait_for(g, std::chrono::milliseconds(falta));
    }
}

namespace {
bool escribirTodo(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}
} // namespace

bool SalidaLectura::vaciar()
{
    bien_ = bien_ && escribirTodo(fd_, buf_, usado_);
    usado_ = 0;
    desde_ = 0;
    return bien_;
}

bool SalidaLectura::poner(const void* p, size_t n)
{
    if (!bien_ || n == 0) // an empty value may come with no address
        return bien_;
    if (usado_ + n <= kBufferSalida) {
        std::memcpy(buf_ + usado_, p, n);
        usado_ += n;
        return true;
    }
    // A long value goes out as it is, after what was before it.
    if (!vaciar())
        return false;
    if (n <= kBufferSalida)
        return poner(p, n);
    return bien_ = escribirTodo(fd_, static_cast<const char*>(p), n);
}

bool SalidaLectura::columnas(const SentenciaProtegida& s)
{
    std::lock_guard g(m_);
    const uint32_t n = uint32_t(s.columnas());
    poner("C", 1);
    poner(&n, 4);
    for (uint32_t i = 0; i < n; ++i) {
        const char* nombre = s.nombre(int(i));
        const uint32_t k = uint32_t(std::strlen(nombre));
        poner(&k, 4);
        poner(nombre, k);
    }
    return vaciar();
}

bool SalidaLectura::fila(const Celda* celdas, int n)
{
    std::lock_guard g(m_);
    poner("F", 1);
    for (int i = 0; i < n; ++i) {
        const Celda& c = celdas[i];
        poner(&c.tipo, 1);
        switch (c.tipo) {
        case 'I':
            poner(&c.entero, 8);
            break;
        case 'R':
            poner(&c.real, 8);
            break;
        case 'X':
        case 'Y':
            poner(&c.longitud, 8);
            [[fallthrough]];
        case 'T':
        case 'B': {
            const uint32_t k = uint32_t(c.n);
            poner(&k, 4);
            poner(c.bytes, k);
            break;
        }
        default:
            break;
        }
    }
    if (!vigia_.joinable()) {
        if (++sueltas_ <= kFilasSueltas || sinVigia_)
            return vaciar();
        try {
            vigia_ = std::thread([this] { vigilar(); });
        } catch (const std::system_error&) {
            sinVigia_ = true; // every row goes out as it is read
            return vaciar();
        }
    }
    if (usado_ > 0 && desde_ == 0) {
        desde_ = msAhora();
        aviso_.notify_one();
    } else if (usado_ > 0 && msAhora() - desde_ >= kMsRetencion) {
        vaciar(); // rows come steadily: out in batches, without the thread
    }
    return bien_;
}

bool SalidaLectura::fin(const FinLectura& f)
{
    std::lock_guard g(m_);
    const char cabeza[] = {'E', char(f.ok ? 1 : 0), char(f.limite), char(f.recortada ? 1 : 0),
                           char(f.detenida ? 1 : 0)};
    if (f.ok) {
        poner(cabeza, sizeof cabeza);
    } else {
        const uint32_t k = uint32_t(f.error.size());
        poner(cabeza, 2);
        poner(&k, 4);
        poner(f.error.data(), k);
    }
    return vaciar();
}

// ------------------------------------------------------------ the helper

namespace {

// The address space the helper may take past what it holds once loaded,
// besides the engine's memory: the statement's text and the engine's own
// bookkeeping past its heap limit.
constexpr int64_t kMargenMemoriaAyudante = 192 * 1024 * 1024;

SalidaLectura* g_salida = nullptr;

[[noreturn]] void acabarSinMemoria()
{
    if (g_salida)
        g_salida->fin({true, Limite::Memoria, false, true, {}});
    ::_exit(0);
}

int64_t espacioOcupado()
{
    char texto[64] = {};
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t n = ::read(fd, texto, sizeof texto - 1);
    ::close(fd);
    return n > 0 ? std::strtoll(texto, nullptr, 10) * ::sysconf(_SC_PAGESIZE) : -1;
}

void limitar(int recurso, rlim_t tope)
{
    rlimit r{};
    if (::getrlimit(recurso, &r) == 0) {
        // Never above what the helper was given.
        r.rlim_max = r.rlim_max == RLIM_INFINITY ? tope : std::min(tope, r.rlim_max);
        r.rlim_cur = std::min(r.rlim_max, r.rlim_cur == RLIM_INFINITY ? tope : std::min(tope, r.rlim_cur));
        ::setrlimit(recurso, &r);
    }
}

void limitarAyudante(int64_t ms)
{
    // Killed with the thread that started it; no core file of a crash.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::prctl(PR_SET_DUMPABLE, 0);
    limitar(RLIMIT_CORE, 0);
    limitar(RLIMIT_CPU, rlim_t(ms / 1000 + 2));
    limitar(RLIMIT_FSIZE, rlim_t(kTemporalMaximoLectura));
    const int64_t ocupado = espacioOcupado();
    if (ocupado > 0)
        limitar(RLIMIT_AS, rlim_t(ocupado + kMemoriaMaximaLectura + kMargenMemoriaAyudante));
}

bool leerEntrada(std::string& texto)
{
    char trozo[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, trozo, sizeof trozo);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        texto.append(trozo, size_t(n));
    }
}

// The statement's rows within the row limit and the result budget, and how
// it ended.
FinLectura leer(SentenciaProtegida& s, SalidaLectura& salida)
{
    auto parada = [](Limite l) { return FinLectura{true, l, false, true, {}}; };
    auto recortada = [](Limite l) { return FinLectura{true, l, true, false, {}}; };
    if (!s.preparada())
        return s.limite() != Limite::Ninguno ? parada(s.limite()) : FinLectura{false, {}, false, false, s.error()};
    const int n = s.columnas();
    int64_t copiado = 0;
    for (int i = 0; i < n; ++i)
        copiado += costeNombre(int64_t(std::strlen(s.nombre(i))));
    if (!salida.columnas(s))
        return {};
    std::vector<Celda> celdas(static_cast<size_t>(n));
    int filas = 0;
    while (s.siguiente()) {
        if (filas == kFilasMaximasLectura)
            return recortada(Limite::Filas);
        int64_t coste = costeFila(n);
        for (int i = 0; i < n; ++i) {
            if (!s.celda(i, celdas[size_t(i)]))
                return parada(s.limite());
            coste += costeCelda(celdas[size_t(i)].tipo, celdas[size_t(i)].n);
        }
        if (copiado + coste > kBytesMaximosLectura)
            return recortada(Limite::Datos);
        copiado += coste;
        ++filas;
        if (!salida.fila(celdas.data(), n))
            return {};
        if (s.agotado())
            return parada(Limite::Tiempo);
    }
    if (s.limite() != Limite::Ninguno)
        return parada(s.limite());
    if (!s.error().empty())
        return {false, {}, false, false, s.error()};
    return {};
}

} // namespace

int principalAyudanteLectura(int argc, char** argv)
{
    char* fin = nullptr;
    const int64_t ms = argc == 3 ? std::strtoll(argv[2], &fin, 10) : 0;
    if (argc != 3 || !fin || *fin || ms <= 0) {
        static const char uso[] = "uso: kovalis-lectura <base de datos> <ms> < sentencia\n";
        return ::write(STDERR_FILENO, uso, sizeof uso - 1) < 0 ? 2 : 2;
    }
    limitarAyudante(ms);
    SalidaLectura salida(STDOUT_FILENO);
    g_salida = &salida;
    std::set_new_handler(acabarSinMemoria);
    try {
        std::string sentencia;
        if (!leerEntrada(sentencia))
            return 3;
        SentenciaProtegida s(argv[1], sentencia, ms);
        const FinLectura f = leer(s, salida);
        return salida.fin(f) ? 0 : 4;
    } catch (const std::bad_alloc&) {
        acabarSinMemoria();
    }
}

} // namespace kov::bdadmin
