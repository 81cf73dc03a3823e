/*
 * Works out the sums of the calculator's small windows from their texts. Each step reads through
 * num::LeerDoble and stops at the first text that does not read or result that is not finite: it
 * returns nothing, or sets fallo, so a caller gets either a whole figure or a failure.
 * CalcularAhorro100 fills its results in order (petrol, then diesel, then the difference).
 * MantenimientoAnual adds up the yearly cost of five items, each worked out by
 * MediaMantenimientoAnual.
 */
#include "amortisation/core/CalculosSatelites.h"

#include "base/Numeros.h"

#include <cfloat>
#include <cmath>

namespace kov::amortizacion {

namespace {

// A double that fits a single-precision variable.
bool CabeEnSimple(double v) { return std::isfinite(v) && std::fabs(v) <= static_cast<double>(FLT_MAX); }

} // namespace

// An empty list holds no such text and gives false.
bool HayCamposVaciosOCero(const QStringList& textos)
{
    for (const QString& t : textos)
        if (t.isEmpty() || t == QLatin1String("0"))
            return true;
    return false;
}

Ahorro100Resultado CalcularAhorro100(const QString& consumoGasolina, const QString& precioGasolina,
                                     const QString& consumoDiesel, const QString& precioGasoil)
{
    Ahorro100Resultado r;
    // The price is read before the consumption, and a product that is not finite counts as a
    // failure, so two huge readings never show up as an infinite text.
    const auto producto = [](const QString& precio, const QString& consumo) -> std::optional<double> {
        const auto p = num::LeerDoble(precio);
        if (!p)
            return std::nullopt;
        const auto c = num::LeerDoble(consumo);
        if (!c)
            return std::nullopt;
        const double v = *p * *c;
        if (!num::EsFinito(v))
            return std::nullopt;
        return v;
    };

    const auto gasolina = producto(precioGasolina, consumoGasolina);
    if (!gasolina) {
        r.fallo = true;
        return r;
    }
    // Set before the diesel is tried, so when the diesel step fails the petrol text stays in the
    // result.
    r.gasolina = num::TextoDoble(*gasolina);

    const auto gasoil = producto(precioGasoil, consumoDiesel);
    if (!gasoil) {
        r.fallo = true;
        return r;
    }
    r.gasoil = num::TextoDoble(*gasoil);

    // The difference is taken from the two texts as shown.
    const auto a = num::LeerDoble(*r.gasolina);
    const auto b = num::LeerDoble(*r.gasoil);
    if (!a || !b || !num::EsFinito(*a - *b)) {
        r.fallo = true;
        return r;
    }
    // Whatever rounding the two shown texts carry passes into the difference, so it always matches
    // the two figures the user sees subtracted.
    r.diferencia = num::TextoDoble(*a - *b);
    return r;
}

std::optional<QString> ConsumoPonderado(const QString& urbano, const QString& extraurbano, const QString& kmUrbanos,
                                        const QString& kmExtraurbanos)
{
    const auto u = num::LeerDoble(urbano);
    const auto pu = num::LeerDoble(kmUrbanos);
    if (!u || !pu)
        return std::nullopt;
    // The urban term stays in double while the extra-urban one is narrowed to float below. For
    // example, 9,0 at a share of 40 gives 3,6 and 5,0 at 60 gives 3,0, so the sum formats as 6,6.
    const double terminoUrbano = *u * *pu / 100.0;

    const auto e = num::LeerDoble(extraurbano);
    const auto pe = num::LeerDoble(kmExtraurbanos);
    if (!e || !pe)
        return std::nullopt;
    const double extra = *e * *pe / 100.0;
    // Checked before narrowing, so a value past the float range fails instead of becoming
    // infinity.
    if (!CabeEnSimple(extra))
        return std::nullopt;
    const float terminoExtra = num::Simple(extra);

    const double suma = static_cast<double>(terminoExtra) + terminoUrbano;
    if (!num::EsFinito(suma))
        return std::nullopt;
    return num::Formato(suma, QStringLiteral("#0.0"));
}

std::optional<float> MediaMantenimientoAnual(const QString& coste, const QString& km, float kmano)
{
    const auto c = num::LeerDoble(coste);
    const auto k = num::LeerDoble(km);
    // An interval of 0 fails here rather than dividing by zero.
    if (!c || !k || *k == 0.0)
        return std::nullopt;
    // For example, a cost of 300 every 30000 km at 15000 km a year gives 300 × 15000 / 30000 =
    // 150.
    const double v = *c * static_cast<double>(kmano) / *k;
    if (!CabeEnSimple(v))
        return std::nullopt;
    return num::Simple(v);
}

std::optional<float> KmAlAno(const QString& texto) { return num::LeerSimple(texto); }

std::optional<QString> MantenimientoAnual(const std::array<PartidaMantenimiento, PartidasMantenimiento>& partidas,
                                          float kmano)
{
    float suma = 0.0f;
    for (const PartidaMantenimiento& p : partidas) {
        const auto anual = MediaMantenimientoAnual(p.coste, p.km, kmano);
        if (!anual)
            return std::nullopt;
        suma += *anual;
        // Checked after each addition, so a running sum that overflows stops the loop at that
        // item.
        if (!std::isfinite(suma))
            return std::nullopt;
    }
    return num::TextoSimple(suma);
}

} // namespace kov::amortizacion
