#pragma once
#include <QString>

// The peseta/euro converter without its window: one amount as typed, and
// the amount converted in the chosen direction.
namespace kov::calculadoras {

// What the result shows when the amount or its conversion does not fit a
// single-precision number.
inline QString textoFueraDeRango() { return QStringLiteral("Desbordamiento"); }

// What the result shows when the amount is written with more than one
// decimal mark ("1.000,5"): a point is never a thousands mark, so such an
// amount is not converted rather than read up to its second mark.
inline QString textoCantidadNoValida() { return QStringLiteral("Número no válido"); }

// Every "," becomes "."; nothing else changes.
QString FormatoPunto(const QString& cadena);

// Whole pesetas, to the nearest peseta (halves away from zero).
float ConvierteEurosPesetas(float euros);
// Euros with the configured decimals (0 for a setting outside 0..3).
float ConviertePesetasEuros(float pesetas);

struct Conversion {
    QString origen;  // the box as it must read after the conversion
    QString destino; // the converted amount
};

// Euros typed, pesetas shown: a typed comma becomes a point in the box.
// An amount with more than one decimal mark stays as typed and is refused.
Conversion ConvertirAPesetas(const QString& origen);
// Pesetas typed, euros shown: the box stays as typed; a comma is the
// decimal mark all the same, and an amount with more than one is refused.
Conversion ConvertirAEuros(const QString& origen);

} // namespace kov::calculadoras
