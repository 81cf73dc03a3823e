// Every registered window opened on a 1366x768 screen fits it, frame
// included, shows every menu of its menu bar, keeps every control inside it
// (and inside the control around it), and every control the keyboard
// reaches in it has a name a screen reader reads (no two boxes alike, by
// their names or by the captions that name them; a result label read by the
// value it shows); once long messages are in the labels it writes into, it
// keeps its width, still fits and keeps every control inside; message boxes
// wrap long texts within a smaller screen.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "LecturaAccesible.h"

#include "base/Estado.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/DialogosQt.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Windows of other parts of the program known not to fit yet: they are
// reported (skipped with their size) rather than failing the suite. Any
// other window that does not fit fails.
const QStringList kPendientes = {};

// A long message, as a window may put in the label of its result or
// state: twice the update window's refusal of an address that is not
// https, one of the longest the program writes there.
const QString kMensajeLargo = QStringLiteral(
    "ERROR: La URL de actualización debe empezar por https://. Por seguridad no se buscan ni se descargan "
    "actualizaciones por otra vía. ERROR: La URL de actualización debe empezar por https://. Por seguridad no "
    "se buscan ni se descargan actualizaciones por otra vía.");

// Menus the menu bar cannot show (hidden behind its overflow button or cut
// at its right edge).
QStringList menusOcultos(QWidget* w)
{
    QStringList ocultos;
    for (QMenuBar* barra : w->findChildren<QMenuBar*>()) {
        if (!barra->isVisibleTo(w))
            continue;
        for (QAction* a : barra->actions()) {
            const QRect r = barra->actionGeometry(a);
            if (a->isVisible() && !a->isSeparator() && (r.isEmpty() || !barra->rect().contains(r)))
                ocultos << a->text().remove(u'&');
        }
        auto* extension = barra->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (extension && extension->isVisibleTo(barra))
            ocultos << QStringLiteral("(botón de desbordamiento visible)");
    }
    return ocultos;
}

// Whether `c` is shown inside the viewport of a scroll area below `w`: it
// may stand out of the viewport, which scrolls it into sight.
bool desplazable(QWidget* c, QWidget* w)
{
    for (QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The visible controls of a window (labels, boxes, buttons, grids, frames
// and the parts they are made of) that stand out of the window, or out of
// the control they lie in, which cuts them on screen just the same. A part
// with no size (the corner of a grid without row headers) shows nothing.
QStringList fueraDeSitio(QWidget* w)
{
    QStringList fuera;
    const auto describir = [](QWidget* c, const QRect& r, const QString& donde, const QRect& marco) {
        return QStringLiteral("%1 (%2) en %3,%4 %5x%6 sale de %7 (%8x%9)")
            .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(donde)
            .arg(marco.width())
            .arg(marco.height());
    };
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || !c->isVisibleTo(w) || c->size().isEmpty() || desplazable(c, w))
            continue;
        const QRect enVentana(c->mapTo(w, QPoint(0, 0)), c->size());
        QWidget* padre = c->parentWidget();
        if (!w->rect().contains(enVentana))
            fuera << describir(c, enVentana, QStringLiteral("la ventana"), w->rect());
        else if (padre != w && !padre->rect().contains(c->geometry()))
            fuera << describir(c, c->geometry(), padre->objectName(), padre->rect());
    }
    return fuera;
}

// The edit boxes, lists to type into and spin boxes of a window.
QList<QWidget*> cajas(QWidget* w)
{
    QList<QWidget*> r;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const bool caja = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)
            || qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c);
        if (!caja || !c->isVisibleTo(w))
            continue;
        if (qobject_cast<QComboBox*>(c->parentWidget()) || qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
            continue;
        r << c;
    }
    return r;
}

// The name the program gives a box (a combo box is read on this desktop by
// its value and the label that names it instead).
QString nombrePropio(QWidget* c)
{
    QString n = c->accessibleName();
    if (n.isEmpty())
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c))
            n = a->text(QAccessible::Name);
    return n.trimmed();
}

// The texts `texto` gives two or more boxes of a window.
QStringList repetidos(QWidget* w, QString (*texto)(QWidget*))
{
    QHash<QString, QStringList> porTexto;
    for (QWidget* c : cajas(w))
        porTexto[texto(c)] << c->objectName();
    QStringList repetidos;
    for (auto it = porTexto.cbegin(); it != porTexto.cend(); ++it)
        if (it.value().size() > 1)
            repetidos << QStringLiteral("\"%1\" (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
    repetidos.sort();
    return repetidos;
}

// Result labels (read by their value, described by their purpose) whose
// name is not the text they show: an empty one must not borrow the caption
// of its frame or of the label that names it.
QStringList resultadosMalLeidos(QWidget* w)
{
    QStringList mal;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->accessibleName().isEmpty() || l->accessibleDescription().isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
        if (a && a->text(QAccessible::Name) != l->text())
            mal << QStringLiteral("%1 muestra \"%2\" y se lee \"%3\"").arg(l->objectName(), l->text(),
                                                                           a->text(QAccessible::Name));
    }
    return mal;
}

} // namespace

