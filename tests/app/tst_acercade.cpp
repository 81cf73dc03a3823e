// The About window: version, module list and its details, printing, and the
// windows and program it opens.
#include "ControlesPrueba.h"
#include "Entorno.h"

#include "app/AcercaDe.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "kit/RegistroVentanas.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using kov::app::AcercaDe;

using kovtest::hijo;

namespace {

// Expected text of the message shown and logged when the scripted dialogs report no printer;
// sinImpresora compares it whole with the message and with the end of the log row after "|ERROR|".
const QString kSinImpresora = QStringLiteral("ERROR: No hay ninguna impresora instalada.");

// Builds the leading spaces of the detail lines, so each row below spells out its indentation as a
// count.
QString blancos(int n) { return QString(n, u' '); }

// Joins the three detail lines with CRLF; ningunaEntradaCortada splits DetalleVersion's result on
// the same separator, so both must agree.
QString lineas(const QString& a, const QString& b, const QString& c)
{
    return a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n") + c;
}


} // namespace

class TstAcercaDe : public QObject {
    Q_OBJECT
private slots:
    void carga();
    void detalle_data();
    void detalle();
    void ningunaEntradaCortada();
    void clicEnLista();
    void imprimir();
    void sinImpresora();
    void abreOtrasVentanas();
};

// With the log on and the stored version set to the program's own, building the window alone must
// fill every label and list the 64 compiled modules.
void TstAcercaDe::carga()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    kov::estado().VersionAplicacion = kov::versionPrograma();
    AcercaDe w;
    QCOMPARE(hijo<QLabel>(w, "lblVersion")->text(), kov::versionPrograma());
    QCOMPARE(hijo<QLabel>(w, "lblVersion")->toolTip(), QString());
    QCOMPARE(hijo<QLabel>(w, "lblCVersion")->toolTip(), QString());
    // The module count in the label, the list's row count and ModulosCompilados().size() are all
    // expected to be 64.
    QCOMPARE(hijo<QLabel>(w, "lblNumModulos")->text(), QStringLiteral("Número de modulos compilados: 64"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Acerca De"));
    auto* lista = hijo<QListWidget>(w, "lstVersiones");
    QCOMPARE(lista->count(), 64);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("100 Mentiras del Automóvil 1.0"));
    QCOMPARE(lista->item(2)->text(), QStringLiteral("Amortización Diesel-Gasolina versión 2.0"));
    QCOMPARE(lista->item(14)->text(), QStringLiteral("Verozez Eradovid Orivud versión 1.0"));
    // Kept in the given order, not sorted.
    QCOMPARE(lista->item(44)->text(), QStringLiteral("Mostrar Registro versión 1.0"));
    QCOMPARE(lista->item(45)->text(), QStringLiteral("Mostrar Comparación versión 1.0"));
    QCOMPARE(lista->item(56)->text(), QStringLiteral("Simulador Consumo versión 1.0"));
    QCOMPARE(lista->item(63)->text(), QStringLiteral("Visualizador Log versión 1.0"));
    // Only presence of text is checked for these six labels (QVERIFY2 reports which one is empty);
    // lblWeb1 alone is compared exactly below.
    for (const char* nombre : {"lblAutor", "lblEmail", "lblWeb1", "lblWeb2", "lblWeb3", "lblFechas"})
        QVERIFY2(!hijo<QLabel>(w, nombre)->text().isEmpty(), nombre);
    QCOMPARE(hijo<QLabel>(w, "lblWeb1")->text(), kov::DireccionWebAplicacion());
    // The About window writes no entry of its own.
    QVERIFY(entorno.log().isEmpty());
}

