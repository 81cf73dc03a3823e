/*
 * Keeps the link table in memory and answers look-ups by key. CargarDatosUrls fills
 * estado().DatosUrl from the database, and the three look-ups share buscar, which scans only the
 * first FilasBuscadasDatosUrl rows. The look-ups therefore see whatever the last load left, or the
 * empty default rows if nothing has been loaded yet.
 */
#include "base/Enlaces.h"

#include "base/Estado.h"
#include "base/BaseDatos.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace kov {

namespace {

// Row of the key among the searched rows, or -1.
int buscar(const QString& clave)
{
    const auto& filas = estado().DatosUrl;
    for (int i = 0; i < FilasBuscadasDatosUrl; ++i) {
        // Rows past the end of the loaded rows hold empty text.
        const QString& c = i < static_cast<int>(filas.size()) ? filas[static_cast<size_t>(i)].Clave : QString();
        if (c == clave)
            return i;
    }
    return -1;
}

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

bool CargarDatosUrls(const QSqlDatabase& db)
{
    auto& filas = estado().DatosUrl;
    // The rows are reset before any check, so every failure return leaves the full row count
    // holding empty text.
    filas.assign(EstadoAplicacion::FilasDatosUrl, FilaUrl{});
    if (!db.isOpen())
        return false;
    const auto tabla = bd::nombreTabla(db, QStringLiteral("DatosURL"));
    if (!tabla)
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(bd::citar(*tabla))))
        return false;
    size_t i = 0;
    while (q.next()) {
        // A table with more records than the default count grows the vector instead of dropping
        // them; rows past 161 are kept but are never found.
        if (i >= filas.size())
            filas.resize(i + 1);
        FilaUrl& f = filas[i];
        f.Clave = texto(q.value(0));
        f.Titulo = texto(q.value(1));
        f.Detalle = texto(q.value(2));
        f.Direccion = texto(q.value(3));
        ++i;
    }
    return true;
}

bool CargarDatosUrls() { return CargarDatosUrls(bd::principal()); }

QString TituloUrl(const QString& clave)
{
    const int i = buscar(clave);
    return i < 0 ? QString() : estado().DatosUrl[static_cast<size_t>(i)].Titulo;
}

QString DescripcionUrl(const QString& clave)
{
    const int i = buscar(clave);
    if (i < 0)
        return {};
    const FilaUrl& f = estado().DatosUrl[static_cast<size_t>(i)];
    // Example: Detalle "Mapa" and Direccion "m.html" give "Mapa - m.html"; a found row with both
    // fields empty gives " - ".
    return f.Detalle + QStringLiteral(" - ") + f.Direccion;
}

QString DireccionUrl(const QString& clave)
{
    const int i = buscar(clave);
    return i < 0 ? QString() : estado().DatosUrl[static_cast<size_t>(i)].Direccion;
}

} // namespace kov
