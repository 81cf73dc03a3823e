#include "support/Entorno.h"

#include "dbadmin/core/ConsultasSQL.h"
#include "dbadmin/core/FuncionesSustitutas.h"
#include "dbadmin/core/LecturaAparte.h"
#include "dbadmin/core/LecturaProtegida.h"
#include "base/BaseDatos.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <tuple>
#include <thread>

#include <unistd.h>

using namespace kov;
using namespace kov::bdadmin;

namespace {
int filas(const QString& tabla)
{
    QSqlQuery q(bd::principal());
    return q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)) && q.next() ? q.value(0).toInt() : -1;
}

void crearAvisos(const kovtest::Entorno& e)
{
    if (!bd::nombreTabla(bd::principal(), QStringLiteral("Avisos")))
        e.sql(QStringLiteral("CREATE TABLE Avisos (\"NºAVISO\" INTEGER, FECHA TEXT, DESCRIPCION TEXT)"));
    e.sql(QStringLiteral("DELETE FROM Avisos"));
    e.sql(QStringLiteral("INSERT INTO Avisos VALUES (1, '1/07/2005', 'ITV'), (2, '3/09/2005', 'Cambio de aceite')"));
}

// The rows of `sentencia` as the engine gives them on a plain connection,
// with the engine's own functions: whole numbers, reals, texts (read as
// the windows read them, UTF-8), binary values and nulls.
QList<QVariantList> filasDelMotor(const QString& ruta, const QString& sentencia, QStringList& columnas)
{
    QList<QVariantList> filas;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, sentencia.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            columnas << QString::fromUtf8(sqlite3_column_name(st, i));
        while (sqlite3_step(st) == SQLITE_ROW) {
            QVariantList fila;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: fila << qlonglong(sqlite3_column_int64(st, i)); break;
                case SQLITE_FLOAT: fila << sqlite3_column_double(st, i); break;
                case SQLITE_TEXT:
                    fila << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                              sqlite3_column_bytes(st, i));
                    break;
                case SQLITE_BLOB:
                    fila << QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
                    break;
                default: fila << QVariant();
                }
            }
            filas << fila;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return filas;
}

// Whether another connection writes to the file at once (no lock left on it).
bool escribeOtraConexion(const QString& ruta)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS Otra (n); INSERT INTO Otra VALUES (1)", nullptr, nullptr, nullptr)
            == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The temporary folder the readers use while it lives: one of its own, so
// that what they leave there is seen (other tests may run beside).
class TemporalPropia {
public:
    TemporalPropia() : antes_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(dir_.path())); }
    ~TemporalPropia() { antes_.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", antes_); }
    QStringList dejado() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir dir_;
    QByteArray antes_;
};

// `n` intermediate tables of three rows of 800 KB each, all kept until the
// end of the statement, which gives the bytes they hold.
QString tablasIntermedias(int n)
{
    QStringList tablas;
    QStringList sumas;
    for (int i = 0; i < n; ++i) {
        tablas << QStringLiteral("t%1(b) AS MATERIALIZED (SELECT zeroblob(800000) UNION ALL SELECT zeroblob(800000) "
                                 "UNION ALL SELECT zeroblob(800000))")
                      .arg(i);
        sumas << QStringLiteral("(SELECT sum(length(b)) FROM t%1)").arg(i);
    }
    return QStringLiteral("WITH ") + tablas.join(u',') + QStringLiteral(" SELECT ") + sumas.join(u'+')
        + QStringLiteral(" AS v");
}

// Every statement of these tests runs with its time limit out of reach
// (kovtest::Entorno), unless the time limit is what the test checks: then
// it is kMsLimitePrueba on a statement that never ends by itself, or the
// program's own where the rows read at once must come before the limit
// however busy the machine.
constexpr qint64 kMsLimitePrueba = 1500;
using kovtest::kMsFueraDeAlcance;

// Waits until the reader has taken `n` rows from the statement running on
// another thread (a busy machine may take long to give them); false past a
// ceiling that only ends a hung test.
bool esperarFilas(int n)
{
    QDeadlineTimer techo(100'000);
    while (filasLeidasEnCurso() < n && !techo.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return filasLeidasEnCurso() >= n;
}
} // namespace

class TstConsultasSQL : public QObject {
    Q_OBJECT
private slots:
    void asistente_data();
    void asistente();
    void directa_data();
    void directa();
    void ejecutar_data();
    void ejecutar();
    void busqueda_data();
    void busqueda();
    void lecturasCorrientes_data();
    void lecturasCorrientes();
    void funcionesComoLasDelMotor_data();
    void funcionesComoLasDelMotor();
    void printfAlLimite_data();
    void printfAlLimite();
    void detenidas_data();
    void detenidas();
    void textos_data();
    void textos();
    void notas_data();
    void notas();
    void comoElMotor_data();
    void comoElMotor();
    void hostiles_data();
    void hostiles();
    void conservaLoLeido_data();
    void conservaLoLeido();
    void plazoDeQuienEspera();
    void ayudanteLentoEnMorir();
    void ayudanteRoto_data();
    void ayudanteRoto();
    void finesDelAyudante_data();
    void finesDelAyudante();
};

void TstConsultasSQL::asistente_data()
{
    QTest::addColumn<QStringList>("tablas");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QStringList>("condiciones");
    QTest::addColumn<QList<bool>>("o");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<bool>("descendente");
    QTest::addColumn<QString>("sentencia"); // "" = the build fails
    const QStringList dos{"Avisos.[FECHA]", "Avisos.[DESCRIPCION]"};
    const QList<bool> no{false, false, false, false};
    QTest::newRow("sin condiciones") << QStringList{"Avisos"} << dos << QStringList{} << no << QString() << false
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where (True)  ;";
    QTest::newRow("condicion y orden descendente")
        << QStringList{"Avisos"} << dos << QStringList{"FECHA='1/07/2005'"} << no << "Avisos.[FECHA]" << true
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((FECHA='1/07/2005') ) Order by Avisos.[FECHA] DESC;";
    QTest::newRow("and") << QStringList{"Avisos"} << dos << QStringList{"a=1", "b=2"} << no << QString() << false
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((a=1) and (b=2) )  ;";
    QTest::newRow("or") << QStringList{"Avisos"} << dos << QStringList{"a=1", "b=2"} << QList<bool>{true, false, false, false}
        << QString() << false << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((a=1) or (b=2) )  ;";
    QTest::newRow("cuatro y cinco con or") << QStringList{"Avisos"} << dos << QStringList{"", "", "", "d=4", "e=5"}
        << QList<bool>{false, false, false, true} << QString() << false
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((d=4) or (e=5) )  ;";
    QTest::newRow("hueco sin conector") << QStringList{"Avisos"} << dos << QStringList{"a=1", "", "c=3"} << no << QString() << false
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where ((a=1) (c=3) )  ;";
    QTest::newRow("descendente sin orden") << QStringList{"Avisos"} << dos << QStringList{} << no << QString() << true
        << "select Avisos.[FECHA], Avisos.[DESCRIPCION] from Avisos where (True)  ;";
    QTest::newRow("dos tablas") << QStringList{"Avisos", "Consumos"} << QStringList{"Consumos.[KM]"} << QStringList{} << no
        << QString() << false << "select Consumos.[KM] from Avisos, Consumos where (True)  ;";
    QTest::newRow("sin tablas") << QStringList{} << dos << QStringList{} << no << QString() << false << QString();
    QTest::newRow("sin campos") << QStringList{"Avisos"} << QStringList{} << QStringList{} << no << QString() << false << QString();
}

void TstConsultasSQL::asistente()
{
    QFETCH(QStringList, tablas);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, condiciones);
    QFETCH(QList<bool>, o);
    QFETCH(QString, orden);
    QFETCH(bool, descendente);
    QFETCH(QString, sentencia);
    DatosAsistente d;
    d.tablas = tablas;
    d.campos = campos;
    for (int i = 0; i < condiciones.size(); ++i)
        d.condiciones[i] = condiciones[i];
    for (int i = 0; i < 4; ++i)
        d.o[i] = o[i];
    d.orden = orden;
    d.descendente = descendente;
    const auto s = construirSentencia(d);
    QCOMPARE(s.has_value(), !sentencia.isEmpty());
    if (s)
        QCOMPARE(*s, sentencia);
    QCOMPARE(elementoCampo(QStringLiteral("Consumos"), QStringLiteral("KM")), QStringLiteral("Consumos.[KM]"));
}

