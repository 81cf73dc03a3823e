#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The calculations of the expense histories, over the rows as the grid shows
// them: each row is the list of its cell texts in column order. Amounts and
// quantities are read with the Spanish reading (decimal comma); a cell that
// does not read as a number fails the calculation, as does a date that is
// not a date where a span is measured.
namespace kov::historicos {

using FilasTexto = QList<QStringList>;

// What a calculation leaves in the window's value labels, in their order, or
// a failure (nothing to show).
struct Resumen {
    bool correcto = false;
    QStringList valores;
};

// True when `moneda` selects euros: the exact text "Euros".
bool EsEuros(const QString& moneda);

// Insurance and taxes (NºSEGIMP, FECHA, IMPORTE, CONCEPTO, COMENTARIOS):
// {total, monthly average}. The total is a single-precision sum; the
// monthly average spreads it over the months from the earliest to the
// latest date (30-day months, at least one), rounded to cents in euros and
// to whole units otherwise. No rows: failure.
Resumen CalcularSegurosImpuestos(const FilasTexto& filas, const QString& moneda);

// Tolls (CODREG, FECHA, CONCEPTO, IMPORTE): {total}, single precision,
// rounded to cents in euros, cut to whole units otherwise.
Resumen CalcularPeajes(const FilasTexto& filas, const QString& moneda);

// Paid mileage (NºREG, FECHA, KMS, IMPORTE, TOTAL): {kilometres, amount}.
// Kilometres in double precision; the amount sums TOTAL in single precision
// and shows two decimals in euros, whole units cut down otherwise.
Resumen CalcularKmPagado(const FilasTexto& filas, const QString& moneda);

// The amount of one paid trip, KMS x IMPORTE, as the TOTAL cell's text:
// "0.00" in euros, "0" otherwise. Nothing when a cell is not a number.
std::optional<QString> CalcularImporteKm(const QString& kms, const QString& importe, const QString& moneda);

// Parking (CODREG, FECHA, DESCRIPCION, IMPORTE): {total}, single precision,
// neither rounded nor formatted by currency.
Resumen CalcularOtaParking(const FilasTexto& filas);

// Miscellaneous expenses and tuning (CODREG, FECHA, DESCRIPCION, IMPORTE):
// {total} in its general text. No rows total 0.
Resumen CalcularTotalGastos(const FilasTexto& filas);

// Phone bills (CODREG, CONCEPTO, FECHAINICIO, FECHAFIN, IMPORTE): {total,
// daily, monthly, yearly, average of the last three bills}. The span runs
// from the earliest start date to the latest end date; the daily figure
// divides by its days (at least one), the monthly and yearly ones by its
// months (30-day months, at least one); the last-three average is that of
// the last three rows of the table (fewer when it has fewer). Averages in
// "0.00" for euros, "0" otherwise. No rows: failure.
Resumen CalcularTelefono(const FilasTexto& filas, const QString& moneda);

} // namespace kov::historicos
