// The month-by-month schedule of the credit the simulators show.
#include "kit/FormularioInforme.h"
#include "calculators/core/Finanzas.h"
#include "kit/RegistroVentanas.h"

namespace kov::calculadoras {

// Builds the report from the figures that abrirInformeCredito stored in
// calculos::informeCredito(), so that store must be filled before this runs. The schedule is
// computed once here and captured by value in both lambdas, so the grid and the saved or printed
// lines come from the same figures.
informe::DefinicionInforme definicionInformeCredito()
{
    using informe::Accion;
    using informe::EntradaMenu;
    informe::DefinicionInforme d = informe::DefinicionInforme::estandar(
        QStringLiteral("InformeSimuladorCredito"), QStringLiteral("Informe de Amortización del Crédito"),
        {QStringLiteral("Cierra y vuelve a la pantalla anterior"), QStringLiteral("Guarda tabla en fichero"),
         QStringLiteral("Imprime tabla en impresora"), QStringLiteral("Ayuda de la utilidad"),
         QStringLiteral("Acerca de la utilidad")});
    d.menus = {informe::menuGuardarImprimir(QStringLiteral("&Informe"), QStringLiteral("menuGuardarFichero"),
                                            QStringLiteral("&Salir"), QStringLiteral("menuSalir")),
               {QStringLiteral("&Ayuda"),
                {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), Accion::MostrarAyuda},
                 EntradaMenu::separador(),
                 {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"), Accion::MostrarAcercaDe}}}};
    d.textoLog = QStringLiteral("Mostrado informe de amortización del crédito");
    d.textoAcercaDe = QStringLiteral("Informe del Simulador de Credito.");
    d.cuerpo = QRect(120, 0, 5180, 3600);

    // origen.origen tells which simulator asked (1 from the credit simulator, 2 from the
    // affordable-credit one), and origen.fuente holds that window's texts at the moment the report
    // was asked for.
    const calculos::InformeCredito& origen = calculos::informeCredito();
    const calculos::CuadroAmortizacion c = calculos::ConstruirCuadro(origen.origen, origen.fuente);
    d.etiquetas = {
        {QStringLiteral("lblCuotaMensual"), QStringLiteral("Cuota mensual : ") + c.cuota,
         QStringLiteral("Cuota mensual de pago del credito")},
        {QStringLiteral("lblCredito"), QStringLiteral("Credito             : ") + c.credito,
         QStringLiteral("Importe del credito que se ha pedido")},
        {QStringLiteral("lblInteres"), QStringLiteral("Interes : ") + c.interes, QStringLiteral("Interes del credito")},
        {QStringLiteral("lblAnos"), QStringLiteral("Anos    : ") + c.anos, QStringLiteral("Años a pagar")},
    };
    // Row 0 is the header and rows 1 to filas.size() hold the schedule, which leaves one more grid
    // row unfilled; for example, 36 schedule rows give a 38-row grid and the last row stays empty.
    d.filas = static_cast<int>(c.filas.size()) + 2;
    d.columnas = 5;
    d.anchos = {700, 1120, 1120, 1120, 1120};
    d.tooltipRejilla = QStringLiteral("Tabla de amortizacion");
    d.construir = [c](informe::ContenidoRejilla& r) {
        const QStringList cabecera{QString(), QStringLiteral("Capital"), QStringLiteral("Interes"),
                                   QStringLiteral("C.Pendiente"), QStringLiteral("I.Acumulado")};
        // The first header cell is blank. Each schedule row must hold at least five texts, because
        // every row is read at columns 0 to 4.
        for (int col = 0; col < 5; ++col)
            r.poner(0, col, cabecera[col], false);
        for (int k = 0; k < c.filas.size(); ++k)
            for (int col = 0; col < 5; ++col)
                r.poner(k + 1, col, c.filas[k][col], false);
        // Always reports success, even when the schedule has no rows.
        return true;
    };
    // The grid argument is not read; the saved and printed lines are built from the captured
    // schedule.
    d.lineas = [c](const informe::ContenidoRejilla&) { return calculos::LineasCuadro(c); };
    return d;
}

} // namespace kov::calculadoras

namespace {
class InformeSimuladorCredito : public kov::informe::FormularioInforme {
public:
    explicit InformeSimuladorCredito(QWidget* p = nullptr)
        : FormularioInforme(kov::calculadoras::definicionInformeCredito(), p)
    {
        // Message shown when saving the table to a file fails.
        servicio().setTextoFalloGuardar(
            QStringLiteral("InformeSimuladorCredito(GuardarFichero: Error sin determinar."));
        // Figures that give no schedule were refused by the simulator; a
        // report opened any other way on them does not show.
        const auto& o = kov::calculos::informeCredito();
        if (!kov::calculos::ConstruirCuadro(o.origen, o.fuente).error.isEmpty())
            setProperty("kovNoMostrar", true);
    }
};
} // namespace

// Registered under the same name that abrirInformeCredito passes to RegistroVentanas::abrir.
KOV_REGISTRAR_VENTANA(InformeSimuladorCredito, "InformeSimuladorCredito", "Informe de Amortización del Crédito");
