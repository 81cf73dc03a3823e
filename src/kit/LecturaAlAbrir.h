#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kov::bd {
class Enlace;
}

namespace kov::ui {

// The first reading of the table a window shows as it opens. When another
// program holds the file, one box says so in the grids' words
// (bd::TextoNoSeAbre: "...la base de datos está ocupada por otro
// programa..."), and the rows come as soon as the file is free: it is
// tried again every moment without waiting on it, and whenever the window
// is told to read its rows (leer). Until then the window knows it has no
// rows to show, rather than showing none as if the table were empty. Any
// other failure (no such table) is left to the window, untold.
class LecturaAlAbrir : public QObject {
    Q_OBJECT
public:
    // `alLeer` runs once, when the rows have been read the first time.
    LecturaAlAbrir(bd::Enlace* enlace, QWidget* ventana, std::function<void()> alLeer);

    enum class Aviso {
        Ninguno,
        AlMostrarse, // as the window opens: once it is on the screen
        Ahora,       // the user asked for the rows
    };
    // Reads the binding's table (its source as set); true once it is read.
    bool leer(Aviso aviso);
    bool leida() const { return leida_; }
    // The file was busy at the last try: the rows are still to come.
    bool esperando() const { return reintento_.isActive(); }

private:
    bd::Enlace* enlace_;
    QPointer<QWidget> ventana_;
    std::function<void()> alLeer_;
    QTimer reintento_;
    bool leida_ = false;
};

} // namespace kov::ui
