// What the user types in a grid goes where it was typed, whatever the
// write that follows does, and nothing typed is lost without a word. Each
// case plays keys on an editable grid of one window (the table viewer,
// "Ver tablas", "Mini Gestión de BD", a history), with the event loop
// turning between keys as it does for a person, then checks the stored
// rows, the messages shown, where the cursor is and whether the focus
// stayed in the grid.
#include "histories/AyudaHistoricos.h"
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "RejillaEditable.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "kit/RejillaEnlazada.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace kov;

namespace {

using Rejilla = kovtest::RejillaEditable;

// The column of `campo` in the grid's model (-1 when none).
int columna(const bd::RejillaEnlazada* g, const QString& campo)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString().compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Plays `teclas` on the grid, one key at a time as a person types them:
// "F2", "Enter", "Tab", "BTab", "Up", "Down", "Right", "Left", "Esc",
// "Fin" (Ctrl+End, the last row),
// "Cerrar" (the window's close box), "Lista:TABLA" (a double-click on
// another table in "Ver tablas"), "@CAMPO" (a click on that field of the
// current row), "=texto" (the text typed where the focus is), "..." (a
// pause in which the write of what was typed is done, as a person's pause).
void teclear(Rejilla& r, const QStringList& teclas)
{
    static const QHash<QString, Qt::Key> nombres{
        {"F2", Qt::Key_F2},      {"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab},   {"BTab", Qt::Key_Backtab},
        {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down},    {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},
        {"Esc", Qt::Key_Escape}, {"Fin", Qt::Key_End}};
    for (const QString& t : teclas) {
        QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : r.rejilla;
        if (t == QLatin1String("..."))
            QTest::qWait(100);
        else if (t.startsWith(u'='))
            QTest::keyClicks(foco, t.mid(1));
        else if (t.startsWith(u'@')) {
            const QModelIndex i = r.rejilla->model()->index(r.rejilla->currentIndex().row(), columna(r.rejilla, t.mid(1)));
            QTest::mouseClick(r.rejilla->viewport(), Qt::LeftButton, {}, r.rejilla->visualRect(i).center());
        } else if (t == QLatin1String("Cerrar")) {
            r.ventana->close();
        } else if (t.startsWith(QLatin1String("Lista:"))) {
            // "Ver tablas": a double-click on another table of its list.
            auto* lista = kovtest::hijo<QListWidget>(r.ventana.get(), "ListaTablas");
            const auto items = lista->findItems(t.mid(6), Qt::MatchFixedString);
            const QPoint punto = lista->visualItemRect(items.value(0)).center();
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        } else
            QTest::keyClick(foco, nombres.value(t),
                            t == QLatin1String("BTab")  ? Qt::ShiftModifier
                            : t == QLatin1String("Fin") ? Qt::ControlModifier
                                                        : Qt::NoModifier);
        // The event loop turns between two keys, as it does for a person.
        QTest::qWait(5);
    }
}

// The first value the statement gives, as text ("<nada>" for no row).
QString consultar(const QString& sql)
{
    QSqlQuery q(bd::principal());
    if (!q.exec(sql))
        return QStringLiteral("<error %1>").arg(q.lastError().text());
    return q.next() ? q.value(0).toString() : QStringLiteral("<nada>");
}

// A refused change of a stored record, told at every key that leaves its row.
const QString kRepetido2 = QStringLiteral(
    "ERROR: No se ha guardado el campo CODREG: ya hay otro registro con el valor 2. Pulse Escape para descartar el "
    "cambio.");
const QString kFueraDeRango = QStringLiteral(
    "ERROR: No se ha guardado el campo DURACIONKM: debe ser un número entero entre -32768 y 32767. Pulse Escape para "
    "descartar el cambio.");

const QString kFaltaCodreg = QStringLiteral(
    "ERROR: La fila nueva no se ha guardado todavía: falta CODREG. Complétela, o pulse Escape para descartarla.");

} // namespace

class TstTecleoRejillas : public QObject {
    Q_OBJECT
private slots:
    void tecleo_data();
    void tecleo();
};

void TstTecleoRejillas::tecleo_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("preparar");    // SQL run before the window opens ("" none)
    QTest::addColumn<QString>("orden");       // a menu entry that orders the rows first ("" none)
    QTest::addColumn<QString>("inicio");      // the field clicked on the first row
    QTest::addColumn<QStringList>("teclas");
    QTest::addColumn<QList<int>>("respuestas"); // answers to the questions asked
    QTest::addColumn<QStringList>("comprobar"); // "SQL => value" pairs
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<QString>("campoActual");   // the current cell's field afterwards ("" not checked)
    QTest::addColumn<bool>("focoEnRejilla");

