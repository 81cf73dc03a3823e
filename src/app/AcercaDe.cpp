/*
 * Builds the About dialog. A fixed table of module titles and versions fills a list widget; each
 * entry can be expanded into a three-line detail message, and the whole list can be printed under
 * the running version. The constructor creates, lays out and wires every widget, then calls
 * Form_Load to fill the texts from the application state and the authorship data, so every label
 * must exist before that call. A key filter on the list sends Return, Enter and Space through the
 * same MostrarDetalle path as a mouse click. The other buttons open registered windows by name or
 * the system information tool, and the update search only runs when internet access is configured.
 */
#include "app/AcercaDe.h"

#include "base/Estado.h"
#include "base/Lanzadores.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kov::app {

// Returns a reference to a function-local static that is built on the first call and then shared
// for the rest of the program, so every caller sees the same list.
const QList<ModuloVersion>& ModulosCompilados()
{
    // Table order is display order, since the list widget has sorting disabled. Each title keeps
    // its trailing blank so that joining it to the version reads "Editor versión 1.0". A few
    // titles lack " versión " (for example "Calculo de Neumaticos "), and DetalleVersion has a
    // separate branch for them.
    static const QList<ModuloVersion> lista = {
        {QStringLiteral("100 Mentiras del Automóvil "), QStringLiteral("1.0")},
        {QStringLiteral("Actualizar versión "), QStringLiteral("1.1")},
        {QStringLiteral("Amortización Diesel-Gasolina versión "), QStringLiteral("2.0")},
        {QStringLiteral("Asesor de Compra versión "), QStringLiteral("1.0")},
        {QStringLiteral("Asesor y Recursos de Multas versión "), QStringLiteral("1.0")},
        {QStringLiteral("Asistente SQL versión "), QStringLiteral("1.3")},
        {QStringLiteral("Banco de Pruebas versión "), QStringLiteral("1.5")},
        {QStringLiteral("Base de Datos de Coches versión "), QStringLiteral("1.0")},
        {QStringLiteral("Buscador versión "), QStringLiteral("1.3")},
        {QStringLiteral("Buscador de Coches versión "), QStringLiteral("1.2")},
        {QStringLiteral("Buscar Actualizaciones versión "), QStringLiteral("1.0")},
        {QStringLiteral("Calculadora versión "), QStringLiteral("1.0")},
        {QStringLiteral("Calculo de Consumo Parcial "), QStringLiteral("1.1")},
        {QStringLiteral("Calculo de Neumaticos "), QStringLiteral("1.0")},
        {QStringLiteral("Verozez Eradovid Orivud versión "), QStringLiteral("1.0")},
        {QStringLiteral("Calculos de Rendimientos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Comparativa de Rendimientos versión "), QStringLiteral("2.0")},
        {QStringLiteral("Configurador versión "), QStringLiteral("1.1")},
        {QStringLiteral("Consumo medio generico versión "), QStringLiteral("1.0")},
        {QStringLiteral("Copia de Seguridad versión "), QStringLiteral("1.0")},
        {QStringLiteral("Curvas de Potencia versión "), QStringLiteral("1.2")},
        {QStringLiteral("Distancia y Gasto en Viaje versión "), QStringLiteral("1.2")},
        {QStringLiteral("Editor versión "), QStringLiteral("1.0")},
        {QStringLiteral("Entorno visual versión "), QStringLiteral("1.0")},
        {QStringLiteral("Enviar Email versión "), QStringLiteral("1.3")},
        {QStringLiteral("Estado de las Carreteras "), QStringLiteral("1.0")},
        {QStringLiteral("EuroCalculadora versión "), QStringLiteral("1.2")},
        {QStringLiteral("Evolución Combustibles versión "), QStringLiteral("1.0")},
        {QStringLiteral("Gestor Global de Errores versión "), QStringLiteral("1.0")},
        {QStringLiteral("Glosario de Términos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Avisos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Consumos versión "), QStringLiteral("1.4")},
        {QStringLiteral("Histórico de Facturas de Teléfono "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Gastos Varios versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Kilometraje pagado versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Mantenimiento versión "), QStringLiteral("1.1")},
        {QStringLiteral("Histórico de Ota/Parking versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Peajes versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Rutas versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Seguros/Impuestos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Histórico de Tuning versión "), QStringLiteral("1.0")},
        {QStringLiteral("Informe de Históricos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Mecanico Virtual versión "), QStringLiteral("1.0")},
        {QStringLiteral("Mini Gestión de Base de Datos versión "), QStringLiteral("1.0")},
        {QStringLiteral("Mostrar Registro versión "), QStringLiteral("1.0")},
        {QStringLiteral("Mostrar Comparación versión "), QStringLiteral("1.0")},
        {QStringLiteral("OBD Códigos versión "), QStringLiteral("1.0")},
        {QStringLiteral("OBD Scanner versión "), QStringLiteral("1.0")},
        {QStringLiteral("Piezas en mal estado versión "), QStringLiteral("1.0")},
        {QStringLiteral("Primeros auxilios versión "), QStringLiteral("1.0")},
        {QStringLiteral("Pruebas propias versión "), QStringLiteral("1.0")},
        {QStringLiteral("Relaciones de marchas versión "), QStringLiteral("1.2")},
        {QStringLiteral("Rentabilidad Kilometraje Pagado versión "), QStringLiteral("1.1")},
        {QStringLiteral("Simulador Crédito versión "), QStringLiteral("1.0")},
        {QStringLiteral("Simulador Importe Disponible versión "), QStringLiteral("1.0")},
        {QStringLiteral("Simulador Inversión versión "), QStringLiteral("1.0")},
        {QStringLiteral("Simulador Consumo versión "), QStringLiteral("1.0")},
        {QStringLiteral("SOS Viaje versión "), QStringLiteral("1.1")},
        {QStringLiteral("SQL Directo versión "), QStringLiteral("1.0")},
        {QStringLiteral("Teléfonos de Interés versión "), QStringLiteral("1.3")},
        {QStringLiteral("Test de Alcohol en Sangre versión "), QStringLiteral("1.1")},
        {QStringLiteral("Utiles Bases de Datos versión "), QStringLiteral("1.2")},
        {QStringLiteral("Validar Cuenta/Tarjeta versión "), QStringLiteral("1.0")},
        {QStringLiteral("Visualizador Log versión "), QStringLiteral("1.0")},
    };
    return lista;
}

// Joins title and version with no separator, because the trailing blank in each title supplies the
// space. The result has one entry per table row, and Form_Load reports that count as the number of
// compiled modules.
QStringList EntradasVersiones()
{
    QStringList out;
    for (const auto& m : ModulosCompilados())
        out << m.titulo + m.version;
    return out;
}

QString DetalleVersion(const QString& entrada)
{
    // The separator includes the blanks on both sides, so the name loses its trailing blank and
    // the version starts right after it.
    static const QString separador = QStringLiteral(" versión ");
    QString nombre;
    QString version;
    // lastIndexOf makes only the final " versión " split the entry. Example: for "Buscador versión
    // 1.3" pos is 8, which gives the name "Buscador" and the version "1.3".
    const qsizetype pos = entrada.lastIndexOf(separador);
    if (pos >= 0) {
        nombre = entrada.left(pos);
        version = entrada.mid(pos + separador.size());
    } else {
        // Titles without " versión " end in a blank before the number.
        const qsizetype blanco = entrada.lastIndexOf(u' ');
        nombre = blanco >= 0 ? entrada.left(blanco) : entrada;
        version = blanco >= 0 ? entrada.mid(blanco + 1) : QString();
    }
    // Integer division gives a padding of half the name length, rounded down, counted in UTF-16
    // units rather than rendered width. For "Buscador" (8) that is 4 blanks: the second line gets
    // 5 blanks before "versión" and the third gets 8 blanks before "1.3".
    const QString relleno(nombre.size() / 2, u' ');
    return nombre + QStringLiteral("\r\n") + relleno + QStringLiteral(" versión") + QStringLiteral("\r\n") + relleno
        + QStringLiteral("   ") + u' ' + version;
}

QStringList LineasImpresionVersiones(const QString& version, const QStringList& entradas)
{
    QStringList lineas;
    // Three header lines come first: an empty line, the label with the running version, and
    // another empty line. With no entries, only these three lines are returned.
    lineas << QString() << QStringLiteral("Kovalis versión ") + version << QString();
    lineas << entradas;
    return lineas;
}

namespace {

// Each label is created with the dialog as its Qt parent, which owns and deletes it. The
// accessible name falls back to the visible text when no tooltip is given, so labels created empty
// have no accessible name until it is set later.
QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto, const QString& tooltip = QString())
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setToolTip(tooltip);
    l->setAccessibleName(tooltip.isEmpty() ? texto : tooltip);
    return l;
}

// autoDefault is turned off so that a focused button does not take over Enter. The constructor
// makes only cmdAceptar the default button. The visible text becomes the accessible name and the
// tooltip becomes the accessible description.
QPushButton* boton(QWidget* padre, const QString& nombre, const QString& texto, const QString& tooltip)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setToolTip(tooltip);
    b->setAccessibleName(texto);
    b->setAccessibleDescription(tooltip);
    b->setAutoDefault(false);
    return b;
}

} // namespace

