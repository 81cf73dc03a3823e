// What a screen reader hears for a result label and for boxes that share a
// caption, read through QAccessible as the desktop bridge reads it: a result
// label is named by the value it shows and labelled by its caption; two boxes
// with the same visible caption are labelled by different texts.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "LecturaAccesible.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using kovtest::rotulosDe;

QString nombre(QObject* o) { return kovtest::nombreAccesible(o); }

// What a screen reader says for a box taking the focus: the name of the
// label it reads, or its own name without one.
QString leido(QWidget* w)
{
    QWidget* r = kovtest::rotuloOido(w);
    return nombre(r ? r : w);
}

void pulsarEnBarra(QWidget* v, const QString& clave)
{
    auto* barra = v->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    auto* accion = v->findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
    QVERIFY2(barra && accion, qPrintable(clave));
    QTest::mouseClick(barra->widgetForAction(accion), Qt::LeftButton);
}

} // namespace

class TstRotulosAccesibles : public QObject {
    Q_OBJECT
private slots:
    void resultadoConSuRotulo_data();
    void resultadoConSuRotulo();
    void rotuloPorSitio_data();
    void rotuloPorSitio();
    void cajasConRotuloCompartido_data();
    void cajasConRotuloCompartido();
};

void TstRotulosAccesibles::resultadoConSuRotulo_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QStringList>("claves"); // toolbar keys clicked first
    QTest::addColumn<QString>("resultado");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("oido"); // the caption's name, when it is not its text
    const QStringList calcular{"Ejemplo", "Calcular"};
    QTest::newRow("crédito: importe, antes de calcular")
        << "SimuladorCredito" << QStringList{} << "lblImporte" << "lblImporteTexto" << "Importe a financiar:" << "";
    QTest::newRow("crédito: mensualidad, calculada")
        << "SimuladorCredito" << calcular << "lblMensualidad" << "lblMensualidadTexto" << "Mensualidad:" << "";
    QTest::newRow("crédito: total a devolver")
        << "SimuladorCredito" << calcular << "lblTotalDevolver" << "lblTotalDevolverTexto" << "Total a devolver:" << "";
    QTest::newRow("potencia fiscal: rótulo encima")
        << "PotenciaFiscal" << calcular << "lblPotenciaFiscal" << "Label3" << "Potencia fiscal:" << "";
    QTest::newRow("neumáticos: rueda 1") << "CalculoNeumaticos" << calcular << "lblDiametroLLanta1"
                                         << "lblDesDiametroLlanta1" << "Diametro llanta"
                                         << "Diametro llanta (neumático 1)";
    QTest::newRow("neumáticos: rueda 2") << "CalculoNeumaticos" << calcular << "lblLongitudVuelta2"
                                         << "lblDescLongitudVuelta2" << "Longitud vuelta"
                                         << "Longitud vuelta (neumático 2)";
    QTest::newRow("neumáticos: diferencia en desarrollo") << "CalculoNeumaticos" << calcular << "lblDiferencia"
                                                          << "LblDescDiferencia" << "Diferencia en desarrollo" << "";
    QTest::newRow("banco de pruebas: número de pruebas")
        << "Pruebas" << QStringList{} << "lblNpruebas" << "Label1" << "Nº de pruebas:" << "";
}

// The result is named by the value it shows and labelled by its caption,
// which names it back.
void TstRotulosAccesibles::resultadoConSuRotulo()
{
    QFETCH(QString, ventana);
    QFETCH(QStringList, claves);
    QFETCH(QString, resultado);
    QFETCH(QString, rotulo);
    QFETCH(QString, texto);
    QFETCH(QString, oido);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    auto v = kovtest::abrirVentana(ventana);
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    for (const QString& clave : claves)
        pulsarEnBarra(v.get(), clave);
    auto* l = kovtest::hijo<QLabel>(v.get(), resultado);
    auto* r = kovtest::hijo<QLabel>(v.get(), rotulo);
    QVERIFY(l && r);
    QVERIFY(!l->text().isEmpty());
    QCOMPARE(nombre(l), l->text());
    QCOMPARE(rotulosDe(l), QList<QWidget*>{r});
    QCOMPARE(r->text(), texto);
    QCOMPARE(nombre(r), oido.isEmpty() ? texto : oido);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r);
    QVERIFY(a);
    const auto nombra = a->relations(QAccessible::Labelled);
    QVERIFY(std::any_of(nombra.cbegin(), nombra.cend(), [l](const auto& p) { return p.first->object() == l; }));
}

