// What the kit gives every window for the keyboard and for screen readers:
// Enter on a toolbar key, Tab into an option group at its checked button,
// Ctrl+Tab out of a text box, the toolbar's spoken name and the mark a
// focused value label shows. (Password
// boxes: tst_lector_contrasenas; every window's keys: tst_teclas_accesibles.)
#include "ControlesPrueba.h"
#include "Entorno.h"

#include "base/Estado.h"
#include "kit/Controles.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kovtest;

namespace {

void activar(QWidget* v)
{
    QApplication::setActiveWindow(v);
    QVERIFY(QTest::qWaitForWindowActive(v));
}

QToolButton* teclaDeBarra(QWidget* v, const QString& clave)
{
    auto* barra = hijo<QToolBar>(v, "Toolbar1");
    return qobject_cast<QToolButton*>(
        barra->widgetForAction(hijo<QAction>(v, QStringLiteral("Toolbar1_") + clave)));
}

void configurarMoneda()
{
    auto& c = kov::estado().Configuracion;
    c.Moneda = QStringLiteral("Pesetas");
    c.DecimalesEuro = 2;
    c.CaracterInicializacion = QStringLiteral("0");
    c.VentanaInicio = QStringLiteral("Principal");
    c.PrecioGasolina = QStringLiteral("131");
    c.PrecioGasoil = QStringLiteral("119");
    kov::estado().PrecioGasolinaActual = QStringLiteral("131");
    kov::estado().PrecioGasoilActual = QStringLiteral("119");
}

// The control Tab leaves from to reach `w` (the nearest before it that Tab
// stops at, outside `fuera`).
QWidget* anteriorEnTabulacion(QWidget* w, const QList<QWidget*>& fuera)
{
    for (QWidget* p = w->previousInFocusChain(); p && p != w; p = p->previousInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled() && !fuera.contains(p))
            return p;
    return nullptr;
}

} // namespace

class TstAccesibilidad : public QObject {
    Q_OBJECT
private slots:
    void intro_en_tecla_de_barra_data();
    void intro_en_tecla_de_barra();
    void introEnBotonEnfocado_data();
    void introEnBotonEnfocado();
    void tabuladorAlGrupoDeOpciones_data();
    void tabuladorAlGrupoDeOpciones();
    void nombreDeLaBarra();
    void ctrlTabSaleDelTexto_data();
    void ctrlTabSaleDelTexto();
    void marcaDeFoco_data();
    void marcaDeFoco();
};

void TstAccesibilidad::intro_en_tecla_de_barra_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::newRow("intro") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("intro del teclado numerico") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter on the focused toolbar key of the credit simulator presses it, as
// Space does: "Ejemplo" fills the boxes, "Calcular" works out the payment.
void TstAccesibilidad::intro_en_tecla_de_barra()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    Entorno e;
    configurarMoneda();
    auto v = abrirVentana(QStringLiteral("SimuladorCredito"));
    QVERIFY(v);
    activar(v.get());
    const auto pulsarCon = [&](const QString& clave) {
        QToolButton* b = teclaDeBarra(v.get(), clave);
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    };
    QCOMPARE(texto(v.get(), QStringLiteral("lblMensualidad")), QStringLiteral("0"));
    pulsarCon(QStringLiteral("Ejemplo"));
    QCOMPARE(texto(v.get(), QStringLiteral("txtEntrada")), QStringLiteral("1000000"));
    QCOMPARE(texto(v.get(), QStringLiteral("lblMensualidad")), QStringLiteral("0"));
    pulsarCon(QStringLiteral("Calcular"));
    QVERIFY(texto(v.get(), QStringLiteral("lblMensualidad")) != QStringLiteral("0"));
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
    // With Ctrl held the key keeps its usual meaning: "Salir" stays unpressed.
    QToolButton* salir = teclaDeBarra(v.get(), QStringLiteral("Salir"));
    salir->setFocus(Qt::TabFocusReason);
    QTest::keyClick(salir, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores) | Qt::ControlModifier);
    QVERIFY(v->isVisible());
}

