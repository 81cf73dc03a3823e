#pragma once
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

// Test support: a printout made through the real printer path into a PDF
// file, read back word by word with `pdftotext -bbox` (poppler-utils).
namespace kovtest {

class Entorno;

struct PalabraPdf {
    int pagina = 0; // from 0
    QString texto;
    QRectF caja; // in points, from the page's top left corner
};

struct ImpresoPdf {
    QString error; // why nothing could be read; empty when all went well
    QList<QSizeF> paginas; // page sizes in points
    QList<PalabraPdf> palabras; // line after line, each left to right

    // Each word that does not lie wholly inside its page, with its box.
    QStringList fueraDeLaPagina() const;
    // The words with this exact text, in reading order.
    QList<PalabraPdf> buscar(const QString& texto) const;
    // Left edge of the first word with this text (-1 when there is none).
    qreal izquierda(const QString& texto) const;
    // Each column given as words that should print one under the other
    // (the first occurrence of each, in reading order): what is missing or
    // does not start where the column's first word starts.
    QStringList desalineadas(const QList<QStringList>& columnas) const;
    // The words of one page joined by spaces.
    QString textoPagina(int pagina) const;
};

// Runs `imprimir` (which prints one document through the dialog seam) with
// the real printer writing a PDF file in the test's folder (the test's
// scripted dialogs answer everything else, the printer set-up too), puts the
// scripted printer back and reads the file.
ImpresoPdf imprimirEnPdf(Entorno& e, const std::function<void()>& imprimir);

// Reads the words of a PDF file.
ImpresoPdf leerPdf(const QString& ruta);

} // namespace kovtest
