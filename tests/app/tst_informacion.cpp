// The seven fixed information windows: captions, texts, log entries and the
// collaborators' buttons.
#include "Entorno.h"

#include "app/Informacion.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using kov::app::Informacion;

namespace {

std::unique_ptr<Informacion> abrir(const QString& nombre)
{
    // Builds the window by name with no parent, so the unique_ptr alone owns it. A name that is
    // not registered, or whose window is not an Informacion, makes qFatal stop the whole run.
    auto* d = qobject_cast<Informacion*>(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    if (!d)
        qFatal("window %s not registered", qPrintable(nombre));
    return std::unique_ptr<Informacion>(d);
}

QStringList entradas(const QStringList& textos, const QString& tipo = QStringLiteral("INFORMACION"))
{
    QStringList out;
    for (const auto& t : textos)
        out << tipo + u'|' + t;
    return out;
}

// The log rows without their entry numbers.
QStringList logSinNumeros(const kovtest::Entorno& e)
{
    QStringList out;
    for (const auto& fila : e.log())
        out << fila.section(u'|', 1);
    return out;
}

} // namespace

class TstInformacion : public QObject {
    Q_OBJECT
private slots:
    void ventanas_data();
    void ventanas();
    void cierreSinAceptar();
    void textos_data();
    void textos();
    void compatibilidadEnRojo();
    void colaboraciones_data();
    void colaboraciones();
};

void TstInformacion::ventanas_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("salida");
    QTest::addColumn<bool>("minimizar");
    // salida is empty for Soporte, which writes no closing entry. minimizar is true only for
    // Compatibilidad, Garantia and NomenclaturaNumVer. Every text is compared character for
    // character.
    QTest::newRow("BetaTesters") << "BetaTesters" << "Equipo de BetaTesters" << "Entrada a equipo de betatesters"
                                 << "Salida de equipode betatesters" << false;
    QTest::newRow("Colaboradores") << "Colaboradores" << "Colaboradores" << "Entrada a colaboradores"
                                   << "Salida de colaboradores" << false;
    QTest::newRow("Recomendaciones") << "Recomendaciones" << "Recomendaciones y menciones"
                                     << "Entrada a recomendaciones" << "Salida de recomendaciones" << false;
    QTest::newRow("Compatibilidad") << "Compatibilidad" << "Compatibilidades" << "Entrada a compatibilidades"
                                    << "Salida de compatibilidades" << true;
    QTest::newRow("Soporte") << "Soporte" << "Soporte técnico" << "Mostrado soporte técnico" << QString() << false;
    QTest::newRow("Garantia") << "Garantia" << "Garantía de la aplicación" << "Entrada a garantáa de la aplicación"
                              << "Salida de garantía de la aplicación" << true;
    QTest::newRow("NomenclaturaNumVer") << "NomenclaturaNumVer" << "Nomenclatura de los números de versión"
                                        << "Entrada a nomenclatura de números de versión"
                                        << "Salida de nomenclatura de números de versión" << true;
}

void TstInformacion::ventanas()
{
    QFETCH(QString, nombre);
    QFETCH(QString, titulo);
    QFETCH(QString, entrada);
    QFETCH(QString, salida);
    QFETCH(bool, minimizar);

    kovtest::Entorno entorno;
    // The log is switched on before the window is built, because the opening entry is checked
    // right after construction and before show.
    entorno.activarLog();
    // The caption the registry gives for the name must match the built window's caption.
    QCOMPARE(kov::ui::RegistroVentanas::titulo(nombre), titulo);
    auto w = abrir(nombre);
    QCOMPARE(w->objectName(), nombre);
    QCOMPARE(w->windowTitle(), titulo);
    // The minimize hint must match the table column.
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), minimizar);
    // No window in the table offers a maximize button.
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(logSinNumeros(entorno), entradas({entrada}));

    w->show();
    // Clicking cmdAceptar hides the dialog as Accepted and appends the closing entry after the
    // opening one.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QStringList esperado{entrada};
    if (!salida.isEmpty())
        esperado << salida;
    QCOMPARE(logSinNumeros(entorno), entradas(esperado));
}

