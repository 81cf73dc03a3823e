/*
 * Builds a second SQLite file layer (VFS) over the system's default one and registers it under its
 * own name. Each file it opens is one block: a FicheroContado header followed by the default
 * layer's own file object, and every I/O method passes the call on to that inner object. For
 * temporary files only, writes that extend the file add their growth to one counter shared by all
 * connections, and truncation and close take bytes back off it. A write that would push the total
 * past kTemporalMaximoLectura is refused with SQLITE_FULL before it reaches the disk.
 * sistemaFicherosContado sets the layer up once and returns the name to open connections with.
 */
#include "dbadmin/core/TemporalesContados.h"

#include "dbadmin/core/ConsultasSQL.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace kov::bdadmin {

namespace {

// Registered name of the layer, which callers pass to sqlite3_open_v2.
constexpr char kSistemaFicheros[] = "kovalis-lectura";
// Default layer being wrapped; it stays null when SQLite has none, and then nothing is registered.
sqlite3_vfs* g_sistema = nullptr;
sqlite3_vfs g_contado;
// Bytes held together by the counted temporary files of every connection; updated atomically
// because all of them share it.
std::atomic<qint64> g_temporales{0};

// SQLite allocates szOsFile bytes per file, and that is set to sizeof(FicheroContado) plus the
// inner layer's size, so the inner file object begins right after this struct. base must stay the
// first member so that a sqlite3_file* can be cast to FicheroContado*. tamano is the highest end
// offset written, which is the amount this file has added to g_temporales.
struct FicheroContado {
    sqlite3_file base;
    sqlite3_int64 tamano;
    bool temporal;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FicheroContado* contado(sqlite3_file* f) { return reinterpret_cast<FicheroContado*>(f); }
sqlite3_file* real(sqlite3_file* f) { return contado(f)->real(); }

int fClose(sqlite3_file* f)
{
    // Gives back everything this file has counted before the inner file is closed.
    FicheroContado* c = contado(f);
    if (c->temporal)
        g_temporales -= c->tamano;
    c->tamano = 0;
    return real(f)->pMethods->xClose(real(f));
}
int fRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
// Only growth is counted. For example, a write of 1024 bytes at offset 4096 into a 4096-byte file
// adds 1024, while a rewrite inside the old extent adds nothing.
int fWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    FicheroContado* c = contado(f);
    if (c->temporal && o + n > c->tamano) {
        const qint64 crece = o + n - c->tamano;
        // The growth is reserved first and checked after, so two concurrent writers cannot both
        // slip under the limit. When the total goes over, the reservation is undone.
        if (g_temporales.fetch_add(crece) + crece > kTemporalMaximoLectura) {
            g_temporales -= crece;
            return SQLITE_FULL;
        }
        c->tamano = o + n;
    }
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 t)
{
    FicheroContado* c = contado(f);
    // Shrinking gives bytes back; a truncate that grows the file is not counted.
    if (c->temporal && t < c->tamano) {
        g_temporales -= c->tamano - t;
        c->tamano = t;
    }
    return real(f)->pMethods->xTruncate(real(f), t);
}
int fSync(sqlite3_file* f, int x) { return real(f)->pMethods->xSync(real(f), x); }
int fFileSize(sqlite3_file* f, sqlite3_int64* t) { return real(f)->pMethods->xFileSize(real(f), t); }
int fLock(sqlite3_file* f, int x) { return real(f)->pMethods->xLock(real(f), x); }
int fUnlock(sqlite3_file* f, int x) { return real(f)->pMethods->xUnlock(real(f), x); }
int fCheckReservedLock(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int fFileControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int fSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p)
{
    // Shared-memory methods exist only from version 2 of the inner method table.
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmMap(real(f), i, sz, e, p) : SQLITE_IOERR;
}
int fShmLock(sqlite3_file* f, int o, int n, int fl)
{
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmLock(real(f), o, n, fl) : SQLITE_IOERR;
}
void fShmBarrier(sqlite3_file* f)
{
    if (real(f)->pMethods->iVersion >= 2)
        real(f)->pMethods->xShmBarrier(real(f));
}
int fShmUnmap(sqlite3_file* f, int d)
{
    return real(f)->pMethods->iVersion >= 2 ? real(f)->pMethods->xShmUnmap(real(f), d) : SQLITE_OK;
}
int fFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    // Memory-mapped fetch needs version 3. Setting *p to null tells SQLite to read the page
    // normally instead.
    if (real(f)->pMethods->iVersion >= 3)
        return real(f)->pMethods->xFetch(real(f), o, n, p);
    *p = nullptr;
    return SQLITE_OK;
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    return real(f)->pMethods->iVersion >= 3 ? real(f)->pMethods->xUnfetch(real(f), o, p) : SQLITE_OK;
}

