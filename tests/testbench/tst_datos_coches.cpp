// The car datasheet catalogue: make list and search, the datasheet saved
// byte for byte and printed, deletions with and without read-only mode.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "kit/CatalogoCoches.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "testbench/DatosCoches.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>

using namespace kovtest;
using kov::pruebas::DatosCoches;

namespace {

// Twenty-one columns; makes in table order SEAT, SEAT, FIAT, FIAT, SEAT.
void fixture(Entorno& e)
{
    // The table is dropped and recreated so that every case starts from the same five rows.
    // COLLATE NOCASE on MARCA makes equality on that column ignore case.
    e.sql("DROP TABLE DatosCoches");
    QStringList columnas{"NUMERO INTEGER", "MARCA TEXT COLLATE NOCASE", "MODELO TEXT", "CARROCERIA TEXT",
                         "PUERTAS INTEGER", "PLAZAS INTEGER", "COMBUSTIBLE TEXT", "CILINDRADA INTEGER",
                         "CILINDROS TEXT", "VALVULAS INTEGER", "TURBO TEXT", "POTENCIA REAL", "PAR REAL",
                         "TRACCION TEXT", "CAMBIO TEXT", "MARCHAS INTEGER", "VELMAX REAL", "ACEL REAL",
                         "LONGITUD INTEGER", "ANCHURA INTEGER", "PESO INTEGER"};
    e.sql("CREATE TABLE DatosCoches (" + columnas.join(", ") + ")");
    // Only row 7 fills every column, and PLAZAS is NULL even there. The other four rows set only
    // NUMERO, MARCA and MODELO, leaving the rest NULL.
    e.sql("INSERT INTO DatosCoches VALUES (7, 'SEAT', 'León 2.0 TDI 150 CV', 'Turismo 5 puertas', 5, NULL, 'Diésel', "
          "1968, '4 en línea', 16, 'Turbo', 150, 340.5, 'Delantera', 'Manual', 6, 216, 8.4, 4271, 1816, 1395)");
    e.sql("INSERT INTO DatosCoches (NUMERO, MARCA, MODELO) VALUES (8, 'SEAT', 'Ibiza'), (9, 'FIAT', 'Punto'), "
          "(10, 'FIAT', 'Tipo'), (11, 'SEAT', 'Arona')");
}

// filas counts every row when the make is empty, and otherwise only the rows whose MARCA equals
// the make.
int filas(const QString& marca = {})
{
    QSqlQuery q(kov::bd::principal());
    q.exec(marca.isEmpty() ? QString("SELECT COUNT(*) FROM DatosCoches")
                           : QString("SELECT COUNT(*) FROM DatosCoches WHERE MARCA = '%1'").arg(marca));
    q.next();
    return q.value(0).toInt();
}

QStringList entradas(QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// elegir takes the first exact match, so with two SEAT entries the earlier one is chosen. It then
// runs the search directly rather than through a click.
void elegir(DatosCoches& v, const QString& marca)
{
    auto* l = hijo<QListWidget>(&v, "Marcas");
    l->setCurrentItem(l->findItems(marca, Qt::MatchExactly).first());
    v.ProcesoBuscarMarca();
}

} // namespace

class TstDatosCoches : public QObject {
    Q_OBJECT
private slots:
    void marcasYBusqueda();
    void fichaGuardadaEImpresa();
    void borrados_data();
    void borrados();
    void entradaYSalida();
    void catalogoEntregado();
};

void TstDatosCoches::marcasYBusqueda()
{
    Entorno e;
    fixture(e);
    DatosCoches v;
    auto* l = hijo<QListWidget>(&v, "Marcas");
    // The list is "-ALL-" followed by the makes in table order, with neighbouring repeats merged.
    // The table order SEAT, SEAT, FIAT, FIAT, SEAT therefore gives SEAT, FIAT, SEAT.
    QCOMPARE(entradas(l), (QStringList{"-ALL-", "SEAT", "FIAT", "SEAT"}));
    elegir(v, "FIAT");
    // FIAT matches rows 9 and 10. Column 2 of the first match is MODELO, which holds "Punto".
    QCOMPARE(v.enlace()->numFilas(), 2);
    QCOMPARE(v.enlace()->textoFila(0, 2), QString("Punto"));
    // Row 0 is "-ALL-", and searching on it brings back all five rows.
    l->setCurrentRow(0);
    v.ProcesoBuscarMarca();
    QCOMPARE(v.enlace()->numFilas(), 5);
    QCOMPARE(entradas(l).size(), 4); // the list is built once
    // A make with an apostrophe, typed later, is searched safely.
    e.sql("INSERT INTO DatosCoches (NUMERO, MARCA) VALUES (12, 'D''Arco')");
    // The list is not rebuilt when a search runs, so the new make has to be added to it by hand
    // before it can be chosen.
    l->addItem("D'Arco");
    elegir(v, "D'Arco");
    QCOMPARE(v.enlace()->numFilas(), 1);
    // The keyboard searches as a click does: Enter on an entry, Space on the current one.
    QTest::keyClick(l, Qt::Key_Home);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(v.enlace()->numFilas(), 3);
    // Home returns to "-ALL-", and Space searches on the current entry, giving all six rows now
    // that the D'Arco row exists.
    QTest::keyClick(l, Qt::Key_Home);
    QTest::keyClick(l, Qt::Key_Space);
    QCOMPARE(v.enlace()->numFilas(), 6);
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

void TstDatosCoches::fichaGuardadaEImpresa()
{
    Entorno e;
    fixture(e);
    DatosCoches v;
    // The queued name answers the next save dialog. The file is written under that exact name,
    // with no extension added, which is where the comparison reads it from.
    e.dialogos().ficheros.enqueue(e.fichero("ficha sin extension"));
    v.Toolbar1_ButtonClick("Guardar");
    QCOMPARE(e.leer("ficha sin extension"), golden(("testbench/golden/ficha_datoscoches.txt")));
    v.Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e.dialogos().impresos.size(), 1);
    const QStringList impreso = e.dialogos().impresos.first();
    // The printout has 24 lines: the title comes first and the make appears at index 4.
    QCOMPARE(impreso.size(), 24);
    QCOMPARE(impreso.first(), QString("Datos técnicos"));
    QCOMPARE(impreso.at(4), QString("SEAT"));
    // A cancelled save writes nothing and says nothing.
    e.dialogos().ficheros.enqueue(QString());
    v.Toolbar1_ButtonClick("Guardar");
    QVERIFY(e.dialogos().mensajes.isEmpty());
    // No printer.
    e.dialogos().impresora = false;
    v.Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e.dialogos().ultimoMensaje(), QString("ERROR: No hay ninguna impresora instalada."));
}

