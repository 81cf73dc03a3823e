// The guide frame over small fixture tables: lists, panes, saving and
// printing one entry and every entry, and the members' own behaviour.
#include "Entorno.h"
#include "Fixturas.h"
#include "GuionVentanas.h"
#include "ImpresoPdf.h"
#include "LecturaAccesible.h"
#include "ControlesPrueba.h"
#include "../app/GuionShell.h"
#include "app/MostrarTabla.h"
#include "base/Cp1252.h"
#include "base/Lanzadores.h"
#include "guides/FormularioGuia.h"
#include "guides/Guias.h"
#include "kit/RegistroVentanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using namespace kov::guias;

namespace {

// Reference files live under guides/golden/ and are read as raw bytes.
QByteArray golden(const QString& nombre) { return kovtest::golden(QStringLiteral("guides/golden/") + nombre); }

QStringList lineasGolden(const QString& nombre)
{
    // Reference texts are stored in CP1252 with CR LF line ends. They are split into the same list
    // of lines that the scripted printer records.
    QStringList l = kov::desdeCp1252(golden(nombre)).split(QStringLiteral("\r\n"));
    l.removeLast(); // after the last CR LF
    return l;
}

std::unique_ptr<FormularioGuia> abrir(const QString& nombre)
{
    // Windows are built through the registry by name, as the application builds them. Any window
    // that is not a FormularioGuia stops the whole run with qFatal.
    auto* d = kov::ui::RegistroVentanas::crear(nombre, nullptr);
    auto* g = qobject_cast<FormularioGuia*>(d);
    if (!g)
        qFatal("not a guide window");
    // The caller owns the window. It is destroyed when the pointer leaves scope, at the end of
    // each block or test.
    return std::unique_ptr<FormularioGuia>(g);
}

// Finds a child by object name; returns null when it is absent or of another type.
template <class T> T* control(QWidget* w, const char* nombre) { return w->findChild<T*>(QString::fromUtf8(nombre)); }

QStringList textosLista(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

QStringList textosCombo(QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

// Shows the window as the registry does and waits until it is the active one,
// so that its first control has the focus as it has for the user.
bool mostrar(QWidget* w)
{
    w->show();
    return QTest::qWaitForWindowActive(w);
}

void clic(QListWidget* l, int fila)
{
    // Scrolled into view first, so that the row's rectangle lies inside the viewport where the
    // click is sent.
    l->scrollToItem(l->item(fila));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}

QStringList descripciones(const QStringList& log)
{
    // Log lines are '|'-separated. Keeping field 1 on drops the leading field, so the tests
    // compare "LEVEL|text".
    QStringList d;
    for (const QString& l : log)
        d << l.section(u'|', 1);
    return d;
}

} // namespace

// Each test builds a fresh Entorno and, in most cases, loads the guide fixtures. It then drives a
// window through FormularioGuia's elegir, elegirFiltro and ejecutar calls or through real key and
// mouse events.
class TstGuias : public QObject {
    Q_OBJECT
private slots:
    void guardarEImprimir_data();
    void guardarEImprimir();
    void impresoEnPapel();
    void guardarTodo_data();
    void guardarTodo();
    void cancelarYSinImpresora_data();
    void cancelarYSinImpresora();
    void abrirSinSeleccion();
    void elegirEntrada_data();
    void elegirEntrada();
    void mentirasFiltro();
    void mecanicoTipoYSintoma();
    void sosEntradaObsoleta();
    void piezasCatalogo_data();
    void piezasCatalogo();
    void piezasMal();
    void telefonos();
    void estadoCarreteras();
    void tablaAusente();
    void logYSalida();
    void nombresAccesibles();
};

void TstGuias::guardarEImprimir_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QString>("eleccion");
    QTest::addColumn<QString>("golden");
    // Columns: the registry name, a filter applied first when it is not empty, the entry to show,
    // and the stem of two reference files, _fichero.txt and _impreso.txt.
    QTest::newRow("glosario, primer ABS") << "Glosario" << "" << "ABS" << "glosario";
    // The fixture entry has no "what not to do" text. The reference files fix how that empty part
    // is written.
    QTest::newRow("primeros auxilios sin que no hacer") << "PrimerosAuxilios" << "" << "Quemaduras" << "auxilios";
    QTest::newRow("mentiras") << "Mentiras100" << "" << "Mito C" << "mentiras";
    QTest::newRow("sos") << "SOSViaje" << "" << "Pinchazo" << "sos";
    QTest::newRow("mecanico") << "Mecanico" << "Motor" << "Ruido" << "mecanico";
    // The Madrid fixture row has no ITV number.
    QTest::newRow("telefonos sin ITV") << "Telefonos" << "" << "Madrid" << "telefonos";
}

void TstGuias::guardarEImprimir()
{
    QFETCH(QString, ventana);
    QFETCH(QString, filtro);
    QFETCH(QString, eleccion);
    QFETCH(QString, golden);
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(ventana);
    // Only Mecanico needs a filter: its entries are listed per kind of fault.
    if (!filtro.isEmpty())
        g->elegirFiltro(filtro);
    g->elegir(eleccion);

    const QString fichero = e.fichero(QStringLiteral("entrada.txt"));
    // The scripted save dialog returns this path. Each enqueued name answers one file request.
    e.dialogos().ficheros.enqueue(fichero);
    g->ejecutar(AccionGuia::Guardar);
    // Compared byte for byte, so encoding and line ends count too.
    QCOMPARE(e.leer(QStringLiteral("entrada.txt")), ::golden(golden + QStringLiteral("_fichero.txt")));
    // The file request offers text documents only.
    QCOMPARE(e.dialogos().peticionesFichero.last().filtro, QStringLiteral("Documentos de texto|*.txt"));

    g->ejecutar(AccionGuia::Imprimir);
    // impresos holds one list of lines per printout; this is the first.
    QCOMPARE(e.dialogos().impresos.size(), 1);
    QCOMPARE(e.dialogos().impresos.last(), lineasGolden(golden + QStringLiteral("_impreso.txt")));
    // Neither saving nor printing showed a message.
    QVERIFY(e.dialogos().mensajes.isEmpty());

    // What the user types into a pane is what the next save writes.
    if (auto* t = g->findChild<QPlainTextEdit*>()) {
        t->setPlainText(QStringLiteral("Texto propio"));
        // lineas() builds the text from what the panes hold now, so the edit shows up without a
        // save.
        QVERIFY(g->lineas(false).contains(QStringLiteral("Texto propio")));
    }
}

void TstGuias::impresoEnPapel()
{
    // The entry's rulers are wider than a page at the usual type size, and a
    // long definition line is wider than any size would fit: the printout
    // keeps every word on the paper and loses none.
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    // Row CODREG 1 gets a CR LF and the sentence repeated eight times appended to its description.
    e.sql("UPDATE Glosario SET DESCRIPCION = DESCRIPCION || char(13, 10) || '" +
          QStringLiteral("El sistema regula la presión de frenado de cada rueda. ").repeated(8) + "' WHERE CODREG = 1");
    auto g = abrir(QStringLiteral("Glosario"));
    g->elegir(QStringLiteral("ABS"));
    g->ejecutar(AccionGuia::Imprimir); // the lines, through the scripted printer
    QCOMPARE(e.dialogos().impresos.size(), 1);
    // These lines, taken from the scripted printer, are what the PDF is checked against.
    const QStringList lineas = e.dialogos().impresos.first();

    const kovtest::ImpresoPdf pdf =
        kovtest::imprimirEnPdf(e, [&g] { QVERIFY(kovtest::pulsarClave(g.get(), QStringLiteral("Imprimir"))); });
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    // No word lies outside the page.
    QCOMPARE(pdf.fueraDeLaPagina(), QStringList());
    // Every character printed, in order (a wrapped ruler reads as two words).
    QString impreso;
    for (const kovtest::PalabraPdf& p : pdf.palabras)
        impreso += p.texto;
    // The PDF yields words without the gaps between them, so spaces and tabs are removed from the
    // expected text. The two joined strings must then match character for character.
    QCOMPARE(impreso, lineas.join(QString()).remove(u' ').remove(u'\t'));
    // The rulers start at the left edge, as the entry's name does.
    QCOMPARE(pdf.desalineadas({{"Glosario", QString(116, u'-'), "ABS", "Sistema"}}), QStringList());
}

void TstGuias::guardarTodo_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("golden");
    QTest::newRow("glosario") << "Glosario" << "glosario_todo.txt";
    QTest::newRow("primeros auxilios") << "PrimerosAuxilios" << "auxilios_todo.txt";
}

