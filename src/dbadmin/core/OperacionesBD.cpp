#include "dbadmin/core/OperacionesBD.h"

#include "base/Log.h"
#include "base/RegistroBinario.h"
#include "base/BaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>
#include <functional>

namespace kov::bdadmin {

namespace {

Resultado bien(const QString& d = QString()) { return {true, 0, d}; }
Resultado mal(int n, const QString& d) { return {false, n, d}; }

// A private read-write connection to one file, removed with this object.
class ConexionPropia {
public:
    explicit ConexionPropia(const QString& ruta, bool soloLectura = false)
        : nombre_(QStringLiteral("kovop:") + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
        db.setDatabaseName(ruta);
        db.setConnectOptions(soloLectura ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                         : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        db.open();
    }
    ~ConexionPropia()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(nombre_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nombre_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(nombre_, false); }

private:
    QString nombre_;
};

// Replaces `destino` with `origen` in one step (same folder).
bool reemplazar(const QString& origen, const QString& destino)
{
    return std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0;
}

QString temporalJunto(const QString& ruta, const QString& sufijo)
{
    return ruta + QStringLiteral(".") + sufijo + QStringLiteral(".tmp");
}

// Copies the database at `origen` into the new file `destino` through the
// engine, so the copy is consistent even while the file is open elsewhere.
Resultado copiarBase(const QString& origen, const QString& destino)
{
    QFile::remove(destino);
    ConexionPropia c(origen, true);
    QSqlDatabase db = c.db();
    if (!db.isOpen())
        return mal(kErrNoEsBaseDatos, db.lastError().text());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("VACUUM INTO ?"));
    q.addBindValue(destino);
    if (!q.exec()) {
        const QString e = q.lastError().text();
        q.finish();
        QFile::remove(destino);
        return mal(kErrEscritura, e);
    }
    return bien();
}

// "ok" or the problems the integrity check lists.
QStringList comprobar(const QSqlDatabase& db, bool* legible)
{
    QStringList out;
    QSqlQuery q(db);
    *legible = q.exec(QStringLiteral("PRAGMA integrity_check"));
    if (!*legible) {
        out << q.lastError().text();
        return out;
    }
    while (q.next())
        out << q.value(0).toString();
    return out;
}

bool sana(const QStringList& informe) { return informe.size() == 1 && informe.first() == QLatin1String("ok"); }

Resultado comprobarFichero(const QString& ruta)
{
    if (!QFileInfo(ruta).isFile())
        return mal(kErrNoExiste, QStringLiteral("No se encuentra el fichero %1").arg(ruta));
    if (!bd::esBaseDatos(ruta))
        return mal(kErrNoEsBaseDatos, QStringLiteral("El fichero %1 no es una base de datos valida").arg(ruta));
    return bien();
}

} // namespace

FicheroLiberado::FicheroLiberado(const QString& ruta)
{
    logEnlazado_ = LogEnlazado();
    if (logEnlazado_)
        DesenlazarLog();
    bd::cerrar(ruta);
}

FicheroLiberado::~FicheroLiberado()
{
    if (logEnlazado_)
        EnlazarLog();
}

// ---------------------------------------------------------------- compaction

Resultado compactar(const QString& destino)
{
    const Resultado r = comprobarFichero(destino);
    if (!r.ok)
        return r;
    const QString temporal = QFileInfo(destino).absoluteDir().filePath(kFicheroTemporal);
    if (QFileInfo::exists(temporal) && !QFile::remove(temporal))
        return mal(kErrEscritura, QStringLiteral("No se puede borrar el fichero %1").arg(temporal));
    FicheroLiberado liberado(destino);
    const Resultado copia = copiarBase(destino, temporal);
    if (!copia.ok)
        return copia;
    if (!reemplazar(temporal, destino)) {
        QFile::remove(temporal);
        return mal(kErrEscritura, QStringLiteral("No se puede reemplazar el fichero %1").arg(destino));
    }
    return bien();
}

// -------------------------------------------------------------------- repair

namespace {

// The findings of an integrity check, one per line (the engine may put
// several in one row), without its heading lines.
QStringList hallazgos(const QStringList& informe)
{
    QStringList out;
    for (const QString& fila : informe)
        for (const QString& l : fila.split(u'\n', Qt::SkipEmptyParts))
            if (!l.trimmed().startsWith(QLatin1String("***")))
                out << l.trimmed();
    return out;
}

// "1 problema", "7 problemas"; the check stops listing at 100.
QString problemas(const QStringList& hallados)
{
    const qsizetype n = hallados.size();
    if (n >= 100)
        return QStringLiteral("al menos 100 problemas");
    return n == 1 ? QStringLiteral("1 problema") : QStringLiteral("%1 problemas").arg(n);
}

} // namespace

Resultado reparar(const QString& ruta)
{
    const Resultado r = comprobarFichero(ruta);
    if (!r.ok)
        return r;
    FicheroLiberado liberado(ruta);
    QStringList informe;
    bool leida = false;
    {
        ConexionPropia c(ruta);
        QSqlDatabase db = c.db();
        if (!db.isOpen())
            return mal(kErrNoEsBaseDatos, db.lastError().text());
        informe = comprobar(db, &leida);
        if (leida && sana(informe))
            return bien(QStringLiteral("No se han encontrado daños."));
        // Damaged indexes are rebuilt from their tables.
        if (leida && QSqlQuery(db).exec(QStringLiteral("REINDEX"))) {
            bool legible = false;
            const QStringList despues = comprobar(db, &legible);
            if (legible && sana(despues)) {
                Resultado hecho = bien(QStringLiteral("La comprobación ha encontrado %1; se han reconstruido los índices.")
                                           .arg(problemas(hallazgos(informe))));
                hecho.detalles = hallazgos(informe).join(u'\n');
                return hecho;
            }
        }
    }
    const QStringList lista = hallazgos(informe);
    const QString encontrado = leida ? QStringLiteral("La comprobación ha encontrado %1").arg(problemas(lista))
                                     : QStringLiteral("La base de datos no se puede leer entera");
    // Otherwise the file is rebuilt from what the engine can still read.
    const QString temporal = QFileInfo(ruta).absoluteDir().filePath(kFicheroTemporal);
    QFile::remove(temporal);
    const Resultado copia = copiarBase(ruta, temporal);
    bool reconstruida = false;
    if (copia.ok) {
        ConexionPropia c(temporal);
        bool legible = false;
        reconstruida = sana(comprobar(c.db(), &legible)) && legible;
    }
    if (!reconstruida || !reemplazar(temporal, ruta)) {
        QFile::remove(temporal);
        Resultado fallo = mal(kErrDanada, encontrado + QStringLiteral(" y no se ha podido reparar."));
        fallo.detalles = lista.join(u'\n');
        return fallo;
    }
    Resultado hecho = bien(encontrado + QStringLiteral("; se ha reconstruido la base de datos con lo que se podía leer."));
    hecho.detalles = lista.join(u'\n');
    return hecho;
}

// -------------------------------------------------------------- regeneration

const QList<TablaBase>& tablasBase()
{
    using T = CampoBase;
    static const QList<TablaBase> tablas = [] {
        QList<TablaBase> out;
        auto textos = [](QList<CampoBase> campos, const QStringList& nombres) {
            for (const QString& n : nombres)
                campos << CampoBase{n, T::Texto};
            return campos;
        };
        out << TablaBase{QStringLiteral("Coches"),
                         textos({}, {QStringLiteral("Número de orden"), QStringLiteral("Marca"),
                                     QStringLiteral("Modelo / Versión"), QStringLiteral("Año de fabricación"),
                                     QStringLiteral("Precio"), QStringLiteral("Cilindrada"), QStringLiteral("Potencia"),
                                     QStringLiteral("Par"), QStringLiteral("Nº de cilindros/posición"),
                                     QStringLiteral("Número de válvulas por cilindro"), QStringLiteral("Combustible"),
                                     QStringLiteral("Alimentación"), QStringLiteral("Sobrealimentación"),
                                     QStringLiteral("Tracción"), QStringLiteral("Tipo de caja de cambio"),
                                     QStringLiteral("Número de marchas"), QStringLiteral("Longitud"),
                                     QStringLiteral("Anchura"), QStringLiteral("Altura"),
                                     QStringLiteral("Volumen del maletero"), QStringLiteral("Peso en orden de marcha"),
                                     QStringLiteral("Número de plazas"), QStringLiteral("Consumo urbano"),
                                     QStringLiteral("Consumo interurbano"), QStringLiteral("Consumo mixto"),
                                     QStringLiteral("Aceleración 0-100 km/h"), QStringLiteral("Velocidad máxima"),
                                     QStringLiteral("Dirección asistida"), QStringLiteral("Aire acondicionado"),
                                     QStringLiteral("ABS"), QStringLiteral("Elevalunas eléctricos"),
                                     QStringLiteral("Cierre centralizado")})};
        auto e = [](const char* n) { return CampoBase{QString::fromUtf8(n), T::Entero}; };
        auto x = [](const char* n) { return CampoBase{QString::fromUtf8(n), T::Texto}; };
        auto m = [](const char* n) { return CampoBase{QString::fromUtf8(n), T::Memo}; };
        out << TablaBase{QStringLiteral("Consumos"), {e("NºRECARGA"), x("FECHA"), e("LITROS"), e("KM"), e("COSTE")}};
        out << TablaBase{QStringLiteral("Mantenimiento"), {e("NºMANTEN"), x("FECHA"), e("IMPORTE"), x("DESCRIPCION")}};
        out << TablaBase{QStringLiteral("Avisos"), {e("NºAVISO"), x("FECHA"), x("DESCRIPCION")}};
        out << TablaBase{QStringLiteral("Rutas"),
                         {e("NºRUTA"), x("CONDUCTOR"), x("DESCRIPCION"), e("KM_INICIALES"), e("KM_FINALES")}};
        out << TablaBase{QStringLiteral("Pruebas"),
                         textos({e("NºPRUEBA")},
                                {QStringLiteral("MARCA"), QStringLiteral("MODELO"), QStringLiteral("POTENCIAOFICIAL"),
                                 QStringLiteral("VELMAXOFICIAL"), QStringLiteral("POTENCIAMAXIMA"),
                                 QStringLiteral("ACEL0100KM"), QStringLiteral("ACEL0400M"), QStringLiteral("ACEL01000M"),
                                 QStringLiteral("REC80-120-4º"), QStringLiteral("REC80-120-5º"),
                                 QStringLiteral("CONSUMOCARRETERA"), QStringLiteral("CONSUMOAUTOPISTA"),
                                 QStringLiteral("CONSUMOCIUDAD"), QStringLiteral("COMBUSTIBLE"), QStringLiteral("TIPO")})};
        out << TablaBase{QStringLiteral("SeguroImpuestos"),
                         {e("NºSEGIMP"), x("FECHA"), e("IMPORTE"), x("CONCEPTO"), x("COMENTARIOS")}};
        out << TablaBase{QStringLiteral("KMpagado"), {e("NºREG"), x("FECHA"), e("KMS"), e("IMPORTE"), e("TOTAL")}};
        out << TablaBase{QStringLiteral("Peajes"), {e("CODREG"), x("FECHA"), x("CONCEPTO"), e("IMPORTE")}};
        out << TablaBase{QStringLiteral("OtaParking"), {e("CODREG"), x("FECHA"), x("DESCRIPCION"), e("IMPORTE")}};
        out << TablaBase{QStringLiteral("GastosVarios"), {e("CODREG"), x("FECHA"), x("DESCRIPCION"), e("IMPORTE")}};
        out << TablaBase{QStringLiteral("SOS"), {e("CODREG"), x("DESCRIPCION"), x("SOLUCION")}};
        out << TablaBase{QStringLiteral("Distancias"), {e("CODREG"), x("ORIGEN"), x("DESTINO"), e("DISTANCIA")}};
        out << TablaBase{QStringLiteral("Telefonos"),
                         textos({e("CODREG")},
                                {QStringLiteral("PROVINCIA"), QStringLiteral("RUTA"), QStringLiteral("TRAFICO"),
                                 QStringLiteral("RAC"), QStringLiteral("POLICIAAUTONOMICA"),
                                 QStringLiteral("POLICIANACIONAL"), QStringLiteral("POLICIAMUNICIPAL"),
                                 QStringLiteral("GUARDIACIVIL"), QStringLiteral("INFORMACIONCIUDADANA"),
                                 QStringLiteral("HOSPITAL"), QStringLiteral("BOMBEROS"), QStringLiteral("CRUZROJA"),
                                 QStringLiteral("DYA"), QStringLiteral("TODASEMERGENCIAS"),
                                 QStringLiteral("OFICINATURISMO")})};
        out << TablaBase{QStringLiteral("Bebidas"), {e("CODREG"), x("BEBIDA"), x("GRADOS")}};
        out << TablaBase{QStringLiteral("PruebasPropias"),
                         {e("CODREG"), x("TIPO"), x("COCHE"), e("DURACIONKM"), x("CONSUMOMEDIO"), x("VELOCIDADAPROX"),
                          x("OBSERVACIONES")}};
        out << TablaBase{QStringLiteral("Mecanico"),
                         {x("CODREG"), x("TIPOAVERIA"), x("SINTOMAS"), x("CAUSAS"), x("SOLUCION")}};
        out << TablaBase{QStringLiteral("AsesorCarretera"), {x("CODREG"), x("MOTIVO"), x("METODO")}};
        out << TablaBase{QStringLiteral("AsesorRecursos"), {x("CODREG"), x("TIPO"), m("RECURSO")}};
        out << TablaBase{QStringLiteral("Glosario"), {e("CODREG"), x("NOMBRE"), m("DESCRIPCION")}};
        return out;
    }();
    return tablas;
}

QString sentenciaCrear(const TablaBase& t)
{
    QStringList defs;
    for (const CampoBase& c : t.campos) {
        const QString n = bd::citar(c.nombre);
        switch (c.tipo) {
        case CampoBase::Entero:
            defs << QStringLiteral("%1 INTEGER CHECK (%1 IS NULL OR (typeof(%1)='integer' AND %1 BETWEEN -32768 AND 32767))")
                        .arg(n);
            break;
        case CampoBase::Texto:
            defs << QStringLiteral("%1 TEXT COLLATE NOCASE CHECK (length(%1) <= %2)").arg(n).arg(kLongitudTexto);
            break;
        case CampoBase::Memo:
            defs << QStringLiteral("%1 TEXT COLLATE NOCASE").arg(n);
            break;
        }
    }
    // The one index: primary and unique, named as the key field.
    defs << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%1)").arg(bd::citar(t.campos.first().nombre));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(bd::citar(t.nombre), defs.join(QStringLiteral(", ")));
}

