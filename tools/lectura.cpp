// kovalis-lectura: runs one statement typed in the SQL windows, in a
// process of its own, and sends its rows back to the program over its
// standard output (src/dbadmin/core/LecturaProtegida.h).
#include "dbadmin/core/LecturaProtegida.h"

int main(int argc, char** argv) { return kov::bdadmin::principalAyudanteLectura(argc, argv); }

#ifdef KOVALIS_AYUDANTE_ESTATICO
// The engine can load extensions through these; the helper never lets it
// (its connection has them off and its guard refuses the call), so in the
// static build the engine's calls go here (the linker's --wrap) and load
// nothing, and the C library's own, which would need its shared objects at
// run time, are not linked in.
extern "C" {
void* __wrap_dlopen(const char*, int) { return nullptr; }
void* __wrap_dlsym(void*, const char*) { return nullptr; }
int __wrap_dlclose(void*) { return 0; }
char* __wrap_dlerror() { return const_cast<char*>("sin extensiones"); }
}
#endif
