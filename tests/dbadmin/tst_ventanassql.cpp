#include "CifrasProceso.h"
#include "ControlesPrueba.h"
#include "GuionVentanas.h"

#include "base/Log.h"
#include "base/Numeros.h"
#include "dbadmin/core/ConsultasSQL.h"
#include "dbadmin/core/LecturaAparte.h"
#include "base/BaseDatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QStyledItemDelegate>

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
// failure message), its note ("" when hidden), the text of its first cell
// as drawn and as a screen reader hears it, and the milliseconds from the
// click to the window.
struct Visto {
    int filas = -2;
    QString nota;
    QString primera;
    QString oida;
    qint64 ms = -1;
};

// Clicks "Ejecutar" and reads the result window as it opens, then leaves it.
// The statement runs with the time limit out of reach unless `esperado`
// (as in comprobarResultado) is the time limit's note: then with the
// program's own, on a statement that never ends by itself, so that the rows
// it gives at once come well before it however busy the machine.
Visto ejecutar(QWidget* v, GuionVentanas& guion, const QString& esperado)
{
    bdadmin::fijarMsLimiteLectura(esperado.startsWith(QLatin1String("detenida")) ? bdadmin::kMsMaximosLectura
                                                                                  : kMsFueraDeAlcance);
    Visto r;
    QElapsedTimer reloj;
    guion.cuando(QStringLiteral("SQL_Resultado"), [&r, &reloj](QDialog* d) {
        r.ms = reloj.elapsed();
        auto* g = hijo<QTableView>(d, "dbgTabla");
        r.filas = g->model() ? g->model()->rowCount() : -1;
        auto* nota = hijo<QLabel>(d, "lblNota");
        r.nota = nota->isVisibleTo(d) ? nota->text() : QString();
        if (r.filas > 0 && g->model()->columnCount() > 0) {
            const QModelIndex i = g->model()->index(0, 0);
            if (auto* delegado = qobject_cast<QStyledItemDelegate*>(g->itemDelegateForIndex(i)))
                r.primera = delegado->displayText(i.data(), g->locale());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(g);
            if (a && a->tableInterface())
                if (QAccessibleInterface* celda = a->tableInterface()->cellAt(0, 0))
                    r.oida = celda->text(QAccessible::Name);
        }
        clic(d, QStringLiteral("cmdSalir"));
    });
    reloj.start();
    clicBarra(v, QStringLiteral("Ejecutar"));
    return r;
}

// The line of the note that states the limits of every statement (10
// seconds, unless the test put the time limit out of reach).
QString lineaLimites()
{
    return QStringLiteral("Límites de cada consulta: %1 segundos, 10.000 filas y 64 MB de resultado, 256 MB de "
                          "memoria, 192 MB de espacio temporal y 1.048.576 bytes por valor.")
        .arg(num::Formato(double(bdadmin::msLimiteLectura() / 1000), "#,##0"));
}

