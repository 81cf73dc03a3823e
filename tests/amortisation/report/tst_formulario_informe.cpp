// The report window and its save and print families, through the windows
// of the calculator's reports and manual.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "Fixturas.h"
#include "ImpresoPdf.h"
#include "amortisation/satellites/AyudaSatelites.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/report/Informes.h"
#include "base/Cp1252.h"
#include "base/Estado.h"
#include "kit/FuenteFija.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace kov::informe;

namespace {

QByteArray leerGolden(const QString& nombre) { return kovtest::golden(QStringLiteral("amortisation/report/golden/") + nombre); }

// One of the four windows, built on the shared fixtures.
std::unique_ptr<FormularioInforme> ventana(const QString& nombre)
{
    // Informe1 and Informe2 are built on the completoPesetas fixture and Informe3 on
    // ejemploPesetas. Any other name, a misspelt one included, falls through to an Ayuda window.
    if (nombre == QLatin1String("Informe1"))
        return std::make_unique<Informe1>(nullptr, fixturas::completoPesetas());
    if (nombre == QLatin1String("Informe2"))
        return std::make_unique<Informe2>(nullptr, fixturas::completoPesetas());
    if (nombre == QLatin1String("Informe3"))
        return std::make_unique<Informe3>(nullptr, fixturas::ejemploPesetas());
    return std::make_unique<Ayuda>(nullptr);
}

} // namespace

// Each slot creates its own kovtest::Entorno before any window and then reads the window's file
// dialogs, message boxes, printouts, files and log back from it, so no slot depends on another's
// leftovers.
class TstFormularioInforme : public QObject {
    Q_OBJECT
private slots:
    void carga_data();
    void carga();
    void exportacion_data();
    void exportacion();
    void cancelarNoEsError();
    void segundoGuardado();
    void falloDeEscritura();
    void impresionPorElSeam();
    void sinImpresora();
    void impresionReal_data();
    void impresionReal();
    void comandos_data();
    void comandos();
    void teclasDeLaBarra_data();
    void teclasDeLaBarra();
    void falloAlConstruir_data();
    void falloAlConstruir();
    void ayudaGuardaLoEscrito();
    void ayudaAbreAcercaDe();
    void registradasLeenLaCalculadora();
    void definicionPropia();
};

// Informe2 is the one report expected to need vertical scrolling (51 rows). Ayuda's zero rows and
// columns, with an empty log entry, route carga into its text-view branch.
void TstFormularioInforme::carga_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("entradaLog");
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("columnas");
    QTest::addColumn<bool>("todasLasFilas"); // every row shows without scrolling
    QTest::newRow("Informe1") << "Informe1" << "Informe de amortizacion"
                              << "Mostrado informe de amortización diesel gasolina" << 19 << 3 << true;
    QTest::newRow("Informe2") << "Informe2" << "Informe de coste KM" << "Mostrado informe de coste por kilómetro"
                              << 51 << 3 << false;
    QTest::newRow("Informe3") << "Informe3" << "Informe de gasto en gasolina"
                              << "Mostrado informe de gasto en gasolina" << 13 << 4 << true;
    QTest::newRow("Ayuda") << "Ayuda" << "Ayuda" << "" << 0 << 0 << true;
}

