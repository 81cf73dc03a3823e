/*
 * Runs the amortisation calculation over the input texts and produces the result texts and the two
 * life totals. Calculo reads each input on demand through the calculo helpers, which throw Fallo
 * on a text that does not read, a non-finite value, a single-precision overflow or a zero divisor.
 * calcular runs the steps in a fixed order, and later steps read back result texts that earlier
 * ones wrote in the same run. CalcularAmortizacion catches any Fallo and returns nothing, so a
 * failed run yields no partial results.
 */
#include "amortisation/core/CalculoAmortizacion.h"

#include "base/Numeros.h"

#include <cfloat>
#include <cmath>

namespace kov::amortizacion {

namespace calculo {

// A text that does not read ends the whole run; no default value is substituted.
double leer(const QString& texto)
{
    const auto v = num::LeerDoble(texto);
    if (!v)
        throw Fallo{};
    return *v;
}

double comprobar(double v)
{
    if (!num::EsFinito(v))
        throw Fallo{};
    return v;
}

// A double beyond FLT_MAX in magnitude would turn into an infinite float, so it fails here; within
// range the value is rounded to single precision, and later steps inherit that rounding.
float simple(double v)
{
    comprobar(v);
    if (std::fabs(v) > static_cast<double>(FLT_MAX))
        throw Fallo{};
    return static_cast<float>(v);
}

// Only an exact zero divisor is refused here; a tiny one passes, and an overflowing quotient is
// caught by comprobar.
double dividir(double a, double b)
{
    if (b == 0.0)
        throw Fallo{};
    return comprobar(a / b);
}

} // namespace calculo

namespace {

// One run of the calculation: the readings it makes and the results it
// writes, kept apart until the run has completed.
struct Calculo {
    const EntradasCalculo& entradas;
    // Starts as a copy of the previous results; calcular overwrites the ones it sets.
    std::array<QString, NumResultados> res;
    bool pesetas;
    double TotalDiesel = 0.0;
    float TotalGasolina = 0.0f;

    const QString& t(Entrada e) const { return entradas[e]; }
    static double L(const QString& texto) { return calculo::leer(texto); }
    double L(Entrada e) const { return L(t(e)); }
    static double comprobar(double v) { return calculo::comprobar(v); }
    static float sng(double v) { return calculo::simple(v); }
    static double dividir(double a, double b) { return calculo::dividir(a, b); }

    // Life totals of the running costs.
    float impuesto(Entrada circulacion) const { return sng(L(circulacion) * L(Duracion)); }
    float mantenimiento(Entrada mant) const { return sng(L(Duracion) * L(mant)); }
    float seguro(Entrada tr, Entrada trAnos, Entrada ter, Entrada terAnos) const
    {
        const double total = comprobar(L(trAnos) * L(tr) + L(terAnos) * L(ter));
        // Only the whole part counts (the fraction dropped toward zero).
        return sng(std::trunc(total));
    }

    float CalcularBeneficio(float dinero) const
    {
        // The interest is floored, then a 20% retention, also floored, is taken off: a 5% rate on
        // 1000 gives 50 − 10 = 40.
        const double interes = num::Int(comprobar(L(InteresInversion) * dinero / 100.0));
        const double retencion = num::Int(20.0 * interes / 100.0);
        return sng(interes - retencion);
    }

    // dinero starts as the price gap and grows each year by the tax and insurance gaps, using the
    // TR rates for the first SeguroDieselTRanos years; each year's net yield on it is added to
    // ganancia. A life under one year skips the loop, empties lblBeneficio and returns zero.
    float BeneficioObtenido()
    {
        float dinero = sng(L(PrecioCocheDiesel) - L(PrecioCocheGasolina));
        const float tope = sng(L(Duracion));
        if (static_cast<double>(tope) > kDuracionMaximaAnos)
            throw calculo::Fallo{};
        bool sumado = false;
        float ganancia = 0.0f;
        for (float i = 1.0f; i <= tope; i += 1.0f) {
            dinero = sng(dinero + (L(CirculacionDiesel) - L(CirculacionGasolina)));
            if (i >= 1.0f && i <= L(SeguroDieselTRanos))
                dinero = sng(dinero + (L(SeguroDieselTR) - L(SeguroGasolinaTR)));
            else
                dinero = sng(dinero + (L(SeguroDieselT) - L(SeguroGasolinaT)));
            ganancia = sng(static_cast<double>(ganancia) + CalcularBeneficio(dinero));
            sumado = true;
        }
        res[lblBeneficio] = sumado ? num::TextoSimple(ganancia) : QString();
        return sumado ? ganancia : 0.0f;
    }

