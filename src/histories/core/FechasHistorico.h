#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Dates of the history tables: kept as "dd/mm/yyyy" text, read as real dates
// wherever a span, a minimum or a maximum is measured.
namespace kov::historicos {

// Reads a day-first date: day, month and year separated by "/", "-" or ".",
// one or two digits for day and month, two or four for the year (two-digit
// years: 00-29 are 2000-2029, 30-99 are 1930-1999). Blanks around are
// ignored. Anything else, an impossible day included, is no date.
std::optional<QDate> LeerFecha(const QString& texto);

// Earliest and latest of the dates, or nothing when a text is not a date or
// there are none.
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
