// The SQL windows: the select-statement builder, direct entry of a
// statement, the result grid and the statement view. The statement passes
// between them through SentenciaSQL().
#include "base/Estado.h"
#include "kit/BarraHerramientas.h"
#include "base/Log.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/TrabajoAparte.h"
#include "kit/VentanaComandos.h"

#include <QElapsedTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace kov::bdadmin {

namespace {

// Path of kovalis.mdb in the program folder, the file each statement result is read from.
QString rutaBase() { return QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb")); }

// How long the result window waits for a statement before it stops it
// itself: past the statement's own limit, at which the process that runs
// it is killed and the rows read until then are shown. The window then
// waits until that process has ended (until then it may hold the file); if
// the system takes more than a second to end it, the window says so.
int msEsperaLectura() { return int(msLimiteLectura()) + 2000; }
// Text that the wait shows when the stopped process takes too long to end.
const QString kTextoTardanzaLectura = QStringLiteral(
    "La consulta se ha detenido. Esperando a que termine el proceso que la ejecutaba, para que la base de datos "
    "quede libre...");

// ------------------------------------------------------------ query builder

class SQL_Asistente : public ui::VentanaComandos {
public:
    // The builder has four parts: FROM boxes fill the table combo, the combos fill the field list,
    // five conditions are linked by OR/AND boxes, and a sort field with its direction closes it.
    // Establece_SQL turns all of these into the statement.
    explicit SQL_Asistente(QWidget* p)
        : VentanaComandos(QStringLiteral("SQL_Asistente"), QStringLiteral("Asistente de busquedas SQL"), p)
    {
        auto* capa = new QVBoxLayout(this);
        auto* cuerpo = new QGridLayout;
        capa->addLayout(cuerpo);

        // FROM
        auto* marcoTablas = new QGroupBox(QStringLiteral("Seleccione tablas a buscar: (FROM)"), this);
        auto* capaTablas = new QGridLayout(marcoTablas);
        int i = 0;
        for (const TablaAsistente& t : tablasAsistente()) {
            auto* c = new QCheckBox(t.titulo, marcoTablas);
            c->setObjectName(t.casilla);
            c->setToolTip(t.tooltip);
            // Two tables per row: the fifth table (i = 4) goes to row 2, column 0.
            capaTablas->addWidget(c, i / 2, i % 2);
            // The order of the boxes matches tablasAsistente(), and Establece_SQL maps them back
            // by index.
            casillasTablas_ << c;
            // t is captured by value, so each box keeps its own table. Checking adds the table to
            // Combo1 once, and unchecking removes every entry with that name.
            connect(c, &QCheckBox::toggled, this, [this, c, t](bool marcada) {
                if (marcada) {
                    if (!Esta_Ya_En_Combo1(t.tabla))
                        Combo1_->addItem(t.tabla);
                } else {
                    Quita(t.tabla);
                }
            });
            ++i;
        }
        cuerpo->addWidget(marcoTablas, 0, 0);

        // SELECT
        auto* marcoCampos = new QGroupBox(QStringLiteral("Seleccione campos a mostrar: (SELECT)"), this);
        auto* capaCampos = new QGridLayout(marcoCampos);
        Combo1_ = new QComboBox(marcoCampos);
        Combo1_->setObjectName(QStringLiteral("Combo1"));
        Combo1_->setToolTip(QStringLiteral("Seleccione la tabla cuyo campo quiera mostrar"));
        Combo1_->setAccessibleName(QStringLiteral("Tabla:"));
        Combo2_ = new QComboBox(marcoCampos);
        Combo2_->setObjectName(QStringLiteral("Combo2"));
        Combo2_->setToolTip(QStringLiteral("Seleccione el campo a mostrar de la tabla de arriba y muevalo hacia el cuadro de la derecha"));
        Combo2_->setAccessibleName(QStringLiteral("Campo:"));
        // The field combo stays disabled until a table is chosen in Combo1.
        Combo2_->setEnabled(false);
        auto* cmdAnadir = ui::boton(marcoCampos, QStringLiteral("cmdAnadir"), QStringLiteral("Añadir >"));
        cmdAnadir->setToolTip(QStringLiteral("Añade el campo elegido a la lista de campos a mostrar"));
        List1_ = new QListWidget(marcoCampos);
        List1_->setObjectName(QStringLiteral("List1"));
        List1_->setToolTip(QStringLiteral("Lista de campos de tablas a mostrar en la salida de la ejecución de la sentencia SQL"));
        List1_->setAccessibleName(QStringLiteral("Campos a mostrar"));
        List1_->setAcceptDrops(true);
        List1_->viewport()->setAcceptDrops(true);
        // The viewport's drag and drop events go to eventFilter. What is dragged is ignored, and a
        // drop adds the field currently chosen in the combos.
        List1_->viewport()->installEventFilter(this);
        auto* cmdOrden = ui::boton(marcoCampos, QStringLiteral("cmdOrden"), QStringLiteral("Orden"));
        cmdOrden->setToolTip(QStringLiteral("Seleccione un campo y pulse Orden para establecer el orden de salida de la ejecución de la sentencia SQL"));
        auto* cmdLimpia = ui::boton(marcoCampos, QStringLiteral("cmdLimpia"), QStringLiteral("Limpia"));
        cmdLimpia->setToolTip(QStringLiteral("Limpia todos los campos a mostrar de la lista de campos"));
        auto* cmdBorra = ui::boton(marcoCampos, QStringLiteral("cmdBorra"), QStringLiteral("Borra"));
        cmdBorra->setToolTip(QStringLiteral("Borra elemento de la lista de campos a mostrar"));
        capaCampos->addWidget(new QLabel(QStringLiteral("Tabla:"), marcoCampos), 0, 0);
        capaCampos->addWidget(Combo1_, 1, 0);
        capaCampos->addWidget(new QLabel(QStringLiteral("Campo:"), marcoCampos), 2, 0);
        capaCampos->addWidget(Combo2_, 3, 0);
        capaCampos->addWidget(cmdAnadir, 4, 0);
        capaCampos->addWidget(List1_, 0, 1, 5, 1);
        auto* botones = new QHBoxLayout;
        botones->addWidget(cmdOrden);
        botones->addWidget(cmdLimpia);
        botones->addWidget(cmdBorra);
        capaCampos->addLayout(botones, 5, 1);
        cuerpo->addWidget(marcoCampos, 0, 1);
        connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
        // Añadir does exactly what a drop does.
        connect(cmdAnadir, &QPushButton::clicked, this, [this] { List1_DragDrop(); });
        connect(cmdOrden, &QPushButton::clicked, this, [this] {
            // Only a current item that is also selected becomes the sort field.
            if (auto* it = List1_->currentItem(); it && it->isSelected())
                Label8_->setText(it->text());
        });
        connect(cmdLimpia, &QPushButton::clicked, this, [this] { List1_->clear(); });
        connect(cmdBorra, &QPushButton::clicked, this, [this] {
            // Only the first selected item is removed. Deleting a QListWidgetItem also takes it
            // out of its list.
            const auto sel = List1_->selectedItems();
            if (!sel.isEmpty())
                delete sel.first();
        });

        // WHERE
        auto* marcoCond = new QGroupBox(QStringLiteral("Seleccione condiciones (WHERE)"), this);
        auto* capaCond = new QGridLayout(marcoCond);
        // Five condition rows. The four pairs of OR/AND boxes sit between them, one pair on each
        // of the first four rows.
        for (int k = 0; k < 5; ++k) {
            capaCond->addWidget(new QLabel(QStringLiteral("Condicion %1:").arg(k + 1), marcoCond), k, 0);
            auto* t = ui::cajaTexto(marcoCond, QStringLiteral("Text%1").arg(k + 1), QStringLiteral("Introduzca condición %1").arg(k + 1));
            capaCond->addWidget(t, k, 1);
            condiciones_[k] = t;
            if (k < 4) {
                const QString tip = QStringLiteral("Decida si el enlaza entre condiciones es un AND o un OR");
                auto* o = new QCheckBox(QStringLiteral("OR"), marcoCond);
                o->setObjectName(QStringLiteral("Check%1").arg(7 + k));
                o->setToolTip(tip);
                auto* y = new QCheckBox(QStringLiteral("AND"), marcoCond);
                y->setObjectName(QStringLiteral("Check%1").arg(11 + k));
                y->setToolTip(tip);
                // Alike in every row: screen readers also hear whose.
                const QString fila = QStringLiteral(" (Condicion %1)").arg(k + 1);
                o->setAccessibleName(o->text() + fila);
                y->setAccessibleName(y->text() + fila);
                capaCond->addWidget(o, k, 2);
                capaCond->addWidget(y, k, 3);
                // Checking OR unchecks AND and the reverse. Both may also be left unchecked.
                connect(o, &QCheckBox::toggled, this, [y](bool v) { if (v) y->setChecked(false); });
                connect(y, &QCheckBox::toggled, this, [o](bool v) { if (v) o->setChecked(false); });
                // Only the OR box is stored. Establece_SQL reads a row as false whenever OR is
                // unchecked, whatever the AND box shows.
                or_[k] = o;
            }
        }
        cuerpo->addWidget(marcoCond, 1, 0, 1, 2);

        // ORDER BY and direction
        auto* marcoOrden = new QGroupBox(QStringLiteral("Ordenar por: (ORDER BY)"), this);
        auto* capaOrden = new QVBoxLayout(marcoOrden);
        Label8_ = ui::etiquetaResultado(marcoOrden, QStringLiteral("Label8"), QStringLiteral("Campo de ordenación"));
        Label8_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        capaOrden->addWidget(Label8_);
        auto* marcoDir = new QGroupBox(QStringLiteral("Orden: "), this);
        auto* capaDir = new QHBoxLayout(marcoDir);
        optAsc_ = new QRadioButton(QStringLiteral("Ascendente"), marcoDir);
        optAsc_->setObjectName(QStringLiteral("optOrdenAscendente"));
        optAsc_->setToolTip(QStringLiteral("Pulse aqui para seleccionar orden ascendente"));
        // Only optDesc_ is read, so ascending is simply "not descending".
        optAsc_->setChecked(true);
        optDesc_ = new QRadioButton(QStringLiteral("Descendente"), marcoDir);
        optDesc_->setObjectName(QStringLiteral("optOrdenDescendente"));
        optDesc_->setToolTip(QStringLiteral("Pulse aqui para seleccionar orden descendente"));
        capaDir->addWidget(optAsc_);
        capaDir->addWidget(optDesc_);
        cuerpo->addWidget(marcoOrden, 2, 0);
        cuerpo->addWidget(marcoDir, 2, 1);

        ponerComandos(
            capa,
            {{QStringLiteral("&Asistente"), QStringLiteral("menuAsistente"),
              {{QStringLiteral("&Comprobar SQL"), QStringLiteral("menuComprobarSQL"), [this] { ComprobarSQL(); }},
               {QStringLiteral("&Ejecuta consulta SQL"), QStringLiteral("menuEjecutarConsultaSQL"), [this] { EjecutarConsultaSQL(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
             {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
              {{QStringLiteral("&Inicializar campos"), QStringLiteral("menuinicializarCampos"), [this] { InicializarCampos(); }}}},
             {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
              {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { aviso(QStringLiteral("Asistente SQL. Version 1.3")); }}}}},
            {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), "application-exit", QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); },
              ui::salirDe(windowTitle())},
             {QStringLiteral("Ejecutar"), QStringLiteral("Ejecutar sentencia SQL"), "system-run", QStyle::SP_MediaPlay, [this] { EjecutarConsultaSQL(); }},
             {QStringLiteral("Comprobar"), QStringLiteral("Comprobar sentencia SQL"), "document-preview", QStyle::SP_FileDialogContentsView, [this] { ComprobarSQL(); }},
             {QStringLiteral("Inicializar"), QStringLiteral("Inicializar campos"), "edit-clear", QStyle::SP_DialogResetButton, [this] { InicializarCampos(); }},
             {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), "help-contents", QStyle::SP_DialogHelpButton, [this] { noImplementado(); }},
             {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about", QStyle::SP_MessageBoxInformation,
              [this] { aviso(QStringLiteral("Asistente SQL. Version 1.3")); }}});
        setTextosLog(QStringLiteral("Entrada a asistente SQL"), QStringLiteral("Salida de asistente SQL"));
        // Connection used only to list the fields of the chosen table.
        Data1_ = bd::principal();
        fijarTamano(9000);
    }

    // Result of the last Establece_SQL. It stays false until the first one.
    bool SentenciaCorrecta() const { return sentenciaCorrecta_; }

protected:
    // Accepting DragEnter and DragMove lets the viewport take the drop. All other events and
    // objects go to the base class.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == List1_->viewport()) {
            if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
                static_cast<QDropEvent*>(e)->acceptProposedAction();
                return true;
            }
            if (e->type() == QEvent::Drop) {
                static_cast<QDropEvent*>(e)->acceptProposedAction();
                List1_DragDrop();
                return true;
            }
        }
        return VentanaComandos::eventFilter(o, e);
    }