void TstConsultasSQL::directa_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("sentencia");
    QTest::newRow("sin punto y coma") << "select * from Avisos" << "select * from Avisos;";
    QTest::newRow("con punto y coma") << "select * from Avisos;" << "select * from Avisos;";
    QTest::newRow("blanco tras punto y coma") << "select * from Avisos; " << "select * from Avisos; ;";
    QTest::newRow("vacio") << "" << ";";
}

void TstConsultasSQL::directa()
{
    QFETCH(QString, texto);
    QFETCH(QString, sentencia);
    QCOMPARE(sentenciaDirecta(texto), sentencia);
}

void TstConsultasSQL::ejecutar_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<int>("filas"); // -1: refused
    QTest::newRow("select") << "select * from Avisos;" << 2;
    QTest::newRow("blancos al final") << "select * from Avisos; ;" << 2;
    QTest::newRow("like con asterisco") << "select * from Avisos where DESCRIPCION like '*aceite*';" << 1;
    QTest::newRow("tabla desconocida") << "select * from NoHay;" << -1;
    QTest::newRow("borrar") << "delete from Avisos;" << -1;
    QTest::newRow("actualizar") << "update Avisos set FECHA='x';" << -1;
    QTest::newRow("dos sentencias") << "select * from Avisos; delete from Avisos;" << -1;
    QTest::newRow("vacia") << ";" << -1;
    QTest::newRow("crear tabla") << "create table X (a);" << -1;
    QTest::newRow("media pareja UTF-16") << "select * from Avisos where DESCRIPCION like '" + QString(QChar(0xD800))
            + "';" << -1;
}

// Statements run read-only: rows are shown; anything that would change the
// file fails and the table stays as it was.
void TstConsultasSQL::ejecutar()
{
    QFETCH(QString, sentencia);
    QFETCH(int, filas);
    kovtest::Entorno e;
    crearAvisos(e);
    Lectura l;
    QString error;
    const bool ok = ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")), sentencia, &error);
    QCOMPARE(ok, filas >= 0);
    if (ok) {
        QCOMPARE(l.filas.size(), filas);
        QCOMPARE(l.columnas, QStringList({"NºAVISO", "FECHA", "DESCRIPCION"}));
        ModeloLectura m;
        m.poner(l);
        QCOMPARE(m.rowCount(), filas);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("FECHA"));
    } else {
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(::filas(QStringLiteral("Avisos")), 2);
    QVERIFY(!bd::nombreTabla(bd::principal(), QStringLiteral("X")));
}

void TstConsultasSQL::busqueda_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("nombres");
    QTest::newRow("en medio") << "ana" << QStringList{"Ana", "Mariana"};
    QTest::newRow("mayusculas") << "ANA" << QStringList{"Ana", "Mariana"};
    QTest::newRow("apostrofo") << "O'N" << QStringList{"O'Neil"};
    QTest::newRow("asterisco") << "M*a" << QStringList{"Mariana", "Marta"};
    QTest::newRow("porcentaje literal") << "100%" << QStringList{"100% Luis"};
    QTest::newRow("subrayado literal") << "a_b" << QStringList{};
    QTest::newRow("sin coincidencias") << "zz" << QStringList{};
}

// The small table manager's search: "*" means any run, an apostrophe or "%"
// is a plain character.
void TstConsultasSQL::busqueda()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, nombres);
    kovtest::Entorno e;
    for (const char* n : {"Ana", "Mariana", "O'Neil", "Marta", "100% Luis", "axb"}) {
        QSqlQuery q(bd::principal());
        q.prepare(QStringLiteral("INSERT INTO Agenda (NOMBRE) VALUES (?)"));
        q.addBindValue(QString::fromUtf8(n));
        QVERIFY(q.exec());
    }
    QSqlDatabase db = bd::principal();
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT NOMBRE FROM Agenda WHERE ") + condicionBusqueda(db, QStringLiteral("NOMBRE"), texto)
                   + QStringLiteral(" ORDER BY rowid")));
    QStringList vistos;
    while (q.next())
        vistos << q.value(0).toString();
    QCOMPARE(vistos, nombres);
    QCOMPARE(tablasMiniGes(), QStringList({"Agenda", "Libros", "Musica"}));
    QCOMPARE(anchosMiniGes(QStringLiteral("Agenda")).size(), 7);
    QCOMPARE(anchosMiniGes(QStringLiteral("agenda")).size(), 0);
}

void TstConsultasSQL::lecturasCorrientes_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QStringList>("valores"); // that column, row by row, as shown
    QTest::newRow("comentario tras la sentencia") << "SELECT 1 AS uno; -- fin;" << "uno" << QStringList{"1"};
    QTest::newRow("sentencias vacias alrededor") << "; /* a */ ; SELECT 2 AS dos ; ; -- b" << "dos" << QStringList{"2"};
    QTest::newRow("columnas de una tabla") << "SELECT * FROM pragma_table_info('Avisos')" << "name"
                                           << QStringList{"NºAVISO", "FECHA", "DESCRIPCION"};
    QTest::newRow("indices de una tabla") << "SELECT * FROM pragma_index_list('Avisos')" << "name"
                                          << QStringList{"sqlite_autoindex_Avisos_1"};
    QTest::newRow("json como tabla") << "SELECT * FROM json_each('[1,2,3]')" << "value" << QStringList{"1", "2", "3"};
    QTest::newRow("dos funciones de tabla")
        << "SELECT p.name FROM pragma_table_info('Avisos') p, json_each('[1]') WHERE p.cid = 1" << "name"
        << QStringList{"FECHA"};
    // A megabyte of accented text where the pattern's first character is
    // everywhere but what follows it nowhere costs little, and runs.
    QTest::newRow("like de 1 MB acentuado con un patrón de 300 caracteres")
        << "SELECT replace(printf('%.*c', 500000, 'x'), 'xxxxx', 'ábcdé') LIKE '%é' || "
           "replace(printf('%.*c', 298, 'a'), 'a', 'ñ') || '%' AS v"
        << "v" << QStringList{"0"};
    QTest::newRow("modo del diario") << "PRAGMA journal_mode" << "journal_mode" << QStringList{"delete"};
    // 144 MB of intermediate tables, 60 of them at once.
    QTest::newRow("60 tablas intermedias de 2,4 MB") << tablasIntermedias(60) << "v" << QStringList{"144000000"};
}

