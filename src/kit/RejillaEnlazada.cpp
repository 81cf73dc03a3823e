#include "kit/RejillaEnlazada.h"

#include "base/Compartido.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"

#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QMetaMethod>
#include <QPointer>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kov::bd {

RejillaEnlazada::RejillaEnlazada(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSoloLectura(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Tab and Shift+Tab go on to the window's other controls; the arrows move between cells.
    setTabKeyNavigation(false);
}

void RejillaEnlazada::setEnlace(Enlace* enlace)
{
    enlace_ = enlace;
    // A cell is read out as it is drawn: the delegate's text of its value.
    QPointer<RejillaEnlazada> rejilla(this);
    enlace_->setTextoMostrado([rejilla](const QModelIndex& i) -> QString {
        if (!rejilla)
            return {};
        const QVariant v = i.data(Qt::DisplayRole);
        if (!v.isValid() || v.isNull())
            return {};
        if (auto* d = qobject_cast<QStyledItemDelegate*>(rejilla->itemDelegateForIndex(i)))
            return d->displayText(v, rejilla->locale());
        return v.toString();
    });
    refrescar();
    connect(enlace_, &Enlace::filaCambiada, this, [this](int fila) {
        if (model() && fila >= 0 && fila < model()->rowCount()) {
            const int col = currentIndex().isValid() ? currentIndex().column() : 0;
            const QModelIndex idx = model()->index(fila, std::max(0, col));
            if (idx != currentIndex())
                setCurrentIndex(idx);
        }
    });
}

void RejillaEnlazada::refrescar()
{
    if (!enlace_)
        return;
    QAbstractItemModel* m = enlace_->modelo();
    if (model() != m) {
        setModel(m);
        if (m) {
            // The cursor stays on its record when the rows are read again:
            // a table's rows by rowid once they are all read, a query's by
            // row number.
            connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { recordarPosicion(); });
            if (auto* tabla = qobject_cast<ModeloTabla*>(m))
                connect(tabla, &ModeloTabla::releida, this, [this] { restaurarPosicion(true); });
            else
                connect(m, &QAbstractItemModel::modelReset, this, [this] { restaurarPosicion(false); });
        }
    }
    // A write the database refuses is told here; the model shows the stored value again.
    if (auto* tabla = enlace_->modeloTabla(); tabla && tabla != modeloAvisado_) {
        modeloAvisado_ = tabla;
        connect(tabla, &ModeloTabla::escrituraRechazada, this, [this](const QString& mensaje) {
            ui::Mensaje(mensaje, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
        });
    }
    aplicarColumnas();
    setPermitirEditar(editar_);
}

void RejillaEnlazada::setPermitirEditar(bool v)
{
    editar_ = v;
    setEditTriggers(v ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                         | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked)
                      : QAbstractItemView::NoEditTriggers);
    if (enlace_ && enlace_->modeloTabla())
        enlace_->modeloTabla()->setSoloLectura(!(v || anadir_) || enlace_->soloLectura());
}

void RejillaEnlazada::setSoloLectura(bool v)
{
    anadir_ = !v;
    borrar_ = !v;
    setPermitirEditar(!v);
}

void RejillaEnlazada::setColumnas(const QStringList& campos)
{
    columnas_ = campos;
    aplicarColumnas();
}

void RejillaEnlazada::aplicarColumnas()
{
    if (!model() || !enlace_)
        return;
    const int n = model()->columnCount();
    if (columnas_.isEmpty()) {
        for (int i = 0; i < n; ++i)
            setColumnHidden(i, false);
        return;
    }
    QHeaderView* h = horizontalHeader();
    for (int i = 0; i < n; ++i)
        setColumnHidden(i, true);
    int visual = 0;
    for (const QString& campo : columnas_) {
        for (int i = 0; i < n; ++i) {
            if (enlace_->nombreCampo(i).compare(campo, Qt::CaseInsensitive) == 0) {
                setColumnHidden(i, false);
                h->moveSection(h->visualIndex(i), visual++);
                break;
            }
        }
    }
}

