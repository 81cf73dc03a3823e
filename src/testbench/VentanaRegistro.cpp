#include "testbench/VentanaRegistro.h"

#include "base/Enlace.h"
#include "kit/Controles.h"
#include "testbench/VentanaTabla.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace kov::pruebas {

VentanaRegistro::VentanaRegistro(const QString& nombre, const QString& titulo, QWidget* padre,
                                 const QString& nombreEnlace)
    : VentanaComandos(nombre, titulo, padre)
{
    if (padre) {
        enlace_ = padre->findChild<bd::Enlace*>(nombreEnlace);
        chkModoSoloLectura_ = padre->findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"));
    }
}

bool VentanaRegistro::hayRegistro()
{
    const bool hay = enlace_ && enlace_->hayRegistro();
    if (!hay)
        setProperty("kovNoMostrar", true);
    return hay;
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
    fila(form, QString::fromUtf8(c.caption), e);
    return e;
}

bool VentanaRegistro::escribir(const QList<CajaRegistro>& cajas)
{
    // Read-only mode holds here too: the boxes may change, the row may not.
    if (soloLecturaOrigen()) {
        aviso(kSoloLecturaActivado);
        return false;
    }
    const QString error = enlace_ ? EscribirCajas(*enlace_, cajas) : kSinRegistro;
    if (!error.isEmpty()) {
        // The edit stays on screen so it can be put right.
        aviso(error);
        return false;
    }
    return true;
}

} // namespace kov::pruebas
