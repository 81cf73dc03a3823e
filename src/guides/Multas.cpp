/*
 * Fine adviser window built on the guide frame, plus the dialog that collects the header of an
 * appeal letter. The Multas window switches between two tables through cambiarModo, which reloads
 * the frame and relabels its captions and menu checks. Menu handlers reach Multas members through
 * the en template. The dialog stores its fields in the shared cabeceraMultas(), and EditarCabecera
 * checks that storage to allow Componer. Componer merges the header with the panel text and a date
 * from a replaceable clock. GuardarModificaciones writes the panel text back to the current table
 * unless data is read-only.
 */
#include "guides/Multas.h"

#include "base/Estado.h"
#include "base/Estado.h"
#include "base/Compartido.h"
#include "base/Lanzadores.h"
#include "guides/core/TablaGuia.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kov::guias {

namespace {

// Function-local static date source shared by every Multas window, returning the current date
// until setReloj replaces it.
std::function<QDate()>& reloj()
{
    static std::function<QDate()> r = [] { return QDate::currentDate(); };
    return r;
}

// Each tooltip is given both to a caption and to the control below it: the list for the first, the
// text panel for the second.
const QString kTooltipMotivo = QStringLiteral("Seleccione motivo del porque le han parado o de la multa");
const QString kTooltipAccion = QStringLiteral(
    "Accion a realizar contra la parada por parte del agente o recurso a realizar contra la multa impuesta");

// Turns a Multas member pointer into a menu handler by static_cast of the frame. This relies on
// these entries existing only in the definition built by the Multas constructor.
template <void (Multas::*F)()> std::function<void(FormularioGuia&)> en()
{
    return [](FormularioGuia& v) { (static_cast<Multas&>(v).*F)(); };
}

EntradaGuia propia(const char* texto, const char* nombre, std::function<void(FormularioGuia&)> f)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(nombre), AccionGuia::Propia, std::move(f)};
}

EntradaGuia accion(const char* texto, const char* nombre, AccionGuia a)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(nombre), a, {}};
}

// The chosen table name is stored in NombreTablaMostrar before the MostrarTabla window is opened.
EntradaGuia mostrarTabla(const char* texto, const char* nombre, const char* tabla)
{
    const QString t = QString::fromUtf8(tabla);
    return propia(texto, nombre, [t](FormularioGuia& v) {
        NombreTablaMostrar = t;
        ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), &v);
    });
}

