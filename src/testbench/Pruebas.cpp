/*
 * Lists the bench's stored tests in a bound grid. The user narrows them with the filter combos,
 * the make list and the sort entries, each of which rereads the rows through ponerOrigen. The
 * choice the shown rows were read with is kept in entradasEnVigor_, marcaEnVigor_ and
 * ordenEnVigor_. When a reread is refused or fails, volverAEleccion puts the combos, the make list
 * and the ticked sort back to that choice. Enlazar calls cargado once the rows are read, which
 * counts them, applies read-only and fills the lists. A double-click opens the record window or,
 * in comparison mode, stores one of two picks.
 */
#include "testbench/Pruebas.h"

#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/Accesibilidad.h"
#include "kit/Controles.h"
#include "kit/EleccionRejilla.h"
#include "kit/LecturaAlAbrir.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/DatosPrueba.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace kov::pruebas {

namespace {
// Shown by ProcesoBuscarMarca when no entry of the make list is selected.
const QString kMensajeSinMarca =
    QStringLiteral("ERROR: Primero tiene que introducir una marca de coches por la que buscar.");
}

Pruebas::Pruebas(QWidget* padre)
    : VentanaTabla(QStringLiteral("Pruebas"), QStringLiteral("Banco de pruebas "), padre,
                   QStringLiteral("tblHistorico"), QStringLiteral("dbgHistorico"),
                   QStringLiteral("Permite o no permite modificar datos"))
{
    setTextosLog(QStringLiteral("Entrada a banco de pruebas"), QStringLiteral("Salida de banco de pruebas"));
    auto* capa = new QVBoxLayout(this);

    const QString tipNum = QStringLiteral("Nº de pruebas disponibles en base de datos");
    auto* label1 = ui::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Nº de pruebas:"));
    label1->setToolTip(tipNum);
    lblNpruebas_ = ui::etiquetaResultado(this, QStringLiteral("lblNpruebas"), tipNum);
    // Placeholder until cargado counts the rows.
    lblNpruebas_->setText(QStringLiteral("0"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(chkModoSoloLectura_);
    arriba->addStretch();
    arriba->addWidget(label1);
    arriba->addWidget(lblNpruebas_);
    capa->addLayout(arriba);

    auto* filtros = new QGridLayout;
    int i = 0;
    // One column per filter: the label in row 0 and its combo in row 1. The position in combos_ is
    // the index elegirFiltro expects.
    for (const FiltroCombo& f : FiltrosCombos()) {
        auto* l = ui::etiqueta(this, f.etiquetaNombre, f.etiqueta);
        auto* c = new QComboBox(this);
        c->setObjectName(f.nombre);
        c->setEditable(true);
        c->setAccessibleName(QString(f.etiqueta).remove(u':'));
        if (!f.tooltip.isEmpty()) {
            c->setToolTip(f.tooltip);
            l->setToolTip(f.tooltip);
        }
        l->setBuddy(c);
        // A fixed copy of the column index for the lambda, since i moves on with the loop.
        const int n = i;
        // Only an entry picked from the list filters; typed text does not.
        connect(c, &QComboBox::activated, this, [this, n](int entrada) { elegirFiltro(n, entrada); });
        filtros->addWidget(l, 0, i);
        filtros->addWidget(c, 1, i);
        combos_ << c;
        ++i;
    }
    capa->addLayout(filtros);

    auto* cuerpo = new QHBoxLayout;
    dbg_->setToolTip(QStringLiteral("Pulse en el registro deseado para mostrar los datos en tabla"));
    dbg_->setAccessibleName(QStringLiteral("Pruebas"));
    dbg_->setMinimumSize(ui::twips(11000), ui::twips(5000));
    cuerpo->addWidget(dbg_, 1);
    auto* derecha = new QVBoxLayout;
    const QString tipMarcas = QStringLiteral("Lista de marcas con pruebas disponibles");
    auto* label3 = ui::etiqueta(this, QStringLiteral("Label3"), QStringLiteral("Buscar marca:"));
    label3->setToolTip(tipMarcas);
    lstMarcas_ = new QListWidget(this);
    lstMarcas_->setObjectName(QStringLiteral("lstMarcas"));
    lstMarcas_->setToolTip(tipMarcas);
    lstMarcas_->setAccessibleName(QStringLiteral("Buscar marca"));
    lstMarcas_->setMaximumWidth(ui::twips(2200));
    label3->setBuddy(lstMarcas_);
    derecha->addWidget(label3);
    derecha->addWidget(lstMarcas_, 1);
    cuerpo->addLayout(derecha);
    capa->addLayout(cuerpo, 1);
    connect(lstMarcas_, &QListWidget::itemDoubleClicked, this, [this] { ProcesoBuscarMarca(); });
    // Enter on the make list runs the same search as a double-click.
    ui::activarConTeclado(lstMarcas_, [this] { ProcesoBuscarMarca(); });
    connect(dbg_, &bd::RejillaEnlazada::dobleClic, this, &Pruebas::dbgHistorico_DblClick);

    // Built now but attached only after ponerComandos, because the Herramientas menu it hangs from
    // does not exist until then.
    QList<ui::ComandoMenu> submenu;
    const QList<OrdenPruebas>& ordenes = OrdenesPruebas();
    for (int o = 0; o < ordenes.size(); ++o)
        submenu << ui::ComandoMenu{ordenes[o].texto, ordenes[o].nombre, [this, o] { Ordenar(o); }};
    ponerComandos(
        capa,
        {{QStringLiteral("&Pruebas"), QStringLiteral("menuPruebas"),
          {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), [this] { ProcesoCalcular(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Actualizar cambios"), QStringLiteral("menuActualizarCambios"),
            [this] { ProcesoActualizar(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Configurar impresion"), QStringLiteral("menuConfigurarImpresion"),
            [this] { ConfigurarImpresora(); }},
           {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), [this] { ProcesoImprimir(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Comparar coches"), QStringLiteral("menuCompararCoches"),
            [this] { menuCompararCoches_Click(); }},
           {QStringLiteral("&Borrar registro"), QStringLiteral("menuBorrarRegistro"), [this] { ProcesoBorrar(); }},
           ui::ComandoMenu::separador()}},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca de"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
         {QStringLiteral("Calcular"), QStringLiteral("Calcular datos"), "accessories-calculator",
          QStyle::SP_FileDialogDetailedView, [this] { ProcesoCalcular(); }},
         {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), "document-print",
          QStyle::SP_DialogSaveButton, [this] { ProcesoImprimir(); }},
         {QStringLiteral("Borrar"), QStringLiteral("Borrar registro actual"), "edit-delete",
          QStyle::SP_TrashIcon, [this] { ProcesoBorrar(); }},
         {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
          QStyle::SP_DialogHelpButton, [this] { MostrarAyuda(); }},
         {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), "help-about",
          QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }}});

    // "Ordenar por" hangs from "Herramientas", after its separator.
    if (auto* herramientas = findChild<QMenu*>(QStringLiteral("menuHerramientas"))) {
        // If the menu is not found, no sort entries exist and ordenes_ stays empty; marcarOrden
        // then has nothing to tick.
        QMenu* ordenar = herramientas->addMenu(QStringLiteral("&Ordenar por"));
        ordenar->setObjectName(QStringLiteral("menuOrdenar"));
        for (const ui::ComandoMenu& e : submenu) {
            QAction* a = ordenar->addAction(e.texto);
            a->setObjectName(e.nombre);
            // Clicking a checkable action toggles its tick by itself. Ordenar, or volverAEleccion
            // on failure, then calls marcarOrden, which leaves exactly the order in force ticked.
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, e.accion);
            ordenes_ << a;
        }
    }
    fijarTamano(13500);
    // Runs last because marcarOrden and cargado need ordenes_, the combos and the make list
    // already built.
    Form_Load();
}

void Pruebas::Form_Load()
{
    // ordenEnVigor_ starts at 0, so the first sort entry is ticked before any rows arrive.
    marcarOrden();
    // A database that cannot be read leaves the window empty, without a
    // message; a busy one is told, and read once it is free.
    Enlazar(bd::rutaPorDefecto(), QStringLiteral("Pruebas"), [this] { cargado(); });
    // No count for rows still to be read.
    if (lectura_->esperando())
        lblNpruebas_->clear();
}

void Pruebas::cargado()
{
    contar();
    // Any non-zero DatosSoloLectura setting opens the grid read-only.
    ponerModoSoloLectura(estado().Configuracion.DatosSoloLectura != 0);

    const QList<FiltroCombo>& f = FiltrosCombos();
    for (int c = 0; c < combos_.size(); ++c) {
        // All entries at once: one change of the list for screen readers, not one per entry.
        QStringList textos;
        for (const EntradaFiltro& e : f[c].entradas)
            textos << e.texto;
        combos_[c]->addItems(textos);
        // Entry 0 of every list is selected, matching the zeros stored just below.
        combos_[c]->setCurrentIndex(0);
    }
    // One entry per combo. volverAEleccion reads it with value(), which would give 0 for a missing
    // index anyway.
    entradasEnVigor_ = QList<int>(combos_.size(), 0);

    // The make list is built from the texts of field 1 of the rows read.
    lstMarcas_->addItems(ListaMarcasOrdenada(textosCampo(1)));
}

int Pruebas::NumReg()
{
    // Stored rows: a new row typed in the grid and not stored yet is none.
    const int n = tbl_->numFilas();
    // Without a table model, every row counts as stored. With one, new rows are skipped: 5 rows,
    // one of them new and unstored, give 4.
    const bd::ModeloTabla* m = tbl_->modeloTabla();
    int guardadas = 0;
    for (int f = 0; f < n; ++f)
        if (!m || !m->filaNueva(f))
            ++guardadas;
    return guardadas;
}

void Pruebas::contar() { lblNpruebas_->setText(QString::number(NumReg())); }

bool Pruebas::ponerOrigen(const QString& filtro, const QString& orden)
{
    // A new row the user keeps unstored keeps the rows, their filter and
    // order as they are: the choice is put back as it was. So do rows still
    // to be read.
    if (filasPorLeer()) {
        volverAEleccion();
        return false;
    }
    // If the grid cannot be left, the callback restores the lists and the reread is abandoned.
    if (!ui::dejarRejilla(dbg_, [this] { volverAEleccion(); }))
        return false;
    // Kept so that a failed read can put the old filter and order back.
    const QString filtroAntes = tbl_->filtro(), ordenAntes = tbl_->orden();
    tbl_->setFiltro(filtro);
    tbl_->setOrden(orden);
    Releer();
    if (!tbl_->ultimoError().isEmpty()) {
        // The rows could not be read (another program holds the file): the
        // rows shown stay, and so does the choice they were read with.
        const QString texto = textoNoLeidos();
        tbl_->setFiltro(filtroAntes);
        tbl_->setOrden(ordenAntes);
        // The combos and the make list go back to the entries the kept rows were read with.
        volverAEleccion();
        aviso(texto);
        return false;
    }
    return true;
}

void Pruebas::volverAEleccion()
{
    // setCurrentIndex does not emit activated. Restoring a combo therefore never starts another
    // filter.
    for (int c = 0; c < combos_.size(); ++c)
        if (combos_[c]->currentIndex() != entradasEnVigor_.value(c))
            combos_[c]->setCurrentIndex(entradasEnVigor_.value(c));
    ui::volverAEntrada(lstMarcas_, marcaEnVigor_);
    marcarOrden();
}

void Pruebas::marcarOrden()
{
    // Exactly one entry is ticked while ordenEnVigor_ is a valid index; none otherwise.
    for (int o = 0; o < ordenes_.size(); ++o)
        ordenes_[o]->setChecked(o == ordenEnVigor_);
}

void Pruebas::elegirFiltro(int combo, int entrada)
{
    const QList<FiltroCombo>& f = FiltrosCombos();
    // Out-of-range picks are ignored; for example, combo 6 or entrada -1 does nothing.
    if (combo < 0 || combo >= f.size() || entrada < 0 || entrada >= f[combo].entradas.size())
        return;
    // Selecting first makes a programmatic call look like a user pick. If ponerOrigen fails, it
    // puts the old entry back.
    combos_[combo]->setCurrentIndex(entrada);
    // An empty order reads the rows in their stored order.
    if (!ponerOrigen(f[combo].entradas[entrada].condicion, QString()))
        return;
    entradasEnVigor_[combo] = entrada;
    // A filter replaces any make search, so a later restore leaves no make selected.
    marcaEnVigor_.clear();
    ordenEnVigor_ = 0; // the rows come in their stored order
    marcarOrden();
    contar();
}

void Pruebas::ProcesoBuscarMarca()
{
    QListWidgetItem* item = lstMarcas_->currentItem();
    // The current item counts only when it is also selected.
    const QString marca = item && item->isSelected() ? item->text() : QString();
    if (marca.isEmpty()) {
        aviso(kMensajeSinMarca);
        return;
    }
    // The kTodos entry reads every row with an empty filter. Any other make becomes a condition
    // built against the table's database.
    if (!ponerOrigen(marca == kTodos ? QString() : CondicionMarca(tbl_->db(), marca), QString()))
        return;
    marcaEnVigor_ = marca;
    ordenEnVigor_ = 0;
    marcarOrden();
    contar();
}

void Pruebas::dbgHistorico_DblClick()
{
    // Both the record window and a pick need a current row.
    const std::optional<long long> registro = registroActual();
    if (!registro)
        return;
    // The selection state decides the step. Outside comparison mode it opens MostrarRegistro,
    // whose base finds this grid's cursor row through this window as its parent.
    switch (seleccion_.dobleClic()) {
    case SeleccionComparacion::Paso::MostrarRegistro:
        ui::RegistroVentanas::abrir(QStringLiteral("MostrarRegistro"), this);
        break;
    case SeleccionComparacion::Paso::PrimeraSeleccion:
        // Copies the current row's fields, by field number, into the first pick.
        PruebaSeleccionada1() = DatosPrueba::desdeFila([this, registro](int k) { return tbl_->valor(*registro, k); });
        aviso(QStringLiteral("Registro seleccionado, por favor seleccione otro"));
        break;
    case SeleccionComparacion::Paso::SegundaSeleccion:
        PruebaSeleccionada2() = DatosPrueba::desdeFila([this, registro](int k) { return tbl_->valor(*registro, k); });
        // The comparison window opens only once both picks are stored.
        ui::RegistroVentanas::abrir(QStringLiteral("MostrarComparacion"), this);
        break;
    }
}

void Pruebas::menuCompararCoches_Click()
{
    // Arms comparison mode, so the next two double-clicks pick rows instead of opening the record.
    seleccion_.activar();
    aviso(QStringLiteral("Seleccione dos coches para establecer la comparacion."));
}

void Pruebas::Ordenar(int orden)
{
    // value() gives a default entry for an out-of-range index, whose empty order reads the rows
    // unsorted. The filter is passed empty as well.
    if (!ponerOrigen(QString(), OrdenesPruebas().value(orden).orden))
        return;
    ordenEnVigor_ = orden;
    marcaEnVigor_.clear();
    marcarOrden();
}

void Pruebas::ProcesoActualizar() { Releer(true, true); }

void Pruebas::ProcesoImprimir()
{
    // Rows still to be read are not printed as none.
    if (filasPorLeer())
        return;
    // Prints fields 1 to 14 of the rows shown, titled with the window title.
    exportacion_.Imprimir(LineasImpresion(textosFilas(1, 14)), windowTitle());
}

void Pruebas::ConfigurarImpresora() { exportacion_.ConfigurarImpresora(); }

void Pruebas::MostrarAcercaDe() { aviso(QStringLiteral("Banco de pruebas. Version ") + QStringLiteral("1.5")); }

} // namespace kov::pruebas

// Registers the window under the name RegistroVentanas uses to open it.
KOV_REGISTRAR_VENTANA(kov::pruebas::Pruebas, "Pruebas", "Banco de pruebas ");
