#pragma once
#include "support/Entorno.h"

// A log of five known entries, one of each kind and one without description.
inline void registrosLogConocidos(const kovtest::Entorno& e)
{
    e.sql(QStringLiteral("DELETE FROM log"));
    e.sql(QStringLiteral(
        "INSERT INTO log VALUES (1,'INFORMACION','1/07/2005','10:00:00','Entrada a tablas'),"
        "(2,'ERROR','1/07/2005','10:00:05','SQL_Resultado: Fallo sin determinar mostrando datos SQL'),"
        "(3,'SISTEMA','2/07/2005','09:30:00','Base de datos compactada'),"
        "(4,'SEGURIDAD','2/07/2005','09:31:10','Contraseña correcta  con dos blancos'),"
        "(5,'INFORMACION','3/07/2005','18:45:59',NULL)"));
}
