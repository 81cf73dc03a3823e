#pragma once
#include <QStringList>
#include <functional>

class QApplication;
class QString;

namespace kov::app {

class Principal;

// Runs the program: the start-up sequence, the main window and the exit.
// Returns the process exit code.
int EjecutarPrograma(QApplication& app);

// The start-up sequence, run on the hidden main window before it shows:
// every window it opens is modal. True when the main window is to show;
// false when the run ended on the way (refused or closed conditions, the
// access password's "Salir" or fifth try). With `anotarInicio` false the
// last step, the log entry of the start, is left to the caller:
// EjecutarPrograma writes it once the main window is on the screen.
bool SecuenciaInicio(Principal& principal, bool anotarInicio = true);

// BorrarTemporalesActualizacion: deletes "kovact.bat" and "kovact.zip" from
// the application folder (the name test ignores case).
void BorrarTemporalesActualizacion();

// The update draw: a whole number from 1 to 10; the updater opens on a 3.
// Tests replace it (nullptr puts the random draw back).
void setSorteoActualizacion(std::function<int()> sorteo);

// Text shown when kovalis.mdb cannot be opened at start-up.
QString TextoBaseDatosNoDisponible(const QString& motivo);
// The warning shown once at start-up when the database cannot be written.
QString TextoBaseDatosSoloLectura();
// The files the program writes beside itself: the settings and the
// calculator's data and memories. Temporary copies an interrupted save left
// beside them are removed at start-up.
QStringList NombresFicherosPropios();

} // namespace kov::app
