/*
 * Makes a fixed-size dialog that centres itself when the program shows it, and that closes only
 * when each bound grid among its children has stored or given up what was typed (done() asks
 * puedeCerrarse).
 */
#include "kit/DialogoCentrado.h"

#include "kit/Controles.h"
#include "kit/RejillaEnlazada.h"

#include <QShowEvent>

namespace kov::ui {

DialogoCentrado::DialogoCentrado(QWidget* padre) : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

DialogoCentrado::~DialogoCentrado() { bd::RejillaEnlazada::soltarEditores(this); }

void DialogoCentrado::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show sent by the window system, such as restoring it from minimised, leaves the window
    // where the user put it.
    if (e->spontaneous())
        return;
    centrarEnPantalla(this);
}

bool DialogoCentrado::puedeCerrarse()
{
    for (bd::RejillaEnlazada* r : findChildren<bd::RejillaEnlazada*>())
        if (!r->guardarPendiente())
            return false;
    return true;
}

bool DialogoCentrado::asentarRejillas(bool alSalir)
{
    if (alSalir)
        return puedeCerrarse();
    // Only grids on screen are settled; hidden ones wait for leaving.
    for (bd::RejillaEnlazada* r : findChildren<bd::RejillaEnlazada*>())
        if (r->isVisible() && !r->asentar())
            return false;
    return true;
}

void DialogoCentrado::done(int r)
{
    // Escape, the close box, "Aceptar" and "Salir" all end here.
    if (!puedeCerrarse())
        return;
    QDialog::done(r);
}

} // namespace kov::ui
