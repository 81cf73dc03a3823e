/*
 * Shows the diesel-versus-petrol break-even window and draws the formula it uses. The window is a
 * view over the single shared ModeloMolvane: construir creates one control per Entrada and one
 * label per Resultado, then lays them out in the diesel and petrol frames, the loan and investment
 * frame, the general rows and the results panel. Typing in a control writes the text to the model
 * through ponerEntrada. The model's cambiado signal runs refrescar, and configuracionCambiada runs
 * refrescarConfiguracion; the flag refrescando_ keeps those refreshes from echoing back into the
 * model. Menus and toolbar keys either call model procedures or open other windows by their
 * registered name.
 */
#include "amortisation/Molvane.h"

#include "kit/BarraHerramientas.h"
#include "kit/CatalogoCoches.h"
#include "base/Compartido.h"
#include "base/Enlaces.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace kov::amortizacion {

namespace {

// Room left for the window's own frame and title bar.
constexpr int kMarcoVentana = 48;

// Builds a label. The object name and tooltip are set only when given, so helper captions such as
// "%", "a" or "años" stay unnamed and are never found by findChild.
QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre, const QString& ayuda = QString())
{
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty())
        l->setObjectName(nombre);
    if (!ayuda.isEmpty())
        l->setToolTip(ayuda);
    return l;
}


// The link submenus: control array, caption, key prefix, entry captions.
struct SubmenuEnlaces {
    // Object name of the submenu; each of its entries is named after it plus its one-based index,
    // e.g. "menuChat_2".
    const char* control;
    const char* titulo;
    // Joined with a two-digit, one-based index to make the link key, e.g. "seguro" with its fifth
    // entry gives "seguro05".
    const char* prefijo;
    // The position of each caption decides its key, so reordering this list changes which link
    // each entry opens.
    QStringList entradas;
};

// Builds a fresh list on each call; construirMenus walks it once to fill the Internet menu.
QList<SubmenuEnlaces> submenusEnlaces()
{
    return {
        {"menuWebMotor", "&Webs motor", "web",
         {"&Autocity", "&Autopista Online", "&Car And Driver", "&CiberCar", "&CochesNet", "&Km77", "&Motor integral",
          "&SuperMotor", "&WhatCar", "&4Car", "&Autoglobal", "&Autoindustria", "&Auto web france", "&Auto Xuga",
          "&Diariomotor", "&Motor Mundial", "&Motor Web", "&Movendus", "&Radio Marca", "&Quinta marcha"}},
        {"menuForo", "&Foros", "foro",
         {"&Autocity", "&Automania", "&CochesNet", "&ForoCoches", "&Supermotor", "&News es.charla.motor",
          "&News es.rec.deportes.motor", "&Foro Audisport Ibérica", "&Foro AutopistaOnline", "&Foto Cibercar",
          "&Foro Car and Driver", "&Mediavida Motor", "&Foro Quinta Marcha"}},
        {"menuChat", "&Chat", "chat",
         {"&Canal #coches", "&Canal #ford", "&Canal #motor", "&Canal #tuning", "&Chat Autocity", "&Canal #formula1",
          "&Chat Forocoches", "&Chat AutopistaOnLine"}},
        {"menuSeguro", "&Seguros", "seguro",
         {"&Aegon", "&Allianz", "&Axa", "&Caser", "&Catalana Occidente", "&Direct Seguros", "&Fenix Directo",
          "&Genesis", "&La Estrella", "&Lagun Aro", "&Linea Directa", "&Mapfre", "&Mutua General Seguros",
          "&Mutua Madrileña", "&Pelayo", "&Plus Ultra", "&Seguros Bilbao", "&Vitalicio", "&Winterthur", "&Zurich"}},
        {"menuMarca", "&Marcas", "marca",
         {"&Alfa", "&Audi", "&BMW", "&Citroen", "&Chrysler", "&Daewoo", "&Fiat", "&Ford", "&Honda", "&Hyundai",
          "&Mazda", "&Nissan", "&Opel", "&Peugeot", "&Renault", "&Seat", "&Rover", "&Skoda", "&Toyoya",
          "&Volkswagen"}},
    };
}

} // namespace

// Order matters here. construir creates every control before the model is bound and connected.
// FormLoad runs only when the shared model is not loaded yet, because the model outlives the
// window. The two refresh calls then copy the model's configuration and values into the controls
// that were just built.
Molvane::Molvane(QWidget* padre) : QDialog(padre), m_(modeloMolvane())
{
    setObjectName(QStringLiteral("Molvane"));
    // Blocks input to every other window of the application while this one is open.
    setWindowModality(Qt::ApplicationModal);
    construir();
    m_.setVentana(this);
    connect(&m_, &ModeloMolvane::cambiado, this, &Molvane::refrescar);
    connect(&m_, &ModeloMolvane::configuracionCambiada, this, &Molvane::refrescarConfiguracion);
    if (!m_.cargado())
        m_.FormLoad();
    refrescarConfiguracion();
    refrescar();
}

// Cuts every connection from the model to this window before descargar, so nothing the model emits
// while unloading reaches refrescar during destruction.
Molvane::~Molvane()
{
    disconnect(&m_, nullptr, this, nullptr);
    m_.descargar();
}

