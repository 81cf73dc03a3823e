/*
 * Keeps the authorship and deployment details as one constant record, built on the first call to
 * Autoria.
 */
#include "base/Autoria.h"

#include "base/Lanzadores.h"

namespace kov::app {

const DatosAutoria& Autoria()
{
    // The two web fields are taken from the launcher's addresses at that first call and are not
    // read again.
    static const DatosAutoria d{
        QStringLiteral("Equipo de desarrollo de Kovalis"),
        QStringLiteral("contacto@kovalis.example"),
        DireccionWebAplicacion(),
        DireccionWebPortal(),
        QStringLiteral("https://autor.kovalis.example/"),
        QStringLiteral("2001"),
        QStringLiteral("Julio 2005"),
        QStringLiteral("Kovalis Software"),
    };
    return d;
}

} // namespace kov::app
