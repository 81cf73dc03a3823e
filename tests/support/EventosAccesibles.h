#pragma once
#include <QAccessible>
#include <QList>
#include <QString>
#include <initializer_list>

// Assistive technology as a test sees it. Qt sends accessibility events
// only while a screen reader listens, and the offscreen platform has none:
// activarAccesibilidad() switches Qt's accessibility on for the rest of the
// test program, as a screen reader connecting would. An EventosAccesibles
// then records every event sent while it lives (the handler installed
// before it still gets each one).
namespace kovtest {

void activarAccesibilidad();

class EventosAccesibles {
public:
    EventosAccesibles();
    ~EventosAccesibles();
    EventosAccesibles(const EventosAccesibles&) = delete;
    EventosAccesibles& operator=(const EventosAccesibles&) = delete;

    struct Evento {
        QAccessible::Event tipo;
        QObject* objeto;
    };
    const QList<Evento>& eventos() const { return eventos_; }
    // How many of these kinds were sent.
    int cuantos(std::initializer_list<QAccessible::Event> tipos) const;
    // "kind: count" for every kind sent, for a failure's message.
    QString resumen() const;

private:
    static void recibir(QAccessibleEvent* e);
    QList<Evento> eventos_;
    QAccessible::UpdateHandler anterior_ = nullptr;
    EventosAccesibles* exterior_ = nullptr;
};

} // namespace kovtest
