#pragma once
#include "kit/DialogoCentrado.h"

class QLineEdit;

namespace kov::config {

// The browser and mail-client locator: the user types or browses for the
// program, and "Aplicar" writes the path into the browser or mail-client box
// of the open settings panel (PanelConfiguracionActivo, ModoBuscarNavCor).
// It opens centred on the screen.
class BuscarNavCor : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit BuscarNavCor(QWidget* parent = nullptr);

    void cmdBuscar_Click();
    void cmdAplicar_Click();
    void cmdCancelar_Click();

private:
    QLineEdit* txtPosicion_ = nullptr;
};

} // namespace kov::config
