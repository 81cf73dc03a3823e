// The numbers module: readings, renderings, format patterns and the currency
// helpers, with the worked figures the windows rely on.
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Numeros.h"
#include "Entorno.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cfloat>
#include <climits>
#include <cstring>

using namespace kov;

class TstNumeros : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void leerDoble_data();
    void leerDoble();
    void leerSimpleDesborda();
    void leerEntero_data();
    void leerEntero();
    void textoSimple_data();
    void textoSimple();
    void textoDoble_data();
    void textoDoble();
    void formato_data();
    void formato();
    void enteros();
    void eurosAPesetas_data();
    void eurosAPesetas();
    void pesetasAEuros_data();
    void pesetasAEuros();
    void formatearDecimales_data();
    void formatearDecimales();
    void cambiarPuntosComas();
    void escritoComoLeido_data();
    void escritoComoLeido();
    void textoExactoVuelveIgual();
    void contieneTexto_data();
    void contieneTexto();
    void preguntarSeguro();
    void informarError();
};

// Val reads the longest leading number after dropping blanks anywhere. Only a point marks
// decimals, so a comma ends the number ("12,5" gives 12, "0,9" gives 0); an exponent counts
// ("1e3km" gives 1000), and no number gives 0.
void TstNumeros::val_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");
    QTest::newRow("comma ends the number") << "12,5" << 12.0;
    QTest::newRow("0,9 reads 0") << "0,9" << 0.0;
    QTest::newRow("point") << "-3.5" << -3.5;
    QTest::newRow("blanks anywhere") << " 1 2\t3" << 123.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("exponent") << "1e3km" << 1000.0;
    QTest::newRow("leading point") << "+.5" << 0.5;
    QTest::newRow("stops at letter") << "100km" << 100.0;
}

void TstNumeros::val()
{
    QFETCH(QString, texto);
    QFETCH(double, esperado);
    QCOMPARE(num::Val(texto), esperado);
}

