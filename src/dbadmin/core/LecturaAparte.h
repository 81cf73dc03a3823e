#pragma once
#include "dbadmin/core/ConsultasSQL.h"

#include <functional>

// A statement typed in the SQL windows runs in a process of its own, the
// helper kovalis-lectura, started for that one statement: a stop is then
// certain whatever the engine is doing, since the process is killed
// (SIGKILL), and with it go its memory, its temporary files and its read
// lock on the file. This unit is both ends of the pipe between the two.
//
// The helper (principalAyudanteLectura) caps itself before it opens
// anything: address space (RLIMIT_AS: what it takes once loaded, plus the
// engine's kMemoriaMaximaLectura and a margin for the rows on their way),
// file size (RLIMIT_FSIZE, past the temporary space), processor time
// (RLIMIT_CPU, a second or two past the time limit, for when the program
// that started it is gone), no core file; its temporary files go to a
// folder of its own that the program removes after it. It then runs the
// statement under SentenciaProtegida (LecturaProtegida.h) and writes the
// columns, each row within the row limit and the result budget, and how the
// statement ended, to its standard output.
//
// The program's side (ejecutarLectura) reads them, checking every length
// and type before it takes a value, and kills the helper at the time limit
// whatever the helper says, on "Detener" (ControlLectura::detener), and on
// anything it cannot read. It waits for the helper's end before it returns.
//
// The pipe: frames of a length (4 bytes) and a body of that many bytes, a
// type byte then its fields. Numbers are in the machine's own byte order
// (both ends are the same machine); a text is a count of UTF-16 units
// (4 bytes) and the units, a binary value a count of bytes and the bytes.
// - 'C' the columns: a count, then each name as a text. Once, first.
// - 'F' a row: a count of cells (the number of columns), then each cell:
//   'N' null, 'I' a whole number (8 bytes), 'R' a real (8 bytes), 'T' a
//   text, 'B' a binary value of at most kCaracteresCelda bytes, or 'X' a
//   cut value: binary (1 byte), full length (8 bytes) and its start as a
//   text.
// - 'E' the end, last: 1 byte, 1 when the statement ran (then the Limite
//   that ended it, whether the rows were cut and whether it was stopped, a
//   byte each) or 0 when it failed (then the message, a text).
// A helper that ends with no end frame stopped the statement: killed by the
// program at the time limit (Limite::Tiempo) or on "Detener"
// (Limite::Usuario), by the processor-time cap (Limite::Tiempo), the
// file-size cap (Limite::Temporal), or by the system's SIGKILL, which it
// sends when memory runs out (Limite::Memoria); for any other end (a crash,
// a frame that cannot be read) the statement stops with Limite::Proceso
// and Lectura::causa says what happened. The rows read before it stay.
namespace kov::bdadmin {

// Where the helper is: beside the running program (make run starts the
// program from the build folder, where the helper is built too), else in
// the build folder as compiled in (the tests and benchmarks run from
// folders below it). Empty when neither has it.
QString rutaAyudanteLectura();

// Where the rows of a statement run here go: its column names once it
// compiled, then each row within the row limit and the result budget, with
// how many of its values are cut (false: the reader went away, stop).
struct DestinoFilas {
    std::function<void(const QStringList&)> columnas;
    std::function<bool(QVariantList&, int cortados)> fila;
};

// Runs `sentencia` in this process, on the calling thread, and hands its
// rows to `destino`; `lectura` gets its columns and how it ended (not its
// rows). Returns as ejecutarLectura does.
bool recorrerLectura(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error,
                     ControlLectura* control, const DestinoFilas& destino);
// The same with the rows gathered in `lectura`: what the statement gives in
// the helper, in this process (the benchmark's yardstick).
bool leerEnEsteProceso(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error = nullptr,
                       ControlLectura* control = nullptr);

// The helper's main: kovalis-lectura <database> <file holding the
// statement, UTF-8> <time limit in ms>.
int principalAyudanteLectura(int argc, char** argv);

} // namespace kov::bdadmin
