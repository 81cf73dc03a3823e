/*
 * Reads what a screen reader would announce for a widget through QAccessible: accessible names,
 * labelled-by relations and the titles of enclosing group boxes. rotuloOido and marcosDe feed the
 * combined strings built by nombreLeido, textoOidoDentro and textoOido.
 */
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
    // Keeps only Label relations whose widget does not contain `w`, so an enclosing frame is never
    // counted as a label.
    for (const auto& [otro, relacion] : a->relations(QAccessible::Label)) {
        auto* o = otro ? qobject_cast<QWidget*>(otro->object()) : nullptr;
        if (relacion == QAccessible::Label && o && !o->isAncestorOf(w))
            r << o;
    }
    return r;
}

QWidget* rotuloOido(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return nullptr;
    const auto rotulos = a->relations(QAccessible::Label);
    // Only the first relation is looked at; if it is a frame around `w`, the result is null rather
    // than the next relation.
    if (rotulos.isEmpty() || !rotulos.first().first)
        return nullptr;
    auto* o = qobject_cast<QWidget*>(rotulos.first().first->object());
    return o && !o->isAncestorOf(w) ? o : nullptr;
}

QStringList marcosDe(QWidget* w)
{
    QStringList marcos;
    // Walks up to the window; prepending puts the outermost title first, and untitled group boxes
    // are skipped.
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* marco = qobject_cast<QGroupBox*>(p); marco && !marco->title().isEmpty())
            marcos.prepend(marco->title().trimmed());
    return marcos;
}

QString nombreLeido(QWidget* w)
{
    QWidget* r = rotuloOido(w);
    return (marcosDe(w) << nombreAccesible(r ? r : w)).join(QStringLiteral(" / "));
}

QString textoOidoDentro(QWidget* w)
{
    QStringList oido;
    if (QWidget* r = rotuloOido(w))
        oido << nombreAccesible(r);
    const QString propio = nombreAccesible(w);
    // A label name "Corte" with own name "Corte" yields just "Corte".
    if (!propio.isEmpty() && !oido.contains(propio))
        oido << propio;
    return oido.join(u' ');
}

QString textoOido(QWidget* w) { return (marcosDe(w) << textoOidoDentro(w)).join(QStringLiteral(" / ")); }

} // namespace kovtest
