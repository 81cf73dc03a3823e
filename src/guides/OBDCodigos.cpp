/*
 * Builds the OBD-II decoder window and the code-table browser. The constructor lays out the code
 * box, the four family buttons and four result labels, and binds each menu and toolbar command to
 * a member. ProcesoBuscar decodes the typed code and looks it up in the checked family's table. It
 * keeps the rows found in filas_ and their family in familiaFilas_. GuardarEnFichero and Imprimir
 * act on that last look-up, not on the buttons' current state. MostrarCodigosOBD points its
 * read-only link at the chosen family's table and rebinds the grid each time a family button is
 * clicked.
 */
#include "guides/OBDCodigos.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::guias {

namespace {
// The order must match the buttons made by crearOpciones: button i of opciones_ stands for
// kFamilias.at(i), both when a family is read from the buttons and when a button is checked for a
// family.
const QList<FamiliaOBD> kFamilias{FamiliaOBD::Estandar, FamiliaOBD::Ford, FamiliaOBD::GM, FamiliaOBD::ChryslerJeep};

// The frame of the four family buttons; "Estandar" chosen.
QGroupBox* crearOpciones(QWidget* padre, QList<QRadioButton*>& opciones)
{
    auto* marco = new QGroupBox(padre);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* capa = new QHBoxLayout(marco);
    const char* nombres[] = {"optEstandar", "optFord", "optGM", "optChryslerJeep"};
    const char* textos[] = {"Estandar", "Ford", "GM", "Chrysler"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(textos[i]), marco);
        o->setObjectName(QString::fromUtf8(nombres[i]));
        capa->addWidget(o);
        opciones << o;
    }
    // Checking the first button makes Estandar the starting family, which matches the default of
    // familiaFilas_ and the Estandar rows the decoder loads at start.
    opciones.first()->setChecked(true);
    return marco;
}
} // namespace

QString TextoGuardadoOBD(FamiliaOBD f)
{
    return QStringLiteral("Codigos OBD2 ") + NombreFamiliaOBD(f) +
           QStringLiteral(" guardados correctamente en el fichero obdcodes.txt.");
}
QString TextoImpresoOBD(FamiliaOBD f)
{
    return QStringLiteral("Codigos OBD2 ") + NombreFamiliaOBD(f) + QStringLiteral(" imprimidos correctamente.");
}
QString TextoErrorImpresionOBD() { return QStringLiteral("ERROR: Error sin determinar en dispositivo de impresión."); }
// `impresion` picks the printing wording over the saving wording; both are shown when the last
// look-up left no rows.
QString TextoSinCodigosOBD(bool impresion)
{
    return impresion ? QStringLiteral("No hay ningún código OBD que imprimir: la última búsqueda no encontró ninguno.")
                     : QStringLiteral("No hay ningún código OBD que guardar: la última búsqueda no encontró ninguno.");
}

