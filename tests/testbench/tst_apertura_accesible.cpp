// A screen reader hears the bench and the car catalogue as soon as they
// open: filling their make lists and grids does not walk the grid's current
// row through every record, which would send assistive technology a flood
// of focus and selection events to read out before the window itself.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "EventosAccesibles.h"
#include "base/Enlace.h"
#include "kit/RejillaEnlazada.h"

#include <QListWidget>
#include <QTest>

using namespace kovtest;

class TstAperturaAccesible : public QObject {
    Q_OBJECT
private slots:
    // Events are sent only while assistive technology is listening.
    void initTestCase() { activarAccesibilidad(); }
    void apertura_data();
    void apertura();
};

void TstAperturaAccesible::apertura_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("primeraMarca");
    QTest::newRow("banco de pruebas") << "Pruebas" << "lstMarcas" << "- ALL -";
    QTest::newRow("catálogo de coches") << "DatosCoches" << "Marcas" << "-ALL-";
}

// The delivered tables (72 tests, 48 cars): the window opens on its first
// row with its make list full, and sends far fewer row events than rows.
void TstAperturaAccesible::apertura()
{
    QFETCH(QString, ventana);
    QFETCH(QString, lista);
    QFETCH(QString, primeraMarca);
    Entorno e;
    std::unique_ptr<QDialog> v;
    int eventos = 0;
    QString resumen;
    {
        EventosAccesibles registro;
        v = abrirVentana(ventana);
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        QCoreApplication::processEvents();
        QVERIFY(!registro.eventos().isEmpty()); // the window itself is announced
        // Focus, selection and table-model changes: what a screen reader
        // reads out, or reads the grid again for, before the window.
        eventos = registro.cuantos({QAccessible::Focus, QAccessible::Selection, QAccessible::SelectionAdd,
                                    QAccessible::SelectionRemove, QAccessible::SelectionWithin,
                                    QAccessible::TableModelChanged});
        resumen = registro.resumen();
    }
    auto* rejilla = v->findChild<kov::bd::RejillaEnlazada*>();
    QVERIFY(rejilla && rejilla->model());
    const int filas = rejilla->model()->rowCount();
    QVERIFY2(filas >= 40, qPrintable(QString::number(filas)));
    QCOMPARE(rejilla->currentIndex().row(), 0);
    auto* marcas = hijo<QListWidget>(v.get(), lista);
    QVERIFY(marcas->count() > 5);
    QCOMPARE(marcas->item(0)->text(), primeraMarca);
    qInfo().noquote() << ventana << filas << "filas," << eventos << "eventos de filas;" << resumen;
    QVERIFY2(eventos < 50, qPrintable(resumen));
}

QTEST_MAIN(TstAperturaAccesible)
#include "tst_apertura_accesible.moc"
