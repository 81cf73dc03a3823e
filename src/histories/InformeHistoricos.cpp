/*
 * Builds the definition of the summary report and the window that shows it.
 * definicionInformeHistoricos sets the titles, buttons, menus and a 10 by 3 grid, and gives it a
 * construir callback that works out the summary from the database and currency it captured. The
 * saving and printing callbacks read back whatever text the grid holds, so they give out what
 * construir last put there. InformeHistoricos passes the main database and the configured currency
 * to FormularioInforme.
 */
#include "histories/InformeHistoricos.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "histories/core/ResumenHistoricos.h"
#include "base/BaseDatos.h"
#include "kit/RegistroVentanas.h"

namespace kov::historicos {

using namespace kov::informe;

namespace {

// Copies the grid row by row, each row as its list of cell texts, into the form LineasResumen
// takes. A grid with no rows gives an empty list.
QList<QStringList> filasDe(const ContenidoRejilla& r)
{
    QList<QStringList> filas;
    for (int f = 0; f < r.filas(); ++f)
        filas << r.fila(f);
    return filas;
}

} // namespace

DefinicionInforme definicionInformeHistoricos(const QSqlDatabase& db, const QString& moneda)
{
    DefinicionInforme d;
    d.nombre = QStringLiteral("InformeHistoricos");
    d.titulo = QStringLiteral("Informe de históricos");
    d.cuerpo = QRect(120, 480, 4170, 2490);
    d.textoLog = QStringLiteral("Mostrado informe de históricos");
    d.textoAcercaDe = QStringLiteral("Informe de Históricos versión 1.0.");
    d.botones = {
        // The tooltips of exit and print speak of a database: the window shows a report.
        {QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), Accion::Cerrar, {},
         QStringLiteral("Salir del informe")},
        {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), Accion::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), Accion::Imprimir, {},
         QStringLiteral("Imprimir informe")},
        {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), Accion::MostrarAyuda},
        {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"),
         Accion::MostrarAcercaDe},
    };
    d.menus = {
        {QStringLiteral("&Informe"), {{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), Accion::Cerrar}}},
        {QStringLiteral("&Herramientas"), {}},
        {QStringLiteral("&Ayuda"),
         {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), Accion::MostrarAyuda},
          EntradaMenu::separador(),
          {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Accion::MostrarAcercaDe}}},
    };
    d.filas = 10;
    d.columnas = 3;
    d.anchos = {1700, 1200, 1200};
    d.procedimientoConstruir = QStringLiteral("CalculaGrid");
    // The database and currency are captured by value when the definition is built, so every later
    // call of construir uses the ones chosen by the constructor.
    d.construir = [db, moneda](ContenidoRejilla& r) {
        // Without a database only the captions stand, with one message.
        const bool hayBase = db.isValid() && db.isOpen();
        const Resumen7 resumen = hayBase ? CalcularResumen(db, moneda) : Resumen7{};
        const QList<QStringList> g = RejillaResumen(resumen);
        for (int f = 0; f < g.size(); ++f)
            for (int c = 0; c < g[f].size(); ++c)
                r.poner(f, c, g[f][c], c > 0 && f != 8);
        // Returning false here means no summary was worked out, and the failures loop is never
        // reached.
        if (!hayBase)
            return false;
        // Each table that could not be summed says so; the others stand.
        for (const FilaResumen& fila : resumen.filas)
            for (const QString& proc : fila.fallos)
                InformarError(QStringLiteral("InformeHistoricos(%1): Error sin determinar.").arg(proc), nullptr,
                              ui::Icono::Ninguno);
        return true;
    };
    d.lineas = [](const ContenidoRejilla& r) { return LineasResumen(QStringLiteral("Informe de históricos"), filasDe(r)); };
    // The printed lines differ from the saved ones only in the title's spelling.
    d.lineasImpresion = [](const ContenidoRejilla& r) {
        return LineasResumen(QStringLiteral("Informe de historicos"), filasDe(r));
    };
    return d;
}

InformeHistoricos::InformeHistoricos(QWidget* padre)
    : FormularioInforme(definicionInformeHistoricos(bd::principal(), estado().Configuracion.Moneda), padre)
{
}

} // namespace kov::historicos

KOV_REGISTRAR_VENTANA(kov::historicos::InformeHistoricos, "InformeHistoricos", "Informe de históricos");
