// The four desk tools as windows: opened from every window that opens them,
// driven through their keys, boxes, toolbars and menus.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/Principal.h"
#include "base/Estado.h"
#include "calculators/Editor.h"
#include "calculators/core/CalculadoraBolsillo.h"
#include "calculators/core/ConversorEuros.h"
#include "calculators/core/ValidacionCuentas.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

using namespace kovtest;

namespace {

// The file filter in description|pattern pairs that the editor's open dialog must be given.
const QString kFiltro = QStringLiteral("Documentos de texto|*.txt|Todos los ficheros|*.*");

// Presses calculator keys by caption ("1 2 + 3 =").
void teclas(QWidget* v, const QString& secuencia)
{
    for (const QString& t : secuencia.split(u' ', Qt::SkipEmptyParts)) {
        QPushButton* b = nullptr;
        // A button is found by its caption. If several share one, the last found is clicked, and a
        // caption with no button fails the test, naming the caption.
        for (QPushButton* p : v->findChildren<QPushButton*>())
            if (p->text() == t)
                b = p;
        QVERIFY2(b, qPrintable(t));
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

// The editor's text box.
QPlainTextEdit* documento(QWidget* v) { return hijo<QPlainTextEdit>(v, "Text1"); }

} // namespace

class TstDeskVentanas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abridores_data();
    void abridores();

    void calculadoraTeclas();
    void calculadoraGuardaEstadoEntreAperturas();
    void calculadoraEntradaYSalida();

    void euroCalculadora();
    void euroCalculadoraMarcas_data();
    void euroCalculadoraMarcas();

    void validarCuentaYTarjeta();

    void editorIdaYVuelta_data();
    void editorIdaYVuelta();
    void editorGuardarComo();
    void editorAbrirCancelado();
    void editorPreguntaAntesDeDescartar();
    void editorReabreSuFichero();
    void editorFicheroQueNoExiste();
    void editorCaracteresFueraDeCp1252();
    void editorSinImpresora();

private:
    // A fresh environment for each test, built in init and destroyed in cleanup.
    std::unique_ptr<Entorno> entorno_;
};

void TstDeskVentanas::init()
{
    entorno_ = std::make_unique<Entorno>();
    entorno_->activarLog();
    // The session calculator's total and memory last across openings, so each test starts it
    // clean.
    kov::calculadoras::calculadoraDeLaSesion().reiniciar();
}

void TstDeskVentanas::cleanup() { entorno_.reset(); }

void TstDeskVentanas::abridores_data()
{
    QTest::addColumn<QString>("desde"); // "proceso", a window name
    QTest::addColumn<QString>("accion"); // process number or action name
    QTest::addColumn<QString>("ventana");
    QTest::newRow("main window 8") << "proceso" << "8" << "Editor";
    QTest::newRow("main window 9") << "proceso" << "9" << "Calculadora";
    QTest::newRow("main window 10") << "proceso" << "10" << "EuroCalculadora";
    QTest::newRow("calculator key Calculadora") << "Molvane" << "Calculadora" << "Calculadora";
    QTest::newRow("calculator key Editor") << "Molvane" << "Editor" << "Editor";
    QTest::newRow("calculator menu Calculadora") << "Molvane" << "menuCalculadora" << "Calculadora";
    QTest::newRow("calculator menu Editor") << "Molvane" << "menuEditor" << "Editor";
    QTest::newRow("calculator menu EuroCalculadora") << "Molvane" << "menuEuroCalculadora" << "EuroCalculadora";
    QTest::newRow("editor menu Calculadora") << "Editor" << "menuCalculadora" << "Calculadora";
}

void TstDeskVentanas::abridores()
{
    QFETCH(QString, desde);
    QFETCH(QString, accion);
    QFETCH(QString, ventana);
    // All four desk windows must be registered before any opener is tried.
    for (const char* n : {"ValidarCBT", "Calculadora", "EuroCalculadora", "Editor"})
        QVERIFY2(kov::ui::RegistroVentanas::existe(QString::fromLatin1(n)), n);
    std::unique_ptr<QDialog> abridor;
    // The script records each window opened while it is alive. Exactly one, the expected window,
    // may open, with no message shown.
    GuionVentanas guion;
    if (desde == QLatin1String("proceso")) {
        kov::app::Principal p;
        // The main window opens the tools by process number: 8 is the editor, 9 the calculator and
        // 10 the euro converter.
        p.EjecutaProceso(accion.toInt());
    } else {
        abridor = abrirVentana(desde);
        QVERIFY(abridor);
        QVERIFY(pulsar(abridor.get(), accion));
    }
    QCOMPARE(guion.abiertas, QStringList{ventana});
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
}

void TstDeskVentanas::calculadoraTeclas()
{
    auto v = abrirVentana("Calculadora");
    // Label2 is the display, Label3 the pending expression and Label7 the memory label. The
    // display shows a blank when the window opens.
    QCOMPARE(texto(v.get(), "Label2"), QString(" "));
    teclas(v.get(), "1 2 +");
    QCOMPARE(texto(v.get(), "Label3"), QString("12+"));
    teclas(v.get(), "3 =");
    QCOMPARE(texto(v.get(), "Label2"), QString("15"));
    QCOMPARE(texto(v.get(), "Label3"), QString(""));
    teclas(v.get(), "CA 2 * 3 + 4 =");
    QCOMPARE(texto(v.get(), "Label2"), QString("10"));
    // Whatever the display shows is the entry.
    teclas(v.get(), "CE");
    // The display's text is written directly, and "+ 1 =" then uses 7 as its entry.
    hijo<QLabel>(v.get(), "Label2")->setText("7");
    teclas(v.get(), "+ 1 =");
    QCOMPARE(texto(v.get(), "Label2"), QString("8"));
    teclas(v.get(), "CE 8 / 0 =");
    // Division by zero is shown as a message, and the display keeps 8.
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{"No se puede dividir por cero."});
    QCOMPARE(texto(v.get(), "Label2"), QString("8"));
    teclas(v.get(), "CE Sqr");
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), kov::calculadoras::CalculadoraBolsillo::mensajeSinNumero());
    teclas(v.get(), "Acerca");
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), QString("Calculadora version 1.0."));
}

