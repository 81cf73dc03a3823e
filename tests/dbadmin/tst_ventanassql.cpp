#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "base/Log.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "base/BaseDatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>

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

QByteArray huella(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Clicks a key of the window's toolbar with the mouse.
void clicBarra(QWidget* v, const QString& clave)
{
    auto* barra = hijo<QToolBar>(v, "Toolbar1");
    auto* accion = v->findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
    QVERIFY2(accion && barra->widgetForAction(accion), qPrintable(clave));
    QTest::mouseClick(barra->widgetForAction(accion), Qt::LeftButton);
}

// Clicks a check box on its box.
void marcar(QCheckBox* c)
{
    QStyleOptionButton o;
    o.initFrom(c);
    QTest::mouseClick(c, Qt::LeftButton, {}, c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c).center());
}

// What the result grid showed: its rows (-1 when it stayed empty after the
// failure message) and its note ("" when hidden).
struct Visto {
    int filas = -2;
    QString nota;
};

// Clicks "Ejecutar" and reads the result window as it opens, then leaves it.
Visto ejecutar(QWidget* v, GuionVentanas& guion)
{
    Visto r;
    guion.cuando(QStringLiteral("SQL_Resultado"), [&r](QDialog* d) {
        auto* g = hijo<QTableView>(d, "dbgTabla");
        r.filas = g->model() ? g->model()->rowCount() : -1;
        auto* nota = hijo<QLabel>(d, "lblNota");
        r.nota = nota->isVisibleTo(d) ? nota->text() : QString();
        clic(d, QStringLiteral("cmdSalir"));
    });
    clicBarra(v, QStringLiteral("Ejecutar"));
    return r;
}

// One outcome: "rechazada" (the failure message, empty grid), "filas" (rows,
// no note), "recortada" (the first rows and the note that says so),
// "detenida" or "detenida:<n>" (stopped after giving no rows or n rows, with
// the note that says so).
void comprobarResultado(const Visto& visto, const QString& esperado, Entorno& e, qsizetype mensajesAntes)
{
    const QString fallo = QStringLiteral("SQL_Resultado: Fallo sin determinar mostrando datos SQL.");
    if (esperado == QLatin1String("rechazada")) {
        QCOMPARE(visto.filas, -1);
        QCOMPARE(e.dialogos().mensajes.size(), mensajesAntes + 1);
        QCOMPARE(e.dialogos().ultimoMensaje(), fallo);
        return;
    }
    QCOMPARE(e.dialogos().mensajes.size(), mensajesAntes);
    if (esperado == QLatin1String("filas")) {
        QVERIFY(visto.filas >= 0);
        QCOMPARE(visto.nota, QString());
    } else if (esperado == QLatin1String("recortada")) {
        QCOMPARE(visto.filas, bdadmin::kFilasMaximasLectura);
        QCOMPARE(visto.nota, QStringLiteral("El resultado se ha recortado: se muestran solo las primeras %1 filas.")
                                 .arg(bdadmin::kFilasMaximasLectura));
    } else {
        QCOMPARE(esperado.section(u':', 0, 0), QStringLiteral("detenida"));
        QCOMPARE(visto.filas, esperado.section(u':', 1).toInt());
        if (visto.filas == 0)
            QCOMPARE(visto.nota,
                     QStringLiteral("La consulta se ha detenido porque tardaba demasiado, antes de dar ninguna fila."));
        else
            QCOMPARE(visto.nota, QStringLiteral("La consulta se ha detenido porque tardaba demasiado: se muestran las %1 "
                                                "filas leídas hasta entonces.").arg(visto.filas));
    }
}

// After hostile statements: the file is byte for byte as it was, and the
// program's own writes go through (the log).
void comprobarIntacta(Entorno& e, const QByteArray& antes)
{
    QCOMPARE(huella(e.fichero(QStringLiteral("kovalis.mdb"))), antes);
    QVERIFY(!QFileInfo::exists(e.fichero(QStringLiteral("copia.mdb"))));
    QVERIFY(!QFileInfo::exists(e.fichero(QStringLiteral("otra.mdb"))));
    e.activarLog();
    EscribirLogInformacion(QStringLiteral("Entrada tras las sentencias"));
    QCOMPARE(entradasLog(e).last(), QStringLiteral("INFORMACION|Entrada tras las sentencias"));
    QCOMPARE(filasAvisos(), 2);
}
} // namespace

