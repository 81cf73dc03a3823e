// The table viewers write only what the user changed: every cell of every
// table, awkward values included, opened with F2 and left with Enter, Tab
// or a click keeps its stored type and bytes, with no message; and a write
// the database refuses says which field and why, and the typed value stays
// on screen until it is stored or given up.
#include "../histories/AyudaHistoricos.h"
#include "ControlesPrueba.h"
#include "DatosRaros.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "OtroPrograma.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "kit/RejillaEnlazada.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace kov;

namespace {

// The rows looked at in a table: the first delivered ones and every awkward one.
constexpr int kFilasEntregadas = 6;
constexpr int kFilasRaras = 10;

// Opens cell (fila, columna) of `rejilla` with F2 and leaves it the way
// `salida` says: 0 Enter, 1 Tab, 2 a click on another cell. False when no
// editor opened.
bool abrirYDejar(bd::RejillaEnlazada* rejilla, int fila, int columna, int salida)
{
    const QModelIndex celda = rejilla->model()->index(fila, columna);
    rejilla->scrollTo(celda);
    // A click on the current cell would start the grid's own delayed editing.
    if (rejilla->currentIndex() != celda)
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    if (rejilla->currentIndex() != celda)
        return false;
    QTest::keyClick(rejilla, Qt::Key_F2);
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !rejilla->isAncestorOf(editor))
        return false;
    if (salida == 0) {
        QTest::keyClick(editor, Qt::Key_Return);
    } else if (salida == 1) {
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Tab goes on to the next cell's editor: that one is left with Escape.
        for (QLineEdit* otro : rejilla->viewport()->findChildren<QLineEdit*>())
            if (otro != editor && otro->isVisible())
                QTest::keyClick(otro, Qt::Key_Escape);
    } else {
        const int otraFila = fila == 0 ? std::min(1, rejilla->model()->rowCount() - 1) : 0;
        const QModelIndex otra = rejilla->model()->index(otraFila, columna);
        QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(otra).center());
    }
    QCoreApplication::processEvents();
    return true;
}

// Every cell of the rows looked at, opened and left; the number of cells.
int recorrerCeldas(bd::RejillaEnlazada* rejilla, QStringList& fallos)
{
    const int filas = rejilla->model()->rowCount();
    int celdas = 0;
    // Not painted for every cell: a grid of long texts paints slowly.
    rejilla->window()->setUpdatesEnabled(false);
    for (int f = 0; f < filas; ++f) {
        if (f >= kFilasEntregadas && f < filas - kFilasRaras)
            continue;
        for (int c = 0; c < rejilla->model()->columnCount(); ++c) {
            if (rejilla->isColumnHidden(c))
                continue;
            if (!abrirYDejar(rejilla, f, c, (f + c) % 3))
                fallos << QStringLiteral("la celda %1,%2 no se abre").arg(f).arg(c);
            ++celdas;
        }

    }
    rejilla->window()->setUpdatesEnabled(true);
    return celdas;
}

// Clicks `celda`, opens it with F2, types `texto` over what it holds and
// leaves it with `salida`; false when no editor opened.
bool reescribir(bd::RejillaEnlazada* rejilla, const QModelIndex& celda, const QString& texto, Qt::Key salida)
{
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QTest::keyClick(rejilla, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, texto);
    QTest::keyClick(editor, salida);
    return true;
}

// "Mostrar tabla" on `tabla`, shown, with read-only mode switched off by a
// click (its warning answered Yes) and the messages so far forgotten.
std::unique_ptr<MostrarTabla> abrirEditable(kovtest::Entorno& e, const QString& tabla)
{
    NombreTablaMostrar = tabla;
    auto v = std::make_unique<MostrarTabla>();
    if (!v->cargada())
        return nullptr;
    v->show();
    if (!QTest::qWaitForWindowExposed(v.get()))
        return nullptr;
    e.dialogos().respuestas.enqueue(ui::vbYes);
    QTest::mouseClick(kovtest::hijo<QCheckBox>(v.get(), "chkModoSoloLectura"), Qt::LeftButton);
    if (!v->dbgTabla()->permitirEditar())
        return nullptr;
    e.dialogos().mensajes.clear();
    return v;
}

} // namespace

class TstDatosIntactos : public QObject {
    Q_OBJECT
private slots:
    void mostrarTabla_data();
    void mostrarTabla();
    void verTablas();
    void escrituraRechazada_data();
    void escrituraRechazada();
    void filaNuevaRechazada();
    void textoLargoEditadoEntero();
    void claveTrasFicheroOcupado();
    void destruidaConEditorAbierto_data();
    void destruidaConEditorAbierto();
};

