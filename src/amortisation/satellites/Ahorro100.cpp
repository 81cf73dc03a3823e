/*
 * Shows what 100 km of fuel costs with the calculator's petrol car and diesel car, and the
 * difference between them. The constructor builds a three-row grid, each row holding a caption, a
 * result label and a currency label. It then runs Form_Load, which calls RealizarCalculos once;
 * nothing recalculates the figures afterwards. RealizarCalculos reads the four fuel inputs from
 * the shared ModeloMolvane and may refuse them through BuscarError. It passes them to
 * CalcularAhorro100, whose optional results fill the labels.
 */
#include "amortisation/satellites/Ahorro100.h"

#include "base/Compartido.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/CalculosSatelites.h"
#include "kit/Controles.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "kit/RegistroVentanas.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::amortizacion {

using namespace ui;

Ahorro100::Ahorro100(QWidget* padre)
    : ui::VentanaComandos(QStringLiteral("Ahorro100"), QStringLiteral("Ahorro cada 100km"), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    // Each row holds the caption's object name and text, then the result label's object name and
    // accessible description. Rows run in the order gasolina, gasoil, diferencia.
    const struct {
        const char* etiqueta;
        const char* texto;
        const char* resultado;
        const char* descripcion;
    } filas[] = {
        {"Label1", "Coste en gasolina cada 100 km", "CosteGasolina100", "Coste en gasolina cada 100 km"},
        {"Label4", "Coste en gasoil cada 100 km", "CosteGasoil100", "Coste en gasoil cada 100 km"},
        {"Label8", "Diferencia de costo:", "CosteDiferencia100", "Diferencia de costo"},
    };
    QLabel* resultados[3];
    for (int i = 0; i < 3; ++i) {
        QLabel* l = etiqueta(this, QString::fromLatin1(filas[i].etiqueta), QString::fromUtf8(filas[i].texto));
        resultados[i] = etiquetaResultado(this, QString::fromLatin1(filas[i].resultado),
                                          QString::fromUtf8(filas[i].descripcion));
        l->setBuddy(resultados[i]);
        // The currency labels start as "pesetas". RealizarCalculos switches all three to "Euros"
        // when the configuration asks for it.
        lblMoneda_[i] = etiqueta(this, QStringLiteral("lblMoneda%1").arg(i + 1), QStringLiteral("pesetas"));
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(resultados[i], i, 1);
        rejilla->addWidget(lblMoneda_[i], i, 2);
    }
    // The difference stands a little apart from the two costs.
    rejilla->setRowMinimumHeight(2, twips(360));
    // The loop's labels are stored under the names RealizarCalculos writes to, following the
    // table's row order.
    CosteGasolina100_ = resultados[0];
    CosteGasoil100_ = resultados[1];
    CosteDiferencia100_ = resultados[2];
    capa->addLayout(rejilla);

    QLabel* label7 = etiqueta(
        this, QStringLiteral("Label7"),
        QStringLiteral("Aviso: Aunque aparentemente sea mucho dinero la diferencia aqui calculada hay que tener en "
                       "cuenta que tambien es mucho dinero el aumento que implica el meterse en un diesel y solo "
                       "será compensado dependiendo del número de kilometros que se realizen al año."));
    label7->setWordWrap(true);
    capa->addWidget(label7);

    QPushButton* cmdAceptar = boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    connect(cmdAceptar, &QPushButton::clicked, this, &Ahorro100::cmdAceptar_Click);
    pieDeVentana(this, capa, {cmdAceptar});

    fijarTamano(4050);

    // Form_Load runs last, once every label exists, because RealizarCalculos writes straight into
    // them.
    Form_Load();
}

void Ahorro100::Form_Load() { RealizarCalculos(); }

bool Ahorro100::BuscarError()
{
    auto& m = modeloMolvane();
    const QStringList textos{m.entrada(ConsumoMedioGasolina), m.entrada(PrecioLitroGasolina),
                             m.entrada(ConsumoMedioDiesel), m.entrada(PrecioLitroGasoil)};
    // When HayCamposVaciosOCero flags the four fuel inputs, an OK-only warning is shown and true
    // is returned so the caller stops; false lets the calculation go on.
    if (!HayCamposVaciosOCero(textos))
        return false;
    aviso(QStringLiteral("Error: Hay campos vacios o igual a cero."));
    return true;
}

void Ahorro100::RealizarCalculos()
{
    auto& m = modeloMolvane();
    // The model is made ready before any input is read from it.
    m.asegurarCargado();
    const auto& cfg = estado().Configuracion;
    // With GestorErroresEntrada at 0 the inputs go unchecked. Otherwise a flagged input stops the
    // calculation here and leaves the result labels empty.
    if (cfg.GestorErroresEntrada != 0 && BuscarError())
        return;

    // Only the exact text "Euros" changes the currency; any other value keeps "pesetas".
    if (cfg.Moneda == QLatin1String("Euros"))
        for (QLabel* l : lblMoneda_)
            l->setText(QStringLiteral("Euros"));

    const Ahorro100Resultado r = CalcularAhorro100(m.entrada(ConsumoMedioGasolina), m.entrada(PrecioLitroGasolina),
                                                   m.entrada(ConsumoMedioDiesel), m.entrada(PrecioLitroGasoil));
    // Each figure is written only when CalcularAhorro100 produced it. A missing result leaves its
    // label as it was while the others still show.
    if (r.gasolina)
        CosteGasolina100_->setText(*r.gasolina);
    if (r.gasoil)
        CosteGasoil100_->setText(*r.gasoil);
    if (r.diferencia)
        CosteDiferencia100_->setText(*r.diferencia);
    // A failure is reported after whatever figures were produced have already been shown.
    if (r.fallo) {
        InformarError(QStringLiteral("Error en Ahorro100(RealizarCalculos)."), this, ui::Icono::Ninguno);
    }
}

void Ahorro100::cmdAceptar_Click() { accept(); }

} // namespace kov::amortizacion

// The name and caption here match those the constructor passes to VentanaComandos.
KOV_REGISTRAR_VENTANA(kov::amortizacion::Ahorro100, "Ahorro100", "Ahorro cada 100km");
