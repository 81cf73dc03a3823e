// Account control digits and card numbers.
#include "calculators/core/ValidacionCuentas.h"

#include <QTest>

using namespace kov::calculadoras;

class TstDeskValidacion : public QObject {
    Q_OBJECT
private slots:
    void cuenta_data();
    void cuenta();
    void digitoControl();
    void tarjeta_data();
    void tarjeta();
};

void TstDeskValidacion::cuenta_data()
{
    QTest::addColumn<QStringList>("cajas"); // bank, branch, control, account
    QTest::addColumn<QString>("mensaje");
    const QString bien = mensajes::cuentaCorrecta();
    const QString incompleta = mensajes::cuentaIncompleta();
    const QString noNumerica = mensajes::cuentaNoNumerica();
    // A one-digit control is read as if padded to two digits, so "6" passes like "06".
    QTest::newRow("06") << QStringList{"1234", "5678", "06", "1234567890"} << bien;
    QTest::newRow("6") << QStringList{"1234", "5678", "6", "1234567890"} << bien;
    // A wrong control is answered with the control the other three boxes call for.
    QTest::newRow("60") << QStringList{"1234", "5678", "60", "1234567890"}
                        << "ERROR: El codigo de control deberia ser 06";
    // The account box has only nine digits, and the expected control is computed on it as padded.
    QTest::newRow("short account padded") << QStringList{"2100", "0418", "40", "200051332"}
                                          << "ERROR: El codigo de control deberia ser 45";
    // Any empty box gives the incomplete message before anything else is checked.
    QTest::newRow("no bank") << QStringList{"", "5678", "06", "1234567890"} << incompleta;
    QTest::newRow("no branch") << QStringList{"1234", "", "06", "1234567890"} << incompleta;
    QTest::newRow("no control") << QStringList{"1234", "5678", "", "1234567890"} << incompleta;
    QTest::newRow("no account") << QStringList{"1234", "5678", "06", ""} << incompleta;
    // A box that is too short gets the same message as one holding a letter or a blank.
    QTest::newRow("short branch") << QStringList{"1234", "56", "06", "1234567890"} << noNumerica;
    QTest::newRow("short bank") << QStringList{"123", "5678", "06", "1234567890"} << noNumerica;
    QTest::newRow("letter in account") << QStringList{"1234", "5678", "06", "12345678A0"} << noNumerica;
    QTest::newRow("letter in control") << QStringList{"1234", "5678", "6a", "1234567890"} << noNumerica;
    QTest::newRow("blank in bank") << QStringList{"12 4", "5678", "06", "1234567890"} << noNumerica;
}

void TstDeskValidacion::cuenta()
{
    QFETCH(QStringList, cajas);
    QFETCH(QString, mensaje);
    QCOMPARE(ValidarCuenta(cajas[0], cajas[1], cajas[2], cajas[3]), mensaje);
}

void TstDeskValidacion::digitoControl()
{
    // From these results, bank and branch "12345678" give a first digit of 0 and account
    // "1234567890" gives 6, hence "06" above.
    QCOMPARE(CalcularDigitoControl("12345678"), 0);
    QCOMPARE(CalcularDigitoControl("1234567890"), 6);
    // 11 - 0 gives 0, 11 - 1 gives 1.
    QCOMPARE(CalcularDigitoControl("0000000000"), 0);
    QCOMPARE(CalcularDigitoControl("0000000001"), 5);
}

void TstDeskValidacion::tarjeta_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("mensaje");
    const QString bien = mensajes::tarjetaCorrecta();
    const QString mal = mensajes::tarjetaIncorrecta();
    // The row names give the card's checksum. 60 is a multiple of ten and is accepted, while 68 is
    // not.
    QTest::newRow("sum 60") << "1234567812345670" << bien;
    QTest::newRow("sum 68") << "1234567812345678" << mal;
    QTest::newRow("zeros") << "0000000000000000" << bien;
    QTest::newRow("letters") << "ABCDEFGHIJKLMNOP" << mal;
    QTest::newRow("one letter") << "123456781234567A" << mal;
    // Any non-digit, a blank included, fails the card.
    QTest::newRow("blank inside") << "1234 67812345670" << mal;
    // Fifteen-digit numbers are checked too, not only sixteen-digit ones.
    QTest::newRow("15 digits valid") << "378282246310005" << bien;
    QTest::newRow("15 digits invalid") << "123456781234567" << mal;
    // An empty number has its own message, different from an incorrect one.
    QTest::newRow("empty") << "" << mensajes::tarjetaVacia();
}

void TstDeskValidacion::tarjeta()
{
    QFETCH(QString, numero);
    QFETCH(QString, mensaje);
    QCOMPARE(ValidarTarjeta(numero), mensaje);
}

QTEST_GUILESS_MAIN(TstDeskValidacion)
#include "tst_desk_validacion.moc"
