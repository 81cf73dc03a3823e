#include "app/Informacion.h"

#include "kit/Controles.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/RegistroVentanas.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kov::app {

namespace {

using L = LineaInformacion;

L texto(const QString& t)
{
    L l;
    l.texto = t;
    return l;
}

L cabecera(const QString& t)
{
    L l = texto(t);
    l.negrita = true;
    return l;
}

L separador()
{
    L l;
    l.separador = true;
    return l;
}

QList<L> lineasBetaTesters()
{
    // Deployment data: the people who tested the program.
    static const char* const oficios[] = {
        "Mecánico de profesión", nullptr, "Aficionado a los rallyes", nullptr, "Informático", nullptr,
        "Conductor profesional", nullptr, nullptr, "Aficionado al tuning", nullptr, "Estudiante de ingeniería",
        nullptr, nullptr, "Aficionado a los coches clásicos", nullptr, nullptr, "Comercial de automóviles", nullptr,
    };
    QList<L> out{cabecera(QStringLiteral("Este software ha sido testeado por:"))};
    for (int i = 1; i <= 19; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        L l;
        l.texto = QStringLiteral("Probador ") + n;
        l.correo = QStringLiteral("probador") + n + QStringLiteral("@kovalis.example");
        if (oficios[i - 1])
            l.tooltip = QString::fromUtf8(oficios[i - 1]);
        out << l;
    }
    return out;
}

QList<L> lineasColaboradores()
{
    static const char* const aportaciones[] = {
        "Aportación de ideas variadas.",
        "Envio de datos para el banco de pruebas.",
        "Mención de Kovalis en un programa de radio dedicado al motor.",
        "Hoja excell para el modulo de curvas.",
        "Tabla de distancias entre provincias.",
        "Datos para el modulo de telefonos de interes.",
        "Diseño del icono de Kovalis.",
        "Ayuda en la seccion de calculos de neumáticos.",
        "Aportación de la tabla de comparativa de rendimientos.",
        "Introducción de teléfonos para el modulo de teléfonos de interes.",
        "Textos sobre primeros auxilios.",
    };
    QList<L> out{cabecera(QStringLiteral("En este software han colaborado de distintas formas:"))};
    for (int i = 1; i <= 11; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        L l;
        l.texto = QStringLiteral("Colaborador ") + n;
        l.correo = QStringLiteral("colaborador") + n + QStringLiteral("@kovalis.example");
        l.colaboracion = QString::fromUtf8(aportaciones[i - 1]);
        out << l;
    }
    return out;
}

QList<L> lineasRecomendaciones()
{
    return {
        cabecera(QStringLiteral("Web de coches en internet - Septiembre 2001")),
        texto(QStringLiteral("Redacción de la web - redaccion@webcoches.example")),
        texto(QStringLiteral("\"Una utilidad práctica para saber cuándo compensa comprar un diésel.\"")),
        separador(),
        cabecera(QStringLiteral("Portal del motor - Marzo 2002")),
        texto(QStringLiteral("\"Muy completa: lleva las cuentas del coche y añade un buen número de calculadoras.\"")),
        separador(),
        cabecera(QStringLiteral("Web de automovilismo - Enero 2003")),
        texto(QStringLiteral("Sección de descargas - descargas@webmotor.example")),
        texto(QStringLiteral("\"Recomendable para quien quiera saber lo que de verdad le cuesta su coche.\"")),
        separador(),
        cabecera(QStringLiteral("Revista de coches - Octubre 2004")),
        texto(QStringLiteral("Redacción de la revista - cartas@revistacoches.example")),
        texto(QStringLiteral("\"Gratuita, en castellano y con históricos de gastos muy fáciles de llevar.\"")),
        separador(),
        cabecera(QStringLiteral("Revista de informática - Julio 2005")),
        texto(QStringLiteral("Seleccionada en portada entre los 50 mejores programas gratuitos para Windows.")),
        separador(),
        cabecera(QStringLiteral("Programa de radio dedicado al motor")),
        texto(QStringLiteral("\"Un programa gratuito que ayuda a echar cuentas antes de elegir coche.\"")),
        separador(),
    };
}

QList<L> lineasCompatibilidad()
{
    QList<L> out{
        texto(QStringLiteral(
            "Esta aplicación ha sido probado con éxito en las siguientes versiones de sistemas operativos asi como con "
            "el siguiente hardware. En cada linea de sistemas operativos indico los requisitos minimos de memoria RAM "
            "requeridos para el buen funcionamiento")),
        cabecera(QStringLiteral("- Sistemas operativos -")),
        texto(QStringLiteral("Windows 95 version 950B (32MB RAM)")),
        texto(QStringLiteral("Windows 98/98SE/ME (64MB RAM)")),
        texto(QStringLiteral("Windows NT4 (64MB RAM)")),
        texto(QStringLiteral("Windows 2000/XP/2003 (128MB RAM)")),
        texto(QStringLiteral("Linux con VmWare versiones 4.x - (Requisitos propios cada version)")),
        texto(QStringLiteral("Linux con Wine no soportado por el momento")),
        cabecera(QStringLiteral("- Microprocesadores -")),
        texto(QStringLiteral("Microprocesadores AMD desde K6 en adelante")),
        texto(QStringLiteral("Microprocesadores Intel desde Pentium en adelante")),
        texto(QStringLiteral("Placas madre: no detectada ninguna incompatibilidad")),
        texto(QStringLiteral("Memorias: detectada incompatibilidad con memorias de baja calidad")),
        texto(QStringLiteral("Tarjetas gráficas: no detectada ninguna incompatibilidad")),
    };
    out[7].destacada = true;
    out[12].destacada = true;
    return out;
}

QList<L> lineasSoporte()
{
    L correo = texto(QStringLiteral("Email - "));
    correo.nombre = QStringLiteral("lblEmail");
    return {
        texto(QStringLiteral("El soporte técnico de esta aplicación, la cual es completamente freeware, se da por los "
                             "siguientes medios:")),
        texto(QStringLiteral("Red de mensajes de Kovalis - área KOVALIS.SOPORTE")),
        texto(QStringLiteral("Red IRC de Kovalis - canal #kovalis")),
        correo,
        texto(QStringLiteral("Mensajería instantánea - soporte.kovalis@mensajeria.example")),
        texto(QStringLiteral(
            "Debido a que esta aplicación es completamente freeware por lo que el autor no gana dinero, al reves, lo "
            "pierde, el soporte técnico de este aplicación no esta garantizado y el autor no se compromete a darlo "
            "cuando por cualquier razón le sea imposible el mantenimiento de dicho soporte.")),
    };
}

QList<L> lineasGarantia()
{
    L l = texto(QStringLiteral(
        "Esta aplicación esta realizada por una unica persona, debido a esto la unica garantia en lo que se refiere al "
        "correcto funcionamiento propiamente dicho de esta aplicación es la de que este software es globalmente "
        "funcional. Es decir, soy consciente de que si se le ponen las cosas algo mal a drede a este software se "
        "producirá un error, pero no tengo tiempo para estar desarrollando y depurando al maximo la aplicación. Esto "
        "solo lo desarrollo yo y no da tiempo a mas, si tuviera mas tiempo si podria mejorar el comportamiento pero la "
        "realidad es que bastante hago con desarrollar lo que se me va ocurriendo. Por lo tanto me limito a que "
        "globalmente el programa funcione decenteme bien sin perder el tiempo en depurarlo al maximo."));
    l.nombre = QStringLiteral("lblTexto");
    return {l};
}

QList<L> lineasNomenclatura()
{
    QList<L> out{
        texto(QStringLiteral("        El significado de los números de versión es sencillo y sirve para que quien "
                             "tenga una versión determinada pueda valorar, antes de descargar el programa, qué "
                             "cambios le puede traer la nueva versión. ")),
        texto(QStringLiteral("        Un cambio en el primer numero implicara que desde la version anterior ha habido "
                             "bastantes cambios muy relevantes y ademas la aplicacion esta ya bastante probada en los "
                             "cambios realizados. ")),
        texto(QStringLiteral("        Un cambio en el segundo numero implicara que se han añadido uno o dos modulos "
                             "relevantes, si se ha añadido algun modulo pequeño y de no demasiada importancia no tiene "
                             "porque suponer cambio en el segundo numero. ")),
        texto(QStringLiteral("        Por ultimo un cambio en el tercer numero implica simplemente que se han corregido "
                             "algunos errores pero no se ha añadido ningun modulo mas.")),
    };
    for (int i = 0; i < out.size(); ++i)
        out[i].nombre = QStringLiteral("Parrafo%1").arg(i + 1);
    return out;
}

DatosInformacion ventana(const char* nombre, const char* titulo, const char* entrada, const char* salida,
                         QList<L> lineas, bool minimizar, bool bordeFijo)
{
    DatosInformacion d;
    d.nombre = QString::fromUtf8(nombre);
    d.titulo = QString::fromUtf8(titulo);
    d.logEntrada = QString::fromUtf8(entrada);
    d.logSalida = QString::fromUtf8(salida);
    d.lineas = std::move(lineas);
    d.minimizar = minimizar;
    d.bordeFijo = bordeFijo;
    return d;
}

} // namespace