// Plain reads run, with their rows.
void TstConsultasSQL::lecturasCorrientes()
{
    QFETCH(QString, sentencia);
    QFETCH(QString, columna);
    QFETCH(QStringList, valores);
    kovtest::Entorno e;
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")), sentencia, &error), qPrintable(error));
    const int c = int(l.columnas.indexOf(columna));
    QVERIFY(c >= 0);
    QStringList vistos;
    for (const QVariantList& fila : l.filas)
        vistos << textoCelda(fila[c]);
    QCOMPARE(vistos, valores);
    QCOMPARE(l.limite, Limite::Ninguno);
}

void TstConsultasSQL::funcionesComoLasDelMotor_data()
{
    QTest::addColumn<QString>("expresion");
    for (const char* x :
         {"instr('añoaño', 'o')", "instr('añoaño', 'ño')", "instr('abc', '')", "instr('', 'a')", "instr(NULL, 'a')",
          "instr(x'00010203', x'0203')", "instr(x'616263', 'c')", "instr(12345, 34)", "instr('a' || x'80' || 'b', x'80')",
          "replace('aaaa', 'aa', 'b')", "replace('abc', '', 'x')", "replace(12, '', 'x')", "replace('abc', 'b', NULL)",
          "replace('ñaña', 'ñ', 'n')", "replace(NULL, 'a', 'b')", "trim('  x  ')", "ltrim('  x  ')", "rtrim('  x  ')",
          "trim('xxaxx', 'x')", "ltrim('ñañ', 'ñ')", "rtrim('abcba', 'ab')", "trim('abc', '')", "trim(NULL)",
          "trim('abc', NULL)", "trim(123.0, '0')", "'Cambio de aceite' LIKE '%ACEITE'", "'abc' LIKE 'a_c'",
          "'a%c' LIKE 'a\\%c' ESCAPE '\\'", "like('a_c', 'abc')", "'abc' GLOB 'a*'", "'abc' GLOB '[a-b]?c'",
          "'ñ' LIKE 'Ñ'", "x'41' LIKE 'A'", "json_patch('{\"a\":1,\"b\":2}', '{\"b\":null,\"c\":3}')",
          "json_array(json_patch('{}', '{\"a\":[1]}'))", "'a]c' GLOB '*[]]c'", "'abc' GLOB '*[^a]c'",
          "'a-c' GLOB '*[a-]c'", "'abc' LIKE '%B_'", "'a%b' LIKE '%\\%_' ESCAPE '\\'", "'%x' LIKE '%%x' ESCAPE '%'",
          "'a_x' LIKE '%__x' ESCAPE '_'", "printf('%.*c', 20000, 'a') LIKE '%a' || printf('%.*c', 3000, 'b')",
          "printf('%.*c', 20000, 'a') GLOB '*[a]' || printf('%.*c', 1000, 'a') || '?'",
          "replace(printf('%.*c', 20000, 'a'), 'a', 'é') LIKE '%' || replace(printf('%.*c', 300, 'a'), 'a', 'é')",
          "replace(printf('%.*c', 20000, 'a'), 'a', '€') GLOB '*€' || replace(printf('%.*c', 300, 'a'), 'a', '?')",
          "'ÁRBOL ñu' LIKE '_rbol _U'", "'árbol' GLOB '[á-é]*'",
          "json_patch('[1, {\"a\": 2}]', '{\"a\": {\"b\": null}, \"c\": [{\"d\": 1}]}')",
          "printf('%5.2f|%-8s|%08.3e|%,d|%!.3s|%q|%Q|%w|%%|%c|%.3c|%x|%o|%#X', 3.14159, 'ab', 12345.678, 1234567, "
          "'ñandúes', 'it''s', 'x', 'a\"b', 'zeta', 'q', 255, 8, 255)",
          "format('%*.*s|%-*d|%s', 6, 2, 'abcdef', 4, 7, 'z')", "printf('%*d|%.*s|', -5, 42, -3, 'abc')",
          "printf('%.2000000000s|%.2000000000q', 'abc', 'd')", "printf('%.*c', 5, 'ñ')", "printf('%.3c%s|%d', 'x')",
          "printf('%5n|%lld|%llx|%ld', 1, 255, 2)", "printf('%d %d %s', '3x', 2.9, 1e300)", "printf('abc%')",
          "printf('')", "printf('%y')", "printf(NULL)", "printf()", "printf(12)", "format('%s', x'414243')"})
        QTest::newRow(x) << QString::fromUtf8(x);
}

// The functions the SQL windows replace give what the engine's own give.
void TstConsultasSQL::funcionesComoLasDelMotor()
{
    QFETCH(QString, expresion);
    kovtest::Entorno e;
    const QString sentencia = QStringLiteral("SELECT %1, typeof(%1)").arg(expresion);
    QSqlQuery q(bd::principal());
    QVERIFY(q.exec(sentencia) && q.next());
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")), sentencia, &error), qPrintable(error));
    QCOMPARE(l.filas.size(), 1);
    QCOMPARE(textoCelda(l.filas[0][1]), q.value(1).toString());
    QCOMPARE(textoCelda(l.filas[0][0]), textoCelda(q.value(0)));
}

// A call whose output is whatever the engine's own printf gives there (it
// varies between versions of the engine), and fits.
constexpr int kComoElMotor = -2;