DefinicionGuia definicionMultas()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("Multas");
    d.titulo = QStringLiteral("Asesor y recursos de multas");
    d.textoEntrada = QStringLiteral("Entrada a asesor y recursos de multas");
    d.textoSalida = QStringLiteral("Salida de asesor y recursos de multas");
    const QString crlf = QStringLiteral("\r\n");
    d.textoAcercaDe = QStringLiteral("Asesor y Recursos de Multas versión 1.0") + crlf + crlf +
                      QStringLiteral("Los textos de los recursos son modelos orientativos redactados para Kovalis") +
                      crlf + QStringLiteral("con la colaboración de ") + DireccionWebMultas() + u'.' + crlf +
                      QStringLiteral("Sin conexión a internet utilice los textos guardados en la aplicación;") + crlf +
                      QStringLiteral("con conexión, consulte también la web colaboradora.");
    d.tabla = QStringLiteral("AsesorCarretera");
    // The motive and action captions start with no text: cambiarModo fills them for the current
    // mode.
    d.rotulos = {{QStringLiteral("lblMotivo"), QString(), kTooltipMotivo, {0, 0}, 0, 0},
                 {QStringLiteral("lblAccion"), QString(), kTooltipAccion, {2, 0}, 0, 0},
                 {QStringLiteral("lblUrlWebMultas"), QStringLiteral("Textos de los recursos: ") + DireccionWebMultas(),
                  QStringLiteral("Web colaboradora"), {4, 0}, 0, 0}};
    d.lista.control = {QStringLiteral("Lista"), QString(), kTooltipMotivo, {1, 0}, 8000, 0};
    d.lista.tipo = TipoLista::Combo;
    // The only panel shows row field 2 as multiline text. contenido, Componer and
    // GuardarModificaciones treat pane 0 as a QPlainTextEdit.
    d.panes = {{{QStringLiteral("Contenido"), QString(), kTooltipAccion, {3, 0}, 8000, 4200},
                TipoPanel::MultilineaBarra, 2, {}}};
    // Saved and printed text is a blank line, the selected motive, a blank line, the panel text
    // and a final blank line.
    d.lineas = [](const EstadoGuia& e, bool) {
        return PartirLineas({QStringLiteral(" "), e.seleccion, QStringLiteral(" "), e.pane(0), QStringLiteral(" ")});
    };
    d.botones = DefinicionGuia::botonesComunes();
    d.menus = {
        {QStringLiteral("&Multas"), QString(),
         {accion("&Guardar en fichero", "menuGuardar", AccionGuia::Guardar), EntradaGuia::separador(),
          accion("&Configurar impresora", "menuConfigurarImpresora", AccionGuia::ConfigurarImpresora),
          accion("&Imprimir", "menuImprimir", AccionGuia::Imprimir), EntradaGuia::separador(),
          accion("&Salir", "menuSalir", AccionGuia::Salir)}},
        {QStringLiteral("&Herramientas"), QString(),
         {propia("&Editar cabecera recurso", "menuEditarCabeceraRecurso", en<&Multas::EditarCabecera>()),
          propia("&Componer recurso", "menuComponerRecurso", en<&Multas::Componer>()), EntradaGuia::separador(),
          mostrarTabla("&Mostrar tabla asesor carretera", "menuMostrarTablaAsesorCarretera", "AsesorCarretera"),
          mostrarTabla("&Mostrar tabla recursos multas", "menuMostrarTablaRecursosMultas", "AsesorRecursos"),
          EntradaGuia::separador(),
          propia("&Asesor de carretera", "menuAsesorCarretera", en<&Multas::CargarAsesorCarretera>()),
          propia("&Recursos de multas", "menuRecursosMultas", en<&Multas::CargarAsesorRecursos>()),
          EntradaGuia::separador(),
          propia("&Guardar modificaciones en BD", "menuGuardarModificacionesBD",
                 en<&Multas::GuardarModificaciones>())}},
        {QStringLiteral("&Ayuda"), QString(),
         {accion("&Temas de Ayuda", "menuTemasAyuda", AccionGuia::Ayuda), EntradaGuia::separador(),
          propia("&Web colaboradora de los recursos", "menuIrWebMultas",
                 [](FormularioGuia&) { AbrirUrl(DireccionWebMultas()); }),
          EntradaGuia::separador(), accion("&Acerca De", "menuAcercaDe", AccionGuia::AcercaDe)}}};
    return d;
}

} // namespace

QString DireccionWebMultas() { return QStringLiteral("https://recursos.kovalis.example/"); }

// A null function restores the current-date source, so the clock is never left empty.
void Multas::setReloj(std::function<QDate()> r) { reloj() = r ? std::move(r) : [] { return QDate::currentDate(); }; }

Multas::Multas(QWidget* padre) : FormularioGuia(definicionMultas(), padre)
{
    // Relies on the frame having created actions named after the menu entries, since findChild's
    // result is used without a check. Checkable actions let cambiarModo show the active mode.
    for (const char* n : {"menuAsesorCarretera", "menuRecursosMultas"})
        findChild<QAction*>(QString::fromUtf8(n))->setCheckable(true);
    if (auto* web = findChild<QLabel*>(QStringLiteral("lblUrlWebMultas")))
        web->installEventFilter(this);
    // Every window opens in road adviser mode, which also resets the composed flag and loads the
    // AsesorCarretera table.
    cambiarModo(false);
}

bool Multas::eventFilter(QObject* o, QEvent* e)
{
    // A double click on the web caption opens the site and is consumed. Every other event goes to
    // the frame.
    if (e->type() == QEvent::MouseButtonDblClick && o->objectName() == QLatin1String("lblUrlWebMultas")) {
        AbrirUrl(DireccionWebMultas());
        return true;
    }
    return FormularioGuia::eventFilter(o, e);
}

