#pragma once
// The thirty inputs of the amortisation calculator, in record order (field
// n of RegistroMolvane is n-1): each one's name (its control is "txt" + the
// name) and its tooltip, which the wizard also shows as its question. This
// is the one list of them: the enumeration, the control names and the
// tooltips are all made from it.
#define KOV_ENTRADAS_MOLVANE(X) \
    X(MarcaModeloDiesel, "Marca y modelo del coche diesel") \
    X(PrecioCocheDiesel, "Precio de la version diesel") \
    X(ConsumoMedioDiesel, "Consumo medio de la version diesel") \
    X(PrecioLitroGasoil, "Precio de cada litro de gasoil") \
    X(SeguroDieselTR, "Coste anual del seguro a todo riesgo") \
    X(SeguroDieselTRanos, "Nº de años en los que el coche estara asegurado a todo riesgo en diesel") \
    X(SeguroDieselT, "Coste anual del seguro a terceros de la version diesel") \
    X(SeguroDieselTanos, "Nº de años en los que el coche estara asegurado a terceros en diesel") \
    X(CirculacionDiesel, "Coste anual del impuesto de circulacion de la version diesel") \
    X(DieselPrecio2mano, "Precio aproximado de venta del coche de segunda mano segun los años que se desee mantener") \
    X(RenoveDiesel, "Subvencion dada por el gobierno para la operacion renove en diesel") \
    X(MarcaModeloGasolina, "Marca y modelo del coche gasolina") \
    X(PrecioCocheGasolina, "Precio de la version gasolina") \
    X(ConsumoMedioGasolina, "Consumo medio de la version gasolina") \
    X(PrecioLitroGasolina, "Precio del litro de gasolina") \
    X(SeguroGasolinaTR, "Coste anual del seguro a todo riesgo en gasolina") \
    X(SeguroGasolinaTRanos, "Nº de años en los que el coche estara asegurado a todo riesgo en gasolina") \
    X(SeguroGasolinaT, "Coste anual del seguro a terceros en gasolina") \
    X(SeguroGasolinaTanos, "Nº de años en los que el coche estara asegurado a terceros en gasolina") \
    X(CirculacionGasolina, "Coste anual del impuesto de circulacion de la version gasolina") \
    X(GasolinaPrecio2mano, "Precio aproximado de venta del coche de segunda mano segun los años que se desee mantener") \
    X(RenoveGasolina, "Subvencion dada por el gobierno para la operacion renove en gasolina") \
    X(Interes, "Interes aplicado a la diferencia de precio entre diesel y gasolina") \
    X(InteresAnos, "Número de años al que se ha pedido el credito") \
    X(InteresInversion, "Interes obtenido si se invierte el dinero que se paga de menos por un gasolina") \
    X(Duracion, "Duracion estimada del coche") \
    X(DieselMantenimiento, "Coste medio anual de los gastos de mantenimiento en version diesel (aceite, filtro, ruedas....)") \
    X(GasolinaMantenimiento, "Coste medio anual de los gastos de mantenimiento en version gasolina (aceite, filtro, ruedas....)") \
    X(KMalano, "Número de kilometrox aproximados que se hacen con el coche cada año") \
    X(BeneficioMinimo, "Beneficio minimo obtenido al final de la vida del coche para considerar aprobada la inversion en diesel")

namespace kov::amortizacion {

enum Entrada : int {
#define KOV_ENUM_ENTRADA(nombre, ayuda) nombre,
    KOV_ENTRADAS_MOLVANE(KOV_ENUM_ENTRADA)
#undef KOV_ENUM_ENTRADA
    NumEntradas
};
static_assert(NumEntradas == 30);

// The six result labels.
enum Resultado : int {
    lblResultado = 0,
    lblTotal,
    lblAumentoPorCredito,
    lblBeneficio,
    lblCosteKMdiesel,
    lblCosteKMgasolina,
    NumResultados
};

} // namespace kov::amortizacion