QString CorreoSoporte() { return QStringLiteral("soporte@kovalis.example"); }

const QList<DatosInformacion>& VentanasInformacion()
{
    // The log texts are the program's own, spelt exactly as they have always been.
    static const QList<DatosInformacion> tabla{
        ventana("BetaTesters", "Equipo de BetaTesters", "Entrada a equipo de betatesters",
                "Salida de equipode betatesters", lineasBetaTesters(), false, false),
        ventana("Colaboradores", "Colaboradores", "Entrada a colaboradores", "Salida de colaboradores",
                lineasColaboradores(), false, false),
        ventana("Recomendaciones", "Recomendaciones y menciones", "Entrada a recomendaciones",
                "Salida de recomendaciones", lineasRecomendaciones(), false, false),
        ventana("Compatibilidad", "Compatibilidades", "Entrada a compatibilidades", "Salida de compatibilidades",
                lineasCompatibilidad(), true, false),
        ventana("Soporte", "Soporte técnico", "Mostrado soporte técnico", "", lineasSoporte(), false, true),
        ventana("Garantia", "Garantía de la aplicación", "Entrada a garantáa de la aplicación",
                "Salida de garantía de la aplicación", lineasGarantia(), true, true),
        ventana("NomenclaturaNumVer", "Nomenclatura de los números de versión",
                "Entrada a nomenclatura de números de versión", "Salida de nomenclatura de números de versión",
                lineasNomenclatura(), true, true),
    };
    return tabla;
}

