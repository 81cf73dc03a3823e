/*
 * Builds the command that opens the comparison workbook in the application folder with the
 * configured program, and checks that program: a path must be an executable file, while a bare
 * name is looked up on PATH.
 */
#include "testbench/core/HojaCalculo.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kov::pruebas {

OrdenHojaCalculo OrdenAbrirLibro(const QString& rutaExcel, const QString& rutaAplicacion)
{
    return {rutaExcel, {QDir(rutaAplicacion).filePath(kLibroComparativa)}};
}

bool ExistePrograma(const QString& programa)
{
    if (programa.trimmed().isEmpty())
        return false;
    if (programa.contains(u'/') || programa.contains(u'\\')) {
        const QFileInfo f(programa);
        return f.isFile() && f.isExecutable();
    }
    return !QStandardPaths::findExecutable(programa).isEmpty();
}

} // namespace kov::pruebas
