#pragma once
#include <QtGlobal>

// What one call of LIKE, GLOB or json_patch costs the engine, worked out
// from its values before the call. The engine runs such a call to its end
// once started, checking neither the time nor a stop inside it, so the SQL
// windows start only the calls that cost little (FuncionesSustitutas.h).
//
// A cost is counted in units of what LIKE takes to compare one ASCII
// character of its pattern with the same character of the text (about a
// nanosecond on an idle machine). Everything else the engine does is
// weighed against that unit as it was measured against the engine itself:
// a character of two, three or four bytes, which the engine decodes, costs
// several units; so do a letter LIKE finds in the other case, a place where
// a part of the pattern is tried, and a character of a GLOB set.
namespace kov::bdadmin {

// The most one call may cost: about a fifth of a second of work (a second
// on a busy machine), so that no call keeps a stopped statement running
// for long.
inline constexpr qint64 kCosteMaximoLlamada = 200'000'000;

// What like(patron, texto [, escape]) (or glob(patron, texto) when `glob`)
// costs: `texto` holds `nTexto` bytes, `escape` is the ESCAPE text (null
// without one). Both texts end with a zero byte, as the engine gives them.
qint64 costePatron(const unsigned char* patron, const unsigned char* texto, qint64 nTexto, bool glob,
                   const unsigned char* escape);

// What json_patch(destino, cambio) costs, from the two texts.
qint64 costeJsonPatch(const unsigned char* destino, int nDestino, const unsigned char* cambio, int nCambio);

} // namespace kov::bdadmin
