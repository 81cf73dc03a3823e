#include "histories/common/FormularioHistorico.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "histories/core/TablaHistorico.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/Controles.h"
#include "kit/DelegadoCeldas.h"
#include "kit/LecturaAlAbrir.h"
#include "kit/core/Celdas.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kov::historicos {

namespace {

QString textoSoloLectura() { return QStringLiteral("ERROR: Modo solo lectura activado."); }

// A command that could not read the rows, with the reason in the program's
// words (a file another program holds is told as busy).
QString textoNoLeidos(const QString& motivo)
{
    return QStringLiteral("ERROR: No se han podido leer los registros: %1.").arg(motivo);
}

// The table read as one while this lives: once its first reading has the
// file, another program cannot take it half way through the reading. A
// file another program holds now is told as busy (ocupada), never read as
// a table with no rows.
class LecturaRetenida {
public:
    explicit LecturaRetenida(QSqlDatabase db) : db_(std::move(db))
    {
        if (!db_.isOpen())
            return;
        propia_ = db_.transaction();
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            error_ = q.lastError();
    }
    ~LecturaRetenida()
    {
        if (propia_)
            db_.commit();
    }
    LecturaRetenida(const LecturaRetenida&) = delete;
    LecturaRetenida& operator=(const LecturaRetenida&) = delete;
    bool ocupada() const { return bd::EsOcupada(error_); }

private:
    QSqlDatabase db_;
    QSqlError error_;
    bool propia_ = false;
};

// Cells of the grid: numbers shown with the decimal comma; what the owner
// types is checked by the field's kind before it reaches the table.
class DelegadoHistorico : public ui::DelegadoCeldas {
public:
    DelegadoHistorico(const DescripcionHistorico& d, bd::Enlace* enlace, QWidget* ventana)
        : ui::DelegadoCeldas(ventana), d_(d), enlace_(enlace), ventana_(ventana)
    {
    }

    QString displayText(const QVariant& valor, const QLocale&) const override { return textoValor(valor); }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* e = ui::DelegadoCeldas::createEditor(padre, o, i);
        e->setAccessibleName(enlace_->nombreCampo(i.column())); // read out as the column being edited
        // The text is read whole when the cell is left: a point can only be
        // told from a thousands mark once the number is complete ("12.000"
        // is 12000, "45.5" is 45,5), and the grid then shows the number read.
        return e;
    }

protected:
    void guardarTecleado(const QString& texto, QAbstractItemModel* modelo, const QModelIndex& i) const override
    {
        const QString campo = enlace_->nombreCampo(i.column());
        const TipoCampo tipo = d_.tipoDe(campo);
        ValorTecleado v = leerTecleado(texto, tipo, campo);
        if (v.valido && tipo == TipoCampo::Clave) {
            const bd::ModeloTabla* m = enlace_->modeloTabla();
            const std::optional<long long> rowid = m ? m->rowidDe(i.row()) : std::nullopt;
            if (bd::ValorRepetido(enlace_->db(), enlace_->tabla(), campo, v.valor, rowid)) {
                v.valido = false;
                v.error = QStringLiteral("ERROR: Ya hay un registro con el valor %1 en el campo %2.")
                              .arg(v.valor.toString(), campo);
            }
        }
        if (!v.valido) {
            // The stored value stays; the cell opens again on what was typed.
            rechazarTecleado(texto, i, v.error);
            return;
        }
        modelo->setData(i, v.valor, Qt::EditRole);
    }

private:
    const DescripcionHistorico& d_;
    bd::Enlace* enlace_;
    QWidget* ventana_;
};

const char* temaDe(Orden o)
{
    switch (o) {
    case Orden::Salir: return "application-exit";
    case Orden::Calcular: return "accessories-calculator";
    case Orden::Guardar: return "document-save";
    case Orden::Imprimir: return "document-print";
    case Orden::Borrar: return "edit-delete";
    case Orden::Ayuda: return "help-contents";
    case Orden::AcercaDe: return "help-about";
    default: return "";
    }
}

