#pragma once
#include <QString>

namespace kov::app {

// Deployment details shown by About and the guides.
struct DatosAutoria {
    QString autor;
    QString email;
    QString webAplicacion;
    QString webPortal;
    QString webAutor;
    QString inicioDesarrollo;
    QString fechaVersion;
    QString entidad;
};
const DatosAutoria& Autoria();

} // namespace kov::app
