/*
 * Turns text inputs into engine figures: power from torque and rpm, the weight-to-power ratios of
 * two cars with an equivalent-power sentence, and a fiscal power from displacement and cylinder
 * count. Each public function parses its strings, computes in double and returns nothing when a
 * field fails to parse or a step leaves the finite range. Every division goes through dividir, and
 * simple narrows a value to float before formatting. Results come back as formatted text.
 */
#include "vehicle/core/CalculosMotor.h"

#include "base/Numeros.h"
#include "kit/core/Resultado.h"

#include <cfloat>
#include <cmath>

namespace kov::vehiculo {

using calculos::LeerDobleOCero;

namespace {

// A quotient, or nothing for a zero divisor or a result out of range.
std::optional<double> dividir(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    const double q = a / b;
    if (!num::EsFinito(q))
        return std::nullopt;
    return q;
}

std::optional<float> simple(double v)
{
    if (!num::EsFinito(v) || std::fabs(v) > FLT_MAX)
        return std::nullopt;
    return num::Simple(v);
}

} // namespace

std::optional<QString> PotenciaDesdePar(UnidadPar unidad, const QString& par, const QString& rpm)
{
    const auto t = num::LeerDoble(par);
    const auto n = num::LeerDoble(rpm);
    if (!t || !n)
        return std::nullopt;
    // For Mkg the torque is used as read; otherwise it is divided by 9.8 first. 10 mkg at 3000 rpm
    // gives 30000 / 716.2, about 41.89 cv, and 98 in the other unit gives the same.
    const double cv = unidad == UnidadPar::Mkg ? *t * *n / 716.2 : (*t / 9.8) * *n / 716.2;
    const auto p = simple(cv);
    if (!p)
        return std::nullopt;
    return num::FormatoSimple(*p, QStringLiteral("0.00"));
}

std::optional<ResultadoPesoPotencia> RelacionPesoPotencia(const QString& peso1, const QString& potencia1,
                                                          const QString& peso2, const QString& potencia2)
{
    const auto pw1 = LeerDobleOCero(peso1), pp1 = LeerDobleOCero(potencia1);
    const auto pw2 = LeerDobleOCero(peso2), pp2 = LeerDobleOCero(potencia2);
    if (!pw1 || !pp1 || !pw2 || !pp2)
        return std::nullopt;
    const double w1 = *pw1, p1 = *pp1, w2 = *pw2, p2 = *pp2;
    const auto r1 = dividir(w1, p1);
    const auto r2 = dividir(w2, p2);
    if (!r1 || !r2)
        return std::nullopt;
    ResultadoPesoPotencia r{num::Formato(*r1, QStringLiteral("0.0")), num::Formato(*r2, QStringLiteral("0.0")), {}};
    // Equal weights count car 1 as the lighter. With 1000 kg and 100 cv against 1200 kg, x is 1200
    // × 100 / 1000 = 120 cv.
    const bool primeroLigero = w2 >= w1;
    const auto x = primeroLigero ? dividir(w2 * p1, w1) : dividir(w1 * p2, w2);
    if (!x)
        return r;
    const QString inicio =
        primeroLigero
            ? QStringLiteral("El coche 1 debido al menor peso y comparado con la sensacion de potencia del coche 2 es "
                             "como si tuviera ")
            : QStringLiteral("El coche 2 debido al menor peso y comparado con la sensacion de potencia del coche 1 es "
                             "como si tuviera ");
    r.frase = inicio + num::TextoDoble(num::Int(*x)) + QStringLiteral("cv.");
    return r;
}

std::optional<QString> PotenciaFiscal(const QString& cilindrada, const QString& cilindros)
{
    const auto d = LeerDobleOCero(cilindrada);
    const auto c = LeerDobleOCero(cilindros);
    if (!d || !c)
        return std::nullopt;
    const double n = *c;
    const auto q = dividir(*d, n);
    // Zero cylinders fail in dividir; a negative per-cylinder volume is rejected since pow with
    // 0.6 has no real result. 1600 over 4 gives 400^0.6 ≈ 36.41 × 0.08 × 4 ≈ 11.65.
    if (!q || *q < 0)
        return std::nullopt;
    const double f = std::pow(*q, 0.6) * 0.08 * n;
    if (!num::EsFinito(f))
        return std::nullopt;
    return num::Formato(f, QStringLiteral("0.00"));
}

} // namespace kov::vehiculo
