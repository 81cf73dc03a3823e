#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// OBD-II / EOBD trouble codes: decoding the first three characters of a code
// and looking it up in the code table of a family.
namespace kov::guias {

enum class FamiliaOBD { Estandar, Ford, GM, ChryslerJeep };

// Table of a family ("CodigosOBD", "CodigosOBD_Ford", ...).
QString TablaOBD(FamiliaOBD f);
// Name used in the confirmations ("Estandar", "Ford", "GM", "Chrysler/Jeep").
QString NombreFamiliaOBD(FamiliaOBD f);

struct DecodificacionOBD {
    QString area;    // "Powertrain", "Body", "Chassis", "Network" or ""
    QString tipo;    // "Estandar", "Propietario" or ""
    QString sistema; // powertrain sub-system or ""
};
// Decodes the code as typed (upper-cased first).
DecodificacionOBD DecodificarOBD(const QString& codigo);

struct CodigoOBD {
    QString codigo;
    QString descripcion;
};

// The rows of a family's table whose code equals `codigo` (a bound value,
// so any text is simply looked for). False when the table cannot be read.
bool BuscarCodigoOBD(FamiliaOBD f, const QString& codigo, QList<CodigoOBD>& filas, QString* error = nullptr);
// Every row of a family's table, in table order.
bool TodosCodigosOBD(FamiliaOBD f, QList<CodigoOBD>& filas, QString* error = nullptr);

// "P0450 - description": one line of the export and the printout.
QString LineaOBD(const CodigoOBD& c);
QStringList LineasOBD(const QList<CodigoOBD>& filas);

// Whether `codigo` has the form of a trouble code: P, B, C or U and four
// hexadecimal digits in upper case.
bool CodigoOBDBienFormado(const QString& codigo);

} // namespace kov::guias
