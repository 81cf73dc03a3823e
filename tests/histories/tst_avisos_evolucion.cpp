// The reminders-due window (with the day fixed) and its start-up step, and
// the fuel-cost evolution window.
#include "amortisation/Molvane.h"
#include "app/Inicio.h"
#include "app/Principal.h"
#include "base/Configuracion.h"
#include "base/Estado.h"
#include "histories/AvisosMantenimiento.h"
#include "histories/EvolCombus.h"
#include "base/BaseDatos.h"
#include "kit/RegistroVentanas.h"
#include "Entorno.h"
#include "GuionVentanas.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace kov;
using namespace kov::historicos;

class TstAvisosEvolucion : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets a fresh environment with logging on. The day is fixed at 11/03/2005 so
        // that the reminder dates fall near today, and old reminders are removed.
        e_ = std::make_unique<kovtest::Entorno>();
        e_->activarLog();
        AvisosMantenimiento::setHoy(QDate(2005, 3, 11));
        e_->sql("DELETE FROM Avisos");
    }
    void cleanup()
    {
        // The fixed day is cleared before the environment goes, so it does not carry into the next
        // test.
        AvisosMantenimiento::setHoy(QDate());
        e_.reset();
    }
    void avisos_data();
    void avisos();
    void avisosSinTabla();
    void inicioMuestraAvisos();
    void evolucion();
    void evolucionGuardarYModo();
    void abiertasDesdeMenus();
    void tablaAusente();

private:
    // Reads a label by object name; the window must hold a label of that name.
    QString texto(QWidget* w, const char* nombre) { return w->findChild<QLabel*>(nombre)->text(); }
    std::unique_ptr<kovtest::Entorno> e_;
};

void TstAvisosEvolucion::avisos_data()
{
    QTest::addColumn<QStringList>("filas");
    QTest::addColumn<QStringList>("esperado"); // count, today, tomorrow, day after
    // The count covers every row, past ones too. 11/3/2005, with a one-digit month, still counts
    // as today, and two reminders for the same day are joined with a line break.
    QTest::newRow("hoy, el ultimo y el de un digito")
        << QStringList{"1, '10/03/2005', 'Ayer'", "2, '11/03/2005', 'Aceite'", "3, '11/3/2005', 'Frenos'"}
        << QStringList{"3", "Aceite\nFrenos", "", ""};
    QTest::newRow("manana y pasado") << QStringList{"1, '12/03/2005', 'ITV'", "2, '13/03/2005', 'Ruedas'"}
                                     << QStringList{"2", "", "ITV", "Ruedas"};
    // A date beyond the day after tomorrow shows nowhere but in the count.
    QTest::newRow("ninguno") << QStringList{"1, '20/03/2005', 'Luces'"} << QStringList{"1", "", "", ""};
    QTest::newRow("tabla vacia") << QStringList{} << QStringList{"0", "", "", ""};
}

void TstAvisosEvolucion::avisos()
{
    QFETCH(QStringList, filas);
    QFETCH(QStringList, esperado);
    for (const QString& f : filas)
        e_->sql("INSERT INTO Avisos VALUES (" + f + ")");
    std::unique_ptr<QDialog> w(ui::RegistroVentanas::crear("AvisosMantenimiento", nullptr));
    QCOMPARE((QStringList{texto(w.get(), "lblNavisos"), texto(w.get(), "lblHoy"), texto(w.get(), "lblManana"),
                          texto(w.get(), "lblPasado")}),
             esperado);
    // section('|', 1) drops the first field of the last log line and keeps the rest, the level and
    // the text.
    QCOMPARE(e_->log().last().section('|', 1), QString("INFORMACION|Mostrado aviso de mantenimiento"));
}

void TstAvisosEvolucion::avisosSinTabla()
{
    e_->sql("DROP TABLE Avisos");
    // Without the table the window still opens, shows 0 and raises no message.
    std::unique_ptr<QDialog> w(ui::RegistroVentanas::crear("AvisosMantenimiento", nullptr));
    QCOMPARE(texto(w.get(), "lblNavisos"), QString("0"));
    QVERIFY(e_->dialogos().mensajes.isEmpty());
}

// Start-up shows the window once when configured, also with no Avisos table.
void TstAvisosEvolucion::inicioMuestraAvisos()
{
    e_->sql("DROP TABLE Avisos");
    // The configuration is written out so that the start sequence reads it. The hook captures the
    // count while the reminders window is open.
    RegistroConfiguracion c;
    c.AceptadasCondiciones = -1;
    c.VentanaInicio = "Principal";
    c.SeccionInicio = "Gestion";
    c.SinContrasena = -1;
    c.AvisosAlInicio = -1;
    QVERIFY(EscribirConfiguracion(c));
    kovtest::GuionVentanas guion;
    QString cuenta;
    guion.cuando("AvisosMantenimiento", [&](QDialog* d) { cuenta = d->findChild<QLabel*>("lblNavisos")->text(); });
    app::Principal p;
    QVERIFY(app::SecuenciaInicio(p));
    // The test expects exactly one opening, the zero count of the missing table, and the state
    // flag recording that reminders were shown.
    QCOMPARE(guion.abiertas.count("AvisosMantenimiento"), 1);
    QCOMPARE(cuenta, QString("0"));
    QVERIFY(estado().AvisosMostrados);
}

