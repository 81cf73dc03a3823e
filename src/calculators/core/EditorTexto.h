#pragma once
#include <QString>
#include <optional>

// Reading and writing the text editor's documents, without a window: plain
// text in Windows-1252, lines ended by CR LF, LF or CR. A document keeps the
// line end of the file it came from, so saving it back gives the same bytes.
namespace kov::calculadoras {

struct DocumentoTexto {
    QString texto;                                 // lines joined by "\n"
    QString finDeLinea = QStringLiteral("\r\n"); // as the file had it
};

// The bytes of a file as a document; the first line end found decides the
// document's line end (CR LF for a file with none).
DocumentoTexto DocumentoDesdeBytes(const QByteArray& bytes);
// The document's bytes: its text with its own line ends, nothing added.
QByteArray BytesDeDocumento(const DocumentoTexto& doc);

// Whether every character of the text has a place in Windows-1252.
bool CabeEnCp1252(const QString& texto);

// Reads a whole file; nothing when it cannot be opened or read. A missing
// file is not created.
std::optional<DocumentoTexto> LeerDocumento(const QString& ruta);
// Writes the whole file or nothing (a failed write leaves the old file).
bool GuardarDocumento(const QString& ruta, const DocumentoTexto& doc);

} // namespace kov::calculadoras
