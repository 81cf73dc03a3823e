#include "kit/VentanaComandos.h"

#include "base/Compartido.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/BarraHerramientas.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace kov::ui {

int twips(int t) { return (t * 96 + 720) / 1440; }

VentanaComandos::VentanaComandos(const QString& nombre, const QString& titulo, QWidget* padre)
    : DialogoCentrado(padre)
{
    setObjectName(nombre);
    setWindowTitle(titulo);
    setAccessibleName(titulo);
    setModal(true);
}

void VentanaComandos::ponerComandos(QBoxLayout* capa, const QList<MenuComandos>& menus,
                                    const QList<BotonComando>& botones)
{
    auto* barraMenus = new QMenuBar(this);
    for (const MenuComandos& m : menus) {
        QMenu* menu = barraMenus->addMenu(m.texto);
        if (!m.nombre.isEmpty())
            menu->setObjectName(m.nombre);
        menu->setAccessibleName(QString(m.texto).remove(u'&'));
        for (const ComandoMenu& e : m.entradas) {
            if (e.texto.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(e.texto);
            a->setObjectName(e.nombre);
            // A choice ticked in a menu (an order) settles what is typed
            // itself, and puts the tick back when the user keeps it.
            const bool sale = e.nombre == QLatin1String("menuSalir");
            connect(a, &QAction::triggered, this, [this, a, sale, accion = e.accion] {
                if (accion && (a->isCheckable() || asentarRejillas(sale)))
                    accion();
            });
        }
    }
    capa->setMenuBar(barraMenus);

    botones_ = botones;
    barra_ = barraHerramientas(this);
    barra_->setFixedHeight(twips(420));
    for (const BotonComando& b : botones_) {
        const QString texto = b.tooltip.isEmpty() ? b.clave : b.tooltip;
        QAction* a = barra_->addAction(icono(this, b.tema, b.reserva), texto);
        a->setObjectName(QStringLiteral("Toolbar1_") + b.clave);
        a->setToolTip(b.tooltip);
        a->setData(b.clave);
        const QString clave = b.clave;
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        const QString nombre = (b.nombre.isEmpty() ? texto : b.nombre) + (b.accion ? QString() : sinFuncion());
        teclaDeBarra(barra_, a, nombre, nombre);
    }
    capa->insertWidget(0, barra_);
}

void VentanaComandos::Toolbar1_ButtonClick(const QString& clave)
{
    for (const BotonComando& b : botones_) {
        if (b.clave == clave) {
            // One box at a time: what waits refused in a grid is settled
            // before the command asks or does anything.
            if (b.accion && asentarRejillas(clave == QLatin1String("Salir")))
                b.accion();
            return;
        }
    }
}

void VentanaComandos::setTextosLog(const QString& entrada, const QString& salida)
{
    textoSalida_ = salida;
    if (!entrada.isEmpty())
        EscribirLogInformacion(entrada);
}

void VentanaComandos::ProcesoSalir()
{
    // A new row kept unstored keeps the window open, and nothing is logged.
    if (!puedeCerrarse())
        return;
    if (!textoSalida_.isEmpty())
        EscribirLogInformacion(textoSalida_);
    close();
}

QString VentanaComandos::textoErrorSinDeterminar(const QString& procedimiento) const
{
    const QString ventana = nombreErrores_.isEmpty() ? objectName() : nombreErrores_;
    return ventana + u'(' + procedimiento + QStringLiteral("): Error sin determinar.");
}

void VentanaComandos::errorSinDeterminar(const QString& procedimiento)
{
    InformarError(textoErrorSinDeterminar(procedimiento), this);
}

void VentanaComandos::aviso(const QString& texto)
{
    Mensaje(texto, Botones::Aceptar, QString(), Icono::Ninguno, this);
}

bool VentanaComandos::confirmarBorrarTodo()
{
    aviso(QStringLiteral("Este proceso borra todos los registros de la tabla para dejarla\r\n"
                         "en blanco y asi poder empezar a introducir sus propios datos\r\n"
                         "en lugar de los datos de ejemplo que vienen de serie."));
    return PreguntarSeguro(QStringLiteral("          Va a borrar todos los registros de la tabla. ")) == vbYes
        && PreguntarSeguro(QStringLiteral("          Asegurese de lo que va a hacer, eliminara todo.")) == vbYes;
}

void VentanaComandos::noImplementado() { aviso(textoNoImplementado()); }

void VentanaComandos::fijarTamano(int anchoTwips)
{
    QLayout* capa = layout();
    capa->activate();
    int ancho = std::max(sizeHint().width(), twips(anchoTwips));
    // Every menu stays in sight: the menu bar (as wide as the window) would
    // hide the menus that do not fit behind its overflow button.
    if (QWidget* menus = capa->menuBar())
        ancho = std::max(ancho, menus->sizeHint().width());
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        ancho = std::min(ancho, s->availableGeometry().width());
    fijado_ = QSize(ancho, altoPara(ancho));
    setFixedSize(fijado_);
}

int VentanaComandos::altoPara(int ancho) const
{
    QLayout* capa = layout();
    const int sugerido = sizeHint().height();
    int alto = capa->hasHeightForWidth() ? std::max(capa->totalHeightForWidth(ancho), sugerido) : sugerido;
    return std::min(alto, altoMaximo());
}

int VentanaComandos::altoMaximo() const
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QWIDGETSIZE_MAX;
    // The frame is on the screen too, once there is one.
    const int marco = isVisible() ? frameGeometry().height() - height() : 0;
    return s->availableGeometry().height() - marco;
}

bool VentanaComandos::event(QEvent* e)
{
    const bool r = QDialog::event(e);
    // A message that wraps onto more lines than its label has: the window
    // keeps its width and grows by the lines missing, up to the screen. A
    // label's new text does not always reach the window as a layout
    // request, but it always asks the window to repaint.
    const bool cambio = e->type() == QEvent::LayoutRequest || e->type() == QEvent::UpdateRequest;
    if (cambio && !fijado_.isEmpty() && size() == fijado_ && minimumSize() == fijado_) {
        // The layout shares what the window gains among its rows: a few
        // rounds, laid out at once, until every label has its lines.
        // (Each short label adds a pixel, for what the sharing rounds off.)
        for (int vuelta = 0; vuelta < 8 && fijado_.height() < altoMaximo(); ++vuelta) {
            int falta = 0;
            int cortas = 0;
            for (QLabel* l : findChildren<QLabel*>())
                if (l->wordWrap() && l->isVisible() && l->window() == this) {
                    const int f = l->heightForWidth(l->width()) - l->height();
                    falta = std::max(falta, f);
                    cortas += f > 0;
                }
            if (falta <= 0)
                break;
            fijado_.setHeight(std::min(fijado_.height() + falta + cortas - 1, altoMaximo()));
            setFixedSize(fijado_);
            layout()->setGeometry(rect());
        }
    }
    return r;
}

} // namespace kov::ui
