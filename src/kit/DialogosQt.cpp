#include "kit/DialogosQt.h"

#include "kit/FuenteFija.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace kov::ui {

namespace {
// The windows run on the real dialogs unless a test installs others.
const bool kRealInstalado = [] {
    static BackendReal real;
    establecerBackendPorDefecto(&real);
    return true;
}();
} // namespace

int BackendReal::mensaje(QWidget* padre, const QString& texto, const QString& titulo, Botones b, Icono i,
                         bool defectoNo)
{
    return caja(padre, texto, QString(), titulo, b, i, defectoNo);
}

int BackendReal::mensajeDetallado(QWidget* padre, const QString& texto, const QString& detalles,
                                  const QString& titulo, Botones b, Icono i)
{
    return caja(padre, texto, detalles, titulo, b, i, false);
}

int BackendReal::caja(QWidget* padre, const QString& texto, const QString& detalles, const QString& titulo,
                      Botones b, Icono i, bool defectoNo)
{
    QMessageBox box(padre ? padre : QApplication::activeWindow());
    box.setWindowTitle(titulo);
    box.setTextFormat(Qt::PlainText);
    box.setText(texto);
    // Folded away under the message, in a scrolling area of its own.
    if (!detalles.isEmpty())
        box.setDetailedText(detalles);
    // Messages come with their own line breaks: give the text the width of
    // its longest line so those lines are not broken again.
    // A line wider than the screen allows is wrapped instead of cut.
    if (auto* etiqueta = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int ancho = 0;
        for (const QString& l : texto.split(u'\n'))
            ancho = std::max(ancho, etiqueta->fontMetrics().horizontalAdvance(l));
        const QScreen* pantalla = box.screen();
        const int anchoPantalla = pantalla ? pantalla->availableGeometry().width() : 1024;
        // The box itself is kept by Qt within min(screen - 480, 1000) pixels
        // on wide screens; the icon and the margins take the rest.
        const int limiteCaja = anchoPantalla <= 1024 ? anchoPantalla : std::min(anchoPantalla - 480, 1000);
        const int limite = std::max(200, std::min(900, limiteCaja - 150));
        etiqueta->setMinimumWidth(std::min(ancho + 8, limite));
        if (ancho + 8 > limite)
            etiqueta->setWordWrap(true);
    }
    switch (i) {
    case Icono::Ninguno: box.setIcon(QMessageBox::NoIcon); break;
    case Icono::Informacion: box.setIcon(QMessageBox::Information); break;
    case Icono::Exclamacion: box.setIcon(QMessageBox::Warning); break;
    case Icono::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons botones;
    switch (b) {
    case Botones::Aceptar: botones = QMessageBox::Ok; break;
    case Botones::AceptarCancelar: botones = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Botones::SiNo: botones = QMessageBox::Yes | QMessageBox::No; break;
    case Botones::SiNoCancelar: botones = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(botones);
    if (auto* bOk = box.button(QMessageBox::Ok))
        bOk->setText(QStringLiteral("Aceptar"));
    if (auto* bc = box.button(QMessageBox::Cancel))
        bc->setText(QStringLiteral("Cancelar"));
    if (auto* by = box.button(QMessageBox::Yes))
        by->setText(QStringLiteral("&Sí"));
    if (auto* bn = box.button(QMessageBox::No))
        bn->setText(QStringLiteral("&No"));
    if (b == Botones::SiNo || b == Botones::SiNoCancelar)
        box.setDefaultButton(defectoNo ? QMessageBox::No : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Ok: return vbOK;
    default:
        // Closed by its frame: the same as the escape button.
        if (b == Botones::SiNo)
            return vbNo;
        return b == Botones::Aceptar ? vbOK : vbCancel;
    }
}

namespace {

QString rutaInicial(const PeticionFichero& p)
{
    if (p.nombreInicial.isEmpty())
        return p.carpeta;
    return p.carpeta.isEmpty() ? p.nombreInicial : p.carpeta + u'/' + p.nombreInicial;
}

} // namespace

QString BackendReal::abrirFichero(QWidget* padre, const PeticionFichero& p)
{
    if (p.exigirExistente)
        return QFileDialog::getOpenFileName(padre, p.titulo, rutaInicial(p), filtroQt(p.filtro));
    QFileDialog dlg(padre, p.titulo, rutaInicial(p), filtroQt(p.filtro));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

QString BackendReal::guardarFichero(QWidget* padre, const PeticionFichero& p)
{
    const QFileDialog::Options opciones =
        p.confirmarSobrescribir ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(padre, p.titulo, rutaInicial(p), filtroQt(p.filtro), nullptr, opciones);
}

QString BackendReal::elegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicial)
{
    return QFileDialog::getExistingDirectory(padre, titulo, inicial);
}

QString BackendReal::pedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                const QString& inicial, bool* aceptado)
{
    return QInputDialog::getText(padre, titulo, etiqueta, QLineEdit::Normal, inicial, aceptado);
}

bool BackendReal::hayImpresora()
{
    if (!salidaPdf_.isEmpty())
        return true;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString BackendReal::nombreImpresora()
{
    if (!salidaPdf_.isEmpty())
        return QStringLiteral("PDF");
    return impresoraElegida_.isEmpty() ? QPrinterInfo::defaultPrinterName() : impresoraElegida_;
}

bool BackendReal::configurarImpresora(QWidget* padre)
{
    if (!salidaPdf_.isEmpty())
        return true;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    if (!impresoraElegida_.isEmpty())
        printer.setPrinterName(impresoraElegida_);
    QPrintDialog dlg(&printer, padre);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    impresoraElegida_ = printer.printerName();
    return true;
}

bool BackendReal::imprimir(const QStringList& lineas, const QString& documento)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!salidaPdf_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(salidaPdf_);
    } else {
        if (!hayImpresora())
            return false;
        printer.setPrinterName(nombreImpresora());
    }
    printer.setDocName(documento.isEmpty() ? tituloAplicacion() : documento);
    return renderizarLineas(&printer, lineas);
}

