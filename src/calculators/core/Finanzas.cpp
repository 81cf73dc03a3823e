/*
 * Turns the texts of the finance simulators' controls into results. Each Calcular function reads a
 * Controles map by control name and normalises decimal separators with CambiarPuntosComas. It
 * writes the normalised inputs back and then either fills result captions in a Resultado or
 * records a fallo or an aviso and clears captions. Mensualidad and CapitalDisponible hold the
 * annuity arithmetic that CalcularCredito and CalcularImporteDisponible apply. ConstruirCuadro
 * rebuilds a payment schedule from the captions one of the two credit simulators showed, and
 * LineasCuadro lays it out as tab-separated lines, while informeCredito is the single shared place
 * the report reads its origin and control texts from.
 */
#include "calculators/core/Finanzas.h"

#include "base/Compartido.h"
#include "base/Numeros.h"

#include <cmath>

namespace kov::calculos {

using num::LeerDoble;

namespace {

// Generic failure texts, each naming the screen and routine it is reported for; kResultadosCredito
// lists the three captions CalcularCredito clears when it cannot fill them.
const QString kFalloCredito = QStringLiteral("SimuladorCredito(CalcularCredito): Error sin determinar.");
const QString kFalloMensualidad = QStringLiteral("SimuladorCredito(CalcularMensualidadCredito): Error sin determinar.");
const QString kFalloDisponible = QStringLiteral("SimuladorCredito2(CalcularImporteDisponible): Error sin determinar.");
const QString kFalloCuadro = QStringLiteral("InformeSimuladorCredito(CalculaGrid2): Error sin determinar.");
const QStringList kResultadosCredito{QStringLiteral("lblImporte"), QStringLiteral("lblMensualidad"),
                                     QStringLiteral("lblTotalDevolver")};

// Turns an infinite or NaN result, such as one from a division by zero or an overflowing power,
// into nothing, so callers only ever see finite numbers.
std::optional<double> finito(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> Mensualidad(double capital, double interes, double plazos)
{
    // Written as !(plazos > 0) so that a NaN count of payments is refused as well as zero or
    // negative ones.
    if (!(plazos > 0))
        return std::nullopt;
    // A zero rate would make q - 1 zero below; without interest the capital is simply split
    // evenly.
    if (interes == 0)
        return finito(capital / plazos);
    // Example: capital 10000 at 6 % a year over 12 payments gives a monthly rate of 0.005 and q =
    // 1.005^12 ≈ 1.061678, so the instalment is 10000 × 1.061678 × 0.005 / 0.061678 ≈ 860.66.
    const double q = std::pow(interes / 1200.0 + 1.0, plazos);
    return finito(capital * q * interes / 1200.0 / (q - 1.0));
}

std::optional<double> CapitalDisponible(double cuota, double interes, double plazos)
{
    if (!(plazos > 0))
        return std::nullopt;
    if (interes == 0)
        return finito(cuota * plazos);
    const double q = std::pow(interes / 1200.0 + 1.0, plazos);
    // The same formula solved for the capital: 860.66 a month for 12 payments at 6 % gives back
    // about 10000.
    return finito(cuota * 1200.0 * (q - 1.0) / (interes * q));
}

Resultado CalcularCredito(const Controles& t)
{
    Resultado r;
    const QString pvp = CambiarPuntosComas(t.value(QStringLiteral("txtPVP")));
    QString entrada = CambiarPuntosComas(t.value(QStringLiteral("txtEntrada")));
    const QString interes = CambiarPuntosComas(t.value(QStringLiteral("txtInteres")));
    const QString plazos = t.value(QStringLiteral("cbPlazos"));
    // An empty down payment counts as none, and that "0" is also what is written back to the box.
    if (entrada.isEmpty())
        entrada = QStringLiteral("0");
    r.poner(QStringLiteral("txtPVP"), pvp);
    r.poner(QStringLiteral("txtEntrada"), entrada);
    r.poner(QStringLiteral("txtInteres"), interes);

    const auto precio = LeerDoble(pvp);
    const auto pagado = LeerDoble(entrada);
    if (!precio || !pagado) {
        r.fallo(kFalloCredito);
        r.borrar(kResultadosCredito);
        return r;
    }
    // A down payment above the price is the user's mistake, so it is reported as an aviso rather
    // than a fallo.
    if (*pagado > *precio) {
        r.aviso(QStringLiteral("ERROR: La entrada no puede ser mayor que el PVP del vehiculo."));
        r.borrar(kResultadosCredito);
        return r;
    }
    const double capital = *precio - *pagado;
    r.poner(QStringLiteral("lblImporte"), enPesetas() ? num::TextoDoble(capital) : TextoEuros(capital));

    double cuota = 0;
    const auto i = LeerDoble(interes);
    const auto n = LeerDoble(plazos);
    // When the rate or the count cannot be read, or gives no finite instalment, the failure is
    // recorded but the instalment stays 0 and the calculation goes on, so the caption shows zero.
    const auto m = (i && n) ? Mensualidad(capital, *i, *n) : std::nullopt;
    if (m)
        cuota = *m;
    else
        r.fallo(kFalloMensualidad);
    const QString textoCuota = enPesetas() ? num::TextoDoble(num::Int(cuota)) : TextoEuros(cuota);
    r.poner(QStringLiteral("lblMensualidad"), textoCuota);

    // The total is what the instalment as shown adds up to.
    const auto mostrada = LeerDoble(textoCuota);
    // Reading the caption back makes the total follow the instalment as displayed: 860.66 × 12
    // payments gives 10327.92.
    if (!mostrada || !n) {
        r.fallo(kFalloCredito);
        r.borrar({QStringLiteral("lblTotalDevolver")});
        return r;
    }
    const double total = *mostrada * *n;
    r.poner(QStringLiteral("lblTotalDevolver"), enPesetas() ? num::TextoDoble(num::Int(total)) : TextoEuros(total));
    return r;
}

Resultado CalcularImporteDisponible(const Controles& t)
{
    Resultado r;
    const QString cuota = CambiarPuntosComas(t.value(QStringLiteral("txtMensualidad")));
    const QString interes = CambiarPuntosComas(t.value(QStringLiteral("txtInteres")));
    r.poner(QStringLiteral("txtMensualidad"), cuota);
    r.poner(QStringLiteral("txtInteres"), interes);
    const auto m = LeerDoble(cuota);
    const auto i = LeerDoble(interes);
    const auto n = LeerDoble(t.value(QStringLiteral("cbPlazos")));
    // Instalment, rate and count must all be readable, and CapitalDisponible also refuses a count
    // that is not positive.
    const auto a = (m && i && n) ? CapitalDisponible(*m, *i, *n) : std::nullopt;
    if (!a) {
        r.fallo(kFalloDisponible);
        r.borrar({QStringLiteral("lblImporteDisponible")});
        return r;
    }
    // A negative instalment still yields a figure above, but that figure is discarded with a
    // warning and the caption is cleared.
    if (*m < 0) {
        r.aviso(QStringLiteral("ERROR: La mensualidad no puede ser menor que cero."));
        r.borrar({QStringLiteral("lblImporteDisponible")});
        return r;
    }
    r.poner(QStringLiteral("lblImporteDisponible"), TextoImporte(*a));
    return r;
}

CuadroAmortizacion ConstruirCuadro(int origen, const Controles& f)
{
    CuadroAmortizacion c;
    // Any origin other than 1 is treated as the affordable-credit simulator.
    const bool simulador1 = origen == 1;
    const QString plazos = f.value(QStringLiteral("cbPlazos"));
    c.cuota = f.value(simulador1 ? QStringLiteral("lblMensualidad") : QStringLiteral("txtMensualidad"));
    c.interes = f.value(QStringLiteral("txtInteres"));

    const auto n = LeerDoble(plazos);
    std::optional<double> credito;
    if (simulador1) {
        const auto pvp = LeerDoble(f.value(QStringLiteral("txtPVP")));
        const auto entrada = LeerDoble(f.value(QStringLiteral("txtEntrada")));
        if (pvp && entrada)
            credito = *pvp - *entrada;
        // For simulator 1 the credit is recomputed as price minus down payment; it stays empty
        // when either of them cannot be read.
        c.credito = credito ? num::TextoDoble(*credito) : QString();
    } else {
        c.credito = f.value(QStringLiteral("lblImporteDisponible"));
        credito = LeerDoble(c.credito);
    }
    const auto cuota = LeerDoble(c.cuota);
    const auto interes = LeerDoble(c.interes);
    // The simulator's result still at "0" (or cleared): nothing calculated yet.
    const auto calculado = LeerDoble(simulador1 ? c.cuota : c.credito);
    // This check runs before the others, so a report asked for before calculating gets the
    // user-facing message rather than a logged failure.
    if (!calculado || *calculado == 0) {
        c.error = QStringLiteral("ERROR: Calcule el credito antes de pedir el informe de amortizacion.");
        return c;
    }
    // Unreadable figures are treated as an internal failure and flagged with registrarError,
    // unlike the user-facing errors elsewhere in this function.
    if (!n || !credito || !cuota || !interes) {
        c.error = kFalloCuadro;
        c.registrarError = true;
        return c;
    }
    c.anos = num::TextoDoble(*n / 12.0);
    // The payment count is derived from the years again as n / 12 × 12, and it is limited so that
    // the count plus two stays within 32767.
    const long long pagos = num::ACEntero(*n / 12.0 * 12.0);
    if (pagos < 1 || pagos + 2 > 32767) {
        c.error = QStringLiteral("ERROR: El numero de plazos no permite hacer el informe de amortizacion.");
        return c;
    }
    if (*cuota <= 0 || *credito <= 0) {
        c.error = QStringLiteral("ERROR: Calcule el credito antes de pedir el informe de amortizacion.");
        return c;
    }

    // Balances and sums in full precision; the grid shows whole units.
    // A balance below zero beyond the rounding of the instalment means the
    // instalment does not belong to this credit.
    const double tolerancia = std::max(0.5, *cuota * 0.01);
    // Example tolerance: an instalment of 860.66 allows a balance down to −8.61, while instalments
    // under 50 fall back to the floor of 0.5.
    double pendiente = *credito;
    double acumulado = 0;
    for (long long k = 1; k <= pagos; ++k) {
        // Each month the balance earns the yearly percent / 12 as interest, and the rest of the
        // instalment repays capital; the first row of the example is 10000 × 6 / 100 / 12 = 50
        // interest, 810.66 capital and 9189.34 left.
        const double intereses = pendiente * *interes / 100.0 / 12.0;
        const double capital = *cuota - intereses;
        const double nuevo = pendiente - capital;
        acumulado += intereses;
        if (!std::isfinite(nuevo) || !std::isfinite(acumulado)) {
            // A failure half-way drops the rows already built, so an error never comes with a
            // partial schedule.
            c.filas.clear();
            c.error = kFalloCuadro;
            c.registrarError = true;
            return c;
        }
        if (nuevo < -tolerancia) {
            c.filas.clear();
            c.error = QStringLiteral("ERROR: Con esta mensualidad el capital pendiente sale negativo. Calcule de nuevo el credito.");
            return c;
        }
        const QString cero = QStringLiteral("0");
        c.filas.append({QStringLiteral("Pago ") + QString::number(k), num::Formato(capital, cero),
                        num::Formato(intereses, cero), num::Formato(nuevo, cero), num::Formato(acumulado, cero)});
        pendiente = nuevo;
    }
    return c;
}

InformeCredito& informeCredito()
{
    // One instance is shared by every caller; it is created on the first call and lives until the
    // program ends.
    static InformeCredito i;
    return i;
}

QStringList LineasCuadro(const CuadroAmortizacion& c)
{
    const QString tab = QStringLiteral("\t");
    QStringList lineas{QStringLiteral("\t\t\tCapital\tInteres\tC.Pendiente\tI.Acumulado")};
    for (const QStringList& f : c.filas)
        lineas << tab + f[0] + tab + tab + f[1] + tab + f[2] + tab + f[3] + tab + tab + f[4];
    return lineas;
}

Resultado CalcularInteres(const Controles& t)
{
    Resultado r;
    const QString cantidad = CambiarPuntosComas(t.value(QStringLiteral("txtCantidadInvertida")));
    const QString interes = CambiarPuntosComas(t.value(QStringLiteral("cbInteres")));
    const QString anos = t.value(QStringLiteral("cbAnos"));
    r.poner(QStringLiteral("txtCantidadInvertida"), cantidad);
    r.poner(QStringLiteral("cbInteres"), interes);

    // A refused calculation leaves no total of an earlier one.
    const QString cero = QStringLiteral("0");
    // Cleared first so that every return below, warnings included, leaves lblTotal empty unless a
    // total is written.
    r.borrar({QStringLiteral("lblTotal")});
    // The zero checks compare the text with "0" exactly, and all three run so that every zero
    // field is reported at once.
    if (cantidad == cero)
        r.aviso(QStringLiteral("ERROR: La cantidad a invertir no puede ser igual a cero."));
    if (interes == cero)
        r.aviso(QStringLiteral("ERROR: El interes de la inversión no puede ser igual a cero."));
    if (anos == cero)
        r.aviso(QStringLiteral("ERROR: Los años de la inversión no pueden ser igual a cero."));
    if (!r.avisos.isEmpty())
        return r;

    const auto c = LeerDoble(cantidad);
    const auto i = LeerDoble(interes);
    if (!marcado(t, QStringLiteral("chkAcumulado"))) {
        const auto a = LeerDoble(anos);
        // Simple interest: 1000 at 5 % for 3 years gives 1000 + 1000 × 5 / 100 × 3 = 1150, and the
        // years may have decimals here.
        if (!c || !i || !a || !std::isfinite(*c + *c * *i / 100.0 * *a)) {
            r.fallo(QStringLiteral("SimuladorInteres(CalcularInteresNormal): Error sin determinar."));
            return r;
        }
        r.poner(QStringLiteral("lblTotal"), num::TextoDoble(*c + *c * *i / 100.0 * *a));
        return r;
    }

    // Compound: whole years (halves to even), the interest of each year
    // added to the capital, shown rounded in the configured currency. An
    // empty years box is no year at all.
    const QString falloAcumulado = QStringLiteral("SimuladorInteres(CalcularInteresAcumulado): Error sin determinar.");
    const auto anosLeidos = LeerDobleOCero(anos);
    const long long n = anosLeidos ? num::ACEntero(*anosLeidos) : 0;
    // Unreadable values, or years outside −32768..32767, are failures.
    if (!c || !i || !anosLeidos || !std::isfinite(*anosLeidos) || n < -32768 || n > 32767) {
        r.fallo(falloAcumulado);
        return r;
    }
    // Zero or negative years return with lblTotal left cleared and no message.
    if (n < 1)
        return r;
    // Example: 1000 at 5 % compounded over 3 years is 1000 × 1.05³ = 1157.625 before TextoImporte
    // formats it.
    const double total = *c * std::pow(1.0 + *i / 100.0, static_cast<double>(n));
    if (!std::isfinite(total)) {
        r.fallo(falloAcumulado);
        return r;
    }
    r.poner(QStringLiteral("lblTotal"), TextoImporte(total));
    return r;
}

} // namespace kov::calculos
