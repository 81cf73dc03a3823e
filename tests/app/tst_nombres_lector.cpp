// Every registered window walked with the Tab key, as a keyboard user walks
// it with a screen reader: each stop is heard with a name (never an object
// name) and a role that is no container's, every value label beside a
// caption is labelled by it, no two stops of a window are heard alike, and
// no container takes a Tab stop. Then a few stops by what they are heard as.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "EventosAccesibles.h"
#include "GuionVentanas.h"
#include "LecturaAccesible.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

namespace {

// A stop as the keyboard user meets it: the edit box inside a combo box or
// spin box speaks for its owner.
QWidget* parada(QWidget* w)
{
    if (w && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

QString describir(QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Widgets that only hold others: none of them is a place to stop at.
bool esContenedor(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || m == &QDialog::staticMetaObject
        || qobject_cast<const QScrollArea*>(w) || qobject_cast<const QStackedWidget*>(w)
        || qobject_cast<const QToolBar*>(w))
        return true;
    if (m == &QAbstractScrollArea::staticMetaObject)
        return true;
    auto* marco = qobject_cast<const QGroupBox*>(w);
    return marco && !marco->isCheckable();
}

bool rolDeContenedor(QAccessible::Role r)
{
    return r == QAccessible::NoRole || r == QAccessible::Client || r == QAccessible::Pane
        || r == QAccessible::Window || r == QAccessible::Grouping || r == QAccessible::Border;
}

// A label the window shows a value in: a result, or one Tab stops at.
bool esValor(const QLabel* l) { return kov::ui::esEtiquetaResultado(l) || (l->focusPolicy() & Qt::TabFocus); }

// A caption: a label with a text, that shows no value and names no other
// control, or a check box or option button with a text.
bool esRotulo(const QWidget* w, const QWidget* de)
{
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return !static_cast<const QAbstractButton*>(w)->text().trimmed().isEmpty();
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !esValor(l) && !l->text().trimmed().isEmpty() && (!l->buddy() || l->buddy() == de);
}

// The caption on screen just beside a value label: the nearest widget to its
// left on its row, else the nearest above it in its column, when that one is
// a caption (and no unit: a caption right after a value or box on its row
// belongs to that one).
QLabel* rotuloAlLado(QLabel* l)
{
    const QRect r = l->geometry();
    QWidget* padre = l->parentWidget();
    const auto hermanos = padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto cercano = [&](const QRect& de, bool izquierda) {
        QWidget* mejor = nullptr;
        for (QWidget* o : hermanos) {
            if (o == l || o->isHidden() || o->isWindow())
                continue;
            const QRect g = o->geometry();
            const bool alLado = izquierda
                ? g.right() < de.left() && g.top() <= de.center().y() && de.center().y() <= g.bottom()
                : g.bottom() < de.top() && g.left() <= de.center().x() && de.center().x() <= g.right();
            if (alLado && (!mejor || (izquierda ? g.right() > mejor->geometry().right()
                                                : g.bottom() > mejor->geometry().bottom())))
                mejor = o;
        }
        return mejor;
    };
    QWidget* izquierda = cercano(r, true);
    if (izquierda && esRotulo(izquierda, l)) {
        QWidget* antes = cercano(izquierda->geometry(), true);
        const bool unidad = antes && !esRotulo(antes, l) && izquierda->geometry().left() - antes->geometry().right() < 12;
        return unidad ? nullptr : static_cast<QLabel*>(izquierda);
    }
    if (izquierda)
        return nullptr;
    QWidget* encima = cercano(r, false);
    return encima && esRotulo(encima, l) ? static_cast<QLabel*>(encima) : nullptr;
}

// What a screen reader says for a stop, but for the value a value label
// with captions shows now: two values with the same captions are heard
// alike, whatever they show.
QString oidoSinValor(QWidget* c)
{
    auto* l = qobject_cast<QLabel*>(c);
    QStringList rotulos;
    for (QWidget* r : kovtest::rotulosDe(c))
        rotulos << kovtest::nombreAccesible(r);
    if (!l || !esValor(l) || rotulos.isEmpty())
        return kovtest::textoOido(c);
    return (kovtest::marcosDe(c) << rotulos.join(u' ') + QStringLiteral(" <valor>")).join(QStringLiteral(" / "));
}

// Whether Tab could stop anywhere in `w` but at `unica`.
bool hayOtraParada(QWidget* w, QWidget* unica)
{
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c != unica && !unica->isAncestorOf(c) && parada(c) == c && (c->focusPolicy() & Qt::TabFocus)
            && c->isVisibleTo(w) && c->isEnabled())
            return true;
    return false;
}

// The stops Tab walks through from the first focus until it comes back to
// one already met.
QList<QWidget*> recorrer(QWidget* w, QStringList& fallos)
{
    QList<QWidget*> paradas;
    if (!QApplication::focusWidget() || !w->isAncestorOf(QApplication::focusWidget()))
        QTest::keyClick(w, Qt::Key_Tab);
    QWidget* foco = QApplication::focusWidget();
    while (foco && w->isAncestorOf(foco) && !paradas.contains(parada(foco)) && paradas.size() < 400) {
        paradas << parada(foco);
        QTest::keyClick(foco, Qt::Key_Tab);
        QWidget* siguiente = QApplication::focusWidget();
        if (parada(siguiente) == paradas.last() && hayOtraParada(w, paradas.last())) {
            fallos << QStringLiteral("el tabulador no sale de ") + describir(paradas.last());
            break;
        }
        foco = siguiente;
    }
    if (foco && !w->isAncestorOf(foco) && foco != w)
        fallos << QStringLiteral("el tabulador sale de la ventana a ") + describir(foco);
    return paradas;
}

} // namespace

class TstNombresLector : public QObject {
    Q_OBJECT
private slots:
    // As with a screen reader listening: the windows' controls are asked
    // about as they are made.
    void initTestCase() { kovtest::activarAccesibilidad(); }
    void paradasDelTabulador_data();
    void paradasDelTabulador();
};

void TstNombresLector::paradasDelTabulador_data()
{
    QTest::addColumn<QString>("nombre");
    for (const QString& n : kov::ui::RegistroVentanas::nombres())
        QTest::newRow(qPrintable(n)) << n;
}

void TstNombresLector::paradasDelTabulador()
{
    QFETCH(QString, nombre);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion; // windows opened by this one are not shown
    std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    QVERIFY(w);
    w->show();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    if (qEnvironmentVariableIsSet("KOV_FOTO"))
        w->grab().save(QStringLiteral("/tmp/fotos/") + nombre + QStringLiteral(".png"));
    QStringList fallos;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (esContenedor(c) && (c->focusPolicy() & Qt::TabFocus))
            fallos << QStringLiteral("contenedor con parada: ") + describir(c);

    const QList<QWidget*> paradas = recorrer(w.get(), fallos);
    QHash<QString, QStringList> porLeido;
    for (QWidget* c : paradas) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        if (!a) {
            fallos << QStringLiteral("sin interfaz accesible: ") + describir(c);
            continue;
        }
        QStringList rotulos;
        for (QWidget* r : kovtest::rotulosDe(c))
            rotulos << kovtest::nombreAccesible(r);
        const QString propio = kovtest::nombreAccesible(c);
        const QString nombreOido = propio.isEmpty() ? rotulos.join(u' ') : propio;
        if (nombreOido.isEmpty() || nombreOido == c->objectName())
            fallos << QStringLiteral("sin nombre: %1 se oye \"%2\"").arg(describir(c), nombreOido);
        if (rolDeContenedor(a->role()))
            fallos << QStringLiteral("rol de contenedor: %1 (%2)").arg(describir(c)).arg(int(a->role()));
        porLeido[oidoSinValor(c)] << describir(c);
        if (qEnvironmentVariableIsSet("KOV_VER_PARADAS"))
            qInfo().noquote() << nombre << describir(c) << "->" << kovtest::textoOido(c) << "|" << propio;
    }
    for (auto it = porLeido.cbegin(); it != porLeido.cend(); ++it)
        if (it.value().size() > 1)
            fallos << QStringLiteral("se oyen igual \"%1\": %2").arg(it.key(), it.value().join(QStringLiteral(", ")));

    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!esValor(l) || !l->isVisibleTo(w.get()))
            continue;
        QLabel* rotulo = rotuloAlLado(l);
        if (rotulo && !kovtest::rotulosDe(l).contains(rotulo))
            fallos << QStringLiteral("valor sin su rótulo: %1 junto a \"%2\"").arg(describir(l), rotulo->text());
    }
    fallos.sort();
    QVERIFY2(fallos.isEmpty(), qPrintable(nombre + QStringLiteral(":\n  ") + fallos.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TstNombresLector)
#include "tst_nombres_lector.moc"
