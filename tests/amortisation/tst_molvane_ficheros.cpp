// The calculator's data file and memories: byte-exact records, missing and
// damaged files, failed writes, and what reading and saving do to the inputs.
#include "EntornoMolvane.h"

#include "amortisation/core/ModeloMolvane.h"
#include "amortisation/core/RegistroMolvane.h"
#include "base/Estado.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kov::amortizacion;

namespace {

// The record's bytes built by hand: a 2-byte little-endian length and the
// Windows-1252 bytes of each text.
QByteArray bytesDe(const QList<QByteArray>& textos)
{
    QByteArray b;
    for (const auto& t : textos) {
        // Each text gets its size as two bytes, low byte first, then its bytes, so "12" becomes 02
        // 00 followed by the two characters; only the low 16 bits of a size are kept.
        b.append(char(t.size() & 0xFF));
        b.append(char((t.size() >> 8) & 0xFF));
        b.append(t);
    }
    return b;
}

} // namespace

// Each test builds a fresh environment and runs FormLoad, then resets the model and drops the
// environment; every file path the tests check comes from env_.
class TestMolvaneFicheros : public QObject {
    Q_OBJECT
    std::unique_ptr<kovtest::Entorno> env_;
    ModeloMolvane& m = modeloMolvane();

private slots:
    void init()
    {
        env_ = entornoMolvane(QStringLiteral("Avanzado"));
        m.FormLoad();
    }
    void cleanup()
    {
        m.reiniciar();
        env_.reset();
    }

