// The bound grid of the window kit in every window that has one: the Delete
// key never deletes a row unasked (read-only on and off), screen readers
// hear a cell as the grid shows it, Tab leaves every grid of the program
// while the arrows move between its cells, and lists, grids and combo boxes
// offer their tooltip as their accessible description.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "app/MostrarTabla.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"
#include "dbadmin/core/ConsultasSQL.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace kovtest;
using kov::bd::RejillaEnlazada;

namespace {

// Yes/No questions are reported by their title, so the expected lists compare against this exact
// title, leading spaces and the trailing space included.
const QString kPregunta = QStringLiteral("          Va a borrar el registro actual. ");
// Boxes that are not Yes/No questions are reported by their text, so the read-only refusal is
// matched by this whole message.
const QString kSoloLectura = QStringLiteral("ERROR: Modo solo lectura activado.");

// Returns -1 when the query fails or yields no row, so a missing table makes teclaSuprimir's check
// of at least two rows fail instead of comparing counts.
int contar(const QString& tabla)
{
    QSqlQuery q(kov::bd::principal());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Opens window `nombre` on table `tabla` (the viewers are pointed at it as a
// user does) in the read-only mode asked for, through its own check box.
std::unique_ptr<QDialog> abrir(Entorno& e, const QString& nombre, const QString& tabla, bool soloLectura)
{
    // Every window starts writable; the read-only state asked for is then reached only through the
    // window's own check box below, as a user would reach it.
    kov::estado().Configuracion.DatosSoloLectura = 0;
    // Set before the window is built, so whatever reads the shown table's name while opening
    // already finds this one.
    kov::NombreTablaMostrar = tabla;
    auto v = abrirVentana(nombre);
    // A window that could not be opened goes back empty, and each caller's QVERIFY stops the row
    // there.
    if (!v)
        return v;
    // The table list window shows nothing until a table is chosen. findItems with MatchFixedString
    // matches the whole name without regard to case, and value(0) gives null when nothing matched,
    // which ends the opening with nullptr.
    if (nombre == QLatin1String("Tablas")) {
        auto* lista = hijo<QListWidget>(v.get(), "ListaTablas");
        QListWidgetItem* item = lista->findItems(tabla, Qt::MatchFixedString).value(0);
        if (!item)
            return nullptr;
        lista->setCurrentItem(item);
        // The list's own double-click signal is emitted, so whatever the window connected to it
        // runs without needing the item's place on screen.
        emit lista->itemDoubleClicked(item);
    }
    // Only boxes whose name holds SoloLectura and whose state differs are clicked, so asking for
    // the state a box already has clicks nothing. A window with no such box stays writable.
    for (QCheckBox* c : v->findChildren<QCheckBox*>())
        if (c->objectName().contains(QLatin1String("SoloLectura")) && c->isChecked() != soloLectura)
            c->click(); // the table viewer's warning is answered Yes
    // Whatever the toggling showed is dropped here, so mostrado later lists only the boxes the
    // tested key brought up.
    e.dialogos().mensajes.clear();
    return v;
}

// What the boxes asked or said: a question by its title, a message by its text.
QStringList mostrado(Entorno& e)
{
    // Example: Delete in the read-only bench window yields the question's title and then the
    // refusal's text, giving {kPregunta, kSoloLectura}.
    QStringList r;
    for (const MensajeMostrado& m : e.dialogos().mensajes)
        r << (m.botones == kov::ui::Botones::SiNo ? m.titulo : m.texto);
    return r;
}

// The control that has the keyboard, by its name: a toolbar key by its
// action's, a part of a control (the box of a combo) by its owner's.
QString nombreFoco()
{
    // A toolbar key has no useful name of its own, so its default action's name stands for it,
    // which is how rows name neighbours such as Toolbar1_AcercaDe.
    QWidget* w = QApplication::focusWidget();
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction())
        return b->defaultAction()->objectName();
    // Walks up to the first named ancestor, so the inner box of a combo reports the combo's name.
    // With no focus, or no named ancestor, the result is "<ninguno>".
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("<ninguno>");
}

} // namespace

class TstRejillaEnlazada : public QObject {
    Q_OBJECT
private slots:
    void teclaSuprimir_data();
    void teclaSuprimir();
    void celdaAccesible_data();
    void celdaAccesible();
    void tabSaleDeLaRejilla_data();
    void tabSaleDeLaRejilla();
    void descripciones_data();
    void descripciones();
    void descripcionSigueAlTooltip();
    void anchosTrasEscribir();
};

// Each row gives the window, the table counted, SQL run first, the read-only state, the answer
// queued for the question, how many rows must vanish and the boxes expected in order.
void TstRejillaEnlazada::teclaSuprimir_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QStringList>("preparar");
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("borradas");
    QTest::addColumn<QStringList>("mensajes");
    const QStringList nada;
    const QStringList propias{"DELETE FROM PruebasPropias",
                              "INSERT INTO PruebasPropias (CODREG, COCHE) VALUES (1, 'Uno'), (2, 'Dos'), (3, 'Tres')"};
    const QStringList agenda{"INSERT INTO Agenda (NOMBRE) VALUES ('Ana'), ('Luis'), ('Marta')"};
    // The queued answer is consumed only if a question is asked; rows that expect no box still
    // queue Yes, so a stray question would delete and change the count.
    const int si = kov::ui::vbYes, no = kov::ui::vbNo;
    // Windows with their own "Borrar": its question, then its read-only refusal.
    QTest::newRow("banco, No") << "Pruebas" << "Pruebas" << nada << false << no << 0 << QStringList{kPregunta};
    QTest::newRow("banco, Sí") << "Pruebas" << "Pruebas" << nada << false << si << 1 << QStringList{kPregunta};
    QTest::newRow("banco, solo lectura")
        << "Pruebas" << "Pruebas" << nada << true << si << 0 << QStringList{kPregunta, kSoloLectura};
    QTest::newRow("catálogo, No") << "DatosCoches" << "DatosCoches" << nada << false << no << 0
                                  << QStringList{kPregunta};
    QTest::newRow("catálogo, solo lectura")
        << "DatosCoches" << "DatosCoches" << nada << true << si << 0 << QStringList{kPregunta, kSoloLectura};
    QTest::newRow("pruebas propias, Sí") << "PruebasPropias" << "PruebasPropias" << propias << false << si << 1
                                         << QStringList{kPregunta};
    QTest::newRow("pruebas propias, solo lectura")
        << "PruebasPropias" << "PruebasPropias" << propias << true << si << 0 << QStringList{kPregunta, kSoloLectura};
    // The others: the grid asks before it deletes, and in read-only mode the key does nothing.
    QTest::newRow("histórico, No") << "HistoricoGastosVarios" << "GastosVarios" << nada << false << no << 0
                                   << QStringList{kPregunta};
    QTest::newRow("histórico, Sí") << "HistoricoGastosVarios" << "GastosVarios" << nada << false << si << 1
                                   << QStringList{kPregunta};
    // Here the grid itself guards the key: in read-only mode it asks nothing and says nothing, so
    // the expected list is empty.
    QTest::newRow("histórico, solo lectura")
        << "HistoricoGastosVarios" << "GastosVarios" << nada << true << si << 0 << QStringList();
    QTest::newRow("visor de tablas, No") << "MostrarTabla" << "DatosURL" << nada << false << no << 0
                                         << QStringList{kPregunta};
    QTest::newRow("visor de tablas, solo lectura")
        << "MostrarTabla" << "DatosURL" << nada << true << si << 0 << QStringList();
    QTest::newRow("mini gestor, Sí") << "MiniGes" << "Agenda" << agenda << false << si << 1 << QStringList{kPregunta};
    QTest::newRow("mini gestor, solo lectura") << "MiniGes" << "Agenda" << agenda << true << si << 0 << QStringList();
    QTest::newRow("tablas, No") << "Tablas" << "DatosURL" << nada << false << no << 0 << QStringList{kPregunta};
    QTest::newRow("tablas, solo lectura") << "Tablas" << "DatosURL" << nada << true << si << 0 << QStringList();
}

