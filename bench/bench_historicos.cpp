// Refuelling history on 100,000 rows: opening the window and "Calcular",
// next to the same aggregates computed by the sqlite3 command-line program
// on the same file. Prints the times and the ratio (goal: at most 2).
#include "base/Estado.h"
#include "histories/common/FormularioHistorico.h"
#include "histories/core/CamposHistorico.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// 100,000 rows at eight per day, so the dates run about 12,500 days on from 1990.
constexpr int kFilas = 100000;
constexpr int kVueltas = 5;

// The middle element after sorting; with the five rounds that is index 2, and for an even count it
// takes the upper of the two middles.
double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Empties Consumos and fills it with kFilas rows, binding the six values by position in the
// table's own column order.
void rellenar()
{
    QSqlDatabase db = kov::bd::principal();
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM Consumos"));
    // One transaction, so the 100,000 inserts are committed once instead of row by row.
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO Consumos VALUES (?, ?, ?, ?, ?, ?)"));
    const QDate inicio(1990, 1, 1);
    for (int i = 0; i < kFilas; ++i) {
        // Keys are 16-bit and unique: the rows past them go without one.
        q.bindValue(0, i < 32768 ? QVariant(i) : QVariant());
        // i / 8 keeps eight rows on each day: rows 8 to 15 fall on 1990-01-02.
        q.bindValue(1, kov::historicos::textoFecha(inicio.addDays(i / 8)));
        q.bindValue(2, 35.0 + (i % 17));
        q.bindValue(3, 500.0 + (i % 251));
        q.bindValue(4, 40.0 + (i % 23) * 0.5);
        // Two rows of every three are petrol, the third diesel.
        q.bindValue(5, i % 3 ? QStringLiteral("Sin plomo 95") : QStringLiteral("Gasoil"));
        q.exec();
    }
    db.commit();
}

// The substr calls reorder a text such as "15/03/1990" into "19900315", so MIN and MAX compare
// dates rather than day numbers.
const char* kSql =
    "SELECT COUNT(*), TOTAL(LITROS), TOTAL(KM), TOTAL(COSTE), "
    "MIN(CASE WHEN KM<>0 THEN LITROS*100.0/KM END), MAX(CASE WHEN KM<>0 THEN LITROS*100.0/KM END), "
    "MIN(substr(FECHA,7,4)||substr(FECHA,4,2)||substr(FECHA,1,2)), "
    "MAX(substr(FECHA,7,4)||substr(FECHA,4,2)||substr(FECHA,1,2)) FROM Consumos;";

} // namespace

int main(int argc, char** argv)
{
    // With no display at all, the offscreen platform lets the window be built without a screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("kovalis.mdb"));
    QFile::copy(QStringLiteral(KOVALIS_BENCH_DB), ruta);
    // QFile::copy carries over the source's permissions, so the copy is made writable for
    // rellenar.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    kov::reiniciarEstado();
    kov::estado().RutaAplicacion = dir.path();
    kov::estado().Configuracion.Moneda = QStringLiteral("Euros");
    rellenar();

    QList<double> abrir, calcular, cli;
    for (int v = 0; v < kVueltas; ++v) {
        QElapsedTimer t;
        t.start();
        // The time includes building the window by its registered name; unique_ptr deletes it at
        // the end of each round.
        std::unique_ptr<QDialog> w(kov::ui::RegistroVentanas::crear(QStringLiteral("HistoricoConsumos"), nullptr));
        abrir << t.nsecsElapsed() / 1e6;
        // The cast relies on "HistoricoConsumos" being created as a FormularioHistorico.
        auto* h = static_cast<kov::historicos::FormularioHistorico*>(w.get());
        t.restart();
        h->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
        calcular << t.nsecsElapsed() / 1e6;
        if (v == 0)
            std::printf("Calcular: %s l, %s km, %s euros\n", qPrintable(h->valor(QStringLiteral("lblTotalLitros"))),
                        qPrintable(h->valor(QStringLiteral("lblTotalKilometros"))),
                        qPrintable(h->valor(QStringLiteral("lblTotalCoste"))));
    }
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty()) {
        std::printf("sqlite3 not found (scripts/install-deps installs it)\n");
        return 1;
    }
    for (int v = 0; v < kVueltas; ++v) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        // Each run starts a fresh sqlite3 process, so its time also covers process start and
        // opening the file.
        p.start(sqlite3, {QStringLiteral("-batch"), ruta, QString::fromLatin1(kSql)});
        p.waitForFinished(-1);
        cli << t.nsecsElapsed() / 1e6;
        if (v == 0)
            std::printf("sqlite3:  %s", p.readAllStandardOutput().constData());
    }
    const double a = mediana(abrir), c = mediana(calcular), s = mediana(cli);
    std::printf("Historico de consumos, %d filas (mediana de %d)\n", kFilas, kVueltas);
    std::printf("  abrir la ventana:        %8.1f ms\n", a);
    std::printf("  Calcular:                %8.1f ms\n", c);
    std::printf("  sqlite3 (mismas sumas):  %8.1f ms\n", s);
    // Both figures are medians of five runs, so one slow run weighs on neither.
    std::printf("  razon Calcular/sqlite3:  %8.2f (objetivo <= 2)\n", c / s);
    return 0;
}
