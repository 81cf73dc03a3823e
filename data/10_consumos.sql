-- Refuelling history: one row per fill-up, typed by the owner in the grid.
-- The key is the owner's own number; dates are "dd/mm/yyyy" text.
CREATE TABLE Consumos (
  "NºRECARGA" INTEGER UNIQUE,
  FECHA       TEXT(10) COLLATE NOCASE,
  LITROS      REAL,
  KM          REAL,
  COSTE       REAL,
  TIPO        TEXT(50) COLLATE NOCASE
);

-- Sample rows (euros): a petrol car filled about every three weeks.
INSERT INTO Consumos VALUES (1, '08/01/2004', 42.5, 610, 36.9, 'Sin plomo 95');
INSERT INTO Consumos VALUES (2, '29/01/2004', 40.1, 575, 34.97, 'Sin plomo 95');
INSERT INTO Consumos VALUES (3, '19/02/2004', 44.3, 640, 38.19, 'Sin plomo 95');
INSERT INTO Consumos VALUES (4, '12/03/2004', 39.8, 560, 35.42, 'Sin plomo 98');
INSERT INTO Consumos VALUES (5, '02/04/2004', 43.0, 622, 37.84, 'Sin plomo 95');
INSERT INTO Consumos VALUES (6, '26/04/2004', 41.7, 598, 37.03, 'Sin plomo 95');
INSERT INTO Consumos VALUES (7, '18/05/2004', 45.2, 655, 40.59, 'Sin plomo 95');
