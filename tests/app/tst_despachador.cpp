// The process dispatcher: every number from below 1 to above 211 against the
// table of actions, the link lines against the keys they show, and the
// refusals.
#include "Entorno.h"
#include "GuionShell.h"

#include "app/Categorias.h"
#include "app/Principal.h"
#include "app/Procesos.h"
#include "base/Enlaces.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"

#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using kov::app::Principal;
using kovshell::kNavegador;

namespace {

// The actions, written from the table of process numbers: "n K target" or
// "a-b L first-key" for a run of links (V window, L link, W fixed opener,
// P procedure, M message).
const char* const kOraculo[] = {
    "1 V Molvane", "2 V HistoricoConsumos", "3 V UtilesBaseDatos", "4 V SimuladorCredito",
    "5 V SimuladorCredito2", "6 V SimuladorInteres", "7 V SimuladorConsumoMedio", "8 V Editor",
    "9 V Calculadora", "10 V EuroCalculadora", "11-18 L web01", "19 W AbrirWebAplicacion", "20 W AbrirWebPortal",
    "21 W AbrirWebCarburantes", "22 V EnviarEmail", "23 V Ayuda", "24 V BetaTesters", "25 V Recomendaciones",
    "26 V HistoricoMantenimiento", "27 V AcercaDe", "28-29 L web09", "30 P MostrarDatosCoches",
    "31 P ProcesoActualizar", "33 V PotenciaFiscal", "34 V RelacionPesoPotencia", "35 V Buscadores",
    "36 V BuscadorCoches", "37 L foro01", "38-40 L foro03", "41 L foro02", "42 L chat01", "43 L chat03",
    "45 V HistoricoAvisos", "46 V HistoricoRutas", "47 V Pruebas", "48 L foro14", "49 V SQL_Directo",
    "50 V SQL_Asistente", "51 V Colaboradores", "52 V Soporte", "53 L foro06", "54 V OBD_Codigos",
    "55 M Modulo en fase de implementación.", "56 W AbrirWebRed", "57 V HistoricoSegurosImpuestos", "58 V Curvas",
    "59 V KmPagado", "60 V HistoricoKmPag", "61 V HistoricoPeajes", "62 V HistoricoOtaParking",
    "63 V InformeHistoricos", "64-83 L seguro01", "84 V RelacionesMarchas", "85 V ConsumoParcial", "86 V PiezasMal",
    "87 V CalculosRendimiento", "88 W AbrirWebModelo", "89 V HistoricoGastosVarios", "90 V SOSViaje",
    "91 V ConsumoMedioGenerico", "92-111 L marca01", "112 L chat04", "113 L foro07", "114 V DistanciaGasto",
    "115 V NomenclaturaNumVer", "116 V Garantia", "117 L chat02", "118-127 L web11", "128 V Telefonos",
    "129-131 L chat05", "132-133 L foro08", "134 L chat08", "135-138 L foro10", "139-150 L web21",
    "151-154 L web37", "155 L web33", "156 V Alcoholimetro", "157-176 L marca21", "177-196 L seguro21",
    "197 V PruebasPropias", "198 V Mecanico", "199 V CalculoNeumaticos", "200 V Compatibilidad",
    "201 V ComparativaRendimientos", "202 P AccesoAsesorMultas", "203 V EvolCombus", "204 V HistoricoTuning",
    "205 V MiniGes", "206 V HistoricoTelefono", "207 V Glosario", "208 V AsesorCompra", "209 V PrimerosAuxilios",
    "210 V EstadoCarreteras", "211 V Mentiras100",
};

struct Esperado {
    // Defaults to 'X', a kind no table row uses, so a number missing from the table comes back
    // from QHash::value with this kind and cadaNumero expects the invalid-process message for it.
    QChar tipo = u'X';
    QString destino;
};

// Expands kOraculo into one entry per process number. Field 0 is the number or range, and the
// first character of field 1 is the kind. Everything from field 2 on is the target, so a message
// with blanks, such as row 55, stays whole. Numbers that no row names get no entry: 32, 44, and
// all below 1 or above 211.
QHash<int, Esperado> oraculo()
{
    QHash<int, Esperado> t;
    for (const char* fila : kOraculo) {
        const QString s = QString::fromUtf8(fila);
        const QString numeros = s.section(u' ', 0, 0);
        const QChar tipo = s.section(u' ', 1, 1).at(0);
        const QString destino = s.section(u' ', 2);
        const int a = numeros.section(u'-', 0, 0).toInt();
        // A single number gives a one-element range, with a equal to b.
        const int b = numeros.contains(u'-') ? numeros.section(u'-', 1).toInt() : a;
        for (int n = a; n <= b; ++n) {
            QString d = destino;
            if (tipo == u'L') {
                // Keys of a run follow each other.
                const int i = static_cast<int>(d.indexOf(QRegularExpression(QStringLiteral("\\d"))));
                // The key's two-digit suffix is advanced by the offset within the run and padded
                // again. In "157-176 L marca21", n = 176 gives 21 + 19 = 40, so "marca40", while n
                // = 157 keeps "marca21".
                d = d.left(i) + QStringLiteral("%1").arg(d.mid(i).toInt() + (n - a), 2, 10, QLatin1Char('0'));
            }
            t.insert(n, Esperado{tipo, d});
        }
    }
    return t;
}

// The other subsystems' windows that the dispatcher and the main window
// open, with the caption each is to carry.
const char* const kVentanasAjenas[][2] = {
    {"AvisosMantenimiento", "Avisos de mantenimiento"},
    {"HistoricoConsumos", "Histórico de consumos"},
    {"HistoricoMantenimiento", "Histórico de mantenimientos"},
    {"HistoricoAvisos", "Histórico de avisos"},
    {"InformeHistoricos", "Informe de históricos"},
    {"EvolCombus", "Evolución coste combustible"},
    {"HistoricoSegurosImpuestos", "Histórico de seguros e impuestos"},
    {"HistoricoKmPag", "Histórico Kilometraje Pagado"},
    {"HistoricoPeajes", "Histórico de peajes"},
    {"HistoricoOtaParking", "Histórico de Ota/Parking"},
    {"HistoricoGastosVarios", "Histórico de Gastos Varios"},
    {"HistoricoTuning", "Histórico de Tuning"},
    {"HistoricoTelefono", "Historico de facturas de teléfono"},
    {"HistoricoRutas", "Histórico de rutas"},
    {"Pruebas", "Banco de pruebas "},
    {"PruebasPropias", "Base de datos de pruebas propias"},
    {"ComparativaRendimientos", "Comparativa rendimientos"},
    {"RelacionesMarchas", "Relaciones de marchas"},
    {"CalculoNeumaticos", "Calculo neumaticos"},
    {"CalculosRendimiento", "Calculos de Rendimientos"},
    {"PotenciaFiscal", "Calculo de la potencia fiscal"},
    {"RelacionPesoPotencia", "Relacion peso-potencia"},
    {"Curvas", "Curvas de potencia"},
    {"SimuladorCredito", "Simulador Credito"},
    {"SimuladorCredito2", "Simulador Importe Disponible"},
    {"SimuladorInteres", "Simulador inversión"},
    {"SimuladorConsumoMedio", "Simulador Consumo Medio"},
    {"ConsumoMedioGenerico", "Consumo medio genérico"},
    {"ConsumoParcial", "Calculo consumo parcial"},
    {"DistanciaGasto", "Distancia y Gasto en viaje"},
    {"KmPagado", "Rentabilidad kilometraje pagado"},
    {"Calculadora", "Calculadora"},
    {"EuroCalculadora", "EuroCalculadora"},
    {"Editor", "Editor"},
    {"Glosario", "Glosario de términos"},
    {"PrimerosAuxilios", "Primeros auxilios"},
    {"SOSViaje", "SOS Viaje"},
    {"Mentiras100", "100 Mentiras del Automóvil"},
    {"Mecanico", "Mecanico virtual"},
    {"PiezasMal", "Piezas en mal estado"},
    {"Telefonos", "Teléfonos"},
    {"EstadoCarreteras", "Estado de las Carreteras"},
    {"Alcoholimetro", "Test de Alcohol en Sangre"},
    {"OBD_Codigos", "Códigos EOBD/OBD2"},
    {"AsesorCompra", "Asesor de compra"},
    {"Multas", "Asesor y recursos de multas"},
    {"CopiaHacer", "Hacer copia de seguridad"},
    {"CopiaRestaurar", "Restaurar Copia"},
    {"VerLog", "Ver log"},
    {"UtilesBaseDatos", "Utiles bases de datos"},
    {"MiniGes", "Mini Gestión de BD"},
    {"SQL_Asistente", "Asistente de busquedas SQL"},
    {"SQL_Directo", "SQL Directo"},
    {"Actualizar", "Buscar Actualizaciones"},
    {"EnviarEmail", "Enviar Email"},
    {"Buscadores", "Buscadores"},
    {"BuscadorCoches", "Buscador de coches"},
};

// The windows registered by the program itself, before the test puts
// stand-ins in their place: name and caption.
QHash<QString, QString>& registradasDeVerdad()
{
    // Filled once by initTestCase and kept for the whole run as a function-local static. Later
    // test functions therefore still see the registry as it was before registrarSimuladas.
    static QHash<QString, QString> r;
    return r;
}

// Gives the address each of the five fixed openers (kind 'W') is expected to pass to the browser;
// any other name gives an empty string. The hash is built on the first call.
QString direccionFija(const QString& abridor)
{
    static const QHash<QString, QString> d = {
        {QStringLiteral("AbrirWebAplicacion"), kov::DireccionWebAplicacion()},
        {QStringLiteral("AbrirWebPortal"), kov::DireccionWebPortal()},
        {QStringLiteral("AbrirWebCarburantes"), kov::DireccionWebCarburantes()},
        {QStringLiteral("AbrirWebRed"), kov::DireccionWebRed()},
        {QStringLiteral("AbrirWebModelo"), kov::DireccionWebModelo()},
    };
    return d.value(abridor);
}

// The address llenarEnlaces stores for a key, so the link tests can predict the browser argument
// from the key alone.
QString direccionDe(const QString& clave) { return QStringLiteral("https://enlaces.prueba/") + clave; }

// Every key of the link table with an address of its own.
void llenarEnlaces()
{
    auto& filas = kov::estado().DatosUrl;
    // Resets the whole link table to FilasDatosUrl empty rows first, so every row past the 160
    // written below stays blank.
    filas.assign(kov::EstadoAplicacion::FilasDatosUrl, kov::FilaUrl{});
    int i = 0;
    const struct {
        const char* prefijo;
        int cuantas;
    } familias[] = {{"web", 40}, {"foro", 20}, {"chat", 20}, {"marca", 40}, {"seguro", 40}};
    for (const auto& f : familias)
        for (int k = 1; k <= f.cuantas; ++k) {
            // Two-digit zero-padded suffix: k = 5 gives "web05", matching the keys kOraculo
            // expands to.
            const QString clave = QString::fromLatin1(f.prefijo) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            // Caption and detail both carry the key, which lets lineasDeEnlaces read the key back
            // from a line's text and predict its tooltip.
            filas[static_cast<size_t>(i++)] =
                kov::FilaUrl{clave, QStringLiteral("Título ") + clave, QStringLiteral("Detalle ") + clave, direccionDe(clave)};
        }
}

// Names passed to registrarSimuladas: the four windows DatosCoches, ErrorBD, Actualizar and
// Multas, which no 'V' row names, plus every 'V' target of the table.
QStringList nombresVentanas()
{
    QStringList out{QStringLiteral("DatosCoches"), QStringLiteral("ErrorBD"), QStringLiteral("Actualizar"),
                    QStringLiteral("Multas")};
    for (const auto& e : oraculo())
        if (e.tipo == u'V')
            out << e.destino;
    return out;
}

// Shared setup that each dispatching test runs after creating its kovtest::Entorno and before
// building Principal, so the dispatcher finds every link key with an address and the launchers
// prepared.
void prepararEstado()
{
    llenarEnlaces();
    kovshell::prepararLanzadores();
    auto& st = kov::estado();
    st.Configuracion.LogActivo = st.Configuracion.LogErrorActivo = -1;
}

} // namespace

