#pragma once
#include "base/Dialogos.h"

#include <QString>
#include <QStringList>

class QWidget;

// The save-as-text and print families that every report-like window holds:
// the save dialog then the whole-file write of the window's report lines,
// the printer setup, and the printout of the same lines on the default
// printer. One instance per open window: it remembers the file name chosen
// last, so the next save dialog offers it again, and the printer set-up
// accepted last, which every later printout of the window follows.
//
//   ProcesoGuardar      save dialog ("Documentos de texto|*.txt"); Cancel
//                       writes nothing and says nothing
//   GuardarFichero      the lines, each + CR LF, in Windows-1252, written
//                       whole or not at all (the old file stays on failure)
//   ConfigurarImpresora printer dialog; what is accepted there (printer or
//                       file, paper, orientation, copies...) is kept;
//                       Cancel does nothing
//   Imprimir            the lines, one per line, as the set-up says (the
//                       default printer until one is accepted)
//
// Failures show the window's message and log it as an ERROR entry.
namespace kov::informe {

// "ERROR: No hay ninguna impresora instalada.", shown and logged as is.
QString textoSinImpresora();

// The bytes of a text export: every line followed by CR LF, Windows-1252.
QByteArray bytesExportacion(const QStringList& lineas);

class ServicioExportacion {
public:
    // `ventana` names the window in its error texts ("Informe2"); `padre`
    // parents the dialogs.
    explicit ServicioExportacion(const QString& ventana, QWidget* padre = nullptr);

    // Save dialog, then GuardarFichero with the name exactly as chosen (no
    // extension added). True when the file was written.
    bool ProcesoGuardar(const QStringList& lineas);
    // Writes the lines to `nombreFichero`; on failure shows and logs
    // "<ventana>(GuardarFichero): Error sin determinar.".
    bool GuardarFichero(const QString& nombreFichero, const QStringList& lineas);
    // Printer dialog over the set-up kept so far; accepted, its choices are
    // kept for the window's later printouts. Without a printer shows and
    // logs the no-printer error. Cancel is not an error and changes nothing.
    void ConfigurarImpresora();
    // Prints the lines as one document, as the kept set-up says; any
    // failure shows and logs the no-printer error. `documento` names the
    // print job.
    bool Imprimir(const QStringList& lineas, const QString& documento = QString());
    // The printer set-up accepted last in this window.
    const ui::ConfiguracionImpresora& configuracionImpresora() const { return configuracionImpresora_; }

    // A save failure's own message (logged without its final period), for
    // a window whose text differs from "<ventana>(GuardarFichero): ...".
    void setTextoFalloGuardar(const QString& texto) { textoFalloGuardar_ = texto; }
    // A printing failure logged with another text than the one shown.
    void setTextoFalloImpresionRegistro(const QString& texto) { textoFalloImpresionRegistro_ = texto; }

    // The name offered by the next save dialog (the last one chosen).
    QString ultimoFichero() const { return ultimoFichero_; }
    // A printing failure's own text, shown and logged as is (unset: the
    // no-printer error).
    void setTextoFalloImpresion(const QString& texto) { textoFalloImpresion_ = texto; }
    QString ventana() const { return ventana_; }

    // The save dialog's filter, the same in every member.
    static QString filtro() { return QStringLiteral("Documentos de texto|*.txt"); }

private:
    void fallo(const QString& texto, const QString& textoLog);

    QString ventana_;
    QWidget* padre_;
    QString ultimoFichero_;
    ui::ConfiguracionImpresora configuracionImpresora_;
    QString textoFalloGuardar_;
    QString textoFalloImpresion_;
    QString textoFalloImpresionRegistro_;
};

} // namespace kov::informe
