#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "base/Estado.h"
#include "dbadmin/core/OperacionesBD.h"
#include "base/BaseDatos.h"
#include "kit/DialogosQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace kov;
using namespace kovtest;

namespace {

// A copy of the database, "danada.mdb", given a table of 3000 rows and then
// an index on it (so the index takes the last pages of the file); then the
// cells of a few pages are overwritten: the index's (`enIndice`) or the
// table's.
QString copiaDanada(const Entorno& e, bool enIndice)
{
    const QString ruta = e.fichero(QStringLiteral("danada.mdb"));
    if (!QFile::copy(e.fichero(QStringLiteral("kovalis.mdb")), ruta))
        return {};
    qint64 tamPagina = 0, antesIndice = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("danar"));
        db.setDatabaseName(ruta);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Dano (a INTEGER PRIMARY KEY, b TEXT)"));
        q.exec(QStringLiteral("INSERT INTO Dano (b) WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c "
                              "WHERE x < 2999) SELECT printf('texto %05d', x) FROM c"));
        q.exec(QStringLiteral("PRAGMA page_size"));
        tamPagina = q.next() ? q.value(0).toLongLong() : 0;
        q.exec(QStringLiteral("PRAGMA page_count"));
        antesIndice = q.next() ? q.value(0).toLongLong() : 0;
        q.exec(QStringLiteral("CREATE INDEX DanoB ON Dano (b)"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("danar"));
    if (tamPagina < 4096 || antesIndice < 20)
        return {};
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    // Pages are numbered from 1.
    const qint64 primera = enIndice ? antesIndice + 1 : antesIndice - 10;
    const qint64 ultima = enIndice ? antesIndice + 2 : antesIndice - 1;
    for (qint64 p = primera; p <= ultima; ++p) {
        f.seek((p - 1) * tamPagina + 200);
        f.write(QByteArray(3000, 'Z'));
    }
    return ruta;
}

void activar(QWidget* v)
{
    QApplication::setActiveWindow(v);
    QVERIFY(QTest::qWaitForWindowActive(v));
}

// A click, then a double-click, on the entry `texto` of `lista`.
void dobleClicEn(QListWidget* lista, const QString& texto)
{
    const auto items = lista->findItems(texto, Qt::MatchFixedString);
    QVERIFY(!items.isEmpty());
    const QPoint punto = lista->visualItemRect(items.first()).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

} // namespace

class TstUtilesBaseDatos : public QObject {
    Q_OBJECT
private slots:
    void compactar();
    void fallosConMensaje_data();
    void fallosConMensaje();
    void repararDanada_data();
    void repararDanada();
    void regenerar();
    void regenerarNo();
    void tablas();
    void tablaConTeclado_data();
    void tablaConTeclado();
    void otraTablaConFilaNueva_data();
    void otraTablaConFilaNueva();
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
    QTest::newRow("compactar") << "Compactar" << "Error compactando base de datos."
                               << "UtilesBaseDatos(CompactarBD): Error compactando base de datos";
    QTest::newRow("reparar") << "Reparar" << "Error reparando base de datos."
                             << "UtilesBaseDatos(RepararBD): Error reparando base de datos";
}

// A file that is not there: a message and an ERROR entry, no success entry;
// the status line no longer says the step is under way.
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

void TstUtilesBaseDatos::repararDanada_data()
{
    QTest::addColumn<bool>("enIndice");
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("indice dañado: se reconstruye")
        << true << "Base de datos reparada."
        << "Base de datos reparada.\nLa comprobación ha encontrado al menos 100 problemas; se han reconstruido los índices.";
    QTest::newRow("tabla dañada: no se puede reparar")
        << false << "Error reparando base de datos."
        << "UtilesBaseDatos(RepararBD): Error reparando base de datos.\n"
           "La comprobación ha encontrado al menos 100 problemas y no se ha podido reparar.";
}

// A badly damaged file: the message says in two short Spanish lines what was
// found and done, with the engine's long report folded away in its details;
// the real box fits the screen; the status line ends on the outcome.
void TstUtilesBaseDatos::repararDanada()
{
    QFETCH(bool, enIndice);
    QFETCH(QString, estado);
    QFETCH(QString, mensaje);
    Entorno e;
    e.activarLog();
    const QString ruta = copiaDanada(e, enIndice);
    QVERIFY(!ruta.isEmpty());
    auto v = abrirVentana(QStringLiteral("UtilesBaseDatos"));
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "txtBaseDatos"), ruta);
    QVERIFY(pulsarClave(v.get(), QStringLiteral("Reparar")));
    QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), estado);
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{mensaje});
    const QStringList detalles = e.dialogos().mensajes.first().detalles.split(u'\n');
    QVERIFY2(detalles.size() >= 100, qPrintable(QString::number(detalles.size())));
    QVERIFY(!detalles.first().startsWith(QLatin1String("***")));
    QVERIFY(!QFileInfo::exists(e.fichero(QStringLiteral("repar232.mdb"))));
    if (enIndice)
        QVERIFY(bdadmin::esBaseKovalis(ruta));

    // The real box on the screen, with its report folded away.
    if (!enIndice) {
        ui::BackendReal real;
        ui::instalarBackend(&real);
        QRect caja;
        QString plegado;
        cuandoSe([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            caja = box->frameGeometry();
            plegado = box->detailedText();
            box->done(QMessageBox::Ok);
        });
        QVERIFY(pulsarClave(v.get(), QStringLiteral("Reparar")));
        ui::instalarBackend(&e.dialogos());
        QCOMPARE(plegado, detalles.join(u'\n'));
        const QRect pantalla = v->screen()->availableGeometry();
        QVERIFY2(caja.height() <= pantalla.height() && caja.width() <= pantalla.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(caja.width()).arg(caja.height())));
        QCOMPARE(texto(v.get(), QStringLiteral("lblEstado")), estado);
    }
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

