// While another program holds the database file, every command of the grid
// windows that reads or writes their table says the file is busy, in the
// grids' words, and changes nothing: no record, no row shown, not the
// cursor. A record window's refused value sends the focus to its box.
#include "ControlesPrueba.h"
#include "Entorno.h"
#include "GuionVentanas.h"
#include "OtroPrograma.h"

#include "base/BaseDatos.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "base/Estado.h"
#include "kit/RejillaEnlazada.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace kovtest;
namespace bd = kov::bd;

namespace {

const QString kOcupada = QStringLiteral("la base de datos está ocupada por otro programa; pruebe de nuevo en un momento");

// Every record of `tabla` with its rowid, read through a connection of the
// test's own (not the program's).
QStringList registros(const QString& ruta, const QString& tabla)
{
    const QString nombre = QStringLiteral("tst-ocupada-propia");
    QStringList filas;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        if (!db.open())
            return {QStringLiteral("<no se abre>")};
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(bd::citar(tabla))))
            return {QStringLiteral("<no se lee: %1>").arg(q.lastError().text())};
        while (q.next()) {
            QStringList celdas;
            for (int c = 0; c < q.record().count(); ++c)
                celdas << (q.value(c).isNull() ? QStringLiteral("<null>")
                                               : q.value(c).typeName() + (u':' + q.value(c).toString()));
            filas << celdas.join(u'|');
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    return filas;
}

// What the grid shows, cell by cell.
QList<QStringList> mostrado(const bd::RejillaEnlazada* g)
{
    QList<QStringList> filas;
    const QAbstractItemModel* m = g->model();
    for (int f = 0; m && f < m->rowCount(); ++f) {
        QStringList celdas;
        for (int c = 0; c < m->columnCount(); ++c)
            celdas << m->index(f, c).data().toString();
        filas << celdas;
    }
    return filas;
}

// What the window's choices show (combo boxes, the entries picked in
// lists): a choice whose rows could not be read is put back.
QStringList elecciones(QWidget* v)
{
    QStringList t;
    for (const QComboBox* c : v->findChildren<QComboBox*>())
        t << c->objectName() + u'=' + c->currentText();
    for (const QListWidget* l : v->findChildren<QListWidget*>()) {
        QStringList elegidas;
        for (const QListWidgetItem* i : l->selectedItems())
            elegidas << i->text();
        t << l->objectName() + u'=' + elegidas.join(u',');
    }
    return t;
}

void clicEnCelda(bd::RejillaEnlazada* g, int fila, int columna)
{
    const QModelIndex i = g->model()->index(fila, columna);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}

// `texto` names the entry, or "#n" is the n-th one.
void dobleClicEnEntrada(QListWidget* lista, const QString& texto)
{
    QListWidgetItem* entrada = texto.startsWith(u'#') ? lista->item(texto.mid(1).toInt()) : nullptr;
    if (!texto.startsWith(u'#')) {
        const QList<QListWidgetItem*> entradas = lista->findItems(texto, Qt::MatchExactly);
        entrada = entradas.value(0);
    }
    QVERIFY2(entrada, qPrintable(texto));
    lista->scrollToItem(entrada);
    const QPoint punto = lista->visualItemRect(entrada).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
}

// Runs a command as a user gives it: "clave:K" a toolbar key, "menu:M" a
// menu entry, "boton:B" a button, "lista:L:T" a double click on entry T of
// list L, "abajo:C" the Down key on combo box C.
void dar(QWidget* v, const QString& orden)
{
    const QStringList p = orden.split(u':');
    if (p[0] == QLatin1String("clave"))
        QVERIFY2(pulsarClave(v, p[1]), qPrintable(orden));
    else if (p[0] == QLatin1String("menu"))
        QVERIFY2(pulsar(v, p[1]), qPrintable(orden));
    else if (p[0] == QLatin1String("boton"))
        QVERIFY2(clic(v, p[1]), qPrintable(orden));
    else if (p[0] == QLatin1String("casilla"))
        clicEnBoton(hijo<QCheckBox>(v, p[1]));
    else if (p[0] == QLatin1String("lista"))
        dobleClicEnEntrada(hijo<QListWidget>(v, p[1]), p[2]);
    else if (p[0] == QLatin1String("tecla")) {
        // The grid's own key (Delete): its question, then its refusal.
        auto* g = v->findChild<bd::RejillaEnlazada*>();
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Delete);
    } else if (p[0] == QLatin1String("abajo")) {
        auto* c = hijo<QComboBox>(v, p[1]);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    } else
        QFAIL(qPrintable(QStringLiteral("orden desconocida: ") + orden));
}

} // namespace

