/*
 * Keeps two fixed lists of sample cars, diesel and petrol, each with an option name, caption,
 * price in pesetas and a consumption text, plus a list of published comparisons, and builds two
 * modal dialogs on them. CfgEjemplo shows one radio button per car; a click calls elegir, which
 * fills the price and consumption labels, writes the car's caption into the shared ModeloMolvane,
 * and recomputes the difference with PonerDiferencia. The labels hold the dialog's state:
 * cmdAceptar_Click copies their texts into the model, so prices and consumptions are stored only
 * on Aceptar, while captions are stored on every click. Ejemplos shows the published list sorted
 * in a fixed-size window.
 */
#include "amortisation/EjemplosCoches.h"

#include "amortisation/core/ModeloMolvane.h"
#include "base/Estado.h"
#include "base/Numeros.h"
#include "kit/RegistroVentanas.h"

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::amortizacion {

// A function-local static, built on the first call and kept for the program's life; the
// constructor's lambdas hold references into it.
const std::vector<CocheEjemplo>& cochesDiesel()
{
    static const std::vector<CocheEjemplo> c = {
        {"OpcionD1", "Ford Fiesta 75cv", 2160000, "5,3"},
        {"OpcionD3", "Ford Focus 90cv", 2481000, "5,1"},
        {"OpcionD2", "Ford Focus 100cv", 2619000, "5,1"},
        {"Option9", "Ford Focus 115cv", 3061000, "5,5"},
        {"Option7", "Nissan Almera 110cv", 2439000, "5,7"},
        {"Option8", "Nissan Primera  90cv", 2909000, "6,5"},
        {"OpcionD4", "Opel Corsa 75cv", 1946000, "4,7"},
        {"OpcionD5", "Opel Astra 75cv", 2374000, "4,8"},
        {"OpcionD6", "Opel Astra 100cv", 2613000, "5,7"},
        {"OpcionD7", "Opel Vectra 100cv", 3230000, "5,9"},
        {"Option17", "Peugeot 307 110cv", 3236208, "5,2"},
        {"Option19", "Peugeot 406 110cv", 3562324, "5,5"},
        {"OpcionD8", "Renault Clio 80cv", 2214000, "5,2"},
        {"OpcionD9", "Renault Megane 80cv", 2354000, "5,5"},
        {"OpcionD10", "Renault Megane 105cv", 2835000, "5,2"},
        {"Option1", "Seat Cordoba 110cv", 2679000, "4,9"},
        {"Option5", "Seat Leon 90cv", 2548000, "5,1"},
        {"Option3", "Seat Leon 110cv", 2777000, "5"},
        {"Option13", "Volkswagen Golf 68cv", 2778646, "5,1"},
        {"Option16", "Volkswagen Golf 90cv", 3118074, "4,9"},
    };
    return c;
}

// Consumption is plain text shown as is, so "7" and "5" carry no decimal comma.
const std::vector<CocheEjemplo>& cochesGasolina()
{
    static const std::vector<CocheEjemplo> c = {
        {"OpcionG2", "Chrysler Neon 115cv", 2490000, "7,3"},
        {"OpcionG1", "Ford Fiesta 75cv", 1960000, "6,4"},
        {"OptionG3", "Ford Focus 100cv", 2326000, "7"},
        {"Option10", "Nissan Almera 90cv", 2054000, "6,6"},
        {"Option11", "Nissan Almera 114cv", 2364000, "7,6"},
        {"Option12", "Nissan Primera 106cv", 2606000, "7,2"},
        {"OpcionG4", "Opel Corsa 75cv", 1706000, "6,3"},
        {"OpcionG5", "Opel Astra 84cv", 2144000, "7,2"},
        {"OpcionG6", "Opel Astra 100cv", 2352000, "7,4"},
        {"OpcionG7", "Opel Vectra 100cv", 2768000, "7,1"},
        {"Option18", "Peugeot 307 110cv", 2715420, "7,2"},
        {"Option20", "Peugeot 406 118cv", 3058175, "7,7"},
        {"OpcionG8", "Renault Clio 75cv", 1918000, "6,2"},
        {"OpcionG9", "Renault Megane 95cv", 2484000, "6,6"},
        {"OpcionG10", "Renault Megane 110cv", 2613000, "7"},
        {"Option2", "Seat Cordoba 100cv", 2396000, "7,8"},
        {"Option6", "Seat Leon 75cv", 2168000, "6,7"},
        {"Option4", "Seat Leon 105cv", 2304000, "6,9"},
        {"Option14", "Volkswagen Golf 75cv", 2524076, "6,6"},
        {"Option15", "Volkswagen Golf 105cv", 2780310, "6,9"},
    };
    return c;
}

// The order here does not matter: Ejemplos sorts the list.
QStringList ejemplosPublicados()
{
    return {
        QStringLiteral("Opel Astra 2.0-DTi/1.6 16V = 105.000 Km"),
        QStringLiteral("Seat Toledo 1.9TDi / 1.8 20V = 26.000 Km"),
        QStringLiteral("Citroen Xantia 2.0HDi/1.816V = 80.000 Km"),
        QStringLiteral("Renault Clio 1.9-DTI/1.4-16V = 86.000 Km"),
        QStringLiteral("Ford Focus TDdi 90 / 1.6i = 70.000 Km"),
        QStringLiteral("Peugeot 206 2.0HDi/1.6i = 104.000 Km"),
        QStringLiteral("Seat Leon 1.9-TDi/1.8 20V = 35.000 Km"),
        QStringLiteral("Nissan Almera 2.2Di/1.8i = 75.000 Km"),
        QStringLiteral("Citroen Xsara 2.0HDi/1.6i = 130.000 Km"),
        QStringLiteral("Renault Megane 1.9-dTi/1.6-16V = 80.000 Km"),
        QStringLiteral("Fiat Punto 1.9-JTD /1.2 16V = 123.000 Km"),
        QStringLiteral("Opel Vectra 2.0-DTi/1.6 16V = 190.000 Km"),
        QStringLiteral("Ford Fiesta 1.8-TDdi /1.2 16V = 67.000 Km"),
        QStringLiteral("Renault Laguna 1.9-dCi/1.6-16V = 78.000 Km"),
        QStringLiteral("Peugeot 406 2.0HDi/1.8 = 120.000 Km"),
        QStringLiteral("Seat Ibiza TDi/1.6i = 42.000 Km"),
    };
}

// The price text comes from ModeloMolvane; PonerDiferencia later parses it back from the labels.
QString precioEjemplo(const CocheEjemplo& c) { return ModeloMolvane::importeEjemplo(c.pesetas); }

// ---- cfgEjemplo --------------------------------------------------------------

CfgEjemplo::CfgEjemplo(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("cfgEjemplo"));
    setWindowTitle(QStringLiteral("Configuracion de ejemplo"));
    setWindowModality(Qt::ApplicationModal);
    // The currency only changes the unit labels, not the price texts.
    const bool euros = estado().Configuracion.Moneda == QLatin1String("Euros");
    const QString moneda = euros ? QStringLiteral("Euros") : QStringLiteral("Pts");
    auto* raiz = new QVBoxLayout(this);

    // Each label is owned by the dialog; with an empty nombre no object name is set, and tooltip
    // and description are set only when ayuda is given.
    const auto lbl = [this](const QString& nombre, const QString& texto, const QString& ayuda = QString()) {
        auto* l = new QLabel(texto, this);
        if (!nombre.isEmpty())
            l->setObjectName(nombre);
        // A label is read by the text it shows; its purpose is the description.
        if (!ayuda.isEmpty()) {
            l->setToolTip(ayuda);
            l->setAccessibleDescription(ayuda);
        }
        return l;
    };
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    arriba->addWidget(lbl({}, QStringLiteral("Diesel:")));
    // The price and consumption labels start empty and are filled by the elegir calls at the end
    // of the constructor.
    lblPrecioDiesel_ = lbl(QStringLiteral("lblPrecioDiesel"), {}, QStringLiteral("Precio del coche diesel"));
    arriba->addWidget(lblPrecioDiesel_);
    arriba->addWidget(lbl(QStringLiteral("lblMonedaDiesel"), moneda));
    lblConsumoDiesel_ = lbl(QStringLiteral("lblConsumoDiesel"), {}, QStringLiteral("Consumo medio a los 100km"));
    arriba->addWidget(lblConsumoDiesel_);
    arriba->addWidget(lbl({}, QStringLiteral("l/100")));
    arriba->addWidget(lbl({}, QStringLiteral("Gasolina:")));
    lblPrecioGasolina_ = lbl(QStringLiteral("lblPrecioGasolina"), {}, QStringLiteral("Precio del coche gasolina"));
    arriba->addWidget(lblPrecioGasolina_);
    arriba->addWidget(lbl(QStringLiteral("lblMonedaGasolina"), moneda));
    lblConsumoGasolina_ =
        lbl(QStringLiteral("lblConsumoGasolina"), {}, QStringLiteral("Consumo medio a los 100km"));
    arriba->addWidget(lblConsumoGasolina_);
    arriba->addWidget(lbl({}, QStringLiteral("l/100")));
    arriba->addWidget(lbl({}, QStringLiteral("Diferencia:")));
    lblDiferencia_ = lbl(QStringLiteral("lblDiferencia"), {});
    arriba->addWidget(lblDiferencia_);
    arriba->addWidget(lbl(QStringLiteral("lblMonedaDiferencia"), moneda));

    auto* marcos = new QHBoxLayout;
    raiz->addLayout(marcos);
    QRadioButton* inicialD = nullptr;
    QRadioButton* inicialG = nullptr;
    for (int lado = 0; lado < 2; ++lado) {
        const bool diesel = lado == 0;
        auto* marco =
            new QGroupBox(diesel ? QStringLiteral("Ejemplo diesel") : QStringLiteral("Ejemplo gasolina"), this);
        marco->setObjectName(diesel ? QStringLiteral("frmEjemploDiesel") : QStringLiteral("frmEjemploGasolina"));
        auto* g = new QGridLayout(marco);
        // Side 0 builds the diesel frame and side 1 the petrol frame.
        const auto& coches = diesel ? cochesDiesel() : cochesGasolina();
        for (size_t i = 0; i < coches.size(); ++i) {
            const CocheEjemplo& c = coches[i];
            auto* r = new QRadioButton(QString::fromUtf8(c.caption), marco);
            r->setObjectName(QString::fromLatin1(c.opcion));
            // A car in both lists is heard with its fuel: a screen reader
            // names a frame only as the focus enters it.
            const auto& otros = diesel ? cochesGasolina() : cochesDiesel();
            // Captions are compared across lists: "Peugeot 307 110cv" is in both, so it is named
            // "Peugeot 307 110cv (diesel)" or "(gasolina)", while "Seat Leon 90cv" keeps its plain
            // caption.
            if (std::any_of(otros.cbegin(), otros.cend(),
                            [&c](const CocheEjemplo& o) { return QString::fromUtf8(o.caption) == QString::fromUtf8(c.caption); }))
                r->setAccessibleName(QString::fromUtf8(c.caption)
                                     + (diesel ? QStringLiteral(" (diesel)") : QStringLiteral(" (gasolina)")));
            // Row i%10 and column i/10: twenty cars make two columns of ten, and car 13 goes to
            // row 3, column 1.
            g->addWidget(r, static_cast<int>(i % 10), static_cast<int>(i / 10));
            // `c` refers into the static list, so the reference outlives the dialog.
            connect(r, &QRadioButton::clicked, this, [this, diesel, &c] { elegir(diesel, c); });
            if (diesel && QLatin1String(c.opcion) == QLatin1String("OpcionD2"))
                inicialD = r;
            if (!diesel && QLatin1String(c.opcion) == QLatin1String("OptionG3"))
                inicialG = r;
        }
        marcos->addWidget(marco);
    }
    auto* aviso = lbl(QStringLiteral("lblAdvLin1"),
                      QStringLiteral("Los precios no incluyen descuentos promocionales de marcas ni plan renove del "
                                     "gobierno. Acuda a su concesionario para obtener un precio real del vehículo "
                                     "que desee."));
    aviso->setWordWrap(true);
    raiz->addWidget(aviso);
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &CfgEjemplo::cmdAceptar_Click);
    raiz->addWidget(aceptar, 0, Qt::AlignRight);

    // Opens on the Ford Focus pair, whatever was chosen last time.
    inicialD->setChecked(true);
    // setChecked does not emit clicked, so elegir is called by hand; index 2 must be the car whose
    // button was kept as inicialD (OpcionD2) and inicialG (OptionG3), or the labels disagree with
    // the checked buttons.
    elegir(true, cochesDiesel()[2]);
    inicialG->setChecked(true);
    elegir(false, cochesGasolina()[2]);
    // The keyboard starts on the chosen diesel, not on the first option.
    inicialD->setFocus();
}

