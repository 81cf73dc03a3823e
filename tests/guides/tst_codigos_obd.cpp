// The OBD-II decoder: decoding, look-up with the typed code as a bound
// value, export to obdcodes.txt and printing of the last look-up's rows,
// and the code table browser.
#include "Entorno.h"
#include "Fixturas.h"
#include "GuionVentanas.h"
#include "base/Cp1252.h"
#include "guides/OBDCodigos.h"
#include "guides/core/CodigosOBD.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace kov::guias;

// decodificar checks the decoding function on text alone. The other slots drive the OBDCodigos
// window or the MostrarCodigosOBD browser over the fixture tables.
class TstCodigosOBD : public QObject {
    Q_OBJECT
private slots:
    void decodificar_data();
    void decodificar();
    void buscar_data();
    void buscar();
    void exportarEImprimir();
    void sinFilasYSinImpresora();
    void navegador();
};

void TstCodigosOBD::decodificar_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("sistema");
    // For P codes the second character sets the type: 0 gives Estandar, 1 Propietario, 2 and 3
    // none. B, C and U codes, an unknown letter and the empty code all give Propietario.
    QTest::newRow("p0450 minusculas") << "p0450" << "Powertrain" << "Estandar" << "Auxilliary Emission Controls";
    QTest::newRow("P1352") << "P1352" << "Powertrain" << "Propietario" << "Ignition System and Misfire Detection";
    // The third character picks the system: 7 and 8 both give transmission, 1 fuel and air, 2 the
    // injector circuit. A 0, a 9 or an apostrophe there gives none.
    QTest::newRow("P0700") << "P0700" << "Powertrain" << "Estandar" << "Transmission Related Faults";
    QTest::newRow("P0800") << "P0800" << "Powertrain" << "Estandar" << "Transmission Related Faults";
    QTest::newRow("P0100") << "P0100" << "Powertrain" << "Estandar" << "Fuel and air metering";
    QTest::newRow("P0200") << "P0200" << "Powertrain" << "Estandar"
                           << "Fuel and Air Metering, Specifically Injector Circuit";
    QTest::newRow("P0500") << "P0500" << "Powertrain" << "Estandar" << "Vehicle Speed control and Idle Control System";
    QTest::newRow("P0600") << "P0600" << "Powertrain" << "Estandar" << "Computer Output Circuit";
    QTest::newRow("P0000") << "P0000" << "Powertrain" << "Estandar" << "";
    QTest::newRow("P0900") << "P0900" << "Powertrain" << "Estandar" << "";
    QTest::newRow("P2 sin tipo") << "P2000" << "Powertrain" << "" << "";
    // The system is decided even where the type is not: P3400 keeps Auxilliary Emission Controls.
    QTest::newRow("P3 sin tipo") << "P3400" << "Powertrain" << "" << "Auxilliary Emission Controls";
    QTest::newRow("B0100") << "B0100" << "Body" << "Propietario" << "";
    QTest::newRow("C0035") << "c0035" << "Chassis" << "Propietario" << "";
    QTest::newRow("U0100") << "U0100" << "Network" << "Propietario" << "";
    // The area is empty for an unknown first letter and for an empty code.
    QTest::newRow("letra desconocida") << "X0450" << "" << "Propietario" << "";
    QTest::newRow("vacio") << "" << "" << "Propietario" << "";
    QTest::newRow("solo P") << "P" << "Powertrain" << "" << "";
    QTest::newRow("apostrofo") << "P0'50" << "Powertrain" << "Estandar" << "";
}

void TstCodigosOBD::decodificar()
{
    QFETCH(QString, codigo);
    QFETCH(QString, area);
    QFETCH(QString, tipo);
    QFETCH(QString, sistema);
    // No Entorno here: the decoding reads only the text it is given.
    const DecodificacionOBD d = DecodificarOBD(codigo);
    QCOMPARE(d.area, area);
    QCOMPARE(d.tipo, tipo);
    QCOMPARE(d.sistema, sistema);
}

