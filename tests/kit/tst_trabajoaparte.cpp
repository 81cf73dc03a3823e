// Work run off the window's thread: the program keeps answering while it
// runs, a window offers to stop it when it lasts, and a wait that runs out
// gives up on work that does not stop, or, for work whose end must not be
// left behind, says so and waits on.
#include "ControlesPrueba.h"
#include "kit/TrabajoAparte.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace kovtest;

namespace {

QDialog* ventanaEspera()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("EsperaTrabajo") && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

} // namespace

class TstTrabajoAparte : public QObject {
    Q_OBJECT
private slots:
    void esperar_data();
    void esperar();
};

void TstTrabajoAparte::esperar_data()
{
    QTest::addColumn<int>("msTrabajo");   // how long the work runs unless stopped
    QTest::addColumn<bool>("atiende");    // whether it stops when asked
    QTest::addColumn<bool>("pulsar");     // whether "Detener" is clicked when the window shows
    QTest::addColumn<int>("plazoMs");
    QTest::addColumn<bool>("terminado");  // what the wait answers
    QTest::addColumn<bool>("conVentana"); // whether the window showed
    QTest::addColumn<int>("detenciones"); // times the work was asked to stop
    QTest::addColumn<QString>("tardanza");  // what the window says when the work does not stop; "" = the wait gives up
    QTest::newRow("breve") << 0 << true << false << 5000 << true << false << 0 << "";
    QTest::newRow("larga") << 800 << true << false << 5000 << true << true << 0 << "";
    QTest::newRow("detenida a mano") << 20000 << true << true << 20000 << true << true << 1 << "";
    QTest::newRow("detenida por el plazo") << 20000 << true << false << 600 << true << true << 1 << "";
    QTest::newRow("sin respuesta") << 2500 << false << false << 400 << false << true << 1 << "";
    QTest::newRow("sin respuesta, esperada") << 2500 << false << false << 400 << true << true << 1 << "Aún termina";
    QTest::newRow("detenida a mano sin respuesta, esperada") << 2500 << false << true << 20000 << true << true << 1
                                                             << "Aún termina";
}

void TstTrabajoAparte::esperar()
{
    QFETCH(int, msTrabajo);
    QFETCH(bool, atiende);
    QFETCH(bool, pulsar);
    QFETCH(int, plazoMs);
    QFETCH(bool, terminado);
    QFETCH(bool, conVentana);
    QFETCH(int, detenciones);
    QFETCH(QString, tardanza);
    struct Compartido {
        std::atomic<bool> parar{false};
        std::atomic<bool> fin{false};
        std::atomic<int> latidos{0};
    };
    auto c = std::make_shared<Compartido>();
    int pedidas = 0;
    bool vista = false;
    QString dicho; // the window's last words
    // The program answers while the work runs: a timer keeps firing.
    QTimer latido;
    connect(&latido, &QTimer::timeout, this, [c] { ++c->latidos; });
    latido.start(20);
    // The window is looked for while the wait runs, by a timer that ends
    // with this function (the window may never show).
    QTimer mirar;
    connect(&mirar, &QTimer::timeout, this, [&] {
        if (ventanaEspera())
            dicho = ventanaEspera()->findChild<QLabel*>(QStringLiteral("lblTexto"))->text();
        if (vista || !ventanaEspera())
            return;
        vista = true;
        if (pulsar)
            QVERIFY(clic(ventanaEspera(), QStringLiteral("cmdDetener")));
    });
    mirar.start(5);
    const bool hecho = kov::ui::esperarTrabajo(
        nullptr, QStringLiteral("Trabajando"),
        [c, msTrabajo, atiende] {
            // A long work lasts until the program has answered ten times
            // as well, however busy the machine (a minute at most).
            const auto ahora = std::chrono::steady_clock::now();
            const auto fin = ahora + std::chrono::milliseconds(msTrabajo);
            const auto techo = ahora + std::chrono::minutes(1);
            const int latidos = msTrabajo >= 800 ? 10 : 0;
            while ((std::chrono::steady_clock::now() < fin || (c->latidos < latidos && std::chrono::steady_clock::now() < techo))
                   && !(atiende && c->parar))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            c->fin = true;
        },
        [&] {
            ++pedidas;
            c->parar = true;
        },
        plazoMs, tardanza);
    QCOMPARE(hecho, terminado);
    QCOMPARE(hecho, c->fin.load());
    QCOMPARE(vista, conVentana);
    QCOMPARE(pedidas, detenciones);
    QVERIFY(ventanaEspera() == nullptr);
    if (msTrabajo >= 800)
        QVERIFY2(c->latidos >= 10, qPrintable(QString::number(c->latidos)));
    if (!tardanza.isEmpty())
        QCOMPARE(dicho, tardanza);
    // Work given up on ends on its own.
    QTRY_VERIFY_WITH_TIMEOUT(c->fin.load(), msTrabajo + 60000);
}

QTEST_MAIN(TstTrabajoAparte)
#include "tst_trabajoaparte.moc"
