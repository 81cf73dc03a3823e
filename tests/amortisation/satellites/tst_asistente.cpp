// The 28-step data-entry wizard: each step's question, each answer stored
// as typed into the calculator, and "Cancelar" with the calculator's reset.
#include "AyudaSatelites.h"
#include "Entorno.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/satellites/Asistente.h"
#include "base/Estado.h"

#include <QApplication>
#include <QTest>

using namespace kov::amortizacion;
using kovtest::texto;

namespace {

// Title the Cancelar confirmation box must carry when PreguntarInicializar asks first. It is
// compared exactly, leading and trailing blanks included, so any change of spacing in the wizard
// makes the cancelar rows that ask fail.
const QString kPreguntaInicializar =
    QStringLiteral("          ¿Esta seguro de que desea inicializar todos los campos? ");

// The questions of the 28 steps, in order.
const QStringList kPreguntas{
    "Precio de la version diesel",
    "Consumo medio de la version diesel",
    "Precio de cada litro de gasoil",
    "Precio aproximado de venta del coche de segunda mano segun los años que se desee mantener",
    "Coste medio anual de los gastos de mantenimiento en version diesel (aceite, filtro, ruedas....)",
    "Coste anual del seguro a todo riesgo",
    "Nº de años en los que el coche estara asegurado a todo riesgo en diesel",
    "Coste anual del seguro a terceros de la version diesel",
    "Nº de años en los que el coche estara asegurado a terceros en diesel",
    "Coste anual del impuesto de circulacion de la version diesel",
    "Subvencion dada por el gobierno para la operacion renove en diesel",
    "Precio de la version gasolina",
    "Consumo medio de la version gasolina",
    "Precio del litro de gasolina",
    "Precio aproximado de venta del coche de segunda mano segun los años que se desee mantener",
    "Coste medio anual de los gastos de mantenimiento en version gasolina (aceite, filtro, ruedas....)",
    "Coste anual del seguro a todo riesgo en gasolina",
    "Nº de años en los que el coche estara asegurado a todo riesgo en gasolina",
    "Coste anual del seguro a terceros en gasolina",
    "Nº de años en los que el coche estara asegurado a terceros en gasolina",
    "Coste anual del impuesto de circulacion de la version gasolina",
    "Subvencion dada por el gobierno para la operacion renove en gasolina",
    "Interes aplicado a la diferencia de precio entre diesel y gasolina",
    "Número de años al que se ha pedido el credito",
    "Interes obtenido si se invierte el dinero que se paga de menos por un gasolina",
    "Duracion estimada del coche",
    "Número de kilometrox aproximados que se hacen con el coche cada año",
    "Beneficio minimo obtenido al final de la vida del coche para considerar aprobada la inversion en diesel",
};

// Control names in step order: entry i is filled by step i+1, the same index as kPreguntas.
// pasosEnOrden checks both lists against the model, and other tests use kControles[p - 1] to find
// where step p's answer landed, so the two lists must stay aligned at 28 entries.
const QStringList kControles{
    "txtPrecioCocheDiesel",    "txtConsumoMedioDiesel",   "txtPrecioLitroGasoil",     "txtDieselPrecio2mano",
    "txtDieselMantenimiento",  "txtSeguroDieselTR",       "txtSeguroDieselTRanos",    "txtSeguroDieselT",
    "txtSeguroDieselTanos",    "txtCirculacionDiesel",    "txtRenoveDiesel",          "txtPrecioCocheGasolina",
    "txtConsumoMedioGasolina", "txtPrecioLitroGasolina",  "txtGasolinaPrecio2mano",   "txtGasolinaMantenimiento",
    "txtSeguroGasolinaTR",     "txtSeguroGasolinaTRanos", "txtSeguroGasolinaT",       "txtSeguroGasolinaTanos",
    "txtCirculacionGasolina",  "txtRenoveGasolina",       "txtInteres",               "txtInteresAnos",
    "txtInteresInversion",     "txtDuracion",             "txtKMalano",               "txtBeneficioMinimo",
};

// A distinct value for each step, with a decimal comma: step 3 gives "300,5" and step 0 gives
// "0,5". The same function types the answers and builds the expected values, so the two always
// agree.
QString valorPaso(int paso) { return QStringLiteral("%1,5").arg(paso * 100); }

} // namespace