void TstGuias::guardarTodo()
{
    QFETCH(QString, ventana);
    QFETCH(QString, golden);
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(ventana);

    // No: no dialog, no file, nothing printed.
    e.dialogos().respuestas << kov::ui::vbNo << kov::ui::vbNo;
    // Each action asks first, and a No stops it before any file dialog or printout.
    g->ejecutar(AccionGuia::GuardarTodo);
    g->ejecutar(AccionGuia::ImprimirTodo);
    QVERIFY(e.dialogos().peticionesFichero.isEmpty());
    QVERIFY(e.dialogos().impresos.isEmpty());
    // Both confirmation boxes are recorded in order, with their titles.
    QCOMPARE(e.dialogos().mensajes.at(0).titulo, QStringLiteral("Va a proceder a guardar todo en fichero"));
    QCOMPARE(e.dialogos().mensajes.at(1).titulo, QStringLiteral("Va a proceder a imprimir todo"));
    QCOMPARE(e.dialogos().mensajes.at(0).texto, QStringLiteral("¿Esta seguro?"));

    e.dialogos().respuestas << kov::ui::vbYes << kov::ui::vbYes;
    // Only GuardarTodo asks for a file, so one name is enough.
    e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("todo.txt")));
    g->ejecutar(AccionGuia::GuardarTodo);
    g->ejecutar(AccionGuia::ImprimirTodo);
    QCOMPARE(e.leer(QStringLiteral("todo.txt")), ::golden(golden));
    // Printing every entry gives the same lines as the saved file, read from the same reference.
    QCOMPARE(e.dialogos().impresos, QList<QStringList>{lineasGolden(golden)});
}

