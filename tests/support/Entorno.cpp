/*
 * Implements the scripted dialog backend and the test environment. DialogosGuionados records every
 * message, file request, printout and program start it is asked for, and answers from the queues a
 * test fills, falling back on fixed defaults; with comoModal it also puts up a real modal box for
 * a few event-loop turns. Entorno's constructor closes what an earlier environment left open,
 * resets the application state, moves into its temporary folder with a fresh database copy,
 * installs the scripted backend and lifts the SQL read limit. Its destructor undoes this, but only
 * while it is still the environment in force (g_actual).
 */
#include "Entorno.h"

#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "kit/DialogosQt.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <memory>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace kovtest {

namespace {
// The environment in force: an older one destroyed after a newer one was
// made must not tear down the newer one's state.
Entorno* g_actual = nullptr;
} // namespace

QStringList DialogosGuionados::textosMensajes() const
{
    QStringList out;
    for (const auto& m : mensajes)
        out << m.texto;
    return out;
}

int DialogosGuionados::mensaje(QWidget* padre, const QString& texto, const QString& titulo, kov::ui::Botones b,
                               kov::ui::Icono, bool)
{
    // Recorded before the answer is chosen, so mensajeDetallado can attach its details to this
    // entry.
    mensajes.append({texto, titulo, b});
    // abiertos_ holds texts only while a comoModal box's own exec loop is running, so a non-empty
    // list means this box was asked from inside another.
    if (!abiertos_.isEmpty())
        anidados << abiertos_.last() + QStringLiteral(" ⟶ ") + texto;
    int r = kov::ui::vbOK;
    // A queued answer is returned as it is, whatever the buttons or negar: vbNo queued for an
    // AceptarCancelar box still returns vbNo.
    if (!respuestas.isEmpty()) {
        r = respuestas.dequeue();
    } else {
        // With nothing queued, a SiNoCancelar box gives vbCancel with negar and vbYes without it;
        // any button set not listed gets vbOK even with negar.
        switch (b) {
        case kov::ui::Botones::SiNo: r = negar ? kov::ui::vbNo : kov::ui::vbYes; break;
        case kov::ui::Botones::SiNoCancelar: r = negar ? kov::ui::vbCancel : kov::ui::vbYes; break;
        case kov::ui::Botones::AceptarCancelar: r = negar ? kov::ui::vbCancel : kov::ui::vbOK; break;
        default: r = kov::ui::vbOK; break;
        }
    }
    if (comoModal) {
        // Up for a few turns of its own event loop, then answered.
        abiertos_ << texto;
        // Without a parent, the box belongs to whatever window is active, so that window is the
        // one given focus back afterwards.
        QWidget* dueno = padre ? padre->window() : QApplication::activeWindow();
        QDialog caja(dueno);
        caja.setWindowTitle(titulo);
        caja.setModal(true);
        auto* etiqueta = new QLabel(texto.left(300), &caja); // a long typed text need not be laid out whole
        etiqueta->setFocusPolicy(Qt::StrongFocus);
        // The zero-interval timer fires once per turn of the box's loop; the third firing brings
        // the count to 0 and done(0) ends exec. The answer returned is still r, not the box's
        // result.
        auto vueltas = std::make_shared<int>(3);
        QTimer reloj;
        reloj.setInterval(0);
        // With the box as context, the connection ends when the box does.
        QObject::connect(&reloj, &QTimer::timeout, &caja, [&caja, vueltas] {
            if (--*vueltas <= 0)
                caja.done(0);
        });
        reloj.start();
        caja.exec();
        // Removed once exec returns, so only boxes asked while this one was up count as nested.
        abiertos_.removeLast();
        // As a window manager does, the window under the box is active
        // again once it is answered (its focus back where it was).
        if (dueno && dueno->isVisible()) {
            QApplication::setActiveWindow(dueno);
            dueno->activateWindow();
        }
    }
    return r;
}

int DialogosGuionados::mensajeDetallado(QWidget* padre, const QString& texto, const QString& detalles,
                                        const QString& titulo, kov::ui::Botones b, kov::ui::Icono i)
{
    const int r = mensaje(padre, texto, titulo, b, i, false);
    // mensaje appends an entry on every call, so last() is never taken on an empty list here.
    mensajes.last().detalles = detalles;
    return r;
}

QString DialogosGuionados::abrirFichero(QWidget*, const kov::ui::PeticionFichero& p)
{
    peticionesFichero.append(p);
    // Open and save share one queue, so a test queues paths in the order the program asks for
    // them; the request is recorded even when the empty queue answers "cancelled".
    return ficheros.isEmpty() ? QString() : ficheros.dequeue();
}

QString DialogosGuionados::guardarFichero(QWidget*, const kov::ui::PeticionFichero& p)
{
    peticionesFichero.append(p);
    return ficheros.isEmpty() ? QString() : ficheros.dequeue();
}

QString DialogosGuionados::elegirCarpeta(QWidget*, const QString&, const QString&)
{
    return carpetas.isEmpty() ? QString() : carpetas.dequeue();
}

