#include "kit/Controles.h"

#include "kit/VentanaComandos.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocumentFragment>

#include <algorithm>

namespace kov::ui {

namespace {

// Marks a label made by etiquetaResultado, and one made by etiquetaValor or
// etiquetaResultado.
const char* const kEsResultado = "kovEtiquetaResultado";
const char* const kEsValor = "kovEtiquetaValor";
// Marks a caption only screen readers hear, and one the kit made from a
// value label's description.
const char* const kRotuloOculto = "kovRotuloOculto";
const char* const kDeDescripcion = "kovRotuloDeDescripcion";
// Marks the unseen caption that joins a value label's captions into one.
const char* const kUnidos = "kovRotulosUnidos";

bool esResultado(const QObject* o) { return o && o->property(kEsResultado).toBool(); }

bool esValor(const QObject* o)
{
    if (!o || !o->isWidgetType())
        return false;
    if (o->property(kEsValor).toBool())
        return true;
    auto* l = qobject_cast<const QLabel*>(o);
    return l && (l->focusPolicy() & Qt::TabFocus);
}

// `w` as a caption of `valor`: a label that shows no value, has a text and
// names no other control (in a table, `compartido`: no control but another
// value, as a row's or column's caption names the first one it meets); with
// `casillas`, also a check box or option button with a text.
QWidget* comoRotulo(QWidget* w, const QLabel* valor, bool casillas, bool compartido = false)
{
    if (!w || w == valor || w->isHidden())
        return nullptr;
    if (casillas && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
        return static_cast<QAbstractButton*>(w)->text().trimmed().isEmpty() ? nullptr : w;
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || esValor(l) || l->text().trimmed().isEmpty())
        return nullptr;
    if (l->buddy() && l->buddy() != valor && !(compartido && esValor(l->buddy())))
        return nullptr;
    return l;
}

// The layout, from `capa` down, that holds `w` as one of its items.
QLayout* capaQueContiene(QLayout* capa, const QWidget* w)
{
    if (!capa)
        return nullptr;
    if (capa->indexOf(w) >= 0)
        return capa;
    for (int i = 0; i < capa->count(); ++i)
        if (QLayout* hija = capa->itemAt(i)->layout())
            if (QLayout* c = capaQueContiene(hija, w))
                return c;
    return nullptr;
}

struct Celda {
    int fila = 0, columna = 0, filas = 1, columnas = 1;
};

Celda celdaDe(QGridLayout* g, int indice)
{
    Celda c;
    g->getItemPosition(indice, &c.fila, &c.columna, &c.filas, &c.columnas);
    return c;
}

// The item of the grid that covers the cell (fila, columna), or -1.
int itemEn(QGridLayout* g, int fila, int columna)
{
    for (int i = 0; i < g->count(); ++i) {
        const Celda c = celdaDe(g, i);
        if (c.fila <= fila && fila < c.fila + c.filas && c.columna <= columna && columna < c.columna + c.columnas)
            return i;
    }
    return -1;
}

// A box or list the user types into or picks from.
bool esCaja(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w);
}

// Where a caption was met in a grid: its cell, and whether it is the very
// next item (nothing crossed on the way).
struct Sitio {
    Celda celda;
    bool junto = false;
};

// The first caption met from `valor` along its row (to the left) or its
// column (upwards), across what `cruzable` lets through; null when an empty
// cell or anything else comes first.
QWidget* rotuloEnRejilla(QGridLayout* g, QLabel* valor, bool enFila, bool (*cruzable)(const QWidget*), Sitio* sitio)
{
    const Celda de = celdaDe(g, g->indexOf(valor));
    int fila = enFila ? de.fila : de.fila - 1;
    int columna = enFila ? de.columna - 1 : de.columna;
    sitio->junto = true;
    while (fila >= 0 && columna >= 0) {
        const int i = itemEn(g, fila, columna);
        QWidget* w = i >= 0 ? g->itemAt(i)->widget() : nullptr;
        if (!w || w->isHidden())
            return nullptr;
        sitio->celda = celdaDe(g, i);
        if (QWidget* r = comoRotulo(w, valor, enFila, true)) {
            // A caption above heads the value only when it spans all of it.
            const Celda& c = sitio->celda;
            const bool cubre = c.columna <= de.columna && de.columna + de.columnas <= c.columna + c.columnas;
            return enFila || cubre ? r : nullptr;
        }
        if (!cruzable(w))
            return nullptr;
        sitio->junto = false;
        (enFila ? columna : fila) = (enFila ? sitio->celda.columna : sitio->celda.fila) - 1;
    }
    return nullptr;
}

// The captions placed beside `valor` in its layout; `junto`: a single one,
// the very next item.
QList<QWidget*> rotulosPorSitio(QLabel* valor, bool* junto)
{
    *junto = false;
    QWidget* padre = valor->parentWidget();
    QLayout* capa = padre ? capaQueContiene(padre->layout(), valor) : nullptr;
    if (!capa)
        return {};
    QWidget* r = nullptr;
    if (auto* g = qobject_cast<QGridLayout*>(capa)) {
        Sitio deFila, deColumna;
        QWidget* rotuloFila = rotuloEnRejilla(
            g, valor, true, [](const QWidget* w) { return esCaja(w) || esValor(w); }, &deFila);
        QWidget* cabecera = rotuloEnRejilla(g, valor, false, [](const QWidget* w) { return esValor(w); }, &deColumna);
        // A heading over more than the value's column (a section's title)
        // adds nothing to its row's caption.
        const Celda de = celdaDe(g, g->indexOf(valor));
        const bool soloSuColumna = deColumna.celda.columna >= de.columna
            && deColumna.celda.columna + deColumna.celda.columnas <= de.columna + de.columnas;
        if (cabecera && rotuloFila && !soloSuColumna)
            cabecera = nullptr;
        QList<QWidget*> rotulos;
        if (rotuloFila)
            rotulos << rotuloFila;
        if (cabecera)
            rotulos << cabecera;
        *junto = rotulos.size() == 1 && (rotuloFila ? deFila.junto : deColumna.junto);
        return rotulos;
    }
    if (auto* f = qobject_cast<QFormLayout*>(capa)) {
        r = comoRotulo(f->labelForField(valor), valor, false);
    } else {
        auto* caja = qobject_cast<QBoxLayout*>(capa);
        const bool enFila =
            caja && (caja->direction() == QBoxLayout::LeftToRight || caja->direction() == QBoxLayout::RightToLeft);
        for (int i = capa->indexOf(valor) - 1; i >= 0 && !r; --i)
            if (!capa->itemAt(i)->spacerItem()) {
                r = comoRotulo(capa->itemAt(i)->widget(), valor, enFila);
                break;
            }
    }
    *junto = r;
    return r ? QList<QWidget*>{r} : QList<QWidget*>{};
}

// The unseen caption of `control` (`deUnidos`: the one joining its
// captions), if it has one.
QLabel* oculto(QWidget* control, bool deUnidos = false)
{
    if (QWidget* padre = control->parentWidget())
        for (QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == control && esRotuloOculto(l) && l->property(kUnidos).toBool() == deUnidos)
                return l;
    return nullptr;
}

// A caption names a control among its siblings: an unseen one goes along
// when a layout takes the control into another widget.
class SigueAlControl : public QObject {
public:
    explicit SigueAlControl(QLabel* rotulo) : QObject(rotulo), rotulo_(rotulo) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ParentChange && o == rotulo_->buddy()) {
            QWidget* padre = rotulo_->buddy()->parentWidget();
            if (padre && padre != rotulo_->parentWidget()) {
                rotulo_->setParent(padre);
                rotulo_->hide();
            }
        }
        return false;
    }

