/*
 * Builds the test bench's fixed filter and sort tables and returns them, along with helpers for
 * the make filter, the make list, the comparison picks and the printed listing. The two tables are
 * built once, on the first call, and every later call returns a reference to that same list.
 * Filter conditions are SQL text made only from the program's constants, except the make:
 * CondicionMarca passes it through bd::literalSql. The make list has to be sorted before
 * BorrarDuplicadosLista runs, because that function only merges equal neighbours.
 */
#include "testbench/core/BancoPruebas.h"

#include "base/BaseDatos.h"

#include <algorithm>

namespace kov::pruebas {

namespace {

// COLLATE NOCASE matches a stored value in any case; valor("Diesel", "COMBUSTIBLE", "DIESEL") sets
// COMBUSTIBLE = 'DIESEL' COLLATE NOCASE.
EntradaFiltro valor(const QString& texto, const QString& columna, const QString& v)
{
    // v is one of the fixed upper-case values of the table below.
    return {texto, QStringLiteral("%1 = '%2' COLLATE NOCASE").arg(columna, v)};
}

// The condition is used exactly as entre, mayor or menor built it, with no quoting.
EntradaFiltro banda(const QString& texto, const QString& condicion) { return {texto, condicion}; }

} // namespace

const QList<FiltroCombo>& FiltrosCombos()
{
    // The lambda runs only on the first call (a function-local static), so later calls share one
    // list and never rebuild it.
    static const QList<FiltroCombo> combos = [] {
        const QString todos = kTodos;
        const QString pot = QStringLiteral("POTENCIAOFICIAL");
        const QString vel = QStringLiteral("VELMAXOFICIAL");
        const QString a100 = QStringLiteral("ACEL0100KM");
        const QString a1000 = QStringLiteral("ACEL01000M");
        // %1 appears twice, so entre(POTENCIAOFICIAL, 100, 150) gives (POTENCIAOFICIAL > 100) AND
        // (POTENCIAOFICIAL < 150); a power of exactly 150 falls in neither 100<P<150 nor
        // 150<P<200.
        const auto entre = [](const QString& c, int a, int b) {
            return QStringLiteral("(%1 > %2) AND (%1 < %3)").arg(c).arg(a).arg(b);
        };
        const auto mayor = [](const QString& c, int a) { return QStringLiteral("(%1 > %2)").arg(c).arg(a); };
        const auto menor = [](const QString& c, int a) { return QStringLiteral("(%1 < %2)").arg(c).arg(a); };
        const QString comb = QStringLiteral("COMBUSTIBLE");
        const QString tipo = QStringLiteral("TIPO");
        // The first entry of each list has an empty condition and stands for the whole table; the
        // lists appear here in the order they are shown.
        return QList<FiltroCombo>{
            {QStringLiteral("cbMuestraPrueba"), QStringLiteral("Label2"), QStringLiteral("Tipo combustible:"),
             QStringLiteral("Mostrar solo los de un combustible determinado"),
             {{QStringLiteral("Ambos"), {}},
              valor(QStringLiteral("Diesel"), comb, QStringLiteral("DIESEL")),
              valor(QStringLiteral("Gasolina"), comb, QStringLiteral("GASOLINA"))}},
            {QStringLiteral("cbTipoCoche"), QStringLiteral("Label4"), QStringLiteral("Tipo de coche:"),
             QStringLiteral("Seleccione tipo de coche a mostrar"),
             {{todos, {}},
              valor(QStringLiteral("Utilitario"), tipo, QStringLiteral("UTILITARIO")),
              valor(QStringLiteral("Compacto"), tipo, QStringLiteral("COMPACTO")),
              valor(QStringLiteral("Berlina"), tipo, QStringLiteral("BERLINA")),
              valor(QStringLiteral("Monovolumen"), tipo, QStringLiteral("MONOVOLUMEN")),
              valor(QStringLiteral("Deportivo"), tipo, QStringLiteral("DEPORTIVO")),
              valor(QStringLiteral("Todoterreno"), tipo, QStringLiteral("TODOTERRENO"))}},
            {QStringLiteral("cbPotencia"), QStringLiteral("Label6"), QStringLiteral("Potencia:"),
             QStringLiteral("Seleccione potencia maxima apartir de la cual mostrar registros"),
             {{todos, {}},
              banda(QStringLiteral("100>P"), menor(pot, 100)),
              banda(QStringLiteral("100<P<150"), entre(pot, 100, 150)),
              banda(QStringLiteral("150<P<200"), entre(pot, 150, 200)),
              banda(QStringLiteral("200<P"), mayor(pot, 200))}},
            {QStringLiteral("cbVelocidadMaxima"), QStringLiteral("Label5"), QStringLiteral("Velocidad max:"),
             QStringLiteral("Selecione velocidad maxima apartir de la cual mostrar registros"),
             {{todos, {}},
              banda(QStringLiteral("180>V"), menor(vel, 180)),
              banda(QStringLiteral("180<V<200"), entre(vel, 180, 200)),
              banda(QStringLiteral("200<V"), mayor(vel, 200))}},
            // The 0-100 entries read the other way round: "10>A" lists times
            // above 10 and "8<A" times below 8.
            {QStringLiteral("cbAceleracion"), QStringLiteral("Label7"), QStringLiteral("Acel 0-100km/h"), QString(),
             {{todos, {}},
              banda(QStringLiteral("10>A"), mayor(a100, 10)),
              banda(QStringLiteral("8<A<10"), entre(a100, 8, 10)),
              banda(QStringLiteral("8<A"), menor(a100, 8))}},
            {QStringLiteral("cbAceleracion1000"), QStringLiteral("Label8"), QStringLiteral("Acel 0-1000m"), QString(),
             {{todos, {}},
              banda(QStringLiteral("A>32"), mayor(a1000, 32)),
              banda(QStringLiteral("30<A<32"), entre(a1000, 30, 32)),
              banda(QStringLiteral("28<A<30"), entre(a1000, 28, 30)),
              banda(QStringLiteral("A<28"), menor(a1000, 28))}},
        };
    }();
    return combos;
}

QString CondicionMarca(const QSqlDatabase& db, const QString& marca)
{
    // The make goes in upper case; the engine folds only unaccented letters,
    // so an accented make is also looked for as it was listed.
    const QString mayusculas = marca.toUpper();
    // For "SEAT" the upper-case text equals the make, so this single term is the whole condition.
    QString c = QStringLiteral("MARCA = %1 COLLATE NOCASE").arg(bd::literalSql(db, mayusculas));
    // Any make not already upper case gets a second term. "Seat" becomes (MARCA = SEAT-literal
    // COLLATE NOCASE OR MARCA = Seat-literal COLLATE NOCASE), and the parentheses keep the OR as
    // one term.
    if (mayusculas != marca)
        c = QStringLiteral("(%1 OR MARCA = %2 COLLATE NOCASE)").arg(c, bd::literalSql(db, marca));
    return c;
}

const QList<OrdenPruebas>& OrdenesPruebas()
{
    static const QList<OrdenPruebas> ordenes = [] {
        // An empty column leaves orden empty, which means the table's own order. Any other column
        // goes through bd::citar, because names such as REC80-120-4º contain '-', which a bare SQL
        // identifier cannot hold.
        const auto o = [](const char* texto, const char* nombre, const QString& columna) {
            // The captions and names are UTF-8 char literals (º, á), so they are read with
            // fromUtf8.
            return OrdenPruebas{QString::fromUtf8(texto), QString::fromUtf8(nombre),
                                columna.isEmpty() ? QString() : bd::citar(columna)};
        };
        return QList<OrdenPruebas>{
            o("&Nº Registro", "menuOrdenarNºRegistro", {}),
            o("&Marca", "menuOrdenarMarca", QStringLiteral("MARCA")),
            o("&Modelo", "menuOrdenarModelo", QStringLiteral("MODELO")),
            o("&Potencia oficial", "menuOrdenarPotenciaOficial", QStringLiteral("POTENCIAOFICIAL")),
            o("&Vel. máxima", "menuOrdenarVelocidadMaxima", QStringLiteral("VELMAXOFICIAL")),
            o("&Potencia máxima", "menuOrdenarPotenciaMaxima", QStringLiteral("POTENCIAMAXIMA")),
            o("&Acel. 0-100km", "menuOrdenarAceleracion100km", QStringLiteral("ACEL0100KM")),
            o("&Acel. 0-400m", "menuOrdenarAceleracion400m", QStringLiteral("ACEL0400M")),
            o("&Acel. 0-1000m", "menuOrdenarAceleracion1000m", QStringLiteral("ACEL01000M")),
            o("&Recup. 80-120 en 4º", "menuOrdenarRecuperacion4º", QString::fromUtf8("REC80-120-4º")),
            o("&Recup. 80-120 en 5º", "menuOrdenarRecuperacion5º", QString::fromUtf8("REC80-120-5º")),
            o("&Consumo en carretera", "menuOrdenarConsumoCarretera", QStringLiteral("CONSUMOCARRETERA")),
            o("&Consumo en autopista", "menuOrdenarConsumoAutopista", QStringLiteral("CONSUMOAUTOPISTA")),
            o("&Consumo en ciudad", "menuOrdenarConsumoCiudad", QStringLiteral("CONSUMOCIUDAD")),
            o("&Combustible", "menuOrdenarCombustible", QStringLiteral("COMBUSTIBLE")),
            o("&Tipo", "menuOrdenarTipo", QStringLiteral("TIPO")),
        };
    }();
    return ordenes;
}

void BorrarDuplicadosLista(QStringList& lista)
{
    // i moves on only once no neighbour below equals the entry: ["A","A","A","B"] becomes
    // ["A","B"]. An empty list does nothing, and equal entries that are not neighbours all stay.
    for (int i = 0; i < lista.size(); ++i)
        while (i + 1 < lista.size() && lista.at(i + 1) == lista.at(i))
            lista.removeAt(i + 1);
}

QStringList ListaMarcasOrdenada(const QStringList& marcas)
{
    // "- ALL -" is sorted along with the makes rather than pinned to the top, and a make spelled
    // exactly the same merges into it.
    QStringList lista{kTodos};
    lista += marcas;
    // Sorted without regard to case; two spellings of one make are ordered
    // between themselves too, so exact twins always stand together.
    std::stable_sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) {
        // Ties in case are broken by exact comparison, which makes the order strict. Upper-case
        // letters come first, so ["Seat","SEAT","Seat"] sorts to SEAT, Seat, Seat and then loses
        // one Seat.
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    BorrarDuplicadosLista(lista);
    return lista;
}

SeleccionComparacion::Paso SeleccionComparacion::dobleClic()
{
    // With comparison mode off, estado_ is left as it is.
    if (!modo_)
        return Paso::MostrarRegistro;
    // First pick: estado_ becomes 1 and the mode stays on, waiting for a second double-click.
    if (estado_ == 0) {
        estado_ = 1;
        return Paso::PrimeraSeleccion;
    }
    // Second pick: the state is reset and the mode turned off, so the next double-click opens the
    // record again until activar is called. activar does not touch estado_, so a first pick made
    // before survives it.
    estado_ = 0;
    modo_ = false;
    return Paso::SegundaSeleccion;
}

QStringList LineasImpresion(const QList<QStringList>& filas)
{
    // The blank lines are a single space, not an empty string.
    QStringList lineas{kTituloImpresion, QStringLiteral(" ")};
    for (const QStringList& f : filas)
        lineas << f.join(u'\t');
    lineas << QStringLiteral(" ");
    return lineas;
}

} // namespace kov::pruebas
