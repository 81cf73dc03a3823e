// The reference content delivered with the database for the guide windows:
// enough rows, nothing empty where a window shows it, well-formed trouble
// codes, numbers and addresses that are usable as they stand.
#include "Entorno.h"

#include "base/BaseDatos.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUrl>

namespace {

// Rows of a table in insertion order, each as its column texts (NULL as a
// null QString).
QList<QStringList> filas(const QString& tabla, const QStringList& columnas)
{
    QList<QStringList> out;
    QSqlQuery q(kov::bd::principal());
    if (!q.exec(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columnas.join(u", "), tabla)))
        return out;
    while (q.next()) {
        QStringList fila;
        for (int i = 0; i < columnas.size(); ++i)
            fila << (q.value(i).isNull() ? QString() : q.value(i).toString());
        out << fila;
    }
    return out;
}

QStringList columnasDe(const QString& tabla)
{
    QStringList out;
    const QSqlRecord r = kov::bd::principal().record(tabla);
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i);
    return out;
}

} // namespace

class TstDatosGuias : public QObject {
    Q_OBJECT
private slots:
    void contenido_data();
    void contenido();
    void categoriasSeguidas();
    void mecanicoPorTipoYSintoma();
    void codigosObd();
    void telefonos();
    void estadoCarreteras();
    void gradosDeBebidas();
};

void TstDatosGuias::contenido_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("maximo");
    // The first column is the name shown in the window's list; it must be
    // unique so that every list entry finds its own row.
    QTest::addColumn<QStringList>("columnas");

    QTest::newRow("glosario") << "Glosario" << 120 << -1 << QStringList{"NOMBRE", "DESCRIPCION"};
    QTest::newRow("primeros auxilios") << "PrimerosAuxilios" << 15 << -1
                                       << QStringList{"SUCESO", "INTRODUCCION", "QUEHACER", "QUENOHACER"};
    QTest::newRow("mentiras") << "100mentiras" << 100 << 100 << QStringList{"MENTIRA", "TIPO", "EXPLICACION"};
    QTest::newRow("mecanico") << "Mecanico" << 60 << -1
                              << QStringList{"SINTOMAS", "CODREG", "TIPOAVERIA", "CAUSAS", "SOLUCION"};
    QTest::newRow("sos") << "SOS" << 25 << -1 << QStringList{"DESCRIPCION", "SOLUCION"};
    QTest::newRow("codigos obd") << "CodigosOBD" << 300 << -1 << QStringList{"Codigo", "Descripcion"};
    QTest::newRow("telefonos") << "Telefonos" << 52 << 52 << QStringList{"PROVINCIA"};
    QTest::newRow("estado carreteras") << "EstadoCarreteras" << 17 << -1 << QStringList{"AUTONOMIA", "DIRECCION"};
    QTest::newRow("bebidas") << "Bebidas" << 30 << -1 << QStringList{"BEBIDA", "GRADOS"};
    QTest::newRow("asesor carretera") << "AsesorCarretera" << 15 << -1 << QStringList{"MOTIVO", "CODREG", "METODO"};
    QTest::newRow("asesor recursos") << "AsesorRecursos" << 15 << -1 << QStringList{"TIPO", "CODREG", "RECURSO"};
}

void TstDatosGuias::contenido()
{
    QFETCH(QString, tabla);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    QFETCH(QStringList, columnas);
    kovtest::Entorno entorno;
    const auto todas = filas(tabla, columnas);
    QVERIFY2(todas.size() >= minimo, qPrintable(QString::number(todas.size())));
    if (maximo >= 0)
        QCOMPARE(todas.size(), maximo);
    QSet<QString> nombres;
    for (const auto& fila : todas) {
        for (int i = 0; i < fila.size(); ++i) {
            // Texts are shown and written as stored: nothing empty, no stray
            // blanks or line breaks at either end.
            QVERIFY2(!fila[i].isEmpty(), qPrintable(fila[0] + u'/' + columnas[i]));
            QVERIFY2(fila[i] == fila[i].trimmed(), qPrintable(fila[0] + u'/' + columnas[i]));
        }
        QVERIFY2(!nombres.contains(fila[0].toLower()), qPrintable(fila[0]));
        nombres.insert(fila[0].toLower());
    }
}

void TstDatosGuias::categoriasSeguidas()
{
    kovtest::Entorno entorno;
    // The category filter offers one entry per run of equal categories, so
    // every category must stand in one run.
    QStringList runs;
    for (const auto& f : filas(QStringLiteral("100mentiras"), {QStringLiteral("TIPO")}))
        if (runs.isEmpty() || runs.last() != f[0])
            runs << f[0];
    QCOMPARE(QSet<QString>(runs.begin(), runs.end()).size(), runs.size());
    QVERIFY(runs.size() >= 5);
}

void TstDatosGuias::mecanicoPorTipoYSintoma()
{
    kovtest::Entorno entorno;
    QSet<QString> tipos;
    QSet<QString> claves;
    for (const auto& f : filas(QStringLiteral("Mecanico"), {QStringLiteral("TIPOAVERIA"), QStringLiteral("CODREG")})) {
        tipos.insert(f[0]);
        QVERIFY2(!claves.contains(f[1].toLower()), qPrintable(f[1]));
        claves.insert(f[1].toLower());
    }
    QVERIFY2(tipos.size() >= 8, qPrintable(QString::number(tipos.size())));
}

