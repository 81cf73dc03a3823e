#pragma once

class QApplication;

namespace kov::app {

// Runs the program: the start-up sequence, the main window and the exit.
// Returns the process exit code.
int EjecutarPrograma(QApplication& app);

} // namespace kov::app
