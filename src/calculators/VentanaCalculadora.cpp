/*
 * Builds a calculator window from a DefinicionCalculadora and runs its procedures. The constructor
 * lays each row of Elemento values into a grid through crear, which records every named widget
 * that is not a frame in controles_. It then turns the menus and toolbar keys into commands that
 * all go through ejecutar. ejecutar looks the action up in the definition's own acciones first and
 * falls back to the built-in procedures. Those procedures read every control as text with textos,
 * pass the texts to the definition's functions, and write the returned Resultado back with
 * aplicar; saving and printing go through servicio_.
 */
#include "calculators/VentanaCalculadora.h"

#include "app/shared/Compartido.h"
#include "platform/Dialogos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/RegistroVentanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::calculadoras {

namespace {

// Maps a toolbar key to a theme icon name and a QStyle standard pixmap, both copied into the
// command of any button whose key matches.
struct IconoClave {
    const char* clave;
    const char* tema;
    QStyle::StandardPixmap reserva;
};

// The toolbar pictures, by key.
const IconoClave kIconos[] = {
    {"Salir", "application-exit", QStyle::SP_DialogCloseButton},
    {"Cerrar", "window-close", QStyle::SP_DialogCloseButton},
    {"Calcular", "accessories-calculator", QStyle::SP_DialogApplyButton},
    {"Guardar", "document-save", QStyle::SP_DialogSaveButton},
    {"Imprimir", "document-print", QStyle::SP_FileDialogDetailedView},
    {"Inicializar", "edit-clear", QStyle::SP_DialogResetButton},
    {"Limpiar", "edit-clear", QStyle::SP_DialogResetButton},
    {"Ejemplo", "document-open", QStyle::SP_FileDialogContentsView},
    {"Informe", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"Ayuda", "help-contents", QStyle::SP_DialogHelpButton},
    {"AcercaDe", "help-about", QStyle::SP_MessageBoxInformation},
};

} // namespace

// Builds a caption label spanning `columnas` grid cells; crear turns on word wrap only when the
// span is more than two cells.
Elemento rotulo(const QString& nombre, const QString& texto, const QString& tooltip, int columnas)
{
    Elemento e{Elemento::Rotulo, nombre, texto, tooltip};
    e.columnas = columnas;
    return e;
}
// The initial text is stored in `texto`, which crear shows as the box's starting content; the
// aggregate order is tipo, nombre, texto, tooltip.
Elemento caja(const QString& nombre, const QString& tooltip, const QString& inicial)
{
    return {Elemento::Texto, nombre, inicial, tooltip};
}
// `inicial` becomes the edit text that crear sets after adding `lista`, so it need not be one of
// the list's items.
Elemento combo(const QString& nombre, const QString& tooltip, const QStringList& lista, const QString& inicial)
{
    Elemento e{Elemento::Combo, nombre, inicial, tooltip};
    e.lista = lista;
    return e;
}
Elemento salida(const QString& nombre, const QString& tooltip, const QString& inicial)
{
    return {Elemento::Salida, nombre, inicial, tooltip};
}
// `texto` is the button's caption and `marcado` its starting state.
Elemento opcion(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado)
{
    Elemento e{Elemento::Opcion, nombre, texto, tooltip};
    e.marcado = marcado;
    return e;
}
// Takes the children by value and moves them into the element, so a temporary vector passed by the
// caller is not copied a second time.
Elemento marco(const QString& nombre, const QString& texto, const QString& tooltip, std::vector<Elemento> hijos)
{
    Elemento e{Elemento::Marco, nombre, texto, tooltip};
    e.hijos = std::move(hijos);
    return e;
}

// Only the name, caption, width and the four texts are set; rows, menus, buttons and every
// procedure stay empty for the caller to fill.
DefinicionCalculadora definicion(const QString& nombre, const QString& titulo, int ancho, const QString& entrada,
                                 const QString& salida, const QString& ayuda, const QString& acercaDe)
{
    DefinicionCalculadora d;
    d.nombre = nombre;
    d.titulo = titulo;
    d.ancho = ancho;
    d.textoEntrada = entrada;
    d.textoSalida = salida;
    d.textoAyuda = ayuda;
    d.textoAcercaDe = acercaDe;
    return d;
}