private:
    QLabel* rotulo_;
};

// A screen reader reads only the first caption a control is labelled by
// (as the first of its relations), so a value with several (its row's and
// its column's) is labelled by one unseen caption that says them all, in
// order.
void unirRotulos(QLabel* valor, const QList<QWidget*>& rotulos)
{
    QStringList nombres;
    if (rotulos.size() > 1)
        for (QWidget* r : rotulos)
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r))
                if (const QString n = a->text(QAccessible::Name).trimmed(); !n.isEmpty())
                    nombres << n;
    const QString nombre = nombres.join(u' ');
    QLabel* u = oculto(valor, true);
    if (!u && nombre.isEmpty())
        return;
    if (!u) {
        u = new QLabel(valor->parentWidget());
        u->setObjectName(valor->objectName() + QStringLiteral("_rotulos"));
        u->setProperty(kRotuloOculto, true);
        u->setProperty(kUnidos, true);
        u->hide();
        u->setBuddy(valor);
        valor->installEventFilter(new SigueAlControl(u));
    }
    if (u->accessibleName() != nombre)
        u->setAccessibleName(nombre);
}

// Finds a value label's captions (a single one beside it names it as buddy,
// so that even Qt's own reading of the label hears it). A value label of the
// kit that no caption names is heard with its description, through an
// unseen caption that follows it; a window's own label that Tab stops at may
// be a line of text to read rather than a value.
void rotularValor(QLabel* valor)
{
    QLabel* propio = oculto(valor);
    const QList<QWidget*> r = rotulosDeValor(valor);
    unirRotulos(valor, r);
    if (!valor->property(kEsValor).toBool() || (propio && !propio->property(kDeDescripcion).toBool()))
        return;
    if (!r.isEmpty() && !r.contains(propio))
        return;
    const QString descripcion =
        (valor->accessibleDescription().isEmpty() ? valor->toolTip() : valor->accessibleDescription()).trimmed();
    if (descripcion.isEmpty() && !propio)
        return;
    rotuloOculto(valor, descripcion)->setProperty(kDeDescripcion, true);
}

