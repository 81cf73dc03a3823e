#pragma once
#include "base/Dialogos.h"

#include <QDir>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

// Test support: a fresh working folder with a fresh copy of the built
// database, the application state reset to it, and a dialog backend that
// answers from queues and records what the program showed.
namespace kovtest {

// The statements' time limit of the tests that do not check it: none of
// their statements meets it, however busy the machine.
inline constexpr qint64 kMsFueraDeAlcance = 600'000;

struct MensajeMostrado {
    QString texto;
    QString titulo;
    kov::ui::Botones botones;
    QString detalles; // the folded details area, when the message has one
};

class DialogosGuionados : public kov::ui::Backend {
public:
    // Answers for the next message boxes (vbYes, vbNo, vbOK, vbCancel);
    // with none queued, a Yes/No box answers Yes and any other OK, or, with
    // `negar`, a question No and a box with Cancel Cancel.
    QQueue<int> respuestas;
    bool negar = false;
    // Paths for the next file dialogs; an empty string means "cancelled".
    QQueue<QString> ficheros;
    QQueue<QString> carpetas;
    QQueue<QVariant> textos; // null QVariant = cancelled
    bool impresora = true;
    // The choices played in the next printer set-ups, one per dialog, each
    // accepted as given; with none queued a set-up is accepted as it
    // stands, or cancelled when `configuracionImpresoraAceptada` is false.
    QQueue<kov::ui::ConfiguracionImpresora> configuracionesImpresora;
    bool configuracionImpresoraAceptada = true;
    bool lanzarDeVerdad = false; // start programs for real as well
    // Each message box is shown as the real one is: a modal window of its
    // own, up while the event loop turns a few times before it is answered,
    // so that what the program does meanwhile (an editor losing its focus,
    // a timer firing) happens as it would for a user.
    bool comoModal = false;
    // Boxes asked while another was still up (waiting for its answer):
    // "outer text ⟶ inner text". One box at a time: any entry is a fault.
    QStringList anidados;

    QList<MensajeMostrado> mensajes;
    QList<kov::ui::PeticionFichero> peticionesFichero;
    QList<QStringList> impresos; // one entry per printed document
    QList<QStringList> programas; // program followed by its arguments

    QStringList textosMensajes() const;
    QString ultimoMensaje() const { return mensajes.isEmpty() ? QString() : mensajes.last().texto; }

    int mensaje(QWidget*, const QString& texto, const QString& titulo, kov::ui::Botones b, kov::ui::Icono,
                bool) override;
    int mensajeDetallado(QWidget*, const QString& texto, const QString& detalles, const QString& titulo,
                         kov::ui::Botones b, kov::ui::Icono i) override;
    QString abrirFichero(QWidget*, const kov::ui::PeticionFichero& p) override;
    QString guardarFichero(QWidget*, const kov::ui::PeticionFichero& p) override;
    QString elegirCarpeta(QWidget*, const QString&, const QString&) override;
    QString pedirTexto(QWidget*, const QString&, const QString&, const QString&, bool* aceptado) override;
    bool hayImpresora() override { return impresora; }
    QString nombreImpresora() override { return impresora ? QStringLiteral("Prueba") : QString(); }
    bool configurarImpresora(QWidget*, kov::ui::ConfiguracionImpresora& configuracion) override;
    bool imprimir(const QStringList& lineas, const QString&, const kov::ui::ConfiguracionImpresora&) override;
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override;

private:
    QStringList abiertos_; // the boxes up now, outermost first
};

class Entorno {
public:
    // Makes the folder, copies the built database (unless `conBaseDatos` is
    // false), resets the state with RutaAplicacion there and installs the
    // scripted dialogs. The log is bound when the database is there.
    // While it lives, the SQL windows' statements run with their time limit
    // out of reach (kMsFueraDeAlcance): whatever a test checks, a busy
    // machine does not meet that limit first. A test of the time limit
    // lowers it (bdadmin::fijarMsLimiteLectura) on a statement that never
    // ends by itself.
    explicit Entorno(bool conBaseDatos = true);
    ~Entorno();
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

    QString ruta() const { return dir_.path(); }
    QString fichero(const QString& nombre) const { return QDir(dir_.path()).filePath(nombre); }
    DialogosGuionados& dialogos() { return dialogos_; }

    // Turns every log switch on (the record starts all off).
    void activarLog();
    // Rows of the log table, oldest first: "CODREG|TIPO|DESCRIPCION".
    QStringList log() const;
    // Runs an SQL statement on the test database; fails the test on error.
    void sql(const QString& sentencia) const;

    // Writes a file with these exact bytes.
    void escribir(const QString& nombre, const QByteArray& bytes) const;
    QByteArray leer(const QString& nombre) const;

private:
    QTemporaryDir dir_;
    QString anterior_;
    DialogosGuionados dialogos_;
};

// Path of a file under tests/ (golden files and fixtures).
QString datosPrueba(const QString& relativa);

// Bytes of a golden file under tests/; a missing one reads as a text that
// names it, so the comparison fails saying which.
QByteArray golden(const QString& relativa);

} // namespace kovtest