QStyle::StandardPixmap reservaDe(Orden o)
{
    switch (o) {
    case Orden::Salir: return QStyle::SP_DialogCloseButton;
    case Orden::Calcular: return QStyle::SP_ComputerIcon;
    case Orden::Guardar: return QStyle::SP_DialogSaveButton;
    case Orden::Imprimir: return QStyle::SP_FileDialogDetailedView;
    case Orden::Borrar: return QStyle::SP_TrashIcon;
    case Orden::Ayuda: return QStyle::SP_DialogHelpButton;
    case Orden::AcercaDe: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_FileIcon;
    }
}

} // namespace

FormularioHistorico::FormularioHistorico(DescripcionHistorico descripcion, QWidget* padre)
    : VentanaComandos(descripcion.nombre, descripcion.titulo, padre), d_(std::move(descripcion)),
      servicio_(d_.nombreErrores.isEmpty() ? d_.nombre : d_.nombreErrores, this)
{
    if (d_.nombreErrores.isEmpty())
        d_.nombreErrores = d_.nombre;
    servicio_.setTextoFalloImpresion(d_.errorImpresion);
    servicio_.setTextoFalloGuardar(d_.nombreErrores + u'(' + d_.procedimientoGuardarFichero +
                                   QStringLiteral("): Error sin determinar") + d_.finErrorGuardarFichero);
    setNombreErrores(d_.nombreErrores);
    enlace_ = new bd::Enlace(this);
    construir();
    cargar();
}

FormularioHistorico::~FormularioHistorico() = default;

