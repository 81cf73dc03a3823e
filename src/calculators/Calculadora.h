#pragma once
#include "kit/VentanaComandos.h"

class QLabel;

namespace kov::calculadoras {

// The pocket calculator: keys only, three read-outs. Its total, pending
// operation and memory live for the whole run (calculadoraDeLaSesion).
class Calculadora : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit Calculadora(QWidget* padre = nullptr);

    // Presses the key with this caption, as its button does.
    void pulsar(const QString& tecla);

private:
    void mostrar();

    QLabel* Label2_; // display
    QLabel* Label3_; // partial line
    QLabel* Label7_; // memory
};

} // namespace kov::calculadoras
