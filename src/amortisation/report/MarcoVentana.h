#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStyle>
#include <functional>

class QBoxLayout;
class QToolBar;

// The frame the report windows and the calculator's small windows share:
// a fixed single border, modal, centred on the screen, with a menu bar and
// a toolbar "Toolbar1" described by tables. The toolbar dispatches on the
// pressed button's key, looked up in the same table that built it, and each
// menu entry runs the procedure its table row names.
//
//   ponerComandos(capa,
//       {{"&Informe", "menuInforme", {{"&Guardar a fichero", "menuGuardarFichero", [this] { ProcesoGuardar(); }},
//                                     ComandoMenu::separador(), ...}}},
//       {{"Guardar", "Guarda el informe a fichero", "document-save", QStyle::SP_DialogSaveButton,
//         [this] { ProcesoGuardar(); }}, ...});
namespace kov::informe {

// Twips (1/1440 inch) to pixels at 96 dots per inch.
int twips(int t);

// One toolbar button: the key it dispatches on, its tooltip, its icon (a
// theme name with a QStyle fallback) and the procedure it runs.
struct BotonComando {
    QString clave;
    QString tooltip;
    const char* tema = "";
    QStyle::StandardPixmap reserva = QStyle::SP_FileIcon;
    std::function<void()> accion;
};

// One menu entry: caption with its "&" (empty: a separator), object name
// (its handler without "_Click") and the procedure it runs.
struct ComandoMenu {
    QString texto;
    QString nombre;
    std::function<void()> accion;
    static ComandoMenu separador() { return {}; }
};

struct MenuComandos {
    QString texto;  // "&Informe"
    QString nombre; // object name of the menu ("" for none)
    QList<ComandoMenu> entradas;
};

class VentanaComandos : public QDialog {
    Q_OBJECT
public:
    // The toolbar's dispatch: runs the procedure of the first button whose
    // key equals `clave` exactly; any other key does nothing.
    void Toolbar1_ButtonClick(const QString& clave);

protected:
    // Object name, caption (also the accessible name), fixed single border,
    // no maximise box, modal.
    VentanaComandos(const QString& nombre, const QString& titulo, QWidget* padre);

    // Puts the menu bar above `capa` and the toolbar at its top. Each toolbar
    // button is an action "Toolbar1_<key>" whose data is the key.
    void ponerComandos(QBoxLayout* capa, const QList<MenuComandos>& menus, const QList<BotonComando>& botones);
    QToolBar* barra() const { return barra_; }

    // An OK-only message box over this window, with the application's title.
    void aviso(const QString& texto);

    // Opens centred on the screen.
    void showEvent(QShowEvent* e) override;

private:
    QList<BotonComando> botones_;
    QToolBar* barra_ = nullptr;
    bool centrada_ = false;
};

} // namespace kov::informe
