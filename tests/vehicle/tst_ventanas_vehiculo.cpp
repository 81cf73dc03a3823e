// The vehicle calculators' windows driven offscreen: their figures and
// refusals through the toolbar and menus, the entry and exit log entries,
// saving and printing through the dialog seam, the gear example picker
// and the two gear reports.
#include "Entorno.h"
#include "GuionVentanas.h"
#include "kit/FormularioInforme.h"
#include "ControlesPrueba.h"
#include "base/Compartido.h"
#include "base/Estado.h"
#include "vehicle/core/Marchas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

using namespace kovtest;

namespace {

// Prefixes the golden-file folder for vehicle outputs, so "calculo_neumaticos.txt" becomes
// "vehicle/golden/calculo_neumaticos.txt" before kovtest::golden reads it.
QByteArray goldenVehiculo(const QString& nombre) { return kovtest::golden(QStringLiteral("vehicle/golden/") + nombre); }

// "control=texto" pairs into the window's boxes (line edits or combos).
void poner(QWidget* v, const QStringList& pares)
{
    // Each pair splits at its first '=' only: "txtCilindrada=1998,0" gives control "txtCilindrada"
    // and text "1998,0", and "txtCilindros=" gives an empty text. Anything after a second '='
    // stays in the text.
    for (const QString& p : pares) {
        const QString control = p.section(u'=', 0, 0), t = p.section(u'=', 1);
        // A combo box is checked for first because the tyre sizes live in editable combos; setting
        // their edit text changes what is shown without picking a list entry. Every other name
        // goes to escribir.
        if (auto* cb = v->findChild<QComboBox*>(control))
            cb->setEditText(t);
        else
            escribir(v, control, t);
    }
}

// Reads a box the same way poner fills it: the current text for a combo, otherwise texto. This
// lets the expected "control=text" pairs cover line edits, labels and combos alike.
QString valor(QWidget* v, const QString& control)
{
    if (auto* cb = v->findChild<QComboBox*>(control))
        return cb->currentText();
    return texto(v, control);
}

// Runs "key" toolbar presses or "menu:<objectName>" entries in order.
void ejecutar(QWidget* v, const QStringList& pasos)
{
    // "menu:menuCalcular" becomes the objectName "menuCalcular" (mid(5) drops the prefix) for
    // pulsar. A plain step such as "Calcular" goes to pulsarClave as a toolbar key.
    for (const QString& p : pasos) {
        const bool hecho = p.startsWith(QLatin1String("menu:")) ? pulsar(v, p.mid(5)) : pulsarClave(v, p);
        // The step's own text is the failure message, so a key or menu entry that could not be
        // pressed is named in the test output.
        QVERIFY2(hecho, qPrintable(p));
    }
}

// Types `texto` with the keys into a box, over whatever it held.
void teclear(QWidget* v, const QString& caja, const QString& t)
{
    // Only a QLineEdit is accepted here; combos are not typed into by this helper.
    auto* e = v->findChild<QLineEdit*>(caja);
    QVERIFY2(e, qPrintable(caja));
    // Ctrl+A selects the whole box and Backspace removes the selection, so the typed text replaces
    // the initial "0" or example figures instead of being appended to them.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    // Each character goes in as a key event, so the box sees the same input a person would make,
    // thousands dots and decimal commas included.
    QTest::keyClicks(e, t);
}

// A mouse click on a toolbar key.
void clicClave(QWidget* v, const QString& clave)
{
    // Toolbar actions are named "Toolbar1_" plus the key, so "Calcular" looks up
    // "Toolbar1_Calcular". The click lands on the button widgetForAction returns, not on
    // QAction::trigger.
    auto* barra = v->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QAction* a = v->findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
    // All three must exist: the toolbar, the action and a widget shown for that action. Otherwise
    // the check fails with the key's name as its message.
    QVERIFY2(barra && a && barra->widgetForAction(a), qPrintable(clave));
    QTest::mouseClick(barra->widgetForAction(a), Qt::LeftButton);
}

} // namespace

