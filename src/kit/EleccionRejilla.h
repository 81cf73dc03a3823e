#pragma once
#include <QString>
#include <functional>

class QListWidget;

namespace kov::bd {
class RejillaEnlazada;
}

// A choice that changes what a grid shows (another table, an order, a
// filter) leaves the rows shown only once what was typed in the grid is
// stored, or the new row the table does not take yet is given up. When the
// user answers "No" (keep the row), nothing changes and the control the
// choice was made in is put back as it was, showing what is in force.
namespace kov::ui {

// Stores what is typed in `rejilla` (asking before a new row not taken yet
// is given up). True when the grid may show something else; false when
// the user keeps the row: `volver` has then put the choice back.
bool dejarRejilla(bd::RejillaEnlazada* rejilla, const std::function<void()>& volver);

// Puts `lista` back on the entry that reads `texto`: current and the only
// one selected; none selected when no entry reads it (or `texto` is empty).
void volverAEntrada(QListWidget* lista, const QString& texto);

} // namespace kov::ui
