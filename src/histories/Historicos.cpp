// The fuel and maintenance history windows: each is the history-grid
// window with its own description.
#include "histories/common/FormularioHistorico.h"
#include "histories/core/MiembrosHistoricos.h"
#include "kit/RegistroVentanas.h"

namespace kov::historicos {

// Each class only hands its description (table, fields, buttons, menus, labels) to
// FormularioHistorico. Its constructor builds the grid and summary panel from that description and
// then reads the rows, keeping its own moved copy.
class HistoricoConsumos : public FormularioHistorico {
public:
    explicit HistoricoConsumos(QWidget* p) : FormularioHistorico(descripcionConsumos(), p) {}
};

class HistoricoAvisos : public FormularioHistorico {
public:
    explicit HistoricoAvisos(QWidget* p) : FormularioHistorico(descripcionAvisos(), p) {}
};

class HistoricoMantenimiento : public FormularioHistorico {
public:
    explicit HistoricoMantenimiento(QWidget* p) : FormularioHistorico(descripcionMantenimiento(), p) {}
};

} // namespace kov::historicos

using namespace kov::historicos;
// Each window is registered under a name and a title, outside the namespace, through the using
// directive.
KOV_REGISTRAR_VENTANA(HistoricoConsumos, "HistoricoConsumos", "Histórico de consumos");
KOV_REGISTRAR_VENTANA(HistoricoAvisos, "HistoricoAvisos", "Histórico de avisos");
KOV_REGISTRAR_VENTANA(HistoricoMantenimiento, "HistoricoMantenimiento", "Histórico de mantenimientos");