// One outcome: "rechazada" (the failure message, empty grid), "filas" or
// "filas:<n>" (rows, no note), "recortada" (the first rows and the note
// that says so), "cortada:<n>" (n rows, some value shown cut, and the note
// that says so), "datos" (the first rows, fewer than the row limit, cut at
// the memory their copy may take, and the note that says so), or "<limit>" / "<limit>:<n>" (stopped after giving no rows
// or n rows, with the note that says why): "detenida" for the time,
// "memoria", "temporal", "valor" or "sentencia". A note ends with the limits.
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
    const QString clase = esperado.section(u':', 0, 0);
    const int filas = esperado.section(u':', 1).toInt();
    const QStringList nota = visto.nota.split(u'\n');
    if (clase == QLatin1String("filas")) {
        if (esperado.contains(u':'))
            QCOMPARE(visto.filas, filas);
        QVERIFY(visto.filas >= 0);
        QCOMPARE(visto.nota, QString());
        return;
    }
    QCOMPARE(nota.last(), lineaLimites());
    if (clase == QLatin1String("recortada")) {
        QCOMPARE(visto.filas, bdadmin::kFilasMaximasLectura);
        QCOMPARE(nota.first(), QStringLiteral("El resultado se ha recortado: se muestran solo las primeras 10.000 filas."));
        return;
    }
    if (clase == QLatin1String("datos")) {
        QVERIFY(visto.filas > 0 && visto.filas < bdadmin::kFilasMaximasLectura);
        QCOMPARE(nota.first(), QStringLiteral("El resultado se ha recortado porque ocupaba más de 64 MB: se muestran "
                                              "solo las primeras %1 filas.").arg(num::Formato(visto.filas, "#,##0")));
        return;
    }
    QCOMPARE(visto.filas, filas);
    if (clase == QLatin1String("cortada")) {
        QCOMPARE(nota, QStringList({"Los valores de más de 1.000 caracteres se muestran cortados, con su longitud completa.",
                                    lineaLimites()}));
        return;
    }
    const QHash<QString, QString> porque{{"detenida", "porque tardaba demasiado"},
                                         {"memoria", "porque necesitaba demasiada memoria"},
                                         {"temporal", "porque necesitaba demasiado espacio temporal"},
                                         {"valor", "porque daba un valor demasiado largo"},
                                         {"sentencia", "porque la sentencia era demasiado grande"},
                                         {"usuario", "a petición del usuario"}};
    QVERIFY2(porque.contains(clase), qPrintable(esperado));
    if (filas == 0)
        QCOMPARE(nota.first(), QStringLiteral("La consulta se ha detenido %1, antes de dar ninguna fila.").arg(porque[clase]));
    else if (filas == 1)
        QCOMPARE(nota.first(), QStringLiteral("La consulta se ha detenido %1: se muestra la fila leída hasta entonces.")
                                   .arg(porque[clase]));
    else
        QCOMPARE(nota.first(), QStringLiteral("La consulta se ha detenido %1: se muestran las %2 filas leídas hasta "
                                              "entonces.").arg(porque[clase], num::Formato(filas, "#,##0")));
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

// After a statement, stopped or not, nothing of it stays behind: the next
// statement gives its row (it does not wait for a turn the other still
// holds), and the program's own write to the file goes through (no read
// lock is left on it).
void comprobarLibre(QWidget* v, GuionVentanas& guion, Entorno& e)
{
    clicBarra(v, QStringLiteral("Inicializar"));
    QTest::keyClicks(hijo<QLineEdit>(v, "Text1"), QStringLiteral("SELECT 1"));
    const qsizetype mensajes = e.dialogos().mensajes.size();
    const Visto uno = ejecutar(v, guion, QStringLiteral("filas:1"));
    comprobarResultado(uno, QStringLiteral("filas:1"), e, mensajes);
    QCOMPARE(uno.primera, QStringLiteral("1"));
    e.activarLog();
    EscribirLogInformacion(QStringLiteral("Entrada tras la sentencia"));
    QCOMPARE(entradasLog(e).last(), QStringLiteral("INFORMACION|Entrada tras la sentencia"));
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
    void limites_data();
    void limites();
    void celdasComoSeVen_data();
    void celdasComoSeVen();
    void detenerAMano_data();
    void detenerAMano();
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
    QTest::newRow("valor enorme") << QStringList{"select length(randomblob(100000000))"} << QStringList{"valor"};
    QTest::newRow("actualizar el esquema")
        << QStringList{"select * from json_each('[1]')", "UPDATE sqlite_master SET sql = 'x'",
                       "UPDATE sqlite_master SET sql = 'x' WHERE name = 'Avisos' RETURNING name"}
        << QStringList{"filas:1", "rechazada", "rechazada"};
    QTest::newRow("analizar") << QStringList{"ANALYZE"} << QStringList{"rechazada"};
    QTest::newRow("lectura de ajustes") << QStringList{"PRAGMA table_info(Avisos)", "PRAGMA user_version"}
                                        << QStringList{"filas", "filas"};
    // Ordinary reads: a comment after the last statement, the table-valued
    // functions (whose first use makes the engine ask about the schema
    // table) and a setting the guard lets be read.
    QTest::newRow("comentario tras la sentencia") << QStringList{"SELECT 1; -- fin"} << QStringList{"filas:1"};
    QTest::newRow("columnas como tabla") << QStringList{"SELECT * FROM pragma_table_info('Avisos')"}
                                         << QStringList{"filas:3"};
    QTest::newRow("indices como tabla") << QStringList{"SELECT * FROM pragma_index_list('Avisos')"}
                                        << QStringList{"filas:1"};
    QTest::newRow("json como tabla") << QStringList{"SELECT * FROM json_each('[1,2,3]')"} << QStringList{"filas:3"};
    QTest::newRow("modo del diario") << QStringList{"PRAGMA journal_mode"} << QStringList{"filas:1"};
    QTest::newRow("escritura tras una funcion de tabla")
        << QStringList{"SELECT * FROM json_each('[1]') ; DELETE FROM Avisos", "PRAGMA journal_mode; PRAGMA query_only=0",
                       "PRAGMA journal_mode=MEMORY"}
        << QStringList{"rechazada", "rechazada", "rechazada"};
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
        const Visto visto = ejecutar(v.get(), guion, esperado[i]);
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
    const Visto visto = ejecutar(v.get(), guion, esperado);
    comprobarResultado(visto, esperado, e, mensajes);
    if (esperado == QLatin1String("filas"))
        QCOMPARE(visto.filas, 1);
    comprobarIntacta(e, antes);
}

