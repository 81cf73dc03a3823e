/*
 * Window that shows the monthly fuel price per year as a grid, either per litre or per 50-litre
 * tank, with the lowest price, highest price and percentage difference above it. InicializaTabla
 * reads the refuellings from kovalis.mdb, computes datos_ and lays out the header row and one row
 * per year. CalculaTabla then fills the month cells in each fuel's colour and sets the summary
 * labels from datos_. Changing the mode clears the cells, then runs both again in that order.
 * Saving and printing go through servicio_, with lines built from the grid's current text.
 */
#include "histories/EvolCombus.h"

#include "kit/core/ContenidoRejilla.h"
#include "base/Estado.h"
#include "base/BaseDatos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kov::historicos {

namespace {
// Month abbreviations for the twelve header columns, January in column 1.
const char* const kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

// Decodes a 0x00BBGGRR colour value: red in the low byte, then green, then blue. Example: 0x0000FF
// gives pure red, 0xFF0000 pure blue.
QColor colorWindows(int c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
} // namespace

EvolCombus::EvolCombus(QWidget* padre)
    : VentanaComandos(QStringLiteral("EvolCombus"), QStringLiteral("Evolución coste combustible"), padre),
      servicio_(QStringLiteral("EvolCombus"), this)
{
    setTextosLog(QStringLiteral("Entrada a evolución del combustible"), QStringLiteral("Salida de evolución del combustible"));
    auto* capa = new QVBoxLayout(this);
    auto* resumen = new QHBoxLayout;
    // Adds a caption and its value label side by side, the value starting at "0". Both go into
    // captiones_ in caption-then-value order, which ponerTooltips depends on through its odd and
    // even indexes.
    auto par = [&](const char* nombre, const QString& texto, const char* nombreValor) {
        QLabel* t = ui::etiqueta(this, QLatin1String(nombre), texto);
        QLabel* v = ui::etiquetaResultado(this, QLatin1String(nombreValor), texto);
        v->setText(QStringLiteral("0"));
        v->setMinimumWidth(ui::twips(900));
        t->setBuddy(v);
        captiones_ << t << v;
        resumen->addWidget(t);
        resumen->addWidget(v);
        return v;
    };
    txtCosteMinimo_ = par("lblCosteMinimo", QStringLiteral("Coste mínimo:"), "txtCosteMinimo");
    txtCosteMaximo_ = par("lblCosteMaximo", QStringLiteral("Coste máximo:"), "txtCosteMaximo");
    txtPorcentaje_ = par("lblPorcentaje", QStringLiteral("Porcentaje:"), "txtPorcentaje");
    resumen->addStretch(1);
    capa->addLayout(resumen);

    tabla_ = new QTableWidget(this);
    tabla_->setObjectName(QStringLiteral("Tabla"));
    tabla_->setAccessibleName(QStringLiteral("Evolución"));
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move between cells
    tabla_->horizontalHeader()->hide();
    tabla_->verticalHeader()->hide();
    tabla_->setMinimumSize(ui::twips(8085), ui::twips(3210));
    connect(tabla_, &QTableWidget::cellDoubleClicked, this, &EvolCombus::Tabla_dblClick);
    capa->addWidget(tabla_, 1);
    auto* leyenda = ui::etiqueta(this, QStringLiteral("lblAdvertencia"),
                                 QStringLiteral("Los colores con que aparecen los precios medios del litro de gasolina "
                                                "segun mes equivalen al tipo de gasolina."));
    leyenda->setWordWrap(true);
    capa->addWidget(leyenda);

    using ui::BotonComando;
    using ui::ComandoMenu;
    ponerComandos(
        capa,
        {{QStringLiteral("&Evolucion"), QStringLiteral("menuEvolucion"),
          {{QStringLiteral("&Guardar"), QStringLiteral("menuGuardar"), [this] { ProcesoGuardar(); }},
           ComandoMenu::separador(),
           {QStringLiteral("&Configurar Impresora"), QStringLiteral("menuConfigurarImpresora"),
            [this] { ConfigurarImpresora(); }},
           {QStringLiteral("&Imprimir"), QStringLiteral("menuImprimir"), [this] { ProcesoImprimir(); }},
           ComandoMenu::separador(),
           {QStringLiteral("&Salir"), QStringLiteral("menuSalir"), [this] { ProcesoSalir(); }}}},
         {QStringLiteral("&Herramientas"), QStringLiteral("menuHerramientas"),
          {{QStringLiteral("&Limpiar celdas"), QStringLiteral("menuLimpiarCeldas"),
            [this] {
                // This menu entry clears the cells and then rebuilds the header and year rows
                // without refilling the months. The toolbar's Limpiar button only clears.
                ProcesoLimpiarCeldas();
                InicializaTabla();
            }},
           ComandoMenu::separador(),
           {QStringLiteral("&Evolución coste litro"), QStringLiteral("menuEvolucionCosteLitro"),
            [this] { setModoDeposito(false); }},
           {QStringLiteral("&Evolucion coste deposito"), QStringLiteral("menuEvolucionCosteDeposito"),
            [this] { setModoDeposito(true); }}}},
         {QStringLiteral("&Ayuda"), QStringLiteral("menuAyuda"),
          {{QStringLiteral("&Temas de Ayuda"), QStringLiteral("menuTemasAyuda"), [this] { noImplementado(); }},
           ComandoMenu::separador(),
           {QStringLiteral("&Acerca De"), QStringLiteral("menuAcercaDe"),
            [this] { aviso(QStringLiteral("Evolución de Combustibles. Version 1.0")); }}}}},
        {{QStringLiteral("Salir"), QStringLiteral("Cierra el informe"), "application-exit",
          QStyle::SP_DialogCloseButton, [this] { ProcesoSalir(); }},
         {QStringLiteral("Limpiar"), QStringLiteral("Limpiar celdas y borrar todos los datos"), "edit-clear",
          QStyle::SP_DialogResetButton, [this] { ProcesoLimpiarCeldas(); }},
         {QStringLiteral("Guardar"), QStringLiteral("Guarda el informe a fichero"), "document-save",
          QStyle::SP_DialogSaveButton, [this] { ProcesoGuardar(); }},
         {QStringLiteral("Imprimir"), QStringLiteral("Imprimir informe"), "document-print",
          QStyle::SP_FileDialogDetailedView, [this] { ProcesoImprimir(); }},
         {QStringLiteral("Ayuda"), QStringLiteral("Ayuda"), "help-contents", QStyle::SP_DialogHelpButton,
          [this] { noImplementado(); }},
         {QStringLiteral("AcercaDe"), QStringLiteral("Acerca de la utilidad"), "help-about",
          QStyle::SP_MessageBoxInformation, [this] { aviso(QStringLiteral("Evolución de Combustibles. Version 1.0")); }}});
    // The actions are looked up by the object names given in ponerComandos. setModoDeposito
    // dereferences both, so those names must stay the same.
    menuLitro_ = findChild<QAction*>(QStringLiteral("menuEvolucionCosteLitro"));
    menuDeposito_ = findChild<QAction*>(QStringLiteral("menuEvolucionCosteDeposito"));
    menuLitro_->setCheckable(true);
    menuDeposito_->setCheckable(true);
    menuLitro_->setChecked(true);
    ponerTooltips();
    // InicializaTabla fills datos_, which CalculaTabla then reads.
    InicializaTabla();
    CalculaTabla();
    fijarTamano(8205);
}

// Tooltips depend on the current mode, so setModoDeposito calls this again. The six texts follow
// captiones_ order: minimum caption and value, maximum caption and value, percentage caption and
// value. Only the value labels at odd indexes also get the text as their accessible description.
void EvolCombus::ponerTooltips()
{
    const QString deposito = QStringLiteral(" pagado por llenado de un deposito medio de 50 litros");
    const QString litro = QStringLiteral(" pagado por litro de combustible");
    const QString min = QStringLiteral("Precio mas bajo") + (deposito_ ? deposito : litro);
    const QString max = QStringLiteral("Precio mas alto") + (deposito_ ? deposito : litro);
    const QString pct = QStringLiteral("Porcentaje de diferencia entre precio mas bajo y mas alto");
    const QString t[] = {min, min, max, max, pct, pct};
    for (int i = 0; i < captiones_.size(); ++i) {
        captiones_[i]->setToolTip(t[i]);
        if (i % 2 == 1)
            captiones_[i]->setAccessibleDescription(t[i]);
    }
}

void EvolCombus::InicializaTabla()
{
    const QString ruta = QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb"));
    const QSqlDatabase db = bd::esBaseDatos(ruta) ? bd::conexion(ruta) : QSqlDatabase();
    const bool pesetas = estado().Configuracion.Moneda == QLatin1String("Pesetas");
    // A missing or unopened database gives an empty refuelling list, which leaves only the header
    // row. Currency and mode are read on every rebuild, so datos_ always matches the current
    // settings.
    datos_ = calcularEvolucion(db.isOpen() ? leerRecargas(db) : QList<RecargaEvolucion>(), pesetas, deposito_);
    // One row per year present, earliest first.
    tabla_->clear();
    tabla_->setRowCount(1 + datos_.anos.size());
    tabla_->setColumnCount(13);
    tabla_->setColumnWidth(0, ui::twips(800));
    for (int c = 1; c <= 12; ++c)
        tabla_->setColumnWidth(c, ui::twips(600));
    auto poner = [this](int f, int c, const QString& t) {
        auto* item = new QTableWidgetItem(t);
        item->setTextAlignment(Qt::AlignCenter);
        tabla_->setItem(f, c, item);
        return item;
    };
    poner(0, 0, QStringLiteral("Evolución"));
    for (int c = 0; c < 12; ++c)
        poner(0, c + 1, QLatin1String(kMeses[c]));
    for (int i = 0; i < datos_.anos.size(); ++i)
        poner(i + 1, 0, QString::number(datos_.anos[i]));
    // Column 0 widens to fit the year texts and its header, but never drops below 800 twips.
    tabla_->resizeColumnToContents(0);
    tabla_->setColumnWidth(0, std::max(tabla_->columnWidth(0), ui::twips(800)));
}

void EvolCombus::CalculaTabla()
{
    for (int i = 0; i < datos_.anos.size(); ++i) {
        for (int m = 0; m < 12; ++m) {
            const CeldaEvolucion& c = datos_.celdas[i][m];
            // Months without a value get no item, so their cell stays empty and a double-click
            // there finds no item.
            if (c.texto.isEmpty())
                continue;
            auto* item = new QTableWidgetItem(c.texto);
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(colorWindows(c.color));
            // The fuel name is stored on the item so that Tabla_dblClick can name it later without
            // recomputing the colour.
            item->setData(Qt::UserRole, c.fuel);
            tabla_->setItem(i + 1, m + 1, item);
        }
    }
    // The summary labels change only when there is data; otherwise they keep their previous text.
    if (datos_.hayDatos()) {
        txtCosteMinimo_->setText(datos_.minimo);
        txtCosteMaximo_->setText(datos_.maximo);
        txtPorcentaje_->setText(datos_.porcentaje);
    }
}

void EvolCombus::ProcesoLimpiarCeldas()
{
    // takeItem gives up ownership, so each removed item is deleted here. The row and column counts
    // are kept.
    for (int f = 0; f < tabla_->rowCount(); ++f)
        for (int c = 0; c < tabla_->columnCount(); ++c)
            delete tabla_->takeItem(f, c);
    txtCosteMinimo_->clear();
    txtCosteMaximo_->clear();
}

// Keeps the two menu entries acting as a radio pair, then rebuilds the tooltips, the grid and the
// summary on the new basis.
void EvolCombus::setModoDeposito(bool deposito)
{
    deposito_ = deposito;
    menuLitro_->setChecked(!deposito);
    menuDeposito_->setChecked(deposito);
    ponerTooltips();
    ProcesoLimpiarCeldas();
    InicializaTabla();
    CalculaTabla();
}

// The month name comes from nombreMes(columna) and the year from column 0 of the same row. A
// double-click on a header or empty cell still shows a message, with an empty price.
void EvolCombus::Tabla_dblClick(int fila, int columna)
{
    const QTableWidgetItem* item = tabla_->item(fila, columna);
    const QString texto = item ? item->text() : QString();
    QString fuel = item ? item->data(Qt::UserRole).toString() : QString();
    if (fuel.isEmpty())
        fuel = nombrePorColor(ColorDiesel); // a cell never coloured
    const QTableWidgetItem* ano = tabla_->item(fila, 0);
    const QString moneda =
        estado().Configuracion.Moneda == QLatin1String("Pesetas") ? QStringLiteral("pesetas") : QStringLiteral("euros");
    aviso(QStringLiteral("Fecha : ") + nombreMes(columna) + QStringLiteral(" de ") + (ano ? ano->text() : QString()) +
          QStringLiteral("\r\nPrecio litro de ") + fuel + QStringLiteral(" : ") + texto + u' ' + moneda);
}

QStringList EvolCombus::lineas() const
{
    QList<int> anchos;
    // anchos stays empty, so no column widths are preset for the tab layout.
    informe::ContenidoRejilla r(tabla_->rowCount(), tabla_->columnCount(), anchos);
    for (int f = 0; f < tabla_->rowCount(); ++f)
        for (int c = 0; c < tabla_->columnCount(); ++c)
            if (const QTableWidgetItem* i = tabla_->item(f, c))
                r.poner(f, c, i->text());
    // The callback returns 2 for column 0 of data rows and 1 for every other cell, including the
    // header row.
    return informe::lineasPorTabuladores(r, [](int f, int c) { return f >= 1 && c == 0 ? 2 : 1; });
}

// Saves what the grid shows at that moment, so after a clear only the cells left standing are
// written.
void EvolCombus::ProcesoGuardar() { servicio_.ProcesoGuardar(lineas()); }

void EvolCombus::ConfigurarImpresora() { servicio_.ConfigurarImpresora(); }

void EvolCombus::ProcesoImprimir() { servicio_.Imprimir(lineas(), QStringLiteral("Evolución coste combustible")); }

} // namespace kov::historicos

KOV_REGISTRAR_VENTANA(kov::historicos::EvolCombus, "EvolCombus", "Evolución coste combustible");
