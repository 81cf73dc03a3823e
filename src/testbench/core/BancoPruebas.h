#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The test bench without its window: the filter lists and the conditions
// they set, the sort orders, the make list, the comparison picks and the
// printed lines.
namespace kov::pruebas {

// Fixed texts of the bench.
inline const QString kTodos = QStringLiteral("- ALL -");
inline const QString kTituloImpresion = QStringLiteral(" Historico de consumo");

// One entry of a filter list: its text and the condition it sets on table
// Pruebas (empty: the whole table). Conditions hold only the program's own
// constants; every band is strict, so a limit value falls in no band.
struct EntradaFiltro {
    QString texto;
    QString condicion;
};

struct FiltroCombo {
    QString nombre;         // cbMuestraPrueba
    QString etiquetaNombre; // Label2
    QString etiqueta;       // "Tipo combustible:"
    QString tooltip;        // "" none
    QList<EntradaFiltro> entradas;
};

// The six filter lists in the order they are shown.
const QList<FiltroCombo>& FiltrosCombos();

// The condition for a make picked in the make list: the make as a quoted
// literal, compared without regard to case.
QString CondicionMarca(const QSqlDatabase& db, const QString& marca);

// One entry of "Ordenar por": caption, menu name and ORDER BY terms (empty:
// the table's own order).
struct OrdenPruebas {
    QString texto;
    QString nombre;
    QString orden;
};
const QList<OrdenPruebas>& OrdenesPruebas();

// The make list of the bench: "- ALL -" and the makes, sorted without
// regard to case, each exact spelling once (Seat and SEAT both stay).
QStringList ListaMarcasOrdenada(const QStringList& marcas);

// Removes an entry while the one below it is exactly equal (case and
// accents count), so runs of equal neighbours keep their first entry.
void BorrarDuplicadosLista(QStringList& lista);

// Picking two tests for the comparison.
class SeleccionComparacion {
public:
    enum class Paso {
        MostrarRegistro,  // not comparing: open the record window
        PrimeraSeleccion, // copy into the first slot, ask for another
        SegundaSeleccion, // copy into the second slot, show the comparison
    };
    // "Comparar coches": comparison mode on; a first pick already made is kept.
    void activar() { modo_ = true; }
    // A double-click on a row.
    Paso dobleClic();
    bool modo() const { return modo_; }
    int estado() const { return estado_; }

private:
    bool modo_ = false;
    int estado_ = 0;
};

// The printed listing: title, a blank line, one line per row (the texts of
// columns MARCA..COMBUSTIBLE joined by TABs) and a closing blank line.
QStringList LineasImpresion(const QList<QStringList>& filas);

} // namespace kov::pruebas
