/*
 * Two helpers for a choice that changes a grid's view. dejarRejilla tells the caller whether the
 * grid may change what it shows, and volverAEntrada re-selects the list entry whose text matches
 * exactly, case included.
 */
#include "kit/EleccionRejilla.h"

#include "kit/RejillaEnlazada.h"

#include <QItemSelectionModel>
#include <QListWidget>

namespace kov::ui {

bool dejarRejilla(bd::RejillaEnlazada* rejilla, const std::function<void()>& volver)
{
    // A null grid, or one with no enlace, is free to leave at once. Otherwise guardarPendiente
    // decides, and only a false result runs volver.
    if (!rejilla || !rejilla->enlace() || rejilla->guardarPendiente())
        return true;
    if (volver)
        volver();
    return false;
}

void volverAEntrada(QListWidget* lista, const QString& texto)
{
    if (!lista)
        return;
    const QList<QListWidgetItem*> entradas =
        texto.isEmpty() ? QList<QListWidgetItem*>() : lista->findItems(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (entradas.isEmpty()) {
        lista->clearSelection();
        return;
    }
    lista->setCurrentItem(entradas.first(), QItemSelectionModel::ClearAndSelect);
    lista->scrollToItem(entradas.first());
}

} // namespace kov::ui
