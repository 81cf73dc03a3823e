/*
 * Builds and runs a guide window entirely from its DefinicionGuia. The constructor lays captions,
 * the filter list, the main list, the panes and the check boxes into a grid, then turns menu
 * entries and toolbar keys into calls to ejecutar. Rows are read again through filas() whenever
 * they are needed. A pick in the filter refills the main list with the matching rows, and a pick
 * in the main list either opens the found row's web address or fills the panes. Saving and
 * printing take a snapshot from estado() and pass it through the definition's functions; lists are
 * always refilled with their signals blocked, so refilling never counts as a pick.
 */
#include "guides/FormularioGuia.h"

#include "base/Estado.h"
#include "base/Compartido.h"
#include "base/Lanzadores.h"
#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "base/Dialogos.h"
#include "kit/Accesibilidad.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kov::guias {

// Limpiar goes in at index 3, between Imprimir and Ayuda, and only when a tooltip is given. With
// one, the order is Salir, Guardar, Imprimir, Limpiar, Ayuda, AcercaDe; without one, the five keys
// keep their order.
QList<BotonGuia> DefinicionGuia::botonesComunes(const QString& tooltipLimpiar)
{
    QList<BotonGuia> b{
        {QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), AccionGuia::Salir},
        {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), AccionGuia::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), AccionGuia::Imprimir},
        {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), AccionGuia::Ayuda},
        {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), AccionGuia::AcercaDe},
    };
    if (!tooltipLimpiar.isEmpty())
        b.insert(3, {QStringLiteral("Limpiar"), tooltipLimpiar, AccionGuia::Limpiar});
    return b;
}

namespace {

// A theme icon name paired with a standard style pixmap; both are handed to the toolbar key
// together.
struct IconoAccion {
    const char* tema;
    QStyle::StandardPixmap reserva;
};

IconoAccion iconoDe(AccionGuia a)
{
    switch (a) {
    case AccionGuia::Salir: return {"application-exit", QStyle::SP_DialogCloseButton};
    case AccionGuia::Guardar: return {"document-save", QStyle::SP_DialogSaveButton};
    case AccionGuia::Imprimir: return {"document-print", QStyle::SP_FileDialogDetailedView};
    case AccionGuia::Limpiar: return {"edit-clear", QStyle::SP_DialogResetButton};
    case AccionGuia::Ayuda: return {"help-contents", QStyle::SP_DialogHelpButton};
    case AccionGuia::AcercaDe: return {"help-about", QStyle::SP_MessageBoxInformation};
    // Any other action, such as Nada, Propia or the save-all and print-all actions, gets no theme
    // name and the generic file pixmap.
    default: return {"", QStyle::SP_FileIcon};
    }
}

// A width or height of zero or less leaves that dimension to the layout. Designed sizes are in
// twips and are converted by ui::twips. The object name is always set, but the tooltip only when
// it is non-empty.
void dimensionar(QWidget* w, const ControlGuia& c)
{
    if (c.ancho > 0)
        w->setFixedWidth(ui::twips(c.ancho));
    if (c.alto > 0)
        w->setFixedHeight(ui::twips(c.alto));
    w->setObjectName(c.nombre);
    if (!c.tooltip.isEmpty())
        w->setToolTip(c.tooltip);
}

} // namespace

void alPulsarEntrada(QListWidget* lista, std::function<void()> accion, bool tambienEspacio)
{
    ui::activarConTeclado(lista, std::move(accion), tambienEspacio);
}

// servicio_ reads def_.mensajes rather than the moved-from argument; this works because def_ is
// declared before servicio_ and is therefore initialised first. construir must run before
// cargarLista, because cargarLista fills the widgets that construir creates.
FormularioGuia::FormularioGuia(DefinicionGuia definicion, QWidget* padre)
    : VentanaComandos(definicion.nombre, definicion.titulo, padre), def_(std::move(definicion)),
      servicio_(def_.mensajes, this)
{
    setNombreErrores(def_.mensajes);
    construir();
    // Form_Load
    setTextosLog(def_.textoEntrada, def_.textoSalida);
    cargarLista();
}