void TstDatosIntactos::mostrarTabla_data()
{
    QTest::addColumn<QString>("tabla");
    kovtest::Entorno e;
    for (const QString& t : bd::tablas(bd::principal(), false))
        QTest::newRow(qPrintable(t)) << t;
}

// "Mostrar tabla" with read-only mode off: every cell opened and left as it
// was changes nothing in the file and says nothing.
void TstDatosIntactos::mostrarTabla()
{
    QFETCH(QString, tabla);
    kovtest::Entorno e;
    kovtest::anadirFilasRaras(bd::principal(), tabla, kFilasRaras);
    const QStringList antes = kovtest::instantanea(bd::principal(), tabla);
    const auto ventana = abrirEditable(e, tabla);
    QVERIFY(ventana);
    MostrarTabla& v = *ventana;

    QStringList fallos;
    const int celdas = recorrerCeldas(v.dbgTabla(), fallos);
    QVERIFY(celdas > 0);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QTest::mouseClick(kovtest::hijo<QPushButton>(&v, "cmdAceptar"), Qt::LeftButton);
    QVERIFY(!v.isVisible());
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
    const QStringList despues = kovtest::instantanea(bd::principal(), tabla);
    QCOMPARE(despues.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i)
        QVERIFY2(despues[i] == antes[i], qPrintable(QStringLiteral("fila %1:\nantes   %2\ndespués %3")
                                                         .arg(i).arg(antes[i].left(300), despues[i].left(300))));
}

// "Ver tablas" of the database tools shares the cells: the same holds there.
void TstDatosIntactos::verTablas()
{
    kovtest::Entorno e;
    estado().Configuracion.DatosSoloLectura = 0;
    const QString tabla = QStringLiteral("DatosURL");
    kovtest::anadirFilasRaras(bd::principal(), tabla, kFilasRaras);
    const QStringList antes = kovtest::instantanea(bd::principal(), tabla);
    const auto v = kovtest::abrirVentana(QStringLiteral("Tablas"));
    QVERIFY(v);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    auto* lista = kovtest::hijo<QListWidget>(v.get(), "ListaTablas");
    const auto items = lista->findItems(tabla, Qt::MatchFixedString);
    QVERIFY(!items.isEmpty());
    lista->scrollToItem(items.first());
    const QPoint punto = lista->visualItemRect(items.first()).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
    auto* rejilla = kovtest::hijo<bd::RejillaEnlazada>(v.get(), "dbgTabla");
    QVERIFY(rejilla->model());
    QVERIFY(rejilla->permitirEditar());
    QStringList fallos;
    QVERIFY(recorrerCeldas(rejilla, fallos) > 0);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QTest::mouseClick(kovtest::hijo<QPushButton>(v.get(), "cmdAceptar"), Qt::LeftButton);
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
    QCOMPARE(kovtest::instantanea(bd::principal(), tabla), antes);
}

void TstDatosIntactos::escrituraRechazada_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("preparar"); // SQL run first
    QTest::addColumn<int>("columna");
    QTest::addColumn<QString>("tecleado"); // empty: the text is deleted
    QTest::addColumn<QString>("mensaje");
    QString consumos = QStringLiteral(
        "DELETE FROM Consumos; INSERT INTO Consumos VALUES (2, '01/01/2004', 50, 800, 50, 'gasoil');"
        "INSERT INTO Consumos VALUES (7, '01/02/2004', 40, 1400, 45, 'gasoil')");
    QTest::newRow("número repetido")
        << "Consumos" << consumos << 0 << "7"
        << "ERROR: No se ha guardado el campo NºRECARGA: ya hay otro registro con el valor 7. Pulse Escape para "
           "descartar el cambio.";
    // A decimal in a whole-number field is refused as typed, never rounded
    // (to 2, which another record holds).
    QTest::newRow("1.5 en un campo entero, sin redondear")
        << "Consumos" << QString(consumos).replace(QStringLiteral("(2,"), QStringLiteral("(3,")).replace(QStringLiteral("(7,"), QStringLiteral("(2,"))
        << 0 << "1.5"
        << "ERROR: No se ha guardado el campo NºRECARGA: el campo solo admite números enteros. Pulse Escape para descartar el cambio.";
    QTest::newRow("campo obligatorio vaciado")
        << "SeguroImpuestos"
        << "DELETE FROM SeguroImpuestos; INSERT INTO SeguroImpuestos (\"NºSEGIMP\") VALUES (5)" << 0 << ""
        << "ERROR: No se ha guardado el campo NºSEGIMP: no puede quedar vacío. Pulse Escape para descartar el cambio.";
}

