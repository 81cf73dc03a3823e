/*
 * Computes a tyre's rim, sidewall, total diameter, turn length and frontal area from its three
 * typed sizes, then the differences between two tyres and their difference in rolling size.
 * CalcularNeumaticos reads both tyres and has figuras work out each one. It then derives the
 * differences and the percentage from the formatted figure texts, not from the raw doubles. The
 * save and print lines are built separately, from a PantallaNeumaticos snapshot of what the window
 * shows. No state is kept between calls.
 */
#include "vehicle/core/Neumaticos.h"

#include "base/Numeros.h"

#include <cmath>

namespace kov::vehiculo {

namespace {

const QString kBlanco = QStringLiteral(" ");

struct Medidas {
    double ancho, perfil, llanta;
};

// All three boxes must read; a single unreadable one rejects the whole tyre.
std::optional<Medidas> leer(const MedidaNeumatico& m)
{
    const auto a = num::LeerDoble(m.ancho);
    const auto p = num::LeerDoble(m.perfil);
    const auto l = num::LeerDoble(m.llanta);
    if (!a || !p || !l)
        return std::nullopt;
    return Medidas{*a, *p, *l};
}

// The figures of one tyre; also hands back its total diameter.
std::optional<FigurasNeumatico> figuras(const Medidas& m, double& total)
{
    // Rim inches become millimetres (× 25,4) and the sidewall is the profile percentage of the
    // width, each passed through num::Int. For example, 195 wide at 65 % gives 126,75, kept as
    // 126. The total is both sidewalls plus the rim.
    const double llanta = num::Int(m.llanta * 2.54 * 10);
    const double perfil = num::Int(m.perfil * m.ancho / 100);
    total = 2 * perfil + llanta;
    // Circumference with pi taken as 3,14: a 633 mm total gives 1987,62, kept as 1987.
    const double vuelta = num::Int(2 * ((total / 2) * 3.14));
    // Width times diameter in mm², divided by 10^6 for m²: 195 × 633 gives 0,123435, shown to
    // three decimals.
    const double superficie = m.ancho * total / 1000000;
    // Any infinite or NaN figure rejects the tyre.
    if (!num::EsFinito(llanta) || !num::EsFinito(perfil) || !num::EsFinito(vuelta) || !num::EsFinito(superficie))
        return std::nullopt;
    return FigurasNeumatico{num::TextoDoble(llanta), num::TextoDoble(perfil), num::TextoDoble(total),
                            num::TextoDoble(vuelta), num::Formato(superficie, QStringLiteral("0.000"))};
}

// An unreadable text counts as 0.
double valor(const QString& t) { return num::LeerDoble(t).value_or(0.0); }
// Subtracts the two shown whole numbers, so each difference matches the figures on screen.
QString resta(const QString& a, const QString& b) { return num::TextoDoble(valor(a) - valor(b)); }

QStringList serie(int desde, int hasta, int paso)
{
    QStringList l;
    // Includes hasta when the step lands on it: 135..255 by 10 gives 13 entries.
    for (int v = desde; v <= hasta; v += paso)
        l << QString::number(v);
    return l;
}

// The size caption as typed, for example 195/65/15.
QString medida(const MedidaNeumatico& m) { return m.ancho + u'/' + m.perfil + u'/' + m.llanta; }

QStringList lineas(const PantallaNeumaticos& p, const QString& titulo)
{
    const auto par = [](const QString& a, const QString& b) { return a + QStringLiteral("\t - \t") + b; };
    const FigurasNeumatico& f1 = p.figuras1;
    const FigurasNeumatico& f2 = p.figuras2;
    const FigurasNeumatico& d = p.diferencias;
    // 30 lines: title, two blanks, both sizes, five captioned pairs each followed by a blank, two
    // more blanks, five difference lines, a blank, the percentage and a final blank.
    return {titulo,
            kBlanco,
            kBlanco,
            medida(p.rueda1) + QStringLiteral(" - ") + medida(p.rueda2),
            kBlanco,
            QStringLiteral("Diametro llanta"),
            par(f1.diametroLlanta, f2.diametroLlanta),
            kBlanco,
            QStringLiteral("Altura perfil"),
            par(f1.alturaPerfil, f2.alturaPerfil),
            kBlanco,
            QStringLiteral("Diametro total"),
            par(f1.diametroTotal, f2.diametroTotal),
            kBlanco,
            QStringLiteral("Longitud vuelta"),
            par(f1.longitudVuelta, f2.longitudVuelta),
            kBlanco,
            QStringLiteral("Superficie frontal"),
            par(f1.superficieFrontal, f2.superficieFrontal),
            kBlanco,
            kBlanco,
            kBlanco,
            QStringLiteral("Diametro llanta = ") + d.diametroLlanta,
            QStringLiteral("Altura perfil = ") + d.alturaPerfil,
            QStringLiteral("Diametro total = ") + d.diametroTotal,
            QStringLiteral("Longitud vuelta = ") + d.longitudVuelta,
            QStringLiteral("Superficie frontal = ") + d.superficieFrontal,
            kBlanco,
            QStringLiteral("Diferencia en desarrollo = ") + p.porcentaje,
            kBlanco};
}

} // namespace

std::optional<ResultadoNeumaticos> CalcularNeumaticos(const MedidaNeumatico& rueda1, const MedidaNeumatico& rueda2)
{
    const auto m1 = leer(rueda1);
    const auto m2 = leer(rueda2);
    if (!m1 || !m2)
        return std::nullopt;
    double total1 = 0, total2 = 0;
    const auto f1 = figuras(*m1, total1);
    const auto f2 = figuras(*m2, total2);
    // Tyre 1's total is the divisor of the percentage, so a zero there rejects the result; tyre 2
    // may be 0.
    if (!f1 || !f2 || total1 == 0)
        return std::nullopt;

    ResultadoNeumaticos r;
    r.rueda1 = *f1;
    r.rueda2 = *f2;
    // The differences come from the figures as shown.
    r.diferencia.diametroLlanta = resta(f1->diametroLlanta, f2->diametroLlanta);
    r.diferencia.alturaPerfil = resta(f1->alturaPerfil, f2->alturaPerfil);
    r.diferencia.diametroTotal = resta(f1->diametroTotal, f2->diametroTotal);
    r.diferencia.longitudVuelta = resta(f1->longitudVuelta, f2->longitudVuelta);
    // The area difference works from the three-decimal texts.
    r.diferencia.superficieFrontal =
        num::Formato(valor(f1->superficieFrontal) - valor(f2->superficieFrontal), QStringLiteral("0.000"));

    // Tyre 2's total as a percentage of tyre 1's, minus 100: totals 633 and 630 give about 99,53
    // and then -0,47.
    const float ratio = num::Simple(valor(f2->diametroTotal) * 100 / valor(f1->diametroTotal));
    const float diferencia = num::Simple(static_cast<double>(ratio) - 100);
    // Formatting to two decimals and reading the text back makes the stored figure the rounded
    // one, without its sign; -0,47 becomes 0,47.
    const double mostrado = std::fabs(valor(num::FormatoSimple(diferencia, QStringLiteral("0.00"))));
    r.porcentaje = num::TextoDoble(mostrado);
    // The comparison uses the rounded figure, so exactly 2,00 does not exceed.
    r.excede = valor(r.porcentaje) > 2;
    return r;
}

// 13, 8 and 6 entries.
QStringList ListaAnchos() { return serie(135, 255, 10); }
QStringList ListaPerfiles() { return serie(40, 75, 5); }
QStringList ListaLlantas() { return serie(13, 18, 1); }

MedidaNeumatico EjemploNeumatico(int rueda)
{
    // Any value other than 1 gives tyre 2's starting size.
    if (rueda == 1)
        return {QStringLiteral("195"), QStringLiteral("65"), QStringLiteral("15")};
    return {QStringLiteral("205"), QStringLiteral("55"), QStringLiteral("16")};
}

QStringList LineasFicheroNeumaticos(const PantallaNeumaticos& p)
{
    QStringList l = lineas(p, QStringLiteral("Calculo de neumáticos"));
    // The file gets one blank line ahead of the title, 31 lines against the printout's 30. The two
    // titles differ only in the capital N.
    l.prepend(kBlanco);
    return l;
}

QStringList LineasImpresionNeumaticos(const PantallaNeumaticos& p)
{
    return lineas(p, QStringLiteral("Calculo de Neumáticos"));
}

} // namespace kov::vehiculo
