// Calculations and table work of the fuel and maintenance histories, driven
// on small tables of a fresh database.
#include "histories/core/AvisosDia.h"
#include "histories/core/CalculosHistoricos.h"
#include "histories/core/CamposHistorico.h"
#include "histories/core/EvolucionCombustible.h"
#include "histories/core/TablaHistorico.h"
#include "base/BaseDatos.h"
#include "base/IncorporarTablas.h"
#include "Entorno.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace kov;
using namespace kov::historicos;

class TstCalculosHistoricos : public QObject {
    Q_OBJECT
private slots:
    void init() { entorno_ = std::make_unique<kovtest::Entorno>(); }
    void cleanup() { entorno_.reset(); }
    void consumos_data();
    void consumos();
    void consumosSinCalculo_data();
    void consumosSinCalculo();
    void ponderado();
    void kilometrosGrandes();
    void mensajeRecarga_data();
    void mensajeRecarga();
    void mantenimiento_data();
    void mantenimiento();
    void conversiones();
    void tecleado_data();
    void tecleado();
    void evolucion();
    void evolucionPesetas();
    void avisos();
    void avisosSinTabla();
    void incorporarTablas();

private:
    // The main connection of the environment, shared by every helper below.
    QSqlDatabase db() { return bd::principal(); }
    // Replaces the whole Consumos table. Each text is the VALUES list of one row: number, date,
    // litres, km, cost and fuel type.
    void consumosDe(const QStringList& filas)
    {
        entorno_->sql("DELETE FROM Consumos");
        for (const QString& f : filas)
            entorno_->sql("INSERT INTO Consumos VALUES (" + f + ")");
    }
    // Option 0 takes every refuelling; option 1 is the weighted calculation over the last rows.
    // The row count is taken before the call, and orden, when given, decides which rows count as
    // last.
    ResultadoCalculo calcular(int opcion, bool euros, const QString& orden = {})
    {
        ContextoCalculo c;
        c.db = db();
        c.tabla = "Consumos";
        c.orden = orden;
        c.numeroRegistros = contarFilas(c.db, c.tabla);
        c.euros = euros;
        c.opcion = opcion;
        return calculoConsumos(c);
    }
    std::unique_ptr<kovtest::Entorno> entorno_;
};

