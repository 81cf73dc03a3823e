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

// The wait's deadline where it is not what a row checks: no busy machine
// meets it first.
constexpr int kPlazoFueraDeAlcance = 600'000;
// A work that ends only when it is stopped (if it heeds that), or let go by
// the test: once the wait gave it up, or once the window says it waits on.
constexpr int kSinFin = -1;

void TstTrabajoAparte::esperar_data()
{
    QTest::addColumn<int>("msTrabajo");   // how long the work runs unless stopped, or kSinFin
    QTest::addColumn<bool>("atiende");    // whether it stops when asked
    QTest::addColumn<bool>("pulsar");     // whether "Detener" is clicked when the window shows
    QTest::addColumn<int>("plazoMs");
    QTest::addColumn<bool>("terminado");  // what the wait answers
    QTest::addColumn<bool>("conVentana"); // whether the window showed
    QTest::addColumn<int>("detenciones"); // times the work was asked to stop
    QTest::addColumn<QString>("tardanza");  // what the window says when the work does not stop; "" = the wait gives up
    const int fuera = kPlazoFueraDeAlcance;
    QTest::newRow("breve") << 0 << true << false << fuera << true << false << 0 << "";
    QTest::newRow("larga") << 800 << true << false << fuera << true << true << 0 << "";
    QTest::newRow("detenida a mano") << kSinFin << true << true << fuera << true << true << 1 << "";
    QTest::newRow("detenida por el plazo") << kSinFin << true << false << 600 << true << true << 1 << "";
    QTest::newRow("sin respuesta") << kSinFin << false << false << 400 << false << true << 1 << "";
    QTest::newRow("sin respuesta, esperada") << kSinFin << false << false << 400 << true << true << 1 << "Aún termina";
    QTest::newRow("detenida a mano sin respuesta, esperada") << kSinFin << false << true << fuera << true << true << 1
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
        std::atomic<bool> soltar{false}; // the test lets a work that does not stop end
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
    // with this function (the window may never show). "Detener" is clicked
    // once the program has answered ten times while the work ran; a work
    // that does not stop is let go once the window says it waits on.
    QTimer mirar;
    bool pulsado = false;
    connect(&mirar, &QTimer::timeout, this, [&] {
        if (ventanaEspera())
            dicho = ventanaEspera()->findChild<QLabel*>(QStringLiteral("lblTexto"))->text();
        if (!tardanza.isEmpty() && dicho == tardanza && c->latidos >= 10)
            c->soltar = true;
        if (!ventanaEspera())
            return;
        vista = true;
        if (pulsar && !pulsado && c->latidos >= 10) {
            pulsado = true;
            QVERIFY(clic(ventanaEspera(), QStringLiteral("cmdDetener")));
        }
    });
    mirar.start(5);
    const bool hecho = kov::ui::esperarTrabajo(
        nullptr, QStringLiteral("Trabajando"),
        [c, msTrabajo, atiende] {
            // A long work lasts until the program has answered ten times
            // as well, however busy the machine (the ceiling only ends a
            // hung test); an endless one until it is stopped or let go.
            const auto ahora = std::chrono::steady_clock::now();
            const auto fin = ahora + std::chrono::milliseconds(msTrabajo);
            const auto techo = ahora + std::chrono::milliseconds(kovtest::kMsTecho);
            const int latidos = msTrabajo >= 800 ? 10 : 0;
            auto sigue = [&] {
                const auto t = std::chrono::steady_clock::now();
                if (msTrabajo == kSinFin)
                    return !c->soltar;
                return t < fin || (c->latidos < latidos && t < techo);
            };
            while (sigue() && !(atiende && c->parar))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            c->fin = true;
        },
        [&] {
            ++pedidas;
            c->parar = true;
        },
        plazoMs, tardanza);
    // A work the wait gave up on is let go only now.
    const bool finAlVolver = c->fin.load();
    c->soltar = true;
    QCOMPARE(hecho, terminado);
    QCOMPARE(hecho, finAlVolver);
    QCOMPARE(vista, conVentana);
    QCOMPARE(pedidas, detenciones);
    QVERIFY(ventanaEspera() == nullptr);
    // The program answered while the work ran: the work's end, or the click
    // that stopped it, waited for ten answers; where the deadline ended the
    // wait, the answer due before it came.
    const bool diez = msTrabajo >= 800 || pulsar || !tardanza.isEmpty();
    QVERIFY2(c->latidos >= (diez ? 10 : msTrabajo > 0 || msTrabajo == kSinFin ? 1 : 0),
             qPrintable(QString::number(c->latidos)));
    if (!tardanza.isEmpty())
        QCOMPARE(dicho, tardanza);
    // Work given up on ends on its own.
    QTRY_VERIFY(c->fin.load());
}

QTEST_MAIN(TstTrabajoAparte)
#include "tst_trabajoaparte.moc"
