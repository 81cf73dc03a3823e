/*
 * Turns each car's typed cut-off rpm and per-gear speeds at 1000 rpm into per-gear speeds at the
 * cut-off, and builds text lines and report grids from the same texts. CalcularCoche writes the
 * velCorte labels that ComprobarErrores checks and that the power report's grid reads back, so
 * that grid shows dashes wherever a result label does not read as a number. DatosInforme holds
 * each report's fixed texts and column count, RejillaVacia and RejillaCoche size their grids by
 * it, and LineasInformeMarchas flattens two grids into lines. The only mutable state is the car
 * choice kept behind CochesInformeRelaciones.
 */
#include "vehicle/core/Marchas.h"

#include "base/Numeros.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace kov::vehiculo {

namespace {

// A single space stands for a blank line in every list built here, in the file and the printout
// alike.
const QString kBlanco = QStringLiteral(" ");
const QChar kTab = u'\t';

bool esNumero(const QString& t) { return num::LeerDoble(t).has_value(); }

// Appends twelve lines for one car: title, blank, description, rpm, blank, column header, blank,
// the five gears, blank. For the file each label is followed by a TAB and the gear columns are
// split by two TABs. For the printout a label runs straight into its value and one TAB splits the
// gear columns.
void bloqueCoche(QStringList& l, const QString& titulo, const CocheMarchas& c, bool fichero)
{
    const QString sep = fichero ? QString(kTab) : QString();
    const QString sepGear = fichero ? QStringLiteral("\t\t") : QString(kTab);
    l << titulo << kBlanco;
    l << QStringLiteral("Descripción:") + sep + c.descripcion;
    l << QStringLiteral("RPM al corte:") + sep + c.rpmCorte;
    l << kBlanco << QStringLiteral("Marchas\tV. 1000rpm\tV. Corte") << kBlanco;
    for (int g = 0; g < kMarchas; ++g)
        l << TextoMarcha(g + 1) + sepGear + c.vel[g] + sepGear + c.velCorte[g];
    l << kBlanco;
}

// Three heading lines plus twelve per car, 27 in all; fichero only switches the spacing.
QStringList lineasMarchas(const CocheMarchas& c1, const CocheMarchas& c2, bool fichero)
{
    QStringList l{QStringLiteral("Relaciones de marchas"), kBlanco, kBlanco};
    bloqueCoche(l, QStringLiteral("Coche 1"), c1, fichero);
    bloqueCoche(l, QStringLiteral("Coche 2"), c2, fichero);
    return l;
}

// Converts each literal from UTF-8, keeping the five speeds in gear order.
EjemploMarchas ej(const char* casilla, const char* descripcion, const char* rpm, const char* v1, const char* v2,
                  const char* v3, const char* v4, const char* v5)
{
    return {QString::fromUtf8(casilla),
            QString::fromUtf8(descripcion),
            QString::fromUtf8(rpm),
            {QString::fromUtf8(v1), QString::fromUtf8(v2), QString::fromUtf8(v3), QString::fromUtf8(v4),
             QString::fromUtf8(v5)}};
}

// Column header of a report grid: rpm (1000..7000 by 500) or km/h (20..220 by 20).
int valorColumna(InformeMarchas informe, int columna)
{
    // The speed grid's 14 columns give 1000 at column 1 up to 7000 at column 13. The power grid's
    // 12 columns give 20 up to 220. Column 0 holds the gear caption, so no header is asked for it.
    return informe == InformeMarchas::Velocidades ? 500 * (columna + 1) : 20 * columna;
}

// Speed of one gear at `rpm` when the cut-off allows it.
QString celdaVelocidad(int rpm, std::optional<float> s, std::optional<double> corte)
{
    // A dash when either text does not read or the cut-off lies below this column's rpm. A column
    // equal to the cut-off still gets a figure.
    if (!s || !corte || *corte < rpm)
        return QStringLiteral("-");
    // The factor and the product are each narrowed to single precision. At 3000 rpm a gear doing
    // 7,51 km/h per 1000 rpm gives about 22,5, formatted with no decimals.
    const float f = num::Simple(rpm / 1000.0);
    return num::FormatoSimple(num::Simple(static_cast<double>(f) * static_cast<double>(*s)), QStringLiteral("0"));
}

// Share of the cut-off rpm at `v` km/h in a gear whose cut-off speed is `vc`.
QString celdaPorcentaje(int v, std::optional<double> vc, std::optional<float> rpmc)
{
    // The !(>) form also gives a dash when the comparison is unordered. A speed at or above the
    // gear's cut-off speed gives a dash, and so does a zero cut-off rpm, which keeps the last
    // division away from zero.
    if (!vc || !(*vc > v) || !rpmc || *rpmc == 0.0f)
        return QStringLiteral("-");
    // The rpm cancels out, so the share is v × 100 / vc, rounded through single precision at each
    // step. With vc = 52,57 (7,51 × 7) at 20 km/h, 2000 / 52,57 ≈ 38,04, which is shown as 38%.
    const float n = num::Simple(static_cast<double>(*rpmc) * v);
    const float r = num::Simple(static_cast<double>(n) / *vc);
    const float p = num::Simple(static_cast<double>(num::Simple(static_cast<double>(r) * 100.0)) / *rpmc);
    // An overflowed or not-a-number share is shown as a dash instead of being converted to an
    // integer.
    if (!num::EsFinito(p))
        return QStringLiteral("-");
    return QString::number(num::ACEntero(p)) + u'%';
}

} // namespace