// Each test slot runs between init and cleanup, so it gets its own Entorno and a freshly reset
// calculator model.
class TstAsistente : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pasosEnOrden();
    void recorridoCompleto();
    void cancelar_data();
    void cancelar();
    void cierreConservaLoEscrito();
    void abreEnSeguir();

private:
    // Presses "Seguir" up to step `paso` (0 = the welcome text), typing each
    // step's value.
    void avanzarHasta(QDialog* v, int paso);
    std::unique_ptr<kovtest::Entorno> entorno_;
};

// Runs before every test: a new environment, then the model reset and loaded, so inputs,
// configuration and queued answers from one test never reach the next.
void TstAsistente::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    modeloMolvane().reiniciar();
    modeloMolvane().asegurarCargado();
}

// Destroying the environment also drops its recorded message boxes and queued answers.
void TstAsistente::cleanup() { entorno_.reset(); }

void TstAsistente::abreEnSeguir()
{
    // The space bar pressed to start goes to "Seguir", not to "Cancelar".
    auto& m = modeloMolvane();
    m.ponerEntrada(PrecioCocheDiesel, QStringLiteral("2543000"));
    // With no question configured, a press that reached Cancelar would reset the inputs at once.
    // The unchanged PrecioCocheDiesel checked at the end would then catch the space bar going to
    // the wrong button.
    kov::estado().Configuracion.PreguntarInicializar = 0;
    auto v = kovtest::abrirVentana(QStringLiteral("Asistente"));
    // focusWidget only reports the active window's focus, so the window must be active before the
    // comparison.
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    QCOMPARE(QApplication::focusWidget(), v->findChild<QWidget*>(QStringLiteral("cmdSeguir")));
    // The space bar activates the focused push button, the same as a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(v->isVisible());
    // "1 de 28" proves "Seguir" handled the key press, and the window is still open.
    QCOMPARE(texto(v.get(), "lblPaso"), QStringLiteral("1 de 28"));
    QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("2543000"));
}

// Loops on the wizard's own counter. At 0, the welcome text, nothing is typed, because the first
// "Seguir" stores nothing. From step k on it types valorPaso(k) before each press. With paso 5
// there are five presses, and steps 1 to 4 are stored, while step 5 shows with nothing typed. With
// paso 0 the loop does not run. A failed QVERIFY here returns only from this helper, not from the
// calling test.
void TstAsistente::avanzarHasta(QDialog* v, int paso)
{
    auto* a = qobject_cast<Asistente*>(v);
    QVERIFY(a);
    while (a->contador() < paso) {
        if (a->contador() > 0)
            kovtest::escribir(v, "txtEntrada", valorPaso(a->contador()));
        QVERIFY(kovtest::clic(v, "cmdSeguir"));
    }
}

void TstAsistente::pasosEnOrden()
{
    // Each step fills the control whose tooltip is its question.
    const auto& pasos = Asistente::entradasPasos();
    // The size is checked first so the loop's 28 indices stay within the table.
    QCOMPARE(int(pasos.size()), 28);
    for (int i = 0; i < 28; ++i) {
        QCOMPARE(ModeloMolvane::nombreControl(pasos[static_cast<size_t>(i)]), kControles[i]);
        QCOMPARE(ModeloMolvane::ayudaControl(pasos[static_cast<size_t>(i)]), kPreguntas[i]);
    }
}

