#pragma once
#include <QString>

class QSqlDatabase;

// The link table: table DatosURL of kovalis.mdb, copied once at start-up
// into DatosUrl (see Estado.h) and looked up by key.
namespace kov {

// Rows the look-ups search: 0 to 161. A key that only stands in row 162 or
// later reads as absent.
constexpr int FilasBuscadasDatosUrl = 162;

// Copies table DatosURL (fields by position, in table order, a Null field
// as empty text) into DatosUrl, which always keeps at least 163 rows; rows
// no record filled hold empty text. False when the table cannot be read
// (DatosUrl is then all empty). Reports nothing and logs nothing.
bool CargarDatosUrls(const QSqlDatabase& db);
// The same on kovalis.mdb in the application folder.
bool CargarDatosUrls();

// Look-ups by key: exact, case-sensitive, no trimming; the first row in
// table order wins; an absent key gives empty text.
QString TituloUrl(const QString& clave);
// Description, " - " and address ("" when the key is absent).
QString DescripcionUrl(const QString& clave);
QString DireccionUrl(const QString& clave);

} // namespace kov
