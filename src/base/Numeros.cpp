#include "base/Numeros.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace kov::num {

namespace {

bool esEspacio(QChar c) { return c == u' ' || c == u'\t'; }

// Decimal digits of |v| with `sig` significant digits: v = 0.d1d2..dn * 10^punto.
struct Decimal {
    std::string digitos;
    int punto = 0; // digits before the decimal point
    bool negativo = false;
    bool cero = true;
};

// Whether a number that lies beyond the range of a double is too small (it
// rounds to zero) rather than too large. `s` is written as sign, digits, an
// optional "." and digits, and an optional exponent; the place of its first
// significant digit decides, not the exponent as written ("1000e-1" is 100).
bool debajoDelRango(const std::string& s)
{
    const auto e = s.find_first_of("eE");
    const std::string mantisa = s.substr(0, e);
    const auto punto = mantisa.find('.');
    long long enteras = 0; // digits before the point
    long long primera = -1; // index among the digits of the first one not 0
    long long indice = 0;
    for (std::size_t k = 0; k < mantisa.size(); ++k) {
        const char c = mantisa[k];
        if (c < '0' || c > '9')
            continue;
        if (punto == std::string::npos || k < punto)
            ++enteras;
        if (primera < 0 && c != '0')
            primera = indice;
        ++indice;
    }
    if (primera < 0)
        return true;
    // The exponent as written, held within bounds no text can reach otherwise.
    constexpr long long tope = 1'000'000'000'000LL;
    long long exponente = 0;
    bool negativo = false;
    if (e != std::string::npos) {
        for (std::size_t k = e + 1; k < s.size(); ++k) {
            if (s[k] == '-')
                negativo = true;
            else if (s[k] >= '0' && s[k] <= '9' && exponente < tope)
                exponente = exponente * 10 + (s[k] - '0');
        }
    }
    if (negativo)
        exponente = -exponente;
    // The decimal exponent of the first significant digit.
    return enteras - 1 - primera + exponente < 0;
}

// Text to double with "." as the decimal point, whatever the process locale.
// Beyond the range it gives infinity, or zero for a value that rounds to zero.
double aDoble(const std::string& s)
{
    double v = 0;
    const char* const fin = s.data() + s.size();
    const char* inicio = s.data();
    if (inicio != fin && *inicio == '+')
        ++inicio; // from_chars takes no plus sign
    const auto r = std::from_chars(inicio, fin, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        const bool negativo = inicio != fin && *inicio == '-';
        if (debajoDelRango(s))
            return negativo ? -0.0 : 0.0;
        return negativo ? -HUGE_VAL : HUGE_VAL;
    }
    return r.ec == std::errc() ? v : 0.0;
}

// The digits and exponent of to_chars' scientific text ("d.ddde+XX").
Decimal deCientifico(const std::string& s, bool negativo)
{
    Decimal d;
    const auto e = s.find('e');
    for (std::size_t k = 0; k < e; ++k)
        if (s[k] != '.')
            d.digitos.push_back(s[k]);
    int exp = 0;
    const char* inicioExp = s.c_str() + e + 1;
    if (*inicioExp == '+')
        ++inicioExp;
    std::from_chars(inicioExp, s.c_str() + s.size(), exp);
    d.punto = exp + 1;
    d.negativo = negativo;
    d.cero = false;
    return d;
}

Decimal descomponer(double v, int sig)
{
    if (v == 0.0 || !std::isfinite(v))
        return {};
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
    // buf: d.ddddde[+-]XX
    std::string s(buf, r.ptr);
    // Near the top of the range the rounded digits can exceed the largest
    // finite value; cut the last digit instead so the text reads back.
    if (!std::isfinite(aDoble(s))) {
        for (auto i = s.find('e'); i-- > 0;) {
            if (s[i] == '.')
                continue;
            if (s[i] > '0') {
                --s[i];
                break;
            }
            s[i] = '9';
        }
    }
    return deCientifico(s, v < 0);
}

// Rounds the decimal to `decimales` places after the point, halves away from zero.
void redondear(Decimal& d, int decimales)
{
    if (d.cero)
        return;
    const int conservar = d.punto + decimales;
    if (conservar >= static_cast<int>(d.digitos.size()))
        return;
    if (conservar < 0) {
        d = Decimal{};
        return;
    }
    const bool sube = d.digitos[conservar] >= '5';
    d.digitos.resize(conservar);
    if (sube) {
        int i = conservar - 1;
        while (i >= 0 && d.digitos[i] == '9') {
            d.digitos[i] = '0';
            --i;
        }
        if (i >= 0) {
            d.digitos[i] += 1;
        } else {
            d.digitos.insert(d.digitos.begin(), '1');
            d.punto += 1;
        }
    }
    if (d.digitos.find_first_not_of('0') == std::string::npos)
        d = Decimal{};
}

// Lays out decimal digits with a decimal comma and no grouping: whole
// numbers of up to `cifrasFijas` digits and fractions down to 0,0001 plainly,
// others with an exponent ("1,234568E+07", "1E-05").
QString escribir(Decimal d, int cifrasFijas)
{
    if (d.cero)
        return QStringLiteral("0");
    while (d.digitos.size() > 1 && d.digitos.back() == '0')
        d.digitos.pop_back();
    const int exp10 = d.punto - 1;
    QString out;
    if (d.negativo)
        out += u'-';
    if (exp10 >= cifrasFijas || exp10 < -4) {
        out += QChar(d.digitos[0]);
        if (d.digitos.size() > 1) {
            out += u',';
            out += QString::fromLatin1(d.digitos.c_str() + 1);
        }
        out += u'E';
        out += exp10 < 0 ? u'-' : u'+';
        out += QString::number(std::abs(exp10)).rightJustified(2, u'0');
        return out;
    }
    const int n = static_cast<int>(d.digitos.size());
    if (d.punto <= 0) {
        out += QStringLiteral("0,");
        out += QString(-d.punto, u'0');
        out += QString::fromLatin1(d.digitos.c_str());
    } else if (d.punto >= n) {
        out += QString::fromLatin1(d.digitos.c_str());
        out += QString(d.punto - n, u'0');
    } else {
        out += QString::fromLatin1(d.digitos.substr(0, d.punto).c_str());
        out += u',';
        out += QString::fromLatin1(d.digitos.substr(d.punto).c_str());
    }
    return out;
}

QString noFinito(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Infinito") : QStringLiteral("Infinito");
}

QString renderizar(double v, int precision)
{
    if (!std::isfinite(v))
        return noFinito(v);
    return escribir(descomponer(v, precision), precision);
}

QString formatear(double v, const QString& patron, int sig)
{
    const int idxPunto = patron.indexOf(u'.');
    const QString entera = idxPunto < 0 ? patron : patron.left(idxPunto);
    const QString fraccion = idxPunto < 0 ? QString() : patron.mid(idxPunto + 1);
    const int minEnteros = entera.count(u'0');
    const bool agrupar = entera.contains(u',');
    const int decimalesMax = fraccion.count(u'0') + fraccion.count(u'#');
    const int decimalesMin = fraccion.count(u'0');

    if (!std::isfinite(v))
        return renderizar(v, sig);

    Decimal d = descomponer(v, sig);
    redondear(d, decimalesMax);

    std::string ent, frac;
    if (!d.cero) {
        const int n = static_cast<int>(d.digitos.size());
        for (int i = 0; i < d.punto; ++i)
            ent.push_back(i < n ? d.digitos[i] : '0');
        for (int i = 0; i < decimalesMax; ++i) {
            const int pos = d.punto + i;
            frac.push_back(pos >= 0 && pos < n ? d.digitos[pos] : '0');
        }
    } else {
        frac.assign(decimalesMax, '0');
    }
    while (static_cast<int>(ent.size()) < minEnteros)
        ent.insert(ent.begin(), '0');
    while (static_cast<int>(frac.size()) > decimalesMin && !frac.empty() && frac.back() == '0')
        frac.pop_back();

    QString parteEntera = QString::fromLatin1(ent.c_str());
    if (agrupar && parteEntera.size() > 3) {
        QString g;
        const int n = parteEntera.size();
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                g += u'.';
            g += parteEntera[i];
        }
        parteEntera = g;
    }
    QString out;
    if (d.negativo && !d.cero)
        out += u'-';
    out += parteEntera;
    if (!frac.empty()) {
        out += u',';
        out += QString::fromLatin1(frac.c_str());
    }
    return out;
}

