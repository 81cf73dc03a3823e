#pragma once
#include <QString>

// Search addresses from the templates of the two search tables: the typed
// text is encoded for an address and put in place of the template's last
// "%kobus%" placeholder.
namespace kov::internet {

// The placeholder of the templates (case-sensitive).
inline constexpr char kMarcador[] = "%kobus%";

// The text ready for an address: each blank as "+" (`mas`) or "%20", and
// every character that is not unreserved in an address (letters, digits,
// "-", ".", "_", "~") percent-encoded from its UTF-8 bytes ("ñ" -> "%C3%B1",
// "&" -> "%26", "+" -> "%2B").
QString CodificarBusqueda(const QString& texto, bool mas);
// The two blank rules of the search table.
QString PonerMas(const QString& texto); // blanks as "+"
QString Poner20(const QString& texto);  // blanks as "%20"

// The template with its last "%kobus%" replaced by `texto`; a template
// without the placeholder comes back unchanged.
QString Reemplazar(const QString& plantilla, const QString& texto);

// The make in the letter case a site expects: "si" capitals, "no" small
// letters, "primera" a capital at the start of each word (after a blank, a
// tab, a line feed or a carriage return) and small letters elsewhere; any
// other rule leaves it as typed.
QString AplicarMayusculas(const QString& marca, const QString& regla);

} // namespace kov::internet