// LeerDoble takes the whole text or nothing, blanks around it aside. A comma marks decimals;
// points group thousands when every later group has three digits ("1.596" is 1596), and otherwise
// a single point is the decimal mark ("13.5650" is 13.565). A leading group of 0 is not grouped
// ("0.125" is a decimal, "0.125,5" fails).
void TstNumeros::leerDoble_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("esperado");
    QTest::newRow("decimal comma") << "1,5" << true << 1.5;
    QTest::newRow("blanks around") << " 2 " << true << 2.0;
    QTest::newRow("negative fraction") << "-,5" << true << -0.5;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    QTest::newRow("exponent as written") << "1,234568E+07" << true << 12345680.0;
    QTest::newRow("thousands") << "12.000" << true << 12000.0;
    QTest::newRow("cubic capacity") << "1.596" << true << 1596.0;
    QTest::newRow("a million") << "1.000.000" << true << 1000000.0;
    QTest::newRow("thousands and comma") << "1.000,5" << true << 1000.5;
    QTest::newRow("negative grouped") << "-1.234,56" << true << -1234.56;
    QTest::newRow("plus sign") << "+12.000" << true << 12000.0;
    QTest::newRow("point as decimal mark") << "1.5" << true << 1.5;
    QTest::newRow("point, two decimals") << "45.25" << true << 45.25;
    QTest::newRow("point after zero") << "0.125" << true << 0.125;
    QTest::newRow("point, four decimals") << "13.5650" << true << 13.565;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("blanks and tab") << "\t 12.000 " << true << 12000.0;
    QTest::newRow("empty fails") << "" << false << 0.0;
    QTest::newRow("blanks fail") << "   " << false << 0.0;
    QTest::newRow("letters fail") << "abc" << false << 0.0;
    QTest::newRow("letters after fail") << "12abc" << false << 0.0;
    QTest::newRow("unit after fails") << "12 km" << false << 0.0;
    QTest::newRow("trailing junk fails") << "1,5x" << false << 0.0;
    QTest::newRow("inner blank fails") << "1 5" << false << 0.0;
    QTest::newRow("two commas fail") << "1,5,3" << false << 0.0;
    QTest::newRow("point after comma fails") << "1,000.5" << false << 0.0;
    QTest::newRow("bad grouping fails") << "1.00.000" << false << 0.0;
    QTest::newRow("group of four fails") << "1.0000,5" << false << 0.0;
    QTest::newRow("grouped zero fails") << "0.125,5" << false << 0.0;
    QTest::newRow("two points not grouping fail") << "1.5.3" << false << 0.0;
    QTest::newRow("sign alone fails") << "-" << false << 0.0;
    QTest::newRow("comma alone fails") << "," << false << 0.0;
    QTest::newRow("bare exponent fails") << "1E" << false << 0.0;
    QTest::newRow("beyond double range fails") << "1E400" << false << 0.0;
    // The size of the value decides, not the exponent as written.
    const QString ceros330(330, u'0');
    // A 1 followed by 330 zeros, times 10^-1, is 10^329, beyond the double range.
    QTest::newRow("1E329 with a negative exponent fails") << "1" + ceros330 + "e-1" << false << 0.0;
    QTest::newRow("1E309 without exponent fails") << "1" + QString(309, u'0') << false << 0.0;
    QTest::newRow("above the largest fails") << "1,7976931348623159E+308" << false << 0.0;
    // DBL_MAX is about 1,7976931348623157E+308; ...158 is expected to round down to it, while
    // ...159 lies past the last rounding point and overflows.
    QTest::newRow("rounds to the largest") << "1,7976931348623158E+308" << true << DBL_MAX;
    QTest::newRow("huge exponent fails") << "0,000001E+99999999999999999999" << false << 0.0;
    QTest::newRow("rounds to zero") << "0," + ceros330 + "1" << true << 0.0;
    QTest::newRow("negative rounds to zero") << "-0," + ceros330 + "1" << true << 0.0;
    QTest::newRow("rounds to zero by exponent") << "1e-400" << true << 0.0;
    QTest::newRow("huge negative exponent") << "1E-99999999999999999999" << true << 0.0;
    // Half the least subnormal is about 2,47E-324: 2E-324 falls below it and rounds to 0, while
    // 3E-324 lies above it and rounds up to the least subnormal.
    QTest::newRow("below the least rounds to zero") << "2E-324" << true << 0.0;
    QTest::newRow("least subnormal") << "3E-324" << true << 4.9406564584124654e-324;
    QTest::newRow("subnormal") << "1E-310" << true << 1e-310;
    // 10^-331 times 10^400 is 10^69: the digits and the exponent are combined before the range is
    // judged.
    QTest::newRow("tiny digits, large exponent") << "0," + ceros330 + "1E+400" << true << 1e69;
    QTest::newRow("long digits, small exponent") << "1" + ceros330 + "E-330" << true << 1.0;
    QTest::newRow("17 digits") << "0,1234567890123456" << true << 0.1234567890123456;
    // 2^53 + 1 has no double; the tie rounds to the even neighbour 2^53.
    QTest::newRow("beyond 2^53") << "9007199254740993" << true << 9007199254740992.0;
}

void TstNumeros::leerDoble()
{
    QFETCH(QString, texto);
    QFETCH(bool, ok);
    QFETCH(double, esperado);
    const auto v = num::LeerDoble(texto);
    QCOMPARE(v.has_value(), ok);
    // Exactly, not within QCOMPARE's tolerance for doubles.
    if (ok)
        QVERIFY2(*v == esperado, qPrintable(num::TextoExacto(*v)));
}

