// The summary report window over the histories: its grid from a fixture in
// every table it reads (one of them empty), the saved file against a golden
// file, the printout, its commands and its opening from the main window.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "ImpresoPdf.h"
#include "app/Principal.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "histories/InformeHistoricos.h"
#include "histories/core/ResumenHistoricos.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>

using namespace kov::historicos;

namespace {

// Fills every summary table with fixed rows except Peajes, which stays empty, and then checks the
// InformeHistoricos window: the grid it fills on construction, the message and log line for the
// empty table, its saved file against a golden file, and its printout as lines and on a PDF page.
// Other slots check its toolbar and menu texts, the grid with no database, and its opening as
// process 63 of the main window. fixtura must run before the window is built, because the grid and
// its messages already exist once construction ends.
void fixtura(kovtest::Entorno& e)
{
    // Creates Consumos and Mantenimiento only if absent, before every summary table is emptied.
    e.sql("CREATE TABLE IF NOT EXISTS Consumos (\"NºRECARGA\" INTEGER, FECHA TEXT, LITROS REAL, KM REAL, "
          "COSTE REAL, TIPO TEXT)");
    e.sql("CREATE TABLE IF NOT EXISTS Mantenimiento (\"NºMANTEN\" INTEGER, FECHA TEXT, IMPORTE REAL, "
          "DESCRIPCION TEXT)");
    for (const TablaResumen& t : TablasResumen())
        e.sql(QStringLiteral("DELETE FROM %1").arg(t.tabla));
    // Peajes gets no rows, so its row is the only one left empty and the one that raises the
    // error.
    e.sql("INSERT INTO Consumos VALUES (1, '01/01/2004', 40, 500, 3000.4, '95'), "
          "(2, '01/07/2004', 40, 500, 2999.8, 'gasoil')");
    e.sql("INSERT INTO KmPagado VALUES (1, '10/03/2004', 100, 19, 1900), (2, '10/03/2004', 50, 19, 950)");
    e.sql("INSERT INTO Mantenimiento VALUES (1, '15/02/2005', 300, 'Frenos'), (2, '15/02/2004', 120.6, 'Aceite')");
    e.sql("INSERT INTO OtaParking VALUES (1, '01/01/2004', 'Zona azul', 2), (2, '31/12/2004', 'Parking', 3)");
    e.sql("INSERT INTO SeguroImpuestos VALUES (1, '01/01/2004', 500, 'Seguro', ''), "
          "(2, '01/07/2004', 300, 'Impuesto', '')");
    e.sql("INSERT INTO GastosVarios VALUES (1, '12/12/2004', 'Lavado', 10.5)");
}

QByteArray golden() { return kovtest::golden(QStringLiteral("histories/golden/informe_historicos.txt")); }

} // namespace

class TstInformeHistoricos : public QObject {
    Q_OBJECT
private slots:
    void cargaGuardaImprime();
    void comandos();
    void sinBaseDeDatos();
    void desdeLaVentanaPrincipal();
};

