#pragma once
#include "amortisation/core/CalculosInformes.h"

// The calculator snapshots the report tests share.
namespace fixturas {

using kov::informe::DatosCalculadora;
using kov::informe::Dato;

// The worked pair in pesetas: five years, no credit, no investment.
inline DatosCalculadora ejemploPesetas()
{
    DatosCalculadora d;
    d.entradas.fill(QStringLiteral("0"));
    d[Dato::MarcaModeloDiesel] = QStringLiteral("Diesel de prueba");
    d[Dato::MarcaModeloGasolina] = QStringLiteral("Gasolina de prueba");
    d[Dato::PrecioCocheDiesel] = QStringLiteral("2500000");
    d[Dato::SeguroDieselTR] = QStringLiteral("80000");
    d[Dato::SeguroDieselTRanos] = QStringLiteral("1");
    d[Dato::SeguroDieselT] = QStringLiteral("50000");
    d[Dato::SeguroDieselTanos] = QStringLiteral("4");
    d[Dato::CirculacionDiesel] = QStringLiteral("10000");
    d[Dato::DieselMantenimiento] = QStringLiteral("40000");
    d[Dato::ConsumoMedioDiesel] = QStringLiteral("6");
    d[Dato::PrecioLitroGasoil] = QStringLiteral("119");
    d[Dato::PrecioCocheGasolina] = QStringLiteral("2100000");
    d[Dato::SeguroGasolinaTR] = QStringLiteral("75000");
    d[Dato::SeguroGasolinaTRanos] = QStringLiteral("1");
    d[Dato::SeguroGasolinaT] = QStringLiteral("45000");
    d[Dato::SeguroGasolinaTanos] = QStringLiteral("4");
    d[Dato::CirculacionGasolina] = QStringLiteral("8000");
    d[Dato::GasolinaMantenimiento] = QStringLiteral("35000");
    d[Dato::ConsumoMedioGasolina] = QStringLiteral("8");
    d[Dato::PrecioLitroGasolina] = QStringLiteral("131");
    d[Dato::Duracion] = QStringLiteral("5");
    d[Dato::KMalano] = QStringLiteral("15000");
    d.moneda = QStringLiteral("Pesetas");
    return d;
}

// The same pair with every item of the amortisation report in play: a
// petrol scrappage grant, second-hand prices, an investment gain and a
// minimum gain, as the calculator would have left them.
inline DatosCalculadora completoPesetas()
{
    DatosCalculadora d = ejemploPesetas();
    d[Dato::RenoveGasolina] = QStringLiteral("100000");
    d[Dato::DieselPrecio2mano] = QStringLiteral("900000");
    d[Dato::GasolinaPrecio2mano] = QStringLiteral("700000");
    d[Dato::BeneficioMinimo] = QStringLiteral("50000");
    d.aumentoPorCredito = QStringLiteral("0");
    d.beneficio = QStringLiteral("123456,5");
    d.costeKMdiesel = QStringLiteral("26,69");
    d.costeKMgasolina = QStringLiteral("27,06");
    return d;
}

} // namespace fixturas
