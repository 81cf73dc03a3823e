#pragma once
#include "dbadmin/core/ConsultasSQL.h"

#include <chrono>
#include <memory>

struct sqlite3;

// The built-in functions whose single call can take long on its values,
// replaced on the connection of a user's statement (see LecturaProtegida.h)
// with versions that give the same results:
// - instr, replace, trim, ltrim and rtrim search in linear time and check
//   the time and a stop themselves;
// - like, glob and json_patch hand the call to the engine's own, on a
//   helper connection of no file, only when its cost worked out beforehand
//   (CosteLlamadas.h) stays within what one call may cost; otherwise the
//   statement stops as too slow;
// - printf and format hand the call to the engine's own only when what the
//   format writes fits in a value; otherwise the statement stops as giving
//   a value too long.
namespace kov::bdadmin {

// One statement run under guard: when its time ends, who may stop it, and
// the limit that stopped it.
struct EstadoSentencia {
    std::chrono::steady_clock::time_point fin;
    ControlLectura* control = nullptr;
    Limite limite = Limite::Ninguno;

    // Whether the statement must stop now: its time is over or the user
    // asked (`limite` then says which).
    bool agotado();
};

// The replaced functions of one connection, with the helper connection
// that runs the engine's own; they stop with `estado`.
class FuncionesSustitutas {
public:
    explicit FuncionesSustitutas(EstadoSentencia& estado);
    ~FuncionesSustitutas();
    FuncionesSustitutas(const FuncionesSustitutas&) = delete;
    FuncionesSustitutas& operator=(const FuncionesSustitutas&) = delete;

    // Puts the replaced functions on `db` (once); false when the engine
    // refused one.
    bool sustituir(sqlite3* db);
    // Closes the helper connection, if it was opened.
    void cerrarAyudante();

    struct Datos;

private:
    std::unique_ptr<Datos> d_;
};

} // namespace kov::bdadmin
