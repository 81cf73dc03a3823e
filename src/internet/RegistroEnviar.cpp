/*
 * A modal dialog that shows the registration profile from the configuration, takes a free comment
 * and mails both to the registration mailbox through its own ClienteSmtp. The constructor builds
 * the profile labels, the comment box, the shared output box and status line, and the two buttons.
 * It then routes the client's events into the output widgets and fills the labels through
 * PonerRegistro. Cuerpo reads the label texts back, so the mail carries exactly what is shown,
 * defaults included. ProcesoEnviarRegistro checks the configuration, builds and checks the
 * message, then sends it; Volver logs and closes the dialog.
 */
#include "internet/RegistroEnviar.h"

#include "base/Estado.h"
#include "base/Log.h"
#include "internet/SalidaCorreo.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/VentanaComandos.h"
#include "kit/RegistroVentanas.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::internet {

RegistroEnviar::RegistroEnviar(QWidget* padre) : ui::DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("RegistroEnviar"));
    setWindowTitle(QStringLiteral("Enviar Registro"));
    setModal(true);
    auto* capa = new QVBoxLayout(this);
    QLabel* descripcion = ui::etiqueta(
        this, QStringLiteral("Descripcion"),
        QStringLiteral("Si desea disponer gratuitamente de soporte via email asi como estar informado de las "
                       "actualizaciones que vayan saliendo deberá enviar su registro de Kovalis. Este envio se "
                       "realiza por email y es completamente gratuito. Si el envio fallase, puede mandar los datos "
                       "que aparecen aqui por email a %1.")
            .arg(BuzonRegistro()));
    descripcion->setWordWrap(true);
    capa->addWidget(descripcion);
    auto* rejilla = new QGridLayout;
    // One row per profile line: the caption's object name and text, the value label's object name,
    // its help text, and the member that receives the created value label. Later code reaches the
    // labels only through those members.
    const struct {
        const char* rotulo;
        const char* texto;
        const char* valor;
        const char* ayuda;
        QLabel** destino;
    } filas[] = {
        {"lblLinea1", "Nombre:", "lblNombre", "Nombre del usuario al que esta registrado el programa", &lblNombre_},
        {"lblLinea2", "Organizacion:", "lblOrganizacion", "Organización a la que pertenece el usuario registrado",
         &lblOrganizacion_},
        {"Label1", "Tipo de registro:", "lblTipo", "Tipo de registro el programa", &lblTipo_},
        {"Label2", "Provincia:", "lblProvincia", "Provincia", &lblProvincia_},
        {"Label3", "Pais:", "lblPais", "Pais", &lblPais_},
        {"Label4", "Email:", "lblEmail", "Email", &lblEmail_},
    };
    int f = 0;
    for (const auto& fila : filas) {
        QLabel* r = ui::etiqueta(this, QString::fromLatin1(fila.rotulo), QString::fromUtf8(fila.texto));
        *fila.destino = ui::etiquetaResultado(this, QString::fromLatin1(fila.valor), QString::fromUtf8(fila.ayuda));
        (*fila.destino)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Only the first three rows (name, organisation, type) keep the help text as the caption's
        // tooltip. For the other three rows, both the caption's and the value's tooltips are set
        // empty.
        if (f < 3) {
            r->setToolTip(QString::fromUtf8(fila.ayuda));
        } else {
            r->setToolTip(QString());
            (*fila.destino)->setToolTip(QString());
        }
        rejilla->addWidget(r, f, 0);
        // The row index advances after each row is placed, so the six rows take grid rows 0 to 5:
        // caption in column 0, value in column 1.
        rejilla->addWidget(*fila.destino, f++, 1);
    }
    capa->addLayout(rejilla);
    capa->addWidget(ui::etiqueta(this, QStringLiteral("Label5"), QStringLiteral("Comentarios")));
    txtComentarios_ = new QPlainTextEdit(this);
    txtComentarios_->setObjectName(QStringLiteral("txtComentarios"));
    txtComentarios_->setAccessibleName(QStringLiteral("Comentarios"));
    txtComentarios_->setTabChangesFocus(true);
    txtComentarios_->setMaximumHeight(ui::twips(1400));
    capa->addWidget(txtComentarios_);
    // Creates txtOutput_ and lblStatus_ through the out-pointers; both must exist before they are
    // added to the layout here.
    PonerSalidaCorreo(this, &txtOutput_, &lblStatus_);
    capa->addWidget(txtOutput_);
    capa->addWidget(lblStatus_);
    QPushButton* volver = ui::boton(this, QStringLiteral("cmdVolver"), QStringLiteral("Volver"));
    QPushButton* enviar = ui::boton(this, QStringLiteral("cmdEnviarRegistro"), QStringLiteral("Enviar Registro"), true);
    connect(volver, &QPushButton::clicked, this, &RegistroEnviar::cmdVolver_Click);
    // The send's true or false result is dropped; the outcome reaches the user through the message
    // boxes and the status line.
    connect(enviar, &QPushButton::clicked, this, [this] { ProcesoEnviarRegistro(); });
    ui::pieDeVentana(this, capa, {enviar, volver});
    setMinimumWidth(ui::twips(6500));

    // Must come after PonerSalidaCorreo: the event handler keeps the widget pointers as they are
    // now, so run earlier it would keep null pointers.
    MostrarEventosCorreo(cliente_, lblStatus_, txtOutput_);
    EscribirLogInformacion(QStringLiteral("Entrada a enviar registro"));
    // Runs last, once every value label exists, because PonerRegistro writes into all six.
    PonerRegistro();
}

