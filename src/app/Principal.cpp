/*
 * Builds the main window: menus, an icon toolbar, a column of category buttons, and a frame with
 * NumLineas link-styled buttons plus a site combo. MostrarCategoria fills the lines from
 * CrearCategoria, ticks the matching Ventana menu entry, shows the combo only for categories that
 * ask for it and copies each line's process number into ProcesoLinea_. Linea_Click hands that
 * number to EjecutaProceso, which opens a window, a link, a web action, a message or a procedure.
 * Two cycle counters make the Webs and Marcas buttons step through four pages each. The columns of
 * lines are sized from every category's captions so that switching categories never moves the
 * layout, and a close by the frame is turned into the program's exit routine.
 */
#include "app/Principal.h"

#include "kit/BarraHerramientas.h"
#include "kit/Controles.h"
#include "kit/CatalogoCoches.h"
#include "app/Procesos.h"
#include "kit/Salida.h"
#include "base/Compartido.h"
#include "base/Enlaces.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kov::app {

namespace {



// Windows are opened by their registered name through RegistroVentanas; the names used in this
// file are plain Latin-1 literals.
void abrirVentana(const char* nombre, QWidget* padre)
{
    ui::RegistroVentanas::abrir(QString::fromLatin1(nombre), padre);
}

// Lines look like bold links with a pointing hand, but are real buttons:
// Tab reaches them, Enter and Space run them, screen readers read them.
const char* const kEstiloLineas =
    "QPushButton[linea=\"true\"] { border: 1px solid transparent; background: transparent; text-align: left;"
    " font-weight: bold; color: palette(link); padding: 2px 6px; }"
    "QPushButton[linea=\"true\"]:hover { text-decoration: underline; }"
    "QPushButton[linea=\"true\"]:focus { text-decoration: underline; border: 1px dotted palette(text); }";

} // namespace

Principal::Principal(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Kovalis"));
    setAccessibleName(QStringLiteral("Kovalis"));
    crearMenus();
    crearBarra();
    crearCuerpo();
    resize(900, 560);
}

