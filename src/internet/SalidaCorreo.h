#pragma once
#include "internet/core/ClienteSmtp.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

// What both mail windows do with the sender's events: the status line
// takes each event's status text; the output box gains that text (or
// "Error <n>: <description>" for an error) and a line break. Both repaint
// at once, since nothing else paints while a send runs.
namespace kov::internet {

void MostrarEventosCorreo(ClienteSmtp& cliente, QLabel* lblStatus, QPlainTextEdit* txtOutput);

// The output box "txtOutput" (read-only, greyed) and the status line
// "lblStatus" of a mail window.
void PonerSalidaCorreo(QWidget* padre, QPlainTextEdit** txtOutput, QLabel** lblStatus);

// The mailboxes of the program's own site.
QString BuzonContacto();
QString BuzonRegistro();

// The mail settings of a message from the configuration: user and
// password only when a user is set.
void PonerCredenciales(MensajeSmtp& m);

} // namespace kov::internet
