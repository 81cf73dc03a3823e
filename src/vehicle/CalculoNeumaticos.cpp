// Tyre equivalence window: two tyre sizes in six lists, their figures, the
// differences and the rolling-size verdict in colour.
#include "kit/VentanaCalculo.h"
#include "kit/RegistroVentanas.h"
#include "vehicle/core/Neumaticos.h"

namespace kov::vehiculo {

using calculos::ControlCalculo;
using calculos::DefinicionCalculo;
using calculos::VentanaCalculo;
using Tipo = ControlCalculo::Tipo;
namespace proc = calculos::proc;

namespace {

// The five rows of figures: caption, tyre 1/2 and difference label names,
// unit, tooltips.
struct FilaNeumatico {
    // Text of both tyres' caption labels, also the base of their accessible names and of the
    // difference's.
    const char* titulo;
    const char* desc1; // caption label of tyre 1 ("lblDesDiametroLlanta1")
    const char* desc2;
    // Names of the result labels that hold this row's figure for tyre 1, for tyre 2 and for their
    // difference.
    const char* valor1;
    const char* valor2;
    const char* diferencia;
    const char* unidades; // unit labels without the trailing tyre digit
    // Unit text shown beside each tyre's value.
    const char* unidad;
    // Shared by both captions and both value labels; alAbrir adds the tyre to the value labels'
    // accessible descriptions.
    const char* tooltip;
    const char* tooltipDiferencia;
};

// Row order fixes the figure order: figuras and mostrar take entry i as diametroLlanta,
// alturaPerfil, diametroTotal, longitudVuelta and superficieFrontal, in that sequence.
const FilaNeumatico kFilas[] = {
    {"Diametro llanta", "lblDesDiametroLlanta1", "lblDesDiametroLlanta2", "lblDiametroLLanta1",
     "lblDiametroLlanta2", "lblDiferenciaDiametroLlanta", "lblUnidadesDiametroLlanta", "mm",
     "Tamaño en milimetros del diametro de la llanta", "Diferencia entre las dos ruedas en diametro de llanta"},
    {"Altura perfil", "lblDescAlturaPerfil1", "lblDescAlturaPerfil2", "lblAlturaPerfil1", "lblAlturaPerfil2",
     "lblDiferenciaAlturaPerfil", "lblUnidadesAlturaPerfil", "mm", "Altura peril en milimetros",
     "Diferencia entre las dos ruedas en altura perfil"},
    {"Diametro total", "lblDescDiametrototal1", "lblDescDiametrototal2", "lblDiametroTotal1", "lblDiametroTotal2",
     "lblDiferenciaDiametroTotal", "lblUnidadesDiametroTotal", "mm", "Diametro total de la rueda en milimetros",
     "Diferencia entre las dos ruedas en diametro total"},
    {"Longitud vuelta", "lblDescLongitudVuelta1", "lblDescLongitudVuelta2", "lblLongitudVuelta1",
     "lblLongitudVuelta2", "lblDiferenciaLongitudVuelta", "lblUnidadesLongitudVuelta", "mm",
     "Longitud de una vuelta de rueda en milimetros", "Diferencia entre las dos ruedas en longitud vuelta"},
    {"Superficie frontal", "lblDescSuperficieFrontal1", "lblDescSuperficieFrontal2", "lblSuperficieFrontal1",
     "lblSuperficieFrontal2", "lblDiferenciaSuperficieFrontal", "lblUnidadesSuperficieFrontal", "m2",
     "Superficie frontal del neumático medido en metros cuadrados",
     "Diferencia entre las dos ruedas en superficie frontal"},
};

QString s(const char* t) { return QString::fromUtf8(t); }

// Tyre 1's width, profile and rim lists are at indexes 0-2 and tyre 2's at 3-5; medida,
// tallasEjemplo and alAbrir depend on that order.
const QStringList kCombos{QStringLiteral("cbAncho1"), QStringLiteral("cbPerfil1"), QStringLiteral("cbRadial1"),
                          QStringLiteral("cbAncho2"), QStringLiteral("cbPerfil2"), QStringLiteral("cbRadial2")};

MedidaNeumatico medida(const VentanaCalculo& v, int rueda)
{
    // rueda must be 1 or 2: rueda 1 reads kCombos 0..2 and rueda 2 reads kCombos 3..5.
    const int i = 3 * (rueda - 1);
    return {v.texto(kCombos[i]), v.texto(kCombos[i + 1]), v.texto(kCombos[i + 2])};
}

// Reads back one column's five figures as currently shown, in kFilas order.
FigurasNeumatico figuras(const VentanaCalculo& v, int columna /* 0 tyre 1, 1 tyre 2, 2 difference */)
{
    QStringList t;
    for (const FilaNeumatico& f : kFilas)
        t << v.texto(s(columna == 0 ? f.valor1 : columna == 1 ? f.valor2 : f.diferencia));
    return {t[0], t[1], t[2], t[3], t[4]};
}

// Takes what the window shows at the moment, so saved and printed lines follow the last display
// rather than a new calculation.
PantallaNeumaticos pantalla(const VentanaCalculo& v)
{
    return {medida(v, 1), medida(v, 2), figuras(v, 0), figuras(v, 1), figuras(v, 2),
            v.texto(QStringLiteral("lblDiferencia"))};
}

void mostrar(VentanaCalculo& v, const ResultadoNeumaticos& r)
{
    // Writes the three columns through the same kFilas names that figuras reads back, then the
    // percentage, red when r.excede and green otherwise.
    const FigurasNeumatico* columnas[] = {&r.rueda1, &r.rueda2, &r.diferencia};
    for (int c = 0; c < 3; ++c) {
        const FigurasNeumatico& f = *columnas[c];
        const QString textos[] = {f.diametroLlanta, f.alturaPerfil, f.diametroTotal, f.longitudVuelta,
                                  f.superficieFrontal};
        for (int i = 0; i < 5; ++i)
            v.poner(s(c == 0 ? kFilas[i].valor1 : c == 1 ? kFilas[i].valor2 : kFilas[i].diferencia), textos[i]);
    }
    v.poner(QStringLiteral("lblDiferencia"), r.porcentaje);
    v.color(QStringLiteral("lblDiferencia"), r.excede ? QColor(192, 0, 0) : QColor(0, 192, 0));
}

// Puts every figure back to "0".
void limpiarFiguras(VentanaCalculo& v)
{
    for (const FilaNeumatico& f : kFilas)
        for (const char* n : {f.valor1, f.valor2, f.diferencia})
            v.poner(s(n), QStringLiteral("0"));
    v.poner(QStringLiteral("lblDiferencia"), QStringLiteral("0"));
    // A default-constructed QColor takes the place of the red or green verdict colour.
    v.color(QStringLiteral("lblDiferencia"), QColor());
}

// Clears the figures and the six lists' texts (the lists keep their entries).
void limpiar(VentanaCalculo& v)
{
    limpiarFiguras(v);
    for (const QString& c : kCombos)
        v.poner(c, QString());
}

calculos::Textos tallasEjemplo()
{
    // EjemploNeumatico gives each tyre's example sizes, placed into the lists in kCombos order.
    const MedidaNeumatico a = EjemploNeumatico(1), b = EjemploNeumatico(2);
    return {{kCombos[0], a.ancho}, {kCombos[1], a.perfil}, {kCombos[2], a.llanta},
            {kCombos[3], b.ancho}, {kCombos[4], b.perfil}, {kCombos[5], b.llanta}};
}

DefinicionCalculo definicionNeumaticos()
{
    DefinicionCalculo d = calculos::definicion(
        QStringLiteral("CalculoNeumaticos"), QStringLiteral("Calculo neumaticos"), 5280,
        QStringLiteral("Entrada a calculo de neumáticos"),
        QStringLiteral("Salida de calculo de neumáticos"), {},
        QStringLiteral("Calculo neumáticos. Versión 1.0"));

    // Row 0: the six lists.
    const QString tAncho = QStringLiteral("Ancho del neumático"), tPerfil = QStringLiteral("Perfil del neumático (ancho/alto)"),
                  tLlanta = QStringLiteral("Diametro de la llanta");
    const QStringList tooltips{tAncho, tPerfil, tLlanta, tAncho, tPerfil, tLlanta};
    // listas[i % 3] gives both tyres the same width, profile and rim entries.
    const QList<QStringList> listas{ListaAnchos(), ListaPerfiles(), ListaLlantas()};
    const QStringList iniciales{QStringLiteral("195"), QStringLiteral("65"), QStringLiteral("15"),
                                QStringLiteral("205"), QStringLiteral("55"), QStringLiteral("16")};
    for (int i = 0; i < 6; ++i) {
        // Tyre 1's lists take columns 0-2 and tyre 2's columns 4-6 (i + 1 for i from 3 to 5),
        // leaving column 3 for the difference column below.
        ControlCalculo c{Tipo::Combo, kCombos[i], iniciales[i], tooltips[i], 0, i < 3 ? i : i + 1};
        c.lista = listas[i % 3];
        // Picking an entry recalculates straight away.
        c.calcularAlElegir = true;
        c.anchoTwips = 735;
        d.controles << c;
    }
    // Columns: tyre 1 value 0, unit 1, difference 2-4 (centre 3), tyre 2 value 5, unit 6.
    // The two tyres' captions read alike on screen: screen readers also hear
    // which tyre; the difference between them, under no caption, is heard
    // with its row's.
    const auto centro = Qt::AlignCenter;
    for (int i = 0; i < 5; ++i) {
        const FilaNeumatico& f = kFilas[i];
        // Figure row i uses grid row 1+2i for captions and 2+2i for values: i=0 gives rows 1 and
        // 2, i=4 rows 9 and 10, so the development difference starts at row 11.
        const int fila = 1 + 2 * i;
        const QString unidades = s(f.unidades);
        d.controles << calculos::conOido({Tipo::Etiqueta, s(f.desc1), s(f.titulo), s(f.tooltip), fila, 0, 1, 2},
                            s(f.titulo) + QStringLiteral(" (neumático 1)"));
        d.controles << calculos::conOido({Tipo::Etiqueta, s(f.desc2), s(f.titulo), s(f.tooltip), fila, 5, 1, 2},
                            s(f.titulo) + QStringLiteral(" (neumático 2)"));
        d.controles << ControlCalculo{Tipo::Resultado, s(f.valor1), QStringLiteral("0"), s(f.tooltip), fila + 1, 0,
                                      1, 1, centro, {}, {}, {}, 735};
        // Unit labels are named from unidades plus the tyre digit, for example
        // lblUnidadesDiametroLlanta1 and lblUnidadesDiametroLlanta2.
        d.controles << ControlCalculo{Tipo::Etiqueta, unidades + u'1', s(f.unidad), {}, fila + 1, 1};
        d.controles << calculos::conOido({Tipo::Resultado, s(f.diferencia), QStringLiteral("0"), s(f.tooltipDiferencia), fila + 1,
                             3, 1, 1, centro, {}, {}, {}, 615},
                            s(f.titulo) + QStringLiteral(" (diferencia)"));
        d.controles << ControlCalculo{Tipo::Resultado, s(f.valor2), QStringLiteral("0"), s(f.tooltip), fila + 1, 5,
                                      1, 1, centro, {}, {}, {}, 735};
        d.controles << ControlCalculo{Tipo::Etiqueta, unidades + u'2', s(f.unidad), {}, fila + 1, 6};
    }
    const QString tDif = QStringLiteral("Diferencia en desarrollo segun medida de cada rueda");
    // Rows 11 to 14: the development caption, the percentage at column 3 with its % sign at column
    // 4, a line across all seven columns and the compatibility notice.
    d.controles << ControlCalculo{Tipo::Etiqueta, QStringLiteral("LblDescDiferencia"),
                                  QStringLiteral("Diferencia en desarrollo"), tDif, 11, 2, 1, 3, centro}
                << ControlCalculo{Tipo::Resultado, QStringLiteral("lblDiferencia"), QStringLiteral("0"), tDif, 12, 3,
                                  1, 1, centro, {}, {}, {}, 615}
                << ControlCalculo{Tipo::Etiqueta, QStringLiteral("lblUnidadesDiferenciaDesarrollo"),
                                  QStringLiteral("%"), {}, 12, 4}
                << ControlCalculo{Tipo::Linea, QStringLiteral("Line9"), {}, {}, 13, 0, 1, 7}
                << ControlCalculo{Tipo::Etiqueta, QStringLiteral("lblAviso"),
                                  QStringLiteral("Para que dos neumáticos sean compatibles para el vehiculo o estan "
                                                 "homologados en la tarjeta técnica o para que se acepten por la itv "
                                                 "tienen  que tener una diferencia en desarrollo de menos de un 2%"),
                                  QStringLiteral("Compatibilidad entre dos tipos de neumáticos"), 14, 0, 1, 7};

    d.menus = {
        calculos::menuCalcularGuardar(QStringLiteral("&Neumaticos"), QStringLiteral("menuNeumaticos")),
        {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
         {{QStringLiteral("&LimpiarCampos"), QStringLiteral("menuLimpiarCampos"), proc::Inicializar},
          {},
          {QStringLiteral("&Datos de ejemplo"), QStringLiteral("menuDatosEjemplo"), proc::Ejemplo}}},
        calculos::menuAyuda(QStringLiteral("&Temas de Ayuda")),
    };
    // Limpiar runs proc::Inicializar, which this definition registers below as limpiar.
    d.botones = {
        {QStringLiteral("Salir"), QStringLiteral("Salir de la gestion de base de datos"), proc::Salir},
        {QStringLiteral("Calcular"), QStringLiteral("Calcular datos"), proc::Calcular},
        {QStringLiteral("Limpiar"), QStringLiteral("Limpiar campos"), proc::Inicializar},
        {QStringLiteral("Ejemplo"), QStringLiteral("Mostrar datos de ejemplo"), proc::Ejemplo},
        {QStringLiteral("Guardar"), QStringLiteral("Guardar datos en fichero"), proc::Guardar},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir tabla de base de datos"), proc::Imprimir},
        {QStringLiteral("Ayuda"), QStringLiteral("Ayuda de la aplicacion"), proc::Ayuda},
        {QStringLiteral("AcercaDe"), QStringLiteral("Muestra informacion acerca de la aplicacion"), proc::AcercaDe},
    };

    d.calcular = [](VentanaCalculo& v) {
        // Both tyres are read from their lists' texts; on failure the figures return to "0" but
        // the lists keep what was chosen.
        const auto r = CalcularNeumaticos(medida(v, 1), medida(v, 2));
        if (!r) {
            limpiarFiguras(v); // no figure of an earlier calculation stays
            v.falloEn(QStringLiteral("ProcesoCalcular"));
            return false;
        }
        mostrar(v, *r);
        return true;
    };
    // The two tyres' lists and figures share their tooltips; screen readers
    // also hear which tyre.
    d.alAbrir = [tooltips](VentanaCalculo& v) {
        const QString rueda[] = {QStringLiteral(" (neumático 1)"), QStringLiteral(" (neumático 2)")};
        for (int i = 0; i < 6; ++i)
            if (QWidget* w = v.control(kCombos[i]))
                w->setAccessibleName(tooltips[i] + rueda[i < 3 ? 0 : 1]);
        for (const FilaNeumatico& f : kFilas)
            for (int r = 0; r < 2; ++r)
                if (QWidget* w = v.control(s(r == 0 ? f.valor1 : f.valor2)))
                    w->setAccessibleDescription(s(f.tooltip) + rueda[r]);
    };
    // Here Inicializar also empties the six lists' texts, not only the figures.
    d.procedimientos.insert(proc::Inicializar, limpiar);
    d.procedimientos.insert(proc::Ejemplo, [](VentanaCalculo& v) {
        // Clearing first means no figure from before stays beside the example sizes.
        limpiar(v);
        v.poner(tallasEjemplo());
    });
    // Saving calculates first; sizes that give no figures end the save in
    // its own failure, before any file dialog.
    d.procedimientos.insert(proc::Guardar, [](VentanaCalculo& v) {
        const auto r = CalcularNeumaticos(medida(v, 1), medida(v, 2));
        if (!r) {
            limpiarFiguras(v); // no figure of an earlier calculation stays
            v.falloEn(QStringLiteral("ProcesoGuardar"));
            return;
        }
        mostrar(v, *r);
        // The lines come from the figures just displayed, read back through pantalla.
        v.servicio().ProcesoGuardar(LineasFicheroNeumaticos(pantalla(v)));
    });
    // The file and print lines read the screen as it stands, with no new calculation, unlike
    // Guardar above.
    d.lineasFichero = [](const VentanaCalculo& v) { return LineasFicheroNeumaticos(pantalla(v)); };
    d.lineasImpresion = [](const VentanaCalculo& v) { return LineasImpresionNeumaticos(pantalla(v)); };
    return d;
}

using CalculoNeumaticosVentana = calculos::VentanaDefinida<definicionNeumaticos>;

} // namespace

} // namespace kov::vehiculo

// Registered under the same name as its definition, with its title.
KOV_REGISTRAR_VENTANA(kov::vehiculo::CalculoNeumaticosVentana, "CalculoNeumaticos", "Calculo neumaticos");
