/*
 * Builds a small window of fixed texts with a button that starts the configured spreadsheet
 * program on a workbook. The command to run comes from OrdenAbrirLibro, given the configured
 * program path and the application folder. Each click logs an entry first. It then checks the
 * path, the program's existence and its start, in that order, and any failure after the path check
 * ends in one error box.
 */
#include "testbench/ComparativaRendimientos.h"

#include "base/Compartido.h"
#include "base/Estado.h"
#include "base/Log.h"
#include "base/Dialogos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"
#include "testbench/core/HojaCalculo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::pruebas {

ComparativaRendimientos::ComparativaRendimientos(QWidget* padre)
    : VentanaComandos(QStringLiteral("ComparativaRendimientos"), QStringLiteral("Comparativa rendimientos"), padre)
{
    // The error texts name the window as the program always has.
    setNombreErrores(QStringLiteral("ComparatovaRendimientos"));
    // The entry text is left null: cmdAbrirExcel_Click writes the entry line on each click
    // instead.
    setTextosLog(QString(), QStringLiteral("Salida de comparativa de rendimientos"));
    auto* capa = new QVBoxLayout(this);
    auto* lblTexto = ui::etiqueta(
        this, QStringLiteral("lblTexto"),
        QStringLiteral("El botón que hay acontinuación le abrirá la hoja de calculo excel en la cual esta creado toda "
                       "la comparativa de rendimientos. Para que todo funcione correctamente en la configuración de "
                       "la aplicación deberá tener correctamente configurada la ruta a la aplicación excel."));
    // Wrapped so the long notice fits the fixed width set by fijarTamano below.
    lblTexto->setWordWrap(true);
    capa->addWidget(lblTexto);
    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    capa->addWidget(linea);
    capa->addWidget(ui::etiqueta(this, QStringLiteral("lblAutor"),
                                 QStringLiteral("Hoja de cálculo: equipo de Kovalis")));
    capa->addWidget(ui::etiqueta(this, QStringLiteral("lblEmail1"),
                                 QStringLiteral("comparativa@kovalis.example")));
    capa->addWidget(ui::etiqueta(this, QStringLiteral("lblEmail2"), QStringLiteral("soporte@kovalis.example")));
    capa->addWidget(ui::etiqueta(this, QStringLiteral("lblProfesion"),
                                 QStringLiteral("Comparativas de prestaciones y consumos")));
    auto* cmdAbrirExcel = ui::boton(this, QStringLiteral("cmdAbrirExcel"), QStringLiteral("Abrir hoja de calculo"));
    auto* cmdAceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    ui::pieDeVentana(this, capa, {cmdAbrirExcel, cmdAceptar});
    connect(cmdAbrirExcel, &QPushButton::clicked, this, &ComparativaRendimientos::cmdAbrirExcel_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { ProcesoSalir(); });
    fijarTamano(6000);

    // The version is appended to whatever title the base class set.
    setWindowTitle(windowTitle() + QStringLiteral(" versión ") + QStringLiteral("2.0"));
}

void ComparativaRendimientos::cmdAbrirExcel_Click()
{
    EscribirLogInformacion(QStringLiteral("Entrada a comparativa de rendimientos"));
    AbrirExcel();
}

void ComparativaRendimientos::AbrirExcel()
{
    const QString ruta = estado().Configuracion.RutaExcel;
    // An empty path stops before any command is built, with an input-refusal message rather than
    // an error box.
    if (ruta.isEmpty()) {
        aviso(QStringLiteral("ERROR: Ruta excel todavia no configurada."));
        return;
    }
    const OrdenHojaCalculo orden = OrdenAbrirLibro(ruta, estado().RutaAplicacion);
    // ExistePrograma is checked first, so IniciarPrograma runs only for a program that was found.
    // Either failing gives the generic undetermined-error text for AbrirExcel, with its sentence
    // widened to name the spreadsheet.
    if (!ExistePrograma(orden.programa) || !ui::IniciarPrograma(orden.programa, orden.argumentos))
        InformarError(textoErrorSinDeterminar(QStringLiteral("AbrirExcel"))
                          .replace(QStringLiteral("Error sin determinar."),
                                   QStringLiteral("Error sin determinar abriendo hoja de calculo.")),
                      this, ui::Icono::Ninguno);
}

} // namespace kov::pruebas

// Registers the window under the same name and caption given to the constructor.
KOV_REGISTRAR_VENTANA(kov::pruebas::ComparativaRendimientos, "ComparativaRendimientos", "Comparativa rendimientos");
