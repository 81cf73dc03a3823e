/*
 * Builds the pocket-calculator window: three read-outs and a pad of keys placed from twip
 * coordinates and scaled with the font. The arithmetic state is not held by the window but by
 * calculadoraDeLaSesion(). The constructor calls abrir() on it and then shows its values. Every
 * key other than Salir and Acerca goes through pulsar, which hands the current display text to
 * that calculator, lets it process the key and redraws all three read-outs from its state in
 * mostrar. The window is registered under "Calculadora", the name the editor's menu opens it by.
 */
#include "calculators/Calculadora.h"

#include "calculators/core/CalculadoraBolsillo.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kov::calculadoras {

namespace {

// One key of the pad: its caption, the object name its button gets, and its place and size in
// twips, which the constructor scales through t before use.
struct Tecla {
    const char* texto;
    const char* boton;
    int izquierda, arriba, ancho, alto; // twips
};

// The key pad as the calculator has always laid it out.
const Tecla kTeclas[] = {
    {"Acerca", "Command28", 2280, 1200, 735, 375}, {"Salir", "Command13", 3120, 1200, 615, 375},
    {"MR", "Command29", 120, 1440, 615, 255},      {"MC", "Command32", 840, 1440, 615, 255},
    {"M*", "Command39", 1560, 1440, 615, 255},     {"CE", "Command11", 2280, 1680, 735, 375},
    {"CA", "Command18", 3120, 1680, 615, 375},     {"M+", "Command30", 120, 1800, 615, 255},
    {"M-", "Command31", 840, 1800, 615, 255},      {"M/", "Command40", 1560, 1800, 615, 255},
    {"1", "Command1", 120, 2160, 375, 375},        {"2", "Command2", 600, 2160, 375, 375},
    {"3", "Command3", 1080, 2160, 375, 375},       {"+", "Command14", 1560, 2160, 495, 855},
    {"-", "Command15", 2160, 2160, 495, 855},      {"<-", "Command35", 2760, 2160, 975, 495},
    {"4", "Command4", 120, 2640, 375, 375},        {"5", "Command5", 600, 2640, 375, 375},
    {"6", "Command6", 1080, 2640, 375, 375},       {"=", "Command12", 2760, 2760, 975, 1695},
    {"7", "Command7", 120, 3120, 375, 375},        {"8", "Command8", 600, 3120, 375, 375},
    {"9", "Command9", 1080, 3120, 375, 375},       {"*", "Command16", 1560, 3120, 495, 735},
    {"/", "Command17", 2160, 3120, 495, 735},      {".", "Command34", 120, 3600, 375, 375},
    {"0", "Command10", 600, 3600, 375, 375},       {"=", "Command44", 1080, 3600, 375, 375},
    {"+/-", "Command56", 1560, 3960, 495, 495},    {"Sqr", "Command20", 2160, 3960, 495, 495},
    {"00", "Command33", 120, 4080, 495, 375},      {"000", "Command19", 720, 4080, 735, 375},
};

// What a screen reader says for a key whose caption is a sign.
QString nombreAccesible(const QString& t)
{
    // Built once, on the first call, and shared by every later call and window.
    static const QHash<QString, QString> nombres{
        {"+", "Sumar"},           {"-", "Restar"},          {"*", "Multiplicar"},
        {"/", "Dividir"},         {"=", "Igual"},           {".", "Coma decimal"},
        {"+/-", "Cambiar signo"}, {"Sqr", "Raiz cuadrada"}, {"<-", "Borrar ultima cifra"},
        {"CE", "Borrar entrada"}, {"CA", "Borrar todo"},    {"MR", "Recuperar memoria"},
        {"MC", "Borrar memoria"}, {"M+", "Sumar a memoria"}, {"M-", "Restar de memoria"},
        {"M*", "Multiplicar memoria"}, {"M/", "Guardar en memoria"}};
    // A caption missing from the table, such as "7", "000" or "Salir", is its own accessible name.
    return nombres.value(t, t);
}

} // namespace