// One Delete key press on a selected cell, outside its editor.
void TstRejillaEnlazada::teclaSuprimir()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QStringList, preparar);
    QFETCH(bool, soloLectura);
    QFETCH(int, respuesta);
    QFETCH(int, borradas);
    QFETCH(QStringList, mensajes);
    Entorno e;
    // Rows are added before counting, so the baseline includes them; the Agenda rows, for
    // instance, add three names.
    for (const QString& s : preparar)
        e.sql(s);
    const int antes = contar(tabla);
    // At least two rows are needed because the click goes to row 1.
    QVERIFY(antes >= 2);
    auto v = abrir(e, ventana, tabla, soloLectura);
    QVERIFY(v);
    auto* rejilla = v->findChild<RejillaEnlazada*>();
    QVERIFY(rejilla && rejilla->model());
    // The grid's own delete permission must mirror the read-only state the check box set.
    QCOMPARE(rejilla->permitirBorrar(), !soloLectura);
    // Row 1, at whatever column is shown second, so a hidden or moved first column does not change
    // which cell is hit.
    const QModelIndex celda = rejilla->model()->index(1, rejilla->horizontalHeader()->logicalIndex(1));
    // Scrolled into view first so visualRect gives a point inside the viewport for the click.
    rejilla->scrollTo(celda);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QCOMPARE(rejilla->currentIndex(), celda);
    // Queued before the key, since the question is answered at once from this list.
    e.dialogos().respuestas << respuesta;
    QTest::keyClick(rejilla, Qt::Key_Delete);
    QCOMPARE(mostrado(e), mensajes);
    // Example: three rows, answer Yes with deletion allowed, expected count 3 - 1 = 2; with No or
    // read-only it stays 3.
    QCOMPARE(contar(tabla), antes - borradas);
    QVERIFY(!rejilla->indexWidget(celda)); // no cell editor opened either
}

