// The bench window: load, filters and make search through the lists, sorts,
// printing through the seam, deletion, the record window (read-only on and
// off, a refused value), the two-car comparison and the keyboard.
#include "ControlesPrueba.h"
#include "DatosRaros.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/MostrarComparacion.h"
#include "testbench/MostrarRegistro.h"
#include "testbench/Pruebas.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

using namespace kovtest;
using kov::pruebas::Pruebas;

namespace {

void fixture(Entorno& e)
{
    e.sql("DELETE FROM Pruebas");
    e.sql("INSERT INTO Pruebas ([NºPRUEBA], MARCA, MODELO, POTENCIAOFICIAL, VELMAXOFICIAL, ACEL0100KM, ACEL0400M, "
          "CONSUMOCARRETERA, CONSUMOAUTOPISTA, CONSUMOCIUDAD, COMBUSTIBLE, TIPO) VALUES "
          "(1, 'Seat', 'León', 100, 180, 8.5, NULL, 6.5, 7.25, NULL, 'GASOLINA', 'COMPACTO'),"
          "(2, 'SEAT', 'Ibiza', 120, 190, 9, 16.5, 6.5, NULL, 5, 'DIESEL', 'UTILITARIO'),"
          "(3, 'O''Neil', 'Uno', 150, 200, 10, NULL, NULL, NULL, NULL, NULL, 'BERLINA')");
}

QVariant celda(int prueba, const char* columna)
{
    QSqlQuery q(kov::bd::principal());
    q.exec(QString("SELECT %1 FROM Pruebas WHERE [NºPRUEBA] = %2").arg(columna).arg(prueba));
    if (!q.next())
        return QVariant("<no existe>");
    return q.value(0).isNull() ? QVariant() : q.value(0);
}

QStringList marcas(Pruebas& v)
{
    auto* l = hijo<QListWidget>(&v, "lstMarcas");
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

void elegirMarca(Pruebas& v, const QString& marca)
{
    auto* l = hijo<QListWidget>(&v, "lstMarcas");
    l->setCurrentItem(l->findItems(marca, Qt::MatchExactly).first());
    v.ProcesoBuscarMarca();
}


// A choice in the bench window made as a user makes it: "orden:ACCIÓN" (an
// entry of "Ordenar por"), "marca:MARCA" (a click on the make, then Enter),
// "filtro" (Down on the fuel list: "Diesel").
void elegir(Pruebas& v, const QString& eleccion)
{
    if (eleccion.startsWith("orden:")) {
        hijo<QAction>(&v, eleccion.mid(6))->trigger();
    } else if (eleccion.startsWith("marca:")) {
        auto* l = hijo<QListWidget>(&v, "lstMarcas");
        QListWidgetItem* item = l->findItems(eleccion.mid(6), Qt::MatchExactly).value(0);
        QVERIFY(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
        QTest::keyClick(l, Qt::Key_Return);
    } else if (eleccion == "filtro") {
        auto* c = hijo<QComboBox>(&v, "cbMuestraPrueba");
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, Qt::Key_Down);
    }
}

// A new row typed on the grid's new-row line (its make) and not stored yet:
// its NºPRUEBA is missing.
void filaNuevaSinGuardar(Pruebas& v)
{
    auto* g = v.rejilla();
    const QModelIndex ultima = g->model()->index(g->model()->rowCount() - 1, 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(ultima).center());
    QTest::keyClick(g, Qt::Key_Down); // on the new line's first field
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_F2);
    QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor && g->isAncestorOf(editor));
    QTest::keyClicks(editor, "Nueva");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible());
}

} // namespace

class TstBancoPruebas : public QObject {
    Q_OBJECT
private slots:
    void carga();
    void tablaVacia();
    void filtrosOrdenesEImpresion();
    void borrar_data();
    void borrar();
    void registro_data();
    void registro();
    void registroSoloLoCambiado_data();
    void registroSoloLoCambiado();
    void registroIntro_data();
    void registroIntro();
    void comparacion();
    void celdaRejilla_data();
    void celdaRejilla();
    void teclado();
    void eleccionConFilaNueva_data();
    void eleccionConFilaNueva();
    void salirDelRegistro_data();
    void salirDelRegistro();
};

