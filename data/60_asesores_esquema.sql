-- Advisers: drinks for the blood-alcohol estimate, the road adviser and the
-- model appeals of the fines adviser. Columns are read by position: keep their
-- order. Rows are shown in insertion order (rowid).

-- GRADOS is the drink's usual strength in % vol., as text with a decimal comma.
CREATE TABLE Bebidas (
  CODREG INTEGER PRIMARY KEY,
  BEBIDA TEXT(50) COLLATE NOCASE,
  GRADOS TEXT(10) COLLATE NOCASE
);

-- CODREG is a text key in both adviser tables: every row needs its own value.
-- The texts hold paragraphs separated by CR LF.
CREATE TABLE AsesorCarretera (
  CODREG TEXT(10)  PRIMARY KEY COLLATE NOCASE,
  MOTIVO TEXT(255) COLLATE NOCASE,
  METODO TEXT      COLLATE NOCASE
);

CREATE TABLE AsesorRecursos (
  CODREG  TEXT(10)  PRIMARY KEY COLLATE NOCASE,
  TIPO    TEXT(255) COLLATE NOCASE,
  RECURSO TEXT      COLLATE NOCASE
);
