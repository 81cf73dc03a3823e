#pragma once
#include "app/DialogoCentrado.h"

class QPlainTextEdit;
class QRadioButton;

namespace kov::app {

// The conditions of use. Accepting records the acceptance in kovalis.cfg
// and closes with Accepted (also when the save failed: the user accepted
// for this run); refusing ends the program, wherever it was opened from;
// the close box closes without a choice.
class AceptarCondiciones : public DialogoCentrado {
    Q_OBJECT
public:
    explicit AceptarCondiciones(QWidget* padre = nullptr);

    static QString TextoCondiciones();

    void cmdSiguiente_Click();

private:
    void CargarTexto();
    void ProcesoAceptar();
    void ProcesoNoAceptar();
    bool GuardarConfiguracionAC();

    QPlainTextEdit* txtCondiciones_ = nullptr;
    QRadioButton* optSiAcepto_ = nullptr;
    QRadioButton* optNoAcepto_ = nullptr;
};

} // namespace kov::app