void TstCodigosOBD::buscar_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("familia");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QString>("area");
    const QString p0450 = "P0450 - Evaporative Emission Control System Pressure Sensor Malfunction";
    const QString no = "No se ha encontrado el código introducido";
    // The box is rewritten in upper case, and the description joins code and text with " - ".
    QTest::newRow("minusculas") << "p0450" << int(FamiliaOBD::Estandar) << "P0450" << p0450 << "Powertrain";
    // Each family searches its own table: P1000 is only in the Ford one.
    QTest::newRow("solo en Ford, buscado en estandar") << "P1000" << int(FamiliaOBD::Estandar) << "P1000" << no << "";
    QTest::newRow("Ford") << "P1000" << int(FamiliaOBD::Ford) << "P1000"
                          << "P1000 - OBD-II Monitor Testing Not Complete" << "Powertrain";
    // The code is used as a value, so the quoted text matches no code and stays in the box as
    // typed.
    QTest::newRow("apostrofo") << "P0450' OR '1'='1" << int(FamiliaOBD::Estandar) << "P0450' OR '1'='1" << no << "";
    // Nothing is trimmed: a trailing blank finds nothing.
    QTest::newRow("blanco final") << "P0450 " << int(FamiliaOBD::Estandar) << "P0450 " << no << "";
    QTest::newRow("vacio") << "" << int(FamiliaOBD::Estandar) << "" << no << "";
}

void TstCodigosOBD::buscar()
{
    QFETCH(QString, codigo);
    QFETCH(int, familia);
    QFETCH(QString, caja);
    QFETCH(QString, descripcion);
    QFETCH(QString, area);
    kovtest::Entorno e;
    // Fills the code tables with the fixture rows that the expected texts depend on.
    fixturasguias::cargar(e);
    OBDCodigos v;
    v.txtCode()->setText(codigo);
    v.elegirFamilia(static_cast<FamiliaOBD>(familia));
    v.Toolbar1_ButtonClick(QStringLiteral("Buscar"));
    QCOMPARE(v.txtCode()->text(), caja);
    QCOMPARE(v.descripcion(), descripcion);
    QCOMPARE(v.area(), area);
    // A failed look-up writes the not-found text into the description instead of showing a message
    // box.
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

void TstCodigosOBD::exportarEImprimir()
{
    kovtest::Entorno e;
    e.activarLog();
    fixturasguias::cargar(e);
    // The working folder is not the application folder: the file goes to the latter.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    OBDCodigos v;
    v.Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    // Restored at once, so the steps after this keep the earlier working folder.
    QDir::setCurrent(antes);
    // Lines end in CR LF. With no look-up done yet, the export writes both fixture rows of the
    // standard table.
    QCOMPARE(e.leer(QStringLiteral("obdcodes.txt")),
             QByteArray("P0450 - Evaporative Emission Control System Pressure Sensor Malfunction\r\n"
                        "P0300 - Random/Multiple Cylinder Misfire Detected\r\n"));
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QStringLiteral("Codigos OBD2 Estandar guardados correctamente en el fichero obdcodes.txt."));

    // After a look-up only its rows; the confirmation names their family.
    v.txtCode()->setText(QStringLiteral("P1000"));
    v.elegirFamilia(FamiliaOBD::Ford);
    // The look-up runs with Ford. Switching to GM afterwards changes neither what Guardar writes
    // nor the family named in the confirmation.
    v.ProcesoBuscar();
    v.elegirFamilia(FamiliaOBD::GM);
    v.Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QCOMPARE(e.leer(QStringLiteral("obdcodes.txt")), QByteArray("P1000 - OBD-II Monitor Testing Not Complete\r\n"));
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QStringLiteral("Codigos OBD2 Ford guardados correctamente en el fichero obdcodes.txt."));
    // Printing uses the same rows of the last look-up, each printout recorded as a list of lines.
    v.Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(e.dialogos().impresos, QList<QStringList>{{"P1000 - OBD-II Monitor Testing Not Complete"}});
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Codigos OBD2 Ford imprimidos correctamente."));

    // Ejemplo sets the code to P0450 and clears the description without searching.
    v.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    QCOMPARE(v.txtCode()->text(), QStringLiteral("P0450"));
    QCOMPARE(v.descripcion(), QString());
    v.Toolbar1_ButtonClick(QStringLiteral("Salir"));
    // section(u'|', 1) keeps the level and the text. The first entry was logged when the window
    // was built.
    QCOMPARE(e.log().first().section(u'|', 1), QStringLiteral("INFORMACION|Entrada a códigos EOBD/OBD2"));
    QCOMPARE(e.log().last().section(u'|', 1), QStringLiteral("INFORMACION|Salida de códigos EOBD/OBD2"));
}