void TstAccesibilidad::introEnBotonEnfocado_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    const int intro = Qt::Key_Return, numerico = Qt::Key_Enter, nada = Qt::NoModifier, teclado = Qt::KeypadModifier;
    // No default button at all: Enter did nothing.
    QTest::newRow("Registrar: Aplicar") << "Registrar" << "cmdAplicar" << intro << nada;
    QTest::newRow("Registrar: Cancelar, intro numérico") << "Registrar" << "cmdCancelar" << numerico << teclado;
    // Another button is the default: Enter pressed that one.
    QTest::newRow("Buscar Actualizaciones: Salir") << "Actualizar" << "cmdSalir" << intro << nada;
    QTest::newRow("opciones avanzadas: Cancelar") << "pwdAdmin" << "cmdCancelar" << intro << nada;
}

// Enter on a focused button presses that button, as Space does, in every
// window: whether or not the button is its dialog's default, and never the
// default one instead.
void TstAccesibilidad::introEnBotonEnfocado()
{
    QFETCH(QString, ventana);
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    Entorno e;
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    activar(v.get());
    QStringList pulsados;
    for (QPushButton* b : v->findChildren<QPushButton*>())
        connect(b, &QPushButton::clicked, v.get(), [&pulsados, b] { pulsados << b->objectName(); });
    auto* b = hijo<QPushButton>(v.get(), boton);
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
    QTest::keyClick(b, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(pulsados, QStringList{boton});
}

void TstAccesibilidad::tabuladorAlGrupoDeOpciones_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("primera"); // first of the group in the Tab order
    QTest::addColumn<QString>("marcada"); // checked at opening
    QTest::newRow("grupo de botones") << "KmPagado" << "optDiesel" << "optGasolina";
    QTest::newRow("botones de un mismo marco") << "EuroCalculadora" << "optEuros" << "optPesetas";
}

// Tab into an option group lands on its checked button; the arrow keys move
// the check within it, and Tab then comes back to the newly checked one.
void TstAccesibilidad::tabuladorAlGrupoDeOpciones()
{
    QFETCH(QString, ventana);
    QFETCH(QString, primera);
    QFETCH(QString, marcada);
    Entorno e;
    configurarMoneda();
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    activar(v.get());
    auto* uno = hijo<QRadioButton>(v.get(), primera);
    auto* marcado = hijo<QRadioButton>(v.get(), marcada);
    QVERIFY(marcado->isChecked());
    QWidget* antes = anteriorEnTabulacion(uno, {uno, marcado});
    QVERIFY(antes);
    antes->setFocus(Qt::TabFocusReason);
    QTest::keyClick(antes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), marcado);

    QTest::keyClick(marcado, Qt::Key_Up);
    QVERIFY(uno->isChecked());
    QCOMPARE(QApplication::focusWidget(), uno);
    QTest::keyClick(uno, Qt::Key_Tab);
    QWidget* despues = QApplication::focusWidget();
    QVERIFY(despues != uno && despues != marcado);
    QTest::keyClick(despues, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), uno);
    // Shift+Tab from after the group also lands on the checked one.
    QTest::keyClick(uno, Qt::Key_Down);
    QVERIFY(marcado->isChecked());
    QTest::keyClick(marcado, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), marcado);
}

// A screen reader names the toolbar of a window "Barra de herramientas". It
// gets it as a named group: the desktop's Spanish role names call the
// toolbar role "barra de estado" ("Barra de herramientas barra de estado").
void TstAccesibilidad::nombreDeLaBarra()
{
    Entorno e;
    configurarMoneda();
    auto v = abrirVentana(QStringLiteral("SimuladorCredito"));
    QVERIFY(v);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(hijo<QToolBar>(v.get(), "Toolbar1"));
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Grouping);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Barra de herramientas"));
}

void TstAccesibilidad::ctrlTabSaleDelTexto_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("tabEscribe"); // Tab writes a tab into the text
    QTest::addColumn<QString>("siguiente"); // the control after the box
    QTest::addColumn<QString>("anterior");  // the control before it
    QTest::newRow("editor de textos") << "Editor" << "Text1" << true << "Toolbar1_Salir" << "Toolbar1_Ayuda";
    QTest::newRow("texto de un correo") << "EnviarEmail" << "txtTexto" << false << "" << "";
}

