// One box at a time, the refusal that names the field whose rule broke, a
// busy file told as busy, and Tab at the end of a grid: each driven with
// real keys and clicks, the boxes answered while the event loop turns, as
// under a real modal box.
#include "../histories/AyudaHistoricos.h"
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "OtroPrograma.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "histories/common/FormularioHistorico.h"
#include "kit/RejillaEnlazada.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace kov;
using kovtest::hijo;

namespace {

// The column of `campo` in the grid's model.
int columnaDe(bd::RejillaEnlazada* r, const QString& campo)
{
    for (int c = 0; c < r->model()->columnCount(); ++c)
        if (r->enlace()->nombreCampo(c) == campo)
            return c;
    return -1;
}

void clicEnCelda(bd::RejillaEnlazada* r, int fila, int columna)
{
    QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(r->model()->index(fila, columna)).center());
}

// Types `texto` over the current cell and presses `fin` (Enter; none:
// the editor stays open with the text).
void teclear(bd::RejillaEnlazada* r, const QString& texto, Qt::Key fin = Qt::Key_Return)
{
    // A click on the current cell opens its editor a moment later; F2
    // meanwhile is that same editor.
    QTest::keyClick(r, Qt::Key_F2);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, texto);
    if (fin != Qt::Key_unknown)
        QTest::keyClick(editor, fin);
}

QString editorEn(bd::RejillaEnlazada* r, const QModelIndex& i)
{
    auto* e = qobject_cast<QLineEdit*>(r->indexWidget(i));
    return e ? e->text() : QString();
}

QStringList claves(const QString& tabla, const QString& campo)
{
    QStringList l;
    QSqlQuery q(bd::principal());
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(bd::citar(campo), tabla));
    while (q.next())
        l << q.value(0).toString();
    return l;
}

template <typename V>
void mostrar(V* v)
{
    v->show();
    QApplication::setActiveWindow(v);
    QVERIFY(QTest::qWaitForWindowActive(v));
}

// The tolls history on screen, its boxes shown as real modal windows.
std::unique_ptr<historicos::FormularioHistorico> abrirPeajes(kovtest::Entorno& e)
{
    e.dialogos().comoModal = true;
    auto w = kovtest::abrirHistorico(QStringLiteral("HistoricoPeajes"));
    mostrar(w.get());
    return w;
}

} // namespace

class TstUnaCaja : public QObject {
    Q_OBJECT
private slots:
    void init() { estado().Configuracion.DatosSoloLectura = 0; }
    void comandoSobreTextoRechazado_data();
    void comandoSobreTextoRechazado();
    void teclaQueDejaLaFila();
    void textoRechazadoEnFilaNueva_data();
    void textoRechazadoEnFilaNueva();
    void textoRechazadoVuelveASuRegistro();
    void reglaRotaNombraSuCampo();
    void tablaOcupadaEnVerTablas();
    void tabAlFinal_data();
    void tabAlFinal();
};

void TstUnaCaja::comandoSobreTextoRechazado_data()
{
    QTest::addColumn<int>("respuesta"); // to "¿Descartar lo escrito?"
    QTest::newRow("lo descarta y borra") << int(ui::vbYes);
    QTest::newRow("vuelve a lo escrito") << int(ui::vbNo);
}

