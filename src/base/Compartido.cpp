/*
 * Small conversions and message helpers shared by every window; most of them read the
 * configuration held by estado().
 */
#include "base/Compartido.h"

#include "base/Estado.h"
#include "base/Log.h"
#include "base/Numeros.h"
#include "base/Dialogos.h"

#include <cmath>

namespace kov {

QString CambiarPuntosComas(const QString& texto)
{
    // A text that reads as a number is rewritten from its value, so thousands separators go. Any
    // other text only has its dots turned into commas.
    if (const auto v = num::LeerDoble(texto))
        return num::TextoExacto(*v);
    QString r = texto;
    r.replace(u'.', u',');
    return r;
}

float EurosAPesetas(float euros)
{
    // Example: 6,01 euros is 999.98 pesetas, which rounds to 1000.
    return static_cast<float>(std::round(static_cast<double>(euros) * PesetasPorEuro));
}

float PesetasAEuros(float pesetas) { return PesetasAEuros(pesetas, estado().Configuracion.DecimalesEuro); }

float PesetasAEuros(float pesetas, int dec)
{
    static const char* const patrones[] = {"0", "0.0", "0.00", "0.000"};
    if (dec < 0 || dec > 3)
        return 0.0f;
    // Example: 1000 pesetas with two decimals is 6.0102..., which is formatted as 6.01 and read
    // back as 6.01.
    const double cociente = static_cast<double>(pesetas) / PesetasPorEuro;
    const QString texto = num::Formato(cociente, QString::fromLatin1(patrones[dec]));
    return num::LeerSimple(texto).value_or(0.0f);
}

QString FormatearDecimales(float importe)
{
    static const char* const patrones[] = {"0", "0.0", "0.00"};
    const int dec = estado().Configuracion.DecimalesEuro;
    if (dec < 0 || dec > 2)
        return {};
    return num::FormatoSimple(importe, QString::fromLatin1(patrones[dec]));
}

QString ObtenerCaracterInicializacion() { return estado().Configuracion.CaracterInicializacion; }

int PreguntarSeguro(const QString& titulo)
{
    return ui::Pregunta(QString(37, u' ') + QStringLiteral("¿Esta seguro?"), titulo);
}

bool ContieneTexto(const QString& texto, const QString& buscado)
{
    // Letters are lowered one by one, as the program always compared them:
    // accented letters are not folded.
    return texto.toLower().contains(buscado.toLower(), Qt::CaseSensitive);
}

QString SinPuntoFinal(const QString& texto) { return texto.endsWith(u'.') ? texto.chopped(1) : texto; }

void InformarError(const QString& texto, QWidget* padre, ui::Icono icono)
{
    ui::Mensaje(texto, ui::Botones::Aceptar, QString(), icono, padre);
    // The box comes first, so the log entry is written only after ui::Mensaje returns.
    EscribirLogError(SinPuntoFinal(texto));
}

} // namespace kov
