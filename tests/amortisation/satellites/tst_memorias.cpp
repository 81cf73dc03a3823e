// The calculator's five memories: store, load and clear a slot file byte
// for byte, the slot descriptions, and failed reads and writes.
#include "AyudaSatelites.h"
#include "Entorno.h"
#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/satellites/Memorias.h"
#include "base/Estado.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace kov::amortizacion;
using kovtest::texto;

namespace {

// Title of the overwrite question, blanks included; only "Grabar" asks it.
const QString kTituloGrabar = QStringLiteral("          Va a sobreescribir la memoria actual. ");
// Each failure shows its text with a trailing period, and the matching log line ends with
// "|ERROR|" followed by the text without the period.
const QString kFalloLeer = QStringLiteral("Memorias(LeerDatos): Error sin determinar");
const QString kFalloGuardar = QStringLiteral("Memorias(GuardarDatos): Error sin determinar");

// The file bytes of a record, written out by hand: per text a 2-byte
// little-endian length and its Windows-1252 bytes.
QByteArray bytesRegistro(const QStringList& textos)
{
    QByteArray out;
    for (const QString& t : textos) {
        QByteArray b;
        for (QChar c : t)
            b.append(c == QChar(0x20AC) ? char(0x80) : char(c.unicode()));
        // The length counts bytes after conversion, low byte first: "6,5" is written as 03 00
        // followed by its three bytes, and an empty text as 00 00.
        out.append(char(b.size() & 0xFF));
        out.append(char(b.size() >> 8));
        out.append(b);
    }
    return out;
}

// Thirty inputs with what a record must carry intact: empties, commas,
// blanks, accented letters and the euro sign.
QStringList entradasPrueba()
{
    QStringList t;
    for (int i = 0; i < NumEntradas; ++i)
        t << QStringLiteral("%1,25").arg(i * 1000);
    t[MarcaModeloDiesel] = QStringLiteral("Berlina 1.9 TD ñ");
    t[MarcaModeloGasolina] = QStringLiteral("Berlina 1.6 16V €");
    t[SeguroDieselTRanos] = QString();
    t[RenoveGasolina] = QStringLiteral("  con blancos  ");
    t[Interes] = QStringLiteral("6,5");
    t[InteresInversion] = QStringLiteral("3");
    t[Duracion] = QStringLiteral("10 años");
    return t;
}

// Expects at least NumEntradas texts, in Entrada order.
void ponerEntradas(const QStringList& t)
{
    for (int i = 0; i < NumEntradas; ++i)
        modeloMolvane().ponerEntrada(Entrada(i), t[i]);
}

QStringList entradasModelo()
{
    QStringList t;
    for (int i = 0; i < NumEntradas; ++i)
        t << modeloMolvane().entrada(Entrada(i));
    return t;
}

QStringList vacios() { return QStringList(NumEntradas, QString()); }

// The record that clearing a slot writes: "Desconocido" in both make-and-model boxes and every
// other text empty.
QStringList inicial()
{
    QStringList t = vacios();
    t[MarcaModeloDiesel] = t[MarcaModeloGasolina] = QStringLiteral("Desconocido");
    return t;
}

// Selects slot n through its radio button optMemoria1 to optMemoria5.
void elegir(QWidget* v, int n) { v->findChild<QRadioButton*>(QStringLiteral("optMemoria%1").arg(n))->setChecked(true); }

QString etiquetaMemoria(QWidget* v, int n) { return texto(v, QStringLiteral("lblDescripcionMemoria%1").arg(n)); }

// Whether a slot's description label shows its whole text.
bool descripcionEntera(QWidget* v, int n)
{
    const auto* l = v->findChild<QLabel*>(QStringLiteral("lblDescripcionMemoria%1").arg(n));
    // Compares the text's pixel width in the label's font with the label's content width. This is
    // only meaningful once the window is laid out.
    return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
}

} // namespace

class TstMemorias : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void primeraApertura();
    void grabarAplicarLimpiar();
    void grabarRespondiendoNo();
    void grabarSobreRegistroMasLargo();
    void aplicarRanuraVacia();
    void lecturaFallida();
    void escrituraFallida();
    void salirAyudaYAcercaDe();
    void descripcionesEnteras();

private:
    std::unique_ptr<kovtest::Entorno> entorno_;
};

void TstMemorias::init()
{
    entorno_ = std::make_unique<kovtest::Entorno>();
    // Turns on logging, so the failure tests can count and match the log lines.
    entorno_->activarLog();
    modeloMolvane().reiniciar();
    modeloMolvane().asegurarCargado();
}

void TstMemorias::cleanup() { entorno_.reset(); }

