// The finance, consumption, trip and paid-mileage windows driven through
// their toolbar keys and menus: worked figures from the running window,
// saved files against hand-written golden files, printing, the log, the
// schedule report and the trip table.
#include "amortisation/core/ModeloMolvane.h"
#include "app/MostrarTabla.h"
#include "base/Estado.h"
#include "kit/VentanaCalculo.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>

using namespace kov;
using kov::calculos::VentanaCalculo;

namespace {

// Creates the named window through the registry with no parent, so the returned pointer is its
// only owner and it is destroyed when the test function ends. If the dialog is not a
// VentanaCalculo, it is deleted here and an empty pointer is returned, which the callers'
// QVERIFY(v) then reports.
std::unique_ptr<VentanaCalculo> abrir(const QString& nombre)
{
    QDialog* d = ui::RegistroVentanas::crear(nombre, nullptr);
    auto* v = qobject_cast<VentanaCalculo*>(d);
    // qobject_cast gives null both for a dialog of another type and for a null result from crear,
    // and deleting null does nothing.
    if (!v)
        delete d;
    return std::unique_ptr<VentanaCalculo>(v);
}

// Prefixes calculators/golden/, so data rows name only the file, as in credito_pesetas.txt.
QByteArray golden(const QString& nombre) { return kovtest::golden(QStringLiteral("calculators/golden/") + nombre); }

// Writes the shared state that the windows read, so it must run before abrir. It sets the
// currency, two euro decimals, the character "0" that fills the boxes at load, and fuel prices 131
// and 119. Tests that need another petrol price overwrite Configuracion.PrecioGasolina after this
// call.
void configurar(const QString& moneda)
{
    auto& c = estado().Configuracion;
    c.Moneda = moneda;
    c.DecimalesEuro = 2;
    c.CaracterInicializacion = QStringLiteral("0");
    // configurar sets the start window to Principal; a test that needs another start window must
    // set it afterwards, as creditoListasDeLaCalculadora does.
    c.VentanaInicio = QStringLiteral("Principal");
    c.PrecioGasolina = QStringLiteral("131");
    c.PrecioGasoil = QStringLiteral("119");
    // The current prices get the same figures as the configured ones, so both sources give the
    // same price.
    estado().PrecioGasolinaActual = QStringLiteral("131");
    estado().PrecioGasoilActual = QStringLiteral("119");
}

// Types `texto` with the keys into a box (or a combo's own box), over
// whatever it held.
void teclear(QWidget* v, const QString& control, const QString& texto)
{
    // findChild searches by objectName through all descendants, so the name must be unique in the
    // window.
    QWidget* w = v->findChild<QWidget*>(control);
    // For a combo the keys go to its line edit. lineEdit() is null for a combo that cannot be
    // edited, and the check below then fails with the control's name.
    if (auto* cb = qobject_cast<QComboBox*>(w))
        w = cb->lineEdit();
    // A failing QVERIFY2 records the failure and returns from this helper only.
    QVERIFY2(w, qPrintable(control));
    // Ctrl+A selects everything and Backspace removes the selection, so the typed text replaces
    // the old content. An empty texto, as in "txtEntrada=", leaves the box empty.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    // Sends one key event per character, so the box's own handling sees real typing rather than a
    // setText.
    QTest::keyClicks(w, texto);
}

// A mouse click on a toolbar key.
void clicClave(QWidget* v, const QString& clave)
{
    // Looks up the bar as "Toolbar1" and the action as "Toolbar1_" plus the key, for example
    // "Toolbar1_Calcular".
    auto* barra = v->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* a = v->findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
    // widgetForAction is null when the action is not on that bar, so the check also fails when the
    // action exists but has no button.
    QVERIFY2(barra && a && barra->widgetForAction(a), qPrintable(clave));
    // Clicks the real button, unlike the direct Toolbar1_ButtonClick calls in the other tests.
    QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
}

} // namespace

// Qt Test runs each private slot as a test case, with init before it and cleanup after it.
class TstVentanasFinanzas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ejemploCalculoYGuardado_data();
    void ejemploCalculoYGuardado();
    void impresoSinBlancos();
    void refusalSavesNothing();
    void cancelarYReemplazar();
    void creditoListasDeLaCalculadora();
    void informeCredito();
    void informeRechazado();
    void distanciaGasto();
    void kmPagadoEurosYAviso();
    void lecturaTecleada_data();
    void lecturaTecleada();

