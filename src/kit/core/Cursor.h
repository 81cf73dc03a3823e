#pragma once
#include <QString>

#include <optional>

class QAbstractItemModel;
class QModelIndex;

namespace kov::bd {

// What the cursor of a grid is on, told by what the record is known by and
// never by its place among the rows: the place changes with every reading
// of the rows, a record's identity does not. Every command that acts on
// "the current record" (delete, open its record window, convert a cell,
// work out an amount) reads this before it asks or stores anything, and
// acts on that record alone.
struct Cursor {
    enum class En {
        Nada,       // no rows, or no cell is current
        Registro,   // a stored record, known by `rowid`
        LineaNueva, // the line for a new row, nothing typed in it
        FilaNueva,  // a new row typed in and not stored yet
        Fila,       // a row of a select statement: no identity but its place
    };
    En en = En::Nada;
    std::optional<long long> rowid; // with Registro
    int fila = -1;
    int columna = -1;
    // A change of this record that the database refused, on screen as typed.
    bool cambioPendiente = false;

    bool enRegistro() const { return en == En::Registro; }
};

// Where index `actual` of `modelo` stands (a ModeloTabla gives identities).
Cursor CursorEn(const QAbstractItemModel* modelo, const QModelIndex& actual);

} // namespace kov::bd
