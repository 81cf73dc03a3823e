// The main window: categories and their lines, the two cycling buttons, the
// menus, the toolbar, the site list, and the keyboard and screen-reader
// reach of every control.
#include "Entorno.h"
#include "GuionShell.h"

#include "app/Principal.h"
#include "base/Estado.h"
#include "base/Lanzadores.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using kov::app::Principal;
using kovshell::hijo;
using kovshell::kCorreo;
using kovshell::kNavegador;

namespace {

// The six window-menu actions, by object name. marcados reads them in this order, so every
// expected list of checked menus is written in this order too.
const QStringList kMenusVentana = {QStringLiteral("menuVentanaGestion"), QStringLiteral("menuVentanaHistoricos"),
                                   QStringLiteral("menuVentanaUtiles"), QStringLiteral("menuVentanaInternet"),
                                   QStringLiteral("menuVentanaSeguros"), QStringLiteral("menuVentanaAyuda")};

// Returns the object names of the window-menu actions that are checked. After any category or
// cycle is shown, the tests expect exactly one name here, the menu of the family on screen.
QStringList marcados(Principal& p)
{
    QStringList out;
    for (const QString& n : kMenusVentana)
        if (hijo<QAction>(&p, n)->isChecked())
            out << n;
    return out;
}

// Reads the caption of lblTitulo. Expected titles carry two leading spaces, as in "  Gestión".
QString titulo(Principal& p) { return hijo<QLabel>(&p, QStringLiteral("lblTitulo"))->text(); }

// Prepares the launchers and fills the first twenty site rows, so that categories whose lines take
// their captions and addresses from those rows have text to show.
void prepararEstado()
{
    kovshell::prepararLanzadores();
    auto& st = kov::estado();
    // One row for each of the twenty lines a category can fill; DatosUrl is indexed from 0.
    for (int i = 0; i < 20; ++i) {
        // Pads the number to two digits: i = 0 gives "web01" and i = 19 gives "web20".
        const QString clave = QStringLiteral("web%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Each row's caption is "Sitio " plus the key and its address ends in the key, so a row
        // shown on the wrong line shows up as a wrong caption or address.
        st.DatosUrl[static_cast<size_t>(i)] = kov::FilaUrl{clave, QStringLiteral("Sitio ") + clave, QStringLiteral("d"),
                                                           QStringLiteral("https://sitio.prueba/") + clave};
    }
}

} // namespace

// Each slot builds its own Principal on a fresh kovtest::Entorno, so the tests share only what
// initTestCase registers and whatever prepararEstado writes into kov::estado().
class TstPrincipal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs each row added by a _data slot through the slot of the same name, which reads
    // the columns back with QFETCH.
    void categorias_data();
    void categorias();
    void lineaQuinceDeGestion();
    void ciclos_data();
    void ciclos();
    void menuVentanaNoMueveLosCiclos();
    void comboDeSitios();
    void menus_data();
    void menus();
    void barra_data();
    void barra();
    void teclado();
    void lectoresDePantalla();
    void lineasEnSuSitio();
};

// Registers as simulated the windows that the menu, toolbar and keyboard tests expect to see
// opened. lineaQuinceDeGestion registers its own two windows itself.
void TstPrincipal::initTestCase()
{
    kovshell::registrarSimuladas({QStringLiteral("Configurar"), QStringLiteral("Configurar2"),
                                  QStringLiteral("AvisosMantenimiento"), QStringLiteral("UtilesBaseDatos"),
                                  QStringLiteral("VerLog"), QStringLiteral("CopiaHacer"),
                                  QStringLiteral("CopiaRestaurar"), QStringLiteral("Registro"),
                                  QStringLiteral("AcercaDe"), QStringLiteral("Actualizar"), QStringLiteral("Ayuda"),
                                  QStringLiteral("Editor"), QStringLiteral("Calculadora")});
}

