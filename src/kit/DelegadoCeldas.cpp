#include "kit/DelegadoCeldas.h"

#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/core/Celdas.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTimer>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <limits>

namespace kov::ui {

namespace {
// The text the editor was given, to tell a changed cell from one only looked at.
constexpr const char* kTextoInicial = "kovTextoInicial";
} // namespace

QString DelegadoCeldas::displayText(const QVariant& valor, const QLocale&) const { return TextoCelda(valor); }

QWidget* DelegadoCeldas::createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    // A plain box for every field: the system's spin boxes would read a
    // number by the system locale and round it to two decimals.
    auto* e = new QLineEdit(padre);
    e->setFrame(false);
    // A line edit holds 32,767 characters unless told otherwise: a longer
    // stored text would be cut as soon as its cell was opened.
    e->setMaxLength(std::numeric_limits<int>::max());
    e->setAccessibleName(i.model()->headerData(i.column(), Qt::Horizontal).toString());
    return e;
}

void DelegadoCeldas::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e) {
        QStyledItemDelegate::setEditorData(editor, i);
        return;
    }
    e->setText(TextoEdicion(i.data(Qt::EditRole)));
    e->setProperty(kTextoInicial, e->text());
}

void DelegadoCeldas::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& i) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e) {
        QStyledItemDelegate::setModelData(editor, modelo, i);
        return;
    }
    // Opened and left as it was (or put back as it was): nothing to write.
    const QVariant inicial = e->property(kTextoInicial);
    if (inicial.isValid() && inicial.toString() == e->text()) {
        // A change waiting in the cell, typed again as it is: the field
        // last typed in its row, as a refusal of the whole row names it.
        if (auto* t = qobject_cast<bd::ModeloTabla*>(modelo))
            t->tecleadaDeNuevo(i);
        return;
    }
    // The editor sits in the grid's viewport.
    vista_ = e->parentWidget() ? qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()) : nullptr;
    guardarTecleado(e->text(), modelo, i);
}

void DelegadoCeldas::guardarTecleado(const QString& t, QAbstractItemModel* modelo, const QModelIndex& i) const
{
    auto* tabla = qobject_cast<QSqlTableModel*>(modelo);
    if (!tabla) {
        modelo->setData(i, t);
        return;
    }
    const QSqlField campo = tabla->record().field(i.column());
    if (t.isEmpty()) {
        modelo->setData(i, QVariant(campo.metaType()));
        return;
    }
    if (const auto v = ValorCelda(campo.metaType(), t)) {
        modelo->setData(i, *v);
        return;
    }
    // Refused before it reaches the table: nothing is stored, nor rounded.
    const QString motivo = MotivoCelda(campo.metaType(), t);
    rechazarTecleado(t, i,
                     motivo.isEmpty()
                         ? QStringLiteral("ERROR: El valor \"%1\" no es válido para el campo %2.").arg(t, campo.name())
                         : TextoCampoNoGuardado(campo.name(), motivo));
}

void DelegadoCeldas::rechazarTecleado(const QString& texto, const QModelIndex& i, const QString& mensaje) const
{
    if (!vista_) {
        Mensaje(mensaje);
        return;
    }
    // Told once the editor has closed; then the cell is opened again on
    // what was typed, whatever cell Tab or a click went on to.
    rechazo_ = Rechazo{QPersistentModelIndex(i), texto, mensaje};
    rechazo_->columna = i.column();
    if (const auto* t = qobject_cast<const bd::ModeloTabla*>(i.model()))
        rechazo_->rowid = t->rowidDe(i.row());
    QTimer::singleShot(0, this, [this] { avisarRechazo(); });
}

void DelegadoCeldas::avisarRechazo() const
{
    if (!rechazo_ || !vista_)
        return;
    // One box at a time: while another box is up (a command's question
    // that took the focus from the editor), the refusal waits for it to
    // close; its cell is not opened again under it.
    if (CajasAbiertas() > 0) {
        QTimer::singleShot(20, this, [this] { avisarRechazo(); });
        return;
    }
    const std::optional<Rechazo> r = tomarRechazo();
    if (!r->avisado)
        Mensaje(bd::ConEscape(r->mensaje), Botones::Aceptar, QString(), Icono::Ninguno, vista_->window());
    reabrir(*r);
}

std::optional<DelegadoCeldas::Rechazo> DelegadoCeldas::tomarRechazo() const
{
    std::optional<Rechazo> r;
    r.swap(rechazo_);
    return r;
}

void DelegadoCeldas::reabrir(const Rechazo& r) const
{
    QAbstractItemView* vista = vista_;
    // Never under a box, which would take the focus from the editor again:
    // the text waits, told, until the box has closed.
    if (CajasAbiertas() > 0) {
        rechazo_ = r;
        rechazo_->avisado = true;
        QTimer::singleShot(20, this, [this] { avisarRechazo(); });
        return;
    }
    const QModelIndex celda = vista ? celdaDe(r, vista->model()) : QModelIndex();
    if (!vista || !celda.isValid() || !vista->isVisible() || !(celda.flags() & Qt::ItemIsEditable)
        || vista->editTriggers() == QAbstractItemView::NoEditTriggers)
        return;
    // An editor open on another cell closes as the cursor leaves it.
    vista->setCurrentIndex(celda);
    vista->edit(celda);
    if (auto* e = qobject_cast<QLineEdit*>(vista->indexWidget(celda)))
        e->setText(r.texto);
}

QModelIndex DelegadoCeldas::celdaDe(const Rechazo& r, const QAbstractItemModel* modelo)
{
    if (r.celda.isValid())
        return r.celda;
    const auto* t = qobject_cast<const bd::ModeloTabla*>(modelo);
    if (!t || !r.rowid || r.columna < 0)
        return {};
    const int fila = t->filaDe(*r.rowid);
    return fila >= 0 ? t->index(fila, r.columna) : QModelIndex();
}

} // namespace kov::ui
