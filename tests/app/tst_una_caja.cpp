// One box at a time, the refusal that names the field whose rule broke, a
// busy file told as busy, Tab at the end of a grid, and a command from the
// new-row line that leaves the cursor there: each driven with
// real keys and clicks, the boxes answered while the event loop turns, as
// under a real modal box.
#include "../histories/AyudaHistoricos.h"
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "OtroPrograma.h"
#include "RejillaEditable.h"

#include "app/MostrarTabla.h"
#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "histories/common/FormularioHistorico.h"
#include "histories/core/TablaHistorico.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/DatosPrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

#include <array>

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

// The first column shown, in the order shown.
int primeraVisible(bd::RejillaEnlazada* r)
{
    int primera = -1;
    for (int c = 0; c < r->model()->columnCount(); ++c)
        if (!r->isColumnHidden(c) && (primera < 0 || r->columnViewportPosition(c) < r->columnViewportPosition(primera)))
            primera = c;
    return primera;
}

// A text field `campo` takes: a whole number for a number field, a word for a text.
QString textoPara(bd::RejillaEnlazada* r, const QString& campo)
{
    const QMetaType tipo = r->enlace()->modeloTabla()->record().field(campo).metaType();
    const bool numero = tipo.id() == QMetaType::Double || tipo.id() == QMetaType::Int
                        || tipo.id() == QMetaType::LongLong;
    return numero ? QStringLiteral("12") : QStringLiteral("Zeta");
}

// The editable grid of window `donde` on `tabla`, after the SQL `preparar` (none: "").
kovtest::RejillaEditable abrirPreparada(kovtest::Entorno& e, const QString& donde, const QString& tabla,
                                       const QString& preparar)
{
    if (!preparar.isEmpty())
        e.sql(preparar);
    return kovtest::abrirEditable(e, donde, tabla);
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
    void tabTrasElUltimoCampo_data();
    void tabTrasElUltimoCampo();
    void ordenEnLineaNueva_data();
    void ordenEnLineaNueva();
    void convertirCeldaDeUnRegistro_data();
    void convertirCeldaDeUnRegistro();
    void tablaOcupadaAlAbrir_data();
    void tablaOcupadaAlAbrir();
    void registroEnSoloLectura_data();
    void registroEnSoloLectura();
    void tabConElFicheroTomado_data();
    void tabConElFicheroTomado();
    void tabTrasFilaNueva_data();
    void tabTrasFilaNueva();
    void soloLecturaSinLineaNueva_data();
    void soloLecturaSinLineaNueva();
    void filaNuevaVaciada();
    void filaTecleadaQueSeMueve_data();
    void filaTecleadaQueSeMueve();
    void filaTecleadaDejadaPorOtra();
    void dobleClicSobreLoTecleado_data();
    void dobleClicSobreLoTecleado();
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
    QTRY_COMPARE(d.mensajes.size(), respuesta == ui::vbYes ? 2 : 1);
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
    QTRY_COMPARE(ui::CajasAbiertas(), 0);
    d.mensajes.clear();
    QTest::keyClicks(r, QStringLiteral(","));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(d.mensajes.size(), 1);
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
    QTRY_VERIFY(!d.mensajes.isEmpty());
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
    QTRY_COMPARE(ui::CajasAbiertas(), 0);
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
    const int tablas = lista->count();
    v.reset();

    // Opened while the file is held: the list of tables is said to be busy,
    // and it comes by itself once the file is free.
    e.dialogos().mensajes.clear();
    kovtest::OtroPrograma otro(bd::principal().databaseName());
    QVERIFY(otro.tomado());
    auto w = kovtest::abrirVentana(QStringLiteral("Tablas"));
    mostrar(w.get());
    auto* otraLista = hijo<QListWidget>(w.get(), "ListaTablas");
    QTRY_COMPARE(e.dialogos().textosMensajes(),
                 QStringList{"ERROR: No se ha podido leer la lista de tablas: la base de datos está ocupada por otro "
                             "programa; pruebe de nuevo en un momento."});
    QCOMPARE(otraLista->count(), 0);
    otro.soltar();
    QTRY_COMPARE(otraLista->count(), tablas);
    QCOMPARE(e.dialogos().mensajes.size(), 1);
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

void TstUnaCaja::ordenEnLineaNueva_data()
{
    QTest::addColumn<QString>("accion");
    QTest::newRow("Imprimir") << QStringLiteral("Toolbar1_Imprimir");
    QTest::newRow("Guardar, dejado") << QStringLiteral("Toolbar1_Guardar");
    QTest::newRow("Convertir todo, Sí") << QStringLiteral("menuConvertirTodoEuros");
}

// From the untouched new-row line, a command that stores and reads the
// rows again leaves the cursor there, in its column: no command moves it.
void TstUnaCaja::ordenEnLineaNueva()
{
    QFETCH(QString, accion);
    kovtest::Entorno e;
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const int filas = r->model()->rowCount();
    clicEnCelda(r, filas - 1, 1);
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    const int columna = r->currentIndex().column();
    e.dialogos().ficheros.enqueue(QString()); // the save dialog given up
    e.dialogos().respuestas.enqueue(ui::vbYes);
    QVERIFY(kovtest::pulsar(w.get(), accion));
    QTRY_COMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QCOMPARE(r->currentIndex().row(), filas);
    QCOMPARE(r->currentIndex().column(), columna);
    QCOMPARE(r->model()->rowCount(), filas + 1);
    QCOMPARE(claves(QStringLiteral("Peajes"), QStringLiteral("CODREG")).size(), filas);
}

void TstUnaCaja::tabTrasElUltimoCampo_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("preparar"); // SQL run before the window opens ("" none)
    // the last cell "cambiada", "abierta" (F2) or "sin abrir"; "ocupada, ...": a change
    // of it refused first while another program held the file, waiting as typed
    QTest::addColumn<QString>("como");
    QTest::addColumn<bool>("sinElPrimero"); // record 1 deleted first, with the Delete key
    const std::array<std::array<const char*, 3>, 11> rejillas{{
        {"HistoricoConsumos", "Consumos", ""},
        {"HistoricoPeajes", "Peajes", ""},
        {"HistoricoTuning", "Tuning", ""},
        {"HistoricoKmPag", "KmPagado", ""},
        {"HistoricoMantenimiento", "Mantenimiento", ""},
        {"HistoricoRutas", "Rutas", ""},
        {"MostrarTabla", "Telefonos", ""},
        {"Tablas", "Telefonos", ""},
        {"MiniGes", "Agenda", "INSERT INTO Agenda (CODREG, NOMBRE, APELLIDOS) VALUES (1, 'Luis', 'García'), (2, 'Eva', 'López')"},
        {"Pruebas", "Pruebas", ""},
        {"PruebasPropias", "PruebasPropias", ""},
    }};
    for (const auto& [donde, tabla, preparar] : rejillas)
        QTest::newRow(qPrintable(QStringLiteral("cambiada, %1").arg(donde))) << donde << tabla << preparar << "cambiada" << false;
    QTest::newRow("abierta, Tuning sin el registro 1") << "HistoricoTuning" << "Tuning" << "" << "abierta" << true;
    QTest::newRow("cambiada, Tuning sin el registro 1") << "HistoricoTuning" << "Tuning" << "" << "cambiada" << true;
    QTest::newRow("sin abrir, Tuning sin el registro 1") << "HistoricoTuning" << "Tuning" << "" << "sin abrir" << true;
    QTest::newRow("abierta, Ver tablas") << "Tablas" << "Telefonos" << "" << "abierta" << false;
    QTest::newRow("sin abrir, banco de pruebas") << "Pruebas" << "Pruebas" << "" << "sin abrir" << false;
    QTest::newRow("ocupada, cambiada de nuevo, banco de pruebas")
        << "Pruebas" << "Pruebas" << "" << "ocupada, cambiada" << false;
    QTest::newRow("ocupada, sin abrir tras un clic, Mantenimiento con un registro")
        << "HistoricoMantenimiento" << "Mantenimiento"
        << "DELETE FROM Mantenimiento WHERE rowid <> (SELECT MIN(rowid) FROM Mantenimiento)" << "ocupada, sin abrir"
        << false;
}

