/*
 * Dialog that asks once for the advanced-options password and turns ModoAvanzado on when
 * ContrasenaAvanzadaCorrecta accepts the typed text. The constructor lays out a warning, a masked
 * field and two buttons. It writes a security log entry as soon as the dialog is built, whether or
 * not anything is typed. Aceptar checks the text, logs the verdict and always closes with accept.
 * Cancelar closes with reject and logs nothing.
 */
#include "app/PwdAdmin.h"

#include "base/Estado.h"
#include "base/Log.h"
#include "base/OpcionesAvanzadas.h"
#include "kit/RegistroVentanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::app {

pwdAdmin::pwdAdmin(QWidget* padre)
    : DialogoCentrado(padre)
{
    // The object name is the same as the name the window is registered under at the end of the
    // file.
    setObjectName(QStringLiteral("pwdAdmin"));
    setWindowTitle(QStringLiteral("Activación de opciones avanzadas"));

    auto* v = new QVBoxLayout(this);
    auto* Label2 = new QLabel(QStringLiteral("¡Atención - Acceso a parte restringida!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #8b0000; }"));
    v->addWidget(Label2);
    auto* lblAdvertencia = new QLabel(
        QStringLiteral("Este apartado activa las opciones avanzadas cuyas opciones solo están disponibles para el autor "
                       "de Kovalis para ser usadas con propositos de gestión, verificación y control directo de la "
                       "aplicación."),
        this);
    lblAdvertencia->setObjectName(QStringLiteral("lblAdvertencia"));
    lblAdvertencia->setWordWrap(true);
    v->addWidget(lblAdvertencia);

    auto* fila = new QHBoxLayout;
    auto* Label1 = new QLabel(QStringLiteral("Introduzca password:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    // Password echo shows placeholders instead of the typed characters.
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setAlignment(Qt::AlignRight);
    txtPassword_->setToolTip(QStringLiteral("Introduzca el password de activación de servicios de administración"));
    txtPassword_->setAccessibleName(QStringLiteral("Introduzca password:"));
    txtPassword_->setAccessibleDescription(txtPassword_->toolTip());
    Label1->setBuddy(txtPassword_);
    fila->addWidget(Label1);
    fila->addWidget(txtPassword_, 1);
    v->addLayout(fila);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setToolTip(QStringLiteral("Cancela la activación de servicios"));
    cmdCancelar->setAccessibleDescription(cmdCancelar->toolTip());
    // With autoDefault off here and Aceptar set as the default button, Enter in the password field
    // presses Aceptar, never Cancelar.
    cmdCancelar->setAutoDefault(false);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setToolTip(QStringLiteral("Comprobar password y activar servicios en caso de que sea correcto"));
    cmdAceptar->setAccessibleDescription(cmdAceptar->toolTip());
    cmdAceptar->setDefault(true);
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAceptar);
    v->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, &pwdAdmin::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &pwdAdmin::cmdCancelar_Click);

    EscribirLogSeguridad(QStringLiteral("Acceso a activación de opciones avanzadas"));
    // The minimum width keeps the wrapped warning from collapsing into a narrow column. The fixed
    // size constraint then sizes the dialog to its contents and stops it being resized.
    lblAdvertencia->setMinimumWidth(400);
    v->setSizeConstraint(QLayout::SetFixedSize);
}

void pwdAdmin::cmdAceptar_Click()
{
    const bool correcta = ContrasenaAvanzadaCorrecta(txtPassword_->text());
    // This only ever sets the flag, so a wrong password leaves an earlier true value in place.
    if (correcta)
        estado().ModoAvanzado = true;
    // The entry states the verdict on the typed password: a wrong one is
    // logged as rejected even when the options were already on.
    if (correcta)
        EscribirLogSeguridad(QStringLiteral("Contraseña aceptada, opciones avanzadas activadas"));
    else
        EscribirLogSeguridad(QStringLiteral("Contraseña rechazada, opciones avanzadas desactivadas"));
    // The dialog is accepted on both outcomes, so the result code does not tell a right password
    // from a wrong one; only ModoAvanzado and the log entry do.
    accept();
}

void pwdAdmin::cmdCancelar_Click() { reject(); }

} // namespace kov::app

KOV_REGISTRAR_VENTANA(kov::app::pwdAdmin, "pwdAdmin", "Activación de opciones avanzadas");