void TstRejillaEnlazada::celdaAccesible_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("preparar");
    QTest::addColumn<QString>("campo");
    // An empty expectation skips the check of the drawn text only; the accessible name must still
    // equal whatever the delegate draws.
    QTest::addColumn<QString>("esperado"); // "" where the grid draws the value as Qt does
    QTest::newRow("banco") << "Pruebas" << "Pruebas"
                           << "UPDATE Pruebas SET POTENCIAOFICIAL = 412.38 WHERE rowid = (SELECT MIN(rowid) FROM Pruebas)"
                           << "POTENCIAOFICIAL" << "412,38";
    QTest::newRow("catálogo") << "DatosCoches" << "DatosCoches"
                              << "UPDATE DatosCoches SET POTENCIA = 412.38 WHERE rowid = (SELECT MIN(rowid) FROM "
                                 "DatosCoches)"
                              << "POTENCIA" << "412,38";
    QTest::newRow("histórico") << "HistoricoGastosVarios" << "GastosVarios"
                               << "UPDATE GastosVarios SET IMPORTE = 412.38 WHERE rowid = (SELECT MIN(rowid) FROM "
                                  "GastosVarios)"
                               << "IMPORTE" << "412,38";
    // An empty number cell (and the new-row line) is heard empty, as drawn, never "0".
    QTest::newRow("importe vacío") << "MostrarTabla" << "GastosVarios"
                                   << "UPDATE GastosVarios SET IMPORTE = NULL WHERE rowid = (SELECT MIN(rowid) "
                                      "FROM GastosVarios)"
                                   << "IMPORTE" << "";
    QTest::newRow("visor de tablas") << "MostrarTabla" << "GastosVarios"
                                     << "UPDATE GastosVarios SET IMPORTE = 412.38 WHERE rowid = (SELECT MIN(rowid) "
                                        "FROM GastosVarios)"
                                     << "IMPORTE" << "";
}

