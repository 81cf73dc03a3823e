/*
 * A 28-step wizard that asks, one at a time, for each calculator input listed in entradasPasos and
 * stores every answer in ModeloMolvane as typed. contador_ holds the number of the question on
 * screen, with 0 meaning the welcome text. Each press of "Seguir" stores the answer to the current
 * question before showing the next, so the 28th answer is stored by the press that also accepts
 * the window. "Cancelar" closes the window and then runs the calculator's reset.
 */
#include "amortisation/satellites/Asistente.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::amortizacion {

using namespace ui;

// This order is the order of the questions. Steps 1 to 11 fill the diesel inputs and 12 to 22 the
// petrol ones. Steps 23 to 28 run from Interes to BeneficioMinimo.
const std::array<Entrada, Asistente::Pasos>& Asistente::entradasPasos()
{
    static const std::array<Entrada, Pasos> pasos{
        PrecioCocheDiesel,    ConsumoMedioDiesel,    PrecioLitroGasoil,    DieselPrecio2mano,
        DieselMantenimiento,  SeguroDieselTR,        SeguroDieselTRanos,   SeguroDieselT,
        SeguroDieselTanos,    CirculacionDiesel,     RenoveDiesel,         PrecioCocheGasolina,
        ConsumoMedioGasolina, PrecioLitroGasolina,   GasolinaPrecio2mano,  GasolinaMantenimiento,
        SeguroGasolinaTR,     SeguroGasolinaTRanos,  SeguroGasolinaT,      SeguroGasolinaTanos,
        CirculacionGasolina,  RenoveGasolina,        Interes,              InteresAnos,
        InteresInversion,     Duracion,              KMalano,              BeneficioMinimo,
    };
    return pasos;
}

Asistente::Asistente(QWidget* padre)
    : ui::VentanaComandos(QStringLiteral("Asistente"), QStringLiteral("Asistente de introducción de datos"), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    cabecera->addStretch();
    lblPasol_ = etiqueta(this, QStringLiteral("lblPasol"), QStringLiteral("Paso"));
    lblPaso_ = etiqueta(this, QStringLiteral("lblPaso"), QString());
    // lblPaso_ only ever shows text such as "4 de 28", so it gets its own accessible name.
    lblPaso_->setAccessibleName(QStringLiteral("Paso"));
    cabecera->addWidget(lblPasol_);
    cabecera->addWidget(lblPaso_);
    capa->addLayout(cabecera);

    lblExplicacion_ = etiqueta(this, QStringLiteral("lblExplicacion"), QString());
    lblExplicacion_->setWordWrap(true);
    // Room for the longest question.
    lblExplicacion_->setMinimumHeight(lblExplicacion_->fontMetrics().height() * 4);
    lblExplicacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    capa->addWidget(lblExplicacion_);

    txtEntrada_ = cajaTexto(this, QStringLiteral("txtEntrada"), QStringLiteral("Respuesta"));
    txtEntrada_->setFixedWidth(twips(2175));
    // The question label is the answer box's buddy, so the box is described by the question above
    // it.
    lblExplicacion_->setBuddy(txtEntrada_);
    capa->addWidget(txtEntrada_);

    QPushButton* cmdCancelar = boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    QPushButton* cmdSeguir = boton(this, QStringLiteral("cmdSeguir"), QStringLiteral("Seguir"), true);
    for (QPushButton* b : {cmdCancelar, cmdSeguir})
        b->setFixedSize(twips(1335), twips(495));
    pieDeVentana(this, capa, {cmdCancelar, cmdSeguir});
    connect(cmdCancelar, &QPushButton::clicked, this, &Asistente::cmdCancelar_Click);
    connect(cmdSeguir, &QPushButton::clicked, this, &Asistente::cmdSeguir_Click);

    fijarTamano(4680);

    // The model is made ready before any answer can be stored into it.
    modeloMolvane().asegurarCargado();
    Form_Load();
}

void Asistente::Form_Load()
{
    // Resetting the counter to 0 makes the next "Seguir" show the first question.
    contador_ = 0;
    lblExplicacion_->setText(QStringLiteral("Asistente de entrada de datos, pulse seguir para comenzar"));
    // Until the first step only the welcome text and the buttons show.
    lblPaso_->setVisible(false);
    lblPasol_->setVisible(false);
    txtEntrada_->setVisible(false);
    // The window opens on "Seguir": a key pressed to start never reaches
    // "Cancelar", which empties every input of the calculator.
    if (auto* seguir = findChild<QPushButton*>(QStringLiteral("cmdSeguir")))
        seguir->setFocus();
}

void Asistente::entrada(const QString& pregunta)
{
    // The counter advances before the display changes, so "n de 28" numbers the question now
    // shown. Starting from 0, the first call shows "1 de 28".
    ++contador_;
    lblPaso_->setText(QString::number(contador_) + QStringLiteral(" de 28"));
    lblExplicacion_->setText(pregunta);
    // The box is emptied for each question, so one step's answer never carries over into the next.
    txtEntrada_->clear();
    txtEntrada_->setAccessibleDescription(pregunta);
    txtEntrada_->setFocus();
}

void Asistente::cmdSeguir_Click()
{
    lblPaso_->setVisible(true);
    lblPasol_->setVisible(true);
    txtEntrada_->setVisible(true);

    auto& m = modeloMolvane();
    const auto& pasos = entradasPasos();
    const int c = contador_;
    // For example, with contador_ at 3 the box's text is stored into pasos[2], PrecioLitroGasoil.
    // Then the help text of pasos[3], DieselPrecio2mano, is asked and the counter becomes 4.
    if (c == 0) {
        entrada(ModeloMolvane::ayudaControl(pasos[0]));
    } else if (c >= 1 && c < Pasos) {
        m.ponerEntrada(pasos[static_cast<size_t>(c - 1)], txtEntrada_->text());
        entrada(ModeloMolvane::ayudaControl(pasos[static_cast<size_t>(c)]));
    } else if (c == Pasos) {
        m.ponerEntrada(pasos[Pasos - 1], txtEntrada_->text());
        accept();
    }
}

void Asistente::cmdCancelar_Click()
{
    // The wizard closes first; the calculator's reset (with its own
    // confirmation) then clears every input, typed here or not.
    reject();
    modeloMolvane().ProcesoInicializar();
}

} // namespace kov::amortizacion

// The name and caption here match those the constructor passes to VentanaComandos.
KOV_REGISTRAR_VENTANA(kov::amortizacion::Asistente, "Asistente", "Asistente de introducción de datos");
