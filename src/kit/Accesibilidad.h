#pragma once
#include <functional>

class QAbstractItemView;

// Keyboard and screen-reader access that every window gets from the kit.
//
// Every list, grid and combo box of the program that has a tooltip and no
// accessible description of its own gets the tooltip as its description,
// and keeps following it when the tooltip changes. A combo box with an
// accessible name that no caption names (as buddy) gets an unseen caption
// carrying that name: on this desktop Qt reads a combo box by its value and
// names it only through the label that names it. Result labels are heard
// with their caption (rotuloDeResultado in kit/Controles.h). Nothing needs
// calling (the kit watches widgets as they are polished, from the start of
// the application).
namespace kov::ui {

// Enter, Return or (with `conEspacio`) Space on `lista` does what a click on
// its current entry does: the entry is selected and `accion` runs, once.
// Keys on an empty list, or with Ctrl, Alt or Shift held, keep their usual
// meaning.
void activarConTeclado(QAbstractItemView* lista, std::function<void()> accion, bool conEspacio = true);

} // namespace kov::ui
