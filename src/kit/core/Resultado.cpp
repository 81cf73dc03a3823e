/*
 * Holds the lookups behind Resultado, plus the currency checks and amount formatting the
 * calculators share, all read from the global configuration.
 */
#include "kit/core/Resultado.h"

#include "base/Estado.h"
#include "base/Numeros.h"

namespace kov::calculos {

QString Resultado::texto(const QString& control) const
{
    // Walks the texts from the end, so a control written twice gives its last text; a null stored
    // text comes back as an empty non-null one, so escrito still holds for it.
    for (auto it = textos.crbegin(); it != textos.crend(); ++it)
        if (it->first == control)
            return it->second.isNull() ? QStringLiteral("") : it->second;
    return QString();
}

void Resultado::borrar(const QStringList& controles, const QString& texto)
{
    for (const QString& c : controles)
        poner(c, texto);
}

QStringList Resultado::mensajes() const
{
    QStringList r;
    for (const Aviso& a : avisos)
        r << a.texto;
    return r;
}

bool enPesetas() { return estado().Configuracion.Moneda == QLatin1String("Pesetas"); }
bool enEuros() { return estado().Configuracion.Moneda == QLatin1String("Euros"); }

QString TextoEuros(double importe)
{
    static const char* const patrones[] = {"0", "0.0", "0.00"};
    const int dec = estado().Configuracion.DecimalesEuro;
    // DecimalesEuro picks the pattern by index, so 2 gives "0.00"; any value outside 0..2 gives an
    // empty text.
    if (dec < 0 || dec > 2)
        return QStringLiteral("");
    return num::Formato(importe, QString::fromLatin1(patrones[dec]));
}

QString TextoImporte(double importe)
{
    return enPesetas() ? num::Formato(importe, QStringLiteral("0")) : TextoEuros(importe);
}

std::optional<double> LeerDobleOCero(const QString& texto)
{
    // A blanks-only text counts as zero before num::LeerDoble sees it.
    if (texto.trimmed().isEmpty())
        return 0.0;
    return num::LeerDoble(texto);
}

} // namespace kov::calculos
