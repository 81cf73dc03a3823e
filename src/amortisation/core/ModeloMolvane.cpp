/*
 * Holds the amortisation calculator's state without any window: thirty input texts, six result
 * texts, two option boxes, which interest inputs are enabled, and the data-entry mode that decides
 * which controls show. Changes end in the cambiado signal, and procedures that rewrite many inputs
 * wrap their writes in a Lote so that one signal goes out when the outermost batch ends.
 * ProcesoCalcular runs its checks before handing entradas_ to CalcularAmortizacion, and only a
 * completed run replaces resultados_. FormLoad resets, applies the configuration and then fills
 * inputs by the start mode; files and memories pass through MemoriaMolvane.
 */
#include "amortisation/core/ModeloMolvane.h"

#include "amortisation/core/CalculoAmortizacion.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Numeros.h"
#include "base/Dialogos.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace kov::amortizacion {

namespace {

// Each X entry becomes "txt" followed by its name, so kNombresEntradas[e] is the control name of
// input e, for example "txtKMalano".
#define KOV_NOMBRE_ENTRADA(nombre, ayuda) "txt" #nombre,
const char* const kNombresEntradas[NumEntradas] = {KOV_ENTRADAS_MOLVANE(KOV_NOMBRE_ENTRADA)};
#undef KOV_NOMBRE_ENTRADA

// Indexed by Resultado, so the order must match that enumeration.
const char* const kNombresResultados[NumResultados] = {
    "lblResultado", "lblTotal", "lblAumentoPorCredito", "lblBeneficio", "lblCosteKMdiesel", "lblCosteKMgasolina",
};

// Tooltips of the inputs.
#define KOV_AYUDA_ENTRADA(nombre, ayuda) ayuda,
const char* const kAyudas[NumEntradas] = {KOV_ENTRADAS_MOLVANE(KOV_AYUDA_ENTRADA)};
#undef KOV_AYUDA_ENTRADA

// The numeric check: the inputs in the order of its message, with their names.
struct NombreNumerico {
    Entrada e;
    const char* nombre;
};
// All inputs but the two make-and-model texts, which are not numbers. This order, not the
// enumeration's, sets the order in which rejected names appear in the error message.
const NombreNumerico kNumericos[28] = {
    {PrecioCocheDiesel, "PrecioCocheDiesel"},
    {ConsumoMedioDiesel, "ConsumoMedioDiesel"},
    {PrecioLitroGasoil, "PrecioLitroGasoil"},
    {DieselPrecio2mano, "DieselPrecio2ºMano"},
    {DieselMantenimiento, "DieselMantenimiento"},
    {SeguroDieselT, "SeguroDieselTerceros"},
    {SeguroDieselTanos, "NºAñosSeguroDieselTerceros"},
    {SeguroDieselTR, "SeguroDieselTodoRiesgo"},
    {SeguroDieselTRanos, "NºAñosSeguroDieselTodoRiesgo"},
    {CirculacionDiesel, "ImpuestoCirculacionDiesel"},
    {RenoveDiesel, "PlanRenoveDiesel"},
    {PrecioCocheGasolina, "PrecioCocheGasolina"},
    {ConsumoMedioGasolina, "ConsumoMedioGasolina"},
    {PrecioLitroGasolina, "PrecioLitroGasolina"},
    {GasolinaPrecio2mano, "GasolinaPrecio2ºMano"},
    {GasolinaMantenimiento, "GasolinaMantenimiento"},
    {SeguroGasolinaT, "SeguroGasolinaTerceros"},
    {SeguroGasolinaTanos, "NºAñosSeguroGasolinaTerceros"},
    {SeguroGasolinaTR, "SeguroGasolinaTodoRiesgo"},
    {SeguroGasolinaTRanos, "NºAñosSeguroGasolinaTodoRiesgo"},
    {CirculacionGasolina, "ImpuestoCirculacionGasolina"},
    {RenoveGasolina, "PlanRenoveGasolina"},
    {Interes, "InteresCredito"},
    {InteresAnos, "AñosInteresCredito"},
    {InteresInversion, "InteresInversion"},
    {Duracion, "Duracion"},
    {KMalano, "KM/Año"},
    {BeneficioMinimo, "BeneficioMinimo"},
};

// Inputs whose decimal points become commas before the numeric check.
bool tratadaPorComas(Entrada e)
{
    // The two names, the year counts, the duration and the kilometres keep their text. Every other
    // input gets its decimal points turned into commas.
    switch (e) {
    case MarcaModeloDiesel:
    case MarcaModeloGasolina:
    case SeguroDieselTanos:
    case SeguroDieselTRanos:
    case SeguroGasolinaTanos:
    case SeguroGasolinaTRanos:
    case InteresAnos:
    case Duracion:
    case KMalano:
        return false;
    default:
        return true;
    }
}

bool esMarca(Entrada e) { return e == MarcaModeloDiesel || e == MarcaModeloGasolina; }

// A name of one of the fixed tables above, by index, and the index of a name.
template <size_t N>
QString nombreEn(const char* const (&tabla)[N], int i)
{
    // An index out of range gives an empty string rather than reading past the table.
    return i >= 0 && i < int(N) ? QString::fromUtf8(tabla[i]) : QString();
}
template <size_t N>
int indiceEn(const char* const (&tabla)[N], const QString& nombre)
{
    // Linear, exact and case-sensitive search; -1 when no entry matches.
    for (size_t i = 0; i < N; ++i)
        if (nombre == QLatin1String(tabla[i]))
            return int(i);
    return -1;
}

// The money inputs in the order the currency conversions rewrite them.
const Entrada kConvertidas[17] = {
    PrecioCocheDiesel,   PrecioLitroGasoil,      DieselPrecio2mano,   SeguroDieselTR,      SeguroDieselT,
    CirculacionDiesel,   RenoveDiesel,           DieselMantenimiento, PrecioCocheGasolina, PrecioLitroGasolina,
    GasolinaPrecio2mano, SeguroGasolinaTR,       SeguroGasolinaT,     CirculacionGasolina, RenoveGasolina,
    GasolinaMantenimiento, BeneficioMinimo,
};

// The money inputs whose decimals "Quitar decimales" drops, in its order.
const Entrada kSinDecimales[15] = {
    PrecioCocheDiesel,   PrecioCocheGasolina, SeguroDieselTR,     SeguroGasolinaTR,      SeguroDieselT,
    SeguroGasolinaT,     CirculacionDiesel,   CirculacionGasolina, DieselPrecio2mano,    GasolinaPrecio2mano,
    RenoveDiesel,        RenoveGasolina,      DieselMantenimiento, GasolinaMantenimiento, BeneficioMinimo,
};

// Controls shown only in the advanced mode, and those shown in the medium
// and advanced modes.
const char* const kSoloAvanzado[] = {
    "lblSeguroDiesel",        "lblSeguroTercerosDiesel",   "txtSeguroDieselTR",       "txtSeguroDieselTRanos",
    "txtSeguroDieselT",       "txtSeguroDieselTanos",      "lblSeguroGasolina",       "lblSeguroTercerosGasolina",
    "txtSeguroGasolinaTR",    "txtSeguroGasolinaTRanos",   "txtSeguroGasolinaT",      "txtSeguroGasolinaTanos",
    "lblPrecioVentaDiesel",   "txtDieselPrecio2mano",      "lblPrecioVentaGasolina",  "txtGasolinaPrecio2mano",
    "lblMantenimientoDiesel", "txtDieselMantenimiento",    "lblMantenimientoGasolina", "txtGasolinaMantenimiento",
    "frmCreditoInversion",
};
// Tested after kSoloAvanzado in controlVisible; a name in neither list always shows.
const char* const kMedioAvanzado[] = {
    "lblImpuestoCirculacionDiesel", "txtCirculacionDiesel", "lblImpuestoCirculacionGasolina",
    "txtCirculacionGasolina",       "lblRenoveDiesel",      "txtRenoveDiesel",
    "lblRenoveGasolina",            "txtRenoveGasolina",    "lblBeneficioMinimo",
    "txtBeneficioMinimo",           "lblAumentoCredito",    "lblAumentoPorCredito",
    "lblPtsAumentoCredito",         "lblBeneficioObtenido", "lblBeneficio",
    "lblPtsBeneficioObtenido",
};

// Placed in the two make-and-model inputs wherever the other inputs are set to zero.
const QString kDesconocido = QStringLiteral("Desconocido");
const QString kTituloBase = QStringLiteral("Amortización Diesel - Gasolina");

// Both compare the configured text exactly, so a currency text that is neither leaves both false.
// Code that tests esPesetas then takes its euro branch, and code that tests esEuros takes its
// peseta branch.
bool esPesetas() { return estado().Configuracion.Moneda == QLatin1String("Pesetas"); }
bool esEuros() { return estado().Configuracion.Moneda == QLatin1String("Euros"); }

// Batches the change signals of one procedure into one.
class Lote {
public:
    // Raises the shared counter on construction and calls fin_ when the last nested batch is
    // destroyed; emitir stays silent while the counter is above zero. For example, ActivarInvierte
    // run inside PonerConfiguracion takes the counter from 1 to 2 and back to 1, so only
    // PonerConfiguracion's batch emits.
    explicit Lote(int& contador, const std::function<void()>& fin) : c_(contador), fin_(fin) { ++c_; }
    ~Lote()
    {
        if (--c_ == 0)
            fin_();
    }

private:
    // Refers to the model's silencio_, so every batch of one model shares one count.
    int& c_;
    std::function<void()> fin_;
};

} // namespace


