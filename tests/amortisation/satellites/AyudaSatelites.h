#pragma once
// Small helpers for driving the calculator's small windows in tests.
#include "platform/RegistroVentanas.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace kovtest {

// Creates a registered window by name and shows it (offscreen).
inline std::unique_ptr<QDialog> abrirVentana(const QString& nombre)
{
    std::unique_ptr<QDialog> v(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    if (v)
        v->show();
    return v;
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

} // namespace kovtest