// Builds the whole window. The input controls come first, stored by Entrada index, so the frames
// that follow can place them by enum value; the menus come last.
void Molvane::construir()
{
    auto* raiz = new QVBoxLayout(this);
    menus_ = new QMenuBar(this);
    menus_->setObjectName(QStringLiteral("MenuMolvane"));
    raiz->setMenuBar(menus_);

    toolbar_ = ui::barraHerramientas(this);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    raiz->addWidget(toolbar_);
    // One toolbar key: its text key doubles as the action's caption, its object name and the key
    // that Toolbar1_ButtonClick dispatches on.
    struct Boton {
        const char* clave;
        const char* ayuda;
        QStyle::StandardPixmap icono;
    };
    const Boton botones[] = {
        {"Salir", "Salir de la aplicación", QStyle::SP_DialogCloseButton},
        {"Calcular", "Calcula la amortizacion segun datos introducidos", QStyle::SP_MediaPlay},
        {"Configurar", "Configuracion de la aplicacion", QStyle::SP_FileDialogDetailedView},
        {"Inicializar", "Inicializar todos los campos de introduccion", QStyle::SP_BrowserReload},
        {"Guardar", "Guarda los datos actualmente introducidos", QStyle::SP_DialogSaveButton},
        {"Cargar", "Carga los datos previamente guardados", QStyle::SP_DialogOpenButton},
        {"Editor", "Editor para pequeñas notas", QStyle::SP_FileIcon},
        {"Calculadora", "Calculadora para operaciones basicas", QStyle::SP_ComputerIcon},
        {"Informe", "Calcula un informe de amortizacion", QStyle::SP_FileDialogContentsView},
        {"Ejemplo", "Configurar datos para una demostracion", QStyle::SP_FileDialogInfoView},
        {"Ayuda", "Mostrar la ayuda de la aplicacion", QStyle::SP_DialogHelpButton},
        {"AcercaDe", "Muestra informacion Acerca De", QStyle::SP_MessageBoxInformation},
    };
    // Each key becomes an action with a standard style icon.
    for (const auto& b : botones) {
        const QString clave = QString::fromUtf8(b.clave);
        auto* a = toolbar_->addAction(style()->standardIcon(b.icono), clave);
        a->setObjectName(clave);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        // The key is captured by value, so every action calls the dispatcher with its own text.
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        // Heard by the caption under its picture; "Salir" leaves this
        // window, not the application its tooltip speaks of.
        ui::teclaDeBarra(toolbar_, a, clave == QLatin1String("AcercaDe") ? QStringLiteral("Acerca de") : clave,
                         clave == QLatin1String("Salir") ? ui::salirDe(QStringLiteral("la amortización diesel-gasolina"))
                                                         : QString());
    }

    // Inputs.
    for (int i = 0; i < NumEntradas; ++i) {
        const auto e = Entrada(i);
        QWidget* w = nullptr;
        // Combos are editable so any value can be typed. NoInsert keeps typed text out of the item
        // list, which only refrescarConfiguracion fills from the model.
        if (ModeloMolvane::esCombo(e)) {
            auto* c = new QComboBox(this);
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            // Any text put into the box counts (typed, pasted, or set by an
            // assistive tool); the model's own refresh is not echoed back.
            connect(c->lineEdit(), &QLineEdit::textChanged, this, [this, e](const QString& t) {
                // Without this guard, refrescar setting the text would fire textChanged, write the
                // same text back and emit cambiado, which would run refrescar again.
                if (!refrescando_)
                    m_.ponerEntrada(e, t);
            });
            // textActivated also fires when the chosen item equals the current text, where
            // textChanged stays silent.
            connect(c, &QComboBox::textActivated, this, [this, e](const QString& t) {
                if (!refrescando_)
                    m_.ponerEntrada(e, t);
            });
            w = c;
        } else {
            auto* l = new QLineEdit(this);
            connect(l, &QLineEdit::textChanged, this, [this, e](const QString& t) {
                if (!refrescando_)
                    m_.ponerEntrada(e, t);
            });
            w = l;
        }
        // These names are what refrescarConfiguracion later looks up with findChild to show or
        // hide controls for the data-entry mode.
        w->setObjectName(ModeloMolvane::nombreControl(e));
        w->setToolTip(ModeloMolvane::ayudaControl(e));
        w->setAccessibleName(ModeloMolvane::ayudaControl(e));
        // Indexed by Entrada value, so controles_[e] is the control for input e everywhere below.
        controles_[i] = w;
    }

    // The form scrolls when the screen is too small to show it whole.
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrFormulario"));
    // Lets the form stretch to the area's width instead of keeping its hint size.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Keeps Tab from stopping on the scroll area itself; focus goes straight to the inputs.
    area->setFocusPolicy(Qt::NoFocus);
    auto* contenido = new QWidget(area);
    auto* cuerpo = new QVBoxLayout(contenido);
    cuerpo->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(area);

    // The two version frames.
    auto* versiones = new QHBoxLayout;
    cuerpo->addLayout(versiones);
    struct Fila {
        const char* etiquetaD;
        const char* etiquetaG;
        const char* texto;
        Entrada d, dAnos, g, gAnos;
        const char* ayudaD;
        const char* ayudaG;
    };
    // Sentinel for "no years input in this row". It is only compared against, never used to index
    // controles_.
    const Entrada nada = NumEntradas;
    const Fila filas[] = {
        {"lblMarcaModeloDiesel", "lblMarcaModeloGasolina", "Nombre y modelo", MarcaModeloDiesel, nada,
         MarcaModeloGasolina, nada, nullptr, nullptr},
        {"lblPrecioDiesel", "lblPrecioGasolina", "Precio", PrecioCocheDiesel, nada, PrecioCocheGasolina, nada, nullptr,
         nullptr},
        {"lblConsumoDiesel", "lblConsumoGasolina", "Consumo medio", ConsumoMedioDiesel, nada, ConsumoMedioGasolina,
         nada, nullptr, nullptr},
        {"lblPrecioLitroDiesel", "lblPrecioLitroGasolina", "Precio litro", PrecioLitroGasoil, nada,
         PrecioLitroGasolina, nada, nullptr, nullptr},
        {"lblSeguroDiesel", "lblSeguroGasolina", "Seguro todo riesgo", SeguroDieselTR, SeguroDieselTRanos,
         SeguroGasolinaTR, SeguroGasolinaTRanos,
         "Datos del seguro a todo riesgo, coste anual y número de años que se tendra a todo riesgo",
         "Datos del seguro a todo riesgo, coste anual y número de años que se tendra a todo riesgo"},
        {"lblSeguroTercerosDiesel", "lblSeguroTercerosGasolina", "Seguro terceros", SeguroDieselT, SeguroDieselTanos,
         SeguroGasolinaT, SeguroGasolinaTanos,
         "Datos del seguro a terceros, coste anual y número de años que se tendra a terceros",
         "Datos del seguro a terceros, coste anual y número de años que se tendra a terceros"},
        {"lblImpuestoCirculacionDiesel", "lblImpuestoCirculacionGasolina", "I. Circulación", CirculacionDiesel, nada,
         CirculacionGasolina, nada, nullptr, nullptr},
        {"lblPrecioVentaDiesel", "lblPrecioVentaGasolina", "Precio venta 2ª", DieselPrecio2mano, nada,
         GasolinaPrecio2mano, nada, nullptr, nullptr},
        {"lblRenoveDiesel", "lblRenoveGasolina", "Operación renove", RenoveDiesel, nada, RenoveGasolina, nada,
         "Subencion dada por el gobierno para la operacion renove en diesel",
         "Subencion dada por el gobierno para la operacion renove en gasolina"},
        {"lblMantenimientoDiesel", "lblMantenimientoGasolina", "Costes mantenimiento", DieselMantenimiento, nada,
         GasolinaMantenimiento, nada, nullptr, nullptr},
    };
    // Side 0 builds the diesel frame from the d fields, side 1 the petrol frame from the g fields;
    // the same row table drives both frames.
    for (int lado = 0; lado < 2; ++lado) {
        auto* marco = new QGroupBox(lado == 0 ? QStringLiteral("Diesel") : QStringLiteral("Gasolina"), this);
        marco->setObjectName(lado == 0 ? QStringLiteral("frmDiesel") : QStringLiteral("Frame1"));
        auto* g = new QGridLayout(marco);
        int fila = 0;
        for (const auto& f : filas) {
            // The input and optional years input for this side.
            const Entrada e = lado == 0 ? f.d : f.g;
            const Entrada anos = lado == 0 ? f.dAnos : f.gAnos;
            const char* ayuda = lado == 0 ? f.ayudaD : f.ayudaG;
            // The caption's tooltip is the row's own help when it has one, and otherwise the
            // model's help for that input.
            auto* l = etiqueta(QString::fromLatin1(lado == 0 ? f.etiquetaD : f.etiquetaG), QString::fromUtf8(f.texto),
                               marco, ayuda ? QString::fromUtf8(ayuda) : ModeloMolvane::ayudaControl(e));
            // Ties the caption to its input, so the caption's mnemonic and screen readers reach
            // the control.
            l->setBuddy(controles_[e]);
            // An input whose help is the same in both versions also tells
            // screen readers which version it belongs to.
            for (const Entrada x : {e, anos}) {
                if (x == nada)
                    continue;
                // The matching input on the other side; on the diesel side, SeguroDieselTRanos
                // pairs with SeguroGasolinaTRanos.
                const Entrada otra = lado == 0 ? (x == e ? f.g : f.gAnos) : (x == e ? f.d : f.dAnos);
                // Only when both sides share the same help text is the side appended, e.g. "…
                // (diesel)", so two identical names are never announced.
                if (ModeloMolvane::ayudaControl(otra) == ModeloMolvane::ayudaControl(x))
                    controles_[x]->setAccessibleName(ModeloMolvane::ayudaControl(x)
                                                     + (lado == 0 ? QStringLiteral(" (diesel)")
                                                                  : QStringLiteral(" (gasolina)")));
            }
            g->addWidget(l, fila, 0);
            // Insurance rows hold an amount in column 1 and a years input in column 2; other rows
            // let their single input span both columns.
            if (anos != nada) {
                g->addWidget(controles_[e], fila, 1);
                g->addWidget(controles_[anos], fila, 2);
            } else {
                g->addWidget(controles_[e], fila, 1, 1, 2);
            }
            ++fila;
        }
        versiones->addWidget(marco);
    }

    // Loan and investment.
    auto* credito = new QGroupBox(QStringLiteral("Crédito/Inversión"), this);
    credito->setObjectName(QStringLiteral("frmCreditoInversion"));
    auto* gc = new QGridLayout(credito);
    // Both checkboxes report through clicked, which fires only on user action; the setChecked
    // calls in refrescar therefore never write back to the model.
    chkPideCredito_ = new QCheckBox(QStringLiteral("Pide crédito para pagar el coche"), credito);
    chkPideCredito_->setObjectName(QStringLiteral("chkPideCredito"));
    chkPideCredito_->setToolTip(
        QStringLiteral("Active esta casilla si va a pedir un credito para pagar el importel del vehículo"));
    chkInvierte_ = new QCheckBox(QStringLiteral("Invierte el dinero ahorrado"), credito);
    chkInvierte_->setObjectName(QStringLiteral("chkInvierte"));
    chkInvierte_->setToolTip(QStringLiteral(
        "Active esta casilla si va a invertir el dinero ahorrado al principio de la compra de un gasolina"));
    connect(chkPideCredito_, &QCheckBox::clicked, this, [this](bool v) { m_.ponerChkPideCredito(v); });
    connect(chkInvierte_, &QCheckBox::clicked, this, [this](bool v) { m_.ponerChkInvierte(v); });
    // Loan grid: the checkbox spans the first five columns; row 1 reads "Interés crédito: [rate] %
    // a [years] años".
    gc->addWidget(chkPideCredito_, 0, 0, 1, 5);
    auto* lblInteres = etiqueta(QStringLiteral("lblInteres"), QStringLiteral("Interés crédito:"), credito,
                                ModeloMolvane::ayudaControl(Interes));
    lblInteres->setBuddy(controles_[Interes]);
    gc->addWidget(lblInteres, 1, 0);
    gc->addWidget(controles_[Interes], 1, 1);
    gc->addWidget(etiqueta({}, QStringLiteral("%"), credito), 1, 2);
    gc->addWidget(etiqueta({}, QStringLiteral("a"), credito), 1, 3);
    gc->addWidget(controles_[InteresAnos], 1, 4);
    gc->addWidget(etiqueta({}, QStringLiteral("años"), credito), 1, 5);
    gc->addWidget(chkInvierte_, 2, 0, 1, 5);
    auto* lblInv = etiqueta(QStringLiteral("lblInteresInversion"), QStringLiteral("Interés en inversión:"), credito,
                            ModeloMolvane::ayudaControl(InteresInversion));
    lblInv->setBuddy(controles_[InteresInversion]);
    gc->addWidget(lblInv, 3, 0);
    gc->addWidget(controles_[InteresInversion], 3, 1);
    gc->addWidget(etiqueta({}, QStringLiteral("%"), credito), 3, 2);
    cuerpo->addWidget(credito);

    // Life, km per year, minimum gain.
    auto* generales = new QGridLayout;
    cuerpo->addLayout(generales);
    auto* lblDur = etiqueta(QStringLiteral("lblDuracion"), QStringLiteral("Duración estimada del coche:"), this,
                            QStringLiteral("Años de duración estimada del vehiculo"));
    lblDur->setBuddy(controles_[Duracion]);
    generales->addWidget(lblDur, 0, 0);
    generales->addWidget(controles_[Duracion], 0, 1);
    generales->addWidget(etiqueta({}, QStringLiteral("años"), this), 0, 2);
    auto* lblKm = etiqueta(QStringLiteral("lblKMalano"), QStringLiteral("KMs aprox. al año:"), this);
    lblKm->setBuddy(controles_[KMalano]);
    generales->addWidget(lblKm, 1, 0);
    generales->addWidget(controles_[KMalano], 1, 1);
    auto* lblBen = etiqueta(QStringLiteral("lblBeneficioMinimo"),
                            QStringLiteral("Beneficio mínimo para  aprobación de amortización:"), this,
                            ModeloMolvane::ayudaControl(BeneficioMinimo));
    lblBen->setBuddy(controles_[BeneficioMinimo]);
    generales->addWidget(lblBen, 2, 0);
    generales->addWidget(controles_[BeneficioMinimo], 2, 1);

    // Results.
    auto* marcoRes = new QFrame(this);
    marcoRes->setFrameShape(QFrame::StyledPanel);
    auto* gr = new QGridLayout(marcoRes);
    struct FilaResultado {
        Resultado r;
        const char* etiqueta;
        const char* texto;
        const char* unidad;
        const char* ayuda;
        bool ayudaEnEtiqueta;
    };
    // Result rows. ayudaEnEtiqueta decides whether the caption also gets the tooltip; the value
    // label always gets it.
    const FilaResultado filasRes[] = {
        {lblResultado, "lblCocheAmortizado", "Coche amortizado con:", nullptr,
         "Numero total de km apartir de los cuales se amortiza la version diesel del coche", false},
        {lblTotal, "lblTotalAmortizar", "Total a amortizar:", "lblptsTotalAmortizar",
         "Cantidad total de dinero que habra que amortizar", false},
        {lblAumentoPorCredito, "lblAumentoCredito", "Aumento por crédito:", "lblPtsAumentoCredito",
         "Aumento del coste del diesel debido a la devolucion de un credito mayor", true},
        {lblBeneficio, "lblBeneficioObtenido", "Beneficio obtenido:", "lblPtsBeneficioObtenido",
         "Beneficio en la duracion del coche si se invierte el dinero ahorrado en un gasolina", true},
        {lblCosteKMdiesel, "lblCosteDiesel", "Coste/km diesel:", "lblptsCosteKMdiesel",
         "Coste en pesetas por cada KM realizado en diesel", true},
        {lblCosteKMgasolina, "lblCosteGasolina", "Coste/km gasolina:", "lblptsCosteKMgasolina",
         "Coste en pesetas por cada KM realizado en gasolina", true},
    };
    // The first row's unit is a fixed "Km"; the other rows get a currency label that
    // refrescarConfiguracion can retitle.
    int fila = 0;
    for (const auto& f : filasRes) {
        const QString ayuda = QString::fromUtf8(f.ayuda);
        gr->addWidget(etiqueta(QString::fromLatin1(f.etiqueta), QString::fromUtf8(f.texto), marcoRes,
                               f.ayudaEnEtiqueta ? ayuda : QString()),
                      fila, 0);
        // The value label is named by the model's result name and starts at "0", matching the
        // model's initial text.
        auto* valor = etiqueta(ModeloMolvane::nombreResultado(f.r), QStringLiteral("0"), marcoRes, ayuda);
        // A screen reader reads the value shown; the purpose is the description.
        valor->setAccessibleDescription(ayuda);
        // Lets the user select and copy a result with the mouse or keyboard.
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Stored by Resultado index so refrescar can set each text from m_.resultado.
        resultados_[f.r] = valor;
        gr->addWidget(valor, fila, 1);
        // Unit labels are collected in unidades_ and set to the model's currency unit on each
        // configuration refresh, replacing the "pts" shown here.
        if (f.unidad) {
            auto* u = etiqueta(QString::fromLatin1(f.unidad), QStringLiteral("pts"), marcoRes);
            unidades_ << u;
            gr->addWidget(u, fila, 2);
        } else {
            gr->addWidget(etiqueta({}, QStringLiteral("Km"), marcoRes), fila, 2);
        }
        ++fila;
    }
    cuerpo->addWidget(marcoRes);

    // Tab follows the window from top to bottom: the diesel frame, the petrol
    // frame, the loan and investment frame, then life, km and minimum gain.
    QList<QWidget*> orden;
    // Lists the inputs in visual order: the diesel frame's twelve inputs, then the petrol frame's
    // twelve, then the credit frame and the general rows.
    for (Entrada e : {MarcaModeloDiesel, PrecioCocheDiesel, ConsumoMedioDiesel, PrecioLitroGasoil, SeguroDieselTR,
                      SeguroDieselTRanos, SeguroDieselT, SeguroDieselTanos, CirculacionDiesel, DieselPrecio2mano,
                      RenoveDiesel, DieselMantenimiento, MarcaModeloGasolina, PrecioCocheGasolina,
                      ConsumoMedioGasolina, PrecioLitroGasolina, SeguroGasolinaTR, SeguroGasolinaTRanos,
                      SeguroGasolinaT, SeguroGasolinaTanos, CirculacionGasolina, GasolinaPrecio2mano, RenoveGasolina,
                      GasolinaMantenimiento})
        orden << controles_[e];
    orden << chkPideCredito_ << controles_[Interes] << controles_[InteresAnos] << chkInvierte_
          << controles_[InteresInversion] << controles_[Duracion] << controles_[KMalano]
          << controles_[BeneficioMinimo];
    // Chains each widget to the next; with N widgets this makes N-1 setTabOrder calls.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    // Set after the contents are complete, so the sizeHint read below covers the whole form.
    area->setWidget(contenido);
    // The whole form when the screen allows, scrolling otherwise: the menu,
    // the toolbar and the frame stay on the screen.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1366, 768);
    const QSize forma = contenido->sizeHint();
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins m = raiz->contentsMargins();
    // The vertical space the form cannot use: menu bar, toolbar, layout margins, one spacing and
    // the window frame.
    const int cromoAlto = menus_->sizeHint().height() + toolbar_->sizeHint().height() + m.top() + m.bottom() +
                          raiz->spacing() + kMarcoVentana;
    const int cromoAncho = m.left() + m.right() + kMarcoVentana;
    // The area asks for the form's full size plus a scrollbar width and 2 px, capped by the free
    // screen. With a 768 px free height, a 1000 px form and 150 px of chrome, the minimum height
    // is min(1002, 618) = 618, and the rest scrolls.
    area->setMinimumSize(std::min(forma.width() + barra + 2, libre.width() - cromoAncho),
                         std::min(forma.height() + 2, libre.height() - cromoAlto));

    construirMenus();
    // The window opens on its first input, not on the exit key.
    ui::empezarTrasLaBarra(toolbar_);
}

