#pragma once

// The file dialogs' lists of a folder, as a screen reader hears them.
//
// Qt reads a list view by the rows at the top of its model, whatever folder
// the view shows: the file dialog's list over the file system, rooted at the
// folder being shown, answered for the top of the file system (the root
// folder, in four columns) instead. A folder with nothing to show was heard
// as four entries that do not exist (and Qt warned on the terminal for each
// one asked for); a full one as a single entry. Once this is called, every
// list view in a file dialog is read by what it shows: one entry per row of
// the folder, by its name, current, selected and placed as on screen.
namespace kov::ui {

// Installs the reading (once; later calls do nothing).
void leerCarpetasPorLoQueMuestran();

} // namespace kov::ui
