/*
 * Converts the calculator's thirty-text record to and from file bytes, and reads or writes it at a
 * path resolved under the application folder. SerializarMolvane and DeserializarMolvane walk
 * campos in index order, so the order of the texts on disk is the order of the array. The file
 * functions wrap those two around whole-file reads and writes.
 */
#include "amortisation/core/RegistroMolvane.h"

#include "base/Estado.h"
#include "base/RegistroBinario.h"

#include <QDir>
#include <QFileInfo>

namespace kov::amortizacion {

void RegistroMolvane::vaciar()
{
    for (auto& c : campos)
        c.clear();
}

QByteArray SerializarMolvane(const RegistroMolvane& r)
{
    EscritorRegistro e;
    for (const auto& c : r.campos)
        e.texto(c);
    return e.bytes();
}

RegistroMolvane DeserializarMolvane(const QByteArray& datos)
{
    RegistroMolvane r;
    LectorRegistro l(datos);
    for (auto& c : r.campos)
        c = l.texto();
    return r;
}

bool LeerFicheroMolvane(const QString& ruta, RegistroMolvane& r)
{
    r.vaciar();
    if (ruta.isEmpty())
        return false;
    const QFileInfo info(ruta);
    // A missing path that is not a symlink counts as a file never written. A dangling symlink
    // falls through to the read, and the read decides the result.
    if (!info.exists() && !info.isSymLink()) {
        // A file never written reads as the empty record; nothing is created.
        // Its folder must exist, as for any file that could be opened there.
        return info.absoluteDir().exists();
    }
    QByteArray datos;
    if (!leerFicheroEntero(ruta, datos))
        return false;
    r = DeserializarMolvane(datos);
    return true;
}

bool EscribirFicheroMolvane(const QString& ruta, const RegistroMolvane& r)
{
    if (ruta.isEmpty() || QFileInfo(ruta).isDir())
        return false;
    return escribirFicheroEntero(ruta, SerializarMolvane(r));
}

QString RutaEnAplicacion(const QString& nombre)
{
    const QString base = estado().RutaAplicacion;
    // With no application folder set, the bare name is returned as a relative path.
    if (base.isEmpty())
        return nombre;
    return QDir(base).filePath(nombre);
}

QString RutaMemoriaMolvane(int n)
{
    // Only memories 1 to 5 exist. For example, n=3 gives "molvane.m3" under RutaAplicacion, while
    // n=0 or n=6 gives an empty path, which both file functions reject.
    if (n < 1 || n > 5)
        return {};
    return RutaEnAplicacion(QStringLiteral("molvane.m%1").arg(n));
}

} // namespace kov::amortizacion