QString rutaRegenerada(const QString& carpeta)
{
    QString c = carpeta;
    if (!c.endsWith(u'/') && !c.endsWith(u'\\'))
        c += u'/';
    return c + kBaseRegenerada;
}

Resultado crearBaseDatos(const QString& ruta)
{
    if (QFileInfo::exists(ruta))
        return mal(kErrYaExiste, QStringLiteral("La base de datos ya existe."));
    QString error;
    {
        ConexionPropia c(ruta);
        QSqlDatabase db = c.db();
        if (!db.isOpen())
            return mal(kErrEscritura, db.lastError().text());
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        for (const TablaBase& t : tablasBase()) {
            if (!q.exec(sentenciaCrear(t))) {
                error = q.lastError().text();
                break;
            }
        }
    }
    if (!error.isEmpty()) {
        // A half-made file would only make the next attempt say it exists.
        QFile::remove(ruta);
        return mal(kErrEscritura, error);
    }
    return bien(QFileInfo(ruta).absoluteFilePath());
}

// -------------------------------------------------------- backup and restore

namespace {

// The staged files of a backup in its folder: the database first, then
// its configuration (both whole before either goes in place).
QString baseCopiaPreparada(const QDir& carpeta)
{
    return temporalJunto(carpeta.filePath(kCopiaBaseDatos), QStringLiteral("nuevo"));
}
QString configuracionCopiaPreparada(const QDir& carpeta)
{
    return temporalJunto(carpeta.filePath(kCopiaConfiguracion), QStringLiteral("nuevo"));
}

bool existeConNombre(const QDir& carpeta, const QString& nombre)
{
    // The exact name, also on a file system that ignores case.
    return carpeta.entryList({nombre}, QDir::Files | QDir::Hidden).contains(nombre, Qt::CaseSensitive);
}

// Removes a backup's staged files, the configuration first: a lone staged
// configuration always means its database went in place.
bool descartarPreparados(const QDir& carpeta)
{
    const QString config = configuracionCopiaPreparada(carpeta);
    if (QFileInfo::exists(config) && !QFile::remove(config))
        return false;
    QFile::remove(baseCopiaPreparada(carpeta));
    return true;
}

std::function<void(PasoCopia)>& puntoCopia()
{
    static std::function<void(PasoCopia)> f;
    return f;
}

void pasoCopiaDado(PasoCopia p)
{
    if (puntoCopia())
        puntoCopia()(p);
}

} // namespace

