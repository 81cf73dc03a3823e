// Backup of kovalis.mdb and kovalis.cfg into a folder of the user's choice,
// and their restore from it. Both windows share one shape.
#include "base/Configuracion.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "dbadmin/core/InformeFallo.h"
#include "base/Dialogos.h"
#include "kit/BarraHerramientas.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/VentanaComandos.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kov::bdadmin {

namespace {

// Everything that tells the two windows apart: object name, title, help text, the main button's
// text and tooltip, the log texts for entering and leaving, and whether the window restores or
// makes a backup.
struct DescripcionCopia {
    QString nombre, titulo, ayuda, boton, tooltipBoton, entrada, salida;
    bool restaurar;
};

// One window serves both directions. The restaurar flag adds the file list, picks the main
// button's object name and the procedure it runs, and picks the window size.
class VentanaCopia : public ui::VentanaComandos {
public:
    VentanaCopia(QWidget* p, const DescripcionCopia& d) : VentanaComandos(d.nombre, d.titulo, p), d_(d)
    {
        auto* capa = new QGridLayout(this);
        auto* lblAyuda = ui::etiqueta(this, QStringLiteral("lblAyuda"), d.ayuda);
        lblAyuda->setToolTip(QStringLiteral("Ayuda de la utilidad"));
        auto* Directorio = ui::boton(this, QStringLiteral("Directorio"), QStringLiteral("Elegir carpeta..."));
        Directorio->setToolTip(QStringLiteral("Elegir la carpeta de la copia"));
        lblPosicion_ = ui::etiquetaResultado(this, QStringLiteral("lblPosicion"), QStringLiteral("Verificacion de la unidad y carpeta destino"));
        lblPosicion_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblPosicion_->setWordWrap(true);
        lblPosicion_->setMinimumHeight(ui::twips(495));
        auto* cmdCopia = ui::boton(this, d.restaurar ? QStringLiteral("cmdRestaurarCopia") : QStringLiteral("cmdHacerCopia"), d.boton);
        cmdCopia->setToolTip(d.tooltipBoton);
        auto* cmdSalir = ui::boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
        cmdSalir->setToolTip(QStringLiteral("Pulse aqui para salir de la aplicación"));
        // It closes this window, not the application its tooltip speaks of.
        cmdSalir->setAccessibleDescription(ui::salirDe(windowTitle()));
        capa->addWidget(lblAyuda, 0, 0);
        capa->addWidget(Directorio, 1, 0);
        // fila is the row for the status label. It is 2 without the list and 3 with it, so the
        // main button spans rows 0 to fila-1 of column 1 and Salir sits beside the label.
        int fila = 2;
        if (d.restaurar) {
            ListaFicheros_ = new QListWidget(this);
            ListaFicheros_->setObjectName(QStringLiteral("ListaFicheros"));
            ListaFicheros_->setAccessibleName(QStringLiteral("Ficheros de copia"));
            ListaFicheros_->setMaximumHeight(ui::twips(870));
            capa->addWidget(ListaFicheros_, fila++, 0);
        }
        capa->addWidget(lblPosicion_, fila, 0);
        capa->addWidget(cmdCopia, 0, 1, fila, 1);
        capa->addWidget(cmdSalir, fila, 1);
        connect(Directorio, &QPushButton::clicked, this, [this] {
            const QString c = ui::backend().elegirCarpeta(this, d_.titulo, carpeta_);
            // An empty choice leaves the folder, the list and the label as they were.
            if (!c.isEmpty())
                Directorio_Change(c);
        });
        connect(cmdCopia, &QPushButton::clicked, this, [this] { d_.restaurar ? ProcesoRestaurarCopia() : ProcesoHacerCopia(); });
        connect(cmdSalir, &QPushButton::clicked, this, [this] { ProcesoSalir(); });
        setTextosLog(d.entrada, d.salida);
        // Sets carpeta_ and the label before the first click, and fills the restore window's list
        // from the process's current directory.
        Directorio_Change(QDir::currentPath());
        fijarTamano(d.restaurar ? 5055 : 4905);
    }

    QString carpeta() const { return carpeta_; }

private:
    // The only place carpeta_ changes. In the restore window it also refills the list with the
    // folder's .bcf and .bmd files, files only, sorted by name.
    void Directorio_Change(const QString& c)
    {
        carpeta_ = c;
        if (ListaFicheros_) {
            ListaFicheros_->clear();
            ListaFicheros_->addItems(QDir(c).entryList({QStringLiteral("*.bcf"), QStringLiteral("*.bmd")}, QDir::Files, QDir::Name));
        }
        lblPosicion_->setText(QDir::toNativeSeparators(c));
    }

    // Callers compare the answer with ui::vbNo; any other answer lets the procedure go on.
    int CuadroSiNo(const QString& titulo, const QString& prompt)
    {
        return ui::Mensaje(prompt, ui::Botones::SiNo, titulo, ui::Icono::Ninguno, this);
    }

