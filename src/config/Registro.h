#pragma once
#include "base/Configuracion.h"

#include <QDialog>

class QComboBox;
class QShowEvent;
class QLabel;
class QLineEdit;

namespace kov::config {

// The profile as Registrar stores it: every empty box gets its substitute.
void AplicarPerfil(RegistroConfiguracion& c, const QString& nombre, const QString& organizacion,
                   const QString& tipo, const QString& provincia, const QString& pais, const QString& email);

// The text Registro shows for a stored profile field: the field, or its
// placeholder when it is empty.
struct PerfilMostrado {
    QString nombre, organizacion, tipo, provincia, pais, email;
};
PerfilMostrado PerfilParaMostrar(const RegistroConfiguracion& c);

// Edits the six profile fields and saves the whole record.
class Registrar : public QDialog {
    Q_OBJECT
public:
    explicit Registrar(QWidget* parent = nullptr);

    // The profile save; false (record and file as they were) on failure.
    bool GuardarConfiguracion();
    void cmdAplicar_Click();
    void cmdCancelar_Click();

protected:
    // On a first run it opens before the main window shows: then it stands
    // in the middle of the screen, like the conditions window before it.
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit *txtRegistroNombre_, *txtRegistroOrganizacion_, *txtRegistroProvincia_, *txtRegistroPais_,
        *txtRegistroEmail_;
    QComboBox* cbRegistroTipo_;
};

// Shows the stored profile, the terms of free use, and opens the editor and
// the mailing window.
class Registro : public QDialog {
    Q_OBJECT
public:
    explicit Registro(QWidget* parent = nullptr);

    void PonerRegistro();
    void Command1_Click();
    void cmdEnviarRegistro_Click();
    void cmdAceptar_Click();

private:
    QLabel *lblNombre_, *lblOrganizacion_, *lblTipo_, *lblProvincia_, *lblPais_, *lblEmail_;
};

} // namespace kov::config
