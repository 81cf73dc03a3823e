#include "testbench/core/EdicionRegistro.h"

#include "app/shared/Numeros.h"
#include "platform/Enlace.h"

#include <QSqlField>

namespace kov::pruebas {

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

std::optional<QVariant> ValorCaja(QMetaType tipo, const QString& texto)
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

QString EscribirCajas(bd::Enlace& enlace, const QList<CajaRegistro>& cajas)
{
    bd::ModeloTabla* m = enlace.modeloTabla();
    if (!m || enlace.fin() || enlace.inicio())
        return kSinRegistro;
    const QSqlRecord tipos = m->record();

    // Every box is read before anything is written.
    QList<QVariant> valores;
    for (const CajaRegistro& c : cajas) {
        const auto v = ValorCaja(tipos.field(c.campo).metaType(), c.texto);
        if (!v)
            return QStringLiteral("ERROR: El valor \"%1\" no es valido para el campo %2; el registro no se ha "
                                  "modificado.")
                .arg(c.texto, c.nombre);
        valores << *v;
    }
    if (!enlace.editar())
        return kSinRegistro;
    for (int i = 0; i < cajas.size(); ++i)
        enlace.escribir(cajas.at(i).campo, valores.at(i));
    if (!enlace.actualizar())
        return QStringLiteral("ERROR: La base de datos no ha aceptado los cambios; el registro no se ha modificado.");
    return {};
}

} // namespace kov::pruebas
