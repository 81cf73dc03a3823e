#pragma once
#include <QStyledItemDelegate>

// The cells of a grid bound to a table (RejillaEnlazada): stored numbers
// shown with the decimal comma whatever the system locale, every cell
// edited in a plain text box, and what is typed stored as its field takes
// it (kit/core/Celdas.h: numbers as people in Spain write them). A text a
// numeric field cannot take is refused with a message naming the field,
// and the cell keeps its value.
namespace kov::ui {

class DelegadoCeldas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& valor, const QLocale&) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const override;
};

} // namespace kov::ui
