#pragma once
#include "kit/VentanaComandos.h"

#include <QDate>
#include <functional>

class QLabel;

namespace kov::historicos {

// The reminders due today, tomorrow and the day after, with the number of
// reminders of table Avisos. Shown at start-up when configured and from the
// main window.
class AvisosMantenimiento : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit AvisosMantenimiento(QWidget* padre = nullptr);
    // The day the window takes as today (tests fix it; null: the clock's).
    static void setHoy(const QDate& hoy);

private:
    void ProcesoPresentarAvisos();
    QLabel* lblNavisos_ = nullptr;
    QLabel* lblHoy_ = nullptr;
    QLabel* lblManana_ = nullptr;
    QLabel* lblPasado_ = nullptr;
};

} // namespace kov::historicos
