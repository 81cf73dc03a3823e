/*
 * A modal dialog that checks the update site for a newer version, downloads the package, verifies
 * it, saves it and may install it and restart the program. ProcesoBuscar runs from the Buscar
 * button, or from the constructor when an automatic search is pending. It fills in the current
 * version, then calls BuscarNuevaVersion, which stores the published version file in `publicada_`
 * and any refusal in `rechazo_`. DescargarNuevaVersion checks the package against
 * `publicada_.sha256`, so it depends on that earlier search, and its button is enabled only when
 * the found version is newer. Every fetch goes through a Descarga that ruta() builds from the
 * current configuration and the shared time limit.
 */
#include "internet/Actualizar.h"

#include "kit/Salida.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/VentanaComandos.h"
#include "kit/RegistroVentanas.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace kov::internet {

namespace {

// The time limit in milliseconds for every fetch. It is shared by all instances and read each time
// ruta() runs.
int g_limiteMs = 30000;

// The text shown when a failure's own reason is not meant for the user.
const QString kErrorActualizacion = QStringLiteral("Error sin determinar en proceso de actualización");

// A label with its tooltip set.
QLabel* rotulo(QWidget* p, const char* nombre, const QString& texto, const QString& ayuda)
{
    QLabel* l = ui::etiqueta(p, QString::fromLatin1(nombre), texto);
    l->setToolTip(ayuda);
    return l;
}

} // namespace

void Actualizar::setLimiteMs(int ms) { g_limiteMs = ms; }

Actualizar::Actualizar(QWidget* padre) : ui::DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("Actualizar"));
    setWindowTitle(QStringLiteral("Buscar Actualizaciones"));
    setModal(true);

    lblVersionActualizar_ = ui::etiqueta(this, QStringLiteral("lblVersionActualizar"),
                                         QStringLiteral("Modulo de áctualizaciones versión"));
    lblConectando_ = rotulo(this, "lblConectando", QStringLiteral("Conectando con el servidor..."),
                            QStringLiteral("Indicador de conexión con el servidor de actualizaciones"));
    lblBuscandoNueva_ = rotulo(this, "lblBuscandoNueva", QStringLiteral("Buscando nueva versión.... "),
                               QStringLiteral("Indicador de busqueda de nueva versión"));
    lblCadVersionActual_ = rotulo(this, "lblCadVersionActual", QStringLiteral("Versión actual: "),
                                  QStringLiteral("Versión actual de Kovalis"));
    lblVersionActual_ = ui::etiquetaResultado(this, QStringLiteral("lblVersionActual"),
                                              QStringLiteral("Versión actual de Kovalis"));
    lblCadEncontradaVersion_ = rotulo(this, "lblCadEncontradaVersion", QStringLiteral("Encontrada versión:"),
                                      QStringLiteral("Indicador de versión encontrada"));
    lblEncontradaVersion_ = ui::etiquetaResultado(this, QStringLiteral("lblEncontradaVersion"),
                                                  QStringLiteral("Indicador de versión encontrada"));
    lblCadAccion_ = rotulo(this, "lblCadAccion", QStringLiteral("Acción:"), QStringLiteral("Acción a realizar"));
    lblAccion_ = ui::etiquetaResultado(this, QStringLiteral("lblAccion"), QStringLiteral("Estado de la acción a realizar"));
    lblAccion_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // What the update site sends is shown as text, never as markup or links.
    for (QLabel* l : {lblVersionActual_, lblEncontradaVersion_, lblAccion_})
        l->setTextFormat(Qt::PlainText);
    // A refusal or a version from the site wraps; the window keeps its width.
    for (QLabel* l : {lblVersionActual_, lblEncontradaVersion_, lblAccion_})
        ui::ajustarTextoLargo(l);
    // Each step turns bold once reached: its label has room for that from
    // the start, so the window does not widen then either.
    for (QLabel* l : {lblConectando_, lblBuscandoNueva_, lblCadVersionActual_, lblCadEncontradaVersion_, lblCadAccion_}) {
        QFont f = l->font();
        f.setBold(true);
        // Sized from the bold font, plus 2 pixels, so that making the label bold later does not
        // widen the window.
        l->setMinimumWidth(QFontMetrics(f).boundingRect(l->text()).width() + 2);
    }
    BarraProgreso_ = new QProgressBar(this);
    BarraProgreso_->setObjectName(QStringLiteral("BarraProgreso"));
    BarraProgreso_->setToolTip(QStringLiteral("Barra de progreso de descarga"));
    BarraProgreso_->setAccessibleName(QStringLiteral("Barra de progreso de descarga"));
    BarraProgreso_->setValue(0);
    auto* escala = new QHBoxLayout;
    // Fixed scale captions under the bar; nothing in this file changes them.
    QLabel* cero = rotulo(this, "Label1", QStringLiteral("0MB"), QStringLiteral("Indicador de tamaño descargado"));
    QLabel* diez = rotulo(this, "Label1_1", QStringLiteral("10MB"), QStringLiteral("Indicador de tamaño descargado"));
    escala->addWidget(cero);
    escala->addStretch();
    escala->addWidget(diez);

    cmdDescargar_ = ui::boton(this, QStringLiteral("cmdDescargar"), QStringLiteral("Descargar"));
    cmdDescargar_->setToolTip(QStringLiteral("Descargar nueva versión"));
    // Enabled only by ProcesoBuscar, once it has found a newer version.
    cmdDescargar_->setEnabled(false);
    cmdSalir_ = ui::boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmdSalir_->setToolTip(QStringLiteral("Salir del buscador"));
    cmdBuscar_ = ui::boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"), true);
    cmdBuscar_->setToolTip(QStringLiteral("Buscar nuevas versiones"));
    connect(cmdBuscar_, &QPushButton::clicked, this, &Actualizar::ProcesoBuscar);
    connect(cmdDescargar_, &QPushButton::clicked, this, &Actualizar::DescargarNuevaVersion);
    connect(cmdSalir_, &QPushButton::clicked, this, &Actualizar::cmdSalir_Click);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblVersionActualizar_);
    capa->addWidget(lblConectando_);
    capa->addWidget(lblBuscandoNueva_);
    auto* datos = new QGridLayout;
    datos->addWidget(lblCadVersionActual_, 0, 0);
    datos->addWidget(lblVersionActual_, 0, 1);
    datos->addWidget(lblCadEncontradaVersion_, 1, 0);
    datos->addWidget(lblEncontradaVersion_, 1, 1);
    datos->addWidget(lblCadAccion_, 2, 0);
    datos->addWidget(lblAccion_, 2, 1);
    // The values' column is at least as wide as the action needs, and takes
    // whatever room the window has beyond the captions. The width is the
    // column's, not the label's: the size hint of a label that wraps (its
    // width ignored) leaves out a minimum of its own, and the grid would
    // share the window out as if it had none, pushing it past the edge.
    datos->setColumnMinimumWidth(1, ui::twips(3600));
    datos->setColumnStretch(1, 1);
    capa->addLayout(datos);
    capa->addWidget(BarraProgreso_);
    capa->addLayout(escala);
    ui::pieDeVentana(this, capa, {cmdBuscar_, cmdDescargar_, cmdSalir_});
    // The window takes its layout's size, and the user cannot resize it.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    lblVersionActualizar_->setText(lblVersionActualizar_->text() + QStringLiteral(" 1.1"));
    EscribirLogSistema(QStringLiteral("Entrada a modulo de actualización"));
    auto& st = estado();
    // The search runs inside the constructor, before the dialog is shown. `automatica_` suppresses
    // the refusal message box during that call, and the pending flag is cleared so the automatic
    // search runs only once.
    if (st.BusquedaAutomatica) {
        automatica_ = true;
        ProcesoBuscar();
        automatica_ = false;
        st.BusquedaAutomatica = false;
    }
    EscribirLogSistema(QStringLiteral("Salida de actualizar"));
}

