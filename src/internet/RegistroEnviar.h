#pragma once
#include "kit/DialogoCentrado.h"
#include "internet/core/ClienteSmtp.h"

class QLabel;
class QPlainTextEdit;

// Mailing the user profile to the registration mailbox, with a comment.
namespace kov::internet {

class RegistroEnviar : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit RegistroEnviar(QWidget* padre = nullptr);

    void PonerRegistro();
    // Sends the profile; true when the server accepted it.
    bool ProcesoEnviarRegistro();
    void cmdVolver_Click();

    // The message body: the six profile lines as shown, an empty line and
    // the comment, lines ended by CR LF.
    QString Cuerpo() const;

    ClienteSmtp& cliente() { return cliente_; }

private:
    ClienteSmtp cliente_;
    QPlainTextEdit* txtComentarios_ = nullptr;
    QPlainTextEdit* txtOutput_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* lblNombre_ = nullptr;
    QLabel* lblOrganizacion_ = nullptr;
    QLabel* lblTipo_ = nullptr;
    QLabel* lblProvincia_ = nullptr;
    QLabel* lblPais_ = nullptr;
    QLabel* lblEmail_ = nullptr;
};

} // namespace kov::internet
