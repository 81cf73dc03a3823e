/*
 * Checks, with Qt Test, that the two configuration panels, Configurar and Configurar2, load the
 * configuration record, change it through their controls, and save it the same way to kovalis.cfg
 * and to the record in memory. A typical test writes registroBase with EscribirConfiguracion,
 * loads it with LeerConfiguracion, opens a panel with abrirPanel, sets controls with aplicar,
 * saves, then reads the file back through leerFichero and compares the fields through campos. The
 * record in estado(), its configured flag and the file are shared state, so the order of writing,
 * loading and opening matters; init resets the configuration state before every test.
 * GuionVentanas scripts the modal windows the panels open, and kovtest::Entorno supplies the file,
 * the log and the queued answers to message boxes.
 */
#include "GuionVentanas.h"
#include "support/Entorno.h"

#include "app/MostrarTabla.h"
#include "base/Configuracion.h"
#include "base/Contrasenas.h"
#include "base/Estado.h"
#include "config/EstadoConfig.h"
#include "config/PanelConfiguracion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <memory>

using namespace kov;
using kov::config::PanelConfiguracion;

namespace {

// Every field of the record as text, by name.
QMap<QString, QString> campos(const RegistroConfiguracion& r)
{
    // Keys are the field names themselves, so a case's "Campo=valor" text can look a field up
    // directly. QMap keeps them in name order, which fixes the order of the comparisons in
    // idaYVuelta.
    QMap<QString, QString> m;
// N turns a numeric field into decimal text, so a flag stored as -1 reads "-1", the same form the
// test cases use; T copies a text field unchanged.
#define N(f) m.insert(QStringLiteral(#f), QString::number(r.f))
#define T(f) m.insert(QStringLiteral(#f), r.f)
    // Every field of the record must appear here once: a field left out is never compared, and an
    // expected change that names it fails the contains check in idaYVuelta.
    N(MostrarAvisos); N(AvisosAlInicio); T(ModoEntradaDatos); T(Moneda); N(GestorErroresEntrada);
    N(GestorErroresNumericos); N(InvierteAhorro); N(PideCredito); N(BaseDatosActiva); N(Reservado1);
    N(DecimalesEuro); N(ModoInicio); T(CaracterInicializacion); N(PreguntarSalir); N(PreguntarInicializar);
    T(RegistroNombre); T(RegistroOrganizacion); T(RegistroTipo); T(RegistroEmail); T(RegistroProvincia);
    T(RegistroPais); N(AccesoInternet); T(PrecioGasoil); T(PrecioGasolina); T(VentanaInicio); N(SinContrasena);
    T(ContrasenaAcceso); N(DatosSoloLectura); N(PuertoOBD); T(ServidorSMTP); T(EmailSMTP); T(UsuarioSMTP);
    T(PasswordSMTP); T(PosicionNavegador); T(PosicionCorreo); T(SeccionInicio); T(TipoPanelConfiguracion);
    T(TipoWindows); T(TipoProcesador); N(Reservado2); T(Reservado3); T(UrlActualizacion);
    N(ActualizacionCompleta); N(ActualizacionAutomatica); N(TipoConexion); T(UrlProxy); N(PuertoProxy); T(Idioma);
    T(RutaWinZip); T(RutaExcel); N(LogActivo); N(LineasMaximasLog); N(LogInfoActivo); N(LogSeguridadActivo);
    N(LogErrorActivo); N(LogSistemaActivo); N(AceptadasCondiciones);
#undef N
#undef T
    return m;
}

// A stored record in the form the panels keep it, with something in every
// field a panel could disturb.
RegistroConfiguracion registroBase()
{
    RegistroConfiguracion r;
    // Flags use the convention the round-trip cases rely on: -1 for ticked and 0 for unticked, so
    // a box set to 1 in a case expects -1 in the file.
    r.MostrarAvisos = -1;
    r.AvisosAlInicio = 0;
    r.ModoEntradaDatos = QStringLiteral("Medio");
    r.Moneda = QStringLiteral("Euros");
    r.GestorErroresEntrada = -1;
    r.GestorErroresNumericos = 0;
    r.InvierteAhorro = -1;
    r.PideCredito = 0;
    r.BaseDatosActiva = -1;
    // Reserved fields get values that no control sets, so a panel that rewrote them on save would
    // break the round trip.
    r.Reservado1 = 7;
    r.DecimalesEuro = 1;
    // In the encoding the cases below show (10 plus the chosen number, so "memoria 3" gives 13),
    // 14 is the memory start mode with 4.
    r.ModoInicio = 14;
    r.CaracterInicializacion = QStringLiteral("0");
    r.PreguntarSalir = 0;
    r.PreguntarInicializar = -1;
    r.RegistroNombre = QStringLiteral("Ana");
    r.RegistroOrganizacion = QStringLiteral("Casa");
    r.RegistroTipo = QStringLiteral("Privado");
    r.RegistroEmail = QStringLiteral("ana@example.org");
    r.RegistroProvincia = QStringLiteral("Soria");
    r.RegistroPais = QStringLiteral("España");
    r.AccesoInternet = -1;
    r.PrecioGasoil = QStringLiteral("0,95");
    r.PrecioGasolina = QStringLiteral("1,05");
    r.VentanaInicio = QStringLiteral("Principal");
    r.SinContrasena = 0;
    // The access password is stored in its protected form, as a panel saves it, so an unchanged
    // panel must keep that form byte for byte.
    r.ContrasenaAcceso = contrasenas::Proteger(QStringLiteral("vieja"));
    r.DatosSoloLectura = 0;
    // Port 2 differs from the first-run default of 1 checked in primeraVez, so an untouched panel
    // that fell back to the default would change it.
    r.PuertoOBD = 2;
    r.ServidorSMTP = QStringLiteral("smtp.example.org");
    r.EmailSMTP = QStringLiteral("yo@example.org");
    r.UsuarioSMTP = QStringLiteral("usuario");
    // The mail password is stored as typed; the case "clave nueva" expects the file to hold
    // exactly the typed text, and contrasenasNoSeMuestran checks that the panels do not put it
    // back in their box.
    r.PasswordSMTP = QStringLiteral("claveSMTP");
    r.PosicionNavegador = QStringLiteral("/usr/bin/navegador");
    r.PosicionCorreo = QStringLiteral("/usr/bin/correo");
    r.SeccionInicio = QStringLiteral("Historicos");
    r.TipoPanelConfiguracion = QStringLiteral("Junto");
    r.TipoWindows = QStringLiteral("Windows 2000");
    r.TipoProcesador = QStringLiteral("Intel Pentium III");
    r.Reservado2 = 123456;
    r.Reservado3 = QStringLiteral("reservado");
    // Ends with a slash, the form the panels save ("url sin barra" shows a slash being appended),
    // so an unchanged URL must come back as it is.
    r.UrlActualizacion = QStringLiteral("https://ejemplo.example/act/");
    r.ActualizacionCompleta = 0;
    r.ActualizacionAutomatica = -1;
    r.TipoConexion = 2;
    r.UrlProxy = QStringLiteral("proxy.viejo");
    // Address and port are both filled because an empty port box clears the address as well
    // ("proxy sin puerto"), and the pair must survive an untouched save.
    r.PuertoProxy = 3128;
    r.Idioma = QStringLiteral("Español");
    r.RutaWinZip = QStringLiteral("/opt/zip");
    r.RutaExcel = QStringLiteral("/opt/hoja");
    r.LogActivo = -1;
    // 5000 lines is inside the accepted range; guardadoFallido shows that 9999999999 is refused.
    r.LineasMaximasLog = 5000;
    r.LogInfoActivo = -1;
    r.LogSeguridadActivo = -1;
    r.LogErrorActivo = -1;
    r.LogSistemaActivo = -1;
    r.AceptadasCondiciones = -1;
    return r;
}

// Panel 1 is Configurar, and any other number gives Configurar2. The caller owns the panel, which
// is destroyed when the pointer goes out of scope; idaYVuelta relies on this to close the first
// panel before it opens the second.
std::unique_ptr<PanelConfiguracion> abrirPanel(int numero)
{
    if (numero == 1)
        return std::make_unique<config::Configurar>();
    return std::make_unique<config::Configurar2>();
}

// Sets controls from "nombre=valor;nombre=valor": check boxes and option
// buttons take 1/0, boxes and combos take their text.
void aplicar(PanelConfiguracion& p, const QString& acciones)
{
    // Empty pieces are skipped, so an empty string or a trailing ';' applies nothing, which the
    // "nada cambia" case needs.
    for (const QString& a : acciones.split(u';', Qt::SkipEmptyParts)) {
        const QString nombre = a.section(u'=', 0, 0);
        // section(u'=', 1) takes everything after the first '=', so a value may itself contain
        // '=', and an empty value such as "txtProxy=" clears a box.
        const QString valor = a.section(u'=', 1);
        // findChild searches every descendant, so a control on any page of the tabbed panel is
        // found. Combos are set with setEditText, which types into an editable combo, so values
        // outside its list, such as memory 7, can be entered.
        QObject* o = p.findChild<QObject*>(nombre);
        // A name with no matching control records a failure and leaves this helper before the
        // remaining pairs are applied.
        QVERIFY2(o, qPrintable(nombre));
        // Both kinds of button are ticked only by "1"; any other value, "0" included, unticks. For
        // this reason cases select an option by ticking it with 1 rather than by unticking its
        // neighbour.
        if (auto* r = qobject_cast<QRadioButton*>(o))
            r->setChecked(valor == QLatin1String("1"));
        else if (auto* c = qobject_cast<QCheckBox*>(o))
            c->setChecked(valor == QLatin1String("1"));
        else if (auto* l = qobject_cast<QLineEdit*>(o))
            l->setText(valor);
        else if (auto* cb = qobject_cast<QComboBox*>(o))
            cb->setEditText(valor);
        else
            QFAIL(qPrintable(QStringLiteral("control sin tipo conocido: ") + nombre));
    }
}

// Reads a line edit, or the current text of a combo, by name. A missing control gives "<no
// existe>", so a comparison fails with a readable value instead of dereferencing null.
QString texto(PanelConfiguracion& p, const char* nombre)
{
    if (auto* l = p.findChild<QLineEdit*>(QLatin1String(nombre)))
        return l->text();
    if (auto* c = p.findChild<QComboBox*>(QLatin1String(nombre)))
        return c->currentText();
    return QStringLiteral("<no existe>");
}

// True only if a button with that name exists and is checked; a missing control reads as unticked.
bool marcado(PanelConfiguracion& p, const char* nombre)
{
    auto* b = p.findChild<QAbstractButton*>(QLatin1String(nombre));
    return b && b->isChecked();
}

// Reads kovalis.cfg from the test environment and decodes it. An incomplete record only produces a
// warning, and the decoded record is still returned so the field comparisons can show what
// differs.
RegistroConfiguracion leerFichero(const kovtest::Entorno& e)
{
    bool completo = false;
    const RegistroConfiguracion r = DeserializarConfiguracion(e.leer(QStringLiteral("kovalis.cfg")), &completo);
    if (!completo)
        qWarning("kovalis.cfg no contiene un registro completo");
    return r;
}

// One round-trip case: the controls to set and only the fields expected to change. soloPanel1
// keeps a case off Configurar2, where the control it needs is disabled (see optEuskara in
// listasSistemaYCarpetas).
struct Caso {
    const char* nombre;
    const char* acciones;
    const char* esperado; // "Campo=valor;...": fields that change; every other keeps its value
    bool soloPanel1 = false;
};

} // namespace