// A screen reader hears a cell as the grid draws it, decimal comma included.
void TstRejillaEnlazada::celdaAccesible()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, preparar);
    QFETCH(QString, campo);
    QFETCH(QString, esperado);
    Entorno e;
    e.sql(preparar);
    auto v = abrir(e, ventana, tabla, true);
    QVERIFY(v);
    auto* rejilla = v->findChild<RejillaEnlazada*>();
    QVERIFY(rejilla && rejilla->enlace());
    // Field positions of the binding are used as model columns; a case-insensitive match, and the
    // last match wins if a name repeats.
    int columna = -1;
    for (int c = 0; c < rejilla->enlace()->numCampos(); ++c)
        if (rejilla->enlace()->nombreCampo(c).compare(campo, Qt::CaseInsensitive) == 0)
            columna = c;
    QVERIFY(columna >= 0);
    const QModelIndex i = rejilla->model()->index(0, columna);
    auto* delegado = qobject_cast<QStyledItemDelegate*>(rejilla->itemDelegateForIndex(i));
    QVERIFY(delegado);
    // The drawn text is taken from the delegate with the grid's own locale, so 412.38 stored comes
    // out as "412,38" where the grid formats numbers.
    const QString dibujado = delegado->displayText(i.data(), rejilla->locale());
    if (!esperado.isEmpty())
        QCOMPARE(dibujado, esperado);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(rejilla);
    QVERIFY(a && a->tableInterface());
    // Row 0 is read, the row the setup SQL changed through MIN(rowid) in these tables.
    QAccessibleInterface* celda = a->tableInterface()->cellAt(0, columna);
    QVERIFY(celda);
    QCOMPARE(celda->text(QAccessible::Name), dibujado);
}

void TstRejillaEnlazada::tabSaleDeLaRejilla_data()
{
    QTest::addColumn<QString>("ventana");
    // Empty where the window picks its own data; the SQL result window also builds its statement
    // from this name.
    QTest::addColumn<QString>("tabla"); // the table shown (the SQL result: the table read)
    QTest::addColumn<QStringList>("preparar");
    QTest::addColumn<QString>("siguiente");
    QTest::addColumn<QString>("anterior");
    const QStringList nada;
    const QStringList log{"INSERT INTO log VALUES (1,'INFORMACION','1/07/2005','10:00:00','Uno'),"
                          "(2,'ERROR','1/07/2005','10:00:05','Dos')"};
    // Each grid's neighbours in its window's order.
    QTest::newRow("histórico") << "HistoricoGastosVarios" << "GastosVarios" << nada << "lblNgastos"
                               << "Toolbar1_AcercaDe";
    QTest::newRow("banco de pruebas") << "Pruebas" << "Pruebas" << nada << "chkModoSoloLectura" << "Toolbar1_AcercaDe";
    QTest::newRow("catálogo de coches") << "DatosCoches" << "DatosCoches" << nada << "chkModoSoloLectura"
                                        << "Toolbar1_AcercaDe";
    QTest::newRow("pruebas propias") << "PruebasPropias" << "PruebasPropias" << nada << "chkModoSoloLectura"
                                     << "Toolbar1_AcercaDe";
    QTest::newRow("visor de tablas") << "MostrarTabla" << "DatosURL" << nada << "chkModoSoloLectura" << "cmdAceptar";
    QTest::newRow("mini gestor") << "MiniGes" << "Agenda"
                                 << QStringList{"INSERT INTO Agenda (NOMBRE) VALUES ('Ana'), ('Luis')"} << "cbTabla"
                                 << "cmdBuscar";
    QTest::newRow("lista de tablas") << "Tablas" << "DatosURL" << nada << "chkModoSoloLectura" << "ListaTablas";
    // Shift+Tab enters the family buttons at the checked one.
    QTest::newRow("códigos OBD") << "MostrarCodigosOBD" << "" << nada << "cmdAceptar" << "optEstandar";
    // In the SQL result window both Tab and Shift+Tab from the grid land on cmdSalir.
    QTest::newRow("resultado SQL") << "SQL_Resultado" << "DatosURL" << nada << "cmdSalir" << "cmdSalir";
    QTest::newRow("log") << "VerLog" << "" << log << "Toolbar1_Salir" << "lblMostrar";
    QTest::newRow("evolución del combustible") << "EvolCombus" << "" << nada << "Toolbar1_Salir" << "txtPorcentaje";
}

