-- Motorway tolls paid, one row per toll. The sample rows name no real toll
-- section: what a section costs changes and is not ours to state.
CREATE TABLE Peajes (
  CODREG   INTEGER NOT NULL UNIQUE,
  FECHA    TEXT(10)  COLLATE NOCASE,
  CONCEPTO TEXT(255) COLLATE NOCASE,
  IMPORTE  REAL
);
INSERT INTO Peajes VALUES (1, '27/07/2024', 'Autopista de peaje, tramo de ida', 8.1);
INSERT INTO Peajes VALUES (2, '27/07/2024', 'Autopista de peaje, tramo de enlace', 3.45);
INSERT INTO Peajes VALUES (3, '28/07/2024', 'Autopista de peaje, tramo de vuelta', 8.1);

-- Kilometres driven for an employer and paid by it: kilometres, price per
-- kilometre and the amount received for the trip.
CREATE TABLE KmPagado (
  "NºREG"  INTEGER NOT NULL UNIQUE,
  FECHA    TEXT(10) COLLATE NOCASE,
  KMS      REAL,
  IMPORTE  REAL,
  TOTAL    REAL
);
INSERT INTO KmPagado VALUES (1, '11/03/2024', 124, 0.26, 32.24);
INSERT INTO KmPagado VALUES (2, '18/04/2024', 87, 0.26, 22.62);
INSERT INTO KmPagado VALUES (3, '06/06/2024', 210, 0.26, 54.6);
