#include "app/DialogoCentrado.h"

#include "platform/ui/Controles.h"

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
    ui::centrarEnPantalla(this);
}

} // namespace kov::app