namespace {

// Value labels beside captions, laid out as the windows lay them out.
struct Rejilla {
    QWidget w;
    Rejilla()
    {
        using namespace kov::ui;
        auto* capa = new QVBoxLayout(&w);
        auto* g = new QGridLayout;
        capa->addLayout(g);
        // A table: row captions, a box, then values under their column's
        // heading; the corner one also under a heading of its own.
        g->addWidget(etiqueta(&w, "seccion", "Sección"), 0, 0, 1, 3);
        g->addWidget(etiqueta(&w, "cabecera", "V. Corte"), 1, 2);
        g->addWidget(etiqueta(&w, "fila1", "1ª"), 2, 0);
        g->addWidget(cajaTexto(&w, "caja1", "Velocidad en 1ª"), 2, 1);
        g->addWidget(etiquetaResultado(&w, "v1", "A"), 2, 2);
        g->addWidget(etiqueta(&w, "fila2", "2ª"), 3, 0);
        g->addWidget(cajaTexto(&w, "caja2", "Velocidad en 2ª"), 3, 1);
        g->addWidget(etiquetaResultado(&w, "v2", "B"), 3, 2);
        // A caption to the left under a heading over more than its column.
        g->addWidget(etiqueta(&w, "importe", "Importe:"), 4, 0);
        g->addWidget(etiquetaResultado(&w, "v3", "C"), 4, 1);
        // A caption above; a value after another value and its unit, which
        // has none; a caption naming a box names no value after it.
        g->addWidget(etiqueta(&w, "encima", "Encima"), 5, 0, 1, 2);
        g->addWidget(etiquetaResultado(&w, "v4", "D"), 6, 0);
        g->addWidget(etiqueta(&w, "unidad", "mm"), 6, 1);
        g->addWidget(etiquetaResultado(&w, "v5", "Diferencia en mm"), 6, 3);
        auto* deCaja = etiqueta(&w, "deCaja", "Caja:");
        deCaja->setBuddy(cajaTexto(&w, "caja3", "Caja"));
        g->addWidget(deCaja, 7, 0);
        g->addWidget(w.findChild<QWidget*>("caja3"), 7, 1);
        g->addWidget(etiquetaResultado(&w, "v6", "E"), 7, 2);
        // A label made by the window that Tab stops at.
        auto* plana = new QLabel(QStringLiteral("091"), &w);
        plana->setObjectName(QStringLiteral("plana"));
        plana->setFocusPolicy(Qt::TabFocus);
        g->addWidget(etiqueta(&w, "policia", "Policia nacional:"), 8, 0);
        g->addWidget(plana, 8, 1);
        // Two values after one caption: the first is named by it as buddy,
        // the second is heard with it too.
        g->addWidget(etiqueta(&w, "total", "Total:"), 9, 0);
        g->addWidget(etiquetaResultado(&w, "v10", "I"), 9, 1);
        g->addWidget(etiquetaResultado(&w, "v11", "J"), 9, 2);
        // In a row: a check box before it, a caption with "&" across a
        // stretch.
        auto* fila = new QHBoxLayout;
        capa->addLayout(fila);
        fila->addWidget(new QCheckBox(QStringLiteral("Confort"), &w));
        w.findChild<QCheckBox*>()->setObjectName(QStringLiteral("confort"));
        fila->addWidget(etiquetaResultado(&w, "v7", "F"));
        fila->addWidget(etiqueta(&w, "conY", "Gastos & peajes"));
        fila->addStretch();
        fila->addWidget(etiquetaResultado(&w, "v8", "G"));
        // In a column a check box above names nothing.
        capa->addWidget(new QCheckBox(QStringLiteral("Otra"), &w));
        capa->addWidget(etiquetaResultado(&w, "v9", "H"));
    }
};

} // namespace

void TstRotulosAccesibles::rotuloPorSitio_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QStringList>("rotulos"); // object names; "" the unseen caption
    QTest::addColumn<QString>("oido");        // the caption a screen reader reads for it
    QTest::addColumn<QString>("nombra");      // the caption that now names it as buddy
    QTest::newRow("fila y columna, al lado de una caja")
        << "v1" << QStringList{"fila1", "cabecera"} << "1ª V. Corte" << "";
    QTest::newRow("fila y columna, bajo otro valor")
        << "v2" << QStringList{"fila2", "cabecera"} << "2ª V. Corte" << "";
    QTest::newRow("izquierda, bajo un título de sección")
        << "v3" << QStringList{"importe"} << "Importe:" << "importe";
    QTest::newRow("encima") << "v4" << QStringList{"encima"} << "Encima" << "encima";
    QTest::newRow("tras una unidad: su descripción") << "v5" << QStringList{""} << "Diferencia en mm" << "";
    QTest::newRow("tras una caja con su rótulo: su descripción") << "v6" << QStringList{""} << "E" << "";
    QTest::newRow("etiqueta de la ventana con parada")
        << "plana" << QStringList{"policia"} << "Policia nacional:" << "policia";
    QTest::newRow("primero tras su rótulo") << "v10" << QStringList{"total"} << "Total:" << "total";
    QTest::newRow("segundo tras el mismo rótulo") << "v11" << QStringList{"total"} << "Total:" << "";
    QTest::newRow("casilla a su izquierda") << "v7" << QStringList{"confort"} << "Confort" << "";
    QTest::newRow("tras un espacio, con &") << "v8" << QStringList{"conY"} << "Gastos & peajes" << "";
    QTest::newRow("casilla encima: su descripción") << "v9" << QStringList{""} << "H" << "";
}