// ---------------------------------------------------------------------------

ModeloMolvane::ModeloMolvane() { reiniciar(); }

// One model for the whole program, built on first use; its constructor runs reiniciar.
ModeloMolvane& modeloMolvane()
{
    static ModeloMolvane m;
    return m;
}

void ModeloMolvane::emitir()
{
    // Inside a Lote the signal is dropped here, and the batch's end sends it instead.
    if (silencio_ == 0)
        emit cambiado();
}

// A named local, so the batch lasts to the end of the enclosing block rather than ending at the
// end of the statement.
#define KOV_LOTE Lote lote_(silencio_, [this] { emit cambiado(); })

void ModeloMolvane::mensaje(const QString& texto, ui::Icono icono)
{
    // Emits directly, even inside a batch, so the window shows the current state before the modal
    // message opens.
    emit cambiado();
    ui::Mensaje(texto, ui::Botones::Aceptar, QString(), icono, ventana());
}

void ModeloMolvane::informarFallo(const QString& texto)
{
    // As in mensaje, the window is refreshed before the error is reported.
    emit cambiado();
    InformarError(texto, ventana());
}

// Resets what the window shows: names to kDesconocido, every other input and result to "0", both
// boxes unticked, no mode applied, the base title and the peseta unit. The enabled flags and file
// state are left for reiniciar and FormLoad to set afterwards.
void ModeloMolvane::ponerDiseno()
{
    for (int i = 0; i < NumEntradas; ++i)
        entradas_[i] = esMarca(Entrada(i)) ? kDesconocido : QStringLiteral("0");
    resultados_.fill(QStringLiteral("0"));
    chkPideCredito_ = chkInvierte_ = false;
    modoVisible_.clear();
    modoAplicado_ = false;
    menuBasico = menuMedio = menuAvanzado = false;
    titulo_ = kTituloBase;
    unidad_ = QStringLiteral("pts");
}

void ModeloMolvane::reiniciar()
{
    // A full reset: display, enable flags, the memory record, the data file name, error flags,
    // totals and example cars. Both signals go out, configuracionCambiada first.
    ponerDiseno();
    habInteres_ = habInteresAnos_ = habInteresInversion_ = true;
    cargado_ = false;
    MemoriaMolvane.vaciar();
    NombreFicheroMolvane = kFicheroMolvane;
    FicheroMolvaneElegido = false;
    MemoriaAplicada = false;
    ErrorCalculo = 0;
    ErrorEntrada = ErrorNumerico = false;
    ConsumoPersonalizado = false;
    AvisosActivos = false;
    TotalDiesel = 0.0;
    TotalGasolina = 0.0f;
    PonerEjemploPorDefecto();
    emit configuracionCambiada();
    emitir();
}

// ---- Names -----------------------------------------------------------------

QString ModeloMolvane::nombreControl(Entrada e) { return nombreEn(kNombresEntradas, e); }

// Looks the name up in kNombresEntradas, so only the "txt" forms are found and "KMalano" alone is
// not.
std::optional<Entrada> ModeloMolvane::entradaPorNombre(const QString& nombre)
{
    const int i = indiceEn(kNombresEntradas, nombre);
    return i < 0 ? std::nullopt : std::optional<Entrada>(Entrada(i));
}

