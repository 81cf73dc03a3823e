#include "SecuenciasRejilla.h"

#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "base/Numeros.h"
#include "histories/core/CamposHistorico.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/BancoPruebas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QDebug>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>
#include <random>

namespace kovtest::secuencias {

namespace {

using kov::bd::ModeloTabla;
using kov::bd::RejillaEnlazada;

// ---------------------------------------------------------------------------
// The windows

Orden orden(const char* accion, const char* texto, Orden::Efecto efecto = Orden::Ninguno, const char* campo = "")
{
    return Orden{QString::fromUtf8(accion), QString::fromUtf8(texto), efecto, QString::fromUtf8(campo)};
}

QList<Perfil> crearPerfiles()
{
    const Orden borrar = orden("Toolbar1_Borrar", "Borrar registro actual", Orden::Borra);
    const Orden menuBorrar = orden("menuBorrarRegistro", "Herramientas > Borrar registro", Orden::Borra);
    const Orden calcular = orden("Toolbar1_Calcular", "Calcular");
    const Orden actualizar = orden("menuActualizarCambios", "Actualizar cambios");
    const Orden soloLectura = orden("clic:chkModoSoloLectura", "Modo solo lectura");
    QList<Perfil> l;
    l << Perfil{QStringLiteral("MostrarTabla Glosario"), QStringLiteral("MostrarTabla"), QStringLiteral("Glosario"),
                {QStringLiteral("INSERT INTO Glosario (CODREG, NOMBRE, DESCRIPCION) VALUES (-1, 'Negativo', "
                                "'Registro de clave negativa')")},
                {soloLectura},
                QStringLiteral("clic:cmdAceptar")};
    l << Perfil{QStringLiteral("Tablas PruebasPropias"), QStringLiteral("Tablas"), QStringLiteral("PruebasPropias"),
                {},
                {soloLectura},
                QStringLiteral("clic:cmdAceptar")};
    l << Perfil{QStringLiteral("MiniGes Agenda"), QStringLiteral("MiniGes"), QStringLiteral("Agenda"),
                {QStringLiteral("INSERT INTO Agenda (CODREG, NOMBRE, APELLIDOS) VALUES (1, 'Luis', 'García'), "
                                "(2, 'Eva', 'López'), (3, 'Ana', 'Ruiz'), (4, 'Anabel', 'Sanz'), "
                                "(-3, 'Marta', 'Gil')")},
                {orden("buscar:NOMBRE=Ana", "Buscar NOMBRE = Ana"),
                 orden("clic:cmdMostrarTodos", "Mostrar todos"), orden("clic:chkSoloLectura", "Solo lectura")},
                QStringLiteral("menuSalir")};
    l << Perfil{QStringLiteral("HistoricoConsumos"), QStringLiteral("HistoricoConsumos"), QStringLiteral("Consumos"),
                {},
                {borrar, orden("menuProcesoBorrar", "Herramientas > Borrar registro", Orden::Borra), calcular,
                 actualizar, soloLectura,
                 orden("menuConvertirCeldaPesetas", "Convertir celda a pesetas", Orden::EscribeCampo, "COSTE"),
                 orden("menuOrdenarPorLitros", "Ordenar por > Litros"),
                 orden("menuOrdenarPorFecha", "Ordenar por > Fecha"), orden("menuSinOrden", "Ordenar por > Sin orden")},
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNRecargas")};
    l << Perfil{QStringLiteral("HistoricoPeajes"), QStringLiteral("HistoricoPeajes"), QStringLiteral("Peajes"),
                {},
                {borrar, menuBorrar, calcular, actualizar, soloLectura,
                 orden("menuConvertirCeldaEuros", "Convertir celda a euros", Orden::EscribeCampo, "IMPORTE"),
                 orden("menuConvertirCeldaPesetas", "Convertir celda a pesetas", Orden::EscribeCampo, "IMPORTE")},
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNpeajes")};
    l << Perfil{QStringLiteral("HistoricoTuning"), QStringLiteral("HistoricoTuning"), QStringLiteral("Tuning"),
                {},
                {borrar, orden("menuBorrarRegistro", "Herramientas > Borrar registro", Orden::BorraSinPregunta),
                 calcular, orden("menuActualizar", "Actualizar"), soloLectura},
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNgastos")};
    l << Perfil{QStringLiteral("HistoricoKmPag"), QStringLiteral("HistoricoKmPag"), QStringLiteral("KmPagado"),
                {},
                {borrar, menuBorrar, calcular, orden("menuProcesoActualizar", "Actualizar cambios"), soloLectura,
                 orden("menuCalcularImporte", "Calcular importe", Orden::EscribeCampo, "TOTAL")},
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNrecorridos")};
    l << Perfil{QStringLiteral("HistoricoMantenimiento"), QStringLiteral("HistoricoMantenimiento"),
                QStringLiteral("Mantenimiento"),
                {},
                {borrar, menuBorrar, calcular, actualizar, soloLectura},
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNmantenimientos")};
    l << Perfil{QStringLiteral("Pruebas"), QStringLiteral("Pruebas"), QStringLiteral("Pruebas"),
                {},
                {borrar, menuBorrar, calcular, actualizar, soloLectura,
                 orden("menuOrdenarMarca", "Ordenar por > Marca"),
                 orden("menuOrdenarNºRegistro", "Ordenar por > Nº Registro")},
                // "Nº de pruebas" is the figure of the last search, which a
                // delete or a sort leaves as it is: not checked against the rows.
                QStringLiteral("Toolbar1_Salir")};
    l << Perfil{QStringLiteral("PruebasPropias"), QStringLiteral("PruebasPropias"), QStringLiteral("PruebasPropias"),
                {},
                {borrar, menuBorrar, soloLectura},
                QStringLiteral("Toolbar1_Salir")};
    return l;
}

// ---------------------------------------------------------------------------
// The table as stored

struct Columna {
    QString nombre;
    enum Tipo { Texto, Real, Entero } tipo = Texto;
    bool alias = false; // INTEGER PRIMARY KEY: the rowid itself
    bool fecha = false;
};

struct Lectura {
    bool correcta = false;
    QString error;
    QMap<qint64, QVariantList> filas;
};

QList<Columna> columnasDe(const QSqlDatabase& db, const QString& tabla)
{
    QList<Columna> cols;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kov::bd::citar(tabla)));
    int claves = 0;
    while (q.next()) {
        Columna c;
        c.nombre = q.value(1).toString();
        const QString tipo = q.value(2).toString().toUpper();
        c.tipo = tipo.startsWith(QLatin1String("INT")) ? Columna::Entero
                 : tipo.startsWith(QLatin1String("REAL")) || tipo.startsWith(QLatin1String("DOUBLE"))
                     ? Columna::Real
                     : Columna::Texto;
        c.alias = q.value(5).toInt() == 1 && tipo == QLatin1String("INTEGER");
        claves += q.value(5).toInt() > 0;
        c.fecha = c.nombre.startsWith(QLatin1String("FECHA"), Qt::CaseInsensitive);
        cols << c;
    }
    if (claves != 1)
        for (Columna& c : cols)
            c.alias = false;
    return cols;
}

Lectura leer(const QSqlDatabase& db, const QString& tabla, int columnas)
{
    Lectura l;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT rowid, * FROM %1").arg(kov::bd::citar(tabla)))) {
        l.error = q.lastError().text();
        return l;
    }
    while (q.next()) {
        QVariantList v;
        for (int c = 0; c < columnas; ++c)
            v << q.value(c + 1);
        l.filas.insert(q.value(0).toLongLong(), v);
    }
    l.correcta = true;
    return l;
}

bool esNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

bool vacio(const QVariant& v) { return v.isNull() || !v.isValid() || (!esNumero(v) && v.toString().isEmpty()); }

// Whether value `v` (stored, or held by the grid) is what `tecleado` becomes
// in field `c`. `redondeado` tells a whole-number field given a decimal
// that was rounded.
bool coincide(const Columna& c, const QVariant& v, const QString& tecleado, bool* redondeado = nullptr)
{
    if (tecleado.trimmed().isEmpty())
        return vacio(v);
    if (c.tipo == Columna::Texto) {
        const QString s = v.toString();
        if (s == tecleado || s == tecleado.trimmed())
            return true;
        if (c.fecha)
            if (const auto d = kov::historicos::leerFecha(tecleado))
                return s == kov::historicos::textoFecha(*d);
        return false;
    }
    const std::optional<double> n = kov::num::LeerDoble(tecleado);
    if (!n || !esNumero(v))
        return false;
    const double g = v.toDouble();
    if (c.tipo == Columna::Entero && *n != std::floor(*n)) {
        if (redondeado && std::fabs(g - *n) < 1 && g == std::floor(g))
            *redondeado = true;
        return false;
    }
    return std::fabs(g - *n) <= 1e-9 * std::max(1.0, std::fabs(*n));
}

bool mismoValor(const QVariant& a, const QVariant& b)
{
    if (vacio(a) && vacio(b))
        return a.isNull() == b.isNull();
    if (esNumero(a) && esNumero(b))
        return a.toDouble() == b.toDouble() && (a.typeId() == QMetaType::Double) == (b.typeId() == QMetaType::Double);
    return a.typeId() == b.typeId() && a == b;
}

QString mostrar(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (esNumero(v))
        return kov::num::TextoDoble(v.toDouble());
    const QString s = v.toString();
    return u'\'' + (s.size() > 40 ? s.left(37) + QStringLiteral("...") : s) + u'\'';
}

// ---------------------------------------------------------------------------
// Another program holding the file

class Cerrojo {
public:
    explicit Cerrojo(const QString& ruta)
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNombre);
        db_.setDatabaseName(ruta);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20"));
        db_.open();
        temporizador_.setSingleShot(true);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] {
            soltar();
            if (alSoltarSolo)
                alSoltarSolo();
        });
    }
    ~Cerrojo()
    {
        soltar();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(kNombre);
    }
    QSqlDatabase db() const { return db_; }
    bool tomado() const { return tomado_; }
    bool tomar(int ms)
    {
        if (tomado_)
            return true;
        QSqlQuery q(db_);
        tomado_ = q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        if (tomado_ && ms > 0)
            temporizador_.start(ms);
        return tomado_;
    }
    void soltar()
    {
        temporizador_.stop();
        if (!tomado_)
            return;
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
        tomado_ = false;
        hastaPaso = -1;
    }
    int hastaPaso = -1;
    // The timer let the file go (between two keys, wherever the event loop turned).
    std::function<void()> alSoltarSolo;

private:
    static inline const QString kNombre = QStringLiteral("kovtest-secuencias");
    QSqlDatabase db_;
    QTimer temporizador_;
    bool tomado_ = false;
};