class TstOcupada : public QObject {
    Q_OBJECT
private slots:
    void init() { bd::fijarEsperaOcupado(40); }
    void cleanup() { bd::fijarEsperaOcupado(2000); }
    void comandos_data();
    void comandos();
    void fichaLlevaAlCampo_data();
    void fichaLlevaAlCampo();
};

void TstOcupada::comandos_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("preparar"); // what the user does first, with the file free
    QTest::addColumn<QString>("orden");    // the command given while the file is held

    const QStringList historicos{"HistoricoConsumos", "HistoricoMantenimiento", "HistoricoKmPag", "HistoricoPeajes"};
    const QStringList ordenesHistorico{"clave:Calcular", "clave:Guardar", "clave:Imprimir", "clave:Borrar",
                                       "menu:menuBorrarTodosRegistros", "menu:menuConvertirTodoEuros",
                                       "menu:menuConvertirTodoPesetas"};
    for (const QString& h : historicos)
        for (const QString& o : ordenesHistorico)
            QTest::newRow(qPrintable(h + u' ' + o)) << h << QString() << o;
    const QStringList soloConsumos{"menu:menuActualizarCambios", "menu:menuConvertirCeldaEuros",
                                   "menu:menuConvertirCeldaPesetas", "menu:menuSinOrden",
                                   "menu:menuOrdenarPorNRecarga", "menu:menuOrdenarPorFecha",
                                   "menu:menuOrdenarPorLitros", "menu:menuOrdenarPorKilometros",
                                   "menu:menuOrdenarPorCoste"};
    for (const QString& o : soloConsumos)
        QTest::newRow(qPrintable("HistoricoConsumos " + o)) << "HistoricoConsumos" << QString() << o;
    // The read-only switch changes the mode, and says the rows could not be read again.
    QTest::newRow("HistoricoConsumos tecla:Delete") << "HistoricoConsumos" << QString() << "tecla:Delete";
    QTest::newRow("HistoricoConsumos casilla:chkModoSoloLectura")
        << "HistoricoConsumos" << QString() << "casilla:chkModoSoloLectura";
    QTest::newRow("HistoricoKmPag menu:menuCalcularImporte")
        << "HistoricoKmPag" << QString() << "menu:menuCalcularImporte";
    QTest::newRow("HistoricoPeajes menu:menuConvertirCeldaEuros")
        << "HistoricoPeajes" << QString() << "menu:menuConvertirCeldaEuros";

    for (const QString& o : {"menu:menuActualizarCambios", "clave:Borrar", "menu:menuOrdenarMarca",
                             "menu:menuOrdenarNºRegistro", "menu:menuOrdenarConsumoCiudad", "abajo:cbTipoCoche",
                             "abajo:cbMuestraPrueba", "lista:lstMarcas:#1"})
        QTest::newRow(qPrintable(QStringLiteral("Pruebas ") + o)) << "Pruebas" << QString() << QString(o);
    QTest::newRow("PruebasPropias clave:Borrar") << "PruebasPropias" << "editable" << "clave:Borrar";
    QTest::newRow("PruebasPropias menu:menuBorrarRegistro")
        << "PruebasPropias" << "editable" << "menu:menuBorrarRegistro";
    QTest::newRow("Tablas lista:ListaTablas:Glosario")
        << "Tablas" << "lista:ListaTablas:Telefonos" << "lista:ListaTablas:Glosario";
    QTest::newRow("MiniGes boton:cmdMostrarTodos") << "MiniGes" << QString() << "boton:cmdMostrarTodos";
    QTest::newRow("MiniGes boton:cmdBuscar") << "MiniGes" << "buscar" << "boton:cmdBuscar";
    QTest::newRow("MiniGes abajo:cbTabla") << "MiniGes" << QString() << "abajo:cbTabla";
}

