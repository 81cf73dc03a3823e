#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "app/shared/Estado.h"
#include "dbadmin/core/OperacionesBD.h"
#include "platform/BaseDatos.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTableView>
#include <QTest>

using namespace kov;
using namespace kovtest;

class TstUtilesBaseDatos : public QObject {
    Q_OBJECT
private slots:
    void compactar();
    void fallosConMensaje_data();
    void fallosConMensaje();
    void regenerar();
    void regenerarNo();
    void tablas();
};

// Compaction from the toolbar: status, one SISTEMA entry, no scratch file,
// and the program's log goes on in the compacted file.
void TstUtilesBaseDatos::compactar()
{
    Entorno e;
    e.activarLog();
    e.escribir(QStringLiteral("repar232.mdb"), "viejo");
    auto v = abrirVentana(QStringLiteral("UtilesBaseDatos"));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), QStringLiteral("Estado"));
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Compactar")));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), QStringLiteral("Base de datos compactada."));
    QVERIFY(!QFileInfo::exists(e.fichero(QStringLiteral("repar232.mdb"))));
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Reparar")));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), QStringLiteral("Base de datos reparada."));
    QCOMPARE(entradasLog(e).mid(entradasLog(e).size() - 3),
             QStringList({"INFORMACION|Entrada a utiles de bases de datos", "SISTEMA|Base de datos compactada",
                          "SISTEMA|Base de datos reparada"}));
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

void TstUtilesBaseDatos::fallosConMensaje_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("compactar") << "Compactar" << "Compactando base de datos."
                               << "UtilesBaseDatos(CompactarBD): Error compactando base de datos";
    QTest::newRow("reparar") << "Reparar" << "Reparando base de datos."
                             << "UtilesBaseDatos(RepararBD): Error reparando base de datos";
}

// A file that is not there: a message and an ERROR entry, no success entry.
void TstUtilesBaseDatos::fallosConMensaje()
{
    QFETCH(QString, clave);
    QFETCH(QString, estado);
    QFETCH(QString, error);
    Entorno e;
    e.activarLog();
    auto v = abrirVentana(QStringLiteral("UtilesBaseDatos"));
    escribir(v.get(), QStringLiteral("txtBaseDatos"), e.fichero(QStringLiteral("no esta.mdb")));
    QVERIFY(pulsarClave(v.get(), clave));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), estado);
    QCOMPARE(e.dialogos().mensajes.size(), 1);
    QVERIFY(e.dialogos().ultimoMensaje().startsWith(error + QStringLiteral(".\n")));
    QCOMPARE(erroresLog(e), QStringList{error});
    QVERIFY(!entradasLog(e).join(u'\n').contains(QStringLiteral("SISTEMA")));
}

// Yes: kovalis2.mdb with its message, status and entry, then the closing
// message; a second run fails on the existing file and says so.
void TstUtilesBaseDatos::regenerar()
{
    Entorno e;
    e.activarLog();
    auto v = abrirVentana(QStringLiteral("UtilesBaseDatos"));
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Regenerar")));
    const QString ruta = QFileInfo(e.fichero(QStringLiteral("kovalis2.mdb"))).absoluteFilePath();
    QCOMPARE(e.dialogos().textosMensajes(),
             QStringList({QString(37, u' ') + QStringLiteral("¿Esta seguro?"),
                          QStringLiteral("La base de datos kovalis2.mdb se ha creado con éxito.Su ruta de acceso es :\r\n") + ruta,
                          QStringLiteral("Si todo ha ido bien tendrá un fichero llamado kovalis2.mdb el cual tendra que copiarlo en kovalis.mdb")}));
    QCOMPARE(e.dialogos().mensajes[0].titulo, QStringLiteral("Va a regenerar la base de datos de Kovalis."));
    QCOMPARE(e.dialogos().mensajes[1].titulo, QStringLiteral("Atención"));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), QStringLiteral("Base de datos generada correctamente."));
    QCOMPARE(entradasLog(e).last(), QStringLiteral("SISTEMA|Base de datos regenerada"));
    const QByteArray hecho = e.leer(QStringLiteral("kovalis2.mdb"));

    e.dialogos().mensajes.clear();
    QVERIFY(pulsar(v.get(), QStringLiteral("menuRegenerar")));
    QCOMPARE(e.dialogos().mensajes.size(), 3);
    QCOMPARE(e.dialogos().mensajes[1].texto, QStringLiteral("Ha ocurrido el error número 3204.\r\nLa base de datos ya existe."));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")),
             QStringLiteral("UtilesBaseDatos(RegenerarBaseDatos): Error en generación de base de datos."));
    QCOMPARE(erroresLog(e), QStringList{"UtilesBaseDatos(RegenerarBaseDatos): Error en generación de base de datos"});
    QCOMPARE(e.leer(QStringLiteral("kovalis2.mdb")), hecho);
}