AcercaDe::AcercaDe(QWidget* padre)
    : QDialog(padre)
{
    setObjectName(QStringLiteral("AcercaDe"));
    setWindowTitle(QStringLiteral("Acerca De"));
    setAccessibleName(QStringLiteral("Acerca De"));
    // ApplicationModal blocks input to every other window of the application while the dialog is
    // open.
    setWindowModality(Qt::ApplicationModal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Imagen de Kovalis"));
    // When the application has no window icon, the style's desktop icon is used instead, so the
    // picture is never empty. Either icon is drawn at 64 by 64.
    QIcon icono = QApplication::windowIcon();
    if (icono.isNull())
        icono = style()->standardIcon(QStyle::SP_DesktopIcon);
    Image1->setPixmap(icono.pixmap(64, 64));

    lblTituloSoftware = etiqueta(this, QStringLiteral("lblTituloSoftware"), QStringLiteral("Kovalis"),
                                 QStringLiteral("Encabezamiento con el título del sóftware"));
    QFont grande = lblTituloSoftware->font();
    grande.setPointSize(20);
    grande.setBold(true);
    lblTituloSoftware->setFont(grande);

    lblCVersion = etiqueta(this, QStringLiteral("lblCVersion"), QStringLiteral("Version"));
    lblVersion = etiqueta(this, QStringLiteral("lblVersion"), QString());
    auto* Label3 = etiqueta(this, QStringLiteral("Label3"), QStringLiteral("Autor:"));
    lblAutor = etiqueta(this, QStringLiteral("lblAutor"), QString(), QStringLiteral("Autor de la aplicación"));
    auto* Label4 = etiqueta(this, QStringLiteral("Label4"), QStringLiteral("Email:"));
    lblEmail = etiqueta(this, QStringLiteral("lblEmail"), QString(), QStringLiteral("Email del autor de la aplicación"));
    auto* Label5 = etiqueta(this, QStringLiteral("Label5"), QStringLiteral("Web:"));
    lblWeb1 = etiqueta(this, QStringLiteral("lblWeb1"), QString(), QStringLiteral("Web de la aplicación"));
    lblWeb2 = etiqueta(this, QStringLiteral("lblWeb2"), QString(),
                       QStringLiteral("Web principal del autor de la aplicación"));
    lblWeb3 = etiqueta(this, QStringLiteral("lblWeb3"), QString(),
                       QStringLiteral("Web principal del autor de la aplicación"));
    const QString tipFechas =
        QStringLiteral("Año inicio de desarrollo, fecha version actual, entidad desarrolladora");
    // The start-of-development year plus " -" forms the left half of the date line, and lblFechas,
    // placed beside it in row 5, supplies the rest.
    Label9 = etiqueta(this, QStringLiteral("Label9"), Autoria().inicioDesarrollo + QStringLiteral(" -"), tipFechas);
    lblFechas = etiqueta(this, QStringLiteral("lblFechas"), QString(), tipFechas);
    lblNumModulos = etiqueta(this, QStringLiteral("lblNumModulos"), QStringLiteral("Número de modulos compilados:"),
                             QStringLiteral("Número de modulos actualmente compilados dentro de Kovalis"));

    lstVersiones = new QListWidget(this);
    lstVersiones->setObjectName(QStringLiteral("lstVersiones"));
    // With sorting off, the list keeps the table order, which EntradasVersiones and Imprimir both
    // rely on.
    lstVersiones->setSortingEnabled(false);
    lstVersiones->setToolTip(QStringLiteral("Lista de versiones de las aplicaciones incorporadas"));
    lstVersiones->setAccessibleName(QStringLiteral("Lista de versiones de las aplicaciones incorporadas"));
    // The filter lets eventFilter see key presses before the list handles them.
    lstVersiones->installEventFilter(this);

    cmdAceptar = boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"),
                       QStringLiteral("Salir de acerca de la aplicación"));
    cmdImprimir = boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir versiones"),
                        QStringLiteral("Imprimir version principal y lista de versiones de los modulos"));
    cmdBuscarActualizacion = boton(this, QStringLiteral("cmdBuscarActualizacion"),
                                   QStringLiteral("Buscar actualización"),
                                   QStringLiteral("Buscar nuevas actualizaciones"));
    cmdInformacionSoporte = boton(this, QStringLiteral("cmdInformacionSoporte"), QStringLiteral("Información soporte"),
                                  QStringLiteral("Mostrar la información de soporte de Kovalis"));
    cmdInformacionSistema = boton(this, QStringLiteral("cmdInformacionSistema"), QStringLiteral("Información sistema"),
                                  QStringLiteral("Mostrar información del sistema (hardware & software)"));
    // Enter on the dialog activates Aceptar unless the list has focus, because the list filter
    // consumes Enter first.
    cmdAceptar->setDefault(true);

    // Heading: picture, title and version.
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Image1);
    auto* titulo = new QVBoxLayout;
    titulo->addWidget(lblTituloSoftware);
    auto* filaVersion = new QHBoxLayout;
    filaVersion->addWidget(lblCVersion);
    filaVersion->addWidget(lblVersion);
    filaVersion->addStretch();
    titulo->addLayout(filaVersion);
    cabecera->addLayout(titulo);
    cabecera->addStretch();

    // Author and contact lines.
    auto* datos = new QGridLayout;
    datos->addWidget(Label3, 0, 0);
    datos->addWidget(lblAutor, 0, 1);
    datos->addWidget(Label4, 1, 0);
    datos->addWidget(lblEmail, 1, 1);
    datos->addWidget(Label5, 2, 0);
    datos->addWidget(lblWeb1, 2, 1);
    datos->addWidget(lblWeb2, 3, 1);
    datos->addWidget(lblWeb3, 4, 1);
    datos->addWidget(Label9, 5, 0);
    datos->addWidget(lblFechas, 5, 1);
    datos->setColumnStretch(1, 1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdBuscarActualizacion);
    botones->addWidget(cmdInformacionSoporte);
    botones->addWidget(cmdInformacionSistema);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addLayout(datos);
    raiz->addWidget(lblNumModulos);
    // Stretch factor 1 gives the list all the extra vertical space when the dialog is resized.
    raiz->addWidget(lstVersiones, 1);
    raiz->addLayout(botones);

    // Tab order starts at the list, matching the initial focus set at the end of the constructor.
    setTabOrder(lstVersiones, cmdAceptar);
    setTabOrder(cmdAceptar, cmdImprimir);
    setTabOrder(cmdImprimir, cmdBuscarActualizacion);
    setTabOrder(cmdBuscarActualizacion, cmdInformacionSoporte);
    setTabOrder(cmdInformacionSoporte, cmdInformacionSistema);

    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdImprimir, &QPushButton::clicked, this, &AcercaDe::Imprimir);
    connect(cmdBuscarActualizacion, &QPushButton::clicked, this, &AcercaDe::cmdBuscarActualizacion_Click);
    connect(cmdInformacionSoporte, &QPushButton::clicked, this, &AcercaDe::cmdInformacionSoporte_Click);
    connect(cmdInformacionSistema, &QPushButton::clicked, this, &AcercaDe::cmdInformacionSistema_Click);
    // The lambda turns the clicked item into its row, so clicks and keys both go through
    // MostrarDetalle and its bounds check.
    connect(lstVersiones, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { MostrarDetalle(lstVersiones->row(item)); });

    // Form_Load must run after every widget is created because it writes into them. Focus goes to
    // the list afterwards so the arrow keys and Enter act on it at once.
    Form_Load();
    lstVersiones->setFocus();
}

