/*
 * Turns the refuelling rows of the Consumos table into a year-by-month price grid. leerRecargas
 * reads FECHA, LITROS, COSTE and TIPO, in that order, into RecargaEvolucion values.
 * calcularEvolucion filters those values and works out a price per litre, or per 50-litre tank. It
 * then lays out the years from earliest to latest and fills one cell per month with the formatted
 * price and the fuel's colour and name. nombrePorColor and nombreMes turn a cell's colour and
 * month back into text for the double-click message.
 */
#include "histories/core/EvolucionCombustible.h"

#include "base/Compartido.h"
#include "base/Numeros.h"
#include "histories/core/CamposHistorico.h"
#include "histories/core/TablaHistorico.h"
#include "base/BaseDatos.h"

#include <map>

namespace kov::historicos {

// Matched against a refuelling's TIPO in array order, and the first entry whose busca text is
// found wins. So "95" is tried before the Diesel spellings, and all three Diesel spellings map to
// the same colour and name.
struct Combustible {
    const char* busca;
    int color;
    const char* nombre;
};

static const Combustible combustibles[] = {
    {"95", ColorSuper95, "Super 95"},  {"97", ColorSuper97, "Super 97"}, {"98", ColorSuper98, "Super 98"},
    {"diesel", ColorDiesel, "Diesel"}, {"gasoil", ColorDiesel, "Diesel"}, {"gasoleo", ColorDiesel, "Diesel"},
};

// Reverse of the combustibles table by colour; any colour other than the four constants gives an
// empty string.
QString nombrePorColor(int color)
{
    switch (color) {
    case ColorSuper95: return QStringLiteral("Super 95");
    case ColorSuper97: return QStringLiteral("Super 97");
    case ColorSuper98: return QStringLiteral("Super 98");
    case ColorDiesel: return QStringLiteral("Diesel");
    default: return {};
    }
}

QString nombreMes(int mes)
{
    static const char* meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                  "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // Months outside 1..12 give an empty string instead of indexing past the array.
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
}

TablaEvolucion calcularEvolucion(const QList<RecargaEvolucion>& recargas, bool pesetas, bool deposito)
{
    TablaEvolucion t;
    struct Util {
        QDate fecha;
        float valor;
        QString tipo;
    };
    QList<Util> utiles;
    for (const RecargaEvolucion& r : recargas) {
        const auto fecha = leerFecha(r.fecha.toString());
        const auto litros = numeroGuardado(r.litros);
        const auto coste = numeroGuardado(r.coste);
        // A row is dropped when its date is unreadable, its litres are missing or zero (the
        // division below needs them) or its cost is missing; a zero cost is kept.
        if (!fecha || !litros || *litros == 0 || !coste)
            continue;
        const float precio = num::Simple(*coste / *litros);
        // With deposito the price is scaled to a 50-litre tank, e.g. 1.20 per litre becomes 60.
        utiles.append({*fecha, deposito ? num::Simple(precio * 50.0) : precio, r.tipo.toString()});
    }
    if (utiles.isEmpty())
        return t;
    int anoMin = utiles.first().fecha.year(), anoMax = anoMin;
    for (const Util& u : utiles) {
        anoMin = std::min(anoMin, u.fecha.year());
        anoMax = std::max(anoMax, u.fecha.year());
    }
    for (int a = anoMin; a <= anoMax; ++a) {
        t.anos << a;
        // Every year from the earliest to the latest gets a row of 12 default cells, even a year
        // with no refuellings. That is why a cell's row index is simply its year minus anoMin.
        t.celdas << QList<CeldaEvolucion>(12);
    }
    // Pesetas show no decimals per tank and one decimal per litre; euros always show two.
    const QString patron = pesetas ? (deposito ? QStringLiteral("0") : QStringLiteral("0.0")) : QStringLiteral("0.00");
    float minimo = utiles.first().valor, maximo = minimo;
    for (const Util& u : utiles) {
        // Cells are filled in list order, so a later row for the same month overwrites the text
        // and fuel of an earlier one, whatever their dates.
        CeldaEvolucion& c = t.celdas[u.fecha.year() - anoMin][u.fecha.month() - 1];
        bool coincide = false;
        for (const Combustible& f : combustibles) {
            if (ContieneTexto(u.tipo, QLatin1String(f.busca))) {
                c.color = f.color;
                c.fuel = QLatin1String(f.nombre);
                coincide = true;
                break;
            }
        }
        if (!coincide)
            c.fuel = u.tipo; // the colour stays as it was
        c.texto = num::FormatoSimple(u.valor, patron);
        maximo = std::max(maximo, u.valor);
        minimo = std::min(minimo, u.valor);
    }
    // The maximum is read back from its printed form, so the percentage uses the value as shown.
    // If that text cannot be read, the raw maximum is used.
    const float maxReducido = num::LeerSimple(num::FormatoSimple(maximo, patron)).value_or(maximo);
    t.maximo = num::TextoSimple(maxReducido);
    t.minimo = num::FormatoSimple(minimo, patron);
    // Without a non-zero minimum, porcentaje stays empty. Example: a minimum of 1.00 and a printed
    // maximum of 1.23 give 1.23 × 100 / 1.00 − 100 = 23.0.
    if (minimo != 0)
        t.porcentaje = num::Formato(static_cast<double>(maxReducido) * 100.0 / minimo - 100.0, QStringLiteral("0.0"));
    return t;
}

QList<RecargaEvolucion> leerRecargas(const QSqlDatabase& db)
{
    QList<RecargaEvolucion> r;
    const auto tabla = bd::nombreTabla(db, QStringLiteral("Consumos"));
    // With no Consumos table the list is empty, and calcularEvolucion then returns a table without
    // years.
    if (!tabla)
        return r;
    // The fields are requested in the order of RecargaEvolucion's members, which the lambda copies
    // by position; no sort clause is given.
    recorrerFilas(db, *tabla,
                  {QStringLiteral("FECHA"), QStringLiteral("LITROS"), QStringLiteral("COSTE"), QStringLiteral("TIPO")},
                  QString(), [&](const QVariantList& f) { r.append({f[0], f[1], f[2], f[3]}); });
    return r;
}

} // namespace kov::historicos