Calculadora::Calculadora(QWidget* padre)
    : VentanaComandos(QStringLiteral("Calculadora"), QStringLiteral("Calculadora"), padre)
{
    setTextosLog(QStringLiteral("Entrada a calculadora"), QStringLiteral("Salida de calculadora"));
    // The pad keeps its proportions; it grows with the font so captions fit.
    const double escala = std::max(1.0, QFontMetrics(font()).height() / 13.0);
    // escala never drops below 1. A 13-pixel-high font gives 1.0 and a 26-pixel one gives 2.0, so
    // a 375-twip key is drawn twice as large; smaller fonts keep the base size. t rounds only
    // after scaling, so every coordinate goes through the same rounding.
    const auto t = [escala](int tw) { return int(std::lround(ui::twips(tw) * escala)); };

    auto* capa = new QVBoxLayout(this);
    // With no margins the window is exactly the panel's size, which the constructor's last line
    // fixes.
    capa->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Teclado"));
    panel->setFixedSize(t(3810), t(4500));
    capa->addWidget(panel);

    // Each read-out is a caption on the left and a result label on the right, on the same row,
    // arriba twips from the top of the pad.
    const struct {
        const char* etiqueta;
        const char* texto;
        const char* resultado;
        int arriba;
    } lecturas[] = {{"Label4", "Resultado", "Label2", 120}, {"Label5", "Parcial", "Label3", 480},
                    {"Label1", "Memoria", "Label7", 840}};
    QLabel* resultados[3];
    for (int i = 0; i < 3; ++i) {
        QLabel* l = ui::etiqueta(panel, lecturas[i].etiqueta, lecturas[i].texto);
        l->setGeometry(t(120), t(lecturas[i].arriba), t(1000), t(255));
        resultados[i] = ui::etiquetaResultado(panel, lecturas[i].resultado, lecturas[i].texto);
        resultados[i]->setGeometry(t(1200), t(lecturas[i].arriba), t(2535), t(255));
        l->setBuddy(resultados[i]);
    }
    // The order of lecturas decides which label is which: display first, then the partial line,
    // then memory.
    Label2_ = resultados[0];
    Label3_ = resultados[1];
    Label7_ = resultados[2];

    for (const Tecla& k : kTeclas) {
        const QString texto = QString::fromLatin1(k.texto);
        QPushButton* b = ui::boton(panel, QString::fromLatin1(k.boton), texto);
        b->setGeometry(t(k.izquierda), t(k.arriba), t(k.ancho), t(k.alto));
        // Set for every key; the second "=" then has its name replaced just below.
        b->setAccessibleName(nombreAccesible(texto));
        // The pad has two "=" keys: the small one is told apart by its place.
        if (qstrcmp(k.boton, "Command44") == 0)
            b->setAccessibleName(nombreAccesible(texto) + QStringLiteral(" (junto al 0)"));
        // Salir and Acerca are served by the window itself and never reach the session calculator.
        // texto is captured by value, so each lambda keeps its own caption.
        if (texto == QLatin1String("Salir"))
            connect(b, &QPushButton::clicked, this, [this] { ProcesoSalir(); });
        else if (texto == QLatin1String("Acerca"))
            connect(b, &QPushButton::clicked, this, [this] { aviso(QStringLiteral("Calculadora version 1.0.")); });
        else
            connect(b, &QPushButton::clicked, this, [this, texto] { pulsar(texto); });
    }

    // The session calculator is opened before mostrar, so the read-outs show its values from the
    // first paint.
    calculadoraDeLaSesion().abrir();
    mostrar();
    // Taken from the panel after its fixed size is set, so the window cannot be resized away from
    // the pad.
    setFixedSize(panel->size());
}

// The display label is the entry the calculator works on, so its text is handed over before the
// key is processed. The redraw comes before any message box, so the new values are visible while
// the message is open.
void Calculadora::pulsar(const QString& tecla)
{
    CalculadoraBolsillo& c = calculadoraDeLaSesion();
    // Whatever the display shows now is the entry.
    c.fijarPantalla(Label2_->text());
    // An empty message means the key needs no notice; any other text is shown to the user after
    // the redraw.
    const QString mensaje = c.pulsar(tecla);
    mostrar();
    if (!mensaje.isEmpty())
        aviso(mensaje);
}

// Redraws all three read-outs from the session calculator; it keeps no values of its own.
void Calculadora::mostrar()
{
    const CalculadoraBolsillo& c = calculadoraDeLaSesion();
    Label2_->setText(c.pantalla());
    Label3_->setText(c.parcial());
    Label7_->setText(c.etiquetaMemoria());
}

} // namespace kov::calculadoras

// Registered under "Calculadora", the name Editor's menu passes to RegistroVentanas::abrir.
KOV_REGISTRAR_VENTANA(kov::calculadoras::Calculadora, "Calculadora", "Calculadora");
