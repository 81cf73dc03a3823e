/*
 * Lets the user keep up to five sets of calculator data on disk and bring one of them back. At
 * load each slot's file is read in turn through LeerDatos, which places the record in
 * ModeloMolvane::MemoriaMolvane, and the slot's label shows its description; slot 1 is then
 * selected. Grabar and Limpiar first fill MemoriaMolvane through the calculator's procedures. They
 * then write it to the selected slot's path, which PonerSalida keeps in salida_. Aplicar reads the
 * selected slot and has the calculator take it over.
 */
#include "amortisation/satellites/Memorias.h"

#include "amortisation/core/ModeloMolvane.h"
#include "kit/Controles.h"
#include "base/Compartido.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kov::amortizacion {

using namespace ui;

namespace {
// Both failure texts are reported with a "." appended.
const QString kFalloLeer = QStringLiteral("Memorias(LeerDatos): Error sin determinar");
const QString kFalloGuardar = QStringLiteral("Memorias(GuardarDatos): Error sin determinar");
// This is the same text descripcion gives for a record whose two make-and-model fields are empty.
// A cleared slot and an empty record therefore look alike.
const QString kSinDescripcion = QStringLiteral(" - ");
} // namespace

QString Memorias::descripcion(const RegistroMolvane& r)
{
    // For example, a diesel "A" and a petrol "B" give "A - B".
    return r[MarcaModeloDiesel] + QStringLiteral(" - ") + r[MarcaModeloGasolina];
}