// Parses sign, digits, an optional decimal separator and exponent from `s`
// starting at `i`; returns the number of characters used (0 = no number).
int leerNumero(const QString& s, int i, QChar separador, double& valor)
{
    const int inicio = i;
    std::string b;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        b.push_back(static_cast<char>(s[i].toLatin1()));
        ++i;
    }
    bool digitos = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        b.push_back(static_cast<char>(s[i].toLatin1()));
        ++i;
        digitos = true;
    }
    if (i < s.size() && s[i] == separador) {
        b.push_back('.');
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            b.push_back(static_cast<char>(s[i].toLatin1()));
            ++i;
            digitos = true;
        }
    }
    if (!digitos)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        std::string e = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            e.push_back(static_cast<char>(s[j].toLatin1()));
            ++j;
        }
        bool expDig = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            e.push_back(static_cast<char>(s[j].toLatin1()));
            ++j;
            expDig = true;
        }
        if (expDig) {
            b += e;
            i = j;
        }
    }
    valor = aDoble(b);
    return i - inicio;
}

} // namespace

double Val(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!esEspacio(c) && c != u'\n' && c != u'\r')
            s += c;
    double v = 0;
    if (leerNumero(s, 0, u'.', v) == 0)
        return 0;
    return std::isfinite(v) ? v : 0;
}