void TstAvisosEvolucion::evolucion()
{
    estado().Configuracion.Moneda = "Euros";
    e_->sql("DELETE FROM Consumos");
    e_->sql("INSERT INTO Consumos VALUES (1, '10/03/2003', 40, 500, 34, 'Sin plomo 95')");
    e_->sql("INSERT INTO Consumos VALUES (2, '12/03/2005', 40, 500, 36, 'gasoil')");
    EvolCombus w;
    QTableWidget* t = w.tabla();
    // Years run from the first refuelling to the last, so 2004 gets a row without data.
    QCOMPARE(t->rowCount(), 4); // headings + 2003, 2004, 2005
    QCOMPARE(t->item(1, 0)->text(), QString("2003"));
    // Column 3 is March: 34 / 40 litres = 0,85. The percentage is (0,90 - 0,85) / 0,85 = 5,9.
    QCOMPARE(t->item(1, 3)->text(), QString("0,85"));
    QCOMPARE(t->item(1, 3)->foreground().color(), QColor(0, 255, 0));
    QCOMPARE(w.findChild<QLabel*>("txtPorcentaje")->text(), QString("5,9"));
    // Row 3, column 3 is March 2005, the gasoil refuelling at 36 / 40 = 0,90 a litre.
    w.Tabla_dblClick(3, 3);
    QCOMPARE(e_->dialogos().ultimoMensaje(), QString("Fecha : Marzo de 2005\r\nPrecio litro de Diesel : 0,90 euros"));
    QCOMPARE(e_->log().last().section('|', 1), QString("INFORMACION|Entrada a evolución del combustible"));
    // Clearing empties the grid but leaves the percentage label as it was.
    w.Toolbar1_ButtonClick("Limpiar");
    QVERIFY(!t->item(0, 0));
    QCOMPARE(w.findChild<QLabel*>("txtPorcentaje")->text(), QString("5,9"));
    w.Toolbar1_ButtonClick("Salir");
    QCOMPARE(e_->log().last().section('|', 1), QString("INFORMACION|Salida de evolución del combustible"));
}

void TstAvisosEvolucion::evolucionGuardarYModo()
{
    estado().Configuracion.Moneda = "Pesetas";
    e_->sql("DELETE FROM Consumos");
    e_->sql("INSERT INTO Consumos VALUES (1, '05/01/2001', 10, 100, 1315, '97')");
    EvolCombus w;
    // Switching to cost per deposit unticks cost per litre. 1315 / 10 litres = 131,5 a litre,
    // which gives 6575 for a 50-litre deposit.
    w.findChild<QAction*>("menuEvolucionCosteDeposito")->trigger();
    QVERIFY(!w.findChild<QAction*>("menuEvolucionCosteLitro")->isChecked());
    QCOMPARE(w.tabla()->item(1, 1)->text(), QString("6575"));
    // The queued file name answers the save dialog.
    e_->dialogos().ficheros.enqueue(e_->fichero("evol.txt"));
    w.Toolbar1_ButtonClick("Guardar");
    // Lines end in CR LF, and every cell, the last one included, is followed by a tab.
    const QByteArray esperado = "Evoluci\xf3n\tEne\tFeb\tMar\tAbr\tMay\tJun\tJul\tAgo\tSep\tOct\tNov\tDic\t\r\n"
                                "2001\t\t6575\t\t\t\t\t\t\t\t\t\t\t\t\r\n";
    QCOMPARE(e_->leer("evol.txt"), esperado);
}

// The calculator's "&Historicos" entries and the main window's lines open
// the histories by name.
void TstAvisosEvolucion::abiertasDesdeMenus()
{
    // The script records, by name and in order, every window opened during the whole test.
    kovtest::GuionVentanas guion;
    {
        // The calculator lives only in this block. Its three entries open three windows, and
        // menuAvisos opens the reminders history, not the reminders-due window.
        amortizacion::Molvane m;
        for (const char* a : {"menuHistoricoConsumos", "menuAvisos", "menuHistoricoMantenimiento"})
            m.findChild<QAction*>(a)->trigger();
    }
    app::Principal p;
    // The four process numbers open, in order, the last four names expected below.
    for (int n : {2, 45, 26, 203})
        p.EjecutaProceso(n);
    QCOMPARE(guion.abiertas, (QStringList{"HistoricoConsumos", "HistoricoAvisos", "HistoricoMantenimiento",
                                          "HistoricoConsumos", "HistoricoAvisos", "HistoricoMantenimiento",
                                          "EvolCombus"}));
    QVERIFY(e_->dialogos().mensajes.isEmpty());
}

// A working folder whose database lacks the tables: the windows open empty
// and every command says what it can, without a crash.
void TstAvisosEvolucion::tablaAusente()
{
    e_->sql("DROP TABLE Consumos");
    // With Consumos dropped, each command runs against the missing table, and at least one of them
    // must show a message.
    std::unique_ptr<QDialog> w(ui::RegistroVentanas::crear("HistoricoConsumos", nullptr));
    auto* h = static_cast<ui::VentanaComandos*>(w.get());
    for (const char* k : {"Calcular", "Borrar", "Imprimir", "AcercaDe"})
        h->Toolbar1_ButtonClick(k);
    QVERIFY(!e_->dialogos().mensajes.isEmpty());
    EvolCombus evol;
    // The evolution window keeps only its heading row.
    QCOMPARE(evol.tabla()->rowCount(), 1);
}

QTEST_MAIN(TstAvisosEvolucion)
#include "tst_avisos_evolucion.moc"