void TstGuias::cancelarYSinImpresora_data()
{
    QTest::addColumn<QString>("ventana");
    // One row per guide that saves and prints through the frame.
    for (const char* v : {"Glosario", "PrimerosAuxilios", "Mentiras100", "SOSViaje", "Mecanico", "PiezasMal"})
        QTest::newRow(v) << v;
}

void TstGuias::cancelarYSinImpresora()
{
    QFETCH(QString, ventana);
    kovtest::Entorno e;
    e.activarLog();
    fixturasguias::cargar(e);
    auto g = abrir(ventana);
    // Log size after opening, so the cancelled save can be shown to add no entry.
    const int entradas = e.log().size();

    // A cancelled save dialog writes nothing and says nothing.
    e.dialogos().ficheros.enqueue(QString());
    // The empty name enqueued above plays the user cancelling the file dialog.
    g->ejecutar(AccionGuia::Guardar);
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QCOMPARE(e.log().size(), entradas);

    // A file that cannot be written: the window's own message.
    e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("no/existe/x.txt")));
    // A path under folders that do not exist cannot be opened for writing.
    g->ejecutar(AccionGuia::Guardar);
    // The message is the definition's prefix plus "(GuardarFichero): Error sin determinar.". The
    // log holds the same text without the final full stop, hence chopped(1).
    const QString fallo = g->definicion().mensajes + QStringLiteral("(GuardarFichero): Error sin determinar.");
    QCOMPARE(e.dialogos().ultimoMensaje(), fallo);
    QCOMPARE(descripciones(e.log()).last(), QString(QStringLiteral("ERROR|") + fallo.chopped(1)));

    // No printer: printing and the printer setup say so and log it.
    e.dialogos().impresora = false;
    e.dialogos().mensajes.clear();
    g->ejecutar(AccionGuia::Imprimir);
    g->ejecutar(AccionGuia::ConfigurarImpresora);
    const QString sin = QStringLiteral("ERROR: No hay ninguna impresora instalada.");
    // Both actions give the same text, and nothing reaches the printer.
    QCOMPARE(e.dialogos().textosMensajes(), QStringList(2, sin));
    QCOMPARE(descripciones(e.log()).last(), QString(QStringLiteral("ERROR|") + sin));
    QVERIFY(e.dialogos().impresos.isEmpty());
}

void TstGuias::abrirSinSeleccion()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    {
        // The list takes the focus as the window opens; that shows nothing,
        // and saving then writes no entry.
        auto g = abrir(QStringLiteral("Glosario"));
        QVERIFY(mostrar(g.get()));
        // QTRY_VERIFY polls, because the focus arrives through the event loop after the window
        // becomes active.
        QTRY_VERIFY(g->lista()->hasFocus());
        QCOMPARE(g->estado().pane(0), QString());
        e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("vacio.txt")));
        g->ejecutar(AccionGuia::Guardar);
        // With nothing chosen, the file still holds the frame: blank lines and the title, in
        // CP1252 with CR LF.
        QCOMPARE(kov::desdeCp1252(e.leer(QStringLiteral("vacio.txt"))),
                 QStringLiteral(" \r\nGlosario de términos\r\n \r\n \r\n\r\n \r\n"));
        // The fixture lists two ABS entries around Cárter; duplicates are listed as they come.
        QCOMPARE(textosLista(control<QListWidget>(g.get(), "lstGlosario")), (QStringList{"ABS", "Cárter", "ABS"}));
        // A term without description shows an empty description, no failure.
        g->elegir(QStringLiteral("Cárter"));
        QVERIFY(g->estado().pane(0).contains(QStringLiteral("Cárter")));
        QVERIFY(e.dialogos().mensajes.isEmpty());
    }
    {
        auto g = abrir(QStringLiteral("PrimerosAuxilios"));
        // With nothing chosen: the title, then the introduction, what-to-do and what-not-to-do
        // captions, each followed by empty content lines.
        QCOMPARE(g->lineas(false),
                 (QStringList{" ", "Primeros auxilios", " ", " ", "", " ", "Introducción:", "", "", "Que hacer:", "",
                              "", "Que no hacer:", "", " "}));
    }
    {
        // Roadside help opens without a look-up, so without its failure message.
        auto g = abrir(QStringLiteral("SOSViaje"));
        QVERIFY(mostrar(g.get()));
        QTRY_VERIFY(g->lista()->hasFocus());
        QCOMPARE(g->estado().pane(0), QString());
        QVERIFY(e.dialogos().mensajes.isEmpty());
    }
}

