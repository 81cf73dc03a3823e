#pragma once
#include "internet/core/SitiosBusqueda.h"
#include "kit/VentanaComandos.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// The two search launchers: a site chosen from a search table, the typed
// text (or car make) encoded into its address template, and the address
// opened in the browser. `Buscadores` lists the generic sites by language
// group; `BuscadorCoches` the car sites, with the make in the case the
// site expects.
namespace kov::internet {

class VentanaBuscador : public ui::VentanaComandos {
    Q_OBJECT
public:
    void InicializarCampos();
    void MostrarAyuda();
    void MostrarAcercaDe();
    void menuConfigurarBuscador_Click();
    // The selected site's row, or nullptr (nothing selected, or a name no
    // longer in the table: then the window says so).
    const SitioBusqueda* sitioElegido();
    QListWidget* lista() const { return lstBuscadores_; }

protected:
    VentanaBuscador(const QString& nombre, const QString& titulo, const QString& tabla, const QString& acercaDe,
                    QWidget* padre);
    // Reads the table's rows; a table that cannot be read is reported.
    bool leerSitios();
    // Fills the list with the names of the rows `admite` accepts.
    void cargar(const std::function<bool(const SitioBusqueda&)>& admite);
    // The toolbar (the same five keys in both windows) and the menus.
    void ponerBarra(QBoxLayout* capa, const QList<ui::ComandoMenu>& herramientas,
                    const std::function<void()>& buscar, const std::function<void()>& menuBuscar);
    void abrir(const QString& direccion);

    QListWidget* lstBuscadores_ = nullptr;
    QString tabla_;
    QString acercaDe_;
    QList<SitioBusqueda> sitios_;
};

class Buscadores : public VentanaBuscador {
    Q_OBJECT
public:
    explicit Buscadores(QWidget* padre = nullptr);
    void CargarTodos();
    void CargarIngleses();
    void CargarEspanoles();
    void CargarVascos();
    void CargarOtros();
    void ProcesoBuscar();
    // The address a search opens (empty when no site is chosen).
    QString direccionBusqueda();

private:
    void cargarGrupo(const char* grupo);
    QLineEdit* txtCadenaBuscar_ = nullptr;
    QRadioButton* optTodos_ = nullptr;
    QRadioButton* optVascos_ = nullptr;
};

class BuscadorCoches : public VentanaBuscador {
    Q_OBJECT
public:
    explicit BuscadorCoches(QWidget* padre = nullptr);
    void CargarMarcas();
    void CargarBuscadores();
    void ProcesoBuscar();
    QString direccionBusqueda();
    // The 44 makes of the list, in their order.
    static QStringList Marcas();

private:
    QComboBox* cbMarcas_ = nullptr;
};

} // namespace kov::internet
