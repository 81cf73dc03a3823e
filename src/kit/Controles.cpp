#include "kit/Controles.h"

#include "kit/VentanaComandos.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocumentFragment>

#include <algorithm>

namespace kov::ui {

namespace {

// Marks a label made by etiquetaResultado.
const char* const kEsResultado = "kovEtiquetaResultado";

bool esResultado(const QObject* o) { return o && o->property(kEsResultado).toBool(); }

// `w` as the caption of `resultado`: a label that is no result, shows a text
// and names no other control.
QLabel* comoRotulo(QWidget* w, const QLabel* resultado)
{
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l == resultado || esResultado(l) || l->isHidden() || l->text().trimmed().isEmpty())
        return nullptr;
    if (l->buddy() && l->buddy() != resultado)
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

// The caption placed just before `r` in its layout.
QLabel* rotuloPorSitio(QLabel* r)
{
    QWidget* padre = r->parentWidget();
    QLayout* capa = padre ? capaQueContiene(padre->layout(), r) : nullptr;
    if (!capa)
        return nullptr;
    const int indice = capa->indexOf(r);
    if (auto* g = qobject_cast<QGridLayout*>(capa)) {
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        g->getItemPosition(indice, &fila, &columna, &filas, &columnas);
        QLabel* encima = nullptr;
        for (int i = 0; i < g->count(); ++i) {
            int f = 0, c = 0, fs = 0, cs = 0;
            g->getItemPosition(i, &f, &c, &fs, &cs);
            QLabel* l = comoRotulo(g->itemAt(i)->widget(), r);
            if (!l)
                continue;
            if (c + cs == columna && f <= fila && fila < f + fs)
                return l;
            if (!encima && f + fs == fila && c <= columna && columna < c + cs)
                encima = l;
        }
        return encima;
    }
    if (auto* f = qobject_cast<QFormLayout*>(capa))
        return comoRotulo(f->labelForField(r), r);
    for (int i = indice - 1; i >= 0; --i) {
        QLayoutItem* item = capa->itemAt(i);
        if (!item->spacerItem())
            return comoRotulo(item->widget(), r);
    }
    return nullptr;
}

// A result label is read by the value it shows, and by nothing when it shows
// nothing: Qt's own reading would lend an empty label the caption of its
// frame or of the label that names it. Its caption is the label that names it.
class AccesibleResultado : public QAccessibleWidget {
public:
    explicit AccesibleResultado(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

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
        QLabel* rotulo = (match & QAccessible::Label) ? rotuloDeResultado(etiqueta()) : nullptr;
        auto r = QAccessibleWidget::relations(match);
        if (rotulo && std::none_of(r.cbegin(), r.cend(), [rotulo](const auto& p) {
                return p.second == QAccessible::Label && p.first && p.first->object() == rotulo;
            }))
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(rotulo))
                r.append({a, QAccessible::Label});
        return r;
    }

private:
    QLabel* etiqueta() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* fabricaResultado(const QString& clase, QObject* o)
{
    if (clase == QLatin1String("QLabel") && esResultado(o))
        return new AccesibleResultado(static_cast<QLabel*>(o));
    return nullptr;
}

// Finds a result label's caption as it is shown, its window laid out.
class RotuloAlMostrar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && esResultado(o))
            rotuloDeResultado(static_cast<QLabel*>(o));
        return false;
    }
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

QLabel* etiquetaResultado(QWidget* padre, const QString& nombre, const QString& descripcion)
{
    static const bool fabricaPuesta = [] {
        QAccessible::installFactory(fabricaResultado);
        return true;
    }();
    Q_UNUSED(fabricaPuesta);
    static auto* const alMostrar = new RotuloAlMostrar(qApp);
    auto* l = new QLabel(padre);
    l->setProperty(kEsResultado, true);
    l->installEventFilter(alMostrar);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setMinimumWidth(twips(1200));
    // No accessible name of its own: it is read by the text it shows (even
    // none), so the value is what a screen reader says.
    l->setAccessibleDescription(descripcion);
    l->setToolTip(descripcion);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

QLabel* rotuloDeResultado(QLabel* resultado)
{
    if (!resultado)
        return nullptr;
    if (QWidget* padre = resultado->parentWidget())
        for (QLabel* l : padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == resultado)
                return l;
    QLabel* l = rotuloPorSitio(resultado);
    if (l && !l->buddy() && !l->text().contains(u'&'))
        l->setBuddy(resultado);
    return l;
}

bool esEtiquetaResultado(const QLabel* l) { return esResultado(l); }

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