void TstDeskVentanas::calculadoraGuardaEstadoEntreAperturas()
{
    {
        auto v = abrirVentana("Calculadora");
        teclas(v.get(), "7 M+ CE 2 +");
        // The memory label shows 7 before the window closes. On reopening, every read-out is
        // blank, yet MR and "=" give 2+7 = 9.
        QCOMPARE(texto(v.get(), "Label7"), QString("7"));
        v->close();
    }
    auto v = abrirVentana("Calculadora");
    for (const char* l : {"Label2", "Label3", "Label7"})
        QCOMPARE(texto(v.get(), l), QString(" "));
    teclas(v.get(), "MR =");
    QCOMPARE(texto(v.get(), "Label2"), QString("9"));
}

void TstDeskVentanas::calculadoraEntradaYSalida()
{
    {
        auto v = abrirVentana("Calculadora");
        v->close();
    }
    auto v = abrirVentana("Calculadora");
    // Command13 closes the window. Of the two openings and two closings, only this one logs an
    // exit, because close() logs none.
    QVERIFY(clic(v.get(), "Command13"));
    QVERIFY(!v->isVisible());
    QCOMPARE(entradasLog(*entorno_), (QStringList{"INFORMACION|Entrada a calculadora", "INFORMACION|Entrada a calculadora",
                                                  "INFORMACION|Salida de calculadora"}));
}

void TstDeskVentanas::euroCalculadora()
{
    // Two euro decimals, as in the conversions expected below.
    kov::estado().Configuracion.DecimalesEuro = 2;
    auto v = abrirVentana("EuroCalculadora");
    QVERIFY(hijo<QRadioButton>(v.get(), "optPesetas")->isChecked());
    QCOMPARE(texto(v.get(), "Destino"), QString());
    // The conversion runs on each key typed, and the box keeps what was typed.
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Origen"), "1,5");
    QCOMPARE(texto(v.get(), "Origen"), QString("1,5"));
    QCOMPARE(texto(v.get(), "Destino"), QString("250"));
    escribir(v.get(), "Origen", "12");
    QCOMPARE(texto(v.get(), "Destino"), QString("1997"));
    // The other direction converts at the next edit only.
    hijo<QRadioButton>(v.get(), "optEuros")->click();
    QCOMPARE(texto(v.get(), "Destino"), QString("1997"));
    escribir(v.get(), "Origen", "1000,99");
    QCOMPARE(texto(v.get(), "Origen"), QString("1000,99"));
    QCOMPARE(texto(v.get(), "Destino"), QString("6,02"));
    // Inicializar empties the input and shows "0".
    QVERIFY(pulsarClave(v.get(), "Inicializar"));
    QCOMPARE(texto(v.get(), "Origen"), QString());
    QCOMPARE(texto(v.get(), "Destino"), QString("0"));
    QVERIFY(pulsar(v.get(), "menuSalir"));
    QVERIFY(!v->isVisible());
    QCOMPARE(entradasLog(*entorno_),
             (QStringList{"INFORMACION|Entrada a EuroCalculadora", "INFORMACION|Salida de EuroCalculadora"}));
}