// Updates only one side's labels, then the difference from both.
void CfgEjemplo::elegir(bool diesel, const CocheEjemplo& c)
{
    auto& m = modeloMolvane();
    (diesel ? lblPrecioDiesel_ : lblPrecioGasolina_)->setText(precioEjemplo(c));
    (diesel ? lblConsumoDiesel_ : lblConsumoGasolina_)->setText(QString::fromUtf8(c.consumo));
    (diesel ? m.EjemploMarcaModeloDiesel : m.EjemploMarcaModeloGasolina) = QString::fromUtf8(c.caption);
    PonerDiferencia();
}

void CfgEjemplo::PonerDiferencia()
{
    // Diesel minus petrol, both read back from the label texts; a price that does not parse counts
    // as 0, so with one side empty the result is the other price or its negative.
    lblDiferencia_->setText(
        num::TextoDoble(num::LeerDoble(lblPrecioDiesel_->text()).value_or(0.0) -
                        num::LeerDoble(lblPrecioGasolina_->text()).value_or(0.0)));
}

void CfgEjemplo::cmdAceptar_Click()
{
    // The label texts are stored exactly as shown, formatted, not as numbers.
    auto& m = modeloMolvane();
    m.EjemploPrecioCocheDiesel = lblPrecioDiesel_->text();
    m.EjemploPrecioCocheGasolina = lblPrecioGasolina_->text();
    m.EjemploConsumoMedioDiesel = lblConsumoDiesel_->text();
    m.EjemploConsumoMedioGasolina = lblConsumoGasolina_->text();
    accept();
}

