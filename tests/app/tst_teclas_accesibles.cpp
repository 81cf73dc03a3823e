// The toolbars and keys of every window as a screen reader hears them: each
// toolbar is heard as "Barra de herramientas", each key takes Tab focus and
// is heard by what it does in its window, while the tooltips stay as they
// are; a window whose toolbar comes first opens on its first control.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include "app/Principal.h"
#include "base/Estado.h"
#include "kit/RegistroVentanas.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace kovtest;

namespace {

void configurarMoneda()
{
    auto& c = kov::estado().Configuracion;
    c.Moneda = QStringLiteral("Euros");
    c.DecimalesEuro = 2;
    c.CaracterInicializacion = QStringLiteral("0");
}

QString nombreDe(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString descripcionDe(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

QToolButton* tecla(QWidget* v, const QString& accion)
{
    auto* a = hijo<QAction>(v, accion);
    for (QToolBar* b : v->findChildren<QToolBar*>())
        if (auto* t = qobject_cast<QToolButton*>(b->widgetForAction(a)))
            return t;
    qFatal("no key for %s", qPrintable(accion));
    return nullptr;
}

// What is wrong with the toolbars of `v` ("" when nothing).
QString faltasDeBarras(QWidget* v)
{
    QStringList faltas;
    const auto barras = v->findChildren<QToolBar*>();
    for (QToolBar* b : barras) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b);
        if (i->text(QAccessible::Name) != QLatin1String("Barra de herramientas"))
            faltas << QStringLiteral("barra sin nombre: '%1'").arg(i->text(QAccessible::Name));
        // Offered as a named group: the desktop's Spanish role names call
        // a toolbar "barra de estado".
        if (i->role() != QAccessible::Grouping)
            faltas << QStringLiteral("barra con el papel %1").arg(int(i->role()));
        for (QAction* a : b->actions()) {
            QWidget* t = b->widgetForAction(a);
            if (!t || a->isSeparator())
                continue;
            if (!(t->focusPolicy() & Qt::TabFocus))
                faltas << a->objectName() + QStringLiteral(": Tab no llega");
            // Heard by a name, not by the key's object name (unless that is
            // the caption on screen).
            if (nombreDe(t).trimmed().isEmpty() || (nombreDe(t) == a->objectName() && a->text() != nombreDe(t)))
                faltas << a->objectName() + QStringLiteral(": sin nombre");
        }
    }
    return faltas.join(u'\n');
}

// Opens every registered window in turn (the windows one opens as it opens
// stay shut) and gathers what `revisar` finds wrong in each.
QStringList cadaVentana(const std::function<QStringList(const QString&, QWidget*)>& revisar)
{
    QStringList faltas;
    for (const QString& n : kov::ui::RegistroVentanas::nombres()) {
        Entorno e;
        GuionVentanas otras;
        configurarMoneda();
        auto v = abrirVentana(n);
        if (!v)
            faltas << n + QStringLiteral(": no se abre");
        else
            faltas << revisar(n, v.get());
    }
    return faltas;
}

} // namespace

class TstTeclasAccesibles : public QObject {
    Q_OBJECT
private slots:
    void barrasDeTodasLasVentanas();
    void barraDeLaVentanaPrincipal();
    void nadaSeOyeQueLaVentanaNoHaga();
    void teclasPorLoQueHacen_data();
    void teclasPorLoQueHacen();
    void abreEnSuPrimerControl_data();
    void abreEnSuPrimerControl();
};

// Every toolbar of every registered window is named as the main one, and
// every key is reached by Tab and heard with a name.
void TstTeclasAccesibles::barrasDeTodasLasVentanas()
{
    int barras = 0;
    const QStringList faltas = cadaVentana([&barras](const QString& n, QWidget* v) {
        barras += int(v->findChildren<QToolBar*>().size());
        const QString f = faltasDeBarras(v);
        return f.isEmpty() ? QStringList() : QStringList{n + u'\n' + f};
    });
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    QVERIFY(barras > 50);
}

void TstTeclasAccesibles::barraDeLaVentanaPrincipal()
{
    Entorno e;
    kov::app::Principal p;
    QCOMPARE(p.findChildren<QToolBar*>().size(), 1);
    const QString faltas = faltasDeBarras(&p);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
    QCOMPARE(nombreDe(tecla(&p, QStringLiteral("Toolbar1_Salir"))), QStringLiteral("Salir de la aplicación"));
}

// No control a user reaches by Tab is heard as leaving the application (only
// the main window and the access password window end the program), nor as
// managing or printing a database table in a window that shows none.
void TstTeclasAccesibles::nadaSeOyeQueLaVentanaNoHaga()
{
    const QRegularExpression salirDelPrograma(QStringLiteral("\\b(salir|sale) (de la aplicaci|del programa)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression tablaDeBaseDeDatos(QStringLiteral("(gestion|tabla) de base de datos"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QStringList faltas = cadaVentana([&](const QString& n, QWidget* v) {
        QStringList f;
        bool conTabla = false;
        for (QTableView* t : v->findChildren<QTableView*>())
            conTabla = conTabla || !qobject_cast<QTableWidget*>(t);
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
            if (!(b->focusPolicy() & Qt::TabFocus) || b->isHidden())
                continue;
            const QString oido = nombreDe(b) + QStringLiteral(" | ") + descripcionDe(b);
            if (salirDelPrograma.match(oido).hasMatch() && n != QLatin1String("ComprobarPassword"))
                f << n + QStringLiteral(": ") + oido;
            if (tablaDeBaseDeDatos.match(oido).hasMatch() && !conTabla)
                f << n + QStringLiteral(": ") + oido;
        }
        return f;
    });
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
}

