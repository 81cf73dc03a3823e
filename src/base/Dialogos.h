#pragma once
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The one seam between the program and the things a test cannot click:
// message boxes, file dialogs, the printer and starting other programs.
// The program runs on the real Qt dialogs; a test installs a backend that
// answers from a queue and records what was shown, printed or started.
namespace kov::ui {

// Answers, with the values callers compare against.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };

// The application's title, used when a message names none.
QString tituloAplicacion();

struct PeticionFichero {
    QString titulo;
    QString filtro;         // "Texto (*.txt)|*.txt" or Qt form "Texto (*.txt)"
    QString nombreInicial;  // remembered name / initial file
    QString carpeta;        // initial folder
    bool confirmarSobrescribir = true; // save: ask before an existing file is chosen
    bool exigirExistente = true;       // open: only an existing file can be chosen
};

// What the user accepted in the printer set-up. Each printing window keeps
// its own while it is open and hands it to every printout; a window that
// was never set up prints on the default printer as that printer stands.
struct ConfiguracionImpresora {
    enum class DobleCara { Ninguna, BordeLargo, BordeCorto, Automatica };

    bool aceptada = false;    // false: never set up, nothing below applies
    QString impresora;        // the printer chosen (empty: the default one)
    QString fichero;          // print into this PDF file instead (empty: on the printer)
    bool apaisado = false;    // landscape
    QSizeF papel;             // the paper in points, upright (empty: the printer's own)
    std::optional<QMarginsF> margenes; // in points (none: the printer's own)
    int copias = 1;
    bool intercalar = true;   // whole copies one after the other
    bool ultimaPrimero = false; // pages in reverse order
    bool grises = false;      // greyscale instead of colour
    DobleCara dobleCara = DobleCara::Ninguna;
    // The printing system's further options (page set, pages per sheet,
    // banners...), as name, value, name, value.
    QStringList opcionesSistema;

    bool operator==(const ConfiguracionImpresora&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Returns vbOK, vbCancel, vbYes or vbNo.
    virtual int mensaje(QWidget* padre, const QString& texto, const QString& titulo, Botones b, Icono i,
                        bool defectoNo) = 0;
    // A message with a longer text (a raw report, a long list) folded away
    // under it in a details area the user can open; without such an area,
    // the message alone.
    virtual int mensajeDetallado(QWidget* padre, const QString& texto, const QString& detalles,
                                 const QString& titulo, Botones b, Icono i)
    {
        Q_UNUSED(detalles);
        return mensaje(padre, texto, titulo, b, i, false);
    }
    // The chosen path, or empty when cancelled.
    virtual QString abrirFichero(QWidget* padre, const PeticionFichero& p) = 0;
    virtual QString guardarFichero(QWidget* padre, const PeticionFichero& p) = 0;
    // A folder, or empty when cancelled.
    virtual QString elegirCarpeta(QWidget* padre, const QString& titulo, const QString& inicial) = 0;
    // A line of text typed by the user; `aceptado` false when cancelled.
    virtual QString pedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta,
                               const QString& inicial, bool* aceptado) = 0;
    // The default printer: whether one is installed and its name.
    virtual bool hayImpresora() = 0;
    virtual QString nombreImpresora() = 0;
    // The printer set-up dialog, opened on `configuracion`: accepted, it
    // writes the user's choices back there and answers true; cancelled, it
    // leaves it as it was and answers false.
    virtual bool configurarImpresora(QWidget* padre, ConfiguracionImpresora& configuracion) = 0;
    // Prints the lines as one document, as `configuracion` says (on the
    // default printer when it was never accepted).
    virtual bool imprimir(const QStringList& lineas, const QString& documento,
                          const ConfiguracionImpresora& configuracion) = 0;
    // Starts a program with its arguments (never through a shell), without waiting.
    virtual bool iniciarPrograma(const QString& programa, const QStringList& argumentos) = 0;
};

// The backend in use (the real one unless a test installed another).
Backend& backend();
// Installs a backend (not owned); nullptr puts the real one back.
void instalarBackend(Backend* b);

// Convenience wrappers through the backend. One box at a time: a message
// with only "Aceptar" asked for while another box or dialog is open waits
// until that one has closed (so a refusal told on the next turn of the
// event loop never shows over a question).
// How many boxes and dialogs are open now.
int CajasAbiertas();
int Mensaje(const QString& texto, Botones b = Botones::Aceptar, const QString& titulo = QString(),
            Icono i = Icono::Ninguno, QWidget* padre = nullptr);
// A message with `detalles` folded away under it (Mensaje when there are none).
int MensajeDetallado(const QString& texto, const QString& detalles, Botones b = Botones::Aceptar,
                     const QString& titulo = QString(), Icono i = Icono::Ninguno, QWidget* padre = nullptr);
int Pregunta(const QString& texto, const QString& titulo = QString(), QWidget* padre = nullptr,
             Icono i = Icono::Ninguno, bool defectoNo = false);
QString AbrirFichero(const PeticionFichero& p, QWidget* padre = nullptr);
QString GuardarFichero(const PeticionFichero& p, QWidget* padre = nullptr);
bool HayImpresora();
bool ConfigurarImpresora(ConfiguracionImpresora& configuracion, QWidget* padre = nullptr);
bool Imprimir(const QStringList& lineas, const QString& documento = QString(),
              const ConfiguracionImpresora& configuracion = {});
bool IniciarPrograma(const QString& programa, const QStringList& argumentos = {});

// Turns a filter of the "Desc (*.a)|*.a|Desc2|*.b" form into Qt's form.
QString filtroQt(const QString& filtro);

// The backend used when no test installed one: the windows library sets
// the real Qt dialogs; without it, messages go to the error output and
// dialogs answer "cancelled".
void establecerBackendPorDefecto(Backend* b);

} // namespace kov::ui
