#pragma once
#include "base/Configuracion.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kov::config {

// What sets the two settings panels apart: their number, layout, defaults,
// log and error texts, and a few captions. Everything else is shared.
struct PerfilPanel {
    int16_t numero = 1;           // PanelConfiguracionActivo
    bool carpetas = false;        // tab pages instead of one window
    QString nombre;               // "Configurar" / "Configurar2"
    QString logEntrada;           // entry appended at load
    QString logSalida;            // entry appended by ProcesoSalir
    QString errorMensaje;         // message box of a failed save
    QString errorLog;             // ERROR entry of a failed save
    // Defaults that differ between the panels.
    bool defMostrarAvisos = false;
    bool defAvisosMantenimiento = false;
    bool defBaseDatos = true;
    bool defAceptadasCondiciones = false;
    // Captions and tooltips that differ.
    QString marcoSistema;         // frame of cbTipoWindows / cbTipoMicro
    QString marcoSistemaTooltip;
    QString autoSOPRO;            // caption of cmdAutoSOPRO
    QString autoSOPROTooltip;
    QString etiquetaLinMaxLog;
    QString tooltipLinMaxLog;
    QString actualizacionCompleta;
    QString etiquetaUrlActualizacion;
    QString tooltipConexionDefecto;
    QString examinarZip;          // objectName of the WinZip "Examinar" button
    QString menuConfiguracion;
    QString menuOpcionesDefecto;
};

const PerfilPanel& perfilConfigurar();
const PerfilPanel& perfilConfigurar2();

// The application's default update address (a folder ending in "/").
QString UrlActualizacionDefecto();

// Conversions of the save that can fail. Each reads the typed number as
// people in Spain write it (num::LeerDoble) and returns nothing when the
// text is no number or cannot be stored in the field.
// "Memoria" slot: the number plus 10, as a 16-bit integer (halves to even).
std::optional<int16_t> ModoInicioDeMemoria(const QString& texto);
// Log limit: empty is 0, else the number as a 32-bit integer.
std::optional<int32_t> LineasMaximasDeTexto(const QString& texto);
// Proxy port: the typed number as a 16-bit integer.
std::optional<int16_t> PuertoProxyDeTexto(const QString& texto);
// A litre price: empty stays empty (the calculator then takes its own
// default), a number is stored as read ("13.565" as "13565", "0.68" as
// "0,68").
std::optional<QString> PrecioDeTexto(const QString& texto);
// The update address with its final "/".
QString UrlConBarraFinal(const QString& texto);

// One settings panel: every user-editable field of the configuration record,
// on one window (Configurar) or on eight tab pages (Configurar2).
class PanelConfiguracion : public QDialog {
    Q_OBJECT
public:
    PanelConfiguracion(const PerfilPanel& perfil, QWidget* parent = nullptr);
    ~PanelConfiguracion() override;

    const PerfilPanel& perfil() const { return perfil_; }

    void MostrarConfiguracion();
    void MostrarOpcionesDefecto();
    // Controls to record, then the record to kovalis.cfg; false on failure
    // (the record in memory and the file are then as they were).
    bool GuardarConfiguracion();
    void ProcesoSalir();
    void ProcesoGuardar(); // "Guardar": save, then leave
    void ProcesoBorrarLog();
    void ConviertePreciosEuros();
    void ConviertePreciosPesetas();
    void ProcesoBuscarManualWinzip();
    void ProcesoBuscarManualExcel();
    void MostrarAyuda();
    void MostrarAcercaDe();
    // The "?" buttons: "N" browser, "C" mail client.
    void BuscarNavCor(const QString& modo);
    // Toolbar keys: "Retroceder", "Guardar", "Defecto", "Ayuda", "AcercaDe".
    void PulsarBoton(const QString& clave);

    // Fills a record copy from the controls; false when a value cannot be
    // converted.
    bool ControlesARegistro(RegistroConfiguracion& c) const;
    // Puts a record into the controls by the panel's display rules.
    void RegistroAControles(const RegistroConfiguracion& c);

protected:
    void reject() override; // close box and Escape leave as "Retroceder"
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct CampoFlag {
        QCheckBox* caja;
        int16_t RegistroConfiguracion::*campo;
        bool defecto; // ticked by the defaults
    };
    struct Grupo {
        QButtonGroup* grupo = nullptr;
        QList<QRadioButton*> opciones;
        QList<QVariant> valores;
    };

    // The frames both layouts show.
    enum class Marco {
        ModoEntrada, Moneda, Decimales, Inicio, Caracter, IniciarComo, Precios, GestorErrores, CreditoInvierte,
        Acceso, OBD, TipoPanel, Sistema, Correo, NavegadorCorreo, Log, WinZip, Excel
    };

    void crearControles();
    QWidget* marcoDe(Marco m);
    // Boxes (or combos) with their labels, one row each.
    QLayout* formulario(std::initializer_list<const char*> cajas) const;
    void disponerJunto();
    void disponerCarpetas();
    void crearMenusYBarra(QWidget* arriba);
    void autentificacionCambiada(bool marcada);
    void convertirPrecios(bool aEuros);
    void buscarPrograma(QLineEdit* caja, const QString& titulo, const QString& fichero);
    QRadioButton* seleccionada(const Grupo& g) const;
    void seleccionar(Grupo& g, const QVariant& valor);
    QWidget* w(const char* nombre) const;

    PerfilPanel perfil_;
    bool saliendo_ = false;
    QHash<QString, QWidget*> controles_;
    QList<CampoFlag> flags_;
    QCheckBox* chkAutentificacionSMTP = nullptr;
    Grupo gModoEntrada, gMoneda, gDecimales, gInicio, gCaracter, gVentana, gOBD, gPanel, gConexion, gAcceso,
        gIdioma;
    QComboBox* cbInicioMemoria = nullptr;
    QComboBox* cbFormularioInicio = nullptr;
    QComboBox* cbTipoWindows = nullptr;
    QComboBox* cbTipoMicro = nullptr;
    QComboBox* cbIdioma = nullptr;
    QLineEdit *txtPrecioGasoil = nullptr, *txtPrecioGasolina = nullptr, *txtPasswordAcceso = nullptr;
    QLineEdit *txtServidorSMTP = nullptr, *txtEmailSMTP = nullptr, *txtUsuarioSMTP = nullptr,
              *txtPasswordSMTP = nullptr;
    QLineEdit *txtPosicionNavegador = nullptr, *txtPosicionCorreo = nullptr;
    QLineEdit *txtUrlActualizacion = nullptr, *txtUrlProxy = nullptr, *txtProxy = nullptr;
    QLineEdit *txtRutaWinZip = nullptr, *txtRutaExcel = nullptr, *txtLinMaxLog = nullptr;
    QTabWidget* tabStrip_ = nullptr;
};

class Configurar : public PanelConfiguracion {
    Q_OBJECT
public:
    explicit Configurar(QWidget* parent = nullptr) : PanelConfiguracion(perfilConfigurar(), parent) {}
};

class Configurar2 : public PanelConfiguracion {
    Q_OBJECT
public:
    explicit Configurar2(QWidget* parent = nullptr) : PanelConfiguracion(perfilConfigurar2(), parent) {}
};

} // namespace kov::config