void TstAcercaDe::detalle_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    // Each row expects the title on line one, then "versión" indented by title length / 2
    // (integer) + 1, then the version indented three more; for "Editor" (6 chars) that is 3 + 1 =
    // 4 and 4 + 3 = 7.
    QTest::newRow("editor") << QStringLiteral("Editor versión 1.0")
                            << lineas(QStringLiteral("Editor"), blancos(4) + QStringLiteral("versión"),
                                      blancos(7) + QStringLiteral("1.0"));
    QTest::newRow("amortizacion") << QStringLiteral("Amortización Diesel-Gasolina versión 2.0")
                                  << lineas(QStringLiteral("Amortización Diesel-Gasolina"),
                                            blancos(15) + QStringLiteral("versión"),
                                            blancos(18) + QStringLiteral("2.0"));
    // Odd-length title checks the integer division: "Histórico de Peajes" has 19 chars, so 9 + 1 =
    // 10 spaces before "versión" and 13 before "1.0".
    QTest::newRow("nombre impar") << QStringLiteral("Histórico de Peajes versión 1.0")
                                  << lineas(QStringLiteral("Histórico de Peajes"),
                                            blancos(10) + QStringLiteral("versión"),
                                            blancos(13) + QStringLiteral("1.0"));
    // Titles without " versión " keep their whole name.
    QTest::newRow("sin version neumaticos") << QStringLiteral("Calculo de Neumaticos 1.0")
                                            << lineas(QStringLiteral("Calculo de Neumaticos"),
                                                      blancos(11) + QStringLiteral("versión"),
                                                      blancos(14) + QStringLiteral("1.0"));
    QTest::newRow("sin version mentiras") << QStringLiteral("100 Mentiras del Automóvil 1.0")
                                          << lineas(QStringLiteral("100 Mentiras del Automóvil"),
                                                    blancos(14) + QStringLiteral("versión"),
                                                    blancos(17) + QStringLiteral("1.0"));
    QTest::newRow("sin version carreteras") << QStringLiteral("Estado de las Carreteras 1.0")
                                            << lineas(QStringLiteral("Estado de las Carreteras"),
                                                      blancos(13) + QStringLiteral("versión"),
                                                      blancos(16) + QStringLiteral("1.0"));
}

void TstAcercaDe::detalle()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    // DetalleVersion is a free function, so each row is checked without building a window.
    QCOMPARE(kov::app::DetalleVersion(entrada), esperado);
}

// Rebuilds each list entry as titulo + version and checks that the detail loses no part of either.
void TstAcercaDe::ningunaEntradaCortada()
{
    // Every entry's detail gives back its whole title and its version.
    const auto& modulos = kov::app::ModulosCompilados();
    QCOMPARE(modulos.size(), 64);
    int sinVersion = 0;
    for (const auto& m : modulos) {
        const QStringList partes = kov::app::DetalleVersion(m.titulo + m.version).split(QStringLiteral("\r\n"));
        QCOMPARE(partes.size(), 3);
        const bool conVersion = m.titulo.endsWith(QStringLiteral(" versión "));
        sinVersion += conVersion ? 0 : 1;
        // Titles with " versión " get it back after line one; the others must end in exactly one
        // space, which is what is appended here.
        QCOMPARE(partes.at(0) + (conVersion ? QStringLiteral(" versión ") : QStringLiteral(" ")), m.titulo);
        QCOMPARE(partes.at(2).trimmed(), m.version);
        // The version line is one character shorter than the "versión" line, e.g. 10 against 11
        // for "Editor".
        QCOMPARE(partes.at(2).size(), partes.at(1).size() - 1);
    }
    // Exactly five modules have a title not ending in " versión ".
    QCOMPARE(sinVersion, 5);
}

// The window is shown and exposed so visualItemRect gives real coordinates, and item 22 is
// scrolled into view before its centre is clicked.
void TstAcercaDe::clicEnLista()
{
    kovtest::Entorno entorno;
    AcercaDe w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* lista = hijo<QListWidget>(w, "lstVersiones");
    lista->scrollToItem(lista->item(22));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(22)).center());
    // A click on the "Editor" entry must give exactly one message, with its detail and only the
    // Aceptar button.
    QCOMPARE(entorno.dialogos().mensajes.size(), 1);
    QCOMPARE(entorno.dialogos().mensajes.at(0).texto,
             lineas(QStringLiteral("Editor"), blancos(4) + QStringLiteral("versión"), blancos(7) + QStringLiteral("1.0")));
    QCOMPARE(entorno.dialogos().mensajes.at(0).botones, kov::ui::Botones::Aceptar);
    // The keyboard reaches the same message.
    lista->setCurrentRow(2);
    // Return on row 2 must give a second message, the detail of the "Amortización Diesel-Gasolina"
    // entry.
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(entorno.dialogos().mensajes.size(), 2);
    QVERIFY(entorno.dialogos().mensajes.at(1).texto.startsWith(QStringLiteral("Amortización Diesel-Gasolina\r\n")));
    // Neither the click nor the key may close the About window.
    QVERIFY(w.isVisible());
}

