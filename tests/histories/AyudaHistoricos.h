#pragma once
// Helpers of the history window tests.
#include "histories/common/FormularioHistorico.h"
#include "histories/core/CamposHistorico.h"
#include "base/BaseDatos.h"
#include "kit/RegistroVentanas.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace kovtest {

// A registered history window, made as the registry makes it.
inline std::unique_ptr<kov::historicos::FormularioHistorico> abrirHistorico(const QString& nombre)
{
    return std::unique_ptr<kov::historicos::FormularioHistorico>(
        static_cast<kov::historicos::FormularioHistorico*>(kov::ui::RegistroVentanas::crear(nombre, nullptr)));
}

// One field of every row of a table, in stored order, as the grid shows it.
inline QStringList columnaTabla(const QString& tabla, const QString& campo)
{
    QStringList l;
    QSqlQuery q(kov::bd::principal());
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(kov::bd::citar(campo), tabla));
    while (q.next())
        l << kov::historicos::textoValor(q.value(0));
    return l;
}

} // namespace kovtest
