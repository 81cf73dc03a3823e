#include "kit/Accesibilidad.h"

#include "kit/Controles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMetaMethod>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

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

// On this desktop Qt reads a combo box by its value, and names it for screen
// readers only through the label that names it (its buddy): a combo box with
// an accessible name that no caption names gets an unseen caption carrying
// that name, which keeps following it.
void rotularCombo(QComboBox* combo)
{
    QWidget* padre = combo->parentWidget();
    if (!padre)
        return;
    bool conOculto = false;
    for (QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() != combo)
            continue;
        if (!esRotuloOculto(l))
            return; // a caption of the window names it
        conOculto = true;
    }
    const QString nombre = combo->accessibleName();
    if (conOculto || !nombre.isEmpty())
        rotuloOculto(combo, nombre);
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

// ------------------------------------------------------ toolbar keys, buttons

// Enter and Return press a focused key as Space does, and go no further (a
// dialog's default button would be a surprise): a toolbar key, which Qt
// presses with Space only, and a push button. Qt leaves Enter to buttons
// marked "auto default": on any other the key went on to the dialog, which
// pressed its default button instead (Enter on a focused "Salir" ran
// "Buscar") or nothing when it had none ("Aplicar" of a window without a
// default). A window that edits a record keeps no default button; this
// holds there too.
bool pulsarConIntro(QObject* o, QKeyEvent* k)
{
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QAbstractButton* boton = nullptr;
    if (auto* t = qobject_cast<QToolButton*>(o); t && qobject_cast<QToolBar*>(t->parentWidget()))
        boton = t;
    else if (auto* b = qobject_cast<QPushButton*>(o); b && b->hasFocus())
        boton = b;
    if (!boton || !boton->isEnabled())
        return false;
    // A held key presses it once.
    if (!k->isAutoRepeat())
        boton->click();
    return true;
}

// Ctrl+Tab and Ctrl+Shift+Tab leave a multi-line text box, as in other
// desktop editors: where Tab writes a tab into the text, they are the
// keyboard's way on to the rest of the window (and back).
template <class Caja>
bool salirDeCaja(Caja* caja, bool adelante)
{
    if (!caja)
        return false;
    // The box's own Tab handling moves the focus while Tab does not write.
    const bool antes = caja->tabChangesFocus();
    caja->setTabChangesFocus(true);
    QKeyEvent tab(QEvent::KeyPress, adelante ? Qt::Key_Tab : Qt::Key_Backtab,
                  adelante ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(caja, &tab);
    caja->setTabChangesFocus(antes);
    return true;
}

bool salirDelTexto(QObject* o, QKeyEvent* k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (!tab || !(mods & Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier)))
        return false;
    const bool adelante = k->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
    return salirDeCaja(qobject_cast<QPlainTextEdit*>(o), adelante) || salirDeCaja(qobject_cast<QTextEdit*>(o), adelante);
}

// ------------------------------------------------------- option button groups

// The exclusive group `b` belongs to, itself included: its button group, or
// the auto-exclusive buttons beside it. Empty when it is in none.
QList<QAbstractButton*> grupoExclusivo(QAbstractButton* b)
{
    if (!b->isCheckable())
        return {};
    if (QButtonGroup* g = b->group())
        return g->exclusive() ? g->buttons() : QList<QAbstractButton*>{};
    if (!b->autoExclusive() || !b->parentWidget())
        return {};
    QList<QAbstractButton*> grupo;
    for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o->isCheckable() && o->autoExclusive() && !o->group())
            grupo << o;
    return grupo;
}

// Qt lets Tab in at the group's button focused last (at first, at each
// button in turn): only the checked one takes Tab focus instead (all of them
// while it is disabled, so that Tab still reaches the group). A group with
// none checked, or whose buttons never take Tab focus, is left as it is.
void tabuladorAlMarcado(QAbstractButton* b)
{
    const QList<QAbstractButton*> grupo = grupoExclusivo(b);
    QAbstractButton* marcado = nullptr;
    bool conTabulador = false;
    for (QAbstractButton* o : grupo) {
        if (o->isChecked())
            marcado = o;
        conTabulador = conTabulador || (o->focusPolicy() & Qt::TabFocus);
    }
    if (!marcado || !conTabulador)
        return;
    const bool todos = !marcado->isEnabled();
    for (QAbstractButton* o : grupo) {
        const int politica = o->focusPolicy();
        o->setFocusPolicy(Qt::FocusPolicy(o == marcado || todos ? politica | Qt::TabFocus : politica & ~Qt::TabFocus));
    }
}

constexpr char kGrupoVigilado[] = "kovGrupoVigilado";

void vigilarGrupo(QAbstractButton* b)
{
    if (grupoExclusivo(b).isEmpty() || b->property(kGrupoVigilado).toBool())
        return;
    b->setProperty(kGrupoVigilado, true);
    QObject::connect(b, &QAbstractButton::toggled, b, [b](bool marcado) {
        if (marcado)
            tabuladorAlMarcado(b);
    });
    tabuladorAlMarcado(b);
}

