#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The program's mail sender: one plain-text message through an SMTP server,
// on libcurl. Both mail windows drive it the same way: settings, one send,
// and four events while the send runs (connected, sent, closed, error),
// each with a status text describing the last step.
//
// Safe forms: a user and password are only ever sent over TLS (STARTTLS is
// required then; without credentials it is used when the server offers
// it); no header field may hold a line break; the password is never part
// of a status text or an error description.
namespace kov::internet {

struct MensajeSmtp {
    QString servidor;  // "host" or "host:port" (port 25 when none)
    QString usuario;   // empty: no authentication
    QString password;  // used only with a user
    QString de;        // sender address
    QString para;      // recipients, split on "," and ";"
    QString cc;
    QString bcc;       // delivered, never written as a header
    QString asunto;
    QString cuerpo;
};

// The recipients of an address list: split on "," and ";", blanks
// trimmed, empty entries dropped.
QStringList DividirDirecciones(const QString& lista);

// The header and body the server receives (RFC 5322): Date, From, To, Cc
// (when any), Subject (as encoded words folded over several lines when it
// is not plain ASCII or too long for one line), the MIME headers and the
// body in UTF-8, every line ended by CR LF. A body with a line longer than
// 998 bytes goes quoted-printable, so no line sent is longer. No Bcc header.
QByteArray ComponerMensaje(const MensajeSmtp& m, const QDateTime& fecha);

// Empty when the message can be sent; otherwise the reason (a header field
// holding a line break, no sender, no recipient).
QString ComprobarMensaje(const MensajeSmtp& m);

class ClienteSmtp {
public:
    enum class Evento { Conectado, Enviado, Cerrado, Error };
    // `numero` and `descripcion` only with Error: the server's reply code
    // (or the transfer's own error number when the server gave none) and
    // what went wrong.
    using Aviso = std::function<void(Evento, const QString& estado, int numero, const QString& descripcion)>;

    void setAviso(Aviso a) { aviso_ = std::move(a); }
    // Certificates to trust besides the system's (a file of PEM certificates).
    void setCertificados(const QString& fichero) { certificados_ = fichero; }
    // Longest wait for the whole send, in seconds.
    void setLimiteSegundos(int s) { limite_ = s; }

    // Sends one message; returns when the server has answered the last
    // step. True when the server accepted the message.
    bool enviar(const MensajeSmtp& m);

    // The status text of the last step.
    QString estado() const { return estado_; }

private:
    void avisar(Evento e, const QString& estado, int numero = 0, const QString& descripcion = {});

    Aviso aviso_;
    QString certificados_;
    int limite_ = 60;
    QString estado_;
};

} // namespace kov::internet
