#pragma once
#include "kit/core/Resultado.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// Trip distance and cost over the table Distancias (pairs of provincial
// capitals with their road distance in km, each pair once, in either
// orientation), without the window.
namespace kov::calculos {

struct FilaDistancia {
    QVariant origen, destino, distancia;
};
using TablaDistancias = std::vector<FilaDistancia>;

// The rows of Distancias in table order; nothing when the table cannot be read.
std::optional<TablaDistancias> LeerDistancias(const QSqlDatabase& db);

// Every "á", "é", "í", "ó", "ú" becomes its plain vowel.
QString QuitarAcentos(const QString& texto);
// A name as it is compared: trimmed, lower case, acute accents folded.
QString NormalizarCiudad(const QString& nombre);
// Whether a row can be used: both names present and a distance of 0..32767 km.
bool FilaLegible(const FilaDistancia& f);
// Rows that cannot be used.
int FilasIlegibles(const TablaDistancias& t);

// The distinct capital names of the table (either column), sorted
// alphabetically regardless of case and accents.
QStringList CiudadesDistancias(const TablaDistancias& t);

// One leg: the km of the first row joining the two names in either
// orientation. `ilegible` is set when the matching row cannot be read.
std::optional<int> CalcularDistancia(const TablaDistancias& t, const QString& a, const QString& b,
                                     bool* ilegible = nullptr);

// The trip (DistanciaGasto). Inputs cbOrigen, cbPor1, cbPor2, cbDestino,
// txtConsumoMedio, txtVelocidadMedia, chkDiesel ("1" diesel, else petrol);
// the litre price is the configured one of the ticked fuel. Writes
// lblResultadoDistancia, lblResumen, txtConsumoMedio, lblResultadoLitros,
// lblResultadoGastoCarburante and lblResultadoTiempoAprox.
Resultado CalcularViaje(const TablaDistancias& t, const Controles& entradas);

} // namespace kov::calculos
