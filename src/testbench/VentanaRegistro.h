#pragma once
#include <optional>
#include <QVariant>
#include "kit/VentanaComandos.h"
#include "testbench/core/EdicionRegistro.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace kov::bd {
class Enlace;
}

// What the two record windows share: the opener's table binding, standing
// on the row to show, and its "Modo solo lectura" box; captioned boxes made
// from a table of names, captions and tooltips; and writing the boxes back
// into that row. Enter never leaves the window (no button is its default):
// in a one-line box it moves on to the next box, so what was typed stays
// until "Aplicar cambios"; on a focused button it presses that button.
// Leaving with edits not applied (Escape, the close box, "Aceptar", "Salir")
// asks first: apply them and leave (a refused value keeps the window open),
// leave without them, or stay.
namespace kov::pruebas {

struct CajaFicha {
    const char* nombre;
    const char* caption;
    const char* tooltip;
    int grupo = 0; // frame the box stands in (0: none)
    bool entero16 = false; // a whole number from -32768 to 32767
    bool unico = false;    // no two rows with the same value
};

inline const QString kPreguntaCambiosSinAplicar =
    QStringLiteral("Hay cambios sin aplicar. ¿Aplicarlos antes de salir?");

class VentanaRegistro : public ui::VentanaComandos {
    Q_OBJECT
public:
    // Every way out ends here: with edits not applied, the question first.
    void done(int r) override;

protected:
    // Looks up the binding `nombreEnlace` and the read-only box in `padre`.
    VentanaRegistro(const QString& nombre, const QString& titulo, QWidget* padre, const QString& nombreEnlace);

    // Whether the opener's grid is on a stored record, which becomes this
    // window's record (by its identity: it is read and written whatever row
    // it stands in later); when it is not (no row, or the grid's line for
    // a new row), the window is marked so that it does not open.
    bool hayRegistro();
    // Field `campo` of the window's record.
    QVariant valor(int campo) const;
    bool soloLecturaOrigen() const;
    // `control` as a row of `form`, with the caption as its buddy.
    void fila(QFormLayout* form, const QString& caption, QWidget* control);
    // A text box named and tipped after `c`, as a row of `form`; it holds
    // a stored text of any length.
    QLineEdit* filaCaja(QFormLayout* form, const CajaFicha& c);
    // Data shown read-only: boxes that refuse edits but still take focus
    // and are read out by screen readers (a disabled box is skipped by both).
    static void soloLectura(const QList<QWidget*>& controles);
    // A notes box's text as it is stored: its lines joined by the line end
    // the stored text `guardado` uses (CR LF when it holds one) and its
    // no-break spaces kept, which the box's plain text would turn into
    // blanks.
    static QString textoNotas(const QPlainTextEdit* caja, const QString& guardado);
    // Writes the boxes into the row. False when read-only mode is on or the
    // row refuses a value (the message has been shown; the row is as it was).
    bool escribir(const QList<CajaRegistro>& cajas);
    // The window's boxes as they are now, each with the text it was given.
    virtual QList<CajaRegistro> cajas() const = 0;
    // The control that shows field `campo` (CajaRegistro::campo).
    virtual QWidget* controlDe(int campo) const = 0;
    // Once the boxes are stored: what they show is what is stored now.
    virtual void aplicadas() = 0;
    // Writes the boxes that changed (escribir); true when they are stored.
    bool aplicar();
    // A box shows a text other than the one it was given and it is not
    // stored yet (typed, or worked out by a conversion). Never while
    // read-only mode is on: there is nothing that could be applied.
    bool cambiosSinAplicar() const;

    void keyPressEvent(QKeyEvent* e) override;

    bd::Enlace* enlace_ = nullptr;
    // The record shown, known by its identity.
    std::optional<long long> registro_;

private:
    QCheckBox* chkModoSoloLectura_ = nullptr;
};

} // namespace kov::pruebas
