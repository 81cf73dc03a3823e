#pragma once
#include "base/Dialogos.h"

class QPagedPaintDevice;
class QPrintDialog;
class QPrinter;

// The dialog seam on the real Qt dialogs and the default printer.
namespace kov::ui {

// The real backend. Printing goes where the window's printer set-up says:
// the printer or the PDF file chosen there; never set up, to the default
// printer, or to a PDF file when `setSalidaPdf` names one (the tests' stand-in
// for the default printer, used to check the real rendering).
class BackendReal : public Backend {
public:
    int mensaje(QWidget* padre, const QString& texto, const QString& titulo, Botones b, Icono i,
                bool defectoNo) override;
    int mensajeDetallado(QWidget* padre, const QString& texto, const QString& detalles, const QString& titulo,
                         Botones b, Icono i) override;
    QString abrirFichero(QWidget* padre, const PeticionFichero& p) override;
    QString guardarFichero(QWidget* padre, const PeticionFichero& p) override;
    QString elegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicial) override;
    QString pedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial,
                       bool* aceptado) override;
    bool hayImpresora() override;
    QString nombreImpresora() override;
    bool configurarImpresora(QWidget* padre, ConfiguracionImpresora& configuracion) override;
    bool imprimir(const QStringList& lineas, const QString& documento,
                  const ConfiguracionImpresora& configuracion) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;

    void setSalidaPdf(const QString& ruta) { salidaPdf_ = ruta; }

private:
    int caja(QWidget* padre, const QString& texto, const QString& detalles, const QString& titulo, Botones b,
             Icono i, bool defectoNo);
    QString salidaPdf_;
};

// The printer set-up dialog, opened on `impresora` and made for setting up
// rather than printing: its accept button reads "Aceptar", and it asks for
// no page range (the printing system's own range, where it offers one, is
// kept with its other options).
void prepararDialogoImpresora(QPrintDialog& dialogo);

// Puts a printer set-up on a printer: where it prints (the printer or the
// PDF file chosen) when `conDestino`, then the paper, orientation, margins,
// copies and the rest. A set-up never accepted changes nothing.
void aplicarConfiguracion(const ConfiguracionImpresora& configuracion, QPrinter& impresora, bool conDestino = true);
// The set-up a printer holds, as the set-up dialog left it.
ConfiguracionImpresora leerConfiguracion(QPrinter& impresora);

// How many copies of a printout to lay on the paper, and in which order,
// where the device does not do it itself (a PDF file).
struct Ejemplares {
    int copias = 1;
    bool intercalar = true; // each copy whole before the next
    bool ultimaPrimero = false;
};

// Renders lines of text onto pages of a paint device, one under the other,
// in a fixed-width font with a tab stop every eight characters. The font
// shrinks (not below 8 points) until the widest line fits across the page;
// a line still wider wraps, so nothing falls off the paper.
bool renderizarLineas(QPagedPaintDevice* dispositivo, const QStringList& lineas, const Ejemplares& ejemplares = {});

} // namespace kov::ui