// The six inputs chosen from lists (see listaValores). PonerMemoriaMolvane writes them after the
// option boxes, because the boxes' handlers zero some of them.
bool ModeloMolvane::esCombo(Entrada e)
{
    return e == Interes || e == InteresAnos || e == InteresInversion || e == Duracion || e == KMalano ||
           e == BeneficioMinimo;
}

QString ModeloMolvane::nombreResultado(Resultado r) { return nombreEn(kNombresResultados, r); }

std::optional<Resultado> ModeloMolvane::resultadoPorNombre(const QString& nombre)
{
    const int i = indiceEn(kNombresResultados, nombre);
    return i < 0 ? std::nullopt : std::optional<Resultado>(Resultado(i));
}

QString ModeloMolvane::ayudaControl(Entrada e) { return nombreEn(kAyudas, e); }

QString ModeloMolvane::textoFalloCalculo()
{
    return QStringLiteral("Molvane(ProcesoCalcular): Error sin determinar debido a fallo en la entrada de datos.");
}

// ---- Inputs and results ------------------------------------------------------

namespace {
// A text of the inputs or the results by index; out of range reads empty.
template <size_t N>
QString textoEn(const std::array<QString, N>& textos, int i)
{
    return i >= 0 && i < int(N) ? textos[size_t(i)] : QString();
}
// Writes it; false when out of range or unchanged.
template <size_t N>
bool ponerTextoEn(std::array<QString, N>& textos, int i, const QString& texto)
{
    // Writing the same text reports false, so callers emit only on a real change.
    if (i < 0 || i >= int(N) || textos[size_t(i)] == texto)
        return false;
    textos[size_t(i)] = texto;
    return true;
}
} // namespace

QString ModeloMolvane::entrada(Entrada e) const { return textoEn(entradas_, e); }

void ModeloMolvane::ponerEntrada(Entrada e, const QString& texto)
{
    if (ponerTextoEn(entradas_, e, texto))
        emitir();
}

QString ModeloMolvane::entrada(const QString& nombre) const
{
    const auto e = entradaPorNombre(nombre);
    return e ? entradas_[*e] : QString();
}

bool ModeloMolvane::ponerEntrada(const QString& nombre, const QString& texto)
{
    const auto e = entradaPorNombre(nombre);
    if (!e)
        return false;
    // True even when the text was unchanged; false only for an unknown name.
    ponerEntrada(*e, texto);
    return true;
}

QString ModeloMolvane::resultado(Resultado r) const { return textoEn(resultados_, r); }

void ModeloMolvane::ponerResultado(Resultado r, const QString& texto)
{
    if (ponerTextoEn(resultados_, r, texto))
        emitir();
}

bool ModeloMolvane::habilitada(Entrada e) const
{
    // Only the three interest inputs can be disabled; every other input reads as enabled.
    switch (e) {
    case Interes:
        return habInteres_;
    case InteresAnos:
        return habInteresAnos_;
    case InteresInversion:
        return habInteresInversion_;
    default:
        return true;
    }
}

void ModeloMolvane::ponerHabilitada(Entrada e, bool si)
{
    // Any other input maps to no flag and is ignored.
    bool* p = e == Interes ? &habInteres_ : e == InteresAnos ? &habInteresAnos_
                                          : e == InteresInversion ? &habInteresInversion_ : nullptr;
    if (!p || *p == si)
        return;
    *p = si;
    emitir();
}

// ---- Option boxes --------------------------------------------------------------

void ModeloMolvane::ponerChkPideCredito(bool marcado)
{
    // An unchanged state returns before the handler, so ticking a box that is already ticked does
    // not zero its interest inputs again.
    if (chkPideCredito_ == marcado)
        return;
    chkPideCredito_ = marcado;
    chkPideCredito_Click();
}

void ModeloMolvane::ponerChkInvierte(bool marcado)
{
    if (chkInvierte_ == marcado)
        return;
    chkInvierte_ = marcado;
    chkInvierte_Click();
}

void ModeloMolvane::chkPideCredito_Click()
{
    if (chkPideCredito_)
        ActivarPideCredito();
    else
        DesactivarPideCredito();
}

void ModeloMolvane::chkInvierte_Click()
{
    if (chkInvierte_)
        ActivarInvierte();
    else
        DesactivarInvierte();
}

namespace {
const QString kAvisoCreditoInversion =
    QStringLiteral("AVISO: Si se pide un credito, normalmente es que no se tiene dinero para invertir.");
}

void ModeloMolvane::ActivarInvierte()
{
    {
        KOV_LOTE;
        chkInvierte_ = true;
        entradas_[InteresInversion] = QStringLiteral("0");
        habInteresInversion_ = true;
    }
    if (chkPideCredito_ && AvisosActivos)
        mensaje(kAvisoCreditoInversion);
}

void ModeloMolvane::DesactivarInvierte()
{
    // Unticking zeroes and disables the investment rate, with no warning.
    KOV_LOTE;
    chkInvierte_ = false;
    entradas_[InteresInversion] = QStringLiteral("0");
    habInteresInversion_ = false;
}

void ModeloMolvane::ActivarPideCredito()
{
    {
        KOV_LOTE;
        chkPideCredito_ = true;
        entradas_[Interes] = QStringLiteral("0");
        entradas_[InteresAnos] = QStringLiteral("0");
        habInteres_ = habInteresAnos_ = true;
    }
    if (chkInvierte_ && AvisosActivos)
        mensaje(kAvisoCreditoInversion);
}

void ModeloMolvane::DesactivarPideCredito()
{
    KOV_LOTE;
    chkPideCredito_ = false;
    entradas_[Interes] = QStringLiteral("0");
    entradas_[InteresAnos] = QStringLiteral("0");
    habInteres_ = habInteresAnos_ = false;
}

// ---- Calculation ------------------------------------------------------------------

