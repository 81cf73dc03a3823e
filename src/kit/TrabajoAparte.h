#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kov::ui {

// Runs `trabajo` on a thread of its own and waits for it while the program
// goes on drawing and answering. For a moment keys and clicks wait; if the
// work lasts longer, a small modal window over `padre` says `texto` and
// offers "Detener", which (like closing that window) calls `detener` once,
// on this thread. After `plazoMs` the wait calls `detener` itself and, a
// second later, gives up: it returns false and leaves the work to end on
// its own, so `trabajo` must own or share everything it touches. True once
// the work has ended.
bool esperarTrabajo(QWidget* padre, const QString& texto, std::function<void()> trabajo,
                    std::function<void()> detener, int plazoMs);

} // namespace kov::ui
