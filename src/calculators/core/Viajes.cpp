/*
 * Reads the Distancias table into memory and answers trip questions from it: the names offered for
 * the city boxes, the distance of each leg, and a trip's total, fuel and time. City names are
 * always compared after NormalizarCiudad. A row counts as readable only when both names are
 * present and its distance passes kilometros. CalcularViaje fills its captions in step order and
 * stops at the first step it cannot complete, emptying that step's captions and the ones after it.
 */
#include "calculators/core/Viajes.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Numeros.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace kov::calculos {

std::optional<TablaDistancias> LeerDistancias(const QSqlDatabase& db)
{
    // A closed connection or a failing query gives nothing, which callers can tell apart from an
    // empty table.
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Ordered by rowid so that the first row CalcularDistancia finds is the earliest one in the
    // table.
    if (!q.exec(QStringLiteral("SELECT ORIGEN, DESTINO, DISTANCIA FROM Distancias ORDER BY rowid")))
        return std::nullopt;
    TablaDistancias t;
    while (q.next())
        t.push_back({q.value(0), q.value(1), q.value(2)});
    return t;
}

QString QuitarAcentos(const QString& texto)
{
    static const QString con = QStringLiteral("áéíóú");
    static const QString sin = QStringLiteral("aeiou");
    QString r = texto;
    // Only the five lowercase acute vowels are mapped, by position in the two strings;
    // NormalizarCiudad lowercases first, so capitals get folded too.
    for (QChar& c : r) {
        const auto i = con.indexOf(c);
        if (i >= 0)
            c = sin[i];
    }
    return r;
}

QString NormalizarCiudad(const QString& nombre) { return QuitarAcentos(nombre.trimmed().toLower()); }

namespace {

// A null value, or one made only of spaces, is not a name.
bool nombreValido(const QVariant& v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

// A distance as the table holds it: a number, or a text the user typed in
// the table window (read as every typed number is).
std::optional<int> kilometros(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    std::optional<double> d;
    bool ok = false;
    // A text goes through the same reading as typed numbers, and anything else goes through
    // QVariant's own conversion.
    if (v.typeId() == QMetaType::QString)
        d = num::LeerDoble(v.toString());
    else if (const double x = v.toDouble(&ok); ok)
        d = x;
    // Only whole numbers from 0 to 32767 are accepted, so 12.5 or −3 give nothing.
    if (!d || *d != std::floor(*d) || *d < 0 || *d > 32767)
        return std::nullopt;
    return static_cast<int>(*d);
}

} // namespace

bool FilaLegible(const FilaDistancia& f)
{
    return nombreValido(f.origen) && nombreValido(f.destino) && kilometros(f.distancia).has_value();
}

int FilasIlegibles(const TablaDistancias& t)
{
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](const FilaDistancia& f) { return !FilaLegible(f); }));
}

QStringList CiudadesDistancias(const TablaDistancias& t)
{
    QStringList nombres;
    QStringList claves;
    auto anadir = [&](const QVariant& v) {
        if (!nombreValido(v))
            return;
        const QString nombre = v.toString().trimmed();
        const QString clave = NormalizarCiudad(nombre);
        // Duplicates are detected on the normalised key, keeping the first spelling met: "Ávila"
        // and " avila" count once, shown as whichever came first, trimmed.
        if (!claves.contains(clave)) {
            claves << clave;
            nombres << nombre;
        }
    };
    for (const FilaDistancia& f : t) {
        anadir(f.origen);
        anadir(f.destino);
    }
    // Alphabetical as a reader expects: "Ávila" among the A, "Ñ" after "N".
    auto clave = [](const QString& s) {
        QString k = NormalizarCiudad(s);
        // '~' sorts after every lowercase ASCII letter, so "ñ" orders after every "n" followed by
        // a letter and before "o".
        k.replace(u'ñ', QStringLiteral("n~"));
        return k;
    };
    std::sort(nombres.begin(), nombres.end(),
              [&](const QString& a, const QString& b) { return clave(a) < clave(b); });
    return nombres;
}

std::optional<int> CalcularDistancia(const TablaDistancias& t, const QString& a, const QString& b, bool* ilegible)
{
    if (ilegible)
        *ilegible = false;
    const QString na = NormalizarCiudad(a);
    const QString nb = NormalizarCiudad(b);
    for (const FilaDistancia& f : t) {
        if (!nombreValido(f.origen) || !nombreValido(f.destino))
            continue;
        const QString o = NormalizarCiudad(f.origen.toString());
        const QString d = NormalizarCiudad(f.destino.toString());
        // The first row matching in either orientation decides, even when its distance cannot be
        // read, and later duplicates are never consulted.
        if ((o == na && d == nb) || (o == nb && d == na)) {
            const auto km = kilometros(f.distancia);
            if (!km && ilegible)
                *ilegible = true;
            return km;
        }
    }
    return std::nullopt;
}