// Walks the nine keys in their fixed order and keeps a key only when the tooltip at the same index
// is not null. QStringList::value returns a null QString past the end, so a shorter list drops the
// trailing keys. An empty but non-null tooltip still keeps its key. Each kept key is also its own
// action. For example, a null at index 6 drops Informe and leaves eight buttons.
QList<BotonCalculadora> botonesSimulador(const QStringList& tooltips)
{
    static const char* const claves[] = {"Salir", "Calcular", "Guardar", "Imprimir", "Inicializar",
                                         "Ejemplo", "Informe", "Ayuda", "AcercaDe"};
    QList<BotonCalculadora> b;
    for (int i = 0; i < 9; ++i)
        if (!tooltips.value(i).isNull())
            b << BotonCalculadora{QString::fromLatin1(claves[i]), tooltips[i], QString::fromLatin1(claves[i])};
    return b;
}

// The null QString at index 6 leaves out Informe; all other keys keep the tooltips given here.
QList<BotonCalculadora> botonesSimuladorSinInforme()
{
    return botonesSimulador({"Salir del simulador", "Calcular segun los datos introducidor", "Guardar datos a fichero",
                             "Imprimir datos en impresora", "Inicializar a cero todas las casillas",
                             "Configurar con los datos de un ejemplo", QString(), "Ayuda de la utilidad",
                             "Informacion sobre Acerca De"});
}

// servicio_ is built from def_ after def_ has been moved in, which depends on def_ being declared
// before servicio_ in the class. The error window name falls back to the calculator's name when
// ventanaErrores is empty.
VentanaCalculadora::VentanaCalculadora(DefinicionCalculadora definicion, QWidget* padre)
    : VentanaComandos(definicion.nombre, definicion.titulo, padre),
      def_(std::move(definicion)),
      servicio_(def_.ventanaErrores.isEmpty() ? def_.nombre : def_.ventanaErrores, this)
{
    if (!def_.textoFalloGuardar.isEmpty())
        servicio_.setTextoFalloGuardar(def_.textoFalloGuardar);
    // A custom print failure text also sets the logged text to the no-printer text from the report
    // module.
    if (!def_.textoFalloImpresion.isEmpty()) {
        servicio_.setTextoFalloImpresion(def_.textoFalloImpresion);
        servicio_.setTextoFalloImpresionRegistro(informe::textoSinImpresora());
    }
    setTextosLog(def_.textoEntrada, def_.textoSalida);

    auto* capa = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    // Each definition row becomes one grid row. Elements go left to right, each starting where the
    // previous span ended. For example, spans of 1 and 3 put the second element at column 1,
    // covering columns 1 to 3.
    for (int f = 0; f < def_.filas.size(); ++f) {
        int columna = 0;
        for (const Elemento& e : def_.filas[f]) {
            // crear registers each named control in controles_ as it goes, so alCargar and every
            // procedure can find it by name later.
            QWidget* w = crear(e, this);
            rejilla->addWidget(w, f, columna, 1, e.columnas);
            columna += e.columnas;
        }
    }
    capa->addLayout(rejilla);
    capa->addStretch();

    QList<ui::MenuComandos> menus;
    for (const MenuCalculadora& m : def_.menus) {
        ui::MenuComandos mc{m.texto, m.nombre, {}};
        for (const EntradaMenuCalculadora& e : m.entradas) {
            // An entry with empty text becomes a separator, and its name and action are ignored.
            if (e.texto.isEmpty()) {
                mc.entradas << ui::ComandoMenu::separador();
                continue;
            }
            // Copied into a local so that the lambda captures the action string by value, not a
            // reference into the loop's entry.
            const QString accion = e.accion;
            mc.entradas << ui::ComandoMenu{e.texto, e.nombre, [this, accion] { ejecutar(accion); }};
        }
        menus << mc;
    }
    QList<ui::BotonComando> botones;
    for (const BotonCalculadora& b : def_.botones) {
        // A key with no match in kIconos keeps an empty theme name and the generic file icon.
        ui::BotonComando bc{b.clave, b.tooltip, "", QStyle::SP_FileIcon, {}};
        // The loop does not break, so with repeated keys the last match would win; every key in
        // kIconos is different.
        for (const IconoClave& i : kIconos)
            if (b.clave == QLatin1String(i.clave)) {
                bc.tema = i.tema;
                bc.reserva = i.reserva;
            }
        const QString accion = b.accion;
        bc.accion = [this, accion] { ejecutar(accion); };
        botones << bc;
    }
    ponerComandos(capa, menus, botones);
    fijarTamano(def_.ancho);

    // alCargar runs last, after every control, menu and toolbar key exists, so it can read or
    // change any of them.
    if (def_.alCargar)
        def_.alCargar(*this);
}