void TstDeskVentanas::euroCalculadoraMarcas_data()
{
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QString>("tecleado"); // "\b" is the backspace key
    QTest::addColumn<QString>("resultado");
    const QString noValida = kov::calculadoras::textoCantidadNoValida();
    QTest::newRow("to pesetas, thousands point") << "optPesetas" << "12.000" << "1996632";
    QTest::newRow("to pesetas, thousands and decimals") << "optPesetas" << "1.000,5" << "166469";
    QTest::newRow("to pesetas, lone point") << "optPesetas" << "1.5" << "250";
    QTest::newRow("to pesetas, letters after") << "optPesetas" << "12abc" << noValida;
    // "5" followed by a backspace leaves the box empty, which converts to "0".
    QTest::newRow("to pesetas, emptied") << "optPesetas" << "5\b" << "0";
    QTest::newRow("to euros, thousands point") << "optEuros" << "12.000" << "72,12";
    QTest::newRow("to euros, thousands and decimals") << "optEuros" << "1.000,5" << "6,01";
    QTest::newRow("to euros, lone point") << "optEuros" << "1.5" << "0,01";
    QTest::newRow("to euros, letters after") << "optEuros" << "12abc" << noValida;
    QTest::newRow("to euros, emptied") << "optEuros" << "5\b" << "0";
    QTest::newRow("to euros, point after comma") << "optEuros" << "1,000.5" << noValida;
}

// What is typed is read as a number is written in Spain, key by key; the
// box keeps what was typed.
void TstDeskVentanas::euroCalculadoraMarcas()
{
    QFETCH(QString, opcion);
    QFETCH(QString, tecleado);
    QFETCH(QString, resultado);
    kov::estado().Configuracion.DecimalesEuro = 2;
    auto v = abrirVentana("EuroCalculadora");
    // The window is shown and exposed first, so the mouse click reaches the radio button.
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    QTest::mouseClick(hijo<QRadioButton>(v.get(), opcion), Qt::LeftButton);
    QVERIFY(hijo<QRadioButton>(v.get(), opcion)->isChecked());
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Origen"), tecleado);
    // The expected box content is what was typed, with any "5" and backspace pair removed.
    QCOMPARE(texto(v.get(), "Origen"), QString(tecleado).remove(QStringLiteral("5\b")));
    QCOMPARE(texto(v.get(), "Destino"), resultado);
    v->close();
}

void TstDeskVentanas::validarCuentaYTarjeta()
{
    auto v = abrirVentana("ValidarCBT");
    // The bank box takes four characters and the card box sixteen.
    QCOMPARE(hijo<QLineEdit>(v.get(), "txtBanco")->maxLength(), 4);
    QCOMPARE(hijo<QLineEdit>(v.get(), "txtNumeroTarjeta")->maxLength(), 16);
    escribir(v.get(), "txtBanco", "1234");
    escribir(v.get(), "txtOficina", "5678");
    escribir(v.get(), "txtCodigoControl", "60");
    escribir(v.get(), "txtNumeroCuenta", "1234567890");
    QVERIFY(clic(v.get(), "cmdValidarCB"));
    escribir(v.get(), "txtNumeroTarjeta", "1234567812345670");
    QVERIFY(pulsar(v.get(), "menuValidarTarjeta"));
    QVERIFY(pulsar(v.get(), "menuSalir"));
    // The account check reports the control it expected, and the card check reports success, in
    // that order.
    QCOMPARE(entorno_->dialogos().textosMensajes(),
             (QStringList{"ERROR: El codigo de control deberia ser 06", "El número de tarjeta es correcto."}));
    // The numbers themselves are never logged.
    QCOMPARE(entradasLog(*entorno_),
             (QStringList{"INFORMACION|Entrada a validar número de cuenta y tarjeta de crédito",
                          "INFORMACION|Salida de validar número de cuenta y tarjeta de crédito"}));
}

void TstDeskVentanas::editorIdaYVuelta_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("uno\r\ndos\r\n");
    QTest::newRow("LF") << QByteArray("uno\ndos\n");
    // CR line ends, with no end after the last line.
    QTest::newRow("CR") << QByteArray("uno\rdos");
}

