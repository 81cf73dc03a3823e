#pragma once
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

namespace kov::bd {
class Enlace;
}

// Writing a record window's boxes back into the current row of its parent's
// binding: every box, changed or not; each text stored as its field takes
// it (ui::ValorCelda: an empty box as null, numbers as people in Spain write
// them). Either the whole row is written or nothing is.
namespace kov::pruebas {

struct CajaRegistro {
    int campo;      // field position in the table
    QString texto;  // the box's text
    QString nombre; // caption shown in messages ("Potencia")
    bool entero16 = false; // a whole number from -32768 to 32767
    bool unico = false;    // no other row may hold the same value
};

inline const QString kSinRegistro = QStringLiteral("ERROR: No hay ningun registro seleccionado.");

// Empty when the row was written; otherwise the message to show, naming the
// box and why its text was not taken, and the stored row is as it was.
QString EscribirCajas(bd::Enlace& enlace, const QList<CajaRegistro>& cajas);

} // namespace kov::pruebas
