#include "calculators/core/ConversorEuros.h"

#include "app/shared/Compartido.h"
#include "app/shared/Numeros.h"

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
    Conversion c{FormatoPunto(origen), {}};
    const double euros = num::Val(c.origen);
    if (!cabeEnSimple(euros))
        c.destino = textoFueraDeRango();
    else
        c.destino = mostrar(std::round(double(float(euros)) * PesetasPorEuro));
    return c;
}

Conversion ConvertirAEuros(const QString& origen)
{
    Conversion c{origen, {}};
    const double pesetas = num::Val(FormatoPunto(origen));
    c.destino = cabeEnSimple(pesetas) ? num::TextoSimple(ConviertePesetasEuros(float(pesetas))) : textoFueraDeRango();
    return c;
}

} // namespace kov::calculadoras
