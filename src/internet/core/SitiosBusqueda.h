#pragma once
#include <QList>
#include <QString>

// The rows of the two search tables, BuscadoresGenericos (name, template,
// language group, blank rule) and BuscadoresCoches (name, template, letter
// case rule), read by column position in table order. A missing value
// reads as an empty text.
namespace kov::internet {

struct SitioBusqueda {
    QString nombre;    // BUSCADOR
    QString plantilla; // PLANTILLA
    QString regla;     // GRUPO / MAYUSCULAS
    QString espacios;  // ESPACIOS (generic sites only)
};

// False when the table cannot be read (missing database or table).
bool LeerSitios(const QString& tabla, QList<SitioBusqueda>* sitios);

// The first site of that exact name, in table order.
const SitioBusqueda* BuscarSitio(const QList<SitioBusqueda>& sitios, const QString& nombre);

} // namespace kov::internet