// ------------------------------------------------------------- containers

// A container is no place for Tab to stop at (a scroll area takes Tab focus
// by itself): it keeps the click focus only.
void sinParadaEnContenedor(QWidget* w)
{
    if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && esContenedor(w))
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
}

// ------------------------------------------------- lists opened by a key

// Marks a list whose keys the window set with activarConTeclado.
constexpr char kActivacionPropia[] = "kovActivacionTeclado";

// Enter, Return (the keypad's too) or, with `conEspacio`, Space, with no
// other modifier held.
bool esTeclaDeEntrada(const QKeyEvent* k, bool conEspacio)
{
    const bool tecla =
        k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || (conEspacio && k->key() == Qt::Key_Space);
    return tecla && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The current entry of `lista` is selected quietly (what answers the key is
// `accion`, once) and `accion` runs. False, with nothing done, on a list
// with no current entry.
bool activarActual(QAbstractItemView* lista, const std::function<void()>& accion)
{
    const QModelIndex actual = lista->currentIndex();
    if (!actual.isValid())
        return false;
    if (QItemSelectionModel* s = lista->selectionModel()) {
        const QSignalBlocker silencio(lista);
        s->select(actual, QItemSelectionModel::ClearAndSelect);
    }
    accion();
    return true;
}

// QObject tells whether a signal has receivers only to the object itself;
// its member, named through a class of ours, may be called on any object.
struct Oyentes : QObject {
    static bool tiene(const QObject* o, const QMetaMethod& senal)
    {
        constexpr auto conectada = &Oyentes::isSignalConnected;
        return (o->*conectada)(senal);
    }
};

// Whether a window listens to `lista`'s double clicks (`doble`) or to Qt's
// own activation. An item widget answers both itself (to raise its item's
// signals): for it, what counts is the item signal.
bool escuchada(const QAbstractItemView* lista, bool doble)
{
    if (qobject_cast<const QListWidget*>(lista))
        return Oyentes::tiene(lista, doble ? QMetaMethod::fromSignal(&QListWidget::itemDoubleClicked)
                                           : QMetaMethod::fromSignal(&QListWidget::itemActivated));
    if (qobject_cast<const QTableWidget*>(lista))
        return Oyentes::tiene(lista, doble ? QMetaMethod::fromSignal(&QTableWidget::itemDoubleClicked)
                                           : QMetaMethod::fromSignal(&QTableWidget::itemActivated));
    if (qobject_cast<const QTreeWidget*>(lista))
        return Oyentes::tiene(lista, doble ? QMetaMethod::fromSignal(&QTreeWidget::itemDoubleClicked)
                                           : QMetaMethod::fromSignal(&QTreeWidget::itemActivated));
    return Oyentes::tiene(lista, doble ? QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked)
                                       : QMetaMethod::fromSignal(&QAbstractItemView::activated));
}

// Whatever opens on a double click opens on Enter too (and on Space in a
// list): the key on the current entry is a double click on it, given once.
// A list the window set up with activarConTeclado, or that answers Qt's own
// activation (which Enter gives already), and a grid whose cell is being
// edited keep their keys; so does a bound grid, which turns Enter into its
// own double-click signal.
bool abrirConTeclado(QObject* o, QKeyEvent* k)
{
    auto* lista = qobject_cast<QAbstractItemView*>(o);
    if (!lista || !esTeclaDeEntrada(k, qobject_cast<QListView*>(lista) != nullptr))
        return false;
    // A key that an open cell editor left unanswered comes up from it:
    // only one pressed on the view itself counts.
    if (lista->property(kActivacionPropia).toBool() || !lista->hasFocus()
        || escuchada(lista, false) || !escuchada(lista, true))
        return false;
    // A held key opens it once.
    if (k->isAutoRepeat())
        return lista->currentIndex().isValid();
    return activarActual(lista, [lista] { emit lista->doubleClicked(lista->currentIndex()); });
}

// ------------------------------------------------------ focused value labels

// A value label shows that it has the focus (a label draws no focus of its
// own): a frame of the highlight colour, two pixels wide, over its edge,
// painted after the label itself. It takes no room, so nothing moves as the
// focus comes and goes, and what a screen reader hears stays as it was.
void marcarFoco(QLabel* l)
{
    QPainter p(l);
    QPen pluma(l->palette().color(QPalette::Active, QPalette::Highlight), 2);
    pluma.setJoinStyle(Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(l->rect()).adjusted(1, 1, -1, -1));
}

bool pintarValor(QObject* o, QEvent* e)
{
    if (!o->isWidgetType() || !static_cast<QWidget*>(o)->hasFocus())
        return false;
    auto* l = qobject_cast<QLabel*>(o);
    if (!l || !esEtiquetaValor(l))
        return false;
    o->event(e); // the label as it always looks
    marcarFoco(l);
    return true;
}

void repintarValor(QObject* o)
{
    if (auto* l = qobject_cast<QLabel*>(o); l && esEtiquetaValor(l))
        l->update();
}

// Enter on toolbar keys and buttons, Ctrl+Tab out of text boxes, Tab kept on the
// checked button of each option group, no Tab stop on a container, lists
// opened by Enter as by a double click, and the focus mark of value labels.
class TeclasYGrupos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
            if (auto* b = qobject_cast<QAbstractButton*>(o))
                vigilarGrupo(b);
            else if (o->isWidgetType())
                sinParadaEnContenedor(static_cast<QWidget*>(o));
            break;
        case QEvent::Paint:
            return pintarValor(o, e);
        case QEvent::FocusIn:
            repintarValor(o);
            break;
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
            repintarValor(o);
            // The arrow keys may leave the focus on an unchecked button (Qt
            // then gives Tab to it): Tab comes back to the checked one.
            if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->property(kGrupoVigilado).toBool())
                tabuladorAlMarcado(b);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            return pulsarConIntro(o, k) || salirDelTexto(o, k) || abrirConTeclado(o, k);
        }
        default:
            break;
        }
        return false;
    }
};

