/*
 * Checks the registration profile windows: config::Registro shows the stored profile in six
 * labels, and config::Registrar edits it and saves it to kovalis.cfg. Modal windows are driven
 * through kovtest::GuionVentanas, where a callback registered with cuando runs when the named
 * window opens; it must be registered before the click that opens that window. Each test builds a
 * kovtest::Entorno for its files, log and captured messages, then changes the shared estado()
 * directly. The tests then compare the labels, the deserialized file, estado() and the log's
 * entry, save and exit lines.
 */
#include "GuionVentanas.h"
#include "support/Entorno.h"

#include "base/Configuracion.h"
#include "base/Estado.h"
#include "config/Registro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace kov;

namespace {

// Puts valores[0..4] into the five line edits in the order of the names, and valores[5] into the
// type combo's edit text, so the list needs six entries and every named child must be in the
// dialog.
void rellenar(QDialog* d, const QStringList& valores)
{
    const char* nombres[] = {"txtRegistroNombre", "txtRegistroOrganizacion", "txtRegistroProvincia", "txtRegistroPais",
                             "txtRegistroEmail"};
    for (int i = 0; i < 5; ++i)
        d->findChild<QLineEdit*>(QLatin1String(nombres[i]))->setText(valores[i]);
    d->findChild<QComboBox*>(QStringLiteral("cbRegistroTipo"))->setEditText(valores[5]);
}

// Reads the six labels in the same order that rellenar fills the fields, so each list lines up
// with the data columns of guardarPerfil_data.
QStringList etiquetas(QDialog* d)
{
    QStringList out;
    for (const char* n : {"lblNombre", "lblOrganizacion", "lblProvincia", "lblPais", "lblEmail", "lblTipo"})
        out << d->findChild<QLabel*>(QLatin1String(n))->text();
    return out;
}

} // namespace

class TstRegistro : public QObject {
    Q_OBJECT
private slots:
    void guardarPerfil_data();
    void guardarPerfil();
    void guardadoFallido();
    void registroMuestraYEdita();
    void centradoSinVentanaPrincipal();
};

void TstRegistro::guardarPerfil_data()
{
    QTest::addColumn<QStringList>("tecleado"); // nombre, organizacion, provincia, pais, email, tipo
    QTest::addColumn<QStringList>("guardado");  // RegistroNombre, Organizacion, Provincia, Pais, Email, Tipo
    QTest::addColumn<QStringList>("mostrado");  // Registro's labels in the same order
    // With every field empty, the name is stored as "General", the organization as "Usuario
    // privado" and the next three as "No definido". The type is stored empty, yet its label still
    // shows "No definido".
    QTest::newRow("todo vacio") << QStringList{"", "", "", "", "", ""}
                                << QStringList{"General", "Usuario privado", "No definido", "No definido",
                                               "No definido", ""}
                                << QStringList{"General", "Usuario privado", "No definido", "No definido",
                                               "No definido", "No definido"};
    QTest::newRow("completo") << QStringList{"Ana", "Taller", "León", "España", "ana@example.org", "Comercial"}
                              << QStringList{"Ana", "Taller", "León", "España", "ana@example.org", "Comercial"}
                              << QStringList{"Ana", "Taller", "León", "España", "ana@example.org", "Comercial"};
    // Only the name and the type are typed here, so the other four fields still get their
    // substitutes while both typed values pass through unchanged.
    QTest::newRow("tipo tecleado") << QStringList{"Ana", "", "", "", "", "Particular"}
                                   << QStringList{"Ana", "Usuario privado", "No definido", "No definido",
                                                  "No definido", "Particular"}
                                   << QStringList{"Ana", "Usuario privado", "No definido", "No definido",
                                                  "No definido", "Particular"};
}

// "Aplicar" stores the profile with its substitutes, writes the whole record
// (settings changed in memory included) and leaves the run's configured mark alone.
void TstRegistro::guardarPerfil()
{
    QFETCH(QStringList, tecleado);
    QFETCH(QStringList, guardado);
    QFETCH(QStringList, mostrado);
    kovtest::Entorno e;
    e.activarLog();
    estado().Configuracion.AceptadasCondiciones = -1;
    estado().Configuracion.Moneda = QStringLiteral("Euros");
    kovtest::GuionVentanas guion;
    guion.cuando(QStringLiteral("Registrar"), [&](QDialog* d) {
        rellenar(d, tecleado);
        d->findChild<QPushButton*>(QStringLiteral("cmdAplicar"))->click();
    });
    config::Registro reg;
    // Before any edit, an empty profile is already shown with the same substitutes as the empty
    // row.
    QCOMPARE(etiquetas(&reg), (QStringList{"General", "Usuario privado", "No definido", "No definido", "No definido",
                                 "No definido"}));
    reg.Command1_Click();
    QCOMPARE(etiquetas(&reg), mostrado);

    const RegistroConfiguracion r = DeserializarConfiguracion(e.leer(QStringLiteral("kovalis.cfg")));
    QCOMPARE((QStringList{r.RegistroNombre, r.RegistroOrganizacion, r.RegistroProvincia, r.RegistroPais,
                          r.RegistroEmail, r.RegistroTipo}),
             guardado);
    // The saved file and the in-memory configuration must agree field by field after Aplicar.
    QCOMPARE(r, estado().Configuracion);
    QCOMPARE(r.AceptadasCondiciones, int16_t(-1));
    QCOMPARE(r.Moneda, QStringLiteral("Euros"));
    QVERIFY(!estado().ProgramaConfigurado);
    const QStringList log = e.log();
    // guardadoEn > 0 means the save line is found and is not the first log line; the entry line
    // must come before it, and the exit line must be last.
    const int guardadoEn = log.indexOf(QRegularExpression(".*Guardados nuevos datos de registro"));
    QVERIFY(guardadoEn > 0);
    QVERIFY(log.indexOf(QRegularExpression(".*Entrada a registrar producto")) < guardadoEn);
    QVERIFY(log.last().endsWith(QStringLiteral("|Salida de registrar producto")));

    // Reopened, the editor shows the stored substitutes; "Cancelar" changes nothing.
    const QByteArray bytes = e.leer(QStringLiteral("kovalis.cfg"));
    // This opens Registrar directly rather than through the script, so its fields can be filled
    // and Cancelar clicked in place; the file's bytes and the stored name must not change.
    config::Registrar otra;
    QCOMPARE(otra.findChild<QLineEdit*>(QStringLiteral("txtRegistroNombre"))->text(), guardado[0]);
    rellenar(&otra, {"X", "X", "X", "X", "X", "X"});
    otra.cmdCancelar_Click();
    QCOMPARE(e.leer(QStringLiteral("kovalis.cfg")), bytes);
    QCOMPARE(estado().Configuracion.RegistroNombre, guardado[0]);
}

