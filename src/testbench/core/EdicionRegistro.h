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
// binding: only the boxes whose text the user changed, each stored as its
// field takes it (ui::ValorCelda: an empty box as null, numbers as people
// in Spain write them). A box left with the text it was shown keeps its
// stored value exactly (type and bytes: an empty text stays empty, null
// stays null, line ends as they are). Either every change is written or
// nothing is.
namespace kov::pruebas {

struct CajaRegistro {
    int campo;      // field position in the table
    QString texto;  // the box's text
    QString nombre; // caption shown in messages ("Potencia")
    bool entero16 = false; // a whole number from -32768 to 32767
    bool unico = false;    // no other row may hold the same value
    // The text the box was given from the row: a box that still shows it
    // is not written. Without it the box is written whatever it shows.
    std::optional<QString> mostrado = std::nullopt;
};

inline const QString kSinRegistro = QStringLiteral("ERROR: No hay ningun registro seleccionado.");

// Empty when the row was written; otherwise the message to show, naming the
// box and why its text was not taken, and the stored row is as it was.
// `rowid` names the record; a record whose key is its rowid, given a new
// key, is known by the new one afterwards.
// `rechazada`, when given, is set to the field (CajaRegistro::campo) of the
// box the message names (-1 when it names none).
QString EscribirCajas(bd::Enlace& enlace, long long& rowid, const QList<CajaRegistro>& cajas,
                      int* rechazada = nullptr);

} // namespace kov::pruebas
