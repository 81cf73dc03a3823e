/*
 * Empties a set of guide tables and refills them with a few rows through raw SQL on the test
 * environment, so guide tests see known data. Within each table, normal entries sit beside edge
 * cases: repeated terms, NULL or empty columns, case variants and multi-line text. The phone table
 * is dropped and rebuilt with a fixed column set instead of being emptied.
 */
#pragma once
// Small fixture tables for the guide windows: each replaces the delivered
// rows of its table with a handful that show the cases worth checking.
#include "Entorno.h"

namespace fixturasguias {

inline void cargar(kovtest::Entorno& e)
{
    e.sql("DELETE FROM Glosario");
    // char(13, 10) puts a carriage return and line feed between the two sentences, giving a
    // two-line definition.
    e.sql("INSERT INTO Glosario VALUES (1, 'ABS', 'Sistema antibloqueo de frenos.' || char(13, 10) || "
          "'Evita el bloqueo de las ruedas.')");
    e.sql("INSERT INTO Glosario VALUES (2, 'Cárter', NULL)");
    // Same term as row 1 under another id, so two entries share a name; row 2 has no definition at
    // all.
    e.sql("INSERT INTO Glosario VALUES (3, 'ABS', 'Segunda definición')");

    e.sql("DELETE FROM PrimerosAuxilios");
    e.sql("INSERT INTO PrimerosAuxilios VALUES (1, 'Quemaduras', 'Piel enrojecida.', 'Enfriar con agua.', NULL)");
    e.sql("INSERT INTO PrimerosAuxilios VALUES (2, 'Hemorragia', 'Sangrado abundante.', 'Presionar la herida.', "
          "'No quitar el apósito.')");

    // The table name starts with a digit, so it must be double-quoted.
    e.sql("DELETE FROM \"100mentiras\"");
    e.sql("INSERT INTO \"100mentiras\" VALUES (1, 'Motor', 'Mito A', 'Explicación A')");
    e.sql("INSERT INTO \"100mentiras\" VALUES (2, 'Motor', 'Mito B', 'Explicación B')");
    e.sql("INSERT INTO \"100mentiras\" VALUES (3, 'Neumáticos', 'Mito C', 'Explicación C')");
    e.sql("INSERT INTO \"100mentiras\" VALUES (4, 'Motor', 'Mito D', NULL)");

    e.sql("DELETE FROM SOS");
    e.sql("INSERT INTO SOS VALUES (1, 'Pinchazo', 'Cambiar la rueda.' || char(13, 10) || 'Ponerse el chaleco.')");
    e.sql("INSERT INTO SOS VALUES (2, 'Sin batería', NULL)");

    e.sql("DELETE FROM Mecanico");
    e.sql("INSERT INTO Mecanico VALUES ('1', 'Motor', 'No arranca', 'Batería descargada', 'Cargar la batería')");
    e.sql("INSERT INTO Mecanico VALUES ('2', 'Frenos', 'Ruido', 'Pastillas gastadas', 'Cambiar las pastillas')");
    e.sql("INSERT INTO Mecanico VALUES ('3', 'Motor', 'Ruido', 'Correa gastada', 'Revisar la correa')");
    // Codes are stored as text, and this category differs from Motor only in case; row 5 repeats
    // the Motor and Ruido pair of row 3.
    e.sql("INSERT INTO Mecanico VALUES ('4', 'motor', 'Humo', 'Aceite quemado', 'Revisar el aceite')");
    e.sql("INSERT INTO Mecanico VALUES ('5', 'Motor', 'Ruido', 'Otra causa', 'Otra solución')");

    // A regenerated phone table: columns 0 to 15 only, no ITV.
    e.sql("DROP TABLE Telefonos");
    e.sql("CREATE TABLE Telefonos (CODREG INTEGER PRIMARY KEY, PROVINCIA TEXT, RUTA TEXT, TRAFICO TEXT, RAC TEXT, "
          "POLICIAAUTONOMICA TEXT, POLICIANACIONAL TEXT, POLICIAMUNICIPAL TEXT, GUARDIACIVIL TEXT, "
          "INFORMACIONCIUDADANA TEXT, HOSPITAL TEXT, BOMBEROS TEXT, CRUZROJA TEXT, DYA TEXT, TODASEMERGENCIAS TEXT, "
          "OFICINATURISMO TEXT)");
    e.sql("INSERT INTO Telefonos (CODREG, PROVINCIA, POLICIANACIONAL, GUARDIACIVIL, INFORMACIONCIUDADANA, "
          "TODASEMERGENCIAS, OFICINATURISMO) VALUES (1, 'Madrid', '091', '062', '010', '112', '915 000 000')");
    // Only the listed columns get values; every other column of these rows stays NULL.
    e.sql("INSERT INTO Telefonos (CODREG, PROVINCIA, TODASEMERGENCIAS) VALUES (2, 'Álava', '112')");

    e.sql("DELETE FROM EstadoCarreteras");
    e.sql("INSERT INTO EstadoCarreteras VALUES (1, 'Madrid', 'https://madrid.example/trafico')");
    // One province appears twice with different addresses and another has an empty one.
    e.sql("INSERT INTO EstadoCarreteras VALUES (2, 'Andalucía', '')");
    e.sql("INSERT INTO EstadoCarreteras VALUES (3, 'Madrid', 'https://otra.example/')");

    // All four code tables are emptied, but only two of them get rows below, so the other two stay
    // empty.
    for (const char* t : {"CodigosOBD", "CodigosOBD_Ford", "CodigosOBD_GM", "CodigosOBD_ChryslerJeep"})
        e.sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    e.sql("INSERT INTO CodigosOBD VALUES ('P0450', 'Evaporative Emission Control System Pressure Sensor Malfunction')");
    e.sql("INSERT INTO CodigosOBD VALUES ('P0300', 'Random/Multiple Cylinder Misfire Detected')");
    e.sql("INSERT INTO CodigosOBD_Ford VALUES ('P1000', 'OBD-II Monitor Testing Not Complete')");
}

} // namespace fixturasguias
