/*
 * Fills a DatosPrueba from a row's columns, storing fields 12 and 14 as display text through
 * ui::TextoCelda, and keeps the two selection slots as function-local statics built on first call.
 */
#include "testbench/core/DatosPrueba.h"

#include "kit/core/Celdas.h"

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

QString TextoValor(const QVariant& v) { return ui::TextoCelda(v); }

} // namespace kov::pruebas
