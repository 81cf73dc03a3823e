// The gear-ratio calculator's two reports: one two-car grid report on the
// report window, the speed and power-percentage tables told apart by data.
#include "kit/FormularioInforme.h"
#include "kit/VentanaCalculo.h"
#include "kit/RegistroVentanas.h"
#include "vehicle/RelacionesMarchas.h"

namespace kov::vehiculo {

using informe::Accion;
using informe::BloqueRejilla;
using informe::ContenidoRejilla;
using informe::DefinicionInforme;

namespace {

// Copies a computed grid into the window's grid, every cell centred.
void copiar(const Rejilla& r, ContenidoRejilla& destino)
{
    // Each row is copied to its own length, so rows of unequal length are fine.
    for (int f = 0; f < r.size(); ++f)
        for (int c = 0; c < r[f].size(); ++c)
            destino.poner(f, c, r[f][c]);
}

// The inverse of copiar: the window's grid is read back row by row, so report lines come from what
// the grids now hold.
Rejilla leer(const ContenidoRejilla& r)
{
    Rejilla t;
    for (int f = 0; f < r.filas(); ++f)
        t << r.fila(f);
    return t;
}

// Both report classes share this builder and differ only by tipo; the calculator is looked up from
// padre as the report is constructed.
DefinicionInforme definicionInforme(InformeMarchas tipo, QWidget* padre)
{
    const TipoInformeMarchas& t = DatosInforme(tipo);
    DefinicionInforme d = DefinicionInforme::estandar(
        t.nombre, t.titulo,
        {QStringLiteral("Salir de la gestion de base de datos"), QStringLiteral("Guardar datos en fichero"),
         QStringLiteral("Imprimir tabla de base de datos"), QStringLiteral("Ayuda de la aplicacion"),
         QStringLiteral("Muestra informacion acerca de la aplicacion")});
    // The first standard button is given the key Salir; the indices follow the order of the five
    // tooltips above.
    d.botones[0].clave = QStringLiteral("Salir");
    // The tooltips of exit and print speak of a database: the window shows a report.
    d.botones[0].nombre = QStringLiteral("Salir del informe");
    d.botones[2].nombre = QStringLiteral("Imprimir informe");
    d.textoLog = t.textoLog;
    d.textoAcercaDe = t.textoAcercaDe;
    d.nombreGuardarFichero = t.nombreFichero;
    d.menus = {
        informe::menuGuardarImprimir(QStringLiteral("&Informe"), QStringLiteral("menuGuardar"),
                                     QStringLiteral("&Salir"), QStringLiteral("menuSalir")),
        {QStringLiteral("&Herramientas"), {}},
        {QStringLiteral("&Ayuda"),
         {{tipo == InformeMarchas::Velocidades ? QStringLiteral("&Temas de ayuda") : QStringLiteral("&Temas de Ayuda"),
           QStringLiteral("menuTemasAyuda"), Accion::MostrarAyuda},
          informe::EntradaMenu::separador(),
          {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Accion::MostrarAcercaDe}}},
    };
    // Overrides the first entry that menuGuardarImprimir built.
    d.menus[0].entradas[0].texto = QStringLiteral("&Guardar");

    // The calculator's cars as they stand now, and the car choice.
    const calculos::VentanaCalculo* calculadora = Calculadora(padre);
    // The commands store 1 for car 1, 2 for car 2 and 3 for both before opening this report.
    const int elegidos = CochesInformeRelaciones();
    const int ancho = t.columnas * t.anchoColumna;
    for (int coche = 1; coche <= 2; ++coche) {
        // Without a calculator each block gets a default car, so the label reads only "Coche n -
        // ".
        const CocheMarchas c = calculadora ? LeerCoche(*calculadora, coche) : CocheMarchas{};
        BloqueRejilla b;
        b.nombreEtiqueta = QStringLiteral("lblCoche") + QString::number(coche);
        b.etiqueta = QStringLiteral("Coche %1 - ").arg(coche) + c.descripcion;
        b.tooltipEtiqueta = QStringLiteral("Descripción del coche ") + QString::number(coche);
        b.nombreRejilla = QStringLiteral("MSFlexGrid") + QString::number(coche);
        b.tooltipRejilla = coche == 1 ? t.tooltip1 : t.tooltip2;
        // One header row plus one row per gear.
        b.filas = kMarchas + 1;
        b.columnas = t.columnas;
        b.anchos = QList<int>(t.columnas, t.anchoColumna);
        // Width is columns times column width plus 5, for example 3 columns of 1000 give 3005; the
        // height is the same for both reports.
        b.cuerpo = QSize(ancho + 5, 1530);
        // An unchosen car still gets its label and an empty grid, since no construir is set.
        if (ElegidoCoche(elegidos, coche))
            b.construir = [tipo, c](ContenidoRejilla& r) {
                copiar(RejillaCoche(tipo, c), r);
                return true;
            };
        d.bloques << b;
    }
    // value() gives an empty grid when fewer than two blocks exist, so a missing car yields no
    // rows rather than a crash.
    d.lineasBloques = [tipo](const QList<ContenidoRejilla>& r) {
        return LineasInformeMarchas(tipo, leer(r.value(0)), leer(r.value(1)));
    };
    return d;
}

class InformeRelaciones : public informe::FormularioInforme {
public:
    // The definition is built from p before the base class is constructed.
    explicit InformeRelaciones(QWidget* p) : FormularioInforme(definicionInforme(InformeMarchas::Velocidades, p), p) {}
};

class InformeRelacionesFuerza : public informe::FormularioInforme {
public:
    explicit InformeRelacionesFuerza(QWidget* p) : FormularioInforme(definicionInforme(InformeMarchas::Potencia, p), p) {}
};

} // namespace

} // namespace kov::vehiculo

// These names match the windows the calculator's report commands open.
KOV_REGISTRAR_VENTANA(kov::vehiculo::InformeRelaciones, "InformeRelaciones", "Tabla de velocidades segun marchas y rpm");
KOV_REGISTRAR_VENTANA(kov::vehiculo::InformeRelacionesFuerza, "InformeRelacionesFuerza",
                      "Informe Porcentaje de Potencia");