void TstUtilesBaseDatos::regenerarNo()
{
    Entorno e;
    e.dialogos().respuestas.enqueue(ui::vbNo);
    auto v = abrirVentana(QStringLiteral("UtilesBaseDatos"));
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Regenerar")));
    QVERIFY(!pulsarClave(v.get(), QStringLiteral("regenerar")));
    QCOMPARE(e.dialogos().mensajes.size(), 1);
    QVERIFY(!QFileInfo::exists(e.fichero(QStringLiteral("kovalis2.mdb"))));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), QStringLiteral("Estado"));
}

// The table list hides engine tables (any "msys" case), keeps the others in
// order; the list and the grid carry their tooltips; the read-only mode follows the setting; a double click with no
// selection does nothing.
void TstUtilesBaseDatos::tablas()
{
    Entorno e;
    e.sql(QStringLiteral("CREATE TABLE MSysObjetos (a)"));
    e.sql(QStringLiteral("CREATE TABLE msysX (a)"));
    e.sql(QStringLiteral("CREATE TABLE Zeta (a)"));
    e.sql(QStringLiteral("INSERT INTO Zeta VALUES ('uno')"));
    estado().Configuracion.DatosSoloLectura = -1;
    auto v = abrirVentana(QStringLiteral("Tablas"));
    auto* lista = hijo<QListWidget>(v.get(), "ListaTablas");
    QStringList nombres;
    for (int i = 0; i < lista->count(); ++i)
        nombres << lista->item(i)->text();
    QStringList esperadas = bd::tablas(bd::principal(), false);
    esperadas.removeAll(QStringLiteral("MSysObjetos"));
    esperadas.removeAll(QStringLiteral("msysX"));
    QCOMPARE(nombres, esperadas);
    QVERIFY(nombres.contains(QStringLiteral("Zeta")));
    QCOMPARE(lista->toolTip(), QStringLiteral("Lista de tablas de la base de datos"));
    QCOMPARE(hijo<QTableView>(v.get(), "dbgTabla")->toolTip(), QStringLiteral("Contenido de la tabla seleccionada"));
    auto* chk = hijo<QCheckBox>(v.get(), "chkModoSoloLectura");
    QVERIFY(chk->isChecked());
    emit lista->itemDoubleClicked(nullptr); // nothing current: nothing happens
    QVERIFY(e.dialogos().mensajes.isEmpty());
    lista->setCurrentRow(nombres.indexOf(QStringLiteral("Zeta")));
    emit lista->itemDoubleClicked(lista->currentItem());
    auto* grid = hijo<QTableView>(v.get(), "dbgTabla");
    QCOMPARE(grid->model()->rowCount(), 1);
    QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
    chk->setChecked(false);
    QVERIFY(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    // A table gone since the list was made gives a message.
    e.sql(QStringLiteral("DROP TABLE Zeta"));
    emit lista->itemDoubleClicked(lista->currentItem());
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"ERROR: No se puede abrir la tabla Zeta."});
}

QTEST_MAIN(TstUtilesBaseDatos)
#include "tst_utilesbasedatos.moc"
