#include "GuionVentanas.h"
#include "support/Entorno.h"

#include "app/MostrarTabla.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTest>

#include <memory>

using namespace kov;

namespace {

// The consumption table holding one row whose kilometres are `km` (as the
// engine reads it), shown with read-only mode switched off by a click, and
// that row's kilometres cell clicked. An invalid index when any step fails.
QModelIndex abrirCeldaEditable(kovtest::Entorno& e, std::unique_ptr<MostrarTabla>& ventana, const QString& km)
{
    e.sql("DELETE FROM Consumos");
    e.sql(QStringLiteral("INSERT INTO Consumos VALUES (1, '01/01/2004', 50, %1, 50, 'gasoil')").arg(km));
    NombreTablaMostrar = QStringLiteral("Consumos");
    ventana = std::make_unique<MostrarTabla>();
    MostrarTabla& v = *ventana;
    if (!v.cargada())
        return {};
    v.show();
    if (!QTest::qWaitForWindowExposed(&v))
        return {};
    e.dialogos().respuestas.enqueue(ui::vbYes);
    QTest::mouseClick(v.findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura")), Qt::LeftButton);
    if (!v.dbgTabla()->permitirEditar())
        return {};
    e.dialogos().mensajes.clear();
    auto* rejilla = v.dbgTabla();
    const QModelIndex celda = rejilla->model()->index(0, 3);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    return celda;
}

} // namespace

class TstMostrarTabla : public QObject {
    Q_OBJECT
private slots:
    void abrir_data();
    void abrir();
    void modoEdicion();
    void numerosTecleados_data();
    void numerosTecleados();
    void editarSinCambiosGuardaExacto();
    void columnas();
};

void TstMostrarTabla::abrir_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("abre");
    QTest::newRow("como se guardo") << QStringLiteral("DatosURL") << true;
    QTest::newRow("minusculas") << QStringLiteral("datosurl") << true;
    QTest::newRow("mayusculas") << QStringLiteral("DATOSURL") << true;
    QTest::newRow("no existe") << QStringLiteral("NoExiste") << false;
    QTest::newRow("sentencia") << QStringLiteral("select * from log") << false;
    QTest::newRow("inyeccion") << QStringLiteral("log; DROP TABLE log") << false;
    QTest::newRow("vacio") << QString() << false;
}

// Only a table of the database opens, whatever the case of its name; the
// caption keeps the name as the caller wrote it; it opens read-only.
void TstMostrarTabla::abrir()
{
    QFETCH(QString, nombre);
    QFETCH(bool, abre);
    kovtest::Entorno e;
    e.activarLog();
    kovtest::GuionVentanas guion;
    NombreTablaMostrar = nombre;
    bool soloLectura = false;
    int filas = -1;
    QString titulo;
    guion.cuando(QStringLiteral("MostrarTabla"), [&](QDialog* d) {
        auto* v = static_cast<MostrarTabla*>(d);
        titulo = d->windowTitle();
        soloLectura = d->findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"))->isChecked()
                      && !v->dbgTabla()->permitirEditar() && !v->dbgTabla()->permitirAnadir()
                      && !v->dbgTabla()->permitirBorrar() && v->tblTabla()->soloLectura();
        filas = v->tblTabla()->numFilas();
        d->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    });
    const int r = ui::RegistroVentanas::abrir(QStringLiteral("MostrarTabla"));
    QCOMPARE(e.log().last(), QStringLiteral("%1|INFORMACION|Mostrada tabla: %2").arg(e.log().size()).arg(nombre));
    if (abre) {
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(titulo, QStringLiteral("Mostrar tabla ") + nombre);
        QVERIFY(soloLectura);
        QSqlQuery q(bd::principal());
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM DatosURL")) && q.next());
        QCOMPARE(filas, q.value(0).toInt());
        QVERIFY(e.dialogos().mensajes.isEmpty());
    } else {
        QCOMPARE(r, int(QDialog::Rejected));
        QVERIFY(titulo.isEmpty()); // never shown
        QCOMPARE(e.dialogos().textosMensajes(), QStringList{QStringLiteral("ERROR: No existe la tabla %1.").arg(nombre)});
        QVERIFY(bd::nombreTabla(bd::principal(), QStringLiteral("log")).has_value());
    }
}

// Unticking "Solo lectura" asks first: No leaves it read-only and ticked,
// Yes makes the grid editable; edits reach the table.
void TstMostrarTabla::modoEdicion()
{
    kovtest::Entorno e;
    NombreTablaMostrar = QStringLiteral("datosurl");
    MostrarTabla v;
    QVERIFY(v.cargada());
    auto* chk = v.findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"));
    QVERIFY(chk->isChecked());

    e.dialogos().respuestas.enqueue(ui::vbNo);
    chk->click();
    QVERIFY(chk->isChecked());
    QVERIFY(!v.dbgTabla()->permitirEditar());
    QVERIFY(v.tblTabla()->soloLectura());
    const auto& m = e.dialogos().mensajes.last();
    QCOMPARE(m.titulo, QStringLiteral("¡Aviso!"));
    QCOMPARE(m.texto, QStringLiteral("Cualquier modificación incorrecta en la tabla puede\nafectar al correcto "
                                     "funcionamiento de Kovalis.\n\t\t¿Esta seguro?"));
    QCOMPARE(m.botones, ui::Botones::SiNo);
    // Read-only: a typed value is refused.
    QAbstractItemModel* modelo = v.dbgTabla()->model();
    QVERIFY(modelo->rowCount() > 0);
    const QString antes = modelo->index(0, 1).data().toString();
    QVERIFY(!modelo->setData(modelo->index(0, 1), QStringLiteral("cambiado")));

    e.dialogos().respuestas.enqueue(ui::vbYes);
    chk->click();
    QVERIFY(!chk->isChecked());
    QVERIFY(v.dbgTabla()->permitirEditar() && v.dbgTabla()->permitirAnadir() && v.dbgTabla()->permitirBorrar());
    QVERIFY(modelo->setData(modelo->index(0, 1), QStringLiteral("cambiado")));
    v.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec(QStringLiteral("SELECT TITULO FROM DatosURL ORDER BY rowid LIMIT 1")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("cambiado"));
    QVERIFY(antes != QStringLiteral("cambiado"));

    // Ticking it again goes back to read-only without asking.
    MostrarTabla otra;
    const int n = e.dialogos().mensajes.size();
    auto* chk2 = otra.findChild<QCheckBox*>(QStringLiteral("chkModoSoloLectura"));
    e.dialogos().respuestas.enqueue(ui::vbYes);
    chk2->click();
    chk2->click();
    QCOMPARE(e.dialogos().mensajes.size(), n + 1);
    QVERIFY(!otra.dbgTabla()->permitirEditar());
}

