/*
 * Builds the DescripcionHistorico of each expense history window. Each one starts from
 * DescripcionHistorico::estandar and overrides its columns, summary labels, calculation, export
 * and print formats and menus. The helpers in the anonymous namespace assemble the common menus
 * and wrap the summary functions. calculo reads the table's rows as text through filasTexto, hands
 * them with the currency name to a Calcular function and writes the returned values to the named
 * labels by position. descripcionTuning starts from descripcionGastosVarios and patches it, so
 * changes to Gastos Varios carry over to Tuning.
 */
#include "histories/core/MiembrosGastos.h"

#include "histories/core/CalculosGastos.h"
#include "histories/core/TablaHistorico.h"
#include "base/Enlace.h"

namespace kov::historicos {

namespace {

using E = EntradaHistorico;
using U = EtiquetaHistorico;

// The table's rows in the grid's order, each as the grid shows its cells.
FilasTexto filasTexto(const ContextoCalculo& c, const QStringList& campos)
{
    // Rows come from recorrerFilas in c.orden with only the given fields. Each value is turned to
    // text by textoValor, the same text the grid's cells show.
    FilasTexto filas;
    recorrerFilas(c.db, c.tabla, campos, c.orden, [&](const QVariantList& fila) {
        QStringList textos;
        for (const QVariant& v : fila)
            textos << textoValor(v);
        filas << textos;
    });
    return filas;
}

// A calculation over the rows as text, its results put in `etiquetas`.
std::function<ResultadoCalculo(const ContextoCalculo&)>
calculo(const QStringList& campos, const QStringList& etiquetas,
        const std::function<Resumen(const FilasTexto&, const QString& moneda)>& f)
{
    // The fields, labels and function are copied into the closure, so the returned calculation
    // holds no reference to the caller's lists.
    return [campos, etiquetas, f](const ContextoCalculo& c) {
        // The currency is passed by name: "Euros" when c.euros is set, "Pesetas" otherwise.
        const Resumen r = f(filasTexto(c, campos), c.euros ? QStringLiteral("Euros") : QStringLiteral("Pesetas"));
        ResultadoCalculo res;
        res.hecho = r.correcto;
        // On failure only hecho and the no-data message are set; no label receives a value.
        if (!r.correcto) {
            res.mensaje = textoSinDatos();
            return res;
        }
        // Values go to labels by position, and the shorter list decides the count. Two labels and
        // three values fill two labels and drop the third value. Labels not named here, such as
        // the count labels, get nothing from this result.
        for (int i = 0; i < etiquetas.size() && i < r.valores.size(); ++i)
            res.valores[etiquetas[i]] = r.valores[i];
        return res;
    };
}

// The visible text is read as UTF-8 so accented captions come through; the object name is read as
// Latin-1.
E entrada(const char* texto, const char* nombre, Orden o) { return E{QString::fromUtf8(texto), QString::fromLatin1(nombre), o}; }

// "&Historico" with its entries in the usual order; `separadores` false
// leaves the separator lines out.
MenuHistorico menuHistorico(const char* texto, const char* nombre, const char* actualizar, const char* nombreActualizar,
                            const char* configurar, const char* nombreConfigurar, bool separadores = true)
{
    // Ten entries, four of them separators: Calcular, Actualizar, Guardar, the printer setup
    // together with Imprimir, and Salir. Only the Actualizar and printer-setup entries vary
    // between windows.
    QList<E> e{entrada("&Calcular", "menuCalcular", Orden::Calcular), E::separador(),
               entrada(actualizar, nombreActualizar, Orden::Actualizar), E::separador(),
               entrada("&Guardar", "menuGuardar", Orden::Guardar), E::separador(),
               entrada(configurar, nombreConfigurar, Orden::ConfigurarImpresora),
               entrada("&Imprimir", "menuImprimir", Orden::Imprimir), E::separador(),
               entrada("&Salir", "menuSalir", Orden::Salir)};
    // Separators are told apart by their empty texto, so this drops every entry with empty text
    // and leaves six.
    if (!separadores)
        e.removeIf([](const E& x) { return x.texto.isEmpty(); });
    return {QString::fromUtf8(texto), QString::fromLatin1(nombre), e};
}

// The help menu always carries the fixed names menuAyuda, menuTemasAyuda and menuAcercaDe, which
// lookups by name rely on.
MenuHistorico menuAyuda(const char* temas, const char* acercaDe, bool separador = true)
{
    QList<E> e{entrada(temas, "menuTemasAyuda", Orden::Ayuda)};
    // Leaving out the separator gives just the two entries.
    if (separador)
        e << E::separador();
    e << entrada(acercaDe, "menuAcercaDe", Orden::AcercaDe);
    return {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"), e};
}

QList<E> borrados()
{
    // descripcionTuning finds the first of these by its name, menuBorrarRegistro.
    return {entrada("&Borrar registro", "menuBorrarRegistro", Orden::Borrar),
            entrada("&Borrar todos los registros", "menuBorrarTodosRegistros", Orden::BorrarTodos)};
}

QList<E> conversionesCelda()
{
    // These entries act on the current cell only, as against the whole-table entries of
    // convertirTodo.
    return {entrada("&Convertir celda a euros", "menuConvertirCeldaEuros", Orden::ConvertirCeldaEuros),
            entrada("&Convertir celda a pesetas", "menuConvertirCeldaPesetas", Orden::ConvertirCeldaPesetas)};
}

E convertirTodo()
{
    // A submenu entry, with Orden::Ninguna and an empty fourth value, holding the two whole-table
    // conversions as its children.
    return E{QStringLiteral("&Convertir todo"), QStringLiteral("menuConvertirTodo"), Orden::Ninguna, QString(),
             {entrada("&A euros", "menuConvertirTodoEuros", Orden::ConvertirTodoEuros),
              entrada("&A pesetas", "menuConvertirTodoPesetas", Orden::ConvertirTodoPesetas)}};
}

// The default name is the one descripcionTuning looks up; descripcionTelefono passes a different
// one.
E eurocalculadora(const char* texto, const char* nombre = "menuEuroCalculadora")
{
    return entrada(texto, nombre, Orden::EuroCalculadora);
}

// Columns of the tables whose fields are CODREG, FECHA, DESCRIPCION, IMPORTE.
QList<ColumnaHistorico> columnasGasto(const char* texto = "DESCRIPCION")
{
    // Only the third column's name varies (CONCEPTO for tolls); the other three stay fixed.
    return {{QStringLiteral("CODREG"), TipoCampo::Clave},
            {QStringLiteral("FECHA"), TipoCampo::Fecha},
            {QString::fromLatin1(texto), TipoCampo::Texto},
            {QStringLiteral("IMPORTE"), TipoCampo::Importe}};
}

} // namespace

DescripcionHistorico descripcionSegurosImpuestos()
{
    // estandar supplies the defaults for name, title and table; everything below replaces or adds
    // to them.
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoSegurosImpuestos"),
                                            QStringLiteral("Histórico de seguros e impuestos"),
                                            QStringLiteral("SeguroImpuestos"));
    // Set before any call to d.campos() below, so those calls read the description as it stands
    // after this assignment.
    d.columnas = {{QStringLiteral("NºSEGIMP"), TipoCampo::Clave},
                  {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("IMPORTE"), TipoCampo::Importe},
                  {QStringLiteral("CONCEPTO"), TipoCampo::Texto},
                  {QStringLiteral("COMENTARIOS"), TipoCampo::Texto}};
    d.campoImporte = QStringLiteral("IMPORTE");
    // Only the count label carries the extra numbers and U::Cuenta. The other two take the
    // defaults and are the ones calculo fills below.
    d.etiquetas = {
        {"lblTxtNSegImp", "Nº de cargos Seg/Imp:", "lblNSegImp", "Número de cargos de seguros e impuestos anotados",
         1, 1, U::Cuenta},
        {"lblTxtTotal", "Total gastado:", "lblTotal", "Total gastado en seguros e impuestos"},
        {"lblTxtCosteMedioMensual", "Coste medio mensual:", "lblCosteMedioMensual",
         "Coste medio por mes entre la primera y la última fecha anotadas"},
    };
    // CalcularSegurosImpuestos must return the total first and the monthly average second,
    // matching this label order.
    d.calcular = calculo(d.campos(), {"lblTotal", "lblCosteMedioMensual"}, CalcularSegurosImpuestos);
    d.confirmarConversion = false;
    d.abrirEnUltimaSoloLectura = false;
    // The export lists the same fields as d.campos(), under a tab-separated header line.
    d.exportacion = {QStringLiteral("Historico de Seguros/Impuestos"),
                     QStringLiteral("Num\tFecha\t\tImporte\tConcepto\tComentarios"), d.campos()};
    d.finErrorGuardarFichero = QString();
    d.acercaDe = QStringLiteral("Historico de Seguros/Impuestos. Version 1.0");
    // Herramientas offers the whole-table conversions as two flat entries instead of the
    // convertirTodo submenu, and has no per-cell conversions.
    d.menus = {menuHistorico("&Histórico", "menuHistorico", "&Actualizar cambios", "menuActualizarCambios",
                             "&Configurar impresión", "menuConfigurarImpresion"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(), eurocalculadora("&Eurocalculadora"), E::separador(),
                                      entrada("&Convertir todo a euros", "menuConvertirTodoEuros",
                                              Orden::ConvertirTodoEuros),
                                      entrada("&Convertir todo a pesetas", "menuConvertirTodoPesetas",
                                              Orden::ConvertirTodoPesetas)}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

DescripcionHistorico descripcionRutas()
{
    // Routes have no money column, so no campoImporte and no calcular are set here; whatever
    // estandar set for them stays.
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoRutas"), QStringLiteral("Histórico de rutas"),
                                            QStringLiteral("Rutas"));
    d.columnas = {{QStringLiteral("NºRUTA"), TipoCampo::Clave},
                  {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("CONDUCTOR"), TipoCampo::Texto},
                  {QStringLiteral("DESCRIPCION"), TipoCampo::Texto},
                  {QStringLiteral("KM_INICIALES"), TipoCampo::Cantidad},
                  {QStringLiteral("KM_FINALES"), TipoCampo::Cantidad}};
    // The count is shown only: the saved file carries no summary.
    d.etiquetas = {{"Label1", "Nº de registros:", "lblNrutas", "Número de rutas anotadas", 0, 1, U::Cuenta}};
    d.abrirEnUltimaSoloLectura = false;
    d.exportacion = {QStringLiteral("Historico de Rutas"),
                     QStringLiteral("Num\tFecha\t\tConductor\tDescripcion\tKM Iniciales\tKM Finales"), d.campos()};
    // Among these windows only Rutas names its own file-save procedure.
    d.procedimientoGuardarFichero = QStringLiteral("GuardaFichero");
    d.finErrorGuardar = QString();
    d.acercaDe = QStringLiteral("Historico de rutas. Version 1.0");
    // The update entry here is named menuProcesoActualizar, and Herramientas holds only the two
    // delete entries.
    d.menus = {menuHistorico("&Histórico", "menuHistorico", "&Actualizar cambios", "menuProcesoActualizar",
                             "&Configurar impresión", "menuConfigurarImpresion"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"), borrados()},
               menuAyuda("&Temas de ayuda", "&Acerca De")};
    return d;
}

DescripcionHistorico descripcionPeajes()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoPeajes"), QStringLiteral("Histórico de peajes"),
                                            QStringLiteral("Peajes"));
    // Tolls use CONCEPTO as the text column between FECHA and IMPORTE.
    d.columnas = columnasGasto("CONCEPTO");
    d.campoImporte = QStringLiteral("IMPORTE");
    d.etiquetas = {
        {"lbltxtNPeajes", "Num peajes:", "lblNpeajes", "Número de peajes anotados", 1, 2, U::Cuenta},
        {"lblTxtTotalGastado", "Importe total recibido:", "lblTotalGastado", "Importe total pagado en peajes"},
    };
    // CalcularPeajes receives the currency name, and its first value goes to lblTotalGastado.
    d.calcular = calculo(d.campos(), {"lblTotalGastado"}, CalcularPeajes);
    d.confirmarConversion = false;
    d.abrirEnUltimaSoloLectura = false;
    // The file doubles some TABs; the printout does not.
    d.exportacion = {QStringLiteral("Historico de Peajes"), QStringLiteral("Num\tFecha\t\tConcepto\t\t\tImporte"),
                     d.campos()};
    // blancosTrasTitulo and separadores are set on the file format only; the printout built next
    // keeps the defaults for both.
    d.exportacion.blancosTrasTitulo = 2;
    d.exportacion.separadores = {QStringLiteral("\t"), QStringLiteral("\t"), QStringLiteral("\t\t")};
    // The printout shares the file's title and fields but uses a header with single TABs between
    // Concepto and Importe.
    FormatoExportacion impresion{d.exportacion.titulo, QStringLiteral("Num\tFecha\t\tConcepto\tImporte"), d.campos()};
    d.impresion = impresion;
    d.acercaDe = QStringLiteral("Historico de peajes. Version 1.0");
    // Herramientas has both the per-cell conversions and the convertirTodo submenu, after the
    // EuroCalculadora entry placed between two separators.
    d.menus = {menuHistorico("&Historico", "menuHistorico", "&Actualizar cambios", "menuActualizarCambios",
                             "&ConfigurarImpresora", "menuConfigurarImpresora"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(), eurocalculadora("&EuroCalculadora"), E::separador()} +
                    conversionesCelda() + QList<E>{convertirTodo()}},
               menuAyuda("&Temas de Ayuda", "&Acerca de")};
    return d;
}