QWidget* FormularioGuia::crearLista(const ControlGuia& c, TipoLista tipo, bool filtro)
{
    QWidget* w = nullptr;
    if (tipo == TipoLista::Lista || tipo == TipoLista::ListaOrdenada) {
        auto* l = new QListWidget(this);
        // Address mode applies only to the main list, never to the filter.
        const bool abreDireccion = !filtro && def_.lista.campoDireccion >= 0;
        auto elegida = [this, filtro] { filtro ? alElegirFiltro() : alElegir(); };
        if (abreDireccion) {
            // A page opens when an entry is clicked or Enter (or the space
            // bar) is pressed on it, not while the arrow keys or the focus
            // move through the list.
            connect(l, &QListWidget::itemClicked, this, elegida);
        } else {
            // An entry shows once it is selected, by a click, the arrow keys
            // or the space bar. The current row alone says nothing: a click
            // makes the row current before it selects it, and the focus
            // makes the first row current without selecting anything.
            connect(l, &QListWidget::itemSelectionChanged, this, [l, elegida] {
                if (!l->selectedItems().isEmpty())
                    elegida();
            });
        }
        // Enter picks the current entry as a click on it does.
        alPulsarEntrada(l, elegida, abreDireccion);
        w = l;
    } else {
        auto* cb = new QComboBox(this);
        cb->setEditable(true);
        // The combo is editable, but typed text is never added as a new item.
        cb->setInsertPolicy(QComboBox::NoInsert);
        // Only a pick from the list counts; typed text is kept as typed.
        connect(cb, &QComboBox::activated, this, [this, filtro](int) { filtro ? alElegirFiltro() : alElegir(); });
        w = cb;
    }
    dimensionar(w, c);
    // The accessible name falls back from the explicit name to the tooltip, then to the object
    // name.
    w->setAccessibleName(!c.nombreAccesible.isEmpty() ? c.nombreAccesible
                         : !c.tooltip.isEmpty()       ? c.tooltip
                                                      : c.nombre);
    return w;
}