void TstBancoPruebas::carga()
{
    Entorno e;
    e.activarLog();
    fixture(e);
    Pruebas v;
    QCOMPARE(texto(&v, "lblNpruebas"), QString("3"));
    QCOMPARE(marcas(v), (QStringList{"- ALL -", "O'Neil", "SEAT", "Seat"}));
    QCOMPARE(hijo<QComboBox>(&v, "cbMuestraPrueba")->currentText(), QString("Ambos"));
    QCOMPARE(hijo<QComboBox>(&v, "cbAceleracion1000")->currentText(), QString("- ALL -"));
    QCOMPARE(describirBarra(&v), QString("Salir=Salir de la gestion de base de datos|Calcular=Calcular datos|"
                                         "Imprimir=Imprimir tabla de base de datos|Borrar=Borrar registro actual|"
                                         "Ayuda=Ayuda de la aplicacion|AcercaDe=Muestra informacion acerca de la "
                                         "aplicacion"));
    QVERIFY(hijo<QAction>(&v, "menuOrdenarNºRegistro")->isChecked());
    v.Toolbar1_ButtonClick("Calcular");
    v.Toolbar1_ButtonClick("AcercaDe");
    v.Toolbar1_ButtonClick("Salir");
    QCOMPARE(e.dialogos().textosMensajes(), QStringList{"Banco de pruebas. Version 1.5"});
    QCOMPARE(entradasLog(e), (QStringList{"INFORMACION|Entrada a banco de pruebas",
                                          "INFORMACION|Salida de banco de pruebas"}));
}

void TstBancoPruebas::tablaVacia()
{
    Entorno e;
    e.sql("DELETE FROM Pruebas");
    GuionVentanas guion;
    Pruebas v;
    QCOMPARE(texto(&v, "lblNpruebas"), QString("0"));
    QCOMPARE(marcas(v), QStringList{"- ALL -"});
    v.dbgHistorico_DblClick();
    v.menuCompararCoches_Click();
    v.dbgHistorico_DblClick();
    QVERIFY(guion.abiertas.isEmpty());
    v.ProcesoImprimir();
    QCOMPARE(e.dialogos().impresos.first(), (QStringList{" Historico de consumo", " ", " "}));
    // Nothing selected in the make list.
    v.ProcesoBuscarMarca();
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QString("ERROR: Primero tiene que introducir una marca de coches por la que buscar."));
}

void TstBancoPruebas::filtrosOrdenesEImpresion()
{
    Entorno e;
    fixture(e);
    Pruebas v;
    v.elegirFiltro(0, 1); // Diesel
    QCOMPARE(texto(&v, "lblNpruebas"), QString("1"));
    v.elegirFiltro(2, 2); // 100<P<150: any fuel; the fuel list keeps its choice
    QCOMPARE(texto(&v, "lblNpruebas"), QString("1"));
    QCOMPARE(hijo<QComboBox>(&v, "cbMuestraPrueba")->currentText(), QString("Diesel"));
    v.ProcesoImprimir();
    QCOMPARE(e.dialogos().impresos.last(),
             (QStringList{" Historico de consumo", " ", "SEAT\tIbiza\t120\t190\t\t9\t16,5\t\t\t\t6,5\t\t5\tDIESEL", " "}));
    // A sort shows every row again; the count keeps the filtered figure.
    hijo<QAction>(&v, "menuOrdenarModelo")->trigger();
    QCOMPARE(v.enlace()->numFilas(), 3);
    QCOMPARE(texto(&v, "lblNpruebas"), QString("1"));
    QVERIFY(!hijo<QAction>(&v, "menuOrdenarNºRegistro")->isChecked());
    QVERIFY(hijo<QAction>(&v, "menuOrdenarModelo")->isChecked());
    QCOMPARE(v.enlace()->textoFila(0, 2), QString("Ibiza"));
    // The make search: the listed spelling goes in upper case, both match.
    elegirMarca(v, "Seat");
    QCOMPARE(texto(&v, "lblNpruebas"), QString("2"));
    elegirMarca(v, "O'Neil");
    QCOMPARE(texto(&v, "lblNpruebas"), QString("1"));
    v.ProcesoImprimir();
    QCOMPARE(e.dialogos().impresos.last().at(2), QString("O'Neil\tUno\t150\t200\t\t10\t\t\t\t\t\t\t\t"));
    elegirMarca(v, "- ALL -");
    QCOMPARE(texto(&v, "lblNpruebas"), QString("3"));
    e.dialogos().impresora = false;
    v.Toolbar1_ButtonClick("Imprimir");
    QCOMPARE(e.dialogos().ultimoMensaje(), QString("ERROR: No hay ninguna impresora instalada."));
}

void TstBancoPruebas::borrar_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("quedan");
    QTest::newRow("si") << false << int(kov::ui::vbYes) << 2;
    QTest::newRow("no") << false << int(kov::ui::vbNo) << 3;
    QTest::newRow("solo lectura") << true << int(kov::ui::vbYes) << 3;
}

void TstBancoPruebas::borrar()
{
    QFETCH(bool, soloLectura);
    QFETCH(int, respuesta);
    QFETCH(int, quedan);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = soloLectura ? -1 : 0;
    Pruebas v;
    QCOMPARE(hijo<QCheckBox>(&v, "chkModoSoloLectura")->isChecked(), soloLectura);
    e.dialogos().respuestas << respuesta;
    v.Toolbar1_ButtonClick("Borrar");
    QSqlQuery q(kov::bd::principal());
    QVERIFY(q.exec("SELECT COUNT(*) FROM Pruebas") && q.next());
    QCOMPARE(q.value(0).toInt(), quedan);
    QCOMPARE(e.dialogos().mensajes.first().titulo, QString("          Va a borrar el registro actual. "));
    QCOMPARE(e.dialogos().mensajes.size(), soloLectura ? 2 : 1);
    QCOMPARE(texto(&v, "lblNpruebas"), QString("3")); // not recounted
}

