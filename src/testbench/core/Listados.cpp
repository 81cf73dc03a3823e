/*
 * Assembles the text lines of the own-trials listing and of a datasheet; the file and printout
 * forms differ only in separators and the opening blank line.
 */
#include "testbench/core/Listados.h"

namespace kov::pruebas {

QStringList LineasPruebasPropias(const QList<QStringList>& filas, bool impresion)
{
    const QString blanco = QStringLiteral(" ");
    QStringList l{QStringLiteral("Pruebas Propias"), blanco, blanco};
    for (QStringList f : filas) {
        // Short rows are padded to eight cells so f.at(7) exists; cells beyond the eighth are
        // never output.
        while (f.size() < 8)
            f << QString();
        l << f.mid(0, 7).join(u'\t') << f.at(7) << (impresion ? QString() : blanco);
    }
    l << blanco;
    return l;
}

QStringList LineasDatosTecnicos(const QStringList& celdas, bool impresion)
{
    if (celdas.size() < kCamposFicha)
        return {};
    const QString blanco = QStringLiteral(" ");
    QStringList l;
    if (!impresion)
        l << blanco;
    l << QStringLiteral("Datos técnicos") << QStringLiteral("--------------") << blanco;
    l += celdas.mid(0, kCamposFicha);
    l << blanco;
    return l;
}

} // namespace kov::pruebas
