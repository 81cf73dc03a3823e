-- Car-model datasheets: one row per model version. Units: cylinder capacity
-- in cm3, power in CV, torque in Nm, top speed in km/h, 0-100 km/h in
-- seconds, dimensions in mm, boot and tank in litres, weight in kg,
-- combined consumption in litres per 100 km. A field left empty is a figure
-- we cannot vouch for.
CREATE TABLE DatosCoches (
  NUMERO            INTEGER,
  MARCA             TEXT(50) COLLATE NOCASE,
  MODELO            TEXT(100) COLLATE NOCASE,
  CARROCERIA        TEXT(50) COLLATE NOCASE,
  PUERTAS           INTEGER,
  PLAZAS            INTEGER,
  COMBUSTIBLE       TEXT(20) COLLATE NOCASE,
  CILINDRADA        INTEGER,
  CILINDROS         TEXT(30) COLLATE NOCASE,
  VALVULAS          INTEGER,
  SOBREALIMENTACION TEXT(20) COLLATE NOCASE,
  POTENCIA          REAL,
  PAR               REAL,
  TRACCION          TEXT(20) COLLATE NOCASE,
  CAMBIO            TEXT(20) COLLATE NOCASE,
  MARCHAS           INTEGER,
  VELMAX            REAL,
  ACEL0100          REAL,
  LONGITUD          INTEGER,
  ANCHURA           INTEGER,
  ALTURA            INTEGER,
  MALETERO          INTEGER,
  DEPOSITO          INTEGER,
  PESO              INTEGER,
  CONSUMOMIXTO      REAL
);
