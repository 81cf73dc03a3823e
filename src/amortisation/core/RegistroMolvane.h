#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// The calculator's inputs as one record: the thirty texts of its input
// controls, in the order the data file (molvane.mlv) and the five memory
// files (molvane.m1 .. molvane.m5) keep them.
//
// On disk: from the first byte, for each text a 2-byte little-endian length
// and that many Windows-1252 bytes; nothing else. Bytes after the thirtieth
// text are ignored; a file that ends early gives empty texts for what it
// lacks.
//
// The module variables that go with the record (MemoriaMolvane,
// NombreFicheroMolvane, FicheroMolvaneElegido, MemoriaAplicada) and the copy
// procedures (PonerMemoriaMolvane, GuardarMemoriaMolvane,
// InicializarMemoriaMolvane) live on the calculator's model,
// kov::amortizacion::modeloMolvane() (ModeloMolvane.h).
namespace kov::amortizacion {

struct RegistroMolvane {
    static constexpr int NumCampos = 30;
    // campos[0] is field 1 (make and model of the diesel) ... campos[29] is
    // field 30 (minimum gain); index with the Entrada enum of ModeloMolvane.h.
    std::array<QString, NumCampos> campos;

    QString& operator[](int i) { return campos[static_cast<size_t>(i)]; }
    const QString& operator[](int i) const { return campos[static_cast<size_t>(i)]; }
    bool operator==(const RegistroMolvane&) const = default;

    // Thirty empty texts.
    void vaciar();
};

// The name of the data file and of the memory files.
inline const QString kFicheroMolvane = QStringLiteral("molvane.mlv");

// The record as the files hold it: 60 bytes plus the text lengths. A text
// longer than 65,535 bytes in Windows-1252 is cut at that length.
QByteArray SerializarMolvane(const RegistroMolvane& r);
// Reads a record from file bytes; what the bytes do not cover reads empty.
RegistroMolvane DeserializarMolvane(const QByteArray& datos);

// Reads the file at `ruta` into `r` (emptied first). A file that does not
// exist reads as thirty empty texts and is not created (true). False when
// the path cannot be read as a file (empty path, a folder, no permission).
bool LeerFicheroMolvane(const QString& ruta, RegistroMolvane& r);
// Writes `r` as the whole content of `ruta`: the file is replaced whole or
// left as it was (false).
bool EscribirFicheroMolvane(const QString& ruta, const RegistroMolvane& r);

// RutaAplicacion joined with "molvane.m1" .. "molvane.m5"; empty for any
// other memory number.
QString RutaMemoriaMolvane(int n);
// RutaAplicacion joined with a bare file name.
QString RutaEnAplicacion(const QString& nombre);

} // namespace kov::amortizacion