void TstDatosCoches::borrados_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<bool>("todos");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("quedan");
    QTest::addColumn<int>("quedanFiat");
    // Each row lists read-only mode, delete-all, the answer, the rows left and the FIAT rows left.
    // A single delete removes one non-FIAT row (5 to 4), while deleting all after searching FIAT
    // removes both FIAT rows (5 to 3). Answering No, or being in read-only mode, leaves all five
    // rows.
    QTest::newRow("uno") << false << false << int(kov::ui::vbYes) << 4 << 2;
    QTest::newRow("uno, No") << false << false << int(kov::ui::vbNo) << 5 << 2;
    QTest::newRow("uno, solo lectura") << true << false << int(kov::ui::vbYes) << 5 << 2;
    QTest::newRow("todos los FIAT") << false << true << int(kov::ui::vbYes) << 3 << 0;
    QTest::newRow("todos, No") << false << true << int(kov::ui::vbNo) << 5 << 2;
    QTest::newRow("todos, solo lectura") << true << true << int(kov::ui::vbYes) << 5 << 2;
}

void TstDatosCoches::borrados()
{
    QFETCH(bool, soloLectura);
    QFETCH(bool, todos);
    QFETCH(int, respuesta);
    QFETCH(int, quedan);
    QFETCH(int, quedanFiat);
    Entorno e;
    fixture(e);
    // -1 switches read-only mode on and 0 switches it off, as the check box state on opening
    // confirms.
    kov::estado().Configuracion.DatosSoloLectura = soloLectura ? -1 : 0;
    DatosCoches v;
    QCOMPARE(hijo<QCheckBox>(&v, "chkModoSoloLectura")->isChecked(), soloLectura);
    if (todos)
        elegir(v, "FIAT");
    // Both questions, if two are asked, receive the same reply.
    e.dialogos().respuestas << respuesta << respuesta;
    if (todos)
        v.BorrarTodosRegistros();
    else
        v.Toolbar1_ButtonClick("Borrar");
    QCOMPARE(filas(), quedan);
    QCOMPARE(filas("FIAT"), quedanFiat);
    // The refusal message appears only after a Yes, so with No the question alone is shown and no
    // refusal follows.
    const bool rechazado = soloLectura && respuesta == kov::ui::vbYes;
    QCOMPARE(e.dialogos().ultimoMensaje() == "ERROR: Modo solo lectura activado.", rechazado);
}

void TstDatosCoches::entradaYSalida()
{
    Entorno e;
    e.activarLog();
    {
        // The window is destroyed at the end of this block, before the log is read.
        DatosCoches v;
        v.Toolbar1_ButtonClick("AcercaDe");
        v.Toolbar1_ButtonClick("Salir");
    }
    QCOMPARE(entradasLog(e), (QStringList{"INFORMACION|Entrada a base de datos de coches",
                                          "INFORMACION|Salida de base de datos de coches"}));
    // Only AcercaDe shows a message; Salir shows none.
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"Base de datos de coches. Version 1.0"});
}

// The delivered catalogue: at least 40 models and 20 columns; opened through
// the opener from a located database, the window binds to that file.
void TstDatosCoches::catalogoEntregado()
{
    // No fixture is run here, so the window opens on the delivered DatosCoches table.
    Entorno e;
    DatosCoches v;
    QVERIFY(v.enlace()->numFilas() >= 40);
    QVERIFY(v.enlace()->numCampos() >= 20);
    QCOMPARE(v.enlace()->baseDatos(), kov::bd::rutaPorDefecto());
}

QTEST_MAIN(TstDatosCoches)
#include "tst_datos_coches.moc"
