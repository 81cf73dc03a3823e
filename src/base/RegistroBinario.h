#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QFileDevice;

namespace kov {

// Little-endian record fields as the program's binary files hold them:
// 16- and 32-bit two's complement integers, and texts as a 2-byte length
// followed by that many Windows-1252 bytes.
class EscritorRegistro {
public:
    void entero16(int16_t v);
    void entero32(int32_t v);
    void flag(bool v) { entero16(v ? -1 : 0); }
    // Texts longer than the length field allows are cut at 65,535 bytes.
    void texto(const QString& t);
    const QByteArray& bytes() const { return datos_; }

private:
    QByteArray datos_;
};

// Reads the same fields. A record cut short never fails: whatever the file
// does not cover reads as 0 or empty, and `completo()` turns false.
class LectorRegistro {
public:
    explicit LectorRegistro(QByteArray datos) : datos_(std::move(datos)) {}
    int16_t entero16();
    int32_t entero32();
    QString texto();
    bool completo() const { return completo_; }
    qsizetype posicion() const { return pos_; }

private:
    QByteArray datos_;
    qsizetype pos_ = 0;
    bool completo_ = true;
};

// Whole-file helpers: a write replaces the file whole or leaves it as it was.
// An owner-only file is created so from the start: its bytes are never in a
// file others may read.
bool escribirFicheroEntero(const QString& ruta, const QByteArray& datos, bool soloPropietario = false);
// Tests: called with the open copy once its bytes are written, before it
// replaces the file (nullptr removes it).
void setAntesDeConfirmarEscritura(std::function<void(const QFileDevice&)> f);
// Reads a whole file; false (and nothing created) when it is missing or unreadable.
bool leerFicheroEntero(const QString& ruta, QByteArray& datos);

// Whether the text after "<file>." is what a whole-file write names its
// temporary copy: six ASCII letters of mixed case, not a capitalised word.
bool pareceCopiaDeGuardado(const QString& sufijo);

// Removes from `carpeta` the temporary copies an interrupted whole-file
// write may have left beside each of `nombres` ("kovalis.cfg.qGdPXt").
void borrarTemporalesEscritura(const QString& carpeta, const QStringList& nombres);

} // namespace kov