private:
    // Replaced for every test, so message queues, printouts, file requests and the log never carry
    // over between tests.
    std::unique_ptr<kovtest::Entorno> entorno_;
};

void TstVentanasFinanzas::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    // Every test that checks the log depends on this call.
    entorno_->activarLog();
}

// The windows made by abrir are already gone by now, because their unique_ptr went out of scope at
// the end of the test function.
void TstVentanasFinanzas::cleanup() { entorno_.reset(); }

void TstVentanasFinanzas::ejemploCalculoYGuardado_data()
{
    // Each row gives a registry name, a currency, the texts that must end the first and last log
    // lines, and a golden file.
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("entrada"); // log texts
    QTest::addColumn<QString>("salida");
    QTest::addColumn<QString>("fichero"); // golden
    // The entry and exit texts are matched exactly after "|INFORMACION|", so they must follow the
    // window's wording character for character.
    QTest::newRow("credito") << "SimuladorCredito" << "Pesetas" << "Entrada a simulador de credito"
                             << "Salida simulador de credito" << "credito_pesetas.txt";
    QTest::newRow("disponible") << "SimuladorCredito2" << "Euros" << "Entrada a simulador de importe disponibile"
                                << "Salida de simulador de importe disponible" << "disponible_euros.txt";
    QTest::newRow("inversion") << "SimuladorInteres" << "Pesetas" << "Entrada a simulador de inversión"
                               << "Salida de simulador de inversión" << "inversion_pesetas.txt";
    QTest::newRow("consumo medio") << "SimuladorConsumoMedio" << "Pesetas" << "Entrada a simulador de consumo medio"
                                   << "Salida de simulador de consumo medio" << "consumo_medio.txt";
    QTest::newRow("generico") << "ConsumoMedioGenerico" << "Pesetas" << "Entrada a consumo medio genérico"
                              << "Salir de consumo medio genérico" << "consumo_generico.txt";
    QTest::newRow("parcial") << "ConsumoParcial" << "Pesetas" << "Entrada a calcular consumo parcial"
                             << "Salida de calcular consumo parcial" << "consumo_parcial.txt";
    QTest::newRow("km pagado") << "KmPagado" << "Pesetas" << "Entrada a rentabilidad de kilometraje pagado"
                               << "Salida de rentabilidad de kilometraje pagado" << "km_pagado.txt";
}

void TstVentanasFinanzas::ejemploCalculoYGuardado()
{
    QFETCH(QString, ventana);
    QFETCH(QString, moneda);
    QFETCH(QString, entrada);
    QFETCH(QString, salida);
    QFETCH(QString, fichero);
    configurar(moneda);
    auto v = abrir(ventana);
    QVERIFY(v);
    // Ejemplo fills the sample figures and Calcular works them out. An empty message list below
    // means that the calculation raised no error.
    v->Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
    // The queued path is the answer that the next file dialog returns, so it must be queued before
    // Guardar.
    const QString ruta = entorno_->fichero(QStringLiteral("salida.txt"));
    entorno_->dialogos().ficheros.enqueue(ruta);
    v->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    // The comparison is byte for byte, so spacing, separators and line endings all count.
    QCOMPARE(entorno_->leer(QStringLiteral("salida.txt")), golden(fichero));
    // Salir comes after the save, so the last log line is the exit entry.
    v->Toolbar1_ButtonClick(QStringLiteral("Salir"));
    const QStringList log = entorno_->log();
    // The first log line is the entry text, because the log starts empty in each test.
    QVERIFY(log.first().endsWith(QStringLiteral("|INFORMACION|") + entrada));
    QVERIFY(log.last().endsWith(QStringLiteral("|INFORMACION|") + salida));
}