// Ctrl+End, then Tab from the last cell of the last record: the cursor lands
// on the first cell of the new-row line whether the cell was changed (and
// the change stored by the write that follows), opened with F2, or not
// opened, and what is typed next goes there, never into the record.
void TstUnaCaja::tabTrasElUltimoCampo()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, preparar);
    QFETCH(QString, como);
    QFETCH(bool, sinElPrimero);
    kovtest::Entorno e;
    auto v = abrirPreparada(e, donde, tabla, preparar);
    auto* r = v.rejilla;
    QVERIFY(r);
    const int primera = primeraVisible(r);
    clicEnCelda(r, 0, primera);
    if (sinElPrimero) {
        e.dialogos().respuestas.enqueue(ui::vbYes);
        QTest::keyClick(r, Qt::Key_Delete);
        QTRY_COMPARE(r->model()->rowCount(), 1);
        e.dialogos().mensajes.clear();
    }
    const int filas = r->model()->rowCount();
    QVERIFY(filas > 0);
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(r->currentIndex().row(), filas - 1);
    const bd::Cursor ultimo = r->cursor();
    QVERIFY(ultimo.enRegistro());
    const QString campo = r->enlace()->nombreCampo(r->currentIndex().column());
    const QString primerCampo = r->enlace()->nombreCampo(primera);
    const auto guardado = [&](const QString& f) {
        QSqlQuery q(bd::principal());
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(bd::citar(f), bd::citar(tabla)));
        q.addBindValue(*ultimo.rowid);
        return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<nada>");
    };
    const QString primeroAntes = guardado(primerCampo);
    // A whole number for a number field, a word for a text.
    const QString texto = textoPara(r, campo);
    if (como.startsWith(QLatin1String("ocupada"))) {
        const QString antes = texto == QLatin1String("12") ? QStringLiteral("7") : QStringLiteral("Ocupada");
        {
            kovtest::OtroPrograma otro(bd::principal().databaseName());
            QVERIFY(otro.tomado());
            teclear(r, antes);
            QTRY_COMPARE(e.dialogos().mensajes.size(), 1);
            QVERIFY2(e.dialogos().mensajes[0].texto.contains(QStringLiteral("ocupada")),
                     qPrintable(e.dialogos().mensajes[0].texto));
        }
        e.dialogos().mensajes.clear();
        // The file free again: the change that waits is written as the record is left.
        if (como.endsWith(QLatin1String("cambiada"))) {
            teclear(r, texto, Qt::Key_Tab);
            QTRY_COMPARE(guardado(campo), texto);
        } else {
            const int ultima = r->currentIndex().column();
            clicEnCelda(r, filas - 1, primera);
            clicEnCelda(r, filas - 1, ultima);
            QCOMPARE(r->currentIndex(), r->model()->index(filas - 1, ultima));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
            QTest::keyClick(r, Qt::Key_Tab);
            QTRY_COMPARE(guardado(campo), antes);
        }
    } else if (como == QLatin1String("cambiada")) {
        teclear(r, texto, Qt::Key_Tab);
        QTRY_COMPARE(guardado(campo), texto);
    } else if (como == QLatin1String("abierta")) {
        QTest::keyClick(r, Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        QTest::keyClick(r, Qt::Key_Tab);
    }
    QTRY_COMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QCOMPARE(r->currentIndex().row(), filas);
    QCOMPARE(r->currentIndex().column(), primera);
    QCOMPARE(r->model()->rowCount(), filas + 1);
    // What is typed next goes into the new row.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    QTest::qWait(20);
    QCOMPARE(r->currentIndex().row(), filas);
    QCOMPARE(guardado(primerCampo), primeroAntes);
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
}

