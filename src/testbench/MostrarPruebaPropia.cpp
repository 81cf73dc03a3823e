/*
 * Shows one own trial in seven line boxes and a notes box, fills them from the first selected
 * trial, and lets the base class write edits back. mostrados_ keeps the texts as they were first
 * shown, so cajas() can hand the base class both the current and the shown text of each box. After
 * a successful write, aplicadas() makes the current texts the shown ones. The notes are read
 * through textoNotas together with the notes text as stored.
 */
#include "testbench/MostrarPruebaPropia.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/core/Celdas.h"
#include "testbench/core/DatosPrueba.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::pruebas {

namespace {

// Fields 0..7 of PruebasPropias.
const CajaFicha kCajas[] = {
    {"txtNumReg", "NúmReg", "Número de registro", 0, true, true},
    {"txtTipo", "Tipo", "Tipo de prueba"},
    {"txtCoche", "Coche", "Marca y modelo del coche"},
    {"txtDuracion", "Duración", "Duración en km de la prueba", 0, true},
    {"txtOrigenDestino", "Origen - Destino", "Origen y destino de la prueba"},
    {"txtConsumoMedio", "Consumo medio", "Consumo medio aproximado"},
    {"txtVelocidadAproximada", "Velocidad Aproximada",
     "Velocidad aproximada mayoritariamente mantenida (no velocidad media)"},
    {"txtObservaciones", "Observaciones", "Observaciones generales de la prueba, datos de interés, etc ,etc..."},
};
// Index of the notes entry in kCajas; the line boxes are the entries before it.
constexpr int kObservaciones = 7;

} // namespace

MostrarPruebaPropia::MostrarPruebaPropia(QWidget* padre)
    : VentanaRegistro(QStringLiteral("MostrarPruebaPropia"), QStringLiteral("Mostrar Prueba Propia"), padre,
                      QStringLiteral("tblPruebasPropias"))
{
    auto* capa = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // cajas_ index c holds field c, for each c below the notes.
    for (int c = 0; c < kObservaciones; ++c)
        cajas_ << filaCaja(form, kCajas[c]);
    txtObservaciones_ = new QPlainTextEdit(this);
    txtObservaciones_->setObjectName(QString::fromUtf8(kCajas[kObservaciones].nombre));
    txtObservaciones_->setToolTip(QString::fromUtf8(kCajas[kObservaciones].tooltip));
    txtObservaciones_->setAccessibleName(QString::fromUtf8(kCajas[kObservaciones].tooltip));
    // Tab leaves the notes box instead of typing a tab character.
    txtObservaciones_->setTabChangesFocus(true);
    // Four lines tall plus a margin of 12 pixels.
    txtObservaciones_->setFixedHeight(txtObservaciones_->fontMetrics().lineSpacing() * 4 + 12);
    fila(form, QString::fromUtf8(kCajas[kObservaciones].caption), txtObservaciones_);
    capa->addLayout(form);

    cmdAplicar_ = ui::boton(this, QStringLiteral("cmdAplicar"), QStringLiteral("Aplicar cambios"));
    cmdAplicar_->setToolTip(QStringLiteral("Aplicar cambios y salir"));
    // No default button: Enter in a box moves on (VentanaRegistro).
    auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdAceptar->setToolTip(QStringLiteral("Salir de la muestra"));
    ui::pieDeVentana(this, capa, {cmdAplicar_, cmdAceptar});
    connect(cmdAplicar_, &QPushButton::clicked, this, [this] { AplicarCambios(); });
    // Aceptar rejects the dialog and leaves without applying; only AplicarCambios accepts.
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::reject);
    fijarTamano(6500);

    // Form_Load: without the own trials' current row the window does not open.
    if (!hayRegistro())
        return;
    const DatosPrueba& d = PruebaSeleccionada1();
    for (int c = 0; c < kObservaciones; ++c)
        cajas_[c]->setText(ui::TextoEdicion(d.campo(c + 1)));
    observacionesGuardadas_ = TextoValor(d.campo(kObservaciones + 1));
    txtObservaciones_->setPlainText(observacionesGuardadas_);
    // Recorded only after every box is filled, so each entry is what its box showed at opening.
    for (int c = 0; c <= kObservaciones; ++c)
        mostrados_ << textoCaja(c);
    // A read-only source locks all eight controls and disables applying.
    if (soloLecturaOrigen()) {
        QList<QWidget*> controles(cajas_.cbegin(), cajas_.cend());
        soloLectura(controles << txtObservaciones_);
        cmdAplicar_->setEnabled(false);
    }
}

QString MostrarPruebaPropia::textoCaja(int campo) const
{
    return campo == kObservaciones ? textoNotas(txtObservaciones_, observacionesGuardadas_) : cajas_[campo]->text();
}

QWidget* MostrarPruebaPropia::controlDe(int campo) const
{
    if (campo == kObservaciones)
        return txtObservaciones_;
    // A field out of range gives a null control.
    return campo >= 0 && campo < cajas_.size() ? cajas_[campo] : nullptr;
}

QList<CajaRegistro> MostrarPruebaPropia::cajas() const
{
    QList<CajaRegistro> cajas;
    if (mostrados_.isEmpty())
        return cajas; // no row shown
    for (int c = 0; c <= kObservaciones; ++c)
        cajas << CajaRegistro{c, textoCaja(c), QString::fromUtf8(kCajas[c].caption), kCajas[c].entero16,
                              kCajas[c].unico, mostrados_.value(c)};
    return cajas;
}

void MostrarPruebaPropia::aplicadas()
{
    // After a write, the current texts become the shown ones, so a later comparison starts from
    // them.
    for (int c = 0; c <= kObservaciones; ++c)
        mostrados_[c] = textoCaja(c);
}

void MostrarPruebaPropia::AplicarCambios()
{
    // The dialog closes only when aplicar succeeds; otherwise it stays open with the edits.
    if (aplicar())
        accept();
}

} // namespace kov::pruebas

KOV_REGISTRAR_VENTANA(kov::pruebas::MostrarPruebaPropia, "MostrarPruebaPropia", "Mostrar Prueba Propia");
