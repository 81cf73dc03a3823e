#include "testbench/VentanaTabla.h"

#include "base/Compartido.h"
#include "base/Dialogos.h"
#include "base/Enlace.h"
#include "kit/DelegadoCeldas.h"
#include "kit/LecturaAlAbrir.h"
#include "kit/RejillaEnlazada.h"
#include "testbench/core/DatosPrueba.h"

#include <QCheckBox>
#include <QSqlError>

namespace kov::pruebas {

VentanaTabla::VentanaTabla(const QString& nombre, const QString& titulo, QWidget* padre, const QString& nombreEnlace,
                           const QString& nombreRejilla, const QString& tooltipCasilla)
    : VentanaComandos(nombre, titulo, padre), exportacion_(nombre, this)
{
    tbl_ = new bd::Enlace(this);
    tbl_->setObjectName(nombreEnlace);
    dbg_ = new bd::RejillaEnlazada(this);
    dbg_->setObjectName(nombreRejilla);
    dbg_->setItemDelegate(new ui::DelegadoCeldas(dbg_));
    chkModoSoloLectura_ = new QCheckBox(QStringLiteral("Modo solo lectura"), this);
    chkModoSoloLectura_->setObjectName(QStringLiteral("chkModoSoloLectura"));
    chkModoSoloLectura_->setToolTip(tooltipCasilla);
    connect(chkModoSoloLectura_, &QCheckBox::clicked, this, &VentanaTabla::chkModoSoloLectura_Click);
    // The Delete key in the grid is the window's "Borrar": its question, its read-only refusal.
    connect(dbg_, &bd::RejillaEnlazada::borrarPedido, this, &VentanaTabla::ProcesoBorrar);
}

bool VentanaTabla::soloLectura() const { return chkModoSoloLectura_->isChecked(); }

void VentanaTabla::Enlazar(const QString& ruta, const QString& origen, std::function<void()> alLeer)
{
    tbl_->setBaseDatos(ruta);
    tbl_->setOrigen(origen);
    lectura_ = new ui::LecturaAlAbrir(tbl_, this, [this, alLeer = std::move(alLeer)] {
        dbg_->setEnlace(tbl_);
        dbg_->setEditTriggers(dbg_->editTriggers() & ~QAbstractItemView::DoubleClicked);
        alLeer();
    });
    lectura_->leer(ui::LecturaAlAbrir::Aviso::AlMostrarse);
}

bool VentanaTabla::filasPorLeer()
{
    if (!lectura_ || !lectura_->esperando())
        return false;
    return !lectura_->leer(ui::LecturaAlAbrir::Aviso::Ahora);
}

QString VentanaTabla::textoNoLeidos() const
{
    const QSqlError error = tbl_->ultimoErrorSql();
    return QStringLiteral("ERROR: No se han podido leer los registros: %1.")
        .arg(error.isValid() ? bd::MotivoRechazo(error, QVariant()) : tbl_->ultimoError());
}

bool VentanaTabla::Releer(bool alPrimero, bool avisar)
{
    // Rows not read yet (the file was busy as the window opened): read now,
    // or told again that the file is busy.
    if (lectura_ && lectura_->esperando())
        return lectura_->leer(ui::LecturaAlAbrir::Aviso::Ahora);
    // A new row the user keeps unstored is not lost to a reading of the rows.
    if (!dbg_->guardarPendiente())
        return false;
    const bool leida = tbl_->refrescar();
    dbg_->refrescar();
    // A double-click opens the row's record, so it does not start typing.
    dbg_->setEditTriggers(dbg_->editTriggers() & ~QAbstractItemView::DoubleClicked);
    if (!leida && tbl_->ocupada()) {
        // Another program holds the file: the rows shown stay, and so does
        // the cursor.
        if (avisar)
            aviso(textoNoLeidos());
        return false;
    }
    if (alPrimero)
        dbg_->irAPrimera();
    return true;
}

void VentanaTabla::ActivarModoSoloLectura()
{
    tbl_->setSoloLectura(true);
    dbg_->setSoloLectura(true);
    Releer();
}

void VentanaTabla::DesactivarModoSoloLectura()
{
    tbl_->setSoloLectura(false);
    dbg_->setSoloLectura(false);
    Releer();
}

void VentanaTabla::ponerModoSoloLectura(bool activado)
{
    chkModoSoloLectura_->setChecked(activado);
    chkModoSoloLectura_Click();
}

void VentanaTabla::chkModoSoloLectura_Click()
{
    if (chkModoSoloLectura_->isChecked()) {
        // What is being typed is stored (or given up) before the grid turns read-only.
        if (!dbg_->guardarPendiente()) {
            chkModoSoloLectura_->setChecked(false);
            return;
        }
        ActivarModoSoloLectura();
    } else
        DesactivarModoSoloLectura();
}

void VentanaTabla::ProcesoBorrar()
{
    // The record meant is the one the cursor is on as the command is given.
    const bd::Cursor c = dbg_->cursor();
    // The untouched new-row line has nothing to delete: nothing is asked.
    if (c.en == bd::Cursor::En::LineaNueva)
        return;
    if (PreguntarSeguro(kTituloBorrarRegistro) == ui::vbYes)
        BorrarRegistro(c);
}

void VentanaTabla::BorrarRegistro() { BorrarRegistro(dbg_->cursor()); }

void VentanaTabla::BorrarRegistro(const bd::Cursor& c)
{
    if (soloLectura()) {
        aviso(kSoloLecturaActivado);
        return;
    }
    // Nothing current (the new-row line): nothing to delete; a new row
    // typed in and not stored is given up.
    switch (dbg_->borrarEn(c)) {
    case bd::RejillaEnlazada::Borrado::Nada:
    case bd::RejillaEnlazada::Borrado::Descartada: return;
    case bd::RejillaEnlazada::Borrado::Rechazado:
        // Why, in the program's words (a file another program holds is told as busy).
        aviso(bd::TextoRegistroNoHecho(QStringLiteral("borrar"), tbl_->ultimoError()));
        return;
    case bd::RejillaEnlazada::Borrado::Borrado: break;
    }
    Releer();
}

std::optional<long long> VentanaTabla::registroActual() const
{
    // The stored record the cursor is on.
    const bd::Cursor c = dbg_->cursor();
    if (c.enRegistro() && tbl_->contiene(*c.rowid))
        return c.rowid;
    return std::nullopt;
}

QStringList VentanaTabla::textosRegistro(long long rowid, int desde, int hasta) const
{
    QStringList t;
    for (int c = desde; c <= hasta; ++c)
        t << TextoValor(tbl_->valor(rowid, c));
    return t;
}

QList<QStringList> VentanaTabla::textosFilas(int desde, int hasta)
{
    QList<QStringList> filas;
    const int n = tbl_->numFilas();
    for (int f = 0; f < n; ++f) {
        QStringList t;
        for (int c = desde; c <= hasta; ++c)
            t << TextoValor(tbl_->valorFila(f, c));
        filas << t;
    }
    return filas;
}

QStringList VentanaTabla::textosCampo(int campo)
{
    QStringList t;
    const int n = tbl_->numFilas();
    for (int f = 0; f < n; ++f)
        t << tbl_->textoFila(f, campo);
    return t;
}

} // namespace kov::pruebas
