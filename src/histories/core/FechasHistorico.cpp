/*
 * Finds the earliest and latest of a list of date texts.
 */
#include "histories/core/FechasHistorico.h"

#include "histories/core/CamposHistorico.h"

namespace kov::historicos {

std::optional<Intervalo> IntervaloFechas(const QStringList& textos)
{
    std::optional<Intervalo> r;
    for (const QString& t : textos) {
        const std::optional<QDate> d = leerFecha(t);
        // One unreadable text discards the whole span; an empty list also gives nothing, since r
        // is never set.
        if (!d)
            return std::nullopt;
        if (!r)
            r = Intervalo{*d, *d};
        else {
            r->primera = std::min(r->primera, *d);
            r->ultima = std::max(r->ultima, *d);
        }
    }
    return r;
}

} // namespace kov::historicos
