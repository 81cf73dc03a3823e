#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Windows are looked up by their name ("Molvane", "HistoricoConsumos", ...),
// so the dispatcher and the menus open any window without knowing its class.
// Each window registers itself from its own source file:
//
//     KOV_REGISTRAR_VENTANA(Molvane, "Molvane", "Amortización diesel/gasolina")
//
// A name nobody registered answers "Opcion no implementada por el momento.".
namespace kov::ui {

using FabricaVentana = std::function<QDialog*(QWidget* padre)>;

struct VentanaRegistrada {
    QString nombre;
    QString titulo;
    FabricaVentana crear;
};

class RegistroVentanas {
public:
    // False (and the registry unchanged) when the name is already taken.
    static bool registrar(const QString& nombre, const QString& titulo, FabricaVentana f);
    static bool existe(const QString& nombre);
    // Takes a name out of the registry (tests of windows not built yet).
    static void quitar(const QString& nombre);
    static QString titulo(const QString& nombre);
    static QStringList nombres();
    // Creates the window (not shown); nullptr when the name is not registered.
    static QDialog* crear(const QString& nombre, QWidget* padre);
    // Shows the window modal over `padre` and returns its result when it
    // closes; -1 (after the "not built yet" message) for an unknown name.
    static int abrir(const QString& nombre, QWidget* padre = nullptr);
    // Called before every modal window opens; tests use it to drive windows.
    static void setObservador(std::function<void(QDialog*)> f);
};

// The text shown for a window or an option not built yet.
QString textoNoImplementado();

} // namespace kov::ui

#define KOV_CONCAT_(a, b) a##b
#define KOV_CONCAT(a, b) KOV_CONCAT_(a, b)
#define KOV_REGISTRAR_VENTANA(Clase, nombre, titulo)                                                      \
    static const bool KOV_CONCAT(kovRegistro_, __LINE__) = ::kov::ui::RegistroVentanas::registrar(       \
        QStringLiteral(nombre), QStringLiteral(titulo), [](QWidget* p) -> QDialog* { return new Clase(p); })
