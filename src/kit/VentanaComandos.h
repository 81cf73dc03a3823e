#pragma once
#include "kit/DialogoCentrado.h"

#include <QList>
#include <QString>
#include <QStyle>
#include <functional>

class QBoxLayout;
class QToolBar;

// The frame every window of the program with a toolbar and menus shares
// (reports, guides, histories, calculators, the small dialogs): a fixed
// single border, modal, centred on the screen, with a menu bar and a toolbar
// "Toolbar1" described by tables. The toolbar dispatches on the pressed
// button's key, looked up in the same table that built it, and each menu
// entry runs the procedure its table row names.
//
//   class MiVentana : public kov::ui::VentanaComandos {
//   public:
//       explicit MiVentana(QWidget* p) : VentanaComandos("MiVentana", "Mi ventana", p)
//       {
//           setTextosLog("Entrada a mi ventana", "Salida de mi ventana");
//           auto* capa = new QVBoxLayout(this);
//           ... controls (kit/Controles.h) ...
//           ponerComandos(capa,
//               {{"&Archivo", "menuArchivo", {{"&Guardar", "menuGuardar", [this] { ProcesoGuardar(); }},
//                                             ComandoMenu::separador(),
//                                             {"&Salir", "menuSalir", [this] { ProcesoSalir(); }}}}},
//               {{"Salir", "Salir", "application-exit", QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
//                {"Guardar", "Guardar a fichero", "document-save", QStyle::SP_DialogSaveButton,
//                 [this] { ProcesoGuardar(); }}});
//           fijarTamano(6000);
//       }
//   };
//   KOV_REGISTRAR_VENTANA(MiVentana, "MiVentana", "Mi ventana");
namespace kov::ui {

// Twips (1/1440 inch) to pixels at 96 dots per inch.
int twips(int t);

// One toolbar button: the key it dispatches on, its tooltip, its icon (a
// theme name with a QStyle fallback), the procedure it runs (none: the key
// does nothing, and is heard so) and what a screen reader hears it as: what
// it does in this window, where the tooltip speaks of something else (empty:
// the tooltip). See kit/BarraHerramientas.h.
struct BotonComando {
    QString clave;
    QString tooltip;
    const char* tema = "";
    QStyle::StandardPixmap reserva = QStyle::SP_FileIcon;
    std::function<void()> accion;
    QString nombre = {};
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

class VentanaComandos : public DialogoCentrado {
    Q_OBJECT
public:
    // The toolbar's dispatch: runs the procedure of the first button whose
    // key equals `clave` exactly; any other key does nothing.
    void Toolbar1_ButtonClick(const QString& clave);

    // Closes the window the way its "Salir" does: the exit entry (when the
    // window has one) is logged, then the window closes. The close box
    // closes without the entry.
    void ProcesoSalir();

    // A trapped failure of one of the window's procedures: the box
    // "<Ventana>(<Procedimiento>): Error sin determinar." and the ERROR
    // entry without the final period. The window's name is its object name
    // unless setNombreErrores gave another.
    void errorSinDeterminar(const QString& procedimiento);
    QString textoErrorSinDeterminar(const QString& procedimiento) const;

protected:
    // Object name, caption (also the accessible name), modal; a fixed single
    // border, no maximise box and centred on the screen as every
    // DialogoCentrado.
    VentanaComandos(const QString& nombre, const QString& titulo, QWidget* padre);

    // Puts the menu bar above `capa` and the toolbar at its top. Each toolbar
    // button is an action "Toolbar1_<key>" whose data is the key.
    void ponerComandos(QBoxLayout* capa, const QList<MenuComandos>& menus, const QList<BotonComando>& botones);
    QToolBar* barra() const { return barra_; }

    // The INFORMACION entries of opening and of "Salir" ("" for none). The
    // entry text is logged at once.
    void setTextosLog(const QString& entrada, const QString& salida);
    // The window's name in its error texts, when it is not its object name.
    void setNombreErrores(const QString& nombre) { nombreErrores_ = nombre; }

    // An OK-only message box over this window, with the application's title.
    void aviso(const QString& texto);
    // "Opcion no implementada por el momento." over this window.
    void noImplementado();
    // Before emptying a table: what the process does, then two questions;
    // true only when both are answered yes.
    bool confirmarBorrarTodo();

    // Fixes the window's size once its controls are laid out: at least the
    // designed width and the width its menu bar needs to show every menu, as
    // tall as the contents need at that width, and never larger than the
    // screen (a window taller than the screen should put its body in a
    // scroll area). The width stays; the window grows in height when a
    // label that wraps its text later needs more lines than it has.
    void fijarTamano(int anchoTwips);

    bool event(QEvent* e) override;

private:
    // The height the contents need at `ancho`, within the screen.
    int altoPara(int ancho) const;
    // The tallest the window may be: the screen's height, less its frame.
    int altoMaximo() const;

    // The size fijarTamano fixed (empty before it); a window that fixes
    // another size afterwards keeps it.
    QSize fijado_;
    QList<BotonComando> botones_;
    QToolBar* barra_ = nullptr;
    QString textoSalida_;
    QString nombreErrores_;
};

} // namespace kov::ui
