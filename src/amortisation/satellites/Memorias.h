#pragma once
#include "kit/VentanaComandos.h"
#include <array>

#include "amortisation/core/RegistroMolvane.h"

class QLabel;
class QRadioButton;

namespace kov::amortizacion {

// The five memories of the calculator: slot n is the file molvane.m<n> in
// the application folder, one RegistroMolvane each. Storing, loading and
// clearing go through MemoriaMolvane and the calculator's copy procedures.
class Memorias : public ui::VentanaComandos {
    Q_OBJECT
public:
    static constexpr int Ranuras = 5;

    // "diesel make and model - petrol make and model" of a record.
    static QString descripcion(const RegistroMolvane& r);

    explicit Memorias(QWidget* padre = nullptr);

    void ProcesoLimpiarMemoria();
    void LeerMemorias();
    void PonerSalida();
    // Each returns whether the file was read or written; a failure has
    // been shown and logged, and leaves MemoriaMolvane (on a read) as it was.
    bool LeerDatos(const QString& NombreFichero);
    bool GuardarDatos(const QString& NombreFichero);
    void ProcesoAplicar();
    void ProcesoSalir();
    void ProcesoGrabar();
    int cuadro_sino(const QString& cabecera);
    void MostrarAcercaDe();
    void MostrarAyuda();

    // The selected slot, 1 to 5.
    int seleccionada() const;
    QString salida() const { return salida_; }

private:
    void Form_Load();
    // The description labels widen to show the longest description whole.
    void ajustarDescripciones();

    std::array<QRadioButton*, Ranuras> optMemoria_{};
    std::array<QLabel*, Ranuras> lblDescripcionMemoria_{};
    QString salida_; // full path of the selected slot
};

} // namespace kov::amortizacion
