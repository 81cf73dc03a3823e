/*
 * Keeps a process-wide map from window name to title and factory, filled during static
 * initialization by KOV_REGISTRAR_VENTANA. tabla() is a function-local static, so registrations
 * from other files' initializers find it built. crear builds a dialog through the factory; abrir
 * adds modality, the observer hook, exec and deletion.
 */
#include "kit/RegistroVentanas.h"

#include "base/Dialogos.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

namespace kov::ui {

namespace {

QMap<QString, VentanaRegistrada>& tabla()
{
    static QMap<QString, VentanaRegistrada> t;
    return t;
}

std::function<void(QDialog*)>& observador()
{
    static std::function<void(QDialog*)> f;
    return f;
}

} // namespace

QString textoNoImplementado() { return QStringLiteral("Opcion no implementada por el momento."); }

bool RegistroVentanas::registrar(const QString& nombre, const QString& titulo, FabricaVentana f)
{
    // One window per name: a second registration is a mistake in the
    // program, refused so that the first window keeps its name.
    if (tabla().contains(nombre)) {
        qWarning("Kovalis: la ventana %s ya estaba registrada", qPrintable(nombre));
        return false;
    }
    tabla().insert(nombre, VentanaRegistrada{nombre, titulo, std::move(f)});
    return true;
}

bool RegistroVentanas::existe(const QString& nombre) { return tabla().contains(nombre); }

void RegistroVentanas::quitar(const QString& nombre) { tabla().remove(nombre); }

QString RegistroVentanas::titulo(const QString& nombre) { return tabla().value(nombre).titulo; }

QStringList RegistroVentanas::nombres() { return tabla().keys(); }

QDialog* RegistroVentanas::crear(const QString& nombre, QWidget* padre)
{
    const auto it = tabla().constFind(nombre);
    // A registration with an empty factory answers as an unknown name does.
    if (it == tabla().constEnd() || !it->crear)
        return nullptr;
    QDialog* d = it->crear(padre);
    // A dialog that named itself keeps its name; otherwise it takes its registry name.
    if (d && d->objectName().isEmpty())
        d->setObjectName(nombre);
    return d;
}

void RegistroVentanas::setObservador(std::function<void(QDialog*)> f) { observador() = std::move(f); }

int RegistroVentanas::abrir(const QString& nombre, QWidget* padre)
{
    // QPointer goes null if the observer or the dialog deletes it, so the later checks skip exec
    // and delete.
    QPointer<QDialog> d = crear(nombre, padre);
    if (!d) {
        Mensaje(textoNoImplementado());
        return -1;
    }
    d->setWindowModality(Qt::ApplicationModal);
    if (observador())
        observador()(d);
    // A window may decide while loading that it cannot open (load failure).
    int r = QDialog::Rejected;
    // A window that set kovNoMostrar is deleted unshown and counts as rejected.
    if (d && !d->property("kovNoMostrar").toBool())
        r = d->exec();
    if (d)
        delete d;
    return r;
}

} // namespace kov::ui
