/*
 * Builds the menu categories, each a fixed array of NumLineas lines, where every line pairs a
 * caption and tooltip with a process number. Gestion, Historicos, Utiles and Ayuda come from
 * inline tables through fija. The link categories come from kCategoriasEnlaces, where the captions
 * and tooltips are looked up by keys built from a prefix and a running number. CrearCategoria
 * chooses the builder from the IdCategoria and then blanks the texts of every line that has
 * nowhere to go. CategoriaDeSeccionInicio maps a start-section name to its category.
 */
#include "app/Categorias.h"

#include "app/Procesos.h"
#include "base/Enlaces.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"

namespace kov::app {

namespace {

// One row of an inline table, held as raw literals until fija converts it to QString.
struct LineaFija {
    const char* titulo;
    const char* ayuda;
    int16_t proceso;
};

// The name is decoded as Latin-1, while titles and tooltips are decoded as UTF-8 because the
// literals contain accented letters. The std::array parameter ties each table to NumLineas rows,
// and rows are copied by index, so a row's position is its line slot.
Categoria fija(const char* nombre, const char* titulo, const char* ayuda, MenuVentana menu,
               const std::array<LineaFija, NumLineas>& lineas)
{
    Categoria c;
    c.nombre = QString::fromLatin1(nombre);
    c.titulo = QString::fromUtf8(titulo);
    c.ayuda = QString::fromUtf8(ayuda);
    c.menu = menu;
    for (int i = 0; i < NumLineas; ++i) {
        c.lineas[i].titulo = QString::fromUtf8(lineas[i].titulo);
        c.lineas[i].ayuda = QString::fromUtf8(lineas[i].ayuda);
        c.lineas[i].proceso = lineas[i].proceso;
    }
    return c;
}

// An empty slot with no caption, no tooltip and process 0. The tables use it to keep later rows at
// fixed positions.
constexpr LineaFija kVacia{"", "", 0};

Categoria gestion()
{
    Categoria c = fija(
        "PonerLineasGestion", "  Gestión", "Herramientas diversas de Kovalis", MenuVentana::Gestion,
        {{
            {"Amortización diesel-gasolina",
             "Calculo de los km que hay que hacerle a un coche diesel para amortizar su equivalente en gasolina", 1},
            {"Distancia y gasto en viaje",
             "Distancia y gasto en carburante en un viaje entre provincias del estado español", 114},
            {"Relaciones de marchas", "Calculos de las relaciones de marchas", 84},
            {"Rentabilidad kilometraje pagado",
             "Calculo de la rentabilidad del kilometraje pagado por razones de trabajo", 59},
            {"Calculo de consumo parcial", "Calculo del consumo parcial aproximado respecto al total conocido", 85},
            {"Calculo neumáticos", "Mediciones de calculos sobre neumáticos", 199},
            kVacia,
            {"Banco de pruebas", "Acceso a los datos del banco de pruebas", 47},
            {"Base de datos de coches", "Acceso a la base de datos de coches", 30},
            {"Datos de Pruebas propias", "Datos de pruebas propias diversas realizadas", 197},
            {"Mecanico virtual", "Mecanico virtual de diagnostico de averias mas comunes", 198},
            {"Piezas en mal estado", "Utilidad sobre las consecuencias de las piezas en mal estado", 86},
            {"Curvas de potencia", "Análisis de las curvas de potencia", 58},
            {"Comparativa rendimientos", "Comparativa detallada de los rendimientos de dos coches", 201},
            {"Asesor de multas", "", 202},
            {"SOS Viaje", "Solución a emergencias varias en viaje", 90},
            {"Primeros auxilios", "Asistente para primeros auxilios por accidentes varios", 209},
            {"Estado de las carreteras",
             "Estado e incidencias de las carreteras, autovias y autopistas segun autonomías", 210},
            {"Códigos EOBD/OBD2",
             "Mostrar descripción de un código de error estandar OBD2 devuelto por la centralita del coche", 54},
            {"Scanner diagnosticos OBD2",
             "Software de acceso a cualquier centralita compatible OBD2 (módulo en fase de implementación)", 55},
        }});
    // Row 14 is "Asesor de multas". Its tooltip depends on ModoAvanzado at the moment the category
    // is built, so a category built before the mode changes keeps the old text.
    c.lineas[14].ayuda = estado().ModoAvanzado
        ? QStringLiteral("Asesoria legal sobre multas")
        : QStringLiteral("Asesoria legal sobre multas (opción no disponible por el momento)");
    return c;
}

Categoria historicos()
{
    // Seven empty slots keep the last two rows ("Informe históricos" and "Evolución combustibles")
    // at the end of the block.
    return fija("PonerLineasHistoricos", "  Históricos",
                "Secciones variadas de históricos y procesos totales sobre ellos", MenuVentana::Historicos,
                {{
                    {"Avisos de mantenimiento", "Histórico de avisos recordatorios de mantenimiento a realizar", 45},
                    {"Consumos", "Histórico y estadísticas de consumos", 2},
                    {"Gastos váriados", "Históricos de gastos variados no clasificados en anteriores", 89},
                    {"Kilómetraje de trabajo pagado",
                     "Histórico de los kilómetros realizados para la empresa y pagados por ella", 60},
                    {"Mantenimiento realizado", "Histórico de mantenimiento realizado", 26},
                    {"Otas o parkings", "Historico de costes de aparcamientos en OTAs y parkings de pago", 62},
                    {"Peajes en autopistas", "Historico de peajes pagados en autopistas", 61},
                    {"Rutas realizadas", "Histórico de rutas realizadas", 46},
                    {"Seguros o impuestos", "Histórico de costes de seguros e impuestos diversos pagados", 57},
                    {"Tuning", "Histórico sobre tuning y preparaciones varias", 204},
                    {"Fácturas de teléfono", "Histórico de todas las facturas teléfonicas", 206},
                    kVacia,
                    kVacia,
                    kVacia,
                    kVacia,
                    kVacia,
                    kVacia,
                    kVacia,
                    {"Informe históricos", "Informe total en base a los históricos", 63},
                    {"Evolución combustibles",
                     "Evolución del precio del combustible según datos almacenados en la base de datos de historicos de "
                     "consumos",
                     203},
                }});
}

Categoria utiles()
{
    return fija(
        "PonerLineasUtiles", "  Utiles", "Utiles variados y herramientas de interès", MenuVentana::Utiles,
        {{
            {"Editor", "Editor de textos", 8},
            {"Calculadora", "Calculadora básica", 9},
            {"Eurocalculadora", "Eurocalculadora de conversión euro-pesetas", 10},
            {"Calcular potencia fiscal", "Calcular la potencia fiscal del vehículo", 33},
            {"Relacion peso/potencia", "Establece la comparativa de relacion peso/potencia entre dos coches", 34},
            {"Asesor de compra de coche", "Asesor orientativo cara a elejir el coche que desea comprar", 208},
            {"Simulador crédito", "Simulador de petición de crédito bancario", 4},
            {"Simulador importe disponible", "Simulador de pago mensual al mes y crédito disponible final", 5},
            {"Simulador inversión", "Simulador de inversión según capital, interés y años", 6},
            {"Simulador consumo medio", "Simulador de consumo medio según litros y kilómetros realizados", 7},
            {"Calculos de Rendimientos", "Calculos varios sobre rendimientos de coches", 87},
            {"Consumo medio genérico", "Calculo del consumo medio genérico de un coche medio de 1600cc y 100cv", 91},
            {"Glosario de términos", "Glosario de términos relacionados con el motor", 207},
            {"Teléfonos de interés", "Teléfonos de interés ordenados por provincias", 128},
            {"Test de alcohol en sangre",
             "Test práctico para medir aproximádamente el nivel posible de alcohol en sangre", 156},
            {"100 Mentiras del automóvil", "Las 100 mentiras mas habladas sobre el automóvil", 211},
            {"Mini Gestión BD", "Mini Gestión simplificada de bases de datos de agenda, libros y musica", 205},
            {"Asistente de SQL", "Asistente para instrucciones en SQL", 50},
            {"SQL Directo", "Entrada directa de sentencias SQL", 49},
            {"Utiles bases de datos", "Utiles para mantenimiento de bases de datos", 3},
        }});
}

Categoria ayuda()
{
    Categoria c = fija(
        "PonerLineasAyuda", "  Ayuda", "Temas variados de ayuda y utiles diversos", MenuVentana::Ayuda,
        {{
            {"Temas de Ayuda", "Temas de ayuda y manejo de la aplicación", 23},
            {"Betatesters", "Betatesters que han cooperado en la aplicación", 24},
            {"Colaboradores", "Personas que han colaborado en esta aplicación", 51},
            {"Recomendaciones", "Recomendaciones otorgadas y menciones varias", 25},
            {"Compatibilidades y requisitos",
             "Muestra lista de compatibilidad con distintos software y hardware y requisitos minimos para ejecutarse "
             "correctamente",
             200},
            kVacia,
            {"Soporte", "Soporte técnico de la aplicación", 52},
            {"Garantía de la aplicación", "Explicación sobre lo que el autor garantiza en la aplicación Kovalis", 116},
            {"Nomenclatura números versión",
             "Explicación sobre el significado de los números de versión utilizados", 115},
            {"Buscar nueva versión Kovalis", "Busca si hay disponible alguna nueva versión para Kovalis", 31},
            {"Web de Kovalis", "", 19},
            {"Norvelo", "", 20},
            {"Precios combustibles", "", 21},
            kVacia,
            {"Buscadores", "Buscadores de contenido", 35},
            {"Buscador de coches", "Buscador de los distintos modelos de coche", 36},
            kVacia,
            {"Enviar email", "Utilidad para enviar email", 22},
            kVacia,
            {"Acerca De", "Acerca de la aplicación", 27},
        }});
    // Rows 10 to 12 have empty tooltips in the table. Their tooltips are built here with addresses
    // from Enlaces, read each time the category is built. Because rows are addressed by index,
    // moving a table row breaks these lines.
    c.lineas[10].ayuda = QStringLiteral("Página web de la aplicación Kovalis - ") + DireccionWebAplicacion();
    c.lineas[11].ayuda = QStringLiteral("Webs del dominio ") + DominioPortal();
    c.lineas[12].ayuda = QStringLiteral("Precios de los distintos combustibles - ") + DireccionWebCarburantes();
    // Ayuda is the only category that sets conCombo.
    c.conCombo = true;
    return c;
}

// A link category. prefijo and primeraClave generate one link key per line, and procesos gives
// each line's process number, where 0 fills the slots of pages with fewer links.
struct CategoriaEnlaces {
    const char* nombre;
    const char* titulo;
    const char* ayuda;
    MenuVentana menu;
    const char* prefijo;
    int primeraClave;
    std::array<int16_t, NumLineas> procesos;
};

// Entries must follow the order of IdCategoria from Webs onwards, because CrearCategoria indexes
// this array by id minus Webs. The second pages of webs, brands and insurers start at key 21,
// which continues the numbering of their first pages.
const CategoriaEnlaces kCategoriasEnlaces[] = {
    {"PonerLineasWebs", "  Webs 1", "Acceso a las principales webs mas importantes de coches", MenuVentana::Internet,
     "web", 1, {11, 12, 13, 14, 15, 16, 17, 18, 28, 29, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}},
    {"PonerLineasWebs2", "  Webs 2", "Acceso a las principales webs mas importantes de coches", MenuVentana::Internet,
     "web", 21, {139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 155, 0, 0, 0, 151, 152, 153, 154}},
    {"PonerLineasForos", "  Foros - News", "Foros y areas de las news relacionados con el mundo del motor",
     MenuVentana::Internet, "foro", 1,
     {37, 41, 38, 39, 40, 53, 113, 132, 133, 135, 136, 137, 138, 48, 0, 0, 0, 0, 0, 0}},
    {"PonerLineasChats", "  Chats - IRC", "Chats y canales del irc relacionados con el mundo del motor",
     MenuVentana::Internet, "chat", 1, {42, 117, 43, 112, 129, 130, 131, 134, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"PonerLineasMarcas", "  Marcas 1", "Acceso a las webs de las principales marcas de coches", MenuVentana::Seguros,
     "marca", 1, {92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
    {"PonerLineasMarcas2", "  Marcas 2", "Acceso a las webs de las principales marcas de coches",
     MenuVentana::Seguros, "marca", 21,
     {157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176}},
    {"PonerLineasSeguros", "  Seguros 1", "Acceso a las webs de las principales compañias aseguradoras",
     MenuVentana::Seguros, "seguro", 1, {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}},
    {"PonerLineasSeguros2", "  Seguros 2", "Acceso a las webs de las principales compañias aseguradoras",
     MenuVentana::Seguros, "seguro", 21,
     {177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196}},
};

Categoria enlaces(const CategoriaEnlaces& d)
{
    Categoria c;
    c.nombre = QString::fromLatin1(d.nombre);
    c.titulo = QString::fromUtf8(d.titulo);
    c.ayuda = QString::fromUtf8(d.ayuda);
    c.menu = d.menu;
    for (int i = 0; i < NumLineas; ++i) {
        const QString clave =
            QString::fromLatin1(d.prefijo) + QStringLiteral("%1").arg(d.primeraClave + i, 2, 10, QLatin1Char('0'));
        // Caption and tooltip are both looked up by the same key. If the key has no address,
        // LineaConDestino later blanks them.
        c.lineas[i].titulo = TituloUrl(clave);
        c.lineas[i].ayuda = DescripcionUrl(clave);
        c.lineas[i].proceso = d.procesos[i];
    }
    return c;
}

} // namespace

// A line that looks like a link must lead somewhere: one whose number has
// no action, or whose link key has no address, shows neither caption nor
// tooltip (a click on it still reaches the dispatcher).
bool LineaConDestino(const LineaCategoria& l)
{
    // Non-link actions always count as having a destination. A link counts only when its address
    // is non-empty after trimming, so an address made only of whitespace counts as missing.
    const AccionProceso& a = AccionDeProceso(l.proceso);
    if (a.tipo == TipoAccion::Ninguna)
        return false;
    return a.tipo != TipoAccion::Enlace || !DireccionUrl(a.destino).trimmed().isEmpty();
}

// Ids other than the four fixed categories fall to the default branch. This requires the id to lie
// between Webs and the end of kCategoriasEnlaces.
Categoria CrearCategoria(IdCategoria id)
{
    Categoria c;
    switch (id) {
    case IdCategoria::Gestion: c = gestion(); break;
    case IdCategoria::Historicos: c = historicos(); break;
    case IdCategoria::Utiles: c = utiles(); break;
    case IdCategoria::Ayuda: c = ayuda(); break;
    default: c = enlaces(kCategoriasEnlaces[static_cast<int>(id) - static_cast<int>(IdCategoria::Webs)]); break;
    }
    // The blanking applies to the fixed categories too. It clears only the texts and keeps
    // proceso, so the line keeps its process number.
    for (LineaCategoria& l : c.lineas)
        if (!LineaConDestino(l)) {
            l.titulo.clear();
            l.ayuda.clear();
        }
    return c;
}

// Comparisons are exact and case-sensitive. Any other name, including an empty one, falls back to
// Gestion. "SegurosMarcas" opens the Seguros category and "ForosChatsWebs" opens Foros.
IdCategoria CategoriaDeSeccionInicio(const QString& seccion)
{
    if (seccion == QLatin1String("Historicos"))
        return IdCategoria::Historicos;
    if (seccion == QLatin1String("Utiles"))
        return IdCategoria::Utiles;
    if (seccion == QLatin1String("SegurosMarcas"))
        return IdCategoria::Seguros;
    if (seccion == QLatin1String("ForosChatsWebs"))
        return IdCategoria::Foros;
    if (seccion == QLatin1String("Ayuda"))
        return IdCategoria::Ayuda;
    return IdCategoria::Gestion;
}

} // namespace kov::app
