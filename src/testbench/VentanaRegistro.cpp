#include "testbench/VentanaRegistro.h"

#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/VentanaTabla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <limits>

namespace kov::pruebas {

VentanaRegistro::VentanaRegistro(const QString& nombre, const QString& titulo, QWidget* padre,
                                 const QString& nombreEnlace)
    : VentanaComandos(nombre, titulo, padre)
{
    if (padre) {
        enlace_ = padre->findChild<bd::Enlace*>(nombreEnlace);
        chkModoSoloLectura_ = padre->findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"));
        // The record the opener's cursor is on as the window opens.
        for (const bd::RejillaEnlazada* r : padre->findChildren<bd::RejillaEnlazada*>())
            if (enlace_ && r->enlace() == enlace_)
                if (const bd::Cursor c = r->cursor(); c.enRegistro() && enlace_->contiene(*c.rowid))
                    registro_ = c.rowid;
    }
}

bool VentanaRegistro::hayRegistro()
{
    const bool hay = enlace_ && registro_;
    if (!hay)
        setProperty("kovNoMostrar", true);
    return hay;
}

QVariant VentanaRegistro::valor(int campo) const
{
    return enlace_ && registro_ ? enlace_->valor(*registro_, campo) : QVariant();
}

bool VentanaRegistro::soloLecturaOrigen() const { return chkModoSoloLectura_ && chkModoSoloLectura_->isChecked(); }

void VentanaRegistro::fila(QFormLayout* form, const QString& caption, QWidget* control)
{
    auto* l = new QLabel(caption, this);
    l->setBuddy(control);
    form->addRow(l, control);
}

QLineEdit* VentanaRegistro::filaCaja(QFormLayout* form, const CajaFicha& c)
{
    auto* e = ui::cajaTexto(this, QString::fromUtf8(c.nombre), QString::fromUtf8(c.tooltip));
    e->setMaxLength(std::numeric_limits<int>::max());
    fila(form, QString::fromUtf8(c.caption), e);
    return e;
}

void VentanaRegistro::soloLectura(const QList<QWidget*>& controles)
{
    for (QWidget* w : controles) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(true);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            t->setReadOnly(true);
        else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            c->lineEdit()->setReadOnly(true);
    }
}

QString VentanaRegistro::textoNotas(const QPlainTextEdit* caja, const QString& guardado)
{
    const QString fin = guardado.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString t = caja->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, fin);
    t.replace(QChar::LineSeparator, fin);
    return t;
}

bool VentanaRegistro::escribir(const QList<CajaRegistro>& cajas)
{
    // Read-only mode holds here too: the boxes may change, the row may not.
    if (soloLecturaOrigen()) {
        aviso(kSoloLecturaActivado);
        return false;
    }
    int rechazada = -1;
    const QString error = enlace_ && registro_ ? EscribirCajas(*enlace_, *registro_, cajas, &rechazada) : kSinRegistro;
    if (!error.isEmpty()) {
        // The edit stays on screen so it can be put right, and the focus
        // goes to the box the message names.
        aviso(error);
        if (QWidget* caja = rechazada >= 0 ? controlDe(rechazada) : nullptr)
            caja->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool VentanaRegistro::aplicar()
{
    if (!escribir(cajas()))
        return false;
    aplicadas();
    return true;
}

bool VentanaRegistro::cambiosSinAplicar() const
{
    if (soloLecturaOrigen())
        return false;
    for (const CajaRegistro& c : cajas())
        if (c.mostrado && c.texto != *c.mostrado)
            return true;
    return false;
}

void VentanaRegistro::done(int r)
{
    if (cambiosSinAplicar()) {
        const int respuesta = ui::Mensaje(kPreguntaCambiosSinAplicar, ui::Botones::SiNoCancelar, QString(),
                                          ui::Icono::Pregunta, this);
        if (respuesta == ui::vbYes) {
            // A value the row refuses has been told: the window stays on it.
            if (!aplicar())
                return;
        } else if (respuesta != ui::vbNo) {
            return; // stay, with the edits as they are
        }
    }
    VentanaComandos::done(r);
}

void VentanaRegistro::keyPressEvent(QKeyEvent* e)
{
    const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!intro || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        VentanaComandos::keyPressEvent(e);
        return;
    }
    // Here comes the Enter a box left unanswered (a focused button is
    // pressed by the kit, ui::Accesibilidad): it never reaches a default
    // button, which would leave with the edits unapplied.
    QWidget* foco = focusWidget();
    if (qobject_cast<QLineEdit*>(foco) || qobject_cast<QComboBox*>(foco))
        focusNextChild();
    e->accept();
}

} // namespace kov::pruebas
