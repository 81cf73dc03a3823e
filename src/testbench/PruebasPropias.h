#pragma once
#include "testbench/VentanaTabla.h"

namespace kov::pruebas {

// "Base de datos de pruebas propias": the owner's own trials in a bound
// grid, read-only at every opening, with save, print, delete and the
// double-click that opens a trial in its record window.
class PruebasPropias : public VentanaTabla {
    Q_OBJECT
public:
    explicit PruebasPropias(QWidget* padre = nullptr);

    void dbgPruebasPropias_dblClick();
    void ProcesoGuardar();
    void ProcesoImprimir();
    void MostrarAcercaDe();

private:
    QStringList lineas(bool impresion);
};

} // namespace kov::pruebas