// A delete over a text its field refused: the refusal is settled first, with
// one question; only then, if the user gives the text up, the delete asks
// its own. Never two boxes at once.
void TstUnaCaja::comandoSobreTextoRechazado()
{
    QFETCH(int, respuesta);
    kovtest::Entorno e;
    auto& d = e.dialogos();
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const QStringList antes = claves("Peajes", "CODREG");
    const int col = columnaDe(r, "CODREG");
    clicEnCelda(r, 0, col);
    teclear(r, QStringLiteral("1.234,5"));
    QTRY_COMPARE(d.mensajes.size(), 1);
    QVERIFY(d.mensajes[0].texto.contains(QStringLiteral("números enteros")));
    QTRY_COMPARE(editorEn(r, r->model()->index(0, col)), QStringLiteral("1.234,5"));

    d.mensajes.clear();
    d.respuestas.clear();
    d.respuestas << respuesta << ui::vbYes;
    QTest::mouseClick(w->findChild<QToolButton*>("Toolbar1_Borrar"), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY2(d.anidados.isEmpty(), qPrintable(d.anidados.join(u'|')));
    if (respuesta == ui::vbYes) {
        QCOMPARE(d.mensajes.size(), 2);
        QVERIFY(d.mensajes[0].texto.contains(QStringLiteral("números enteros")));
        QVERIFY(d.mensajes[0].texto.endsWith(QStringLiteral("¿Descartar lo escrito?")));
        QCOMPARE(d.mensajes[1].titulo, QStringLiteral("          Va a borrar el registro actual. "));
        QCOMPARE(claves("Peajes", "CODREG"), antes.mid(1));
    } else {
        // Back to the text as typed; the delete asks nothing and deletes nothing.
        QCOMPARE(d.mensajes.size(), 1);
        QCOMPARE(claves("Peajes", "CODREG"), antes);
        QTRY_COMPARE(editorEn(r, r->model()->index(0, col)), QStringLiteral("1.234,5"));
        QCOMPARE(r->currentIndex(), r->model()->index(0, col));
    }
}

// A key that leaves a row where a change was refused, with a text refused
// in its cell: one message, not one of each.
void TstUnaCaja::teclaQueDejaLaFila()
{
    kovtest::Entorno e;
    e.sql("DELETE FROM Pruebas");
    e.sql("INSERT INTO Pruebas ([NºPRUEBA], MARCA, MODELO) VALUES (1, 'Seat', 'Ibiza'), (2, 'Fiat', 'Punto'), "
          "(3, 'Seat', 'Leon')");
    auto& d = e.dialogos();
    d.comoModal = true;
    auto w = kovtest::abrirVentana(QStringLiteral("Pruebas"));
    mostrar(w.get());
    auto* r = hijo<bd::RejillaEnlazada>(w.get(), "dbgHistorico");
    QVERIFY(r->permitirEditar());
    const int col = columnaDe(r, QStringLiteral("NºPRUEBA"));
    clicEnCelda(r, 0, col);
    teclear(r, QStringLiteral("3"));
    QTRY_COMPARE(d.mensajes.size(), 1);
    QVERIFY(d.mensajes[0].texto.contains(QStringLiteral("ya hay otro registro con el valor 3")));
    QTest::qWait(20);
    d.mensajes.clear();
    QTest::keyClicks(r, QStringLiteral(","));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(50);
    QVERIFY2(d.anidados.isEmpty(), qPrintable(d.anidados.join(u'|')));
    QCOMPARE(d.mensajes.size(), 1);
    QCOMPARE(claves("Pruebas", "NºPRUEBA"), (QStringList{"1", "2", "3"}));
}

void TstUnaCaja::textoRechazadoEnFilaNueva_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("respuesta"); // to the one question
    QTest::addColumn<bool>("otroCampo"); // the row holds another typed field
    QTest::newRow("salir, lo descarta") << QStringLiteral("Toolbar1_Salir") << int(ui::vbYes) << true;
    QTest::newRow("salir, vuelve") << QStringLiteral("Toolbar1_Salir") << int(ui::vbNo) << true;
    QTest::newRow("acerca de, vuelve") << QStringLiteral("Toolbar1_AcercaDe") << int(ui::vbNo) << true;
    QTest::newRow("solo lectura, vuelve a la fila sin más") << QStringLiteral("chkModoSoloLectura") << int(ui::vbNo)
                                                            << false;
}

// A text refused in the key cell of a new row, its editor still open, when
// a command is clicked: one question; "No" goes back to the text in its new
// row (which is not dropped), and leaving asks once for the text and the
// row together.
void TstUnaCaja::textoRechazadoEnFilaNueva()
{
    QFETCH(QString, boton);
    QFETCH(int, respuesta);
    QFETCH(bool, otroCampo);
    kovtest::Entorno e;
    auto& d = e.dialogos();
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const QStringList antes = claves("Peajes", "CODREG");
    const int filas = r->model()->rowCount();
    clicEnCelda(r, filas - 1, 0);
    QTest::keyClick(r, Qt::Key_Down); // the new-row line
    QCOMPARE(r->model()->rowCount(), filas + 1);
    if (otroCampo) {
        clicEnCelda(r, filas, columnaDe(r, "CONCEPTO"));
        teclear(r, QStringLiteral("Autovia"));
        QTest::qWait(5);
    }
    clicEnCelda(r, filas, columnaDe(r, "CODREG"));
    teclear(r, QStringLiteral("12abc"), Qt::Key_unknown);
    QVERIFY(d.mensajes.isEmpty());

    d.respuestas << respuesta << ui::vbYes;
    QTest::mouseClick(w->findChild<QAbstractButton*>(boton), Qt::LeftButton);
    QTest::qWait(30);
    QVERIFY2(d.anidados.isEmpty(), qPrintable(d.anidados.join(u'|')));
    QVERIFY(!d.mensajes.isEmpty());
    const QString pregunta = d.mensajes[0].texto;
    QVERIFY2(pregunta.contains(QStringLiteral("campo CODREG")) && pregunta.endsWith(QStringLiteral("¿Descartar lo escrito?")),
             qPrintable(pregunta));
    QCOMPARE(claves("Peajes", "CODREG"), antes);
    if (respuesta == ui::vbYes) {
        // The text and its row go with one answer, and so does the window.
        QVERIFY2(pregunta.contains(QStringLiteral("La fila nueva no se ha guardado")), qPrintable(pregunta));
        QCOMPARE(d.mensajes.size(), 1);
        QTRY_VERIFY(!w->isVisible());
        return;
    }
    QCOMPARE(d.mensajes.size(), 1);
    QVERIFY(w->isVisible());
    const QModelIndex codreg = r->model()->index(filas, columnaDe(r, "CODREG"));
    QCOMPARE(r->model()->rowCount(), filas + 1);
    QTRY_COMPARE(editorEn(r, codreg), QStringLiteral("12abc"));
    if (otroCampo)
        QCOMPARE(r->model()->index(filas, columnaDe(r, "CONCEPTO")).data().toString(), QStringLiteral("Autovia"));
    if (auto* c = qobject_cast<QCheckBox*>(w->findChild<QAbstractButton*>(boton)))
        QVERIFY(!c->isChecked());
}

