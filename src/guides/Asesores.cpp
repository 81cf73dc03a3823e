/*
 * Two guide windows and one picker dialog, built on shared command windows with menus and a
 * toolbar. In AsesorCompra, clicking the four criterion boxes in order gives each a priority
 * number kept in ranking_, and a car type is chosen with three radio buttons. Calculating first
 * checks both with ComprobarErroresCompra, then shows the result of RecomendarCoche. Alcoholimetro
 * reads four editable boxes as numbers and applies whichever of two formulas is checked in the
 * menu; the hours box is hidden for the Basque formula. Its "?" button opens AlcoholimetroSB,
 * which stores the chosen drink's strength in Alcohol and accepts. The macros at the end register
 * all three by the names RegistroVentanas::abrir uses.
 */
#include "guides/Asesores.h"

#include "kit/BarraHerramientas.h"
#include "base/Estado.h"
#include "base/Numeros.h"
#include "guides/FormularioGuia.h"
#include "guides/core/TablaGuia.h"
#include "kit/Controles.h"
#include "kit/core/Resultado.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::guias {

namespace {
// The toolbar both advisers share: exit, calculate, example, reset, help, About.
template <class V>
QList<ui::BotonComando> botonesAsesor(V* v, std::function<void()> ayuda, const QString& acercaDe)
{
    // The list order is the toolbar order. Every lambda calls back into v, so V must provide
    // ProcesoSalir, ProcesoCalcular, ProcesoEjemplo, ProcesoInicializar and Mensaje.
    return {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), "application-exit",
             QStyle::SP_DialogCloseButton, [v] { v->ProcesoSalir(); }, ui::salirDe(v->windowTitle())},
            {QStringLiteral("Calcular"), QStringLiteral("Calcular resultado comparativo"), "accessories-calculator",
             QStyle::SP_DialogApplyButton, [v] { v->ProcesoCalcular(); }},
            {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar ejemplo de utilización"), "help-hint",
             QStyle::SP_MessageBoxQuestion, [v] { v->ProcesoEjemplo(); }},
            {QStringLiteral("Inicializar"), QStringLiteral("Inicializar campos"), "edit-clear",
             QStyle::SP_DialogResetButton, [v] { v->ProcesoInicializar(); }},
            {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), "help-contents", QStyle::SP_DialogHelpButton,
             std::move(ayuda)},
            {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about",
             QStyle::SP_MessageBoxInformation, [v, acercaDe] { v->Mensaje(acercaDe); }}};
}
} // namespace

// ---- AsesorCompra ----

