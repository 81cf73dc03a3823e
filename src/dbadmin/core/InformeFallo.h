#pragma once
#include "base/Log.h"
#include "dbadmin/core/OperacionesBD.h"
#include "base/Dialogos.h"

namespace kov::bdadmin {

// A failed operation of these windows: the box "<texto>." with what went
// wrong on the next line (the engine's report, if any, folded under it),
// then the ERROR entry "<texto>".
inline void informarFallo(QWidget* padre, const QString& texto, const Resultado& r)
{
    ui::MensajeDetallado(texto + QStringLiteral(".\n") + r.descripcion, r.detalles, ui::Botones::Aceptar, QString(),
                         ui::Icono::Critico, padre);
    EscribirLogError(texto);
}

} // namespace kov::bdadmin
