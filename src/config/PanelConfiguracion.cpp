/*
 * Builds the settings dialog in one of two layouts chosen by a PerfilPanel: one scrolled page of
 * three columns, or a set of tabs. crearControles makes every control once and records it by
 * object name in controles_. It also ties each check box to a RegistroConfiguracion field and each
 * radio group to a parallel list of values. marcoDe wraps the controls in frames, and
 * crearMenusYBarra adds the menus and toolbar last. RegistroAControles and ControlesARegistro move
 * data between the controls and a record; saving fills a copy and writes it before replacing the
 * record held in estado(). The constructor also registers the panel in estadoConfig so the shared
 * helpers and the locator can reach it.
 */
#include "config/PanelConfiguracion.h"

#include "kit/BarraHerramientas.h"
#include "kit/Controles.h"
#include "base/Estado.h"
#include "base/Compartido.h"
#include "base/Contrasenas.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Numeros.h"
#include "config/EstadoConfig.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <variant>

namespace kov::config {

namespace {

// Fetched once from ui::textoNoImplementado when the program's statics are set up, and shown by
// MostrarAyuda.
const QString kMensajeNoImplementado = ui::textoNoImplementado();

// Texts and defaults of panel 1, the one-page layout (carpetas false). The def* fields are the
// defaults MostrarOpcionesDefecto restores to their check boxes.
PerfilPanel crearPerfilConfigurar()
{
    PerfilPanel p;
    // numero is the key used for estadoConfig's Panel1 or Panel2 and for panelAbierto.
    p.numero = 1;
    p.carpetas = false;
    p.nombre = QStringLiteral("Configurar");
    p.logEntrada = QStringLiteral("Acceso a configuración");
    p.logSalida = QStringLiteral("Salida de configuración");
    p.errorMensaje = QStringLiteral("Configurar(GuardarConfiguracion): Error sin determinar.");
    p.errorLog = QStringLiteral("Configurar(GuardarConfiguracion): Error sin determinar");
    p.defMostrarAvisos = false;
    p.defAvisosMantenimiento = false;
    p.defBaseDatos = true;
    p.defAceptadasCondiciones = false;
    p.marcoSistema = QStringLiteral("Modo de compatibilidad ");
    p.marcoSistemaTooltip = QStringLiteral("Modo de ejecución según compatibilidad windows y microprocesador");
    p.autoSOPRO = QStringLiteral("Auto Detección");
    p.autoSOPROTooltip = QStringLiteral("Modo de ejecución según compatibilidad windows y microprocesador");
    p.etiquetaLinMaxLog = QStringLiteral("Nº max lineas");
    p.tooltipLinMaxLog = QStringLiteral("Nº máximo de lineas a guardar en el registro");
    p.actualizacionCompleta = QStringLiteral("Actualización completa");
    p.etiquetaUrlActualizacion = QStringLiteral("URL actualización:");
    p.tooltipConexionDefecto =
        QStringLiteral("Conexión a internet por defecto segun datos de registro para internet");
    p.examinarZip = QStringLiteral("cmdExaminar");
    p.menuConfiguracion = QStringLiteral("&Configuracion");
    p.menuOpcionesDefecto = QStringLiteral("&Opciones por defecto");
    return p;
}

// Starts from panel 1's profile and overrides only what differs. Panel 2 has tabs, its own log and
// error texts, and the opposite defaults for avisos, base de datos and accepted conditions.
PerfilPanel crearPerfilConfigurar2()
{
    PerfilPanel p = crearPerfilConfigurar();
    p.numero = 2;
    p.carpetas = true;
    p.nombre = QStringLiteral("Configurar2");
    p.logEntrada = QStringLiteral("Entrada a configuración");
    p.logSalida = QStringLiteral("Salir de configuración");
    p.errorMensaje = QStringLiteral("Configurar2(GuardarCOnfiguracion): Error sin determinar.");
    p.errorLog = QStringLiteral("Configurar2(GuardarConfiguracion): Error sin determinar");
    p.defMostrarAvisos = true;
    p.defAvisosMantenimiento = true;
    p.defBaseDatos = false;
    p.defAceptadasCondiciones = true;
    p.marcoSistema = QStringLiteral("Modo de ejecución ");
    p.marcoSistemaTooltip.clear();
    p.autoSOPRO = QStringLiteral("    Auto Detección");
    p.autoSOPROTooltip =
        QStringLiteral("Detección automática de versión del windows y marca y modelo del procesador");
    p.etiquetaLinMaxLog = QStringLiteral("Nº max lineas:");
    p.tooltipLinMaxLog =
        QStringLiteral("Nº máximo de lineas a guardar en el registro, vacio o 0 para indicar que no hay límite");
    p.actualizacionCompleta = QStringLiteral("Actualizacion completa");
    p.etiquetaUrlActualizacion = QStringLiteral("URL actualizacion:");
    p.tooltipConexionDefecto =
        QStringLiteral("Conexión a internet predeterminada segun valores del registro para internet");
    // Also the object name of the WinZip browse key, which marcoDe looks up through
    // perfil_.examinarZip, so the two panels name that key differently.
    p.examinarZip = QStringLiteral("cmdExaminarZip");
    p.menuConfiguracion = QStringLiteral("&Configuración");
    p.menuOpcionesDefecto = QStringLiteral("Opciones por defecto");
    return p;
}

// A whole number that fits the range, or nothing.
template <typename T> std::optional<T> enRango(double v)
{
    // Non-finite values and magnitudes above 1e12 are refused before conversion, so the long long
    // stays in range; the next test holds the result to T. Example for int16_t: 40000 passes this
    // test but exceeds 32767, so nothing is returned.
    if (!std::isfinite(v) || std::fabs(v) > 1e12)
        return std::nullopt;
    const long long n = num::ACEntero(v);
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(n);
}

// Turns a caption into an accessible name by trimming it and dropping every trailing colon:
// "Gasoil:" becomes "Gasoil".
QString sinDosPuntos(QString t)
{
    t = t.trimmed();
    while (t.endsWith(u':'))
        t.chop(1);
    return t;
}

} // namespace

// Built once, on first use, and returned by reference from then on; perfilConfigurar2 works the
// same way.
const PerfilPanel& perfilConfigurar()
{
    static const PerfilPanel p = crearPerfilConfigurar();
    return p;
}

const PerfilPanel& perfilConfigurar2()
{
    static const PerfilPanel p = crearPerfilConfigurar2();
    return p;
}

QString UrlActualizacionDefecto() { return QStringLiteral("https://actualizaciones.kovalis.example/"); }

// Adds 10 to the memory number chosen in cbInicioMemoria: "3" gives 13, which RegistroAControles
// turns back into memory 3. Text that is not a number, or a result outside int16_t, gives nothing,
// and ControlesARegistro then fails the save.
std::optional<int16_t> ModoInicioDeMemoria(const QString& texto)
{
    const auto v = num::LeerDoble(texto);
    if (!v)
        return std::nullopt;
    return enRango<int16_t>(*v + 10.0);
}

// An empty box gives 0, which panel 2's tooltip calls no limit; any other text must read as a
// 32-bit whole number.
std::optional<int32_t> LineasMaximasDeTexto(const QString& texto)
{
    if (texto.isEmpty())
        return 0;
    const auto v = num::LeerEntero32(texto);
    if (!v)
        return std::nullopt;
    return static_cast<int32_t>(*v);
}

// An empty box stores an empty price. Other text must be a number and is stored as
// num::TextoExacto renders it, so the record keeps the price as text.
std::optional<QString> PrecioDeTexto(const QString& texto)
{
    if (texto.isEmpty())
        return QString();
    const auto v = num::LeerDoble(texto);
    if (!v)
        return std::nullopt;
    return num::TextoExacto(*v);
}

// Has no empty-box case: ControlesARegistro handles an empty port before calling this.
std::optional<int16_t> PuertoProxyDeTexto(const QString& texto)
{
    const auto v = num::LeerEntero16(texto);
    if (!v)
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

// Adds a slash only when one is missing: "actualiza" becomes "actualiza/", and a text already
// ending in "/" is kept unchanged.
QString UrlConBarraFinal(const QString& texto)
{
    return texto.endsWith(u'/') ? texto : texto + u'/';
}

// ---------------------------------------------------------------------------

PanelConfiguracion::PanelConfiguracion(const PerfilPanel& perfil, QWidget* parent)
    : QDialog(parent), perfil_(perfil)
{
    // The object name is the profile's name, "Configurar" or "Configurar2", matching the names
    // registered at the end of this file.
    setObjectName(perfil_.nombre);
    setWindowTitle(QStringLiteral("Panel de configuración"));
    // Blocks input to every other window of the application while the panel is open.
    setWindowModality(Qt::ApplicationModal);

    // Every control must exist before either layout runs, because both layouts reach the controls
    // through w(), formulario and controles_.
    crearControles();
    if (perfil_.carpetas)
        disponerCarpetas();
    else
        disponerJunto();

    // Form_Load
    auto& ec = estadoConfig();
    // Storing this panel before CargarCombosSistema runs is what lets panelAbierto(perfil_.numero)
    // find this dialog and fill its lists.
    ec.PanelConfiguracionActivo = perfil_.numero;
    if (perfil_.numero == 1)
        ec.Panel1 = this;
    else
        ec.Panel2 = this;
    // With StrongFocus the wheel never gives a list focus, and eventFilter stops a wheel over an
    // unfocused list from changing its value.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(this);
    }

    EscribirLogInformacion(perfil_.logEntrada);
    // The lists get their items before a record sets their texts; llenar keeps whatever text is
    // already shown.
    CargarCombosSistema(perfil_.numero);
    // A saved configuration is shown as stored; otherwise the defaults are shown and then patched
    // from memory.
    if (estado().ProgramaConfigurado) {
        MostrarConfiguracion();
    } else {
        MostrarOpcionesDefecto();
        // A first run starts from what is already in memory: the conditions
        // accepted at start-up stay accepted, and a located program path stays.
        const auto& c = estado().Configuracion;
        if (c.AceptadasCondiciones != 0)
            qobject_cast<QCheckBox*>(w("chkAceptadasCondiciones"))->setChecked(true);
        if (!c.PosicionNavegador.isEmpty())
            txtPosicionNavegador->setText(c.PosicionNavegador);
        if (!c.PosicionCorreo.isEmpty())
            txtPosicionCorreo->setText(c.PosicionCorreo);
    }
}

PanelConfiguracion::~PanelConfiguracion() = default;

// Looks a control up by the object name it was registered under. A missing name trips the
// assertion in debug builds; otherwise the result is nullptr.
QWidget* PanelConfiguracion::w(const char* nombre) const
{
    QWidget* r = controles_.value(QLatin1String(nombre));
    Q_ASSERT_X(r, "PanelConfiguracion", nombre);
    return r;
}

void PanelConfiguracion::crearControles()
{
    // Every control passes through here. Its object name becomes its key in controles_, which w(),
    // formulario and marcoDe use, and a tooltip is set only when it is not empty.
    const auto registrar = [this](QWidget* c, const QString& nombre, const QString& tooltip) {
        c->setObjectName(nombre);
        if (!tooltip.isEmpty())
            c->setToolTip(tooltip);
        controles_.insert(nombre, c);
    };
    const auto check = [&](const QString& nombre, const QString& texto, const QString& tooltip) {
        auto* c = new QCheckBox(texto);
        registrar(c, nombre, tooltip);
        return c;
    };
    const auto radio = [&](const QString& nombre, const QString& texto, const QString& tooltip) {
        auto* c = new QRadioButton(texto);
        registrar(c, nombre, tooltip);
        return c;
    };
    const auto boton = [&](const QString& nombre, const QString& texto, const QString& tooltip) {
        auto* c = new QPushButton(texto);
        // With autoDefault off, Enter in a box does not press these keys.
        c->setAutoDefault(false);
        registrar(c, nombre, tooltip);
        // A key showing only "?" is named for screen readers by its tooltip, and its width is
        // three question marks plus 16 pixels.
        if (texto == QStringLiteral("?")) {
            c->setAccessibleName(tooltip);
            c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("???")) + 16);
        }
        return c;
    };
    // A box with its label; the label carries the box's tooltip.
    const auto linea = [&](const QString& nombre, const QString& etiqueta, const QString& tooltip,
                           const QString& accesible = QString()) {
        auto* c = new QLineEdit;
        registrar(c, nombre, tooltip);
        // Without an explicit name, the accessible name is the label without its colon, so boxes
        // with no label pass one.
        c->setAccessibleName(accesible.isEmpty() ? sinDosPuntos(etiqueta) : accesible);
        if (!etiqueta.isEmpty()) {
            auto* l = new QLabel(etiqueta);
            l->setBuddy(c);
            // The label's key replaces the three-letter prefix with "lbl": "txtPrecioGasoil" gives
            // "lblPrecioGasoil", the same name formulario derives.
            registrar(l, QStringLiteral("lbl") + nombre.mid(3), tooltip);
        }
        return c;
    };
    const auto combo = [&](const QString& nombre, const QString& etiqueta, const QString& tooltip) {
        auto* c = new QComboBox;
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        registrar(c, nombre, tooltip);
        // A list without a label takes its tooltip as its accessible name.
        c->setAccessibleName(etiqueta.isEmpty() ? tooltip : sinDosPuntos(etiqueta));
        if (!etiqueta.isEmpty()) {
            auto* l = new QLabel(etiqueta);
            l->setBuddy(c);
            // List names have a two-letter prefix: "cbFormularioInicio" gives
            // "lblFormularioInicio".
            registrar(l, QStringLiteral("lbl") + nombre.mid(2), tooltip);
        }
        return c;
    };
    // Builds an exclusive group owned by the panel. opciones[i] and valores[i] stay paired, and
    // seleccionar, ControlesARegistro and convertirPrecios rely on that pairing.
    const auto grupo = [&](Grupo& g, std::initializer_list<std::tuple<QString, QString, QString, QVariant>> ops) {
        g.grupo = new QButtonGroup(this);
        g.grupo->setExclusive(true);
        for (const auto& [nombre, texto, tooltip, valor] : ops) {
            auto* r = radio(nombre, texto, tooltip);
            g.grupo->addButton(r);
            g.opciones << r;
            g.valores << valor;
        }
    };

    // Flags, one check box each.
    struct DefFlag {
        const char* nombre;
        // Points to the int16_t field of RegistroConfiguracion that the box reads and writes; any
        // non-zero value means ticked.
        int16_t RegistroConfiguracion::*campo;
        QString texto;
        QString tooltip;
        // The ticked state MostrarOpcionesDefecto restores.
        bool defecto;
    };
    // This order is only the order of creation; each layout places the boxes by name.
    const QList<DefFlag> defs = {
        {"chkMostrarAvisos", &RegistroConfiguracion::MostrarAvisos, QStringLiteral("Mostrar avisos"),
         QStringLiteral("Muestra mensajes advirtiendo de datos o acciones poco logicas"), perfil_.defMostrarAvisos},
        {"chkAvisosMantenimiento", &RegistroConfiguracion::AvisosAlInicio, QStringLiteral("Avisos mantenimiento"),
         QStringLiteral("Muestra avisos de mantenimiento al arrancar el programa"), perfil_.defAvisosMantenimiento},
        {"chkErroresEntrada", &RegistroConfiguracion::GestorErroresEntrada, QStringLiteral("Entrada"),
         QStringLiteral("Activar gestor de errores de entrada"), true},
        {"chkErroresNumericos", &RegistroConfiguracion::GestorErroresNumericos, QStringLiteral("Numericos"),
         QStringLiteral("Activar gestor de errores numéricos"), true},
        {"chkInvierte", &RegistroConfiguracion::InvierteAhorro, QStringLiteral("Invierte dinero ahorrado"),
         QStringLiteral("Indica el estado de inicio de la opcion de invierte el dinero ahorrado en un gasolina"), false},
        {"chkPideCredito", &RegistroConfiguracion::PideCredito, QStringLiteral("Pide credito"),
         QStringLiteral("Indica el estado de inicio de la opcion de pide credito para pagar el coche"), true},
        {"chkBaseDatos", &RegistroConfiguracion::BaseDatosActiva, QStringLiteral("Base de datos"),
         QStringLiteral("Activa/Desactiva el acceso a la base de datos"), perfil_.defBaseDatos},
        {"chkPreguntarSalir", &RegistroConfiguracion::PreguntarSalir, QStringLiteral("Preguntar al salir"),
         QStringLiteral("Activa/Desactiva el cuadro de si esta seguro de que desea salir cuando se intenta "
                        "finalizar la aplicacion"), true},
        {"chkInternet", &RegistroConfiguracion::AccesoInternet, QStringLiteral("Acceso a internet"),
         QStringLiteral("Indique si el ordenador donde se esta ejecutando Molvane dispone de acceso a internet"), true},
        {"chkPreguntarInicializar", &RegistroConfiguracion::PreguntarInicializar,
         QStringLiteral("Preguntar al cambiar"), QStringLiteral("Preguntar antes de inicializar datos de entrada"), false},
        {"chkDatosSoloLectura", &RegistroConfiguracion::DatosSoloLectura, QStringLiteral("Datos en solo lectura"),
         QStringLiteral("Por defecto modo de acceso a los datos de las bases de datos de historicos y pruebas"), true},
        {"chkActualizacionCompleta", &RegistroConfiguracion::ActualizacionCompleta, perfil_.actualizacionCompleta,
         QStringLiteral("Activar para actualizar la aplicacion completa, sino actualiza ejecutable y BD"), true},
        {"chkActualizacionAutomatica", &RegistroConfiguracion::ActualizacionAutomatica,
         QStringLiteral("Actualización automática"), QStringLiteral("Activar actualización automática"), false},
        {"chkHacerLog", &RegistroConfiguracion::LogActivo, QStringLiteral("Activar"),
         QStringLiteral("Activar/Desactivar generación de log"), true},
        {"chkLogError", &RegistroConfiguracion::LogErrorActivo, QStringLiteral("Error"),
         QStringLiteral("Sucesos de error"), true},
        {"chkLogInfo", &RegistroConfiguracion::LogInfoActivo, QStringLiteral("Info"),
         QStringLiteral("Sucesos de información"), false},
        {"chkLogSeguridad", &RegistroConfiguracion::LogSeguridadActivo, QStringLiteral("Seguridad"),
         QStringLiteral("Sucesos de seguridad"), false},
        {"chkLogSistema", &RegistroConfiguracion::LogSistemaActivo, QStringLiteral("Sistema"),
         QStringLiteral("Sucesos de sistema"), true},
        {"chkAceptadasCondiciones", &RegistroConfiguracion::AceptadasCondiciones,
         QStringLiteral("Aceptadas condiciones"),
         QStringLiteral("Chequeo de control de aceptamiento de condiciones de contratio de uso de Kovalis"), perfil_.defAceptadasCondiciones},
    };
    // flags_ keeps box, field and default together, so RegistroAControles, ControlesARegistro and
    // MostrarOpcionesDefecto each handle every flag in one loop.
    for (const auto& d : defs)
        flags_.append({check(QLatin1String(d.nombre), d.texto, d.tooltip), d.campo, d.defecto});
    // Starts ticked; the record or the defaults loaded by the constructor then set its final
    // state.
    qobject_cast<QCheckBox*>(w("chkActualizacionCompleta"))->setChecked(true);

    // Option groups.
    grupo(gModoEntrada,
          {{QStringLiteral("optModoBasico"), QStringLiteral("Basico"),
            QStringLiteral("Modo de entrada con solamente datos basicos"), QStringLiteral("Basico")},
           {QStringLiteral("optModoMedio"), QStringLiteral("Medio"),
            QStringLiteral("Modo de entrada con datos a nivel medio"), QStringLiteral("Medio")},
           {QStringLiteral("optModoAvanzado"), QStringLiteral("Avanzado"),
            QStringLiteral("Modo de entrada con todos los datos posibles"), QStringLiteral("Avanzado")}});
    // The string values are what the record's Moneda field stores and what seleccionar compares
    // against.
    grupo(gMoneda, {{QStringLiteral("optMonedaEuros"), QStringLiteral("Euros"),
                     QStringLiteral("Utilizar euros como moneda"), QStringLiteral("Euros")},
                    {QStringLiteral("optMonedaPesetas"), QStringLiteral("Pesetas"),
                     QStringLiteral("Utilizar pesetas como moneda"), QStringLiteral("Pesetas")}});
    // The values here are ints, so lookups must pass ints too, which is why RegistroAControles
    // casts DecimalesEuro.
    grupo(gDecimales, {{QStringLiteral("optDecimalesEuro0"), QStringLiteral("Sin decimales"),
                        QStringLiteral("No utilizar ningun decimal"), 0},
                       {QStringLiteral("optDecimalesEuro1"), QStringLiteral("1 decimal"),
                        QStringLiteral("Utilizar un decimal"), 1},
                       {QStringLiteral("optDecimalesEuro2"), QStringLiteral("2 decimales"),
                        QStringLiteral("Utilizar dos decimales"), 2}});
    // -1 marks the Memoria option: ControlesARegistro then takes the start mode from
    // cbInicioMemoria instead of this value.
    grupo(gInicio, {{QStringLiteral("optInicioVacio"), QStringLiteral("Vacio"),
                     QStringLiteral("Al iniciar cargar una muestra vacia"), 0},
                    {QStringLiteral("optInicioEjemplo"), QStringLiteral("Ejemplo"),
                     QStringLiteral("Al iniciar cargar el ejemplo"), 1},
                    {QStringLiteral("optInicioDatosGuardados"), QStringLiteral("Datos guardados"),
                     QStringLiteral("Al iniciar cargar los datos previamente guardados"), 2},
                    {QStringLiteral("optInicioMemoria"), QStringLiteral("Memoria"),
                     QStringLiteral("Al inicar carga la memoria seleccionada"), -1}});
    // The option whose value is the empty string is the one MostrarOpcionesDefecto selects.
    grupo(gCaracter, {{QStringLiteral("optCaracterInicializacion0"), QStringLiteral("0"),
                       QStringLiteral("Se inicializa los campos con el caracter cero"), QStringLiteral("0")},
                      {QStringLiteral("optCaracterInicializacionVacio"), QStringLiteral("Vacio"),
                       QStringLiteral("Se inicializan los campos con una entrada vacia"), QStringLiteral("")}});
    // Alike on screen, told apart by their frames, which a screen reader
    // names only as the focus enters them.
    controles_.value(QStringLiteral("optInicioVacio"))->setAccessibleName(QStringLiteral("Vacio (al iniciar cargar)"));
    controles_.value(QStringLiteral("optCaracterInicializacionVacio"))
        ->setAccessibleName(QStringLiteral("Vacio (caracter inicializacion)"));
    // VentanaInicio stores "Amortizacion" or "Principal", which ControlesARegistro writes
    // according to whether the first option is checked.
    grupo(gVentana, {{QStringLiteral("optMolvane"), QStringLiteral("Amortización"),
                      QStringLiteral("Iniciar en amortizacion diesel-gasolina"), QStringLiteral("Amortizacion")},
                     {QStringLiteral("optPrincipal"), QStringLiteral("Principal"),
                      QStringLiteral("Iniciar en modo principal"), QStringLiteral("Principal")}});
    // Each option carries its port number, 1 to 4, matched against PuertoOBD.
    grupo(gOBD, {{QStringLiteral("optCOM1"), QStringLiteral("COM1"),
                  QStringLiteral("Acceder a la centralita por COM1"), 1},
                 {QStringLiteral("optCOM2"), QStringLiteral("COM2"),
                  QStringLiteral("Acceder a la centralita por COM2"), 2},
                 {QStringLiteral("optCOM3"), QStringLiteral("COM3"),
                  QStringLiteral("Acceder a la centralita por COM3"), 3},
                 {QStringLiteral("optCOM4"), QStringLiteral("COM4"),
                  QStringLiteral("Acceder a la centralita por COM4"), 4}});
    // "Junto" and "Carpetas" are the values TipoPanelConfiguracion stores.
    grupo(gPanel, {{QStringLiteral("chkJunto"), QStringLiteral("Mostrar todo"),
                    QStringLiteral("Mostrar todas las opciones en un unico formulario"), QStringLiteral("Junto")},
                   {QStringLiteral("chkCarpetas"), QStringLiteral("Carpetas"),
                    QStringLiteral("Mostrar las opciones repartidas por grupos o categorias"),
                    QStringLiteral("Carpetas")}});
    // 0, 1 and 2 are the TipoConexion values; only 2 uses the proxy boxes.
    grupo(gConexion, {{QStringLiteral("optConexionDefecto"), QStringLiteral("Por defecto"),
                       perfil_.tooltipConexionDefecto, 0},
                      {QStringLiteral("optConexionDirecta"), QStringLiteral("Directa"),
                       QStringLiteral("Conexión directa a internet"), 1},
                      {QStringLiteral("optConexionProxy"), QStringLiteral("Proxy"),
                       QStringLiteral("Conexión a internet por proxy"), 2}});
    // Libre carries -1 and Restringido 0. The saved access state comes from which option is
    // checked and is stored in SinContrasena, not from these values.
    grupo(gAcceso, {{QStringLiteral("optAccesoLibre"), QStringLiteral("Libre"),
                     QStringLiteral("Acceso totalmente libre"), -1},
                    {QStringLiteral("optAccesoRestringido"), QStringLiteral("Restringido"),
                     QStringLiteral("Acceso protegido por contraseña"), 0}});
    // Only the tabbed panel has language options; the one-page panel uses cbIdioma instead.
    // RegistroAControles tells the two cases apart by whether cbIdioma is set.
    if (perfil_.carpetas) {
        const QString t = QStringLiteral("Seleccion de idioma para la aplicación");
        grupo(gIdioma, {{QStringLiteral("optEspanol"), QStringLiteral("Español"), t, QStringLiteral("Español")},
                        {QStringLiteral("optCatalan"), QStringLiteral("Catalá"), t, QStringLiteral("Catalá")},
                        {QStringLiteral("optEuskara"), QStringLiteral("Euskara"), t, QStringLiteral("Euskara")},
                        {QStringLiteral("optGallego"), QStringLiteral("Galego"), t, QStringLiteral("Galego")}});
        // Español starts checked, and the other languages cannot be chosen.
        gIdioma.opciones[0]->setChecked(true);
        for (int i = 1; i < gIdioma.opciones.size(); ++i)
            gIdioma.opciones[i]->setEnabled(false);
    }
    // Gives these groups a selection before any record is loaded.
    gOBD.opciones[0]->setChecked(true);
    gAcceso.opciones[0]->setChecked(true);

    cbInicioMemoria = combo(QStringLiteral("cbInicioMemoria"), QString(),
                            QStringLiteral("Seleccionar memoria a cargar al inicio"));
    // Memories 1 to 5, which ModoInicioDeMemoria maps to start modes 11 to 15.
    cbInicioMemoria->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5")});
    cbInicioMemoria->setCurrentIndex(0);

    // Text boxes.
    txtPrecioGasoil = linea(QStringLiteral("txtPrecioGasoil"), QStringLiteral("Gasoil:"),
                            QStringLiteral("Precio del litro de gasoil"));
    txtPrecioGasolina = linea(QStringLiteral("txtPrecioGasolina"), QStringLiteral("Gasolina:"),
                              QStringLiteral("Precio del litro de gasolina"));
    txtPrecioGasoil->setText(QStringLiteral("0"));
    txtPrecioGasolina->setText(QStringLiteral("0"));
    // No label, so the accessible name is passed explicitly; the Acceso frame gives the box its
    // context.
    txtPasswordAcceso = linea(QStringLiteral("txtPasswordAcceso"), QString(),
                              QStringLiteral("Contraseña de acceso"), QStringLiteral("Contraseña de acceso"));
    // Masked. A stored password is never put back into this box; see RegistroAControles.
    txtPasswordAcceso->setEchoMode(QLineEdit::Password);

    txtServidorSMTP = linea(QStringLiteral("txtServidorSMTP"), QStringLiteral("Servidor SMTP:"),
                            QStringLiteral("Nombre del servidor de correo saliente por defecto"));
    txtEmailSMTP = linea(QStringLiteral("txtEmailSMTP"), QStringLiteral("Email origen:"),
                         QStringLiteral("Dirección de email de origen a usar en los emails que se envien"));
    chkAutentificacionSMTP = check(QStringLiteral("chkAutentificacionSMTP"),
                                   QStringLiteral("Autentificación correo saliente"),
                                   QStringLiteral("Activar si el servidor de correo saliente necesita de "
                                                  "autentificación"));
    txtUsuarioSMTP = linea(QStringLiteral("txtUsuarioSMTP"), QStringLiteral("Usuario:"),
                           QStringLiteral("Nombre de usuario para la cuenta de correo saliente"));
    txtPasswordSMTP = linea(QStringLiteral("txtPasswordSMTP"), QStringLiteral("Contraseña:"),
                            QStringLiteral("Contraseña para la cuenta de correo saliente"));
    txtPasswordSMTP->setEchoMode(QLineEdit::Password);
    // Ticking authentication enables the user and password boxes; unticking clears and disables
    // them.
    connect(chkAutentificacionSMTP, &QCheckBox::toggled, this, &PanelConfiguracion::autentificacionCambiada);

    txtPosicionNavegador = linea(
        QStringLiteral("txtPosicionNavegador"), QStringLiteral("Navegador:"),
        QStringLiteral("Posición del navegador, haga dobleclick para activar la posición por defecto"));
    txtPosicionCorreo = linea(
        QStringLiteral("txtPosicionCorreo"), QStringLiteral("Correo:"),
        QStringLiteral("Posición del cliente de correo, haga dobleclick para activar la posición por defecto"));
    // The filter gives these boxes a double click that fills in the start-up default path.
    txtPosicionNavegador->installEventFilter(this);
    txtPosicionCorreo->installEventFilter(this);
    auto* bNav = boton(QStringLiteral("cmdBuscarNavegador"), QStringLiteral("?"),
                       QStringLiteral("Pulse aqui para explorar la posición correcta del navegador"));
    auto* bCor = boton(QStringLiteral("cmdBuscarCorreo"), QStringLiteral("?"),
                       QStringLiteral("Pulse aqui para explorar la posición correcta del cliente de correo"));
    // The mode letter tells the locator which box to fill: "N" for the browser, "C" for the mail
    // client.
    connect(bNav, &QPushButton::clicked, this, [this] { BuscarNavCor(QStringLiteral("N")); });
    connect(bCor, &QPushButton::clicked, this, [this] { BuscarNavCor(QStringLiteral("C")); });

    cbFormularioInicio = combo(QStringLiteral("cbFormularioInicio"), QStringLiteral("Formulario de inicio:"),
                               QStringLiteral("Boton del formulario principal a mostrar segun se inicie"));
    cbFormularioInicio->addItems({QStringLiteral("Gestion"), QStringLiteral("Historicos"), QStringLiteral("Utiles"),
                                  QStringLiteral("ForosChatsWebs"), QStringLiteral("SegurosMarcas"),
                                  QStringLiteral("Ayuda")});
    // -1 leaves no item chosen until a record or the defaults set the text.
    cbFormularioInicio->setCurrentIndex(-1);
    cbTipoWindows = combo(QStringLiteral("cbTipoWindows"), QString(), QStringLiteral("Versión del Windows"));
    cbTipoMicro = combo(QStringLiteral("cbTipoMicro"), QString(), QStringLiteral("Marca y modelo del procesador"));
    auto* bAuto = boton(QStringLiteral("cmdAutoSOPRO"), perfil_.autoSOPRO, perfil_.autoSOPROTooltip);
    connect(bAuto, &QPushButton::clicked, this,
            [this] { ui::Mensaje(QStringLiteral("Opción no implementada todavía."), ui::Botones::Aceptar, {},
                                 ui::Icono::Informacion, this); });
    // The one-page panel gets a language list in place of the tabbed panel's radio group.
    if (!perfil_.carpetas) {
        cbIdioma = combo(QStringLiteral("cbIdioma"), QStringLiteral("Idioma:"), QString());
        cbIdioma->addItems({QStringLiteral("Catalá"), QStringLiteral("Español"), QStringLiteral("Euskara"),
                            QStringLiteral("Galego")});
        // Index 1 is Español in this list's order.
        cbIdioma->setCurrentIndex(1);
    }

    txtUrlActualizacion = linea(QStringLiteral("txtUrlActualizacion"), perfil_.etiquetaUrlActualizacion,
                                QStringLiteral("Dirección de internet donde buscar la actualización"));
    txtUrlProxy = linea(QStringLiteral("txtUrlProxy"), QString(), QStringLiteral("Dirección del proxy"),
                        QStringLiteral("Dirección del proxy"));
    // Its label "lblProxy" sits between the address and port boxes in both layouts.
    txtProxy = linea(QStringLiteral("txtProxy"), QStringLiteral("Puerto:"), QStringLiteral("Indicar puerto del proxy"));
    auto* lblConexion = new QLabel(QStringLiteral("Tipo de conexión"));
    // The tabbed panel deletes this label again, because a frame there carries the caption.
    registrar(lblConexion, QStringLiteral("lblTipoConexion"), QStringLiteral("Seleccione su tipo de conexión a internet"));

    txtRutaWinZip = linea(QStringLiteral("txtRutaWinZip"), QString(),
                          QStringLiteral("Introduzca ruta de acceso al programa WinZip"),
                          QStringLiteral("Ruta de acceso al WinZip"));
    // The object name comes from the profile, so it is cmdExaminar or cmdExaminarZip.
    auto* bZip = boton(perfil_.examinarZip, QStringLiteral("Examinar"),
                       QStringLiteral("Busqueda manual del programa WinZip"));
    boton(QStringLiteral("cmdBuscarAuto"), QStringLiteral("Busqueda Auto"),
          QStringLiteral("Busqueda automática del programa WinZip"));
    txtRutaExcel = linea(QStringLiteral("txtRutaExcel"), QString(), QStringLiteral("Introduzca ruta del programa excel"),
                         QStringLiteral("Ruta de acceso al Excel"));
    auto* bExcel = boton(QStringLiteral("cmdExaminarExcel"), QStringLiteral("Examinar"),
                         QStringLiteral("Busqueda manual del programa Excel"));
    boton(QStringLiteral("Command1"), QStringLiteral("Busqueda Auto"),
          QStringLiteral("Busqueda automática del programa Excel"));
    // The WinZip and Excel keys look alike: heard by the program they look for.
    bZip->setAccessibleName(QStringLiteral("Examinar (WinZip)"));
    controles_.value(QStringLiteral("cmdBuscarAuto"))->setAccessibleName(QStringLiteral("Busqueda Auto (WinZip)"));
    bExcel->setAccessibleName(QStringLiteral("Examinar (Excel)"));
    controles_.value(QStringLiteral("Command1"))->setAccessibleName(QStringLiteral("Busqueda Auto (Excel)"));
    connect(bZip, &QPushButton::clicked, this, &PanelConfiguracion::ProcesoBuscarManualWinzip);
    connect(bExcel, &QPushButton::clicked, this, &PanelConfiguracion::ProcesoBuscarManualExcel);

    auto* bBorrar = boton(QStringLiteral("cmdBorrarLog"), QStringLiteral("Borrar Log"),
                          QStringLiteral("Borrar todo el registro de log"));
    connect(bBorrar, &QPushButton::clicked, this, &PanelConfiguracion::ProcesoBorrarLog);
    auto* lblLoggear = new QLabel(QStringLiteral("Loggear:"));
    registrar(lblLoggear, QStringLiteral("lblLoggear"), QStringLiteral("Indicar que tipos de sucesos desea loggear"));
    // The label and tooltip come from the profile; only panel 2's tooltip explains that empty or 0
    // means no limit.
    txtLinMaxLog = linea(QStringLiteral("txtLinMaxLog"), perfil_.etiquetaLinMaxLog, perfil_.tooltipLinMaxLog);

    auto* bCond = boton(QStringLiteral("cmdMostrarCondiciones"), QStringLiteral("Cond"),
                        QStringLiteral("Pulse para mostrar condiciones"));
    // Opens the conditions window by its registered name, with this panel as parent.
    connect(bCond, &QPushButton::clicked, this,
            [this] { ui::RegistroVentanas::abrir(QStringLiteral("AceptarCondiciones"), this); });

    // Choosing free access empties the password box, so no typed password is saved with it.
    connect(gAcceso.opciones[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            txtPasswordAcceso->clear();
    });

    if (perfil_.carpetas) {
        // Sets NombreTablaMostrar before opening MostrarTabla, so the name is already in place
        // when that window starts.
        const auto tabla = [this](const QString& nombre) {
            NombreTablaMostrar = nombre;
            ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), this);
        };
        auto* b1 = boton(QStringLiteral("cmdDatosInet"), QStringLiteral("Datos Internet"),
                         QStringLiteral("Tabla de configuración de urls de internet"));
        auto* b2 = boton(QStringLiteral("cmdConfigBuscadoresGenericos"), QStringLiteral("Buscadores Genericos"),
                         QStringLiteral("Tabla de configuración de direcciones web de buscadores genéricos"));
        auto* b3 = boton(QStringLiteral("cmdConfigBuscadorCoches"), QStringLiteral("Buscadores Coches"),
                         QStringLiteral("Tabla de configuración de direcciones web de buscadores de coches"));
        connect(b1, &QPushButton::clicked, this, [tabla] { tabla(QStringLiteral("datosurl")); });
        connect(b2, &QPushButton::clicked, this, [tabla] { tabla(QStringLiteral("BuscadoresGenericos")); });
        connect(b3, &QPushButton::clicked, this, [tabla] { tabla(QStringLiteral("BuscadoresCoches")); });
    }
}

