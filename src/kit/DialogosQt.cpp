#include "kit/DialogosQt.h"

#include "kit/CarpetaAccesible.h"
#include "kit/FuenteFija.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
    leerCarpetasPorLoQueMuestran();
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
    leerCarpetasPorLoQueMuestran();
    const QFileDialog::Options opciones =
        p.confirmarSobrescribir ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(padre, p.titulo, rutaInicial(p), filtroQt(p.filtro), nullptr, opciones);
}

QString BackendReal::elegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicial)
{
    leerCarpetasPorLoQueMuestran();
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
    return QPrinterInfo::defaultPrinterName();
}

namespace {

// The printing system's own options (CUPS), kept on the printer's engine
// under this key; they travel as name, value, name, value.
const auto kOpcionesSistema = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

void prepararDialogoImpresora(QPrintDialog& dialogo)
{
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The set-up prints nothing: its button says what it does.
    const auto cajas = dialogo.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialogButtonBox* caja : cajas)
        if (QPushButton* aceptar = caja->button(QDialogButtonBox::Ok))
            aceptar->setText(QStringLiteral("Aceptar"));
}

void aplicarConfiguracion(const ConfiguracionImpresora& c, QPrinter& impresora, bool conDestino)
{
    if (!c.aceptada)
        return;
    // Where it prints comes first: another printer brings its own defaults.
    if (conDestino) {
        if (!c.fichero.isEmpty()) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(c.fichero);
        } else {
            impresora.setOutputFormat(QPrinter::NativeFormat);
            impresora.setPrinterName(c.impresora.isEmpty() ? QPrinterInfo::defaultPrinterName() : c.impresora);
        }
    }
    QPageLayout pagina = impresora.pageLayout();
    if (!c.papel.isEmpty())
        pagina.setPageSize(QPageSize(c.papel, QPageSize::Point), pagina.minimumMargins());
    pagina.setOrientation(c.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (c.margenes) {
        pagina.setUnits(QPageLayout::Point);
        pagina.setMargins(*c.margenes);
    }
    impresora.setPageLayout(pagina);
    impresora.setCopyCount(std::max(1, c.copias));
    impresora.setCollateCopies(c.intercalar);
    impresora.setPageOrder(c.ultimaPrimero ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    impresora.setColorMode(c.grises ? QPrinter::GrayScale : QPrinter::Color);
    switch (c.dobleCara) {
    case ConfiguracionImpresora::DobleCara::Ninguna: impresora.setDuplex(QPrinter::DuplexNone); break;
    case ConfiguracionImpresora::DobleCara::BordeLargo: impresora.setDuplex(QPrinter::DuplexLongSide); break;
    case ConfiguracionImpresora::DobleCara::BordeCorto: impresora.setDuplex(QPrinter::DuplexShortSide); break;
    case ConfiguracionImpresora::DobleCara::Automatica: impresora.setDuplex(QPrinter::DuplexAuto); break;
    }
    if (!c.opcionesSistema.isEmpty() && impresora.outputFormat() == QPrinter::NativeFormat)
        impresora.printEngine()->setProperty(kOpcionesSistema, c.opcionesSistema);
}

ConfiguracionImpresora leerConfiguracion(QPrinter& impresora)
{
    ConfiguracionImpresora c;
    c.aceptada = true;
    if (impresora.outputFormat() == QPrinter::PdfFormat)
        c.fichero = impresora.outputFileName();
    else
        c.impresora = impresora.printerName();
    const QPageLayout pagina = impresora.pageLayout();
    c.apaisado = pagina.orientation() == QPageLayout::Landscape;
    c.papel = pagina.pageSize().size(QPageSize::Point);
    c.margenes = pagina.margins(QPageLayout::Point);
    c.copias = impresora.copyCount();
    c.intercalar = impresora.collateCopies();
    c.ultimaPrimero = impresora.pageOrder() == QPrinter::LastPageFirst;
    c.grises = impresora.colorMode() == QPrinter::GrayScale;
    switch (impresora.duplex()) {
    case QPrinter::DuplexNone: c.dobleCara = ConfiguracionImpresora::DobleCara::Ninguna; break;
    case QPrinter::DuplexLongSide: c.dobleCara = ConfiguracionImpresora::DobleCara::BordeLargo; break;
    case QPrinter::DuplexShortSide: c.dobleCara = ConfiguracionImpresora::DobleCara::BordeCorto; break;
    case QPrinter::DuplexAuto: c.dobleCara = ConfiguracionImpresora::DobleCara::Automatica; break;
    }
    if (impresora.outputFormat() == QPrinter::NativeFormat)
        c.opcionesSistema = impresora.printEngine()->property(kOpcionesSistema).toStringList();
    return c;
}

bool BackendReal::configurarImpresora(QWidget* padre, ConfiguracionImpresora& configuracion)
{
    if (!salidaPdf_.isEmpty())
        return true;
    QPrinter impresora(QPrinterInfo::defaultPrinter());
    aplicarConfiguracion(configuracion, impresora);
    QPrintDialog dlg(&impresora, padre);
    prepararDialogoImpresora(dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    configuracion = leerConfiguracion(impresora);
    return true;
}

bool BackendReal::imprimir(const QStringList& lineas, const QString& documento,
                           const ConfiguracionImpresora& configuracion)
{
    QPrinter impresora(QPrinter::HighResolution);
    if (configuracion.aceptada && !configuracion.fichero.isEmpty()) {
        // Printing into the file chosen in the set-up.
        aplicarConfiguracion(configuracion, impresora);
    } else {
        if (!salidaPdf_.isEmpty()) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(salidaPdf_);
        } else {
            if (!hayImpresora())
                return false;
            impresora.setPrinterName(configuracion.aceptada && !configuracion.impresora.isEmpty()
                                         ? configuracion.impresora
                                         : nombreImpresora());
        }
        aplicarConfiguracion(configuracion, impresora, false);
    }
    impresora.setDocName(documento.isEmpty() ? tituloAplicacion() : documento);
    // A PDF file holds what is drawn on it: copies and page order are laid
    // down here, where a printer would make them itself.
    Ejemplares ejemplares;
    if (impresora.outputFormat() == QPrinter::PdfFormat) {
        ejemplares.copias = std::max(1, impresora.copyCount());
        ejemplares.intercalar = impresora.collateCopies();
        ejemplares.ultimaPrimero = impresora.pageOrder() == QPrinter::LastPageFirst;
        impresora.setCopyCount(1);
    }
    return renderizarLineas(&impresora, lineas, ejemplares);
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

bool renderizarLineas(QPagedPaintDevice* dispositivo, const QStringList& lineas, const Ejemplares& ejemplares)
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

    // Every line laid out, and its rows shared out among the pages.
    struct Renglon {
        const QTextLayout* capa;
        int linea;
        qreal y;
    };
    std::vector<std::unique_ptr<QTextLayout>> capas;
    capas.reserve(texto.size());
    std::vector<std::vector<Renglon>> paginas(1);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (const QString& l : texto) {
        auto capa = std::make_unique<QTextLayout>(l, f, dispositivo);
        capa->setTextOption(opcion);
        capa->beginLayout();
        for (QTextLine linea = capa->createLine(); linea.isValid(); linea = capa->createLine())
            linea.setLineWidth(area.width());
        capa->endLayout();
        for (int i = 0; i < std::max(1, capa->lineCount()); ++i) {
            if (y > 0 && y + alto > area.height()) {
                paginas.emplace_back();
                y = 0;
            }
            if (i < capa->lineCount())
                paginas.back().push_back({capa.get(), i, y});
            y += alto;
        }
        capas.push_back(std::move(capa));
    }

    // The pages in the order they reach the paper, each copy whole or each
    // page as many times as copies.
    std::vector<int> unaCopia(paginas.size());
    for (int i = 0; i < int(paginas.size()); ++i)
        unaCopia[i] = ejemplares.ultimaPrimero ? int(paginas.size()) - 1 - i : i;
    const int copias = std::max(1, ejemplares.copias);
    std::vector<int> orden;
    if (ejemplares.intercalar)
        for (int c = 0; c < copias; ++c)
            orden.insert(orden.end(), unaCopia.begin(), unaCopia.end());
    else
        for (int pagina : unaCopia)
            orden.insert(orden.end(), copias, pagina);

    for (std::size_t k = 0; k < orden.size(); ++k) {
        if (k > 0 && !dispositivo->newPage()) {
            p.end();
            return false;
        }
        for (const Renglon& r : paginas[orden[k]]) {
            const QTextLine linea = r.capa->lineAt(r.linea);
            linea.draw(&p, QPointF(0, r.y - linea.y()));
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
