/*
 * Turns what the owner types, and what the table stores, into field values, and turns them back
 * into text. `leerFecha` and `textoFecha` read and write day-first dates. `numeroGuardado` accepts
 * either a stored numeric type or a text. `leerTecleado` checks one typed cell against its field
 * kind and uses the date and number readers along the way. `expresionFechaOrdenable` builds the
 * SQL that lets stored date texts sort by date.
 */
#include "histories/core/CamposHistorico.h"

#include "base/Enlace.h"
#include "base/Numeros.h"
#include "kit/core/Celdas.h"

#include <QRegularExpression>
#include <cmath>

namespace kov::historicos {

std::optional<QDate> leerFecha(const QString& texto)
{
    // Compiled once and shared by every call. Captures day, month and a four-digit year; each
    // separator is checked on its own, so "5/3-2004" also matches.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month, day, so the captures go in reverse; an impossible day such as
    // "31/02/2004" makes an invalid date and yields nothing.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QString textoFecha(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoValor(const QVariant& valor) { return ui::TextoCelda(valor); }

std::optional<double> numeroGuardado(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Numeric types are taken as they are; any other type, such as text, goes through the
        // Spanish number reading.
        return valor.toDouble();
    default:
        return num::LeerDoble(valor.toString());
    }
}

// NaN and infinities fail the finiteness test before the size test, so only real values within 15
// digits either side pass.
bool cabeEnCampo(double v) { return num::EsFinito(v) && std::fabs(v) <= MaximoCampoNumerico; }

ValorTecleado leerTecleado(const QString& texto, TipoCampo tipo, const QString& campo)
{
    ValorTecleado r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        // Only a key must have a value; for every other kind an empty text is valid with a null
        // `valor`, which clears the field.
        if (tipo == TipoCampo::Clave) {
            r.error = QStringLiteral("ERROR: El campo %1 no puede quedar vacío.").arg(campo);
            return r;
        }
        r.valido = true;
        return r;
    }
    switch (tipo) {
    case TipoCampo::Clave: {
        const auto v = num::LeerDoble(t);
        // The range first: a huge value must not reach the whole-number test.
        if (!v || *v < -32768 || *v > 32767) {
            r.error = QStringLiteral("ERROR: El campo %1 %2.").arg(campo, bd::MotivoFueraDeRango(-32768, 32767));
            return r;
        }
        // A number with decimals is refused in the words every grid uses, never rounded.
        if (*v != std::floor(*v)) {
            r.error = ui::TextoCampoNoGuardado(campo, ui::MotivoCelda(QMetaType::fromType<int>(), t));
            return r;
        }
        // The value is already whole and within -32768..32767, so the cast is exact: "40" becomes
        // the int 40.
        r.valor = static_cast<int>(*v);
        break;
    }
    case TipoCampo::Importe:
    case TipoCampo::Cantidad: {
        const auto v = num::LeerDoble(t);
        if (!v) {
            r.error = QStringLiteral("ERROR: El campo %1 debe ser un número.").arg(campo);
            return r;
        }
        if (!cabeEnCampo(*v)) {
            r.error = QStringLiteral("ERROR: El campo %1 debe ser un número entre -%2 y %2.")
                          .arg(campo, num::TextoDoble(MaximoCampoNumerico));
            return r;
        }
        r.valor = *v;
        break;
    }
    case TipoCampo::Fecha: {
        const auto d = leerFecha(t);
        if (!d) {
            r.error = QStringLiteral("ERROR: El campo %1 debe ser una fecha de la forma dd/mm/aaaa.").arg(campo);
            return r;
        }
        // The date is stored re-padded, so "5/3/2004" is saved as "05/03/2004".
        r.valor = textoFecha(*d);
        break;
    }
    case TipoCampo::Texto:
        // The untrimmed text is stored, so leading and trailing spaces are kept.
        r.valor = texto;
        break;
    }
    r.valido = true;
    return r;
}

// Only padded two-digit day and month match the GLOB; "5/3/2004" takes the ELSE branch and, with
// its '9' prefix, sorts after every matching date.
QString expresionFechaOrdenable(const QString& c)
{
    // "dd/mm/yyyy" -> "yyyymmdd"; other texts keep their place at the end.
    return QStringLiteral("(CASE WHEN %1 GLOB '[0-3][0-9]/[01][0-9]/[0-9][0-9][0-9][0-9]' "
                          "THEN substr(%1,7,4)||substr(%1,4,2)||substr(%1,1,2) ELSE '9'||%1 END)")
        .arg(c);
}

} // namespace kov::historicos
