#pragma once

struct sqlite3;

// printf and format on the connection of a user's statement (see
// LecturaProtegida.h): the engine's own answer for every call whose output
// fits in the longest value (kLongitudMaximaValor bytes, that one
// included), and a value too long, which stops the statement, for every
// call whose output would pass it. Left to itself under that limit, the
// engine gives null without a word for an output that passes it, and for
// some that fit (one of exactly the longest value, a field whose working
// buffer is longer than what it writes), and writes a "%c" of a large
// precision one copy at a time, in a single step nothing stops.
namespace kov::bdadmin {

// Puts them on `db`; false when the engine refused one.
bool sustituirFunciones(sqlite3* db);

} // namespace kov::bdadmin
