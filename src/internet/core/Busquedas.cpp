/*
 * Builds search addresses from templates: it encodes the typed text for an address, puts it in
 * place of a template's last placeholder, and adjusts a make's letter case by a site's rule.
 */
#include "internet/core/Busquedas.h"

#include <QStringList>

namespace kov::internet {

QString CodificarBusqueda(const QString& texto, bool mas)
{
    // Only single spaces split the text. Two spaces give an empty piece, so "a  b" becomes "a++b";
    // a tab is percent-encoded as "%09".
    const QStringList trozos = texto.split(u' ');
    QStringList codificados;
    for (const QString& trozo : trozos)
        codificados << QString::fromLatin1(trozo.toUtf8().toPercentEncoding());
    return codificados.join(mas ? QStringLiteral("+") : QStringLiteral("%20"));
}

QString PonerMas(const QString& texto) { return CodificarBusqueda(texto, true); }
QString Poner20(const QString& texto) { return CodificarBusqueda(texto, false); }

QString Reemplazar(const QString& plantilla, const QString& texto)
{
    const QString marcador = QString::fromLatin1(kMarcador);
    // Only the last placeholder is replaced; any earlier one stays literal. "x%kobus%y" with "a+b"
    // gives "xa+by".
    const qsizetype p = plantilla.lastIndexOf(marcador);
    if (p < 0)
        return plantilla;
    return plantilla.left(p) + texto + plantilla.mid(p + marcador.size());
}

QString AplicarMayusculas(const QString& marca, const QString& regla)
{
    if (regla == QLatin1String("si"))
        return marca.toUpper();
    if (regla == QLatin1String("no"))
        return marca.toLower();
    if (regla != QLatin1String("primera"))
        return marca;
    QString out = marca;
    bool inicio = true;
    for (QChar& c : out) {
        // Whether the next character starts a word depends on the character just written. "SEAT
        // león" gives "Seat  León".
        c = inicio ? c.toUpper() : c.toLower();
        inicio = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    }
    return out;
}

} // namespace kov::internet
