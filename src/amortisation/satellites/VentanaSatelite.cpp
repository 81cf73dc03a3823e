/*
 * Helpers that build the controls of the calculator's small windows with matching object names,
 * tooltips and accessible names, plus the sizing step that fixes a window once it is laid out.
 * fijarTamano reads the window's layout, so it must run after a layout is set and the controls are
 * added.
 */
#include "amortisation/satellites/VentanaSatelite.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kov::amortizacion {

void VentanaSatelite::fijarTamano(int anchoTwips)
{
    QLayout* capa = layout();
    // Activating the layout first makes sizeHint reflect the controls just added.
    capa->activate();
    const QSize sugerido = sizeHint();
    const int ancho = std::max(sugerido.width(), twips(anchoTwips));
    // Layouts whose height depends on width are measured at the final width, and the taller of
    // that height and the hint is used.
    const int alto = capa->hasHeightForWidth() ? std::max(capa->totalHeightForWidth(ancho), sugerido.height())
                                               : sugerido.height();
    setFixedSize(ancho, alto);
}

QLineEdit* cajaTexto(QWidget* padre, const QString& nombre, const QString& tooltip, const QString& texto)
{
    auto* caja = new QLineEdit(texto, padre);
    caja->setObjectName(nombre);
    caja->setToolTip(tooltip);
    // With no tooltip, the object name becomes the accessible name, so the box is never left
    // without one.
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
    l->setMinimumWidth(twips(1200));
    l->setAccessibleName(descripcion);
    l->setToolTip(descripcion);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, bool porDefecto)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAccessibleName(texto);
    // autoDefault follows porDefecto, so an unmarked button never becomes the default when it
    // takes focus, and Enter stays with the marked one.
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
    // The stretch placed before the buttons pushes them to the right edge.
    pie->addStretch();
    for (QPushButton* b : botones)
        pie->addWidget(b);
    capa->addLayout(pie);
}

} // namespace kov::amortizacion
