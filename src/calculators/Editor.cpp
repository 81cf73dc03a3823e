/*
 * A plain-text editor window whose current file name and loaded flag live in estado(), so an
 * Editor built later reopens that file in Form_Load. Menu and toolbar commands lead into the
 * accion_* methods. Each command that would drop text first calls descartarCambios, which asks
 * only when the document is modified. Files go through LeerDocumento and GuardarDocumento, and the
 * line ending read from a file is kept in finDeLinea_ and reused when it is saved. Salir, closing
 * the window and reject share salidaConfirmada_, so once the user has agreed to leave, the later
 * close paths do not ask again.
 */
#include "calculators/Editor.h"

#include "kit/ServicioInforme.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kov::calculadoras {

namespace {

// Pairs of description and pattern separated by "|", handed to both the open and save dialogs.
const QString kFiltro = QStringLiteral("Documentos de texto|*.txt|Todos los ficheros|*.*");

QString preguntaDescartar()
{
    return QStringLiteral("El documento tiene cambios sin guardar que se perderan. ¿Desea continuar?");
}

QString preguntaCp1252()
{
    return QStringLiteral("El texto contiene caracteres que no se pueden guardar en este fichero y se "
                          "guardaran como \"?\". ¿Desea guardarlo de todos modos?");
}

} // namespace

