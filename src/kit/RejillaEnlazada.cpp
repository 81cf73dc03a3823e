#include "kit/RejillaEnlazada.h"

#include "base/Compartido.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/DelegadoCeldas.h"

#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QMetaMethod>
#include <QPointer>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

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
}

void RejillaEnlazada::refrescar()
{
    if (!enlace_)
        return;
    QAbstractItemModel* m = enlace_->modelo();
    if (model() != m) {
        // The untouched new-row line a write gives up under the cursor (Tab
        // to it after a change) is known before the view's own handler
        // moves the cursor off the rows going.
        if (auto* tabla = qobject_cast<ModeloTabla*>(m))
            connect(tabla, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex&, int primera, int ultima) {
                        notarFilaQuitada(primera, ultima);
                        recordarLineaDada(primera, ultima);
                    });
        filaTecleada_ = QPersistentModelIndex();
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
            // A refused change keeps the cursor on its record, on the
            // field refused when the write took the row the cursor was on
            // from under it (the new-row line Tab or Down went to): the
            // cursor did not go to the record's other cell by the user's hand.
            const bool quitada = quitadaBajoCursor_ || lineaDada_;
            lineaDada_.reset();
            quitadaBajoCursor_ = false;
            irAlRechazo(quitada);
            avisarUnaVez(mensaje);
        });
    }
    aplicarColumnas();
    setPermitirEditar(editar_);
    ponerEnPrimeraSiNinguna();
}

void RejillaEnlazada::ponerEnPrimeraSiNinguna()
{
    // Rows read for the first time (or of another table): the first row is current.
    QAbstractItemModel* m = model();
    if (!m || m->rowCount() == 0 || currentIndex().isValid())
        return;
    // Current, not selected: a first click on it is a click, not a second
    // one that waits to start editing.
    const QScopedValueRollback<bool> propio(moviendo_, true);
    selectionModel()->setCurrentIndex(m->index(0, primeraColumna()), QItemSelectionModel::NoUpdate);
}

int RejillaEnlazada::primeraColumna() const
{
    const QHeaderView* h = horizontalHeader();
    for (int v = 0; v < h->count(); ++v)
        if (const int c = h->logicalIndex(v); c >= 0 && !isColumnHidden(c))
            return c;
    return 0;
}

int RejillaEnlazada::ultimaColumna() const
{
    const QHeaderView* h = horizontalHeader();
    for (int v = h->count() - 1; v >= 0; --v)
        if (const int c = h->logicalIndex(v); c >= 0 && !isColumnHidden(c))
            return c;
    return 0;
}

bool RejillaEnlazada::irAFila(int fila)
{
    QAbstractItemModel* m = model();
    if (!m || fila < 0 || fila >= m->rowCount())
        return false;
    const int col = currentIndex().isValid() ? currentIndex().column() : primeraColumna();
    const QModelIndex idx = m->index(fila, col);
    setCurrentIndex(idx);
    scrollTo(idx);
    return currentIndex().row() == fila;
}

bool RejillaEnlazada::irAPrimera() { return irAFila(0); }

bool RejillaEnlazada::irAUltima()
{
    // The last stored record: never the new-row line.
    QAbstractItemModel* m = model();
    if (!m)
        return false;
    int fila = m->rowCount() - 1;
    if (auto* t = qobject_cast<ModeloTabla*>(m))
        while (fila >= 0 && t->filaNueva(fila))
            --fila;
    return irAFila(fila);
}

void RejillaEnlazada::avisarUnaVez(const QString& mensaje)
{
    // A text refused in its cell as the row was left, and what the table
    // refused of the row: one message for both, then the cell is opened
    // again on what was typed.
    auto* d = dynamic_cast<ui::DelegadoCeldas*>(itemDelegate());
    const auto rechazo = d ? d->tomarRechazo() : std::nullopt;
    QString texto = mensaje;
    if (rechazo) {
        texto = ConEscape(rechazo->mensaje);
        if (ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr)
            if (const auto p = m->filaPendiente())
                texto += u'\n' + DescripcionPendiente(*p);
    }
    ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
    if (rechazo)
        d->reabrir(*rechazo);
}

bool RejillaEnlazada::asentar() { return preguntarPendiente(false); }

