/*
 * Routes every message box, file dialog, printer call and program start through one replaceable
 * Backend, and keeps boxes from stacking. backend() picks, in order, the backend a test installed,
 * the default the windows library set, and a console fallback. Each wrapper that opens something
 * runs it through abierta, which counts open boxes in g_abiertas. A plain Aceptar message asked
 * for while that count is above zero is queued in g_espera and shown once the outermost box has
 * closed; questions and dialogs open at once.
 */
#include "base/Dialogos.h"

#include <QProcess>
#include <QTextStream>

namespace kov::ui {

namespace {
// Neither pointer is owned; g_backend, set by instalarBackend, is used before g_defecto.
Backend* g_backend = nullptr;
Backend* g_defecto = nullptr;

// Without windows (the command-line tools): messages go to the error
// output, every dialog is cancelled, there is no printer.
class BackendConsola : public Backend {
public:
    int mensaje(QWidget*, const QString& texto, const QString& titulo, Botones b, Icono, bool) override
    {
        QTextStream(stderr) << titulo << ": " << texto << '\n';
        // Every question gets a negative answer: an AceptarCancelar box gives vbCancel and both
        // Si/No kinds give vbNo, so callers read each question as declined.
        return b == Botones::Aceptar ? vbOK : (b == Botones::AceptarCancelar ? vbCancel : vbNo);
    }
    QString abrirFichero(QWidget*, const PeticionFichero&) override { return {}; }
    QString guardarFichero(QWidget*, const PeticionFichero&) override { return {}; }
    QString elegirCarpeta(QWidget*, const QString&, const QString&) override { return {}; }
    QString pedirTexto(QWidget*, const QString&, const QString&, const QString&, bool* aceptado) override
    {
        if (aceptado)
            *aceptado = false;
        return {};
    }
    bool hayImpresora() override { return false; }
    QString nombreImpresora() override { return {}; }
    bool configurarImpresora(QWidget*, ConfiguracionImpresora&) override { return false; }
    bool imprimir(const QStringList&, const QString&, const ConfiguracionImpresora&) override { return false; }
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override
    {
        return QProcess::startDetached(programa, argumentos);
    }
};

Backend& consola()
{
    static BackendConsola c;
    return c;
}
} // namespace

QString tituloAplicacion() { return QStringLiteral("Kovalis"); }

Backend& backend() { return g_backend ? *g_backend : (g_defecto ? *g_defecto : consola()); }
void establecerBackendPorDefecto(Backend* b) { g_defecto = b; }
void instalarBackend(Backend* b) { g_backend = b; }

namespace {
// One box at a time. A message that only informs, asked for while another
// box or dialog is open (a write refused on the next turn of the event
// loop, under a question), waits until that one has closed; a question
// cannot wait, its answer is needed now.
int g_abiertas = 0;
struct MensajeEnEspera {
    QString texto;
    QString titulo;
    Icono icono;
};
QList<MensajeEnEspera> g_espera;

// Nested calls only move the count up and down; only when the outermost one ends does it reach 0
// and drain the queue. Each queued message is shown with the count raised, so a further plain
// message asked for meanwhile is queued as well and shown by the same loop.
template <typename F>
auto abierta(F&& mostrar)
{
    ++g_abiertas;
    const auto r = mostrar();
    --g_abiertas;
    // The messages that waited, one after the other, once nothing is open.
    while (g_abiertas == 0 && !g_espera.isEmpty()) {
        const MensajeEnEspera m = g_espera.takeFirst();
        ++g_abiertas;
        backend().mensaje(nullptr, m.texto, m.titulo, Botones::Aceptar, m.icono, false);
        --g_abiertas;
    }
    return r;
}
} // namespace

int CajasAbiertas() { return g_abiertas; }

int Mensaje(const QString& texto, Botones b, const QString& titulo, Icono i, QWidget* padre)
{
    const QString t = titulo.isEmpty() ? tituloAplicacion() : titulo;
    // Only a plain Aceptar message can wait. Its one possible answer is vbOK, so the caller gets
    // that at once while the text is shown later.
    if (g_abiertas > 0 && b == Botones::Aceptar) {
        g_espera.append({texto, t, i});
        return vbOK;
    }
    return abierta([&] { return backend().mensaje(padre, texto, t, b, i, false); });
}

int MensajeDetallado(const QString& texto, const QString& detalles, Botones b, const QString& titulo, Icono i,
                     QWidget* padre)
{
    // Without details the call goes through Mensaje and may wait; with details it is shown at
    // once, even under another box.
    if (detalles.isEmpty())
        return Mensaje(texto, b, titulo, i, padre);
    return abierta([&] {
        return backend().mensajeDetallado(padre, texto, detalles, titulo.isEmpty() ? tituloAplicacion() : titulo,
                                          b, i);
    });
}

int Pregunta(const QString& texto, const QString& titulo, QWidget* padre, Icono i, bool defectoNo)
{
    return abierta([&] {
        return backend().mensaje(padre, texto, titulo.isEmpty() ? tituloAplicacion() : titulo, Botones::SiNo, i,
                                 defectoNo);
    });
}

QString AbrirFichero(const PeticionFichero& p, QWidget* padre)
{
    return abierta([&] { return backend().abrirFichero(padre, p); });
}
QString GuardarFichero(const PeticionFichero& p, QWidget* padre)
{
    return abierta([&] { return backend().guardarFichero(padre, p); });
}
// These calls do not go through abierta. They are not counted as open boxes and do not release
// waiting messages.
bool HayImpresora() { return backend().hayImpresora(); }
bool ConfigurarImpresora(ConfiguracionImpresora& configuracion, QWidget* padre)
{
    return abierta([&] { return backend().configurarImpresora(padre, configuracion); });
}
bool Imprimir(const QStringList& lineas, const QString& documento, const ConfiguracionImpresora& configuracion)
{
    return backend().imprimir(lineas, documento, configuracion);
}
bool IniciarPrograma(const QString& programa, const QStringList& argumentos)
{
    return backend().iniciarPrograma(programa, argumentos);
}

// Each description and pattern pair becomes one Qt filter, and the filters are joined by ";;". For
// example, "Texto|*.txt;*.csv" gives "Texto (*.txt *.csv)". A description that already holds a
// parenthesis is kept as it is, and an odd last part without patterns is dropped. A filter without
// '|' is returned unchanged.
QString filtroQt(const QString& filtro)
{
    if (!filtro.contains(u'|'))
        return filtro;
    const QStringList partes = filtro.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString desc = partes[i];
        const QString patrones = QString(partes[i + 1]).replace(u';', u' ');
        out << (desc.contains(u'(') ? desc : desc + QStringLiteral(" (") + patrones + u')');
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace kov::ui
