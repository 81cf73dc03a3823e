#pragma once
#include "curves/core/MotorCeldas.h"

#include <QStringList>

// The power-curve worksheet without its window: 55 input cells, 310 result
// cells in four tables (gears and traction, road resistance, acceleration)
// and the two calculation procedures over them.
namespace kov::curvas {

// Pi to single precision and the nine road slopes of 0 to 40 degrees in
// radians, each worked out from that Pi and kept to single precision.
float PiSimple();
float Angulo(int grados);

class HojaCurvas {
public:
    // The 55 input cells, in the order the example fills them.
    static const QStringList& entradas();
    // The 310 result cells, in the order they are computed.
    static const QStringList& resultados();
    // Texts of the example car, in the order of entradas().
    static const QStringList& datosEjemplo();

    // First procedure: gear, force and speed tables, road resistance, then
    // the speeds of the acceleration run. Second: the rest of the run.
    static const QVector<Celda>& parte1();
    static const QVector<Celda>& parte2();

    static QString tituloVelocidadesInicial();

    // Inputs empty, results "0".
    HojaCurvas();

    QString texto(const QString& celda) const { return hoja_.value(celda); }
    void fijar(const QString& celda, const QString& texto) { hoja_.insert(celda, texto); }
    const Hoja& hoja() const { return hoja_; }

    // Puts the example car into the 55 inputs; results stay as they are.
    void ponerDatosEjemplo();

    // The name of the first failing cell of each procedure (empty when it
    // ran to its end). The second always runs, whatever the first did.
    struct Fallos {
        QString parte1, parte2;
    };
    Fallos calcular();
    // The two procedures one by one (the window reports each failure before
    // the next procedure runs).
    QString calcularParte1();
    QString calcularParte2();

    // Heading over the speeds of each gear: names the engine speed they were
    // last computed at.
    QString tituloVelocidades() const { return titulo_; }

private:
    Hoja hoja_;
    QString titulo_;
};

} // namespace kov::curvas
