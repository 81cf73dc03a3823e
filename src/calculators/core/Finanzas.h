#pragma once
#include "kit/core/Resultado.h"

#include <QStringList>
#include <optional>

// The finance calculators without their windows: a car loan repaid in equal
// monthly instalments (the French annuity), its inverse (how much can be
// borrowed for a given instalment), the loan's month-by-month schedule and
// an investment with simple or compound interest.
namespace kov::calculos {

// Monthly instalment of a loan of `capital` over `plazos` payments at a
// yearly rate of `interes` percent: capital * r * (1+r)^n / ((1+r)^n - 1)
// with r = interes / 1200; a rate of 0 gives capital / plazos. Nothing when
// there are no payments or the figures give no finite instalment.
std::optional<double> Mensualidad(double capital, double interes, double plazos);
// The capital that `plazos` instalments of `cuota` repay at `interes`
// percent a year (their present value); cuota * plazos at a rate of 0.
std::optional<double> CapitalDisponible(double cuota, double interes, double plazos);

// Credit simulator (SimuladorCredito). Inputs txtPVP, txtEntrada, cbPlazos,
// txtInteres; writes back the inputs it normalised and the captions of
// lblImporte, lblMensualidad and lblTotalDevolver.
Resultado CalcularCredito(const Controles& t);
// Affordable-credit simulator (SimuladorCredito2). Inputs txtMensualidad,
// cbPlazos, txtInteres; writes lblImporteDisponible.
Resultado CalcularImporteDisponible(const Controles& t);

// The credit schedule report. `origen` 1 reads the credit simulator's
// controls (lblMensualidad, txtInteres, cbPlazos, txtPVP, txtEntrada), any
// other value the affordable-credit simulator's (txtMensualidad,
// txtInteres, cbPlazos, lblImporteDisponible).
struct CuadroAmortizacion {
    // The four values the report's labels show.
    QString cuota, credito, interes, anos;
    // One row per payment: "Pago k", capital, interest, balance, interest so far.
    QList<QStringList> filas;
    // Why the figures give no schedule; the report then does not open.
    QString error;
    bool registrarError = false;
};
CuadroAmortizacion ConstruirCuadro(int origen, const Controles& fuente);
// The report's lines: the header, then one per payment.
QStringList LineasCuadro(const CuadroAmortizacion& c);

// What the schedule report reads: which simulator opened it (1 the credit
// simulator, 2 the affordable-credit one) and the texts its controls showed.
struct InformeCredito {
    int origen = 0;
    Controles fuente;
};
InformeCredito& informeCredito();

// Interest simulator (SimuladorInteres). Inputs txtCantidadInvertida,
// cbInteres, cbAnos, chkAcumulado ("1" ticked); writes back the normalised
// inputs and lblTotal.
Resultado CalcularInteres(const Controles& t);

} // namespace kov::calculos
