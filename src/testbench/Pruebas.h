#pragma once
#include "testbench/VentanaTabla.h"
#include "testbench/core/BancoPruebas.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;

namespace kov::pruebas {

// "Banco de pruebas ": the published tests in a bound grid, six filter
// lists, the make list, sorts, printing, deletion, and the double-click
// that opens a test or picks two for the comparison.
class Pruebas : public VentanaTabla {
    Q_OBJECT
public:
    explicit Pruebas(QWidget* padre = nullptr);

    int NumReg();
    // Picking entry `entrada` of filter list `combo` (0..5), as a user does.
    void elegirFiltro(int combo, int entrada);
    void ProcesoBuscarMarca();
    void dbgHistorico_DblClick();
    void menuCompararCoches_Click();
    void Ordenar(int orden);
    void ProcesoActualizar();
    void ProcesoImprimir();
    void ConfigurarImpresora();
    void ProcesoCalcular() {}
    void MostrarAcercaDe();

    const SeleccionComparacion& seleccion() const { return seleccion_; }

private:
    void Form_Load();
    void ponerOrigen(const QString& filtro, const QString& orden);
    void contar();

    QLabel* lblNpruebas_ = nullptr;
    QList<QComboBox*> combos_;
    QListWidget* lstMarcas_ = nullptr;
    QList<QAction*> ordenes_;
    SeleccionComparacion seleccion_;
};

} // namespace kov::pruebas