// Checks what a window shows right after construction: its name, title and modality, no message
// box, and at most the one information log entry that building it writes.
void TstFormularioInforme::carga()
{
    QFETCH(QString, nombre);
    QFETCH(QString, entradaLog);
    QFETCH(int, filas);
    QFETCH(int, columnas);
    kovtest::Entorno e;
    // The log is switched on before the window is built, because the expected entry is written
    // during construction and nothing else runs before the log is read.
    e.activarLog();
    const auto w = ventana(nombre);
    QCOMPARE(w->objectName(), nombre);
    QTEST(w->windowTitle(), "titulo");
    QVERIFY(w->isModal());
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    const QStringList log = e.log();
    if (entradaLog.isEmpty()) {
        QVERIFY(log.isEmpty());
    } else {
        QCOMPARE(log.size(), 1);
        // section(u'|', 1) drops everything up to the first '|', so "A|INFORMACION|Mostrado…"
        // compares as "INFORMACION|Mostrado…" whatever the leading field holds.
        QCOMPARE(log[0].section(u'|', 1), QStringLiteral("INFORMACION|") + entradaLog);
    }
    QCOMPARE(w->rejilla().filas(), filas);
    QCOMPARE(w->rejilla().columnas(), columnas);
    // Zero grid rows marks the help window; the early return keeps the grid checks below from
    // running on it.
    if (filas == 0) {
        auto* texto = w->findChild<QPlainTextEdit*>(QStringLiteral("txtAyuda"));
        QVERIFY(texto);
        QCOMPARE(texto->toolTip(), QStringLiteral("Ayuda del programa"));
        QVERIFY(kov::ui::avanceUniformeAscii(texto->font())); // indented lines line up
        // 83 lines here matches the 83 CRLF-terminated lines exportacion expects in the saved
        // help.
        QCOMPARE(texto->toPlainText().split(u'\n').size(), 83);
        // Its longest line shows whole.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Scroll bar ranges are only read after the window is shown and exposed, when the view has
        // its real size; a maximum of 0 means no horizontal scrolling.
        QCOMPARE(texto->horizontalScrollBar()->maximum(), 0);
        return;
    }
    // The view shows the grid: row 0 as the fixed header, the rest below.
    auto* tabla = w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2"));
    QVERIFY(tabla);
    // Grid row 0 becomes the header, so Informe1's 19 grid rows give 18 table rows, and grid cell
    // (18,2) is table item (17,2).
    QCOMPARE(tabla->rowCount(), filas - 1);
    QCOMPARE(tabla->columnCount(), columnas);
    for (int c = 0; c < columnas; ++c)
        QCOMPARE(tabla->horizontalHeaderItem(c)->text(), w->rejilla().texto(0, c));
    QCOMPARE(tabla->item(filas - 2, columnas - 1)->text(), w->rejilla().texto(filas - 1, columnas - 1));
    // NoEditTriggers leaves the report cells read-only.
    QVERIFY(tabla->editTriggers() == QAbstractItemView::NoEditTriggers);
    // Each column is at least as wide as designed and shows every text whole;
    // a grid whose rows all fitted its designed height shows them all.
    QFETCH(bool, todasLasFilas);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QFontMetrics fm(tabla->font());
    for (int c = 0; c < columnas; ++c) {
        // The designed width in rejilla().ancho is converted with twips before comparing, so the
        // shown column may grow but never shrink below the design.
        QVERIFY(tabla->columnWidth(c) >= kov::ui::twips(w->rejilla().ancho(c)));
        for (int f = 0; f < filas; ++f) {
            const QString t = w->rejilla().texto(f, c);
            // The strict "<" leaves at least one pixel spare, so a text exactly as wide as its
            // column fails; the text itself is the failure message.
            QVERIFY2(fm.horizontalAdvance(t) < tabla->columnWidth(c), qPrintable(t));
        }
    }
    QCOMPARE(tabla->horizontalScrollBar()->maximum(), 0);
    // Whether vertical scrolling is absent must equal todasLasFilas, so Informe2 has to scroll and
    // the others must not.
    QCOMPARE(tabla->verticalScrollBar()->maximum() == 0, todasLasFilas);
}

// For the three reports the expected line count equals the grid's row count (19, 51, 13); the help
// file has one line per manual line (83).
void TstFormularioInforme::exportacion_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("lineas");
    QTest::newRow("Informe1") << "Informe1" << "informe1.txt" << 19;
    QTest::newRow("Informe2") << "Informe2" << "informe2.txt" << 51;
    QTest::newRow("Informe3") << "Informe3" << "informe3.txt" << 13;
    QTest::newRow("Ayuda") << "Ayuda" << "ayuda.txt" << 83;
}