// ---------------------------------------------------------------------------
// The event loop turns: typed cells are written on its next turn.

void girar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click where the button takes it: a check box only on its box and
// caption, wherever its layout stretched it.
void clic(QAbstractButton* b)
{
    QPoint punto = b->rect().center();
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        QStyleOptionButton o;
        o.initFrom(c);
        o.text = c->text();
        punto = c->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, c).center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, punto);
}

QWidget* foco(QWidget* ventana)
{
    QWidget* f = QApplication::focusWidget();
    return f ? f : ventana;
}

// A record as the grid knows it: its rowid, or the new line.
struct Identidad {
    bool valida = false;
    bool nueva = false;
    qint64 rowid = 0;
    bool operator==(const Identidad& o) const
    {
        return valida == o.valida && nueva == o.nueva && (nueva || rowid == o.rowid);
    }
};

QString textoIdentidad(const Identidad& i)
{
    if (!i.valida)
        return QStringLiteral("ningún registro");
    return i.nueva ? QStringLiteral("la fila nueva") : QStringLiteral("el registro de rowid %1").arg(i.rowid);
}

// What the user typed into a cell, followed until it is stored, given up
// or told.
struct Tecleo {
    Identidad id;
    QString campo;
    int columna = -1; // in the snapshot
    QStringList textos;
    int paso = 0;
    QString inicial; // what the cell gave its editor
};

// One sequence being played.
class Secuencia {
public:
    Secuencia(const Perfil& p, unsigned semilla) : p_(p)
    {
        // Each window its own sequence for the same seed.
        unsigned h = 2166136261u;
        for (const QChar ch : p.nombre)
            h = (h ^ ch.unicode()) * 16777619u;
        std::seed_seq mezcla{semilla, h};
        rng_.seed(mezcla);
        r_.ventana = p.nombre;
        r_.semilla = semilla;
    }

    Resultado jugar(int pasos);

private:
    bool abrir();
    void fallo(const QString& regla, const QString& detalle)
    {
        if (!r_.correcto)
            return;
        r_.correcto = false;
        r_.regla = regla;
        r_.detalle = detalle;
    }
    int azar(int n) { return n <= 0 ? 0 : int(rng_() % unsigned(n)); }
    bool probable(int porCiento) { return azar(100) < porCiento; }

    // Where the cursor and the editor are.
    ModeloTabla* modelo() const { return rejilla_ ? qobject_cast<ModeloTabla*>(rejilla_->model()) : nullptr; }
    Identidad identidad(int fila) const;
    QLineEdit* editor() const;
    QModelIndex celdaEditor() const;
    int columnaModelo(const QString& campo) const;
    int columnaLectura(int columnaModelo) const;
    bool focoEnRejilla() const
    {
        QWidget* f = QApplication::focusWidget();
        return f && (f == rejilla_ || rejilla_->isAncestorOf(f));
    }

    // The steps.
    void paso(int k);
    void teclear(const QString& texto);
    void tecla(Qt::Key k, Qt::KeyboardModifiers m, const QString& nombre);
    void clicCelda();
    bool ordenar(const Orden& o);

    // The rules.
    void comprobar(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes,
                   const QString& tipoPaso, const Orden* o, int mensajesAntes);
    void salir();

