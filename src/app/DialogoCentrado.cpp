#include "app/DialogoCentrado.h"

#include <QScreen>
#include <QShowEvent>

namespace kov::app {

DialogoCentrado::DialogoCentrado(QWidget* padre)
    : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void DialogoCentrado::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (QScreen* pantalla = screen())
        move(pantalla->availableGeometry().center() - rect().center());
}

} // namespace kov::app
