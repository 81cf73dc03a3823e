// The printer set-up of every printing window: what the user accepts there
// (landscape, a PDF file instead of the printer, copies) holds for the
// window's later printouts while it is open; a cancel changes nothing; a
// new window starts on the default printer. The real set-up dialog keeps
// the choices it shows and its accept button reads "Aceptar".
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "ImpresoPdf.h"

#include "kit/DialogosQt.h"
#include "kit/RegistroVentanas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>

using namespace kovtest;
using kov::ui::ConfiguracionImpresora;

Q_DECLARE_METATYPE(kov::ui::ConfiguracionImpresora)

namespace {

// Windows that print nothing until the user has done something first.
const QHash<QString, std::function<void(QDialog*)>> kAntesDeImprimir = {
    // The example figures, so the calculation that comes before printing
    // succeeds.
    {QStringLiteral("ConsumoParcial"), [](QDialog* w) { pulsar(w, QStringLiteral("menuEjemplo")); }},
    // A province chosen from the list.
    {QStringLiteral("Telefonos"),
     [](QDialog* w) {
         auto* provincia = hijo<QComboBox>(w, "cbProvincia");
         provincia->setFocus(Qt::TabFocusReason);
         QTest::keyClick(provincia, Qt::Key_Down);
     }},
};

bool apaisada(const QSizeF& pagina) { return pagina.width() > pagina.height(); }

// The print entry of a window: its menu entry, or else its toolbar key.
QAction* accionImprimir(QWidget* w)
{
    for (const char* nombre : {"menuImprimir", "Toolbar1_Imprimir"})
        if (auto* a = w->findChild<QAction*>(QString::fromLatin1(nombre)))
            return a;
    return nullptr;
}

ConfiguracionImpresora eleccion(bool apaisado, const QString& fichero = {}, int copias = 1)
{
    ConfiguracionImpresora c;
    c.aceptada = true;
    c.apaisado = apaisado;
    c.fichero = fichero;
    c.copias = copias;
    return c;
}

// The accept button of the set-up dialog.
QPushButton* botonAceptar(QDialog* d)
{
    auto* caja = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return caja ? caja->button(QDialogButtonBox::Ok) : nullptr;
}

} // namespace

class TstConfiguracionImpresora : public QObject {
    Q_OBJECT
private slots:
    void ventanasQueImprimen_data();
    void ventanasQueImprimen();
    void configuracionSobreLaImpresora_data();
    void configuracionSobreLaImpresora();
    void ordenDeLasCopias_data();
    void ordenDeLasCopias();
    void dialogoReal();
};

void TstConfiguracionImpresora::ventanasQueImprimen_data()
{
    QTest::addColumn<QString>("nombre");
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    int filas = 0;
    for (const QString& n : kov::ui::RegistroVentanas::nombres()) {
        std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(n, nullptr));
        if (w && w->findChild<QAction*>(QStringLiteral("menuConfigurarImpresora"))) {
            QTest::newRow(qPrintable(n)) << n;
            ++filas;
        }
    }
    // The print family is spread over many windows: a lost menu entry
    // would silently shrink this table.
    QVERIFY2(filas >= 20, qPrintable(QString::number(filas)));
}