// The single range tops out at FLT_MAX, about 3,4028235E+38, so 1E39 overflows while 1E38 reads.
// ACEntero clamps out-of-range doubles to the long long limits.
void TstNumeros::leerSimpleDesborda()
{
    QVERIFY(!num::LeerSimple("1E39").has_value());
    QCOMPARE(*num::LeerSimple("1E38"), 1e38f);
    // Rounded to single first: what rounds to the largest single is read.
    QCOMPARE(*num::LeerSimple("3,4028235E+38"), FLT_MAX);
    QVERIFY(!num::LeerSimple("3,40282357E+38").has_value());
    QCOMPARE(*num::LeerSimple("-1E-50"), 0.0f);
    QCOMPARE(num::ACEntero(1e300), LLONG_MAX);
    QCOMPARE(num::ACEntero(-1e300), LLONG_MIN);
}

// Values are rounded half to even first and then checked against the range: "-32768,5" rounds to
// -32768 and passes, "32767,5" rounds to 32768 and fails, and "-32768,51" rounds to -32769 and
// fails.
void TstNumeros::leerEntero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("esperado");
    QTest::newRow("16: half to even") << "2,5" << 16 << true << 2;
    QTest::newRow("16: least") << "-32768" << 16 << true << -32768;
    QTest::newRow("16: too large") << "40000" << 16 << false << 0;
    // Rounded first, checked after.
    QTest::newRow("16: half below the least rounds to it") << "-32768,5" << 16 << true << -32768;
    QTest::newRow("16: half below the largest rounds to it") << "32766,5" << 16 << true << 32766;
    QTest::newRow("16: half above the largest rounds out") << "32767,5" << 16 << false << 0;
    QTest::newRow("16: rounds below the least") << "-32768,51" << 16 << false << 0;
    QTest::newRow("16: huge") << "1E308" << 16 << false << 0;
    QTest::newRow("16: huge negative") << "-1E308" << 16 << false << 0;
    QTest::newRow("16: rounds to zero") << "1E-400" << 16 << true << 0;
    QTest::newRow("16: not a number") << "12abc" << 16 << false << 0;
    QTest::newRow("32: whole") << "1.000" << 32 << true << 1000;
    // -2147483648,5 ties to the even -2147483648, which is INT_MIN.
    QTest::newRow("32: half below the least rounds to it") << "-2147483648,5" << 32 << true << INT_MIN;
    QTest::newRow("32: largest") << "2.147.483.647" << 32 << true << INT_MAX;
    QTest::newRow("32: half above the largest rounds out") << "2147483647,5" << 32 << false << 0;
    QTest::newRow("32: beyond 64 bits") << "1E300" << 32 << false << 0;
}

void TstNumeros::leerEntero()
{
    QFETCH(QString, texto);
    QFETCH(int, bits);
    QFETCH(bool, ok);
    QFETCH(int, esperado);
    const auto v = bits == 16 ? num::LeerEntero16(texto) : num::LeerEntero32(texto);
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, esperado);
}

// Seven significant digits with a decimal comma and no trailing zeros; a value needing more than
// seven whole digits switches to a two-digit exponent: 12345678 gives 1,234568E+07, while 1234567
// stays whole.
void TstNumeros::textoSimple_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("exponent past 7 digits") << 12345678.0f << "1,234568E+07";
    QTest::newRow("third") << 1.0f / 3.0f << "0,3333333";
    QTest::newRow("tenth") << 0.1f << "0,1";
    QTest::newRow("negative") << -2.5f << "-2,5";
    QTest::newRow("whole") << 100.0f << "100";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    QTest::newRow("ten million") << 10000000.0f << "1E+07";
}

void TstNumeros::textoSimple()
{
    QFETCH(float, v);
    QFETCH(QString, esperado);
    QCOMPARE(num::TextoSimple(v), esperado);
}

// Fifteen significant digits: 1/3 gives fifteen 3s and a fifteen-digit whole number stays whole,
// while 10^15 and 0,000012 take an exponent.
void TstNumeros::textoDoble_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("tenth") << 0.1 << "0,1";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("exponent") << 1e15 << "1E+15";
    QTest::newRow("small") << 0.000012 << "1,2E-05";
    QTest::newRow("negative") << -1234.5 << "-1234,5";
    // The top of the range cuts its last digit so the text reads back.
    QTest::newRow("largest") << DBL_MAX << "1,79769313486231E+308";
    QTest::newRow("largest negative") << -DBL_MAX << "-1,79769313486231E+308";
}

