// The eight expense histories on the history-grid window: saved and printed
// lines against golden files, their commands, the paid-mileage amount of a
// row, the conversions each one has, their error texts and their opening
// from the main window.
#include "ControlesPrueba.h"
#include "AyudaHistoricos.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "ImpresoPdf.h"
#include "app/Principal.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "histories/common/FormularioHistorico.h"
#include "kit/RejillaEnlazada.h"
#include "histories/core/CamposHistorico.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RegistroVentanas.h"

#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <memory>

using namespace kov;
using namespace kov::historicos;

namespace {

// Drives each expense history window over fixed fixture rows and checks what it does through the
// test environment: the file it saves and the lines it prints against golden files, its summary
// labels after calculating, its toolbar and menu texts, the paid-mileage amount of one row,
// whole-table and single-cell currency conversions, its error texts and its opening from the main
// window. Each data-driven slot pairs a _data table with a body of the same name that fetches the
// columns. Each body builds a fresh kovtest::Entorno, sets the currency, loads the fixture, opens
// the window with abrir and then acts through toolbar keys, menu actions or Proceso methods.
// Chosen files, answers, messages and printouts pass through e.dialogos(), whose queues must be
// filled before the action that uses them.
const QString kSoloLectura = QStringLiteral("ERROR: Modo solo lectura activado.");

QByteArray golden(const QString& nombre) { return kovtest::golden(QStringLiteral("histories/golden/") + nombre); }

// Decodes as Latin-1 and splits on CRLF; text that ends in CRLF leaves an empty last piece, which
// removeLast drops, so "a\r\nb\r\n" gives {"a", "b"}.
QStringList lineasDe(const QByteArray& bytes)
{
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// The fixture rows of each table.
void fixtura(kovtest::Entorno& e, const QString& tabla)
{
    // Empties the table first so each test sees exactly the rows below; a table with no entry in
    // the hash is only emptied, because value() then returns an empty list.
    e.sql(QStringLiteral("DELETE FROM %1").arg(tabla));
    // Each row is an SQL value tuple in column order. KmPagado holds code, date, KMS, IMPORTE per
    // km and TOTAL, e.g. 124 × 0,26 = 32,24. GastosVarios and Tuning get the same two rows, so
    // their summaries match.
    const QHash<QString, QStringList> filas = {
        {"SeguroImpuestos",
         {"(1, '01/01/2004', 500, 'Seguro', 'Anual a terceros')", "(2, '01/07/2004', 300, 'Impuesto circulación', '')"}},
        {"Rutas",
         {"(1, '02/03/2024', 'Ana', 'Madrid - Valencia', 48210, 48569)",
          "(2, '05/03/2024', 'Luis', 'Valencia - Madrid', 48569, 48930.5)"}},
        {"Peajes", {"(1, '10/05/2004', 'AP-7 Tarragona', 1000)", "(2, '11/05/2004', 'AP-2 Zaragoza', 250.6)"}},
        {"KmPagado", {"(1, '11/03/2024', 124, 0.26, 32.24)", "(2, '18/04/2024', 87.5, 0.26, 22.75)"}},
        {"OtaParking", {"(1, '08/02/2024', 'Zona azul', 1.5)", "(2, '16/02/2024', 'Parking de la estación', 2.25)"}},
        {"GastosVarios", {"(1, '10/01/2024', 'Lavado a mano', 12.5)", "(2, '22/02/2024', 'Escobillas', 100)"}},
        {"Tuning", {"(1, '10/01/2024', 'Lavado a mano', 12.5)", "(2, '22/02/2024', 'Escobillas', 100)"}},
        {"FacturasTelefono",
         {"(1, 'Fijo', '01/01/2005', '31/01/2005', 3000)", "(2, 'Fijo', '01/02/2005', '28/02/2005', 2700)",
          "(3, 'Fijo', '01/03/2005', '31/03/2005', 3300)"}},
    };
    for (const QString& f : filas.value(tabla))
        e.sql(QStringLiteral("INSERT INTO %1 VALUES %2").arg(tabla, f));
}

std::unique_ptr<FormularioHistorico> abrir(const QString& nombre) { return kovtest::abrirHistorico(nombre); }
QStringList columna(const QString& tabla, const QString& campo) { return kovtest::columnaTabla(tabla, campo); }

} // namespace

// Qt Test runs each slot once per newRow of its _data slot; QFETCH and QTEST read that row's
// columns by name.
class TstHistoricosGastos : public QObject {
    Q_OBJECT
private slots:
    void exportacion_data();
    void exportacion();
    void impresoEnPapel_data();
    void impresoEnPapel();
    void comandos_data();
    void comandos();
    void calcularImporte_data();
    void calcularImporte();
    void conversiones_data();
    void conversiones();
    void borrarRegistroDelMenuDeTuning();
    void textosDeError();
    void calculoSinDatos();
    void desdeLaVentanaPrincipal_data();
    void desdeLaVentanaPrincipal();
};

void TstHistoricosGastos::exportacion_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("impreso"); // "" : the saved lines less the first
    QTest::addColumn<QStringList>("valores"); // value labels after the calculation
    // seguros holds two rows and 500 + 300 = 800; its printout is the saved file without the first
    // line.
    QTest::newRow("seguros") << "HistoricoSegurosImpuestos" << "SeguroImpuestos" << "Euros" << "segurosimpuestos.txt"
                             << "" << QStringList{"2", "800", "131,87"};
    QTest::newRow("rutas") << "HistoricoRutas" << "Rutas" << "Euros" << "rutas.txt" << "" << QStringList{"2"};
    // In pesetas, 1000 + 250,6 is shown as 1250; the printout has its own golden file.
    QTest::newRow("peajes") << "HistoricoPeajes" << "Peajes" << "Pesetas" << "peajes.txt" << "peajes_impreso.txt"
                            << QStringList{"2", "1250"};
    // The labels sum the fixture: km 124 + 87,5 = 211,5 and totals 32,24 + 22,75 = 54,99.
    QTest::newRow("kmpagado") << "HistoricoKmPag" << "KmPagado" << "Euros" << "kmpagado.txt"
                              << "kmpagado_impreso.txt" << QStringList{"2", "211,5", "54,99"};
    QTest::newRow("otaparking") << "HistoricoOtaParking" << "OtaParking" << "Euros" << "otaparking.txt"
                                << "otaparking_impreso.txt" << QStringList{"2", "3,75"};
    QTest::newRow("gastosvarios") << "HistoricoGastosVarios" << "GastosVarios" << "Euros" << "gastosvarios.txt" << ""
                                  << QStringList{"2", "112,5"};
    QTest::newRow("tuning") << "HistoricoTuning" << "Tuning" << "Euros" << "tuning.txt" << ""
                            << QStringList{"2", "112,5"};
    // impreso names the saved file itself rather than being empty, so the printout must match it
    // with the first line kept; 9000 is 3000 + 2700 + 3300.
    QTest::newRow("telefono") << "HistoricoTelefono" << "FacturasTelefono" << "Pesetas" << "telefono.txt"
                              << "telefono.txt" << QStringList{"3", "9000", "101", "3034", "36910", "3000"};
}

