#pragma once
#include "GuionVentanas.h"
#include "ControlesPrueba.h"
#include "app/ComprobarPassword.h"
#include "kit/Salida.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Test support of the shell: drives modal windows as they open and stands
// in for the windows of other subsystems.
namespace kovshell {

// Drives modal windows as they open (see GuionVentanas.h).
using Guion = kovtest::GuionVentanas;

// Registers a plain dialog under each name, in place of the real window
// (for the rest of the test program).
inline void registrarSimuladas(const QStringList& nombres)
{
    for (const QString& n : nombres) {
        kov::ui::RegistroVentanas::quitar(n);
        kov::ui::RegistroVentanas::registrar(n, n, [n](QWidget* p) -> QDialog* {
            auto* d = new QDialog(p);
            d->setObjectName(n);
            return d;
        });
    }
}

// After the program ended inside a test: the next run may open windows
// again (the ending stopped every event loop until the main loop runs).
inline void reanudar()
{
    kov::app::ReiniciarTerminacion();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Before each test of a run that may have ended: the access password may be
// asked again and windows open again.
inline void nuevaEjecucion()
{
    kov::app::ComprobarPassword::ReiniciarContrasenaComprobada();
    if (kov::app::ProgramaTerminando())
        reanudar();
}

using kovtest::hijo;

// Log rows ("CODREG|TIPO|DESCRIPCION") without their entry numbers.
inline QStringList descripciones(const QStringList& log)
{
    QStringList out;
    for (const QString& l : log)
        out << l.section(u'|', 1);
    return out;
}

// Stand-in browser and mail client, recorded by the scripted dialogs.
inline const QString kNavegador = QStringLiteral("/prueba/navegador");
inline const QString kCorreo = QStringLiteral("/prueba/correo");

// Internet access allowed and the command lines of the stand-ins, as the
// start-up would build them from configured paths.
inline void prepararLanzadores()
{
    auto& st = kov::estado();
    st.Configuracion.AccesoInternet = -1;
    st.ComandoNavegador = kNavegador + u' ';
    st.ComandoCorreo = kCorreo + u' ';
}

} // namespace kovshell
