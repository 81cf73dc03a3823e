#pragma once
#include "kit/VentanaCalculo.h"

// What the finance, consumption and paid-mileage calculators share (all on
// VentanaCalculo): their menus and toolbars, and the credit schedule report.
// The windows are registered as "SimuladorCredito", "SimuladorCredito2",
// "SimuladorInteres" (Simuladores.cpp), "SimuladorConsumoMedio",
// "ConsumoMedioGenerico", "ConsumoParcial", "KmPagado" (VentanasConsumo.cpp)
// and "DistanciaGasto" (DistanciaGasto.cpp).
namespace kov::calculadoras {

using calculos::BotonCalculo;
using calculos::Controles;
using calculos::DefinicionCalculo;
using calculos::definicion;
using calculos::MenuCalculo;
using calculos::OrdenMenu;
using calculos::Resultado;
using calculos::Textos;
using calculos::VentanaCalculo;
using Tipo = calculos::ControlCalculo::Tipo;
namespace proc = calculos::proc;

// Controls of the definitions: a caption, a text box, an editable combo
// box, a result label (showing "0" at opening), an option button (in the
// frame `marco`, "" the window) and a check box, each in its grid cell.
calculos::ControlCalculo rotulo(const QString& nombre, const QString& texto, const QString& tooltip, int fila,
                                int columna, int columnas = 1);
calculos::ControlCalculo caja(const QString& nombre, const QString& tooltip, const QString& inicial, int fila,
                              int columna);
calculos::ControlCalculo combo(const QString& nombre, const QString& tooltip, const QStringList& lista,
                               const QString& inicial, int fila, int columna);
calculos::ControlCalculo salida(const QString& nombre, const QString& tooltip, int fila, int columna);
calculos::ControlCalculo opcion(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado,
                                int fila, int columna, const QString& marco = {});
calculos::ControlCalculo casilla(const QString& nombre, const QString& texto, const QString& tooltip, bool marcado,
                                 int fila, int columna);

// The saved lines (impreso false) and the printed ones (true) of one
// function over the window's texts.
void ponerLineas(DefinicionCalculo& d, std::function<QStringList(const Controles&, bool impreso)> lineas);

// Every named control set to `texto`.
Textos todos(const QStringList& controles, const QString& texto);

// "&Simulador", "&Utiles" (example, clearing, the two calculators; `informe`
// adds the report entry, `validar` the account/card check) and "&Ayuda".
QList<MenuCalculo> menusSimulador(bool informe, bool validar, const QString& temasAyuda, const QString& acercaDe);

// The toolbar of the simulators: the keys Salir, Calcular, Guardar,
// Imprimir, Inicializar, Ejemplo, Informe, Ayuda, AcercaDe in this order,
// each with its tooltip (a null text leaves the key out). "Informe" runs the
// window's own procedure "Informe".
QList<BotonCalculo> botonesSimulador(const QStringList& tooltips);
// The same keys of the simulators without a report, with their usual tooltips.
QList<BotonCalculo> botonesSimuladorSinInforme();

// Stores which simulator asks and what it shows, then opens the schedule
// report, unless its figures give no schedule (the reason is shown instead).
void abrirInformeCredito(VentanaCalculo& v, int origen);

} // namespace kov::calculadoras
