#pragma once
#include "vehicle/core/Marchas.h"

class QWidget;

namespace kov::calculos {
class VentanaCalculo;
}

// The gear-ratio calculator's controls as the example picker and the two
// reports use them while it stays open beneath them.
namespace kov::vehiculo {

// Object names of car `coche`'s controls; `marcha` from 1.
QString NombreDescripcion(int coche);
QString NombreRpm(int coche);
QString NombreVelocidad(int coche, int marcha);
QString NombreVelocidadCorte(int coche, int marcha);

// The calculator window among `w` and its parents (nullptr when none).
calculos::VentanaCalculo* Calculadora(QWidget* w);
// One car as the calculator shows it.
CocheMarchas LeerCoche(const calculos::VentanaCalculo& v, int coche);
// Writes a car's description, rpm and speeds (not its results).
void EscribirEntradas(calculos::VentanaCalculo& v, int coche, const CocheMarchas& c);

} // namespace kov::vehiculo
