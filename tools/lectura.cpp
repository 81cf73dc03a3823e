// kovalis-lectura: runs one statement typed in the SQL windows, in a
// process of its own, and sends its rows back to the program over its
// standard output (src/dbadmin/core/LecturaAparte.h).
#include "dbadmin/core/LecturaAparte.h"

int main(int argc, char** argv) { return kov::bdadmin::principalAyudanteLectura(argc, argv); }
