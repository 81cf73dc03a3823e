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

QString EscribirCajas(bd::Enlace& enlace, const QList<CajaRegistro>& cajas)
{
    bd::ModeloTabla* m = enlace.modeloTabla();
    if (!m || enlace.fin() || enlace.inicio())
        return kSinRegistro;
    const QSqlRecord tipos = m->record();

    // Every box is read before anything is written.
    QList<QVariant> valores;
    for (const CajaRegistro& c : cajas) {
        const QString t = c.texto;
        if (t.isEmpty()) {
            valores << QVariant();
            continue;
        }
        const QMetaType tipo = tipos.field(c.campo).metaType();
        if (esDecimal(tipo) || esEntero(tipo)) {
            std::optional<double> v;
            if (esEntero(tipo)) {
                if (const auto e = num::LeerEntero32(t))
                    v = *e;
            } else {
                v = num::LeerDoble(t);
            }
            if (!v || !num::EsFinito(*v))
                return QStringLiteral("ERROR: El valor \"%1\" no es valido para el campo %2; el registro no se ha "
                                      "modificado.")
                    .arg(t, c.nombre);
            valores << (esEntero(tipo) ? QVariant(static_cast<qlonglong>(*v)) : QVariant(*v));
        } else {
            valores << QVariant(t);
        }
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