std::optional<double> LeerDoble(const QString& texto)
{
    const QString s = texto.trimmed();
    const int n = s.size();
    int i = 0;
    std::string b;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        b.push_back(s[i++] == u'-' ? '-' : '+');
    const auto esDigito = [&](int k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };

    // The whole part as typed: digits with any points among them.
    QList<QString> grupos{QString()};
    while (i < n && (esDigito(i) || s[i] == u'.')) {
        if (s[i] == u'.')
            grupos.append(QString());
        else
            grupos.last() += s[i];
        ++i;
    }
    const bool coma = i < n && s[i] == u',';
    QString fraccion;
    if (coma) {
        ++i;
        while (esDigito(i))
            fraccion += s[i++];
    }
    // Points group thousands: one to three digits not starting with 0, then
    // groups of exactly three.
    const auto agrupa = [&]() {
        const QString& primero = grupos.first();
        if (primero.isEmpty() || primero.size() > 3 || primero[0] == u'0')
            return false;
        for (int k = 1; k < grupos.size(); ++k)
            if (grupos[k].size() != 3)
                return false;
        return true;
    };
    QString entera;
    if (grupos.size() == 1) {
        entera = grupos.first();
    } else if (agrupa()) {
        entera = grupos.join(QString());
    } else if (grupos.size() == 2 && !coma) {
        // A single point that groups nothing is the decimal mark.
        entera = grupos[0];
        fraccion = grupos[1];
    } else {
        return std::nullopt;
    }
    if (entera.isEmpty() && fraccion.isEmpty())
        return std::nullopt;
    b += entera.isEmpty() ? std::string("0") : entera.toStdString();
    if (!fraccion.isEmpty()) {
        b.push_back('.');
        b += fraccion.toStdString();
    }
    // An exponent, as the program writes large and small numbers ("1,5E+20").
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        ++i;
        b.push_back('e');
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            b.push_back(s[i++] == u'-' ? '-' : '+');
        if (!esDigito(i))
            return std::nullopt;
        while (esDigito(i))
            b.push_back(static_cast<char>(s[i++].unicode()));
    }
    if (i != n)
        return std::nullopt;
    const double v = aDoble(b);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<float> LeerSimple(const QString& texto)
{
    const auto d = LeerDoble(texto);
    if (!d)
        return std::nullopt;
    // Rounded to single precision first, then checked: what rounds to the
    // largest single (below it plus half its last step) is that value.
    constexpr double desborde = 0x1p128 - 0x1p103;
    if (std::fabs(*d) >= desborde)
        return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<int> LeerEntero16(const QString& texto)
{
    const auto d = LeerDoble(texto);
    if (!d)
        return std::nullopt;
    const long long v = ACEntero(*d);
    if (v < SHRT_MIN || v > SHRT_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> LeerEntero32(const QString& texto)
{
    const auto d = LeerDoble(texto);
    if (!d)
        return std::nullopt;
    const long long v = ACEntero(*d);
    if (v < INT_MIN || v > INT_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

QString TextoSimple(float v) { return renderizar(static_cast<double>(v), 7); }
QString TextoDoble(double v) { return renderizar(v, 15); }

QString TextoExacto(double v)
{
    if (!std::isfinite(v))
        return noFinito(v);
    if (v == 0.0)
        return QStringLiteral("0");
    // Without a precision to_chars gives the fewest digits that read back.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    Decimal d = deCientifico(std::string(buf, r.ptr), v < 0);
    while (d.digitos.size() > 1 && d.digitos.back() == '0')
        d.digitos.pop_back();
    // TextoDoble's layout (an exponent from 10^15 up and below 10^-4); a
    // whole number that needs 16 or 17 significant digits is written whole
    // below 10^17, as it is typed.
    const bool entero = d.punto >= static_cast<int>(d.digitos.size());
    const bool largo = d.digitos.size() > 15;
    return escribir(d, entero && largo ? 17 : 15);
}

QString Formato(double v, const QString& patron) { return formatear(v, patron, 15); }
QString FormatoSimple(float v, const QString& patron) { return formatear(static_cast<double>(v), patron, 7); }

double Redondear(double v, int decimales)
{
    const QString patron = decimales > 0 ? QStringLiteral("0.") + QString(decimales, u'0') : QStringLiteral("0");
    return LeerDoble(Formato(v, patron)).value_or(0.0);
}

double Int(double v) { return std::floor(v); }

long long ACEntero(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Beyond the 64-bit range the conversion is undefined: saturate.
    if (v >= 9223372036854775807.0)
        return LLONG_MAX;
    if (v <= -9223372036854775808.0)
        return LLONG_MIN;
    return static_cast<long long>(std::nearbyint(v));
}

bool EsFinito(double v) { return std::isfinite(v); }

} // namespace kov::num
