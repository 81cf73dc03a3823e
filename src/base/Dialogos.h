#pragma once
#include <QString>
#include <QStringList>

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
    // The default printer: whether one is installed, its setup dialog
    // (false when cancelled), and printing lines as one document.
    virtual bool hayImpresora() = 0;
    virtual QString nombreImpresora() = 0;
    virtual bool configurarImpresora(QWidget* padre) = 0;
    virtual bool imprimir(const QStringList& lineas, const QString& documento) = 0;
    // Starts a program with its arguments (never through a shell), without waiting.
    virtual bool iniciarPrograma(const QString& programa, const QStringList& argumentos) = 0;
};

// The backend in use (the real one unless a test installed another).
Backend& backend();
// Installs a backend (not owned); nullptr puts the real one back.
void instalarBackend(Backend* b);

// Convenience wrappers through the backend.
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
bool Imprimir(const QStringList& lineas, const QString& documento = QString());
bool IniciarPrograma(const QString& programa, const QStringList& argumentos = {});

// Turns a filter of the "Desc (*.a)|*.a|Desc2|*.b" form into Qt's form.
QString filtroQt(const QString& filtro);

// The backend used when no test installed one: the windows library sets
// the real Qt dialogs; without it, messages go to the error output and
// dialogs answer "cancelled".
void establecerBackendPorDefecto(Backend* b);

} // namespace kov::ui
