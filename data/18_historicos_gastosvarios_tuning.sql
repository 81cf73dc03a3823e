-- Miscellaneous car expenses that belong to no other history.
CREATE TABLE GastosVarios (
  CODREG      INTEGER NOT NULL UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE,
  IMPORTE     REAL
);
INSERT INTO GastosVarios VALUES (1, '10/01/2024', 'Lavado completo a mano', 18);
INSERT INTO GastosVarios VALUES (2, '22/02/2024', 'Escobillas del limpiaparabrisas', 24.9);
INSERT INTO GastosVarios VALUES (3, '14/05/2024', 'Botiquín y chaleco reflectante nuevos', 21.5);

-- Tuning work and parts for preparing the car.
CREATE TABLE Tuning (
  CODREG      INTEGER NOT NULL UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE,
  IMPORTE     REAL
);
INSERT INTO Tuning VALUES (1, '12/04/2024', 'Lámina solar homologada en lunas traseras', 180);
INSERT INTO Tuning VALUES (2, '30/05/2024', 'Juego de llantas de 17 pulgadas', 640);
