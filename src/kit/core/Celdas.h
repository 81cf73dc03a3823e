#pragma once
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

// The values of a table's cells as the grids and record windows show them,
// and what a text typed for a field of a given type stores, with no widget.
namespace kov::ui {

// A stored value as text: nothing for null, numbers with the decimal comma
// and up to 15 significant digits whatever the system locale, texts as
// they are.
QString TextoCelda(const QVariant& valor);

// A stored value as it is put into a box to be edited: as TextoCelda, but a
// number with every digit it needs to read back the same (num::TextoExacto),
// so that a value saved unchanged stays exactly what it was.
QString TextoEdicion(const QVariant& valor);

// What a typed text stores in a field of type `tipo`: null for an empty
// text; for a numeric field the number as people in Spain write it
// (num::LeerDoble: "12.000" is 12000, "1.000,5" is 1000,5, "1.5" is 1,5),
// whole for a whole-number field; the text as it is otherwise. Nothing
// when a numeric field cannot take the text ("12abc", "1,000.5").
std::optional<QVariant> ValorCelda(QMetaType tipo, const QString& texto);

} // namespace kov::ui
