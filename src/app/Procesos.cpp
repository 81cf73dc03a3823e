/*
 * Maps each process number of the main window to the action it performs, using one table indexed
 * by number and built on first use. Separate lists give the windows, the runs of link keys, the
 * web openers and the procedures, and construir copies them into the table in that order, so a
 * number that appeared in two lists would keep the later list's entry. AccionDeProceso is the only
 * way out: a number outside 1..211 and a number that no list names both give an entry of type
 * Ninguna.
 */
#include "app/Procesos.h"

#include "base/Lanzadores.h"

#include <array>

namespace kov::app {

namespace {

using Tabla = std::array<AccionProceso, ProcesoMaximo + 1>;

struct VentanaNumero {
    int numero;
    const char* nombre;
};

// Windows, by number.
constexpr VentanaNumero kVentanas[] = {
    {1, "Molvane"},
    {2, "HistoricoConsumos"},
    {3, "UtilesBaseDatos"},
    {4, "SimuladorCredito"},
    {5, "SimuladorCredito2"},
    {6, "SimuladorInteres"},
    {7, "SimuladorConsumoMedio"},
    {8, "Editor"},
    {9, "Calculadora"},
    {10, "EuroCalculadora"},
    {22, "EnviarEmail"},
    {23, "Ayuda"},
    {24, "BetaTesters"},
    {25, "Recomendaciones"},
    {26, "HistoricoMantenimiento"},
    {27, "AcercaDe"},
    {33, "PotenciaFiscal"},
    {34, "RelacionPesoPotencia"},
    {35, "Buscadores"},
    {36, "BuscadorCoches"},
    {45, "HistoricoAvisos"},
    {46, "HistoricoRutas"},
    {47, "Pruebas"},
    {49, "SQL_Directo"},
    {50, "SQL_Asistente"},
    {51, "Colaboradores"},
    {52, "Soporte"},
    {54, "OBD_Codigos"},
    {57, "HistoricoSegurosImpuestos"},
    {58, "Curvas"},
    {59, "KmPagado"},
    {60, "HistoricoKmPag"},
    {61, "HistoricoPeajes"},
    {62, "HistoricoOtaParking"},
    {63, "InformeHistoricos"},
    {84, "RelacionesMarchas"},
    {85, "ConsumoParcial"},
    {86, "PiezasMal"},
    {87, "CalculosRendimiento"},
    {89, "HistoricoGastosVarios"},
    {90, "SOSViaje"},
    {91, "ConsumoMedioGenerico"},
    {114, "DistanciaGasto"},
    {115, "NomenclaturaNumVer"},
    {116, "Garantia"},
    {128, "Telefonos"},
    {156, "Alcoholimetro"},
    {197, "PruebasPropias"},
    {198, "Mecanico"},
    {199, "CalculoNeumaticos"},
    {200, "Compatibilidad"},
    {201, "ComparativaRendimientos"},
    {203, "EvolCombus"},
    {204, "HistoricoTuning"},
    {205, "MiniGes"},
    {206, "HistoricoTelefono"},
    {207, "Glosario"},
    {208, "AsesorCompra"},
    {209, "PrimerosAuxilios"},
    {210, "EstadoCarreteras"},
    {211, "Mentiras100"},
};

// Runs of link keys: numbers primero.. take keys prefijo + clave.. in order.
struct TramoEnlaces {
    int primero;
    // How many consecutive process numbers the run covers; each one takes the next key number.
    int cuantos;
    const char* prefijo;
    int clave;
};

// Example: the run {11, 8, "web", 1} gives numbers 11 to 18 the keys web01 to web08, and {118, 10,
// "web", 11} gives 118 to 127 the keys web11 to web20.
constexpr TramoEnlaces kEnlaces[] = {
    {11, 8, "web", 1},       {28, 2, "web", 9},      {118, 10, "web", 11},  {139, 12, "web", 21},
    {155, 1, "web", 33},     {151, 4, "web", 37},    {37, 1, "foro", 1},    {41, 1, "foro", 2},
    {38, 3, "foro", 3},      {53, 1, "foro", 6},     {113, 1, "foro", 7},   {132, 2, "foro", 8},
    {135, 4, "foro", 10},    {48, 1, "foro", 14},    {42, 1, "chat", 1},    {117, 1, "chat", 2},
    {43, 1, "chat", 3},      {112, 1, "chat", 4},    {129, 3, "chat", 5},   {134, 1, "chat", 8},
    {92, 20, "marca", 1},    {157, 20, "marca", 21}, {64, 20, "seguro", 1}, {177, 20, "seguro", 21},
};

struct WebNumero {
    int numero;
    void (*abrir)();
    const char* nombre;
};

// The opener is called directly, and its name is kept beside it in nombreWeb.
const WebNumero kWebs[] = {
    {19, &AbrirWebAplicacion, "AbrirWebAplicacion"},
    {20, &AbrirWebPortal, "AbrirWebPortal"},
    {21, &AbrirWebCarburantes, "AbrirWebCarburantes"},
    {56, &AbrirWebRed, "AbrirWebRed"},
    {88, &AbrirWebModelo, "AbrirWebModelo"},
};

struct ProcedimientoNumero {
    int numero;
    Procedimiento procedimiento;
    const char* nombre;
};

constexpr ProcedimientoNumero kProcedimientos[] = {
    {30, Procedimiento::MostrarDatosCoches, "MostrarDatosCoches"},
    {31, Procedimiento::ProcesoActualizar, "ProcesoActualizar"},
    {202, Procedimiento::AccesoAsesorMultas, "AccesoAsesorMultas"},
};

Tabla construir()
{
    // Value-initialised, so every entry starts as Ninguna with empty strings and a null opener.
    // Index 0 is never assigned because process numbers start at 1.
    Tabla t{};
    for (const auto& v : kVentanas) {
        t[v.numero].tipo = TipoAccion::Ventana;
        t[v.numero].destino = QString::fromLatin1(v.nombre);
    }
    for (const auto& tramo : kEnlaces)
        for (int i = 0; i < tramo.cuantos; ++i) {
            // operator[] is unchecked, so each run's primero + cuantos - 1 must stay within
            // ProcesoMaximo.
            auto& a = t[tramo.primero + i];
            a.tipo = TipoAccion::Enlace;
            // The key number is padded to two digits with '0', so 3 becomes "03". A key of 100 or
            // more would print three digits.
            a.destino = QString::fromLatin1(tramo.prefijo) + QStringLiteral("%1").arg(tramo.clave + i, 2, 10, QLatin1Char('0'));
        }
    // Web entries leave destino empty; the opener and its name carry the action.
    for (const auto& w : kWebs) {
        auto& a = t[w.numero];
        a.tipo = TipoAccion::Web;
        a.web = w.abrir;
        a.nombreWeb = QString::fromLatin1(w.nombre);
    }
    for (const auto& p : kProcedimientos) {
        auto& a = t[p.numero];
        a.tipo = TipoAccion::Procedimiento;
        a.procedimiento = p.procedimiento;
        a.destino = QString::fromLatin1(p.nombre);
    }
    // Number 55 is the only Mensaje entry, and destino holds the text to show.
    t[55].tipo = TipoAccion::Mensaje;
    t[55].destino = QStringLiteral("Modulo en fase de implementación.");
    return t;
}

const Tabla& tabla()
{
    // A function-local static, built once on the first call and shared after that. C++ makes that
    // first initialisation thread-safe.
    static const Tabla t = construir();
    return t;
}

} // namespace

const AccionProceso& AccionDeProceso(int numero)
{
    static const AccionProceso ninguna{};
    // Out-of-range numbers are rejected before indexing, so negative or large values never reach
    // the array. ninguna gives them the same Ninguna result that an unassigned number such as 32
    // gets.
    if (numero < ProcesoMinimo || numero > ProcesoMaximo)
        return ninguna;
    return tabla()[static_cast<size_t>(numero)];
}

QString TextoProcesoNoValido()
{
    return QStringLiteral("ERROR de codificacion en salto a modulo. Numero de proceso no valido.");
}

} // namespace kov::app
