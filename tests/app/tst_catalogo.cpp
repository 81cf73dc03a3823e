#include "GuionVentanas.h"
#include "support/Entorno.h"

#include "kit/CatalogoCoches.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace kov;

namespace {

// Until the catalogue window exists, a stand-in takes its name.
class CatalogoPrueba : public QDialog {
public:
    explicit CatalogoPrueba(QWidget* p) : QDialog(p) {}
};

// A small database holding the catalogue table (or not).
void crearBase(const QString& ruta, bool conCatalogo)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(conCatalogo ? QStringLiteral("CREATE TABLE DatosCoches (MARCA TEXT, MODELO TEXT)")
                                   : QStringLiteral("CREATE TABLE Otra (A TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

} // namespace

class TstCatalogo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!ui::RegistroVentanas::existe(QStringLiteral("DatosCoches")))
            ui::RegistroVentanas::registrar(QStringLiteral("DatosCoches"), QStringLiteral("Catálogo"),
                                            [](QWidget* p) -> QDialog* { return new CatalogoPrueba(p); });
    }
    void init()
    {
        BaseDatosLocalizada = false;
        RutaBaseDatosLocalizada.clear();
    }
    void conBaseDatos();
    void sinBaseDatos_data();
    void sinBaseDatos();
    void examinar();
    void dialogoCentrado();
};

// The database is in the folder: the catalogue opens once, on it, and the
// dialog never shows.
void TstCatalogo::conBaseDatos()
{
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    QStringList bases;
    guion.alAbrir = [&](QDialog*) { bases << BaseDatosCatalogo(); };
    QVERIFY(ExisteBaseDatos());
    MostrarDatosCoches();
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("DatosCoches")});
    QCOMPARE(bases, QStringList{e.fichero(QStringLiteral("kovalis.mdb"))});
    QVERIFY(e.dialogos().mensajes.isEmpty());

    // Callers that open by name reach the same sequence.
    guion.abiertas.clear();
    ui::RegistroVentanas::abrir(QStringLiteral("MostrarDatosCoches"));
    QCOMPARE(guion.abiertas, (QStringList{QStringLiteral("DatosCoches"), QStringLiteral("MostrarDatosCoches")}));
}

void TstCatalogo::sinBaseDatos_data()
{
    QTest::addColumn<QString>("tecleado");   // text put in the path box ("@" = the test folder)
    QTest::addColumn<QString>("fichero");    // file made before ("" none; "cat" with catalogue; "otra" without)
    QTest::addColumn<bool>("localizada");   // what "Aceptar" answers
    QTest::addColumn<bool>("abreCatalogo");
    QTest::addColumn<bool>("error");
    QTest::newRow("vacio") << QString() << QString() << false << false << false;
    QTest::newRow("localizada") << QStringLiteral("@/otra/kovalis.mdb") << QStringLiteral("cat") << true << true << false;
    QTest::newRow("prefijo cuenta") << QStringLiteral("@/otra/mikovalis.mdb") << QStringLiteral("cat") << true << true
                                    << false;
    QTest::newRow("mayusculas no") << QStringLiteral("@/otra/KOVALIS.MDB") << QStringLiteral("cat") << false << false
                                   << false;
    QTest::newRow("otro nombre no") << QStringLiteral("@/otra/datos.mdb") << QStringLiteral("cat") << false << false
                                    << false;
    QTest::newRow("no existe") << QStringLiteral("@/nada/kovalis.mdb") << QString() << true << false << true;
    QTest::newRow("sin catalogo") << QStringLiteral("@/otra/kovalis.mdb") << QStringLiteral("otra") << true << false
                                  << true;
    QTest::newRow("no es base de datos") << QStringLiteral("@/otra/kovalis.mdb") << QStringLiteral("texto") << true
                                         << false << true;
}

