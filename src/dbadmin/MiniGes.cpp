// The small manager of the three personal list tables: Agenda, Libros and
// Musica in a bound grid, with a search on one of their fields.
#include "base/Estado.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/DelegadoCeldas.h"
#include "kit/EleccionRejilla.h"
#include "kit/LecturaAlAbrir.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "kit/VentanaComandos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace kov::bdadmin {

namespace {

// Window that shows one of the tables given by tablasMiniGes() in a bound grid, through the single
// link Tabla_, and narrows its rows by a search on one chosen field.
class MiniGes : public ui::VentanaComandos {
public:
    // The widgets and the link are built before the signals are connected, and Form_Load runs
    // last, because it reads the combo and the check box and binds the grid.
    explicit MiniGes(QWidget* p) : VentanaComandos(QStringLiteral("MiniGes"), QStringLiteral("Mini Gestión de BD"), p)
    {
        auto* capa = new QVBoxLayout(this);
        auto* arriba = new QGridLayout;
        const QString tipTabla = QStringLiteral("Tabla seleccionada con la que se trabajará");
        cbTabla_ = new QComboBox(this);
        cbTabla_->setObjectName(QStringLiteral("cbTabla"));
        cbTabla_->setToolTip(tipTabla);
        cbTabla_->setAccessibleName(QStringLiteral("Tabla"));
        auto* cmdMostrarTodos = ui::boton(this, QStringLiteral("cmdMostrarTodos"), QStringLiteral("Mostrar todos"));
        cmdMostrarTodos->setToolTip(QStringLiteral("Mostrar todos los registros de la tabla seleccionada"));
        chkSoloLectura_ = new QCheckBox(QStringLiteral("Solo lectura"), this);
        chkSoloLectura_->setObjectName(QStringLiteral("chkSoloLectura"));
        chkSoloLectura_->setToolTip(QStringLiteral("Activar/Desactivar modo de solo lectura"));
        // The window starts read-only, and Form_Load hands this state to Tabla_ before the first
        // reading.
        chkSoloLectura_->setChecked(true);
        txtCadenaBuscar_ = ui::cajaTexto(this, QStringLiteral("txtCadenaBuscar"), QStringLiteral("Criterio de busqueda"));
        lstCampos_ = new QListWidget(this);
        lstCampos_->setObjectName(QStringLiteral("lstCampos"));
        lstCampos_->setToolTip(QStringLiteral("Lista de campos de la tabla seleccionada"));
        lstCampos_->setAccessibleName(QStringLiteral("Buscar en"));
        lstCampos_->setMaximumHeight(ui::twips(1200));
        auto* cmdBuscar = ui::boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
        cmdBuscar->setToolTip(QStringLiteral("Buscar los registros que cumplan el criterio de busqueda introducido"));
        auto* Label3 = ui::etiqueta(this, QStringLiteral("Label3"), QStringLiteral("Tabla"));
        Label3->setToolTip(tipTabla);
        auto* Label2 = ui::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Cadena a buscar"));
        Label2->setToolTip(QStringLiteral("Criterio de busqueda"));
        auto* Label1 = ui::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Buscar en"));
        Label1->setToolTip(QStringLiteral("Lista de campos de la tabla seleccionada"));
        arriba->addWidget(Label3, 0, 0);
        arriba->addWidget(cbTabla_, 1, 0);
        arriba->addWidget(cmdMostrarTodos, 2, 0);
        arriba->addWidget(chkSoloLectura_, 3, 0);
        arriba->addWidget(Label2, 0, 1);
        arriba->addWidget(txtCadenaBuscar_, 1, 1);
        arriba->addWidget(Label1, 0, 2);
        // The field list spans rows 1 to 3 of the third column, beside the search text and the
        // Buscar button.
        arriba->addWidget(lstCampos_, 1, 2, 3, 1);
        arriba->addWidget(cmdBuscar, 2, 1);
        capa->addLayout(arriba);
        Tabla_ = new bd::Enlace(this);
        Tabla_->setObjectName(QStringLiteral("Tabla"));
        dbgTabla_ = new bd::RejillaEnlazada(this);
        dbgTabla_->setObjectName(QStringLiteral("dbgTabla"));
        dbgTabla_->setAccessibleName(QStringLiteral("Registros de la tabla"));
        dbgTabla_->setItemDelegate(new ui::DelegadoCeldas(dbgTabla_));
        dbgTabla_->setMinimumHeight(ui::twips(3000));
        capa->addWidget(dbgTabla_, 1);
        ponerComandos(capa,
                      {{QStringLiteral("&Miniges"), QStringLiteral("menuMiniges"),
                        {{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { close(); }}}},
                       {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"), {}},
                       {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                        {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
                         ui::ComandoMenu::separador(),
                         {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"),
                          [this] { aviso(QStringLiteral("MiniGestion Base de Datos versión 1.0")); }}}}},
                      {});
        // No toolbar buttons are given, so the bar is hidden and only the menus remain.
        barra()->hide();
        // activated is emitted only when the user picks an entry, so the setCurrentText calls that
        // put back the shown table do not reopen anything.
        connect(cbTabla_, &QComboBox::activated, this, [this] { cbTabla_click(); });
        connect(cmdMostrarTodos, &QPushButton::clicked, this, [this] { cmdMostrarTodos_Click(); });
        connect(cmdBuscar, &QPushButton::clicked, this, [this] { cmdBuscar_Click(); });
        // When the user turns read-only on and the pending row is kept, the box is unchecked under
        // a QSignalBlocker. The lambda does not run a second time, and the mode stays editable.
        connect(chkSoloLectura_, &QCheckBox::toggled, this, [this](bool v) {
            // What is being typed is stored (or given up) before the grid turns read-only.
            if (v && dbgTabla_->enlace() && !dbgTabla_->guardarPendiente()) {
                const QSignalBlocker b(chkSoloLectura_);
                chkSoloLectura_->setChecked(false);
                return;
            }
            aplicarModo();
        });
        Form_Load();
        fijarTamano(10600);
    }

private:
    void Form_Load()
    {
        cbTabla_->addItems(tablasMiniGes());
        // If the list holds no "Agenda", a non-editable combo keeps its first entry, and that
        // table is the one opened.
        cbTabla_->setCurrentText(QStringLiteral("Agenda"));
        Tabla_->setBaseDatos(QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb")));
        Tabla_->setOrigen(cbTabla_->currentText());
        Tabla_->setSoloLectura(chkSoloLectura_->isChecked());
        // A file another program holds as the window opens is told once it
        // is on the screen, and the rows come as soon as the file is free.
        lectura_ = new ui::LecturaAlAbrir(Tabla_, this, [this] { mostrarLeida(); });
        // The reading has failed outright only when leer returns false and is not still waiting
        // for the file. The grid is bound anyway, so the window shows the table's fields with no
        // rows.
        if (!lectura_->leer(ui::LecturaAlAbrir::Aviso::AlMostrarse) && !lectura_->esperando()) {
            ui::Mensaje(bd::TextoNoSeAbre(*Tabla_, cbTabla_->currentText()), ui::Botones::Aceptar, QString(),
                        ui::Icono::Critico, this);
            mostrarLeida();
        }
    }

    // The grid on the rows read, with the table's fields and widths.
    void mostrarLeida()
    {
        // The first time, the grid is bound to the link. After that, the binding stays and the
        // grid only reloads.
        if (dbgTabla_->enlace() != Tabla_)
            dbgTabla_->setEnlace(Tabla_);
        else
            dbgTabla_->refrescar();
        // The field list, the mode and the widths come after the binding, because they depend on
        // the fields of the model just read.
        AgregarCampos();
        aplicarModo();
        ponerAnchos();
    }

    // Opens the chosen table with `condicion` (empty: every row).
    // A new row being typed is stored or given up before the rows are read
    // anew; false when the user keeps it (the list shows its table again).
    bool dejarTabla()
    {
        // The lambda runs only when the user keeps the row being typed. It resets the combo to the
        // table the grid still shows, since the combo already shows the newly chosen one.
        return ui::dejarRejilla(dbgTabla_, [this] {
            if (!Tabla_->tabla().isEmpty())
                cbTabla_->setCurrentText(Tabla_->tabla());
        });
    }

    bool abrir(const QString& condicion)
    {
        if (!dejarTabla())
            return false;
        // The table and filter in use are saved, so that a failed reading can put them back.
        const QString origenAntes = Tabla_->origen(), filtroAntes = Tabla_->filtro();
        Tabla_->setOrigen(cbTabla_->currentText());
        Tabla_->setFiltro(condicion);
        Tabla_->setSoloLectura(chkSoloLectura_->isChecked());
        if (!Tabla_->refrescar()) {
            // Rows still shown (the file is busy) keep the table and search
            // they were read with, even a search that found none.
            if ((Tabla_->modelo() && Tabla_->modelo()->rowCount() > 0) || Tabla_->origen() == origenAntes) {
                Tabla_->setOrigen(origenAntes);
                Tabla_->setFiltro(filtroAntes);
                // The list shows again the table the grid shows.
                if (!Tabla_->tabla().isEmpty())
                    cbTabla_->setCurrentText(Tabla_->tabla());
            }
            // After the restore, the combo names the table whose reading failed or the one shown,
            // and the message uses that name.
            ui::Mensaje(bd::TextoNoSeAbre(*Tabla_, cbTabla_->currentText()), ui::Botones::Aceptar, QString(),
                        ui::Icono::Critico, this);
            return false;
        }
        // Read now: the first reading no longer waits for the file.
        if (lectura_ && !lectura_->leida()) {
            delete lectura_;
            lectura_ = nullptr;
            mostrarLeida();
            return true;
        }
        // A later opening on a grid that is already bound only needs a reload and the mode again.
        dbgTabla_->refrescar();
        aplicarModo();
        return true;
    }

    void AgregarCampos()
    {
        lstCampos_->clear();
        // The loop starts at 1, so field 0 is never offered in the search list.
        for (int i = 1; i < Tabla_->numCampos(); ++i)
            lstCampos_->addItem(Tabla_->nombreCampo(i));
    }

    void ponerAnchos()
    {
        // Widths are rounded to the nearest whole number before conversion, for example 1499.6
        // becomes twips(1500). Columns past the end of the list keep their width.
        const QList<double> anchos = anchosMiniGes(cbTabla_->currentText());
        for (int i = 0; i < anchos.size(); ++i)
            dbgTabla_->setColumnWidth(i, ui::twips(int(anchos[i] + 0.5)));
    }

    // abrir does not refill the field list or the widths on a normal reopen, so that happens here
    // once it succeeds.
    void cbTabla_click()
    {
        // Rows that could not be read keep their fields and widths.
        if (!dejarTabla() || !abrir(QString()))
            return;
        AgregarCampos();
        ponerAnchos();
    }

    void cmdBuscar_Click()
    {
        // Both a field and a search text are required. An empty one gives a warning and reads
        // nothing.
        const QListWidgetItem* campo = lstCampos_->currentItem();
        if (!campo || campo->text().isEmpty()) {
            aviso(QStringLiteral("ERROR: Tiene que seleccionar primero el campo en el que desea buscar."));
            return;
        }
        if (txtCadenaBuscar_->text().isEmpty()) {
            aviso(QStringLiteral("ERROR: Tiene que seleccionar primero el criterio de busqueda."));
            return;
        }
        // The condition is built for the driver of the link's database from the field name and the
        // text typed, and abrir reads it against the chosen table.
        abrir(condicionBusqueda(Tabla_->db(), campo->text(), txtCadenaBuscar_->text()));
    }

    // An empty condition reads every row of the table chosen in the combo.
    void cmdMostrarTodos_Click() { abrir(QString()); }

    // The same flag goes to the link, to its table model (null before any reading) and to the
    // grid, so none of them allows edits the others refuse.
    void aplicarModo()
    {
        const bool v = chkSoloLectura_->isChecked();
        Tabla_->setSoloLectura(v);
        if (auto* m = Tabla_->modeloTabla())
            m->setSoloLectura(v);
        dbgTabla_->setSoloLectura(v);
    }

    // The combo also names the table shown, because dejarTabla and abrir put its text back when a
    // change fails.
    QComboBox* cbTabla_;
    QCheckBox* chkSoloLectura_;
    QLineEdit* txtCadenaBuscar_;
    QListWidget* lstCampos_;
    bd::Enlace* Tabla_;
    ui::LecturaAlAbrir* lectura_ = nullptr; // the first reading, while it waits for the file
    bd::RejillaEnlazada* dbgTabla_;
};

} // namespace
} // namespace kov::bdadmin

// Registers the window under the name "MiniGes", the name other code uses to open it.
KOV_REGISTRAR_VENTANA(kov::bdadmin::MiniGes, "MiniGes", "Mini Gestión de BD");