// Real keys in a multi-line text box: Tab writes a tab where the box keeps
// Tab (the editor's), Ctrl+Tab leaves for the next control and Tab walks on
// through the window, Shift+Tab comes back, Ctrl+Shift+Tab leaves backwards;
// neither writes into the text.
void TstAccesibilidad::ctrlTabSaleDelTexto()
{
    QFETCH(QString, ventana);
    QFETCH(QString, caja);
    QFETCH(bool, tabEscribe);
    QFETCH(QString, siguiente);
    QFETCH(QString, anterior);
    Entorno e;
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    activar(v.get());
    auto* texto = hijo<QPlainTextEdit>(v.get(), caja);
    texto->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), texto);
    QTest::keyClicks(texto, QStringLiteral("hola"));
    QTest::keyClick(texto, Qt::Key_Tab);
    QCOMPARE(texto->toPlainText(), tabEscribe ? QStringLiteral("hola\t") : QStringLiteral("hola"));
    QCOMPARE(QApplication::focusWidget() == texto, tabEscribe);
    texto->setFocus(Qt::TabFocusReason);

    QTest::keyClick(texto, Qt::Key_Tab, Qt::ControlModifier);
    QWidget* despues = QApplication::focusWidget();
    QVERIFY(despues && despues != texto);
    if (!siguiente.isEmpty())
        QCOMPARE(despues->objectName(), siguiente);
    QTest::keyClick(despues, Qt::Key_Tab);
    QWidget* otro = QApplication::focusWidget();
    QVERIFY(otro != despues && otro != texto);
    QTest::keyClick(otro, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), despues);
    QTest::keyClick(despues, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), texto);

    QTest::keyClick(texto, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* antes = QApplication::focusWidget();
    QVERIFY(antes && antes != texto);
    if (!anterior.isEmpty())
        QCOMPARE(antes->objectName(), anterior);
    QTest::keyClick(antes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), texto);
    QCOMPARE(texto->toPlainText(), tabEscribe ? QStringLiteral("hola\t") : QStringLiteral("hola"));
}

void TstAccesibilidad::marcaDeFoco_data()
{
    QTest::addColumn<QString>("clase");
    QTest::newRow("valor") << "valor";
    QTest::newRow("resultado, de fondo blanco") << "resultado";
    QTest::newRow("etiqueta propia con parada de Tab") << "propia";
}

// A value label that Tab reaches shows it has the focus: a frame of the
// highlight colour around its edge, gone when the focus leaves. It keeps its
// size, and a screen reader hears it as before.
void TstAccesibilidad::marcaDeFoco()
{
    QFETCH(QString, clase);
    Entorno e;
    QDialog v;
    auto* capa = new QVBoxLayout(&v);
    auto* caja = kov::ui::cajaTexto(&v, QStringLiteral("txtDato"), QStringLiteral("Dato"));
    QLabel* l = nullptr;
    if (clase == QLatin1String("valor")) {
        l = kov::ui::etiquetaValor(&v, QStringLiteral("lblValor"), QStringLiteral("Valor del dato"));
    } else if (clase == QLatin1String("resultado")) {
        l = kov::ui::etiquetaResultado(&v, QStringLiteral("lblValor"), QStringLiteral("Valor del dato"));
    } else {
        l = new QLabel(&v);
        l->setFocusPolicy(Qt::TabFocus);
    }
    l->setText(QStringLiteral("1.234,50"));
    capa->addWidget(caja);
    capa->addWidget(l);
    v.show();
    activar(&v);
    caja->setFocus(Qt::OtherFocusReason);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    QVERIFY(a);
    const QStringList oido{a->text(QAccessible::Name), a->text(QAccessible::Description),
                           QString::number(a->role())};
    const QSize tam = l->size();
    const QColor marca = l->palette().color(QPalette::Active, QPalette::Highlight);
    // The pixels along the middle of each edge, two deep.
    const auto borde = [&] {
        const QImage im = l->grab().toImage();
        const int w = im.width(), h = im.height();
        QList<QColor> r;
        for (int d = 0; d < 2; ++d)
            r << im.pixelColor(d, h / 2) << im.pixelColor(w - 1 - d, h / 2) << im.pixelColor(w / 2, d)
              << im.pixelColor(w / 2, h - 1 - d);
        return r;
    };
    const QList<QColor> sinFoco = borde();
    QVERIFY(!sinFoco.contains(marca));

    QTest::keyClick(caja, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), l);
    QCOMPARE(borde(), QList<QColor>(8, marca));
    QCOMPARE(l->size(), tam);
    QCOMPARE((QStringList{a->text(QAccessible::Name), a->text(QAccessible::Description), QString::number(a->role())}),
             oido);

    QTest::keyClick(l, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), caja);
    QCOMPARE(borde(), sinFoco);
    QCOMPARE(l->size(), tam);
}

QTEST_MAIN(TstAccesibilidad)
#include "tst_accesibilidad.moc"
