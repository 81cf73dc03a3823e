#pragma once
#include "app/DialogoCentrado.h"

class QLineEdit;

namespace kov::app {

// Unlocks the advanced options for the rest of the run (ModoAvanzado). One
// try per opening; nothing is shown for a wrong password, only logged.
class pwdAdmin : public DialogoCentrado {
    Q_OBJECT
public:
    explicit pwdAdmin(QWidget* padre = nullptr);

    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    QLineEdit* txtPassword_ = nullptr;
};

} // namespace kov::app