// In every window with a printer set-up: landscape prints landscape, again
// on the next printout and after a cancelled set-up; a PDF file chosen
// there is written with the copies asked for and nothing goes to the
// default printer; the next window of its kind starts afresh.
void TstConfiguracionImpresora::ventanasQueImprimen()
{
    QFETCH(QString, nombre);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion; // windows opened from this one are not shown
    auto& d = e.dialogos();
    const auto abrir = [&] {
        std::unique_ptr<QDialog> w = abrirVentana(nombre);
        if (w && kAntesDeImprimir.contains(nombre))
            kAntesDeImprimir[nombre](w.get());
        return w;
    };
    std::unique_ptr<QDialog> w = abrir();
    QVERIFY(w);
    QAction* imprimir = accionImprimir(w.get());
    QVERIFY2(imprimir, "sin entrada Imprimir");
    const auto configurar = [&w] { QVERIFY(pulsar(w.get(), QStringLiteral("menuConfigurarImpresora"))); };
    const auto imprimirPdf = [&] { return imprimirEnPdf(e, [&] { accionImprimir(w.get())->trigger(); }); };

    const ImpresoPdf vertical = imprimirPdf();
    QVERIFY2(vertical.error.isEmpty(), qPrintable(vertical.error + u' ' + d.textosMensajes().join(u'|')));
    QVERIFY(!apaisada(vertical.paginas[0]));

    d.configuracionesImpresora.enqueue(eleccion(true));
    configurar();
    for (const char* vez : {"tras aceptar", "la segunda vez", "tras cancelar"}) {
        const ImpresoPdf pdf = imprimirPdf();
        QVERIFY2(pdf.error.isEmpty(), qPrintable(QString::fromLatin1(vez) + u' ' + pdf.error));
        QVERIFY2(apaisada(pdf.paginas[0]), vez);
        QCOMPARE(pdf.fueraDeLaPagina(), QStringList());
        d.configuracionImpresoraAceptada = false;
        configurar(); // cancelled
    }
    d.configuracionImpresoraAceptada = true;

    const QString fichero = e.fichero(QStringLiteral("copia elegida.pdf"));
    d.configuracionesImpresora.enqueue(eleccion(false, fichero, 2));
    configurar();
    const ImpresoPdf aLaImpresora = imprimirPdf();
    QVERIFY2(!aLaImpresora.error.isEmpty(), "la impresora por defecto recibió el impreso");
    const ImpresoPdf enFichero = leerPdf(fichero);
    QVERIFY2(enFichero.error.isEmpty(), qPrintable(enFichero.error));
    QCOMPARE(enFichero.paginas.size(), 2 * vertical.paginas.size());
    QCOMPARE(enFichero.textoPagina(0), vertical.textoPagina(0));
    QCOMPARE(enFichero.textoPagina(int(vertical.paginas.size())), vertical.textoPagina(0));
    QVERIFY2(!d.textosMensajes().contains(QStringLiteral("ERROR: No hay ninguna impresora instalada.")),
             qPrintable(d.textosMensajes().join(u'|')));

    w.reset();
    w = abrir();
    const ImpresoPdf otra = imprimirPdf();
    QVERIFY2(otra.error.isEmpty(), qPrintable(otra.error));
    QVERIFY(!apaisada(otra.paginas[0]));
}

void TstConfiguracionImpresora::configuracionSobreLaImpresora_data()
{
    QTest::addColumn<ConfiguracionImpresora>("c");
    ConfiguracionImpresora apaisadoA5 = eleccion(true);
    apaisadoA5.papel = QPageSize(QPageSize::A5).size(QPageSize::Point);
    apaisadoA5.margenes = QMarginsF(30, 40, 50, 60);
    QTest::newRow("apaisado en A5 con márgenes") << apaisadoA5;
    ConfiguracionImpresora copias = eleccion(false, QStringLiteral("/tmp/kovalis-copias.pdf"), 3);
    copias.intercalar = false;
    copias.ultimaPrimero = true;
    copias.grises = true; // (a PDF file has no two-sided printing to keep)
    QTest::newRow("copias en un fichero") << copias;
}

// A set-up put on a printer is read back from it as it was, so the dialog
// opens on what was accepted before and a printout follows all of it.
void TstConfiguracionImpresora::configuracionSobreLaImpresora()
{
    QFETCH(ConfiguracionImpresora, c);
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    kov::ui::aplicarConfiguracion(c, impresora, !c.fichero.isEmpty());
    ConfiguracionImpresora leida = kov::ui::leerConfiguracion(impresora);
    if (c.papel.isEmpty())
        leida.papel = {};
    if (!c.margenes)
        leida.margenes.reset();
    QCOMPARE(leida.papel, c.papel);
    QCOMPARE(leida.margenes.value_or(QMarginsF()), c.margenes.value_or(QMarginsF()));
    QCOMPARE(leida.fichero, c.fichero);
    QCOMPARE(leida.copias, c.copias);
    QVERIFY(leida == c);
    // A set-up never accepted leaves the printer as it was.
    QPrinter intacta(QPrinter::HighResolution);
    intacta.setOutputFormat(QPrinter::PdfFormat);
    const QPageLayout antes = intacta.pageLayout();
    ConfiguracionImpresora noAceptada = c;
    noAceptada.aceptada = false;
    kov::ui::aplicarConfiguracion(noAceptada, intacta);
    QVERIFY(intacta.pageLayout().isEquivalentTo(antes));
    QCOMPARE(intacta.copyCount(), 1);
}

void TstConfiguracionImpresora::ordenDeLasCopias_data()
{
    QTest::addColumn<bool>("intercalar");
    QTest::addColumn<bool>("ultimaPrimero");
    QTest::addColumn<QList<int>>("paginas"); // the page of one copy each sheet shows
    QTest::newRow("intercaladas") << true << false << QList<int>{1, 2, 1, 2};
    QTest::newRow("sin intercalar") << false << false << QList<int>{1, 1, 2, 2};
    QTest::newRow("intercaladas, la última primero") << true << true << QList<int>{2, 1, 2, 1};
    QTest::newRow("sin intercalar, la última primero") << false << true << QList<int>{2, 2, 1, 1};
}

