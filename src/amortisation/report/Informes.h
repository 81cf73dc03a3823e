#pragma once
#include "amortisation/core/CalculosInformes.h"
#include "kit/FormularioInforme.h"

// The calculator's report windows and its manual, each a FormularioInforme
// driven by its definition. Registered as "Informe1", "Informe2",
// "Informe3" and "Ayuda"; the reports read the calculator when they open.
namespace kov::informe {

// The calculator's inputs, result captions and currency as they are now.
DatosCalculadora datosDesdeCalculadora();

DefinicionInforme definicionInforme1(const DatosCalculadora& d);
DefinicionInforme definicionInforme2(const DatosCalculadora& d);
DefinicionInforme definicionInforme3(const DatosCalculadora& d);
DefinicionInforme definicionAyuda();

// The manual's fixed text: its lines, each followed by CR LF.
QString textoManual();

class Informe1 : public FormularioInforme {
public:
    explicit Informe1(QWidget* padre = nullptr, const DatosCalculadora& d = datosDesdeCalculadora())
        : FormularioInforme(definicionInforme1(d), padre) {}
};

class Informe2 : public FormularioInforme {
public:
    explicit Informe2(QWidget* padre = nullptr, const DatosCalculadora& d = datosDesdeCalculadora())
        : FormularioInforme(definicionInforme2(d), padre) {}
};

class Informe3 : public FormularioInforme {
public:
    explicit Informe3(QWidget* padre = nullptr, const DatosCalculadora& d = datosDesdeCalculadora())
        : FormularioInforme(definicionInforme3(d), padre) {}
};

class Ayuda : public FormularioInforme {
public:
    explicit Ayuda(QWidget* padre = nullptr) : FormularioInforme(definicionAyuda(), padre) {}
};

} // namespace kov::informe
