// The power-curve worksheet window: example data and calculation through
// its commands, the failure messages, the stubs, scrolling, its log entries
// and the windows that open it.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/Principal.h"
#include "base/Compartido.h"
#include "curves/core/HojaCurvas.h"
#include "kit/RegistroVentanas.h"
#include "kit/VentanaComandos.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

using kov::curvas::HojaCurvas;

namespace {

// Expected texts of the two failure messages. fallos compares the dialog texts with them in order,
// and derives each expected log entry by prefixing "ERROR|" and removing the final point with
// kov::SinPuntoFinal.
const QString kParte1 = QStringLiteral("Curvas(CalcularParte1): Error sin determinar.");
const QString kParte2 = QStringLiteral("Curvas(CalcularParte2): Error sin determinar.");

// Each call opens a new window by its registered name "Curvas". The returned unique_ptr owns the
// dialog, so the window is destroyed when the test's scope ends.
std::unique_ptr<QDialog> abrirCurvas() { return kovtest::abrirVentana(QStringLiteral("Curvas")); }

void pulsar(QWidget* v, const QString& accion) { QVERIFY2(kovtest::pulsar(v, accion), qPrintable(accion)); }

QString textoCelda(QWidget* v, const QString& celda) { return kovtest::texto(v, celda); }

using kovtest::entradasLog;

// Builds the table of expected cell texts from lines of the form "cell<TAB>text". A line without
// exactly one tab, such as a trailing empty one, is skipped, and a repeated cell keeps its later
// text. A file that cannot be opened gives an empty hash, which the size check for 310 entries in
// ejemploYCalcular then rejects.
QHash<QString, QString> esperado()
{
    QHash<QString, QString> h;
    QFile f(kovtest::datosPrueba("curves/curvas_ejemplo.txt"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& linea : f.readAll().split('\n'))
            if (const auto partes = linea.split('\t'); partes.size() == 2)
                h.insert(QString::fromUtf8(partes[0]), QString::fromUtf8(partes[1]));
    return h;
}

} // namespace

// QtTest calls init and cleanup around every test function and every data row, so each row works
// with its own Entorno and its own dialog and log records.
class TstCurvasVentana : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ejemploYCalcular();
    void fallos_data();
    void fallos();
    void comandosSencillos_data();
    void comandosSencillos();
    void clavesExactas();
    void desplazamiento();
    void entradaYSalida();
    void seAbreDesdeSusLineas();

private:
    std::unique_ptr<kovtest::Entorno> entorno_;
};

void TstCurvasVentana::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    // Logging is on before any window opens. entradaYSalida and fallos compare whole log lists,
    // and those lists include the entry written when the window opens.
    entorno_->activarLog();
}

void TstCurvasVentana::cleanup() { entorno_.reset(); }

