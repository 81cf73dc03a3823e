/*
 * Implements two registration dialogs. Registrar edits the six profile fields of the global
 * configuration record. Registro shows that profile read-only beside the terms of use, and opens
 * Registrar and the mailing window through the window registry. Both go through AplicarPerfil and
 * PerfilParaMostrar, which replace empty text with a fixed substitute. Registrar's save changes a
 * copy of estado().Configuracion, writes that copy with EscribirConfiguracion, and replaces the
 * record in memory only after the write succeeds, so memory and file stay in step.
 */
#include "config/Registro.h"

#include "kit/Controles.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace kov::config {

namespace {

// Substitute used both when storing and when showing the province, country and e-mail fields, and
// when showing an empty type.
const QString kNoDefinido = QStringLiteral("No definido");

// Returns the text unless it is empty, in which case the substitute is returned: o("", "General")
// gives "General", o("Taller", "General") gives "Taller". Only an empty string counts, so a text
// of spaces is kept as typed.
QString o(const QString& texto, const QString& sustituto) { return texto.isEmpty() ? sustituto : texto; }

// Horizontal sunken line, used as a separator between blocks of the dialogs.
QFrame* regla(QWidget* padre)
{
    auto* f = new QFrame(padre);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// CustomizeWindowHint makes the window system honour the listed hints, so the title bar keeps only
// its title and close box and drops the minimize and maximize buttons.
void sinMinimizarNiMaximizar(QDialog* d)
{
    d->setWindowFlags((d->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
                      & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

} // namespace

// Every field except the type gets a substitute when its box is empty, so a saved profile never
// has an empty name, organization, province, country or e-mail.
void AplicarPerfil(RegistroConfiguracion& c, const QString& nombre, const QString& organizacion,
                   const QString& tipo, const QString& provincia, const QString& pais, const QString& email)
{
    c.RegistroNombre = o(nombre, QStringLiteral("General"));
    c.RegistroOrganizacion = o(organizacion, QStringLiteral("Usuario privado"));
    // The type is stored as typed, even when empty; only PerfilParaMostrar puts "No definido" in
    // its place, and only for display.
    c.RegistroTipo = tipo;
    c.RegistroProvincia = o(provincia, kNoDefinido);
    c.RegistroPais = o(pais, kNoDefinido);
    c.RegistroEmail = o(email, kNoDefinido);
}

PerfilMostrado PerfilParaMostrar(const RegistroConfiguracion& c)
{
    // Uses the same substitutes as AplicarPerfil, plus "No definido" for an empty type, so a
    // record saved by Registrar shows exactly what was stored.
    return {o(c.RegistroNombre, QStringLiteral("General")),
            o(c.RegistroOrganizacion, QStringLiteral("Usuario privado")),
            o(c.RegistroTipo, kNoDefinido),
            o(c.RegistroProvincia, kNoDefinido),
            o(c.RegistroPais, kNoDefinido),
            o(c.RegistroEmail, kNoDefinido)};
}

// ---------------------------------------------------------------------------

void Registrar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event sent by the window system (for example after being minimized with the parent)
    // is skipped, and so is any show while a visible parent window exists. Only a program-driven
    // show with no visible parent recentres the dialog.
    if (e->spontaneous() || (parentWidget() && parentWidget()->window()->isVisible()))
        return;
    ui::centrarEnPantalla(this);
}

// Builds the form and then fills it from estado().Configuracion, so the boxes show the stored
// values as they are, not the substitutes.
Registrar::Registrar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Registrar"));
    setWindowTitle(QStringLiteral("Registrar"));
    setWindowModality(Qt::ApplicationModal);
    sinMinimizarNiMaximizar(this);

    auto* cabecera =
        new QLabel(QStringLiteral("Introduzca el nombre y la organización con el que desea registrarse a Kovalis."), this);
    cabecera->setObjectName(QStringLiteral("lblCabecera"));
    cabecera->setToolTip(QStringLiteral("Cabecera con información de lo qeu hay que hacer"));
    cabecera->setWordWrap(true);

    const auto caja = [this](const char* nombre, const QString& tooltip, const QString& accesible) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        if (!tooltip.isEmpty())
            c->setToolTip(tooltip);
        c->setAccessibleName(accesible);
        return c;
    };
    txtRegistroNombre_ = caja("txtRegistroNombre", QStringLiteral("Nombre del usuario al que se registra este programa"),
                              QStringLiteral("Nombre"));
    txtRegistroOrganizacion_ =
        caja("txtRegistroOrganizacion", QStringLiteral("Organización a la que pertenece el usuario registrado"),
             QStringLiteral("Organizacion"));
    txtRegistroProvincia_ = caja("txtRegistroProvincia", QString(), QStringLiteral("Provincia"));
    txtRegistroPais_ = caja("txtRegistroPais", QString(), QStringLiteral("País"));
    txtRegistroEmail_ = caja("txtRegistroEmail", QString(), QStringLiteral("Email"));
    cbRegistroTipo_ = new QComboBox(this);
    cbRegistroTipo_->setObjectName(QStringLiteral("cbRegistroTipo"));
    cbRegistroTipo_->setEditable(true);
    cbRegistroTipo_->setInsertPolicy(QComboBox::NoInsert);
    cbRegistroTipo_->setToolTip(QStringLiteral("Tipo de registro"));
    cbRegistroTipo_->setAccessibleName(QStringLiteral("Tipo"));

    auto* cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setToolTip(QStringLiteral("Cancela el registro del programa y vuelve hacia atras"));
    // Auto-default is off on both buttons, so Enter in a box does not trigger Aplicar or Cancelar.
    cmdCancelar->setAutoDefault(false);
    auto* cmdAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    cmdAplicar->setObjectName(QStringLiteral("cmdAplicar"));
    cmdAplicar->setToolTip(QStringLiteral("Aplica los nuevos cambios de registro del programa"));
    cmdAplicar->setAutoDefault(false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(cabecera);
    raiz->addWidget(regla(this));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Nombre:"), txtRegistroNombre_);
    f->addRow(QStringLiteral("Organizacion:"), txtRegistroOrganizacion_);
    f->addRow(QStringLiteral("Provincia:"), txtRegistroProvincia_);
    f->addRow(QStringLiteral("País:"), txtRegistroPais_);
    f->addRow(QStringLiteral("Email:"), txtRegistroEmail_);
    f->addRow(QStringLiteral("Tipo:"), cbRegistroTipo_);
    raiz->addLayout(f);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCancelar);
    botones->addWidget(cmdAplicar);
    raiz->addLayout(botones);

    connect(cmdAplicar, &QPushButton::clicked, this, &Registrar::cmdAplicar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &Registrar::cmdCancelar_Click);

    // Form_Load
    EscribirLogInformacion(QStringLiteral("Entrada a registrar producto"));
    // The four suggested types; the combo is editable with NoInsert, so any other typed text is
    // used without being added to the list.
    cbRegistroTipo_->addItems({QStringLiteral("Educativo"), QStringLiteral("Betatester"), QStringLiteral("Privado"),
                               QStringLiteral("Comercial")});
    const auto& c = estado().Configuracion;
    txtRegistroNombre_->setText(c.RegistroNombre);
    txtRegistroOrganizacion_->setText(c.RegistroOrganizacion);
    // Clearing the selection before setEditText shows the stored type even when it matches none of
    // the four items, and leaves no item preselected when it is empty.
    cbRegistroTipo_->setCurrentIndex(-1);
    cbRegistroTipo_->setEditText(c.RegistroTipo);
    txtRegistroProvincia_->setText(c.RegistroProvincia);
    txtRegistroPais_->setText(c.RegistroPais);
    txtRegistroEmail_->setText(c.RegistroEmail);
}

// Returns true after a successful write. On failure the error is reported in a message box, and
// the record in memory is left untouched because only the copy was changed.
bool Registrar::GuardarConfiguracion()
{
    auto& st = estado();
    RegistroConfiguracion copia = st.Configuracion;
    AplicarPerfil(copia, txtRegistroNombre_->text(), txtRegistroOrganizacion_->text(), cbRegistroTipo_->currentText(),
                  txtRegistroProvincia_->text(), txtRegistroPais_->text(), txtRegistroEmail_->text());
    if (!EscribirConfiguracion(copia)) {
        const QString texto = QStringLiteral("Registrar(GuardarConfiguracion): Error sin determinar.");
        InformarError(texto, this);
        return false;
    }
    // The in-memory record is replaced only after the file write has succeeded.
    st.Configuracion = copia;
    EscribirLogInformacion(QStringLiteral("Guardados nuevos datos de registro"));
    return true;
}

// The dialog is accepted whatever GuardarConfiguracion returns; a failed save has already been
// reported to the user inside it.
void Registrar::cmdAplicar_Click()
{
    GuardarConfiguracion();
    EscribirLogInformacion(QStringLiteral("Salida de registrar producto"));
    accept();
}

void Registrar::cmdCancelar_Click()
{
    EscribirLogInformacion(QStringLiteral("Salida de registrar producto"));
    reject();
}

// ---------------------------------------------------------------------------

Registro::Registro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Registro"));
    setWindowTitle(QStringLiteral("Condiciones de Registro"));
    setWindowModality(Qt::ApplicationModal);
    sinMinimizarNiMaximizar(this);

