#include "amortisation/satellites/VentanaSatelite.h"

#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace kov::amortizacion {

int twipsPx(int twips) { return (twips * 96 + 720) / 1440; }

void marcoFijo(QDialog* ventana, const QString& nombre, const QString& titulo)
{
    ventana->setObjectName(nombre);
    ventana->setWindowTitle(titulo);
    ventana->setAccessibleName(titulo);
    ventana->setModal(true);
    ventana->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void fijarTamano(QDialog* ventana, int anchoTwips)
{
    QLayout* capa = ventana->layout();
    capa->activate();
    const QSize sugerido = ventana->sizeHint();
    const int ancho = std::max(sugerido.width(), twipsPx(anchoTwips));
    const int alto = capa->hasHeightForWidth() ? std::max(capa->totalHeightForWidth(ancho), sugerido.height())
                                               : sugerido.height();
    ventana->setFixedSize(ancho, alto);
}

QToolBar* crearBarra(QWidget* ventana, const std::vector<BotonBarra>& botones,
                     const std::function<void(const QString&)>& pulsar)
{
    auto* barra = new QToolBar(ventana);
    barra->setObjectName(QStringLiteral("Toolbar1"));
    barra->setAccessibleName(QStringLiteral("Barra de herramientas"));
    for (const BotonBarra& b : botones) {
        const QIcon icono = QIcon::fromTheme(QString::fromLatin1(b.tema), ventana->style()->standardIcon(b.reserva));
        QAction* a = barra->addAction(icono, b.tooltip);
        a->setObjectName(QStringLiteral("Toolbar1_") + b.clave);
        a->setToolTip(b.tooltip);
        a->setData(b.clave);
        const QString clave = b.clave;
        QObject::connect(a, &QAction::triggered, ventana, [pulsar, clave] { pulsar(clave); });
        if (QWidget* w = barra->widgetForAction(a)) {
            w->setFocusPolicy(Qt::TabFocus);
            w->setAccessibleName(b.tooltip);
        }
    }
    return barra;
}

QMenuBar* crearMenus(QWidget* ventana, const std::vector<MenuVentana>& menus)
{
    auto* barra = new QMenuBar(ventana);
    for (const MenuVentana& m : menus) {
        QMenu* menu = barra->addMenu(m.texto);
        menu->setObjectName(m.nombre);
        menu->setAccessibleName(QString(m.texto).remove(u'&'));
        for (const EntradaMenu& e : m.entradas) {
            if (e.texto.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(e.texto);
            a->setObjectName(e.nombre);
            QObject::connect(a, &QAction::triggered, ventana, e.accion);
        }
    }
    return barra;
}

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
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setMinimumWidth(twipsPx(1200));
    l->setAccessibleName(descripcion);
    l->setToolTip(descripcion);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

} // namespace kov::amortizacion
