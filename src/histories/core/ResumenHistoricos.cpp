/*
 * Builds the report over the money histories, one row for each of the seven tables that
 * TablasResumen lists. CalcularFilaResumen reads a table in insertion order, adds up its amount
 * field, collects its dates and turns the total into a yearly average. CalcularResumen adds up the
 * rows that succeeded into a totals row. RejillaResumen lays the result out as the report grid,
 * and LineasResumen turns that grid into saved text lines. A row that cannot be computed does not
 * abort anything: it carries the names of the failed procedures in `fallos` and empty texts
 * instead.
 */
#include "histories/core/ResumenHistoricos.h"

#include "base/Numeros.h"
#include "histories/core/CalculosGastos.h"
#include "histories/core/CamposHistorico.h"
#include "histories/core/FechasHistorico.h"
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace kov::historicos {

namespace {

// Procedure names that go into FilaResumen::fallos; the window reports them, so they are kept
// exactly as given.
const QString kCalculaGrid = QStringLiteral("CalculaGrid");
const QString kCalculaIntervalo = QStringLiteral("CalculaIntervaloFecha");

} // namespace

const QList<TablaResumen>& TablasResumen()
{
    // The captions' trailing spaces are part of the text the grid and saved lines show. The two
    // numbers are the field positions of the amount and the date, read with QSqlQuery::value.
    static const QList<TablaResumen> t = {
        {QStringLiteral("Consumos         "), QStringLiteral("Consumos"), 4, 1},
        {QStringLiteral("KM pagados       "), QStringLiteral("kmpagado"), 4, 1},
        {QStringLiteral("Mantenimientos   "), QStringLiteral("Mantenimiento"), 2, 1},
        {QStringLiteral("Ota/Parking      "), QStringLiteral("OtaParking"), 3, 1},
        {QStringLiteral("Peajes           "), QStringLiteral("Peajes"), 3, 1},
        {QStringLiteral("Seguros/Impuestos"), QStringLiteral("SeguroImpuestos"), 2, 1},
        {QStringLiteral("Gastos Varios"), QStringLiteral("GastosVarios"), 3, 1},
    };
    return t;
}

FilaResumen CalcularFilaResumen(const QSqlDatabase& db, const TablaResumen& t, const QString& moneda)
{
    FilaResumen fila;
    // A table that cannot be found fails only this row.
    const auto nombre = bd::nombreTabla(db, t.tabla);
    if (!nombre) {
        fila.fallos << kCalculaGrid;
        return fila;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Every row is read once, forward only, in insertion order.
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(bd::citar(*nombre)))) {
        fila.fallos << kCalculaGrid;
        return fila;
    }
    float total = 0.0f;
    QStringList fechas;
    bool importesBien = true;
    while (q.next()) {
        // One amount that is not a finite number spoils the row, but the loop keeps going, and the
        // row fails after the loop.
        const std::optional<double> v = numeroGuardado(q.value(t.campoImporte));
        if (!v || !num::EsFinito(*v))
            importesBien = false;
        else
            total = num::Simple(static_cast<double>(total) + *v);
        fechas << q.value(t.campoFecha).toString();
    }
    // An empty table fails like a missing one: with no dates there is no span to average over.
    if (fechas.isEmpty() || !importesBien) {
        fila.fallos << kCalculaGrid;
        return fila;
    }
    // IntervaloFechas gives nothing when a date does not parse, and then both procedures are
    // reported, the interval first.
    const std::optional<Intervalo> span = IntervaloFechas(fechas);
    if (!span) {
        fila.fallos << kCalculaIntervalo << kCalculaGrid;
        return fila;
    }
    // Euros are shown with two decimals; any other currency is shown as a whole number.
    const QString patron = EsEuros(moneda) ? QStringLiteral("0.00") : QStringLiteral("0");
    const QString textoTotal = num::FormatoSimple(total, patron);
    // The average comes from the total as shown; a span of less than a month
    // counts as one month.
    const double mostrado = num::LeerDoble(textoTotal).value_or(0.0);
    // Example: a shown total of 120.00 over a span of 730 days gives 120 / 730 × 365 = 60. A span
    // shorter than DiasMes is divided as if it were DiasMes days.
    const double dias = std::max(static_cast<double>(span->dias()), DiasMes);
    const float media = num::Simple(mostrado / dias * 365.0);
    // The average is formatted and read back, so the stored value equals what the grid shows. A
    // result that is not finite fails the row.
    const float redondeada = num::LeerSimple(num::FormatoSimple(media, patron)).value_or(0.0f);
    if (!num::EsFinito(redondeada)) {
        fila.fallos << kCalculaGrid;
        return fila;
    }
    fila.total = textoTotal;
    fila.media = num::TextoSimple(redondeada);
    return fila;
}

// Adds up only the rows with no failures. Failed rows are still appended, so `filas[i]` always
// matches TablasResumen()[i].
Resumen7 CalcularResumen(const QSqlDatabase& db, const QString& moneda)
{
    Resumen7 r;
    double sumaTotales = 0.0;
    float sumaMedias = 0.0f;
    for (const TablaResumen& t : TablasResumen()) {
        FilaResumen f = CalcularFilaResumen(db, t, moneda);
        if (f.fallos.isEmpty()) {
            // The sums are read back from the row texts, so the totals row adds up the figures as
            // shown.
            sumaTotales += num::LeerDoble(f.total).value_or(0.0);
            sumaMedias = num::Simple(static_cast<double>(sumaMedias) + num::LeerDoble(f.media).value_or(0.0));
        }
        r.filas << f;
    }
    r.totalImporte = num::TextoDoble(sumaTotales);
    r.totalMedia = num::TextoSimple(sumaMedias);
    return r;
}

// Ten rows: the header, the seven tables, a separator and the totals. `value(i)` gives empty cells
// for a row that `r` lacks.
QList<QStringList> RejillaResumen(const Resumen7& r)
{
    QList<QStringList> g;
    g << QStringList{QString(), QStringLiteral("Total"), QStringLiteral("Media anual")};
    const QList<TablaResumen>& tablas = TablasResumen();
    for (int i = 0; i < tablas.size(); ++i)
        g << QStringList{tablas[i].rotulo, r.filas.value(i).total, r.filas.value(i).media};
    g << QStringList{QStringLiteral(" "), QString(), QString()};
    g << QStringList{QStringLiteral("Total históricos "), r.totalImporte, r.totalMedia};
    return g;
}

// The header lines are a blank, the title and two blanks. Each cell gets its own leading TAB, so
// every grid line starts with a TAB, even when its first cell is empty.
QStringList LineasResumen(const QString& titulo, const QList<QStringList>& rejilla)
{
    const QString blanco = QStringLiteral(" ");
    QStringList l{blanco, titulo, blanco, blanco};
    for (const QStringList& fila : rejilla) {
        QString linea;
        for (const QString& celda : fila)
            linea += u'\t' + celda;
        l << linea;
    }
    return l;
}

} // namespace kov::historicos