void Principal::crearMenus()
{
    // Each action gets an object name so it can be found by name, and its effect is connected with
    // this window as context, so the connection ends when the window is destroyed.
    auto accion = [this](QMenu* menu, const char* nombre, const char* texto, auto&& efecto) {
        QAction* a = menu->addAction(Utf8(texto));
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, efecto);
        return a;
    };
    auto submenu = [](QMenu* padre, const char* nombre, const char* texto) {
        QMenu* m = padre->addMenu(Utf8(texto));
        m->setObjectName(QString::fromLatin1(nombre));
        // The name is set on both the menu and its menu action, so either can be found by it.
        m->menuAction()->setObjectName(QString::fromLatin1(nombre));
        return m;
    };
    auto menuBarra = [this](const char* nombre, const char* texto) {
        QMenu* m = menuBar()->addMenu(Utf8(texto));
        m->setObjectName(QString::fromLatin1(nombre));
        return m;
    };

    QMenu* gestion = menuBarra("menuGestion", "&Gestión");
    QMenu* configurar = submenu(gestion, "menuConfigurar", "&Configurar");
    accion(configurar, "menuConfiguradorModo1", "Modo configuración &1", [this] { abrirVentana("Configurar", this); });
    accion(configurar, "menuConfiguradorModo2", "Modo configuración &2", [this] { abrirVentana("Configurar2", this); });
    gestion->addSeparator();
    // The same exit, with the same TituloSalir title, as the cmdSalir button and closeEvent.
    accion(gestion, "menuSalir", "&Salir", [] { SalirAplicacion(TituloSalir()); });

    QMenu* herramientas = menuBarra("menuHerramientas", "&Herramientas");
    accion(herramientas, "menuAdministracion", "&Opciones avanzadas", [this] { ActivarOpcionesAvanzadas(); });
    accion(herramientas, "menuAvisosMantenimiento", "&Avisos mantenimiento",
           [this] { abrirVentana("AvisosMantenimiento", this); });
    accion(herramientas, "menuUtilesBD", "&Utiles bases de datos", [this] { abrirVentana("UtilesBaseDatos", this); });
    herramientas->addSeparator();
    accion(herramientas, "menuVerLog", "&Ver log", [this] { abrirVentana("VerLog", this); });
    herramientas->addSeparator();
    accion(herramientas, "menuHacerCopiaSeguridad", "&Hacer copia de seguridad",
           [this] { abrirVentana("CopiaHacer", this); });
    accion(herramientas, "menuRestaurarCopiaSeguridad", "&Restaurar copia de seguridad",
           [this] { abrirVentana("CopiaRestaurar", this); });
    herramientas->addSeparator();
    QMenu* internet = submenu(herramientas, "menuInternet", "&Internet");
    accion(internet, "menuNavegadorInternet", "&Navegador", [] { AbrirUrl(QString()); });
    accion(internet, "menuCorreo", "&Correo", [] { AbrirCorreo(); });

    QMenu* ventana = menuBarra("menuVentana", "&Ventana");
    // Each entry gives the menuVentana slot, the object name, the caption and the category that
    // the entry shows.
    const struct {
        MenuVentana m;
        const char* nombre;
        const char* texto;
        IdCategoria categoria;
    } entradas[] = {
        {MenuVentana::Gestion, "menuVentanaGestion", "&Gestion", IdCategoria::Gestion},
        {MenuVentana::Historicos, "menuVentanaHistoricos", "&Históricos", IdCategoria::Historicos},
        {MenuVentana::Utiles, "menuVentanaUtiles", "&Utiles", IdCategoria::Utiles},
        // The two link families open their first page and leave the cycles.
        {MenuVentana::Internet, "menuVentanaInternet", "&Webs/Foros/Chats", IdCategoria::Webs},
        {MenuVentana::Seguros, "menuVentanaSeguros", "&Marcas/Seguros", IdCategoria::Marcas},
        {MenuVentana::Ayuda, "menuVentanaAyuda", "&Ayuda", IdCategoria::Ayuda},
    };
    for (const auto& e : entradas) {
        const IdCategoria id = e.categoria;
        // The category is captured by value, so each action keeps its own id after the loop moves
        // on.
        QAction* a = accion(ventana, e.nombre, e.texto, [this, id] { MostrarCategoria(id); });
        a->setCheckable(true);
        // menuVentana and QuitarCheckVentanas dereference these slots, so each MenuVentana value
        // that a category names needs its entry filled here.
        menusVentana_[static_cast<size_t>(e.m)] = a;
    }

    QMenu* ayudaMenu = menuBarra("menuAyuda", "&Ayuda");
    accion(ayudaMenu, "menuTemasAyuda", "&Temas de ayuda", [this] { MostrarAyuda(); });
    ayudaMenu->addSeparator();
    accion(ayudaMenu, "menuRegistro", "&Registro", [this] { abrirVentana("Registro", this); });
    ayudaMenu->addSeparator();
    accion(ayudaMenu, "menuWebKovalis", "&Web oficial Kovalis", [] { AbrirWebAplicacion(); });
    accion(ayudaMenu, "menuBuscarActualizaciones", "&Buscar actualizaciones", [this] { ProcesoActualizar(); });
    ayudaMenu->addSeparator();
    accion(ayudaMenu, "menuAcercaDe", "&Acerca De", [this] { abrirVentana("AcercaDe", this); });
}

