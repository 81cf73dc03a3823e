#pragma once
#include <QString>
#include <QStringList>

// Starting outside programs: the web browser on an address, the mail client
// and the system-information program, and the fixed web openers. Programs
// start as program plus argument list, never through a shell, and the
// launchers return at once.
namespace kov {

// Builds ComandoNavegador and ComandoCorreo from the configured paths (the
// path followed by one blank), or from the desktop's own openers when no
// path is configured. Run once by the start-up.
void ConstruirComandosExternos();

// The desktop's default openers used when no path is configured.
QString NavegadorPorDefecto(); // "xdg-open " on Linux
QString CorreoPorDefecto();    // "xdg-email " on Linux

// The program to start for a command line built above: the whole text
// without its final blanks (a configured path may hold blanks).
QString ProgramaDeComando(const QString& comando);

// Whether `direccion` is a web address the browser may be given: an http
// or https address with a host, and nothing else.
bool EsDireccionWeb(const QString& direccion);

// Starts the browser on `direccion` (empty: its own start page), only with
// internet access configured; anything but an http/https address is
// refused with the launcher's error text.
void AbrirUrl(const QString& direccion);
// Starts the mail client (no internet test).
void AbrirCorreo();
// Starts the system-information program (no internet test).
void AbrirMsInfo();

// The system-information command: a program name or path, configurable.
// Its default comes from the environment variable KOVALIS_INFOSISTEMA or,
// when that is not set, "hardinfo".
QString ComandoInfoSistema();
void EstablecerComandoInfoSistema(const QString& programa);

// Fixed addresses of the openers below.
QString DireccionWebAplicacion();
QString DireccionWebPortal();
QString DireccionWebRed();
QString DireccionWebCarburantes();
QString DireccionWebModelo();
QString DireccionWebBuscador();
QString DireccionWebEnlaces();
QString DireccionWebSoftware();
QString DireccionGuiaEmpresas();
QString DireccionGuiaParticulares();
// The maker portal's domain name, shown in tooltips.
QString DominioPortal();
// Caption of the model-site entry of the main window's site list.
QString TituloWebModelo();

// The fixed openers: each hands its own address to AbrirUrl.
void AbrirWebAplicacion();
void AbrirWebPortal();
void AbrirWebRed();
void AbrirWebCarburantes();
void AbrirWebModelo();
void AbrirWebBuscador();
void AbrirWebEnlaces();
void AbrirWebSoftware();
void AbrirGuiaEmpresas();
void AbrirGuiaParticulares();

// Texts of the launchers.
QString TextoSinAccesoInternet();
QString TextoErrorNavegador(); // three lines joined by CR LF
QString TextoErrorCorreo();
QString TextoErrorInfoSistema();

} // namespace kov