void ModeloMolvane::ProcesoCalcular()
{
    // calculo::Fallo serves as an early exit: each stop throws, and the one handler clears the
    // results and reports. While warnings are configured, the first run without a personalised
    // consumption only shows the reminder and sets ConsumoPersonalizado, so a second call goes on
    // to calculate.
    KOV_LOTE;
    ErrorCalculo = 0;
    const auto& cfg = estado().Configuracion;
    bool fallo = false;
    try {
        if (!ConsumoPersonalizado && cfg.MostrarAvisos != 0) {
            mensaje(QStringLiteral("ATENCION: No ha ejecutado la opcion de consumo personalizado lo cual es muy "
                                   "importante aproximar lo maximo el calculo.\n"
                                   "Si desea no hacer esto vuelva a dar a la opcion de calcular datos."));
            ConsumoPersonalizado = true;
            throw calculo::Fallo{};
        }
        // Empty inputs become "0" before the checks, so the comparisons with "0" in
        // ComprobarErroresEntrada also catch empty fields.
        PonerCeroEnVacios();
        ErrorEntrada = false;
        ErrorNumerico = false;
        if (cfg.GestorErroresEntrada != 0)
            ErrorEntrada = ComprobarErroresEntrada();
        // Only this check turns decimal points into commas, so with it off the inputs keep their
        // points. With both checks off, bad texts reach CalcularAmortizacion.
        if (cfg.GestorErroresNumericos != 0)
            ErrorNumerico = ComprobarErroresNumericos();
        if (ErrorNumerico || ErrorEntrada)
            throw calculo::Fallo{};
        if (cfg.MostrarAvisos != 0)
            ProcesoMostrarAvisos();

        const auto r = CalcularAmortizacion(entradas_, resultados_, esPesetas());
        if (!r)
            throw calculo::Fallo{};
        // Only a completed run shows its results and keeps its totals.
        resultados_ = r->textos;
        TotalDiesel = r->TotalDiesel;
        TotalGasolina = r->TotalGasolina;
        // Cleared so that the next calculation asks for the personalised consumption again.
        ConsumoPersonalizado = false;
    } catch (const calculo::Fallo&) {
        fallo = true;
    }
    if (fallo) {
        // No figure of an earlier calculation stays beside inputs that did
        // not produce it.
        BorrarResultado();
        informarFallo(textoFalloCalculo());
        // -1 marks the failure; it was reset to 0 at the start of the run.
        ErrorCalculo = -1;
    }
}

void ModeloMolvane::BorrarResultado()
{
    KOV_LOTE;
    for (auto& r : resultados_)
        r = QStringLiteral("0");
}

// ---- Checks and resets ----------------------------------------------------------------

void ModeloMolvane::VerificarComas()
{
    KOV_LOTE;
    for (int i = 0; i < NumEntradas; ++i)
        if (tratadaPorComas(Entrada(i)))
            entradas_[i] = CambiarPuntosComas(entradas_[i]);
}

void ModeloMolvane::PonerCeroEnVacios()
{
    KOV_LOTE;
    for (int i = 0; i < NumEntradas; ++i)
        if (!esMarca(Entrada(i)) && entradas_[i].isEmpty())
            entradas_[i] = QStringLiteral("0");
}

bool ModeloMolvane::ComprobarErroresNumericos()
{
    VerificarComas();
    // Every reading is made after the comma conversion.
    return avisarNoNumericos([this](Entrada e) { return !num::LeerDoble(entradas_[e]); });
}

bool ModeloMolvane::avisarNoNumericos(const std::function<bool(Entrada)>& rechazada)
{
    QString lista;
    for (const auto& n : kNumericos)
        if (rechazada(n.e))
            lista += QLatin1Char(' ') + QString::fromUtf8(n.nombre) + QLatin1Char(',');
    // Each rejected name adds a leading space and a trailing comma, so counting commas before the
    // last one is chopped gives the number rejected. For example, " InteresInversion, Duracion,"
    // counts 2, shows " InteresInversion, Duracion" and takes the plural wording.
    const auto rechazados = lista.count(QLatin1Char(','));
    if (lista.endsWith(QLatin1Char(',')))
        lista.chop(1);
    if (lista.isEmpty())
        return false;
    if (rechazados == 1)
        mensaje(QStringLiteral("ERROR: El dato ") + lista + QStringLiteral(" no es numérico."),
                ui::Icono::Critico);
    else
        mensaje(QStringLiteral("ERROR: Los datos ") + lista + QStringLiteral(" no son numéricos."),
                ui::Icono::Critico);
    return true;
}

bool ModeloMolvane::ComprobarErroresEntrada()
{
    const auto& t = entradas_;
    const QString cero = QStringLiteral("0");
    QString error;
    // Prices that are no number are left to the numeric check.
    const auto gasolina = num::LeerDoble(t[PrecioCocheGasolina]);
    const auto diesel = num::LeerDoble(t[PrecioCocheDiesel]);
    // Rules are tried in order and only the first failing one is reported. The zero tests compare
    // text exactly with "0", and the year counts are compared as texts, so "3" and "3,0" differ.
    if (gasolina && diesel && *gasolina > *diesel)
        error = QStringLiteral("ERROR: El precio de la version diesel es mas bajo que el de gasolina.\n"
                               "En estos casos es absurdo realizar el proceso de calculo ya que esta\n"
                               "amortizada la version diesel desde el primer km.");
    else if (t[PrecioCocheDiesel] == cero || t[PrecioCocheGasolina] == cero || t[ConsumoMedioDiesel] == cero ||
             t[ConsumoMedioGasolina] == cero || t[PrecioLitroGasoil] == cero || t[PrecioLitroGasolina] == cero)
        error = QStringLiteral("ERROR: Introduzca el precio, consumo y coste por litro.");
    else if (t[Duracion] == cero)
        error = QStringLiteral("ERROR: Introduzca la duración estimada del coche.");
    else if (t[KMalano] == cero)
        error = QStringLiteral("ERROR: Introduzca los KM aproximados que realiza al año.");
    else if (t[SeguroDieselTanos] != t[SeguroGasolinaTanos])
        error = QStringLiteral(
            "ERROR: El numero de años del seguro a terceros tiene que ser igual en diesel y en gasolina.");
    else if (t[SeguroDieselTRanos] != t[SeguroGasolinaTRanos])
        error = QStringLiteral(
            "ERROR: El numero de años del seguro a todo riesgo tiene que ser igual en diesel y en gasolina.");
    else if ((t[SeguroDieselT] == cero) != (t[SeguroGasolinaT] == cero) ||
             (t[SeguroDieselTR] == cero) != (t[SeguroGasolinaTR] == cero))
        error = QStringLiteral("ERROR: Si en un seguro no se introduce valor, en el otro tampoco hay que introducir.");
    if (error.isEmpty())
        return false;
    mensaje(error, ui::Icono::Critico);
    return true;
}