// QTest runs initTestCase first, then the other slots in declaration order, each data-driven one
// once per row of its _data function.
class TstDespachador : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nombresDeVentanas();
    void cadaNumero_data();
    void cadaNumero();
    void recuentos();
    void lineasDeEnlaces_data();
    void lineasDeEnlaces();
    void lineasSinProceso();
    void numerosDeLasLineas();
    void claveAusente();
    void sinAccesoInternet();
    void asesorMultasEnModoAvanzado();
};

void TstDespachador::initTestCase()
{
    // The real names and captions are recorded before registrarSimuladas registers replacements
    // under the same names. With these two steps reversed, nombresDeVentanas would check the
    // replacements instead.
    for (const QString& n : kov::ui::RegistroVentanas::nombres())
        registradasDeVerdad().insert(n, kov::ui::RegistroVentanas::titulo(n));
    kovshell::registrarSimuladas(nombresVentanas());
}

// Every window that the dispatcher and the main window open by name: each
// one built so far is registered under exactly that name (no near miss in
// case) with its caption, and every name opened is one of the table's.
void TstDespachador::nombresDeVentanas()
{
    QHash<QString, QString> titulos;
    for (const auto& v : kVentanasAjenas)
        titulos.insert(QString::fromLatin1(v[0]), QString::fromUtf8(v[1]));
    QStringList abiertas;
    for (const auto& e : oraculo())
        if (e.tipo == u'V')
            abiertas << e.destino;
    // A name can appear twice here, once from the table and once from kVentanasAjenas; checking it
    // twice is harmless.
    for (const QString& n : abiertas + titulos.keys()) {
        // A registered name that equals n ignoring case must equal it exactly. "historicoconsumos"
        // registered against "HistoricoConsumos" fails, while unrelated names pass on the first
        // test.
        for (auto it = registradasDeVerdad().cbegin(); it != registradasDeVerdad().cend(); ++it)
            QVERIFY2(it.key().compare(n, Qt::CaseInsensitive) != 0 || it.key() == n,
                     qPrintable(it.key() + QStringLiteral(" / ") + n));
        // Captions are compared only for names that are both in kVentanasAjenas and registered, so
        // a window not yet built is skipped rather than failed.
        if (titulos.contains(n) && registradasDeVerdad().contains(n))
            QCOMPARE(registradasDeVerdad().value(n), titulos.value(n));
    }
    // The shell's own windows and those of the calculator and the settings
    // are there already.
    for (const char* n : {"Molvane", "Ayuda", "AcercaDe", "BetaTesters", "Colaboradores", "Recomendaciones",
                          "Compatibilidad", "Soporte", "Garantia", "NomenclaturaNumVer", "Configurar", "Configurar2",
                          "Registro", "Registrar", "pwdAdmin", "AceptarCondiciones", "ComprobarPassword", "ErrorBD"})
        QVERIFY2(registradasDeVerdad().contains(QString::fromLatin1(n)), n);
}

