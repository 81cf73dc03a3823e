#pragma once
#include "curves/core/HojaCurvas.h"
#include "kit/VentanaComandos.h"

#include <QHash>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace kov::curvas {

// The power-curve worksheet: its cells as boxes and labels named after
// them ("b2", "c13", ...), in a sheet that scrolls under the toolbar.
class Curvas : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit Curvas(QWidget* padre = nullptr);

    void ProcesoCalcular();
    void PonerDatosEjemplo();
    void MostrarAyuda();
    void MostrarAcercaDe();
    void MostrarGraficas();
    void ProcesoInicializar();
    void GuardarDatos();
    void ProcesoImprimir();

    QScrollArea* hojaDesplazable() const { return desplazable_; }

private:
    void construirHoja(QWidget* hoja);
    void ponerEntrada(const QString& celda, const QString& tooltip, const QString& titulo);
    // A result cell; `oido`: what screen readers hear after its captions
    // on screen.
    void ponerResultado(const QString& celda, const QString& titulo, const QString& oido = {});
    // Boxes into the worksheet before a procedure, results back after it.
    void leerCajas();
    // Width a cell needs to show this sample text whole.
    int anchoPara(const QString& muestra) const;
    void mostrarResultados();

    HojaCurvas hoja_;
    QHash<QString, QLineEdit*> cajas_;
    QHash<QString, QLabel*> etiquetas_;
    QLabel* tituloVelocidades_ = nullptr;
    QScrollArea* desplazable_ = nullptr;
};

} // namespace kov::curvas