void TstDeskVentanas::editorIdaYVuelta()
{
    QFETCH(QByteArray, bytes);
    entorno_->escribir("a.txt", bytes);
    auto v = abrirVentana("Editor");
    QCOMPARE(v->windowTitle(), QString("Editor - sin edicion"));
    // Each queued name answers the next file dialog.
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("a.txt"));
    QVERIFY(pulsarClave(v.get(), "Abrir"));
    QCOMPARE(entorno_->dialogos().peticionesFichero.last().filtro, kFiltro);
    QCOMPARE(v->windowTitle(), "Editor - " + entorno_->fichero("a.txt"));
    QCOMPARE(documento(v.get())->toPlainText().split(u'\n').first(), QString("uno"));
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    // Saving by key and by menu writes the opened file without asking for a name. Only the open
    // asked for one.
    QVERIFY(pulsar(v.get(), "menuGuardar"));
    QCOMPARE(entorno_->leer("a.txt"), bytes);
    QCOMPARE(entorno_->dialogos().peticionesFichero.size(), 1);
}

void TstDeskVentanas::editorGuardarComo()
{
    entorno_->escribir("a.txt", "uno\r\n");
    auto v = abrirVentana("Editor");
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("a.txt"));
    QVERIFY(pulsar(v.get(), "menuAbrir"));
    documento(v.get())->setPlainText("uno\ndos");
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("b.txt"));
    QVERIFY(pulsar(v.get(), "menuGuardarComo"));
    // Save As asks to confirm an overwrite.
    QVERIFY(entorno_->dialogos().peticionesFichero.last().confirmarSobrescribir);
    // Text edited with "\n" is saved with the CR LF that the opened file used.
    QCOMPARE(entorno_->leer("b.txt"), QByteArray("uno\r\ndos"));
    QCOMPARE(v->windowTitle(), "Editor - " + entorno_->fichero("b.txt"));
    QCOMPARE(kov::estado().NombreFicheroEditor, entorno_->fichero("b.txt"));
    // "Guardar" now writes the file saved as, and the first stays as it was.
    documento(v.get())->setPlainText("uno\ndos\ntres");
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    QCOMPARE(entorno_->leer("b.txt"), QByteArray("uno\r\ndos\r\ntres"));
    QCOMPARE(entorno_->leer("a.txt"), QByteArray("uno\r\n"));
    // Without a current file "Guardar" asks for a name, once.
    QVERIFY(pulsarClave(v.get(), "Nuevo"));
    QCOMPARE(v->windowTitle(), QString("Editor - sin edicion"));
    documento(v.get())->setPlainText("cuatro");
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("c.txt"));
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    QCOMPARE(entorno_->leer("c.txt"), QByteArray("cuatro"));
    // Three name requests in all: the open, the Save As, and the first "Guardar" after "Nuevo".
    QCOMPARE(entorno_->dialogos().peticionesFichero.size(), 3);
}

void TstDeskVentanas::editorAbrirCancelado()
{
    entorno_->escribir("a.txt", "uno\r\n");
    auto v = abrirVentana("Editor");
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("a.txt"));
    QVERIFY(pulsarClave(v.get(), "Abrir"));
    // An empty answer cancels the open. The loaded file, the title and the text all stay, with no
    // message and no error.
    entorno_->dialogos().ficheros.enqueue(QString());
    QVERIFY(pulsarClave(v.get(), "Abrir"));
    QCOMPARE(documento(v.get())->toPlainText(), QString("uno\n"));
    QCOMPARE(v->windowTitle(), "Editor - " + entorno_->fichero("a.txt"));
    QVERIFY(kov::estado().FicheroEditorCargado);
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
    QCOMPARE(erroresLog(*entorno_), QStringList{});
}

void TstDeskVentanas::editorPreguntaAntesDeDescartar()
{
    auto v = abrirVentana("Editor");
    QTest::keyClicks(documento(v.get()), "notas");
    // Answering No to the discard question keeps the typed text. The question offers Yes and No.
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbNo);
    QVERIFY(pulsarClave(v.get(), "Nuevo"));
    QCOMPARE(documento(v.get())->toPlainText(), QString("notas"));
    QCOMPARE(entorno_->dialogos().mensajes.size(), 1);
    QCOMPARE(entorno_->dialogos().mensajes.first().botones, kov::ui::Botones::SiNo);
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbNo);
    // Exit asks too. No keeps the window open and Yes closes it, which makes three questions with
    // the earlier one.
    QVERIFY(pulsarClave(v.get(), "Salir"));
    QVERIFY(v->isVisible());
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbYes);
    QVERIFY(pulsarClave(v.get(), "Salir"));
    QVERIFY(!v->isVisible());
    QCOMPARE(entorno_->dialogos().mensajes.size(), 3);
    QCOMPARE(entradasLog(*entorno_).last(), QString("INFORMACION|Salida de editor de textos"));
}

