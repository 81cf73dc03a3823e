#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>

// For the start-up benchmark (bench/bench_arranque.cpp), which times the
// program and a bare window from launch to their first window on the screen.
// With the environment variable KOVALIS_SALIR_AL_MOSTRAR set, a shown window
// writes "mostrada" on standard output when the display first exposes it,
// and then `salir` ends the run. Without the variable nothing happens.
// Header only: the benchmark's bare window uses it without linking the
// program's libraries.
namespace kov::ui {

inline void salirAlMostrarSiSePide(QWidget* ventana, std::function<void()> salir)
{
    QWindow* w = ventana->windowHandle();
    if (!qEnvironmentVariableIsSet("KOVALIS_SALIR_AL_MOSTRAR") || !w)
        return;
    class Vigia : public QObject {
    public:
        Vigia(QWindow* w, std::function<void()> salir) : QObject(w), salir_(std::move(salir)) {}

    protected:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
                std::fputs("mostrada\n", stdout);
                std::fflush(stdout);
                o->removeEventFilter(this);
                QTimer::singleShot(0, o, salir_);
            }
            return false;
        }

    private:
        std::function<void()> salir_;
    };
    w->installEventFilter(new Vigia(w, std::move(salir)));
}

} // namespace kov::ui