void TstDespachador::cadaNumero_data()
{
    QTest::addColumn<int>("numero");
    // -1 to 212 covers every assigned number plus 0, -1 and 212 just outside the range; the two
    // rows below add the 16-bit extremes.
    for (int n = -1; n <= 212; ++n)
        QTest::addRow("%d", n) << n;
    QTest::addRow("32767") << 32767;
    QTest::addRow("-32768") << -32768;
}

void TstDespachador::cadaNumero()
{
    QFETCH(int, numero);
    // Everything is built, in this order, before EjecutaProceso. The call then sees the prepared
    // link table, and its effects land in guion and entorno.
    kovtest::Entorno entorno;
    prepararEstado();
    kovshell::Guion guion;
    Principal p;
    p.EjecutaProceso(numero);
    // A number with no table entry yields the default Esperado, kind 'X'.
    const Esperado e = oraculo().value(numero);
    const auto& dlg = entorno.dialogos();
    const QChar tipo = e.tipo;
    // A window row must open exactly that one window and nothing else.
    if (tipo == u'V') {
        QCOMPARE(guion.abiertas, QStringList{e.destino});
        QVERIFY(dlg.mensajes.isEmpty());
        QVERIFY(dlg.programas.isEmpty());
    } else if (tipo == u'L') {
        QVERIFY(guion.abiertas.isEmpty());
        // A link row launches the browser once with the address llenarEnlaces gave the key: for 13
        // that is direccionDe("web03").
        QCOMPARE(dlg.programas, QList<QStringList>{(QStringList{kNavegador, direccionDe(e.destino)})});
        QVERIFY(dlg.mensajes.isEmpty());
    } else if (tipo == u'W') {
        QCOMPARE(dlg.programas, QList<QStringList>{(QStringList{kNavegador, direccionFija(e.destino)})});
        QVERIFY(dlg.mensajes.isEmpty());
    } else if (tipo == u'P') {
        QVERIFY(dlg.programas.isEmpty());
        if (e.destino == QLatin1String("MostrarDatosCoches"))
            // The catalogue opener itself: the database is there.
            QCOMPARE(guion.abiertas, QStringList{QStringLiteral("DatosCoches")});
        else if (e.destino == QLatin1String("ProcesoActualizar")) {
            QCOMPARE(guion.abiertas, QStringList{QStringLiteral("Actualizar")});
            QVERIFY(!kov::estado().BusquedaAutomatica);
        } else {
            QVERIFY(guion.abiertas.isEmpty());
            QCOMPARE(dlg.textosMensajes(), QStringList{QStringLiteral("Opción no disponible por el momento.")});
        }
    } else {
        // Kind 'M' (only 55) and kind 'X' both expect a single message box with the application
        // title and only an Aceptar button. 'M' carries its table text, 'X' the invalid-process
        // text.
        const QString texto = tipo == u'M' ? e.destino : kov::app::TextoProcesoNoValido();
        QVERIFY(guion.abiertas.isEmpty());
        QVERIFY(dlg.programas.isEmpty());
        QCOMPARE(dlg.mensajes.size(), 1);
        QCOMPARE(dlg.mensajes.first().texto, texto);
        QCOMPARE(dlg.mensajes.first().titulo, kov::ui::tituloAplicacion());
        QCOMPARE(dlg.mensajes.first().botones, kov::ui::Botones::Aceptar);
    }
    // The dispatcher itself logs nothing.
    QVERIFY(entorno.log().isEmpty());
}