// ---------------------------------------------------------------------------
// Layouts

namespace {

// Makes a titled frame that takes ownership of the layout it is given.
QGroupBox* marco(const QString& titulo, const QString& tooltip, QLayout* contenido)
{
    auto* g = new QGroupBox(titulo);
    if (!tooltip.isEmpty())
        g->setToolTip(tooltip);
    g->setLayout(contenido);
    return g;
}

// Adds the widgets in list order. It is a template so that both radio-button lists and plain
// widget lists fit.
template <typename T> QBoxLayout* alinear(QBoxLayout* l, const QList<T*>& ws)
{
    for (auto* x : ws)
        l->addWidget(x);
    return l;
}

QBoxLayout* columna(const QList<QWidget*>& ws) { return alinear(new QVBoxLayout, ws); }
QBoxLayout* fila(const QList<QWidget*>& ws) { return alinear(new QHBoxLayout, ws); }

} // namespace

// One labelled row per box. The label key follows the rule crearControles used: "cb" names lose
// two letters, all others lose three.
QLayout* PanelConfiguracion::formulario(std::initializer_list<const char*> cajas) const
{
    auto* f = new QFormLayout;
    for (const char* c : cajas) {
        const QString n = QLatin1String(c);
        const QString lbl = QStringLiteral("lbl") + (n.startsWith(QLatin1String("cb")) ? n.mid(2) : n.mid(3));
        f->addRow(controles_.value(lbl), controles_.value(n));
    }
    return f;
}