void TstCalculosHistoricos::consumos_data()
{
    QTest::addColumn<bool>("euros");
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QStringList>("esperado"); // label=value
    // 50 l over 1000 km and 40 l over 800 km, 30 days apart: 90 / 1800 x 100 = 5,00 l/100 km, 1800
    // / 90 = 20 km a litre, and 30 days / 2 refuellings = 15.
    const QStringList dos = {"1, '01/01/2004', 50, 1000, 50, 'gasoil'", "2, '31/01/2004', 40, 800, 40, 'gasoil'"};
    // The yearly figures are twelve months of the 30-day span: 1800 x 12 = 21600 km, 90 x 12 =
    // 1080 spent, and 2 refuellings a month gives 24. Average cost is per 100 km, 90 / 1800 x 100
    // = 5, and the daily spend is 90 / 30 = 3. Only the currency changes the decimals.
    const QStringList comun = {"lblTotalLitros=90", "lblTotalKilometros=1800", "lblTotalCoste=90",
                               "lblConsumoMedio=5,00", "lblConsumoMin=5,00", "lblConsumoMax=5,00",
                               "lblKmcon1litro=20,00", "lblKmMedioMensual=1800", "lblKmMedioAnual=21600",
                               "lblDiasRecarga=15", "lblPromedioRecargasAno=24", "lblGastoMedioAnual=1080"};
    QTest::newRow("euros") << true << dos
                           << comun + QStringList{"lblCosteMedio=5,00", "lblGastoMedioMensual=90,00",
                                                  "lblGastoMedioDiario=3,00"};
    QTest::newRow("pesetas") << false << dos
                             << comun + QStringList{"lblCosteMedio=5", "lblGastoMedioMensual=90",
                                                    "lblGastoMedioDiario=3"};
    // Consumptions of 6 and 8 l/100 km; the average is that of the sums.
    QTest::newRow("minimo y maximo") << true
                                     << QStringList{"1, '01/03/2004', 60, 1000, 60, ''",
                                                    "2, '11/03/2004', 24, 300, 24, ''"}
                                     << QStringList{"lblConsumoMin=6,00", "lblConsumoMax=8,00",
                                                    "lblConsumoMedio=6,46"};
    // The span runs from the earliest to the latest date, whatever the row order.
    QTest::newRow("fechas desordenadas") << true
                                         << QStringList{"1, '31/01/2004', 40, 800, 40, ''",
                                                        "2, '15/01/2004', 10, 200, 10, ''",
                                                        "3, '01/01/2004', 50, 1000, 50, ''"}
                                         << QStringList{"lblDiasRecarga=10", "lblGastoMedioMensual=100,00"};
    // Dates written otherwise are read as dates; texts that are none are left out.
    QTest::newRow("fechas de otra forma") << true
                                          << QStringList{"1, '31/1/2004', 40, 800, 40, ''",
                                                         "2, '99/99/2004', 10, 200, 10, ''",
                                                         "3, '01/01/2004', 50, 1000, 50, ''"}
                                          << QStringList{"lblDiasRecarga=10", "lblGastoMedioMensual=100,00"};
    // A row with 0 km adds its litres and cost but has no consumption of its own.
    QTest::newRow("fila sin km") << true
                                 << QStringList{"1, '01/01/2004', 50, 1000, 50, ''", "2, '31/01/2004', 5, 0, 5, ''"}
                                 << QStringList{"lblTotalLitros=55", "lblConsumoMin=5,00", "lblConsumoMax=5,00"};
}

void TstCalculosHistoricos::consumos()
{
    QFETCH(bool, euros);
    QFETCH(QStringList, filas);
    QFETCH(QStringList, esperado);
    consumosDe(filas);
    const ResultadoCalculo r = calcular(0, euros);
    QVERIFY2(r.hecho, qPrintable(r.mensaje));
    // Only the listed labels are checked. In the min/max case, 60 / 1000 = 6 and 24 / 300 = 8
    // l/100 km, and the average is 84 / 1300 x 100 = 6,46, not the mean of 6 and 8.
    for (const QString& e : esperado) {
        // The bad-date row still counts as a refuelling: 40 + 10 + 50 = 100 spent over the 30
        // days, and 30 / 3 refuellings = 10 days each.
        const QString etiqueta = e.section('=', 0, 0);
        QCOMPARE(r.valores.value(etiqueta), e.section('=', 1));
    }
}

void TstCalculosHistoricos::consumosSinCalculo_data()
{
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QString>("mensaje");
    // No rows and rows without km give the same no-data text, and values stays empty on every
    // failure.
    QTest::newRow("sin filas") << QStringList{} << textoSinDatos();
    QTest::newRow("cero km") << QStringList{"1, '01/01/2004', 50, 0, 50, ''", "2, '02/01/2004', 5, 0, 5, ''"}
                             << textoSinDatos();
    // Two refuellings on one date leave no span to divide by, so they are refused.
    QTest::newRow("un solo dia") << QStringList{"1, '01/01/2004', 50, 900, 50, ''", "2, '01/01/2004', 5, 90, 5, ''"}
                                 << "ERROR: Las recargas deben abarcar al menos dos fechas distintas.";
}

void TstCalculosHistoricos::consumosSinCalculo()
{
    QFETCH(QStringList, filas);
    QFETCH(QString, mensaje);
    consumosDe(filas);
    const ResultadoCalculo r = calcular(0, true);
    QVERIFY(!r.hecho);
    QCOMPARE(r.mensaje, mensaje);
    QVERIFY(r.valores.isEmpty());
}

