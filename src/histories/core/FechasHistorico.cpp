#include "histories/core/FechasHistorico.h"

#include <QRegularExpression>

namespace kov::historicos {

std::optional<QDate> LeerFecha(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})$"));
    const QRegularExpressionMatch m = patron.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int anio = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        anio += anio < 30 ? 2000 : 1900;
    const QDate d(anio, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<Intervalo> IntervaloFechas(const QStringList& textos)
{
    std::optional<Intervalo> r;
    for (const QString& t : textos) {
        const std::optional<QDate> d = LeerFecha(t);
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