void TstUtilesBaseDatos::tablaConTeclado_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::newRow("intro") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("intro del teclado numerico") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("espacio") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// A table picked in the list with the arrow keys opens with Enter (or the
// space bar) as with a double click, and the window stays open.
void TstUtilesBaseDatos::tablaConTeclado()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    Entorno e;
    e.sql(QStringLiteral("CREATE TABLE Zeta (letra)"));
    e.sql(QStringLiteral("INSERT INTO Zeta VALUES ('uno'), ('dos')"));
    auto v = abrirVentana(QStringLiteral("Tablas"));
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    auto* lista = hijo<QListWidget>(v.get(), "ListaTablas");
    auto* grid = hijo<QTableView>(v.get(), "dbgTabla");
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_End);
    while (lista->currentItem() && lista->currentItem()->text() != QStringLiteral("Zeta") && lista->currentRow() > 0)
        QTest::keyClick(lista, Qt::Key_Up);
    QCOMPARE(lista->currentItem()->text(), QStringLiteral("Zeta"));
    QVERIFY(!grid->model() || grid->model()->columnCount() == 0);
    QTest::keyClick(lista, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QVERIFY(grid->model());
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("letra"));
    QVERIFY(v->isVisible());
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), lista);
}

void TstUtilesBaseDatos::otraTablaConFilaNueva_data()
{
    QTest::addColumn<int>("respuesta"); // to "¿Descartarla?"
    QTest::addColumn<QString>("tabla"); // listed and shown afterwards
    QTest::newRow("No: la lista vuelve a la tabla mostrada") << int(ui::vbNo) << "Peajes";
    QTest::newRow("Sí: la otra tabla") << int(ui::vbYes) << "Glosario";
}

// "Ver tablas": another table double-clicked while a new row waits unstored
// asks first. "No" keeps the row, and the list highlights again the table
// the grid still shows; "Sí" gives the row up and shows the other table.
void TstUtilesBaseDatos::otraTablaConFilaNueva()
{
    QFETCH(int, respuesta);
    QFETCH(QString, tabla);
    Entorno e;
    estado().Configuracion.DatosSoloLectura = 0;
    auto v = abrirVentana(QStringLiteral("Tablas"));
    activar(v.get());
    auto* lista = hijo<QListWidget>(v.get(), "ListaTablas");
    auto* grid = hijo<QTableView>(v.get(), "dbgTabla");
    dobleClicEn(lista, QStringLiteral("Peajes"));
    QVERIFY(grid->model());
    // A new row with a concept and no code, which the table does not take yet.
    const int n = grid->model()->rowCount();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(n - 1, 2)).center());
    QTest::keyClick(grid, Qt::Key_Down); // on the new line's first field: CODREG
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && grid->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("Peaje_tunel"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    e.dialogos().mensajes.clear();
    e.dialogos().respuestas.enqueue(respuesta);
    dobleClicEn(lista, QStringLiteral("Glosario"));
    QCOMPARE(e.dialogos().textosMensajes(),
             QStringList{QStringLiteral("La fila nueva no se ha guardado: falta CODREG. ¿Descartarla?")});
    QStringList elegidas;
    for (QListWidgetItem* i : lista->selectedItems())
        elegidas << i->text();
    QCOMPARE(elegidas, QStringList{tabla});
    QCOMPARE(lista->currentItem()->text(), tabla);
    // The grid shows that table: Peajes has CONCEPTO, Glosario NOMBRE.
    QStringList campos;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        campos << grid->model()->headerData(c, Qt::Horizontal).toString();
    QVERIFY2(campos.contains(tabla == QLatin1String("Peajes") ? QStringLiteral("CONCEPTO") : QStringLiteral("NOMBRE")),
             qPrintable(campos.join(u',')));
}

QTEST_MAIN(TstUtilesBaseDatos)
#include "tst_utilesbasedatos.moc"