void ModeloMolvane::IniciarCampos()
{
    // Every input but the names takes ObtenerCaracterInicializacion's text and the results go to
    // "0"; the option boxes and enabled flags are untouched.
    KOV_LOTE;
    entradas_[MarcaModeloDiesel] = kDesconocido;
    entradas_[MarcaModeloGasolina] = kDesconocido;
    for (int i = 0; i < NumEntradas; ++i)
        if (!esMarca(Entrada(i)))
            entradas_[i] = ObtenerCaracterInicializacion();
    for (auto& r : resultados_)
        r = QStringLiteral("0");
}

void ModeloMolvane::ProcesoInicializar()
{
    // With the question turned off the fields are reset without asking; any answer but yes leaves
    // them as they are.
    if (estado().Configuracion.PreguntarInicializar != 0) {
        if (PreguntarSeguro(QStringLiteral("          ¿Esta seguro de que desea inicializar todos los campos? ")) !=
            ui::vbYes)
            return;
    }
    IniciarCampos();
}

// ---- Warnings ------------------------------------------------------------------------------

void ModeloMolvane::ProcesoMostrarAvisos()
{
    // Thresholds are kept in pesetas and converted when the currency is not pesetas; the
    // consumption threshold is in litres and does not change.
    float umbralPrecio = 3500000.0f, umbralDiferencia = 500000.0f, umbralLitro = 11.0f;
    const float umbralConsumo = 4.0f;
    if (!esPesetas()) {
        umbralPrecio = PesetasAEuros(3500000.0f);
        umbralDiferencia = PesetasAEuros(500000.0f);
        umbralLitro = PesetasAEuros(11.0f);
    }
    const double pd = calculo::leer(entradas_[PrecioCocheDiesel]);
    const double pg = calculo::leer(entradas_[PrecioCocheGasolina]);
    if (pd > umbralPrecio || pg > umbralPrecio) {
        // The higher of the two prices is named; on a tie the petrol text is used.
        const QString p = pd > pg ? entradas_[PrecioCocheDiesel] : entradas_[PrecioCocheGasolina];
        mensaje(QStringLiteral("Aviso: Si pretendes gastarte ") + p +
                QStringLiteral(" pesetas en un coche y estas pensando\n"
                               "en un diesel para ahorrarte dinero en consumo igual es que realmente pagar\n"
                               "ese importe sobrepasa tus posibilidades economicas."));
    }
    // Diesel minus petrol, so a cheaper diesel gives a negative difference and no warning.
    const double d = calculo::comprobar(calculo::leer(entradas_[PrecioCocheDiesel]) -
                                        calculo::leer(entradas_[PrecioCocheGasolina]));
    if (d > umbralDiferencia)
        mensaje(QStringLiteral("Aviso: Estas pagando ") + num::TextoDoble(d) +
                QStringLiteral(" pesetas de mas por un diesel, piensa que\n"
                               "eso es mucho dinero y tendras que meterle muchos kilometros para amortizarlo.\n"
                               "Ten cuidado que posiblemente no lo logres amortizar."));
    if (calculo::leer(entradas_[ConsumoMedioGasolina]) - calculo::leer(entradas_[ConsumoMedioDiesel]) > umbralConsumo)
        mensaje(QStringLiteral("Aviso: La diferencia en consumo entre el diesel y el gasolina es demasiado grande.\n"
                               "En cuanto a economia en consumo no te va a rentar demasiado este gasolina\n"
                               "a no ser que la version diesel te salga muy cara."));
    // Narrowed to float before the comparison; a gap below the threshold warns, a negative one
    // included.
    const float litro =
        calculo::simple(calculo::leer(entradas_[PrecioLitroGasolina]) - calculo::leer(entradas_[PrecioLitroGasoil]));
    if (litro < umbralLitro)
        mensaje(QStringLiteral(
            "Aviso: La diferencia entre el precio de litro de gasoleo y de gasolina empieza a ser\n"
            "lo suficientemente pequeña como para que pueda ser considerado como despreciable.\n"
            "Tenga en cuenta que si la diferencia de precio de ambos no es pequeña la amortizacion\n"
            "resultara bastante complicada."));
}

// ---- Data-entry modes -------------------------------------------------------------------------

void ModeloMolvane::DatosVisibles(const QString& modo)
{
    // Only records the mode and sends configuracionCambiada; which controls show is answered later
    // by controlVisible.
    modoVisible_ = modo;
    modoAplicado_ = true;
    emit configuracionCambiada();
}

bool ModeloMolvane::controlVisible(const QString& nombre) const
{
    // Until a mode has been applied, every control shows.
    if (!modoAplicado_)
        return true;
    const bool avanzado = modoVisible_ == QLatin1String("Avanzado");
    // Advanced implies medium, so the medium list shows in both; "Basico" or any other text hides
    // both lists.
    const bool medio = avanzado || modoVisible_ == QLatin1String("Medio");
    for (const char* n : kSoloAvanzado)
        if (nombre == QLatin1String(n))
            return avanzado;
    for (const char* n : kMedioAvanzado)
        if (nombre == QLatin1String(n))
            return medio;
    return true;
}

// Every control whose visibility depends on the mode, the advanced-only ones first; the list does
// not depend on the current mode.
QStringList ModeloMolvane::controlesDeModo()
{
    QStringList l;
    for (const char* n : kSoloAvanzado)
        l << QString::fromLatin1(n);
    for (const char* n : kMedioAvanzado)
        l << QString::fromLatin1(n);
    return l;
}

void ModeloMolvane::EntradaDatosBasico()
{
    // Choosing a mode clears every input first, then records the mode.
    IniciarCampos();
    DatosVisibles(QStringLiteral("Basico"));
}

void ModeloMolvane::EntradaDatosMedio()
{
    IniciarCampos();
    DatosVisibles(QStringLiteral("Medio"));
}

void ModeloMolvane::EntradaDatosAvanzado()
{
    IniciarCampos();
    DatosVisibles(QStringLiteral("Avanzado"));
}

void ModeloMolvane::elegirModo(const QString& modo)
{
    // A known mode sets exactly one menu flag and any other text sets none. In that case no input
    // is cleared and only configuracionCambiada goes out.
    menuBasico = modo == QLatin1String("Basico");
    menuMedio = modo == QLatin1String("Medio");
    menuAvanzado = modo == QLatin1String("Avanzado");
    if (menuBasico)
        EntradaDatosBasico();
    else if (menuMedio)
        EntradaDatosMedio();
    else if (menuAvanzado)
        EntradaDatosAvanzado();
    else
        emit configuracionCambiada();
}

