#include "internet/Buscadores.h"

#include "kit/BarraHerramientas.h"
#include "base/Estado.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/Log.h"
#include "internet/core/Busquedas.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kov::internet {

// ---------------------------------------------------------------------------

VentanaBuscador::VentanaBuscador(const QString& nombre, const QString& titulo, const QString& tabla,
                                 const QString& acercaDe, QWidget* padre)
    : VentanaComandos(nombre, titulo, padre), tabla_(tabla), acercaDe_(acercaDe)
{
    lstBuscadores_ = new QListWidget(this);
    lstBuscadores_->setObjectName(QStringLiteral("lstBuscadores"));
    lstBuscadores_->setSortingEnabled(true);
    lstBuscadores_->setToolTip(QStringLiteral("Lista de buscadores disponibles "));
    lstBuscadores_->setAccessibleName(QStringLiteral("Lista de buscadores disponibles"));
}

void VentanaBuscador::cargar(const std::function<bool(const SitioBusqueda&)>& admite)
{
    lstBuscadores_->clear();
    // A database without the table (or none at all) lists nothing.
    leerSitios();
    for (const SitioBusqueda& s : sitios_)
        if (!s.nombre.isEmpty() && admite(s))
            lstBuscadores_->addItem(s.nombre);
}

bool VentanaBuscador::leerSitios()
{
    if (LeerSitios(tabla_, &sitios_))
        return true;
    aviso(QStringLiteral("ERROR: No se ha podido leer la tabla %1.").arg(tabla_));
    return false;
}

void VentanaBuscador::ponerBarra(QBoxLayout* capa, const QList<ui::ComandoMenu>& herramientas,
                                 const std::function<void()>& buscar, const std::function<void()>& menuBuscar)
{
    ponerComandos(
        capa,
        {{QStringLiteral("&Buscador"), QStringLiteral("menuBuscador"),
          {{QStringLiteral("&Buscar"), QStringLiteral("menuBuscar"), menuBuscar},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Configurar buscador"), QStringLiteral("menuConfigurarBuscador"),
            [this] { menuConfigurarBuscador_Click(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"), herramientas},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { MostrarAyuda(); }},
           ui::ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), [this] { MostrarAcercaDe(); }}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }, ui::salirDe(windowTitle())},
         {QStringLiteral("Buscar"), QStringLiteral("Buscar en internet por el texto introducido"), "edit-find",
          QStyle::SP_FileDialogContentsView, buscar},
         {QStringLiteral("Inicializar"), QStringLiteral("Inicializar campos"), "edit-clear",
          QStyle::SP_DialogResetButton, [this] { InicializarCampos(); }},
         {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), "help-contents",
          QStyle::SP_TitleBarContextHelpButton, [this] { MostrarAyuda(); }},
         {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), "help-about",
          QStyle::SP_MessageBoxInformation, [this] { MostrarAcercaDe(); }}});
}

void VentanaBuscador::InicializarCampos()
{
    for (auto* caja : findChildren<QLineEdit*>())
        caja->clear();
    lstBuscadores_->clear();
}

void VentanaBuscador::MostrarAyuda() { noImplementado(); }
void VentanaBuscador::MostrarAcercaDe() { aviso(acercaDe_); }

void VentanaBuscador::menuConfigurarBuscador_Click()
{
    NombreTablaMostrar = tabla_.toUpper();
    ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), this);
}

const SitioBusqueda* VentanaBuscador::sitioElegido()
{
    QListWidgetItem* item = lstBuscadores_->currentItem();
    if (!item || item->text().isEmpty())
        return nullptr;
    // The table may have changed in the viewer since the list was filled.
    if (!leerSitios())
        return nullptr;
    const SitioBusqueda* s = BuscarSitio(sitios_, item->text());
    if (!s)
        aviso(QStringLiteral("ERROR: El buscador %1 ya no esta en la tabla.").arg(item->text()));
    return s;
}

void VentanaBuscador::abrir(const QString& direccion) { AbrirUrl(direccion); }

// ---------------------------------------------------------------------------

