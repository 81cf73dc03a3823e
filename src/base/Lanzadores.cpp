/*
 * Starts the browser, the mail client and the system-information program as a program plus
 * argument list through ui::IniciarPrograma. ConstruirComandosExternos turns the configured paths
 * into command lines in the shared state. AbrirUrl and AbrirCorreo strip the trailing blank back
 * off with ProgramaDeComando, and fall back to the platform default when start-up has not built
 * the command lines. Every failure to start shows a message and writes an error to the log.
 */
#include "base/Lanzadores.h"

#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"

#include <QStandardPaths>
#include <QUrl>

namespace kov {

namespace {

#ifdef Q_OS_WIN
// A program path under the system drive: the first three characters of
// WINDIR (the system drive, such as C:\) followed by `ruta`.
QString bajoUnidadSistema(const char* ruta)
{
    // Example: WINDIR "C:\WINDOWS" gives "C:\" followed by `ruta`.
    return qEnvironmentVariable("WINDIR").left(3) + QString::fromLatin1(ruta);
}
#endif

QString& infoSistema()
{
    // The environment is read once, on first use; the returned reference lets
    // EstablecerComandoInfoSistema replace the value for the rest of the run.
    static QString comando = [] {
        const QString env = qEnvironmentVariable("KOVALIS_INFOSISTEMA").trimmed();
        if (!env.isEmpty())
            return env;
#ifdef Q_OS_WIN
        // On Windows the default is the system-information program in the common-files folder of
        // the system drive.
        return bajoUnidadSistema("Archivos de programa\\Archivos comunes\\Microsoft Shared\\MSINFO\\msinfo32.exe");
#else
        return QStringLiteral("hardinfo");
#endif
    }();
    return comando;
}

bool iniciar(const QString& programa, const QStringList& argumentos)
{
    // An empty program is refused here without starting anything, so a missing executable reads as
    // a launch failure.
    if (programa.isEmpty())
        return false;
    return ui::IniciarPrograma(programa, argumentos);
}

} // namespace

QString NavegadorPorDefecto()
{
#ifdef Q_OS_WIN
    return bajoUnidadSistema("archivos de programa\\internet explorer\\iexplore.exe ");
#else
    return QStringLiteral("xdg-open ");
#endif
}

QString CorreoPorDefecto()
{
#ifdef Q_OS_WIN
    return bajoUnidadSistema("archivos de programa\\outlook express\\msimn.exe ");
#else
    return QStringLiteral("xdg-email ");
#endif
}

void ConstruirComandosExternos()
{
    auto& st = estado();
    const auto& c = st.Configuracion;
    // Example: a configured "/opt/nav/nav" becomes "/opt/nav/nav "; the added blank matches the
    // default openers, which also end in one.
    st.ComandoNavegador = c.PosicionNavegador.isEmpty() ? NavegadorPorDefecto() : c.PosicionNavegador + u' ';
    st.ComandoCorreo = c.PosicionCorreo.isEmpty() ? CorreoPorDefecto() : c.PosicionCorreo + u' ';
}

QString ProgramaDeComando(const QString& comando)
{
    QString p = comando;
    // Only trailing white space is removed, so "/opt/mi nav/nav " gives "/opt/mi nav/nav" with its
    // inner blank kept.
    while (!p.isEmpty() && p.back().isSpace())
        p.chop(1);
    return p;
}

bool EsDireccionWeb(const QString& direccion)
{
    const QUrl url(direccion, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString esquema = url.scheme().toLower();
    return esquema == QLatin1String("http") || esquema == QLatin1String("https");
}

QString TextoSinAccesoInternet()
{
    return QStringLiteral("ERROR: Acceso a internet no activado en la configuración del programa.");
}

QString TextoErrorNavegador()
{
    return QStringLiteral("Error sin determinar abriendo navegador de internet o navegador no encontrado.\r\n"
                          "Si no lo ha hecho todavia configure la posicion del navegador en el panel de\r\n"
                          "configuración de la aplicación Kovalis.");
}

QString TextoErrorCorreo()
{
    return QStringLiteral("Error sin determinar abriendo cliente de correo o cliente de correo no encontrado.");
}

QString TextoErrorInfoSistema() { return QStringLiteral("Error sin determinar ejecutando informacion del sistema."); }

void AbrirUrl(const QString& direccion)
{
    const auto& st = estado();
    // A zero value blocks the browser with a message only; nothing goes to the log.
    if (st.Configuracion.AccesoInternet == 0) {
        ui::Mensaje(TextoSinAccesoInternet());
        return;
    }
    // Before the start-up built the command line, the default one serves.
    QString programa = ProgramaDeComando(st.ComandoNavegador.isEmpty() ? NavegadorPorDefecto() : st.ComandoNavegador);
    QStringList argumentos;
    bool valido = true;
    const QString dir = direccion.trimmed();
    if (!dir.isEmpty()) {
        // Only a web address, and always as one argument of its own.
        valido = EsDireccionWeb(dir);
        // The address is added even when refused, but valido then keeps the browser from starting.
        argumentos << dir;
    } else if (programa == ProgramaDeComando(NavegadorPorDefecto())) {
        // The desktop opener needs an address; its start page comes from
        // the desktop's browser itself when there is one.
        programa = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    }
    if (!valido || !iniciar(programa, argumentos)) {
        ui::Mensaje(TextoErrorNavegador());
        EscribirLogError(QStringLiteral("AbrirUrl: Error sin determinar."));
    }
}

void AbrirCorreo()
{
    const QString& comando = estado().ComandoCorreo;
    // Falls back to the default when start-up has not built the command yet.
    if (!iniciar(ProgramaDeComando(comando.isEmpty() ? CorreoPorDefecto() : comando), {})) {
        ui::Mensaje(TextoErrorCorreo());
        EscribirLogError(QStringLiteral("AbrirCorreo: Error sin determinar."));
    }
}

QString ComandoInfoSistema() { return infoSistema(); }

// The value is trimmed, so a blank-only value becomes empty and AbrirMsInfo then fails without
// starting anything.
void EstablecerComandoInfoSistema(const QString& programa) { infoSistema() = programa.trimmed(); }

void AbrirMsInfo()
{
    if (!iniciar(ProgramaDeComando(infoSistema()), {})) {
        ui::Mensaje(TextoErrorInfoSistema());
        EscribirLogError(QStringLiteral("AbrirMsInfo: Error sin determinar."));
    }
}

// The maker's portal and the program's own pages are placeholders of the
// reserved .example domain; the public pages use their home addresses.
QString DominioPortal() { return QStringLiteral("norvelo.example"); }
QString TituloWebModelo() { return QStringLiteral("Arvena GT"); }
QString DireccionWebAplicacion() { return QStringLiteral("https://www.norvelo.example/kovalis/"); }
QString DireccionWebPortal() { return QStringLiteral("https://www.norvelo.example/"); }
QString DireccionWebRed() { return QStringLiteral("https://red.norvelo.example/"); }
QString DireccionWebCarburantes() { return QStringLiteral("https://geoportalgasolineras.es/"); }
QString DireccionWebModelo() { return QStringLiteral("https://arvenagt.norvelo.example/"); }
QString DireccionWebBuscador() { return QStringLiteral("https://buscador.norvelo.example/"); }
QString DireccionWebEnlaces() { return QStringLiteral("https://www.norvelo.example/enlaces/"); }
QString DireccionWebSoftware() { return QStringLiteral("https://www.norvelo.example/software/"); }
QString DireccionGuiaEmpresas() { return QStringLiteral("https://www.paginasamarillas.es/"); }
QString DireccionGuiaParticulares() { return QStringLiteral("https://www.paginasblancas.es/"); }

// Because they go through AbrirUrl, these openers are refused with a message while internet access
// is off.
void AbrirWebAplicacion() { AbrirUrl(DireccionWebAplicacion()); }
void AbrirWebPortal() { AbrirUrl(DireccionWebPortal()); }
void AbrirWebRed() { AbrirUrl(DireccionWebRed()); }
void AbrirWebCarburantes() { AbrirUrl(DireccionWebCarburantes()); }
void AbrirWebModelo() { AbrirUrl(DireccionWebModelo()); }
void AbrirWebBuscador() { AbrirUrl(DireccionWebBuscador()); }
void AbrirWebEnlaces() { AbrirUrl(DireccionWebEnlaces()); }
void AbrirWebSoftware() { AbrirUrl(DireccionWebSoftware()); }
void AbrirGuiaEmpresas() { AbrirUrl(DireccionGuiaEmpresas()); }
void AbrirGuiaParticulares() { AbrirUrl(DireccionGuiaParticulares()); }

} // namespace kov
