#include "testbench/core/EdicionRegistro.h"

#include "base/Numeros.h"
#include "kit/core/Celdas.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"

#include <QSqlField>
#include <QSqlQuery>

namespace kov::pruebas {

namespace {

const QString kSinModificar = QStringLiteral("; el registro no se ha modificado.");

// The fields of the table that cannot be left without a value.
QStringList obligatorios(const bd::ModeloTabla& m)
{
    QStringList campos;
    QSqlQuery q(m.database());
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(bd::citar(m.tableName()))))
        while (q.next())
            if (q.value(3).toInt() != 0)
                campos << q.value(1).toString();
    return campos;
}

} // namespace

QString EscribirCajas(bd::Enlace& enlace, long long& rowid, const QList<CajaRegistro>& cajas, int* rechazada)
{
    int sinUso = -1;
    // Lets the rest of the function assign caja unconditionally; without a caller pointer the
    // writes land in a local that is then dropped.
    int& caja = rechazada ? *rechazada : sinUso;
    caja = -1;
    bd::ModeloTabla* m = enlace.modeloTabla();
    if (!m || !enlace.contiene(rowid))
        return kSinRegistro;
    const QSqlRecord tipos = m->record();
    const QStringList noNulos = obligatorios(*m);

    // Every changed box is read before anything is written.
    QList<QVariant> valores;
    QList<int> campos;
    for (const CajaRegistro& c : cajas) {
        if (c.mostrado && c.texto == *c.mostrado)
            continue;
        const QSqlField campo = tipos.field(c.campo);
        const auto v = ui::ValorCelda(campo.metaType(), c.texto);
        caja = c.campo; // the box a refusal below names
        if (v && v->isNull() && noNulos.contains(campo.name(), Qt::CaseInsensitive))
            return QStringLiteral("ERROR: El campo %1 no puede quedar vacío").arg(c.nombre) + kSinModificar;
        if (!v) {
            // A number with decimals in a whole-number field is refused, never rounded.
            const QString motivo = ui::MotivoCelda(campo.metaType(), c.texto);
            if (!motivo.isEmpty()) {
                QString texto = ui::TextoCampoNoGuardado(c.nombre, motivo);
                texto.chop(1); // its closing point
                return texto + kSinModificar;
            }
            return QStringLiteral("ERROR: El valor \"%1\" no es válido para el campo %2").arg(c.texto, c.nombre)
                + kSinModificar;
        }
        if (c.entero16 && !v->isNull() && !num::LeerEntero16(c.texto))
            return QStringLiteral("ERROR: El campo %1 %2").arg(c.nombre, bd::MotivoFueraDeRango(-32768, 32767))
                + kSinModificar;
        if (c.unico && !v->isNull() && bd::ValorRepetido(m->database(), m->tableName(), campo.name(), *v, rowid))
            return QStringLiteral("ERROR: Ya hay un registro con el valor %1 en el campo %2")
                       .arg(v->toString(), c.nombre)
                + kSinModificar;
        valores << *v;
        campos << c.campo;
    }
    // Reset so that a success, or a write failure that names no box, reports -1.
    caja = -1;
    if (campos.isEmpty())
        return {};
    if (!enlace.editar(rowid))
        return kSinRegistro;
    for (int i = 0; i < campos.size(); ++i)
        enlace.escribir(campos.at(i), valores.at(i));
    const std::optional<long long> guardado = enlace.actualizar();
    if (guardado)
        rowid = *guardado;
    if (!guardado) {
        // Which box and why, in the program's words; the row is as it was.
        const QSqlError error = enlace.ultimoErrorSql();
        QString porMotor = bd::CampoRechazado(error);
        // When the engine names no column but the broken rule involves exactly one field, that
        // field is taken as the refused one.
        if (const QStringList regla = bd::CamposDeRegla(error, tipos); porMotor.isEmpty() && regla.size() == 1)
            porMotor = regla.first();
        QString nombre;
        QVariant valor;
        for (int i = 0; i < campos.size(); ++i) {
            const CajaRegistro* c = nullptr;
            for (const CajaRegistro& k : cajas)
                if (k.campo == campos.at(i))
                    c = &k;
            // With no refused column known, a box is named only if it was the single change;
            // otherwise the match is on field name, ignoring case. If two boxes share a campo, the
            // last one in cajas is used.
            const bool esEse = porMotor.isEmpty() ? campos.size() == 1
                                                  : tipos.fieldName(campos.at(i)).compare(porMotor, Qt::CaseInsensitive) == 0;
            if (c && esEse) {
                nombre = c->nombre;
                valor = valores.at(i);
                caja = c->campo;
            }
        }
        QString texto = bd::TextoRechazo(error, nombre, valor);
        texto.chop(1); // its closing point
        return texto + kSinModificar;
    }
    return {};
}

} // namespace kov::pruebas