bool RejillaEnlazada::preguntarPendiente(bool conNuevas)
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m || enlace_->soloLectura() || m->soloLectura())
        return true;
    auto* d = dynamic_cast<ui::DelegadoCeldas*>(itemDelegate());
    bool guardado = true;
    std::optional<ui::DelegadoCeldas::Rechazo> rechazo;
    bool rechazoEnNueva = false;
    {
        const QScopedValueRollback<bool> propio(moviendo_, true);
        // The cell being edited is read now, not when a box takes the focus.
        if (QWidget* e = editorAbierto()) {
            commitData(e);
            closeEditor(e, QAbstractItemDelegate::NoHint);
        }
        rechazo = d ? d->tomarRechazo() : std::nullopt;
        // A text refused in the new row: the row is not stored without it.
        rechazoEnNueva = rechazo && rechazo->celda.isValid() && !rechazo->rowid;
        // What the table refuses of a stored record is known now too, not
        // on the next turn of the event loop under another question; told
        // in the one below. A command leaves a new row (or the new-row
        // line) as it is: the delete commands deal with it themselves.
        bool guardar = conNuevas && m->isDirty() && !rechazoEnNueva;
        if (!conNuevas) {
            bool cambiada = false, nueva = false;
            for (int f = 0; f < m->rowCount(); ++f) {
                nueva = nueva || m->filaNueva(f);
                cambiada = cambiada || (!m->filaNueva(f) && m->filaCambiada(f));
            }
            guardar = cambiada && !nueva;
        }
        if (guardar)
            guardado = m->guardar(false);
    }
    auto p = m->filaPendiente();
    if (p && p->nueva && !m->filaNueva(p->fila))
        p.reset(); // told of a new row given up since
    // A new row the table does not take yet counts when the table or the
    // window is left; a command deals with it itself (delete gives it up).
    // So does a new row whose refused text waits, when it is left.
    const bool cuenta = p && (!p->nueva || conNuevas);
    const bool nuevaSeVa = rechazoEnNueva && conNuevas;
    if (!rechazo && !cuenta)
        return guardado || !conNuevas || p;
    QString pregunta;
    if (rechazo) {
        pregunta = rechazo->mensaje;
        if (cuenta)
            pregunta += u'\n' + DescripcionPendiente(*p);
        else if (nuevaSeVa && !m->filaNuevaVacia(rechazo->celda.row()))
            pregunta += QStringLiteral("\nLa fila nueva no se ha guardado.");
        pregunta += QStringLiteral("\n¿Descartar lo escrito?");
    } else {
        pregunta = PreguntaFilaPendiente(*p);
    }
    if (ui::Mensaje(pregunta, ui::Botones::SiNo, QString(), ui::Icono::Pregunta, window()) == ui::vbYes) {
        if (cuenta || nuevaSeVa) {
            const QScopedValueRollback<bool> propio(moviendo_, true);
            m->descartarCambios();
        }
        return true;
    }
    // Back to it: the cursor on what was refused, the text as typed (the
    // editor opened on it takes the focus).
    if (cuenta)
        irACampo(p->fila, p->campo);
    setFocus();
    if (rechazo)
        d->reabrir(*rechazo);
    return false;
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
    // Read-only: no new-row line. An untouched one goes (what was typed
    // was stored or given up before the switch).
    if (ModeloTabla* m = v && enlace_ ? enlace_->modeloTabla() : nullptr; m && m == model()) {
        bool tecleada = false, linea = false;
        for (int f = 0; f < m->rowCount(); ++f) {
            linea = linea || m->filaNuevaVacia(f);
            tecleada = tecleada || (m->filaNueva(f) && !m->filaNuevaVacia(f));
        }
        if (linea && !tecleada) {
            const QScopedValueRollback<bool> propio(moviendo_, true);
            m->descartarNuevas();
        }
    }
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

bool RejillaEnlazada::editorCambiado() const
{
    const auto* e = qobject_cast<const QLineEdit*>(editorAbierto());
    if (!e)
        return false;
    const QVariant inicial = e->property("kovTextoInicial");
    return !inicial.isValid() || inicial.toString() != e->text();
}

