#pragma once
#include "app/Categorias.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QFrame;
class QGridLayout;

namespace kov::app {

// The main window: seven category buttons, a frame with the category title
// and twenty clickable lines, the menus, the toolbar and the mode label.
// Every line carries a process number that EjecutaProceso performs.
class Principal : public QMainWindow {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);

    // Categories.
    void PonerLineasGestion();
    void PonerLineasHistoricos();
    void PonerLineasUtiles();
    void PonerLineasAyuda();
    void PonerLineasWebs();
    void PonerLineasWebs2();
    void PonerLineasForos();
    void PonerLineasChats();
    void PonerLineasMarcas();
    void PonerLineasMarcas2();
    void PonerLineasSeguros();
    void PonerLineasSeguros2();
    void MostrarCategoria(IdCategoria id);

    // The dispatcher: performs one process number.
    void EjecutaProceso(int numero);

    // Start-up helpers: the cycle positions back to 1, the link table, and
    // the configured start category.
    void ReiniciarCiclos();
    void CargarDatosUrls();
    void MostrarSeccionInicio(const QString& seccion);

    // Small procedures of the window.
    void ActivarOpcionesAvanzadas();
    void MostrarPanelConfiguracion();
    void ProcesoActualizar();
    void AccesoAsesorMultas();
    void MostrarAyuda();
    void FinalizarAplicacion();
    void Toolbar1_ButtonClick(const QString& clave);
    void Combo1_Click();
    void cmdForosChatsWebs_Click();
    void cmdSeguros_Click();
    void Linea_Click(int n);

    // State, for the start-up and for tests.
    int16_t procesoLinea(int n) const { return ProcesoLinea_[static_cast<size_t>(n)]; }
    int cicloWebs() const { return CicloWebs_; }
    int cicloSeguros() const { return CicloSeguros_; }
    QString categoriaMostrada() const { return categoria_; }
    QPushButton* linea(int n) const { return lineas_[static_cast<size_t>(n - 1)]; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void crearMenus();
    void crearBarra();
    void crearCuerpo();
    void QuitarCheckVentanas();
    void OcultarCombos();
    void DescargarCombo1();
    void CargarComboNorvelo();
    void ponerLinea(QPushButton* b, const QString& titulo, const QString& ayuda);
    void fijarAnchoLineas();
    void mostrarSiguientePagina(int& ciclo, const std::array<IdCategoria, 4>& paginas);
    QAction* menuVentana(MenuVentana m) const;

    std::array<int16_t, NumLineas + 1> ProcesoLinea_{};
    int CicloWebs_ = 1;
    int CicloSeguros_ = 1;
    QString categoria_;

    QToolBar* Toolbar1_ = nullptr;
    QLabel* lblModo_ = nullptr;
    QLabel* lblTitulo_ = nullptr;
    QFrame* frmPrincipal_ = nullptr;
    QGridLayout* rejillaLineas_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    std::array<QPushButton*, NumLineas> lineas_{};
    std::array<QAction*, 6> menusVentana_{};
    // Width of a line with each caption measured so far: the start measures
    // the captions again once the link table is read, and only the new ones
    // need measuring.
    QHash<QString, int> anchoTitulo_;
};

} // namespace kov::app
