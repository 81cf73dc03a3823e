#pragma once
#include "histories/core/DescripcionHistorico.h"

// The descriptions of the fuel and maintenance history windows.
namespace kov::historicos {

DescripcionHistorico descripcionConsumos();
DescripcionHistorico descripcionAvisos();
DescripcionHistorico descripcionMantenimiento();

} // namespace kov::historicos