void RejillaEnlazada::recordarPosicion()
{
    const QModelIndex actual = currentIndex();
    const auto* tabla = qobject_cast<const ModeloTabla*>(model());
    posicion_ = {};
    posicion_.fila = actual.row();
    posicion_.columna = std::max(0, actual.column());
    posicion_.rowid = tabla && actual.isValid() ? tabla->rowidDe(actual.row()) : std::nullopt;
    posicion_.lineaNueva = tabla && actual.isValid() && tabla->filaNueva(actual.row()) && tabla->filaNuevaVacia(actual.row());
    // The row being typed, or a new row the write just stored under the cursor.
    posicion_.tecleada = tabla && actual.isValid() && (enFilaTecleada(actual) || tabla->filaNuevaGuardada(actual.row()));
    posicion_.foco = hasFocus() || isAncestorOf(QApplication::focusWidget());
    if (QWidget* w = editorAbierto()) {
        posicion_.editando = true;
        // What was typed in it, when it differs from what the cell showed.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && editorCambiado()) {
            posicion_.tecleado = e->text();
            posicion_.cursor = e->cursorPosition();
        }
    }
    // The widths the window fitted or the user set, by field.
    if (enlace_ && model())
        for (int c = 0; c < model()->columnCount(); ++c)
            if (!isColumnHidden(c) && columnWidth(c) > 0)
                anchos_.insert(claveAncho(c), columnWidth(c));
}

QString RejillaEnlazada::claveAncho(int columna) const
{
    if (!enlace_)
        return {};
    return enlace_->origen() + QChar(0x1f) + enlace_->nombreCampo(columna);
}

void RejillaEnlazada::recordarLineaDada(int primera, int ultima)
{
    // Only a line the grid itself did not give up (Escape, leaving it,
    // a command): the one a write gave up under the cursor.
    const auto* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    const QModelIndex actual = currentIndex();
    if (moviendo_ || !m || m != model() || !actual.isValid() || actual.row() < primera || actual.row() > ultima
        || !m->filaNuevaVacia(actual.row()))
        return;
    lineaDada_ = LineaDada{actual.column(), editorAbierto() != nullptr,
                           hasFocus() || isAncestorOf(QApplication::focusWidget())};
    // Rows that are not read again after the write (nothing was left to
    // store, or they could not be read) bring the cursor back all the same.
    QTimer::singleShot(0, this, [this] { volverALineaDada(); });
}

