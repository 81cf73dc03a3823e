#pragma once
#include "base/Autoria.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kov::app {

// One module of the program with its own version number.
struct ModuloVersion {
    QString titulo;  // title text, most ending in " versión "
    QString version; // two digits joined by a point
};

// The modules compiled into the program, in the order the About list shows.
const QList<ModuloVersion>& ModulosCompilados();

// The list entries: each title followed directly by its version.
QStringList EntradasVersiones();

// The three lines shown for a list entry, joined by CR LF: the module name,
// "versión" under its middle and the version number below it. The name is
// the text before " versión "; an entry without it is split at its last
// blank, so its name is never cut short.
QString DetalleVersion(const QString& entrada);

// What "Imprimir versiones" prints: a blank line, "Kovalis versión " and the
// running version, a blank line, then every entry.
QStringList LineasImpresionVersiones(const QString& version, const QStringList& entradas);

// The About window: title, running version, contact lines and the list of
// modules; prints the list and opens support, update and system information.
class AcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit AcercaDe(QWidget* padre = nullptr);

    // Prints the version and the module list on the default printer; with
    // no printer (or a failed print) says so and logs it.
    void Imprimir();
    // Shows the details of list entry `fila` (0-based), as a click does.
    void MostrarDetalle(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void cmdBuscarActualizacion_Click();
    void cmdInformacionSoporte_Click();
    void cmdInformacionSistema_Click();

    QLabel* lblTituloSoftware = nullptr;
    QLabel* lblCVersion = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAutor = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblWeb1 = nullptr;
    QLabel* lblWeb2 = nullptr;
    QLabel* lblWeb3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblFechas = nullptr;
    QLabel* lblNumModulos = nullptr;
    QListWidget* lstVersiones = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdBuscarActualizacion = nullptr;
    QPushButton* cmdInformacionSoporte = nullptr;
    QPushButton* cmdInformacionSistema = nullptr;
};

} // namespace kov::app
