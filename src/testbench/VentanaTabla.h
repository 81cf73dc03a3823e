#pragma once
#include "kit/core/Cursor.h"
#include "kit/ServicioInforme.h"
#include "kit/VentanaComandos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;

namespace kov::bd {
class Enlace;
class RejillaEnlazada;
} // namespace kov::bd

namespace kov::ui {
class LecturaAlAbrir;
}

// What the bench, the own trials and the car catalogue share: a table of
// kovalis.mdb bound to an editable grid, the "Modo solo lectura" switch,
// deleting the current row after a confirmation, the cell texts as the grid
// shows them (numbers with a decimal comma), and saving and printing.
namespace kov::pruebas {

inline const QString kSoloLecturaActivado = QStringLiteral("ERROR: Modo solo lectura activado.");
inline const QString kTituloBorrarRegistro = QStringLiteral("          Va a borrar el registro actual. ");

class VentanaTabla : public ui::VentanaComandos {
    Q_OBJECT
public:
    bd::Enlace* enlace() const { return tbl_; }
    bd::RejillaEnlazada* rejilla() const { return dbg_; }
    bool soloLectura() const;

    void ActivarModoSoloLectura();
    void DesactivarModoSoloLectura();
    // Ticks or unticks the box and applies the mode.
    void ponerModoSoloLectura(bool activado);
    // Confirmation, then BorrarRegistro.
    void ProcesoBorrar();
    void BorrarRegistro();
    void BorrarRegistro(const bd::Cursor& c);
    void MostrarAyuda() { noImplementado(); }
    // Reads the table again with its current filter and order, the cursor
    // on its record (on the first row with `alPrimero`); false when the
    // user keeps a new row unstored (the rows are not read then), or when
    // another program holds the file: the rows and the cursor stay as they
    // are, and `avisar` tells it.
    bool Releer(bool alPrimero = false, bool avisar = false);

protected:
    VentanaTabla(const QString& nombre, const QString& titulo, QWidget* padre, const QString& nombreEnlace,
                 const QString& nombreRejilla, const QString& tooltipCasilla);

    // Binds the table `origen` of the database at `ruta` and reads it; the
    // grid follows, then `alLeer` runs. A file another program holds is told,
    // and the rows are read once it is free (ui::LecturaAlAbrir); a database
    // or table that cannot be read leaves the window empty.
    void Enlazar(const QString& ruta, const QString& origen, std::function<void()> alLeer);
    // The rows are still to be read (the file was busy as the window
    // opened) and still cannot be: told. A command on the rows stops there.
    bool filasPorLeer();
    // Texts the grid shows in columns desde..hasta of record `rowid`, and
    // of every row from the first; the cursor stays where it is.
    QStringList textosRegistro(long long rowid, int desde, int hasta) const;
    QList<QStringList> textosFilas(int desde, int hasta);
    // Field `campo` of every row as text ("" for no value). Rows are read
    // where they lie: the grid's cursor does not walk through them, so a
    // screen reader is not sent an event for each row.
    QStringList textosCampo(int campo);
    // The stored record the grid's cursor is on (none on the new-row line).
    std::optional<long long> registroActual() const;
    // The rows could not be read: why, in the program's words (a file
    // another program holds is told as busy).
    QString textoNoLeidos() const;

    bd::Enlace* tbl_ = nullptr;
    ui::LecturaAlAbrir* lectura_ = nullptr;
    bd::RejillaEnlazada* dbg_ = nullptr;
    QCheckBox* chkModoSoloLectura_ = nullptr;
    informe::ServicioExportacion exportacion_;

private:
    void chkModoSoloLectura_Click();
};

} // namespace kov::pruebas
