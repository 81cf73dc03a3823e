/*
 * Builds the descriptions of the consumption, warnings and maintenance history windows. Unlike the
 * expense windows, these keep the menus that DescripcionHistorico::estandar supplies and edit them
 * in place. Each one starts from estandar, then sets columns, summary labels, calculation and
 * export format. It then adjusts the menus by index (d.menus[1] for Herramientas, d.menus[2] for
 * help) or by entry name, so those menus and names must exist in the standard description. Finally
 * it sets the window width in twips.
 */
#include "histories/core/MiembrosHistoricos.h"

#include "base/BaseDatos.h"
#include "base/Enlace.h"

namespace kov::historicos {

using E = EntradaHistorico;
using U = EtiquetaHistorico;

DescripcionHistorico descripcionConsumos()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoConsumos"), QStringLiteral("Histórico de consumos"),
                                            QStringLiteral("Consumos"));
    // Column order fixes the record positions the double-click handler reads below: LITROS, KM,
    // COSTE and TIPO at positions 2 to 5.
    d.columnas = {{QStringLiteral("NºRECARGA"), TipoCampo::Clave}, {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("LITROS"), TipoCampo::Cantidad}, {QStringLiteral("KM"), TipoCampo::Cantidad},
                  {QStringLiteral("COSTE"), TipoCampo::Importe},   {QStringLiteral("TIPO"), TipoCampo::Texto}};
    d.tooltipRejilla =
        QStringLiteral("Hafa doble-click en alguna de las filas para calcular el consumo medio de esa recarga");
    // COSTE, not IMPORTE, is this table's money column.
    d.campoImporte = QStringLiteral("COSTE");
    const QString l100 = QStringLiteral("litros/100km");
    // Some entries add a second label name with a unit text, such as litros or litros/100km. The
    // money entries use U::Moneda together with the name of a currency label.
    d.etiquetas = {
        {"lblTxtNRecargas", "Nº de recargas:", "lblNRecargas",
         "Número de datos sobre recargas disponibles en la base de datos", 1, 2, U::Cuenta},
        {"lblTxtTotalLitros", "Total de litros:", "lblTotalLitros",
         "Total de litros respostados en la totalidad de las recargas", 1, 1, U::Texto, "Label7", "litros"},
        {"lblTxtTotalKilometros", "Total de kilometros:", "lblTotalKilometros",
         "Total de kilómetros realizados con la totalidad de las recargas"},
        {"lblTxtKmMedioMensual", "KM estimados mes:", "lblKmMedioMensual",
         "Calculo medio de kilómetros realizados por mes"},
        {"lblTxtKmMedioAnual", "KM estimados año:", "lblKmMedioAnual",
         "Calculo medio de los kilómetros realizados por año"},
        {"lblTxtConsumoMin", "Consumo medio mín:", "lblConsumoMin",
         "Consumo mínimo conseguido entre todas las recargas realizadas", 1, 1, U::Texto, "Label2", l100,
         "Consumo medio mínimo de todas las recargas"},
        {"lblTxtConsumoMax", "Consumo medio máx:", "lblConsumoMax",
         "Consumo máximo conseguido entre todas las recargas realizadas", 1, 1, U::Texto, "Label1", l100,
         "Consumo medio máximo de todas las recargas"},
        {"lblTxtDiasRecarga", "Nº Dias/Recarga:", "lblDiasRecarga", "Número medio de dias pasados entre cada recarga"},
        {"lblTxtPromedioRecargasAno", "Media recargas año:", "lblPromedioRecargasAno",
         "Promedio estimado de número de recargas al año"},
        {"lblTxtTotalCoste", "Gasto total :", "lblTotalCoste",
         "Gasto económico total para realizar la totalidad de las recargas", 2, 2, U::Moneda, "lblMoneda"},
        {"lblTxtConsumoMedio", "Consumo medio (100km) :", "lblConsumoMedio",
         "Consumo medio entre todas las recargas realizadas", 2},
        {"lblTxtKmcon1litro", "Km circulados con 1l :", "lblKmcon1litro",
         "Kilómetros circulados de media con un litro de combustible", 2},
        {"lblTxtCosteMedio", "Gasto medio (100km) :", "lblCosteMedio",
         "Gasto económico medio para circular 100 kilómetros", 2, 1, U::Moneda, "lblMonedaCosteMedio"},
        {"lblTxtGastoMedioDiario", "Gasto medio diario:", "lblGastoMedioDiario",
         "Gasto económico medio diario tomando los datos de todas las recargas", 2, 1, U::Moneda,
         "lblMonedaGastoMedioDiario"},
        {"lblTxtGastoMedioMensual", "Gasto medio mensual :", "lblGastoMedioMensual",
         "Gasto económico medio mensual tomando los datos de todas las recargas", 2, 1, U::Moneda,
         "lblMonedaGastoMedioMensual"},
        {"lblTxtGastoMedioAnual", "Gasto medio anual:", "lblGastoMedioAnual",
         "Gasto económico medio anual tomando los datos de todas las recargas", 2, 1, U::Moneda,
         "lblMonedaGastoMedioAnual"},
    };
    // Two options offered beside the summary, described by their captions.
    d.opciones = {{"optCalculoNormal", "Calculo normal", "Calculo normal en base a la totalidad de las recargas"},
                  {"optCalculoPonderado", "Calculo ponderado", "Calculo ponderado a las ultimas 5 recargas"}};
    d.calcular = calculoConsumos;
    // Double-clicking a row builds a message from its LITROS, KM, COSTE and TIPO values and the
    // currency name.
    d.dobleClic = [](const CampoRegistro& e, const QString& moneda) {
        return mensajeRecarga(e(2), e(3), e(4), e(5), moneda);
    };
    // The export names its fields explicitly and leaves out TIPO, unlike the expense windows,
    // which export d.campos().
    d.exportacion = {QStringLiteral("Historico de Consumos"), QStringLiteral("Num\tFecha\t\tLitros\tKM\tCoste"),
                     {QStringLiteral("NºRECARGA"), QStringLiteral("FECHA"), QStringLiteral("LITROS"),
                      QStringLiteral("KM"), QStringLiteral("COSTE")}};
    d.acercaDe = QStringLiteral("Historico de consumos. Version 1.4");
    // The Herramientas menu from estandar is extended, not replaced; the new entries follow
    // whatever it already holds.
    QList<E>& herramientas = d.menus[1].entradas;
    // Each Ordenar entry carries its sort clause. The clause is empty for no order and NºRECARGA
    // quoted through bd::citar. FECHA is stored as dd/mm/yyyy text, so it is sorted through
    // expresionFechaOrdenable. Litres, kilometres and cost sort descending.
    herramientas << E::separador()
                 << E{"&Ordenar por", "menuOrdenarPor", Orden::Ninguna, QString(),
                      {E{"&Sin orden", "menuSinOrden", Orden::Ordenar, ""},
                       E{"&Nº de recarga", "menuOrdenarPorNRecarga", Orden::Ordenar, bd::citar("NºRECARGA")},
                       E{"&Fecha", "menuOrdenarPorFecha", Orden::Ordenar, expresionFechaOrdenable("FECHA")},
                       E{"&Litros", "menuOrdenarPorLitros", Orden::Ordenar, "LITROS DESC"},
                       E{"&Kilometros", "menuOrdenarPorKilometros", Orden::Ordenar, "KM DESC"},
                       E{"&Coste", "menuOrdenarPorCoste", Orden::Ordenar, "COSTE DESC"}}}
                 << E::separador()
                 << E{"&Evolucion combustibles", "menuEvolucionCombustibles", Orden::AbrirVentana, "EvolCombus"};
    // Wider than Avisos (9000) and Mantenimiento (10000).
    d.anchoTwips = 12000;
    return d;
}