void TstDespachador::recuentos()
{
    QHash<kov::app::TipoAccion, int> cuenta;
    QSet<QString> claves;
    // Asks AccionDeProceso directly, without Principal, for 1 to 211. The six counts below add up
    // to 211: 61 + 139 + 5 + 3 + 1 + 2.
    for (int n = 1; n <= 211; ++n) {
        const auto& a = kov::app::AccionDeProceso(n);
        cuenta[a.tipo] += 1;
        // Each link key may belong to one number only; a second number on the same key fails and
        // reports that key.
        if (a.tipo == kov::app::TipoAccion::Enlace) {
            QVERIFY2(!claves.contains(a.destino), qPrintable(a.destino));
            claves.insert(a.destino);
        }
    }
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Ventana), 61);
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Enlace), 139);
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Web), 5);
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Procedimiento), 3);
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Mensaje), 1);
    // Matches the two gaps in kOraculo, 32 and 44.
    QCOMPARE(cuenta.value(kov::app::TipoAccion::Ninguna), 2);
}

void TstDespachador::lineasDeEnlaces_data()
{
    QTest::addColumn<int>("pagina"); // 0 Webs .. 7 Seguros 2
    const char* nombres[] = {"Webs 1", "Webs 2", "Foros", "Chats", "Marcas 1", "Marcas 2", "Seguros 1", "Seguros 2"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(nombres[i]) << i;
}

// Each link line opens the very key it shows, the address its tooltip
// announces; a line carrying 0 opens nothing and shows nothing.
void TstDespachador::lineasDeEnlaces()
{
    QFETCH(int, pagina);
    kovtest::Entorno entorno;
    prepararEstado();
    Principal p;
    // Page 0 to 7 is added to the value of Webs, so the eight categories from Webs to Seguros 2
    // must be consecutive in IdCategoria.
    const auto id = static_cast<kov::app::IdCategoria>(static_cast<int>(kov::app::IdCategoria::Webs) + pagina);
    p.MostrarCategoria(id);
    for (int n = 1; n <= 20; ++n) {
        // Both records are cleared before each line, so the checks see only that line's click.
        entorno.dialogos().programas.clear();
        entorno.dialogos().mensajes.clear();
        QPushButton* linea = p.linea(n);
        // Everything after the first blank: "Título web03" gives "web03", and an empty line gives
        // an empty key.
        const QString clave = linea->text().section(u' ', 1);
        if (p.procesoLinea(n) != 0) {
            QVERIFY(linea->text().startsWith(QStringLiteral("Título ")));
            // The tooltip has the same form that DescripcionUrl returns: detail, " - ", address.
            QCOMPARE(linea->toolTip(),
                     QStringLiteral("Detalle ") + clave + QStringLiteral(" - ") + direccionDe(clave));
        }
        linea->click();
        if (p.procesoLinea(n) == 0) {
            // Nothing to open: the line shows no caption.
            QVERIFY(linea->text().isEmpty() && linea->toolTip().isEmpty());
            QVERIFY(entorno.dialogos().programas.isEmpty());
            // A click on an empty line shows the invalid-process text, the same one cadaNumero
            // expects for 0.
            QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{kov::app::TextoProcesoNoValido()});
        } else {
            QCOMPARE(entorno.dialogos().programas,
                     QList<QStringList>{(QStringList{kNavegador, direccionDe(clave)})});
        }
    }
}

