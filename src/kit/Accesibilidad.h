#pragma once
#include <functional>

class QAbstractItemView;
class QWidget;

// Keyboard and screen-reader access that every window gets from the kit.
//
// Every list, grid and combo box of the program that has a tooltip and no
// accessible description of its own gets the tooltip as its description,
// and keeps following it when the tooltip changes. A combo box with an
// accessible name that no caption names (as buddy) gets an unseen caption
// carrying that name: on this desktop Qt reads a combo box by its value and
// names it only through the label that names it. Value labels are heard
// with their captions (rotulosDeValor in kit/Controles.h). Also:
// - whatever opens on a double click opens on Enter or Return too (the
//   keypad's Enter included; in a list, Space as well): on a list or grid
//   whose double click a window acts on, the key on the current entry is
//   that double click, given once. Lists set up with activarConTeclado,
//   views that answer Qt's own activation, a cell being edited and the
//   bound grid (which turns Enter into its double-click signal) keep their
//   keys;
// - a value label (kit/Controles.h: esEtiquetaValor) that has the focus
//   shows it: a frame of the highlight colour, two pixels wide, drawn over
//   its edge. Its size, its layout and what a screen reader hears do not
//   change;
// - Enter or Return on a focused toolbar key presses it, as Space does;
//   so does it on a focused push button, whether or not it is "auto
//   default" (never the dialog's default button instead);
// - Ctrl+Tab and Ctrl+Shift+Tab leave a multi-line text box for the next or
//   the previous control, as in other desktop editors (in a box where Tab
//   writes a tab, the text editor's, they are the keyboard's way out);
// - Tab into a group of exclusive option buttons lands on its checked one
//   (only that one takes Tab focus; the arrow keys move within the group);
// - no container takes a Tab stop: a scroll area, a stack of pages, a group
//   box without a check box, a plain frame or widget keeps the click focus
//   only (as it is polished);
// - what a password box holds never reaches a screen reader: the text
//   events of a line edit that does not echo normally carry one "*" per
//   character (none when it echoes nothing), as its accessible value does.
//   The guard is an accessibility update handler put in front of the one
//   installed when the application is built (a test may install its own
//   before, to see what a screen reader would get).
// Nothing needs calling (the kit watches widgets as they are polished and
// keys as they are pressed, from the start of the application).
namespace kov::ui {

// Enter, Return or (with `conEspacio`) Space on `lista` does what a click on
// its current entry does: the entry is selected and `accion` runs, once.
// Keys on an empty list, or with Ctrl, Alt or Shift held, keep their usual
// meaning. (A list that opens on a double click needs no call: the rule
// above gives it Enter; this is for lists whose entry acts on a click.)
void activarConTeclado(QAbstractItemView* lista, std::function<void()> accion, bool conEspacio = true);

// Whether a widget only holds others (a scroll area, a stack of pages, a
// group box without a check box, a plain frame or widget): no Tab stop.
bool esContenedor(const QWidget* w);

} // namespace kov::ui
