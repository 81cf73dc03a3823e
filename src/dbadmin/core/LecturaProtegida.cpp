#include "dbadmin/core/LecturaProtegida.h"

#include "base/BaseDatos.h"
#include "dbadmin/core/FuncionesSustitutas.h"
#include "dbadmin/core/TemporalesContados.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <mutex>

namespace kov::bdadmin {

namespace {

using Reloj = std::chrono::steady_clock;

// Engine instructions between two checks of the time and of a stop. One
// instruction may copy a value of a megabyte, so they are looked at often
// (the check costs far less than the instructions between two).
constexpr int kPasosPorComprobacion = 100;
// The most instructions a compiled statement may hold (an ordinary one
// holds a few hundred), and the memory compiling it may take (an ordinary
// one takes well under a megabyte): compiling is not stopped by the time
// limit, and a few lines of WITH tables, each naming the one before twice,
// make the engine copy them into tens of thousands of pieces, for longer
// than any limit. A statement past either is refused as too large.
constexpr int kInstruccionesMaximas = 100'000;
constexpr qint64 kMemoriaMaximaCompilacion = 8 * 1024 * 1024;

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

// ---------------------------------------------------- the statement's guard

// What the authorizer needs: the statement's state, and what it was asked
// while the statement compiled.
struct Guardia {
    EstadoSentencia* estado;
    int ajustes = 0;
    bool otras = false;
};

int alProgreso(void* e) { return static_cast<EstadoSentencia*>(e)->agotado() ? 1 : 0; }

int autorizar(void* p, int accion, const char* a1, const char* a2, const char*, const char*)
{
    auto* g = static_cast<Guardia*>(p);
    // A large statement asks many times while it compiles, when the engine
    // checks neither the time nor a stop.
    if (g->estado->agotado())
        return SQLITE_DENY;
    if (accion == SQLITE_PRAGMA)
        ++g->ajustes;
    else
        g->otras = true;
    return decidir(accion, a1, a2);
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

struct SentenciaProtegida::Datos {
    std::unique_lock<std::timed_mutex> turno{bdadmin::turno(), std::defer_lock};
    bool limitada = false;
    sqlite3_int64 duroAntes = 0;
    sqlite3_int64 blandoAntes = 0;
    EstadoSentencia estado;
    Guardia guardia{&estado};
    FuncionesSustitutas sustitutas{estado};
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
    if (sqlite3_open_v2(nombre.constData(), &db, SQLITE_OPEN_READONLY, sistemaFicherosContado()) != SQLITE_OK) {
        error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("No se puede abrir %1").arg(ruta);
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    if (estado.control) {
        std::lock_guard g(estado.control->m_);
        estado.control->db_ = db;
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
    ok = sustitutas.sustituir(db) && ok;
    ok = sqlite3_set_authorizer(db, autorizar, &guardia) == SQLITE_OK && ok;
    sqlite3_progress_handler(db, kPasosPorComprobacion, alProgreso, &estado);
    if (!ok)
        error = QStringLiteral("No se puede abrir la base de datos %1 en modo de solo lectura").arg(ruta);
    return ok;
}

void SentenciaProtegida::Datos::fallo(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_INTERRUPT:
        if (estado.limite == Limite::Ninguno)
            estado.limite = estado.control && estado.control->pedido() ? Limite::Usuario : Limite::Tiempo;
        break;
    case SQLITE_NOMEM:
        estado.limite = Limite::Memoria;
        break;
    case SQLITE_FULL:
        estado.limite = Limite::Temporal;
        break;
    case SQLITE_TOOBIG:
        estado.limite = Limite::Valor;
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
    if (estado.limite != Limite::Ninguno) // stopped while compiling
        return;
    if ((rc & 0xff) == SQLITE_NOMEM || (rc & 0xff) == SQLITE_TOOBIG)
        estado.limite = Limite::Sentencia;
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
        guardia.ajustes = 0;
        guardia.otras = false;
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
    const bool soloLee = sqlite3_stmt_readonly(st) != 0 || (guardia.ajustes > 0 && !guardia.otras);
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
        if (!error.isEmpty() || estado.limite != Limite::Ninguno || !resto || resto <= p)
            break;
        p = resto;
    }
    if (error.isEmpty() && estado.limite == Limite::Ninguno && !soloLee)
        error = QStringLiteral("La sentencia no es de solo lectura");
    if (error.isEmpty() && estado.limite == Limite::Ninguno && sqlite3_column_count(st) == 0)
        error = QStringLiteral("La sentencia no devuelve registros");
    if (!error.isEmpty() || estado.limite != Limite::Ninguno) {
        sqlite3_finalize(st);
        st = nullptr;
    }
}

SentenciaProtegida::SentenciaProtegida(const QString& ruta, const QString& sql, ControlLectura* control)
    : d_(std::make_unique<Datos>())
{
    d_->estado.fin = Reloj::now() + std::chrono::milliseconds(control ? control->msLimite() : kMsMaximosLectura);
    d_->estado.control = control;
    // The statement before may still be ending: its turn is waited for
    // until the time limit, or until this one is asked to stop.
    while (!d_->turno.try_lock_for(std::chrono::milliseconds(20))) {
        if (control && control->pedido()) {
            d_->estado.limite = Limite::Usuario;
            return;
        }
        if (Reloj::now() >= d_->estado.fin) {
            d_->estado.limite = Limite::Tiempo;
            return;
        }
    }
    d_->duroAntes = sqlite3_hard_heap_limit64(-1);
    d_->blandoAntes = sqlite3_soft_heap_limit64(-1);
    d_->limitada = true;
    if (control && control->pedido()) {
        d_->estado.limite = Limite::Usuario;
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
    d_->sustitutas.cerrarAyudante();
    if (d_->estado.control) {
        std::lock_guard g(d_->estado.control->m_);
        d_->estado.control->db_ = nullptr;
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
        if (d_->estado.agotado())
            return false;
    }
    auto sinMemoria = [&] {
        d_->estado.limite = Limite::Memoria;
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

Limite SentenciaProtegida::limite() const { return d_->estado.limite; }

} // namespace kov::bdadmin
