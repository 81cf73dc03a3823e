#include "curves/core/HojaCurvas.h"

#include "base/Numeros.h"

#include <cmath>

namespace kov::curvas {

namespace {

const QString kColumnas = QStringLiteral("bcdefghijklmnop");

QString celda(QChar columna, int fila) { return columna + QString::number(fila); }
QString celdaEn(int indiceColumna, int fila) { return celda(kColumnas.at(indiceColumna), fila); }

// Columns b..(b + n - 1).
QString columnas(int n) { return kColumnas.left(n); }

// Acceleration run: where each point after the start takes its speed from.
const char* const kOrigenVelocidad[] = {"e27", "f27", "g27", "h27", "i27", "e28", "f28",
                                       "g28", "h28", "i28", "j28", "g29", "h29", "i29"};

QVector<Celda> construirParte1()
{
    QVector<Celda> c;
    // Overall ratio of each gear and its inverse.
    for (int r = 2; r <= 6; ++r)
        c << celdaNumero(celda('c', r), "0.00000", [r](const Lectura& l) { return l(celda('b', r)) * l("b7"); });
    for (int r = 2; r <= 6; ++r)
        c << celdaNumero(celda('d', r), "0.00000", [r](const Lectura& l) { return dividir(1, l(celda('c', r))); });
    // Rolling circumference.
    c << celdaNumero("b9", "0.00000", [](const Lectura& l) {
        const float dosPi = PiSimple() + PiSimple();
        return l("b8") * double(dosPi);
    });
    // Road speed of each gear at the engine speed of b10.
    for (int r = 13; r <= 17; ++r)
        c << celdaNumero(celda('c', r), "0.0", [r](const Lectura& l) {
            return l(celda('c', r - 11)) * (l("b9") * l("b10")) * 60 / 1000;
        });
    // Force at the wheel per gear and torque-curve point, column by column.
    for (QChar x : columnas(9))
        for (int r = 21; r <= 25; ++r)
            c << celdaNumero(celda(x, r), "0", [x, r](const Lectura& l) {
                return dividir((l(celda(x, 20)) * 0.8) * l(celda('d', r - 19)), l("b8"));
            });
    // Road speed per gear and torque-curve point.
    for (QChar x : columnas(9))
        for (int r = 27; r <= 31; ++r)
            c << celdaNumero(celda(x, r), "0", [x, r](const Lectura& l) {
                return l(celda('c', r - 25)) * (l(celda(x, 19)) * l("b9")) * 60 / 1000;
            });
    // Total resistance at slopes of 0 to 40 degrees.
    for (QChar x : columnas(11))
        for (int r = 36; r <= 44; ++r)
            c << celdaNumero(celda(x, r), "0", [x, r](const Lectura& l) {
                const double peso = l("b46"), cx = l("b47"), area = l("b48"), v = l(celda(x, 35));
                const double angulo = Angulo((r - 36) * 5);
                const double aerodinamica = cx * 0.6125 * area * v * v / 12.96;
                const double rodadura = peso * 0.02 * std::cos(angulo) + aerodinamica;
                return peso * std::sin(angulo) + rodadura;
            });
    // Acceleration run: speeds in km/h (copied unread) and in m/s.
    c << Celda{"b52", [](const Lectura&) { return num::TextoDoble(0); }};
    for (int i = 1; i < 15; ++i) {
        const QString origen = QString::fromLatin1(kOrigenVelocidad[i - 1]);
        c << Celda{celdaEn(i, 52), [origen](const Lectura& l) { return l.texto(origen); }};
    }
    for (QChar x : columnas(15))
        c << celdaNumero(celda(x, 53), "0.00", [x](const Lectura& l) { return l(celda(x, 52)) / 3.6; });
    return c;
}

QVector<Celda> construirParte2()
{
    QVector<Celda> c;
    // Resistance on a level road at the run's own speeds.
    for (QChar x : columnas(15))
        c << celdaNumero(celda(x, 54), "0", [x](const Lectura& l) {
            const double s = l(celda(x, 52));
            return l("b47") * 0.6125 * l("b48") * s * s / 12.96 + l("b46") * 0.02;
        });
    // Force left for accelerating.
    for (QChar x : columnas(15))
        c << celdaNumero(celda(x, 55), QString(), [x](const Lectura& l) { return l(celda(x, 51)) - l(celda(x, 54)); });
    // Mass factor: from the gear's overall reduction at its first column,
    // carried along the gear's other columns.
    for (int i = 0; i < 15; ++i) {
        const QString reduccion = i == 0 ? "d2" : i == 6 ? "d3" : i == 12 ? "d4" : QString();
        const QString izquierda = i > 0 ? celdaEn(i - 1, 56) : QString();
        c << celdaNumero(celdaEn(i, 56), "0.00", [reduccion, izquierda](const Lectura& l) {
            return reduccion.isEmpty() ? l(izquierda) : l(reduccion) * 0.0025 + 1.04;
        });
    }
    // Acceleration: the mass is the weight over 10, times the mass factor.
    for (QChar x : columnas(15))
        c << celdaNumero(celda(x, 57), "0.00", [x](const Lectura& l) {
            return dividir(l(celda(x, 55)), l(celda(x, 56)) * l("b46") / 10);
        });
    // Elapsed time: each step at the mean acceleration of its two points.
    // A step that would go back in time (no spare force left) is no time:
    // it and every later point show "-".
    c << celdaNumero("b58", "0.00", [](const Lectura& l) { return dividir(l("b53"), l("b57")); });
    for (int i = 1; i < 15; ++i) {
        const QString x = QString(kColumnas.at(i)), p = QString(kColumnas.at(i - 1));
        c << Celda{x + "58", [x, p](const Lectura& l) {
                       const QString sinTiempo = QStringLiteral("-");
                       if (l.texto(p + "58") == sinTiempo)
                           return sinTiempo;
                       const double paso = dividir(l(x + "53") - l(p + "53"), (l(x + "57") + l(p + "57")) / 2);
                       if (paso < 0)
                           return sinTiempo;
                       return escribir(paso + l(p + "58"), "0.00");
                   }};
    }
    return c;
}

QStringList nombres(const QVector<Celda>& celdas)
{
    QStringList n;
    for (const Celda& c : celdas)
        n << c.nombre;
    return n;
}

} // namespace

float PiSimple() { return float(4 * std::atan(1.0)); }

float Angulo(int grados) { return float(double(PiSimple()) * grados / 180); }

const QStringList& HojaCurvas::entradas()
{
    static const QStringList e = [] {
        QStringList n{"b46", "b47", "b48"};
        for (int r = 2; r <= 6; ++r)
            n << celda('b', r);
        n << "b7" << "b8" << "b10";
        for (QChar x : columnas(9))
            n << celda(x, 19);
        for (QChar x : columnas(9))
            n << celda(x, 20);
        for (QChar x : columnas(11))
            n << celda(x, 35);
        for (QChar x : columnas(15))
            n << celda(x, 51);
        return n;
    }();
    return e;
}

const QStringList& HojaCurvas::datosEjemplo()
{
    static const QStringList d{
        "14000", "0,31", "2,36",                                                  // weight, drag, area
        "0,2896", "0,5348", "0,8709", "1,2162", "1,5161",                         // gears
        "0,2714", "0,313", "4500",                                                // final drive, radius, rpm
        "1000", "1500", "2000", "2200", "2500", "3000", "3500", "4000", "4500",   // torque curve rpm
        "110", "180", "280", "290", "280", "260", "230", "210", "170",            // torque, Nm
        "0", "20", "40", "60", "80", "100", "120", "140", "160", "180", "200",    // road speeds
        "4715", "9431", "9105", "8455", "7479", "6829", "5107", "4931", "4578", "4050", "3698", "2994",
        "2812", "2487", "2271"};                                                   // forces at the wheel
    return d;
}

const QVector<Celda>& HojaCurvas::parte1()
{
    static const QVector<Celda> c = construirParte1();
    return c;
}

const QVector<Celda>& HojaCurvas::parte2()
{
    static const QVector<Celda> c = construirParte2();
    return c;
}

const QStringList& HojaCurvas::resultados()
{
    static const QStringList r = nombres(parte1()) + nombres(parte2());
    return r;
}

QString HojaCurvas::tituloVelocidadesInicial() { return QStringLiteral("Velocidad a 4500rpm en función de marcha"); }

HojaCurvas::HojaCurvas()
    : titulo_(tituloVelocidadesInicial())
{
    for (const QString& e : entradas())
        hoja_.insert(e, QString());
    for (const QString& r : resultados())
        hoja_.insert(r, QStringLiteral("0"));
}

void HojaCurvas::ponerDatosEjemplo()
{
    for (int i = 0; i < entradas().size(); ++i)
        hoja_.insert(entradas().at(i), datosEjemplo().at(i));
}

HojaCurvas::Fallos HojaCurvas::calcular()
{
    Fallos f;
    f.parte1 = calcularParte1();
    f.parte2 = calcularParte2();
    return f;
}

QString HojaCurvas::calcularParte1()
{
    const QString fallo = ejecutar(parte1(), hoja_);
    // The gear speeds were renewed when the procedure got past them.
    const int ultimaVelocidad = resultados().indexOf(QStringLiteral("c17"));
    if (fallo.isEmpty() || resultados().indexOf(fallo) > ultimaVelocidad)
        titulo_ = QStringLiteral("Velocidad a %1rpm en función de marcha")
                      .arg(num::TextoDoble(num::LeerDoble(hoja_.value("b10")).value_or(0)));
    return fallo;
}

QString HojaCurvas::calcularParte2() { return ejecutar(parte2(), hoja_); }

} // namespace kov::curvas
