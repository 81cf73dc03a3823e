#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Dates of the history tables: kept as "dd/mm/yyyy" text, read as real dates
// wherever a span, a minimum or a maximum is measured.
namespace kov::historicos {

// Earliest and latest of the dates (read as leerFecha reads them), or
// nothing when a text is not a date or there are none.
struct Intervalo {
    QDate primera;
    QDate ultima;
    // Whole days from the earliest to the latest date.
    qint64 dias() const { return primera.daysTo(ultima); }
};
std::optional<Intervalo> IntervaloFechas(const QStringList& textos);

// Days in the month that short spans count as.
constexpr double DiasMes = 30.0;

} // namespace kov::historicos
