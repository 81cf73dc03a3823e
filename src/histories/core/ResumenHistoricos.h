#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The summary over the money histories: for each of seven tables the total
// amount ever recorded and a yearly average over the dates it spans, and a
// last row adding the rows that could be computed. No widget here; the
// report window shows what this returns.
namespace kov::historicos {

struct TablaResumen {
    QString rotulo;     // caption in column 0, padded as shown
    QString tabla;      // table name, matched without regard to case
    int campoImporte;   // field position of the amount
    int campoFecha;     // field position of the date
};

// Consumos, KmPagado, Mantenimiento, OtaParking, Peajes, SeguroImpuestos,
// GastosVarios, in the report's row order.
const QList<TablaResumen>& TablasResumen();

struct FilaResumen {
    QString total;  // empty when the row could not be computed
    QString media;
    // Procedures whose failure the window reports for this row, in order
    // ("CalculaIntervaloFecha" for a date that is not a date, then
    // "CalculaGrid"); empty when the row was computed.
    QStringList fallos;
};

struct Resumen7 {
    QList<FilaResumen> filas; // one per table of TablasResumen()
    QString totalImporte;     // the last row
    QString totalMedia;
};

// One table: a missing or empty table, an amount that is not a number or a
// date that is not a date fail its row only.
FilaResumen CalcularFilaResumen(const QSqlDatabase& db, const TablaResumen& t, const QString& moneda);
Resumen7 CalcularResumen(const QSqlDatabase& db, const QString& moneda);

// The report grid: 10 rows of {caption, total, yearly average}; row 0 holds
// the column captions, row 8 is the separator and row 9 the totals.
QList<QStringList> RejillaResumen(const Resumen7& r);

// Saved lines: the title, blank lines, then each grid row with a TAB
// before every cell. Printing uses `titulo` without its accent.
QStringList LineasResumen(const QString& titulo, const QList<QStringList>& rejilla);

} // namespace kov::historicos