void TstCalculosHistoricos::ponderado()
{
    QStringList filas;
    for (int i = 1; i <= 5; ++i)
        filas << QString("%1, '%2/01/2004', 10, 100, 10, ''").arg(i).arg(i * 5, 2, 10, QChar('0'));
    consumosDe(filas);
    ResultadoCalculo r = calcular(1, true);
    QVERIFY(!r.hecho);
    QCOMPARE(r.mensaje, textoPocosRegistrosPonderado());

    // Six rows: the last five (dates 10/01..30/01, 20 days) divide by 5.
    filas << "6, '30/01/2004', 20, 100, 30, ''";
    consumosDe(filas);
    r = calcular(1, true);
    QVERIFY2(r.hecho, qPrintable(r.mensaje));
    // The last five are rows 2 to 6: 4 x 10 + 20 = 60 litres and 4 x 10 + 30 = 70 cost, and 20
    // days over 5 refuellings = 4.
    QCOMPARE(r.valores.value("lblTotalLitros"), QString("60"));
    QCOMPARE(r.valores.value("lblTotalCoste"), QString("70"));
    QCOMPARE(r.valores.value("lblDiasRecarga"), QString("4"));
    // In the "Coste" order the last five are the five cheapest.
    r = calcular(1, true, "COSTE DESC");
    // Costs descending are 30 and then five of 10, so the last five add to 50.
    QCOMPARE(r.valores.value("lblTotalCoste"), QString("50"));
}

void TstCalculosHistoricos::kilometrosGrandes()
{
    // 180000 km in all, past any 16-bit range: 9000 l / 180000 km x 100 = 5,00.
    consumosDe({"1, '01/01/2004', 5000, 100000, 5000, ''", "2, '31/12/2004', 4000, 80000, 4000, ''"});
    const ResultadoCalculo r = calcular(0, true);
    QVERIFY(r.hecho);
    QCOMPARE(r.valores.value("lblTotalKilometros"), QString("180000"));
    QCOMPARE(r.valores.value("lblConsumoMedio"), QString("5,00"));
}

void TstCalculosHistoricos::mensajeRecarga_data()
{
    QTest::addColumn<QVariant>("km");
    QTest::addColumn<QVariant>("tipo");
    QTest::addColumn<QString>("moneda");
    QTest::addColumn<QString>("texto");
    // Litres and cost are 50 in every case: 50 / 1000 x 100 = 5,00 l/100 km, 5 per 100 km and 1,00
    // a litre. A null fuel type is written as "combustible".
    QTest::newRow("gasoil euros") << QVariant(1000) << QVariant("gasoil") << "Euros"
                                  << "Consumo medio de 1000 km con 50 litros de gasoil = 5,00 litros/100km\r\n"
                                     "Costo medio a los 100km = 5 euros\r\nCoste por litro: 1,00";
    QTest::newRow("sin tipo") << QVariant(1000) << QVariant() << "Pesetas"
                              << "Consumo medio de 1000 km con 50 litros de combustible = 5,00 litros/100km\r\n"
                                 "Costo medio a los 100km = 5 pesetas\r\nCoste por litro: 1,00";
    // 40000 km is beyond 32767: 50 / 40000 x 100 = 0,125, shown as 0,13 for both consumption and
    // cost. An empty type also reads "combustible".
    QTest::newRow("mas de 32767 km") << QVariant(40000) << QVariant("") << "Euros"
                                     << "Consumo medio de 40000 km con 50 litros de combustible = 0,13 litros/100km\r\n"
                                        "Costo medio a los 100km = 0,13 euros\r\nCoste por litro: 1,00";
    // Zero km cannot give a consumption, so the incomplete-refuelling text is returned.
    QTest::newRow("cero km") << QVariant(0) << QVariant("gasoil") << "Euros" << textoRecargaIncompleta();
}