void FormularioGuia::construir()
{
    auto* capa = new QVBoxLayout(this);
    // With SetFixedSize the window takes its layout's size hint and cannot be resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);
    auto* rejilla = new QGridLayout;
    capa->addLayout(rejilla);

    for (const ControlGuia& r : def_.rotulos) {
        auto* l = new QLabel(r.texto, this);
        dimensionar(l, r);
        rejilla->addWidget(l, r.celda.fila, r.celda.columna, r.celda.filas, r.celda.columnas);
    }
    if (def_.hayFiltro) {
        const ControlGuia& c = def_.filtro.control;
        filtro_ = crearLista(c, def_.filtro.tipo, true);
        rejilla->addWidget(filtro_, c.celda.fila, c.celda.columna, c.celda.filas, c.celda.columnas);
    }
    {
        const ControlGuia& c = def_.lista.control;
        lista_ = crearLista(c, def_.lista.tipo, false);
        rejilla->addWidget(lista_, c.celda.fila, c.celda.columna, c.celda.filas, c.celda.columnas);
    }
    // Panes are appended to panes_ in definition order, so panes_[i] always belongs to
    // def_.panes[i]. ponerPanes and alElegirFiltro rely on that parallel indexing.
    for (const PanelGuia& p : def_.panes) {
        QWidget* w = nullptr;
        switch (p.tipo) {
        case TipoPanel::Multilinea:
        case TipoPanel::MultilineaBarra: {
            auto* t = new QPlainTextEdit(this);
            t->setTabChangesFocus(true);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setVerticalScrollBarPolicy(p.tipo == TipoPanel::MultilineaBarra ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAsNeeded);
            w = t;
            break;
        }
        case TipoPanel::Linea: w = new QLineEdit(this); break;
        case TipoPanel::Etiqueta: {
            // autoFillBackground is needed for the white Window colour to be painted behind the
            // label.
            QLabel* l = ui::etiquetaValor(this, p.control.nombre, QString());
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, Qt::white);
            l->setPalette(pal);
            w = l;
            break;
        }
        }
        dimensionar(w, p.control);
        // A result label is read out by its value; its purpose is its description.
        const QString proposito = p.control.tooltip.isEmpty() ? p.control.nombre : p.control.tooltip;
        if (p.tipo == TipoPanel::Etiqueta)
            w->setAccessibleDescription(proposito);
        else
            w->setAccessibleName(proposito);
        rejilla->addWidget(w, p.control.celda.fila, p.control.celda.columna, p.control.celda.filas,
                           p.control.celda.columnas);
        panes_ << w;
    }
    for (int i = 0; i < def_.casillas.size(); ++i) {
        const ControlGuia& c = def_.casillas.at(i);
        auto* cb = new QCheckBox(c.texto, this);
        dimensionar(cb, c);
        // QList::value returns false past the end of casillasMarcadas, so a shorter list leaves
        // the remaining boxes unticked.
        cb->setChecked(def_.casillasMarcadas.value(i));
        rejilla->addWidget(cb, c.celda.fila, c.celda.columna, c.celda.filas, c.celda.columnas);
        casillas_ << cb;
    }
    if (!casillas_.isEmpty())
        connect(casillas_.last(), &QCheckBox::clicked, this, [this](bool si) { marcar(si); });

    QList<ui::MenuComandos> menus;
    for (const MenuGuia& m : def_.menus) {
        ui::MenuComandos mc{m.texto, m.nombre, {}};
        for (const EntradaGuia& e : m.entradas) {
            if (e.texto.isEmpty()) {
                mc.entradas << ui::ComandoMenu::separador();
                continue;
            }
            const AccionGuia a = e.accion;
            const auto propia = e.propia;
            // The action and the entry's own function are copied into the lambda. A Propia entry
            // without a function does nothing.
            mc.entradas << ui::ComandoMenu{e.texto, e.nombre, [this, a, propia] {
                                                    if (a == AccionGuia::Propia) {
                                                        if (propia)
                                                            propia(*this);
                                                    } else {
                                                        ejecutar(a);
                                                    }
                                                }};
        }
        menus << mc;
    }
    QList<ui::BotonComando> botones;
    for (const BotonGuia& b : def_.botones) {
        const IconoAccion i = iconoDe(b.accion);
        const AccionGuia a = b.accion;
        botones << ui::BotonComando{b.clave, b.tooltip, i.tema, i.reserva, [this, a] { ejecutar(a); }};
    }
    ponerComandos(capa, menus, botones);
}

// Fixed rows take priority over the table. With neither, the result is no rows, and the lists stay
// empty.
Filas FormularioGuia::filas() const
{
    if (def_.filasFijas)
        return def_.filasFijas();
    if (def_.tabla.isEmpty())
        return {};
    return def_.columnas.isEmpty() ? LeerFilas(def_.tabla) : LeerFilas(def_.tabla, def_.columnas);
}

void FormularioGuia::rellenarLista(const QStringList& textos)
{
    if (auto* l = qobject_cast<QListWidget*>(lista_)) {
        // Blocking signals keeps clear() and addItems() from triggering alElegir. The current row
        // is then reset to -1, so nothing starts out picked.
        QSignalBlocker b(l);
        l->clear();
        l->addItems(def_.lista.tipo == TipoLista::ListaOrdenada ? OrdenAlfabetico(textos) : textos);
        l->setCurrentRow(-1);
    } else if (auto* cb = qobject_cast<QComboBox*>(lista_)) {
        QSignalBlocker b(cb);
        cb->clear();
        cb->addItems(def_.lista.tipo == TipoLista::ComboOrdenado ? OrdenAlfabetico(textos) : textos);
        cb->setCurrentIndex(-1);
        cb->setEditText(QString());
    }
}

