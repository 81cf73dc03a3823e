// The database utilities window: compaction, repair and regeneration of a
// database file, and the table list.
#include "base/Compartido.h"
#include "kit/BarraHerramientas.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "dbadmin/core/InformeFallo.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/VentanaComandos.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::bdadmin {

namespace {

// Window that runs compaction or repair on the database file named in the box, or creates a
// regenerated copy of the program's database. A status label reports each step, and failures are
// reported through informarFallo.
class UtilesBaseDatos : public ui::VentanaComandos {
public:
    // The menu and the toolbar call the same methods, so either one runs the same compaction,
    // repair or regeneration.
    explicit UtilesBaseDatos(QWidget* p) : VentanaComandos(QStringLiteral("UtilesBaseDatos"), QStringLiteral("Utiles bases de datos"), p)
    {
        auto* capa = new QVBoxLayout(this);
        txtBaseDatos_ = ui::cajaTexto(this, QStringLiteral("txtBaseDatos"), QStringLiteral("Base de datos sobre la que operar"));
        lblEstado_ = ui::etiquetaResultado(this, QStringLiteral("lblEstado"), QStringLiteral("Estado del proceso que se realiza en cada momento"));
        lblEstado_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A failure's text wraps; the window keeps its width.
        ui::ajustarTextoLargo(lblEstado_);
        auto* cmdFichero = ui::boton(this, QStringLiteral("cmdFichero"), QStringLiteral("examinar"));
        cmdFichero->setToolTip(QStringLiteral("Buscar base de datos examinando carpetas"));
        capa->addStretch();
        capa->addWidget(txtBaseDatos_);
        capa->addWidget(lblEstado_);
        capa->addWidget(cmdFichero);
        // The label starts with the word "Estado" until an operation replaces it.
        ponerEstado(QStringLiteral("Estado"));
        connect(cmdFichero, &QPushButton::clicked, this, [this] { cmdFichero_Click(); });

        ponerComandos(
            capa,
            {{QStringLiteral("&Utiles"), QStringLiteral("menuUtiles"),
              {{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
             {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
              {{QStringLiteral("&Compactar"), QStringLiteral("menuCompactar"), [this] { CompactarBD(); }},
               {QStringLiteral("&Regenerar"), QStringLiteral("menuRegenerar"), [this] { RegenerarBD(); }},
               {QStringLiteral("&Reparar"), QStringLiteral("menuReparar"), [this] { RepararBD(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Ver tablas"), QStringLiteral("menuVerTablas"),
                [this] { ui::RegistroVentanas::abrir(QStringLiteral("Tablas"), this); }}}},
             {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
              {{QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
            {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), "application-exit", QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); },
              ui::salirDe(windowTitle())},
             {QStringLiteral("Compactar"), QStringLiteral("Compactar base de datos"), "package-x-generic", QStyle::SP_DriveHDIcon, [this] { CompactarBD(); }},
             {QStringLiteral("Regenerar"), QStringLiteral("Regenerar base de datos"), "document-new", QStyle::SP_FileDialogNewFolder, [this] { RegenerarBD(); }},
             {QStringLiteral("Reparar"), QStringLiteral("Reparar base de datos"), "tools-check-spelling", QStyle::SP_BrowserReload, [this] { RepararBD(); }},
             {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), "help-contents", QStyle::SP_DialogHelpButton, [this] { noImplementado(); }},
             {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about", QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }}});
        setTextosLog(QStringLiteral("Entrada a utiles de bases de datos"), QStringLiteral("Salida de utiles de bases de datos"));
        fijarTamano(4680);
    }

private:
    // The file named in the box exactly as typed, or kovalis.mdb.
    QString destino() const
    {
        const QString t = txtBaseDatos_->text();
        // Example: an empty box gives the path of kovalis.mdb in RutaAplicacion. A typed path is
        // used as typed, without trimming or checking.
        return t.isEmpty() ? QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb")) : t;
    }

    void ponerEstado(const QString& t)
    {
        lblEstado_->setText(t);
        // repaint paints at once, instead of waiting for the event loop, so the step is visible
        // while compactar or reparar runs on this thread.
        lblEstado_->repaint();
    }

    void fallo(const QString& procedimiento, const QString& que, const Resultado& r)
    {
        // The text sent reads, for example, "UtilesBaseDatos(CompactarBD): Error compactando base
        // de datos", together with the result r.
        informarFallo(this, QStringLiteral("UtilesBaseDatos(%1): %2").arg(procedimiento, que), r);
    }

    void cmdFichero_Click()
    {
        ui::PeticionFichero p;
        p.filtro = QStringLiteral("Bases de datos access|*.mdb");
        // The dialog starts at the last file chosen in this window. A fresh window starts with an
        // empty name.
        p.nombreInicial = ultimoFichero_;
        const QString f = ui::AbrirFichero(p, this);
        if (f.isEmpty())
            return; // cancelled: the box keeps what it had
        ultimoFichero_ = f;
        txtBaseDatos_->setText(f);
    }

    void CompactarBD()
    {
        const QString ruta = destino();
        ponerEstado(QStringLiteral("Compactando base de datos."));
        // The path is read from the box before the operation starts, so a later edit to the box
        // does not affect it.
        const Resultado r = compactar(ruta);
        if (!r.ok) {
            ponerEstado(QStringLiteral("Error compactando base de datos."));
            // fallo returns void, so this return both reports the failure and leaves before the
            // success log.
            return fallo(QStringLiteral("CompactarBD"), QStringLiteral("Error compactando base de datos"), r);
        }
        ponerEstado(QStringLiteral("Copiando base de datos compactada."));
        EscribirLogSistema(QStringLiteral("Base de datos compactada"));
        ponerEstado(QStringLiteral("Base de datos compactada."));
    }

    void RepararBD()
    {
        const QString ruta = destino();
        ponerEstado(QStringLiteral("Reparando base de datos."));
        const Resultado r = reparar(ruta);
        if (!r.ok) {
            ponerEstado(QStringLiteral("Error reparando base de datos."));
            return fallo(QStringLiteral("RepararBD"), QStringLiteral("Error reparando base de datos"), r);
        }
        EscribirLogSistema(QStringLiteral("Base de datos reparada"));
        ponerEstado(QStringLiteral("Base de datos reparada."));
        // A report is shown only when the description differs from this exact text. A repair that
        // found nothing says so only in the status label.
        if (r.descripcion != QStringLiteral("No se han encontrado daños."))
            ui::MensajeDetallado(QStringLiteral("Base de datos reparada.\n") + r.descripcion, r.detalles,
                                 ui::Botones::Aceptar, QString(), ui::Icono::Informacion, this);
    }

    void RegenerarBD()
    {
        // Any answer other than vbYes leaves without regenerating.
        if (PreguntarSeguro(QStringLiteral("Va a regenerar la base de datos de Kovalis.")) != ui::vbYes)
            return;
        // The closing note is shown after RegenerarBaseDatos whatever its result, including after
        // an error message.
        RegenerarBaseDatos();
        ui::Mensaje(QStringLiteral("Si todo ha ido bien tendrá un fichero llamado kovalis2.mdb el cual tendra que copiarlo en kovalis.mdb"),
                    ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
    }

    void RegenerarBaseDatos()
    {
        lblEstado_->setText(QStringLiteral("Regenerando base de datos."));
        // The new file goes to rutaRegenerada(RutaAplicacion). The program's own database is not
        // overwritten, and on success r.descripcion holds the path that was created.
        const Resultado r = crearBaseDatos(rutaRegenerada(estado().RutaAplicacion));
        if (!r.ok) {
            // The message shows the error number and its description. The log gets only the fixed
            // text.
            ui::Mensaje(QStringLiteral("Ha ocurrido el error número %1.\r\n%2").arg(r.numero).arg(r.descripcion),
                        ui::Botones::Aceptar, QStringLiteral("Atención"), ui::Icono::Critico, this);
            const QString texto = QStringLiteral("UtilesBaseDatos(RegenerarBaseDatos): Error en generación de base de datos.");
            lblEstado_->setText(texto);
            EscribirLogError(SinPuntoFinal(texto));
            return;
        }
        ui::Mensaje(QStringLiteral("La base de datos kovalis2.mdb se ha creado con éxito.Su ruta de acceso es :\r\n") + r.descripcion,
                    ui::Botones::Aceptar, QStringLiteral("Atención"), ui::Icono::Informacion, this);
        lblEstado_->setText(QStringLiteral("Base de datos generada correctamente."));
        EscribirLogSistema(QStringLiteral("Base de datos regenerada"));
    }

    void MostrarAcercaDe() { aviso(QStringLiteral("Utiles Bases de Datos versión 1.2.")); }

    QLineEdit* txtBaseDatos_;
    QLabel* lblEstado_;
    // Last file chosen with the browse button, used to start the next browse.
    QString ultimoFichero_;
};

} // namespace
} // namespace kov::bdadmin

KOV_REGISTRAR_VENTANA(kov::bdadmin::UtilesBaseDatos, "UtilesBaseDatos", "Utiles bases de datos");