void TstBancoPruebas::registro_data()
{
    QTest::addColumn<bool>("soloLectura");
    QTest::addColumn<QString>("potencia");
    QTest::addColumn<QVariant>("potenciaGuardada");
    QTest::addColumn<QVariant>("modeloGuardado");
    QTest::addColumn<QVariant>("carreteraGuardada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("aplicar") << false << "105,5" << QVariant(105.5) << QVariant() << QVariant(851.5) << QString();
    QTest::newRow("valor rechazado") << false << "mucha" << QVariant(100.0) << QVariant("León") << QVariant(6.5)
                                     << "ERROR: El valor \"mucha\" no es válido para el campo Potencia; el registro "
                                        "no se ha modificado.";
    QTest::newRow("solo lectura") << true << "105,5" << QVariant(100.0) << QVariant("León") << QVariant(6.5)
                                  << "ERROR: Modo solo lectura activado.";
}

// The record: filled from the current test, null boxes empty; the petrol
// price for "GASOLINA"; "Aplicar cambios" writes every box or nothing.
void TstBancoPruebas::registro()
{
    QFETCH(bool, soloLectura);
    QFETCH(QString, potencia);
    QFETCH(QVariant, potenciaGuardada);
    QFETCH(QVariant, modeloGuardado);
    QFETCH(QVariant, carreteraGuardada);
    QFETCH(QString, mensaje);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = soloLectura ? -1 : 0;
    kov::estado().Configuracion.PrecioGasolina = "131";
    kov::estado().Configuracion.PrecioGasoil = "119";
    GuionVentanas guion;
    Pruebas v;
    QStringList visto, tabulador;
    QString ultimo;
    bool habilitadas = true, aplicarTrasCargar = true, aplicarTrasConvertir = false;
    guion.cuando("MostrarRegistro", [&](QDialog* d) {
        // The boxes in the order the tab key reaches them, from "Potencia en banco".
        QWidget* w = hijo<QLineEdit>(d, "txtPotenciaBanco");
        for (int i = 0; i < 200 && tabulador.size() < 3; ++i, w = w->nextInFocusChain())
            if (w->objectName().startsWith("txt") && !tabulador.contains(w->objectName()))
                tabulador << w->objectName();
        visto << texto(d, "txtMarca") << texto(d, "txtAceleracion0_400") << texto(d, "txtConsumoAutopista")
              << hijo<QComboBox>(d, "txtCombustible")->currentText();
        // Read-only: boxes that refuse edits yet are reached and read out.
        auto* modelo = hijo<QLineEdit>(d, "txtModelo");
        habilitadas = !modelo->isReadOnly() && modelo->isEnabled();
        QVERIFY(modelo->isEnabled());
        QVERIFY(hijo<QComboBox>(d, "txtCombustible")->isEnabled());
        auto* aplicar = hijo<QPushButton>(d, "cmdAplicar");
        aplicarTrasCargar = aplicar->isEnabled();
        pulsar(d, "menuConvertirConsumosCostes");
        aplicarTrasConvertir = aplicar->isEnabled();
        visto << texto(d, "txtConsumoCarretera") << texto(d, "txtConsumoCiudad");
        escribir(d, "txtModelo", "");
        escribir(d, "txtPotenciaOficial", potencia);
        static_cast<kov::pruebas::MostrarRegistro*>(d)->AplicarCambios();
        QCOMPARE(aplicar->isEnabled(), !mensaje.isEmpty());
        QVERIFY(d->isVisible()); // the window stays open after applying
        ultimo = e.dialogos().ultimoMensaje();
        if (!mensaje.isEmpty() && !soloLectura)
            e.dialogos().respuestas.enqueue(kov::ui::vbNo); // left with the refused edit, not applied
    });
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 0));
    v.dbgHistorico_DblClick();
    QCOMPARE(guion.abiertas, QStringList{"MostrarRegistro"});
    QCOMPARE(visto, (QStringList{"Seat", "", "7,25", "GASOLINA", "851,5", ""}));
    QCOMPARE(habilitadas, !soloLectura);
    QCOMPARE(tabulador, (QStringList{"txtPotenciaBanco", "txtCombustible", "txtAceleracion0_100"}));
    QVERIFY(!aplicarTrasCargar);
    QVERIFY(aplicarTrasConvertir);
    // The empty city box was left as it was and the user told why.
    QVERIFY(e.dialogos().textosMensajes().first().contains("Ciudad: sin dato"));
    QCOMPARE(celda(1, "POTENCIAOFICIAL"), potenciaGuardada);
    QCOMPARE(celda(1, "MODELO"), modeloGuardado);
    QCOMPARE(celda(1, "CONSUMOCARRETERA"), carreteraGuardada);
    QCOMPARE(celda(1, "TIPO"), QVariant("COMPACTO"));
    QCOMPARE(ultimo, mensaje.isEmpty() ? e.dialogos().textosMensajes().first() : mensaje);
}

