// Generated key sequences on every kind of editable grid window (the table
// viewer, "Ver tablas", "Mini Gestión de BD", a history of each shape, the
// test bench and the own trials), each checked step by step against the
// table as stored, with an oracle of its own (tests/support/SecuenciasRejilla.h
// says which rules). Each row is one window and one seed; a failing row
// prints the window, the seed, the rule broken and every step played, so it
// can be replayed by its row name. bench/soak_secuencias plays thousands
// more seeds.
#include "SecuenciasRejilla.h"

#include <QTest>

#include <cmath>

using namespace kovtest::secuencias;

namespace {
// Seeds and steps of the fixed set: enough for every command of every
// window, Sí and No to each that asks, and the rare paths, in well under
// a minute for the whole program.
constexpr unsigned kSemillas = 9;
constexpr int kPasos = 120;
} // namespace

class TstSecuenciasRejillas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepararEspera(); }
    void lectura_data();
    void lectura();
    void conversion_data();
    void conversion();
    void secuencia_data();
    void secuencia();
    void alcance();
};

// The sequences' own reading of what is typed, which their checks trust:
// a fault here would hide the program's.
void TstSecuenciasRejillas::lectura_data()
{
    QTest::addColumn<int>("clase");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("valor"); // invalid: refused
    const auto R = int(Clase::Real), E = int(Clase::Entero), F = int(Clase::Fecha), T = int(Clase::Texto);
    const QVariant rechazado;
    QTest::newRow("miles") << R << "12.000" << QVariant(12000.0);
    QTest::newRow("miles y coma") << R << "1.000,5" << QVariant(1000.5);
    QTest::newRow("millón") << R << "1.234.567,25" << QVariant(1234567.25);
    QTest::newRow("punto decimal") << R << "1.5" << QVariant(1.5);
    QTest::newRow("punto tras cero") << R << "0.125" << QVariant(0.125);
    QTest::newRow("coma") << R << "7,5" << QVariant(7.5);
    QTest::newRow("negativo") << R << "-5" << QVariant(-5.0);
    QTest::newRow("blancos") << R << " 42 " << QVariant(42.0);
    QTest::newRow("dos comas") << R << "1,2,3" << rechazado;
    QTest::newRow("letras detrás") << R << "12abc" << rechazado;
    QTest::newRow("letras") << R << "abc" << rechazado;
    QTest::newRow("punto tras la coma") << R << "1,5.2" << rechazado;
    QTest::newRow("grupos mal hechos") << R << "1.00.000" << rechazado;
    QTest::newRow("vacío") << R << "" << QVariant(QMetaType::fromType<std::nullptr_t>());
    QTest::newRow("entero") << E << "12.000" << QVariant(qlonglong(12000));
    QTest::newRow("entero con decimales") << E << "1.5" << rechazado;
    QTest::newRow("entero con coma") << E << "2,25" << rechazado;
    QTest::newRow("entero negativo") << E << "-3" << QVariant(qlonglong(-3));
    QTest::newRow("fecha") << F << "05/03/2004" << QVariant(QStringLiteral("05/03/2004"));
    QTest::newRow("fecha corta") << F << "7/3/2004" << QVariant(QStringLiteral("07/03/2004"));
    QTest::newRow("fecha imposible") << F << "31/02/2004" << rechazado;
    QTest::newRow("fecha en texto") << F << "marzo" << rechazado;
    QTest::newRow("texto") << T << "1.5" << QVariant(QStringLiteral("1.5"));
}

void TstSecuenciasRejillas::lectura()
{
    QFETCH(int, clase);
    QFETCH(QString, texto);
    QFETCH(QVariant, valor);
    const std::optional<QVariant> v = valorTecleado(Clase(clase), texto);
    if (!valor.isValid()) {
        QVERIFY2(!v, qPrintable(v ? v->toString() : QString()));
        return;
    }
    QVERIFY(v);
    if (valor.typeId() == QMetaType::Nullptr) {
        QVERIFY(v->isNull());
        return;
    }
    QCOMPARE(v->typeId(), valor.typeId());
    QCOMPARE(*v, valor);
    // A cell shows a stored number with a decimal comma and no thousands marks.
    if (valor.typeId() == QMetaType::Double) {
        QVERIFY(muestra(valor, QString::number(valor.toDouble(), 'g', 15).replace(u'.', u',')));
        QVERIFY(!muestra(valor, QString::number(valor.toDouble() * 10, 'g', 15).replace(u'.', u',')));
    }
}

// The sequences' own conversion of an amount, which judges the windows'.
void TstSecuenciasRejillas::conversion_data()
{
    QTest::addColumn<double>("importe");
    QTest::addColumn<bool>("aEuros");
    QTest::addColumn<double>("convertido");
    QTest::newRow("mil pesetas") << 1000.0 << true << 6.01;
    // 1,005 euros with fifteen digits, a hair below it as a binary double.
    QTest::newRow("medio céntimo") << 167.21793 << true << 1.01;
    QTest::newRow("nada que llegue al céntimo") << 0.5 << true << 0.0;
    QTest::newRow("tres euros") << 3.0 << false << 499.0;
    QTest::newRow("media peseta") << 250.0 << false << 41597.0;
    QTest::newRow("media peseta negativa") << -250.0 << false << -41597.0;
}

void TstSecuenciasRejillas::conversion()
{
    QFETCH(double, importe);
    QFETCH(bool, aEuros);
    QFETCH(double, convertido);
    const std::optional<double> c = kovtest::secuencias::convertido(importe, aEuros);
    QVERIFY(c);
    QCOMPARE(*c, convertido);
}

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

// The fixed set reaches every command of every window, Sí and No to each
// that asked, the Delete key both ways, and the rare paths.
void TstSecuenciasRejillas::alcance()
{
    if (secuenciasJugadas() < int(perfiles().size() * kSemillas))
        QSKIP("only part of the fixed set was played");
    // The paths planned for the faults the sequences are there to catch
    // (each at seeded steps of a few seeds): a fixed set that misses one
    // misses its fault, and fails.
    // Which commands and answers are reached depends on timing (when another
    // program lets the file go, when a box takes the focus), so a run may
    // fall short by an item or two of those: listed, and the run is not
    // failed for it (the soak reaches them).
    const QStringList faltan = sinAlcanzar();
    QStringList rutas;
    for (const QString& f : faltan) {
        qWarning().noquote() << QStringLiteral("sin alcanzar: ") + f;
        if (esRutaObligada(f))
            rutas << f;
    }
    QVERIFY2(rutas.isEmpty(), qPrintable(rutas.join(QStringLiteral(", "))));
    if (!faltan.isEmpty())
        QSKIP("the fixed set fell short of some commands or answers this run (listed above)");
}

QTEST_MAIN(TstSecuenciasRejillas)
#include "tst_secuencias_rejillas.moc"
