#pragma once
#include "kit/VentanaComandos.h"

class QLabel;

namespace kov::amortizacion {

// What 100 km of fuel cost with the petrol and the diesel car of the
// calculator, and the difference; worked out once while it loads.
class Ahorro100 : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit Ahorro100(QWidget* padre = nullptr);

    void RealizarCalculos();
    bool BuscarError();
    void cmdAceptar_Click();

private:
    void Form_Load();

    QLabel* CosteGasolina100_;
    QLabel* CosteGasoil100_;
    QLabel* CosteDiferencia100_;
    QLabel* lblMoneda_[3];
};

} // namespace kov::amortizacion
