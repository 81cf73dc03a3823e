#pragma once
#include "kit/VentanaComandos.h"

class QLineEdit;

namespace kov::calculadoras {

// Checks the control digits of a bank account and a card number; every
// answer is a message box.
class ValidarCBT : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit ValidarCBT(QWidget* padre = nullptr);

    void OperacionValidarCB();
    void OperacionValidarT();
    void MostrarAcercaDe();
    void MostrarAyuda();

private:
    QLineEdit* txtBanco_;
    QLineEdit* txtOficina_;
    QLineEdit* txtCodigoControl_;
    QLineEdit* txtNumeroCuenta_;
    QLineEdit* txtNumeroTarjeta_;
};

} // namespace kov::calculadoras