// The frames both layouts show. Where the tabbed panel orders a frame's
// contents differently, the order follows the panel.
QWidget* PanelConfiguracion::marcoDe(Marco m)
{
    // Each call makes a new frame and moves the controls into it. Each Marco is therefore laid out
    // once per panel; a second call would take the controls away from the first frame.
    const bool c2 = perfil_.carpetas;
    switch (m) {
    case Marco::ModoEntrada:
        return marco(QStringLiteral("Modo entrada datos"), {}, alinear(new QVBoxLayout, gModoEntrada.opciones));
    case Marco::Moneda:
        return marco(QStringLiteral("Moneda"), QStringLiteral("Establece moneda para las operaciones"),
                     alinear(new QVBoxLayout, gMoneda.opciones));
    case Marco::Decimales:
        return marco(QStringLiteral("Decimales euro"),
                     QStringLiteral("Número de decimales a utilizar en los precios en euros"),
                     alinear(new QVBoxLayout, gDecimales.opciones));
    case Marco::Inicio: {
        // The tabbed panel lists Ejemplo first. The Memoria option always shares a row with its
        // list.
        QBoxLayout* l = c2 ? columna({w("optInicioEjemplo"), w("optInicioDatosGuardados"), w("optInicioVacio")})
                           : columna({w("optInicioVacio"), w("optInicioEjemplo"), w("optInicioDatosGuardados")});
        l->addLayout(fila({w("optInicioMemoria"), cbInicioMemoria}));
        return marco(QStringLiteral("Al iniciar cargar "),
                     QStringLiteral("Al iniciar el módulo de amortización diesel-gasolina cargar vacio o los datos "
                                    "que se indican"),
                     l);
    }
    case Marco::Caracter:
        return marco(QStringLiteral("Caracter inicializacion"),
                     QStringLiteral("Caracter que se empleara para inicializar los campos"),
                     alinear(new QVBoxLayout, gCaracter.opciones));
    case Marco::IniciarComo:
        return marco(QStringLiteral("Iniciar como "), QStringLiteral("Modo de inicio de la aplicacion"),
                     alinear(new QVBoxLayout, gVentana.opciones));
    case Marco::Precios:
        return marco(QStringLiteral("Precios  combustible"),
                     QStringLiteral("Configuracion de precios de cada litro de gasoil y gasolina"),
                     formulario({"txtPrecioGasoil", "txtPrecioGasolina"}));
    case Marco::GestorErrores:
        return marco(QStringLiteral("Gestor errores"), QStringLiteral("Activar/Desactivar opciones del gestor de errores"),
                     columna({w("chkErroresEntrada"), w("chkErroresNumericos")}));
    case Marco::CreditoInvierte:
        return marco(QStringLiteral("Inicio de PideCredito/Invierte"), {},
                     c2 ? columna({w("chkPideCredito"), w("chkInvierte")})
                        : columna({w("chkInvierte"), w("chkPideCredito")}));
    case Marco::Acceso:
        return marco(QStringLiteral("Modo de Acceso "),
                     QStringLiteral("Establece acceso libre o protegido mediante contraseña"),
                     c2 ? columna({w("optAccesoRestringido"), w("optAccesoLibre"), txtPasswordAcceso})
                        : columna({w("optAccesoLibre"), w("optAccesoRestringido"), txtPasswordAcceso}));
    case Marco::OBD:
        return marco(QStringLiteral("Puerto OBD"), QStringLiteral("Puerto serie para acceder a la centralita del vehículo"),
                     alinear(new QHBoxLayout, gOBD.opciones));
    case Marco::TipoPanel:
        return marco(QStringLiteral("Tipo panel configuración"), QStringLiteral("Tipo de panel de configuración a mostrar"),
                     alinear(new QVBoxLayout, gPanel.opciones));
    case Marco::Sistema:
        // The autodetect key comes first in both panels; only the two lists swap places.
        return marco(perfil_.marcoSistema, perfil_.marcoSistemaTooltip,
                     c2 ? columna({w("cmdAutoSOPRO"), cbTipoMicro, cbTipoWindows})
                        : columna({w("cmdAutoSOPRO"), cbTipoWindows, cbTipoMicro}));
    case Marco::Correo: {
        // Built by hand because the authentication check box takes a whole row without a label.
        auto* f = new QFormLayout;
        f->addRow(w("lblServidorSMTP"), txtServidorSMTP);
        f->addRow(w("lblEmailSMTP"), txtEmailSMTP);
        f->addRow(chkAutentificacionSMTP);
        f->addRow(w("lblUsuarioSMTP"), txtUsuarioSMTP);
        f->addRow(w("lblPasswordSMTP"), txtPasswordSMTP);
        return marco(QStringLiteral("Correo"),
                     QStringLiteral("Configuracion del servidor de correo saliente y del email por defecto"), f);
    }
    case Marco::NavegadorCorreo: {
        auto* f = new QFormLayout;
        // Each path box shares its row with its "?" locator key.
        f->addRow(w("lblPosicionNavegador"), fila({txtPosicionNavegador, w("cmdBuscarNavegador")}));
        f->addRow(w("lblPosicionCorreo"), fila({txtPosicionCorreo, w("cmdBuscarCorreo")}));
        return marco(QStringLiteral("Navegador/Correo"), QStringLiteral("Posición del navegador y del cliente de correo"),
                     f);
    }
    case Marco::Log: {
        auto* l = new QVBoxLayout;
        // The main log switch shares a row with the key that empties the log.
        l->addLayout(fila({w("chkHacerLog"), w("cmdBorrarLog")}));
        l->addWidget(w("lblLoggear"));
        l->addLayout(fila({w("chkLogSistema"), w("chkLogError"), w("chkLogSeguridad"), w("chkLogInfo")}));
        l->addLayout(formulario({"txtLinMaxLog"}));
        return marco(QStringLiteral("Log "), QStringLiteral("Configuración del sistema de loggeo"), l);
    }
    case Marco::WinZip:
        return marco(QStringLiteral("Ruta de acceso al WinZip "), QStringLiteral("Ruta de acceso al programa WinZip"),
                     fila({txtRutaWinZip, controles_.value(perfil_.examinarZip), w("cmdBuscarAuto")}));
    case Marco::Excel:
        return marco(QStringLiteral("Ruta de acceso al Excel"), {},
                     fila({txtRutaExcel, w("cmdExaminarExcel"), w("Command1")}));
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

void PanelConfiguracion::crearMenusYBarra(QWidget* arriba)
{
    // Installs the panel's only layout, so this runs once, after the body widget is built. The
    // menu bar, the toolbar and the body are stacked in this layout, and the body takes all spare
    // height.
    auto* raiz = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    raiz->setMenuBar(menu);

    // Creates an action with an object name so it can be found by name, and connects it to the
    // given lambda.
    const auto accion = [this](QMenu* m, const char* nombre, const QString& texto, auto slot) {
        QAction* a = m->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* m1 = menu->addMenu(perfil_.menuConfiguracion);
    m1->setObjectName(QStringLiteral("menuConfiguracion"));
    accion(m1, "menuGuardar", QStringLiteral("&Guardar"), [this] { ProcesoGuardar(); });
    m1->addSeparator();
    accion(m1, "menuSalir", QStringLiteral("&Salir"), [this] { ProcesoSalir(); });
    QMenu* m2 = menu->addMenu(QStringLiteral("&Herramientas"));
    m2->setObjectName(QStringLiteral("menuHerramientas"));
    accion(m2, "menuOpcionesDefecto", perfil_.menuOpcionesDefecto, [this] { MostrarOpcionesDefecto(); });
    m2->addSeparator();
    accion(m2, "menuConvierteEuros", QStringLiteral("&Convierte precios a euros"), [this] { ConviertePreciosEuros(); });
    accion(m2, "menuConviertePesetas", QStringLiteral("&Convierte precios a pesetas"),
           [this] { ConviertePreciosPesetas(); });
    QMenu* m3 = menu->addMenu(QStringLiteral("&Ayuda"));
    m3->setObjectName(QStringLiteral("menuAyuda"));
    accion(m3, "menuTemasAyuda", QStringLiteral("&Temas de Ayuda"), [this] { MostrarAyuda(); });
    m3->addSeparator();
    accion(m3, "menuAcercaDe", QStringLiteral("&Acerca De"), [this] { MostrarAcercaDe(); });

    auto* barra = ui::barraHerramientas(this);
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    struct Tecla {
        const char* clave;
        const char* tema;
        QStyle::StandardPixmap reserva;
        QString tooltip;
    };
    // Each entry: the object-name suffix, the icon theme name, the style icon used when the theme
    // has none, and the tooltip.
    const Tecla teclas[] = {
        {"Retroceder", "go-previous", QStyle::SP_ArrowBack, QStringLiteral("Salir sin guardar")},
        {"Guardar", "document-save", QStyle::SP_DialogSaveButton, QStringLiteral("Guardar y salir")},
        {"Defecto", "edit-undo", QStyle::SP_BrowserReload, QStringLiteral("Mostrar los valores por defecto")},
        {"Ayuda", "help-contents", QStyle::SP_DialogHelpButton, QStringLiteral("Ayuda de la utilidad")},
        {"AcercaDe", "help-about", QStyle::SP_MessageBoxInformation, QStringLiteral("Acerca de la utilidad")},
    };
    for (const auto& t : teclas) {
        const QString clave = QLatin1String(t.clave);
        QAction* a = barra->addAction(ui::icono(this, t.tema, t.reserva),
                                      clave);
        // The names are Toolbar1_ followed by the key.
        a->setObjectName(QStringLiteral("Toolbar1_") + clave);
        a->setToolTip(t.tooltip);
        // Every toolbar key goes through PulsarBoton with its suffix.
        connect(a, &QAction::triggered, this, [this, clave] { PulsarBoton(clave); });
        ui::teclaDeBarra(barra, a, t.tooltip);
    }
    raiz->addWidget(barra);
    raiz->addWidget(arriba, 1);
    // The panel opens on its options, not on the exit key.
    ui::empezarTrasLaBarra(barra);
}

void PanelConfiguracion::disponerJunto()
{
    // Appends the frames in order to the given column and returns it, so one call can both start a
    // column and extend it.
    const auto marcos = [this](QBoxLayout* l, std::initializer_list<Marco> ms) {
        for (Marco m : ms)
            l->addWidget(marcoDe(m));
        return l;
    };
    // Column 1: the calculator's settings.
    QBoxLayout* c1 = marcos(new QVBoxLayout, {Marco::ModoEntrada, Marco::Moneda, Marco::Decimales, Marco::Inicio,
                                              Marco::Caracter, Marco::IniciarComo, Marco::Precios});
    c1->addStretch();

    // Column 2: program behaviour, then the calculator's input checks and its
    // credit/investment options (column 1 would not fit a screen otherwise).
    QBoxLayout* c2 = columna({w("chkMostrarAvisos"), w("chkAvisosMantenimiento"), w("chkBaseDatos"),
                              w("chkPreguntarSalir"), w("chkInternet"), w("chkPreguntarInicializar"),
                              w("chkDatosSoloLectura")});
    // The conditions check box shares a row with the key that shows the conditions.
    c2->addLayout(fila({w("chkAceptadasCondiciones"), w("cmdMostrarCondiciones")}));
    marcos(c2, {Marco::Acceso, Marco::OBD, Marco::TipoPanel});
    // The start-form and language lists share one label-and-list form.
    c2->addLayout(formulario({"cbFormularioInicio", "cbIdioma"}));
    marcos(c2, {Marco::Sistema, Marco::GestorErrores, Marco::CreditoInvierte});
    c2->addStretch();

    // Column 3: mail, programs, updates and log.
    QBoxLayout* c3 = marcos(new QVBoxLayout, {Marco::Correo, Marco::NavegadorCorreo});
    {
        // Update options: the two switches, the connection type with its options side by side,
        // then the proxy row and the update address.
        QBoxLayout* l = columna({w("chkActualizacionCompleta"), w("chkActualizacionAutomatica"), w("lblTipoConexion")});
        l->addLayout(alinear(new QHBoxLayout, gConexion.opciones));
        l->addLayout(fila({txtUrlProxy, w("lblProxy"), txtProxy}));
        l->addLayout(formulario({"txtUrlActualizacion"}));
        c3->addWidget(marco(QStringLiteral("Actualización"), {}, l));
    }
    marcos(c3, {Marco::Log, Marco::WinZip, Marco::Excel});
    c3->addStretch();

    auto* cuerpo = new QWidget;
    auto* hl = new QHBoxLayout(cuerpo);
    hl->addLayout(c1);
    hl->addLayout(c2);
    // The third column takes the extra width.
    hl->addLayout(c3, 1);
    auto* scroll = new QScrollArea;
    // The body grows with the viewport, and scroll bars appear only when the window is smaller
    // than the body.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(cuerpo);
    scroll->setAccessibleName(QStringLiteral("Opciones de configuración"));
    crearMenusYBarra(scroll);
    // Everything in view when the screen allows it; the page scrolls otherwise.
    QSize tam = cuerpo->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width() + 24, 0);
    if (const auto* m = findChild<QMenuBar*>())
        tam.rheight() += m->sizeHint().height();
    if (const auto* b = findChild<QToolBar*>(QStringLiteral("Toolbar1")))
        tam.rheight() += b->sizeHint().height();
    tam.rheight() += 32;
    // Example: a body wanting 1200×900 stays that size after the 1000×720 minimum. On a screen
    // with 1366×728 available, the 95% bound is 1298×692, so the panel opens at 1200×692 and
    // scrolls.
    tam = tam.expandedTo(QSize(1000, 720));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QSize disponible = pantalla->availableGeometry().size() * 0.95;
        tam = tam.boundedTo(disponible);
    }
    resize(tam);
}

void PanelConfiguracion::disponerCarpetas()
{
    tabStrip_ = new QTabWidget;
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    tabStrip_->setAccessibleName(QStringLiteral("Carpetas de configuración"));
    // Page n-1 under tab n: the frames and controls given, top to bottom.
    using Pieza = std::variant<Marco, QWidget*, QLayout*>;
    // A piece is a frame kind, a ready widget or a layout. A stretch after the pieces keeps them
    // at the top of the page. The object name uses the tab count before adding, so the first page
    // is Pagina(0).
    const auto pagina = [this](const QString& titulo, std::initializer_list<Pieza> piezas) {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("Pagina(%1)").arg(tabStrip_->count()));
        auto* l = new QVBoxLayout(p);
        for (const Pieza& x : piezas) {
            if (const Marco* m = std::get_if<Marco>(&x))
                l->addWidget(marcoDe(*m));
            else if (QWidget* const* c = std::get_if<QWidget*>(&x))
                l->addWidget(*c);
            else
                l->addLayout(std::get<QLayout*>(x));
        }
        l->addStretch();
        tabStrip_->addTab(p, titulo);
    };

    // The frames carry the captions here: these boxes have no label of their own.
    delete controles_.take(QStringLiteral("lblFormularioInicio"));
    delete controles_.take(QStringLiteral("lblTipoConexion"));

    // Eight tabs in this order; Opciones, Internet and Actualizar mix frames with loose controls
    // and rows.
    pagina(QStringLiteral("General"),
           {Marco::Acceso, Marco::Precios, Marco::TipoPanel, Marco::Moneda, Marco::GestorErrores});
    pagina(QStringLiteral("Inicio"),
           {Marco::Inicio, Marco::IniciarComo,
            marco(QStringLiteral("Formulario de inicio:"),
                  QStringLiteral("Boton del formulario principal a mostrar segun se inicie"),
                  columna({cbFormularioInicio})),
            Marco::CreditoInvierte});
    pagina(QStringLiteral("Opciones"),
           {fila({w("cmdMostrarCondiciones"), w("chkAceptadasCondiciones")}), Marco::Log, Marco::Sistema,
            columna({w("chkMostrarAvisos"), w("chkBaseDatos"), w("chkPreguntarSalir"), w("chkInternet"),
                     w("chkPreguntarInicializar"), w("chkAvisosMantenimiento"), w("chkDatosSoloLectura")}),
            marco(QStringLiteral("Idioma "), QStringLiteral("Seleccion de idioma para la aplicación"),
                  alinear(new QHBoxLayout, gIdioma.opciones))});
    pagina(QStringLiteral("Datos"), {Marco::ModoEntrada, Marco::Decimales, Marco::Caracter});
    pagina(QStringLiteral("Internet"),
           {Marco::Correo, fila({w("cmdDatosInet"), w("cmdConfigBuscadoresGenericos"), w("cmdConfigBuscadorCoches")}),
            Marco::NavegadorCorreo});
    pagina(QStringLiteral("OBD"), {Marco::OBD});
    pagina(QStringLiteral("Actualizar"),
           {w("chkActualizacionAutomatica"),
            marco(QStringLiteral("Tipo de conexión"), QStringLiteral("Seleccione su tipo de conexión a internet"),
                  alinear(new QHBoxLayout, gConexion.opciones)),
            fila({txtUrlProxy, w("lblProxy"), txtProxy}), w("chkActualizacionCompleta"),
            formulario({"txtUrlActualizacion"})});
    pagina(QStringLiteral("Rutas"), {Marco::WinZip, Marco::Excel});

    // Opens on the General tab.
    tabStrip_->setCurrentIndex(0);
    crearMenusYBarra(tabStrip_);
    // An initial size of 640×560; unlike the one-page panel, the pages are not in a scroll area.
    resize(640, 560);
}