// A typed value the database refuses: the message names the field and the
// reason, the file keeps the old value, and the cell keeps what was typed
// until it is given up: leaving the window asks once, Escape gives it up.
void TstDatosIntactos::escrituraRechazada()
{
    QFETCH(QString, tabla);
    QFETCH(QString, preparar);
    QFETCH(int, columna);
    QFETCH(QString, tecleado);
    QFETCH(QString, mensaje);
    kovtest::Entorno e;
    for (const QString& s : preparar.split(u';'))
        e.sql(s);
    const QStringList antes = kovtest::instantanea(bd::principal(), tabla);
    const auto ventana = abrirEditable(e, tabla);
    QVERIFY(ventana);
    MostrarTabla& v = *ventana;
    auto* rejilla = v.dbgTabla();
    const QModelIndex celda = rejilla->model()->index(0, columna);
    const QString mostrado = celda.data().toString();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QTest::keyClick(rejilla, Qt::Key_F2);
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, tecleado);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(e.dialogos().textosMensajes(), QStringList{mensaje});
    QCOMPARE(kovtest::instantanea(bd::principal(), tabla), antes);
    // The refused value stays on screen as typed, under the cursor: in the
    // cell (refused by the database) or in its editor (a text the field
    // cannot take).
    const auto enPantalla = [&] {
        if (auto* ed = qobject_cast<QLineEdit*>(rejilla->indexWidget(rejilla->model()->index(0, columna))))
            return ed->text();
        return rejilla->model()->index(0, columna).data().toString();
    };
    QTRY_COMPARE(rejilla->currentIndex(), rejilla->model()->index(0, columna));
    QTRY_VERIFY(enPantalla() != mostrado);
    const QString tecleadoMostrado = enPantalla();
    // Leaving the window asks once; "No" stays, with the value still typed.
    e.dialogos().respuestas.enqueue(ui::vbNo);
    QTest::mouseClick(kovtest::hijo<QPushButton>(&v, "cmdAceptar"), Qt::LeftButton);
    QVERIFY(v.isVisible());
    QCOMPARE(e.dialogos().mensajes.size(), 2);
    QVERIFY(e.dialogos().mensajes.last().texto.contains(QStringLiteral("¿Descartar")));
    QCOMPARE(enPantalla(), tecleadoMostrado);
    // Escape gives it up: the cell shows what is stored, and "Aceptar" closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(enPantalla(), mostrado);
    QTest::mouseClick(kovtest::hijo<QPushButton>(&v, "cmdAceptar"), Qt::LeftButton);
    QVERIFY(!v.isVisible());
    QCOMPARE(e.dialogos().mensajes.size(), 2);
    QCOMPARE(kovtest::instantanea(bd::principal(), tabla), antes);
}

// A new row is stored once the database takes it; one it still refuses when
// the user leaves it stays as typed, with a message naming the field it
// lacks, until Escape gives it up; the file keeps only the stored rows.
void TstDatosIntactos::filaNuevaRechazada()
{
    kovtest::Entorno e;
    e.sql("DELETE FROM SeguroImpuestos");
    e.sql("INSERT INTO SeguroImpuestos (\"NºSEGIMP\") VALUES (5)");
    const QStringList antes = kovtest::instantanea(bd::principal(), QStringLiteral("SeguroImpuestos"));
    const auto v = abrirEditable(e, QStringLiteral("SeguroImpuestos"));
    QVERIFY(v);
    auto* rejilla = v->dbgTabla();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(0, 1)).center());
    QTest::keyClick(rejilla, Qt::Key_Down); // the line for a new row
    QCOMPARE(rejilla->model()->rowCount(), 2);
    QTest::keyClick(rejilla, Qt::Key_Right);
    // A value in a column that is not the required number: not stored yet, nothing said.
    QTest::keyClicks(rejilla, QStringLiteral("x"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(e.dialogos().mensajes.size(), 0);
    QCOMPARE(rejilla->model()->rowCount(), 2);
    // Leaving the row: refused, told, kept, the cursor on the field it lacks.
    QTest::keyClick(rejilla, Qt::Key_Up);
    QTRY_COMPARE(e.dialogos().textosMensajes(),
                 QStringList{"ERROR: La fila nueva no se ha guardado todavía: falta NºSEGIMP. Complétela, o pulse "
                             "Escape para descartarla."});
    QCOMPARE(rejilla->model()->rowCount(), 2);
    QCOMPARE(rejilla->currentIndex().row(), 1);
    QCOMPARE(rejilla->currentIndex().column(), 0);
    // Escape gives it up.
    QTest::keyClick(rejilla, Qt::Key_Escape);
    QCOMPARE(rejilla->model()->rowCount(), 1);
    QVERIFY(v->isVisible());
    QCOMPARE(kovtest::instantanea(bd::principal(), QStringLiteral("SeguroImpuestos")), antes);
}

// A text longer than a line edit's usual 32,767 characters is edited whole:
// a character typed at its end is stored after all the others.
void TstDatosIntactos::textoLargoEditadoEntero()
{
    kovtest::Entorno e;
    e.sql("UPDATE DatosURL SET TITULO = replace(hex(zeroblob(20000)), '0', 'ñ') WHERE rowid = 1");
    const auto v = abrirEditable(e, QStringLiteral("DatosURL"));
    QVERIFY(v);
    auto* rejilla = v->dbgTabla();
    const QModelIndex celda = rejilla->model()->index(0, 1);
    QCOMPARE(rejilla->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("TITULO"));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QTest::keyClick(rejilla, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text().size(), 40000);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Return);
    QSqlQuery q(bd::principal());
    QTRY_VERIFY(q.exec("SELECT length(TITULO), substr(TITULO, 40000) FROM DatosURL WHERE rowid = 1") && q.next()
                && q.value(0).toInt() == 40001);
    QCOMPARE(q.value(1).toString(), QStringLiteral("ñx"));
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
}