// Each row gives a category button, the title and title tooltip it must show, the one window menu
// it must check, and how many of the twenty lines must end up with a caption.
void TstPrincipal::categorias_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("ayuda");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("lineasConTexto");
    QTest::newRow("Gestión") << "cmdGestion" << "  Gestión" << "Herramientas diversas de Kovalis"
                             << "menuVentanaGestion" << 19;
    QTest::newRow("Históricos") << "cmdHistoricos" << "  Históricos"
                                << "Secciones variadas de históricos y procesos totales sobre ellos"
                                << "menuVentanaHistoricos" << 13;
    QTest::newRow("Utiles") << "cmdUtiles" << "  Utiles" << "Utiles variados y herramientas de interès"
                            << "menuVentanaUtiles" << 20;
    QTest::newRow("Ayuda") << "cmdAyuda" << "  Ayuda" << "Temas variados de ayuda y utiles diversos"
                           << "menuVentanaAyuda" << 16;
    QTest::newRow("Webs 1") << "cmdForosChatsWebs" << "  Webs 1"
                            << "Acceso a las principales webs mas importantes de coches" << "menuVentanaInternet" << 20;
    // Marcas 1 expects no captioned line even though PonerLineasUtiles first filled all twenty, so
    // every line left over from before must be cleared.
    QTest::newRow("Marcas 1") << "cmdSeguros" << "  Marcas 1"
                              << "Acceso a las webs de las principales marcas de coches" << "menuVentanaSeguros" << 0;
}

// Each category replaces all twenty lines, the title and the check mark; the
// site list shows only with Ayuda.
void TstPrincipal::categorias()
{
    QFETCH(QString, boton);
    QFETCH(QString, titulo);
    QFETCH(QString, ayuda);
    QFETCH(QString, menu);
    QFETCH(int, lineasConTexto);
    // The environment records dialogs and launched programs for the checks below. It is built
    // before prepararEstado, and prepararEstado runs before the window exists.
    kovtest::Entorno entorno;
    prepararEstado();
    Principal p;
    p.PonerLineasUtiles(); // all twenty lines in use before
    hijo<QPushButton>(&p, boton)->click();
    // The leading :: picks the helper function, because the fetched local QString named titulo
    // hides it.
    QCOMPARE(::titulo(p), titulo);
    QCOMPARE(hijo<QLabel>(&p, QStringLiteral("lblTitulo"))->toolTip(), ayuda);
    // Exactly one window menu is checked, the category's own, whatever was checked before.
    QCOMPARE(marcados(p), QStringList{menu});
    int conTexto = 0;
    for (int n = 1; n <= 20; ++n) {
        QPushButton* l = p.linea(n);
        // The bool adds 0 or 1; the total is compared with lineasConTexto once the loop ends.
        conTexto += !l->text().isEmpty();
        // Outside Marcas 1, a line has a caption exactly when it has a tooltip. For cmdSeguros the
        // right side is always true, and since all twenty captions are empty there (count 0), any
        // tooltip passes.
        QCOMPARE(l->text().isEmpty(), l->toolTip().isEmpty() || boton == QLatin1String("cmdSeguros"));
        // Screen readers get the caption as name and the tooltip as description, so emptied lines
        // must clear both.
        QCOMPARE(l->accessibleName(), l->text());
        QCOMPARE(l->accessibleDescription(), l->toolTip());
        // Empty lines must leave the Tab chain, and lines with a caption must join it.
        QCOMPARE(l->focusPolicy(), l->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    }
    QCOMPARE(conTexto, lineasConTexto);
    auto* combo = hijo<QComboBox>(&p, QStringLiteral("Combo1"));
    const bool ayudaCat = boton == QLatin1String("cmdAyuda");
    // isVisibleTo(&p) checks the site list without showing the window; it must be both hidden and
    // disabled outside Ayuda.
    QCOMPARE(combo->isVisibleTo(&p), ayudaCat);
    QCOMPARE(combo->isEnabled(), ayudaCat);
    if (ayudaCat) {
        QCOMPARE(p.linea(11)->toolTip(),
                 QStringLiteral("Página web de la aplicación Kovalis - ") + kov::DireccionWebAplicacion());
        QCOMPARE(p.linea(12)->toolTip(), QStringLiteral("Webs del dominio ") + kov::DominioPortal());
        QCOMPARE(p.linea(13)->toolTip(),
                 QStringLiteral("Precios de los distintos combustibles - ") + kov::DireccionWebCarburantes());
    }
}

void TstPrincipal::lineaQuinceDeGestion()
{
    kovtest::Entorno entorno;
    // The Guion lists in abiertas each simulated window that gets opened, in order.
    kovshell::Guion guion;
    kovshell::registrarSimuladas({QStringLiteral("pwdAdmin"), QStringLiteral("Multas")});
    Principal p;
    p.PonerLineasGestion();
    const QString sinMultas = QStringLiteral("Asesoria legal sobre multas (opción no disponible por el momento)");
    QCOMPARE(p.linea(15)->toolTip(), sinMultas);
    p.linea(15)->click();
    // With advanced mode off, the click only shows the not-available message.
    QCOMPARE(entorno.dialogos().ultimoMensaje(), QStringLiteral("Opción no disponible por el momento."));
    // Advanced mode on: the line opens the adviser, its tooltip waits until
    // Gestión is shown again.
    kov::estado().ModoAvanzado = true;
    p.linea(15)->click();
    // Only Multas is listed, so the line opens no other registered window on the way.
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("Multas")});
    // The tooltip was set when the lines were laid out, so it still reads as not available until
    // PonerLineasGestion runs again.
    QCOMPARE(p.linea(15)->toolTip(), sinMultas);
    p.PonerLineasGestion();
    QCOMPARE(p.linea(15)->toolTip(), QStringLiteral("Asesoria legal sobre multas"));
}

