#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

// A small cell engine: a sheet of named cells holding text only, and
// ordered lists of cells whose formulas read earlier cells' texts and
// write their own result as text. The rounding of a text therefore carries
// into every cell computed from it.
namespace kov::curvas {

using Hoja = QHash<QString, QString>;

// Raised inside a formula: an unreadable text, a division by zero, a value
// beyond the double range.
struct FalloCelda {};

// What a formula sees of the sheet.
class Lectura {
public:
    explicit Lectura(const Hoja& hoja) : hoja_(hoja) {}
    // The cell's text, unread.
    QString texto(const QString& celda) const { return hoja_.value(celda); }
    // The cell's text read as a typed number (num::LeerDoble: decimal
    // comma, thousands points, a lone point as decimal mark); an empty
    // text, a point alone or anything else fails the cell.
    double operator()(const QString& celda) const;

private:
    const Hoja& hoja_;
};

// a / b; a divisor of zero fails the cell.
double dividir(double a, double b);
// The value written with a format pattern ("0", "0.00", ...), or as plain
// number text when the pattern is empty; a value that is no finite number
// fails the cell.
QString escribir(double v, const QString& patron);

struct Celda {
    QString nombre;
    std::function<QString(const Lectura&)> calcular;
};

// A cell whose value is written with `patron`.
Celda celdaNumero(const QString& nombre, const QString& patron, std::function<double(const Lectura&)> formula);

// Computes the cells one after another, each written into the sheet before
// the next one runs. Stops at the first failing cell and empties it and
// every later cell (no figure of an earlier run stays; a cell that reads
// an emptied one fails in its turn); returns its name, or an empty text
// when all ran.
QString ejecutar(const QVector<Celda>& celdas, Hoja& hoja);

} // namespace kov::curvas