void TstCalculosHistoricos::mensajeRecarga()
{
    QFETCH(QVariant, km);
    QFETCH(QVariant, tipo);
    QFETCH(QString, moneda);
    QFETCH(QString, texto);
    QCOMPARE(historicos::mensajeRecarga(QVariant(50.0), km, QVariant(50.0), tipo, moneda), texto);
}

void TstCalculosHistoricos::mantenimiento_data()
{
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("mensual");
    // 100 + 250,5 + 49,5 = 400 from January to May, counted as four months: 400 / 4 = 100.
    QTest::newRow("cuatro meses") << QStringList{"1, '01/01/2004', 100, ''", "2, '15/03/2004', 250.5, ''",
                                                 "3, '01/05/2004', 49.5, ''"}
                                  << "400" << "100";
    // The span is 10/01/2004 to 10/01/2005 whatever the row order, which is twelve months: 400 /
    // 12 = 33,3, shown as 33.
    QTest::newRow("un año") << QStringList{"1, '01/07/2004', 100, ''", "2, '10/01/2004', 250.5, ''",
                                           "3, '10/01/2005', 49.5, ''"}
                            << "400" << "33";
    // A single row counts as one month.
    QTest::newRow("una fila") << QStringList{"1, '20/05/2004', 1200, ''"} << "1200" << "1200";
    // 19,75 over two months is 9,875, cut to 9, while the total keeps its decimals.
    QTest::newRow("decimales") << QStringList{"1, '01/01/2004', 12.5, ''", "2, '01/03/2004', 7.25, ''"} << "19,75"
                               << "9";
}

void TstCalculosHistoricos::mantenimiento()
{
    QFETCH(QStringList, filas);
    QFETCH(QString, total);
    QFETCH(QString, mensual);
    entorno_->sql("DELETE FROM Mantenimiento");
    for (const QString& f : filas)
        entorno_->sql("INSERT INTO Mantenimiento VALUES (" + f + ")");
    ContextoCalculo c;
    c.db = db();
    c.tabla = "Mantenimiento";
    const ResultadoCalculo r = calculoMantenimiento(c);
    QVERIFY(r.hecho);
    QCOMPARE(r.valores.value("lblTotalMantenimiento"), total);
    QCOMPARE(r.valores.value("lblCosteMedioMensual"), mensual);
    // The same context on an emptied table returns the no-data text.
    entorno_->sql("DELETE FROM Mantenimiento");
    QCOMPARE(calculoMantenimiento(c).mensaje, textoSinDatos());
}

void TstCalculosHistoricos::conversiones()
{
    entorno_->sql("DELETE FROM Mantenimiento");
    entorno_->sql("INSERT INTO Mantenimiento VALUES (1, '01/01/2004', 1000, '')");
    // The NULL amount and the text that is no number are left as they were by every conversion.
    entorno_->sql("INSERT INTO Mantenimiento VALUES (2, '01/01/2004', NULL, '')");
    entorno_->sql("INSERT INTO Mantenimiento VALUES (3, '01/01/2004', 'mucho', '')");
    auto importes = [&] {
        QStringList l;
        QSqlQuery q(db());
        q.exec("SELECT IMPORTE FROM Mantenimiento ORDER BY rowid");
        while (q.next())
            l << textoValor(q.value(0));
        return l;
    };
    // The fourth argument true converts to euros at 166,386 pesetas each: 1000 / 166,386 = 6,01.
    // Back in pesetas, 6,01 x 166,386 = 999,98 rounds to 1000.
    QVERIFY(convertirImportes(db(), "Mantenimiento", "IMPORTE", true, todosLosRegistros));
    QCOMPARE(importes(), (QStringList{"6,01", "", "mucho"}));
    QVERIFY(convertirImportes(db(), "Mantenimiento", "IMPORTE", false, todosLosRegistros));
    QCOMPARE(importes(), (QStringList{"1000", "", "mucho"}));
    // Twice to euros divides twice.
    QVERIFY(convertirImportes(db(), "Mantenimiento", "IMPORTE", true, todosLosRegistros));
    // The second division gives 6,01 / 166,386 = 0,036, shown as 0,04.
    QVERIFY(convertirImportes(db(), "Mantenimiento", "IMPORTE", true, todosLosRegistros));
    QCOMPARE(importes().first(), QString("0,04"));
    // An amount whose pesetas would overflow, or would not fit the field:
    // refused, no row changed.
    for (const char* grande : {"1e307", "1e13"}) {
        // 1e307 x 166,386 exceeds the largest double, and 1e13 x 166,386 = 1,66e15 exceeds the
        // fifteen-digit limit shown in tecleado. The whole call is refused and no row changes.
        entorno_->sql(QString("UPDATE Mantenimiento SET IMPORTE = %1 WHERE rowid = 2").arg(grande));
        const QStringList antes = importes();
        QString error;
        QVERIFY(!convertirImportes(db(), "Mantenimiento", "IMPORTE", false, todosLosRegistros, &error));
        QVERIFY(error.contains("demasiado grande"));
        QCOMPARE(importes(), antes);
    }
    // A single amount converted to pesetas is rounded to whole units: 10 x 166,386 = 1663,86 gives
    // 1664.
    QCOMPARE(convertirImporte(10, false), 1664.0);
    QCOMPARE(convertirImporte(1, false), 166.0);
}

