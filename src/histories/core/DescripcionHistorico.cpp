/*
 * Builds history window descriptions and the lines of their saved file. `estandar` fills in the
 * usual toolbar keys and menu tree. `entrada` and `quitarEntradas` then walk that tree
 * recursively, treating an entry with empty text as a separator. `campos` and `tipoDe` read the
 * column list. `lineasExportacion` lays out title, summary groups, header and rows, and fetches
 * each summary value through the caller's callback by value-label name.
 */
#include "histories/core/DescripcionHistorico.h"

namespace kov::historicos {

DescripcionHistorico DescripcionHistorico::estandar(const QString& nombre, const QString& titulo,
                                                    const QString& tabla)
{
    DescripcionHistorico d;
    d.nombre = nombre;
    d.titulo = titulo;
    // Defaults to the window name; a caller may overwrite it after `estandar` returns.
    d.nombreErrores = nombre;
    d.tabla = tabla;
    // Seven keys, in this order, each tied to the Orden it runs.
    d.botones = {
        {QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), Orden::Salir},
        {QStringLiteral("Calcular"), QStringLiteral("Calcular datos"), Orden::Calcular},
        {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), Orden::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), Orden::Imprimir},
        {QStringLiteral("Borrar"), QStringLiteral("Borrar registro actual"), Orden::Borrar},
        {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), Orden::Ayuda},
        {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), Orden::AcercaDe},
    };
    using E = EntradaHistorico;
    d.menus = {
        {QStringLiteral("&Historico"), QStringLiteral("menuHistorico"),
         {E{QStringLiteral("&Calcular"), QStringLiteral("menuCalcular"), Orden::Calcular},
          E::separador(),
          E{QStringLiteral("&Actualizar cambios"), QStringLiteral("menuActualizarCambios"), Orden::Actualizar},
          E::separador(),
          E{QStringLiteral("&Guardar"), QStringLiteral("menuGuardar"), Orden::Guardar},
          E::separador(),
          E{QStringLiteral("&Configurar impresion"), QStringLiteral("menuConfigurarImpresion"),
            Orden::ConfigurarImpresora},
          E{QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), Orden::Imprimir},
          E::separador(),
          E{QStringLiteral("&Salir"), QStringLiteral("menuSalir"), Orden::Salir}}},
        {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
         {E{QStringLiteral("&Borrar registro"), QStringLiteral("menuProcesoBorrar"), Orden::Borrar},
          E{QStringLiteral("&Borrar todos los registros"), QStringLiteral("menuBorrarTodosRegistros"),
            Orden::BorrarTodos},
          E::separador(),
          E{QStringLiteral("&Convertir celda a euros"), QStringLiteral("menuConvertirCeldaEuros"),
            Orden::ConvertirCeldaEuros},
          E{QStringLiteral("&Convertir celda a pesetas"), QStringLiteral("menuConvertirCeldaPesetas"),
            Orden::ConvertirCeldaPesetas},
          E{QStringLiteral("&Convertir todo"), QStringLiteral("menuConvertirTodo"), Orden::Ninguna, QString(),
            {E{QStringLiteral("&A euros"), QStringLiteral("menuConvertirTodoEuros"), Orden::ConvertirTodoEuros},
             E{QStringLiteral("&A pesetas"), QStringLiteral("menuConvertirTodoPesetas"),
               Orden::ConvertirTodoPesetas}}},
          E::separador(),
          E{QStringLiteral("&Eurocalculadora"), QStringLiteral("menuEuroCalculadora"), Orden::EuroCalculadora}}},
        {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
         {E{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), Orden::Ayuda},
          E::separador(),
          E{QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Orden::AcercaDe}}},
    };
    return d;
}

// Depth-first search in menu order: the first entry with that name wins, and separators are
// skipped. The result points into the list, so it holds only while that list is not resized.
static EntradaHistorico* buscar(QList<EntradaHistorico>& lista, const QString& nombre)
{
    for (EntradaHistorico& e : lista) {
        if (!e.texto.isEmpty() && e.nombre == nombre)
            return &e;
        if (EntradaHistorico* s = buscar(e.submenu, nombre))
            return s;
    }
    return nullptr;
}