void TstGuias::elegirEntrada_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("teclado"); // Enter instead of a click
    QTest::addColumn<int>("filaFiltro"); // entry of the kind list first (-1: none)
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("esperado"); // what that pane then holds
    // A click on the second "ABS" shows the first row's description.
    QTest::newRow("glosario, clic") << "Glosario" << false << -1 << 2 << 0 << "Sistema antibloqueo de frenos.";
    QTest::newRow("glosario, Intro") << "Glosario" << true << -1 << 0 << 0 << "Sistema antibloqueo de frenos.";
    // Row 1 by click; its expected text is looked for in pane 1.
    QTest::newRow("auxilios, clic") << "PrimerosAuxilios" << false << -1 << 1 << 1 << "Presionar la herida.";
    // The keyboard rows with fila 0 press Enter on the first entry without moving.
    QTest::newRow("auxilios, Intro") << "PrimerosAuxilios" << true << -1 << 0 << 0 << "Piel enrojecida.";
    QTest::newRow("mentiras, clic") << "Mentiras100" << false << -1 << 2 << 0 << "Explicación C";
    QTest::newRow("mentiras, Intro") << "Mentiras100" << true << -1 << 0 << 0 << "Explicación A";
    // Mecanico rows choose a kind first, row 1 or row 0 of the kind list, then a symptom.
    QTest::newRow("mecanico, clic") << "Mecanico" << false << 1 << 1 << 0 << "Correa gastada";
    QTest::newRow("mecanico, Intro") << "Mecanico" << true << 0 << 0 << 1 << "Cambiar las pastillas";
    QTest::newRow("sos, clic") << "SOSViaje" << false << -1 << 0 << 0 << "Cambiar la rueda.";
    QTest::newRow("sos, Intro") << "SOSViaje" << true << -1 << 0 << 0 << "Cambiar la rueda.";
}

void TstGuias::elegirEntrada()
{
    QFETCH(QString, ventana);
    QFETCH(bool, teclado);
    QFETCH(int, filaFiltro);
    QFETCH(int, fila);
    QFETCH(int, pane);
    QFETCH(QString, esperado);
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(ventana);
    QVERIFY(mostrar(g.get()));
    // The frame's main list; for Mecanico the kind list is the other QListWidget, found below.
    auto* lista = qobject_cast<QListWidget*>(g->lista());
    QVERIFY(lista);

    // Enter acts on the entry the keyboard rests on: the first one once the
    // list has the focus, or the one the arrow keys reached.
    auto elegir = [&](QListWidget* l, int n) {
        if (!teclado) {
            clic(l, n);
            return;
        }
        l->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < n; ++i)
            QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Return);
    };
    if (filaFiltro >= 0) {
        QListWidget* tipos = nullptr;
        // The kind list is whichever QListWidget is not the main one.
        for (QListWidget* l : g->findChildren<QListWidget*>())
            if (l != lista)
                tipos = l;
        elegir(tipos, filaFiltro);
        // Picking a kind sets estado().filtro to that entry's text.
        QCOMPARE(g->estado().filtro, tipos->item(filaFiltro)->text());
        QVERIFY(lista->count() > fila);
    }
    // Checked only where Enter will act on row 0, to show that the focus alone chose nothing.
    if (teclado && fila == 0) {
        // The focus alone shows nothing.
        lista->setFocus(Qt::TabFocusReason);
        QCOMPARE(g->estado().pane(pane), QString());
    }
    elegir(lista, fila);
    // estado().seleccion holds the chosen entry's text.
    QCOMPARE(g->estado().seleccion, lista->item(fila)->text());
    QVERIFY2(g->estado().pane(pane).contains(esperado), qPrintable(g->estado().pane(pane)));
    QVERIFY(e.dialogos().mensajes.isEmpty());
}

void TstGuias::mentirasFiltro()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(QStringLiteral("Mentiras100"));
    auto* cb = control<QComboBox>(g.get(), "cbMostrar");
    auto* lista = control<QListWidget>(g.get(), "lstBuscar");
    auto* tipo = control<QLabel>(g.get(), "lblTipo");
    // One category per run of rows, so "Motor" comes twice.
    QCOMPARE(textosCombo(cb), (QStringList{"-TODOS-", "Motor", "Neumáticos", "Motor"}));
    QCOMPARE(cb->currentText(), QStringLiteral("-TODOS-"));
    QCOMPARE(textosLista(lista), (QStringList{"Mito A", "Mito B", "Mito C", "Mito D"}));

    g->elegir(QStringLiteral("Mito C"));
    QCOMPARE(tipo->text(), QStringLiteral("Neumáticos"));
    QCOMPARE(kovtest::nombreAccesible(tipo), QStringLiteral("Neumáticos"));
    g->elegirFiltro(QStringLiteral("Motor"));
    // Filtering on Motor drops Mito C and clears the pane.
    QCOMPARE(textosLista(lista), (QStringList{"Mito A", "Mito B", "Mito D"}));
    QCOMPARE(g->estado().pane(0), QString());
    QCOMPARE(tipo->text(), QStringLiteral("Neumáticos")); // the label keeps its text

    // A typed category changes nothing.
    cb->setEditText(QStringLiteral("Neumáticos"));
    // Only a pick from the list filters. Text set in the combo's editor is ignored.
    QCOMPARE(textosLista(lista), (QStringList{"Mito A", "Mito B", "Mito D"}));

    // An explanation without a value shows an empty pane, no failure.
    g->elegir(QStringLiteral("Mito D"));
    QCOMPARE(g->estado().pane(0), QString());
    // Choosing an entry updates the category label again.
    QCOMPARE(tipo->text(), QStringLiteral("Motor"));
    QVERIFY(e.dialogos().mensajes.isEmpty());

    // Reading the rows again rebuilds the filter instead of adding to it.
    g->recargar();
    // The combo holds the same four items after recargar(), not eight.
    QCOMPARE(textosCombo(cb), (QStringList{"-TODOS-", "Motor", "Neumáticos", "Motor"}));
    QCOMPARE(textosLista(lista), (QStringList{"Mito A", "Mito B", "Mito C", "Mito D"}));
}