// Adds an action with the given object name and moves the callback into the slot lambda; the
// action is returned so callers can keep it or set its data.
QAction* Molvane::entrada(QMenu* menu, const QString& nombre, const QString& texto, std::function<void()> f)
{
    auto* a = menu->addAction(texto);
    a->setObjectName(nombre);
    connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
    return a;
}

// A menu entry whose only job is to open the window registered under the name ventana.
QAction* Molvane::abre(QMenu* menu, const QString& nombre, const QString& texto, const QString& ventana)
{
    return entrada(menu, nombre, texto, [this, ventana] { abrirVentana(ventana); });
}

// An entry with a null control (written {} in the lists) becomes a separator; the other entries
// open their named window.
void Molvane::abreVarias(QMenu* menu, std::initializer_list<VentanaMenu> entradas)
{
    for (const auto& e : entradas) {
        if (!e.control)
            menu->addSeparator();
        else
            abre(menu, QString::fromUtf8(e.control), QString::fromUtf8(e.texto), QString::fromUtf8(e.ventana));
    }
}

// Opens a registered window by name with this window as its parent.
void Molvane::abrirVentana(const QString& nombre) { ui::RegistroVentanas::abrir(nombre, this); }

void Molvane::construirMenus()
{
    // Adds a submenu to either the menu bar or a menu. Any parent that is not a QMenuBar is
    // treated as a QMenu. The menu and its menu action get the same object name, so either can be
    // found by that name.
    const auto menu = [this](QWidget* padre, const QString& nombre, const QString& texto) {
        QMenu* mm = nullptr;
        if (auto* barra = qobject_cast<QMenuBar*>(padre))
            mm = barra->addMenu(texto);
        else
            mm = static_cast<QMenu*>(padre)->addMenu(texto);
        mm->setObjectName(nombre);
        mm->menuAction()->setObjectName(nombre);
        return mm;
    };

    // Amortización
    QMenu* am = menu(menus_, Utf8("menuAmortizacion"), Utf8("&Amortización"));
    entrada(am, Utf8("menuCalcular"), Utf8("&Calcular"), [this] { m_.ProcesoCalcular(); });
    entrada(am, Utf8("menuConfigurar"), Utf8("C&onfigurar"), [this] { ConfigurarAplicacion(); });
    am->addSeparator();
    entrada(am, Utf8("menuLeerDatos"), Utf8("&Leer datos"), [this] { m_.LeerDatos(); });
    entrada(am, Utf8("menuLeerDe"), Utf8("L&eer desde"), [this] { ProcesoLeerDe(); });
    entrada(am, Utf8("menuGuardarDatos"), Utf8("&Guardar datos"), [this] { m_.GuardarDatos(); });
    entrada(am, Utf8("menuGuardarA"), Utf8("G&uardar como"), [this] { ProcesoGuardarComo(); });
    am->addSeparator();
    entrada(am, Utf8("menuSalir"), Utf8("&Salir"), [this] { ProcesoSalida(); });

    // Herramientas
    QMenu* he = menu(menus_, Utf8("menuHerramientas"), Utf8("&Herramientas"));
    QMenu* modo = menu(he, Utf8("menuModoDatos"), Utf8("&Modo datos"));
    // The three mode entries are kept as members so refrescarConfiguracion can check the one the
    // model has chosen.
    menuBasico_ = entrada(modo, Utf8("menuBasico"), Utf8("&Basico"), [this] { m_.elegirModo(Utf8("Basico")); });
    menuMedio_ = entrada(modo, Utf8("menuMedio"), Utf8("&Medio"), [this] { m_.elegirModo(Utf8("Medio")); });
    menuAvanzado_ = entrada(modo, Utf8("menuAvanzado"), Utf8("&Avanzado"), [this] { m_.elegirModo(Utf8("Avanzado")); });
    // Checkable so each entry can show the current mode; their checks are reset from
    // m_.menuBasico, menuMedio and menuAvanzado on each configuration refresh.
    for (auto* a : {menuBasico_, menuMedio_, menuAvanzado_})
        a->setCheckable(true);
    entrada(he, Utf8("mnuInicializar"), Utf8("I&nicializar"), [this] { m_.ProcesoInicializar(); });
    he->addSeparator();
    entrada(he, Utf8("mnuEjemplo"), Utf8("&Ejemplo"), [this] { m_.ProcesoEjemplo(); });
    entrada(he, Utf8("mnuCfgEjemplo"), Utf8("Configura &ejemplo"), [this] { mnuCfgEjemplo_Click(); });
    he->addSeparator();
    entrada(he, Utf8("menuPersonalizarConsumo"), Utf8("&Personaliza consumo"), [this] { PersonalizarConsumo(); });
    entrada(he, Utf8("menuPersonalizaMantenimiento"), Utf8("Personaliza &mantenimiento"),
            [this] { menuPersonalizaMantenimiento_Click(); });
    abre(he, Utf8("menuAhorro100km"), Utf8("&Ahorro cada 100km"), Utf8("Ahorro100"));
    he->addSeparator();
    entrada(he, Utf8("menuConvertirAeuros"), Utf8("Convertir a &euros"), [this] { m_.ConvertirPesetasEuros(); });
    entrada(he, Utf8("menuConvertirApesetas"), Utf8("Convertir a &pesetas"), [this] { m_.ConvertirEurosPesetas(); });
    entrada(he, Utf8("menuQuitarDecimales"), Utf8("&Quitar decimales"), [this] { m_.ProcesoQuitarDecimales(); });
    he->addSeparator();
    QMenu* inf = menu(he, Utf8("menuInformes"), Utf8("&Informes"));
    entrada(inf, Utf8("menuInforme1"), Utf8("&Amortización"), [this] { HacerInformeAmortizacion(); });
    entrada(inf, Utf8("menuInforme2"), Utf8("&Coste KM"), [this] { HacerInformeCosteKM(); });
    entrada(inf, Utf8("menuInforme3"), Utf8("&Coste gasolina"), [this] { HacerInformeCosteGasolina(); });
    he->addSeparator();
    entrada(he, Utf8("menuMemorias"), Utf8("&Memorias"), [this] { menuMemorias_Click(); });

    // Varios
    QMenu* va = menu(menus_, Utf8("menuVarios"), Utf8("&Varios"));
    QMenu* ge = menu(va, Utf8("menuGestión"), Utf8("&Gestión"));
    abreVarias(ge, {
        {"menuCurvasPotencia", "&Curvas de potencia", "Curvas"},
        {"menuRelacionesMarcas", "&Relaciones de marchas", "RelacionesMarchas"},
        {"menuRentabilidadKMPagado", "&Rentabilidad km pagado", "KmPagado"},
        {"menuCalculoConsumoParcial", "&Calculo consumo parcial", "ConsumoParcial"},
        {"menuBancoPruebas", "&Banco de pruebas", "Pruebas"},
    });
    // Kept as a member so refrescarConfiguracion can enable it only while the database is active.
    menuBaseDatos_ = entrada(ge, Utf8("menuBaseDatos"), Utf8("&Base de datos"), [this] { MostrarDatosCoches(this); });
    QMenu* si = menu(ge, Utf8("menuSimuladores"), Utf8("&Simuladores"));
    abreVarias(si, {
        {"menuSimuladorConsumoMedio", "&Consumo medio", "SimuladorConsumoMedio"},
        {"menuSimuladorCredito", "&Crédito", "SimuladorCredito"},
        {"menuSimuladorCredito2", "&Importe disponible", "SimuladorCredito2"},
        {"menuSimuladorInteres", "&Inversion", "SimuladorInteres"},
    });
    abreVarias(ge, {
        {"menuSOSViaje", "&SOS Viaje", "SOSViaje"},
        {"menuCondigosOBD", "&Codigos OBD", "OBD_Codigos"},
    });
    // Shows an informational message and opens nothing.
    entrada(ge, Utf8("menuScannerOBD2"), Utf8("&Scanner OBD2"), [this] {
        ui::Mensaje(Utf8("Modulo en fase de implementación."), ui::Botones::Aceptar, {}, ui::Icono::Informacion, this);
    });
    QMenu* hi = menu(va, Utf8("menuHistoricos"), Utf8("&Historicos"));
    abreVarias(hi, {
        {"menuAvisos", "&Avisos", "HistoricoAvisos"},
        {"menuHistoricoConsumos", "&Consumos", "HistoricoConsumos"},
        {"menuGastosVariados", "&Gastos variados", "HistoricoGastosVarios"},
        {"menuKMTrabajoPagado", "&Kilometraje trabajo pagado", "HistoricoKmPag"},
        {"menuHistoricoMantenimiento", "&Mantenimiento", "HistoricoMantenimiento"},
        {"menuOTAParkings", "&OTA o parkings", "HistoricoOtaParking"},
        {"menuPeajes", "&Peajes", "HistoricoPeajes"},
        {"menuRutas", "&Rutas", "HistoricoRutas"},
        {"menuSegurosImpuestos", "&Seguros o impuestos", "HistoricoSegurosImpuestos"},
        {},
        {"menuInformeHistoricos", "&Informe historicos", "InformeHistoricos"},
    });
    QMenu* ut = menu(va, Utf8("menuUtiles"), Utf8("&Utiles"));
    entrada(ut, Utf8("menuCalculadora"), Utf8("&Calculadora"), [this] { MostrarCalculadora(); });
    entrada(ut, Utf8("menuEditor"), Utf8("&Editor"), [this] { MostrarEditor(); });
    entrada(ut, Utf8("menuEuroCalculadora"), Utf8("E&uroCalculadora"), [this] { MostrarEuroCalculadora(); });
    abreVarias(ut, {
        {"menuRelacionPesoPotencia", "&Relación peso potencia", "RelacionPesoPotencia"},
        {"menuCalcularPotenciaFiscal", "&Calcular potencia fiscal", "PotenciaFiscal"},
        {"menuPiezasMalEstado", "&Piezas en mal estado", "PiezasMal"},
        {},
        {"menuAsistenteSQL", "&Asistente SQL", "SQL_Asistente"},
        {"menuSQLDirecto", "&SQL Directo", "SQL_Directo"},
        {"menuUtilesBaseDatos", "&Utiles de base de datos", "UtilesBaseDatos"},
        {},
        {"menuCalculosRendimientos", "&Calculos de rendimientos", "CalculosRendimiento"},
        {"menuConsumoMedioGenerico", "&Consumo medio generico", "ConsumoMedioGenerico"},
        {"menuDistanciaGastoViaje", "&Distancia y gasto en viaje", "DistanciaGasto"},
        {"menuTelefonosInteres", "&Teléfonos de interés", "Telefonos"},
    });

    // Internet
    QMenu* in = menu(menus_, Utf8("menuInternet"), Utf8("&Internet"));
    // Each link submenu is built from submenusEnlaces.
    for (const auto& sm : submenusEnlaces()) {
        QMenu* sub = menu(in, QString::fromLatin1(sm.control), QString::fromUtf8(sm.titulo));
        for (int i = 0; i < sm.entradas.size(); ++i) {
            // The key is the prefix plus the one-based index padded to two digits; with prefix
            // "marca", entry i = 11 gives "marca12".
            const QString clave =
                QString::fromLatin1(sm.prefijo) + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            // The object name uses the unpadded index, e.g. "menuMarca_12", while the key stored
            // as action data is padded.
            auto* a = entrada(sub, QStringLiteral("%1_%2").arg(QString::fromLatin1(sm.control)).arg(i + 1),
                              sm.entradas[i], [clave] { AbrirUrl(DireccionUrl(clave)); });
            // The key also travels with the action as its data; on trigger, DireccionUrl turns the
            // captured key into the address that AbrirUrl opens.
            a->setData(clave);
        }
    }
    in->addSeparator();
    abre(in, Utf8("menuEnviarEmail"), Utf8("&Enviar email"), Utf8("EnviarEmail"));

    // Ayuda
    QMenu* ay = menu(menus_, Utf8("menuAyuda"), Utf8("&Ayuda"));
    abre(ay, Utf8("menuAsistente"), Utf8("&Asistente"), Utf8("Asistente"));
    entrada(ay, Utf8("mnuAyuda"), Utf8("&Ayuda"), [this] { MostrarAyuda(); });
    ay->addSeparator();
    abreVarias(ay, {
        {"menuEjemplos", "&Ejemplos", "Ejemplos"},
        {"menuFormula", "&Fórmula", "Formula"},
    });
    ay->addSeparator();
    QMenu* de = menu(ay, Utf8("menuDesarrollo"), Utf8("&Desarrollo"));
    abreVarias(de, {
        {"menuBetaTesters", "&BetaTesters", "BetaTesters"},
        {"menuColaboradores", "&Colaboradores", "Colaboradores"},
        {"menuRecomendaciones", "&Recomendaciones", "Recomendaciones"},
        {"menuGarantia", "&Garantia de la aplicacion", "Garantia"},
        {"menuNomenclaturaVersion", "&Nomenclatura numeros version", "NomenclaturaNumVer"},
        {"menuSoporte", "&Soporte", "Soporte"},
    });
    QMenu* bu = menu(ay, Utf8("menuBuscadores"), Utf8("&Buscadores"));
    abreVarias(bu, {
        {"menuBuscadorGenerico", "&Generico", "Buscadores"},
        {"menuBuscadorCoches", "&Coches", "BuscadorCoches"},
    });
    QMenu* we = menu(ay, Utf8("menuWebsAyuda"), Utf8("&Webs"));
    entrada(we, Utf8("menuActualizar"), Utf8("&Web principal Kovalis"), [] { AbrirWebAplicacion(); });
    entrada(we, Utf8("menuWebPrincipal"), Utf8("&Web principal Norvelo"), [] { AbrirWebPortal(); });
    entrada(we, Utf8("menuRedNorvelo"), Utf8("&Web principal Red Norvelo"), [] { AbrirWebRed(); });
    entrada(we, Utf8("menuPreciosCombustibles"), Utf8("&Precios combustibles"), [] { AbrirWebCarburantes(); });
    ay->addSeparator();
    abre(ay, Utf8("menuRegistro"), Utf8("&Registro"), Utf8("Registro"));
    QMenu* ac = menu(ay, Utf8("menuAcercaDe"), Utf8("&Acerca de"));
    // Shows the version text in a message with a single Aceptar button.
    entrada(ac, Utf8("menuAcercaDeAmortizacion"), Utf8("Acerca de Amortización"), [this] {
        ui::Mensaje(Utf8("Amortizacion Diesel-Gasolina versión ") + Utf8("2.0"), ui::Botones::Aceptar, {},
                    ui::Icono::Informacion, this);
    });
    abre(ac, Utf8("menuAcercaDeKovalis"), Utf8("Acerca de Kovalis"), Utf8("AcercaDe"));
}

