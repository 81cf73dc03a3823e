// The conditions window, the access-password window and the advanced-options
// password window.
#include "Entorno.h"
#include "GuionShell.h"

#include "app/AceptarCondiciones.h"
#include "app/ComprobarPassword.h"
#include "app/Principal.h"
#include "app/PwdAdmin.h"
#include "kit/Salida.h"
#include "base/Configuracion.h"
#include "base/Contrasenas.h"
#include "base/Estado.h"
#include "base/OpcionesAvanzadas.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using kovshell::descripciones;
using kovshell::hijo;

// Each private slot is one Qt Test case, run in the order declared; init runs before every one of
// them.
class TstVentanasAcceso : public QObject {
    Q_OBJECT
private slots:
    void init();
    void textoCondiciones();
    void condicionesAceptadas();
    void condicionesSinPoderGuardar();
    void condicionesRechazadasDesdeUnPanel();
    void contrasenaAcceso_data();
    void contrasenaAcceso();
    void contrasenaCerradaPorElMarco();
    void opcionesAvanzadas_data();
    void opcionesAvanzadas();
    void opcionesAvanzadasCanceladas();
    void contrasenaAvanzadaPropia();
    void centradasYFijas();
    void accesibilidad();
};

// Qt Test calls init before each test function, so kovshell::nuevaEjecucion runs once per test
// rather than once for the whole class.
void TstVentanasAcceso::init()
{
    kovshell::nuevaEjecucion();
}

void TstVentanasAcceso::textoCondiciones()
{
    kovtest::Entorno entorno;
    kov::app::AceptarCondiciones w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Aceptar Condiciones"));
    // "No acepto" is preselected, so the user must click "optSiAcepto" before the window can be
    // accepted.
    QVERIFY(hijo<QRadioButton>(&w, "optNoAcepto")->isChecked());
    const QString t = kov::app::AceptarCondiciones::TextoCondiciones();
    // TextoCondiciones returns lines joined with "\r\n", while the text box reports plain "\n"
    // breaks, so the expected text is converted before comparing.
    QCOMPARE(hijo<QPlainTextEdit>(&w, "txtCondiciones")->toPlainText(), QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QStringList lineas = t.split(QStringLiteral("\r\n"));
    QCOMPARE(lineas[0], QStringLiteral("Licencia de uso de la aplicación"));
    // The second line is 51 dashes, underlining the title.
    QCOMPARE(lineas[1], QString(51, u'-'));
    // Headings in order, each after a blank line; the text ends without a
    // line break.
    int desde = 0;
    for (const char* titulo :
         {"1.- Freeware -", "2.- Limitaciones -", "3.- Garantia -", "4.- Responsabilidad -",
          "5.- Daños ocasionados por bloqueos originados por Kovalis -", "6.- Distribucion -", "7.- Dedicatoria -",
          "8 - Conclusiones - "}) {
        // The search starts at the previous heading and requires a strictly larger index. That
        // enforces the order of the headings and catches a missing one, since indexOf then returns
        // -1. The heading texts must match exactly, including the trailing space on the last one.
        const int i = static_cast<int>(lineas.indexOf(QString::fromUtf8(titulo), desde));
        QVERIFY2(i > desde, titulo);
        // Each heading must sit directly after an empty line.
        QCOMPARE(lineas[i - 1], QString());
        desde = i;
    }
    QVERIFY(!t.endsWith(u'\n'));
    QVERIFY(!lineas.last().isEmpty());
}

void TstVentanasAcceso::condicionesAceptadas()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    // A field unrelated to the conditions is set first, to check that saving writes the in-memory
    // record as it stands.
    kov::estado().Configuracion.Moneda = QStringLiteral("Euros");
    kov::app::AceptarCondiciones w;
    hijo<QRadioButton>(&w, "optSiAcepto")->click();
    hijo<QPushButton>(&w, "cmdSiguiente")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // Acceptance is stored as -1 in this 16-bit field, not 1.
    QCOMPARE(kov::estado().Configuracion.AceptadasCondiciones, int16_t(-1));
    // The whole record was written, the other fields as they were in memory.
    const auto leido = kov::DeserializarConfiguracion(entorno.leer(QStringLiteral("kovalis.cfg")));
    // The file read back must equal the whole in-memory record, not just the acceptance flag.
    QCOMPARE(leido, kov::estado().Configuracion);
    QCOMPARE(leido.Moneda, QStringLiteral("Euros"));
    QCOMPARE(descripciones(entorno.log()), QStringList{QStringLiteral("SISTEMA|Aceptadas condiciones")});
    // Accepting must not start the program's shutdown.
    QVERIFY(!kov::app::ProgramaTerminando());
}

