// The log viewer: the log table in a read-only grid, filtered by kind, one
// entry in a detail window, printed, saved as text, or deleted whole.
#include "kit/ServicioInforme.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "dbadmin/core/ModeloLog.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/VentanaComandos.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kov::bdadmin {

namespace {

// The entry the detail window shows: the viewer's current one.
QStringList& entradaActual()
{
    // The one entry shared by both windows. VerLog fills it just before opening VerLogReg, and
    // VerLogReg copies it once in its constructor. An open detail window therefore keeps the row
    // it was opened with, even after another double-click changes this list.
    static QStringList e;
    return e;
}

// tipo is passed to the model's setTipo, etiqueta is shown in lblMostrar_, and accion is the
// object name of the Mostrar menu action that gets ticked.
struct Filtro {
    QString tipo, etiqueta, accion;
};
const QList<Filtro>& filtros()
{
    // The position of each filter is its index everywhere: in the textos array of the constructor,
    // in verFiltro and in marcarFiltro. Index 0 is the one Form_Load selects.
    static const QList<Filtro> f{{QString(), QStringLiteral("Todos"), QStringLiteral("menuVerTodos")},
                                 {QStringLiteral("ERROR"), QStringLiteral("Errores"), QStringLiteral("menuVerErrores")},
                                 {QStringLiteral("INFORMACION"), QStringLiteral("Información"), QStringLiteral("menuVerInformacion")},
                                 {QStringLiteral("SEGURIDAD"), QStringLiteral("Seguridad"), QStringLiteral("menuVerSeguridad")}};
    return f;
}

class VerLog : public ui::VentanaComandos {
public:
    // servicio_ takes the window as its parent, so the print and save dialogs belong to this
    // viewer.
    explicit VerLog(QWidget* p) : VentanaComandos(QStringLiteral("VerLog"), QStringLiteral("Ver log"), p), servicio_(QStringLiteral("VerLog"), this)
    {
        auto* capa = new QVBoxLayout(this);
        auto* fila = new QHBoxLayout;
        fila->addWidget(ui::etiqueta(this, QStringLiteral("lblCabTipo"), QStringLiteral("Registros a mostrar:")));
        lblMostrar_ = ui::etiquetaResultado(this, QStringLiteral("lblMostrar"), QStringLiteral("Registros a mostrar"));
        lblMostrar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fila->addWidget(lblMostrar_, 1);
        capa->addLayout(fila);
        tblTabla_ = new ModeloLog(this);
        dbgTabla_ = new QTableView(this);
        dbgTabla_->setObjectName(QStringLiteral("dbgTabla"));
        dbgTabla_->setAccessibleName(QStringLiteral("Log"));
        // The grid is read-only and selects one whole row at a time, so currentIndex().row()
        // always names a single log entry.
        dbgTabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        dbgTabla_->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move between rows
        dbgTabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgTabla_->setSelectionMode(QAbstractItemView::SingleSelection);
        dbgTabla_->verticalHeader()->hide();
        dbgTabla_->horizontalHeader()->setStretchLastSection(true);
        dbgTabla_->setModel(tblTabla_);
        dbgTabla_->setMinimumHeight(ui::twips(4000));
        capa->addWidget(dbgTabla_, 1);
        // The clicked index is not used; dbgTabla_dblClick reads the grid's current index instead.
        connect(dbgTabla_, &QTableView::doubleClicked, this, [this] { dbgTabla_dblClick(); });

        QList<ui::ComandoMenu> entradasMostrar;
        // These menu texts run in step with filtros(): the loop reads textos[i] for each filter,
        // so both lists must keep the same length, four here.
        const char* textos[] = {"&Todos", "&Error", "&Informacion", "&Seguridad"};
        for (int i = 0; i < filtros().size(); ++i)
            entradasMostrar << ui::ComandoMenu{QString::fromUtf8(textos[i]), filtros()[i].accion, [this, i] { verFiltro(i); }};
        // The menu entries and the toolbar buttons call the same Proceso methods, so saving,
        // printing, deleting and closing behave the same from either place.
        ponerComandos(
            capa,
            {{QStringLiteral("&Log"), QStringLiteral("menuVerlog"),
              {{QStringLiteral("&Guardar"), QStringLiteral("menuGuardar"), [this] { ProcesoGuardar(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"), [this] { servicio_.ConfigurarImpresora(); }},
               {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), [this] { ProcesoImprimir(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
             {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
              {{QStringLiteral("&Borrar log"), QStringLiteral("menuBorrarLog"), [this] { ProcesoBorrarLog(); }}}},
             {QStringLiteral("&Mostrar"), QStringLiteral("menuMostrar"), entradasMostrar},
             {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
              {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { aviso(QStringLiteral("Visualizador log versión 1.0.")); }}}}},
            {{QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), "application-exit", QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
             {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), "document-save", QStyle::SP_DialogSaveButton, [this] { ProcesoGuardar(); }},
             {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), "document-print", QStyle::SP_FileIcon, [this] { ProcesoImprimir(); }},
             {QStringLiteral("Borrar"), QString(), "edit-delete", QStyle::SP_TrashIcon, [this] { ProcesoBorrarLog(); }},
             {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents", QStyle::SP_DialogHelpButton, [this] { noImplementado(); }},
             {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), "help-about", QStyle::SP_MessageBoxInformation,
              [this] { aviso(QStringLiteral("Visualizador log versión 1.0.")); }}});
        // The actions are looked up by object name once ponerComandos has created them. A name
        // that is not found is skipped, and marcarFiltro skips it the same way.
        for (const Filtro& f : filtros())
            if (auto* a = findChild<QAction*>(f.accion))
                a->setCheckable(true);
        // Form_Load runs last, because it needs the grid, the label and the checkable actions to
        // exist already.
        Form_Load();
        fijarTamano(9600);
    }

private:
    void Form_Load()
    {
        // Logged before the view is read, so the entry is part of it.
        setTextosLog(QStringLiteral("Mostrado log"), QString());
        // The model is pointed at the main database before the first filter is set and the first
        // read is made.
        tblTabla_->setBaseDatos(bd::principal());
        marcarFiltro(0);
        tblTabla_->refrescar();
        // On opening, the newest row is made current and scrolled into view, whereas releer
        // selects the first row. With no rows, nothing is selected.
        if (tblTabla_->rowCount() > 0) {
            const QModelIndex ultima = tblTabla_->index(tblTabla_->rowCount() - 1, 0);
            dbgTabla_->setCurrentIndex(ultima);
            dbgTabla_->scrollTo(ultima);
        }
    }

    // This sets the model's type, the label and the ticks, but does not read the table again.
    // Callers must call refrescar afterwards. For example, i = 1 sets tipo "ERROR" and the label
    // "Errores", and only menuVerErrores stays checked.
    void marcarFiltro(int i)
    {
        tblTabla_->setTipo(filtros()[i].tipo);
        lblMostrar_->setText(filtros()[i].etiqueta);
        for (int k = 0; k < filtros().size(); ++k)
            if (auto* a = findChild<QAction*>(filtros()[k].accion))
                a->setChecked(k == i);
    }

    // Reads the view again; its first entry becomes current.
    void releer()
    {
        tblTabla_->refrescar();
        if (tblTabla_->rowCount() > 0)
            dbgTabla_->setCurrentIndex(tblTabla_->index(0, 0));
    }

    void verFiltro(int i)
    {
        marcarFiltro(i);
        releer();
    }

    void dbgTabla_dblClick()
    {
        const QModelIndex actual = dbgTabla_->currentIndex();
        // The row count is checked as well, so an index left over from before a refresh cannot
        // open an empty window.
        if (!actual.isValid() || tblTabla_->rowCount() == 0)
            return; // no entry to show
        // The entry must be stored before abrir, because VerLogReg reads it in its constructor.
        entradaActual() = tblTabla_->textos(actual.row());
        ui::RegistroVentanas::abrir(QStringLiteral("VerLogReg"), this);
    }

    void ProcesoImprimir()
    {
        servicio_.Imprimir(lineasImpresionLog(tblTabla_->lineas()), QStringLiteral("Log de Kovalis"));
        // After printing, the view is read again, and the current row moves to the first one.
        releer();
    }

    void ProcesoGuardar()
    {
        // The view is read again only when the save reports success. A cancelled or failed save
        // leaves the grid and its selection as they were.
        if (servicio_.ProcesoGuardar(lineasFicheroLog(tblTabla_->lineas())))
            releer();
    }

    void ProcesoBorrarLog()
    {
        // Any answer other than Yes leaves the log untouched.
        if (ui::Mensaje(QStringLiteral("               ¿Esta seguro?"), ui::Botones::SiNo, QStringLiteral("Va a borrar todo el log. "),
                        ui::Icono::Ninguno, this)
            != ui::vbYes)
            return;
        // If deleting fails, the error is reported and the grid is not refreshed, so it still
        // shows the old rows.
        if (!BorrarTodoElLog()) {
            errorSinDeterminar(QStringLiteral("ProcesoBorrarLog"));
            return;
        }
        // The grid is emptied and the shared log counter is set back to zero. Only then is the
        // deletion itself logged, so, unlike in Form_Load, this new entry is written after the
        // view was read.
        tblTabla_->refrescar();
        estado().ContadorLog = 0;
        EscribirLogInformacion(QStringLiteral("Borrado todo el log"));
    }

    QLabel* lblMostrar_;
    ModeloLog* tblTabla_;
    QTableView* dbgTabla_;
    informe::ServicioExportacion servicio_;
};

class VerLogReg : public ui::VentanaComandos {
public:
    explicit VerLogReg(QWidget* p) : VentanaComandos(QStringLiteral("VerLogReg"), QStringLiteral("Ver registro de log"), p)
    {
        auto* capa = new QVBoxLayout(this);
        auto* rejilla = new QGridLayout;
        // Each row holds the header label's name, the text shared by the header and the value
        // label, and the value label's name. The constructor reads only the first three columns.
        const char* const cab[][4] = {{"lblCabCodigoRegistro", "Código registro", "lblCodigoRegistro", ""},
                                      {"lblCabTipo", "Tipo", "lblTipo", ""},
                                      {"lblCabFecha", "Fecha", "lblFecha", ""},
                                      {"lblCabHora", "Hora", "lblHora", ""},
                                      {"lblCabDescripcion", "Descripción", "lblDescripcion", ""}};
        const QStringList entrada = entradaActual();
        // Fields are placed by position: code, kind, date, time, description. A shorter entry
        // leaves the remaining values blank; for example, three fields leave Hora and Descripción
        // empty. Fields past the fifth are not shown.
        for (int i = 0; i < 5; ++i) {
            rejilla->addWidget(ui::etiqueta(this, QString::fromUtf8(cab[i][0]), QString::fromUtf8(cab[i][1])), i, 0);
            auto* valor = ui::etiquetaResultado(this, QString::fromUtf8(cab[i][2]), QString::fromUtf8(cab[i][1]));
            valor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Word wrap lets a long description grow downwards in the fixed-size window.
            valor->setWordWrap(true);
            valor->setText(i < entrada.size() ? entrada[i] : QString());
            rejilla->addWidget(valor, i, 1);
        }
        rejilla->setColumnStretch(1, 1);
        capa->addLayout(rejilla);
        auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
        ui::pieDeVentana(this, capa, {cmdAceptar}, false);
        connect(cmdAceptar, &QPushButton::clicked, this, [this] { close(); });
        fijarTamano(6000);
    }
};

} // namespace
} // namespace kov::bdadmin

// These registered names are what RegistroVentanas::abrir looks up, so "VerLogReg" must match the
// name used in dbgTabla_dblClick.
KOV_REGISTRAR_VENTANA(kov::bdadmin::VerLog, "VerLog", "Ver log");
KOV_REGISTRAR_VENTANA(kov::bdadmin::VerLogReg, "VerLogReg", "Ver registro de log");