    float CalcularTotalDevolverCredito() const
    {
        // A loan over the price gap at I/1200 a month for N months: M = D·q·I/1200/(q − 1) with q
        // = (1 + I/1200)^N, floored, times N. With D 12000, I 12 and one year, q ≈ 1.126825 and M
        // ≈ 1066.18, so the total is 12 × 1066 = 12792. A zero rate would make q − 1 zero, so this
        // runs only for a non-zero rate.
        const double I = L(Interes);
        const double N = L(InteresAnos) * 12.0;
        const double D = L(PrecioCocheDiesel) - L(PrecioCocheGasolina);
        const double q = comprobar(std::pow(1.0 + I / 1200.0, N));
        const float M = sng(dividir(((D * q * I) / 1200.0), q - 1.0));
        return sng(N * num::Int(M));
    }

    // Fuel cost per km of each version.
    double costeGasolinaKm() const { return L(PrecioLitroGasolina) * L(ConsumoMedioGasolina) / 100.0; }
    float costeDieselKm() const { return sng(L(PrecioLitroGasoil) * L(ConsumoMedioDiesel) / 100.0); }
    // The fuel saving per km that the amount to amortise is divided by. The
    // petrol cost stays in double precision and the diesel one is single, so
    // equal costs would differ by the rounding of one of them: costs that are
    // equal at single precision save nothing, and dividing by that is a
    // division by zero.
    double ahorroCombustibleKm() const
    {
        const double gasolina = costeGasolinaKm();
        const float diesel = costeDieselKm();
        if (std::fabs(gasolina) <= static_cast<double>(FLT_MAX) && static_cast<float>(gasolina) == diesel)
            throw calculo::Fallo{};
        return gasolina - static_cast<double>(diesel);
    }

    float CalcularResultado()
    {
        const float S = sng((TotalDiesel - static_cast<double>(TotalGasolina)) + BeneficioObtenido());
        return sng(dividir(S, ahorroCombustibleKm()));
    }

    float CalcularResultadoInteres()
    {
        double S = (TotalDiesel - static_cast<double>(TotalGasolina)) + BeneficioObtenido();
        const float diferencia = sng(L(PrecioCocheDiesel) - L(PrecioCocheGasolina));
        const float devuelto = CalcularTotalDevolverCredito();
        // In the example, 12792 − 12000 = 792; it is stored floored and added to the amount to
        // amortise.
        const float aumento = sng(static_cast<double>(devuelto) - diferencia);
        // A loan cannot cost less than nothing: such inputs are an input error.
        if (aumento < 0.0f)
            throw calculo::Fallo{};
        res[lblAumentoPorCredito] = num::TextoSimple(static_cast<float>(num::Int(aumento)));
        S = S + aumento;
        return sng(dividir(S, ahorroCombustibleKm()));
    }

    static float Corrije(float valor) { return valor > 0.0f ? valor : 0.0f; }

    void OperacionCalcular()
    {
        const float r = L(Interes) != 0.0 ? CalcularResultadoInteres() : CalcularResultado();
        res[lblResultado] = num::TextoSimple(static_cast<float>(num::Int(Corrije(r))));
    }