    const Perfil& p_;
    std::mt19937 rng_;
    Resultado r_;
    std::unique_ptr<Entorno> e_;
    std::unique_ptr<GuionVentanas> guion_;
    std::unique_ptr<Cerrojo> cerrojo_;
    std::unique_ptr<QDialog> ventana_;
    QPointer<RejillaEnlazada> rejilla_;
    QList<Columna> columnas_;
    QList<Tecleo> tecleos_;
    bool respuestaSi_ = true;
    bool terminada_ = false; // the window or its table was left
    int pasoActual_ = -1;    // the entry of `pasos` that names the step being played
    bool salidaConEscape_ = false; // ... with Escape, which gives up what is being typed
    const bool traza_ = qEnvironmentVariableIsSet("KOV_SECUENCIAS_TRAZA");
    // The cell whose editor this step's Escape closed (its record, and its
    // column in the snapshot): what was being typed there is given up.
    struct Escapada {
        Identidad id;
        int columna = -1;
        QString inicial; // what the cell gave that editor
    };
    std::optional<Escapada> escapada_;
};

Identidad Secuencia::identidad(int fila) const
{
    Identidad i;
    ModeloTabla* m = modelo();
    if (!m || fila < 0 || fila >= m->rowCount())
        return i;
    i.valida = true;
    if (m->filaNueva(fila)) {
        i.nueva = true;
        return i;
    }
    const std::optional<qint64> rowid = m->rowidDe(fila);
    if (!rowid)
        return {};
    i.rowid = *rowid;
    return i;
}

