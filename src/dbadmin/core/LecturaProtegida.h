#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// The helper's half of a statement typed in the SQL windows: the statement
// on a connection of its own that can only read, and its answer written to
// the program (LecturaAparte.h is the program's half). The helper
// kovalis-lectura is built from this unit and the engine alone, so it
// starts as fast as a program that opens the engine can; nothing here
// uses Qt.
//
// The process is what bounds a statement: the program kills it on "Detener"
// and at the time limit whatever it is doing, and the helper caps its own
// address space before it opens anything. Within that, the engine gives
// each stop its note: its heap limit (memory; temporary tables and sorts
// are kept in memory, under the same limit), its length limit (a value too
// long), its compile limits (a statement too large) and a check of the
// clock between its steps (too slow, with the rows read until then).
//
// The connection is opened read-only and the engine itself keeps it there:
// its authorizer lets only reads compile (no write, schema change, setting,
// transaction, savepoint, ATTACH or VACUUM), the full-text tokenizer hook
// and extensions are off and the engine runs defensively. printf and
// format are the engine's own, but a call whose output would pass the
// longest value stops as giving a value too long, where the engine would
// give null without a word (or write it out one character at a time, past
// any limit).
namespace kov::bdadmin {

// Why a statement of the SQL windows gave less than all it would: the row
// limit or the result budget cut it, or it ran past its time, its working
// memory, its temporary space, a value was longer than allowed, the
// statement was too large to compile within bounds, the user stopped it, or
// the process that ran it ended without giving its result (Lectura::causa
// says how).
enum class Limite { Ninguno, Filas, Datos, Tiempo, Memoria, Temporal, Valor, Sentencia, Usuario, Proceso };

// The limits of one statement: the rows read and the memory their copy may
// take; the time it may run, the engine's working memory and temporary
// space it may use, and the longest value it may make (in bytes); the
// characters of a value shown in its cell.
inline constexpr int kFilasMaximasLectura = 10000;
inline constexpr int64_t kBytesMaximosLectura = 64 * 1024 * 1024;
inline constexpr int64_t kMsMaximosLectura = 10'000;
inline constexpr int64_t kMemoriaMaximaLectura = 256 * 1024 * 1024;
inline constexpr int64_t kTemporalMaximoLectura = 192 * 1024 * 1024;
inline constexpr int kLongitudMaximaValor = 1024 * 1024;
inline constexpr int kCaracteresCelda = 1000;
inline constexpr int kColumnasMaximasLectura = 32767;

// One cell as it crosses the pipe, and what its copy takes in the
// program's memory (both ends count it the same way, against
// kBytesMaximosLectura):
// - 'N' null, 'I' a whole number, 'R' a real;
// - 'T' a text of at most kCaracteresCelda characters (its UTF-8 bytes; a
//   character is counted as the engine counts it, by a byte that starts
//   one), 'B' a binary value of at most kCaracteresCelda bytes;
// - 'X' a longer text, 'Y' a longer binary value: the bytes of its first
//   kCaracteresCelda characters (bytes), and its full length.
struct Celda {
    char tipo = 'N';
    int64_t entero = 0;
    double real = 0;
    const char* bytes = nullptr;
    int n = 0;            // bytes at `bytes`
    int64_t longitud = 0; // 'X', 'Y': the full length
};
// What a cell, a row of `columnas` cells and a column name take in memory.
int64_t costeCelda(char tipo, int64_t n);
inline int64_t costeFila(int columnas) { return 64 + 32 * int64_t(columnas); }
inline int64_t costeNombre(int64_t n) { return 32 + 2 * n; }

class SentenciaProtegida {
public:
    // Opens the connection to `ruta` and compiles `sql` (one statement,
    // UTF-8) on it; the time limit of `msLimite` runs from now.
    SentenciaProtegida(const char* ruta, std::string_view sql, int64_t msLimite);
    ~SentenciaProtegida();
    SentenciaProtegida(const SentenciaProtegida&) = delete;
    SentenciaProtegida& operator=(const SentenciaProtegida&) = delete;

    // Whether the statement compiled and may run; otherwise error() says why
    // (or limite() when it stopped before it could compile).
    bool preparada() const;
    int columnas() const;
    const char* nombre(int i) const;
    // Runs to the next row: true with a row to read; false at the end, or
    // when the statement failed (error()) or stopped at a limit (limite()).
    bool siguiente();
    // Cell `i` of the current row, pointing into the engine's own copy
    // (valid until the next row). False when the engine could not give it
    // (limite() then says why).
    bool celda(int i, Celda& c);
    // Whether the time is over (limite() then says so).
    bool agotado();

    const std::string& error() const;
    Limite limite() const;

    struct Datos;

private:
    std::unique_ptr<Datos> d_;
};

// The helper's end of the pipe: the columns, then each row, then how the
// statement ended, written as they come (a long value goes straight from
// the engine's copy to the pipe). The columns go out as soon as the
// statement is compiled, and a row read is out within kMsRetencion
// milliseconds whatever the engine does next (the first rows go out one by
// one; past them, rows wait in a buffer and a thread of the output's own
// lets out what waited that long, while the engine works on), so that a
// helper killed on a stop or at the time limit has already handed over the
// columns and every row it read. Numbers are in the machine's own byte
// order (both ends are the same machine); a text or binary value is a
// count of bytes (4) and the bytes, texts in UTF-8.
// - 'C' the columns: a count (4), then each name. Once, first.
// - 'F' a row: then one cell per column, a type byte (Celda) and its value:
//   'I' 8 bytes, 'R' 8 bytes, 'T' and 'B' the bytes, 'X' and 'Y' the full
//   length (8) then the bytes of the start.
// - 'E' the end, last: 1 byte, 1 when the statement ran (then the Limite
//   that ended it, whether the rows were cut and whether it was stopped, a
//   byte each) or 0 when it failed (then the message).
struct FinLectura {
    bool ok = true;
    Limite limite = Limite::Ninguno;
    bool recortada = false;
    bool detenida = false;
    std::string error;
};
inline constexpr int64_t kMsRetencion = 20;
class SalidaLectura {
public:
    explicit SalidaLectura(int fd);
    ~SalidaLectura();
    SalidaLectura(const SalidaLectura&) = delete;
    SalidaLectura& operator=(const SalidaLectura&) = delete;
    bool columnas(const SentenciaProtegida& s);
    bool fila(const Celda* celdas, int n);
    // The end, and everything before it, out now. Takes no memory when
    // `f` holds no message (so it ends a helper out of memory).
    bool fin(const FinLectura& f);

private:
    bool poner(const void* p, size_t n);
    bool vaciar();
    void vigilar();
    int fd_;
    char* buf_;
    size_t usado_ = 0;
    bool bien_ = true;
    int64_t desde_ = 0; // ms since which the bytes in the buffer wait (0: none wait)
    std::mutex m_;
    std::condition_variable aviso_;
    bool acabar_ = false;
    int sueltas_ = 0;       // rows written one by one
    bool sinVigia_ = false; // the thread could not start
    std::thread vigia_;
};

// The helper's main: kovalis-lectura <database> <time limit in ms>, the
// statement (UTF-8) on its standard input, its answer on its output.
int principalAyudanteLectura(int argc, char** argv);

} // namespace kov::bdadmin