// Each row starts the window in a section given by name, then presses the family's button five
// times: one press for each of the four pages, plus one to wrap back to the first.
void TstPrincipal::ciclos_data()
{
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("primera"); // page of the start section
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("paginas"); // five presses in a row
    // The start section shows Foros - News, yet the first press must still give Webs 1, so
    // starting in a section moves no cycle.
    QTest::newRow("Webs / Foros / Chats")
        << "ForosChatsWebs" << "  Foros - News" << "cmdForosChatsWebs" << "menuVentanaInternet"
        << QStringList{"  Webs 1", "  Webs 2", "  Foros - News", "  Chats - IRC", "  Webs 1"};
    QTest::newRow("Marcas / Seguros")
        << "SegurosMarcas" << "  Seguros 1" << "cmdSeguros" << "menuVentanaSeguros"
        << QStringList{"  Marcas 1", "  Marcas 2", "  Seguros 1", "  Seguros 2", "  Marcas 1"};
}

// Whatever page the start section showed, the first press shows the first
// page of the family, then the others in turn, and back to the first.
void TstPrincipal::ciclos()
{
    QFETCH(QString, seccion);
    QFETCH(QString, primera);
    QFETCH(QString, boton);
    QFETCH(QString, menu);
    QFETCH(QStringList, paginas);
    kovtest::Entorno entorno;
    Principal p;
    // Resets the cycle counters before the start section is shown, so each row starts from the
    // first page.
    p.ReiniciarCiclos();
    p.MostrarSeccionInicio(seccion);
    QCOMPARE(titulo(p), primera);
    QStringList vistos;
    for (int i = 0; i < paginas.size(); ++i) {
        hijo<QPushButton>(&p, boton)->click();
        vistos << titulo(p);
        // Every press, the wrap included, leaves only this family's window menu checked.
        QCOMPARE(marcados(p), QStringList{menu});
    }
    QCOMPARE(vistos, paginas);
}

// The window menu jumps to a family's first page without touching its counter.
void TstPrincipal::menuVentanaNoMueveLosCiclos()
{
    kovtest::Entorno entorno;
    Principal p;
    auto* webs = hijo<QPushButton>(&p, QStringLiteral("cmdForosChatsWebs"));
    webs->click();
    // After two presses the counter is 3, the next page to show.
    webs->click(); // CicloWebs is now 3
    QCOMPARE(p.cicloWebs(), 3);
    hijo<QAction>(&p, QStringLiteral("menuVentanaInternet"))->trigger();
    QCOMPARE(titulo(p), QStringLiteral("  Webs 1"));
    webs->click();
    QCOMPARE(titulo(p), QStringLiteral("  Foros - News"));
    hijo<QAction>(&p, QStringLiteral("menuVentanaSeguros"))->trigger();
    QCOMPARE(titulo(p), QStringLiteral("  Marcas 1"));
    // The Seguros menu shows Marcas 1 with its counter still at 1, so the next press would also
    // start at Marcas 1.
    QCOMPARE(p.cicloSeguros(), 1);
    QCOMPARE(marcados(p), QStringList{QStringLiteral("menuVentanaSeguros")});
}

