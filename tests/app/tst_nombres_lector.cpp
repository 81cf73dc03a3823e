// Every registered window walked with the Tab key, as a keyboard user walks
// it with a screen reader: each stop is heard with a name (never an object
// name) and a role that is no container's, every value label beside a
// caption is labelled by it, no two stops of a window are heard alike, and
// no container takes a Tab stop. Then a few stops by what they are heard as.
// Last, every window that a menu entry or toolbar key of another window (or
// of the main window) opens, walked the same way as that entry opens it,
// over its real opener.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "EventosAccesibles.h"
#include "GuionVentanas.h"
#include "LecturaAccesible.h"

#include "amortisation/core/ModeloMolvane.h"
#include "app/Principal.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "kit/Salida.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTest>
#include <QToolBar>

namespace {

// A stop as the keyboard user meets it: the edit box inside a combo box or
// spin box speaks for its owner.
QWidget* parada(QWidget* w)
{
    if (w && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

QString describir(QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Widgets that only hold others: none of them is a place to stop at.
bool esContenedor(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject || m == &QDialog::staticMetaObject
        || qobject_cast<const QScrollArea*>(w) || qobject_cast<const QStackedWidget*>(w)
        || qobject_cast<const QToolBar*>(w))
        return true;
    if (m == &QAbstractScrollArea::staticMetaObject)
        return true;
    auto* marco = qobject_cast<const QGroupBox*>(w);
    return marco && !marco->isCheckable();
}

bool rolDeContenedor(QAccessible::Role r)
{
    return r == QAccessible::NoRole || r == QAccessible::Client || r == QAccessible::Pane
        || r == QAccessible::Window || r == QAccessible::Grouping || r == QAccessible::Border;
}

// A label the window shows a value in: a result, or one Tab stops at.
bool esValor(const QLabel* l) { return kov::ui::esEtiquetaResultado(l) || (l->focusPolicy() & Qt::TabFocus); }

// A caption: a label with a text, that shows no value and names no other
// control, or a check box or option button with a text.
bool esRotulo(const QWidget* w, const QWidget* de)
{
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return !static_cast<const QAbstractButton*>(w)->text().trimmed().isEmpty();
    auto* l = qobject_cast<const QLabel*>(w);
    return l && !esValor(l) && !l->text().trimmed().isEmpty() && (!l->buddy() || l->buddy() == de);
}

// The caption on screen just beside a value label: the nearest widget to its
// left on its row, else the nearest above it in its column, when that one is
// a caption (and no unit: a caption right after a value or box on its row
// belongs to that one).
QWidget* rotuloAlLado(QLabel* l)
{
    const QRect r = l->geometry();
    QWidget* padre = l->parentWidget();
    const auto hermanos = padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto cercano = [&](const QRect& de, bool izquierda) {
        QWidget* mejor = nullptr;
        for (QWidget* o : hermanos) {
            if (o == l || o->isHidden() || o->isWindow())
                continue;
            const QRect g = o->geometry();
            const bool alLado = izquierda
                ? g.right() < de.left() && g.top() <= de.center().y() && de.center().y() <= g.bottom()
                : g.bottom() < de.top() && g.left() <= de.center().x() && de.center().x() <= g.right();
            if (alLado && (!mejor || (izquierda ? g.right() > mejor->geometry().right()
                                                : g.bottom() > mejor->geometry().bottom())))
                mejor = o;
        }
        return mejor;
    };
    QWidget* izquierda = cercano(r, true);
    if (izquierda && esRotulo(izquierda, l)) {
        QWidget* antes = cercano(izquierda->geometry(), true);
        const bool unidad = antes && !esRotulo(antes, l) && izquierda->geometry().left() - antes->geometry().right() < 12;
        return unidad ? nullptr : izquierda;
    }
    if (izquierda)
        return nullptr;
    QWidget* encima = cercano(r, false);
    return encima && esRotulo(encima, l) ? encima : nullptr;
}

// What a screen reader says for a stop, but for the value a value label
// with captions shows now: two values with the same captions are heard
// alike, whatever they show. A frame's title is no part of it: a screen
// reader says it as the focus enters the frame, not as it moves from one
// control to the next inside it (the diesel and petrol frames' "Consumo
// medio:" were heard alike).
QString oidoSinValor(QWidget* c)
{
    auto* l = qobject_cast<QLabel*>(c);
    QWidget* rotulo = kovtest::rotuloOido(c);
    if (!l || !esValor(l) || !rotulo)
        return kovtest::textoOidoDentro(c);
    return kovtest::nombreAccesible(rotulo) + QStringLiteral(" <valor>");
}

// Whether Tab could stop anywhere in `w` but at `unica`.
bool hayOtraParada(QWidget* w, QWidget* unica)
{
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c != unica && !unica->isAncestorOf(c) && parada(c) == c && (c->focusPolicy() & Qt::TabFocus)
            && c->isVisibleTo(w) && c->isEnabled())
            return true;
    return false;
}

// A text editor where Tab writes a tab is left with Ctrl+Tab, as in other
// desktop editors.
bool tabuladorEscribe(const QWidget* w)
{
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    return false;
}

// The stops Tab walks through from the first focus until it comes back to
// one already met.
QList<QWidget*> recorrer(QWidget* w, QStringList& fallos)
{
    QList<QWidget*> paradas;
    if (!QApplication::focusWidget() || !w->isAncestorOf(QApplication::focusWidget()))
        QTest::keyClick(w, Qt::Key_Tab);
    QWidget* foco = QApplication::focusWidget();
    while (foco && w->isAncestorOf(foco) && !paradas.contains(parada(foco)) && paradas.size() < 400) {
        paradas << parada(foco);
        const bool conCtrl = tabuladorEscribe(foco);
        QTest::keyClick(foco, Qt::Key_Tab, conCtrl ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* siguiente = QApplication::focusWidget();
        if (parada(siguiente) == paradas.last() && hayOtraParada(w, paradas.last())) {
            fallos << QStringLiteral("%1 no sale de %2").arg(conCtrl ? QStringLiteral("Ctrl+Tab") : QStringLiteral("Tab"),
                                                            describir(paradas.last()));
            break;
        }
        foco = siguiente;
    }
    if (foco && !w->isAncestorOf(foco) && foco != w)
        fallos << QStringLiteral("el tabulador sale de la ventana a ") + describir(foco);
    return paradas;
}

// What a keyboard user with a screen reader would find amiss in `w`, walking
// it with Tab from its first focus.
QStringList fallosDe(QWidget* w)
{
    QStringList fallos;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (esContenedor(c) && (c->focusPolicy() & Qt::TabFocus))
            fallos << QStringLiteral("contenedor con parada: ") + describir(c);

    const QList<QWidget*> paradas = recorrer(w, fallos);
    QHash<QString, QStringList> porLeido;
    for (QWidget* c : paradas) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        if (!a) {
            fallos << QStringLiteral("sin interfaz accesible: ") + describir(c);
            continue;
        }
        QWidget* rotulo = kovtest::rotuloOido(c);
        const QString propio = kovtest::nombreAccesible(c);
        const QString nombreOido = propio.isEmpty() && rotulo ? kovtest::nombreAccesible(rotulo) : propio;
        // A screen reader reads only the first label; any other goes unheard.
        if (kovtest::rotulosDe(c).size() > 1)
            fallos << QStringLiteral("rótulos no oídos: %1 se oye \"%2\"").arg(describir(c), kovtest::textoOido(c));
        // A name that is only the object's name was made up by Qt, unless
        // the control shows it on screen too (a key captioned "Calcular").
        const auto* boton = qobject_cast<QAbstractButton*>(c);
        const bool seVe = boton && QString(boton->text()).remove(u'&') == nombreOido;
        if (nombreOido.isEmpty() || (nombreOido == c->objectName() && !seVe))
            fallos << QStringLiteral("sin nombre: %1 se oye \"%2\"").arg(describir(c), nombreOido);
        if (rolDeContenedor(a->role()))
            fallos << QStringLiteral("rol de contenedor: %1 (%2)").arg(describir(c)).arg(int(a->role()));
        porLeido[oidoSinValor(c)] << describir(c);
    }
    for (auto it = porLeido.cbegin(); it != porLeido.cend(); ++it)
        if (it.value().size() > 1)
            fallos << QStringLiteral("se oyen igual \"%1\": %2").arg(it.key(), it.value().join(QStringLiteral(", ")));

    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!esValor(l) || !l->isVisibleTo(w))
            continue;
        QWidget* rotulo = rotuloAlLado(l);
        QWidget* oido = kovtest::rotuloOido(l);
        if (rotulo && oido != rotulo
            && !(oido && kovtest::nombreAccesible(oido).contains(kovtest::nombreAccesible(rotulo))))
            fallos << QStringLiteral("valor sin su rótulo: %1 junto a \"%2\"").arg(describir(l), kovtest::nombreAccesible(rotulo));
    }
    fallos.sort();
    return fallos;
}