    // Reports as window(procedure): text, for example "CopiaHacer(ProcesoHacerCopia): Error
    // realizando la copia". It then puts the folder back in the label, replacing the in-progress
    // text.
    void fallo(const QString& procedimiento, const QString& que, const Resultado& r)
    {
        informarFallo(this, QStringLiteral("%1(%2): %3").arg(d_.nombre, procedimiento, que), r);
        lblPosicion_->setText(QDir::toNativeSeparators(carpeta_));
    }

    void ProcesoHacerCopia()
    {
        // The question is asked only when hayCopia finds a backup in the folder. Answering no
        // stops before hacerCopia is called.
        if (hayCopia(carpeta_)
            && CuadroSiNo(QStringLiteral(" Se ha encontrado una copia mas antigua de Kovalis "),
                          QStringLiteral(" ¿Esta seguro que desea sobreescribir la copia encontrada?")) == ui::vbNo) {
            aviso(QStringLiteral("Copia cancelada."));
            return;
        }
        lblPosicion_->setText(QStringLiteral("Realizando copia........."));
        // Paints the label now, because the copy runs inside this click handler before control
        // goes back to the event loop.
        lblPosicion_->repaint();
        const Resultado r = hacerCopia(estado().RutaAplicacion, carpeta_);
        if (!r.ok)
            return fallo(QStringLiteral("ProcesoHacerCopia"), QStringLiteral("Error realizando la copia"), r);
        lblPosicion_->setText(QStringLiteral("Copia finalizada........."));
        // The log entry is written only after a successful copy.
        EscribirLogSistema(QStringLiteral("Copia de seguridad realizada"));
    }

    void ProcesoRestaurarCopia()
    {
        // A restore with nothing to restore stops before the question is asked.
        if (!hayCopia(carpeta_)) {
            aviso(QStringLiteral("No se ha encontrado ninguna copia para restaurar."));
            return;
        }
        if (CuadroSiNo(QStringLiteral(" Se ha encontrado una copia de Kovalis "),
                       QStringLiteral(" ¿Esta seguro que desea restaurar la copia encontrada?")) == ui::vbNo) {
            aviso(QStringLiteral("Restauracion cancelada."));
            return;
        }
        lblPosicion_->setText(QStringLiteral("Restaurando copia........."));
        lblPosicion_->repaint();
        const Resultado r = restaurarCopia(carpeta_, estado().RutaAplicacion);
        // The log goes on from the last entry of the database in place.
        estado().ContadorLog = UltimoNumeroLog();
        // The log counter above is taken before this check, so it is renewed even when the restore
        // failed.
        if (!r.ok)
            return fallo(QStringLiteral("ProcesoRestaurarCopia"), QStringLiteral("Error restaurando la copia"), r);
        // From here on the program runs on the restored settings: read again,
        // no later save writes the old ones back.
        LeerConfiguracion();
        AplicarConfiguracion();
        lblPosicion_->setText(QStringLiteral("Copia restaurada.........."));
        EscribirLogSistema(QStringLiteral("Copia de seguridad restaurada"));
    }

    // Kept as a member copy because the button handlers read titulo and restaurar long after the
    // constructor's argument is gone.
    DescripcionCopia d_;
    QString carpeta_;
    QLabel* lblPosicion_;
    QListWidget* ListaFicheros_ = nullptr;
};

class CopiaHacer : public VentanaCopia {
public:
    // Passes an empty tooltip for the main button and restaurar false, so no file list is built.
    explicit CopiaHacer(QWidget* p)
        : VentanaCopia(p, {QStringLiteral("CopiaHacer"), QStringLiteral("Hacer copia de seguridad"),
                           QStringLiteral("Selecciona unidad y carpeta donde dejar la copia."), QStringLiteral("Hacer Copia"),
                           QString(), QStringLiteral("Entrada a hacer copia de seguridad"),
                           QStringLiteral("Salida de hacer copia de seguridad"), false})
    {
    }
};

class CopiaRestaurar : public VentanaCopia {
public:
    // Passes restaurar true: the window gets the file list, the cmdRestaurarCopia button and the
    // taller size.
    explicit CopiaRestaurar(QWidget* p)
        : VentanaCopia(p, {QStringLiteral("CopiaRestaurar"), QStringLiteral("Restaurar Copia"),
                           QStringLiteral("Seleccione unidad y carpeta donde encontrar la copia."),
                           QStringLiteral("Restaurar Copia"), QStringLiteral("Pulse aqui para proceder a restaurar la copia"),
                           QStringLiteral("Entrada a restaurar copia de seguridad"),
                           QStringLiteral("Salir de restaurar copia de seguridad"), true})
    {
    }
};

} // namespace
} // namespace kov::bdadmin

// The names registered here match the nombre each window passes in its description.
KOV_REGISTRAR_VENTANA(kov::bdadmin::CopiaHacer, "CopiaHacer", "Hacer copia de seguridad");
KOV_REGISTRAR_VENTANA(kov::bdadmin::CopiaRestaurar, "CopiaRestaurar", "Restaurar Copia");