// ---- Refreshing the view from the model -------------------------------------

void Molvane::refrescar()
{
    // Raises the guard so the text changes below are not sent back to the model; it is lowered
    // again at the end.
    refrescando_ = true;
    for (int i = 0; i < NumEntradas; ++i) {
        const QString t = m_.entrada(Entrada(i));
        if (auto* c = qobject_cast<QComboBox*>(controles_[i])) {
            // Text is set only when it differs, which avoids a needless textChanged and keeps the
            // cursor of a control being typed in.
            if (c->currentText() != t)
                c->setEditText(t);
        } else if (auto* l = qobject_cast<QLineEdit*>(controles_[i])) {
            if (l->text() != t)
                l->setText(t);
        }
        // Enablement follows the model on every refresh.
        controles_[i]->setEnabled(m_.habilitada(Entrada(i)));
    }
    // Every result label is rewritten from the model's stored text.
    for (int r = 0; r < NumResultados; ++r)
        resultados_[r]->setText(m_.resultado(Resultado(r)));
    chkPideCredito_->setChecked(m_.chkPideCredito());
    chkInvierte_->setChecked(m_.chkInvierte());
    refrescando_ = false;
}

void Molvane::refrescarConfiguracion()
{
    // Raises the same guard as refrescar, because clearing and refilling combos also changes their
    // text.
    refrescando_ = true;
    setWindowTitle(m_.titulo());
    for (auto* u : unidades_)
        u->setText(m_.unidadMoneda());
    // Shows or hides each control named by controlesDeModo, as the model decides. Names with no
    // matching child are skipped.
    for (const QString& n : ModeloMolvane::controlesDeModo())
        if (auto* w = findChild<QWidget*>(n))
            w->setVisible(m_.controlVisible(n));
    menuBasico_->setChecked(m_.menuBasico);
    menuMedio_->setChecked(m_.menuMedio);
    menuAvanzado_->setChecked(m_.menuAvanzado);
    // The database entry is enabled only when BaseDatosActiva is nonzero.
    menuBaseDatos_->setEnabled(estado().Configuracion.BaseDatosActiva != 0);
    for (int i = 0; i < NumEntradas; ++i) {
        auto* c = qobject_cast<QComboBox*>(controles_[i]);
        if (!c)
            continue;
        const QStringList lista = m_.listaValores(Entrada(i));
        QStringList actual;
        for (int k = 0; k < c->count(); ++k)
            actual << c->itemText(k);
        // The item list is rebuilt only when it differs, so an unchanged list keeps its items and
        // current index.
        if (actual != lista) {
            c->clear();
            c->addItems(lista);
        }
        // Put back after any rebuild, because clear() empties the edit text too.
        c->setEditText(m_.entrada(Entrada(i)));
    }
    // Lowered before calling refrescar, which raises and lowers the guard itself.
    refrescando_ = false;
    refrescar();
}

