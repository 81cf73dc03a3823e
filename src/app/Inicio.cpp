#include "app/Inicio.h"

#include "app/shared/Configuracion.h"
#include "app/shared/Estado.h"
#include "app/shared/Log.h"
#include "platform/BaseDatos.h"
#include "platform/Dialogos.h"
#include "platform/RegistroVentanas.h"

#include <QApplication>
#include <QDir>

namespace kov::app {

int EjecutarPrograma(QApplication& app)
{
    Q_UNUSED(app);
    auto& st = estado();
    st.VersionAplicacion = versionPrograma();
    st.RutaAplicacion = QDir::currentPath();
    LeerConfiguracion();
    QString error;
    if (!bd::principal(&error).isOpen()) {
        ui::Mensaje(QStringLiteral("ERROR: No se puede abrir la base de datos kovalis.mdb.\n") + error);
        return 1;
    }
    EnlazarLog();
    ComprobacionesLogInicio([](const QString& t) { ui::Mensaje(t); },
                            [] { ProcesoBorrarLogInicio([](const QString& t) { ui::Mensaje(t); }); });
    EscribirLogInformacion(kInicioKovalis);
    ui::RegistroVentanas::abrir(QStringLiteral("Principal"));
    EscribirLogInformacion(kFinKovalis);
    DesenlazarLog();
    bd::cerrarTodas();
    return 0;
}

} // namespace kov::app
