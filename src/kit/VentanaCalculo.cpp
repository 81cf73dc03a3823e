/*
 * Builds a calculation window from a DefinicionCalculo and runs its named procedures. construir
 * lays each control into the window's grid or into the grid of the frame it names, records it by
 * name in controles_, and then adds menus, submenus and toolbar buttons that all call ejecutar
 * with a procedure name. Controls are read and written as strings: edit or label text, a combo's
 * current text, "1"/"0" for checked buttons, a frame's title. Saving and printing go through
 * servicio_, optionally after a calculation, and a calculation's Resultado comes back through
 * aplicar. The constructor builds first, then runs alAbrir, then optionally initializes.
 */
#include "kit/VentanaCalculo.h"

#include "base/Compartido.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kov::calculos {

namespace {

using Tipo = ControlCalculo::Tipo;

// Boxes of different frames named alike (the same input for each of two
// cars) also tell screen readers the frame they belong to.
void nombrarPorMarco(const QList<ControlCalculo>& controles, const QHash<QString, QWidget*>& widgets)
{
    // Grouped by the accessible name each box already has, so only names that actually collide get
    // the frame added.
    QHash<QString, QList<const ControlCalculo*>> porNombre;
    for (const ControlCalculo& c : controles) {
        QWidget* w = widgets.value(c.nombre);
        // Only text boxes and combos placed inside a frame take part.
        if (w && !c.marco.isEmpty() && (c.tipo == Tipo::Caja || c.tipo == Tipo::Combo))
            porNombre[w->accessibleName()] << &c;
    }
    for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it) {
        // A name used once stays as it is. Two boxes named "Peso" in frames titled "Coche A" and
        // "Coche B" become "Peso (Coche A)" and "Peso (Coche B)".
        if (it.value().size() < 2)
            continue;
        // A frame that is not a QGroupBox leaves that box's name unchanged.
        for (const ControlCalculo* c : it.value())
            if (auto* marco = qobject_cast<QGroupBox*>(widgets.value(c->marco)))
                widgets.value(c->nombre)->setAccessibleName(it.key() + QStringLiteral(" (")
                                                               + marco->title().trimmed() + u')');
    }
}

// The toolbar picture of a key.
void icono(const QString& clave, ui::BotonComando& b)
{
    // A theme icon name and a standard style pixmap to fall back on.
    struct Imagen {
        const char* clave;
        const char* tema;
        QStyle::StandardPixmap reserva;
    };
    static const Imagen imagenes[] = {
        {"Salir", "application-exit", QStyle::SP_DialogCloseButton},
        {"Calcular", "accessories-calculator", QStyle::SP_DialogApplyButton},
        {"Guardar", "document-save", QStyle::SP_DialogSaveButton},
        {"Imprimir", "document-print", QStyle::SP_FileDialogDetailedView},
        {"Ejemplo", "document-open", QStyle::SP_FileDialogContentsView},
        {"Inicializar", "edit-clear", QStyle::SP_DialogResetButton},
        {"Limpiar", "edit-clear", QStyle::SP_DialogResetButton},
        {"Informe", "x-office-document", QStyle::SP_FileDialogListView},
        {"Ayuda", "help-contents", QStyle::SP_TitleBarContextHelpButton},
        {"AcercaDe", "help-about", QStyle::SP_MessageBoxInformation},
    };
    // An unknown key leaves the button with the defaults its caller set.
    for (const Imagen& i : imagenes) {
        if (clave == QLatin1String(i.clave)) {
            b.tema = i.tema;
            b.reserva = i.reserva;
            return;
        }
    }
}

} // namespace

// The default-constructed entries have empty text and become menu separators in construir.
MenuCalculo menuCalcularGuardar(const QString& texto, const QString& nombre, const QString& textoGuardar,
                                const QString& nombreGuardar)
{
    return {texto,
            nombre,
            {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), proc::Calcular},
             {},
             {textoGuardar, nombreGuardar, proc::Guardar},
             {},
             {QStringLiteral("&Configurar impresora"), QStringLiteral("menuConfigurarImpresora"),
              proc::ConfigurarImpresora},
             {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), proc::Imprimir},
             {},
             {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), proc::Salir}}};
}

MenuCalculo menuAyuda(const QString& temasAyuda, const QString& acercaDe)
{
    return {QStringLiteral("&Ayuda"),
            QStringLiteral("menuAyuda"),
            {{temasAyuda, QStringLiteral("menuTemasAyuda"), proc::Ayuda},
             {},
             {acercaDe, QStringLiteral("menuAcercaDe"), proc::AcercaDe}}};
}