class TstTamanoVentanas : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
    void cabeEnPantalla_data();
    void cabeEnPantalla();
    void resultadoLeidoPorSuValor_data();
    void resultadoLeidoPorSuValor();
    void actualizarTrasRechazo();
    void mensajeLargoCabe();
};

void TstTamanoVentanas::pantallas()
{
    const auto ps = QGuiApplication::screens();
    QCOMPARE(ps.size(), 2);
    QCOMPARE(ps[0]->geometry().size(), QSize(1366, 768));
    QCOMPARE(ps[1]->geometry().size(), QSize(1280, 720));
}

void TstTamanoVentanas::cabeEnPantalla_data() { kovtest::filaPorVentana(); }

void TstTamanoVentanas::cabeEnPantalla()
{
    QFETCH(QString, nombre);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion; // windows opened by this one are not shown
    std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QApplication::processEvents();
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect marco = w->frameGeometry();
    const QString tamano = QStringLiteral("%1 (%2) mide %3x%4 con el marco; la pantalla %5x%6")
                               .arg(nombre, w->objectName())
                               .arg(marco.width())
                               .arg(marco.height())
                               .arg(pantalla.width())
                               .arg(pantalla.height());
    const bool cabe = marco.width() <= pantalla.width() && marco.height() <= pantalla.height();
    if (!cabe && kPendientes.contains(nombre))
        QSKIP(qPrintable(QStringLiteral("NO CABE (pendiente): ") + tamano));
    QVERIFY2(cabe, qPrintable(QStringLiteral("NO CABE: ") + tamano));

    // Every control the keyboard reaches has a name for screen readers (its
    // text, a label that names it as buddy, or an accessible name). The edit
    // box inside a combo box or spin box speaks for its owner; a label that
    // shows a result may be empty while its description says what it holds.
    QStringList sinNombre;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w.get()) || !c->isEnabled())
            continue;
        if (qobject_cast<QComboBox*>(c->parentWidget()) || qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        // A result that shows nothing yet is read by its purpose.
        const bool nombrado = a
            && (!a->text(QAccessible::Name).trimmed().isEmpty()
                || (qobject_cast<QLabel*>(c) && !a->text(QAccessible::Description).trimmed().isEmpty()));
        if (!nombrado)
            sinNombre << QStringLiteral("%1 (%2)").arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()));
    }
    QVERIFY2(sinNombre.isEmpty(), qPrintable(nombre + QStringLiteral(": sin nombre accesible: ") + sinNombre.join(QStringLiteral(", "))));

    QStringList fallos;
    if (const QStringList ocultos = menusOcultos(w.get()); !ocultos.isEmpty())
        fallos << tamano + QStringLiteral("; menús que no se ven: ") + ocultos.join(QStringLiteral(", "));
    if (const QStringList r = repetidos(w.get(), nombrePropio); !r.isEmpty())
        fallos << QStringLiteral("cajas con el mismo nombre accesible: ") + r.join(QStringLiteral("; "));
    if (const QStringList r = repetidos(w.get(), kovtest::nombreLeido); !r.isEmpty())
        fallos << QStringLiteral("cajas que un lector de pantalla lee igual: ") + r.join(QStringLiteral("; "));
    fallos << resultadosMalLeidos(w.get());
    fallos << fueraDeSitio(w.get());
    QVERIFY2(fallos.isEmpty(), qPrintable(nombre + QStringLiteral(": ") + fallos.join(QStringLiteral("; "))));

    // A long message in every label the window writes its results and
    // messages into: the window keeps its width and still fits.
    QStringList etiquetas;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (kov::ui::esEtiquetaResultado(l)) {
            l->setText(kMensajeLargo);
            etiquetas << l->objectName();
        }
    QApplication::processEvents();
    const QRect conMensajes = w->frameGeometry();
    QVERIFY2(conMensajes.width() == marco.width() && conMensajes.height() <= pantalla.height(),
             qPrintable(QStringLiteral("%1 mide %2x%3 con un mensaje largo en %4; antes, %5x%6")
                            .arg(nombre)
                            .arg(conMensajes.width())
                            .arg(conMensajes.height())
                            .arg(etiquetas.join(QStringLiteral(", ")))
                            .arg(marco.width())
                            .arg(marco.height())));
    const QStringList fuera = fueraDeSitio(w.get());
    QVERIFY2(fuera.isEmpty(), qPrintable(nombre + QStringLiteral(" con un mensaje largo: ") + fuera.join(QStringLiteral("; "))));
    w->hide();
}