void TstUnaCaja::convertirCeldaDeUnRegistro_data()
{
    QTest::addColumn<long long>("rowid");
    QTest::newRow("rowid negativo") << -3LL;
    QTest::newRow("rowid cero") << 0LL;
    QTest::newRow("rowid positivo") << 2LL;
}

// "Convertir celda a pesetas" on a record converts that record alone,
// whatever the sign of its rowid (a file written by another program can
// hold any): no number stands for "every record".
void TstUnaCaja::convertirCeldaDeUnRegistro()
{
    QFETCH(long long, rowid);
    kovtest::Entorno e;
    e.sql("INSERT INTO Peajes (rowid, CODREG, FECHA, CONCEPTO, IMPORTE) VALUES "
          "(-3, 40, '01/02/2005', 'Negativo', 2.5), (0, 41, '02/02/2005', 'Cero', 1.5)");
    const auto importes = [] {
        QMap<long long, QString> m;
        QSqlQuery q(bd::principal());
        q.exec(QStringLiteral("SELECT rowid, IMPORTE FROM Peajes"));
        while (q.next())
            m.insert(q.value(0).toLongLong(), q.value(1).toString());
        return m;
    };
    const QMap<long long, QString> antes = importes();
    QVERIFY(antes.size() >= 4);
    auto w = abrirPeajes(e);
    auto* r = w->rejilla();
    const int fila = r->enlace()->modeloTabla()->filaDe(rowid);
    QVERIFY(fila >= 0);
    clicEnCelda(r, fila, columnaDe(r, "FECHA"));
    QCOMPARE(r->cursor().rowid, std::optional<long long>(rowid));
    QVERIFY(kovtest::pulsar(w.get(), "menuConvertirCeldaPesetas"));
    QTRY_VERIFY(importes() != antes);
    QMap<long long, QString> esperado = antes;
    esperado[rowid] = QString::number(historicos::convertirImporte(antes.value(rowid).toDouble(), false));
    QCOMPARE(importes(), esperado);
    QCOMPARE(r->cursor().rowid, std::optional<long long>(rowid));
}

void TstUnaCaja::tablaOcupadaAlAbrir_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("cuenta");     // the label that counts the rows ("" none)
    QTest::addColumn<bool>("actualizando"); // the rows asked for once the file is free
    const std::array<std::array<const char*, 3>, 9> ventanas{{
        {"HistoricoConsumos", "Consumos", "lblNRecargas"},
        {"HistoricoPeajes", "Peajes", "lblNpeajes"},
        {"HistoricoTuning", "Tuning", "lblNgastos"},
        {"HistoricoKmPag", "KmPagado", "lblNrecorridos"},
        {"HistoricoMantenimiento", "Mantenimiento", "lblNmantenimientos"},
        {"HistoricoRutas", "Rutas", "lblNrutas"},
        {"Pruebas", "Pruebas", "lblNpruebas"},
        {"PruebasPropias", "PruebasPropias", ""},
        {"MiniGes", "Agenda", ""},
    }};
    for (const auto& [donde, tabla, cuenta] : ventanas)
        QTest::newRow(qPrintable(QStringLiteral("al quedar libre, %1").arg(donde))) << donde << tabla << cuenta << false;
    QTest::newRow("Actualizar cambios, HistoricoPeajes") << "HistoricoPeajes" << "Peajes" << "lblNpeajes" << true;
    QTest::newRow("Actualizar cambios, Pruebas") << "Pruebas" << "Pruebas" << "lblNpruebas" << true;
}

// A window that reads its table as it opens while another program holds
// the file: one box says the file is busy, in the grids' words, the grid
// and its count show no rows as if there were none, and the rows come once
// the file is free, by themselves or on "Actualizar cambios".
void TstUnaCaja::tablaOcupadaAlAbrir()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, cuenta);
    QFETCH(bool, actualizando);
    bd::fijarEsperaOcupado(40);
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    kovtest::Entorno e;
    if (tabla == QLatin1String("Agenda")) // delivered empty
        e.sql(QStringLiteral("INSERT INTO Agenda (CODREG, NOMBRE) VALUES (1, 'Luis'), (5, 'Eva')"));
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)) && q.next());
    const int filas = q.value(0).toInt();
    q.finish();
    QVERIFY(filas > 0);
    kovtest::OtroPrograma otro(bd::principal().databaseName());
    QVERIFY(otro.tomado());
    auto v = kovtest::abrirVentana(donde);
    QVERIFY(v);
    mostrar(v.get());
    auto* r = v->findChildren<bd::RejillaEnlazada*>().value(0);
    QVERIFY(r);
    const QString aviso = QStringLiteral("ERROR: No se han podido leer los registros de la tabla %1: la base de datos "
                                         "está ocupada por otro programa; pruebe de nuevo en un momento.")
                              .arg(tabla);
    QTRY_COMPARE(e.dialogos().textosMensajes(), QStringList{aviso});
    QVERIFY(!r->model() || r->model()->rowCount() == 0);
    if (!cuenta.isEmpty())
        QCOMPARE(kovtest::texto(v.get(), cuenta), QString());
    otro.soltar();
    if (actualizando) {
        QAction* actualizar = nullptr;
        for (QAction* a : v->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Actualizar cambios"))
                actualizar = a;
        QVERIFY(actualizar);
        actualizar->trigger();
        QVERIFY(r->model());
        QCOMPARE(r->model()->rowCount(), filas);
    }
    QTRY_VERIFY(r->model() && r->model()->rowCount() == filas);
    if (!cuenta.isEmpty())
        QCOMPARE(kovtest::texto(v.get(), cuenta), QString::number(filas));
    QVERIFY(r->currentIndex().isValid());
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{aviso});
}

