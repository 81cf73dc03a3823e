#pragma once
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The calculations of the history windows as plain functions: what goes
// into the summary labels, by label name, or the message that says why
// there is nothing to calculate. They read the table with SQL aggregates
// (one pass, no grid), so they stay quick on large tables.
namespace kov::historicos {

struct ResultadoCalculo {
    bool hecho = false;
    QString mensaje;                // shown when not done
    QHash<QString, QString> valores; // value label name -> text
};

// What the calculation of a window may use.
struct ContextoCalculo {
    QSqlDatabase db;
    QString tabla;
    QString orden;   // the grid's ordering ("" = as stored)
    int numeroRegistros = 0;
    bool euros = false; // Moneda is "Euros"
    int opcion = 0;     // the calculation chosen among the window's options
};

QString textoSinDatos();

// ---- Refuelling history

// Sums and extremes of a set of refuellings. Dates are real dates; a row
// with 0 km has no consumption of its own.
struct AgregadoConsumos {
    int filas = 0;
    double litros = 0, km = 0, coste = 0;
    std::optional<float> consumoMin, consumoMax;
    std::optional<QDate> desde, hasta;
};
// Over the whole table.
AgregadoConsumos agregarConsumos(const QSqlDatabase& db, const QString& tabla);
// Over rows (FECHA, LITROS, KM, COSTE).
AgregadoConsumos agregarConsumos(const QList<QVariantList>& filas);

// The labels of the refuelling history from a set of refuellings;
// `divisorRecargas` divides the span into days per refuelling.
ResultadoCalculo calcularConsumos(const AgregadoConsumos& a, int divisorRecargas, bool euros);

// The refuelling history's calculation: option 0 normal (every row),
// option 1 weighted (the last five rows in the grid's order, at least six
// rows in the table).
ResultadoCalculo calculoConsumos(const ContextoCalculo& c);
QString textoPocosRegistrosPonderado();

// The double-click message for one refuelling (LITROS, KM, COSTE, TIPO);
// textoRecargaIncompleta() when it has no litres or no kilometres.
QString textoRecargaIncompleta();
QString mensajeRecarga(const QVariant& litros, const QVariant& km, const QVariant& coste, const QVariant& tipo,
                       const QString& moneda);

// ---- Maintenance history

// Whole months from the earliest to the latest date, at least one.
int mesesAbarcados(const QDate& desde, const QDate& hasta);
// Total spent and the monthly cost over the months the dates span.
ResultadoCalculo calculoMantenimiento(const ContextoCalculo& c);

} // namespace kov::historicos
