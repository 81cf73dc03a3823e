#pragma once
#include "app/DialogoCentrado.h"
#include <cstdint>

class QLineEdit;

namespace kov::app {

// Asks for the access password at start-up. Only the right password lets
// the start-up go on; "Salir", the close box and the fifth try end the
// program. A password still stored in plain text is re-saved hashed the
// first time it is typed right.
class ComprobarPassword : public DialogoCentrado {
    Q_OBJECT
public:
    explicit ComprobarPassword(QWidget* padre = nullptr);

    void VerificarPassword();
    void cmdSalir_Click();
    int intentos() const { return intentos_; }

    // Set when the window loads: the start-up asks only once per run.
    static bool ContrasenaComprobada();
    static void ReiniciarContrasenaComprobada();

    void reject() override;

private:
    QLineEdit* txtContrasena_ = nullptr;
    int16_t intentos_ = 0;
};

} // namespace kov::app
