/*
 * Works out the yearly maintenance cost of the diesel and petrol versions from five wear items,
 * each with a cost and a replacement interval in kilometres per version. The constructor builds a
 * twenty-box grid from the kItems table and keeps the boxes in cajas_, indexed by item and by
 * Columna, and every command reads and writes the boxes through that array.
 * CalcularMantenimientoAnual can screen the boxes first. It then reads the kilometres per year
 * from the model and fills both result labels, or resets them to 0 on any failure.
 * ProcesoSalirAceptando recalculates before copying the two labels into the model, so an earlier
 * figure is never written.
 */
#include "amortisation/satellites/PersMantenimiento.h"

#include "base/Compartido.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/CalculosSatelites.h"
#include "kit/Controles.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kov::amortizacion {

using namespace ui;

namespace {

// One row of the grid. Both cajas and ejemplo are in Columna order (diesel cost, diesel km, petrol
// cost, petrol km), so one index c picks both the object name and the example text for a box.
struct Item {
    const char* titulo;  // row label
    const char* nombre;  // accessible name of the item
    const char* cajas[4]; // cost and interval, diesel then petrol
    const char* ejemplo[4];
};

// Its five rows match Items in the header, and every loop runs up to Items, so adding a row means
// raising Items as well.
const Item kItems[] = {
    {"Ruedas", "ruedas",
     {"txtCosteRuedasDiesel", "txtKMruedasDiesel", "txtCosteRuedasGasolina", "txtKMruedasGasolina"},
     {"50000", "50000", "50000", "50000"}},
    {"Aceite", "aceite",
     {"txtCosteAceiteDiesel", "txtKMaceiteDiesel", "txtCosteAceiteGasolina", "txtKMaceiteGasolina"},
     {"4000", "10000", "4000", "10000"}},
    {"Filtro de aire", "filtro de aire",
     {"txtCosteFiltroAireDiesel", "txtkmFiltroAireDiesel", "txtCosteFiltroAireGasolina", "txtKMfiltroAireGasolina"},
     {"4000", "15000", "4000", "20000"}},
    {"Filtro de aceite", "filtro de aceite",
     {"txtCosteFiltroAceiteDiesel", "txtkmFiltroAceiteDiesel", "txtCosteFiltroAceiteGasolina",
      "txtKMfiltroAceiteGasolina"},
     {"4000", "20000", "4000", "20000"}},
    {"Bujias", "bujias",
     {"txtCosteBujiasDiesel", "txtKMBujiasDiesel", "txtCosteBujiasGasolina", "txtKMBujiasGasolina"},
     {"8000", "30000", "8000", "30000"}},
};

// Message shown when the kilometres per year, or either version's calculation, yields no value.
const QString kFallo = QStringLiteral("PersMantenimiento(CalcularMantenimientoAnual): Error sin determinar");

} // namespace