void RegistroEnviar::PonerRegistro()
{
    const auto& c = estado().Configuracion;
    // An empty configured value shows its default instead; for example, an empty
    // RegistroOrganizacion shows "Usuario privado". That default then also goes into the mail.
    const auto poner = [](QLabel* l, const QString& valor, const char* defecto) {
        l->setText(valor.isEmpty() ? QString::fromUtf8(defecto) : valor);
    };
    poner(lblNombre_, c.RegistroNombre, "General");
    poner(lblOrganizacion_, c.RegistroOrganizacion, "Usuario privado");
    poner(lblTipo_, c.RegistroTipo, "No definido");
    poner(lblProvincia_, c.RegistroProvincia, "No definido");
    poner(lblPais_, c.RegistroPais, "No definido");
    poner(lblEmail_, c.RegistroEmail, "No definido");
}

QString RegistroEnviar::Cuerpo() const
{
    QString cuerpo;
    // The mail order is name, organisation, province, country, email, then type, not the on-screen
    // order. Each line ends in CR LF; an extra CR LF then separates the six lines from the
    // comment.
    for (const QLabel* l : {lblNombre_, lblOrganizacion_, lblProvincia_, lblPais_, lblEmail_, lblTipo_})
        cuerpo += l->text() + QStringLiteral("\r\n");
    return cuerpo + QStringLiteral("\r\n") + txtComentarios_->toPlainText();
}

bool RegistroEnviar::ProcesoEnviarRegistro()
{
    const auto& st = estado();
    const auto& c = st.Configuracion;
    // Without a server or a sender address nothing is sent; the user is told and the result is
    // false.
    if (c.ServidorSMTP.isEmpty() || c.EmailSMTP.isEmpty()) {
        ui::Mensaje(QStringLiteral("ERROR: Antes de enviar el registro debera configurar un servidor SMTP y una "
                                   "direccion de correo."),
                    ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        return false;
    }
    // Like every path that goes online, the mailing honours the internet switch.
    if (c.AccesoInternet == 0) {
        // Only the value 0 counts as switched off; any other value lets the send go on.
        ui::Mensaje(QStringLiteral("ERROR: Acceso a internet no activado en la configuración del programa."),
                    ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        return false;
    }
    MensajeSmtp m;
    m.servidor = c.ServidorSMTP;
    // Takes the user and password from the configuration; the password is left empty when no user
    // is set.
    PonerCredenciales(m);
    m.de = c.EmailSMTP;
    m.para = BuzonRegistro();
    m.asunto = QStringLiteral("Registro de Kovalis");
    m.cuerpo = Cuerpo();
    // The message is checked here so that a bad field is shown in a dialog before any connection.
    // The comment body is not among the checked fields, so it may span several lines.
    if (const QString error = ComprobarMensaje(m); !error.isEmpty()) {
        ui::Mensaje(error, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        return false;
    }
    // A blocking send; while it runs, the client's events update the status line and the output
    // box. On failure, the client's estado() holds the last event text, with the password masked.
    if (!cliente_.enviar(m)) {
        EscribirLogError(QStringLiteral("RegistroEnviar(ProcesoEnviarRegistro): Error enviando registro"));
        ui::Mensaje(QStringLiteral("ERROR: No se ha podido enviar el registro: ") + cliente_.estado(),
                    ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
        return false;
    }
    EscribirLogInformacion(QStringLiteral("Enviado registro"));
    return true;
}

void RegistroEnviar::cmdVolver_Click()
{
    EscribirLogInformacion(QStringLiteral("Salida de enviar registro"));
    // The dialog closes as accepted whether or not anything was sent; a successful send does not
    // close it.
    accept();
}

} // namespace kov::internet

KOV_REGISTRAR_VENTANA(kov::internet::RegistroEnviar, "RegistroEnviar", "Enviar Registro");
