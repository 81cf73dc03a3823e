/*
 * Lays out the two picked tests side by side as fourteen captioned rows of result labels, one
 * column per car, filled from PruebaSeleccionada1 and PruebaSeleccionada2. Each car's labels are
 * kept in columna_ in row order, so row k sits at index k - 1, and later steps read and write the
 * screen through them. Converting reads the three consumption rows and the fuel row back from the
 * labels and writes the results in their place. Repeated conversions therefore work on what is
 * shown.
 */
#include "testbench/MostrarComparacion.h"

#include "base/Estado.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "testbench/core/DatosPrueba.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace kov::pruebas {

namespace {

// Row captions in field order: index k - 1 holds field k's caption.
const char* const kFilas[DatosPrueba::NumCampos] = {
    "Marca", "Modelo", "Potencia oficial:", "Velocidad máxima:", "Potencia máxima:", "Acel 0-100 km/h :",
    "Acel 0-400m :", "Acel 0-1000m :", "Rec 80-120 en 4º:", "Rec 80-120 en 5º:", "Consumo carretera:",
    "Consumo autopista:", "Consumo urbano:", "Combustible"};
// Field 11 starts the three consumption rows, 11 to 13: carretera, autopista, urbano.
constexpr int kPrimerConsumo = 11;
const QString kSinDato = QStringLiteral("-");

} // namespace

MostrarComparacion::MostrarComparacion(QWidget* padre)
    : VentanaComandos(QStringLiteral("MostrarComparacion"), QStringLiteral("Mostrar comparación"), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int fila = 0;
    for (int k = 1; k <= DatosPrueba::NumCampos; ++k) {
        const QString caption = QString::fromUtf8(kFilas[k - 1]);
        auto* l = ui::etiqueta(this, QStringLiteral("Label%1").arg(k), caption);
        g->addWidget(l, fila, 0);
        // The caption without its colon describes each value, e.g. "Coche 1: Potencia oficial" for
        // row 3.
        const QString dato = QString(caption).remove(u':').trimmed();
        for (int c = 0; c < 2; ++c) {
            // The row is padded to two digits after the column number, so car 2, row 3 gives
            // Label203.
            const QString nombre = QStringLiteral("Label%1%2").arg(c + 1).arg(k, 2, 10, QLatin1Char('0'));
            auto* v = ui::etiquetaResultado(this, nombre, QStringLiteral("Coche %1: %2").arg(c + 1).arg(dato));
            // The two cars' columns have no heading: screen readers hear
            // which car after the row's caption.
            ui::rotuloOculto(v, QStringLiteral("(coche %1)").arg(c + 1));
            // The label shows its own name until MostrarCampos fills it.
            v->setText(nombre);
            v->setMinimumWidth(ui::twips(2600));
            g->addWidget(v, fila, c + 1);
            columna_[c] << v;
        }
        ++fila;
        // Lines between groups of rows: make and model, official figures,
        // accelerations, recoveries, consumptions.
        if (k == 2 || k == 5 || k == 8 || k == 10 || k == 13) {
            auto* linea = new QFrame(this);
            linea->setFrameShape(QFrame::HLine);
            linea->setObjectName(QStringLiteral("Line%1").arg(fila));
            // Each separator takes a grid row of its own across all three columns, so fila runs
            // ahead of k.
            g->addWidget(linea, fila++, 0, 1, 3);
        }
    }
    capa->addLayout(g);
    auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    ui::pieDeVentana(this, capa, {cmdAceptar});
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { ProcesoSalir(); });

    ponerComandos(
        capa,
        {{QStringLiteral("&Mostrar"), QStringLiteral("menuMostrar"),
          {{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Convertir consumos en costes"), QStringLiteral("menuConvertirConsumosCostes"),
            [this] { Convertir(Sentido::ConsumosACostes); }},
           {QStringLiteral("&Convertir costes en consumos"), QStringLiteral("menuConvertirCostesConsumos"),
            [this] { Convertir(Sentido::CostesAConsumos); }}}}},
        {});
    // No toolbar commands were given, so the empty bar is hidden; the conversions stay in the
    // menus.
    barra()->hide();
    fijarTamano(7500);
    MostrarCampos();
}

void MostrarComparacion::MostrarCampos()
{
    const DatosPrueba* coches[2] = {&PruebaSeleccionada1(), &PruebaSeleccionada2()};
    for (int c = 0; c < 2; ++c)
        for (int k = 1; k <= DatosPrueba::NumCampos; ++k) {
            const QVariant& v = coches[c]->campo(k);
            // Consumo autopista and Combustible show their value as it is even when null; any
            // other null field shows the dash.
            const bool texto = k == DatosPrueba::CampoConsumoAutopista || k == DatosPrueba::CampoCombustible;
            columna_[c][k - 1]->setText(!texto && v.isNull() ? kSinDato : TextoValor(v));
        }
}

void MostrarComparacion::Convertir(Sentido sentido)
{
    const RegistroConfiguracion& cfg = estado().Configuracion;
    QStringList mensajes;
    for (int c = 0; c < 2; ++c) {
        QStringList valores, nombres;
        // The names drop the colon, e.g. "Consumo carretera".
        for (int k = kPrimerConsumo; k < kPrimerConsumo + 3; ++k) {
            valores << columna_[c][k - 1]->text();
            nombres << QString::fromUtf8(kFilas[k - 1]).remove(u':');
        }
        // The fuel row is read from the screen like the consumptions and passed with both
        // configured prices.
        const Conversion r =
            ConvertirConsumos(valores, nombres, columna_[c][DatosPrueba::CampoCombustible - 1]->text(),
                              cfg.PrecioGasoil, cfg.PrecioGasolina, sentido, kSinDato, false);
        for (int i = 0; i < 3; ++i)
            columna_[c][kPrimerConsumo - 1 + i]->setText(r.valores[i]);
        const QString m = MensajeConversion(r, QStringLiteral("Coche %1: ").arg(c + 1));
        if (!m.isEmpty())
            mensajes << m;
    }
    // Both cars' messages, each prefixed with its car, come in one box; no box appears when
    // neither conversion produced a message.
    if (!mensajes.isEmpty())
        aviso(mensajes.join(u'\n'));
}

} // namespace kov::pruebas

// Registers the window under its name and caption.
KOV_REGISTRAR_VENTANA(kov::pruebas::MostrarComparacion, "MostrarComparacion", "Mostrar comparación");
