/*
 * Records accessibility events through one static handler shared by nested recorders. activo
 * points to the newest recorder and each recorder links to the one made before it through
 * exterior_. Construction pushes the recorder and installs recibir, keeping the handler that was
 * there; destruction reinstalls that handler and pops, so recorders have to end in the reverse
 * order of their making.
 */
#include "EventosAccesibles.h"

#include <QMap>
#include <QMetaEnum>
#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace kovtest {

namespace {
EventosAccesibles* activo = nullptr;
}

void activarAccesibilidad()
{
    // With no platform integration or no accessibility support, nothing is switched on.
    if (QPlatformIntegration* p = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* a = p->accessibility())
            a->setActive(true);
}

EventosAccesibles::EventosAccesibles() : exterior_(activo)
{
    activo = this;
    // Only the outermost recorder keeps the handler from before any recorder; an inner one keeps
    // recibir itself, which is why recibir calls only the outermost one's.
    anterior_ = QAccessible::installUpdateHandler(&EventosAccesibles::recibir);
}

EventosAccesibles::~EventosAccesibles()
{
    QAccessible::installUpdateHandler(anterior_);
    activo = exterior_;
}

void EventosAccesibles::recibir(QAccessibleEvent* e)
{
    // Recorders may nest: each one sees the event, then the handler that
    // was there before the outermost one gets it.
    EventosAccesibles* primero = activo;
    for (EventosAccesibles* r = activo; r; r = r->exterior_) {
        r->eventos_.append({e->type(), e->object()});
        primero = r;
    }
    if (primero && primero->anterior_)
        primero->anterior_(e);
}

int EventosAccesibles::cuantos(std::initializer_list<QAccessible::Event> tipos) const
{
    int n = 0;
    for (const Evento& e : eventos_)
        for (QAccessible::Event t : tipos)
            n += e.tipo == t;
    return n;
}

QString EventosAccesibles::resumen() const
{
    QMap<int, int> porTipo;
    for (const Evento& e : eventos_)
        ++porTipo[int(e.tipo)];
    const QMetaEnum nombres = QMetaEnum::fromType<QAccessible::Event>();
    QStringList r;
    for (auto i = porTipo.cbegin(); i != porTipo.cend(); ++i) {
        // A kind with no name in the enum is shown by its number in hexadecimal.
        const char* n = nombres.valueToKey(i.key());
        r << QStringLiteral("%1: %2").arg(n ? QString::fromLatin1(n) : QString::number(i.key(), 16)).arg(i.value());
    }
    return r.join(QStringLiteral(", "));
}

} // namespace kovtest
