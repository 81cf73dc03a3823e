/*
 * Reads a printout back from a PDF. imprimirEnPdf installs a backend that sends printing to the
 * real printer backend, writing into a PDF file in the environment's folder, while every dialog
 * still goes to the test's scripted ones. It then runs the test's print action, puts the scripted
 * backend back and parses the file. leerPdf runs pdftotext -bbox and collects each page's size and
 * each word's box, sorted into line-by-line order. The ImpresoPdf queries then check on those
 * words whether they lie on their page, line up in columns or make up a page's text.
 */
#include "ImpresoPdf.h"

#include "Entorno.h"
#include "kit/DialogosQt.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

namespace kovtest {

QStringList ImpresoPdf::fueraDeLaPagina() const
{
    QStringList fuera;
    for (const PalabraPdf& p : palabras) {
        const QRectF pagina(QPointF(0, 0), paginas.value(p.pagina));
        // The page number in the message is 1-based, while PalabraPdf::pagina counts from 0.
        if (!pagina.contains(p.caja))
            fuera << QStringLiteral("\"%1\" en (%2, %3)-(%4, %5) de la página %6 (%7 x %8)")
                         .arg(p.texto)
                         .arg(p.caja.left())
                         .arg(p.caja.top())
                         .arg(p.caja.right())
                         .arg(p.caja.bottom())
                         .arg(p.pagina + 1)
                         .arg(pagina.width())
                         .arg(pagina.height());
    }
    return fuera;
}

QList<PalabraPdf> ImpresoPdf::buscar(const QString& texto) const
{
    QList<PalabraPdf> r;
    for (const PalabraPdf& p : palabras)
        if (p.texto == texto)
            r << p;
    return r;
}

qreal ImpresoPdf::izquierda(const QString& texto) const
{
    const QList<PalabraPdf> r = buscar(texto);
    // -1 marks a text that was not printed. Only the first occurrence in reading order counts,
    // that is the topmost line, then the leftmost word on it.
    return r.isEmpty() ? -1 : r.first().caja.left();
}

QStringList ImpresoPdf::desalineadas(const QList<QStringList>& columnas) const
{
    QStringList fallos;
    for (const QStringList& columna : columnas) {
        // The column's first word is the reference. If it is missing itself, it is reported in the
        // loop, and the other words are then only checked for being printed.
        const qreal x = izquierda(columna.value(0));
        for (const QString& palabra : columna) {
            const qreal xp = izquierda(palabra);
            if (xp < 0)
                fallos << QStringLiteral("\"%1\" no está impreso").arg(palabra);
            else if (x >= 0 && qAbs(xp - x) > 0.1)
                fallos << QStringLiteral("\"%1\" empieza en %2, \"%3\" en %4").arg(palabra).arg(xp).arg(columna[0]).arg(x);
        }
    }
    return fallos;
}

QString ImpresoPdf::textoPagina(int pagina) const
{
    QStringList t;
    for (const PalabraPdf& p : palabras)
        if (p.pagina == pagina)
            t << p.texto;
    // Joined in the reading order leerPdf sorted the words into.
    return t.join(u' ');
}

namespace {

// The test's scripted dialogs, with the printer the real one writing into a
// PDF file: a message the printout brings up is recorded, not shown.
class GuionConPdf : public kov::ui::Backend {
public:
    // The real backend writes its printouts into the file at ruta instead of to a printer.
    GuionConPdf(DialogosGuionados& guion, const QString& ruta) : guion_(guion) { real_.setSalidaPdf(ruta); }