void TstVentanasAcceso::condicionesSinPoderGuardar()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    // A folder where the file should go: the write fails.
    QVERIFY(QDir(entorno.ruta()).mkdir(QStringLiteral("kovalis.cfg")));
    // This snapshot is taken before the window exists, so it holds the record exactly as it was
    // before accepting.
    const auto antes = kov::estado().Configuracion;
    kov::app::AceptarCondiciones w;
    hijo<QRadioButton>(&w, "optSiAcepto")->click();
    hijo<QPushButton>(&w, "cmdSiguiente")->click();
    // The user accepted: the window closes and the run goes on accepted;
    // nothing else of the record changed and no file was written.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    // The expected record is the snapshot with only AceptadasCondiciones changed to -1.
    auto aceptado = antes;
    aceptado.AceptadasCondiciones = -1;
    QCOMPARE(kov::estado().Configuracion, aceptado);
    // The directory is still there, so nothing replaced it with a file.
    QVERIFY(QFileInfo(entorno.fichero(QStringLiteral("kovalis.cfg"))).isDir());
    // Exactly one message box is shown, carrying the error text. The log records the acceptance
    // first and the error after it.
    QCOMPARE(entorno.dialogos().textosMensajes(),
             QStringList{QStringLiteral("AceptarCondiciones(GuardarConfiguracion): Error sin determinar.")});
    QCOMPARE(descripciones(entorno.log()),
             (QStringList{QStringLiteral("SISTEMA|Aceptadas condiciones"),
                          QStringLiteral("ERROR|AceptarCondiciones(GuardarConfiguracion): Error sin determinar")}));
}

void TstVentanasAcceso::condicionesRechazadasDesdeUnPanel()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    // The conditions count as accepted in memory beforehand, so the test shows that rejecting
    // still ends the run.
    kov::estado().Configuracion.AceptadasCondiciones = -1;
    kovshell::Guion guion;
    // The handler clicks "Siguiente" without touching the radio buttons, which leaves the
    // preselected "No acepto" in effect.
    guion.cuando(QStringLiteral("AceptarCondiciones"),
                 [](QDialog* d) { hijo<QPushButton>(d, "cmdSiguiente")->click(); });
    kov::ui::RegistroVentanas::abrir(QStringLiteral("AceptarCondiciones"));
    QVERIFY(kov::app::ProgramaTerminando());
    // Rejecting writes no configuration file.
    QVERIFY(!QFile::exists(entorno.fichero(QStringLiteral("kovalis.cfg"))));
    QCOMPARE(descripciones(entorno.log()), QStringList{QStringLiteral("SISTEMA|Condiciones no aceptadas")});
}

void TstVentanasAcceso::contrasenaAcceso_data()
{
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QStringList>("tecleadas");
    // The column counts the "no válida" messages expected for the row.
    QTest::addColumn<int>("errores");  // "no válida" messages
    QTest::addColumn<QString>("final"); // "entra", "sigue" (window open) or "fin"
    // Each case runs twice: once with the stored password in clear and once with its protected
    // form.
    const QString hash = kov::contrasenas::Proteger(QStringLiteral("Clave 1"));
    for (const QString& g : {QStringLiteral("Clave 1"), hash}) {
        const char* tipo = g == hash ? "protegida" : "en claro";
        QTest::addRow("%s: correcta", tipo) << g << QStringList{"Clave 1"} << 0 << "entra";
        QTest::addRow("%s: mayusculas, luego correcta", tipo) << g << QStringList{"CLAVE 1", "Clave 1"} << 1
                                                              << "entra";
        // A trailing blank is not trimmed. The attempt fails once and the window stays open
        // holding the typed text.
        QTest::addRow("%s: blanco final", tipo) << g << QStringList{"Clave 1 "} << 1 << "sigue";
        // Four wrong attempts use up the allowance. The fifth press ends the run instead of
        // checking "Clave 1", whereas three failures still let the fourth attempt in.
        QTest::addRow("%s: cuatro mal y la buena", tipo)
            << g << QStringList{"a", "b", "c", "d", "Clave 1"} << 4 << "fin";
        QTest::addRow("%s: tres mal y la buena", tipo) << g << QStringList{"a", "b", "c", "Clave 1"} << 3 << "entra";
    }
}