void TstMostrarTabla::numerosTecleados_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado"); // what the cell shows afterwards
    QTest::addColumn<QStringList>("mensajes");
    QTest::newRow("punto de miles") << "12.000" << "12000" << QStringList{};
    QTest::newRow("miles y decimales") << "1.000,5" << "1000,5" << QStringList{};
    QTest::newRow("punto decimal solo") << "1.5" << "1,5" << QStringList{};
    QTest::newRow("letras") << "12abc" << "800"
                            << QStringList{"ERROR: El valor \"12abc\" no es válido para el campo KM. Pulse Escape para descartar el cambio."};
}

// With read-only mode off, a number typed with the keys into a numeric cell
// is read as written in Spain and shown with the decimal comma; a text the
// field cannot take is refused, the cell keeps its value and opens again on
// what was typed.
void TstMostrarTabla::numerosTecleados()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(QStringList, mensajes);
    kovtest::Entorno e;
    std::unique_ptr<MostrarTabla> v;
    const QModelIndex celda = abrirCeldaEditable(e, v, QStringLiteral("800"));
    QVERIFY(celda.isValid());
    auto* rejilla = v->dbgTabla();
    QTest::keyClick(rejilla, tecleado.at(0).toLatin1()); // the first key opens the cell's editor
    QPointer<QLineEdit> editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, tecleado.mid(1));
    QCOMPARE(editor->text(), tecleado);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
    QTRY_COMPARE(e.dialogos().textosMensajes(), mensajes);
    if (!mensajes.isEmpty()) {
        // Refused: the cell opens again on the text as typed; Escape gives it up.
        QTRY_VERIFY(rejilla->findChild<QLineEdit*>() && rejilla->findChild<QLineEdit*>()->isVisible());
        QCOMPARE(rejilla->findChild<QLineEdit*>()->text(), tecleado);
        QTest::keyClick(rejilla->findChild<QLineEdit*>(), Qt::Key_Escape);
    }
    QCOMPARE(static_cast<QStyledItemDelegate*>(rejilla->itemDelegateForIndex(celda))->displayText(celda.data(), QLocale()),
             mostrado);
}

// A stored number that needs all 17 digits is put into the cell's editor
// whole: opening the editor and leaving it unchanged stores exactly what
// was there.
void TstMostrarTabla::editarSinCambiosGuardaExacto()
{
    kovtest::Entorno e;
    std::unique_ptr<MostrarTabla> v;
    const QModelIndex celda = abrirCeldaEditable(e, v, QStringLiteral("0.12345678901234566"));
    QVERIFY(celda.isValid());
    auto* rejilla = v->dbgTabla();
    QTest::keyClick(rejilla, Qt::Key_F2);
    QPointer<QLineEdit> editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("0,12345678901234566"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
    QCOMPARE(celda.data(Qt::EditRole).toDouble(), 0.12345678901234566);
    QCOMPARE(e.dialogos().mensajes.size(), 0);
}

// Every column opens wide enough for its texts (the addresses are read in
// full), up to a limit past which a text is cut.
void TstMostrarTabla::columnas()
{
    kovtest::Entorno e;
    NombreTablaMostrar = QStringLiteral("datosurl");
    MostrarTabla v;
    QVERIFY(v.cargada());
    const QAbstractItemModel* modelo = v.dbgTabla()->model();
    const QFontMetrics fm(v.dbgTabla()->font());
    const int maximo = v.AnchoMaximoColumna();
    QVERIFY(maximo > fm.horizontalAdvance(QStringLiteral("https://www.seguroscatalanaoccidente.com/")));
    for (int c = 0; c < modelo->columnCount(); ++c) {
        int necesario = fm.horizontalAdvance(modelo->headerData(c, Qt::Horizontal).toString());
        for (int f = 0; f < modelo->rowCount(); ++f)
            necesario = std::max(necesario, fm.horizontalAdvance(modelo->index(f, c).data().toString()));
        const int ancho = v.dbgTabla()->columnWidth(c);
        QVERIFY2(ancho >= std::min(necesario, maximo), qPrintable(QStringLiteral("columna %1").arg(c)));
        QVERIFY(ancho <= maximo);
    }
}

QTEST_MAIN(TstMostrarTabla)
#include "tst_mostrartabla.moc"
