#pragma once
#include "Entorno.h"

#include "amortisation/core/ModeloMolvane.h"
#include "base/Estado.h"

#include <memory>

// The calculator's tests start alike: a fresh working folder with every log
// switch on, the calculator's model as at program start, pesetas, "0" as the
// initialisation character and the given data-entry mode.
inline std::unique_ptr<kovtest::Entorno> entornoMolvane(const QString& modoEntradaDatos)
{
    auto env = std::make_unique<kovtest::Entorno>();
    env->activarLog();
    kov::amortizacion::modeloMolvane().reiniciar();
    auto& c = kov::estado().Configuracion;
    c.Moneda = QStringLiteral("Pesetas");
    c.CaracterInicializacion = QStringLiteral("0");
    c.ModoEntradaDatos = modoEntradaDatos;
    return env;
}