void TstHistoricosGastos::exportacion()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, moneda);
    QFETCH(QString, guardado);
    QFETCH(QString, impreso);
    QFETCH(QStringList, valores);
    kovtest::Entorno e;
    e.activarLog();
    estado().Configuracion.Moneda = moneda;
    fixtura(e, tabla);
    auto w = abrir(ventana);
    QVERIFY(w);
    w->rejilla()->irAUltima(); // every row is written, whichever is current
    // Queues the path that the save dialog returns; Guardar takes it from the queue, so it must be
    // queued before the click.
    e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("salida.txt")));
    w->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QCOMPARE(e.leer(QStringLiteral("salida.txt")), golden(guardado));
    QStringList mostrados;
    // Reads the labels in the order the description lists them, which is the order valores must
    // follow.
    for (const EtiquetaHistorico& et : w->descripcion().etiquetas)
        mostrados << w->valor(et.nombreValor);
    QCOMPARE(mostrados, valores);

    w->Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(e.dialogos().impresos.size(), 1);
    QStringList esperado = lineasDe(impreso.isEmpty() ? golden(guardado) : golden(impreso));
    if (impreso.isEmpty())
        esperado.removeFirst();
    QCOMPARE(e.dialogos().impresos[0], esperado);
    // Saving, calculating and printing must raise no message and log no error.
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QVERIFY(kovtest::erroresLog(e).isEmpty());
}