    const auto teclas = [](const char* t) { return QString::fromUtf8(t).split(u' '); };

    // 1. A write that moves its record: the next edit goes into the same record.
    for (const char* donde : {"MostrarTabla", "Tablas"})
        QTest::newRow(qPrintable(QStringLiteral("registro movido, %1").arg(donde)))
            << donde << "Glosario" << "" << "" << "CODREG" << teclas("F2 =5000 Enter Right F2 =Nuevo Enter")
            << QList<int>{}
            << QStringList{"SELECT NOMBRE FROM Glosario WHERE CODREG = 5000 => Nuevo",
                           "SELECT count(*) FROM Glosario WHERE NOMBRE = 'Nuevo' => 1",
                           "SELECT count(*) FROM Glosario WHERE CODREG = 1 => 0"}
            << QStringList{} << "NOMBRE" << true;
    QTest::newRow("registro movido, histórico ordenado")
        << "HistoricoConsumos" << "Consumos" << "" << "menuOrdenarPorLitros" << "LITROS"
        << teclas("F2 =1 Enter Right F2 =999 Enter") << QList<int>{}
        << QStringList{"SELECT KM FROM Consumos WHERE LITROS = 1 => 999",
                       "SELECT count(*) FROM Consumos WHERE KM = 999 => 1"}
        << QStringList{} << "KM" << true;

    // 2. Tab, Shift+Tab and Enter after an edit stay in the grid; what is
    // typed next goes into the next cell.
    for (const char* donde : {"MostrarTabla", "Tablas"})
        QTest::newRow(qPrintable(QStringLiteral("Tab tras editar, %1").arg(donde)))
            << donde << "Glosario" << "" << "" << "NOMBRE" << teclas("F2 =Uno Tab =Dos Enter") << QList<int>{}
            << QStringList{"SELECT NOMBRE || '|' || DESCRIPCION FROM Glosario WHERE CODREG = 1 => Uno|Dos"}
            << QStringList{} << "DESCRIPCION" << true;
    QTest::newRow("Tab tras editar, MiniGes")
        << "MiniGes" << "Agenda" << "INSERT INTO Agenda (NOMBRE) VALUES ('Ana')" << "" << "NOMBRE"
        << teclas("F2 =Eva Tab =Ruiz Enter") << QList<int>{}
        << QStringList{"SELECT NOMBRE || '|' || APELLIDOS FROM Agenda ORDER BY rowid LIMIT 1 => Eva|Ruiz"}
        << QStringList{} << "APELLIDOS" << true;
    QTest::newRow("Tab tras editar, histórico")
        << "HistoricoPeajes" << "Peajes" << "" << "" << "CONCEPTO" << teclas("F2 =Tunel Tab =4,5 Enter")
        << QList<int>{} << QStringList{"SELECT CONCEPTO || '|' || IMPORTE FROM Peajes WHERE CODREG = 1 => Tunel|4.5"}
        << QStringList{} << "IMPORTE" << true;
    QTest::newRow("Mayús+Tab tras editar")
        << "Tablas" << "Glosario" << "" << "" << "DESCRIPCION" << teclas("F2 =Dos BTab =Uno Enter") << QList<int>{}
        << QStringList{"SELECT NOMBRE || '|' || DESCRIPCION FROM Glosario WHERE CODREG = 1 => Uno|Dos"}
        << QStringList{} << "NOMBRE" << true;
    // A refused value stays on screen; the record waits for it to be
    // corrected, what is typed meanwhile goes where the user is.
    QTest::newRow("Tab tras un valor rechazado")
        << "Tablas" << "Glosario" << "" << "" << "CODREG" << teclas("F2 =2 Tab =Sigue Enter") << QList<int>{}
        << QStringList{"SELECT count(*) FROM Glosario WHERE NOMBRE = 'Sigue' => 0",
                       "SELECT count(*) FROM Glosario WHERE CODREG = 1 => 1"}
        << QStringList{kRepetido2}
        << "NOMBRE" << true;
    QTest::newRow("valor rechazado corregido")
        << "Tablas" << "Glosario" << "" << "" << "CODREG" << teclas("F2 =2 Tab =Sigue Enter Left F2 =9000 Enter")
        << QList<int>{} << QStringList{"SELECT NOMBRE FROM Glosario WHERE CODREG = 9000 => Sigue"}
        << QStringList{kRepetido2}
        << "CODREG" << true;
    QTest::newRow("valor rechazado, dejar la fila")
        << "Tablas" << "Glosario" << "" << "" << "CODREG" << teclas("F2 =2 Enter ... Down") << QList<int>{}
        << QStringList{"SELECT count(*) FROM Glosario WHERE CODREG = 1 => 1"}
        << QStringList{kRepetido2,
                       kRepetido2}
        << "CODREG" << true;
    // A bound the table puts on a field is told with the bounds; the
    // refused change is told again at each key that leaves its row, until
    // Escape gives it up.
    QTest::newRow("fuera de rango, Escape")
        << "Tablas" << "PruebasPropias" << "" << "" << "DURACIONKM" << teclas("F2 =40000 Enter ... Down ... Esc Down")
        << QList<int>{} << QStringList{"SELECT DURACIONKM FROM PruebasPropias WHERE CODREG = 1 => 120"}
        << QStringList{kFueraDeRango, kFueraDeRango} << "DURACIONKM" << true;

