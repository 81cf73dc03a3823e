// The table binding and its row set, the bound grid, the database file
// checks and the window registry.
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "base/GuionSql.h"
#include "kit/RegistroVentanas.h"
#include "kit/RejillaEnlazada.h"
#include "Entorno.h"

#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace kov;

namespace {

// A bare dialog titled "Prueba"; registro() opens and creates it through the window registry under
// the name "VentanaPrueba".
class VentanaPrueba : public QDialog {
public:
    explicit VentanaPrueba(QWidget* p) : QDialog(p) { setWindowTitle("Prueba"); }
};

} // namespace

// registro() expects this entry to answer to "VentanaPrueba" with the title "Prueba", and a later
// registrar call under the same name to fail without replacing it.
KOV_REGISTRAR_VENTANA(VentanaPrueba, "VentanaPrueba", "Prueba");

class TstEnlace : public QObject {
    Q_OBJECT
private slots:
    void init();
    void origen_data();
    void origen();
    void recorrido();
    void filasSinMoverse_data();
    void filasSinMoverse();
    void duplicadosSeBorranUnoAUno();
    void anadirYEditar();
    void soloLectura();
    void baseDatosAusenteNoSeCrea();
    void rejillaEscribeLoTecleado();
    void motivoRechazo_data();
    void motivoRechazo();
    void guion();
    void registro();

private:
    // Replaced in init() before every test function and data row, so each one starts from the same
    // three-row Gastos table; the previous environment is destroyed on reassignment.
    std::unique_ptr<kovtest::Entorno> entorno_;
};

void TstEnlace::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    entorno_->sql("CREATE TABLE Gastos (FECHA TEXT, CONCEPTO TEXT COLLATE NOCASE, IMPORTE REAL)");
    entorno_->sql("INSERT INTO Gastos VALUES ('01/02/2005', 'Lavado', 10)");
    // The last two rows are identical, so only their rowids tell them apart;
    // duplicadosSeBorranUnoAUno depends on that pair.
    entorno_->sql("INSERT INTO Gastos VALUES ('01/01/2005', 'Aceite', 30)");
    entorno_->sql("INSERT INTO Gastos VALUES ('01/01/2005', 'Aceite', 30)");
}