    void guardar_byte_a_byte()
    {
        QList<QByteArray> esperado;
        for (int i = 0; i < NumEntradas; ++i) {
            // The texts cover non-ASCII characters, a decimal comma, an empty entry, and leading
            // and trailing blanks; every other entry is a multiple of 1000.
            const QString t = i == 0 ? QStringLiteral("Peugeot 406 · €uro ñ") : i == 2 ? QStringLiteral("5,7")
                            : i == 5 ? QString() : i == 11 ? QStringLiteral(" con blancos ")
                                                           : QString::number(i * 1000);
            m.ponerEntrada(Entrada(i), t);
        }
        // The first text's expected bytes are written out by hand because of its non-ASCII
        // characters. Every other text is ASCII or empty, so toLatin1 of what the model holds
        // gives its stored bytes.
        for (int i = 0; i < NumEntradas; ++i)
            esperado << (i == 0 ? QByteArray("Peugeot 406 \xB7 \x80uro \xF1") : m.entrada(Entrada(i)).toLatin1());
        m.GuardarDatos();
        // The file must equal the hand-built record exactly, with nothing before or after it, and
        // saving must show no message.
        QCOMPARE(env_->leer(QStringLiteral("molvane.mlv")), bytesDe(esperado));
        QVERIFY(env_->dialogos().mensajes.isEmpty());
        // Read back into a reset window: the same thirty texts.
        const auto antes = m.MemoriaMolvane;
        // GuardarDatos also copies the inputs into MemoriaMolvane, so that copy is the reference
        // for the read-back.
        m.IniciarCampos();
        // A non-zero result set before reading shows that LeerDatos puts results back to "0".
        m.ponerResultado(lblTotal, QStringLiteral("5"));
        m.LeerDatos();
        for (int i = 0; i < NumEntradas; ++i)
            QCOMPARE(m.entrada(Entrada(i)), antes[i]);
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("0"));
    }

    void guardar_no_cambia_la_ventana()
    {
        // With both boxes unticked, saving must not clear either rate or tick a box, and the
        // memory copy keeps the rate as typed.
        m.ponerChkPideCredito(false);
        m.ponerChkInvierte(false);
        m.ponerEntrada(Interes, QStringLiteral("7"));
        m.ponerEntrada(InteresInversion, QStringLiteral("3"));
        m.GuardarDatos();
        QCOMPARE(m.entrada(Interes), QStringLiteral("7"));
        QCOMPARE(m.entrada(InteresInversion), QStringLiteral("3"));
        QVERIFY(!m.chkPideCredito() && !m.chkInvierte());
        QCOMPARE(m.MemoriaMolvane[Interes], QStringLiteral("7"));
    }

    void fichero_inexistente_lee_vacio_sin_crearlo()
    {
        // With no file in the environment, reading gives thirty empty inputs and no message, and
        // it must not create the file.
        m.LeerDatos();
        QVERIFY(!QFile::exists(env_->fichero(QStringLiteral("molvane.mlv"))));
        QVERIFY(env_->dialogos().mensajes.isEmpty());
        for (int i = 0; i < NumEntradas; ++i)
            QCOMPARE(m.entrada(Entrada(i)), QString());
        // The empty credit rate: investment box ticked, its combo enabled.
        QVERIFY(m.chkInvierte() && !m.chkPideCredito());
        QVERIFY(m.habilitada(InteresInversion) && !m.habilitada(Interes));
    }

    void fichero_corto_y_restos()
    {
        // Ends inside the third text: the first two texts, the rest empty.
        env_->escribir(QStringLiteral("molvane.mlv"), bytesDe({"A", "12"}) + QByteArray("\x05\x00" "ab", 4));
        // The third text claims 5 bytes but only 2 follow, so the partial text is dropped rather
        // than read short.
        m.LeerDatos();
        QCOMPARE(m.entrada(MarcaModeloDiesel), QStringLiteral("A"));
        QCOMPARE(m.entrada(PrecioCocheDiesel), QStringLiteral("12"));
        QCOMPARE(m.entrada(KMalano), QString());
        // Bytes after the thirtieth text are ignored.
        QList<QByteArray> t;
        // Texts "0" to "29" put the thirtieth, "29", into BeneficioMinimo, the last input; the
        // trailing "basura" changes nothing.
        for (int i = 0; i < NumEntradas; ++i)
            t << QByteArray::number(i);
        env_->escribir(QStringLiteral("molvane.mlv"), bytesDe(t) + QByteArray("basura"));
        m.LeerDatos();
        QCOMPARE(m.entrada(BeneficioMinimo), QStringLiteral("29"));
        // A shorter record saved over a longer file reads back as itself.
        for (int i = 0; i < NumEntradas; ++i)
            m.ponerEntrada(Entrada(i), QString());
        // Thirty empty texts are thirty 2-byte zero lengths, so 60 zero bytes; the longer file
        // written before must leave no tail.
        m.GuardarDatos();
        QCOMPARE(env_->leer(QStringLiteral("molvane.mlv")), QByteArray(60, '\0'));
    }

    // Rows: a credit rate of "0" or empty leaves the loan box unticked and the investment box
    // ticked, and "7" does the opposite. Each rate's combo is enabled exactly when its box is
    // ticked, and both rates read back as written.
    void credito_en_el_registro_data()
    {
        QTest::addColumn<QString>("interes");
        QTest::addColumn<QString>("inversion");
        QTest::addColumn<bool>("credito");
        QTest::newRow("credito 0") << "0" << "3" << false;
        QTest::newRow("credito vacio") << "" << "3" << false;
        QTest::newRow("ambos") << "7" << "3" << true;
    }
    void credito_en_el_registro()
    {
        QFETCH(QString, interes);
        QFETCH(QString, inversion);
        QFETCH(bool, credito);
        RegistroMolvane r;
        r[Interes] = interes;
        r[InteresAnos] = QStringLiteral("5");
        r[InteresInversion] = inversion;
        // The record goes to disk through EscribirFicheroMolvane rather than through the window,
        // so only LeerDatos decides the boxes.
        QVERIFY(EscribirFicheroMolvane(env_->fichero(QStringLiteral("molvane.mlv")), r));
        m.LeerDatos();
        QCOMPARE(m.chkPideCredito(), credito);
        QCOMPARE(m.chkInvierte(), !credito);
        QCOMPARE(m.habilitada(Interes), credito);
        QCOMPARE(m.habilitada(InteresInversion), !credito);
        QCOMPARE(m.entrada(Interes), interes);
        QCOMPARE(m.entrada(InteresInversion), inversion);
    }

    void ruta_elegida_y_fallos()
    {
        QDir(env_->ruta()).mkdir(QStringLiteral("carpeta"));
        const QString otra = env_->fichero(QStringLiteral("otro.dat"));
        m.ponerEntrada(KMalano, QStringLiteral("15000"));
        // A chosen name is used for one save only. Afterwards the name goes back to "molvane.mlv"
        // and the flag is cleared, and molvane.mlv itself is not written.
        m.NombreFicheroMolvane = otra;
        m.FicheroMolvaneElegido = true;
        m.GuardarDatos();
        QVERIFY(QFile::exists(otra));
        QVERIFY(!QFile::exists(env_->fichero(QStringLiteral("molvane.mlv"))));
        QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));
        QVERIFY(!m.FicheroMolvaneElegido);
        // A folder as the chosen file.
        m.NombreFicheroMolvane = env_->fichero(QStringLiteral("carpeta"));
        // The folder made above cannot be read as a file. LeerDatos shows and logs the error,
        // keeps the inputs, and still resets the name.
        m.FicheroMolvaneElegido = true;
        m.LeerDatos();
        QCOMPARE(env_->dialogos().ultimoMensaje(), QStringLiteral("Molvane(LeerDatos): Error sin determinar."));
        QVERIFY(env_->log().last().endsWith(QStringLiteral("|ERROR|Molvane(LeerDatos): Error sin determinar")));
        QCOMPARE(m.entrada(KMalano), QStringLiteral("15000"));
        QCOMPARE(m.NombreFicheroMolvane, QStringLiteral("molvane.mlv"));
        // A write that cannot happen leaves the old file as it was.
        const QByteArray viejo = env_->leer(QStringLiteral("otro.dat"));
        // The earlier save to otro.dat must survive the failed write byte for byte, and the newly
        // typed value stays in the window.
        m.ponerEntrada(KMalano, QStringLiteral("20000"));
        m.NombreFicheroMolvane = env_->fichero(QStringLiteral("carpeta"));
        m.FicheroMolvaneElegido = true;
        m.GuardarDatos();
        QCOMPARE(env_->dialogos().ultimoMensaje(), QStringLiteral("Molvane(GuardarDatos): Error sin determinar."));
        QVERIFY(env_->log().last().endsWith(QStringLiteral("|ERROR|Molvane(GuardarDatos): Error sin determinar")));
        QCOMPARE(env_->leer(QStringLiteral("otro.dat")), viejo);
        QCOMPARE(m.entrada(KMalano), QStringLiteral("20000"));
    }

    void memorias()
    {
        m.ponerEntrada(MarcaModeloGasolina, QStringLiteral("Memoria"));
        m.GuardarMemoriaMolvane();
        // Memory slot 3 is the file molvane.m3 in the environment, and it holds exactly the
        // serialised memory.
        QVERIFY(EscribirFicheroMolvane(RutaMemoriaMolvane(3), m.MemoriaMolvane));
        QCOMPARE(env_->leer(QStringLiteral("molvane.m3")), SerializarMolvane(m.MemoriaMolvane));
        m.IniciarCampos();
        m.ponerResultado(lblTotal, QStringLiteral("9"));
        // LeerPonerDatosMemoria puts the slot's inputs into the window. Slot 6 has no file written
        // and reports an error, and slot 0 has no path at all.
        m.LeerPonerDatosMemoria(3);
        QCOMPARE(m.entrada(MarcaModeloGasolina), QStringLiteral("Memoria"));
        QCOMPARE(m.resultado(lblTotal), QStringLiteral("9")); // results are not cleared here
        m.LeerPonerDatosMemoria(6);
        QCOMPARE(env_->dialogos().ultimoMensaje(),
                 QStringLiteral("Molvane(LeerPonerDatosMemoria): Error sin determinar."));
        QVERIFY(RutaMemoriaMolvane(0).isEmpty());
        // InicializarMemoriaMolvane sets both model names to "Desconocido" and leaves the other
        // entries empty.
        m.InicializarMemoriaMolvane();
        QCOMPARE(m.MemoriaMolvane[MarcaModeloDiesel], QStringLiteral("Desconocido"));
        QCOMPARE(m.MemoriaMolvane[MarcaModeloGasolina], QStringLiteral("Desconocido"));
        QCOMPARE(m.MemoriaMolvane[KMalano], QString());
        // 30 size prefixes of 2 bytes make 60, plus two 11-byte "Desconocido" texts make 22.
        QCOMPARE(SerializarMolvane(m.MemoriaMolvane).size(), 60 + 22);
    }

    void inicio_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("mensaje");
        // ModoInicio rows: 0 puts inputs to "0"; 1 loads the example; 2 reads molvane.mlv, which
        // does not exist; 12 loads memory 2, written below with "777"; 16 tries memory 6 and
        // reports the error; 5 ends like 0.
        QTest::newRow("0 inicializa") << 0 << "0" << "";
        QTest::newRow("1 ejemplo") << 1 << "15000" << "";
        QTest::newRow("2 fichero que no existe") << 2 << "" << "";
        QTest::newRow("12 memoria 2") << 12 << "777" << "";
        QTest::newRow("16 memoria 6") << 16 << "0" << "Molvane(LeerPonerDatosMemoria): Error sin determinar.";
        QTest::newRow("5 nada") << 5 << "0" << "";
    }
    void inicio()
    {
        QFETCH(int, modo);
        QFETCH(QString, km);
        QFETCH(QString, mensaje);
        RegistroMolvane r;
        r[KMalano] = QStringLiteral("777");
        // Memory 2 is written before every row, so only the start mode decides whether it is
        // loaded.
        QVERIFY(EscribirFicheroMolvane(RutaMemoriaMolvane(2), r));
        kov::estado().Configuracion.ModoInicio = static_cast<int16_t>(modo);
        // The model is reset before FormLoad so that the load applies the new start mode from
        // scratch.
        m.reiniciar();
        m.FormLoad();
        QCOMPARE(m.entrada(KMalano), km);
        QCOMPARE(env_->dialogos().ultimoMensaje(), mensaje);
        // No start mode may create the data file.
        QVERIFY(!QFile::exists(env_->fichero(QStringLiteral("molvane.mlv"))));
    }
};

QTEST_MAIN(TestMolvaneFicheros)
#include "tst_molvane_ficheros.moc"
