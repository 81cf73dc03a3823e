// The gear-ratio speed calculator: two cars side by side, each in its frame.
#include "vehicle/RelacionesMarchas.h"

#include "kit/BarraHerramientas.h"
#include "kit/VentanaCalculo.h"
#include "kit/RegistroVentanas.h"

namespace kov::vehiculo {

using calculos::ControlCalculo;
using calculos::DefinicionCalculo;
using calculos::VentanaCalculo;
using Tipo = ControlCalculo::Tipo;
namespace proc = calculos::proc;

// These names are the keys shared by the controls built in controlesCoche and by LeerCoche,
// EscribirEntradas and limpiar; car 2 gives "DescripcionCoche2".
QString NombreDescripcion(int coche) { return QStringLiteral("DescripcionCoche") + QString::number(coche); }
QString NombreRpm(int coche) { return QStringLiteral("rpmCorteCoche") + QString::number(coche); }
QString NombreVelocidad(int coche, int marcha)
{
    // Car 1, gear 3 gives "VelCoche1_3".
    return QStringLiteral("VelCoche%1_%2").arg(coche).arg(marcha);
}
QString NombreVelocidadCorte(int coche, int marcha)
{
    return QStringLiteral("VelCorteCoche%1_%2").arg(coche).arg(marcha);
}

VentanaCalculo* Calculadora(QWidget* w)
{
    // w itself is checked first, then each parent; the first calculator whose object name is
    // RelacionesMarchas wins, and a null w returns nullptr at once.
    for (; w; w = w->parentWidget())
        if (auto* v = qobject_cast<VentanaCalculo*>(w); v && v->objectName() == QLatin1String("RelacionesMarchas"))
            return v;
    return nullptr;
}

CocheMarchas LeerCoche(const VentanaCalculo& v, int coche)
{
    // Raw texts only; nothing is parsed or checked here.
    CocheMarchas c;
    c.descripcion = v.texto(NombreDescripcion(coche));
    c.rpmCorte = v.texto(NombreRpm(coche));
    for (int g = 1; g <= kMarchas; ++g) {
        c.vel[g - 1] = v.texto(NombreVelocidad(coche, g));
        c.velCorte[g - 1] = v.texto(NombreVelocidadCorte(coche, g));
    }
    return c;
}

// Cut-off speeds are left as they are, so results already shown stay until the next calculation or
// clear.
void EscribirEntradas(VentanaCalculo& v, int coche, const CocheMarchas& c)
{
    v.poner(NombreDescripcion(coche), c.descripcion);
    v.poner(NombreRpm(coche), c.rpmCorte);
    for (int g = 1; g <= kMarchas; ++g)
        v.poner(NombreVelocidad(coche, g), c.vel[g - 1]);
}

namespace {

// Writes results only, the counterpart of EscribirEntradas.
void escribirResultados(VentanaCalculo& v, int coche, const CocheMarchas& c)
{
    for (int g = 1; g <= kMarchas; ++g)
        v.poner(NombreVelocidadCorte(coche, g), c.velCorte[g - 1]);
}

// Car 1 is done before car 2, and each car's results are written even when CalcularCoche fails;
// when car 2 fails, car 1's fresh results stay on screen.
bool calcular(VentanaCalculo& v)
{
    for (int coche = 1; coche <= 2; ++coche) {
        CocheMarchas c = LeerCoche(v, coche);
        const bool bien = CalcularCoche(c);
        escribirResultados(v, coche, c);
        if (!bien) {
            // Car 2 is not calculated then: no figure of an earlier calculation stays.
            if (coche == 1) {
                // Car 2 is read only to have a whole car; escribirResultados writes just its
                // blanked cut-off speeds.
                CocheMarchas otro = LeerCoche(v, 2);
                otro.velCorte = {};
                escribirResultados(v, 2, otro);
            }
            // The failure is reported under the name of the calculate procedure.
            v.falloEn(QStringLiteral("ProcesoCalcular"));
            return false;
        }
    }
    return true;
}

// Empties every input and result of both cars; used by Inicializar and before the example picker
// opens.
void limpiar(VentanaCalculo& v)
{
    for (int coche = 1; coche <= 2; ++coche)
        v.poner(NombreDescripcion(coche), QString());
    for (int coche = 1; coche <= 2; ++coche)
        v.poner(NombreRpm(coche), QString());
    // Loops over the two name functions, so speeds and cut-off speeds are cleared alike.
    for (const auto& nombre : {NombreVelocidad, NombreVelocidadCorte})
        for (int coche = 1; coche <= 2; ++coche)
            for (int g = 1; g <= kMarchas; ++g)
                v.poner(nombre(coche, g), QString());
}

// A report command: the input check, then the car choice and the report.
std::function<void(VentanaCalculo&)> informe(const QString& ventana, int coches)
{
    // ventana and coches are captured by value, so each command keeps its own report and car
    // choice.
    return [ventana, coches](VentanaCalculo& v) {
        // A true result means an error: both cars are checked whatever the choice, and on error no
        // report opens and the stored choice stays as it was.
        if (ComprobarErrores(LeerCoche(v, 1), LeerCoche(v, 2))) {
            v.mensaje(QStringLiteral("ERROR: Detectada alguna entrada incorrecta."));
            return;
        }
        // Must be stored before opening, because the report reads the choice while building its
        // definition.
        CochesInformeRelaciones() = coches;
        // The calculator is passed as parent, which is how Calculadora finds it from the report.
        ui::RegistroVentanas::abrir(ventana, &v);
    };
}

void controlesCoche(DefinicionCalculo& d, int coche)
{
    const QString n = QString::number(coche);
    const QString marco = QStringLiteral("frmCoche") + n;
    const QString tDescripcion = QStringLiteral("Descripción del vehículo");
    const QString tRpm = QStringLiteral("Revoluciones por minuto al corte de inyección");
    // The title of car 2's frame carries a trailing space.
    d.controles << ControlCalculo{Tipo::Marco, marco, coche == 1 ? QStringLiteral("Coche 1") : QStringLiteral("Coche 2 "),
                                  {}, 0, coche - 1};
    // en copies a control and sets its frame, so every control added through it lands in this
    // car's frame.
    auto en = [&marco](ControlCalculo c) {
        c.marco = marco;
        return c;
    };
    d.controles << en({Tipo::Etiqueta, QStringLiteral("lblDescripcion") + n, QStringLiteral("Descripción:"),
                       tDescripcion, 0, 0})
                << en({Tipo::Caja, NombreDescripcion(coche), {}, tDescripcion, 0, 1, 1, 2, {}, {}, {}, {}, 2055})
                << en({Tipo::Etiqueta, QStringLiteral("lblRPMcorte") + n, QStringLiteral("RPM al corte:"), tRpm, 1, 0})
                << en({Tipo::Caja, NombreRpm(coche), {}, tRpm, 1, 1, 1, 1, {}, {}, {}, {}, 855})
                << en({Tipo::Etiqueta, QStringLiteral("lblRelaciones") + n, QStringLiteral("Marchas"),
                       QStringLiteral("Datos de la 1ª a la 5ª marcha"), 2, 0})
                << en({Tipo::Etiqueta, QStringLiteral("lblv1000") + n, QStringLiteral("V. 1000rpm"),
                       QStringLiteral("Velocidad en km/h a las 100rpm"), 2, 1})
                << en({Tipo::Etiqueta, QStringLiteral("lblvcorte") + n, QStringLiteral("V. Corte"),
                       QStringLiteral("Velocidad en km/h al corte de inyección"), 2, 2});
    // Each gear adds a label, a speed input and a result, placed at 2 + g, just after the headers
    // placed at 2.
    for (int g = 1; g <= kMarchas; ++g) {
        const QString m = TextoMarcha(g);
        d.controles << en({Tipo::Etiqueta, QStringLiteral("lblmarcha%1_%2").arg(g).arg(coche), m, {}, 2 + g, 0})
                    << en({Tipo::Caja, NombreVelocidad(coche, g), {},
                           QStringLiteral("Velocidad en ") + m + QStringLiteral(" a las 1000rpm"), 2 + g, 1, 1, 1,
                           Qt::AlignCenter, {}, {}, {}, 855})
                    // Alike in both cars' frames, which a screen reader
                    // names only as the focus enters them: heard with its car.
                    << en(calculos::conOido({Tipo::Resultado, NombreVelocidadCorte(coche, g), {},
                                             QStringLiteral("Velocidad en ") + m
                                                 + QStringLiteral(" al corte de inyección"),
                                             2 + g, 2, 1, 1, Qt::AlignCenter, {}, {}, {}, 855},
                                            QStringLiteral("(coche %1)").arg(coche)));
    }
}

// Both cars are read fresh from the window; fichero chooses the file layout over the print layout.
QStringList lineas(const VentanaCalculo& v, bool fichero)
{
    const CocheMarchas c1 = LeerCoche(v, 1), c2 = LeerCoche(v, 2);
    return fichero ? LineasFicheroMarchas(c1, c2) : LineasImpresionMarchas(c1, c2);
}

DefinicionCalculo definicionMarchas()
{
    DefinicionCalculo d = calculos::definicion(
        QStringLiteral("RelacionesMarchas"), QStringLiteral("Relaciones de marchas"), 7275,
        QStringLiteral("Entrada a relaciones de marchas"),
        QStringLiteral("Salida de relaciones de marchas"), {},
        QStringLiteral("Relaciones de marchas. Version 1.2"));
    // Car 1's controls are added before car 2's.
    controlesCoche(d, 1);
    controlesCoche(d, 2);

    const QString ejemplos = QStringLiteral("ConfigurarEjemplo");
    const QString infR = QStringLiteral("InformeRelaciones"), infF = QStringLiteral("InformeRelacionesFuerza");
    // Each report opens for both cars (3), car 1 (1) or car 2 (2).
    d.procedimientos.insert(QStringLiteral("InformeAmbos"), informe(infR, 3));
    d.procedimientos.insert(QStringLiteral("InformeCoche1"), informe(infR, 1));
    d.procedimientos.insert(QStringLiteral("InformeCoche2"), informe(infR, 2));
    d.procedimientos.insert(QStringLiteral("FuerzaAmbos"), informe(infF, 3));
    d.procedimientos.insert(QStringLiteral("InformeFuerza1"), informe(infF, 1));
    d.procedimientos.insert(QStringLiteral("InformeFuerza2"), informe(infF, 2));
    // Both cars are cleared before the picker opens, so a car it does not fill ends up empty;
    // cancelling the picker leaves them cleared.
    d.procedimientos.insert(ejemplos, [](VentanaCalculo& v) {
        limpiar(v);
        ui::RegistroVentanas::abrir(QStringLiteral("EjemplosRelMarchas"), &v);
    });
    d.procedimientos.insert(proc::Inicializar, limpiar);
    // Fills both cars' inputs from the built-in examples; results are not touched.
    d.procedimientos.insert(proc::Ejemplo, [](VentanaCalculo& v) {
        EscribirEntradas(v, 1, EjemploCalculadora(1));
        EscribirEntradas(v, 2, EjemploCalculadora(2));
    });
    d.calcular = calcular;
    // Saving and printing first recalculate, so the written figures match the inputs.
    d.calcularAntesDeGuardar = true;
    d.calcularAntesDeImprimir = true;
    d.lineasFichero = [](const VentanaCalculo& v) { return lineas(v, true); };
    d.lineasImpresion = [](const VentanaCalculo& v) { return lineas(v, false); };

    // The two report entries run no command; they name the submenus defined below.
    d.menus = {
        calculos::menuCalcularGuardar(QStringLiteral("&Relaciones"), QStringLiteral("menuRelaciones")),
        {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
         {{QStringLiteral("&Limpiar registros"), QStringLiteral("menuLimpiarRegistros"), proc::Inicializar},
          {QStringLiteral("&Datos de ejemplo"), QStringLiteral("menuDatosEjemplo"), proc::Ejemplo},
          {QStringLiteral("&Configurar ejemplo"), QStringLiteral("menuConfigurarEjemplo"), ejemplos},
          {},
          {QStringLiteral("&Informe relaciones"), QStringLiteral("menuInformeRelaciones"), {},
           QStringLiteral("submenuInformeRelaciones")},
          {QStringLiteral("&Informe % potencia"), QStringLiteral("menuInformeFuerza"), {},
           QStringLiteral("submenuInformeFuerza")}}},
        calculos::menuAyuda(QStringLiteral("&Temas de ayuda"), QStringLiteral("&Acerca de")),
    };
    // The submenu names must match those given in the Herramientas entries.
    d.submenus = {
        {QStringLiteral("&Informe relaciones"), QStringLiteral("submenuInformeRelaciones"),
         {{QStringLiteral("&Ambos"), QStringLiteral("menuInformeAmbos"), QStringLiteral("InformeAmbos")},
          {QStringLiteral("&Coche 1"), QStringLiteral("menuInformeCoche1"), QStringLiteral("InformeCoche1")},
          {QStringLiteral("&Coche 2"), QStringLiteral("menuInformeCoche2"), QStringLiteral("InformeCoche2")}}},
        {QStringLiteral("&Informe % potencia"), QStringLiteral("submenuInformeFuerza"),
         {{QStringLiteral("&Ambos"), QStringLiteral("menuFuerzaAmbos"), QStringLiteral("FuerzaAmbos")},
          {QStringLiteral("&Coche 1"), QStringLiteral("menuInformeFuerza1"), QStringLiteral("InformeFuerza1")},
          {QStringLiteral("&Coche 2"), QStringLiteral("menuInformeFuerza2"), QStringLiteral("InformeFuerza2")}}},
    };
    // The Informe button runs InformeAmbos, the speed report for both cars.
    d.botones = {
        // The tooltips of exit and print speak of a database; this window holds none.
        {QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), proc::Salir,
         ui::salirDe(d.titulo)},
        {QStringLiteral("Calcular"), QStringLiteral("Calcular datos"), proc::Calcular},
        {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), proc::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), proc::Imprimir,
         QStringLiteral("Imprimir datos y resultados")},
        {QStringLiteral("Limpiar"), QStringLiteral("Limpiar entrada de datos"), proc::Inicializar},
        {QStringLiteral("Ejemplo"), QStringLiteral("Poner datos de ejemplo"), proc::Ejemplo},
        {QStringLiteral("Informe"), QStringLiteral("Hacer informe de relaciones de ambos coches"),
         QStringLiteral("InformeAmbos")},
        {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), proc::Ayuda},
        {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), proc::AcercaDe},
    };
    return d;
}

using RelacionesMarchasVentana = calculos::VentanaDefinida<definicionMarchas>;

} // namespace

} // namespace kov::vehiculo

// The name matches the one given to calculos::definicion and the object name Calculadora looks
// for.
KOV_REGISTRAR_VENTANA(kov::vehiculo::RelacionesMarchasVentana, "RelacionesMarchas", "Relaciones de marchas");
