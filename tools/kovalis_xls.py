#!/usr/bin/python3
"""Writes kovalis.xls, the performance comparison workbook delivered with the
program: two cars' published figures side by side, with formulas for the
differences, the cost of fuel per 100 km and per year, and power per litre.
The user types other cars' figures and prices over the example ones.

Usage: kovalis_xls.py OUTPUT.xls
"""
import sys

import xlwt

# Example figures: two versions of the same compact, as their maker publishes
# them (power in CV, top speed in km/h, 0-100 km/h in s, consumptions in
# litres per 100 km on the homologation cycles).
COCHES = [
    ("SEAT León 1.4 TSI 125 CV", "Gasolina", 125, 1395, 204, 8.9, 4.4, 6.3),
    ("SEAT León 2.0 TDI 150 CV", "Diésel", 150, 1968, 216, 8.4, 3.6, 4.9),
]


def main(salida):
    libro = xlwt.Workbook(encoding="utf-8")
    hoja = libro.add_sheet("Comparativa")

    titulo = xlwt.easyxf("font: bold on, height 280")
    cabecera = xlwt.easyxf("font: bold on; pattern: pattern solid, fore_colour gray25; borders: bottom thin")
    etiqueta = xlwt.easyxf("font: bold on")
    entrada = xlwt.easyxf("pattern: pattern solid, fore_colour light_yellow", num_format_str="#,##0.0")
    entrada_texto = xlwt.easyxf("pattern: pattern solid, fore_colour light_yellow")
    entrada_euros = xlwt.easyxf("pattern: pattern solid, fore_colour light_yellow", num_format_str="#,##0.000")
    calculo = xlwt.easyxf(num_format_str="#,##0.00")
    nota = xlwt.easyxf("font: italic on")

    hoja.col(0).width = 256 * 34
    for c in (1, 2, 3):
        hoja.col(c).width = 256 * 26
    hoja.col(4).width = 256 * 14

    hoja.write(0, 0, "Comparativa de rendimientos", titulo)
    hoja.write(1, 0, "Escriba en las celdas amarillas los datos de dos coches; el resto se calcula solo.", nota)

    hoja.write(3, 0, "Dato", cabecera)
    hoja.write(3, 1, "Coche 1", cabecera)
    hoja.write(3, 2, "Coche 2", cabecera)
    hoja.write(3, 3, "Diferencia (2 - 1)", cabecera)
    hoja.write(3, 4, "Mejor", cabecera)

    filas = [
        # caption, field index in COCHES, better when ("mayor"/"menor"/None)
        ("Marca y modelo", 0, None),
        ("Combustible", 1, None),
        ("Potencia (CV)", 2, "mayor"),
        ("Cilindrada (cm3)", 3, None),
        ("Velocidad máxima (km/h)", 4, "mayor"),
        ("Aceleración 0-100 km/h (s)", 5, "menor"),
        ("Consumo en carretera (l/100 km)", 6, "menor"),
        ("Consumo en ciudad (l/100 km)", 7, "menor"),
    ]
    fila = 4
    celdas = {}
    for texto, campo, mejor in filas:
        hoja.write(fila, 0, texto, etiqueta)
        for col, coche in ((1, COCHES[0]), (2, COCHES[1])):
            valor = coche[campo]
            hoja.write(fila, col, valor, entrada_texto if isinstance(valor, str) else entrada)
        n = fila + 1
        if mejor is not None:
            hoja.write(fila, 3, xlwt.Formula("C%d-B%d" % (n, n)), calculo)
            comparar = ">" if mejor == "mayor" else "<"
            hoja.write(fila, 4, xlwt.Formula(
                'IF(B%d=C%d;"Iguales";IF(C%d%sB%d;"Coche 2";"Coche 1"))' % (n, n, n, comparar, n)))
        celdas[campo] = n
        fila += 1

    fila += 1
    hoja.write(fila, 0, "Uso y precios", cabecera)
    hoja.write(fila, 1, "Coche 1", cabecera)
    hoja.write(fila, 2, "Coche 2", cabecera)
    fila += 1
    precio = fila + 1
    hoja.write(fila, 0, "Precio del combustible (por litro)", etiqueta)
    hoja.write(fila, 1, 1.35, entrada_euros)
    hoja.write(fila, 2, 1.25, entrada_euros)
    fila += 1
    km = fila + 1
    hoja.write(fila, 0, "Kilómetros al año", etiqueta)
    hoja.write(fila, 1, 15000, entrada)
    hoja.write(fila, 2, xlwt.Formula("B%d" % km), calculo)
    fila += 1
    reparto = fila + 1
    hoja.write(fila, 0, "Parte de los km en ciudad (%)", etiqueta)
    hoja.write(fila, 1, 30, entrada)
    hoja.write(fila, 2, xlwt.Formula("B%d" % reparto), calculo)

    fila += 2
    hoja.write(fila, 0, "Resultados", cabecera)
    hoja.write(fila, 1, "Coche 1", cabecera)
    hoja.write(fila, 2, "Coche 2", cabecera)
    hoja.write(fila, 3, "Diferencia (2 - 1)", cabecera)
    fila += 1

    carretera, ciudad, potencia, cilindrada = celdas[6], celdas[7], celdas[2], celdas[3]
    resultados = [
        ("Consumo medio según el reparto (l/100 km)",
         "{c}%d*(1-{c}%d/100)+{c}%d*{c}%d/100" % (carretera, reparto, ciudad, reparto)),
        ("Coste de 100 km en carretera", "{c}%d*{c}%d" % (carretera, precio)),
        ("Coste de 100 km en ciudad", "{c}%d*{c}%d" % (ciudad, precio)),
        ("Coste de combustible al año", None),
        ("Potencia por litro de cilindrada (CV/l)", "{c}%d/({c}%d/1000)" % (potencia, cilindrada)),
    ]
    medio = fila + 1
    for texto, formula in resultados:
        n = fila + 1
        if formula is None:
            formula = "{c}%d*{c}%d/100*{c}%d" % (medio, km, precio)
        hoja.write(fila, 0, texto, etiqueta)
        hoja.write(fila, 1, xlwt.Formula(formula.format(c="B")), calculo)
        hoja.write(fila, 2, xlwt.Formula(formula.format(c="C")), calculo)
        hoja.write(fila, 3, xlwt.Formula("C%d-B%d" % (n, n)), calculo)
        fila += 1

    fila += 1
    hoja.write(fila, 0, "Las cifras de ejemplo son las publicadas por el fabricante; "
                        "los consumos reales dependen de la conducción.", nota)

    libro.save(salida)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.stderr.write("usage: kovalis_xls.py OUTPUT.xls\n")
        sys.exit(2)
    main(sys.argv[1])
