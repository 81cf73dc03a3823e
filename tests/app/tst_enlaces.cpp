// The link table: loading DatosURL and the three look-ups by key.
#include "Entorno.h"

#include "base/Enlaces.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Replaces the delivered rows with `filas` rows: key "k<i>" in row i, unless
// a row is given in `especiales` (key, caption, description, address; a
// null QVariant is a Null field).
void llenarTabla(const kovtest::Entorno& entorno, int filas, const QHash<int, QVariantList>& especiales = {})
{
    // Clears the table through the environment's own SQL call. It then inserts every row with one
    // prepared statement inside a transaction, committed at the end.
    entorno.sql(QStringLiteral("DELETE FROM DatosURL"));
    QSqlQuery q(kov::bd::principal());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO DatosURL VALUES (?, ?, ?, ?)")));
    kov::bd::principal().transaction();
    for (int i = 0; i < filas; ++i) {
        QVariantList v = especiales.value(i);
        if (v.isEmpty())
            v = {QStringLiteral("k%1").arg(i), QStringLiteral("Titulo %1").arg(i), QStringLiteral("Detalle %1").arg(i),
                 QStringLiteral("https://k%1.prueba/").arg(i)};
        for (int c = 0; c < 4; ++c)
            q.bindValue(c, v[c]);
        QVERIFY(q.exec());
    }
    kov::bd::principal().commit();
}

} // namespace

class TstEnlaces : public QObject {
    Q_OBJECT
private slots:
    void busquedas_data();
    void busquedas();
    void primeraFilaGana();
    void campoNulo();
    void limiteDeFilas_data();
    void limiteDeFilas();
    void tablaVaciaOAusente();
    void tablaEntregada();
};

void TstEnlaces::busquedas_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<bool>("encontrada");
    // Only the exact key matches: case, a missing leading zero and a blank on either side each
    // make the look-up miss.
    QTest::newRow("exacta") << "web01" << true;
    QTest::newRow("mayusculas") << "WEB01" << false;
    QTest::newRow("sin cero") << "web1" << false;
    QTest::newRow("blanco delante") << " web01" << false;
    QTest::newRow("blanco detras") << "web01 " << false;
    QTest::newRow("otra") << "seguro40" << true;
}

void TstEnlaces::busquedas()
{
    QFETCH(QString, clave);
    QFETCH(bool, encontrada);
    kovtest::Entorno entorno;
    // Row 0 holds web01, row 1 the default "k1", and row 2 seguro40, so the check below knows each
    // key's row index.
    llenarTabla(entorno, 3,
                {{0, {QStringLiteral("web01"), QStringLiteral("Web uno"), QStringLiteral("La primera"),
                      QStringLiteral("https://uno.prueba/")}},
                 {2, {QStringLiteral("seguro40"), QStringLiteral("Seguro"), QStringLiteral("Cuarenta"),
                      QStringLiteral("https://seguro.prueba/")}}});
    QVERIFY(kov::CargarDatosUrls());
    if (encontrada) {
        QVERIFY(!kov::TituloUrl(clave).isEmpty());
        // The description is the row's detail, " - " and the address; the row is 0 for web01 and 2
        // for seguro40.
        QCOMPARE(kov::DescripcionUrl(clave), kov::estado().DatosUrl[clave == QLatin1String("web01") ? 0 : 2].Detalle
                                                 + QStringLiteral(" - ")
                                                 + kov::DireccionUrl(clave));
        QVERIFY(kov::DireccionUrl(clave).startsWith(QStringLiteral("https://")));
    } else {
        // A miss returns an empty string from all three look-ups.
        QCOMPARE(kov::TituloUrl(clave), QString());
        QCOMPARE(kov::DescripcionUrl(clave), QString());
        QCOMPARE(kov::DireccionUrl(clave), QString());
    }
}

void TstEnlaces::primeraFilaGana()
{
    kovtest::Entorno entorno;
    // chat01 is written twice, in rows 1 and 3, with different captions and addresses; the
    // look-ups return the row 1 values.
    llenarTabla(entorno, 4,
                {{1, {QStringLiteral("chat01"), QStringLiteral("Primera"), QStringLiteral("a"), QStringLiteral("https://a.prueba/")}},
                 {3, {QStringLiteral("chat01"), QStringLiteral("Segunda"), QStringLiteral("b"), QStringLiteral("https://b.prueba/")}}});
    QVERIFY(kov::CargarDatosUrls());
    QCOMPARE(kov::TituloUrl(QStringLiteral("chat01")), QStringLiteral("Primera"));
    QCOMPARE(kov::DireccionUrl(QStringLiteral("chat01")), QStringLiteral("https://a.prueba/"));
    // Both rows are loaded, in table order.
    QCOMPARE(kov::estado().DatosUrl[3].Titulo, QStringLiteral("Segunda"));
}

