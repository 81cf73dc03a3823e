// kovalis.cfg: the byte layout of the record, reading damaged or missing
// files, and whole-or-nothing writes.
#include "base/Configuracion.h"
#include "base/Cp1252.h"
#include "base/Estado.h"
#include "base/RegistroBinario.h"
#include "Entorno.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kov;

namespace {

// Many fields get non-default values, including non-ASCII text, so a round trip shows both field
// mix-ups and code page errors.
RegistroConfiguracion registroCompleto()
{
    RegistroConfiguracion r;
    r.MostrarAvisos = -1;
    r.ModoEntradaDatos = "Avanzado";
    r.Moneda = "Euros";
    r.GestorErroresEntrada = -1;
    r.DecimalesEuro = 2;
    r.ModoInicio = 13;
    r.CaracterInicializacion = "0";
    r.RegistroNombre = "Núñez";
    r.RegistroTipo = "Privado";
    r.PrecioGasoil = "0,99";
    r.PrecioGasolina = "1,10 €";
    r.VentanaInicio = "Principal";
    r.PuertoOBD = 3;
    r.Reservado2 = -123456;
    r.Reservado3 = "reservado";
    r.UrlActualizacion = "https://kovalis.example/";
    r.PuertoProxy = 8080;
    r.Idioma = "Español";
    r.LogActivo = -1;
    r.LineasMaximasLog = 1000;
    r.AceptadasCondiciones = -1;
    return r;
}

} // namespace

class TstConfiguracion : public QObject {
    Q_OBJECT
private slots:
    void codificacion_data();
    void codificacion();
    void registroVacioOcupa118Bytes();
    void disposicionDeCampos();
    void idaYVuelta();
    void ficheroCorto_data();
    void ficheroCorto();
    void ficheroAusente();
    void escrituraSoloPropietario();
    void escrituraFallidaConservaFichero();
    void textoMuyLargo();
};

void TstConfiguracion::codificacion_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Euros" << QByteArray("Euros");
    QTest::newRow("euro sign") << "€" << QByteArray("\x80");
    QTest::newRow("latin-1") << "Español" << QByteArray("Espa\xf1ol");
    QTest::newRow("quotes and dash") << "“–”" << QByteArray("\x93\x96\x94");
    // A character outside the code page is written as '?'.
    QTest::newRow("not in code page") << "Ω" << QByteArray("?");
}

void TstConfiguracion::codificacion()
{
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(aCp1252(texto), bytes);
    // Rows that produce '?' skip the reverse check, since '?' cannot decode back to the original
    // character.
    if (!bytes.contains('?'))
        QCOMPARE(desdeCp1252(bytes), texto);
}

void TstConfiguracion::registroVacioOcupa118Bytes()
{
    // Numbers default to zero and each empty text writes only a zero two-byte length, giving 118
    // zero bytes.
    const QByteArray b = SerializarConfiguracion(RegistroConfiguracion{});
    QCOMPARE(b.size(), 118);
    QCOMPARE(b, QByteArray(118, '\0'));
}

void TstConfiguracion::disposicionDeCampos()
{
    RegistroConfiguracion r;
    r.MostrarAvisos = -1;
    r.Moneda = "Euros";
    r.LineasMaximasLog = 1000;
    r.AceptadasCondiciones = -1;
    const QByteArray b = SerializarConfiguracion(r);
    // Only "Euros" adds bytes: 118 plus its 5 characters.
    QCOMPARE(b.size(), 118 + 5);
    // MostrarAvisos = -1 leads the record as the 16-bit little-endian value ff ff.
    QCOMPARE(b.left(2), QByteArray("\xff\xff"));
    // MostrarAvisos, AvisosAlInicio, ModoEntradaDatos (empty), then Moneda.
    QCOMPARE(b.mid(6, 7), QByteArray("\x05\x00" "Euros", 7));
    // AceptadasCondiciones = -1 is the last field of the record.
    QCOMPARE(b.right(2), QByteArray("\xff\xff"));
    // LineasMaximasLog is followed by five flags (10 bytes).
    QCOMPARE(b.mid(b.size() - 14, 4), QByteArray("\xe8\x03\x00\x00", 4));
}

void TstConfiguracion::idaYVuelta()
{
    kovtest::Entorno entorno(false);
    const RegistroConfiguracion r = registroCompleto();
    QVERIFY(EscribirConfiguracion(r));
    // Clearing the in-memory record makes LeerConfiguracion restore every field from the file.
    estado().Configuracion = RegistroConfiguracion{};
    LeerConfiguracion();
    QVERIFY(estado().ProgramaConfigurado);
    QCOMPARE(estado().Configuracion, r);
    // A shorter record replaces the file whole: no old tail is left.
    RegistroConfiguracion corto;
    corto.Moneda = "Pesetas";
    QVERIFY(EscribirConfiguracion(corto));
    // The file must hold exactly the short record's bytes.
    QCOMPARE(entorno.leer("kovalis.cfg"), SerializarConfiguracion(corto));
    LeerConfiguracion();
    QCOMPARE(estado().Configuracion, corto);
}