// Ayuda is filled, then Gestión, then Ayuda again, so the site list must be rebuilt rather than
// added to: seven entries, not fourteen.
void TstPrincipal::comboDeSitios()
{
    kovtest::Entorno entorno;
    prepararEstado();
    Principal p;
    p.PonerLineasAyuda();
    p.PonerLineasGestion();
    p.PonerLineasAyuda();
    auto* combo = hijo<QComboBox>(&p, QStringLiteral("Combo1"));
    QCOMPARE(combo->count(), 7);
    QCOMPARE(combo->currentText(), QStringLiteral("Norvelo"));
    QCOMPARE(combo->toolTip(), QStringLiteral("Webs del dominio ") + kov::DominioPortal());
    // Site addresses in the order of the list's entries; activating entry i must start the browser
    // with direcciones[i] as its only argument.
    const QStringList direcciones = {kov::DireccionWebPortal(),   kov::DireccionWebRed(),
                                     kov::DireccionWebModelo(),   kov::DireccionWebAplicacion(),
                                     kov::DireccionWebSoftware(), kov::DireccionWebBuscador(),
                                     kov::DireccionWebEnlaces()};
    // Filling the list opened nothing.
    QVERIFY(entorno.dialogos().programas.isEmpty());
    for (int i = 0; i < 7; ++i) {
        // Cleared on each pass so that every activation is judged alone.
        entorno.dialogos().programas.clear();
        combo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which in Qt comes from user interaction, so the
        // test emits it by hand to reach the window's handler.
        emit combo->activated(i);
        QCOMPARE(entorno.dialogos().programas, QList<QStringList>{(QStringList{kNavegador, direcciones[i]})});
    }
    // Typing a caption and pressing Enter opens nothing.
    entorno.dialogos().programas.clear();
    // The window is shown so the combo's line edit can take focus and get the typed keys.
    p.show();
    combo->setFocus();
    // Selecting all first makes the typing replace the caption rather than add to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("Links"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QVERIFY(entorno.dialogos().programas.isEmpty());
    // Enter neither inserts the typed text as a new entry nor launches anything.
    QCOMPARE(combo->count(), 7);
}

// Each row triggers one action and states the one window, program and message expected. Empty
// means nothing of that kind may happen.
void TstPrincipal::menus_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("ventana");  // window opened, or empty
    QTest::addColumn<QStringList>("programa"); // program started, or empty
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("Modo 1") << "menuConfiguradorModo1" << "Configurar" << QStringList() << "";
    QTest::newRow("Modo 2") << "menuConfiguradorModo2" << "Configurar2" << QStringList() << "";
    QTest::newRow("Avisos") << "menuAvisosMantenimiento" << "AvisosMantenimiento" << QStringList() << "";
    QTest::newRow("Utiles BD") << "menuUtilesBD" << "UtilesBaseDatos" << QStringList() << "";
    QTest::newRow("Ver log") << "menuVerLog" << "VerLog" << QStringList() << "";
    QTest::newRow("Copia") << "menuHacerCopiaSeguridad" << "CopiaHacer" << QStringList() << "";
    QTest::newRow("Restaurar") << "menuRestaurarCopiaSeguridad" << "CopiaRestaurar" << QStringList() << "";
    // The browser starts with no address, while Web oficial below passes the application's web
    // address.
    QTest::newRow("Navegador") << "menuNavegadorInternet" << "" << QStringList{kNavegador} << "";
    QTest::newRow("Correo") << "menuCorreo" << "" << QStringList{kCorreo} << "";
    QTest::newRow("Temas de ayuda") << "menuTemasAyuda" << "" << QStringList()
                                    << "Opcion no implementada por el momento.";
    QTest::newRow("Registro") << "menuRegistro" << "Registro" << QStringList() << "";
    QTest::newRow("Web oficial") << "menuWebKovalis" << "" << QStringList{kNavegador, kov::DireccionWebAplicacion()}
                                 << "";
    QTest::newRow("Actualizaciones") << "menuBuscarActualizaciones" << "Actualizar" << QStringList() << "";
    QTest::newRow("Acerca De") << "menuAcercaDe" << "AcercaDe" << QStringList() << "";
}