// Every field not named here keeps its default.
DefinicionCalculo definicion(const QString& nombre, const QString& titulo, int ancho, const QString& entrada,
                             const QString& salida, const QString& ayuda, const QString& acercaDe)
{
    return {.nombre = nombre,
            .titulo = titulo,
            .textoEntrada = entrada,
            .textoSalida = salida,
            .textoAyuda = ayuda,
            .textoAcercaDe = acercaDe,
            .anchoTwips = ancho};
}

// Wraps a calculation over the window's control texts: its Resultado is applied, and the wrapper
// reports success only when it carried no warnings.
std::function<bool(VentanaCalculo&)> sobreTextos(std::function<Resultado(const Controles&)> calculo)
{
    return [calculo = std::move(calculo)](VentanaCalculo& v) { return v.aplicar(calculo(v.textos())); };
}

// Errors name the window after ventanaErrores when it is set, otherwise after nombre.
VentanaCalculo::VentanaCalculo(DefinicionCalculo definicion, QWidget* padre)
    : VentanaComandos(definicion.nombre, definicion.titulo, padre), def_(std::move(definicion)),
      servicio_(def_.ventanaErrores.isEmpty() ? def_.nombre : def_.ventanaErrores, this)
{
    if (!def_.textoFalloGuardar.isEmpty())
        servicio_.setTextoFalloGuardar(def_.textoFalloGuardar);
    // With its own print failure text, the screen shows that text while the log still records the
    // no-printer error.
    if (!def_.textoFalloImpresion.isEmpty()) {
        servicio_.setTextoFalloImpresion(def_.textoFalloImpresion);
        servicio_.setTextoFalloImpresionRegistro(informe::textoSinImpresora());
    }
    // Controls exist before alAbrir runs, and initializing comes last so its values are what the
    // window opens with.
    construir();
    setTextosLog(def_.textoEntrada, def_.textoSalida);
    if (def_.alAbrir)
        def_.alAbrir(*this);
    if (def_.inicializarAlAbrir)
        ProcesoInicializar();
}

// A combo box whose edit text names one of its entries is activated as it
// loses the focus, which a window being destroyed while shown takes from it:
// its controls no longer reach the window by then.
VentanaCalculo::~VentanaCalculo()
{
    // Disconnects every signal from the controls to this window, so that late signal cannot reach
    // handlers of a window being torn down.
    for (QWidget* w : std::as_const(controles_))
        w->disconnect(this);
}