namespace {

// Tab stops every eight characters, as text editors show the saved files.
constexpr int kColumnasTabulador = 8;
// The printout's type size, and the smallest it shrinks to so that the
// widest line fits across the page; lines still wider wrap.
constexpr qreal kPuntos = 10;
constexpr qreal kPuntosMinimos = 8;

// A line with each tab turned into the spaces up to the next stop. On a
// fixed-width font the columns then stand at the same place on the paper,
// whatever the printer's resolution.
QString conTabuladoresExpandidos(const QString& linea)
{
    if (!linea.contains(u'\t'))
        return linea;
    QString r;
    r.reserve(linea.size() + 4 * kColumnasTabulador);
    for (const QChar c : linea) {
        if (c == u'\t')
            r += QString(kColumnasTabulador - r.size() % kColumnasTabulador, u' ');
        else
            r += c;
    }
    return r;
}

} // namespace

bool renderizarLineas(QPagedPaintDevice* dispositivo, const QStringList& lineas)
{
    QStringList texto;
    texto.reserve(lineas.size());
    for (const QString& l : lineas) {
        // Blanks at the end show nothing: they neither widen nor wrap a line.
        QString t = conTabuladoresExpandidos(l);
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        texto << t;
    }

    QPainter p;
    if (!p.begin(dispositivo))
        return false;
    const QRectF area = p.viewport();

    QFont f = fuenteAnchoFijo(kPuntos);
    qreal masAncha = 0;
    {
        const QFontMetricsF fm(f, dispositivo);
        for (const QString& l : texto)
            masAncha = std::max(masAncha, fm.horizontalAdvance(l));
    }
    if (masAncha > area.width()) {
        // Rounded down to a tenth of a point, so the widest line fits.
        const qreal puntos = std::floor(10 * kPuntos * area.width() / masAncha) / 10;
        f.setPointSizeF(std::max(kPuntosMinimos, puntos));
    }
    p.setFont(f);
    const qreal alto = QFontMetricsF(f, dispositivo).lineSpacing();

    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (const QString& l : texto) {
        QTextLayout capa(l, f, dispositivo);
        capa.setTextOption(opcion);
        capa.beginLayout();
        for (QTextLine linea = capa.createLine(); linea.isValid(); linea = capa.createLine())
            linea.setLineWidth(area.width());
        capa.endLayout();
        for (int i = 0; i < std::max(1, capa.lineCount()); ++i) {
            if (y > 0 && y + alto > area.height()) {
                if (!dispositivo->newPage()) {
                    p.end();
                    return false;
                }
                y = 0;
            }
            if (i < capa.lineCount()) {
                const QTextLine linea = capa.lineAt(i);
                linea.draw(&p, QPointF(0, y - linea.y()));
            }
            y += alto;
        }
    }
    return p.end();
}

bool BackendReal::iniciarPrograma(const QString& programa, const QStringList& argumentos)
{
    if (programa.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(programa, argumentos);
}

} // namespace kov::ui