void setPuntoCopia(std::function<void(PasoCopia)> f) { puntoCopia() = std::move(f); }

QString rutaConfiguracionCopia(const QString& carpeta)
{
    const QDir d(carpeta);
    // A configuration staged beside no staged database belongs to the
    // database in place: the backup was killed between the two moves.
    const QString preparada = configuracionCopiaPreparada(d);
    if (existeConNombre(d, QFileInfo(preparada).fileName()) && !QFileInfo::exists(baseCopiaPreparada(d)))
        return preparada;
    return d.filePath(kCopiaConfiguracion);
}

bool terminarCopia(const QString& carpeta)
{
    const QDir d(carpeta);
    const QString base = baseCopiaPreparada(d);
    const QString config = configuracionCopiaPreparada(d);
    borrarTemporalesEscritura(carpeta, {QFileInfo(config).fileName()});
    if (QFileInfo::exists(base))
        // The database never went in place: the earlier pair stands.
        return descartarPreparados(d);
    if (!existeConNombre(d, QFileInfo(config).fileName()))
        return true;
    // The new database is in place: its configuration joins it.
    return reemplazar(config, d.filePath(kCopiaConfiguracion));
}

bool hayCopia(const QString& carpeta)
{
    const QDir d(carpeta);
    return existeConNombre(d, kCopiaBaseDatos) && existeConNombre(d, QFileInfo(rutaConfiguracionCopia(carpeta)).fileName());
}