void Actualizar::negrita(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

// Built afresh on each call, so proxy and connection changes apply to the next fetch.
Descarga Actualizar::ruta() const
{
    const auto& c = estado().Configuracion;
    Descarga d;
    d.setRuta(c.TipoConexion, c.UrlProxy, c.PuertoProxy);
    d.setLimiteMs(g_limiteMs);
    return d;
}

QString Actualizar::BuscarNuevaVersion()
{
    // Cleared first, so an earlier search's refusal is not shown again.
    rechazo_.clear();
    Descarga d = ruta();
    QByteArray respuesta;
    QString motivo;
    // A site that cannot be reached reads like a reply without a version;
    // an address or a redirection refused for safety is also said why.
    const QString base = estado().Configuracion.UrlActualizacion;
    rechazo_ = ComprobarDireccionActualizacion(base);
    // A refused address short-circuits the fetch, and the reply stays empty.
    if (!rechazo_.isEmpty() || !d.obtener(QUrl(base + QStringLiteral("vkovalis.txt")), &respuesta, &motivo)) {
        respuesta.clear();
        // Only a refused fetch replaces `rechazo_`; a plain failure to connect leaves it as the
        // address check left it.
        if (d.rechazada())
            rechazo_ = motivo;
    }
    // Parsed even when empty, so `publicada_` is replaced on every search.
    publicada_ = LeerFicheroVersion(respuesta);
    // The digest is trusted only from a version file read over https from
    // the update site itself.
    if (!d.seguro())
        publicada_.sha256.clear();
    return publicada_.version;
}

void Actualizar::PonerVersionActual()
{
    negrita(lblCadVersionActual_);
    lblVersionActual_->setText(estado().VersionAplicacion);
    negrita(lblVersionActual_);
}

void Actualizar::PonerNuevaVersion()
{
    negrita(lblConectando_);
    negrita(lblBuscandoNueva_);
    const QString encontrada = BuscarNuevaVersion();
    // "ERROR" stands for a version that cannot be shown, and ProcesoBuscar compares against that
    // exact text.
    lblEncontradaVersion_->setText(VersionMostrable(encontrada) ? encontrada : QStringLiteral("ERROR"));
    negrita(lblCadEncontradaVersion_);
    negrita(lblEncontradaVersion_);
}

void Actualizar::ProcesoBuscar()
{
    PonerVersionActual();
    PonerNuevaVersion();
    negrita(lblCadAccion_);
    negrita(lblAccion_);
    const QString f = lblEncontradaVersion_->text();
    // A failed search leaves the action label as it was.
    if (f == QLatin1String("ERROR")) {
        // Nothing found: nothing to offer.
    } else if (CompararVersiones(f, estado().VersionAplicacion) <= 0) {
        lblAccion_->setText(QStringLiteral("No hay nueva versión disponible"));
    } else {
        cmdDescargar_->setEnabled(true);
    }
    // Nothing in this file enables the search button again.
    cmdBuscar_->setEnabled(false);
    // A refusal overrides the action text and is logged; the message box appears only for a search
    // started by hand.
    if (!rechazo_.isEmpty()) {
        lblAccion_->setText(rechazo_);
        EscribirLogError(QStringLiteral("Actualizar(BuscarNuevaVersion): ") + rechazo_);
        if (!automatica_)
            ui::Mensaje(rechazo_, ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
    }
}

void Actualizar::DescargarNuevaVersion()
{
    const auto& st = estado();
    // The package is saved as kovact.zip in the program's folder.
    Destino = QDir(st.RutaAplicacion).filePath(QStringLiteral("kovact.zip"));
    lblAccion_->setText(QStringLiteral("Descargando nueva version......."));
    // Every failure is logged with its reason and reported; the installed
    // program stays as it was.
    const auto fallo = [this](const QString& motivo, const QString& texto = kErrorActualizacion) {
        EscribirLogError(QStringLiteral("Actualizar(DescargarNuevaVersion): ") + motivo);
        ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
    };
    Descarga d = ruta();
    QByteArray paquete;
    // The address is checked again before the download, and a refusal is shown with its reason.
    QString motivo = ComprobarDireccionActualizacion(st.Configuracion.UrlActualizacion);
    if (!motivo.isEmpty())
        return fallo(motivo, motivo);
    if (!d.obtener(QUrl(st.Configuracion.UrlActualizacion + QStringLiteral("kovact.zip")), &paquete, &motivo))
        return d.rechazada() ? fallo(motivo, motivo) : fallo(motivo);
    // Nothing fetched is kept or installed unless it came over https and
    // matches the digest the version file published.
    if (!PaqueteVerificado(paquete, publicada_.sha256, d.seguro())) {
        // Removes any package left at Destino, so no unverified or earlier file stays in place.
        QFile::remove(Destino);
        return fallo(QStringLiteral("descarga no verificada"),
                     QStringLiteral("ERROR: La descarga no se ha podido verificar y no se instalará."));
    }
    // QSaveFile writes to a temporary file and replaces Destino only on commit, so a failed write
    // leaves no partial package.
    QSaveFile f(Destino);
    if (!f.open(QIODevice::WriteOnly) || f.write(paquete) != paquete.size() || !f.commit())
        return fallo(Destino + QStringLiteral(": ") + f.errorString());
    ui::Mensaje(QStringLiteral("Descargada nueva version"), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
    EscribirLogSistema(QStringLiteral("Descargada nueva versión"));
    // Declining keeps the saved package and returns.
    if (ui::Pregunta(QStringLiteral("¿Instalar ahora la nueva versión y reiniciar Kovalis?"), QString(), this) !=
        ui::vbYes)
        return;
    const QString programa = ProgramaInstalado();
    // Installs from the package in memory, not from the saved file.
    if (!InstalarPrograma(paquete, programa, &motivo))
        return fallo(motivo);
    // The saved package is removed only after a successful install.
    QFile::remove(Destino);
    EscribirLogSistema(QStringLiteral("Instalada nueva versión"));
    if (!ui::IniciarPrograma(programa, {}))
        return fallo(QStringLiteral("no se ha podido iniciar ") + programa);
    // The running program ends only after the new one has started.
    app::TerminarPrograma(0);
}

// Closes the dialog through accept().
void Actualizar::cmdSalir_Click()
{
    EscribirLogInformacion(QStringLiteral("Salir de actualizar"));
    accept();
}

} // namespace kov::internet

// Registers the dialog under its name and title.
KOV_REGISTRAR_VENTANA(kov::internet::Actualizar, "Actualizar", "Buscar Actualizaciones");