void TstMemorias::primeraApertura()
{
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QStringLiteral("Memorias disponibles"));
    for (int n = 1; n <= 5; ++n) {
        // With no slot files, each description is the empty diesel name, " - ", and the empty
        // petrol name.
        QCOMPARE(etiquetaMemoria(v.get(), n), QStringLiteral(" - "));
        // Reading a slot never creates its file.
        QVERIFY(!QFile::exists(entorno_->fichero(QStringLiteral("molvane.m%1").arg(n))));
    }
    auto* m1 = v->findChild<QRadioButton*>("optMemoria1");
    // Slot 1 starts selected. Selecting slot 4 clears it, so the slot buttons are exclusive.
    QVERIFY(m1->isChecked());
    QCOMPARE(m1->toolTip(), QStringLiteral("Selecciona/Deselecciona memoria 1"));
    elegir(v.get(), 4);
    QVERIFY(!m1->isChecked()); // exactly one slot selected
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

void TstMemorias::grabarAplicarLimpiar()
{
    auto& m = modeloMolvane();
    const QStringList datos = entradasPrueba();
    ponerEntradas(datos);

    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    elegir(v.get(), 3);
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbYes);
    // The queued "Yes" answers the single overwrite question, whose title, text and Yes/No buttons
    // are checked next.
    QVERIFY(kovtest::pulsarClave(v.get(), "Grabar"));
    const auto& d = entorno_->dialogos();
    QCOMPARE(d.mensajes.size(), 1);
    QCOMPARE(d.mensajes[0].titulo, kTituloGrabar);
    // The question text is 37 blanks followed by "¿Esta seguro?".
    QCOMPARE(d.mensajes[0].texto, QString(37, u' ') + QStringLiteral("¿Esta seguro?"));
    QCOMPARE(d.mensajes[0].botones, kov::ui::Botones::SiNo);

    // Byte for byte, at the slot's fixed path in the application folder.
    QCOMPARE(entorno_->leer("molvane.m3"), bytesRegistro(datos));
    QCOMPARE(etiquetaMemoria(v.get(), 3), QStringLiteral("Berlina 1.9 TD ñ - Berlina 1.6 16V €"));
    QCOMPARE(etiquetaMemoria(v.get(), 1), QStringLiteral(" - "));
    QVERIFY(v->isVisible());
    // Leaving with "Salir" does not mark a memory as applied.
    QVERIFY(kovtest::pulsarClave(v.get(), "Salir"));
    QVERIFY(!m.MemoriaAplicada);

    // Reopened: the description comes from the file; loading restores all thirty texts.
    ponerEntradas(vacios());
    v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    QCOMPARE(etiquetaMemoria(v.get(), 3), QStringLiteral("Berlina 1.9 TD ñ - Berlina 1.6 16V €"));
    elegir(v.get(), 3);
    QVERIFY(kovtest::pulsar(v.get(), "menuAplicar"));
    QCOMPARE(entradasModelo(), datos);
    QVERIFY(m.MemoriaAplicada);
    // After loading this record the credit option is on and the investment option is off.
    // aplicarRanuraVacia shows the opposite pair for an empty record.
    QVERIFY(m.chkPideCredito());
    QVERIFY(!m.chkInvierte()); // loading derives it from the credit interest
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Accepted));
    // Still one message: loading asks nothing.
    QCOMPARE(d.mensajes.size(), 1);

    // Clearing writes the initial record, without a question.
    m.MemoriaAplicada = false;
    v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    elegir(v.get(), 3);
    QVERIFY(kovtest::pulsar(v.get(), "menuLimpiarMemoria"));
    QCOMPARE(entorno_->leer("molvane.m3"), bytesRegistro(inicial()));
    // Right after clearing, the label shows " - ". Once the window is reopened it shows
    // "Desconocido - Desconocido", read from the cleared file.
    QCOMPARE(etiquetaMemoria(v.get(), 3), QStringLiteral(" - "));
    QCOMPARE(entradasModelo(), datos); // the calculator is not touched
    QCOMPARE(d.mensajes.size(), 1);
    v->close();
    QVERIFY(!m.MemoriaAplicada);

    v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    QCOMPARE(etiquetaMemoria(v.get(), 3), QStringLiteral("Desconocido - Desconocido"));
}

// Answering "No" writes no file, leaves the label as it was, and changes neither the inputs nor
// either option.
void TstMemorias::grabarRespondiendoNo()
{
    auto& m = modeloMolvane();
    ponerEntradas(entradasPrueba());
    m.ponerChkPideCredito(false);
    m.ponerChkInvierte(false);
    const QStringList antes = entradasModelo();
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    elegir(v.get(), 2);
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbNo);
    QVERIFY(kovtest::pulsar(v.get(), "menuGrabarActual"));
    QVERIFY(!QFile::exists(entorno_->fichero("molvane.m2")));
    QCOMPARE(etiquetaMemoria(v.get(), 2), QStringLiteral(" - "));
    QVERIFY(!m.chkPideCredito());
    QVERIFY(!m.chkInvierte());
    QCOMPARE(entradasModelo(), antes);
}