void TstBancoPruebas::registroSoloLoCambiado_data()
{
    QTest::addColumn<QString>("caja");     // typed into, at its end
    QTest::addColumn<QString>("tecleado"); // "\b" is Backspace, "^" Ctrl+A
    QTest::addColumn<QString>("columna");  // the one column that changes ("" none)
    QTest::addColumn<QString>("guardado"); // its stored value afterwards, as SQL
    QTest::newRow("marca tecleada y borrada") << "txtMarca" << "x\b" << "" << "";
    QTest::newRow("combustible tecleado y borrado") << "txtCombustible" << "x\b" << "" << "";
    QTest::newRow("solo la potencia") << "txtPotenciaOficial" << "^105,5"
                                      << "POTENCIAOFICIAL" << "105.5";
}

// "Aplicar cambios" writes the boxes whose text changed and nothing else:
// empty texts stay empty, and doubles of 17 digits, subnormal or past 2^53
// keep their bits.
void TstBancoPruebas::registroSoloLoCambiado()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    Entorno e;
    e.sql("DELETE FROM Pruebas");
    e.sql("INSERT INTO Pruebas VALUES (1, '', '', 0.12345678901234566, 4.9406564584124654e-324, "
          "89236767995812560.0, 1234567890123456.5, NULL, 9007199254740993.0, 1.7976931348623157e308, "
          "-2.2250738585072014e-308, 2147483648, 6.5, 0.1, '', 'COMPACTO')");
    e.sql("CREATE TABLE esperada AS SELECT * FROM Pruebas");
    if (!columna.isEmpty())
        e.sql(QStringLiteral("UPDATE esperada SET %1 = %2").arg(columna, guardado));
    const QStringList esperada = kovtest::instantanea(kov::bd::principal(), "esperada");
    kov::estado().Configuracion.DatosSoloLectura = 0;
    GuionVentanas guion;
    Pruebas v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    guion.cuando("MostrarRegistro", [&](QDialog* d) {
        QWidget* w = hijo<QWidget>(d, caja);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            w = combo->lineEdit();
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_End);
        for (const QChar c : tecleado) {
            if (c == u'\b')
                QTest::keyClick(w, Qt::Key_Backspace);
            else if (c == u'^')
                QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClicks(w, QString(c));
        }
        auto* aplicar = hijo<QPushButton>(d, "cmdAplicar");
        QVERIFY(aplicar->isEnabled());
        QTest::mouseClick(aplicar, Qt::LeftButton);
    });
    auto* rejilla = v.rejilla();
    const QPoint punto = rejilla->visualRect(rejilla->model()->index(0, 1)).center();
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, punto);
    QCOMPARE(guion.abiertas, QStringList{"MostrarRegistro"});
    QCOMPARE(e.dialogos().textosMensajes(), QStringList());
    QCOMPARE(kovtest::instantanea(kov::bd::principal(), "Pruebas"), esperada);
}

// Select, select, compare: each car at its own fuel's price; the same row
// twice compares the test with itself; afterwards a double-click opens the
// record again.
void TstBancoPruebas::registroIntro_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::addColumn<QString>("siguiente"); // the box Enter moves to
    QTest::addColumn<QString>("boton");     // then clicked
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QStringList>("mensajes");
    const QStringList pregunta{kov::pruebas::kPreguntaCambiosSinAplicar};
    const int intro = Qt::Key_Return, numerico = Qt::Key_Enter, nada = Qt::NoModifier, teclado = Qt::KeypadModifier;
    QTest::newRow("autopista, aplicar") << "txtConsumoAutopista" << intro << nada << "txtConsumoCiudad" << "cmdAplicar"
                                        << "CONSUMOAUTOPISTA" << QVariant(5.1) << QStringList();
    QTest::newRow("autopista, intro numerico, aplicar")
        << "txtConsumoAutopista" << numerico << teclado << "txtConsumoCiudad" << "cmdAplicar" << "CONSUMOAUTOPISTA"
        << QVariant(5.1) << QStringList();
    QTest::newRow("combustible, aplicar") << "txtCombustible" << intro << nada << "txtAceleracion0_100" << "cmdAplicar"
                                          << "COMBUSTIBLE" << QVariant("5,1") << QStringList();
    // "Aceptar" leaves without applying, once the question is answered No.
    QTest::newRow("autopista, aceptar sin aplicar") << "txtConsumoAutopista" << intro << nada << "txtConsumoCiudad"
                                                    << "cmdAceptar" << "CONSUMOAUTOPISTA" << QVariant(7.25)
                                                    << pregunta;
}

