/*
 * Builds a modal dialog that opens one table of the database, named by NombreTablaMostrar, in a
 * grid bound to a link object, and lets the user switch that grid between read-only and editable.
 * The constructor lays out the widgets, connects the check box and the accept button, and then
 * runs Form_Load. Form_Load looks the table up, opens it read-only and sets cargada_ only when the
 * link refreshes. When loading fails, the dialog marks itself with the "kovNoMostrar" property and
 * stays unloaded. Ticking read-only, done and the accept button each first ask the grid to store
 * pending edits and stop if that fails; that step is skipped while cargada_ is false.
 */
#include "app/MostrarTabla.h"

#include "base/Log.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/DelegadoCeldas.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kov {

MostrarTabla::~MostrarTabla() { bd::RejillaEnlazada::soltarEditores(this); }

MostrarTabla::MostrarTabla(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MostrarTabla"));
    // Application-modal, so it blocks every other window of the program while open, not only its
    // parent.
    setWindowModality(Qt::ApplicationModal);

    tblTabla_ = new bd::Enlace(this);
    tblTabla_->setObjectName(QStringLiteral("tblTabla"));
    dbgTabla_ = new bd::RejillaEnlazada(this);
    dbgTabla_->setObjectName(QStringLiteral("dbgTabla"));
    dbgTabla_->setAccessibleName(QStringLiteral("Tabla"));
    dbgTabla_->setItemDelegate(new ui::DelegadoCeldas(dbgTabla_));

    chkModoSoloLectura_ = new QCheckBox(QStringLiteral("Solo lectura"), this);
    chkModoSoloLectura_->setObjectName(QStringLiteral("chkModoSoloLectura"));
    chkModoSoloLectura_->setToolTip(
        QStringLiteral("Activar/desactivar modo de acceso a la base de datos en solo lectura"));
    // Starts ticked to match Form_Load, which opens both the link and the grid read-only.
    chkModoSoloLectura_->setChecked(true);
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // Not auto-default, so Enter pressed while editing a cell does not press Aceptar through
    // focus.
    cmdAceptar->setAutoDefault(false);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(dbgTabla_, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(chkModoSoloLectura_);
    abajo->addStretch();
    abajo->addWidget(cmdAceptar);
    raiz->addLayout(abajo);
    resize(860, 520);

    connect(chkModoSoloLectura_, &QCheckBox::clicked, this, &MostrarTabla::chkModoSoloLectura_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &MostrarTabla::cmdAceptar_Click);

    // Loading happens inside the constructor, so the opener can read cargada() or the
    // "kovNoMostrar" property as soon as the object exists.
    Form_Load();
}

void MostrarTabla::Form_Load()
{
    // NombreTablaMostrar must be set before the dialog is built, because it is read only here.
    const QString nombre = NombreTablaMostrar;
    EscribirLogInformacion(QStringLiteral("Mostrada tabla: ") + nombre);
    setWindowTitle(QStringLiteral("Mostrar tabla ") + nombre);

    // Only a table of the database is opened, by its stored name.
    QString error;
    QSqlDatabase db = bd::principal(&error);
    std::optional<QString> tabla;
    // The table name is looked up only on an open connection; an empty result leads to the branch
    // below, which still points the link at the name as given to tell a locked catalogue from a
    // missing table.
    if (db.isOpen())
        tabla = bd::nombreTabla(db, nombre);
    if (!db.isOpen()) {
        ui::Mensaje(QStringLiteral("ERROR: No se puede abrir la base de datos kovalis.mdb."), ui::Botones::Aceptar,
                    {}, ui::Icono::Critico, parentWidget());
    } else if (!tabla) {
        // A catalogue another program keeps from being read is no missing table.
        tblTabla_->setBaseDatos(bd::rutaPorDefecto());
        tblTabla_->setOrigen(nombre);
        tblTabla_->refrescar();
        ui::Mensaje(tblTabla_->ocupada() ? bd::TextoNoSeAbre(*tblTabla_, nombre)
                                         : QStringLiteral("ERROR: No existe la tabla ") + nombre + QStringLiteral("."),
                    ui::Botones::Aceptar, {}, ui::Icono::Critico, parentWidget());
    } else {
        tblTabla_->setBaseDatos(bd::rutaPorDefecto());
        // The spelling returned by nombreTabla is used, not the name as given.
        tblTabla_->setOrigen(*tabla);
        tblTabla_->setSoloLectura(true);
        // The grid is bound and cargada_ set only when refrescar succeeds, so a table that fails
        // to open leaves the grid empty.
        if (tblTabla_->refrescar()) {
            dbgTabla_->setEnlace(tblTabla_);
            AjustarColumnas();
            cargada_ = true;
        } else {
            ui::Mensaje(bd::TextoNoSeAbre(*tblTabla_, nombre), ui::Botones::Aceptar, {}, ui::Icono::Critico,
                        parentWidget());
        }
    }
    // On any failure the read-only step is skipped; cargada_ stays false, so the later close paths
    // do not ask the grid to store anything.
    if (!cargada_) {
        setProperty("kovNoMostrar", true);
        return;
    }
    ActivarModoSoloLectura();
}

void MostrarTabla::AjustarColumnas()
{
    // Each column as wide as its texts, up to a limit that keeps long
    // descriptions from pushing the others out of view.
    dbgTabla_->resizeColumnsToContents();
    // Example: with an average character width of 7 px, the limit is 7 × 48 = 336 px.
    const int maximo = AnchoMaximoColumna();
    for (int c = 0; c < dbgTabla_->horizontalHeader()->count(); ++c)
        if (dbgTabla_->columnWidth(c) > maximo)
            dbgTabla_->setColumnWidth(c, maximo);
}

int MostrarTabla::AnchoMaximoColumna() const { return fontMetrics().averageCharWidth() * 48; }

void MostrarTabla::ActivarModoSoloLectura()
{
    tblTabla_->setSoloLectura(true);
    dbgTabla_->setSoloLectura(true);
}

void MostrarTabla::DesactivarModoSoloLectura()
{
    tblTabla_->setSoloLectura(false);
    dbgTabla_->setSoloLectura(false);
}

int MostrarTabla::RespuestaSiNo()
{
    const QString texto = QStringLiteral("Cualquier modificación incorrecta en la tabla puede\n"
                                         "afectar al correcto funcionamiento de Kovalis.\n"
                                         "\t\t¿Esta seguro?");
    return ui::Mensaje(texto, ui::Botones::SiNo, QStringLiteral("¡Aviso!"), ui::Icono::Exclamacion, this);
}

void MostrarTabla::chkModoSoloLectura_Click()
{
    // By the time the clicked signal arrives, isChecked already holds the new state, so true means
    // the user has just ticked read-only.
    if (chkModoSoloLectura_->isChecked()) {
        // What is being typed is stored (or given up) before the grid turns read-only.
        if (cargada_ && !dbgTabla_->guardarPendiente()) {
            // The box is unticked again so that it still matches the grid, which stays editable.
            chkModoSoloLectura_->setChecked(false);
            return;
        }
        ActivarModoSoloLectura();
        return;
    }
    // Unticking always asks first; editing opens only on Yes.
    if (RespuestaSiNo() == ui::vbYes) {
        DesactivarModoSoloLectura();
    } else {
        // On No, read-only is applied again and the box is re-ticked, so box and grid agree.
        ActivarModoSoloLectura();
        chkModoSoloLectura_->setChecked(true);
    }
}

void MostrarTabla::done(int r)
{
    // Returning without calling QDialog::done keeps the dialog open; this covers Escape and the
    // frame's close button as well as accept.
    if (cargada_ && !dbgTabla_->guardarPendiente())
        return;
    QDialog::done(r);
}

void MostrarTabla::cmdAceptar_Click()
{
    // A change the database refuses keeps the window open on what is stored.
    if (cargada_ && !dbgTabla_->guardarPendiente())
        return;
    // Reloads from the database what was just stored before the dialog accepts.
    tblTabla_->refrescar();
    accept();
}

} // namespace kov

KOV_REGISTRAR_VENTANA(kov::MostrarTabla, "MostrarTabla", "Mostrar tabla");