OBDCodigos::OBDCodigos(QWidget* padre)
    : VentanaComandos(QStringLiteral("OBD_Codigos"), QStringLiteral("Códigos EOBD/OBD2"), padre),
      servicio_(QStringLiteral("OBD_Codigos"), this)
{
    auto* capa = new QVBoxLayout(this);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    auto* rejilla = new QGridLayout;
    capa->addLayout(rejilla);

    const QString tooltipCodigo = QStringLiteral("Introducir código a buscar su descripción");
    auto* lblCodigo = new QLabel(QStringLiteral("Código OBD:"), this);
    lblCodigo->setToolTip(tooltipCodigo);
    txtCode_ = new QLineEdit(this);
    txtCode_->setObjectName(QStringLiteral("txtCode"));
    txtCode_->setToolTip(tooltipCodigo);
    txtCode_->setAccessibleName(tooltipCodigo);
    txtCode_->setFixedWidth(ui::twips(1500));
    lblCodigo->setBuddy(txtCode_);
    rejilla->addWidget(lblCodigo, 0, 0);
    rejilla->addWidget(txtCode_, 1, 0);
    // The family frame spans rows 0 and 1 of column 1, beside the code caption and box.
    rejilla->addWidget(crearOpciones(this, opciones_), 0, 1, 2, 1);

    struct Resultado {
        QLabel** etiqueta;
        const char* nombre;
        const char* rotulo;
        const char* tooltip;
    };
    const Resultado resultados[] = {
        {&lblArea_, "lblArea", "Area que ha generado el código:", "Area del vehículo que ha generado el código"},
        {&lblTipo_, "lblTipo", "Tipo de código:",
         "Tipo de código generado: código estandard OBD o codigo propietario del fabricante"},
        {&lblSistema_, "lblSistema", "Sistema al que le concierne",
         "Solo para area PowerTrain: sistema especifico perteneciente a Powertrain que ha generado el error"},
        {&lblDescripcion_, "lblDescripcion", "Descripción:", "Descripción del error"}};
    // Rows 0 and 1 hold the code caption and box. Each result then takes two full-width rows,
    // caption above value, so area sits in rows 2–3, type in 4–5, system in 6–7 and description in
    // 8–9.
    int fila = 2;
    for (const Resultado& r : resultados) {
        auto* rotulo = new QLabel(QString::fromUtf8(r.rotulo), this);
        rotulo->setToolTip(QString::fromUtf8(r.tooltip));
        // Heard with the caption above it.
        QLabel* l = ui::etiquetaValor(this, QString::fromUtf8(r.nombre), QString::fromUtf8(r.tooltip));
        l->setToolTip(QString::fromUtf8(r.tooltip));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setWordWrap(true);
        l->setFixedWidth(ui::twips(6600));
        l->setMinimumHeight(ui::twips(300));
        rejilla->addWidget(rotulo, fila++, 0, 1, 2);
        rejilla->addWidget(l, fila++, 0, 1, 2);
        *r.etiqueta = l;
    }

    // accion turns a member-function pointer into a callable with no arguments, and mensaje turns
    // a text into a callable that shows it with aviso. This lets the menu entries and toolbar
    // buttons share the same handlers.
    auto accion = [this](void (OBDCodigos::*f)()) { return [this, f] { (this->*f)(); }; };
    auto mensaje = [this](const QString& t) { return [this, t] { aviso(t); }; };
    const QString ayuda = QStringLiteral("Opcion no disponible por el momento.");
    const QString acercaDe = QStringLiteral("Códigos OBD versión 1.0.");
    // The menu and toolbar call the same members, so Buscar, Guardar, Imprimir, Limpiar and
    // Ejemplo behave the same from either. Both Salir entries go through ProcesoSalir.
    ponerComandos(
        capa,
        {{QStringLiteral("&OBD"), QString(),
          {{QStringLiteral("&Buscar"), QStringLiteral("menuBuscar"), accion(&OBDCodigos::ProcesoBuscar)},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Guardar códigos en fichero"), QStringLiteral("menuGuardar"),
            accion(&OBDCodigos::GuardarEnFichero)},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Configurar impresión"), QStringLiteral("menuConfigurarImpresora"),
            accion(&OBDCodigos::ConfigurarImpresora)},
           {QStringLiteral("&Imprimir códigos"), QStringLiteral("menuImprimir"), accion(&OBDCodigos::Imprimir)},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QString(),
          {{QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), accion(&OBDCodigos::ProcesoEjemplo)},
           {QStringLiteral("&Limpiar"), QStringLiteral("menuLimpiar"), accion(&OBDCodigos::ProcesoLimpiar)},
           {QStringLiteral("&Mostrar lista códigos"), QStringLiteral("menuMostrarLista"),
            [this] { ui::RegistroVentanas::abrir(QStringLiteral("MostrarCodigosOBD"), this); }}}},
         {QStringLiteral("&Ayuda"), QString(),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), mensaje(ayuda)},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), mensaje(acercaDe)}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Salir y volver al formulario anterior"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
         {QStringLiteral("Buscar"), QStringLiteral("Buscar codigo OBD"), "edit-find", QStyle::SP_FileDialogContentsView,
          accion(&OBDCodigos::ProcesoBuscar)},
         {QStringLiteral("Guardar"), QStringLiteral("Guardar códigos OBD a fichero de texto"), "document-save",
          QStyle::SP_DialogSaveButton, accion(&OBDCodigos::GuardarEnFichero)},
         {QStringLiteral("Imprimir"), QStringLiteral("Imprimir códigos OBD"), "document-print",
          QStyle::SP_FileDialogDetailedView, accion(&OBDCodigos::Imprimir)},
         {QStringLiteral("Limpiar"), QStringLiteral("Limpiar campos del formulario"), "edit-clear",
          QStyle::SP_DialogResetButton, accion(&OBDCodigos::ProcesoLimpiar)},
         {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar ejemplo de utilización"), "help-hint",
          QStyle::SP_MessageBoxQuestion, accion(&OBDCodigos::ProcesoEjemplo)},
         {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicación"), "help-contents",
          QStyle::SP_DialogHelpButton, mensaje(ayuda)},
         {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicación"), "help-about",
          QStyle::SP_MessageBoxInformation, mensaje(acercaDe)}});

    // A printing failure shows the decoder's own text and logs the no-printer error.
    servicio_.setTextoFalloImpresion(TextoErrorImpresionOBD());
    servicio_.setTextoFalloImpresionRegistro(informe::textoSinImpresora());

    // Form_Load
    setTextosLog(QStringLiteral("Entrada a códigos EOBD/OBD2"), QStringLiteral("Salida de códigos EOBD/OBD2"));
    // Preloads filas_ with every Estandar code, so saving or printing before any search exports
    // the whole Estandar list, labelled Estandar through the default familiaFilas_.
    TodosCodigosOBD(FamiliaOBD::Estandar, filas_);
}

