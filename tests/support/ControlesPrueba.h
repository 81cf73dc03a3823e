#pragma once
// Finding and driving the controls of a window in tests: controls by object
// name, toolbar keys and menu entries, buttons, text boxes and labels, the
// log as the window left it, and condition-based waits.
#include "Entorno.h"
#include "Esperas.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

namespace kovtest {

// A control of `w` by its object name; the test program stops when it is
// missing (a renamed control is a fault, not a skipped check).
template <typename T>
T* hijo(QWidget* w, const QString& nombre)
{
    T* c = w->findChild<T*>(nombre);
    if (!c)
        qFatal("control %s not found", qPrintable(nombre));
    return c;
}

template <typename T>
T* hijo(QWidget* w, const char* nombre)
{
    return hijo<T>(w, QString::fromUtf8(nombre));
}

template <typename T>
T* hijo(QWidget& w, const char* nombre)
{
    return hijo<T>(&w, QString::fromUtf8(nombre));
}

// Runs `accion` once, as soon as `condicion` holds while the event loop
// runs (checked every few milliseconds; gives up after `limiteMs`, a
// ceiling that only ends a hung test).
inline void cuandoSe(std::function<bool()> condicion, std::function<void()> accion, int limiteMs = kMsTecho)
{
    auto* t = new QTimer(qApp);
    auto* reloj = new QElapsedTimer;
    reloj->start();
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, t, [t, reloj, condicion, accion, limiteMs] {
        const bool listo = condicion();
        if (!listo && reloj->elapsed() < limiteMs)
            return;
        t->stop();
        t->deleteLater();
        delete reloj;
        if (listo)
            accion();
    });
    t->start();
}

// Creates a registered window by name and shows it (offscreen).
inline std::unique_ptr<QDialog> abrirVentana(const QString& nombre)
{
    std::unique_ptr<QDialog> v(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    if (v)
        v->show();
    return v;
}

// One test row per registered window, its name in the column "nombre".
inline void filaPorVentana()
{
    QTest::addColumn<QString>("nombre");
    for (const QString& n : kov::ui::RegistroVentanas::nombres())
        QTest::newRow(qPrintable(n)) << n;
}

// Triggers a toolbar key ("Toolbar1_<key>") or a menu entry by object name.
inline bool pulsar(QWidget* v, const QString& nombreAccion)
{
    auto* a = v->findChild<QAction*>(nombreAccion);
    if (!a)
        return false;
    a->trigger();
    return true;
}

inline bool pulsarClave(QWidget* v, const QString& clave) { return pulsar(v, QStringLiteral("Toolbar1_") + clave); }

inline bool clic(QWidget* v, const QString& boton)
{
    auto* b = v->findChild<QPushButton*>(boton);
    if (!b)
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// A click where the button takes it: a check box only on its box and
// caption, wherever its layout stretched it.
inline void clicEnBoton(QAbstractButton* b)
{
    QPoint punto = b->rect().center();
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        punto = c->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, c).center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, punto);
}

// The text of a label or a text box.
inline QString texto(QWidget* v, const QString& control)
{
    if (auto* l = v->findChild<QLabel*>(control))
        return l->text();
    if (auto* e = v->findChild<QLineEdit*>(control))
        return e->text();
    return QStringLiteral("<no existe %1>").arg(control);
}

inline void escribir(QWidget* v, const QString& caja, const QString& t)
{
    auto* e = v->findChild<QLineEdit*>(caja);
    QVERIFY2(e, qPrintable(caja));
    e->setText(t);
}

// "TIPO|DESCRIPCION" of every log entry.
inline QStringList entradasLog(const Entorno& e)
{
    QStringList out;
    for (const QString& fila : e.log())
        out << fila.section(u'|', 1);
    return out;
}

// The texts of the ERROR entries of the log.
inline QStringList erroresLog(const Entorno& e)
{
    QStringList out;
    for (const QString& entrada : entradasLog(e))
        if (entrada.startsWith(QLatin1String("ERROR|")))
            out << entrada.section(u'|', 1);
    return out;
}

// The toolbar as "key=tooltip" per button, left to right, joined by "|".
inline QString describirBarra(QWidget* v)
{
    QStringList out;
    if (auto* barra = v->findChild<QToolBar*>(QStringLiteral("Toolbar1")))
        for (QAction* a : barra->actions())
            out << a->data().toString() + u'=' + a->toolTip();
    return out.join(u'|');
}

// The menus as "menu:entry,entry,-,entry" (a separator as "-"), joined by ";".
inline QString describirMenus(QWidget* v)
{
    QStringList out;
    if (auto* barra = v->findChild<QMenuBar*>())
        for (QAction* m : barra->actions()) {
            QStringList entradas;
            for (QAction* e : m->menu()->actions())
                entradas << (e->isSeparator() ? QStringLiteral("-") : e->text());
            out << m->text() + u':' + entradas.join(u',');
        }
    return out.join(u';');
}

} // namespace kovtest
