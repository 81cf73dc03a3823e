/*
 * Declares one factory per expense history window, each returning the complete
 * DescripcionHistorico that configures that window.
 */
#pragma once
#include "histories/core/DescripcionHistorico.h"

// The descriptions of the expense history windows.
namespace kov::historicos {

DescripcionHistorico descripcionSegurosImpuestos();
DescripcionHistorico descripcionRutas();
DescripcionHistorico descripcionPeajes();
DescripcionHistorico descripcionKmPagado();
DescripcionHistorico descripcionOtaParking();
DescripcionHistorico descripcionGastosVarios();
DescripcionHistorico descripcionTuning();
DescripcionHistorico descripcionTelefono();

} // namespace kov::historicos