const DatosInformacion* DatosVentanaInformacion(const QString& nombre)
{
    for (const auto& d : VentanasInformacion())
        if (d.nombre == nombre)
            return &d;
    return nullptr;
}

Informacion::Informacion(const DatosInformacion& datos, QWidget* padre)
    : QDialog(padre)
    , datos_(datos)
{
    setObjectName(datos_.nombre);
    setWindowTitle(datos_.titulo);
    setAccessibleName(datos_.titulo);
    setWindowModality(Qt::ApplicationModal);
    Qt::WindowFlags f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (datos_.minimizar)
        f |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(f);

    auto* rejilla = new QGridLayout;
    int fila = 0;
    int indiceColaboracion = 0;
    for (const auto& linea : datos_.lineas) {
        if (linea.separador) {
            auto* raya = new QFrame(this);
            raya->setFrameShape(QFrame::HLine);
            raya->setFrameShadow(QFrame::Sunken);
            rejilla->addWidget(raya, fila++, 0, 1, 3);
            continue;
        }
        auto* l = new QLabel(linea.texto, this);
        l->setObjectName(linea.nombre.isEmpty() ? QStringLiteral("lblLinea%1").arg(etiquetas_.size() + 1)
                                                : linea.nombre);
        l->setToolTip(linea.tooltip);
        l->setAccessibleName(linea.texto);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setFocusPolicy(Qt::StrongFocus);
        if (linea.negrita) {
            QFont fuente = l->font();
            fuente.setBold(true);
            l->setFont(fuente);
        }
        if (linea.destacada) {
            QPalette paleta = l->palette();
            paleta.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
            l->setPalette(paleta);
        }
        etiquetas_ << l;
        if (linea.nombre == QLatin1String("lblEmail"))
            lblEmail = l;
        if (linea.correo.isEmpty()) {
            l->setWordWrap(true);
            rejilla->addWidget(l, fila++, 0, 1, 3);
            continue;
        }
        auto* correo = new QLabel(linea.correo, this);
        correo->setObjectName(QStringLiteral("lblCorreo%1").arg(etiquetas_.size()));
        correo->setToolTip(linea.tooltip);
        correo->setAccessibleName(linea.correo);
        correo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        etiquetas_ << correo;
        rejilla->addWidget(l, fila, 0);
        rejilla->addWidget(correo, fila, 1);
        if (!linea.colaboracion.isEmpty()) {
            const int indice = ++indiceColaboracion;
            auto* b = new QPushButton(QStringLiteral("?"), this);
            b->setObjectName(QStringLiteral("cmdColaboracion_%1").arg(indice));
            b->setProperty("Index", indice);
            b->setAccessibleName(QStringLiteral("Colaboración de ") + linea.texto);
            b->setAutoDefault(false);
            b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
            connect(b, &QPushButton::clicked, this, [this, indice] { cmdColaboracion_Click(indice); });
            rejilla->addWidget(b, fila, 2);
        }
        ++fila;
    }
    rejilla->setColumnStretch(1, 1);

    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setAccessibleName(QStringLiteral("Aceptar"));
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &Informacion::cmdAceptar_Click);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addStretch();

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(rejilla);
    raiz->addStretch();
    raiz->addLayout(botones);

    Form_Load();

    // Wide enough for the long lines, as tall as the wrapped text needs, and
    // centred on the screen.
    const int ancho = qMax(560, sizeHint().width());
    const int alto = hasHeightForWidth() ? heightForWidth(ancho) : -1;
    resize(ancho, alto > 0 ? alto : sizeHint().height());
    if (datos_.bordeFijo)
        setFixedSize(size());
    ui::centrarEnPantalla(this);
    cmdAceptar->setFocus();
}