void TstUnaCaja::registroEnSoloLectura_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("registro"); // the record window the grid opens
    QTest::addColumn<bool>("casilla");     // read-only mode ticked in the window, not set at start
    QTest::addColumn<bool>("intro");       // opened by Enter, not by a double click
    QTest::newRow("banco de pruebas") << "Pruebas" << "MostrarRegistro" << false << false;
    QTest::newRow("pruebas propias") << "PruebasPropias" << "MostrarPruebaPropia" << false << false;
    QTest::newRow("banco de pruebas, casilla, Intro") << "Pruebas" << "MostrarRegistro" << true << true;
    QTest::newRow("pruebas propias, casilla, Intro") << "PruebasPropias" << "MostrarPruebaPropia" << true << true;
}

// In read-only mode the record window a double-click on the grid opens shows
// its values read-only: every box takes the focus, yet nothing typed or
// picked in it changes what it shows, and leaving asks nothing.
void TstUnaCaja::registroEnSoloLectura()
{
    QFETCH(QString, donde);
    QFETCH(QString, registro);
    QFETCH(bool, casilla);
    QFETCH(bool, intro);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    kovtest::RejillaEditable v;
    if (casilla) {
        v = kovtest::abrirEditable(e, donde, donde);
        QVERIFY(v.rejilla);
        kovtest::clicEnBoton(hijo<QCheckBox>(v.ventana.get(), "chkModoSoloLectura"));
    } else {
        estado().Configuracion.DatosSoloLectura = -1;
        v.ventana = kovtest::abrirVentana(donde);
        QVERIFY(v.ventana);
        mostrar(v.ventana.get());
        v.rejilla = v.ventana->findChildren<bd::RejillaEnlazada*>().value(0);
    }
    QVERIFY(hijo<QCheckBox>(v.ventana.get(), "chkModoSoloLectura")->isChecked());
    auto* r = v.rejilla;
    QVERIFY(r && r->model() && r->model()->rowCount() > 0);
    QStringList cambiadas, cerradas;
    int cajas = 0;
    guion.cuando(registro, [&](QDialog* d) {
        for (QWidget* w : d->findChildren<QWidget*>()) {
            const auto texto = [w]() -> QString {
                if (auto* c = qobject_cast<QComboBox*>(w))
                    return c->currentText();
                if (auto* l = qobject_cast<QLineEdit*>(w))
                    return l->text();
                if (auto* t = qobject_cast<QPlainTextEdit*>(w))
                    return t->toPlainText();
                return {};
            };
            const bool caja = qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)
                              || (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
            if (!caja || !w->isVisible())
                continue;
            ++cajas;
            if (!w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
                cambiadas << w->objectName() + QStringLiteral(" (sin foco)");
            const QString antes = texto();
            w->setFocus();
            QTest::keyClicks(w, QStringLiteral("Zeta 9"));
            QTest::keyClick(w, Qt::Key_Down);
            QTest::keyClick(w, Qt::Key_Backspace);
            if (texto() != antes)
                cambiadas << w->objectName();
        }
        QTest::keyClick(d, Qt::Key_Escape);
        if (!d->isVisible())
            cerradas << d->objectName();
    });
    const QPoint celda = r->visualRect(r->model()->index(0, 0)).center();
    if (intro) {
        QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, celda);
        QTest::keyClick(r, Qt::Key_Return);
    } else {
        QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, celda);
    }
    QTRY_COMPARE(guion.abiertas, QStringList{registro});
    QTRY_COMPARE(cerradas, QStringList{registro});
    QVERIFY(cajas >= 8);
    QCOMPARE(cambiadas, QStringList());
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
}


void TstUnaCaja::tabConElFicheroTomado_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("preparar"); // SQL run before the window opens ("" none)
    QTest::addColumn<QString>("teclas");   // how the changed cell is left while the file is held
    const std::array<std::array<const char*, 3>, 5> rejillas{{
        {"HistoricoConsumos", "Consumos", ""},
        {"HistoricoPeajes", "Peajes", ""},
        {"Pruebas", "Pruebas", ""},
        {"Tablas", "Telefonos", ""},
        {"MiniGes", "Agenda", "INSERT INTO Agenda (CODREG, NOMBRE, APELLIDOS) VALUES (1, 'Luis', 'García'), (5, 'Eva', 'López')"},
    }};
    for (const auto& [donde, tabla, preparar] : rejillas)
        for (const char* teclas : {"Tab", "Down", "Enter, Tab"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(teclas), QLatin1String(donde))))
                << donde << tabla << preparar << teclas;
}