// Creates the widget for one element under padre. A frame calls crear again for each child, with
// the group box as the parent.
QWidget* VentanaCalculadora::crear(const Elemento& e, QWidget* padre)
{
    QWidget* w = nullptr;
    switch (e.tipo) {
    case Elemento::Rotulo: {
        QLabel* l = ui::etiqueta(padre, e.nombre, e.texto);
        l->setToolTip(e.tooltip);
        l->setWordWrap(e.columnas > 2);
        w = l;
        break;
    }
    case Elemento::Texto:
        w = ui::cajaTexto(padre, e.nombre, e.tooltip, e.texto);
        break;
    case Elemento::Combo: {
        auto* c = new QComboBox(padre);
        c->setObjectName(e.nombre);
        // The combo box is editable and uses NoInsert, so typed text stays as edit text and is
        // never added to the list.
        c->setEditable(true);
        c->addItems(e.lista);
        c->setEditText(e.texto);
        c->setToolTip(e.tooltip);
        // The accessible name falls back to the object name when there is no tooltip.
        c->setAccessibleName(e.tooltip.isEmpty() ? e.nombre : e.tooltip);
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
        break;
    }
    case Elemento::Salida:
    case Elemento::Resumen: {
        QLabel* l = ui::etiquetaResultado(padre, e.nombre, e.tooltip);
        l->setText(e.texto);
        // A Resumen label is aligned top-left, wraps its text and is at least 900 twips tall, so
        // it can show several lines.
        if (e.tipo == Elemento::Resumen) {
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setMinimumHeight(ui::twips(900));
            l->setWordWrap(true);
        }
        w = l;
        break;
    }
    case Elemento::Opcion: {
        auto* o = new QRadioButton(e.texto, padre);
        o->setObjectName(e.nombre);
        o->setToolTip(e.tooltip);
        o->setChecked(e.marcado);
        w = o;
        break;
    }
    case Elemento::Casilla: {
        auto* c = new QCheckBox(e.texto, padre);
        c->setObjectName(e.nombre);
        c->setToolTip(e.tooltip);
        c->setChecked(e.marcado);
        if (!e.pareja.isEmpty()) {
            // One of the pair is always ticked: unticking one ticks the other.
            const QString pareja = e.pareja;
            // The partner is looked up when the toggle happens, not when this box is created, so
            // it may be defined after this box. Setting the partner fires the partner's own
            // handler, which finds this box already in the opposite state and stops.
            connect(c, &QCheckBox::toggled, this, [this, pareja](bool si) {
                if (auto* otra = qobject_cast<QCheckBox*>(controles_.value(pareja)); otra && otra->isChecked() == si)
                    otra->setChecked(!si);
            });
        }
        w = c;
        break;
    }
    case Elemento::Marco: {
        auto* g = new QGroupBox(e.texto, padre);
        g->setObjectName(e.nombre);
        g->setToolTip(e.tooltip);
        auto* v = new QVBoxLayout(g);
        for (const Elemento& h : e.hijos)
            v->addWidget(crear(h, g));
        w = g;
        break;
    }
    }
    // Frames are not registered, but their children are, through the recursive call. A repeated
    // name replaces the earlier widget in the map.
    if (e.tipo != Elemento::Marco && !e.nombre.isEmpty())
        controles_.insert(e.nombre, w);
    return w;
}

// Keys come out in QMap order, which is sorted by control name, not the order of the layout.
Controles VentanaCalculadora::textos() const
{
    Controles t;
    for (auto it = controles_.cbegin(); it != controles_.cend(); ++it)
        t.insert(it.key(), texto(it.key()));
    return t;
}

// An unknown name gives a null widget; every qobject_cast then fails and the result is an empty
// string. Option buttons and check boxes both match QAbstractButton.
QString VentanaCalculadora::texto(const QString& control) const
{
    QWidget* w = controles_.value(control);
    if (auto* c = qobject_cast<QLineEdit*>(w))
        return c->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* c = qobject_cast<QLabel*>(w))
        return c->text();
    if (auto* c = qobject_cast<QAbstractButton*>(w))
        return calculos::marca(c->isChecked());
    return {};
}