// ---- Currency conversions and decimals -----------------------------------------------------------

// Reads the money inputs `cuales` for a rewrite: an empty input counts as 0;
// when any is no number the numeric check's message names them and nothing
// is read.
template <std::size_t N>
std::optional<std::array<double, N>> ModeloMolvane::leerImportes(const Entrada (&cuales)[N])
{
    const auto leer = [this](Entrada e) {
        return entradas_[e].isEmpty() ? std::optional<double>(0.0) : num::LeerDoble(entradas_[e]);
    };
    const auto esta = [&](Entrada e) { return std::find(std::begin(cuales), std::end(cuales), e) != std::end(cuales); };
    // Only inputs in `cuales` are tested, but they are named in kNumericos order.
    if (avisarNoNumericos([&](Entrada e) { return esta(e) && !leer(e); }))
        return std::nullopt;
    std::array<double, N> v{};
    for (std::size_t i = 0; i < N; ++i)
        v[i] = *leer(cuales[i]);
    return v;
}

// Rewrites every converted input with `convertir` applied to its reading; an
// input that is no number gets the numeric check's message, a value that
// cannot be converted (beyond the single range before or after) the
// conversion's failure message, and either leaves every input as it was.
template <typename F>
void ModeloMolvane::convertirMoneda(const char* proceso, F convertir)
{
    const auto leidos = leerImportes(kConvertidas);
    if (!leidos)
        return;
    std::array<QString, std::size(kConvertidas)> nuevos;
    // All values are converted into nuevos first and written only once every one has succeeded, so
    // a failure partway leaves the inputs as they were.
    for (std::size_t i = 0; i < std::size(kConvertidas); ++i) {
        const double leido = (*leidos)[i];
        // Narrowed to float before converting; the range test is then made on the double reading
        // and the finiteness test on the converted value.
        const float v = convertir(num::Simple(leido));
        if (std::fabs(leido) > FLT_MAX || !num::EsFinito(v)) {
            informarFallo(QStringLiteral("Molvane(") + QLatin1String(proceso) +
                          QStringLiteral("): Error sin determinar debido a fallo en la entrada de datos."));
            return;
        }
        nuevos[i] = num::TextoSimple(v);
    }
    // One batch, and so one signal, for all seventeen writes.
    KOV_LOTE;
    for (std::size_t i = 0; i < std::size(kConvertidas); ++i)
        entradas_[kConvertidas[i]] = nuevos[i];
}

void ModeloMolvane::ConvertirPesetasEuros()
{
    convertirMoneda("ConvertirPesetasEuros", [](float v) { return PesetasAEuros(v); });
}

void ModeloMolvane::ConvertirEurosPesetas()
{
    convertirMoneda("ConvertirEurosPesetas", [](float v) { return EurosAPesetas(v); });
}

void ModeloMolvane::ProcesoQuitarDecimales()
{
    // Each amount keeps its whole part ("12,5" and "12.5" become 12); an
    // input that is no number stops it before any input changes.
    const auto leidos = leerImportes(kSinDecimales);
    if (!leidos)
        return;
    KOV_LOTE;
    for (std::size_t i = 0; i < std::size(kSinDecimales); ++i)
        entradas_[kSinDecimales[i]] = num::TextoExacto(std::trunc((*leidos)[i]));
}

// ---- Window life and configuration ------------------------------------------------------------------

QString ModeloMolvane::unidadMoneda() const { return unidad_; }

QStringList ModeloMolvane::listaValores(Entrada e) const
{
    QStringList l;
    // Any input without a list gets an empty one. For example, KMalano gives nine values, 10000 to
    // 50000 in steps of 5000; the rates use decimal commas.
    switch (e) {
    case InteresAnos:
        for (int i = 1; i <= 5; ++i)
            l << QString::number(i);
        break;
    case Duracion:
        for (int i = 1; i <= 10; ++i)
            l << QString::number(i);
        break;
    case KMalano:
        for (int i = 10000; i <= 50000; i += 5000)
            l << QString::number(i);
        break;
    case BeneficioMinimo:
        if (esEuros())
            l << QStringLiteral("600") << QStringLiteral("1200") << QStringLiteral("1800") << QStringLiteral("2400")
              << QStringLiteral("3000") << QStringLiteral("3600") << QStringLiteral("4200") << QStringLiteral("4800")
              << QStringLiteral("5600");
        else
            for (int i = 100000; i <= 900000; i += 100000)
                l << QString::number(i);
        break;
    case Interes:
        l << QStringLiteral("5") << QStringLiteral("5,5") << QStringLiteral("6") << QStringLiteral("6,5")
          << QStringLiteral("7") << QStringLiteral("7,5") << QStringLiteral("8") << QStringLiteral("8,5")
          << QStringLiteral("9");
        break;
    case InteresInversion:
        l << QStringLiteral("2") << QStringLiteral("2,5") << QStringLiteral("3") << QStringLiteral("3,5")
          << QStringLiteral("4") << QStringLiteral("4,5") << QStringLiteral("5");
        break;
    default:
        break;
    }
    return l;
}

void ModeloMolvane::ponerTitulo()
{
    // The base title is exactly 30 characters, so left(30) cuts off any earlier suffix and
    // repeated calls leave a single one.
    titulo_ = titulo_.left(30) + QStringLiteral(" (") + (esEuros() ? QStringLiteral("€") : QStringLiteral("Pts")) +
              QStringLiteral(")");
}

void ModeloMolvane::PonerConfiguracion()
{
    KOV_LOTE;
    const auto& cfg = estado().Configuracion;
    // A configured mode among the three clears the inputs. The option boxes are then applied from
    // the configuration, which zeroes their interest inputs.
    elegirModo(cfg.ModoEntradaDatos);
    unidad_ = esEuros() ? QStringLiteral("euros") : QStringLiteral("pts");
    if (cfg.InvierteAhorro != 0)
        ActivarInvierte();
    else
        DesactivarInvierte();
    if (cfg.PideCredito != 0)
        ActivarPideCredito();
    else
        DesactivarPideCredito();
    AvisosActivos = cfg.MostrarAvisos != 0;
    estado().PrecioGasoilActual = cfg.PrecioGasoil;
    estado().PrecioGasolinaActual = cfg.PrecioGasolina;
    // Emptied each time the configuration is applied; PonerCeroEnVacios turns it into "0" before a
    // calculation.
    entradas_[BeneficioMinimo].clear();
    ponerTitulo();
    emit configuracionCambiada();
}

