#pragma once
#include "kit/Salida.h"
#include "kit/RegistroVentanas.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <functional>

// Drives modal windows in tests: a handler queued for a window name runs
// once the window is up (it should close it); a window with no handler is
// recorded and not shown at all.
namespace kovtest {

class GuionVentanas {
public:
    GuionVentanas()
    {
        kov::ui::RegistroVentanas::setObservador([this](QDialog* d) {
            abiertas << d->objectName();
            if (alAbrir)
                alAbrir(d);
            auto it = manejadores_.find(d->objectName());
            if (it == manejadores_.end() || it->isEmpty()) {
                d->setProperty("kovNoMostrar", true);
                return;
            }
            auto h = it->takeFirst();
            QTimer::singleShot(0, d, [d, h] {
                h(d);
                // A handler that leaves the window open: close it (unless
                // the handler ended the whole program).
                if (d->isVisible() && !kov::app::ProgramaTerminando())
                    d->reject();
            });
        });
    }
    ~GuionVentanas() { kov::ui::RegistroVentanas::setObservador(nullptr); }
    GuionVentanas(const GuionVentanas&) = delete;
    GuionVentanas& operator=(const GuionVentanas&) = delete;

    void cuando(const QString& nombre, std::function<void(QDialog*)> h) { manejadores_[nombre].append(std::move(h)); }

    QStringList abiertas;
    // Runs for every window as it opens, before its handler.
    std::function<void(QDialog*)> alAbrir;

private:
    QHash<QString, QList<std::function<void(QDialog*)>>> manejadores_;
};

} // namespace kovtest
