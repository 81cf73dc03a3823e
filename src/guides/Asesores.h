#pragma once
#include "kit/DialogoCentrado.h"
#include "guides/core/Asesores.h"
#include "kit/VentanaComandos.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace kov::guias {

// The purchase adviser: four qualities ranked in click order and a class.
class AsesorCompra : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit AsesorCompra(QWidget* padre = nullptr);
    void pulsar(Criterio c);
    void elegirTipo(TipoCoche t);
    QString resultado() const;
    QString rango(Criterio c) const;

    void ProcesoCalcular();
    void ProcesoEjemplo();
    void ProcesoLimpiar();
    void ProcesoInicializar() { ProcesoLimpiar(); }
    void Mensaje(const QString& texto) { aviso(texto); }

private:
    void mostrarRangos();
    TipoCoche tipo() const;

    RankingCompra ranking_;
    QList<QCheckBox*> casillas_;
    QList<QLabel*> rangos_;
    QList<QRadioButton*> tipos_;
    QButtonGroup* grupoTipos_ = nullptr;
    QLabel* lblResultado_ = nullptr;
};

// The strength of the drink last chosen in the picker; it lasts the run.
inline float Alcohol = 0.0f;

// The blood-alcohol estimate.
class Alcoholimetro : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit Alcoholimetro(QWidget* padre = nullptr);
    QComboBox* caja(int i) const { return cajas_.at(i); } // litres, percentage, weight, hours
    QString nivel() const;
    QString tiempo() const;
    bool formulaVasca() const;

    void ProcesoCalcular();
    void ProcesoEjemplo();
    void ProcesoInicializar();
    void Mensaje(const QString& texto) { aviso(texto); }
    void FormulaInglesa();
    void FormulaVasca();
    void cmdBuscarBebidas_Click();

private:
    std::optional<double> leer(int caja);
    void ponerResultados(const QString& nivel, const QString& tiempo);

    QList<QComboBox*> cajas_;
    QLabel* lblHoras_ = nullptr;
    QLabel* lblNivel_ = nullptr;
    QLabel* lblTiempo_ = nullptr;
    QAction* inglesa_ = nullptr;
    QAction* vasca_ = nullptr;
};

// The drinks picker: a double click hands the drink's strength over.
class AlcoholimetroSB : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit AlcoholimetroSB(QWidget* padre = nullptr);
    QListWidget* lista() const { return lista_; }
    // The strength of the last row named like the selected entry (0 none).
    float BuscarSeleccionado() const;
    void ListaBebidas_dblClick();

private:
    QListWidget* lista_ = nullptr;
};

} // namespace kov::guias