void TstCurvasVentana::ejemploYCalcular()
{
    auto v = abrirCurvas();
    QVERIFY(v);
    pulsar(v.get(), "Toolbar1_Ejemplo");
    // After the example command the window holds 55 line edits. Each input named by
    // HojaCurvas::entradas shows the example value at the same index, and every result cell reads
    // "0" until a calculation runs.
    QCOMPARE(v->findChildren<QLineEdit*>().size(), 55);
    for (int i = 0; i < HojaCurvas::entradas().size(); ++i)
        QCOMPARE(textoCelda(v.get(), HojaCurvas::entradas().at(i)), HojaCurvas::datosEjemplo().at(i));
    for (const QString& r : HojaCurvas::resultados())
        QCOMPARE(textoCelda(v.get(), r), QString("0"));

    // After calculating, every one of the 310 cells in the expected table must match its text
    // exactly. Any message dialog shown during the calculation fails the test.
    pulsar(v.get(), "menuCalcular");
    const auto tabla = esperado();
    QCOMPARE(tabla.size(), 310);
    for (auto it = tabla.cbegin(); it != tabla.cend(); ++it)
        QVERIFY2(textoCelda(v.get(), it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
    // Screen readers read the value a result shows.
    QAccessibleInterface* d2 = QAccessible::queryAccessibleInterface(v->findChild<QLabel*>("d2"));
    QVERIFY(d2);
    QCOMPARE(d2->text(QAccessible::Name), QString("12,72265"));
    QCOMPARE(v->findChild<QLabel*>("lblTituloVelocidades")->text(), QString("Velocidad a 4500rpm en función de marcha"));
}

void TstCurvasVentana::fallos_data()
{
    QTest::addColumn<bool>("ejemplo");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QStringList>("mensajes");
    // In each "cell=text" entry, an empty right side means the cell must show nothing after the
    // run.
    QTest::addColumn<QStringList>("celdas"); // cell=text after the run
    // A failing cell and every later one of its procedure show no figure; the
    // acceleration table, which reads the run speeds the first procedure
    // leaves empty then, fails in its turn.
    QTest::newRow("nothing typed") << false << QStringList{} << QStringList{kParte1, kParte2}
                                   << QStringList{"c2=", "b36=", "b54=", "p58="};
    QTest::newRow("speed not a number in the road table")
        << true << QStringList{"g35=x"} << QStringList{kParte1, kParte2}
        << QStringList{"j31=218", "f44=9435", "g36=", "l44=", "c52=", "c53=", "b54=", "c54="};
    // Zero weight fails only the second procedure. The first procedure's results still show
    // (b36=0, b56=1,07), while b57 and p58 stay empty.
    QTest::newRow("zero weight") << true << QStringList{"b46=0"} << QStringList{kParte2}
                                 << QStringList{"b36=0", "b56=1,07", "b57=", "p58="};
    QTest::newRow("points grouping wrongly") << true << QStringList{"b2=0.28.96"} << QStringList{kParte1, kParte2}
                                             << QStringList{"c2=", "b54=", "b58="};
    // A single point is read as a decimal mark, so no message appears and c2 shows 0,07860. By
    // contrast, "0.28.96" in the row above fails both parts.
    QTest::newRow("lone point is a decimal mark") << true << QStringList{"b2=0.2896"} << QStringList{}
                                                  << QStringList{"c2=0,07860", "b54=280", "b58=0,00", "p58=13,81"};
}

void TstCurvasVentana::fallos()
{
    QFETCH(bool, ejemplo);
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, mensajes);
    QFETCH(QStringList, celdas);
    auto v = abrirCurvas();
    if (ejemplo)
        pulsar(v.get(), "menuEjemplo");
    for (const QString& c : cambios)
        v->findChild<QLineEdit*>(c.section('=', 0, 0))->setText(c.section('=', 1));
    pulsar(v.get(), "Toolbar1_Calcular");
    QCOMPARE(entorno_->dialogos().textosMensajes(), mensajes);
    QStringList errores;
    // Every message shown must also appear in the log as an ERROR entry, in the same order and
    // without its final point. The entry written on opening is removed first, so only these
    // entries remain to compare.
    for (const QString& m : mensajes)
        errores << "ERROR|" + kov::SinPuntoFinal(m);
    QStringList log = entradasLog(*entorno_);
    log.removeAll("INFORMACION|Entrada a curvas de potencia");
    QCOMPARE(log, errores);
    for (const QString& c : celdas)
        QCOMPARE(c.section('=', 0, 0) + "=" + textoCelda(v.get(), c.section('=', 0, 0)), c);
}

void TstCurvasVentana::comandosSencillos_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("mensaje");
    const QString noDisponible = QStringLiteral("Opcion no disponible por el momento.");
    const QString noImplementada = QStringLiteral("Opcion no implementada por el momento.");
    QTest::newRow("menu help") << "menuTemasAyuda" << noDisponible;
    QTest::newRow("key help") << "Toolbar1_Ayuda" << noDisponible;
    QTest::newRow("menu graphs") << "menuMostrarGraficas" << noImplementada;
    // Each of these four toolbar keys gets its own row, named after the key, with the action
    // "Toolbar1_" plus that key.
    for (const char* clave : {"Graficos", "Inicializar", "Guardar", "Imprimir"})
        QTest::newRow(clave) << QStringLiteral("Toolbar1_") + clave << noImplementada;
}

void TstCurvasVentana::comandosSencillos()
{
    QFETCH(QString, accion);
    QFETCH(QString, mensaje);
    auto v = abrirCurvas();
    pulsar(v.get(), "menuEjemplo");
    pulsar(v.get(), accion);
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{mensaje});
    // After a stub command the example values remain: weight b46 is still 14000 and result c2 is
    // still 0. So the stub neither clears the sheet nor calculates.
    QCOMPARE(textoCelda(v.get(), "b46"), QString("14000"));
    QCOMPARE(textoCelda(v.get(), "c2"), QString("0"));
}

