-- Reminders of maintenance to be done: the day each one is for ("dd/mm/yyyy")
-- and what is to be done. The start-up window shows those due in the next days.
CREATE TABLE Avisos (
  "NºAVISO"   INTEGER UNIQUE,
  FECHA       TEXT(10)  COLLATE NOCASE,
  DESCRIPCION TEXT(255) COLLATE NOCASE
);

INSERT INTO Avisos VALUES (1, '15/09/2004', 'Cambiar el aceite y el filtro de aceite');
INSERT INTO Avisos VALUES (2, '01/10/2004', 'Revisar la presión de los neumáticos, incluida la rueda de repuesto');
INSERT INTO Avisos VALUES (3, '15/11/2004', 'Comprobar el nivel del líquido refrigerante antes del invierno');