// Windows opened from other windows. The main window is an opener too.
const QString kPrincipal = QStringLiteral("Principal");

// An opener as a user finds it: the main window, or a registered window
// opened on its own (none when it cannot open without a context of its own).
std::unique_ptr<QWidget> abrirAbridor(const QString& nombre)
{
    std::unique_ptr<QWidget> w;
    if (nombre == kPrincipal)
        w = std::make_unique<kov::app::Principal>();
    else
        w.reset(kov::ui::RegistroVentanas::crear(nombre, nullptr));
    if (!w || w->property("kovNoMostrar").toBool())
        return nullptr;
    w->show();
    return w;
}

// The menu entries and toolbar keys of a window, by object name.
QStringList entradas(QWidget* w)
{
    QStringList r;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->menu() || a->isSeparator() || r.contains(a->objectName()))
            continue;
        const auto donde = a->associatedObjects();
        if (std::any_of(donde.cbegin(), donde.cend(),
                        [](QObject* o) { return qobject_cast<QMenu*>(o) || qobject_cast<QToolBar*>(o); }))
            r << a->objectName();
    }
    return r;
}

// Entries triggered only to see what they open answer every question No and
// cancel whatever they can: nothing is deleted, overwritten or printed.
void sinConsecuencias(kovtest::DialogosGuionados& d)
{
    d.negar = true;
    d.configuracionImpresoraAceptada = false;
}

