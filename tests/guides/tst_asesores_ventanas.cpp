// The purchase adviser and the blood-alcohol windows with the drinks picker.
#include "Entorno.h"
#include "GuionVentanas.h"
#include "guides/Asesores.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolBar>
#include <functional>

using namespace kov::guias;

class TstAsesoresVentanas : public QObject {
    Q_OBJECT
private slots:
    void compra();
    void alcoholimetro();
    void alcoholimetroTecleado_data();
    void alcoholimetroTecleado();
    void selectorBebidas();
};

// Messages are read through the Entorno built before the window, so each test starts with an empty
// record of shown dialogs.
void TstAsesoresVentanas::compra()
{
    kovtest::Entorno e;
    AsesorCompra v;
    // Clicks rank in click order; the fifth changes nothing.
    for (const char* c : {"chkEstabilidad", "chkConfort", "chkDeportividad", "chkEquipamiento", "chkConfort"})
        v.findChild<QCheckBox*>(QString::fromUtf8(c))->click();
    // Ranks come back as text. Estabilidad, clicked first, is 1 and Confort is 2. Deportividad,
    // clicked third, holds 3, so Equipamiento gets 4. The second Confort click leaves Confort at
    // 2.
    QCOMPARE(v.rango(Criterio::Estabilidad), QStringLiteral("1"));
    QCOMPARE(v.rango(Criterio::Confort), QStringLiteral("2"));
    QCOMPARE(v.rango(Criterio::Equipamiento), QStringLiteral("4"));
    // Calcular before a car type is chosen only shows a message, even though every rank is set.
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Falta por seleccionar el tipo de coche."));
    // With the type set, the same four ranks give the Mondeo on the next Calcular.
    v.elegirTipo(TipoCoche::Berlina);
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(v.resultado(), QStringLiteral("Ford Mondeo"));

    // Clearing keeps the result; the example gives the Focus.
    v.Toolbar1_ButtonClick(QStringLiteral("Inicializar"));
    // A cleared rank reads back as an empty string, not as "0".
    QCOMPARE(v.rango(Criterio::Estabilidad), QString());
    QCOMPARE(v.resultado(), QStringLiteral("Ford Mondeo"));
    // Ejemplo presets a selection without calculating. One more Confort click on top of it, then
    // Calcular, turns the answer to the Focus.
    v.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    v.findChild<QCheckBox*>(QStringLiteral("chkConfort"))->click();
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(v.resultado(), QStringLiteral("Ford Focus"));

    // Help is not written yet, from the toolbar and from the menu.
    e.dialogos().mensajes.clear();
    // Messages were cleared first, so the toolbar button and the menu action each add exactly one,
    // which gives the two equal texts compared below.
    v.Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
    v.findChild<QAction*>(QStringLiteral("menuTemasAyuda"))->trigger();
    QCOMPARE(e.dialogos().textosMensajes(), QStringList(2, QStringLiteral("Opcion no implementada por el momento.")));
}

void TstAsesoresVentanas::alcoholimetro()
{
    kovtest::Entorno e;
    // Logging is switched on so the exit entry can be read back at the end.
    e.activarLog();
    Alcoholimetro v;
    // Boxes are addressed by index 0 to 3: litres, percentage, weight, hours. Their lists are
    // prefilled with texts that start with a blank: item 0 of box 1 is " 5" and item 20 of box 2
    // is " 75".
    QCOMPARE(v.caja(1)->itemText(0), QStringLiteral(" 5"));
    QCOMPARE(v.caja(2)->itemText(20), QStringLiteral(" 75"));
    QCOMPARE(v.nivel(), QStringLiteral("0"));

    // Decimal comma input: 0,5 litres at 40 per cent, 70 kg, 1 hour.
    v.caja(0)->setEditText(QStringLiteral("0,5"));
    v.caja(1)->setEditText(QStringLiteral("40"));
    v.caja(2)->setEditText(QStringLiteral("70"));
    v.caja(3)->setEditText(QStringLiteral("1"));
    // Calcular writes back into the boxes what it read, so 0,5 returns unchanged. Both results use
    // a decimal comma with two places: level 2,56, time 2,86.
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(v.caja(0)->currentText(), QStringLiteral("0,5"));
    QCOMPARE(v.nivel(), QStringLiteral("2,56"));
    QCOMPARE(v.tiempo(), QStringLiteral("2,86"));

    // The Basque formula hides the hours box, so the 9 typed into it next must not count, and the
    // level becomes a range.
    v.findChild<QAction*>(QStringLiteral("menuFormulaVasca"))->trigger();
    QVERIFY(v.formulaVasca() && v.caja(3)->isHidden());
    v.caja(3)->setEditText(QStringLiteral("9"));
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(v.nivel(), QStringLiteral("2,29-2,41"));

    // A weight of 0: the message, and no figure of the earlier calculation.
    v.caja(2)->setEditText(QStringLiteral("0"));
    v.Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(e.dialogos().ultimoMensaje(), TextoPesoCero());
    // Both results drop to "0" instead of keeping the 2,29-2,41 of the calculation before.
    QCOMPARE(v.nivel(), QStringLiteral("0"));
    QCOMPARE(v.tiempo(), QStringLiteral("0"));

    // Ejemplo puts 75 in the weight box but does not calculate: the level stays 0.
    v.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    QCOMPARE(v.caja(2)->currentText(), QStringLiteral("75"));
    QCOMPARE(v.nivel(), QStringLiteral("0"));
    v.Toolbar1_ButtonClick(QStringLiteral("Salir"));
    // section(u'|', 2) keeps everything from the third '|'-separated field on, which is the logged
    // text.
    QCOMPARE(e.log().last().section(u'|', 2), QStringLiteral("Salida de test de alcohol en sangre"));
}