// ---------------------------------------------------------------------------
// Record <-> controls

QRadioButton* PanelConfiguracion::seleccionada(const Grupo& g) const
{
    // Returns the first checked option, or nullptr when none is checked.
    for (auto* o : g.opciones)
        if (o->isChecked())
            return o;
    return nullptr;
}

// Checks the option whose value equals valor. With no match the group keeps its current selection,
// so the value's type must match the group's values, and ints are passed for the int-valued
// groups.
void PanelConfiguracion::seleccionar(Grupo& g, const QVariant& valor)
{
    for (int i = 0; i < g.opciones.size(); ++i) {
        if (g.valores[i] == valor) {
            g.opciones[i]->setChecked(true);
            return;
        }
    }
}

void PanelConfiguracion::RegistroAControles(const RegistroConfiguracion& c)
{
    // Any non-zero field ticks its box.
    for (const auto& f : flags_)
        f.caja->setChecked(c.*f.campo != 0);

    seleccionar(gModoEntrada, c.ModoEntradaDatos);
    seleccionar(gMoneda, c.Moneda);
    seleccionar(gDecimales, static_cast<int>(c.DecimalesEuro));
    // 0 to 2 are the fixed start modes and 11 to 15 are memories 1 to 5: ModoInicio 13 selects
    // Memoria and shows "3". Any other value leaves the group as it was.
    if (c.ModoInicio >= 0 && c.ModoInicio <= 2) {
        seleccionar(gInicio, static_cast<int>(c.ModoInicio));
    } else if (c.ModoInicio >= 11 && c.ModoInicio <= 15) {
        seleccionar(gInicio, -1);
        cbInicioMemoria->setEditText(QString::number(c.ModoInicio - 10));
    }
    seleccionar(gCaracter, c.CaracterInicializacion);
    // Any value but "Amortizacion" is shown as Principal.
    seleccionar(gVentana, c.VentanaInicio == QLatin1String("Amortizacion") ? QStringLiteral("Amortizacion")
                                                                           : QStringLiteral("Principal"));
    seleccionar(gOBD, static_cast<int>(c.PuertoOBD));
    seleccionar(gPanel, c.TipoPanelConfiguracion);

    // The access password is never shown: the box stays empty and a stored
    // one is kept unless a new one is typed.
    if (c.SinContrasena != 0) {
        gAcceso.opciones[0]->setChecked(true);
    } else {
        gAcceso.opciones[1]->setChecked(true);
        txtPasswordAcceso->clear();
    }
    // The placeholder only shows that a password is stored.
    txtPasswordAcceso->setPlaceholderText(c.ContrasenaAcceso.isEmpty() ? QString() : QStringLiteral("********"));

    // The proxy boxes are filled only for a proxy connection. A TipoConexion outside 0 to 2 leaves
    // the group as it was.
    if (c.TipoConexion == 2) {
        seleccionar(gConexion, 2);
        txtUrlProxy->setText(c.UrlProxy);
        txtProxy->setText(QString::number(c.PuertoProxy));
    } else if (c.TipoConexion == 0 || c.TipoConexion == 1) {
        seleccionar(gConexion, static_cast<int>(c.TipoConexion));
    }

    // An empty stored price is shown as 0.
    txtPrecioGasoil->setText(c.PrecioGasoil.isEmpty() ? QStringLiteral("0") : c.PrecioGasoil);
    txtPrecioGasolina->setText(c.PrecioGasolina.isEmpty() ? QStringLiteral("0") : c.PrecioGasolina);
    // Empty stored values leave these boxes as they are.
    if (!c.ServidorSMTP.isEmpty())
        txtServidorSMTP->setText(c.ServidorSMTP);
    if (!c.EmailSMTP.isEmpty())
        txtEmailSMTP->setText(c.EmailSMTP);
    if (!c.UsuarioSMTP.isEmpty()) {
        // Ticking may run autentificacionCambiada; the boxes are enabled here in either case.
        chkAutentificacionSMTP->setChecked(true);
        txtUsuarioSMTP->setEnabled(true);
        txtPasswordSMTP->setEnabled(true);
        txtUsuarioSMTP->setText(c.UsuarioSMTP);
        // The mail password is never filled back: an empty box keeps it.
        txtPasswordSMTP->clear();
    } else {
        chkAutentificacionSMTP->setChecked(false);
        txtUsuarioSMTP->clear();
        txtPasswordSMTP->clear();
        txtUsuarioSMTP->setEnabled(false);
        txtPasswordSMTP->setEnabled(false);
    }
    txtPasswordSMTP->setPlaceholderText(c.PasswordSMTP.isEmpty() ? QString() : QStringLiteral("********"));
    if (!c.PosicionNavegador.isEmpty())
        txtPosicionNavegador->setText(c.PosicionNavegador);
    if (!c.PosicionCorreo.isEmpty())
        txtPosicionCorreo->setText(c.PosicionCorreo);
    // The lists are editable, so the stored text is shown even when it is not one of their items.
    cbFormularioInicio->setEditText(c.SeccionInicio);
    cbTipoWindows->setEditText(c.TipoWindows);
    cbTipoMicro->setEditText(c.TipoProcesador);
    txtUrlActualizacion->setText(c.UrlActualizacion);
    // cbIdioma exists only on the one-page panel; the tabbed panel uses the gIdioma group.
    if (cbIdioma)
        cbIdioma->setEditText(c.Idioma);
    else
        seleccionar(gIdioma, c.Idioma);
    txtRutaWinZip->setText(c.RutaWinZip);
    txtRutaExcel->setText(c.RutaExcel);
    // 0 is shown for no limit, matching how LineasMaximasDeTexto reads an empty box.
    txtLinMaxLog->setText(QString::number(c.LineasMaximasLog));
}