Buscadores::Buscadores(QWidget* padre)
    : VentanaBuscador(QStringLiteral("Buscadores"), QStringLiteral("Buscadores"), QStringLiteral("BuscadoresGenericos"),
                      QStringLiteral("Buscador versión 1.3."), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    QLabel* rotuloLista = ui::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Buscador:"));
    rotuloLista->setToolTip(lstBuscadores_->toolTip());
    rotuloLista->setBuddy(lstBuscadores_);
    izquierda->addWidget(rotuloLista);
    izquierda->addWidget(lstBuscadores_);
    cuerpo->addLayout(izquierda);

    auto* derecha = new QVBoxLayout;
    auto* marco = new QGroupBox(QStringLiteral("Seleccione buscadores: "), this);
    marco->setObjectName(QStringLiteral("Frame1"));
    auto* opciones = new QHBoxLayout(marco);
    auto* grupo = new QButtonGroup(this);
    const struct {
        const char* nombre;
        const char* texto;
        void (Buscadores::*cargar)();
    } filas[] = {
        {"optTodos", "Todos", &Buscadores::CargarTodos},
        {"optIngleses", "Ingleses", &Buscadores::CargarIngleses},
        {"optEspanoles", "Españoles", &Buscadores::CargarEspanoles},
        {"optVascos", "Vascos", &Buscadores::CargarVascos},
        {"optOtros", "Otros", &Buscadores::CargarOtros},
    };
    for (const auto& f : filas) {
        auto* o = new QRadioButton(QString::fromUtf8(f.texto), marco);
        o->setObjectName(QString::fromLatin1(f.nombre));
        grupo->addButton(o);
        opciones->addWidget(o);
        const auto metodo = f.cargar;
        connect(o, &QRadioButton::clicked, this, [this, metodo] { (this->*metodo)(); });
        if (QLatin1String(f.nombre) == QLatin1String("optTodos"))
            optTodos_ = o;
        if (QLatin1String(f.nombre) == QLatin1String("optVascos"))
            optVascos_ = o;
    }
    derecha->addWidget(marco);
    QLabel* rotuloTexto = ui::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Introduzca información a buscar:"));
    rotuloTexto->setToolTip(QStringLiteral("Cadena a buscar en el buscador seleccionado"));
    txtCadenaBuscar_ = ui::cajaTexto(this, QStringLiteral("txtCadenaBuscar"),
                                     QStringLiteral("Información a buscar en el buscador seleccionado"));
    rotuloTexto->setBuddy(txtCadenaBuscar_);
    derecha->addWidget(rotuloTexto);
    derecha->addWidget(txtCadenaBuscar_);
    QPushButton* cmdBuscar = ui::boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"), true);
    cmdBuscar->setToolTip(QStringLiteral("Buscar en el buscador seleccionado la cadena de texto introducida"));
    connect(cmdBuscar, &QPushButton::clicked, this, &Buscadores::ProcesoBuscar);
    derecha->addWidget(cmdBuscar, 0, Qt::AlignRight);
    derecha->addStretch();
    cuerpo->addLayout(derecha);
    capa->addLayout(cuerpo);

    ponerBarra(capa,
               {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), [this] { InicializarCampos(); }}},
               [this] { ProcesoBuscar(); }, [this] { ProcesoBuscar(); });
    // "Seleccionar" is a submenu of "Herramientas".
    if (auto* herramientas = findChild<QMenu*>(QStringLiteral("menuHerramientas"))) {
        QMenu* seleccionar = herramientas->addMenu(QStringLiteral("&Seleccionar"));
        seleccionar->setObjectName(QStringLiteral("menuSeleccionar"));
        const auto entrada = [&](const char* texto, const char* nombre, std::function<void()> f) {
            QAction* a = seleccionar->addAction(QString::fromUtf8(texto));
            a->setObjectName(QString::fromLatin1(nombre));
            connect(a, &QAction::triggered, this, f);
        };
        entrada("&Todos", "menuTodos", [this] {
            CargarTodos();
            optTodos_->setChecked(true);
        });
        entrada("&Ingleses", "menuIngleses", [this] { CargarIngleses(); });
        entrada("&Españoles", "menuEspanoles", [this] { CargarEspanoles(); });
        entrada("&Vascos", "menuVascos", [this] {
            CargarVascos();
            optVascos_->setChecked(true);
        });
    }
    setTextosLog(QStringLiteral("Entrada a buscadores"), QStringLiteral("Salida de buscadores"));
    fijarTamano(7000);
}

void Buscadores::cargarGrupo(const char* grupo)
{
    const QString g = QString::fromLatin1(grupo);
    cargar([g](const SitioBusqueda& s) { return s.regla == g; });
}

void Buscadores::CargarTodos() { cargar([](const SitioBusqueda&) { return true; }); }
void Buscadores::CargarIngleses() { cargarGrupo("ingles"); }
void Buscadores::CargarEspanoles() { cargarGrupo("espanol"); }
void Buscadores::CargarVascos() { cargarGrupo("vasco"); }
void Buscadores::CargarOtros() { cargarGrupo("otros"); }

QString Buscadores::direccionBusqueda()
{
    const SitioBusqueda* s = sitioElegido();
    if (!s)
        return {};
    const bool mas = s->espacios == QLatin1String("+");
    return Reemplazar(s->plantilla, CodificarBusqueda(txtCadenaBuscar_->text(), mas));
}