// While it lives, closes whatever waits on a user that no script answers (a
// menu popped up, a dialog that is not a registered window), so that a
// triggered entry always comes back. `permitidas`: the windows the test
// itself drives.
class Guardia {
public:
    Guardia()
    {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            QWidget* m = QApplication::activeModalWidget();
            if (m && !permitidas.contains(m)) {
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->hide();
            }
        });
        reloj_.start(20);
    }
    QList<QPointer<QWidget>> permitidas;

private:
    QTimer reloj_;
};

// After an entry ended the program: every event loop started since returns
// at once until the main loop has run, so it runs once.
void reanudar()
{
    if (!kov::app::ProgramaTerminando())
        return;
    kov::app::ReiniciarTerminacion();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// A window that an entry of another window opens, after the entries
// triggered on that opener before it (a report opens once a calculation
// is done).
struct Apertura {
    QString abridor;
    QStringList previas;
    QString entrada, ventana;
};

// Triggers a window's entry, with nothing left waiting on a user.
void disparar(QWidget* w, const QString& entrada, const QList<QPointer<QWidget>>& permitidas = {})
{
    QAction* a = w->findChild<QAction*>(entrada);
    if (!a || !a->isEnabled() || !a->isVisible())
        return;
    Guardia g;
    g.permitidas = permitidas;
    g.permitidas << w;
    a->trigger();
    QApplication::processEvents();
}

// Every (window, opener) pair, found by triggering each entry of each opener
// in turn: the windows it opens are recorded and not shown.
QList<Apertura> aperturas()
{
    QList<Apertura> r;
    QSet<QString> vistas;
    // No window opens for real: those an opener opens as it is made are
    // not its entries' windows.
    QStringList* abiertas = nullptr;
    kov::ui::RegistroVentanas::setObservador([&abiertas](QDialog* d) {
        if (abiertas && !d->property("kovNoMostrar").toBool())
            *abiertas << d->objectName();
        d->setProperty("kovNoMostrar", true);
    });
    QStringList abridores = kov::ui::RegistroVentanas::nombres();
    abridores.prepend(kPrincipal);
    for (const QString& abridor : abridores) {
        // Each opener from a fresh start, as its rows open it.
        kovtest::Entorno e;
        sinConsecuencias(e.dialogos());
        kov::amortizacion::modeloMolvane().reiniciar();
        std::unique_ptr<QWidget> w = abrirAbridor(abridor);
        if (!w)
            continue;
        QStringList previas;
        for (const QString& entrada : entradas(w.get())) {
            // An entry that closed its window (or the program): a fresh one.
            if (!w->isVisible() || kov::app::ProgramaTerminando()) {
                reanudar();
                w.reset();
                w = abrirAbridor(abridor);
                previas.clear();
            }
            QStringList deEsta;
            abiertas = &deEsta;
            disparar(w.get(), entrada);
            abiertas = nullptr;
            for (const QString& v : deEsta)
                if (!vistas.contains(abridor + u'>' + v)) {
                    vistas.insert(abridor + u'>' + v);
                    r << Apertura{abridor, previas, entrada, v};
                }
            previas << entrada;
        }
    }
    kov::ui::RegistroVentanas::setObservador(nullptr);
    reanudar();
    return r;
}

} // namespace