void TstTeclasAccesibles::teclasPorLoQueHacen_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("tooltip");     // as it stands on screen
    QTest::addColumn<QString>("nombre");      // what a screen reader hears
    QTest::addColumn<QString>("descripcion"); // after the name ("": the name again)
    const QString salirBD = QStringLiteral("Salir de la gestion de base de datos");
    const QString imprimirBD = QStringLiteral("Imprimir tabla de base de datos");
    QTest::newRow("primeros auxilios: salir") << "PrimerosAuxilios" << "Toolbar1_Salir" << salirBD
                                              << "Salir de Primeros auxilios" << "";
    QTest::newRow("primeros auxilios: imprimir") << "PrimerosAuxilios" << "Toolbar1_Imprimir" << imprimirBD
                                                 << "Imprimir" << "";
    QTest::newRow("teléfonos: salir") << "Telefonos" << "Toolbar1_Salir" << salirBD << "Salir de Teléfonos" << "";
    QTest::newRow("teléfonos: guardar") << "Telefonos" << "Toolbar1_Guardar" << "Guardar datos en fichero"
                                        << "Guardar datos en fichero" << "";
    QTest::newRow("estado de las carreteras: guardar, sin función")
        << "EstadoCarreteras" << "Toolbar1_Guardar" << "Guardar datos en fichero"
        << "Guardar datos en fichero: no disponible en esta ventana" << "";
    QTest::newRow("neumáticos: imprimir") << "CalculoNeumaticos" << "Toolbar1_Imprimir" << imprimirBD
                                          << "Imprimir datos y resultados" << "";
    QTest::newRow("relaciones de marchas: salir") << "RelacionesMarchas" << "Toolbar1_Salir" << salirBD
                                                  << "Salir de Relaciones de marchas" << "";
    QTest::newRow("informe de históricos: imprimir") << "InformeHistoricos" << "Toolbar1_Imprimir" << imprimirBD
                                                     << "Imprimir informe" << "";
    QTest::newRow("potencia fiscal: salir") << "PotenciaFiscal" << "Toolbar1_Salir" << "Salir de la aplicacion"
                                            << "Salir de Calculo de la potencia fiscal" << "";
    QTest::newRow("memorias: salir") << "Memorias" << "Toolbar1_Salir" << "Sale de la aplicacion sin aplicar memorias"
                                     << "Salir sin aplicar memorias" << "";
    QTest::newRow("editor: justificar, sin función")
        << "Editor" << "Toolbar1_Justifica_derecha" << "Hustifica a la derecha"
        << "Justifica a la derecha: no disponible en esta ventana" << "";
    QTest::newRow("editor: salir") << "Editor" << "Toolbar1_Salir" << "Salir del editor" << "Salir del editor" << "";
    // Keys with a caption under their picture are heard by it.
    QTest::newRow("amortización: salir") << "Molvane" << "Salir" << "Salir de la aplicación" << "Salir"
                                         << "Salir de la amortización diesel-gasolina";
    QTest::newRow("amortización: calcular") << "Molvane" << "Calcular"
                                            << "Calcula la amortizacion segun datos introducidos" << "Calcular"
                                            << "Calcula la amortizacion segun datos introducidos";
    QTest::newRow("panel de configuración: retroceder") << "Configurar" << "Toolbar1_Retroceder"
                                                        << "Salir sin guardar" << "Salir sin guardar" << "";
}

void TstTeclasAccesibles::teclasPorLoQueHacen()
{
    QFETCH(QString, ventana);
    QFETCH(QString, accion);
    QFETCH(QString, tooltip);
    QFETCH(QString, nombre);
    QFETCH(QString, descripcion);
    Entorno e;
    configurarMoneda();
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    QToolButton* t = tecla(v.get(), accion);
    QCOMPARE(t->toolTip(), tooltip);
    QCOMPARE(nombreDe(t), nombre);
    QCOMPARE(descripcionDe(t), descripcion.isEmpty() ? nombre : descripcion);
}

void TstTeclasAccesibles::abreEnSuPrimerControl_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::newRow("calculadora de amortización") << "Molvane";
    QTest::newRow("panel de configuración") << "Configurar";
    QTest::newRow("panel de configuración por carpetas") << "Configurar2";
}

// Their toolbar is built before their controls: they still open on a
// control, and Shift+Tab from it reaches the last key.
void TstTeclasAccesibles::abreEnSuPrimerControl()
{
    QFETCH(QString, ventana);
    Entorno e;
    configurarMoneda();
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    QWidget* primero = QApplication::focusWidget();
    QVERIFY(primero);
    QVERIFY2(!qobject_cast<QToolBar*>(primero->parentWidget()), qPrintable(primero->objectName()));
    QTest::keyClick(primero, Qt::Key_Backtab, Qt::ShiftModifier);
    // The last key in sight (on a small screen the last ones fold away).
    QWidget* ultimaTecla = nullptr;
    auto* barra = v->findChild<QToolBar*>();
    for (QAction* a : barra->actions())
        if (QWidget* t = barra->widgetForAction(a); t && t->isVisible())
            ultimaTecla = t;
    QCOMPARE(QApplication::focusWidget(), ultimaTecla);
}

QTEST_MAIN(TstTeclasAccesibles)
#include "tst_teclas_accesibles.moc"