// Tab and Shift+Tab take the keyboard out of the grid to the window's next
// and previous controls (no keyboard trap); the arrows move between cells.
void TstRejillaEnlazada::tabSaleDeLaRejilla()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QStringList, preparar);
    QFETCH(QString, siguiente);
    QFETCH(QString, anterior);
    Entorno e;
    for (const QString& s : preparar)
        e.sql(s);
    // Only the SQL result window is expected to run this statement; other windows are opened on
    // the table name alone.
    kov::bdadmin::SentenciaSQL() = QStringLiteral("SELECT * FROM ") + tabla;
    auto v = abrir(e, ventana, tabla, false);
    QVERIFY(v);
    // The window must be active, or clicks and keys would not move keyboard focus between its
    // controls.
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    auto* rejilla = v->findChild<QTableView*>();
    // Two rows at least, since Down must be able to reach row 1.
    QVERIFY(rejilla && rejilla->model() && rejilla->model()->rowCount() >= 2);
    QHeaderView* columnas = rejilla->horizontalHeader();
    // The first shown column, resolved from its visual position.
    const QModelIndex celda = rejilla->model()->index(0, columnas->logicalIndex(0));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QCOMPARE(QApplication::focusWidget(), rejilla);
    QCOMPARE(rejilla->currentIndex(), celda);

    // From row 0, shown column 0: Right then Down must end at row 1, shown column 1, proving the
    // arrows stay inside the grid.
    QTest::keyClick(rejilla, Qt::Key_Right);
    QTest::keyClick(rejilla, Qt::Key_Down);
    const QModelIndex movida = rejilla->currentIndex();
    QCOMPARE(movida.row(), 1);
    QCOMPARE(columnas->visualIndex(movida.column()), 1);

    // Tab must leave the grid for the next control instead of moving to the next cell.
    QTest::keyClick(rejilla, Qt::Key_Tab);
    QCOMPARE(nombreFoco(), siguiente);
    // Shift+Tab from that neighbour must bring the keyboard back to the grid, with its current
    // cell kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), rejilla);
    QCOMPARE(rejilla->currentIndex(), movida); // the cell stays where the arrows left it
    // Qt delivers Shift+Tab as Key_Backtab with Shift held, so this is the press a user makes to
    // go backwards.
    QTest::keyClick(rejilla, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nombreFoco(), anterior);
}

void TstRejillaEnlazada::descripciones_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("descripcion");
    QTest::newRow("lista de marcas del banco")
        << "Pruebas" << "Pruebas" << "lstMarcas" << "Lista de marcas con pruebas disponibles";
    QTest::newRow("rejilla del banco") << "Pruebas" << "Pruebas" << "dbgHistorico"
                                       << "Pulse en el registro deseado para mostrar los datos en tabla";
    QTest::newRow("lista desplegable con tooltip")
        << "Pruebas" << "Pruebas" << "cbMuestraPrueba" << "Mostrar solo los de un combustible determinado";
    // An empty expectation means a control without a tooltip offers no description at all.
    QTest::newRow("lista desplegable sin tooltip") << "Pruebas" << "Pruebas" << "cbAceleracion" << "";
    QTest::newRow("lista de marcas del catálogo (sin tooltip)") << "DatosCoches" << "DatosCoches" << "Marcas" << "";
    QTest::newRow("rejilla de pruebas propias")
        << "PruebasPropias" << "PruebasPropias" << "dbgPruebasPropias" << "Muestra de los datos registrados";
    QTest::newRow("campos del mini gestor")
        << "MiniGes" << "Agenda" << "lstCampos" << "Lista de campos de la tabla seleccionada";
    QTest::newRow("tablas del mini gestor")
        << "MiniGes" << "Agenda" << "cbTabla" << "Tabla seleccionada con la que se trabajará";
    QTest::newRow("lista de tablas") << "Tablas" << "DatosURL" << "ListaTablas" << "Lista de tablas de la base de datos";
}

