#include "base/RegistroBinario.h"

#include "base/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kov {

void EscritorRegistro::entero16(int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    datos_.append(static_cast<char>(u & 0xFF));
    datos_.append(static_cast<char>((u >> 8) & 0xFF));
}

void EscritorRegistro::entero32(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        datos_.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void EscritorRegistro::texto(const QString& t)
{
    QByteArray b = aCp1252(t);
    if (b.size() > 0xFFFF)
        b.truncate(0xFFFF);
    entero16(static_cast<int16_t>(static_cast<uint16_t>(b.size())));
    datos_.append(b);
}

int16_t LectorRegistro::entero16()
{
    if (pos_ + 2 > datos_.size()) {
        completo_ = false;
        pos_ = datos_.size();
        return 0;
    }
    const auto lo = static_cast<uint8_t>(datos_[pos_]);
    const auto hi = static_cast<uint8_t>(datos_[pos_ + 1]);
    pos_ += 2;
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

int32_t LectorRegistro::entero32()
{
    if (pos_ + 4 > datos_.size()) {
        completo_ = false;
        pos_ = datos_.size();
        return 0;
    }
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(static_cast<uint8_t>(datos_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
}

QString LectorRegistro::texto()
{
    if (pos_ + 2 > datos_.size()) {
        completo_ = false;
        pos_ = datos_.size();
        return {};
    }
    const auto n = static_cast<uint16_t>(entero16());
    if (pos_ + n > datos_.size()) {
        // A length that runs past the end: take what is there.
        completo_ = false;
        const QString t = desdeCp1252(datos_.mid(pos_));
        pos_ = datos_.size();
        return t;
    }
    const QString t = desdeCp1252(datos_.mid(pos_, n));
    pos_ += n;
    return t;
}

namespace {
std::function<void(const QFileDevice&)>& antesDeConfirmar()
{
    static std::function<void(const QFileDevice&)> f;
    return f;
}
} // namespace

void setAntesDeConfirmarEscritura(std::function<void(const QFileDevice&)> f) { antesDeConfirmar() = std::move(f); }

bool escribirFicheroEntero(const QString& ruta, const QByteArray& datos, bool soloPropietario)
{
    const auto propietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // An owner-only file is never readable by others, not even while it is
    // written: the file being replaced is narrowed first (the save copies
    // its permissions), and the new copy is created owner-only.
    if (soloPropietario && QFileInfo(ruta).isFile())
        QFile::setPermissions(ruta, propietario);
    QSaveFile f(ruta);
#ifdef Q_OS_UNIX
    // The mask is the process's for the one call that creates the copy.
    const mode_t mascara = soloPropietario ? ::umask(0077) : 0;
#endif
    const bool abierto = f.open(QIODevice::WriteOnly);
#ifdef Q_OS_UNIX
    if (soloPropietario)
        ::umask(mascara);
#endif
    if (!abierto)
        return false;
    // Before any byte is in it (where the folder keeps no modes, a failure
    // here is no reason to lose the save).
    if (soloPropietario)
        f.setPermissions(propietario);
    if (f.write(datos) != datos.size()) {
        f.cancelWriting();
        return false;
    }
    if (antesDeConfirmar())
        antesDeConfirmar()(f);
    if (!f.commit())
        return false;
    if (soloPropietario)
        QFile::setPermissions(ruta, propietario);
    return true;
}

bool pareceCopiaDeGuardado(const QString& sufijo)
{
    // A save's copy ends in six random ASCII letters of both cases. A word
    // the user may have chosen for a copy of their own ("backup", "COPIAS",
    // "Antigu") or one with digits never matches; a rare random suffix that
    // looks like a word is left behind rather than risk a user's file.
    if (sufijo.size() != 6)
        return false;
    int mayusculas = 0;
    for (QChar c : sufijo) {
        if (c.unicode() >= 128 || !c.isLetter())
            return false;
        mayusculas += c.isUpper();
    }
    const bool palabraConMayuscula = mayusculas == 1 && sufijo.at(0).isUpper();
    return mayusculas > 0 && mayusculas < 6 && !palabraConMayuscula;
}

void borrarTemporalesEscritura(const QString& carpeta, const QStringList& nombres)
{
    const QDir dir(carpeta);
    for (const QString& nombre : nombres) {
        const QString prefijo = nombre + u'.';
        for (const QFileInfo& f : dir.entryInfoList({prefijo + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
            if (f.fileName().startsWith(prefijo) && pareceCopiaDeGuardado(f.fileName().mid(prefijo.size())))
                QFile::remove(f.absoluteFilePath());
        }
    }
}

bool leerFicheroEntero(const QString& ruta, QByteArray& datos)
{
    const QFileInfo info(ruta);
    if (!info.exists() || !info.isFile())
        return false;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    datos = f.readAll();
    return f.error() == QFileDevice::NoError;
}

} // namespace kov
