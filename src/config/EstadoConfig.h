#pragma once
#include <QPointer>
#include <QString>
#include <cstdint>

class QDialog;

// Module variables the settings panels share with the browser and
// mail-client locator, and the system lists both panels show.
namespace kov::config {

struct EstadoConfig {
    // 1: the open panel is "Configurar"; 2: it is "Configurar2".
    int16_t PanelConfiguracionActivo = 0;
    // "N": the locator looks for the browser; "C": for the mail client.
    QString ModoBuscarNavCor;
    // The open panel of each number (1 and 2), while it is open.
    QPointer<QDialog> Panel1;
    QPointer<QDialog> Panel2;
};

EstadoConfig& estadoConfig();
void reiniciarEstadoConfig();

// The open panel with that number, or nullptr.
QDialog* panelAbierto(int16_t numero);

// Fills the operating-system and processor lists (cbTipoWindows, cbTipoMicro)
// of the panel with that number; any other number does nothing.
void CargarCombosSistema(int16_t panel);

// The items of the two system lists, in order.
const QStringList& ListaTipoWindows();
const QStringList& ListaTipoMicro();

// Default program paths put in the panels' boxes by a double click: the
// start-up's own defaults, each ending with a blank.
QString PosicionNavegadorDefecto();
QString PosicionCorreoDefecto();

// File-dialog filter for programs: "*.exe" where programs carry that
// extension, any file elsewhere.
QString FiltroEjecutables(const QString& descripcion, bool barraFinal = false);

} // namespace kov::config
