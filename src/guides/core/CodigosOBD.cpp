#include "guides/core/CodigosOBD.h"

#include "base/BaseDatos.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace kov::guias {

// Estandar, and any value not listed in the switch, falls through to the base table name.
QString TablaOBD(FamiliaOBD f)
{
    switch (f) {
    case FamiliaOBD::Ford: return QStringLiteral("CodigosOBD_Ford");
    case FamiliaOBD::GM: return QStringLiteral("CodigosOBD_GM");
    case FamiliaOBD::ChryslerJeep: return QStringLiteral("CodigosOBD_ChryslerJeep");
    case FamiliaOBD::Estandar: break;
    }
    return QStringLiteral("CodigosOBD");
}

QString NombreFamiliaOBD(FamiliaOBD f)
{
    switch (f) {
    case FamiliaOBD::Ford: return QStringLiteral("Ford");
    case FamiliaOBD::GM: return QStringLiteral("GM");
    case FamiliaOBD::ChryslerJeep: return QStringLiteral("Chrysler/Jeep");
    case FamiliaOBD::Estandar: break;
    }
    return QStringLiteral("Estandar");
}

// Characters are read by position through car, which yields a null QChar past the end. A short or
// empty code therefore leaves fields empty instead of indexing out of range. Example: "p0301"
// upper-cases to P0301, which gives Powertrain, Estandar and the ignition and misfire system.
DecodificacionOBD DecodificarOBD(const QString& codigo)
{
    const QString c = codigo.toUpper();
    auto car = [&c](int i) { return i < c.size() ? c.at(i) : QChar(); };
    DecodificacionOBD d;
    switch (car(0).unicode()) {
    case u'P': d.area = QStringLiteral("Powertrain"); break;
    case u'B': d.area = QStringLiteral("Body"); break;
    case u'C': d.area = QStringLiteral("Chassis"); break;
    case u'U': d.area = QStringLiteral("Network"); break;
    default: break;
    }
    // Only P codes get a type from the second character and a system from the third. A P followed
    // by anything other than 0 or 1 leaves the type empty.
    if (car(0) == u'P') {
        if (car(1) == u'0')
            d.tipo = QStringLiteral("Estandar");
        else if (car(1) == u'1')
            d.tipo = QStringLiteral("Propietario");
        switch (car(2).unicode()) {
        case u'1': d.sistema = QStringLiteral("Fuel and air metering"); break;
        case u'2': d.sistema = QStringLiteral("Fuel and Air Metering, Specifically Injector Circuit"); break;
        case u'3': d.sistema = QStringLiteral("Ignition System and Misfire Detection"); break;
        case u'4': d.sistema = QStringLiteral("Auxilliary Emission Controls"); break;
        case u'5': d.sistema = QStringLiteral("Vehicle Speed control and Idle Control System"); break;
        case u'6': d.sistema = QStringLiteral("Computer Output Circuit"); break;
        case u'7':
        case u'8': d.sistema = QStringLiteral("Transmission Related Faults"); break;
        default: break;
        }
    } else {
        // Every input not starting with P is marked Propietario, including an empty or
        // unrecognised one, whose area stays empty.
        d.tipo = QStringLiteral("Propietario");
    }
    return d;
}

namespace {
// A null codigo reads the whole table; otherwise only rows whose Codigo equals it are read. filas
// is cleared first, so on any failure the caller is left with no rows.
bool consultar(FamiliaOBD f, const QString* codigo, QList<CodigoOBD>& filas, QString* error)
{
    filas.clear();
    QString e;
    QSqlDatabase db = bd::principal(&e);
    // A closed database short-circuits to no table. The error then carries the reason from
    // bd::principal if it gave one, and otherwise names the missing table.
    const auto tabla = db.isOpen() ? bd::nombreTabla(db, TablaOBD(f)) : std::nullopt;
    if (!tabla) {
        if (error)
            *error = e.isEmpty() ? QStringLiteral("No existe la tabla ") + TablaOBD(f) : e;
        return false;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The table name cannot be bound, so it is quoted with bd::citar. The code itself is bound as
    // a value further down.
    QString sql = QStringLiteral("SELECT Codigo, Descripcion FROM %1").arg(bd::citar(*tabla));
    if (codigo)
        sql += QStringLiteral(" WHERE Codigo = ?");
    sql += QStringLiteral(" ORDER BY rowid");
    q.prepare(sql);
    if (codigo)
        q.addBindValue(*codigo);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    // NULL columns become empty strings rather than the text of a null variant.
    while (q.next())
        filas << CodigoOBD{q.isNull(0) ? QString() : q.value(0).toString(),
                           q.isNull(1) ? QString() : q.value(1).toString()};
    return true;
}
} // namespace

bool BuscarCodigoOBD(FamiliaOBD f, const QString& codigo, QList<CodigoOBD>& filas, QString* error)
{
    return consultar(f, &codigo, filas, error);
}

bool TodosCodigosOBD(FamiliaOBD f, QList<CodigoOBD>& filas, QString* error)
{
    return consultar(f, nullptr, filas, error);
}

QString LineaOBD(const CodigoOBD& c) { return c.codigo + QStringLiteral(" - ") + c.descripcion; }

QStringList LineasOBD(const QList<CodigoOBD>& filas)
{
    QStringList l;
    for (const CodigoOBD& c : filas)
        l << LineaOBD(c);
    return l;
}

// The expression is compiled once and is case sensitive, so "p0301" is rejected here even though
// DecodificarOBD upper-cases it.
bool CodigoOBDBienFormado(const QString& codigo)
{
    static const QRegularExpression forma(QStringLiteral("^[PBCU][0-9A-F]{4}$"));
    return forma.match(codigo).hasMatch();
}

} // namespace kov::guias
