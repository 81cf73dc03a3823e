#pragma once
#include "guides/FormularioGuia.h"

// The members of the guide frame: each is its definition.
namespace kov::guias {

DefinicionGuia definicionGlosario();
DefinicionGuia definicionPrimerosAuxilios();
DefinicionGuia definicionMentiras100();
DefinicionGuia definicionMecanico();
DefinicionGuia definicionPiezasMal();
DefinicionGuia definicionSOSViaje();
DefinicionGuia definicionTelefonos();
DefinicionGuia definicionEstadoCarreteras();

// "Los números de teléfono ..." notice of the phone directory.
QString TextoFaltanTelefonos();

} // namespace kov::guias