void TstHistoricosGastos::impresoEnPapel_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QList<QStringList>>("columnas"); // words printed one under the other
    // Each inner list must print as one aligned column; Peajes concepts are matched by their first
    // word, such as AP-7.
    QTest::newRow("peajes") << "HistoricoPeajes" << "Peajes" << "Pesetas"
                            << QList<QStringList>{{"2", "1250"},
                                                  {"Fecha", "10/05/2004", "11/05/2004"},
                                                  {"Concepto", "AP-7", "AP-2"},
                                                  {"1000", "250,6"}};
    QTest::newRow("otaparking") << "HistoricoOtaParking" << "OtaParking" << "Euros"
                                << QList<QStringList>{{"2", "3,75"},
                                                      {"Fecha", "08/02/2024", "16/02/2024"},
                                                      {"Descripción", "Zona", "Parking"}};
}

void TstHistoricosGastos::impresoEnPapel()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, moneda);
    QFETCH(QList<QStringList>, columnas);
    kovtest::Entorno e;
    estado().Configuracion.Moneda = moneda;
    fixtura(e, tabla);
    auto w = abrir(ventana);
    QVERIFY(w);
    // imprimirEnPdf runs the lambda while printing goes to a PDF; if pulsarClave returns false,
    // the QVERIFY inside the lambda fails the test.
    const kovtest::ImpresoPdf pdf =
        kovtest::imprimirEnPdf(e, [&w] { QVERIFY(kovtest::pulsarClave(w.get(), QStringLiteral("Imprimir"))); });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    // The two rows must fit on a single page, with no text outside it and every listed column
    // aligned.
    QCOMPARE(pdf.paginas.size(), 1);
    QCOMPARE(pdf.fueraDeLaPagina(), QStringList());
    QCOMPARE(pdf.desalineadas(columnas), QStringList());
}

void TstHistoricosGastos::comandos_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("menus");
    QTest::addColumn<QString>("acercaDe");
    // Template for the first menu. Entries are separated by commas and - marks a separator. %1
    // takes the printer-setup entry, whose wording differs from window to window.
    const QString historico = "&Calcular,-,&Actualizar cambios,-,&Guardar,-,%1,&Imprimir,-,&Salir";
    const QString borrar = "&Borrar registro,&Borrar todos los registros";
    // Menus are written as Title:entry,entry and joined with ';', the form describirMenus returns.
    QTest::newRow("seguros")
        << "HistoricoSegurosImpuestos" << "Histórico de seguros e impuestos"
        << "&Histórico:" + historico.arg("&Configurar impresión") + ";&Herramientas:" + borrar +
               ",-,&Eurocalculadora,-,&Convertir todo a euros,&Convertir todo a pesetas;&Ayuda:&Temas de Ayuda,-,&Acerca De"
        << "Historico de Seguros/Impuestos. Version 1.0";
    QTest::newRow("rutas") << "HistoricoRutas" << "Histórico de rutas"
                           << "&Histórico:" + historico.arg("&Configurar impresión") + ";&Herramientas:" + borrar +
                                  ";&Ayuda:&Temas de ayuda,-,&Acerca De"
                           << "Historico de rutas. Version 1.0";
    QTest::newRow("peajes") << "HistoricoPeajes" << "Histórico de peajes"
                            << "&Historico:" + historico.arg("&ConfigurarImpresora") + ";&Herramientas:" + borrar +
                                   ",-,&EuroCalculadora,-,&Convertir celda a euros,&Convertir celda a pesetas,"
                                   "&Convertir todo;&Ayuda:&Temas de Ayuda,-,&Acerca de"
                            << "Historico de peajes. Version 1.0";
    // Only kmpagado adds &Calcular importe, the action that calcularImporte triggers as
    // menuCalcularImporte.
    QTest::newRow("kmpagado") << "HistoricoKmPag" << "Histórico Kilometraje Pagado"
                              << "&Historico:" + historico.arg("&Configurar impresora") + ";&Herramientas:" + borrar +
                                     ",-,&Eurocalculadora,-,&Convertir todo a pesetas,&Convertir todo a euros,-,"
                                     "&Calcular importe;&Ayuda:&Temas de ayuda,-,&Acerca De"
                              << "Historico de kilómetraje pagado. Version 1.0";
    // otaparking has no separators and uses &ActualizarCambios, so its menu is written out in full
    // instead of from the template.
    QTest::newRow("otaparking") << "HistoricoOtaParking" << "Histórico de Ota/Parking"
                                << "&Historico:&Calcular,&ActualizarCambios,&Guardar,&Configurar impresora,&Imprimir,"
                                   "&Salir;&Herramientas:" + borrar +
                                       ",-,&Convertir todo a euros,&Convertir todo a pesetas,-,&Eurocalculadora;"
                                       "&Ayuda:&Temas de ayuda,&Acerca de"
                                << "Historico de Ota/Parking. Version 1.0";
    const QString varios = "Historico:&Calcular,-,&Actualizar,-,&Guardar,-,&Configurar impresora,&Imprimir,-,&Salir;"
                           "&Herramientas:" + borrar + ",-,%1,-,&Convertir celda a euros,&Convertir celda a pesetas,"
                           "%2&Convertir todo;&Ayuda:%3,-,&Acerca De";
    QTest::newRow("gastosvarios") << "HistoricoGastosVarios" << "Histórico de Gastos Varios"
                                  << varios.arg("&EuroCalculadora", "", "&Temas de Ayuda")
                                  << "Historico de Gastos Varios. Version 1.0";
    // Tuning uses the separator, renames the first menu and puts an ampersand in front, which
    // gives "&Tuning:&Calcular,...".
    QTest::newRow("tuning") << "HistoricoTuning" << "Histórico de Tuning"
                            << "&" + varios.arg("&Eurocalculadora", "-,", "&Temas de ayuda").replace("Historico:", "Tuning:")
                            << "Histórico de Tuning. Version 1.0";
    QTest::newRow("telefono") << "HistoricoTelefono" << "Historico de facturas de teléfono"
                              << "&Histórico:" + historico.arg("&Configurar impresora") + ";&Herramientas:" + borrar +
                                     ",-,&Eurocalculadora,-,&Convertir celda a euros,&Convertir celda a pesetas,"
                                     "&Convertir todo;&Ayuda:&Temas de Ayuda,-,&Acerca De"
                              << "Historico de facturas de teléfono. Version 1.0";
}

