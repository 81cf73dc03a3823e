// Trip distance and cost over the table Distancias.
#include "app/MostrarTabla.h"
#include "app/shared/Estado.h"
#include "calculators/VentanaCalculadora.h"
#include "calculators/core/Viajes.h"
#include "platform/BaseDatos.h"
#include "platform/ui/RegistroVentanas.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

namespace kov::calculadoras {

DefinicionCalculadora definicionDistanciaGasto(const std::shared_ptr<calculos::TablaDistancias>& tabla)
{
    DefinicionCalculadora d = definicion(QStringLiteral("DistanciaGasto"), QStringLiteral("Distancia y Gasto en viaje"), 7200,
                                         QStringLiteral("Entrada a distancia y gasto en viaje"),
                                         QStringLiteral("Salida de distancia y gasto en viaje"), QStringLiteral("Opcion no implementada por el momento."),
                                         QStringLiteral("Distancia y Gasto en Viaje versión 1.2."));
    const QString origen = QStringLiteral("Origen o punto de salida del viaje");
    const QString paso = QStringLiteral("Provincia de paso para realizar el trayecto");
    const QString destino = QStringLiteral("Destino o punto de llegada del viaje");
    const QString consumo = QStringLiteral("Consumo medio estimado en litros a los 100km");
    const QString velocidad = QStringLiteral("Velocidad media aproximada a la que se va a circular");
    Elemento gasolina{Elemento::Casilla, QStringLiteral("chkGasolina"), QStringLiteral("Gasolina"),
                      QStringLiteral("Seleccione para tipo de combustible gasolina")};
    gasolina.marcado = true;
    gasolina.pareja = QStringLiteral("chkDiesel");
    Elemento diesel{Elemento::Casilla, QStringLiteral("chkDiesel"), QStringLiteral("Diesel"),
                    QStringLiteral("Seleccione para tipo de combustible diesel")};
    diesel.pareja = QStringLiteral("chkGasolina");
    Elemento resumen{Elemento::Resumen, QStringLiteral("lblResumen"), {},
                     QStringLiteral("Tabla resumen de distancias parciales")};
    resumen.columnas = 4;
    auto resultado = [](const char* rotuloNombre, const char* caption, const char* nombre, const char* tooltip) {
        const QString t = QString::fromUtf8(tooltip);
        return QList<Elemento>{rotulo(QString::fromLatin1(rotuloNombre), QString::fromUtf8(caption), t),
                               salida(QString::fromLatin1(nombre), t)};
    };
    d.filas = {
        {rotulo("lblOrigen", "Origen:", origen, 2), rotulo("Label1", "Por:", paso, 2)},
        {combo("cbOrigen", origen, {}), rotulo({}, {}), combo("cbPor1", paso, {})},
        {rotulo("Label2", "Por:", paso, 2), rotulo("lblDestino", "Destino:", destino, 2)},
        {combo("cbPor2", paso, {}), rotulo({}, {}), combo("cbDestino", destino, {})},
        {rotulo("lblConsumoMedio", "Consumo medio:", consumo), caja("txtConsumoMedio", consumo, "0"),
         rotulo("lblVelocidadMedia", "Velocidad media:", velocidad), caja("txtVelocidadMedia", velocidad, "0")},
        {gasolina, diesel},
        resultado("lblDistancia", "Distancia:", "lblResultadoDistancia", "Distancia total aproximada del viaje")
            + resultado("lblLitros", "Litros", "lblResultadoLitros", "Litros de combustible gastados en el trayecto"),
        resultado("lblGastoCarburante", "Gasto", "lblResultadoGastoCarburante",
                  "Importe del gasto estimado en combustible")
            + resultado("lblTiempoAprox", "Tiempo", "lblResultadoTiempoAprox",
                        "Tiempo aproximado de duracion del viaje"),
        {resumen},
    };
    auto e = [](const char* texto, const char* nombre, const char* accion) {
        return entrada(QString::fromUtf8(texto), QString::fromLatin1(nombre), QString::fromLatin1(accion));
    };
    d.menus = {{QStringLiteral("&Distancia"), QStringLiteral("menuDistancia"),
                {e("&Calcular", "menuCalcular", "Calcular"), separador(), e("&Salir", "menuSalir", "Salir")}},
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                {e("&Inicializar", "menuInicializar", "Inicializar"), e("&Ejemplo", "menuEjemplo", "Ejemplo"),
                 e("&Mostrar tabla", "menuMostrarTabla", "MostrarTabla"), separador(),
                 e("&Pasar tabla excell a BD", "menuPasarTablaBD", "PasarTablaBD")}},
               {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
                {e("&Temas de Ayuda", "menuTemasAyuda", "Ayuda"), separador(),
                 e("&Acerca De", "menuAcercaDe", "AcercaDe")}}};
    d.botones = {{QStringLiteral("Salir"), QStringLiteral("Salir de la aplicacion"), QStringLiteral("Salir")},
                 {QStringLiteral("Calcular"), QString(), QStringLiteral("Calcular")},
                 {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar ejemplo de utilizacion"), QStringLiteral("Ejemplo")},
                 {QStringLiteral("Inicializar"), QStringLiteral("Inicializar campos"), QStringLiteral("Inicializar")},
                 {QStringLiteral("Ayuda"), QStringLiteral("Temas de ayuda"), QStringLiteral("Ayuda")},
                 {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la aplicacion"), QStringLiteral("AcercaDe")}};
    d.calcular = [tabla](const Controles& t) { return calculos::CalcularViaje(*tabla, t); };
    d.ejemplo = [](const Controles&) {
        Resultado r;
        const char* const textos[][2] = {{"cbOrigen", "Bilbao"},        {"cbPor1", "Zaragoza"},
                                         {"cbPor2", "Lerida"},          {"cbDestino", "Barcelona"},
                                         {"txtConsumoMedio", "7"},      {"txtVelocidadMedia", "120"},
                                         {"chkDiesel", "0"},            {"chkGasolina", "1"},
                                         {"lblResultadoDistancia", "0"}, {"lblResultadoGastoCarburante", "0"},
                                         {"lblResultadoTiempoAprox", "0"}};
        for (const auto& t : textos)
            r.poner(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
        return r;
    };
    d.inicializar = [](const Controles&) {
        Resultado r;
        for (const char* c : {"cbOrigen", "cbPor1", "cbPor2", "cbDestino", "txtConsumoMedio", "txtVelocidadMedia"})
            r.poner(QString::fromLatin1(c), QStringLiteral(""));
        r.poner(QStringLiteral("chkDiesel"), QStringLiteral("0"));
        r.poner(QStringLiteral("chkGasolina"), QStringLiteral("1"));
        for (const char* c : {"lblResultadoDistancia", "lblResultadoLitros", "lblResultadoGastoCarburante",
                              "lblResultadoTiempoAprox"})
            r.poner(QString::fromLatin1(c), QStringLiteral("0"));
        r.poner(QStringLiteral("lblResumen"), QStringLiteral(""));
        return r;
    };
    d.acciones.insert(QStringLiteral("MostrarTabla"), [](VentanaCalculadora& v) {
        NombreTablaMostrar = QStringLiteral("DISTANCIAS");
        ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"), &v);
    });
    d.acciones.insert(QStringLiteral("PasarTablaBD"), [](VentanaCalculadora&) {});
    d.alCargar = [tabla](VentanaCalculadora& v) {
        // The menu entry of the advanced mode, as the window opens.
        for (QAction* a : v.findChildren<QAction*>(QStringLiteral("menuPasarTablaBD")))
            a->setEnabled(estado().ModoAvanzado);
        // PonerOrigenesDestinos: the capitals of the table, alphabetically.
        const auto leida = calculos::LeerDistancias(bd::principal());
        Resultado r;
        if (!leida) {
            r.aviso(QStringLiteral("ERROR: No se puede leer la tabla Distancias de la base de datos."));
            v.aplicar(r);
            return;
        }
        *tabla = *leida;
        const QStringList ciudades = calculos::CiudadesDistancias(*tabla);
        for (const char* c : {"cbOrigen", "cbPor1", "cbPor2", "cbDestino"})
            v.anadirALista(QString::fromLatin1(c), ciudades);
        if (const int malas = calculos::FilasIlegibles(*tabla); malas > 0) {
            r.aviso(QStringLiteral("ERROR: La tabla Distancias tiene %1 filas que no se pueden leer (sin ciudad o sin "
                                   "distancia valida).\r\nCorrija el problema en la tabla y vuelva a intentarlo.")
                        .arg(malas));
            v.aplicar(r);
        }
    };
    return d;
}

} // namespace kov::calculadoras

namespace {
class DistanciaGasto : public kov::calculadoras::VentanaCalculadora {
public:
    explicit DistanciaGasto(QWidget* p = nullptr)
        : VentanaCalculadora(
              kov::calculadoras::definicionDistanciaGasto(std::make_shared<kov::calculos::TablaDistancias>()), p)
    {
    }
};
} // namespace

KOV_REGISTRAR_VENTANA(DistanciaGasto, "DistanciaGasto", "Distancia y Gasto en viaje");
