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

QString FormatoPunto(const QString& cadena)
{
    QString s = cadena;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

float ConvierteEurosPesetas(float euros) { return EurosAPesetas(euros); }

float ConviertePesetasEuros(float pesetas) { return PesetasAEuros(pesetas); }

Conversion ConvertirAPesetas(const QString& origen)
{
    const std::optional<double> leido = calculos::LeerValDecimal(origen);
    if (!leido)
        return {origen, textoCantidadNoValida()};
    Conversion c{FormatoPunto(origen), {}};
    const double euros = *leido;
    if (!cabeEnSimple(euros))
        c.destino = textoFueraDeRango();
    else
        c.destino = mostrar(std::round(double(float(euros)) * PesetasPorEuro));
    return c;
}

Conversion ConvertirAEuros(const QString& origen)
{
    const std::optional<double> leido = calculos::LeerValDecimal(origen);
    if (!leido)
        return {origen, textoCantidadNoValida()};
    Conversion c{origen, {}};
    const double pesetas = *leido;
    c.destino = cabeEnSimple(pesetas) ? num::TextoSimple(ConviertePesetasEuros(float(pesetas))) : textoFueraDeRango();
    return c;
}

} // namespace kov::calculadoras
