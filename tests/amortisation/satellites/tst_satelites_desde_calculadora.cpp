// The small windows opened from the calculator's own menus, by the names
// the calculator asks for: what the calculator does once they close.
#include "AyudaSatelites.h"
#include "Entorno.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/RegistroMolvane.h"
#include "kit/VentanaComandos.h"
#include "base/Estado.h"

#include <QTimer>
#include <functional>

using namespace kov::amortizacion;

class TstSatelitesDesdeCalculadora : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nombresRegistrados();
    void comandos_data();
    void comandos();
    void memoriasAplicarBorraResultado();
    void leerDesdeFicheroElegido();
    void asistenteCancelarReinicia();

private:
    // Drives the next window that opens, once its modal loop runs.
    void alAbrir(std::function<void(QDialog*)> f);
    // Test environment, created fresh in init before the model is reset and destroyed last in
    // cleanup; its recorded message boxes are what the tests check.
    std::unique_ptr<kovtest::Entorno> entorno_;
    // The calculator window that each test drives through its menus; it is opened by the
    // registered name "Molvane" in every init.
    std::unique_ptr<QDialog> calculadora_;
    // Object names of the windows the observer saw open, in order; cleared in init so each test
    // compares only its own openings.
    QStringList abiertas_;
};

// Builds the environment first, then resets the shared calculator model, so no test sees values
// left behind by an earlier one.
void TstSatelitesDesdeCalculadora::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    modeloMolvane().reiniciar();
    calculadora_ = kovtest::abrirVentana(QStringLiteral("Molvane"));
    QVERIFY(calculadora_);
    abiertas_.clear();
}

// Removes the observer first because its lambda captures this and the test's driver; otherwise the
// next test would inherit both. The calculator is then dropped before the environment it was
// opened in.
void TstSatelitesDesdeCalculadora::cleanup()
{
    kov::ui::RegistroVentanas::setObservador(nullptr);
    calculadora_.reset();
    entorno_.reset();
}

// Replaces any earlier observer. The name is recorded at once, but f is queued with a zero timer
// so it only runs once an event loop spins, which is the opened window's own modal loop. QPointer
// skips f if the dialog is gone by then, and using d as the timer's context drops the call with
// it.
void TstSatelitesDesdeCalculadora::alAbrir(std::function<void(QDialog*)> f)
{
    kov::ui::RegistroVentanas::setObservador([this, f](QDialog* d) {
        abiertas_ << d->objectName();
        QPointer<QDialog> p(d);
        QTimer::singleShot(0, d, [p, f] {
            if (p)
                f(p);
        });
    });
}

// Each of the seven names must be registered; QVERIFY2 reports the missing name as its message.
void TstSatelitesDesdeCalculadora::nombresRegistrados()
{
    for (const char* n : {"Ahorro100", "LeerDe", "GuardarA", "PersConsumo", "PersMantenimiento", "Asistente",
                          "Memorias"})
        QVERIFY2(kov::ui::RegistroVentanas::existe(QString::fromLatin1(n)), n);
}

// Rows give the toolbar as key=tooltip pairs joined by "|", and the menus as title:items groups
// joined by ";", with "-" for a separator, as compared against describirBarra and describirMenus.
void TstSatelitesDesdeCalculadora::comandos_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("barra");
    QTest::addColumn<QString>("menus");
    // The two help keys close every toolbar, so they are appended to each row rather than
    // repeated.
    const QString ayuda = QStringLiteral("|Ayuda=Ayuda de la aplicacion|AcercaDe=Acerca de la aplicacion");
    QTest::newRow("PersConsumo")
        << "PersConsumo"
        << "Salir=Salir sin aplicar consumo|Aplicar=Salir aplicando consumo|Calcular=Calcular el consumo medio|"
           "Inicializar=Inicializa campos|Ejemplo=Mostrar ejemplo" + ayuda
        << "&Consumo:&Calcular,-,&Salir sin aceptar,-,&Salir aceptando;"
           "&Herramientas:&Ejemplo,&Porcentajes consumo ponderado,-,&Inicializar;&Ayuda:&Temas de ayuda,-,&Acerca De";
    QTest::newRow("PersMantenimiento")
        << "PersMantenimiento"
        << "Salir=Salir sin aplicar mantenimiento|Aplicar=Salir aplicando mantenimiento|"
           "Calcular=Calcular el mantenimiento medio|Inicializar=Inicializa campos|Ejemplo=Mostrar ejemplo" + ayuda
        << "&Mantenimiento:MenuAplicar,-,Salir &Sin aceptar,-,Salir &Aceptando;"
           "&Herramientas:&Hacer ejemplo,-,&Inicializar;&Ayuda:&Temas de ayuda,-,&Acerca De";
    QTest::newRow("Memorias") << "Memorias"
                              << "Salir=Sale de la aplicacion sin aplicar memorias|"
                                 "Aplicar=Sale y aplica la memoria seleccionada|"
                                 "Grabar=Graba los datos actuales en la memoria seleccionada|"
                                 "Limpiar=Borra la memoria seleccionada" + ayuda
                              << "&Memorias:&Aplicar,-,&Grabar actual,-,&Salir;&Herramientas:&Limpiar memoria;"
                                 "&Ayuda:&Temas de ayuda,-,Acerca &De";
}

