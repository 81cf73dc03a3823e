#pragma once
#include "calculators/VentanaCalculadora.h"

// The finance simulators' definitions (registered as "SimuladorCredito",
// "SimuladorCredito2" and "SimuladorInteres") and the consumption and
// paid-mileage calculators' ("SimuladorConsumoMedio", "ConsumoMedioGenerico",
// "ConsumoParcial", "KmPagado").
namespace kov::calculadoras {

DefinicionCalculadora definicionSimuladorCredito();
DefinicionCalculadora definicionSimuladorCredito2();
DefinicionCalculadora definicionSimuladorInteres();
DefinicionCalculadora definicionSimuladorConsumoMedio();
DefinicionCalculadora definicionConsumoMedioGenerico();
DefinicionCalculadora definicionConsumoParcial();
DefinicionCalculadora definicionKmPagado();

// Stores which simulator asks and what it shows, then opens the schedule
// report, unless its figures give no schedule (the reason is shown instead).
void abrirInformeCredito(VentanaCalculadora& v, int origen);

} // namespace kov::calculadoras
