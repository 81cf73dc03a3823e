/*
 * Dialog that shows the total number of maintenance reminders and those due today, tomorrow and
 * the day after. The constructor lays out four caption and value rows, then calls
 * ProcesoPresentarAvisos once. That call opens kovalis.mdb in the application folder, asks
 * avisosProximos for the reminders relative to today, and writes them into the value labels. The
 * day taken as today can be fixed through setHoy; it is stored in a function-local static shared
 * by every instance.
 */
#include "histories/AvisosMantenimiento.h"

#include "base/Estado.h"
#include "histories/core/AvisosDia.h"
#include "base/BaseDatos.h"
#include "kit/Controles.h"
#include "kit/RegistroVentanas.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kov::historicos {

namespace {
// Null until setHoy is given a valid date. Passing a null date restores the clock's date.
QDate& hoyFijado()
{
    static QDate d;
    return d;
}
} // namespace

void AvisosMantenimiento::setHoy(const QDate& hoy) { hoyFijado() = hoy; }

AvisosMantenimiento::AvisosMantenimiento(QWidget* padre)
    : VentanaComandos(QStringLiteral("AvisosMantenimiento"), QStringLiteral("Avisos de mantenimiento"), padre)
{
    setTextosLog(QStringLiteral("Mostrado aviso de mantenimiento"), QString());
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(ui::etiqueta(this, QStringLiteral("Label1"),
                                 QStringLiteral("Avisos para el dia de hoy o para dentro de dos dias")));
    auto* rejilla = new QGridLayout;
    // Builds one grid row: a caption in column 0 and a word-wrapped value label in column 1. The
    // caption is set as the label's buddy, so its mnemonic focuses the value. Returns the value
    // label.
    auto fila = [&](int n, const char* nombreTexto, const QString& texto, const char* nombreValor,
                    const QString& tooltip) {
        QLabel* t = ui::etiqueta(this, QLatin1String(nombreTexto), texto);
        t->setToolTip(tooltip);
        QLabel* v = ui::etiquetaResultado(this, QLatin1String(nombreValor), tooltip);
        v->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        v->setWordWrap(true);
        v->setMinimumWidth(ui::twips(3240));
        t->setBuddy(v);
        rejilla->addWidget(t, n, 0);
        rejilla->addWidget(v, n, 1);
        return v;
    };
    lblNavisos_ = fila(0, "Label8", QStringLiteral("Nº total de avisos:"), "lblNavisos",
                       QStringLiteral("Número de avisos de la base de datos"));
    // Shown until ProcesoPresentarAvisos replaces it with the real count.
    lblNavisos_->setText(QStringLiteral("0"));
    lblHoy_ = fila(1, "Label2", QStringLiteral("Hoy:"), "lblHoy", QStringLiteral("Aviso para el dia de hoy"));
    lblManana_ = fila(2, "Label3", QStringLiteral("Mañana:"), "lblManana",
                      QStringLiteral("Recordatorio de aviso para mañana"));
    lblPasado_ = fila(3, "Label4", QStringLiteral("Pasado mañana:"), "lblPasado",
                      QStringLiteral("Recordatorio de aviso para pasado mañana"));
    capa->addLayout(rejilla);
    QPushButton* aceptar = ui::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), true);
    aceptar->setToolTip(QStringLiteral("Aceptar y volver a la pantalla anterior"));
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::pieDeVentana(this, capa, {aceptar});
    // Must run after all four labels exist, because it writes into each of them.
    ProcesoPresentarAvisos();
    fijarTamano(5200);
}

void AvisosMantenimiento::ProcesoPresentarAvisos()
{
    // A missing database or table shows no reminders: the start-up goes on.
    const QString ruta = QDir(estado().RutaAplicacion).filePath(QStringLiteral("kovalis.mdb"));
    // bd::esBaseDatos gates the connection, so a missing file gets a default-constructed
    // QSqlDatabase instead of a connection attempt.
    const QSqlDatabase db = bd::esBaseDatos(ruta) ? bd::conexion(ruta) : QSqlDatabase();
    const QDate hoy = hoyFijado().isValid() ? hoyFijado() : QDate::currentDate();
    const AvisosProximos a = avisosProximos(db, hoy);
    lblNavisos_->setText(QString::number(a.total));
    // Several reminders on the same day appear one per line in the word-wrapped label; none leaves
    // the label empty.
    lblHoy_->setText(a.hoy.join(u'\n'));
    lblManana_->setText(a.manana.join(u'\n'));
    lblPasado_->setText(a.pasado.join(u'\n'));
}

} // namespace kov::historicos

KOV_REGISTRAR_VENTANA(kov::historicos::AvisosMantenimiento, "AvisosMantenimiento", "Avisos de mantenimiento");