// Saves through the toolbar's "Guardar" key rather than calling ProcesoGuardar, so the
// key-to-action wiring is covered too.
void TstFormularioInforme::exportacion()
{
    QFETCH(QString, nombre);
    QFETCH(QString, golden);
    QFETCH(int, lineas);
    kovtest::Entorno e;
    e.activarLog();
    const auto w = ventana(nombre);
    // A name typed without an extension is used as typed.
    const QString ruta = e.fichero(QStringLiteral("informe"));
    // The queued path is the answer the fake file dialog gives to the next request.
    e.dialogos().ficheros.enqueue(ruta);
    w->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QCOMPARE(e.dialogos().peticionesFichero.size(), 1);
    QCOMPARE(e.dialogos().peticionesFichero[0].filtro, QStringLiteral("Documentos de texto|*.txt"));
    // The path was typed without an extension, and no ".txt" twin may appear beside it.
    QVERIFY(!QFileInfo::exists(ruta + QStringLiteral(".txt")));
    const QByteArray bytes = e.leer(QStringLiteral("informe"));
    QCOMPARE(bytes, leerGolden(golden));
    // Counting CRLF pairs equal to the line count shows every line, the last included, ends in
    // CRLF.
    QCOMPARE(int(bytes.count("\r\n")), lineas);
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    QVERIFY(kovtest::erroresLog(e).isEmpty());
}

// A cancelled save and a rejected printer setup must show no message, log no error, print nothing
// and create no file.
void TstFormularioInforme::cancelarNoEsError()
{
    kovtest::Entorno e;
    e.activarLog();
    for (const QString& nombre : {QStringLiteral("Informe1"), QStringLiteral("Informe3"), QStringLiteral("Ayuda")}) {
        const auto w = ventana(nombre);
        e.dialogos().ficheros.enqueue(QString()); // Cancel
        w->ProcesoGuardar();
        // Setting configuracionImpresoraAceptada to false makes the fake printer setup dialog come
        // back rejected.
        e.dialogos().configuracionImpresoraAceptada = false;
        w->ConfigurarImpresora();
        QCOMPARE(e.dialogos().impresos.size(), 0);
    }
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    QVERIFY(kovtest::erroresLog(e).isEmpty());
    // The directory listing is exactly the database file, so a cancelled save leaves not even an
    // empty file behind.
    QCOMPARE(QDir(e.ruta()).entryList(QDir::Files), QStringList{QStringLiteral("kovalis.mdb")});
}

void TstFormularioInforme::segundoGuardado()
{
    kovtest::Entorno e;
    const auto w = ventana(QStringLiteral("Informe3"));
    const QString ruta = e.fichero(QStringLiteral("gasto.txt"));
    // The 5000 bytes already there are longer than the report, so the byte-exact match below shows
    // the file is truncated, not partly overwritten.
    e.escribir(QStringLiteral("gasto.txt"), QByteArray(5000, 'x'));
    e.dialogos().ficheros.enqueue(ruta);
    w->ProcesoGuardar();
    // The whole former content is replaced.
    QCOMPARE(e.leer(QStringLiteral("gasto.txt")), leerGolden(QStringLiteral("informe3.txt")));
    // The next dialog offers the name chosen first; a cancel there keeps it.
    e.dialogos().ficheros.enqueue(QString());
    w->ProcesoGuardar();
    QCOMPARE(e.dialogos().peticionesFichero.size(), 2);
    // The first request starts with an empty name; the second offers the path chosen first, which
    // ultimoFichero still holds after the cancel.
    QCOMPARE(e.dialogos().peticionesFichero[0].nombreInicial, QString());
    QCOMPARE(e.dialogos().peticionesFichero[1].nombreInicial, ruta);
    QCOMPARE(w->servicio().ultimoFichero(), ruta);
    // A new window starts with fresh dialog settings.
    const auto otra = ventana(QStringLiteral("Informe3"));
    QCOMPARE(otra->servicio().ultimoFichero(), QString());
}

// Writing into directories that do not exist must show one box and log one error, both in the form
// "Name(Method): text". The box ends in '.' and the log entry does not.
void TstFormularioInforme::falloDeEscritura()
{
    kovtest::Entorno e;
    e.activarLog();
    const auto w = ventana(QStringLiteral("Informe2"));
    const QString ruta = e.fichero(QStringLiteral("no/existe/informe.txt"));
    e.dialogos().ficheros.enqueue(ruta);
    w->ProcesoGuardar();
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{QStringLiteral("Informe2(GuardarFichero): Error sin determinar.")});
    QCOMPARE(kovtest::erroresLog(e), QStringList{QStringLiteral("Informe2(GuardarFichero): Error sin determinar")});
    QVERIFY(!QFileInfo::exists(ruta));

    // The service on its own: a failed write leaves the old file as it was.
    ServicioExportacion s(QStringLiteral("Ayuda"));
    // A directory standing at the target path makes the write fail. GuardarFichero then returns
    // false, and the directory is still there afterwards.
    const QString dir = e.fichero(QStringLiteral("carpeta"));
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(!s.GuardarFichero(dir, {QStringLiteral("x")}));
    QVERIFY(QFileInfo(dir).isDir());
    // The message prefix is the name given to the service's constructor, not a window's name.
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Ayuda(GuardarFichero): Error sin determinar."));
}

