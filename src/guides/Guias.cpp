/*
 * Builds the definitions of eight guide windows and registers one window class per definition.
 * Each definicion function fills a DefinicionGuia with titles, a data table or fixed rows, a
 * selection list, an optional filter, captions, panels, buttons and menus, using the small
 * builders in the anonymous namespace. A menu entry either names a stock AccionGuia for the frame
 * to run or uses AccionGuia::Propia with its own handler. Each generated class hands a freshly
 * built definition to FormularioGuia on construction. The registrations at the end make those
 * classes openable by key.
 */
#include "guides/Guias.h"

#include "base/Autoria.h"
#include "base/Lanzadores.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

namespace kov::guias {

namespace {

// Line break used to join the lines of the about texts and the phone notice, so each line ends in
// a CRLF pair.
const QString kCrLf = QStringLiteral("\r\n");
// Shared tooltips for the search list and the answer panel of Mentiras100 and SOSViaje.
const QString kTooltipLista = QStringLiteral("Seleccione entrada a mostrar información");
const QString kTooltipSolucion = QStringLiteral("Información correspondiente a la entrada seleccionada");

// Builds an entry for a stock action with an empty handler. Entries with their own handler are
// written inline with AccionGuia::Propia and a lambda instead.
EntradaGuia entrada(const char* texto, const char* nombre, AccionGuia a)
{
    return {QString::fromUtf8(texto), QString::fromUtf8(nombre), a, {}};
}

// The file menu every member has: save, printer setup, print, exit.
MenuGuia menuFichero(const char* texto, const char* guardar = "menuGuardar")
{
    return {QString::fromUtf8(texto), QString(),
            {entrada("&Guardar", guardar, AccionGuia::Guardar), EntradaGuia::separador(),
             entrada("&Configurar impresora", "menuConfigurarImpresora", AccionGuia::ConfigurarImpresora),
             entrada("&Imprimir", "menuImprimir", AccionGuia::Imprimir), EntradaGuia::separador(),
             entrada("&Salir", "menuSalir", AccionGuia::Salir)}};
}

// Help menu: the entry texts differ between guides, but the object names are always menuTemasAyuda
// and menuAcercaDe.
MenuGuia menuAyuda(const char* temas, const char* acercaDe)
{
    return {QStringLiteral("&Ayuda"), QString(),
            {entrada(temas, "menuTemasAyuda", AccionGuia::Ayuda), EntradaGuia::separador(),
             entrada(acercaDe, "menuAcercaDe", AccionGuia::AcercaDe)}};
}

// One-entry tools menu, shared by Mentiras100, Mecanico and SOSViaje.
MenuGuia menuMostrarTabla()
{
    return {QStringLiteral("&Herramientas"), QString(),
            {entrada("&Mostrar tabla", "menuMostrarTabla", AccionGuia::MostrarTabla)}};
}

// Control with size 0 by 0 unless given. The tooltip comes before the text here, and rotulo exists
// for captions whose text is always given.
ControlGuia control(const char* nombre, Celda celda, int ancho = 0, int alto = 0, const QString& tooltip = {},
                    const QString& texto = {})
{
    return {QString::fromUtf8(nombre), texto, tooltip, celda, ancho, alto};
}

// Caption control: it is given no size, and its text is converted from UTF-8 like its name.
ControlGuia rotulo(const char* nombre, const char* texto, Celda celda, const QString& tooltip = {})
{
    return {QString::fromUtf8(nombre), QString::fromUtf8(texto), tooltip, celda, 0, 0};
}

// Error text that the Telefonos check returns while no province is selected.
QString textoProvinciaVacia() { return QStringLiteral("ERROR: Seleccione primero una provincia."); }

} // namespace

// Glosario: unlike the other guides, its only panel builds its text from row fields 1 and 2
// through TextoGlosario.
DefinicionGuia definicionGlosario()
{
    DefinicionGuia d;
    // nombre and mensajes hold the same value here and in every guide in this file except
    // Mentiras100.
    d.nombre = d.mensajes = QStringLiteral("Glosario");
    d.titulo = QStringLiteral("Glosario de términos");
    d.textoEntrada = QStringLiteral("Entrada a glosario de terminos");
    d.textoSalida = QStringLiteral("Salida de Glosario de terminos");
    d.textoAcercaDe = QStringLiteral("Glosario de términos versión 1.0");
    d.tabla = QStringLiteral("Glosario");
    // Cells read as row and column, with optional row and column spans: {0, 1} puts the list to
    // the right of the description panel at {0, 0}.
    d.lista.control = control("lstGlosario", {0, 1}, 2415, 5910,
                              QStringLiteral("Terminos del glosario disponibles para seleccionar"));
    PanelGuia p{control("txtDescripcion", {0, 0}, 5415, 5895,
                        QStringLiteral("Descripción del termino seleccionado del glosario")),
                TipoPanel::Multilinea, 2,
                [](const Fila& f) { return TextoGlosario(Campo(f, 1), Campo(f, 2)); }};
    d.panes = {p};
    d.lineas = LineasGlosario;
    d.lineasTodo = LineasGlosarioTodo;
    d.botones = DefinicionGuia::botonesComunes();
    // The save entry is named menuProcesoGuardar here instead of the default menuGuardar.
    d.menus = {menuFichero("&Glosario", "menuProcesoGuardar"),
               {QStringLiteral("&Herramientas"), QString(),
                {entrada("&Guardar todo", "menuGuardarTodo", AccionGuia::GuardarTodo),
                 entrada("&Imprimir todo", "menuImprimirTodo", AccionGuia::ImprimirTodo)}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

DefinicionGuia definicionPrimerosAuxilios()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("PrimerosAuxilios");
    d.titulo = QStringLiteral("Primeros auxilios");
    d.textoEntrada = QStringLiteral("Entrada a primeros auxilios");
    // About text of three CRLF-separated lines, with the author and the email taken from
    // app::Autoria.
    d.textoAcercaDe = QStringLiteral("Primeros auxilios versión 1.0") + kCrLf +
                      QStringLiteral("Autor de los textos: ") + app::Autoria().autor + kCrLf + QStringLiteral("Email: ") +
                      app::Autoria().email;
    d.tabla = QStringLiteral("PrimerosAuxilios");
    // The list spans rows 1 to 5 of column 1, beside the three caption and panel pairs stacked in
    // column 0 at rows 0 to 5. It has no tooltip, so it is given an accessible name.
    d.lista.control = control("lstSucesos", {1, 1, 5, 1}, 3135, 5130);
    d.lista.control.nombreAccesible = QStringLiteral("Sucesos");
    d.rotulos = {rotulo("lblIntroduccion", "Introduccion", {0, 0}), rotulo("lblQueHacer", "Que hacer", {2, 0}),
                 rotulo("lblQueNoHacer", "Que NO hacer", {4, 0})};
    // The number after each panel type is the row field it shows: fields 2, 3 and 4 for the three
    // panels.
    d.panes = {{control("txtIntroduccion", {1, 0}, 4695, 1455, QStringLiteral("Introduccion")),
                TipoPanel::MultilineaBarra, 2, {}},
               {control("txtQueHacer", {3, 0}, 4695, 1455, QStringLiteral("Que hacer")), TipoPanel::MultilineaBarra,
                3, {}},
               {control("txtQueNoHacer", {5, 0}, 4695, 1455, QStringLiteral("Que NO hacer")),
                TipoPanel::MultilineaBarra, 4, {}}};
    d.lineas = LineasPrimerosAuxilios;
    d.lineasTodo = LineasPrimerosAuxiliosTodo;
    d.botones = DefinicionGuia::botonesComunes();
    d.menus = {menuFichero("&Auxilios"),
               {QStringLiteral("&Herramientas"), QString(),
                {entrada("&GuardarTodo", "menuGuardarTodo", AccionGuia::GuardarTodo),
                 entrada("&ImprimirTodo", "menuImprimirTodo", AccionGuia::ImprimirTodo)}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

DefinicionGuia definicionMentiras100()
{
    DefinicionGuia d;
    d.nombre = QStringLiteral("Mentiras100");
    // The messages key differs from the window name here: "100Mentiras" against "Mentiras100".
    d.mensajes = QStringLiteral("100Mentiras");
    d.titulo = QStringLiteral("100 Mentiras del Automóvil");
    d.textoEntrada = QStringLiteral("Entrada a 100 Mentiras del automóvil");
    d.textoSalida = QStringLiteral("Salida de 100 mentiras");
    d.textoAcercaDe = QStringLiteral("100 Mentiras del automóvil. Versión 1.0");
    d.tabla = d.tablaVisor = QStringLiteral("100mentiras");
    d.rotulos = {rotulo("Label1", "Tipo:", {0, 0}), rotulo("Label2", "Mostrar:", {0, 2})};
    d.hayFiltro = true;
    d.filtro.control = control("cbMostrar", {0, 3}, 1575);
    d.filtro.control.nombreAccesible = QStringLiteral("Mostrar");
    d.filtro.tipo = TipoLista::Combo;
    d.filtro.campo = 1;
    d.filtro.todos = QStringLiteral("-TODOS-");
    d.filtro.porTramos = true;
    d.lista.control = control("lstBuscar", {1, 0, 1, 4}, 8055, 2205, kTooltipLista);
    // The list shows field 2 and spans all four columns of row 1.
    d.lista.campo = 2;
    d.lista.errorSinFila = true;
    // Two panels: field 3 as multiline text below the list, and field 1 as a label in row 0,
    // column 1, right after the "Tipo:" caption.
    d.panes = {{control("txtSolucion", {2, 0, 1, 4}, 8055, 1215, kTooltipSolucion), TipoPanel::Multilinea, 3, {}},
               {control("lblTipo", {0, 1}, 1575, 255, QStringLiteral("Tipo")), TipoPanel::Etiqueta, 1, {}}};
    d.lineas = LineasMentiras;
    d.botones = DefinicionGuia::botonesComunes();
    d.menus = {menuFichero("&Mentiras"), menuMostrarTabla(), menuAyuda("&Temas de Ayuda", "&AcercaDe")};
    // menuFichero leaves the menu name empty, so the first menu is named here.
    d.menus[0].nombre = QStringLiteral("mentiras");
    return d;
}

DefinicionGuia definicionMecanico()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("Mecanico");
    d.titulo = QStringLiteral("Mecanico virtual");
    d.textoEntrada = QStringLiteral("Entrada a mecánico virtual");
    d.textoSalida = QStringLiteral("Salida de mecánico virtual");
    d.textoAcercaDe = QStringLiteral("Mecanico virtual versión 1.0") + kCrLf +
                      QStringLiteral("Textos: equipo de redacción de Kovalis") + kCrLf +
                      QStringLiteral("Programación: ") + app::Autoria().autor;
    d.tabla = d.tablaVisor = QStringLiteral("Mecanico");
    d.rotulos = {rotulo("lblTipoAveria", "Tipo de avería", {0, 0}, QStringLiteral("Tipos de averia")),
                 rotulo("lblSintomas", "Sintomas", {0, 1}, QStringLiteral("Sintomas observados")),
                 rotulo("lblCausas", "Causas", {2, 0, 1, 2}, QStringLiteral("Causas posibles")),
                 rotulo("lblSolucion", "Solución", {4, 0, 1, 2}, QStringLiteral("Solución posible"))};
    d.hayFiltro = true;
    d.filtro.control = control("lstTipoAveria", {1, 0}, 1335, 1230,
                               QStringLiteral("Seleccione tipo de averia entre los distintos tipos posibles"));
    // The filter is a sorted list of field 1 in column 0, and enBusqueda is set for it. The
    // symptom list of field 2 sits beside it in column 1.
    d.filtro.tipo = TipoLista::ListaOrdenada;
    d.filtro.campo = 1;
    d.filtro.enBusqueda = true;
    d.lista.control = control(
        "lstSintomas", {1, 1}, 6615, 1230,
        QStringLiteral("Seleccione el sintomas observado que mas se le parezca entre los posibles aqui introducidos"));
    d.lista.campo = 2;
    // Single-line panels for fields 3 and 4, each spanning both columns under its caption.
    d.panes = {{control("txtCausas", {3, 0, 1, 2}, 8055, 495, QStringLiteral("Causas posibles")), TipoPanel::Linea, 3,
                {}},
               {control("txtSolucion", {5, 0, 1, 2}, 8055, 495, QStringLiteral("Solución posible")), TipoPanel::Linea,
                4, {}}};
    // Mecanico, PiezasMal and Telefonos wrap their line builders in a lambda that ignores the
    // second argument.
    d.lineas = [](const EstadoGuia& e, bool) { return LineasMecanico(e); };
    d.botones = DefinicionGuia::botonesComunes();
    d.menus = {menuFichero("&Mecanico"), menuMostrarTabla(), menuAyuda("&Temas de ayuda", "&Acerca de")};
    return d;
}

DefinicionGuia definicionPiezasMal()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("PiezasMal");
    d.titulo = QStringLiteral("Piezas en mal estado");
    d.textoEntrada = QStringLiteral("Entrada a piezas en mal estado");
    d.textoSalida = QStringLiteral("Salida de piezas en mal estado");
    d.textoAcercaDe = QStringLiteral("Piezas en mal estado. Version 1.0");
    // PiezasMal sets fixed rows and no table name, and its selector is a combo with no height.
    d.filasFijas = FilasPiezas;
    d.lista.control = control("Seccion", {0, 0}, 2295, 0, QStringLiteral("Sección"));
    d.lista.tipo = TipoLista::Combo;
    d.rotulos = {rotulo("lblSintomas", "Sintomas en mal estado", {1, 0}),
                 rotulo("lblConsecuencias", "Consecuencias", {3, 0})};
    d.panes = {{control("txtSintomas", {2, 0}, 6495, 1695, QStringLiteral("Sintomas en mal estado")),
                TipoPanel::MultilineaBarra, 2, {}},
               {control("txtConsecuencias", {4, 0}, 6495, 1695, QStringLiteral("Consecuencias")),
                TipoPanel::MultilineaBarra, 3, {}}};
    d.lineas = [](const EstadoGuia& e, bool) { return LineasPiezasMal(e); };
    // The common buttons here are given the "Limpiar entrada de datos" text, matching the Limpiar
    // entry in the tools menu.
    d.botones = DefinicionGuia::botonesComunes(QStringLiteral("Limpiar entrada de datos"));
    d.menus = {menuFichero("&Piezas"),
               {QStringLiteral("&Herramientas"), QString(),
                {entrada("&Limpiar campos", "menuLimpiar", AccionGuia::Limpiar)}},
               menuAyuda("&Temas de Ayuda", "&Acerca de")};
    return d;
}

DefinicionGuia definicionSOSViaje()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("SOSViaje");
    d.titulo = QStringLiteral("SOS Viaje");
    d.textoEntrada = QStringLiteral("Entrada a SOS viaje");
    d.textoSalida = QStringLiteral("Salida de SOS viaje");
    d.textoAcercaDe = QStringLiteral("SOS Viaje. Version 1.1");
    d.tabla = d.tablaVisor = QStringLiteral("SOS");
    d.lista.control = control("lstBuscar", {0, 0}, 3975, 2205, kTooltipLista);
    d.lista.errorSinFila = true;
    d.panes = {{control("txtSolucion", {1, 0}, 3975, 1215, kTooltipSolucion), TipoPanel::Multilinea, 2, {}}};
    d.lineas = LineasSOS;
    d.botones = DefinicionGuia::botonesComunes();
    d.menus = {menuFichero("&SOS"), menuMostrarTabla(), menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

QString TextoFaltanTelefonos()
{
    return QStringLiteral("Los números de teléfono que aparezcan erroneos o bien si se desea") + kCrLf +
           QStringLiteral("enviar los numeros de mas provincias, puede hacerse mediante email") + kCrLf +
           QStringLiteral("a ") + app::Autoria().email + QStringLiteral(" y aparecerán en la siguiente versión.");
}

DefinicionGuia definicionTelefonos()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("Telefonos");
    d.titulo = QStringLiteral("Teléfonos");
    d.textoEntrada = QStringLiteral("Entrada a teléfonos de interés");
    d.textoSalida = QStringLiteral("Salida de teléfonos de interés");
    d.textoAcercaDe = QStringLiteral("Teléfonos de Interés versión 1.3.");
    d.tabla = d.tablaVisor = QStringLiteral("Telefonos");
    // Seventeen columns, indices 0 through 16.
    for (int c = 0; c <= 16; ++c)
        d.columnas << ColumnaTelefonos(c);
    const QString tooltip = QStringLiteral("Selección de provincia a mostrar números de teléfono");
    d.rotulos = {rotulo("lblProvincia", "Provincia:", {0, 0}, tooltip)};
    d.lista.control = control("cbProvincia", {0, 1}, 2500, 0, tooltip);
    d.lista.tipo = TipoLista::ComboOrdenado;
    // Box names are picked by caption index, so RotulosTelefonos may return at most fifteen
    // captions, and CamposTelefonos must have at least as many entries.
    static const char* const nombres[] = {
        "lblAsistenciaRuta", "lblInformacionTrafico", "lblRAC",        "lblPoliciaAutonomica", "lblPoliciaNacional",
        "lblPoliciaMunicipal", "lblGuardiaCivil",     "lblInformacionCiudadana", "lblHospital", "lblBomberos",
        "lblCruzRoja",       "lblDYA",               "lblOficinaTurismo", "lblTodasEmergencias", "lblITV"};
    const QStringList rotulos = RotulosTelefonos();
    const QList<int> campos = CamposTelefonos();
    // Caption i goes to row i + 1 of column 0 and is named Label2, Label3 and so on. Its value
    // label goes beside it in column 1 and shows field campos[i].
    for (int i = 0; i < rotulos.size(); ++i) {
        d.rotulos << ControlGuia{QStringLiteral("Label%1").arg(i + 2), rotulos.at(i), {}, {i + 1, 0}, 0, 0};
        d.panes << PanelGuia{control(nombres[i], {i + 1, 1}, 2500, 255, rotulos.at(i)), TipoPanel::Etiqueta,
                             campos.at(i), {}};
    }
    d.lineas = [](const EstadoGuia& e, bool) { return LineasTelefonos(e); };
    // Returns the province error only when the selection is empty, and an empty string otherwise.
    d.comprobar = [](const EstadoGuia& e) { return e.seleccion.isEmpty() ? textoProvinciaVacia() : QString(); };
    d.botones = DefinicionGuia::botonesComunes(QStringLiteral("Limpiar datos "));
    d.menus = {menuFichero("&Telefonos"),
               {QStringLiteral("&Herramientas"), QString(),
                {entrada("&Limpiar datos", "menuLimpiar", AccionGuia::Limpiar),
                 entrada("&Mostrar tabla", "menuMostrarTabla", AccionGuia::MostrarTabla)}},
               {QStringLiteral("&Internet"), QString(),
                {{QStringLiteral("&Paginas amarillas"), QStringLiteral("menuPaginasAmarillas"), AccionGuia::Propia,
                  [](FormularioGuia&) { AbrirGuiaEmpresas(); }},
                 {QStringLiteral("&Paginas blancas"), QStringLiteral("menuPaginasBlancas"), AccionGuia::Propia,
                  [](FormularioGuia&) { AbrirGuiaParticulares(); }}}},
               {QStringLiteral("&Ayuda"), QString(),
                {entrada("&Temas de Ayuda", "menuTemasAyuda", AccionGuia::Ayuda), EntradaGuia::separador(),
                 {QStringLiteral("&Faltan telefonos o incorrectos"), QStringLiteral("MenuFaltan"), AccionGuia::Propia,
                  [](FormularioGuia& v) { ui::Mensaje(TextoFaltanTelefonos(), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, &v); }},
                 entrada("&Acerca De", "menuAcercaDe", AccionGuia::AcercaDe)}}};
    return d;
}

DefinicionGuia definicionEstadoCarreteras()
{
    DefinicionGuia d;
    d.nombre = d.mensajes = QStringLiteral("EstadoCarreteras");
    d.titulo = QStringLiteral("Estado de las Carreteras");
    d.textoEntrada = QStringLiteral("Entrada a estado carreteras");
    d.textoAcercaDe = QStringLiteral("Estado de las Carreteras versión 1.0");
    d.tabla = QStringLiteral("EstadoCarreteras");
    // The region list spans six rows, beside the six check boxes placed at rows 0 to 5 of column
    // 1.
    d.lista.control = control("lstAutonomias", {0, 0, 6, 1}, 3000, 2600,
                              QStringLiteral("Seleccione una autonomía de la lista mostrada"));
    d.lista.tipo = TipoLista::ListaOrdenada;
    d.lista.campoDireccion = 2;
    struct Casilla {
        const char* nombre;
        const char* texto;
        const char* tooltip;
        bool marcada;
    };
    // Initial states: the first three boxes start checked, and the rest, including "Todas", start
    // unchecked.
    static const Casilla casillas[] = {
        {"chkMetereologia", "Metereología", "Mostrar incidencias metereológicas", true},
        {"chkObras", "Obras", "Mostrar incidencias de obras", true},
        {"chkPuertosMontaña", "Puertos Montaña", "Mostrar incidencias en puertos de montaña", true},
        {"chkRetenciones", "Retenciones", "Mostrar incidencias de retenciones y atascos", false},
        {"chkViasConos", "Vias con conos", "Mostrar incidencias de vias con conos", false},
        {"chkTodas", "Todas", "Marcar todas las casillas", false}};
    // The count of 6 matches the six entries of casillas.
    for (int i = 0; i < 6; ++i) {
        d.casillas << ControlGuia{QString::fromUtf8(casillas[i].nombre), QString::fromUtf8(casillas[i].texto),
                                  QString::fromUtf8(casillas[i].tooltip), {i, 1}, 0, 0};
        d.casillasMarcadas << casillas[i].marcada;
    }
    // The two fixed pages of the link table, read as the window opens.
    const UrlsEstado urls = CargarUrl(LeerFilas(QStringLiteral("datosurl")));
    // Makes a handler that keeps its own copy of the URL. A URL that is blank after trimming shows
    // the no-address notice instead of opening.
    auto abrir = [](const QString& url) {
        return [url](FormularioGuia& v) {
            if (url.trimmed().isEmpty())
                ui::Mensaje(TextoSinDireccion(), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, &v);
            else
                AbrirUrl(url);
        };
    };
    d.botones = DefinicionGuia::botonesComunes();
    // The second and third common buttons, like the Procesar menu entry, get AccionGuia::Nada in
    // this guide.
    d.botones[1].accion = d.botones[2].accion = AccionGuia::Nada;
    d.menus = {{QStringLiteral("&Estado"), QString(),
                {entrada("&Procesar", "menuProcesar", AccionGuia::Nada), EntradaGuia::separador(),
                 entrada("&Salir", "menuSalir", AccionGuia::Salir)}},
               {QStringLiteral("&Herramientas"), QString(),
                {entrada("&Marcar todas", "menuMarcarTodas", AccionGuia::MarcarTodas),
                 entrada("&Desmarcar todas", "menuDesmarcarTodas", AccionGuia::DesmarcarTodas),
                 EntradaGuia::separador(),
                 {QStringLiteral("&Trafico Pais Vasco"), QStringLiteral("mostrarUrlN2"), AccionGuia::Propia,
                  abrir(urls.url2)},
                 {QStringLiteral("&Trafico estado español"), QStringLiteral("menuMostrarUrl1"), AccionGuia::Propia,
                  abrir(urls.url1)}}},
               menuAyuda("&Temas de Ayuda", "&Acerca De")};
    return d;
}

// The registered windows: each member is the frame over its definition.
#define KOV_GUIA(Clase, funcion)                                                                                      \
    class Clase : public FormularioGuia {                                                                             \
    public:                                                                                                           \
        explicit Clase(QWidget* p = nullptr) : FormularioGuia(funcion(), p) {}                                        \
    };
// Each constructor builds its definition anew, so per-window data such as the EstadoCarreteras
// link table is read once for every window opened.
KOV_GUIA(Glosario, definicionGlosario)
KOV_GUIA(PrimerosAuxilios, definicionPrimerosAuxilios)
KOV_GUIA(Mentiras100, definicionMentiras100)
KOV_GUIA(Mecanico, definicionMecanico)
KOV_GUIA(PiezasMal, definicionPiezasMal)
KOV_GUIA(SOSViaje, definicionSOSViaje)
KOV_GUIA(Telefonos, definicionTelefonos)
KOV_GUIA(EstadoCarreteras, definicionEstadoCarreteras)
#undef KOV_GUIA

} // namespace kov::guias

// Registers each class under a key and a title. The keys match the names passed to
// RegistroVentanas::abrir, such as "MultasCab" in Multas.cpp.
KOV_REGISTRAR_VENTANA(kov::guias::Glosario, "Glosario", "Glosario de términos");
KOV_REGISTRAR_VENTANA(kov::guias::PrimerosAuxilios, "PrimerosAuxilios", "Primeros auxilios");
KOV_REGISTRAR_VENTANA(kov::guias::Mentiras100, "Mentiras100", "100 Mentiras del Automóvil");
KOV_REGISTRAR_VENTANA(kov::guias::Mecanico, "Mecanico", "Mecanico virtual");
KOV_REGISTRAR_VENTANA(kov::guias::PiezasMal, "PiezasMal", "Piezas en mal estado");
KOV_REGISTRAR_VENTANA(kov::guias::SOSViaje, "SOSViaje", "SOS Viaje");
KOV_REGISTRAR_VENTANA(kov::guias::Telefonos, "Telefonos", "Teléfonos");
KOV_REGISTRAR_VENTANA(kov::guias::EstadoCarreteras, "EstadoCarreteras", "Estado de las Carreteras");
