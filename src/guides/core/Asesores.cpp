/*
 * Holds the advisers' calculations, with no widgets involved. The purchase adviser counts
 * criterion clicks into ranks, checks the inputs, then maps the pair ranked 1 and 2 to a make and
 * a model. The alcohol estimate runs an English or a Basque formula on plain numbers, rejecting a
 * zero weight or a result that is not finite. The fines adviser checks the seventeen header boxes
 * in a fixed order. ComponerRecurso then writes the letter from the one header instance returned
 * by cabeceraMultas(), which lasts for the whole program.
 */
#include "guides/core/Asesores.h"

#include "base/Numeros.h"

namespace kov::guias {

// A rank comes from the click count, not from the number of ranked criteria. Clicking Confort
// twice gives it "2" and leaves no criterion at "1". Once four clicks are spent, further clicks
// are ignored until limpiar.
void RankingCompra::pulsar(Criterio c)
{
    if (contador >= 4)
        return;
    ++contador;
    rangos.at(static_cast<int>(c)) = QString::number(contador);
}

void RankingCompra::limpiar()
{
    rangos = {};
    contador = 0;
}

// The checks run in a fixed order (confort, estabilidad, deportividad, equipamiento, then car
// type), and only the first problem is reported.
QString ComprobarErroresCompra(const RankingCompra& r, TipoCoche tipo)
{
    if (r.rango(Criterio::Confort).isEmpty())
        return QStringLiteral("Falta por rellenar la casilla confort.");
    if (r.rango(Criterio::Estabilidad).isEmpty())
        return QStringLiteral("Falta por rellenar la casilla estabilidad.");
    if (r.rango(Criterio::Deportividad).isEmpty())
        return QStringLiteral("Falta por rellenar la casilla deportividad.");
    if (r.rango(Criterio::Equipamiento).isEmpty())
        return QStringLiteral("Falta por rellenar la casilla equipamiento.");
    if (tipo == TipoCoche::Ninguno)
        return QStringLiteral("Falta por seleccionar el tipo de coche.");
    return QString();
}

// Each rank is given once, so at most one criterion holds "1" and one holds "2". The listed pairs
// are all different, so at most one rule can match. For example, Deportividad 1 and Estabilidad 2
// give "Alfa", and with Compacto the result is "Alfa 156". A pair not listed, such as Estabilidad
// 1 and Deportividad 2, gives "".
QString RecomendarCoche(const RankingCompra& r, TipoCoche tipo)
{
    struct Regla {
        Criterio primero, segundo;
        const char* marca;
    };
    static const Regla reglas[] = {
        {Criterio::Deportividad, Criterio::Estabilidad, "Alfa"},
        {Criterio::Estabilidad, Criterio::Confort, "Ford"},
        {Criterio::Confort, Criterio::Estabilidad, "Ford"},
        {Criterio::Confort, Criterio::Equipamiento, "Renault"},
        {Criterio::Equipamiento, Criterio::Confort, "Renault"},
        {Criterio::Deportividad, Criterio::Equipamiento, "Seat"},
        {Criterio::Equipamiento, Criterio::Deportividad, "Seat"},
    };
    QString marca;
    for (const Regla& g : reglas)
        if (r.rango(g.primero) == QLatin1String("1") && r.rango(g.segundo) == QLatin1String("2"))
            marca = QString::fromLatin1(g.marca);
    if (marca.isEmpty())
        return QString();
    // Models by class: utility, compact, saloon.
    struct Modelos {
        const char* marca;
        const char* utilitario;
        const char* compacto;
        const char* berlina;
    };
    // Each model begins with a space, so adding it to the make gives "Ford Focus".
    static const Modelos modelos[] = {{"Ford", " Fiesta", " Focus", " Mondeo"},
                                      {"Alfa", " 147", " 156", " 166"},
                                      {"Renault", " Clio", " Megane", " Laguna"},
                                      {"Seat", " Ibiza", " Leon", " Toledo"}};
    for (const Modelos& m : modelos)
        if (marca == QLatin1String(m.marca))
            switch (tipo) {
            case TipoCoche::Utilitario: return marca + QLatin1String(m.utilitario);
            case TipoCoche::Compacto: return marca + QLatin1String(m.compacto);
            case TipoCoche::Berlina: return marca + QLatin1String(m.berlina);
            // Returns the make alone. ComprobarErroresCompra rejects Ninguno before a
            // recommendation is asked for.
            case TipoCoche::Ninguno: return marca;
            }
    return marca;
}

QString TextoPesoCero() { return QStringLiteral("ERROR: El peso debe ser mayor que cero."); }
QString TextoSinResultado()
{
    return QStringLiteral("ERROR: Con los datos introducidos no se puede calcular el nivel de alcohol.");
}

namespace {
// Waiting time is litros × porcentaje / 7 to two decimals. For example, 0.5 with 5 gives 2.5 / 7 ≈
// 0.36.
QString tiempoEspera(double litros, double porcentaje) { return num::Formato(litros * porcentaje / 7.0, QStringLiteral("0.00")); }
bool finitos(std::initializer_list<double> v)
{
    for (double x : v)
        if (!num::EsFinito(x))
            return false;
    return true;
}
} // namespace

ResultadoAlcohol FormulaInglesa(double horas, double litros, double porcentaje, double peso)
{
    ResultadoAlcohol r;
    // A zero weight is reported before any division, so the formula never divides by zero.
    if (peso == 0) {
        r.error = TextoPesoCero();
        return r;
    }
    // With 1 litre at 5, weight 70 and 0 hours, this is 0.375 × 33.81 / 186.9 ≈ 0.0678. That value
    // is multiplied by ten below, giving "0.68".
    const double nivel = 0.075 * porcentaje * (litros * 33.81) / (peso * 2.67) - 0.015 * horas;
    const double espera = litros * porcentaje / 7.0;
    // The check also rejects a level that is finite as a double but not after conversion by
    // num::Simple.
    if (!finitos({nivel, espera}) || !num::EsFinito(num::Simple(nivel))) {
        r.error = TextoSinResultado();
        return r;
    }
    float n = num::Simple(nivel);
    // A negative level, with more hours than alcohol, is shown as zero instead.
    if (n < 0)
        n = 0;
    r.nivel = num::FormatoSimple(num::Simple(n * 10.0f), QStringLiteral("0.00"));
    r.tiempo = tiempoEspera(litros, porcentaje);
    return r;
}

ResultadoAlcohol FormulaVasca(double litros, double porcentaje, double peso)
{
    ResultadoAlcohol r;
    if (peso == 0) {
        r.error = TextoPesoCero();
        return r;
    }
    // With 1 litre at 5 and weight 70: the grams are 40, the low bound is (58.82 − 5.95) / 100 ≈
    // 0.53 and the high bound is (58.82 + 5.95) / 100 ≈ 0.65, giving "0.53-0.65". Unlike the
    // English formula, there is no factor of ten.
    const double gramos = 0.8 * porcentaje * (litros * 1000) / 100;
    double bajo = (gramos / 0.68 - 0.085 * peso) / 100;
    const double altoDoble = (gramos / 0.68 + 0.085 * peso) / 100;
    // litros × porcentaje is checked as well, because tiempoEspera formats it.
    if (!finitos({gramos, bajo, altoDoble, litros * porcentaje}) || !num::EsFinito(num::Simple(altoDoble))) {
        r.error = TextoSinResultado();
        return r;
    }
    // The high bound is converted with num::Simple, while the low bound stays a double. Each bound
    // is raised to zero separately.
    float alto = num::Simple(altoDoble);
    if (bajo < 0)
        bajo = 0;
    if (alto < 0)
        alto = 0;
    r.nivel = num::Formato(bajo, QStringLiteral("0.00")) + u'-' + num::FormatoSimple(alto, QStringLiteral("0.00"));
    r.tiempo = tiempoEspera(litros, porcentaje);
    return r;
}

// Text that num::LeerSimple cannot read counts as a strength of 0.
float LeerGrados(const QString& grados) { return num::LeerSimple(grados).value_or(0.0f); }

// The entries' order must match the CampoCab enum, because ComprobarCabecera and CabeceraMultas
// index the fields by that position.
const QList<CampoCabecera>& CamposCabecera()
{
    static const QList<CampoCabecera> c{
        {"txtOrganismoSancionador", "Organismo sancionador:",
         "Organismo o institucion que emite la multa, por norma general trafico o ayuntamientos",
         "Le falta rellenar el campo Organismo Sancionador.", 0},
        {"txtDepartamentoSancionador", "Departamento sancionador", "Departamento encargado de las sanciones emitidas",
         "Le falta rellenar el campo Departamento Sancionador.", 0},
        {"txtDireccionOrganismoSancionador", "Dirección", "Dirección postal, calle, numero, piso y letra",
         "Le falta rellenar el campo Direccion Organismo Sancionador.", 0},
        {"txtCPOrganismoSancionador", "C.P", "Código Postal", "Le falta rellenar el campo CP Organismo Sancionador.", 0},
        {"txtMunicipioOrganismoSancionador", "Municipio", "Municipio donde este ubicado",
         "Le falta rellenar el campo Municipio Organismo Sancionador.", 0},
        {"txtProvinciaOrganismoSancionador", "Provincia", "Provincia a la que corresponde",
         "Le falta rellenar el campo Provincia Organismo Sancionador.", 0},
        {"txtNumeroExpediente", "Número de expediente", "Número de expediente que figura en la sanción impuesta",
         "Le falta rellenar el campo Numero de Expendiente.", 1},
        {"txtDNIDenunciado", "DNI", "DNI del sancionado", "Le falta rellenar el campo DNI Denunciado.", 1},
        {"txtNombreDenunciado", "Nombre denunciado", "Nombre de la persdona qeu figura en la denuncia",
         "Le falta rellenar el campo Nombre Denunciado.", 1},
        {"txtDireccionDenunciado", "Dirección", "Dirección postal, calle, numero, piso y letra",
         "Le falta rellenar el campo Direccion Denunciado.", 1},
        {"txtCPDenunciado", "C.P", "Código Postal", "Le falta rellenar el campo CP Denunciado.", 1},
        {"txtMunicipioDenunciado", "Municipio", "Municipio donde este ubicado",
         "Le falta rellenar el campo MunicipioDenunciado.", 1},
        {"txtProvinciaDenunciado", "Provincia", "Provincia a la que corresponde",
         "Le falta rellenar el campo Provincia Denunciado.", 1},
        {"txtVehiculoMarca", "Marca", "Marca del vehículo", "Le falta rellenar el campo Vehiculo Marca.", 2},
        {"txtVehiculoModelo", "Modelo", "Modelo, no hace falta incluir datos como nivel de equipamiento y cilindrada",
         "Le falta rellenar el campo Vehiculo Modelo.", 2},
        {"txtVehiculoColor", "Color", "Color del vehículo", "Le falta rellenar el campo Vehiculo Color.", 2},
        {"txtVehiculoMatricula", "Matricula", "Martricula", "Le falta rellenar el campo Vehiculo Matricula.", 2},
    };
    return c;
}

// textos.value(i) gives an empty string beyond the list's end, so a list that is too short reports
// its first missing field. For example, sixteen filled texts report the Matricula message. Colour
// and the two provinces are required here, though the letter never writes them.
QString ComprobarCabecera(const QStringList& textos)
{
    const QList<CampoCabecera>& c = CamposCabecera();
    for (int i = 0; i < c.size(); ++i)
        if (textos.value(i).isEmpty())
            return c.at(i).mensaje;
    return QString();
}

// A function-local static: it is built on the first call, and every caller shares the same header.
CabeceraMultas& cabeceraMultas()
{
    static CabeceraMultas c;
    return c;
}

QString NombreDiaSemana(const QDate& d)
{
    static const char* const dias[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the − 1. An invalid date gives "".
    return d.isValid() ? QString::fromUtf8(dias[d.dayOfWeek() - 1]) : QString();
}

QString NombreMes(const QDate& d)
{
    static const char* const meses[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // month runs from 1 to 12, hence the − 1. An invalid date gives "".
    return d.isValid() ? QString::fromUtf8(meses[d.month() - 1]) : QString();
}

QString ComponerRecurso(const CabeceraMultas& c, const QString& cuerpo, const QDate& fecha)
{
    // Each line ends in CRLF. The blank lines separate the address block, the addressee, the
    // statement, the body and the closing.
    const QString crlf = QStringLiteral("\r\n");
    QString t = crlf;
    // Six tabs push the case-number line towards the right margin.
    t += QString(6, u'\t') + QStringLiteral("Número de expediente: ") + c.campo(NumeroExpediente) + crlf;
    t += c.campo(OrganismoSancionador) + crlf;
    t += c.campo(DepartamentoSancionador) + crlf;
    t += c.campo(DireccionOrganismoSancionador) + crlf;
    t += c.campo(CPOrganismoSancionador) + QStringLiteral(" - ") + c.campo(MunicipioOrganismoSancionador) + crlf + crlf;
    t += QStringLiteral("AL JEFE DE ") + c.campo(DepartamentoSancionador) + crlf + crlf;
    t += c.campo(NombreDenunciado) + QStringLiteral(", mayor de edad, con nºNIF ") + c.campo(DNIDenunciado) +
         QStringLiteral(", vehículo marca ") + c.campo(VehiculoMarca) + u' ' + c.campo(VehiculoModelo) +
         QStringLiteral(" y matricula ") + c.campo(VehiculoMatricula) +
         QStringLiteral(", y domicilio para notificaciones en ") + c.campo(DireccionDenunciado) + QStringLiteral(", de ") +
         c.campo(MunicipioDenunciado) + u'(' + c.campo(CPDenunciado) +
         QStringLiteral(") ante este órgano comparece y como mejor proceda en Derecho DIGO:") + crlf + crlf;
    t += cuerpo + crlf + crlf;
    // The closing reads the town of the person fined, then the day name, day number, month name
    // and year from `fecha`, all in Spanish.
    t += QStringLiteral("En ") + c.campo(MunicipioDenunciado) + QStringLiteral(" a ") + NombreDiaSemana(fecha) +
         QStringLiteral(", ") + QString::number(fecha.day()) + QStringLiteral(" de ") + NombreMes(fecha) +
         QStringLiteral(" de ") + QString::number(fecha.year()) + u'.' + crlf;
    t += QStringLiteral("Firmado: ") + c.campo(NombreDenunciado) + crlf + crlf;
    return t;
}

} // namespace kov::guias
