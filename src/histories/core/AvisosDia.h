#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The reminders due on a day and the two days after it, from table Avisos.
namespace kov::historicos {

struct AvisosProximos {
    bool tablaLeida = false; // false: no database or no Avisos table
    int total = 0;           // rows of the table
    QStringList hoy, manana, pasado; // texts of the reminders of each day, in table order
};

// Dates are read as day-first dates whatever their exact writing
// ("1/3/2005" is the first of March).
AvisosProximos avisosProximos(const QSqlDatabase& db, const QDate& hoy);

} // namespace kov::historicos
