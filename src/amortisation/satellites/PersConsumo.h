#pragma once
#include "kit/VentanaComandos.h"

class QLabel;
class QLineEdit;

namespace kov::amortizacion {

// Personalised average consumption of each version: urban and extra-urban
// consumption weighted by the kilometres of each kind out of every 100;
// "Salir aceptando" writes both into the calculator.
class PersConsumo : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit PersConsumo(QWidget* padre = nullptr);

    void PonerPorcentajesConsumoPonderado();
    bool BuscarError();
    // Both return whether every step worked.
    bool ProcesoCalcular();
    bool ProcesarDiesel();
    bool ProcesarGasolina();
    void HacerEjemplo();
    void ProcesoInicializar();
    void ProcesoSalirAceptando();
    void ProcesoSalir();
    void MostrarAcercaDe();
    void MostrarAyuda();

private:
    bool procesar(QLineEdit* urbano, QLineEdit* extraurbano, QLabel* resultado, const QString& procedimiento);

    QLineEdit* txtDieselUrbano_;
    QLineEdit* txtDieselExtraurbano_;
    QLineEdit* txtGasolinaUrbano_;
    QLineEdit* txtGasolinaExtraurbano_;
    QLineEdit* txtKMurbanos_;
    QLineEdit* txtKMextraurbanos_;
    QLabel* lblDieselConsumoMedio_;
    QLabel* lblGasolinaConsumoMedio_;
    // Whether a result label shows a figure worked out by a calculation
    // (not the reset "0" or the empty label of the opening).
    bool cifras_ = false;
};

} // namespace kov::amortizacion
