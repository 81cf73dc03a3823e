#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "dbadmin/core/ConsultasSQL.h"
#include "platform/BaseDatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace kov;
using namespace kovtest;

namespace {
void crearAvisos(const Entorno& e)
{
    if (!bd::nombreTabla(bd::principal(), QStringLiteral("Avisos")))
        e.sql(QStringLiteral("CREATE TABLE Avisos (\"NºAVISO\" INTEGER, FECHA TEXT, DESCRIPCION TEXT)"));
    e.sql(QStringLiteral("DELETE FROM Avisos"));
    e.sql(QStringLiteral("INSERT INTO Avisos VALUES (1, '1/07/2005', 'ITV'), (2, '3/09/2005', 'Cambio de aceite')"));
}

int filasAvisos()
{
    QSqlQuery q(bd::principal());
    return q.exec(QStringLiteral("SELECT count(*) FROM Avisos")) && q.next() ? q.value(0).toInt() : -1;
}
} // namespace

class TstVentanasSQL : public QObject {
    Q_OBJECT
private slots:
    void directo_data();
    void directo();
    void asistente();
};

void TstVentanasSQL::directo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<int>("filas"); // -1: the failure message
    QTest::newRow("select") << "select * from Avisos" << "select * from Avisos;" << 2;
    QTest::newRow("blanco final") << "select * from Avisos; " << "select * from Avisos; ;" << 2;
    QTest::newRow("tabla desconocida") << "select * from NoHay;" << "select * from NoHay;" << -1;
    QTest::newRow("borrar") << "delete from Avisos" << "delete from Avisos;" << -1;
    QTest::newRow("dos sentencias") << "select * from Avisos; delete from Avisos;"
                                    << "select * from Avisos; delete from Avisos;" << -1;
    QTest::newRow("vacia") << "" << ";" << -1;
}

// The typed statement gets its ";", is handed over and runs read-only: rows
// are shown, anything else gives the failure message and one ERROR entry,
// and the table keeps its rows.
void TstVentanasSQL::directo()
{
    QFETCH(QString, texto);
    QFETCH(QString, queda);
    QFETCH(int, filas);
    Entorno e;
    e.activarLog();
    crearAvisos(e);
    GuionVentanas guion;
    int vistas = -2;
    guion.cuando(QStringLiteral("SQL_Resultado"), [&](QDialog* d) {
        auto* g = hijo<QTableView>(d, "dbgTabla");
        vistas = g->model() ? g->model()->rowCount() : -1;
        clic(d, QStringLiteral("cmdSalir"));
    });
    auto v = abrirVentana(QStringLiteral("SQL_Directo"));
    escribir(v.get(), QStringLiteral("Text1"), texto);
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Ejecutar")));
    QCOMPARE(kovtest::texto(v.get(), QStringLiteral("Text1")), queda);
    QCOMPARE(bdadmin::SentenciaSQL(), queda);
    QCOMPARE(vistas, filas);
    QCOMPARE(filasAvisos(), 2);
    if (filas < 0) {
        QCOMPARE(e.dialogos().textosMensajes(), QStringList{"SQL_Resultado: Fallo sin determinar mostrando datos SQL."});
        QCOMPARE(erroresLog(e), QStringList{"SQL_Resultado: Fallo sin determinar mostrando datos SQL"});
    } else {
        QVERIFY(e.dialogos().mensajes.isEmpty());
        QCOMPARE(entradasLog(e).last(), QStringLiteral("INFORMACION|Mostrado resultado de sentencia SQL"));
    }
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Inicializar")));
    QCOMPARE(kovtest::texto(v.get(), QStringLiteral("Text1")), QString());
    QCOMPARE(bdadmin::SentenciaSQL(), queda);
}

// The builder: ticking, picking a field, a duplicate, the sort field and
// direction, the statement view, and a failed build that keeps the last one.
void TstVentanasSQL::asistente()
{
    Entorno e;
    crearAvisos(e);
    GuionVentanas guion;
    QString vista;
    guion.cuando(QStringLiteral("SQL_Comprobar"), [&](QDialog* d) { vista = texto(d, QStringLiteral("lblSentenciaSQL")); });
    int filas = -2;
    guion.cuando(QStringLiteral("SQL_Resultado"), [&](QDialog* d) { filas = hijo<QTableView>(d, "dbgTabla")->model()->rowCount(); });
    auto v = abrirVentana(QStringLiteral("SQL_Asistente"));
    hijo<QCheckBox>(v.get(), "Check1")->setChecked(true);
    auto* combo1 = hijo<QComboBox>(v.get(), "Combo1");
    QCOMPARE(combo1->count(), 1);
    combo1->setCurrentIndex(0);
    emit combo1->activated(0);
    auto* combo2 = hijo<QComboBox>(v.get(), "Combo2");
    QVERIFY(combo2->findText(QStringLiteral("FECHA")) > 0);
    combo2->setCurrentIndex(combo2->findText(QStringLiteral("FECHA")));
    QVERIFY(clic(v.get(), QStringLiteral("cmdAnadir")));
    combo2->setCurrentIndex(combo2->findText(QStringLiteral("DESCRIPCION")));
    QVERIFY(clic(v.get(), QStringLiteral("cmdAnadir")));
    QVERIFY(clic(v.get(), QStringLiteral("cmdAnadir")));
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"El elemento ya esta en la lista."});
    auto* lista = hijo<QListWidget>(v.get(), "List1");
    QCOMPARE(lista->count(), 2);
    lista->setCurrentRow(0);
    QVERIFY(clic(v.get(), QStringLiteral("cmdOrden")));
    hijo<QRadioButton>(v.get(), "optOrdenDescendente")->setChecked(true);
    escribir(v.get(), QStringLiteral("Text1"), QStringLiteral("FECHA='1/07/2005'"));
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Comprobar")));
    const QString esperada = QStringLiteral(
        "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((FECHA='1/07/2005') ) Order by Avisos.[FECHA] DESC;");
    QCOMPARE(vista, esperada);
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Ejecutar")));
    QCOMPARE(filas, 1);

    // Ticking the AND box of a row unticks its OR box.
    auto* o1 = hijo<QCheckBox>(v.get(), "Check7");
    o1->setChecked(true);
    hijo<QCheckBox>(v.get(), "Check11")->setChecked(true);
    QVERIFY(!o1->isChecked());

    QVERIFY(pulsarClave(v.get(), QStringLiteral("Inicializar")));
    QCOMPARE(combo1->count(), 0);
    QCOMPARE(lista->count(), 0);
    QCOMPARE(texto(v.get(), QStringLiteral("Label8")), QString());
    QVERIFY(hijo<QRadioButton>(v.get(), "optOrdenDescendente")->isChecked());
    filas = -2;
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Ejecutar")));
    QCOMPARE(filas, -2);
    QCOMPARE(e.dialogos().textosMensajes().last(), QStringLiteral("ERROR: Sentencia SQL creada incorrectamente."));
    QCOMPARE(bdadmin::SentenciaSQL(), esperada);
}

QTEST_MAIN(TstVentanasSQL)
#include "tst_ventanassql.moc"
