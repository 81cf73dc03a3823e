#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Reading the reference tables of the guides: every row of a table, fields
// by position, in insertion order. A field without a value reads as "", a
// missing table or an unreadable database reads as no rows.
namespace kov::guias {

using Fila = QStringList;
using Filas = QList<Fila>;

// Every row of `tabla` in kovalis.mdb (the application folder). `error`
// gets the reason when the table could not be read.
Filas LeerFilas(const QString& tabla, QString* error = nullptr);
// The same with the fields read by name, in the order given: a column the
// table lacks reads as "" in every row.
Filas LeerFilas(const QString& tabla, const QStringList& columnas, QString* error = nullptr);

// Writes `texto` into field `campo` (by position) of the first row whose
// field `campoClave` equals `clave` exactly. False, with the reason, when no
// row matches or the table cannot be written.
bool EscribirPrimeraFila(const QString& tabla, int campoClave, const QString& clave, int campo, const QString& texto,
                         QString* error = nullptr);

// Field `campo` of a row, "" when the row has no such field.
QString Campo(const Fila& fila, int campo);

// Index of the first row whose field `campo` equals `texto` exactly (case
// included); -1 when none does.
int PrimeraFila(const Filas& filas, int campo, const QString& texto);

// Field `campo` of every row, in table order, repeats included.
QStringList Columna(const Filas& filas, int campo);

// Sorted as a sorted list box keeps its entries: alphabetical in Spanish,
// letter case ignored, equal entries kept in their order.
QStringList OrdenAlfabetico(QStringList textos);

// The 116 hyphens that frame every guide entry.
QString Separador();

} // namespace kov::guias
