#pragma once
// The calculator's small windows and the reports are driven with the
// shared test kit.
#include "ControlesPrueba.h"
