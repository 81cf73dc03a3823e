// The table list of kovalis.mdb, with the double-clicked table in a grid,
// read-only or editable.
#include "base/Estado.h"
#include "base/Log.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/DelegadoCeldas.h"
#include "kit/EleccionRejilla.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "kit/VentanaComandos.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kov::bdadmin {

namespace {

class Tablas : public ui::VentanaComandos {
public:
    explicit Tablas(QWidget* p) : VentanaComandos(QStringLiteral("Tablas"), QStringLiteral("Tablas"), p)
    {
        auto* capa = new QVBoxLayout(this);
        auto* fila = new QHBoxLayout;
        ListaTablas_ = new QListWidget(this);
        ListaTablas_->setObjectName(QStringLiteral("ListaTablas"));
        ListaTablas_->setAccessibleName(QStringLiteral("Tablas"));
        ListaTablas_->setToolTip(QStringLiteral("Lista de tablas de la base de datos"));
        ListaTablas_->setMaximumWidth(ui::twips(2000));
        Tabla_ = new bd::Enlace(this);
        Tabla_->setObjectName(QStringLiteral("Tabla"));
        dbgTabla_ = new bd::RejillaEnlazada(this);
        dbgTabla_->setObjectName(QStringLiteral("dbgTabla"));
        dbgTabla_->setAccessibleName(QStringLiteral("Tabla"));
        dbgTabla_->setItemDelegate(new ui::DelegadoCeldas(dbgTabla_));
        dbgTabla_->setToolTip(QStringLiteral("Contenido de la tabla seleccionada"));
        // The grid on the left, the list of tables on its right.
        fila->addWidget(dbgTabla_, 1);
        fila->addWidget(ListaTablas_);
        capa->addLayout(fila, 1);
        chkModoSoloLectura_ = new QCheckBox(QStringLiteral("Solo lectura"), this);
        chkModoSoloLectura_->setObjectName(QStringLiteral("chkModoSoloLectura"));
        chkModoSoloLectura_->setToolTip(QStringLiteral("Activar/desactivar modo de acceso a la base de datos en solo lectura"));
        auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
        cmdAceptar->setToolTip(QStringLiteral("Salir de la utilidad y volver a la ventana anterior"));
        auto* abajo = new QHBoxLayout;
        abajo->addWidget(chkModoSoloLectura_);
        abajo->addStretch();
        abajo->addWidget(cmdAceptar);
        capa->addLayout(abajo);
        connect(chkModoSoloLectura_, &QCheckBox::toggled, this, [this] { chkModoSoloLectura_Click(); });
        connect(cmdAceptar, &QPushButton::clicked, this, [this] {
            // A change the database refuses keeps the window open on what is stored.
            if (dbgTabla_->enlace() && !dbgTabla_->guardarPendiente())
                return;
            ProcesoSalir();
        });
        connect(ListaTablas_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { ListaTablas_dblClick(it); });
        setTextosLog(QStringLiteral("Entrada a tablas"), QStringLiteral("Salida de tablas"));
        Form_Load();
        resize(ui::twips(8220), ui::twips(4185) + 40);
    }

private:
    void Form_Load()
    {
        const bool soloLectura = estado().Configuracion.DatosSoloLectura != 0;
        chkModoSoloLectura_->setChecked(soloLectura);
        chkModoSoloLectura_Click();
        Tabla_->setBaseDatos(QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb")));
        Tabla_->setOrigen(QString());
        if (!Tabla_->refrescar()) {
            ui::Mensaje(QStringLiteral("ERROR: No se puede abrir la base de datos kovalis.mdb."), ui::Botones::Aceptar,
                        QString(), ui::Icono::Critico, this);
            return;
        }
        // A file another program holds: said once the window is on the
        // screen, and the list comes as soon as the file is free (asked
        // without waiting on it, so the window answers meanwhile), never an
        // empty list standing for tables that could not be read.
        if (!bd::libreAhora(Tabla_->db())) {
            QTimer::singleShot(0, this, [this] {
                if (ListaTablas_->count() == 0)
                    ui::Mensaje(QStringLiteral("ERROR: No se ha podido leer la lista de tablas: %1.").arg(bd::MotivoOcupada()),
                                ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
            });
            auto* reintento = new QTimer(this);
            reintento->setInterval(200);
            connect(reintento, &QTimer::timeout, this, [this, reintento] {
                if (!bd::libreAhora(Tabla_->db()))
                    return;
                reintento->deleteLater();
                reintento->stop();
                llenarLista();
            });
            reintento->start();
            return;
        }
        llenarLista();
    }

    void llenarLista()
    {
        ListaTablas_->clear();
        for (const QString& t : bd::tablas(Tabla_->db(), false))
            if (!t.left(4).toLower().startsWith(QLatin1String("msys")))
                ListaTablas_->addItem(t);
    }

    void ListaTablas_dblClick(QListWidgetItem* item)
    {
        // A new row being typed in the table shown is stored or given up
        // first; kept, the list shows again the table the grid shows.
        if (!item || !ui::dejarRejilla(dbgTabla_, [this] { ui::volverAEntrada(ListaTablas_, Tabla_->tabla()); }))
            return;
        const QString antes = Tabla_->origen();
        Tabla_->setOrigen(item->text());
        if (!Tabla_->refrescar()) {
            // The rows shown stay, and the list shows again their table.
            const QString texto = bd::TextoNoSeAbre(*Tabla_, item->text());
            if (!antes.isEmpty()) {
                Tabla_->setOrigen(antes);
                ui::volverAEntrada(ListaTablas_, Tabla_->tabla());
            }
            ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
            return;
        }
        if (dbgTabla_->enlace() != Tabla_)
            dbgTabla_->setEnlace(Tabla_);
        else
            dbgTabla_->refrescar();
        aplicarModo();
    }

    void aplicarModo()
    {
        const bool v = chkModoSoloLectura_->isChecked();
        Tabla_->setSoloLectura(v);
        if (auto* m = Tabla_->modeloTabla())
            m->setSoloLectura(v);
        dbgTabla_->setSoloLectura(v);
    }

    void chkModoSoloLectura_Click()
    {
        // What is being typed is stored (or given up) before the grid turns read-only.
        if (chkModoSoloLectura_->isChecked() && dbgTabla_->enlace() && !dbgTabla_->guardarPendiente()) {
            const QSignalBlocker b(chkModoSoloLectura_);
            chkModoSoloLectura_->setChecked(false);
            return;
        }
        aplicarModo();
    }

    QListWidget* ListaTablas_;
    bd::Enlace* Tabla_;
    bd::RejillaEnlazada* dbgTabla_;
    QCheckBox* chkModoSoloLectura_;
};

} // namespace
} // namespace kov::bdadmin

KOV_REGISTRAR_VENTANA(kov::bdadmin::Tablas, "Tablas", "Tablas");