// Version 3 table; its entries follow the field order of sqlite3_io_methods.
const sqlite3_io_methods kMetodos = {3,          fClose,      fRead,       fWrite,         fTruncate,
                                     fSync,      fFileSize,   fLock,       fUnlock,        fCheckReservedLock,
                                     fFileControl, fSectorSize, fDeviceCharacteristics, fShmMap, fShmLock,
                                     fShmBarrier, fShmUnmap,  fFetch,      fUnfetch};

int abrirFichero(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida)
{
    FicheroContado* c = contado(f);
    // Cleared before the inner open so that, if that open fails and leaves no methods, SQLite does
    // not call the wrapper's xClose on a file that never opened.
    c->base.pMethods = nullptr;
    c->tamano = 0;
    // Only these kinds of file are counted; the main database and its journal pass through
    // uncounted.
    c->temporal = (flags & (SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB
                            | SQLITE_OPEN_SUBJOURNAL)) != 0;
    const int rc = g_sistema->xOpen(g_sistema, nombre, c->real(), flags, salida);
    if (c->real()->pMethods)
        c->base.pMethods = &kMetodos;
    return rc;
}

void registrarSistemaFicheros()
{
    static std::once_flag hecho;
    // call_once makes concurrent first calls register the layer exactly once.
    std::call_once(hecho, [] {
        g_sistema = sqlite3_vfs_find(nullptr);
        if (!g_sistema)
            return;
        g_contado = *g_sistema;
        // Capped at 3 because only the fields up to version 3 are filled in below.
        g_contado.iVersion = std::min(g_sistema->iVersion, 3);
        g_contado.szOsFile = int(sizeof(FicheroContado)) + g_sistema->szOsFile;
        g_contado.pNext = nullptr;
        g_contado.zName = kSistemaFicheros;
        g_contado.pAppData = nullptr;
        g_contado.xOpen = abrirFichero;
        g_contado.xDelete = [](sqlite3_vfs*, const char* z, int s) { return g_sistema->xDelete(g_sistema, z, s); };
        g_contado.xAccess = [](sqlite3_vfs*, const char* z, int f, int* r) { return g_sistema->xAccess(g_sistema, z, f, r); };
        g_contado.xFullPathname = [](sqlite3_vfs*, const char* z, int n, char* o) {
            return g_sistema->xFullPathname(g_sistema, z, n, o);
        };
        // Extension loading through this layer is left unsupported.
        g_contado.xDlOpen = nullptr;
        g_contado.xDlError = nullptr;
        g_contado.xDlSym = nullptr;
        g_contado.xDlClose = nullptr;
        g_contado.xRandomness = [](sqlite3_vfs*, int n, char* o) { return g_sistema->xRandomness(g_sistema, n, o); };
        g_contado.xSleep = [](sqlite3_vfs*, int us) { return g_sistema->xSleep(g_sistema, us); };
        g_contado.xCurrentTime = [](sqlite3_vfs*, double* t) { return g_sistema->xCurrentTime(g_sistema, t); };
        g_contado.xGetLastError = [](sqlite3_vfs*, int n, char* o) { return g_sistema->xGetLastError(g_sistema, n, o); };
        if (g_contado.iVersion >= 2)
            g_contado.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) {
                return g_sistema->xCurrentTimeInt64(g_sistema, t);
            };
        if (g_contado.iVersion >= 3) {
            g_contado.xSetSystemCall = [](sqlite3_vfs*, const char* z, sqlite3_syscall_ptr p) {
                return g_sistema->xSetSystemCall(g_sistema, z, p);
            };
            g_contado.xGetSystemCall = [](sqlite3_vfs*, const char* z) { return g_sistema->xGetSystemCall(g_sistema, z); };
            g_contado.xNextSystemCall = [](sqlite3_vfs*, const char* z) { return g_sistema->xNextSystemCall(g_sistema, z); };
        }
        // The second argument 0 keeps the default layer as SQLite's default.
        sqlite3_vfs_register(&g_contado, 0);
    });
}

} // namespace

const char* sistemaFicherosContado()
{
    registrarSistemaFicheros();
    return g_sistema ? kSistemaFicheros : nullptr;
}

} // namespace kov::bdadmin