void RejillaEnlazada::volverALineaDada()
{
    if (!lineaDada_)
        return;
    const LineaDada l = *lineaDada_;
    lineaDada_.reset();
    if (!volverALineaNueva(l.columna))
        return;
    const QModelIndex idx = currentIndex();
    if (l.editando && editar_ && (idx.flags() & Qt::ItemIsEditable))
        edit(idx);
    if (l.foco && !isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

void RejillaEnlazada::restaurarPosicion(bool porRowid)
{
    // The new-row line a write gave up comes back, the cursor on it.
    const auto linea = qScopeGuard([this] { volverALineaDada(); });
    aplicarColumnas();
    QAbstractItemModel* m = model();
    if (m && enlace_)
        for (int c = 0; c < m->columnCount(); ++c)
            if (const auto it = anchos_.constFind(claveAncho(c)); it != anchos_.cend() && !isColumnHidden(c))
                setColumnWidth(c, *it);
    if (m && posicion_.fila >= 0 && posicion_.lineaNueva && volverALineaNueva(posicion_.columna)) {
        // The cursor was on the untouched new-row line: it stays there.
        posicion_.fila = -1;
        if (posicion_.foco && !isAncestorOf(QApplication::focusWidget()))
            setFocus();
        return;
    }
    if (!m || posicion_.fila < 0 || m->rowCount() == 0) {
        ponerEnPrimeraSiNinguna();
        return;
    }
    int fila = -1;
    const auto* tabla = porRowid ? qobject_cast<const ModeloTabla*>(m) : nullptr;
    if (tabla && posicion_.rowid)
        fila = tabla->filaDe(*posicion_.rowid);
    // The same record, or (a record no longer there, a query's row) the
    // same place, as a record set keeps it.
    const bool mismo = fila >= 0 || !tabla || !posicion_.rowid;
    if (fila < 0)
        fila = std::min(posicion_.fila, m->rowCount() - 1);
    const QModelIndex idx = m->index(fila, std::min(posicion_.columna, m->columnCount() - 1));
    const Posicion p = posicion_;
    posicion_.fila = -1;
    // The row being typed stays so wherever the order put it.
    filaTecleada_ = p.tecleada && tabla && p.rowid && tabla->filaDe(*p.rowid) == fila ? QPersistentModelIndex(idx)
                                                                                     : QPersistentModelIndex();
    {
        const QScopedValueRollback<bool> propio(moviendo_, true);
        setCurrentIndex(idx);
    }
    scrollTo(idx);
    // An editor that was open goes on where it was, on its own record only:
    // what was typed never moves to another record.
    if (p.editando && mismo && editar_ && (idx.flags() & Qt::ItemIsEditable)) {
        edit(idx);
        if (auto* e = qobject_cast<QLineEdit*>(editorAbierto()); e && p.tecleado) {
            e->setText(*p.tecleado);
            e->setCursorPosition(p.cursor);
        }
    } else if (p.tecleado && !mismo) {
        QTimer::singleShot(0, this, [this, texto = *p.tecleado] {
            ui::Mensaje(QStringLiteral("ERROR: El registro que se estaba editando ya no está en la tabla; "
                                       "no se ha guardado lo escrito: %1").arg(texto),
                        ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
        });
    }
    if (p.foco && !isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

bool RejillaEnlazada::guardarPendiente()
{
    // The untouched new-row line is stored as nothing, and goes; the cursor
    // stays on it all the same: a command does not move the cursor.
    // A line whose open editor holds something typed is a row being typed:
    // stored, the cursor stays on it.
    const Cursor antes = cursor();
    const bool intacta = antes.en == Cursor::En::LineaNueva && !editorCambiado();
    const bool hecho = preguntarPendiente(true);
    if (hecho && intacta && cursor().en != Cursor::En::LineaNueva)
        volverALineaNueva(antes.columna);
    return hecho;
}

bool RejillaEnlazada::volverALineaNueva(int columna)
{
    const QModelIndex nueva = lineaNueva();
    if (!nueva.isValid())
        return false;
    const QModelIndex idx = nueva.siblingAtColumn(std::clamp(columna, 0, model()->columnCount() - 1));
    const QScopedValueRollback<bool> propio(moviendo_, true);
    setCurrentIndex(idx);
    scrollTo(idx);
    return true;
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

void RejillaEnlazada::notarFilaQuitada(int primera, int ultima)
{
    const QModelIndex actual = currentIndex();
    if (!actual.isValid() || actual.row() < primera || actual.row() > ultima)
        return;
    // The view puts the cursor on a row beside it by itself, on whatever
    // cell stands in its column there: known until the write that took it
    // is done.
    quitadaBajoCursor_ = true;
    QTimer::singleShot(0, this, [this] { quitadaBajoCursor_ = false; });
}

void RejillaEnlazada::irAlRechazo(bool aunEnElRegistro)
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    const auto p = m ? m->filaPendiente() : std::nullopt;
    if (!p)
        return;
    // Still on the record where the user put it: he goes on typing where
    // he is (Tab after the refused value), and the record is stored as a
    // whole once the refused field is corrected. A busy file is another
    // matter: nothing there is to be corrected, the change waits as typed,
    // and the cursor goes back to it whatever key left its cell.
    if (currentIndex().row() == p->fila && !aunEnElRegistro && p->motivo != MotivoOcupada())
        return;
    // Elsewhere: the editor there is closed, what was typed in it kept.
    if (QWidget* e = editorAbierto()) {
        const QScopedValueRollback<bool> propio(moviendo_, true);
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
    corregido_ = true;
    irACampo(p->fila, p->campo);
}

void RejillaEnlazada::dejarFila(const QModelIndex& anterior)
{
    ModeloTabla* m = enlace_->modeloTabla();
    const QScopedValueRollback<bool> propio(moviendo_, true);
    corregido_ = true;
    // A text refused in the new row being left: the row is not empty, it
    // stays, with the cursor back on the cell, told once.
    if (auto* d = dynamic_cast<ui::DelegadoCeldas*>(itemDelegate());
        d && d->rechazoEnFila(anterior.row()) && m->filaNueva(anterior.row())) {
        avisarUnaVez(QString());
        return;
    }
    if (m->filaNuevaVacia(anterior.row())) {
        m->descartarNuevas(); // nothing typed in it: it goes without a word
        return;
    }
    // Another row typed on the new-row line, left now: the row typed there
    // before it is the row being typed no more.
    if (m->filaNueva(anterior.row()))
        filaTecleada_ = QPersistentModelIndex();
    // Stored: the rows are read again and the cursor stays on the record it
    // moved to. A refused change is told by escrituraRechazada, which puts
    // the cursor back on it. The untouched new-row line it moved to (Tab
    // from a record whose change waited) goes with the write: the cursor
    // goes back to a new line, or, where none can be added now, stays on
    // the cell it left.
    const QModelIndex destino = currentIndex();
    const bool aLineaNueva = destino.row() != anterior.row() && m->filaNuevaVacia(destino.row());
    const auto rowid = m->rowidDe(anterior.row());
    if (m->guardar()) {
        if (aLineaNueva && !volverALineaNueva(destino.column()) && rowid)
            if (const int fila = m->filaDe(*rowid); fila >= 0) {
                setCurrentIndex(m->index(fila, anterior.column()));
                scrollTo(currentIndex());
            }
        return;
    }
    if (const auto p = m->filaPendiente(); p && p->nueva) {
        irACampo(p->fila, p->campo);
        avisarUnaVez(TextoFilaPendiente(*p));
    }
}

QModelIndex RejillaEnlazada::lineaNueva()
{
    if (!anadir_ || !enlace_ || !enlace_->modeloTabla() || enlace_->soloLectura())
        return {};
    auto* m = enlace_->modeloTabla();
    // One new row at a time.
    for (int f = 0; f < m->rowCount(); ++f)
        if (m->filaNueva(f))
            return {};
    const int fila = m->rowCount();
    if (!m->insertRow(fila))
        return {};
    return m->index(fila, primeraColumna());
}

bool RejillaEnlazada::anadirFila()
{
    const QModelIndex idx = lineaNueva();
    if (!idx.isValid())
        return false;
    setCurrentIndex(idx);
    return true;
}

Cursor RejillaEnlazada::cursor() const { return CursorEn(model(), currentIndex()); }

bool RejillaEnlazada::descartarFila()
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    const QModelIndex actual = currentIndex();
    if (!m || !actual.isValid())
        return false;
    if (m->filaNueva(actual.row())) {
        // The new row goes; the cursor goes to the row above.
        {
            const QScopedValueRollback<bool> propio(moviendo_, true);
            m->descartarNuevas();
        }
        if (model()->rowCount() > 0)
            setCurrentIndex(model()->index(std::min(actual.row(), model()->rowCount() - 1), actual.column()));
        return true;
    }
    if (m->filaCambiada(actual.row())) {
        // The refused change goes: the cell shows what is stored.
        m->descartarCambios();
        return true;
    }
    return false;
}

void RejillaEnlazada::soltarEditores(QWidget* ventana)
{
    for (RejillaEnlazada* r : ventana->findChildren<RejillaEnlazada*>())
        if (QWidget* e = r->editorAbierto()) {
            const QScopedValueRollback<bool> propio(r->moviendo_, true);
            r->closeEditor(e, QAbstractItemDelegate::NoHint);
        }
}

RejillaEnlazada::Borrado RejillaEnlazada::borrarEn(const Cursor& c)
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m)
        return Borrado::Nada;
    if (c.en == Cursor::En::FilaNueva) {
        if (!m->filaNueva(c.fila))
            return Borrado::Nada;
        if (currentIndex().row() != c.fila)
            irACampo(c.fila, QString());
        descartarFila();
        return Borrado::Descartada;
    }
    if (!c.enRegistro())
        return Borrado::Nada; // the new-row line, no cell: nothing stored to delete
    // What else was typed is stored first (or given up, when the user says so).
    if (!guardarPendiente())
        return Borrado::Nada;
    if (!enlace_->contiene(*c.rowid))
        return Borrado::Nada; // no longer among the rows
    return enlace_->borrar(*c.rowid) ? Borrado::Borrado : Borrado::Rechazado;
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
    // Escape gives up the new row, or the refused change, the cursor is on.
    if (e->key() == Qt::Key_Escape && !editando && sinModificadores && descartarFila()) {
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !editando && sinModificadores
        && currentIndex().isValid() && actuaConDobleClic()) {
        if (asentar())
            emit dobleClic();
        e->accept();
        return;
    }
    if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Insert) && model()
        && (currentIndex().row() == model()->rowCount() - 1 || model()->rowCount() == 0)) {
        if (anadirFila())
            return;
    }
    // A key typed on the current cell edits it, even while a click on it
    // waits to see whether it becomes a double click (until then the view
    // would take the letter as a search for another row).
    if (!editando && editar_ && currentIndex().isValid() && !e->text().isEmpty() && e->text().at(0).isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        QAbstractItemView::edit(currentIndex(), QAbstractItemView::CurrentChanged, nullptr);
    QTableView::keyPressEvent(e);
}

QModelIndex RejillaEnlazada::trasUltimoRegistro(const QModelIndex& actual)
{
    // Past the last cell of the last record (only new rows after it): the
    // new-row line where the grid takes new rows, the one there already if any.
    auto* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m || m != model() || !actual.isValid() || actual.column() != ultimaColumna() || m->filaNueva(actual.row()))
        return {};
    // The row typed on the new-row line, wherever its order put it, is
    // left for a new-row line as the last record is.
    if (enFilaTecleada(actual)) {
        for (int f = 0; f < m->rowCount(); ++f)
            if (m->filaNueva(f))
                return m->filaNuevaVacia(f) ? m->index(f, primeraColumna()) : QModelIndex();
        return lineaNueva();
    }
    for (int f = actual.row() + 1; f < m->rowCount(); ++f)
        if (!m->filaNueva(f))
            return {};
    if (actual.row() + 1 < m->rowCount())
        return m->index(actual.row() + 1, primeraColumna());
    return lineaNueva();
}

bool RejillaEnlazada::enFilaTecleada(const QModelIndex& actual) const
{
    return actual.isValid() && filaTecleada_.isValid() && filaTecleada_.model() == actual.model()
           && filaTecleada_.row() == actual.row();
}

bool RejillaEnlazada::focusNextPrevChild(bool siguiente)
{
    // Tab on the last cell of the last record goes to the new-row line,
    // as it does from a cell being edited; from there, and in a grid that
    // takes no new rows, it leaves the grid.
    if (siguiente && state() != QAbstractItemView::EditingState
        && !(QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (const QModelIndex nueva = trasUltimoRegistro(currentIndex()); nueva.isValid()) {
            setCurrentIndex(nueva);
            scrollTo(nueva);
            return true;
        }
        // From the last cell of a row typed on the new-row line, Tab ends
        // that row, as leaving it does.
        if (ultimaDeFilaTecleada(currentIndex())) {
            terminarFilaNueva();
            return true;
        }
    }
    return QTableView::focusNextPrevChild(siguiente);
}

void RejillaEnlazada::keyboardSearch(const QString& texto)
{
    // In a grid that takes typing, a letter is typed, never a search.
    if (editar_)
        return;
    QTableView::keyboardSearch(texto);
}

QModelIndex RejillaEnlazada::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex destino = QTableView::moveCursor(accion, modificadores);
    if (accion != MoveNext && accion != MovePrevious)
        return destino;
    const QModelIndex actual = currentIndex();
    if (!actual.isValid() || !destino.isValid())
        return destino;
    // Past a record's last cell, or before its first, the view goes round
    // to the next or previous row (to the same row's other end when it is
    // the only one).
    const bool fuera = accion == MoveNext ? actual.column() == ultimaColumna() : actual.column() == primeraColumna();
    if (!fuera && destino.row() == actual.row())
        return destino;
    // Tab past the last cell of the last record: the new-row line where the
    // grid takes new rows. Otherwise Tab and Shift+Tab stay on their record
    // (its last or first cell): the cursor never goes on to another record
    // on its own, nor round the ends of the grid or of the record.
    if (accion == MoveNext) {
        if (const QModelIndex nueva = trasUltimoRegistro(actual); nueva.isValid())
            return nueva;
        // Past the last cell of a row typed on the new-row line: the row
        // ends (written, or refused and told) once its editor has closed,
        // which is not opened again on what was just typed.
        if (ultimaDeFilaTecleada(actual)) {
            QTimer::singleShot(0, this, [this] { terminarFilaNueva(); });
            return {};
        }
    }
    return actual;
}

bool RejillaEnlazada::ultimaDeFilaTecleada(const QModelIndex& actual) const
{
    const auto* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    return m && m == model() && actual.isValid() && actual.column() == ultimaColumna() && m->filaNueva(actual.row())
           && !m->filaNuevaVacia(actual.row());
}

void RejillaEnlazada::terminarFilaNueva()
{
    ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
    if (!m || m != model() || enlace_->soloLectura())
        return;
    // The row typed in: still new when the table has not taken it yet (the
    // write that its last cell brought may have stored it already).
    int fila = -1;
    for (int f = 0; f < m->rowCount(); ++f)
        if (m->filaNueva(f) && !m->filaNuevaVacia(f))
            fila = f;
    if (fila >= 0) {
        // A text its cell refused is told, and its cell opened again, by the cells.
        if (auto* d = dynamic_cast<ui::DelegadoCeldas*>(itemDelegate()); d && d->rechazoEnFila(fila))
            return;
        bool guardada = false;
        {
            const QScopedValueRollback<bool> propio(moviendo_, true);
            guardada = m->guardar();
        }
        if (!guardada) {
            if (const auto p = m->filaPendiente(); p && p->nueva) {
                corregido_ = true;
                irACampo(p->fila, p->campo);
                avisarUnaVez(TextoFilaPendiente(*p));
            }
            return;
        }
    }
    // Written: on to a new-row line, the focus kept in the grid.
    const bool foco = hasFocus() || isAncestorOf(QApplication::focusWidget());
    if (volverALineaNueva(primeraColumna()) && foco && !isAncestorOf(QApplication::focusWidget()))
        setFocus();
}

void RejillaEnlazada::borrarConPregunta()
{
    if (!borrar_ || !enlace_ || enlace_->soloLectura() || !currentIndex().isValid())
        return;
    const Cursor c = cursor();
    if (c.en == Cursor::En::FilaNueva) {
        borrarEn(c); // a new row not stored: given up, as Escape does
        return;
    }
    if (!c.enRegistro())
        return;
    if (PreguntarSeguro(QStringLiteral("          Va a borrar el registro actual. ")) != ui::vbYes)
        return;
    if (borrarEn(c) == Borrado::Rechazado)
        ui::Mensaje(TextoRegistroNoHecho(QStringLiteral("borrar"), enlace_->ultimoError()),
                    ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, window());
}

bool RejillaEnlazada::actuaConDobleClic() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&RejillaEnlazada::dobleClic));
}