void TstDeskVentanas::editorReabreSuFichero()
{
    entorno_->escribir("a.txt", "uno\r\n");
    {
        auto v = abrirVentana("Editor");
        entorno_->dialogos().ficheros.enqueue(entorno_->fichero("a.txt"));
        QVERIFY(pulsarClave(v.get(), "Abrir"));
        v->close();
    }
    // The file is changed on disk between openings. Reopening shows the new contents under the
    // same title, with the help text in the status bar.
    entorno_->escribir("a.txt", "otra\r\n");
    {
        auto v = abrirVentana("Editor");
        QCOMPARE(v->windowTitle(), "Editor - " + entorno_->fichero("a.txt"));
        QCOMPARE(documento(v.get())->toPlainText(), QString("otra\n"));
        QCOMPARE(hijo<QStatusBar>(v.get(), "StatusBar1")->currentMessage(), QString("Pulse F1 para obtener ayuda"));
    }
    // The amortisation calculator forgets the file before opening the editor.
    GuionVentanas guion;
    QDialog* editor = nullptr;
    // alAbrir records the editor when it opens. The checks passed to cuando run while that editor
    // is open, and they find it empty and untitled.
    guion.alAbrir = [&](QDialog* d) {
        if (d->objectName() == QLatin1String("Editor"))
            editor = d;
    };
    guion.cuando("Editor", [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QString("Editor - sin edicion"));
        QCOMPARE(documento(d)->toPlainText(), QString());
    });
    auto calculadora = abrirVentana("Molvane");
    QVERIFY(pulsar(calculadora.get(), "menuEditor"));
    QVERIFY(editor);
}

void TstDeskVentanas::editorFicheroQueNoExiste()
{
    auto v = abrirVentana("Editor");
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("nuevo.txt"));
    // A missing file is reported and logged, but it becomes the current name without being
    // created. The next save writes it without asking.
    QVERIFY(pulsarClave(v.get(), "Abrir"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{"Editor(LeerFichero): Error sin determinar."});
    QCOMPARE(erroresLog(*entorno_), QStringList{"Editor(LeerFichero): Error sin determinar"});
    QVERIFY(!QFile::exists(entorno_->fichero("nuevo.txt")));
    QCOMPARE(v->windowTitle(), "Editor - " + entorno_->fichero("nuevo.txt"));
    documento(v.get())->setPlainText("hola");
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    QCOMPARE(entorno_->leer("nuevo.txt"), QByteArray("hola"));
}

void TstDeskVentanas::editorCaracteresFueraDeCp1252()
{
    auto v = abrirVentana("Editor");
    documento(v.get())->setPlainText(QString::fromUtf8("π = 3,14 €"));
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("pi.txt"));
    // Declining to save text outside Windows-1252 writes nothing, and the editor stays untitled.
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbNo);
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    QVERIFY(!QFile::exists(entorno_->fichero("pi.txt")));
    QCOMPARE(v->windowTitle(), QString("Editor - sin edicion"));
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero("pi.txt"));
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbYes);
    QVERIFY(pulsarClave(v.get(), "Guardar"));
    // Accepting saves pi as "?" and the euro sign as byte 0x80.
    QCOMPARE(entorno_->leer("pi.txt"), QByteArray("? = 3,14 \x80"));
}

void TstDeskVentanas::editorSinImpresora()
{
    // With no printer, both printing and printer setup show and log the same error, and the text
    // is left as it was.
    entorno_->dialogos().impresora = false;
    auto v = abrirVentana("Editor");
    documento(v.get())->setPlainText("texto");
    QVERIFY(pulsarClave(v.get(), "Imprimir"));
    QVERIFY(pulsar(v.get(), "menuConfigurarImpresora"));
    const QString texto = QStringLiteral("ERROR: No hay ninguna impresora instalada.");
    QCOMPARE(entorno_->dialogos().textosMensajes(), (QStringList{texto, texto}));
    QCOMPARE(erroresLog(*entorno_), (QStringList{texto, texto}));
    QCOMPARE(documento(v.get())->toPlainText(), QString("texto"));
    entorno_->dialogos().impresora = true;
    QVERIFY(pulsarClave(v.get(), "Imprimir"));
    // Once a printer is present, the document is printed as its list of lines.
    QCOMPARE(entorno_->dialogos().impresos.last(), QStringList{"texto"});
}

QTEST_MAIN(TstDeskVentanas)
#include "tst_desk_ventanas.moc"