Resultado CalcularViaje(const TablaDistancias& t, const Controles& e)
{
    Resultado r;
    const QString origen = e.value(QStringLiteral("cbOrigen"));
    const QString por1 = e.value(QStringLiteral("cbPor1"));
    const QString por2 = e.value(QStringLiteral("cbPor2"));
    const QString destino = e.value(QStringLiteral("cbDestino"));
    if (origen.isEmpty() || destino.isEmpty()) {
        r.aviso(QStringLiteral("ERROR: Los campos seleccionados no son los correctos."));
        return r;
    }
    // Empty via boxes are skipped, so a trip has two to four stops and one to three legs.
    QStringList paradas{origen};
    if (!por1.isEmpty())
        paradas << por1;
    if (!por2.isEmpty())
        paradas << por2;
    paradas << destino;

    // Every leg must be in the table; a missing one stops the trip and
    // clears the results rather than show a total without it.
    int total = 0;
    QStringList resumen;
    for (int i = 0; i + 1 < paradas.size(); ++i) {
        bool ilegible = false;
        const auto km = CalcularDistancia(t, paradas[i], paradas[i + 1], &ilegible);
        if (!km) {
            // An unreadable distance names the failing leg, while a missing pair names the whole
            // trip's origin and destination.
            const QString problema = ilegible ? QStringLiteral("ERROR: No se puede leer la distancia de ") + paradas[i]
                                                    + QStringLiteral("-") + paradas[i + 1]
                                                    + QStringLiteral(" en la tabla Distancias.")
                                              : QStringLiteral("ERROR: Hay un problema en la combinacion ") + origen
                                                    + QStringLiteral("-") + destino
                                                    + QStringLiteral(" de la tabla Distancias.");
            r.aviso(problema + QStringLiteral("\r\nCorrija el problema en la tabla y vuelva a intentarlo."));
            // Every result caption is emptied so that no figure from an earlier trip stays on
            // screen.
            for (const char* c : {"lblResultadoDistancia", "lblResultadoLitros", "lblResultadoGastoCarburante",
                                  "lblResultadoTiempoAprox", "lblResumen"})
                r.poner(QString::fromLatin1(c), QStringLiteral(""));
            return r;
        }
        total += *km;
        resumen << paradas[i] + QStringLiteral(" - ") + paradas[i + 1] + QStringLiteral(" - ") + QString::number(*km);
    }
    r.poner(QStringLiteral("lblResultadoDistancia"), QString::number(total));
    r.poner(QStringLiteral("lblResumen"), resumen.join(QStringLiteral("\r\n")));

    // From here a refused step leaves its figure and every later one empty,
    // never a figure of an earlier trip.
    const QString vacio = QStringLiteral("");
    const QString fallo = QStringLiteral("DistanciaGasto(ProcesoCalcular: Error sin determinar.");
    const QString consumo = CambiarPuntosComas(e.value(QStringLiteral("txtConsumoMedio")));
    r.poner(QStringLiteral("txtConsumoMedio"), consumo);
    // An empty consumption is none: no litres, no cost.
    const auto c = LeerDobleOCero(consumo);
    if (!c || *c < 0) {
        r.fallo(fallo);
        r.borrar({QStringLiteral("lblResultadoLitros"), QStringLiteral("lblResultadoGastoCarburante"),
                  QStringLiteral("lblResultadoTiempoAprox")},
                 vacio);
        return r;
    }
    const double litros = *c * total / 100.0;
    r.poner(QStringLiteral("lblResultadoLitros"), num::Formato(litros, QStringLiteral("0")));
    const bool diesel = marcado(e, QStringLiteral("chkDiesel"));
    const auto precio = num::LeerDoble(diesel ? estado().Configuracion.PrecioGasoil : estado().Configuracion.PrecioGasolina);
    // An unreadable fuel price only matters when there are litres to price; with zero litres the
    // cost shows 0.
    if (!precio && litros != 0) {
        r.fallo(fallo);
        r.borrar({QStringLiteral("lblResultadoGastoCarburante"), QStringLiteral("lblResultadoTiempoAprox")}, vacio);
        return r;
    }
    r.poner(QStringLiteral("lblResultadoGastoCarburante"),
            litros == 0 ? QStringLiteral("0") : num::Formato(litros * *precio, QStringLiteral("0")));

    const auto velocidad = num::LeerDoble(e.value(QStringLiteral("txtVelocidadMedia")));
    if (!velocidad || *velocidad < 0) {
        r.fallo(fallo);
        r.borrar({QStringLiteral("lblResultadoTiempoAprox")}, vacio);
        return r;
    }
    // No speed, no driving time.
    if (total == 0 || *velocidad == 0) {
        // A zero-length trip shows 0h 0m, while a zero speed over a real distance leaves the time
        // empty.
        r.poner(QStringLiteral("lblResultadoTiempoAprox"), total == 0 ? QStringLiteral("0h 0m") : vacio);
        return r;
    }
    // Example: 450 km at 100 km/h is 270 minutes, shown as 4h 30m; the floors drop any leftover
    // fraction of a minute.
    const double minutos = total * 60.0 / *velocidad;
    const double horas = std::floor(minutos / 60.0);
    const double resto = std::floor(minutos - 60.0 * horas);
    r.poner(QStringLiteral("lblResultadoTiempoAprox"),
            num::TextoDoble(horas) + QStringLiteral("h ") + num::TextoDoble(resto) + QStringLiteral("m"));
    return r;
}

} // namespace kov::calculos