void TstVentanasSQL::limites_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<QString>("esperado"); // as in directoSoloLee
    QTest::addColumn<QString>("primera");  // the first cell as shown and heard; "" = not checked
    const QString filas = QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                                         "SELECT zeroblob(1000000) FROM c");
    auto columnas = [](int n) {
        return QStringLiteral("WITH z(b) AS (SELECT zeroblob(1000000)) SELECT ") + QStringList(n, QStringLiteral("b")).join(u',')
            + QStringLiteral(" FROM z");
    };
    QTest::newRow("instr sobre valores de 16 MB")
        << "SELECT instr(printf('%.*c', 16000000, 'a'), printf('%.*c', 2000000, 'a') || 'b')" << "valor" << "";
    QTest::newRow("valor de 16 MB") << "SELECT length(zeroblob(16000000))" << "valor" << "";
    // Calls of LIKE that each last minutes, one after the other.
    QTest::newRow("like con un patrón largo")
        << "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM r), w(a) AS (SELECT printf('%.*c', "
           "1000000, 'a')), z(p) AS (SELECT '%' || printf('%.*c', 49000, 'a') || 'b') SELECT sum((SELECT a FROM w) "
           "LIKE (SELECT p FROM z)) FROM r"
        << "detenida" << "";
    // Calls that cost little on long values run.
    const QString texto = QStringLiteral("replace(printf('%.*c', 1000000, 'x'), 'xxxxxxxxxx', 'abcdefghij')");
    QTest::newRow("like de 1 MB con un patrón de 300 caracteres")
        << "SELECT " + texto + " LIKE '%j' || printf('%.*c', 298, 'k') || '%'" << "filas:1" << "0";
    QTest::newRow("glob de 1 MB con un patrón de 300 caracteres")
        << "SELECT " + texto + " GLOB '*j' || printf('%.*c', 298, 'k') || '*'" << "filas:1" << "0";
    QTest::newRow("like de 1 MB donde abunda el primer carácter")
        << "SELECT printf('%.*c', 1000000, 'a') LIKE '%a' || printf('%.*c', 299, 'b')" << "filas:1" << "0";
    QTest::newRow("json_patch de dos documentos de 16 KB")
        << "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 1040), o(a, b) AS (SELECT "
           "json_group_object(printf('clave%04d', i), i), json_group_object(printf('llave%04d', i), i) FROM k) "
           "SELECT length(a) > 16384 AND length(b) > 16384 AND length(json_patch(a, b)) = length(a) + length(b) - 1 "
           "FROM o"
        << "filas:1" << "1";
    // One call of printf or format that would write past the longest value
    // stops at once, reading a table or not, with the note that says so.
    QTest::newRow("printf de mil millones de caracteres") << "SELECT printf('%.*c', 1e9, 'x')" << "valor" << "";
    QTest::newRow("format con tres precisiones enormes")
        << "SELECT length(format('%.*c%.*c%.*c', 2147483647, 'x', 2147483647, 'x', 2147483647, 'x'))" << "valor" << "";
    QTest::newRow("printf al leer una tabla") << "SELECT printf('%.*c', 1e9, 'x') FROM DatosCoches LIMIT 1" << "valor"
                                              << "";
    QTest::newRow("printf con cien mil precisiones")
        << "SELECT length(printf(replace(printf('%.*c', 100000, 'Z'), 'Z', '%.999999c')))" << "valor" << "";
    QTest::newRow("printf de un ancho negativo enorme") << "SELECT printf('%*d', -2000000, 7)" << "valor" << "";
    QTest::newRow("printf de dos textos largos")
        << "SELECT printf('%s%s', printf('%.*c', 600000, 'a'), printf('%.*c', 600000, 'b'))" << "valor" << "";
    // A few lines of WITH tables, each naming the one before twice, that the
    // engine would take past the time limit to compile.
    QString tablas = QStringLiteral("WITH a0(v) AS NOT MATERIALIZED (SELECT random())");
    for (int i = 1; i <= 16; ++i)
        tablas += QStringLiteral(", a%1(v) AS NOT MATERIALIZED (SELECT x.v + y.v FROM a%2 x, a%2 y)").arg(i).arg(i - 1);
    QTest::newRow("sentencia demasiado grande") << tablas + " SELECT v FROM a16" << "sentencia" << "";
    QTest::newRow("10000 filas de 1 MB") << filas + " LIMIT 10000" << "cortada:10000" << "";
    QTest::newRow("100 columnas de 1 MB") << columnas(100) << "cortada:1" << "";
    QTest::newRow("2000 columnas de 1 MB") << columnas(2000) << "memoria" << "";
    QTest::newRow("filas de 2000 columnas")
        << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT "
               + QStringList(2000, QStringLiteral("x")).join(u',') + " FROM c"
        << "datos" << "1";
    // The sort is kept in memory, under the engine's heap limit.
    QTest::newRow("10000 filas de 1 MB al azar") << filas + " ORDER BY random() LIMIT 10000" << "memoria" << "";
    QTest::newRow("un valor de 1 MB") << "SELECT printf('%.*c', 1000000, 'a')" << "cortada:1"
                                      << QString(1000, u'a') + QStringLiteral("\u2026 (1.000.000 caracteres)");
}

