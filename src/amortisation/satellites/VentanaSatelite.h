#pragma once
#include "amortisation/report/MarcoVentana.h"

#include <QList>
#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the calculator's small windows share: the report family's frame
// (fixed border, modal, centred, menus and a toolbar dispatched on its
// buttons' keys from the table that built it) plus the controls they are
// made of.
namespace kov::amortizacion {

using informe::twips;
using BotonBarra = informe::BotonComando;
using EntradaMenu = informe::ComandoMenu;
using MenuVentana = informe::MenuComandos;

class VentanaSatelite : public informe::VentanaComandos {
    Q_OBJECT
protected:
    using VentanaComandos::VentanaComandos;

    // Fixes the window's size once its controls are laid out: at least the
    // designed width, and as tall as the contents need at that width.
    void fijarTamano(int anchoTwips);
};

// A label and a text box with the object names, tooltip and accessible
// names the window's controls carry.
QLineEdit* cajaTexto(QWidget* padre, const QString& nombre, const QString& tooltip, const QString& texto = {});
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto);
// A result label: white background, right-aligned, framed.
QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion);

// A command button ("cmdAceptar") captioned `texto`; `porDefecto` makes it
// the one Enter presses, the others never take Enter.
QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, bool porDefecto = false);
// The foot of a window: the horizontal line "Line1" across it (when
// `conLinea`), then the buttons side by side at the bottom right.
void pieDeVentana(QWidget* padre, QBoxLayout* capa, const QList<QPushButton*>& botones, bool conLinea = true);

} // namespace kov::amortizacion
