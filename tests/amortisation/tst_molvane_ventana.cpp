// The calculator window driven through its toolbar keys and menus, and the
// example windows.
#include "EntornoMolvane.h"

#include "amortisation/EjemplosCoches.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/Molvane.h"
#include "kit/CatalogoCoches.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

using namespace kov::amortizacion;

// Each test builds a real Molvane window or example dialog. Dialogs opened through the window
// registry are only recorded by name in abiertas_. Message boxes are recorded by the environment,
// which also hands out answers queued in advance.
class TestMolvaneVentana : public QObject {
    Q_OBJECT
    std::unique_ptr<kovtest::Entorno> env_;
    // This is the model behind the window; tests set and read inputs through it directly as well
    // as through the widgets.
    ModeloMolvane& m = modeloMolvane();
    QStringList abiertas_; // windows opened through the registry

    // Triggers the action with that object name, as a menu entry or toolbar key would. A failed
    // QVERIFY2 returns from this helper only, so the test is marked failed but the caller carries
    // on.
    void pulsar(Molvane& w, const QString& nombre)
    {
        auto* a = w.findChild<QAction*>(nombre);
        QVERIFY2(a, qPrintable(nombre));
        a->trigger();
    }
    // Reads a box by object name, trying line edit, then combo, then label; "<no existe>" makes a
    // wrong name fail a comparison with readable text.
    QString texto(Molvane& w, const QString& nombre)
    {
        if (auto* l = w.findChild<QLineEdit*>(nombre))
            return l->text();
        if (auto* c = w.findChild<QComboBox*>(nombre))
            return c->currentText();
        if (auto* l = w.findChild<QLabel*>(nombre))
            return l->text();
        return QStringLiteral("<no existe>");
    }

private slots:
    void init()
    {
        // Each test starts in "Basico" with both error handler settings at -1 and BaseDatosActiva
        // at 0. The observer records the object name of each dialog the registry opens and sets
        // kovNoMostrar on it.
        env_ = entornoMolvane(QStringLiteral("Basico"));
        auto& c = kov::estado().Configuracion;
        c.GestorErroresEntrada = -1;
        c.GestorErroresNumericos = -1;
        c.BaseDatosActiva = 0;
        abiertas_.clear();
        kov::ui::RegistroVentanas::setObservador([this](QDialog* d) {
            abiertas_ << d->objectName();
            d->setProperty("kovNoMostrar", true);
        });
    }
    void cleanup()
    {
        // The observer captures this, so it is cleared before the test's state goes away.
        kov::ui::RegistroVentanas::setObservador({});
        m.reiniciar();
        env_.reset();
    }