// Statements that would freeze the program or take the machine's memory or
// disk: each ends, with its rows or a note that says which limit stopped
// it, while the program grows by at most 512 MB and writes at most 256 MB,
// and leaves nothing behind. A long value shows cut, with its length. Calls
// that cost little on long values run. (How soon each ends is
// bench_lecturasql's to measure.)
void TstVentanasSQL::limites()
{
    QFETCH(QString, sentencia);
    QFETCH(QString, esperado);
    QFETCH(QString, primera);
    Entorno e;
    GuionVentanas guion;
    auto v = abrirVentana(QStringLiteral("SQL_Directo"));
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Text1"), sentencia);
    const qint64 residenteAntes = kovtest::cifraProceso("/proc/self/status", "VmRSS:");
    {
        // The peak starts again from here.
        QFile picos(QStringLiteral("/proc/self/clear_refs"));
        QVERIFY(picos.open(QIODevice::WriteOnly) && picos.write("5") == 1);
    }
    const qint64 escritoAntes = kovtest::cifraProceso("/proc/self/io", "wchar:");
    QVERIFY(residenteAntes > 0 && escritoAntes >= 0);
    const qsizetype mensajes = e.dialogos().mensajes.size();
    const Visto visto = ejecutar(v.get(), guion, esperado);
    const qint64 crecido = (kovtest::cifraProceso("/proc/self/status", "VmHWM:") - residenteAntes) * 1024;
    const qint64 escrito = kovtest::cifraProceso("/proc/self/io", "wchar:") - escritoAntes;
    qDebug("%lld ms, %lld MB más, %lld MB escritos", visto.ms, crecido >> 20, escrito >> 20);
    comprobarResultado(visto, esperado, e, mensajes);
    QVERIFY(visto.ms >= 0);
    QVERIFY2(crecido <= 512LL * 1024 * 1024, qPrintable(QStringLiteral("%1 MB más").arg(crecido >> 20)));
    QVERIFY2(escrito <= 256LL * 1024 * 1024, qPrintable(QStringLiteral("%1 MB escritos").arg(escrito >> 20)));
    if (!primera.isEmpty()) {
        QCOMPARE(visto.primera, primera);
        QCOMPARE(visto.oida, primera);
    }
    comprobarLibre(v.get(), guion, e);
}

void TstVentanasSQL::detenerAMano_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<QString>("esperado"); // as in directoSoloLee
    QTest::newRow("recursiva sin fin")
        << "with recursive c(x) as (select 1 union all select x+1 from c) select count(*) from c" << "usuario";
    // One call of the engine's own LIKE that runs for most of a minute.
    QTest::newRow("like de un patrón de bytes sueltos")
        << "SELECT like('%' || replace(printf('%.*c', 49, '#'), '#', CAST(x'C3' AS TEXT) || replace(printf('%.*c', "
           "1000, '#'), '#', CAST(x'80' AS TEXT)) || 'x') || 'b', printf('%.*c', 1000000, 'x'), char(65533))"
        << "usuario";
    // The rows read at once stay when the statement is stopped later.
    QTest::newRow("filas y luego una cuenta enorme")
        << "SELECT DESCRIPCION FROM Avisos UNION ALL SELECT count(*) FROM DatosCoches a, DatosCoches b, "
           "DatosCoches c, DatosCoches d, DatosCoches e WHERE a.rowid + b.rowid + c.rowid + d.rowid + e.rowid > 0"
        << "usuario:2";
}