void TstConfiguracion::ficheroCorto_data()
{
    QTest::addColumn<int>("longitud");
    QTest::newRow("empty file") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("inside Moneda") << 9;
    QTest::newRow("half the record") << 60;
    // The value -2 cuts off the record's final two-byte field.
    QTest::newRow("all but the last flag") << -2; // counted from the end
}

void TstConfiguracion::ficheroCorto()
{
    QFETCH(int, longitud);
    kovtest::Entorno entorno(false);
    const RegistroConfiguracion r = registroCompleto();
    const QByteArray entero = SerializarConfiguracion(r);
    if (longitud < 0)
        longitud += entero.size();
    entorno.escribir("kovalis.cfg", entero.left(longitud));
    LeerConfiguracion();
    // Never fails: what the file covers is read, the rest is 0 or empty.
    QVERIFY(estado().ProgramaConfigurado);
    // At least 2 bytes are needed to cover MostrarAvisos.
    if (longitud >= 2)
        QCOMPARE(estado().Configuracion.MostrarAvisos, r.MostrarAvisos);
    // AceptadasCondiciones is the last field, so no truncated row reaches it and it reads back as
    // 0.
    QCOMPARE(estado().Configuracion.AceptadasCondiciones, int16_t(0));
    bool completo = true;
    // The optional flag reports whether the bytes covered the whole record.
    DeserializarConfiguracion(entero.left(longitud), &completo);
    QVERIFY(!completo);
    // A text length running past the end of the file.
    QByteArray roto("\x00\x00\x00\x00\xff\x7f" "abc", 9);
    const RegistroConfiguracion leido = DeserializarConfiguracion(roto);
    QCOMPARE(leido.ModoEntradaDatos, QStringLiteral("abc"));
    QCOMPARE(leido.Moneda, QString());
}

void TstConfiguracion::ficheroAusente()
{
    kovtest::Entorno entorno(false);
    LeerConfiguracion();
    // A missing file leaves the program unconfigured with a default record, and reading does not
    // create the file.
    QVERIFY(!estado().ProgramaConfigurado);
    QCOMPARE(estado().Configuracion, RegistroConfiguracion{});
    QVERIFY(!QFileInfo::exists(entorno.fichero("kovalis.cfg")));
    // A folder where the file should be is not a readable record either.
    QDir(entorno.ruta()).mkdir("kovalis.cfg");
    LeerConfiguracion();
    QVERIFY(!estado().ProgramaConfigurado);
}

void TstConfiguracion::escrituraSoloPropietario()
{
    kovtest::Entorno entorno(false);
    QVERIFY(EscribirConfiguracion(registroCompleto()));
    const auto permisos = QFileInfo(entorno.fichero("kovalis.cfg")).permissions();
    QVERIFY(permisos & QFileDevice::ReadOwner);
    // The owner can read the file, while group and others cannot read it and others cannot write
    // it.
    QVERIFY(!(permisos & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
}

void TstConfiguracion::escrituraFallidaConservaFichero()
{
    kovtest::Entorno entorno(false);
    const RegistroConfiguracion r = registroCompleto();
    QVERIFY(EscribirConfiguracion(r));
    const QByteArray antes = entorno.leer("kovalis.cfg");
    // Point the application folder somewhere that cannot be written.
    estado().RutaAplicacion = entorno.fichero("kovalis.cfg") + "/no/existe";
    RegistroConfiguracion otro = r;
    otro.Moneda = "Pesetas";
    QVERIFY(!EscribirConfiguracion(otro));
    // The failed write leaves the earlier file byte for byte intact.
    QCOMPARE(entorno.leer("kovalis.cfg"), antes);
}

void TstConfiguracion::textoMuyLargo()
{
    EscritorRegistro w;
    // The text is longer than a two-byte length can express.
    w.texto(QString(70000, u'a'));
    // The text is cut to 0xFFFF characters, giving 65535 bytes plus the two-byte length.
    QCOMPARE(w.bytes().size(), 2 + 0xFFFF);
    LectorRegistro r(w.bytes());
    QCOMPARE(r.texto().size(), 0xFFFF);
    // The clipped text reads back whole, and the reader reports the record as complete.
    QVERIFY(r.completo());
}

QTEST_MAIN(TstConfiguracion)
#include "tst_configuracion.moc"