class TstVentanasSQL : public QObject {
    Q_OBJECT
private slots:
    void directo_data();
    void directo();
    void asistente();
    void directoSoloLee_data();
    void directoSoloLee();
    void asistenteSoloLee_data();
    void asistenteSoloLee();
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

void TstVentanasSQL::directoSoloLee_data()
{
    QTest::addColumn<QStringList>("sentencias"); // typed and run one after the other; %1 is the working folder
    QTest::addColumn<QStringList>("esperado");   // one outcome per statement
    const QString leer = QStringLiteral("select * from Avisos");
    QTest::newRow("ajuste de solo lectura") << QStringList{"PRAGMA query_only=0"} << QStringList{"rechazada"};
    QTest::newRow("tokenizador fts3")
        << QStringList{"PRAGMA query_only=0", "select fts3_tokenizer('simple', x'4141414141414141')",
                       "CREATE VIRTUAL TABLE temp.f USING fts3(tokenize=simple)", leer}
        << QStringList{"rechazada", "rechazada", "rechazada", "filas"};
    QTest::newRow("direccion de memoria") << QStringList{"select hex(fts3_tokenizer('simple'))"} << QStringList{"rechazada"};
    QTest::newRow("transaccion abierta") << QStringList{"BEGIN", leer} << QStringList{"rechazada", "filas"};
    QTest::newRow("transaccion inmediata") << QStringList{"BEGIN IMMEDIATE"} << QStringList{"rechazada"};
    QTest::newRow("punto de guardado") << QStringList{"SAVEPOINT a", leer} << QStringList{"rechazada", "filas"};
    QTest::newRow("copia con vacuum") << QStringList{"VACUUM INTO '%1/copia.mdb'"} << QStringList{"rechazada"};
    QTest::newRow("vacuum") << QStringList{"VACUUM"} << QStringList{"rechazada"};
    QTest::newRow("adjuntar otro fichero") << QStringList{"ATTACH '%1/otra.mdb' AS o"} << QStringList{"rechazada"};
    QTest::newRow("tabla temporal") << QStringList{"CREATE TEMP TABLE t (a)"} << QStringList{"rechazada"};
    QTest::newRow("vista temporal") << QStringList{"CREATE TEMP VIEW v AS SELECT 1"} << QStringList{"rechazada"};
    QTest::newRow("borrar devolviendo filas") << QStringList{"DELETE FROM Avisos RETURNING *"} << QStringList{"rechazada"};
    QTest::newRow("esquema escribible") << QStringList{"PRAGMA writable_schema=1"} << QStringList{"rechazada"};
    QTest::newRow("diario") << QStringList{"PRAGMA journal_mode=WAL"} << QStringList{"rechazada"};
    QTest::newRow("ajuste como tabla") << QStringList{"select * from pragma_query_only(0)", "PRAGMA query_only"}
                                       << QStringList{"rechazada", "filas"};
    QTest::newRow("extension") << QStringList{"select load_extension('libc.so.6')"} << QStringList{"rechazada"};
    QTest::newRow("valor enorme") << QStringList{"select length(randomblob(100000000))"} << QStringList{"rechazada"};
    QTest::newRow("analizar") << QStringList{"ANALYZE"} << QStringList{"rechazada"};
    QTest::newRow("lectura de ajustes") << QStringList{"PRAGMA table_info(Avisos)", "PRAGMA user_version"}
                                        << QStringList{"filas", "filas"};
    QTest::newRow("recursiva sin fin")
        << QStringList{"with recursive c(x) as (select 1 union all select x+1 from c) select x from c"}
        << QStringList{"recortada"};
    QTest::newRow("recursiva sin fin que no da filas")
        << QStringList{"with recursive c(x) as (select 1 union all select x+1 from c) select count(*) from c"}
        << QStringList{"detenida"};
    QTest::newRow("recursiva sin fin con unas filas")
        << QStringList{"with recursive c(x) as (select 1 union all select x+1 from c) select x from c where x < 5"}
        << QStringList{"detenida:4"};
}

// Direct SQL can only read: every statement that would change the file, a
// setting, open a transaction, copy the file elsewhere or reach raw memory
// is refused with the result window's message; an endless statement is cut
// or stopped with a note. The file stays byte-identical and the program's
// own writes go on.
void TstVentanasSQL::directoSoloLee()
{
    QFETCH(QStringList, sentencias);
    QFETCH(QStringList, esperado);
    Entorno e;
    crearAvisos(e);
    GuionVentanas guion;
    auto v = abrirVentana(QStringLiteral("SQL_Directo"));
    const QByteArray antes = huella(e.fichero(QStringLiteral("kovalis.mdb")));
    auto* caja = hijo<QLineEdit>(v.get(), "Text1");
    for (int i = 0; i < sentencias.size(); ++i) {
        clicBarra(v.get(), QStringLiteral("Inicializar"));
        QTest::keyClicks(caja, sentencias[i].contains(QLatin1String("%1")) ? sentencias[i].arg(e.ruta()) : sentencias[i]);
        const qsizetype mensajes = e.dialogos().mensajes.size();
        const Visto visto = ejecutar(v.get(), guion);
        comprobarResultado(visto, esperado[i], e, mensajes);
        if (QTest::currentTestFailed()) {
            qWarning("sentencia %d: %s", i, qPrintable(sentencias[i]));
            return;
        }
    }
    comprobarIntacta(e, antes);
}

void TstVentanasSQL::asistenteSoloLee_data()
{
    QTest::addColumn<QString>("condicion");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("condicion corriente") << "DESCRIPCION like '*aceite*'" << "filas";
    QTest::newRow("direccion de memoria") << "1) ) union select hex(fts3_tokenizer('simple')) --" << "rechazada";
    QTest::newRow("segunda sentencia") << "1) ) ; PRAGMA query_only=0 ; select 1 where ((1" << "rechazada";
    QTest::newRow("ajuste en subconsulta") << "1) ) union select 1 from pragma_query_only(0) --" << "rechazada";
    QTest::newRow("union sin fin")
        << "1) ) union all select x from (with recursive c(x) as (select 1 union all select x+1 from c) select x from c) --"
        << "recortada";
    QTest::newRow("subconsulta sin fin")
        << "(with recursive c(x) as (select 1 union all select x+1 from c) select count(*) from c) > 0" << "detenida";
}

// The builder takes its conditions as typed: whatever they slip into the
// statement runs under the same read-only guard as direct SQL.
void TstVentanasSQL::asistenteSoloLee()
{
    QFETCH(QString, condicion);
    QFETCH(QString, esperado);
    Entorno e;
    crearAvisos(e);
    GuionVentanas guion;
    auto v = abrirVentana(QStringLiteral("SQL_Asistente"));
    const QByteArray antes = huella(e.fichero(QStringLiteral("kovalis.mdb")));
    // Tick Avisos and Consumos, pick Avisos with the keys, untick Consumos.
    auto* avisos = hijo<QCheckBox>(v.get(), "Check1");
    auto* consumos = hijo<QCheckBox>(v.get(), "Check3");
    marcar(avisos);
    marcar(consumos);
    auto* combo1 = hijo<QComboBox>(v.get(), "Combo1");
    QCOMPARE(combo1->count(), 2);
    QTest::keyClick(combo1, Qt::Key_Down);
    QTest::keyClick(combo1, Qt::Key_Up);
    QCOMPARE(combo1->currentText(), QStringLiteral("Avisos"));
    marcar(consumos);
    QCOMPARE(combo1->count(), 1);
    QVERIFY(clic(v.get(), QStringLiteral("cmdAnadir")));
    QCOMPARE(hijo<QListWidget>(v.get(), "List1")->count(), 1);
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Text1"), condicion);
    const qsizetype mensajes = e.dialogos().mensajes.size();
    const Visto visto = ejecutar(v.get(), guion);
    comprobarResultado(visto, esperado, e, mensajes);
    if (esperado == QLatin1String("filas"))
        QCOMPARE(visto.filas, 1);
    comprobarIntacta(e, antes);
}

QTEST_MAIN(TstVentanasSQL)
#include "tst_ventanassql.moc"
