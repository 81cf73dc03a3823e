#include "base/OpcionesAvanzadas.h"

#include "base/Contrasenas.h"
#include "base/Estado.h"

namespace kov {

namespace {
// Digest of the default password (PBKDF2-SHA256, see Contrasenas.h).
const QString kPorDefecto =
    QStringLiteral("pbkdf2-sha256$20000$WLW/TGNQgqXDDbic2Jrw3A==$oa1pkwePz0kj2EaWzb/lofnVKfqTRyUrDFC0gPbdCLk=");
} // namespace

QString ContrasenaAvanzadaAlmacenada()
{
    const QString& r = estado().Configuracion.Reservado3;
    // The field was reserved before: anything but a stored digest means
    // that no password of the user's own was set.
    return contrasenas::EsProtegida(r) ? r : kPorDefecto;
}

bool ContrasenaAvanzadaCorrecta(const QString& tecleada)
{
    return contrasenas::Coincide(ContrasenaAvanzadaAlmacenada(), tecleada);
}

bool CambiarContrasenaAvanzada(const QString& nueva)
{
    RegistroConfiguracion copia = estado().Configuracion;
    copia.Reservado3 = nueva.isEmpty() ? QString() : contrasenas::Proteger(nueva);
    if (!EscribirConfiguracion(copia))
        return false;
    estado().Configuracion = copia;
    return true;
}

} // namespace kov
