-- Reference guides: tables read by the guide windows (glossary, first aid,
-- motoring myths, virtual mechanic, roadside help, OBD-II codes, phone
-- directory and road status). Columns are read by position: keep their order.
-- Rows are shown in insertion order (rowid).

CREATE TABLE Glosario (
  CODREG      INTEGER PRIMARY KEY,
  NOMBRE      TEXT(100) COLLATE NOCASE,
  DESCRIPCION TEXT      COLLATE NOCASE
);

CREATE TABLE PrimerosAuxilios (
  CODREG       INTEGER PRIMARY KEY,
  SUCESO       TEXT(100) COLLATE NOCASE,
  INTRODUCCION TEXT      COLLATE NOCASE,
  QUEHACER     TEXT      COLLATE NOCASE,
  QUENOHACER   TEXT      COLLATE NOCASE
);

-- Rows of one category (TIPO) stand together: the category filter offers one
-- entry per run of equal categories.
CREATE TABLE "100mentiras" (
  CODREG      INTEGER PRIMARY KEY,
  TIPO        TEXT(50)  COLLATE NOCASE,
  MENTIRA     TEXT(255) COLLATE NOCASE,
  EXPLICACION TEXT      COLLATE NOCASE
);

-- CODREG is a text key here: every row needs its own value.
CREATE TABLE Mecanico (
  CODREG     TEXT(10)  PRIMARY KEY COLLATE NOCASE,
  TIPOAVERIA TEXT(50)  COLLATE NOCASE,
  SINTOMAS   TEXT(255) COLLATE NOCASE,
  CAUSAS     TEXT(255) COLLATE NOCASE,
  SOLUCION   TEXT(255) COLLATE NOCASE
);

CREATE TABLE SOS (
  CODREG      INTEGER PRIMARY KEY,
  DESCRIPCION TEXT(255) COLLATE NOCASE,
  SOLUCION    TEXT      COLLATE NOCASE
);

-- OBD-II trouble codes: a letter and four digits ("P0450"), with no key column
-- ahead of the code.
CREATE TABLE CodigosOBD (
  Codigo      TEXT(5)   COLLATE NOCASE,
  Descripcion TEXT(255) COLLATE NOCASE
);
CREATE TABLE CodigosOBD_Ford (
  Codigo      TEXT(5)   COLLATE NOCASE,
  Descripcion TEXT(255) COLLATE NOCASE
);
CREATE TABLE CodigosOBD_GM (
  Codigo      TEXT(5)   COLLATE NOCASE,
  Descripcion TEXT(255) COLLATE NOCASE
);
CREATE TABLE CodigosOBD_ChryslerJeep (
  Codigo      TEXT(5)   COLLATE NOCASE,
  Descripcion TEXT(255) COLLATE NOCASE
);

-- One row per province; every number is text, shown as stored. A number not
-- known to be right stays NULL.
CREATE TABLE Telefonos (
  CODREG               INTEGER PRIMARY KEY,
  PROVINCIA            TEXT(50) COLLATE NOCASE,
  RUTA                 TEXT(50) COLLATE NOCASE,
  TRAFICO              TEXT(50) COLLATE NOCASE,
  RAC                  TEXT(50) COLLATE NOCASE,
  POLICIAAUTONOMICA    TEXT(50) COLLATE NOCASE,
  POLICIANACIONAL      TEXT(50) COLLATE NOCASE,
  POLICIAMUNICIPAL     TEXT(50) COLLATE NOCASE,
  GUARDIACIVIL         TEXT(50) COLLATE NOCASE,
  INFORMACIONCIUDADANA TEXT(50) COLLATE NOCASE,
  HOSPITAL             TEXT(50) COLLATE NOCASE,
  BOMBEROS             TEXT(50) COLLATE NOCASE,
  CRUZROJA             TEXT(50) COLLATE NOCASE,
  DYA                  TEXT(50) COLLATE NOCASE,
  TODASEMERGENCIAS     TEXT(50) COLLATE NOCASE,
  OFICINATURISMO       TEXT(50) COLLATE NOCASE,
  ITV                  TEXT(50) COLLATE NOCASE
);

-- One row per autonomous community with the public road-status page that
-- serves it (http or https).
CREATE TABLE EstadoCarreteras (
  CLAVE     INTEGER PRIMARY KEY,
  AUTONOMIA TEXT(50)  COLLATE NOCASE,
  DIRECCION TEXT(255) COLLATE NOCASE
);