void FormularioGuia::cargarLista()
{
    const Filas f = filas();
    if (!def_.hayFiltro) {
        rellenarLista(Columna(f, def_.lista.campo));
        return;
    }
    QStringList valores;
    if (!def_.filtro.todos.isEmpty())
        valores << def_.filtro.todos;
    // Run mode compares each value with the previous one: A, A, B, A gives A, B, A. Because ultimo
    // starts empty, leading empty values are skipped. The other branch keeps each non-empty value
    // once, in first-seen order, so the same input gives A, B.
    if (def_.filtro.porTramos) {
        QString ultimo;
        for (const Fila& fila : f) {
            const QString v = Campo(fila, def_.filtro.campo);
            if (v != ultimo) {
                valores << v;
                ultimo = v;
            }
        }
    } else {
        QStringList unicos;
        for (const QString& v : Columna(f, def_.filtro.campo))
            if (!v.isEmpty() && !unicos.contains(v))
                unicos << v;
        valores << unicos;
    }
    if (auto* l = qobject_cast<QListWidget*>(filtro_)) {
        QSignalBlocker b(l);
        l->clear();
        // Only a filter list box of type ListaOrdenada is sorted; the combo keeps the order built
        // above.
        l->addItems(def_.filtro.tipo == TipoLista::ListaOrdenada ? OrdenAlfabetico(valores) : valores);
        l->setCurrentRow(-1);
    } else if (auto* cb = qobject_cast<QComboBox*>(filtro_)) {
        QSignalBlocker b(cb);
        cb->clear();
        cb->addItems(valores);
        cb->setCurrentIndex(def_.filtro.todos.isEmpty() ? -1 : 0);
        cb->setEditText(def_.filtro.todos);
    }
    rellenarLista(def_.filtro.todos.isEmpty() ? QStringList() : Columna(f, def_.lista.campo));
}

// A list box yields its first selected item, not its current row. A combo yields its current text,
// which may be typed.
QString FormularioGuia::textoDe(QWidget* w) const
{
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QList<QListWidgetItem*> elegidas = l->selectedItems();
        return elegidas.isEmpty() ? QString() : elegidas.first()->text();
    }
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<QLineEdit*>(w))
        return t->text();
    if (auto* t = qobject_cast<QLabel*>(w))
        return t->text();
    return QString();
}

void FormularioGuia::alElegirFiltro()
{
    const QString valor = textoDe(filtro_);
    const Filas f = filas();
    QStringList textos;
    for (const Fila& fila : f)
        if ((!def_.filtro.todos.isEmpty() && valor == def_.filtro.todos) || Campo(fila, def_.filtro.campo) == valor)
            textos << Campo(fila, def_.lista.campo);
    rellenarLista(textos);
    // Only editable panes are cleared; result labels keep their text.
    for (int i = 0; i < panes_.size(); ++i)
        if (def_.panes.at(i).tipo != TipoPanel::Etiqueta) {
            if (auto* t = qobject_cast<QPlainTextEdit*>(panes_.at(i)))
                t->clear();
            else if (auto* t = qobject_cast<QLineEdit*>(panes_.at(i)))
                t->clear();
        }
}

