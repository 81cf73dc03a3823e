#pragma once
#include "kit/ServicioInforme.h"
#include "histories/core/EvolucionCombustible.h"
#include "kit/VentanaComandos.h"

class QAction;
class QLabel;
class QTableWidget;

namespace kov::historicos {

// The fuel-cost evolution: a year-by-month grid of the prices paid per
// litre (or per 50-litre tank) over the refuellings of table Consumos.
class EvolCombus : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit EvolCombus(QWidget* padre = nullptr);

    QTableWidget* tabla() const { return tabla_; }
    // The lines saving writes and printing prints.
    QStringList lineas() const;
    void ProcesoGuardar();
    void ConfigurarImpresora();
    void ProcesoImprimir();
    void ProcesoLimpiarCeldas();
    void InicializaTabla();
    void CalculaTabla();
    void setModoDeposito(bool deposito);
    void Tabla_dblClick(int fila, int columna);

private:
    void ponerTooltips();

    QTableWidget* tabla_ = nullptr;
    QLabel* txtCosteMinimo_ = nullptr;
    QLabel* txtCosteMaximo_ = nullptr;
    QLabel* txtPorcentaje_ = nullptr;
    QList<QLabel*> captiones_;
    QAction* menuLitro_ = nullptr;
    QAction* menuDeposito_ = nullptr;
    bool deposito_ = false;
    TablaEvolucion datos_;
    informe::ServicioExportacion servicio_;
};

} // namespace kov::historicos
