/*
 * Builds a window with two frames. The account frame has boxes for the bank, branch, control code
 * and account number, and the card frame has a box for the card number; each frame has its own
 * Validar button. The buttons and the Validar menu entries call the same two methods. Those
 * methods pass the raw texts to ValidarCuenta or ValidarTarjeta and show the returned text with
 * aviso. The toolbar is hidden and the tab order is set explicitly across both frames.
 */
#include "calculators/ValidarCBT.h"

#include "calculators/core/ValidacionCuentas.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace kov::calculadoras {

namespace {

// Adds a caption and its box to capa. The caption with " :" removed becomes the box's accessible
// name, so "Banco :" gives "Banco". setBuddy ties the caption's mnemonic to the box, and limite
// caps the input length.
QLineEdit* caja(QWidget* padre, QVBoxLayout* capa, const QString& nombre, const QString& etiquetaNombre,
                const QString& texto, int limite)
{
    QLabel* l = ui::etiqueta(padre, etiquetaNombre, texto);
    QLineEdit* c = ui::cajaTexto(padre, nombre, QString());
    c->setAccessibleName(QString(texto).remove(QLatin1String(" :")));
    c->setMaxLength(limite);
    l->setBuddy(c);
    capa->addWidget(l);
    capa->addWidget(c);
    return c;
}

} // namespace

ValidarCBT::ValidarCBT(QWidget* padre)
    : VentanaComandos(QStringLiteral("ValidarCBT"), QStringLiteral("Validar Número Cuenta y Tarjeta Crédito"), padre)
{
    setTextosLog(QStringLiteral("Entrada a validar número de cuenta y tarjeta de crédito"),
                 QStringLiteral("Salida de validar número de cuenta y tarjeta de crédito"));
    auto* capa = new QVBoxLayout(this);
    auto* marcos = new QHBoxLayout;

    auto* cuenta = new QGroupBox(QStringLiteral("Cuenta Bancaria "), this);
    cuenta->setObjectName(QStringLiteral("frmCuenta"));
    auto* capaCuenta = new QVBoxLayout(cuenta);
    txtBanco_ = caja(cuenta, capaCuenta, "txtBanco", "Label1", QStringLiteral("Banco :"), 4);
    // The branch and control-code boxes sit side by side, each in its own column, between the bank
    // box and the account-number box.
    auto* filaOficina = new QHBoxLayout;
    auto* colOficina = new QVBoxLayout;
    auto* colControl = new QVBoxLayout;
    txtOficina_ = caja(cuenta, colOficina, "txtOficina", "Label2", QStringLiteral("Oficina :"), 4);
    txtCodigoControl_ = caja(cuenta, colControl, "txtCodigoControl", "Label3", QStringLiteral("Codigo Control :"), 2);
    filaOficina->addLayout(colOficina);
    filaOficina->addLayout(colControl);
    capaCuenta->addLayout(filaOficina);
    txtNumeroCuenta_ = caja(cuenta, capaCuenta, "txtNumeroCuenta", "Label4", QStringLiteral("Numero de cuenta :"), 10);
    // The stretch pushes the Validar button to the bottom of the frame.
    capaCuenta->addStretch(1);
    QPushButton* cmdValidarCB = ui::boton(cuenta, QStringLiteral("cmdValidarCB"), QStringLiteral("Validar"));
    cmdValidarCB->setAccessibleName(QStringLiteral("Validar cuenta"));
    connect(cmdValidarCB, &QPushButton::clicked, this, &ValidarCBT::OperacionValidarCB);
    capaCuenta->addWidget(cmdValidarCB);

    auto* tarjeta = new QGroupBox(QStringLiteral("Tarjeta "), this);
    tarjeta->setObjectName(QStringLiteral("frmTarjeta"));
    auto* capaTarjeta = new QVBoxLayout(tarjeta);
    txtNumeroTarjeta_ =
        caja(tarjeta, capaTarjeta, "txtNumeroTarjeta", "Label5", QStringLiteral("Numero de tarjeta :"), 16);
    capaTarjeta->addStretch(1);
    QPushButton* cmdValidarT = ui::boton(tarjeta, QStringLiteral("cmdValidarT"), QStringLiteral("Validar"));
    cmdValidarT->setAccessibleName(QStringLiteral("Validar tarjeta"));
    connect(cmdValidarT, &QPushButton::clicked, this, &ValidarCBT::OperacionValidarT);
    capaTarjeta->addWidget(cmdValidarT);

    marcos->addWidget(cuenta);
    marcos->addWidget(tarjeta);
    capa->addLayout(marcos);

    // The menu entries call the same methods as the buttons, so both paths behave the same.
    ponerComandos(capa,
                  {{"&Validar", "menuValidar",
                    {{"&Validar Cuenta", "menuValidarCuenta", [this] { OperacionValidarCB(); }},
                     {"&Validar Tarjeta", "menuValidarTarjeta", [this] { OperacionValidarT(); }},
                     ui::ComandoMenu::separador(),
                     {"&Salir", "menuSalir", [this] { ProcesoSalir(); }}}},
                   {"&Ayuda", "menuAyuda",
                    {{"&Temas de Ayuda", "menuTemasAyuda", [this] { MostrarAyuda(); }},
                     ui::ComandoMenu::separador(),
                     {"&Acerca De", "menuAcercaDe", [this] { MostrarAcercaDe(); }}}}},
                  {});
    barra()->hide(); // this window has no toolbar

    // Tab order runs down the account frame to its button, then to the card box and its button.
    setTabOrder(txtBanco_, txtOficina_);
    setTabOrder(txtOficina_, txtCodigoControl_);
    setTabOrder(txtCodigoControl_, txtNumeroCuenta_);
    setTabOrder(txtNumeroCuenta_, cmdValidarCB);
    setTabOrder(cmdValidarCB, txtNumeroTarjeta_);
    setTabOrder(txtNumeroTarjeta_, cmdValidarT);
    fijarTamano(4860);
}

void ValidarCBT::OperacionValidarCB()
{
    // The four texts are passed as typed, with no trimming here. Whatever text ValidarCuenta
    // returns is shown in a message box.
    aviso(ValidarCuenta(txtBanco_->text(), txtOficina_->text(), txtCodigoControl_->text(), txtNumeroCuenta_->text()));
}

void ValidarCBT::OperacionValidarT() { aviso(ValidarTarjeta(txtNumeroTarjeta_->text())); }

void ValidarCBT::MostrarAcercaDe() { aviso(QStringLiteral("Validar número de cuenta/tarjeta versión 1.0.")); }

// Help is not implemented; noImplementado is called instead.
void ValidarCBT::MostrarAyuda() { noImplementado(); }

} // namespace kov::calculadoras

// The name "ValidarCBT" is the one menusSimulador passes to proc::abrirVentana.
KOV_REGISTRAR_VENTANA(kov::calculadoras::ValidarCBT, "ValidarCBT", "Validar Número Cuenta y Tarjeta Crédito");