void AcercaDe::Form_Load()
{
    // The version comes from the application state. When that is empty, versionPrograma supplies
    // it, so the label always shows some version.
    QString version = estado().VersionAplicacion;
    if (version.isEmpty())
        version = versionPrograma();
    lblVersion->setText(version);
    lblVersion->setAccessibleName(QStringLiteral("Version ") + version);
    // Clears the caption's tooltip and then copies that empty tooltip to lblVersion, so neither
    // label shows a tooltip.
    lblCVersion->setToolTip(QString());
    lblVersion->setToolTip(lblCVersion->toolTip());

    const auto& a = Autoria();
    lblFechas->setText(a.fechaVersion + QStringLiteral(" - ") + a.entidad);

    // The count is appended after the items are added, so it equals the table size only while the
    // list starts empty. A second call would duplicate the entries and append a second number.
    lstVersiones->addItems(EntradasVersiones());
    lblNumModulos->setText(lblNumModulos->text() + u' ' + QString::number(lstVersiones->count()));

    lblAutor->setText(a.autor);
    lblEmail->setText(a.email);
    lblWeb1->setText(a.webAplicacion);
    lblWeb2->setText(a.webPortal);
    lblWeb3->setText(a.webAutor);
}

void AcercaDe::MostrarDetalle(int fila)
{
    // currentRow is -1 when nothing is selected, so a key press with no current item shows
    // nothing. Out-of-range rows from the click path are ignored the same way.
    if (fila < 0 || fila >= lstVersiones->count())
        return;
    // Selects the row first so the highlighted entry matches the message being shown.
    lstVersiones->setCurrentRow(fila);
    // The message uses the text of the list item itself, so it reflects what is displayed.
    ui::Mensaje(DetalleVersion(lstVersiones->item(fila)->text()), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno,
                this);
}