PersMantenimiento::PersMantenimiento(QWidget* padre)
    : ui::VentanaComandos(QStringLiteral("PersMantenimiento"), QStringLiteral("Personaliza gastos de mantenimiento"), padre)
{
    // The window's own layout: the command bar goes in first, then the item grid, then the result
    // labels.
    auto* capa = new QVBoxLayout(this);
    // Menu entries and toolbar buttons call the same Proceso methods, so each action behaves the
    // same whichever way it is triggered.
    ponerComandos(
        capa,
        {
            {QStringLiteral("&Mantenimiento"),
             QStringLiteral("menuMantenimiento"),
             {
                 {QStringLiteral("MenuAplicar"), QStringLiteral("menuAplicar"), [this] { ProcesoCalcular(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("Salir &Sin aceptar"), QStringLiteral("menuSalirSinAceptar"),
                  [this] { ProcesoSalir(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("Salir &Aceptando"), QStringLiteral("menuSalirAceptando"),
                  [this] { ProcesoSalirAceptando(); }},
             }},
            {QStringLiteral("&Herramientas"),
             QStringLiteral("menuHerramientas"),
             {
                 {QStringLiteral("&Hacer ejemplo"), QStringLiteral("menuHacerEjemplo"),
                  [this] { ProcesoHacerEjemplo(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), [this] { ProcesoInicializar(); }},
             }},
            {QStringLiteral("&Ayuda"),
             QStringLiteral("menuAyuda"),
             {
                 {QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"),
                  [this] { ProcesoMostrarAyuda(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { ProcesoMostrarAcercaDe(); }},
             }},
        },
        {
            {QStringLiteral("Salir"), QStringLiteral("Salir sin aplicar mantenimiento"), "window-close",
             QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
            {QStringLiteral("Aplicar"), QStringLiteral("Salir aplicando mantenimiento"), "dialog-ok-apply",
             QStyle::SP_DialogApplyButton, [this] { ProcesoSalirAceptando(); }},
            {QStringLiteral("Calcular"), QStringLiteral("Calcular el mantenimiento medio"), "accessories-calculator",
             QStyle::SP_FileDialogDetailedView, [this] { ProcesoCalcular(); }},
            {QStringLiteral("Inicializar"), QStringLiteral("Inicializa campos"), "edit-clear",
             QStyle::SP_DialogResetButton, [this] { ProcesoInicializar(); }},
            {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar ejemplo"), "document-open",
             QStyle::SP_FileDialogContentsView, [this] { ProcesoHacerEjemplo(); }},
            {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
             QStyle::SP_DialogHelpButton, [this] { ProcesoMostrarAyuda(); }},
            {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about",
             QStyle::SP_MessageBoxInformation, [this] { ProcesoMostrarAcercaDe(); }},
        });

    // Five items by two versions; each cell a cost and its interval.
    auto* rejilla = new QGridLayout;
    // Each version header spans the five columns of its half: the Coste label, cost box, cada
    // label, interval box and km label. Diesel takes columns 1 to 5 and petrol 6 to 10.
    rejilla->addWidget(etiqueta(this, QStringLiteral("lblDiesel"), QStringLiteral("Diesel")), 0, 1, 1, 5,
                       Qt::AlignCenter);
    rejilla->addWidget(etiqueta(this, QStringLiteral("lblGasolina"), QStringLiteral("Gasolina")), 0, 6, 1, 5,
                       Qt::AlignCenter);
    for (int i = 0; i < Items; ++i) {
        const Item& it = kItems[i];
        const int fila = i + 1;
        rejilla->addWidget(new QLabel(QString::fromUtf8(it.titulo), this), fila, 0);
        for (int c = 0; c < 4; ++c) {
            const bool esCoste = c % 2 == 0;
            const QString version = c < 2 ? QStringLiteral("diesel") : QStringLiteral("gasolina");
            const QString ayuda = esCoste ? QStringLiteral("Coste de %1 en %2").arg(QString::fromUtf8(it.nombre), version)
                                          : QStringLiteral("Kilometros entre cambios de %1 en %2")
                                                .arg(QString::fromUtf8(it.nombre), version);
            QLineEdit* caja = cajaTexto(this, QString::fromLatin1(it.cajas[c]), ayuda, QStringLiteral("0"));
            // Stored by item and Columna, so every other method reaches a box through cajas_
            // rather than by its object name.
            cajas_[i][c] = caja;
            // Column 0 holds the item title. For c = 0, 1, 2, 3 this gives 1, 3, 6, 8. The label
            // goes at columna and the box at columna + 1, and interval cells add km at columna +
            // 2, so diesel fills columns 1 to 5 and petrol 6 to 10.
            const int columna = 1 + (c / 2) * 5 + (esCoste ? 0 : 2);
            rejilla->addWidget(new QLabel(esCoste ? QStringLiteral("Coste") : QStringLiteral("cada"), this), fila,
                               columna);
            rejilla->addWidget(caja, fila, columna + 1);
            if (!esCoste)
                rejilla->addWidget(new QLabel(QStringLiteral("km"), this), fila, columna + 2);
        }
    }
    capa->addLayout(rejilla);

    auto* resultados = new QGridLayout;
    lblMantenimientoAnualDiesel_ = etiquetaResultado(this, QStringLiteral("lblMantenimientoAnualDiesel"),
                                                     QStringLiteral("Media anual de mantenimiento en diesel"));
    lblMantenimientoAnualGasolina_ = etiquetaResultado(this, QStringLiteral("lblMantenimientoAnualGasolina"),
                                                       QStringLiteral("Media anual de mantenimiento en gasolina"));
    // Results start at 0, the same text that borrar and ProcesoInicializar put back.
    lblMantenimientoAnualDiesel_->setText(QStringLiteral("0"));
    lblMantenimientoAnualGasolina_->setText(QStringLiteral("0"));
    resultados->addWidget(new QLabel(QStringLiteral("Media anual de mantenimiento en diesel:"), this), 0, 0);
    resultados->addWidget(lblMantenimientoAnualDiesel_, 0, 1);
    resultados->addWidget(new QLabel(QStringLiteral("Media anual de mantenimiento en gasolina:"), this), 1, 0);
    resultados->addWidget(lblMantenimientoAnualGasolina_, 1, 1);
    capa->addLayout(resultados);

    fijarTamano(7000);
    modeloMolvane().asegurarCargado();
}

bool PersMantenimiento::BuscarError()
{
    QStringList textos;
    // Collects the texts of all twenty boxes, item by item in Columna order. Whatever
    // HayCamposVaciosOCero decides on that list is the answer.
    for (const auto& fila : cajas_)
        for (QLineEdit* caja : fila)
            textos << caja->text();
    return HayCamposVaciosOCero(textos);
}

std::optional<float> PersMantenimiento::MediaMantenimientoAnual(QLineEdit* coste, QLineEdit* km, float kmano)
{
    // Qualified so that the free function of the same name in the namespace is called, not this
    // member again.
    return amortizacion::MediaMantenimientoAnual(coste->text(), km->text(), kmano);
}

bool PersMantenimiento::CalcularMantenimientoAnual()
{
    // A refused or failed calculation leaves the labels as the window
    // opens, with no figure of an earlier calculation.
    const auto borrar = [this] {
        lblMantenimientoAnualDiesel_->setText(QStringLiteral("0"));
        lblMantenimientoAnualGasolina_->setText(QStringLiteral("0"));
    };
    // Screening happens only when the input error handler is switched on in the configuration.
    // With it off, the boxes go straight to the calculation.
    if (estado().Configuracion.GestorErroresEntrada != 0 && BuscarError()) {
        borrar();
        return false;
    }

    // Relies on Columna order: a version's interval box is the column right after its cost box.
    // Passing CosteDiesel reads columns 0 and 1, and CosteGasolina reads columns 2 and 3.
    const auto version = [this](int columnaCoste) {
        std::array<PartidaMantenimiento, PartidasMantenimiento> partidas;
        for (int i = 0; i < Items; ++i)
            partidas[i] = {cajas_[i][columnaCoste]->text(), cajas_[i][columnaCoste + 1]->text()};
        return partidas;
    };
    // If KmAlAno gives no value, neither version is calculated and both stay empty, which leads to
    // the failure branch.
    const auto kmano = KmAlAno(modeloMolvane().entrada(KMalano));
    std::optional<QString> diesel, gasolina;
    if (kmano) {
        diesel = MantenimientoAnual(version(CosteDiesel), *kmano);
        // Petrol is tried only once diesel has worked, since a single failure already fails the
        // whole run.
        if (diesel)
            gasolina = MantenimientoAnual(version(CosteGasolina), *kmano);
    }
    if (!diesel || !gasolina) {
        borrar();
        InformarError(kFallo, this, ui::Icono::Ninguno);
        return false;
    }
    // Both labels are set only after both values exist, so they never show one new figure next to
    // one old one.
    lblMantenimientoAnualDiesel_->setText(*diesel);
    lblMantenimientoAnualGasolina_->setText(*gasolina);
    return true;
}

void PersMantenimiento::ProcesoSalirAceptando()
{
    // Only averages worked out just now, from the boxes and the kilometres
    // per year as they stand, reach the calculator.
    if (!CalcularMantenimientoAnual())
        return;
    auto& m = modeloMolvane();
    // The model receives the label texts exactly as MantenimientoAnual formatted them.
    m.ponerEntrada(DieselMantenimiento, lblMantenimientoAnualDiesel_->text());
    m.ponerEntrada(GasolinaMantenimiento, lblMantenimientoAnualGasolina_->text());
    // Reached only on success. A failed calculation keeps the window open with the error shown.
    accept();
}

void PersMantenimiento::ProcesoCalcular() { CalcularMantenimientoAnual(); }

void PersMantenimiento::ProcesoSalir() { reject(); }

void PersMantenimiento::ProcesoHacerEjemplo()
{
    // Fills each box with its example text from kItems. The result labels are left alone until the
    // next calculation.
    for (int i = 0; i < Items; ++i)
        for (int c = 0; c < 4; ++c)
            cajas_[i][c]->setText(QString::fromLatin1(kItems[i].ejemplo[c]));
}

void PersMantenimiento::ProcesoInicializar()
{
    for (const auto& fila : cajas_)
        for (QLineEdit* caja : fila)
            caja->setText(QStringLiteral("0"));
    // The labels go back to 0 along with the boxes, so no figure remains that the current boxes
    // did not produce.
    lblMantenimientoAnualDiesel_->setText(QStringLiteral("0"));
    lblMantenimientoAnualGasolina_->setText(QStringLiteral("0"));
}

void PersMantenimiento::ProcesoMostrarAcercaDe() { aviso(QStringLiteral("Personalizador de mantenimiento.")); }
void PersMantenimiento::ProcesoMostrarAyuda() { noImplementado(); }

} // namespace kov::amortizacion

KOV_REGISTRAR_VENTANA(kov::amortizacion::PersMantenimiento, "PersMantenimiento",
                      "Personaliza gastos de mantenimiento");
