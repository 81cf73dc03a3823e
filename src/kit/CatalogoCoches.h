#pragma once
#include "kit/DialogoCentrado.h"
#include "base/Compartido.h"
#include <QString>

class QLineEdit;
class QWidget;

// Opening the car-model catalogue, through an existence test of the
// database, and the dialog that asks for the database when it is missing.
namespace kov {

// Whether kovalis.mdb is in the application folder (an ordinary file).
bool ExisteBaseDatos();

// Opens the catalogue window "DatosCoches" when the database is there,
// otherwise the dialog "ErrorBD"; a database located in the dialog is then
// opened in the catalogue, when it is an SQLite database that holds the
// table DatosCoches.
void MostrarDatosCoches(QWidget* padre = nullptr);

// The database file the catalogue window binds its table to: the located
// one while the opener shows the catalogue on it, else kovalis.mdb of the
// application folder. The catalogue window reads it when it loads.
QString BaseDatosCatalogo();

// The dialog "Error en base de datos", centred on the screen.
class ErrorBD : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit ErrorBD(QWidget* parent = nullptr);

    void cmdExaminar_Click();
    void cmdAceptar_Click();

private:
    QLineEdit* txtFichero_ = nullptr;
};

} // namespace kov