void Buscadores::ProcesoBuscar()
{
    const QString direccion = direccionBusqueda();
    if (!direccion.isEmpty())
        abrir(direccion);
}

// ---------------------------------------------------------------------------

QStringList BuscadorCoches::Marcas()
{
    return {QStringLiteral("ALFA ROMEO"), QStringLiteral("ASTON MARTIN"), QStringLiteral("AUDI"),
            QStringLiteral("BENTLEY"),    QStringLiteral("BMW"),          QStringLiteral("CADILLAC"),
            QStringLiteral("CHREVROLET"), QStringLiteral("CHRYSLER"),     QStringLiteral("CITROEN"),
            QStringLiteral("DAEWOO"),     QStringLiteral("FERRARI"),      QStringLiteral("FIAT"),
            QStringLiteral("FORD"),       QStringLiteral("GALLOPER"),     QStringLiteral("HONDA"),
            QStringLiteral("HYUNDAI"),    QStringLiteral("JAGUAR"),       QStringLiteral("KIA"),
            QStringLiteral("LANCIA"),     QStringLiteral("LEXUS"),        QStringLiteral("LOTUS"),
            QStringLiteral("MASERATI"),   QStringLiteral("MAZDA"),        QStringLiteral("MERCEDES"),
            QStringLiteral("MG"),         QStringLiteral("MINI"),         QStringLiteral("MITSUBISHI"),
            QStringLiteral("MORGAN"),     QStringLiteral("NISSAN"),       QStringLiteral("OPEL"),
            QStringLiteral("PEUGEOT"),    QStringLiteral("PORCHE"),       QStringLiteral("RENAULT"),
            QStringLiteral("ROLLS-Royce"), QStringLiteral("ROVER"),       QStringLiteral("SAAB"),
            QStringLiteral("SEAT"),       QStringLiteral("SKODA"),        QStringLiteral("SMART"),
            QStringLiteral("SUBARU"),     QStringLiteral("SUZUKI"),       QStringLiteral("TOYOTA"),
            QStringLiteral("VOLKSWAGEN"), QStringLiteral("VOLVO")};
}

BuscadorCoches::BuscadorCoches(QWidget* padre)
    : VentanaBuscador(QStringLiteral("BuscadorCoches"), QStringLiteral("Buscador de coches"),
                      QStringLiteral("BuscadoresCoches"), QStringLiteral("Buscador de coches versión 1.2."), padre)
{
    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(lstBuscadores_);
    auto* derecha = new QVBoxLayout;
    cbMarcas_ = new QComboBox(this);
    cbMarcas_->setObjectName(QStringLiteral("cbMarcas"));
    cbMarcas_->setEditable(true);
    cbMarcas_->setInsertPolicy(QComboBox::NoInsert);
    cbMarcas_->setAccessibleName(QStringLiteral("Marca"));
    cbMarcas_->setToolTip(QStringLiteral("Marca"));
    derecha->addWidget(cbMarcas_);
    QPushButton* cmdBuscar = ui::boton(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"), true);
    connect(cmdBuscar, &QPushButton::clicked, this, &BuscadorCoches::ProcesoBuscar);
    derecha->addWidget(cmdBuscar);
    derecha->addStretch();
    cuerpo->addLayout(derecha);
    capa->addLayout(cuerpo);
    // The menu entries "Buscar" and "Inicializar" of this window do nothing.
    ponerBarra(capa, {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), [] {}}},
               [this] { ProcesoBuscar(); }, [] {});
    setTextosLog(QStringLiteral("Entrada a buscador de coches"), QStringLiteral("Salida de buscador de coches"));
    CargarMarcas();
    CargarBuscadores();
    fijarTamano(5000);
}

void BuscadorCoches::CargarMarcas()
{
    cbMarcas_->addItems(Marcas());
    cbMarcas_->setCurrentIndex(-1);
    cbMarcas_->setEditText(QString());
}

void BuscadorCoches::CargarBuscadores() { cargar([](const SitioBusqueda&) { return true; }); }

QString BuscadorCoches::direccionBusqueda()
{
    const SitioBusqueda* s = sitioElegido();
    if (!s)
        return {};
    return Reemplazar(s->plantilla, Poner20(AplicarMayusculas(cbMarcas_->currentText(), s->regla)));
}

void BuscadorCoches::ProcesoBuscar()
{
    const QString direccion = direccionBusqueda();
    if (!direccion.isEmpty())
        abrir(direccion);
}

} // namespace kov::internet

KOV_REGISTRAR_VENTANA(kov::internet::Buscadores, "Buscadores", "Buscadores");
KOV_REGISTRAR_VENTANA(kov::internet::BuscadorCoches, "BuscadorCoches", "Buscador de coches");