// A first write refused because another program held the file does not
// hide which field is the record's key: a key typed later renames the
// record, and the cursor goes with it to its new place.
void TstDatosIntactos::claveTrasFicheroOcupado()
{
    bd::fijarEsperaOcupado(40); // how long a write waits for a busy file
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    kovtest::Entorno e;
    e.sql("INSERT INTO Glosario (CODREG, NOMBRE, DESCRIPCION) VALUES (-1, 'Primero', 'uno')");
    const auto v = abrirEditable(e, QStringLiteral("Glosario"));
    QVERIFY(v);
    auto* rejilla = v->dbgTabla();
    auto* m = qobject_cast<bd::ModeloTabla*>(rejilla->model());
    QVERIFY(m);
    QCOMPARE(m->rowidDe(0), std::optional<long long>(-1));
    {
        kovtest::OtroPrograma otro(bd::principal().databaseName());
        QVERIFY(otro.tomado());
        QVERIFY(reescribir(rejilla, m->index(0, 1), QStringLiteral("Segundo"), Qt::Key_Return));
        QTRY_COMPARE(e.dialogos().mensajes.size(), 1);
        QVERIFY(e.dialogos().mensajes.first().texto.contains(QStringLiteral("ocupada")));
    }
    QVERIFY(reescribir(rejilla, m->index(0, 0), QStringLiteral("5000"), Qt::Key_Tab));
    QTRY_COMPARE(m->rowidDe(rejilla->currentIndex().row()), std::optional<long long>(5000));
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec(QStringLiteral("SELECT NOMBRE FROM Glosario WHERE CODREG = 5000")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Segundo"));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Glosario WHERE CODREG = -1")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TstDatosIntactos::destruidaConEditorAbierto_data()
{
    QTest::addColumn<QString>("ventana"); // "MostrarTabla", or a history's registered name
    QTest::newRow("tabla") << "MostrarTabla";
    QTest::newRow("histórico") << "HistoricoPeajes";
}

// A window destroyed while a cell's editor holds a changed text writes
// nothing and tells nothing: the editor goes unwritten (and the history's
// delegate, which reads the window's description, is not called once the
// window's own members are gone).
void TstDatosIntactos::destruidaConEditorAbierto()
{
    QFETCH(QString, ventana);
    kovtest::Entorno e;
    const QStringList antes = kovtest::instantanea(bd::principal(), QStringLiteral("Peajes"));
    std::unique_ptr<QDialog> v;
    bd::RejillaEnlazada* rejilla = nullptr;
    if (ventana == QLatin1String("MostrarTabla")) {
        auto m = abrirEditable(e, QStringLiteral("Peajes"));
        QVERIFY(m);
        rejilla = m->dbgTabla();
        v = std::move(m);
    } else {
        auto h = kovtest::abrirHistorico(ventana);
        QVERIFY(h);
        rejilla = h->rejilla();
        v = std::move(h);
        v->show();
    }
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    const int columna = rejilla->enlace()->modeloTabla()->fieldIndex(QStringLiteral("CONCEPTO"));
    QVERIFY(columna >= 0);
    const QModelIndex celda = rejilla->model()->index(0, columna);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QTest::keyClick(rejilla, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Cambiado"));
    QCOMPARE(editor->text(), QStringLiteral("Cambiado"));
    // What the editor holds never reaches the model (which goes with the window).
    int escritas = 0;
    QObject::connect(rejilla->model(), &QAbstractItemModel::dataChanged, [&escritas] { ++escritas; });
    v.reset();
    QCOMPARE(escritas, 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(kovtest::instantanea(bd::principal(), QStringLiteral("Peajes")), antes);
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
}

QTEST_MAIN(TstDatosIntactos)
#include "tst_datos_intactos.moc"