    // Value labels can be selected by mouse and keyboard, so the user can copy the stored data.
    const auto valor = [this](const char* nombre, const QString& tooltip) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        if (!tooltip.isEmpty())
            l->setToolTip(tooltip);
        return l;
    };
    lblNombre_ = valor("lblNombre", QStringLiteral("Nombre del usuario al que esta registrado el programa"));
    lblOrganizacion_ = valor("lblOrganizacion", QStringLiteral("Organización a la que pertenece el usuario registrado"));
    lblProvincia_ = valor("lblProvincia", QString());
    lblPais_ = valor("lblPais", QString());
    lblEmail_ = valor("lblEmail", QString());
    lblTipo_ = valor("lblTipo", QStringLiteral("Tipo de registro el programa"));

    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const auto fila = [this, f](const QString& etiqueta, QLabel* v) {
        auto* l = new QLabel(etiqueta, this);
        // The buddy makes the caption's focus go to the value label.
        l->setBuddy(v);
        // The value shown is what a screen reader reads; the caption describes it.
        v->setAccessibleDescription(etiqueta.chopped(1));
        f->addRow(l, v);
    };
    fila(QStringLiteral("Nombre:"), lblNombre_);
    fila(QStringLiteral("Organización:"), lblOrganizacion_);
    fila(QStringLiteral("Provincia:"), lblProvincia_);
    fila(QStringLiteral("País:"), lblPais_);
    fila(QStringLiteral("Email:"), lblEmail_);
    fila(QStringLiteral("Tipo de registro:"), lblTipo_);
    raiz->addLayout(f);

    auto* terminos = new QHBoxLayout;
    auto* textos = new QVBoxLayout;
    for (const QString& t :
         {QStringLiteral("Kovalis es un programa de uso libre y gratuito para particulares, centros de enseñanza y "
                         "empresas. Puede instalarlo en tantos ordenadores como desee y copiarlo a otras personas "
                         "siempre que lo entregue completo y sin modificar."),
          QStringLiteral("El registro es voluntario y no cuesta nada: solo sirve para saber quién usa el programa y "
                         "para poder avisarle de nuevas versiones. Los datos de registro no se ceden a nadie.")}) {
        auto* p = new QLabel(t, this);
        p->setWordWrap(true);
        textos->addWidget(p);
    }
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("imgRegistro"));
    imagen->setPixmap(ui::icono(this, "contact-new", QStyle::SP_FileDialogInfoView)
                          .pixmap(48, 48));
    imagen->setAccessibleName(QStringLiteral("Registro"));
    terminos->addWidget(imagen, 0, Qt::AlignTop);
    terminos->addLayout(textos, 1);
    raiz->addLayout(terminos);
    raiz->addWidget(regla(this));

    const auto boton = [this](const char* nombre, const QString& texto, const QString& tooltip) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        if (!tooltip.isEmpty())
            b->setToolTip(tooltip);
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdEnviar = boton("cmdEnviarRegistro", QStringLiteral("Enviar Registro"), QString());
    auto* cmd1 = boton("Command1", QStringLiteral("Registrar"), QStringLiteral("Registrar el programa introduciendo nuevos datos"));
    auto* cmdAceptar = boton("cmdAceptar", QStringLiteral("Aceptar"), QStringLiteral("Aceptar los datos de registro actuales"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdEnviar);
    botones->addWidget(cmd1);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    raiz->addLayout(botones);
    // Fixed starting width of 520 pixels; the height is whatever the layout needs for the wrapped
    // texts.
    resize(520, sizeHint().height());

    connect(cmdEnviar, &QPushButton::clicked, this, &Registro::cmdEnviarRegistro_Click);
    connect(cmd1, &QPushButton::clicked, this, &Registro::Command1_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &Registro::cmdAceptar_Click);

    // Form_Load
    EscribirLogInformacion(QStringLiteral("Entrada a mostrar registro"));
    // Labels are filled from the global record at construction; PonerRegistro must be called again
    // to pick up later changes.
    PonerRegistro();
}

