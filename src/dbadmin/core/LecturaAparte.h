#pragma once
#include "dbadmin/core/ConsultasSQL.h"

// A statement typed in the SQL windows runs in a process of its own, the
// helper kovalis-lectura (LecturaProtegida.h), started for that one
// statement: a stop is then certain whatever the engine is doing, since
// the process is killed, and with it go its memory and its read lock on the
// file. This unit is the program's end of the pipe (ejecutarLectura).
//
// It checks the file and the statement, starts the helper in a process
// group of its own with the statement on its standard input, and reads
// what the helper writes, checking every type, length and count, and
// keeping the row limit and the result budget itself, whatever the helper
// sends. The wait ends, with the whole group killed (SIGKILL), on
// "Detener" (ControlLectura::detener), at the time limit (counted here:
// the limit plus a quarter of a second in which the helper's own clock
// stops the statement with the rows read until then), on anything that
// cannot be read, and after the end. The call returns only once the
// helper and every process of its group have ended, however long the
// system takes to end them (a process lets go of its files, and of its
// lock on the database, only once it has given back its memory). What the
// helper had written before a stop or the limit (the columns, and every
// row it read, which it hands over within a few tens of milliseconds) is
// read after it has ended, and kept.
//
// A helper that ends with no end frame stopped the statement: killed by
// the program at the time limit (Limite::Tiempo) or on "Detener"
// (Limite::Usuario), by the processor-time cap (Limite::Tiempo), the
// file-size cap (Limite::Temporal), or by the system's SIGKILL, which it
// sends when memory runs out (Limite::Memoria); for any other end (a crash,
// an answer that cannot be read or is incomplete, a helper that is missing
// or cannot start) the statement stops with Limite::Proceso and
// Lectura::causa says what happened. The rows read before it stay.
namespace kov::bdadmin {

// Where the helper is: beside the running program (make run starts the
// program from the build folder, where the helper is built too), else in
// the build folder as compiled in (the tests and benchmarks run from
// folders below it). Empty when neither has it.
QString rutaAyudanteLectura();

// Reads an answer a helper wrote to `fd` to its end, as ejecutarLectura
// reads it, with no process and no time limit (the tests put what the
// helper writes through it). Returns as ejecutarLectura does; an answer
// that stops before its end, or cannot be read, gives Limite::Proceso.
bool leerRespuesta(int fd, Lectura& lectura, QString* error = nullptr);

// The rows the statement started last has given so far, counted as they
// come; another thread may watch it grow (the tests stop a statement once
// the rows they expect are in, however busy the machine).
int filasLeidasEnCurso();

// The statement run as the helper runs it, in this process, with its rows
// gathered in `lectura` (the benchmark's yardstick).
bool leerEnEsteProceso(Lectura& lectura, const QString& ruta, const QString& sentencia, QString* error = nullptr);

} // namespace kov::bdadmin