void FormularioGuia::alElegir()
{
    const QString sel = textoDe(lista_);
    const Filas f = filas();
    // campoClave -1 means the shown field is the one searched.
    const int clave = def_.lista.campoClave < 0 ? def_.lista.campo : def_.lista.campoClave;
    const QString filtro = def_.hayFiltro && def_.filtro.enBusqueda ? textoDe(filtro_) : QString();
    int encontrada = -1;
    // The first matching row wins. With enBusqueda, the row's filter field must also equal the
    // filter's text, which tells apart equal entries under different filter values.
    for (int i = 0; i < f.size() && encontrada < 0; ++i)
        if (Campo(f.at(i), clave) == sel &&
            (!def_.hayFiltro || !def_.filtro.enBusqueda || Campo(f.at(i), def_.filtro.campo) == filtro))
            encontrada = i;

    if (def_.lista.campoDireccion >= 0) {
        // In address mode a pick with no matching row does nothing, and a blank address only shows
        // a notice.
        if (encontrada < 0)
            return;
        const QString url = Campo(f.at(encontrada), def_.lista.campoDireccion);
        if (url.trimmed().isEmpty())
            aviso(TextoSinDireccion());
        else
            AbrirUrl(url);
        return;
    }
    if (encontrada >= 0) {
        ponerPanes(&f.at(encontrada));
    } else if (def_.lista.errorSinFila) {
        errorSinDeterminar(QStringLiteral("lstBuscar"));
    } else {
        // This builds a row just long enough to reach the key field, with only that field holding
        // the picked text. For a key of 1 the row is ["", picked text]. The panes are then filled
        // from it as from a real row.
        Fila vacia(qMax(clave + 1, 1));
        vacia[clave] = sel;
        ponerPanes(&vacia);
    }
}

void FormularioGuia::ponerPanes(const Fila* fila)
{
    for (int i = 0; i < panes_.size(); ++i) {
        const PanelGuia& p = def_.panes.at(i);
        // A null row empties every pane, labels included. A pane's componer function, when set,
        // takes precedence over its field.
        const QString texto = !fila ? QString() : p.componer ? p.componer(*fila) : Campo(*fila, p.campo);
        QWidget* w = panes_.at(i);
        if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            t->setPlainText(texto);
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setText(texto);
        else if (auto* t = qobject_cast<QLabel*>(w))
            t->setText(texto);
    }
}

EstadoGuia FormularioGuia::estado() const
{
    // The snapshot holds the selected text, the filter text when there is a filter, and each
    // pane's text in pane order.
    EstadoGuia e;
    e.seleccion = textoDe(lista_);
    if (def_.hayFiltro)
        e.filtro = textoDe(filtro_);
    for (QWidget* w : panes_)
        e.panes << textoDe(w);
    return e;
}

QStringList FormularioGuia::lineas(bool impresion) const
{
    return def_.lineas ? def_.lineas(estado(), impresion) : QStringList();
}

namespace {
// Makes the first entry equal to `texto` the current one, without signals.
bool seleccionar(QWidget* w, const QString& texto)
{
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        // The match is exact and case-sensitive. When nothing matches, the function returns false,
        // so elegir does nothing.
        const auto items = l->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (items.isEmpty())
            return false;
        QSignalBlocker b(l);
        l->setCurrentItem(items.first());
        return true;
    }
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QSignalBlocker b(cb);
        // findText gives -1 for an absent text, which leaves the combo with no current index. The
        // function still returns true, so alElegir then runs on whatever text the combo shows.
        cb->setCurrentIndex(cb->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return true;
    }
    return false;
}
} // namespace

void FormularioGuia::elegir(const QString& texto)
{
    // Signals are blocked inside seleccionar, so the handler is called here exactly once.
    if (seleccionar(lista_, texto))
        alElegir();
}

void FormularioGuia::elegirFiltro(const QString& texto)
{
    if (seleccionar(filtro_, texto))
        alElegirFiltro();
}

void FormularioGuia::ejecutar(AccionGuia a)
{
    switch (a) {
    case AccionGuia::Salir: ProcesoSalir(); break;
    case AccionGuia::Guardar: ProcesoGuardar(); break;
    case AccionGuia::Imprimir: ProcesoImprimir(); break;
    case AccionGuia::ConfigurarImpresora: ConfigurarImpresora(); break;
    case AccionGuia::GuardarTodo: ProcesoGuardarTodo(); break;
    case AccionGuia::ImprimirTodo: ProcesoImprimirTodo(); break;
    case AccionGuia::Limpiar: ProcesoLimpiar(); break;
    case AccionGuia::Ayuda: MostrarAyuda(); break;
    case AccionGuia::AcercaDe: MostrarAcercaDe(); break;
    case AccionGuia::MarcarTodas: marcar(true); break;
    case AccionGuia::DesmarcarTodas: marcar(false); break;
    case AccionGuia::MostrarTabla:
        if (!def_.tablaVisor.isEmpty()) {
            // The viewer learns its table through the shared NombreTablaMostrar, which must be set
            // before the window is opened. Without a tablaVisor nothing opens.
            NombreTablaMostrar = def_.tablaVisor;
            ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), this);
        }
        break;
    case AccionGuia::Nada:
    // A Propia action's procedure runs from its menu lambda, never from here.
    case AccionGuia::Propia: break;
    }
}