void TstAsistente::recorridoCompleto()
{
    auto& m = modeloMolvane();
    // Values the wizard must leave alone: both make-and-model boxes, a result label and the credit
    // option. The investment option is only read, so it can be compared afterwards whatever its
    // starting value.
    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Berlina TD"));
    m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Berlina 16V"));
    m.ponerResultado(lblResultado, QStringLiteral("12345"));
    m.ponerChkPideCredito(false);
    const bool invierte = m.chkInvierte();

    auto v = kovtest::abrirVentana(QStringLiteral("Asistente"));
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("Asistente de introducción de datos"));
    QCOMPARE(texto(v.get(), "lblExplicacion"),
             QStringLiteral("Asistente de entrada de datos, pulse seguir para comenzar"));
    // Before the first "Seguir", the entry box and both step labels are hidden.
    QVERIFY(v->findChild<QLineEdit*>("txtEntrada")->isHidden());
    QVERIFY(v->findChild<QLabel*>("lblPaso")->isHidden());
    QVERIFY(v->findChild<QLabel*>("lblPasol")->isHidden());

    // The first "Seguir" stores nothing and shows step 1.
    const QString precioAntes = m.entrada(PrecioCocheDiesel);
    // Text typed on the welcome screen must be discarded. The empty box and the unchanged price
    // checked below prove it.
    kovtest::escribir(v.get(), "txtEntrada", "no se guarda");
    QVERIFY(kovtest::clic(v.get(), "cmdSeguir"));
    QCOMPARE(texto(v.get(), "lblPasol"), QStringLiteral("Paso"));
    QCOMPARE(texto(v.get(), "lblPaso"), QStringLiteral("1 de 28"));
    QCOMPARE(texto(v.get(), "lblExplicacion"), kPreguntas[0]);
    QCOMPARE(texto(v.get(), "txtEntrada"), QString());
    QVERIFY(!v->findChild<QLineEdit*>("txtEntrada")->isHidden());
    QCOMPARE(m.entrada(PrecioCocheDiesel), precioAntes);

    // For each step the test checks the counter label, the question and an empty box. It then
    // types the answer and presses "Seguir". The answer must be stored in that step's control by
    // name, and the window closes only after step 28.
    for (int paso = 1; paso <= 28; ++paso) {
        QCOMPARE(texto(v.get(), "lblPaso"), QStringLiteral("%1 de 28").arg(paso));
        QCOMPARE(texto(v.get(), "lblExplicacion"), kPreguntas[paso - 1]);
        QCOMPARE(texto(v.get(), "txtEntrada"), QString());
        // A point stays a point: the wizard converts nothing.
        const QString valor = paso == 3 ? QStringLiteral("0.95") : valorPaso(paso);
        kovtest::escribir(v.get(), "txtEntrada", valor);
        QVERIFY(kovtest::clic(v.get(), "cmdSeguir"));
        QCOMPARE(m.entrada(kControles[paso - 1]), valor);
        QCOMPARE(v->isVisible(), paso < 28);
    }
    // The last "Seguir" closes the window as accepted.
    QCOMPARE(v->result(), int(QDialog::Accepted));
    // Make and model, option boxes and results are left alone; nothing is calculated.
    QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Berlina TD"));
    QCOMPARE(m.entrada(MarcaModeloGasolina), QStringLiteral("Berlina 16V"));
    QVERIFY(!m.chkPideCredito());
    QCOMPARE(m.chkInvierte(), invierte);
    QCOMPARE(m.resultado(lblResultado), QStringLiteral("12345"));
    // A full run shows no message box at all.
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());

    // Each opening starts again at the welcome text.
    v = kovtest::abrirVentana(QStringLiteral("Asistente"));
    // A second opening starts again with the counter at 0.
    QCOMPARE(qobject_cast<Asistente*>(v.get())->contador(), 0);
    QCOMPARE(texto(v.get(), "lblExplicacion"),
             QStringLiteral("Asistente de entrada de datos, pulse seguir para comenzar"));
}

// Columns: the step to advance to, whether the configuration asks first, the answer queued for
// that question, the initialisation character, and whether a reset is expected. The welcome row
// with an empty character shows that a reset can write empty texts. The "No" row at step 12 shows
// what is typed is kept.
void TstAsistente::cancelar_data()
{
    QTest::addColumn<int>("paso");
    QTest::addColumn<bool>("preguntar");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<bool>("reinicia");
    QTest::newRow("no question, step 5") << 5 << false << 0 << "0" << true;
    QTest::newRow("no question, welcome, empty character") << 0 << false << 0 << "" << true;
    QTest::newRow("asked, Yes, step 28") << 28 << true << int(kov::ui::vbYes) << "0" << true;
    QTest::newRow("asked, No, step 12") << 12 << true << int(kov::ui::vbNo) << "0" << false;
}