void Registro::PonerRegistro()
{
    // All six labels go through PerfilParaMostrar, so an empty stored field shows its substitute,
    // never a blank.
    const PerfilMostrado p = PerfilParaMostrar(estado().Configuracion);
    lblNombre_->setText(p.nombre);
    lblOrganizacion_->setText(p.organizacion);
    lblTipo_->setText(p.tipo);
    lblProvincia_->setText(p.provincia);
    lblPais_->setText(p.pais);
    lblEmail_->setText(p.email);
}

void Registro::Command1_Click()
{
    // "Registrar" is the same key under which Registrar is registered at the end of this file.
    ui::RegistroVentanas::abrir(QStringLiteral("Registrar"), this);
    // Rereads the stored profile once abrir returns, so the labels show whatever the record holds
    // at that point.
    PonerRegistro();
}

void Registro::cmdEnviarRegistro_Click() { ui::RegistroVentanas::abrir(QStringLiteral("RegistroEnviar"), this); }

void Registro::cmdAceptar_Click()
{
    EscribirLogInformacion(QStringLiteral("Salida de mostrar registro"));
    accept();
}

} // namespace kov::config

// Registers both dialogs with the window registry under their keys and window titles; these are
// the keys RegistroVentanas::abrir is called with.
KOV_REGISTRAR_VENTANA(kov::config::Registrar, "Registrar", "Registrar");
KOV_REGISTRAR_VENTANA(kov::config::Registro, "Registro", "Condiciones de Registro");
