// The advisers' calculations: purchase adviser rules, blood-alcohol
// formulas, the appeal header's check order and the composed letter.
#include "base/Numeros.h"
#include "guides/core/Asesores.h"
#include "kit/core/Resultado.h"

#include <QTest>

using namespace kov::guias;

// Registered so QList<int> can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<int>)

class TstAsesores : public QObject {
    Q_OBJECT
private slots:
    void compra_data();
    void compra();
    void alcohol_data();
    void alcohol();
    void cabecera_data();
    void cabecera();
    void carta();
};

void TstAsesores::compra_data()
{
    QTest::addColumn<QList<int>>("clics"); // criteria in click order
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("resultado");
    // Short int aliases for the criteria and car types, since the data columns hold plain ints
    // that compra casts back.
    const int D = int(Criterio::Deportividad), E = int(Criterio::Equipamiento), C = int(Criterio::Confort),
              S = int(Criterio::Estabilidad);
    const int B = int(TipoCoche::Berlina), K = int(TipoCoche::Compacto), U = int(TipoCoche::Utilitario);
    QTest::newRow("ejemplo") << QList<int>{S, C, D, E} << K << "" << "Ford Focus";
    QTest::newRow("alfa") << QList<int>{D, S, C, E} << U << "" << "Alfa 147";
    QTest::newRow("estabilidad, deportividad: nada") << QList<int>{S, D, C, E} << U << "" << "";
    QTest::newRow("confort, equipamiento") << QList<int>{C, E, D, S} << B << "" << "Renault Laguna";
    QTest::newRow("equipamiento, deportividad") << QList<int>{E, D, S, C} << K << "" << "Seat Leon";
    QTest::newRow("confort, deportividad: nada") << QList<int>{C, D, E, S} << K << "" << "";
    // A fifth click after all four criteria are ranked must not change the recommendation.
    QTest::newRow("quinto clic no cuenta") << QList<int>{E, C, D, S, D} << B << "" << "Renault Laguna";
    // Clicking confort twice leaves equipamiento unranked; the empty row below shows that confort
    // is the first criterion checked.
    QTest::newRow("confort dos veces") << QList<int>{C, C, S, D} << K << "Falta por rellenar la casilla equipamiento."
                                       << "";
    QTest::newRow("ninguno") << QList<int>{} << K << "Falta por rellenar la casilla confort." << "";
    QTest::newRow("sin tipo") << QList<int>{C, E, D, S} << int(TipoCoche::Ninguno)
                              << "Falta por seleccionar el tipo de coche." << "";
}

void TstAsesores::compra()
{
    QFETCH(QList<int>, clics);
    QFETCH(int, tipo);
    QFETCH(QString, error);
    QFETCH(QString, resultado);
    RankingCompra r;
    for (int c : clics)
        r.pulsar(static_cast<Criterio>(c));
    // RecomendarCoche runs only when the check passes; an empty expected result means no car fits
    // the ranking.
    QCOMPARE(ComprobarErroresCompra(r, static_cast<TipoCoche>(tipo)), error);
    if (error.isEmpty())
        QCOMPARE(RecomendarCoche(r, static_cast<TipoCoche>(tipo)), resultado);
}

void TstAsesores::alcohol_data()
{
    // Inputs stay text so the parsing is exercised: dot or comma decimals, a leading blank and an
    // empty weight.
    QTest::addColumn<QString>("horas");
    QTest::addColumn<QString>("litros");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QString>("peso");
    // Outputs are formatted with a comma and two decimals; the vasca level is a low-high range.
    QTest::addColumn<QString>("inglesa");
    QTest::addColumn<QString>("vasca");
    QTest::addColumn<QString>("tiempo");
    QTest::newRow("ejemplo") << "2" << "1" << "15" << "75" << "1,60" << "1,70-1,83" << "2,14";
    // With these figures the English level comes out as 0,00, while the range and the time stay
    // positive.
    QTest::newRow("negativo") << "8" << "0.33" << "5" << "80" << "0,00" << "0,13-0,26" << "0,24";
    QTest::newRow("media de 40") << "1" << "0.5" << "40" << "70" << "2,56" << "2,29-2,41" << "2,86";
    QTest::newRow("coma decimal") << "1" << "0,5" << "40" << "70" << "2,56" << "2,29-2,41" << "2,86";
    QTest::newRow("sugerencia con blanco") << "1" << "0.5" << " 40" << " 70" << "2,56" << "2,29-2,41" << "2,86";
    QTest::newRow("bajo a cero") << "0" << "0.1" << "5" << "120" << "0,04" << "0,00-0,16" << "0,07";
    // Both a zero and an empty weight must yield the peso-cero error from both formulas.
    QTest::newRow("peso cero") << "1" << "1" << "5" << "0" << "" << "" << "";
    QTest::newRow("peso vacio") << "1" << "1" << "5" << "" << "" << "" << "";
}

void TstAsesores::alcohol()
{
    QFETCH(QString, horas);
    QFETCH(QString, litros);
    QFETCH(QString, porcentaje);
    QFETCH(QString, peso);
    QFETCH(QString, inglesa);
    QFETCH(QString, vasca);
    QFETCH(QString, tiempo);
    // Text that cannot be read becomes -1 through value_or; otherwise the number LeerDobleOCero
    // returns is used.
    auto leer = [](const QString& t) { return kov::calculos::LeerDobleOCero(t).value_or(-1); };
    const ResultadoAlcohol a = FormulaInglesa(leer(horas), leer(litros), leer(porcentaje), leer(peso));
    // This formula takes no hours, yet both results must report the same tiempo.
    const ResultadoAlcohol b = FormulaVasca(leer(litros), leer(porcentaje), leer(peso));
    // An empty expected level marks the rows that must fail.
    if (inglesa.isEmpty()) {
        QCOMPARE(a.error, TextoPesoCero());
        QCOMPARE(b.error, TextoPesoCero());
        QVERIFY(a.error.startsWith(QStringLiteral("ERROR: ")));
        return;
    }
    QCOMPARE(a.nivel, inglesa);
    QCOMPARE(b.nivel, vasca);
    QCOMPARE(a.tiempo, tiempo);
    QCOMPARE(b.tiempo, tiempo);
}

