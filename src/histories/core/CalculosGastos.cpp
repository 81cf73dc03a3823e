/*
 * Works out the summary figures of the expense histories from the rows' cell texts. Each
 * calculation reads its numeric column through numero, so one cell that is not a number turns the
 * whole Resumen into the empty failure of fallo(). Sums come in two precisions: sumaSimple brings
 * the running total back to single precision at each step, while sumaDoble keeps double. Spans of
 * time come from IntervaloFechas over a date column.
 */
#include "histories/core/CalculosGastos.h"

#include "base/Numeros.h"
#include "histories/core/FechasHistorico.h"

#include <algorithm>

namespace kov::historicos {

namespace {

// Display patterns: cents for euros, whole units for any other currency.
const QString kDosDecimales = QStringLiteral("0.00");
const QString kEntero = QStringLiteral("0");

std::optional<double> numero(const QStringList& fila, int columna)
{
    return num::LeerDoble(fila.value(columna));
}

// Single-precision sum of one column; nothing when a cell is not a number
// or the sum overflows.
std::optional<float> sumaSimple(const FilasTexto& filas, int columna)
{
    float total = 0.0f;
    for (const QStringList& f : filas) {
        const std::optional<double> v = numero(f, columna);
        if (!v)
            return std::nullopt;
        // Each partial sum is narrowed to single precision, so the result carries the rounding of
        // every step and not only that of the final total.
        total = num::Simple(static_cast<double>(total) + *v);
    }
    if (!num::EsFinito(total))
        return std::nullopt;
    return total;
}

// The same in double precision.
std::optional<double> sumaDoble(const FilasTexto& filas, int columna)
{
    double total = 0.0;
    for (const QStringList& f : filas) {
        const std::optional<double> v = numero(f, columna);
        if (!v)
            return std::nullopt;
        total += *v;
    }
    if (!num::EsFinito(total))
        return std::nullopt;
    return total;
}

QStringList columna(const FilasTexto& filas, int c)
{
    QStringList r;
    for (const QStringList& f : filas)
        r << f.value(c);
    return r;
}

// The value shown as the currency's pattern, read back to single precision.
float aPrecisionMoneda(float v, const QString& moneda)
{
    // Formats the value with the currency's pattern and then reads it back, so the result is the
    // number the label would show; a text that does not read back gives 0.
    return num::LeerSimple(num::FormatoSimple(v, EsEuros(moneda) ? kDosDecimales : kEntero)).value_or(0.0f);
}

Resumen fallo() { return Resumen{}; }

} // namespace

bool EsEuros(const QString& moneda) { return moneda == QStringLiteral("Euros"); }

Resumen CalcularSegurosImpuestos(const FilasTexto& filas, const QString& moneda)
{
    const std::optional<float> total = sumaSimple(filas, 2);
    const std::optional<Intervalo> span = IntervaloFechas(columna(filas, 1));
    if (!total || !span)
        return fallo();
    // Example: 600 over a 60-day span gives 600/60*30 = 300 a month, while a 20-day span leaves
    // the monthly figure at the whole 600.
    const qint64 dias = span->dias();
    // A span shorter than a month counts as one month.
    const float media = dias < DiasMes ? *total : num::Simple(num::Simple(*total / static_cast<double>(dias)) * DiasMes);
    return Resumen{true, {num::TextoSimple(*total), num::TextoSimple(aPrecisionMoneda(media, moneda))}};
}

Resumen CalcularPeajes(const FilasTexto& filas, const QString& moneda)
{
    std::optional<float> total = sumaSimple(filas, 3);
    if (!total)
        return fallo();
    const float t = EsEuros(moneda) ? aPrecisionMoneda(*total, moneda) : num::Simple(num::Int(*total));
    return Resumen{true, {num::TextoSimple(t)}};
}

Resumen CalcularKmPagado(const FilasTexto& filas, const QString& moneda)
{
    const std::optional<double> km = sumaDoble(filas, 2);
    const std::optional<float> importe = sumaSimple(filas, 4);
    if (!km || !importe)
        return fallo();
    const QString texto = EsEuros(moneda) ? num::FormatoSimple(*importe, kDosDecimales)
                                          : num::TextoSimple(num::Simple(num::Int(*importe)));
    return Resumen{true, {num::TextoDoble(*km), texto}};
}

std::optional<QString> CalcularImporteKm(const QString& kms, const QString& importe, const QString& moneda)
{
    const std::optional<double> k = num::LeerDoble(kms);
    const std::optional<double> i = num::LeerDoble(importe);
    if (!k || !i)
        return std::nullopt;
    // The product is taken in double and then narrowed to float; when it overflows, the float is
    // not finite and no text is returned.
    const float producto = num::Simple(*k * *i);
    if (!num::EsFinito(producto))
        return std::nullopt;
    return num::FormatoSimple(producto, EsEuros(moneda) ? kDosDecimales : kEntero);
}

Resumen CalcularOtaParking(const FilasTexto& filas)
{
    const std::optional<float> total = sumaSimple(filas, 3);
    if (!total)
        return fallo();
    return Resumen{true, {num::TextoSimple(*total)}};
}

Resumen CalcularTotalGastos(const FilasTexto& filas)
{
    const std::optional<double> total = sumaDoble(filas, 3);
    if (!total)
        return fallo();
    return Resumen{true, {num::TextoDoble(*total)}};
}

Resumen CalcularTelefono(const FilasTexto& filas, const QString& moneda)
{
    const std::optional<double> suma = sumaDoble(filas, 4);
    // An empty table fails here, before any span or average is tried, which also keeps n below
    // from being zero in the last-three division.
    if (filas.isEmpty() || !suma)
        return fallo();
    const double total = *suma;
    const std::optional<Intervalo> inicios = IntervaloFechas(columna(filas, 2));
    const std::optional<Intervalo> fines = IntervaloFechas(columna(filas, 3));
    if (!inicios || !fines)
        return fallo();
    // Bills typed with the end before the start still give a positive span.
    const QDate desde = std::min(inicios->primera, fines->primera);
    const QDate hasta = std::max(inicios->ultima, fines->ultima);
    const double dias = static_cast<double>(desde.daysTo(hasta));

    const QString textoTotal = num::TextoDoble(total);
    // The total is read back from its shown text, so the daily, monthly and yearly figures start
    // from the very number that the total label shows.
    const double t = num::LeerDoble(textoTotal).value_or(total);

    float ultimas = 0.0f;
    const int n = std::min<int>(3, filas.size());
    // These are the last n rows in list order; the dereference cannot be empty because sumaDoble
    // has already read every cell of column 4.
    for (int i = filas.size() - n; i < filas.size(); ++i)
        ultimas = num::Simple(static_cast<double>(ultimas) + *numero(filas[i], 4));
    const float mediaUltimas = num::Simple(static_cast<double>(ultimas) / n);

    const QString patron = EsEuros(moneda) ? kDosDecimales : kEntero;
    // Example: 90 over 45 days gives 2 a day, 90/45*30 = 60 a month and 90/45*365 = 730 a year;
    // over 10 days it gives 9 a day, 90 a month and 90/30*365 = 1095 a year.
    const double porDia = t / std::max(dias, 1.0);
    const double porMes = dias < DiasMes ? t : t / dias * DiasMes;
    const double porAnio = t / std::max(dias, DiasMes) * 365.0;
    return Resumen{true,
                   {textoTotal, num::Formato(porDia, patron), num::Formato(porMes, patron),
                    num::Formato(porAnio, patron), num::FormatoSimple(mediaUltimas, patron)}};
}

} // namespace kov::historicos