void TstCalculosHistoricos::tecleado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QVariant>("valor"); // invalid QVariant: refused
    // Keys are whole numbers, and for them a dot is a thousands mark, so 12.000 reads as 12000.
    // For amounts, 45.5 is a decimal.
    QTest::newRow("clave") << "12" << int(TipoCampo::Clave) << QVariant(12);
    QTest::newRow("clave decimal") << "1,5" << int(TipoCampo::Clave) << QVariant(); // refused, never rounded
    QTest::newRow("clave con punto de miles") << "12.000" << int(TipoCampo::Clave) << QVariant(12000);
    // Keys accept -32768 but not 40000, bounds that match a signed 16-bit integer.
    QTest::newRow("clave grande") << "40000" << int(TipoCampo::Clave) << QVariant();
    QTest::newRow("clave enorme") << "1e300" << int(TipoCampo::Clave) << QVariant();
    QTest::newRow("clave negativa") << "-32768" << int(TipoCampo::Clave) << QVariant(-32768);
    QTest::newRow("clave vacia") << "" << int(TipoCampo::Clave) << QVariant();
    QTest::newRow("coma") << "45,5" << int(TipoCampo::Cantidad) << QVariant(45.5);
    QTest::newRow("punto") << "45.5" << int(TipoCampo::Importe) << QVariant(45.5);
    QTest::newRow("no numero") << "mucho" << int(TipoCampo::Importe) << QVariant();
    // Amounts allow up to fifteen nines, negative ones too; 10 to the 15 and longer numbers are
    // refused.
    QTest::newRow("importe de 45 cifras") << "1" + QString(44, u'0') << int(TipoCampo::Importe) << QVariant();
    QTest::newRow("importe en el limite") << "-999999999999999" << int(TipoCampo::Importe)
                                          << QVariant(-999999999999999.0);
    QTest::newRow("importe sobre el limite") << "1000000000000000" << int(TipoCampo::Importe) << QVariant();
    QTest::newRow("cantidad enorme") << "1e20" << int(TipoCampo::Cantidad) << QVariant();
    // Dates are normalised to a two-digit day and month, and a day the month lacks is refused.
    QTest::newRow("fecha corta") << "1/3/2005" << int(TipoCampo::Fecha) << QVariant("01/03/2005");
    QTest::newRow("fecha imposible") << "31/02/2005" << int(TipoCampo::Fecha) << QVariant();
    QTest::newRow("texto") << "Filtro de aire" << int(TipoCampo::Texto) << QVariant("Filtro de aire");
}

