/*
 * Shows the conditions of use in a read-only box, with a yes/no choice and a Siguiente button that
 * acts on it. cmdSiguiente_Click sends the choice either to ProcesoAceptar or to ProcesoNoAceptar.
 * ProcesoAceptar marks the conditions accepted in the shared state, saves the configuration and
 * closes with Accepted. ProcesoNoAceptar logs the refusal and ends the program. The text comes
 * from the static TextoCondiciones, so it can be read without building the dialog.
 */
#include "app/AceptarCondiciones.h"

#include "base/Compartido.h"
#include "kit/Salida.h"
#include "base/Configuracion.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::app {

AceptarCondiciones::AceptarCondiciones(QWidget* padre)
    : DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("AceptarCondiciones"));
    setWindowTitle(QStringLiteral("Aceptar Condiciones"));

    auto* v = new QVBoxLayout(this);
    txtCondiciones_ = new QPlainTextEdit(this);
    txtCondiciones_->setObjectName(QStringLiteral("txtCondiciones"));
    txtCondiciones_->setReadOnly(true);
    txtCondiciones_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtCondiciones_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCondiciones_->setToolTip(QStringLiteral("Condiciones de uso de la aplicación Kovalis"));
    txtCondiciones_->setAccessibleName(QStringLiteral("Condiciones de uso de la aplicación Kovalis"));
    // Tab moves on to the radio buttons instead of being taken by the text box.
    txtCondiciones_->setTabChangesFocus(true);
    txtCondiciones_->setMinimumSize(680, 320);
    v->addWidget(txtCondiciones_);

    auto* lblAcepta = new QLabel(QStringLiteral("¿Acepta las condiciones de uso de Kovalis?"), this);
    lblAcepta->setObjectName(QStringLiteral("lblAcepta"));
    v->addWidget(lblAcepta);

    auto* fila = new QHBoxLayout;
    optSiAcepto_ = new QRadioButton(QStringLiteral("Si acepto"), this);
    optSiAcepto_->setObjectName(QStringLiteral("optSiAcepto"));
    optSiAcepto_->setToolTip(QStringLiteral("Si acepto condiciones, permitir a ejecución de Kovalis"));
    optSiAcepto_->setAccessibleDescription(optSiAcepto_->toolTip());
    optNoAcepto_ = new QRadioButton(QStringLiteral("No acepto"), this);
    optNoAcepto_->setObjectName(QStringLiteral("optNoAcepto"));
    optNoAcepto_->setToolTip(QStringLiteral("No acepto condiciones, finalizar la ejecución de Kovalis"));
    optNoAcepto_->setAccessibleDescription(optNoAcepto_->toolTip());
    // Refusal is preselected, so pressing Siguiente without touching the choice ends the program.
    optNoAcepto_->setChecked(true);
    fila->addWidget(optSiAcepto_);
    fila->addWidget(optNoAcepto_);
    fila->addStretch(1);
    auto* cmdSiguiente = new QPushButton(QStringLiteral("Siguiente"), this);
    cmdSiguiente->setObjectName(QStringLiteral("cmdSiguiente"));
    cmdSiguiente->setToolTip(
        QStringLiteral("Procesar selección de permitir o no permitir ejecución segun lo seleccionado"));
    cmdSiguiente->setAccessibleDescription(cmdSiguiente->toolTip());
    // Enter anywhere in the dialog presses Siguiente.
    cmdSiguiente->setDefault(true);
    fila->addWidget(cmdSiguiente);
    v->addLayout(fila);
    connect(cmdSiguiente, &QPushButton::clicked, this, &AceptarCondiciones::cmdSiguiente_Click);

    // Called once txtCondiciones_ exists, since it writes into that box.
    CargarTexto();
    // The dialog takes exactly the size its layout needs and cannot be resized.
    v->setSizeConstraint(QLayout::SetFixedSize);
}