// Enter in a box of the record window moves on to the next box: the window
// stays open with what was typed, which "Aplicar cambios" stores; "Aceptar"
// still leaves without applying.
void TstBancoPruebas::registroIntro()
{
    QFETCH(QString, caja);
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    QFETCH(QString, siguiente);
    QFETCH(QString, boton);
    QFETCH(QString, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QStringList, mensajes);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = 0;
    e.dialogos().respuestas.enqueue(kov::ui::vbNo); // to the question, where one is asked
    GuionVentanas guion;
    Pruebas v;
    bool abierta = false, abiertaTrasBoton = true;
    QString foco;
    guion.cuando("MostrarRegistro", [&](QDialog* d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        hijo<QWidget>(d, caja)->setFocus(Qt::TabFocusReason);
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QStringLiteral("5,1"));
        QTest::keyClick(w, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
        abierta = d->isVisible();
        foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QTest::mouseClick(hijo<QPushButton>(d, boton), Qt::LeftButton);
        abiertaTrasBoton = d->isVisible();
    });
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 0));
    v.dbgHistorico_DblClick();
    QCOMPARE(guion.abiertas, QStringList{"MostrarRegistro"});
    QVERIFY(abierta);
    QCOMPARE(foco, siguiente);
    QCOMPARE(abiertaTrasBoton, boton == QLatin1String("cmdAplicar"));
    QCOMPARE(celda(1, qPrintable(columna)), guardado);
    QCOMPARE(e.dialogos().textosMensajes(), mensajes);
}

void TstBancoPruebas::comparacion()
{
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.PrecioGasolina = "131";
    kov::estado().Configuracion.PrecioGasoil = "119";
    GuionVentanas guion;
    Pruebas v;
    QStringList coche1, coche2;
    guion.cuando("MostrarComparacion", [&](QDialog* d) {
        for (int k : {1, 6, 7, 11, 12, 13, 14}) {
            coche1 << texto(d, QString("Label1%1").arg(k, 2, 10, QChar('0')));
            coche2 << texto(d, QString("Label2%1").arg(k, 2, 10, QChar('0')));
        }
        pulsar(d, "menuConvertirConsumosCostes");
        coche1 << texto(d, "Label111");
        coche2 << texto(d, "Label211");
        pulsar(d, "menuConvertirCostesConsumos");
        coche1 << texto(d, "Label111") << texto(d, "Label101");
        coche2 << texto(d, "Label211");
    });
    v.Toolbar1_ButtonClick("AcercaDe"); // nothing to do with the picks
    hijo<QAction>(&v, "menuCompararCoches")->trigger();
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 0));
    v.dbgHistorico_DblClick();
    v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(1, 0));
    v.dbgHistorico_DblClick();
    QCOMPARE(guion.abiertas, QStringList{"MostrarComparacion"});
    QCOMPARE(coche1, (QStringList{"Seat", "8,5", "-", "6,5", "7,25", "-", "GASOLINA", "851,5", "6,5", "Seat"}));
    QCOMPARE(coche2, (QStringList{"SEAT", "9", "16,5", "6,5", "", "5", "DIESEL", "773,5", "6,5"}));
    QCOMPARE(e.dialogos().textosMensajes(),
             (QStringList{"Banco de pruebas. Version 1.5", "Seleccione dos coches para establecer la comparacion.",
                          "Registro seleccionado, por favor seleccione otro"}));
    // Normal mode again; then the same row twice compares it with itself.
    v.dbgHistorico_DblClick();
    QCOMPARE(guion.abiertas.last(), QString("MostrarRegistro"));
    guion.cuando("MostrarComparacion", [&](QDialog* d) { coche2 = {texto(d, "Label201"), texto(d, "Label101")}; });
    v.menuCompararCoches_Click();
    v.dbgHistorico_DblClick();
    v.dbgHistorico_DblClick();
    QCOMPARE(coche2, (QStringList{"SEAT", "SEAT"}));
}

