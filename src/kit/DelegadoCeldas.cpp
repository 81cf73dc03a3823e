#include "kit/DelegadoCeldas.h"

#include "base/Dialogos.h"
#include "kit/core/Celdas.h"

#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace kov::ui {

QString DelegadoCeldas::displayText(const QVariant& valor, const QLocale&) const { return TextoCelda(valor); }

QWidget* DelegadoCeldas::createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    // A plain box for every field: the system's spin boxes would read a
    // number by the system locale and round it to two decimals.
    auto* e = new QLineEdit(padre);
    e->setFrame(false);
    e->setAccessibleName(i.model()->headerData(i.column(), Qt::Horizontal).toString());
    return e;
}

void DelegadoCeldas::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->setText(TextoEdicion(i.data(Qt::EditRole)));
    else
        QStyledItemDelegate::setEditorData(editor, i);
}

void DelegadoCeldas::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    auto* tabla = qobject_cast<QSqlTableModel*>(modelo);
    if (!e || !tabla) {
        QStyledItemDelegate::setModelData(editor, modelo, i);
        return;
    }
    const QString t = e->text();
    const QSqlField campo = tabla->record().field(i.column());
    if (t.isEmpty()) {
        modelo->setData(i, QVariant(campo.metaType()));
        return;
    }
    if (const auto v = ValorCelda(campo.metaType(), t)) {
        modelo->setData(i, *v);
        return;
    }
    Mensaje(QStringLiteral("ERROR: El valor \"%1\" no es valido para el campo %2.").arg(t, campo.name()));
}

} // namespace kov::ui