void TstInformacion::cierreSinAceptar()
{
    // The close box leaves without the closing entry; with the log off nothing is written.
    kovtest::Entorno entorno;
    entorno.activarLog();
    // Garantia is used because accepting it would write a closing entry; closing it any other way
    // must not.
    auto w = abrir(QStringLiteral("Garantia"));
    w->show();
    // close() is not Aceptar, so only the opening entry remains.
    w->close();
    QCOMPARE(logSinNumeros(entorno), entradas({QStringLiteral("Entrada a garantáa de la aplicación")}));

    // With LogActivo at 0, opening and accepting Colaboradores write nothing, so the single
    // Garantia entry stays the only row.
    kov::estado().Configuracion.LogActivo = 0;
    auto w2 = abrir(QStringLiteral("Colaboradores"));
    QTest::mouseClick(w2->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
    QCOMPARE(entorno.log().size(), 1);
}

void TstInformacion::textos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");
    QTest::newRow("betatesters") << "BetaTesters" << "lblLinea1" << "Este software ha sido testeado por:";
    QTest::newRow("colaboradores") << "Colaboradores" << "lblLinea1"
                                   << "En este software han colaborado de distintas formas:";
    QTest::newRow("compatibilidad 1")
        << "Compatibilidad" << "lblLinea1"
        << "Esta aplicación ha sido probado con éxito en las siguientes versiones de sistemas operativos asi como "
           "con el siguiente hardware. En cada linea de sistemas operativos indico los requisitos minimos de memoria "
           "RAM requeridos para el buen funcionamiento";
    QTest::newRow("compatibilidad 7") << "Compatibilidad" << "lblLinea7"
                                      << "Linux con VmWare versiones 4.x - (Requisitos propios cada version)";
    QTest::newRow("compatibilidad 14") << "Compatibilidad" << "lblLinea14"
                                       << "Tarjetas gráficas: no detectada ninguna incompatibilidad";
    QTest::newRow("soporte 1") << "Soporte" << "lblLinea1"
                               << "El soporte técnico de esta aplicación, la cual es completamente freeware, se da "
                                  "por los siguientes medios:";
    // The address part comes from CorreoSoporte, so the expected text follows whatever that
    // returns.
    QTest::newRow("soporte email") << "Soporte" << "lblEmail"
                                   << QStringLiteral("Email - ") + kov::app::CorreoSoporte();
    QTest::newRow("soporte 6")
        << "Soporte" << "lblLinea6"
        << "Debido a que esta aplicación es completamente freeware por lo que el autor no gana dinero, al reves, lo "
           "pierde, el soporte técnico de este aplicación no esta garantizado y el autor no se compromete a darlo "
           "cuando por cualquier razón le sea imposible el mantenimiento de dicho soporte.";
    QTest::newRow("garantia")
        << "Garantia" << "lblTexto"
        << "Esta aplicación esta realizada por una unica persona, debido a esto la unica garantia en lo que se refiere "
           "al correcto funcionamiento propiamente dicho de esta aplicación es la de que este software es globalmente "
           "funcional. Es decir, soy consciente de que si se le ponen las cosas algo mal a drede a este software se "
           "producirá un error, pero no tengo tiempo para estar desarrollando y depurando al maximo la aplicación. "
           "Esto solo lo desarrollo yo y no da tiempo a mas, si tuviera mas tiempo si podria mejorar el "
           "comportamiento pero la realidad es que bastante hago con desarrollar lo que se me va ocurriendo. Por lo "
           "tanto me limito a que globalmente el programa funcione decenteme bien sin perder el tiempo en depurarlo "
           "al maximo.";
    QTest::newRow("parrafo 2") << "NomenclaturaNumVer" << "Parrafo2"
                               << "        Un cambio en el primer numero implicara que desde la version anterior ha "
                                  "habido bastantes cambios muy relevantes y ademas la aplicacion esta ya bastante "
                                  "probada en los cambios realizados. ";
    QTest::newRow("parrafo 3") << "NomenclaturaNumVer" << "Parrafo3"
                               << "        Un cambio en el segundo numero implicara que se han añadido uno o dos "
                                  "modulos relevantes, si se ha añadido algun modulo pequeño y de no demasiada "
                                  "importancia no tiene porque suponer cambio en el segundo numero. ";
    QTest::newRow("parrafo 4") << "NomenclaturaNumVer" << "Parrafo4"
                               << "        Por ultimo un cambio en el tercer numero implica simplemente que se han "
                                  "corregido algunos errores pero no se ha añadido ningun modulo mas.";
}