void TstConsultasSQL::printfAlLimite_data()
{
    QTest::addColumn<QString>("expresion");
    QTest::addColumn<int>("bytes"); // what it writes; -1: refused as a value too long; or kComoElMotor
    const int L = kLongitudMaximaValor;
    QTest::newRow("%c, uno menos") << "printf('%.*c', 1048575, 'x')" << L - 1;
    QTest::newRow("%c, justo") << "printf('%.*c', 1048576, 'x')" << L;
    QTest::newRow("%c, uno más") << "printf('%.*c', 1048577, 'x')" << -1;
    QTest::newRow("format %c de dos bytes, justo") << "format('%.*c', 524288, 'é')" << L;
    QTest::newRow("format %c de dos bytes, uno más") << "format('%.*c', 524289, 'é')" << -1;
    QTest::newRow("ancho, justo") << "printf('%1048576d', 7)" << L;
    QTest::newRow("ancho, uno más") << "format('%1048577d', 7)" << -1;
    QTest::newRow("ancho negativo, justo") << "printf('%*d', -1048576, 7)" << L;
    QTest::newRow("precisión de un entero, justo") << "printf('%.1048576d', 7)" << L;
    QTest::newRow("dos textos, justo")
        << "printf('%s%s', printf('%.*c', 524288, 'a'), printf('%.*c', 524288, 'b'))" << L;
    QTest::newRow("dos textos, uno más")
        << "format('%s%s', printf('%.*c', 524288, 'a'), printf('%.*c', 524289, 'b'))" << -1;
    QTest::newRow("texto y conversión, uno más") << "printf('%s%.*c', 'a', 1048576, 'x')" << -1;
    // Fields the engine works out in a buffer longer than what they write.
    QTest::newRow("texto entre comillas, justo") << "printf('%Q', printf('%.*c', 1048574, 'x'))" << L;
    QTest::newRow("comillas dobladas, justo") << "format('%q', printf('%.*c', 524288, ''''))" << L;
    QTest::newRow("real de ancho casi justo") << "printf('%1048570.1f', 1.5)" << L - 6;
    QTest::newRow("real de precisión enorme que escribe poco") << "printf('%.10000000g', 1.0)" << 1;
    QTest::newRow("real de precisión enorme") << "printf('%.10000000f', 1.0)" << -1;
    // The sign, the blank and the side flags keep every digit; "!" drops
    // trailing zeros, as "%g" does unless "#" keeps them.
    QTest::newRow("con espacio, precisión enorme") << "printf('% .100000000f', 1.5)" << -1;
    QTest::newRow("con signo, precisión enorme") << "format('%+.100000000f', 1.5)" << -1;
    QTest::newRow("a la izquierda, precisión enorme") << "printf('%-.100000000f', 1.5)" << -1;
    QTest::newRow("exponente con espacio, precisión enorme") << "printf('% .100000000e', 1.5)" << -1;
    QTest::newRow("general con #, precisión enorme") << "printf('%#.100000000g', 1.5)" << -1;
    QTest::newRow("con signo, justo") << "printf('%+.1048573f', 1.5)" << L;
    QTest::newRow("con espacio, uno más") << "printf('% .1048574f', 1.5)" << -1;
    QTest::newRow("general con #, justo") << "printf('%#.1048575g', 1.5)" << L;
    QTest::newRow("con !, precisión enorme que escribe poco") << "printf('%!.10000000f', 1.5)" << 3;
    // Where trailing zeros are dropped, a huge precision writes little: the
    // output is the engine's, worked out without writing the zeros first,
    // and refused only when it passes the longest value.
    QTest::newRow("general, precisión enorme que escribe poco") << "printf('%.100000000g', 1.5)" << 3;
    QTest::newRow("general, precisión enorme y un texto, justo")
        << "printf('%.100000000g%1048573s', 1.5, 'x')" << L;
    QTest::newRow("general, precisión enorme y un texto, uno más")
        << "printf('%.100000000g%1048574s', 1.5, 'x')" << -1;
    QTest::newRow("general con !, precisión enorme y un texto, uno más")
        << "format('%!.100000000G%1048274s', 1e300, 'x')" << -1;
    QTest::newRow("con !, precisión enorme y un texto, justo") << "printf('%!.100000000f%1048573s', 1.5, 'x')" << L;
    QTest::newRow("con !, precisión enorme y un texto, uno más")
        << "printf('%!.100000000f%1048574s', 1.5, 'x')" << -1;
    QTest::newRow("exponente con !, precisión enorme por valor") << "printf('%!.*e', 100000000, 0.1)" << kComoElMotor;
    QTest::newRow("cero a la izquierda con !, precisión enorme")
        << "printf('%!0*.*f', 1048576, 100000000, -2.5e-300)" << L;
    QTest::newRow("tres reales de precisión enorme")
        << "printf('%.100000000g|%!.100000000f|%!.100000000E', 0.1, 1e300, 5e-324)" << kComoElMotor;
    // Precisions whose last bits the engine rounds at.
    QTest::newRow("general, precisión enorme que redondea") << "printf('%.12289g', 1.25)" << kComoElMotor;
    QTest::newRow("con !, precisión enorme que redondea") << "printf('%!.12289e', 1.5)" << kComoElMotor;
    QTest::newRow("con !, precisión más allá del tope") << "printf('%!.100003841e', 1.5)" << kComoElMotor;
}

namespace {
// What a call alone gave on a connection of this process: the code of its
// answer (SQLITE_TOOBIG for a value too long), its bytes, and the most
// memory the engine took for it beyond what it held before.
struct EnEsteProceso {
    int rc = -1;
    QByteArray valor;
    sqlite3_int64 memoria = 0;
};
// With the SQL windows' printf and length limit, or with the engine's own
// printf and the engine's highest length limit (the engine's answer).
EnEsteProceso enEsteProceso(const QString& expresion, bool comoLasVentanas)
{
    EnEsteProceso r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || (comoLasVentanas && !sustituirFunciones(db))) {
        sqlite3_close(db);
        return r;
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, comoLasVentanas ? kLongitudMaximaValor : 0x7fffffff);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT CAST(%1 AS BLOB)").arg(expresion).toUtf8();
    r.rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (r.rc == SQLITE_OK) {
        sqlite3_int64 antes = 0, pico = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &antes, &pico, 1);
        r.rc = sqlite3_step(st);
        sqlite3_int64 ahora = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &ahora, &pico, 0);
        r.memoria = std::max<sqlite3_int64>(pico - antes, 0);
        if (r.rc == SQLITE_ROW)
            r.valor = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        else
            r.rc = sqlite3_errcode(db);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}
} // namespace

// printf and format give every output that fits in the longest value, that
// length included, the engine's own byte for byte, and refuse only those
// that pass it, as the engine's output with no such limit shows. Each is
// worked out within a few megabytes, never a buffer the size of its output
// or of its precision (what the engine would take seconds to write).
void TstConsultasSQL::printfAlLimite()
{
    QFETCH(QString, expresion);
    QFETCH(int, bytes);
    kovtest::Entorno e;
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")),
                             QStringLiteral("SELECT length(CAST(%1 AS BLOB)) AS n").arg(expresion), &error),
             qPrintable(error));
    const EnEsteProceso motor = enEsteProceso(expresion, false);
    QCOMPARE(motor.rc, SQLITE_ROW);
    const EnEsteProceso nuestra = enEsteProceso(expresion, true);
    QVERIFY2(nuestra.memoria < 16 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(nuestra.memoria)));
    if (bytes == -1) {
        QVERIFY(motor.valor.size() > kLongitudMaximaValor);
        QCOMPARE(l.limite, Limite::Valor);
        QCOMPARE(l.filas.size(), 0);
        QCOMPARE(nuestra.rc, SQLITE_TOOBIG);
        return;
    }
    if (bytes == kComoElMotor)
        bytes = int(motor.valor.size());
    QCOMPARE(motor.valor.size(), qsizetype(bytes));
    QVERIFY(bytes <= kLongitudMaximaValor);
    QCOMPARE(l.limite, Limite::Ninguno);
    QCOMPARE(l.filas.size(), 1);
    QCOMPARE(l.filas[0][0].toLongLong(), qlonglong(bytes));
    QCOMPARE(nuestra.rc, SQLITE_ROW);
    QVERIFY(nuestra.valor == motor.valor);
}

void TstConsultasSQL::detenidas_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<int>("limite"); // Limite
    QTest::addColumn<QString>("nota"); // the note's first line
    QStringList enteros;
    for (int i = 0; i < 60000; ++i)
        enteros << QString::number(i);
    const QString grande = QStringLiteral("La consulta se ha detenido porque la sentencia era demasiado grande, antes de "
                                          "dar ninguna fila.");
    QTest::newRow("lista de 60000 valores") << "SELECT 1 IN (" + enteros.join(u',') + ")" << int(Limite::Sentencia)
                                            << grande;
    QString tablas = QStringLiteral("WITH a0(v) AS NOT MATERIALIZED (SELECT random())");
    for (int i = 1; i <= 16; ++i)
        tablas += QStringLiteral(", a%1(v) AS NOT MATERIALIZED (SELECT (SELECT v FROM a%2) + (SELECT v FROM a%2))")
                      .arg(i)
                      .arg(i - 1);
    QTest::newRow("tablas que se nombran dos veces") << tablas + " SELECT v FROM a16" << int(Limite::Sentencia) << grande;
    QTest::newRow("printf de mil millones de caracteres")
        << "SELECT printf('%.*c', 1e9, 'x')" << int(Limite::Valor)
        << "La consulta se ha detenido porque daba un valor demasiado largo, antes de dar ninguna fila.";
    QTest::newRow("tablas intermedias de más que la memoria")
        << tablasIntermedias(120) << int(Limite::Memoria)
        << "La consulta se ha detenido porque necesitaba demasiada memoria, antes de dar ninguna fila.";
}

