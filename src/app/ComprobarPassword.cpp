#include "app/ComprobarPassword.h"

#include "kit/Salida.h"
#include "base/Configuracion.h"
#include "base/Contrasenas.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::app {

namespace {
bool g_comprobada = false;
} // namespace

bool ComprobarPassword::ContrasenaComprobada() { return g_comprobada; }
void ComprobarPassword::ReiniciarContrasenaComprobada() { g_comprobada = false; }

ComprobarPassword::ComprobarPassword(QWidget* padre)
    : DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("ComprobarPassword"));
    setWindowTitle(QStringLiteral("Comprobar contraseña"));

    auto* v = new QVBoxLayout(this);
    auto* Label1 = new QLabel(QStringLiteral("Introduzca contraseña de acceso"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    txtContrasena_ = new QLineEdit(this);
    txtContrasena_->setObjectName(QStringLiteral("txtContrasena"));
    txtContrasena_->setEchoMode(QLineEdit::Password);
    txtContrasena_->setToolTip(QStringLiteral("Introduzca codigo de acceso en la entrada en blanco"));
    txtContrasena_->setAccessibleName(QStringLiteral("Introduzca contraseña de acceso"));
    txtContrasena_->setAccessibleDescription(txtContrasena_->toolTip());
    Label1->setBuddy(txtContrasena_);
    v->addWidget(txtContrasena_);

    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setToolTip(
        QStringLiteral("Aceptar código de acceso y entrar en la aplicación si el código es correcto"));
    cmdAceptar->setAccessibleDescription(cmdAceptar->toolTip());
    auto* cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setAccessibleDescription(QStringLiteral("Salir de Kovalis"));
    cmdSalir->setAutoDefault(false);
    fila->addWidget(cmdAceptar);
    fila->addWidget(cmdSalir);
    v->addLayout(fila);

    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &ComprobarPassword::VerificarPassword);
    // Enter in the box: the default button, "Aceptar".
    connect(cmdSalir, &QPushButton::clicked, this, &ComprobarPassword::cmdSalir_Click);

    // Form_Load
    EscribirLogSeguridad(QStringLiteral("Comprobando contraseña de acceso"));
    intentos_ = 0;
    g_comprobada = true;
    txtContrasena_->setMinimumWidth(320);
    v->setSizeConstraint(QLayout::SetFixedSize);
}

void ComprobarPassword::VerificarPassword()
{
    intentos_ = static_cast<int16_t>(intentos_ + 1);
    if (intentos_ == 5) {
        ui::Mensaje(QStringLiteral("Ha sobrepasado el número máximo permitido de intentos."), ui::Botones::Aceptar,
                    QString(), ui::Icono::Critico, this);
        EscribirLogSeguridad(QStringLiteral("Contraseña incorrecta, acceso no permitido"));
        TerminarPrograma(0);
        return;
    }
    const QString tecleada = txtContrasena_->text();
    const QString almacenada = estado().Configuracion.ContrasenaAcceso;
    if (!contrasenas::Coincide(almacenada, tecleada)) {
        ui::Mensaje(QStringLiteral("ERROR: Contraseña no válida, intentelo de nuevo."), ui::Botones::Aceptar,
                    QString(), ui::Icono::Exclamacion, this);
        return;
    }
    EscribirLogSeguridad(QStringLiteral("Contraseña correcta, acceso permitido"));
    if (!contrasenas::EsProtegida(almacenada)) {
        // An old plain-text password: from now on only its digest is kept.
        RegistroConfiguracion copia = estado().Configuracion;
        copia.ContrasenaAcceso = contrasenas::Proteger(tecleada);
        if (EscribirConfiguracion(copia))
            estado().Configuracion = copia;
    }
    done(QDialog::Accepted);
}

void ComprobarPassword::cmdSalir_Click() { TerminarPrograma(0); }

// The close box and Escape end the program too: start-up never goes on
// without the right password.
void ComprobarPassword::reject() { TerminarPrograma(0); }

} // namespace kov::app

KOV_REGISTRAR_VENTANA(kov::app::ComprobarPassword, "ComprobarPassword", "Comprobar contraseña");
