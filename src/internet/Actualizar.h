#pragma once
#include "kit/DialogoCentrado.h"
#include "internet/core/Actualizacion.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The update window: asks the update site for the published version,
// compares it with the running one and, when it is newer, downloads the
// new program, checks it and puts it in place of the running one, then
// starts it and ends.
namespace kov::internet {

class Actualizar : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit Actualizar(QWidget* padre = nullptr);

    QString BuscarNuevaVersion();
    void DescargarNuevaVersion();
    void PonerVersionActual();
    void PonerNuevaVersion();
    void ProcesoBuscar();
    void cmdSalir_Click();

    // Full path of the downloaded package (RutaAplicacion + "kovact.zip").
    QString Destino;

    // How long one fetch may take (tests shorten it).
    static void setLimiteMs(int ms);

private:
    void negrita(QLabel* l);
    Descarga ruta() const;

    QPushButton* cmdDescargar_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdBuscar_ = nullptr;
    QProgressBar* BarraProgreso_ = nullptr;
    QLabel* lblVersionActualizar_ = nullptr;
    QLabel* lblAccion_ = nullptr;
    QLabel* lblCadAccion_ = nullptr;
    QLabel* lblEncontradaVersion_ = nullptr;
    QLabel* lblVersionActual_ = nullptr;
    QLabel* lblCadVersionActual_ = nullptr;
    QLabel* lblCadEncontradaVersion_ = nullptr;
    QLabel* lblBuscandoNueva_ = nullptr;
    QLabel* lblConectando_ = nullptr;
    VersionPublicada publicada_;
    // Why the last search was refused for safety (empty when it was not).
    QString rechazo_;
    // The search runs by itself at opening: a refusal is then only shown in
    // the window, with no message box over the starting program.
    bool automatica_ = false;
};

} // namespace kov::internet
