#pragma once
// FormularioGuia: the guide window, one class for every list-and-text guide
// (glossary, first aid, myths, virtual mechanic, worn parts, roadside help,
// phone directory, road status). A member is nothing but a DefinicionGuia:
// its names and texts, where its rows come from, the list (and the filter
// list that narrows it), the panes a picked row fills, the lines it saves
// and prints, its toolbar keys and menus. Controls sit in a grid layout,
// each in the cell its definition gives, sized from twips.
#include "kit/ServicioInforme.h"
#include "guides/core/LineasGuias.h"
#include "guides/core/TablaGuia.h"
#include "kit/VentanaComandos.h"

#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace kov::guias {

class FormularioGuia;

// Enter (and the space bar when `tambienEspacio`) on `lista` picks its current
// entry: the entry becomes the selected one, without the list's signals, and
// `accion` runs, as a click or double click on it does. Nothing happens
// without a current entry.
void alPulsarEntrada(QListWidget* lista, std::function<void()> accion, bool tambienEspacio = false);

enum class AccionGuia {
    Nada,
    Salir,               // ProcesoSalir
    Guardar,             // ProcesoGuardar
    Imprimir,            // ProcesoImprimir
    ConfigurarImpresora, // ConfigurarImpresora
    GuardarTodo,         // ProcesoGuardarTodo
    ImprimirTodo,        // ProcesoImprimirTodo
    MostrarTabla,        // the table viewer on the member's table
    Limpiar,             // ProcesoLimpiar
    Ayuda,               // MostrarAyuda
    AcercaDe,            // MostrarAcercaDe
    MarcarTodas,         // ticks every check box
    DesmarcarTodas,      // clears every check box
    Propia,              // the entry's own procedure
};

// A toolbar key; `nombre` is what it is heard as where the tooltip speaks
// of something the guide does not do (empty: the tooltip; see
// kit/BarraHerramientas.h). A key whose action is Nada is heard as doing
// nothing.
struct BotonGuia {
    QString clave;
    QString tooltip;
    AccionGuia accion;
    QString nombre = {};
};

struct EntradaGuia {
    QString texto;  // caption with its "&"; empty: a separator
    QString nombre; // object name (its handler without "_Click")
    AccionGuia accion = AccionGuia::Nada;
    std::function<void(FormularioGuia&)> propia;
    static EntradaGuia separador() { return {}; }
};

struct MenuGuia {
    QString texto;
    QString nombre;
    QList<EntradaGuia> entradas;
};

struct Celda {
    int fila = 0, columna = 0, filas = 1, columnas = 1;
};

// One control: object name, caption (labels and check boxes), tooltip, its
// cell and its designed size in twips (0: as the content needs), and the name
// a screen reader gives a list without a tooltip.
struct ControlGuia {
    QString nombre;
    QString texto;
    QString tooltip;
    Celda celda;
    int ancho = 0, alto = 0;
    QString nombreAccesible;
};

enum class TipoLista {
    Lista,         // list box in table order
    ListaOrdenada, // list box kept in alphabetical order
    Combo,         // drop-down whose text can be typed, table order
    ComboOrdenado, // the same, alphabetical
};

struct ListaGuia {
    ControlGuia control;
    TipoLista tipo = TipoLista::Lista;
    int campo = 1;       // field shown
    int campoClave = -1; // field the picked text is looked up in (-1: campo)
    // No row holding the picked text: "<mensajes>(lstBuscar): Error sin
    // determinar." and the panes keep their texts (otherwise they empty).
    bool errorSinFila = false;
    // Picking opens the row's web address in this field (-1: none).
    int campoDireccion = -1;
};

// A list that narrows the main list to the rows of one value of a field.
struct FiltroGuia {
    ControlGuia control;
    TipoLista tipo = TipoLista::Combo;
    int campo = 1;
    QString todos;        // first entry that shows every row ("" none)
    bool porTramos = false; // one entry per run of equal values (else each value once)
    bool enBusqueda = false; // the look-up matches the filter's value too
};

