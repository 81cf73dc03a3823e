// The spreadsheet launcher against a stand-in program that records its
// arguments; the unset and failing paths; the delivered workbook.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "base/Estado.h"
#include "testbench/ComparativaRendimientos.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kovtest;
using kov::pruebas::ComparativaRendimientos;

// Each private slot is a separate QTest case, and each one builds its own Entorno so that no state
// carries over from one case to the next.
class TstComparativa : public QObject {
    Q_OBJECT
private slots:
    void abreLaHoja();
    void sinRutaYFallo_data();
    void sinRutaYFallo();
    void libroEntregado();
};

// Blanks in the program's path and in the folder: the workbook still
// arrives as one argument.
void TstComparativa::abreLaHoja()
{
    Entorno e;
    QDir(e.ruta()).mkpath("mi hoja");
    QDir(e.ruta()).mkpath("carpeta con blancos");
    const QString programa = e.fichero("mi hoja/hoja de calculo");
    // The script writes every argument it receives, each followed by '|', into a temporary file
    // and then renames it to argumentos. The file therefore only appears once it is complete, and
    // the polling check below never reads a half-written list.
    e.escribir("mi hoja/hoja de calculo",
               "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/argumentos.tmp\"\n"
               "mv \"$(dirname \"$0\")/argumentos.tmp\" \"$(dirname \"$0\")/argumentos\"\n");
    // The owner execute bit is needed for the script to be started as a program.
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    kov::estado().Configuracion.RutaExcel = programa;
    kov::estado().RutaAplicacion = e.fichero("carpeta con blancos");
    // With lanzarDeVerdad set, the launch is both recorded in programas and actually run, which is
    // why the test can check both the record and the argument file.
    e.dialogos().lanzarDeVerdad = true;
    ComparativaRendimientos v;
    QCOMPARE(v.windowTitle(), QString("Comparativa rendimientos versión 2.0"));
    QVERIFY(clic(&v, "cmdAbrirExcel"));
    const QString libro = e.fichero("carpeta con blancos/kovalis.xls");
    // The workbook path is RutaAplicacion plus kovalis.xls. The single recorded entry, with the
    // program first and the workbook second, shows that the blanks did not split the path into
    // several arguments.
    QCOMPARE(e.dialogos().programas, (QList<QStringList>{{programa, libro}}));
    // The script runs outside the test, so QTRY_VERIFY keeps polling until the file exists or its
    // timeout expires.
    QTRY_VERIFY(QFile::exists(e.fichero("mi hoja/argumentos")));
    // The content is exactly one argument followed by a single '|', for example "…/carpeta con
    // blancos/kovalis.xls|".
    QCOMPARE(e.leer("mi hoja/argumentos"), (libro + "|").toUtf8());
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

// An empty path gives the configuration message and no log error. A program that does not exist
// gives the error text with a trailing full stop in the message, while the log receives the same
// text without the stop.
void TstComparativa::sinRutaYFallo_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QStringList>("errores");
    QTest::newRow("sin configurar") << QString() << "ERROR: Ruta excel todavia no configurada." << QStringList{};
    const QString fallo = "ComparatovaRendimientos(AbrirExcel): Error sin determinar abriendo hoja de calculo";
    QTest::newRow("no existe") << "/no/existe/hoja" << fallo + "." << QStringList{fallo};
}

void TstComparativa::sinRutaYFallo()
{
    QFETCH(QString, ruta);
    QFETCH(QString, mensaje);
    QFETCH(QStringList, errores);
    Entorno e;
    e.activarLog();
    kov::estado().Configuracion.RutaExcel = ruta;
    ComparativaRendimientos v;
    // Two clicks check that every click repeats both the message and the log entry, and that none
    // of them launches anything.
    for (int vez = 0; vez < 2; ++vez)
        QVERIFY(clic(&v, "cmdAbrirExcel"));
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{mensaje, mensaje}));
    QVERIFY(e.dialogos().programas.isEmpty());
    QCOMPARE(erroresLog(e), errores + errores);
    // Other log lines are filtered out. The expected INFORMACION lines are two entrance lines
    // followed by one exit line, in that order.
    QVERIFY(clic(&v, "cmdAceptar"));
    QCOMPARE(entradasLog(e).filter("INFORMACION|"),
             (QStringList{"INFORMACION|Entrada a comparativa de rendimientos",
                          "INFORMACION|Entrada a comparativa de rendimientos",
                          "INFORMACION|Salida de comparativa de rendimientos"}));
}

// The workbook the build writes is a real spreadsheet file.
void TstComparativa::libroEntregado()
{
    // The delivered workbook is expected next to the test database, so its path is that database's
    // path with the file name swapped.
    QFile f(QStringLiteral(KOVALIS_TEST_DB).replace("kovalis.mdb", "kovalis.xls"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A size above 2048 bytes rules out an empty or truncated file before its header is checked.
    QVERIFY(f.size() > 2048);
    QCOMPARE(f.read(8), QByteArray::fromHex("d0cf11e0a1b11ae1")); // compound document header
}

QTEST_MAIN(TstComparativa)
#include "tst_comparativa.moc"