// Appends the ordinal indicator U+00AA to the number.
QString TextoMarcha(int marcha) { return QString::number(marcha) + QChar(0x00AA); }

bool CalcularCoche(CocheMarchas& c)
{
    // An unreadable rpm leaves g at 0, so the tail loop empties all five results and the call
    // answers false.
    const auto rpm = num::LeerDoble(c.rpmCorte);
    int g = 0;
    // The bound keeps rpm / 1000 within float range before it is narrowed; a NaN also fails the
    // comparison.
    if (rpm && std::fabs(*rpm / 1000.0) <= FLT_MAX) {
        const float k = num::Simple(*rpm / 1000.0);
        for (; g < kMarchas; ++g) {
            const auto v = num::LeerDoble(c.vel[g]);
            // The speed stays double and is multiplied by the single-precision factor: 7000 rpm
            // gives k = 7, so 7,51 becomes 52,57. A product that overflows to infinity stops the
            // loop just like an unreadable box.
            const double x = v ? *v * static_cast<double>(k) : 0;
            if (!v || !num::EsFinito(x))
                break;
            c.velCorte[g] = num::Formato(x, QStringLiteral("0.00"));
        }
    }
    // If only gears 1 and 2 read, gears 3 to 5 are cleared and gears 1 and 2 keep their new
    // figures.
    for (int resto = g; resto < kMarchas; ++resto)
        c.velCorte[resto].clear();
    return g == kMarchas;
}

bool ComprobarErrores(const CocheMarchas& c1, const CocheMarchas& c2)
{
    bool error = false;
    // Each car contributes eleven checks: five speeds, five results and its rpm. Once error is
    // set, the short-circuit leaves the remaining texts unread.
    for (const CocheMarchas* c : {&c1, &c2}) {
        for (int g = 0; g < kMarchas; ++g)
            error = error || !esNumero(c->vel[g]) || !esNumero(c->velCorte[g]);
        error = error || !esNumero(c->rpmCorte);
    }
    return error;
}

QStringList LineasFicheroMarchas(const CocheMarchas& c1, const CocheMarchas& c2) { return lineasMarchas(c1, c2, true); }
QStringList LineasImpresionMarchas(const CocheMarchas& c1, const CocheMarchas& c2)
{
    return lineasMarchas(c1, c2, false);
}

// Any number other than 1 gives car 2's example.
CocheMarchas EjemploCalculadora(int coche)
{
    if (coche == 1)
        return {QStringLiteral("Ford Focus 1.6 100cv"), QStringLiteral("7000"),
                {QStringLiteral("7,51"), QStringLiteral("13,92"), QStringLiteral("20,99"), QStringLiteral("28,28"),
                 QStringLiteral("35,35")},
                {}};
    return {QStringLiteral("Ford Focus tdci 115cv"), QStringLiteral("4500"),
            {QStringLiteral("8,92"), QStringLiteral("15,97"), QStringLiteral("24,32"), QStringLiteral("35,51"),
             QStringLiteral("46,39")},
            {}};
}

