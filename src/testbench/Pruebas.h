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

    // The stored tests the rows read hold (a new row not stored yet is none).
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
    // Once the rows are read: counted, the read-only mode applied, the lists filled.
    void cargado();
    // Reads the rows with `filtro` and `orden`; false when the user keeps a
    // new row unstored: the rows stay, and the lists and the order menu
    // show again the filter and the order in force.
    bool ponerOrigen(const QString& filtro, const QString& orden);
    void volverAEleccion();
    // Ticks the entry of "Ordenar por" of the order in force.
    void marcarOrden();
    void contar();

    QLabel* lblNpruebas_ = nullptr;
    QList<QComboBox*> combos_;
    QListWidget* lstMarcas_ = nullptr;
    QList<QAction*> ordenes_;
    // What the rows shown were read with: each filter list's entry, the
    // make searched for ("" when no make search is in force), the order.
    QList<int> entradasEnVigor_;
    QString marcaEnVigor_;
    int ordenEnVigor_ = 0;
    SeleccionComparacion seleccion_;
};

} // namespace kov::pruebas