void TstAsesores::cabecera_data()
{
    QTest::addColumn<QList<int>>("vacios");
    QTest::addColumn<QString>("mensaje");
    // Every field index from 0 to NumCamposCabecera - 1, so that all fields start empty.
    QList<int> todos;
    for (int i = 0; i < NumCamposCabecera; ++i)
        todos << i;
    QTest::newRow("todo vacio") << todos << "Le falta rellenar el campo Organismo Sancionador.";
    // With two fields empty, only the first in the check's order is reported: DNI before name,
    // colour before plate. Messages are compared exactly, spelling included.
    QTest::newRow("dni y nombre") << QList<int>{DNIDenunciado, NombreDenunciado}
                                  << "Le falta rellenar el campo DNI Denunciado.";
    QTest::newRow("color y matricula") << QList<int>{VehiculoColor, VehiculoMatricula}
                                       << "Le falta rellenar el campo Vehiculo Color.";
    QTest::newRow("expediente") << QList<int>{NumeroExpediente} << "Le falta rellenar el campo Numero de Expendiente.";
    QTest::newRow("municipio") << QList<int>{MunicipioDenunciado} << "Le falta rellenar el campo MunicipioDenunciado.";
    QTest::newRow("completo") << QList<int>{} << "";
}

void TstAsesores::cabecera()
{
    QFETCH(QList<int>, vacios);
    QFETCH(QString, mensaje);
    // Filled fields hold text with blanks around it; only the listed indices are cleared to empty
    // strings.
    QStringList textos(NumCamposCabecera, QStringLiteral(" x "));
    for (int i : vacios)
        textos[i].clear();
    QCOMPARE(ComprobarCabecera(textos), mensaje);
    // A field holding only a blank is not empty, so the check looks for an empty string and does
    // not trim.
    QCOMPARE(ComprobarCabecera(QStringList(NumCamposCabecera, QStringLiteral(" "))), QString()); // blanks count
}

void TstAsesores::carta()
{
    // The header fields are set through the same index names the check uses.
    CabeceraMultas c;
    c.campos[OrganismoSancionador] = QStringLiteral("Ayuntamiento de Villanueva");
    c.campos[DepartamentoSancionador] = QStringLiteral("Departamento de Multas");
    c.campos[DireccionOrganismoSancionador] = QStringLiteral("Plaza Mayor 1");
    c.campos[CPOrganismoSancionador] = QStringLiteral("28000");
    c.campos[MunicipioOrganismoSancionador] = QStringLiteral("Villanueva");
    c.campos[NumeroExpediente] = QStringLiteral("2024/123");
    c.campos[DNIDenunciado] = QStringLiteral("00000000T");
    // Surrounding blanks are kept: the name appears untrimmed both in the opening paragraph and
    // after Firmado.
    c.campos[NombreDenunciado] = QStringLiteral(" Ana Pérez ");
    c.campos[DireccionDenunciado] = QStringLiteral("Calle Sol 2");
    c.campos[CPDenunciado] = QStringLiteral("28001");
    c.campos[MunicipioDenunciado] = QStringLiteral("Villanueva");
    c.campos[VehiculoMarca] = QStringLiteral("Marca");
    c.campos[VehiculoModelo] = QStringLiteral("Modelo");
    c.campos[VehiculoMatricula] = QStringLiteral("0000BBB");
    // 13 December 2026 is a Sunday.
    const QString carta = ComponerRecurso(c, QStringLiteral("Alego que...\r\nPido la nulidad."), QDate(2026, 12, 13));
    // Lines end in CR LF. The file number sits after six tabs, the office address ends in CP -
    // municipality and the sender's in municipality(CP), and the body is inserted as given.
    const QString esperada = QStringLiteral(
        "\r\n\t\t\t\t\t\tNúmero de expediente: 2024/123\r\n"
        "Ayuntamiento de Villanueva\r\nDepartamento de Multas\r\nPlaza Mayor 1\r\n28000 - Villanueva\r\n\r\n"
        "AL JEFE DE Departamento de Multas\r\n\r\n"
        " Ana Pérez , mayor de edad, con nºNIF 00000000T, vehículo marca Marca Modelo y matricula 0000BBB, y "
        "domicilio para notificaciones en Calle Sol 2, de Villanueva(28001) ante este órgano comparece y como mejor "
        "proceda en Derecho DIGO:\r\n\r\n"
        "Alego que...\r\nPido la nulidad.\r\n\r\n"
        "En Villanueva a domingo, 13 de diciembre de 2026.\r\n"
        "Firmado:  Ana Pérez \r\n\r\n");
    QCOMPARE(carta, esperada);
    // An empty body: the paragraph's breaks run straight into the body's.
    QVERIFY(ComponerRecurso(c, QString(), QDate(2026, 1, 5)).contains(
        QStringLiteral("DIGO:\r\n\r\n\r\n\r\nEn Villanueva a lunes, 5 de enero de 2026.")));
}

QTEST_MAIN(TstAsesores)
#include "tst_asesores.moc"
