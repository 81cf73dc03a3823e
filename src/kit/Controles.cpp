#include "kit/Controles.h"

#include "kit/VentanaComandos.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocumentFragment>

namespace kov::ui {

namespace {

// Marks a label made by etiquetaResultado.
const char* const kEsResultado = "kovEtiquetaResultado";

// A result label is read by the value it shows, and by nothing when it shows
// nothing: Qt's own reading would lend an empty label the caption of its
// frame or of the label that names it.
class AccesibleResultado : public QAccessibleWidget {
public:
    explicit AccesibleResultado(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* l = static_cast<const QLabel*>(widget());
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        const bool rico = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        return rico ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
    }
};

QAccessibleInterface* fabricaResultado(const QString& clase, QObject* o)
{
    if (clase == QLatin1String("QLabel") && o && o->property(kEsResultado).toBool())
        return new AccesibleResultado(static_cast<QLabel*>(o));
    return nullptr;
}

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
    auto* l = new QLabel(padre);
    l->setProperty(kEsResultado, true);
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
    return QIcon::fromTheme(QString::fromLatin1(tema), w->style()->standardIcon(reserva));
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