void TstDespachador::lineasSinProceso()
{
    kovtest::Entorno entorno;
    prepararEstado();
    kovshell::Guion guion;
    // One Principal switches through six categories. In each, exactly the listed lines carry
    // process 0, and each of them answers a click with the invalid-process message.
    Principal p;
    const struct {
        kov::app::IdCategoria id;
        QList<int> vacias;
    } casos[] = {
        {kov::app::IdCategoria::Gestion, {7}},
        {kov::app::IdCategoria::Historicos, {12, 13, 14, 15, 16, 17, 18}},
        {kov::app::IdCategoria::Ayuda, {6, 14, 17, 19}},
        {kov::app::IdCategoria::Webs2, {14, 15, 16}},
        {kov::app::IdCategoria::Foros, {15, 16, 17, 18, 19, 20}},
        {kov::app::IdCategoria::Chats, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const auto& c : casos) {
        p.MostrarCategoria(c.id);
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(p.procesoLinea(n) == 0, c.vacias.contains(n));
        for (int n : c.vacias) {
            entorno.dialogos().mensajes.clear();
            p.linea(n)->click();
            QCOMPARE(entorno.dialogos().textosMensajes(), QStringList{kov::app::TextoProcesoNoValido()});
        }
    }
    // After all the clicks, no window was opened and no program launched.
    QVERIFY(guion.abiertas.isEmpty());
    QVERIFY(entorno.dialogos().programas.isEmpty());
}

// Every assigned number sits on exactly one line, except 56 and 88, which
// no line carries.
void TstDespachador::numerosDeLasLineas()
{
    kovtest::Entorno entorno;
    QHash<int, int> veces;
    // Walks every category from value 0 through Seguros2 with CrearCategoria, without building a
    // window. It counts how many lines carry each process number, leaving out lines with 0.
    for (int c = 0; c <= static_cast<int>(kov::app::IdCategoria::Seguros2); ++c) {
        const auto cat = kov::app::CrearCategoria(static_cast<kov::app::IdCategoria>(c));
        for (const auto& l : cat.lineas)
            if (l.proceso != 0)
                veces[l.proceso] += 1;
    }
    for (int n = 1; n <= 211; ++n) {
        const bool asignado = kov::app::AccionDeProceso(n).tipo != kov::app::TipoAccion::Ninguna;
        // 56 and 88 are the fixed openers AbrirWebRed and AbrirWebModelo in kOraculo; unassigned
        // numbers also count zero.
        const int esperado = (!asignado || n == 56 || n == 88) ? 0 : 1;
        QVERIFY2(veces.value(n) == esperado, qPrintable(QString::number(n)));
    }
}

void TstDespachador::claveAusente()
{
    kovtest::Entorno entorno;
    prepararEstado();
    // Empties every row after prepararEstado, so chat01, the key of 42, has no address.
    kov::estado().DatosUrl.assign(kov::EstadoAplicacion::FilasDatosUrl, kov::FilaUrl{});
    Principal p;
    p.EjecutaProceso(42);
    // The empty address goes on unchanged: the browser alone.
    QCOMPARE(entorno.dialogos().programas, QList<QStringList>{QStringList{kNavegador}});
    // A key edited to keep its caption but lose its address shows no line,
    // whatever its process.
    kov::estado().DatosUrl[0] = kov::FilaUrl{QStringLiteral("chat01"), QStringLiteral("Canal"),
                                             QStringLiteral("Sin página"), QString()};
    kov::estado().DatosUrl[1] = kov::FilaUrl{QStringLiteral("chat02"), QStringLiteral("Otro canal"),
                                             QStringLiteral("Con página"), direccionDe(QStringLiteral("chat02"))};
    p.PonerLineasChats();
    QCOMPARE(p.linea(1)->text(), QString());
    QCOMPARE(p.linea(1)->toolTip(), QString());
    // The line text is the row's caption as stored. Here it has no key, unlike the captions
    // llenarEnlaces writes.
    QCOMPARE(p.linea(2)->text(), QStringLiteral("Otro canal"));
}

void TstDespachador::sinAccesoInternet()
{
    kovtest::Entorno entorno;
    prepararEstado();
    // With internet access off, every number below that would reach the network is refused before
    // anything is launched.
    kov::estado().Configuracion.AccesoInternet = 0;
    kovshell::Guion guion;
    Principal p;
    // Links 11 and 196, the five fixed openers 19, 20, 21, 56 and 88, and 31, which otherwise
    // opens Actualizar, all give the same error text.
    for (int n : {11, 19, 20, 21, 56, 88, 196, 31}) {
        entorno.dialogos().mensajes.clear();
        p.EjecutaProceso(n);
        QCOMPARE(entorno.dialogos().textosMensajes(),
                 QStringList{QStringLiteral("ERROR: Acceso a internet no activado en la configuración del programa.")});
    }
    QVERIFY(entorno.dialogos().programas.isEmpty());
    QVERIFY(guion.abiertas.isEmpty());
    // The refusal goes to a message box only; nothing is logged.
    QVERIFY(entorno.log().isEmpty());
}

void TstDespachador::asesorMultasEnModoAvanzado()
{
    kovtest::Entorno entorno;
    prepararEstado();
    // ModoAvanzado turns 202 from the unavailability message seen in cadaNumero into opening the
    // Multas window.
    kov::estado().ModoAvanzado = true;
    kovshell::Guion guion;
    Principal p;
    p.EjecutaProceso(202);
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("Multas")});
}

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TstDespachador)
#include "tst_despachador.moc"
