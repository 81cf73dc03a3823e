#include "ControlesPrueba.h"
#include "OtroPrograma.h"

#include "dbadmin/core/ConsultasSQL.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"
#include "kit/VentanaComandos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace kov;
using namespace kovtest;

class TstMiniGes : public QObject {
    Q_OBJECT
private slots:
    void tablasEntregadas();
    void cargarYElegir();
    void buscar();
    void mostrarTodosConFicheroOcupado();
};

// The three tables come empty with 7, 8 and 8 fields.
void TstMiniGes::tablasEntregadas()
{
    Entorno e;
    QSqlDatabase db = bd::principal();
    // Expected field counts, by position in tablasMiniGes(); anchosMiniGes must give one width per
    // field.
    const QList<int> campos{7, 8, 8};
    for (int i = 0; i < 3; ++i) {
        const QString t = bdadmin::tablasMiniGes()[i];
        QCOMPARE(db.record(t).count(), campos[i]);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(t)) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(bdadmin::anchosMiniGes(t).size(), campos[i]);
    }
}

void TstMiniGes::cargarYElegir()
{
    Entorno e;
    auto v = abrirVentana(QStringLiteral("MiniGes"));
    auto* cb = hijo<QComboBox>(v.get(), "cbTabla");
    // Agenda opens first, read-only. Its field list shows 6 of the table's 7 fields, and the
    // second table shows 7 of its 8.
    QCOMPARE(cb->currentText(), QStringLiteral("Agenda"));
    QVERIFY(hijo<QCheckBox>(v.get(), "chkSoloLectura")->isChecked());
    auto* campos = hijo<QListWidget>(v.get(), "lstCampos");
    QCOMPARE(campos->count(), 6);
    auto* g = hijo<QTableView>(v.get(), "dbgTabla");
    // Widths are given in twips and converted with ui::twips.
    QCOMPARE(g->columnWidth(2), ui::twips(1845));
    escribir(v.get(), QStringLiteral("txtCadenaBuscar"), QStringLiteral("queda"));
    cb->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it to run the handler that a
    // user's pick would run.
    emit cb->activated(1);
    QCOMPARE(campos->count(), 7);
    QCOMPARE(g->model()->columnCount(), 8);
    QCOMPARE(g->columnWidth(3), ui::twips(495));
    // The search text survives a change of table.
    QCOMPARE(texto(v.get(), QStringLiteral("txtCadenaBuscar")), QStringLiteral("queda"));
}

// The two checks in order, then a search with an apostrophe and "*";
// "Mostrar todos" brings every row back; unticking makes the result editable.
void TstMiniGes::buscar()
{
    Entorno e;
    // The apostrophe in O'Neil tests that the search quotes its text.
    e.sql(QStringLiteral("INSERT INTO Agenda (NOMBRE, APELLIDOS) VALUES ('Ana', 'O''Neil'), ('Luis', 'Pérez'), ('Mariana', 'Ortiz')"));
    auto v = abrirVentana(QStringLiteral("MiniGes"));
    QVERIFY(clic(v.get(), QStringLiteral("cmdBuscar")));
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: Tiene que seleccionar primero el campo en el que desea buscar."));
    auto* campos = hijo<QListWidget>(v.get(), "lstCampos");
    campos->setCurrentRow(1); // APELLIDOS
    // The field is chosen but the text is empty, so the second check fires.
    QVERIFY(clic(v.get(), QStringLiteral("cmdBuscar")));
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: Tiene que seleccionar primero el criterio de busqueda."));
    auto* g = hijo<QTableView>(v.get(), "dbgTabla");
    escribir(v.get(), QStringLiteral("txtCadenaBuscar"), QStringLiteral("O'N"));
    QVERIFY(clic(v.get(), QStringLiteral("cmdBuscar")));
    QCOMPARE(g->model()->rowCount(), 1);
    // "*" matches any run of characters, so O'Neil ("O'Nei") and Ortiz ("Orti") match, and Pérez
    // does not.
    escribir(v.get(), QStringLiteral("txtCadenaBuscar"), QStringLiteral("O*i"));
    QVERIFY(clic(v.get(), QStringLiteral("cmdBuscar")));
    QCOMPARE(g->model()->rowCount(), 2);
    // Only the two check messages were raised; the searches themselves showed none.
    QCOMPARE(e.dialogos().mensajes.size(), 2);
    QVERIFY(!(g->model()->flags(g->model()->index(0, 1)) & Qt::ItemIsEditable));
    // Unticking alone updates the grid's model: the rows stay and the cells become editable.
    hijo<QCheckBox>(v.get(), "chkSoloLectura")->setChecked(false);
    QCOMPARE(g->model()->rowCount(), 2);
    QVERIFY(g->model()->flags(g->model()->index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(clic(v.get(), QStringLiteral("cmdMostrarTodos")));
    QCOMPARE(g->model()->rowCount(), 3);
}

// "Mostrar todos" while another program holds the file: the message, and
// the grid keeps the search its rows were read with, even one that found
// nothing; once the file is free, every row comes back.
void TstMiniGes::mostrarTodosConFicheroOcupado()
{
    // 40 ms keeps the busy-file case fast.
    bd::fijarEsperaOcupado(40); // how long a reading waits for a busy file
    // Restores 2000 ms however the test ends, including an early return from a failed QVERIFY.
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    Entorno e;
    e.sql(QStringLiteral("INSERT INTO Agenda (NOMBRE) VALUES ('Ana'), ('Luis')"));
    auto v = abrirVentana(QStringLiteral("MiniGes"));
    hijo<QListWidget>(v.get(), "lstCampos")->setCurrentRow(0); // NOMBRE
    // Matches nothing, so the grid is empty but its filter is not.
    escribir(v.get(), QStringLiteral("txtCadenaBuscar"), QStringLiteral("Zoe"));
    QVERIFY(clic(v.get(), QStringLiteral("cmdBuscar")));
    auto* g = hijo<bd::RejillaEnlazada>(v.get(), "dbgTabla");
    QCOMPARE(g->model()->rowCount(), 0);
    const QString busqueda = g->enlace()->filtro();
    QVERIFY(!busqueda.isEmpty());
    {
        // The file is held only inside this block.
        OtroPrograma otro(bd::principal().databaseName());
        QVERIFY(otro.tomado());
        QVERIFY(clic(v.get(), QStringLiteral("cmdMostrarTodos")));
        QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: No se han podido leer los registros de la tabla Agenda: la base de datos está ocupada por otro programa; pruebe de nuevo en un momento."));
        QCOMPARE(g->model()->rowCount(), 0);
        // A failed reload keeps the old filter and the empty result.
        QCOMPARE(g->enlace()->filtro(), busqueda);
    }
    // The file is free again, so the reload succeeds and clears the filter.
    QVERIFY(clic(v.get(), QStringLiteral("cmdMostrarTodos")));
    QCOMPARE(g->model()->rowCount(), 2);
    QVERIFY(g->enlace()->filtro().isEmpty());
}

QTEST_MAIN(TstMiniGes)
#include "tst_miniges.moc"
