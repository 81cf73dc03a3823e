/*
 * Works out a weighted average consumption for the diesel car and the petrol car. It uses each
 * car's urban and extra-urban litres per 100 km and how many of every 100 kilometres are urban and
 * extra-urban. ProcesoCalcular may refuse empty or zero boxes through BuscarError, then runs
 * procesar for each car, which passes the texts to ConsumoPonderado and shows its result. cifras_
 * records whether the result labels hold figures from a calculation. "Aplicar" recalculates and,
 * only if both cars succeed, writes both results into the calculator.
 */
#include "amortisation/satellites/PersConsumo.h"

#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/CalculosSatelites.h"
#include "kit/Controles.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kov::amortizacion {

using namespace ui;

namespace {
// The %1 placeholder takes the car's version, "diesel" or "gasolina".
const QString kTooltipExtraurbano = QStringLiteral(
    "Nº de litros/100km de consumo extraurbano en %1, hay que tener en cuenta que no es lo mismo el consumo "
    "extraurbano a 90/100 que el consumo extraurbano a 120/140");
} // namespace

PersConsumo::PersConsumo(QWidget* padre)
    : ui::VentanaComandos(QStringLiteral("PersConsumo"), QStringLiteral("Personalizar consumo"), padre)
{
    auto* capa = new QVBoxLayout(this);
    ponerComandos(
        capa,
        {
            {QStringLiteral("&Consumo"),
             QStringLiteral("menuConsumo"),
             {
                 {QStringLiteral("&Calcular"), QStringLiteral("menuAplicar"), [this] { ProcesoCalcular(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Salir sin aceptar"), QStringLiteral("menuSalirSinAceptar"),
                  [this] { ProcesoSalir(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Salir aceptando"), QStringLiteral("menuSalirAceptando"),
                  [this] { ProcesoSalirAceptando(); }},
             }},
            {QStringLiteral("&Herramientas"),
             QStringLiteral("menuHerramientas"),
             {
                 {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), [this] { HacerEjemplo(); }},
                 {QStringLiteral("&Porcentajes consumo ponderado"), QStringLiteral("menuConsumoPonderado"),
                  [this] { PonerPorcentajesConsumoPonderado(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), [this] { ProcesoInicializar(); }},
             }},
            {QStringLiteral("&Ayuda"),
             QStringLiteral("menuAyuda"),
             {
                 {QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }},
             }},
        },
        {
            {QStringLiteral("Salir"), QStringLiteral("Salir sin aplicar consumo"), "window-close",
             QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
            {QStringLiteral("Aplicar"), QStringLiteral("Salir aplicando consumo"), "dialog-ok-apply",
             QStyle::SP_DialogApplyButton, [this] { ProcesoSalirAceptando(); }},
            {QStringLiteral("Calcular"), QStringLiteral("Calcular el consumo medio"), "accessories-calculator",
             QStyle::SP_FileDialogDetailedView, [this] { ProcesoCalcular(); }},
            {QStringLiteral("Inicializar"), QStringLiteral("Inicializa campos"), "edit-clear",
             QStyle::SP_DialogResetButton, [this] { ProcesoInicializar(); }},
            {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar ejemplo"), "document-open",
             QStyle::SP_FileDialogContentsView, [this] { HacerEjemplo(); }},
            {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
             QStyle::SP_DialogHelpButton, [this] { MostrarAyuda(); }},
            {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about",
             QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }},
        });

    // One frame per version: urban, extra-urban and the weighted result.
    const auto marco = [this](const QString& titulo, const QString& version, const QString& sufijo,
                              QLineEdit*& urbano, QLineEdit*& extra, QLabel*& medio) {
        auto* grupo = new QGroupBox(titulo, this);
        grupo->setObjectName(QStringLiteral("frm") + sufijo);
        auto* f = new QFormLayout(grupo);
        // The references passed in are the members themselves, so each frame's boxes and result
        // label land in the matching fields. With sufijo "Diesel" the boxes are named
        // "txtDieselUrbano" and "txtDieselExtraurbano".
        urbano = cajaTexto(grupo, QStringLiteral("txt%1Urbano").arg(sufijo),
                           QStringLiteral("Nº de litros/100km de consumo urbano en %1").arg(version));
        extra = cajaTexto(grupo, QStringLiteral("txt%1Extraurbano").arg(sufijo), kTooltipExtraurbano.arg(version));
        medio = etiquetaResultado(grupo, QStringLiteral("lbl%1ConsumoMedio").arg(sufijo),
                                  QStringLiteral("Consumo medio en %1").arg(version));
        f->addRow(QStringLiteral("Consumo urbano:"), urbano);
        f->addRow(QStringLiteral("Consumo extraurbano:"), extra);
        // The two frames' results look alike: each is heard with its fuel,
        // as a screen reader names a frame only as the focus enters it.
        auto* rotuloMedio = etiqueta(grupo, QStringLiteral("lbl%1Medio").arg(sufijo), QStringLiteral("Consumo medio:"));
        rotuloMedio->setAccessibleName(QStringLiteral("Consumo medio (%1)").arg(version));
        f->addRow(rotuloMedio, medio);
        return grupo;
    };
    auto* fila = new QHBoxLayout;
    // The diesel frame goes on the left and the petrol frame on the right, and both are built by
    // the same lambda.
    fila->addWidget(marco(QStringLiteral("Diesel"), QStringLiteral("diesel"), QStringLiteral("Diesel"),
                          txtDieselUrbano_, txtDieselExtraurbano_, lblDieselConsumoMedio_));
    fila->addWidget(marco(QStringLiteral("Gasolina"), QStringLiteral("gasolina"), QStringLiteral("Gasolina"),
                          txtGasolinaUrbano_, txtGasolinaExtraurbano_, lblGasolinaConsumoMedio_));
    capa->addLayout(fila);

    capa->addWidget(etiqueta(this, QStringLiteral("lblSobre100"), QStringLiteral("Sobre 100 km realizados")));
    auto* reparto = new QFormLayout;
    // The two kilometre boxes are shared by both cars' calculations.
    txtKMurbanos_ = cajaTexto(this, QStringLiteral("txtKMurbanos"),
                              QStringLiteral("Especificar cuantos kilometros urbanos se realizan de cada 100"));
    txtKMextraurbanos_ = cajaTexto(this, QStringLiteral("txtKMextraurbanos"),
                                   QStringLiteral("Especificar cuantos kilometros extraurbanos se realizan de cada 100"));
    reparto->addRow(QStringLiteral("KMs urbanos:"), txtKMurbanos_);
    reparto->addRow(QStringLiteral("KMs extraurbanos:"), txtKMextraurbanos_);
    capa->addLayout(reparto);

    fijarTamano(5000);
    // The model is made ready before "Aplicar" can write into it.
    modeloMolvane().asegurarCargado();
}

void PersConsumo::PonerPorcentajesConsumoPonderado()
{
    // 35 urban and 65 extra-urban kilometres, which add up to 100. ConsumoPonderado reads these
    // shares for both cars.
    txtKMurbanos_->setText(QStringLiteral("35"));
    txtKMextraurbanos_->setText(QStringLiteral("65"));
}

bool PersConsumo::BuscarError()
{
    // All six boxes are checked: both cars' consumptions and the kilometre split.
    const QStringList textos{txtDieselUrbano_->text(),   txtDieselExtraurbano_->text(),
                             txtGasolinaUrbano_->text(), txtGasolinaExtraurbano_->text(),
                             txtKMurbanos_->text(),      txtKMextraurbanos_->text()};
    if (!HayCamposVaciosOCero(textos))
        return false;
    aviso(QStringLiteral("ERROR: Hay campos vacios o iguales a cero."));
    return true;
}

bool PersConsumo::ProcesoCalcular()
{
    // The boxes are checked only when GestorErroresEntrada is not 0; otherwise ConsumoPonderado
    // gets them as they are.
    if (estado().Configuracion.GestorErroresEntrada != 0 && BuscarError()) {
        // A refused calculation leaves no figure of an earlier one.
        if (cifras_) {
            lblDieselConsumoMedio_->clear();
            lblGasolinaConsumoMedio_->clear();
            cifras_ = false;
        }
        return false;
    }
    // Both calls run before their results are combined, so the diesel frame is still worked out
    // when petrol fails. The result is true only when both succeed.
    const bool gasolina = ProcesarGasolina();
    const bool diesel = ProcesarDiesel();
    return gasolina && diesel;
}

bool PersConsumo::procesar(QLineEdit* urbano, QLineEdit* extraurbano, QLabel* resultado,
                           const QString& procedimiento)
{
    // Each box is rewritten with CambiarPuntosComas's form of its text before it is read, so the
    // box shows exactly what the calculation used.
    urbano->setText(CambiarPuntosComas(urbano->text()));
    extraurbano->setText(CambiarPuntosComas(extraurbano->text()));
    // Both cars share the same kilometre shares; only the consumption boxes differ between the two
    // calls.
    const auto medio =
        ConsumoPonderado(urbano->text(), extraurbano->text(), txtKMurbanos_->text(), txtKMextraurbanos_->text());
    if (!medio) {
        // The failed version shows no figure from an earlier calculation.
        resultado->clear();
        const QString texto = QStringLiteral("PersConsumo(%1): Error sin determinar").arg(procedimiento);
        InformarError(texto, this, ui::Icono::Ninguno);
        return false;
    }
    resultado->setText(*medio);
    // One car's success is enough to set cifras_, even if the other car's calculation fails.
    cifras_ = true;
    return true;
}

bool PersConsumo::ProcesarDiesel()
{
    return procesar(txtDieselUrbano_, txtDieselExtraurbano_, lblDieselConsumoMedio_, QStringLiteral("ProcesarDiesel"));
}

bool PersConsumo::ProcesarGasolina()
{
    return procesar(txtGasolinaUrbano_, txtGasolinaExtraurbano_, lblGasolinaConsumoMedio_,
                    QStringLiteral("ProcesarGasolina"));
}

void PersConsumo::HacerEjemplo()
{
    // The example values use decimal commas, and the kilometre split of 20 and 80 adds up to 100.
    txtDieselUrbano_->setText(QStringLiteral("7,6"));
    txtDieselExtraurbano_->setText(QStringLiteral("4,6"));
    txtGasolinaUrbano_->setText(QStringLiteral("9,6"));
    txtGasolinaExtraurbano_->setText(QStringLiteral("5,6"));
    txtKMurbanos_->setText(QStringLiteral("20"));
    txtKMextraurbanos_->setText(QStringLiteral("80"));
}

void PersConsumo::ProcesoInicializar()
{
    for (QLineEdit* caja : {txtDieselUrbano_, txtDieselExtraurbano_, txtGasolinaUrbano_, txtGasolinaExtraurbano_,
                            txtKMurbanos_, txtKMextraurbanos_})
        caja->setText(QStringLiteral("0"));
    // These zeros come from no calculation, so cifras_ is cleared and a later refused calculation
    // has nothing to clear.
    lblDieselConsumoMedio_->setText(QStringLiteral("0"));
    lblGasolinaConsumoMedio_->setText(QStringLiteral("0"));
    cifras_ = false;
}

void PersConsumo::ProcesoSalirAceptando()
{
    // Only figures worked out just now, from the boxes as they stand, reach
    // the calculator; a failed calculation keeps the window open.
    if (!ProcesoCalcular())
        return;
    auto& m = modeloMolvane();
    // The labels' text, just set by the successful ProcesoCalcular, becomes the calculator's two
    // consumption inputs.
    m.ponerEntrada(ConsumoMedioDiesel, lblDieselConsumoMedio_->text());
    m.ponerEntrada(ConsumoMedioGasolina, lblGasolinaConsumoMedio_->text());
    // ConsumoPersonalizado is set only together with the two inputs, right before the window
    // closes accepted.
    m.ConsumoPersonalizado = true;
    accept();
}

// Closes rejected and leaves the calculator's inputs as they were.
void PersConsumo::ProcesoSalir() { reject(); }

void PersConsumo::MostrarAcercaDe() { aviso(QStringLiteral("Personalizador de consumo.")); }
// Help goes to noImplementado.
void PersConsumo::MostrarAyuda() { noImplementado(); }

} // namespace kov::amortizacion

// The name and caption here match those the constructor passes to VentanaComandos.
KOV_REGISTRAR_VENTANA(kov::amortizacion::PersConsumo, "PersConsumo", "Personalizar consumo");