void TstEnlaces::campoNulo()
{
    kovtest::Entorno entorno;
    // Row 0 has a Null description and address, and row 1 is all Null, so no row has the key
    // foro02.
    llenarTabla(entorno, 2, {{0, {QStringLiteral("foro01"), QStringLiteral("Foro"), QVariant(), QVariant()}},
                             {1, {QVariant(), QVariant(), QVariant(), QVariant()}}});
    QVERIFY(kov::CargarDatosUrls());
    QCOMPARE(kov::TituloUrl(QStringLiteral("foro01")), QStringLiteral("Foro"));
    // Null fields load as empty strings, so the description is just the separator.
    QCOMPARE(kov::DescripcionUrl(QStringLiteral("foro01")), QStringLiteral(" - "));
    QCOMPARE(kov::DireccionUrl(QStringLiteral("foro01")), QString());
    // A key with no row gives an empty description, not " - ".
    QCOMPARE(kov::DescripcionUrl(QStringLiteral("foro02")), QString());
}

void TstEnlaces::limiteDeFilas_data()
{
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("fila");
    QTest::addColumn<bool>("encontrada");
    // Rows 0 to 161 are visible. In a 163-row table, 161 is found and 162 is not; in a 200-row
    // table, 100 is found and 170 is not.
    QTest::newRow("fila 161 de 163") << 163 << 161 << true;
    QTest::newRow("fila 162 de 163") << 163 << 162 << false;
    QTest::newRow("fila 0 de 1") << 1 << 0 << true;
    QTest::newRow("fila 170 de 200") << 200 << 170 << false;
    QTest::newRow("fila 100 de 200") << 200 << 100 << true;
}

// The look-ups see rows 0 to 161 only; a longer table loads without harm.
void TstEnlaces::limiteDeFilas()
{
    QFETCH(int, filas);
    QFETCH(int, fila);
    QFETCH(bool, encontrada);
    kovtest::Entorno entorno;
    llenarTabla(entorno, filas);
    QVERIFY(kov::CargarDatosUrls());
    // The loaded table has at least 163 rows and at least as many as the database: 1 row gives 163
    // or more, and 200 rows give 200 or more.
    QVERIFY(kov::estado().DatosUrl.size() >= static_cast<size_t>(std::max(filas, 163)));
    const QString clave = QStringLiteral("k%1").arg(fila);
    QCOMPARE(kov::TituloUrl(clave), encontrada ? QStringLiteral("Titulo %1").arg(fila) : QString());
    QCOMPARE(kov::DireccionUrl(clave).isEmpty(), !encontrada);
}

void TstEnlaces::tablaVaciaOAusente()
{
    kovtest::Entorno entorno;
    llenarTabla(entorno, 0);
    // An empty table still loads, leaving exactly 163 rows with no key matched.
    QVERIFY(kov::CargarDatosUrls());
    QCOMPARE(kov::estado().DatosUrl.size(), size_t(163));
    QCOMPARE(kov::TituloUrl(QStringLiteral("web01")), QString());
    entorno.sql(QStringLiteral("DROP TABLE DatosURL"));
    // Once the table is gone, CargarDatosUrls reports failure and the look-ups still return empty
    // strings.
    QVERIFY(!kov::CargarDatosUrls());
    QCOMPARE(kov::DireccionUrl(QStringLiteral("web01")), QString());
}

// Every key the program uses stands in the delivered table where the
// look-ups see it.
void TstEnlaces::tablaEntregada()
{
    kovtest::Entorno entorno;
    // Uses the table as the environment supplies it, without llenarTabla.
    QVERIFY(kov::CargarDatosUrls());
    const struct {
        const char* prefijo;
        int cuantas;
    } familias[] = {{"web", 40}, {"foro", 20}, {"chat", 20}, {"marca", 40}, {"seguro", 40}, {"estca", 2}};
    for (const auto& f : familias)
        for (int k = 1; k <= f.cuantas; ++k) {
            const QString clave = QString::fromLatin1(f.prefijo) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            // A key that is found gives at least " - " as its tooltip.
            QVERIFY2(!kov::DescripcionUrl(clave).isEmpty(), qPrintable(clave));
            const QString dir = kov::DireccionUrl(clave);
            // A found key has both a caption and an address, or neither.
            QVERIFY2(kov::TituloUrl(clave).isEmpty() == dir.isEmpty(), qPrintable(clave));
            QVERIFY2(dir.isEmpty() || dir.startsWith(QLatin1String("https://")) || dir.startsWith(QLatin1String("http://")),
                     qPrintable(clave));
        }
}

QTEST_MAIN(TstEnlaces)
#include "tst_enlaces.moc"
