#pragma once
#include "kit/FormularioInforme.h"

#include <QSqlDatabase>

// The summary report over the money histories, a FormularioInforme: one
// grid of totals and yearly averages filled once while it loads.
namespace kov::historicos {

informe::DefinicionInforme definicionInformeHistoricos(const QSqlDatabase& db, const QString& moneda);

class InformeHistoricos : public informe::FormularioInforme {
public:
    explicit InformeHistoricos(QWidget* padre = nullptr);
};

} // namespace kov::historicos