private:
    // Exact and case-sensitive, so "Libros" and "libros" count as two tables.
    bool Esta_Ya_En_Combo1(const QString& t) const { return Combo1_->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0; }
    bool Esta_Ya_En_List1(const QString& e) const
    {
        for (int i = 0; i < List1_->count(); ++i)
            if (List1_->item(i)->text() == e)
                return true;
        return false;
    }
    void Quita(const QString& t)
    {
        // The loop runs backwards, so removing an entry does not shift the ones still to be
        // checked.
        for (int i = Combo1_->count() - 1; i >= 0; --i)
            if (Combo1_->itemText(i) == t)
                Combo1_->removeItem(i);
    }

    void Combo1_Click()
    {
        Combo2_->setEnabled(true);
        Combo2_->clear();
        // The chosen text is looked up in the database. If no table matches, the field combo is
        // left empty but enabled.
        const auto tabla = bd::nombreTabla(Data1_, Combo1_->currentText());
        if (!tabla) {
            ui::Mensaje(QStringLiteral("ERROR: No existe la tabla ") + Combo1_->currentText() + QStringLiteral("."),
                        ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
            return;
        }
        const QSqlRecord r = Data1_.record(*tabla);
        for (int i = 0; i < r.count(); ++i)
            Combo2_->addItem(r.fieldName(i));
        // The first field is selected, so Añadir works without choosing one by hand.
        if (Combo2_->count() > 0)
            Combo2_->setCurrentIndex(0);
    }

    void List1_DragDrop()
    {
        // Nothing is added until both a table and a field are chosen.
        if (Combo1_->currentText().isEmpty() || Combo2_->currentText().isEmpty())
            return;
        const QString e = elementoCampo(Combo1_->currentText(), Combo2_->currentText());
        // The same table and field pair is added only once.
        if (Esta_Ya_En_List1(e)) {
            aviso(QStringLiteral("El elemento ya esta en la lista."));
            return;
        }
        List1_->addItem(e);
    }

    // Collects the builder's state into DatosAsistente and calls construirSentencia. Only a
    // successful build overwrites SentenciaSQL(); a failed one leaves the previous statement in
    // place.
    void Establece_SQL()
    {
        DatosAsistente d;
        for (int i = 0; i < casillasTablas_.size(); ++i)
            if (casillasTablas_[i]->isChecked())
                d.tablas << tablasAsistente()[i].tabla;
        for (int i = 0; i < List1_->count(); ++i)
            d.campos << List1_->item(i)->text();
        for (int k = 0; k < 5; ++k)
            d.condiciones[k] = condiciones_[k]->text();
        for (int k = 0; k < 4; ++k)
            d.o[k] = or_[k]->isChecked();
        d.orden = Label8_->text();
        d.descendente = optDesc_->isChecked();
        const auto s = construirSentencia(d);
        // Both ComprobarSQL and EjecutarConsultaSQL check this flag before opening their window.
        sentenciaCorrecta_ = s.has_value();
        if (s)
            SentenciaSQL() = *s;
    }

    void ComprobarSQL()
    {
        Establece_SQL();
        // The opened window reads SentenciaSQL() while it is being built, so the statement is set
        // before the window is opened.
        if (sentenciaCorrecta_)
            ui::RegistroVentanas::abrir(QStringLiteral("SQL_Comprobar"), this);
        else
            aviso(QStringLiteral("ERROR: Sentencia SQL creada incorrectamente."));
    }

    void EjecutarConsultaSQL()
    {
        Establece_SQL();
        if (sentenciaCorrecta_)
            ui::RegistroVentanas::abrir(QStringLiteral("SQL_Resultado"), this);
        else
            aviso(QStringLiteral("ERROR: Sentencia SQL creada incorrectamente."));
    }

    void InicializarCampos()
    {
        // Unchecking each box fires toggled, which removes its table from Combo1. Combo1 is
        // cleared afterwards anyway.
        for (QCheckBox* c : casillasTablas_)
            c->setChecked(false);
        Combo1_->clear();
        Combo2_->clear();
        List1_->clear();
        for (QLineEdit* t : condiciones_)
            t->clear();
        // The sort direction and the OR/AND boxes are not reset here.
        Label8_->clear();
    }

    QList<QCheckBox*> casillasTablas_;
    QComboBox* Combo1_;
    QComboBox* Combo2_;
    QListWidget* List1_;
    std::array<QLineEdit*, 5> condiciones_{};
    std::array<QCheckBox*, 4> or_{};
    QLabel* Label8_;
    QRadioButton* optAsc_;
    QRadioButton* optDesc_;
    QSqlDatabase Data1_;
    bool sentenciaCorrecta_ = false;
};