void TstAsistente::cancelar()
{
    QFETCH(int, paso);
    QFETCH(bool, preguntar);
    QFETCH(int, respuesta);
    QFETCH(QString, caracter);
    QFETCH(bool, reinicia);
    auto& cfg = kov::estado().Configuracion;
    // The test sets -1 to have the question asked and 0 to skip it.
    cfg.PreguntarInicializar = preguntar ? -1 : 0;
    // Every input except the two make-and-model boxes is expected to become exactly this text
    // after a reset.
    cfg.CaracterInicializacion = caracter;
    auto& m = modeloMolvane();
    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Berlina TD"));
    m.ponerEntrada(RenoveGasolina, QStringLiteral("750"));
    m.ponerResultado(lblTotal, QStringLiteral("999"));

    auto v = kovtest::abrirVentana(QStringLiteral("Asistente"));
    avanzarHasta(v.get(), paso);
    // An answer is queued only when a question is expected; the environment's message boxes take
    // their answers from this queue.
    if (preguntar)
        entorno_->dialogos().respuestas.enqueue(respuesta);
    QVERIFY(kovtest::clic(v.get(), "cmdCancelar"));
    QVERIFY(!v->isVisible());
    // Cancelar closes the window as rejected in every row, including the one answered "No".
    QCOMPARE(v->result(), int(QDialog::Rejected));

    const auto& d = entorno_->dialogos();
    if (preguntar) {
        QCOMPARE(d.mensajes.size(), 1);
        QCOMPARE(d.mensajes[0].titulo, kPreguntaInicializar);
        QCOMPARE(d.mensajes[0].botones, kov::ui::Botones::SiNo);
    } else {
        QVERIFY(d.mensajes.isEmpty());
    }

    // On reset, both make-and-model boxes become "Desconocido", every other input becomes the
    // character, and lblTotal becomes "0". RenoveGasolina's "750" is replaced too.
    if (reinicia) {
        QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Desconocido"));
        QCOMPARE(m.entrada(MarcaModeloGasolina), QStringLiteral("Desconocido"));
        for (int i = 0; i < NumEntradas; ++i)
            if (i != MarcaModeloDiesel && i != MarcaModeloGasolina)
                QCOMPARE(m.entrada(Entrada(i)), caracter);
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("0"));
    } else {
        // Answered No: what was typed so far stays.
        QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("Berlina TD"));
        // Only steps 1 to paso-1 were typed, because avanzarHasta stops before typing the current
        // step. At step 12 these are steps 1 to 11.
        for (int p = 1; p < paso; ++p)
            QCOMPARE(m.entrada(kControles[p - 1]), valorPaso(p));
        QCOMPARE(m.entrada(RenoveGasolina), QStringLiteral("750"));
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("999"));
    }
}

void TstAsistente::cierreConservaLoEscrito()
{
    // With no question configured, a close that went through Cancelar's reset would happen
    // silently. The make-and-model check at the end would catch that.
    kov::estado().Configuracion.PreguntarInicializar = 0;
    auto& m = modeloMolvane();
    m.ponerEntrada(RenoveDiesel, QStringLiteral("sin tocar"));
    const QString marca = m.entrada(MarcaModeloDiesel);
    auto v = kovtest::abrirVentana(QStringLiteral("Asistente"));
    // Stops on step 10, whose control is txtCirculacionDiesel. Steps 1 to 9 are stored and step 10
    // has only been typed into.
    avanzarHasta(v.get(), 10);
    kovtest::escribir(v.get(), "txtEntrada", "no llega");
    v->close();
    QVERIFY(!v->isVisible());
    for (int p = 1; p <= 9; ++p)
        QCOMPARE(m.entrada(kControles[p - 1]), valorPaso(p));
    QVERIFY(m.entrada(CirculacionDiesel) != QStringLiteral("no llega"));
    // RenoveDiesel belongs to step 11, which was never reached, so its marker must survive.
    QCOMPARE(m.entrada(RenoveDiesel), QStringLiteral("sin tocar"));
    QCOMPARE(m.entrada(MarcaModeloDiesel), marca);
}

QTEST_MAIN(TstAsistente)
#include "tst_asistente.moc"