// The last cell of the last record changed while another program holds the
// file, then left with Tab or Down (or Enter, then Tab while it is still
// held): the busy refusal puts the cursor on that cell of that record, so
// what is typed next goes there and never into the record's key; once the
// file is free, Tab from there stores it and goes on to the new-row line.
void TstUnaCaja::tabConElFicheroTomado()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, preparar);
    QFETCH(QString, teclas);
    bd::fijarEsperaOcupado(40);
    const auto espera = qScopeGuard([] { bd::fijarEsperaOcupado(2000); });
    kovtest::Entorno e;
    auto v = abrirPreparada(e, donde, tabla, preparar);
    auto* r = v.rejilla;
    QVERIFY(r);
    e.dialogos().comoModal = true;
    const int primera = primeraVisible(r);
    clicEnCelda(r, 0, primera);
    const int filas = r->model()->rowCount();
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(r->currentIndex().row(), filas - 1);
    const bd::Cursor ultimo = r->cursor();
    QVERIFY(ultimo.enRegistro());
    const int columna = r->currentIndex().column();
    const QString campo = r->enlace()->nombreCampo(columna);
    // Every stored record, field by field, in rowid order.
    const auto registros = [&] {
        QStringList l;
        QSqlQuery q(bd::principal());
        q.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(bd::citar(tabla)));
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < q.record().count(); ++i)
                f << q.value(i).toString();
            l << f.join(u'|');
        }
        return l;
    };
    const QStringList antes = registros();
    const QString texto = textoPara(r, campo);
    kovtest::OtroPrograma otro(bd::principal().databaseName());
    QVERIFY(otro.tomado());
    teclear(r, texto, teclas == QLatin1String("Down") ? Qt::Key_Down
                      : teclas == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
    QTRY_COMPARE(e.dialogos().mensajes.size(), 1);
    QVERIFY2(e.dialogos().mensajes[0].texto.contains(QStringLiteral("ocupada")), qPrintable(e.dialogos().mensajes[0].texto));
    if (teclas == QLatin1String("Enter, Tab")) {
        QTRY_VERIFY(r->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == r);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(e.dialogos().mensajes.size(), 2);
        QVERIFY2(e.dialogos().mensajes[1].texto.contains(QStringLiteral("ocupada")),
                 qPrintable(e.dialogos().mensajes[1].texto));
    }
    // The cursor on the refused cell, in the record typed in, the focus in the grid.
    QTRY_VERIFY(r->cursor().rowid == ultimo.rowid && r->currentIndex().column() == columna);
    QTRY_VERIFY(r->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == r);
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget())
            || qobject_cast<QLineEdit*>(QApplication::focusWidget())->text() == texto);
    // What is typed next goes into that cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(r->cursor().rowid, ultimo.rowid);
    QCOMPARE(r->currentIndex().column(), columna);
    const int mensajes = e.dialogos().mensajes.size();
    otro.soltar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QCOMPARE(r->currentIndex().row(), filas);
    QCOMPARE(e.dialogos().mensajes.size(), mensajes);
    // Only the cell typed in changed: no key, no other record.
    const QStringList despues = registros();
    QCOMPARE(despues.size(), antes.size());
    int cambiados = 0;
    for (int i = 0; i < antes.size(); ++i)
        if (antes[i] != despues[i]) {
            ++cambiados;
            QCOMPARE(despues[i].section(u'|', 0, 0), QString::number(*ultimo.rowid));
            QVERIFY2(despues[i].contains(QStringLiteral("77")), qPrintable(despues[i]));
        }
    QCOMPARE(cambiados, 1);
}


void TstUnaCaja::tabTrasFilaNueva_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<bool>("editando"); // Tab from the open editor, or after Enter closed it
    const std::array<std::array<const char*, 2>, 8> rejillas{{
        {"Tablas", "Glosario"},
        {"Tablas", "Telefonos"},
        {"MostrarTabla", "Peajes"},
        {"MiniGes", "Agenda"},
        {"HistoricoConsumos", "Consumos"},
        {"HistoricoPeajes", "Peajes"},
        {"HistoricoMantenimiento", "Mantenimiento"},
        {"Pruebas", "Pruebas"},
    }};
    for (const auto& [donde, tabla] : rejillas)
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(donde), QLatin1String(tabla))))
            << donde << tabla << true;
    QTest::newRow("tras Enter, Tablas, Glosario") << "Tablas" << "Glosario" << false;
    QTest::newRow("tras Enter, HistoricoConsumos") << "HistoricoConsumos" << "Consumos" << false;
}