// A text refused in one cell of a record as the row is left, while a change
// the busy file refused waits in another: that change is stored as the
// rows are read again, and the text is told once and its cell, on the same
// record, opened again on it.
void TstUnaCaja::textoRechazadoVuelveASuRegistro()
{
    bd::fijarEsperaOcupado(40);
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    kovtest::Entorno e;
    auto& d = e.dialogos();
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const int ultima = r->model()->rowCount() - 1;
    {
        kovtest::OtroPrograma otro(bd::principal().databaseName());
        QVERIFY(otro.tomado());
        d.respuestas << ui::vbNo; // keeps the change the busy file refused
        clicEnCelda(r, ultima, columnaDe(r, "CONCEPTO"));
        teclear(r, QStringLiteral("Autovia"));
        QTRY_COMPARE(d.mensajes.size(), 1);
        QVERIFY2(d.mensajes[0].texto.contains(QStringLiteral("ocupada")), qPrintable(d.mensajes[0].texto));
    }
    d.mensajes.clear();
    const int importe = columnaDe(r, "IMPORTE");
    clicEnCelda(r, ultima, importe);
    teclear(r, QStringLiteral("1,2,3"), Qt::Key_Tab); // leaves the cell: the waiting change is stored
    QTRY_COMPARE(d.mensajes.size(), 1);
    QVERIFY2(d.mensajes[0].texto.contains(QStringLiteral("IMPORTE")), qPrintable(d.mensajes[0].texto));
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec(QStringLiteral("SELECT CONCEPTO, IMPORTE FROM Peajes WHERE CODREG = 3")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Autovia"));
    QCOMPARE(q.value(1).toDouble(), 8.1);
    const QModelIndex celda = r->model()->index(ultima, importe);
    QTRY_COMPARE(editorEn(r, celda), QStringLiteral("1,2,3"));
    QCOMPARE(r->currentIndex(), celda);
    QTest::qWait(30);
    QCOMPARE(d.mensajes.size(), 1);
    QVERIFY2(d.anidados.isEmpty(), qPrintable(d.anidados.join(u'|')));
}

// A new row refused for a rule of one field (a number outside its range)
// names that field, not the first one typed, and the cursor goes to it.
void TstUnaCaja::reglaRotaNombraSuCampo()
{
    kovtest::Entorno e;
    NombreTablaMostrar = QStringLiteral("PruebasPropias");
    auto v = std::make_unique<MostrarTabla>();
    QVERIFY(v->cargada());
    mostrar(v.get());
    e.dialogos().respuestas.enqueue(ui::vbYes);
    QTest::mouseClick(hijo<QCheckBox>(v.get(), "chkModoSoloLectura"), Qt::LeftButton);
    auto* r = v->dbgTabla();
    QVERIFY(r->permitirAnadir());
    e.dialogos().mensajes.clear();
    const int filas = r->model()->rowCount();
    clicEnCelda(r, 0, 0);
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down); // the new-row line
    QCOMPARE(r->model()->rowCount(), filas + 1);
    clicEnCelda(r, filas, columnaDe(r, "COCHE"));
    teclear(r, QStringLiteral("Seat"));
    QTest::qWait(5);
    clicEnCelda(r, filas, columnaDe(r, "CODREG"));
    teclear(r, QStringLiteral("40000"));
    QTest::qWait(5);
    clicEnCelda(r, filas, columnaDe(r, "TIPO"));
    QTest::keyClick(r, Qt::Key_Up);
    QTRY_COMPARE(e.dialogos().mensajes.size(), 1);
    const QString m = e.dialogos().mensajes[0].texto;
    QCOMPARE(m, QStringLiteral("ERROR: La fila nueva no se ha guardado todavía: en CODREG, debe ser un número entero "
                               "entre -32768 y 32767. Complétela, o pulse Escape para descartarla."));
    QCOMPARE(r->currentIndex().row(), filas);
    QCOMPARE(r->currentIndex().column(), columnaDe(r, "CODREG"));
}