// Each private slot is a test function; a slot ending in _data supplies the rows on which its
// namesake runs once per row.
class TstConfigurar : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before every test function, so each one starts from a reset configuration
    // state rather than from what the previous test left behind.
    void init() { config::reiniciarEstadoConfig(); }

    void idaYVuelta_data();
    void idaYVuelta();
    void primeraVez_data();
    void primeraVez();
    void guardadoFallido_data();
    void guardadoFallido();
    void contrasenasNoSeMuestran();
    void autentificacionDesmarcadaVaciaUsuario();
    void localizador();
    void localizadorCentrado();
    void conversionPrecios();
    void preciosTecleados_data();
    void preciosTecleados();
    void defectoConservaCondiciones_data();
    void defectoConservaCondiciones();
    void borrarLog();
    void listasSistemaYCarpetas();
    void paginas_data();
    void paginas();
    void tiposPanel();
    void ruedaSobreListas_data();
    void ruedaSobreListas();
};

void TstConfigurar::idaYVuelta_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("acciones");
    // panel chooses Configurar (1) or Configurar2 (2). Some rows check what is not saved: "directa
    // guarda proxy" types a new proxy but expects only TipoConexion to change, "usuario nuevo
    // guarda clave" keeps the stored mail password, and "proxy sin puerto" clears the address
    // along with the port.
    QTest::addColumn<QString>("esperado");

    // Worked values: "memoria 3" stores 10+3 = 13. "memoria 2.5 a par" rounds half to even, 2.5 to
    // 2, giving 12, and the log cases agree (2.5 to 2, 3.5 to 4). A dot followed by three digits
    // is a thousands mark ("12.000" gives 12000), while "0.1234567890123456" is saved with a
    // decimal comma and all sixteen digits.
    const QList<Caso> casos = {
        {"nada cambia", "", ""},
        {"avisos", "chkMostrarAvisos=0;chkAvisosMantenimiento=1", "MostrarAvisos=0;AvisosAlInicio=-1"},
        {"gestor errores", "chkErroresEntrada=0;chkErroresNumericos=1", "GestorErroresEntrada=0;GestorErroresNumericos=-1"},
        {"credito e inversion", "chkInvierte=0;chkPideCredito=1", "InvierteAhorro=0;PideCredito=-1"},
        {"varios flags", "chkBaseDatos=0;chkPreguntarSalir=1;chkInternet=0;chkPreguntarInicializar=0;chkDatosSoloLectura=1",
         "BaseDatosActiva=0;PreguntarSalir=-1;AccesoInternet=0;PreguntarInicializar=0;DatosSoloLectura=-1"},
        {"actualizacion", "chkActualizacionCompleta=1;chkActualizacionAutomatica=0",
         "ActualizacionCompleta=-1;ActualizacionAutomatica=0"},
        {"log", "chkHacerLog=0;chkLogError=0;chkLogInfo=0;chkLogSeguridad=0;chkLogSistema=0",
         "LogActivo=0;LogErrorActivo=0;LogInfoActivo=0;LogSeguridadActivo=0;LogSistemaActivo=0"},
        {"condiciones", "chkAceptadasCondiciones=0", "AceptadasCondiciones=0"},
        {"modo basico", "optModoBasico=1", "ModoEntradaDatos=Basico"},
        {"modo avanzado", "optModoAvanzado=1", "ModoEntradaDatos=Avanzado"},
        {"pesetas", "optMonedaPesetas=1", "Moneda=Pesetas"},
        {"sin decimales", "optDecimalesEuro0=1", "DecimalesEuro=0"},
        {"dos decimales", "optDecimalesEuro2=1", "DecimalesEuro=2"},
        {"inicio vacio", "optInicioVacio=1", "ModoInicio=0"},
        {"inicio ejemplo", "optInicioEjemplo=1", "ModoInicio=1"},
        {"inicio guardados", "optInicioDatosGuardados=1", "ModoInicio=2"},
        {"memoria 3", "optInicioMemoria=1;cbInicioMemoria=3", "ModoInicio=13"},
        {"memoria 7 fuera de lista", "optInicioMemoria=1;cbInicioMemoria=7", "ModoInicio=17"},
        {"memoria 2.5 a par", "optInicioMemoria=1;cbInicioMemoria=2.5", "ModoInicio=12"},
        {"caracter vacio", "optCaracterInicializacionVacio=1", "CaracterInicializacion="},
        {"amortizacion", "optMolvane=1", "VentanaInicio=Amortizacion"},
        {"COM4", "optCOM4=1", "PuertoOBD=4"},
        {"carpetas", "chkCarpetas=1", "TipoPanelConfiguracion=Carpetas"},
        {"precios", "txtPrecioGasoil=119;txtPrecioGasolina=1,234", "PrecioGasoil=119;PrecioGasolina=1,234"},
        {"precio con 16 cifras", "txtPrecioGasolina=0.1234567890123456", "PrecioGasolina=0,1234567890123456"},
        {"acceso libre", "optAccesoLibre=1", "SinContrasena=-1;ContrasenaAcceso="},
        {"nueva contraseña", "txtPasswordAcceso=secreta", "ContrasenaAcceso=HASH:secreta"},
        {"correo", "txtServidorSMTP=mail.example.net;txtEmailSMTP=otro@example.net",
         "ServidorSMTP=mail.example.net;EmailSMTP=otro@example.net"},
        {"usuario nuevo guarda clave", "txtUsuarioSMTP=pepe", "UsuarioSMTP=pepe"},
        {"clave nueva", "txtPasswordSMTP=nueva", "PasswordSMTP=nueva"},
        {"sin autentificacion", "chkAutentificacionSMTP=0", "UsuarioSMTP=;PasswordSMTP="},
        {"rutas programas", "txtPosicionNavegador=/usr/bin/otro;txtPosicionCorreo=;txtRutaWinZip=;txtRutaExcel=/x/hoja",
         "PosicionNavegador=/usr/bin/otro;PosicionCorreo=;RutaWinZip=;RutaExcel=/x/hoja"},
        {"listas", "cbFormularioInicio=Utiles;cbTipoWindows=Windows XP;cbTipoMicro=Otro micro",
         "SeccionInicio=Utiles;TipoWindows=Windows XP;TipoProcesador=Otro micro"},
        {"url sin barra", "txtUrlActualizacion=http://act.example", "UrlActualizacion=http://act.example/"},
        {"url vacia", "txtUrlActualizacion=", "UrlActualizacion=/"},
        {"directa guarda proxy", "optConexionDirecta=1;txtUrlProxy=nuevo;txtProxy=9", "TipoConexion=1"},
        {"por defecto", "optConexionDefecto=1", "TipoConexion=0"},
        {"proxy con puerto", "txtUrlProxy=proxy.nuevo;txtProxy=8080", "UrlProxy=proxy.nuevo;PuertoProxy=8080"},
        {"proxy sin puerto", "txtUrlProxy=proxy.nuevo;txtProxy=", "UrlProxy=;PuertoProxy=0"},
        {"idioma euskara", "cbIdioma=Euskara", "", true},
        {"log vacio", "txtLinMaxLog=", "LineasMaximasLog=0"},
        {"log con miles", "txtLinMaxLog=12.000", "LineasMaximasLog=12000"},
        {"log 2.5", "txtLinMaxLog=2.5", "LineasMaximasLog=2"},
        {"log 3.5", "txtLinMaxLog=3.5", "LineasMaximasLog=4"},
    };
    // Every case runs on both panels, with rows named "Configurar <case>" and "Configurar2
    // <case>", because both panels must write the same record from the same controls.
    for (int panel : {1, 2}) {
        for (const Caso& c : casos) {
            if (c.soloPanel1 && panel != 1)
                continue;
            QTest::addRow("%s %s", panel == 1 ? "Configurar" : "Configurar2", c.nombre)
                << panel << QString::fromUtf8(c.acciones) << QString::fromUtf8(c.esperado);
        }
    }
}