QStringList Informacion::textos() const
{
    QStringList out;
    for (const QLabel* l : etiquetas_)
        out << l->text();
    return out;
}

void Informacion::Form_Load()
{
    EscribirLogInformacion(datos_.logEntrada);
    if (lblEmail) {
        lblEmail->setText(lblEmail->text() + CorreoSoporte());
        lblEmail->setAccessibleName(lblEmail->text());
    }
}

void Informacion::cmdAceptar_Click()
{
    if (!datos_.logSalida.isEmpty())
        EscribirLogInformacion(datos_.logSalida);
    accept();
}

void Informacion::cmdColaboracion_Click(int indice)
{
    int n = 0;
    for (const auto& linea : datos_.lineas) {
        if (linea.colaboracion.isEmpty())
            continue;
        if (++n == indice) {
            ui::Mensaje(linea.colaboracion, ui::Botones::Aceptar, QString(), ui::Icono::Informacion, this);
            return;
        }
    }
}

} // namespace kov::app

KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<0>, "BetaTesters", "Equipo de BetaTesters");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<1>, "Colaboradores", "Colaboradores");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<2>, "Recomendaciones", "Recomendaciones y menciones");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<3>, "Compatibilidad", "Compatibilidades");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<4>, "Soporte", "Soporte técnico");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<5>, "Garantia", "Garantía de la aplicación");
KOV_REGISTRAR_VENTANA(kov::app::VentanaInformacion<6>, "NomenclaturaNumVer", "Nomenclatura de los números de versión");
