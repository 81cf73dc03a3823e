#pragma once
#include <QString>

// Ending the program: the confirmed exit of the main window and the
// immediate end that any window may ask for (refused conditions, the
// access-password window's "Salir").
namespace kov::app {

// Titles of the exit confirmation: the button and the menu entry (14
// blanks first) and the toolbar button (10 blanks first).
QString TituloSalir();
QString TituloSalirBarra();

// SalirAplicacion: asks "¿Esta seguro?" under `titulo` when PreguntarSalir
// is on (any answer but Yes returns and nothing is written), then logs
// "Se ha finalizado Kovalis" and ends the program.
void SalirAplicacion(const QString& titulo);

// Ends the program at once: nothing more is logged, every open window's
// modal loop ends without its own closing steps, the main loop stops, and
// the program then closes the database and exits with `codigo`. Safe to
// call from inside any modal window, also during start-up.
void TerminarPrograma(int codigo = 0);
// Whether the program is ending (windows opened afterwards open nothing).
bool ProgramaTerminando();
int CodigoTerminacion();
// Clears the ending state (a new run in the same process: tests).
void ReiniciarTerminacion();

} // namespace kov::app