void TstGuias::mecanicoTipoYSintoma()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(QStringLiteral("Mecanico"));
    auto* tipos = control<QListWidget>(g.get(), "lstTipoAveria");
    auto* sintomas = control<QListWidget>(g.get(), "lstSintomas");
    // Alphabetical, each kind once; kinds differing in case are both kept.
    QCOMPARE(textosLista(tipos), (QStringList{"Frenos", "Motor", "motor"}));
    // No symptom is listed until a kind is chosen.
    QVERIFY(sintomas->count() == 0);

    g->elegirFiltro(QStringLiteral("Motor"));
    QCOMPARE(textosLista(sintomas), (QStringList{"No arranca", "Ruido", "Ruido"}));
    // "Ruido" under Motor: the Motor row, not the earlier Frenos row.
    g->elegir(QStringLiteral("Ruido"));
    QCOMPARE(g->estado().panes, (QStringList{"Correa gastada", "Revisar la correa"}));
    g->elegirFiltro(QStringLiteral("Frenos"));
    // Changing the kind empties both panes.
    QCOMPARE(g->estado().panes, (QStringList{"", ""}));
    g->elegir(QStringLiteral("Ruido"));
    QCOMPARE(g->estado().panes, (QStringList{"Pastillas gastadas", "Cambiar las pastillas"}));
    g->elegirFiltro(QStringLiteral("motor"));
    // Lower-case "motor" is a kind of its own, with its own symptom.
    QCOMPARE(textosLista(sintomas), QStringList{"Humo"});

    // The table viewer opens on the member's table.
    kovtest::GuionVentanas guion;
    // The viewer is opened through the registry, and it gets the member's table through the global
    // kov::NombreTablaMostrar.
    g->ejecutar(AccionGuia::MostrarTabla);
    QCOMPARE(guion.abiertas, QStringList{"MostrarTabla"});
    QCOMPARE(kov::NombreTablaMostrar, QStringLiteral("Mecanico"));
}

void TstGuias::sosEntradaObsoleta()
{
    kovtest::Entorno e;
    e.activarLog();
    fixturasguias::cargar(e);
    auto g = abrir(QStringLiteral("SOSViaje"));
    g->elegir(QStringLiteral("Pinchazo"));
    const QString antes = g->estado().pane(0);
    // A solution without a value shows an empty pane.
    g->elegir(QStringLiteral("Sin batería"));
    QCOMPARE(g->estado().pane(0), QString());
    QVERIFY(e.dialogos().mensajes.isEmpty());

    g->elegir(QStringLiteral("Pinchazo"));
    // The list still holds "Pinchazo" while the row now has another description.
    e.sql(QStringLiteral("UPDATE SOS SET DESCRIPCION = 'Pinchazo en autopista' WHERE CODREG = 1"));
    g->elegir(QStringLiteral("Sin batería"));
    g->elegir(QStringLiteral("Pinchazo"));
    // Choosing the outdated entry again finds no row. The window shows its lstBuscar failure and
    // logs it without the full stop.
    QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("SOSViaje(lstBuscar): Error sin determinar."));
    QCOMPARE(descripciones(e.log()).last(), QStringLiteral("ERROR|SOSViaje(lstBuscar): Error sin determinar"));
    QCOMPARE(g->estado().pane(0), QString()); // kept what it showed (the empty solution)
    Q_UNUSED(antes);
}

