#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// Engine operations on a database file: compaction, check and repair,
// creation of the empty baseline database, and the backup and restore of
// kovalis.mdb and kovalis.cfg. None of them shows anything: each returns
// what happened and the window reports it.
namespace kov::bdadmin {

struct Resultado {
    bool ok = false;
    int numero = 0;      // error number (0 on success)
    QString descripcion; // what went wrong, or what was found
    QString detalles;    // the engine's own report behind it, one line per finding (may be long)
};

// Scratch file of the compaction, made beside the target.
inline const QString kFicheroTemporal = QStringLiteral("repar232.mdb");
inline const QString kBaseRegenerada = QStringLiteral("kovalis2.mdb");
inline const QString kCopiaBaseDatos = QStringLiteral("kovalis.bmd");
inline const QString kCopiaConfiguracion = QStringLiteral("kovalis.bcf");

// Error numbers of these operations.
enum : int {
    kErrNoExiste = 3024,     // the file is not there
    kErrNoEsBaseDatos = 3343, // not a database, or unreadable
    kErrYaExiste = 3204,     // the database to create exists
    kErrEscritura = 3051,    // a file could not be written or replaced
    kErrDanada = 3049,       // damaged beyond repair
};

// Closes every connection of the program to `ruta` (the log binding
// included) while it lives, and binds the log again when it ends.
class FicheroLiberado {
public:
    explicit FicheroLiberado(const QString& ruta);
    ~FicheroLiberado();
    FicheroLiberado(const FicheroLiberado&) = delete;
    FicheroLiberado& operator=(const FicheroLiberado&) = delete;

private:
    bool logEnlazado_ = false;
};

// Compacts `destino` into the scratch file beside it (an old scratch file
// is removed first), then puts the compacted copy in place of `destino` in
// one step. On failure the target is as it was and no scratch file stays.
Resultado compactar(const QString& destino);

// Checks `ruta`; when the check finds damage, rebuilds the indexes and, if
// that is not enough, the whole file from what can be read. `descripcion`
// says in one short sentence what was found and done; `detalles` holds the
// check's own report.
Resultado reparar(const QString& ruta);

// The twenty tables of the empty baseline database, in creation order.
struct CampoBase {
    QString nombre;
    enum Tipo { Entero, Texto, Memo } tipo;
};
struct TablaBase {
    QString nombre;
    QList<CampoBase> campos; // the first is the key
};
const QList<TablaBase>& tablasBase();
// Longest text of a text field (memo fields have no limit).
constexpr int kLongitudTexto = 255;
// The CREATE TABLE statement of a baseline table.
QString sentenciaCrear(const TablaBase& t);

// Creates `ruta` holding the baseline tables and no rows; refuses a file
// that exists. On success `descripcion` holds the full path of the file.
Resultado crearBaseDatos(const QString& ruta);
// kovalis2.mdb in `carpeta` (no doubled separator).
QString rutaRegenerada(const QString& carpeta);

// Whether both backup files are in `carpeta` under their exact names (the
// configuration as rutaConfiguracionCopia finds it).
bool hayCopia(const QString& carpeta);
// The configuration that belongs with kovalis.bmd in `carpeta`: kovalis.bcf,
// or, after a backup killed between putting its database and its
// configuration in place, the staged "kovalis.bcf.nuevo.tmp".
QString rutaConfiguracionCopia(const QString& carpeta);
// Copies kovalis.mdb (consistently, while it is open) and kovalis.cfg of
// `carpetaAplicacion` into `carpeta` as kovalis.bmd and kovalis.bcf; the
// configuration copy is owner-only. Both are staged in `carpeta` first
// ("kovalis.bmd.nuevo.tmp", then "kovalis.bcf.nuevo.tmp"), then the database
// goes in place in one step and its configuration follows: at every moment
// the pair a restore reads is the earlier one or the new one, whole.
Resultado hacerCopia(const QString& carpetaAplicacion, const QString& carpeta);
// Settles a backup into `carpeta` that a killed run left half done: staged
// files whose database never reached its place are removed (the earlier
// pair stays); a configuration staged for a database already in place is put
// in place. False when that cannot be done.
bool terminarCopia(const QString& carpeta);
// Whether `ruta` is a sound Kovalis database: an SQLite file that passes the
// integrity check and holds the log table. `motivo` says why not.
bool esBaseKovalis(const QString& ruta, QString* motivo = nullptr);
// Checks the backup in `carpeta`, then replaces kovalis.mdb and kovalis.cfg
// of `carpetaAplicacion` with it, the pair as one: both files are staged
// beside their targets (the configuration owner-only), the database goes in
// place in one step and its configuration follows. Nothing is replaced when
// the check or a copy fails.
Resultado restaurarCopia(const QString& carpeta, const QString& carpetaAplicacion);
// The staged files of a restore: "kovalis.mdb.restaurada.tmp" and
// "kovalis.cfg.restaurada.tmp" in the application folder.
QString rutaBaseRestaurada(const QString& carpetaAplicacion);
QString rutaConfiguracionRestaurada(const QString& carpetaAplicacion);
// Settles a restore a killed run left half done: staged files whose
// database never reached its place are removed (the old pair stays); a
// configuration staged for a database already in place is put in place
// (the new pair). False when that last step fails.
bool terminarRestauracion(const QString& carpetaAplicacion);
// Start-up: settles an interrupted restore, and a backup interrupted on its
// way into `carpetaAplicacion`, and removes the database copy an
// interrupted compaction left there.
void borrarCopiasInterrumpidas(const QString& carpetaAplicacion);

// Tests: called at each step of a restore, to look at the files as a run
// killed right there would leave them (nullptr removes it).
enum class PasoRestauracion { BasePreparada, ConfiguracionPreparada, BaseEnSuSitio };
void setPuntoRestauracion(std::function<void(PasoRestauracion)> f);
// The same for each step of a backup.
enum class PasoCopia { BasePreparada, ConfiguracionPreparada, BaseEnSuSitio };
void setPuntoCopia(std::function<void(PasoCopia)> f);

} // namespace kov::bdadmin