void TstMemorias::grabarSobreRegistroMasLargo()
{
    QStringList largo = entradasPrueba();
    for (QString& t : largo)
        t = t.repeated(20);
    // The slot file holds a record twenty times longer plus trailing bytes, so a save that did not
    // truncate would leave part of it behind.
    entorno_->escribir("molvane.m5", bytesRegistro(largo) + QByteArray("resto de otro programa"));

    QStringList corto = vacios();
    corto[MarcaModeloDiesel] = QStringLiteral("A");
    corto[KMalano] = QStringLiteral("15000");
    ponerEntradas(corto);
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    // The description on opening comes from the long record's make-and-model texts.
    QCOMPARE(etiquetaMemoria(v.get(), 5), largo[MarcaModeloDiesel] + " - " + largo[MarcaModeloGasolina]);
    elegir(v.get(), 5);
    // No answer is queued, so the environment's default answer is used.
    QVERIFY(kovtest::pulsarClave(v.get(), "Grabar")); // Yes by default
    // Saving then reading gives back exactly what was saved.
    QCOMPARE(entorno_->leer("molvane.m5"), bytesRegistro(corto));
    QCOMPARE(etiquetaMemoria(v.get(), 5), QStringLiteral("A - "));

    ponerEntradas(entradasPrueba());
    // Loading over different inputs brings back exactly what was just saved.
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    QCOMPARE(entradasModelo(), corto);
}

// A slot with no file loads as all empty texts, the make-and-model boxes included, with no message
// and no file created, and it still sets MemoriaAplicada.
void TstMemorias::aplicarRanuraVacia()
{
    auto& m = modeloMolvane();
    ponerEntradas(entradasPrueba());
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    elegir(v.get(), 2);
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    // Every input empty, the make-and-model boxes too; credit off, investment on.
    QCOMPARE(entradasModelo(), vacios());
    QVERIFY(!m.chkPideCredito());
    QVERIFY(m.chkInvierte());
    QVERIFY(m.MemoriaAplicada);
    QVERIFY(!QFile::exists(entorno_->fichero("molvane.m2")));
    QVERIFY(entorno_->dialogos().mensajes.isEmpty());
}

void TstMemorias::lecturaFallida()
{
    auto& m = modeloMolvane();
    // A folder at slot 2's path makes reading it fail, while slot 1 holds the initial record and
    // slot 3 has no file.
    QVERIFY(QDir(entorno_->ruta()).mkdir("molvane.m2")); // not a readable file
    entorno_->escribir("molvane.m1", bytesRegistro(inicial()));
    const QStringList datos = entradasPrueba();
    ponerEntradas(datos);
    // The model's memory buffer gets a marker. The inputs must still equal the earlier data after
    // the failed load, which shows the buffer is not applied.
    m.MemoriaMolvane[MarcaModeloDiesel] = QStringLiteral("en tránsito");
    const int logAntes = entorno_->log().size();

    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    const auto& d = entorno_->dialogos();
    // Opening reads every slot's description, and slot 2's read fails with exactly one message and
    // one log line.
    QCOMPARE(d.textosMensajes(), QStringList{kFalloLeer + "."});
    QCOMPARE(entorno_->log().mid(logAntes).size(), 1);
    QVERIFY(entorno_->log().last().endsWith("|ERROR|" + kFalloLeer));
    QCOMPARE(etiquetaMemoria(v.get(), 1), QStringLiteral("Desconocido - Desconocido"));
    // A failed read leaves the label empty, unlike the " - " of a slot with no file.
    QCOMPARE(etiquetaMemoria(v.get(), 2), QString());
    QCOMPARE(etiquetaMemoria(v.get(), 3), QStringLiteral(" - "));

    // Nothing is applied after a failed read, and the window stays open.
    elegir(v.get(), 2);
    QVERIFY(kovtest::pulsarClave(v.get(), "Aplicar"));
    // Applying slot 2 reads it again and fails again with the same message. The window stays open
    // and no input changes.
    QCOMPARE(d.textosMensajes(), (QStringList{kFalloLeer + ".", kFalloLeer + "."}));
    QVERIFY(v->isVisible());
    QVERIFY(!m.MemoriaAplicada);
    QCOMPARE(entradasModelo(), datos);
}

