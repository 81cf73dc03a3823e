#pragma once
// Seeded key sequences on an editable grid window, checked step by step
// against the table as stored, with an oracle of their own.
//
// A sequence opens one kind of grid window (a `Perfil`) on a fresh copy of
// the database and plays steps drawn from a std::mt19937 with a fixed seed:
// arrows, Tab and Shift+Tab, Home/End, Ctrl+Home/Ctrl+End, PgUp/PgDn, F2,
// typed values (Spanish numbers, decimals for whole-number fields, dates,
// empty, long texts, letters in number fields), Enter, Escape, Delete,
// clicks on cells, every command of the window (each toolbar key and menu
// entry, its sorts and searches) with Sí or No answered to its questions,
// planned runs that reach the rare paths (Tabs through a typed new row's
// last cell, "No" to a command over a refused text, a delete on the new
// line; on a window that sorts, a change of the sort field a busy file
// refused, then another change of that record and the row left while the
// file is held, a refused text there and the row left once the file is
// free, or a delete of that record once it is free; and, at seeded steps
// of every sequence and now and then at random: the window left and opened
// again while another program holds the file, whose rows must come by
// themselves once it is free; a record window opened by Enter or a double
// click in read-only mode and typed into; numbers of more than six
// significant digits typed, then converted, on a record with a negative
// rowid where the window converts; a key that is the rowid emptied, another
// field typed and the row left; the last record's last cell changed while
// the file is held, then Tab once it is free, or Tab or Down while it still
// is and the next value typed; a new row typed from its last cell, Tab and
// the next value; on the new row, while the file is held, a field typed,
// another typed, the first emptied again and the row left; the read-only
// box ticked on the untouched new-row line; where the order moves a row as
// it is stored (a sort by a field shown, or the rows in key order with a
// key below the last one), a new row typed cell by cell, Tab from its last
// cell and the next value; a record's field refused by the busy file,
// another field typed, the first one's editor opened again and closed with
// the same text, the row left while the file is still held; a field, not
// the last, refused by the busy file and its cell left by Tab, Shift+Tab,
// an arrow or a click on another cell of the record; before a run that
// types, a grid the user set read-only is set back), and another
// connection holding the file for a while. Everything
// is done with real keys and clicks; each message box is a real modal
// window for a few turns of the event loop. A window that closes (Escape,
// its "Salir") is opened again, and the sequence goes on.
//
// The sequence never takes its answers from the program. It keeps its own
// reading of what a typed text means in each kind of field (`valorTecleado`:
// Spanish numbers, whole numbers, dates), its own idea of which records the
// grid shows and in what order (the table read through its own connection
// with the search and sort it asked for), and after every step checks:
// - each row shown is, cell by cell, the stored record at its place (what
//   was typed and not stored yet aside); the rows shown are the rows stored,
//   with at most one new line after them (none in a read-only grid);
// - a stored record changes only in a cell typed in, on the record the
//   cursor was on when the typing was done, and only to what the typed
//   text means in that field (a whole-number field never gets a decimal);
// - a conversion (to euros or to pesetas, of a cell or of the whole table)
//   writes each amount converted from that same field's value before (or
//   from what was typed there and stored first): 166,386 pesetas to the
//   euro, to the cent in euros and to the whole peseta in pesetas, halves
//   away from zero on the amount written with fifteen significant digits;
//   done with nothing told and not answered No, it converts every number
//   in the fields it reaches;
// - a record goes only when it was current and the user confirmed;
// - a new record holds only what was typed on the new line;
// - nothing typed disappears without a message naming its field, unless
//   Escape or a question answered Sí concerned that very cell or record;
//   a new row whose typed values were all emptied again is nothing typed,
//   but one with a field emptied again and another still typed is a typed
//   row: left, it is stored, or kept (or told), never dropped in silence;
// - Tab and Shift+Tab never take the cursor to another record; Tab from
//   the last cell of the last record, in a grid that takes new rows,
//   lands on the new-row line (a step that told something aside);
// - a row typed on the new-row line is the row being typed until the
//   cursor leaves it, wherever the order puts it once stored (a sort, the
//   rows in key order): Tab from its last cell stores it and lands on a
//   new-row line (or is refused naming its field, the cursor on it), never
//   opens the editor again on what was typed, and the next value typed
//   goes to a new row;
// - an editor holding a text its field refused stays on the record it was
//   typed in, wherever the rows read again put that record;
// - a busy file's refusal puts the cursor back on the field it names, in
//   the record typed in, whatever key or click left the cell, from another
//   cell of the same record too (a move of the user's own within the
//   record, once the refusal was told, is his);
// - a grid switched to read-only (its box ticked) has no new-row line, and
//   its cursor is on a record;
// - a window opened while another program holds the file says so once
//   ("ocupada"), shows no row meanwhile, and shows the rows by itself once
//   the file is free;
// - a record window opened in read-only mode takes no typing: its boxes
//   keep their text, nothing is stored, Escape leaves with no question;
// - after a command the cursor is on the same record (by identity) and
//   field as before (the untouched new-row line included), unless the
//   window moves it: the histories' "Actualizar cambios" and read-only
//   switch to the last record, the test bench's refresh to the first; a
//   window opens on its first row;
// - a row the table refused names the field whose rule broke (found by
//   the table itself, through the sequence's own connection, undone), or
//   the field last typed when a busy file refused the whole row: the cell
//   whose editor was last closed (not by Escape) with a text written to
//   it, emptied or put back as stored too, or opened again on a change
//   waiting in it and closed with the same text; and the cursor goes to
//   that record and field (after a refusal that is not a busy file's, a
//   key or click that only moved within the refused record leaves it where
//   the user put it);
// - a sort or search answered No (or refused) leaves the order, the rows and
//   the ticked entry as they were;
// - one box at a time: no box is asked while another is up;
// - the focus stays in the window;
// and at the end the window is left (Escape, the close box or its "Salir")
// with at most one question answered.
//
// The first broken rule stops the sequence: `Resultado` names it, with the
// window, the seed and the steps played ("Ctrl+End, Down, 'Autovia', Tab").
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace kovtest::secuencias {

// What the sequences expect of a typed text, by their own reading (never
// the program's): a number as a person in Spain writes it ("12.000" is
// 12000, "1.000,5" is 1000,5, a lone point that groups nothing is the
// decimal mark: "1.5" is 1,5), nothing read from the front of a text.
std::optional<double> numeroTecleado(const QString& texto);
// A date typed d/m/yyyy (or with '-'), as the histories store it:
// "dd/mm/yyyy"; none for an impossible one.
std::optional<QString> fechaTecleada(const QString& texto);
enum class Clase { Texto, Fecha, Real, Entero };
// The value `texto` stores in a field of class `c`: a null value for an
// empty text, none when the field refuses it (a decimal in a whole-number
// field, letters in a number field, an impossible date).
std::optional<QVariant> valorTecleado(Clase c, const QString& texto);
// Whether text `mostrado` (as a grid cell shows it: a decimal comma, no
// thousands marks) shows stored value `guardado`.
bool muestra(const QVariant& guardado, const QString& mostrado);
// An amount converted as the sequences expect it: pesetas to euros at
// 166,386 pesetas the euro, to the cent; euros to pesetas, to the whole
// peseta; halves away from zero on the amount written with fifteen
// significant digits (1,005 euros is 1,01). None when it overflows.
std::optional<double> convertido(double importe, bool aEuros);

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
        EscribeCampo,    // writes the fields `campo` ("IMPORTE,TOTAL") of the current record
        EscribeTodo,     // writes the fields `campo` of every record, after a question
        BorraTodo,       // deletes every record after a question
        Ordena,          // the rows in order `sql` (ORDER BY terms; "" as stored)
        Busca,           // the rows that meet `sql` (a WHERE condition)
        MuestraTodo,     // every row again
    } efecto = Ninguno;
    QString campo;
    QString sql;
};

