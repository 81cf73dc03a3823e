// The fines adviser: modes, the header dialog, composing a letter and
// storing the pane back into the table.
#include "Entorno.h"
#include "GuionVentanas.h"
#include "base/Cp1252.h"
#include "base/Estado.h"
#include "guides/Multas.h"
#include "base/BaseDatos.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTest>

using namespace kov::guias;

namespace {
// Empties and reseeds both adviser tables: one road-check row and two appeal rows, so the default
// list holds 1 entry and the appeals list 2.
void fixturas(kovtest::Entorno& e)
{
    e.sql(QStringLiteral("DELETE FROM AsesorCarretera"));
    e.sql(QStringLiteral("INSERT INTO AsesorCarretera VALUES ('1', 'Control de alcoholemia', 'Colabore.')"));
    e.sql(QStringLiteral("DELETE FROM AsesorRecursos"));
    e.sql(QStringLiteral("INSERT INTO AsesorRecursos VALUES ('1', 'Exceso de velocidad', 'Alego que...')"));
    e.sql(QStringLiteral("INSERT INTO AsesorRecursos VALUES ('2', 'Estacionamiento', 'Otro modelo')"));
}

// Reads the stored appeal text for a type from the main database. It returns an empty string when
// the query fails or no row matches, so a comparison against real text then fails visibly.
QString recurso(const QString& tipo)
{
    QSqlQuery q(kov::bd::principal());
    q.prepare(QStringLiteral("SELECT RECURSO FROM AsesorRecursos WHERE TIPO = ?"));
    q.addBindValue(tipo);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}
} // namespace

class TstMultas : public QObject {
    Q_OBJECT
private slots:
    void modosYGuardar();
    void cabeceraYCarta();
};

void TstMultas::modosYGuardar()
{
    kovtest::Entorno e;
    fixturas(e);
    Multas v;
    auto* lista = v.findChild<QComboBox*>(QStringLiteral("Lista"));
    // The single AsesorCarretera row is the only entry in the default mode.
    QCOMPARE(lista->count(), 1);
    // Header editing stays disabled until the appeals mode is active.
    QVERIFY(!v.findChild<QAction*>(QStringLiteral("menuEditarCabeceraRecurso"))->isEnabled());
    // Switching to appeals mode reloads the list from AsesorRecursos, which gives the two seeded
    // types.
    v.findChild<QAction*>(QStringLiteral("menuRecursosMultas"))->trigger();
    QVERIFY(v.modoRecursos());
    QCOMPARE(lista->count(), 2);
    QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblMotivo"))->text(),
             QStringLiteral("Seleccione tipo de infracción por la que le han multado:"));
    v.elegir(QStringLiteral("Exceso de velocidad"));
    QCOMPARE(v.contenido(), QStringLiteral("Alego que..."));
    // With false, the title and body are framed by lines holding a single space.
    QCOMPARE(v.lineas(false), (QStringList{" ", "Exceso de velocidad", " ", "Alego que...", " "}));

    // Storing back: No leaves the row, Yes writes the pane.
    static_cast<QPlainTextEdit*>(v.pane(0))->setPlainText(QStringLiteral("Nuevo texto\nen dos líneas"));
    // Answers are consumed in order, so the first save is declined and the second is confirmed.
    e.dialogos().respuestas << kov::ui::vbNo << kov::ui::vbYes;
    v.GuardarModificaciones();
    QCOMPARE(recurso(QStringLiteral("Exceso de velocidad")), QStringLiteral("Alego que..."));
    v.GuardarModificaciones();
    // The pane's line breaks are stored as \r\n, so the two-line text comes back with a carriage
    // return.
    QCOMPARE(recurso(QStringLiteral("Exceso de velocidad")), QStringLiteral("Nuevo texto\r\nen dos líneas"));
    QCOMPARE(e.dialogos().mensajes.last().titulo, QStringLiteral("          Va a modificar la ficha actual. "));

    // Read-only data mode: refused before any question, the row unchanged.
    kov::estado().Configuracion.DatosSoloLectura = -1;
    static_cast<QPlainTextEdit*>(v.pane(0))->setPlainText(QStringLiteral("Otro texto"));
    // Counting messages first proves the read-only refusal adds exactly one message and asks no
    // confirmation.
    const int preguntas = e.dialogos().mensajes.size();
    v.GuardarModificaciones();
    QCOMPARE(e.dialogos().mensajes.size(), preguntas + 1);
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("ERROR: Modo solo lectura activado."));
    QCOMPARE(recurso(QStringLiteral("Exceso de velocidad")), QStringLiteral("Nuevo texto\r\nen dos líneas"));
    // The read-only flag lives in global state, so it is reset here for the steps below and for
    // the next test.
    kov::estado().Configuracion.DatosSoloLectura = 0;

    // A typed entry matching no row: the failure message, nothing written.
    lista->setEditText(QStringLiteral("No existe"));
    // The queued Yes answers any confirmation; with no row of that type the save ends in the
    // failure message.
    e.dialogos().respuestas << kov::ui::vbYes;
    v.GuardarModificaciones();
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Multas(ProcesoGuardarModificaciones): Error sin deternimar."));
}

