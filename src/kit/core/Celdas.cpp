/*
 * Turns stored cell values into the text a grid shows or a box edits, and typed text back into a
 * value for a field's type. ValorCelda picks whole-number, decimal or plain-text handling from the
 * field type and refuses what that type cannot take. MotivoCelda and TextoCampoNoGuardado word the
 * refusal when a whole-number field gets a number with decimals.
 */
#include "kit/core/Celdas.h"

#include "base/Numeros.h"

#include <climits>
#include <cmath>

namespace kov::ui {

namespace {

bool esDecimal(QMetaType t) { return t.id() == QMetaType::Double || t.id() == QMetaType::Float; }

// A number read from `texto` that is not whole.
bool conDecimales(const QString& texto)
{
    const auto v = num::LeerDoble(texto);
    // Only finite values count, so an infinity or NaN is never reported as having decimals.
    return v && num::EsFinito(*v) && *v != std::floor(*v);
}

} // namespace

bool EsCampoEntero(QMetaType t)
{
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QString TextoCelda(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return num::TextoDoble(valor.toDouble());
    default:
        return valor.toString();
    }
}

QString TextoEdicion(const QVariant& valor)
{
    if (valor.isValid() && !valor.isNull() && esDecimal(valor.metaType()))
        return num::TextoExacto(valor.toDouble());
    return TextoCelda(valor);
}

std::optional<QVariant> ValorCelda(QMetaType tipo, const QString& texto)
{
    if (texto.isEmpty())
        return QVariant();
    if (EsCampoEntero(tipo)) {
        // Whole as typed: a number with decimals is refused, never rounded.
        const auto v = num::LeerDoble(texto);
        // Example: "7,5" reads as 7.5, which differs from its floor 7, so it is refused. A whole
        // number outside the int range is refused too, even though the value kept is a qlonglong.
        if (!v || *v != std::floor(*v) || *v < INT_MIN || *v > INT_MAX)
            return std::nullopt;
        return QVariant(static_cast<qlonglong>(*v));
    }
    if (esDecimal(tipo)) {
        if (const auto v = num::LeerDoble(texto); v && num::EsFinito(*v))
            return QVariant(*v);
        return std::nullopt;
    }
    return QVariant(texto);
}

QString MotivoCelda(QMetaType tipo, const QString& texto)
{
    if (EsCampoEntero(tipo) && conDecimales(texto))
        return QStringLiteral("el campo solo admite números enteros");
    return {};
}

QString TextoCampoNoGuardado(const QString& campo, const QString& motivo)
{
    return QStringLiteral("ERROR: No se ha guardado el campo %1: %2.").arg(campo, motivo);
}

} // namespace kov::ui