// Opens each vehicle window, drives it with keys, menus and typed text, and compares boxes, dialog
// messages, log entries, saved files and printed lines with fixed expectations.
class TstVentanasVehiculo : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each starts with no recorded
    // messages, files or log entries. activarLog makes the log checks below possible.
    void init()
    {
        entorno_ = std::make_unique<Entorno>();
        entorno_->activarLog();
    }
    // Destroying the environment after each row keeps one row's dialog answers and log from
    // reaching the next.
    void cleanup() { entorno_.reset(); }

    // Each row opens one window, fills boxes with poner, runs the steps and then checks the listed
    // boxes. It also checks every message shown, in order; an empty list means no message at all.
    void calculadoras_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QStringList>("entradas"); // control=text
        QTest::addColumn<QStringList>("pasos");    // toolbar keys, or menu:<name>
        QTest::addColumn<QStringList>("esperado"); // control=text
        QTest::addColumn<QStringList>("mensajes");
        // These texts must match the shown messages exactly, final period included; calculadoras
        // strips that period before comparing with the log.
        const QString fiscalMal =
            "PotenciaFiscal(ProcesoCalcular): Error sin determinar en entrada de datos o proceso de calculo.";
        const QString pesoMal =
            "RelacionPesoPotencia(ProcesoCalcular): Error sin determinar en entrada o proceso de calculo.";
        // With no entries, Ejemplo fills the boxes and Calcular gives 11,63 for 1596 cc.
        QTest::newRow("fiscal ejemplo") << "PotenciaFiscal" << QStringList{} << QStringList{"Ejemplo", "Calcular"}
                                        << QStringList{"txtCilindrada=1596", "lblPotenciaFiscal=11,63"}
                                        << QStringList{};
        // Goes through the menu entry instead of the key, with a decimal comma in the typed
        // cylinder capacity.
        QTest::newRow("fiscal coma") << "PotenciaFiscal" << QStringList{"txtCilindrada=1998,0", "txtCilindros=4"}
                                     << QStringList{"menu:menuCalcular"} << QStringList{"lblPotenciaFiscal=13,31"}
                                     << QStringList{};
        // Inicializar after a good calculation empties both the result and the cylinders box. The
        // second Calcular then fails with one logged message.
        QTest::newRow("fiscal sin cilindros")
            << "PotenciaFiscal" << QStringList{"txtCilindrada=1596", "txtCilindros=0"}
            << QStringList{"Ejemplo", "Calcular", "Inicializar", "Calcular"}
            << QStringList{"lblPotenciaFiscal=", "txtCilindros="} << QStringList{fiscalMal};
        // The example gives ratios 12,0 and 14,0 and names car 1 in the sentence.
        QTest::newRow("peso ejemplo") << "RelacionPesoPotencia" << QStringList{} << QStringList{"Ejemplo", "Calcular"}
                                      << QStringList{"lblRelacionCoche1=12,0", "lblRelacionCoche2=14,0",
                                                     "lblResultado=El coche 1 debido al menor peso y comparado con la "
                                                     "sensacion de potencia del coche 2 es como si tuviera 116cv."}
                                      << QStringList{};
        // Car 1's weight is left empty: its ratio shows 0,0 while car 2 is still worked out as
        // 14,0, and the sentence stays empty with a logged failure.
        QTest::newRow("peso 1 vacio") << "RelacionPesoPotencia"
                                      << QStringList{"txtPotenciaCoche1=100", "txtPesoCoche2=1400",
                                                     "txtPotenciaCoche2=100"}
                                      << QStringList{"Calcular"}
                                      << QStringList{"lblRelacionCoche1=0,0", "lblRelacionCoche2=14,0",
                                                     "lblResultado="}
                                      << QStringList{pesoMal};
        // Unlike the row above, both ratios read "0" without a decimal, so a missing power stops
        // the calculation before either ratio is written.
        QTest::newRow("peso potencia vacia")
            << "RelacionPesoPotencia" << QStringList{"txtPesoCoche1=1200", "txtPesoCoche2=1400", "txtPotenciaCoche2=100"}
            << QStringList{"Calcular"} << QStringList{"lblRelacionCoche1=0", "lblRelacionCoche2=0"}
            << QStringList{pesoMal};
        // Before a calculation kind is chosen from the menu, both Calcular and Ejemplo are refused
        // with their own messages. These are input refusals, so nothing is logged.
        QTest::newRow("par sin tipo") << "CalculosRendimiento" << QStringList{} << QStringList{"Calcular", "Ejemplo"}
                                      << QStringList{"lblResultado=0", "txtEntrada1="}
                                      << QStringList{"No ha seleccionado todavia el tipo de calculo",
                                                     "Debe seleccionar primero el tipo de calculo que desea realizar."};
        // Switching from mkg to Nm after a calculation relabels the boxes and resets the result to
        // 0, while the typed torque of 14,8 stays.
        QTest::newRow("par mkg y luego Nm")
            << "CalculosRendimiento" << QStringList{}
            << QStringList{"menu:menuCalculoPotenciaRPM", "Ejemplo", "Calcular", "menu:menuCalculoPotenciaRPM2"}
            << QStringList{"lblEntrada1=Par (Nm)", "lblResul=Potencia (CV)", "lblResultado=0", "txtEntrada1=14,8"}
            << QStringList{};
        // "14.8" set through poner comes back as "14,8" after the calculation, so the box is
        // rewritten in the comma form.
        QTest::newRow("par Nm recalcula") << "CalculosRendimiento" << QStringList{"txtEntrada1=14.8", "txtEntrada2=5000"}
                                          << QStringList{"menu:menuCalculoPotenciaRPM2", "Calcular"}
                                          << QStringList{"txtEntrada1=14,8", "lblResultado=10,54"} << QStringList{};
        QTest::newRow("par vacio") << "CalculosRendimiento" << QStringList{}
                                   << QStringList{"menu:menuCalculoPotenciaRPM", "Inicializar", "Calcular"}
                                   << QStringList{"lblResultado=0"}
                                   << QStringList{"CalculosRendimientos(CalcularPotenciaRPM): Error sin determinar."};
        // Calculating straight after opening already gives tyre figures, so the window opens with
        // both tyres' sizes filled.
        QTest::newRow("neumaticos al abrir") << "CalculoNeumaticos" << QStringList{} << QStringList{"Calcular"}
                                             << QStringList{"lblDiametroTotal1=633", "lblLongitudVuelta2=1978",
                                                            "lblDiferenciaSuperficieFrontal=-0,006",
                                                            "lblDiferencia=0,47"}
                                             << QStringList{};
        // The example replaces the typed width 175 with 195 and clears the figures calculated a
        // moment before.
        QTest::newRow("neumaticos ejemplo sin calcular")
            << "CalculoNeumaticos" << QStringList{"cbAncho1=175"} << QStringList{"Calcular", "Ejemplo"}
            << QStringList{"cbAncho1=195", "lblDiametroTotal1=0", "lblDiferencia=0"} << QStringList{};
        // Limpiar empties the size combos, so the next Calcular has nothing to work on and fails
        // with a logged message.
        QTest::newRow("neumaticos limpiar y calcular")
            << "CalculoNeumaticos" << QStringList{} << QStringList{"Limpiar", "Calcular"}
            << QStringList{"cbRadial2=", "lblDiametroLLanta1=0"}
            << QStringList{"CalculoNeumaticos(ProcesoCalcular): Error sin determinar."};
    }
    // Runs one calculadoras_data row end to end against a fresh window.
    void calculadoras()
    {
        QFETCH(QString, ventana);
        QFETCH(QStringList, entradas);
        QFETCH(QStringList, pasos);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, mensajes);
        // abrirVentana takes the window's class name as used in the rows, such as
        // "PotenciaFiscal".
        auto v = abrirVentana(ventana);
        QVERIFY(v);
        poner(v.get(), entradas);
        ejecutar(v.get(), pasos);
        // Comparing "control=value" strings instead of bare values makes a mismatch show which box
        // it came from, e.g. "lblPotenciaFiscal=11,63".
        for (const QString& e : esperado)
            QCOMPARE(e.section(u'=', 0, 0) + u'=' + valor(v.get(), e.section(u'=', 0, 0)), e);
        // The full list is compared, so an extra or missing message fails even when the checked
        // boxes are right.
        QCOMPARE(entorno_->dialogos().textosMensajes(), mensajes);
        // A trapped failure is logged without its final period; input refusals are not logged.
        QStringList errores;
        // Only messages containing "Error sin determinar" are expected in the log. In the "par sin
        // tipo" row both messages are refusals, so the expected log list is empty.
        for (const QString& m : mensajes)
            if (m.contains(QLatin1String("Error sin determinar")))
                errores << kov::SinPuntoFinal(m);
        // erroresLog returns the logged errors in order; e.g. fiscalMal is expected there as the
        // same sentence ending in "calculo" without the period.
        QCOMPARE(erroresLog(*entorno_), errores);
    }

    // Numbers typed with the keys as people in Spain write them, then a
    // click on "Calcular". `previo` runs first (a figure calculated before
    // shows that a refused calculation leaves none of it).
    void lecturaTecleada_data()
    {
        // Unlike calculadoras, the inputs here are typed key by key after the window is shown, and
        // the calculation is started with a real mouse click.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QStringList>("previo");   // toolbar keys, or menu:<name>
        QTest::addColumn<QStringList>("tecleado"); // control=text, typed in this order
        QTest::addColumn<QStringList>("esperado"); // control=text
        QTest::addColumn<QStringList>("mensajes");
        const QString fiscal = "PotenciaFiscal", peso = "RelacionPesoPotencia", par = "CalculosRendimiento";
        const QString fiscalMal =
            "PotenciaFiscal(ProcesoCalcular): Error sin determinar en entrada de datos o proceso de calculo.";
        const QString pesoMal =
            "RelacionPesoPotencia(ProcesoCalcular): Error sin determinar en entrada o proceso de calculo.";
        const QString parMal = "CalculosRendimientos(CalcularPotenciaRPM): Error sin determinar.";
        const QStringList ejemplo{"Ejemplo", "Calcular"};
        const QString coche1 = "El coche 1 debido al menor peso y comparado con la sensacion de potencia del coche 2 "
                               "es como si tuviera ";
        const QString coche2 = "El coche 2 debido al menor peso y comparado con la sensacion de potencia del coche 1 "
                               "es como si tuviera ";

        // "1.596" reads as 1596: the dot is taken as a thousands separator and gives the same
        // 11,63 as the plain figure.
        QTest::newRow("fiscal 1.596") << fiscal << QStringList{} << QStringList{"txtCilindrada=1.596", "txtCilindros=4"}
                                      << QStringList{"lblPotenciaFiscal=11,63"} << QStringList{};
        // Twelve thousand cc with four cylinders; the example runs first so the new figure must
        // replace the example's.
        QTest::newRow("fiscal 12.000") << fiscal << ejemplo << QStringList{"txtCilindrada=12.000", "txtCilindros=4"}
                                       << QStringList{"lblPotenciaFiscal=39,03"} << QStringList{};
        QTest::newRow("fiscal 1.000,5") << fiscal << ejemplo << QStringList{"txtCilindrada=1.000,5", "txtCilindros=4"}
                                        << QStringList{"lblPotenciaFiscal=8,79"} << QStringList{};
        // With one cylinder, "1.5" gives only 0,10, far below what 1596 cc gives.
        QTest::newRow("fiscal 1.5") << fiscal << ejemplo << QStringList{"txtCilindrada=1.5", "txtCilindros=1"}
                                    << QStringList{"lblPotenciaFiscal=0,10"} << QStringList{};
        // Trailing letters refuse the whole figure: the box keeps "12abc" for the user to correct,
        // and the result reads "0" rather than the example's figure.
        QTest::newRow("fiscal 12abc") << fiscal << ejemplo << QStringList{"txtCilindrada=12abc", "txtCilindros=4"}
                                      << QStringList{"txtCilindrada=12abc", "lblPotenciaFiscal=0"}
                                      << QStringList{fiscalMal};
        QTest::newRow("fiscal cilindros abc") << fiscal << ejemplo << QStringList{"txtCilindros=abc"}
                                              << QStringList{"lblPotenciaFiscal=0"} << QStringList{fiscalMal};
        // Emptying the capacity box is read as zero and gives "0,00" with no message, unlike a
        // non-number.
        QTest::newRow("fiscal cilindrada vacia: cero") << fiscal << ejemplo << QStringList{"txtCilindrada="}
                                                       << QStringList{"lblPotenciaFiscal=0,00"} << QStringList{};

        // Builds the four weight and power pairs with car 2 fixed at 1400 kg and 100 hp;
        // pesos("12.000", "100") gives txtPesoCoche1=12.000 and txtPotenciaCoche1=100.
        const auto pesos = [](const char* w1, const char* p1) {
            return QStringList{QStringLiteral("txtPesoCoche1=") + w1, QStringLiteral("txtPotenciaCoche1=") + p1,
                               "txtPesoCoche2=1400", "txtPotenciaCoche2=100"};
        };
        // 12000 / 100 gives ratio 120,0 against car 2's 14,0. The sentence names the lighter car,
        // here car 2, with the heavier weight over its ratio, 12000 / 14 = 857,1 shown as 857.
        QTest::newRow("peso 12.000") << peso << ejemplo << pesos("12.000", "100")
                                     << QStringList{"lblRelacionCoche1=120,0", "lblRelacionCoche2=14,0",
                                                    "lblResultado=" + coche2 + "857cv."}
                                     << QStringList{};
        // 1000,5 / 100 = 10,005 shows as 10,0. Car 1 is now lighter, and 1400 / 10,005 = 139,9
        // shows as 139, so only the whole part is kept.
        QTest::newRow("peso 1.000,5") << peso << ejemplo << pesos("1.000,5", "100")
                                      << QStringList{"lblRelacionCoche1=10,0", "lblResultado=" + coche1 + "139cv."}
                                      << QStringList{};
        // A 1200 kg car with "1.5" hp has ratio 1200 / 1,5 = 800,0, so this dot is read as a
        // decimal point. The sentence then gives 1400 / 800 = 1,75, shown as 1.
        QTest::newRow("potencia 1.5") << peso << ejemplo << pesos("1200", "1.5")
                                      << QStringList{"lblRelacionCoche1=800,0", "lblResultado=" + coche1 + "1cv."}
                                      << QStringList{};
        QTest::newRow("peso 12abc") << peso << ejemplo << pesos("12abc", "100")
                                    << QStringList{"lblRelacionCoche1=0", "lblRelacionCoche2=0", "lblResultado="}
                                    << QStringList{pesoMal};
        // An empty weight gives ratio 0,0 and an empty sentence, and unlike the empty fiscal
        // capacity it is also refused with a message.
        QTest::newRow("peso vacio: cero") << peso << ejemplo << pesos("", "100")
                                          << QStringList{"lblRelacionCoche1=0,0", "lblRelacionCoche2=14,0",
                                                         "lblResultado="}
                                          << QStringList{pesoMal};

        // Chooses the mkg calculation and runs the example, so each row after it changes one box
        // of a calculated state.
        const QStringList mkg{"menu:menuCalculoPotenciaRPM", "Ejemplo", "Calcular"};
        // Only the kind is chosen beforehand; both torque and rpm are typed, and "5.000" is shown
        // back as "5000".
        QTest::newRow("par rpm 5.000") << par << QStringList{"menu:menuCalculoPotenciaRPM"}
                                       << QStringList{"txtEntrada1=14,8", "txtEntrada2=5.000"}
                                       << QStringList{"txtEntrada2=5000", "lblResultado=103,32"} << QStringList{};
        // Thousands dot and decimal comma together come back as "1000,5".
        QTest::newRow("par rpm 1.000,5") << par << mkg << QStringList{"txtEntrada2=1.000,5"}
                                         << QStringList{"txtEntrada2=1000,5", "lblResultado=20,67"} << QStringList{};
        // A lone dot in the torque is read as a decimal point and shown back as "1,5".
        QTest::newRow("par 1.5") << par << mkg << QStringList{"txtEntrada1=1.5"}
                                 << QStringList{"txtEntrada1=1,5", "lblResultado=10,47"} << QStringList{};
        // The box keeps "12abc", the result resets to 0 and the failure is shown; unlike
        // calculadoras, this test does not check the log.
        QTest::newRow("par 12abc") << par << mkg << QStringList{"txtEntrada1=12abc"}
                                   << QStringList{"txtEntrada1=12abc", "lblResultado=0"} << QStringList{parMal};
    }
    // Runs one typed-input row against a shown window.
    void lecturaTecleada()
    {
        QFETCH(QString, ventana);
        QFETCH(QStringList, previo);
        QFETCH(QStringList, tecleado);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, mensajes);
        // Set before the window opens, since the window reads it when opening; every box then
        // starts at "0", as fiscalCaracterInicializacion shows.
        kov::estado().Configuracion.CaracterInicializacion = QStringLiteral("0");
        auto v = abrirVentana(ventana);
        QVERIFY(v);
        // Key events and mouse clicks need the window and its boxes actually shown, offscreen
        // included.
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        ejecutar(v.get(), previo);
        // The preparatory steps must not have shown anything, so every message compared below
        // comes from the typed input.
        QCOMPARE(entorno_->dialogos().textosMensajes(), QStringList{});
        // Boxes are typed in the listed order; each replaces what the box held, whether "0" or an
        // example figure.
        for (const QString& t : tecleado)
            teclear(v.get(), t.section(u'=', 0, 0), t.section(u'=', 1));
        // The real toolbar button is clicked, so any commit of a box on losing focus happens as it
        // would for a user.
        clicClave(v.get(), QStringLiteral("Calcular"));
        for (const QString& e : esperado)
            QCOMPARE(e.section(u'=', 0, 0) + u'=' + valor(v.get(), e.section(u'=', 0, 0)), e);
        QCOMPARE(entorno_->dialogos().textosMensajes(), mensajes);
        // Closing by hand ends the row with the window hidden; cleanup then drops the environment.
        v->close();
    }

    // Captions, toolbar keys with their tooltips and menus as the user sees them.
    void textos_data()
    {
        // Each row gives the window title, the toolbar as "key=tooltip" pairs joined by '|', and
        // the menus as "title:entries" joined by ';', entries in order with their '&' marks.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("barra");
        QTest::addColumn<QString>("menus");
        // Shared by the torque and weight windows only. The fiscal row spells "utilizacion"
        // without the accent in its tooltip, so this list would not match it.
        const QString barraComparativa = "Salir=Salir de la aplicacion|Calcular=Calcular resultado comparativo|"
                                         "Ejemplo=Mostrar ejemplo de utilización|Inicializar=Inicializar campos|"
                                         "Ayuda=Temas de ayuda|AcercaDe=Acerca de la aplicacion";
        // Only the gear window has the Informe key and the two report entries under Herramientas.
        QTest::newRow("marchas")
            << "RelacionesMarchas" << "Relaciones de marchas"
            << "Salir=Salir de la gestion de base de datos|Calcular=Calcular datos|Guardar=Guardar datos en fichero|"
               "Imprimir=Imprimir tabla de base de datos|Limpiar=Limpiar entrada de datos|Ejemplo=Poner datos de "
               "ejemplo|Informe=Hacer informe de relaciones de ambos coches|Ayuda=Ayuda de la aplicacion|"
               "AcercaDe=Muestra informacion acerca de la aplicacion"
            << "&Relaciones:&Calcular,-,&Guardar,-,&Configurar impresora,&Imprimir,-,&Salir;"
               "&Herramientas:&Limpiar registros,&Datos de ejemplo,&Configurar ejemplo,-,&Informe relaciones,"
               "&Informe % potencia;&Ayuda:&Temas de ayuda,-,&Acerca de";
        QTest::newRow("neumaticos")
            << "CalculoNeumaticos" << "Calculo neumaticos"
            << "Salir=Salir de la gestion de base de datos|Calcular=Calcular datos|Limpiar=Limpiar campos|"
               "Ejemplo=Mostrar datos de ejemplo|Guardar=Guardar datos en fichero|Imprimir=Imprimir tabla de base "
               "de datos|Ayuda=Ayuda de la aplicacion|AcercaDe=Muestra informacion acerca de la aplicacion"
            << "&Neumaticos:&Calcular,-,&Guardar,-,&Configurar impresora,&Imprimir,-,&Salir;"
               "&Herramientas:&LimpiarCampos,-,&Datos de ejemplo;&Ayuda:&Temas de Ayuda,-,&Acerca De";
        QTest::newRow("par") << "CalculosRendimiento" << "Calculos de Rendimientos" << barraComparativa
                             << "&Rendimientos:&Calcular,-,&Salir;&Calculo:&Potencia a RPM  con par Mkg,&Potencia a "
                                "RPM con par NM;&Herramientas:&Inicializar,&Ejemplo;&Ayuda:&Temas de Ayuda,-,&Acerca De";
        QTest::newRow("peso") << "RelacionPesoPotencia" << "Relacion peso-potencia" << barraComparativa
                              << "&Relacion:&Calcular,-,&Salir;&Herramientas:&Inicializar,&Ejemplo;"
                                 "&Ayuda:&Temas de ayuda,-,&Acerca De";
        QTest::newRow("fiscal") << "PotenciaFiscal" << "Calculo de la potencia fiscal"
                                << "Salir=Salir de la aplicacion|Calcular=Calcular potencia fiscal|Ejemplo=Mostrar "
                                   "ejemplo de utilizacion|Inicializar=Inicializar campos|Ayuda=Temas de ayuda|"
                                   "AcercaDe=Acerca de la aplicacion"
                                << "&Potencia Fiscal:&Calcular,-,&Salir;&Herramientas:&Inicializar,&Ejemplo;"
                                   "&Ayuda:&Temas de Ayuda,-,&Acerca De";
        // Both report windows have the same toolbar with no Calcular key.
        const QString barraInforme = "Salir=Salir de la gestion de base de datos|Guardar=Guardar datos en fichero|"
                                     "Imprimir=Imprimir tabla de base de datos|Ayuda=Ayuda de la aplicacion|"
                                     "AcercaDe=Muestra informacion acerca de la aplicacion";
        // The Herramientas menu is listed with no entries, yet it must still be present.
        QTest::newRow("informe velocidades")
            << "InformeRelaciones" << "Tabla de velocidades segun marchas y rpm" << barraInforme
            << "&Informe:&Guardar,-,&Configurar impresora,&Imprimir,-,&Salir;&Herramientas:;"
               "&Ayuda:&Temas de ayuda,-,&Acerca De";
        QTest::newRow("informe potencia")
            << "InformeRelacionesFuerza" << "Informe Porcentaje de Potencia" << barraInforme
            << "&Informe:&Guardar,-,&Configurar impresora,&Imprimir,-,&Salir;&Herramientas:;"
               "&Ayuda:&Temas de Ayuda,-,&Acerca De";
    }
    // Compares what the user sees right after opening, without pressing anything.
    void textos()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, titulo);
        QFETCH(QString, barra);
        QFETCH(QString, menus);
        auto v = abrirVentana(ventana);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), titulo);
        // describirBarra and describirMenus write the same formats as the data rows, so a missing
        // tooltip, a renamed entry or a changed order fails the comparison.
        QCOMPARE(describirBarra(v.get()), barra);
        QCOMPARE(describirMenus(v.get()), menus);
    }

    // Each row gives the entry and exit log texts and the about-box text of one window.
    void entradaYSalida_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("acercaDe");
        QTest::newRow("fiscal") << "PotenciaFiscal" << "Entrada a calculo de la potencia fiscal"
                                << "Salida de calculo de la potencia fiscal" << "Verozez Eradovid Orivud versión 1.0.";
        QTest::newRow("peso") << "RelacionPesoPotencia" << "Entrada a relacion peso potencia"
                              << "Salida de relacion peso potencia" << "Calculo relacion peso-potencia versión 1.0.";
        QTest::newRow("par") << "CalculosRendimiento" << "Entrada a calculos de rendimientos"
                             << "Salida de calculos de rendimientos" << "Calculos de Rendimientos. Version 1.0";
        QTest::newRow("neumaticos") << "CalculoNeumaticos" << "Entrada a calculo de neumáticos"
                                    << "Salida de calculo de neumáticos" << "Calculo neumáticos. Versión 1.0";
        QTest::newRow("marchas") << "RelacionesMarchas" << "Entrada a relaciones de marchas"
                                 << "Salida de relaciones de marchas" << "Relaciones de marchas. Version 1.2";
    }
    // A first window is opened and closed with the close box, then a second one is driven to
    // Salir. The log must end up with two entries and one exit.
    void entradaYSalida()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, entrada);
        QFETCH(QString, salida);
        QFETCH(QString, acercaDe);
        {
            // Dropped at the end of this block, so the second window below is the only one open.
            auto v = abrirVentana(ventana);
            v->close(); // the close box: no exit entry
        }
        auto v = abrirVentana(ventana);
        // Ayuda gives "Opcion no implementada por el momento." and AcercaDe the window's about
        // text, in that order.
        ejecutar(v.get(), {"Ayuda", "AcercaDe"});
        // No action carries this name, so the handler is called directly; an unknown key must show
        // nothing, since only two messages are expected.
        qobject_cast<kov::ui::VentanaComandos*>(v.get())->Toolbar1_ButtonClick(QStringLiteral("NoExiste"));
        // Only Salir writes the exit entry; it also hides the window.
        ejecutar(v.get(), {"Salir"});
        QVERIFY(!v->isVisible());
        QCOMPARE(entorno_->dialogos().textosMensajes(),
                 (QStringList{"Opcion no implementada por el momento.", acercaDe}));
        const QString e = "INFORMACION|" + entrada, s = "INFORMACION|" + salida;
        // One entry per opening and a single exit, each with the INFORMACION prefix.
        QCOMPARE(entradasLog(*entorno_), (QStringList{e, e, s}));
    }

    // With "0" as the initialisation character, the fiscal window opens with zeros instead of
    // empty boxes.
    void fiscalCaracterInicializacion()
    {
        kov::estado().Configuracion.CaracterInicializacion = QStringLiteral("0");
        auto v = abrirVentana(QStringLiteral("PotenciaFiscal"));
        // The three texts joined must be exactly "000", so each box holds one "0".
        QCOMPARE(texto(v.get(), "txtCilindrada") + texto(v.get(), "txtCilindros") + texto(v.get(), "lblPotenciaFiscal"),
                 QStringLiteral("000"));
        // Zero capacity over zero cylinders gives exactly one message and leaves the result as
        // "0".
        pulsarClave(v.get(), "Calcular"); // 0 / 0
        QCOMPARE(entorno_->dialogos().mensajes.size(), 1);
        QCOMPARE(texto(v.get(), "lblPotenciaFiscal"), QStringLiteral("0"));
    }

    // Checks the accessible name and tooltip of the first input box as the calculation kind
    // changes.
    void rendimientosNombresAccesibles()
    {
        // The input boxes are named by their caption, then by the kind of
        // calculation; clearing the fields keeps a name a screen reader can say.
        auto v = abrirVentana(QStringLiteral("CalculosRendimiento"));
        auto* caja = v->findChild<QLineEdit*>("txtEntrada1");
        QCOMPARE(caja->accessibleName(), QStringLiteral("Entrada 1"));
        // Triggering the Nm action directly is enough to rename the box; no key is involved.
        v->findChild<QAction*>("menuCalculoPotenciaRPM2")->trigger();
        QCOMPARE(caja->accessibleName(), QStringLiteral("Par del motor medido en unidades Nm"));
        // Inicializar empties the tooltip, yet the accessible name set by the calculation kind
        // stays.
        pulsarClave(v.get(), "Inicializar");
        QCOMPARE(caja->toolTip(), QString());
        QCOMPARE(caja->accessibleName(), QStringLiteral("Par del motor medido en unidades Nm"));
    }

    // Tab order between the car boxes in the weight window.
    void pesoOrdenTabulacion()
    {
        auto v = abrirVentana(QStringLiteral("RelacionPesoPotencia"));
        QWidget* w = v->findChild<QWidget*>("txtPotenciaCoche1");
        QStringList orden;
        // The increment steps past the box just recorded, so the next search starts after it.
        for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) {
            // Labels, buttons and other focusable widgets between the boxes are skipped; only line
            // edits are recorded.
            while (!qobject_cast<QLineEdit*>(w))
                w = w->nextInFocusChain();
            orden << w->objectName();
        }
        // Each car's power comes before its weight, and car 1's pair before car 2's.
        QCOMPARE(orden, (QStringList{"txtPotenciaCoche1", "txtPesoCoche1", "txtPotenciaCoche2", "txtPesoCoche2"}));
    }

    // Covers the tyre lists, their accessible texts, calculation on picking versus typing, and the
    // colour of the difference.
    void neumaticosEleccionYColor()
    {
        auto v = abrirVentana(QStringLiteral("CalculoNeumaticos"));
        auto* cb = v->findChild<QComboBox*>("cbRadial1");
        // Six rim choices for tyre 1 and thirteen widths for tyre 2.
        QCOMPARE(cb->count(), 6);
        QCOMPARE(v->findChild<QComboBox*>("cbAncho2")->count(), 13);
        // The two tyres' lists are told apart by a screen reader.
        QCOMPARE(v->findChild<QComboBox*>("cbAncho1")->accessibleName(),
                 QStringLiteral("Ancho del neumático (neumático 1)"));
        QCOMPARE(v->findChild<QComboBox*>("cbRadial2")->accessibleName(),
                 QStringLiteral("Diametro de la llanta (neumático 2)"));
        QCOMPARE(v->findChild<QComboBox*>("cbRadial2")->toolTip(), QStringLiteral("Diametro de la llanta"));
        // So are their figures, which keep their shared tooltip.
        auto* altura2 = v->findChild<QLabel*>("lblAlturaPerfil2");
        QCOMPARE(altura2->accessibleDescription(), QStringLiteral("Altura peril en milimetros (neumático 2)"));
        QCOMPARE(altura2->toolTip(), QStringLiteral("Altura peril en milimetros"));
        // poner only changes the edit text, which the window does not calculate on.
        poner(v.get(), {"cbAncho1=175", "cbPerfil1=70"});
        QCOMPARE(texto(v.get(), "lblDiametroTotal1"), QStringLiteral("0")); // typing does not calculate
        // setCurrentIndex does not emit activated, which Qt only emits for user choices, so the
        // signal is emitted by hand to stand in for picking 13 from the list.
        cb->setCurrentIndex(0); // pick 13
        emit cb->activated(0);
        // Picking from the list calculates at once, giving a difference of 9,76.
        QCOMPARE(texto(v.get(), "lblDiferencia"), QStringLiteral("9,76"));
        auto* dif = v->findChild<QLabel*>("lblDiferencia");
        // With 9,76 the difference is drawn in red (192, 0, 0); with the sizes below giving 2 it
        // turns green (0, 192, 0).
        QCOMPARE(dif->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        poner(v.get(), {"cbAncho1=195", "cbPerfil1=50", "cbRadial1=16", "cbAncho2=235", "cbPerfil2=60", "cbRadial2=13"});
        pulsarClave(v.get(), "Calcular");
        QCOMPARE(texto(v.get(), "lblDiferencia"), QStringLiteral("2"));
        QCOMPARE(dif->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    }

    // Saving and printing the tyre figures through the dialog seam, then both failing.
    void neumaticosGuardarEImprimir()
    {
        auto v = abrirVentana(QStringLiteral("CalculoNeumaticos"));
        auto& d = entorno_->dialogos();
        // Cancelled dialog: nothing written, nothing said.
        d.ficheros.enqueue(QString());
        // The empty queued name answers the save dialog.
        pulsarClave(v.get(), "Guardar");
        QVERIFY(d.mensajes.isEmpty());
        // Saving calculates first.
        const QString f = entorno_->fichero(QStringLiteral("neumaticos"));
        d.ficheros.enqueue(f);
        // The menu entry also saves, and it recalculates first, so the golden file holds the
        // figures for the sizes the window opened with.
        pulsar(v.get(), "menuGuardar");
        QCOMPARE(entorno_->leer(QStringLiteral("neumaticos")), goldenVehiculo("calculo_neumaticos.txt"));
        // The last file request made carries the text-file filter.
        QCOMPARE(d.peticionesFichero.last().filtro, QStringLiteral("Documentos de texto|*.txt"));
        // Printing takes the figures as they stand after clearing.
        pulsarClave(v.get(), "Limpiar");
        // Each print is recorded in impresos as a list of lines; value(n) returns an empty string
        // past the end, so the size check below matters.
        pulsarClave(v.get(), "Imprimir");
        QCOMPARE(d.impresos.size(), 1);
        QCOMPARE(d.impresos[0].value(0), QStringLiteral("Calculo de Neumáticos"));
        QCOMPARE(d.impresos[0].value(3), QStringLiteral("// - //"));
        // The printout keeps thirty lines even with the sizes cleared.
        QCOMPARE(d.impresos[0].size(), 30);
        // Sizes that give no figures: the save's own failure, no dialog.
        const int peticiones = d.peticionesFichero.size();
        pulsarClave(v.get(), "Guardar");
        QCOMPARE(d.peticionesFichero.size(), peticiones);
        QCOMPARE(d.ultimoMensaje(), QStringLiteral("CalculoNeumaticos(ProcesoGuardar): Error sin determinar."));
        // Tells the seam that no printer is installed, so the next print fails with a shown and
        // logged error.
        d.impresora = false;
        pulsarClave(v.get(), "Imprimir");
        QCOMPARE(d.ultimoMensaje(), QStringLiteral("ERROR: No hay ninguna impresora instalada."));
        QCOMPARE(erroresLog(*entorno_).last(), QStringLiteral("ERROR: No hay ninguna impresora instalada."));
    }

    // The gear window's example, calculation, save, print, partial failure and clearing, all in
    // one window.
    void marchasCalcularGuardarImprimir()
    {
        auto v = abrirVentana(QStringLiteral("RelacionesMarchas"));
        // The group title is compared with its trailing space.
        QCOMPARE(v->findChild<QGroupBox*>("frmCoche2")->title(), QStringLiteral("Coche 2 "));
        pulsarClave(v.get(), "Ejemplo");
        QCOMPARE(texto(v.get(), "VelCorteCoche1_1"), QString()); // the example does not calculate
        auto& d = entorno_->dialogos();
        d.ficheros.enqueue(entorno_->fichero(QStringLiteral("marchas.txt")));
        // Saving calculates first, so the fifth gear's cut-off speed appears and the file matches
        // the golden text.
        pulsarClave(v.get(), "Guardar"); // calculates first
        QCOMPARE(texto(v.get(), "VelCorteCoche1_5"), QStringLiteral("247,45"));
        QCOMPARE(entorno_->leer(QStringLiteral("marchas.txt")), goldenVehiculo("relaciones_marchas.txt"));
        pulsarClave(v.get(), "Imprimir");
        QCOMPARE(d.impresos.size(), 1);
        QCOMPARE(d.impresos[0].value(5), QStringLiteral("Descripción:Ford Focus 1.6 100cv"));
        QCOMPARE(d.impresos[0].value(24), QString::fromUtf8("2ª\t15,97\t71,87"));
        // Car 2 incomplete: car 1 is calculated, then the failure; reports refused.
        escribir(v.get(), "rpmCorteCoche1", "4000");
        escribir(v.get(), "VelCoche2_3", "");
        pulsarClave(v.get(), "Calcular");
        // Car 1 is recalculated with 4000 rpm (first gear now 30,04) before car 2's empty speed
        // stops the calculation.
        QCOMPARE(texto(v.get(), "VelCorteCoche1_1"), QStringLiteral("30,04"));
        QCOMPARE(d.ultimoMensaje(), QStringLiteral("RelacionesMarchas(ProcesoCalcular): Error sin determinar."));
        // Constructed before the report command so that any window the command opens is recorded
        // in abiertas.
        GuionVentanas guion;
        pulsar(v.get(), "menuInformeCoche1");
        QCOMPARE(d.ultimoMensaje(), QStringLiteral("ERROR: Detectada alguna entrada incorrecta."));
        // The refused report opens no window at all.
        QVERIFY(guion.abiertas.isEmpty());
        // Limpiar empties the calculated figures and both cars' descriptions.
        pulsarClave(v.get(), "Limpiar");
        QCOMPARE(texto(v.get(), "VelCorteCoche1_1") + texto(v.get(), "DescripcionCoche2"), QString());
    }

    // The report commands after a calculation: car choice and window.
    void marchasInformes_data()
    {
        // Each row gives the objectName pressed, the report window it must open and the expected
        // car choice. In that choice, 3 fills both tables, 1 only car 1's and 2 only car 2's.
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("coches");
        // The toolbar action is pressed through pulsar by its objectName, the same way as the menu
        // entries.
        QTest::newRow("toolbar") << "Toolbar1_Informe" << "InformeRelaciones" << 3;
        QTest::newRow("coche 2") << "menuInformeCoche2" << "InformeRelaciones" << 2;
        QTest::newRow("fuerza ambos") << "menuFuerzaAmbos" << "InformeRelacionesFuerza" << 3;
        QTest::newRow("fuerza coche 1") << "menuInformeFuerza1" << "InformeRelacionesFuerza" << 1;
    }
    // Refusals first, then one opened report read, saved and closed from inside the script.
    void marchasInformes()
    {
        QFETCH(QString, orden);
        QFETCH(QString, ventana);
        QFETCH(int, coches);
        auto v = abrirVentana(QStringLiteral("RelacionesMarchas"));
        // A fresh window refuses every report.
        pulsar(v.get(), orden);
        // A window with no calculation refuses with this message and opens nothing.
        QCOMPARE(entorno_->dialogos().ultimoMensaje(), QStringLiteral("ERROR: Detectada alguna entrada incorrecta."));
        pulsarClave(v.get(), "Ejemplo");
        pulsarClave(v.get(), "Calcular");
        // An rpm edited to a non-number after the calculation is refused too.
        escribir(v.get(), "rpmCorteCoche2", "4500 rpm");
        // A non-number typed after calculating is refused too, bringing the shown messages to two.
        pulsar(v.get(), orden);
        QCOMPARE(entorno_->dialogos().mensajes.size(), 2);
        // Restoring a plain number lets the report below open.
        escribir(v.get(), "rpmCorteCoche2", "4500");

        GuionVentanas guion;
        QStringList etiquetas;
        QList<int> llenas;
        // The callback runs when a window of this class opens, while the command below is still
        // being handled. It reads both tables, saves through the seam and closes the report.
        guion.cuando(ventana, [&](QDialog* d) {
            auto* inf = qobject_cast<kov::informe::FormularioInforme*>(d);
            QVERIFY(inf);
            for (int i = 1; i <= 2; ++i) {
                etiquetas << d->findChild<QLabel*>(QStringLiteral("lblCoche%1").arg(i))->text();
                auto* t = d->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid%1").arg(i));
                QVERIFY(t);
                // A table counts as filled when its first cell exists and has text; this is
                // compared below with the expected car choice.
                llenas << (t->item(0, 0) && !t->item(0, 0)->text().isEmpty());
            }
            // Queued just before Guardar, so the report's save dialog receives this name.
            entorno_->dialogos().ficheros.enqueue(entorno_->fichero(QStringLiteral("informe.txt")));
            inf->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
            inf->Toolbar1_ButtonClick(QStringLiteral("Salir"));
        });
        pulsar(v.get(), orden);
        // Exactly one window opened, the expected report.
        QCOMPARE(guion.abiertas, QStringList{ventana});
        // The car choice left by the command: 3, 1 or 2 as in the data rows.
        QCOMPARE(kov::vehiculo::CochesInformeRelaciones(), coches);
        QCOMPARE(etiquetas, (QStringList{"Coche 1 - Ford Focus 1.6 100cv", "Coche 2 - Ford Focus tdci 115cv"}));
        // Both labels always name both cars; the tables follow the choice, e.g. coches 2 gives {0,
        // 1}, only car 2's table filled.
        QCOMPARE(llenas, (QList<int>{coches != 2, coches != 1}));
        const QByteArray fichero = entorno_->leer(QStringLiteral("informe.txt"));
        // Every saved report has twenty CRLF line ends, whatever the car choice or the report
        // kind.
        QCOMPARE(fichero.count("\r\n"), 20);
        // The full text is compared only for both cars in the speed report and car 1 in the power
        // report.
        if (ventana == QLatin1String("InformeRelaciones") && coches == 3)
            QCOMPARE(fichero, goldenVehiculo("informe_relaciones_ambos.txt"));
        if (ventana == QLatin1String("InformeRelacionesFuerza") && coches == 1)
            QCOMPARE(fichero, goldenVehiculo("informe_fuerza_coche1.txt"));
        // The power report's log text ends in a space, and must be compared that way.
        const QString log = ventana == QLatin1String("InformeRelaciones")
                                ? "INFORMACION|Mostrado informe de relaciones de velocidades segun marcha y rpm"
                                : "INFORMACION|Mostrado informe de relaciones de fuerza ";
        QVERIFY(entradasLog(*entorno_).contains(log));
    }

    // Failures and the help entries inside an opened power report, all in one scripted pass.
    void informeFallosYAyuda()
    {
        auto v = abrirVentana(QStringLiteral("RelacionesMarchas"));
        pulsarClave(v.get(), "Ejemplo");
        pulsarClave(v.get(), "Calcular");
        GuionVentanas guion;
        auto& d = entorno_->dialogos();
        guion.cuando(QStringLiteral("InformeRelacionesFuerza"), [&](QDialog* w) {
            // A path under a folder that does not exist, so the report's save fails.
            d.ficheros.enqueue(entorno_->ruta() + QStringLiteral("/no/existe/informe.txt"));
            pulsar(w, "menuGuardar");
            pulsar(w, "menuTemasAyuda");
            pulsar(w, "menuAcercaDe");
            d.impresora = false;
            pulsar(w, "menuConfigurarImpresora");
            pulsar(w, "menuSalir");
        });
        // The four messages below come from inside the report, in the order its menu entries were
        // pressed.
        pulsar(v.get(), "menuFuerzaAmbos");
        // The failing save names "InformeRelacionesFuerzas", and Configurar impresora with no
        // printer shows the same error as printing does.
        QCOMPARE(d.textosMensajes(),
                 (QStringList{"InformeRelacionesFuerzas(GuardarFichero): Error sin determinar.",
                              "Opcion no implementada por el momento.", "Informe de porcentaje de potencia.",
                              "ERROR: No hay ninguna impresora instalada."}));
    }

    // The example picker: which boxes can be ticked and what fills each car.
    void ejemplosElegidos()
    {
        auto v = abrirVentana(QStringLiteral("RelacionesMarchas"));
        pulsarClave(v.get(), "Ejemplo");
        pulsarClave(v.get(), "Calcular");
        GuionVentanas guion;
        QStringList marcados;
        guion.cuando(QStringLiteral("EjemplosRelMarchas"), [&](QDialog* d) {
            // The picker's boxes are named chkCoche_1 to chkCoche_20, matching the loop below.
            const auto casilla = [d](int n) { return d->findChild<QCheckBox*>(QStringLiteral("chkCoche_%1").arg(n)); };
            QCOMPARE(casilla(10)->text(), QStringLiteral("Ford Focus 1.6 (cortas)"));
            QTest::mouseClick(casilla(9), Qt::LeftButton);
            QTest::mouseClick(casilla(1), Qt::LeftButton);
            // After 9 and 1, a third tick is not accepted, so box 5 stays clear.
            QTest::mouseClick(casilla(5), Qt::LeftButton); // a third stays unticked
            for (int n = 1; n <= 20; ++n)
                if (casilla(n)->isChecked())
                    marcados << QString::number(n);
            clic(d, "cmdAceptar");
        });
        pulsar(v.get(), "menuConfigurarEjemplo");
        // Only 1 and 9 are ticked, collected in box order.
        QCOMPARE(marcados, (QStringList{"1", "9"}));
        QCOMPARE(texto(v.get(), "DescripcionCoche1"), QStringLiteral("Citroen Xsara HDI"));
        QCOMPARE(texto(v.get(), "VelCoche1_5"), QStringLiteral("44,84"));
        QCOMPARE(texto(v.get(), "DescripcionCoche2"), QStringLiteral("Citroen Xsara 1.6"));
        QCOMPARE(texto(v.get(), "rpmCorteCoche2"), QStringLiteral("7000"));
        // Choosing examples clears the calculated figures without recalculating.
        QCOMPARE(texto(v.get(), "VelCorteCoche1_1"), QString()); // emptied, not calculated

        // Cancelling leaves the calculator empty; one ticked box fills car 1 only.
        guion.cuando(QStringLiteral("EjemplosRelMarchas"), [](QDialog* d) { clic(d, "cmdCancelar"); });
        // Cancelling also clears the examples the previous choice filled in.
        pulsar(v.get(), "menuConfigurarEjemplo");
        QCOMPARE(texto(v.get(), "DescripcionCoche1"), QString());
        // A single tick fills car 1 and leaves car 2 empty.
        guion.cuando(QStringLiteral("EjemplosRelMarchas"), [](QDialog* d) {
            QTest::mouseClick(d->findChild<QCheckBox*>("chkCoche_5"), Qt::LeftButton);
            clic(d, "cmdAceptar");
        });
        pulsar(v.get(), "menuConfigurarEjemplo");
        QCOMPARE(texto(v.get(), "VelCoche1_3"), QStringLiteral("25,4"));
        QCOMPARE(texto(v.get(), "DescripcionCoche2"), QString());
    }

private:
    // Created in init and destroyed in cleanup; each test reads messages, files and log through
    // it.
    std::unique_ptr<Entorno> entorno_;
};

// QTest creates the application and runs every private slot, with init and cleanup around each
// row.
QTEST_MAIN(TstVentanasVehiculo)
#include "tst_ventanas_vehiculo.moc"
