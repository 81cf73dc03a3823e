#pragma once
#include <QDialog>

class QShowEvent;

namespace kov::ui {

// A fixed-size dialog (no minimise or maximise box) that opens centred on
// the screen, whether or not its opener is on screen yet (the conditions
// and the password windows open during start-up, before the main window
// shows). Every window of the kit is one.
class DialogoCentrado : public QDialog {
    Q_OBJECT
public:
    explicit DialogoCentrado(QWidget* padre = nullptr);
    // Destroyed, it writes nothing (RejillaEnlazada::soltarEditores).
    ~DialogoCentrado() override;

    // Whether the window may close now: nothing typed in its grids is left
    // unstored (a new row the table does not take yet is given up only
    // when the user says so). Every way of closing asks it.
    bool puedeCerrarse();
    // Before a command of the window runs: a refused text or change that
    // waits in one of its grids is settled first, with one question (give
    // it up, or go back to it). False when the user goes back to it: the
    // command is not run, and asks nothing of its own. A command that
    // leaves the window (`alSalir`) asks as leaving does, new rows and all,
    // so that leaving asks once.
    bool asentarRejillas(bool alSalir = false);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace kov::ui
