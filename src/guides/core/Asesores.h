#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

// The advisers' calculations: the purchase adviser's ranking and rules, the
// blood-alcohol estimate, and the fines adviser's header checks and letter.
namespace kov::guias {

// ---- Purchase adviser ----
enum class Criterio { Deportividad, Equipamiento, Confort, Estabilidad };
enum class TipoCoche { Ninguno, Berlina, Compacto, Utilitario };

// Ranks handed out in click order: each click spends the next rank (1 to 4)
// on the clicked criterion, replacing any rank it had; after four clicks
// nothing changes until the ranking is cleared.
struct RankingCompra {
    std::array<QString, 4> rangos; // by Criterio; "" without a rank
    int contador = 0;
    void pulsar(Criterio c);
    void limpiar();
    QString rango(Criterio c) const { return rangos.at(static_cast<int>(c)); }
};

// The first missing input's message ("Falta por rellenar la casilla
// confort.", ...), or "" when the calculation can go on.
QString ComprobarErroresCompra(const RankingCompra& r, TipoCoche tipo);
// The recommended make and model ("Ford Focus"), or "" when no rule holds.
QString RecomendarCoche(const RankingCompra& r, TipoCoche tipo);

// ---- Blood-alcohol estimate ----
struct ResultadoAlcohol {
    QString error; // "ERROR: ..." and no result when set
    QString nivel; // "1,60" (English) or "1,70-1,83" (Basque)
    QString tiempo;
};
// The English formula (hours used) and the Basque one (a range, hours
// ignored), over the numbers read from the boxes (as typed numbers, an
// empty box as 0; a box that is no number gives TextoSinResultado()).
ResultadoAlcohol FormulaInglesa(double horas, double litros, double porcentaje, double peso);
ResultadoAlcohol FormulaVasca(double litros, double porcentaje, double peso);
QString TextoPesoCero();
QString TextoSinResultado();

// A drink's strength as stored (decimal comma), 0 when it holds no number.
float LeerGrados(const QString& grados);

// ---- Fines adviser: appeal-letter header and letter ----
// The seventeen boxes of the header dialog, in the order they are checked.
struct CampoCabecera {
    QString caja;    // "txtOrganismoSancionador"
    QString rotulo;  // "Organismo sancionador:"
    QString tooltip;
    QString mensaje; // shown when the box is empty
    int grupo;       // 0 sanctioning body, 1 person fined, 2 vehicle
};
const QList<CampoCabecera>& CamposCabecera();
enum CampoCab {
    OrganismoSancionador, DepartamentoSancionador, DireccionOrganismoSancionador, CPOrganismoSancionador,
    MunicipioOrganismoSancionador, ProvinciaOrganismoSancionador, NumeroExpediente, DNIDenunciado, NombreDenunciado,
    DireccionDenunciado, CPDenunciado, MunicipioDenunciado, ProvinciaDenunciado, VehiculoMarca, VehiculoModelo,
    VehiculoColor, VehiculoMatricula, NumCamposCabecera
};
// The message of the first empty box ("" when all are filled).
QString ComprobarCabecera(const QStringList& textos);

// The header fields handed to the letter; they outlive the adviser window.
struct CabeceraMultas {
    QStringList campos = QStringList(NumCamposCabecera, QString()); // by CampoCab (colour kept nowhere)
    QString campo(CampoCab c) const { return campos.value(c); }
};
CabeceraMultas& cabeceraMultas();

// Spanish names written by the program, whatever the system's language.
QString NombreDiaSemana(const QDate& d);
QString NombreMes(const QDate& d);
// The appeal letter wrapping `cuerpo`, dated `fecha`.
QString ComponerRecurso(const CabeceraMultas& c, const QString& cuerpo, const QDate& fecha);

} // namespace kov::guias
