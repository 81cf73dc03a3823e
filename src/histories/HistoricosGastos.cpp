// The expense history windows: each is the history-grid window with its own
// description.
#include "histories/common/FormularioHistorico.h"
#include "histories/core/MiembrosGastos.h"
#include "kit/RegistroVentanas.h"

namespace kov::historicos {

// Expands to a FormularioHistorico subclass whose constructor calls the given description function
// each time a window is built, so every window starts from its own copy. The macro is undefined
// right after its last use so that the name cannot reach later code.
#define KOV_HISTORICO(Clase, descripcion)                                                                               \
    class Clase : public FormularioHistorico {                                                                         \
    public:                                                                                                            \
        explicit Clase(QWidget* p) : FormularioHistorico(descripcion(), p) {}                                          \
    };

// Eight windows, one per expense table; they differ only in the description function each is
// given.
KOV_HISTORICO(HistoricoSegurosImpuestos, descripcionSegurosImpuestos)
KOV_HISTORICO(HistoricoRutas, descripcionRutas)
KOV_HISTORICO(HistoricoPeajes, descripcionPeajes)
KOV_HISTORICO(HistoricoKmPag, descripcionKmPagado)
KOV_HISTORICO(HistoricoOtaParking, descripcionOtaParking)
KOV_HISTORICO(HistoricoGastosVarios, descripcionGastosVarios)
KOV_HISTORICO(HistoricoTuning, descripcionTuning)
KOV_HISTORICO(HistoricoTelefono, descripcionTelefono)

#undef KOV_HISTORICO

} // namespace kov::historicos

using namespace kov::historicos;
// The quoted name repeats the class name in each case and the second string is the window title.
// The classes are found through the using directive, since registration happens outside the
// namespace.
KOV_REGISTRAR_VENTANA(HistoricoSegurosImpuestos, "HistoricoSegurosImpuestos", "Histórico de seguros e impuestos");
KOV_REGISTRAR_VENTANA(HistoricoRutas, "HistoricoRutas", "Histórico de rutas");
KOV_REGISTRAR_VENTANA(HistoricoPeajes, "HistoricoPeajes", "Histórico de peajes");
KOV_REGISTRAR_VENTANA(HistoricoKmPag, "HistoricoKmPag", "Histórico Kilometraje Pagado");
KOV_REGISTRAR_VENTANA(HistoricoOtaParking, "HistoricoOtaParking", "Histórico de Ota/Parking");
KOV_REGISTRAR_VENTANA(HistoricoGastosVarios, "HistoricoGastosVarios", "Histórico de Gastos Varios");
KOV_REGISTRAR_VENTANA(HistoricoTuning, "HistoricoTuning", "Histórico de Tuning");
KOV_REGISTRAR_VENTANA(HistoricoTelefono, "HistoricoTelefono", "Historico de facturas de teléfono");