void TstVentanasFinanzas::impresoSinBlancos()
{
    configurar(QStringLiteral("Pesetas"));
    auto v = abrir(QStringLiteral("SimuladorCredito"));
    v->Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    v->Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    // The environment keeps each print job as a list of lines, so one Imprimir gives exactly one
    // entry.
    QCOMPARE(entorno_->dialogos().impresos.size(), 1);
    const QStringList l = entorno_->dialogos().impresos[0];
    // The credit here is PVP 2500000 minus the 1000000 down payment, so 1500000, which the report
    // test later reads back. The title keeps its leading space and the Entrada line keeps its tab.
    QCOMPARE(l.mid(0, 4), QStringList({" Simulador de credito", "", "PVP del vehiculo : 2500000", "Entrada : \t1000000"}));
    QCOMPARE(l.size(), 11);
    // No printer: the message and its ERROR entry.
    entorno_->dialogos().impresora = false;
    // This is the second print, this time with the printer switched off in the environment.
    v->Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(entorno_->dialogos().ultimoMensaje(), QStringLiteral("ERROR: No hay ninguna impresora instalada."));
    // The log entry has level ERROR and repeats the message text exactly.
    QVERIFY(entorno_->log().last().endsWith(QStringLiteral("|ERROR|ERROR: No hay ninguna impresora instalada.")));
}

void TstVentanasFinanzas::refusalSavesNothing()
{
    // Saving calculates first: refused inputs save nothing and open no dialog.
    configurar(QStringLiteral("Pesetas"));
    auto v = abrir(QStringLiteral("ConsumoParcial"));
    // Only the full-tank litres are set. Every other box keeps what the window loaded, and the
    // calculation refuses that.
    v->poner(QStringLiteral("txtLitrosDepositoLleno"), QStringLiteral("48.5"));
    v->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QCOMPARE(entorno_->dialogos().textosMensajes(),
             QStringList{"ConsumoParcial(ProcesoCalcular): Error en entrada de datos."});
    // No file request at all shows that the refusal stopped the save before the dialog.
    QVERIFY(entorno_->dialogos().peticionesFichero.isEmpty());
    QVERIFY(entorno_->log().last().endsWith("|ERROR|ConsumoParcial(ProcesoCalcular): Error en entrada de datos"));

    // The menu entries of the generic estimate run the same procedures.
    auto g = abrir(QStringLiteral("ConsumoMedioGenerico"));
    g->poner(QStringLiteral("txtVelocidad"), QStringLiteral("abc"));
    // Exactly one action may carry the name, so indexing the first entry is sound.
    const auto acciones = g->findChildren<QAction*>(QStringLiteral("menuGuardar"));
    QCOMPARE(acciones.size(), 1);
    // trigger() fires the action as if it had been chosen from the menu.
    acciones[0]->trigger();
    // This window gives its own text for a speed that is not a number, not the generic "Error en
    // entrada de datos".
    QCOMPARE(entorno_->dialogos().ultimoMensaje(),
             QStringLiteral("ERROR: La velocidad y el porcentaje tienen que ser numeros."));
    QVERIFY(entorno_->dialogos().peticionesFichero.isEmpty());
}

void TstVentanasFinanzas::cancelarYReemplazar()
{
    configurar(QStringLiteral("Pesetas"));
    auto v = abrir(QStringLiteral("SimuladorInteres"));
    // An empty answer from the file dialog ends the save with no message.
    entorno_->dialogos().ficheros.enqueue(QString()); // cancelled
    v->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
    QCOMPARE(entorno_->dialogos().peticionesFichero.size(), 1);
    // The file dialog is asked to confirm before overwriting an existing file.
    QVERIFY(entorno_->dialogos().peticionesFichero[0].confirmarSobrescribir);
    // A path that cannot be written: the window's own text.
    auto d = abrir(QStringLiteral("SimuladorCredito2"));
    // The folder does not exist under the environment's directory, so writing the file fails.
    entorno_->dialogos().ficheros.enqueue(entorno_->fichero(QStringLiteral("no/existe/x.txt")));
    d->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    // Compared exactly, parenthesis included, as the window writes it.
    QCOMPARE(entorno_->dialogos().ultimoMensaje(),
             QStringLiteral("SimuladorCredito2(GuardarFichero: Error sin determinar."));
    // The next dialog offers the name chosen last.
    d->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    // The failed path is still remembered and offered as the starting name of the next file
    // dialog.
    QCOMPARE(entorno_->dialogos().peticionesFichero.last().nombreInicial,
             entorno_->fichero(QStringLiteral("no/existe/x.txt")));
}