    int mensaje(QWidget* padre, const QString& texto, const QString& titulo, kov::ui::Botones b, kov::ui::Icono i,
                bool defectoNo) override
    {
        return guion_.mensaje(padre, texto, titulo, b, i, defectoNo);
    }
    int mensajeDetallado(QWidget* padre, const QString& texto, const QString& detalles, const QString& titulo,
                         kov::ui::Botones b, kov::ui::Icono i) override
    {
        return guion_.mensajeDetallado(padre, texto, detalles, titulo, b, i);
    }
    QString abrirFichero(QWidget* padre, const kov::ui::PeticionFichero& p) override
    {
        return guion_.abrirFichero(padre, p);
    }
    QString guardarFichero(QWidget* padre, const kov::ui::PeticionFichero& p) override
    {
        return guion_.guardarFichero(padre, p);
    }
    QString elegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicial) override
    {
        return guion_.elegirCarpeta(padre, titulo, inicial);
    }
    QString pedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial,
                       bool* aceptado) override
    {
        return guion_.pedirTexto(padre, titulo, etiqueta, inicial, aceptado);
    }
    // Only printer availability, the printer's name and printing itself go to the real backend;
    // set-up, messages and files stay scripted.
    bool hayImpresora() override { return real_.hayImpresora(); }
    QString nombreImpresora() override { return real_.nombreImpresora(); }
    bool configurarImpresora(QWidget* padre, kov::ui::ConfiguracionImpresora& c) override
    {
        return guion_.configurarImpresora(padre, c);
    }
    bool imprimir(const QStringList& lineas, const QString& documento,
                  const kov::ui::ConfiguracionImpresora& c) override
    {
        return real_.imprimir(lineas, documento, c);
    }
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override
    {
        return guion_.iniciarPrograma(programa, argumentos);
    }

private:
    DialogosGuionados& guion_;
    kov::ui::BackendReal real_;
};

} // namespace

ImpresoPdf imprimirEnPdf(Entorno& e, const std::function<void()>& imprimir)
{
    const QString ruta = e.fichero(QStringLiteral("impreso.pdf"));
    // Removed first, so a file left by an earlier printout is not read as this one, and leerPdf
    // reports that nothing was printed when no file appears.
    QFile::remove(ruta);
    GuionConPdf conPdf(e.dialogos(), ruta);
    kov::ui::instalarBackend(&conPdf);
    imprimir();
    // The test's scripted backend is put back, whatever was installed before this call, while
    // conPdf still exists.
    kov::ui::instalarBackend(&e.dialogos());
    return leerPdf(ruta);
}

ImpresoPdf leerPdf(const QString& ruta)
{
    ImpresoPdf r;
    if (!QFile::exists(ruta)) {
        r.error = QStringLiteral("no se imprimió nada en ") + ruta;
        return r;
    }
    QProcess pdftotext;
    // "-" sends the output to standard output; with -bbox it is XHTML whose page and word elements
    // carry their coordinates.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    // The wait has no time limit; a program that cannot be started also ends here, with its reason
    // in errorString.
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0) {
        r.error = QStringLiteral("pdftotext (poppler-utils) no pudo leer %1: %2 %3")
                      .arg(ruta, pdftotext.errorString(), QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return r;
    }
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    // A missing or non-numeric attribute reads as 0.
    const auto numero = [&xml](const char* atributo) {
        return xml.attributes().value(QLatin1String(atributo)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            r.paginas << QSizeF(numero("width"), numero("height"));
        } else if (xml.name() == QLatin1String("word")) {
            PalabraPdf p;
            // A word belongs to the last page element seen, so a word before any page gets page
            // -1.
            p.pagina = int(r.paginas.size()) - 1;
            p.caja = QRectF(QPointF(numero("xMin"), numero("yMin")), QPointF(numero("xMax"), numero("yMax")));
            p.texto = xml.readElementText();
            r.palabras << p;
        }
    }
    // pdftotext gives its own reading order (a column before the next);
    // the printout's is line after line, left to right.
    std::stable_sort(r.palabras.begin(), r.palabras.end(), [](const PalabraPdf& a, const PalabraPdf& b) {
        const auto clave = [](const PalabraPdf& p) {
            // The top is rounded to tenths, so words on one line whose tops differ slightly share
            // a key: 100.04 and 99.98 both give 1000 and are then ordered by left edge. The stable
            // sort keeps pdftotext's order among equal keys.
            return std::make_tuple(p.pagina, qRound(p.caja.top() * 10), p.caja.left());
        };
        return clave(a) < clave(b);
    });
    // On unreadable XML, the pages and words read so far are kept with the error set.
    if (xml.hasError())
        r.error = QStringLiteral("salida de pdftotext ilegible: ") + xml.errorString();
    else if (r.paginas.isEmpty())
        r.error = QStringLiteral("el PDF no tiene páginas");
    return r;
}

} // namespace kovtest
