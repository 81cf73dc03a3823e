#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The kinds of field of the history tables and how their cells are read
// from what the owner types and shown back in the grid and the exports.
namespace kov::historicos {

enum class TipoCampo {
    Clave,    // whole number typed by the owner, unique in its table
    Fecha,    // "dd/mm/yyyy" text
    Texto,    // free text, may be empty
    Importe,  // amount in the configured currency
    Cantidad, // litres, kilometres...
};

// A day-first date: "5/3/2004", "05/03/2004" and "05-03-2004" are the
// fifth of March; a two-digit year is not accepted. Nothing else is a date.
std::optional<QDate> leerFecha(const QString& texto);
// The stored form of a date: "05/03/2004".
QString textoFecha(const QDate& fecha);

// A stored value as the grid shows it: numbers with the decimal comma and
// no trailing zeros (45,5), dates and texts as stored, no value as "".
QString textoValor(const QVariant& valor);

// A stored number: a number as the table holds it, or a text in the
// Spanish reading; nothing when the field is empty or holds no number.
std::optional<double> numeroGuardado(const QVariant& valor);

// The largest amount or quantity a history field holds, either sign: 15
// digits, so the grid and the exports show it in plain digits and the sums
// over a whole table stay well within the single precision the calculations
// use. Typing and the peseta/euro conversions keep every value within it.
constexpr double MaximoCampoNumerico = 999999999999999.0;
// Whether a number fits an amount or quantity field.
bool cabeEnCampo(double v);

// What a typed cell text becomes in the table. Numbers are read as people
// in Spain write them (num::LeerDoble: "12.000" is 12000, "1.000,5" is
// 1000,5, a lone point "1.5" is the decimal mark); an empty text clears the
// field (not allowed for a key). A text that is no number is refused with
// the field's message, and so is a number that does not fit its field (a
// key with decimals: "el campo solo admite números enteros", never rounded).
struct ValorTecleado {
    bool valido = false;
    QVariant valor;
    QString error; // the message for the owner when not valid
};
ValorTecleado leerTecleado(const QString& texto, TipoCampo tipo, const QString& campo);

// An SQL expression that orders "dd/mm/yyyy" texts by the date they hold.
QString expresionFechaOrdenable(const QString& campoCitado);

} // namespace kov::historicos
