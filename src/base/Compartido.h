#pragma once
#include "base/Dialogos.h"

#include <QString>

class QWidget;

// Small helpers of the shared module that windows of every subsystem call.
namespace kov {

// Pesetas per euro, the fixed official rate.
constexpr double PesetasPorEuro = 166.386;

// The missing-database dialog's answer: whether the path typed ends with
// "kovalis.mdb", and the path itself.
inline bool BaseDatosLocalizada = false;
inline QString RutaBaseDatosLocalizada;

// A text of the program's own tables, written in UTF-8 in the sources.
inline QString Utf8(const char* texto) { return QString::fromUtf8(texto); }

// A box's text made ready for reading with a decimal comma. A number (as
// the user types it, see num::LeerDoble) is written back exactly as read
// (num::TextoExacto): "13.565" becomes "13565", "5.7" becomes "5,7",
// "1.000,5" becomes "1000,5", "0,1234567890123456" stays as it is.
// Any other text has every "." turned into ","; nothing else changes.
QString CambiarPuntosComas(const QString& texto);

// Euros to whole pesetas, to the nearest peseta (halves away from zero):
// 1 -> 166, 6,01 -> 1000, 10 -> 1664.
float EurosAPesetas(float euros);

// Pesetas to euros rounded to DecimalesEuro places (halves away from zero);
// 0 for a DecimalesEuro other than 0..3.
float PesetasAEuros(float pesetas);
// The same with the number of decimals given (0 to 3) instead of the configured one.
float PesetasAEuros(float pesetas, int decimales);

// The amount itself with DecimalesEuro decimals ("3,00"); empty for a
// DecimalesEuro other than 0..2.
QString FormatearDecimales(float importe);

// The configured text for cleared input boxes: "0" or "".
QString ObtenerCaracterInicializacion();

// Yes/No box with 37 blanks and "¿Esta seguro?", Yes the default; 6 or 7.
int PreguntarSeguro(const QString& titulo);

// Case-insensitive containment; an empty searched text is always contained.
bool ContieneTexto(const QString& texto, const QString& buscado);

// A trapped failure, as every window reports one: the message box with the
// text, then an ERROR log entry with the same text less its final period
// ("Registrar(GuardarConfiguracion): Error sin determinar.").
void InformarError(const QString& texto, QWidget* padre = nullptr, ui::Icono icono = ui::Icono::Critico);
QString SinPuntoFinal(const QString& texto);

} // namespace kov
