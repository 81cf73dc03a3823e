#pragma once
#include <QList>
#include <QString>
#include <QStyle>

class QBoxLayout;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the program's windows are made of, with the object names,
// tooltips and accessible texts they carry, and the two small layout helpers
// every window uses.
namespace kov::ui {

// A text box with its control name and tooltip (also its accessible name).
QLineEdit* cajaTexto(QWidget* padre, const QString& nombre, const QString& tooltip, const QString& texto = {});
// A caption label.
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto);
// A result label: white background, right-aligned, framed. Screen readers
// read the value it shows (its accessible name follows its text) with its
// caption (see rotuloDeResultado); what it holds (`descripcion`) is its
// accessible description and tooltip.
QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion);
// The caption a result label is heard with, offered to screen readers as the
// label that names it: the caption that names it as buddy, else the caption
// placed just before it in its layout (in a grid the cell to its left, else
// the one above it; in a row or column the item before it; in a form its
// row's label). A caption is a plain label with a text that names no other
// control. Null when there is none. A caption found by its place names the
// result as buddy from then on (unless its text has a "&", which would turn
// into a shortcut). Windows need not call it: the kit does as the label is
// shown and as a screen reader asks.
QLabel* rotuloDeResultado(QLabel* resultado);
// Whether a label was made by etiquetaResultado: the window writes its
// results and messages into it.
bool esEtiquetaResultado(const QLabel* l);
// Makes a label that shows messages wrap them within the width its window
// gives it: however long the text, the window keeps its width and grows
// only by the lines the text takes. A width it must have goes on its grid
// column (setColumnMinimumWidth), not on the label: its layout leaves a
// minimum of the label's own out of the window's size.
void ajustarTextoLargo(QLabel* l);

// A command button ("cmdAceptar") captioned `texto`; `porDefecto` makes it
// the one Enter presses, the others never take Enter.
QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, bool porDefecto = false);
// The foot of a window: the horizontal line "Line1" across it (when
// `conLinea`), then the buttons side by side at the bottom right.
void pieDeVentana(QWidget* padre, QBoxLayout* capa, const QList<QPushButton*>& botones, bool conLinea = true);

// An icon from the desktop theme, or the style's own when the theme lacks it.
QIcon icono(const QWidget* w, const char* tema, QStyle::StandardPixmap reserva);

// Moves a top-level window to the middle of its screen (the primary one
// when it has none yet).
void centrarEnPantalla(QWidget* w);

} // namespace kov::ui