void TstCurvasVentana::clavesExactas()
{
    auto v = abrirCurvas();
    auto* w = qobject_cast<kov::ui::VentanaComandos*>(v.get());
    QVERIFY(w);
    pulsar(v.get(), "menuEjemplo");
    // Toolbar keys match only with exact case. "calcular" and "AYUDA" show nothing and leave c2 at
    // 0, while "AcercaDe" shows a five-line text split at CR LF.
    w->Toolbar1_ButtonClick("calcular");
    w->Toolbar1_ButtonClick("AYUDA");
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
    QCOMPARE(textoCelda(v.get(), "c2"), QString("0"));
    w->Toolbar1_ButtonClick("AcercaDe");
    const QStringList lineas = entorno_->dialogos().ultimoMensaje().split("\r\n");
    QCOMPARE(lineas.size(), 5);
    QCOMPARE(lineas.first(), QString("Curvas de Potencia versión 1.2"));
}

void TstCurvasVentana::desplazamiento()
{
    auto v = abrirCurvas();
    auto* area = v->findChild<QScrollArea*>();
    QVERIFY(area);
    QScrollBar* barra = area->verticalScrollBar();
    QVERIFY(barra->maximum() > 0); // the sheet is taller than the window
    // The window fits a 1366 by 768 screen even though the sheet needs a scroll bar.
    QVERIFY(v->height() <= 768 && v->width() <= 1366);
    // Records objectName@y for every label and line edit, with y mapped into window coordinates.
    // Comparing two snapshots shows whether scrolling back restored every position.
    const auto posiciones = [&] {
        QStringList p;
        for (QWidget* w : v->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w))
                p << w->objectName() + "@" + QString::number(w->mapTo(v.get(), QPoint(0, 0)).y());
        return p;
    };
    const QStringList antes = posiciones();
    const QRect barraHerramientas = v->findChild<QToolBar*>("Toolbar1")->geometry();
    const QRect geometriaBarra = barra->geometry();
    QLabel* ultima = v->findChild<QLabel*>("b58");
    const int yAntes = ultima->mapTo(v.get(), QPoint(0, 0)).y();

    // One page down moves the last row up by exactly the bar's new value, while the toolbar and
    // the bar itself keep their geometry, so only the sheet scrolls. One page up then restores
    // every position.
    barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(barra->value() > 0);
    QCOMPARE(ultima->mapTo(v.get(), QPoint(0, 0)).y(), yAntes - barra->value());
    QCOMPARE(v->findChild<QToolBar*>("Toolbar1")->geometry(), barraHerramientas);
    QCOMPARE(barra->geometry(), geometriaBarra);
    barra->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(posiciones(), antes);

    // At the end of the range the last row is inside the visible area.
    barra->setValue(barra->maximum());
    // The viewport's rectangle in window coordinates, compared with the bottom pixel row of label
    // b58.
    const QRect visible(area->viewport()->mapTo(v.get(), QPoint(0, 0)), area->viewport()->size());
    const QPoint abajo = ultima->mapTo(v.get(), QPoint(0, ultima->height() - 1));
    QVERIFY(visible.contains(abajo));
}

void TstCurvasVentana::entradaYSalida()
{
    {
        auto v = abrirCurvas();
        // Closing with the close box writes the entry on opening and nothing more, so the log
        // holds exactly one entry after the dialog is destroyed.
        v->close(); // the frame's close box
    }
    QCOMPARE(entradasLog(*entorno_), QStringList{"INFORMACION|Entrada a curvas de potencia"});
    auto v = abrirCurvas();
    // Salir hides the window, and the last log entry is the exit entry.
    pulsar(v.get(), "Toolbar1_Salir");
    QVERIFY(!v->isVisible());
    QCOMPARE(entradasLog(*entorno_).last(), QString("INFORMACION|Salida de curvas de potencia"));
}

void TstCurvasVentana::seAbreDesdeSusLineas()
{
    kovtest::GuionVentanas guion;
    kov::app::Principal p;
    p.EjecutaProceso(58);
    auto calculadora = std::unique_ptr<QDialog>(kov::ui::RegistroVentanas::crear("Molvane", nullptr));
    QVERIFY(calculadora);
    pulsar(calculadora.get(), "menuCurvasPotencia");
    // Process 58 of the main program and the Molvane window's menuCurvasPotencia command each open
    // "Curvas" once. GuionVentanas records them as two entries, and no message is shown.
    QCOMPARE(guion.abiertas, (QStringList{"Curvas", "Curvas"}));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

QTEST_MAIN(TstCurvasVentana)
#include "tst_curvas_ventana.moc"