void FormularioHistorico::construir()
{
    auto* capa = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    rejilla_ = new bd::RejillaEnlazada(this);
    rejilla_->setObjectName(QStringLiteral("dbgHistorico"));
    rejilla_->setAccessibleName(d_.titulo);
    if (!d_.tooltipRejilla.isEmpty())
        rejilla_->setToolTip(d_.tooltipRejilla);
    rejilla_->setItemDelegate(new DelegadoHistorico(d_, enlace_, this));
    rejilla_->setMinimumSize(ui::twips(6000), ui::twips(4000));
    connect(rejilla_, &bd::RejillaEnlazada::dobleClic, this, [this] { dobleClic(); });
    cuerpo->addWidget(rejilla_, 1);
    cuerpo->addWidget(panelResumen());
    capa->addLayout(cuerpo, 1);

    QList<ui::BotonComando> botones;
    for (const BotonHistorico& b : d_.botones) {
        const Orden o = b.orden;
        botones.append({b.clave, b.tooltip, temaDe(o), reservaDe(o), [this, o] { ejecutar(o); }});
    }
    ponerComandos(capa, {}, botones);

    // Menus with submenus and ticked entries.
    auto* barra = new QMenuBar(this);
    std::function<void(QMenu*, const QList<EntradaHistorico>&)> poner = [&](QMenu* menu,
                                                                             const QList<EntradaHistorico>& entradas) {
        QActionGroup* grupoOrden = nullptr;
        for (const EntradaHistorico& e : entradas) {
            if (e.texto.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            if (!e.submenu.isEmpty()) {
                QMenu* sub = menu->addMenu(e.texto);
                sub->setObjectName(e.nombre);
                sub->menuAction()->setObjectName(e.nombre);
                poner(sub, e.submenu);
                continue;
            }
            QAction* a = menu->addAction(e.texto);
            a->setObjectName(e.nombre);
            const Orden o = e.orden;
            const QString arg = e.argumento;
            if (o == Orden::Ordenar) {
                if (!grupoOrden)
                    grupoOrden = new QActionGroup(menu);
                a->setCheckable(true);
                a->setChecked(arg.isEmpty());
                a->setData(arg);
                grupoOrden->addAction(a);
                accionesOrden_ << a;
            }
            // As every command of the kit's windows: a refusal waiting in the
            // grid is settled first (an order settles it itself, and puts the
            // tick back when the user keeps it).
            connect(a, &QAction::triggered, this, [this, o, arg] {
                if (o == Orden::Ordenar || asentarRejillas(o == Orden::Salir))
                    ejecutar(o, arg);
            });
        }
    };
    for (const MenuHistorico& m : d_.menus) {
        QMenu* menu = barra->addMenu(m.texto);
        menu->setObjectName(m.nombre);
        menu->setAccessibleName(QString(m.texto).remove(u'&'));
        poner(menu, m.entradas);
    }
    delete capa->menuBar();
    capa->setMenuBar(barra);
    fijarTamano(d_.anchoTwips);
}

QWidget* FormularioHistorico::panelResumen()
{
    auto* panel = new QWidget(this);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* rejilla = new QGridLayout;
    int fila = 0;
    for (const EtiquetaHistorico& e : d_.etiquetas) {
        QLabel* texto = ui::etiqueta(panel, e.nombreTexto, e.texto);
        texto->setToolTip(e.tooltip);
        QLabel* valor = ui::etiquetaResultado(panel, e.nombreValor, e.tooltip.isEmpty() ? e.texto : e.tooltip);
        valor->setText(QStringLiteral("0"));
        valor->setMinimumWidth(ui::twips(1200));
        texto->setBuddy(valor);
        valores_.insert(e.nombreValor, valor);
        rejilla->addWidget(texto, fila, 0);
        rejilla->addWidget(valor, fila, 1);
        if (e.tipoUnidad == EtiquetaHistorico::Texto || e.tipoUnidad == EtiquetaHistorico::Moneda) {
            QLabel* unidad = ui::etiqueta(panel, e.nombreUnidad,
                                          e.tipoUnidad == EtiquetaHistorico::Moneda ? QStringLiteral("moneda") : e.unidad);
            if (!e.tooltipUnidad.isEmpty())
                unidad->setToolTip(e.tooltipUnidad);
            if (e.tipoUnidad == EtiquetaHistorico::Moneda)
                monedas_ << unidad;
            rejilla->addWidget(unidad, fila, 2);
        }
        ++fila;
    }
    capa->addLayout(rejilla);
    if (!d_.opciones.isEmpty()) {
        opciones_ = new QButtonGroup(panel);
        for (int i = 0; i < d_.opciones.size(); ++i) {
            auto* o = new QRadioButton(d_.opciones[i].texto, panel);
            o->setObjectName(d_.opciones[i].nombre);
            o->setToolTip(d_.opciones[i].tooltip);
            o->setChecked(i == 0);
            opciones_->addButton(o, i);
            capa->addWidget(o);
        }
    }
    chkModoSoloLectura_ = new QCheckBox(QStringLiteral("Modo solo lectura"), panel);
    chkModoSoloLectura_->setObjectName(QStringLiteral("chkModoSoloLectura"));
    chkModoSoloLectura_->setToolTip(QStringLiteral("Activar/desactivar modo de acceso a la base de datos en solo lectura"));
    connect(chkModoSoloLectura_, &QCheckBox::toggled, this, [this](bool v) {
        // What is being typed is stored (or given up) before the grid turns read-only.
        if (v && !guardarPendiente()) {
            const QSignalBlocker b(chkModoSoloLectura_);
            chkModoSoloLectura_->setChecked(false);
            return;
        }
        enlace_->setSoloLectura(v);
        rejilla_->setSoloLectura(v);
        // The mode changes whatever the file's state; rows it cannot read
        // again now (another program holds the file) are said to be busy.
        refrescar(true, true);
    });
    capa->addWidget(chkModoSoloLectura_);
    capa->addStretch(1);
    return panel;
}

void FormularioHistorico::cargar()
{
    const EstadoAplicacion& st = estado();
    for (QLabel* m : monedas_)
        m->setText(st.Configuracion.Moneda == QLatin1String("Euros") ? QStringLiteral("euros")
                                                                      : QStringLiteral("pesetas"));
    enlace_->setBaseDatos(QDir(st.RutaAplicacion).filePath(QStringLiteral("kovalis.mdb")));
    enlace_->setOrigen(d_.tabla);
    const bool soloLectura = st.Configuracion.DatosSoloLectura != 0;
    // Read-only mode holds from the start, also on an empty table.
    enlace_->setSoloLectura(soloLectura);
    rejilla_->setSoloLectura(soloLectura);
    {
        const QSignalBlocker b(chkModoSoloLectura_);
        chkModoSoloLectura_->setChecked(soloLectura);
    }
    // The rows, once they can be read: a file another program holds is
    // told, and they come when it is free. A table that cannot be opened
    // leaves the window empty.
    lectura_ = new ui::LecturaAlAbrir(enlace_, this, [this] { enlazar(); });
    if (!lectura_->leer(ui::LecturaAlAbrir::Aviso::AlMostrarse))
        contar();
}

void FormularioHistorico::enlazar()
{
    rejilla_->setEnlace(enlace_);
    // A new row is checked as an edited one: its numbers (keys) may not stay empty.
    if (bd::ModeloTabla* m = enlace_->modeloTabla()) {
        QStringList claves;
        for (const QString& campo : d_.campos())
            if (d_.tipoDe(campo) == TipoCampo::Clave)
                claves << campo;
        m->setCamposObligatorios(claves);
    }
    rejilla_->setColumnas(d_.campos());
    rejilla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Columns as wide as their heading and the rows on screen need.
    rejilla_->horizontalHeader()->setResizeContentsPrecision(50);
    rejilla_->resizeColumnsToContents();
    if (QAbstractItemModel* m = enlace_->modelo()) {
        // The count follows every change of the table.
        connect(m, &QAbstractItemModel::modelReset, this, [this] { contar(); });
        connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { contar(); });
    }
    contar();
    if (soloLectura() && d_.abrirEnUltimaSoloLectura)
        rejilla_->irAUltima();
    else
        rejilla_->irAPrimera();
}