class TstNombresLector : public QObject {
    Q_OBJECT
private slots:
    // As with a screen reader listening: the windows' controls are asked
    // about as they are made.
    void initTestCase() { kovtest::activarAccesibilidad(); }
    void paradasDelTabulador_data();
    void paradasDelTabulador();
    void oidoComo_data();
    void oidoComo();
    void paradasDesdeSuAbridor_data();
    void paradasDesdeSuAbridor();
};

void TstNombresLector::paradasDelTabulador_data()
{
    kovtest::filaPorVentana();
}

void TstNombresLector::paradasDelTabulador()
{
    QFETCH(QString, nombre);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion; // windows opened by this one are not shown
    const auto w = kovtest::abrirVentana(nombre);
    QVERIFY(w);
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const QStringList fallos = fallosDe(w.get());
    QVERIFY2(fallos.isEmpty(), qPrintable(nombre + QStringLiteral(":\n  ") + fallos.join(QStringLiteral("\n  "))));
}

void TstNombresLector::oidoComo_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QStringList>("claves"); // toolbar keys clicked first
    QTest::addColumn<QString>("lista");      // a list to pick its first entry in, by keyboard
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("oido");
    const QStringList calcular{"Ejemplo", "Calcular"};
    QTest::newRow("teléfonos: un número con su rótulo")
        << "Telefonos" << QStringList{} << "cbProvincia" << "lblPoliciaNacional" << "Policia nacional: 091";
    QTest::newRow("códigos OBD: rótulo encima")
        << "OBD_Codigos" << QStringList{} << "" << "lblArea" << "Area que ha generado el código:";
    QTest::newRow("neumáticos: rueda 1")
        << "CalculoNeumaticos" << calcular << "" << "lblDiametroLLanta1" << "Diametro llanta (neumático 1) 381";
    QTest::newRow("neumáticos: rueda 2")
        << "CalculoNeumaticos" << calcular << "" << "lblDiametroLlanta2" << "Diametro llanta (neumático 2) 406";
    QTest::newRow("neumáticos: diferencia")
        << "CalculoNeumaticos" << calcular << "" << "lblDiferenciaDiametroLlanta" << "Diametro llanta (diferencia) -25";
    QTest::newRow("marchas: V. Corte de la 3ª, coche 2")
        << "RelacionesMarchas" << QStringList{} << "" << "VelCorteCoche2_3" << "Coche 2 / 3ª V. Corte (coche 2)";
    QTest::newRow("peso/potencia: coche 1")
        << "RelacionPesoPotencia" << QStringList{} << "" << "lblRelacionCoche1" << "Relacion kg/cv (Coche 1) 0";
    QTest::newRow("peso/potencia: coche 2")
        << "RelacionPesoPotencia" << QStringList{} << "" << "lblRelacionCoche2" << "Relacion kg/cv (Coche 2) 0";
    QTest::newRow("peso/potencia: la comparación, por su descripción")
        << "RelacionPesoPotencia" << QStringList{} << "" << "lblResultado"
        << "Resultado de la comparativa entre las relaciones peso/potencia de ambos coches.";
    QTest::newRow("asesor de compra: prioridad tras su casilla")
        << "AsesorCompra" << QStringList{} << "" << "lblConfort" << "Confort";
    QTest::newRow("asistente SQL: OR de la condición 2")
        << "SQL_Asistente" << QStringList{} << "" << "Check8" << "Seleccione condiciones (WHERE) / OR (Condicion 2)";
    QTest::newRow("curvas: caja de una tabla")
        << "Curvas" << QStringList{} << "" << "b19" << "rpm (columna 1)";
    QTest::newRow("curvas: resultado de una tabla")
        << "Curvas" << QStringList{} << "" << "p57" << "Aceleracion (m/s2) (columna 15) 0";
    QTest::newRow("curvas: dos columnas sin cabecera")
        << "Curvas" << QStringList{} << "" << "d3" << "2ª (inversa de la relación total) 0";
    QTest::newRow("comparación de pruebas: coche 2")
        << "MostrarComparacion" << QStringList{} << "" << "Label201" << "Marca (coche 2) -";
    QTest::newRow("consumo personalizado: diesel")
        << "PersConsumo" << QStringList{} << "" << "lblDieselConsumoMedio" << "Diesel / Consumo medio (diesel)";
    QTest::newRow("consumo personalizado: gasolina")
        << "PersConsumo" << QStringList{"Ejemplo", "Calcular"} << "" << "lblGasolinaConsumoMedio"
        << "Gasolina / Consumo medio (gasolina) 6,4";
    QTest::newRow("calculadora: el segundo igual")
        << "Calculadora" << QStringList{} << "" << "Command44" << "Igual (junto al 0)";
}