void TstDatosGuias::codigosObd()
{
    kovtest::Entorno entorno;
    static const QRegularExpression forma(QStringLiteral("^[PBCU][0-3][0-9]{3}$"));
    for (const QString tabla : {"CodigosOBD", "CodigosOBD_Ford", "CodigosOBD_GM", "CodigosOBD_ChryslerJeep"}) {
        // The decoder and the browser read the code as field 0 and the
        // description as field 1.
        QCOMPARE(columnasDe(tabla), (QStringList{"Codigo", "Descripcion"}));
        QSet<QString> vistos;
        for (const auto& f : filas(tabla, {QStringLiteral("Codigo"), QStringLiteral("Descripcion")})) {
            QVERIFY2(forma.match(f[0]).hasMatch(), qPrintable(tabla + u' ' + f[0]));
            QVERIFY2(!f[1].trimmed().isEmpty(), qPrintable(f[0]));
            QVERIFY2(!vistos.contains(f[0]), qPrintable(f[0]));
            vistos.insert(f[0]);
        }
    }
    // Mostly generic powertrain codes, and the ones the decoder's example and
    // its edge cases use.
    const auto estandar = filas(QStringLiteral("CodigosOBD"), {QStringLiteral("Codigo"), QStringLiteral("Descripcion")});
    int p0 = 0;
    QHash<QString, QString> porCodigo;
    for (const auto& f : estandar) {
        p0 += f[0].startsWith(u"P0");
        porCodigo.insert(f[0], f[1]);
    }
    QVERIFY(p0 * 2 > estandar.size());
    QCOMPARE(porCodigo.value("P0450"), QStringLiteral("Evaporative Emission Control System Pressure Sensor Malfunction"));
    QCOMPARE(porCodigo.value("P0420"), QStringLiteral("Catalyst System Efficiency Below Threshold (Bank 1)"));
    QCOMPARE(porCodigo.value("P0300"), QStringLiteral("Random/Multiple Cylinder Misfire Detected"));
    QVERIFY(porCodigo.contains("P0700") && porCodigo.contains("U0100"));
}

void TstDatosGuias::telefonos()
{
    kovtest::Entorno entorno;
    const QStringList columnas = columnasDe(QStringLiteral("Telefonos"));
    // The window reads the numbers by position: ITV is the seventeenth column.
    QCOMPARE(columnas.size(), 17);
    QCOMPARE(columnas.value(16), QStringLiteral("ITV"));
    static const QRegularExpression numero(QStringLiteral("^[0-9]{3}( ?[0-9]{2,3})*$"));
    const auto todas = filas(QStringLiteral("Telefonos"), columnas.mid(1));
    for (const auto& f : todas) {
        for (int i = 1; i < f.size(); ++i)
            QVERIFY2(f[i].isNull() || numero.match(f[i]).hasMatch(), qPrintable(f[0] + u' ' + f[i]));
        // The numbers that are the same in every province.
        QCOMPARE(f[columnas.indexOf("TODASEMERGENCIAS") - 1], QStringLiteral("112"));
        QCOMPARE(f[columnas.indexOf("GUARDIACIVIL") - 1], QStringLiteral("062"));
        QCOMPARE(f[columnas.indexOf("POLICIANACIONAL") - 1], QStringLiteral("091"));
    }
    QStringList provincias;
    for (const auto& f : todas)
        provincias << f[0];
    for (const QString p : {"Madrid", "Barcelona", "Ceuta", "Melilla", "Santa Cruz de Tenerife", "Las Palmas"})
        QVERIFY2(provincias.contains(p), qPrintable(p));
}

void TstDatosGuias::estadoCarreteras()
{
    kovtest::Entorno entorno;
    QSet<QString> autonomias;
    for (const auto& f : filas(QStringLiteral("EstadoCarreteras"), {QStringLiteral("AUTONOMIA"), QStringLiteral("DIRECCION")})) {
        autonomias.insert(f[0]);
        const QUrl url(f[1], QUrl::StrictMode);
        QVERIFY2(url.isValid() && !url.host().isEmpty(), qPrintable(f[1]));
        QVERIFY2(url.scheme() == u"https" || url.scheme() == u"http", qPrintable(f[1]));
    }
    for (const QString a : {"Andalucía", "Cataluña", "País Vasco", "Comunidad de Madrid", "Canarias"})
        QVERIFY2(autonomias.contains(a), qPrintable(a));
}

void TstDatosGuias::gradosDeBebidas()
{
    kovtest::Entorno entorno;
    // The picker reads the strength with the Spanish reading: a decimal comma
    // and nothing else.
    static const QRegularExpression grados(QStringLiteral("^[0-9]{1,2}(,[0-9])?$"));
    for (const auto& f : filas(QStringLiteral("Bebidas"), {QStringLiteral("BEBIDA"), QStringLiteral("GRADOS")})) {
        QVERIFY2(grados.match(f[1]).hasMatch(), qPrintable(f[0] + u' ' + f[1]));
        QVERIFY2(QString(f[1]).replace(u',', u'.').toDouble() < 80, qPrintable(f[0]));
    }
}

QTEST_MAIN(TstDatosGuias)
#include "tst_datos_guias.moc"
