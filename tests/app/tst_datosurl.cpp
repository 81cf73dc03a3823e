// The delivered link table: every key the program looks up, in the order the
// main window and the road-status window rely on, with usable addresses.
#include "Entorno.h"

#include "app/Categorias.h"
#include "app/Procesos.h"
#include "base/Enlaces.h"
#include "base/Lanzadores.h"
#include "base/BaseDatos.h"

#include <QSqlQuery>
#include <QTest>
#include <QUrl>

namespace {

struct Fila {
    QString clave, titulo, detalle, direccion;
};

QList<Fila> filasTabla()
{
    QList<Fila> out;
    QSqlQuery q(kov::bd::principal());
    if (!q.exec(QStringLiteral("SELECT CLAVE, TITULO, DETALLE, DIRECCION FROM DatosURL ORDER BY rowid")))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return out;
}

QStringList clavesEsperadas()
{
    QStringList out;
    const QList<QPair<QString, int>> grupos = {
        {QStringLiteral("web"), 40},   {QStringLiteral("foro"), 20},   {QStringLiteral("chat"), 20},
        {QStringLiteral("marca"), 40}, {QStringLiteral("seguro"), 40}, {QStringLiteral("estca"), 2},
    };
    for (const auto& [prefijo, cuantas] : grupos)
        for (int i = 1; i <= cuantas; ++i)
            out << prefijo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

class TstDatosUrl : public QObject {
    Q_OBJECT
private slots:
    void clavesEnSuOrden();
    void direccionesWeb();
    void buscadasPorClave();
    void titulosDados();
    void lineasQueLlevanASuSitio();
};

void TstDatosUrl::clavesEnSuOrden()
{
    kovtest::Entorno entorno;
    QStringList claves;
    for (const auto& f : filasTabla())
        claves << f.clave;
    const QStringList esperadas = clavesEsperadas();
    QCOMPARE(esperadas.size(), 162);
    QCOMPARE(claves, esperadas);
    // The road-status window reads estca02 only from the row right after estca01.
    QCOMPARE(claves.indexOf(QStringLiteral("estca02")), claves.indexOf(QStringLiteral("estca01")) + 1);
}

void TstDatosUrl::direccionesWeb()
{
    kovtest::Entorno entorno;
    const auto filas = filasTabla();
    QVERIFY(!filas.isEmpty());
    int conDireccion = 0;
    for (const auto& f : filas) {
        // A row names a site only when it knows where the site is.
        QVERIFY2(f.titulo.trimmed().isEmpty() == f.direccion.isEmpty(), qPrintable(f.clave));
        QVERIFY2(f.detalle.trimmed().isEmpty() == f.direccion.isEmpty(), qPrintable(f.clave));
        if (f.direccion.isEmpty())
            continue;
        ++conDireccion;
        const QUrl url(f.direccion, QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(f.clave + u' ' + f.direccion));
        QVERIFY2(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"),
                 qPrintable(f.clave + u' ' + f.direccion));
        QVERIFY2(!url.host().isEmpty() && !f.direccion.contains(u' '), qPrintable(f.clave + u' ' + f.direccion));
        // What the browser launcher accepts, too.
        QVERIFY2(kov::EsDireccionWeb(f.direccion), qPrintable(f.clave + u' ' + f.direccion));
    }
    QVERIFY(conDireccion > 120);
    // The two fixed road-status pages must lead somewhere.
    QVERIFY(!filas.at(160).direccion.isEmpty());
    QVERIFY(!filas.at(161).direccion.isEmpty());
}

void TstDatosUrl::buscadasPorClave()
{
    // Every key stands within the rows the look-ups search, so each finds its own row.
    kovtest::Entorno entorno;
    QVERIFY(kov::CargarDatosUrls());
    for (const auto& f : filasTabla()) {
        QCOMPARE(kov::TituloUrl(f.clave), f.titulo);
        QCOMPARE(kov::DireccionUrl(f.clave), f.direccion);
        QCOMPARE(kov::DescripcionUrl(f.clave), f.detalle + QStringLiteral(" - ") + f.direccion);
    }
}

// The names the calculator's link menus give for their keys are the captions
// the main window's link lines show for the same keys ("" where the name is
// our own choice), wherever the key has an address.
void TstDatosUrl::titulosDados()
{
    kovtest::Entorno entorno;
    const QList<QPair<QString, QStringList>> dados = {
        {QStringLiteral("web"),
         {"Autocity", "Autopista Online", "Car And Driver", "CiberCar", "CochesNet", "Km77", "Motor integral",
          "SuperMotor", "WhatCar", "4Car", "Autoglobal", "Autoindustria", "Auto web france", "Auto Xuga", "",
          "Motor Mundial", "Motor Web", "Movendus", "", "Quinta marcha"}},
        {QStringLiteral("foro"),
         {"Autocity", "Automania", "CochesNet", "ForoCoches", "Supermotor", "News es.charla.motor",
          "News es.rec.deportes.motor", "", "Foro AutopistaOnline", "Foto Cibercar", "Foro Car and Driver", "",
          "Foro Quinta Marcha"}},
        {QStringLiteral("chat"),
         {"Canal #coches", "Canal #ford", "Canal #motor", "Canal #tuning", "Chat Autocity", "", "Chat Forocoches",
          "Chat AutopistaOnLine"}},
        {QStringLiteral("seguro"),
         {"Aegon", "Allianz", "Axa", "Caser", "Catalana Occidente", "Direct Seguros", "Fenix Directo", "Genesis",
          "La Estrella", "Lagun Aro", "Linea Directa", "Mapfre", "Mutua General Seguros", "Mutua Madrileña",
          "Pelayo", "Plus Ultra", "Seguros Bilbao", "Vitalicio", "Winterthur", "Zurich"}},
        {QStringLiteral("marca"),
         {"Alfa", "Audi", "BMW", "Citroen", "Chrysler", "Daewoo", "Fiat", "Ford", "Honda", "Hyundai", "Mazda",
          "Nissan", "Opel", "Peugeot", "Renault", "Seat", "Rover", "Skoda", "Toyoya", "Volkswagen"}},
    };
    QHash<QString, QString> titulos;
    for (const auto& f : filasTabla())
        titulos.insert(f.clave, f.titulo);
    for (const auto& [prefijo, nombres] : dados) {
        for (int i = 0; i < nombres.size(); ++i) {
            const QString clave = prefijo + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            if (!nombres.at(i).isEmpty() && !titulos.value(clave).isEmpty())
                QCOMPARE(clave + u' ' + titulos.value(clave), clave + u' ' + nombres.at(i));
        }
    }
}

// With the delivered table, every main-window line that shows a caption
// leads somewhere: lines without a process and keys without an address show
// nothing.
void TstDatosUrl::lineasQueLlevanASuSitio()
{
    kovtest::Entorno entorno;
    QVERIFY(kov::CargarDatosUrls());
    int enlacesConTitulo = 0;
    for (int c = 0; c <= static_cast<int>(kov::app::IdCategoria::Seguros2); ++c) {
        const auto id = static_cast<kov::app::IdCategoria>(c);
        const auto cat = kov::app::CrearCategoria(id);
        for (const auto& l : cat.lineas) {
            const auto& accion = kov::app::AccionDeProceso(l.proceso);
            const bool lleva = accion.tipo != kov::app::TipoAccion::Ninguna
                && (accion.tipo != kov::app::TipoAccion::Enlace || !kov::DireccionUrl(accion.destino).isEmpty());
            QVERIFY2(l.titulo.isEmpty() || lleva, qPrintable(cat.nombre + u' ' + l.titulo));
            QCOMPARE(l.ayuda.isEmpty(), l.titulo.isEmpty());
            if (id >= kov::app::IdCategoria::Webs && !l.titulo.isEmpty())
                ++enlacesConTitulo;
        }
    }
    // 160 link lines, less 21 that carry no process and 23 keys without an address.
    QCOMPARE(enlacesConTitulo, 116);
}

QTEST_MAIN(TstDatosUrl)
#include "tst_datosurl.moc"