// Prints through the "menuImprimir" action. The fake dialogs record each printout as its list of
// lines in impresos, and the list is cleared per window so index 0 is this window's printout.
void TstFormularioInforme::impresionPorElSeam()
{
    kovtest::Entorno e;
    e.activarLog();
    for (const QString& nombre : {QStringLiteral("Informe1"), QStringLiteral("Informe2"), QStringLiteral("Informe3"),
                                  QStringLiteral("Ayuda")}) {
        const auto w = ventana(nombre);
        e.dialogos().impresos.clear();
        w->findChild<QAction*>(QStringLiteral("menuImprimir"))->trigger();
        QCOMPARE(e.dialogos().impresos.size(), 1);
        // The printout holds the same lines as the saved file.
        QCOMPARE(kov::informe::bytesExportacion(e.dialogos().impresos[0]), [&] {
            const QString golden = nombre == QLatin1String("Ayuda") ? QStringLiteral("ayuda.txt")
                                                                     : nombre.toLower() + QStringLiteral(".txt");
            return leerGolden(golden);
        }());
        // Printer setup with a printer: its dialog, nothing else.
        w->findChild<QAction*>(QStringLiteral("menuConfigurarImpresora"))->trigger();
    }
    // Checked once after all four windows, so no printout or printer setup of any window raised a
    // message or an error.
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    QVERIFY(kovtest::erroresLog(e).isEmpty());
}

// With no printer, both the printer setup action and the toolbar print key show the same error
// once each, log it with the identical text, and print nothing.
void TstFormularioInforme::sinImpresora()
{
    kovtest::Entorno e;
    e.activarLog();
    e.dialogos().impresora = false;
    const auto w = ventana(QStringLiteral("Informe2"));
    w->findChild<QAction*>(QStringLiteral("menuConfigurarImpresora"))->trigger();
    w->Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    const QString texto = QStringLiteral("ERROR: No hay ninguna impresora instalada.");
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{texto, texto}));
    QCOMPARE(kovtest::erroresLog(e), (QStringList{texto, texto}));
    QCOMPARE(e.dialogos().impresos.size(), 0);
}

void TstFormularioInforme::impresionReal_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("primera"); // the first printed word
    // Words printed one under the other, a column's heading first.
    QTest::addColumn<QList<QStringList>>("columnas");
    QTest::newRow("Informe1") << "Informe1" << "Coste"
                              << QList<QStringList>{
                                     {"Coste", "400000", "25000", "10000", "-200000", "123456,5"},
                                     {"Kilometros", "119760", "2994", "-59881", "31943", "2661"}};
    QTest::newRow("Informe2") << "Informe2" << "KM"
                              << QList<QStringList>{{"Diesel", "613", "310", "158"}, {"Gasolina", "479", "245", "127"}};
    QTest::newRow("Informe3") << "Informe3" << "Mes"
                              << QList<QStringList>{{"KM", "1250", "13750", "15000"},
                                                    {"Coste", "8925", "98175", "107100"}};
    QTest::newRow("Ayuda") << "Ayuda" << "MANUAL" << QList<QStringList>{};
}

void TstFormularioInforme::impresionReal()
{
    QFETCH(QString, nombre);
    QFETCH(QString, primera);
    QFETCH(QList<QStringList>, columnas);
    kovtest::Entorno e;
    const auto w = ventana(nombre);
    const kovtest::ImpresoPdf pdf =
        kovtest::imprimirEnPdf(e, [&w] { QVERIFY(kovtest::pulsarClave(w.get(), QStringLiteral("Imprimir"))); });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    // value(0) yields an empty entry when the PDF has no words, so an empty printout fails the
    // comparison instead of indexing past the end.
    QCOMPARE(pdf.palabras.value(0).texto, primera);
    QCOMPARE(pdf.fueraDeLaPagina(), QStringList());
    // Both fueraDeLaPagina and desalineadas must come back as empty lists, and whatever they do
    // list becomes the failure text.
    QCOMPARE(pdf.desalineadas(columnas), QStringList());
}