void FormularioHistorico::contar()
{
    // A file that cannot be read now (another program holds it) leaves the
    // count shown as it was: no count is no records. Rows still to be read
    // have no count at all.
    const bool esperando = lectura_ && lectura_->esperando();
    const int n = esperando ? -1 : contarFilas(enlace_->db(), d_.tabla);
    if (n < 0 && numeroRegistros_ >= 0 && contado_)
        return;
    numeroRegistros_ = std::max(0, n);
    contado_ = !esperando;
    for (const EtiquetaHistorico& e : d_.etiquetas)
        if (e.tipoUnidad == EtiquetaHistorico::Cuenta)
            if (QLabel* l = valores_.value(e.nombreValor))
                l->setText(esperando ? QString() : QString::number(numeroRegistros_));
}

QString FormularioHistorico::valor(const QString& nombreValor) const
{
    const QLabel* l = valores_.value(nombreValor);
    return l ? l->text() : QString();
}

bool FormularioHistorico::soloLectura() const { return chkModoSoloLectura_->isChecked(); }

void FormularioHistorico::setSoloLectura(bool activo) { chkModoSoloLectura_->setChecked(activo); }

void FormularioHistorico::refrescar(bool alUltimo, bool avisar)
{
    // Rows not read yet (the file was busy as the window opened): read now,
    // or told again that the file is busy.
    if (lectura_ && lectura_->esperando()) {
        if (lectura_->leer(ui::LecturaAlAbrir::Aviso::Ahora) && alUltimo)
            rejilla_->irAUltima();
        return;
    }
    if (enlace_->modelo() == nullptr && !enlace_->db().isOpen())
        return;
    // A new row the user keeps unstored is not lost to a reading of the rows.
    if (!guardarPendiente())
        return;
    const bool leida = enlace_->refrescar();
    rejilla_->refrescar();
    // Rows that could not be read (another program holds the file) stay
    // as they are shown, and so does the cursor.
    if (!leida && enlace_->ocupada()) {
        if (avisar)
            aviso(textoNoLeidos(bd::MotivoRechazo(enlace_->ultimoErrorSql(), QVariant())));
        return;
    }
    if (alUltimo)
        rejilla_->irAUltima();
    contar();
}

bool FormularioHistorico::guardarPendiente() { return rejilla_->guardarPendiente(); }