void TstVentanasFinanzas::creditoListasDeLaCalculadora()
{
    configurar(QStringLiteral("Pesetas"));
    // Set after configurar, which otherwise leaves Principal here.
    estado().Configuracion.VentanaInicio = QStringLiteral("Amortizacion");
    auto& m = amortizacion::modeloMolvane();
    // The shared amortisation model is reset and loaded before its inputs are set, so figures from
    // earlier tests cannot leak into the lists.
    m.reiniciar();
    m.asegurarCargado();
    m.ponerEntrada(amortizacion::PrecioCocheDiesel, QStringLiteral("2543000"));
    m.ponerEntrada(amortizacion::PrecioCocheGasolina, QStringLiteral("2257000"));
    m.ponerEntrada(amortizacion::Interes, QStringLiteral("7"));
    auto v = abrir(QStringLiteral("SimuladorCredito"));
    auto* pvp = v->findChild<QComboBox*>(QStringLiteral("txtPVP"));
    auto* interes = v->findChild<QComboBox*>(QStringLiteral("txtInteres"));
    // The PVP list holds the two car prices in this order: diesel first, then petrol.
    QCOMPARE(pvp->count(), 2);
    QCOMPARE(pvp->itemText(0), QStringLiteral("2543000"));
    QCOMPARE(pvp->itemText(1), QStringLiteral("2257000"));
    // The interest list has ten entries, and the last one is the model's 7.
    QCOMPARE(interes->count(), 10);
    QCOMPARE(interes->itemText(9), QStringLiteral("7"));
    // Inicializar at load: the configured character in the boxes.
    QCOMPARE(v->texto(QStringLiteral("txtPVP")), QStringLiteral("0"));
    QCOMPARE(v->texto(QStringLiteral("lblMensualidad")), QStringLiteral("0"));
}

void TstVentanasFinanzas::informeCredito()
{
    configurar(QStringLiteral("Pesetas"));
    // Every window opened while guion exists is recorded in abiertas. cuando runs the callback
    // when the named dialog appears.
    kovtest::GuionVentanas guion;
    QStringList etiquetas;
    int filas = 0;
    QString tooltipRejilla;
    // The callback reads the labels, the grid size and the tooltip, queues a save path, then saves
    // and closes the report through its own toolbar.
    guion.cuando(QStringLiteral("InformeSimuladorCredito"), [&](QDialog* d) {
        for (const char* n : {"lblCuotaMensual", "lblCredito", "lblInteres", "lblAnos"})
            etiquetas << d->findChild<QLabel*>(QString::fromLatin1(n))->text();
        filas = d->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2"))->rowCount();
        tooltipRejilla = d->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid2"))->toolTip();
        entorno_->dialogos().ficheros.enqueue(entorno_->fichero(QStringLiteral("cuadro.txt")));
        qobject_cast<ui::VentanaComandos*>(d)->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
        qobject_cast<ui::VentanaComandos*>(d)->Toolbar1_ButtonClick(QStringLiteral("Cerrar"));
    });
    auto v = abrir(QStringLiteral("SimuladorCredito"));
    v->Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    v->Toolbar1_ButtonClick(QStringLiteral("Informe"));
    QCOMPARE(guion.abiertas, QStringList{"InformeSimuladorCredito"});
    // Credit 1500000 = 2500000 − 1000000 at 7 % over 3 years. The padding spaces inside the labels
    // are part of the expected text.
    QCOMPARE(etiquetas, QStringList({"Cuota mensual : 46315", "Credito             : 1500000", "Interes : 7",
                                     "Anos    : 3"}));
    QCOMPARE(filas, 37); // 36 payments and the empty last row
    QCOMPARE(tooltipRejilla, QStringLiteral("Tabla de amortizacion"));
    // Read straight from the calculators/core/golden folder rather than through golden(), because
    // that file lives outside calculators/golden.
    QFile g(kovtest::datosPrueba(QStringLiteral("calculators/core/golden/cuadro_36_pesetas.txt")));
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(entorno_->leer(QStringLiteral("cuadro.txt")), g.readAll());
    // The whole log is searched, because the report entry is not the last line.
    QVERIFY(entorno_->log().join('\n').contains(QStringLiteral("Mostrado informe de amortización del crédito")));
}