DescripcionHistorico descripcionKmPagado()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoKmPag"),
                                            QStringLiteral("Histórico Kilometraje Pagado"), QStringLiteral("KmPagado"));
    // TOTAL is a second money column beside IMPORTE, and it is listed in otrosCamposImporte below.
    d.columnas = {{QStringLiteral("NºREG"), TipoCampo::Clave},
                  {QStringLiteral("FECHA"), TipoCampo::Fecha},
                  {QStringLiteral("KMS"), TipoCampo::Cantidad},
                  {QStringLiteral("IMPORTE"), TipoCampo::Importe},
                  {QStringLiteral("TOTAL"), TipoCampo::Importe}};
    d.campoImporte = QStringLiteral("IMPORTE");
    d.otrosCamposImporte = {QStringLiteral("TOTAL")};
    d.etiquetas = {
        {"lblTxtNrecorridos", "Nº de recorridos:", "lblNrecorridos", "Número de recorridos pagados anotados", 1, 1,
         U::Cuenta},
        {"lblTxtTotalKilometros", "Total Km :", "lblTotalKilometros", "Total de kilómetros pagados"},
        {"lblTxtImporteTotal", "Importe total :", "lblImporteTotal", "Importe total recibido por los kilómetros"},
    };
    // CalcularKmPagado returns the kilometre total first and the money total second.
    d.calcular = calculo(d.campos(), {"lblTotalKilometros", "lblImporteTotal"}, CalcularKmPagado);
    // The TOTAL cell is computed from positions 2 and 3 of the record, which in the column list
    // above are KMS and IMPORTE, plus the currency name. Reordering the columns changes what it
    // reads.
    d.calculoCelda = {QStringLiteral("TOTAL"), [](const CampoRegistro& e, const QString& moneda) {
                          return CalcularImporteKm(textoValor(e(2)), textoValor(e(3)), moneda);
                      }};
    d.abrirEnUltimaSoloLectura = false;
    d.exportacion = {QStringLiteral("Historico de kilómetros realizados para el trabajo"),
                     QStringLiteral("Num\tFecha\t\tNº KM\tImporte\tTotal"), d.campos()};
    // The printout copies the whole export format and changes only the title's capital K.
    FormatoExportacion impresion = d.exportacion;
    impresion.titulo = QStringLiteral("Historico de Kilómetros realizados para el trabajo");
    d.impresion = impresion;
    d.acercaDe = QStringLiteral("Historico de kilómetraje pagado. Version 1.0");
    // The last Herramientas entry, Calcular importe, carries Orden::CalcularCelda. In this window
    // the pesetas conversion comes before the euros one.
    d.menus = {menuHistorico("&Historico", "menuHistorico", "&Actualizar cambios", "menuProcesoActualizar",
                             "&Configurar impresora", "menuConfigurarImpresora"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(), eurocalculadora("&Eurocalculadora"), E::separador(),
                                      entrada("&Convertir todo a pesetas", "menuConvertirTodoPesetas",
                                              Orden::ConvertirTodoPesetas),
                                      entrada("&Convertir todo a euros", "menuConvertirTodoEuros",
                                              Orden::ConvertirTodoEuros),
                                      E::separador(),
                                      entrada("&Calcular importe", "menuCalcularImporte", Orden::CalcularCelda)}},
               menuAyuda("&Temas de ayuda", "&Acerca De")};
    return d;
}

