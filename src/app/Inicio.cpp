#include "app/Inicio.h"

#include "app/ComprobarPassword.h"
#include "app/Principal.h"
#include "kit/Salida.h"
#include "base/Configuracion.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "dbadmin/core/OperacionesBD.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "kit/AlMostrarse.h"
#include "kit/RegistroVentanas.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

namespace kov::app {

namespace {

std::function<int()>& sorteo()
{
    static std::function<int()> f;
    return f;
}

int sortear()
{
    if (sorteo())
        return sorteo()();
    // The global generator is seeded from the system once per process.
    return QRandomGenerator::global()->bounded(1, 11);
}

int abrir(const char* nombre, Principal& p)
{
    return ui::RegistroVentanas::abrir(QString::fromLatin1(nombre), &p);
}

} // namespace

void setSorteoActualizacion(std::function<int()> f) { sorteo() = std::move(f); }

QString TextoBaseDatosNoDisponible(const QString& motivo)
{
    return QStringLiteral("ERROR: No se puede abrir la base de datos kovalis.mdb.\n%1\n"
                          "Kovalis continuará sin base de datos: no se escribirá el log y no habrá enlaces ni "
                          "históricos. Puede restaurar una copia de seguridad desde el menú Herramientas.")
        .arg(motivo);
}

QString TextoBaseDatosSoloLectura()
{
    return QStringLiteral("ATENCION: La base de datos kovalis.mdb es de solo lectura.\n"
                          "Kovalis continuará, pero no se escribirá el log ni se guardarán cambios en las tablas. "
                          "Compruebe los permisos del fichero y de su carpeta.");
}

QStringList NombresFicherosPropios()
{
    QStringList nombres{QStringLiteral("kovalis.cfg"), QStringLiteral("molvane.mlv")};
    for (int n = 1; n <= 5; ++n)
        nombres << QStringLiteral("molvane.m%1").arg(n);
    return nombres;
}

void BorrarTemporalesActualizacion()
{
    const auto ficheros = QDir(estado().RutaAplicacion).entryInfoList(QDir::Files | QDir::Hidden);
    for (const char* nombre : {"kovact.bat", "kovact.zip"}) {
        const QString buscado = QString::fromLatin1(nombre);
        // The name test ignores case, so KOVACT.ZIP goes too.
        for (const QFileInfo& f : ficheros)
            if (f.fileName().toUpper() == buscado.toUpper())
                QFile::remove(f.absoluteFilePath());
        EscribirLogSistema(QStringLiteral("Borrado fichero temporal ") + buscado);
    }
}

bool SecuenciaInicio(Principal& p, bool anotarInicio)
{
    auto& st = estado();
    // Nothing is logged until the log is bound below.
    DesenlazarLog();

    // 1-2
    st.VersionAplicacion = versionPrograma();
    st.RutaAplicacion = QDir::currentPath();
    // 3
    BorrarTemporalesActualizacion();
    borrarTemporalesEscritura(st.RutaAplicacion, NombresFicherosPropios());
    // A restore, compaction or backup killed on the way: the pair of files
    // of one moment and no leftover copy of the database.
    bdadmin::borrarCopiasInterrumpidas(st.RutaAplicacion);
    // 4-5
    LeerConfiguracion();
    st.BusquedaAutomatica = false;
    // 6: conditions and profile.
    if (st.Configuracion.AceptadasCondiciones == 0) {
        const int r = abrir("AceptarCondiciones", p);
        if (ProgramaTerminando())
            return false;
        // Accepted also covers an acceptance whose save failed.
        if (st.Configuracion.AceptadasCondiciones == 0 && r != QDialog::Accepted) {
            TerminarPrograma(0);
            return false;
        }
        abrir("Registrar", p);
        if (ProgramaTerminando())
            return false;
    }
    // 7-9: current fuel prices, browser and mail commands.
    AplicarConfiguracion();
    // 10
    if (!st.AvisosMostrados) {
        if (st.Configuracion.AvisosAlInicio != 0) {
            abrir("AvisosMantenimiento", p);
            if (ProgramaTerminando())
                return false;
        }
        st.AvisosMostrados = true;
    }
    // 11
    if (!st.ProgramaConfigurado) {
        ui::Mensaje(QStringLiteral("ERROR: Programa todavia no configurado."));
        abrir("Configurar", p);
        if (ProgramaTerminando())
            return false;
    }
    // 12-13: the database, the log and its checks.
    QString error;
    const bool hayBaseDatos = bd::principal(&error).isOpen();
    if (hayBaseDatos) {
        EnlazarLog();
        if (!LogEscribible())
            ui::Mensaje(TextoBaseDatosSoloLectura(), ui::Botones::Aceptar, QString(), ui::Icono::Exclamacion);
        const auto avisar = [](const QString& t) { ui::Mensaje(t); };
        ComprobacionesLogInicio(avisar, [avisar] { ProcesoBorrarLogInicio(avisar); });
    } else {
        ui::Mensaje(TextoBaseDatosNoDisponible(error), ui::Botones::Aceptar, QString(), ui::Icono::Critico);
    }
    // 14
    if (st.Configuracion.SinContrasena == 0 && !st.Configuracion.ContrasenaAcceso.isEmpty()
        && !ComprobarPassword::ContrasenaComprobada()) {
        const int r = abrir("ComprobarPassword", p);
        if (ProgramaTerminando())
            return false;
        if (r != QDialog::Accepted) {
            TerminarPrograma(0);
            return false;
        }
    }
    // 15-17
    p.ReiniciarCiclos();
    p.CargarDatosUrls();
    p.MostrarSeccionInicio(st.Configuracion.SeccionInicio);
    // 18: the update draw, only with internet access allowed.
    if (st.Configuracion.AccesoInternet != 0 && sortear() == 3) {
        st.BusquedaAutomatica = true;
        abrir("Actualizar", p);
        st.BusquedaAutomatica = false;
        if (ProgramaTerminando())
            return false;
    }
    // 19
    if (st.Configuracion.VentanaInicio != QLatin1String("Principal")) {
        abrir("Molvane", p);
        if (ProgramaTerminando())
            return false;
    }
    // 20
    if (anotarInicio)
        EscribirLogInformacion(kInicioKovalis);
    return true;
}

int EjecutarPrograma(QApplication& app)
{
    // The program ends only through its own exits (SalirAplicacion and the
    // immediate end), never because its last window was closed.
    app.setQuitOnLastWindowClosed(false);
    int codigo = 0;
    {
        Principal principal;
        if (SecuenciaInicio(principal, false)) {
            principal.show();
            // The start entry is written once the window is on the screen
            // and painted: the write waits for the disk, which the first
            // sight of the window need not.
            ui::alMostrarse(&principal, [&principal] {
                if (ui::arranqueMedido())
                    ui::avisarMostrada();
                QTimer::singleShot(0, &principal, [] {
                    EscribirLogInformacion(kInicioKovalis);
                    if (ui::arranqueMedido())
                        SalirAplicacion(TituloSalir());
                });
            });
            codigo = app.exec();
        }
        if (ProgramaTerminando())
            codigo = CodigoTerminacion();
    }
    DesenlazarLog();
    bd::cerrarTodas();
    return codigo;
}

} // namespace kov::app
