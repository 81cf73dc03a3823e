#pragma once
// Seeded key sequences on an editable grid window, checked step by step
// against the table as stored.
//
// A sequence opens one kind of grid window (a `Perfil`) on a fresh copy of
// the database and plays steps drawn from a std::mt19937 with a fixed seed:
// arrows, Tab and Shift+Tab, Home/End, Ctrl+Home/Ctrl+End, PgUp/PgDn, F2,
// typed values (Spanish numbers, decimals for whole-number fields, empty,
// long texts, letters in number fields), Enter, Escape, Delete, clicks on
// cells, the window's own commands with Sí or No answered to its questions,
// and another connection holding the file for a while. Everything is done
// with real keys and clicks, the event loop turning between them; the
// grid's state is only read (where the cursor is, what is on screen).
//
// After every step the table is read again through a connection of its
// own and compared with the reading before the step:
// - a stored record changes only in a cell typed in, on the record the
//   cursor was on when the typing was done (its rowid then), and only to
//   the typed value as the program reads it (kov::num::LeerDoble for
//   numbers; a whole-number field never gets a rounded decimal);
// - a record goes only when it was current and the user confirmed;
// - a new record holds only what was typed on the new line;
// - nothing typed disappears without a message naming its field;
// - Tab and Shift+Tab never take the cursor to another record;
// - the rows shown are the rows stored (where the window shows them all);
// - the focus stays in the window;
// and at the end the window is left (Escape, the close box or its "Salir")
// with at most one question answered.
//
// The first broken rule stops the sequence: `Resultado` names it, with the
// window, the seed and the steps played ("Ctrl+End, Down, 'Autovia', Tab").
#include <QString>
#include <QStringList>
#include <functional>

namespace kovtest::secuencias {

// A command of the window: a toolbar key or menu entry by object name
// ("Toolbar1_Borrar", "menuOrdenarPorLitros"), a check box or button
// clicked ("clic:chkModoSoloLectura"), or a search typed and run
// ("buscar:NOMBRE=Ana", "Mini Gestión").
struct Orden {
    QString accion;
    QString texto; // as the user sees it, for the printed sequence
    enum Efecto {
        Ninguno,
        Borra,           // deletes the current record after a question
        BorraSinPregunta, // deletes the current record without asking
        EscribeCampo,    // writes `campo` of the current record
    } efecto = Ninguno;
    QString campo;
};

struct Perfil {
    QString nombre;   // row name: "HistoricoPeajes", "MostrarTabla Glosario"
    QString ventana;  // "MostrarTabla", "Tablas", "MiniGes", "Pruebas", "PruebasPropias" or a history's name
    QString tabla;
    QStringList preparar; // SQL run before the window opens
    QList<Orden> ordenes;
    QString salir;       // the window's own way out (an Orden::accion)
    QString cuenta;      // the label that counts the stored rows ("" none)
};

// Every kind of editable grid window, one history of each shape.
QList<Perfil> perfiles();
// The one named `nombre` (nullptr when none).
const Perfil* perfil(const QString& nombre);

struct Resultado {
    bool correcto = true;
    QString regla;   // the rule broken ("cambio en otro registro", ...)
    QString detalle;
    QStringList pasos; // the steps played, up to the failing one
    QString informe() const; // all of it, readable, for a failing seed
    QString ventana;
    unsigned semilla = 0;
};

// Plays `pasos` steps of seed `semilla` on the window of `p`, on a fresh
// working folder and database, and leaves the window at the end.
Resultado ejecutar(const Perfil& p, unsigned semilla, int pasos);

// How long the program waits for a busy file in a sequence (set once,
// before the first sequence; kov::bd::fijarEsperaOcupado).
void prepararEspera(int milisegundos = 40);

} // namespace kovtest::secuencias