// A statement stopped at a limit says which, and leaves nothing behind: the
// next statement runs and the program's own writes go through.
void TstConsultasSQL::detenidas()
{
    QFETCH(QString, sentencia);
    QFETCH(int, limite);
    QFETCH(QString, nota);
    kovtest::Entorno e;
    crearAvisos(e);
    const QString ruta = e.fichero(QStringLiteral("kovalis.mdb"));
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, ruta, sentencia, &error), qPrintable(error));
    QCOMPARE(int(l.limite), limite);
    QVERIFY(l.detenida);
    QCOMPARE(notaLectura(l).section(u'\n', 0, 0), nota);
    QVERIFY(ejecutarLectura(l, ruta, QStringLiteral("SELECT 1"), &error));
    QCOMPARE(l.limite, Limite::Ninguno);
    QCOMPARE(l.filas.size(), 1);
    QSqlQuery q(bd::principal());
    QVERIFY2(q.exec(QStringLiteral("DELETE FROM Avisos WHERE \"NºAVISO\" = 1")), qPrintable(q.lastError().text()));
    QCOMPARE(filas(QStringLiteral("Avisos")), 1);
}

void TstConsultasSQL::notas_data()
{
    QTest::addColumn<int>("limite"); // Limite
    QTest::addColumn<int>("filas");
    QTest::addColumn<QString>("nota"); // the note's first line
    const QString tiempo = QStringLiteral("La consulta se ha detenido porque tardaba demasiado");
    QTest::newRow("detenida sin filas") << int(Limite::Tiempo) << 0 << tiempo + ", antes de dar ninguna fila.";
    QTest::newRow("detenida con una fila") << int(Limite::Tiempo) << 1
                                           << tiempo + ": se muestra la fila leída hasta entonces.";
    QTest::newRow("detenida con dos") << int(Limite::Usuario) << 2
                                      << "La consulta se ha detenido a petición del usuario: se muestran las 2 filas "
                                         "leídas hasta entonces.";
    QTest::newRow("detenida con miles") << int(Limite::Memoria) << 1234
                                        << "La consulta se ha detenido porque necesitaba demasiada memoria: se muestran "
                                           "las 1.234 filas leídas hasta entonces.";
    QTest::newRow("recortada al límite de filas") << int(Limite::Filas) << kFilasMaximasLectura
                                                  << "El resultado se ha recortado: se muestran solo las primeras "
                                                     "10.000 filas.";
    const QString datos = QStringLiteral("El resultado se ha recortado porque ocupaba más de 64 MB: ");
    QTest::newRow("recortada por ocupar, una fila") << int(Limite::Datos) << 1 << datos + "se muestra solo la primera fila.";
    QTest::newRow("recortada por ocupar, miles") << int(Limite::Datos) << 2500
                                                 << datos + "se muestran solo las primeras 2.500 filas.";
}

// The note under a result: one row in the singular, counts with a point
// between thousands whatever the process's locale, and the limits line.
void TstConsultasSQL::notas()
{
    QFETCH(int, limite);
    QFETCH(int, filas);
    QFETCH(QString, nota);
    fijarMsLimiteLectura(kMsMaximosLectura); // the note states the limit in force: the program's own
    Lectura l;
    l.limite = Limite(limite);
    l.detenida = l.limite != Limite::Filas && l.limite != Limite::Datos;
    l.recortada = !l.detenida;
    for (int i = 0; i < filas; ++i)
        l.filas.append(QVariantList{i});
    const QStringList lineas = notaLectura(l).split(u'\n');
    QCOMPARE(lineas.size(), 2);
    QCOMPARE(lineas[0], nota);
    QCOMPARE(lineas[1], QStringLiteral("Límites de cada consulta: 10 segundos, 10.000 filas y 64 MB de resultado, "
                                       "256 MB de memoria, 192 MB de espacio temporal y 1.048.576 bytes por valor."));
}

void TstConsultasSQL::textos_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("real") << QVariant(10.9) << "10,9";
    QTest::newRow("real negativo") << QVariant(-0.25) << "-0,25";
    QTest::newRow("real grande") << QVariant(1e20) << "1E+20";
    QTest::newRow("entero") << QVariant(qlonglong(1234567)) << "1234567";
    QTest::newRow("texto con punto") << QVariant(QStringLiteral("10.9")) << "10.9";
    QTest::newRow("nulo") << QVariant() << "";
    QTest::newRow("binario") << QVariant(QByteArray("AB")) << "AB";
    QTest::newRow("texto cortado") << QVariant::fromValue(ValorCortado{QStringLiteral("abc"), 1234567, false})
                                   << "abc\u2026 (1.234.567 caracteres)";
    QTest::newRow("binario cortado") << QVariant::fromValue(ValorCortado{QStringLiteral("AB"), 2000, true})
                                     << "AB\u2026 (2.000 bytes)";
}

// A cell's text, the same whatever the system's language.
void TstConsultasSQL::textos()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, texto);
    QCOMPARE(bdadmin::textoCelda(valor), texto);
    ModeloLectura m;
    Lectura l;
    l.columnas << QStringLiteral("x");
    l.filas << QVariantList{valor};
    m.poner(l);
    QCOMPARE(m.data(m.index(0, 0)).toString(), texto);
    QCOMPARE(m.data(m.index(0, 0), Qt::AccessibleTextRole).toString(), texto);
}

void TstConsultasSQL::comoElMotor_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::newRow("una tabla entera") << "SELECT * FROM DatosCoches";
    QTest::newRow("cada tipo y sus extremos")
        << "SELECT NULL, 0, -1, 9223372036854775807, -9223372036854775808, 0.1, -2.5e-300, 1e308, 1e999, -1e999, "
           "'texto', '', 'ñ€😀', x'', x'00ff10', CAST(x'C3' AS TEXT), CAST(x'61008062' AS TEXT), char(0, 65533)";
    QTest::newRow("nombres de columna") << "SELECT 1 AS \"año ñ €\", 2 AS [a b], 3";
    QTest::newRow("valores cortados")
        << "SELECT printf('%.*c', 5000, 'é'), zeroblob(3000), printf('%.*c', 1001, 'x'), printf('%.*c', 1000, 'x'), "
           "CAST(x'C3' AS TEXT) || replace(printf('%.*c', 2000, '#'), '#', CAST(x'80' AS TEXT))";
    QTest::newRow("3000 filas") << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 3000) "
                                   "SELECT x, x * 0.37, printf('%05d', x), zeroblob(x % 3) FROM c";
    QTest::newRow("ajustes") << "PRAGMA table_info(Avisos)";
    // Calls a cost estimate once refused as too slow, which the engine
    // answers within the limit.
    const QString acentos = QStringLiteral("replace(printf('%.*c', %1, 'a'), 'a', 'é')");
    QTest::newRow("like de un texto acentuado")
        << "SELECT " + acentos.arg(500000) + " LIKE '%' || " + acentos.arg(194) + " || 'b'";
    QTest::newRow("glob de un texto acentuado")
        << "SELECT " + acentos.arg(500000) + " GLOB '*' || " + acentos.arg(194) + " || 'b'";
    // 31 values of a megabyte of bytes that start no character (so none is
    // cut): 62 MB in memory, inside the result budget.
    QTest::newRow("una fila de 31 valores de 1 MB")
        << "WITH v(t) AS (SELECT replace(printf('%.*c', 1000000, 'x'), 'x', CAST(x'80' AS TEXT))) SELECT "
            + QStringList(31, QStringLiteral("t")).join(u',') + " FROM v";
}

