#include "kit/BarraHerramientas.h"

#include "kit/Accesibilidad.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace kov::ui {

namespace {

// A toolbar reaches screen readers as a group with its name (see the header).
QAccessibleInterface* fabricaBarra(const QString&, QObject* o)
{
    if (auto* barra = qobject_cast<QToolBar*>(o))
        return new QAccessibleWidget(barra, QAccessible::Grouping);
    return nullptr;
}

} // namespace

QToolBar* barraHerramientas(QWidget* padre)
{
    // Before the first toolbar exists, so that none is ever offered otherwise.
    static const bool fabricaPuesta = [] {
        QAccessible::installFactory(fabricaBarra);
        return true;
    }();
    Q_UNUSED(fabricaPuesta);
    auto* barra = new QToolBar(padre);
    barra->setObjectName(QStringLiteral("Toolbar1"));
    barra->setWindowTitle(QStringLiteral("Barra de herramientas"));
    barra->setAccessibleName(QStringLiteral("Barra de herramientas"));
    return barra;
}

QToolButton* teclaDeBarra(QToolBar* barra, QAction* accion, const QString& nombre, const QString& descripcion)
{
    auto* tecla = qobject_cast<QToolButton*>(barra->widgetForAction(accion));
    if (!tecla)
        return nullptr;
    tecla->setObjectName(accion->objectName());
    tecla->setFocusPolicy(Qt::TabFocus);
    tecla->setAccessibleName(nombre);
    tecla->setAccessibleDescription(descripcion.isEmpty() ? accion->toolTip() : descripcion);
    return tecla;
}

void empezarTrasLaBarra(QToolBar* barra)
{
    QList<QWidget*> teclas;
    for (QAction* a : barra->actions())
        if (QWidget* w = barra->widgetForAction(a); w && (w->focusPolicy() & Qt::TabFocus))
            teclas << w;
    if (teclas.isEmpty())
        return;
    // The first Tab stop after the keys; the window gives it the focus as it
    // opens.
    for (QWidget* w = teclas.last()->nextInFocusChain(); w && w != teclas.last(); w = w->nextInFocusChain()) {
        if (w->isWindow() || teclas.contains(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled()
            || w->isHidden() || esContenedor(w))
            continue;
        w->setFocus();
        return;
    }
}

QString salirDe(const QString& titulo) { return QStringLiteral("Salir de ") + titulo.trimmed(); }

QString sinFuncion() { return QStringLiteral(": no disponible en esta ventana"); }

} // namespace kov::ui
