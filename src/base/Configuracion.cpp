/*
 * Reads and writes the configuration record as a binary file in the application folder. recorrer
 * names each field with its width, in file order, and runs with either Escribir or Leer, so saving
 * and loading always agree on the order. Changing that list changes the file layout in both
 * directions. LeerConfiguracion fills estado().Configuracion and ProgramaConfigurado.
 * AplicarConfiguracion then copies the fuel prices into the run's state and rebuilds the external
 * commands.
 */
#include "base/Configuracion.h"

#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/RegistroBinario.h"

#include <QDir>

namespace kov {

namespace {

// One list of the fields, in file order, serves both directions.
template <typename Registro, typename Visitante>
void recorrer(Registro& r, Visitante&& v)
{
    // f16 and f32 are 16-bit and 32-bit integers, and txt is a text. Inserting a field here shifts
    // every later field of files already written.
    v.f16(r.MostrarAvisos);
    v.f16(r.AvisosAlInicio);
    v.txt(r.ModoEntradaDatos);
    v.txt(r.Moneda);
    v.f16(r.GestorErroresEntrada);
    v.f16(r.GestorErroresNumericos);
    v.f16(r.InvierteAhorro);
    v.f16(r.PideCredito);
    v.f16(r.BaseDatosActiva);
    v.f16(r.Reservado1);
    v.f16(r.DecimalesEuro);
    v.f16(r.ModoInicio);
    v.txt(r.CaracterInicializacion);
    v.f16(r.PreguntarSalir);
    v.f16(r.PreguntarInicializar);
    v.txt(r.RegistroNombre);
    v.txt(r.RegistroOrganizacion);
    v.txt(r.RegistroTipo);
    v.txt(r.RegistroEmail);
    v.txt(r.RegistroProvincia);
    v.txt(r.RegistroPais);
    v.f16(r.AccesoInternet);
    v.txt(r.PrecioGasoil);
    v.txt(r.PrecioGasolina);
    v.txt(r.VentanaInicio);
    v.f16(r.SinContrasena);
    v.txt(r.ContrasenaAcceso);
    v.f16(r.DatosSoloLectura);
    v.f16(r.PuertoOBD);
    v.txt(r.ServidorSMTP);
    v.txt(r.EmailSMTP);
    v.txt(r.UsuarioSMTP);
    v.txt(r.PasswordSMTP);
    v.txt(r.PosicionNavegador);
    v.txt(r.PosicionCorreo);
    v.txt(r.SeccionInicio);
    v.txt(r.TipoPanelConfiguracion);
    v.txt(r.TipoWindows);
    v.txt(r.TipoProcesador);
    v.f32(r.Reservado2);
    v.txt(r.Reservado3);
    v.txt(r.UrlActualizacion);
    v.f16(r.ActualizacionCompleta);
    v.f16(r.ActualizacionAutomatica);
    v.f16(r.TipoConexion);
    v.txt(r.UrlProxy);
    v.f16(r.PuertoProxy);
    v.txt(r.Idioma);
    v.txt(r.RutaWinZip);
    v.txt(r.RutaExcel);
    v.f16(r.LogActivo);
    v.f32(r.LineasMaximasLog);
    v.f16(r.LogInfoActivo);
    v.f16(r.LogSeguridadActivo);
    v.f16(r.LogErrorActivo);
    v.f16(r.LogSistemaActivo);
    v.f16(r.AceptadasCondiciones);
}

struct Escribir {
    EscritorRegistro w;
    void f16(int16_t v) { w.entero16(v); }
    void f32(int32_t v) { w.entero32(v); }
    void txt(const QString& t) { w.texto(t); }
};

struct Leer {
    LectorRegistro& r;
    void f16(int16_t& v) { v = r.entero16(); }
    void f32(int32_t& v) { v = r.entero32(); }
    void txt(QString& t) { t = r.texto(); }
};

} // namespace

QByteArray SerializarConfiguracion(const RegistroConfiguracion& r)
{
    Escribir e;
    recorrer(r, e);
    return e.w.bytes();
}

// completo receives what the reader reports about the data once every field has been read.
RegistroConfiguracion DeserializarConfiguracion(const QByteArray& datos, bool* completo)
{
    RegistroConfiguracion r;
    LectorRegistro lector(datos);
    Leer l{lector};
    recorrer(r, l);
    if (completo)
        *completo = lector.completo();
    return r;
}

QString RutaFicheroConfiguracion()
{
    return QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.cfg"));
}

void LeerConfiguracion()
{
    auto& e = estado();
    e.ProgramaConfigurado = true;
    QByteArray datos;
    // A file that cannot be read marks the program as unconfigured and leaves the record in
    // estado() unchanged.
    if (!leerFicheroEntero(RutaFicheroConfiguracion(), datos)) {
        e.ProgramaConfigurado = false;
        return;
    }
    // No completo pointer is passed, so a record read from a short file is taken as it is.
    e.Configuracion = DeserializarConfiguracion(datos);
}

// Uses whatever estado().Configuracion holds, so it must run after LeerConfiguracion for the
// file's values to take effect.
void AplicarConfiguracion()
{
    auto& e = estado();
    e.PrecioGasolinaActual = e.Configuracion.PrecioGasolina;
    e.PrecioGasoilActual = e.Configuracion.PrecioGasoil;
    ConstruirComandosExternos();
}

bool EscribirConfiguracion(const RegistroConfiguracion& r)
{
    return escribirFicheroEntero(RutaFicheroConfiguracion(), SerializarConfiguracion(r), true);
}

} // namespace kov
