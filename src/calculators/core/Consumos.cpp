/*
 * Holds the window-free calculators for fuel consumption and paid mileage. Each function reads
 * control texts by name from Controles and parses them as numbers. It refuses input through
 * r.fallo or r.aviso and returns early. Otherwise it fills r.poner with the texts for the labels.
 * Outputs listed in r.borrar are cleared first, so a refused run leaves none of an earlier figure.
 * Prices come from the shared estado(): the working price for the average consumption, and the
 * configured price for paid mileage.
 */
#include "calculators/core/Consumos.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Numeros.h"

#include <cmath>

namespace kov::calculos {

using num::LeerDoble;

Resultado CalcularConsumoMedio(const Controles& t)
{
    Resultado r;
    // A refused calculation leaves no figure of an earlier one.
    r.borrar({QStringLiteral("lblConsumoMedio"), QStringLiteral("lblCoste100km")});
    const QString falloCalculo = QStringLiteral("SimuladorConsumoMedio(CalcularConsumo): Error sin determinar.");
    const bool gasolina = marcado(t, QStringLiteral("optGasolina"));
    const auto precio = LeerDoble(gasolina ? estado().PrecioGasolinaActual : estado().PrecioGasoilActual);
    if (!precio) {
        r.fallo(falloCalculo);
        return r;
    }
    const QString km = t.value(QStringLiteral("txtKilometrosRealizados"));
    const QString litros = t.value(QStringLiteral("txtLitrosRepostados"));
    // Only the exact text "0" gets these warnings. Both warnings can be collected before
    // returning, and a zero written another way falls to the generic failure below.
    if (km == QLatin1String("0"))
        r.aviso(QStringLiteral("ERROR: Los kilometros recorridos tienen que ser mayor de 0."));
    if (litros == QLatin1String("0"))
        r.aviso(QStringLiteral("ERROR: Los litros repostados tienen que ser mayor que 0."));
    if (!r.avisos.isEmpty())
        return r;

    // Empty litres are none; empty kilometres leave nothing to divide by.
    const auto l = LeerDobleOCero(litros);
    const auto k = LeerDoble(km);
    // Empty litres read as zero through LeerDobleOCero, but kilometres must parse and be non-zero.
    // The finiteness test catches a quotient too large for a double.
    if (!l || !k || *k == 0 || !std::isfinite(*l * 100.0 / *k)) {
        r.fallo(falloCalculo);
        return r;
    }
    // Example: 40 litres over 500 km gives 40 * 100 / 500 = 8 litres per 100 km. A negative sign
    // on exactly one of the two inputs makes the result negative.
    const double consumo = *l * 100.0 / *k;
    if (consumo < 0) {
        r.aviso(QStringLiteral("ERROR: Los kilometros y los litros no pueden ser menores que 0."));
        return r;
    }
    const QString textoConsumo = num::Formato(consumo, QStringLiteral("0.00"));
    r.poner(QStringLiteral("lblConsumoMedio"), textoConsumo);
    // The cost is that of the consumption as shown.
    r.poner(QStringLiteral("lblCoste100km"), num::TextoDoble(num::Redondear(consumo, 2) * *precio));
    return r;
}

double ConsumoGenerico(int velocidad, int porcentaje, bool rampa)
{
    const double v = velocidad, p = porcentaje;
    // Example, climb branch at v = 100, p = 0: 117.58 - 176 + 121 = 62.58. The descent branch
    // gives 92.76 - 130 + 100 = 62.76.
    const double c = rampa ? 117.58 - 1.76 * v + 1.21 * 0.01 * v * v + 24.09 * p - 0.47 * v * p + 4.74 * 0.001 * v * v * p
                           : 92.76 - 1.3 * v + 0.01 * v * v - 6.77 * p + 0.33 * v * p - 2.45 * 0.001 * v * v * p;
    // Dividing by 1000 and multiplying by 100 divides by 10, so 62.58 becomes 6.258.
    return c / 1000.0 * 100.0;
}

Resultado CalcularConsumoGenerico(const Controles& t)
{
    Resultado r;
    const auto v = num::LeerEntero16(t.value(QStringLiteral("txtVelocidad")));
    const auto p = num::LeerEntero16(t.value(QStringLiteral("txtPorcentaje")));
    if (!v || !p) {
        r.aviso(QStringLiteral("ERROR: La velocidad y el porcentaje tienen que ser numeros."));
        r.borrar({QStringLiteral("lblConsumoMedio")});
        return r;
    }
    const double c = ConsumoGenerico(*v, *p, marcado(t, QStringLiteral("optRampa")));
    // Some speeds and slopes drive the polynomial below zero, so the result is refused rather than
    // shown.
    if (c < 0) {
        r.aviso(QStringLiteral("ERROR: Con esta velocidad y esta pendiente el consumo estimado sale negativo."));
        r.borrar({QStringLiteral("lblConsumoMedio")});
        return r;
    }
    r.poner(QStringLiteral("lblConsumoMedio"), num::TextoSimple(num::Simple(c)));
    return r;
}

Resultado CalcularConsumoParcial(const Controles& t)
{
    Resultado r;
    r.borrar({QStringLiteral("lblKMTotales"), QStringLiteral("lblConsumoMedioKMDesconocidos"),
              QStringLiteral("lblConsumoMedioTotal")});
    // The known consumption is parsed from the converted text. After validation the same converted
    // text is written back to its box.
    const QString conocido = CambiarPuntosComas(t.value(QStringLiteral("txtConsumoMedioConocido")));
    const auto kc = LeerDoble(t.value(QStringLiteral("txtKMConsumoConocido")));
    const auto cc = LeerDoble(conocido);
    const auto kr = LeerDoble(t.value(QStringLiteral("txtKMConsumoDesconocido")));
    const auto l = LeerDoble(t.value(QStringLiteral("txtLitrosDepositoLleno")));
    if (!kc || !cc || !kr || !l || *kc <= 0 || *cc <= 0 || *kr <= 0 || *l <= 0) {
        r.fallo(QStringLiteral("ConsumoParcial(ProcesoCalcular): Error en entrada de datos."));
        return r;
    }
    r.poner(QStringLiteral("txtConsumoMedioConocido"), conocido);
    // Example: 200 km at 5 l/100 km use 200 / 100 * 5 = 10 litres. A 40-litre refill leaves 30
    // litres for the rest.
    const double litrosConocidos = *kc / 100.0 * *cc;
    const double litrosRestantes = *l - litrosConocidos;
    if (litrosRestantes < 0) {
        r.aviso(QStringLiteral("ERROR: Los kilometros de consumo conocido gastan mas litros de los repostados."));
        return r;
    }
    const QString patron = QStringLiteral("0.00");
    r.poner(QStringLiteral("lblKMTotales"), num::TextoDoble(*kc + *kr));
    // Continuing the example with 300 unknown km: 30 * 100 / 300 = 10 for the unknown stretch, 40
    // * 100 / 500 = 8 overall, and 500 km in total.
    r.poner(QStringLiteral("lblConsumoMedioKMDesconocidos"), num::Formato(litrosRestantes * 100.0 / *kr, patron));
    r.poner(QStringLiteral("lblConsumoMedioTotal"), num::Formato(*l * 100.0 / (*kr + *kc), patron));
    return r;
}

Resultado CalcularKmPagado(const Controles& t)
{
    Resultado r;
    const bool gasolina = marcado(t, QStringLiteral("optGasolina"));
    // This is the configured price, not the working price that CalcularConsumoMedio uses.
    const QString textoPrecio = gasolina ? estado().Configuracion.PrecioGasolina : estado().Configuracion.PrecioGasoil;
    auto leer = [&t](const char* control) { return LeerDoble(t.value(QString::fromLatin1(control))); };
    const auto precio = LeerDoble(textoPrecio);
    const auto consumo = leer("txtConsumoMedio");
    const auto km = leer("txtKmTrabajo");
    const auto revision = leer("txtCosteRevisiones");
    const auto kmRevision = leer("txtKMentreRevision");
    const auto aceite = leer("txtCosteCambioAceite");
    const auto kmAceite = leer("txtKMentreCambioAceite");
    const auto ruedas = leer("txtCosteCambioRuebas");
    const auto kmRuedas = leer("txtKMentreCambioRuebas");
    const auto averias = leer("txtCosteAverias");
    const auto mantenimiento = leer("txtCosteMantenimiento");
    const auto vehiculo = leer("txtPrecioVehiculo");
    const auto seguros = leer("txtCosteSegurosImpuestos");
    const QString refusal = QStringLiteral("ERROR: Todos los datos tienen que ser numeros y los kilometros mayores que 0.");
    r.borrar({QStringLiteral("lblPrecioLitro"), QStringLiteral("lblPrecioMinimoKM")});
    if (!precio) {
        r.aviso(QStringLiteral("ERROR: El precio del combustible configurado no es un numero."));
        return r;
    }
    // Every divisor (km and the three intervals) must be positive. Costs may be any number,
    // including zero or negative.
    if (!consumo || !km || !revision || !kmRevision || !aceite || !kmAceite || !ruedas || !kmRuedas || !averias
        || !mantenimiento || !vehiculo || !seguros || *km <= 0 || *kmRevision <= 0 || *kmAceite <= 0 || *kmRuedas <= 0) {
        r.aviso(refusal);
        return r;
    }
    // Yearly costs of the km driven for work; the car wears out over 250000 km.
    const double porKm = *precio * *consumo / 100.0;
    const double combustible = *km * porKm;
    const double revisiones = *revision * (*km / *kmRevision);
    const double cambiosAceite = (*km / *kmAceite) * *aceite;
    const double cambiosRuedas = *ruedas * (*km / *kmRuedas);
    // This equals vehiculo * km / 250000. Example: a 20000 car driven 10000 km costs 800.
    const double amortizacion = *vehiculo / (250000.0 / *km);
    const double total = combustible + revisiones + cambiosAceite + cambiosRuedas + *averias + *mantenimiento
                         + amortizacion + *seguros;
    const double margen = enEuros() ? 0.03 : 5.0;
    // Example: fuel at 1.5 and 6 l/100 km over 10000 km costs 900. Add revisions of 200 every
    // 20000 km, which is 100, and 800 of wear. The total is 1800, so 1800 / 10000 = 0.18, plus
    // 0.03 in euros, gives 0.21.
    const double minimo = num::Redondear(total / *km, 2) + margen;
    // Huge inputs can overflow to infinity. That is refused with the same message as unreadable
    // input.
    if (!std::isfinite(minimo)) {
        r.aviso(refusal);
        return r;
    }
    r.poner(QStringLiteral("lblPrecioLitro"), num::TextoDoble(*precio));
    r.poner(QStringLiteral("lblPrecioMinimoKM"), num::TextoSimple(num::Simple(minimo)));
    return r;
}

} // namespace kov::calculos
