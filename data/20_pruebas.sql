-- Test bench: one published performance test per row. Measures are numbers
-- (power in CV, speeds in km/h, times in seconds, consumptions in litres per
-- 100 km); a measure left empty is one nobody has vouched for.
CREATE TABLE Pruebas (
  [NºPRUEBA]         INTEGER NOT NULL UNIQUE CHECK (typeof([NºPRUEBA]) = 'integer'),
  MARCA              TEXT(50) COLLATE NOCASE,
  MODELO             TEXT(100) COLLATE NOCASE,
  POTENCIAOFICIAL    REAL CHECK (POTENCIAOFICIAL IS NULL OR typeof(POTENCIAOFICIAL) IN ('real', 'integer')),
  VELMAXOFICIAL      REAL CHECK (VELMAXOFICIAL IS NULL OR typeof(VELMAXOFICIAL) IN ('real', 'integer')),
  POTENCIAMAXIMA     REAL CHECK (POTENCIAMAXIMA IS NULL OR typeof(POTENCIAMAXIMA) IN ('real', 'integer')),
  ACEL0100KM         REAL CHECK (ACEL0100KM IS NULL OR typeof(ACEL0100KM) IN ('real', 'integer')),
  ACEL0400M          REAL CHECK (ACEL0400M IS NULL OR typeof(ACEL0400M) IN ('real', 'integer')),
  ACEL01000M         REAL CHECK (ACEL01000M IS NULL OR typeof(ACEL01000M) IN ('real', 'integer')),
  [REC80-120-4º]     REAL CHECK ([REC80-120-4º] IS NULL OR typeof([REC80-120-4º]) IN ('real', 'integer')),
  [REC80-120-5º]     REAL CHECK ([REC80-120-5º] IS NULL OR typeof([REC80-120-5º]) IN ('real', 'integer')),
  CONSUMOCARRETERA   REAL CHECK (CONSUMOCARRETERA IS NULL OR typeof(CONSUMOCARRETERA) IN ('real', 'integer')),
  CONSUMOAUTOPISTA   REAL CHECK (CONSUMOAUTOPISTA IS NULL OR typeof(CONSUMOAUTOPISTA) IN ('real', 'integer')),
  CONSUMOCIUDAD      REAL CHECK (CONSUMOCIUDAD IS NULL OR typeof(CONSUMOCIUDAD) IN ('real', 'integer')),
  COMBUSTIBLE        TEXT(20) COLLATE NOCASE,
  TIPO               TEXT(20) COLLATE NOCASE
);

-- The owner's own consumption trials.
CREATE TABLE PruebasPropias (
  CODREG         INTEGER NOT NULL UNIQUE CHECK (typeof(CODREG) = 'integer' AND CODREG BETWEEN -32768 AND 32767),
  TIPO           TEXT(50) COLLATE NOCASE,
  COCHE          TEXT(100) COLLATE NOCASE,
  DURACIONKM     INTEGER CHECK (DURACIONKM IS NULL OR (typeof(DURACIONKM) = 'integer' AND DURACIONKM BETWEEN -32768 AND 32767)),
  ORIGENDESTINO  TEXT(100) COLLATE NOCASE,
  CONSUMOMEDIO   TEXT(50) COLLATE NOCASE,
  VELOCIDADAPROX TEXT(50) COLLATE NOCASE,
  OBSERVACIONES  TEXT COLLATE NOCASE
);