DescripcionHistorico descripcionOtaParking()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoOtaParking"),
                                            QStringLiteral("Histórico de Ota/Parking"), QStringLiteral("OtaParking"));
    // Uses the default DESCRIPCION text column.
    d.columnas = columnasGasto();
    d.campoImporte = QStringLiteral("IMPORTE");
    d.etiquetas = {
        {"lbltxtNop", "Num Otas/Parkings:", "lblNop", "Número de pagos de aparcamiento anotados", 1, 1, U::Cuenta},
        {"lblTxtTotalGastado", "Importe total recibido:", "lblTotalGastado", "Importe total pagado en aparcamientos"},
    };
    // CalcularOtaParking takes no currency, so the wrapper drops it.
    d.calcular = calculo(d.campos(), {"lblTotalGastado"}, [](const FilasTexto& f, const QString&) {
        return CalcularOtaParking(f);
    });
    d.abrirEnUltimaSoloLectura = false;
    d.exportacion = {QStringLiteral("Historico de Ota/Parkings"),
                     QStringLiteral("Num\tFecha\t\tDescripción\t\t\tImporte"), d.campos()};
    // The file gets two blank lines after the title, one after the summary, and custom separators.
    // The printout below copies only the blank line after the summary.
    d.exportacion.blancosTrasTitulo = 2;
    d.exportacion.blancosTrasResumen = 1;
    d.exportacion.separadores = {QStringLiteral("\t"), QStringLiteral("\t"), QStringLiteral("\t\t")};
    FormatoExportacion impresion{QStringLiteral("Historico de Ota/Parking"),
                                 QStringLiteral("Num\tFecha\t\tDescripción\tImporte"), d.campos()};
    impresion.blancosTrasResumen = 1;
    d.impresion = impresion;
    d.acercaDe = QStringLiteral("Historico de Ota/Parking. Version 1.0");
    // Passing false removes the separators from the Historico menu, and the help menu has none
    // either. Eurocalculadora is the last Herramientas entry.
    d.menus = {menuHistorico("&Historico", "menuHistorico", "&ActualizarCambios", "menuActualizarCambios",
                             "&Configurar impresora", "menuConfigurarImpresora", false),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(),
                                      entrada("&Convertir todo a euros", "menuConvertirTodoEuros",
                                              Orden::ConvertirTodoEuros),
                                      entrada("&Convertir todo a pesetas", "menuConvertirTodoPesetas",
                                              Orden::ConvertirTodoPesetas),
                                      E::separador(), eurocalculadora("&Eurocalculadora")}},
               menuAyuda("&Temas de ayuda", "&Acerca de", false)};
    return d;
}

