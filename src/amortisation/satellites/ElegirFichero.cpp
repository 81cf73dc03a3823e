#include "amortisation/satellites/ElegirFichero.h"

#include "amortisation/ModeloMolvane.h"
#include "amortisation/satellites/VentanaSatelite.h"
#include "platform/Dialogos.h"
#include "platform/RegistroVentanas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kov::amortizacion {

ElegirFicheroMolvane::ElegirFicheroMolvane(Modo modo, QWidget* padre) : QDialog(padre), modo_(modo)
{
    const bool leer = modo_ == Modo::Leer;
    marcoFijo(this, leer ? QStringLiteral("LeerDe") : QStringLiteral("GuardarA"),
              leer ? QStringLiteral("Leer datos desde fichero") : QStringLiteral("Guardar datos a fichero"));

    auto* rejilla = new QGridLayout(this);
    QLabel* label1 =
        etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Introduzca la ruta del fichero o bien examine su posicion"));
    rejilla->addWidget(label1, 0, 0, 1, 2);

    txtFichero_ = cajaTexto(this, QStringLiteral("txtFichero"), QStringLiteral("Ruta del fichero"));
    txtFichero_->setMinimumWidth(twipsPx(3255));
    label1->setBuddy(txtFichero_);
    rejilla->addWidget(txtFichero_, 1, 0);

    auto* cmdExaminar = new QPushButton(QStringLiteral("Examinar"), this);
    cmdExaminar->setObjectName(QStringLiteral("cmdExaminar"));
    cmdExaminar->setAccessibleName(QStringLiteral("Examinar"));
    cmdExaminar->setAutoDefault(false);
    rejilla->addWidget(cmdExaminar, 1, 1);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setAccessibleName(QStringLiteral("Cancelar"));
    cmdCancelar->setAutoDefault(false);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAccessibleName(QStringLiteral("Aceptar"));
    cmdAceptar->setDefault(true);
    pie->addWidget(cmdCancelar);
    pie->addWidget(cmdAceptar);
    rejilla->addLayout(pie, 2, 0, 1, 2);

    connect(cmdExaminar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdExaminar_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &ElegirFicheroMolvane::cmdCancelar_Click);

    fijarTamano(this, 4680);
    modeloMolvane().asegurarCargado();
}

void ElegirFicheroMolvane::cmdExaminar_Click()
{
    ui::PeticionFichero p;
    p.filtro = QStringLiteral("Ficheros MLV|*.mlv");
    p.nombreInicial = ultimoElegido_;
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
    m.NombreFicheroMolvane = txtFichero_->text();
    m.FicheroMolvaneElegido = true;
    accept();
}

void ElegirFicheroMolvane::cmdCancelar_Click()
{
    modeloMolvane().FicheroMolvaneElegido = false;
    reject();
}

} // namespace kov::amortizacion

KOV_REGISTRAR_VENTANA(kov::amortizacion::LeerDe, "LeerDe", "Leer datos desde fichero");
KOV_REGISTRAR_VENTANA(kov::amortizacion::GuardarA, "GuardarA", "Guardar datos a fichero");