void TstMemorias::escrituraFallida()
{
    auto& m = modeloMolvane();
    const QStringList viejo = inicial();
    entorno_->escribir("molvane.m4", bytesRegistro(viejo));
    ponerEntradas(entradasPrueba());
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    QCOMPARE(etiquetaMemoria(v.get(), 4), QStringLiteral("Desconocido - Desconocido"));

    // The slot's path turns into a folder: every write there fails.
    QVERIFY(QFile::remove(entorno_->fichero("molvane.m4")));
    QVERIFY(QDir(entorno_->ruta()).mkdir("molvane.m4"));
    elegir(v.get(), 4);
    const int logAntes = entorno_->log().size();
    QVERIFY(kovtest::pulsarClave(v.get(), "Grabar"));
    const auto& d = entorno_->dialogos();
    // Only the latest message is compared.
    QCOMPARE(d.textosMensajes().last(), kFalloGuardar + ".");
    // A failed save or clear leaves the old description in place.
    QCOMPARE(etiquetaMemoria(v.get(), 4), QStringLiteral("Desconocido - Desconocido"));

    QVERIFY(kovtest::pulsarClave(v.get(), "Limpiar"));
    QCOMPARE(d.textosMensajes().last(), kFalloGuardar + ".");
    QCOMPARE(etiquetaMemoria(v.get(), 4), QStringLiteral("Desconocido - Desconocido"));

    QStringList log = entorno_->log().mid(logAntes);
    // Exactly two error lines, one from the save and one from the clear.
    QCOMPARE(log.size(), 2);
    for (const QString& fila : log)
        QVERIFY(fila.endsWith("|ERROR|" + kFalloGuardar));
    QVERIFY(v->isVisible());
    QVERIFY(!m.MemoriaAplicada);
}

void TstMemorias::salirAyudaYAcercaDe()
{
    auto& m = modeloMolvane();
    m.MemoriaAplicada = false;
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    // "AcercaDe" and the help topics each show one informational text, in that order.
    QVERIFY(kovtest::pulsarClave(v.get(), "AcercaDe"));
    QVERIFY(kovtest::pulsar(v.get(), "menuTemasAyuda"));
    QCOMPARE(entorno_->dialogos().textosMensajes(),
             (QStringList{"Memorias de la aplicacion.", "Opcion no disponible por el momento."}));
    QVERIFY(kovtest::pulsar(v.get(), "menuSalir"));
    QVERIFY(!v->isVisible());
    // "menuSalir" closes the window as rejected, without marking a memory as applied.
    QCOMPARE(v->result(), int(QDialog::Rejected));
    QVERIFY(!m.MemoriaAplicada);
}


void TstMemorias::descripcionesEnteras()
{
    // The example cars' names, stored in slot 2 before the window opens.
    auto& m = modeloMolvane();
    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Opel Astra DTI 16v 100cv"));
    m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Opel Astra 1.6 16v 100cv"));
    // The file is written from m.MemoriaMolvane, so GuardarMemoriaMolvane runs before the write.
    m.GuardarMemoriaMolvane();
    QVERIFY(EscribirFicheroMolvane(RutaMemoriaMolvane(2), m.MemoriaMolvane));
    // The calculator holds a longer pair when the window opens.
    m.ponerEntrada(MarcaModeloDiesel, QStringLiteral("Volkswagen Golf 1.9 TDI 110cv Highline"));
    m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Volkswagen Golf 1.6 FSI 115cv Highline"));
    auto v = kovtest::abrirVentana(QStringLiteral("Memorias"));
    // The window must be exposed before the label widths are measured.
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    // Slot 2 shows the stored pair, not the longer pair the calculator holds now.
    QCOMPARE(etiquetaMemoria(v.get(), 2), QStringLiteral("Opel Astra DTI 16v 100cv - Opel Astra 1.6 16v 100cv"));
    QVERIFY(descripcionEntera(v.get(), 2));
    const QSize tamano = v->size();

    // Storing it shows it whole, and the window keeps its size.
    elegir(v.get(), 5);
    entorno_->dialogos().respuestas.enqueue(kov::ui::vbYes);
    QVERIFY(kovtest::pulsarClave(v.get(), "Grabar"));
    // Pending events run before slot 5's label is measured.
    QApplication::processEvents();
    QCOMPARE(etiquetaMemoria(v.get(), 5),
             QStringLiteral("Volkswagen Golf 1.9 TDI 110cv Highline - Volkswagen Golf 1.6 FSI 115cv Highline"));
    QVERIFY(descripcionEntera(v.get(), 5));
    // The window keeps its size, and both the longer description and slot 2's description are
    // shown whole.
    QCOMPARE(v->size(), tamano);
    QVERIFY(descripcionEntera(v.get(), 2));
}

QTEST_MAIN(TstMemorias)
#include "tst_memorias.moc"