// Stored record -> panel -> controls changed -> file; every field checked
// from the file's bytes; then a restart and a save through the other panel
// give back exactly the same bytes.
void TstConfigurar::idaYVuelta()
{
    QFETCH(int, panel);
    QFETCH(QString, acciones);
    QFETCH(QString, esperado);

    // Each test creates its own kovtest::Entorno; every file and log read below goes through it.
    kovtest::Entorno e;
    const RegistroConfiguracion base = registroBase();
    // The file is written first and then loaded, so the panel opens on a configured program with
    // every field of registroBase in memory.
    QVERIFY(EscribirConfiguracion(base));
    LeerConfiguracion();
    QVERIFY(estado().ProgramaConfigurado);

    {
        // The panel exists only inside this block and is destroyed before the file is read, so the
        // second half of the test starts with no panel open.
        auto p = abrirPanel(panel);
        aplicar(*p, acciones);
        // A successful save both writes the file and updates the record in memory, and the
        // comparison after the block relies on both.
        QVERIFY(p->GuardarConfiguracion());
    }
    const RegistroConfiguracion guardado = leerFichero(e);
    QCOMPARE(estado().Configuracion, guardado);

    // The expected values start as the base record and are overridden by the case's pairs, so any
    // field the case does not name must come back unchanged.
    QMap<QString, QString> esperados = campos(base);
    QString claveNueva;
    for (const QString& par : esperado.split(u';', Qt::SkipEmptyParts)) {
        const QString campo = par.section(u'=', 0, 0);
        const QString valor = par.section(u'=', 1);
        // A name that is not a record field is an error in the case; it is caught here instead of
        // passing silently.
        QVERIFY2(esperados.contains(campo), qPrintable(campo));
        // A "HASH:" value carries the typed access password. Its stored form is not a fixed text,
        // so it is checked through contrasenas below rather than compared.
        if (valor.startsWith(QLatin1String("HASH:")))
            claveNueva = valor.mid(5);
        else
            esperados[campo] = valor;
    }
    QMap<QString, QString> obtenidos = campos(guardado);
    // The protected password is removed from both maps so the loop below skips it. The stored text
    // must be recognised as protected, must match the typed password, and must not contain it in
    // readable form.
    if (!claveNueva.isEmpty()) {
        const QString h = obtenidos.take(QStringLiteral("ContrasenaAcceso"));
        esperados.remove(QStringLiteral("ContrasenaAcceso"));
        QVERIFY(contrasenas::EsProtegida(h));
        QVERIFY(contrasenas::Coincide(h, claveNueva));
        QVERIFY(!h.contains(claveNueva));
    }
    // Comparing "Campo=valor" strings puts the field name into the failure message, so a mismatch
    // shows which field differs.
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
        QCOMPARE(QStringLiteral("%1=%2").arg(it.key(), obtenidos.value(it.key())),
                 QStringLiteral("%1=%2").arg(it.key(), it.value()));

    // Restart, then the other panel shows and saves the record unchanged.
    const QByteArray bytes = e.leer(QStringLiteral("kovalis.cfg"));
    // Clearing the record and the configured flag acts as a restart; LeerConfiguracion must then
    // set the flag again from the file.
    estado().Configuracion = RegistroConfiguracion{};
    estado().ProgramaConfigurado = false;
    LeerConfiguracion();
    QVERIFY(estado().ProgramaConfigurado);
    {
        // The other panel saves without any change. Identical bytes show that each panel loads and
        // writes every field the same way as the other.
        auto p = abrirPanel(panel == 1 ? 2 : 1);
        QVERIFY(p->GuardarConfiguracion());
    }
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), bytes);
}

