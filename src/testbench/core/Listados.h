#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The saved and printed lines of the own trials and of a car datasheet.
namespace kov::pruebas {

// Own trials: "Pruebas Propias", two blank lines, then per row its first
// seven cells joined by TABs, its remarks alone and a separator, then a
// closing blank line. The file separates rows with " ", the printout with
// an empty line.
QStringList LineasPruebasPropias(const QList<QStringList>& filas, bool impresion);

// A datasheet: " ", "Datos técnicos", fourteen dashes, " ", the twenty
// cells, " ". The printout leaves out the first blank line. Fewer than
// twenty cells is a failure (empty list).
QStringList LineasDatosTecnicos(const QStringList& celdas, bool impresion);
inline constexpr int kCamposFicha = 20;

} // namespace kov::pruebas
