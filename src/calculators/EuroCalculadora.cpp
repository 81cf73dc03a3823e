/*
 * A euro and peseta converter: a text box for the amount, a result label, and two radio buttons
 * choosing the direction. Each edit of the amount recomputes the result with ConvertirAPesetas or
 * ConvertirAEuros, whichever the checked button picks at that moment. Changing the radio button on
 * its own does not recompute; the result follows on the next edit. Inicializar empties the amount
 * and leaves the result at "0".
 */
#include "calculators/EuroCalculadora.h"

#include "calculators/core/ConversorEuros.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::calculadoras {

EuroCalculadora::EuroCalculadora(QWidget* padre)
    : VentanaComandos(QStringLiteral("EuroCalculadora"), QStringLiteral("EuroCalculadora"), padre)
{
    setTextosLog(QStringLiteral("Entrada a EuroCalculadora"), QStringLiteral("Salida de EuroCalculadora"));
    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QGridLayout;

    // Right-aligned to match the result below it, so the two amounts line up.
    Origen_ = ui::cajaTexto(this, QStringLiteral("Origen"),
                            QStringLiteral("Cantidad origen sobre la que se realizara la conversion"));
    Origen_->setAlignment(Qt::AlignRight);
    Destino_ = ui::etiquetaResultado(this, QStringLiteral("Destino"), QStringLiteral("Cantidad destino convertida"));
    Destino_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the result wide enough even while it shows a short value such as "0".
    Destino_->setMinimumWidth(ui::twips(1455));

    auto* frm = new QGroupBox(QStringLiteral("Convertir a: "), this);
    frm->setObjectName(QStringLiteral("frmConversor"));
    auto* capaFrm = new QVBoxLayout(frm);
    optEuros_ = new QRadioButton(QStringLiteral("Euros"), frm);
    optEuros_->setObjectName(QStringLiteral("optEuros"));
    optPesetas_ = new QRadioButton(QStringLiteral("Pesetas"), frm);
    optPesetas_->setObjectName(QStringLiteral("optPesetas"));
    // Pesetas starts checked, so the first conversion goes to pesetas.
    optPesetas_->setChecked(true);
    capaFrm->addWidget(optEuros_);
    capaFrm->addWidget(optPesetas_);

    cuerpo->addWidget(Origen_, 0, 0);
    cuerpo->addWidget(Destino_, 1, 0);
    // The choice box takes column 1 across both rows, beside the amount and the result.
    cuerpo->addWidget(frm, 0, 1, 2, 1);
    capa->addLayout(cuerpo);
    // Every text change, typed or set in code, recomputes the result.
    connect(Origen_, &QLineEdit::textChanged, this, &EuroCalculadora::Origen_Change);

    ponerComandos(capa,
                  {{"&EuroCalculadora", "menuEuroCalculadora", {{"&Salir", "menuSalir", [this] { ProcesoSalir(); }}}},
                   {"&Herramientas", "menuHerramientas",
                    {{"&Inicializar", "menuInicializar", [this] { Inicializar(); }}}},
                   {"&Ayuda", "menuAyuda",
                    {{"&Temas de Ayuda", "menuTemasAyuda", [this] { Ayuda(); }},
                     ui::ComandoMenu::separador(),
                     {"&Acerca De", "menuAcercaDe", [this] { AcercaDe(); }}}}},
                  {{"Salir", "Salir de la utilidad", "application-exit", QStyle::SP_DialogCloseButton,
                    [this] { ProcesoSalir(); }},
                   {"Inicializar", "Inicializar entrada de datos", "edit-clear", QStyle::SP_DialogResetButton,
                    [this] { Inicializar(); }},
                   {"Ayuda", "Temas de ayuda", "help-contents", QStyle::SP_DialogHelpButton, [this] { Ayuda(); }},
                   {"AcercaDe", "Acerca de la aplicacion", "help-about", QStyle::SP_MessageBoxInformation,
                    [this] { AcercaDe(); }}});
    fijarTamano(3330);
}

void EuroCalculadora::Origen_Change()
{
    const QString t = Origen_->text();
    // Typing "100" with Pesetas checked calls ConvertirAPesetas("100"); with Euros checked it
    // calls ConvertirAEuros("100").
    Destino_->setText(optPesetas_->isChecked() ? ConvertirAPesetas(t) : ConvertirAEuros(t));
}

// Clearing the amount fires Origen_Change when it held text, which writes a result for the empty
// string. Setting "0" afterwards overwrites that, so the result reads "0" after either order of
// events.
void EuroCalculadora::Inicializar()
{
    Origen_->setText(QString());
    Destino_->setText(QStringLiteral("0"));
}

void EuroCalculadora::AcercaDe() { aviso(QStringLiteral("EuroCalculadora versión 1.2.")); }

void EuroCalculadora::Ayuda() { aviso(QStringLiteral("Opcion no disponible por el momento.")); }

} // namespace kov::calculadoras

// Registered under "EuroCalculadora".
KOV_REGISTRAR_VENTANA(kov::calculadoras::EuroCalculadora, "EuroCalculadora", "EuroCalculadora");
