// The includes of src/ run down the layers: base module, window kit, the
// subsystems, the shell. A subsystem reaches another one only by a window's
// registered name, save for the exceptions listed below with their reason.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Layers from the bottom up. Anything under src/ that is not listed is the
// shell (app/ and the entry point).
const QStringList kBase{QStringLiteral("base")};
const QStringList kKit{QStringLiteral("kit")};
const QStringList kSubsistemas{QStringLiteral("config"),     QStringLiteral("amortisation"),
                               QStringLiteral("histories"),  QStringLiteral("testbench"),
                               QStringLiteral("vehicle"),    QStringLiteral("curves"),
                               QStringLiteral("calculators"), QStringLiteral("guides"),
                               QStringLiteral("dbadmin"),    QStringLiteral("internet")};

struct Excepcion {
    const char* fichero;
    const char* inclusion;
    const char* motivo;
};
// Keep in step with docs/architecture.md ("Exceptions").
const Excepcion kExcepciones[] = {
    {"calculators/Simuladores.cpp", "amortisation/core/ModeloMolvane.h",
     "the credit simulator starts from the amortisation calculator's inputs"},
};

struct Capa {
    int nivel;       // 0 base, 1 kit, 2 subsystem, 3 shell
    QString carpeta; // first folder under src/
};

Capa capaDe(const QString& ruta)
{
    const QString primera = ruta.section(u'/', 0, 0);
    if (!ruta.contains(u'/'))
        return {3, QString()};
    if (kBase.contains(primera))
        return {0, primera};
    if (kKit.contains(primera))
        return {1, primera};
    if (kSubsistemas.contains(primera))
        return {2, primera};
    return {3, primera};
}

bool enCore(const QString& ruta) { return ruta.contains(QStringLiteral("/core/")); }

// Why `fichero` (a path under src/) may not include `inclusion` (a path
// under src/); empty when it may.
QString infraccion(const QString& fichero, const QString& inclusion)
{
    for (const auto& e : kExcepciones)
        if (fichero == QLatin1String(e.fichero) && inclusion == QLatin1String(e.inclusion))
            return {};
    const Capa de = capaDe(fichero), a = capaDe(inclusion);
    if (a.nivel > de.nivel)
        return QStringLiteral("runs up a layer");
    if (de.nivel == 2 && a.nivel == 2 && de.carpeta != a.carpeta)
        return QStringLiteral("crosses into another subsystem");
    // A core folder needs no window: it sees the base module and core folders.
    if (enCore(fichero) && a.nivel != 0 && !enCore(inclusion))
        return QStringLiteral("reaches a window from a core folder");
    return {};
}

} // namespace

class TstCapas : public QObject {
    Q_OBJECT
private slots:
    void reglas_data()
    {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("inclusion");
        QTest::addColumn<bool>("permitida");
        auto fila = [](const char* n, const char* f, const char* i, bool ok) {
            QTest::newRow(n) << QString::fromLatin1(f) << QString::fromLatin1(i) << ok;
        };
        fila("subsystem to base", "histories/Historicos.cpp", "base/Estado.h", true);
        fila("subsystem to kit", "vehicle/CalculoNeumaticos.cpp", "kit/VentanaCalculo.h", true);
        fila("within a subsystem", "histories/Historicos.cpp", "histories/common/FormularioHistorico.h", true);
        fila("shell to a subsystem", "app/Principal.cpp", "histories/core/AvisosDia.h", true);
        fila("entry point to shell", "main.cpp", "app/Inicio.h", true);
        fila("kit to base", "kit/Controles.cpp", "base/Log.h", true);
        fila("core to kit core", "vehicle/core/CalculosMotor.cpp", "kit/core/Resultado.h", true);
        fila("named exception", "calculators/Simuladores.cpp", "amortisation/core/ModeloMolvane.h", true);
        fila("base to kit", "base/Log.cpp", "kit/Controles.h", false);
        fila("base to shell", "base/Compartido.cpp", "app/Salida.h", false);
        fila("kit to a subsystem", "kit/FormularioInforme.cpp", "amortisation/core/CalculosInformes.h", false);
        fila("kit to shell", "kit/CatalogoCoches.h", "app/DialogoCentrado.h", false);
        fila("subsystem to shell", "guides/Guias.cpp", "app/AcercaDe.h", false);
        fila("across subsystems", "guides/Multas.cpp", "dbadmin/core/OperacionesBD.h", false);
        fila("exception is one file only", "calculators/Calculadora.cpp", "amortisation/core/ModeloMolvane.h", false);
        fila("core to a window", "histories/core/TablaHistorico.cpp", "kit/RejillaEnlazada.h", false);
        fila("core to its own windows", "testbench/core/BancoPruebas.cpp", "testbench/VentanaTabla.h", false);
    }
    void reglas()
    {
        QFETCH(QString, fichero);
        QFETCH(QString, inclusion);
        QFETCH(bool, permitida);
        QCOMPARE(infraccion(fichero, inclusion).isEmpty(), permitida);
    }

    // Every quoted include of a project file under src/ keeps the direction.
    void inclusionesDeSrc()
    {
        const QString raiz = QStringLiteral(KOVALIS_TEST_DATA "/../src/");
        QVERIFY(QFile::exists(raiz + QStringLiteral("main.cpp")));
        static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QStringList fallos;
        int ficheros = 0;
        QDirIterator it(raiz, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            const QString fichero = ruta.mid(raiz.size());
            QFile f(ruta);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
            ++ficheros;
            int n = 0;
            while (!f.atEnd()) {
                ++n;
                const auto m = re.match(QString::fromUtf8(f.readLine()));
                if (!m.hasMatch())
                    continue;
                const QString inclusion = m.captured(1);
                if (!QFile::exists(raiz + inclusion))
                    continue; // generated headers and same-folder names
                const QString motivo = infraccion(fichero, inclusion);
                if (!motivo.isEmpty())
                    fallos << QStringLiteral("src/%1:%2: #include \"%3\" %4").arg(fichero).arg(n).arg(inclusion, motivo);
            }
        }
        QVERIFY(ficheros > 100);
        QVERIFY2(fallos.isEmpty(), qPrintable(QLatin1Char('\n') + fallos.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstCapas)
#include "tst_capas.moc"