void TstMultas::cabeceraYCarta()
{
    kovtest::Entorno e;
    fixturas(e);
    // The header is global, so it is reset to make this test start with no header entered.
    cabeceraMultas() = CabeceraMultas();
    // A fixed clock makes the letter's date predictable: 2026-12-13 is written as domingo, 13 de
    // diciembre de 2026.
    Multas::setReloj([] { return QDate(2026, 12, 13); });
    // The script answers modal dialogs by object name; the handler below runs when MultasCab
    // opens.
    kovtest::GuionVentanas guion;
    Multas v;
    v.CargarAsesorRecursos();
    v.elegir(QStringLiteral("Estacionamiento"));
    // Composing before any header is entered only shows the reminder.
    v.Componer();
    QCOMPARE(e.dialogos().ultimoMensaje(),
             QStringLiteral("Antes de componer el recurso deberá introducir los datos de cabecera."));

    // Aceptar with empty boxes names the first one and stays open; then
    // the example is accepted.
    guion.cuando(QStringLiteral("MultasCab"), [&e](QDialog* d) {
        auto* cab = static_cast<MultasCab*>(d);
        // The two addresses' boxes share captions and tooltips; a screen
        // reader also hears whose they are.
        QCOMPARE(cab->caja(DireccionOrganismoSancionador)->accessibleName(),
                 QStringLiteral("Dirección postal, calle, numero, piso y letra (organismo sancionador)"));
        QCOMPARE(cab->caja(CPDenunciado)->accessibleName(), QStringLiteral("Código Postal (denunciado)"));
        QCOMPARE(cab->caja(CPDenunciado)->toolTip(), QStringLiteral("Código Postal"));
        QCOMPARE(cab->caja(NombreDenunciado)->accessibleName(),
                 QStringLiteral("Nombre de la persdona qeu figura en la denuncia"));
        // With every box empty, the message names the first required field, Organismo Sancionador.
        cab->cmdAceptar_Click();
        QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Le falta rellenar el campo Organismo Sancionador."));
        cab->cmdEjemplo_Click();
        cab->caja(VehiculoColor)->clear();
        cab->caja(VehiculoMatricula)->clear();
        // After the example is loaded, color and plate are cleared; the message names Vehiculo
        // Color, so color is checked before the plate.
        cab->cmdAceptar_Click();
        QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Le falta rellenar el campo Vehiculo Color."));
        cab->cmdEjemplo_Click();
        // The example is filled again, so this Aceptar passes validation and closes the dialog.
        cab->cmdAceptar_Click();
    });
    // Triggering the action opens the header dialog, where the scripted handler runs.
    v.findChild<QAction*>(QStringLiteral("menuEditarCabeceraRecurso"))->trigger();
    QVERIFY(v.introducidaCabecera());
    v.Componer();
    // The composed letter opens with a newline and six tabs before the example file number.
    QVERIFY(v.contenido().startsWith(QStringLiteral("\n\t\t\t\t\t\tNúmero de expediente: 2026/000123\n")));
    QVERIFY(v.contenido().contains(QStringLiteral("Otro modelo\n\nEn Villaejemplo a domingo, 13 de diciembre de 2026.")));

    // Storing the letter back: the question says the letter replaces the model.
    e.dialogos().respuestas << kov::ui::vbYes;
    v.GuardarModificaciones();
    QVERIFY(e.dialogos().mensajes.last().titulo.contains(QStringLiteral("recurso compuesto")));
    // The stored letter replaces the model text, with its leading newline written as \r\n.
    QVERIFY(recurso(QStringLiteral("Estacionamiento")).startsWith(QStringLiteral("\r\n\t\t\t\t\t\tNúmero")));
    // The clock is cleared so that later code sees the real date again.
    Multas::setReloj(nullptr);
}

// Builds a test main that runs each private slot as its own test.
QTEST_MAIN(TstMultas)
#include "tst_multas.moc"