void RejillaEnlazada::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Where the window acts on a double click, it is a command on the
    // record: what is typed there (the cell being edited included) is
    // settled first, as before any other command, and the command is not
    // given when the user goes back to it.
    if (actuaConDobleClic() && !asentar()) {
        e->accept();
        return;
    }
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
    // The row being typed is left for another record (not for the new-row
    // line, from which a refused write of it brings the cursor back, nor
    // by the view's own move as rows are taken out).
    if (filaTecleada_.isValid() && actual.isValid() && !enFilaTecleada(actual))
        if (ModeloTabla* m = enlace_ ? enlace_->modeloTabla() : nullptr;
            !m || m != model() || (!m->quitandoFilas() && !m->filaNueva(actual.row())))
            filaTecleada_ = QPersistentModelIndex();
    // Leaving a new row, or a row whose change was refused: it is stored,
    // dropped when nothing was typed in it, or kept with the cursor back on it.
    if (enlace_ && !moviendo_ && anterior.isValid() && actual.row() != anterior.row())
        if (ModeloTabla* m = enlace_->modeloTabla(); m && !m->quitandoFilas() && !enlace_->soloLectura()) {
            const auto p = m->filaPendiente();
            if (m->filaNueva(anterior.row()) || (p && !p->nueva && p->fila == anterior.row()))
                dejarFila(anterior);
        }
}

} // namespace kov::bd
