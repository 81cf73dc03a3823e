// Trip distance and cost over the table Distancias.
#include "base/Estado.h"
#include "kit/BarraHerramientas.h"
#include "base/Estado.h"
#include "calculators/Simuladores.h"
#include "calculators/core/Viajes.h"
#include "base/BaseDatos.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <memory>

namespace kov::calculadoras {

namespace {

// Describes the trip window as data, which VentanaDefinida turns into a window: grid controls,
// menus, toolbar buttons, example and reset texts, and callbacks for calculating and opening.
DefinicionCalculo definicionDistanciaGasto()
{
    DefinicionCalculo d = definicion(QStringLiteral("DistanciaGasto"), QStringLiteral("Distancia y Gasto en viaje"),
                                     7200, QStringLiteral("Entrada a distancia y gasto en viaje"),
                                     QStringLiteral("Salida de distancia y gasto en viaje"),
                                     ui::textoNoImplementado(),
                                     QStringLiteral("Distancia y Gasto en Viaje versión 1.2."));
    // Each tooltip text is shared by a caption and its control, so both show the same help.
    const QString origen = QStringLiteral("Origen o punto de salida del viaje");
    const QString paso = QStringLiteral("Provincia de paso para realizar el trayecto");
    const QString destino = QStringLiteral("Destino o punto de llegada del viaje");
    const QString consumo = QStringLiteral("Consumo medio estimado en litros a los 100km");
    const QString velocidad = QStringLiteral("Velocidad media aproximada a la que se va a circular");
    // The two fuel boxes name each other as pareja. Gasoline starts checked and diesel unchecked,
    // the same pair of values inicializar restores.
    calculos::ControlCalculo gasolina =
        casilla("chkGasolina", "Gasolina", "Seleccione para tipo de combustible gasolina", true, 5, 0);
    gasolina.pareja = QStringLiteral("chkDiesel");
    calculos::ControlCalculo diesel =
        casilla("chkDiesel", "Diesel", "Seleccione para tipo de combustible diesel", false, 5, 1);
    diesel.pareja = QStringLiteral("chkGasolina");
    // A result label spanning the width below the outputs, aligned top-left so a summary of
    // several lines reads from its first line; altoTwips gives it extra height.
    calculos::ControlCalculo resumen{Tipo::Resultado, QStringLiteral("lblResumen"), {},
                                     QStringLiteral("Tabla resumen de distancias parciales"), 8, 0, 1, 4,
                                     Qt::AlignLeft | Qt::AlignTop};
    resumen.altoTwips = 900;
    // Rows 0 to 3 alternate captions and lists for origin, the two intermediate provinces and
    // destination; the captions in rows 0 and 2 span two columns. Row 4 holds consumption and
    // speed, row 5 the fuel boxes, and rows 6 and 7 the four outputs.
    d.controles = {
        rotulo("lblOrigen", "Origen:", origen, 0, 0, 2),
        rotulo("Label1", "Por:", paso, 0, 2, 2),
        combo("cbOrigen", origen, {}, {}, 1, 0),
        combo("cbPor1", paso, {}, {}, 1, 2),
        rotulo("Label2", "Por:", paso, 2, 0, 2),
        rotulo("lblDestino", "Destino:", destino, 2, 2, 2),
        combo("cbPor2", paso, {}, {}, 3, 0),
        combo("cbDestino", destino, {}, {}, 3, 2),
        rotulo("lblConsumoMedio", "Consumo medio:", consumo, 4, 0),
        caja("txtConsumoMedio", consumo, "0", 4, 1),
        rotulo("lblVelocidadMedia", "Velocidad media:", velocidad, 4, 2),
        caja("txtVelocidadMedia", velocidad, "0", 4, 3),
        gasolina,
        diesel,
        rotulo("lblDistancia", "Distancia:", "Distancia total aproximada del viaje", 6, 0),
        salida("lblResultadoDistancia", "Distancia total aproximada del viaje", 6, 1),
        rotulo("lblLitros", "Litros", "Litros de combustible gastados en el trayecto", 6, 2),
        salida("lblResultadoLitros", "Litros de combustible gastados en el trayecto", 6, 3),
        rotulo("lblGastoCarburante", "Gasto", "Importe del gasto estimado en combustible", 7, 0),
        salida("lblResultadoGastoCarburante", "Importe del gasto estimado en combustible", 7, 1),
        rotulo("lblTiempoAprox", "Tiempo", "Tiempo aproximado de duracion del viaje", 7, 2),
        salida("lblResultadoTiempoAprox", "Tiempo aproximado de duracion del viaje", 7, 3),
        resumen,
    };
    // "MostrarTabla" is given by name rather than as a proc:: constant; it is served by the
    // procedure of that name inserted into d.procedimientos further down.
    d.menus = {{QStringLiteral("&Distancia"),
                QStringLiteral("menuDistancia"),
                {{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), proc::Calcular},
                 {},
                 {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), proc::Salir}}},
               {QStringLiteral("&Herramientas"),
                QStringLiteral("menuHerramientas"),
                {{QStringLiteral("&Inicializar"), QStringLiteral("menuInicializar"), proc::Inicializar},
                 {QStringLiteral("&Ejemplo"), QStringLiteral("menuEjemplo"), proc::Ejemplo},
                 {QStringLiteral("&Mostrar tabla"), QStringLiteral("menuMostrarTabla"), QStringLiteral("MostrarTabla")},
                 {},
                 {QStringLiteral("&Pasar tabla excell a BD"), QStringLiteral("menuPasarTablaBD"), QString()}}},
               calculos::menuAyuda(QStringLiteral("&Temas de Ayuda"))};
    d.botones = {{"Salir", "Salir de la aplicacion", proc::Salir, ui::salirDe(d.titulo)},
                 {"Calcular", QString(), proc::Calcular},
                 {"Ejemplo", "Mostrar ejemplo de utilizacion", proc::Ejemplo},
                 {"Inicializar", "Inicializar campos", proc::Inicializar},
                 {"Ayuda", "Temas de ayuda", proc::Ayuda},
                 {"AcercaDe", "Acerca de la aplicacion", proc::AcercaDe}};
    // The table Distancias, read as the window opens.
    auto tabla = std::make_shared<calculos::TablaDistancias>();
    // tabla is created before either lambda, and both calcular and alAbrir copy the same pointer.
    // The table read when the window opens is therefore the one every calculation uses. Until then
    // it is a default-constructed TablaDistancias.
    d.calcular = calculos::sobreTextos([tabla](const Controles& t) { return calculos::CalcularViaje(*tabla, t); });
    // A full trip: Bilbao through Zaragoza and Lerida to Barcelona at 7 litres per 100 km and 120
    // km/h on gasoline, with the shown results reset to "0".
    d.ejemplo = {{"cbOrigen", "Bilbao"},
                 {"cbPor1", "Zaragoza"},
                 {"cbPor2", "Lerida"},
                 {"cbDestino", "Barcelona"},
                 {"txtConsumoMedio", "7"},
                 {"txtVelocidadMedia", "120"},
                 {"chkDiesel", "0"},
                 {"chkGasolina", "1"},
                 {"lblResultadoDistancia", "0"},
                 {"lblResultadoGastoCarburante", "0"},
                 {"lblResultadoTiempoAprox", "0"}};
    // Combos and boxes are emptied, gasoline is checked again, the four outputs read "0" and the
    // summary is cleared; the pieces are joined with + into one Textos.
    d.inicializar = todos({"cbOrigen", "cbPor1", "cbPor2", "cbDestino", "txtConsumoMedio", "txtVelocidadMedia"}, "")
                    + Textos{{"chkDiesel", "0"}, {"chkGasolina", "1"}}
                    + todos({"lblResultadoDistancia", "lblResultadoLitros", "lblResultadoGastoCarburante",
                             "lblResultadoTiempoAprox"},
                            "0")
                    + Textos{{"lblResumen", ""}};
    // The global table name is set first, and then the registered "MostrarTabla" window is opened
    // with this window passed in.
    d.procedimientos.insert(QStringLiteral("MostrarTabla"), [](VentanaCalculo& v) {
        NombreTablaMostrar = QStringLiteral("DISTANCIAS");
        ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), &v);
    });
    d.alAbrir = [tabla, paso](VentanaCalculo& v) {
        // The two intermediate lists share their tooltip; screen readers hear which one.
        v.control(QStringLiteral("cbPor1"))->setAccessibleName(paso + QStringLiteral(" (primera)"));
        // Done before the table is read, so both lists carry distinct names even when the read
        // fails.
        v.control(QStringLiteral("cbPor2"))->setAccessibleName(paso + QStringLiteral(" (segunda)"));
        // The menu entry of the advanced mode, as the window opens.
        for (QAction* a : v.findChildren<QAction*>(QStringLiteral("menuPasarTablaBD")))
            a->setEnabled(estado().ModoAvanzado);
        // The capitals of the table, alphabetically.
        const auto leida = calculos::LeerDistancias(bd::principal());
        // On a failed read the message is shown and the lists stay empty; tabla keeps whatever it
        // held before.
        if (!leida) {
            v.mensaje(QStringLiteral("ERROR: No se puede leer la tabla Distancias de la base de datos."));
            return;
        }
        *tabla = *leida;
        // The same city list fills all four lists, so any city can be origin, intermediate
        // province or destination.
        const QStringList ciudades = calculos::CiudadesDistancias(*tabla);
        for (const char* c : {"cbOrigen", "cbPor1", "cbPor2", "cbDestino"})
            v.anadirALista(QString::fromLatin1(c), ciudades);
        // The lists are filled first. The count of unreadable rows is reported afterwards, only
        // when it is above zero.
        if (const int malas = calculos::FilasIlegibles(*tabla); malas > 0)
            v.mensaje(QStringLiteral("ERROR: La tabla Distancias tiene %1 filas que no se pueden leer (sin ciudad o "
                                     "sin distancia valida).\r\nCorrija el problema en la tabla y vuelva a intentarlo.")
                          .arg(malas));
    };
    return d;
}

} // namespace

} // namespace kov::calculadoras

using DistanciaGasto = kov::calculos::VentanaDefinida<kov::calculadoras::definicionDistanciaGasto>;

// Registered under "DistanciaGasto", built by VentanaDefinida from definicionDistanciaGasto.
KOV_REGISTRAR_VENTANA(DistanciaGasto, "DistanciaGasto", "Distancia y Gasto en viaje");
