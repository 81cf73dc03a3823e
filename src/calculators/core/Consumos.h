#pragma once
#include "kit/core/Resultado.h"

// The fuel-consumption calculators and the paid-mileage profitability,
// without their windows.
namespace kov::calculos {

// Average consumption from a refuelling (SimuladorConsumoMedio). Inputs
// txtKilometrosRealizados, txtLitrosRepostados, optGasolina ("1" petrol,
// else diesel); the price is the working price of the chosen fuel. Writes
// lblConsumoMedio and lblCoste100km.
Resultado CalcularConsumoMedio(const Controles& t);

// The generic car's consumption on a slope (ConsumoMedioGenerico). Inputs
// txtVelocidad, txtPorcentaje, optRampa ("1" climb or flat, else descent);
// writes lblConsumoMedio.
Resultado CalcularConsumoGenerico(const Controles& t);
// The polynomial itself, in litres per 100 km.
double ConsumoGenerico(int velocidad, int porcentaje, bool rampa);

// Consumption of a stretch from a full-tank refill (ConsumoParcial). Inputs
// txtKMConsumoConocido, txtConsumoMedioConocido, txtKMConsumoDesconocido,
// txtLitrosDepositoLleno; writes back the known consumption with commas and
// lblKMTotales, lblConsumoMedioKMDesconocidos, lblConsumoMedioTotal.
Resultado CalcularConsumoParcial(const Controles& t);

// Lowest price per km for driving one's own car for work (KmPagado). Inputs
// the thirteen boxes and optGasolina; the litre price comes from the
// configuration. Writes lblPrecioLitro and lblPrecioMinimoKM.
Resultado CalcularKmPagado(const Controles& t);

} // namespace kov::calculos
