/*
 * Modal dialog where the user types or browses for the path of a program and hands it to an open
 * configuration panel. The mode stored in estadoConfig, "N" or "C", decides both the window title
 * at construction and which line edit of the active configuration panel Aplicar fills. Buscar only
 * fills the dialog's own box, and nothing leaves the dialog until Aplicar copies the text and
 * accepts. Cancelar rejects without writing anything.
 */
#include "config/BuscarNavCor.h"

#include "config/EstadoConfig.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kov::config {

BuscarNavCor::BuscarNavCor(QWidget* parent) : ui::DialogoCentrado(parent)
{
    setObjectName(QStringLiteral("BuscarNavCor"));
    setWindowTitle(QStringLiteral("Buscar Navegador/Correo"));
    // Application modal, so no other window of the program takes input while this one is open.
    setWindowModality(Qt::ApplicationModal);

    auto* lbl = new QLabel(
        QStringLiteral("No introduzca nada y dejelo todo en blanco para que el programa utilize la posicion del "
                       "navegador por defecto en Windows o introduzca su posición sino le funciona el navegador "
                       "por defecto o bien tiene instalado un navegador alternativo."),
        this);
    lbl->setObjectName(QStringLiteral("lblIndicaciones"));
    lbl->setWordWrap(true);
    txtPosicion_ = new QLineEdit(this);
    txtPosicion_->setObjectName(QStringLiteral("txtPosicion"));
    txtPosicion_->setToolTip(QStringLiteral(
        "Introduzca posición del navegador o pulse botón de buscar para explorar su posición correcta"));
    txtPosicion_->setAccessibleName(QStringLiteral("Posición del programa"));
    lbl->setBuddy(txtPosicion_);
    const auto boton = [this](const char* nombre, const QString& texto, const QString& tooltip) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setToolTip(tooltip);
        // No button becomes the default when it gets focus, so Enter does not press a button just
        // because it holds focus.
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdBuscar = boton("cmdBuscar", QStringLiteral("Buscar"), QStringLiteral("Explorar la posición correcta del navegador"));
    auto* cmdCancelar =
        boton("cmdCancelar", QStringLiteral("Cancelar"), QStringLiteral("Salir del programa sin aplicar cambios"));
    auto* cmdAplicar =
        boton("cmdAplicar", QStringLiteral("Aplicar"), QStringLiteral("Salir del programa aplicando cambios"));
    // Their tooltips speak of leaving the program; they close this window.
    cmdCancelar->setAccessibleDescription(QStringLiteral("Salir sin aplicar cambios"));
    cmdAplicar->setAccessibleDescription(QStringLiteral("Salir aplicando cambios"));

    auto* g = new QGridLayout(this);
    g->addWidget(lbl, 0, 0, 1, 3);
    g->addWidget(txtPosicion_, 1, 0, 1, 2);
    g->addWidget(cmdBuscar, 1, 2);
    g->addWidget(cmdCancelar, 2, 1);
    g->addWidget(cmdAplicar, 2, 2);
    resize(420, 160);

    connect(cmdBuscar, &QPushButton::clicked, this, &BuscarNavCor::cmdBuscar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &BuscarNavCor::cmdCancelar_Click);
    connect(cmdAplicar, &QPushButton::clicked, this, &BuscarNavCor::cmdAplicar_Click);

    // Form_Load
    const QString modo = estadoConfig().ModoBuscarNavCor;
    // Any other mode keeps the generic title set above.
    if (modo == QLatin1String("N"))
        setWindowTitle(QStringLiteral("Buscar navegador"));
    else if (modo == QLatin1String("C"))
        setWindowTitle(QStringLiteral("Buscar correo"));
}

void BuscarNavCor::cmdBuscar_Click()
{
    ui::PeticionFichero p;
    p.filtro = FiltroEjecutables(QStringLiteral("Aplicaciones"));
    // The chosen path is shown with native separators, which are backslashes on Windows.
    const QString elegido = ui::AbrirFichero(p, this);
    if (!elegido.isEmpty()) // a cancelled dialog keeps what was typed
        txtPosicion_->setText(QDir::toNativeSeparators(elegido));
}

void BuscarNavCor::cmdAplicar_Click()
{
    const auto& e = estadoConfig();
    QString caja;
    // For a mode other than "N" or "C" caja stays empty and nothing is written, but the dialog is
    // still accepted.
    if (e.ModoBuscarNavCor == QLatin1String("N"))
        caja = QStringLiteral("txtPosicionNavegador");
    else if (e.ModoBuscarNavCor == QLatin1String("C"))
        caja = QStringLiteral("txtPosicionCorreo");
    // The target panel is looked up by the name stored as active, and if that panel is not open
    // the text is dropped.
    QDialog* panel = panelAbierto(e.PanelConfiguracionActivo);
    if (panel && !caja.isEmpty()) {
        if (auto* destino = panel->findChild<QLineEdit*>(caja))
            destino->setText(txtPosicion_->text());
    }
    accept();
}

void BuscarNavCor::cmdCancelar_Click() { reject(); }

} // namespace kov::config

// Registers the dialog under the name "BuscarNavCor" with its title through the window registry
// macro.
KOV_REGISTRAR_VENTANA(kov::config::BuscarNavCor, "BuscarNavCor", "Buscar Navegador/Correo");