QString ModeloMolvane::modoMarcado() const
{
    return menuBasico     ? QStringLiteral("Basico")
           : menuMedio    ? QStringLiteral("Medio")
           : menuAvanzado ? QStringLiteral("Avanzado")
                          : QString();
}

void ModeloMolvane::ReaplicarConfiguracion() { ReaplicarConfiguracion(modoMarcado()); }

void ModeloMolvane::ReaplicarConfiguracion(const QString& modoAnterior)
{
    KOV_LOTE;
    // A text other than the three modes applies no mode at all.
    const auto modo = [](const QString& t) {
        return t == QLatin1String("Basico") || t == QLatin1String("Medio") || t == QLatin1String("Avanzado")
                   ? t
                   : QString();
    };
    // A change of mode applies the configuration in full and clears the inputs.
    if (modo(estado().Configuracion.ModoEntradaDatos) != modo(modoAnterior)) {
        PonerConfiguracion();
        return;
    }
    // Same data-entry mode: what the user typed stays.
    const auto antes = entradas_;
    PonerConfiguracion();
    // The restore also brings back BeneficioMinimo, which PonerConfiguracion emptied, and interest
    // values the option boxes zeroed; the two tests after it zero them again for unticked boxes.
    entradas_ = antes;
    if (!chkPideCredito_)
        entradas_[Interes] = entradas_[InteresAnos] = QStringLiteral("0");
    if (!chkInvierte_)
        entradas_[InteresInversion] = QStringLiteral("0");
}

void ModeloMolvane::FormLoad()
{
    KOV_LOTE;
    // Stops asegurarCargado from re-entering FormLoad while it runs.
    cargando_ = true;
    auto& est = estado();
    const auto& cfg = est.Configuracion;
    ponerDiseno();

    EscribirLogInformacion(QStringLiteral("Entrada a amortización diesel gasolina"));
    RutaBaseDatosLocalizada.clear();
    est.ModoAvanzado = false;
    ConsumoPersonalizado = false;
    PonerEjemploPorDefecto();
    // All three start disabled; PonerConfiguracion enables them through the credit and investment
    // settings.
    habInteres_ = habInteresAnos_ = habInteresInversion_ = false;
    NombreFicheroMolvane = kFicheroMolvane;
    FicheroMolvaneElegido = false;
    cargado_ = true;
    PonerConfiguracion();
    // 0 clears, 1 fills the example cars, 2 reads the data file, and 11 and above read memory n −
    // 10 (12 reads memory 2); 3 to 10 and negatives fill nothing.
    const int modo = cfg.ModoInicio;
    if (modo == 0)
        IniciarCampos();
    else if (modo == 1)
        ProcesoEjemplo();
    else if (modo == 2)
        LeerDatos();
    else if (modo >= 11)
        LeerPonerDatosMemoria(modo - 10);
    MemoriaAplicada = false;
    // Set after the start mode, so an example filled at start used the prices PonerConfiguracion
    // copied from the configuration. An empty setting falls back to a built-in price in the
    // current currency.
    est.PrecioGasoilActual = !cfg.PrecioGasoil.isEmpty() ? cfg.PrecioGasoil
                             : esPesetas()                ? QStringLiteral("113")
                                                          : num::TextoDoble(113.9 / PesetasPorEuro);
    est.PrecioGasolinaActual = !cfg.PrecioGasolina.isEmpty() ? cfg.PrecioGasolina
                               : esPesetas()                  ? QStringLiteral("124")
                                                              : num::TextoDoble(131.9 / PesetasPorEuro);
    ponerTitulo();
    cargando_ = false;
    emit configuracionCambiada();
}

void ModeloMolvane::asegurarCargado()
{
    // Loads once; the cargando_ test stops a nested call while FormLoad runs.
    if (!cargado_ && !cargando_)
        FormLoad();
}

void ModeloMolvane::descargar()
{
    // Only forgets the window and the loaded state; the inputs stay until the next FormLoad resets
    // them.
    cargado_ = false;
    ventana_ = nullptr;
}

// ---- Data file and memories ----------------------------------------------------------------------

QString ModeloMolvane::rutaFicheroDatos() const
{
    // A chosen file is used by its own name; otherwise the default name is resolved within the
    // application's folder.
    return FicheroMolvaneElegido ? NombreFicheroMolvane : RutaEnAplicacion(NombreFicheroMolvane);
}

void ModeloMolvane::LeerDatos()
{
    KOV_LOTE;
    // Results are cleared before the read, so a failed read leaves zeroed results and the inputs
    // as they were.
    BorrarResultado();
    RegistroMolvane r;
    if (LeerFicheroMolvane(rutaFicheroDatos(), r)) {
        MemoriaMolvane = r;
        PonerMemoriaMolvane();
    } else {
        informarFallo(QStringLiteral("Molvane(LeerDatos): Error sin determinar."));
    }
    // A chosen file serves one read or write; after it the default name returns.
    NombreFicheroMolvane = kFicheroMolvane;
    FicheroMolvaneElegido = false;
}

void ModeloMolvane::GuardarDatos()
{
    const QString ruta = rutaFicheroDatos();
    // The inputs are copied into MemoriaMolvane even when the write then fails.
    GuardarMemoriaMolvane();
    if (!EscribirFicheroMolvane(ruta, MemoriaMolvane)) {
        informarFallo(QStringLiteral("Molvane(GuardarDatos): Error sin determinar."));
    }
    NombreFicheroMolvane = kFicheroMolvane;
    FicheroMolvaneElegido = false;
}

void ModeloMolvane::LeerPonerDatosMemoria(int n)
{
    KOV_LOTE;
    const QString ruta = RutaMemoriaMolvane(n);
    RegistroMolvane r;
    // An empty path is reported the same way as an unreadable file.
    if (ruta.isEmpty() || !LeerFicheroMolvane(ruta, r)) {
        informarFallo(QStringLiteral("Molvane(LeerPonerDatosMemoria): Error sin determinar."));
        return;
    }
    MemoriaMolvane = r;
    PonerMemoriaMolvane();
}

