#pragma once
#include <QString>
#include <QStringList>

// Starting the configured spreadsheet program on the comparison workbook.
namespace kov::pruebas {

inline const QString kLibroComparativa = QStringLiteral("kovalis.xls");

struct OrdenHojaCalculo {
    QString programa;        // the configured path, whole, as typed
    QStringList argumentos;  // the workbook's full path, one argument
};

// The program and its argument for the configured path and the folder.
OrdenHojaCalculo OrdenAbrirLibro(const QString& rutaExcel, const QString& rutaAplicacion);

// Whether the configured path names a program that can be started: an
// executable file, or a bare name found on the search path.
bool ExistePrograma(const QString& programa);

} // namespace kov::pruebas
