/*
 * Sorts the reminders of table Avisos into those due on a given day and on the two days after it.
 * With a closed database or no such table the result comes back empty and tablaLeida stays false.
 * Otherwise recorrerFilas walks FECHA and DESCRIPCION of every row, and the callback files each
 * description by its distance in days from hoy.
 */
#include "histories/core/AvisosDia.h"

#include "histories/core/CamposHistorico.h"
#include "histories/core/TablaHistorico.h"
#include "base/BaseDatos.h"

namespace kov::historicos {

AvisosProximos avisosProximos(const QSqlDatabase& db, const QDate& hoy)
{
    AvisosProximos r;
    if (!db.isOpen())
        return r;
    const auto tabla = bd::nombreTabla(db, QStringLiteral("Avisos"));
    if (!tabla)
        return r;
    r.tablaLeida = recorrerFilas(db, *tabla, {QStringLiteral("FECHA"), QStringLiteral("DESCRIPCION")}, QString(),
                                 [&](const QVariantList& f) {
                                     // Every row counts toward total, even one whose date does not
                                     // read or lies outside the three days.
                                     ++r.total;
                                     const auto d = leerFecha(f.value(0).toString());
                                     if (!d)
                                         return;
                                     // Earlier dates give negative counts and are dropped, like
                                     // any date more than two days ahead.
                                     const qint64 dias = hoy.daysTo(*d);
                                     const QString texto = f.value(1).toString();
                                     if (dias == 0)
                                         r.hoy << texto;
                                     else if (dias == 1)
                                         r.manana << texto;
                                     else if (dias == 2)
                                         r.pasado << texto;
                                 });
    return r;
}

} // namespace kov::historicos
