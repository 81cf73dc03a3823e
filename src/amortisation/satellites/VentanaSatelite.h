#pragma once
#include <QString>
#include <QStyle>
#include <functional>
#include <vector>

class QDialog;
class QLabel;
class QLineEdit;
class QMenuBar;
class QToolBar;
class QWidget;

// What the calculator's small windows share: the fixed dialog frame, the
// toolbar dispatched on its buttons' keys and the menu bar whose entries
// call the same procedures, all described by data.
namespace kov::amortizacion {

// Twips to pixels at 96 dots per inch.
int twipsPx(int twips);

// Fixed single border, no maximise box, modal, caption and accessible name.
void marcoFijo(QDialog* ventana, const QString& nombre, const QString& titulo);
// Fixes the window's size once its controls are laid out: at least the
// designed width, and as tall as the contents need at that width.
void fijarTamano(QDialog* ventana, int anchoTwips);

struct BotonBarra {
    QString clave;   // key the toolbar dispatches on ("Salir", "Aplicar", ...)
    QString tooltip;
    const char* tema; // icon theme name
    QStyle::StandardPixmap reserva;
};

// A toolbar "Toolbar1"; each button is an action "Toolbar1_<clave>" whose
// data is its key; pressing it calls `pulsar` with the key.
QToolBar* crearBarra(QWidget* ventana, const std::vector<BotonBarra>& botones,
                     const std::function<void(const QString&)>& pulsar);

struct EntradaMenu {
    QString texto;  // caption with its "&"; empty for a separator
    QString nombre; // object name of the entry (its handler without "_Click")
    std::function<void()> accion;
    static EntradaMenu separador() { return {}; }
};
struct MenuVentana {
    QString texto;
    QString nombre;
    std::vector<EntradaMenu> entradas;
};

QMenuBar* crearMenus(QWidget* ventana, const std::vector<MenuVentana>& menus);

// A label and a text box with the object names, tooltip and accessible
// names the window's controls carry.
QLineEdit* cajaTexto(QWidget* padre, const QString& nombre, const QString& tooltip, const QString& texto = {});
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto);
// A result label: white background, right-aligned, framed.
QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion);

} // namespace kov::amortizacion