// Two copies of a two-page printout into a PDF file, in the order asked for.
void TstConfiguracionImpresora::ordenDeLasCopias()
{
    QFETCH(bool, intercalar);
    QFETCH(bool, ultimaPrimero);
    QFETCH(QList<int>, paginas);
    kovtest::Entorno e;
    ConfiguracionImpresora c = eleccion(false, e.fichero(QStringLiteral("copias.pdf")), 2);
    c.intercalar = intercalar;
    c.ultimaPrimero = ultimaPrimero;
    QStringList lineas;
    for (int i = 1; i <= 100; ++i)
        lineas << QStringLiteral("Línea %1").arg(i);
    QVERIFY(kov::ui::BackendReal().imprimir(lineas, QString(), c));
    const ImpresoPdf pdf = leerPdf(c.fichero);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QList<int> vistas;
    for (int i = 0; i < pdf.paginas.size(); ++i)
        vistas << (pdf.textoPagina(i).startsWith(QStringLiteral("Línea 1 Línea 2 ")) ? 1 : 2);
    QCOMPARE(vistas, paginas);
}

// The real set-up dialog, offscreen: its accept button reads "Aceptar";
// it opens on the set-up accepted before (landscape A5 here), and choosing a
// PDF file and two copies there and accepting keeps them all; the next
// set-up opens on them, and a cancel there changes nothing.
void TstConfiguracionImpresora::dialogoReal()
{
    kovtest::Entorno e;
    kov::ui::BackendReal real;
    const QString fichero = e.fichero(QStringLiteral("elegido.pdf"));
    ConfiguracionImpresora c = eleccion(true);
    c.papel = QPageSize(QPageSize::A5).size(QPageSize::Point);
    QString textoAceptar, ficheroMostrado;
    int copiasMostradas = 0;
    bool enFichero = false;

    cuandoSe([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QPushButton* aceptar = botonAceptar(dlg);
        if (!aceptar)
            return dlg->reject();
        textoAceptar = aceptar->text();
        auto* impresoras = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* nombre = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* copias = dlg->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (!impresoras || !nombre || !copias)
            return dlg->reject();
        // The PDF file is the list's last entry.
        impresoras->setFocus();
        QTest::keyClick(impresoras, Qt::Key_End);
        nombre->setFocus();
        nombre->selectAll();
        QTest::keyClicks(nombre, fichero);
        // The copies are in the part the options button unfolds.
        for (QAbstractButton* b : dlg->findChild<QDialogButtonBox*>()->buttons())
            if (dlg->findChild<QDialogButtonBox*>()->buttonRole(b) == QDialogButtonBox::ResetRole)
                QTest::mouseClick(b, Qt::LeftButton);
        copias->setFocus();
        copias->selectAll();
        QTest::keyClicks(copias, QStringLiteral("2"));
        QTest::mouseClick(aceptar, Qt::LeftButton);
    });
    QVERIFY(real.configurarImpresora(nullptr, c));
    QCOMPARE(textoAceptar, QStringLiteral("Aceptar"));
    QVERIFY(c.aceptada);
    QCOMPARE(c.fichero, fichero);
    QCOMPARE(c.copias, 2);
    QVERIFY(c.apaisado);
    QCOMPARE(c.papel, QPageSize(QPageSize::A5).size(QPageSize::Point));

    const ConfiguracionImpresora aceptada = c;
    cuandoSe([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* impresoras = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
        enFichero = impresoras && impresoras->currentIndex() == impresoras->count() - 1;
        if (auto* nombre = dlg->findChild<QLineEdit*>(QStringLiteral("filename")))
            ficheroMostrado = nombre->text();
        if (auto* copias = dlg->findChild<QSpinBox*>(QStringLiteral("copies")))
            copiasMostradas = copias->value();
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    QVERIFY(!real.configurarImpresora(nullptr, c));
    QVERIFY(enFichero);
    QCOMPARE(ficheroMostrado, fichero);
    QCOMPARE(copiasMostradas, 2);
    QVERIFY(c == aceptada);

    // What was accepted there reaches the paper: two landscape A5 copies in
    // that file.
    QVERIFY(real.imprimir({QStringLiteral("Primera línea"), QStringLiteral("Segunda línea")}, QString(), c));
    const ImpresoPdf pdf = leerPdf(fichero);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.paginas.size(), 2);
    QCOMPARE(qRound(pdf.paginas[1].width()), qRound(c.papel.height()));
    QCOMPARE(qRound(pdf.paginas[1].height()), qRound(c.papel.width()));
    QCOMPARE(pdf.textoPagina(1), QStringLiteral("Primera línea Segunda línea"));
}

QTEST_MAIN(TstConfiguracionImpresora)
#include "tst_configuracion_impresora.moc"
