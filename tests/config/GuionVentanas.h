#pragma once
#include "platform/RegistroVentanas.h"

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
            auto it = manejadores_.find(d->objectName());
            if (it == manejadores_.end() || it->isEmpty()) {
                d->setProperty("kovNoMostrar", true);
                if (alAbrir)
                    alAbrir(d);
                return;
            }
            auto h = it->takeFirst();
            if (alAbrir)
                alAbrir(d);
            QTimer::singleShot(0, d, [d, h] {
                h(d);
                if (d->isVisible())
                    d->reject(); // a handler that leaves the window open: close it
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