// A statement that is not refused gives in the SQL windows exactly what the
// engine gives on a plain connection: the same columns, and every cell of
// the same type and value (a long one cut from the engine's value).
void TstConsultasSQL::comoElMotor()
{
    QFETCH(QString, sentencia);
    kovtest::Entorno e;
    crearAvisos(e);
    const QString ruta = e.fichero(QStringLiteral("kovalis.mdb"));
    QStringList columnas;
    const QList<QVariantList> motor = filasDelMotor(ruta, sentencia, columnas);
    QVERIFY(!motor.isEmpty());
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, ruta, sentencia, &error), qPrintable(error));
    QCOMPARE(l.limite, Limite::Ninguno);
    QCOMPARE(l.columnas, columnas);
    QCOMPARE(l.filas.size(), motor.size());
    int cortados = 0;
    for (qsizetype f = 0; f < motor.size(); ++f) {
        QCOMPARE(l.filas[f].size(), motor[f].size());
        for (qsizetype c = 0; c < motor[f].size(); ++c) {
            const QVariant& nuestra = l.filas[f][c];
            const QVariant& suya = motor[f][c];
            if (nuestra.userType() == qMetaTypeId<ValorCortado>()) {
                const auto v = nuestra.value<ValorCortado>();
                ++cortados;
                if (v.binario) {
                    QCOMPARE(v.longitud, suya.toByteArray().size());
                    QCOMPARE(v.inicio, QString::fromUtf8(suya.toByteArray().left(kCaracteresCelda)));
                } else {
                    QCOMPARE(suya.userType(), int(QMetaType::QString));
                    QVERIFY(suya.toString().startsWith(v.inicio));
                    QVERIFY(v.longitud > kCaracteresCelda && v.longitud <= suya.toString().toUtf8().size());
                }
                continue;
            }
            QCOMPARE(nuestra.userType(), suya.userType());
            QCOMPARE(nuestra, suya);
        }
    }
    QCOMPARE(l.valoresCortados, cortados);
}

void TstConsultasSQL::hostiles_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<bool>("detener"); // "Detener" 300 ms after the start (the time limit out of reach);
                                       // otherwise the time limit ends it
    QTest::addColumn<int>("limite");   // Limite
    QTest::addColumn<qint64>("msLimite");
    QTest::addColumn<bool>("falso");   // run by the stand-in helper, which behaves as the statement says
    // Endless rows, each running the costly call again on values worked out
    // once (no table is kept, so no temporary file fills up first).
    const QString sinFin = QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM r), ");
    const QStringList sumas = [] {
        QStringList s;
        for (int i = 0; i < 200; ++i)
            s << QStringLiteral("length(printf('%.*c', 1000000, 'x'))");
        return s;
    }();
    const QList<std::pair<const char*, QString>> sentencias{
        // Calls of the engine's LIKE that each run for most of a minute (each
        // value in a table of its own: a row is one value for the engine).
        {"like de un patrón de bytes sueltos",
         sinFin + "v(p) AS (SELECT '%' || replace(printf('%.*c', 49, '#'), '#', CAST(x'C3' AS TEXT) || "
                  "replace(printf('%.*c', 1000, '#'), '#', CAST(x'80' AS TEXT)) || 'x') || 'b'), w(a) AS (SELECT "
                  "printf('%.*c', 1000000, 'x')) SELECT sum(like((SELECT p FROM v), (SELECT a FROM w), char(65533))) "
                  "FROM r"},
        {"ltrim de 1 MB con un juego de 1400 caracteres",
         sinFin + "v(a, s) AS (SELECT printf('%.*c', 1000000, 'a'), replace(printf('%.*c', 350, 'x'), 'x', "
                  "'bé€😀') || 'a') SELECT sum(length(ltrim((SELECT a FROM v), (SELECT s FROM v)))) FROM r"},
        {"strftime con un formato de 660 KB",
         sinFin + "f(v) AS (SELECT replace(printf('%.*c', 330000, 'x'), 'x', '%d')) "
                  "SELECT sum(length(strftime((SELECT v FROM f), 'now'))) FROM r"},
        {"200 copias de un valor de 1 MB", sinFin.chopped(2) + " SELECT sum(" + sumas.join(u'+') + ") FROM r"},
        {"json_valid de 1 MB", sinFin + "v(j) AS (SELECT '[' || replace(printf('%.*c', 333333, 'x'), 'x', '1,') || "
                                        "'1]') SELECT sum(json_valid((SELECT j FROM v))) FROM r"},
        {"recursiva sin fin", "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c"},
        // Calls of the engine's own that each run for many seconds.
        {"like que compara un patrón largo en cada sitio",
         sinFin + "v(a) AS (SELECT printf('%.*c', 1000000, 'a')), w(p) AS (SELECT '%' || printf('%.*c', 3000, 'a') "
                  "|| 'b') SELECT sum((SELECT a FROM v) LIKE (SELECT p FROM w)) FROM r"},
        {"json_patch de dos documentos de medio MB",
         sinFin + "k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 45000), o(j) AS (SELECT "
                  "json_group_object(printf('%05d', i), 1) FROM k), d(b) AS (SELECT replace(replace(j, '{\"', "
                  "'{\"x'), ',\"', ',\"x') FROM o) SELECT sum(json_valid(json_patch((SELECT j FROM o), (SELECT b "
                  "FROM d)))) FROM r"},
    };
    for (const auto& [nombre, sentencia] : sentencias) {
        QTest::addRow("%s, detenida", nombre) << sentencia << true << int(Limite::Usuario) << kMsFueraDeAlcance << false;
        QTest::addRow("%s, al límite", nombre) << sentencia << false << int(Limite::Tiempo) << kMsLimitePrueba << false;
    }
    // Helpers that do not end when their output does: a child keeps it
    // open (with the helper waiting, or gone), or the helper closes it and
    // stays.
    for (const char* conducta : {"hijo con la salida", "hijo con la salida y sale", "cierra y se queda"}) {
        QTest::addRow("%s, detenida", conducta) << conducta << true << int(Limite::Usuario) << kMsFueraDeAlcance << true;
        QTest::addRow("%s, al límite", conducta) << conducta << false << int(Limite::Tiempo) << kMsLimitePrueba << true;
    }
    QTest::newRow("2000 columnas de 1 MB")
        << "WITH z(b) AS (SELECT zeroblob(1000000)) SELECT " + QStringList(2000, QStringLiteral("b")).join(u',')
            + " FROM z"
        << false << int(Limite::Memoria) << kMsFueraDeAlcance << false;
}

