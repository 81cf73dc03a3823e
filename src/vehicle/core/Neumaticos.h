#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Tyre equivalence: rim, sidewall, total diameter, turn length and frontal
// area of two tyre sizes, their differences and the difference in rolling
// size relative to tyre 1.
namespace kov::vehiculo {

// One tyre as its three boxes hold it: width (mm), profile (%), rim (inches).
struct MedidaNeumatico {
    QString ancho;
    QString perfil;
    QString llanta;
};

// The figures of one tyre as shown: rim, sidewall, total diameter, turn
// length (plain whole numbers, mm) and frontal area ("0.000", m2).
struct FigurasNeumatico {
    QString diametroLlanta;
    QString alturaPerfil;
    QString diametroTotal;
    QString longitudVuelta;
    QString superficieFrontal;
};

struct ResultadoNeumaticos {
    FigurasNeumatico rueda1;
    FigurasNeumatico rueda2;
    FigurasNeumatico diferencia; // tyre 1 minus tyre 2
    QString porcentaje;          // size difference in %, no sign
    bool excede = false;         // above 2 %: shown in red, else green
};

// Every figure; nothing when a box does not read as a number (Spanish
// reading) or tyre 1's total diameter is 0.
std::optional<ResultadoNeumaticos> CalcularNeumaticos(const MedidaNeumatico& rueda1, const MedidaNeumatico& rueda2);

// The lists of the six boxes and the sizes they start with.
QStringList ListaAnchos();   // 135..255 by 10
QStringList ListaPerfiles(); // 40..75 by 5
QStringList ListaLlantas();  // 13..18
MedidaNeumatico EjemploNeumatico(int rueda /* 1 or 2 */);

// The shown figures of a window, read back for saving and printing.
struct PantallaNeumaticos {
    MedidaNeumatico rueda1, rueda2;
    FigurasNeumatico figuras1, figuras2, diferencias;
    QString porcentaje;
};
QStringList LineasFicheroNeumaticos(const PantallaNeumaticos& p);
QStringList LineasImpresionNeumaticos(const PantallaNeumaticos& p);

} // namespace kov::vehiculo