QString OBDCodigos::area() const { return lblArea_->text(); }
QString OBDCodigos::tipo() const { return lblTipo_->text(); }
QString OBDCodigos::sistema() const { return lblSistema_->text(); }
QString OBDCodigos::descripcion() const { return lblDescripcion_->text(); }

// Only checks the family's button. Nothing is searched, and filas_ and familiaFilas_ stay as they
// were until the next ProcesoBuscar.
void OBDCodigos::elegirFamilia(FamiliaOBD f) { opciones_.at(kFamilias.indexOf(f))->setChecked(true); }

FamiliaOBD OBDCodigos::familia() const
{
    for (int i = 0; i < opciones_.size(); ++i)
        if (opciones_.at(i)->isChecked())
            return kFamilias.at(i);
    // Reached only when no button is checked.
    return FamiliaOBD::Estandar;
}

void OBDCodigos::ponerResultado(QLabel* l, const QString& texto) { l->setText(texto); }

// Blanks the area, type and system that ProcesoBuscar has just written from the decoding, so a
// code missing from the table shows only the not-found text.
void OBDCodigos::MostrarNoEncontrado()
{
    ponerResultado(lblArea_, QString());
    ponerResultado(lblTipo_, QString());
    ponerResultado(lblSistema_, QString());
    ponerResultado(lblDescripcion_, QStringLiteral("No se ha encontrado el código introducido"));
}

void OBDCodigos::ProcesoBuscar()
{
    // The decoder gets the text as typed. Only the look-up below sees the upper-cased code that is
    // written back into the box.
    const DecodificacionOBD d = DecodificarOBD(txtCode_->text());
    ponerResultado(lblArea_, d.area);
    ponerResultado(lblTipo_, d.tipo);
    ponerResultado(lblSistema_, d.sistema);
    txtCode_->setText(txtCode_->text().toUpper());
    const FamiliaOBD f = familia();
    QList<CodigoOBD> encontrados;
    // On failure this returns before filas_ is replaced, so saving and printing keep the previous
    // rows. Area, type and system already show the new decoding, while the description keeps its
    // old text.
    if (!BuscarCodigoOBD(f, txtCode_->text(), encontrados)) {
        errorSinDeterminar(QStringLiteral("ProcesoBuscar"));
        return;
    }
    filas_ = encontrados;
    // The family is stored with the rows so the save and print notices name the family that was
    // searched. For example, a search under Ford followed by a click on GM still reports "Codigos
    // OBD2 Ford".
    familiaFilas_ = f;
    if (filas_.isEmpty())
        MostrarNoEncontrado();
    else
        ponerResultado(lblDescripcion_, LineaOBD(filas_.first()));
}

void OBDCodigos::GuardarEnFichero()
{
    if (filas_.isEmpty()) {
        aviso(TextoSinCodigosOBD(false));
        return;
    }
    // The file is named obdcodes.txt and sits in the folder held by estado().RutaAplicacion, the
    // name the success notice reports.
    const QString ruta = QDir(estado().RutaAplicacion).filePath(QStringLiteral("obdcodes.txt"));
    if (!escribirFicheroEntero(ruta, informe::bytesExportacion(LineasOBD(filas_)))) {
        errorSinDeterminar(QStringLiteral("GuardarEnFichero"));
        return;
    }
    aviso(TextoGuardadoOBD(familiaFilas_));
}

