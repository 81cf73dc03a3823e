/*
 * Tests for ModeloLog, the model of the log table. One case filters by TIPO and checks codes, row
 * texts, joined lines, the header and the source text from origenFiltroLog. The other pages
 * through 3000 generated rows, unfiltered and filtered to ERROR. Each case sets the database with
 * setBaseDatos and the type with setTipo, then calls refrescar before reading anything.
 */
#include "EntornoLog.h"

#include "dbadmin/core/ModeloLog.h"
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QTest>

using namespace kov;
using namespace kov::bdadmin;

class TstModeloLog : public QObject {
    Q_OBJECT
private slots:
    void filtros_data();
    void filtros();
    void muchasPaginas();
};

void TstModeloLog::filtros_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QStringList>("codigos");
    // An empty type means no filter. Code 3, the SISTEMA entry, shows only in this row.
    QTest::newRow("todos") << QString() << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("errores") << "ERROR" << QStringList{"2"};
    QTest::newRow("informacion") << "INFORMACION" << QStringList{"1", "5"};
    QTest::newRow("seguridad") << "SEGURIDAD" << QStringList{"4"};
}

// Each filter shows its kind only (SISTEMA under "Todos" alone); an entry
// without description reads as empty text; lines join fields by one blank.
void TstModeloLog::filtros()
{
    QFETCH(QString, tipo);
    QFETCH(QStringList, codigos);
    kovtest::Entorno e;
    registrosLogConocidos(e);
    ModeloLog m;
    m.setBaseDatos(bd::principal());
    m.setTipo(tipo);
    QVERIFY(m.refrescar());
    QCOMPARE(m.rowCount(), codigos.size());
    QStringList vistos;
    for (int i = 0; i < m.rowCount(); ++i)
        vistos << m.data(m.index(i, 0)).toString();
    QCOMPARE(vistos, codigos);
    const QStringList lineas = m.lineas();
    QCOMPARE(lineas.size(), codigos.size());
    if (tipo.isEmpty()) {
        // Row index 4 holds code 5, whose empty description reads as "".
        QCOMPARE(m.textos(4), QStringList({"5", "INFORMACION", "3/07/2005", "18:45:59", ""}));
        // A double blank inside the description is kept, while fields are joined by a single
        // blank.
        QCOMPARE(lineas[3], QStringLiteral("4 SEGURIDAD 2/07/2005 09:31:10 Contraseña correcta  con dos blancos"));
        // An empty description still leaves the blank after the time.
        QCOMPARE(lineas[4], QStringLiteral("5 INFORMACION 3/07/2005 18:45:59 "));
    }
    QCOMPARE(m.headerData(4, Qt::Horizontal).toString(), QStringLiteral("DESCRIPCION"));
    QCOMPARE(origenFiltroLog(QStringLiteral("ERROR")), QStringLiteral("SELECT * FROM LOG WHERE LOG.TIPO='ERROR';"));
    // Gives the SQL for a type, and "Log" for no type.
    QCOMPARE(origenFiltroLog(QString()), QStringLiteral("Log"));
}

// Rows across many pages come in table order, the last one included.
void TstModeloLog::muchasPaginas()
{
    kovtest::Entorno e;
    e.sql(QStringLiteral("DELETE FROM log"));
    // Inserts ids 1 to 3000, where every third id is ERROR: 1000 error rows, the last one with id
    // 3000.
    e.sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                         "INSERT INTO log SELECT i, CASE WHEN i%3=0 THEN 'ERROR' ELSE 'INFORMACION' END, "
                         "'1/01/2026', '00:00:00', 'entrada ' || i FROM n"));
    ModeloLog m;
    m.setBaseDatos(bd::principal());
    QVERIFY(m.refrescar());
    QCOMPARE(m.rowCount(), 3000);
    QCOMPARE(m.textos(2999).first(), QStringLiteral("3000"));
    // Index 256 must hold id 257, so rows past the first 256 are neither skipped nor repeated.
    QCOMPARE(m.textos(256).first(), QStringLiteral("257"));
    QCOMPARE(m.textos(0).last(), QStringLiteral("entrada 1"));
    m.setTipo(QStringLiteral("ERROR"));
    QVERIFY(m.refrescar());
    QCOMPARE(m.rowCount(), 1000);
    QCOMPARE(m.textos(999).first(), QStringLiteral("3000"));
    QCOMPARE(m.lineas().size(), 1000);
}

QTEST_MAIN(TstModeloLog)
#include "tst_modelolog.moc"
