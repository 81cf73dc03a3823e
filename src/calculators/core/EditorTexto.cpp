/*
 * Reads and writes Windows-1252 text files, keeping their line-ending style. The first line break
 * found sets finDeLinea, and the text is kept with "\n" breaks only. Saving turns those breaks
 * back into finDeLinea before encoding.
 */
#include "calculators/core/EditorTexto.h"

#include "base/Cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace kov::calculadoras {

DocumentoTexto DocumentoDesdeBytes(const QByteArray& bytes)
{
    DocumentoTexto doc;
    QString t = desdeCp1252(bytes);
    const qsizetype cr = t.indexOf(QLatin1Char('\r'));
    const qsizetype lf = t.indexOf(QLatin1Char('\n'));
    // The earliest break decides. In "a\r\nb\nc" the CR comes first and is followed by LF, so the
    // style is "\r\n". Text with no break keeps the default.
    if (cr >= 0 && (lf < 0 || cr < lf))
        doc.finDeLinea = (cr + 1 < t.size() && t.at(cr + 1) == QLatin1Char('\n')) ? QStringLiteral("\r\n") : QStringLiteral("\r");
    else if (lf >= 0)
        doc.finDeLinea = QStringLiteral("\n");
    // CRLF pairs must be replaced before lone CRs, or each pair would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc.texto = t;
    return doc;
}

QByteArray BytesDeDocumento(const DocumentoTexto& doc)
{
    QString t = doc.texto;
    if (doc.finDeLinea != QLatin1String("\n"))
        t.replace(QLatin1Char('\n'), doc.finDeLinea);
    return aCp1252(t);
}

// Characters that the encoding cannot hold do not survive the round trip, so the text compares
// unequal.
bool CabeEnCp1252(const QString& texto) { return desdeCp1252(aCp1252(texto)) == texto; }

std::optional<DocumentoTexto> LeerDocumento(const QString& ruta)
{
    QFile f(ruta);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return DocumentoDesdeBytes(bytes);
}

bool GuardarDocumento(const QString& ruta, const DocumentoTexto& doc)
{
    // QSaveFile writes to a temporary file that only commit puts in place, so a failed or short
    // write leaves any existing file untouched.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = BytesDeDocumento(doc);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace kov::calculadoras