// Writes into c field by field and returns false at the first box that does not read correctly,
// leaving c partly updated. GuardarConfiguracion therefore passes a copy.
bool PanelConfiguracion::ControlesARegistro(RegistroConfiguracion& c) const
{
    // Returns the value paired with the checked option, or an invalid QVariant when none is
    // checked; the field then keeps its old value.
    const auto valor = [this](const Grupo& g) -> QVariant {
        QRadioButton* r = seleccionada(g);
        return r ? g.valores[g.opciones.indexOf(r)] : QVariant();
    };
    for (const auto& f : flags_)
        c.*f.campo = Flag(f.caja->checkState() == Qt::Checked);

    if (const QVariant v = valor(gModoEntrada); v.isValid())
        c.ModoEntradaDatos = v.toString();
    if (const QVariant v = valor(gMoneda); v.isValid())
        c.Moneda = v.toString();
    if (const QVariant v = valor(gDecimales); v.isValid())
        c.DecimalesEuro = static_cast<int16_t>(v.toInt());
    if (const QVariant v = valor(gInicio); v.isValid()) {
        // A negative value is the Memoria option: the list's text is converted, and a failure
        // stops the save.
        if (v.toInt() >= 0) {
            c.ModoInicio = static_cast<int16_t>(v.toInt());
        } else {
            const auto m = ModoInicioDeMemoria(cbInicioMemoria->currentText());
            if (!m)
                return false;
            c.ModoInicio = *m;
        }
    }
    if (const QVariant v = valor(gCaracter); v.isValid())
        c.CaracterInicializacion = v.toString();
    // The first window option is Amortización; otherwise Principal is stored.
    c.VentanaInicio = gVentana.opciones[0]->isChecked() ? QStringLiteral("Amortizacion") : QStringLiteral("Principal");
    const auto gasoil = PrecioDeTexto(txtPrecioGasoil->text());
    const auto gasolina = PrecioDeTexto(txtPrecioGasolina->text());
    // Both prices are checked before either is written.
    if (!gasoil || !gasolina)
        return false;
    c.PrecioGasoil = *gasoil;
    c.PrecioGasolina = *gasolina;
    // Free access sets the flag and wipes any stored password.
    if (gAcceso.opciones[0]->isChecked()) {
        c.SinContrasena = Verdadero;
        c.ContrasenaAcceso.clear();
    } else {
        c.SinContrasena = Falso;
        // Stored hashed; an empty box keeps the password already stored.
        if (!txtPasswordAcceso->text().isEmpty())
            c.ContrasenaAcceso = contrasenas::Proteger(txtPasswordAcceso->text());
    }
    if (const QVariant v = valor(gOBD); v.isValid())
        c.PuertoOBD = static_cast<int16_t>(v.toInt());
    c.ServidorSMTP = txtServidorSMTP->text();
    c.EmailSMTP = txtEmailSMTP->text();
    c.UsuarioSMTP = txtUsuarioSMTP->text();
    // The mail password is cleared when there is no user, replaced by a typed one, and kept when
    // the box is empty.
    if (c.UsuarioSMTP.isEmpty())
        c.PasswordSMTP.clear(); // no user: the server needs no authentication
    else if (!txtPasswordSMTP->text().isEmpty())
        c.PasswordSMTP = txtPasswordSMTP->text();
    // The path boxes are stored as typed, including empty.
    c.PosicionNavegador = txtPosicionNavegador->text();
    c.PosicionCorreo = txtPosicionCorreo->text();
    c.SeccionInicio = cbFormularioInicio->currentText();
    if (const QVariant v = valor(gPanel); v.isValid())
        c.TipoPanelConfiguracion = v.toString();
    c.TipoWindows = cbTipoWindows->currentText();
    c.TipoProcesador = cbTipoMicro->currentText();
    // The update address is always stored with a trailing slash.
    c.UrlActualizacion = UrlConBarraFinal(txtUrlActualizacion->text());
    if (const QVariant v = valor(gConexion); v.isValid()) {
        c.TipoConexion = static_cast<int16_t>(v.toInt());
        // Proxy details change only for a proxy connection; other connection types keep the stored
        // ones. An empty port clears both address and port.
        if (c.TipoConexion == 2) {
            if (txtProxy->text().isEmpty()) {
                c.UrlProxy.clear();
                c.PuertoProxy = 0;
            } else {
                const auto p = PuertoProxyDeTexto(txtProxy->text());
                if (!p)
                    return false;
                c.UrlProxy = txtUrlProxy->text();
                c.PuertoProxy = *p;
            }
        }
    }
    c.Idioma = QStringLiteral("Español");
    c.RutaWinZip = txtRutaWinZip->text();
    c.RutaExcel = txtRutaExcel->text();
    // The line count is read last, so a bad count fails after every other field has already been
    // written into c.
    const auto lineas = LineasMaximasDeTexto(txtLinMaxLog->text());
    if (!lineas)
        return false;
    c.LineasMaximasLog = *lineas;
    return true;
}