// A statement that lasts can be stopped from the window that says it is
// running, whatever the engine is doing: the result shows with the rows
// read until then; the program answers meanwhile, and the stopped
// statement leaves nothing behind. (How soon after "Detener" the result
// shows is bench_lecturasql's to measure.)
void TstVentanasSQL::detenerAMano()
{
    QFETCH(QString, sentencia);
    QFETCH(QString, esperado);
    Entorno e;
    crearAvisos(e);
    GuionVentanas guion;
    auto v = abrirVentana(QStringLiteral("SQL_Directo"));
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Text1"), sentencia);
    auto espera = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("EsperaTrabajo") && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    // "Detener" once the rows read at once are in, however long a busy
    // machine takes to give them.
    const int filasAntes = esperado.section(u':', 1).toInt();
    QString aviso;
    bool detenida = false;
    cuandoSe([&] { return espera() != nullptr && bdadmin::filasLeidasEnCurso() >= filasAntes; },
             [&] {
                 aviso = espera()->findChild<QLabel*>(QStringLiteral("lblTexto"))->text();
                 detenida = true;
                 clic(espera(), QStringLiteral("cmdDetener"));
             },
             100'000);
    const qsizetype mensajes = e.dialogos().mensajes.size();
    const Visto visto = ejecutar(v.get(), guion, esperado);
    QVERIFY(detenida);
    QCOMPARE(aviso, QStringLiteral("Ejecutando la sentencia SQL..."));
    comprobarResultado(visto, esperado, e, mensajes);
    comprobarLibre(v.get(), guion, e);
}

void TstVentanasSQL::celdasComoSeVen_data()
{
    QTest::addColumn<QString>("idioma"); // the program's language; "" = the system's, as the test runs
    QTest::newRow("el del sistema") << "";
    QTest::newRow("C") << "C";
    QTest::newRow("inglés") << "en_US";
    QTest::newRow("español") << "es_ES";
}

// Numbers show with the decimal comma whatever the language the program
// runs in, and a screen reader hears each cell of the result as it shows.
void TstVentanasSQL::celdasComoSeVen()
{
    QFETCH(QString, idioma);
    const QLocale antes;
    const auto restaurar = qScopeGuard([antes] { QLocale::setDefault(antes); });
    if (!idioma.isEmpty())
        QLocale::setDefault(QLocale(idioma));
    Entorno e;
    GuionVentanas guion;
    QStringList vistas, oidas;
    guion.cuando(QStringLiteral("SQL_Resultado"), [&](QDialog* d) {
        auto* g = hijo<QTableView>(d, "dbgTabla");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(g);
        QVERIFY(g->model() && a && a->tableInterface());
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QModelIndex i = g->model()->index(0, c);
            auto* delegado = qobject_cast<QStyledItemDelegate*>(g->itemDelegateForIndex(i));
            QVERIFY(delegado);
            vistas << delegado->displayText(i.data(), g->locale());
            QAccessibleInterface* celda = a->tableInterface()->cellAt(0, c);
            QVERIFY(celda);
            oidas << celda->text(QAccessible::Name);
        }
        clic(d, QStringLiteral("cmdSalir"));
    });
    auto v = abrirVentana(QStringLiteral("SQL_Directo"));
    QTest::keyClicks(hijo<QLineEdit>(v.get(), "Text1"),
                     QStringLiteral("SELECT 10.9, 1234567.25, -0.5, 3, 'ITV', 'a.b,c', NULL, 1e20, x'4142'"));
    clicBarra(v.get(), QStringLiteral("Ejecutar"));
    const QStringList esperadas{"10,9", "1234567,25", "-0,5", "3", "ITV", "a.b,c", "", "1E+20", "AB"};
    QCOMPARE(vistas, esperadas);
    QCOMPARE(oidas, esperadas);
}

QTEST_MAIN(TstVentanasSQL)
#include "tst_ventanassql.moc"
