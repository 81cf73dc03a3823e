/*
 * Provides the base dialog of the report windows: a modal, fixed-size dialog that builds a menu
 * bar and a toolbar from plain descriptions and centres itself on its screen the first time it is
 * shown. Toolbar clicks are routed by button key through Toolbar1_ButtonClick to the callback of
 * the stored button, so botones_ holds the list last passed to ponerComandos.
 */
#include "amortisation/report/MarcoVentana.h"

#include "platform/Dialogos.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace kov::informe {

// Converts twips (1/1440 inch) to pixels at 96 per inch, rounding to nearest. For example, 1440
// twips gives 96 pixels, and 420 gives (40320 + 720) / 1440 = 28.
int twips(int t) { return (t * 96 + 720) / 1440; }

VentanaComandos::VentanaComandos(const QString& nombre, const QString& titulo, QWidget* padre) : QDialog(padre)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    setAccessibleName(titulo);
    setModal(true);
    // The fixed-size hint, with no minimise or maximise button, keeps the window at the size its
    // layout fixes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

void VentanaComandos::ponerComandos(QBoxLayout* capa, const QList<MenuComandos>& menus,
                                    const QList<BotonComando>& botones)
{
    auto* barraMenus = new QMenuBar(this);
    for (const MenuComandos& m : menus) {
        QMenu* menu = barraMenus->addMenu(m.texto);
        if (!m.nombre.isEmpty())
            menu->setObjectName(m.nombre);
        // Accessible names drop the '&' shortcut markers, so "&Informe" is read as "Informe".
        menu->setAccessibleName(QString(m.texto).remove(u'&'));
        for (const ComandoMenu& e : m.entradas) {
            if (e.texto.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(e.texto);
            a->setObjectName(e.nombre);
            connect(a, &QAction::triggered, this, e.accion);
        }
    }
    capa->setMenuBar(barraMenus);

    botones_ = botones;
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("Toolbar1"));
    barra_->setAccessibleName(QStringLiteral("Barra de herramientas"));
    barra_->setFixedHeight(twips(420));
    for (const BotonComando& b : botones_) {
        const QString texto = b.tooltip.isEmpty() ? b.clave : b.tooltip;
        // Uses the theme icon when the platform theme has it, otherwise the style's standard icon.
        const QIcon icono = QIcon::fromTheme(QString::fromLatin1(b.tema), style()->standardIcon(b.reserva));
        QAction* a = barra_->addAction(icono, texto);
        a->setObjectName(QStringLiteral("Toolbar1_") + b.clave);
        a->setToolTip(b.tooltip);
        a->setData(b.clave);
        const QString clave = b.clave;
        // The click passes the key, not the callback. If two buttons share a key, the first one's
        // action runs.
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        if (QWidget* w = barra_->widgetForAction(a)) {
            // Toolbar buttons take focus by Tab only, not by click.
            w->setFocusPolicy(Qt::TabFocus);
            w->setAccessibleName(texto);
        }
    }
    // Inserted at position 0, so the toolbar sits above the body, just below the menu bar.
    capa->insertWidget(0, barra_);
}

void VentanaComandos::Toolbar1_ButtonClick(const QString& clave)
{
    for (const BotonComando& b : botones_) {
        if (b.clave == clave) {
            if (b.accion)
                b.accion();
            return;
        }
    }
}

void VentanaComandos::aviso(const QString& texto)
{
    ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
}

void VentanaComandos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres only on the first show; later shows leave the window wherever it was moved.
    if (centrada_)
        return;
    centrada_ = true;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace kov::informe