QLineEdit* Secuencia::editor() const
{
    if (!rejilla_)
        return nullptr;
    // The open editor is the one line box shown over a cell.
    for (QLineEdit* e : rejilla_->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (e->isVisible())
            return e;
    return nullptr;
}

QModelIndex Secuencia::celdaEditor() const
{
    QLineEdit* e = editor();
    return e ? rejilla_->indexAt(e->geometry().center()) : QModelIndex();
}

int Secuencia::columnaModelo(const QString& campo) const
{
    ModeloTabla* m = modelo();
    return m ? m->record().indexOf(campo) : -1;
}

int Secuencia::columnaLectura(int columnaModelo) const
{
    ModeloTabla* m = modelo();
    if (!m || columnaModelo < 0)
        return -1;
    const QString campo = m->record().fieldName(columnaModelo);
    for (int c = 0; c < columnas_.size(); ++c)
        if (columnas_[c].nombre.compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool Secuencia::abrir()
{
    kov::estado().Configuracion.DatosSoloLectura = 0;
    {
        QSqlQuery q(kov::bd::principal());
        for (const QString& s : p_.preparar)
            if (!q.exec(s)) {
                fallo(QStringLiteral("preparación"), q.lastError().text() + QStringLiteral(": ") + s);
                return false;
            }
    }
    auto& d = e_->dialogos();
    const QString& v = p_.ventana;
    if (v == QLatin1String("MostrarTabla")) {
        kov::NombreTablaMostrar = p_.tabla;
        auto w = std::make_unique<kov::MostrarTabla>();
        w->show();
        d.respuestas.enqueue(kov::ui::vbYes); // the warning of editable mode
        clic(hijo<QCheckBox>(w.get(), "chkModoSoloLectura"));
        rejilla_ = w->dbgTabla();
        ventana_ = std::move(w);
    } else if (v == QLatin1String("Tablas")) {
        ventana_ = abrirVentana(v);
        auto* lista = hijo<QListWidget>(ventana_.get(), "ListaTablas");
        const auto items = lista->findItems(p_.tabla, Qt::MatchFixedString);
        if (items.isEmpty()) {
            fallo(QStringLiteral("preparación"), QStringLiteral("no está la tabla ") + p_.tabla);
            return false;
        }
        const QPoint punto = lista->visualItemRect(items.first()).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        rejilla_ = hijo<RejillaEnlazada>(ventana_.get(), "dbgTabla");
    } else if (v == QLatin1String("MiniGes")) {
        ventana_ = abrirVentana(v);
        auto* combo = hijo<QComboBox>(ventana_.get(), "cbTabla");
        if (combo->currentText() != p_.tabla) {
            combo->setCurrentIndex(combo->findText(p_.tabla));
            emit combo->activated(combo->currentIndex());
        }
        clic(hijo<QCheckBox>(ventana_.get(), "chkSoloLectura"));
        rejilla_ = hijo<RejillaEnlazada>(ventana_.get(), "dbgTabla");
    } else if (v == QLatin1String("Pruebas") || v == QLatin1String("PruebasPropias")) {
        ventana_ = abrirVentana(v);
        rejilla_ = v == QLatin1String("Pruebas") ? hijo<RejillaEnlazada>(ventana_.get(), "dbgHistorico")
                                                 : hijo<RejillaEnlazada>(ventana_.get(), "dbgPruebasPropias");
        auto* casilla = hijo<QCheckBox>(ventana_.get(), "chkModoSoloLectura");
        if (casilla->isChecked())
            clic(casilla);
    } else {
        ventana_ = abrirVentana(v);
        if (ventana_)
            rejilla_ = hijo<RejillaEnlazada>(ventana_.get(), "dbgHistorico");
    }
    if (!ventana_ || !rejilla_) {
        fallo(QStringLiteral("preparación"), QStringLiteral("no se abre la ventana ") + v);
        return false;
    }
    QApplication::setActiveWindow(ventana_.get());
    if (!QTest::qWaitForWindowActive(ventana_.get()) || !modelo() || !rejilla_->permitirEditar()) {
        fallo(QStringLiteral("preparación"), QStringLiteral("la rejilla de %1 no se puede editar").arg(v));
        return false;
    }
    for (const Orden& o : p_.ordenes + QList<Orden>{Orden{p_.salir, QStringLiteral("Salir")}}) {
        const QString a = o.accion;
        const bool hay = a.startsWith(QLatin1String("clic:"))
                             ? ventana_->findChild<QAbstractButton*>(a.mid(5)) != nullptr
                         : a.startsWith(QLatin1String("buscar:")) ? true
                                                                   : ventana_->findChild<QAction*>(a) != nullptr;
        if (!hay) {
            fallo(QStringLiteral("preparación"), QStringLiteral("%1 no tiene la orden %2").arg(v, a));
            return false;
        }
    }
    if (!p_.cuenta.isEmpty() && !ventana_->findChild<QLabel*>(p_.cuenta)) {
        fallo(QStringLiteral("preparación"), QStringLiteral("%1 no tiene la cuenta %2").arg(v, p_.cuenta));
        return false;
    }
    columnas_ = columnasDe(cerrojo_->db(), p_.tabla);
    // The sequence starts with a click on the first cell.
    const QModelIndex primera = rejilla_->model()->index(0, rejilla_->horizontalHeader()->logicalIndex(0));
    QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(primera).center());
    girar();
    d.mensajes.clear();
    return true;
}

void Secuencia::teclear(const QString& texto)
{
    // One key at a time, the event loop turning between them, each to
    // whatever has the focus then (the first key opens the cell's editor).
    // A space that pressed a focused button and was answered ends the
    // step: the checks after it know only one command per step.
    const auto& d = e_->dialogos();
    const qsizetype mensajesAntes = d.mensajes.size();
    for (const QChar ch : texto) {
        if (d.mensajes.size() != mensajesAntes && !qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            break;
        QWidget* w = foco(ventana_.get());
        if (ch.unicode() < 128) {
            QTest::keyClick(w, ch.toLatin1());
        } else {
            // A letter beyond ASCII: its key code is its capital's code point.
            const auto k = static_cast<Qt::Key>(ch.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, w, k, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, foco(ventana_.get()), k, QString(ch), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
}

void Secuencia::tecla(Qt::Key k, Qt::KeyboardModifiers m, const QString& nombre)
{
    r_.pasos << nombre;
    QTest::keyClick(foco(ventana_.get()), k, m);
}

void Secuencia::clicCelda()
{
    QAbstractItemModel* m = rejilla_->model();
    if (!m || m->rowCount() == 0) {
        r_.pasos << QStringLiteral("Clic(rejilla vacía)");
        QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        return;
    }
    QModelIndex i;
    if (probable(35) && rejilla_->currentIndex().isValid()) {
        i = rejilla_->currentIndex(); // the current cell: typing may follow at once
    } else {
        // A cell on screen (rows and columns visible in the viewport).
        const QRect vista = rejilla_->viewport()->rect();
        const int f0 = std::max(0, rejilla_->rowAt(0));
        int f1 = rejilla_->rowAt(vista.height() - 1);
        if (f1 < 0)
            f1 = m->rowCount() - 1;
        QList<int> cols;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!rejilla_->isColumnHidden(c)) {
                const QRect r = rejilla_->visualRect(m->index(f0, c));
                if (r.right() > 0 && r.left() < vista.width() - 4)
                    cols << c;
            }
        if (cols.isEmpty())
            cols << rejilla_->horizontalHeader()->logicalIndex(0);
        i = m->index(f0 + azar(f1 - f0 + 1), cols[azar(int(cols.size()))]);
    }
    const QRect r = rejilla_->visualRect(i);
    const QString campo = m->headerData(i.column(), Qt::Horizontal).toString();
    r_.pasos << QStringLiteral("Clic(fila %1, %2)").arg(i.row() + 1).arg(campo);
    if (!r.intersects(rejilla_->viewport()->rect()))
        return;
    QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, r.center());
}

bool Secuencia::ordenar(const Orden& o)
{
    const QString& a = o.accion;
    r_.pasos << QStringLiteral("[%1]→%2").arg(o.texto, respuestaSi_ ? QStringLiteral("Sí") : QStringLiteral("No"));
    if (a.startsWith(QLatin1String("clic:"))) {
        auto* b = ventana_->findChild<QAbstractButton*>(a.mid(5));
        if (!b || !b->isVisible() || !b->isEnabled())
            return false;
        clic(b);
        return true;
    }
    if (a.startsWith(QLatin1String("buscar:"))) {
        const QString campo = a.mid(7).section(u'=', 0, 0);
        const QString texto = a.mid(7).section(u'=', 1);
        auto* lista = hijo<QListWidget>(ventana_.get(), "lstCampos");
        const auto items = lista->findItems(campo, Qt::MatchFixedString);
        if (items.isEmpty())
            return false;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(items.first()).center());
        auto* caja = hijo<QLineEdit>(ventana_.get(), "txtCadenaBuscar");
        QTest::mouseClick(caja, Qt::LeftButton);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Backspace);
        teclear(texto);
        clic(hijo<QAbstractButton>(ventana_.get(), "cmdBuscar"));
        return true;
    }
    auto* accion = ventana_->findChild<QAction*>(a);
    if (!accion || !accion->isEnabled())
        return false;
    accion->trigger();
    return true;
}

const QStringList& valores()
{
    static const QStringList v{
        QStringLiteral("1.000,5"), QStringLiteral("7,5"),    QStringLiteral("366,7"), QStringLiteral("12.000"),
        QStringLiteral("42"),      QStringLiteral("5000"),   QStringLiteral("-5"),    QStringLiteral("0"),
        QStringLiteral("1.5"),     QStringLiteral("abc"),    QStringLiteral("12abc"), QStringLiteral("1,2,3"),
        QStringLiteral("Autovia"), QStringLiteral("Túnel del Cadí"), QStringLiteral("Ruiz"), QStringLiteral("Eva"),
        QStringLiteral("05/03/2004"), QStringLiteral("31/02/2004"), QStringLiteral("3"), QStringLiteral("185"),
        QString(300, u'x'),        QStringLiteral("Ana"),
    };
    return v;
}

void Secuencia::paso(int k)
{
    auto& d = e_->dialogos();
    // The answer to every question of this step.
    respuestaSi_ = probable(70);
    d.respuestas.clear();
    d.negar = !respuestaSi_;
    if (cerrojo_->tomado() && cerrojo_->hastaPaso == k) {
        cerrojo_->soltar();
        r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
    }

    const Lectura antes = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    if (!antes.correcta) {
        fallo(QStringLiteral("lectura"), antes.error);
        return;
    }
    pasoActual_ = int(r_.pasos.size()); // where this step's keys are written
    const QModelIndex actual = rejilla_->currentIndex();
    const Identidad idAntes = identidad(actual.row());
    const int mensajesAntes = int(d.mensajes.size());
    const QModelIndex editadaAntes = celdaEditor();
    const Identidad identidadAntesEditor = identidad(editadaAntes.row());
    // Whether that editor holds something typed in it (not what the cell gave it).
    bool editorTecleado = false;
    QString inicialEditor;
    if (QLineEdit* ed = editor()) {
        const QVariant dado = ed->property("kovTextoInicial");
        inicialEditor = dado.toString();
        editorTecleado = !dado.isValid() || inicialEditor != ed->text();
    }
    const bool enRejilla = focoEnRejilla();
    QString tipo;
    const Orden* o = nullptr;

    const int dado = azar(100);
    if (dado < 1) {
        tecla(Qt::Key_Insert, Qt::NoModifier, QStringLiteral("Insert"));
    } else if (dado < 22) {
        static const std::pair<Qt::Key, const char*> flechas[] = {
            {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};
        const auto& f = flechas[azar(4)];
        tecla(f.first, Qt::NoModifier, QString::fromLatin1(f.second));
        tipo = QStringLiteral("flecha");
    } else if (dado < 32) {
        const bool atras = probable(35);
        tecla(atras ? Qt::Key_Backtab : Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier,
              atras ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
        tipo = QStringLiteral("tab");
    } else if (dado < 38) {
        const int t = azar(4);
        tecla(t % 2 ? Qt::Key_End : Qt::Key_Home, t >= 2 ? Qt::ControlModifier : Qt::NoModifier,
              QString::fromLatin1(t >= 2 ? "Ctrl+" : "") + (t % 2 ? QStringLiteral("End") : QStringLiteral("Home")));
    } else if (dado < 41) {
        const bool abajo = probable(50);
        tecla(abajo ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier, abajo ? QStringLiteral("PgDn") : QStringLiteral("PgUp"));
    } else if (dado < 48) {
        tecla(Qt::Key_F2, Qt::NoModifier, QStringLiteral("F2"));
    } else if (dado < 66) {
        tipo = QStringLiteral("texto");
        if (probable(12)) {
            r_.pasos << QStringLiteral("Ctrl+A, Backspace");
            QTest::keyClick(foco(ventana_.get()), Qt::Key_A, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QTest::keyClick(foco(ventana_.get()), Qt::Key_Backspace);
        } else {
            const QString t = valores()[azar(int(valores().size()))];
            r_.pasos << (t.size() > 40 ? QStringLiteral("'%1...' (%2 letras)").arg(t.left(10)).arg(t.size())
                                       : u'\'' + t + u'\'');
            teclear(t);
        }
    } else if (dado < 74) {
        tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter"));
    } else if (dado < 78) {
        tecla(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape"));
        tipo = QStringLiteral("escape");
    } else if (dado < 81) {
        tecla(Qt::Key_Delete, Qt::NoModifier, respuestaSi_ ? QStringLiteral("Delete→Sí") : QStringLiteral("Delete→No"));
        tipo = QStringLiteral("suprimir");
    } else if (dado < 90) {
        clicCelda();
    } else if (dado < 97) {
        o = &p_.ordenes[azar(int(p_.ordenes.size()))];
        if (!ordenar(*o))
            o = nullptr;
        tipo = QStringLiteral("orden");
    } else {
        if (cerrojo_->tomado()) {
            cerrojo_->soltar();
            r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
        } else if (probable(50)) {
            const int ms = 5 + azar(80);
            r_.pasos << (cerrojo_->tomar(ms) ? QStringLiteral("{otro programa bloquea el fichero %1 ms}").arg(ms)
                                             : QStringLiteral("{otro programa no pudo bloquear el fichero}"));
        } else {
            const int hasta = k + 1 + azar(6);
            cerrojo_->hastaPaso = hasta;
            r_.pasos << (cerrojo_->tomar(0)
                             ? QStringLiteral("{otro programa bloquea el fichero hasta el paso %1}").arg(hasta + 1)
                             : QStringLiteral("{otro programa no pudo bloquear el fichero}"));
        }
    }
    girar();
    if (!ventana_->isVisible() || (rejilla_->enlace() && rejilla_->enlace()->tabla() != p_.tabla)) {
        // The window or its table was left: the sequence ends here, with
        // what leaving stored checked.
        terminada_ = true;
        salidaConEscape_ = tipo == QLatin1String("escape");
        const Lectura despues = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
        if (despues.correcta)
            comprobar(antes, despues, idAntes, QStringLiteral("salir"), o, mensajesAntes);
        int preguntas = 0;
        for (int i = mensajesAntes; i < d.mensajes.size(); ++i)
            preguntas += d.mensajes[i].botones == kov::ui::Botones::SiNo;
        if (preguntas > 1)
            fallo(QStringLiteral("salir pide más de una respuesta"), d.textosMensajes().mid(mensajesAntes).join(u'|'));
        r_.pasos.last() += ventana_->isVisible() ? QStringLiteral(" (otra tabla)") : QStringLiteral(" (ventana cerrada)");
        return;
    }
    if (traza_)
        qDebug().noquote() << QStringLiteral("paso %1 %2: actual %3,%4 (%5) editor %6 foco %7 filas %8")
                                  .arg(k + 1)
                                  .arg(r_.pasos.last())
                                  .arg(rejilla_->currentIndex().row())
                                  .arg(rejilla_->currentIndex().column())
                                  .arg(textoIdentidad(identidad(rejilla_->currentIndex().row())))
                                  .arg(celdaEditor().isValid() ? QStringLiteral("%1,%2 '%3'")
                                                                     .arg(celdaEditor().row())
                                                                     .arg(celdaEditor().column())
                                                                     .arg(editor()->text().left(20))
                                                               : QStringLiteral("no"))
                                  .arg(QApplication::focusWidget() ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                                         + u' ' + QApplication::focusWidget()->objectName()
                                                                   : QStringLiteral("nada"))
                                  .arg(rejilla_->model() ? rejilla_->model()->rowCount() : -1)
                           << d.textosMensajes().mid(mensajesAntes);

    // Typing goes where the cursor was.
    if (tipo == QLatin1String("texto") && enRejilla && actual.isValid() && rejilla_->permitirEditar()) {
        const QModelIndex celda = editadaAntes.isValid() ? editadaAntes : actual;
        const Identidad id = editadaAntes.isValid() ? identidad(editadaAntes.row()) : idAntes;
        const QModelIndex ahora = celdaEditor();
        if (QLineEdit* ed = editor(); ed && (ahora.row() != celda.row() || ahora.column() != celda.column()))
            fallo(QStringLiteral("lo tecleado va a otra celda"),
                  QStringLiteral("el cursor estaba en %1, campo %2; el editor se abrió en %3, campo %4 con '%5'")
                      .arg(textoIdentidad(id), rejilla_->model()->headerData(celda.column(), Qt::Horizontal).toString(),
                           textoIdentidad(identidad(ahora.row())),
                           rejilla_->model()->headerData(ahora.column(), Qt::Horizontal).toString(), ed->text()));
    }
    // What the open editor holds, when it is not what the cell gave it, is
    // typed: followed until it is stored, given up or told.
    if (QLineEdit* ed = editor()) {
        const QModelIndex celda = celdaEditor();
        const QVariant dado = ed->property("kovTextoInicial");
        const QString inicial = dado.isValid() ? dado.toString() : celda.data(Qt::DisplayRole).toString();
        const int col = columnaLectura(celda.column());
        if (col >= 0) {
            const Identidad id = identidad(celda.row());
            bool hecho = false;
            for (Tecleo& t : tecleos_)
                if (t.id == id && t.columna == col) {
                    if (t.textos.last() != ed->text())
                        t.textos << ed->text();
                    hecho = true;
                }
            if (!hecho && ed->text() != inicial)
                tecleos_ << Tecleo{id, columnas_[col].nombre, col, {ed->text()}, k, inicial};
        }
    }

    const Lectura despues = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    if (!despues.correcta) {
        fallo(QStringLiteral("lectura"), despues.error);
        return;
    }
    escapada_.reset();
    if (tipo == QLatin1String("escape") && editadaAntes.isValid() && editorTecleado && !celdaEditor().isValid())
        escapada_ = Escapada{identidadAntesEditor, columnaLectura(editadaAntes.column()), inicialEditor};
    comprobar(antes, despues, idAntes, tipo, o, mensajesAntes);
}

void Secuencia::comprobar(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes,
                          const QString& tipoPaso, const Orden* o, int mensajesAntes)
{
    auto& d = e_->dialogos();
    QStringList mensajes;
    int preguntas = 0;
    for (int i = mensajesAntes; i < d.mensajes.size(); ++i) {
        mensajes << d.mensajes[i].texto;
        if (d.mensajes[i].botones == kov::ui::Botones::SiNo || d.mensajes[i].botones == kov::ui::Botones::SiNoCancelar)
            ++preguntas;
    }
    const bool confirmado = preguntas > 0 && respuestaSi_;
    if (preguntas > 0 && pasoActual_ >= 0 && pasoActual_ < r_.pasos.size() && !r_.pasos[pasoActual_].contains(u'→'))
        r_.pasos[pasoActual_] += respuestaSi_ ? QStringLiteral("→Sí") : QStringLiteral("→No");
    const QString enMensajes = mensajes.isEmpty() ? QString() : QStringLiteral(" (mensajes: ") + mensajes.join(QStringLiteral(" | ")) + u')';

    // 1. The focus stays in the window.
    const bool alSalir = tipoPaso == QLatin1String("salir");
    QWidget* f = QApplication::focusWidget();
    // A combo box's open list is a window of its own, but part of the combo.
    const auto dentro = [this](QWidget* w) {
        for (; w; w = w->parentWidget())
            if (w == ventana_.get())
                return true;
        return false;
    };
    if (!alSalir && !dentro(f))
        fallo(QStringLiteral("el foco sale de la ventana"),
              QStringLiteral("el foco está en %1").arg(f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName()
                                                        : QStringLiteral("ningún control")));

    // 2. Records renamed: a record whose key is its rowid, given a new key.
    QMap<qint64, qint64> renombrados; // new rowid -> old
    for (auto it = antes.filas.begin(); it != antes.filas.end(); ++it) {
        if (despues.filas.contains(it.key()))
            continue;
        for (const Tecleo& t : tecleos_)
            if (!t.id.nueva && t.id.rowid == it.key() && columnas_[t.columna].alias)
                // The record that appeared with every other field as it was
                // (its key is then checked against what was typed).
                for (auto n = despues.filas.begin(); n != despues.filas.end(); ++n) {
                    if (antes.filas.contains(n.key()) || renombrados.contains(n.key()))
                        continue;
                    // A change typed earlier in that record may be stored
                    // with the new key.
                    bool igual = true;
                    for (int c = 0; c < columnas_.size(); ++c) {
                        if (columnas_[c].alias || mismoValor(n.value().value(c), it.value().value(c)))
                            continue;
                        bool tecleadoAhi = false;
                        for (const Tecleo& u : tecleos_)
                            if (!u.id.nueva && u.id.rowid == it.key() && u.columna == c)
                                for (const QString& s : u.textos)
                                    tecleadoAhi = tecleadoAhi || coincide(columnas_[c], n.value().value(c), s);
                        if (!tecleadoAhi)
                            igual = false;
                    }
                    if (igual) {
                        renombrados.insert(n.key(), it.key());
                        break;
                    }
                }
    }
    QSet<qint64> desde;
    for (auto it = renombrados.begin(); it != renombrados.end(); ++it)
        desde.insert(it.value());

    // 3. Deleted records: the current one, confirmed.
    for (auto it = antes.filas.begin(); it != antes.filas.end(); ++it) {
        if (despues.filas.contains(it.key()) || desde.contains(it.key()))
            continue;
        // Asked and answered Sí (Delete, a delete command, Enter on a
        // focused delete key...), or the one command that deletes unasked.
        const bool aceptado = confirmado || (o && o->efecto == Orden::BorraSinPregunta);
        if (!aceptado)
            fallo(QStringLiteral("registro borrado sin confirmar"),
                  QStringLiteral("desapareció el registro de rowid %1 sin una orden de borrar confirmada%2")
                      .arg(it.key())
                      .arg(enMensajes));
        else if (!(actualAntes.valida && !actualAntes.nueva && actualAntes.rowid == it.key()))
            fallo(QStringLiteral("borrado de otro registro"),
                  QStringLiteral("el cursor estaba en %1 y se borró el registro de rowid %2")
                      .arg(textoIdentidad(actualAntes))
                      .arg(it.key()));
    }

    // 4. Changed cells: typed there, on that record, to that value.
    auto comprobarFila = [&](qint64 idTecleo, const QVariantList& a, const QVariantList& b) {
        for (int c = 0; c < columnas_.size(); ++c) {
            if (mismoValor(a.value(c), b.value(c)))
                continue;
            bool valido = false, redondeado = false, enOtro = false;
            for (const Tecleo& t : tecleos_) {
                if (t.columna != c)
                    continue;
                for (const QString& s : t.textos)
                    if (coincide(columnas_[c], b.value(c), s, &redondeado)) {
                        if (!t.id.nueva && t.id.rowid == idTecleo)
                            valido = true;
                        else
                            enOtro = true;
                    }
            }
            if (o && o->efecto == Orden::EscribeCampo && o->campo.compare(columnas_[c].nombre, Qt::CaseInsensitive) == 0
                && actualAntes.valida && !actualAntes.nueva && actualAntes.rowid == idTecleo)
                valido = true;
            if (valido)
                continue;
            const QString que = QStringLiteral("el registro de rowid %1, campo %2: %3 → %4")
                                    .arg(idTecleo)
                                    .arg(columnas_[c].nombre, mostrar(a.value(c)), mostrar(b.value(c)));
            if (redondeado)
                fallo(QStringLiteral("decimal redondeado en un campo entero"), que + enMensajes);
            else if (enOtro)
                fallo(QStringLiteral("lo tecleado se guarda en otro registro"),
                      que + QStringLiteral(" (se tecleó en otro registro)") + enMensajes);
            else if (o && o->efecto == Orden::EscribeCampo)
                fallo(QStringLiteral("una orden escribe en otro registro"),
                      que + QStringLiteral(" tras [%1] con el cursor en %2").arg(o->texto, textoIdentidad(actualAntes)));
            else
                fallo(QStringLiteral("cambio no tecleado"), que + enMensajes);
        }
    };
    for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it) {
        if (antes.filas.contains(it.key()))
            comprobarFila(it.key(), antes.filas[it.key()], it.value());
        else if (renombrados.contains(it.key()))
            comprobarFila(renombrados[it.key()], antes.filas[renombrados[it.key()]], it.value());
    }

    // 5. New records: what was typed on the new line, nothing else.
    for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it) {
        if (antes.filas.contains(it.key()) || renombrados.contains(it.key()))
            continue;
        bool algo = false;
        for (int c = 0; c < columnas_.size(); ++c) {
            const QVariant v = it.value().value(c);
            bool valido = vacio(v);
            bool redondeado = false, tecleado = false;
            for (const Tecleo& t : tecleos_)
                if (t.id.nueva && t.columna == c) {
                    tecleado = true;
                    for (const QString& s : t.textos)
                        if (coincide(columnas_[c], v, s, &redondeado)) {
                            valido = true;
                            algo = true;
                        }
                }
            if (columnas_[c].alias && v.toLongLong() == it.key() && !tecleado)
                valido = true;
            if (!valido && redondeado)
                fallo(QStringLiteral("decimal redondeado en un campo entero"),
                      QStringLiteral("se guardó un registro nuevo (rowid %1) con %2 = %3%4")
                          .arg(it.key())
                          .arg(columnas_[c].nombre, mostrar(v), enMensajes));
            else if (!valido)
                fallo(QStringLiteral("fila nueva con lo no tecleado"),
                      QStringLiteral("se guardó un registro nuevo (rowid %1) con %2 = %3, que no se tecleó en la fila nueva%4")
                          .arg(it.key())
                          .arg(columnas_[c].nombre, mostrar(v), enMensajes));
        }
        if (!algo)
            fallo(QStringLiteral("fila nueva con lo no tecleado"),
                  QStringLiteral("se guardó un registro nuevo (rowid %1) sin nada tecleado en la fila nueva%2")
                      .arg(it.key())
                      .arg(enMensajes));
        // What was typed on the new line now belongs to that record.
        for (Tecleo& t : tecleos_)
            if (t.id.nueva) {
                t.id.nueva = false;
                t.id.rowid = it.key();
            }
    }
    // The new key of a renamed record (a key may be 0, so no sentinel).
    const auto nuevaClave = [&renombrados](qint64 vieja) -> std::optional<qint64> {
        for (auto it = renombrados.begin(); it != renombrados.end(); ++it)
            if (it.value() == vieja)
                return it.key();
        return std::nullopt;
    };
    for (Tecleo& t : tecleos_)
        if (!t.id.nueva)
            if (const auto n = nuevaClave(t.id.rowid))
                t.id.rowid = *n;

    // 6. Tab and Shift+Tab never take the cursor to another record.
    if (tipoPaso == QLatin1String("tab") && actualAntes.valida && rejilla_) {
        const Identidad ahora = identidad(rejilla_->currentIndex().row());
        Identidad antesAhora = actualAntes;
        if (!antesAhora.nueva)
            if (const auto n = nuevaClave(antesAhora.rowid))
                antesAhora.rowid = *n;
        const bool guardadaAhora = !ahora.nueva && !antes.filas.contains(ahora.rowid);
        const bool aLaNueva = ahora.nueva && !antesAhora.nueva;
        if (ahora.valida && !(ahora == antesAhora) && !guardadaAhora && !aLaNueva)
            fallo(QStringLiteral("Tab salta a otro registro"),
                  QStringLiteral("el cursor estaba en %1 y pasó a %2").arg(textoIdentidad(actualAntes), textoIdentidad(ahora)));
        if (aLaNueva) {
            // Only from the last record.
            ModeloTabla* m = modelo();
            const int fila = m ? m->filaDe(antesAhora.rowid) : -1;
            if (fila >= 0 && fila + 1 < m->rowCount() && !m->filaNueva(fila + 1))
                fallo(QStringLiteral("Tab salta a otro registro"),
                      QStringLiteral("el cursor estaba en %1, que no es el último, y pasó a la fila nueva")
                          .arg(textoIdentidad(actualAntes)));
        }
    }

    // 7. Nothing typed disappears without a word.
    const QModelIndex ed = celdaEditor();
    QLineEdit* editorAbierto = editor();
    ModeloTabla* m = modelo();
    for (int i = int(tecleos_.size()) - 1; i >= 0; --i) {
        const Tecleo& t = tecleos_[i];
        const Columna& c = columnas_[t.columna];
        const int mc = columnaModelo(t.campo);
        // Still being edited.
        if (!alSalir && editorAbierto && ed.isValid() && ed.column() == mc && identidad(ed.row()) == t.id)
            continue;
        // Escape closed its editor: what was typed in it is given up, back
        // to what the cell gave it (an earlier refused text may show again).
        if (escapada_ && escapada_->id == t.id && escapada_->columna == t.columna) {
            // (The cell may give a number written otherwise: 12000 for 12.000.)
            const auto dado = [&](const QString& s) {
                if (s == escapada_->inicial)
                    return true;
                const std::optional<double> n = kov::num::LeerDoble(escapada_->inicial);
                return c.tipo != Columna::Texto && n && coincide(c, QVariant(*n), s);
            };
            QStringList& textos = tecleos_[i].textos;
            while (!textos.isEmpty() && !dado(textos.last()))
                textos.removeLast();
            if (textos.isEmpty()) {
                tecleos_.removeAt(i);
                continue;
            }
        }
        const QString ultimo = t.textos.last();
        // Put back as the cell gave it.
        if (ultimo == t.inicial) {
            tecleos_.removeAt(i);
            continue;
        }
        // Stored.
        if (!t.id.nueva && despues.filas.contains(t.id.rowid)
            && coincide(c, despues.filas[t.id.rowid].value(t.columna), ultimo)) {
            tecleos_.removeAt(i);
            continue;
        }
        // On screen, in its record's cell.
        bool enPantalla = false;
        if (m && mc >= 0 && !alSalir)
            for (int fila = 0; fila < m->rowCount(); ++fila)
                if (identidad(fila) == t.id && coincide(c, m->data(m->index(fila, mc), Qt::EditRole), ultimo))
                    enPantalla = true;
        if (enPantalla)
            continue;
        // An edit given up over an earlier refused one: the cell shows that
        // earlier text again, still waiting to be stored.
        if (m && mc >= 0 && !alSalir) {
            qsizetype antes = -1;
            for (qsizetype k = t.textos.size() - 2; k >= 0 && antes < 0; --k)
                for (int fila = 0; fila < m->rowCount(); ++fila)
                    if (identidad(fila) == t.id && coincide(c, m->data(m->index(fila, mc), Qt::EditRole), t.textos[k]))
                        antes = k;
            if (antes >= 0) {
                tecleos_[i].textos = t.textos.mid(0, antes + 1);
                continue;
            }
        }
        bool dicho = false;
        for (const QString& s : mensajes)
            if (s.contains(t.campo, Qt::CaseInsensitive))
                dicho = true;
        // A command that works the cell out anew (a conversion) stores what
        // was typed first, then changes it.
        const bool rehecho = o && o->efecto == Orden::EscribeCampo
                             && o->campo.compare(t.campo, Qt::CaseInsensitive) == 0 && actualAntes == t.id;
        // The one delete that does not ask gives up a typed new row it stands on.
        // The grid's Delete key gives up a typed new row unasked, as Escape does.
        const bool abandonada = (o && o->efecto == Orden::BorraSinPregunta && actualAntes == t.id)
                                || (tipoPaso == QLatin1String("suprimir") && t.id.nueva && actualAntes == t.id);
        const bool dejado = rehecho || abandonada || tipoPaso == QLatin1String("escape") || (alSalir && salidaConEscape_) || (preguntas > 0 && respuestaSi_)
                            || (!t.id.nueva && !despues.filas.contains(t.id.rowid))
                            || (!t.id.nueva && antes.filas.contains(t.id.rowid)
                                && coincide(c, antes.filas[t.id.rowid].value(t.columna), ultimo));
        if (!dicho && !dejado)
            fallo(QStringLiteral("lo tecleado se pierde sin mensaje"),
                  QStringLiteral("'%1' tecleado en %2 de %3 (paso %4) no está guardado ni en pantalla%5")
                      .arg(ultimo.size() > 40 ? ultimo.left(37) + QStringLiteral("...") : ultimo, t.campo,
                           textoIdentidad(t.id))
                      .arg(t.paso + 1)
                      .arg(enMensajes));
        tecleos_.removeAt(i);
    }

    // 8. The rows shown are the rows stored.
    if (m && !cerrojo_->tomado() && !alSalir) {
        QSet<qint64> mostradas;
        for (int fila = 0; fila < m->rowCount(); ++fila) {
            const Identidad i = identidad(fila);
            if (i.valida && !i.nueva)
                mostradas.insert(i.rowid);
        }
        QSet<qint64> guardadas(despues.filas.keyBegin(), despues.filas.keyEnd());
        // A search or filter shows some of them (the binding's condition says which).
        const bool filtro = rejilla_->enlace() && !rejilla_->enlace()->filtro().isEmpty();
        const bool bien = filtro ? guardadas.contains(mostradas) : mostradas == guardadas;
        if (!bien)
            fallo(QStringLiteral("la rejilla no muestra los registros guardados"),
                  QStringLiteral("la rejilla muestra %1 registros de %2 guardados%3")
                      .arg(mostradas.size())
                      .arg(guardadas.size())
                      .arg(enMensajes));
    }
    // 9. The count beside the grid ("Nº de pruebas", "Num peajes") counts the stored rows.
    if (auto* cuenta = p_.cuenta.isEmpty() ? nullptr : ventana_->findChild<QLabel*>(p_.cuenta);
        cuenta && !alSalir && !cerrojo_->tomado() && rejilla_->enlace() && rejilla_->enlace()->filtro().isEmpty()
        && cuenta->text() != QString::number(despues.filas.size()))
        fallo(QStringLiteral("la cuenta no es la de los registros guardados"),
              QStringLiteral("la cuenta (%1) dice %2 con %3 guardados%4")
                  .arg(p_.cuenta)
                  .arg(cuenta->text())
                  .arg(despues.filas.size())
                  .arg(enMensajes));

    // 10. After a sort, the rows are in the order ticked (a choice answered
    // No is put back as it was).
    if (o && m && !alSalir) {
        std::optional<QString> marcada;
        for (QAction* a : ventana_->findChildren<QAction*>()) {
            if (!a->isCheckable() || !a->isChecked())
                continue;
            for (const kov::pruebas::OrdenPruebas& op : kov::pruebas::OrdenesPruebas())
                if (op.nombre == a->objectName())
                    marcada = op.orden;
            if (!marcada && a->data().isValid()
                && (a->objectName().startsWith(QLatin1String("menuOrdenar")) || a->objectName() == QLatin1String("menuSinOrden")))
                marcada = a->data().toString();
        }
        const bool esOrden = o->accion.startsWith(QLatin1String("menuOrdenar")) || o->accion == QLatin1String("menuSinOrden");
        if (marcada && esOrden) {
            QList<qint64> mostradas;
            for (int fila = 0; fila < m->rowCount(); ++fila)
                if (const Identidad i = identidad(fila); i.valida && !i.nueva)
                    mostradas << i.rowid;
            const QSet<qint64> conjunto(mostradas.cbegin(), mostradas.cend());
            QList<qint64> esperadas;
            QSqlQuery q(cerrojo_->db());
            if (q.exec(QStringLiteral("SELECT rowid FROM %1 ORDER BY %2rowid")
                           .arg(kov::bd::citar(p_.tabla), marcada->isEmpty() ? QString() : *marcada + u',')))
                while (q.next())
                    if (conjunto.contains(q.value(0).toLongLong()))
                        esperadas << q.value(0).toLongLong();
            if (q.isActive() && esperadas != mostradas)
                fallo(QStringLiteral("el orden marcado no es el de las filas"),
                      QStringLiteral("marcado \"%1\", pero las filas no están en ese orden%2")
                          .arg(marcada->isEmpty() ? QStringLiteral("sin orden") : *marcada, enMensajes));
        }
    }
}

void Secuencia::salir()
{
    auto& d = e_->dialogos();
    d.respuestas.clear();
    d.negar = false; // every question answered Sí
    respuestaSi_ = true;
    if (probable(50) && cerrojo_->tomado()) {
        cerrojo_->soltar();
        r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
    }
    const Lectura antes = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    const Identidad actual = identidad(rejilla_->currentIndex().row());
    const int mensajesAntes = int(d.mensajes.size());
    pasoActual_ = int(r_.pasos.size());
    const int modo = azar(3);
    salidaConEscape_ = modo == 0;
    for (int intento = 0; intento < 3 && ventana_->isVisible(); ++intento) {
        if (modo == 0) {
            tecla(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape"));
        } else if (modo == 1) {
            r_.pasos << QStringLiteral("[cerrar la ventana]");
            ventana_->close();
        } else {
            ordenar(Orden{p_.salir, QStringLiteral("Salir")});
        }
        girar();
        if (modo != 0 && intento == 1)
            break;
    }
    int preguntas = 0;
    for (int i = mensajesAntes; i < d.mensajes.size(); ++i)
        if (d.mensajes[i].botones == kov::ui::Botones::SiNo || d.mensajes[i].botones == kov::ui::Botones::SiNoCancelar)
            ++preguntas;
    QStringList mensajes;
    for (int i = mensajesAntes; i < d.mensajes.size(); ++i)
        mensajes << d.mensajes[i].texto;
    if (ventana_->isVisible())
        fallo(QStringLiteral("no se puede salir de la ventana"),
              QStringLiteral("la ventana sigue abierta%1")
                  .arg(mensajes.isEmpty() ? QString() : QStringLiteral(" (mensajes: ") + mensajes.join(QStringLiteral(" | ")) + u')'));
    else if (preguntas > 1)
        fallo(QStringLiteral("salir pide más de una respuesta"), mensajes.join(QStringLiteral(" | ")));
    if (!r_.correcto)
        return;
    // What leaving stored follows the same rules.
    const Lectura despues = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    if (antes.correcta && despues.correcta)
        comprobar(antes, despues, actual, QStringLiteral("salir"), nullptr, mensajesAntes);
}

Resultado Secuencia::jugar(int pasos)
{
    e_ = std::make_unique<Entorno>();
    cerrojo_ = std::make_unique<Cerrojo>(e_->fichero(QStringLiteral("kovalis.mdb")));
    cerrojo_->alSoltarSolo = [this] { r_.pasos << QStringLiteral("{el otro programa suelta el fichero}"); };
    if (abrir()) {
        guion_ = std::make_unique<GuionVentanas>();
        for (int k = 0; k < pasos && r_.correcto && !terminada_; ++k)
            paso(k);
        if (r_.correcto && ventana_ && !terminada_)
            salir();
    }
    guion_.reset();
    if (ventana_) {
        ventana_->hide();
        ventana_.reset();
    }
    girar();
    cerrojo_.reset();
    e_.reset();
    return r_;
}

} // namespace

QList<Perfil> perfiles()
{
    static const QList<Perfil> l = crearPerfiles();
    return l;
}

const Perfil* perfil(const QString& nombre)
{
    static const QList<Perfil> l = perfiles();
    for (const Perfil& p : l)
        if (p.nombre == nombre)
            return &p;
    return nullptr;
}

QString Resultado::informe() const
{
    if (correcto)
        return QString();
    return QStringLiteral("%1, semilla %2: %3: %4\n  pasos: %5")
        .arg(ventana)
        .arg(semilla)
        .arg(regla, detalle, pasos.join(QStringLiteral(", ")));
}

Resultado ejecutar(const Perfil& p, unsigned semilla, int pasos) { return Secuencia(p, semilla).jugar(pasos); }

void prepararEspera(int milisegundos) { kov::bd::fijarEsperaOcupado(milisegundos); }

} // namespace kovtest::secuencias