// Rows for alcoholimetroTecleado; each row is one run of it, with typed texts and expected
// results.
void TstAsesoresVentanas::alcoholimetroTecleado_data()
{
    QTest::addColumn<QStringList>("tecleado"); // litres, percentage, weight, hours, typed with the keys
    QTest::addColumn<QStringList>("cajas");    // the boxes after the calculation
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<QString>("tiempo");
    QTest::addColumn<QString>("mensaje");
    // A single point is read as a decimal mark: "0.5" is written back as 0,5 and gives the same
    // 2,56 and 2,86 as a typed comma.
    QTest::newRow("lone point") << QStringList{"0.5", "40", "70", "1"} << QStringList{"0,5", "40", "70", "1"} << "2,56"
                                << "2,86" << "";
    // With both marks, the point groups thousands and the comma marks decimals: 1000,5 litres.
    QTest::newRow("thousands and decimals") << QStringList{"1.000,5", "40", "70", "1"}
                                            << QStringList{"1000,5", "40", "70", "1"} << "5429,53" << "5717,14" << "";
    // "1.000" in the weight box reads as one thousand: the level falls to 0,04 while the time
    // stays 2,86.
    QTest::newRow("thousands point") << QStringList{"0,5", "40", "1.000", "1"} << QStringList{"0,5", "40", "1000", "1"}
                                     << "0,04" << "2,86" << "";
    // Empty hours count as none: the level rises from 2,56 to 2,71 and the box stays empty.
    QTest::newRow("empty hours: none") << QStringList{"0,5", "40", "70", ""} << QStringList{"0,5", "40", "70", ""}
                                       << "2,71" << "2,86" << "";
    // Sixteen decimal digits are read and written back without rounding.
    QTest::newRow("sixteen decimals written back exactly")
        << QStringList{"0,1234567890123456", "40", "70", "1"} << QStringList{"0,1234567890123456", "40", "70", "1"}
        << "0,52" << "0,71" << "";
    // Trailing letters make the weight unreadable. The box keeps the text, both results are 0, and
    // TextoSinResultado() is shown.
    QTest::newRow("letters after") << QStringList{"0,5", "40", "12abc", "1"} << QStringList{"0,5", "40", "12abc", "1"}
                                   << "0" << "0" << TextoSinResultado();
}

// Numbers typed with the keys as people in Spain write them, then a click on
// "Calcular", after an earlier calculation: the boxes show what was read.
void TstAsesoresVentanas::alcoholimetroTecleado()
{
    QFETCH(QStringList, tecleado);
    QFETCH(QStringList, cajas);
    QFETCH(QString, nivel);
    QFETCH(QString, tiempo);
    QFETCH(QString, mensaje);
    kovtest::Entorno e;
    Alcoholimetro v;
    // Shown and exposed because this test sends real key events and clicks the toolbar button
    // widget.
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* barra = v.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    // The widget behind the Toolbar1_Calcular action, so the click takes the same path as the
    // user's.
    QWidget* calcular = barra->widgetForAction(v.findChild<QAction*>(QStringLiteral("Toolbar1_Calcular")));
    // Ejemplo plus a click gives a first result of 1,60, so every row is typed over an earlier
    // calculation.
    v.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    QTest::mouseClick(calcular, Qt::LeftButton);
    QCOMPARE(v.nivel(), QStringLiteral("1,60"));
    for (int i = 0; i < 4; ++i) {
        QLineEdit* caja = v.caja(i)->lineEdit();
        // Ctrl+A then Backspace empties the edit text through keys before the row's text is typed.
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, tecleado[i]);
    }
    QTest::mouseClick(calcular, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(v.caja(i)->currentText(), cajas[i]);
    QCOMPARE(v.nivel(), nivel);
    QCOMPARE(v.tiempo(), tiempo);
    // Rows that succeed expect an empty last message.
    QCOMPARE(e.dialogos().ultimoMensaje(), mensaje);
}

