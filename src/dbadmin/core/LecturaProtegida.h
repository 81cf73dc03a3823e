#pragma once
#include "dbadmin/core/ConsultasSQL.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The engine side of the SQL windows: one statement typed by the user, run
// on a connection of its own that can only read, in the helper process
// kovalis-lectura (LecturaAparte.h), whose end the program makes certain.
//
// The connection is opened read-only and the engine itself keeps it there:
// its authorizer lets only reads compile (no write, schema change, setting,
// transaction, savepoint, ATTACH or VACUUM), the full-text tokenizer hook
// and extensions are off and the engine runs defensively. The statement's
// work is bounded: compiling it may make a program of so many instructions
// and take a few megabytes (past either it is refused as too large); a
// value may hold kLongitudMaximaValor bytes, the engine's memory may grow
// by kMemoriaMaximaLectura (its heap limit is raised by that much over what
// the program uses while the statement runs; statements run one at a
// time), its temporary files may hold kTemporalMaximoLectura bytes, and it
// stops kMsMaximosLectura after it started. The engine checks the time and
// a stop between its own steps (and, while it compiles, whenever it asks
// the authorizer). The built-in functions whose single call can take long
// on its values are replaced with versions that give the same results and
// check the time themselves (instr, replace, trim, ltrim, rtrim), refuse a
// call whose worked-out cost passes a fraction of a second as too slow
// (like, glob, json_patch), or refuse a call whose output would pass the
// longest value as a value too long (printf, format, which the engine
// otherwise writes out one character at a time). These give a statement's
// end its note; they are not what bounds it: the program kills the helper
// at the time limit or on a stop, whatever the engine is doing.
//
// The replaced functions are in FuncionesSustitutas.h, what a call of
// like, glob or json_patch costs in CosteLlamadas.h, and the counting of
// the temporary files in TemporalesContados.h.
namespace kov::bdadmin {

class SentenciaProtegida {
public:
    // Opens the connection to `ruta` and compiles `sql` (one statement) on
    // it; the time limit runs from now.
    SentenciaProtegida(const QString& ruta, const QString& sql, ControlLectura* control);
    ~SentenciaProtegida();
    SentenciaProtegida(const SentenciaProtegida&) = delete;
    SentenciaProtegida& operator=(const SentenciaProtegida&) = delete;

    // Whether the statement compiled and may run; otherwise error() says why
    // (or limite() when it stopped before it could compile).
    bool preparada() const;
    QStringList columnas() const;
    // Runs to the next row: true with a row to read; false at the end, or
    // when the statement failed (error()) or stopped at a limit (limite()).
    bool siguiente();
    // Cell `i` of the current row (see Lectura), whether it was cut, and
    // what its copy takes in memory. False when the engine could not give
    // it or the statement ran out of time or was stopped (limite() says
    // why).
    bool celda(int i, QVariant& valor, bool& cortado, qint64& bytes);

    QString error() const;
    Limite limite() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

} // namespace kov::bdadmin