void TstTamanoVentanas::resultadoLeidoPorSuValor_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QStringList>("claves"); // toolbar keys clicked first
    QTest::addColumn<bool>("vacia");
    QTest::newRow("marchas: vacía en el marco Coche 1")
        << "RelacionesMarchas" << "VelCorteCoche1_1" << QStringList{} << true;
    QTest::newRow("marchas: vacía en el marco Coche 2")
        << "RelacionesMarchas" << "VelCorteCoche2_5" << QStringList{} << true;
    QTest::newRow("asistente SQL: vacía en el marco de la ordenación")
        << "SQL_Asistente" << "Label8" << QStringList{} << true;
    QTest::newRow("marchas: calculada")
        << "RelacionesMarchas" << "VelCorteCoche1_1" << QStringList{"Ejemplo", "Calcular"} << false;
    QTest::newRow("rendimientos: con su valor inicial")
        << "CalculosRendimiento" << "lblResultado" << QStringList{} << false;
}

// A result label is read by the value it shows, an empty one by nothing
// (never by its frame's caption), and keeps its purpose as description.
void TstTamanoVentanas::resultadoLeidoPorSuValor()
{
    QFETCH(QString, ventana);
    QFETCH(QString, etiqueta);
    QFETCH(QStringList, claves);
    QFETCH(bool, vacia);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(ventana, nullptr));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* barra = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    for (const QString& clave : claves) {
        auto* accion = w->findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
        QVERIFY2(barra && accion, qPrintable(clave));
        QTest::mouseClick(barra->widgetForAction(accion), Qt::LeftButton);
    }
    auto* l = w->findChild<QLabel*>(etiqueta);
    QVERIFY(l);
    QCOMPARE(l->text().isEmpty(), vacia);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), l->text());
    QVERIFY(!a->text(QAccessible::Description).isEmpty());
}

// The update window with an http update address: "Buscar" puts the long
// refusal in "Acción:". The window keeps the width it opened with and stays
// on the screen, the refusal wraps and shows whole, and every control stays
// inside the window.
void TstTamanoVentanas::actualizarTrasRechazo()
{
    kovtest::Entorno e;
    kov::estado().Configuracion.UrlActualizacion = QStringLiteral("http://actualizaciones.example/");
    std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(QStringLiteral("Actualizar"), nullptr));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const int ancho = w->frameGeometry().width();
    QTest::mouseClick(kovtest::hijo<QPushButton>(w.get(), "cmdBuscar"), Qt::LeftButton);
    QApplication::processEvents();
    auto* accion = kovtest::hijo<QLabel>(w.get(), "lblAccion");
    QVERIFY2(accion->text().startsWith(QStringLiteral("ERROR: La URL de actualización debe empezar por https://")),
             qPrintable(accion->text()));
    QCOMPARE(e.dialogos().ultimoMensaje(), accion->text());
    QCOMPARE(w->frameGeometry().width(), ancho);
    QVERIFY(accion->wordWrap());
    QVERIFY2(accion->height() >= accion->heightForWidth(accion->width()),
             qPrintable(QStringLiteral("%1 de alto para %2").arg(accion->height()).arg(accion->heightForWidth(accion->width()))));
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(pantalla.contains(w->frameGeometry()));
    const QStringList fuera = fueraDeSitio(w.get());
    QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(QStringLiteral("; "))));
}

// A long message on a 1280-pixel screen: the box stays within the screen
// and the text is wrapped, not cut.
void TstTamanoVentanas::mensajeLargoCabe()
{
    kovtest::Entorno e;
    kov::ui::BackendReal real; // the real boxes
    const QString largo =
        QStringLiteral("No se ha podido abrir la base de datos de la aplicación. Puede restaurar una copia de "
                       "seguridad desde la utilidad de administración de la base de datos o volver a instalar "
                       "la base de datos que acompaña al programa.\nSegunda línea.");
    QWidget padre;
    padre.setScreen(QGuiApplication::screens().at(1));
    padre.move(QGuiApplication::screens().at(1)->geometry().topLeft());
    QRect caja;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        visto = true;
        caja = box->frameGeometry();
        box->done(QMessageBox::Ok);
    });
    padre.show();
    real.mensaje(&padre, largo, QStringLiteral("Kovalis"), kov::ui::Botones::Aceptar, kov::ui::Icono::Critico, false);
    QVERIFY(visto);
    const QRect pantalla = QGuiApplication::screens().at(1)->availableGeometry();
    QVERIFY2(caja.width() <= pantalla.width(), qPrintable(QString::number(caja.width())));
    QVERIFY(caja.height() <= pantalla.height());
}

// Two offscreen screens: 1366x768 for the windows, 1280x720 for the boxes.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pantallas.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [
        {"name": "A", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "B", "x": 1366, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TstTamanoVentanas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tamanoventanas.moc"
