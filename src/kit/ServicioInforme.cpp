/*
 * Builds the export service for report windows. Report lines become one byte block with CR LF
 * after every line, converted to Windows-1252 and handed whole to escribirFicheroEntero. Printing
 * passes the same lines to ui::Imprimir together with the printer set-up the instance keeps. Each
 * failure goes through fallo, which shows a message over padre_ and then writes an error log
 * entry, and the logged text may differ from the shown one. ultimoFichero_ and
 * configuracionImpresora_ persist between calls, so each window's service remembers its own
 * choices.
 */
#include "kit/ServicioInforme.h"

#include "base/Compartido.h"
#include "base/Cp1252.h"
#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "base/Dialogos.h"

namespace kov::informe {

QString textoSinImpresora() { return QStringLiteral("ERROR: No hay ninguna impresora instalada."); }

// The last line also gets CR LF, so {"a","b"} becomes "a\r\nb\r\n"; an empty list gives an empty
// byte array.
QByteArray bytesExportacion(const QStringList& lineas)
{
    QString texto;
    for (const QString& l : lineas) {
        texto += l;
        texto += QStringLiteral("\r\n");
    }
    return aCp1252(texto);
}

ServicioExportacion::ServicioExportacion(const QString& ventana, QWidget* padre) : ventana_(ventana), padre_(padre)
{
}

// Shown without an icon over padre_, then logged as an error entry; callers pass the two texts
// separately so the log can differ from the screen.
void ServicioExportacion::fallo(const QString& texto, const QString& textoLog)
{
    ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, padre_);
    EscribirLogError(textoLog);
}

bool ServicioExportacion::ProcesoGuardar(const QStringList& lineas)
{
    ui::PeticionFichero p;
    p.filtro = filtro();
    // Empty on this instance's first save, then the last name accepted.
    p.nombreInicial = ultimoFichero_;
    const QString nombre = ui::GuardarFichero(p, padre_);
    if (nombre.isEmpty())
        return false; // cancelled: nothing written, nothing said
    // Remembered before writing, so after a failed write the next dialog offers the same name
    // again.
    ultimoFichero_ = nombre;
    return GuardarFichero(nombre, lineas);
}

bool ServicioExportacion::GuardarFichero(const QString& nombreFichero, const QStringList& lineas)
{
    if (escribirFicheroEntero(nombreFichero, bytesExportacion(lineas)))
        return true;
    // The logged copy loses its final period through SinPuntoFinal; the shown one keeps it.
    const QString texto = textoFalloGuardar_.isEmpty()
                              ? ventana_ + QStringLiteral("(GuardarFichero): Error sin determinar.")
                              : textoFalloGuardar_;
    fallo(texto, SinPuntoFinal(texto));
    return false;
}

void ServicioExportacion::ConfigurarImpresora()
{
    // The printer must exist and the backend must also report a name, otherwise no dialog opens.
    if (!ui::HayImpresora() || ui::backend().nombreImpresora().isEmpty()) {
        fallo(textoSinImpresora(), textoSinImpresora());
        return;
    }
    // The dialog works on a copy: a cancel changes nothing.
    ui::ConfiguracionImpresora elegida = configuracionImpresora_;
    if (ui::ConfigurarImpresora(elegida, padre_))
        configuracionImpresora_ = elegida;
}

bool ServicioExportacion::Imprimir(const QStringList& lineas, const QString& documento)
{
    // Evaluated left to right: ui::Imprimir runs only when a named printer exists, and a false
    // result from any of the three steps ends in the same failure.
    if (ui::HayImpresora() && !ui::backend().nombreImpresora().isEmpty() && ui::Imprimir(lineas, documento, configuracionImpresora_))
        return true;
    const QString texto = textoFalloImpresion_.isEmpty() ? textoSinImpresora() : textoFalloImpresion_;
    // The shown text and the logged text are chosen independently, each falling back to its own
    // default.
    fallo(texto, textoFalloImpresionRegistro_.isEmpty() ? texto : textoFalloImpresionRegistro_);
    return false;
}

} // namespace kov::informe