void TstHistoricosGastos::comandos()
{
    QFETCH(QString, ventana);
    kovtest::Entorno e;
    auto w = abrir(ventana);
    // QTEST compares against the row's titulo column without a separate QFETCH.
    QTEST(w->windowTitle(), "titulo");
    // Every history window has this same toolbar, written as key=tooltip and joined by |.
    QCOMPARE(kovtest::describirBarra(w.get()),
             QStringLiteral("Salir=Salir de la gestion de base de datos|Calcular=Calcular datos|"
                            "Guardar=Guardar datos en fichero|Imprimir=Imprimir tabla de base de datos|"
                            "Borrar=Borrar registro actual|Ayuda=Ayuda de la aplicacion|"
                            "AcercaDe=Muestra informacion acerca de la aplicacion"));
    QTEST(kovtest::describirMenus(w.get()), "menus");
    // Otra is not a toolbar key; across the three clicks exactly two messages must appear, the
    // not-implemented notice and the about text.
    w->Toolbar1_ButtonClick(QStringLiteral("Otra"));
    w->Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
    w->Toolbar1_ButtonClick(QStringLiteral("AcercaDe"));
    QFETCH(QString, acercaDe);
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{"Opcion no implementada por el momento.", acercaDe}));
}

void TstHistoricosGastos::calcularImporte_data()
{
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("fila");
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<QStringList>("totales");
    QTest::addColumn<QStringList>("mensajes");
    // The current row's TOTAL becomes km × price, 123 × 0,19 = 23,37, while the first row keeps 1.
    QTest::newRow("euros") << "Euros" << "(3, '01/05/2004', 123, 0.19, 1)" << false << QStringList{"1", "23,37"}
                           << QStringList{};
    // In pesetas, 250 × 30 = 7500, a whole number.
    QTest::newRow("pesetas") << "Pesetas" << "(3, '01/05/2004', 250, 30, 1)" << false << QStringList{"1", "7500"}
                             << QStringList{};
    // 3 × 0,5 = 1,5 pesetas rounds up to 2.
    QTest::newRow("media peseta arriba") << "Pesetas" << "(3, '01/05/2004', 3, 0.5, 1)" << false
                                         << QStringList{"1", "2"} << QStringList{};
    // In read-only mode TOTAL stays 1 and the only message is the refusal.
    QTest::newRow("solo lectura") << "Euros" << "(3, '01/05/2004', 123, 0.19, 1)" << true << QStringList{"1", "1"}
                                  << QStringList{kSoloLectura};
    // A NULL km gives the missing-data error and leaves TOTAL at 1.
    QTest::newRow("sin km") << "Euros" << "(3, '01/05/2004', NULL, 0.19, 1)" << false << QStringList{"1", "1"}
                            << QStringList{"ERROR: No hay datos suficientes para hacer el calculo."};
}