// The command says the file is busy, once, in the grids' words, and changes
// nothing: the stored records (read once the file is free), the rows the
// grid shows, its cursor and what the window's choices show stay; nothing
// is printed or saved.
void TstOcupada::comandos()
{
    QFETCH(QString, ventana);
    QFETCH(QString, preparar);
    QFETCH(QString, orden);
    Entorno e;
    kov::estado().Configuracion.DatosSoloLectura = 0;
    e.sql(QStringLiteral("INSERT INTO Agenda (NOMBRE) VALUES ('Ana'), ('Luis'), ('Zoe')"));
    auto v = abrirVentana(ventana);
    QVERIFY(v);
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    auto* g = v->findChild<bd::RejillaEnlazada*>();
    QVERIFY(g);
    if (preparar == QLatin1String("editable"))
        clicEnBoton(hijo<QCheckBox>(v.get(), "chkModoSoloLectura"));
    else if (preparar == QLatin1String("buscar")) {
        hijo<QListWidget>(v.get(), "lstCampos")->setCurrentRow(0);
        escribir(v.get(), QStringLiteral("txtCadenaBuscar"), QStringLiteral("a"));
    } else if (!preparar.isEmpty())
        dar(v.get(), preparar);
    QTRY_VERIFY(g->model() && g->model()->rowCount() > 2);
    QVERIFY(g->model()->flags(g->model()->index(1, 1)) & Qt::ItemIsEditable || ventana == QLatin1String("MiniGes"));
    clicEnCelda(g, 1, 1);
    const bd::Cursor antes = g->cursor();
    QVERIFY(antes.enRegistro());
    const QString tabla = g->enlace()->tabla();
    const QString ruta = bd::rutaPorDefecto();
    const QStringList guardados = registros(ruta, tabla);
    QVERIFY(guardados.size() > 2);
    const QList<QStringList> filas = mostrado(g);
    const QStringList eleccionesAntes = elecciones(v.get());
    const qsizetype vistos = e.dialogos().mensajes.size();

    {
        OtroPrograma otro(ruta);
        QVERIFY(otro.tomado());
        dar(v.get(), orden);
        if (QTest::currentTestFailed())
            return;
        QStringList dichos, ocupada;
        for (qsizetype i = vistos; i < e.dialogos().mensajes.size(); ++i) {
            const QString t = e.dialogos().mensajes[i].texto;
            dichos << t;
            if (t.contains(kOcupada))
                ocupada << t;
        }
        QVERIFY2(ocupada.size() == 1, qPrintable(dichos.join(QLatin1String(" // "))));
        QVERIFY2(ocupada.first().startsWith(QLatin1String("ERROR: ")), qPrintable(ocupada.first()));
        // A sentence, closed as every other message is.
        QVERIFY2(ocupada.first().endsWith(u'.'), qPrintable(ocupada.first()));
        QCOMPARE(mostrado(g), filas);
        QCOMPARE(elecciones(v.get()), eleccionesAntes);
        const bd::Cursor despues = g->cursor();
        QCOMPARE(despues.rowid, antes.rowid);
        QCOMPARE(despues.columna, antes.columna);
    }
    QVERIFY(e.dialogos().impresos.isEmpty());
    QVERIFY(e.dialogos().peticionesFichero.isEmpty());
    QCOMPARE(registros(ruta, tabla), guardados);
    QVERIFY(e.dialogos().anidados.isEmpty());
}

