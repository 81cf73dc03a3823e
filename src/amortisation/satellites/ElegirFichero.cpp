/*
 * Lets the user type or browse for the calculator's data file, in a read flavour or a save flavour
 * chosen by Modo. The mode picks the object name, the caption and which file dialog "Examinar"
 * opens. "Aceptar" copies the box's text into ModeloMolvane and sets FicheroMolvaneElegido, and
 * "Cancelar" clears that flag. The calculator then reads or writes the file on its own.
 */
#include "amortisation/satellites/ElegirFichero.h"

#include "amortisation/core/ModeloMolvane.h"
#include "kit/Controles.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kov::amortizacion {

using namespace ui;

// The object names "LeerDe" and "GuardarA" are the same names the two registrations at the end
// use.
ElegirFicheroMolvane::ElegirFicheroMolvane(Modo modo, QWidget* padre)
    : ui::VentanaComandos(modo == Modo::Leer ? QStringLiteral("LeerDe") : QStringLiteral("GuardarA"),
                      modo == Modo::Leer ? QStringLiteral("Leer datos desde fichero")
                                         : QStringLiteral("Guardar datos a fichero"),
                      padre),
      modo_(modo)
{
    auto* capa = new QVBoxLayout(this);
    QLabel* label1 =
        etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Introduzca la ruta del fichero o bien examine su posicion"));
    capa->addWidget(label1);

    auto* fila = new QHBoxLayout;
    txtFichero_ = cajaTexto(this, QStringLiteral("txtFichero"), QStringLiteral("Ruta del fichero"));
    txtFichero_->setMinimumWidth(twips(3255));
    label1->setBuddy(txtFichero_);
    fila->addWidget(txtFichero_);
    QPushButton* cmdExaminar = boton(this, QStringLiteral("cmdExaminar"), QStringLiteral("Examinar"));
    fila->addWidget(cmdExaminar);
    capa->addLayout(fila);

    QPushButton* cmdCancelar = boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
    QPushButton* cmdAceptar = boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    pieDeVentana(this, capa, {cmdCancelar, cmdAceptar}, false);

    connect(cmdExaminar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdExaminar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdCancelar_Click);

    fijarTamano(4680);
    modeloMolvane().asegurarCargado();
}

void ElegirFicheroMolvane::cmdExaminar_Click()
{
    ui::PeticionFichero p;
    // The filter is written as a description, a "|", then the pattern.
    p.filtro = QStringLiteral("Ficheros MLV|*.mlv");
    // The dialog opens on the last file picked in this window, or on an empty name the first time.
    p.nombreInicial = ultimoElegido_;
    // The calculator checks the file itself: the open dialog takes a name
    // that does not exist yet, and the save dialog does not ask to replace.
    p.exigirExistente = false;
    p.confirmarSobrescribir = false;
    const QString elegido =
        modo_ == Modo::Leer ? ui::AbrirFichero(p, this) : ui::GuardarFichero(p, this);
    // A cancelled dialog leaves the typed path alone.
    if (elegido.isEmpty())
        return;
    ultimoElegido_ = elegido;
    txtFichero_->setText(elegido);
}

void ElegirFicheroMolvane::cmdAceptar_Click()
{
    auto& m = modeloMolvane();
    // The box's text goes over as it stands, whether it was typed or picked.
    m.NombreFicheroMolvane = txtFichero_->text();
    m.FicheroMolvaneElegido = true;
    accept();
}

void ElegirFicheroMolvane::cmdCancelar_Click()
{
    // Cancelling only clears the flag; NombreFicheroMolvane keeps whatever it already held.
    modeloMolvane().FicheroMolvaneElegido = false;
    reject();
}

} // namespace kov::amortizacion

// Both windows use this one class and differ only in the Modo their constructors pass.
KOV_REGISTRAR_VENTANA(kov::amortizacion::LeerDe, "LeerDe", "Leer datos desde fichero");
KOV_REGISTRAR_VENTANA(kov::amortizacion::GuardarA, "GuardarA", "Guardar datos a fichero");
