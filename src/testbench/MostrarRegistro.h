#pragma once
#include "testbench/VentanaRegistro.h"
#include "testbench/core/Conversiones.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kov::pruebas {

// "Mostrar registro banco de pruebas": the bench's current test in fourteen
// boxes, written back on "Aplicar cambios", with the consumption/cost
// conversions on the three consumption boxes (the screen only).
class MostrarRegistro : public VentanaRegistro {
    Q_OBJECT
public:
    explicit MostrarRegistro(QWidget* padre = nullptr);

    void AplicarCambios();
    void Convertir(Sentido sentido);
    void MostrarAcercaDe();

protected:
    QList<CajaRegistro> cajas() const override;
    QWidget* controlDe(int campo) const override;
    void aplicadas() override;

private:
    void MostrarDatos();
    void DesactivarCampos();
    QString textoCaja(int campo) const;

    QList<QLineEdit*> cajas_; // fields 1..13
    QComboBox* txtCombustible_ = nullptr;
    QPushButton* cmdAplicar_ = nullptr;
    QStringList mostrados_; // fields 1..14 as the boxes show the stored row
};

} // namespace kov::pruebas
