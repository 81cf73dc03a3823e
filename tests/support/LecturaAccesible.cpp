#include "LecturaAccesible.h"

#include <QAccessible>
#include <QGroupBox>
#include <QWidget>

namespace kovtest {

QString nombreAccesible(QObject* o)
{
    QAccessibleInterface* a = o ? QAccessible::queryAccessibleInterface(o) : nullptr;
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

QList<QWidget*> rotulosDe(QWidget* w)
{
    QList<QWidget*> r;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return r;
    for (const auto& [otro, relacion] : a->relations(QAccessible::Label)) {
        auto* o = otro ? qobject_cast<QWidget*>(otro->object()) : nullptr;
        if (relacion == QAccessible::Label && o && !o->isAncestorOf(w))
            r << o;
    }
    return r;
}

QStringList marcosDe(QWidget* w)
{
    QStringList marcos;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* marco = qobject_cast<QGroupBox*>(p); marco && !marco->title().isEmpty())
            marcos.prepend(marco->title().trimmed());
    return marcos;
}

QString nombreLeido(QWidget* w)
{
    QStringList rotulos;
    for (QWidget* r : rotulosDe(w))
        rotulos << nombreAccesible(r);
    if (rotulos.isEmpty())
        rotulos << nombreAccesible(w);
    return (marcosDe(w) << rotulos.join(u' ')).join(QStringLiteral(" / "));
}

QString textoOido(QWidget* w)
{
    QStringList oido;
    for (QWidget* r : rotulosDe(w))
        oido << nombreAccesible(r);
    const QString propio = nombreAccesible(w);
    if (!propio.isEmpty() && !oido.contains(propio))
        oido << propio;
    return (marcosDe(w) << oido.join(u' ')).join(QStringLiteral(" / "));
}

} // namespace kovtest