void TstRegistro::guardadoFallido()
{
    kovtest::Entorno e;
    e.activarLog();
    // A known name in memory makes it possible to tell whether the failed save replaced it.
    estado().Configuracion.RegistroNombre = QStringLiteral("Antes");
    const RegistroConfiguracion antes = estado().Configuracion;
    config::Registrar d;
    rellenar(&d, {"Nuevo", "", "", "", "", ""});
    // The application path points into a directory that does not exist, so writing the
    // configuration fails. The path is restored right after the click so the later file check uses
    // the real area.
    estado().RutaAplicacion = e.fichero(QStringLiteral("no/existe"));
    d.cmdAplicar_Click();
    estado().RutaAplicacion = e.ruta();
    QCOMPARE(e.dialogos().textosMensajes(),
             QStringList{QStringLiteral("Registrar(GuardarConfiguracion): Error sin determinar.")});
    // On failure, estado() keeps the previous profile, one error message and one ERROR log line
    // appear, and no file is written.
    QCOMPARE(estado().Configuracion, antes);
    const QStringList log = e.log();
    QVERIFY(log.filter(QStringLiteral("Guardados nuevos datos")).isEmpty());
    QCOMPARE(log.filter(QStringLiteral("|ERROR|Registrar(GuardarConfiguracion): Error sin determinar")).size(), 1);
    QVERIFY(log.last().endsWith(QStringLiteral("|Salida de registrar producto")));
    QVERIFY(!QFile::exists(e.fichero(QStringLiteral("kovalis.cfg"))));
}

void TstRegistro::registroMuestraYEdita()
{
    kovtest::Entorno e;
    e.activarLog();
    estado().Configuracion.RegistroNombre = QStringLiteral("Luis");
    kovtest::GuionVentanas guion;
    config::Registro reg;
    QCOMPARE(reg.windowTitle(), QStringLiteral("Condiciones de Registro"));
    QCOMPARE(etiquetas(&reg).first(), QStringLiteral("Luis"));
    // "Registrar" then "Cancelar": the labels stay as they were.
    guion.cuando(QStringLiteral("Registrar"), [](QDialog* d) {
        rellenar(d, {"Otro", "", "", "", "", ""});
        d->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    });
    reg.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(etiquetas(&reg).first(), QStringLiteral("Luis"));
    // "Enviar Registro" opens the mailing window.
    reg.findChild<QPushButton*>(QStringLiteral("cmdEnviarRegistro"))->click();
    // Either the mailing window opened or the "not implemented" message was shown; the test
    // accepts both outcomes.
    QVERIFY(guion.abiertas.contains(QStringLiteral("RegistroEnviar"))
            || e.dialogos().ultimoMensaje() == QStringLiteral("Opcion no implementada por el momento."));
    reg.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    QVERIFY(e.log().last().endsWith(QStringLiteral("|Salida de mostrar registro")));
    QVERIFY(!e.log().filter(QStringLiteral("|Entrada a mostrar registro")).isEmpty());
}

// On a first run the profile window opens over a main window that is not on
// screen yet: it stands in the middle of the screen.
void TstRegistro::centradoSinVentanaPrincipal()
{
    kovtest::Entorno e;
    // The main window gets a geometry but is never shown, as on a first run.
    QWidget principal;
    principal.setGeometry(0, 0, 300, 200); // not shown
    kovtest::GuionVentanas guion;
    // Starts at -1 so that, if Registrar never opens, the range check below fails.
    int desvio = -1;
    guion.cuando(QStringLiteral("Registrar"), [&](QDialog* d) {
        // The Manhattan distance between the dialog's frame centre and the screen's available
        // centre; an offset of (2, 1) gives 3, within the allowed 4.
        desvio = (d->frameGeometry().center() - d->screen()->availableGeometry().center()).manhattanLength();
        d->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
    });
    ui::RegistroVentanas::abrir(QStringLiteral("Registrar"), &principal);
    QVERIFY2(desvio >= 0 && desvio <= 4, qPrintable(QString::number(desvio)));
}

QTEST_MAIN(TstRegistro)
#include "tst_registro.moc"