void TstBancoPruebas::celdaRejilla_data()
{
    QTest::addColumn<int>("columna"); // 3 POTENCIAOFICIAL (REAL), 0 NºPRUEBA (INTEGER)
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QStringList>("mensajes");
    const auto rechazo = [](const char* t) {
        return QStringList{QString("ERROR: El valor \"%1\" no es válido para el campo POTENCIAOFICIAL. Pulse Escape para descartar el cambio.").arg(t)};
    };
    QTest::newRow("coma decimal") << 3 << "105,5" << QVariant(105.5) << QStringList();
    QTest::newRow("punto de miles") << 3 << "12.000" << QVariant(12000.0) << QStringList();
    QTest::newRow("miles y decimales") << 3 << "1.000,5" << QVariant(1000.5) << QStringList();
    QTest::newRow("punto decimal solo") << 3 << "1.5" << QVariant(1.5) << QStringList();
    QTest::newRow("vacia") << 3 << "" << QVariant() << QStringList();
    QTest::newRow("rechazado") << 3 << "mucha" << QVariant(100.0) << rechazo("mucha");
    QTest::newRow("letras tras el numero") << 3 << "12abc" << QVariant(100.0) << rechazo("12abc");
    QTest::newRow("mal agrupado") << 3 << "1.00.000" << QVariant(100.0) << rechazo("1.00.000");
    // A whole-number field takes whole numbers only: decimals are refused, never rounded.
    const QStringList soloEnteros{"ERROR: No se ha guardado el campo NºPRUEBA: el campo solo admite números enteros. Pulse Escape para descartar el cambio."};
    QTest::newRow("entero: decimales") << 0 << "7,5" << QVariant(1) << soloEnteros;
    QTest::newRow("entero: decimales con punto") << 0 << "366.7" << QVariant(1) << soloEnteros;
    QTest::newRow("entero: punto de miles") << 0 << "12.000" << QVariant(12000) << QStringList();
    QTest::newRow("entero: con coma y sin decimales") << 0 << "7,0" << QVariant(7) << QStringList();
}

// A number typed with the keys into a grid cell, then Enter: read as written
// in Spain; a text a numeric column cannot take is refused, the cell keeps
// its value and opens again on what was typed.
void TstBancoPruebas::celdaRejilla()
{
    QFETCH(int, columna);
    QFETCH(QString, tecleado);
    QFETCH(QVariant, guardado);
    QFETCH(QStringList, mensajes);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = 0;
    Pruebas v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* rejilla = v.rejilla();
    // A click on the cell to its right, then Left (the first cell is current already).
    const QModelIndex celda = rejilla->model()->index(0, columna);
    const QModelIndex derecha = rejilla->model()->index(0, columna + 1);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(derecha).center());
    QTest::keyClick(rejilla, Qt::Key_Left);
    QCOMPARE(rejilla->currentIndex(), celda);
    QTest::keyClick(rejilla, Qt::Key_F2);
    QPointer<QLineEdit> editor = rejilla->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, tecleado);
    QCOMPARE(editor->text(), tecleado);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible()); // the cell is left
    QTRY_COMPARE(e.dialogos().textosMensajes(), mensajes);
    if (!mensajes.isEmpty()) {
        // Refused: the cell opens again on the text as typed; Escape gives it up.
        QTRY_VERIFY(rejilla->findChild<QLineEdit*>() && rejilla->findChild<QLineEdit*>()->isVisible());
        auto* otra = rejilla->findChild<QLineEdit*>();
        QCOMPARE(otra->text(), tecleado);
        QCOMPARE(rejilla->currentIndex(), celda);
        QTest::keyClick(otra, Qt::Key_Escape);
    }
    // What is stored in the first row (by insertion), of its type.
    const auto guardada = [columna] {
        QSqlQuery q(kov::bd::principal());
        q.exec(QString("SELECT %1 FROM Pruebas ORDER BY rowid LIMIT 1").arg(columna == 0 ? "[NºPRUEBA]" : "POTENCIAOFICIAL"));
        return q.next() ? q.value(0) : QVariant("<no existe>");
    };
    if (guardado.isNull()) {
        QTRY_VERIFY(guardada().isNull());
    } else {
        QTRY_COMPARE(guardada().toDouble(), guardado.toDouble());
        QCOMPARE(guardada().typeId() == QMetaType::LongLong, guardado.typeId() == QMetaType::Int);
    }
    v.close();
}