void TstVentanasAcceso::contrasenaAcceso()
{
    QFETCH(QString, guardada);
    QFETCH(QStringList, tecleadas);
    QFETCH(int, errores);
    QFETCH(QString, final);
    kovtest::Entorno entorno;
    entorno.activarLog();
    kov::estado().Configuracion.ContrasenaAcceso = guardada;
    kovshell::Guion guion;
    bool abiertaAlFinal = false;
    QString textoAlFinal;
    guion.cuando(QStringLiteral("ComprobarPassword"), [&](QDialog* d) {
        auto* txt = hijo<QLineEdit>(d, "txtContrasena");
        QCOMPARE(txt->echoMode(), QLineEdit::Password);
        // Each attempt is typed and Return is pressed. The loop stops once the dialog has hidden
        // itself, so later entries are never typed.
        for (const QString& t : tecleadas) {
            txt->setText(t);
            QTest::keyClick(txt, Qt::Key_Return); // Enter is "Aceptar"
            if (!d->isVisible())
                break;
        }
        // The dialog's state is captured here, before the handler returns.
        abiertaAlFinal = d->isVisible();
        textoAlFinal = txt->text();
    });
    const int r = kov::ui::RegistroVentanas::abrir(QStringLiteral("ComprobarPassword"));
    // ContrasenaComprobada is true after every row, including failed and unfinished ones.
    QVERIFY(kov::app::ComprobarPassword::ContrasenaComprobada());
    int noValidas = 0;
    for (const QString& m : entorno.dialogos().textosMensajes())
        noValidas += m == QStringLiteral("ERROR: Contraseña no válida, intentelo de nuevo.");
    QCOMPARE(noValidas, errores);
    const QStringList log = descripciones(entorno.log());
    QCOMPARE(log.first(), QStringLiteral("SEGURIDAD|Comprobando contraseña de acceso"));
    if (final == QLatin1String("entra")) {
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(log.last(), QStringLiteral("SEGURIDAD|Contraseña correcta, acceso permitido"));
        // After a successful entry the stored password is in protected form, even in the rows
        // where it started in clear.
        QVERIFY(kov::contrasenas::EsProtegida(kov::estado().Configuracion.ContrasenaAcceso));
        QVERIFY(!kov::app::ProgramaTerminando());
    } else if (final == QLatin1String("sigue")) {
        // The window stayed with the typed text; the guion then closed it.
        QVERIFY(abiertaAlFinal);
        QCOMPARE(textoAlFinal, tecleadas.last());
    } else {
        // The fifth press compares nothing: the right password comes too late.
        QCOMPARE(entorno.dialogos().ultimoMensaje(),
                 QStringLiteral("Ha sobrepasado el número máximo permitido de intentos."));
        QCOMPARE(log.last(), QStringLiteral("SEGURIDAD|Contraseña incorrecta, acceso no permitido"));
        QVERIFY(!log.contains(QStringLiteral("SEGURIDAD|Contraseña correcta, acceso permitido")));
        QVERIFY(kov::app::ProgramaTerminando());
        // A failed run leaves the stored value as it was, in clear or protected.
        QCOMPARE(kov::estado().Configuracion.ContrasenaAcceso, guardada);
    }
}

void TstVentanasAcceso::contrasenaCerradaPorElMarco()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    kov::estado().Configuracion.ContrasenaAcceso = QStringLiteral("x");
    kovshell::Guion guion;
    // Closing through the window frame, rather than with a button, ends the run. Only the opening
    // log line is written, with no success or failure line.
    guion.cuando(QStringLiteral("ComprobarPassword"), [](QDialog* d) { d->close(); });
    kov::ui::RegistroVentanas::abrir(QStringLiteral("ComprobarPassword"));
    QVERIFY(kov::app::ProgramaTerminando());
    QCOMPARE(descripciones(entorno.log()), QStringList{QStringLiteral("SEGURIDAD|Comprobando contraseña de acceso")});
}

