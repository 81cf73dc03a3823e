-- Example own trials, to show how the table is filled in; the user may
-- delete them and keep their own.
INSERT INTO PruebasPropias VALUES (1, 'Consumo en autovía', 'SEAT León 1.6 TDI 105 CV', 120, 'Madrid - Guadalajara y vuelta', '4,9 l/100 km', '110 km/h', 'Ejemplo: depósito lleno al salir y al llegar; litros repostados divididos entre los km recorridos, por 100.');
INSERT INTO PruebasPropias VALUES (2, 'Consumo urbano', 'SEAT León 1.6 TDI 105 CV', 35, 'Recorrido por ciudad', '6,8 l/100 km', '30 km/h', 'Ejemplo: hora punta, muchas paradas en semáforos.');
INSERT INTO PruebasPropias VALUES (3, 'Consumo en carretera', 'SEAT León 1.6 TDI 105 CV', NULL, 'Zaragoza - Huesca y vuelta', '4,4 l/100 km', '90 km/h', NULL);