void TstHistoricosGastos::calcularImporte()
{
    QFETCH(QString, moneda);
    QFETCH(QString, fila);
    QFETCH(bool, soloLectura);
    kovtest::Entorno e;
    estado().Configuracion.Moneda = moneda;
    e.sql("DELETE FROM KmPagado");
    // A first row with TOTAL 1 comes before the row under test, so the result also shows that this
    // row is left alone.
    e.sql("INSERT INTO KmPagado VALUES (1, '01/04/2004', 10, 0.1, 1)");
    e.sql("INSERT INTO KmPagado VALUES " + fila);
    auto w = abrir(QStringLiteral("HistoricoKmPag"));
    w->setSoloLectura(soloLectura);
    // The calculation acts on the current row, so the row under test is made current first.
    w->rejilla()->irAUltima();
    w->findChild<QAction*>(QStringLiteral("menuCalcularImporte"))->trigger();
    // Only the current row's TOTAL changes; the summary labels stay.
    QTEST(columna("KmPagado", "TOTAL"), "totales");
    QTEST(e.dialogos().textosMensajes(), "mensajes");
    QCOMPARE(w->valor(QStringLiteral("lblImporteTotal")), QStringLiteral("0"));
}

void TstHistoricosGastos::conversiones_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QStringList>("importes");
    QTest::addColumn<int>("preguntas");
    // si and no are the answers queued for the confirmation question; an empty list queues none.
    const QList<int> si{ui::vbYes}, no{ui::vbNo};
    // Whole-table conversions: some members ask first, some do not.
    QTest::newRow("km a euros: importe") << "HistoricoKmPag" << "KmPagado" << "menuConvertirTodoEuros" << si << false
                                         << "IMPORTE" << QStringList{"0,18", "0,18"} << 1;
    QTest::newRow("km a euros: total") << "HistoricoKmPag" << "KmPagado" << "menuConvertirTodoEuros" << si << false
                                       << "TOTAL" << QStringList{"45,08", "6,01"} << 1;
    QTest::newRow("km a euros: km quedan") << "HistoricoKmPag" << "KmPagado" << "menuConvertirTodoEuros" << si
                                           << false << "KMS" << QStringList{"250", "33"} << 1;
    // Answering No leaves the pesetas totals as they were, but the question is still asked once.
    QTest::newRow("km rehusado") << "HistoricoKmPag" << "KmPagado" << "menuConvertirTodoEuros" << no << false
                                 << "TOTAL" << QStringList{"7500", "1000"} << 1;
    // Seguros converts without asking: 500 and 300 become 3,01 and 1,8 in euros, or 83193 and
    // 49916 in pesetas.
    QTest::newRow("seguros sin pregunta") << "HistoricoSegurosImpuestos" << "SeguroImpuestos"
                                          << "menuConvertirTodoEuros" << QList<int>{} << false << "IMPORTE"
                                          << QStringList{"3,01", "1,8"} << 0;
    QTest::newRow("seguros a pesetas") << "HistoricoSegurosImpuestos" << "SeguroImpuestos"
                                       << "menuConvertirTodoPesetas" << QList<int>{} << false << "IMPORTE"
                                       << QStringList{"83193", "49916"} << 0;
    // In read-only mode the figures stay and the refusal is shown.
    QTest::newRow("seguros solo lectura") << "HistoricoSegurosImpuestos" << "SeguroImpuestos"
                                          << "menuConvertirTodoEuros" << QList<int>{} << true << "IMPORTE"
                                          << QStringList{"500", "300"} << 0;
    // Only the current cell converts: the first row is current, so 1000 becomes 6,01 and 250,6
    // stays.
    QTest::newRow("peajes celda") << "HistoricoPeajes" << "Peajes" << "menuConvertirCeldaEuros" << QList<int>{}
                                  << false << "IMPORTE" << QStringList{"6,01", "250,6"} << 0;
    // 3000, 2700 and 3300 become 18,03, 16,23 and 19,83 without a question.
    QTest::newRow("telefono todo sin pregunta") << "HistoricoTelefono" << "FacturasTelefono"
                                                << "menuConvertirTodoEuros" << QList<int>{} << false << "IMPORTE"
                                                << QStringList{"18,03", "16,23", "19,83"} << 0;
    // OtaParking asks before converting to pesetas: 1,5 and 2,25 euros become 250 and 374.
    QTest::newRow("ota pregunta") << "HistoricoOtaParking" << "OtaParking" << "menuConvertirTodoPesetas" << si
                                  << false << "IMPORTE" << QStringList{"250", "374"} << 1;
    QTest::newRow("varios celda solo lectura") << "HistoricoGastosVarios" << "GastosVarios"
                                               << "menuConvertirCeldaPesetas" << QList<int>{} << true << "IMPORTE"
                                               << QStringList{"12,5", "100"} << 0;
}