void TstOcupada::fichaLlevaAlCampo_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("ficha");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("ocupada");
    QTest::addColumn<QString>("mensaje"); // what the message says, besides "ERROR"

    QTest::newRow("banco, fichero ocupado") << "Pruebas" << "MostrarRegistro" << "txtModelo" << "Otro" << true
                                            << "No se ha guardado el campo Modelo: " + kOcupada;
    QTest::newRow("banco, número no válido") << "Pruebas" << "MostrarRegistro" << "txtPotenciaOficial" << "mucha"
                                             << false << "Potencia";
    QTest::newRow("banco, combustible ocupado") << "Pruebas" << "MostrarRegistro" << "txtCombustible" << "GLP"
                                                << true << "No se ha guardado el campo Combustible: " + kOcupada;
    QTest::newRow("propias, fichero ocupado") << "PruebasPropias" << "MostrarPruebaPropia" << "txtCoche" << "Otro"
                                              << true << "No se ha guardado el campo Coche: " + kOcupada;
    QTest::newRow("propias, fuera de rango") << "PruebasPropias" << "MostrarPruebaPropia" << "txtDuracion"
                                             << "70000" << false << "Duración debe ser un número entero";
    QTest::newRow("propias, notas ocupado") << "PruebasPropias" << "MostrarPruebaPropia" << "txtObservaciones"
                                            << "Nota" << true
                                            << "No se ha guardado el campo Observaciones: " + kOcupada;
}

// "Aplicar cambios" with a value the record refuses (a busy file, a rule
// broken): the message names the box, the focus goes to it, and the record
// is as it was.
void TstOcupada::fichaLlevaAlCampo()
{
    QFETCH(QString, ventana);
    QFETCH(QString, ficha);
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    QFETCH(bool, ocupada);
    QFETCH(QString, mensaje);
    Entorno e;
    kov::estado().Configuracion.DatosSoloLectura = 0;
    GuionVentanas guion;
    auto v = abrirVentana(ventana);
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    auto* g = v->findChild<bd::RejillaEnlazada*>();
    QTRY_VERIFY(g->model() && g->model()->rowCount() > 1);
    if (ventana == QLatin1String("PruebasPropias"))
        clicEnBoton(hijo<QCheckBox>(v.get(), "chkModoSoloLectura"));
    const QString tabla = g->enlace()->tabla();
    const QString ruta = bd::rutaPorDefecto();
    const QStringList guardados = registros(ruta, tabla);
    clicEnCelda(g, 0, 1);
    const QModelIndex celda = g->model()->index(0, 1);

    QString dicho;
    bool llegado = false;
    guion.cuando(ficha, [&](QDialog* d) {
        llegado = true;
        // Left without the change: the question as it closes answered No.
        const auto salir = qScopeGuard([&] { e.dialogos().respuestas.enqueue(kov::ui::vbNo); });
        QWidget* destino = hijo<QWidget>(d, caja);
        // Typed as a user does: into the box, its old text selected first.
        QWidget* tecleo = destino;
        if (auto* c = qobject_cast<QComboBox*>(destino))
            tecleo = c->lineEdit();
        QTest::mouseClick(tecleo, Qt::LeftButton);
        QTest::keyClick(tecleo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tecleo, texto);
        const qsizetype vistos = e.dialogos().mensajes.size();
        {
            std::optional<OtroPrograma> otro;
            if (ocupada) {
                otro.emplace(ruta);
                QVERIFY(otro->tomado());
            }
            QTest::mouseClick(hijo<QPushButton>(d, "cmdAplicar"), Qt::LeftButton);
            QTRY_VERIFY(e.dialogos().mensajes.size() > vistos);
            dicho = e.dialogos().mensajes.last().texto;
            QVERIFY(d->isVisible());
            QTRY_VERIFY(d->focusWidget() == tecleo || d->focusWidget() == destino);
        }
    });
    // The record of the current row, opened by a double click.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
    QTRY_VERIFY(llegado);
    QTRY_COMPARE(guion.abiertas, QStringList{ficha});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(dicho.startsWith(QLatin1String("ERROR: ")) && dicho.contains(mensaje), qPrintable(dicho));
    QVERIFY2(dicho.contains(kOcupada) == ocupada, qPrintable(dicho));
    QCOMPARE(registros(ruta, tabla), guardados);
}

QTEST_MAIN(TstOcupada)
#include "tst_ocupada.moc"