void TstVentanasFinanzas::informeRechazado()
{
    // Before any calculation the figures give no schedule: a message, no report.
    configurar(QStringLiteral("Pesetas"));
    kovtest::GuionVentanas guion;
    auto v = abrir(QStringLiteral("SimuladorCredito2"));
    const auto acciones = v->findChildren<QAction*>(QStringLiteral("menuInforme"));
    QCOMPARE(acciones.size(), 1);
    acciones[0]->trigger();
    // No window opened, so the refusal happens before the report is created.
    QVERIFY(guion.abiertas.isEmpty());
    QCOMPARE(entorno_->dialogos().ultimoMensaje(),
             QStringLiteral("ERROR: Calcule el credito antes de pedir el informe de amortizacion."));
}

void TstVentanasFinanzas::distanciaGasto()
{
    configurar(QStringLiteral("Pesetas"));
    // A comma decimal: the cost check below multiplies by 1.2, so "1,2" must be read as one point
    // two.
    estado().Configuracion.PrecioGasolina = QStringLiteral("1,2");
    auto v = abrir(QStringLiteral("DistanciaGasto"));
    QVERIFY(v);
    auto* origen = v->findChild<QComboBox*>(QStringLiteral("cbOrigen"));
    // 47 origins, listed from Albacete to Zaragoza.
    QCOMPARE(origen->count(), 47);
    QCOMPARE(origen->itemText(0), QStringLiteral("Albacete"));
    QCOMPARE(origen->itemText(origen->count() - 1), QStringLiteral("Zaragoza"));
    // Transferring the table to the database starts out disabled.
    QVERIFY(!v->findChild<QAction*>(QStringLiteral("menuPasarTablaBD"))->isEnabled());

    v->Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
    // Each summary line is one leg. The text after its second " - " is read as that leg's
    // kilometres.
    const QStringList resumen = v->texto(QStringLiteral("lblResumen")).split(u'\n');
    QCOMPARE(resumen.size(), 3);
    int suma = 0;
    for (const QString& l : resumen)
        suma += l.section(QStringLiteral(" - "), 2).toInt();
    // The total distance must equal the sum of the legs.
    QCOMPARE(v->texto(QStringLiteral("lblResultadoDistancia")).toInt(), suma);
    // The example uses 7 litres per 100 km. For instance, 600 km gives 42 litres and a cost of
    // qRound(50.4) = 50.
    const double litros = 7.0 * suma / 100.0;
    QCOMPARE(v->texto(QStringLiteral("lblResultadoLitros")), QString::number(qRound(litros)));
    QCOMPARE(v->texto(QStringLiteral("lblResultadoGastoCarburante")), QString::number(qRound(litros * 1.2)));

    // The two intermediate lists are told apart by a screen reader.
    QCOMPARE(v->control(QStringLiteral("cbPor1"))->accessibleName(),
             QStringLiteral("Provincia de paso para realizar el trayecto (primera)"));
    QCOMPARE(v->control(QStringLiteral("cbPor2"))->accessibleName(),
             QStringLiteral("Provincia de paso para realizar el trayecto (segunda)"));

    // The two fuel boxes: one always ticked.
    auto* diesel = v->findChild<QCheckBox*>(QStringLiteral("chkDiesel"));
    auto* gasolina = v->findChild<QCheckBox*>(QStringLiteral("chkGasolina"));
    // Ticking diesel unticks petrol. Unticking diesel ticks petrol back, so a click never leaves
    // both boxes empty.
    diesel->click();
    QVERIFY(diesel->isChecked() && !gasolina->isChecked());
    diesel->click();
    QVERIFY(!diesel->isChecked() && gasolina->isChecked());

    // A city not in the table: the message, and no result left standing.
    v->poner(QStringLiteral("cbPor2"), QStringLiteral("Atlantida"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    // startsWith is used because the message goes on after the combination it names.
    QVERIFY(entorno_->dialogos().ultimoMensaje().startsWith(
        QStringLiteral("ERROR: Hay un problema en la combinacion Bilbao-Barcelona de la tabla Distancias.")));
    QCOMPARE(v->texto(QStringLiteral("lblResultadoDistancia")), QString());

    // The table window on Distancias.
    kovtest::GuionVentanas guion;
    // The table window opens and the global NombreTablaMostrar is set to the upper-case table
    // name.
    v->findChild<QAction*>(QStringLiteral("menuMostrarTabla"))->trigger();
    QCOMPARE(guion.abiertas, QStringList{"MostrarTabla"});
    QCOMPARE(NombreTablaMostrar, QStringLiteral("DISTANCIAS"));
}

void TstVentanasFinanzas::kmPagadoEurosYAviso()
{
    configurar(QStringLiteral("Euros"));
    // A comma decimal again, in euros.
    estado().Configuracion.PrecioGasolina = QStringLiteral("0,79");
    auto v = abrir(QStringLiteral("KmPagado"));
    // The currency label follows the configured currency.
    QCOMPARE(v->texto(QStringLiteral("lblMoneda1")), QStringLiteral("Euros"));
    v->Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
    // In euros the example figures are 15025 and 421.
    QCOMPARE(v->texto(QStringLiteral("txtPrecioVehiculo")), QStringLiteral("15025"));
    QCOMPARE(v->texto(QStringLiteral("txtCosteMantenimiento")), QStringLiteral("421"));
    v->Toolbar1_ButtonClick(QStringLiteral("Calcular"));
    // Shown with a comma and two decimals, matching DecimalesEuro = 2.
    QCOMPARE(v->texto(QStringLiteral("lblPrecioMinimoKM")), QStringLiteral("0,23"));
    // Its printing failure names more than the printer; the log keeps the usual text.
    entorno_->dialogos().impresora = false;
    v->Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    QCOMPARE(entorno_->dialogos().ultimoMensaje(),
             QStringLiteral("ERROR: No hay ninguna impresora instalada o problema sin determinar en impresión."));
    QVERIFY(entorno_->log().last().endsWith(QStringLiteral("|ERROR|ERROR: No hay ninguna impresora instalada.")));
    kovtest::GuionVentanas guion;
    // The warning entry opens its own window, KmPagadoAviso.
    v->findChild<QAction*>(QStringLiteral("menuAviso"))->trigger();
    QCOMPARE(guion.abiertas, QStringList{"KmPagadoAviso"});
}

void TstVentanasFinanzas::lecturaTecleada_data()
{
    // Each row types into controls in order, then checks "control=text" pairs and the exact list
    // of messages.
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QStringList>("tecleado"); // control=text, typed in this order
    QTest::addColumn<QStringList>("esperado"); // control=text after the calculation
    QTest::addColumn<QStringList>("mensajes");
    const QString credito = "SimuladorCredito", consumo = "SimuladorConsumoMedio", inversion = "SimuladorInteres";
    const QString falloCredito = "SimuladorCredito(CalcularCredito): Error sin determinar.";
    const QString falloConsumo = "SimuladorConsumoMedio(CalcularConsumo): Error sin determinar.";
    // Each row starts from the example calculated, so a refused row shows
    // that no figure of that calculation stays.
    const QStringList sinCredito{"lblImporte=0", "lblMensualidad=0", "lblTotalDevolver=0"};
    // Typed in this order: PVP, an empty down payment, 36 months and 5 % interest.
    const auto pvp = [](const char* t) {
        return QStringList{QStringLiteral("txtPVP=") + t, "txtEntrada=", "cbPlazos=36", "txtInteres=5"};
    };
    // "12.000" is read as twelve thousand and written back as 12000, and the empty down payment
    // becomes 0. The total is 36 × 359,65 = 12947,40.
    QTest::newRow("credito 12.000") << credito << "Euros" << pvp("12.000")
                                    << QStringList{"txtPVP=12000", "txtEntrada=0", "lblImporte=12000,00",
                                                   "lblMensualidad=359,65", "lblTotalDevolver=12947,40"}
                                    << QStringList{};
    // "1.000,5" is read as 1000,5. The total is 36 × 29,99 = 1079,64.
    QTest::newRow("credito 1.000,5") << credito << "Euros" << pvp("1.000,5")
                                     << QStringList{"txtPVP=1000,5", "lblImporte=1000,50", "lblMensualidad=29,99",
                                                    "lblTotalDevolver=1079,64"}
                                     << QStringList{};
    // In "1.5" the dot is the decimal point, unlike in "12.000", so the price is 1,5. The total is
    // 36 × 0,04 = 1,44.
    QTest::newRow("credito 1.5") << credito << "Euros" << pvp("1.5")
                                 << QStringList{"txtPVP=1,5", "lblImporte=1,50", "lblMensualidad=0,04",
                                                "lblTotalDevolver=1,44"}
                                 << QStringList{};
    // The box keeps the refused text, while the three results fall back to 0 and a single message
    // appears.
    QTest::newRow("credito 12abc") << credito << "Euros" << pvp("12abc") << (QStringList{"txtPVP=12abc"} + sinCredito)
                                   << QStringList{falloCredito};
    // In pesetas there are no decimals: 359 a month and 36 × 359 = 12924.
    QTest::newRow("credito pesetas 12.000")
        << credito << "Pesetas" << pvp("12.000")
        << QStringList{"lblImporte=12000", "lblMensualidad=359", "lblTotalDevolver=12924"} << QStringList{};

    const QStringList sinConsumo{"lblConsumoMedio=0", "lblCoste100km=0"};
    // 45 litres over 12000 km is 0,375, shown as 0,38. The cost uses the rounded figure: 0,38 ×
    // 131 = 49,78.
    QTest::newRow("consumo km 12.000") << consumo << "Pesetas"
                                       << QStringList{"txtKilometrosRealizados=12.000", "txtLitrosRepostados=45"}
                                       << QStringList{"lblConsumoMedio=0,38", "lblCoste100km=49,78"} << QStringList{};
    // 45 / 1000,5 × 100 = 4,4978, shown as 4,50. Then 4,50 × 131 = 589,5.
    QTest::newRow("consumo km 1.000,5") << consumo << "Pesetas"
                                        << QStringList{"txtKilometrosRealizados=1.000,5", "txtLitrosRepostados=45"}
                                        << QStringList{"lblConsumoMedio=4,50", "lblCoste100km=589,5"}
                                        << QStringList{};
    // 45 / 1,5 × 100 = 3000, and 3000 × 131 = 393000.
    QTest::newRow("consumo km 1.5") << consumo << "Pesetas"
                                    << QStringList{"txtKilometrosRealizados=1.5", "txtLitrosRepostados=45"}
                                    << QStringList{"lblConsumoMedio=3000,00", "lblCoste100km=393000"}
                                    << QStringList{};
    QTest::newRow("consumo km 12abc") << consumo << "Pesetas"
                                      << QStringList{"txtKilometrosRealizados=12abc", "txtLitrosRepostados=45"}
                                      << sinConsumo << QStringList{falloConsumo};
    // 1000,5 / 700 × 100 = 142,93, and 142,93 × 131 = 18723,83.
    QTest::newRow("consumo litros 1.000,5")
        << consumo << "Pesetas" << QStringList{"txtKilometrosRealizados=700", "txtLitrosRepostados=1.000,5"}
        << QStringList{"lblConsumoMedio=142,93", "lblCoste100km=18723,83"} << QStringList{};
    QTest::newRow("consumo litros abc") << consumo << "Pesetas"
                                        << QStringList{"txtKilometrosRealizados=700", "txtLitrosRepostados=abc"}
                                        << sinConsumo << QStringList{falloConsumo};
    // Empty litres count as zero with no message, while empty kilometres below are refused.
    QTest::newRow("consumo litros vacios: ninguno")
        << consumo << "Pesetas" << QStringList{"txtKilometrosRealizados=700", "txtLitrosRepostados="}
        << QStringList{"lblConsumoMedio=0,00", "lblCoste100km=0"} << QStringList{};
    QTest::newRow("consumo km vacios") << consumo << "Pesetas"
                                       << QStringList{"txtKilometrosRealizados=", "txtLitrosRepostados=45"}
                                       << sinConsumo << QStringList{falloConsumo};

    // The example is compound ("Acumulado" ticked): 400000 at 3 % for 10 years.
    QTest::newRow("inversion 12.000") << inversion << "Pesetas" << QStringList{"txtCantidadInvertida=12.000"}
                                      << QStringList{"txtCantidadInvertida=12000", "lblTotal=16127"} << QStringList{};
    // 1000,5 × 1,03^10 = 1344,6, shown as 1345.
    QTest::newRow("inversion 1.000,5") << inversion << "Pesetas" << QStringList{"txtCantidadInvertida=1.000,5"}
                                       << QStringList{"txtCantidadInvertida=1000,5", "lblTotal=1345"}
                                       << QStringList{};
    // The expected 424360 is 400000 × 1,03², so "1.5" gives two years of growth.
    QTest::newRow("inversion anos 1.5") << inversion << "Pesetas" << QStringList{"cbAnos=1.5"}
                                        << QStringList{"lblTotal=424360"} << QStringList{};
    QTest::newRow("inversion anos 12abc")
        << inversion << "Pesetas" << QStringList{"cbAnos=12abc"} << QStringList{"lblTotal=0"}
        << QStringList{"SimuladorInteres(CalcularInteresAcumulado): Error sin determinar."};
    // Empty years give 0 and no message, unlike "12abc".
    QTest::newRow("inversion anos vacios: ninguno") << inversion << "Pesetas" << QStringList{"cbAnos="}
                                                    << QStringList{"lblTotal=0"} << QStringList{};

    const QString fallo = "DistanciaGasto(ProcesoCalcular: Error sin determinar.";
    // An empty consumption gives zero litres and zero cost with no message, and the travel time of
    // 5h 7m is still shown.
    QTest::newRow("viaje consumo vacio: ninguno")
        << "DistanciaGasto" << "Pesetas" << QStringList{"txtConsumoMedio="}
        << QStringList{"lblResultadoLitros=0", "lblResultadoGastoCarburante=0", "lblResultadoTiempoAprox=5h 7m"}
        << QStringList{};
    // Refused input empties the three result labels instead of leaving zeros.
    QTest::newRow("viaje consumo 12abc")
        << "DistanciaGasto" << "Pesetas" << QStringList{"txtConsumoMedio=12abc"}
        << QStringList{"lblResultadoLitros=", "lblResultadoGastoCarburante=", "lblResultadoTiempoAprox="}
        << QStringList{fallo};
    // "6.5" is written back as 6,5. The cost 5237 at 131 a litre is about 39,98 litres, so the
    // cost is worked from the unrounded litres, not from the 40 shown.
    QTest::newRow("viaje consumo 6.5")
        << "DistanciaGasto" << "Pesetas" << QStringList{"txtConsumoMedio=6.5"}
        << QStringList{"txtConsumoMedio=6,5", "lblResultadoLitros=40", "lblResultadoGastoCarburante=5237"}
        << QStringList{};
    // A zero speed blanks only the time. The litres still use the example's 7 l/100 km.
    QTest::newRow("viaje velocidad 0: sin tiempo")
        << "DistanciaGasto" << "Pesetas" << QStringList{"txtVelocidadMedia=0"}
        << QStringList{"lblResultadoLitros=43", "lblResultadoTiempoAprox="} << QStringList{};
}

// Numbers typed with the keys as people in Spain write them, then a click
// on "Calcular": the figures shown, the boxes as written back, the messages.
void TstVentanasFinanzas::lecturaTecleada()
{
    QFETCH(QString, ventana);
    QFETCH(QString, moneda);
    QFETCH(QStringList, tecleado);
    QFETCH(QStringList, esperado);
    QFETCH(QStringList, mensajes);
    configurar(moneda);
    auto v = abrir(ventana);
    QVERIFY(v);
    // The window must be shown and exposed for the mouse clicks and key events to reach real
    // widgets.
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    // Every row starts from the example already calculated, so refused rows show which results are
    // cleared.
    clicClave(v.get(), QStringLiteral("Ejemplo"));
    clicClave(v.get(), QStringLiteral("Calcular"));
    QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
    for (const QString& t : tecleado)
        teclear(v.get(), t.section(u'=', 0, 0), t.section(u'=', 1));
    clicClave(v.get(), QStringLiteral("Calcular"));
    for (const QString& e : esperado)
        QCOMPARE(e.section(u'=', 0, 0) + u'=' + v->texto(e.section(u'=', 0, 0)), e);
    QCOMPARE(entorno_->dialogos().textosMensajes(), mensajes);
    v->close();
}

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstVentanasFinanzas)
#include "tst_ventanas_finanzas.moc"
