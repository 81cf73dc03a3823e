/*
 * Builds the power-curve window as a scrollable sheet of input boxes and result labels, each keyed
 * by a cell address such as "b2" or "c21", and linked to the HojaCurvas held in hoja_. cajas_ maps
 * addresses to input boxes and etiquetas_ maps addresses to result labels. These two maps are the
 * only link between widgets and the sheet, and construirHoja fills them before any calculation
 * runs. Calculating copies every box into hoja_ by address, runs the sheet's two calculation
 * parts, and writes each label's text back from hoja_. Menus and toolbar call the same methods
 * through shared lambdas.
 */
#include "curves/Curvas.h"

#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kov::curvas {

namespace {

// Column letters of the table cells: index 0 is column b, so table cells start at column b. The 15
// letters b to p cover the widest rows, 51 to 58, which have 15 columns.
const QString kColumnas = QStringLiteral("bcdefghijklmnop");
// Five gear names, indexed as r - 2 in the ratio rows, r - 13 in the speed rows and k in the
// tables.
const QString kMarchas[] = {QStringLiteral("1ª"), QStringLiteral("2ª"), QStringLiteral("3ª"), QStringLiteral("4ª"),
                            QStringLiteral("5ª")};

// A plain label with a bold font, used for block headings.
QLabel* encabezado(QWidget* padre, const QString& nombre, const QString& texto)
{
    QLabel* l = ui::etiqueta(padre, nombre, texto);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Curvas::Curvas(QWidget* padre)
    : VentanaComandos(QStringLiteral("Curvas"), QStringLiteral("Curvas de potencia"), padre)
{
    setTextosLog(QStringLiteral("Entrada a curvas de potencia"), QStringLiteral("Salida de curvas de potencia"));
    auto* capa = new QVBoxLayout(this);

    desplazable_ = new QScrollArea(this);
    desplazable_->setObjectName(QStringLiteral("VScroll"));
    desplazable_->setAccessibleName(QStringLiteral("Hoja de curvas de potencia"));
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setWidgetResizable(true);
    desplazable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The vertical bar is always shown, so its width is always part of the window width computed
    // below.
    desplazable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* hoja = new QWidget;
    hoja->setObjectName(QStringLiteral("Hoja"));
    construirHoja(hoja);
    desplazable_->setWidget(hoja);
    capa->addWidget(desplazable_);

    // Menu entries and toolbar buttons share these lambdas, so both reach exactly the same method.
    const auto calcular = [this] { ProcesoCalcular(); };
    const auto ejemplo = [this] { PonerDatosEjemplo(); };
    const auto graficas = [this] { MostrarGraficas(); };
    const auto salir = [this] { ProcesoSalir(); };
    const auto ayuda = [this] { MostrarAyuda(); };
    const auto acerca = [this] { MostrarAcercaDe(); };
    ponerComandos(capa,
                  {{"&Curvas", "menuCurvas",
                    {{"&Calcular", "menuCalcular", calcular},
                     ui::ComandoMenu::separador(),
                     {"&Mostrar gráficas", "menuMostrarGraficas", graficas},
                     ui::ComandoMenu::separador(),
                     {"&Salir", "menuSalir", salir}}},
                   {"&Herramientas", "menuHerramientas", {{"&Ejemplo", "menuEjemplo", ejemplo}}},
                   {"&Ayuda", "menuAyuda",
                    {{"&Temas Ayuda", "menuTemasAyuda", ayuda},
                     ui::ComandoMenu::separador(),
                     {"&Acerca De", "menuAcercaDe", acerca}}}},
                  {{"Salir", "Salir de la aplicación", "application-exit", QStyle::SP_DialogCloseButton, salir},
                   {"Calcular", "", "accessories-calculator", QStyle::SP_MediaPlay, calcular},
                   {"Inicializar", "Inicializar todos los campos de introduccion", "edit-clear",
                    QStyle::SP_DialogResetButton, [this] { ProcesoInicializar(); }},
                   {"Guardar", "Guarda los datos actualmente introducidos", "document-save",
                    QStyle::SP_DialogSaveButton, [this] { GuardarDatos(); }},
                   {"Imprimir", "Imprimir datos", "document-print", QStyle::SP_FileDialogDetailedView,
                    [this] { ProcesoImprimir(); }},
                   {"Ejemplo", "Configurar datos para una demostracion", "document-open",
                    QStyle::SP_FileDialogContentsView, ejemplo},
                   {"Graficos", "Mostrar gráficas", "x-office-spreadsheet", QStyle::SP_FileDialogListView, graficas},
                   {"Ayuda", "Mostrar la ayuda de la aplicacion", "help-contents", QStyle::SP_DialogHelpButton,
                    ayuda},
                   {"AcercaDe", "Muestra informacion Acerca De", "help-about", QStyle::SP_MessageBoxInformation,
                    acerca}});

    // As wide as the sheet; the height leaves the rest of the sheet to the
    // scroll bar. Never larger than the screen, its frame included.
    fijarTamano(11835);
    // Width is the sheet's preferred width plus the vertical bar, the layout's side margins and 4
    // spare pixels.
    const int ancho = hoja->sizeHint().width() + desplazable_->verticalScrollBar()->sizeHint().width() +
                      capa->contentsMargins().left() + capa->contentsMargins().right() + 4;
    // Never narrower than the width the layout already gives the window.
    QSize tamano(qMax(width(), ancho), ui::twips(9000));
    // Before the window has a screen of its own, the primary screen sets the limit.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(s->availableGeometry().size() - QSize(ui::twips(120), ui::twips(600)));
    // A fixed size, so the user cannot resize the window; the scroll area moves over the sheet
    // instead.
    setFixedSize(tamano);
}

// Width of the sample text in the current font, plus 180 twips of padding for the frame and
// margins.
int Curvas::anchoPara(const QString& muestra) const
{
    return fontMetrics().horizontalAdvance(muestra) + ui::twips(180);
}

// Every input must be created here, because leerCajas and the tab order find boxes only through
// cajas_. Width ranges from six to twelve digits.
void Curvas::ponerEntrada(const QString& celda, const QString& tooltip, const QString& titulo)
{
    QLineEdit* c = ui::cajaTexto(this, celda, tooltip);
    c->setAccessibleName(titulo);
    c->setAccessibleDescription(tooltip);
    c->setMinimumWidth(anchoPara(QStringLiteral("000000")));
    c->setMaximumWidth(anchoPara(QStringLiteral("000000000000")));
    cajas_.insert(celda, c);
}

// The cell address is appended to the title passed to etiquetaResultado, for example "Relación
// total 1ª (c2)". The label starts with hoja_'s current text, so it shows a value before any
// calculation.
void Curvas::ponerResultado(const QString& celda, const QString& titulo, const QString& oido)
{
    QLabel* l = ui::etiquetaResultado(this, celda, titulo + QStringLiteral(" (") + celda + QLatin1Char(')'));
    if (!oido.isEmpty())
        ui::rotuloOculto(l, oido);
    l->setText(hoja_.texto(celda));
    l->setMinimumWidth(anchoPara(QStringLiteral("000000")));
    etiquetas_.insert(celda, l);
}

void Curvas::construirHoja(QWidget* hoja)
{
    auto* capa = new QVBoxLayout(hoja);

    // Top block: gear ratios, speeds at one engine speed, body data.
    auto* arriba = new QGridLayout;
    arriba->addWidget(encabezado(hoja, "lblRelaciones", QStringLiteral("Relaciones de marcha")), 0, 0, 1, 4);
    // Sheet rows 2 to 6 go to grid rows 1 to 5. Each row holds the input bN and two results, cN
    // and dN: r = 3 gives b3, c3 and d3 on grid row 2 for 2ª.
    for (int r = 2; r <= 6; ++r) {
        const QString marcha = kMarchas[r - 2];
        arriba->addWidget(ui::etiqueta(hoja, QStringLiteral("lblMarcha%1").arg(r), marcha), r - 1, 0);
        ponerEntrada(QStringLiteral("b%1").arg(r),
                     QStringLiteral("Relaciónd e marcha en %1 a 1000rpm").arg(marcha),
                     QStringLiteral("Relación de marcha %1").arg(marcha));
        // Two columns without a heading: screen readers hear which after
        // the gear.
        ponerResultado(QStringLiteral("c%1").arg(r), QStringLiteral("Relación total %1").arg(marcha),
                       QStringLiteral("(relación total)"));
        ponerResultado(QStringLiteral("d%1").arg(r), QStringLiteral("Inversa de la relación total %1").arg(marcha),
                       QStringLiteral("(inversa de la relación total)"));
        // The c and d results are made wide enough for a number with six decimals after the comma.
        for (const QChar x : {QLatin1Char('c'), QLatin1Char('d')})
            etiquetas_.value(x + QString::number(r))->setMinimumWidth(anchoPara(QStringLiteral("000,000000")));
        arriba->addWidget(cajas_.value(QStringLiteral("b%1").arg(r)), r - 1, 1);
        arriba->addWidget(etiquetas_.value(QStringLiteral("c%1").arg(r)), r - 1, 2);
        arriba->addWidget(etiquetas_.value(QStringLiteral("d%1").arg(r)), r - 1, 3);
    }
    arriba->addWidget(ui::etiqueta(hoja, "lblPuente", QStringLiteral("Puente")), 6, 0);
    ponerEntrada("b7", QStringLiteral("Valor del puente"), QStringLiteral("Puente"));
    arriba->addWidget(cajas_.value("b7"), 6, 1);
    arriba->addWidget(ui::etiqueta(hoja, "lblRadio", QStringLiteral("Radio bajo carga (m)")), 7, 0);
    ponerEntrada("b8", QStringLiteral("Valor del radio bajo carga"), QStringLiteral("Radio bajo carga (m)"));
    arriba->addWidget(cajas_.value("b8"), 7, 1);

    // Empty column 4 keeps 400 twips of space between the left block and the speed block.
    arriba->setColumnMinimumWidth(4, ui::twips(400));
    tituloVelocidades_ = encabezado(hoja, "lblTituloVelocidades", hoja_.tituloVelocidades());
    arriba->addWidget(tituloVelocidades_, 0, 5, 1, 4);
    arriba->addWidget(ui::etiqueta(hoja, "lblMarcha", QStringLiteral("Marcha")), 1, 5);
    arriba->addWidget(ui::etiqueta(hoja, "lblVelocidadMax", QStringLiteral("Velocidad max en km/h")), 1, 6);
    // Sheet rows 13 to 17 go to grid rows 2 to 6, under the title on row 0 and the column captions
    // on row 1: r = 15 gives c15 for 3ª on grid row 4.
    for (int r = 13; r <= 17; ++r) {
        const QString marcha = kMarchas[r - 13];
        arriba->addWidget(ui::etiqueta(hoja, QStringLiteral("lblVelocidadMarcha%1").arg(r - 12), marcha), r - 11, 5);
        ponerResultado(QStringLiteral("c%1").arg(r), QStringLiteral("Velocidad max en km/h en %1").arg(marcha));
        arriba->addWidget(etiquetas_.value(QStringLiteral("c%1").arg(r)), r - 11, 6);
    }
    QLabel* desarrollo = ui::etiqueta(hoja, "lblDesarrollo", QStringLiteral("Longitud de desarrollo (m)"));
    arriba->addWidget(desarrollo, 7, 5);
    ponerResultado("b9", QStringLiteral("Longitud de desarrollo (m)"));
    arriba->addWidget(etiquetas_.value("b9"), 7, 6);
    // Under the speeds' column, but not one of them.
    desarrollo->setBuddy(etiquetas_.value("b9"));

    // Four separate inputs. Each one's caption goes at the given column and its box at the next
    // column, which puts b46 and b48 on row 8 and b47 and b10 on row 9.
    const struct {
        const char* celda;
        const char* titulo;
        const char* tooltip;
        int fila, columna;
    } sueltas[] = {
        {"b46", "Peso del vehículo (N)", "Peso del vehículo", 8, 0},
        {"b48", "Area frontal:", "Superficie del area frontal", 8, 5},
        {"b47", "Coeficiente aerodinámico:", "Valor del coeficiente aerodinámico", 9, 0},
        {"b10", "Máxima velocidad de rotación:", "Maxima velocidad de rotación en rpm", 9, 5},
    };
    for (const auto& s : sueltas) {
        const QString celda = QString::fromLatin1(s.celda);
        ponerEntrada(celda, QString::fromUtf8(s.tooltip), QString::fromUtf8(s.titulo));
        QLabel* t = ui::etiqueta(hoja, QStringLiteral("lblTitulo_") + celda, QString::fromUtf8(s.titulo));
        t->setBuddy(cajas_.value(celda));
        arriba->addWidget(t, s.fila, s.columna);
        arriba->addWidget(cajas_.value(celda), s.fila, s.columna + 1);
    }
    // The stretch on column 9 takes any extra width, so both blocks stay packed to the left.
    arriba->setColumnStretch(9, 1);
    capa->addLayout(arriba);

    // The tables: a title column and one column per cell (b to p).
    auto* tablas = new QGridLayout;
    tablas->setHorizontalSpacing(ui::twips(90));
    tablas->setVerticalSpacing(ui::twips(30));
    // Running grid row shared by the helpers below; each table row, spacer and heading advances it
    // by one.
    int fila = 0;
    const auto titulo = [&](const QString& nombre, const QString& texto) {
        tablas->addWidget(ui::etiqueta(hoja, nombre, texto), fila, 0);
    };
    // A table's cells are heard with their row's caption and the column
    // they stand in, as the screen shows them (never their address on the
    // sheet).
    const auto columna = [](int i) { return QStringLiteral("(columna %1)").arg(i + 1); };
    const auto filaEntradas = [&](int r, int columnas, const QString& texto, const QString& tooltip) {
        titulo(QStringLiteral("lblFila%1").arg(r), texto);
        for (int i = 0; i < columnas; ++i) {
            // Address is column letter plus sheet row: i = 2 and r = 20 give "d20".
            const QString celda = kColumnas.at(i) + QString::number(r);
            ponerEntrada(celda, tooltip, texto + u' ' + columna(i));
            tablas->addWidget(cajas_.value(celda), fila, i + 1);
        }
        ++fila;
    };
    const auto filaResultados = [&](int r, int columnas, const QString& texto) {
        titulo(QStringLiteral("lblFila%1").arg(r), texto);
        for (int i = 0; i < columnas; ++i) {
            const QString celda = kColumnas.at(i) + QString::number(r);
            ponerResultado(celda, texto, columna(i));
            tablas->addWidget(etiquetas_.value(celda), fila, i + 1);
        }
        ++fila;
    };
    // An empty grid row with a minimum height of 180 twips separates the tables.
    const auto separacion = [&] { tablas->setRowMinimumHeight(fila++, ui::twips(180)); };
    const auto cabecera = [&](const QString& nombre, const QString& texto) {
        // The heading spans 16 grid columns: the caption column plus up to 15 cell columns.
        tablas->addWidget(encabezado(hoja, nombre, texto), fila++, 0, 1, 16);
    };

    separacion();
    // Sheet row numbers jump to match the spreadsheet: inputs on rows 19 and 20, forces on 21 to
    // 25, speeds on 27 to 31, then rows 35, 36 to 44, 51 and 52 to 58.
    filaEntradas(19, 9, QStringLiteral("rpm"), QStringLiteral("Distintos valores de rpm para realizar los calculos"));
    filaEntradas(20, 9, QStringLiteral("Par motor (Nm)"),
                 QStringLiteral("Par motor a las rpm indicadas en la columna superior a esta"));
    for (int k = 0; k < 5; ++k)
        filaResultados(21 + k, 9, QStringLiteral("Fuerza %1 (N)").arg(kMarchas[k]));
    separacion();
    for (int k = 0; k < 5; ++k)
        filaResultados(27 + k, 9, QStringLiteral("Velocidad %1 (km/h)").arg(kMarchas[k]));
    separacion();
    filaEntradas(35, 11, QStringLiteral("Velocidad en km/h"),
                 QStringLiteral("Distintas velocidades en km/h para realizar los calculos"));
    // Nine resistance rows, one every 5 degrees from 0 to 40: r = 38 gives "Resistencia total
    // avance 10º".
    for (int r = 36; r <= 44; ++r)
        filaResultados(r, 11, QStringLiteral("Resistencia total avance %1º").arg((r - 36) * 5));
    separacion();
    cabecera(QStringLiteral("lblAceleracion"), QStringLiteral("Calculo de aceleración"));
    filaEntradas(51, 15, QStringLiteral("Fuerza en llanta"),
                 QStringLiteral("Distintos valores de fuerza en llanta para realizar los calculos"));
    const char* const filas[] = {"Velocidad (km/h)",       "Velocidad (m/s)",    "Fuerza resistente",
                                 "Fuerza disponible aceleración", "Coef mayoración masa", "Aceleracion (m/s2)",
                                 "Tiempo transcurrido (s)"};
    for (int r = 52; r <= 58; ++r)
        filaResultados(r, 15, QString::fromUtf8(filas[r - 52]));
    capa->addLayout(tablas);
    capa->addStretch(1);

    // Tab order: the inputs as the sheet shows them.
    QWidget* anterior = nullptr;
    // Top-block inputs in the order the screen shows them, left before right row by row, matching
    // the placement of the four separate inputs.
    for (const char* celda : {"b2", "b3", "b4", "b5", "b6", "b7", "b8", "b46", "b48", "b47", "b10"}) {
        QWidget* c = cajas_.value(QString::fromLatin1(celda));
        if (anterior)
            setTabOrder(anterior, c);
        anterior = c;
    }
    // Column counts must match the ones passed to filaEntradas (9, 11 and 15). anterior is already
    // set here, because the first loop always runs.
    for (int r : {19, 20, 35, 51})
        for (int i = 0; i < (r == 35 ? 11 : r == 51 ? 15 : 9); ++i) {
            QWidget* c = cajas_.value(kColumnas.at(i) + QString::number(r));
            setTabOrder(anterior, c);
            anterior = c;
        }
}

// Every box is passed to hoja_ by its address, empty ones included.
void Curvas::leerCajas()
{
    for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it)
        hoja_.fijar(it.key(), it.value()->text());
}

void Curvas::mostrarResultados()
{
    for (auto it = etiquetas_.cbegin(); it != etiquetas_.cend(); ++it)
        it.value()->setText(hoja_.texto(it.key()));
    tituloVelocidades_->setText(hoja_.tituloVelocidades());
}

void Curvas::ProcesoCalcular()
{
    // Each procedure reports its own failure; the second always runs.
    leerCajas();
    // A non-empty text from a calculation part counts as a failure. Results are shown before the
    // error, so whatever the part produced is visible while the message is open.
    const QString fallo1 = hoja_.calcularParte1();
    mostrarResultados();
    if (!fallo1.isEmpty())
        errorSinDeterminar(QStringLiteral("CalcularParte1"));
    // Part 2 reads the same inputs again and starts from the sheet as part 1 left it.
    leerCajas();
    const QString fallo2 = hoja_.calcularParte2();
    mostrarResultados();
    if (!fallo2.isEmpty())
        errorSinDeterminar(QStringLiteral("CalcularParte2"));
}

void Curvas::PonerDatosEjemplo()
{
    // entradas() and datosEjemplo() are parallel lists: item i of the second goes into the box
    // whose address is item i of the first. Every address in entradas() must be a box created by
    // construirHoja. Nothing is calculated until the user asks.
    for (int i = 0; i < HojaCurvas::entradas().size(); ++i)
        cajas_.value(HojaCurvas::entradas().at(i))->setText(HojaCurvas::datosEjemplo().at(i));
}

void Curvas::MostrarAyuda() { aviso(QStringLiteral("Opcion no disponible por el momento.")); }

void Curvas::MostrarAcercaDe()
{
    aviso(QStringLiteral("Curvas de Potencia versión 1.2\r\n"
                         "Basado en la hoja de cálculo de un colaborador de Kovalis\r\n"
                         "Correo del autor de la hoja: autor.hoja@example.com\r\n"
                         "Web del autor de la hoja: http://www.example.com/\r\n"
                         "Programado por el equipo de Kovalis"));
}

void Curvas::MostrarGraficas() { noImplementado(); }
void Curvas::ProcesoInicializar() { noImplementado(); }
void Curvas::GuardarDatos() { noImplementado(); }
void Curvas::ProcesoImprimir() { noImplementado(); }

} // namespace kov::curvas

// Registers the window with the window registry under the key "Curvas", titled "Curvas de
// potencia".
KOV_REGISTRAR_VENTANA(kov::curvas::Curvas, "Curvas", "Curvas de potencia");