// Opens each window directly by name, not from the calculator, and compares its whole toolbar and
// menu layout with the row.
void TstSatelitesDesdeCalculadora::comandos()
{
    QFETCH(QString, nombre);
    auto v = kovtest::abrirVentana(nombre);
    QVERIFY(v);
    QTEST(kovtest::describirBarra(v.get()), "barra");
    QTEST(kovtest::describirMenus(v.get()), "menus");
    // A key the toolbar does not have does nothing.
    qobject_cast<kov::ui::VentanaComandos*>(v.get())->Toolbar1_ButtonClick(QStringLiteral("Otra"));
    QVERIFY(v->isVisible());
    // An unknown key must neither close the window nor raise a message box.
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

// Sets a result, then applies the selected memory through the window opened from the calculator.
// The result is cleared to "0", MemoriaAplicada stays false, and the diesel brand comes back empty
// from the slot. Closing with Salir leaves the result untouched.
void TstSatelitesDesdeCalculadora::memoriasAplicarBorraResultado()
{
    auto& m = modeloMolvane();
    m.ponerResultado(lblResultado, QStringLiteral("54321"));
    alAbrir([](QDialog* d) { kovtest::pulsarClave(d, QStringLiteral("Aplicar")); });
    // The driver runs inside the Memorias window's modal loop, so by the time this returns the
    // window has been handled and the checks see its effect.
    QVERIFY(kovtest::pulsar(calculadora_.get(), QStringLiteral("menuMemorias")));
    QCOMPARE(abiertas_, QStringList{"Memorias"});
    QCOMPARE(m.resultado(lblResultado), QStringLiteral("0"));
    QVERIFY(!m.MemoriaAplicada);
    QCOMPARE(m.entrada(MarcaModeloDiesel), QString()); // the empty slot was loaded

    // Closed without applying: the result stays.
    m.ponerResultado(lblResultado, QStringLiteral("54321"));
    // A second alAbrir replaces the Aplicar driver, so only Salir is pressed this time.
    alAbrir([](QDialog* d) { kovtest::pulsarClave(d, QStringLiteral("Salir")); });
    QVERIFY(kovtest::pulsar(calculadora_.get(), QStringLiteral("menuMemorias")));
    QCOMPARE(m.resultado(lblResultado), QStringLiteral("54321"));
}

// Writes a file holding two fields, then has the reader type its path and accept. The calculator
// loads both fields, and the file name and the chosen flag are back at their defaults afterwards.
// Cancelling reads nothing and shows no message.
void TstSatelitesDesdeCalculadora::leerDesdeFicheroElegido()
{
    RegistroMolvane r;
    r[MarcaModeloDiesel] = QStringLiteral("Elegido TD");
    r[KMalano] = QStringLiteral("22000");
    const QString ruta = entorno_->fichero("elegido.mlv");
    QVERIFY(EscribirFicheroMolvane(ruta, r));

    auto& m = modeloMolvane();
    alAbrir([ruta](QDialog* d) {
        kovtest::escribir(d, QStringLiteral("txtFichero"), ruta);
        kovtest::clic(d, QStringLiteral("cmdAceptar"));
    });
    QVERIFY(kovtest::pulsar(calculadora_.get(), QStringLiteral("menuLeerDe")));
    QCOMPARE(abiertas_, QStringList{"LeerDe"});
    QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Elegido TD"));
    QCOMPARE(m.entrada(KMalano), QStringLiteral("22000"));
    QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));
    QVERIFY(!m.FicheroMolvaneElegido);

    // Cancelled: nothing is read.
    m.ponerEntrada(KMalano, QStringLiteral("1"));
    alAbrir([](QDialog* d) { kovtest::clic(d, QStringLiteral("cmdCancelar")); });
    QVERIFY(kovtest::pulsar(calculadora_.get(), QStringLiteral("menuLeerDe")));
    QCOMPARE(m.entrada(KMalano), QStringLiteral("1"));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

// With these two settings, cancelling the wizard after two steps, with 18000 typed, leaves the
// model reset. The diesel price goes to the initialisation character "0", the petrol brand goes to
// "Desconocido", and the typed 18000 is not kept.
void TstSatelitesDesdeCalculadora::asistenteCancelarReinicia()
{
    kov::estado().Configuracion.PreguntarInicializar = 0;
    kov::estado().Configuracion.CaracterInicializacion = QStringLiteral("0");
    auto& m = modeloMolvane();
    m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Berlina"));
    alAbrir([](QDialog* d) {
        kovtest::clic(d, QStringLiteral("cmdSeguir"));
        kovtest::escribir(d, QStringLiteral("txtEntrada"), QStringLiteral("18000"));
        kovtest::clic(d, QStringLiteral("cmdSeguir"));
        kovtest::clic(d, QStringLiteral("cmdCancelar"));
    });
    // The driver's four clicks all run inside the wizard's modal loop, before this call returns.
    QVERIFY(kovtest::pulsar(calculadora_.get(), QStringLiteral("menuAsistente")));
    QCOMPARE(abiertas_, QStringList{"Asistente"});
    QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("0"));
    QCOMPARE(m.entrada(MarcaModeloGasolina), QStringLiteral("Desconocido"));
}

QTEST_MAIN(TstSatelitesDesdeCalculadora)
#include "tst_satelites_desde_calculadora.moc"