// What a screen reader hears as the description of a list, grid or combo box.
void TstRejillaEnlazada::descripciones()
{
    QFETCH(QString, ventana);
    QFETCH(QString, tabla);
    QFETCH(QString, control);
    QFETCH(QString, descripcion);
    Entorno e;
    // Opened read-only, since only descriptions are read and nothing is written.
    auto v = abrir(e, ventana, tabla, true);
    QVERIFY(v);
    QWidget* w = hijo<QWidget>(v.get(), control);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Description), descripcion);
}

// The description follows a later tooltip; one the window set stays.
// The column widths the window fitted stay through the reading of the rows
// that a write brings.
void TstRejillaEnlazada::anchosTrasEscribir()
{
    Entorno e;
    // Opened writable, since the test edits a cell and needs the write to reach the table.
    auto v = abrir(e, QStringLiteral("HistoricoPeajes"), QStringLiteral("Peajes"), false);
    QVERIFY(v);
    // Shown and exposed first, so the widths recorded are those the window fitted on screen, not
    // those of an unshown view.
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    auto* rejilla = v->findChild<RejillaEnlazada*>();
    QVERIFY(rejilla && rejilla->model());
    QList<int> anchos;
    for (int c = 0; c < rejilla->model()->columnCount(); ++c)
        anchos << rejilla->columnWidth(c);
    int columna = -1;
    // Exact, case-sensitive field name match; the binding's field index doubles as the model
    // column.
    for (int c = 0; c < rejilla->enlace()->numCampos(); ++c)
        if (rejilla->enlace()->nombreCampo(c) == QLatin1String("CONCEPTO"))
            columna = c;
    QVERIFY(columna >= 0);
    const QModelIndex celda = rejilla->model()->index(0, columna);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    // F2 opens the cell's editor, which takes the focus, so the typing and Return below go to that
    // editor.
    QTest::keyClick(rejilla, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Otro concepto"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QSqlQuery q(kov::bd::principal());
    // Waits until the write reaches the table; the LIKE pattern accepts any stored value ending
    // with the typed text.
    QTRY_VERIFY(q.exec("SELECT count(*) FROM Peajes WHERE CONCEPTO LIKE '%Otro concepto'") && q.next()
                && q.value(0).toInt() == 1);
    // A short pause lets the rows read back after the write be laid out before the widths are
    // compared.
    QTest::qWait(20);
    for (int c = 0; c < rejilla->model()->columnCount(); ++c)
        QCOMPARE(rejilla->columnWidth(c), anchos.at(c));
}

// A list with only a tooltip must describe itself with the tooltip and follow each change to it,
// while a table given its own accessible description must keep that one when its tooltip changes
// later.
void TstRejillaEnlazada::descripcionSigueAlTooltip()
{
    QWidget ventana;
    auto* lista = new QListWidget(&ventana);
    lista->setToolTip("Primera");
    auto* tabla = new QTableView(&ventana);
    tabla->setToolTip("Pista");
    tabla->setAccessibleDescription("Descripción propia");
    ventana.show();
    // Read right after show, before the tooltip changes, so this sets the baseline the later
    // change is checked against.
    QCOMPARE(QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Description), QString("Primera"));
    lista->setToolTip("Segunda");
    QCOMPARE(QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Description), QString("Segunda"));
    tabla->setToolTip("Otra pista");
    QCOMPARE(QAccessible::queryAccessibleInterface(tabla)->text(QAccessible::Description),
             QString("Descripción propia"));
}

// Builds the application object and runs the private slots in order, each data-driven test once
// per row of its _data slot.
QTEST_MAIN(TstRejillaEnlazada)
#include "tst_rejilla_enlazada.moc"
