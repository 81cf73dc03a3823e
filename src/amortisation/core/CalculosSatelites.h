#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The sums of the calculator's small windows, with no window attached:
// fuel cost per 100 km, weighted average consumption and yearly
// maintenance. Every text is read the Spanish way (decimal comma); a text
// that does not read, or a result that is not a usable number, is a failure.
namespace kov::amortizacion {

// True when any text is empty or exactly "0" (an exact comparison: "0,0",
// "00" or " 0" pass).
bool HayCamposVaciosOCero(const QStringList& textos);

// Fuel cost of 100 km for each car and their difference. Each result is
// set only when it was worked out; the first failing step stops the rest,
// so the results before it stay.
struct Ahorro100Resultado {
    std::optional<QString> gasolina;   // petrol price per litre × consumption
    std::optional<QString> gasoil;     // the same for the diesel
    std::optional<QString> diferencia; // petrol minus diesel, read back from the two texts
    bool fallo = false;
};
Ahorro100Resultado CalcularAhorro100(const QString& consumoGasolina, const QString& precioGasolina,
                                     const QString& consumoDiesel, const QString& precioGasoil);

// Weighted average consumption of one version, in litres per 100 km, as
// "#0.0": urban × urban share / 100 (double) plus extra-urban ×
// extra-urban share / 100 (single precision). The shares are not
// normalised. The consumptions are expected already with decimal commas.
std::optional<QString> ConsumoPonderado(const QString& urbano, const QString& extraurbano, const QString& kmUrbanos,
                                        const QString& kmExtraurbanos);

// One wear item: its cost and the kilometres between two replacements.
struct PartidaMantenimiento {
    QString coste;
    QString km;
};
constexpr int PartidasMantenimiento = 5; // wheels, oil, air filter, oil filter, plugs

// Yearly cost of one item: cost × km per year / interval, worked in double
// and rounded to single precision. Fails on an unreadable text, an interval
// of zero or an overflow.
std::optional<float> MediaMantenimientoAnual(const QString& coste, const QString& km, float kmano);

// Kilometres per year, read to single precision.
std::optional<float> KmAlAno(const QString& texto);

// Yearly maintenance of one version: the five items added one after the
// other in single precision, as its plain text (7 significant digits).
std::optional<QString> MantenimientoAnual(const std::array<PartidaMantenimiento, PartidasMantenimiento>& partidas,
                                          float kmano);

} // namespace kov::amortizacion