// Expected toolbar strings are "key=tooltip" pairs joined by '|'. Menus are "title:entries" joined
// by ';', with entries separated by ',' and '-' marking a separator.
void TstFormularioInforme::comandos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("barra");
    QTest::addColumn<QString>("menus");
    // The report menu shared by Informe1 and Informe2; their help menus differ only in the case of
    // "Temas de ayuda".
    const QString informe = QStringLiteral("&Informe:&Guardar a fichero,-,&Configurar impresora,&Imprimir,-,&Cerrar");
    const QString barraInforme = QStringLiteral("Cerrar=Cierra el informe|Guardar=Guarda el informe a fichero|"
                                                "Imprimir=Imprimir informe|Ayuda=Ayuda|AcercaDe=Acerca de la utilidad");
    QTest::newRow("Informe1") << "Informe1" << barraInforme << informe + ";&Ayuda:&Temas de Ayuda,-,&Acerca De";
    QTest::newRow("Informe2") << "Informe2" << barraInforme << informe + ";&Ayuda:&Temas de ayuda,-,&Acerca De";
    QTest::newRow("Informe3") << "Informe3"
                              << "Cerrar=Cerrar la utilidad|Guardar=Guardar datos a fichero|"
                                 "Imprimir=Imprimir datos en impresora|Ayuda=Ayuda de la utilidad|"
                                 "AcercaDe=Acerca de la aplicacion"
                              << "&Informe:&Guardar a fichero,-,&Configurar impresora,&Imprimir,-,&Salir;"
                                 "&Ayuda:&Temas de Ayuda,-,&Acerca De";
    // The help window has four toolbar keys, its "Ayuda" key is labelled "Acerca De", and its
    // second menu is "A&cerca De" rather than a help menu.
    QTest::newRow("Ayuda") << "Ayuda"
                           << "Cerrar=Cierra la ayuda|Guardar=Guarda la ayuda a fichero|Imprimir=Imprime la ayuda|"
                              "Ayuda=Acerca De"
                           << "&Ayuda:&Guardar a fichero,-,&Configurar impresora,&Imprimir,-,&Cerrar;"
                              "A&cerca De:&AcercaDe";
}

void TstFormularioInforme::comandos()
{
    QFETCH(QString, nombre);
    kovtest::Entorno e;
    const auto w = ventana(nombre);
    QTEST(kovtest::describirBarra(w.get()), "barra");
    QTEST(kovtest::describirMenus(w.get()), "menus");
}

// Ayuda has no row here because its "Ayuda" key opens the About window instead; ayudaAbreAcercaDe
// covers that.
void TstFormularioInforme::teclasDeLaBarra_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("ayuda");
    QTest::addColumn<QString>("acercaDe");
    QTest::newRow("Informe1") << "Informe1" << "Opcion no disponible por el momento." << "Informe de amortizacion.";
    QTest::newRow("Informe2") << "Informe2" << "Opcion no implementada por el momento." << "Informe coste KM.";
    QTest::newRow("Informe3") << "Informe3" << "Opcion no implementada por el momento."
                              << "Informe de gasto de gasolina.";
}