// Row counts follow from the three seeded rows: IMPORTE > 20 keeps the two 30 rows, 'L?vado'
// matches only Lavado, '*cEIt*' is expected to match both Aceite rows, and '*' outside LIKE is
// compared as written, so it matches none. An empty source is expected to succeed with zero rows.
void TstEnlace::origen_data()
{
    QTest::addColumn<QString>("origen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("filas");
    QTest::newRow("table") << "Gastos" << true << 3;
    QTest::newRow("other case") << "gASTOS" << true << 3;
    QTest::newRow("missing table") << "NoExiste" << false << 0;
    // The whole text is taken as one table name, which does not exist, so refrescar fails; the
    // check at the end of origen shows the table survives.
    QTest::newRow("injection is just a name") << "Gastos; DROP TABLE Gastos" << false << 0;
    QTest::newRow("select") << "SELECT * FROM Gastos WHERE IMPORTE > 20;" << true << 2;
    QTest::newRow("bad select") << "SELECT FROM;" << false << 0;
    QTest::newRow("old pattern rules") << "SELECT * FROM GASTOS WHERE CONCEPTO LIKE '*cEIt*';" << true << 2;
    QTest::newRow("one-character pattern") << "SELECT * FROM Gastos WHERE Gastos.[CONCEPTO] LIKE 'L?vado' AND True;"
                                           << true << 1;
    QTest::newRow("star outside LIKE stays") << "SELECT * FROM Gastos WHERE CONCEPTO = '*';" << true << 0;
    QTest::newRow("empty source only opens") << "" << true << 0;
}

void TstEnlace::origen()
{
    QFETCH(QString, origen);
    QFETCH(bool, ok);
    QFETCH(int, filas);
    bd::Enlace e;
    e.setOrigen(origen);
    // Success is judged by the row count alone, failure by the presence of an error text.
    QCOMPARE(e.refrescar(), ok);
    if (ok) {
        QCOMPARE(e.numFilas(), filas);
    } else {
        QVERIFY(!e.ultimoError().isEmpty());
    }
    // Every data row ends by checking that Gastos still exists, whatever source was tried.
    QVERIFY(bd::nombreTabla(bd::principal(), "Gastos").has_value());
}

void TstEnlace::recorrido()
{
    bd::Enlace e;
    e.setOrigen("gastos");
    QVERIFY(e.refrescar());
    // Lowercase "gastos" resolves to the stored name "Gastos"; field indexes are zero-based, so
    // index 2 is IMPORTE, the third column.
    QCOMPARE(e.tabla(), QStringLiteral("Gastos"));
    QCOMPARE(e.numCampos(), 3);
    QCOMPARE(e.nombreCampo(2), QStringLiteral("IMPORTE"));
    // Insertion order, not sorted.
    QStringList conceptos;
    for (int f = 0; f < e.numFilas(); ++f)
        conceptos << e.textoFila(f, 1);
    QCOMPARE(conceptos, (QStringList{"Lavado", "Aceite", "Aceite"}));
    // The last row is the second Aceite, whose IMPORTE is 30; valor looks it up by rowid and field
    // name.
    const std::optional<long long> ultimo = e.rowidDe(e.numFilas() - 1);
    QVERIFY(ultimo);
    QCOMPARE(e.valor(*ultimo, "IMPORTE").toDouble(), 30.0);
    // An empty set: no row has an identity, no record a value.
    entorno_->sql("DELETE FROM Gastos");
    QVERIFY(e.refrescar());
    QCOMPARE(e.numFilas(), 0);
    QVERIFY(!e.rowidDe(0));
    QVERIFY(!e.contiene(*ultimo));
    QVERIFY(e.valor(*ultimo, 0).isNull());
}

// The test adds a row with NULL CONCEPTO, so the table gives four concepts, the NULL one read as
// an empty text. The select puts CONCEPTO first and keeps the two 01/01 rows plus the NULL one,
// three in all.
void TstEnlace::filasSinMoverse_data()
{
    QTest::addColumn<QString>("origen");
    QTest::addColumn<QStringList>("conceptos");
    QTest::newRow("table") << "Gastos" << QStringList{"Lavado", "Aceite", "Aceite", ""};
    QTest::newRow("select") << "SELECT CONCEPTO, FECHA FROM Gastos WHERE FECHA LIKE '01/01/*' OR CONCEPTO IS NULL"
                            << QStringList{"Aceite", "Aceite", ""};
}

// Any row is read where it lies: a bound grid's cursor stays where it is.
void TstEnlace::filasSinMoverse()
{
    QFETCH(QString, origen);
    QFETCH(QStringList, conceptos);
    entorno_->sql("INSERT INTO Gastos VALUES ('01/03/2005', NULL, 5)");
    bd::Enlace e;
    e.setOrigen(origen);
    QVERIFY(e.refrescar());
    bd::RejillaEnlazada rejilla;
    rejilla.setEnlace(&e);
    // The cursor is placed on the last row before any reading; the final check proves that reading
    // rows by index did not move it.
    const QModelIndex actual = rejilla.model()->index(e.numFilas() - 1, 0);
    rejilla.setCurrentIndex(actual);
    // The select lists CONCEPTO first; the table has it second, after FECHA.
    const int campo = e.nombreCampo(0) == QLatin1String("CONCEPTO") ? 0 : 1;
    QStringList leidos;
    for (int f = 0; f < e.numFilas(); ++f)
        leidos << e.textoFila(f, campo);
    QCOMPARE(leidos, conceptos);
    // textoFila gave "" for the NULL concept, yet valorFila keeps it null; indexes -1 and numFilas
    // lie outside the set and also give null.
    QVERIFY(e.valorFila(e.numFilas() - 1, campo).isNull());
    QVERIFY(e.valorFila(-1, campo).isNull());
    QVERIFY(e.valorFila(e.numFilas(), campo).isNull());
    QCOMPARE(rejilla.currentIndex(), actual);
}

void TstEnlace::duplicadosSeBorranUnoAUno()
{
    bd::Enlace e;
    e.setOrigen("Gastos");
    QVERIFY(e.refrescar());
    // rowidDe(1) is the first of the two Aceite rows; deleting by that rowid removes only it, so
    // one Aceite remains.
    QVERIFY(e.borrar(*e.rowidDe(1)));
    QCOMPARE(e.numFilas(), 2);
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec("SELECT count(*) FROM Gastos WHERE CONCEPTO='Aceite'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    // Editing one of two identical rows changes only that one.
    entorno_->sql("INSERT INTO Gastos VALUES ('01/01/2005', 'Aceite', 30)");
    QVERIFY(e.refrescar());
    // After refrescar the rows are Lavado, the surviving Aceite and the newly inserted Aceite, so
    // index 2 is the new duplicate.
    const long long tercero = *e.rowidDe(2);
    QVERIFY(e.editar(tercero));
    // Field 2 is IMPORTE; actualizar returns the rowid of the record it wrote.
    e.escribir(2, 35.5);
    QCOMPARE(e.actualizar(), std::optional(tercero));
    QVERIFY(q.exec("SELECT IMPORTE FROM Gastos ORDER BY rowid"));
    QList<double> importes;
    while (q.next())
        importes << q.value(0).toDouble();
    // Read in rowid order: the older Aceite keeps 30 and only the new row gets 35.5.
    QCOMPARE(importes, (QList<double>{10, 30, 35.5}));
}

void TstEnlace::anadirYEditar()
{
    bd::Enlace e;
    e.setOrigen("Gastos");
    QVERIFY(e.refrescar());
    QVERIFY(e.anadir());
    // IMPORTE is never written, so it stays null; the single quotes in the concept are stored as
    // typed.
    e.escribir("FECHA", "03/03/2005");
    e.escribir("CONCEPTO", "Peaje 'AP-7'");
    const std::optional<long long> nuevo = e.actualizar();
    QVERIFY(nuevo);
    QCOMPARE(e.numFilas(), 4);
    // The new record is appended as the fourth row, index 3.
    QCOMPARE(e.rowidDe(3), nuevo);
    QCOMPARE(e.valor(*nuevo, 1).toString(), QStringLiteral("Peaje 'AP-7'"));
    QVERIFY(e.valor(*nuevo, 2).isNull());
    // A value the field cannot take is refused and nothing changes.
    entorno_->sql("CREATE TABLE Estricta (N INTEGER NOT NULL)");
    bd::Enlace s;
    s.setOrigen("Estricta");
    QVERIFY(s.refrescar());
    QVERIFY(s.anadir());
    // N is NOT NULL and was never written, so the insert is refused, actualizar gives no rowid and
    // the set stays empty.
    QVERIFY(!s.actualizar());
    QCOMPARE(s.numFilas(), 0);
}

void TstEnlace::soloLectura()
{
    bd::Enlace e;
    e.setOrigen("Gastos");
    // Set before refrescar; every write path is then refused, including edits through the item
    // model, whose cells lose the editable flag.
    e.setSoloLectura(true);
    QVERIFY(e.refrescar());
    QVERIFY(!e.anadir());
    QVERIFY(!e.editar(*e.rowidDe(0)));
    QVERIFY(!e.borrar(*e.rowidDe(0)));
    QVERIFY(!e.modelo()->setData(e.modelo()->index(0, 1), "Otro"));
    QVERIFY(!(e.modelo()->flags(e.modelo()->index(0, 1)) & Qt::ItemIsEditable));
    QCOMPARE(e.numFilas(), 3);
    // A select statement is never writable.
    bd::Enlace c;
    c.setOrigen("SELECT * FROM Gastos;");
    QVERIFY(c.refrescar());
    QVERIFY(!c.anadir());
}

void TstEnlace::baseDatosAusenteNoSeCrea()
{
    // Points at a file that does not exist; refrescar must fail rather than create it.
    const QString ruta = entorno_->fichero("otra.mdb");
    bd::Enlace e;
    e.setBaseDatos(ruta);
    e.setOrigen("Gastos");
    QVERIFY(!e.refrescar());
    QVERIFY(!QFile::exists(ruta));
    // A file that is not a database is refused too.
    entorno_->escribir("otra.mdb", "esto no es una base de datos");
    // esBaseDatos judges the content, since the file now exists and is still rejected; the refusal
    // also leaves an error text.
    QVERIFY(!bd::esBaseDatos(ruta));
    QVERIFY(!e.refrescar());
    QVERIFY(!e.ultimoError().isEmpty());
}

void TstEnlace::rejillaEscribeLoTecleado()
{
    bd::Enlace e;
    e.setOrigen("Gastos");
    QVERIFY(e.refrescar());
    bd::RejillaEnlazada rejilla;
    rejilla.setEnlace(&e);
    // The grid is made writable and given the columns CONCEPTO and IMPORTE; the test expects an
    // edit in grid column 1 of row 0 to reach CONCEPTO of the first row.
    rejilla.setSoloLectura(false);
    rejilla.setColumnas({"CONCEPTO", "IMPORTE"});
    QVERIFY(rejilla.model()->setData(rejilla.model()->index(0, 1), "Lavado completo"));
    // QTRY_VERIFY polls until the table model has no pending changes, so the write may complete
    // after setData returns.
    QTRY_VERIFY(!e.modeloTabla()->isDirty());
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec("SELECT CONCEPTO FROM Gastos ORDER BY rowid LIMIT 1"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Lavado completo"));
    rejilla.setCurrentIndex(rejilla.model()->index(2, 1));
    // Moving the current index sets the grid's cursor to the rowid of row 2, and textoCelda(0)
    // then reads that row's concept, Aceite.
    QCOMPARE(rejilla.cursor().rowid, e.rowidDe(2));
    QCOMPARE(rejilla.textoCelda(0), QStringLiteral("Aceite"));
    // Read-only grid: typing is refused.
    rejilla.setSoloLectura(true);
    // Both the grid and the binding are made read-only before the second edit is tried.
    e.setSoloLectura(true);
    QVERIFY(!rejilla.model()->setData(rejilla.model()->index(0, 1), "x"));
}

// Each row pairs a statement that fails against the tables made in motivoRechazo with the value
// involved and the expected message: a=1 repeats the seeded UNIQUE value, b is NOT NULL, c must be
// above 0, d must be an integer from -32768 to 32767, and s.n, an INTEGER PRIMARY KEY, refuses
// text.
void TstEnlace::motivoRechazo_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("repetido") << "INSERT INTO t (a, b) VALUES (1, 'x')" << QVariant(1)
                              << "ya hay otro registro con el valor 1";
    QTest::newRow("vacío") << "INSERT INTO t (a) VALUES (2)" << QVariant() << "no puede quedar vacío";
    QTest::newRow("regla") << "INSERT INTO t (a, b, c) VALUES (3, 'x', -1)" << QVariant(-1)
                           << "el valor \"-1\" no es válido para ese campo";
    QTest::newRow("regla con rango") << "INSERT INTO t (a, b, d) VALUES (4, 'x', 40000)" << QVariant(40000)
                                     << "debe ser un número entero entre -32768 y 32767";
    QTest::newRow("tipo") << "INSERT INTO s VALUES ('uno')" << QVariant("uno")
                          << "el valor \"uno\" no es válido para ese campo";
    // Whatever else the engine says stays out: only its number is shown.
    QTest::newRow("otro") << "INSERT INTO nada VALUES (1)" << QVariant() << "la base de datos no lo ha aceptado (código 1)";
}

// A write the engine refuses is told in the program's words, never in the engine's.
void TstEnlace::motivoRechazo()
{
    QFETCH(QString, sentencia);
    QFETCH(QVariant, valor);
    QFETCH(QString, motivo);
    {
        // A separate in-memory connection named "motivo" keeps the main database untouched; the
        // enclosing block destroys the query and handle so the connection is no longer in use when
        // removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("motivo"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE t (a INTEGER UNIQUE, b TEXT NOT NULL, c INTEGER CHECK (c > 0), "
                       "d INTEGER CHECK (d IS NULL OR (typeof(d) = 'integer' AND d BETWEEN -32768 AND 32767)))"));
        QVERIFY(q.exec("CREATE TABLE s (n INTEGER PRIMARY KEY)"));
        QVERIFY(q.exec("INSERT INTO t (a, b) VALUES (1, 'x')"));
        QVERIFY(!q.exec(sentencia));
        // MotivoRechazo turns the driver's error and the offending value into the program's own
        // text.
        QCOMPARE(bd::MotivoRechazo(q.lastError(), valor), motivo);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("motivo"));
}

