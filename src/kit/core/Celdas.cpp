#include "kit/core/Celdas.h"

#include "base/Numeros.h"

namespace kov::ui {

namespace {

bool esEntero(QMetaType t)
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

bool esDecimal(QMetaType t) { return t.id() == QMetaType::Double || t.id() == QMetaType::Float; }

} // namespace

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
    if (esEntero(tipo)) {
        if (const auto e = num::LeerEntero32(texto))
            return QVariant(static_cast<qlonglong>(*e));
        return std::nullopt;
    }
    if (esDecimal(tipo)) {
        if (const auto v = num::LeerDoble(texto); v && num::EsFinito(*v))
            return QVariant(*v);
        return std::nullopt;
    }
    return QVariant(texto);
}

} // namespace kov::ui
