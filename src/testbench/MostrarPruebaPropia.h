#pragma once
#include "testbench/VentanaRegistro.h"

#include <QList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kov::pruebas {

// "Mostrar Prueba Propia": one own trial in eight boxes, written back into
// the own trials' current row on "Aplicar cambios".
class MostrarPruebaPropia : public VentanaRegistro {
    Q_OBJECT
public:
    explicit MostrarPruebaPropia(QWidget* padre = nullptr);

    void AplicarCambios();

protected:
    QList<CajaRegistro> cajas() const override;
    QWidget* controlDe(int campo) const override;
    void aplicadas() override;

private:
    QString textoCaja(int campo) const;

    QList<QLineEdit*> cajas_; // fields 0..6
    QPlainTextEdit* txtObservaciones_ = nullptr;
    QString observacionesGuardadas_; // the notes as stored
    QStringList mostrados_;           // fields 0..7 as the boxes were given them
    QPushButton* cmdAplicar_ = nullptr;
};

} // namespace kov::pruebas