enum class TipoPanel { Multilinea, MultilineaBarra, Linea, Etiqueta };

struct PanelGuia {
    ControlGuia control;
    TipoPanel tipo = TipoPanel::Multilinea;
    int campo = 2;
    // Builds the pane's text from the found row (default: the field).
    std::function<QString(const Fila&)> componer;
};

struct DefinicionGuia {
    QString nombre;   // registry name and object name ("Mentiras100")
    QString mensajes; // name in its error texts ("100Mentiras")
    QString titulo;
    QString textoEntrada, textoSalida; // INFORMACION entries ("" none)
    QString textoAcercaDe; // help is the kit's "not implemented" notice for every member

    // Rows: a table (read by position, or by these column names), or fixed rows.
    QString tabla;
    QStringList columnas;
    std::function<Filas()> filasFijas;
    QString tablaVisor; // "&Mostrar tabla" opens the viewer on this table

    ListaGuia lista;
    bool hayFiltro = false;
    FiltroGuia filtro;
    QList<PanelGuia> panes;
    QList<ControlGuia> rotulos;  // fixed captions
    QList<ControlGuia> casillas; // check boxes; the last one ticks or clears all
    QList<bool> casillasMarcadas;

    // Lines of one entry (null: saving and printing do nothing).
    std::function<QStringList(const EstadoGuia&, bool impresion)> lineas;
    // Lines of the whole table (null: no save-all or print-all).
    std::function<QStringList(const Filas&)> lineasTodo;
    // A check before saving or printing: the message to show, or "".
    std::function<QString(const EstadoGuia&)> comprobar;
    // The save dialog's failures other than writing are silent.
    bool guardarSilencioso = false;

    QList<BotonGuia> botones;
    QList<MenuGuia> menus;

    // The five keys every guide has, with their tooltips; `limpiar` adds
    // "Limpiar" after "Imprimir" with this tooltip.
    static QList<BotonGuia> botonesComunes(const QString& tooltipLimpiar = QString());
};

class FormularioGuia : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit FormularioGuia(DefinicionGuia definicion, QWidget* padre = nullptr);

    const DefinicionGuia& definicion() const { return def_; }
    // What saving and printing take right now.
    EstadoGuia estado() const;
    QStringList lineas(bool impresion) const;

    void ejecutar(AccionGuia a);
    // Picks an entry of the list or the filter, as a click does.
    void elegir(const QString& texto);
    void elegirFiltro(const QString& texto);

    void ProcesoGuardar();
    void ProcesoImprimir();
    void ConfigurarImpresora();
    void ProcesoGuardarTodo();
    void ProcesoImprimirTodo();
    void ProcesoLimpiar();
    // Reads the rows again and refills the lists; the panes empty.
    void recargar();
    // The member's definition, for members that switch table or captions.
    DefinicionGuia& definicionCambiable() { return def_; }
    QWidget* lista() const { return lista_; }
    QWidget* pane(int i) const { return panes_.value(i); }
    void MostrarAyuda();
    void MostrarAcercaDe();

private:
    void construir();
    QWidget* crearLista(const ControlGuia& c, TipoLista tipo, bool filtro);
    Filas filas() const;
    void cargarLista();
    void rellenarLista(const QStringList& textos);
    void alElegirFiltro();
    void alElegir();
    void ponerPanes(const Fila* fila);
    void marcar(bool si);
    // The member has lines to write and its check passes (else says why).
    bool hayEntrada();
    QString textoDe(QWidget* w) const;

    DefinicionGuia def_;
    informe::ServicioExportacion servicio_;
    QWidget* lista_ = nullptr;
    QWidget* filtro_ = nullptr;
    QList<QWidget*> panes_;
    QList<QCheckBox*> casillas_;
    QString ultimoTodo_;
};

} // namespace kov::guias