void TstGuias::piezasCatalogo_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("sintomas");
    QTest::addColumn<int>("consecuencias");
    QTest::addColumn<QStringList>("literales"); // lines that must stand exactly so
    QTest::newRow("1") << "Amortiguadores" << 4 << 7
                       << QStringList{"Se inclina mucho el morro al frenar.",
                                      "Mayor riesgo de pérdida de control en circulación sobre hielo y nieve."};
    QTest::newRow("2") << "Bateria" << 2 << 1 << QStringList{"El coche arranca mal o no arranca."};
    QTest::newRow("3") << "Bujias" << 2 << 3 << QStringList{"El vehiculo arranca mal."};
    QTest::newRow("4") << "Correa de distribución" << 1 << 1 << QStringList{};
    QTest::newRow("5") << "Escape" << 3 << 3 << QStringList{"Excesivo ruido."};
    QTest::newRow("6") << "Liquidos, aceite" << 2 << 2
                       << QStringList{"Perdida de viscosidaz", "Color negruzco", "Un vehiculo sin aceite acaba gripandose."};
    QTest::newRow("7") << "Liquidos, anticongelante" << 1 << 1 << QStringList{"Nivel bajo o cambio de color."};
    QTest::newRow("8") << "Luces" << 2 << 1 << QStringList{"Perdida de visibilidad."};
    QTest::newRow("9") << "Neumáticos" << 5 << 3 << QStringList{"El dibujo tiene una profundidad inferior a 1,6mm."};
    QTest::newRow("10") << "Sistema de climatización" << 3 << 2
                        << QStringList{"La refrigeración/calor es insuficiente."};
    QTest::newRow("11") << "Sistema de frenos" << 6 << 2
                        << QStringList{"El testigo de frenos se enciente.", "Alargamiento de la frenada."};
}

void TstGuias::piezasCatalogo()
{
    QFETCH(QString, titulo);
    QFETCH(int, sintomas);
    QFETCH(int, consecuencias);
    QFETCH(QStringList, literales);
    // The data tag is the section's position counted from 1, turned into an index from 0: tag "3"
    // gives index 2, Bujias.
    const int orden = QTest::currentDataTag() ? QString::fromLatin1(QTest::currentDataTag()).toInt() - 1 : -1;
    const SeccionPiezas& s = SeccionesPiezas().at(orden);
    QCOMPARE(s.titulo, titulo);
    QCOMPARE(s.sintomas.size(), sintomas);
    QCOMPARE(s.consecuencias.size(), consecuencias);
    // Only the first section, Amortiguadores, ends with the extra break.
    QCOMPARE(s.saltoFinal, orden == 0);
    const QStringList todas = s.sintomas + s.consecuencias;
    for (const QString& l : literales)
        QVERIFY2(todas.contains(l), qPrintable(l));
    // Each line is non-empty and holds no line break.
    for (const QString& l : todas)
        QVERIFY(!l.isEmpty() && !l.contains(u'\n'));
}

void TstGuias::piezasMal()
{
    kovtest::Entorno e;
    auto g = abrir(QStringLiteral("PiezasMal"));
    // The section box has one item per catalogue section.
    auto* seccion = control<QComboBox>(g.get(), "Seccion");
    QCOMPARE(seccion->count(), 11);
    // Nothing is shown until a section is chosen.
    QCOMPARE(seccion->currentText(), QString());

    g->elegir(QStringLiteral("Amortiguadores"));
    const QStringList l = g->lineas(false);
    // Title, blank, section, blank, caption, 4 signs, blank, caption, 7
    // consequences and the empty line of the final break, blank.
    QCOMPARE(l.size(), 20);
    QCOMPARE(l.mid(0, 5), (QStringList{"Piezas en mal estado", " ", "Amortiguadores", " ", "Sintomas en mal estado"}));
    QCOMPARE(l.at(8), QStringLiteral("Se inclina mucho el morro al frenar."));
    QCOMPARE(l.mid(9, 2), (QStringList{" ", "Consecuencias"}));
    QCOMPARE(l.at(17), QStringLiteral("Mayor riesgo de pérdida de control en circulación sobre hielo y nieve."));
    QCOMPARE(l.mid(18), (QStringList{"", " "}));

    // A typed title changes no pane but is what the file names.
    g->ejecutar(AccionGuia::Limpiar);
    // After Limpiar the frame keeps its captions, with empty lines for the section and both lists:
    // 10 lines.
    QCOMPARE(g->lineas(false), (QStringList{"Piezas en mal estado", " ", "", " ", "Sintomas en mal estado", "", " ",
                                            "Consecuencias", "", " "}));
    seccion->setEditText(QStringLiteral("Bateria"));
    QCOMPARE(g->estado().panes, (QStringList{"", ""}));
    // lineas(true) takes the section line from the box's text, so the typed title appears there
    // while the panes stay empty.
    QCOMPARE(g->lineas(true).at(2), QStringLiteral("Bateria"));

    g->elegir(QStringLiteral("Liquidos, anticongelante"));
    // One sign, one consequence and no final break give 10 lines, the same count as the cleared
    // frame.
    QCOMPARE(g->lineas(false).size(), 10);
}

