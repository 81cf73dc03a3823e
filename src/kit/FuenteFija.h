#pragma once

class QFont;

// The font for texts laid out with spaces and tabs (the calculator's manual,
// the printouts), chosen by what keeps their columns in line.
namespace kov::ui {

// Whether every printable ASCII character (space to '~') has the same
// advance in `f`. Qt's fixed-pitch flag is no guide: some monospaced fonts
// do not set it.
bool avanceUniformeAscii(const QFont& f);

// A font that passes `avanceUniformeAscii`: the system's fixed font, else
// the "monospace" family, else the first installed family that does (the
// system's fixed font when none does). `puntos` > 0 sets its size.
QFont fuenteAnchoFijo(double puntos = 0);

} // namespace kov::ui