bool AcercaDe::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter or the space bar on the list shows the entry, as a click does.
    if (objeto == lstVersiones && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            MostrarDetalle(lstVersiones->currentRow());
            // Returning true consumes the key, so the list does not also act on it (for example,
            // Space changing the selection). All other events pass to the base class.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void AcercaDe::Imprimir()
{
    static const QString sinImpresora = QStringLiteral("ERROR: No hay ninguna impresora instalada.");
    QStringList entradas;
    // Prints what the list shows, not the table directly, together with the version shown in
    // lblVersion.
    for (int i = 0; i < lstVersiones->count(); ++i)
        entradas << lstVersiones->item(i)->text();
    // Short-circuit evaluation skips printing when there is no printer. Both a missing printer and
    // a failed print lead to the same error message and log line.
    const bool impreso = ui::HayImpresora()
        && ui::Imprimir(LineasImpresionVersiones(lblVersion->text(), entradas), QStringLiteral("Kovalis versiones"));
    if (!impreso) {
        ui::Mensaje(sinImpresora, ui::Botones::Aceptar, QString(), ui::Icono::Critico, this);
        EscribirLogError(sinImpresora);
    }
}

void AcercaDe::cmdBuscarActualizacion_Click()
{
    // The update search goes online: like every such path it needs internet access.
    if (estado().Configuracion.AccesoInternet == 0) {
        ui::Mensaje(TextoSinAccesoInternet(), ui::Botones::Aceptar, QString(), ui::Icono::Ninguno, this);
        return;
    }
    // Opens the window registered as "Actualizar", with this dialog as its parent.
    ui::RegistroVentanas::abrir(QStringLiteral("Actualizar"), this);
}

// Opens the window registered as "Soporte" through the window registry.
void AcercaDe::cmdInformacionSoporte_Click() { ui::RegistroVentanas::abrir(QStringLiteral("Soporte"), this); }

// Launches the system information tool through AbrirMsInfo.
void AcercaDe::cmdInformacionSistema_Click() { AbrirMsInfo(); }

} // namespace kov::app

// Registers the dialog in the window registry under the name "AcercaDe" with the title "Acerca
// De".
KOV_REGISTRAR_VENTANA(kov::app::AcercaDe, "AcercaDe", "Acerca De");
