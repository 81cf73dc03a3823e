#include "kit/Accesibilidad.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>

namespace kov::ui {

namespace {

// The description last copied from the tooltip: a description that still
// equals it follows the tooltip; one set by the window stays.
constexpr char kDescripcionCopiada[] = "kovDescripcionDeTooltip";

void describirConTooltip(QWidget* w)
{
    const QString copiada = w->property(kDescripcionCopiada).toString();
    const QString actual = w->accessibleDescription();
    if (!actual.isEmpty() && actual != copiada)
        return;
    const QString tooltip = w->toolTip();
    if (actual == tooltip)
        return;
    w->setAccessibleDescription(tooltip);
    w->setProperty(kDescripcionCopiada, tooltip);
}

// Marks the unseen caption the kit gives a combo box.
constexpr char kRotuloOculto[] = "kovRotuloDeCombo";

// On this desktop Qt reads a combo box by its value, and names it for screen
// readers only through the label that names it (its buddy): a combo box with
// an accessible name that no caption names gets an unseen caption carrying
// that name, which keeps following it.
void rotularCombo(QComboBox* combo)
{
    QWidget* padre = combo->parentWidget();
    if (!padre)
        return;
    QLabel* oculto = nullptr;
    for (QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() != combo)
            continue;
        if (!l->property(kRotuloOculto).toBool())
            return; // a caption of the window names it
        oculto = l;
    }
    const QString nombre = combo->accessibleName();
    if (!oculto) {
        if (nombre.isEmpty())
            return;
        oculto = new QLabel(padre);
        oculto->setObjectName(combo->objectName() + QStringLiteral("_rotulo"));
        oculto->setProperty(kRotuloOculto, true);
        oculto->hide();
        oculto->setBuddy(combo);
    }
    if (oculto->accessibleName() != nombre)
        oculto->setAccessibleName(nombre);
}

// Lists and grids do not offer their tooltip to screen readers by
// themselves (other widgets do); this gives it to them, and to combo boxes
// so that every kind reads the same. Combo boxes get their unseen caption as
// they are polished and shown, and bring it up to date whenever they take
// the focus.
class DescripcionesDeTooltips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        if (e->type() == QEvent::Polish || e->type() == QEvent::ToolTipChange) {
            if (qobject_cast<QAbstractItemView*>(o) || qobject_cast<QComboBox*>(o))
                describirConTooltip(static_cast<QWidget*>(o));
        }
        if (e->type() == QEvent::Polish || e->type() == QEvent::Show || e->type() == QEvent::FocusIn) {
            if (auto* combo = qobject_cast<QComboBox*>(o))
                rotularCombo(combo);
        }
        return false;
    }
};

void instalarDescripciones()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new DescripcionesDeTooltips(qApp));
}

class ActivacionTeclado : public QObject {
public:
    ActivacionTeclado(QAbstractItemView* lista, std::function<void()> accion, bool conEspacio)
        : QObject(lista), lista_(lista), accion_(std::move(accion)), conEspacio_(conEspacio)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != lista_ || e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool tecla = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                           (conEspacio_ && k->key() == Qt::Key_Space);
        if (!tecla || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QModelIndex actual = lista_->currentIndex();
        if (!actual.isValid())
            return false;
        // The entry is selected quietly: the action below is what answers
        // the key, once.
        if (QItemSelectionModel* s = lista_->selectionModel()) {
            const QSignalBlocker silencio(lista_);
            s->select(actual, QItemSelectionModel::ClearAndSelect);
        }
        accion_();
        return true;
    }

private:
    QAbstractItemView* lista_;
    std::function<void()> accion_;
    bool conEspacio_;
};

} // namespace

void activarConTeclado(QAbstractItemView* lista, std::function<void()> accion, bool conEspacio)
{
    lista->installEventFilter(new ActivacionTeclado(lista, std::move(accion), conEspacio));
}

} // namespace kov::ui

// From the construction of the application on, before any window exists.
static void kovInstalarDescripciones() { kov::ui::instalarDescripciones(); }
Q_COREAPP_STARTUP_FUNCTION(kovInstalarDescripciones)