void TstVentanasAcceso::opcionesAvanzadas_data()
{
    QTest::addColumn<bool>("yaAvanzado");
    QTest::addColumn<QString>("tecleada");
    QTest::addColumn<bool>("avanzado");
    QTest::addColumn<QString>("entrada");
    const QString si = QStringLiteral("SEGURIDAD|Contraseña aceptada, opciones avanzadas activadas");
    const QString no = QStringLiteral("SEGURIDAD|Contraseña rechazada, opciones avanzadas desactivadas");
    // Only the exact lowercase "vok" activates the advanced options. Upper case and an empty entry
    // are rejected.
    QTest::newRow("correcta") << false << "vok" << true << si;
    QTest::newRow("mayusculas") << false << "VOK" << false << no;
    QTest::newRow("vacia") << false << "" << false << no;
    // A wrong password is logged as rejected but does not switch off a mode that is already
    // active.
    QTest::newRow("mal con el modo ya activo") << true << "vo" << true << no;
}

void TstVentanasAcceso::opcionesAvanzadas()
{
    QFETCH(bool, yaAvanzado);
    QFETCH(QString, tecleada);
    QFETCH(bool, avanzado);
    QFETCH(QString, entrada);
    kovtest::Entorno entorno;
    entorno.activarLog();
    // The mode is set before Principal is built, so the label is checked only after the toolbar
    // action.
    kov::estado().ModoAvanzado = yaAvanzado;
    kov::app::Principal p;
    auto* lblModo = hijo<QLabel>(&p, "lblModo");
    kovshell::Guion guion;
    guion.cuando(QStringLiteral("pwdAdmin"), [tecleada](QDialog* d) {
        hijo<QLineEdit>(d, "txtPassword")->setText(tecleada);
        hijo<QPushButton>(d, "cmdAceptar")->click();
    });
    // The "Avanzadas" toolbar action must open "pwdAdmin" exactly once.
    p.Toolbar1_ButtonClick(QStringLiteral("Avanzadas"));
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("pwdAdmin")});
    QCOMPARE(kov::estado().ModoAvanzado, avanzado);
    // The main window's label follows the resulting mode.
    QCOMPARE(lblModo->text(), avanzado ? QStringLiteral("Modo: Avanzado") : QStringLiteral("Modo: Normal"));
    QCOMPARE(descripciones(entorno.log()),
             (QStringList{QStringLiteral("SEGURIDAD|Acceso a activación de opciones avanzadas"), entrada}));
    // No message either way.
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
}

void TstVentanasAcceso::opcionesAvanzadasCanceladas()
{
    kovtest::Entorno entorno;
    entorno.activarLog();
    kovshell::Guion guion;
    guion.cuando(QStringLiteral("pwdAdmin"), [](QDialog* d) {
        hijo<QLineEdit>(d, "txtPassword")->setText(QStringLiteral("vok"));
        // Cancelling ignores the typed text, even when it is the right password.
        hijo<QPushButton>(d, "cmdCancelar")->click();
    });
    kov::ui::RegistroVentanas::abrir(QStringLiteral("pwdAdmin"));
    // Cancelling leaves the mode off and adds nothing to the log beyond the access line.
    QVERIFY(!kov::estado().ModoAvanzado);
    QCOMPARE(descripciones(entorno.log()),
             QStringList{QStringLiteral("SEGURIDAD|Acceso a activación de opciones avanzadas")});
}