void TstGuias::telefonos()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    auto g = abrir(QStringLiteral("Telefonos"));
    auto* cb = control<QComboBox>(g.get(), "cbProvincia");
    QCOMPARE(textosCombo(cb), (QStringList{"Álava", "Madrid"}));

    // No province: save and print refuse.
    g->ejecutar(AccionGuia::Guardar);
    g->ejecutar(AccionGuia::Imprimir);
    QCOMPARE(e.dialogos().textosMensajes(), QStringList(2, QStringLiteral("ERROR: Seleccione primero una provincia.")));
    // Without a province, saving asks for no file.
    QVERIFY(e.dialogos().peticionesFichero.isEmpty());

    // The arrow keys pick a province as a pick from the drop-down does.
    QVERIFY(mostrar(g.get()));
    cb->setFocus(Qt::TabFocusReason);
    // Down on the focused combo moves to the first province and fills the labels.
    QTest::keyClick(cb, Qt::Key_Down);
    QCOMPARE(g->estado().seleccion, QStringLiteral("Álava"));
    QCOMPARE(control<QLabel>(g.get(), "lblTodasEmergencias")->text(), QStringLiteral("112"));

    g->elegir(QStringLiteral("Madrid"));
    auto* itv = control<QLabel>(g.get(), "lblITV");
    // Madrid's fixture row has no ITV number, so the label is empty.
    QCOMPARE(itv->text(), QString());
    // The label's accessible name is the number, and its description is the caption.
    QCOMPARE(kovtest::nombreAccesible(control<QLabel>(g.get(), "lblGuardiaCivil")), QStringLiteral("062"));
    QCOMPARE(control<QLabel>(g.get(), "lblGuardiaCivil")->accessibleDescription(), QStringLiteral("Guardia civil:"));

    // The "&Imprimir" menu entry prints.
    QAction* menuImprimir = g->findChild<QAction*>(QStringLiteral("menuImprimir"));
    QVERIFY(menuImprimir);
    menuImprimir->trigger();
    // The printout matches the reference file used by the telefonos row of guardarEImprimir.
    QCOMPARE(e.dialogos().impresos, QList<QStringList>{lineasGolden(QStringLiteral("telefonos_impreso.txt"))});

    g->ejecutar(AccionGuia::Limpiar);
    QCOMPARE(cb->currentText(), QString());
    // Limpiar empties the province and the number labels.
    QCOMPARE(control<QLabel>(g.get(), "lblGuardiaCivil")->text(), QString());

    // The notice names the support address.
    QAction* faltan = g->findChild<QAction*>(QStringLiteral("MenuFaltan"));
    faltan->trigger();
    // The notice text spans three CR LF-separated lines.
    QCOMPARE(e.dialogos().ultimoMensaje().split(QStringLiteral("\r\n")).size(), 3);
}

void TstGuias::estadoCarreteras()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    // With the launchers prepared, opening a page is recorded in dialogos().programas as the
    // browser program plus the address.
    kovshell::prepararLanzadores();
    auto g = abrir(QStringLiteral("EstadoCarreteras"));
    auto* lista = control<QListWidget>(g.get(), "lstAutonomias");
    QCOMPARE(textosLista(lista), (QStringList{"Andalucía", "Madrid", "Madrid"}));

    // Moving through the list opens nothing; Enter or a click on an entry
    // opens its page, and both Madrid entries open the first Madrid row's.
    QVERIFY(mostrar(g.get()));
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Down);
    // Focus puts the keyboard on row 0, and the two Downs reach the second Madrid on row 2 without
    // launching anything.
    QVERIFY(e.dialogos().programas.isEmpty());
    QTest::keyClick(lista, Qt::Key_Return);
    // Enter opened row 2, and this click opens row 1, the first Madrid. Both give the same
    // address.
    clic(lista, 1);
    QCOMPARE(e.dialogos().programas,
             (QList<QStringList>{{kovshell::kNavegador, "https://madrid.example/trafico"},
                                 {kovshell::kNavegador, "https://madrid.example/trafico"}}));
    // A region without an address (the space bar picks too) says so instead
    // of starting the browser blank.
    QTest::keyClick(lista, Qt::Key_Up);
    // Up from the clicked row 1 reaches Andalucía, the fixture row without an address. Nothing is
    // launched.
    QTest::keyClick(lista, Qt::Key_Space);
    QCOMPARE(e.dialogos().programas.size(), 2);
    QCOMPARE(e.dialogos().ultimoMensaje(), TextoSinDireccion());

    // The two fixed pages of the link table.
    g->findChild<QAction*>(QStringLiteral("menuMostrarUrl1"))->trigger();
    // One fixed page opens from the menu action, the other from the mostrarUrlN2 action.
    g->findChild<QAction*>(QStringLiteral("mostrarUrlN2"))->trigger();
    QCOMPARE(e.dialogos().programas.mid(2),
             (QList<QStringList>{{kovshell::kNavegador, "https://infocar.dgt.es/etraffic/"},
                                 {kovshell::kNavegador, "https://www.trafikoa.euskadi.eus/"}}));

    // "Todas" ticks and clears the five boxes; save and print do nothing.
    auto* todas = control<QCheckBox>(g.get(), "chkTodas");
    todas->click();
    for (QCheckBox* c : g->findChildren<QCheckBox*>())
        QVERIFY(c->isChecked());
    todas->click();
    for (QCheckBox* c : g->findChildren<QCheckBox*>())
        QVERIFY(!c->isChecked());
    e.dialogos().mensajes.clear();
    g->ejecutar(AccionGuia::Guardar);
    g->ejecutar(AccionGuia::Imprimir);
    // The toolbar path is checked too: nothing is shown and no file is asked for.
    g->Toolbar1_ButtonClick(QStringLiteral("Guardar"));
    QVERIFY(e.dialogos().mensajes.isEmpty());
    QVERIFY(e.dialogos().peticionesFichero.isEmpty());

    // Without an "estca01" row the national page gives a message.
    e.sql(QStringLiteral("DELETE FROM DatosURL WHERE CLAVE = 'estca01'"));
    // A new window is opened after the row is deleted.
    auto sin = abrir(QStringLiteral("EstadoCarreteras"));
    sin->findChild<QAction*>(QStringLiteral("menuMostrarUrl1"))->trigger();
    sin->findChild<QAction*>(QStringLiteral("mostrarUrlN2"))->trigger();
    QCOMPARE(e.dialogos().textosMensajes(), QStringList(2, TextoSinDireccion()));
    // Neither action starts the browser, so the count stays at the earlier 4.
    QCOMPARE(e.dialogos().programas.size(), 4);
}

