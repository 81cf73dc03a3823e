/*
 * Shows the car datasheet table in a bound grid beside a list of makes, and picking a make narrows
 * the table's filter and rereads the rows. Once the catalogue database is bound, the read-only
 * mode is set from the configuration and the make list is filled from field 1. Save and print both
 * go through ficha, which reads the current record by rowid and formats its datasheet lines before
 * handing them to the shared export object. Deleting all walks only the rows of the current
 * source, so a chosen make limits it.
 */
#include "testbench/DatosCoches.h"

#include "kit/CatalogoCoches.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Accesibilidad.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/BancoPruebas.h"
#include "testbench/core/EdicionRegistro.h"
#include "testbench/core/Listados.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace kov::pruebas {

namespace {
// The first item of the make list; choosing it clears the filter instead of matching a make of
// that name.
const QString kTodas = QStringLiteral("-ALL-");
}

DatosCoches::DatosCoches(QWidget* padre)
    : VentanaTabla(QStringLiteral("DatosCoches"), QStringLiteral("Base de datos"), padre, QStringLiteral("tblCoches"),
                   QStringLiteral("dbgCoches"), QStringLiteral("Actuvar/desactivar modo de solo lectura"))
{
    setTextosLog(QStringLiteral("Entrada a base de datos de coches"), QStringLiteral("Salida de base de datos de coches"));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(chkModoSoloLectura_);
    auto* cuerpo = new QHBoxLayout;
    dbg_->setAccessibleName(QStringLiteral("Coches"));
    dbg_->setMinimumSize(ui::twips(11000), ui::twips(5000));
    cuerpo->addWidget(dbg_, 1);
    Marcas_ = new QListWidget(this);
    Marcas_->setObjectName(QStringLiteral("Marcas"));
    Marcas_->setAccessibleName(QStringLiteral("Marcas de coches"));
    Marcas_->setMaximumWidth(ui::twips(2200));
    cuerpo->addWidget(Marcas_);
    capa->addLayout(cuerpo, 1);
    connect(Marcas_, &QListWidget::itemClicked, this, [this] { ProcesoBuscarMarca(); });
    // Keyboard activation runs the same search as a click.
    ui::activarConTeclado(Marcas_, [this] { ProcesoBuscarMarca(); });

    ponerComandos(
        capa,
        {{QStringLiteral("&Datos"), QStringLiteral("menuDatos"),
          {{QStringLiteral("&Guardar"), QStringLiteral("menuGuardar"), [this] { ProcesoGuardar(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"),
            [this] { ConfigurarImpresora(); }},
           {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), [this] { ProcesoImprimir(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Borrar registro"), QStringLiteral("menuBorrarRegistro"), [this] { ProcesoBorrar(); }},
           {QStringLiteral("&Borrar todos los registros"), QStringLiteral("menuBorrarTodosRegistros"),
            [this] { BorrarTodosRegistros(); }}}},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
         {QStringLiteral("Guardar"), QStringLiteral("Guardar datos"), "document-save", QStyle::SP_DialogSaveButton,
          [this] { ProcesoGuardar(); }},
         {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), "document-print",
          QStyle::SP_FileDialogDetailedView, [this] { ProcesoImprimir(); }},
         {QStringLiteral("Borrar"), QStringLiteral("Borrar registro actual"), "edit-delete", QStyle::SP_TrashIcon,
          [this] { ProcesoBorrar(); }},
         {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
          QStyle::SP_DialogHelpButton, [this] { MostrarAyuda(); }},
         {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), "help-about",
          QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }}});
    fijarTamano(13500);

    // Form_Load: the database the catalogue opener hands over (a located
    // one, or kovalis.mdb of the application folder).
    Enlazar(BaseDatosCatalogo(), QStringLiteral("DatosCoches"), [this] {
        ponerModoSoloLectura(estado().Configuracion.DatosSoloLectura != 0);
        CargarMarcas();
    });
}

void DatosCoches::CargarMarcas()
{
    // The sentinel goes first, ahead of every make. Field 1 gives one entry per row, so makes
    // repeat until BorrarDuplicadosLista removes the repeats.
    QStringList marcas = QStringList{kTodas} + textosCampo(1);
    BorrarDuplicadosLista(marcas);
    Marcas_->addItems(marcas);
}

void DatosCoches::ProcesoBuscarMarca()
{
    QListWidgetItem* item = Marcas_->currentItem();
    const QString marca = item ? item->text() : QString();
    // No current item, or an empty text, refuses the search.
    if (marca.isEmpty()) {
        aviso(QStringLiteral("ERROR: Primero tiene que introducir una marca de coches por la que buscar."));
        return;
    }
    // The old filter is kept so it can be restored if the reread fails.
    const QString antes = tbl_->filtro();
    // Picking the sentinel sets a null filter and every row shows; any other make becomes a
    // condition built for the table's database.
    tbl_->setFiltro(marca == kTodas ? QString() : CondicionMarca(tbl_->db(), marca));
    // Rows that could not be read (another program holds the file) stay,
    // and so does the search they were read with.
    if (!Releer(false, true) && tbl_->ocupada())
        tbl_->setFiltro(antes);
}

QStringList DatosCoches::ficha(bool impresion, const QString& procedimiento)
{
    // Without a stored record under the cursor, only the notice is shown and nothing is exported.
    const std::optional<long long> registro = registroActual();
    if (!registro) {
        aviso(kSinRegistro);
        return {};
    }
    // Fields 0 through kCamposFicha - 1 of that record make the datasheet; impresion picks the
    // printed layout over the saved one.
    const QStringList l = LineasDatosTecnicos(textosRegistro(*registro, 0, kCamposFicha - 1), impresion);
    // No lines, or a table with fewer than kCamposFicha fields, reports the undetermined error
    // under the caller's procedure name.
    if (l.isEmpty() || tbl_->numCampos() < kCamposFicha) {
        errorSinDeterminar(procedimiento);
        return {};
    }
    return l;
}

void DatosCoches::ProcesoGuardar()
{
    const QStringList l = ficha(false, QStringLiteral("GuardarFichero"));
    if (!l.isEmpty())
        exportacion_.ProcesoGuardar(l);
}

void DatosCoches::ProcesoImprimir()
{
    const QStringList l = ficha(true, QStringLiteral("ProcesoImprimir"));
    if (!l.isEmpty())
        exportacion_.Imprimir(l, windowTitle());
}

void DatosCoches::ConfigurarImpresora() { exportacion_.ConfigurarImpresora(); }

void DatosCoches::BorrarTodosRegistros()
{
    if (!confirmarBorrarTodo())
        return;
    // Read-only is checked after the confirmation, so the user is asked first and only then
    // refused.
    if (soloLectura()) {
        aviso(kSoloLecturaActivado);
        return;
    }
    // Only the rows of the current source: one make when a make was chosen.
    while (const std::optional<long long> primero = tbl_->rowidDe(0)) {
        if (!tbl_->borrar(*primero)) {
            aviso(bd::TextoRegistroNoHecho(QStringLiteral("borrar"), tbl_->ultimoError()));
            break;
        }
    }
    // The grid is reread even after a refusal, so it shows what was actually deleted.
    Releer();
}

void DatosCoches::MostrarAcercaDe()
{
    aviso(QStringLiteral("Base de datos de coches. Version ") + QStringLiteral("1.0"));
}

} // namespace kov::pruebas

// Registers the window under its name and caption.
KOV_REGISTRAR_VENTANA(kov::pruebas::DatosCoches, "DatosCoches", "Base de datos");
