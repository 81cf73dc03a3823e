#pragma once
#include <QString>

// The password that unlocks the advanced options. It is a setting: stored
// hashed in the reserved text field Reservado3 of the configuration record.
// While that field holds no stored password, the program's long-standing
// default password applies (kept here only as its digest).
namespace kov {

// The digest in force: the stored one, or the default's.
QString ContrasenaAvanzadaAlmacenada();
// Whether `tecleada` is the advanced-options password (exact, case-sensitive).
bool ContrasenaAvanzadaCorrecta(const QString& tecleada);
// Stores a new advanced-options password (hashed) in kovalis.cfg; the live
// record changes only when the write succeeded. An empty text puts the
// default back.
bool CambiarContrasenaAvanzada(const QString& nueva);

} // namespace kov