// The unknown key "Otra" and the wrong-case "guardar" must both do nothing: no message and no file
// dialog.
void TstFormularioInforme::teclasDeLaBarra()
{
    QFETCH(QString, nombre);
    QFETCH(QString, ayuda);
    QFETCH(QString, acercaDe);
    kovtest::Entorno e;
    const auto w = ventana(nombre);
    // Shown first, so the final "Cerrar" can be seen to hide it.
    w->show();
    w->Toolbar1_ButtonClick(QStringLiteral("Otra"));
    w->Toolbar1_ButtonClick(QStringLiteral("guardar")); // keys compare exactly
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    QCOMPARE(e.dialogos().peticionesFichero.size(), 0);
    w->Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
    w->Toolbar1_ButtonClick(QStringLiteral("AcercaDe"));
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{ayuda, acercaDe}));
    // The help menu reaches the same two boxes.
    const QList<QAction*> acciones = w->findChildren<QAction*>();
    int deAyuda = 0;
    // Only actions named "menuTema…" or exactly "menuAcercaDe" are triggered; the count of 2
    // requires exactly one topic entry and one About entry.
    for (QAction* a : acciones)
        if (a->objectName().startsWith(QLatin1String("menuTema")) || a->objectName() == QLatin1String("menuAcercaDe")) {
            a->trigger();
            ++deAyuda;
        }
    QCOMPARE(deAyuda, 2);
    // The repeated pair also requires the topic action to come before the About action in
    // findChildren's order.
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{ayuda, acercaDe, ayuda, acercaDe}));
    QVERIFY(w->isVisible());
    w->Toolbar1_ButtonClick(QStringLiteral("Cerrar"));
    QVERIFY(!w->isVisible());
}

// linea indexes lineasInforme and esperada is that whole line, with tabs where the cells are
// empty.
void TstFormularioInforme::falloAlConstruir_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("linea");
    QTest::addColumn<QString>("esperada");
    // A result caption the reading rejects: the window opens with its
    // captions only, after the message; saving writes captions and tabs.
    QTest::newRow("Informe1") << "Informe1" << 2 << "Diferencia en precio\t\t\t\t\t";
    // A petrol price that does not read: January keeps what came before it.
    QTest::newRow("Informe3") << "Informe3" << 1 << "Enero\t\t1250\t8925\t\t\t";
}

void TstFormularioInforme::falloAlConstruir()
{
    QFETCH(QString, nombre);
    QFETCH(int, linea);
    kovtest::Entorno e;
    e.activarLog();
    std::unique_ptr<FormularioInforme> w;
    if (nombre == QLatin1String("Informe1")) {
        fixturas::DatosCalculadora d = fixturas::completoPesetas();
        // An empty beneficio caption and, for Informe3, a price of "caro" both make CalculaGrid2
        // fail while the window is still constructed.
        d.beneficio = QString();
        w = std::make_unique<Informe1>(nullptr, d);
    } else {
        fixturas::DatosCalculadora d = fixturas::ejemploPesetas();
        d[fixturas::Dato::PrecioLitroGasolina] = QStringLiteral("caro");
        w = std::make_unique<Informe3>(nullptr, d);
    }
    const QString fallo = nombre + QStringLiteral("(CalculaGrid2): Error sin determinar");
    // The box text is the log entry plus a final '.', as with GuardarFichero.
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{fallo + u'.'});
    QCOMPARE(kovtest::erroresLog(e), QStringList{fallo});
    const QStringList lineas = w->lineasInforme();
    // Even after the failure, lineasInforme gives one line per grid row.
    QCOMPARE(lineas.size(), w->rejilla().filas());
    QTEST(lineas[linea], "esperada");
    const QByteArray golden = leerGolden(nombre.toLower() + QStringLiteral(".txt"));
    // The header line must equal the golden file's first line, the bytes before the first '\r'
    // read as Latin-1, so the failure leaves the captions intact.
    QCOMPARE(lineas[0], QString::fromLatin1(golden.left(golden.indexOf('\r'))));
}

void TstFormularioInforme::ayudaGuardaLoEscrito()
{
    kovtest::Entorno e;
    {
        Ayuda w;
        auto* texto = w.findChild<QPlainTextEdit*>(QStringLiteral("txtAyuda"));
        texto->setPlainText(QStringLiteral("Notas mías\nsegunda línea"));
        e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("notas.txt")));
        w.findChild<QAction*>(QStringLiteral("menuGuardar"))->trigger();
        // The edited text, not the manual, is what gets saved. Each non-ASCII letter is a single
        // byte as in CP1252, and every line, the last included, ends in CRLF.
        QCOMPARE(e.leer(QStringLiteral("notas.txt")), QByteArray("Notas m\xed" "as\r\nsegunda l\xed" "nea\r\n"));
        w.Imprimir();
        QCOMPARE(e.dialogos().impresos.last(), (QStringList{"Notas mías", "segunda línea"}));
    }
    // The next opening shows the manual again, unchanged.
    Ayuda otra;
    // The widget's '\n' breaks are turned into CRLF and both sides are converted to CP1252, so the
    // comparison is byte for byte against textoManual.
    QCOMPARE(kov::aCp1252(otra.findChild<QPlainTextEdit*>(QStringLiteral("txtAyuda"))->toPlainText().replace(
                 u'\n', QStringLiteral("\r\n"))),
             kov::aCp1252(textoManual()));
    // Pins the manual's length in QString characters, so any edit to its text shows up here.
    QCOMPARE(textoManual().size(), 3539);
}

