#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kov::ui {

// Runs `trabajo` on a thread of its own and waits for it while the program
// goes on drawing and answering. For a moment keys and clicks wait; if the
// work lasts longer, a small modal window over `padre` says `texto` and
// offers "Detener", which (like closing that window) calls `detener` once,
// on this thread. After `plazoMs` the wait calls `detener` itself. A second
// after `detener` was called the work should have ended; if it has not:
// - with no `textoTardanza`, the wait gives up (only past `plazoMs`): it
//   returns false and leaves the work to end on its own, so `trabajo` must
//   own or share everything it touches;
// - with a `textoTardanza`, the window says it and the wait goes on until
//   the work ends (work whose end must not be left behind).
// True once the work has ended.
bool esperarTrabajo(QWidget* padre, const QString& texto, std::function<void()> trabajo,
                    std::function<void()> detener, int plazoMs, const QString& textoTardanza = {});

} // namespace kov::ui
