#include "kit/core/Resultado.h"

#include "base/Estado.h"
#include "base/Numeros.h"

namespace kov::calculos {

QString Resultado::texto(const QString& control) const
{
    for (auto it = textos.crbegin(); it != textos.crend(); ++it)
        if (it->first == control)
            return it->second.isNull() ? QStringLiteral("") : it->second;
    return QString();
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
    if (dec < 0 || dec > 2)
        return QStringLiteral("");
    return num::Formato(importe, QString::fromLatin1(patrones[dec]));
}

QString TextoImporte(double importe)
{
    return enPesetas() ? num::Formato(importe, QStringLiteral("0")) : TextoEuros(importe);
}

std::optional<double> LeerPrecio(const QString& texto)
{
    return num::LeerDoble(QString(texto).replace(u'.', u','));
}

double ValDecimal(const QString& texto) { return num::Val(QString(texto).replace(u',', u'.')); }

std::optional<double> LeerValDecimal(const QString& texto)
{
    // The number's digits and marks after its sign, blanks left out as the
    // leading-number reading leaves them out.
    int marcas = 0;
    bool inicio = true;
    for (const QChar c : texto) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        if (inicio && (c == u'+' || c == u'-')) {
            inicio = false;
            continue;
        }
        inicio = false;
        if (c == u'.' || c == u',')
            ++marcas;
        else if (c < u'0' || c > u'9')
            break;
    }
    if (marcas > 1)
        return std::nullopt;
    return ValDecimal(texto);
}

} // namespace kov::calculos
