// Soak run of the generated key sequences on the editable grid windows
// (tests/support/SecuenciasRejilla.h): many more seeds than `make test`
// plays, every failure printed with its window, seed and steps.
//
//   soak_secuencias [seeds [first seed [steps [window]]]]
//
// defaults: 200 seeds from 1000, 60 steps, every window. Run it under
// QT_QPA_PLATFORM=offscreen LANG=es_ES.UTF-8. It ends with a count of the
// failures per window and rule; the exit status is 1 when any seed failed.
#include "SecuenciasRejilla.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>

#include <cstdio>

using namespace kovtest::secuencias;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const unsigned semillas = a.size() > 1 ? a[1].toUInt() : 200;
    const unsigned primera = a.size() > 2 ? a[2].toUInt() : 1000;
    const int pasos = a.size() > 3 ? a[3].toInt() : 60;
    const QString soloVentana = a.size() > 4 ? a[4] : QString();
    prepararEspera();
    QTextStream out(stdout);
    QMap<QString, int> cuenta;
    int fallos = 0, hechas = 0;
    long long pasosJugados = 0, reaperturas = 0;
    int conCajas = 0;
    QElapsedTimer reloj;
    reloj.start();
    for (const Perfil& p : perfiles()) {
        if (!soloVentana.isEmpty() && p.nombre != soloVentana)
            continue;
        for (unsigned s = primera; s < primera + semillas; ++s) {
            const Resultado r = ejecutar(p, s, pasos);
            ++hechas;
            pasosJugados += r.pasosJugados;
            reaperturas += r.reaperturas;
            if (!r.cajasAnidadas.isEmpty()) {
                ++conCajas;
                ++cuenta[p.nombre + QStringLiteral(": dos cajas a la vez (aparte)")];
                out << "CAJAS " << p.nombre << ", semilla " << s << ": " << r.cajasAnidadas.first() << "\n";
            }
            if (!r.correcto) {
                ++fallos;
                ++cuenta[p.nombre + QStringLiteral(": ") + r.regla];
                out << "FALLO " << r.informe() << "\n\n";
                out.flush();
            }
        }
    }
    out << "\n" << hechas << " secuencias, " << pasosJugados << " pasos, " << reaperturas
        << " ventanas abiertas de nuevo, " << fallos << " fallidas, " << conCajas << " con dos cajas a la vez (aparte), " << reloj.elapsed() << " ms\n";
    for (auto it = cuenta.begin(); it != cuenta.end(); ++it)
        out << "  " << it.value() << "  " << it.key() << "\n";
    // What the sequences did not reach (every command, Sí and No, the rare paths).
    const QStringList faltan = sinAlcanzar();
    out << "sin alcanzar: " << (faltan.isEmpty() ? QStringLiteral("nada") : faltan.join(QStringLiteral(", "))) << "\n";
    if (qEnvironmentVariableIsSet("KOV_SECUENCIAS_ALCANCE"))
        for (const Perfil& p : perfiles())
            out << p.nombre << ": " << alcanzado(p.nombre).join(QStringLiteral(", ")) << "\n";
    return fallos ? 1 : 0;
}
