#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The gear-ratio speed calculator without its window: two cars, each with
// a description, the engine speed where the injection cuts off and the
// road speed at 1000 rpm in five gears; the speed of each gear at the
// cut-off; the example sets; and the two grid reports built from them.
namespace kov::vehiculo {

constexpr int kMarchas = 5;

// One car as its boxes and result labels show it (texts as typed).
struct CocheMarchas {
    QString descripcion;
    QString rpmCorte;
    std::array<QString, kMarchas> vel;      // km/h at 1000 rpm, gears 1..5
    std::array<QString, kMarchas> velCorte; // km/h at the cut-off, as shown
};

// Gear captions "1ª" .. "5ª"; `marcha` from 1.
QString TextoMarcha(int marcha);

// The calculation of one car: each gear's speed at the cut-off rpm,
// "0.00". Reads the rpm then each speed with the Spanish reading and
// writes the results in gear order; on the first text that is not a number
// (or a result beyond range) it stops and answers false, keeping the
// results already written and emptying the rest (no figure of an earlier
// calculation stays).
bool CalcularCoche(CocheMarchas& coche);

// The check before any report opens: true when a speed box, a result
// label or an rpm box of either car is not a number.
bool ComprobarErrores(const CocheMarchas& coche1, const CocheMarchas& coche2);

// The saved file's lines and the printout's lines.
QStringList LineasFicheroMarchas(const CocheMarchas& coche1, const CocheMarchas& coche2);
QStringList LineasImpresionMarchas(const CocheMarchas& coche1, const CocheMarchas& coche2);

// The calculator's own example ("Datos de ejemplo"), car 1 or 2; the
// result labels are left empty.
CocheMarchas EjemploCalculadora(int coche);

// The twenty example cars of the picker, in example-number order.
struct EjemploMarchas {
    QString casilla; // check box caption
    QString descripcion;
    QString rpmCorte;
    std::array<QString, kMarchas> vel;
};
const QList<EjemploMarchas>& EjemplosMarchas();
// The example as a calculator car (results empty).
CocheMarchas CocheDeEjemplo(int numero /* 1..20 */);
// How many boxes may stay ticked at once.
constexpr int kMaximoMarcados = 2;

// Which car the gear report about to open shows: 1 car 1, 2 car 2, 3 both
// (0 until the calculator first opens one). Only the calculator sets it,
// just before it opens a report; the reports read it as they load.
int& CochesInformeRelaciones();

// The two grid reports: speeds per gear at 1000..7000 rpm, and the share
// of the cut-off rpm per gear at 20..220 km/h.
enum class InformeMarchas { Velocidades, Potencia };

struct TipoInformeMarchas {
    QString nombre;             // window name
    QString titulo;             // caption
    QString textoLog;           // INFORMACION entry at load
    QString primeraLinea;       // first line of the file and the printout
    QString textoAcercaDe;
    QString nombreFichero;      // window name in the file-write error
    int columnas;               // grid columns, caption column included
    int anchoColumna;           // twips
    QString tooltip1, tooltip2; // grids
};
const TipoInformeMarchas& DatosInforme(InformeMarchas informe);

// A grid: rows 0..5, each with `columnas` cells.
using Rejilla = QList<QStringList>;
// The grid of one car: headers and every cell.
Rejilla RejillaCoche(InformeMarchas informe, const CocheMarchas& coche);
// The grid of a car not chosen: every cell empty.
Rejilla RejillaVacia(InformeMarchas informe);
// Which grids a car choice fills (1 car 1, 2 car 2, 3 both; any other none).
bool ElegidoCoche(int cochesInforme, int coche);
// The 20 lines of the file and the printout: every cell preceded by a TAB.
QStringList LineasInformeMarchas(InformeMarchas informe, const Rejilla& coche1, const Rejilla& coche2);

} // namespace kov::vehiculo