// ---------------------------------------------------------------------------
// Procedures

void PanelConfiguracion::MostrarConfiguracion() { RegistroAControles(estado().Configuracion); }

// Changes the controls only; nothing reaches the record or the file until the user saves.
void PanelConfiguracion::MostrarOpcionesDefecto()
{
    EscribirLogInformacion(QStringLiteral("Mostradas opciones por defecto"));
    // Accepting the conditions is the user's answer, not an option: the
    // defaults leave it as it is.
    for (const auto& f : flags_)
        if (f.caja != w("chkAceptadasCondiciones"))
            f.caja->setChecked(f.defecto);
    // Each value exists in its group, so every call finds a match. The start group gets 0, which
    // is Vacio.
    seleccionar(gModoEntrada, QStringLiteral("Avanzado"));
    seleccionar(gMoneda, QStringLiteral("Pesetas"));
    seleccionar(gDecimales, 2);
    seleccionar(gInicio, 0);
    seleccionar(gCaracter, QStringLiteral(""));
    seleccionar(gVentana, QStringLiteral("Amortizacion"));
    seleccionar(gOBD, 1);
    seleccionar(gPanel, QStringLiteral("Junto"));
    seleccionar(gConexion, 0);
    // -1 is Libre's value, so the defaults give free access, which also empties the password box.
    seleccionar(gAcceso, -1);
    // Prices go in as text, in the form the record stores.
    txtPrecioGasoil->setText(QStringLiteral("119"));
    txtPrecioGasolina->setText(QStringLiteral("131"));
    txtServidorSMTP->clear();
    txtEmailSMTP->clear();
    // The check box keeps its state when it is already unticked; unticking
    // a ticked one disables the boxes through its change handling.
    chkAutentificacionSMTP->setChecked(false);
    txtUsuarioSMTP->clear();
    txtPasswordSMTP->clear();
    txtPosicionNavegador->clear();
    txtPosicionCorreo->clear();
    cbFormularioInicio->setEditText(QStringLiteral("Gestion"));
    // The lists are editable, so these default texts need not be among their items.
    cbTipoWindows->setEditText(QStringLiteral("Windows 98 SE"));
    cbTipoMicro->setEditText(QStringLiteral("Pentium"));
    // The same default the program uses elsewhere for the update address.
    txtUrlActualizacion->setText(UrlActualizacionDefecto());
    if (cbIdioma)
        cbIdioma->setEditText(QStringLiteral("Español"));
    else
        seleccionar(gIdioma, QStringLiteral("Español"));
    txtRutaWinZip->clear();
    txtRutaExcel->clear();
    txtLinMaxLog->setText(QStringLiteral("0"));
}

