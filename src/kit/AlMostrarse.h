#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

// The moment a window is first on the screen: work that its first sight
// need not wait for starts there, and the start-up benchmark
// (bench/bench_arranque.cpp) is told. Header only: the benchmark's bare
// window (bench/ventana_vacia.cpp) uses it without linking the program's
// libraries.
namespace kov::ui {

// Runs `accion` once, when the window system first exposes `ventana` (shown
// already), just before the window paints itself. Post from it what should
// wait for that first paint.
inline void alMostrarse(QWidget* ventana, std::function<void()> accion)
{
    class Vigia : public QObject {
    public:
        Vigia(QObject* padre, std::function<void()> accion) : QObject(padre), accion_(std::move(accion)) {}

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
                o->removeEventFilter(this);
                deleteLater();
                accion_();
            }
            return false;
        }

    private:
        std::function<void()> accion_;
    };
    QWindow* w = ventana->windowHandle();
    if (w && !w->isExposed())
        w->installEventFilter(new Vigia(w, std::move(accion)));
    else
        accion();
}

// The start-up benchmark runs the program with KOVALIS_SALIR_AL_MOSTRAR set:
// it ends as soon as its main window is on the screen, after writing
// "mostrada" on standard output.
inline bool arranqueMedido() { return qEnvironmentVariableIsSet("KOVALIS_SALIR_AL_MOSTRAR"); }

inline void avisarMostrada()
{
    std::fputs("mostrada\n", stdout);
    std::fflush(stdout);
}

} // namespace kov::ui