void FormularioHistorico::ejecutar(Orden orden, const QString& argumento)
{
    // A command on the rows while they are still to be read (the file was
    // busy as the window opened) reads them first, or says the file is
    // still busy and does nothing.
    const bool sinFilas = orden == Orden::Ninguna || orden == Orden::Salir || orden == Orden::ConfigurarImpresora
                          || orden == Orden::EuroCalculadora || orden == Orden::Ayuda || orden == Orden::AcercaDe
                          || orden == Orden::AbrirVentana;
    if (!sinFilas && lectura_ && lectura_->esperando()) {
        if (!lectura_->leer(ui::LecturaAlAbrir::Aviso::Ahora))
            return;
        if (orden == Orden::Actualizar) {
            rejilla_->irAUltima();
            return;
        }
    }
    switch (orden) {
    case Orden::Ninguna: break;
    case Orden::Calcular: ProcesoCalcular(); break;
    case Orden::Actualizar: ProcesoActualizar(); break;
    case Orden::Guardar: ProcesoGuardar(); break;
    case Orden::ConfigurarImpresora: ConfigurarImpresora(); break;
    case Orden::Imprimir: ProcesoImprimir(); break;
    case Orden::Salir: ProcesoSalir(); break;
    case Orden::Borrar: ProcesoBorrar(); break;
    case Orden::BorrarTodos: BorrarTodosRegistros(); break;
    case Orden::ConvertirCeldaEuros: ConvertirCelda(true); break;
    case Orden::ConvertirCeldaPesetas: ConvertirCelda(false); break;
    case Orden::ConvertirTodoEuros: ConvertirTodo(true); break;
    case Orden::ConvertirTodoPesetas: ConvertirTodo(false); break;
    case Orden::EuroCalculadora: ui::RegistroVentanas::abrir(QStringLiteral("EuroCalculadora"), this); break;
    case Orden::Ayuda: MostrarAyuda(); break;
    case Orden::AcercaDe: MostrarAcercaDe(); break;
    case Orden::AbrirVentana: ui::RegistroVentanas::abrir(argumento, this); break;
    case Orden::Ordenar: Ordenar(argumento); break;
    case Orden::BorrarRegistro: BorrarRegistro(); break;
    case Orden::CalcularCelda: CalcularCelda(); break;
    }
}

bool FormularioHistorico::ProcesoCalcular()
{
    if (!d_.calcular)
        return true;
    if (!guardarPendiente())
        return false;
    const ResultadoCalculo r = calculo();
    ponerCalculo(r);
    if (!r.hecho)
        aviso(r.mensaje);
    return r.hecho;
}

ResultadoCalculo FormularioHistorico::calculo() const
{
    ContextoCalculo c;
    c.db = enlace_->db();
    c.tabla = d_.tabla;
    c.orden = orden_;
    c.numeroRegistros = numeroRegistros_;
    c.euros = estado().Configuracion.Moneda == QLatin1String("Euros");
    c.opcion = opciones_ ? std::max(0, opciones_->checkedId()) : 0;
    ResultadoCalculo r;
    if (!c.db.isOpen()) {
        r.mensaje = textoSinDatos();
        return r;
    }
    // A file another program holds is no table without data.
    const LecturaRetenida lectura(c.db);
    if (lectura.ocupada()) {
        r.mensaje = textoNoLeidos(bd::MotivoOcupada());
        return r;
    }
    return d_.calcular(c);
}

void FormularioHistorico::ponerCalculo(const ResultadoCalculo& r)
{
    if (!r.hecho) {
        // No figure of an earlier calculation stays beside the rows that
        // did not produce it; the row count is not a calculated figure.
        for (const EtiquetaHistorico& e : d_.etiquetas)
            if (e.tipoUnidad != EtiquetaHistorico::Cuenta)
                if (QLabel* l = valores_.value(e.nombreValor))
                    l->setText(QStringLiteral("0"));
        return;
    }
    for (auto it = r.valores.begin(); it != r.valores.end(); ++it)
        if (QLabel* l = valores_.value(it.key()))
            l->setText(it.value());
}

std::optional<QStringList> FormularioHistorico::calcularYLeer(bool impresion)
{
    // The calculation first, as its own command does; then the rows, read
    // with it as one, so that the lines are the rows the figures came from.
    const bool calcular = d_.calcular && guardarPendiente();
    std::optional<ResultadoCalculo> r;
    QStringList lineas;
    {
        const LecturaRetenida lectura(enlace_->db());
        if (lectura.ocupada()) {
            aviso(textoNoLeidos(bd::MotivoOcupada()));
            return std::nullopt;
        }
        if (calcular) {
            r = calculo();
            ponerCalculo(*r);
        }
        lineas = impresion ? lineasImpresion() : lineasExportacion();
    }
    if (r && !r->hecho)
        aviso(r->mensaje);
    if (impresion || !d_.calcular)
        return lineas;
    // A summary that could not be worked out is not saved.
    if (!calcular || !r->hecho)
        return std::nullopt;
    return lineas;
}

