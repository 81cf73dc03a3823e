/*
 * Converts a window's consumption texts into costs per 100 km at the configured fuel price, or
 * back, and words the outcome. ConvertirConsumos checks the price once, before looking at any
 * value, then converts each value or leaves it with a note. MensajeConversion turns the resulting
 * Conversion into the text a window shows.
 */
#include "testbench/core/Conversiones.h"

#include "base/Numeros.h"

namespace kov::pruebas {

QString PrecioAplicable(const QString& combustible, const QString& precioGasoil, const QString& precioGasolina)
{
    // The comparison is exact and case-sensitive, so "gasolina" or an empty fuel text gets the
    // diesel price.
    return combustible == QLatin1String("GASOLINA") ? precioGasolina : precioGasoil;
}

Conversion ConvertirConsumos(const QStringList& valores, const QStringList& nombres, const QString& combustible,
                             const QString& precioGasoil, const QString& precioGasolina, Sentido sentido,
                             const QString& sinDato, bool avisarSinDato)
{
    Conversion c;
    c.valores = valores;
    // The same choice as PrecioAplicable; the flag is kept to name the fuel in the error.
    const bool gasolina = combustible == QLatin1String("GASOLINA");
    const QString textoPrecio = gasolina ? precioGasolina : precioGasoil;
    // The settings keep the price as typed (earlier versions stored it so
    // too): it is read as any typed number.
    const auto precio = num::LeerDoble(textoPrecio);
    // Zero and negative prices are refused, and this also keeps the division in CostesAConsumos
    // away from zero. c.valores is then still a copy of the input and huboCambios is false.
    if (!precio || !num::EsFinito(*precio) || *precio <= 0) {
        c.error = QStringLiteral("ERROR: El precio %1 configurado (\"%2\") no es válido; no se ha convertido nada.")
                      .arg(gasolina ? QStringLiteral("de la gasolina") : QStringLiteral("del gasoil"), textoPrecio);
        return c;
    }
    for (int i = 0; i < valores.size(); ++i) {
        // Past the end of nombres, a value is named by its 1-based position.
        const QString nombre = i < nombres.size() ? nombres.at(i) : QString::number(i + 1);
        const QString t = valores.at(i).trimmed();
        // The trimmed text is compared; with an empty sinDato, only blank values count as having
        // no data.
        if (t.isEmpty() || (!sinDato.isEmpty() && t == sinDato)) {
            if (avisarSinDato)
                c.avisos << QStringLiteral("%1: sin dato").arg(nombre);
            continue;
        }
        const auto v = num::LeerDoble(t);
        if (!v) {
            c.avisos << QStringLiteral("%1: \"%2\" no es un numero").arg(nombre, valores.at(i));
            continue;
        }
        // At a price of 1,5, a consumption of 6,5 gives 9,75, and 9,75 converted back gives 6,5
        // again.
        const double r = sentido == Sentido::ConsumosACostes ? *v * *precio : *v / *precio;
        // A result that overflows to infinity or is NaN is kept unconverted, and the note quotes
        // the untrimmed text.
        if (!num::EsFinito(r)) {
            c.avisos << QStringLiteral("%1: \"%2\" no es un numero").arg(nombre, valores.at(i));
            continue;
        }
        c.valores[i] = num::TextoDoble(r);
        c.huboCambios = true;
    }
    return c;
}

QString MensajeConversion(const Conversion& c, const QString& prefijo)
{
    // An error replaces any notes. Otherwise each note gets the prefix but the heading line does
    // not, and no error and no notes gives an empty text even when nothing changed.
    if (!c.error.isEmpty())
        return prefijo + c.error;
    if (c.avisos.isEmpty())
        return {};
    QStringList lineas{QStringLiteral("ERROR: Algunos valores no se han convertido:")};
    for (const QString& a : c.avisos)
        lineas << prefijo + a;
    return lineas.join(u'\n');
}

} // namespace kov::pruebas
