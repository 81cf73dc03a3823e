/*
 * Holds the settings state shared by the panels and the locator, and the lists and defaults the
 * panels use. estadoConfig returns one function-local instance created on first use. panelAbierto
 * maps a panel number to the dialog stored there. CargarCombosSistema uses that lookup to fill the
 * open panel's two system lists by their object names.
 */
#include "config/EstadoConfig.h"

#include "base/Lanzadores.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>

namespace kov::config {

EstadoConfig& estadoConfig()
{
    static EstadoConfig e;
    return e;
}

// Assigns a fresh default-constructed state: the panel number goes back to 0, the mode to empty
// and both panel pointers to null.
void reiniciarEstadoConfig() { estadoConfig() = EstadoConfig{}; }

QDialog* panelAbierto(int16_t numero)
{
    auto& e = estadoConfig();
    // A panel that has been destroyed gives nullptr here, since QPointer clears itself.
    if (numero == 1)
        return e.Panel1.data();
    if (numero == 2)
        return e.Panel2.data();
    return nullptr;
}

const QStringList& ListaTipoWindows()
{
    static const QStringList l{QStringLiteral("Windows 95"), QStringLiteral("Windows 98/Me"),
                               QStringLiteral("Windows 2000"), QStringLiteral("Windows XP"),
                               QStringLiteral("Windows 2003")};
    return l;
}

const QStringList& ListaTipoMicro()
{
    static const QStringList l{QStringLiteral("AMD K6"),           QStringLiteral("AMD DURON/ATHLON"),
                               QStringLiteral("Intel Pentium"),    QStringLiteral("Intel Pentium II"),
                               QStringLiteral("Intel Pentium III"), QStringLiteral("Intel Pentium IV")};
    return l;
}

void CargarCombosSistema(int16_t panel)
{
    QDialog* p = panelAbierto(panel);
    if (!p)
        return;
    const auto llenar = [p](const char* nombre, const QStringList& items) {
        auto* cb = p->findChild<QComboBox*>(QLatin1String(nombre));
        if (!cb)
            return;
        // Appending items must not change what the box shows.
        const QString texto = cb->currentText();
        // On an empty list addItems selects the first item. Clearing the index and restoring the
        // saved text keeps what was shown, so a typed "Windows XP" is still shown afterwards.
        cb->addItems(items);
        cb->setCurrentIndex(-1);
        cb->setEditText(texto);
    };
    llenar("cbTipoWindows", ListaTipoWindows());
    llenar("cbTipoMicro", ListaTipoMicro());
}

// The same texts the start-up uses when no path is configured.
QString PosicionNavegadorDefecto() { return NavegadorPorDefecto(); }
QString PosicionCorreoDefecto() { return CorreoPorDefecto(); }

QString FiltroEjecutables(const QString& descripcion, bool barraFinal)
{
#ifdef Q_OS_WIN
    const QString patron = QStringLiteral("*.exe");
#else
    const QString patron = QStringLiteral("*");
#endif
    // Example: ("Ejecutables", true) gives "Ejecutables|*.exe|" on Windows and "Ejecutables|*|"
    // elsewhere.
    return descripcion + u'|' + patron + (barraFinal ? QStringLiteral("|") : QString());
}

} // namespace kov::config