void OBDCodigos::Imprimir()
{
    if (filas_.isEmpty()) {
        aviso(TextoSinCodigosOBD(true));
        return;
    }
    // The success notice appears only when the service returns true. The failure texts it uses
    // were set in the constructor.
    if (servicio_.Imprimir(LineasOBD(filas_), windowTitle()))
        aviso(TextoImpresoOBD(familiaFilas_));
}

void OBDCodigos::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

// Clears the screen only. filas_ and familiaFilas_ keep the last look-up for saving and printing.
void OBDCodigos::ProcesoLimpiar()
{
    txtCode_->clear();
    for (QLabel* l : {lblArea_, lblTipo_, lblSistema_, lblDescripcion_})
        ponerResultado(l, QString());
}

void OBDCodigos::ProcesoEjemplo()
{
    ProcesoLimpiar();
    // Fills in a sample code without searching. The user still runs Buscar to see its decoding.
    txtCode_->setText(QStringLiteral("P0450"));
}

// The browser owns a read-only link and grid. Its family buttons call elegirFamilia, which loads
// one table at a time.
MostrarCodigosOBD::MostrarCodigosOBD(QWidget* padre) : ui::DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("MostrarCodigosOBD"));
    setWindowTitle(QStringLiteral("Mostrar lista de códigos OBD"));
    tblCodigosOBD_ = new bd::Enlace(this);
    tblCodigosOBD_->setObjectName(QStringLiteral("tblCodigosOBD"));
    tblCodigosOBD_->setSoloLectura(true);
    dbgTablaOBD_ = new bd::RejillaEnlazada(this);
    dbgTablaOBD_->setObjectName(QStringLiteral("dbgTablaOBD"));
    dbgTablaOBD_->setAccessibleName(QStringLiteral("Códigos OBD"));
    dbgTablaOBD_->setSoloLectura(true);
    dbgTablaOBD_->setMinimumSize(ui::twips(8600), ui::twips(4800));
    auto* cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(dbgTablaOBD_, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(crearOpciones(this, opciones_));
    abajo->addStretch();
    abajo->addWidget(cmdAceptar);
    capa->addLayout(abajo);
    // Each button captures its own index, so a click maps to kFamilias.at(i) in the same order
    // crearOpciones built the buttons.
    for (int i = 0; i < opciones_.size(); ++i)
        connect(opciones_.at(i), &QRadioButton::clicked, this, [this, i] { elegirFamilia(kFamilias.at(i)); });

    EscribirLogInformacion(QStringLiteral("Mostrados códigos OBD"));
    // The database must be set before elegirFamilia, because that call gives the link its first
    // table and refreshes it.
    tblCodigosOBD_->setBaseDatos(bd::rutaPorDefecto());
    elegirFamilia(FamiliaOBD::Estandar);
}

void MostrarCodigosOBD::elegirFamilia(FamiliaOBD f)
{
    // Checking the button here keeps the buttons in step when elegirFamilia is called directly
    // rather than by a click.
    opciones_.at(kFamilias.indexOf(f))->setChecked(true);
    tblCodigosOBD_->setOrigen(TablaOBD(f));
    tblCodigosOBD_->refrescar(); // a table that cannot be read shows an empty grid
    // The grid is rebound and its columns set again after every change of table, with the last
    // column, Descripcion, stretched to fill the width.
    dbgTablaOBD_->setEnlace(tblCodigosOBD_);
    dbgTablaOBD_->setColumnas({QStringLiteral("Codigo"), QStringLiteral("Descripcion")});
    dbgTablaOBD_->horizontalHeader()->setStretchLastSection(true);
}

} // namespace kov::guias

// The name registered here is the one the "Mostrar lista códigos" command opens through
// RegistroVentanas.
KOV_REGISTRAR_VENTANA(kov::guias::OBDCodigos, "OBD_Codigos", "Códigos EOBD/OBD2");
KOV_REGISTRAR_VENTANA(kov::guias::MostrarCodigosOBD, "MostrarCodigosOBD", "Mostrar lista de códigos OBD");
