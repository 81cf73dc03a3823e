#pragma once
#include "kit/VentanaComandos.h"

class QLineEdit;

namespace kov::amortizacion {

// The two choosers of the calculator's data file: a path typed in the box
// or picked with "Examinar" is handed to the calculator through
// NombreFicheroMolvane and FicheroMolvaneElegido; the calculator then reads
// or writes the file itself. The path is only ever used as a file to read
// or write.
class ElegirFicheroMolvane : public ui::VentanaComandos {
    Q_OBJECT
public:
    enum class Modo { Leer, Guardar };

    void cmdExaminar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    ElegirFicheroMolvane(Modo modo, QWidget* padre);

private:
    Modo modo_;
    QLineEdit* txtFichero_;
    QString ultimoElegido_; // the dialog's last file name, while the window lives
};

// "Leer datos desde fichero": the file the calculator reads next.
class LeerDe : public ElegirFicheroMolvane {
    Q_OBJECT
public:
    explicit LeerDe(QWidget* padre = nullptr) : ElegirFicheroMolvane(Modo::Leer, padre) {}
};

// "Guardar datos a fichero": the file the calculator writes next.
class GuardarA : public ElegirFicheroMolvane {
    Q_OBJECT
public:
    explicit GuardarA(QWidget* padre = nullptr) : ElegirFicheroMolvane(Modo::Guardar, padre) {}
};

} // namespace kov::amortizacion