QString RejillaEnlazada::textoCelda(int columna) const
{
    if (!model() || !currentIndex().isValid())
        return {};
    const int logical = horizontalHeader()->logicalIndex(columna);
    if (logical < 0)
        return {};
    return model()->index(currentIndex().row(), logical).data().toString();
}

QWidget* RejillaEnlazada::editorAbierto() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->isWindow())
            return w;
    return nullptr;
}

void RejillaEnlazada::recordarPosicion()
{
    const QModelIndex actual = currentIndex();
    const auto* tabla = qobject_cast<const ModeloTabla*>(model());
    posicion_ = {};
    posicion_.fila = actual.row();
    posicion_.columna = std::max(0, actual.column());
    posicion_.rowid = tabla && actual.isValid() ? tabla->rowidDe(actual.row()) : -1;
    posicion_.foco = hasFocus() || isAncestorOf(QApplication::focusWidget());
    if (QWidget* w = editorAbierto()) {
        posicion_.editando = true;
        // What was typed in it, when it differs from what the cell showed.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QVariant inicial = e->property("kovTextoInicial");
            if (!inicial.isValid() || inicial.toString() != e->text()) {
                posicion_.tecleado = e->text();
                posicion_.cursor = e->cursorPosition();
            }
        }
    }
}

void RejillaEnlazada::restaurarPosicion(bool porRowid)
{
    aplicarColumnas();
    QAbstractItemModel* m = model();
    if (!m || posicion_.fila < 0 || m->rowCount() == 0)
        return;
    int fila = -1;
    if (porRowid)
        if (const auto* tabla = qobject_cast<const ModeloTabla*>(m))
            fila = tabla->filaDe(posicion_.rowid);
    // A record no longer there (deleted, or outside the filter): the same
    // place, as a record set keeps it.
    if (fila < 0)
        fila = std::min(posicion_.fila, m->rowCount() - 1);
    const QModelIndex idx = m->index(fila, std::min(posicion_.columna, m->columnCount() - 1));
    const Posicion p = posicion_;
    posicion_.fila = -1;
    {
        const QScopedValueRollback<bool> propio(moviendo_, true);
        setCurrentIndex(idx);
    }
    scrollTo(idx);
    if (p.editando && editar_ && (idx.flags() & Qt::ItemIsEditable)) {
        edit(idx);
        if (auto* e = qobject_cast<QLineEdit*>(editorAbierto()); e && p.tecleado) {
            e->setText(*p.tecleado);
            e->setCursorPosition(p.cursor);
        }
    }
    if (p.foco && !isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

bool RejillaEnlazada::guardarPendiente()
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m || enlace_->soloLectura() || m->soloLectura())
        return true;
    // The cell being edited counts as typed.
    if (QWidget* e = editorAbierto()) {
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
    if (!m->isDirty())
        return true;
    const QScopedValueRollback<bool> propio(moviendo_, true);
    if (m->guardar())
        return true;
    const auto p = m->filaPendiente();
    if (!p)
        return false; // a change refused: told, and the stored value shown again
    if (ui::Mensaje(PreguntaFilaPendiente(*p), ui::Botones::SiNo, QString(), ui::Icono::Pregunta, window())
        == ui::vbYes) {
        m->descartarNuevas();
        return true;
    }
    irACampo(p->fila, p->campo);
    setFocus();
    return false;
}

void RejillaEnlazada::irACampo(int fila, const QString& campo)
{
    if (!model() || fila < 0 || fila >= model()->rowCount())
        return;
    int columna = currentIndex().isValid() ? currentIndex().column() : 0;
    if (enlace_)
        for (int c = 0; c < model()->columnCount(); ++c)
            if (enlace_->nombreCampo(c).compare(campo, Qt::CaseInsensitive) == 0 && !isColumnHidden(c))
                columna = c;
    const QModelIndex idx = model()->index(fila, columna);
    const QScopedValueRollback<bool> propio(moviendo_, true);
    setCurrentIndex(idx);
    scrollTo(idx);
}

void RejillaEnlazada::dejarFilaNueva(const QModelIndex& anterior)
{
    ModeloTabla* m = enlace_->modeloTabla();
    const QScopedValueRollback<bool> propio(moviendo_, true);
    corregido_ = true;
    if (m->filaNuevaVacia(anterior.row())) {
        m->descartarNuevas(); // nothing typed in it: it goes without a word
        return;
    }
    // Stored: the rows are read again and the cursor stays on the record it
    // moved to.
    if (m->guardar())
        return;
    if (const auto p = m->filaPendiente()) {
        irACampo(p->fila, p->campo);
        ui::Mensaje(TextoFilaPendiente(*p), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
    }
}

bool RejillaEnlazada::anadirFila()
{
    if (!anadir_ || !enlace_ || !enlace_->modeloTabla() || enlace_->soloLectura())
        return false;
    auto* m = enlace_->modeloTabla();
    const int fila = m->rowCount();
    if (!m->insertRow(fila))
        return false;
    const int col = horizontalHeader()->logicalIndex(0);
    setCurrentIndex(m->index(fila, std::max(0, col)));
    return true;
}

void RejillaEnlazada::keyPressEvent(QKeyEvent* e)
{
    const bool editando = state() == QAbstractItemView::EditingState;
    const bool sinModificadores = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (e->key() == Qt::Key_Delete && !editando && sinModificadores) {
        // Never a row deleted by one key press, unasked.
        if (isSignalConnected(QMetaMethod::fromSignal(&RejillaEnlazada::borrarPedido)))
            emit borrarPedido();
        else
            borrarConPregunta();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && !editando && sinModificadores && enlace_ && currentIndex().isValid())
        if (ModeloTabla* m = enlace_->modeloTabla(); m && m->filaNueva(currentIndex().row())) {
            // Escape gives up the new row; the cursor goes to the row above.
            const QModelIndex actual = currentIndex();
            {
                const QScopedValueRollback<bool> propio(moviendo_, true);
                m->descartarNuevas();
            }
            if (model()->rowCount() > 0)
                setCurrentIndex(model()->index(std::min(actual.row(), model()->rowCount() - 1), actual.column()));
            e->accept();
            return;
        }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !editando && sinModificadores
        && currentIndex().isValid() && isSignalConnected(QMetaMethod::fromSignal(&RejillaEnlazada::dobleClic))) {
        emit dobleClic();
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Insert) && model()
        && (currentIndex().row() == model()->rowCount() - 1 || model()->rowCount() == 0)) {
        if (anadirFila())
            return;
    }
    QTableView::keyPressEvent(e);
}