// A value label is read by the value it shows, and by nothing when it shows
// nothing: Qt's own reading would lend an empty label the caption of its
// frame or of the label that names it. Its captions are the labels that
// name it.
class AccesibleValor : public QAccessibleWidget {
public:
    explicit AccesibleValor(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* l = etiqueta();
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        const bool rico = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        return rico ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        const auto propias = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return propias;
        // Its captions in the order they are heard (several through the one
        // that joins them), then the rest (the frame around it).
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> r;
        QList<QWidget*> rotulos = rotulosDeValor(etiqueta());
        QLabel* unidos = oculto(etiqueta(), true);
        const QList<QWidget*> oidos =
            rotulos.size() > 1 && unidos && !unidos->accessibleName().isEmpty() ? QList<QWidget*>{unidos} : rotulos;
        if (unidos)
            rotulos << unidos;
        for (QWidget* rotulo : oidos)
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(rotulo))
                r.append({a, QAccessible::Label});
        for (const auto& p : propias)
            if (p.second != QAccessible::Label || !p.first || !rotulos.contains(p.first->object()))
                r.append(p);
        return r;
    }

private:
    QLabel* etiqueta() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* fabricaValor(const QString& clase, QObject* o)
{
    if (clase == QLatin1String("QLabel") && esValor(o))
        return new AccesibleValor(static_cast<QLabel*>(o));
    return nullptr;
}

// The factory goes in front of Qt's own, which the application installs as
// it is built: once a widget exists.
void ponerFabrica()
{
    static const bool puesta = [] {
        QAccessible::installFactory(fabricaValor);
        return true;
    }();
    Q_UNUSED(puesta);
}

// Finds a value label's captions as it is shown, its window laid out, and
// brings its unseen caption up to date as it takes the focus.
class RotulosDeValores : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The first widget is told of its first child before that child can
        // show a text.
        if (!puesta_ && o->isWidgetType()) {
            ponerFabrica();
            puesta_ = true;
        }
        if ((e->type() == QEvent::Show || e->type() == QEvent::FocusIn) && esValor(o))
            rotularValor(static_cast<QLabel*>(o));
        return false;
    }

private:
    bool puesta_ = false;
};

} // namespace

