#pragma once
#include <QString>

// The process numbers of the main window: each assigned number (1 to 211,
// except 32 and 44) names one action; every other number is invalid.
namespace kov::app {

enum class TipoAccion {
    Ninguna,       // not assigned: the invalid-number message
    Ventana,       // a window, opened modal by its registered name
    Enlace,        // a key of the link table; its address goes to the browser
    Web,           // one of the fixed web openers
    Procedimiento, // a procedure of the main window or the shared module
    Mensaje,       // a fixed message
};

enum class Procedimiento { Ninguno, MostrarDatosCoches, ProcesoActualizar, AccesoAsesorMultas };

struct AccionProceso {
    TipoAccion tipo = TipoAccion::Ninguna;
    // Window name, link key or message text.
    QString destino;
    // The fixed opener (Web) and its name.
    void (*web)() = nullptr;
    QString nombreWeb;
    Procedimiento procedimiento = Procedimiento::Ninguno;
};

constexpr int ProcesoMinimo = 1;
constexpr int ProcesoMaximo = 211;

// The action of a process number; Ninguna for any number without one.
const AccionProceso& AccionDeProceso(int numero);

// "ERROR de codificacion en salto a modulo. Numero de proceso no valido."
QString TextoProcesoNoValido();

} // namespace kov::app
