#pragma once
#include <QString>

// The peseta/euro converter without its window: the amount as typed, and
// the amount converted in the chosen direction.
namespace kov::calculadoras {

// What the result shows when the amount or its conversion does not fit a
// single-precision number.
inline QString textoFueraDeRango() { return QStringLiteral("Desbordamiento"); }

// What the result shows when the amount typed is no number ("12abc",
// "1,000.5"): it is not converted rather than read up to where it stops.
inline QString textoCantidadNoValida() { return QStringLiteral("Número no válido"); }

// Whole pesetas, to the nearest peseta (halves away from zero).
float ConvierteEurosPesetas(float euros);
// Euros with the configured decimals (0 for a setting outside 0..3).
float ConviertePesetasEuros(float pesetas);

// The converted amount of what the box holds, read as every typed number
// is ("12.000" is twelve thousand, "1,5" and "1.5" one and a half); an
// empty box converts as 0. The box itself is never rewritten.
// Euros typed, pesetas shown.
QString ConvertirAPesetas(const QString& origen);
// Pesetas typed, euros shown.
QString ConvertirAEuros(const QString& origen);

} // namespace kov::calculadoras
