#pragma once
#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

class QAbstractItemView;

// The cells of a grid bound to a table (RejillaEnlazada): stored numbers
// shown with the decimal comma whatever the system locale, every cell
// edited in a plain text box, and what is typed stored as its field takes
// it (kit/core/Celdas.h: numbers as people in Spain write them). A text a
// numeric field cannot take is refused with a message naming the field, so
// is a number with decimals in a whole-number field (declared INTEGER),
// which is never rounded; the cell keeps its stored value and is opened
// again with the text as typed, to be corrected (or given up with Escape).
//
// A cell whose editor was opened and left with the text it showed is not
// written at all: the stored value keeps its type and its bytes (an empty
// text stays empty, a null stays null, a whole number beyond 32 bits is not
// refused for being there). The editor holds a text of any length, so a
// long text is edited whole.
namespace kov::ui {

class DelegadoCeldas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& valor, const QLocale&) const override;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const override;
    void setEditorData(QWidget* editor, const QModelIndex& i) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const override;

    // A text refused and not yet told (it is told, and its cell opened
    // again on it, on the next turn of the event loop). A grid being left
    // takes it to ask about it instead; reabrir() puts it back in its cell.
    struct Rechazo {
        QPersistentModelIndex celda;
        QString texto;
        QString mensaje;
        bool avisado = false; // told already: only its cell is to be opened again
        // The stored record and field of the cell, to find it again once
        // the rows have been read anew (the index no longer valid).
        std::optional<long long> rowid;
        int columna = -1;
    };
    std::optional<Rechazo> tomarRechazo() const;
    // Whether a text refused in row `fila` waits to be told.
    bool rechazoEnFila(int fila) const { return rechazo_ && rechazo_->celda.isValid() && rechazo_->celda.row() == fila; }
    void reabrir(const Rechazo& r) const;
    // The cell of a refused text now: its index, or its record's cell once
    // the rows were read again; invalid when the record is gone.
    static QModelIndex celdaDe(const Rechazo& r, const QAbstractItemModel* modelo);

protected:
    // What a text the user changed stores in cell `i`; by default the value
    // the field's type takes (ValorCelda), or a message naming the field.
    virtual void guardarTecleado(const QString& texto, QAbstractItemModel* modelo, const QModelIndex& i) const;
    // Refuses `texto` typed in cell `i`: `mensaje` is shown once the editor
    // has closed, then the cell is opened again with the text as typed.
    void rechazarTecleado(const QString& texto, const QModelIndex& i, const QString& mensaje) const;

private:
    // Tells the refused text and opens its cell again on it, once no other
    // box is up.
    void avisarRechazo() const;
    // The grid whose editor is being read.
    mutable QPointer<QAbstractItemView> vista_;
    mutable std::optional<Rechazo> rechazo_;
};

} // namespace kov::ui