Memorias::Memorias(QWidget* padre)
    : ui::VentanaComandos(QStringLiteral("Memorias"), QStringLiteral("Memorias disponibles"), padre)
{
    auto* capa = new QVBoxLayout(this);
    ponerComandos(
        capa,
        {
            {QStringLiteral("&Memorias"),
             QStringLiteral("menuMemorias"),
             {
                 {QStringLiteral("&Aplicar"), QStringLiteral("menuAplicar"), [this] { ProcesoAplicar(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Grabar actual"), QStringLiteral("menuGrabarActual"), [this] { ProcesoGrabar(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }},
             }},
            {QStringLiteral("&Herramientas"),
             QStringLiteral("menuHerramientas"),
             {
                 {QStringLiteral("&Limpiar memoria"), QStringLiteral("menuLimpiarMemoria"),
                  [this] { ProcesoLimpiarMemoria(); }},
             }},
            {QStringLiteral("&Ayuda"),
             QStringLiteral("menuAyuda"),
             {
                 {QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
                 ui::ComandoMenu::separador(),
                 {QStringLiteral("Acerca &De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }},
             }},
        },
        {
            {QStringLiteral("Salir"), QStringLiteral("Sale de la aplicacion sin aplicar memorias"), "window-close",
             QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }, QStringLiteral("Salir sin aplicar memorias")},
            {QStringLiteral("Aplicar"), QStringLiteral("Sale y aplica la memoria seleccionada"), "dialog-ok-apply",
             QStyle::SP_DialogApplyButton, [this] { ProcesoAplicar(); }},
            {QStringLiteral("Grabar"), QStringLiteral("Graba los datos actuales en la memoria seleccionada"),
             "document-save", QStyle::SP_DialogSaveButton, [this] { ProcesoGrabar(); }},
            {QStringLiteral("Limpiar"), QStringLiteral("Borra la memoria seleccionada"), "edit-clear",
             QStyle::SP_DialogResetButton, [this] { ProcesoLimpiarMemoria(); }},
            {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
             QStyle::SP_DialogHelpButton, [this] { MostrarAyuda(); }},
            {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about",
             QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }},
        });

    auto* frmMemorias = new QGroupBox(QStringLiteral("Memorias"), this);
    frmMemorias->setObjectName(QStringLiteral("frmMemorias"));
    auto* rejilla = new QGridLayout(frmMemorias);
    // The group lets at most one slot be checked, and each button's id is its slot number, 1 to 5.
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    for (int i = 0; i < Ranuras; ++i) {
        const int n = i + 1;
        auto* opt = new QRadioButton(QStringLiteral("Memoria %1").arg(n), frmMemorias);
        opt->setObjectName(QStringLiteral("optMemoria%1").arg(n));
        opt->setToolTip(QStringLiteral("Selecciona/Deselecciona memoria %1").arg(n));
        opt->setAccessibleName(QStringLiteral("Memoria %1").arg(n));
        grupo->addButton(opt, n);
        auto* lbl = etiquetaResultado(frmMemorias, QStringLiteral("lblDescripcionMemoria%1").arg(n),
                                      QStringLiteral("Descripcion de la memoria %1").arg(n));
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // 3600 twips is 240 pixels at 96 dpi, the same floor ajustarDescripciones starts from.
        lbl->setMinimumWidth(twips(3600));
        optMemoria_[static_cast<size_t>(i)] = opt;
        lblDescripcionMemoria_[static_cast<size_t>(i)] = lbl;
        rejilla->addWidget(opt, i, 0);
        rejilla->addWidget(lbl, i, 1);
    }
    capa->addWidget(frmMemorias);
    fijarTamano(5500);

    // The model is made ready before Form_Load reads the slots into MemoriaMolvane.
    modeloMolvane().asegurarCargado();
    Form_Load();
}

void Memorias::Form_Load()
{
    LeerMemorias();
    // Slot 1 starts checked, so the first action already has a selected slot.
    optMemoria_[0]->setChecked(true);
}

int Memorias::seleccionada() const
{
    // Returns the first checked slot's number; with none checked it falls back to 1.
    for (int i = 0; i < Ranuras; ++i)
        if (optMemoria_[static_cast<size_t>(i)]->isChecked())
            return i + 1;
    return 1;
}

void Memorias::LeerMemorias()
{
    auto& m = modeloMolvane();
    for (int n = 1; n <= Ranuras; ++n) {
        // A slot that cannot be read keeps an empty label.
        if (LeerDatos(RutaMemoriaMolvane(n)))
            lblDescripcionMemoria_[static_cast<size_t>(n - 1)]->setText(descripcion(m.MemoriaMolvane));
    }
    // Widths are adjusted only once all five labels hold their text.
    ajustarDescripciones();
}

void Memorias::ajustarDescripciones()
{
    // The window's own screen is used when it has one yet, otherwise the primary screen. With
    // neither, the cap falls back to 12000 twips, which is 800 pixels.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // The cap is three quarters of the available width; a screen 1920 pixels wide gives 1440.
    const int tope = pantalla ? pantalla->availableGeometry().width() * 3 / 4 : twips(12000);
    // Wide enough for every stored description and for the pair the
    // calculator holds now (what "Grabar" would store), so the window keeps
    // its size after any action.
    const auto& m = modeloMolvane();
    QStringList textos{m.entrada(MarcaModeloDiesel) + QStringLiteral(" - ") + m.entrada(MarcaModeloGasolina)};
    for (const QLabel* l : lblDescripcionMemoria_)
        textos << l->text();
    int ancho = twips(3600);
    const QLabel* muestra = lblDescripcionMemoria_[0];
    const QFontMetrics fm = muestra->fontMetrics();
    for (const QString& t : textos)
        ancho = std::max(ancho, fm.horizontalAdvance(t) + 2 * muestra->frameWidth() + 2 * fm.averageCharWidth());
    // The cap keeps a long description from pushing the window wider than three quarters of the
    // screen.
    ancho = std::min(ancho, tope);
    for (QLabel* l : lblDescripcionMemoria_)
        l->setMinimumWidth(ancho);
    // The window is fitted again after the labels' minimum width changes.
    fijarTamano(5500);
}

// Sets salida_ to the path of the slot selected right now, which is the file the next write uses.
void Memorias::PonerSalida() { salida_ = RutaMemoriaMolvane(seleccionada()); }

bool Memorias::LeerDatos(const QString& NombreFichero)
{
    // A slot never written reads as the empty record; nothing is created.
    RegistroMolvane leido;
    // The file is read into a local record first, so a failed read leaves MemoriaMolvane
    // untouched.
    if (!LeerFicheroMolvane(NombreFichero, leido)) {
        InformarError(kFalloLeer + u'.', this, ui::Icono::Ninguno);
        return false;
    }
    modeloMolvane().MemoriaMolvane = leido;
    return true;
}

bool Memorias::GuardarDatos(const QString& NombreFichero)
{
    if (!EscribirFicheroMolvane(NombreFichero, modeloMolvane().MemoriaMolvane)) {
        InformarError(kFalloGuardar + u'.', this, ui::Icono::Ninguno);
        return false;
    }
    return true;
}

void Memorias::ProcesoGrabar()
{
    // Any answer other than vbYes leaves the slot and its label as they were.
    if (cuadro_sino(QStringLiteral("          Va a sobreescribir la memoria actual. ")) != ui::vbYes)
        return;
    PonerSalida();
    auto& m = modeloMolvane();
    // The calculator fills MemoriaMolvane before it is written, so the slot receives that record.
    m.GuardarMemoriaMolvane();
    if (GuardarDatos(salida_)) {
        // The label changes only after a successful write, and takes its text from the record just
        // written.
        lblDescripcionMemoria_[static_cast<size_t>(seleccionada() - 1)]->setText(descripcion(m.MemoriaMolvane));
    }
}

void Memorias::ProcesoAplicar()
{
    // Nothing reaches the calculator unless the slot was read.
    if (!LeerDatos(RutaMemoriaMolvane(seleccionada())))
        return;
    auto& m = modeloMolvane();
    // After a successful read the calculator takes the record over, and MemoriaAplicada is set
    // just before the window closes accepted.
    m.PonerMemoriaMolvane();
    m.MemoriaAplicada = true;
    accept();
}

void Memorias::ProcesoLimpiarMemoria()
{
    // Unlike Grabar, no confirmation is asked before the selected slot is overwritten.
    PonerSalida();
    // The record this call leaves in MemoriaMolvane is what gets written, and the label reads " -
    // " only once the write has succeeded.
    modeloMolvane().InicializarMemoriaMolvane();
    if (GuardarDatos(salida_))
        lblDescripcionMemoria_[static_cast<size_t>(seleccionada() - 1)]->setText(kSinDescripcion);
}

// Closes rejected, without passing any slot to the calculator.
void Memorias::ProcesoSalir() { reject(); }

// Returns PreguntarSeguro's answer, which ProcesoGrabar compares against ui::vbYes.
int Memorias::cuadro_sino(const QString& cabecera) { return PreguntarSeguro(cabecera); }

void Memorias::MostrarAcercaDe() { aviso(QStringLiteral("Memorias de la aplicacion.")); }
void Memorias::MostrarAyuda() { aviso(QStringLiteral("Opcion no disponible por el momento.")); }

} // namespace kov::amortizacion

// The name and caption here match those the constructor passes to VentanaComandos.
KOV_REGISTRAR_VENTANA(kov::amortizacion::Memorias, "Memorias", "Memorias disponibles");
