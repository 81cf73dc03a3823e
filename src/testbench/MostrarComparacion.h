#pragma once
#include "kit/VentanaComandos.h"
#include "testbench/core/Conversiones.h"

#include <QList>

class QLabel;

namespace kov::pruebas {

// "Mostrar comparación": the two picked tests side by side, fourteen rows,
// with the consumption rows turned into costs and back (the screen only).
class MostrarComparacion : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit MostrarComparacion(QWidget* padre = nullptr);

    void Convertir(Sentido sentido);

private:
    void MostrarCampos();
    QList<QLabel*> columna_[2]; // rows 1..14 of each car
};

} // namespace kov::pruebas