AsesorCompra::AsesorCompra(QWidget* padre)
    : VentanaComandos(QStringLiteral("AsesorCompra"), QStringLiteral("Asesor de compra"), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* intro = ui::etiqueta(this, QStringLiteral("lblIntroduccion"),
                               QStringLiteral("Pulse en orden prioritario (es decir de la primera a la ultima) las cuatro "
                                              "caracteristicas, por orden de relevancia, que mas importancia otorga a "
                                              "la hora de comprar su coche."));
    intro->setWordWrap(true);
    intro->setToolTip(QStringLiteral("Introducción sobre el funcionamiento del asesor de compra"));
    capa->addWidget(intro);

    auto* rejilla = new QGridLayout;
    struct Cri {
        const char* nombre;
        const char* texto;
        const char* concepto;
    };
    // The index i into this array is also the Criterio value (see the cast below) and the index
    // into rangos_ and ranking_.rangos, so all three must keep the same order.
    const Cri cri[] = {{"Deportividad", "Deportividad", "deportividad"},
                       {"Equipamiento", "Equipamiento", "equipamiento"},
                       {"Confort", "Confort", "confort"},
                       {"Estabilidad", "Estabilidad", "estabilidad"}};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(cri[i].texto), this);
        c->setObjectName(QStringLiteral("chk") + QString::fromUtf8(cri[i].nombre));
        c->setToolTip(QStringLiteral("Pulse para fijar el orden de prioridad del concepto de ") +
                      QString::fromUtf8(cri[i].concepto));
        auto* r = ui::etiquetaResultado(this, QStringLiteral("lbl") + QString::fromUtf8(cri[i].nombre),
                                        QStringLiteral("Numerode prioridad para el concepto ") +
                                            QString::fromUtf8(cri[i].concepto));
        r->setFixedWidth(ui::twips(500));
        rejilla->addWidget(c, i, 0);
        rejilla->addWidget(r, i, 1);
        casillas_ << c;
        rangos_ << r;
        const auto criterio = static_cast<Criterio>(i);
        // Connected to clicked rather than toggled, so only a user's click ranks a criterion. The
        // setChecked calls in ProcesoEjemplo and ProcesoLimpiar do not call pulsar.
        connect(c, &QCheckBox::clicked, this, [this, criterio] { pulsar(criterio); });
    }
    auto* marco = new QGroupBox(QStringLiteral("Tipo de coche "), this);
    marco->setObjectName(QStringLiteral("frmTipoCoche"));
    marco->setToolTip(QStringLiteral("Seleccione el tipo de coche deseado"));
    auto* capaMarco = new QVBoxLayout(marco);
    grupoTipos_ = new QButtonGroup(this);
    // List position i stands for TipoCoche value i + 1, as tipo() and elegirTipo() assume: Berlina
    // 1, Compacto 2, Utilitario 3.
    for (const char* t : {"Berlina", "Compacto", "Utilitario"}) {
        auto* o = new QRadioButton(QString::fromUtf8(t), marco);
        o->setObjectName(QStringLiteral("opt") + QString::fromUtf8(t));
        o->setToolTip(o->text());
        capaMarco->addWidget(o);
        grupoTipos_->addButton(o);
        tipos_ << o;
    }
    // The type frame spans the four criterion rows, in column 2.
    rejilla->addWidget(marco, 0, 2, 4, 1);
    capa->addLayout(rejilla);
    const QString tooltipResultado = QStringLiteral("Resultado del coche recomendado por el asesor");
    auto* lblEleccion = ui::etiqueta(this, QStringLiteral("lblEleccion"), QStringLiteral("Su coche recomendado es:"));
    lblEleccion->setToolTip(tooltipResultado);
    lblResultado_ = ui::etiquetaResultado(this, QStringLiteral("lblResultado"), tooltipResultado);
    capa->addWidget(lblEleccion);
    capa->addWidget(lblResultado_);

    const QString acercaDe = QStringLiteral("Asesor de compra versión 1.0");
    ponerComandos(
        capa,
        {{QStringLiteral("&Asesor"), QString(),
          {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), [this] { ProcesoCalcular(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QString(),
          {{QStringLiteral("&Limpiar"), QStringLiteral("menuLimpiar"), [this] { ProcesoLimpiar(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), [this] { ProcesoEjemplo(); }}}},
         {QStringLiteral("&Ayuda"), QString(),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&AcercaDe"), QStringLiteral("menuAcercaDe"), [this, acercaDe] { aviso(acercaDe); }}}}},
        botonesAsesor(this, [this] { noImplementado(); }, acercaDe));
    fijarTamano(6000);
    // Starts with no criteria checked, an empty ranking and no type chosen.
    ProcesoLimpiar();
}

void AsesorCompra::pulsar(Criterio c)
{
    // ranking_ decides each criterion's number; the labels are then refreshed from it.
    ranking_.pulsar(c);
    mostrarRangos();
}

void AsesorCompra::mostrarRangos()
{
    for (int i = 0; i < 4; ++i) {
        // Setting the accessible name as well lets a screen reader announce the current number.
        rangos_.at(i)->setText(ranking_.rangos.at(i));
        rangos_.at(i)->setAccessibleName(ranking_.rangos.at(i));
    }
}

// Reads the label, so it returns what is shown on screen.
QString AsesorCompra::rango(Criterio c) const { return rangos_.at(static_cast<int>(c))->text(); }
QString AsesorCompra::resultado() const { return lblResultado_->text(); }

// An exclusive group will not uncheck its checked button, so exclusivity is lifted while the
// states are set. That lets a type with no matching button leave all three clear. For example,
// Compacto (value 2) checks only index 1.
void AsesorCompra::elegirTipo(TipoCoche t)
{
    grupoTipos_->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        tipos_.at(i)->setChecked(static_cast<int>(t) == i + 1);
    grupoTipos_->setExclusive(true);
}

// Ninguno when no button is checked.
TipoCoche AsesorCompra::tipo() const
{
    for (int i = 0; i < 3; ++i)
        if (tipos_.at(i)->isChecked())
            return static_cast<TipoCoche>(i + 1);
    return TipoCoche::Ninguno;
}

void AsesorCompra::ProcesoCalcular()
{
    const QString error = ComprobarErroresCompra(ranking_, tipo());
    // On an error the earlier result stays on screen and nothing is recommended.
    if (!error.isEmpty()) {
        aviso(error);
        return;
    }
    const QString r = RecomendarCoche(ranking_, tipo());
    lblResultado_->setText(r);
    lblResultado_->setAccessibleName(r);
}

void AsesorCompra::ProcesoEjemplo()
{
    for (QCheckBox* c : casillas_)
        c->setChecked(true);
    // Writes the ranking directly, as if all four had been clicked: Deportividad 3, Equipamiento
    // 4, Confort 2, Estabilidad 1. contador 4 marks all four as used. Nothing is calculated.
    ranking_.rangos = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")};
    ranking_.contador = 4;
    mostrarRangos();
    elegirTipo(TipoCoche::Compacto);
}

void AsesorCompra::ProcesoLimpiar()
{
    for (QCheckBox* c : casillas_)
        c->setChecked(false);
    ranking_.limpiar();
    mostrarRangos();
    elegirTipo(TipoCoche::Ninguno);
}

// ---- Alcoholimetro ----

Alcoholimetro::Alcoholimetro(QWidget* padre)
    : VentanaComandos(QStringLiteral("Alcoholimetro"), QStringLiteral("Test de Alcohol en Sangre"), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* aviso = ui::etiqueta(this, QStringLiteral("lblAviso"),
                               QStringLiteral("El resultado es solo una estimación orientativa: no sustituye a una "
                                              "medición oficial. Si va a conducir, no beba."));
    aviso->setWordWrap(true);
    capa->addWidget(aviso);
    auto* rejilla = new QGridLayout;
    struct Caja {
        const char* nombre;
        const char* rotulo;
        const char* tooltip;
    };
    // Box order 0 litres, 1 percentage, 2 weight, 3 hours; leer(), ProcesoEjemplo and
    // ProcesoCalcular index cajas_ by this order.
    const Caja cajas[] = {
        {"txtLitros", "Litros:", "Litros de bebida consumidos"},
        {"txtPorcentajeAlcohol", "Porcentaje de alcohol:", "Porcentaje de alcohol o grados de la bebida consumida"},
        {"txtPeso", "Peso:", "Peso del individuo en cuestion"},
        {"txtHoras", "Horas bebiendo:", "Horas que se han estado bebiendo"}};
    // Choices offered in both the litres and the hours boxes.
    const QStringList medios{"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "5"};
    for (int i = 0; i < 4; ++i) {
        // The first three labels are named Label1 to Label3; the hours label gets its own name and
        // is kept in lblHoras_ so the Basque formula can hide it.
        auto* l = ui::etiqueta(this, i == 3 ? QStringLiteral("lblHoras") : QStringLiteral("Label%1").arg(i + 1),
                               QString::fromUtf8(cajas[i].rotulo));
        l->setToolTip(QString::fromUtf8(cajas[i].tooltip));
        auto* c = new QComboBox(this);
        c->setEditable(true);
        // Typed values are never added to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setObjectName(QString::fromUtf8(cajas[i].nombre));
        // Only the percentage box's tooltip ends with a full stop.
        const QString tooltip = QString::fromUtf8(cajas[i].tooltip) + (i == 1 ? QStringLiteral(".") : QString());
        c->setToolTip(tooltip);
        c->setAccessibleName(tooltip);
        l->setBuddy(c);
        if (i == 0 || i == 3)
            c->addItems(medios);
        if (i == 1 || i == 2) // whole numbers, each with a leading blank
            for (int n = (i == 1 ? 5 : 55); n <= (i == 1 ? 45 : 85); ++n)
                c->addItem(u' ' + QString::number(n));
        // Every box starts blank with nothing selected.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
        cajas_ << c;
        if (i == 3)
            lblHoras_ = l;
    }
    auto* buscar = ui::boton(this, QStringLiteral("cmdBuscarBebidas"), QStringLiteral("?"));
    buscar->setToolTip(QStringLiteral("Pinche aquí aqui para seleccionar entre una lista de bebidas"));
    buscar->setAccessibleName(buscar->toolTip());
    connect(buscar, &QPushButton::clicked, this, &Alcoholimetro::cmdBuscarBebidas_Click);
    // The drink button sits beside the percentage box, in row 1.
    rejilla->addWidget(buscar, 1, 2);
    capa->addLayout(rejilla);

    const QString tNivel = QStringLiteral("Nivel del alcohol en sangre medido segun el estandar de la policia");
    const QString tTiempo = QStringLiteral("Tiempo que hay que esperar sin beber alcohol para eliminar completamente "
                                           "la presencia de alcohol en sangre desde que se toma la ultima bebida "
                                           "alcoholica");
    auto* r1 = ui::etiqueta(this, QStringLiteral("Label5"), QStringLiteral("Nivel de alcohol en sangre:"));
    r1->setToolTip(tNivel);
    lblNivel_ = ui::etiquetaResultado(this, QStringLiteral("lblNivelAlcoholSangre"), tNivel);
    auto* r2 = ui::etiqueta(this, QStringLiteral("Label6"), QStringLiteral("Tiempo de espera sin beber:"));
    r2->setToolTip(tTiempo);
    lblTiempo_ = ui::etiquetaResultado(this, QStringLiteral("lblTiempo"), tTiempo);
    capa->addWidget(r1);
    capa->addWidget(lblNivel_);
    capa->addWidget(r2);
    capa->addWidget(lblTiempo_);

    const QString ayuda = QStringLiteral("Opcion no disponible por el momento.");
    const QString acercaDe = QStringLiteral("Test de Alcohol en Sangre versión 1.1");
    ponerComandos(
        capa,
        {{QStringLiteral("&Test"), QString(),
          {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), [this] { ProcesoCalcular(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QString(),
          {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), [this] { ProcesoInicializar(); }},
           {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), [this] { ProcesoEjemplo(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Formula inglesa"), QStringLiteral("menuFormulaInglesa"), [this] { FormulaInglesa(); }},
           {QStringLiteral("&Formula vasca"), QStringLiteral("menuFormulaVasca"), [this] { FormulaVasca(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Datos de bebidas"), QStringLiteral("menuDatosBebidas"),
            [this] {
                // The table name is set before MostrarTabla is opened by name through the window
                // registry.
                NombreTablaMostrar = QStringLiteral("BEBIDAS");
                ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), this);
            }}}},
         {QStringLiteral("&Ayuda"), QString(),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this, ayuda] { this->aviso(ayuda); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this, acercaDe] { this->aviso(acercaDe); }}}}},
        botonesAsesor(this, [this, ayuda] { this->aviso(ayuda); }, acercaDe));
    // The actions are looked up by the object names given in the menu list above, so those names
    // must stay in step.
    inglesa_ = findChild<QAction*>(QStringLiteral("menuFormulaInglesa"));
    vasca_ = findChild<QAction*>(QStringLiteral("menuFormulaVasca"));
    inglesa_->setCheckable(true);
    vasca_->setCheckable(true);
    // The English formula is the starting one. Each formula handler sets both check states, so
    // exactly one is checked after either runs.
    inglesa_->setChecked(true);
    fijarTamano(5500);
    setTextosLog(QStringLiteral("Entrada a test de alcohol en sangre"), QStringLiteral("Salida de test de alcohol en sangre"));
    // Both results start at "0".
    ponerResultados(QStringLiteral("0"), QStringLiteral("0"));
}

QString Alcoholimetro::nivel() const { return lblNivel_->text(); }
QString Alcoholimetro::tiempo() const { return lblTiempo_->text(); }
bool Alcoholimetro::formulaVasca() const { return vasca_->isChecked(); }

void Alcoholimetro::ponerResultados(const QString& nivel, const QString& tiempo)
{
    lblNivel_->setText(nivel);
    lblNivel_->setAccessibleName(nivel);
    lblTiempo_->setText(tiempo);
    lblTiempo_->setAccessibleName(tiempo);
}

std::optional<double> Alcoholimetro::leer(int caja)
{
    // An empty box counts as 0; a number is shown back as read ("0.5"
    // becomes "0,5"); anything else is left as typed and refused.
    QComboBox* c = cajas_.at(caja);
    const auto v = calculos::LeerDobleOCero(c->currentText());
    // The text is rewritten only when the box is not empty, so an empty box stays blank instead of
    // showing 0.
    if (v && !c->currentText().trimmed().isEmpty())
        c->setEditText(num::TextoExacto(*v));
    return v;
}

void Alcoholimetro::ProcesoCalcular()
{
    ResultadoAlcohol r;
    if (vasca_->isChecked()) {
        // The Basque formula reads litres, percentage and weight; the hours box is ignored.
        const auto l = leer(0), p = leer(1), w = leer(2);
        if (l && p && w)
            r = guias::FormulaVasca(*l, *p, *w);
        else
            r.error = TextoSinResultado();
    } else {
        // Every box is read before any check, so each valid box is shown normalised even when
        // another one is refused.
        const auto h = leer(3), l = leer(0), p = leer(1), w = leer(2);
        if (h && l && p && w)
            r = guias::FormulaInglesa(*h, *l, *p, *w);
        else
            r.error = TextoSinResultado();
    }
    if (!r.error.isEmpty()) {
        ponerResultados(QStringLiteral("0"), QStringLiteral("0")); // no figure of an earlier calculation stays
        aviso(r.error);
        return;
    }
    ponerResultados(r.nivel, r.tiempo);
}

void Alcoholimetro::ProcesoEjemplo()
{
    // Fills the four boxes with a sample and clears the results; nothing is calculated.
    cajas_.at(3)->setEditText(QStringLiteral("2"));
    cajas_.at(0)->setEditText(QStringLiteral("1"));
    cajas_.at(2)->setEditText(QStringLiteral("75"));
    cajas_.at(1)->setEditText(QStringLiteral("15"));
    ponerResultados(QStringLiteral("0"), QStringLiteral("0"));
}

void Alcoholimetro::ProcesoInicializar()
{
    for (QComboBox* c : cajas_)
        c->setEditText(QString());
    ponerResultados(QStringLiteral("0"), QStringLiteral("0"));
}

void Alcoholimetro::FormulaInglesa()
{
    inglesa_->setChecked(true);
    vasca_->setChecked(false);
    // The hours label and box show only with the English formula.
    lblHoras_->setVisible(true);
    cajas_.at(3)->setVisible(true);
}

void Alcoholimetro::FormulaVasca()
{
    inglesa_->setChecked(false);
    vasca_->setChecked(true);
    // Hidden, because the Basque formula takes no hours.
    lblHoras_->setVisible(false);
    cajas_.at(3)->setVisible(false);
}

void Alcoholimetro::cmdBuscarBebidas_Click()
{
    // Only a drink actually chosen changes the box.
    if (ui::RegistroVentanas::abrir(QStringLiteral("AlcoholimetroSB"), this) == QDialog::Accepted)
        cajas_.at(1)->setEditText(num::TextoSimple(Alcohol));
}

// ---- AlcoholimetroSB ----

AlcoholimetroSB::AlcoholimetroSB(QWidget* padre) : ui::DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("AlcoholimetroSB"));
    setWindowTitle(QStringLiteral("Lista"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(ui::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar bebida")));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("ListaBebidas"));
    lista_->setAccessibleName(QStringLiteral("Seleccionar bebida"));
    // ui::twips converts the sizes given in twips.
    lista_->setMinimumSize(ui::twips(3500), ui::twips(3500));
    capa->addWidget(lista_);
    // A double click picks the drink; from the keyboard, Enter or the space
    // bar on the current entry does.
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { ListaBebidas_dblClick(); });
    alPulsarEntrada(lista_, [this] { ListaBebidas_dblClick(); }, true);
    // The list shows column 1 of the Bebidas rows.
    lista_->addItems(Columna(LeerFilas(QStringLiteral("Bebidas")), 1));
}

float AlcoholimetroSB::BuscarSeleccionado() const
{
    // With nothing current, sel is empty.
    const QString sel = lista_->currentItem() ? lista_->currentItem()->text() : QString();
    float grados = 0;
    // The table is read again on every pick. The loop does not stop at a match, so with duplicate
    // names the last matching row wins; with no match the strength is 0.
    for (const Fila& f : LeerFilas(QStringLiteral("Bebidas")))
        if (Campo(f, 1) == sel)
            grados = LeerGrados(Campo(f, 2));
    return grados;
}

void AlcoholimetroSB::ListaBebidas_dblClick()
{
    // With nothing current the dialog stays open and Alcohol is left unchanged.
    if (!lista_->currentItem())
        return;
    Alcohol = BuscarSeleccionado();
    accept();
}

} // namespace kov::guias

// These names must match the strings passed to RegistroVentanas::abrir, such as "AlcoholimetroSB"
// in cmdBuscarBebidas_Click.
KOV_REGISTRAR_VENTANA(kov::guias::AsesorCompra, "AsesorCompra", "Asesor de compra");
KOV_REGISTRAR_VENTANA(kov::guias::Alcoholimetro, "Alcoholimetro", "Test de Alcohol en Sangre");
KOV_REGISTRAR_VENTANA(kov::guias::AlcoholimetroSB, "AlcoholimetroSB", "Lista");
