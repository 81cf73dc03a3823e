-- Maintenance done on the car: one row per workshop visit, service or repair.
CREATE TABLE Mantenimiento (
  "NºMANTEN"  INTEGER UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  IMPORTE     REAL,
  DESCRIPCION TEXT(255) COLLATE NOCASE
);

-- Sample rows (euros).
INSERT INTO Mantenimiento VALUES (1, '14/01/2004', 95.5, 'Cambio de aceite y filtro de aceite');
INSERT INTO Mantenimiento VALUES (2, '03/05/2004', 62, 'Pastillas de freno delanteras');
INSERT INTO Mantenimiento VALUES (3, '20/09/2004', 180.3, 'Revisión de los 30.000 km');
