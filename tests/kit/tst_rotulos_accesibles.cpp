// What a screen reader hears for a result label and for boxes that share a
// caption, read through QAccessible as the desktop bridge reads it: a result
// label is named by the value it shows and labelled by its caption; two boxes
// with the same visible caption are labelled by different texts.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

namespace {

// The widgets `w` is labelled by (labelled-by), frames around it left out
// as screen readers leave them out.
QList<QWidget*> rotulosDe(QWidget* w)
{
    QList<QWidget*> r;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        return r;
    for (const auto& [otro, relacion] : a->relations(QAccessible::Label)) {
        auto* o = otro ? qobject_cast<QWidget*>(otro->object()) : nullptr;
        if (relacion == QAccessible::Label && o && !o->isAncestorOf(w))
            r << o;
    }
    return r;
}

QString nombre(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

// What a screen reader says for a box taking the focus: the names of its
// labels, or its own name without any.
QString leido(QWidget* w)
{
    QStringList t;
    for (QWidget* r : rotulosDe(w))
        t << nombre(r);
    return t.isEmpty() ? nombre(w) : t.join(u' ');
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
    const QStringList calcular{"Ejemplo", "Calcular"};
    QTest::newRow("crédito: importe, antes de calcular")
        << "SimuladorCredito" << QStringList{} << "lblImporte" << "lblImporteTexto" << "Importe a financiar:";
    QTest::newRow("crédito: mensualidad, calculada")
        << "SimuladorCredito" << calcular << "lblMensualidad" << "lblMensualidadTexto" << "Mensualidad:";
    QTest::newRow("crédito: total a devolver")
        << "SimuladorCredito" << calcular << "lblTotalDevolver" << "lblTotalDevolverTexto" << "Total a devolver:";
    QTest::newRow("potencia fiscal: rótulo encima")
        << "PotenciaFiscal" << calcular << "lblPotenciaFiscal" << "Label3" << "Potencia fiscal:";
    QTest::newRow("neumáticos: rueda 1")
        << "CalculoNeumaticos" << calcular << "lblDiametroLLanta1" << "lblDesDiametroLlanta1" << "Diametro llanta";
    QTest::newRow("neumáticos: rueda 2")
        << "CalculoNeumaticos" << calcular << "lblLongitudVuelta2" << "lblDescLongitudVuelta2" << "Longitud vuelta";
    QTest::newRow("neumáticos: diferencia en desarrollo")
        << "CalculoNeumaticos" << calcular << "lblDiferencia" << "LblDescDiferencia" << "Diferencia en desarrollo";
    QTest::newRow("banco de pruebas: número de pruebas")
        << "Pruebas" << QStringList{} << "lblNpruebas" << "Label1" << "Nº de pruebas:";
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
    QCOMPARE(nombre(r), texto);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r);
    QVERIFY(a);
    const auto nombra = a->relations(QAccessible::Labelled);
    QVERIFY(std::any_of(nombra.cbegin(), nombra.cend(), [l](const auto& p) { return p.first->object() == l; }));
}

// The caption found by its place: the cell to the left before the one above,
// the item before it in a row, never a result or a label naming a box, and
// a caption with "&" keeps its text as shown.
void TstRotulosAccesibles::rotuloPorSitio()
{
    QWidget w;
    auto* g = new QGridLayout(&w);
    auto* encima = kov::ui::etiqueta(&w, "encima", "Encima");
    auto* izquierda = kov::ui::etiqueta(&w, "izquierda", "Izquierda:");
    auto* a = kov::ui::etiquetaResultado(&w, "a", "A");
    auto* soloEncima = kov::ui::etiquetaResultado(&w, "soloEncima", "B");
    auto* trasResultado = kov::ui::etiquetaResultado(&w, "trasResultado", "C");
    auto* deCaja = kov::ui::etiqueta(&w, "deCaja", "Caja:");
    auto* caja = kov::ui::cajaTexto(&w, "caja", "Caja");
    deCaja->setBuddy(caja);
    auto* trasCaja = kov::ui::etiquetaResultado(&w, "trasCaja", "D");
    auto* conY = kov::ui::etiqueta(&w, "conY", "Gastos & peajes");
    auto* trasY = kov::ui::etiquetaResultado(&w, "trasY", "E");
    g->addWidget(encima, 0, 1);
    g->addWidget(izquierda, 1, 0);
    g->addWidget(a, 1, 1);
    g->addWidget(kov::ui::etiqueta(&w, "otra", "Otra"), 2, 2);
    g->addWidget(soloEncima, 3, 2);
    g->addWidget(trasResultado, 3, 3);
    g->addWidget(caja, 4, 0);
    auto* fila = new QHBoxLayout;
    g->addLayout(fila, 5, 0, 1, 4);
    fila->addWidget(deCaja);
    fila->addWidget(trasCaja);
    fila->addWidget(conY);
    fila->addStretch();
    fila->addWidget(trasY);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(kov::ui::rotuloDeResultado(a), izquierda);
    QCOMPARE(kov::ui::rotuloDeResultado(soloEncima)->objectName(), QStringLiteral("otra"));
    QCOMPARE(kov::ui::rotuloDeResultado(trasResultado), nullptr);
    QCOMPARE(rotulosDe(trasResultado), QList<QWidget*>{});
    QCOMPARE(kov::ui::rotuloDeResultado(trasCaja), nullptr);
    QCOMPARE(deCaja->buddy(), caja);
    QCOMPARE(izquierda->buddy(), a);
    QCOMPARE(encima->buddy(), nullptr);
    // Across a stretch, and without turning "&" into a shortcut.
    QCOMPARE(rotulosDe(trasY), QList<QWidget*>{conY});
    QCOMPARE(conY->buddy(), nullptr);
    QCOMPARE(nombre(conY), QStringLiteral("Gastos & peajes"));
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
