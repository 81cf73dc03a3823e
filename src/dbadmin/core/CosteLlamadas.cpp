#include "dbadmin/core/CosteLlamadas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kov::bdadmin {

namespace {

// ------------------------------------------------------------- the weights

// LIKE and GLOB are weighed in quarters of the unit, as their parts were
// measured against the engine on texts of up to a megabyte
// (bench/bench_costepatron: each kind of work there should come near a
// nanosecond a unit on an idle machine).
constexpr qint64 kCuartos = 4;
// Comparing a character of the pattern with the same character of the
// text, by the bytes the character takes: an ASCII one is the unit; one of
// two, three or four bytes the engine decodes on both sides, byte by byte,
// through a function call (a byte of its own that is not ASCII, index 1,
// is decoded the same way). GLOB compares as LIKE does, without folding
// the case.
constexpr std::array<qint64, 5> kPesoCaracter = {4, 23, 23, 26, 30};
// Each byte of a character past the fourth (a sequence that is no
// character, which the engine still reads whole).
constexpr qint64 kPesoByteDeMas = 6;
// LIKE comparing an ASCII letter with the same letter in the other case: it
// folds both before comparing again.
constexpr qint64 kPesoPlegado = 5;
// What LIKE and GLOB spend on each place they try a part of the pattern,
// beyond the characters they compare there: finding the place, and going
// in and out of the comparison.
constexpr qint64 kCosteIntento = 32;
// What GLOB spends on a set ("[a-z]") every time it matches a character
// against it, and on each byte of the set then: it decodes every
// character of the set.
constexpr qint64 kPesoConjunto = 4;
constexpr qint64 kPesoByteConjunto = 10;
// What json_patch spends on comparing one member with another, in units.
constexpr qint64 kCosteMiembro = 2;

// ----------------------------------------------------------- LIKE and GLOB

// A character of a pattern as the engine reads it: the bytes that follow a
// leading byte belong to it, and a sequence that is no character reads as
// U+FFFD. The end of the text reads as 0 and is not passed.
uint32_t leerCaracter(const unsigned char*& z)
{
    if (*z == 0)
        return 0;
    uint32_t c = *z++;
    if (c >= 0xC0) {
        // The bits the leading byte carries: 5 for 110xxxxx, 4, 3, 2, 1 and none.
        const int bits = c < 0xE0 ? 0x1F : c < 0xF0 ? 0x0F : c < 0xF8 ? 0x07 : c < 0xFC ? 0x03 : c < 0xFE ? 0x01 : 0;
        c &= uint32_t(bits);
        while ((*z & 0xC0) == 0x80)
            c = (c << 6) + (0x3F & *z++);
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
            c = 0xFFFD;
    }
    return c;
}

// What comparing a character that takes `bytes` bytes, starting with
// `primero`, costs when it matches; not the case folding.
qint64 pesoBytes(unsigned char primero, qint64 bytes)
{
    if (primero < 0x80)
        return kPesoCaracter[0];
    return kPesoCaracter[size_t(std::clamp<qint64>(bytes, 1, 4))] + std::max<qint64>(0, bytes - 4) * kPesoByteDeMas;
}

// What the text holds: how often each byte is there, its characters as the
// engine reads them, those of them that are not ASCII, and the weight of
// its heaviest character.
struct Texto {
    const unsigned char* z;
    qint64 bytes;
    std::array<qint64, 256> veces{};
    qint64 caracteres = 0;
    qint64 noAscii = 0;
    qint64 pesoMayor = kPesoCaracter[0];
    // What reading it once costs: looking through it for a character.
    qint64 pesoLectura = 0;

    Texto(const unsigned char* texto, qint64 n)
        : z(texto), bytes(n)
    {
        for (qint64 i = 0; i < n;) {
            const unsigned char b = z[i];
            qint64 j = i + 1;
            if (b >= 0xC0)
                while (j < n && (z[j] & 0xC0) == 0x80)
                    ++j;
            for (qint64 k = i; k < j; ++k)
                ++veces[z[k]];
            ++caracteres;
            pesoLectura += b < 0x80 ? kCuartos : pesoBytes(b, j - i);
            if (b >= 0x80) {
                ++noAscii;
                pesoMayor = std::max(pesoMayor, pesoBytes(b, j - i));
            }
            i = j;
        }
    }
};

// How the engine reads a LIKE or GLOB pattern: what stands for any run of
// characters ("%", "*") and for any one ("_", "?"), and what makes the next
// character plain (the ESCAPE of LIKE) or opens a set ("[" in GLOB). LIKE
// folds the case of ASCII letters only. And what comparing each element
// with the text costs.
struct Patron {
    bool glob;
    uint32_t todos, uno, otro;
    const Texto& t;