void TstHistoricosGastos::conversiones()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, menu);
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, soloLectura);
    QFETCH(QString, campo);
    kovtest::Entorno e;
    fixtura(e, tabla);
    // The KmPagado fixture is in euros, so for these rows it is replaced with pesetas figures.
    if (tabla == QLatin1String("KmPagado")) {
        e.sql("DELETE FROM KmPagado");
        e.sql("INSERT INTO KmPagado VALUES (1, '01/04/2004', 250, 30, 7500), (2, '02/04/2004', 33, 30, 1000)");
    }
    auto w = abrir(ventana);
    w->setSoloLectura(soloLectura);
    // Cell conversions act on the current row, and the expected figures assume it is the first.
    w->rejilla()->irAPrimera();
    // Answers must be queued before the action runs, because the question is asked during it.
    for (int r : respuestas)
        e.dialogos().respuestas.enqueue(r);
    w->findChild<QAction*>(menu)->trigger();
    QTEST(columna(tabla, campo), "importes");
    int preguntas = 0;
    // Questions are counted by their closing text, so other messages, such as the read-only
    // refusal, are not counted.
    for (const auto& m : e.dialogos().mensajes)
        preguntas += m.texto.endsWith(QStringLiteral("¿Esta seguro?")) ? 1 : 0;
    QTEST(preguntas, "preguntas");
    // The refusal must appear exactly when the window is read-only.
    QCOMPARE(e.dialogos().textosMensajes().contains(kSoloLectura), soloLectura);
}

void TstHistoricosGastos::borrarRegistroDelMenuDeTuning()
{
    kovtest::Entorno e;
    fixtura(e, QStringLiteral("Tuning"));
    auto w = abrir(QStringLiteral("HistoricoTuning"));
    w->rejilla()->irAPrimera();
    // The menu entry deletes the current first row at once.
    w->findChild<QAction*>(QStringLiteral("menuBorrarRegistro"))->trigger();
    QVERIFY(e.dialogos().mensajes.isEmpty()); // no question
    QCOMPARE(columna("Tuning", "CODREG"), QStringList{"2"});
    // The toolbar key asks first; No keeps the row.
    e.dialogos().respuestas.enqueue(ui::vbNo);
    w->Toolbar1_ButtonClick(QStringLiteral("Borrar"));
    QCOMPARE(e.dialogos().mensajes.size(), 1);
    QCOMPARE(columna("Tuning", "CODREG"), QStringList{"2"});
    // In read-only mode the menu entry only refuses.
    w->setSoloLectura(true);
    // Clears earlier messages so that the next check sees only the refusal.
    e.dialogos().mensajes.clear();
    w->findChild<QAction*>(QStringLiteral("menuBorrarRegistro"))->trigger();
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{kSoloLectura});
    QCOMPARE(columna("Tuning", "CODREG"), QStringList{"2"});
}