// The keyboard does what the mouse does: Enter on a row opens its record
// or makes a comparison pick, Enter or Space
// on the make list searches; the grid's new-row line opens nothing.
void TstBancoPruebas::teclado()
{
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = 0;
    GuionVentanas guion;
    QStringList vistos;
    guion.cuando("MostrarRegistro", [&](QDialog* d) { vistos << texto(d, "txtMarca"); });
    guion.cuando("MostrarComparacion",
                 [&](QDialog* d) { vistos << texto(d, "Label101") + " / " + texto(d, "Label201"); });
    Pruebas v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* rejilla = v.rejilla();
    const QModelIndex celda = rejilla->model()->index(1, 2);
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(celda).center());
    QTest::keyClick(rejilla, Qt::Key_Return);
    QCOMPARE(vistos, QStringList{"SEAT"});

    // "Comparar coches", then the two picks with Enter.
    hijo<QAction>(&v, "menuCompararCoches")->trigger();
    QTest::keyClick(rejilla, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(rejilla, Qt::Key_Up);
    QTest::keyClick(rejilla, Qt::Key_Return);
    QCOMPARE(vistos, (QStringList{"SEAT", "SEAT / Seat"}));
    QCOMPARE(e.dialogos().textosMensajes(), (QStringList{"Seleccione dos coches para establecer la comparacion.",
                                                         "Registro seleccionado, por favor seleccione otro"}));

    // The make list: Enter on the entry the arrows reach, Space on one that is current but not selected.
    auto* lista = hijo<QListWidget>(&v, "lstMarcas");
    QTest::keyClick(lista, Qt::Key_Down); // the first key only makes the first entry current
    QTest::keyClick(lista, Qt::Key_End);
    QTest::keyClick(lista, Qt::Key_Return);
    QCOMPARE(texto(&v, "lblNpruebas"), QString("2"));
    lista->clearSelection();
    lista->selectionModel()->setCurrentIndex(lista->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    QTest::keyClick(lista, Qt::Key_Space);
    QCOMPARE(texto(&v, "lblNpruebas"), QString("1"));
    QVERIFY(lista->currentItem()->isSelected());
    QTest::keyClick(lista, Qt::Key_Home);
    QTest::keyClick(lista, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(texto(&v, "lblNpruebas"), QString("3"));
    QCOMPARE(e.dialogos().mensajes.size(), 2);

    // Down on the last row makes the new-row line: neither Enter nor a double-click opens it.
    rejilla->setCurrentIndex(rejilla->model()->index(2, 2));
    QTest::keyClick(rejilla, Qt::Key_Down);
    QCOMPARE(rejilla->currentIndex().row(), 3);
    QTest::keyClick(rejilla, Qt::Key_Return);
    QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->currentIndex()).center());
    QCOMPARE(guion.abiertas, (QStringList{"MostrarRegistro", "MostrarComparacion"}));
    QCOMPARE(e.dialogos().mensajes.size(), 2);
}

void TstBancoPruebas::eleccionConFilaNueva_data()
{
    QTest::addColumn<QString>("antes");      // a choice made first ("" none)
    QTest::addColumn<QString>("eleccion");   // made with a new row typed and not stored
    QTest::addColumn<int>("respuesta");      // to "¿Descartarla?"
    QTest::addColumn<QString>("orden");      // the entry of "Ordenar por" ticked afterwards
    QTest::addColumn<QString>("marca");      // the make selected afterwards ("" none)
    QTest::addColumn<QString>("combustible"); // the fuel list's entry afterwards
    QTest::addColumn<int>("filas");          // the stored tests shown, and their count
    QTest::addColumn<QString>("primerModelo");
    using kov::ui::vbNo, kov::ui::vbYes;
    QTest::newRow("Ordenar por, No") << "orden:menuOrdenarModelo" << "orden:menuOrdenarMarca" << vbNo
                                     << "menuOrdenarModelo" << "" << "Ambos" << 3 << "Ibiza";
    QTest::newRow("Buscar marca, No") << "marca:SEAT" << "marca:O'Neil" << vbNo << "menuOrdenarNºRegistro"
                                      << "SEAT" << "Ambos" << 2 << "León";
    QTest::newRow("filtro, No") << "" << "filtro" << vbNo << "menuOrdenarNºRegistro" << "" << "Ambos" << 3
                                << "León";
    QTest::newRow("Buscar marca, Sí") << "marca:SEAT" << "marca:O'Neil" << vbYes << "menuOrdenarNºRegistro"
                                      << "O'Neil" << "Ambos" << 1 << "Uno";
}

