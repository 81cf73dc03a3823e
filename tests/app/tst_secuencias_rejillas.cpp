// Generated key sequences on every kind of editable grid window (the table
// viewer, "Ver tablas", "Mini Gestión de BD", a history of each shape, the
// test bench and the own trials), each checked step by step against the
// table as stored (tests/support/SecuenciasRejilla.h says which rules).
// Each row is one window and one seed; a failing row prints the window, the
// seed, the rule broken and every step played, so it can be replayed by
// its row name. bench/soak_secuencias plays thousands more seeds.
#include "SecuenciasRejilla.h"

#include <QTest>

using namespace kovtest::secuencias;

namespace {
// Seeds and steps of the fixed set: a few seconds for the whole program.
constexpr unsigned kSemillas = 4;
constexpr int kPasos = 40;
} // namespace

class TstSecuenciasRejillas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararEspera(); }
    void secuencia_data();
    void secuencia();
};

void TstSecuenciasRejillas::secuencia_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<unsigned>("semilla");
    for (const Perfil& p : perfiles())
        for (unsigned s = 1; s <= kSemillas; ++s)
            QTest::addRow("%s, semilla %u", qPrintable(p.nombre), s) << p.nombre << s;
}

void TstSecuenciasRejillas::secuencia()
{
    QFETCH(QString, ventana);
    QFETCH(unsigned, semilla);
    const Perfil* p = perfil(ventana);
    QVERIFY(p);
    const Resultado r = ejecutar(*p, semilla, kPasos);
    QVERIFY2(r.correcto, qPrintable(r.informe()));
}

QTEST_MAIN(TstSecuenciasRejillas)
#include "tst_secuencias_rejillas.moc"
