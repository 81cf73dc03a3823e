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
    return r.isEmpty() ? -1 : r.first().caja.left();
}

QStringList ImpresoPdf::desalineadas(const QList<QStringList>& columnas) const
{
    QStringList fallos;
    for (const QStringList& columna : columnas) {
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
    return t.join(u' ');
}

ImpresoPdf imprimirEnPdf(Entorno& e, const std::function<void()>& imprimir)
{
    const QString ruta = e.fichero(QStringLiteral("impreso.pdf"));
    QFile::remove(ruta);
    kov::ui::BackendReal real;
    real.setSalidaPdf(ruta);
    kov::ui::instalarBackend(&real);
    imprimir();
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
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0) {
        r.error = QStringLiteral("pdftotext (poppler-utils) no pudo leer %1: %2 %3")
                      .arg(ruta, pdftotext.errorString(), QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return r;
    }
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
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
            return std::make_tuple(p.pagina, qRound(p.caja.top() * 10), p.caja.left());
        };
        return clave(a) < clave(b);
    });
    if (xml.hasError())
        r.error = QStringLiteral("salida de pdftotext ilegible: ") + xml.errorString();
    else if (r.paginas.isEmpty())
        r.error = QStringLiteral("el PDF no tiene páginas");
    return r;
}

} // namespace kovtest