    void CalcularCosteKM()
    {
        const double dur = L(Duracion);
        const double kma = L(KMalano);
        // Whole-life cost of each version over all kilometres driven. The diesel adds the loan
        // increase and the petrol subtracts the gain, both read from texts written earlier in this
        // run, so this step must follow OperacionCalcular.
        const double diesel = L(PrecioCocheDiesel) + L(SeguroDieselTR) * L(SeguroDieselTRanos) +
                              L(SeguroDieselT) * L(SeguroDieselTanos) + L(CirculacionDiesel) * dur +
                              L(DieselMantenimiento) * dur - L(RenoveDiesel) + L(res[lblAumentoPorCredito]) +
                              L(PrecioLitroGasoil) * L(ConsumoMedioDiesel) * dur * kma / 100.0;
        const double gasolina = L(PrecioCocheGasolina) + L(SeguroGasolinaTR) * L(SeguroGasolinaTRanos) +
                                L(SeguroGasolinaT) * L(SeguroGasolinaTanos) + L(CirculacionGasolina) * dur +
                                L(GasolinaMantenimiento) * dur - L(RenoveGasolina) - L(res[lblBeneficio]) +
                                L(PrecioLitroGasolina) * L(ConsumoMedioGasolina) * dur * kma / 100.0;
        const auto texto = [&](double coste) {
            const double q = dividir(comprobar(coste), kma * dur);
            // Pesetas are shown floored to whole units, euros with two decimals.
            if (pesetas)
                return num::TextoDoble(num::Int(q));
            return num::FormatoSimple(sng(q), QStringLiteral("0.00"));
        };
        res[lblCosteKMdiesel] = texto(diesel);
        res[lblCosteKMgasolina] = texto(gasolina);
    }

    // Steps 6 to 12 of the calculation.
    void calcular()
    {
        // Reset first: a run without a loan never writes lblAumentoPorCredito, and the steps below
        // must then read zero, not the previous increase.
        res[lblResultado] = QStringLiteral("0");
        res[lblAumentoPorCredito] = QStringLiteral("0");
        res[lblTotal] = QStringLiteral("0");

        double totalDiesel = L(PrecioCocheDiesel) + impuesto(CirculacionDiesel) +
                             seguro(SeguroDieselTR, SeguroDieselTRanos, SeguroDieselT, SeguroDieselTanos) +
                             mantenimiento(DieselMantenimiento);
        // The diesel total carries the minimum gain asked for; both totals lose their second-hand
        // price and Renove amount.
        totalDiesel = L(BeneficioMinimo) + totalDiesel;
        TotalDiesel = comprobar((totalDiesel - L(DieselPrecio2mano)) - L(RenoveDiesel));

        float totalGasolina =
            sng(L(PrecioCocheGasolina) + impuesto(CirculacionGasolina) +
                seguro(SeguroGasolinaTR, SeguroGasolinaTRanos, SeguroGasolinaT, SeguroGasolinaTanos) +
                mantenimiento(GasolinaMantenimiento));
        TotalGasolina = sng(static_cast<double>(totalGasolina) - L(GasolinaPrecio2mano) - L(RenoveGasolina));

        res[lblTotal] =
            num::TextoDoble(comprobar((TotalDiesel - static_cast<double>(TotalGasolina)) + BeneficioObtenido()));

        OperacionCalcular();

        // With a loan the total loses its decimals (dropped toward zero).
        if (L(res[lblAumentoPorCredito]) > 0.0)
            res[lblTotal] = num::TextoDoble(
                comprobar(std::trunc(L(res[lblTotal])) + std::trunc(L(res[lblAumentoPorCredito]))));

        CalcularCosteKM();
    }
};

} // namespace

std::optional<ResultadoAmortizacion> CalcularAmortizacion(const EntradasCalculo& entradas,
                                                          const std::array<QString, NumResultados>& anteriores,
                                                          bool pesetas)
{
    try {
        // Results are written into this local copy, so a Fallo at any step discards them and the
        // caller's previous results stay untouched.
        Calculo c{entradas, anteriores, pesetas};
        c.calcular();
        return ResultadoAmortizacion{c.res, c.TotalDiesel, c.TotalGasolina};
    } catch (const calculo::Fallo&) {
        return std::nullopt;
    }
}

} // namespace kov::amortizacion