void RejillaEnlazada::borrarConPregunta()
{
    if (!borrar_ || !enlace_ || enlace_->soloLectura() || !currentIndex().isValid())
        return;
    enlace_->irA(currentIndex().row());
    if (!enlace_->hayRegistro())
        return;
    if (PreguntarSeguro(QStringLiteral("          Va a borrar el registro actual. ")) != ui::vbYes)
        return;
    if (!enlace_->borrar())
        ui::Mensaje(QStringLiteral("ERROR: No se ha podido borrar el registro: ") + enlace_->ultimoError(),
                    ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
}

void RejillaEnlazada::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    emit dobleClic();
}

void RejillaEnlazada::mousePressEvent(QMouseEvent* e)
{
    corregido_ = false;
    QTableView::mousePressEvent(e);
    // The cursor went back to a new row being filled in (or followed a
    // record read again elsewhere): the highlight goes with it, not with
    // the cell clicked.
    if (corregido_ && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    corregido_ = false;
}

void RejillaEnlazada::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    // Leaving a new row: it is stored, dropped when nothing was typed in it,
    // or kept with the cursor back on it.
    if (enlace_ && !moviendo_ && anterior.isValid() && actual.row() != anterior.row())
        if (ModeloTabla* m = enlace_->modeloTabla();
            m && !m->quitandoFilas() && m->filaNueva(anterior.row()) && !enlace_->soloLectura())
            dejarFilaNueva(anterior);
    const QModelIndex ahora = currentIndex();
    if (enlace_ && ahora.isValid() && ahora.row() != enlace_->fila())
        enlace_->irA(ahora.row());
}

} // namespace kov::bd