// On failure it shows the profile's error message, logs it and returns false; the record in memory
// and the file stay unchanged.
bool PanelConfiguracion::GuardarConfiguracion()
{
    auto& st = estado();
    // The record is filled and written as a copy: a failed save leaves the
    // record in memory and the file as they were.
    RegistroConfiguracion copia = st.Configuracion;
    // EscribirConfiguracion runs only when every box was read correctly.
    if (!ControlesARegistro(copia) || !EscribirConfiguracion(copia)) {
        ui::Mensaje(perfil_.errorMensaje, ui::Botones::Aceptar, {}, ui::Icono::Critico, this);
        EscribirLogError(perfil_.errorLog);
        return false;
    }
    st.Configuracion = copia;
    // From now on ProcesoSalir no longer saves on exit, and the next panel shows the stored
    // record.
    st.ProgramaConfigurado = true;
    EscribirLogInformacion(QStringLiteral("Configuración guardada"));
    // Cleared so that a later save with empty boxes keeps the stored passwords instead of taking
    // the same text again.
    txtPasswordAcceso->clear();
    txtPasswordSMTP->clear();
    return true;
}

// Every way out passes here: the toolbar back key, Guardar, the Salir menu item and reject.
// saliendo_ makes any later call do nothing.
void PanelConfiguracion::ProcesoSalir()
{
    if (saliendo_)
        return;
    saliendo_ = true;
    EscribirLogInformacion(perfil_.logSalida);
    // A first run is saved even when leaving without Guardar.
    if (!estado().ProgramaConfigurado)
        GuardarConfiguracion();
    // The base reject closes the dialog without coming back through the override.
    QDialog::reject();
}