    Patron(bool esGlob, uint32_t escape, const Texto& texto)
        : glob(esGlob), todos(esGlob ? '*' : escape == '%' ? 0 : '%'), uno(esGlob ? '?' : escape == '_' ? 0 : '_'),
          otro(esGlob ? '[' : escape), t(texto)
    {
    }
    bool esTodos(uint32_t c) const { return c != 0 && c == todos; }
    bool esUno(uint32_t c) const { return c != 0 && c == uno; }
    bool esOtro(uint32_t c) const { return c != 0 && c == otro; }
    static bool letra(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    bool iguales(uint32_t a, uint32_t b) const
    {
        auto minuscula = [](uint32_t x) { return x >= 'A' && x <= 'Z' ? x + 32 : x; };
        return a == b || (!glob && a < 0x80 && b < 0x80 && minuscula(a) == minuscula(b));
    }
    // What matching the plain character `c`, read from `bytes` bytes
    // starting with `primero`, costs: a letter LIKE may find in the other
    // case costs the folding where the text holds that case.
    qint64 pesoCaracter(uint32_t c, unsigned char primero, qint64 bytes) const
    {
        if (!glob && letra(c) && t.veces[c ^ 0x20] > 0)
            return kPesoPlegado;
        return pesoBytes(primero, bytes);
    }
    // Passes over the rest of the element of the pattern that starts with
    // `c` (read from `inicio` up to `p`): the character an escape makes
    // plain, or a set ("^" and "]" may open it; it ends at the next "]").
    // Gives what matching the element with one character of the text costs.
    qint64 pasar(uint32_t c, const unsigned char* inicio, const unsigned char*& p) const
    {
        // Matching any one character of the text decodes only the text's.
        const qint64 unoCualquiera = (t.pesoMayor + kPesoCaracter[0]) / 2;
        if (esUno(c))
            return unoCualquiera;
        if (!esOtro(c))
            return pesoCaracter(c, *inicio, p - inicio);
        if (!glob) {
            const unsigned char* q = p;
            const uint32_t d = leerCaracter(p);
            return d == 0 ? kPesoCaracter[0] : pesoCaracter(d, *q, p - q);
        }
        const unsigned char* desde = p;
        if (*p == '^')
            ++p;
        if (*p == ']')
            ++p;
        while (*p && *p != ']')
            ++p;
        if (*p)
            ++p;
        return unoCualquiera + kPesoConjunto + kPesoByteConjunto * (p - desde);
    }
    // The places in the text that hold `c`, at most: either case of an
    // ASCII letter for LIKE; any character not ASCII for one that is not
    // (a character may be written with more bytes than it needs).
    qint64 lugares(uint32_t c) const
    {
        if (c >= 0x80)
            return t.noAscii;
        return t.veces[c] + (!glob && letra(c) ? t.veces[c ^ 0x20] : 0);
    }
};

// A stretch of a LIKE or GLOB pattern after a "%" ("*"): the character the
// engine looks for (0: every place is tried), where the rest starts, what
// comparing the rest costs at most at one place, and the places it is
// tried at most.
struct Tramo {
    uint32_t primero;
    const unsigned char* resto;
    qint64 peso;
    qint64 intentos;
    qint64 coste() const { return intentos * (peso + kCosteIntento); }
};

// What a stretch costs on the text, closer than its bound: at each place
// that holds its first character, the engine compares on while the text
// follows the pattern, so the places where the next few plain characters
// follow too are counted, and only there the whole stretch.
qint64 costeTramo(const Tramo& tr, const Patron& f)
{
    constexpr int kSiguientes = 8;
    uint32_t siguientes[kSiguientes];
    qint64 pesos[kSiguientes];
    int n = 0;
    qint64 resto = tr.peso;
    const unsigned char* q = tr.resto;
    while (n < kSiguientes) {
        const unsigned char* inicio = q;
        const uint32_t d = leerCaracter(q);
        if (d == 0 || f.esTodos(d) || f.esUno(d) || f.esOtro(d))
            break;
        siguientes[n] = d;
        pesos[n] = f.pesoCaracter(d, *inicio, q - inicio);
        resto -= pesos[n++];
    }
    qint64 coste = 0;
    for (const unsigned char* s = f.t.z; *s;) {
        if (!f.iguales(tr.primero, leerCaracter(s)))
            continue;
        const unsigned char* u = s;
        coste += kCosteIntento;
        int j = 0;
        while (j < n) {
            coste += pesos[j];
            if (!f.iguales(siguientes[j], leerCaracter(u)))
                break;
            ++j;
        }
        if (j == n)
            coste += resto;
    }
    return coste;
}

// ------------------------------------------------------------- json_patch

// The members of a JSON value that json_patch may compare: the names in
// objects that are not inside an array, each counted by the ":" after it;
// -1 when the value is not an object (json_patch then compares nothing).
qint64 miembrosJson(const unsigned char* z, int n)
{
    int i = 0;
    while (z && i < n && (z[i] == ' ' || z[i] == '\t' || z[i] == '\n' || z[i] == '\r'))
        ++i;
    if (!z || i >= n || z[i] != '{')
        return -1;
    std::vector<bool> abiertos; // true for an array
    int listas = 0;
    bool enTexto = false;
    qint64 m = 0;
    for (; i < n; ++i) {
        const unsigned char ch = z[i];
        if (enTexto) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                enTexto = false;
            continue;
        }
        switch (ch) {
        case '"':
            enTexto = true;
            break;
        case '[':
        case '{':
            abiertos.push_back(ch == '[');
            listas += ch == '[' ? 1 : 0;
            break;
        case ']':
        case '}':
            if (!abiertos.empty()) {
                listas -= abiertos.back() ? 1 : 0;
                abiertos.pop_back();
            }
            break;
        case ':':
            m += listas == 0 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return m;
}

} // namespace

// The engine compares the pattern up to its first "%" ("*") once. After a
// "%" it looks through the text for the pattern's next character and, at
// every place that holds it, compares the rest of that stretch of the
// pattern, up to the next "%" or the end; a "[" right after "*" is tried at
// every place. A place that gets through its stretch to the next "%"
// decides the whole call there. So a stretch is tried at most at the places
// of its first character, the stretches at places further and further on,
// never two at one place, and the looking through reads the text once.
// Where that bound passes what a call may cost, the costliest stretches are
// counted on the text itself.
qint64 costePatron(const unsigned char* patron, const unsigned char* texto, qint64 nTexto, bool glob,
                   const unsigned char* escape)
{
    const Texto t(texto, nTexto);
    const Patron f(glob, escape ? leerCaracter(escape) : 0, t);
    std::vector<Tramo> tramos;
    qint64 principio = 0; // the part before the first "%", compared once
    const unsigned char* p = patron;
    const unsigned char* inicio = p;
    for (uint32_t c = leerCaracter(p); c != 0; inicio = p, c = leerCaracter(p)) {
        if (!f.esTodos(c)) {
            principio += f.pasar(c, inicio, p);
            continue;
        }
        do
            c = leerCaracter(p);
        while (f.esTodos(c) || f.esUno(c));
        if (c == 0)
            break;
        Tramo tr{c, p, 0, 0};
        if (f.esOtro(c) && glob) {
            tr.primero = 0;
            tr.resto = p - 1;
            tr.intentos = t.caracteres;
        } else {
            if (f.esOtro(c)) {
                tr.primero = leerCaracter(p);
                if (tr.primero == 0)
                    break;
                tr.resto = p;
            }
            tr.intentos = f.lugares(tr.primero);
        }
        const unsigned char* q = tr.resto;
        for (;;) {
            const unsigned char* antes = q;
            const uint32_t d = leerCaracter(q);
            if (d == 0 || f.esTodos(d)) {
                q = antes;
                break;
            }
            tr.peso += f.pasar(d, antes, q);
        }
        tramos.push_back(tr);
        p = q;
    }
    qint64 porTramos = 0;
    qint64 mayor = 0;
    for (const Tramo& tr : tramos) {
        porTramos += tr.coste();
        mayor = std::max(mayor, tr.peso + kCosteIntento);
    }
    // Counting a stretch on the text takes a pass over it: a few at most.
    std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.coste() > b.coste(); });
    int contados = 0;
    for (const Tramo& tr : tramos) {
        if (porTramos <= kCosteMaximoLlamada * kCuartos || contados == 8)
            break;
        if (tr.primero != 0) {
            porTramos += costeTramo(tr, f) - tr.coste();
            ++contados;
        }
    }
    return (t.pesoLectura + principio + std::min(porTramos, t.caracteres * mayor)) / kCuartos;
}

// For each member of the patch the engine looks through the target's
// members of the same object and, when it adds one, through the patch's
// own; that is all it does beyond reading both.
qint64 costeJsonPatch(const unsigned char* destino, int nDestino, const unsigned char* cambio, int nCambio)
{
    const qint64 enDestino = miembrosJson(destino, nDestino);
    const qint64 enCambio = miembrosJson(cambio, nCambio);
    qint64 coste = qint64(nDestino) + nCambio;
    if (enDestino >= 0 && enCambio >= 0)
        coste += kCosteMiembro * enCambio * (enDestino + enCambio);
    return coste;
}

} // namespace kov::bdadmin
