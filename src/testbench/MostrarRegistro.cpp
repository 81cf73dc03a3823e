/*
 * Shows the row the opener's grid cursor was on, in thirteen line edits and an editable fuel
 * combo, and writes the edited texts back through the base window's aplicar(). The constructor
 * builds the boxes from kCajas and fills them with MostrarDatos, which also takes a snapshot of
 * what they show in mostrados_. cajas() pairs each field's current text with that snapshot so the
 * base can detect unapplied edits. aplicadas() refreshes the snapshot after a successful write.
 * Any text change enables cmdAplicar_; the constructor disables it again after loading, and so
 * does each write. The Herramientas conversions rewrite only the three consumption boxes.
 */
#include "testbench/MostrarRegistro.h"

#include "base/Estado.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/core/Celdas.h"
#include "testbench/core/DatosPrueba.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

namespace kov::pruebas {

namespace {

// Fields 1..13 of Pruebas, in table order; groups: 1 Aceleración,
// 2 Recuperaciones, 3 Consumos.
const CajaFicha kCajas[] = {
    {"txtMarca", "Marca", "Marca del vehiculo", 0},
    {"txtModelo", "Modelo", "Modelo ", 0},
    {"txtPotenciaOficial", "Potencia", "Potencia oficial suministrada por la marca", 0},
    {"txtVelocidadMaxima", "Velocidad max", "Velocidad máxima oficial suministrada por la marca", 0},
    {"txtPotenciaBanco", "Potencia en banco", "Potencia mostrada en un banco de pruebas", 0},
    {"txtAceleracion0_100", "0-100km/h", "Aceleración de 0 a 100 km/h", 1},
    {"txtAceleracion0_400", "0-400m", "Aceleración de 0 a 400m", 1},
    {"txtAceleracion0_1000", "0-1000m", "Aceleración de 0 a 1000m", 1},
    {"txtRecuperacion80_120_4º", "80-120 en 4º", "Recuperación de 80 a 120 en 4º", 2},
    {"txtRecuperacion80_120_5º", "80-120 en 5º", "Recuperación de 80 a 120 en 5º", 2},
    {"txtConsumoCarretera", "Carretera", "Consumo en carretera a 95km/h", 3},
    {"txtConsumoAutopista", "Autopista", "COnsumo en autopista a 120km/h", 3},
    {"txtConsumoCiudad", "Ciudad", "Consumo en ciudad a una media de 25km/h", 3},
};
// The fuel is field 14, one past the thirteen entries of kCajas. Loops over 1..kCampoCombustible
// therefore cover every field, with textoCaja and controlDe sending field 14 to the combo.
constexpr int kCampoCombustible = 14;
// Field 11 is the first of the three consumption boxes, so Convertir reads and rewrites
// cajas_[10], cajas_[11] and cajas_[12].
constexpr int kPrimerConsumo = 11;

} // namespace

MostrarRegistro::MostrarRegistro(QWidget* padre)
    : VentanaRegistro(QStringLiteral("MostrarRegistro"), QStringLiteral("Mostrar registro banco de pruebas"), padre,
                      QStringLiteral("tblHistorico"))
{
    auto* capa = new QVBoxLayout(this);
    auto* general = new QFormLayout;
    // The array is indexed by CajaFicha::grupo. Group 0 is the top form, and groups 1..3 are
    // filled by the loop below, so every kCajas entry has a non-null form before the boxes are
    // made.
    QFormLayout* grupos[4] = {general, nullptr, nullptr, nullptr};
    const char* titulos[4] = {"", "Aceleración", "Recuperaciones", "Consumos"};
    auto* filaGrupos = new QHBoxLayout;
    // Starts at 1 because group 0 has no frame; its empty title is never used.
    for (int g = 1; g <= 3; ++g) {
        auto* caja = new QGroupBox(QString::fromUtf8(titulos[g]), this);
        grupos[g] = new QFormLayout(caja);
        filaGrupos->addWidget(caja);
    }
    for (const CajaFicha& c : kCajas) {
        auto* e = filaCaja(grupos[c.grupo], c);
        // setText in MostrarDatos also emits textChanged. That is why the constructor disables the
        // button again once the boxes are filled.
        connect(e, &QLineEdit::textChanged, this, [this] { cmdAplicar_->setEnabled(true); });
        // The order of kCajas is kept, so field k is always cajas_[k - 1].
        cajas_ << e;
    }
    txtCombustible_ = new QComboBox(this);
    txtCombustible_->setObjectName(QStringLiteral("txtCombustible"));
    txtCombustible_->setEditable(true);
    txtCombustible_->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    txtCombustible_->setToolTip(QStringLiteral("Combustible: diesel o gasolina"));
    txtCombustible_->setAccessibleName(QStringLiteral("Combustible"));
    fila(general, QStringLiteral("Combustible"), txtCombustible_);
    // The tab key follows the screen: the fuel closes the top block, before the frames.
    setTabOrder(cajas_[4], txtCombustible_);
    setTabOrder(txtCombustible_, cajas_[5]);
    // Any change of the fuel's text counts, typed or not.
    connect(txtCombustible_, &QComboBox::editTextChanged, this, [this] { cmdAplicar_->setEnabled(true); });
    capa->addLayout(general);
    capa->addLayout(filaGrupos);

    // The text-change lambdas above read cmdAplicar_ only when they fire. Boxes must therefore not
    // be given text before this line; MostrarDatos runs after it.
    cmdAplicar_ = ui::boton(this, QStringLiteral("cmdAplicar"), QStringLiteral("Aplicar cambios"));
    cmdAplicar_->setToolTip(QStringLiteral("Aplicar cambios realizados sobre el registro"));
    // No default button: Enter in a box moves on (VentanaRegistro).
    auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    cmdAceptar->setToolTip(QStringLiteral("Aceptar y salir sin aplicar cambios"));
    ui::pieDeVentana(this, capa, {cmdAplicar_, cmdAceptar});
    connect(cmdAplicar_, &QPushButton::clicked, this, [this] { AplicarCambios(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { ProcesoSalir(); });

    ponerComandos(
        capa,
        {{QStringLiteral("&Mostrar"), QStringLiteral("menuMostrar"),
          {{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Convertir consumos en costes"), QStringLiteral("menuConvertirConsumosCostes"),
            [this] { Convertir(Sentido::ConsumosACostes); }},
           {QStringLiteral("&Convertir costes en consumos"), QStringLiteral("menuConvertirCostesConsumos"),
            [this] { Convertir(Sentido::CostesAConsumos); }}}},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
        {});
    // No tool bar commands are passed to ponerComandos (the empty list), so the bar is hidden.
    barra()->hide();
    fijarTamano(7000);

    // Form_Load: without a current test of the bench the window does not open.
    if (!hayRegistro())
        return;
    MostrarDatos();
    // Read-only is taken from the opener's checkbox as it stands when this window opens.
    if (soloLecturaOrigen())
        DesactivarCampos();
    // Last step, after every setText and setEditText above has enabled it.
    cmdAplicar_->setEnabled(false);
}

void MostrarRegistro::MostrarDatos()
{
    // Runs k over 1..13, one box per kCajas entry.
    for (int k = 1; k <= cajas_.size(); ++k)
        cajas_[k - 1]->setText(ui::TextoEdicion(valor(k)));
    txtCombustible_->setEditText(TextoValor(valor(kCampoCombustible)));
    // The snapshot is taken from the boxes rather than the raw values. The later comparison is
    // then text against text in the same form, so a value that only formats differently does not
    // count as an edit.
    mostrados_.clear();
    for (int k = 1; k <= kCampoCombustible; ++k)
        mostrados_ << textoCaja(k);
}

void MostrarRegistro::DesactivarCampos()
{
    // Shown read-only: still reached by Tab and read out, never edited.
    QList<QWidget*> controles(cajas_.cbegin(), cajas_.cend());
    soloLectura(controles << txtCombustible_);
}

// Expects campo in 1..14: 14 reads the combo, and anything else indexes cajas_ directly.
QString MostrarRegistro::textoCaja(int campo) const
{
    return campo == kCampoCombustible ? txtCombustible_->currentText() : cajas_[campo - 1]->text();
}

QWidget* MostrarRegistro::controlDe(int campo) const
{
    if (campo == kCampoCombustible)
        return txtCombustible_;
    // Out-of-range fields give null, so the base's escribir simply moves the focus nowhere.
    return campo >= 1 && campo <= cajas_.size() ? cajas_[campo - 1] : nullptr;
}

QList<CajaRegistro> MostrarRegistro::cajas() const
{
    QList<CajaRegistro> cajas;
    // An empty snapshot means no row was loaded. The base then finds nothing to write and no
    // unapplied change, so closing asks nothing.
    if (mostrados_.isEmpty())
        return cajas; // no row shown
    for (int k = 1; k <= kCampoCombustible; ++k)
        cajas << CajaRegistro{k, textoCaja(k),
                              k == kCampoCombustible ? QStringLiteral("Combustible")
                                                     : QString::fromUtf8(kCajas[k - 1].caption),
                              false, false, mostrados_.value(k - 1)};
    return cajas;
}

void MostrarRegistro::aplicadas()
{
    // Called by the base only after escribir succeeded.
    cmdAplicar_->setEnabled(false);
    // What the boxes show is what is stored now.
    for (int k = 1; k <= kCampoCombustible; ++k)
        mostrados_[k - 1] = textoCaja(k);
}

// Conversions may change the screen only; under read-only nothing is written.
void MostrarRegistro::AplicarCambios() { aplicar(); }

void MostrarRegistro::Convertir(Sentido sentido)
{
    QStringList valores, nombres;
    // k takes 11, 12 and 13: the Carretera, Autopista and Ciudad boxes, with their captions passed
    // along for the message.
    for (int k = kPrimerConsumo; k < kPrimerConsumo + 3; ++k) {
        valores << cajas_[k - 1]->text();
        nombres << QString::fromUtf8(kCajas[k - 1].caption);
    }
    // The diesel and petrol prices come from the shared configuration; the fuel text picks between
    // them.
    const RegistroConfiguracion& cfg = estado().Configuracion;
    const Conversion c = ConvertirConsumos(valores, nombres, txtCombustible_->currentText(), cfg.PrecioGasoil,
                                           cfg.PrecioGasolina, sentido);
    for (int i = 0; i < 3; ++i)
        if (cajas_[kPrimerConsumo - 1 + i]->text() != c.valores[i])
            cajas_[kPrimerConsumo - 1 + i]->setText(c.valores[i]);
    const QString m = MensajeConversion(c);
    // An empty message means there is nothing to report.
    if (!m.isEmpty())
        aviso(m);
}

void MostrarRegistro::MostrarAcercaDe() { aviso(QStringLiteral("Mostrar Registro versión ") + QStringLiteral("1.0")); }

} // namespace kov::pruebas

// Registers the window under the name that Pruebas::dbgHistorico_DblClick passes to
// RegistroVentanas::abrir.
KOV_REGISTRAR_VENTANA(kov::pruebas::MostrarRegistro, "MostrarRegistro", "Mostrar registro banco de pruebas");