// ---- Actions -------------------------------------------------------------------

void Molvane::Toolbar1_ButtonClick(const QString& clave)
{
    // Dispatches on the action's key; a key not listed here, such as none of the twelve defined,
    // does nothing.
    if (clave == QLatin1String("Salir"))
        ProcesoSalida();
    else if (clave == QLatin1String("Calcular"))
        m_.ProcesoCalcular();
    else if (clave == QLatin1String("Calculadora"))
        MostrarCalculadora();
    else if (clave == QLatin1String("Editor"))
        MostrarEditor();
    else if (clave == QLatin1String("Informe"))
        HacerInformeAmortizacion();
    else if (clave == QLatin1String("Ejemplo"))
        m_.ProcesoEjemplo();
    else if (clave == QLatin1String("Inicializar"))
        m_.ProcesoInicializar();
    else if (clave == QLatin1String("Ayuda"))
        MostrarAyuda();
    else if (clave == QLatin1String("AcercaDe"))
        abrirVentana(QStringLiteral("AcercaDe"));
    else if (clave == QLatin1String("Guardar"))
        m_.GuardarDatos();
    else if (clave == QLatin1String("Cargar"))
        m_.LeerDatos();
    else if (clave == QLatin1String("Configurar"))
        ConfigurarAplicacion();
}

