#pragma once
#include "base/Dialogos.h"

class QPagedPaintDevice;

// The dialog seam on the real Qt dialogs and the default printer.
namespace kov::ui {

// The real backend. Printing goes to the default printer, or to a PDF file
// when `setSalidaPdf` names one (used to check the real rendering).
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
    bool configurarImpresora(QWidget* padre) override;
    bool imprimir(const QStringList& lineas, const QString& documento) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;

    void setSalidaPdf(const QString& ruta) { salidaPdf_ = ruta; }

private:
    int caja(QWidget* padre, const QString& texto, const QString& detalles, const QString& titulo, Botones b,
             Icono i, bool defectoNo);
    QString salidaPdf_;
    // The printer chosen in the setup dialog, kept for the next printouts.
    QString impresoraElegida_;
};

// Renders lines of text onto pages of a paint device, one under the other,
// in a fixed-width font with a tab stop every eight characters. The font
// shrinks (not below 8 points) until the widest line fits across the page;
// a line still wider wraps, so nothing falls off the paper.
bool renderizarLineas(QPagedPaintDevice* dispositivo, const QStringList& lineas);

} // namespace kov::ui
