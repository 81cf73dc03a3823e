#pragma once
#include "kit/ServicioInforme.h"
#include "kit/DialogoCentrado.h"
#include "guides/core/CodigosOBD.h"
#include "kit/VentanaComandos.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kov::bd {
class Enlace;
class RejillaEnlazada;
} // namespace kov::bd

namespace kov::guias {

// The OBD-II code decoder: decodes the typed code, looks it up in the chosen
// family's table, and saves or prints the rows of the last look-up.
class OBDCodigos : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit OBDCodigos(QWidget* padre = nullptr);

    QLineEdit* txtCode() const { return txtCode_; }
    QString area() const;
    QString tipo() const;
    QString sistema() const;
    QString descripcion() const;
    // The option button chosen.
    void elegirFamilia(FamiliaOBD f);
    FamiliaOBD familia() const;
    const QList<CodigoOBD>& filas() const { return filas_; }

    void ProcesoBuscar();
    void GuardarEnFichero();
    void Imprimir();
    void ConfigurarImpresora();
    void ProcesoLimpiar();
    void ProcesoEjemplo();

private:
    void ponerResultado(QLabel* l, const QString& texto);
    void MostrarNoEncontrado();

    QLineEdit* txtCode_ = nullptr;
    QList<QRadioButton*> opciones_;
    QLabel* lblArea_ = nullptr;
    QLabel* lblTipo_ = nullptr;
    QLabel* lblSistema_ = nullptr;
    QLabel* lblDescripcion_ = nullptr;
    QList<CodigoOBD> filas_;
    FamiliaOBD familiaFilas_ = FamiliaOBD::Estandar;
    informe::ServicioExportacion servicio_;
};

// The code table browser: one family's whole table in a read-only grid.
class MostrarCodigosOBD : public ui::DialogoCentrado {
    Q_OBJECT
public:
    explicit MostrarCodigosOBD(QWidget* padre = nullptr);
    void elegirFamilia(FamiliaOBD f);
    bd::RejillaEnlazada* rejilla() const { return dbgTablaOBD_; }
    bd::Enlace* enlace() const { return tblCodigosOBD_; }

private:
    bd::Enlace* tblCodigosOBD_ = nullptr;
    bd::RejillaEnlazada* dbgTablaOBD_ = nullptr;
    QList<QRadioButton*> opciones_;
};

// "Codigos OBD2 Estandar imprimidos correctamente." and the rest of the
// decoder's own texts.
QString TextoGuardadoOBD(FamiliaOBD f);
QString TextoImpresoOBD(FamiliaOBD f);
QString TextoErrorImpresionOBD();
QString TextoSinCodigosOBD(bool impresion);

} // namespace kov::guias