// Whatever the statement does, "Detener" and the time limit end it; past
// its memory it stops with the note that says so. Then the file holds no
// lock (another connection writes to it at once), and nothing of the
// reader is left in the temporary folder. (How soon a stop and the limit
// end it is bench_lecturasql's to measure.)
void TstConsultasSQL::hostiles()
{
    QFETCH(QString, sentencia);
    QFETCH(bool, detener);
    QFETCH(int, limite);
    QFETCH(qint64, msLimite);
    QFETCH(bool, falso);
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("kovalis.mdb"));
    const TemporalPropia temporal;
    ControlLectura control(msLimite, falso ? QStringLiteral(KOVALIS_AYUDANTE_FALSO) : QString());
    Lectura l;
    QString error;
    bool ok = false;
    std::atomic<bool> fin{false};
    std::thread hilo([&] {
        ok = ejecutarLectura(l, ruta, sentencia, &error, &control);
        fin = true;
    });
    bool enCurso = true;
    if (detener) {
        // None of these ends by itself.
        QTest::qWait(300);
        enCurso = !fin;
        control.detener();
    }
    hilo.join();
    QVERIFY(enCurso);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(int(l.limite), limite);
    QVERIFY(l.detenida);
    QVERIFY(escribeOtraConexion(ruta));
    QCOMPARE(temporal.dejado(), QStringList());
}

void TstConsultasSQL::conservaLoLeido_data()
{
    QTest::addColumn<QString>("sentencia");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<int>("filas");    // read at once, before the engine works on
    QTest::addColumn<bool>("detener"); // "Detener" once the first rows are in; otherwise the time limit ends it
    // After the rows, no end: an endless count, or calls of the engine's
    // LIKE that each last many seconds, one after the other.
    const QString likes = QStringLiteral(
        "r(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM r), w(a) AS (SELECT printf('%.*c', 1000000, 'a')), "
        "z(p) AS (SELECT '%' || printf('%.*c', 3000, 'a') || 'b')");
    const QString likeLento = QStringLiteral("SELECT sum((SELECT a FROM w) LIKE (SELECT p FROM z)) FROM r");
    const QList<std::tuple<const char*, QString, QString, int>> sentencias{
        // Rows at once, then a count that never ends.
        {"filas y luego una cuenta sin fin",
         "SELECT DESCRIPCION FROM Avisos UNION ALL SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
         "SELECT x+1 FROM c) SELECT x FROM c)",
         "DESCRIPCION", 2},
        // A row, then the engine inside one LIKE call for many seconds.
        {"una fila y luego un like lento", "WITH RECURSIVE " + likes + " SELECT 'uno' AS v UNION ALL " + likeLento,
         "v", 1},
        // More rows than go out one by one (the rest wait in the helper's
        // buffer), then the same LIKE.
        {"150 filas y luego un like lento",
         "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 150), " + likes
             + " SELECT x AS v FROM c UNION ALL " + likeLento,
         "v", 150},
    };
    for (const auto& [nombre, sentencia, columna, filas] : sentencias) {
        QTest::addRow("%s, detenida", nombre) << sentencia << columna << filas << true;
        QTest::addRow("%s, al límite", nombre) << sentencia << columna << filas << false;
    }
}

