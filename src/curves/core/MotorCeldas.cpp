/*
 * Runs ordered cell lists over a text-only sheet. Lectura turns a cell's text into a finite
 * double, and dividir and escribir check divisors and results. Any of these checks failing throws
 * FalloCelda, which ejecutar catches: it blanks the failing cell and every cell after it, then
 * returns the failing cell's name.
 */
#include "curves/core/MotorCeldas.h"

#include "base/Numeros.h"

namespace kov::curvas {

double Lectura::operator()(const QString& celda) const
{
    const auto v = num::LeerDoble(hoja_.value(celda));
    if (!v || !num::EsFinito(*v))
        throw FalloCelda{};
    return *v;
}

double dividir(double a, double b)
{
    if (b == 0.0)
        throw FalloCelda{};
    return a / b;
}

QString escribir(double v, const QString& patron)
{
    if (!num::EsFinito(v))
        throw FalloCelda{};
    return patron.isEmpty() ? num::TextoDoble(v) : num::Formato(v, patron);
}

Celda celdaNumero(const QString& nombre, const QString& patron, std::function<double(const Lectura&)> formula)
{
    return Celda{nombre, [patron, formula = std::move(formula)](const Lectura& l) { return escribir(formula(l), patron); }};
}

QString ejecutar(const QVector<Celda>& celdas, Hoja& hoja)
{
    const Lectura lectura(hoja);
    for (qsizetype i = 0; i < celdas.size(); ++i) {
        try {
            // The result is written before the next cell runs, so later formulas read this cell's
            // rounded text rather than the raw double.
            hoja.insert(celdas[i].nombre, celdas[i].calcular(lectura));
        } catch (const FalloCelda&) {
            // No figure of an earlier run stays where this one did not reach.
            for (qsizetype j = i; j < celdas.size(); ++j)
                hoja.insert(celdas[j].nombre, QString());
            return celdas[i].nombre;
        }
    }
    return {};
}

} // namespace kov::curvas
