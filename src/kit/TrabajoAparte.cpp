/*
 * Runs work on a detached thread and waits for it in two phases. First an event loop that keeps
 * drawing but holds back keys and clicks polls every kMsSondeo ms for up to kMsSinVentana ms; work
 * that finishes in that time never shows a window. Otherwise a modal VentanaEspera runs its own
 * poll, which accepts it when the work ends, asks the work to stop once plazoMs passes, and after
 * kMsGracia ms of stopping either shows the delay text or gives up. The done flag is shared with
 * the thread because the thread may outlive the call.
 */
#include "kit/TrabajoAparte.h"

#include "kit/Controles.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <thread>

namespace kov::ui {

namespace {

// How long keys and clicks wait before the window shows, how often the wait
// looks at the work, and how long it waits once it asked the work to stop.
constexpr int kMsSinVentana = 300;
constexpr int kMsSondeo = 10;
constexpr int kMsGracia = 1000;

// Modal window whose Detener button, Escape and close box all end up in reject, the single stop
// path.
class VentanaEspera : public QDialog {
public:
    VentanaEspera(QWidget* padre, const QString& texto, std::function<void()> parar)
        : QDialog(padre), parar_(std::move(parar))
    {
        setObjectName(QStringLiteral("EsperaTrabajo"));
        setWindowTitle(texto);
        setModal(true);
        auto* capa = new QVBoxLayout(this);
        lblTexto_ = new QLabel(texto, this);
        lblTexto_->setObjectName(QStringLiteral("lblTexto"));
        capa->addWidget(lblTexto_);
        cmdDetener_ = boton(this, QStringLiteral("cmdDetener"), QStringLiteral("Detener"), true);
        pieDeVentana(this, capa, {cmdDetener_}, false);
        // The button goes through reject too, so parar_ is reached the same way as from Escape.
        connect(cmdDetener_, &QPushButton::clicked, this, [this] { reject(); });
    }

    // Escape and the close box stop the work; the window closes when it ends.
    void reject() override
    {
        // parado_ starts at the first stop request, so later requests return here and parar_ runs
        // at most once. QDialog::reject is never called: the window stays open until the poll
        // closes it.
        if (parado_.isValid())
            return;
        parado_.start();
        lblTexto_->setText(QStringLiteral("Deteniendo..."));
        cmdDetener_->setEnabled(false);
        parar_();
    }
    // Milliseconds since the work was asked to stop (-1: it was not).
    qint64 msParado() const { return parado_.isValid() ? parado_.elapsed() : -1; }
    // Skips identical text, since the poll calls this every kMsSondeo ms.
    void decir(const QString& t)
    {
        if (lblTexto_->text() != t)
            lblTexto_->setText(t);
    }

private:
    std::function<void()> parar_;
    QLabel* lblTexto_;
    QPushButton* cmdDetener_;
    QElapsedTimer parado_;
};

} // namespace

bool esperarTrabajo(QWidget* padre, const QString& texto, std::function<void()> trabajo,
                    std::function<void()> detener, int plazoMs, const QString& textoTardanza)
{
    // Shared with the thread so the flag stays alive if this function returns first and the
    // detached work still writes it.
    auto hecho = std::make_shared<std::atomic<bool>>(false);
    // Nobody joins the thread; completion is known only through the flag.
    std::thread([hecho, trabajo = std::move(trabajo)] {
        trabajo();
        hecho->store(true);
    }).detach();
    QElapsedTimer reloj;
    reloj.start();
    {
        QEventLoop bucle;
        QTimer sondeo;
        QObject::connect(&sondeo, &QTimer::timeout, &bucle, [&] {
            if (hecho->load() || reloj.elapsed() >= kMsSinVentana)
                bucle.quit();
        });
        sondeo.start(kMsSondeo);
        // Painting and timers go on; user input stays queued until the window appears or the work
        // ends.
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (hecho->load())
        return true;
    VentanaEspera ventana(padre, texto, std::move(detener));
    QTimer sondeo;
    // Each tick checks completion first. Once plazoMs passes it asks for a stop, which takes
    // effect once. Until a stop request is kMsGracia old, nothing else happens (msParado is -1
    // when there was none). Example: plazoMs 5000 and no delay text: stop at 5000 ms, give up at
    // 6000 ms. Detener pressed at 1000 ms with a delay text: the text shows from 2000 ms.
    QObject::connect(&sondeo, &QTimer::timeout, &ventana, [&] {
        if (hecho->load()) {
            ventana.accept();
            return;
        }
        if (reloj.elapsed() >= plazoMs)
            ventana.reject();
        if (ventana.msParado() < kMsGracia)
            return;
        if (!textoTardanza.isEmpty())
            ventana.decir(textoTardanza);
        else if (reloj.elapsed() >= plazoMs + kMsGracia)
            ventana.done(QDialog::Rejected);
    });
    sondeo.start(kMsSondeo);
    ventana.exec();
    // The result is the flag, not the dialog's return code.
    return hecho->load();
}

} // namespace kov::ui