QLineEdit* cajaTexto(QWidget* padre, const QString& nombre, const QString& tooltip, const QString& texto)
{
    auto* caja = new QLineEdit(texto, padre);
    caja->setObjectName(nombre);
    caja->setToolTip(tooltip);
    caja->setAccessibleName(tooltip.isEmpty() ? nombre : tooltip);
    return caja;
}

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QLabel* etiquetaValor(QWidget* padre, const QString& nombre, const QString& descripcion)
{
    ponerFabrica();
    auto* l = new QLabel(padre);
    // Marked first: a screen reader may ask about it as soon as it exists.
    l->setProperty(kEsValor, true);
    l->setObjectName(nombre);
    // No accessible name of its own: it is read by the text it shows (even
    // none), so the value is what a screen reader says.
    l->setAccessibleDescription(descripcion);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion)
{
    QLabel* l = etiquetaValor(padre, nombre, descripcion);
    l->setProperty(kEsResultado, true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setMinimumWidth(twips(1200));
    l->setToolTip(descripcion);
    return l;
}

QList<QWidget*> rotulosDeValor(QLabel* valor)
{
    if (!valor)
        return {};
    QList<QWidget*> vistos, ocultos;
    QLabel* deDescripcion = nullptr;
    if (QWidget* padre = valor->parentWidget())
        for (QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->buddy() != valor || l->property(kUnidos).toBool())
                continue;
            if (!esRotuloOculto(l))
                vistos << l;
            else if (l->property(kDeDescripcion).toBool())
                deDescripcion = l;
            else
                ocultos << l;
        }
    if (vistos.isEmpty()) {
        bool junto = false;
        vistos = rotulosPorSitio(valor, &junto);
        if (junto)
            if (auto* l = qobject_cast<QLabel*>(vistos.first()); l && !l->buddy() && !l->text().contains(u'&'))
                l->setBuddy(valor);
    }
    // Its description speaks only for a value nothing else captions.
    if (vistos.isEmpty() && ocultos.isEmpty() && deDescripcion)
        ocultos << deDescripcion;
    return vistos + ocultos;
}

QLabel* rotuloOculto(QWidget* control, const QString& nombre)
{
    QLabel* l = oculto(control);
    if (!l) {
        l = new QLabel(control->parentWidget());
        l->setObjectName(control->objectName() + QStringLiteral("_rotulo"));
        l->setProperty(kRotuloOculto, true);
        l->hide();
        l->setBuddy(control);
        control->installEventFilter(new SigueAlControl(l));
    }
    l->setProperty(kDeDescripcion, false);
    if (l->accessibleName() != nombre)
        l->setAccessibleName(nombre);
    return l;
}

bool esRotuloOculto(const QLabel* l) { return l && l->property(kRotuloOculto).toBool(); }

bool esEtiquetaResultado(const QLabel* l) { return esResultado(l); }

bool esEtiquetaValor(const QLabel* l) { return esValor(l); }

void ajustarTextoLargo(QLabel* l)
{
    l->setWordWrap(true);
    // Its width is its minimum or what the others leave it, never its text's.
    QSizePolicy politica = l->sizePolicy();
    politica.setHorizontalPolicy(QSizePolicy::Ignored);
    politica.setHeightForWidth(true);
    l->setSizePolicy(politica);
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, bool porDefecto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAccessibleName(QString(texto).remove(u'&'));
    b->setAutoDefault(porDefecto);
    b->setDefault(porDefecto);
    return b;
}

void pieDeVentana(QWidget* padre, QBoxLayout* capa, const QList<QPushButton*>& botones, bool conLinea)
{
    if (conLinea) {
        auto* linea = new QFrame(padre);
        linea->setObjectName(QStringLiteral("Line1"));
        linea->setFrameShape(QFrame::HLine);
        capa->addWidget(linea);
    }
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    for (QPushButton* b : botones)
        pie->addWidget(b);
    capa->addLayout(pie);
}

QIcon icono(const QWidget* w, const char* tema, QStyle::StandardPixmap reserva)
{
    // The style's icon is made only when the theme has none: making it
    // reads several image files.
    QIcon deTema = QIcon::fromTheme(QString::fromLatin1(tema));
    if (deTema.isNull() || deTema.availableSizes().isEmpty())
        return w->style()->standardIcon(reserva);
    return deTema;
}

void centrarEnPantalla(QWidget* w)
{
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect zona = s->availableGeometry();
    QPoint p = zona.center() - w->rect().center();
    // A window larger than the screen keeps its top-left corner on it.
    p.setX(std::max(p.x(), zona.left()));
    p.setY(std::max(p.y(), zona.top()));
    w->move(p);
}

} // namespace kov::ui

// From the construction of the application on, before any window exists.
static void kovInstalarRotulosDeValores()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new kov::ui::RotulosDeValores(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(kovInstalarRotulosDeValores)
