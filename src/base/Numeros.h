#pragma once
#include <QString>
#include <optional>

// The one numbers module of the program: how texts become numbers and
// numbers become texts, always with the Spanish decimal comma whatever the
// system locale, and the rounding rules every window shares.
namespace kov::num {

// Leading-number reading: blanks ignored, optional sign, digits, "." as the
// decimal point and an optional exponent; it stops at the first other
// character ("12,5" reads 12) and an empty or non-numeric text reads 0.
// It never fails.
double Val(const QString& texto);

// The reading of a number the user typed, as people in Spain write it.
// Blanks around are ignored; an optional sign; the comma is the decimal
// mark; points that group thousands (one to three digits not starting with
// 0, then groups of a point and exactly three digits) are thousands marks:
// "12.000" is 12000, "1.000,5" is 1000,5. A single point that groups
// nothing, in a number with no comma, is the decimal mark ("1.5", "0.125").
// An exponent may follow, as the program writes it ("1,5E+20"). Anything
// else fails, the empty text included: letters after the number, two
// commas, a point after the comma, points that group wrongly, a sign alone.
// The size of the value decides, whatever its exponent: beyond the range of
// a double fails ("1E400", "1000E306"), and what rounds to zero is 0
// ("1E-400", "0,000...01" with 400 zeros).
std::optional<double> LeerDoble(const QString& texto);
// The same, rounded to single precision: what rounds beyond the single range
// fails.
std::optional<float> LeerSimple(const QString& texto);
// Whole numbers (16-bit and 32-bit): the value read is rounded first, halves
// to even like the language's integer conversions ("-32768,5" is -32768),
// and then checked: out of range fails.
std::optional<int> LeerEntero16(const QString& texto);
std::optional<int> LeerEntero32(const QString& texto);

// Renderings: at most 7 (single) or 15 (double) significant digits, decimal
// comma, no grouping, a leading "-" for negatives, exponent notation
// ("1,234568E+07", "1E-05") when more digits would be needed.
QString TextoSimple(float v);
QString TextoDoble(double v);
// A number written back as it was read: the shortest text that LeerDoble
// reads back to the same value, laid out as TextoDoble lays out its digits
// (decimal comma; an exponent from 10^15 up and below 10^-4, "1E+15",
// "1,2345678901234565E+15", "1,2345678901234568E+17", "1E-05"), with one
// exception: a whole number that needs 16 or 17 significant digits, below
// 10^17, is written whole ("9007199254740992", "89236767995812560"). So it
// is TextoDoble's text whenever that one reads back to the value (subnormal
// values aside, which may need fewer digits), and "0,1234567890123456"
// stays as typed. Zero is "0".
QString TextoExacto(double v);

// Format patterns such as "0", "0.0", "0.00", "0.000", "#0.0", "#,##0",
// "#,##0.00": "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal point (shown as ","), "," in the whole part turns on
// grouping by thousands (shown as "."). Rounds halves away from zero on the
// decimal value of the number: 15 significant digits for a double, 7 for a
// single. A value that rounds to zero is shown without a sign.
QString Formato(double v, const QString& patron);
QString FormatoSimple(float v, const QString& patron);

// Rounds to `decimales` places, halves away from zero, on the decimal value.
double Redondear(double v, int decimales);

// `Int`: rounds down to the next whole number (towards minus infinity).
double Int(double v);
// Whole-number conversion: halves to even (2,5 -> 2; 3,5 -> 4); values
// beyond the 64-bit range saturate.
long long ACEntero(double v);

// A single-precision step of a calculation.
inline float Simple(double v) { return static_cast<float>(v); }

// Whether a value is a usable number (not NaN, not infinite).
bool EsFinito(double v);

} // namespace kov::num