// A statement stopped by the user or at the time limit while the engine
// works keeps the columns and the rows it had read, and the note says how
// many.
void TstConsultasSQL::conservaLoLeido()
{
    QFETCH(QString, sentencia);
    QFETCH(QString, columna);
    QFETCH(int, filas);
    QFETCH(bool, detener);
    kovtest::Entorno e;
    crearAvisos(e);
    // The stop ends it, the time limit out of reach; or the program's own
    // limit does, well after the rows read at once are in, however busy the
    // machine.
    ControlLectura control(detener ? kMsFueraDeAlcance : kMsMaximosLectura);
    Lectura l;
    QString error;
    bool ok = false;
    std::thread hilo([&] { ok = ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")), sentencia, &error, &control); });
    // The stop comes once the rows read at once are in, however long a
    // busy machine takes to give them.
    const bool leidas = !detener || esperarFilas(filas);
    if (detener)
        control.detener();
    hilo.join();
    QVERIFY(leidas);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(l.columnas, QStringList{columna});
    QCOMPARE(l.filas.size(), filas);
    QCOMPARE(l.limite, detener ? Limite::Usuario : Limite::Tiempo);
    const QString porque = detener ? QStringLiteral("a petición del usuario") : QStringLiteral("porque tardaba demasiado");
    QCOMPARE(notaLectura(l).section(u'\n', 0, 0),
             filas == 1 ? QStringLiteral("La consulta se ha detenido %1: se muestra la fila leída hasta entonces.").arg(porque)
                        : QStringLiteral("La consulta se ha detenido %1: se muestran las %2 filas leídas hasta entonces.")
                              .arg(porque)
                              .arg(filas));
}

// The caller's own deadline, met before the reading's (a reading that
// started late on a busy machine), stops the statement as its time limit
// does: the note says it took too long, not that the user stopped it.
void TstConsultasSQL::plazoDeQuienEspera()
{
    kovtest::Entorno e;
    crearAvisos(e);
    ControlLectura control(kMsFueraDeAlcance);
    Lectura l;
    QString error;
    bool ok = false;
    const QString sentencia = QStringLiteral(
        "SELECT DESCRIPCION FROM Avisos UNION ALL SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
        "SELECT x+1 FROM c) SELECT x FROM c)");
    std::thread hilo([&] { ok = ejecutarLectura(l, e.fichero(QStringLiteral("kovalis.mdb")), sentencia, &error, &control); });
    const bool leidas = esperarFilas(1);
    control.vencer();
    hilo.join();
    QVERIFY(leidas);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(l.limite, Limite::Tiempo);
    QVERIFY2(notaLectura(l).startsWith(QStringLiteral("La consulta se ha detenido porque tardaba demasiado")),
             qPrintable(notaLectura(l)));
}

// A helper whose process group the system takes long to end (a child
// holding much memory and a read lock on the file) is waited for: on
// return nothing of it is left alive, the file takes another program's
// write at once, and the row it gave stays. (The stop on "Detener" ends it
// the same way.)
void TstConsultasSQL::ayudanteLentoEnMorir()
{
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("kovalis.mdb"));
    // The stop comes once the row is in (the child then holds its memory
    // and its lock), however long a busy machine takes to get there: the
    // time limit is out of reach.
    ControlLectura control(kMsFueraDeAlcance, QStringLiteral(KOVALIS_AYUDANTE_FALSO));
    Lectura l;
    QString error;
    bool ok = false;
    std::thread hilo([&] { ok = ejecutarLectura(l, ruta, QStringLiteral("hijo lento en morir"), &error, &control); });
    const bool leida = esperarFilas(1);
    control.detener();
    hilo.join();
    QVERIFY(leida);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(l.limite, Limite::Usuario);
    QCOMPARE(l.filas.size(), 1);
    const qlonglong hijo = l.filas[0][0].toLongLong();
    QVERIFY(hijo > 1);
    // Gone, or ended and waiting to be reaped by whoever took it over.
    QFile estado(QStringLiteral("/proc/%1/stat").arg(hijo));
    if (estado.open(QIODevice::ReadOnly))
        QCOMPARE(QString::fromLatin1(estado.readAll()).section(u')', -1).trimmed().left(1), QStringLiteral("Z"));
    QVERIFY(escribeOtraConexion(ruta));
}

void TstConsultasSQL::ayudanteRoto_data()
{
    QTest::addColumn<QString>("conducta"); // what the stand-in does (its statement)
    QTest::addColumn<int>("limite");       // Limite
    QTest::addColumn<QString>("causa");
    QTest::addColumn<int>("filas");        // the rows kept
    const QString ilegible = QStringLiteral("dio una respuesta que no se puede leer");
    QTest::newRow("filas y fin") << "filas" << int(Limite::Ninguno) << "" << 2;
    QTest::newRow("violación de segmento") << "violacion" << int(Limite::Proceso)
                                           << "terminó de forma inesperada (señal 11)" << 2;
    QTest::newRow("muerto por el sistema") << "muerte del sistema" << int(Limite::Memoria) << "" << 0;
    QTest::newRow("fichero mayor que su tope") << "fichero grande" << int(Limite::Temporal) << "" << 0;
    QTest::newRow("tiempo de procesador") << "tiempo de cpu" << int(Limite::Tiempo) << "" << 0;
    QTest::newRow("mudo hasta el límite") << "mudo" << int(Limite::Tiempo) << "" << 0;
    QTest::newRow("sale sin su fin") << "sale sin fin" << int(Limite::Proceso) << "terminó sin dar su resultado (código 0)"
                                     << 0;
    QTest::newRow("trama a medias") << "trama a medias" << int(Limite::Proceso) << "dio una respuesta incompleta" << 0;
    for (const char* c : {"basura", "texto enorme", "sin columnas", "demasiadas columnas", "fila sin columnas",
                          "celda desconocida", "cortado que no lo esta", "binario largo", "limite desconocido",
                          "estado desconocido", "mas tras el fin"})
        QTest::newRow(c) << c << int(Limite::Proceso) << ilegible << 0;
    QTest::newRow("demasiadas filas") << "demasiadas filas" << int(Limite::Proceso) << ilegible
                                      << kFilasMaximasLectura;
    // The rows the result budget holds, counted as the reader keeps them.
    QTest::newRow("nulos sin cuenta")
        << "nulos sin cuenta" << int(Limite::Proceso) << ilegible
        << int((kBytesMaximosLectura - 2000 * costeNombre(1)) / (costeFila(2000) + 2000 * costeCelda('N', 0)));
    QTest::newRow("programa que no está") << "" << int(Limite::Proceso)
                                          << "no pudo empezar: no se encuentra el programa /no/hay/kovalis-lectura" << 0;
}

// A helper that dies, however it dies, or writes anything but what it
// should, ends the statement with a note that says why, keeps the rows
// read before, and the program goes on; a silent one is killed at the
// limit.
void TstConsultasSQL::ayudanteRoto()
{
    QFETCH(QString, conducta);
    QFETCH(int, limite);
    QFETCH(QString, causa);
    QFETCH(int, filas);
    kovtest::Entorno e;
    const QString ruta = e.fichero(QStringLiteral("kovalis.mdb"));
    // Only the silent one waits for the time limit; every other end comes
    // first, however busy the machine.
    ControlLectura control(conducta == QLatin1String("mudo") ? kMsLimitePrueba : kMsFueraDeAlcance,
                           conducta.isEmpty() ? QStringLiteral("/no/hay/kovalis-lectura")
                                              : QStringLiteral(KOVALIS_AYUDANTE_FALSO));
    Lectura l;
    QString error;
    QVERIFY2(ejecutarLectura(l, ruta, conducta, &error, &control), qPrintable(error));
    QCOMPARE(int(l.limite), limite);
    QCOMPARE(l.detenida, limite != int(Limite::Ninguno));
    QCOMPARE(l.causa, causa);
    QCOMPARE(l.filas.size(), filas);
    if (limite == int(Limite::Proceso) && filas < kFilasMaximasLectura)
        QCOMPARE(notaLectura(l).section(u'\n', 0, 0),
                 filas == 0 ? QStringLiteral("La consulta se ha detenido porque el proceso que la ejecutaba %1, antes de "
                                             "dar ninguna fila.").arg(causa)
                            : QStringLiteral("La consulta se ha detenido porque el proceso que la ejecutaba %1: se "
                                             "muestran las %2 filas leídas hasta entonces.").arg(causa).arg(filas));
}

void TstConsultasSQL::finesDelAyudante_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("limite"); // Limite
    QTest::addColumn<bool>("recortada");
    QTest::addColumn<bool>("detenida");
    QTest::addColumn<QString>("error");
    QTest::newRow("entera") << true << int(Limite::Ninguno) << false << false << "";
    QTest::newRow("recortada por las filas") << true << int(Limite::Filas) << true << false << "";
    QTest::newRow("recortada por los datos") << true << int(Limite::Datos) << true << false << "";
    // Memory also ends a helper out of memory, with this same frame.
    for (const Limite l : {Limite::Tiempo, Limite::Memoria, Limite::Temporal, Limite::Valor, Limite::Sentencia,
                           Limite::Usuario})
        QTest::addRow("detenida, límite %d", int(l)) << true << int(l) << false << true << "";
    QTest::newRow("fallida") << false << int(Limite::Ninguno) << false << false << "no such table: NoHay ñ€";
    QTest::newRow("fallida sin mensaje") << false << int(Limite::Ninguno) << false << false << "";
}

// Every end the helper writes reads back as it was written, after the
// columns and a row of each kind of cell, written and read by the two
// ends' own code.
void TstConsultasSQL::finesDelAyudante()
{
    QFETCH(bool, ok);
    QFETCH(int, limite);
    QFETCH(bool, recortada);
    QFETCH(bool, detenida);
    QFETCH(QString, error);
    kovtest::Entorno e;
    const QString sentencia = QStringLiteral("SELECT NULL AS n, 1 AS i, 2.5 AS r, 'año' AS t, x'00ff' AS b, "
                                             "printf('%.*c', 1001, 'é') AS x, zeroblob(2000) AS y");
    int tubo[2];
    QVERIFY(::pipe(tubo) == 0);
    {
        SentenciaProtegida s(QFile::encodeName(e.fichero(QStringLiteral("kovalis.mdb"))).constData(),
                             sentencia.toStdString(), kMsFueraDeAlcance);
        SalidaLectura salida(tubo[1]);
        QVERIFY(s.preparada() && salida.columnas(s) && s.siguiente());
        std::vector<Celda> celdas(size_t(s.columnas()));
        for (int i = 0; i < s.columnas(); ++i)
            QVERIFY(s.celda(i, celdas[size_t(i)]));
        QVERIFY(salida.fila(celdas.data(), s.columnas()));
        QVERIFY(salida.fin({ok, Limite(limite), recortada, detenida, error.toStdString()}));
    }
    ::close(tubo[1]);
    Lectura l;
    QString leido;
    QCOMPARE(leerRespuesta(tubo[0], l, &leido), ok);
    ::close(tubo[0]);
    if (!ok) {
        QCOMPARE(leido, error);
        return;
    }
    QCOMPARE(int(l.limite), limite);
    QCOMPARE(l.recortada, recortada);
    QCOMPARE(l.detenida, detenida);
    Lectura enEsteProceso;
    QVERIFY(leerEnEsteProceso(enEsteProceso, e.fichero(QStringLiteral("kovalis.mdb")), sentencia));
    QCOMPARE(l.columnas, enEsteProceso.columnas);
    QCOMPARE(l.filas.size(), 1);
    QCOMPARE(l.valoresCortados, 2);
    for (int c = 0; c < l.columnas.size(); ++c)
        QCOMPARE(textoCelda(l.filas[0][c]), textoCelda(enEsteProceso.filas[0][c]));
}

QTEST_MAIN(TstConsultasSQL)
#include "tst_consultassql.moc"
