#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The year-by-month table of fuel prices of the refuelling history: each
// cell the price per litre (or of a 50-litre tank) of the last refuelling
// of that month, coloured by the kind of fuel, with the lowest and highest
// value and how much dearer the highest is.
namespace kov::historicos {

// Text colours (Windows colour values, red in the low byte).
constexpr int ColorSuper95 = 65280;
constexpr int ColorSuper97 = 255;
constexpr int ColorSuper98 = 16711680;
constexpr int ColorDiesel = 0;

struct CeldaEvolucion {
    QString texto;
    int color = 0;   // colour of the text (0: the grid's standard colour)
    QString fuel;    // name shown by the double-click ("Super 95", ..., or the TIPO itself)
};

struct TablaEvolucion {
    QList<int> anos; // one grid row per year, earliest first, years without refuellings included
    QList<QList<CeldaEvolucion>> celdas; // [year index][month 0..11]
    QString minimo, maximo, porcentaje;
    bool hayDatos() const { return !anos.isEmpty(); }
};

// A refuelling as the table holds it: FECHA, LITROS, COSTE, TIPO.
struct RecargaEvolucion {
    QVariant fecha, litros, coste, tipo;
};

// `pesetas`: Moneda is "Pesetas"; `deposito`: values of a 50-litre tank.
// Rows without a readable date, or without litres, are left out.
TablaEvolucion calcularEvolucion(const QList<RecargaEvolucion>& recargas, bool pesetas, bool deposito);
QList<RecargaEvolucion> leerRecargas(const QSqlDatabase& db);

// The fuel named by a colour in the double-click message.
QString nombrePorColor(int color);
// Month names for the double-click message ("Enero".."Diciembre"), 1-based.
QString nombreMes(int mes);

} // namespace kov::historicos