void Molvane::ProcesoSalida()
{
    // Logs the exit first, then closes this window only.
    EscribirLogInformacion(QStringLiteral("Salida de amortización diesel gasolina"));
    close();
}

void Molvane::ConfigurarAplicacion()
{
    // Opens the configuration panel, then reapplies the configuration to the model.
    abrirVentana(QStringLiteral("Configurar"));
    // The inputs typed stay unless the panel changed the data-entry mode
    // this window shows.
    m_.ReaplicarConfiguracion();
}

void Molvane::ProcesoLeerDe()
{
    // Opens the file picker. Data is read only when the model's FicheroMolvaneElegido flag is set
    // afterwards; otherwise nothing is loaded.
    abrirVentana(QStringLiteral("LeerDe"));
    if (m_.FicheroMolvaneElegido)
        m_.LeerDatos();
}

void Molvane::ProcesoGuardarComo()
{
    // Same pattern as ProcesoLeerDe: saving happens only when a file was chosen.
    abrirVentana(QStringLiteral("GuardarA"));
    if (m_.FicheroMolvaneElegido)
        m_.GuardarDatos();
}

void Molvane::PersonalizarConsumo() { abrirVentana(QStringLiteral("PersConsumo")); }
void Molvane::MostrarEditor()
{
    // Clears the editor's loaded flag and file name in the shared state, so the editor opens with
    // no file.
    estado().FicheroEditorCargado = false;
    estado().NombreFicheroEditor.clear();
    abrirVentana(QStringLiteral("Editor"));
}
void Molvane::MostrarCalculadora() { abrirVentana(QStringLiteral("Calculadora")); }
void Molvane::MostrarEuroCalculadora() { abrirVentana(QStringLiteral("EuroCalculadora")); }
void Molvane::MostrarAyuda() { abrirVentana(QStringLiteral("Ayuda")); }

