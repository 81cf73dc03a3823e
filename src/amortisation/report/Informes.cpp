/*
 * Builds the definitions of the calculator's three reports and its manual, and registers their
 * window classes by name. datosDesdeCalculadora copies the model's inputs, four results and the
 * currency into a DatosCalculadora. Each report definition captures that copy in its construir
 * lambda, so the grid is computed from the values as they were at opening. Each report starts from
 * DefinicionInforme::estandar and then overrides body size, grid shape, texts and some menu names.
 */
#include "amortisation/report/Informes.h"

#include "amortisation/core/ModeloMolvane.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"

namespace kov::informe {

// Stops the build if the model and the report disagree on the number of inputs, since the loop
// below casts every index from 0 to NumeroDatos-1 to an Entrada.
static_assert(amortizacion::NumEntradas == NumeroDatos, "the report reads every input of the calculator");

DatosCalculadora datosDesdeCalculadora()
{
    const amortizacion::ModeloMolvane& m = amortizacion::modeloMolvane();
    DatosCalculadora d;
    // Slot i of the report holds the model's Entrada i, so the two sides must list the inputs in
    // the same order.
    for (int i = 0; i < NumeroDatos; ++i)
        d.entradas[i] = m.entrada(static_cast<amortizacion::Entrada>(i));
    d.aumentoPorCredito = m.resultado(amortizacion::lblAumentoPorCredito);
    d.beneficio = m.resultado(amortizacion::lblBeneficio);
    d.costeKMdiesel = m.resultado(amortizacion::lblCosteKMdiesel);
    d.costeKMgasolina = m.resultado(amortizacion::lblCosteKMgasolina);
    d.moneda = estado().Configuracion.Moneda;
    return d;
}

namespace {

const QStringList kTooltipsInforme = {QStringLiteral("Cierra el informe"), QStringLiteral("Guarda el informe a fichero"),
                                      QStringLiteral("Imprimir informe"), QStringLiteral("Ayuda"),
                                      QStringLiteral("Acerca de la utilidad")};

// Changes the caption and object name of every menu entry whose object name equals nombreEntrada.
// No match leaves def unchanged; several matches are all renamed.
void renombrar(DefinicionInforme& def, const QString& nombreEntrada, const QString& texto, const QString& nombre)
{
    for (MenuInforme& m : def.menus)
        for (EntradaMenu& e : m.entradas)
            if (e.nombre == nombreEntrada) {
                e.texto = texto;
                e.nombre = nombre;
            }
}

} // namespace

DefinicionInforme definicionInforme1(const DatosCalculadora& d)
{
    DefinicionInforme def =
        DefinicionInforme::estandar(QStringLiteral("Informe1"), QStringLiteral("Informe de amortizacion"), kTooltipsInforme);
    renombrar(def, QStringLiteral("menuTemasAyuda"), QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemaAyuda"));
    // The body rectangle is in twips: left 120, top 480, 5190 wide, 4665 high. The width and
    // height serve as minimum sizes when the grid is fitted.
    def.cuerpo = QRect(120, 480, 5190, 4665);
    def.textoLog = QStringLiteral("Mostrado informe de amortización diesel gasolina");
    def.textoAyuda = QStringLiteral("Opcion no disponible por el momento.");
    def.textoAcercaDe = QStringLiteral("Informe de amortizacion.");
    // 19 grid rows including the header row, and three columns of 2700, 1200 and 1200 twips.
    def.filas = 19;
    def.columnas = 3;
    def.anchos = {2700, 1200, 1200};
    // d is captured by value, so the grid is built from the copy taken when the window opened.
    def.construir = [d](ContenidoRejilla& r) { return CalcularInforme1(d, r); };
    def.lineas = lineasInforme1;
    return def;
}

DefinicionInforme definicionInforme2(const DatosCalculadora& d)
{
    DefinicionInforme def =
        DefinicionInforme::estandar(QStringLiteral("Informe2"), QStringLiteral("Informe de coste KM"), kTooltipsInforme);
    // Informe2 keeps the standard help text and menu names. With 51 rows it scrolls inside its
    // 4215-twip body.
    def.cuerpo = QRect(120, 480, 3930, 4215);
    def.textoLog = QStringLiteral("Mostrado informe de coste por kilómetro");
    def.textoAcercaDe = QStringLiteral("Informe coste KM.");
    def.filas = 51;
    def.columnas = 3;
    def.anchos = {1200, 1200, 1200};
    def.construir = [d](ContenidoRejilla& r) { return CalcularInforme2(d, r); };
    def.lineas = lineasInforme2;
    return def;
}

DefinicionInforme definicionInforme3(const DatosCalculadora& d)
{
    DefinicionInforme def = DefinicionInforme::estandar(
        QStringLiteral("Informe3"), QStringLiteral("Informe de gasto en gasolina"),
        {QStringLiteral("Cerrar la utilidad"), QStringLiteral("Guardar datos a fichero"),
         QStringLiteral("Imprimir datos en impresora"), QStringLiteral("Ayuda de la utilidad"),
         QStringLiteral("Acerca de la aplicacion")});
    // Replaces the standard Informe menu whole, so its save and close entries get other object
    // names and the close entry reads Salir.
    def.menus[0] = menuGuardarImprimir(QStringLiteral("&Informe"), QStringLiteral("menuGuardar"),
                                       QStringLiteral("&Salir"), QStringLiteral("menuSalir"));
    // Changes only the caption; the object name stays menuTemasAyuda.
    renombrar(def, QStringLiteral("menuTemasAyuda"), QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"));
    def.cuerpo = QRect(120, 480, 4890, 3200);
    def.textoLog = QStringLiteral("Mostrado informe de gasto en gasolina");
    def.textoAcercaDe = QStringLiteral("Informe de gasto de gasolina.");
    def.filas = 13;
    def.columnas = 4;
    def.anchos = {1200, 1200, 1200, 1200};
    def.construir = [d](ContenidoRejilla& r) { return CalcularInforme3(d, r); };
    def.lineas = lineasInforme3;
    return def;
}

DefinicionInforme definicionAyuda()
{
    // Built from scratch rather than from estandar. It has four buttons, and its Ayuda button
    // opens the AcercaDe window.
    DefinicionInforme def;
    def.nombre = QStringLiteral("Ayuda");
    def.titulo = QStringLiteral("Ayuda");
    def.cuerpo = QRect(120, 480, 5895, 3855);
    def.botones = {
        {QStringLiteral("Cerrar"), QStringLiteral("Cierra la ayuda"), Accion::Cerrar},
        {QStringLiteral("Guardar"), QStringLiteral("Guarda la ayuda a fichero"), Accion::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprime la ayuda"), Accion::Imprimir},
        {QStringLiteral("Ayuda"), QStringLiteral("Acerca De"), Accion::VentanaAcercaDe},
    };
    def.menus = {
        menuGuardarImprimir(QStringLiteral("&Ayuda"), QStringLiteral("menuGuardar"), QStringLiteral("&Cerrar"),
                            QStringLiteral("menuCerrar")),
        {QStringLiteral("A&cerca De"),
         {{QStringLiteral("&AcercaDe"), QStringLiteral("menuAcerca"), Accion::VentanaAcercaDe}}},
    };
    // Setting texto makes FormularioInforme show a text box instead of a grid.
    def.texto = textoManual; // CrearAyuda: built again at every opening
    def.nombreTexto = QStringLiteral("txtAyuda");
    def.tooltipTexto = QStringLiteral("Ayuda del programa");
    return def;
}

} // namespace kov::informe

// Registers each window class under the name its definition also uses as its object name.
KOV_REGISTRAR_VENTANA(kov::informe::Informe1, "Informe1", "Informe de amortizacion");
KOV_REGISTRAR_VENTANA(kov::informe::Informe2, "Informe2", "Informe de coste KM");
KOV_REGISTRAR_VENTANA(kov::informe::Informe3, "Informe3", "Informe de gasto en gasolina");
KOV_REGISTRAR_VENTANA(kov::informe::Ayuda, "Ayuda", "Ayuda");