void FormularioHistorico::ProcesoActualizar() { refrescar(true, true); }

QStringList FormularioHistorico::lineasExportacion() const
{
    const QStringList filas =
        enlace_->db().isOpen()
            ? lineasFilas(enlace_->db(), d_.tabla, d_.exportacion.campos, orden_, d_.exportacion.separadores)
            : QStringList();
    return historicos::lineasExportacion(d_, [this](const QString& n) { return valor(n); }, filas);
}

QStringList FormularioHistorico::lineasImpresion() const
{
    const FormatoExportacion& f = d_.impresion ? *d_.impresion : d_.exportacion;
    const QStringList filas = enlace_->db().isOpen()
                                  ? lineasFilas(enlace_->db(), d_.tabla, f.campos, orden_, f.separadores)
                                  : QStringList();
    QStringList lineas = historicos::lineasExportacion(d_, f, [this](const QString& n) { return valor(n); }, filas);
    if (f.blancoInicial)
        lineas.removeFirst(); // the printout starts at the title
    return lineas;
}

void FormularioHistorico::ProcesoGuardar()
{
    // A summary that could not be worked out is not saved: no dialog, no
    // file; neither are rows that could not be read.
    const std::optional<QStringList> lineas = calcularYLeer(false);
    if (!lineas)
        return;
    // The save service offers the name chosen last in this window again.
    if (servicio_.ProcesoGuardar(*lineas))
        refrescar(false);
}

void FormularioHistorico::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

void FormularioHistorico::ProcesoImprimir()
{
    // Rows that could not be read are not printed as none.
    const std::optional<QStringList> lineas = calcularYLeer(true);
    if (!lineas)
        return;
    servicio_.Imprimir(*lineas, d_.exportacion.titulo);
    refrescar(false);
}

bool FormularioHistorico::comprobarEscritura()
{
    if (soloLectura()) {
        aviso(textoSoloLectura());
        return false;
    }
    return enlace_->modeloTabla() != nullptr;
}

void FormularioHistorico::ProcesoBorrar()
{
    // The record meant is the one the cursor is on as the command is given.
    const bd::Cursor c = rejilla_->cursor();
    // The untouched new-row line has nothing to delete: nothing is asked.
    if (c.en == bd::Cursor::En::LineaNueva)
        return;
    if (PreguntarSeguro(QStringLiteral("          Va a borrar el registro actual. ")) == ui::vbYes)
        BorrarRegistro(c);
}

void FormularioHistorico::BorrarRegistro() { BorrarRegistro(rejilla_->cursor()); }

void FormularioHistorico::BorrarRegistro(const bd::Cursor& c)
{
    if (!comprobarEscritura())
        return;
    // No current record (an empty table, the new-row line): nothing is
    // deleted; a new row typed in and not stored is given up.
    switch (rejilla_->borrarEn(c)) {
    case bd::RejillaEnlazada::Borrado::Nada:
    case bd::RejillaEnlazada::Borrado::Descartada: return;
    case bd::RejillaEnlazada::Borrado::Rechazado:
        aviso(bd::TextoRegistroNoHecho(QStringLiteral("borrar"), enlace_->ultimoError()));
        break;
    case bd::RejillaEnlazada::Borrado::Borrado: break;
    }
    refrescar(false);
}

void FormularioHistorico::BorrarTodosRegistros()
{
    if (!confirmarBorrarTodo())
        return;
    if (!comprobarEscritura())
        return;
    QString error;
    if (!borrarTodas(enlace_->db(), d_.tabla, &error))
        aviso(QStringLiteral("ERROR: No se han podido borrar los registros: %1.").arg(error));
    refrescar(false);
}

bool FormularioHistorico::convertirCampos(bool aEuros, const Registros& registros, QString* error)
{
    // Every amount field at once: all of them or none.
    return convertirImportes(enlace_->db(), d_.tabla, QStringList{d_.campoImporte} + d_.otrosCamposImporte, aEuros,
                             registros, error);
}

