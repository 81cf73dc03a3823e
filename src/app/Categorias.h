#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The main window's categories: a title, its tooltip, the Ventana menu entry
// that carries the check mark, and twenty lines with caption, tooltip and
// process number. Four list the program's own tools; eight list the link
// table (Webs 1, Webs 2, Foros, Chats, Marcas 1, Marcas 2, Seguros 1, 2).
namespace kov::app {

constexpr int NumLineas = 20;

// Entries of the Ventana menu.
enum class MenuVentana { Gestion, Historicos, Utiles, Internet, Seguros, Ayuda };

struct LineaCategoria {
    QString titulo;
    QString ayuda;
    int16_t proceso = 0;
};

struct Categoria {
    QString nombre; // procedure that shows it, e.g. "PonerLineasGestion"
    QString titulo;
    QString ayuda;
    MenuVentana menu = MenuVentana::Gestion;
    bool conCombo = false; // the maker's sites list (Ayuda only)
    std::array<LineaCategoria, NumLineas> lineas{};
};

enum class IdCategoria {
    Gestion,
    Historicos,
    Utiles,
    Ayuda,
    Webs,
    Webs2,
    Foros,
    Chats,
    Marcas,
    Marcas2,
    Seguros,
    Seguros2,
};

// Whether a click on the line does what its caption says: its number has an
// action and, for a link, the key has an address.
bool LineaConDestino(const LineaCategoria& l);

// The category as it shows now: the Gestión line 15 tooltip follows
// ModoAvanzado, the link lines come from the link table, and a line without
// a destination has no caption or tooltip.
Categoria CrearCategoria(IdCategoria id);

// The category of a configured start section (exact, case-sensitive);
// anything else is Gestión.
IdCategoria CategoriaDeSeccionInicio(const QString& seccion);

} // namespace kov::app
