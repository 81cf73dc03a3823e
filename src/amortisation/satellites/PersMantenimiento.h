#pragma once
#include "kit/VentanaComandos.h"
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace kov::amortizacion {

// Yearly maintenance of each version from five wear items (cost and
// replacement interval) and the calculator's kilometres per year;
// "Salir aceptando" writes both into the calculator.
class PersMantenimiento : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit PersMantenimiento(QWidget* padre = nullptr);

    bool BuscarError();
    // Whether both averages were worked out (a rejected or failed run
    // leaves the result labels as they were).
    bool CalcularMantenimientoAnual();
    std::optional<float> MediaMantenimientoAnual(QLineEdit* coste, QLineEdit* km, float kmano);
    void ProcesoSalirAceptando();
    void ProcesoCalcular();
    void ProcesoSalir();
    void ProcesoHacerEjemplo();
    void ProcesoInicializar();
    void ProcesoMostrarAcercaDe();
    void ProcesoMostrarAyuda();

private:
    static constexpr int Items = 5;
    enum Columna { CosteDiesel, KmDiesel, CosteGasolina, KmGasolina };
    std::array<std::array<QLineEdit*, 4>, Items> cajas_{};
    QLabel* lblMantenimientoAnualDiesel_;
    QLabel* lblMantenimientoAnualGasolina_;
};

} // namespace kov::amortizacion
