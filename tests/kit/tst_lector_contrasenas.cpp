// What a screen reader gets from the password boxes. The program runs where
// one listens (tests/support/bus-lector.sh: an X display and the
// accessibility bus, Qt's bridge on), and this test listens on that bus as a
// screen reader does, for the text-changed events the boxes send while a
// user types.
#include "ControlesPrueba.h"
#include "Entorno.h"

#include "base/Estado.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace kovtest;

namespace {

// One text-changed event as the bus carried it.
struct Cambio {
    QString ruta;   // the accessible object
    QString clase;  // "insert" or "delete"
    QString texto;
};

class Oyente : public QObject {
    Q_OBJECT
public:
    QList<Cambio> cambios;

    QStringList textosDe(const QString& ruta) const
    {
        QStringList out;
        for (const Cambio& c : cambios)
            if (c.ruta == ruta)
                out << c.clase + u':' + c.texto;
        return out;
    }

public slots:
    void textoCambiado(const QDBusMessage& m)
    {
        const QList<QVariant> a = m.arguments();
        cambios.append({m.path(), a.value(0).toString(),
                        a.size() > 3 ? a.at(3).value<QDBusVariant>().variant().toString() : QString()});
    }
};

// The bus path of a widget's accessible object.
QString rutaDe(QWidget* w)
{
    return QStringLiteral("/org/a11y/atspi/accessible/")
        + QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(w)));
}

// Whether `t` holds a character of `clave` other than the mask.
bool revela(const QString& t, const QString& clave)
{
    for (QChar c : t)
        if (c != u'*' && clave.contains(c))
            return true;
    return false;
}

// What a screen reader can read of a box on request: its value and its text.
QString leidoDe(QLineEdit* caja)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(caja);
    QString t = i->text(QAccessible::Value);
    if (QAccessibleTextInterface* texto = i->textInterface())
        t += u'|' + texto->text(0, texto->characterCount());
    return t;
}

// Types as a user does: characters, a correction, everything replaced (that
// undone, then replaced again). Where a screen reader listens, Qt's bridge
// shows it each key first and hands the key to the box a moment later.
void teclear(QLineEdit* caja)
{
    QTest::keyClicks(caja, QStringLiteral("s3creta"));
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, QStringLiteral("Nueva"));
    QTest::keyClick(caja, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, QStringLiteral("Nueva9"));
}
const QString kTecleado = QStringLiteral("s3cretaNueva9");

// The window in front with the keyboard, as the user has it.
bool activar(QWidget* v)
{
    v->activateWindow();
    return QTest::qWaitForWindowActive(v, kovtest::kMsTecho);
}

} // namespace

class TstLectorContrasenas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cajasDeContrasena_data();
    void cajasDeContrasena();
    void modosDeEco_data();
    void modosDeEco();

private:
    // Waits until every event sent so far has come over the bus: the bus
    // keeps one sender's messages in order, so once a mark typed into the
    // probe box arrives, all before it have.
    bool esperarAlBus();

    Oyente oyente_;
    std::unique_ptr<QWidget> ventanaSonda_;
    QLineEdit* sonda_ = nullptr;
    int marcas_ = 0;
};

void TstLectorContrasenas::initTestCase()
{
    QTRY_VERIFY2(QAccessible::isActive(), "Qt's bridge to the accessibility bus is off");
    const QDBusMessage direccion = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    QCOMPARE(direccion.type(), QDBusMessage::ReplyMessage);
    QDBusConnection bus = QDBusConnection::connectToBus(direccion.arguments().value(0).toString(),
                                                        QStringLiteral("lector"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                        QStringLiteral("TextChanged"), &oyente_, SLOT(textoCambiado(QDBusMessage))));
    // As a screen reader does: the registry tells the program someone listens.
    QDBusMessage registro = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
    registro << QStringLiteral("object:text-changed");
    QCOMPARE(bus.call(registro).type(), QDBusMessage::ReplyMessage);

    ventanaSonda_ = std::make_unique<QWidget>();
    auto* capa = new QVBoxLayout(ventanaSonda_.get());
    sonda_ = new QLineEdit(ventanaSonda_.get());
    sonda_->setAccessibleName(QStringLiteral("Sonda"));
    capa->addWidget(sonda_);
    ventanaSonda_->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventanaSonda_.get(), kovtest::kMsTecho));
    // The program hears of the listener a moment later.
    QVERIFY2(esperarAlBus(), "no text event reaches the accessibility bus");
}