    // 3. A new-row line nothing was typed in goes without a word.
    for (const char* donde : {"MostrarTabla", "Tablas", "MiniGes", "HistoricoPeajes"}) {
        const QString tabla = QLatin1String(donde) == QLatin1String("MiniGes") ? QStringLiteral("Agenda")
                                                                               : QStringLiteral("Peajes");
        QTest::newRow(qPrintable(QStringLiteral("fila nueva sin tocar, %1").arg(donde)))
            << donde << tabla << "DELETE FROM Agenda; INSERT INTO Agenda (NOMBRE) VALUES ('Ana')" << "" << ""
            << teclas("Fin Down Up Down Cerrar") << QList<int>{}
            << QStringList{QStringLiteral("SELECT count(*) FROM %1 => %2").arg(tabla, tabla == "Agenda" ? "1" : "3")}
            << QStringList{} << "" << false;
    }

    // 4. A typed new row the table does not take stays as typed, with the
    // field it lacks named and the cursor on it, until it is completed...
    for (const char* donde : {"HistoricoPeajes", "MostrarTabla", "Tablas"})
        QTest::newRow(qPrintable(QStringLiteral("fila nueva completada, %1").arg(donde)))
            << donde << "Peajes" << "" << "" << "CONCEPTO"
            << teclas("Fin Down @CONCEPTO F2 =Peaje_tunel Enter @IMPORTE F2 =12,35 Enter Up @CODREG F2 =9 Enter Up")
            << QList<int>{}
            << QStringList{"SELECT CONCEPTO || '|' || IMPORTE FROM Peajes WHERE CODREG = 9 => Peaje_tunel|12.35",
                           "SELECT count(*) FROM Peajes => 4"}
            << QStringList{kFaltaCodreg} << "CODREG" << true;
    // ... or given up with Escape,
    QTest::newRow("fila nueva descartada con Escape")
        << "HistoricoPeajes" << "Peajes" << "" << "" << "CONCEPTO"
        << teclas("Fin Down @CONCEPTO F2 =Peaje_tunel Enter Up Esc Up") << QList<int>{}
        << QStringList{"SELECT count(*) FROM Peajes => 3"} << QStringList{kFaltaCodreg} << "" << true;
    // ... and leaving the window or the table asks first: No returns to the row,
    QTest::newRow("cerrar con fila pendiente: No")
        << "HistoricoPeajes" << "Peajes" << "" << "" << "CONCEPTO"
        << teclas("Fin Down @CONCEPTO F2 =Peaje_tunel Enter Cerrar =7 Enter Up") << QList<int>{ui::vbNo}
        << QStringList{"SELECT CONCEPTO FROM Peajes WHERE CODREG = 7 => Peaje_tunel"}
        << QStringList{"La fila nueva no se ha guardado: falta CODREG. ¿Descartarla?"} << "" << true;
    QTest::newRow("otra tabla con fila pendiente: No")
        << "Tablas" << "Peajes" << "" << "" << "CONCEPTO"
        << teclas("Fin Down @CONCEPTO F2 =Peaje_tunel Enter Lista:Glosario =8 Enter Up") << QList<int>{ui::vbNo}
        << QStringList{"SELECT CONCEPTO FROM Peajes WHERE CODREG = 8 => Peaje_tunel"}
        << QStringList{"La fila nueva no se ha guardado: falta CODREG. ¿Descartarla?"} << "CODREG" << true;
    for (const char* donde : {"HistoricoPeajes", "MostrarTabla", "Tablas"})
        QTest::newRow(qPrintable(QStringLiteral("cerrar con fila pendiente: Sí, %1").arg(donde)))
            << donde << "Peajes" << "" << "" << "CONCEPTO"
            << teclas("Fin Down @CONCEPTO F2 =Peaje_tunel Enter Cerrar") << QList<int>{ui::vbYes}
            << QStringList{"SELECT count(*) FROM Peajes => 3"}
            << QStringList{"La fila nueva no se ha guardado: falta CODREG. ¿Descartarla?"} << "" << false;
    // A history's own required number holds for a new row as for an edited one.
    QTest::newRow("número de mantenimiento en fila nueva")
        << "HistoricoMantenimiento" << "Mantenimiento" << "" << "" << "DESCRIPCION"
        << teclas("Fin Down @DESCRIPCION F2 =Filtro Enter Up") << QList<int>{}
        << QStringList{"SELECT count(*) FROM Mantenimiento WHERE \"NºMANTEN\" IS NULL => 0"}
        << QStringList{"ERROR: La fila nueva no se ha guardado todavía: falta NºMANTEN. Complétela, o pulse Escape "
                       "para descartarla."}
        << "NºMANTEN" << true;
    // A repeated key in a new row is named as well.
    QTest::newRow("clave repetida en fila nueva")
        << "MostrarTabla" << "Peajes" << "" << "" << "CODREG" << teclas("Fin Down F2 =2 Enter Up")
        << QList<int>{} << QStringList{"SELECT count(*) FROM Peajes => 3"}
        << QStringList{"ERROR: La fila nueva no se ha guardado todavía: en CODREG, ya hay otro registro con el "
                       "valor 2. Complétela, o pulse Escape para descartarla."}
        << "CODREG" << true;
}