struct Perfil {
    QString nombre;   // row name: "HistoricoPeajes", "MostrarTabla Glosario"
    QString ventana;  // "MostrarTabla", "Tablas", "MiniGes", "Pruebas", "PruebasPropias" or a history's name
    QString tabla;
    QStringList preparar; // SQL run before the window opens
    QList<Orden> ordenes;
    QString salir;       // the window's own way out (an Orden::accion)
    QString cuenta;      // the label that counts the stored rows ("" none)
    bool fechas = false; // FECHA fields read dates (the histories)
    // Every other toolbar key and menu entry of the window is played too,
    // as a command that changes no record.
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
    int pasosJugados = 0;
    int reaperturas = 0; // times the window closed and was opened again
    // Boxes asked while another was up, when told apart
    // (KOV_SECUENCIAS_CAJAS=aparte) instead of ending the sequence.
    QStringList cajasAnidadas;
};

// Plays `pasos` steps of seed `semilla` on the window of `p`, on a fresh
// working folder and database, and leaves the window at the end.
Resultado ejecutar(const Perfil& p, unsigned semilla, int pasos);

// What the sequences played so far reached, by window: "orden:menuX",
// "orden:menuX→No", "tecla:Delete→Sí", "ruta:tab-fila-nueva"...
QStringList alcanzado(const QString& ventana);
// What they should reach and did not: every command of each window played
// (the commands found in it), Sí and No to every command that asked, the
// Delete key answered both ways, and the rare paths ("Ventana: ruta:..."),
// each planned for a fault the sequences are there to catch.
QStringList sinAlcanzar();
// Whether an entry of sinAlcanzar is a path planned for a fault (an open
// while the file is held, a read-only record window, a conversion on a
// negative rowid, long numbers, an emptied rowid key, Tab after a busy
// refusal on the last record, Tab from a typed new row's last cell, an
// editor with a refused text on a moved record, a typed new row with a
// field emptied again, the read-only switch on the new-row line, Tab from
// a typed row the order moved, a waiting change closed again with the same
// text, a busy refusal left by another key or click, a conversion compared
// with the amounts before): the fixed set reaches each of them, or it
// misses what it is there for.
bool esRutaObligada(const QString& entrada);
int secuenciasJugadas();

// How long the program waits for a busy file in a sequence (set once,
// before the first sequence; kov::bd::fijarEsperaOcupado).
void prepararEspera(int milisegundos = 40);

} // namespace kovtest::secuencias
