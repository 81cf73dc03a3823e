#pragma once
#include "kit/core/ContenidoRejilla.h"

#include <QString>
#include <QStringList>
#include <array>

// The calculations of the calculator's three reports, free of any window:
// each builds its grid from a snapshot of the calculator's inputs and
// result captions, and each has its own rule for the exported lines.
namespace kov::informe {

// The calculator's thirty inputs, in the order its data file keeps them.
enum class Dato {
    MarcaModeloDiesel, PrecioCocheDiesel, ConsumoMedioDiesel, PrecioLitroGasoil, SeguroDieselTR,
    SeguroDieselTRanos, SeguroDieselT, SeguroDieselTanos, CirculacionDiesel, DieselPrecio2mano, RenoveDiesel,
    MarcaModeloGasolina, PrecioCocheGasolina, ConsumoMedioGasolina, PrecioLitroGasolina, SeguroGasolinaTR,
    SeguroGasolinaTRanos, SeguroGasolinaT, SeguroGasolinaTanos, CirculacionGasolina, GasolinaPrecio2mano,
    RenoveGasolina, Interes, InteresAnos, InteresInversion, Duracion, DieselMantenimiento,
    GasolinaMantenimiento, KMalano, BeneficioMinimo,
};
constexpr int NumeroDatos = 30;

// What the reports read of the calculator when they open.
struct DatosCalculadora {
    std::array<QString, NumeroDatos> entradas; // texts as typed
    QString aumentoPorCredito = QStringLiteral("0"); // caption of lblAumentoPorCredito
    QString beneficio = QStringLiteral("0");         // lblBeneficio
    QString costeKMdiesel = QStringLiteral("0");     // lblCosteKMdiesel
    QString costeKMgasolina = QStringLiteral("0");   // lblCosteKMgasolina
    QString moneda;                                  // configured currency

    const QString& operator[](Dato d) const { return entradas[static_cast<int>(d)]; }
    QString& operator[](Dato d) { return entradas[static_cast<int>(d)]; }
};

// ---- Amortisation report (19 x 3) ----
// Kilometres the diesel needs, at its lower fuel cost per km, to win back
// `diferencia`: Int(diferencia / saving per km); 0 when either is 0.
// Returns false when an input does not read as a number.
bool CalcularKM(const DatosCalculadora& d, float diferencia, float& km);
// Writes rows 2..18 (captions are written too); false when it stopped.
bool CalcularInforme1(const DatosCalculadora& d, ContenidoRejilla& r);
QStringList lineasInforme1(const ContenidoRejilla& r);

// ---- Cost-per-kilometre report (51 x 3) ----
struct CosteKM {
    double exacto = 0;  // unrounded cost per km
    float mostrado = 0; // as shown: two decimals in euros, floored in pesetas
};
bool CalcularCosteKMdiesel(const DatosCalculadora& d, float kmAnuales, CosteKM& c);
bool CalcularCosteKMgasolina(const DatosCalculadora& d, float kmAnuales, CosteKM& c);
bool CalcularInforme2(const DatosCalculadora& d, ContenidoRejilla& r);
QStringList lineasInforme2(const ContenidoRejilla& r);

// ---- Fuel-spending report (13 x 4) ----
// Month names as the report shows them.
QStringList mesesInforme3();
bool CalcularInforme3(const DatosCalculadora& d, ContenidoRejilla& r);
QStringList lineasInforme3(const ContenidoRejilla& r);

} // namespace kov::informe