void Multas::cambiarModo(bool recursos)
{
    recursos_ = recursos;
    compuesto_ = false;
    // The table name changes before recargar, so the reload reads the table of the new mode. A
    // mode change also drops any composed letter.
    definicionCambiable().tabla = recursos ? QStringLiteral("AsesorRecursos") : QStringLiteral("AsesorCarretera");
    recargar();
    // The header can be edited only in appeals mode. The two mode entries are checked as an
    // exclusive pair.
    findChild<QAction*>(QStringLiteral("menuEditarCabeceraRecurso"))->setEnabled(recursos);
    findChild<QAction*>(QStringLiteral("menuAsesorCarretera"))->setChecked(!recursos);
    findChild<QAction*>(QStringLiteral("menuRecursosMultas"))->setChecked(recursos);
    findChild<QLabel*>(QStringLiteral("lblMotivo"))
        ->setText(recursos ? QStringLiteral("Seleccione tipo de infracción por la que le han multado:")
                           : QStringLiteral("Seleccione motivo por el que le ha parado el agente de la autoridad:"));
    findChild<QLabel*>(QStringLiteral("lblAccion"))
        ->setText(recursos ? QStringLiteral("Texto aproximado con el recurso a la multa:")
                           : QStringLiteral("Conjunto de acciónes a realizar:"));
}

void Multas::CargarAsesorCarretera() { cambiarModo(false); }
void Multas::CargarAsesorRecursos() { cambiarModo(true); }

// Plain text of the only panel, as the user sees it.
QString Multas::contenido() const { return static_cast<QPlainTextEdit*>(pane(0))->toPlainText(); }

void Multas::EditarCabecera()
{
    ui::RegistroVentanas::abrir(QStringLiteral("MultasCab"), this);
    // The header counts as entered once the defendant's name is stored. Nothing in this file
    // clears the flag, and a mode change leaves it as it is.
    if (!cabeceraMultas().campo(NombreDenunciado).isEmpty())
        introducidaCabecera_ = true;
}

void Multas::Componer()
{
    if (!introducidaCabecera_) {
        aviso(QStringLiteral("Antes de componer el recurso deberá introducir los datos de cabecera."));
        return;
    }
    auto* t = static_cast<QPlainTextEdit*>(pane(0));
    QString cuerpo = t->toPlainText();
    // QPlainTextEdit separates lines with "\n", so "a\nb" becomes "a\r\nb" before composing.
    cuerpo.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The letter replaces the panel text and carries the date from reloj(). compuesto_ then
    // changes the wording of the save question.
    t->setPlainText(ComponerRecurso(cabeceraMultas(), cuerpo, reloj()()));
    compuesto_ = true;
}

void Multas::GuardarModificaciones()
{
    // Read-only data mode holds here too: the table is not written.
    if (kov::estado().Configuracion.DatosSoloLectura != 0) {
        aviso(QStringLiteral("ERROR: Modo solo lectura activado."));
        return;
    }
    // A composed letter replaces the model text: the question says so.
    const QString titulo = compuesto_ ? QStringLiteral("          Va a modificar la ficha actual con el recurso "
                                                       "compuesto, que sustituirá al texto modelo. ")
                                      : QStringLiteral("          Va a modificar la ficha actual. ");
    // Only an explicit yes goes on. Any other answer leaves the table as it was.
    if (PreguntarSeguro(titulo) != ui::vbYes)
        return;
    QString texto = contenido();
    texto.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Writes the text into field 2 of the first row of the current table whose field 1 matches the
    // current selection. A false result is reported as an error.
    if (!EscribirPrimeraFila(definicion().tabla, 1, estado().seleccion, 2, texto))
        InformarError(QStringLiteral("Multas(ProcesoGuardarModificaciones): Error sin deternimar."), this);
}