// Runs the calculation first; the report window opens only when ErrorCalculo is zero, so a failed
// calculation shows no report.
void Molvane::informe(const QString& ventana)
{
    m_.ProcesoCalcular();
    if (m_.ErrorCalculo == 0)
        abrirVentana(ventana);
}

void Molvane::HacerInformeAmortizacion() { informe(QStringLiteral("Informe1")); }
void Molvane::HacerInformeCosteKM() { informe(QStringLiteral("Informe2")); }
void Molvane::HacerInformeCosteGasolina() { informe(QStringLiteral("Informe3")); }

void Molvane::menuMemorias_Click()
{
    abrirVentana(QStringLiteral("Memorias"));
    // When the memories window applied a memory, the old results are cleared and the flag is
    // reset, so the next application is noticed again.
    if (m_.MemoriaAplicada) {
        m_.BorrarResultado();
        m_.MemoriaAplicada = false;
    }
}

void Molvane::menuPersonalizaMantenimiento_Click()
{
    // First precondition: the entry works only in advanced mode; otherwise an error is shown and
    // nothing opens.
    if (!m_.menuAvanzado) {
        ui::Mensaje(QStringLiteral("ERROR: Esta opcion solo esta disponible para el modo avanzado de uso."),
                    ui::Botones::Aceptar, {}, ui::Icono::Exclamacion, this);
        return;
    }
    const QString km = m_.entrada(KMalano);
    // Second precondition: the km-per-year text must be neither empty nor exactly "0". The test is
    // on the text, so "0,0" passes.
    if (km.isEmpty() || km == QLatin1String("0")) {
        ui::Mensaje(QStringLiteral("ERROR: al menos hay que introducir el dato de kilometros aproximados al año."),
                    ui::Botones::Aceptar, {}, ui::Icono::Exclamacion, this);
        return;
    }
    abrirVentana(QStringLiteral("PersMantenimiento"));
}