void TstTecleoRejillas::tecleo()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, preparar);
    QFETCH(QString, orden);
    QFETCH(QString, inicio);
    QFETCH(QStringList, teclas);
    QFETCH(QList<int>, respuestas);
    QFETCH(QStringList, comprobar);
    QFETCH(QStringList, mensajes);
    QFETCH(QString, campoActual);
    QFETCH(bool, focoEnRejilla);
    kovtest::Entorno e;
    for (const QString& s : preparar.split(u';', Qt::SkipEmptyParts))
        e.sql(s);
    Rejilla r = kovtest::abrirEditable(e, donde, tabla);
    QVERIFY(r.rejilla);
    if (!orden.isEmpty())
        QVERIFY(kovtest::pulsar(r.ventana.get(), orden));
    // Start on the first row, in field `inicio`.
    const int c = inicio.isEmpty() ? 0 : columna(r.rejilla, inicio);
    QVERIFY(c >= 0);
    const QModelIndex primera = r.rejilla->model()->index(0, c);
    QTest::mouseClick(r.rejilla->viewport(), Qt::LeftButton, {}, r.rejilla->visualRect(primera).center());
    QCOMPARE(r.rejilla->currentIndex(), primera);
    for (int a : respuestas)
        e.dialogos().respuestas.enqueue(a);
    teclear(r, teclas);
    QTest::qWait(20);

    QCOMPARE(e.dialogos().textosMensajes(), mensajes);
    for (const QString& par : comprobar) {
        const QString sql = par.section(QStringLiteral(" => "), 0, 0);
        QCOMPARE(consultar(sql), par.section(QStringLiteral(" => "), 1));
    }
    QCOMPARE(r.ventana->isVisible(), focoEnRejilla || !teclas.contains(QStringLiteral("Cerrar")));
    if (focoEnRejilla) {
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco == r.rejilla || r.rejilla->isAncestorOf(foco),
                 qPrintable(QStringLiteral("el foco está en %1").arg(foco ? foco->objectName() + u' ' + foco->metaObject()->className() : QStringLiteral("nada"))));
    }
    if (!campoActual.isEmpty())
        QCOMPARE(r.rejilla->model()->headerData(r.rejilla->currentIndex().column(), Qt::Horizontal).toString(),
                 campoActual);
}

QTEST_MAIN(TstTecleoRejillas)
#include "tst_tecleo_rejillas.moc"