void TstConfigurar::primeraVez_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("salida");
    // Five ways out for each panel: the two buttons, the two menu actions, and closing the window.
    for (int panel : {1, 2})
        for (const char* s : {"Retroceder", "Guardar", "menuSalir", "menuGuardar", "cierre"})
            QTest::addRow("%s %s", panel == 1 ? "Configurar" : "Configurar2", s) << panel << QString::fromLatin1(s);
}

// No configuration file: the panel shows its defaults (over what start-up
// already put in memory) and every way out saves once.
void TstConfigurar::primeraVez()
{
    QFETCH(int, panel);
    QFETCH(QString, salida);
    kovtest::Entorno e;
    // The log is switched on before anything runs, so the checks at the end see every line of this
    // session.
    e.activarLog();
    // With no kovalis.cfg, the read leaves the program unconfigured, which sends the panel down
    // its first-run path.
    LeerConfiguracion();
    QVERIFY(!estado().ProgramaConfigurado);
    // What the conditions and profile windows left in memory.
    estado().Configuracion.AceptadasCondiciones = -1;
    estado().Configuracion.LogActivo = -1;
    estado().Configuracion.RegistroNombre = QStringLiteral("General");

    // The panel opens over the values set above: its defaults fill the boxes, but those three
    // fields must survive.
    auto p = abrirPanel(panel);
    // The price boxes show the first-run defaults in pesetas, 119 and 131.
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("119"));
    QCOMPARE(texto(*p, "txtPrecioGasolina"), QStringLiteral("131"));
    QCOMPARE(texto(*p, "cbTipoWindows"), QStringLiteral("Windows 98 SE"));
    QCOMPARE(texto(*p, "cbFormularioInicio"), QStringLiteral("Gestion"));
    QVERIFY(marcado(*p, "optMonedaPesetas"));
    QVERIFY(marcado(*p, "optModoAvanzado"));
    QVERIFY(marcado(*p, "chkAceptadasCondiciones")); // accepted at start-up, stays accepted
    // Mail authentication starts ticked on a first run, so the user box is enabled.
    QVERIFY(p->findChild<QLineEdit*>(QStringLiteral("txtUsuarioSMTP"))->isEnabled());

    // One change is made so the exit has something to save; the save must happen on every way out.
    aplicar(*p, QStringLiteral("chkLogInfo=1"));
    // The "cierre" exit shows the panel and then closes its window, as a user would.
    if (salida == QLatin1String("cierre")) {
        p->show();
        p->close();
    }
    else if (salida.startsWith(QLatin1String("menu")))
        p->findChild<QAction*>(salida)->trigger();
    else
        p->PulsarBoton(salida);
    // Every exit hides the panel and leaves the program configured.
    QVERIFY(!p->isVisible());
    QVERIFY(estado().ProgramaConfigurado);

    const RegistroConfiguracion r = leerFichero(e);
    QCOMPARE(estado().Configuracion, r);
    // AceptadasCondiciones, LogActivo and RegistroNombre keep what was in memory before the panel
    // opened; the other fields checked here are the panel's first-run defaults.
    QCOMPARE(r.AceptadasCondiciones, int16_t(-1));
    QCOMPARE(r.RegistroNombre, QStringLiteral("General"));
    QCOMPARE(r.PrecioGasoil, QStringLiteral("119"));
    QCOMPARE(r.Moneda, QStringLiteral("Pesetas"));
    QCOMPARE(r.DecimalesEuro, int16_t(2));
    QCOMPARE(r.SinContrasena, int16_t(-1));
    QCOMPARE(r.PuertoOBD, int16_t(1));
    QCOMPARE(r.TipoPanelConfiguracion, QStringLiteral("Junto"));
    QCOMPARE(r.UrlActualizacion, config::UrlActualizacionDefecto());
    QCOMPARE(r.Idioma, QStringLiteral("Español"));
    QCOMPARE(r.ActualizacionCompleta, int16_t(-1));
    QCOMPARE(r.TipoProcesador, QStringLiteral("Pentium"));
    // The defaults that differ between the panels.
    QCOMPARE(r.MostrarAvisos, int16_t(panel == 1 ? 0 : -1));
    QCOMPARE(r.AvisosAlInicio, int16_t(panel == 1 ? 0 : -1));
    QCOMPARE(r.BaseDatosActiva, int16_t(panel == 1 ? -1 : 0));

    // Saved once, logged after the write.
    const QStringList log = e.log();
    // Exactly one save line, so no exit path may save twice.
    QCOMPARE(log.filter(QStringLiteral("Configuración guardada")).size(), 1);
    // The two panels write different texts when they are left, and each must appear exactly once.
    const QString salidaLog = panel == 1 ? QStringLiteral("Salida de configuración") : QStringLiteral("Salir de configuración");
    QVERIFY(log.filter(salidaLog).size() == 1);

    // Reopening in the same run shows the stored record; leaving writes nothing.
    QFile::remove(e.fichero(QStringLiteral("kovalis.cfg")));
    // The file was deleted, so the reopened panel can only show the record held in memory, and any
    // write on leaving would create the file again.
    auto p2 = abrirPanel(panel == 1 ? 2 : 1);
    QCOMPARE(texto(*p2, "txtPrecioGasoil"), QStringLiteral("119"));
    p2->PulsarBoton(QStringLiteral("Retroceder"));
    // No file after Retroceder: leaving an unchanged panel on a configured program writes nothing.
    QVERIFY(!QFile::exists(e.fichero(QStringLiteral("kovalis.cfg"))));
}

void TstConfigurar::guardadoFallido_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("configurado");
    QTest::addColumn<QString>("fallo");
    // Each failure is tried on both panels: a write into a missing folder, and values the save
    // refuses (a port that is not a number, port 70000, memory number 40000, a line count past the
    // range, text after a number, a price with a thousands comma before a decimal dot). The
    // "primera vez" row fails on an unconfigured program.
    for (int panel : {1, 2}) {
        const char* n = panel == 1 ? "Configurar" : "Configurar2";
        QTest::addRow("%s carpeta inexistente", n) << panel << true << QStringLiteral("carpeta");
        QTest::addRow("%s puerto no numerico", n) << panel << true << QStringLiteral("txtProxy=abc");
        QTest::addRow("%s puerto fuera de rango", n) << panel << true << QStringLiteral("txtProxy=70000");
        QTest::addRow("%s memoria fuera de rango", n)
            << panel << true << QStringLiteral("optInicioMemoria=1;cbInicioMemoria=40000");
        QTest::addRow("%s lineas fuera de rango", n) << panel << true << QStringLiteral("txtLinMaxLog=9999999999");
        QTest::addRow("%s lineas con palabra", n) << panel << true << QStringLiteral("txtLinMaxLog=500 lineas");
        QTest::addRow("%s memoria no numerica", n)
            << panel << true << QStringLiteral("optInicioMemoria=1;cbInicioMemoria=3a");
        QTest::addRow("%s precio no numerico", n) << panel << true << QStringLiteral("txtPrecioGasolina=1,000.5");
        QTest::addRow("%s primera vez", n) << panel << false << QStringLiteral("txtProxy=abc;optConexionProxy=1");
    }
}