void TstCodigosOBD::sinFilasYSinImpresora()
{
    kovtest::Entorno e;
    e.activarLog();
    fixturasguias::cargar(e);
    OBDCodigos v;
    v.Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    // The file as a full export leaves it, to show that the failed exports below do not touch it.
    const QByteArray previo = e.leer(QStringLiteral("obdcodes.txt"));

    // No printer: one text shown, the other logged.
    e.dialogos().impresora = false;
    // With no printer the window shows TextoErrorImpresionOBD() but logs the plain no-printer
    // text.
    v.Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(e.dialogos().ultimoMensaje(), TextoErrorImpresionOBD());
    QCOMPARE(e.log().last().section(u'|', 1), QStringLiteral("ERROR|ERROR: No hay ninguna impresora instalada."));
    // Printer setup shows the plain no-printer text itself.
    v.findChild<QAction*>(QStringLiteral("menuConfigurarImpresora"))->trigger();
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: No hay ninguna impresora instalada."));
    e.dialogos().impresora = true;

    // A look-up that found nothing: export and print say so, the file stays.
    v.txtCode()->setText(QStringLiteral("P9999"));
    // P9999 is not in the standard fixture table, so the look-up keeps no rows.
    v.ProcesoBuscar();
    // Cleared so the two texts compared below are the only ones.
    e.dialogos().mensajes.clear();
    v.Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    v.Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    // TextoSinCodigosOBD takes false for saving and true for printing.
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{TextoSinCodigosOBD(false), TextoSinCodigosOBD(true)}));
    QCOMPARE(e.leer(QStringLiteral("obdcodes.txt")), previo);
    QCOMPARE(e.dialogos().impresos.size(), 0);

    // A missing table: the look-up's own failure message.
    e.sql(QStringLiteral("DROP TABLE CodigosOBD_GM"));
    v.elegirFamilia(FamiliaOBD::GM);
    v.ProcesoBuscar();
    // The shown message ends with a full stop; the logged one does not.
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("OBD_Codigos(ProcesoBuscar): Error sin determinar."));
    QCOMPARE(e.log().last().section(u'|', 1), QStringLiteral("ERROR|OBD_Codigos(ProcesoBuscar): Error sin determinar"));
}

void TstCodigosOBD::navegador()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    MostrarCodigosOBD m;
    // The browser opens on the standard family, which has two fixture rows.
    QCOMPARE(m.enlace()->numFilas(), 2);
    // The grid allows no editing, adding or deleting.
    QVERIFY(!m.rejilla()->permitirEditar() && !m.rejilla()->permitirAnadir() && !m.rejilla()->permitirBorrar());
    m.elegirFamilia(FamiliaOBD::Ford);
    QCOMPARE(m.enlace()->numFilas(), 1);
    m.elegirFamilia(FamiliaOBD::ChryslerJeep);
    // ChryslerJeep has no fixture rows, so the bound grid is empty.
    QCOMPARE(m.enlace()->numFilas(), 0);
    m.elegirFamilia(FamiliaOBD::Estandar);
    // Back on Estandar, row 0, column 0 holds the first code.
    QCOMPARE(m.enlace()->textoFila(0, 0), QStringLiteral("P0450"));

    // The decoder opens it from its menu.
    kovtest::GuionVentanas guion;
    OBDCodigos v;
    v.findChild<QAction*>(QStringLiteral("menuMostrarLista"))->trigger();
    // guion records each window opened, by name, in abiertas.
    QCOMPARE(guion.abiertas, QStringList{"MostrarCodigosOBD"});
}

QTEST_MAIN(TstCodigosOBD)
#include "tst_codigos_obd.moc"