void TstEnlace::guion()
{
    const QStringList s = plataforma::dividirSentencias(
        "-- comentario; con punto y coma\nCREATE TABLE t (a TEXT);\n"
        "INSERT INTO t VALUES ('uno; dos');/* otro; */INSERT INTO t VALUES ('it''s');");
    QCOMPARE(s.size(), 3);
    QCOMPARE(s[1], QStringLiteral("INSERT INTO t VALUES ('uno; dos')"));
    QSqlDatabase db = bd::principal();
    QString error;
    // The first statement succeeds and the second fails on a missing table, so the whole script
    // reports failure.
    QVERIFY(!plataforma::ejecutarGuion(db, "CREATE TABLE z (a); INSERT INTO nada VALUES (1);", &error));
    QVERIFY(!bd::nombreTabla(db, "z")); // rolled back whole
}

void TstEnlace::registro()
{
    QVERIFY(ui::RegistroVentanas::existe("VentanaPrueba"));
    QCOMPARE(ui::RegistroVentanas::titulo("VentanaPrueba"), QStringLiteral("Prueba"));
    bool vista = false;
    // The observer receives the dialog before it runs; it records whether the dialog carries its
    // registered name and is application-modal, and queues accept() so the modal loop returns
    // Accepted.
    ui::RegistroVentanas::setObservador([&](QDialog* d) {
        vista = d->objectName() == "VentanaPrueba" && d->windowModality() == Qt::ApplicationModal;
        QTimer::singleShot(0, d, &QDialog::accept);
    });
    QCOMPARE(ui::RegistroVentanas::abrir("VentanaPrueba"), int(QDialog::Accepted));
    QVERIFY(vista);
    // With the observer cleared, an unregistered name gives -1 and a message titled "Kovalis",
    // recorded by the environment's dialogs.
    ui::RegistroVentanas::setObservador({});
    QCOMPARE(ui::RegistroVentanas::abrir("NoConstruida"), -1);
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), QStringLiteral("Opcion no implementada por el momento."));
    QCOMPARE(entorno_->dialogos().mensajes.last().titulo, QStringLiteral("Kovalis"));

    // A second window under a name already taken is refused; the first stays.
    QVERIFY(!ui::RegistroVentanas::registrar("VentanaPrueba", "Otra", [](QWidget* p) -> QDialog* {
        auto* d = new QDialog(p);
        d->setObjectName("Otra");
        return d;
    }));
    QCOMPARE(ui::RegistroVentanas::titulo("VentanaPrueba"), QStringLiteral("Prueba"));
    // With no parent, the dialog is owned here by the unique_ptr; its object name shows the first
    // factory is still the registered one.
    std::unique_ptr<QDialog> d(ui::RegistroVentanas::crear("VentanaPrueba", nullptr));
    QCOMPARE(d->objectName(), QStringLiteral("VentanaPrueba"));
}

QTEST_MAIN(TstEnlace)
#include "tst_enlace.moc"
