#pragma once
#include "kit/VentanaComandos.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kov::calculadoras {

// Converts the amount in its box between euros and pesetas as it is typed.
class EuroCalculadora : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit EuroCalculadora(QWidget* padre = nullptr);

    void Inicializar();
    void AcercaDe();
    void Ayuda();

private:
    void Origen_Change();

    QLineEdit* Origen_;
    QLabel* Destino_;
    QRadioButton* optEuros_;
    QRadioButton* optPesetas_;
};

} // namespace kov::calculadoras