void Principal::crearBarra()
{
    Toolbar1_ = ui::barraHerramientas(this);
    addToolBar(Toolbar1_);
    Toolbar1_->setMovable(false);
    // Icons only: the button's text serves as its tooltip and accessible text.
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The button that has the keyboard focus shows it, as the lines do.
    Toolbar1_->setStyleSheet(QStringLiteral("QToolButton:focus { border: 1px dotted palette(text); }"));
    const struct {
        const char* clave;
        const char* ayuda;
        const char* tema;
        // The icon comes from the theme name (tema), with a standard style pixmap as respaldo.
        QStyle::StandardPixmap respaldo;
    } botones[] = {
        {"Salir", "Salir de la aplicación", "application-exit", QStyle::SP_DialogCloseButton},
        {"Configurar", "Opciones de configuración", "preferences-system", QStyle::SP_FileDialogDetailedView},
        {"Avanzadas", "Opciones avanzadas", "dialog-password", QStyle::SP_MessageBoxWarning},
        {"Avisos", "Mostrar avisos", "appointment-soon", QStyle::SP_MessageBoxInformation},
        {"Navegador", "Abrir el navegador de Internet", "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"Correo", "Abrir el cliente de correo", "mail-message-new", QStyle::SP_FileDialogContentsView},
        {"Ayuda", "Temas de ayuda", "help-contents", QStyle::SP_DialogHelpButton},
        {"AcercaDe", "Acerca de Kovalis", "help-about", QStyle::SP_MessageBoxQuestion},
    };
    for (const auto& b : botones) {
        const QString clave = QString::fromLatin1(b.clave);
        QAction* a = Toolbar1_->addAction(ui::icono(this, b.tema, b.respaldo), Utf8(b.ayuda));
        a->setObjectName(QStringLiteral("Toolbar1_") + clave);
        // The key is kept in the action's data and captured by the lambda; Toolbar1_ButtonClick
        // compares against these same key strings.
        a->setData(clave);
        a->setToolTip(Utf8(b.ayuda));
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        ui::teclaDeBarra(Toolbar1_, a, Utf8(b.ayuda));
    }
}

void Principal::crearCuerpo()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Cuerpo"));
    auto* fila = new QHBoxLayout(central);

    auto* columna = new QVBoxLayout;
    lblModo_ = new QLabel(QStringLiteral("Modo: Normal"), central);
    lblModo_->setObjectName(QStringLiteral("lblModo"));
    lblModo_->setToolTip(QStringLiteral("Indicador de modo de funcionamiento"));
    lblModo_->setAccessibleName(QStringLiteral("Modo: Normal"));
    lblModo_->setAccessibleDescription(QStringLiteral("Indicador de modo de funcionamiento"));
    columna->addWidget(lblModo_);

    // Captures central by reference; the lambda is used only inside this function, while central
    // is alive.
    auto boton = [&](const char* nombre, const char* texto, const char* ayuda, auto&& efecto) {
        auto* b = new QPushButton(Utf8(texto), central);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(Utf8(ayuda));
        b->setAccessibleName(Utf8(texto));
        b->setAccessibleDescription(Utf8(ayuda));
        b->setAutoDefault(true); // Enter runs it, as Space does
        b->setMinimumSize(150, 34);
        connect(b, &QPushButton::clicked, this, efecto);
        return b;
    };
    columna->addWidget(boton("cmdGestion", "Gestión", "Herramientas de gestión", [this] { PonerLineasGestion(); }));
    columna->addWidget(boton("cmdHistoricos", "Históricos",
                             "Históricos variados relacionados con los gastos e ingresos del coche",
                             [this] { PonerLineasHistoricos(); }));
    columna->addWidget(boton("cmdUtiles", "Utiles", "Utiles complementarios varios", [this] { PonerLineasUtiles(); }));
    columna->addWidget(boton("cmdForosChatsWebs", "Webs / Foros / Chats",
                             "Recopilación de foros, chats y webs de interés (pulsar varias veces para ir de uno a otro)",
                             [this] { cmdForosChatsWebs_Click(); }));
    columna->addWidget(boton("cmdSeguros", "Marcas / Seguros",
                             "Recopilación de webs de aseguradoras y de marcas de coches (pulsar varias veces para ir "
                             "de uno a otro)",
                             [this] { cmdSeguros_Click(); }));
    columna->addWidget(boton("cmdAyuda", "Ayuda", "Ayuda de la aplicación", [this] { PonerLineasAyuda(); }));
    // A gap sets Salir apart from the category buttons.
    columna->addSpacing(34);
    columna->addWidget(
        boton("cmdSalir", "Salir", "Salir de la aplicación", [] { SalirAplicacion(TituloSalir()); }));
    columna->addStretch(1);
    fila->addLayout(columna);

    frmPrincipal_ = new QFrame(central);
    frmPrincipal_->setObjectName(QStringLiteral("frmPrincipal"));
    frmPrincipal_->setFrameShape(QFrame::StyledPanel);
    frmPrincipal_->setStyleSheet(QString::fromLatin1(kEstiloLineas));
    auto* marco = new QVBoxLayout(frmPrincipal_);
    lblTitulo_ = new QLabel(QStringLiteral("Título"), frmPrincipal_);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    QFont grande = lblTitulo_->font();
    grande.setPointSize(24);
    lblTitulo_->setFont(grande);
    lblTitulo_->setStyleSheet(QStringLiteral("QLabel { background-color: #00007f; color: white; padding: 4px; }"));
    marco->addWidget(lblTitulo_);

    auto* rejilla = new QGridLayout;
    // Lines are laid out ten per column: i % 10 is the row and i / 10 the column. For example,
    // Linea12 is i = 11, so row 1, column 1.
    for (int i = 0; i < NumLineas; ++i) {
        auto* b = new QPushButton(QStringLiteral("Linea%1").arg(i + 1), frmPrincipal_);
        b->setObjectName(QStringLiteral("Linea%1").arg(i + 1));
        b->setProperty("linea", true);
        b->setFlat(true);
        b->setAutoDefault(true);
        b->setCursor(Qt::PointingHandCursor);
        // A caption never moves the lines: their columns are as wide as the
        // longest caption of any category (see fijarAnchoLineas).
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const int n = i + 1;
        // n is 1-based to match ProcesoLinea_, where index 0 is not a line.
        connect(b, &QPushButton::clicked, this, [this, n] { Linea_Click(n); });
        rejilla->addWidget(b, i % 10, i / 10);
        lineas_[static_cast<size_t>(i)] = b;
    }
    Combo1_ = new QComboBox(frmPrincipal_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setEditable(true);
    // NoInsert keeps typed text from ever being added as an item.
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->setCompleter(nullptr); // typing a caption opens nothing
    Combo1_->setToolTip(QStringLiteral("Webs del dominio ") + DominioPortal());
    Combo1_->setAccessibleName(QStringLiteral("Webs del dominio ") + DominioPortal());
    Combo1_->setMinimumWidth(160);
    // Its column keeps its room while hidden, so showing the site list with
    // Ayuda does not narrow the lines.
    QSizePolicy politica = Combo1_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    Combo1_->setSizePolicy(politica);
    // activated fires only on a user choice, not on the setCurrentIndex in CargarComboNorvelo, so
    // loading the list opens nothing.
    connect(Combo1_, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    // Column 2 at row 1 sits beside Linea12, following the i % 10 / i / 10 placement above.
    rejilla->addWidget(Combo1_, 1, 2); // beside Linea12
    // Only the two line columns stretch; the combo's column keeps its own width.
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    // Kept so fijarAnchoLineas can set column widths again later, from CargarDatosUrls.
    rejillaLineas_ = rejilla;
    fijarAnchoLineas();
    marco->addLayout(rejilla);
    marco->addStretch(1);
    fila->addWidget(frmPrincipal_, 1);

    setCentralWidget(central);
    // The combo starts hidden and disabled, and stays so until a category with conCombo is shown.
    OcultarCombos();

    // Tab order: the category buttons, then the lines, column by column.
    QWidget* anterior = findChild<QPushButton*>(QStringLiteral("cmdSalir"));
    // Chains each line after the previous one, starting from cmdSalir, in lineas_ order, which is
    // column by column.
    for (QPushButton* b : lineas_) {
        setTabOrder(anterior, b);
        anterior = b;
    }
    setTabOrder(anterior, Combo1_);
    // The window opens with the keyboard on its first category button, not
    // on the toolbar's exit button that leads the tab order.
    findChild<QPushButton*>(QStringLiteral("cmdGestion"))->setFocus();
}

QAction* Principal::menuVentana(MenuVentana m) const { return menusVentana_[static_cast<size_t>(m)]; }

void Principal::QuitarCheckVentanas()
{
    for (QAction* a : menusVentana_)
        a->setChecked(false);
}

void Principal::OcultarCombos()
{
    Combo1_->setEnabled(false);
    Combo1_->setVisible(false);
}

void Principal::DescargarCombo1() { Combo1_->clear(); }

void Principal::CargarComboNorvelo()
{
    // These captions must match the ones Combo1_Click compares; TituloWebModelo is called in both
    // places so the two stay equal.
    Combo1_->addItems({QStringLiteral("Norvelo"), QStringLiteral("Red Norvelo"), TituloWebModelo(),
                       QStringLiteral("Kovalis"), QStringLiteral("Software propio"), QStringLiteral("Buscador"),
                       QStringLiteral("Links")});
    Combo1_->setCurrentIndex(0);
    // The box is editable, so its edit text is set too, to show the first site.
    Combo1_->setEditText(QStringLiteral("Norvelo"));
}

void Principal::Combo1_Click()
{
    // The tests are separate ifs, not else-ifs: each runs in turn, and text that matches none
    // opens nothing.
    const QString t = Combo1_->currentText();
    if (t == QLatin1String("Norvelo"))
        AbrirWebPortal();
    if (t == QLatin1String("Red Norvelo"))
        AbrirWebRed();
    if (t == TituloWebModelo())
        AbrirWebModelo();
    if (t == QLatin1String("Kovalis"))
        AbrirWebAplicacion();
    if (t == QLatin1String("Software propio"))
        AbrirWebSoftware();
    if (t == QLatin1String("Buscador"))
        AbrirWebBuscador();
    if (t == QLatin1String("Links"))
        AbrirWebEnlaces();
}

void Principal::ponerLinea(QPushButton* b, const QString& titulo, const QString& ayuda)
{
    b->setText(titulo);
    b->setToolTip(ayuda);
    b->setAccessibleName(titulo);
    b->setAccessibleDescription(ayuda);
    // A line without a caption is not offered to the keyboard; a click on
    // it still reaches the dispatcher.
    b->setFocusPolicy(titulo.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void Principal::MostrarCategoria(IdCategoria id)
{
    // CrearCategoria builds a fresh Categoria on each call; only values are copied out of it.
    const Categoria c = CrearCategoria(id);
    // Unticking all and ticking one makes the Ventana entries act as an exclusive group.
    QuitarCheckVentanas();
    menuVentana(c.menu)->setChecked(true);
    // Hiding first means that leaving a combo category always hides the combo; clearing before
    // loading keeps the items from repeating on each visit.
    OcultarCombos();
    if (c.conCombo) {
        Combo1_->setEnabled(true);
        Combo1_->setVisible(true);
        DescargarCombo1();
        CargarComboNorvelo();
    }
    for (int i = 0; i < NumLineas; ++i)
        ponerLinea(lineas_[static_cast<size_t>(i)], c.lineas[static_cast<size_t>(i)].titulo,
                   c.lineas[static_cast<size_t>(i)].ayuda);
    lblTitulo_->setText(c.titulo);
    lblTitulo_->setToolTip(c.ayuda);
    lblTitulo_->setAccessibleName(c.titulo.trimmed());
    lblTitulo_->setAccessibleDescription(c.ayuda);
    // Slot 0 is zeroed but never read, since Linea_Click accepts only 1 to NumLineas.
    ProcesoLinea_[0] = 0;
    for (int i = 0; i < NumLineas; ++i)
        ProcesoLinea_[static_cast<size_t>(i + 1)] = c.lineas[static_cast<size_t>(i)].proceso;
    categoria_ = c.nombre;
}

void Principal::PonerLineasGestion() { MostrarCategoria(IdCategoria::Gestion); }
void Principal::PonerLineasHistoricos() { MostrarCategoria(IdCategoria::Historicos); }
void Principal::PonerLineasUtiles() { MostrarCategoria(IdCategoria::Utiles); }
void Principal::PonerLineasAyuda() { MostrarCategoria(IdCategoria::Ayuda); }
void Principal::PonerLineasWebs() { MostrarCategoria(IdCategoria::Webs); }
void Principal::PonerLineasWebs2() { MostrarCategoria(IdCategoria::Webs2); }
void Principal::PonerLineasForos() { MostrarCategoria(IdCategoria::Foros); }
void Principal::PonerLineasChats() { MostrarCategoria(IdCategoria::Chats); }
void Principal::PonerLineasMarcas() { MostrarCategoria(IdCategoria::Marcas); }
void Principal::PonerLineasMarcas2() { MostrarCategoria(IdCategoria::Marcas2); }
void Principal::PonerLineasSeguros() { MostrarCategoria(IdCategoria::Seguros); }
void Principal::PonerLineasSeguros2() { MostrarCategoria(IdCategoria::Seguros2); }

void Principal::mostrarSiguientePagina(int& ciclo, const std::array<IdCategoria, 4>& paginas)
{
    // The counter names the page shown now and moves on to the next, 4 back to 1.
    const int actual = ciclo;
    // ciclo must be 1 to 4. Example: with ciclo 4, page index 3 shows and ciclo becomes 4 % 4 + 1
    // = 1; with ciclo 1, index 0 shows and ciclo becomes 2.
    ciclo = actual % 4 + 1;
    MostrarCategoria(paginas[static_cast<size_t>(actual - 1)]);
}

void Principal::cmdForosChatsWebs_Click()
{
    // Pages in order: Webs, Webs2, Foros, Chats; each click shows one and advances.
    mostrarSiguientePagina(CicloWebs_, {IdCategoria::Webs, IdCategoria::Webs2, IdCategoria::Foros, IdCategoria::Chats});
}

void Principal::cmdSeguros_Click()
{
    mostrarSiguientePagina(CicloSeguros_,
                           {IdCategoria::Marcas, IdCategoria::Marcas2, IdCategoria::Seguros, IdCategoria::Seguros2});
}

void Principal::Linea_Click(int n)
{
    // A number outside 1 to NumLineas is ignored without any message.
    if (n >= 1 && n <= NumLineas)
        EjecutaProceso(ProcesoLinea_[static_cast<size_t>(n)]);
}

void Principal::EjecutaProceso(int numero)
{
    // What a process number does is looked up; the switch below only carries out the kind of
    // action found.
    const AccionProceso& a = AccionDeProceso(numero);
    switch (a.tipo) {
    // An action of type Ninguna tells the user the process is not valid rather than doing nothing.
    case TipoAccion::Ninguna: ui::Mensaje(TextoProcesoNoValido()); break;
    case TipoAccion::Ventana: ui::RegistroVentanas::abrir(a.destino, this); break;
    // destino is a key that DireccionUrl turns into the address to open.
    case TipoAccion::Enlace: AbrirUrl(DireccionUrl(a.destino)); break;
    case TipoAccion::Web: a.web(); break;
    case TipoAccion::Mensaje: ui::Mensaje(a.destino); break;
    case TipoAccion::Procedimiento:
        switch (a.procedimiento) {
        case Procedimiento::MostrarDatosCoches: MostrarDatosCoches(this); break;
        case Procedimiento::ProcesoActualizar: ProcesoActualizar(); break;
        case Procedimiento::AccesoAsesorMultas: AccesoAsesorMultas(); break;
        // Procedimiento::Ninguno does nothing, with no message.
        case Procedimiento::Ninguno: break;
        }
        break;
    }
}

void Principal::ReiniciarCiclos()
{
    // Both cycles return to their first page; MostrarCategoria itself never touches them.
    CicloSeguros_ = 1;
    CicloWebs_ = 1;
}

void Principal::CargarDatosUrls()
{
    // Qualified with kov:: to call the free function of the same name, not this member, which
    // would call itself.
    kov::CargarDatosUrls();
    fijarAnchoLineas();
}

void Principal::fijarAnchoLineas()
{
    // Each column of lines is as wide as the longest caption any category
    // can put in it, up to a bound that keeps the window on a small screen
    // (a longer caption is cut; its tooltip still reads in full).
    constexpr int AnchoMaximo = 420;
    // A hidden button with the same "linea" property and flat look, parented to the frame so it
    // measures under the same style sheet as the real lines; it is destroyed when the function
    // returns.
    QPushButton medida(frmPrincipal_);
    medida.setProperty("linea", true);
    medida.setFlat(true);
    medida.hide();
    std::array<int, 2> ancho{0, 0};
    // Covers every IdCategoria value from 0 through Seguros2, so captions of pages not yet shown
    // count too.
    for (int c = 0; c <= static_cast<int>(IdCategoria::Seguros2); ++c) {
        const Categoria cat = CrearCategoria(static_cast<IdCategoria>(c));
        for (int i = 0; i < NumLineas; ++i) {
            const QString& titulo = cat.lineas[static_cast<size_t>(i)].titulo;
            // Widths are cached by caption, so later calls measure only captions that are new,
            // such as those added by CargarDatosUrls.
            auto medido = anchoTitulo_.constFind(titulo);
            if (medido == anchoTitulo_.cend()) {
                medida.setText(titulo);
                medido = anchoTitulo_.insert(titulo, medida.sizeHint().width());
            }
            // i / 10 picks the column, as in the grid placement.
            int& a = ancho[static_cast<size_t>(i / 10)];
            a = std::max(a, *medido);
        }
    }
    for (int columna = 0; columna < 2; ++columna)
        rejillaLineas_->setColumnMinimumWidth(columna, std::min(ancho[static_cast<size_t>(columna)], AnchoMaximo));
}

void Principal::MostrarSeccionInicio(const QString& seccion) { MostrarCategoria(CategoriaDeSeccionInicio(seccion)); }

void Principal::ActivarOpcionesAvanzadas()
{
    ui::RegistroVentanas::abrir(QStringLiteral("pwdAdmin"), this);
    // The label is updated only if ModoAvanzado is set once abrir returns; nothing here ever sets
    // it back to Normal.
    if (estado().ModoAvanzado) {
        lblModo_->setText(QStringLiteral("Modo: Avanzado"));
        lblModo_->setAccessibleName(QStringLiteral("Modo: Avanzado"));
    }
}

void Principal::MostrarPanelConfiguracion()
{
    // "Carpetas" chooses the second panel; any other value, empty included, chooses the first.
    if (estado().Configuracion.TipoPanelConfiguracion == QLatin1String("Carpetas"))
        abrirVentana("Configurar2", this);
    else
        abrirVentana("Configurar", this);
}

void Principal::ProcesoActualizar()
{
    // Any non-zero AccesoInternet allows the updater; zero shows a message instead.
    if (estado().Configuracion.AccesoInternet != 0)
        abrirVentana("Actualizar", this);
    else
        ui::Mensaje(TextoSinAccesoInternet());
}

void Principal::AccesoAsesorMultas()
{
    if (estado().ModoAvanzado)
        abrirVentana("Multas", this);
    else
        ui::Mensaje(QStringLiteral("Opción no disponible por el momento."));
}

void Principal::MostrarAyuda() { ui::Mensaje(ui::textoNoImplementado()); }

// The toolbar's exit uses TituloSalirBarra, a title distinct from the one used by the menu and the
// Salir button.
void Principal::FinalizarAplicacion() { SalirAplicacion(TituloSalirBarra()); }

void Principal::Toolbar1_ButtonClick(const QString& clave)
{
    // Keys must match the clave strings in crearBarra; an unknown key does nothing.
    if (clave == QLatin1String("Salir"))
        FinalizarAplicacion();
    else if (clave == QLatin1String("Configurar"))
        MostrarPanelConfiguracion();
    else if (clave == QLatin1String("Avanzadas"))
        ActivarOpcionesAvanzadas();
    else if (clave == QLatin1String("Avisos"))
        abrirVentana("AvisosMantenimiento", this);
    else if (clave == QLatin1String("Navegador"))
        AbrirUrl(QString());
    else if (clave == QLatin1String("Correo"))
        AbrirCorreo();
    else if (clave == QLatin1String("Ayuda"))
        abrirVentana("Ayuda", this);
    else if (clave == QLatin1String("AcercaDe"))
        abrirVentana("AcercaDe", this);
}

void Principal::closeEvent(QCloseEvent* e)
{
    // Once the program is ending, the close goes through so the window can actually shut.
    if (ProgramaTerminando()) {
        e->accept();
        return;
    }
    // Closing by the frame is the same exit as the "Salir" button, so the
    // run always ends with its closing entry.
    e->ignore();
    SalirAplicacion(TituloSalir());
}

} // namespace kov::app
