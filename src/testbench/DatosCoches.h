#pragma once
#include "testbench/VentanaTabla.h"

class QListWidget;

namespace kov::pruebas {

// "Base de datos": the car-model datasheets in a bound grid, narrowed by
// the make list; the current row's datasheet saved or printed; one or all
// rows deleted unless read-only.
class DatosCoches : public VentanaTabla {
    Q_OBJECT
public:
    explicit DatosCoches(QWidget* padre = nullptr);

    void ProcesoBuscarMarca();
    void ProcesoGuardar();
    void ProcesoImprimir();
    void ConfigurarImpresora();
    void BorrarTodosRegistros();
    void MostrarAcercaDe();

private:
    void CargarMarcas();
    // The current row's datasheet lines; empty (after saying why) when
    // there is none to give.
    QStringList ficha(bool impresion, const QString& procedimiento);

    QListWidget* Marcas_ = nullptr;
};

} // namespace kov::pruebas
