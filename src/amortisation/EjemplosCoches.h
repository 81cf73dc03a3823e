#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QRadioButton;

namespace kov::amortizacion {

// One car of the example picker: its option button, the caption (the make
// and model text stored when chosen), its price in pesetas and its
// consumption text.
struct CocheEjemplo {
    const char* opcion;
    const char* caption;
    double pesetas;
    const char* consumo;
};

// The twenty diesel and twenty petrol cars, column by column, top to bottom.
const std::vector<CocheEjemplo>& cochesDiesel();
const std::vector<CocheEjemplo>& cochesGasolina();
// The published break-even examples, in the order they are added.
QStringList ejemplosPublicados();

// The price text of a car in the configured currency: the peseta digits, or
// the whole-euro text when Moneda is "Euros".
QString precioEjemplo(const CocheEjemplo& c);

// The example-car picker "cfgEjemplo": its outputs are the example
// variables of the calculator's model.
class CfgEjemplo : public QDialog {
    Q_OBJECT
public:
    explicit CfgEjemplo(QWidget* padre = nullptr);

    // A click on the option of the car `c` (diesel when `diesel`).
    void elegir(bool diesel, const CocheEjemplo& c);
    void PonerDiferencia();
    void cmdAceptar_Click();

private:
    QLabel* lblPrecioDiesel_ = nullptr;
    QLabel* lblConsumoDiesel_ = nullptr;
    QLabel* lblPrecioGasolina_ = nullptr;
    QLabel* lblConsumoGasolina_ = nullptr;
    QLabel* lblDiferencia_ = nullptr;
};

// The published examples window "Ejemplos".
class Ejemplos : public QDialog {
    Q_OBJECT
public:
    explicit Ejemplos(QWidget* padre = nullptr);
};

} // namespace kov::amortizacion