void TstInformeHistoricos::cargaGuardaImprime()
{
    kovtest::Entorno e;
    e.activarLog();
    fixtura(e);
    InformeHistoricos w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Informe de históricos"));
    // Only the empty table's row stays empty, with one message.
    const QString error = QStringLiteral("InformeHistoricos(CalculaGrid): Error sin determinar.");
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{error});
    QCOMPARE(kovtest::erroresLog(e), QStringList{kov::SinPuntoFinal(error)});
    // The first log entry is the information line written when the report is shown.
    QVERIFY(e.log().first().endsWith(QStringLiteral("INFORMACION|Mostrado informe de históricos")));
    auto* tabla = w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2"));
    QVERIFY(tabla);
    // Row 0 holds the headers, row 9 the overall total, and Peajes at row 5 has no figures.
    QCOMPARE(w.rejilla().filas(), 10);
    QCOMPARE(w.rejilla().fila(5), (QStringList{"Peajes           ", "", ""}));
    // 10,5 in GastosVarios shows as 11.
    QCOMPARE(w.rejilla().fila(7), (QStringList{"Gastos Varios", "11", "134"}));
    QCOMPARE(w.rejilla().fila(9), (QStringList{"Total históricos ", "10087", "48871"}));

    e.dialogos().mensajes.clear();
    e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("informe.txt")));
    w.Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    const QByteArray bytes = e.leer(QStringLiteral("informe.txt"));
    QCOMPARE(bytes, golden());
    // The saved report has 14 lines, each ending in CRLF.
    QCOMPARE(int(bytes.count("\r\n")), 14);

    w.Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(e.dialogos().impresos.size(), 1);
    // Drops the empty piece after the last CRLF, so the lines match what was printed.
    QStringList esperadas = QString::fromLatin1(golden()).split(QStringLiteral("\r\n"));
    esperadas.removeLast();
    esperadas[1] = QStringLiteral("Informe de historicos"); // printed without the accent
    QCOMPARE(e.dialogos().impresos[0], esperadas);
    QVERIFY(e.dialogos().mensajes.isEmpty());

    // On paper every row prints inside the page, captions and figures each
    // in their column.
    const kovtest::ImpresoPdf pdf =
        kovtest::imprimirEnPdf(e, [&w] { QVERIFY(kovtest::pulsarClave(&w, QStringLiteral("Imprimir"))); });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QCOMPARE(pdf.fueraDeLaPagina(), QStringList());
    QCOMPARE(pdf.desalineadas({{"Consumos", "KM", "Mantenimientos", "Ota/Parking", "Seguros/Impuestos", "Gastos"},
                               {"6000", "2850", "421", "800", "10087"},
                               {"12033", "34675", "420", "1604", "48871"}}),
             QStringList());
}

void TstInformeHistoricos::comandos()
{
    kovtest::Entorno e;
    InformeHistoricos w;
    QCOMPARE(kovtest::describirBarra(&w),
             QStringLiteral("Salir=Salir de la gestion de base de datos|Guardar=Guardar datos en fichero|"
                            "Imprimir=Imprimir tabla de base de datos|Ayuda=Ayuda de la aplicacion|"
                            "AcercaDe=Muestra informacion acerca de la aplicacion"));
    QCOMPARE(kovtest::describirMenus(&w),
             QStringLiteral("&Informe:&Salir;&Herramientas:;&Ayuda:&Temas de Ayuda,-,&Acerca De"));
    e.dialogos().mensajes.clear();
    w.show();
    w.Toolbar1_ButtonClick(QStringLiteral("Cerrar")); // not one of its keys
    w.Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
    w.Toolbar1_ButtonClick(QStringLiteral("AcercaDe"));
    // Across the three clicks exactly two messages appear, the not-implemented notice and the
    // about text.
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{"Opcion no implementada por el momento.",
                                                        "Informe de Históricos versión 1.0."}));
    QVERIFY(w.isVisible());
    // Salir hides the shown window.
    w.Toolbar1_ButtonClick(QStringLiteral("Salir"));
    QVERIFY(!w.isVisible());
}

void TstInformeHistoricos::sinBaseDeDatos()
{
    // The false argument gives the no-database case this slot is named for; the grid still has its
    // header and total captions, with empty figures.
    kovtest::Entorno e(false);
    InformeHistoricos w;
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"InformeHistoricos(CalculaGrid): Error sin determinar."});
    QCOMPARE(w.rejilla().fila(0), (QStringList{"", "Total", "Media anual"}));
    QCOMPARE(w.rejilla().fila(9), (QStringList{"Total históricos ", "", ""}));
}

void TstInformeHistoricos::desdeLaVentanaPrincipal()
{
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    QString titulo;
    guion.cuando(QStringLiteral("InformeHistoricos"), [&](QDialog* d) { titulo = d->windowTitle(); });
    kov::app::Principal p;
    // Process 63 opens the report, and its title is read when the scripted dialog appears.
    p.EjecutaProceso(63);
    QTRY_COMPARE(titulo, QStringLiteral("Informe de históricos"));
}

QTEST_MAIN(TstInformeHistoricos)
#include "tst_informe_historicos.moc"
