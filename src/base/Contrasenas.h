#pragma once
#include <QString>

// Stored passwords: a salted PBKDF2-SHA256 digest in the same text field
// that once held the plain text ("pbkdf2-sha256$iterations$salt$digest",
// salt and digest in base64). An old plain value is still accepted, once,
// and the caller then stores it hashed.
namespace kov::contrasenas {

QString Proteger(const QString& claro);
bool EsProtegida(const QString& almacenada);
// Constant-time check of a typed password against a stored value.
bool Coincide(const QString& almacenada, const QString& tecleada);

} // namespace kov::contrasenas
