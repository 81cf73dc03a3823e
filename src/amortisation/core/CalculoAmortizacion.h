#pragma once
#include "amortisation/core/EntradasMolvane.h"

#include <QString>
#include <array>
#include <optional>

// The amortisation calculation itself, with no window and no state: the
// thirty input texts in, the six result texts and the two life totals out.
// Any window may call it; the calculator's model runs it after its checks.
namespace kov::amortizacion {

using EntradasCalculo = std::array<QString, NumEntradas>;

struct ResultadoAmortizacion {
    std::array<QString, NumResultados> textos;
    double TotalDiesel = 0.0;
    float TotalGasolina = 0.0f;
};

// Longest car life the calculation accepts, in years (it goes year by year).
constexpr double kDuracionMaximaAnos = 1000.0;

// The steps of the calculation over the input texts (pesetas or euros as
// `pesetas` says). Empty when it fails: a text that is not a number, a
// division by zero, an overflow, a life too long. `anteriores` are the
// results shown before the run.
std::optional<ResultadoAmortizacion> CalcularAmortizacion(const EntradasCalculo& entradas,
                                                          const std::array<QString, NumResultados>& anteriores,
                                                          bool pesetas);

// The readings and steps the calculation is made of; each throws Fallo on
// a failure.
namespace calculo {
struct Fallo {};
double leer(const QString& texto); // the Spanish reading
double comprobar(double v);        // finite
float simple(double v);            // a single-precision step (overflow beyond its range)
double dividir(double a, double b);
} // namespace calculo

} // namespace kov::amortizacion