// A few stops by what a screen reader says for them, their visible texts as
// they were.
void TstNombresLector::oidoComo()
{
    QFETCH(QString, ventana);
    QFETCH(QStringList, claves);
    QFETCH(QString, lista);
    QFETCH(QString, control);
    QFETCH(QString, oido);
    kovtest::Entorno e;
    kovtest::GuionVentanas guion;
    auto v = kovtest::abrirVentana(ventana);
    QVERIFY(v);
    QApplication::setActiveWindow(v.get());
    QVERIFY(QTest::qWaitForWindowActive(v.get()));
    for (const QString& clave : claves) {
        auto* barra = kovtest::hijo<QToolBar>(v.get(), "Toolbar1");
        QTest::mouseClick(barra->widgetForAction(kovtest::hijo<QAction>(v.get(), QStringLiteral("Toolbar1_") + clave)),
                          Qt::LeftButton);
    }
    if (!lista.isEmpty()) {
        auto* l = kovtest::hijo<QWidget>(v.get(), lista);
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, Qt::Key_Down);
    }
    QCOMPARE(kovtest::textoOido(kovtest::hijo<QWidget>(v.get(), control)), oido);
}

// Each window another window's menu entry or toolbar key opens, walked as
// that entry opens it, over its opener: what only such a window shows, or
// shows only there, is heard too.
void TstNombresLector::paradasDesdeSuAbridor_data()
{
    QTest::addColumn<QString>("abridor");
    QTest::addColumn<QStringList>("previas");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("ventana");
    const QList<Apertura> todas = aperturas();
    for (const Apertura& a : todas)
        QTest::addRow("%s > %s > %s", qPrintable(a.abridor), qPrintable(a.entrada), qPrintable(a.ventana))
            << a.abridor << a.previas << a.entrada << a.ventana;
}

void TstNombresLector::paradasDesdeSuAbridor()
{
    QFETCH(QString, abridor);
    QFETCH(QStringList, previas);
    QFETCH(QString, entrada);
    QFETCH(QString, ventana);
    kovtest::Entorno e;
    sinConsecuencias(e.dialogos());
    kov::amortizacion::modeloMolvane().reiniciar();
    kovtest::GuionVentanas guion; // the other windows it opens are not shown
    Guardia guardia;
    guion.alAbrir = [&guardia](QDialog* d) { guardia.permitidas << d; };
    bool vista = false;
    QStringList fallos;
    guion.cuando(ventana, [&](QDialog* d) {
        vista = true;
        QApplication::setActiveWindow(d);
        if (QTest::qWaitForWindowActive(d))
            fallos = fallosDe(d);
        else
            fallos << QStringLiteral("no llega a ser la ventana activa");
    });
    const auto w = abrirAbridor(abridor);
    QVERIFY(w);
    guardia.permitidas << w.get();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    for (const QString& previa : previas)
        disparar(w.get(), previa, guardia.permitidas);
    QVERIFY(w->findChild<QAction*>(entrada));
    disparar(w.get(), entrada, guardia.permitidas);
    reanudar();
    QVERIFY2(vista, qPrintable(entrada + QStringLiteral(" no abre ") + ventana));
    QVERIFY2(fallos.isEmpty(), qPrintable(ventana + QStringLiteral(" desde ") + abridor + QStringLiteral(":\n  ")
                                          + fallos.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TstNombresLector)
#include "tst_nombres_lector.moc"
