// The text editor's files: read and written back byte for byte, whatever
// their line ends.
#include "calculators/core/EditorTexto.h"

#include "support/Entorno.h"

#include <QTest>

using namespace kov::calculadoras;

class TstDeskEditorTexto : public QObject {
    Q_OBJECT
private slots:
    void idaYVuelta_data();
    void idaYVuelta();
    void ficheroQueFalta();
    void guardarFallidoConservaElAnterior();
    void cp1252();
};

void TstDeskEditorTexto::idaYVuelta_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("texto");
    // CR LF, LF and CR all read as "\n" in the text. Saving writes the original line end back, so
    // the bytes come out as they went in.
    QTest::newRow("CR LF") << QByteArray("uno\r\ndos\r\n") << "uno\ndos\n";
    QTest::newRow("LF") << QByteArray("uno\ndos\n") << "uno\ndos\n";
    QTest::newRow("CR") << QByteArray("uno\rdos\r") << "uno\ndos\n";
    // A last line with no line end keeps none when saved.
    QTest::newRow("last line without end") << QByteArray("uno\r\ndos") << "uno\ndos";
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nfin") << "\n\nfin";
    QTest::newRow("empty file") << QByteArray() << "";
    // Bytes are read as Windows-1252, and the expected text is the characters those bytes give.
    QTest::newRow("Windows-1252") << QByteArray("ca\xf1\x61 \x80\r\n") << QString::fromUtf8("caña €\n");
}

void TstDeskEditorTexto::idaYVuelta()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, texto);
    kovtest::Entorno e(false);
    e.escribir("a.txt", bytes);
    const auto doc = LeerDocumento(e.fichero("a.txt"));
    QVERIFY(doc);
    QCOMPARE(doc->texto, texto);
    // The document read keeps its line end, so writing it elsewhere reproduces the source file.
    QVERIFY(GuardarDocumento(e.fichero("b.txt"), *doc));
    QCOMPARE(e.leer("b.txt"), bytes);
    // Saved again after reading it back: still the same bytes.
    const auto otra = LeerDocumento(e.fichero("b.txt"));
    QVERIFY(otra && GuardarDocumento(e.fichero("b.txt"), *otra));
    QCOMPARE(e.leer("b.txt"), bytes);
}

void TstDeskEditorTexto::ficheroQueFalta()
{
    kovtest::Entorno e(false);
    // A missing file gives no document, and reading does not create it. A folder path gives no
    // document either.
    QVERIFY(!LeerDocumento(e.fichero("no.txt")));
    QVERIFY(!QFile::exists(e.fichero("no.txt")));
    QVERIFY(!LeerDocumento(e.ruta()));
}

void TstDeskEditorTexto::guardarFallidoConservaElAnterior()
{
    kovtest::Entorno e(false);
    // The document is given as text followed by line end. A save into a folder that does not exist
    // fails and leaves no file behind.
    QVERIFY(!GuardarDocumento(e.fichero("falta/a.txt"), {"x", "\r\n"}));
    QVERIFY(!QFile::exists(e.fichero("falta/a.txt")));
    // A name that is a folder: reported, and the folder is left alone.
    QDir(e.ruta()).mkdir("carpeta.txt");
    e.escribir("carpeta.txt/dentro.txt", "viejo\r\n");
    QVERIFY(!GuardarDocumento(e.fichero("carpeta.txt"), {"nuevo\n", "\r\n"}));
    QCOMPARE(e.leer("carpeta.txt/dentro.txt"), QByteArray("viejo\r\n"));
}

void TstDeskEditorTexto::cp1252()
{
    // Letters, the euro sign and guillemets all fit Windows-1252. Pi and a check mark do not.
    QVERIFY(CabeEnCp1252(QString::fromUtf8("Año 2002: 5 € «ñ»?")));
    QVERIFY(!CabeEnCp1252(QString::fromUtf8("π")));
    QVERIFY(!CabeEnCp1252(QString::fromUtf8("ok ✓")));
}

QTEST_GUILESS_MAIN(TstDeskEditorTexto)
#include "tst_desk_editor_texto.moc"
