-- Insurance and tax charges paid for the car, one row per charge.
CREATE TABLE SeguroImpuestos (
  "NºSEGIMP"  INTEGER NOT NULL UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  IMPORTE     REAL,
  CONCEPTO    TEXT(100) COLLATE NOCASE,
  COMENTARIOS TEXT(255) COLLATE NOCASE
);
INSERT INTO SeguroImpuestos VALUES (1, '15/01/2024', 62.5, 'Impuesto de circulación', 'Recibo municipal anual');
INSERT INTO SeguroImpuestos VALUES (2, '03/04/2024', 385.2, 'Seguro a terceros ampliado', 'Renovación anual con lunas y asistencia');
INSERT INTO SeguroImpuestos VALUES (3, '20/09/2024', 45.8, 'Inspección técnica (ITV)', 'Tasa de la inspección periódica');

-- Routes driven with the car, with the odometer readings at start and end.
CREATE TABLE Rutas (
  "NºRUTA"     INTEGER NOT NULL UNIQUE,
  FECHA        TEXT(10)  COLLATE NOCASE,
  CONDUCTOR    TEXT(50)  COLLATE NOCASE,
  DESCRIPCION  TEXT(255) COLLATE NOCASE,
  KM_INICIALES REAL,
  KM_FINALES   REAL
);
INSERT INTO Rutas VALUES (1, '02/03/2024', 'Titular', 'Madrid - Valencia por la A-3', 48210, 48569);
INSERT INTO Rutas VALUES (2, '05/03/2024', 'Titular', 'Valencia - Madrid por la A-3', 48569, 48930);
INSERT INTO Rutas VALUES (3, '27/07/2024', 'Acompañante', 'Madrid - Segovia por la AP-6 y la AP-61', 51122, 51215);
