/*
 * Converts amounts typed as text between euros and pesetas. It shows a text result or a fixed
 * message when the amount is unreadable or too big for single precision. The float conversions
 * delegate to EurosAPesetas and PesetasAEuros.
 */
#include "calculators/core/ConversorEuros.h"

#include "base/Compartido.h"
#include "base/Numeros.h"
#include "kit/core/Resultado.h"

#include <cfloat>
#include <cmath>

namespace kov::calculadoras {

namespace {

bool cabeEnSimple(double v) { return num::EsFinito(v) && std::fabs(v) <= double(FLT_MAX); }

QString mostrar(double v) { return cabeEnSimple(v) ? num::TextoSimple(float(v)) : textoFueraDeRango(); }

} // namespace

float ConvierteEurosPesetas(float euros) { return EurosAPesetas(euros); }

float ConviertePesetasEuros(float pesetas) { return PesetasAEuros(pesetas); }

QString ConvertirAPesetas(const QString& origen)
{
    const auto euros = calculos::LeerDobleOCero(origen);
    if (!euros)
        return textoCantidadNoValida();
    if (!cabeEnSimple(*euros))
        return textoFueraDeRango();
    // The amount is first narrowed to float, then multiplied and rounded to whole pesetas with
    // halves away from zero. mostrar still checks that the product fits.
    return mostrar(std::round(double(float(*euros)) * PesetasPorEuro));
}

QString ConvertirAEuros(const QString& origen)
{
    const auto pesetas = calculos::LeerDobleOCero(origen);
    if (!pesetas)
        return textoCantidadNoValida();
    // Amounts too big for a float are refused before narrowing.
    return cabeEnSimple(*pesetas) ? num::TextoSimple(ConviertePesetasEuros(float(*pesetas))) : textoFueraDeRango();
}

} // namespace kov::calculadoras