// No database in the folder: the dialog asks for one; a located file opens
// the catalogue only when it is a database holding the catalogue table.
void TstCatalogo::sinBaseDatos()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, fichero);
    QFETCH(bool, localizada);
    QFETCH(bool, abreCatalogo);
    QFETCH(bool, error);
    kovtest::Entorno e(false);
    tecleado.replace(QStringLiteral("@"), e.ruta());
    if (fichero == QLatin1String("cat") || fichero == QLatin1String("otra"))
        crearBase(tecleado, fichero == QLatin1String("cat"));
    if (fichero == QLatin1String("texto")) {
        QDir(e.ruta()).mkpath(QStringLiteral("otra"));
        e.escribir(QStringLiteral("otra/kovalis.mdb"), "no soy una base de datos");
    }

    kovtest::GuionVentanas guion;
    QStringList bases;
    bool respuesta = !localizada;
    guion.alAbrir = [&](QDialog* d) {
        if (d->objectName() == QLatin1String("DatosCoches"))
            bases << BaseDatosCatalogo();
    };
    guion.cuando(QStringLiteral("ErrorBD"), [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Error en base de datos"));
        d->findChild<QLineEdit*>(QStringLiteral("txtFichero"))->setText(tecleado);
        d->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        respuesta = BaseDatosLocalizada;
    });
    QVERIFY(!ExisteBaseDatos());
    MostrarDatosCoches();
    QCOMPARE(guion.abiertas.first(), QStringLiteral("ErrorBD"));
    QCOMPARE(RutaBaseDatosLocalizada, tecleado);
    QCOMPARE(respuesta, localizada);
    QCOMPARE(guion.abiertas.contains(QStringLiteral("DatosCoches")), abreCatalogo);
    if (abreCatalogo)
        QCOMPARE(bases, QStringList{QFileInfo(tecleado).absoluteFilePath()});
    QCOMPARE(e.dialogos().mensajes.size(), error ? 1 : 0);
    if (error)
        QVERIFY(e.dialogos().ultimoMensaje().startsWith(QStringLiteral("ERROR: ")));
    // The location is used once: the next call asks again.
    QVERIFY(!BaseDatosLocalizada);
    QCOMPARE(BaseDatosCatalogo(), bd::rutaPorDefecto());
    guion.abiertas.clear();
    MostrarDatosCoches();
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("ErrorBD")});
}

// "Examinar" fills the box with the chosen file; a cancelled dialog keeps
// what was typed. "Aceptar" compares the end of the path exactly.
void TstCatalogo::examinar()
{
    kovtest::Entorno e(false);
    ErrorBD d;
    auto* caja = d.findChild<QLineEdit*>(QStringLiteral("txtFichero"));
    caja->setText(QStringLiteral("/escrito/kovalis.mdb"));
    d.cmdExaminar_Click(); // cancelled
    QCOMPARE(caja->text(), QStringLiteral("/escrito/kovalis.mdb"));
    QCOMPARE(e.dialogos().peticionesFichero.last().filtro, QStringLiteral("Bases de datos access|*.mdb"));
    e.dialogos().ficheros.enqueue(QStringLiteral("/elegido/KOVALIS.MDB"));
    d.cmdExaminar_Click();
    QCOMPARE(caja->text(), QStringLiteral("/elegido/KOVALIS.MDB"));
    d.cmdAceptar_Click();
    QVERIFY(!BaseDatosLocalizada);
    QCOMPARE(RutaBaseDatosLocalizada, QStringLiteral("/elegido/KOVALIS.MDB"));
    caja->setText(QStringLiteral("kovalis.mdb"));
    d.cmdAceptar_Click();
    QVERIFY(BaseDatosLocalizada);
}

// The dialog opens in the middle of the screen, not over its opener, and
// offers no maximise box.
void TstCatalogo::dialogoCentrado()
{
    kovtest::Entorno e(false);
    QWidget principal;
    principal.setGeometry(0, 0, 300, 200);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    kovtest::GuionVentanas guion;
    int desvio = -1;
    bool sinMaximizar = false;
    guion.cuando(QStringLiteral("ErrorBD"), [&](QDialog* d) {
        desvio = (d->frameGeometry().center() - d->screen()->availableGeometry().center()).manhattanLength();
        sinMaximizar = !(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        d->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    });
    MostrarDatosCoches(&principal);
    QVERIFY2(desvio >= 0 && desvio <= 4, qPrintable(QString::number(desvio)));
    QVERIFY(sinMaximizar);
}

QTEST_MAIN(TstCatalogo)
#include "tst_catalogo.moc"
