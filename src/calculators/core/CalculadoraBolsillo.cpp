/*
 * Runs a pocket calculator as key-driven state. pulsar sends each caption either to editing of the
 * display text, to operador and igual for chained arithmetic, or to memoriaCon for the memory
 * keys. Operands are read from the display text as doubles and combined with the single-precision
 * running total. Results are stored back as float only when they fit, so an overflow or a zero
 * divisor returns a message instead. One shared instance lives in calculadoraDeLaSesion.
 */
#include "calculators/core/CalculadoraBolsillo.h"

#include "base/Numeros.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace kov::calculadoras {

namespace {

// A double result stored as single precision; nothing when it does not fit.
std::optional<float> aSimple(double v)
{
    // Rejects NaN, infinities and magnitudes beyond the largest float, so a stored total or memory
    // is always finite.
    if (!num::EsFinito(v) || std::fabs(v) > double(FLT_MAX))
        return std::nullopt;
    return float(v);
}

// The operation `operando` (1 +, 2 -, 3 *, 4 /) between the running total
// and the entry; nothing for a zero divisor.
std::optional<double> operar(int operando, float total, double entrada)
{
    switch (operando) {
    case 1: return double(total) + entrada;
    case 2: return double(total) - entrada;
    case 3: return entrada * double(total);
    case 4:
        if (entrada == 0)
            return std::nullopt;
        return double(total) / entrada;
    default: return double(total);
    }
}

} // namespace

void CalculadoraBolsillo::abrir()
{
    // Only the three texts are blanked; the total, the memory and the pending operation stay.
    pantalla_ = parcial_ = etiquetaMemoria_ = QStringLiteral(" ");
}

QString CalculadoraBolsillo::pulsar(const QString& tecla)
{
    if (tecla.size() == 1 && tecla.at(0).isDigit()) {
        pantalla_ += tecla;
        return {};
    }
    if (tecla == "00" || tecla == "000") {
        pantalla_ += tecla;
        return {};
    }
    if (tecla == "." || tecla == ",") {
        // Only the first comma of an entry is added; CE, CA and every operator key clear
        // decimales_ for the next entry.
        if (!decimales_)
            pantalla_ += QLatin1Char(',');
        decimales_ = true;
        return {};
    }
    if (tecla == "<-") {
        pantalla_.chop(1);
        return {};
    }
    if (tecla == "CE") {
        pantalla_.clear();
        decimales_ = false;
        return {};
    }
    if (tecla == "CA") {
        pantalla_.clear();
        parcial_.clear();
        etiquetaMemoria_.clear();
        total_ = 0;
        memoria_ = 0;
        decimales_ = false;
        md_ = false;
        pendiente_ = false;
        return {};
    }
    if (tecla == "+")
        return operador(1, '+');
    if (tecla == "-")
        return operador(2, '-');
    if (tecla == "*")
        return operador(3, '*');
    if (tecla == "/")
        return operador(4, '/');
    if (tecla == "=")
        return igual();
    if (tecla == "+/-" || tecla == "Sqr") {
        const auto entrada = num::LeerDoble(pantalla_);
        if (!entrada)
            return mensajeSinNumero();
        if (tecla == "Sqr" && *entrada < 0)
            return mensajeRaizNegativa();
        // Both keys work on the display alone, and a negative radicand returns its message before
        // anything changes.
        pantalla_ = num::TextoDoble(tecla == "Sqr" ? std::sqrt(*entrada) : -*entrada);
        return {};
    }
    if (tecla == "MR") {
        pantalla_ = num::TextoSimple(memoria_);
        return {};
    }
    if (tecla == "MC") {
        memoria_ = 0;
        etiquetaMemoria_ = QStringLiteral("0");
        return {};
    }
    if (tecla == "M+" || tecla == "M-" || tecla == "M*" || tecla == "M/")
        return memoriaCon(tecla);
    return {};
}

QString CalculadoraBolsillo::operador(int codigo, QChar signo)
{
    const auto entrada = num::LeerDoble(pantalla_);
    if (!entrada)
        return mensajeSinNumero();
    double nuevo = *entrada;
    // The first operator has nothing pending, so the entry itself becomes the total; later
    // operators first apply the previous one. Example 2 * 3 +: "*" stores 2, then "+" computes 2 *
    // 3 = 6 and keeps 6 with "+" pending.
    if (pendiente_) {
        // The operation pending since the previous operator key.
        const auto r = operar(operando_, total_, *entrada);
        if (!r)
            return mensajeDivisionCero();
        nuevo = *r;
    }
    const auto guardado = aSimple(nuevo);
    if (!guardado)
        return mensajeDesbordamiento();
    total_ = *guardado;
    // After "+" or "-" the partial line shows the total so far. After "*" or "/" it shows the
    // entry, or, once md_ is set, appends the sign and the entry to the line already there.
    if (codigo <= 2)
        parcial_ = num::TextoSimple(total_) + signo;
    else if (!md_)
        parcial_ = pantalla_ + signo;
    else
        parcial_ = parcial_ + signo + pantalla_;
    pantalla_.clear();
    operando_ = codigo;
    if (codigo >= 2)
        md_ = true;
    pendiente_ = true;
    decimales_ = false;
    return {};
}

QString CalculadoraBolsillo::igual()
{
    QString mensaje;
    // Before any operator key nothing is computed, and the total already held is shown.
    if (operando_ != 0) {
        const auto entrada = num::LeerDoble(pantalla_);
        if (!entrada)
            return mensajeSinNumero();
        // A zero divisor leaves the running total (the dividend) on display.
        const auto r = operar(operando_, total_, *entrada);
        if (!r)
            mensaje = mensajeDivisionCero();
        // On a zero divisor the message is kept, but the dividend becomes the result and the chain
        // closes; operador instead changes nothing.
        const double nuevo = r.value_or(double(total_));
        const auto guardado = aSimple(nuevo);
        if (!guardado)
            return mensajeDesbordamiento();
        total_ = *guardado;
    }
    pantalla_ = num::TextoSimple(total_);
    parcial_.clear();
    // The result survives only as display text, which the next key reads back.
    total_ = 0;
    md_ = false;
    pendiente_ = false;
    return mensaje;
}

QString CalculadoraBolsillo::memoriaCon(const QString& tecla)
{
    const auto entrada = num::LeerDoble(pantalla_);
    if (!entrada)
        return mensajeSinNumero();
    double nuevo = *entrada;
    if (tecla == "M+")
        nuevo = *entrada + double(memoria_);
    else if (tecla == "M-")
        nuevo = double(memoria_) - *entrada;
    else if (tecla == "M*")
        nuevo = *entrada * double(memoria_);
    const auto guardado = aSimple(nuevo);
    if (!guardado)
        return mensajeDesbordamiento();
    memoria_ = *guardado;
    etiquetaMemoria_ = num::TextoSimple(memoria_);
    return {};
}

CalculadoraBolsillo& calculadoraDeLaSesion()
{
    // This function-local static is built on the first call and shared by every caller until the
    // program ends.
    static CalculadoraBolsillo c;
    return c;
}

} // namespace kov::calculadoras
