/*
 * Reads one search table from the main database into a list of sites, row by row in rowid order,
 * and finds a site in that list by exact name.
 */
#include "internet/core/SitiosBusqueda.h"

#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kov::internet {

bool LeerSitios(const QString& tabla, QList<SitioBusqueda>* sitios)
{
    // The list is emptied first, so on any failure the caller gets false and an empty list.
    sitios->clear();
    QSqlDatabase db = bd::principal();
    if (!db.isOpen())
        return false;
    const auto nombre = bd::nombreTabla(db, tabla);
    if (!nombre)
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(bd::citar(*nombre))))
        return false;
    // Column 0 is skipped and columns 1 to 4 fill the fields; a table with fewer columns gives
    // empty texts for the missing ones.
    const auto texto = [&q](int i) { return i < q.record().count() ? q.value(i).toString() : QString(); };
    while (q.next())
        sitios->append({texto(1), texto(2), texto(3), texto(4)});
    return true;
}

// The pointer points into `sitios` and is null when no name matches.
const SitioBusqueda* BuscarSitio(const QList<SitioBusqueda>& sitios, const QString& nombre)
{
    for (const SitioBusqueda& s : sitios)
        if (s.nombre == nombre)
            return &s;
    return nullptr;
}

} // namespace kov::internet
