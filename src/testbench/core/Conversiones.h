#pragma once
#include <QString>
#include <QStringList>

// Consumptions (litres per 100 km) to the cost of 100 km at the configured
// fuel price, and back, on what a window shows: only the screen changes.
namespace kov::pruebas {

enum class Sentido { ConsumosACostes, CostesAConsumos };

struct Conversion {
    QStringList valores; // the new texts; a value that could not be converted stays as it was
    QStringList avisos;  // why each value was left ("Ciudad: sin dato")
    QString error;       // the price cannot be used: nothing was converted
    bool huboCambios = false;
};

// The price that applies: petrol when the fuel reads exactly "GASOLINA",
// diesel otherwise.
QString PrecioAplicable(const QString& combustible, const QString& precioGasoil, const QString& precioGasolina);

// Converts each value (Spanish reading, decimal comma) by the price of the
// fuel; results keep up to 15 significant digits, unrounded. Empty values
// and `sinDato` ("-") are left with a note, and so are texts that are no
// number. A price that is empty, not a number or not above zero converts
// nothing and says so. With `avisarSinDato` false, empty values and
// `sinDato` are left without a note (a comparison row with no figure).
Conversion ConvertirConsumos(const QStringList& valores, const QStringList& nombres, const QString& combustible,
                             const QString& precioGasoil, const QString& precioGasolina, Sentido sentido,
                             const QString& sinDato = QString(), bool avisarSinDato = true);

// The message a window shows after a conversion; empty when all went well.
// `prefijo` names the column in front of each note ("Coche 1 - ").
QString MensajeConversion(const Conversion& c, const QString& prefijo = QString());

} // namespace kov::pruebas
