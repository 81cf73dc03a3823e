/*
 * Checks bank account numbers and card numbers from the texts typed in their boxes and returns the
 * message to show; CalcularDigitoControl and TarjetaValida do the arithmetic, and ValidarCuenta
 * and ValidarTarjeta pick the message.
 */
#include "calculators/core/ValidacionCuentas.h"

namespace kov::calculadoras {

namespace {

bool soloCifras(const QString& t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

int CalcularDigitoControl(const QString& grupo)
{
    static const int pesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    // Example: "1234" becomes "0000001234", which sums 1×9 + 2×7 + 3×3 + 4×6 = 56; 56 % 11 = 1
    // gives 10, reported as 1, while a remainder of 0 gives 11, reported as 0.
    const QString g = grupo.rightJustified(10, QLatin1Char('0'));
    int suma = 0;
    for (int i = 0; i < 10; ++i) {
        const QChar c = g.at(i);
        // A non-digit counts as 0 here; ValidarCuenta rejects non-digits before calling this.
        const int cifra = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        suma += cifra * pesos[i];
    }
    const int r = 11 - suma % 11;
    return r == 11 ? 0 : r == 10 ? 1 : r;
}

bool TarjetaValida(const QString& numero)
{
    if (numero.isEmpty() || !soloCifras(numero))
        return false;
    // From the right: every second digit doubled, less 9 above 9.
    int suma = 0;
    bool doblar = false;
    // Example: for "18" the 8 is kept and the 1 is doubled to 2, giving a sum of 10, so the number
    // is valid.
    for (int i = numero.size() - 1; i >= 0; --i) {
        int v = numero.at(i).unicode() - '0';
        if (doblar) {
            v *= 2;
            if (v > 9)
                v -= 9;
        }
        suma += v;
        doblar = !doblar;
    }
    return suma % 10 == 0;
}

QString ValidarCuenta(const QString& banco, const QString& oficina, const QString& control, const QString& cuenta)
{
    if (cuenta.isEmpty() || control.isEmpty() || oficina.isEmpty() || banco.isEmpty())
        return mensajes::cuentaIncompleta();
    if (banco.size() != 4 || oficina.size() != 4 || !soloCifras(banco) || !soloCifras(oficina) || !soloCifras(control)
        || !soloCifras(cuenta))
        return mensajes::cuentaNoNumerica();
    // The expected control is the bank-and-office digit followed by the account digit, compared as
    // a number, so a typed "05" matches 5.
    const int esperado = CalcularDigitoControl(banco + oficina) * 10 + CalcularDigitoControl(cuenta);
    if (control.toInt() == esperado)
        return mensajes::cuentaCorrecta();
    return QStringLiteral("ERROR: El codigo de control deberia ser %1").arg(esperado, 2, 10, QLatin1Char('0'));
}

QString ValidarTarjeta(const QString& numero)
{
    if (numero.isEmpty())
        return mensajes::tarjetaVacia();
    return TarjetaValida(numero) ? mensajes::tarjetaCorrecta() : mensajes::tarjetaIncorrecta();
}

} // namespace kov::calculadoras