// A failed save shows the panel's message, logs the error, and leaves the
// record in memory and the file exactly as they were.
void TstConfigurar::guardadoFallido()
{
    QFETCH(int, panel);
    QFETCH(bool, configurado);
    QFETCH(QString, fallo);
    kovtest::Entorno e;
    RegistroConfiguracion base = registroBase();
    // Configured rows write and load the file. The unconfigured row only puts an empty record in
    // memory and writes no file.
    if (configurado) {
        QVERIFY(EscribirConfiguracion(base));
        LeerConfiguracion();
    } else {
        base = RegistroConfiguracion{};
        estado().Configuracion = base;
    }
    // The log is switched on after the setup, so the lines checked below come from the failed
    // save.
    e.activarLog();
    // base is read back from memory after loading, so the final comparison uses the record the
    // panel started from.
    base = estado().Configuracion;
    // The file's bytes before the save; a failed save must leave them exactly as they are.
    const QByteArray antes = e.leer(QStringLiteral("kovalis.cfg"));
    const QString rutaBuena = estado().RutaAplicacion;

    auto p = abrirPanel(panel);
    // Valid changes are made before the failing one. The failed save must drop them too, so
    // neither the unticked box nor price 77 may reach memory or the file.
    aplicar(*p, QStringLiteral("chkMostrarAvisos=0;txtPrecioGasoil=77"));
    // Pointing the application folder at a path that does not exist makes the file write itself
    // fail.
    if (fallo == QLatin1String("carpeta"))
        estado().RutaAplicacion = e.fichero(QStringLiteral("no/existe"));
    else
        aplicar(*p, fallo);
    // Earlier messages are cleared, so only the message from this save is compared.
    e.dialogos().mensajes.clear();
    QVERIFY(!p->GuardarConfiguracion());
    // The good path is restored straight away, so the file reads later in this test use it.
    estado().RutaAplicacion = rutaBuena;

    // Each panel has its own message text, and it is compared exactly.
    const QString esperado = panel == 1 ? QStringLiteral("Configurar(GuardarConfiguracion): Error sin determinar.")
                                        : QStringLiteral("Configurar2(GuardarCOnfiguracion): Error sin determinar.");
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{esperado});
    const QStringList log = e.log();
    // The error is the last line of the log, with the ERROR tag and the panel's name.
    QVERIFY(log.last().endsWith(QStringLiteral("|ERROR|Configurar%1(GuardarConfiguracion): Error sin determinar")
                                    .arg(panel == 1 ? QString() : QStringLiteral("2"))));
    QVERIFY(log.filter(QStringLiteral("Configuración guardada")).isEmpty());
    QCOMPARE(estado().Configuracion, base);
    // A failure on a first run leaves the program unconfigured; a failure later leaves it
    // configured.
    QCOMPARE(estado().ProgramaConfigurado, configurado);
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), antes);
}

void TstConfigurar::contrasenasNoSeMuestran()
{
    kovtest::Entorno e;
    QVERIFY(EscribirConfiguracion(registroBase()));
    LeerConfiguracion();
    // Both panels show the restricted access and the stored mail user, but leave both password
    // boxes empty and masked, so a stored password is never displayed.
    for (int panel : {1, 2}) {
        auto p = abrirPanel(panel);
        QVERIFY(marcado(*p, "optAccesoRestringido"));
        QVERIFY(marcado(*p, "chkAutentificacionSMTP"));
        QCOMPARE(texto(*p, "txtUsuarioSMTP"), QStringLiteral("usuario"));
        auto* acceso = p->findChild<QLineEdit*>(QStringLiteral("txtPasswordAcceso"));
        auto* smtp = p->findChild<QLineEdit*>(QStringLiteral("txtPasswordSMTP"));
        QCOMPARE(acceso->text(), QString());
        QCOMPARE(smtp->text(), QString());
        QCOMPARE(acceso->echoMode(), QLineEdit::Password);
        QCOMPARE(smtp->echoMode(), QLineEdit::Password);
    }
    // The mail password is not logged either.
    e.activarLog();
    {
        // Only this save runs with the log on. Its lines must not contain the new mail password,
        // and the file must not hold the typed access password in readable form.
        auto p = abrirPanel(1);
        aplicar(*p, QStringLiteral("txtPasswordSMTP=nuevaClave;txtPasswordAcceso=otraClave"));
        QVERIFY(p->GuardarConfiguracion());
    }
    QVERIFY(e.log().filter(QStringLiteral("nuevaClave")).isEmpty());
    QVERIFY(!e.leer(QStringLiteral("kovalis.cfg")).contains("otraClave"));
    // The saved file must give no read or write permission to group or others.
    QCOMPARE(QFile::permissions(e.fichero(QStringLiteral("kovalis.cfg")))
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TstConfigurar::autentificacionDesmarcadaVaciaUsuario()
{
    kovtest::Entorno e;
    QVERIFY(EscribirConfiguracion(registroBase()));
    LeerConfiguracion();
    auto p = abrirPanel(2);
    auto* usuario = p->findChild<QLineEdit*>(QStringLiteral("txtUsuarioSMTP"));
    QVERIFY(usuario->isEnabled());
    // Unticking authentication empties and disables the user box at once, before any save.
    p->findChild<QCheckBox*>(QStringLiteral("chkAutentificacionSMTP"))->setChecked(false);
    QCOMPARE(usuario->text(), QString());
    QVERIFY(!usuario->isEnabled());
    // "Defecto" on a ticked box unticks it; selecting "Libre" empties the access box.
    p->findChild<QCheckBox*>(QStringLiteral("chkAutentificacionSMTP"))->setChecked(true);
    usuario->setText(QStringLiteral("x"));
    // Defecto unticks authentication, which the disabled user box shows, and selects free access.
    p->PulsarBoton(QStringLiteral("Defecto"));
    QVERIFY(!usuario->isEnabled());
    QVERIFY(marcado(*p, "optAccesoLibre"));
}

// The "?" buttons open the locator on the panel that is open; "Aplicar"
// writes the chosen box, "Cancelar" keeps it; either way the box reaches
// the record in memory, and only the record in memory.
void TstConfigurar::localizador()
{
    kovtest::Entorno e;
    QVERIFY(EscribirConfiguracion(registroBase()));
    LeerConfiguracion();
    const QByteArray antes = e.leer(QStringLiteral("kovalis.cfg"));
    // Every modal window opened while this object lives is scripted. Handlers run from a
    // zero-delay timer once the window is up, so the object must outlive each click.
    kovtest::GuionVentanas guion;
    QStringList titulos;
    // alAbrir runs for every window, handled or not, and here it collects titles to show which
    // locator was opened.
    guion.alAbrir = [&](QDialog* d) { titulos << d->windowTitle(); };

    // Both locator buttons open a window named "BuscarNavCor", and its title tells mail and
    // browser apart. Each cuando queues one handler, used up by the next such window, so every
    // click below queues its own.
    auto p = abrirPanel(2);
    // Mail client: typed, then "Buscar" cancelled (keeps the text), then "Aplicar".
    guion.cuando(QStringLiteral("BuscarNavCor"), [&](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("txtPosicion"))->setText(QStringLiteral("/usr/bin/cliente"));
        d->findChild<QPushButton*>(QStringLiteral("cmdBuscar"))->click(); // cancelled: keeps the text
        d->findChild<QPushButton*>(QStringLiteral("cmdAplicar"))->click();
    });
    // The checks right after each click expect the locator to have closed by then.
    p->findChild<QPushButton*>(QStringLiteral("cmdBuscarCorreo"))->click();
    QCOMPARE(titulos, QStringList{QStringLiteral("Buscar correo")});
    QCOMPARE(texto(*p, "txtPosicionCorreo"), QStringLiteral("/usr/bin/cliente"));
    QCOMPARE(texto(*p, "txtPosicionNavegador"), QStringLiteral("/usr/bin/navegador"));
    // Aplicar also puts the chosen path in the record in memory, while the file's bytes stay
    // unchanged.
    QCOMPARE(estado().Configuracion.PosicionCorreo, QStringLiteral("/usr/bin/cliente"));
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), antes);

    // Browser: the box typed in the panel, then "Cancelar" in the locator.
    p->findChild<QLineEdit*>(QStringLiteral("txtPosicionNavegador"))->setText(QStringLiteral("/opt/nav"));
    // Cancelar discards what was typed in the locator; the panel's box and the record in memory
    // keep the panel's own text, /opt/nav.
    guion.cuando(QStringLiteral("BuscarNavCor"), [](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("txtPosicion"))->setText(QStringLiteral("/no/usar"));
        d->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    });
    p->findChild<QPushButton*>(QStringLiteral("cmdBuscarNavegador"))->click();
    QCOMPARE(titulos.last(), QStringLiteral("Buscar navegador"));
    QCOMPARE(texto(*p, "txtPosicionNavegador"), QStringLiteral("/opt/nav"));
    QCOMPARE(estado().Configuracion.PosicionNavegador, QStringLiteral("/opt/nav"));

    // "Aplicar" with an empty box empties the panel's box; "Buscar" fills it.
    e.dialogos().ficheros.enqueue(QStringLiteral("/usr/bin/elegido"));
    guion.cuando(QStringLiteral("BuscarNavCor"), [](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdBuscar"))->click();
        d->findChild<QPushButton*>(QStringLiteral("cmdAplicar"))->click();
    });
    p->findChild<QPushButton*>(QStringLiteral("cmdBuscarNavegador"))->click();
    QCOMPARE(texto(*p, "txtPosicionNavegador"), QStringLiteral("/usr/bin/elegido"));
    // Aplicar with the locator's box left empty empties the panel's box.
    guion.cuando(QStringLiteral("BuscarNavCor"),
                 [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("cmdAplicar"))->click(); });
    p->findChild<QPushButton*>(QStringLiteral("cmdBuscarNavegador"))->click();
    QCOMPARE(texto(*p, "txtPosicionNavegador"), QString());

    // A double click puts the default program.
    auto* nav = p->findChild<QLineEdit*>(QStringLiteral("txtPosicionNavegador"));
    // A double click fills in the default browser, whose text ends with a space.
    QTest::mouseDClick(nav, Qt::LeftButton);
    QCOMPARE(nav->text(), config::PosicionNavegadorDefecto());
    QVERIFY(nav->text().endsWith(u' '));
}