bool esBaseKovalis(const QString& ruta, QString* motivo)
{
    auto no = [motivo](const QString& m) {
        if (motivo)
            *motivo = m;
        return false;
    };
    const Resultado r = comprobarFichero(ruta);
    if (!r.ok)
        return no(r.descripcion);
    ConexionPropia c(ruta, true);
    QSqlDatabase db = c.db();
    if (!db.isOpen())
        return no(db.lastError().text());
    bool legible = false;
    const QStringList informe = comprobar(db, &legible);
    if (!legible || !sana(informe))
        return no(QStringLiteral("La copia de la base de datos esta dañada"));
    if (!bd::nombreTabla(db, QStringLiteral("log")))
        return no(QStringLiteral("La copia no es una base de datos de Kovalis"));
    return true;
}

Resultado hacerCopia(const QString& carpetaAplicacion, const QString& carpeta)
{
    const QDir app(carpetaAplicacion), destino(carpeta);
    const QString mdb = app.filePath(QStringLiteral("kovalis.mdb"));
    const QString cfg = app.filePath(QStringLiteral("kovalis.cfg"));
    const Resultado r = comprobarFichero(mdb);
    if (!r.ok)
        return r;
    QByteArray config;
    if (!leerFicheroEntero(cfg, config))
        return mal(kErrNoExiste, QStringLiteral("No se puede leer el fichero %1").arg(cfg));
    const QString bmd = destino.filePath(kCopiaBaseDatos);
    const QString bcf = destino.filePath(kCopiaConfiguracion);
    const QString base = baseCopiaPreparada(destino);
    const QString nuevaConfig = configuracionCopiaPreparada(destino);
    const auto noSeEscribe = [&] {
        return mal(kErrEscritura, QStringLiteral("No se puede escribir la copia en %1").arg(carpeta));
    };
    if (!terminarCopia(carpeta))
        return noSeEscribe();
    // Both files are staged beside their places, the database first, so a
    // staged configuration without a staged database always means the
    // database went in place. Then the database goes in place in one step,
    // which is the moment the backup happens, and its configuration follows.
    // Until that moment the folder holds the earlier pair; from it on, a
    // restore reads the new database with the configuration that is staged
    // or in place (rutaConfiguracionCopia).
    const Resultado copia = copiarBase(mdb, base);
    if (!copia.ok)
        return copia;
    pasoCopiaDado(PasoCopia::BasePreparada);
    if (!escribirFicheroEntero(nuevaConfig, config, true)) {
        descartarPreparados(destino);
        return noSeEscribe();
    }
    pasoCopiaDado(PasoCopia::ConfiguracionPreparada);
    if (!reemplazar(base, bmd)) {
        descartarPreparados(destino);
        return noSeEscribe();
    }
    pasoCopiaDado(PasoCopia::BaseEnSuSitio);
    // Should this last move fail, the staged configuration stays and a
    // restore still reads the pair whole.
    if (!reemplazar(nuevaConfig, bcf))
        return noSeEscribe();
    return bien();
}