void TstVentanasAcceso::contrasenaAvanzadaPropia()
{
    kovtest::Entorno entorno;
    // With nothing stored in Reservado3, "vok" is the accepted password.
    QVERIFY(kov::ContrasenaAvanzadaCorrecta(QStringLiteral("vok")));
    // The change is written to the configuration file immediately.
    QVERIFY(kov::CambiarContrasenaAvanzada(QStringLiteral("Otra clave")));
    const auto leido = kov::DeserializarConfiguracion(entorno.leer(QStringLiteral("kovalis.cfg")));
    // Kept as a digest in the reserved text field, never in clear.
    QVERIFY(kov::contrasenas::EsProtegida(leido.Reservado3));
    // The raw file bytes must not contain the new password.
    QVERIFY(!entorno.leer(QStringLiteral("kovalis.cfg")).contains("Otra clave"));
    QVERIFY(kov::ContrasenaAvanzadaCorrecta(QStringLiteral("Otra clave")));
    // Once a custom password is set, "vok" is no longer accepted.
    QVERIFY(!kov::ContrasenaAvanzadaCorrecta(QStringLiteral("vok")));
    // A reserved field holding anything else means the default.
    kov::estado().Configuracion.Reservado3 = QStringLiteral("vok2");
    QVERIFY(kov::ContrasenaAvanzadaCorrecta(QStringLiteral("vok")));
    QVERIFY(!kov::ContrasenaAvanzadaCorrecta(QStringLiteral("vok2")));
    // A failed write leaves the record as it was.
    QVERIFY(QFile::remove(entorno.fichero(QStringLiteral("kovalis.cfg"))));
    // The file is replaced by a directory of the same name so that the next write fails.
    QVERIFY(QDir(entorno.ruta()).mkdir(QStringLiteral("kovalis.cfg")));
    // The change reports failure and Reservado3 keeps its previous in-memory value.
    QVERIFY(!kov::CambiarContrasenaAvanzada(QStringLiteral("Tercera")));
    QCOMPARE(kov::estado().Configuracion.Reservado3, QStringLiteral("vok2"));
}

// The three windows open centred on the screen, also over a main window
// that is not on screen yet, and offer no minimise or maximise box.
void TstVentanasAcceso::centradasYFijas()
{
    kovtest::Entorno entorno;
    // An access password is set before ComprobarPassword is opened by the loop below.
    kov::estado().Configuracion.ContrasenaAcceso = QStringLiteral("x");
    kovshell::Guion guion;
    QStringList vistas;
    const auto comprobar = [&](QDialog* d) {
        const QRect pantalla = d->screen()->availableGeometry();
        // The frame's centre must be within 4 pixels (Manhattan distance) of the centre of the
        // available screen area.
        const QPoint desvio = d->frameGeometry().center() - pantalla.center();
        QVERIFY2(desvio.manhattanLength() <= 4, qPrintable(d->objectName()));
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        vistas << d->objectName();
        // Hiding the dialog ends it, so abrir returns and the loop moves on to the next window.
        d->hide();
    };
    kov::app::Principal p;
    // The parent sits at the corner and is never shown, so a dialog centred on its parent would
    // fail the position check.
    p.move(0, 0);
    for (const char* n : {"AceptarCondiciones", "ComprobarPassword", "pwdAdmin"}) {
        // A handler is registered for each window name before that window is opened with Principal
        // as its parent.
        guion.cuando(QString::fromLatin1(n), comprobar);
        kov::ui::RegistroVentanas::abrir(QString::fromLatin1(n), &p);
    }
    // The list proves each handler ran, in order.
    QCOMPARE(vistas, (QStringList{"AceptarCondiciones", "ComprobarPassword", "pwdAdmin"}));
}

void TstVentanasAcceso::accesibilidad()
{
    kovtest::Entorno entorno;
    kov::app::AceptarCondiciones a;
    kov::app::ComprobarPassword c;
    kov::app::pwdAdmin w;
    for (QDialog* d : {static_cast<QDialog*>(&a), static_cast<QDialog*>(&c), static_cast<QDialog*>(&w)}) {
        for (QWidget* control : d->findChildren<QWidget*>()) {
            // Labels and controls that cannot take focus need no name of their own.
            if (qobject_cast<QLabel*>(control) || control->focusPolicy() == Qt::NoFocus)
                continue;
            // Qt's internal child widgets and unnamed widgets are skipped.
            if (control->objectName().startsWith(QLatin1String("qt_")) || control->objectName().isEmpty())
                continue;
            // A control counts as named if it has an accessible name or a non-empty "text"
            // property, as buttons have.
            const bool nombrado = !control->accessibleName().isEmpty()
                || !control->property("text").toString().isEmpty();
            QVERIFY2(nombrado, qPrintable(d->objectName() + u'.' + control->objectName()));
        }
    }
    // The password field in pwdAdmin must be right-aligned and must mask its input.
    QCOMPARE(hijo<QLineEdit>(&w, "txtPassword")->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(hijo<QLineEdit>(&w, "txtPassword")->echoMode(), QLineEdit::Password);
}

QTEST_MAIN(TstVentanasAcceso)
#include "tst_ventanasacceso.moc"