void FormularioHistorico::ConvertirTodo(bool aEuros)
{
    if (d_.campoImporte.isEmpty())
        return;
    if (d_.confirmarConversion
        && PreguntarSeguro(aEuros ? QStringLiteral("Va a convertir todas las celdas a euros")
                                  : QStringLiteral("Va a convertir todas las celdas a pesetas")) != ui::vbYes) {
        refrescar(false);
        return;
    }
    if (!comprobarEscritura())
        return;
    if (!guardarPendiente())
        return;
    QString error;
    if (!convertirCampos(aEuros, todosLosRegistros, &error))
        aviso(QStringLiteral("ERROR: No se han podido convertir los importes: %1.").arg(error));
    refrescar(false);
}

std::optional<long long> FormularioHistorico::registroActual()
{
    // The record the cursor is on as the command is given; what else was
    // typed is stored first.
    const bd::Cursor c = rejilla_->cursor();
    if (!c.enRegistro() || !guardarPendiente() || !enlace_->contiene(*c.rowid))
        return std::nullopt;
    return c.rowid;
}

void FormularioHistorico::ConvertirCelda(bool aEuros)
{
    if (d_.campoImporte.isEmpty() || !comprobarEscritura())
        return;
    const std::optional<long long> rowid = registroActual();
    if (!rowid)
        return;
    QString error;
    if (!convertirCampos(aEuros, *rowid, &error))
        aviso(QStringLiteral("ERROR: No se ha podido convertir el importe: %1.").arg(error));
    refrescar(false);
}

void FormularioHistorico::CalcularCelda()
{
    if (!d_.calculoCelda.valor || !comprobarEscritura())
        return;
    const std::optional<long long> rowid = registroActual();
    if (!rowid)
        return; // no stored current record
    const std::optional<QString> texto = d_.calculoCelda.valor(
        [this, r = *rowid](int campo) { return enlace_->valor(r, campo); }, estado().Configuracion.Moneda);
    const ValorTecleado v = texto ? leerTecleado(*texto, d_.tipoDe(d_.calculoCelda.campo), d_.calculoCelda.campo)
                                  : ValorTecleado{};
    if (!v.valido) {
        aviso(textoSinDatos());
        return;
    }
    // The text goes into the cell as if typed, and so to the table.
    if (!enlace_->editar(*rowid)) {
        aviso(textoSinDatos());
        return;
    }
    enlace_->escribir(d_.calculoCelda.campo, v.valor);
    if (!enlace_->actualizar())
        aviso(bd::TextoRegistroNoHecho(QStringLiteral("guardar"), enlace_->ultimoError()));
    refrescar(false);
}

void FormularioHistorico::Ordenar(const QString& orden)
{
    const auto marcar = [this](const QString& o) {
        for (QAction* a : accionesOrden_)
            a->setChecked(a->data().toString() == o);
    };
    // What is typed is stored (or given up) first: kept, the rows keep
    // their order and the menu says so.
    if (!guardarPendiente()) {
        marcar(orden_);
        return;
    }
    enlace_->setOrden(orden);
    if (!enlace_->refrescar()) {
        // The file cannot be read now (another program holds it): the rows
        // shown stay, in the order ticked before.
        const QSqlError error = enlace_->ultimoErrorSql();
        enlace_->setOrden(orden_);
        marcar(orden_);
        aviso(textoNoLeidos(error.isValid() ? bd::MotivoRechazo(error, QVariant()) : enlace_->ultimoError()));
        return;
    }
    orden_ = orden;
    marcar(orden);
    rejilla_->refrescar();
    contar();
}

void FormularioHistorico::MostrarAyuda() { noImplementado(); }

void FormularioHistorico::MostrarAcercaDe() { aviso(d_.acercaDe); }

void FormularioHistorico::dobleClic()
{
    // Only a stored record has anything to show.
    const bd::Cursor c = rejilla_->cursor();
    if (!d_.dobleClic || !c.enRegistro() || !enlace_->contiene(*c.rowid))
        return;
    const QString texto = d_.dobleClic([this, r = *c.rowid](int campo) { return enlace_->valor(r, campo); },
                                       estado().Configuracion.Moneda);
    if (!texto.isEmpty())
        aviso(texto);
}

} // namespace kov::historicos
