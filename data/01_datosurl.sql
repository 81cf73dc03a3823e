-- Web links offered by the main window's link categories and the calculator's link menus.
CREATE TABLE DatosURL (
  CLAVE     TEXT(50)  COLLATE NOCASE,
  TITULO    TEXT(100) COLLATE NOCASE,
  DETALLE   TEXT(255) COLLATE NOCASE,
  DIRECCION TEXT(255) COLLATE NOCASE
);