void ModeloMolvane::PonerMemoriaMolvane()
{
    KOV_LOTE;
    const auto& f = MemoriaMolvane;
    // List inputs are skipped here and written last, since the option-box handlers below set the
    // interest inputs to "0".
    for (int i = 0; i < NumEntradas; ++i)
        if (!esCombo(Entrada(i)))
            entradas_[i] = f[i];
    // A credit rate other than "0" or empty ticks the credit box and unticks investment; otherwise
    // the reverse.
    const bool credito = f[Interes] != QLatin1String("0") && !f[Interes].isEmpty();
    if (credito) {
        ponerChkPideCredito(true);
        ponerChkInvierte(false);
        // Set directly because ponerChkPideCredito and ponerChkInvierte skip their handler when a
        // box already has that state.
        habInteres_ = habInteresAnos_ = true;
        habInteresInversion_ = false;
    } else {
        ponerChkPideCredito(false);
        ponerChkInvierte(true);
        habInteres_ = habInteresAnos_ = false;
        habInteresInversion_ = true;
    }
    for (Entrada e : {Interes, InteresAnos, InteresInversion, Duracion, KMalano, BeneficioMinimo})
        entradas_[e] = f[e];
}

void ModeloMolvane::GuardarMemoriaMolvane()
{
    // Saving copies the inputs and changes nothing the window shows.
    for (int i = 0; i < NumEntradas; ++i)
        MemoriaMolvane[i] = entradas_[i];
}

void ModeloMolvane::InicializarMemoriaMolvane()
{
    // Names get kDesconocido and every other field an empty text.
    for (int i = 0; i < NumEntradas; ++i)
        MemoriaMolvane[i] = esMarca(Entrada(i)) ? kDesconocido : QString();
}

// ---- Example cars -------------------------------------------------------------------------------------

QString ModeloMolvane::textoEuroEntero(double pesetas)
{
    // The peseta amount is narrowed to float, converted and passed through num::Int before
    // becoming text.
    return num::TextoDoble(num::Int(PesetasAEuros(num::Simple(pesetas))));
}

QString ModeloMolvane::importeEjemplo(double pesetas)
{
    // Example amounts are given in pesetas: converted when in euros, otherwise written as they
    // are.
    return esEuros() ? textoEuroEntero(pesetas) : num::TextoDoble(pesetas);
}

void ModeloMolvane::PonerEjemploPorDefecto()
{
    // Peseta amounts only; ProcesoEjemplo converts them for the current currency.
    EjemploPrecioCocheDiesel = QStringLiteral("2543000");
    EjemploPrecioCocheGasolina = QStringLiteral("2257000");
    EjemploConsumoMedioDiesel = QStringLiteral("5,7");
    EjemploConsumoMedioGasolina = QStringLiteral("7,1");
    EjemploMarcaModeloDiesel = QStringLiteral("Opel Astra DTI 16v 100cv");
    EjemploMarcaModeloGasolina = QStringLiteral("Opel Astra 1.6 16v 100cv");
}

void ModeloMolvane::ProcesoEjemplo()
{
    EjemploPrecioCocheDiesel = importeEjemplo(2543000);
    EjemploPrecioCocheGasolina = importeEjemplo(2257000);
    EjemploConsumoMedioDiesel = QStringLiteral("5,7");
    EjemploConsumoMedioGasolina = QStringLiteral("7,1");
    EjemploMarcaModeloDiesel = QStringLiteral("Opel Astra DTI 16v 100cv");
    EjemploMarcaModeloGasolina = QStringLiteral("Opel Astra 1.6 16v 100cv");
    HacerEjemplo();
}

void ModeloMolvane::HacerEjemplo()
{
    KOV_LOTE;
    auto& t = entradas_;
    const auto basico = [&] {
        t[MarcaModeloDiesel] = EjemploMarcaModeloDiesel;
        t[PrecioCocheDiesel] = EjemploPrecioCocheDiesel;
        t[ConsumoMedioDiesel] = EjemploConsumoMedioDiesel;
        t[MarcaModeloGasolina] = EjemploMarcaModeloGasolina;
        t[PrecioCocheGasolina] = EjemploPrecioCocheGasolina;
        t[ConsumoMedioGasolina] = EjemploConsumoMedioGasolina;
        t[PrecioLitroGasoil] = estado().PrecioGasoilActual;
        t[PrecioLitroGasolina] = estado().PrecioGasolinaActual;
        t[Duracion] = QStringLiteral("10");
        t[KMalano] = QStringLiteral("15000");
    };
    const auto medio = [&](double beneficio) {
        basico();
        t[CirculacionDiesel] = importeEjemplo(20000);
        t[CirculacionGasolina] = importeEjemplo(9500);
        t[RenoveDiesel] = importeEjemplo(80000);
        t[RenoveGasolina] = importeEjemplo(120000);
        t[BeneficioMinimo] = importeEjemplo(beneficio);
    };
    // Each level builds on the one below: medium includes basic, and advanced includes medium with
    // a higher minimum benefit and adds insurance, resale, maintenance and interest. With no menu
    // flag set, only the results are cleared.
    if (menuBasico)
        basico();
    if (menuMedio)
        medio(100000);
    if (menuAvanzado) {
        medio(150000);
        t[SeguroDieselTR] = importeEjemplo(150000);
        t[SeguroDieselTRanos] = QStringLiteral("3");
        t[SeguroDieselT] = importeEjemplo(90000);
        t[SeguroDieselTanos] = QStringLiteral("7");
        t[DieselPrecio2mano] = importeEjemplo(250000);
        t[DieselMantenimiento] = importeEjemplo(40000);
        t[SeguroGasolinaTR] = importeEjemplo(125000);
        t[SeguroGasolinaTRanos] = QStringLiteral("3");
        t[SeguroGasolinaT] = importeEjemplo(80000);
        t[SeguroGasolinaTanos] = QStringLiteral("7");
        t[GasolinaPrecio2mano] = importeEjemplo(200000);
        t[GasolinaMantenimiento] = importeEjemplo(35000);
        // Interest examples follow the option boxes, so an unticked box keeps its rate at "0".
        t[Interes] = chkPideCredito_ ? QStringLiteral("7") : QStringLiteral("0");
        t[InteresAnos] = chkPideCredito_ ? QStringLiteral("5") : QStringLiteral("0");
        t[InteresInversion] = chkInvierte_ ? QStringLiteral("3") : QStringLiteral("0");
    }
    BorrarResultado();
}

} // namespace kov::amortizacion