QString DialogosGuionados::pedirTexto(QWidget*, const QString&, const QString&, const QString&, bool* aceptado)
{
    // An empty queue answers as a cancel: aceptado false and an empty text.
    const QVariant v = textos.isEmpty() ? QVariant() : textos.dequeue();
    if (aceptado)
        *aceptado = !v.isNull();
    return v.toString();
}

bool DialogosGuionados::configurarImpresora(QWidget*, kov::ui::ConfiguracionImpresora& configuracion)
{
    if (!configuracionesImpresora.isEmpty()) {
        // A queued choice replaces the caller's whole configuration and is always marked accepted.
        configuracion = configuracionesImpresora.dequeue();
        configuracion.aceptada = true;
        return true;
    }
    // With nothing queued, the caller's configuration is kept and is flagged accepted only when
    // the switch allows it; otherwise it is left untouched and false is returned.
    if (configuracionImpresoraAceptada)
        configuracion.aceptada = true;
    return configuracionImpresoraAceptada;
}

bool DialogosGuionados::imprimir(const QStringList& lineas, const QString&, const kov::ui::ConfiguracionImpresora&)
{
    // Without a printer, nothing is recorded and printing reports failure.
    if (!impresora)
        return false;
    impresos.append(lineas);
    return true;
}

bool DialogosGuionados::iniciarPrograma(const QString& programa, const QStringList& argumentos)
{
    // Recorded even when the program is also started for real; otherwise success is reported
    // without starting anything.
    programas.append(QStringList{programa} + argumentos);
    if (lanzarDeVerdad)
        return kov::ui::BackendReal().iniciarPrograma(programa, argumentos);
    return true;
}

Entorno::Entorno(bool conBaseDatos)
{
    // Saved before any change, so the destructor can go back to it.
    anterior_ = QDir::currentPath();
    // The log is unbound and every connection closed before the state is reset, so nothing still
    // points at the previous environment's files.
    kov::DesenlazarLog();
    kov::bd::cerrarTodas();
    kov::reiniciarEstado();
    // dir_ is a member already built before this body runs, so the folder exists.
    QDir::setCurrent(dir_.path());
    kov::estado().RutaAplicacion = dir_.path();
    kov::estado().VersionAplicacion = kov::versionPrograma();
    if (conBaseDatos) {
        const QString destino = fichero(QStringLiteral("kovalis.mdb"));
        // qFatal ends the whole test program, not only the current test.
        if (!QFile::copy(QStringLiteral(KOVALIS_TEST_DB), destino))
            qFatal("cannot copy the test database");
        // Makes the copy writable by its owner, whatever permissions the copy carried over from
        // the built file.
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        // The log is bound only here, with a database to write it into.
        kov::EnlazarLog();
    }
    kov::ui::instalarBackend(&dialogos_);
    kov::bdadmin::fijarMsLimiteLectura(kMsFueraDeAlcance);
    g_actual = this;
}

Entorno::~Entorno()
{
    // An older environment destroyed after a newer one was made returns here and leaves the newer
    // one's state alone.
    if (g_actual != this)
        return;
    g_actual = nullptr;
    // Puts back the program's normal read limit, which the constructor had replaced with
    // kMsFueraDeAlcance.
    kov::bdadmin::fijarMsLimiteLectura(kov::bdadmin::kMsMaximosLectura);
    kov::ui::instalarBackend(nullptr);
    kov::DesenlazarLog();
    kov::bd::cerrarTodas();
    QDir::setCurrent(anterior_);
}

void Entorno::activarLog()
{
    auto& c = kov::estado().Configuracion;
    // Each switch is set to -1, the value that turns it on.
    c.LogActivo = c.LogInfoActivo = c.LogErrorActivo = c.LogSeguridadActivo = c.LogSistemaActivo = -1;
}

QStringList Entorno::log() const
{
    QStringList out;
    QSqlQuery q(kov::bd::principal());
    q.exec(QStringLiteral("SELECT CODREG, TIPO, DESCRIPCION FROM log ORDER BY rowid"));
    while (q.next())
        out << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return out;
}

void Entorno::sql(const QString& sentencia) const
{
    QSqlQuery q(kov::bd::principal());
    // QFAIL records the failure and returns from this helper only; the calling test goes on unless
    // it checks for a failure itself.
    if (!q.exec(sentencia))
        QFAIL(qPrintable(q.lastError().text() + QStringLiteral(": ") + sentencia));
}

void Entorno::escribir(const QString& nombre, const QByteArray& bytes) const
{
    QFile f(fichero(nombre));
    // A short write is as fatal as a failed open.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

QByteArray Entorno::leer(const QString& nombre) const
{
    QFile f(fichero(nombre));
    // A missing file reads as an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// KOVALIS_TEST_DATA is a string literal, joined to "/" at compile time.
QString datosPrueba(const QString& relativa) { return QStringLiteral(KOVALIS_TEST_DATA "/") + relativa; }

QByteArray golden(const QString& relativa)
{
    QFile f(datosPrueba(relativa));
    // The placeholder differs from any real golden content, so the comparison fails and its
    // message names the missing file.
    if (!f.open(QIODevice::ReadOnly))
        return "<falta el fichero de referencia " + relativa.toUtf8() + '>';
    return f.readAll();
}

} // namespace kovtest