// The captions a value label is heard with: found by their place, else its
// description in an unseen caption. A single caption found by its place
// names it as buddy (not one with "&", whose text stays as shown); the
// value stays its name.
void TstRotulosAccesibles::rotuloPorSitio()
{
    QFETCH(QString, valor);
    QFETCH(QStringList, rotulos);
    QFETCH(QString, oido);
    QFETCH(QString, nombra);
    Rejilla r;
    r.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&r.w));
    auto* v = kovtest::hijo<QLabel>(&r.w, valor);
    QStringList vistos;
    for (QWidget* c : kov::ui::rotulosDeValor(v)) {
        auto* l = qobject_cast<QLabel*>(c);
        const bool oculto = l && kov::ui::esRotuloOculto(l);
        vistos << (oculto ? QString() : c->objectName());
        if (oculto)
            QVERIFY(l->isHidden());
    }
    QCOMPARE(vistos, rotulos);
    // Heard through one caption, as a screen reader reads only the first.
    QWidget* oida = kovtest::rotuloOido(v);
    QVERIFY(oida);
    QCOMPARE(nombre(oida), oido);
    QCOMPARE(nombre(v), v->text());
    QStringList buddies;
    for (QLabel* l : r.w.findChildren<QLabel*>())
        if (l->buddy() == v && !kov::ui::esRotuloOculto(l))
            buddies << l->objectName();
    QCOMPARE(buddies, nombra.isEmpty() ? QStringList{} : QStringList{nombra});
    QCOMPARE(nombre(r.w.findChild<QLabel*>("conY")), QStringLiteral("Gastos & peajes"));
}

void TstRotulosAccesibles::cajasConRotuloCompartido_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("caja1");
    QTest::addColumn<QString>("caja2");
    QTest::addColumn<QString>("leido1");
    QTest::addColumn<QString>("leido2");
    QTest::newRow("cabecera: dirección") << "MultasCab" << "txtDireccionOrganismoSancionador"
                                         << "txtDireccionDenunciado" << "Dirección (organismo sancionador)"
                                         << "Dirección (denunciado)";
    QTest::newRow("cabecera: código postal") << "MultasCab" << "txtCPOrganismoSancionador" << "txtCPDenunciado"
                                             << "C.P (organismo sancionador)" << "C.P (denunciado)";
    QTest::newRow("cabecera: municipio") << "MultasCab" << "txtMunicipioOrganismoSancionador"
                                         << "txtMunicipioDenunciado" << "Municipio (organismo sancionador)"
                                         << "Municipio (denunciado)";
    QTest::newRow("cabecera: provincia") << "MultasCab" << "txtProvinciaOrganismoSancionador"
                                         << "txtProvinciaDenunciado" << "Provincia (organismo sancionador)"
                                         << "Provincia (denunciado)";
    QTest::newRow("neumáticos: ancho") << "CalculoNeumaticos" << "cbAncho1" << "cbAncho2"
                                       << "Ancho del neumático (neumático 1)" << "Ancho del neumático (neumático 2)";
    QTest::newRow("neumáticos: perfil") << "CalculoNeumaticos" << "cbPerfil1" << "cbPerfil2"
                                        << "Perfil del neumático (ancho/alto) (neumático 1)"
                                        << "Perfil del neumático (ancho/alto) (neumático 2)";
    QTest::newRow("neumáticos: llanta") << "CalculoNeumaticos" << "cbRadial1" << "cbRadial2"
                                        << "Diametro de la llanta (neumático 1)"
                                        << "Diametro de la llanta (neumático 2)";
}

// Each box of a pair is heard with its group, through the label that names
// it; line edits keep their own names apart too, and the visible captions
// stay as they are.
void TstRotulosAccesibles::cajasConRotuloCompartido()
{
    QFETCH(QString, ventana);
    QFETCH(QString, caja1);
    QFETCH(QString, caja2);
    QFETCH(QString, leido1);
    QFETCH(QString, leido2);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    auto v = kovtest::abrirVentana(ventana);
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    auto* a = kovtest::hijo<QWidget>(v.get(), caja1);
    auto* b = kovtest::hijo<QWidget>(v.get(), caja2);
    QVERIFY(a && b);
    // The same values in both: only the labels tell them apart.
    if (auto* ca = qobject_cast<QComboBox*>(a))
        ca->setEditText(qobject_cast<QComboBox*>(b)->currentText());
    QCOMPARE(rotulosDe(a).size(), 1);
    QCOMPARE(rotulosDe(b).size(), 1);
    QCOMPARE(leido(a), leido1);
    QCOMPARE(leido(b), leido2);
    if (qobject_cast<QLineEdit*>(a)) {
        QVERIFY(nombre(a) != nombre(b));
        auto* ra = qobject_cast<QLabel*>(rotulosDe(a).first());
        auto* rb = qobject_cast<QLabel*>(rotulosDe(b).first());
        QVERIFY(ra && rb);
        QVERIFY(ra->isVisible());
        QCOMPARE(ra->text(), rb->text());
    }
}

QTEST_MAIN(TstRotulosAccesibles)
#include "tst_rotulos_accesibles.moc"