// The locator opens centred on the screen, wherever its panel stands.
void TstConfigurar::localizadorCentrado()
{
    kovtest::Entorno e;
    // The panel is shown, moved to the corner and resized, so a locator placed relative to the
    // panel would land away from the screen's centre.
    auto p = abrirPanel(1);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    p->move(0, 0);
    p->resize(500, 400);
    kovtest::GuionVentanas guion;
    // Stays -1 until the handler runs, so the final check fails if the locator never opened.
    int desvio = -1;
    guion.cuando(QStringLiteral("BuscarNavCor"), [&](QDialog* d) {
        // Manhattan distance between the window frame's centre and the centre of the screen's
        // available area; up to 4 pixels are allowed for rounding.
        desvio = (d->frameGeometry().center() - d->screen()->availableGeometry().center()).manhattanLength();
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
        d->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    });
    p->findChild<QPushButton*>(QStringLiteral("cmdBuscarNavegador"))->click();
    QVERIFY2(desvio >= 0 && desvio <= 4, qPrintable(QString::number(desvio)));
}

void TstConfigurar::conversionPrecios()
{
    kovtest::Entorno e;
    estado().Configuracion.DecimalesEuro = 2;
    auto p = abrirPanel(1);
    aplicar(*p, QStringLiteral("txtPrecioGasoil=119;txtPrecioGasolina=131"));
    // Euros are found by dividing by the fixed rate of 166.386 pesetas per euro: 119 gives 0.7152
    // and 131 gives 0.7873, rounded to 0,72 and 0,79.
    p->findChild<QAction*>(QStringLiteral("menuConvierteEuros"))->trigger();
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("0,72"));
    QCOMPARE(texto(*p, "txtPrecioGasolina"), QStringLiteral("0,79"));
    // Back in pesetas, 0,72 gives 119.80, rounded to 120, and 0,79 gives 131.44, rounded to 131,
    // so the round trip moves the diesel price by one peseta.
    p->findChild<QAction*>(QStringLiteral("menuConviertePesetas"))->trigger();
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("120")); // 0,72 € to the nearest peseta
    QCOMPARE(texto(*p, "txtPrecioGasolina"), QStringLiteral("131"));
    // The decimals shown in the panel count, not the stored ones (a first
    // run has stored none).
    estado().Configuracion.DecimalesEuro = 0;
    aplicar(*p, QStringLiteral("txtPrecioGasoil=119;optDecimalesEuro2=1"));
    p->ConviertePreciosEuros();
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("0,72"));
    // With no decimals chosen, 0.7152 rounds to 1, which is still written with two decimals as
    // 1,00.
    aplicar(*p, QStringLiteral("txtPrecioGasoil=119;optDecimalesEuro0=1"));
    p->ConviertePreciosEuros();
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("1,00"));

    // A box without a number: an error, and neither box changes.
    aplicar(*p, QStringLiteral("txtPrecioGasoil=abc;txtPrecioGasolina=131"));
    // One box without a number stops the conversion with an error message, and the other, valid
    // box is left unconverted too.
    p->ConviertePreciosEuros();
    QVERIFY(e.dialogos().ultimoMensaje().startsWith(QStringLiteral("ERROR: ")));
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("abc"));
    QCOMPARE(texto(*p, "txtPrecioGasolina"), QStringLiteral("131"));
}

