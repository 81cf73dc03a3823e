#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

// One published test of the bench as the comparison and the own-trial
// record window receive it, and the text a stored value shows as.
namespace kov::pruebas {

// Fields 1..14 of a Pruebas row, in table order. Fields 12
// (CONSUMOAUTOPISTA) and 14 (COMBUSTIBLE) are texts that are never null;
// the others keep the stored value, null included.
struct DatosPrueba {
    static constexpr int NumCampos = 14;
    static constexpr int CampoConsumoAutopista = 12;
    static constexpr int CampoCombustible = 14;
    std::array<QVariant, NumCampos> campos; // campos[k - 1] is field k

    QVariant& campo(int k) { return campos.at(static_cast<size_t>(k - 1)); }
    const QVariant& campo(int k) const { return campos.at(static_cast<size_t>(k - 1)); }

    // Fills fields 1..14 from columns 1..14 of a row.
    static DatosPrueba desdeFila(const std::function<QVariant(int)>& columna);
};

// The slots the bench fills before the comparison (and the own trials use
// the first one to carry a row to its record window). Nothing clears them.
DatosPrueba& PruebaSeleccionada1();
DatosPrueba& PruebaSeleccionada2();

// The text a stored value shows as: nothing for null, numbers with a
// decimal comma and up to 15 significant digits, texts as they are.
QString TextoValor(const QVariant& v);

} // namespace kov::pruebas
