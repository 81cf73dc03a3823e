#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kov {

// The configuration record, field for field in the order of kovalis.cfg.
// Flags are 16-bit integers, true = -1 and false = 0; readers test != 0.
struct RegistroConfiguracion {
    int16_t MostrarAvisos = 0;
    int16_t AvisosAlInicio = 0;
    QString ModoEntradaDatos;
    QString Moneda;
    int16_t GestorErroresEntrada = 0;
    int16_t GestorErroresNumericos = 0;
    int16_t InvierteAhorro = 0;
    int16_t PideCredito = 0;
    int16_t BaseDatosActiva = 0;
    int16_t Reservado1 = 0;
    int16_t DecimalesEuro = 0;
    int16_t ModoInicio = 0;
    QString CaracterInicializacion;
    int16_t PreguntarSalir = 0;
    int16_t PreguntarInicializar = 0;
    // DatosRegistro: the user profile
    QString RegistroNombre;
    QString RegistroOrganizacion;
    QString RegistroTipo;
    QString RegistroEmail;
    QString RegistroProvincia;
    QString RegistroPais;
    int16_t AccesoInternet = 0;
    QString PrecioGasoil;
    QString PrecioGasolina;
    QString VentanaInicio;
    int16_t SinContrasena = 0;
    QString ContrasenaAcceso; // stored hashed (see Contrasenas.h)
    int16_t DatosSoloLectura = 0;
    int16_t PuertoOBD = 0;
    QString ServidorSMTP;
    QString EmailSMTP;
    QString UsuarioSMTP;
    QString PasswordSMTP;
    QString PosicionNavegador;
    QString PosicionCorreo;
    QString SeccionInicio;
    QString TipoPanelConfiguracion;
    QString TipoWindows;
    QString TipoProcesador;
    int32_t Reservado2 = 0;
    QString Reservado3; // holds the hashed advanced-options password
    QString UrlActualizacion;
    int16_t ActualizacionCompleta = 0;
    int16_t ActualizacionAutomatica = 0;
    int16_t TipoConexion = 0;
    QString UrlProxy;
    int16_t PuertoProxy = 0;
    QString Idioma;
    QString RutaWinZip;
    QString RutaExcel;
    int16_t LogActivo = 0;
    int32_t LineasMaximasLog = 0;
    int16_t LogInfoActivo = 0;
    int16_t LogSeguridadActivo = 0;
    int16_t LogErrorActivo = 0;
    int16_t LogSistemaActivo = 0;
    int16_t AceptadasCondiciones = 0;

    bool operator==(const RegistroConfiguracion&) const = default;
};

// Flags as the record keeps them.
constexpr int16_t Verdadero = -1;
constexpr int16_t Falso = 0;
inline int16_t Flag(bool v) { return v ? Verdadero : Falso; }

// The record as kovalis.cfg holds it: 118 bytes plus the text lengths.
QByteArray SerializarConfiguracion(const RegistroConfiguracion& r);
// Reads a record from file bytes. Fields the bytes do not cover read 0 or
// empty; `completo` (when given) tells whether the record was whole.
RegistroConfiguracion DeserializarConfiguracion(const QByteArray& datos, bool* completo = nullptr);

// The file name, joined to the application folder.
QString RutaFicheroConfiguracion();

// LeerConfiguracion: fills the live record from kovalis.cfg and sets
// ProgramaConfigurado. A missing or unreadable file leaves the record as it
// was (all 0 and empty before the first read) and ProgramaConfigurado false.
void LeerConfiguracion();

// Puts what the program derives from the live record in line with it: the
// current fuel prices and the browser and mail commands. The start-up runs
// it once the record is read, and so does a restore that replaced the file.
void AplicarConfiguracion();

// Writes `r` whole to kovalis.cfg (owner-only permissions). The file is
// replaced whole or left as it was. Callers assign the live record only
// after this succeeded.
bool EscribirConfiguracion(const RegistroConfiguracion& r);

} // namespace kov