void TstCalculosHistoricos::tecleado()
{
    QFETCH(QString, texto);
    QFETCH(int, tipo);
    QFETCH(QVariant, valor);
    // CAMPO is the field name that is put into the error text.
    const ValorTecleado v = leerTecleado(texto, TipoCampo(tipo), "CAMPO");
    QCOMPARE(v.valido, valor.isValid());
    if (v.valido)
        QCOMPARE(v.valor.toString(), valor.toString());
    else if (texto == QLatin1String("1,5"))
        QCOMPARE(v.error, QString("ERROR: No se ha guardado el campo CAMPO: el campo solo admite números enteros."));
    else
        QVERIFY(v.error.startsWith("ERROR: El campo CAMPO "));
}

void TstCalculosHistoricos::evolucion()
{
    // Rows are date, litres, cost and fuel. Cells are indexed by year from the first year and by
    // month from 0, so [0][2] is March 2003.
    const QList<RecargaEvolucion> r = {
        {"10/03/2003", 40.0, 34.0, "Sin plomo 95"},  // 0,85
        {"12/03/2005", 40.0, 36.0, "SP 98"},         // 0,90, overwritten below
        {"28/03/2005", 50.0, 44.0, "gasóleo"},       // 0,88: no colour of its own
        {"02/06/2005", 50.0, 44.0, "GASOIL"},
        {"", 50.0, 44.0, "gasoil"},                  // no date: left out
    };
    const TablaEvolucion t = calcularEvolucion(r, false, false);
    QCOMPARE(t.anos, (QList<int>{2003, 2004, 2005}));
    QCOMPARE(t.celdas[0][2].texto, QString("0,85"));
    QCOMPARE(t.celdas[0][2].color, ColorSuper95);
    QVERIFY(t.celdas[1][2].texto.isEmpty());
    // Both March 2005 refuellings fall in one cell. The later 44 / 50 = 0,88 replaces the text,
    // but "gasóleo" is not recognised, so the colour stays that of SP 98 while the fuel text is
    // its own.
    QCOMPARE(t.celdas[2][2].texto, QString("0,88"));
    QCOMPARE(t.celdas[2][2].color, ColorSuper98);
    QCOMPARE(t.celdas[2][2].fuel, QString("gasóleo"));
    // GASOIL in capitals is recognised and named Diesel.
    QCOMPARE(t.celdas[2][5].color, ColorDiesel);
    QCOMPARE(t.celdas[2][5].fuel, QString("Diesel"));
    // The overwritten 0,90 still sets the maximum, and the percentage is (0,90 - 0,85) / 0,85 =
    // 5,9.
    QCOMPARE(t.minimo, QString("0,85"));
    QCOMPARE(t.maximo, QString("0,9"));
    QCOMPARE(t.porcentaje, QString("5,9"));
    // The third argument true gives the cost of a deposit: 0,85 x 50 litres = 42,50.
    const TablaEvolucion deposito = calcularEvolucion(r, false, true);
    QCOMPARE(deposito.celdas[0][2].texto, QString("42,50"));
    QVERIFY(!calcularEvolucion({}, false, false).hayDatos());
}

void TstCalculosHistoricos::evolucionPesetas()
{
    const QList<RecargaEvolucion> r = {{"01/01/2001", 10.0, 1315.0, "95"}, {"01/02/2001", 10.0, 0.0, "95"}};
    TablaEvolucion t = calcularEvolucion(r, true, false);
    // With the second argument true, 1315 / 10 = 131,5 a litre, and the free refuelling makes the
    // minimum 0,0.
    QCOMPARE(t.celdas[0][0].texto, QString("131,5"));
    QCOMPARE(t.minimo, QString("0,0"));
    QVERIFY(t.porcentaje.isEmpty()); // a free refuelling has no percentage over it
    t = calcularEvolucion(r, true, true);
    // For a 50-litre deposit: 131,5 x 50 = 6575.
    QCOMPARE(t.celdas[0][0].texto, QString("6575"));
}

