// Start-up: from launch to the main window on the screen, for the program
// and for a bare Qt window linked with the same libraries (and one linked
// with Qt Widgets and Sql alone), in paired runs on a display of our own
// (Xvfb). Each program writes "mostrada" when its window is first exposed
// and ends (kit/AlMostrarse.h). The program starts as a configured user's
// does: conditions accepted, no password, the main window first, no internet
// (so no update draw).
//
//     bench_arranque [pairs [program]]
//
// 30 pairs by default; another build of the program may be named to compare.
#include "base/Configuracion.h"
#include "base/Estado.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Programa {
    const char* nombre;
    QString ruta;
    std::vector<double> ms;
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds from launch to "mostrada"; negative when it never came.
double lanzar(const QString& ruta, const QString& carpeta, const QProcessEnvironment& entorno)
{
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(carpeta);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(ruta, {});
    QByteArray salida;
    while (!salida.contains("mostrada\n")) {
        if (!p.waitForReadyRead(20000))
            break;
        salida += p.readAllStandardOutput();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished();
    return salida.contains("mostrada\n") ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pares = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    // A working folder with the delivered database and a configured user.
    QTemporaryDir carpeta;
    const QString bd = carpeta.filePath(QStringLiteral("kovalis.mdb"));
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), bd);
    QFile::setPermissions(bd, QFile::ReadOwner | QFile::WriteOwner);
    kov::estado().RutaAplicacion = carpeta.path();
    kov::RegistroConfiguracion c;
    c.AceptadasCondiciones = kov::Verdadero;
    c.LogActivo = c.LogInfoActivo = c.LogErrorActivo = c.LogSeguridadActivo = c.LogSistemaActivo = kov::Verdadero;
    c.VentanaInicio = QStringLiteral("Principal");
    c.SeccionInicio = QStringLiteral("Gestion");
    c.SinContrasena = kov::Verdadero;
    c.PrecioGasoil = QStringLiteral("119");
    c.PrecioGasolina = QStringLiteral("131");
    if (!kov::EscribirConfiguracion(c)) {
        std::printf("cannot write kovalis.cfg in %s\n", qPrintable(carpeta.path()));
        return 1;
    }

    // A display of our own: Xvfb picks a free number and tells it.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1366x768x24"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray numero;
    while (!numero.contains('\n') && xvfb.waitForReadyRead(10000))
        numero += xvfb.readAllStandardOutput();
    if (!numero.contains('\n')) {
        std::printf("Xvfb did not start (scripts/install-deps installs it)\n");
        return 1;
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // Qt wants a private runtime folder; without one it warns at each start.
    QTemporaryDir ejecucion;
    if (!entorno.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
    entorno.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(numero.trimmed()));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
    entorno.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
    entorno.insert(QStringLiteral("KOVALIS_SALIR_AL_MOSTRAR"), QStringLiteral("1"));

    const QString kovalis = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(KOVALIS_BENCH_PROGRAMA);
    std::vector<Programa> programas{{"Kovalis", kovalis, {}},
                                    {"ventana vacia, mismas bibliotecas", QStringLiteral(KOVALIS_BENCH_VACIA), {}},
                                    {"ventana vacia, Widgets y Sql", QStringLiteral(KOVALIS_BENCH_VACIA_SQL), {}}};
    int codigo = 0;
    // Two runs of each first, so that every file is in the disk cache; then
    // the pairs, in a turning order so that a drift of the machine weighs on
    // all alike.
    for (int vuelta = -2; vuelta < pares && codigo == 0; ++vuelta) {
        for (size_t k = 0; k < programas.size(); ++k) {
            Programa& p = programas[(k + static_cast<size_t>(std::max(vuelta, 0))) % programas.size()];
            const double ms = lanzar(p.ruta, carpeta.path(), entorno);
            if (ms < 0) {
                std::printf("%s did not show its window: %s\n", p.nombre, qPrintable(p.ruta));
                codigo = 1;
                break;
            }
            if (vuelta >= 0)
                p.ms.push_back(ms);
        }
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    if (codigo != 0)
        return codigo;

    std::printf("Arranque hasta la ventana principal en pantalla (Xvfb), %d tandas (mediana):\n", pares);
    for (const Programa& p : programas)
        std::printf("  %-36s %7.1f ms\n", p.nombre, mediana(p.ms));
    // Each pair's own ratio, so that what the machine did meanwhile counts
    // once for both.
    for (size_t k = 1; k < programas.size(); ++k) {
        std::vector<double> razones;
        for (size_t i = 0; i < programas[0].ms.size(); ++i)
            razones.push_back(programas[0].ms[i] / programas[k].ms[i]);
        std::printf("  razon Kovalis / %-36s %5.2f%s\n", programas[k].nombre, mediana(razones),
                    k == 1 ? " (objetivo <= 1.10)" : "");
    }
    return 0;
}
