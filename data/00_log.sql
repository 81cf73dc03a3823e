-- Event log: every action of note, appended by the log writers.
CREATE TABLE log (
  CODREG      INTEGER,
  TIPO        TEXT(50)  COLLATE NOCASE,
  FECHA       TEXT(20)  COLLATE NOCASE,
  HORA        TEXT(20)  COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE
);