QString AceptarCondiciones::TextoCondiciones()
{
    // The second entry is a row of 51 dashes under the title. The empty entries become blank lines
    // between the sections.
    const QStringList lineas = {
        QStringLiteral("Licencia de uso de la aplicación"),
        QString(51, u'-'),
        QString(),
        QStringLiteral("Descargar, instalar o ejecutar este programa supone que está de acuerdo con todas"),
        QStringLiteral("y cada una de las condiciones que se exponen a continuación."),
        QString(),
        QStringLiteral("1.- Freeware -"),
        QStringLiteral("Kovalis es un programa gratuito. Su autor no se hace responsable de ningún daño,"),
        QStringLiteral("directo o indirecto, que pueda derivarse de su mal uso o de errores del programa."),
        QStringLiteral("Si no acepta ese riesgo, rechace las condiciones y no continúe."),
        QString(),
        QStringLiteral("2.- Limitaciones -"),
        QStringLiteral("No está permitido desensamblar ni aplicar ingeniería inversa al programa. El código"),
        QStringLiteral("fuente puede solicitarse al autor. No se puede cobrar nada por el programa, que es"),
        QStringLiteral("un regalo libre a la comunidad."),
        QString(),
        QStringLiteral("3.- Garantia -"),
        QStringLiteral("La única garantía que se ofrece es que el autor no ha incluido a sabiendas en el"),
        QStringLiteral("programa nada que pueda perjudicar a quien lo usa."),
        QString(),
        QStringLiteral("4.- Responsabilidad -"),
        QStringLiteral("El autor no se responsabiliza de ningún daño ocasionado por el uso del programa."),
        QString(),
        QStringLiteral("5.- Daños ocasionados por bloqueos originados por Kovalis -"),
        QStringLiteral("El autor no responde de la pérdida de datos ni de los daños en el sistema operativo"),
        QStringLiteral("que pudiera causar un bloqueo del programa. Su único compromiso es no incluir a"),
        QStringLiteral("sabiendas código dañino."),
        QString(),
        QStringLiteral("6.- Distribucion -"),
        QStringLiteral("El programa puede distribuirse libremente por cualquier medio sin pedir permiso."),
        QString(),
        QStringLiteral("7.- Dedicatoria -"),
        QStringLiteral("A mi familia, por su paciencia durante las muchas horas"),
        QStringLiteral("dedicadas a este programa, y a todos los que lo han probado"),
        QStringLiteral("y han ayudado a mejorarlo."),
        QString(),
        QStringLiteral("8 - Conclusiones - "),
        QStringLiteral("Kovalis es el trabajo desinteresado de una sola persona. Quien no quiera correr"),
        QStringLiteral("ningún riesgo, sencillamente, que no lo ejecute."),
    };
    // The lines are joined with CR LF between them, with none after the last.
    return lineas.join(QStringLiteral("\r\n"));
}

void AceptarCondiciones::CargarTexto() { txtCondiciones_->setPlainText(TextoCondiciones()); }

void AceptarCondiciones::cmdSiguiente_Click()
{
    // The two radio buttons share a parent and are exclusive, so exactly one is checked. Only an
    // explicit Si acepto leads to acceptance.
    if (optSiAcepto_->isChecked())
        ProcesoAceptar();
    else
        ProcesoNoAceptar();
}

void AceptarCondiciones::ProcesoAceptar()
{
    // Accepted for this run whatever the save below does: a failed save only
    // means the next start asks again.
    estado().Configuracion.AceptadasCondiciones = Verdadero;
    GuardarConfiguracionAC();
    done(QDialog::Accepted);
}

bool AceptarCondiciones::GuardarConfiguracionAC()
{
    // The acceptance is logged before the save, so it is recorded even when writing the
    // configuration fails.
    EscribirLogSistema(QStringLiteral("Aceptadas condiciones"));
    // On failure the user is told and false is returned. ProcesoAceptar ignores the result and
    // closes accepted anyway.
    if (!EscribirConfiguracion(estado().Configuracion)) {
        const QString texto = QStringLiteral("AceptarCondiciones(GuardarConfiguracion): Error sin determinar.");
        InformarError(texto, this);
        return false;
    }
    return true;
}

void AceptarCondiciones::ProcesoNoAceptar()
{
    // Nothing is written to the configuration on refusal, so the stored acceptance flag stays as
    // it was.
    EscribirLogSistema(QStringLiteral("Condiciones no aceptadas"));
    TerminarPrograma(0);
}

} // namespace kov::app

KOV_REGISTRAR_VENTANA(kov::app::AceptarCondiciones, "AceptarCondiciones", "Aceptar Condiciones");
