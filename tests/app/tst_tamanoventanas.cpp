// Every registered window opened on a 1366x768 screen fits it, frame
// included, and every control the keyboard reaches in it has a name a
// screen reader reads; message boxes wrap long texts within a smaller screen.
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/shared/Estado.h"
#include "platform/Dialogos.h"
#include "platform/ui/DialogosQt.h"
#include "platform/ui/RegistroVentanas.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Windows of other parts of the program known not to fit yet: they are
// reported (skipped with their size) rather than failing the suite. Any
// other window that does not fit fails.
const QStringList kPendientes = {};

} // namespace

class TstTamanoVentanas : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
    void cabeEnPantalla_data();
    void cabeEnPantalla();
    void mensajeLargoCabe();
};

void TstTamanoVentanas::pantallas()
{
    const auto ps = QGuiApplication::screens();
    QCOMPARE(ps.size(), 2);
    QCOMPARE(ps[0]->geometry().size(), QSize(1366, 768));
    QCOMPARE(ps[1]->geometry().size(), QSize(1280, 720));
}

void TstTamanoVentanas::cabeEnPantalla_data()
{
    QTest::addColumn<QString>("nombre");
    for (const QString& n : kov::ui::RegistroVentanas::nombres())
        QTest::newRow(qPrintable(n)) << n;
}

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
    w->hide();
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
