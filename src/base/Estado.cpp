/*
 * Holds the single application state and can reset it, gives bd a function that returns
 * estado().RutaAplicacion as its folder during static initialisation, and formats the build
 * version.
 */
#include "base/Estado.h"

#include "base/BaseDatos.h"
#include "version.h"

namespace kov {

EstadoAplicacion& estado()
{
    static EstadoAplicacion e;
    return e;
}

namespace {
// The database lives in the application folder.
const bool kCarpetaBaseDatos = [] {
    bd::establecerCarpeta([] { return estado().RutaAplicacion; });
    return true;
}();
} // namespace

void reiniciarEstado() { estado() = EstadoAplicacion{}; }

QString versionPrograma()
{
    return QStringLiteral("%1.%2.%3")
        .arg(KOVALIS_VERSION_MAJOR)
        .arg(KOVALIS_VERSION_MINOR)
        .arg(KOVALIS_VERSION_PATCH);
}

} // namespace kov