void TstFormularioInforme::ayudaAbreAcercaDe()
{
    kovtest::Entorno e;
    QStringList abiertas;
    // The observer records each dialog the registry opens and sets kovNoMostrar on it, as
    // definicionPropia also does.
    kov::ui::RegistroVentanas::setObservador([&](QDialog* d) {
        abiertas << d->objectName();
        d->setProperty("kovNoMostrar", true);
    });
    Ayuda w;
    w.Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
    w.findChild<QAction*>(QStringLiteral("menuAcerca"))->trigger();
    // The observer is reset before asserting; it captures abiertas by reference, and that list is
    // gone once this slot returns.
    kov::ui::RegistroVentanas::setObservador({});
    // The application's About window, or the "not built yet" box while it is missing.
    if (kov::ui::RegistroVentanas::existe(QStringLiteral("AcercaDe")))
        QCOMPARE(abiertas, (QStringList{"AcercaDe", "AcercaDe"}));
    else
        QCOMPARE(e.dialogos().textosMensajes(),
                 (QStringList{kov::ui::textoNoImplementado(), kov::ui::textoNoImplementado()}));
}

// Checks that all four windows are registered and, when built by name, read the shared calculator
// model and currency instead of a fixture, giving the same bytes as the golden files.
void TstFormularioInforme::registradasLeenLaCalculadora()
{
    kovtest::Entorno e;
    for (const char* n : {"Informe1", "Informe2", "Informe3", "Ayuda"})
        QVERIFY2(kov::ui::RegistroVentanas::existe(QString::fromLatin1(n)), n);

    // The calculator's inputs and captions as the calculation left them.
    auto& m = kov::amortizacion::modeloMolvane();
    const fixturas::DatosCalculadora d = fixturas::completoPesetas();
    // The cast assumes d.entradas follows the order of the Entrada enumeration from 0 to
    // NumeroDatos - 1.
    for (int i = 0; i < NumeroDatos; ++i)
        m.ponerEntrada(static_cast<kov::amortizacion::Entrada>(i), d.entradas[i]);
    m.ponerResultado(kov::amortizacion::lblAumentoPorCredito, d.aumentoPorCredito);
    m.ponerResultado(kov::amortizacion::lblBeneficio, d.beneficio);
    m.ponerResultado(kov::amortizacion::lblCosteKMdiesel, d.costeKMdiesel);
    m.ponerResultado(kov::amortizacion::lblCosteKMgasolina, d.costeKMgasolina);
    // The currency is set in the global state, because windows built through the registry take it
    // from there.
    kov::estado().Configuracion.Moneda = QStringLiteral("Pesetas");

    std::unique_ptr<QDialog> w1(kov::ui::RegistroVentanas::crear(QStringLiteral("Informe1"), nullptr));
    // The static_cast holds only because the registry builds a FormularioInforme subclass for each
    // of these names.
    QCOMPARE(kov::informe::bytesExportacion(static_cast<FormularioInforme*>(w1.get())->lineasInforme()),
             leerGolden(QStringLiteral("informe1.txt")));
    std::unique_ptr<QDialog> w2(kov::ui::RegistroVentanas::crear(QStringLiteral("Informe2"), nullptr));
    QCOMPARE(kov::informe::bytesExportacion(static_cast<FormularioInforme*>(w2.get())->lineasInforme()),
             leerGolden(QStringLiteral("informe2.txt")));
    // Informe3's golden file comes from the ejemploPesetas fixture, so the yearly KM is set to the
    // 15000 that file totals before that window is built.
    m.ponerEntrada(kov::amortizacion::KMalano, QStringLiteral("15000"));
    std::unique_ptr<QDialog> w3(kov::ui::RegistroVentanas::crear(QStringLiteral("Informe3"), nullptr));
    QCOMPARE(kov::informe::bytesExportacion(static_cast<FormularioInforme*>(w3.get())->lineasInforme()),
             leerGolden(QStringLiteral("informe3.txt")));
}