// A choice that reads the rows again, made while a new row waits unstored,
// asks whether to give the row up. "No" keeps the row and the rows shown,
// and the choice is put back as it was: the order ticked, the make
// selected and the fuel list show what is in force. "Nº de pruebas" counts
// stored tests only, also once the row is given up with Escape; turning
// read-only afterwards reads the rows with what is in force, asking nothing.
void TstBancoPruebas::eleccionConFilaNueva()
{
    QFETCH(QString, antes);
    QFETCH(QString, eleccion);
    QFETCH(int, respuesta);
    QFETCH(QString, orden);
    QFETCH(QString, marca);
    QFETCH(QString, combustible);
    QFETCH(int, filas);
    QFETCH(QString, primerModelo);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = 0;
    Pruebas v;
    v.show();
    QApplication::setActiveWindow(&v);
    QVERIFY(QTest::qWaitForWindowActive(&v));
    elegir(v, antes);
    filaNuevaSinGuardar(v);
    e.dialogos().respuestas.enqueue(respuesta);
    elegir(v, eleccion);
    const auto preguntas = [&] {
        return e.dialogos().textosMensajes().filter(QRegularExpression("^La fila nueva no se ha guardado: .*¿Descartarla\\?$"));
    };
    QCOMPARE(preguntas().size(), 1);
    const auto comprobar = [&] {
        QStringList marcadas;
        for (QAction* a : hijo<QMenu>(&v, "menuOrdenar")->actions())
            if (a->isChecked())
                marcadas << a->objectName();
        QCOMPARE(marcadas, QStringList{orden});
        QStringList elegidas;
        for (QListWidgetItem* i : hijo<QListWidget>(&v, "lstMarcas")->selectedItems())
            elegidas << i->text();
        QCOMPARE(elegidas, marca.isEmpty() ? QStringList() : QStringList{marca});
        QCOMPARE(hijo<QComboBox>(&v, "cbMuestraPrueba")->currentText(), combustible);
        QCOMPARE(texto(&v, "lblNpruebas"), QString::number(filas));
        QCOMPARE(v.enlace()->textoFila(0, 2), primerModelo);
    };
    comprobar();
    QCOMPARE(v.NumReg(), filas);
    // Escape gives the row up: the count stays.
    auto* g = v.rejilla();
    g->setFocus(Qt::TabFocusReason);
    QTest::keyClick(g, Qt::Key_Escape);
    QTRY_COMPARE(v.enlace()->numFilas(), filas);
    comprobar();
    // Read-only: the rows read with the filter and order in force, no question.
    QTest::mouseClick(hijo<QCheckBox>(&v, "chkModoSoloLectura"), Qt::LeftButton);
    QVERIFY(hijo<QCheckBox>(&v, "chkModoSoloLectura")->isChecked());
    QCOMPARE(v.enlace()->numFilas(), filas);
    comprobar();
    QCOMPARE(preguntas().size(), 1);
    QSqlQuery q(kov::bd::principal());
    QVERIFY(q.exec("SELECT COUNT(*) FROM Pruebas") && q.next());
    QCOMPARE(q.value(0).toInt(), 3);
    v.close();
}

void TstBancoPruebas::salirDelRegistro_data()
{
    QTest::addColumn<QString>("salida");  // "Escape", "menuSalir" or "Aceptar"
    QTest::addColumn<bool>("convertir");  // "Convertir consumos en costes" rather than typing
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("abierta");
    QTest::addColumn<QVariant>("autopista"); // CONSUMOAUTOPISTA stored afterwards
    QTest::newRow("Escape, No") << "Escape" << false << int(kov::ui::vbNo) << false << QVariant(7.25);
    QTest::newRow("Salir, Sí") << "menuSalir" << false << int(kov::ui::vbYes) << false << QVariant(5.1);
    QTest::newRow("conversión, Aceptar, Cancelar")
        << "Aceptar" << true << int(kov::ui::vbCancel) << true << QVariant(7.25);
}

// The bench's record window asks before it drops edits not applied, typed
// or worked out by a conversion, by whatever way it is left.
void TstBancoPruebas::salirDelRegistro()
{
    QFETCH(QString, salida);
    QFETCH(bool, convertir);
    QFETCH(int, respuesta);
    QFETCH(bool, abierta);
    QFETCH(QVariant, autopista);
    Entorno e;
    fixture(e);
    kov::estado().Configuracion.DatosSoloLectura = 0;
    kov::estado().Configuracion.PrecioGasolina = "131";
    GuionVentanas guion;
    Pruebas v;
    bool siguioAbierta = !abierta;
    QStringList vistos;
    guion.cuando("MostrarRegistro", [&](QDialog* d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* caja = hijo<QLineEdit>(d, "txtConsumoAutopista");
        caja->setFocus(Qt::TabFocusReason);
        if (convertir) {
            pulsar(d, "menuConvertirConsumosCostes");
        } else {
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(caja, "5,1");
        }
        e.dialogos().mensajes.clear();
        e.dialogos().respuestas.enqueue(respuesta);
        if (salida == QLatin1String("Escape"))
            QTest::keyClick(caja, Qt::Key_Escape);
        else if (salida == QLatin1String("Aceptar"))
            QTest::mouseClick(hijo<QPushButton>(d, "cmdAceptar"), Qt::LeftButton);
        else
            pulsar(d, salida);
        siguioAbierta = d->isVisible();
        vistos = e.dialogos().textosMensajes();
        if (d->isVisible())
            e.dialogos().respuestas.enqueue(kov::ui::vbNo);
    });
    const QPoint punto = v.rejilla()->visualRect(v.rejilla()->model()->index(0, 1)).center();
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QTest::mouseClick(v.rejilla()->viewport(), Qt::LeftButton, {}, punto);
    QTest::keyClick(v.rejilla(), Qt::Key_Return);
    QCOMPARE(guion.abiertas, QStringList{"MostrarRegistro"});
    QCOMPARE(vistos, QStringList{kov::pruebas::kPreguntaCambiosSinAplicar});
    QCOMPARE(siguioAbierta, abierta);
    QCOMPARE(celda(1, "CONSUMOAUTOPISTA"), autopista);
}

QTEST_MAIN(TstBancoPruebas)
#include "tst_banco_pruebas.moc"
