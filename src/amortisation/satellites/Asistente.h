#pragma once
#include <array>
#include <cstdint>

#include "amortisation/core/ModeloMolvane.h"
#include "kit/VentanaComandos.h"

class QLabel;
class QLineEdit;

namespace kov::amortizacion {

// The 28-step data-entry wizard: one question per step (the tooltip of
// the calculator input the step fills), each answer stored as typed.
class Asistente : public ui::VentanaComandos {
    Q_OBJECT
public:
    static constexpr int Pasos = 28;
    // The input each step fills, in order.
    static const std::array<Entrada, Pasos>& entradasPasos();

    explicit Asistente(QWidget* padre = nullptr);

    void entrada(const QString& pregunta);
    void cmdCancelar_Click();
    void cmdSeguir_Click();
    int contador() const { return contador_; }

private:
    void Form_Load();

    int16_t contador_ = 0;
    QLabel* lblExplicacion_;
    QLineEdit* txtEntrada_;
    QLabel* lblPasol_;
    QLabel* lblPaso_;
};

} // namespace kov::amortizacion