void TstHistoricosGastos::textosDeError()
{
    kovtest::Entorno e;
    e.activarLog();
    // The directories in this path do not exist, so writing the file fails.
    const QString noEscribible = e.fichero(QStringLiteral("no/existe/salida.txt"));
    struct Caso {
        const char* ventana;
        const char* texto;
    };
    // Each window words its save failure its own way: GuardaFichero or GuardarFichero, and Seguros
    // has no final period. The log keeps each text without a final period.
    for (const Caso& c : {Caso{"HistoricoRutas", "HistoricoRutas(GuardaFichero): Error sin determinar."},
                          Caso{"HistoricoSegurosImpuestos", "HistoricoSegurosImpuestos(GuardarFichero): Error sin determinar"},
                          Caso{"HistoricoGastosVarios", "HistoricoGastosVarios(GuardarFichero): Error sin determinar."}}) {
        e.dialogos().mensajes.clear();
        auto w = abrir(QString::fromLatin1(c.ventana));
        e.dialogos().ficheros.enqueue(noEscribible);
        w->ProcesoGuardar();
        QCOMPARE(e.dialogos().textosMensajes().last(), QString::fromUtf8(c.texto));
        QCOMPARE(kovtest::erroresLog(e).last(), SinPuntoFinal(QString::fromUtf8(c.texto)));
    }
    // The phone bills name their printing failure their own way; printer
    // setup keeps the usual text.
    e.dialogos().impresora = false;
    e.dialogos().mensajes.clear();
    auto w = abrir(QStringLiteral("HistoricoTelefono"));
    w->ProcesoImprimir();
    w->ConfigurarImpresora();
    const QString t = QStringLiteral("HistoricoTelefono(ProcesoImprimir): Error: No hay ninguna impresora instalada.");
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{t, "ERROR: No hay ninguna impresora instalada."}));
    // mid(3) skips the three save errors that the loop logged, leaving the two printer errors.
    QCOMPARE(kovtest::erroresLog(e).mid(3), (QStringList{t, "ERROR: No hay ninguna impresora instalada."}));
}

void TstHistoricosGastos::calculoSinDatos()
{
    kovtest::Entorno e;
    estado().Configuracion.Moneda = QStringLiteral("Euros");
    // Empties the four tables that the two kinds of calculation below read.
    for (const QString& t : {QStringLiteral("SeguroImpuestos"), QStringLiteral("FacturasTelefono"),
                             QStringLiteral("Peajes"), QStringLiteral("GastosVarios")})
        e.sql(QStringLiteral("DELETE FROM %1").arg(t));
    // A span needs dates: no rows is said so, never divided by zero.
    for (const QString& v : {QStringLiteral("HistoricoSegurosImpuestos"), QStringLiteral("HistoricoTelefono")}) {
        e.dialogos().mensajes.clear();
        auto w = abrir(v);
        w->ProcesoCalcular();
        QCOMPARE(e.dialogos().textosMensajes(), QStringList{"ERROR: No hay datos suficientes para hacer el calculo."});
    }
    // A total over no rows is 0.
    e.dialogos().mensajes.clear();
    auto p = abrir(QStringLiteral("HistoricoPeajes"));
    p->ProcesoCalcular();
    // Peajes and GastosVarios name their total label differently: lblTotalGastado and
    // lblTotalGastos.
    QCOMPARE(p->valor(QStringLiteral("lblTotalGastado")), QStringLiteral("0"));
    auto g = abrir(QStringLiteral("HistoricoGastosVarios"));
    g->ProcesoCalcular();
    QCOMPARE(g->valor(QStringLiteral("lblTotalGastos")), QStringLiteral("0"));
    // Neither empty total raises a message.
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

void TstHistoricosGastos::desdeLaVentanaPrincipal_data()
{
    QTest::addColumn<int>("proceso");
    QTest::addColumn<QString>("ventana");
    // Each row pairs the process number given to EjecutaProceso with the history window it must
    // open, and is named after that number.
    QTest::newRow("57") << 57 << "HistoricoSegurosImpuestos";
    QTest::newRow("46") << 46 << "HistoricoRutas";
    QTest::newRow("61") << 61 << "HistoricoPeajes";
    QTest::newRow("60") << 60 << "HistoricoKmPag";
    QTest::newRow("62") << 62 << "HistoricoOtaParking";
    QTest::newRow("89") << 89 << "HistoricoGastosVarios";
    QTest::newRow("204") << 204 << "HistoricoTuning";
    QTest::newRow("206") << 206 << "HistoricoTelefono";
}

void TstHistoricosGastos::desdeLaVentanaPrincipal()
{
    QFETCH(int, proceso);
    QFETCH(QString, ventana);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    QString abierta;
    // The callback registered for ventana receives the dialog and records the history's own name
    // from its description.
    guion.cuando(ventana, [&](QDialog* d) {
        if (auto* h = qobject_cast<FormularioHistorico*>(d))
            abierta = h->descripcion().nombre;
    });
    app::Principal p;
    p.EjecutaProceso(proceso);
    // QTRY_COMPARE keeps processing events until the window has opened or the timeout expires,
    // because the opening need not finish within EjecutaProceso.
    QTRY_COMPARE(abierta, ventana);
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

QTEST_MAIN(TstHistoricosGastos)
#include "tst_historicos_gastos.moc"
