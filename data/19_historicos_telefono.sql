-- Phone bills, one row per bill with its billing period.
CREATE TABLE FacturasTelefono (
  CODREG      INTEGER NOT NULL UNIQUE,
  CONCEPTO    TEXT(255) COLLATE NOCASE,
  FECHAINICIO TEXT(10)  COLLATE NOCASE,
  FECHAFIN    TEXT(10)  COLLATE NOCASE,
  IMPORTE     REAL
);
INSERT INTO FacturasTelefono VALUES (1, 'Línea móvil', '01/01/2024', '31/01/2024', 19.9);
INSERT INTO FacturasTelefono VALUES (2, 'Línea móvil', '01/02/2024', '29/02/2024', 19.9);
INSERT INTO FacturasTelefono VALUES (3, 'Línea móvil', '01/03/2024', '31/03/2024', 23.4);
