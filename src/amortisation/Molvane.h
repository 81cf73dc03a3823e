#pragma once
#include "amortisation/core/ModeloMolvane.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;

namespace kov::amortizacion {

// The calculator window: a view over modeloMolvane(). Every control carries
// its own objectName; menu entries and toolbar keys are QActions named
// after their control or key.
class Molvane : public QDialog {
    Q_OBJECT
public:
    explicit Molvane(QWidget* padre = nullptr);
    ~Molvane() override;

    // The toolbar's dispatcher: runs the action of the key (exact,
    // case-sensitive); any other key does nothing.
    void Toolbar1_ButtonClick(const QString& clave);

    // Actions of the menus and toolbar.
    void ProcesoSalida();
    void ConfigurarAplicacion();
    void ProcesoLeerDe();
    void ProcesoGuardarComo();
    void PersonalizarConsumo();
    void MostrarEditor();
    void MostrarCalculadora();
    void MostrarEuroCalculadora();
    void MostrarAyuda();
    void HacerInformeAmortizacion();
    void HacerInformeCosteKM();
    void HacerInformeCosteGasolina();
    void menuMemorias_Click();
    void menuPersonalizaMantenimiento_Click();
    void mnuCfgEjemplo_Click();

    QMenuBar* barraMenus() const { return menus_; }
    QToolBar* barraHerramientas() const { return toolbar_; }

private:
    void construir();
    void construirMenus();
    QAction* entrada(QMenu* menu, const QString& nombre, const QString& texto, std::function<void()> f);
    QAction* abre(QMenu* menu, const QString& nombre, const QString& texto, const QString& ventana);
    // Entries that only open a window, in menu order; an empty entry is a separator.
    struct VentanaMenu {
        const char* control = nullptr;
        const char* texto = nullptr;
        const char* ventana = nullptr;
    };
    void abreVarias(QMenu* menu, std::initializer_list<VentanaMenu> entradas);
    void informe(const QString& ventana);
    void refrescar();
    void refrescarConfiguracion();
    void abrirVentana(const QString& nombre);

    ModeloMolvane& m_;
    std::array<QWidget*, NumEntradas> controles_{};
    std::array<QLabel*, NumResultados> resultados_{};
    QList<QLabel*> unidades_;
    QCheckBox* chkPideCredito_ = nullptr;
    QCheckBox* chkInvierte_ = nullptr;
    QMenuBar* menus_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QAction* menuBasico_ = nullptr;
    QAction* menuMedio_ = nullptr;
    QAction* menuAvanzado_ = nullptr;
    QAction* menuBaseDatos_ = nullptr;
    bool refrescando_ = false;
};

// The static formula window.
class Formula : public QDialog {
    Q_OBJECT
public:
    explicit Formula(QWidget* padre = nullptr);
};

} // namespace kov::amortizacion