DescripcionHistorico descripcionAvisos()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoAvisos"), QStringLiteral("Histórico de avisos"),
                                            QStringLiteral("Avisos"));
    // Three columns and no money column, so no campoImporte, calculation or conversion entries are
    // set.
    d.columnas = {{QStringLiteral("NºAVISO"), TipoCampo::Clave},
                  {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("DESCRIPCION"), TipoCampo::Texto}};
    d.etiquetas = {{"lblAvisosN", "Nº de avisos", "lblNavisos", "Número de avisos en la base de datos", 0, 1, U::Cuenta}};
    d.exportacion = {QStringLiteral("Historico de Avisos"), QStringLiteral("Num\tFecha\t\tDescripcion"),
                     {QStringLiteral("NºAVISO"), QStringLiteral("FECHA"), QStringLiteral("DESCRIPCION")}};
    // finErrorGuardar is cleared, as in Rutas.
    d.finErrorGuardar.clear();
    d.acercaDe = QStringLiteral("Historico de avisos. Version 1.1");
    // Herramientas is replaced by the two delete entries alone.
    d.menus[1].entradas = {
        E{"&Borrar registro", "menuBorrarRegistro", Orden::Borrar},
        E{"&Borrar todos los registros", "menuBorrarTodosRegistros", Orden::BorrarTodos}};
    // Both menus are indexed directly, so estandar must supply at least three menus.
    d.menus[2].entradas = {E{"&Temas de ayuda", "menuTemasAyuda", Orden::Ayuda}, E::separador(),
                           E{"&AcercaDe", "menuAcercaDe", Orden::AcercaDe}};
    d.anchoTwips = 9000;
    return d;
}