EntradaHistorico* DescripcionHistorico::entrada(const QString& nombreEntrada)
{
    // Menus are searched in order and the pointer returned lives inside `menus`; adding or
    // removing entries afterwards can leave it dangling.
    for (MenuHistorico& m : menus)
        if (EntradaHistorico* e = buscar(m.entradas, nombreEntrada))
            return e;
    return nullptr;
}

static void quitar(QList<EntradaHistorico>& lista, const QStringList& nombres)
{
    // Walks backwards so removeAt never shifts an entry still to be visited; a removed entry takes
    // its submenu with it, while a kept one is searched in turn.
    for (int i = lista.size() - 1; i >= 0; --i) {
        if (!lista[i].texto.isEmpty() && nombres.contains(lista[i].nombre))
            lista.removeAt(i);
        else
            quitar(lista[i].submenu, nombres);
    }
    // No separator first, last or next to another.
    for (int i = lista.size() - 1; i >= 0; --i) {
        // Backwards pass over [S, A, S, S, B, S]: the last S goes, then the S after another S,
        // then the first S, which leaves [A, S, B].
        const bool sep = lista[i].texto.isEmpty();
        if (sep && (i == 0 || i == lista.size() - 1 || lista[i - 1].texto.isEmpty()))
            lista.removeAt(i);
    }
}

void DescripcionHistorico::quitarEntradas(const QStringList& nombresEntradas)
{
    // Only entries are removed; a top-level menu stays even if it ends up empty.
    for (MenuHistorico& m : menus)
        quitar(m.entradas, nombresEntradas);
}

QStringList DescripcionHistorico::campos() const
{
    QStringList c;
    // Field names in column order, which is the table's field order.
    for (const ColumnaHistorico& col : columnas)
        c << col.campo;
    return c;
}

TipoCampo DescripcionHistorico::tipoDe(const QString& campo) const
{
    // Matching ignores case; a field with no column counts as Texto.
    for (const ColumnaHistorico& col : columnas)
        if (col.campo.compare(campo, Qt::CaseInsensitive) == 0)
            return col.tipo;
    return TipoCampo::Texto;
}

QStringList lineasExportacion(const DescripcionHistorico& d, const std::function<QString(const QString&)>& valor,
                              const QStringList& filas)
{
    // Uses the description's own saved-file format.
    return lineasExportacion(d, d.exportacion, valor, filas);
}

QStringList lineasExportacion(const DescripcionHistorico& d, const FormatoExportacion& f,
                              const std::function<QString(const QString&)>& valor, const QStringList& filas)
{
    const QString blanco = QStringLiteral(" ");
    QStringList l;
    if (f.blancoInicial)
        l << blanco;
    l << f.titulo;
    for (int i = 0; i < f.blancosTrasTitulo; ++i)
        l << blanco;
    // The highest group number; since the loop below starts at 1, labels in group 0 are never
    // written.
    int ultimoGrupo = 0;
    for (const EtiquetaHistorico& e : d.etiquetas)
        ultimoGrupo = std::max(ultimoGrupo, e.grupo);
    bool hayResumen = false;
    // Gaps are skipped: with groups 1 and 3, group 1's lines come first, then `blancosEntreGrupos`
    // blanks, then group 3, with no blanks ahead of the first group written.
    for (int g = 1; g <= ultimoGrupo; ++g) {
        QStringList grupo;
        for (const EtiquetaHistorico& e : d.etiquetas)
            if (e.grupo == g)
                grupo << e.texto + QString(std::max(1, e.tabuladores), u'\t') + valor(e.nombreValor);
        if (grupo.isEmpty())
            continue;
        if (hayResumen)
            for (int i = 0; i < f.blancosEntreGrupos; ++i)
                l << blanco;
        l << grupo;
        hayResumen = true;
    }
    // Blanks after the summary appear only when some group was written.
    if (hayResumen)
        for (int i = 0; i < f.blancosTrasResumen; ++i)
            l << blanco;
    // Rows are added as given, with a blank after the header and a closing blank.
    l << f.cabecera << blanco << filas << blanco;
    return l;
}

} // namespace kov::historicos
