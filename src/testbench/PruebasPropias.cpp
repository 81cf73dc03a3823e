/*
 * Shows the owner's own trials in a bound grid that is switched to read-only once its rows are
 * read, whatever the settings say. Saving and printing turn the first eight fields of the rows
 * into lines, and both do nothing while rows are still to be read. A double-click copies those
 * eight fields of the current row into the first selected test, then opens the MostrarPruebaPropia
 * window to show it.
 */
#include "testbench/PruebasPropias.h"

#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/DatosPrueba.h"
#include "testbench/core/Listados.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace kov::pruebas {

namespace {
// Only grid fields 0..7 are copied, saved or printed.
constexpr int kCampos = 8;
}

PruebasPropias::PruebasPropias(QWidget* padre)
    : VentanaTabla(QStringLiteral("PruebasPropias"), QStringLiteral("Base de datos de pruebas propias"), padre,
                   QStringLiteral("tblPruebasPropias"), QStringLiteral("dbgPruebasPropias"),
                   QStringLiteral("Activar/Desactivar modo de solo lectura sobre base de datos"))
{
    setTextosLog(QStringLiteral("Entrada a base de datos de pruebas propias"),
                 QStringLiteral("Salida de base de datos de pruebas propias"));
    auto* capa = new QVBoxLayout(this);
    // The read-only checkbox comes from VentanaTabla; here it is only placed above the grid.
    capa->addWidget(chkModoSoloLectura_);
    dbg_->setToolTip(QStringLiteral("Muestra de los datos registrados"));
    dbg_->setAccessibleName(QStringLiteral("Pruebas propias"));
    dbg_->setMinimumSize(ui::twips(11000), ui::twips(5000));
    capa->addWidget(dbg_, 1);
    // Double-clicking a row goes through registroActual, so a click with no current row does
    // nothing.
    connect(dbg_, &bd::RejillaEnlazada::dobleClic, this, &PruebasPropias::dbgPruebasPropias_dblClick);

    ponerComandos(
        capa,
        {{QStringLiteral("&Pruebas"), QStringLiteral("menuPruebas"),
          {{QStringLiteral("&Guardar"), QStringLiteral("menuGuardar"), [this] { ProcesoGuardar(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), [this] { ProcesoImprimir(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Borrar registro"), QStringLiteral("menuBorrarRegistro"), [this] { ProcesoBorrar(); }}}},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca de"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
         {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), "document-save",
          QStyle::SP_DialogSaveButton, [this] { ProcesoGuardar(); }},
         {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), "document-print",
          QStyle::SP_FileDialogDetailedView, [this] { ProcesoImprimir(); }},
         {QStringLiteral("Borrar"), QStringLiteral("Borrar registro actual"), "edit-delete", QStyle::SP_TrashIcon,
          [this] { ProcesoBorrar(); }},
         {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), "help-contents",
          QStyle::SP_DialogHelpButton, [this] { MostrarAyuda(); }},
         {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), "help-about",
          QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }}});
    fijarTamano(12000);

    // Form_Load: always read-only at opening, whatever the settings say.
    Enlazar(bd::rutaPorDefecto(), QStringLiteral("PruebasPropias"), [this] { ponerModoSoloLectura(true); });
}

void PruebasPropias::dbgPruebasPropias_dblClick()
{
    // No current row means no copy and no window.
    const std::optional<long long> registro = registroActual();
    if (!registro)
        return;
    DatosPrueba& d = PruebaSeleccionada1();
    // Grid columns are 0-based and the test's fields are 1-based: column 0 goes to field 1, and
    // column 7 to field 8.
    for (int c = 0; c < kCampos; ++c)
        d.campo(c + 1) = tbl_->valor(*registro, c);
    // Opened after the copy, so the window finds the trial already in the first selected test.
    ui::RegistroVentanas::abrir(QStringLiteral("MostrarPruebaPropia"), this);
}

QStringList PruebasPropias::lineas(bool impresion)
{
    // Takes the texts of fields 0 to kCampos - 1 of every row. impresion chooses the printed
    // layout over the saved one.
    return LineasPruebasPropias(textosFilas(0, kCampos - 1), impresion);
}

// Rows still to be read are not saved or printed as none.
void PruebasPropias::ProcesoGuardar()
{
    if (!filasPorLeer())
        exportacion_.ProcesoGuardar(lineas(false));
}

void PruebasPropias::ProcesoImprimir()
{
    if (!filasPorLeer())
        exportacion_.Imprimir(lineas(true), windowTitle());
}

void PruebasPropias::MostrarAcercaDe() { aviso(QStringLiteral("Pruebas propias. Version ") + QStringLiteral("1.0")); }

} // namespace kov::pruebas

// Registers the window under the name RegistroVentanas uses to open it.
KOV_REGISTRAR_VENTANA(kov::pruebas::PruebasPropias, "PruebasPropias", "Base de datos de pruebas propias");