void TstPrincipal::menus()
{
    QFETCH(QString, accion);
    QFETCH(QString, ventana);
    QFETCH(QStringList, programa);
    QFETCH(QString, mensaje);
    kovtest::Entorno entorno;
    prepararEstado();
    kovshell::Guion guion;
    Principal p;
    hijo<QAction>(&p, accion)->trigger();
    // Each channel is compared with an empty list or a single entry, so an extra window, program
    // or message fails the row as well.
    QCOMPARE(guion.abiertas, ventana.isEmpty() ? QStringList() : QStringList{ventana});
    QCOMPARE(entorno.dialogos().programas, programa.isEmpty() ? QList<QStringList>() : QList<QStringList>{programa});
    QCOMPARE(entorno.dialogos().textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
}

// For Configurar, TipoPanelConfiguracion picks the window: "Carpetas" gives Configurar2, while
// "carpetas", empty or "Junto" give Configurar, so the match is case-sensitive.
void TstPrincipal::barra_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QStringList>("programa");
    QTest::newRow("Configurar, Junto") << "Configurar" << "Junto" << "Configurar" << QStringList();
    QTest::newRow("Configurar, Carpetas") << "Configurar" << "Carpetas" << "Configurar2" << QStringList();
    QTest::newRow("Configurar, carpetas") << "Configurar" << "carpetas" << "Configurar" << QStringList();
    QTest::newRow("Configurar, vacio") << "Configurar" << "" << "Configurar" << QStringList();
    QTest::newRow("Avisos") << "Avisos" << "" << "AvisosMantenimiento" << QStringList();
    QTest::newRow("Navegador") << "Navegador" << "" << "" << QStringList{kNavegador};
    QTest::newRow("Correo") << "Correo" << "" << "" << QStringList{kCorreo};
    QTest::newRow("Ayuda") << "Ayuda" << "" << "Ayuda" << QStringList();
    QTest::newRow("AcercaDe") << "AcercaDe" << "" << "AcercaDe" << QStringList();
    // A key the toolbar does not know must open, launch and show nothing.
    QTest::newRow("otra clave") << "salir" << "" << "" << QStringList();
}

void TstPrincipal::barra()
{
    QFETCH(QString, clave);
    QFETCH(QString, panel);
    QFETCH(QString, ventana);
    QFETCH(QStringList, programa);
    kovtest::Entorno entorno;
    prepararEstado();
    // The panel type goes into the shared state before the window is built and before the button
    // is pressed.
    kov::estado().Configuracion.TipoPanelConfiguracion = panel;
    kovshell::Guion guion;
    Principal p;
    // Through the toolbar button itself when the key is one of the eight.
    QAction* a = p.findChild<QAction*>(QStringLiteral("Toolbar1_") + clave);
    if (a)
        a->trigger();
    else
        p.Toolbar1_ButtonClick(clave);
    QCOMPARE(guion.abiertas, ventana.isEmpty() ? QStringList() : QStringList{ventana});
    QCOMPARE(entorno.dialogos().programas, programa.isEmpty() ? QList<QStringList>() : QList<QStringList>{programa});
    // None of these keys may show a message, the unknown key included.
    QVERIFY(entorno.dialogos().mensajes.isEmpty());
}