// A row typed on the new-row line from its last cell, then Tab: the row is
// written and the cursor goes on to a new-row line, or it is refused with
// one message naming its field and the cursor goes to that field. The
// editor never opens again on the text just typed, and the 8 typed next
// never goes into the row just written.
void TstUnaCaja::tabTrasFilaNueva()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(bool, editando);
    kovtest::Entorno e;
    auto v = kovtest::abrirEditable(e, donde, tabla);
    auto* r = v.rejilla;
    QVERIFY(r);
    e.dialogos().comoModal = true;
    const int primera = primeraVisible(r);
    clicEnCelda(r, 0, primera);
    const QStringList antes = claves(tabla, QStringLiteral("rowid"));
    const int filas = r->model()->rowCount();
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down);
    QTest::keyClick(r, Qt::Key_End);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QCOMPARE(r->currentIndex().row(), filas);
    const int ultima = r->currentIndex().column();
    const QString campo = r->enlace()->nombreCampo(ultima);
    const QString texto = textoPara(r, campo);
    teclear(r, texto, editando ? Qt::Key_Tab : Qt::Key_Return);
    if (!editando) {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
        QCOMPARE(r->currentIndex(), r->model()->index(filas, ultima));
        QTest::keyClick(r, Qt::Key_Tab);
    }
    QTRY_VERIFY(!e.dialogos().mensajes.isEmpty() || r->cursor().en == bd::Cursor::En::LineaNueva);
    const QStringList despues = claves(tabla, QStringLiteral("rowid"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (e.dialogos().mensajes.isEmpty()) {
        // Written once, and the cursor on a new-row line after it, its editor closed.
        QCOMPARE(despues.size(), antes.size() + 1);
        QCOMPARE(r->currentIndex().row(), filas + 1);
        QVERIFY(r->model()->rowCount() == filas + 2);
        QVERIFY2(!editor || editor->text().isEmpty(), qPrintable(editor ? editor->text() : QString()));
        const QString nuevo = despues.last();
        const auto guardado = [&] {
            QSqlQuery q(bd::principal());
            q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(bd::citar(campo), bd::citar(tabla)));
            q.addBindValue(nuevo);
            return q.exec() && q.next() ? q.value(0).toString() : QString();
        };
        QCOMPARE(guardado(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
        QCOMPARE(r->currentIndex().row(), filas + 1);
        QCOMPARE(guardado(), texto);
        return;
    }
    // Refused: one message naming the field, the cursor on it in the new row.
    QCOMPARE(despues, antes);
    QTRY_VERIFY(r->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == r);
    QCOMPARE(e.dialogos().mensajes.size(), 1);
    QCOMPARE(r->currentIndex().row(), filas);
    const QString falta = r->enlace()->nombreCampo(r->currentIndex().column());
    QVERIFY2(e.dialogos().mensajes[0].texto.contains(falta), qPrintable(e.dialogos().mensajes[0].texto + u'|' + falta));
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(!editor || editor->text() != texto || falta == campo, qPrintable(editor ? editor->text() : QString()));
    QCOMPARE(r->model()->index(filas, ultima).data(Qt::EditRole).toString(), texto);
}

void TstUnaCaja::soloLecturaSinLineaNueva_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("casilla");
    QTest::newRow("Mostrar tabla") << "MostrarTabla" << "Peajes" << "chkModoSoloLectura";
    QTest::newRow("Ver tablas") << "Tablas" << "Telefonos" << "chkModoSoloLectura";
    QTest::newRow("Mini Gestión") << "MiniGes" << "Agenda" << "chkSoloLectura";
    QTest::newRow("histórico") << "HistoricoPeajes" << "Peajes" << "chkModoSoloLectura";
}

// The untouched new-row line goes as the grid turns read-only: a read-only
// grid shows the stored records only.
void TstUnaCaja::soloLecturaSinLineaNueva()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, casilla);
    kovtest::Entorno e;
    if (tabla == QLatin1String("Agenda")) // delivered empty
        e.sql(QStringLiteral("INSERT INTO Agenda (CODREG, NOMBRE) VALUES (1, 'Luis'), (5, 'Eva')"));
    auto v = kovtest::abrirEditable(e, donde, tabla);
    auto* r = v.rejilla;
    QVERIFY(r);
    clicEnCelda(r, 0, r->currentIndex().isValid() ? r->currentIndex().column() : 0);
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    const int registros = claves(tabla, QStringLiteral("rowid")).size();
    QCOMPARE(r->model()->rowCount(), registros + 1);
    auto* c = hijo<QCheckBox>(v.ventana.get(), casilla);
    QVERIFY(!c->isChecked());
    kovtest::clicEnBoton(c);
    QTRY_VERIFY(c->isChecked());
    QTRY_COMPARE(r->model()->rowCount(), registros);
    QVERIFY(r->cursor().enRegistro());
    QCOMPARE(claves(tabla, QStringLiteral("rowid")).size(), registros);
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
}