void TstConfigurar::preciosTecleados_data()
{
    QTest::addColumn<QString>("antes");    // stored by an earlier version
    QTest::addColumn<QString>("tecleado"); // "-": the box is left as shown
    QTest::addColumn<QString>("guardado"); // empty with `fallo`: the file keeps its bytes
    QTest::addColumn<bool>("fallo");
    // A single dot before three digits is a thousands mark (13.565 gives 13565), and so is a dot
    // followed later by a comma (1.000,5). A dot before one digit is a decimal point (1.5 gives
    // 1,5). 12abc and the uneven 1.00.000 are refused.
    QTest::newRow("13.565") << "1,05" << "13.565" << "13565" << false;
    QTest::newRow("1.000,5") << "1,05" << "1.000,5" << "1000,5" << false;
    QTest::newRow("1.5") << "1,05" << "1.5" << "1,5" << false;
    QTest::newRow("vacio") << "1,05" << "" << "" << false;
    QTest::newRow("12abc") << "1,05" << "12abc" << "" << true;
    QTest::newRow("1.00.000") << "1,05" << "1.00.000" << "" << true;
    // Rows with "-" save without typing: a stored 0.95 is rewritten with a comma, and a stored
    // 1.234 as 1234.
    QTest::newRow("guardado con punto") << "0.95" << "-" << "0,95" << false;
    QTest::newRow("guardado con miles") << "1.234" << "-" << "1234" << false;
}

// The petrol price typed with the keys, then a click on "Guardar".
void TstConfigurar::preciosTecleados()
{
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(QString, guardado);
    QFETCH(bool, fallo);
    kovtest::Entorno e;
    RegistroConfiguracion base = registroBase();
    base.PrecioGasolina = antes;
    QVERIFY(EscribirConfiguracion(base));
    LeerConfiguracion();
    const QByteArray bytes = e.leer(QStringLiteral("kovalis.cfg"));
    auto p = abrirPanel(1);
    // The panel is shown so that typing goes through real key events on a visible box.
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    auto* caja = p->findChild<QLineEdit*>(QStringLiteral("txtPrecioGasolina"));
    QCOMPARE(caja->text(), antes); // a stored value loads as it was written
    if (tecleado != QLatin1String("-")) {
        QVERIFY(caja->isVisible()); // on the page the panel opens on
        QTest::mouseClick(caja, Qt::LeftButton);
        // Ctrl+A followed by Delete empties the box the way a user would before typing.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, tecleado);
        QCOMPARE(caja->text(), tecleado);
    }
    auto* barra = p->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    // The save goes through the toolbar button rather than GuardarConfiguracion, so the click
    // handling is tested as well.
    QTest::mouseClick(barra->widgetForAction(p->findChild<QAction*>(QStringLiteral("Toolbar1_Guardar"))),
                      Qt::LeftButton);
    if (fallo) {
        QCOMPARE(e.dialogos().textosMensajes(),
                 QStringList{QStringLiteral("Configurar(GuardarConfiguracion): Error sin determinar.")});
        QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), bytes);
        // On failure, memory keeps the earlier price and the file keeps its bytes.
        QCOMPARE(estado().Configuracion.PrecioGasolina, antes);
    } else {
        QVERIFY(e.dialogos().mensajes.isEmpty());
        QCOMPARE(leerFichero(e).PrecioGasolina, guardado);
        // Saving the petrol price leaves the diesel price untouched.
        QCOMPARE(leerFichero(e).PrecioGasoil, base.PrecioGasoil);
    }
}

void TstConfigurar::defectoConservaCondiciones_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<bool>("aceptadas");
    for (int panel : {1, 2})
        for (bool a : {true, false})
            QTest::addRow("panel %d, %s", panel, a ? "accepted" : "not accepted") << panel << a;
}

// "Defecto" resets the options but not the user's answer to the conditions.
void TstConfigurar::defectoConservaCondiciones()
{
    QFETCH(int, panel);
    QFETCH(bool, aceptadas);
    kovtest::Entorno e;
    // The record is placed in memory and marked configured without writing a file.
    estado().Configuracion = registroBase();
    estado().Configuracion.AceptadasCondiciones = aceptadas ? -1 : 0;
    estado().ProgramaConfigurado = true;
    auto p = abrirPanel(panel);
    aplicar(*p, QStringLiteral("txtPrecioGasoil=5"));
    // Defecto brings the diesel price back to 119 but leaves the conditions box as the record had
    // it, ticked or not.
    p->PulsarBoton(QStringLiteral("Defecto"));
    QCOMPARE(texto(*p, "txtPrecioGasoil"), QStringLiteral("119"));
    QCOMPARE(marcado(*p, "chkAceptadasCondiciones"), aceptadas);
}

void TstConfigurar::borrarLog()
{
    kovtest::Entorno e;
    e.activarLog();
    estado().ProgramaConfigurado = true;
    auto p = abrirPanel(1);
    // The next confirmation is answered No, so the button asks first and then logs that the
    // deletion was abandoned.
    e.dialogos().respuestas.enqueue(ui::vbNo);
    p->findChild<QPushButton*>(QStringLiteral("cmdBorrarLog"))->click();
    QVERIFY(e.log().last().endsWith(QStringLiteral("|SISTEMA|Abortado intento de borrado de log.")));
    QCOMPARE(e.dialogos().mensajes.last().titulo, QStringLiteral("Va a borrar el registro de log"));
    QCOMPARE(e.dialogos().mensajes.last().texto, QStringLiteral("¿Desea continuar?"));

    // Yes is queued and ProcesoBorrarLog is called directly; afterwards the log holds a single
    // line, numbered 1, saying it was cleared.
    e.dialogos().respuestas.enqueue(ui::vbYes);
    p->ProcesoBorrarLog();
    QCOMPARE(e.log(), QStringList{QStringLiteral("1|SISTEMA|Log borrado.")});
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Log borrado."));
}

void TstConfigurar::listasSistemaYCarpetas()
{
    kovtest::Entorno e;
    for (int panel : {1, 2}) {
        // Counts top-level widgets that have no parent; opening a panel must add exactly one, the
        // panel itself.
        const auto sueltos = [] {
            int n = 0;
            for (QWidget* x : QApplication::topLevelWidgets())
                n += x->parent() == nullptr;
            return n;
        };
        const int antes = sueltos();
        auto p = abrirPanel(panel);
        QCOMPARE(sueltos(), antes + 1); // every control belongs to the panel
        auto* w = p->findChild<QComboBox*>(QStringLiteral("cbTipoWindows"));
        auto* m = p->findChild<QComboBox*>(QStringLiteral("cbTipoMicro"));
        // The Windows list has five entries, from 95 to 2003, and the processor list has six.
        QCOMPARE(w->count(), 5);
        QCOMPARE(w->itemText(0), QStringLiteral("Windows 95"));
        QCOMPARE(w->itemText(4), QStringLiteral("Windows 2003"));
        QCOMPARE(m->count(), 6);
        QCOMPARE(m->itemText(1), QStringLiteral("AMD DURON/ATHLON"));
        QCOMPARE(m->itemText(5), QStringLiteral("Intel Pentium IV"));
        QCOMPARE(p->windowTitle(), QStringLiteral("Panel de configuración"));
    }
    // The tabbed panel: eight pages; a value typed on one page is saved from another.
    auto p = abrirPanel(2);
    auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("TabStrip"));
    QCOMPARE(tabs->count(), 8);
    QCOMPARE(tabs->tabText(6), QStringLiteral("Actualizar"));
    QVERIFY(!p->findChild<QRadioButton*>(QStringLiteral("optEuskara"))->isEnabled());
    // The URL is typed on the Actualizar page and saved while page 0 is showing, so a save must
    // read every page, not only the current one.
    tabs->setCurrentIndex(6);
    aplicar(*p, QStringLiteral("txtUrlActualizacion=http://nuevo.example"));
    tabs->setCurrentIndex(0);
    QVERIFY(p->GuardarConfiguracion());
    // The saved URL gets its trailing slash, while the box, checked at the end, keeps the text as
    // typed.
    QCOMPARE(leerFichero(e).UrlActualizacion, QStringLiteral("http://nuevo.example/"));

    // Its table buttons open the viewer on their tables, and the panel keeps its values.
    kovtest::GuionVentanas guion;
    QStringList tablas;
    // No handler is queued, so each viewer window is recorded and not shown. alAbrir reads
    // kov::NombreTablaMostrar as the window opens, which gives the table that each button chose.
    guion.alAbrir = [&](QDialog*) { tablas << kov::NombreTablaMostrar; };
    for (const char* b : {"cmdDatosInet", "cmdConfigBuscadoresGenericos", "cmdConfigBuscadorCoches"})
        p->findChild<QPushButton*>(QLatin1String(b))->click();
    QCOMPARE(tablas, (QStringList{QStringLiteral("datosurl"), QStringLiteral("BuscadoresGenericos"),
                                  QStringLiteral("BuscadoresCoches")}));
    QCOMPARE(texto(*p, "txtUrlActualizacion"), QStringLiteral("http://nuevo.example"));
}