// The window opens with the focus on its first category button; Tab reaches
// the lines; Space and Enter run them as a click does.
void TstPrincipal::teclado()
{
    kovtest::Entorno entorno;
    kovshell::Guion guion;
    Principal p;
    p.PonerLineasUtiles();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Key events and focusWidget need the window exposed and active, not just shown.
    QApplication::setActiveWindow(&p);
    QVERIFY(QTest::qWaitForWindowActive(&p));
    // It opens on the first category button, never on the exit button.
    QCOMPARE(QApplication::focusWidget(), hijo<QPushButton>(&p, QStringLiteral("cmdGestion")));
    hijo<QPushButton>(&p, QStringLiteral("cmdSalir"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.linea(1));
    QTest::keyClick(p.linea(1), Qt::Key_Space);
    QCOMPARE(guion.abiertas, QStringList{QStringLiteral("Editor")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.linea(2));
    QTest::keyClick(p.linea(2), Qt::Key_Return);
    QCOMPARE(guion.abiertas, (QStringList{QStringLiteral("Editor"), QStringLiteral("Calculadora")}));
    // The category buttons answer Enter as well.
    auto* historicos = hijo<QPushButton>(&p, QStringLiteral("cmdHistoricos"));
    historicos->setFocus();
    // Key_Enter, the keypad key, is tested here; lines were tested above with Key_Return.
    QTest::keyClick(historicos, Qt::Key_Enter);
    QCOMPARE(titulo(p), QStringLiteral("  Históricos"));
    // Toolbar buttons take the focus from the keyboard.
    for (QAction* a : hijo<QToolBar>(&p, QStringLiteral("Toolbar1"))->actions())
        QVERIFY(hijo<QToolBar>(&p, QStringLiteral("Toolbar1"))->widgetForAction(a)->focusPolicy() & Qt::TabFocus);
    // Hidden again so the shown window does not outlive this test.
    p.hide();
}

void TstPrincipal::lectoresDePantalla()
{
    kovtest::Entorno entorno;
    Principal p;
    p.PonerLineasAyuda();
    QCOMPARE(p.windowTitle(), QStringLiteral("Kovalis"));
    QCOMPARE(hijo<QLabel>(&p, QStringLiteral("lblModo"))->text(), QStringLiteral("Modo: Normal"));
    QCOMPARE(hijo<QLabel>(&p, QStringLiteral("lblModo"))->toolTip(),
             QStringLiteral("Indicador de modo de funcionamiento"));
    // Every control that takes the focus has a name a screen reader reads.
    for (QWidget* w : p.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&p) || qobject_cast<QMenu*>(w))
            continue;
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // On failure the message names the widget that lacks a name.
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    const struct {
        const char* nombre;
        const char* ayuda;
    } botones[] = {
        {"cmdGestion", "Herramientas de gestión"},
        {"cmdHistoricos", "Históricos variados relacionados con los gastos e ingresos del coche"},
        {"cmdUtiles", "Utiles complementarios varios"},
        {"cmdForosChatsWebs",
         "Recopilación de foros, chats y webs de interés (pulsar varias veces para ir de uno a otro)"},
        {"cmdSeguros",
         "Recopilación de webs de aseguradoras y de marcas de coches (pulsar varias veces para ir de uno a otro)"},
        {"cmdAyuda", "Ayuda de la aplicación"},
        {"cmdSalir", "Salir de la aplicación"},
    };
    for (const auto& b : botones) {
        auto* w = hijo<QPushButton>(&p, QString::fromLatin1(b.nombre));
        // The texts are UTF-8 literals with accents, hence fromUtf8; the tooltip and the
        // accessible description must match it word for word.
        QCOMPARE(w->toolTip(), QString::fromUtf8(b.ayuda));
        QCOMPARE(w->accessibleDescription(), QString::fromUtf8(b.ayuda));
    }
    // The menu bar, in order.
    QStringList menus;
    for (QAction* a : p.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&Gestión"), QStringLiteral("&Herramientas"),
                                 QStringLiteral("&Ventana"), QStringLiteral("&Ayuda")}));
    QStringList claves;
    // The toolbar keys are read from each action's data, in order: eight keys, the first of them
    // Salir.
    for (QAction* a : hijo<QToolBar>(&p, QStringLiteral("Toolbar1"))->actions())
        claves << a->data().toString();
    QCOMPARE(claves, (QStringList{"Salir", "Configurar", "Avanzadas", "Avisos", "Navegador", "Correo", "Ayuda",
                                  "AcercaDe"}));
    // The toolbar's name as a screen reader gets it.
    QAccessibleInterface* barra = QAccessible::queryAccessibleInterface(hijo<QToolBar>(&p, QStringLiteral("Toolbar1")));
    QVERIFY(barra);
    QCOMPARE(barra->text(QAccessible::Name), QStringLiteral("Barra de herramientas"));
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"

// The lines, the window and its frame keep their places and sizes whatever
// category is shown, the longest captions and the site list included.
void TstPrincipal::lineasEnSuSitio()
{
    kovtest::Entorno entorno;
    prepararEstado();
    // The fifth row gets a caption of twelve 21-character repeats, 252 characters, to push on
    // width.
    kov::estado().DatosUrl[4].Titulo = QStringLiteral("Un título larguísimo ").repeated(12);
    Principal p;
    p.PonerLineasGestion();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Collects the window's rectangle followed by the twenty lines' rectangles in window
    // coordinates, so any move or resize shows up in a single comparison.
    const auto sitios = [&p] {
        QList<QRect> r{QRect(QPoint(), p.size())};
        for (int n = 1; n <= 20; ++n)
            r << QRect(p.linea(n)->mapTo(&p, QPoint()), p.linea(n)->size());
        return r;
    };
    // Pending layout events are run before the baseline is taken and after each switch, so stale
    // geometry is never compared.
    QCoreApplication::processEvents();
    const QList<QRect> antes = sitios();
    // Visits every category value from 0 through Seguros2, Gestión's lines having been shown
    // first.
    for (int c = 0; c <= static_cast<int>(kov::app::IdCategoria::Seguros2); ++c) {
        p.MostrarCategoria(static_cast<kov::app::IdCategoria>(c));
        QCoreApplication::processEvents();
        QCOMPARE(sitios(), antes);
    }
    // The longest caption is cut rather than widening the window past a
    // small screen.
    QVERIFY2(p.width() <= 1366, qPrintable(QString::number(p.width())));
}