// --------------------------------------------------------------- direct SQL

class SQL_Directo : public ui::VentanaComandos {
public:
    // A single text box whose statement is normalised and passed to the result window.
    explicit SQL_Directo(QWidget* p) : VentanaComandos(QStringLiteral("SQL_Directo"), QStringLiteral("SQL Directo"), p)
    {
        auto* capa = new QVBoxLayout(this);
        Text1_ = ui::cajaTexto(this, QStringLiteral("Text1"), QStringLiteral("Sentencia SQL"));
        capa->addWidget(Text1_);
        auto acerca = [this] { aviso(QStringLiteral("SQL Directo. Versión 1.0")); };
        ponerComandos(
            capa,
            {{QStringLiteral("&SQL"), QStringLiteral("menuSQL"),
              {{QStringLiteral("&Ejecutar consulta"), QStringLiteral("menuEjecutarConsulta"), [this] { EjecutarConsultaSQL(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
             {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
              {{QStringLiteral("&Limpiar"), QStringLiteral("menuLimpiar"), [this] { Text1_->clear(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Comprobar SQL"), QStringLiteral("menuComprobarSQL"), [this] { noImplementado(); }}}},
             {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
              {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
               ui::ComandoMenu::separador(),
               {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), acerca}}}},
            {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), "application-exit", QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); },
              ui::salirDe(windowTitle())},
             {QStringLiteral("Ejecutar"), QStringLiteral("Ejecutar sentencia SQL"), "system-run", QStyle::SP_MediaPlay, [this] { EjecutarConsultaSQL(); }},
             {QStringLiteral("Comprobar"), QStringLiteral("Comprobar sintaxis de la sentencia SQL"), "tools-check-spelling", QStyle::SP_FileDialogContentsView, [this] { noImplementado(); }},
             {QStringLiteral("Inicializar"), QStringLiteral("Limpiar entrada"), "edit-clear", QStyle::SP_DialogResetButton, [this] { Text1_->clear(); }},
             {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), "help-contents", QStyle::SP_DialogHelpButton, [this] { noImplementado(); }},
             {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about", QStyle::SP_MessageBoxInformation, acerca}});
        setTextosLog(QStringLiteral("Entrada a SQL directo"), QStringLiteral("Salida de SQL directo"));
        fijarTamano(7000);
    }

private:
    void EjecutarConsultaSQL()
    {
        // The box is rewritten only when sentenciaDirecta changed the text, so the user sees the
        // statement that actually runs.
        SentenciaSQL() = sentenciaDirecta(Text1_->text());
        if (Text1_->text() != SentenciaSQL())
            Text1_->setText(SentenciaSQL());
        // SentenciaSQL() is set first, because the result window reads it while being built.
        ui::RegistroVentanas::abrir(QStringLiteral("SQL_Resultado"), this);
    }

    QLineEdit* Text1_;
};

// -------------------------------------------------------------- result grid

class SQL_Resultado : public ui::VentanaComandos {
public:
    // The statement runs inside the constructor, through Form_Load, so the window appears with its
    // rows or with the failure already reported.
    explicit SQL_Resultado(QWidget* p)
        : VentanaComandos(QStringLiteral("SQL_Resultado"), QStringLiteral("Resultado busqueda SQL"), p)
    {
        auto* capa = new QVBoxLayout(this);
        Tabla_ = new ModeloLectura(this);
        dbgTabla_ = new QTableView(this);
        dbgTabla_->setObjectName(QStringLiteral("dbgTabla"));
        dbgTabla_->setAccessibleName(QStringLiteral("Resultado"));
        // No edit triggers, so the results cannot be edited.
        dbgTabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        dbgTabla_->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move between cells
        dbgTabla_->verticalHeader()->hide();
        capa->addWidget(dbgTabla_, 1);
        // Said only when the rows shown are not all the statement would give
        // or a value is shown cut, with the limits of a statement.
        lblNota_ = new QLabel(this);
        lblNota_->setObjectName(QStringLiteral("lblNota"));
        lblNota_->setWordWrap(true);
        lblNota_->hide();
        capa->addWidget(lblNota_);
        auto* cmdSalir = ui::boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
        cmdSalir->setToolTip(QStringLiteral("Salir y volver a la pantalla anterior"));
        ui::pieDeVentana(this, capa, {cmdSalir}, false);
        connect(cmdSalir, &QPushButton::clicked, this, [this] { close(); });
        Form_Load();
        resize(ui::twips(9000), ui::twips(5000));
    }

private:
    void Form_Load()
    {
        // The statement runs off the window's thread; the program keeps
        // answering while it does.
        struct Trabajo {
            Lectura l;
            QString error;
            bool ok = false;
            ControlLectura control;
        };
        // The worker lambda and the stop lambda share Trabajo through shared ownership, so it
        // lives as long as either of them does.
        auto t = std::make_shared<Trabajo>();
        // The path and the statement are captured by value before the work starts, so the worker
        // never reads the shared statement itself.
        const QString ruta = rutaBase();
        const QString sentencia = SentenciaSQL();
        // The wait's own deadline is the time limit met, not a stop asked
        // for, should it come before the reading's (a reading started late).
        QElapsedTimer reloj;
        reloj.start();
        ui::esperarTrabajo(
            parentWidget() ? parentWidget() : this, QStringLiteral("Ejecutando la sentencia SQL..."),
            [t, ruta, sentencia] { t->ok = ejecutarLectura(t->l, ruta, sentencia, &t->error, &t->control); },
            [t, reloj] {
                // Example: with a limit of 30000 ms the deadline is 32000. A stop asked for at 10
                // s calls detener, and one at 32 s calls vencer.
                if (reloj.elapsed() >= msEsperaLectura())
                    t->control.vencer();
                else
                    t->control.detener();
            },
            msEsperaLectura(), kTextoTardanzaLectura);
        // Any failure, whether the statement, the file or the stop, gives this one message.
        // t->error is not shown.
        if (!t->ok) {
            const QString texto = QStringLiteral("SQL_Resultado: Fallo sin determinar mostrando datos SQL.");
            ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
            // chopped(1) drops the final period for the log line.
            EscribirLogError(texto.chopped(1));
            return;
        }
        // The rows are moved out of the shared Trabajo, not copied.
        Lectura l = std::move(t->l);
        const QString nota = notaLectura(l);
        if (!nota.isEmpty())
            ponerNota(nota);
        Tabla_->poner(std::move(l));
        dbgTabla_->setModel(Tabla_);
        // Widths from the first rows, and no column wider than the grid.
        dbgTabla_->horizontalHeader()->setResizeContentsPrecision(100);
        dbgTabla_->resizeColumnsToContents();
        // No column is wider than two thirds of the window's starting width of 9000 twips.
        const int maximo = ui::twips(9000) * 2 / 3;
        for (int c = 0; c < Tabla_->columnCount(); ++c)
            if (dbgTabla_->columnWidth(c) > maximo)
                dbgTabla_->setColumnWidth(c, maximo);
        EscribirLogInformacion(QStringLiteral("Mostrado resultado de sentencia SQL"));
    }

    void ponerNota(const QString& t)
    {
        lblNota_->setText(t);
        lblNota_->show();
    }

    ModeloLectura* Tabla_;
    QTableView* dbgTabla_;
    QLabel* lblNota_;
};

// ----------------------------------------------------------- statement view

class SQL_Comprobar : public ui::VentanaComandos {
public:
    // Shows SentenciaSQL() as it was when the window opened, selectable so it can be copied. A
    // later statement does not update it.
    explicit SQL_Comprobar(QWidget* p)
        : VentanaComandos(QStringLiteral("SQL_Comprobar"), QStringLiteral("Comprobar sentencia SQL"), p)
    {
        auto* capa = new QVBoxLayout(this);
        auto* lbl = ui::etiquetaResultado(this, QStringLiteral("lblSentenciaSQL"), QStringLiteral("Sentencia SQL"));
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl->setWordWrap(true);
        lbl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        lbl->setMinimumHeight(ui::twips(1500));
        lbl->setText(SentenciaSQL());
        capa->addWidget(lbl, 1);
        auto* salir = ui::boton(this, QStringLiteral("Command1"), QStringLiteral("Salir"));
        salir->setToolTip(QStringLiteral("Salir y volver a la pantalla anterior"));
        ui::pieDeVentana(this, capa, {salir}, false);
        connect(salir, &QPushButton::clicked, this, [this] { close(); });
        fijarTamano(7000);
    }
};

} // namespace
} // namespace kov::bdadmin

// These names are the ones RegistroVentanas::abrir is called with above, for example
// "SQL_Resultado" and "SQL_Comprobar".
KOV_REGISTRAR_VENTANA(kov::bdadmin::SQL_Asistente, "SQL_Asistente", "Asistente de busquedas SQL");
KOV_REGISTRAR_VENTANA(kov::bdadmin::SQL_Directo, "SQL_Directo", "SQL Directo");
KOV_REGISTRAR_VENTANA(kov::bdadmin::SQL_Resultado, "SQL_Resultado", "Resultado busqueda SQL");
KOV_REGISTRAR_VENTANA(kov::bdadmin::SQL_Comprobar, "SQL_Comprobar", "Comprobar sentencia SQL");