DescripcionHistorico descripcionGastosVarios()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoGastosVarios"),
                                            QStringLiteral("Histórico de Gastos Varios"), QStringLiteral("GastosVarios"));
    d.columnas = columnasGasto();
    d.campoImporte = QStringLiteral("IMPORTE");
    d.etiquetas = {
        {"lblTxtNgastos", "Nº de gastos:", "lblNgastos", "Número de gastos anotados", 1, 1, U::Cuenta},
        {"lblTxtTotalGastos", "Total gastos realizados:", "lblTotalGastos", "Total de los importes anotados"},
    };
    // CalcularTotalGastos takes no currency; its first value is the total.
    d.calcular = calculo(d.campos(), {"lblTotalGastos"},
                         [](const FilasTexto& f, const QString&) { return CalcularTotalGastos(f); });
    d.abrirEnUltimaSoloLectura = false;
    d.exportacion = {QStringLiteral("Historico de Gastos Varios"), QStringLiteral("Num\tFecha\t\tDescripción\tImporte"),
                     d.campos()};
    d.acercaDe = QStringLiteral("Historico de Gastos Varios. Version 1.0");
    // Herramientas ends with the convertirTodo submenu, which descripcionTuning depends on when it
    // inserts a separator before the last entry.
    d.menus = {menuHistorico("Historico", "menuGastorVarios", "&Actualizar", "menuActualizar",
                             "&Configurar impresora", "menuConfigurarImpresora"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(), eurocalculadora("&EuroCalculadora"), E::separador()} +
                    conversionesCelda() + QList<E>{convertirTodo()}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

DescripcionHistorico descripcionTuning()
{
    // Starts from a full copy of Gastos Varios, so any change there also reaches Tuning unless it
    // is overridden below.
    auto d = descripcionGastosVarios();
    // Both the window name and the name used for errors become HistoricoTuning.
    d.nombre = d.nombreErrores = QStringLiteral("HistoricoTuning");
    d.titulo = QStringLiteral("Histórico de Tuning");
    d.tabla = QStringLiteral("Tuning");
    // Only the export title changes; the header line and fields stay those of Gastos Varios.
    d.exportacion.titulo = QStringLiteral("Historico de Tuning");
    d.acercaDe = QStringLiteral("Histórico de Tuning. Version 1.0");
    // menus[0] is the Historico menu that menuHistorico built for Gastos Varios.
    d.menus[0].texto = QStringLiteral("&Tuning");
    d.menus[0].nombre = QStringLiteral("menuTuning");
    // The menu entry deletes at once; the toolbar key still asks first.
    d.entrada(QStringLiteral("menuBorrarRegistro"))->orden = Orden::BorrarRegistro;
    // Each name looked up here must exist in the copied menus, since the pointer d.entrada returns
    // is used at once. These names come from borrados, eurocalculadora's default and menuAyuda.
    d.entrada(QStringLiteral("menuEuroCalculadora"))->texto = QStringLiteral("&Eurocalculadora");
    d.entrada(QStringLiteral("menuTemasAyuda"))->texto = QStringLiteral("&Temas de ayuda");
    QList<E>& herramientas = d.menus[1].entradas;
    herramientas.insert(herramientas.size() - 1, E::separador());
    return d;
}

DescripcionHistorico descripcionTelefono()
{
    auto d = DescripcionHistorico::estandar(QStringLiteral("HistoricoTelefono"),
                                            QStringLiteral("Historico de facturas de teléfono"),
                                            QStringLiteral("FacturasTelefono"));
    // There is no FECHA column: each bill has FECHAINICIO and FECHAFIN, and the text column comes
    // before the dates.
    d.columnas = {{QStringLiteral("CODREG"), TipoCampo::Clave},
                  {QStringLiteral("CONCEPTO"), TipoCampo::Texto},
                  {QStringLiteral("FECHAINICIO"), TipoCampo::Fecha},
                  {QStringLiteral("FECHAFIN"), TipoCampo::Fecha},
                  {QStringLiteral("IMPORTE"), TipoCampo::Importe}};
    d.campoImporte = QStringLiteral("IMPORTE");
    d.etiquetas = {
        {"lbltxtNFacturas", "Num facturas:", "lblNfacturas", "Nº facturas almacenadas", 1, 1, U::Cuenta},
        {"lblTxtTotalGastado", "Importe total", "lblTotalGastado", "Importe total de la suma de facturas telefónicas"},
        {"lblTxtGastoMedioDiario", "Gasto medio diario", "lblGastoMedioDiario", "Gasto medio diario", 2},
        {"lblTxtGastoMedioMensual", "Gasto medio mensual", "lblGastoMedioMensual", "Gasto medio mensual", 2},
        {"lblTxtGastoMedioAnual", "Gasto medio anual", "lblGastoMedioAnual", "Gasto medio anual", 2},
        {"lblTxtGastoMedio3Meses", "Gasto medio 3 ult meses", "lblGastoMedio3Meses",
         "Gasto medio en los últimos 3 meses", 0},
    };
    // CalcularTelefono must return its five values in this order: total, daily, monthly, yearly
    // and three-month average.
    d.calcular = calculo(d.campos(),
                         {"lblTotalGastado", "lblGastoMedioDiario", "lblGastoMedioMensual", "lblGastoMedioAnual",
                          "lblGastoMedio3Meses"},
                         CalcularTelefono);
    d.confirmarConversion = false;
    d.abrirEnUltimaSoloLectura = false;
    d.exportacion = {QStringLiteral("Historico de Facturas de Teléfono"),
                     QStringLiteral("Num\tConcepto\tFechaInicio\tFechaFin\tImporte"), d.campos()};
    // blancoInicial is turned off only in this window's export.
    d.exportacion.blancoInicial = false;
    // A window-specific message replaces the standard printing error.
    d.errorImpresion = QStringLiteral("HistoricoTelefono(ProcesoImprimir): Error: No hay ninguna impresora instalada.");
    d.acercaDe = QStringLiteral("Historico de facturas de teléfono. Version 1.0");
    // The Eurocalculadora entry here is named menuEurocalculadora, not the default
    // menuEuroCalculadora, so any lookup by name must use this spelling.
    d.menus = {menuHistorico("&Histórico", "menuHistorico", "&Actualizar cambios", "menuActualizarCambios",
                             "&Configurar impresora", "menuConfigurarImpresora"),
               {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
                borrados() + QList<E>{E::separador(), eurocalculadora("&Eurocalculadora", "menuEurocalculadora"),
                                      E::separador()} +
                    conversionesCelda() + QList<E>{convertirTodo()}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

} // namespace kov::historicos