bool FormularioGuia::hayEntrada()
{
    // Without lineas, saving and printing stop silently. A non-empty message from comprobar is
    // shown, and the action stops.
    if (!def_.lineas)
        return false;
    const QString m = def_.comprobar ? def_.comprobar(estado()) : QString();
    if (!m.isEmpty())
        aviso(m);
    return m.isEmpty();
}

void FormularioGuia::ProcesoGuardar()
{
    if (hayEntrada())
        servicio_.ProcesoGuardar(lineas(false));
}

void FormularioGuia::ProcesoImprimir()
{
    if (hayEntrada())
        servicio_.Imprimir(lineas(true), def_.titulo);
}

void FormularioGuia::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

void FormularioGuia::ProcesoGuardarTodo()
{
    if (!def_.lineasTodo)
        return;
    if (ui::Pregunta(QStringLiteral("¿Esta seguro?"), QStringLiteral("Va a proceder a guardar todo en fichero"), this) !=
        ui::vbYes)
        return;
    ui::PeticionFichero p;
    p.filtro = informe::ServicioExportacion::filtro();
    // The dialog starts at the last save-all name, or the service's last file before any save-all
    // has happened.
    p.nombreInicial = ultimoTodo_.isEmpty() ? servicio_.ultimoFichero() : ultimoTodo_;
    const QString nombre = ui::GuardarFichero(p, this);
    if (nombre.isEmpty())
        return; // cancelled: nothing written, nothing said
    // The name is remembered before writing, so it is kept even if the write fails. A failure is
    // reported under this procedure's name.
    ultimoTodo_ = nombre;
    if (!escribirFicheroEntero(nombre, informe::bytesExportacion(def_.lineasTodo(filas()))))
        errorSinDeterminar(QStringLiteral("ProcesoGuardarTodo"));
}

void FormularioGuia::ProcesoImprimirTodo()
{
    if (!def_.lineasTodo)
        return;
    if (ui::Pregunta(QStringLiteral("¿Esta seguro?"), QStringLiteral("Va a proceder a imprimir todo"), this) != ui::vbYes)
        return;
    // Print-all also uses lineasTodo over every row, after its own confirmation.
    servicio_.Imprimir(def_.lineasTodo(filas()), def_.titulo);
}

void FormularioGuia::ProcesoLimpiar()
{
    if (auto* cb = qobject_cast<QComboBox*>(lista_)) {
        // The combo's signals need no blocking here, because QComboBox::activated fires only on a
        // user's choice. The filter is left as it is.
        cb->setCurrentIndex(-1);
        cb->setEditText(QString());
    } else if (auto* l = qobject_cast<QListWidget*>(lista_)) {
        QSignalBlocker b(l);
        l->setCurrentRow(-1);
    }
    ponerPanes(nullptr);
}

void FormularioGuia::recargar()
{
    // The panes are emptied first, then both lists are refilled from freshly read rows.
    ponerPanes(nullptr);
    cargarLista();
}

void FormularioGuia::marcar(bool si)
{
    for (QCheckBox* c : casillas_)
        c->setChecked(si);
}

// Help is the kit's not-implemented notice, while "about" shows the definition's text.
void FormularioGuia::MostrarAyuda() { noImplementado(); }
void FormularioGuia::MostrarAcercaDe() { aviso(def_.textoAcercaDe); }

} // namespace kov::guias
