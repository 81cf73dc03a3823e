#pragma once
#include "kit/DialogoCentrado.h"

namespace kov::app {

// The kit's fixed, centred dialog, under the name the shell's small windows
// have always used.
using DialogoCentrado = ui::DialogoCentrado;

} // namespace kov::app
