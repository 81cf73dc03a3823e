#include "testbench/core/DatosPrueba.h"

#include "base/Numeros.h"

namespace kov::pruebas {

DatosPrueba DatosPrueba::desdeFila(const std::function<QVariant(int)>& columna)
{
    DatosPrueba d;
    for (int k = 1; k <= NumCampos; ++k) {
        const QVariant v = columna(k);
        if (k == CampoConsumoAutopista || k == CampoCombustible)
            d.campo(k) = TextoValor(v);
        else
            d.campo(k) = v;
    }
    return d;
}

DatosPrueba& PruebaSeleccionada1()
{
    static DatosPrueba d;
    return d;
}

DatosPrueba& PruebaSeleccionada2()
{
    static DatosPrueba d;
    return d;
}

QString TextoValor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return num::TextoDoble(v.toDouble());
    default:
        return v.toString();
    }
}

} // namespace kov::pruebas
