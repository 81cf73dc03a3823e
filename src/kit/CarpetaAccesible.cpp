/*
 * Makes screen readers hear a file dialog's folder list by the rows it shows. The factory
 * `fabrica`, installed once by leerCarpetasPorLoQueMuestran, answers each QListView inside a
 * QFileDialog with a ListaCarpeta. ListaCarpeta counts, finds and hit-tests the rows under the
 * view's root index and hands out one Entrada per row. Each Entrada reads its name, description,
 * rectangle and state from the row's model data. Entries are registered with QAccessible so that
 * the registry owns them; ListaCarpeta keeps their ids, prunes stale ones and deletes the rest
 * when it goes.
 */
#include "kit/CarpetaAccesible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace kov::ui {

namespace {

// One entry of the folder shown: the row of the list view's root at the
// column it shows.
class Entrada : public QAccessibleInterface {
public:
    // The index is held as a persistent index, so it follows the row through inserts and removals,
    // and turns invalid when the row is removed.
    Entrada(QListView* vista, const QModelIndex& indice) : vista_(vista), indice_(indice) {}

    const QPersistentModelIndex& indice() const { return indice_; }

    // The view is held through a QPointer, so the entry becomes invalid once the view is
    // destroyed, as well as when its row goes.
    bool isValid() const override { return vista_ && indice_.isValid(); }
    // An entry stands for a model row, not a QObject, so it has no object of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return vista_ ? vista_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Its parent is the view's own interface, which `fabrica` answers with a ListaCarpeta.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(vista_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            // The accessible role is preferred when the model gives one; otherwise the shown text
            // is used, and likewise the tooltip for the description.
            const QVariant leido = indice_.data(Qt::AccessibleTextRole);
            return leido.isValid() ? leido.toString() : indice_.data(Qt::DisplayRole).toString();
        }
        if (t == QAccessible::Description) {
            const QVariant leido = indice_.data(Qt::AccessibleDescriptionRole);
            return leido.isValid() ? leido.toString() : indice_.data(Qt::ToolTipRole).toString();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = vista_->visualRect(indice_);
        // visualRect is in viewport coordinates, and the rectangle is moved to global coordinates
        // while keeping its size.
        return QRect(vista_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // A row scrolled out of the viewport, or in a hidden view, is reported both invisible and
        // offscreen.
        if (!vista_->isVisible() || !vista_->viewport()->rect().intersects(vista_->visualRect(indice_))) {
            s.invisible = true;
            s.offscreen = true;
        }
        // Only the current row of a view that holds the focus is focused; a current row in an
        // unfocused view is not.
        if (vista_->hasFocus() && vista_->currentIndex() == indice_)
            s.focused = true;
        if (const QItemSelectionModel* m = vista_->selectionModel(); m && m->isSelected(indice_))
            s.selected = true;
        if (vista_->selectionMode() == QAbstractItemView::MultiSelection)
            s.multiSelectable = true;
        else if (vista_->selectionMode() == QAbstractItemView::ExtendedSelection)
            s.extSelectable = true;
        return s;
    }

private:
    QPointer<QListView> vista_;
    QPersistentModelIndex indice_;
};

// The list of a folder: its entries are the rows under the view's root.
class ListaCarpeta : public QAccessibleWidget {
public:
    explicit ListaCarpeta(QListView* vista) : QAccessibleWidget(vista, QAccessible::List) {}

    // The entries were registered, so the registry owns them; only their ids are kept, and each is
    // deleted through the registry.
    ~ListaCarpeta() override
    {
        for (QAccessible::Id id : entradas_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        const QAbstractItemModel* m = vista()->model();
        // The rows are counted under the root index, the folder shown, not at the top of the
        // model; with no model the list is empty.
        return m ? m->rowCount(vista()->rootIndex()) : 0;
    }

    QAccessibleInterface* child(int i) const override
    {
        const QAbstractItemModel* m = vista()->model();
        if (!m || i < 0 || i >= childCount())
            return nullptr;
        // Only the column the list view displays is used, so each row yields exactly one entry.
        return entrada(m->index(i, vista()->modelColumn(), vista()->rootIndex()));
    }

    int indexOfChild(const QAccessibleInterface* hijo) const override
    {
        for (QAccessible::Id id : entradas_)
            if (QAccessible::accessibleInterface(id) == hijo) {
                // The static cast relies on every id in entradas_ having been registered from an
                // Entrada. It returns -1 when the row has gone or lies outside the folder now
                // shown.
                const QPersistentModelIndex& i = static_cast<const Entrada*>(hijo)->indice();
                return i.isValid() && i.parent() == vista()->rootIndex() ? i.row() : -1;
            }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into viewport coordinates before the hit test; a hit outside
        // the shown folder gives no child.
        const QModelIndex i = vista()->indexAt(vista()->viewport()->mapFromGlobal(QPoint(x, y)));
        return i.isValid() && i.parent() == vista()->rootIndex() ? entrada(i) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex i = vista()->currentIndex();
        return vista()->hasFocus() && i.isValid() && i.parent() == vista()->rootIndex() ? entrada(i) : nullptr;
    }

private:
    QListView* vista() const { return static_cast<QListView*>(widget()); }

    // The entry of `indice`, made once and kept while it stays in the
    // folder shown (entries of a folder left behind, or of rows gone, are
    // dropped as others are asked for).
    QAccessibleInterface* entrada(const QModelIndex& indice) const
    {
        QAccessibleInterface* hallada = nullptr;
        std::vector<QAccessible::Id> vigentes;
        for (QAccessible::Id id : entradas_) {
            auto* e = static_cast<Entrada*>(QAccessible::accessibleInterface(id));
            if (!e)
                continue;
            // Pruning example: entries exist for rows 0 to 2 of folder A and the root becomes
            // folder B. Asking for B's row 0 then deletes all three and registers one new entry,
            // leaving entradas_ with one id.
            if (!e->indice().isValid() || e->indice().parent() != vista()->rootIndex()) {
                QAccessible::deleteAccessibleInterface(id);
                continue;
            }
            vigentes.push_back(id);
            if (e->indice() == indice)
                hallada = e;
        }
        entradas_ = std::move(vigentes);
        if (hallada)
            return hallada;
        auto* nueva = new Entrada(vista(), indice);
        // The new entry is registered, so the registry owns it and its id is kept for later lookup
        // and deletion.
        entradas_.push_back(QAccessible::registerAccessibleInterface(nueva));
        return nueva;
    }

    // The field is mutable because Qt's const queries (child, childAt, focusChild) create and
    // prune entries.
    mutable std::vector<QAccessible::Id> entradas_;
};

QAccessibleInterface* fabrica(const QString&, QObject* o)
{
    auto* vista = qobject_cast<QListView*>(o);
    // Any other object gets null, so the other installed factories or Qt's defaults answer it.
    if (!vista || !qobject_cast<QFileDialog*>(vista->window()))
        return nullptr;
    return new ListaCarpeta(vista);
}

} // namespace

void leerCarpetasPorLoQueMuestran()
{
    // The static initialiser runs the install on the first call only; later calls find it already
    // done.
    static const bool puesta = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(puesta);
}

} // namespace kov::ui