// A print gives one job of 67 lines: a blank line, "Kovalis versión" plus the version, a blank
// line, then the 64 entries exactly as EntradasVersiones returns them.
void TstAcercaDe::imprimir()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    kov::estado().VersionAplicacion = kov::versionPrograma();
    AcercaDe w;
    QTest::mouseClick(hijo<QPushButton>(w, "cmdImprimir"), Qt::LeftButton);
    QCOMPARE(entorno.dialogos().impresos.size(), 1);
    const QStringList impreso = entorno.dialogos().impresos.at(0);
    QCOMPARE(impreso.size(), 67);
    QCOMPARE(impreso.mid(0, 3),
             (QStringList{QString(), QStringLiteral("Kovalis versión ") + kov::versionPrograma(), QString()}));
    QCOMPARE(impreso.mid(3), kov::app::EntradasVersiones());
    // A successful print shows no message and writes no log row.
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
    QVERIFY(entorno.log().isEmpty());
}

void TstAcercaDe::sinImpresora()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    // The scripted dialogs report no printer, so the print must stop before producing any job.
    entorno.dialogos().impresora = false;
    AcercaDe w;
    QTest::mouseClick(hijo<QPushButton>(w, "cmdImprimir"), Qt::LeftButton);
    QVERIFY(entorno.dialogos().impresos.isEmpty());
    QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{kSinImpresora});
    // The failure writes a single log row, typed ERROR, with the same text as the message.
    QCOMPARE(entorno.log().size(), 1);
    QVERIFY(entorno.log().at(0).endsWith(QStringLiteral("|ERROR|") + kSinImpresora));
}

// Buttons that open other registered windows or an outside program, recorded instead of shown.
void TstAcercaDe::abreOtrasVentanas()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    // The update search goes online: without internet access it is refused.
    kov::estado().Configuracion.AccesoInternet = 0;
    QStringList abiertas;
    // Every dialog the registry builds is recorded by objectName and given the property
    // kovNoMostrar.
    kov::ui::RegistroVentanas::setObservador([&abiertas](QDialog* d) {
        abiertas << d->objectName();
        d->setProperty("kovNoMostrar", true);
    });
    AcercaDe w;
    QTest::mouseClick(hijo<QPushButton>(w, "cmdBuscarActualizacion"), Qt::LeftButton);
    // With AccesoInternet at 0 the first search only shows the no-access message and opens no
    // window, so "Actualizar" below comes from the second click alone.
    QCOMPARE(entorno.dialogos().ultimoMensaje(), kov::TextoSinAccesoInternet());
    kov::estado().Configuracion.AccesoInternet = -1;
    QTest::mouseClick(hijo<QPushButton>(w, "cmdBuscarActualizacion"), Qt::LeftButton);
    QTest::mouseClick(hijo<QPushButton>(w, "cmdInformacionSoporte"), Qt::LeftButton);
    // The observer is cleared before the checks so it does not outlive the test.
    kov::ui::RegistroVentanas::setObservador({});
    QCOMPARE(abiertas, (QStringList{QStringLiteral("Actualizar"), QStringLiteral("Soporte")}));
    QVERIFY(entorno.log().last().endsWith(QStringLiteral("|INFORMACION|Mostrado soporte técnico")));

    QTest::mouseClick(hijo<QPushButton>(w, "cmdInformacionSistema"), Qt::LeftButton);
    // The system information button starts one outside program, whose first command element must
    // be ComandoInfoSistema().
    QCOMPARE(entorno.dialogos().programas.size(), 1);
    QCOMPARE(entorno.dialogos().programas.at(0).at(0), kov::ComandoInfoSistema());
}

// Builds the application and runs each private slot in order, feeding detalle the rows of
// detalle_data.
QTEST_MAIN(TstAcercaDe)
#include "tst_acercade.moc"