void TstNumeros::textoDoble()
{
    QFETCH(double, v);
    QFETCH(QString, esperado);
    QCOMPARE(num::TextoDoble(v), esperado);
    // Rounding DBL_MAX to fifteen digits would give 1,79769313486232E+308, above DBL_MAX, which
    // would not read back.
    QVERIFY(num::LeerDoble(esperado).has_value());
}

// In a pattern, 0 is a fixed digit, # an optional one, ',' asks for grouping and '.' places the
// decimals; output uses a decimal comma and point groups. Halves round away from zero on the
// decimal value, so 2.675 gives 2,68 and 1.005 gives 1,01 though their doubles lie just below, and
// -0.004 shows no sign. 250/166.386 is about 1.5025, which rounds to 2.
void TstNumeros::formato_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("half up on decimal value") << 2.675 << "0.00" << "2,68";
    QTest::newRow("1,005") << 1.005 << "0.00" << "1,01";
    QTest::newRow("half away from zero") << 2.5 << "0" << "3";
    QTest::newRow("negative half") << -2.5 << "0" << "-3";
    QTest::newRow("no negative zero") << -0.004 << "0.00" << "0,00";
    QTest::newRow("pads decimals") << 3.0 << "0.00" << "3,00";
    QTest::newRow("one decimal") << 12.34 << "#0.0" << "12,3";
    QTest::newRow("carry") << 9.96 << "0.0" << "10,0";
    QTest::newRow("small rounds up") << 0.05 << "#0.0" << "0,1";
    QTest::newRow("grouping") << 1234567.891 << "#,##0.00" << "1.234.567,89";
    QTest::newRow("three decimals") << 1.0 / 166.386 << "0.000" << "0,006";
    QTest::newRow("quotient 250 pts") << 250 / 166.386 << "0" << "2";
}

void TstNumeros::formato()
{
    QFETCH(double, v);
    QFETCH(QString, patron);
    QFETCH(QString, esperado);
    QCOMPARE(num::Formato(v, patron), esperado);
}

// Int floors (-2.2 gives -3); ACEntero rounds halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2); Redondear rounds the decimal half up, 2.675 to 2.68.
void TstNumeros::enteros()
{
    QCOMPARE(num::Int(-2.2), -3.0);
    QCOMPARE(num::Int(2.9), 2.0);
    QCOMPARE(num::ACEntero(2.5), 2LL);
    QCOMPARE(num::ACEntero(3.5), 4LL);
    QCOMPARE(num::ACEntero(-2.5), -2LL);
    QCOMPARE(num::Redondear(2.675, 2), 2.68);
    // A single's value is formatted from its own 7 digits.
    QCOMPARE(num::FormatoSimple(2.675f, "0.00"), QStringLiteral("2,68"));
}

// Pesetas are euros times 166.386 rounded to whole: 6.01 gives 999.98, so 1000; 10 gives 1663.86,
// so 1664; 0.01 gives 1.66, so 2.
void TstNumeros::eurosAPesetas_data()
{
    QTest::addColumn<float>("euros");
    QTest::addColumn<float>("pesetas");
    QTest::newRow("1") << 1.0f << 166.0f;
    QTest::newRow("6,01") << 6.01f << 1000.0f;
    QTest::newRow("10") << 10.0f << 1664.0f;
    QTest::newRow("0,01") << 0.01f << 2.0f;
    QTest::newRow("-1") << -1.0f << -166.0f;
    QTest::newRow("0") << 0.0f << 0.0f;
}

void TstNumeros::eurosAPesetas()
{
    QFETCH(float, euros);
    QFETCH(float, pesetas);
    QCOMPARE(EurosAPesetas(euros), pesetas);
}