void Molvane::mnuCfgEjemplo_Click()
{
    // Opens the example picker, then has the model apply the example.
    abrirVentana(QStringLiteral("cfgEjemplo"));
    m_.HacerEjemplo();
}

// ---- Formula ---------------------------------------------------------------------

namespace {

// The fraction, drawn with lines.
class Fraccion : public QWidget {
public:
    // The accessible name gives screen readers the same formula in one line.
    explicit Fraccion(QWidget* padre) : QWidget(padre)
    {
        setMinimumSize(360, 110);
        setAccessibleName(QStringLiteral("(PCD - PCG) / ((CMG * PG) / 100 - (CMD * PGas) / 100)"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int w = width();
        const auto fm = p.fontMetrics();
        const int h = fm.height();
        // Centres text between x0 and x1: a 60 px wide text between 0 and 360 starts at x = 150.
        const auto centrado = [&](const QString& t, int x0, int x1, int y) {
            p.drawText(x0 + (x1 - x0 - fm.horizontalAdvance(t)) / 2, y, t);
        };
        // The numerator sits on the first text line, and the main bar sits 6 px below it.
        centrado(QStringLiteral("PCD - PCG"), 0, w, h);
        p.drawLine(10, h + 6, w - 10, h + 6);
        // Baseline of the two small fractions: one text line and 4 px below the main bar.
        const int y = h + 6 + h + 4;
        const int mitad = w / 2;
        centrado(QStringLiteral("CMG * PG"), 20, mitad - 20, y);
        p.drawLine(30, y + 5, mitad - 30, y + 5);
        centrado(QStringLiteral("100"), 20, mitad - 20, y + 5 + h);
        // The minus sign is centred in the 40 px gap between the two halves, level with their
        // bars.
        centrado(QStringLiteral("-"), mitad - 20, mitad + 20, y + 5);
        centrado(QStringLiteral("CMD * PGas"), mitad + 20, w - 20, y);
        p.drawLine(mitad + 30, y + 5, w - 30, y + 5);
        centrado(QStringLiteral("100"), mitad + 20, w - 20, y + 5 + h);
    }
};

} // namespace

// A modal window: the heading, the drawn fraction and six lines naming each symbol.
Formula::Formula(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Formula"));
    setWindowTitle(QStringLiteral("Formula"));
    setWindowModality(Qt::ApplicationModal);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Formula matemática para la realización de los calculos es:"), this));
    l->addWidget(new Fraccion(this));
    for (const char* t : {"PCD - Precio del coche diesel", "PCG - Precio del coche gasolina",
                          "CMG - Consumo medio del coche de gasolina", "PG    - Precio del litro de gasolina",
                          "CMD - Consumo medio del coche diesel", "PGas - Precio del litro de gasoil"})
        l->addWidget(new QLabel(QString::fromUtf8(t), this));
}

} // namespace kov::amortizacion

// The names registered here, "Molvane" and "Formula", are the names abrirVentana is given;
// menuFormula, for one, opens "Formula".
KOV_REGISTRAR_VENTANA(kov::amortizacion::Molvane, "Molvane", "Amortización Diesel - Gasolina");
KOV_REGISTRAR_VENTANA(kov::amortizacion::Formula, "Formula", "Formula");
