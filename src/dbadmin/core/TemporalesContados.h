#pragma once

// The files of the SQL windows' connections go through a thin layer over
// the system's own file layer: it counts what the temporary files (sorts,
// intermediate tables) of all those connections hold together, and refuses
// a write that would take them past kTemporalMaximoLectura, which the
// engine reports as a full disk. The database file itself passes through
// untouched.
namespace kov::bdadmin {

// The name to open a connection with (sqlite3_open_v2's last argument) so
// that its temporary files are counted; the layer is set up at the first
// call. Null when the system has no file layer to build on: the connection
// then uses the system's own.
const char* sistemaFicherosContado();

} // namespace kov::bdadmin