// DecimalesEuro sets the rounding of pesetas/166.386: 250 is about 1.5025, so 0 decimals give 2
// and 1 decimal gives 1.5; 1000 gives 6.01, 100 gives 0.6, and 1 with three decimals gives 0.006.
// With 4 decimals the result is 0.
void TstNumeros::pesetasAEuros_data()
{
    QTest::addColumn<int>("decimales");
    QTest::addColumn<float>("pesetas");
    QTest::addColumn<float>("euros");
    QTest::newRow("rate") << 2 << 166.386f << 1.0f;
    QTest::newRow("1000") << 2 << 1000.0f << 6.01f;
    QTest::newRow("100") << 2 << 100.0f << 0.6f;
    QTest::newRow("0 decimals") << 0 << 250.0f << 2.0f;
    QTest::newRow("1 decimal") << 1 << 250.0f << 1.5f;
    QTest::newRow("3 decimals") << 3 << 1.0f << 0.006f;
    QTest::newRow("other decimals") << 4 << 1000.0f << 0.0f;
}

void TstNumeros::pesetasAEuros()
{
    QFETCH(int, decimales);
    QFETCH(float, pesetas);
    QFETCH(float, euros);
    // reiniciarEstado clears what an earlier data row set before the decimals are chosen.
    reiniciarEstado();
    estado().Configuracion.DecimalesEuro = static_cast<int16_t>(decimales);
    QCOMPARE(PesetasAEuros(pesetas), euros);
}

void TstNumeros::formatearDecimales_data()
{
    QTest::addColumn<int>("decimales");
    QTest::addColumn<float>("importe");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("2") << 2 << 3.0f << "3,00";
    QTest::newRow("1") << 1 << 2.25f << "2,3";
    QTest::newRow("0") << 0 << 2.5f << "3";
    QTest::newRow("other") << 3 << 2.5f << "";
}

void TstNumeros::formatearDecimales()
{
    QFETCH(int, decimales);
    QFETCH(float, importe);
    QFETCH(QString, esperado);
    reiniciarEstado();
    estado().Configuracion.DecimalesEuro = static_cast<int16_t>(decimales);
    QCOMPARE(FormatearDecimales(importe), esperado);
}

void TstNumeros::cambiarPuntosComas()
{
    // "1.234.5" is no valid grouping, so it is not read as a number and only its points become
    // commas.
    QCOMPARE(CambiarPuntosComas("1.234.5"), QStringLiteral("1,234,5"));
    QCOMPARE(CambiarPuntosComas("12abc"), QStringLiteral("12abc"));
    QCOMPARE(CambiarPuntosComas(""), QString());
    QCOMPARE(CambiarPuntosComas("a,b"), QStringLiteral("a,b"));
    // No 16-bit limit on the length.
    QCOMPARE(CambiarPuntosComas(QString(40000, u'.')), QString(40000, u','));
}