    void carga_y_titulo()
    {
        // Building the window overrides earlier state: the located database path is cleared,
        // ModoAvanzado goes back to false, and the gas-oil price becomes "113", as the checks
        // below show.
        kov::estado().ModoAvanzado = true;
        kov::RutaBaseDatosLocalizada = QStringLiteral("/otra/kovalis.mdb");
        Molvane w;
        QVERIFY(kov::RutaBaseDatosLocalizada.isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Amortización Diesel - Gasolina (Pts)"));
        QVERIFY(!kov::estado().ModoAvanzado);
        QVERIFY(w.findChild<QAction*>(QStringLiteral("menuBasico"))->isChecked());
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("txtSeguroDieselTR"))->isHidden());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("txtInteres"))->isEnabled());
        // With no currency configured the units read "pts", and both lists hold 9 entries, the
        // profit list ending at 900000.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblptsCosteKMdiesel"))->text(), QStringLiteral("pts"));
        QCOMPARE(kov::estado().PrecioGasoilActual, QStringLiteral("113"));
        auto* ben = w.findChild<QComboBox*>(QStringLiteral("txtBeneficioMinimo"));
        QCOMPARE(ben->count(), 9);
        QCOMPARE(ben->itemText(8), QStringLiteral("900000"));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("txtKMalano"))->count(), 9);
        // With BaseDatosActiva at 0 the database menu is disabled.
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("menuBaseDatos"))->isEnabled());
        QVERIFY(env_->log().last().endsWith(QStringLiteral("|INFORMACION|Entrada a amortización diesel gasolina")));
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("txtPrecioCocheDiesel"))->toolTip(),
                 QStringLiteral("Precio de la version diesel"));
    }

    // Each row sets the currency and the configured gas-oil price before the window is built. It
    // then checks the title, the last profit entry, five unit labels and the two current litre
    // prices.
    void moneda_en_titulo_listas_y_precios_data()
    {
        QTest::addColumn<QString>("moneda");
        QTest::addColumn<QString>("gasoil"); // configured litre price
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("ultimoBeneficio");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<QString>("gasoilActual");
        QTest::addColumn<QString>("gasolinaActual");
        QTest::newRow("euros") << "Euros" << "" << "Amortización Diesel - Gasolina (€)" << "5600" << "euros"
                               << "0,684552786893128" << "0,792734965682209";
        // An unconfigured currency: pesetas on screen, default litre prices in euros.
        QTest::newRow("sin configurar") << "" << "" << "Amortización Diesel - Gasolina (Pts)" << "900000" << "pts"
                                        << "0,684552786893128" << "0,792734965682209";
        // A configured price such as "0.9x" is taken unchecked; only the gas-oil price follows it,
        // and petrol keeps its default.
        QTest::newRow("precio configurado tal cual") << "Euros" << "0.9x" << "Amortización Diesel - Gasolina (€)"
                                                     << "5600" << "euros" << "0.9x" << "0,792734965682209";
    }
    void moneda_en_titulo_listas_y_precios()
    {
        QFETCH(QString, moneda);
        QFETCH(QString, gasoil);
        QFETCH(QString, titulo);
        QFETCH(QString, ultimoBeneficio);
        QFETCH(QString, unidad);
        QFETCH(QString, gasoilActual);
        QFETCH(QString, gasolinaActual);
        kov::estado().Configuracion.Moneda = moneda;
        kov::estado().Configuracion.PrecioGasoil = gasoil;
        Molvane w;
        QCOMPARE(w.windowTitle(), titulo);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("txtBeneficioMinimo"))->itemText(8), ultimoBeneficio);
        for (const char* n : {"lblptsTotalAmortizar", "lblPtsAumentoCredito", "lblPtsBeneficioObtenido",
                              "lblptsCosteKMdiesel", "lblptsCosteKMgasolina"})
            QCOMPARE(w.findChild<QLabel*>(QString::fromLatin1(n))->text(), unidad);
        QCOMPARE(kov::estado().PrecioGasoilActual, gasoilActual);
        QCOMPARE(kov::estado().PrecioGasolinaActual, gasolinaActual);
    }

    void ejemplo_calcular_e_inicializar()
    {
        Molvane w;
        // Toolbar1_ButtonClick takes the key's object name; "Ejemplo" fills the peseta example.
        w.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
        QCOMPARE(texto(w, "txtMarcaModeloDiesel"), QStringLiteral("Opel Astra DTI 16v 100cv"));
        QCOMPARE(texto(w, "txtPrecioCocheGasolina"), QStringLiteral("2257000"));
        QCOMPARE(texto(w, "txtConsumoMedioGasolina"), QStringLiteral("7,1"));
        QCOMPARE(texto(w, "txtPrecioLitroGasoil"), QStringLiteral("113"));
        QCOMPARE(texto(w, "txtKMalano"), QStringLiteral("15000"));
        QCOMPARE(texto(w, "txtCirculacionDiesel"), QStringLiteral("0")); // not written in Basico
        pulsar(w, QStringLiteral("Calcular"));
        QCOMPARE(texto(w, "lblResultado"), QStringLiteral("121032"));
        // lblTotal is the diesel price minus the petrol price: 2543000 − 2257000 = 286000.
        QCOMPARE(texto(w, "lblTotal"), QStringLiteral("286000"));
        // Typing goes to the model.
        auto* km = w.findChild<QComboBox*>(QStringLiteral("txtKMalano"));
        // Typed keys reach the model at once, before any calculation.
        km->lineEdit()->clear();
        QTest::keyClicks(km->lineEdit(), QStringLiteral("20000"));
        QCOMPARE(m.entrada(KMalano), QStringLiteral("20000"));
        // With the question enabled and "No" queued, the toolbar's Inicializar keeps the inputs.
        // The menu entry then puts inputs and results to "0" with no answer queued.
        kov::estado().Configuracion.PreguntarInicializar = -1;
        env_->dialogos().respuestas.enqueue(kov::ui::vbNo);
        pulsar(w, QStringLiteral("Inicializar"));
        QCOMPARE(texto(w, "txtKMalano"), QStringLiteral("20000"));
        pulsar(w, QStringLiteral("mnuInicializar"));
        QCOMPARE(texto(w, "txtKMalano"), QStringLiteral("0"));
        QCOMPARE(texto(w, "lblResultado"), QStringLiteral("0"));
    }

    // Text set into a box by other means than typing (pasting, an assistive
    // tool) is what "Calcular" reads; a result is read out by its value.
    void texto_puesto_y_resultados_accesibles()
    {
        // setText, not typing, still updates the model, and the total follows the new diesel
        // price: 2600000 − 2257000 = 343000.
        Molvane w;
        w.Toolbar1_ButtonClick(QStringLiteral("Ejemplo"));
        w.findChild<QComboBox*>(QStringLiteral("txtKMalano"))->lineEdit()->setText(QStringLiteral("30000"));
        w.findChild<QLineEdit*>(QStringLiteral("txtPrecioCocheDiesel"))->setText(QStringLiteral("2600000"));
        QCOMPARE(m.entrada(KMalano), QStringLiteral("30000"));
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("2600000"));
        pulsar(w, QStringLiteral("Calcular"));
        QCOMPARE(texto(w, "lblTotal"), QStringLiteral("343000"));
        // Each result label's accessible name is its shown value, and its description is not
        // empty.
        for (const char* nombre : {"lblResultado", "lblTotal", "lblCosteKMdiesel"}) {
            auto* l = w.findChild<QLabel*>(QLatin1String(nombre));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), l->text());
            QVERIFY(!a->text(QAccessible::Description).isEmpty());
        }
    }

    // A number typed with the keys into a box, then a click on "Calcular":
    // read as written in Spain and written back as read; a text that is no
    // number is refused with the numeric check's message, and the figures of
    // the calculation made before it do not stay.
    void numeros_tecleados_data()
    {
        // Each row holds the box, the keys typed, the box's text after Calcular, lblResultado,
        // lblTotal and the messages in the order shown. Refused rows leave both results at "0", so
        // figures from the earlier run do not remain.
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("escrito");   // the box after the calculation
        QTest::addColumn<QString>("resultado"); // lblResultado
        QTest::addColumn<QString>("total");     // lblTotal
        QTest::addColumn<QStringList>("mensajes");
        // Every refusal ends with this general failure message after the specific one.
        const QString fallo =
            QStringLiteral("Molvane(ProcesoCalcular): Error sin determinar debido a fallo en la entrada de datos.");
        const auto noNumerico = [&](const char* nombre) {
            return QStringList{QStringLiteral("ERROR: El dato  %1 no es numérico.").arg(QString::fromUtf8(nombre)), fallo};
        };
        // The euro example: diesel 15283, petrol 13564.
        QTest::newRow("precio 13564") << "txtPrecioCocheGasolina" << "13564" << "13564" << "99567" << "1719" << QStringList{};
        // The dot in "13.565" is read as a thousands mark, giving 13565 and a total of 15283 −
        // 13565 = 1718. In the next row "1.000,5" is written back as "1000,5", and the total is
        // 14282,5.
        QTest::newRow("precio 13.565") << "txtPrecioCocheGasolina" << "13.565" << "13565" << "99509" << "1718" << QStringList{};
        QTest::newRow("precio 1.000,5") << "txtPrecioCocheGasolina" << "1.000,5" << "1000,5" << "827267" << "14282,5" << QStringList{};
        QTest::newRow("precio 12abc") << "txtPrecioCocheGasolina" << "12abc" << "12abc" << "0" << "0"
                                      << noNumerico("PrecioCocheGasolina");
        // "1,000.5" is written back as "1,000,5" and refused.
        QTest::newRow("precio 1,000.5") << "txtPrecioCocheGasolina" << "1,000.5" << "1,000,5" << "0" << "0"
                                        << noNumerico("PrecioCocheGasolina");
        // An empty price is written back as "0", with its own message before the failure message.
        QTest::newRow("precio vacio") << "txtPrecioCocheGasolina" << "" << "0" << "0" << "0"
                                      << QStringList{"ERROR: Introduzca el precio, consumo y coste por litro.", fallo};
        // In the litre price and consumption boxes, "1.5" and "7.1" come back with a decimal
        // comma.
        QTest::newRow("litro 1.5") << "txtPrecioLitroGasolina" << "1.5" << "1,5" << "25474" << "1719" << QStringList{};
        QTest::newRow("consumo 7.1") << "txtConsumoMedioGasolina" << "7.1" << "7,1" << "99567" << "1719" << QStringList{};
        // The kilometres keep their text; "15.000" is read as 15000.
        QTest::newRow("km 15.000") << "txtKMalano" << "15.000" << "15.000" << "99567" << "1719" << QStringList{};
        // The refusal names this box "KM/Año", not by its field name.
        QTest::newRow("km 12abc") << "txtKMalano" << "12abc" << "12abc" << "0" << "0" << noNumerico("KM/Año");
    }
    void numeros_tecleados()
    {
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QString, escrito);
        QFETCH(QString, resultado);
        QFETCH(QString, total);
        QFETCH(QStringList, mensajes);
        auto& c = kov::estado().Configuracion;
        // Euros with 2 decimals selects the euro example, diesel 15283 and petrol 13564.
        c.Moneda = QStringLiteral("Euros");
        c.DecimalesEuro = 2;
        Molvane w;
        // The window is shown and exposed so that mouse clicks reach real widgets.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* barra = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        // Clicks the toolbar's button for the action, as a user would, instead of triggering the
        // action.
        const auto clicEn = [&](const char* clave) {
            QWidget* b = barra->widgetForAction(w.findChild<QAction*>(QLatin1String(clave)));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        clicEn("Ejemplo");
        clicEn("Calcular");
        // The first calculation leaves figures, so a refused second run can be seen to clear them.
        QVERIFY(texto(w, "lblResultado") != QStringLiteral("0")); // a figure from the example
        QVERIFY(env_->dialogos().mensajes.isEmpty());

        QLineEdit* e = w.findChild<QLineEdit*>(caja);
        if (!e)
            e = w.findChild<QComboBox*>(caja)->lineEdit();
        // Ctrl+A then Delete empties the box, or a combo's line edit, before typing.
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, tecleado);
        QCOMPARE(e->text(), tecleado);
        clicEn("Calcular");
        QCOMPARE(env_->dialogos().textosMensajes(), mensajes);
        QCOMPARE(texto(w, caja), escrito);
        QCOMPARE(texto(w, "lblResultado"), resultado);
        QCOMPARE(texto(w, "lblTotal"), total);
        // ErrorCalculo is 0 after a clean run and -1 after a refused one.
        QCOMPARE(int(m.ErrorCalculo), mensajes.isEmpty() ? 0 : -1);
    }

    void ejemplo_avanzado_en_euros()
    {
        // In Avanzado with the loan box ticked, the example also fills the loan fields: interest 7
        // over 5 years, investment rate 0.
        auto& c = kov::estado().Configuracion;
        c.Moneda = QStringLiteral("Euros");
        c.DecimalesEuro = 2;
        c.ModoEntradaDatos = QStringLiteral("Avanzado");
        c.PideCredito = -1;
        Molvane w;
        pulsar(w, QStringLiteral("mnuEjemplo"));
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("15283"));
        QCOMPARE(texto(w, "txtPrecioCocheGasolina"), QStringLiteral("13564"));
        QCOMPARE(texto(w, "txtCirculacionDiesel"), QStringLiteral("120"));
        QCOMPARE(texto(w, "txtBeneficioMinimo"), QStringLiteral("901"));
        QCOMPARE(texto(w, "txtSeguroDieselTRanos"), QStringLiteral("3"));
        QCOMPARE(texto(w, "txtInteres"), QStringLiteral("7"));
        QCOMPARE(texto(w, "txtInteresAnos"), QStringLiteral("5"));
        QCOMPARE(texto(w, "txtInteresInversion"), QStringLiteral("0"));
        // With no euro decimals 2543000 pesetas is one euro more.
        c.DecimalesEuro = 0;
        pulsar(w, QStringLiteral("Ejemplo"));
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("15284"));
    }

    void modo_medio_desde_el_menu()
    {
        Molvane w;
        w.show();
        pulsar(w, QStringLiteral("Ejemplo"));
        // Choosing Medio from the menu resets the inputs and changes which boxes show, but the
        // configured mode stays "Basico".
        pulsar(w, QStringLiteral("menuMedio"));
        QVERIFY(w.findChild<QAction*>(QStringLiteral("menuMedio"))->isChecked());
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("menuBasico"))->isChecked());
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("0"));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("txtRenoveDiesel"))->isVisible());
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("lblBeneficio"))->isVisible());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("frmCreditoInversion"))->isVisible());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("txtGasolinaMantenimiento"))->isVisible());
        QCOMPARE(kov::estado().Configuracion.ModoEntradaDatos, QStringLiteral("Basico"));
    }

    void informes_y_ventanas_por_nombre()
    {
        Molvane w;
        // With every input at zero the report is refused, and abiertas_ must not hold Informe1.
        pulsar(w, QStringLiteral("Informe")); // all zero: refused, no report
        QVERIFY(abiertas_.isEmpty() || !abiertas_.contains(QStringLiteral("Informe1")));
        // The consumption reminder pending: the reminder, the failure report, no report.
        kov::estado().Configuracion.MostrarAvisos = -1;
        // With reminders on (-1), the report shows two messages, the first starting "ATENCION: ",
        // and opens no Informe3.
        pulsar(w, QStringLiteral("Ejemplo"));
        env_->dialogos().mensajes.clear();
        pulsar(w, QStringLiteral("menuInforme3"));
        QCOMPARE(env_->dialogos().mensajes.size(), 2);
        QVERIFY(env_->dialogos().mensajes.first().texto.startsWith(QStringLiteral("ATENCION: ")));
        QVERIFY(!abiertas_.contains(QStringLiteral("Informe3")));
        kov::estado().Configuracion.MostrarAvisos = 0;
        pulsar(w, QStringLiteral("Ejemplo"));
        pulsar(w, QStringLiteral("menuInforme2"));
        pulsar(w, QStringLiteral("Ayuda"));
        pulsar(w, QStringLiteral("menuFormula"));
        pulsar(w, QStringLiteral("menuEjemplos"));
        for (const char* n : {"Informe2", "Formula", "Ejemplos"})
            QVERIFY2(abiertas_.contains(QString::fromLatin1(n)), n);
        // Ayuda is checked only when the registry knows a window of that name.
        if (kov::ui::RegistroVentanas::existe(QStringLiteral("Ayuda")))
            QVERIFY(abiertas_.contains(QStringLiteral("Ayuda")));
    }

    void personaliza_mantenimiento()
    {
        Molvane w;
        // The option is refused outside Avanzado, then refused without the yearly kilometres. With
        // them, either no message appears or the maintenance window opens.
        pulsar(w, QStringLiteral("menuPersonalizaMantenimiento"));
        QCOMPARE(env_->dialogos().ultimoMensaje(),
                 QStringLiteral("ERROR: Esta opcion solo esta disponible para el modo avanzado de uso."));
        pulsar(w, QStringLiteral("menuAvanzado"));
        pulsar(w, QStringLiteral("menuPersonalizaMantenimiento"));
        QCOMPARE(env_->dialogos().ultimoMensaje(),
                 QStringLiteral("ERROR: al menos hay que introducir el dato de kilometros aproximados al año."));
        m.ponerEntrada(KMalano, QStringLiteral("15000"));
        env_->dialogos().mensajes.clear();
        pulsar(w, QStringLiteral("menuPersonalizaMantenimiento"));
        QVERIFY(env_->dialogos().mensajes.isEmpty() || abiertas_.contains(QStringLiteral("PersMantenimiento")));
    }

    void configurar_conserva_lo_escrito()
    {
        Molvane w;
        pulsar(w, QStringLiteral("Ejemplo"));
        // Opening Configurar keeps the example's diesel price.
        pulsar(w, QStringLiteral("Configurar"));
        QVERIFY(abiertas_.contains(QStringLiteral("Configurar")));
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("2543000"));
        // A mode chosen in the menu differs from the configured one: the
        // panel puts the configured mode back, with its reset.
        pulsar(w, QStringLiteral("menuMedio"));
        // The example is filled again after switching to Medio, so the reset done by Configurar is
        // visible.
        pulsar(w, QStringLiteral("Ejemplo"));
        pulsar(w, QStringLiteral("menuConfigurar"));
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("0"));
        QVERIFY(w.findChild<QAction*>(QStringLiteral("menuBasico"))->isChecked());
    }

    void editor_sin_fichero()
    {
        // menuEditor clears both the loaded flag and the editor's file name.
        kov::estado().FicheroEditorCargado = true;
        kov::estado().NombreFicheroEditor = QStringLiteral("notas.txt");
        Molvane w;
        pulsar(w, QStringLiteral("menuEditor"));
        QVERIFY(!kov::estado().FicheroEditorCargado);
        QVERIFY(kov::estado().NombreFicheroEditor.isEmpty());
    }

    void memorias_aplicadas_borran_resultado()
    {
        Molvane w;
        // menuMemorias clears results only when MemoriaAplicada is set, and it clears that flag
        // too.
        m.ponerResultado(lblTotal, QStringLiteral("5"));
        pulsar(w, QStringLiteral("menuMemorias"));
        QCOMPARE(texto(w, "lblTotal"), QStringLiteral("5"));
        m.MemoriaAplicada = true;
        pulsar(w, QStringLiteral("menuMemorias"));
        QCOMPARE(texto(w, "lblTotal"), QStringLiteral("0"));
        QVERIFY(!m.MemoriaAplicada);
    }

    void guardar_y_cargar_desde_la_barra()
    {
        Molvane w;
        // Save, reset and load through the toolbar: the example's petrol model comes back, and the
        // investment box is ticked.
        pulsar(w, QStringLiteral("Ejemplo"));
        pulsar(w, QStringLiteral("Guardar"));
        QVERIFY(QFile::exists(env_->fichero(QStringLiteral("molvane.mlv"))));
        pulsar(w, QStringLiteral("mnuInicializar"));
        pulsar(w, QStringLiteral("Cargar"));
        QCOMPARE(texto(w, "txtMarcaModeloGasolina"), QStringLiteral("Opel Astra 1.6 16v 100cv"));
        QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("chkInvierte"))->isChecked());
    }

    void salir_registra_y_cierra()
    {
        // The window is on the heap because WA_DeleteOnClose deletes it when it closes.
        auto* w = new Molvane;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->Toolbar1_ButtonClick(QStringLiteral("salir")); // keys are case-sensitive
        QVERIFY(w->isVisible());
        // Salir logs the exit and closes the window; QTRY_VERIFY waits for the model to report it
        // is no longer loaded once the delayed delete has run.
        w->Toolbar1_ButtonClick(QStringLiteral("Salir"));
        QVERIFY(env_->log().last().endsWith(QStringLiteral("|INFORMACION|Salida de amortización diesel gasolina")));
        QTRY_VERIFY(!m.cargado());
    }

    void barra_y_menus_completos()
    {
        Molvane w;
        // Exactly these twelve toolbar keys, in this order.
        const QStringList claves = {"Salir",  "Calcular",    "Configurar", "Inicializar", "Guardar", "Cargar",
                                    "Editor", "Calculadora", "Informe",    "Ejemplo",     "Ayuda",   "AcercaDe"};
        QStringList vistas;
        for (auto* a : w.barraHerramientas()->actions())
            vistas << a->objectName();
        QCOMPARE(vistas, claves);
        auto* web = w.findChild<QMenu*>(QStringLiteral("menuWebMotor"));
        // The web menu has 20 entries, the fifteenth carrying "web15"; the forum menu has 13; the
        // chat menu's last entry carries "chat08".
        QCOMPARE(web->actions().size(), 20);
        QCOMPARE(web->actions().at(14)->data().toString(), QStringLiteral("web15"));
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("menuForo"))->actions().size(), 13);
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("menuChat"))->actions().last()->data().toString(),
                 QStringLiteral("chat08"));
        // The about and OBD2 entries answer only with a message.
        pulsar(w, QStringLiteral("menuAcercaDeAmortizacion"));
        QCOMPARE(env_->dialogos().ultimoMensaje(), QStringLiteral("Amortizacion Diesel-Gasolina versión 2.0"));
        pulsar(w, QStringLiteral("menuScannerOBD2"));
        QCOMPARE(env_->dialogos().ultimoMensaje(), QStringLiteral("Modulo en fase de implementación."));
    }

    // ---- Example windows -------------------------------------------------------------
    void selector_de_ejemplo()
    {
        // The default selection is in pesetas: 2619000 − 2326000 = 293000.
        CfgEjemplo d;
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblPrecioDiesel"))->text(), QStringLiteral("2619000"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblPrecioGasolina"))->text(), QStringLiteral("2326000"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblDiferencia"))->text(), QStringLiteral("293000"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblMonedaDiesel"))->text(), QStringLiteral("Pts"));
        // OpcionD4 and Option20 pick other cars, which makes the difference −1112175.
        d.findChild<QRadioButton*>(QStringLiteral("OpcionD4"))->click();
        d.findChild<QRadioButton*>(QStringLiteral("Option20"))->click();
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblDiferencia"))->text(), QStringLiteral("-1112175"));
        // Picking a car changes the model name at once, but the prices wait for Aceptar.
        d.findChild<QRadioButton*>(QStringLiteral("Option8"))->click();
        QCOMPARE(m.EjemploMarcaModeloDiesel, QStringLiteral("Nissan Primera  90cv"));
        QCOMPARE(m.EjemploPrecioCocheDiesel, QStringLiteral("2543000")); // only "Aceptar" copies prices
        d.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        // After Aceptar the model holds diesel 2909000 at 6,5 and petrol 3058175 at 7,7.
        QCOMPARE(m.EjemploPrecioCocheDiesel, QStringLiteral("2909000"));
        QCOMPARE(m.EjemploConsumoMedioDiesel, QStringLiteral("6,5"));
        QCOMPARE(m.EjemploMarcaModeloGasolina, QStringLiteral("Peugeot 406 118cv"));
        QCOMPARE(m.EjemploPrecioCocheGasolina, QStringLiteral("3058175"));
        QCOMPARE(m.EjemploConsumoMedioGasolina, QStringLiteral("7,7"));
        // Each side lists 20 cars.
        QCOMPARE(cochesDiesel().size(), size_t(20));
        QCOMPARE(cochesGasolina().size(), size_t(20));
    }

    void selector_en_euros_y_cerrado_sin_aceptar()
    {
        kov::estado().Configuracion.Moneda = QStringLiteral("Euros");
        kov::estado().Configuracion.DecimalesEuro = 2;
        Molvane w;
        {
            // The dialog shows euros and closes at the end of the block without Aceptar.
            CfgEjemplo d; // closed without "Aceptar"
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblPrecioDiesel"))->text(), QStringLiteral("15740"));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblMonedaDiferencia"))->text(), QStringLiteral("Euros"));
        }
        // HacerEjemplo, called after that dialog closes, writes Ford Focus 100cv and 2543000.
        m.HacerEjemplo();
        QCOMPARE(texto(w, "txtMarcaModeloDiesel"), QStringLiteral("Ford Focus 100cv"));
        QCOMPARE(texto(w, "txtPrecioCocheDiesel"), QStringLiteral("2543000"));
    }

    void tabulador_sigue_la_ventana()
    {
        // Avanzado, loan and investment ticked: every input can take the focus.
        kov::estado().Configuracion.ModoEntradaDatos = QStringLiteral("Avanzado");
        // With both boxes ticked, their rate boxes are enabled and so can take the focus.
        kov::estado().Configuracion.PideCredito = -1;
        kov::estado().Configuracion.InvierteAhorro = -1;
        Molvane w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Presses Tab up to 60 times from the first input and stops on returning to it; a combo's
        // inner line edit counts as the combo.
        auto* inicio = w.findChild<QWidget*>(QStringLiteral("txtMarcaModeloDiesel"));
        inicio->setFocus();
        QStringList visitados;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (qobject_cast<QComboBox*>(f->parentWidget()))
                f = f->parentWidget();
            if (f == inicio)
                break;
            visitados << f->objectName();
        }
        // The thirty-one inputs in tab order, diesel then petrol, then loan, investment, duration,
        // kilometres and profit.
        const QStringList esperado = {
            "txtPrecioCocheDiesel",    "txtConsumoMedioDiesel",   "txtPrecioLitroGasoil",   "txtSeguroDieselTR",
            "txtSeguroDieselTRanos",   "txtSeguroDieselT",        "txtSeguroDieselTanos",   "txtCirculacionDiesel",
            "txtDieselPrecio2mano",    "txtRenoveDiesel",         "txtDieselMantenimiento", "txtMarcaModeloGasolina",
            "txtPrecioCocheGasolina",  "txtConsumoMedioGasolina", "txtPrecioLitroGasolina", "txtSeguroGasolinaTR",
            "txtSeguroGasolinaTRanos", "txtSeguroGasolinaT",      "txtSeguroGasolinaTanos", "txtCirculacionGasolina",
            "txtGasolinaPrecio2mano",  "txtRenoveGasolina",       "txtGasolinaMantenimiento", "chkPideCredito",
            "txtInteres",              "txtInteresAnos",          "chkInvierte",            "txtInteresInversion",
            "txtDuracion",             "txtKMalano",              "txtBeneficioMinimo"};
        // Then the toolbar's keys in sight, and round to the first input.
        QStringList teclas;
        // After the inputs come only the toolbar buttons that are visible: at least six, starting
        // with Salir.
        auto* barra = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        for (QAction* a : barra->actions())
            if (QWidget* t = barra->widgetForAction(a); t && t->isVisible())
                teclas << a->objectName();
        QVERIFY(teclas.size() >= 6);
        QCOMPARE(teclas.first(), QStringLiteral("Salir"));
        // One full cycle: inputs, then visible keys, then back to the start.
        QCOMPARE(visitados, esperado + teclas);
    }

    void ejemplos_publicados_ordenados()
    {
        // The list holds 16 entries in this order, under the title "Ejemplos :".
        Ejemplos d;
        auto* l = d.findChild<QListWidget*>(QStringLiteral("lstEjemplos"));
        QCOMPARE(l->count(), 16);
        QCOMPARE(l->item(0)->text(), QStringLiteral("Citroen Xantia 2.0HDi/1.816V = 80.000 Km"));
        QCOMPARE(l->item(6)->text(), QStringLiteral("Opel Astra 2.0-DTi/1.6 16V = 105.000 Km"));
        QCOMPARE(l->item(15)->text(), QStringLiteral("Seat Toledo 1.9TDi / 1.8 20V = 26.000 Km"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Ejemplos :"));
        // Every entry shows whole, without scrolling.
        d.show();
        // Once the dialog is shown, both scrollbars have a maximum of 0, so every entry fits.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(l->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(l->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(TestMolvaneVentana)
#include "tst_molvane_ventana.moc"