void PanelConfiguracion::ProcesoGuardar()
{
    // Leaves whether or not the save worked. After a failed first-run save, ProgramaConfigurado is
    // still false, so ProcesoSalir tries to save once more.
    GuardarConfiguracion();
    ProcesoSalir();
}

// Escape and closing the window come here, so they also log and, on a first run, save.
void PanelConfiguracion::reject() { ProcesoSalir(); }

// The keys are the Toolbar1_ suffixes set in crearMenusYBarra; any other text does nothing.
void PanelConfiguracion::PulsarBoton(const QString& clave)
{
    if (clave == QLatin1String("Retroceder"))
        ProcesoSalir();
    else if (clave == QLatin1String("Guardar"))
        ProcesoGuardar();
    else if (clave == QLatin1String("Defecto"))
        MostrarOpcionesDefecto();
    else if (clave == QLatin1String("Ayuda"))
        MostrarAyuda();
    else if (clave == QLatin1String("AcercaDe"))
        MostrarAcercaDe();
}

void PanelConfiguracion::ProcesoBorrarLog()
{
    // Any answer but Yes cancels, and the cancellation is logged as a system event.
    if (ui::Pregunta(QStringLiteral("¿Desea continuar?"), QStringLiteral("Va a borrar el registro de log"), this)
        != ui::vbYes) {
        EscribirLogSistema(QStringLiteral("Abortado intento de borrado de log."));
        return;
    }
    if (!BorrarTodoElLog()) {
        // The message names the panel through the profile's name.
        const QString texto = perfil_.nombre + QStringLiteral("(ProcesoBorrarLog): Error sin determinar.");
        InformarError(texto, this);
        return;
    }
    // The log counter restarts along with the emptied log.
    estado().ContadorLog = 0;
    EscribirLogSistema(QStringLiteral("Log borrado."));
    ui::Mensaje(QStringLiteral("Log borrado."), ui::Botones::Aceptar, {}, ui::Icono::Informacion, this);
}

void PanelConfiguracion::convertirPrecios(bool aEuros)
{
    // Both prices are read first, so a box without a number changes nothing.
    const auto gasoil = num::LeerSimple(txtPrecioGasoil->text());
    const auto gasolina = num::LeerSimple(txtPrecioGasolina->text());
    if (!gasoil || !gasolina) {
        ui::Mensaje(QStringLiteral("ERROR: Los precios de combustible deben ser numericos."), ui::Botones::Aceptar,
                    {}, ui::Icono::Exclamacion, this);
        return;
    }
    // Euros keep the decimals chosen in the panel, not the stored ones (a
    // first run has none stored yet).
    QRadioButton* elegida = seleccionada(gDecimales);
    // Example: on a first run with "1 decimal" checked, 1 is used rather than the stored value.
    const int decimales = elegida ? gDecimales.valores[gDecimales.opciones.indexOf(elegida)].toInt()
                                  : estado().Configuracion.DecimalesEuro;
    // Euros are formatted with the "0.00" pattern and pesetas with "0".
    const auto convertir = [aEuros, decimales](float v) {
        return aEuros ? num::FormatoSimple(PesetasAEuros(v, decimales), QStringLiteral("0.00"))
                      : num::FormatoSimple(EurosAPesetas(v), QStringLiteral("0"));
    };
    txtPrecioGasoil->setText(convertir(*gasoil));
    txtPrecioGasolina->setText(convertir(*gasolina));
}

void PanelConfiguracion::ConviertePreciosEuros() { convertirPrecios(true); }
void PanelConfiguracion::ConviertePreciosPesetas() { convertirPrecios(false); }

// Opens a file dialog for programs with the given title and starting file name. The filter comes
// from FiltroEjecutables with a trailing bar.
void PanelConfiguracion::buscarPrograma(QLineEdit* caja, const QString& titulo, const QString& fichero)
{
    ui::PeticionFichero p;
    p.titulo = titulo;
    p.filtro = FiltroEjecutables(QStringLiteral("Ejecutables"), true);
    p.nombreInicial = fichero;
    const QString elegido = ui::AbrirFichero(p, this);
    if (!elegido.isEmpty()) // a cancelled dialog keeps the box
        caja->setText(elegido);
}

void PanelConfiguracion::ProcesoBuscarManualWinzip()
{
    buscarPrograma(txtRutaWinZip, QStringLiteral("Indique posición del ejecutable del WinZip"),
                   QStringLiteral("winzip32.exe"));
}

void PanelConfiguracion::ProcesoBuscarManualExcel()
{
    buscarPrograma(txtRutaExcel, QStringLiteral("Indique posición del ejecutable del Excel"),
                   QStringLiteral("excel.exe"));
}

void PanelConfiguracion::MostrarAyuda()
{
    ui::Mensaje(kMensajeNoImplementado, ui::Botones::Aceptar, {}, ui::Icono::Informacion, this);
}

void PanelConfiguracion::MostrarAcercaDe()
{
    ui::Mensaje(QStringLiteral("Configurador de la aplicacion. Versión 1.1"), ui::Botones::Aceptar, {},
                ui::Icono::Informacion, this);
}

void PanelConfiguracion::BuscarNavCor(const QString& modo)
{
    // The locator reads the mode and the panel number from estadoConfig, so both are set before it
    // opens.
    estadoConfig().ModoBuscarNavCor = modo;
    estadoConfig().PanelConfiguracionActivo = perfil_.numero;
    ui::RegistroVentanas::abrir(QStringLiteral("BuscarNavCor"), this);
    // Whichever way the locator closed, the box goes to the record in memory.
    auto& c = estado().Configuracion;
    // "N" copies the browser box and any other mode the mail box. The record in memory changes
    // without a save, and the constructor's first-run branch reads it back.
    if (modo == QLatin1String("N"))
        c.PosicionNavegador = txtPosicionNavegador->text();
    else
        c.PosicionCorreo = txtPosicionCorreo->text();
}

// Unticking empties the user and password boxes before disabling them, so ControlesARegistro then
// reads no user and clears the stored mail password.
void PanelConfiguracion::autentificacionCambiada(bool marcada)
{
    if (!marcada) {
        txtUsuarioSMTP->clear();
        txtPasswordSMTP->clear();
    }
    txtUsuarioSMTP->setEnabled(marcada);
    txtPasswordSMTP->setEnabled(marcada);
}

bool PanelConfiguracion::eventFilter(QObject* o, QEvent* e)
{
    // A double click on a path box replaces its text with the start-up default, and returning true
    // keeps the box from also handling the click.
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == txtPosicionNavegador) {
            txtPosicionNavegador->setText(PosicionNavegadorDefecto());
            return true;
        }
        if (o == txtPosicionCorreo) {
            txtPosicionCorreo->setText(PosicionCorreoDefecto());
            return true;
        }
    }
    if (e->type() == QEvent::Wheel) {
        // Scrolling the panel with the wheel passes over its lists: a list
        // changes by the wheel only once the user has put the focus on it,
        // otherwise the wheel goes on to the page that holds it.
        if (auto* c = qobject_cast<QComboBox*>(o); c && !c->hasFocus()) {
            e->ignore();
            // Returning true keeps the list from acting on the wheel.
            return true;
        }
    }
    // Everything else, including the wheel over a list that has focus, follows the normal path.
    return QDialog::eventFilter(o, e);
}

} // namespace kov::config

// Registers kov::config::Configurar under "Configurar", the name this file's panel profile also
// uses as its object name.
KOV_REGISTRAR_VENTANA(kov::config::Configurar, "Configurar", "Panel de configuración");
// Registers kov::config::Configurar2 under "Configurar2", matching panel 2's profile name.
KOV_REGISTRAR_VENTANA(kov::config::Configurar2, "Configurar2", "Panel de configuración");
