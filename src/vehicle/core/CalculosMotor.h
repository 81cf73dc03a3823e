#pragma once
#include <QString>
#include <optional>

// The small engine calculators: power from torque, weight per power of two
// cars, fiscal horsepower. Each answers the texts its labels show, or
// nothing when the inputs give no result (a division by zero, a value out
// of range), which the window reports with its own message.
namespace kov::vehiculo {

// Power in CV from the torque (mkg or Nm) at an engine speed, "0.00".
// Both texts are read as typed numbers; an empty one is no number.
enum class UnidadPar { Mkg = 1, Nm = 2 };
std::optional<QString> PotenciaDesdePar(UnidadPar unidad, const QString& par, const QString& rpm);

// Weight/power of two cars: the two kg/cv ratios ("0.0") and the sentence
// on the lighter car. Boxes are read as typed numbers, an empty box as 0.
// When the ratios cannot be formed (a box that is no number, a power of 0)
// nothing is shown; when only the sentence fails, the ratios are shown and
// `frase` is empty.
struct ResultadoPesoPotencia {
    QString relacion1;
    QString relacion2;
    std::optional<QString> frase;
};
std::optional<ResultadoPesoPotencia> RelacionPesoPotencia(const QString& peso1, const QString& potencia1,
                                                          const QString& peso2, const QString& potencia2);

// Fiscal horsepower 0.08 × N × (D / N)^0.6, "0.00"; boxes read as typed
// numbers, an empty box as 0.
std::optional<QString> PotenciaFiscal(const QString& cilindrada, const QString& cilindros);

} // namespace kov::vehiculo