const QList<EjemploMarchas>& EjemplosMarchas()
{
    // Built on the first call and shared afterwards. The order of these twenty entries fixes the
    // example number used by CocheDeEjemplo. Caption and description differ only for the two Ford
    // Focus 1.6 gearings.
    static const QList<EjemploMarchas> ejemplos{
        ej("Citroen Xsara HDI", "Citroen Xsara HDI", "4500", "8,55", "15,81", "25,74", "35,95", "44,84"),
        ej("Ford Focus TDCI", "Ford Focus TDCI", "4500", "8,92", "15,97", "24,32", "35,51", "46,39"),
        ej("Ford Focus TDDI", "Ford Focus TDDI", "4500", "8,38", "14,98", "24,38", "35,50", "45,51"),
        ej("Peugeot 307 HDI", "Peugeot 307 HDI", "4500", "8,51", "15,72", "25,70", "35,75", "44,75"),
        ej("Renault Megane DCI", "Renault Megane DCI", "4500", "9,00", "16,04", "25,4", "34,6", "45,3"),
        ej("Seat Leon TDI", "Seat Leon TDI", "4500", "9,06", "16,16", "25,19", "35,31", "45,07"),
        ej("Chrysler Neon 1.6", "Chrysler Neon 1.6", "7000", "8,00", "14,29", "20,59", "28,87", "34,58"),
        ej("Chrysler Neon 2.0", "Chrysler Neon 2.0", "7000", "8,88", "15,94", "22,86", "32,05", "38,38"),
        ej("Citroen Xsara 1.6", "Citroen Xsara 1.6", "7000", "7,84", "14,81", "21,00", "27,48", "34,92"),
        ej("Ford Focus 1.6 (cortas)", "Ford Focus 1.6 (rel cortas)", "7000", "7,51", "13,92", "20,99", "28,28",
           "35,35"),
        ej("Ford Focus 1.6 (largas)", "Ford Focus 1.6 (rel largas)", "7000", "8,23", "15,29", "22,99", "30,97",
           "38,96"),
        ej("Ford Focus 1.8", "Ford Focus 1.8", "7000", "8,80", "14,36", "21,66", "29,18", "36,47"),
        ej("Hyundai Elantra 1.6", "Hyundai Elantra 1.6", "7000", "7,77", "13,69", "20,19", "26,48", "33,82"),
        ej("Opel Astra 1.6", "Opel Astra 1.6", "7000", "8,06", "14,06", "21,33", "26,86", "33,80"),
        ej("Peugeot 306 1.6", "Peugeot 306 1.6", "7000", "7,02", "13,27", "18,81", "24,61", "31,29"),
        ej("Renault Megane 1.6", "Renault Megane 1.6", "7000", "8,01", "14,47", "20,39", "26,13", "32,82"),
        ej("Seat Leon 1.6", "Seat Leon 1.6", "7000", "7,91", "14,08", "19,94", "26,52", "32,14"),
        ej("Seat Toledo 1.6", "Seat Toledo 1.6", "7000", "7,88", "14,01", "19,88", "26,40", "32,05"),
        ej("Toyota Avensis 1.6", "Toyota Avensis 1.6", "7000", "7,82", "14,57", "21,17", "28,63", "34,03"),
        ej("Toyota Corolla 1.6", "Toyota Corolla 1.6", "7000", "7,36", "13,71", "19,93", "26,94", "32,03"),
    };
    return ejemplos;
}

CocheMarchas CocheDeEjemplo(int numero)
{
    // numero counts from 1, so it must lie in 1..20 for at(). velCorte starts empty and is left
    // for CalcularCoche to fill.
    const EjemploMarchas& e = EjemplosMarchas().at(numero - 1);
    return {e.descripcion, e.rpmCorte, e.vel, {}};
}