// A member made up here, not one of the calculator's: its own toolbar key
// and menu entry, and a grid whose builder decides the number of rows.
void TstFormularioInforme::definicionPropia()
{
    kovtest::Entorno e;
    int pulsada = 0;
    // The five texts are the tooltips for the standard toolbar keys, in the order Cerrar, Guardar,
    // Imprimir, Ayuda, AcercaDe.
    DefinicionInforme d = DefinicionInforme::estandar(QStringLiteral("InformePrueba"), QStringLiteral("Prueba"),
                                                      {"Cierra", "Guarda", "Imprime", "Ayuda", "Acerca"});
    d.cuerpo = QRect(120, 480, 4000, 2000);
    // Two designed rows, but construir calls ponerFilas, so the grid ends with 38 rows as checked
    // below.
    d.filas = 2;
    d.columnas = 2;
    d.anchos = {1200, 1200};
    d.construir = [](ContenidoRejilla& r) {
        r.poner(0, 0, QStringLiteral("Cuota"));
        r.poner(0, 1, QStringLiteral("Importe"));
        // One header row plus 37 data rows; row f holds f and f*10, so row 37 holds "37" and
        // "370".
        r.ponerFilas(1 + 37);
        for (int f = 1; f <= 37; ++f) {
            r.poner(f, 0, QString::number(f));
            r.poner(f, 1, QString::number(f * 10));
        }
        return true;
    };
    // The extra toolbar key "Tabla" runs a custom action that opens the window registered as
    // "VentanaDePrueba".
    d.botones << BotonInforme{QStringLiteral("Tabla"), QStringLiteral("Abre la tabla"), Accion::Propia,
                              abrirVentana(QStringLiteral("VentanaDePrueba"))};
    // Inserting at index 0 puts "&Contar" first in the first menu; its callback only counts
    // presses.
    d.menus[0].entradas.insert(0, EntradaMenu{QStringLiteral("&Contar"), QStringLiteral("menuContar"),
                                              Accion::Propia, [&pulsada](FormularioInforme&) { ++pulsada; }});
    // Any earlier entry under this name is removed before registering, so the creator used is this
    // one.
    kov::ui::RegistroVentanas::quitar(QStringLiteral("VentanaDePrueba"));
    kov::ui::RegistroVentanas::registrar(QStringLiteral("VentanaDePrueba"), QStringLiteral("Prueba"),
                                         [](QWidget* p) { return new QDialog(p); });
    QStringList abiertas;
    kov::ui::RegistroVentanas::setObservador([&](QDialog* v) {
        // Records "dialog/parent" names; the single expected "VentanaDePrueba/InformePrueba" shows
        // the dialog opened by "Tabla" gets the report window as its parent.
        abiertas << v->objectName() + u'/' + (v->parentWidget() ? v->parentWidget()->objectName() : QString());
        v->setProperty("kovNoMostrar", true);
    });

    FormularioInforme w(d);
    QCOMPARE(w.rejilla().filas(), 38);
    QCOMPARE(w.findChild<QTableWidget*>()->rowCount(), 37);
    QCOMPARE(w.lineasInforme().size(), 38);
    // Each cell in a line is followed by a tab, the last cell included, so row 37 reads
    // "37\t370\t".
    QCOMPARE(w.lineasInforme().last(), QStringLiteral("37\t370\t"));

    w.Toolbar1_ButtonClick(QStringLiteral("Tabla"));
    kovtest::pulsar(&w, QStringLiteral("menuContar"));
    kovtest::pulsar(&w, QStringLiteral("menuContar"));
    kov::ui::RegistroVentanas::setObservador({});
    // Only the "Tabla" key opened a window; the two "menuContar" presses opened none and raised
    // the counter to 2.
    QCOMPARE(abiertas, QStringList{QStringLiteral("VentanaDePrueba/InformePrueba")});
    QCOMPARE(pulsada, 2);
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

// The class is declared in this .cpp file, so the moc output included below is what gives it its
// Q_OBJECT code.
QTEST_MAIN(TstFormularioInforme)
#include "tst_formulario_informe.moc"
