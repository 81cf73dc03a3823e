#pragma once
#include <QString>

class QAction;
class QToolBar;
class QToolButton;
class QWidget;

// The toolbar of every window of the program, as keyboard and screen-reader
// users meet it: its keys take Tab focus, each is heard by what it does in
// its window, and the toolbar is heard as "Barra de herramientas".
//
// On this desktop a screen reader speaks a toolbar's role from the desktop's
// own role names, whose Spanish catalogue calls a toolbar "barra de estado":
// every toolbar would be heard as "Barra de herramientas barra de estado".
// So the program's toolbars are offered to screen readers as a named group
// (heard "Barra de herramientas panel"); the name says what it is.
namespace kov::ui {

// A toolbar for `padre` ("Toolbar1"), heard as "Barra de herramientas".
QToolBar* barraHerramientas(QWidget* padre);

// The key `accion` has on `barra` takes Tab focus (its object name is the
// action's) and is heard as `nombre`, what it does in its window, then
// `descripcion`: the key's tooltip when that is empty. Where the tooltip
// speaks of something the window does not do (a tooltip shared by many
// windows), the name says what the key does there and the description
// repeats it (a screen reader says a description equal to the name once),
// so that the tooltip stays on screen but is not read out.
QToolButton* teclaDeBarra(QToolBar* barra, QAction* accion, const QString& nombre,
                          const QString& descripcion = QString());

// A window that builds its toolbar before its controls opens on its first
// control, not on the exit key that leads its Tab order: Tab goes round,
// so the keys still come after its last control.
void empezarTrasLaBarra(QToolBar* barra);

// How the exit key of a window is heard where its tooltip speaks of leaving
// something else: "Salir de <título>".
QString salirDe(const QString& titulo);

// Appended to the name of a key that does nothing in its window.
QString sinFuncion();

} // namespace kov::ui
