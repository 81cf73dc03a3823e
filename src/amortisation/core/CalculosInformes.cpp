/*
 * Builds the amortisation, cost-per-kilometre and fuel-spending report grids from the calculator's
 * input and result texts, and turns each grid into tab-aligned text lines. Inputs are read through
 * Lector, which substitutes zero for a text that does not read and remembers the failure, so a
 * calculation can read everything and test once. Each Calcular function returns false when an
 * input does not read or a figure is not usable. The amortisation report works out its rows before
 * writing them, while the other two write row by row, so a failure there leaves the earlier rows
 * filled.
 */
#include "amortisation/core/CalculosInformes.h"

#include "base/Numeros.h"

#include <optional>

namespace kov::informe {

using num::Int;
using num::Simple;

namespace {

// Reads texts with the Spanish reading and remembers whether any failed,
// so a calculation can read all it needs and test once.
class Lector {
public:
    // A text that does not read yields zero so the arithmetic can go on; bien() then reports the
    // failure.
    explicit Lector(const DatosCalculadora& d) : d_(d) {}
    double doble(Dato x) { return doble(d_[x]); }
    double doble(const QString& t)
    {
        const std::optional<double> v = num::LeerDoble(t);
        if (!v)
            bien_ = false;
        return v.value_or(0.0);
    }
    float simple(const QString& t)
    {
        const std::optional<float> v = num::LeerSimple(t);
        if (!v)
            bien_ = false;
        return v.value_or(0.0f);
    }
    // A result must be a usable number (no overflow, no division by zero).
    double finito(double v)
    {
        if (!num::EsFinito(v))
            bien_ = false;
        return v;
    }
    bool bien() const { return bien_; }

private:
    const DatosCalculadora& d_;
    bool bien_ = true;
};

// Int of a value computed in binary floating point from short decimal
// inputs: 6 x (1,1 x 100) must floor to 660, not to 659.
// An overflow stays an overflow (the caller tests for it).
double IntExacto(double v) { return num::EsFinito(v) ? Int(num::Redondear(v, 9)) : v; }

} // namespace

// ---------------------------------------------------------------------------
// Amortisation report

namespace {

// The kilometres that pay back `diferencia`, unrounded.
bool kmExactos(const DatosCalculadora& d, float diferencia, double& km)
{
    // The saving per km is the petrol fuel cost minus the diesel one, rounded to single precision.
    // Petrol at 1.5 and 7 l/100 km costs 0.105 and diesel at 1.3 and 5 l costs 0.065, a saving of
    // 0.04, so a gap of 2000 pays back in 50000 km.
    Lector l(d);
    const double gasolina = l.doble(Dato::PrecioLitroGasolina) * l.doble(Dato::ConsumoMedioGasolina) / 100.0;
    const double diesel = l.doble(Dato::PrecioLitroGasoil) * l.doble(Dato::ConsumoMedioDiesel) / 100.0;
    const float ahorro = Simple(gasolina - diesel);
    km = 0;
    if (!l.bien())
        return false;
    // A zero gap or a zero saving gives zero km and still counts as success.
    if (diferencia == 0 || ahorro == 0)
        return true;
    km = static_cast<double>(diferencia) / static_cast<double>(ahorro);
    return num::EsFinito(km);
}

} // namespace

bool CalcularKM(const DatosCalculadora& d, float diferencia, float& km)
{
    double exactos = 0;
    const bool bien = kmExactos(d, diferencia, exactos);
    // Floored to whole kilometres; on failure km is zero.
    km = bien ? Simple(Int(exactos)) : 0.0f;
    return bien && num::EsFinito(km);
}

bool CalcularInforme1(const DatosCalculadora& d, ContenidoRejilla& r)
{
    // Headings and captions.
    r.poner(0, 1, QStringLiteral("Coste"));
    r.poner(0, 2, QStringLiteral("Kilometros"));
    // Rows 2 to 10 hold one item each, row 12 the totals, rows 14 and 15 the costs per km, and
    // rows 17 and 18 the yearly and monthly figures; rows 1, 11, 13 and 16 get nothing written.
    const QList<std::pair<int, QString>> titulos = {
        {2, QStringLiteral("Diferencia en precio")},
        {3, QStringLiteral("Diferencia en seguro")},
        {4, QStringLiteral("Diferencia en I.Circulacion")},
        {5, QStringLiteral("Diferencia en costes mantenimiento")},
        {6, QStringLiteral("Diferencia en plan renove")},
        {7, QStringLiteral("Diferencia en credito")},
        {8, QStringLiteral("Diferencia en precio venta")},
        {9, QStringLiteral("Beneficios obtenidos en inversión")},
        {10, QStringLiteral("Beneficio minimo de amortización")},
        {12, QStringLiteral("Totales")},
        {14, QStringLiteral("Coste por KM en diesel")},
        {15, QStringLiteral("Coste por KM en gasolina")},
        {17, QStringLiteral("Amortizado (anual)")},
        {18, QStringLiteral("Amortizado (mensual)")},
    };
    for (const auto& [fila, texto] : titulos)
        r.poner(fila, 0, texto, false);

    // Phase 1: every value, nothing written yet.
    Lector l(d);
    const double duracion = l.doble(Dato::Duracion);
    double valor[19] = {};
    // Every value is diesel minus petrol, except the Renove amounts and second-hand prices, which
    // lower a car's cost and so are taken petrol minus diesel.
    valor[2] = l.doble(Dato::PrecioCocheDiesel) - l.doble(Dato::PrecioCocheGasolina);
    valor[3] = (l.doble(Dato::SeguroDieselTRanos) * l.doble(Dato::SeguroDieselTR) +
                l.doble(Dato::SeguroDieselTanos) * l.doble(Dato::SeguroDieselT)) -
               (l.doble(Dato::SeguroGasolinaTRanos) * l.doble(Dato::SeguroGasolinaTR) +
                l.doble(Dato::SeguroGasolinaTanos) * l.doble(Dato::SeguroGasolinaT));
    valor[4] = duracion * (l.doble(Dato::CirculacionDiesel) - l.doble(Dato::CirculacionGasolina));
    valor[5] = duracion * (l.doble(Dato::DieselMantenimiento) - l.doble(Dato::GasolinaMantenimiento));
    valor[6] = l.doble(Dato::RenoveGasolina) - l.doble(Dato::RenoveDiesel);
    valor[8] = l.doble(Dato::GasolinaPrecio2mano) - l.doble(Dato::DieselPrecio2mano);
    // Rows 7, 9 and 10 come from the calculator's loan-increase and gain result texts and from the
    // minimum-gain input.
    const float credito = l.simple(d.aumentoPorCredito);
    const float beneficio = l.simple(d.beneficio);
    const float minimo = l.simple(d[Dato::BeneficioMinimo]);
    for (int f : {2, 3, 4, 5, 6, 8})
        l.finito(valor[f]);
    if (!l.bien())
        return false;

    // Each row shows its own floored kilometres; the total is the floor of
    // the exact sum, the figure the calculator shows.
    float km[19] = {};
    double exactos[19] = {};
    for (int f : {2, 3, 4, 5, 6, 8})
        if (!kmExactos(d, Simple(valor[f]), exactos[f]))
            return false;
    if (!kmExactos(d, credito, exactos[7]) || !kmExactos(d, beneficio, exactos[9]) ||
        !kmExactos(d, minimo, exactos[10]))
        return false;
    // Rows of 10.6 and 20.7 km show 10 and 20, while the total is the floor of 31.3, which is 31.
    double sumaExacta = 0;
    for (int f = 2; f <= 10; ++f) {
        km[f] = Simple(Int(exactos[f]));
        sumaExacta += exactos[f];
        if (!num::EsFinito(km[f]))
            return false;
    }

    // Here the loan and gain texts are read again in double precision, while the minimum enters at
    // single precision.
    const double totalCoste = l.finito(valor[2] + valor[3] + valor[4] + valor[5] + valor[6] + valor[8] +
                                       l.doble(d.aumentoPorCredito) + l.doble(d.beneficio) + minimo);
    const float totalKm = Simple(Int(sumaExacta));
    if (!l.bien() || !num::EsFinito(totalKm))
        return false;

    // Phase 2: writing, row by row.
    for (int f = 2; f <= 10; ++f) {
        QString coste;
        if (f == 7)
            coste = d.aumentoPorCredito;
        else if (f == 9)
            coste = d.beneficio;
        else if (f == 10)
            coste = num::TextoSimple(minimo);
        else
            coste = num::TextoDoble(valor[f]);
        r.poner(f, 1, coste);
        r.poner(f, 2, num::TextoSimple(km[f]));
    }
    r.poner(12, 1, num::TextoDoble(totalCoste));
    r.poner(12, 2, num::TextoSimple(totalKm));
    // The calculator's cost-per-km texts are copied unchanged.
    r.poner(14, 1, d.costeKMdiesel);
    r.poner(15, 1, d.costeKMgasolina);

    // The yearly and monthly figures over the car's life.
    const double anos = duracion;
    // A zero life fails only now, after the rows above have been written. 60000 km over 5 years
    // gives 12000 a year and 1000 a month, each floored.
    if (anos == 0)
        return false;
    const double anual = Int(static_cast<double>(totalKm) / anos);
    const double mensual = Int(static_cast<double>(totalKm) / anos / 12.0);
    if (!num::EsFinito(anual) || !num::EsFinito(mensual))
        return false;
    r.poner(17, 2, num::TextoDoble(anual));
    r.poner(18, 2, num::TextoDoble(mensual));
    return true;
}

QStringList lineasInforme1(const ContenidoRejilla& r)
{
    // Tabs after the caption of each row, so the columns line up on paper.
    static const int tabs[19] = {5, 3, 3, 3, 2, 1, 2, 3, 2, 1, 3, 5, 3, 3, 2, 3, 3, 3, 3};
    QStringList lineas;
    // Rows beyond the nineteen in the table get three tabs.
    for (int f = 0; f < r.filas(); ++f)
        lineas << r.texto(f, 0) + QString(f < 19 ? tabs[f] : 3, u'\t') + r.texto(f, 1) + QStringLiteral("\t\t") +
                      r.texto(f, 2);
    return lineas;
}

// ---------------------------------------------------------------------------
// Cost-per-kilometre report

namespace {

bool costeKM(const DatosCalculadora& d, float k, bool diesel, CosteKM& c)
{
    Lector l(d);
    const auto x = [&](Dato dd, Dato dg) { return l.doble(diesel ? dd : dg); };
    const double P = x(Dato::PrecioCocheDiesel, Dato::PrecioCocheGasolina);
    const double TR = x(Dato::SeguroDieselTR, Dato::SeguroGasolinaTR);
    const double TRa = x(Dato::SeguroDieselTRanos, Dato::SeguroGasolinaTRanos);
    const double T = x(Dato::SeguroDieselT, Dato::SeguroGasolinaT);
    const double Ta = x(Dato::SeguroDieselTanos, Dato::SeguroGasolinaTanos);
    const double C = x(Dato::CirculacionDiesel, Dato::CirculacionGasolina);
    const double M = x(Dato::DieselMantenimiento, Dato::GasolinaMantenimiento);
    const double R = x(Dato::RenoveDiesel, Dato::RenoveGasolina);
    const double CM = x(Dato::ConsumoMedioDiesel, Dato::ConsumoMedioGasolina);
    const double L = x(Dato::PrecioLitroGasoil, Dato::PrecioLitroGasolina);
    const double D = l.doble(Dato::Duracion);
    // The diesel carries the credit increase, the petrol the investment gain.
    const double ajuste = diesel ? l.doble(d.aumentoPorCredito) : -l.doble(d.beneficio);
    if (!l.bien())
        return false;

    // Fixed costs over the life: price, both insurance periods, tax and maintenance over D years,
    // less the Renove amount; the credit or gain adjustment is added next.
    const double fijos = (((TRa * TR + P) + T * Ta) + C * D) + M * D - R;
    const float Fs = Simple(fijos + ajuste);
    // k is kilometres a year, so km is the whole life's distance; a zero life or a zero k fails
    // after the total is formed.
    const double km = D * static_cast<double>(k);
    const float total = Simple(L * (CM * km) / 100.0 + Fs);
    if (km == 0)
        return false;
    // exacto keeps the unrounded cost, which the cost-per-km report compares.
    c.exacto = static_cast<double>(total) / km;
    if (!num::EsFinito(c.exacto) || !num::EsFinito(total))
        return false;
    // Rounded to two decimals only when moneda is exactly "Euros", otherwise floored: 26400 over
    // 100000 km gives 0.264, shown as 0.26 in euros and 0 otherwise.
    c.mostrado = d.moneda == QStringLiteral("Euros") ? Simple(num::Redondear(c.exacto, 2)) : Simple(Int(c.exacto));
    return true;
}

} // namespace

bool CalcularCosteKMdiesel(const DatosCalculadora& d, float kmAnuales, CosteKM& c)
{
    return costeKM(d, kmAnuales, true, c);
}

bool CalcularCosteKMgasolina(const DatosCalculadora& d, float kmAnuales, CosteKM& c)
{
    return costeKM(d, kmAnuales, false, c);
}

bool CalcularInforme2(const DatosCalculadora& d, ContenidoRejilla& r)
{
    r.poner(0, 0, QStringLiteral("KM Realizados"), false);
    r.poner(0, 1, QStringLiteral("Diesel"));
    r.poner(0, 2, QStringLiteral("Gasolina"));
    // Only the first distance where the diesel is cheaper is marked; the
    // comparison is on the unrounded costs, so equal-looking figures can
    // carry the mark when the diesel is already the cheaper one.
    bool marcado = false;
    // One row per thousand km a year, from 1000 in row 1 to 50000 in row 50; a failing distance
    // returns false with the earlier rows already written.
    for (int k = 1000; k <= 50000; k += 1000) {
        CosteKM diesel, gasolina;
        if (!CalcularCosteKMdiesel(d, static_cast<float>(k), diesel) ||
            !CalcularCosteKMgasolina(d, static_cast<float>(k), gasolina))
            return false;
        const int fila = k / 1000;
        r.poner(fila, 0, QString::number(k));
        r.poner(fila, 1, num::TextoSimple(diesel.mostrado));
        QString texto = num::TextoSimple(gasolina.mostrado);
        if (!marcado && diesel.exacto < gasolina.exacto) {
            texto += QStringLiteral("<-->");
            marcado = true;
        }
        r.poner(fila, 2, texto);
    }
    return true;
}

QStringList lineasInforme2(const ContenidoRejilla& r)
{
    // The first column of data rows gets two, every other cell one.
    return lineasPorTabuladores(r, [](int f, int c) { return c == 0 && f != 0 ? 2 : 1; });
}

// ---------------------------------------------------------------------------
// Fuel-spending report

QStringList mesesInforme3()
{
    // Row m of the fuel report takes entry m − 1.
    return {QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
            QStringLiteral("Abril"),   QStringLiteral("Mayo"),      QStringLiteral("Junio"),
            QStringLiteral("Julio"),   QStringLiteral("Agosto"),    QStringLiteral("Septiem"),
            QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
}

bool CalcularInforme3(const DatosCalculadora& d, ContenidoRejilla& r)
{
    r.poner(0, 0, QStringLiteral("Mes"));
    r.poner(0, 1, QStringLiteral("KM"));
    r.poner(0, 2, QStringLiteral("Coste diesel"));
    r.poner(0, 3, QStringLiteral("Coste gasolina"));
    const QStringList meses = mesesInforme3();
    // Captions stop at whichever runs out first, the grid's rows or the twelve months.
    for (int m = 1; m < r.filas() && m <= meses.size(); ++m)
        r.poner(m, 0, meses[m - 1]);

    // Each month shows the exact figure from the start of the year, floored:
    // 10000 km a year ends the year at 10000. Cells are written as they are
    // worked out, so an input that does not read leaves the rest empty.
    Lector l(d);
    const double K = l.doble(Dato::KMalano);
    if (!l.bien())
        return false;
    for (int m = 1; m < r.filas() && m <= 12; ++m) {
        // Distance from the start of the year to the end of month m: with 10000 km a year, month 1
        // is 833.33, shown as 833, and month 12 is 10000.
        const double km = K * m / 12.0;
        const double kmTotal = IntExacto(km);
        if (!num::EsFinito(kmTotal))
            return false;
        r.poner(m, 1, num::TextoDoble(kmTotal));

        // Fuel cost of that distance, floored: 5 l per 100 km at 1.2 a litre over 5000 km is 300.
        const double diesel =
            IntExacto(l.doble(Dato::ConsumoMedioDiesel) * (l.doble(Dato::PrecioLitroGasoil) * (km / 100.0)));
        if (!l.bien() || !num::EsFinito(diesel))
            return false;
        r.poner(m, 2, num::TextoDoble(diesel));

        const double consumoGasolina = l.doble(Dato::ConsumoMedioGasolina);
        // The petrol figure also passes through single precision before it is shown.
        const float gasolina = Simple(IntExacto(consumoGasolina * (l.doble(Dato::PrecioLitroGasolina) * (km / 100.0))));
        if (!l.bien() || !num::EsFinito(gasolina))
            return false;
        r.poner(m, 3, num::TextoSimple(gasolina));
    }
    return true;
}

QStringList lineasInforme3(const ContenidoRejilla& r)
{
    return lineasPorTabuladores(r, [](int f, int c) {
        if (c == 0)
            return f == 11 || f == 12 ? 1 : 2;
        if (c == 2)
            return f != 0 ? 2 : 1;
        return 1;
    });
}

} // namespace kov::informe