// A number typed in a box is written back as read: the shortest text that
// reads back to the same value. A text that is no number only has its
// points turned into commas.
void TstNumeros::escritoComoLeido_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("thousands") << "13.565" << "13565";
    QTest::newRow("point as decimal mark") << "5.7" << "5,7";
    QTest::newRow("grouped with comma") << " 1.000,5 " << "1000,5";
    QTest::newRow("a million") << "1.000.000" << "1000000";
    QTest::newRow("tenth") << "0.1" << "0,1";
    QTest::newRow("sixteen decimals") << "0,1234567890123456" << "0,1234567890123456";
    QTest::newRow("third, sixteen digits") << "0,3333333333333333" << "0,3333333333333333";
    QTest::newRow("beyond 2^53 reads as 2^53") << "9007199254740993" << "9007199254740992";
    // 12345678901234567 has no double; the nearest, 12345678901234568, is written in full.
    QTest::newRow("17 whole digits") << "12345678901234567" << "12345678901234568";
    QTest::newRow("exponent from 10^15") << "1.000.000.000.000.000" << "1E+15";
    // From 10^17 up the exponent is used, with as many digits as the value needs, 17 here.
    QTest::newRow("18 whole digits") << "123.456.789.012.345.678" << "1,2345678901234568E+17";
    // One layout: a whole number below 10^17 that needs 16 or 17 digits is
    // written whole, whatever its last digit; a value between 10^15 and
    // 10^17 that is not whole takes the exponent, as TextoDoble's do.
    QTest::newRow("17 digits, 16 significant") << "89236767995812560" << "89236767995812560";
    QTest::newRow("16 digits, whole") << "1234567890123456" << "1234567890123456";
    QTest::newRow("16 significant digits, not whole") << "1234567890123456,5" << "1,2345678901234565E+15";
    QTest::newRow("not whole, just above 10^15") << "1000000000000000,2" << "1,0000000000000002E+15";
    QTest::newRow("whole, 15 significant above 10^15") << "12345678901234500" << "1,23456789012345E+16";
    // 100000000000000010 reads as the double 100000000000000016, whose shortest text that reads
    // back is 1,0000000000000002E+17.
    QTest::newRow("10^17 and one") << "100000000000000010" << "1,0000000000000002E+17";
    QTest::newRow("small") << "0,0001" << "0,0001";
    QTest::newRow("smaller") << "-0,0000125" << "-1,25E-05";
    QTest::newRow("largest") << "1,7976931348623157E+308" << "1,7976931348623157E+308";
    // The least subnormal needs one digit to read back, so it is written 5E-324.
    QTest::newRow("least subnormal") << "4,9406564584124654E-324" << "5E-324";
    QTest::newRow("rounds to zero") << "0," + QString(330, u'0') + "1" << "0";
    QTest::newRow("negative zero") << "-0" << "0";
    // 10^329 does not read, so the text keeps its form; having no points, it is unchanged.
    QTest::newRow("too large stays as typed") << "1" + QString(330, u'0') + "e-1" << "1" + QString(330, u'0') + "e-1";
    QTest::newRow("no number") << "1,000.5" << "1,000,5";
}

// CambiarPuntosComas is the write-back path; whenever the typed text reads as a number, the
// written text must read back to the identical double.
void TstNumeros::escritoComoLeido()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    const QString escrito = CambiarPuntosComas(texto);
    QCOMPARE(escrito, esperado);
    const auto leido = num::LeerDoble(texto);
    if (leido) {
        const auto releido = num::LeerDoble(escrito);
        QVERIFY(releido.has_value());
        QVERIFY2(*releido == *leido, qPrintable(escrito));
    }
}

// Across the whole range of doubles: the written text reads back to the
// same value, and it is TextoDoble's text wherever that one reads back
// (subnormal values aside).
void TstNumeros::textoExactoVuelveIgual()
{
    // The fixed seed 35 makes every run test the same values. Even iterations take random bit
    // patterns as doubles and skip infinities and NaNs; odd ones take 1 to 999999999 times a power
    // of ten from 10^-12 to 10^11.
    QRandomGenerator azar(35);
    int iguales = 0;
    for (int i = 0; i < 40000; ++i) {
        double v;
        if (i % 2 == 0) {
            const quint64 bits = azar.generate64();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v))
                continue;
        } else {
            // Decimal-looking values, as people type them.
            v = static_cast<double>(azar.bounded(1, 1000000000)) * std::pow(10.0, azar.bounded(-12, 12));
        }
        const QString exacto = num::TextoExacto(v);
        const auto leido = num::LeerDoble(exacto);
        QVERIFY2(leido && *leido == v, qPrintable(exacto));
        // Below the normal range fewer digits tell values apart.
        const QString doble = num::TextoDoble(v);
        // The layout: an exponent below 10^-4 and from 10^15 up, but for a
        // whole number below 10^17 that needs more than 15 digits.
        const double a = std::fabs(v);
        // largo marks a normal value whose fifteen-digit TextoDoble text does not read back to it.
        const bool largo = std::isnormal(v) && num::LeerDoble(doble) != v;
        const bool exponente = a != 0 && (a < 1e-4 || (a >= 1e15 && !(a == std::floor(a) && a < 1e17 && largo)));
        QVERIFY2(exacto.contains(u'E') == exponente, qPrintable(exacto));
        // Where TextoDoble's text reads back, for zero and normal values, TextoExacto must give
        // that same text.
        if ((v == 0 || std::isnormal(v)) && num::LeerDoble(doble) == v) {
            QCOMPARE(exacto, doble);
            ++iguales;
        }
    }
    // Requiring over 10000 matches keeps the equality check from passing by hardly ever running.
    QVERIFY(iguales > 10000);
}

