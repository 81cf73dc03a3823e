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
// (num::LeerDoble: "12.000" is 12000, "1.000,5" is 1000,5, "1.5" is 1,5);
// the text as it is otherwise. Nothing when a numeric field cannot take the
// text ("12abc", "1,000.5"), and nothing for a number with decimals in a
// whole-number field ("7,5" is never rounded to 8).
std::optional<QVariant> ValorCelda(QMetaType tipo, const QString& texto);

// Whether `tipo` is a whole-number field (a column declared INTEGER, as
// the table's record reports it).
bool EsCampoEntero(QMetaType tipo);
// Why a text that ValorCelda does not take is refused, when the reason is
// more than "not a value for that field": for a number with decimals in a
// whole-number field, "el campo solo admite números enteros". Empty
// otherwise.
QString MotivoCelda(QMetaType tipo, const QString& texto);
// The message for a typed value of field `campo` not stored for `motivo`,
// in the words of the refused writes: "ERROR: No se ha guardado el campo
// DURACIONKM: el campo solo admite números enteros."
QString TextoCampoNoGuardado(const QString& campo, const QString& motivo);

} // namespace kov::ui