// "Ver tablas" while another program holds the file: the message says so in
// the grids' words (never a missing table), the grid keeps its rows, and the
// list goes back to the table they are of.
void TstUnaCaja::tablaOcupadaEnVerTablas()
{
    bd::fijarEsperaOcupado(40);
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    kovtest::Entorno e;
    auto v = kovtest::abrirVentana(QStringLiteral("Tablas"));
    mostrar(v.get());
    auto* lista = hijo<QListWidget>(v.get(), "ListaTablas");
    auto* r = hijo<bd::RejillaEnlazada>(v.get(), "dbgTabla");
    const auto elegir = [&](const QString& tabla) {
        const auto items = lista->findItems(tabla, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        lista->setFocus();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(items.first()).center());
        QTest::keyClick(lista, Qt::Key_Return);
    };
    elegir(QStringLiteral("Telefonos"));
    QCOMPARE(r->enlace()->tabla(), QStringLiteral("Telefonos"));
    const int filas = r->model()->rowCount();
    QVERIFY(filas > 0);
    e.dialogos().mensajes.clear();
    {
        kovtest::OtroPrograma otro(bd::principal().databaseName());
        QVERIFY(otro.tomado());
        elegir(QStringLiteral("Bebidas"));
        QCOMPARE(e.dialogos().textosMensajes(),
                 QStringList{"ERROR: No se han podido leer los registros de la tabla Bebidas: la base de datos está "
                             "ocupada por otro programa; pruebe de nuevo en un momento."});
        QCOMPARE(r->enlace()->tabla(), QStringLiteral("Telefonos"));
        QCOMPARE(r->model()->rowCount(), filas);
        QCOMPARE(lista->currentItem()->text(), QStringLiteral("Telefonos"));
    }
    elegir(QStringLiteral("Bebidas"));
    QCOMPARE(r->enlace()->tabla(), QStringLiteral("Bebidas"));
}

void TstUnaCaja::tabAlFinal_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<bool>("editando");
    QTest::newRow("sin editor") << false << false;
    QTest::newRow("con editor") << false << true;
    QTest::newRow("sin filas nuevas") << true << false;
}

// Tab on the last cell of the last record goes to the new-row line whether
// or not an editor is open; from there, and in a grid that takes no new
// rows, Tab leaves the grid.
void TstUnaCaja::tabAlFinal()
{
    QFETCH(bool, soloLectura);
    QFETCH(bool, editando);
    kovtest::Entorno e;
    estado().Configuracion.DatosSoloLectura = soloLectura ? -1 : 0;
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const int filas = r->model()->rowCount();
    int ultima = 0;
    for (int c = 0; c < r->model()->columnCount(); ++c)
        if (!r->isColumnHidden(c) && r->columnViewportPosition(c) > r->columnViewportPosition(ultima))
            ultima = c;
    clicEnCelda(r, filas - 1, ultima);
    QWidget* destino = r;
    if (editando) {
        QTest::keyClick(r, Qt::Key_F2);
        QTRY_VERIFY(QApplication::focusWidget() != r);
        destino = QApplication::focusWidget();
    }
    QTest::keyClick(destino, Qt::Key_Tab);
    if (soloLectura) {
        QCOMPARE(r->model()->rowCount(), filas);
        QVERIFY(!r->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != r);
        return;
    }
    QTRY_COMPARE(r->currentIndex().row(), filas);
    QCOMPARE(r->model()->rowCount(), filas + 1);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    // From the new-row line (its editor closed), Tab leaves the grid.
    if (QApplication::focusWidget() != r)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
    QTest::keyClick(r, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != r && !r->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

QTEST_MAIN(TstUnaCaja)
#include "tst_una_caja.moc"