// Unknown names are ignored. Labels get CRLF pairs changed to LF. A button is checked only when
// the text is exactly "1", so any other text, including "0" or "", unchecks it.
void VentanaCalculadora::poner(const QString& control, const QString& texto)
{
    QWidget* w = controles_.value(control);
    if (auto* c = qobject_cast<QLineEdit*>(w))
        c->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(texto);
    else if (auto* c = qobject_cast<QLabel*>(w))
        c->setText(QString(texto).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    else if (auto* c = qobject_cast<QAbstractButton*>(w))
        c->setChecked(texto == QLatin1String("1"));
}

// Saves the edit text first and restores it afterwards, because adding items to the combo box can
// replace the text it shows. A name that is not a combo box is ignored.
void VentanaCalculadora::anadirALista(const QString& combo, const QStringList& items)
{
    if (auto* c = qobject_cast<QComboBox*>(controles_.value(combo))) {
        const QString actual = c->currentText();
        c->addItems(items);
        c->setEditText(actual);
    }
}

// All texts are written before any message is shown, so each message appears over the updated
// values. Warnings marked registrar are logged through InformarError with no icon; the others are
// only shown.
void VentanaCalculadora::aplicar(const Resultado& r)
{
    for (const auto& [control, texto] : r.textos)
        poner(control, texto);
    for (const calculos::Aviso& a : r.avisos) {
        if (a.registrar)
            InformarError(a.texto, this, ui::Icono::Ninguno);
        else
            aviso(a.texto);
    }
}

// An empty action does nothing. A key in acciones overrides a built-in procedure with the same
// name. For "ventana:" actions, the first 8 characters are removed, so "ventana:KmPagadoAviso"
// opens "KmPagadoAviso". Unknown keys do nothing.
void VentanaCalculadora::ejecutar(const QString& accion)
{
    if (accion.isEmpty())
        return;
    if (auto f = def_.acciones.value(accion))
        f(*this);
    else if (accion == QLatin1String("Calcular"))
        ProcesoCalcular();
    else if (accion == QLatin1String("Guardar"))
        ProcesoGuardar();
    else if (accion == QLatin1String("ConfigurarImpresora"))
        ConfigurarImpresora();
    else if (accion == QLatin1String("Imprimir"))
        ProcesoImprimir();
    else if (accion == QLatin1String("Salir"))
        ProcesoSalir();
    else if (accion == QLatin1String("Ejemplo"))
        HacerEjemplo();
    else if (accion == QLatin1String("Inicializar"))
        Inicializar();
    else if (accion == QLatin1String("Ayuda"))
        MostrarAyuda();
    else if (accion == QLatin1String("AcercaDe"))
        MostrarAcercaDe();
    else if (accion.startsWith(QLatin1String("ventana:")))
        ui::RegistroVentanas::abrir(accion.mid(8), this);
}

// Returns false when there is no calcular function. Otherwise it returns true only when the result
// carries no warnings at all, so even a logged warning counts as a refused calculation.
bool VentanaCalculadora::ProcesoCalcular()
{
    if (!def_.calcular)
        return false;
    const Resultado r = def_.calcular(textos());
    aplicar(r);
    return r.avisos.isEmpty();
}

void VentanaCalculadora::ProcesoGuardar()
{
    // With calcularAntes set, a refused calculation stops the save. The lines are built with
    // impreso false, which gives the file's version.
    if (def_.calcularAntes && !ProcesoCalcular())
        return;
    servicio_.ProcesoGuardar(def_.lineas(textos(), false));
}

void VentanaCalculadora::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

void VentanaCalculadora::ProcesoImprimir()
{
    if (def_.calcularAntes && !ProcesoCalcular())
        return;
    // Printing uses the printed version of the lines (impreso true) and the window title as the
    // job's heading.
    servicio_.Imprimir(def_.lineas(textos(), true), def_.titulo);
}

void VentanaCalculadora::HacerEjemplo()
{
    // The example and initialization functions get the current texts and return the values to
    // write back; without a function nothing happens.
    if (def_.ejemplo)
        aplicar(def_.ejemplo(textos()));
}

void VentanaCalculadora::Inicializar()
{
    if (def_.inicializar)
        aplicar(def_.inicializar(textos()));
}

void VentanaCalculadora::MostrarAyuda() { aviso(def_.textoAyuda); }
void VentanaCalculadora::MostrarAcercaDe() { aviso(def_.textoAcercaDe); }

} // namespace kov::calculadoras