void VentanaCalculo::construir()
{
    // Controls go into a body widget inside the window's layout; ponerComandos adds the menus and
    // buttons to the same layout afterwards.
    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QWidget(this);
    auto* rejilla = new QGridLayout(cuerpo);
    rejilla->setContentsMargins(ui::twips(120), ui::twips(120), ui::twips(120), ui::twips(120));
    // The empty key is the body grid; a control whose frame is empty or not yet created falls back
    // to it.
    rejillas_.insert(QString(), rejilla);
    capa->addWidget(cuerpo);

    QHash<QString, QButtonGroup*> grupos;
    QString rotulo; // the caption just before a control names it for screen readers
    for (const ControlCalculo& c : def_.controles) {
        // A frame's grid is registered only when the frame itself is created, so a frame must come
        // before its contents in controles.
        QGridLayout* destino = rejillas_.value(c.marco, rejilla);
        QWidget* padre = destino->parentWidget();
        QWidget* w = crearControl(c, padre);
        // A tooltip takes precedence; without one, the label just before names a box or combo, or
        // describes a result.
        if (!c.tooltip.isEmpty())
            w->setToolTip(c.tooltip);
        else if (!rotulo.isEmpty() && c.tipo == Tipo::Resultado)
            w->setAccessibleDescription(rotulo);
        else if (!rotulo.isEmpty() && (c.tipo == Tipo::Caja || c.tipo == Tipo::Combo))
            w->setAccessibleName(rotulo);
        // Only the control immediately after a label uses it: "Peso:" becomes "Peso", and any
        // other kind clears it.
        rotulo = c.tipo == Tipo::Etiqueta ? QString(c.texto).remove(u':').trimmed() : QString();
        if (c.anchoTwips > 0)
            w->setMinimumWidth(ui::twips(c.anchoTwips));
        if (c.altoTwips > 0)
            w->setMinimumHeight(ui::twips(c.altoTwips));
        destino->addWidget(w, c.fila, c.columna, c.filas, c.columnas);
        // A repeated name replaces the earlier control in controles_, so later lookups find only
        // the last one.
        controles_.insert(c.nombre, w);
        // Radio buttons with the same group name share one button group owned by the window;
        // buttons without a group are left to their parent widget's own grouping.
        if (c.tipo == Tipo::Opcion && !c.grupo.isEmpty()) {
            QButtonGroup*& g = grupos[c.grupo];
            if (!g)
                g = new QButtonGroup(this);
            g->addButton(static_cast<QAbstractButton*>(w));
        }
        // The cast assumes that a control with a partner is a checkable button.
        if (!c.pareja.isEmpty()) {
            // Unticking one ticks its partner, and ticking it unticks it.
            const QString pareja = c.pareja;
            connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, this, [this, pareja](bool si) {
                auto* otra = qobject_cast<QAbstractButton*>(controles_.value(pareja));
                // It acts only when the partner has the same state, so the partner's own handler
                // then sees opposite states and stops there, with no loop.
                if (otra && otra->isChecked() == si)
                    otra->setChecked(!si);
            });
        }
        // QComboBox::activated and clicked come from the user, so values set in code do not
        // trigger a calculation.
        if (c.calcularAlElegir) {
            if (auto* cb = qobject_cast<QComboBox*>(w))
                connect(cb, &QComboBox::activated, this, [this] { ejecutar(proc::Calcular); });
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                connect(b, &QAbstractButton::clicked, this, [this] { ejecutar(proc::Calcular); });
        }
    }
    // Runs once every control exists; the explicit oido names below are applied afterwards and
    // replace these names.
    nombrarPorMarco(def_.controles, controles_);
    for (const ControlCalculo& c : def_.controles)
        if (QWidget* w = controles_.value(c.nombre); w && !c.oido.isEmpty()) {
            if (c.tipo == Tipo::Resultado)
                ui::rotuloOculto(w, c.oido);
            else
                w->setAccessibleName(c.oido);
        }
    // Links consecutive names pairwise; an unknown name drops only the links that touch it.
    for (int i = 1; i < def_.ordenTabulacion.size(); ++i) {
        QWidget* a = controles_.value(def_.ordenTabulacion[i - 1]);
        QWidget* b = controles_.value(def_.ordenTabulacion[i]);
        if (a && b)
            setTabOrder(a, b);
    }

    QList<ui::MenuComandos> menus;
    for (const MenuCalculo& m : def_.menus) {
        ui::MenuComandos menu{m.texto, m.nombre, {}};
        for (const OrdenMenu& e : m.entradas) {
            const QString p = e.procedimiento;
            // An entry with empty text becomes a separator; the procedure name is captured by
            // value for the lambda.
            menu.entradas << (e.texto.isEmpty() ? ui::ComandoMenu::separador()
                                                : ui::ComandoMenu{e.texto, e.nombre, [this, p] { ejecutar(p); }});
        }
        menus << menu;
    }
    QList<ui::BotonComando> botones;
    for (const BotonCalculo& b : def_.botones) {
        const QString p = b.procedimiento;
        // Starts with no theme icon and the file pixmap until icono finds the key.
        ui::BotonComando boton{b.clave, b.tooltip, "", QStyle::SP_FileIcon, [this, p] { ejecutar(p); }};
        icono(b.clave, boton);
        botones << boton;
    }
    ponerComandos(capa, menus, botones);
    // Must follow ponerComandos, because it finds the menu actions by object name.
    ponerSubmenus();
    fijarTamano(def_.anchoTwips);
}

// Attaches a submenu to each entry that names one; if the entry's action or the submenu definition
// is missing, it is skipped.
void VentanaCalculo::ponerSubmenus()
{
    for (const MenuCalculo& m : def_.menus) {
        for (const OrdenMenu& e : m.entradas) {
            if (e.submenu.isEmpty())
                continue;
            QAction* entrada = findChild<QAction*>(e.nombre);
            auto sub = std::find_if(def_.submenus.cbegin(), def_.submenus.cend(),
                                    [&e](const MenuCalculo& s) { return s.nombre == e.submenu; });
            if (!entrada || sub == def_.submenus.cend())
                continue;
            auto* menu = new QMenu(this);
            menu->setObjectName(sub->nombre);
            for (const OrdenMenu& o : sub->entradas) {
                if (o.texto.isEmpty()) {
                    menu->addSeparator();
                    continue;
                }
                QAction* a = menu->addAction(o.texto);
                a->setObjectName(o.nombre);
                const QString p = o.procedimiento;
                connect(a, &QAction::triggered, this, [this, p] { ejecutar(p); });
            }
            entrada->setMenu(menu);
        }
    }
}

