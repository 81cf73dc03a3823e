/*
 * Computes the consumption and maintenance summaries of the history windows and the message for a
 * single refuelling. Consumption goes through an AgregadoConsumos, which is built either by one
 * aggregate SQL query over the whole table or from the last five rows already read;
 * calcularConsumos then turns it into label texts keyed by label name. Date spans come from the
 * fechasSql columns inside those queries, followed by completarFechas, which reads single rows
 * only when the aggregates cannot settle the span. On failure the result carries an error message
 * and hecho stays false.
 */
#include "histories/core/CalculosHistoricos.h"

#include "base/Numeros.h"
#include "histories/core/CamposHistorico.h"
#include "histories/core/TablaHistorico.h"
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <cmath>

namespace kov::historicos {

using bd::citar;

QString textoSinDatos()
{
    return QStringLiteral("ERROR: No hay datos suficientes para hacer el calculo.");
}

QString textoPocosRegistrosPonderado()
{
    return QStringLiteral(
        "ERROR: No hay suficientes registros como para hacer un calculo ponderado a los ultimos 5 registros.");
}

// Earliest and latest real date of a date column. The aggregate query
// takes the three columns of fechasSql(): MIN and MAX over the stored
// "dd/mm/yyyy" texts and how many texts have another form; completarFechas
// reads those, and the odd texts (or an extreme that is no real day, such
// as 31/02) one by one.
// Texts of the stored length; any of them that is no date shows up as an
// extreme that does not read back, and then every row is read.
static QString canonicaSql(const QString& c)
{
    return QStringLiteral("length(%1)=10").arg(c);
}

static QString fechasSql(const QString& campo)
{
    const QString c = citar(campo);
    // Rearranges dd/mm/yyyy into yyyymmdd so that MIN and MAX on text compare as dates: 05/03/2004
    // becomes 20040305, which sorts after 20031231.
    const QString clave = QStringLiteral("substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2)").arg(c);
    // The third column counts the non-null texts of any other length; SQLite's TOTAL gives 0.0
    // rather than NULL on an empty table, so the count always reads as a number.
    return QStringLiteral("MIN(CASE WHEN %1 THEN %2 END), MAX(CASE WHEN %1 THEN %2 END), "
                          "TOTAL(%3 IS NOT NULL AND NOT (%1))")
        .arg(canonicaSql(c), clave, c);
}

static void completarFechas(const QSqlDatabase& db, const QString& tabla, const QString& campo, const QString& kMin,
                            const QString& kMax, bool otras, std::optional<QDate>& desde, std::optional<QDate>& hasta)
{
    const QString c = citar(campo);
    // Widens the range to take d; the first date seen sets both ends.
    auto tener = [&](const QDate& d) {
        if (!desde || d < *desde)
            desde = d;
        if (!hasta || d > *hasta)
            hasta = d;
    };
    auto desdeClave = [](const QString& k) {
        // Turns a yyyymmdd key back into dd/mm/yyyy for leerFecha; a key of another length, or one
        // that is not a real day, yields nothing.
        return k.size() == 8 ? leerFecha(k.mid(6, 2) + u'/' + k.mid(4, 2) + u'/' + k.left(4)) : std::nullopt;
    };
    const auto dMin = desdeClave(kMin), dMax = desdeClave(kMax);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // When both extremes are real days they bound every real canonical date, so no row needs
    // reading; an empty kMin means there is no canonical text at all.
    if (!kMin.isEmpty() && dMin && dMax) {
        tener(*dMin);
        tener(*dMax);
    } else if (!kMin.isEmpty()) {
        if (q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(c, citar(tabla), canonicaSql(c))))
            while (q.next())
                if (const auto d = leerFecha(q.value(0).toString()))
                    tener(*d);
        q.finish();
    }
    // Texts of other lengths, such as 1/3/2005, are read one by one, and only when the aggregate
    // counted some.
    if (otras
        && q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND NOT (%3)").arg(c, citar(tabla), canonicaSql(c))))
        while (q.next())
            if (const auto d = leerFecha(q.value(0).toString()))
                tener(*d);
}

AgregadoConsumos agregarConsumos(const QSqlDatabase& db, const QString& tabla)
{
    AgregadoConsumos a;
    const QString L = citar(QStringLiteral("LITROS")), K = citar(QStringLiteral("KM")),
                  C = citar(QStringLiteral("COSTE"));
    // Amounts and quantities are stored as numbers (the grid refuses any
    // other text); one pass of plain aggregates keeps this quick.
    const QString q100 = QStringLiteral("CASE WHEN %1<>0 THEN %2*100.0/%1 END").arg(K, L);
    QSqlQuery q(db);
    // MIN and MAX of q100 give the lowest and highest per-row consumption in litres per 100 km;
    // rows with KM 0 yield NULL and are left out.
    const QString sql = QStringLiteral("SELECT COUNT(*), TOTAL(%1), TOTAL(%2), TOTAL(%3), MIN(%4), MAX(%4), %5 FROM %6")
                            .arg(L, K, C, q100, fechasSql(QStringLiteral("FECHA")), citar(tabla));
    // A failed query returns the aggregate as it was built, with none of its fields filled.
    if (!q.exec(sql) || !q.next())
        return a;
    a.filas = q.value(0).toInt();
    a.litros = q.value(1).toDouble();
    a.km = q.value(2).toDouble();
    a.coste = q.value(3).toDouble();
    // This is NULL when no row has a non-zero KM, and the extremes then stay empty and show as
    // "0".
    if (!q.value(4).isNull())
        a.consumoMin = num::Simple(q.value(4).toDouble());
    if (!q.value(5).isNull())
        a.consumoMax = num::Simple(q.value(5).toDouble());
    const QString kMin = q.value(6).toString(), kMax = q.value(7).toString();
    // Columns 6 to 8 are the three that fechasSql added.
    const bool otras = q.value(8).toDouble() > 0;
    q.finish();
    completarFechas(db, tabla, QStringLiteral("FECHA"), kMin, kMax, otras, a.desde, a.hasta);
    return a;
}

// The same aggregate over rows already read, each row in the order FECHA, LITROS, KM, COSTE; a
// value that does not read adds 0 to its total and keeps the row out of the consumption extremes.
AgregadoConsumos agregarConsumos(const QList<QVariantList>& filas)
{
    AgregadoConsumos a;
    for (const QVariantList& f : filas) {
        ++a.filas;
        const auto l = numeroGuardado(f.value(1)), k = numeroGuardado(f.value(2)), c = numeroGuardado(f.value(3));
        a.litros += l.value_or(0);
        a.km += k.value_or(0);
        a.coste += c.value_or(0);
        if (l && k && *k != 0) {
            const float q = num::Simple(*l * 100.0 / *k);
            if (!a.consumoMax || q > *a.consumoMax)
                a.consumoMax = q;
            if (!a.consumoMin || q < *a.consumoMin)
                a.consumoMin = q;
        }
        if (const auto d = leerFecha(f.value(0).toString())) {
            if (!a.desde || *d < *a.desde)
                a.desde = d;
            if (!a.hasta || *d > *a.hasta)
                a.hasta = d;
        }
    }
    return a;
}

static QString dos(double v) { return num::Formato(v, QStringLiteral("0.00")); }
static QString dosSimple(float v) { return num::FormatoSimple(v, QStringLiteral("0.00")); }

ResultadoCalculo calcularConsumos(const AgregadoConsumos& a, int divisorRecargas, bool euros)
{
    ResultadoCalculo r;
    // Needs rows, some kilometres, a readable date and a positive divisor; desde and hasta are
    // always set together, so hasta is present here.
    if (a.filas == 0 || a.km == 0 || !a.desde || divisorRecargas <= 0) {
        r.mensaje = textoSinDatos();
        return r;
    }
    // Example: refuellings on 1/3 and 31/3 span 30 days; a single date gives 0 and the error
    // below.
    const qint64 dias = a.desde->daysTo(*a.hasta);
    if (dias == 0) {
        r.mensaje = QStringLiteral("ERROR: Las recargas deben abarcar al menos dos fechas distintas.");
        return r;
    }
    const double D = static_cast<double>(dias);
    auto& v = r.valores;
    v[QStringLiteral("lblTotalLitros")] = num::TextoDoble(a.litros);
    v[QStringLiteral("lblTotalKilometros")] = num::TextoDoble(a.km);
    const QString totalCoste = num::TextoDoble(a.coste);
    v[QStringLiteral("lblTotalCoste")] = totalCoste;
    // Example: 50 litres over 1000 km gives 5.00 l/100 km, and lblKmcon1litro then shows 100 /
    // 5.00 = 20.00.
    const QString consumoMedio = dos(a.litros * 100.0 / a.km);
    v[QStringLiteral("lblConsumoMedio")] = consumoMedio;
    const double costeMedio = a.coste * 100.0 / a.km;
    v[QStringLiteral("lblCosteMedio")] = euros ? dos(costeMedio) : num::TextoDoble(num::Int(costeMedio));
    // The daily cost starts from the total as its label shows it; the month is 30 such days.
    // Example: 90 over 30 days gives 3 a day and 90 a month.
    const float d = num::Simple(num::LeerDoble(totalCoste).value_or(a.coste) / D);
    const float m = num::Simple(static_cast<double>(d) * 30.0);
    if (euros) {
        const QString mensual = dosSimple(m);
        v[QStringLiteral("lblGastoMedioMensual")] = mensual;
        // In euros the year is twelve times the monthly text and the day is that month over 30, so
        // the three labels agree with one another.
        v[QStringLiteral("lblGastoMedioAnual")] = num::TextoDoble(num::LeerDoble(mensual).value_or(0) * 12.0);
        v[QStringLiteral("lblGastoMedioDiario")] = dosSimple(num::Simple(static_cast<double>(m) / 30.0));
    } else {
        // In other currencies each figure is cut to whole units before it is multiplied or
        // divided.
        v[QStringLiteral("lblGastoMedioMensual")] = num::TextoDoble(num::Int(m));
        v[QStringLiteral("lblGastoMedioAnual")] = num::TextoDoble(num::Int(m) * 12.0);
        v[QStringLiteral("lblGastoMedioDiario")] = num::TextoDoble(num::Int(static_cast<double>(m) / 30.0));
    }
    const double consumoLeido = num::LeerDoble(consumoMedio).value_or(0);
    v[QStringLiteral("lblKmcon1litro")] = consumoLeido != 0 ? dos(100.0 / consumoLeido) : QStringLiteral("0");
    // Example: 1000 km over 60 days gives 500 a month and, from that text, 6000 a year.
    const QString kmMes = num::TextoDoble(num::Int(30.0 * (a.km / D)));
    v[QStringLiteral("lblKmMedioMensual")] = kmMes;
    v[QStringLiteral("lblKmMedioAnual")] = num::TextoDoble(num::LeerDoble(kmMes).value_or(0) * 12.0);
    v[QStringLiteral("lblConsumoMin")] = a.consumoMin ? dosSimple(*a.consumoMin) : QStringLiteral("0");
    v[QStringLiteral("lblConsumoMax")] = a.consumoMax ? dosSimple(*a.consumoMax) : QStringLiteral("0");
    // Example: 30 days over 4 refuellings gives 7.5, which num::ACEntero turns into the whole
    // number shown; the yearly count then divides 365 by that rounded value.
    const float diasRecarga = num::Simple(D / divisorRecargas);
    const long long diasRedondeo = num::ACEntero(diasRecarga);
    v[QStringLiteral("lblDiasRecarga")] = QString::number(diasRedondeo);
    // Several refuellings a day round the days per refuelling to 0: the
    // yearly figure then comes from the unrounded value.
    const double base = diasRedondeo != 0 ? static_cast<double>(diasRedondeo) : static_cast<double>(diasRecarga);
    v[QStringLiteral("lblPromedioRecargasAno")] = QString::number(num::ACEntero(365.0 / base));
    r.hecho = true;
    return r;
}

ResultadoCalculo calculoConsumos(const ContextoCalculo& c)
{
    // Option 0 uses the whole table, with the row count as the refuelling divisor; any other
    // option uses the last five rows in the window's order.
    if (c.opcion == 0)
        return calcularConsumos(agregarConsumos(c.db, c.tabla), c.numeroRegistros, c.euros);
    // The weighted figure needs more than five rows.
    if (c.numeroRegistros <= 5) {
        ResultadoCalculo r;
        r.mensaje = textoPocosRegistrosPonderado();
        return r;
    }
    const auto filas = ultimasFilas(c.db, c.tabla,
                                    {QStringLiteral("FECHA"), QStringLiteral("LITROS"), QStringLiteral("KM"),
                                     QStringLiteral("COSTE")},
                                    c.orden, 5);
    return calcularConsumos(agregarConsumos(filas), 5, c.euros);
}

QString textoRecargaIncompleta()
{
    return QStringLiteral("ERROR: Para calcular el consumo de una recarga hacen falta sus litros y sus kilometros.");
}

QString mensajeRecarga(const QVariant& litros, const QVariant& km, const QVariant& coste, const QVariant& tipo,
                       const QString& moneda)
{
    const auto L = numeroGuardado(litros), Kd = numeroGuardado(km), C = numeroGuardado(coste);
    const long long K = Kd ? num::ACEntero(*Kd) : 0;
    // Missing or zero litres, or kilometres that round to 0, give the incomplete-refuelling
    // message instead of a division by zero.
    if (!L || *L == 0 || K == 0)
        return textoRecargaIncompleta();
    const bool euros = moneda == QLatin1String("Euros");
    // Example: a cost of 60 over 500 km gives 12 per 100 km; this is formatted to the currency's
    // pattern and read back, so the message shows what the label would show.
    const float c100 = num::Simple(C.value_or(0) / static_cast<double>(K) * 100.0);
    const float cLeido = num::LeerSimple(num::FormatoSimple(c100, euros ? QStringLiteral("0.00") : QStringLiteral("0")))
                             .value_or(c100);
    // Example: 40 litres over 500 km gives 8.00 litres/100km.
    const float q = num::Simple(*L * 100.0 / static_cast<double>(K));
    const QString fuel = tipo.toString().isEmpty() ? QStringLiteral("combustible") : tipo.toString();
    return QStringLiteral("Consumo medio de %1 km con %2 litros de %3 = %4 litros/100km\r\n"
                          "Costo medio a los 100km = %5 %6\r\nCoste por litro: %7")
        .arg(QString::number(K), textoValor(litros.typeId() == QMetaType::QString ? QVariant(*L) : litros), fuel,
             dosSimple(q), num::TextoSimple(cLeido), moneda.toLower(), dos(C.value_or(0) / *L));
}

// Example: 15/01 to 14/03 counts 2 months minus 1 because the end day falls short of the start
// day, giving 1; 15/01 to 15/03 gives 2; a result of 0 is raised to 1.
int mesesAbarcados(const QDate& desde, const QDate& hasta)
{
    int meses = (hasta.year() - desde.year()) * 12 + (hasta.month() - desde.month());
    if (hasta.day() < desde.day())
        --meses;
    return std::max(1, meses);
}

ResultadoCalculo calculoMantenimiento(const ContextoCalculo& c)
{
    ResultadoCalculo r;
    const QString I = citar(QStringLiteral("IMPORTE"));
    QSqlQuery q(c.db);
    // A single query gives the row count, the IMPORTE total and the fechasSql columns; a failed
    // query or an empty table counts as no data.
    if (!q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(%1), %2 FROM %3")
                    .arg(I, fechasSql(QStringLiteral("FECHA")), citar(c.tabla)))
        || !q.next() || q.value(0).toInt() == 0) {
        r.mensaje = textoSinDatos();
        return r;
    }
    const float total = num::Simple(q.value(1).toDouble());
    const QString kMin = q.value(2).toString(), kMax = q.value(3).toString();
    const bool otras = q.value(4).toDouble() > 0;
    q.finish();
    std::optional<QDate> desde, hasta;
    completarFechas(c.db, c.tabla, QStringLiteral("FECHA"), kMin, kMax, otras, desde, hasta);
    // With no readable date, the total is spread over a single month.
    const int meses = desde ? mesesAbarcados(*desde, *hasta) : 1;
    r.valores[QStringLiteral("lblTotalMantenimiento")] = num::TextoSimple(total);
    // Example: 250 over a 2-month span gives a monthly average of 125; the average is cut to whole
    // units.
    r.valores[QStringLiteral("lblCosteMedioMensual")] =
        num::TextoSimple(static_cast<float>(num::Int(num::Simple(static_cast<double>(total) / meses))));
    r.hecho = true;
    return r;
}

} // namespace kov::historicos
