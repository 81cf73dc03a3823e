/*
 * Finds what a model index stands on: a ModeloTabla tells new lines, stored records and their
 * rowids, while any other model gives only the place.
 */
#include "kit/core/Cursor.h"

#include "base/Enlace.h"

namespace kov::bd {

Cursor CursorEn(const QAbstractItemModel* modelo, const QModelIndex& actual)
{
    Cursor c;
    // A null model, an invalid or foreign index, or a row past the end leaves the cursor at
    // En::Nada.
    if (!modelo || !actual.isValid() || actual.model() != modelo || actual.row() >= modelo->rowCount())
        return c;
    c.fila = actual.row();
    c.columna = actual.column();
    const auto* tabla = qobject_cast<const ModeloTabla*>(modelo);
    if (!tabla) {
        c.en = Cursor::En::Fila;
        return c;
    }
    if (tabla->filaNueva(c.fila)) {
        c.en = tabla->filaNuevaVacia(c.fila) ? Cursor::En::LineaNueva : Cursor::En::FilaNueva;
        return c;
    }
    c.rowid = tabla->rowidDe(c.fila);
    // A stored row without a rowid gives an empty Cursor, not a bare row.
    if (!c.rowid)
        return {};
    c.en = Cursor::En::Registro;
    c.cambioPendiente = tabla->filaCambiada(c.fila);
    return c;
}

} // namespace kov::bd