DescripcionHistorico descripcionMantenimiento()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoMantenimiento"),
                                            QStringLiteral("Histórico de mantenimientos"),
                                            QStringLiteral("Mantenimiento"));
    // Errors are reported under the plural name, while the window keeps HistoricoMantenimiento.
    d.nombreErrores = QStringLiteral("HistoricoMantenimientos");
    d.columnas = {{QStringLiteral("NºMANTEN"), TipoCampo::Clave},
                  {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("IMPORTE"), TipoCampo::Importe},
                  {QStringLiteral("DESCRIPCION"), TipoCampo::Texto}};
    d.campoImporte = QStringLiteral("IMPORTE");
    d.abrirEnUltimaSoloLectura = false;
    d.etiquetas = {
        {"lblTxtNmantenimientos", "Nº de mantenimientos:", "lblNmantenimientos", "Nº de mantenimientos realizados", 1,
         1, U::Cuenta},
        {"lblTxtTotalMantenimiento", "Total gastado:", "lblTotalMantenimiento", "Total gastado en mantenimiento"},
        {"lblTxtCosteMedioMensual", "Coste medio mensual:", "lblCosteMedioMensual",
         "Coste medio mensual del importe gastado en mantenimiento"},
    };
    d.calcular = calculoMantenimiento;
    // The export fields are listed in column order, the same as the grid.
    d.exportacion = {QStringLiteral("Historico de Mantenimientos"),
                     QStringLiteral("Num\tFecha\t\tImporte\tDescripción"),
                     {QStringLiteral("NºMANTEN"), QStringLiteral("FECHA"), QStringLiteral("IMPORTE"),
                      QStringLiteral("DESCRIPCION")}};
    d.acercaDe = QStringLiteral("Historico de mantenimiento. Version 1.1");
    d.menus[0].texto = QStringLiteral("&Histórico");
    // The standard menus must contain an entry named menuConfigurarImpresion, since the result of
    // d.entrada is used at once.
    d.entrada(QStringLiteral("menuConfigurarImpresion"))->texto = QStringLiteral("&Configurar impresión");
    // Herramientas is replaced with flat whole-table conversions, as in Seguros e Impuestos, and
    // has no per-cell ones.
    d.menus[1].entradas = {
        E{"&Borrar registro", "menuBorrarRegistro", Orden::Borrar},
        E{"&Borrar todos los registros", "menuBorrarTodosRegistros", Orden::BorrarTodos},
        E::separador(),
        E{"&Eurocalculadora", "menuEuroCalculadora", Orden::EuroCalculadora},
        E::separador(),
        E{"&Convertir todo a euros", "menuConvertirTodoEuros", Orden::ConvertirTodoEuros},
        E{"&Convertir todo a pesetas", "menuConvertirTodoPesetas", Orden::ConvertirTodoPesetas}};
    d.anchoTwips = 10000;
    return d;
}

} // namespace kov::historicos