const TipoInformeMarchas& DatosInforme(InformeMarchas informe)
{
    // The fields follow the order of TipoInformeMarchas. The 14 columns are the caption column
    // plus 1000..7000 rpm by 500.
    static const TipoInformeMarchas velocidades{
        QStringLiteral("InformeRelaciones"),
        QStringLiteral("Tabla de velocidades segun marchas y rpm"),
        QStringLiteral("Mostrado informe de relaciones de velocidades segun marcha y rpm"),
        QStringLiteral("Tabla de velocidades segun marchas y rpm"),
        QStringLiteral("Informe de relaciones de marchas"),
        QStringLiteral("InformeRelaciones"),
        14,
        500,
        QStringLiteral("Tabla de velocidades del coche 1"),
        QStringLiteral("Tabla de velocidades del coche 2"),
    };
    // The 12 columns are the caption column plus 20..220 km/h by 20. The width and tooltips are
    // the same as in the speed report.
    static const TipoInformeMarchas potencia{
        QStringLiteral("InformeRelacionesFuerza"),
        QStringLiteral("Informe Porcentaje de Potencia"),
        QStringLiteral("Mostrado informe de relaciones de fuerza "),
        QStringLiteral("Tabla de porcentajes de potencia"),
        QStringLiteral("Informe de porcentaje de potencia."),
        QStringLiteral("InformeRelacionesFuerzas"),
        12,
        500,
        QStringLiteral("Tabla de velocidades del coche 1"),
        QStringLiteral("Tabla de velocidades del coche 2"),
    };
    // Every value other than Velocidades gets the power report.
    return informe == InformeMarchas::Velocidades ? velocidades : potencia;
}

Rejilla RejillaVacia(InformeMarchas informe)
{
    // Six rows, the header row and one per gear, with every cell empty, captions included.
    return Rejilla(kMarchas + 1, QStringList(DatosInforme(informe).columnas, QString()));
}

Rejilla RejillaCoche(InformeMarchas informe, const CocheMarchas& c)
{
    const int columnas = DatosInforme(informe).columnas;
    Rejilla r = RejillaVacia(informe);
    // Row 0 carries the column values; its corner cell [0][0] stays empty.
    for (int col = 1; col < columnas; ++col)
        r[0][col] = QString::number(valorColumna(informe, col));
    for (int g = 1; g <= kMarchas; ++g) {
        r[g][0] = TextoMarcha(g);
        for (int col = 1; col < columnas; ++col) {
            const int valor = valorColumna(informe, col);
            // The speed grid uses the typed speeds at 1000 rpm and the typed cut-off. The power
            // grid uses the computed cut-off speeds, so it depends on CalcularCoche having run.
            // Each cell reads its texts again.
            r[g][col] = informe == InformeMarchas::Velocidades
                            ? celdaVelocidad(valor, num::LeerSimple(c.vel[g - 1]), num::LeerDoble(c.rpmCorte))
                            : celdaPorcentaje(valor, num::LeerDoble(c.velCorte[g - 1]), num::LeerSimple(c.rpmCorte));
        }
    }
    return r;
}

int& CochesInformeRelaciones()
{
    // One value for the whole program, starting at 0; callers write through the returned
    // reference.
    static int coches = 0;
    return coches;
}

// 3 selects both cars; 0 or any other value matches neither.
bool ElegidoCoche(int cochesInforme, int coche) { return cochesInforme == coche || cochesInforme == 3; }

QStringList LineasInformeMarchas(InformeMarchas informe, const Rejilla& coche1, const Rejilla& coche2)
{
    // Three heading lines, then eight per car (title, blank, six grid rows) and a closing blank:
    // 20 lines.
    QStringList l{DatosInforme(informe).primeraLinea, kBlanco, kBlanco};
    const auto bloque = [&l](const QString& titulo, const Rejilla& r) {
        l << titulo << kBlanco;
        for (const QStringList& fila : r) {
            QString linea;
            for (const QString& celda : fila)
                linea += kTab + celda;
            l << linea;
        }
    };
    bloque(QStringLiteral("Coche 1"), coche1);
    bloque(QStringLiteral("Coche 2"), coche2);
    l << kBlanco;
    return l;
}

} // namespace kov::vehiculo