void TstAsesoresVentanas::selectorBebidas()
{
    kovtest::Entorno e;
    // Bebidas is replaced by three rows, with "Cerveza" twice at 4,5 and 5.
    e.sql(QStringLiteral("DELETE FROM Bebidas"));
    e.sql(QStringLiteral("INSERT INTO Bebidas VALUES (1, 'Cerveza', '4,5')"));
    e.sql(QStringLiteral("INSERT INTO Bebidas VALUES (2, 'Ron', '40')"));
    e.sql(QStringLiteral("INSERT INTO Bebidas VALUES (3, 'Cerveza', '5')"));
    // Each cuando() sets what is done to the AlcoholimetroSB dialog when cmdBuscarBebidas_Click
    // opens it.
    kovtest::GuionVentanas guion;
    // Alcohol is a global that a pick sets. It is zeroed so the check after the third pick sees
    // only this test's value.
    Alcohol = 0;
    Alcoholimetro v;
    v.caja(1)->setEditText(QStringLiteral("12"));
    // Closed without a choice: the box stays as it was.
    guion.cuando(QStringLiteral("AlcoholimetroSB"), [](QDialog* d) { d->reject(); });
    v.cmdBuscarBebidas_Click();
    QCOMPARE(v.caja(1)->currentText(), QStringLiteral("12"));
    // A name found twice: the later row's strength.
    guion.cuando(QStringLiteral("AlcoholimetroSB"), [](QDialog* d) {
        auto* sb = static_cast<AlcoholimetroSB*>(d);
        // Row 0 is the first Cerveza (4,5), yet the box gets 5.
        sb->lista()->setCurrentRow(0);
        sb->ListaBebidas_dblClick();
    });
    v.cmdBuscarBebidas_Click();
    QCOMPARE(v.caja(1)->currentText(), QStringLiteral("5"));
    guion.cuando(QStringLiteral("AlcoholimetroSB"), [](QDialog* d) {
        auto* sb = static_cast<AlcoholimetroSB*>(d);
        // All three rows are listed, the repeated name included.
        QCOMPARE(sb->lista()->count(), 3);
        // Row 1 is Ron at 40.
        sb->lista()->setCurrentRow(1);
        sb->ListaBebidas_dblClick();
    });
    v.cmdBuscarBebidas_Click();
    QCOMPARE(v.caja(1)->currentText(), QStringLiteral("40"));
    // A pick also sets the global Alcohol, as a float.
    QCOMPARE(Alcohol, 40.0f);

    // The user's ways of picking: a double click on the entry, Enter or the
    // space bar on it; a single click only selects it.
    struct Forma {
        const char* nombre;
        std::function<void(QListWidget*)> elegir;
        bool elige;
    };
    // Centre of a row in viewport coordinates, where the mouse events are sent.
    auto centro = [](QListWidget* l, int fila) { return l->visualItemRect(l->item(fila)).center(); };
    const QList<Forma> formas{
        {"clic", [&](QListWidget* l) { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro(l, 1)); }, false},
        {"doble clic",
         [&](QListWidget* l) {
             // A plain click comes first, as it does at the start of a real double click.
             QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro(l, 1));
             QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro(l, 1));
         },
         true},
        {"Intro",
         [](QListWidget* l) {
             // With the focus on the list, the keyboard rests on row 0, so Down reaches Ron on row
             // 1 before Enter or space.
             QTest::keyClick(l, Qt::Key_Down);
             QTest::keyClick(l, Qt::Key_Return);
         },
         true},
        {"espacio",
         [](QListWidget* l) {
             QTest::keyClick(l, Qt::Key_Down);
             QTest::keyClick(l, Qt::Key_Space);
         },
         true},
    };
    for (const Forma& f : formas) {
        Alcohol = 0;
        // A fresh dialog for each way, shown and active so that key and mouse events reach it.
        AlcoholimetroSB sb;
        sb.show();
        QVERIFY(QTest::qWaitForWindowActive(&sb));
        sb.lista()->setFocus(Qt::TabFocusReason);
        f.elegir(sb.lista());
        // A pick closes the dialog as Accepted and sets 40. A single click leaves it open, with
        // result() still at Rejected.
        QVERIFY2(sb.isVisible() != f.elige, f.nombre);
        QCOMPARE(Alcohol, f.elige ? 40.0f : 0.0f);
        QCOMPARE(sb.result(), f.elige ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

QTEST_MAIN(TstAsesoresVentanas)
#include "tst_asesores_ventanas.moc"
