-- Road status: one row per autonomous community and autonomous city with the home
-- address of the traffic authority that serves it.

INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (1, 'Andalucía', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (2, 'Aragón', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (3, 'Asturias', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (4, 'Baleares', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (5, 'Canarias', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (6, 'Cantabria', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (7, 'Castilla-La Mancha', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (8, 'Castilla y León', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (9, 'Cataluña', 'https://transit.gencat.cat/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (10, 'Ceuta', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (11, 'Comunidad de Madrid', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (12, 'Comunidad Valenciana', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (13, 'Extremadura', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (14, 'Galicia', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (15, 'La Rioja', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (16, 'Melilla', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (17, 'Murcia', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (18, 'Navarra', 'https://www.dgt.es/');
INSERT INTO EstadoCarreteras (CLAVE, AUTONOMIA, DIRECCION) VALUES (19, 'País Vasco', 'https://www.trafikoa.euskadi.eus/');