void TstCalculosHistoricos::avisos()
{
    entorno_->sql("DELETE FROM Avisos");
    entorno_->sql("INSERT INTO Avisos VALUES (1, '10/03/2005', 'Ayer')");
    entorno_->sql("INSERT INTO Avisos VALUES (2, '11/03/2005', 'Hoy uno')");
    entorno_->sql("INSERT INTO Avisos VALUES (3, '11/3/2005', 'Hoy dos')");
    entorno_->sql("INSERT INTO Avisos VALUES (4, '12/03/2005', NULL)");
    entorno_->sql("INSERT INTO Avisos VALUES (5, '13/03/2005', 'Pasado')");
    entorno_->sql("INSERT INTO Avisos VALUES (6, 'pronto', 'Sin fecha')");
    // The NULL text on the day after is read as one empty entry. The undated row counts only in
    // the total of 6.
    AvisosProximos a = avisosProximos(db(), QDate(2005, 3, 11));
    QVERIFY(a.tablaLeida);
    QCOMPARE(a.total, 6);
    QCOMPARE(a.hoy, (QStringList{"Hoy uno", "Hoy dos"}));
    QCOMPARE(a.manana, QStringList{""});
    QCOMPARE(a.pasado, QStringList{"Pasado"});
    // From 14/03 on, every dated reminder is in the past.
    a = avisosProximos(db(), QDate(2005, 3, 14));
    QVERIFY(a.hoy.isEmpty() && a.manana.isEmpty() && a.pasado.isEmpty());
    entorno_->sql("DELETE FROM Avisos");
    // An empty table is still read, with a total of 0.
    a = avisosProximos(db(), QDate(2005, 3, 11));
    QVERIFY(a.tablaLeida);
    QCOMPARE(a.total, 0);
}

void TstCalculosHistoricos::avisosSinTabla()
{
    entorno_->sql("DROP TABLE Avisos");
    QVERIFY(!avisosProximos(db(), QDate(2005, 3, 11)).tablaLeida);
    // A dropped table and an invalid connection both report the table as unread.
    QVERIFY(!avisosProximos(QSqlDatabase(), QDate(2005, 3, 11)).tablaLeida);
}

void TstCalculosHistoricos::incorporarTablas()
{
    // A working database of an earlier build: it lacks Avisos and holds
    // the owner's own refuellings.
    entorno_->sql("DROP TABLE Avisos");
    entorno_->sql("DELETE FROM Consumos");
    entorno_->sql("INSERT INTO Consumos VALUES (99, '01/01/2020', 1, 1, 1, 'propia')");
    // Connections are closed before the working file is merged.
    bd::cerrarTodas();
    const QString trabajo = entorno_->fichero("kovalis.mdb");
    QString error;
    // Only missing tables are added. The reference file supplies Avisos with its three rows, and
    // Consumos keeps its single row of its own.
    QCOMPARE(bd::incorporarTablasNuevas(trabajo, KOVALIS_TEST_DB, &error), QStringList{"Avisos"});
    QVERIFY(error.isEmpty());
    QSqlDatabase d = bd::principal();
    QCOMPARE(contarFilas(d, "Consumos"), 1);
    QCOMPARE(contarFilas(d, "Avisos"), 3);
    // A second run finds nothing to add and changes nothing.
    bd::cerrarTodas();
    // On a second run nothing is missing, so nothing is added and no error is set.
    QVERIFY(bd::incorporarTablasNuevas(trabajo, KOVALIS_TEST_DB, &error).isEmpty());
    QVERIFY(error.isEmpty());
    // Not a database: a clear error, nothing touched.
    entorno_->escribir("otra.mdb", "no soy una base de datos");
    // A file that is no database gives an empty list and an error, and its bytes stay as written.
    QVERIFY(bd::incorporarTablasNuevas(entorno_->fichero("otra.mdb"), KOVALIS_TEST_DB, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(entorno_->leer("otra.mdb"), QByteArray("no soy una base de datos"));
}

QTEST_MAIN(TstCalculosHistoricos)
#include "tst_calculos_historicos.moc"