// ---------------------------------------------------------- password boxes

QAccessible::UpdateHandler& siguienteManejador()
{
    static QAccessible::UpdateHandler h = nullptr;
    return h;
}

// Hands an event on down the chain: to the handler installed before the
// guard, or, when there was none, to the platform's bridge, which Qt calls
// only while no handler is installed.
void entregar(QAccessibleEvent* e)
{
    if (QAccessible::UpdateHandler siguiente = siguienteManejador()) {
        siguiente(e);
        return;
    }
    // updateAccessibility() brings a table's accessible children up to date
    // before any handler runs: sent through it again, a change of rows would
    // be applied twice. Qt 6.4's bridge on Linux ignores this event, so it
    // goes no further.
    if (e->type() == QAccessible::TableModelChanged)
        return;
    const QAccessible::UpdateHandler delante = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(delante);
}

// A password box's text as its accessible value shows it.
QString oculto(const QString& t) { return QString(t.size(), u'*'); }

void guardarContrasenas(QAccessibleEvent* e)
{
    auto* caja = qobject_cast<QLineEdit*>(e->object());
    if (!caja || caja->echoMode() == QLineEdit::Normal) {
        entregar(e);
        return;
    }
    const bool nada = caja->echoMode() == QLineEdit::NoEcho;
    switch (e->type()) {
    case QAccessible::TextInserted: {
        if (nada)
            return;
        const auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
        QAccessibleTextInsertEvent m(caja, t->changePosition(), oculto(t->textInserted()));
        m.setCursorPosition(t->cursorPosition());
        entregar(&m);
        return;
    }
    case QAccessible::TextRemoved: {
        if (nada)
            return;
        const auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
        QAccessibleTextRemoveEvent m(caja, t->changePosition(), oculto(t->textRemoved()));
        m.setCursorPosition(t->cursorPosition());
        entregar(&m);
        return;
    }
    case QAccessible::TextUpdated: {
        if (nada)
            return;
        const auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
        QAccessibleTextUpdateEvent m(caja, t->changePosition(), oculto(t->textRemoved()), oculto(t->textInserted()));
        m.setCursorPosition(t->cursorPosition());
        entregar(&m);
        return;
    }
    case QAccessible::ValueChanged: {
        if (nada)
            return;
        const auto* t = static_cast<QAccessibleValueChangeEvent*>(e);
        QAccessibleValueChangeEvent m(caja, oculto(t->value().toString()));
        entregar(&m);
        return;
    }
    default:
        entregar(e);
        return;
    }
}

void instalarAccesibilidad()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new DescripcionesDeTooltips(qApp));
    qApp->installEventFilter(new TeclasYGrupos(qApp));
    const QAccessible::UpdateHandler previo = QAccessible::installUpdateHandler(&guardarContrasenas);
    // A second application of the same run finds the guard in front already.
    if (previo != &guardarContrasenas)
        siguienteManejador() = previo;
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
        if (o != lista_ || e->type() != QEvent::KeyPress || !esTeclaDeEntrada(static_cast<QKeyEvent*>(e), conEspacio_))
            return false;
        return activarActual(lista_, accion_);
    }

private:
    QAbstractItemView* lista_;
    std::function<void()> accion_;
    bool conEspacio_;
};

} // namespace

bool esContenedor(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject)
        return !w->focusProxy();
    if (qobject_cast<const QScrollArea*>(w) || qobject_cast<const QStackedWidget*>(w))
        return true;
    auto* marco = qobject_cast<const QGroupBox*>(w);
    return marco && !marco->isCheckable();
}

void activarConTeclado(QAbstractItemView* lista, std::function<void()> accion, bool conEspacio)
{
    lista->setProperty(kActivacionPropia, true);
    lista->installEventFilter(new ActivacionTeclado(lista, std::move(accion), conEspacio));
}

} // namespace kov::ui

// From the construction of the application on, before any window exists.
static void kovInstalarAccesibilidad() { kov::ui::instalarAccesibilidad(); }
Q_COREAPP_STARTUP_FUNCTION(kovInstalarAccesibilidad)
