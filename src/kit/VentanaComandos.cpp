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
            connect(a, &QAction::triggered, this, e.accion);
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
            if (b.accion)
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
    const QSize sugerido = sizeHint();
    int ancho = std::max(sugerido.width(), twips(anchoTwips));
    // Every menu stays in sight: the menu bar (as wide as the window) would
    // hide the menus that do not fit behind its overflow button.
    if (QWidget* menus = capa->menuBar())
        ancho = std::max(ancho, menus->sizeHint().width());
    int alto = capa->hasHeightForWidth() ? std::max(capa->totalHeightForWidth(ancho), sugerido.height())
                                         : sugerido.height();
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QSize zona = s->availableGeometry().size();
        ancho = std::min(ancho, zona.width());
        alto = std::min(alto, zona.height());
    }
    setFixedSize(ancho, alto);
}

} // namespace kov::ui
