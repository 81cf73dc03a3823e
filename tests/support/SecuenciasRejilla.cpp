#include "SecuenciasRejilla.h"

#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace kovtest::secuencias {

// ---------------------------------------------------------------------------
// What a typed text means: the sequences' own reading.

std::optional<double> numeroTecleado(const QString& texto)
{
    QString s = texto.trimmed();
    QString signo;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        signo = s[0] == u'-' ? QStringLiteral("-") : QString();
        s = s.mid(1);
    }
    // 1.234.567,89: a first group of one to three digits not starting with
    // 0, groups of a point and three digits, a decimal comma.
    static const QRegularExpression agrupado(QStringLiteral("^([1-9][0-9]{0,2})((?:\\.[0-9]{3})+)(?:,([0-9]*))?$"));
    // 1234,5 / ,5 / 1234
    static const QRegularExpression sinPuntos(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
    // 1.5 / 0.125: a lone point that groups nothing, no comma.
    static const QRegularExpression punto(QStringLiteral("^([0-9]*)\\.([0-9]*)$"));
    QString entera, fraccion;
    if (const auto m = agrupado.match(s); m.hasMatch()) {
        entera = m.captured(1) + QString(m.captured(2)).remove(u'.');
        fraccion = m.captured(3);
    } else if (const auto m2 = sinPuntos.match(s); m2.hasMatch()) {
        entera = m2.captured(1);
        fraccion = m2.captured(2);
    } else if (const auto m3 = punto.match(s); m3.hasMatch()) {
        entera = m3.captured(1);
        fraccion = m3.captured(2);
    } else {
        return std::nullopt;
    }
    if (entera.isEmpty() && fraccion.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = (signo + (entera.isEmpty() ? QStringLiteral("0") : entera)
                      + (fraccion.isEmpty() ? QString() : u'.' + fraccion))
                         .toDouble(&ok); // QString::toDouble reads the C form
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QString> fechaTecleada(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9]{1,2})[/-]([0-9]{1,2})[/-]([0-9]{4})\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QVariant> valorTecleado(Clase c, const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QVariant();
    switch (c) {
    case Clase::Texto: return QVariant(texto);
    case Clase::Fecha:
        if (const auto f = fechaTecleada(texto))
            return QVariant(*f);
        return std::nullopt;
    case Clase::Real:
        if (const auto n = numeroTecleado(texto))
            return QVariant(*n);
        return std::nullopt;
    case Clase::Entero:
        if (const auto n = numeroTecleado(texto); n && *n == std::floor(*n) && std::fabs(*n) < 2147483648.0)
            return QVariant(static_cast<qlonglong>(*n));
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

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

bool mismoNumero(double a, double b) { return a == b || std::fabs(a - b) <= 1e-13 * std::max(1.0, std::fabs(b)); }

// `x` to `decimales` places, halves away from zero, as a person rounds the
// amount written out with fifteen significant digits (1,005 is 1,01).
double redondeado(double x, int decimales)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const QString e = QString::number(std::fabs(x), 'e', 14); // d.dddddddddddddde+XX
    const qsizetype marca = e.indexOf(u'e');
    const QString digitos = QString(e.left(marca)).remove(u'.');
    const int exponente = e.mid(marca + 1).toInt();
    const int conservar = exponente + 1 + decimales;
    double r = 0;
    if (conservar >= digitos.size()) {
        r = QStringLiteral("%1e%2").arg(digitos).arg(exponente + 1 - int(digitos.size())).toDouble();
    } else if (conservar >= 0) {
        qint64 n = conservar > 0 ? digitos.left(conservar).toLongLong() : 0;
        if (digitos[conservar] >= u'5')
            ++n;
        r = QStringLiteral("%1e%2").arg(n).arg(-decimales).toDouble();
    }
    return x < 0 ? -r : r;
}

} // namespace

std::optional<double> convertido(double importe, bool aEuros)
{
    constexpr double pesetasPorEuro = 166.386;
    const double x = aEuros ? importe / pesetasPorEuro : importe * pesetasPorEuro;
    if (!std::isfinite(x))
        return std::nullopt;
    return redondeado(x, aEuros ? 2 : 0);
}


bool muestra(const QVariant& guardado, const QString& mostrado)
{
    if (guardado.isNull() || !guardado.isValid())
        return mostrado.isEmpty();
    if (!esNumero(guardado))
        return mostrado == guardado.toString();
    // Shown with a decimal comma, no thousands marks, an exponent for the
    // very large and very small ("1,5E+20").
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+(?:,[0-9]+)?(?:E[-+]?[0-9]+)?$"));
    if (!re.match(mostrado).hasMatch())
        return false;
    bool ok = false;
    const double v = QString(mostrado).replace(u',', u'.').toDouble(&ok);
    return ok && mismoNumero(v, guardado.toDouble());
}

namespace {

using kov::bd::ModeloTabla;
using kov::bd::RejillaEnlazada;

// ---------------------------------------------------------------------------
// The windows

Orden orden(const char* accion, const char* texto, Orden::Efecto efecto = Orden::Ninguno, const QString& campoOSql = {})
{
    Orden o{QString::fromUtf8(accion), QString::fromUtf8(texto), efecto, {}, {}};
    if (efecto == Orden::EscribeCampo || efecto == Orden::EscribeTodo)
        o.campo = campoOSql;
    else
        o.sql = campoOSql;
    return o;
}

// The real date of a "dd/mm/yyyy" text, as a text that sorts; anything
// else after every date.
QString ordenFecha(const QString& campo)
{
    return QStringLiteral("(CASE WHEN length(%1) = 10 AND substr(%1, 3, 1) = '/' AND substr(%1, 6, 1) = '/' "
                          "THEN substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2) ELSE '9' || %1 END)")
        .arg(campo);
}

QList<Perfil> crearPerfiles()
{
    const Orden borrar = orden("Toolbar1_Borrar", "Borrar registro actual", Orden::Borra);
    const Orden menuBorrar = orden("menuBorrarRegistro", "Herramientas > Borrar registro", Orden::Borra);
    const Orden soloLectura = orden("clic:chkModoSoloLectura", "Modo solo lectura");
    const Orden borrarTodo = orden("menuBorrarTodosRegistros", "Borrar todos los registros", Orden::BorraTodo);
    const auto convertir = [](const QString& campos, bool celda) {
        QList<Orden> l{orden("menuConvertirTodoEuros", "Convertir todo a euros", Orden::EscribeTodo, campos),
                       orden("menuConvertirTodoPesetas", "Convertir todo a pesetas", Orden::EscribeTodo, campos)};
        if (celda)
            l << orden("menuConvertirCeldaEuros", "Convertir celda a euros", Orden::EscribeCampo, campos)
              << orden("menuConvertirCeldaPesetas", "Convertir celda a pesetas", Orden::EscribeCampo, campos);
        return l;
    };
    // Two records of each history with a negative rowid (the first one
    // stored, and one added before it), so that the one-record commands
    // (the cell conversions, "Calcular importe") meet them among others.
    const auto negativos = [](const char* tabla, const char* campos, const char* valores) {
        return QStringList{
            QStringLiteral("UPDATE %1 SET rowid = -rowid WHERE rowid = (SELECT MIN(rowid) FROM %1)").arg(QString::fromUtf8(tabla)),
            QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (-7, %3)")
                .arg(QString::fromUtf8(tabla), QString::fromUtf8(campos), QString::fromUtf8(valores))};
    };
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
                // The search finds the names that hold the text in the box, whatever the case.
                {orden("buscar:NOMBRE=Ana", "Buscar NOMBRE = Ana", Orden::Busca, QStringLiteral("NOMBRE LIKE '%%1%'")),
                 orden("clic:cmdMostrarTodos", "Mostrar todos", Orden::MuestraTodo),
                 orden("clic:chkSoloLectura", "Solo lectura")},
                QStringLiteral("menuSalir")};
    l << Perfil{QStringLiteral("HistoricoConsumos"), QStringLiteral("HistoricoConsumos"), QStringLiteral("Consumos"),
                negativos("Consumos", "\"NºRECARGA\", FECHA, LITROS, KM, COSTE, TIPO",
                          "900, '02/01/2004', 41.5, 600, 1234.56, 'Gasóleo'"),
                QList<Orden>{borrar, orden("menuProcesoBorrar", "Herramientas > Borrar registro", Orden::Borra), soloLectura,
                 borrarTodo,
                 orden("menuSinOrden", "Ordenar por > Sin orden", Orden::Ordena, QString()),
                 orden("menuOrdenarPorNRecarga", "Ordenar por > Nº de recarga", Orden::Ordena, QStringLiteral("\"NºRECARGA\"")),
                 orden("menuOrdenarPorFecha", "Ordenar por > Fecha", Orden::Ordena, ordenFecha(QStringLiteral("FECHA"))),
                 orden("menuOrdenarPorLitros", "Ordenar por > Litros", Orden::Ordena, QStringLiteral("LITROS DESC")),
                 orden("menuOrdenarPorKilometros", "Ordenar por > Kilometros", Orden::Ordena, QStringLiteral("KM DESC")),
                 orden("menuOrdenarPorCoste", "Ordenar por > Coste", Orden::Ordena, QStringLiteral("COSTE DESC"))}
                    + convertir(QStringLiteral("COSTE"), true),
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNRecargas"), true};
    l << Perfil{QStringLiteral("HistoricoPeajes"), QStringLiteral("HistoricoPeajes"), QStringLiteral("Peajes"),
                negativos("Peajes", "CODREG, FECHA, CONCEPTO, IMPORTE", "900, '02/01/2004', 'Negativo', 1234.56"),
                QList<Orden>{borrar, menuBorrar, soloLectura, borrarTodo} + convertir(QStringLiteral("IMPORTE"), true),
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNpeajes"), true};
    l << Perfil{QStringLiteral("HistoricoTuning"), QStringLiteral("HistoricoTuning"), QStringLiteral("Tuning"),
                negativos("Tuning", "CODREG, FECHA, DESCRIPCION, IMPORTE", "900, '02/01/2004', 'Negativo', 1234.56"),
                QList<Orden>{borrar, orden("menuBorrarRegistro", "Herramientas > Borrar registro", Orden::BorraSinPregunta),
                             soloLectura, borrarTodo}
                    + convertir(QStringLiteral("IMPORTE"), true),
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNgastos"), true};
    l << Perfil{QStringLiteral("HistoricoKmPag"), QStringLiteral("HistoricoKmPag"), QStringLiteral("KmPagado"),
                negativos("KmPagado", "\"NºREG\", FECHA, KMS, IMPORTE, TOTAL", "900, '02/01/2004', 120, 0.19, 22.8"),
                QList<Orden>{borrar, menuBorrar, soloLectura, borrarTodo,
                             orden("menuCalcularImporte", "Calcular importe", Orden::EscribeCampo, QStringLiteral("TOTAL"))}
                    + convertir(QStringLiteral("IMPORTE,TOTAL"), false),
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNrecorridos"), true};
    l << Perfil{QStringLiteral("HistoricoMantenimiento"), QStringLiteral("HistoricoMantenimiento"),
                QStringLiteral("Mantenimiento"),
                negativos("Mantenimiento", "\"NºMANTEN\", FECHA, IMPORTE, DESCRIPCION", "900, '02/01/2004', 1234.56, 'Negativo'"),
                QList<Orden>{borrar, menuBorrar, soloLectura, borrarTodo} + convertir(QStringLiteral("IMPORTE"), false),
                QStringLiteral("Toolbar1_Salir"), QStringLiteral("lblNmantenimientos"), true};
    QList<Orden> pruebas{borrar, menuBorrar, soloLectura};
    // The test bench's sorts, each by one column (none: as stored).
    const std::pair<const char*, const char*> ordenesBanco[] = {
        {"menuOrdenarNºRegistro", ""},
        {"menuOrdenarMarca", "MARCA"},
        {"menuOrdenarModelo", "MODELO"},
        {"menuOrdenarPotenciaOficial", "POTENCIAOFICIAL"},
        {"menuOrdenarVelocidadMaxima", "VELMAXOFICIAL"},
        {"menuOrdenarPotenciaMaxima", "POTENCIAMAXIMA"},
        {"menuOrdenarAceleracion100km", "ACEL0100KM"},
        {"menuOrdenarAceleracion400m", "ACEL0400M"},
        {"menuOrdenarAceleracion1000m", "ACEL01000M"},
        {"menuOrdenarRecuperacion4º", "\"REC80-120-4º\""},
        {"menuOrdenarRecuperacion5º", "\"REC80-120-5º\""},
        {"menuOrdenarConsumoCarretera", "CONSUMOCARRETERA"},
        {"menuOrdenarConsumoAutopista", "CONSUMOAUTOPISTA"},
        {"menuOrdenarConsumoCiudad", "CONSUMOCIUDAD"},
        {"menuOrdenarCombustible", "COMBUSTIBLE"},
        {"menuOrdenarTipo", "TIPO"},
    };
    for (const auto& [accion, columna] : ordenesBanco)
        pruebas << orden(accion, accion, Orden::Ordena, QString::fromUtf8(columna));
    l << Perfil{QStringLiteral("Pruebas"), QStringLiteral("Pruebas"), QStringLiteral("Pruebas"),
                {},
                pruebas,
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
// What the sequences reached

struct Alcance {
    QMap<QString, QMap<QString, int>> veces;  // window -> what -> times
    QMap<QString, QStringList> ordenes;        // window -> its commands
    QMap<QString, QStringList> rutas;          // window -> rare paths it must reach
    int secuencias = 0;
};

Alcance& alcance()
{
    static Alcance a;
    return a;
}

void anotar(const QString& ventana, const QString& que) { ++alcance().veces[ventana][que]; }

// ---------------------------------------------------------------------------
// The table as stored

struct Columna {
    QString nombre;
    enum Tipo { Texto, Real, Entero } tipo = Texto;
    bool alias = false; // INTEGER PRIMARY KEY: the rowid itself
    Clase clase = Clase::Texto;
};

struct Lectura {
    bool correcta = false;
    QString error;
    QMap<qint64, QVariantList> filas;
};

QList<Columna> columnasDe(const QSqlDatabase& db, const QString& tabla, bool fechas)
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
        c.clase = c.tipo == Columna::Entero ? Clase::Entero
                  : c.tipo == Columna::Real ? Clase::Real
                  : fechas && c.nombre.startsWith(QLatin1String("FECHA"), Qt::CaseInsensitive) ? Clase::Fecha
                                                                                              : Clase::Texto;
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

// Whether value `v` (stored, or held by the grid) is what `tecleado` means
// in field `c`. `redondeado` tells a whole-number field given a decimal
// that was rounded.
bool coincide(const Columna& c, const QVariant& v, const QString& tecleado, bool* redondeado = nullptr)
{
    const std::optional<QVariant> e = valorTecleado(c.clase, tecleado);
    if (!e) {
        if (c.clase == Clase::Entero && redondeado && esNumero(v))
            if (const auto n = numeroTecleado(tecleado); n && std::fabs(v.toDouble() - *n) < 1
                                                          && v.toDouble() == std::floor(v.toDouble()))
                *redondeado = true;
        return false;
    }
    if (e->isNull())
        return vacio(v);
    if (v.isNull() || !v.isValid())
        return false; // an empty cell of a numeric type is not 0
    if (c.clase == Clase::Texto || c.clase == Clase::Fecha) {
        const QString s = v.toString();
        return !esNumero(v) && (s == e->toString() || s == e->toString().trimmed());
    }
    return esNumero(v) && mismoNumero(v.toDouble(), e->toDouble());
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
        return QString::number(v.toDouble(), 'g', 17);
    const QString s = v.toString();
    return u'\'' + (s.size() > 40 ? s.left(37) + QStringLiteral("...") : s) + u'\'';
}

QString corto(const QString& s) { return s.size() > 40 ? s.left(37) + QStringLiteral("...") : s; }

// Whether command `o` converts amounts (to euros or to pesetas).
bool esConversion(const Orden* o) { return o && o->accion.startsWith(QLatin1String("menuConvertir")); }

// Whether command `o` writes field `campo`.
bool escribe(const Orden* o, const QString& campo)
{
    if (!o || (o->efecto != Orden::EscribeCampo && o->efecto != Orden::EscribeTodo))
        return false;
    for (const QString& c : o->campo.split(u','))
        if (c.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The kind of a question, whatever field, value or record it names: its
// last sentence, from its last opening mark, without digits.
QString clasePregunta(const QString& texto)
{
    QString q = texto.section(u'\n', -1).trimmed();
    if (const int i = q.lastIndexOf(u'¿'); i >= 0)
        q = q.mid(i);
    q.remove(QRegularExpression(QStringLiteral("[0-9]")));
    return corto(q.simplified());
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
        if (tomado_) {
            if (ms <= 0)
                temporizador_.stop(); // held now until let go
            return true;
        }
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

void clic(QAbstractButton* b) { clicEnBoton(b); }

QWidget* foco(QWidget* ventana)
{
    QWidget* f = QApplication::focusWidget();
    return f ? f : ventana;
}

// A record as the sequence knows a row: the stored record at that place
// of its own reading of the table (its rowid), or the new line after them.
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
    int fila = -1;      // the row its record showed in when it was typed
    bool deNuevo = false; // its editor was closed again with the same text
};

// A cell written: its editor closed (not by Escape) with a text its field
// takes, emptied too, or opened again on a change waiting in it and closed
// with the same text. The last one written in a record is the field last
// typed there, which a busy file's refusal of the whole row names.
struct Escrito {
    Identidad id;
    int columna = -1;
    int paso = 0;
};

// What a step gave up, and where: a cell (an Escape on its editor) or a
// whole record (an Escape or Delete on a new row or refused change, the
// delete that does not ask).
struct Abandono {
    Identidad id;
    int columna = -1; // -1: every cell of the record
};

// One step to play.
struct Paso {
    enum Tipo { Tecla, Texto, Vaciar, Clic, Mandato, Cerrojo, Reabrir } tipo = Tecla;
    Qt::Key tecla = Qt::Key_unknown;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    QString nombre;
    QString texto;
    int orden = -1;                 // Mandato: index in the window's commands
    std::optional<bool> respuesta;  // fixed answer to its questions
    bool sobreRechazo = false;      // planned over a text its field refused
    QString clase;                  // "flecha", "tab", "texto", "escape", "suprimir", "orden"
    QString marca;                  // in a planned run: "registro", "fin", "tab-nueva"...
    bool siQueda = false;           // played only while the row holds something typed
};

// One sequence being played.
class Secuencia {
public:
    Secuencia(const Perfil& p, unsigned semilla) : p_(p), semilla_(semilla)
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
    bool abrir(bool preparar, bool ocupada = false);
    bool esperarFilas();
    bool leeAlAbrir() const;
    void cerrarVentana();
    bool reabrir(bool ocupada);
    // The record window the grid opens (Enter, double click): its name, and
    // what is done in it (typed into when the grid is read-only, then Escape).
    QString ficha() const;
    void enFicha(QDialog* d);
    void ponerFicha();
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

    // The rows as the sequence expects them: its own reading of the table,
    // with the search and the order it asked for.
    QList<qint64> leerMapa();
    Identidad identidad(int fila) const;
    int filaDe(qint64 rowid) const { return int(mapa_.indexOf(rowid)); }
    QString textoMostrado(int fila, int columnaModelo) const;

    // Where the cursor and the editor are.
    QAbstractItemModel* modelo() const { return rejilla_ ? rejilla_->model() : nullptr; }
    QLineEdit* editor() const;
    QModelIndex celdaEditor() const;
    int columnaModelo(const QString& campo) const;
    int columnaLectura(int columnaModelo) const;
    QList<int> columnasVisibles() const; // model columns, in the order shown
    bool focoEnRejilla() const
    {
        QWidget* f = QApplication::focusWidget();
        return f && (f == rejilla_ || rejilla_->isAncestorOf(f));
    }

    // The steps.
    void paso(int k);
    Paso elegir(int k);
    void planear(int ruta, int mandato = -1);
    QList<int> rutasNuevas() const; // the planned runs 8 on this window can take
    void planearNuevo(int ruta, const QList<int>& visibles);
    // The runs 15 on (see planearNuevo).
    void planearReglas(int ruta, const QList<int>& visibles);
    // A planned run starts: what the last one marked is forgotten.
    void empezarRuta();
    // The fields shown that a run may type in: read, not the rowid key.
    QList<int> camposTecleables(const QList<int>& visibles) const;
    // The sort commands by one field shown (a row typed moves with its
    // value); `soloNumeros`: by a number field only (the planned runs on
    // sorted windows).
    QList<int> ordenesMovibles(bool soloNumeros = false) const;
    QList<int> ordenesNumericas() const { return ordenesMovibles(true); }
    QString valorPara(int columnaModelo);
    void teclear(const QString& texto);
    void tecla(Qt::Key k, Qt::KeyboardModifiers m, const QString& nombre);
    void clicCelda();
    bool ordenar(const Orden& o);
    void salir();

    // The rules.
    struct Mensajes {
        QStringList todos;
        QList<int> preguntas;  // indexes in `todos`
        QList<bool> esPregunta;
    };
    Mensajes mensajesDesde(int desde) const;
    void comprobar(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes,
                   const QString& tipoPaso, const Orden* o, int mensajesAntes);
    void comprobarFilas(const Lectura& despues, const QString& enMensajes);
    void seguirTecleo(int k);
    void tomarVista(const Orden* o, const Mensajes& m, bool ocupadoAlMandar);
    void cajasAnidadas(int desde);
    void conservar(const Lectura& antes, const Lectura& despues);
    // Where a command leaves the cursor: "ultima" (the last stored record),
    // "primera", or "" (where it was).
    QString movida(const Orden& o) const;
    void comprobarCursor(const Identidad& idAntes, int columnaAntes, bool lineaIntacta, const Orden* o, bool ocupado,
                         const Mensajes& ms, const Lectura& antes, const Lectura& despues);
    void comprobarTabFinal(const Identidad& idAntes, const Mensajes& ms);
    void comprobarEditorRechazado(const QString& tipoPaso, const Paso& p);
    // Whether the window's read-only box is ticked (the grid as the user set it).
    bool soloLecturaMarcada() const;
    // Rules of a read-only grid: no new-row line, the cursor on a record.
    void comprobarSoloLectura(const QString& enMensajes);
    // A conversion's amounts against the amounts before (see convertido).
    void comprobarConversion(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes, const Orden* o,
                             const Mensajes& ms);
    // Whether `despues` is amount `antes` (or a text typed in that field of
    // record `id` and stored first) converted by command `o`.
    bool convertidoDe(const Orden* o, const QVariant& antes, const QVariant& despues, const Identidad& id, int columna) const;
    // The row typed on the new-row line: Tab from its last cell, and the
    // next value typed (see paso).
    void comprobarFilaEnCurso(const Paso& p, const Mensajes& ms, const Lectura& antes, const Lectura& despues,
                              const Identidad& idAntes, bool tabEnCurso, bool movida, bool siguiente);
    // Where that row is now: still under the cursor, stored, or left.
    void seguirFilaEnCurso();
    void comprobarRutaNueva(const Paso& p, const Mensajes& ms, const Lectura& antes, const Lectura& despues,
                            const Identidad& idAntes, const QModelIndex& actual, const Orden* o, bool tabFinal,
                            bool editorTecleado);
    void comprobarRechazo(const Mensajes& ms, const Lectura& despues, const Identidad& idAntes, const QString& tipoPaso);
    // What the table says to record `r` (the new line: a new record) given
    // `valores` (by column of the reading) through the sequence's own
    // connection, then undone: "" taken, else the engine's words.
    QString probar(const Identidad& r, const QMap<int, QVariant>& valores);

    const Perfil& p_;
    const unsigned semilla_;
    std::mt19937 rng_;
    Resultado r_;
    std::unique_ptr<Entorno> e_;
    std::unique_ptr<GuionVentanas> guion_;
    std::unique_ptr<Cerrojo> cerrojo_;
    std::unique_ptr<QDialog> ventana_;
    QPointer<RejillaEnlazada> rejilla_;
    QList<Columna> columnas_;
    QList<Orden> ordenes_; // the profile's, then every other command found
    QList<int> turno_;     // the order the commands are played in
    int siguienteOrden_ = 0;
    QList<Tecleo> tecleos_;
    QList<Abandono> abandonos_; // this step's
    QList<Paso> plan_;
    QSet<qint64> nuevas_; // the records typed on the new line and stored
    QString buscado_; // the text of the last search run ("" none)
    QMap<int, bool> respuestas_; // the last answer given to each command that asked (-2: Delete)
    QString rutaPlaneada_;
    int inicioRuta_ = -1;
    // The planned run on a sorted window, at a seeded step: the record it
    // typed in, whether a busy file refused the change and the field the
    // text that followed.
    int inicioRutaOrden_ = -1;
    bool rutaOrdenHecha_ = false;
    std::optional<qint64> rutaRegistro_;
    bool rutaOcupada_ = false, rutaTexto_ = false;
    // The cell a planned run typed in (model column), and what it saw.
    int rutaColumna_ = -1;
    bool rutaTabNueva_ = false; // the Tab from a typed new row's last cell stored it
    bool rutaTrasOcupada_ = false; // the key that left the changed cell met the busy file
    QList<std::pair<int, int>> planNuevo_; // (step, run): the runs 8 on at seeded steps
    int abiertaDesde_ = -1; // the first message of a window being opened
    bool fichaPuesta_ = false;
    bool fichaCerrada_ = false; // a record window was left in this step
    QString ultimoTexto_; // the last text a step typed
    // The row typed on the new-row line (the line itself, then the record
    // it was stored as) while the cursor stays on it; as it stood before
    // the step being checked.
    std::optional<Identidad> filaEnCurso_, filaEnCursoAntes_;
    // The last step's Tab took the cursor from the last cell of that row to
    // a new-row line: the next value typed goes to a new row.
    bool trasTabEnCurso_ = false;
    // The editor open before the step (its text, and whether it is what
    // the cell gave it), and whether this step's Escape closed it.
    struct EditorVisto {
        Identidad id;
        int columna = -1;
        QString texto;
        bool cambiado = false;
    };
    std::optional<EditorVisto> editorAntes_;
    bool escapeEnEditor_ = false;
    QList<Escrito> escritos_; // in the order written, one for each cell
    void escribir(const Identidad& id, int columna, int paso);
    // The planned runs 15 on: an emptied field of the new row (15), and the
    // field whose editor was closed again on its waiting change (18).
    bool rutaVaciada_ = false;
    QList<Tecleo> nuevaAntes_; // what was typed on the new row as the run left it
    bool respuestaSi_ = true;
    bool terminada_ = false;     // the window could not be opened again
    bool cerradaEnPaso_ = false; // this step left the window
    int pasoActual_ = -1;        // the entry of `pasos` that names the step being played
    bool salidaConEscape_ = false;
    const bool traza_ = qEnvironmentVariableIsSet("KOV_SECUENCIAS_TRAZA");
    // The view the sequence expects: its search (WHERE), the records
    // written while it holds, its order (ORDER BY terms) and the command
    // that set it.
    QString busqueda_;
    QSet<qint64> conservados_;
    QString orden_;
    QString ordenAccion_;
    QList<qint64> mapa_;
    QList<qint64> mapaAntes_; // the rows as they were before the step being checked
    // The cell whose editor this step's Escape closed: what was being typed
    // there is given up, back to what the cell gave it.
    struct Escapada {
        Identidad id;
        int columna = -1;
        QString inicial;
    };
    std::optional<Escapada> escapada_;
};

QList<qint64> Secuencia::leerMapa()
{
    QList<qint64> l;
    QString donde;
    if (!busqueda_.isEmpty()) {
        donde = QStringLiteral(" WHERE (%1)").arg(busqueda_);
        if (!conservados_.isEmpty()) {
            QStringList ids;
            for (qint64 id : conservados_)
                ids << QString::number(id);
            donde += QStringLiteral(" OR rowid IN (%1)").arg(ids.join(u','));
        }
    }
    QSqlQuery q(cerrojo_->db());
    if (!q.exec(QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3rowid")
                    .arg(kov::bd::citar(p_.tabla), donde, orden_.isEmpty() ? QString() : orden_ + u','))) {
        fallo(QStringLiteral("lectura"), q.lastError().text());
        return mapa_;
    }
    while (q.next())
        l << q.value(0).toLongLong();
    return l;
}

Identidad Secuencia::identidad(int fila) const
{
    Identidad i;
    QAbstractItemModel* m = modelo();
    if (!m || fila < 0 || fila >= m->rowCount())
        return i;
    i.valida = true;
    if (fila >= mapa_.size()) {
        i.nueva = true;
        return i;
    }
    i.rowid = mapa_[fila];
    return i;
}

QString Secuencia::textoMostrado(int fila, int columnaModelo) const
{
    QAbstractItemModel* m = modelo();
    const QModelIndex i = m->index(fila, columnaModelo);
    const QVariant v = i.data(Qt::DisplayRole);
    if (!v.isValid() || v.isNull())
        return {};
    if (auto* d = qobject_cast<QStyledItemDelegate*>(rejilla_->itemDelegateForIndex(i)))
        return d->displayText(v, rejilla_->locale());
    return v.toString();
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
    QAbstractItemModel* m = modelo();
    if (!m)
        return -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (columnaLectura(c) >= 0 && columnas_[columnaLectura(c)].nombre.compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int Secuencia::columnaLectura(int columnaModelo) const
{
    auto* m = qobject_cast<QSqlTableModel*>(modelo());
    if (!m || columnaModelo < 0)
        return -1;
    const QString campo = m->record().fieldName(columnaModelo);
    for (int c = 0; c < columnas_.size(); ++c)
        if (columnas_[c].nombre.compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QList<int> Secuencia::columnasVisibles() const
{
    QList<int> l;
    QAbstractItemModel* m = modelo();
    if (!m)
        return l;
    QHeaderView* h = rejilla_->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (c >= 0 && !rejilla_->isColumnHidden(c))
            l << c;
    }
    return l;
}

bool Secuencia::esperarFilas()
{
    // Opened while another program holds the file: one box says it is
    // busy, and the grid shows no record meanwhile (its rows are still to
    // come, which is no empty table); once the file is free the rows come
    // by themselves, with no key pressed.
    auto& d = e_->dialogos();
    const qsizetype desde = abiertaDesde_ >= 0 ? abiertaDesde_ : d.mensajes.size();
    const auto dichos = [&] {
        QStringList l;
        for (qsizetype i = desde; i < d.mensajes.size(); ++i)
            l << d.mensajes[i].texto;
        return l;
    };
    static_cast<void>(QTest::qWaitFor([&] { return d.mensajes.size() > desde; }, kovtest::kMsTecho));
    girar();
    const QStringList m = dichos();
    const int filasAntes = modelo() ? modelo()->rowCount() : 0;
    if (m.size() != 1 || !m.first().contains(QLatin1String("ocupada"))) {
        fallo(QStringLiteral("la ventana abierta con el fichero ocupado no lo dice"),
              m.isEmpty() ? QStringLiteral("ninguna caja") : QStringLiteral("cajas: ") + m.join(QStringLiteral(" | ")));
        return false;
    }
    if (filasAntes != 0) {
        fallo(QStringLiteral("la ventana abierta con el fichero ocupado muestra filas"),
              QStringLiteral("%1 filas antes de poder leer la tabla").arg(filasAntes));
        return false;
    }
    cerrojo_->soltar();
    r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
    const Lectura l = leer(cerrojo_->db(), p_.tabla, int(columnasDe(cerrojo_->db(), p_.tabla, p_.fechas).size()));
    const int esperadas = int(l.filas.size());
    if (!QTest::qWaitFor([&] { return rejilla_->enlace() && modelo() && modelo()->rowCount() >= esperadas; }, kovtest::kMsTecho)) {
        fallo(QStringLiteral("las filas no llegan al soltarse el fichero"),
              QStringLiteral("la rejilla muestra %1 filas de %2 guardadas").arg(modelo() ? modelo()->rowCount() : 0).arg(esperadas));
        return false;
    }
    girar();
    if (d.mensajes.size() - desde != 1) {
        fallo(QStringLiteral("la ventana abierta con el fichero ocupado lo dice más de una vez"), dichos().join(QStringLiteral(" | ")));
        return false;
    }
    anotar(p_.nombre, QStringLiteral("ruta:abrir-ocupada"));
    return true;
}

bool Secuencia::abrir(bool preparar, bool ocupada)
{
    kov::estado().Configuracion.DatosSoloLectura = 0;
    if (preparar) {
        // Through the sequence's own connection, as another program would.
        QSqlQuery q(cerrojo_->db());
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
        d.respuestas.clear();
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
    } else {
        ventana_ = abrirVentana(v);
        if (ventana_)
            rejilla_ = hijo<RejillaEnlazada>(ventana_.get(), "dbgHistorico");
    }
    if (!ventana_ || !rejilla_) {
        fallo(QStringLiteral("preparación"), QStringLiteral("no se abre la ventana ") + v);
        return false;
    }
    if (ocupada && !esperarFilas())
        return false;
    if (v == QLatin1String("Pruebas") || v == QLatin1String("PruebasPropias"))
        if (auto* casilla = hijo<QCheckBox>(ventana_.get(), "chkModoSoloLectura"); casilla->isChecked())
            clic(casilla);
    QApplication::setActiveWindow(ventana_.get());
    if (!QTest::qWaitForWindowActive(ventana_.get()) || !modelo() || !rejilla_->permitirEditar()) {
        fallo(QStringLiteral("preparación"), QStringLiteral("la rejilla de %1 no se puede editar").arg(v));
        return false;
    }
    // The window's commands: the profile's, then every other toolbar key
    // and menu entry found in it.
    ordenes_ = p_.ordenes;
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
    QSet<QString> vistas;
    for (const Orden& o : std::as_const(ordenes_))
        vistas.insert(o.accion);
    for (QAction* a : ventana_->findChildren<QAction*>()) {
        const QString n = a->objectName();
        if (n.isEmpty() || a->isSeparator() || a->menu() || vistas.contains(n) || a->text().isEmpty())
            continue;
        vistas.insert(n);
        QString texto = a->text();
        texto.remove(u'&');
        ordenes_ << Orden{n, texto};
    }
    if (!p_.cuenta.isEmpty() && !ventana_->findChild<QLabel*>(p_.cuenta)) {
        fallo(QStringLiteral("preparación"), QStringLiteral("%1 no tiene la cuenta %2").arg(v, p_.cuenta));
        return false;
    }
    columnas_ = columnasDe(cerrojo_->db(), p_.tabla, p_.fechas);
    if (turno_.isEmpty()) {
        // Each command in turn, from a place that depends on the seed, so
        // that a few seeds reach all of them.
        Alcance& a = alcance();
        QStringList nombres;
        for (const Orden& o : std::as_const(ordenes_))
            nombres << o.accion;
        a.ordenes[p_.nombre] = nombres;
        QStringList rutas{QStringLiteral("ruta:tab-fila-nueva"), QStringLiteral("ruta:no-sobre-rechazo")};
        for (const Orden& o : std::as_const(ordenes_)) {
            if (o.efecto == Orden::Ordena && !rutas.contains(QStringLiteral("ruta:orden-no")))
                rutas << QStringLiteral("ruta:orden-no");
            if (o.efecto == Orden::BorraSinPregunta && !rutas.contains(QStringLiteral("ruta:borrar-linea-nueva")))
                rutas << QStringLiteral("ruta:borrar-linea-nueva");
        }
        if (!ordenesNumericas().isEmpty())
            rutas << QStringLiteral("ruta:orden-espera-texto") << QStringLiteral("ruta:orden-espera-borrar")
                  << QStringLiteral("ruta:rechazo-en-su-registro");
        rutas << QStringLiteral("reabierta");
        // The planned runs for the faults a grid must not have (see planearNuevo).
        const QList<int> nuevas = rutasNuevas();
        if (nuevas.contains(8))
            rutas << QStringLiteral("ruta:abrir-ocupada");
        if (nuevas.contains(9))
            rutas << QStringLiteral("ruta:ficha-solo-lectura");
        if (nuevas.contains(10))
            rutas << QStringLiteral("ruta:siete-cifras");
        bool celda = false, convierte = false;
        for (const Orden& o : std::as_const(ordenes_)) {
            celda = celda || o.accion.startsWith(QLatin1String("menuConvertirCelda"));
            convierte = convierte || o.accion.startsWith(QLatin1String("menuConvertir"));
        }
        if (celda)
            rutas << QStringLiteral("ruta:convertir-negativo");
        if (convierte)
            rutas << QStringLiteral("ruta:siete-cifras-convertida");
        if (nuevas.contains(11))
            rutas << QStringLiteral("ruta:clave-vaciada");
        // The grid's own rules (see planearReglas), and the conversions
        // judged against the amounts before.
        if (nuevas.contains(15))
            rutas << QStringLiteral("ruta:fila-vaciada") << QStringLiteral("ruta:retecleo-ocupado")
                  << QStringLiteral("ruta:ocupada-deja-celda");
        if (nuevas.contains(16))
            rutas << QStringLiteral("ruta:solo-lectura-linea");
        if (nuevas.contains(17))
            rutas << QStringLiteral("ruta:fila-tecleada-movida");
        if (convierte)
            rutas << QStringLiteral("ruta:conversion-comparada");
        rutas << QStringLiteral("ruta:espera-ultimo-tab") << QStringLiteral("ruta:tab-ultima-celda-nueva")
              << QStringLiteral("ruta:ocupada-ultimo-tab");
        a.rutas[p_.nombre] = rutas;
        const int n = int(ordenes_.size());
        const int desde = int((semilla_ * 7u) % unsigned(std::max(1, n)));
        for (int i = 0; i < n; ++i)
            turno_ << (desde + i) % n;
    }
    columnas_ = columnasDe(cerrojo_->db(), p_.tabla, p_.fechas);
    busqueda_.clear();
    conservados_.clear();
    orden_.clear();
    ordenAccion_.clear();
    mapa_ = leerMapa();
    // A window opens on its first row.
    if (const QModelIndex abierta = rejilla_->currentIndex(); modelo()->rowCount() > 0 && abierta.row() != 0)
        fallo(QStringLiteral("la ventana no se abre en la primera fila"),
              QStringLiteral("el cursor está en la fila %1 (%2)").arg(abierta.row() + 1).arg(textoIdentidad(identidad(abierta.row()))));
    // The sequence starts with a click on the first cell.
    const QModelIndex primera = rejilla_->model()->index(0, rejilla_->horizontalHeader()->logicalIndex(0));
    QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(primera).center());
    girar();
    d.mensajes.clear();
    d.anidados.clear();
    return true;
}

void Secuencia::cerrarVentana()
{
    if (ventana_) {
        ventana_->hide();
        ventana_.reset();
    }
    girar();
}

bool Secuencia::reabrir(bool ocupada)
{
    cerrarVentana();
    tecleos_.clear();
    plan_.clear();
    filaEnCurso_.reset();
    escritos_.clear();
    trasTabEnCurso_ = rutaVaciada_ = false;
    if (cerrojo_->tomado()) {
        cerrojo_->soltar();
        r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
    }
    // A window that reads its rows as it opens is opened now and then while
    // another program holds the file.
    if (ocupada && leeAlAbrir()) {
        cerrojo_->hastaPaso = -1;
        if (cerrojo_->tomar(0))
            r_.pasos << QStringLiteral("{otro programa bloquea el fichero}");
        else
            ocupada = false;
    } else {
        ocupada = false;
    }
    r_.pasos << QStringLiteral("{se abre de nuevo la ventana}");
    ++r_.reaperturas;
    anotar(p_.nombre, QStringLiteral("reabierta"));
    abiertaDesde_ = int(e_->dialogos().mensajes.size());
    const bool abierta = abrir(false, ocupada);
    abiertaDesde_ = -1;
    return abierta;
}

QString Secuencia::ficha() const
{
    if (p_.ventana == QLatin1String("Pruebas"))
        return QStringLiteral("MostrarRegistro");
    if (p_.ventana == QLatin1String("PruebasPropias"))
        return QStringLiteral("MostrarPruebaPropia");
    return {};
}

void Secuencia::ponerFicha()
{
    // One handler waits for the record window at any time.
    if (ficha().isEmpty() || !guion_ || fichaPuesta_)
        return;
    fichaPuesta_ = true;
    guion_->cuando(ficha(), [this](QDialog* d) {
        fichaPuesta_ = false;
        enFicha(d);
    });
}

void Secuencia::enFicha(QDialog* d)
{
    // A record window opened from the grid. In read-only mode its boxes
    // show the values and take no typing: each is typed into, and keeps its
    // text; nothing is stored, and Escape leaves with no question.
    auto& dl = e_->dialogos();
    const int mensajesAntes = int(dl.mensajes.size());
    const Lectura antes = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    auto* casilla = ventana_ ? ventana_->findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura")) : nullptr;
    const bool soloLectura = casilla && casilla->isChecked();
    QApplication::setActiveWindow(d);
    girar();
    int tecleadas = 0;
    if (soloLectura) {
        const QString tecleo = QStringLiteral("9,5x");
        for (QWidget* w : d->findChildren<QWidget*>()) {
            auto* linea = qobject_cast<QLineEdit*>(w);
            auto* notas = qobject_cast<QPlainTextEdit*>(w);
            if ((!linea && !notas) || !w->isVisible())
                continue;
            const auto texto = [&] { return linea ? linea->text() : notas->toPlainText(); };
            const QString antesTexto = texto();
            QTest::mouseClick(w, Qt::LeftButton);
            QTest::keyClick(w, Qt::Key_End);
            QTest::keyClicks(w, tecleo);
            QTest::keyClick(w, Qt::Key_Home);
            QTest::keyClick(w, Qt::Key_Delete);
            QTest::keyClick(w, Qt::Key_Backspace);
            ++tecleadas;
            QString nombre = w->objectName();
            if (nombre.isEmpty() && w->parentWidget())
                nombre = w->parentWidget()->objectName();
            if (texto() != antesTexto) {
                fallo(QStringLiteral("la ficha en solo lectura toma lo tecleado"),
                      QStringLiteral("%1, caja %2: '%3' pasó a '%4'").arg(ficha(), nombre, corto(antesTexto), corto(texto())));
                break;
            }
        }
        r_.pasos << QStringLiteral("{%1 en solo lectura: '9,5x', Inicio, Suprimir y Retroceso en %2 cajas}").arg(ficha()).arg(tecleadas);
    }
    r_.pasos << QStringLiteral("{%1: Escape}").arg(ficha());
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && d->isAncestorOf(f) ? f : d, Qt::Key_Escape);
    girar();
    const Mensajes ms = mensajesDesde(mensajesAntes);
    if (soloLectura && !ms.todos.isEmpty())
        fallo(QStringLiteral("salir de la ficha en solo lectura dice algo"), ms.todos.join(QStringLiteral(" | ")));
    else if (d->isVisible())
        fallo(QStringLiteral("Escape no sale de la ficha"), ms.todos.join(QStringLiteral(" | ")));
    if (d->isVisible())
        d->QDialog::done(QDialog::Rejected);
    // As a window manager does, the window under it is active again.
    fichaCerrada_ = true;
    const Lectura despues = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    if (soloLectura && antes.correcta && despues.correcta && antes.filas != despues.filas)
        fallo(QStringLiteral("la ficha en solo lectura cambia la tabla"), ficha());
    if (soloLectura && tecleadas > 0)
        anotar(p_.nombre, QStringLiteral("ruta:ficha-solo-lectura"));
}

bool Secuencia::leeAlAbrir() const
{
    return p_.ventana.startsWith(QLatin1String("Historico")) || p_.ventana == QLatin1String("Pruebas")
           || p_.ventana == QLatin1String("PruebasPropias");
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
        if (!ventana_->isVisible())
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
        const QListWidgetItem* elegido = lista->currentItem();
        buscado_ = elegido && elegido->text() == campo ? caja->text() : QString();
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
        QString(300, u'x'),        QStringLiteral("Ana"),    QStringLiteral("0.125"), QStringLiteral("7/3/2004"),
        QStringLiteral("2,25"),     QStringLiteral("1.234.567,89"), QStringLiteral("98765,4321"), QStringLiteral("7654321"),
    };
    return v;
}

QString nombreTexto(const QString& t)
{
    return t.size() > 40 ? QStringLiteral("'%1...' (%2 letras)").arg(t.left(10)).arg(t.size()) : u'\'' + t + u'\'';
}

Paso pasoTecla(Qt::Key k, const char* nombre, const char* clase = "", Qt::KeyboardModifiers m = Qt::NoModifier)
{
    Paso p;
    p.tipo = Paso::Tecla;
    p.tecla = k;
    p.mods = m;
    p.nombre = QString::fromLatin1(nombre);
    p.clase = QString::fromLatin1(clase);
    return p;
}

Paso pasoTexto(const QString& t)
{
    Paso p;
    p.tipo = Paso::Texto;
    p.texto = t;
    p.nombre = nombreTexto(t);
    p.clase = QStringLiteral("texto");
    return p;
}

// A click on the current cell (back into the grid).
Paso pasoClicActual()
{
    Paso p;
    p.tipo = Paso::Clic;
    p.texto = QStringLiteral("actual");
    return p;
}

// Another program takes the file ("tomar") or lets it go ("soltar").
Paso pasoCerrojo(const char* que)
{
    Paso p;
    p.tipo = Paso::Cerrojo;
    p.texto = QString::fromLatin1(que);
    return p;
}

Paso pasoMandato(int orden, std::optional<bool> respuesta = std::nullopt)
{
    Paso p;
    p.tipo = Paso::Mandato;
    p.orden = orden;
    p.respuesta = respuesta;
    p.clase = QStringLiteral("orden");
    return p;
}

// The rare paths, planned as a run of steps (each checked as any other):
// 0 Tabs through a typed new row's last cell; 1 "No" to a command over a
// refused text (a sort where the window has one); 2 the delete that does
// not ask, on the new line.
void Secuencia::planear(int ruta, int mandato)
{
    plan_.clear();
    QList<int> visibles = columnasVisibles();
    if (visibles.isEmpty())
        return;
    // From a grid with nothing waiting: an open editor and what is typed
    // and not stored are given up first.
    if (editor())
        plan_ << pasoTecla(Qt::Key_Escape, "Escape", "escape");
    if (!tecleos_.isEmpty()) {
        // (Played only while the row under the cursor still holds it: an
        // Escape with nothing to give up leaves the window.)
        plan_ << pasoTecla(Qt::Key_Escape, "Escape", "escape");
        plan_.last().siQueda = true;
    }
    if (ruta == 0) {
        rutaPlaneada_ = QStringLiteral("tab-fila-nueva");
        // On the new line, a value each field takes typed in every cell in
        // turn, Tab after each (an open editor takes Tab to the next cell),
        // and Tab again past the last one.
        const Paso enRejilla = pasoClicActual();
        plan_ << enRejilla << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Down, "Down", "flecha") << pasoTecla(Qt::Key_Home, "Home");
        // Now and then a cell is left empty (F2 opens it, so that Tab goes
        // on), a field the row may need; then the row is left.
        const bool huecos = probable(40);
        for (int v : visibles) {
            const int c = columnaLectura(v);
            const Clase clase = c >= 0 ? columnas_[c].clase : Clase::Texto;
            if (huecos && probable(50))
                plan_ << pasoTecla(Qt::Key_F2, "F2");
            else
                plan_ << pasoTexto(clase == Clase::Entero ? QString::number(100 + azar(30000))
                                   : clase == Clase::Real ? QStringLiteral("7,5")
                                   : clase == Clase::Fecha ? QStringLiteral("7/3/2004")
                                                           : QStringLiteral("Autovia"));
            plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        }
        plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        if (huecos)
            plan_ << pasoTecla(Qt::Key_Up, "Up", "flecha");
        return;
    }
    if (ruta == 1 || ruta == 3) {
        rutaPlaneada_ = ruta == 1 ? QStringLiteral("no-sobre-rechazo") : QString();
        // A text a number field refuses, on the first record, then a
        // command that must settle it first (route 1: answered No).
        QList<int> numericas;
        for (int v = 0; v < visibles.size(); ++v)
            if (const int c = columnaLectura(visibles[v]); c >= 0 && columnas_[c].clase != Clase::Texto)
                numericas << v;
        if (numericas.isEmpty())
            return;
        const int v = numericas[azar(int(numericas.size()))];
        plan_ << pasoTecla(Qt::Key_Home, "Ctrl+Home", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Home, "Home");
        for (int i = 0; i < v; ++i)
            plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
        plan_ << pasoTexto(probable(50) ? QStringLiteral("abc") : QStringLiteral("31/02/2004"));
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        if (ruta == 3) {
            plan_ << pasoMandato(mandato);
            plan_.last().sobreRechazo = true;
            return;
        }
        // A sort where there is one, else any command of the window.
        QList<int> candidatas;
        for (int i = 0; i < ordenes_.size(); ++i)
            if (ordenes_[i].efecto == Orden::Ordena || ordenes_[i].efecto == Orden::Busca
                || ordenes_[i].efecto == Orden::MuestraTodo)
                candidatas << i;
        if (candidatas.isEmpty())
            for (int i = 0; i < ordenes_.size(); ++i)
                if (ordenes_[i].efecto == Orden::Borra || ordenes_[i].accion.startsWith(QLatin1String("clic:")))
                    candidatas << i;
        if (candidatas.isEmpty())
            return;
        plan_ << pasoMandato(candidatas[azar(int(candidatas.size()))], false);
        plan_.last().sobreRechazo = true;
        return;
    }
    if (ruta == 4 || ruta == 5) {
        // The first record's key given the second's (a change the table
        // refuses), then Escape; or (5) a new key typed while another
        // program holds the file, the file let go, and Delete on it.
        rutaPlaneada_.clear();
        int clave = -1;
        for (int v = 0; v < visibles.size() && clave < 0; ++v)
            if (const int c = columnaLectura(visibles[v]); c >= 0 && columnas_[c].clase == Clase::Entero)
                clave = v;
        if (clave < 0 || mapa_.size() < 2)
            return;
        const Lectura l = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
        const QVariant otra = l.filas.value(mapa_[1]).value(columnaLectura(visibles[clave]));
        const Paso enRejilla = pasoClicActual();
        plan_ << enRejilla;
        if (ruta == 5) {
            plan_ << pasoCerrojo("tomar");
        }
        plan_ << pasoTecla(Qt::Key_Home, "Ctrl+Home", "", Qt::ControlModifier) << pasoTecla(Qt::Key_Home, "Home");
        for (int i = 0; i < clave; ++i)
            plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
        plan_ << pasoTexto(ruta == 4 ? otra.toString() : QString::number(20000 + azar(9000)))
              << pasoTecla(Qt::Key_Return, "Enter");
        if (ruta == 4) {
            plan_ << pasoTecla(Qt::Key_Escape, "Escape", "escape") << pasoTecla(Qt::Key_Down, "Down", "flecha");
            return;
        }
        plan_ << pasoCerrojo("soltar") << pasoTecla(Qt::Key_Delete, "Delete", "suprimir");
        plan_.last().respuesta = true;
        return;
    }
    if (ruta == 6 || ruta == 7) {
        // A sorted window: the first record's sort field changed while
        // another program holds the file (refused, it waits), then (6)
        // another number field of the record changed and the row left (the
        // row refused again) and a text that field refuses, the file let go
        // and the row left, or (7) the file let go and a delete of that
        // record. The change moves the record in the rows once stored.
        rutaPlaneada_.clear();
        const QList<int> ordenes = ordenesNumericas();
        if (ordenes.isEmpty() || mapa_.size() < 2)
            return;
        const int elegida = ordenes[azar(int(ordenes.size()))];
        QString sql = ordenes_[elegida].sql;
        const bool descendente = sql.endsWith(QLatin1String(" DESC"));
        if (descendente)
            sql.chop(5);
        const int v = int(visibles.indexOf(columnaModelo(sql.remove(u'"'))));
        QList<int> otras;
        for (int w = 0; w < visibles.size(); ++w)
            if (const int c = columnaLectura(visibles[w]);
                w != v && c >= 0 && !columnas_[c].alias && (columnas_[c].clase == Clase::Real || columnas_[c].clase == Clase::Entero))
                otras << w;
        if (v < 0 || (ruta == 6 && otras.isEmpty()))
            return;
        rutaPlaneada_ = ruta == 6 ? QStringLiteral("orden-espera-texto") : QStringLiteral("orden-espera-borrar");
        rutaRegistro_.reset();
        rutaOcupada_ = rutaTexto_ = false;
        const Paso enRejilla = pasoClicActual();
        const Paso tomar = pasoCerrojo("tomar"), soltar = pasoCerrojo("soltar");
        plan_ << pasoMandato(elegida, true) << enRejilla << pasoTecla(Qt::Key_Home, "Ctrl+Home", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Home, "Home");
        for (int i = 0; i < v; ++i)
            plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
        // A value that takes the record away from the top of the order.
        plan_ << tomar << pasoTexto(descendente ? QStringLiteral("0,5") : QStringLiteral("99999"));
        plan_.last().marca = QStringLiteral("registro");
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        if (ruta == 6) {
            // A second change of the record, and the row left while the file
            // is still held (the whole row refused again: the last field
            // typed is named, the cursor back on it), then the refused text
            // in that field.
            const int w = otras[azar(int(otras.size()))];
            for (const QString& texto : {QStringLiteral("4242"), QStringLiteral("abc")}) {
                plan_ << pasoTecla(Qt::Key_Home, "Home");
                for (int i = 0; i < w; ++i)
                    plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
                plan_ << pasoTexto(texto) << pasoTecla(Qt::Key_Return, "Enter");
                if (texto == QLatin1String("4242"))
                    plan_ << pasoTecla(Qt::Key_Down, "Down", "flecha");
            }
            plan_ << soltar << pasoTecla(Qt::Key_Down, "Down", "flecha");
        } else {
            plan_ << soltar << pasoTecla(Qt::Key_Delete, "Delete", "suprimir");
            plan_.last().respuesta = true;
        }
        plan_.last().marca = QStringLiteral("fin");
        return;
    }
    if (ruta >= 15) {
        planearReglas(ruta, visibles);
        return;
    }
    if (ruta >= 8) {
        planearNuevo(ruta, visibles);
        return;
    }
    rutaPlaneada_ = QStringLiteral("borrar-linea-nueva");
    int sinPregunta = -1;
    for (int i = 0; i < ordenes_.size(); ++i)
        if (ordenes_[i].efecto == Orden::BorraSinPregunta)
            sinPregunta = i;
    if (sinPregunta < 0)
        return;
    plan_ << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier) << pasoTecla(Qt::Key_Down, "Down", "flecha");
    if (probable(50))
        plan_ << pasoTexto(valores()[azar(int(valores().size()))]);
    plan_ << pasoMandato(sinPregunta);
}

QString Secuencia::valorPara(int columnaModelo)
{
    const int c = columnaLectura(columnaModelo);
    const Clase clase = c >= 0 ? columnas_[c].clase : Clase::Texto;
    // A value the field takes, seldom the one it holds already (a cell
    // left as it was is no change to refuse).
    const int n = azar(1000);
    return clase == Clase::Entero ? QString::number(100 + azar(30000))
           : clase == Clase::Real ? QStringLiteral("%1,5").arg(7 + n)
           : clase == Clase::Fecha ? QStringLiteral("%1/3/2004").arg(1 + n % 28)
                                   : QStringLiteral("Zeta %1").arg(n);
}

QList<int> Secuencia::rutasNuevas() const
{
    QList<int> l;
    if (leeAlAbrir())
        l << 8;
    if (!ficha().isEmpty())
        l << 9;
    bool real = false, clave = false;
    for (int v : columnasVisibles())
        if (const int c = columnaLectura(v); c >= 0) {
            real = real || columnas_[c].clase == Clase::Real;
            clave = clave || columnas_[c].alias;
        }
    if (real)
        l << 10;
    if (clave)
        l << 11;
    l << 12 << 13 << 14;
    // A sorted window: its run with a refused text in a record the rows
    // read again move (the editor stays with the record).
    if (!ordenesNumericas().isEmpty())
        l << 6;
    const QList<int> campos = camposTecleables(columnasVisibles());
    if (campos.size() >= 2)
        l << 15 << 18 << 19;
    for (const Orden& o : std::as_const(ordenes_))
        if (o.accion == QLatin1String("clic:chkModoSoloLectura") || o.accion == QLatin1String("clic:chkSoloLectura")) {
            l << 16;
            break;
        }
    if (!ordenesMovibles().isEmpty() || clave)
        l << 17;
    return l;
}

QList<int> Secuencia::camposTecleables(const QList<int>& visibles) const
{
    QList<int> l;
    for (int w = 0; w < visibles.size(); ++w)
        if (const int c = columnaLectura(visibles[w]); c >= 0 && !columnas_[c].alias)
            l << w;
    return l;
}

QList<int> Secuencia::ordenesMovibles(bool soloNumeros) const
{
    QList<int> l;
    const QList<int> visibles = columnasVisibles();
    for (int i = 0; i < ordenes_.size(); ++i) {
        QString sql = ordenes_[i].sql;
        if (ordenes_[i].efecto != Orden::Ordena || sql.isEmpty())
            continue;
        if (sql.endsWith(QLatin1String(" DESC")))
            sql.chop(5);
        const int mc = columnaModelo(sql.remove(u'"'));
        if (const int c = columnaLectura(mc);
            c >= 0 && visibles.contains(mc) && (!soloNumeros || columnas_[c].clase == Clase::Real))
            l << i;
    }
    return l;
}

// The planned runs for the faults a grid must not have, each checked as
// any other step, plus the rule of its own (see paso):
//  8 the window left, then opened while another program holds the file:
//    the box that says so, and the rows by themselves once it is free;
//  9 (the windows with a record window) read-only ticked, a record opened
//    by Enter or a double click, its boxes typed into, Escape;
// 10 a number of more than six significant digits typed in a number field
//    (of a record with a negative rowid, where there is one), then
//    converted where the window converts: shown as typed, all digits;
// 11 a key that is the rowid emptied, another field of that record typed,
//    the row left: the refusal names the key;
// 12 the last record's last cell changed while another program holds the
//    file (refused, waiting), the file let go, Tab: the new-row line;
// 13 a new row typed from its last cell first, Tab (stored, and a new
//    line; or refused naming its field), then the next value typed;
// 14 the last record's last cell changed while the file is held, then Tab
//    or Down (or Enter, then Tab) while it still is: the cursor back on
//    that field, where the next value typed goes.
void Secuencia::empezarRuta()
{
    rutaPlaneada_.clear();
    rutaRegistro_.reset();
    rutaColumna_ = -1;
    rutaOcupada_ = rutaTexto_ = rutaTabNueva_ = rutaTrasOcupada_ = rutaVaciada_ = false;
}

// A click on row `fila`, in the current column.
Paso pasoEnFila(int fila)
{
    Paso p;
    p.tipo = Paso::Clic;
    p.texto = QStringLiteral("fila:%1").arg(fila);
    return p;
}

void Secuencia::planearNuevo(int ruta, const QList<int>& visibles)
{
    empezarRuta();
    const Paso actual = pasoClicActual();
    const Paso tomar = pasoCerrojo("tomar"), soltar = pasoCerrojo("soltar");
    const auto enFila = pasoEnFila;
    const auto aColumna = [this](int v) {
        plan_ << pasoTecla(Qt::Key_Home, "Home");
        for (int i = 0; i < v; ++i)
            plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
    };
    const bool editable = rejilla_->permitirEditar();
    switch (ruta) {
    case 8: {
        if (!leeAlAbrir())
            return;
        rutaPlaneada_ = QStringLiteral("abrir-ocupada");
        Paso p;
        p.tipo = Paso::Reabrir;
        plan_ << p;
        return;
    }
    case 9: {
        auto* casilla = ventana_->findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"));
        int orden = -1;
        for (int i = 0; i < ordenes_.size(); ++i)
            if (ordenes_[i].accion == QLatin1String("clic:chkModoSoloLectura"))
                orden = i;
        if (ficha().isEmpty() || !casilla || orden < 0 || mapa_.isEmpty())
            return;
        rutaPlaneada_ = QStringLiteral("ficha-solo-lectura");
        const bool marcada = casilla->isChecked();
        if (!marcada)
            plan_ << pasoMandato(orden, true);
        plan_ << enFila(azar(int(mapa_.size())));
        if (probable(50)) {
            plan_ << pasoTecla(Qt::Key_Return, "Enter");
        } else {
            Paso doble;
            doble.tipo = Paso::Clic;
            doble.texto = QStringLiteral("doble");
            plan_ << doble;
        }
        if (!marcada)
            plan_ << pasoMandato(orden, true);
        return;
    }
    case 10: {
        // The field a conversion writes, else a number field shown.
        int conversion = -1;
        for (int i = 0; i < ordenes_.size(); ++i)
            if (ordenes_[i].accion.startsWith(QLatin1String("menuConvertir"))
                && (conversion < 0 || (ordenes_[i].efecto == Orden::EscribeCampo && probable(70))))
                conversion = i;
        int v = -1;
        if (conversion >= 0)
            v = int(visibles.indexOf(columnaModelo(ordenes_[conversion].campo.section(u',', 0, 0))));
        if (v < 0) {
            QList<int> reales;
            for (int w = 0; w < visibles.size(); ++w)
                if (const int c = columnaLectura(visibles[w]); c >= 0 && columnas_[c].clase == Clase::Real)
                    reales << w;
            if (reales.isEmpty())
                return;
            v = reales[azar(int(reales.size()))];
            conversion = -1;
        }
        if (!editable || mapa_.isEmpty())
            return;
        rutaPlaneada_ = QStringLiteral("siete-cifras");
        // The record with the lowest rowid when it is negative.
        int fila = azar(int(mapa_.size()));
        for (int f = 0; f < mapa_.size(); ++f)
            if (mapa_[f] < 0 && mapa_[f] < mapa_[fila])
                fila = f;
        // Euros keep the configured decimals and pesetas none: a number
        // that keeps more than six significant digits once converted.
        static const QStringList largos{QStringLiteral("1.234.567,89"), QStringLiteral("98765,4321"),
                                        QStringLiteral("0,12345678"), QStringLiteral("7654321"),
                                        QStringLiteral("3.141592653")};
        static const QStringList aPesetas{QStringLiteral("1.234.567,89"), QStringLiteral("98765,4321"),
                                          QStringLiteral("7654321")};
        static const QStringList aEuros{QStringLiteral("98.765.432,1"), QStringLiteral("123456789,5")};
        const QStringList& valores = conversion < 0 ? largos
                                     : ordenes_[conversion].accion.endsWith(QLatin1String("Euros")) ? aEuros
                                                                                                    : aPesetas;
        plan_ << enFila(fila);
        aColumna(v);
        plan_ << pasoTexto(valores[azar(int(valores.size()))]);
        plan_.last().marca = QStringLiteral("registro");
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        plan_.last().marca = QStringLiteral("siete");
        if (conversion >= 0) {
            plan_ << pasoMandato(conversion, true);
            plan_.last().marca = QStringLiteral("siete-conv");
        }
        return;
    }
    case 11: {
        int clave = -1, otra = -1;
        for (int w = 0; w < visibles.size(); ++w)
            if (const int c = columnaLectura(visibles[w]); c >= 0 && columnas_[c].alias)
                clave = w;
        QList<int> otras;
        for (int w = 0; w < visibles.size(); ++w)
            if (w != clave && columnaLectura(visibles[w]) >= 0)
                otras << w;
        if (clave < 0 || otras.isEmpty() || !editable || mapa_.isEmpty())
            return;
        otra = otras[azar(int(otras.size()))];
        rutaPlaneada_ = QStringLiteral("clave-vaciada");
        plan_ << enFila(azar(int(mapa_.size())));
        aColumna(clave);
        Paso vaciar;
        vaciar.tipo = Paso::Vaciar;
        vaciar.nombre = QStringLiteral("Ctrl+A, Backspace");
        vaciar.clase = QStringLiteral("texto");
        plan_ << pasoTecla(Qt::Key_F2, "F2") << vaciar;
        plan_.last().marca = QStringLiteral("registro");
        plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        aColumna(otra);
        plan_ << pasoTexto(valorPara(visibles[otra])) << pasoTecla(Qt::Key_Return, "Enter");
        plan_.last().marca = QStringLiteral("clave");
        plan_ << (probable(50) ? pasoTecla(Qt::Key_Down, "Down", "flecha") : pasoTecla(Qt::Key_Up, "Up", "flecha"));
        plan_.last().marca = QStringLiteral("clave");
        return;
    }
    case 12:
    case 14: {
        if (!editable || mapa_.isEmpty())
            return;
        rutaPlaneada_ = ruta == 12 ? QStringLiteral("espera-ultimo-tab") : QStringLiteral("ocupada-ultimo-tab");
        plan_ << enFila(int(mapa_.size()) - 1) << tomar << pasoTecla(Qt::Key_End, "End");
        plan_ << pasoTexto(valorPara(visibles.last()));
        plan_.last().marca = QStringLiteral("registro");
        if (ruta == 12) {
            plan_ << pasoTecla(Qt::Key_Return, "Enter") << soltar << pasoTecla(Qt::Key_Tab, "Tab", "tab");
            plan_.last().marca = QStringLiteral("tab-espera");
            return;
        }
        const int como = azar(3);
        if (como == 2)
            plan_ << pasoTecla(Qt::Key_Return, "Enter");
        plan_ << (como == 1 ? pasoTecla(Qt::Key_Down, "Down", "flecha") : pasoTecla(Qt::Key_Tab, "Tab", "tab"));
        plan_.last().marca = QStringLiteral("tras-ocupada");
        plan_ << pasoTexto(QStringLiteral("77"));
        plan_.last().marca = QStringLiteral("siguiente");
        plan_ << soltar << pasoTecla(Qt::Key_Return, "Enter");
        return;
    }
    case 13: {
        if (!editable)
            return;
        rutaPlaneada_ = QStringLiteral("tab-ultima-celda-nueva");
        plan_ << actual << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Down, "Down", "flecha") << pasoTecla(Qt::Key_End, "End")
              << pasoTexto(valorPara(visibles.last())) << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        plan_.last().marca = QStringLiteral("tab-nueva");
        plan_ << pasoTexto(QStringLiteral("8"));
        plan_.last().marca = QStringLiteral("siguiente-nueva");
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        return;
    }
    default: return;
    }
}

// The runs for the grid's own rules, each checked as any other step, plus
// the rule of its own:
// 15 (rule of the emptied field) on the new row, while another program
//    holds the file (so that nothing is stored yet), a field typed, another
//    typed, the first emptied again, the row left (the file let go now and
//    then first): the row still holds the other value, stored or kept or
//    told, never dropped without a word;
// 16 (read-only) the untouched new-row line, the read-only box ticked, a
//    key or two, the box cleared: no new-row line while read-only, the
//    cursor on a record;
// 17 (the row being typed) where the order moves a row as it is stored (a
//    sort by a field shown, or the rows in key order), a new row typed cell
//    by cell with a value that sorts it above the last record, Tab from its
//    last cell, the next value: a new-row line, the next value in a new row;
// 18 (the field last typed) a record's field changed while the file is
//    held (refused), another field changed (waiting), the first one's
//    editor opened again and closed with the same text, the row left while
//    the file is still held: the refusal names the first field;
// 19 (a busy refusal) a record's field, not its last, changed while the
//    file is held, and the cell left by Tab, Shift+Tab, an arrow to another
//    record or a click on another cell of the record: the cursor back on
//    the field.
void Secuencia::planearReglas(int ruta, const QList<int>& visibles)
{
    empezarRuta();
    const Paso actual = pasoClicActual();
    const Paso tomar = pasoCerrojo("tomar"), soltar = pasoCerrojo("soltar");
    const auto enFila = pasoEnFila;
    const auto enColumna = [](int columnaModelo) {
        Paso p;
        p.tipo = Paso::Clic;
        p.texto = QStringLiteral("columna:%1").arg(columnaModelo);
        return p;
    };
    // To a cell of the current row: Home and Right, or (far to the right)
    // a click on it.
    const auto aColumna = [this, &visibles, enColumna](int v) {
        if (v > 2) {
            plan_ << enColumna(visibles[v]);
            return;
        }
        plan_ << pasoTecla(Qt::Key_Home, "Home");
        for (int i = 0; i < v; ++i)
            plan_ << pasoTecla(Qt::Key_Right, "Right", "flecha");
    };
    const auto vaciar = [] {
        Paso p;
        p.tipo = Paso::Vaciar;
        p.nombre = QStringLiteral("Ctrl+A, Backspace");
        p.clase = QStringLiteral("texto");
        return p;
    };
    const auto marcar = [this](const char* marca) { plan_.last().marca = QString::fromLatin1(marca); };
    const QList<int> campos = camposTecleables(visibles);
    if (!rejilla_->permitirEditar())
        return;
    switch (ruta) {
    case 15: {
        if (campos.size() < 2)
            return;
        // The field emptied: one that may stay empty (not a number field,
        // which is a history's key) where there is one.
        QList<int> vaciables;
        for (int w : campos)
            if (columnas_[columnaLectura(visibles[w])].clase != Clase::Entero)
                vaciables << w;
        const int x = vaciables.isEmpty() ? campos[azar(int(campos.size()))] : vaciables[azar(int(vaciables.size()))];
        int y = x;
        while (y == x)
            y = campos[azar(int(campos.size()))];
        rutaPlaneada_ = QStringLiteral("fila-vaciada");
        plan_ << actual << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Down, "Down", "flecha") << tomar;
        aColumna(x);
        plan_ << pasoTexto(valorPara(visibles[x])) << pasoTecla(Qt::Key_Return, "Enter");
        aColumna(y);
        plan_ << pasoTexto(valorPara(visibles[y])) << pasoTecla(Qt::Key_Return, "Enter");
        aColumna(x);
        plan_ << pasoTecla(Qt::Key_F2, "F2") << vaciar();
        marcar("vaciada");
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        const bool libre = probable(50);
        if (libre)
            plan_ << soltar;
        plan_ << pasoTecla(Qt::Key_Up, "Up", "flecha");
        marcar("deja-vaciada");
        if (!libre)
            plan_ << soltar;
        return;
    }
    case 16: {
        int orden = -1;
        for (int i = 0; i < ordenes_.size(); ++i)
            if (ordenes_[i].accion == QLatin1String("clic:chkModoSoloLectura")
                || ordenes_[i].accion == QLatin1String("clic:chkSoloLectura"))
                orden = i;
        if (orden < 0 || soloLecturaMarcada())
            return;
        rutaPlaneada_ = QStringLiteral("solo-lectura-linea");
        plan_ << soltar << actual << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Down, "Down", "flecha") << pasoMandato(orden, true);
        marcar("solo-lectura");
        static const std::pair<Qt::Key, const char*> teclas[] = {
            {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_PageDown, "PgDn"}};
        for (int i = 0, n = 1 + azar(2); i < n; ++i) {
            const auto& t = teclas[azar(4)];
            plan_ << pasoTecla(t.first, t.second, t.first == Qt::Key_Tab ? "tab" : "flecha");
        }
        plan_ << pasoMandato(orden, true);
        return;
    }
    case 17: {
        // What moves the row: a sort by a field shown, with a value that
        // sorts it first, or a key below the last one where the rows go in
        // key order.
        int orden = -1, columnaOrden = -1, columnaClave = -1;
        QString arriba, clave;
        if (const QList<int> ordenes = ordenesMovibles(); !ordenes.isEmpty()) {
            orden = ordenes[azar(int(ordenes.size()))];
            QString sql = ordenes_[orden].sql;
            const bool descendente = sql.endsWith(QLatin1String(" DESC"));
            if (descendente)
                sql.chop(5);
            columnaOrden = int(visibles.indexOf(columnaModelo(sql.remove(u'"'))));
            const Clase clase = columnas_[columnaLectura(visibles[columnaOrden])].clase;
            const bool numero = clase == Clase::Real || clase == Clase::Entero;
            arriba = numero ? (descendente ? QStringLiteral("99999") : QStringLiteral("-9999"))
                            : (descendente ? QStringLiteral("zzzz") : QStringLiteral("0 Aaa"));
        } else {
            for (int w = 0; w < visibles.size(); ++w)
                if (const int c = columnaLectura(visibles[w]); c >= 0 && columnas_[c].alias)
                    columnaClave = w;
            if (columnaClave < 0)
                return;
            // The keys stored, by the sequence's own reading.
            QSqlQuery q(cerrojo_->db());
            QSet<qint64> claves;
            qint64 ultima = std::numeric_limits<qint64>::min();
            if (!q.exec(QStringLiteral("SELECT rowid FROM %1").arg(kov::bd::citar(p_.tabla))))
                return;
            while (q.next()) {
                claves.insert(q.value(0).toLongLong());
                ultima = std::max(ultima, q.value(0).toLongLong());
            }
            if (claves.isEmpty())
                return;
            std::optional<qint64> libre;
            if (!claves.contains(0) && ultima > 0)
                libre = 0;
            for (qint64 k = ultima - 1; !libre && k > ultima - 200; --k)
                if (!claves.contains(k))
                    libre = k;
            if (!libre)
                return;
            clave = QString::number(*libre);
        }
        rutaPlaneada_ = QStringLiteral("fila-tecleada-movida");
        plan_ << soltar;
        if (orden >= 0)
            plan_ << pasoMandato(orden, true);
        plan_ << actual << pasoTecla(Qt::Key_End, "Ctrl+End", "", Qt::ControlModifier)
              << pasoTecla(Qt::Key_Down, "Down", "flecha") << pasoTecla(Qt::Key_Home, "Home");
        for (int w = 0; w < visibles.size(); ++w) {
            const int c = columnaLectura(visibles[w]);
            const Clase clase = c >= 0 ? columnas_[c].clase : Clase::Texto;
            if (w == columnaOrden)
                plan_ << pasoTexto(arriba);
            else if (w == columnaClave)
                plan_ << pasoTexto(clave);
            else if (clase != Clase::Entero && w > 0 && probable(30))
                plan_ << pasoTecla(Qt::Key_F2, "F2"); // left empty (a key or a number the row may need is typed)
            else
                plan_ << pasoTexto(valorPara(visibles[w]));
            plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        }
        marcar("tab-tecleada");
        plan_ << pasoTexto(QStringLiteral("8"));
        marcar("siguiente-tecleada");
        plan_ << (probable(50) ? pasoTecla(Qt::Key_Return, "Enter") : pasoTecla(Qt::Key_Escape, "Escape", "escape"));
        return;
    }
    case 18: {
        if (campos.size() < 2 || mapa_.isEmpty())
            return;
        const int a = campos[azar(int(campos.size()))];
        int b = a;
        while (b == a)
            b = campos[azar(int(campos.size()))];
        rutaPlaneada_ = QStringLiteral("retecleo-ocupado");
        plan_ << enFila(azar(int(mapa_.size()))) << tomar;
        aColumna(a);
        plan_ << pasoTexto(valorPara(visibles[a]));
        marcar("registro");
        plan_ << pasoTecla(Qt::Key_Return, "Enter");
        aColumna(b);
        plan_ << pasoTexto(valorPara(visibles[b])) << pasoTecla(Qt::Key_Return, "Enter");
        aColumna(a);
        plan_ << pasoTecla(Qt::Key_F2, "F2");
        // Closed with the same text: Enter, Tab (to a cell with nothing
        // waiting), or a click on another cell of the record.
        QList<int> otras;
        for (int w = 0; w < visibles.size(); ++w)
            if (w != a && w != b)
                otras << w;
        const int como = azar(3);
        if (como == 1 && a + 1 < visibles.size() && a + 1 != b)
            plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab");
        else if (como == 2 && !otras.isEmpty())
            plan_ << enColumna(visibles[otras[azar(int(otras.size()))]]);
        else
            plan_ << pasoTecla(Qt::Key_Return, "Enter");
        plan_ << (probable(50) ? pasoTecla(Qt::Key_Down, "Down", "flecha") : pasoTecla(Qt::Key_Up, "Up", "flecha"));
        marcar("retecleo-deja");
        plan_ << soltar << pasoTecla(Qt::Key_Down, "Down", "flecha");
        return;
    }
    case 19: {
        QList<int> noUltimas;
        for (int w : campos)
            if (w + 1 < visibles.size())
                noUltimas << w;
        if (noUltimas.isEmpty() || mapa_.isEmpty())
            return;
        const int a = noUltimas[azar(int(noUltimas.size()))];
        rutaPlaneada_ = QStringLiteral("ocupada-deja-celda");
        plan_ << enFila(azar(int(mapa_.size()))) << tomar;
        aColumna(a);
        plan_ << pasoTexto(valorPara(visibles[a]));
        marcar("registro");
        QList<int> otras;
        for (int w = 0; w < visibles.size(); ++w)
            if (w != a)
                otras << w;
        switch (azar(5)) {
        case 0: plan_ << pasoTecla(Qt::Key_Tab, "Tab", "tab"); break;
        case 1:
            plan_ << (a > 0 ? pasoTecla(Qt::Key_Backtab, "Shift+Tab", "tab", Qt::ShiftModifier) : pasoTecla(Qt::Key_Tab, "Tab", "tab"));
            break;
        case 2: plan_ << pasoTecla(Qt::Key_Down, "Down", "flecha"); break;
        case 3: plan_ << pasoTecla(Qt::Key_Up, "Up", "flecha"); break;
        default: plan_ << enColumna(visibles[otras[azar(int(otras.size()))]]); break;
        }
        marcar("deja-ocupada");
        plan_ << soltar << (probable(50) ? pasoTecla(Qt::Key_Down, "Down", "flecha") : pasoTecla(Qt::Key_Escape, "Escape", "escape"));
        return;
    }
    default: return;
    }
}

Paso Secuencia::elegir(int k)
{
    if (plan_.isEmpty() && k >= inicioRutaOrden_ && inicioRutaOrden_ >= 0 && !rutaOrdenHecha_) {
        // Each sequence on a sorted window takes one of its two runs.
        rutaOrdenHecha_ = true;
        planear(6 + int(semilla_ % 2u));
    }
    // The runs for the faults a grid must not have, at their seeded steps;
    // those that type wait for a grid the user set read-only to take
    // typing again (its box cleared once, answered Sí).
    while (plan_.isEmpty() && !planNuevo_.isEmpty() && k >= planNuevo_.first().first && !terminada_) {
        const int ruta = planNuevo_.first().second;
        if (ruta != 8 && ruta != 9 && soloLecturaMarcada() && planNuevo_.first().first >= 0)
            for (int i = 0; i < ordenes_.size() && plan_.isEmpty(); ++i)
                if (ordenes_[i].accion == QLatin1String("clic:chkModoSoloLectura")
                    || ordenes_[i].accion == QLatin1String("clic:chkSoloLectura")) {
                    plan_ << pasoMandato(i, true);
                    planNuevo_.first().first = -1; // once
                }
        if (!plan_.isEmpty())
            break;
        planear(planNuevo_.takeFirst().second);
        if (!plan_.isEmpty() && !rutaPlaneada_.isEmpty())
            anotar(p_.nombre, QStringLiteral("planeada:") + rutaPlaneada_);
        // The run ends with the next command in turn (the runs take the
        // steps the commands would have had).
        if (!plan_.isEmpty() && !turno_.isEmpty())
            plan_ << pasoMandato(turno_[siguienteOrden_++ % turno_.size()]);
        if (traza_)
            qDebug().noquote() << QStringLiteral("paso %1: ruta planeada %2 (%3 pasos)").arg(k + 1).arg(rutaPlaneada_).arg(plan_.size());
    }
    if (plan_.isEmpty() && (k == inicioRuta_ || probable(3))) {
        QList<int> rutas{0, 1, 2, 4, 5};
        if (inicioRutaOrden_ >= 0)
            rutas << 6 << 7;
        rutas << rutasNuevas();
        planear(k == inicioRuta_ ? int(semilla_ % 3u) : rutas[azar(int(rutas.size()))]);
    }
    while (!plan_.isEmpty() && plan_.first().siQueda && !editor()) {
        const Identidad aqui = identidad(rejilla_->currentIndex().row());
        bool queda = false;
        for (const Tecleo& t : std::as_const(tecleos_))
            queda = queda || t.id == aqui;
        if (queda)
            break;
        plan_.removeFirst();
    }
    if (!plan_.isEmpty())
        return plan_.takeFirst();
    Paso p;
    const int dado = azar(100);
    if (dado < 1)
        return pasoTecla(Qt::Key_Insert, "Insert");
    if (dado < 17) {
        static const std::pair<Qt::Key, const char*> flechas[] = {
            {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};
        const auto& f = flechas[azar(4)];
        return pasoTecla(f.first, f.second, "flecha");
    }
    if (dado < 29) {
        const bool atras = probable(35);
        return atras ? pasoTecla(Qt::Key_Backtab, "Shift+Tab", "tab", Qt::ShiftModifier)
                     : pasoTecla(Qt::Key_Tab, "Tab", "tab");
    }
    if (dado < 34) {
        const int t = azar(4);
        static const char* nombres[] = {"Home", "End", "Ctrl+Home", "Ctrl+End"};
        return pasoTecla(t % 2 ? Qt::Key_End : Qt::Key_Home, nombres[t], "",
                         t >= 2 ? Qt::ControlModifier : Qt::NoModifier);
    }
    if (dado < 37)
        return probable(50) ? pasoTecla(Qt::Key_PageDown, "PgDn") : pasoTecla(Qt::Key_PageUp, "PgUp");
    if (dado < 42)
        return pasoTecla(Qt::Key_F2, "F2");
    if (dado < 60) {
        if (probable(12)) {
            p.tipo = Paso::Vaciar;
            p.nombre = QStringLiteral("Ctrl+A, Backspace");
            p.clase = QStringLiteral("texto");
            return p;
        }
        return pasoTexto(valores()[azar(int(valores().size()))]);
    }
    if (dado < 67)
        return pasoTecla(Qt::Key_Return, "Enter");
    if (dado < 70)
        return pasoTecla(Qt::Key_Escape, "Escape", "escape");
    if (dado < 73 || dado < 75) {
        // Delete on a cell, not in an editor (where it deletes a letter).
        if (editor() && probable(70)) {
            plan_ << pasoTecla(Qt::Key_Delete, "Delete", "suprimir");
            return pasoTecla(Qt::Key_Escape, "Escape", "escape");
        }
        return pasoTecla(Qt::Key_Delete, "Delete", "suprimir");
    }
    if (dado < 81) {
        p.tipo = Paso::Clic;
        if (!ficha().isEmpty() && probable(25))
            p.texto = QStringLiteral("doble"); // opens the record window
        return p;
    }
    if (dado < 97 && !turno_.isEmpty()) {
        // The commands in turn; now and then over a text its field
        // refused, which the command must settle first.
        const int i = turno_[siguienteOrden_++ % turno_.size()];
        if (probable(30)) {
            planear(3, i);
            if (!plan_.isEmpty())
                return plan_.takeFirst();
        }
        return pasoMandato(i);
    }
    p.tipo = Paso::Cerrojo;
    return p;
}

Secuencia::Mensajes Secuencia::mensajesDesde(int desde) const
{
    Mensajes m;
    const auto& d = e_->dialogos();
    for (int i = std::max(0, desde); i < d.mensajes.size(); ++i) {
        const bool pregunta = d.mensajes[i].botones == kov::ui::Botones::SiNo
                              || d.mensajes[i].botones == kov::ui::Botones::SiNoCancelar;
        if (pregunta)
            m.preguntas << int(m.todos.size());
        m.esPregunta << pregunta;
        m.todos << d.mensajes[i].texto;
    }
    return m;
}

void Secuencia::paso(int k)
{
    auto& d = e_->dialogos();
    Paso p = elegir(k);
    // The answer to every question of this step.
    // A command or the Delete key that asked before in this sequence is
    // answered the other way this time; the first time, by the seed.
    const int clave = p.tipo == Paso::Mandato ? p.orden : p.tecla == Qt::Key_Delete && p.tipo == Paso::Tecla ? -2 : -1;
    if (p.respuesta)
        respuestaSi_ = *p.respuesta;
    else if (clave != -1)
        respuestaSi_ = respuestas_.contains(clave) ? !respuestas_[clave] : (semilla_ + unsigned(clave + 2)) % 2 == 0;
    else
        respuestaSi_ = probable(70);
    d.respuestas.clear();
    d.negar = !respuestaSi_;
    ponerFicha();
    if (p.tipo == Paso::Reabrir) {
        // The window left as at the end of a sequence, then opened again
        // while another program holds the file.
        r_.pasos << QStringLiteral("{se deja la ventana para abrirla con el fichero ocupado}");
        salir();
        if (!r_.correcto || ventana_->isVisible())
            return;
        if (!reabrir(true))
            terminada_ = true;
        return;
    }
    if (cerrojo_->tomado() && cerrojo_->hastaPaso == k) {
        cerrojo_->soltar();
        r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
    }

    // The test bench's own filters (the make list, the choice boxes) and
    // Mini Gestión's search box, field list, table list and search keys
    // read the rows anew by conditions the sequence does not keep (its
    // search is played as a command): keys are not played outside the
    // grid there, the grid takes the focus back first.
    // A grid with no row (a search that finds none) takes it by a click on
    // its empty space.
    if ((p_.ventana == QLatin1String("Pruebas") || p_.ventana == QLatin1String("MiniGes")) && !focoEnRejilla()) {
        if (rejilla_->currentIndex().isValid()) {
            r_.pasos << QStringLiteral("Clic(fila %1, celda actual)").arg(rejilla_->currentIndex().row() + 1);
            QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(rejilla_->currentIndex()).center());
        } else {
            r_.pasos << QStringLiteral("Clic(rejilla vacía)");
            QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        girar();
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
    const int anidadosAntes = int(d.anidados.size());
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
    editorAntes_.reset();
    escapeEnEditor_ = false;
    if (QLineEdit* ed = editor())
        editorAntes_ = EditorVisto{identidadAntesEditor, columnaLectura(editadaAntes.column()), ed->text(), editorTecleado};
    const bool enRejilla = focoEnRejilla();
    // The untouched new-row line: nothing typed in it.
    bool lineaIntacta = idAntes.nueva && !editorTecleado;
    for (const Tecleo& t : std::as_const(tecleos_))
        lineaIntacta = lineaIntacta && !t.id.nueva;
    // Tab from the last cell of the last record, in a grid that takes new rows.
    const bool tabFinal = p.tipo == Paso::Tecla && p.tecla == Qt::Key_Tab && p.mods == Qt::NoModifier && enRejilla
                          && idAntes.valida && !idAntes.nueva && !mapa_.isEmpty() && idAntes.rowid == mapa_.last()
                          && !columnasVisibles().isEmpty() && actual.column() == columnasVisibles().last()
                          && rejilla_->permitirEditar();
    // Tab from the last cell of the row typed on the new-row line (stored
    // or not yet), wherever the order put it; `tecleadaMovida`: stored, and
    // not the last record.
    filaEnCursoAntes_ = filaEnCurso_;
    const bool siguienteTrasTab = std::exchange(trasTabEnCurso_, false);
    const bool tabEnCurso = p.tipo == Paso::Tecla && p.tecla == Qt::Key_Tab && p.mods == Qt::NoModifier && enRejilla
                            && filaEnCurso_ && idAntes.valida && idAntes == *filaEnCurso_ && !columnasVisibles().isEmpty()
                            && actual.column() == columnasVisibles().last() && rejilla_->permitirEditar()
                            && !soloLecturaMarcada();
    const bool tecleadaMovida = tabEnCurso && !idAntes.nueva && filaDe(idAntes.rowid) >= 0
                                && filaDe(idAntes.rowid) + 1 < mapa_.size();
    // What was typed on the new row, as a planned run leaves it.
    nuevaAntes_.clear();
    if (p.marca == QLatin1String("deja-vaciada") && idAntes.nueva)
        for (const Tecleo& t : std::as_const(tecleos_))
            if (const std::optional<QVariant> v = valorTecleado(columnas_[t.columna].clase, t.textos.last());
                t.id.nueva && v && !v->isNull())
                nuevaAntes_ << t;
    if (p.marca == QLatin1String("registro") && idAntes.valida && !idAntes.nueva) {
        rutaRegistro_ = idAntes.rowid;
        rutaColumna_ = actual.column();
    }
    abandonos_.clear();
    escapada_.reset();
    const Orden* o = nullptr;
    bool ocupadoAlMandar = false;
    // A Tab from the last cell of a typed new row: the rare path.
    if (p.clase == QLatin1String("tab") && idAntes.nueva && !columnasVisibles().isEmpty()
        && actual.column() == columnasVisibles().last()) {
        bool tecleada = editorTecleado;
        for (const Tecleo& t : std::as_const(tecleos_))
            tecleada = tecleada || t.id.nueva;
        if (tecleada)
            anotar(p_.nombre, QStringLiteral("ruta:tab-fila-nueva"));
    } else if (p.clase == QLatin1String("tab") && idAntes.valida && !idAntes.nueva && nuevas_.contains(idAntes.rowid)
               && editorTecleado && !columnasVisibles().isEmpty() && actual.column() == columnasVisibles().last()) {
        // A window that stores the new row at its first field: the chain
        // goes on through that record's last cell.
        if (editorTecleado)
            anotar(p_.nombre, QStringLiteral("ruta:tab-fila-nueva"));
    }

    // Escape with no editor on a record that shows a change not stored (a
    // refused one) gives that change up: the record shows what is stored.
    bool escapaCambio = false;
    if (p.tipo == Paso::Tecla && p.tecla == Qt::Key_Escape && p.mods == Qt::NoModifier && enRejilla
        && !editadaAntes.isValid() && idAntes.valida && !idAntes.nueva && antes.filas.contains(idAntes.rowid)
        && rejilla_->permitirEditar())
        for (int mc = 0; mc < rejilla_->model()->columnCount() && !escapaCambio; ++mc)
            if (const int c = columnaLectura(mc); c >= 0)
                escapaCambio = !muestra(antes.filas[idAntes.rowid].value(c), textoMostrado(actual.row(), mc));

    switch (p.tipo) {
    case Paso::Tecla:
        // Enter or Space on a focused command button runs its command (a
        // check box takes Space only).
        if ((p.tecla == Qt::Key_Return || p.tecla == Qt::Key_Enter || p.tecla == Qt::Key_Space) && p.mods == Qt::NoModifier)
            if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                b && !b->objectName().isEmpty() && (p.tecla == Qt::Key_Space || !qobject_cast<QCheckBox*>(b)))
                for (const Orden& x : std::as_const(ordenes_))
                    if (x.accion == b->objectName() || x.accion == QLatin1String("clic:") + b->objectName())
                        o = &x;
        if (o) {
            ocupadoAlMandar = cerrojo_->tomado();
            if (o->efecto == Orden::BorraSinPregunta)
                abandonos_ << Abandono{idAntes, -1};
        }
        if (p.tecla == Qt::Key_Delete)
            p.nombre += respuestaSi_ ? QStringLiteral("→Sí") : QStringLiteral("→No");
        tecla(p.tecla, p.mods, p.nombre);
        escapeEnEditor_ = p.tecla == Qt::Key_Escape && editadaAntes.isValid();
        if (p.tecla == Qt::Key_Escape) {
            // Escape gives up what its editor held, or (no editor) the new
            // row or refused change the cursor is on.
            if (editadaAntes.isValid() && editorTecleado)
                escapada_ = Escapada{identidadAntesEditor, columnaLectura(editadaAntes.column()), inicialEditor};
            else if (!editadaAntes.isValid())
                abandonos_ << Abandono{idAntes, -1};
        }
        if (p.tecla == Qt::Key_Delete && !editadaAntes.isValid() && idAntes.nueva)
            abandonos_ << Abandono{idAntes, -1}; // a typed new row given up, as Escape does
        if (o && (o->efecto == Orden::Borra || o->efecto == Orden::BorraTodo) && respuestaSi_ && idAntes.nueva)
            abandonos_ << Abandono{idAntes, -1};
        break;
    case Paso::Texto:
        r_.pasos << p.nombre;
        ultimoTexto_ = p.texto;
        teclear(p.texto);
        break;
    case Paso::Vaciar:
        r_.pasos << p.nombre;
        ultimoTexto_.clear();
        QTest::keyClick(foco(ventana_.get()), Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(foco(ventana_.get()), Qt::Key_Backspace);
        break;
    case Paso::Clic:
        if (p.texto.startsWith(QLatin1String("fila:")) && rejilla_->model()
            && p.texto.mid(5).toInt() < rejilla_->model()->rowCount() && !columnasVisibles().isEmpty()) {
            // A row planned for: brought into view (as the scroll bar does), clicked.
            const QModelIndex i = rejilla_->model()->index(p.texto.mid(5).toInt(), columnasVisibles().first());
            rejilla_->scrollTo(i);
            r_.pasos << QStringLiteral("Clic(fila %1, %2)").arg(i.row() + 1).arg(rejilla_->model()->headerData(i.column(), Qt::Horizontal).toString());
            QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(i).center());
        } else if (p.texto.startsWith(QLatin1String("columna:")) && actual.isValid()
                   && p.texto.mid(8).toInt() < rejilla_->model()->columnCount()) {
            // Another cell of the current record.
            const QModelIndex i = rejilla_->model()->index(actual.row(), p.texto.mid(8).toInt());
            rejilla_->scrollTo(i);
            r_.pasos << QStringLiteral("Clic(fila %1, %2)").arg(i.row() + 1).arg(rejilla_->model()->headerData(i.column(), Qt::Horizontal).toString());
            QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(i).center());
        } else if (p.texto == QLatin1String("doble") && actual.isValid()) {
            r_.pasos << QStringLiteral("Doble clic(fila %1, celda actual)").arg(actual.row() + 1);
            QTest::mouseDClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(actual).center());
        } else if (p.texto == QLatin1String("actual") && actual.isValid()) {
            r_.pasos << QStringLiteral("Clic(fila %1, celda actual)").arg(actual.row() + 1);
            QTest::mouseClick(rejilla_->viewport(), Qt::LeftButton, {}, rejilla_->visualRect(actual).center());
        } else {
            clicCelda();
        }
        break;
    case Paso::Mandato:
        o = &ordenes_[p.orden];
        ocupadoAlMandar = cerrojo_->tomado();
        if (o->efecto == Orden::BorraSinPregunta) {
            abandonos_ << Abandono{idAntes, -1};
            if (idAntes.nueva)
                anotar(p_.nombre, QStringLiteral("ruta:borrar-linea-nueva"));
        }
        if (!ordenar(*o))
            o = nullptr;
        else
            anotar(p_.nombre, QStringLiteral("orden:") + o->accion);
        // A delete confirmed on a typed new row gives it up; so does
        // deleting every record.
        if (o && (o->efecto == Orden::Borra || o->efecto == Orden::BorraTodo) && respuestaSi_ && idAntes.nueva)
            abandonos_ << Abandono{idAntes, -1};
        break;
    case Paso::Cerrojo:
        if (p.texto == QLatin1String("tomar")) {
            cerrojo_->hastaPaso = -1;
            r_.pasos << (cerrojo_->tomar(0) ? QStringLiteral("{otro programa bloquea el fichero}")
                                            : QStringLiteral("{otro programa no pudo bloquear el fichero}"));
        } else if (p.texto == QLatin1String("soltar")) {
            cerrojo_->soltar();
            r_.pasos << QStringLiteral("{el otro programa suelta el fichero}");
        } else if (cerrojo_->tomado()) {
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
        break;
    case Paso::Reabrir:
        break; // played above: it never reaches here
    }
    const QString tipo = p.clase;
    girar();
    if (fichaCerrada_) {
        // The record window left: as a window manager does, the window
        // under it is active again, its focus back where it was.
        fichaCerrada_ = false;
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        girar();
    }

    // What was reached: the answers given to questions.
    const Mensajes ms = mensajesDesde(mensajesAntes);
    // A command's own question (asked with nothing waiting), and each kind
    // of question the window asks.
    bool propia = false; // not the question that settles what is typed
    for (int i : ms.preguntas)
        propia = propia || !clasePregunta(ms.todos[i]).startsWith(QStringLiteral("¿Descartar"));
    // The answers alternate for each command's own question: one that only
    // settled what was typed leaves the turn as it was.
    if (propia && clave != -1)
        respuestas_[clave] = respuestaSi_;
    if (!ms.preguntas.isEmpty()) {
        const QString respuesta = respuestaSi_ ? QStringLiteral("→Sí") : QStringLiteral("→No");
        if (o && propia)
            anotar(p_.nombre, QStringLiteral("orden:") + o->accion + respuesta);
        for (int i : ms.preguntas)
            anotar(p_.nombre, QStringLiteral("pregunta:") + clasePregunta(ms.todos[i]) + respuesta);
        if (p.tipo == Paso::Tecla && p.tecla == Qt::Key_Delete)
            anotar(p_.nombre, QStringLiteral("tecla:Delete") + respuesta);
        if (o && !respuestaSi_ && o->efecto == Orden::Ordena)
            anotar(p_.nombre, QStringLiteral("ruta:orden-no"));
        if (o && !respuestaSi_ && rutaPlaneada_ == QLatin1String("no-sobre-rechazo") && plan_.isEmpty())
            anotar(p_.nombre, QStringLiteral("ruta:no-sobre-rechazo"));
    }
    cajasAnidadas(anidadosAntes);
    // A refusal is told once: the same message twice in one step is a
    // refusal told twice.
    for (int i = 0; i < ms.todos.size(); ++i)
        for (int j = i + 1; j < ms.todos.size(); ++j)
            if (!ms.esPregunta[i] && !ms.esPregunta[j] && ms.todos[i] == ms.todos[j])
                fallo(QStringLiteral("un mensaje se dice dos veces"), ms.todos[i]);

    const bool cerrada = !ventana_->isVisible() || (rejilla_->enlace() && rejilla_->enlace()->tabla() != p_.tabla);
    const Lectura despues = leer(cerrojo_->db(), p_.tabla, int(columnas_.size()));
    if (!despues.correcta) {
        fallo(QStringLiteral("lectura"), despues.error);
        return;
    }
    if (escapaCambio) {
        const int fila = cerrada ? -1 : filaDe(idAntes.rowid);
        bool dado = fila >= 0 && despues.filas.contains(idAntes.rowid);
        for (int mc = 0; dado && mc < rejilla_->model()->columnCount(); ++mc)
            if (const int c = columnaLectura(mc); c >= 0)
                dado = muestra(despues.filas[idAntes.rowid].value(c), textoMostrado(fila, mc));
        if (!dado)
            fallo(QStringLiteral("Escape no descarta el cambio rechazado"),
                  cerrada ? QStringLiteral("la ventana se cerró con el cambio de %1 a la vista").arg(textoIdentidad(idAntes))
                          : QStringLiteral("%1 sigue sin mostrar lo guardado").arg(textoIdentidad(idAntes)));
    }
    if (cerrada) {
        // The window or its table was left: what leaving stored is checked,
        // then the window opens again and the sequence goes on.
        salidaConEscape_ = tipo == QLatin1String("escape");
        r_.pasos.last() += ventana_->isVisible() ? QStringLiteral(" (otra tabla)") : QStringLiteral(" (ventana cerrada)");
        comprobar(antes, despues, idAntes, QStringLiteral("salir"), o, mensajesAntes);
        if (ms.preguntas.size() > 1)
            fallo(QStringLiteral("salir pide más de una respuesta"), ms.todos.join(u'|'));
        if (r_.correcto && !reabrir(probable(40)))
            terminada_ = true;
        return;
    }
    // A record written in this step before a new search was run (the
    // search stores what is typed first) is the old search's: the new one
    // shows only what it finds.
    if (!busqueda_.isEmpty())
        conservar(antes, despues);
    tomarVista(o, ms, ocupadoAlMandar);
    mapaAntes_ = mapa_;
    mapa_ = leerMapa();

    if (traza_)
        qDebug().noquote() << QStringLiteral("paso %1 %2: actual %3,%4 (%5) editor %6 foco %7 filas %8/%9")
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
                                  .arg(mapa_.size())
                           << ms.todos << [this] {
                                  // What the current row shows.
                                  QStringList l;
                                  const int f = rejilla_->currentIndex().row();
                                  for (int c = 0; f >= 0 && rejilla_->model() && c < rejilla_->model()->columnCount(); ++c)
                                      l << textoMostrado(f, c).left(12);
                                  return l;
                              }();

    // Typing goes where the cursor was.
    if (tipo == QLatin1String("texto") && enRejilla && actual.isValid() && rejilla_->permitirEditar()) {
        const QModelIndex celda = editadaAntes.isValid() ? editadaAntes : actual;
        const Identidad id = editadaAntes.isValid() ? identidadAntesEditor : idAntes;
        const QModelIndex ahora = celdaEditor();
        if (QLineEdit* ed = editor(); ed && (ahora.row() != celda.row() || ahora.column() != celda.column()))
            fallo(QStringLiteral("lo tecleado va a otra celda"),
                  QStringLiteral("el cursor estaba en %1, campo %2; el editor se abrió en %3, campo %4 con '%5'")
                      .arg(textoIdentidad(id), rejilla_->model()->headerData(celda.column(), Qt::Horizontal).toString(),
                           textoIdentidad(identidad(ahora.row())),
                           rejilla_->model()->headerData(ahora.column(), Qt::Horizontal).toString(), ed->text()));
    }
    comprobarEditorRechazado(tipo, p);
    seguirTecleo(k);
    comprobarRechazo(ms, despues, idAntes, tipo);
    comprobar(antes, despues, idAntes, tipo, o, mensajesAntes);
    if (o)
        comprobarCursor(idAntes, actual.column(), lineaIntacta, o, ocupadoAlMandar, ms, antes, despues);
    if (tabFinal)
        comprobarTabFinal(idAntes, ms);
    comprobarRutaNueva(p, ms, antes, despues, idAntes, actual, o, tabFinal, editorTecleado);
    comprobarFilaEnCurso(p, ms, antes, despues, idAntes, tabEnCurso, tecleadaMovida, siguienteTrasTab);
    seguirFilaEnCurso();
    // Run 16: the read-only box ticked with the cursor on the untouched
    // new-row line (the rows and the cursor were checked above).
    if (p.marca == QLatin1String("solo-lectura") && lineaIntacta && soloLecturaMarcada() && r_.correcto)
        anotar(p_.nombre, QStringLiteral("ruta:solo-lectura-linea"));

    // The planned runs on a sorted window: reached once the record was
    // refused by a busy file, and then moved in the rows (6) or deleted (7).
    if (rutaPlaneada_.startsWith(QLatin1String("orden-espera")) && rutaRegistro_) {
        for (int i = 0; i < ms.todos.size(); ++i)
            if (!ms.esPregunta[i]) {
                if (ms.todos[i].contains(QLatin1String("ocupada")))
                    rutaOcupada_ = true;
                else if (rutaOcupada_)
                    rutaTexto_ = true;
            }
        if (p.marca == QLatin1String("fin")) {
            const qint64 r = *rutaRegistro_;
            if (rutaPlaneada_ == QLatin1String("orden-espera-texto") && rutaOcupada_ && rutaTexto_
                && despues.filas.contains(r) && filaDe(r) > 0)
                anotar(p_.nombre, QStringLiteral("ruta:orden-espera-texto"));
            if (rutaPlaneada_ == QLatin1String("orden-espera-borrar") && rutaOcupada_ && !despues.filas.contains(r))
                anotar(p_.nombre, QStringLiteral("ruta:orden-espera-borrar"));
            rutaRegistro_.reset();
        }
    }
}

void Secuencia::comprobarEditorRechazado(const QString& tipoPaso, const Paso& p)
{
    // An editor holding a text its field refused stays on the record it was
    // typed in: the rows read again (a sort that moves that record, a
    // record stored or deleted before it) never take it to another record.
    QLineEdit* ed = editor();
    if (!r_.correcto || !ed)
        return;
    const QModelIndex celda = celdaEditor();
    const int col = columnaLectura(celda.column());
    if (col < 0 || valorTecleado(columnas_[col].clase, ed->text()))
        return;
    const Identidad id = identidad(celda.row());
    if (tipoPaso == QLatin1String("texto") && p.texto == ed->text())
        return; // typed there now
    const Tecleo* suyo = nullptr;
    const Tecleo* otro = nullptr;
    for (const Tecleo& t : std::as_const(tecleos_)) {
        if (t.columna != col || t.textos.last() != ed->text())
            continue;
        if (t.id == id)
            suyo = &t;
        else
            otro = &t;
    }
    if (!suyo && otro)
        fallo(QStringLiteral("el texto rechazado se abre en otro registro"),
              QStringLiteral("'%1' se tecleó en %2, campo %3 (fila %4), y el editor que lo tiene está en %5 (fila %6)")
                  .arg(corto(ed->text()), textoIdentidad(otro->id), otro->campo)
                  .arg(otro->fila + 1)
                  .arg(textoIdentidad(id))
                  .arg(celda.row() + 1));
    else if (suyo && suyo->fila >= 0 && suyo->fila != celda.row() && !id.nueva)
        anotar(p_.nombre, QStringLiteral("ruta:rechazo-en-su-registro")); // its record moved, the editor with it
}

void Secuencia::comprobarRutaNueva(const Paso& p, const Mensajes& ms, const Lectura& antes, const Lectura& despues,
                                   const Identidad& idAntes, const QModelIndex& actual, const Orden* o, bool tabFinal,
                                   bool editorTecleado)
{
    if (!r_.correcto || !rejilla_ || !modelo())
        return;
    bool ocupada = false, pregunta = false;
    QStringList dichos;
    for (int i = 0; i < ms.todos.size(); ++i) {
        pregunta = pregunta || ms.esPregunta[i];
        if (!ms.esPregunta[i]) {
            dichos << ms.todos[i];
            ocupada = ocupada || ms.todos[i].contains(QLatin1String("ocupada"));
        }
    }
    if (ocupada && rutaRegistro_)
        rutaOcupada_ = true;
    const QModelIndex ahora = rejilla_->currentIndex();
    const Identidad idAhora = identidad(ahora.row());
    const auto campoDe = [this](int columnaModelo) {
        return columnaModelo >= 0 ? modelo()->headerData(columnaModelo, Qt::Horizontal).toString() : QStringLiteral("ninguno");
    };

    // A one-record command on a record with a negative rowid.
    if (o && o->efecto == Orden::EscribeCampo && idAntes.valida && !idAntes.nueva && idAntes.rowid < 0
        && antes.filas.size() > 1 && antes.filas.contains(idAntes.rowid) && despues.filas.contains(idAntes.rowid)
        && antes.filas[idAntes.rowid] != despues.filas[idAntes.rowid] && o->accion.startsWith(QLatin1String("menuConvertirCelda")))
        anotar(p_.nombre, QStringLiteral("ruta:convertir-negativo"));

    // More than six significant digits, stored and shown as typed (the
    // rows were checked cell by cell), then converted.
    const auto largo = [](const QVariant& v) {
        return v.typeId() == QMetaType::Double && QString::number(v.toDouble(), 'g', 6).toDouble() != v.toDouble();
    };
    if ((p.marca == QLatin1String("siete") || p.marca == QLatin1String("siete-conv")) && rutaRegistro_ && rutaColumna_ >= 0) {
        const int c = columnaLectura(rutaColumna_);
        const qint64 r = *rutaRegistro_;
        if (c >= 0 && despues.filas.contains(r) && largo(despues.filas[r].value(c))) {
            if (p.marca == QLatin1String("siete"))
                anotar(p_.nombre, QStringLiteral("ruta:siete-cifras"));
            else if (o && antes.filas.contains(r) && largo(antes.filas[r].value(c))
                     && !mismoValor(antes.filas[r].value(c), despues.filas[r].value(c)))
                anotar(p_.nombre, QStringLiteral("ruta:siete-cifras-convertida"));
        }
    }

    // The rowid key emptied, another field typed, the row left: the
    // refusal names the key (which field it must name is checked with the
    // other refusals).
    if (p.marca == QLatin1String("clave") && rutaPlaneada_ == QLatin1String("clave-vaciada"))
        for (const QString& t : std::as_const(dichos))
            for (const Columna& c : std::as_const(columnas_))
                if (c.alias && t.contains(QStringLiteral("No se ha guardado el campo %1:").arg(c.nombre)))
                    anotar(p_.nombre, QStringLiteral("ruta:clave-vaciada"));

    // A change the busy file refused on the last record, the file let go,
    // Tab from its last cell: the new-row line (comprobarTabFinal).
    if (p.marca == QLatin1String("tab-espera") && rutaOcupada_ && tabFinal && dichos.isEmpty())
        anotar(p_.nombre, QStringLiteral("ruta:espera-ultimo-tab"));

    // The same with Tab or Down while the file is still held: refused again,
    // the cursor on that field of that record, where the next value goes.
    if (p.marca == QLatin1String("tras-ocupada"))
        rutaTrasOcupada_ = ocupada;
    // (Or, run 19, any cell of a record left by Tab, Shift+Tab, an arrow or
    // a click on another cell of it.)
    const bool dejaOcupada = p.marca == QLatin1String("tras-ocupada") || p.marca == QLatin1String("deja-ocupada");
    if (dejaOcupada && ocupada && rutaRegistro_ && rutaColumna_ >= 0) {
        const Identidad suyo{true, false, *rutaRegistro_};
        if (!(idAhora == suyo) || ahora.column() != rutaColumna_)
            fallo(QStringLiteral("tras la negativa por el fichero ocupado el cursor deja su campo"),
                  QStringLiteral("el cambio de %1, campo %2, se rechazó por el fichero ocupado y el cursor quedó en %3, campo %4 (%5)")
                      .arg(textoIdentidad(suyo), campoDe(rutaColumna_), textoIdentidad(idAhora), campoDe(ahora.column()),
                           dichos.join(QStringLiteral(" | "))));
        else
            anotar(p_.nombre, p.marca == QLatin1String("tras-ocupada") ? QStringLiteral("ruta:ocupada-ultimo-tab")
                                                                       : QStringLiteral("ruta:ocupada-deja-celda"));
    }
    // Run 18: the row left while the file is still held, after the first
    // field's editor was opened again on its waiting change and closed with
    // the same text: the refusal names that field (which field it must
    // name is checked with the other refusals).
    if (p.marca == QLatin1String("retecleo-deja") && ocupada && rutaRegistro_ && rutaColumna_ >= 0)
        if (const int c = columnaLectura(rutaColumna_); c >= 0) {
            bool deNuevo = false, nombrado = false;
            for (const Tecleo& t : std::as_const(tecleos_))
                deNuevo = deNuevo || (t.id == Identidad{true, false, *rutaRegistro_} && t.columna == c && t.deNuevo);
            for (const QString& t : std::as_const(dichos))
                nombrado = nombrado || t.contains(QStringLiteral("campo %1:").arg(columnas_[c].nombre));
            if (deNuevo && nombrado)
                anotar(p_.nombre, QStringLiteral("ruta:retecleo-ocupado"));
        }
    if (p.marca == QLatin1String("siguiente") && rutaTrasOcupada_ && rutaRegistro_ && rutaColumna_ >= 0) {
        const QModelIndex celda = celdaEditor();
        const Identidad suyo{true, false, *rutaRegistro_};
        if (celda.isValid() && (!(identidad(celda.row()) == suyo) || celda.column() != rutaColumna_))
            fallo(QStringLiteral("tras la negativa por el fichero ocupado lo tecleado va a otra celda"),
                  QStringLiteral("se rechazó el cambio de %1, campo %2, y '%3' se teclea en %4, campo %5")
                      .arg(textoIdentidad(suyo), campoDe(rutaColumna_), editor()->text(), textoIdentidad(identidad(celda.row())),
                           campoDe(celda.column())));
    }

    // Tab from the last cell of a new row typed there first: stored and on
    // a new-row line, or refused naming its field; the editor never opens
    // again on the value just typed, and the next value goes to a new row.
    if (p.marca == QLatin1String("tab-nueva") && idAntes.nueva && editorTecleado && !pregunta) {
        anotar(p_.nombre, QStringLiteral("ruta:tab-ultima-celda-nueva"));
        bool guardada = false;
        for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it)
            guardada = guardada || !antes.filas.contains(it.key());
        rutaTabNueva_ = guardada;
        // (A refusal that names the field typed brings the cursor back to it.)
        bool nombrada = false;
        for (const QString& t : std::as_const(dichos))
            nombrada = nombrada || t.contains(QStringLiteral("campo %1").arg(campoDe(actual.column())));
        const QModelIndex celda = celdaEditor();
        if (QLineEdit* ed = editor(); ed && !nombrada && celda.row() == actual.row() && celda.column() == actual.column()
                                        && ed->text() == ultimoTexto_)
            fallo(QStringLiteral("el editor se abre de nuevo sobre lo tecleado"),
                  QStringLiteral("tras Tab en la última celda (%1) de la fila nueva, el editor sigue en ella con '%2'%3")
                      .arg(campoDe(actual.column()), ed->text(),
                           guardada ? QStringLiteral(", y la fila ya se guardó") : QString()));
        else if (guardada && dichos.isEmpty() && !idAhora.nueva)
            fallo(QStringLiteral("Tab desde la fila nueva tecleada no va a una fila nueva"),
                  QStringLiteral("la fila se guardó y el cursor quedó en %1, campo %2").arg(textoIdentidad(idAhora), campoDe(ahora.column())));
    }
    if (p.marca == QLatin1String("siguiente-nueva") && rutaTabNueva_) {
        const QModelIndex celda = celdaEditor();
        if (celda.isValid() && !identidad(celda.row()).nueva)
            fallo(QStringLiteral("lo tecleado tras Tab va a la fila guardada"),
                  QStringLiteral("la fila nueva se guardó con Tab desde su última celda, y '%1' se teclea en %2, campo %3")
                      .arg(editor()->text(), textoIdentidad(identidad(celda.row())), campoDe(celda.column())));
    }
}

void Secuencia::comprobarFilaEnCurso(const Paso& p, const Mensajes& ms, const Lectura& antes, const Lectura& despues,
                                     const Identidad& idAntes, bool tabEnCurso, bool movida, bool siguiente)
{
    if (!r_.correcto || !rejilla_ || !modelo())
        return;
    bool dicho = false;
    for (int i = 0; i < ms.todos.size(); ++i)
        dicho = dicho || !ms.esPregunta[i];
    const auto campoDe = [this](int columnaModelo) {
        return columnaModelo >= 0 ? modelo()->headerData(columnaModelo, Qt::Horizontal).toString() : QStringLiteral("ninguno");
    };
    // Tab from the last cell of the row typed on the new-row line: the row
    // is stored (it may be already, and stand anywhere in the order) and
    // the cursor goes on to a new-row line; a refusal is told instead
    // (which field it names, and the cursor on it: comprobarRechazo). The
    // editor never opens again on what was typed there.
    if (tabEnCurso && ms.preguntas.isEmpty() && !dicho) {
        const QModelIndex ahora = rejilla_->currentIndex();
        const Identidad idAhora = identidad(ahora.row());
        bool guardada = !idAntes.nueva;
        for (auto it = despues.filas.begin(); it != despues.filas.end() && !guardada; ++it)
            guardada = !antes.filas.contains(it.key());
        const QModelIndex celda = celdaEditor();
        const QString fila = idAntes.nueva ? QStringLiteral("de la fila nueva tecleada")
                                           : QStringLiteral("del registro de rowid %1, tecleado en la línea nueva").arg(idAntes.rowid);
        if (!idAhora.nueva || !guardada)
            fallo(QStringLiteral("Tab desde la fila tecleada no va a una fila nueva"),
                  QStringLiteral("Tab en la última celda %1 (%2) dejó el cursor en %3, campo %4%5")
                      .arg(fila,
                           idAntes.nueva ? QStringLiteral("tras los registros")
                                         : QStringLiteral("fila %1 de %2").arg(mapaAntes_.indexOf(idAntes.rowid) + 1).arg(mapaAntes_.size()),
                           textoIdentidad(idAhora), campoDe(ahora.column()),
                           guardada ? QString() : QStringLiteral(", sin guardarla")));
        else if (celda.isValid() && !identidad(celda.row()).nueva)
            fallo(QStringLiteral("el editor se abre de nuevo sobre lo tecleado"),
                  QStringLiteral("tras Tab en la última celda %1, el editor está en %2, campo %3, con '%4'")
                      .arg(fila, textoIdentidad(identidad(celda.row())), campoDe(celda.column()), editor()->text()));
        else {
            trasTabEnCurso_ = true;
            if (movida)
                anotar(p_.nombre, QStringLiteral("ruta:fila-tecleada-movida"));
        }
    }
    // The next value typed goes to the new row, never to the row just typed.
    if (siguiente && p.clase == QLatin1String("texto")) {
        const QModelIndex celda = celdaEditor();
        if (celda.isValid() && !identidad(celda.row()).nueva)
            fallo(QStringLiteral("lo tecleado tras Tab va a la fila tecleada"),
                  QStringLiteral("tras Tab desde la última celda de la fila tecleada, '%1' se teclea en %2, campo %3")
                      .arg(editor()->text(), textoIdentidad(identidad(celda.row())), campoDe(celda.column())));
    }

    // A new row with a field typed, another typed, the first emptied again,
    // then left: it still holds the other field's value, a typed row,
    // stored or kept (or told), never dropped without a word.
    if (p.marca == QLatin1String("deja-vaciada") && rutaVaciada_ && idAntes.nueva && !nuevaAntes_.isEmpty()) {
        bool guardada = false;
        for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it)
            if (!antes.filas.contains(it.key()))
                for (const Tecleo& t : std::as_const(nuevaAntes_))
                    guardada = guardada || coincide(columnas_[t.columna], it.value().value(t.columna), t.textos.last());
        bool conservada = false;
        QAbstractItemModel* m = modelo();
        for (int f = int(mapa_.size()); f < m->rowCount(); ++f)
            for (const Tecleo& t : std::as_const(nuevaAntes_))
                if (const int mc = columnaModelo(t.campo); mc >= 0)
                    conservada = conservada || coincide(columnas_[t.columna], m->data(m->index(f, mc), Qt::EditRole), t.textos.last());
        if (!guardada && !conservada && !dicho) {
            QStringList que;
            for (const Tecleo& t : std::as_const(nuevaAntes_))
                que << QStringLiteral("%1 = '%2'").arg(t.campo, corto(t.textos.last()));
            fallo(QStringLiteral("la fila nueva tecleada se descarta sin mensaje"),
                  QStringLiteral("la fila nueva, con un campo tecleado y vaciado de nuevo y %1, se dejó y no está guardada, "
                                 "ni a la vista, ni se dijo nada")
                      .arg(que.join(QStringLiteral(", "))));
        } else if (guardada || conservada || dicho) {
            anotar(p_.nombre, QStringLiteral("ruta:fila-vaciada"));
        }
        rutaVaciada_ = false;
    }
    if (p.marca == QLatin1String("vaciada"))
        rutaVaciada_ = idAntes.nueva;
}

void Secuencia::seguirFilaEnCurso()
{
    // A row typed on the new-row line is the row being typed until the
    // cursor leaves it (stored meanwhile or not), or until nothing typed
    // is left in it.
    if (!rejilla_ || !modelo()) {
        filaEnCurso_.reset();
        return;
    }
    const Identidad ahora = identidad(rejilla_->currentIndex().row());
    bool tecleada = false;
    for (const Tecleo& t : std::as_const(tecleos_))
        if (const std::optional<QVariant> v = valorTecleado(columnas_[t.columna].clase, t.textos.last()); t.id.nueva && v && !v->isNull())
            tecleada = true;
    if (filaEnCurso_ && (!ahora.valida || !(ahora == *filaEnCurso_) || (filaEnCurso_->nueva && !tecleada)))
        filaEnCurso_.reset();
    if (!filaEnCurso_ && ahora.valida && ahora.nueva && tecleada)
        filaEnCurso_ = ahora;
}

void Secuencia::cajasAnidadas(int desde)
{
    const auto& d = e_->dialogos();
    if (d.anidados.size() <= desde)
        return;
    const QString que = d.anidados.mid(desde).join(QStringLiteral(" | "));
    // KOV_SECUENCIAS_CAJAS=aparte: told apart and the sequence goes on, to
    // see what else breaks while two boxes at once are still shown.
    if (qEnvironmentVariable("KOV_SECUENCIAS_CAJAS") == QLatin1String("aparte")) {
        r_.cajasAnidadas << QStringLiteral("%1 (paso %2)").arg(que).arg(r_.pasos.size());
        return;
    }
    fallo(QStringLiteral("dos cajas a la vez"), QStringLiteral("se abrió una caja con otra aún abierta: %1").arg(que));
}

void Secuencia::seguirTecleo(int k)
{
    // The editor open as the step began, closed in it by anything but
    // Escape (Tab, Enter, a click elsewhere, an arrow, a command): a text
    // its field takes (an empty one too) is written to its cell; the same
    // text on a change waiting in the cell makes it the field last typed
    // all the same. A text its field refuses writes nothing.
    if (editorAntes_ && !escapeEnEditor_ && editorAntes_->columna >= 0) {
        const EditorVisto& e = *editorAntes_;
        const QModelIndex ahora = celdaEditor();
        const bool sigue = ahora.isValid() && identidad(ahora.row()) == e.id && columnaLectura(ahora.column()) == e.columna;
        const Columna& c = columnas_[e.columna];
        const std::optional<QVariant> v = valorTecleado(c.clase, e.texto);
        if (!sigue && v) {
            // Something waits in that record (typed and not stored), and
            // that cell was written since it was last stored.
            bool espera = false, enCelda = false;
            for (const Tecleo& t : std::as_const(tecleos_))
                espera = espera || t.id == e.id;
            for (const Escrito& w : std::as_const(escritos_))
                enCelda = enCelda || (w.id == e.id && w.columna == e.columna);
            if (e.cambiado) {
                escribir(e.id, e.columna, k);
            } else if (espera && enCelda) {
                escribir(e.id, e.columna, k);
                for (Tecleo& t : tecleos_)
                    if (t.id == e.id && t.columna == e.columna)
                        t.deNuevo = true;
            }
        }
    }
    // What the open editor holds, when it is not what the cell gave it, is
    // typed: followed until it is stored, given up or told.
    QLineEdit* ed = editor();
    if (!ed)
        return;
    const QModelIndex celda = celdaEditor();
    const QVariant dado = ed->property("kovTextoInicial");
    const QString inicial = dado.isValid() ? dado.toString() : textoMostrado(celda.row(), celda.column());
    const int col = columnaLectura(celda.column());
    if (col < 0)
        return;
    const Identidad id = identidad(celda.row());
    bool hecho = false;
    for (Tecleo& t : tecleos_)
        if (t.id == id && t.columna == col) {
            if (t.textos.last() != ed->text())
                t.textos << ed->text();
            hecho = true;
        }
    if (!hecho && ed->text() != inicial)
        tecleos_ << Tecleo{id, columnas_[col].nombre, col, {ed->text()}, k, inicial, celda.row()};
}

void Secuencia::escribir(const Identidad& id, int columna, int paso)
{
    for (qsizetype i = escritos_.size() - 1; i >= 0; --i)
        if (escritos_[i].id == id && escritos_[i].columna == columna)
            escritos_.removeAt(i);
    escritos_ << Escrito{id, columna, paso};
}

void Secuencia::tomarVista(const Orden* o, const Mensajes& m, bool ocupadoAlMandar)
{
    if (!o || (o->efecto != Orden::Ordena && o->efecto != Orden::Busca && o->efecto != Orden::MuestraTodo))
        return;
    // Answered No (the user stays on what he typed), or the rows could not
    // be read (told as such; another program's hold may have ended before
    // the command read them): the rows stay as they were, and so does the
    // choice.
    bool sinLeer = false;
    for (const QString& t : m.todos)
        sinLeer = sinLeer || t.contains(QLatin1String("No se han podido leer"))
                  || t.contains(QLatin1String("No se puede abrir"));
    if ((!m.preguntas.isEmpty() && !respuestaSi_) || (ocupadoAlMandar && sinLeer))
        return;
    if (o->efecto == Orden::Ordena) {
        orden_ = o->sql;
        ordenAccion_ = o->accion;
        if (p_.ventana == QLatin1String("Pruebas"))
            busqueda_.clear(); // a sort shows every test
    } else if (o->efecto == Orden::Busca) {
        // What the box held and the field chosen when it was run, as the
        // user sees them (a key that went elsewhere leaves them otherwise).
        if (buscado_.isEmpty())
            return;
        busqueda_ = o->sql.arg(QString(buscado_).replace(u'\'', QLatin1String("''")));
    } else {
        busqueda_.clear();
    }
    conservados_.clear();
}

void Secuencia::conservar(const Lectura& antes, const Lectura& despues)
{
    // A record written while a search holds stays among the rows.
    for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it) {
        const auto a = antes.filas.constFind(it.key());
        bool cambiado = a == antes.filas.cend();
        for (int c = 0; !cambiado && c < it.value().size(); ++c)
            cambiado = !mismoValor(a->value(c), it.value().value(c));
        if (cambiado)
            conservados_.insert(it.key());
    }
}

void Secuencia::comprobar(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes,
                          const QString& tipoPaso, const Orden* o, int mensajesAntes)
{
    const Mensajes ms = mensajesDesde(mensajesAntes);
    const QStringList& mensajes = ms.todos;
    const int preguntas = int(ms.preguntas.size());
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
        for (const Tecleo& t : std::as_const(tecleos_))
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
                        for (const Tecleo& u : std::as_const(tecleos_))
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
        const bool todos = confirmado && o && o->efecto == Orden::BorraTodo;
        if (!aceptado)
            fallo(QStringLiteral("registro borrado sin confirmar"),
                  QStringLiteral("desapareció el registro de rowid %1 sin una orden de borrar confirmada%2")
                      .arg(it.key())
                      .arg(enMensajes));
        else if (!todos && !(actualAntes.valida && !actualAntes.nueva && actualAntes.rowid == it.key()))
            fallo(QStringLiteral("borrado de otro registro"),
                  QStringLiteral("el cursor estaba en %1 y se borró el registro de rowid %2")
                      .arg(textoIdentidad(actualAntes))
                      .arg(it.key()));
    }

    // 4. Changed cells: typed there, on that record, to what the text means.
    auto comprobarFila = [&](qint64 idTecleo, const QVariantList& a, const QVariantList& b) {
        for (int c = 0; c < columnas_.size(); ++c) {
            if (mismoValor(a.value(c), b.value(c)))
                continue;
            bool valido = false, redondeado = false, enOtro = false;
            for (const Tecleo& t : std::as_const(tecleos_)) {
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
            // A command that writes the field on that record: a conversion
            // writes each amount converted from its own value before.
            bool malConvertido = false;
            if (!valido && escribe(o, columnas_[c].nombre)
                && (o->efecto == Orden::EscribeTodo
                    || (actualAntes.valida && !actualAntes.nueva && actualAntes.rowid == idTecleo))) {
                if (!esConversion(o) || convertidoDe(o, a.value(c), b.value(c), Identidad{true, false, idTecleo}, c))
                    valido = true;
                else
                    malConvertido = true;
            }
            if (valido)
                continue;
            QStringList tecleado;
            for (const Tecleo& t : std::as_const(tecleos_))
                if (t.columna == c && !t.id.nueva && t.id.rowid == idTecleo)
                    tecleado << t.textos;
            const QString que = QStringLiteral("el registro de rowid %1, campo %2: %3 → %4%5")
                                    .arg(idTecleo)
                                    .arg(columnas_[c].nombre, mostrar(a.value(c)), mostrar(b.value(c)),
                                         tecleado.isEmpty() ? QString()
                                                            : QStringLiteral(" (se tecleó %1)").arg(tecleado.join(QStringLiteral(", "))));
            if (malConvertido) {
                const std::optional<double> debia =
                    esNumero(a.value(c)) ? convertido(a.value(c).toDouble(), o->accion.endsWith(QLatin1String("Euros")))
                                         : std::nullopt;
                fallo(QStringLiteral("la conversión no es la de su importe"),
                      que + QStringLiteral(" tras [%1]; convertido de su valor antes da %2")
                                .arg(o->texto, debia ? mostrar(*debia) : QStringLiteral("nada que convertir"))
                          + enMensajes);
            } else if (redondeado)
                fallo(QStringLiteral("decimal redondeado en un campo entero"), que + enMensajes);
            else if (enOtro)
                fallo(QStringLiteral("lo tecleado se guarda en otro registro"),
                      que + QStringLiteral(" (se tecleó en otro registro)") + enMensajes);
            else if (escribe(o, columnas_[c].nombre))
                fallo(QStringLiteral("una orden escribe en otro registro"),
                      que + QStringLiteral(" tras [%1] con el cursor en %2").arg(o->texto, textoIdentidad(actualAntes)));
            else if (!tecleado.isEmpty())
                fallo(QStringLiteral("lo tecleado se guarda con otro valor"), que + enMensajes);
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
            bool redondeado = false, tecleado = false, vaciado = false;
            for (const Tecleo& t : std::as_const(tecleos_))
                if (t.id.nueva && t.columna == c) {
                    tecleado = true;
                    vaciado = t.textos.last().trimmed().isEmpty();
                    for (const QString& s : t.textos)
                        if (coincide(columnas_[c], v, s, &redondeado)) {
                            valido = true;
                            algo = true;
                        }
                }
            // A command that works the field out anew (a conversion) stores
            // the typed row first, then changes it.
            if (!valido && tecleado && escribe(o, columnas_[c].nombre)
                && (!esConversion(o) || convertidoDe(o, QVariant(), v, Identidad{true, true, 0}, c)))
                valido = true;
            // The engine numbers a record whose key is left empty.
            if (columnas_[c].alias && v.toLongLong() == it.key() && (!tecleado || vaciado))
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
        nuevas_.insert(it.key());
        // What was typed on the new line now belongs to that record; what
        // it stored is what its cells give from now on.
        for (Tecleo& t : tecleos_)
            if (t.id.nueva) {
                t.id.nueva = false;
                t.id.rowid = it.key();
                if (coincide(columnas_[t.columna], it.value().value(t.columna), t.textos.last()))
                    t.inicial = t.textos.last();
            }
        for (Abandono& a : abandonos_)
            if (a.id.nueva) {
                a.id.nueva = false;
                a.id.rowid = it.key();
            }
        if (filaEnCurso_ && filaEnCurso_->nueva)
            filaEnCurso_ = Identidad{true, false, it.key()};
    }
    // A conversion done converts every amount it reaches.
    comprobarConversion(antes, despues, actualAntes, o, ms);

    // The cells written in a record stored now, or in a new row stored or
    // given up, wait no more.
    for (qsizetype i = escritos_.size() - 1; i >= 0; --i) {
        const Identidad& id = escritos_[i].id;
        bool hecho = false;
        if (id.nueva) {
            for (auto it = despues.filas.begin(); it != despues.filas.end() && !hecho; ++it)
                hecho = !antes.filas.contains(it.key());
        } else {
            hecho = antes.filas.value(id.rowid) != despues.filas.value(id.rowid);
        }
        for (const Abandono& a : std::as_const(abandonos_))
            hecho = hecho || (a.columna < 0 && a.id == id);
        if (hecho)
            escritos_.removeAt(i);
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
    if (tipoPaso == QLatin1String("tab") && actualAntes.valida && rejilla_ && !alSalir) {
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
        if (aLaNueva && !(filaEnCursoAntes_ && *filaEnCursoAntes_ == actualAntes)) {
            // Only from the last record, or from the row typed on the
            // new-row line, wherever the order put it.
            // (As the rows stood before the step: the change Tab stored may
            // move the record in a sorted window.)
            const int fila = int(mapaAntes_.indexOf(actualAntes.rowid));
            if (fila >= 0 && fila + 1 < mapaAntes_.size())
                fallo(QStringLiteral("Tab salta a otro registro"),
                      QStringLiteral("el cursor estaba en %1, que no es el último, y pasó a la fila nueva")
                          .arg(textoIdentidad(actualAntes)));
        }
    }

    // 7. Nothing typed disappears without a word. What a question answered
    // Sí concerned: the new row (it names it), or the record of a field it
    // names that holds typing not stored.
    QList<Identidad> concernidos;
    if (respuestaSi_)
        for (int i : ms.preguntas) {
            const QString& q = mensajes[i];
            if (q.contains(QLatin1String("fila nueva"), Qt::CaseInsensitive))
                concernidos << Identidad{true, true, 0};
            for (const Tecleo& t : std::as_const(tecleos_)) {
                const bool guardado = !t.id.nueva && despues.filas.contains(t.id.rowid)
                                      && coincide(columnas_[t.columna], despues.filas[t.id.rowid].value(t.columna), t.textos.last());
                if (!guardado && (q.contains(t.campo, Qt::CaseInsensitive) || q.contains(t.textos.last())))
                    concernidos << t.id;
            }
        }
    const QModelIndex ed = celdaEditor();
    QLineEdit* editorAbierto = editor();
    QAbstractItemModel* m = modelo();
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
                const std::optional<QVariant> n = valorTecleado(c.clase, escapada_->inicial);
                return c.clase != Clase::Texto && n && !n->isNull() && coincide(c, *n, s);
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
        // Put back as the cell gave it (unless its field refused that, and
        // the cell still shows an earlier text: see below).
        if (ultimo == t.inicial) {
            bool otro = false;
            if (m && mc >= 0 && !alSalir && t.textos.size() > 1)
                for (int fila = 0; fila < m->rowCount(); ++fila)
                    otro = otro || (identidad(fila) == t.id && !coincide(c, m->data(m->index(fila, mc), Qt::EditRole), ultimo));
            if (!otro) {
                tecleos_.removeAt(i);
                continue;
            }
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
        // Told: a message (not a question) that gives the text itself
        // ("...no se ha guardado lo escrito: 12,5"). A refusal that only
        // names the field leaves the typed value on screen.
        bool dicho = false;
        for (int k = 0; k < mensajes.size(); ++k)
            if (!ms.esPregunta[k] && mensajes[k].contains(ultimo) && mensajes[k].contains(QLatin1String("no se ha guardado lo escrito")))
                dicho = true;
        // A command that works the cell out anew (a conversion) stores what
        // was typed first, then changes it.
        const bool rehecho = escribe(o, t.campo) && (o->efecto == Orden::EscribeTodo || actualAntes == t.id);
        // Given up by this step's Escape or Delete, or by the delete that
        // does not ask, on that very record or cell.
        bool abandonado = false;
        for (const Abandono& a : std::as_const(abandonos_))
            abandonado = abandonado || (a.id == t.id && (a.columna < 0 || a.columna == t.columna));
        bool concernido = false;
        for (const Identidad& id : std::as_const(concernidos))
            concernido = concernido || id == t.id;
        const bool dejado = rehecho || abandonado || concernido
                            || (!t.id.nueva && !despues.filas.contains(t.id.rowid))
                            || (!t.id.nueva && antes.filas.contains(t.id.rowid)
                                && coincide(c, antes.filas[t.id.rowid].value(t.columna), ultimo));
        if (!dicho && !dejado)
            fallo(QStringLiteral("lo tecleado se pierde sin mensaje"),
                  QStringLiteral("'%1' tecleado en %2 de %3 (paso %4) no está guardado ni en pantalla%5")
                      .arg(corto(ultimo), t.campo, textoIdentidad(t.id))
                      .arg(t.paso + 1)
                      .arg(enMensajes));
        tecleos_.removeAt(i);
    }

    if (alSalir || !m)
        return;
    // 8. The rows shown are the stored records at their places, cell by
    // cell; a read-only grid has no new-row line, and its cursor is on a record.
    comprobarSoloLectura(enMensajes);
    comprobarFilas(despues, enMensajes);

    // 9. The count beside the grid ("Nº de pruebas", "Num peajes") counts the stored rows.
    if (auto* cuenta = p_.cuenta.isEmpty() ? nullptr : ventana_->findChild<QLabel*>(p_.cuenta);
        cuenta && !cerrojo_->tomado() && busqueda_.isEmpty() && cuenta->text() != QString::number(despues.filas.size()))
        fallo(QStringLiteral("la cuenta no es la de los registros guardados"),
              QStringLiteral("la cuenta (%1) dice %2 con %3 guardados%4")
                  .arg(p_.cuenta)
                  .arg(cuenta->text())
                  .arg(despues.filas.size())
                  .arg(enMensajes));

    // 10. The sort ticked is the one the rows were read in (a choice
    // answered No is put back as it was).
    if (o && o->efecto == Orden::Ordena) {
        QString marcada;
        bool hayMarcas = false;
        for (const Orden& x : std::as_const(ordenes_)) {
            if (x.efecto != Orden::Ordena)
                continue;
            auto* a = ventana_->findChild<QAction*>(x.accion);
            if (!a || !a->isCheckable())
                continue;
            hayMarcas = true;
            if (a->isChecked())
                marcada = x.accion;
        }
        QString esperada = ordenAccion_;
        if (esperada.isEmpty())
            for (const Orden& x : std::as_const(ordenes_))
                if (x.efecto == Orden::Ordena && x.sql.isEmpty()) {
                    esperada = x.accion; // as stored: "Sin orden"
                    break;
                }
        if (hayMarcas && marcada != esperada && !(marcada.isEmpty() && ordenAccion_.isEmpty()))
            fallo(QStringLiteral("el orden marcado no es el de las filas"),
                  QStringLiteral("marcado \"%1\", y las filas se leyeron en el orden de \"%2\"%3")
                      .arg(marcada.isEmpty() ? QStringLiteral("nada") : marcada,
                           esperada.isEmpty() ? QStringLiteral("sin orden") : esperada, enMensajes));
    }
}

void Secuencia::comprobarFilas(const Lectura& despues, const QString& enMensajes)
{
    QAbstractItemModel* m = modelo();
    const int n = int(mapa_.size());
    const int filas = m->rowCount();
    // After the stored records, at most the one new line; none in a grid
    // switched to read-only (comprobarSoloLectura).
    if (filas > n && soloLecturaMarcada())
        return;
    if (filas < n || filas > n + 1) {
        fallo(QStringLiteral("la rejilla no muestra los registros guardados"),
              QStringLiteral("la rejilla muestra %1 filas, y hay %2 registros guardados que mostrar%3")
                  .arg(filas)
                  .arg(n)
                  .arg(enMensajes));
        return;
    }
    // What the sequence typed there and is not stored yet may show instead.
    const auto tecleadoAhi = [this](const Identidad& id, int col, const QString& mostrado) {
        for (const Tecleo& t : std::as_const(tecleos_))
            if (t.id == id && t.columna == col)
                for (const QString& s : t.textos)
                    if (const auto v = valorTecleado(columnas_[col].clase, s); v && muestra(*v, mostrado))
                        return true;
        return false;
    };
    for (int fila = 0; fila < filas; ++fila) {
        const Identidad id = identidad(fila);
        const QVariantList guardado = id.nueva ? QVariantList() : despues.filas.value(id.rowid);
        for (int mc = 0; mc < m->columnCount(); ++mc) {
            const int c = columnaLectura(mc);
            if (c < 0)
                continue;
            const QString mostrado = textoMostrado(fila, mc);
            const QVariant esperado = id.nueva ? QVariant() : guardado.value(c);
            if (muestra(esperado, mostrado) || tecleadoAhi(id, c, mostrado))
                continue;
            // The key the engine gives a new row stored, shown before the
            // rows are read again.
            fallo(QStringLiteral("la fila no muestra su registro"),
                  QStringLiteral("la fila %1 (%2), campo %3, muestra '%4' y lo guardado es %5%6")
                      .arg(fila + 1)
                      .arg(textoIdentidad(id), columnas_[c].nombre, corto(mostrado), mostrar(esperado), enMensajes));
            return;
        }
    }
}

bool Secuencia::convertidoDe(const Orden* o, const QVariant& antes, const QVariant& despues, const Identidad& id, int columna) const
{
    if (!esNumero(despues))
        return false;
    const bool aEuros = o->accion.endsWith(QLatin1String("Euros"));
    QList<QVariant> origenes{antes};
    for (const Tecleo& t : std::as_const(tecleos_))
        if (t.id == id && t.columna == columna)
            for (const QString& texto : t.textos)
                if (const std::optional<QVariant> v = valorTecleado(columnas_[columna].clase, texto))
                    origenes << *v;
    for (const QVariant& v : std::as_const(origenes))
        if (esNumero(v))
            if (const std::optional<double> e = convertido(v.toDouble(), aEuros); e && mismoNumero(despues.toDouble(), *e))
                return true;
    return false;
}

void Secuencia::comprobarConversion(const Lectura& antes, const Lectura& despues, const Identidad& actualAntes, const Orden* o,
                                    const Mensajes& ms)
{
    // Done with nothing told (a busy file, an amount too large, a refusal
    // first) and not answered No: every number in the fields it converts,
    // in every record or the current one, is converted (a changed one was
    // judged against its value before with the other changes).
    if (!r_.correcto || !esConversion(o) || (!ms.preguntas.isEmpty() && !respuestaSi_))
        return;
    for (int i = 0; i < ms.todos.size(); ++i)
        if (!ms.esPregunta[i])
            return;
    QList<qint64> registros;
    if (o->efecto == Orden::EscribeTodo)
        registros = antes.filas.keys();
    else if (actualAntes.valida && !actualAntes.nueva)
        registros << actualAntes.rowid;
    const bool aEuros = o->accion.endsWith(QLatin1String("Euros"));
    int cambiados = 0;
    for (qint64 r : std::as_const(registros)) {
        if (!antes.filas.contains(r) || !despues.filas.contains(r))
            continue;
        for (const QString& campo : o->campo.split(u',')) {
            int c = -1;
            for (int i = 0; i < columnas_.size(); ++i)
                if (columnas_[i].nombre.compare(campo, Qt::CaseInsensitive) == 0)
                    c = i;
            if (c < 0)
                continue;
            const QVariant a = antes.filas[r].value(c), b = despues.filas[r].value(c);
            if (!mismoValor(a, b)) {
                ++cambiados;
                continue;
            }
            bool tecleado = false;
            for (const Tecleo& t : std::as_const(tecleos_))
                tecleado = tecleado || (t.id == Identidad{true, false, r} && t.columna == c);
            if (!esNumero(a) || tecleado)
                continue;
            if (const std::optional<double> e = convertido(a.toDouble(), aEuros); e && !mismoNumero(*e, a.toDouble()))
                fallo(QStringLiteral("la conversión deja un importe sin convertir"),
                      QStringLiteral("tras [%1] el registro de rowid %2, campo %3, sigue en %4; convertido da %5")
                          .arg(o->texto)
                          .arg(r)
                          .arg(columnas_[c].nombre, mostrar(a), mostrar(*e)));
        }
    }
    if (cambiados > 0 && r_.correcto)
        anotar(p_.nombre, QStringLiteral("ruta:conversion-comparada"));
}

bool Secuencia::soloLecturaMarcada() const
{
    if (!ventana_)
        return false;
    for (const char* nombre : {"chkModoSoloLectura", "chkSoloLectura"})
        if (auto* casilla = ventana_->findChild<QCheckBox*>(QString::fromLatin1(nombre)))
            return casilla->isChecked();
    return false;
}

void Secuencia::comprobarSoloLectura(const QString& enMensajes)
{
    // A grid switched to read-only takes no new rows: the untouched new-row
    // line goes with the switch, and the cursor is on a record (whatever
    // the window shows).
    QAbstractItemModel* m = modelo();
    if (!r_.correcto || !m || !soloLecturaMarcada())
        return;
    const int n = int(mapa_.size());
    if (m->rowCount() > n) {
        fallo(QStringLiteral("la rejilla en solo lectura tiene fila nueva"),
              QStringLiteral("la rejilla muestra %1 filas con %2 registros y la casilla de solo lectura marcada%3")
                  .arg(m->rowCount())
                  .arg(n)
                  .arg(enMensajes));
        return;
    }
    const QModelIndex actual = rejilla_->currentIndex();
    if (n > 0 && (!actual.isValid() || actual.row() >= n))
        fallo(QStringLiteral("en solo lectura el cursor no está en un registro"),
              QStringLiteral("el cursor está en %1 con %2 registros a la vista%3")
                  .arg(actual.isValid() ? QStringLiteral("la fila %1").arg(actual.row() + 1) : QStringLiteral("ninguna celda"))
                  .arg(n)
                  .arg(enMensajes));
}

QString Secuencia::movida(const Orden& o) const
{
    const bool actualiza = o.accion.contains(QLatin1String("Actualizar"), Qt::CaseInsensitive);
    // The histories' "Actualizar cambios" and read-only switch show the last
    // record; the test bench's refresh the first.
    if (p_.ventana.startsWith(QLatin1String("Historico")))
        return actualiza || o.accion == QLatin1String("clic:chkModoSoloLectura") ? QStringLiteral("ultima") : QString();
    if (p_.ventana == QLatin1String("Pruebas") && actualiza)
        return QStringLiteral("primera");
    return {};
}

void Secuencia::comprobarCursor(const Identidad& idAntes, int columnaAntes, bool lineaIntacta, const Orden* o, bool ocupado,
                                const Mensajes& ms, const Lectura& antes, const Lectura& despues)
{
    if (!r_.correcto || !idAntes.valida || !rejilla_ || !modelo())
        return;
    // A refusal takes the cursor to its field (see comprobarRechazo); "No"
    // to the settling question goes back to the refused text.
    for (int i = 0; i < ms.todos.size(); ++i) {
        if (!ms.esPregunta[i] && ms.todos[i].contains(QLatin1String("ERROR")))
            return;
        if (ms.esPregunta[i] && !respuestaSi_ && clasePregunta(ms.todos[i]).startsWith(QStringLiteral("¿Descartar")))
            return;
    }
    const QModelIndex ahora = rejilla_->currentIndex();
    const Identidad id = identidad(ahora.row());
    const QString donde = QStringLiteral("%1, campo %2")
                              .arg(textoIdentidad(id), ahora.isValid() ? modelo()->headerData(ahora.column(), Qt::Horizontal).toString()
                                                                       : QStringLiteral("ninguno"));
    const QString mueve = movida(*o);
    const bool negada = !ms.preguntas.isEmpty() && !respuestaSi_;
    Identidad esperada;
    if (!mueve.isEmpty() && !negada) {
        if (mapa_.isEmpty())
            return;
        esperada = Identidad{true, false, mueve == QLatin1String("ultima") ? mapa_.last() : mapa_.first()};
        // Rows another program keeps from being read again stay as shown,
        // and so does the cursor (the file may have been let go meanwhile).
        if (ocupado && id == idAntes && ahora.column() == columnaAntes)
            return;
    } else if (lineaIntacta) {
        // Stays on the new-row line, where the grid still takes new rows.
        if (!rejilla_->permitirEditar())
            return;
        esperada = Identidad{true, true, 0};
    } else if (idAntes.nueva) {
        // A typed new row: on it still, or on the record it was stored as.
        QList<qint64> guardadas;
        for (auto it = despues.filas.begin(); it != despues.filas.end(); ++it)
            if (!antes.filas.contains(it.key()))
                guardadas << it.key();
        bool tecleada = false;
        for (const Tecleo& t : std::as_const(tecleos_))
            tecleada = tecleada || t.id.nueva;
        if (guardadas.size() == 1 && filaDe(guardadas.first()) >= 0)
            esperada = Identidad{true, false, guardadas.first()};
        else if (guardadas.isEmpty() && tecleada)
            esperada = Identidad{true, true, 0};
        else
            return; // given up, stored out of the rows a search shows, or more than one stored
    } else {
        // A record deleted, renamed or no longer among the rows found has no row.
        if (!despues.filas.contains(idAntes.rowid) || filaDe(idAntes.rowid) < 0)
            return;
        esperada = idAntes;
    }
    if (!(id == esperada))
        fallo(QStringLiteral("una orden mueve el cursor"),
              QStringLiteral("tras [%1] el cursor pasó de %2 a %3; debía quedar en %4")
                  .arg(o->texto, textoIdentidad(idAntes), donde, textoIdentidad(esperada)));
    else if (ahora.column() != columnaAntes)
        fallo(QStringLiteral("una orden mueve el cursor"),
              QStringLiteral("tras [%1] el cursor pasó del campo %2 a %3")
                  .arg(o->texto, modelo()->headerData(columnaAntes, Qt::Horizontal).toString(), donde));
}

void Secuencia::comprobarTabFinal(const Identidad& idAntes, const Mensajes& ms)
{
    // Told something (a refusal): the cursor goes to what was refused.
    if (!r_.correcto || !ms.todos.isEmpty() || !rejilla_ || !modelo())
        return;
    const Identidad ahora = identidad(rejilla_->currentIndex().row());
    if (!ahora.nueva || !focoEnRejilla())
        fallo(QStringLiteral("Tab al final no va a la fila nueva"),
              QStringLiteral("Tab en la última celda de %1, el último registro, dejó el cursor en %2%3")
                  .arg(textoIdentidad(idAntes), textoIdentidad(ahora),
                       focoEnRejilla() ? QString() : QStringLiteral(", con el foco fuera de la rejilla")));
}

QString Secuencia::probar(const Identidad& r, const QMap<int, QVariant>& valores)
{
    QSqlQuery q(cerrojo_->db());
    if (!q.exec(QStringLiteral("SAVEPOINT kovtest_prueba")))
        return q.lastError().databaseText();
    QStringList campos, marcas;
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        campos << kov::bd::citar(columnas_[it.key()].nombre);
        marcas << QStringLiteral("?");
    }
    QString sql;
    if (r.nueva)
        sql = campos.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(kov::bd::citar(p_.tabla))
                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(kov::bd::citar(p_.tabla), campos.join(u','), marcas.join(u','));
    else {
        QStringList asignar;
        for (const QString& c : std::as_const(campos))
            asignar << c + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(kov::bd::citar(p_.tabla), asignar.join(u','));
    }
    QSqlQuery w(cerrojo_->db());
    w.prepare(sql);
    for (const QVariant& v : valores)
        w.addBindValue(v);
    if (!r.nueva)
        w.addBindValue(r.rowid);
    const QString error = w.exec() ? QString() : w.lastError().databaseText();
    w.finish();
    q.exec(QStringLiteral("ROLLBACK TO kovtest_prueba"));
    q.exec(QStringLiteral("RELEASE kovtest_prueba"));
    return error;
}


void Secuencia::comprobarRechazo(const Mensajes& ms, const Lectura& despues, const Identidad& idAntes, const QString& tipoPaso)
{
    if (!r_.correcto || !rejilla_ || !modelo())
        return;
    // A row the table refused: "No se ha guardado el campo X: ..." for a
    // stored record, "La fila nueva no se ha guardado todavía: ..." for a new one.
    static const QRegularExpression registro(QStringLiteral("No se ha guardado (?:el campo (.+?)|el cambio): (.*)$"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression nueva(QStringLiteral("La fila nueva no se ha guardado todavía: (?:falta (.+?)|en (.+?), .*|.*)\\. Complétela"));
    QString campo, motivo;
    bool enNueva = false;
    int negativas = 0;
    // A text its field refuses is told in the same words: not a row refused.
    const auto textoRechazado = [this](const QString& campo) {
        for (const Tecleo& t : std::as_const(tecleos_))
            if (t.campo.compare(campo, Qt::CaseInsensitive) == 0 && !valorTecleado(columnas_[t.columna].clase, t.textos.last()))
                return true;
        return false;
    };
    QStringList lineas;
    for (int i = 0; i < ms.todos.size(); ++i)
        if (!ms.esPregunta[i])
            lineas << ms.todos[i].split(u'\n');
    for (const QString& linea : std::as_const(lineas)) {
        if (const auto m = registro.match(linea); m.hasMatch()) {
            if (!m.captured(1).isEmpty() && textoRechazado(m.captured(1)))
                continue;
            ++negativas;
            campo = m.captured(1);
            motivo = m.captured(2);
            enNueva = false;
        } else if (const auto n = nueva.match(linea); n.hasMatch()) {
            ++negativas;
            campo = n.captured(1).isEmpty() ? n.captured(2) : n.captured(1);
            motivo = n.captured(0);
            enNueva = true;
        }
    }
    // One refusal, told with the window still on its rows.
    if (negativas != 1 || !ms.preguntas.isEmpty())
        return;
    const QModelIndex ahora = rejilla_->currentIndex();
    const Identidad r = identidad(ahora.row());
    const int colCursor = columnaLectura(ahora.column());
    const QString campoCursor = colCursor >= 0 ? columnas_[colCursor].nombre : QString();
    // What was typed in that record and is not stored: each field's last text.
    QMap<int, QVariant> tecleado;
    int ultimo = -1;
    for (const Tecleo& t : std::as_const(tecleos_)) {
        if (!(t.id == r))
            continue;
        const std::optional<QVariant> v = valorTecleado(columnas_[t.columna].clase, t.textos.last());
        if (!v)
            continue; // a text its field refuses never reaches the row
        if (!r.nueva && despues.filas.contains(r.rowid) && mismoValor(despues.filas[r.rowid].value(t.columna), *v))
            continue;
        tecleado.insert(t.columna, *v);
        ultimo = t.columna;
    }
    // The field last typed in it: the cell last written there (emptied, or
    // put back as stored, too), or opened again on its waiting change and
    // closed with the same text.
    for (const Escrito& w : std::as_const(escritos_))
        if (w.id == r)
            ultimo = w.columna;
    const QString que = QStringLiteral("la negativa nombra %1 y el cursor quedó en %2, campo %3")
                            .arg(campo.isEmpty() ? QStringLiteral("ningún campo") : campo, textoIdentidad(r),
                                 campoCursor.isEmpty() ? QStringLiteral("ninguno") : campoCursor);
    if (tecleado.isEmpty()) {
        // The record refused may be out of the rows a search shows: then
        // the cursor cannot be on it.
        bool aLaVista = false;
        for (const Tecleo& t : std::as_const(tecleos_)) {
            const std::optional<QVariant> v = valorTecleado(columnas_[t.columna].clase, t.textos.last());
            if (v && (t.id.nueva ? modelo()->rowCount() > mapa_.size() : filaDe(t.id.rowid) >= 0)
                && (t.id.nueva || !despues.filas.contains(t.id.rowid) || !mismoValor(despues.filas[t.id.rowid].value(t.columna), *v)))
                aLaVista = true;
        }
        if (!aLaVista)
            return;
        fallo(QStringLiteral("la negativa no lleva el cursor a su registro"),
              que + QStringLiteral(", donde no hay nada tecleado sin guardar (negativa: ") + motivo + u')');
        return;
    }
    // The field that broke a rule, by the table itself: the one the engine
    // names, else each typed field whose value alone makes the difference.
    // A busy file refuses the whole row: the last field typed.
    QStringList esperados;
    if (motivo.contains(QLatin1String("ocupada"))) {
        esperados << columnas_[ultimo].nombre;
    } else if (enNueva && motivo.contains(QLatin1String(": falta "))) {
        // The new row lacks a field the window requires: one left empty.
        for (int c = 0; c < columnas_.size(); ++c)
            if (!tecleado.contains(c) || tecleado[c].isNull())
                esperados << columnas_[c].nombre;
    } else {
        const QString todo = probar(r, tecleado);
        static const QRegularExpression nombrado(QStringLiteral("^(?:NOT NULL|UNIQUE) constraint failed: (.*)$"));
        if (const auto m = nombrado.match(todo); m.hasMatch()) {
            for (const QString& tc : m.captured(1).split(QStringLiteral(", ")))
                esperados << tc.section(u'.', 1);
        } else if (!todo.isEmpty()) {
            const QString clase = todo.section(u':', 0, 0);
            for (auto it = tecleado.begin(); it != tecleado.end(); ++it) {
                QMap<int, QVariant> sin = tecleado;
                sin.remove(it.key());
                if (!probar(r, sin).startsWith(clase))
                    esperados << columnas_[it.key()].nombre;
            }
        }
    }
    if (esperados.isEmpty())
        return; // the table takes the row now, or no one field makes the difference
    bool nombra = false;
    for (const QString& e : std::as_const(esperados))
        nombra = nombra || e.compare(campo, Qt::CaseInsensitive) == 0;
    if (!nombra)
        fallo(QStringLiteral("la negativa nombra otro campo"),
              que + QStringLiteral("; el campo que la tabla no toma es %1 (negativa: %2)").arg(esperados.join(QStringLiteral(" o ")), motivo));
    // A key or click that left the refused cell for another of the same
    // record (Tab, Home, a click): the user goes on typing there, the
    // record kept as typed. From another record, or after a command, the
    // cursor goes to the field.
    // A busy file's refusal is no value to correct: the cursor goes back to
    // the field it names whatever key or click left the cell, from another
    // cell of the same record too (a later move of the user's, once the
    // refusal was told, is his own: no refusal is told then).
    else if (campoCursor.compare(campo, Qt::CaseInsensitive) != 0
             && !(tipoPaso != QLatin1String("orden") && r == idAntes && !motivo.contains(QLatin1String("ocupada"))))
        fallo(motivo.contains(QLatin1String("ocupada")) ? QStringLiteral("tras la negativa por el fichero ocupado el cursor deja su campo")
                                                        : QStringLiteral("la negativa no lleva el cursor a su campo"),
              que + QStringLiteral(" (negativa: ") + motivo + u')');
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
    const int anidadosAntes = int(d.anidados.size());
    pasoActual_ = int(r_.pasos.size());
    const int modo = azar(3);
    salidaConEscape_ = modo == 0;
    abandonos_.clear();
    escapada_.reset();
    for (int intento = 0; intento < 3 && ventana_->isVisible(); ++intento) {
        if (modo == 0) {
            // Each Escape gives up what its editor held, or the new row or
            // refused change the cursor is on.
            const QModelIndex celda = celdaEditor();
            if (QLineEdit* ed = editor()) {
                const QVariant dado = ed->property("kovTextoInicial");
                if (!dado.isValid() || dado.toString() != ed->text())
                    abandonos_ << Abandono{identidad(celda.row()), columnaLectura(celda.column())};
            } else {
                abandonos_ << Abandono{identidad(rejilla_->currentIndex().row()), -1};
            }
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
    const Mensajes ms = mensajesDesde(mensajesAntes);
    if (ventana_->isVisible())
        fallo(QStringLiteral("no se puede salir de la ventana"),
              QStringLiteral("la ventana sigue abierta%1")
                  .arg(ms.todos.isEmpty() ? QString() : QStringLiteral(" (mensajes: ") + ms.todos.join(QStringLiteral(" | ")) + u')'));
    else if (ms.preguntas.size() > 1)
        fallo(QStringLiteral("salir pide más de una respuesta"), ms.todos.join(QStringLiteral(" | ")));
    cajasAnidadas(anidadosAntes);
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
    e_->dialogos().comoModal = true;
    cerrojo_ = std::make_unique<Cerrojo>(e_->fichero(QStringLiteral("kovalis.mdb")));
    cerrojo_->alSoltarSolo = [this] { r_.pasos << QStringLiteral("{el otro programa suelta el fichero}"); };
    // Each sequence takes one rare path at a seeded step, besides those it
    // may take at random.
    inicioRuta_ = pasos > 8 ? 2 + azar(std::max(1, pasos / 2)) : -1;
    const int inicioOrden = pasos > 8 ? pasos / 2 + azar(std::max(1, pasos / 3)) : -1;
    ++alcance().secuencias;
    if (abrir(true)) {
        if (!ordenesNumericas().isEmpty())
            inicioRutaOrden_ = inicioOrden;
        // Five of the runs for the faults a grid must not have, in turn by
        // the seed (consecutive seeds take the next ones, so that a few
        // seeds play each), spread over the steps.
        constexpr int kRutas = 5;
        if (const QList<int> nuevas = rutasNuevas(); pasos > 30 && !nuevas.isEmpty())
            for (int j = 0; j < kRutas; ++j)
                planNuevo_ << std::pair{pasos * j / kRutas + 3 + azar(std::max(1, pasos / 10)),
                                        nuevas[(semilla_ * unsigned(kRutas) + unsigned(j)) % unsigned(nuevas.size())]};
        guion_ = std::make_unique<GuionVentanas>();
        int k = 0;
        for (; k < pasos && r_.correcto && !terminada_; ++k)
            paso(k);
        r_.pasosJugados = k;
        if (r_.correcto && ventana_ && !terminada_)
            salir();
    }
    guion_.reset();
    cerrarVentana();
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

QStringList alcanzado(const QString& ventana)
{
    QStringList l;
    const auto v = alcance().veces.value(ventana);
    for (auto it = v.begin(); it != v.end(); ++it)
        l << QStringLiteral("%1 ×%2").arg(it.key()).arg(it.value());
    return l;
}

QStringList sinAlcanzar()
{
    QStringList faltan;
    const Alcance& a = alcance();
    for (auto it = a.ordenes.begin(); it != a.ordenes.end(); ++it) {
        const QString& v = it.key();
        const auto veces = a.veces.value(v);
        for (const QString& orden : it.value()) {
            const QString k = QStringLiteral("orden:") + orden;
            if (!veces.contains(k))
                faltan << v + QStringLiteral(": ") + k;
            else if (veces.contains(k + QStringLiteral("→Sí")) != veces.contains(k + QStringLiteral("→No")))
                // Every question of a step gets one answer, so a command's own
                // question answered the other way can be out of reach of the
                // fixed set where a refusal waits before it each time (the
                // settling question takes the No): said, not failed; the kind
                // of question is still checked both ways below.
                qWarning().noquote() << QStringLiteral("sin alcanzar: ") + v + QStringLiteral(": ") + k
                                            + (veces.contains(k + QStringLiteral("→Sí")) ? QStringLiteral("→No")
                                                                                         : QStringLiteral("→Sí"));
        }
        for (const QString& k : {QStringLiteral("tecla:Delete→Sí"), QStringLiteral("tecla:Delete→No")})
            if (!veces.contains(k))
                faltan << v + QStringLiteral(": ") + k;
        for (auto q = veces.begin(); q != veces.end(); ++q)
            if (q.key().startsWith(QLatin1String("pregunta:"))) {
                const QString base = q.key().chopped(3);
                const QString otra = q.key().endsWith(QLatin1String("→Sí")) ? base + QStringLiteral("→No") : base + QStringLiteral("→Sí");
                if (!veces.contains(otra))
                    faltan << v + QStringLiteral(": ") + otra;
            }
        for (const QString& r : a.rutas.value(v))
            if (!veces.contains(r))
                faltan << v + QStringLiteral(": ") + r;
    }
    return faltan;
}

bool esRutaObligada(const QString& entrada)
{
    static const QStringList rutas{
        QStringLiteral("ruta:abrir-ocupada"),           QStringLiteral("ruta:ficha-solo-lectura"),
        QStringLiteral("ruta:convertir-negativo"),      QStringLiteral("ruta:siete-cifras"),
        QStringLiteral("ruta:siete-cifras-convertida"), QStringLiteral("ruta:clave-vaciada"),
        QStringLiteral("ruta:espera-ultimo-tab"),       QStringLiteral("ruta:rechazo-en-su-registro"),
        QStringLiteral("ruta:tab-ultima-celda-nueva"),  QStringLiteral("ruta:ocupada-ultimo-tab"),
        QStringLiteral("ruta:fila-vaciada"),            QStringLiteral("ruta:solo-lectura-linea"),
        QStringLiteral("ruta:fila-tecleada-movida"),    QStringLiteral("ruta:retecleo-ocupado"),
        QStringLiteral("ruta:ocupada-deja-celda"),      QStringLiteral("ruta:conversion-comparada"),
    };
    return rutas.contains(entrada.section(QStringLiteral(": "), -1));
}

int secuenciasJugadas() { return alcance().secuencias; }

void prepararEspera(int milisegundos) { kov::bd::fijarEsperaOcupado(milisegundos); }

} // namespace kovtest::secuencias
