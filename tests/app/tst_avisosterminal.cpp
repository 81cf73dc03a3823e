// With a screen reader listening, nothing is printed on the terminal: every
// registered window opened and gone through by keyboard (Tab from control
// to control, the arrows through each grid and list), and the file dialogs
// the program opens, each read whole as a screen reader reads it. Qt warns
// there when a window feeds it something wrong, such as a list answering
// for entries it does not have; the file dialogs' folder list is heard
// entry by entry as it shows them.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "EventosAccesibles.h"
#include "GuionVentanas.h"

#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

QStringList g_avisos;
QtMessageHandler g_anterior = nullptr;
QAccessible::UpdateHandler g_manejador = nullptr;

// Keeps every warning (and worse) Qt or the program prints, and prints it
// as before.
void recoger(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtDebugMsg && tipo != QtInfoMsg)
        g_avisos << texto;
    if (g_anterior)
        g_anterior(tipo, contexto, texto);
}

// What the desktop's bridge does with every accessibility event: it finds
// the object the event is about (a cell of a grid, an entry of a list).
void puente(QAccessibleEvent* e)
{
    if (QAccessibleInterface* i = e->accessibleInterface())
        i->text(QAccessible::Name);
    if (g_manejador)
        g_manejador(e);
}

// Warnings of the test platform itself, not of the program: the offscreen
// platform has no window manager to hand a window's size limits to, and says
// so for every fixed-size window it shows.
QStringList avisosDelPrograma()
{
    QStringList r;
    for (const QString& a : std::as_const(g_avisos))
        if (a != QLatin1String("This plugin does not support propagateSizeHints()"))
            r << a;
    return r;
}

// What a screen reader asks of a control as it reads it: its name and
// state, and the same of every part it holds, all the way down.
void leer(QAccessibleInterface* a, int profundidad = 0)
{
    if (!a || !a->isValid() || profundidad > 20)
        return;
    a->text(QAccessible::Name);
    a->state();
    a->rect();
    if (QAccessibleTableInterface* t = a->tableInterface())
        t->selectedCells();
    a->focusChild();
    const int n = a->childCount();
    for (int i = 0; i < n; ++i)
        leer(a->child(i), profundidad + 1);
}

// Tab round a window until the focus comes back where it started (or a
// window's worth of stops), reading it whole first and each control as it
// takes the focus, and going through each grid and list with the arrows on
// the way. Tab leaves every control (Ctrl+Tab where Tab is typed).
void recorrer(QWidget* w)
{
    leer(QAccessible::queryAccessibleInterface(w));
    QWidget* primero = QApplication::focusWidget();
    const qsizetype paradas = w->findChildren<QWidget*>().size() + 1;
    for (qsizetype i = 0; i < paradas && w->isVisible(); ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco->window() != w)
            break;
        leer(QAccessible::queryAccessibleInterface(foco));
        if (auto* vista = qobject_cast<QAbstractItemView*>(foco))
            for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Left, Qt::Key_Home,
                                  Qt::Key_PageDown, Qt::Key_PageUp})
                QTest::keyClick(vista, tecla);
        QTest::keyClick(foco, Qt::Key_Tab);
        if (QApplication::focusWidget() == foco)
            QTest::keyClick(foco, Qt::Key_Tab, Qt::ControlModifier);
        if (QApplication::focusWidget() == primero)
            break;
    }
}

} // namespace

class TstAvisosTerminal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { g_avisos.clear(); }
    void ventanas_data();
    void ventanas();
    void dialogosDeFichero_data();
    void dialogosDeFichero();
};

void TstAvisosTerminal::initTestCase()
{
    kovtest::activarAccesibilidad();
    g_anterior = qInstallMessageHandler(recoger);
    g_manejador = QAccessible::installUpdateHandler(puente);
}

void TstAvisosTerminal::cleanupTestCase()
{
    QAccessible::installUpdateHandler(g_manejador);
    qInstallMessageHandler(g_anterior);
}

void TstAvisosTerminal::ventanas_data() { kovtest::filaPorVentana(); }

void TstAvisosTerminal::ventanas()
{
    QFETCH(QString, nombre);
    {
        kovtest::Entorno e;
        kovtest::GuionVentanas guion; // windows opened by this one are not shown
        const std::unique_ptr<QDialog> w = kovtest::abrirVentana(nombre);
        QVERIFY(w && QTest::qWaitForWindowExposed(w.get()));
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        recorrer(w.get());
        w->hide();
    }
    QApplication::processEvents();
    const QStringList avisos = avisosDelPrograma();
    QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
}

void TstAvisosTerminal::dialogosDeFichero_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QStringList>("entradas"); // what the folder shown holds ("*": whatever it holds)
    const QStringList cualquiera{QStringLiteral("*")};
    // The file dialogs open where the last one was, or in the working
    // folder: any folder will do. The backup's folder is chosen from the
    // working folder, which holds no folder to show.
    QTest::newRow("leer el calculador de") << "LeerDe" << "cmdExaminar" << cualquiera;
    QTest::newRow("guardar el calculador en") << "GuardarA" << "cmdExaminar" << cualquiera;
    QTest::newRow("abrir la base de datos") << "ErrorBD" << "cmdExaminar" << cualquiera;
    QTest::newRow("carpeta de la copia") << "CopiaHacer" << "Directorio" << QStringList();
}

// The real file dialog, opened from a window as a user does, read whole
// and gone through by keyboard: its folder list is heard as the entries it
// shows, and nothing is printed.
void TstAvisosTerminal::dialogosDeFichero()
{
    QFETCH(QString, ventana);
    QFETCH(QString, boton);
    QFETCH(QStringList, entradas);
    const bool cualquiera = entradas == QStringList{QStringLiteral("*")};
    kovtest::Entorno e;
    kov::ui::instalarBackend(nullptr); // the real dialogs
    const std::unique_ptr<QDialog> w = kovtest::abrirVentana(ventana);
    QVERIFY(w && QTest::qWaitForWindowExposed(w.get()));
    bool visto = false;
    QStringList oidas, mostradas;
    kovtest::cuandoSe([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                      [&] {
                          auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                          visto = true;
                          auto* lista = d->findChild<QListView*>(QStringLiteral("listView"));
                          QAccessibleInterface* a = lista ? QAccessible::queryAccessibleInterface(lista) : nullptr;
                          if (a) {
                              leer(a);
                              // What the list shows and what is heard of it, at one moment
                              // (the folder is read off the window's thread).
                              const QAbstractItemModel* m = lista->model();
                              for (int i = 0; i < m->rowCount(lista->rootIndex()); ++i)
                                  mostradas << m->index(i, lista->modelColumn(), lista->rootIndex()).data().toString();
                              for (int i = 0; i < a->childCount(); ++i)
                                  oidas << (a->child(i) ? a->child(i)->text(QAccessible::Name) : QString());
                          }
                          recorrer(d);
                          d->reject();
                      });
    QTest::mouseClick(kovtest::hijo<QPushButton>(w.get(), qPrintable(boton)), Qt::LeftButton);
    QVERIFY(visto);
    if (!cualquiera)
        QCOMPARE(mostradas, entradas);
    QCOMPARE(oidas, mostradas);
    const QStringList avisos = avisosDelPrograma();
    QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join(u'\n')));
}

QTEST_MAIN(TstAvisosTerminal)
#include "tst_avisosterminal.moc"