MultasCab::MultasCab(QWidget* padre) : ui::DialogoCentrado(padre)
{
    setObjectName(QStringLiteral("MultasCab"));
    setWindowTitle(QStringLiteral("Cabecera de multas"));
    auto* capa = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    capa->addLayout(rejilla);
    const QList<CampoCabecera>& campos = CamposCabecera();
    // One row counter per group. c.grupo indexes this array, so it must be 0, 1 or 2.
    int filas[3] = {0, 0, 0};
    for (const CampoCabecera& c : campos) {
        // The caption name swaps the three-letter prefix of the box name for "lbl": a box named
        // txtCiudad gets a caption named lblCiudad.
        auto* l = ui::etiqueta(this, QStringLiteral("lbl") + c.caja.mid(3), c.rotulo);
        l->setToolTip(c.tooltip);
        auto* caja = ui::cajaTexto(this, c.caja, c.tooltip);
        // The two addresses share their captions and tooltips: screen
        // readers also hear whose address a box holds, in the box's name and
        // in its caption's (which is what they read for a box it names).
        const bool repetida = std::count_if(campos.cbegin(), campos.cend(), [&c](const CampoCabecera& o) {
                                  return o.tooltip == c.tooltip;
                              }) > 1;
        if (repetida) {
            const QString grupo = c.grupo == 0   ? QStringLiteral(" (organismo sancionador)")
                                  : c.grupo == 1 ? QStringLiteral(" (denunciado)")
                                                 : QStringLiteral(" (vehículo)");
            caja->setAccessibleName(c.tooltip + grupo);
            l->setAccessibleName(QString(c.rotulo).remove(u':').trimmed() + grupo);
        }
        l->setBuddy(caja);
        // Sanctioning body on the left, the person on the right, the vehicle below.
        const int col = c.grupo == 1 ? 2 : 0;
        // Groups 0 and 1 fill rows from 0 side by side, in columns 0 and 2. Vehicle fields start
        // at row 20, below the caption at row 19: the first is at row 20, the second at 21. Groups
        // 0 and 1 must stay under 19 rows each to clear that caption.
        const int fila = c.grupo == 2 ? 20 + (filas[2]++) : filas[c.grupo]++;
        rejilla->addWidget(l, fila, col);
        rejilla->addWidget(caja, fila, col + 1);
        // cajas_ keeps the order of CamposCabecera, which cmdAceptar and cmdEjemplo rely on for
        // their indexes.
        cajas_ << caja;
    }
    auto* vehiculo = ui::etiqueta(this, QStringLiteral("lblDatosVehiculo"), QStringLiteral("Datos del vehículo"));
    vehiculo->setToolTip(QStringLiteral("Datos del vehículo sancionado"));
    rejilla->addWidget(vehiculo, 19, 0, 1, 4);
    auto* aceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    aceptar->setToolTip(QStringLiteral("Aceptar datos introducidos y volver a la ventana anterior"));
    auto* salir = ui::boton(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    salir->setToolTip(QStringLiteral("Salir sin aceptar los datos introducidos"));
    auto* ejemplo = ui::boton(this, QStringLiteral("cmdEjemplo"), QStringLiteral("Ejemplo"));
    ejemplo->setToolTip(QStringLiteral("Mostrar datos para ejemplo"));
    ui::pieDeVentana(this, capa, {aceptar, salir, ejemplo});
    connect(aceptar, &QPushButton::clicked, this, &MultasCab::cmdAceptar_Click);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(ejemplo, &QPushButton::clicked, this, &MultasCab::cmdEjemplo_Click);
}

// Collects the box texts in field order. A non-empty answer from ComprobarCabecera is shown and
// keeps the dialog open.
void MultasCab::cmdAceptar_Click()
{
    QStringList textos;
    for (QLineEdit* c : cajas_)
        textos << c->text();
    const QString falta = ComprobarCabecera(textos);
    if (!falta.isEmpty()) {
        ui::Mensaje(falta, ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        return;
    }
    textos[VehiculoColor].clear(); // checked, but kept nowhere
    // The stored list replaces the whole header that Componer and EditarCabecera read.
    cabeceraMultas().campos = textos;
    accept();
}

void MultasCab::cmdEjemplo_Click()
{
    const QStringList ejemplo{
        "Ayuntamiento de Villaejemplo", "Departamento de Sanciones de Tráfico", "Plaza Mayor, 1",
        "99001",                        "Villaejemplo",                         "Provincia Ejemplo",
        "2026/000123",                  "00000000T",                            "Nombre Apellido Apellido",
        "Calle Ejemplo, 10, 2º B",      "99002",                                "Villaejemplo",
        "Provincia Ejemplo",            "Marca",                                "Modelo",
        "Gris",                         "0000XXX"};
    // Fills the boxes in field order. QStringList::value clears any box past the end of the
    // example list.
    for (int i = 0; i < cajas_.size(); ++i)
        cajas_.at(i)->setText(ejemplo.value(i));
}

} // namespace kov::guias

// The "MultasCab" key is the one EditarCabecera opens.
KOV_REGISTRAR_VENTANA(kov::guias::Multas, "Multas", "Asesor y recursos de multas");
KOV_REGISTRAR_VENTANA(kov::guias::MultasCab, "MultasCab", "Cabecera de multas");
