/*
 * Helpers shared by the mail windows: building the output box and status line, feeding a
 * ClienteSmtp's events into them, the program site's mailboxes, and copying the SMTP credentials
 * from the configuration into a message. PonerSalidaCorreo has to run before MostrarEventosCorreo,
 * because the latter keeps the widget pointers it is given.
 */
#include "internet/SalidaCorreo.h"

#include "base/Estado.h"
#include "kit/Controles.h"
#include "kit/VentanaComandos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kov::internet {

void MostrarEventosCorreo(ClienteSmtp& cliente, QLabel* lblStatus, QPlainTextEdit* txtOutput)
{
    // The handler holds plain widget pointers, so both widgets must stay alive as long as the
    // client can report events.
    cliente.setAviso([lblStatus, txtOutput](ClienteSmtp::Evento e, const QString& estado, int numero,
                                            const QString& descripcion) {
        lblStatus->setText(estado);
        lblStatus->repaint();
        const QString linea = e == ClienteSmtp::Evento::Error
                                  ? QStringLiteral("Error %1: %2").arg(numero).arg(descripcion)
                                  : estado;
        // The text goes in through a cursor on the document at its end, not through the box's own
        // cursor. Lines are therefore appended even though the box is read-only and disabled.
        QTextCursor c(txtOutput->document());
        c.movePosition(QTextCursor::End);
        c.insertText(linea + u'\n');
        txtOutput->repaint();
    });
}

void PonerSalidaCorreo(QWidget* padre, QPlainTextEdit** txtOutput, QLabel** lblStatus)
{
    auto* salida = new QPlainTextEdit(padre);
    salida->setObjectName(QStringLiteral("txtOutput"));
    salida->setToolTip(QStringLiteral("Cuadro de salida"));
    salida->setAccessibleName(QStringLiteral("Cuadro de salida"));
    salida->setReadOnly(true);
    // Disabled, the box shows greyed and takes no input from the user.
    salida->setEnabled(false);
    salida->setMaximumHeight(ui::twips(1100));
    *txtOutput = salida;
    *lblStatus = ui::etiquetaResultado(padre, QStringLiteral("lblStatus"), QStringLiteral("Linea de estado"));
    (*lblStatus)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The status line shows the mail server's replies: as text, never as
    // markup or links.
    (*lblStatus)->setTextFormat(Qt::PlainText);
    // A long reply or error wraps; the window keeps its width.
    ui::ajustarTextoLargo(*lblStatus);
}

QString BuzonContacto() { return QStringLiteral("contacto@norvelo.example"); }
QString BuzonRegistro() { return QStringLiteral("registro@norvelo.example"); }

void PonerCredenciales(MensajeSmtp& m)
{
    const auto& c = estado().Configuracion;
    m.usuario = c.UsuarioSMTP;
    // With no user the password is cleared, so a message never carries a password without a user.
    m.password = c.UsuarioSMTP.isEmpty() ? QString() : c.PasswordSMTP;
}

} // namespace kov::internet