void TstConfigurar::paginas_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("controles");
    QTest::newRow("General") << 0 << "General"
                             << "optAccesoRestringido optAccesoLibre txtPasswordAcceso txtPrecioGasoil "
                                "txtPrecioGasolina chkJunto chkCarpetas optMonedaEuros optMonedaPesetas "
                                "chkErroresEntrada chkErroresNumericos";
    QTest::newRow("Inicio") << 1 << "Inicio"
                            << "optInicioEjemplo optInicioDatosGuardados optInicioVacio optInicioMemoria "
                               "cbInicioMemoria optMolvane optPrincipal cbFormularioInicio chkPideCredito chkInvierte";
    QTest::newRow("Opciones") << 2 << "Opciones"
                              << "cmdMostrarCondiciones chkAceptadasCondiciones cmdBorrarLog chkHacerLog chkLogSistema "
                                 "chkLogError chkLogSeguridad chkLogInfo txtLinMaxLog cmdAutoSOPRO cbTipoMicro "
                                 "cbTipoWindows chkMostrarAvisos chkBaseDatos chkPreguntarSalir chkInternet "
                                 "chkPreguntarInicializar chkAvisosMantenimiento chkDatosSoloLectura optEspanol "
                                 "optCatalan optEuskara optGallego";
    QTest::newRow("Datos") << 3 << "Datos"
                           << "optModoBasico optModoMedio optModoAvanzado optDecimalesEuro0 optDecimalesEuro1 "
                              "optDecimalesEuro2 optCaracterInicializacion0 optCaracterInicializacionVacio";
    QTest::newRow("Internet") << 4 << "Internet"
                              << "txtServidorSMTP txtEmailSMTP chkAutentificacionSMTP txtUsuarioSMTP txtPasswordSMTP "
                                 "cmdDatosInet cmdConfigBuscadoresGenericos cmdConfigBuscadorCoches "
                                 "txtPosicionNavegador cmdBuscarNavegador txtPosicionCorreo cmdBuscarCorreo";
    QTest::newRow("OBD") << 5 << "OBD" << "optCOM1 optCOM2 optCOM3 optCOM4";
    QTest::newRow("Actualizar") << 6 << "Actualizar"
                                << "chkActualizacionAutomatica optConexionDefecto optConexionDirecta "
                                   "optConexionProxy txtUrlProxy txtProxy chkActualizacionCompleta txtUrlActualizacion";
    QTest::newRow("Rutas") << 7 << "Rutas"
                           << "txtRutaWinZip cmdExaminarZip cmdBuscarAuto txtRutaExcel cmdExaminarExcel Command1";
}

// Each tab shows its own page with the controls that belong there.
void TstConfigurar::paginas()
{
    QFETCH(int, pagina);
    QFETCH(QString, titulo);
    QFETCH(QString, controles);
    kovtest::Entorno e;
    auto p = abrirPanel(2);
    auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("TabStrip"));
    // The panel opens on its first page.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(pagina), titulo);
    QWidget* pag = tabs->widget(pagina);
    // Pages are named "Pagina(n)" after their index.
    QCOMPARE(pag->objectName(), QStringLiteral("Pagina(%1)").arg(pagina));
    for (const QString& n : controles.split(u' ')) {
        QWidget* c = p->findChild<QWidget*>(n);
        // Each listed control must exist and sit inside its own page's widget, not just anywhere
        // in the panel.
        QVERIFY2(c && pag->isAncestorOf(c), qPrintable(n));
    }
}

// "Carpetas" or "Mostrar todo" saved from either panel is what the main
// window reads to choose the panel.
void TstConfigurar::tiposPanel()
{
    kovtest::Entorno e;
    // Marked configured without a file, so each save below writes one.
    estado().ProgramaConfigurado = true;
    {
        auto p = abrirPanel(1);
        aplicar(*p, QStringLiteral("chkCarpetas=1"));
        QVERIFY(p->GuardarConfiguracion());
    }
    // Ticking Carpetas on Configurar stores "Carpetas" in memory, and Configurar2 then shows it
    // ticked.
    QCOMPARE(estado().Configuracion.TipoPanelConfiguracion, QStringLiteral("Carpetas"));
    auto p = abrirPanel(2);
    QVERIFY(marcado(*p, "chkCarpetas"));
    aplicar(*p, QStringLiteral("chkJunto=1"));
    QVERIFY(p->GuardarConfiguracion());
    QCOMPARE(estado().Configuracion.TipoPanelConfiguracion, QStringLiteral("Junto"));
    QCOMPARE(config::estadoConfig().PanelConfiguracionActivo, int16_t(2));
}

void TstConfigurar::ruedaSobreListas_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("lista");
    for (int panel : {1, 2})
        for (const char* n : {"cbFormularioInicio", "cbTipoMicro", "cbInicioMemoria"})
            QTest::addRow("%d %s", panel, n) << panel << QString::fromLatin1(n);
}

// Scrolling the panel with the mouse wheel over a list the user has not
// gone into leaves the list as it was; once the list has the focus, the
// wheel picks in it as usual.
void TstConfigurar::ruedaSobreListas()
{
    QFETCH(int, panel);
    QFETCH(QString, lista);
    kovtest::Entorno e;
    estado().ProgramaConfigurado = true;
    estado().Configuracion = registroBase();
    auto p = abrirPanel(panel);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    auto* cb = p->findChild<QComboBox*>(lista);
    QVERIFY(cb);
    // Index 1 gives a known starting text to compare against.
    cb->setCurrentIndex(1);
    const QString antes = cb->currentText();
    const auto rueda = [&] {
        // One wheel notch towards the user (delta -120) at the centre of the combo, sent straight
        // to it without moving the mouse.
        const QPointF punto(cb->rect().center());
        QWheelEvent ev(punto, cb->mapToGlobal(punto), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(cb, &ev);
    };
    // Focus goes to another control first, so the combo is scrolled over without having been
    // entered.
    p->findChild<QCheckBox*>(QStringLiteral("chkInternet"))->setFocus();
    rueda();
    QCOMPARE(cb->currentText(), antes);
    cb->setFocus();
    QVERIFY(cb->hasFocus());
    rueda();
    // Once the combo has focus, the same notch changes its selection.
    QVERIFY(cb->currentText() != antes);
}

// QTEST_MAIN creates the application object and runs every test slot of TstConfigurar. The
// generated moc file is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstConfigurar)
#include "tst_configurar.moc"