// A new row whose only typed value (a key another record holds) is emptied
// again holds nothing typed: left, it goes without a word, never stored as
// a record of empty fields.
void TstUnaCaja::filaNuevaVaciada()
{
    kovtest::Entorno e;
    auto v = kovtest::abrirEditable(e, QStringLiteral("MostrarTabla"), QStringLiteral("Glosario"));
    auto* r = v.rejilla;
    QVERIFY(r);
    const int registros = claves(QStringLiteral("Glosario"), QStringLiteral("rowid")).size();
    const int codreg = columnaDe(r, QStringLiteral("CODREG"));
    clicEnCelda(r, 0, codreg);
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    teclear(r, QStringLiteral("8"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
    teclear(r, QString());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
    QTest::keyClick(r, Qt::Key_Up);
    QTRY_COMPARE(r->model()->rowCount(), registros);
    QCOMPARE(claves(QStringLiteral("Glosario"), QStringLiteral("rowid")).size(), registros);
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
}

void TstUnaCaja::filaTecleadaQueSeMueve_data()
{
    QTest::addColumn<QString>("donde");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("orden");    // the sort chosen first ("" none)
    QTest::addColumn<QString>("preparar"); // SQL run before the window opens
    QTest::addColumn<QString>("clave");    // the key typed on the new-row line
    QTest::addColumn<QString>("guion");    // the keys after it, up to the last cell's Tab
    // The row is stored as its first value is typed, and moves to where its
    // order puts it (above the last record) as one of its values is written.
    QTest::newRow("Consumos, por litros")
        << "HistoricoConsumos" << "Consumos" << "menuOrdenarPorLitros" << QString() << "80"
        << "Tab|Tab|99|Tab|Tab|Tab|Zeta|Tab";
    QTest::newRow("banco de pruebas, por marca")
        << "Pruebas" << "Pruebas" << "menuOrdenarMarca" << QString() << "800" << "Enter|End|Zeta|Tab";
    QTest::newRow("Ver tablas, Glosario") << "Tablas" << "Glosario" << QString() << QString() << "0"
                                          << "Enter|End|Zeta|Tab";
    QTest::newRow("Ver tablas, Telefonos") << "Tablas" << "Telefonos" << QString() << QString() << "0"
                                           << "Enter|End|Zeta|Tab";
    QTest::newRow("Mini Gestión, Agenda, un hueco")
        << "MiniGes" << "Agenda" << QString()
        << "INSERT INTO Agenda (CODREG, NOMBRE) VALUES (1, 'Luis'), (5, 'Eva')" << "3" << "Enter|End|Zeta|Tab";
    // Without a sort the row stays the last record: the same keys, the same end.
    QTest::newRow("Consumos, sin orden")
        << "HistoricoConsumos" << "Consumos" << QString() << QString() << "80" << "Tab|Tab|99|Tab|Tab|Tab|Zeta|Tab";
}

// A row typed on the new-row line is the row being typed until the cursor
// leaves it, wherever the table's order puts it once stored: Tab from its
// last cell goes on to a new-row line, the editor never opens again on the
// value just typed, and the 8 typed next starts a new row (stored, or
// waiting on the new line), never reaching the row just typed.
void TstUnaCaja::filaTecleadaQueSeMueve()
{
    QFETCH(QString, donde);
    QFETCH(QString, tabla);
    QFETCH(QString, orden);
    QFETCH(QString, preparar);
    QFETCH(QString, clave);
    QFETCH(QString, guion);
    kovtest::Entorno e;
    auto v = abrirPreparada(e, donde, tabla, preparar);
    auto* r = v.rejilla;
    QVERIFY(r);
    e.dialogos().comoModal = true;
    if (!orden.isEmpty())
        QVERIFY(kovtest::pulsar(v.ventana.get(), orden));
    clicEnCelda(r, 0, primeraVisible(r));
    const int registros = claves(tabla, QStringLiteral("rowid")).size();
    auto* m = r->enlace()->modeloTabla();
    const QString campoClave = r->enlace()->nombreCampo(primeraVisible(r));
    // Nothing typed waits unstored (the new-row line aside), or a box told why.
    const auto escrito = [&] {
        for (int f = 0; f < m->rowCount(); ++f)
            if (m->filaCambiada(f) && !m->filaNuevaVacia(f))
                return false;
        return true;
    };
    const auto pulsarTecla = [&](const QString& t) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        if (t == QLatin1String("Tab"))
            QTest::keyClick(w, Qt::Key_Tab);
        else if (t == QLatin1String("Enter")) {
            QTest::keyClick(w, Qt::Key_Return);
            // The editor takes Enter, then closes on the next turn of the event loop.
            QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()) || !e.dialogos().mensajes.isEmpty());
        }
        else if (t == QLatin1String("End"))
            QTest::keyClick(w, Qt::Key_End);
        else
            for (const QChar c : t) {
                // The first key opens the cell's editor, which takes the rest.
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
                QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            }
        // Written, or waiting as a new row the table does not take yet, or told.
        QTRY_VERIFY(escrito() || m->filaPendiente() || !e.dialogos().mensajes.isEmpty());
    };
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    pulsarTecla(clave);
    const QStringList pasos = guion.split(u'|');
    for (const QString& t : pasos) {
        pulsarTecla(t);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
    // The row typed, stored once as typed.
    int columnaUltima = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!r->isColumnHidden(c)
            && (columnaUltima < 0 || r->columnViewportPosition(c) > r->columnViewportPosition(columnaUltima)))
            columnaUltima = c;
    const QString ultimo = r->enlace()->nombreCampo(columnaUltima);
    const auto guardado = [&] {
        QSqlQuery q(bd::principal());
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(bd::citar(ultimo), bd::citar(tabla), bd::citar(campoClave)));
        q.addBindValue(clave.toLongLong());
        QStringList l;
        if (q.exec())
            while (q.next())
                l << q.value(0).toString();
        return l;
    };
    QCOMPARE(guardado(), QStringList{QStringLiteral("Zeta")});
    QCOMPARE(claves(tabla, QStringLiteral("rowid")).size(), registros + 1);
    // On a new-row line after Tab, no editor holding the value just typed.
    QTRY_COMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QVERIFY(r->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == r);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(!editor || editor->text().isEmpty(), qPrintable(editor ? editor->text() : QString()));
    QCOMPARE(r->currentIndex().column(), primeraVisible(r));
    // The next value starts a new row.
    pulsarTecla(QStringLiteral("8"));
    pulsarTecla(QStringLiteral("Enter"));
    QCOMPARE(guardado(), QStringList{QStringLiteral("Zeta")});
    const QStringList todas = claves(tabla, campoClave);
    bool enNueva = false;
    for (int f = 0; f < m->rowCount(); ++f)
        enNueva = enNueva || (m->filaNueva(f) && m->index(f, primeraVisible(r)).data(Qt::EditRole).toString() == u"8");
    const bool contado = todas.size() == registros + 2 && todas.count(QStringLiteral("8")) >= 1;
    QVERIFY2(enNueva || contado || !e.dialogos().mensajes.isEmpty(), qPrintable(todas.join(u',')));
    if (!e.dialogos().mensajes.isEmpty())
        QVERIFY2(e.dialogos().mensajes.last().texto.contains(campoClave), qPrintable(e.dialogos().mensajes.last().texto));
}