Editor::Editor(QWidget* padre)
    : VentanaComandos(QStringLiteral("Editor"), QStringLiteral("Editor - sin edicion"), padre),
      impresion_(std::make_unique<informe::ServicioExportacion>(QStringLiteral("Editor"), this))
{
    auto* capa = new QVBoxLayout(this);
    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAccessibleName(QStringLiteral("Documento"));
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1_->setMinimumSize(ui::twips(5895), ui::twips(3255));
    capa->addWidget(Text1_, 1);
    StatusBar1_ = new QStatusBar(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setToolTip(QStringLiteral("Tecla de ayuda"));
    StatusBar1_->setSizeGripEnabled(false);
    StatusBar1_->showMessage(QStringLiteral("Modo"));
    capa->addWidget(StatusBar1_);

    // Every menu and toolbar command calls a member of this window, apart from "Calculadora",
    // which opens the window registered under that name with this one passed in.
    ponerComandos(capa,
                  {{"&Archivo", "menuArchivo",
                    {{"&Nuevo", "menuNuevo", [this] { accion_nuevo(); }},
                     {"&Abrir", "menuAbrir", [this] { accion_abrir(); }},
                     ui::ComandoMenu::separador(),
                     {"&Guardar", "menuGuardar", [this] { accion_guardar(); }},
                     {"&Guardar como", "menuGuardarComo", [this] { accion_guardar_como(); }},
                     ui::ComandoMenu::separador(),
                     {"&Configurar impresora", "menuConfigurarImpresora", [this] { configurar_impresora(); }},
                     {"&Imprimir", "menuImprimir", [this] { accion_imprimir(); }},
                     ui::ComandoMenu::separador(),
                     {"&Calculadora", "menuCalculadora", [this] { ui::RegistroVentanas::abrir("Calculadora", this); }},
                     ui::ComandoMenu::separador(),
                     {"&Salir", "menuSalir", [this] { accion_salir(); }}}},
                   {"&Edición", "menuEdicion",
                    {{"&Color", "menuColor", [this] { elegirColor(); }},
                     {"&Fuente", "menuFuente", [this] { elegirFuente(); }}}},
                   {"&Ayuda", "menuAyuda",
                    {{"&Temas de ayuda", "menuTemasAyuda", [this] { accion_ayuda(); }},
                     ui::ComandoMenu::separador(),
                     {"&Acerca de", "menuAcercaDe", [this] { aviso(QStringLiteral("Editor version 1.0.")); }}}}},
                  {{"Salir", "Salir del editor", "application-exit", QStyle::SP_DialogCloseButton,
                    [this] { accion_salir(); }},
                   {"Nuevo", "Nuevo documento", "document-new", QStyle::SP_FileIcon, [this] { accion_nuevo(); }},
                   {"Abrir", "Abrir documento existente", "document-open", QStyle::SP_DialogOpenButton,
                    [this] { accion_abrir(); }},
                   {"Guardar", "Guardar documento", "document-save", QStyle::SP_DialogSaveButton,
                    [this] { accion_guardar(); }},
                   {"Imprimir", "Imprimir documento", "document-print", QStyle::SP_FileDialogDetailedView,
                    [this] { accion_imprimir(); }},
                   {"Justifica_Izquierda", "Justifica a la izquierda", "format-justify-left",
                    QStyle::SP_ArrowLeft, {}},
                   {"Justifica_Centrado", "Justifica centrando el texto", "format-justify-center",
                    QStyle::SP_ArrowUp, {}},
                   {"Justifica_ambos", "Justifica a ambos lados", "format-justify-fill", QStyle::SP_ArrowDown, {}},
                   {"Justifica_derecha", "Hustifica a la derecha", "format-justify-right", QStyle::SP_ArrowRight,
                    {}, "Justifica a la derecha"},
                   {"Ayuda", "Temas de ayuda", "help-contents", QStyle::SP_DialogHelpButton,
                    [this] { accion_ayuda(); }}});
    // The status bar invites F1.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // The F1 key runs the same help action as the menu and toolbar, as the status bar message
    // invites.
    connect(f1, &QShortcut::activated, this, &Editor::accion_ayuda);
    fijarTamano(6060);

    // Runs last because it fills Text1_ and the status bar, which must already exist.
    Form_Load();
}

Editor::~Editor() = default;

// When estado() says a file is loaded, it is read again into this new window. The title is set
// from estado() even if that read fails, so it still names the file.
void Editor::Form_Load()
{
    setTextosLog(QStringLiteral("Entrada a editor de textos"), QStringLiteral("Salida de editor de textos"));
    const auto& e = estado();
    if (e.FicheroEditorCargado)
        leer_fichero(e.NombreFicheroEditor);
    ponerTitulo();
    StatusBar1_->showMessage(QStringLiteral("Pulse F1 para obtener ayuda"));
}

void Editor::ponerTitulo()
{
    const auto& e = estado();
    // For example, with NombreFicheroEditor "notas.txt" the title becomes "Editor - notas.txt";
    // without a loaded file it is "Editor - sin edicion".
    const QString titulo = e.FicheroEditorCargado ? QStringLiteral("Editor - ") + e.NombreFicheroEditor
                                                  : QStringLiteral("Editor - sin edicion");
    setWindowTitle(titulo);
    setAccessibleName(titulo);
}

// An unmodified document is dropped without a question. Otherwise only a Yes answer lets the
// caller go on; any other answer returns false.
bool Editor::descartarCambios()
{
    if (!Text1_->document()->isModified())
        return true;
    return ui::Pregunta(preguntaDescartar(), QString(), this, ui::Icono::Pregunta, true) == ui::vbYes;
}

// The path and flag go to the shared estado(), so Guardar and later Editor windows use this file.
void Editor::hacerActual(const QString& ruta)
{
    estado().NombreFicheroEditor = ruta;
    estado().FicheroEditorCargado = true;
    ponerTitulo();
}

// On failure the message is shown and the document, its modified flag and finDeLinea_ are left as
// they were. On success the modified flag is cleared, so a freshly read text does not count as a
// change.
bool Editor::leer_fichero(const QString& nombreFichero)
{
    const auto doc = LeerDocumento(nombreFichero);
    if (!doc) {
        errorSinDeterminar(QStringLiteral("LeerFichero"));
        return false;
    }
    Text1_->setPlainText(doc->texto);
    Text1_->document()->setModified(false);
    finDeLinea_ = doc->finDeLinea;
    return true;
}

bool Editor::guardar_fichero(const QString& nombreFichero)
{
    // The line ending stored at the last read or reset is saved with the text, so a file keeps the
    // ending it came with.
    const DocumentoTexto doc{Text1_->toPlainText(), finDeLinea_};
    // The question is asked only when the text has characters outside Windows-1252; any answer but
    // Yes cancels before anything is written.
    if (!CabeEnCp1252(doc.texto) && ui::Pregunta(preguntaCp1252(), QString(), this, ui::Icono::Exclamacion, true) != ui::vbYes)
        return false;
    // On a failed write the modified flag stays set, so a later close still asks before
    // discarding.
    if (!GuardarDocumento(nombreFichero, doc)) {
        InformarError(QStringLiteral("Editor(GuardarFichero: Error sin determinar."), this);
        return false;
    }
    Text1_->document()->setModified(false);
    return true;
}

// Clearing the loaded flag makes the next Guardar go through Guardar como. The line ending goes
// back to "\r\n" for the new document.
void Editor::accion_nuevo()
{
    if (!descartarCambios())
        return;
    estado().FicheroEditorCargado = false;
    Text1_->clear();
    Text1_->document()->setModified(false);
    finDeLinea_ = QStringLiteral("\r\n");
    ponerTitulo();
}

// exigirExistente is false so the user may name a file that does not exist yet.
void Editor::accion_abrir()
{
    if (!descartarCambios())
        return;
    ui::PeticionFichero p;
    p.titulo = QStringLiteral("Abrir");
    p.filtro = kFiltro;
    p.nombreInicial = ultimoNombre_;
    p.exigirExistente = false;
    const QString ruta = ui::AbrirFichero(p, this);
    if (ruta.isEmpty())
        return; // cancelled: the document and its file stay as they were
    // Remembered so the next open or save dialog starts from this name.
    ultimoNombre_ = ruta;
    // The chosen name becomes the current file even when it cannot be read,
    // so "Guardar" can create it.
    leer_fichero(ruta);
    hacerActual(ruta);
}

// confirmarSobrescribir makes the dialog ask before an existing file is chosen. ultimoNombre_
// changes only when a name was picked.
QString Editor::pedirNombreGuardar()
{
    ui::PeticionFichero p;
    p.titulo = QStringLiteral("Guardar");
    p.filtro = kFiltro;
    p.nombreInicial = ultimoNombre_;
    p.confirmarSobrescribir = true;
    const QString ruta = ui::GuardarFichero(p, this);
    if (!ruta.isEmpty())
        ultimoNombre_ = ruta;
    return ruta;
}

// With a current file it writes there without a dialog; otherwise it behaves as Guardar como.
void Editor::accion_guardar()
{
    if (estado().FicheroEditorCargado) {
        guardar_fichero(estado().NombreFicheroEditor);
        return;
    }
    accion_guardar_como();
}

// The chosen name becomes current only after a successful write. A cancelled, declined or failed
// save leaves the current file unchanged.
void Editor::accion_guardar_como()
{
    const QString ruta = pedirNombreGuardar();
    if (!ruta.isEmpty() && guardar_fichero(ruta))
        hacerActual(ruta);
}

// The text is split at each '\n' into lines and handed to the service together with the window
// title.
void Editor::accion_imprimir() { impresion_->Imprimir(Text1_->toPlainText().split(QLatin1Char('\n')), windowTitle()); }

void Editor::configurar_impresora() { impresion_->ConfigurarImpresora(); }

void Editor::accion_ayuda() { aviso(QStringLiteral("Opcion todavia no disponible.")); }

// The flag is set before ProcesoSalir, so the closeEvent or reject it may lead to does not ask a
// second time.
void Editor::accion_salir()
{
    if (!descartarCambios())
        return;
    salidaConfirmada_ = true;
    ProcesoSalir();
}

// Ignoring the event keeps the window open with its text when the user declines.
void Editor::closeEvent(QCloseEvent* e)
{
    if (!salidaConfirmada_ && !descartarCambios()) {
        e->ignore();
        return;
    }
    salidaConfirmada_ = true;
    VentanaComandos::closeEvent(e);
}

// reject follows the same rule as closeEvent: unless leaving is already confirmed, declining the
// question keeps the window open.
void Editor::reject()
{
    if (!salidaConfirmada_ && !descartarCambios())
        return;
    salidaConfirmada_ = true;
    VentanaComandos::reject();
}

// A cancelled dialog returns an invalid colour and nothing changes. Otherwise a copy of the
// palette gets the new text colour.
void Editor::elegirColor()
{
    const QColor c = QColorDialog::getColor(Text1_->palette().color(QPalette::Text), this);
    if (!c.isValid())
        return;
    QPalette p = Text1_->palette();
    p.setColor(QPalette::Text, c);
    Text1_->setPalette(p);
}

// The font returned on cancel is ignored; only an accepted choice is applied.
void Editor::elegirFuente()
{
    bool aceptada = false;
    const QFont f = QFontDialog::getFont(&aceptada, Text1_->font(), this);
    if (aceptada)
        Text1_->setFont(f);
}

} // namespace kov::calculadoras

// Registered under "Editor".
KOV_REGISTRAR_VENTANA(kov::calculadoras::Editor, "Editor", "Editor");