void TstInformacion::textos()
{
    QFETCH(QString, nombre);
    QFETCH(QString, control);
    QFETCH(QString, texto);
    kovtest::Entorno entorno;
    auto w = abrir(nombre);
    // The label is found by objectName; a missing one fails and reports the control's name.
    auto* l = w->findChild<QLabel*>(control);
    QVERIFY2(l, qPrintable(control));
    // The comparison is exact, so leading blanks such as those of the NomenclaturaNumVer
    // paragraphs must be present.
    QCOMPARE(l->text(), texto);
}

void TstInformacion::compatibilidadEnRojo()
{
    kovtest::Entorno entorno;
    auto w = abrir(QStringLiteral("Compatibilidad"));
    // The window reports 14 texts, one for each of lblLinea1 to lblLinea14.
    QCOMPARE(w->textos().size(), 14);
    // The window's own text colour is the reference for every line that is not highlighted.
    const QColor normal = w->palette().color(QPalette::WindowText);
    for (int i = 1; i <= 14; ++i) {
        auto* l = w->findChild<QLabel*>(QStringLiteral("lblLinea%1").arg(i));
        QVERIFY(l);
        const QColor color = l->palette().color(QPalette::WindowText);
        if (i == 8 || i == 13)
            QCOMPARE(color, QColor(0x80, 0, 0));
        else
            QCOMPARE(color, normal);
    }
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblLinea8"))->text(),
             QStringLiteral("Linux con Wine no soportado por el momento"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblLinea13"))->text(),
             QStringLiteral("Memorias: detectada incompatibilidad con memorias de baja calidad"));
}

void TstInformacion::colaboraciones_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("mensaje");
    // Rows cover indexes 1, 2 and 4 to 11, each with the message its button shows.
    QTest::newRow("1") << 1 << "Aportación de ideas variadas.";
    QTest::newRow("2") << 2 << "Envio de datos para el banco de pruebas.";
    QTest::newRow("4") << 4 << "Hoja excell para el modulo de curvas.";
    QTest::newRow("5") << 5 << "Tabla de distancias entre provincias.";
    QTest::newRow("6") << 6 << "Datos para el modulo de telefonos de interes.";
    QTest::newRow("7") << 7 << "Diseño del icono de Kovalis.";
    QTest::newRow("8") << 8 << "Ayuda en la seccion de calculos de neumáticos.";
    QTest::newRow("9") << 9 << "Aportación de la tabla de comparativa de rendimientos.";
    QTest::newRow("10") << 10 << "Introducción de teléfonos para el modulo de teléfonos de interes.";
    QTest::newRow("11") << 11 << "Textos sobre primeros auxilios.";
}

void TstInformacion::colaboraciones()
{
    QFETCH(int, indice);
    QFETCH(QString, mensaje);
    kovtest::Entorno entorno;
    entorno.activarLog();
    auto w = abrir(QStringLiteral("Colaboradores"));
    // Exactly 11 buttons are named cmdColaboracion_ followed by digits.
    QCOMPARE(w->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^cmdColaboracion_\\d+$"))).size(), 11);
    w->show();
    // The button is looked up by index: indice 4 finds cmdColaboracion_4.
    auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdColaboracion_%1").arg(indice));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    // One click gives exactly one message with that text and only an Aceptar button, and the
    // window stays open.
    QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{mensaje});
    QCOMPARE(entorno.dialogos().mensajes.at(0).botones, kov::ui::Botones::Aceptar);
    QVERIFY(w->isVisible());
    // Only the opening entry: the window stays open.
    QCOMPARE(entorno.log().size(), 1);
    // Indexes outside 1..11 show nothing.
    w->cmdColaboracion_Click(0);
    w->cmdColaboracion_Click(12);
    // The count is still the single message from the button click.
    QCOMPARE(entorno.dialogos().mensajes.size(), 1);
}

QTEST_MAIN(TstInformacion)
#include "tst_informacion.moc"
