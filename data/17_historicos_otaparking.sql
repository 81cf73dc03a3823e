-- Street-parking meters (OTA) and pay car parks, one row per payment.
CREATE TABLE OtaParking (
  CODREG      INTEGER NOT NULL UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE,
  IMPORTE     REAL
);
INSERT INTO OtaParking VALUES (1, '08/02/2024', 'Zona azul, dos horas', 2.3);
INSERT INTO OtaParking VALUES (2, '16/02/2024', 'Aparcamiento de la estación, una mañana', 9.75);
INSERT INTO OtaParking VALUES (3, '02/03/2024', 'Aparcamiento del hospital, tarde', 4.6);
