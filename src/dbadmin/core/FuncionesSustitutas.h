#pragma once

struct sqlite3;

// printf and format on the connection of a user's statement (see
// LecturaProtegida.h): the engine's own, but a call whose output would pass
// the longest value stops the statement as giving a value too long. The
// engine would give null without a word, after writing a "%c" of a large
// precision one copy at a time, in a single step nothing stops.
namespace kov::bdadmin {

// Puts them on `db`; false when the engine refused one.
bool sustituirFunciones(sqlite3* db);

} // namespace kov::bdadmin