// ---- Ejemplos ----------------------------------------------------------------------

Ejemplos::Ejemplos(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Ejemplos"));
    setWindowTitle(QStringLiteral("Ejemplos :"));
    setWindowModality(Qt::ApplicationModal);
    // Adds a fixed-size hint and removes the maximize button.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("lstEjemplos"));
    lista->setAccessibleName(QStringLiteral("Ejemplos"));
    lista->setSortingEnabled(true);
    lista->addItems(ejemplosPublicados());
    // Sorting by text, so the published list shows in alphabetical order.
    lista->sortItems();
    // The sixteen entries show whole and all at once.
    const QAbstractItemView* vista = lista;
    // Width is the widest entry plus both frame edges and one average character; height is the
    // first row's height times the entry count plus both edges, on the basis that every row is as
    // tall as row 0.
    lista->setMinimumSize(vista->sizeHintForColumn(0) + 2 * lista->frameWidth() + lista->fontMetrics().averageCharWidth(),
                          vista->sizeHintForRow(0) * lista->count() + 2 * lista->frameWidth());
    l->addWidget(lista);
    auto* nota = new QLabel(QStringLiteral("Ejemplos tomados de una revista del motor, que tuvo en cuenta menos "
                                           "datos de los que tiene en cuenta esta calculadora."),
                            this);
    nota->setObjectName(QStringLiteral("lblNota"));
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignCenter);
    l->addWidget(nota);
    // The window is fixed to the layout's size hint, so the list's minimum size sets the dialog's
    // size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kov::amortizacion

// The name and title given here repeat the object name and window title set in each constructor.
KOV_REGISTRAR_VENTANA(kov::amortizacion::CfgEjemplo, "cfgEjemplo", "Configuracion de ejemplo");
KOV_REGISTRAR_VENTANA(kov::amortizacion::Ejemplos, "Ejemplos", "Ejemplos :");
