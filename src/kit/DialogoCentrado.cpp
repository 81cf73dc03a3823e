#include "kit/DialogoCentrado.h"

#include "kit/Controles.h"

#include <QShowEvent>

namespace kov::ui {

DialogoCentrado::DialogoCentrado(QWidget* padre) : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void DialogoCentrado::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    centrarEnPantalla(this);
}

} // namespace kov::ui
