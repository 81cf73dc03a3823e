#pragma once
#include <QString>

// Bank-account control digits and card-number checks, without a window.
// The numbers are never logged nor kept anywhere.
namespace kov::calculadoras {

// The control digit (0..9) of a group of up to ten digits, padded with
// zeros on the left to ten.
int CalcularDigitoControl(const QString& grupo);

// The card check (Luhn) for a number of any length; anything but digits
// makes it invalid.
bool TarjetaValida(const QString& numero);

// Messages of the two checks.
namespace mensajes {
inline QString cuentaIncompleta() { return QStringLiteral("ERROR: No ha introducido todos los datos de la cuenta bancaria."); }
inline QString cuentaNoNumerica()
{
    return QStringLiteral("ERROR: Banco y oficina deben tener 4 cifras cada uno, y el codigo de control y el numero de "
                          "cuenta solo pueden contener cifras.");
}
inline QString cuentaCorrecta() { return QStringLiteral("El codigo de control corresponde con el numero de cuenta."); }
inline QString tarjetaVacia() { return QStringLiteral("ERROR: No ha introducido el numero de tarjeta."); }
inline QString tarjetaCorrecta() { return QStringLiteral("El número de tarjeta es correcto."); }
inline QString tarjetaIncorrecta() { return QStringLiteral("ERROR: el número de tarjeta no es correcto."); }
} // namespace mensajes

// The answer to "Validar" for an account typed in its four boxes.
QString ValidarCuenta(const QString& banco, const QString& oficina, const QString& control, const QString& cuenta);
// The answer to "Validar" for a card number.
QString ValidarTarjeta(const QString& numero);

} // namespace kov::calculadoras