void TstGuias::tablaAusente()
{
    kovtest::Entorno e;
    e.sql(QStringLiteral("DROP TABLE Glosario"));
    e.sql(QStringLiteral("DROP TABLE SOS"));
    e.sql(QStringLiteral("DROP TABLE Mecanico"));
    for (const char* v : {"Glosario", "SOSViaje", "Mecanico"}) {
        auto g = abrir(QString::fromUtf8(v));
        // A missing table leaves the window's first list empty.
        QVERIFY(g->findChildren<QListWidget*>().first()->count() == 0);
        // Every window answers Yes and is given the same file name.
        e.dialogos().respuestas << kov::ui::vbYes;
        e.dialogos().ficheros.enqueue(e.fichero(QStringLiteral("todo.txt")));
        g->ejecutar(AccionGuia::GuardarTodo);
    }
    QCOMPARE(kov::desdeCp1252(e.leer(QStringLiteral("todo.txt"))), QStringLiteral(" \r\nGlosario de terminos\r\n \r\n"));
}

void TstGuias::logYSalida()
{
    kovtest::Entorno e;
    e.activarLog();
    fixturasguias::cargar(e);
    struct Caso {
        const char* ventana;
        QStringList log;
    };
    // PrimerosAuxilios and EstadoCarreteras log only their opening; the others also log on
    // leaving.
    const QList<Caso> casos{
        {"Glosario", {"Entrada a glosario de terminos", "Salida de Glosario de terminos"}},
        {"PrimerosAuxilios", {"Entrada a primeros auxilios"}},
        {"Mentiras100", {"Entrada a 100 Mentiras del automóvil", "Salida de 100 mentiras"}},
        {"Mecanico", {"Entrada a mecánico virtual", "Salida de mecánico virtual"}},
        {"PiezasMal", {"Entrada a piezas en mal estado", "Salida de piezas en mal estado"}},
        {"SOSViaje", {"Entrada a SOS viaje", "Salida de SOS viaje"}},
        {"Telefonos", {"Entrada a teléfonos de interés", "Salida de teléfonos de interés"}},
        {"EstadoCarreteras", {"Entrada a estado carreteras"}},
    };
    for (const Caso& c : casos) {
        // Log size before opening, so only this window's entries are compared.
        const int antes = e.log().size();
        auto g = abrir(QString::fromUtf8(c.ventana));
        g->Toolbar1_ButtonClick(QStringLiteral("Ayuda"));
        QCOMPARE(e.dialogos().ultimoMensaje(), QStringLiteral("Opcion no implementada por el momento."));
        g->Toolbar1_ButtonClick(QStringLiteral("Salir"));
        QStringList esperado;
        for (const QString& t : c.log)
            esperado << QStringLiteral("INFORMACION|") + t;
        QCOMPARE(descripciones(e.log().mid(antes)), esperado);
        // Each window fits within 1366 by 768.
        QVERIFY(g->size().width() <= 1366 && g->size().height() <= 768);
    }
}

void TstGuias::nombresAccesibles()
{
    kovtest::Entorno e;
    fixturasguias::cargar(e);
    // Every list and text box of every guide is announced by what it is for,
    // never by its object name.
    for (const char* nombre : {"Glosario", "PrimerosAuxilios", "Mentiras100", "Mecanico", "PiezasMal", "SOSViaje",
                               "Telefonos", "EstadoCarreteras", "Multas"}) {
        // Multas is opened through the same helper, so it too is built as a FormularioGuia.
        auto g = abrir(QString::fromUtf8(nombre));
        const auto controles = g->findChildren<QWidget*>();
        for (QWidget* w : controles) {
            // Only lists, combo boxes and plain text panes are checked.
            if (!qobject_cast<QListWidget*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QPlainTextEdit*>(w))
                continue;
            const QString n = w->accessibleName();
            QVERIFY2(!n.isEmpty() && n != w->objectName(), qPrintable(QString::fromUtf8(nombre) + u' ' + w->objectName()));
        }
    }
}

QTEST_MAIN(TstGuias)
#include "tst_guias.moc"
