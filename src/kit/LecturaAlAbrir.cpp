/*
 * Reads a binding's rows the first time, trying again every 200 ms while the file is busy. The
 * timer only calls leer, without a message, once bd::libreAhora says the file is free. leer stops
 * the timer on success or on any failure other than busy, and alLeer_ runs once, after leida_ is
 * set.
 */
#include "kit/LecturaAlAbrir.h"

#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"

namespace kov::ui {

LecturaAlAbrir::LecturaAlAbrir(bd::Enlace* enlace, QWidget* ventana, std::function<void()> alLeer)
    : QObject(ventana), enlace_(enlace), ventana_(ventana), alLeer_(std::move(alLeer))
{
    reintento_.setInterval(200);
    // Asked without waiting, so the window answers meanwhile.
    connect(&reintento_, &QTimer::timeout, this, [this] {
        if (bd::libreAhora(enlace_->db()))
            leer(Aviso::Ninguno);
    });
}

bool LecturaAlAbrir::leer(Aviso aviso)
{
    if (leida_)
        return true;
    if (enlace_->refrescar()) {
        reintento_.stop();
        leida_ = true;
        alLeer_();
        return true;
    }
    if (!enlace_->ocupada()) {
        reintento_.stop();
        return false;
    }
    reintento_.start();
    // The text is taken now, but the box is skipped if the rows got read before it would show.
    const auto decir = [this, texto = bd::TextoNoSeAbre(*enlace_, enlace_->origen())] {
        if (!leida_)
            ui::Mensaje(texto, ui::Botones::Aceptar, QString(), ui::Icono::Critico, ventana_);
    };
    if (aviso == Aviso::AlMostrarse)
        QTimer::singleShot(0, this, decir);
    else if (aviso == Aviso::Ahora)
        decir();
    return false;
}

} // namespace kov::ui
