#pragma once
#include "platform/ui/VentanaComandos.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kov::bd {
class Enlace;
}

namespace kov::pruebas {

// "Mostrar Prueba Propia": one own trial in eight boxes, written back into
// the own trials' current row on "Aplicar cambios".
class MostrarPruebaPropia : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit MostrarPruebaPropia(QWidget* padre = nullptr);

    void AplicarCambios();

private:
    QString textoCaja(int campo) const;

    bd::Enlace* tblPruebasPropias_ = nullptr;
    QCheckBox* chkModoSoloLectura_ = nullptr;
    QList<QLineEdit*> cajas_; // fields 0..6
    QPlainTextEdit* txtObservaciones_ = nullptr;
    QPushButton* cmdAplicar_ = nullptr;
};

} // namespace kov::pruebas