namespace {

std::function<void(PasoRestauracion)>& puntoRestauracion()
{
    static std::function<void(PasoRestauracion)> f;
    return f;
}

void pasoDado(PasoRestauracion p)
{
    if (puntoRestauracion())
        puntoRestauracion()(p);
}

// Byte copy of `origen` into `destino` (replaced), written in place so that
// an interrupted copy leaves nothing but `destino`.
bool copiarBytes(const QString& origen, const QString& destino)
{
    QFile entrada(origen), salida(destino);
    if (!entrada.open(QIODevice::ReadOnly) || !salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bloque;
    while (!(bloque = entrada.read(1 << 20)).isEmpty())
        if (salida.write(bloque) != bloque.size())
            return false;
    return entrada.error() == QFileDevice::NoError && salida.flush();
}

} // namespace

void setPuntoRestauracion(std::function<void(PasoRestauracion)> f) { puntoRestauracion() = std::move(f); }

QString rutaBaseRestaurada(const QString& carpetaAplicacion)
{
    return temporalJunto(QDir(carpetaAplicacion).filePath(QStringLiteral("kovalis.mdb")), QStringLiteral("restaurada"));
}

QString rutaConfiguracionRestaurada(const QString& carpetaAplicacion)
{
    return temporalJunto(QDir(carpetaAplicacion).filePath(QStringLiteral("kovalis.cfg")), QStringLiteral("restaurada"));
}

bool terminarRestauracion(const QString& carpetaAplicacion)
{
    const QString base = rutaBaseRestaurada(carpetaAplicacion);
    const QString config = rutaConfiguracionRestaurada(carpetaAplicacion);
    borrarTemporalesEscritura(carpetaAplicacion, {QFileInfo(config).fileName()});
    if (QFileInfo::exists(base)) {
        // The database never reached its place: the restore did not happen.
        // The configuration goes first, so a lone one always means it did.
        QFile::remove(config);
        QFile::remove(base);
        return true;
    }
    if (!QFileInfo::exists(config))
        return true;
    // The restored database is in place: its configuration joins it.
    return reemplazar(config, QDir(carpetaAplicacion).filePath(QStringLiteral("kovalis.cfg")));
}

void borrarCopiasInterrumpidas(const QString& carpetaAplicacion)
{
    terminarRestauracion(carpetaAplicacion);
    const QDir app(carpetaAplicacion);
    // A compaction's scratch file, and a backup killed on its way into
    // this folder (the backup window opens on it).
    QFile::remove(app.filePath(kFicheroTemporal));
    terminarCopia(carpetaAplicacion);
}

Resultado restaurarCopia(const QString& carpeta, const QString& carpetaAplicacion)
{
    const QDir app(carpetaAplicacion), origen(carpeta);
    const QString bmd = origen.filePath(kCopiaBaseDatos);
    const QString bcf = rutaConfiguracionCopia(carpeta);
    const QString mdb = app.filePath(QStringLiteral("kovalis.mdb"));
    const QString cfg = app.filePath(QStringLiteral("kovalis.cfg"));
    QString motivo;
    if (!esBaseKovalis(bmd, &motivo))
        return mal(kErrDanada, motivo);
    QByteArray config;
    if (!leerFicheroEntero(bcf, config))
        return mal(kErrNoExiste, QStringLiteral("No se puede leer el fichero %1").arg(bcf));
    // An earlier restore of this run left half done is settled first.
    terminarRestauracion(carpetaAplicacion);
    // Both files are staged beside their targets, the database first. Then
    // the database goes in place in one step, which is the moment the
    // restore happens, and its configuration follows. A run killed on the
    // way leaves staged files that the next start settles as a pair: the
    // old database and settings, or the new ones (terminarRestauracion).
    const QString base = rutaBaseRestaurada(carpetaAplicacion);
    const QString nuevaConfig = rutaConfiguracionRestaurada(carpetaAplicacion);
    const auto deshacer = [&] {
        QFile::remove(nuevaConfig);
        QFile::remove(base);
    };
    if (!copiarBytes(bmd, base) || !esBaseKovalis(base, &motivo)) {
        deshacer();
        return mal(kErrEscritura, QStringLiteral("No se puede copiar la base de datos en %1").arg(carpetaAplicacion));
    }
    pasoDado(PasoRestauracion::BasePreparada);
    if (!escribirFicheroEntero(nuevaConfig, config, true)) {
        deshacer();
        return mal(kErrEscritura, QStringLiteral("No se puede escribir el fichero %1").arg(cfg));
    }
    pasoDado(PasoRestauracion::ConfiguracionPreparada);
    {
        FicheroLiberado liberado(mdb);
        if (!reemplazar(base, mdb)) {
            deshacer();
            return mal(kErrEscritura, QStringLiteral("No se puede reemplazar el fichero %1").arg(mdb));
        }
    }
    pasoDado(PasoRestauracion::BaseEnSuSitio);
    if (!terminarRestauracion(carpetaAplicacion))
        return mal(kErrEscritura, QStringLiteral("No se puede reemplazar el fichero %1").arg(cfg));
    return bien();
}

} // namespace kov::bdadmin
