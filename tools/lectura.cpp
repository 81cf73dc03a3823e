// kovalis-lectura: runs one statement typed in the SQL windows, in a
// process of its own, and sends its rows back to the program over its
// standard output (src/dbadmin/core/LecturaProtegida.h).
#include "dbadmin/core/LecturaProtegida.h"

int main(int argc, char** argv) { return kov::bdadmin::principalAyudanteLectura(argc, argv); }