// Creating a frame also registers its grid, so later controls naming the frame are placed inside
// it.
QWidget* VentanaCalculo::crearControl(const ControlCalculo& c, QWidget* padre)
{
    switch (c.tipo) {
    case Tipo::Etiqueta: {
        QLabel* l = ui::etiqueta(padre, c.nombre, c.texto);
        if (c.alineacion)
            l->setAlignment(c.alineacion);
        // Wraps only a label that spans several columns and is over 40 characters long.
        l->setWordWrap(c.columnas > 1 && c.texto.size() > 40);
        return l;
    }
    case Tipo::Caja: {
        QLineEdit* e = ui::cajaTexto(padre, c.nombre, c.tooltip, c.texto);
        if (c.alineacion)
            e->setAlignment(c.alineacion);
        return e;
    }
    case Tipo::Resultado: {
        QLabel* l = ui::etiquetaResultado(padre, c.nombre, c.tooltip);
        if (c.alineacion)
            l->setAlignment(c.alineacion);
        l->setText(c.texto);
        l->setWordWrap(c.filas > 1 || c.altoTwips > 0);
        return l;
    }
    case Tipo::Combo: {
        auto* cb = new QComboBox(padre);
        cb->setObjectName(c.nombre);
        // Editable, yet typed text is never added as an entry; the accessible name is the tooltip,
        // or the control's name without one.
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->addItems(c.lista);
        cb->setEditText(c.texto);
        cb->setAccessibleName(c.tooltip.isEmpty() ? c.nombre : c.tooltip);
        return cb;
    }
    case Tipo::Opcion:
    case Tipo::Casilla: {
        QAbstractButton* b = c.tipo == Tipo::Opcion ? static_cast<QAbstractButton*>(new QRadioButton(padre))
                                                     : new QCheckBox(padre);
        b->setObjectName(c.nombre);
        b->setText(c.texto);
        b->setChecked(c.marcado);
        return b;
    }
    case Tipo::Linea: {
        auto* f = new QFrame(padre);
        f->setObjectName(c.nombre);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    case Tipo::Marco: {
        auto* g = new QGroupBox(c.texto, padre);
        g->setObjectName(c.nombre);
        rejillas_.insert(c.nombre, new QGridLayout(g));
        return g;
    }
    }
    // A kind outside the cases above gets an empty widget.
    return new QWidget(padre);
}

// Procedures in the definition take precedence over the built-in ones of the same name.
void VentanaCalculo::ejecutar(const QString& p)
{
    if (auto it = def_.procedimientos.constFind(p); it != def_.procedimientos.constEnd()) {
        (*it)(*this);
        return;
    }
    if (p == proc::Salir)
        ProcesoSalir();
    else if (p == proc::Calcular)
        ProcesoCalcular();
    else if (p == proc::Ejemplo)
        ProcesoEjemplo();
    else if (p == proc::Inicializar)
        ProcesoInicializar();
    else if (p == proc::Guardar)
        ProcesoGuardar();
    else if (p == proc::ConfigurarImpresora)
        ConfigurarImpresora();
    else if (p == proc::Imprimir)
        ProcesoImprimir();
    else if (p == proc::Ayuda)
        MostrarAyuda();
    else if (p == proc::AcercaDe)
        MostrarAcercaDe();
    else if (const QString ventana = proc::abrirVentana(QString()); p.startsWith(ventana))
        ui::RegistroVentanas::abrir(p.mid(ventana.size()), this);
}

// Without a calculation function the calculation counts as successful.
bool VentanaCalculo::ProcesoCalcular() { return def_.calcular ? def_.calcular(*this) : true; }

void VentanaCalculo::ProcesoEjemplo() { poner(def_.ejemplo); }
void VentanaCalculo::ProcesoInicializar() { poner(def_.inicializar); }

void VentanaCalculo::ProcesoGuardar()
{
    // A failed calculation stops the save only when calculoFallidoDetiene is set.
    if (def_.calcularAntesDeGuardar && !ProcesoCalcular() && def_.calculoFallidoDetiene)
        return;
    if (def_.lineasFichero)
        servicio_.ProcesoGuardar(def_.lineasFichero(*this));
}

void VentanaCalculo::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

void VentanaCalculo::ProcesoImprimir()
{
    if (def_.calcularAntesDeImprimir && !ProcesoCalcular() && def_.calculoFallidoDetiene)
        return;
    // Printing uses the file lines when the definition has no print lines, and the window title
    // names the job.
    const auto& lineas = def_.lineasImpresion ? def_.lineasImpresion : def_.lineasFichero;
    if (lineas)
        servicio_.Imprimir(lineas(*this), def_.titulo);
}

void VentanaCalculo::MostrarAyuda() { mensaje(def_.textoAyuda.isEmpty() ? ui::textoNoImplementado() : def_.textoAyuda); }
void VentanaCalculo::MostrarAcercaDe() { mensaje(def_.textoAcercaDe); }

// Unknown names, separator lines and other widgets read as an empty string.
QString VentanaCalculo::texto(const QString& nombre) const
{
    QWidget* w = controles_.value(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

// Ordered by control name, since QMap keeps its keys sorted.
QMap<QString, QString> VentanaCalculo::textos() const
{
    QMap<QString, QString> t;
    for (auto it = controles_.constBegin(); it != controles_.constEnd(); ++it)
        t.insert(it.key(), texto(it.key()));
    return t;
}

// The initialization marker is replaced by ObtenerCaracterInicializacion(). Labels get CR LF
// turned into LF, and buttons are checked only by exactly "1". Frames, lines and unknown names are
// ignored.
void VentanaCalculo::poner(const QString& nombre, const QString& valor)
{
    const QString t = valor == DefinicionCalculo::caracterInicializacion() ? ObtenerCaracterInicializacion() : valor;
    QWidget* w = controles_.value(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(QString(t).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        cb->setEditText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setChecked(t == QLatin1String("1"));
}

void VentanaCalculo::poner(const Textos& textos)
{
    for (const auto& [control, t] : textos)
        poner(control, t);
}

// Texts go in before any warning appears. A warning marked registrar goes through fallo, any other
// through mensaje, and success means there were no warnings.
bool VentanaCalculo::aplicar(const Resultado& r)
{
    for (const auto& [control, t] : r.textos)
        poner(control, t);
    for (const Aviso& a : r.avisos) {
        if (a.registrar)
            fallo(a.texto);
        else
            mensaje(a.texto);
    }
    return r.avisos.isEmpty();
}

// Keeps the edit text, which adding entries to an empty combo would replace with the first entry.
void VentanaCalculo::anadirALista(const QString& combo, const QStringList& entradas)
{
    if (auto* cb = qobject_cast<QComboBox*>(controles_.value(combo))) {
        const QString actual = cb->currentText();
        cb->addItems(entradas);
        cb->setEditText(actual);
    }
}

void VentanaCalculo::color(const QString& nombre, const QColor& c)
{
    QWidget* w = controles_.value(nombre);
    if (!w)
        return;
    QPalette p = w->palette();
    // An invalid colour restores the window's own text colour.
    p.setColor(QPalette::WindowText, c.isValid() ? c : palette().color(QPalette::WindowText));
    w->setPalette(p);
}

QColor VentanaCalculo::color(const QString& nombre) const
{
    QWidget* w = controles_.value(nombre);
    // An unknown name gives an invalid colour.
    return w ? w->palette().color(QPalette::WindowText) : QColor();
}

void VentanaCalculo::visible(const QString& nombre, bool si)
{
    if (QWidget* w = controles_.value(nombre))
        w->setVisible(si);
}

// Labels carry the text as a description, other controls as their accessible name.
void VentanaCalculo::tooltip(const QString& nombre, const QString& t)
{
    QWidget* w = controles_.value(nombre);
    if (!w)
        return;
    w->setToolTip(t);
    // A box whose tooltip is cleared keeps the name a screen reader knows it by.
    if (qobject_cast<QLabel*>(w))
        w->setAccessibleDescription(t);
    else if (!t.isEmpty())
        w->setAccessibleName(t);
}

void VentanaCalculo::mensaje(const QString& t) { aviso(t); }

// Shown without an icon, over this window.
void VentanaCalculo::fallo(const QString& t) { InformarError(t, this, ui::Icono::Ninguno); }

} // namespace kov::calculos