bool TstLectorContrasenas::esperarAlBus()
{
    // A mark is typed again now and then, in case one was typed before the
    // program heard of the listener; any mark of this call that arrives will
    // do, however slowly a busy machine carries it. The ceiling only ends a
    // hung test.
    const QString ruta = rutaDe(sonda_);
    QStringList enviadas;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < kovtest::kMsTecho) {
        if (enviadas.size() * 200 <= reloj.elapsed()) {
            enviadas << QStringLiteral("insert:marca%1").arg(++marcas_);
            sonda_->setText(enviadas.last().mid(7));
        }
        QTest::qWait(10);
        const QStringList llegadas = oyente_.textosDe(ruta);
        for (const QString& m : enviadas)
            if (llegadas.contains(m))
                return true;
    }
    return false;
}

void TstLectorContrasenas::cajasDeContrasena_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("caja");
    QTest::newRow("opciones avanzadas") << "pwdAdmin" << "txtPassword";
    QTest::newRow("contraseña de acceso") << "ComprobarPassword" << "txtContrasena";
    QTest::newRow("correo saliente") << "Configurar" << "txtPasswordSMTP";
    QTest::newRow("acceso en la configuracion") << "Configurar" << "txtPasswordAcceso";
}

// Typing into the password boxes of the program: every text event that
// reaches the screen reader carries one "*" per character, and what it can
// read of the box holds none of the typed characters.
void TstLectorContrasenas::cajasDeContrasena()
{
    QFETCH(QString, ventana);
    QFETCH(QString, caja);
    Entorno e;
    kov::estado().Configuracion.UsuarioSMTP = QStringLiteral("yo"); // the mail password box is enabled
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    QVERIFY(activar(v.get()));
    auto* c = hijo<QLineEdit>(v.get(), caja);
    c->setEnabled(true); // whatever its option says: the guard goes by the echo mode alone
    c->setFocus(Qt::TabFocusReason);
    oyente_.cambios.clear();
    teclear(c);
    QTRY_COMPARE(c->text(), QStringLiteral("Nueva9"));
    QVERIFY(esperarAlBus());
    const QStringList textos = oyente_.textosDe(rutaDe(c));
    QVERIFY2(textos.size() >= 8, qPrintable(textos.join(u'|')));
    for (const QString& t : textos)
        QVERIFY2(!revela(t.section(u':', 1), kTecleado), qPrintable(t));
    QVERIFY2(!revela(leidoDe(c), kTecleado), qPrintable(leidoDe(c)));
}

void TstLectorContrasenas::modosDeEco_data()
{
    QTest::addColumn<int>("eco");
    QTest::addColumn<QStringList>("textos"); // of the events for "ab", Backspace
    QTest::newRow("normal") << int(QLineEdit::Normal) << QStringList{"insert:a", "insert:b", "delete:b"};
    QTest::newRow("contraseña") << int(QLineEdit::Password) << QStringList{"insert:*", "insert:*", "delete:*"};
    QTest::newRow("contraseña al editar") << int(QLineEdit::PasswordEchoOnEdit)
                                          << QStringList{"insert:*", "insert:*", "delete:*"};
    QTest::newRow("sin eco") << int(QLineEdit::NoEcho) << QStringList{};
}

// The guard goes by the box's echo mode: a box that echoes normally is heard
// as it is; one that echoes nothing sends no text at all.
void TstLectorContrasenas::modosDeEco()
{
    QFETCH(int, eco);
    QFETCH(QStringList, textos);
    QWidget w;
    auto* capa = new QVBoxLayout(&w);
    auto* caja = new QLineEdit(&w);
    caja->setAccessibleName(QStringLiteral("Caja"));
    caja->setEchoMode(QLineEdit::EchoMode(eco));
    capa->addWidget(caja);
    w.show();
    QVERIFY(activar(&w));
    caja->setFocus();
    oyente_.cambios.clear();
    // Where a screen reader listens, the bridge hands each key to the box
    // only once the reader has seen it: the box says "a" after its first
    // key too, so each state is waited for before the next key.
    QTest::keyClicks(caja, QStringLiteral("ab"));
    QTRY_COMPARE(caja->text(), QStringLiteral("ab"));
    QTest::keyClick(caja, Qt::Key_Backspace);
    QTRY_COMPARE(caja->text(), QStringLiteral("a"));
    QVERIFY(esperarAlBus());
    QCOMPARE(oyente_.textosDe(rutaDe(caja)), textos);
}

QTEST_MAIN(TstLectorContrasenas)
#include "tst_lector_contrasenas.moc"