// Case is ignored but accents are not; an empty sought text is always found, even in an empty
// text.
void TstNumeros::contieneTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("buscado");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("case-insensitive") << "Gasoleo A" << "gasoleo" << true;
    QTest::newRow("longer sought") << "Gas" << "Gasolina" << false;
    QTest::newRow("empty sought") << "Diesel" << "" << true;
    QTest::newRow("empty both") << "" << "" << true;
    QTest::newRow("match at end") << "Sin plomo 95" << "95" << true;
    QTest::newRow("accents not folded") << "Gasóleo" << "gasoleo" << false;
}

void TstNumeros::contieneTexto()
{
    QFETCH(QString, texto);
    QFETCH(QString, buscado);
    QFETCH(bool, esperado);
    QCOMPARE(ContieneTexto(texto, buscado), esperado);
}

void TstNumeros::preguntarSeguro()
{
    kovtest::Entorno entorno(false);
    // The queued answer vbNo is what the dialog returns, and PreguntarSeguro passes it on.
    entorno.dialogos().respuestas << ui::vbNo;
    QCOMPARE(PreguntarSeguro("Borrar"), ui::vbNo);
    QCOMPARE(entorno.dialogos().mensajes.size(), 1);
    // The question is preceded by 37 spaces, titled with the argument and offered with Yes/No
    // buttons.
    QCOMPARE(entorno.dialogos().mensajes[0].texto, QString(37, u' ') + QStringLiteral("¿Esta seguro?"));
    QCOMPARE(entorno.dialogos().mensajes[0].titulo, QStringLiteral("Borrar"));
    QVERIFY(entorno.dialogos().mensajes[0].botones == ui::Botones::SiNo);
}

// Each message is shown as given and logged as an ERROR entry; the first is logged without its
// closing period.
void TstNumeros::informarError()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    InformarError("Registrar(GuardarConfiguracion): Error sin determinar.");
    InformarError("ERROR: No hay ninguna impresora instalada");
    QCOMPARE(entorno.dialogos().textosMensajes(),
             (QStringList{"Registrar(GuardarConfiguracion): Error sin determinar.",
                          "ERROR: No hay ninguna impresora instalada"}));
    QCOMPARE(entorno.log(), (QStringList{"1|ERROR|Registrar(GuardarConfiguracion): Error sin determinar",
                                         "2|ERROR|ERROR: No hay ninguna impresora instalada"}));
}

// The whole table runs under each process locale the program may meet: the
// C library's conversions follow it (a Spanish one writes and expects a
// decimal comma), the program's must not.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int fallos = 0;
    // A fresh TstNumeros runs the whole table under each locale. A locale that cannot be set
    // counts as one failure and is skipped, and the exit code sums the failures, so it is 0 only
    // when every run passes.
    for (const char* local : {"es_ES.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        // setlocale returns null when the locale cannot be set.
        if (!std::setlocale(LC_ALL, local)) {
            std::fprintf(stderr, "FAIL: locale %s is not installed (scripts/install-deps generates it)\n", local);
            ++fallos;
            continue;
        }
        std::printf("Process locale: %s\n", local);
        TstNumeros prueba;
        fallos += QTest::qExec(&prueba, argc, argv);
    }
    return fallos;
}
#include "tst_numeros.moc"
