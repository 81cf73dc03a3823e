#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What a screen reader hears of a control, read through QAccessible as the
// desktop bridge reads it (no accessibility bus needed).
namespace kovtest {

// The accessible name of `o` (trimmed; empty without an interface).
QString nombreAccesible(QObject* o);
// The widgets that label `w` (labelled-by), the frames around it left out:
// a screen reader announces those as the focus enters them instead.
QList<QWidget*> rotulosDe(QWidget* w);
// The one label a screen reader reads for `w`: Orca takes only the first
// labelled-by relation the bridge offers (the bridge offers each label as a
// relation of its own), and nothing when that one is a frame around `w`.
QWidget* rotuloOido(QWidget* w);
// The titles of the frames (group boxes) around `w`, outermost first.
QStringList marcosDe(QWidget* w);
// What a screen reader says as `w` takes the focus: the titles of the frames
// around it, then the name of the label it is heard with or, without one,
// its own name ("Coche 1 / Descripción").
QString nombreLeido(QWidget* w);
// What a screen reader says for `w` as the focus moves to it from a control
// in the same frames: the name of the label it is heard with and its own
// name (left out when it repeats it), its value included, no frame's title
// ("3ª V. Corte 120").
QString textoOidoDentro(QWidget* w);
// What a screen reader says for `w` as it takes the focus, its value
// included: the titles of the frames around it, then the name of the label
// it is heard with and its own name (left out when it repeats it): "Coche 1
// / 3ª V. Corte 120".
QString textoOido(QWidget* w);

} // namespace kovtest
