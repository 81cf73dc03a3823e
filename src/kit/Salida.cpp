#include "kit/Salida.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"

#include <QApplication>
#include <QWidget>

namespace kov::app {

namespace {
bool g_terminando = false;
int g_codigo = 0;
} // namespace

QString TituloSalir() { return QString(14, u' ') + QStringLiteral("Va a salir de Kovalis. "); }
QString TituloSalirBarra() { return QString(10, u' ') + QStringLiteral("Va a salir de Kovalis. "); }

void SalirAplicacion(const QString& titulo)
{
    if (estado().Configuracion.PreguntarSalir != 0 && PreguntarSeguro(titulo) != ui::vbYes)
        return;
    EscribirLogInformacion(kFinKovalis);
    TerminarPrograma(0);
}

void TerminarPrograma(int codigo)
{
    if (g_terminando)
        return;
    g_terminando = true;
    g_codigo = codigo;
    // From here on nothing is appended to the log: the entry written just
    // before is the last of the run.
    DesenlazarLog();
    // Every window disappears at once; hiding a dialog ends its modal loop
    // without running its own closing handlers.
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas)
        if (w->isVisible())
            w->hide();
    // Ends the main loop and every nested modal loop; loops started while
    // the stack unwinds return at once, so no further window can block.
    QCoreApplication::exit(codigo);
}

bool ProgramaTerminando() { return g_terminando; }
int CodigoTerminacion() { return g_codigo; }

void ReiniciarTerminacion()
{
    g_terminando = false;
    g_codigo = 0;
}

} // namespace kov::app
