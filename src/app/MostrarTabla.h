#pragma once
#include "base/Estado.h"

#include <QDialog>
#include <QString>

class QCheckBox;

namespace kov {

namespace bd {
class Enlace;
class RejillaEnlazada;
} // namespace bd

// Shows any table of kovalis.mdb in a bound grid, read-only until the user
// unticks "Solo lectura" and confirms the warning. Only an existing table is
// opened (its name matched without regard to case); anything else is
// refused with a message and the window does not show.
class MostrarTabla : public QDialog {
    Q_OBJECT
public:
    explicit MostrarTabla(QWidget* parent = nullptr);
    // Destroyed, it writes nothing (RejillaEnlazada::soltarEditores).
    ~MostrarTabla() override;
    // Every way of closing stores what is typed first; a new row the table
    // does not take yet is given up only when the user says so.
    void done(int r) override;

    bool cargada() const { return cargada_; }
    bd::Enlace* tblTabla() const { return tblTabla_; }
    bd::RejillaEnlazada* dbgTabla() const { return dbgTabla_; }

    void ActivarModoSoloLectura();
    void DesactivarModoSoloLectura();
    // The warning box; 6 (Yes) or 7 (No).
    int RespuestaSiNo();
    // The widest a column opens: wider texts are cut and the column can be
    // widened by hand.
    int AnchoMaximoColumna() const;

private:
    void Form_Load();
    void chkModoSoloLectura_Click();
    void cmdAceptar_Click();
    void AjustarColumnas();

    bd::Enlace* tblTabla_ = nullptr;
    bd::RejillaEnlazada* dbgTabla_ = nullptr;
    QCheckBox* chkModoSoloLectura_ = nullptr;
    bool cargada_ = false;
};

} // namespace kov