// The row typed on the new-row line stops being the row being typed once
// another row is typed on the new-row line and stored as it is left (the
// file was busy as it was typed): back on the first one, which is no
// longer the last record, Tab from its last cell stays on it, never going
// on to a new-row line.
void TstUnaCaja::filaTecleadaDejadaPorOtra()
{
    kovtest::Entorno e;
    e.sql(QStringLiteral("INSERT INTO Agenda (CODREG, NOMBRE) VALUES (1, 'Luis'), (5, 'Eva')"));
    auto v = kovtest::abrirEditable(e, QStringLiteral("MiniGes"), QStringLiteral("Agenda"));
    auto* r = v.rejilla;
    QVERIFY(r);
    const int nombre = columnaDe(r, QStringLiteral("NOMBRE"));
    clicEnCelda(r, 0, nombre);
    QTest::keyClick(r, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(r, Qt::Key_Down);
    QCOMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    QTest::keyClick(r, Qt::Key_Home);
    for (int c = primeraVisible(r); c != nombre; c = r->currentIndex().column())
        QTest::keyClick(r, Qt::Key_Right);
    // The first row, stored as its name is typed: the row being typed.
    teclear(r, QStringLiteral("Ana"));
    QTRY_VERIFY(r->cursor().enRegistro());
    QCOMPARE(claves(QStringLiteral("Agenda"), QStringLiteral("NOMBRE")).size(), 3);
    const auto primera = r->cursor().rowid;
    QVERIFY(primera);
    // Tab from its last cell: on to a new-row line.
    QTest::keyClick(r, Qt::Key_End);
    QTest::keyClick(r, Qt::Key_Tab);
    QTRY_COMPARE(r->cursor().en, bd::Cursor::En::LineaNueva);
    // A second row typed there while another program holds the file (it
    // waits unstored), stored as it is left for the first one.
    QTest::keyClick(r, Qt::Key_Home);
    for (int c = primeraVisible(r); c != nombre; c = r->currentIndex().column())
        QTest::keyClick(r, Qt::Key_Right);
    {
        kovtest::OtroPrograma otro(bd::principal().databaseName());
        QVERIFY(otro.tomado());
        teclear(r, QStringLiteral("Luz"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r));
        QTRY_VERIFY(r->enlace()->modeloTabla()->filaPendiente());
        QCOMPARE(r->cursor().en, bd::Cursor::En::FilaNueva);
    }
    QTest::keyClick(r, Qt::Key_Up);
    QTRY_COMPARE(r->cursor().rowid, primera);
    QCOMPARE(claves(QStringLiteral("Agenda"), QStringLiteral("NOMBRE")).size(), 4);
    QVERIFY2(e.dialogos().mensajes.isEmpty(), qPrintable(e.dialogos().textosMensajes().join(u'|')));
    const int registros = r->model()->rowCount();
    QVERIFY(r->currentIndex().row() + 1 < registros);
    // Tab from its last cell: it is a record like the others now.
    QTest::keyClick(r, Qt::Key_End);
    QTest::keyClick(r, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(r->cursor().rowid, primera);
    QCOMPARE(r->model()->rowCount(), registros);
}

void TstUnaCaja::dobleClicSobreLoTecleado_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("respuesta"); // to the question over a refused text
    QTest::newRow("texto que la celda no toma, No") << "NºPRUEBA" << "98765,43210.125" << int(ui::vbNo);
    QTest::newRow("texto que la celda no toma, Sí") << "NºPRUEBA" << "98765,43210.125" << int(ui::vbYes);
    QTest::newRow("texto que se guarda") << "MARCA" << "Zeta" << int(ui::vbYes);
}

// In "Comparar coches" mode a double click on the test bench's grid picks
// the record under it. On the cell being edited it is a command on that
// record: what is typed there is settled first (stored, or a refused text
// asked about once), and the record picked is the record as typed; "No"
// goes back to the text, and nothing is picked.
void TstUnaCaja::dobleClicSobreLoTecleado()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(int, respuesta);
    kovtest::Entorno e;
    auto v = kovtest::abrirEditable(e, QStringLiteral("Pruebas"), QStringLiteral("Pruebas"));
    auto* r = v.rejilla;
    QVERIFY(r);
    e.dialogos().comoModal = true;
    const int columna = columnaDe(r, campo);
    clicEnCelda(r, 0, columna);
    QVERIFY(kovtest::pulsar(v.ventana.get(), QStringLiteral("menuCompararCoches")));
    QTRY_COMPARE(e.dialogos().mensajes.size(), 1);
    e.dialogos().mensajes.clear();
    const QStringList guardados = claves(QStringLiteral("Pruebas"), campo);
    pruebas::PruebaSeleccionada1() = {};
    const bool rechazado = respuesta == int(ui::vbNo) || campo == u"NºPRUEBA";
    if (rechazado)
        e.dialogos().respuestas.enqueue(respuesta);
    teclear(r, texto, Qt::Key_unknown);
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(r->currentIndex()).center());
    const QString elegido = QStringLiteral("Registro seleccionado, por favor seleccione otro");
    const auto enPantalla = [&] {
        auto* ed = qobject_cast<QLineEdit*>(r->indexWidget(r->model()->index(0, columna)));
        return ed && ed->text() == texto;
    };
    QTRY_VERIFY(!e.dialogos().mensajes.isEmpty());
    if (!rechazado) {
        // Stored before the pick, which holds it.
        QCOMPARE(e.dialogos().mensajes[0].texto, elegido);
        QCOMPARE(claves(QStringLiteral("Pruebas"), campo).value(0), texto);
        QCOMPARE(pruebas::PruebaSeleccionada1().campo(1).toString(), texto);
        return;
    }
    // The question over the refused text comes first, naming its field.
    QVERIFY2(e.dialogos().mensajes[0].texto.contains(campo), qPrintable(e.dialogos().mensajes[0].texto));
    QVERIFY2(e.dialogos().mensajes[0].texto.contains(QStringLiteral("¿Descartar lo escrito?")),
             qPrintable(e.dialogos().mensajes[0].texto));
    if (respuesta == int(ui::vbNo)) {
        QTRY_VERIFY(enPantalla());
        QCOMPARE(e.dialogos().textosMensajes().size(), 1);
    } else {
        QTRY_COMPARE(e.dialogos().mensajes.size(), 2);
        QCOMPARE(e.dialogos().mensajes[1].texto, elegido);
        QVERIFY(!enPantalla());
    }
    QCOMPARE(claves(QStringLiteral("Pruebas"), campo), guardados);
    QVERIFY(e.dialogos().anidados.isEmpty());
}

QTEST_MAIN(TstUnaCaja)
#include "tst_una_caja.moc"
