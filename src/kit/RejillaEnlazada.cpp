#include "kit/RejillaEnlazada.h"

#include "base/Compartido.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"

#include <QHeaderView>
#include <QKeyEvent>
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
            // Keep the cursor where it was when the table is read again after a write.
            connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
                filaGuardada_ = currentIndex().row();
                columnaGuardada_ = std::max(0, currentIndex().column());
            });
            connect(m, &QAbstractItemModel::modelReset, this, [this] {
                if (model() && filaGuardada_ >= 0 && model()->rowCount() > 0)
                    setCurrentIndex(model()->index(std::min(filaGuardada_, model()->rowCount() - 1), columnaGuardada_));
                aplicarColumnas();
            });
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

bool RejillaEnlazada::guardarPendiente()
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m || !m->isDirty() || enlace_->soloLectura() || m->soloLectura())
        return true;
    return m->guardar(true);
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

void RejillaEnlazada::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    // Leaving a new row that the database has not taken yet: it is tried a
    // last time, and dropped with a message when it is still refused (once
    // the view is done moving, as the rows are read again).
    if (enlace_ && anterior.isValid() && actual.row() != anterior.row())
        if (ModeloTabla* m = enlace_->modeloTabla(); m && m->filaNueva(anterior.row()) && !enlace_->soloLectura()) {
            QPointer<ModeloTabla> modelo(m);
            QTimer::singleShot(0, this, [modelo] {
                if (modelo && modelo->isDirty())
                    modelo->guardar(true);
            });
        }
    if (enlace_ && actual.isValid() && actual.row() != enlace_->fila())
        enlace_->irA(actual.row());
}

} // namespace kov::bd
