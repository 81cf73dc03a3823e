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
// A label that shows a value and that Tab stops at (its text selectable by
// keyboard), plain. Screen readers read the value it shows (its accessible
// name follows its text, an empty one says nothing) with the captions that
// name it (see rotulosDeValor); `descripcion` is its accessible description.
QLabel* etiquetaValor(QWidget* padre, const QString& nombre, const QString& descripcion);
// A result label: a value label with a white background, right-aligned and
// framed; `descripcion` is also its tooltip.
QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion);
// The captions a value label is heard with, offered to screen readers as the
// labels that name it (labelled-by), in this order:
// - the captions on screen that name it as buddy, else those placed beside
//   it in its layout. In a grid: its row's caption, the first one to its
//   left across the boxes and values before it, and its column's heading,
//   the first caption above it across the values of its column, spanning
//   all the value's columns (only when no row caption is found, or when the
//   heading sits over the value's columns alone). In a row the item before
//   it, in a column the item above it, in a form its row's label;
// - then its unseen captions (rotuloOculto), which add what tells it apart
//   from values with the same caption on screen, or name it where nothing
//   on screen does;
// - without any of these, for a label made by etiquetaValor or
//   etiquetaResultado with an accessible description (or tooltip), an
//   unseen caption carrying it (kept up to date as the label is shown and
//   takes the focus).
// A caption is a plain label with a text that names no other control; a
// check box or option button with a text also captions what follows it on
// its row. A single caption found right beside the value names it as buddy
// from then on (unless its text has a "&", which would turn into a
// shortcut); a row's caption or a column's heading found across other
// controls may caption several values and names none.
// Windows need not call it: the kit does as the label is shown and as a
// screen reader asks.
QList<QWidget*> rotulosDeValor(QLabel* valor);
// Gives `control` a caption only screen readers hear, named `nombre`: a
// hidden label that names it as buddy (the one it has already, renamed),
// which follows it when a layout moves it into another widget. For a
// control whose caption on screen would not tell it apart (a value heard
// after its captions on screen: "(coche 2)"), or that has none.
QLabel* rotuloOculto(QWidget* control, const QString& nombre);
// Whether a label is a caption made by rotuloOculto.
bool esRotuloOculto(const QLabel* l);
// Whether a label was made by etiquetaResultado: the window writes its
// results and messages into it.
bool esEtiquetaResultado(const QLabel* l);
// Whether a label shows a value: made by etiquetaValor or
// etiquetaResultado, or any label that Tab stops at.
bool esEtiquetaValor(const QLabel* l);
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
