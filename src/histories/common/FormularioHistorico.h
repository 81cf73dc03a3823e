#pragma once
// FormularioHistorico: the history-grid window. Every history window is
// this class driven by its DescripcionHistorico (histories/core/
// DescripcionHistorico.h, whose top comment shows how a member is
// described and registered): a grid bound to the member's table where the
// owner adds, edits and deletes rows, the summary labels a calculation
// fills, saving and printing of the summary and the rows, deleting one or
// every row, peseta/euro conversions and a read-only mode.
#include "kit/ServicioInforme.h"
#include "histories/core/DescripcionHistorico.h"
#include "histories/core/TablaHistorico.h"
#include "kit/VentanaComandos.h"
#include "kit/core/Cursor.h"

#include <QHash>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;

namespace kov::bd {
class Enlace;
class RejillaEnlazada;
} // namespace kov::bd

namespace kov::ui {
class LecturaAlAbrir;
}

namespace kov::historicos {

class FormularioHistorico : public ui::VentanaComandos {
    Q_OBJECT
public:
    explicit FormularioHistorico(DescripcionHistorico descripcion, QWidget* padre = nullptr);
    ~FormularioHistorico() override;

    const DescripcionHistorico& descripcion() const { return d_; }
    bd::Enlace* enlace() const { return enlace_; }
    bd::RejillaEnlazada* rejilla() const { return rejilla_; }
    // A value label's text ("lblTotalCoste").
    QString valor(const QString& nombreValor) const;
    // The row count as last counted (NumeroRegistros).
    int numeroRegistros() const { return numeroRegistros_; }
    // The lines that saving writes right now (printing leaves out the first).
    QStringList lineasExportacion() const;
    // The lines that printing sends right now.
    QStringList lineasImpresion() const;

    // The window's procedures, as the toolbar and the menus run them.
    void ejecutar(Orden orden, const QString& argumento = QString());
    // False when the calculation could not be made (its message shown).
    bool ProcesoCalcular();
    void ProcesoActualizar();
    void ProcesoGuardar();
    void ConfigurarImpresora();
    void ProcesoImprimir();
    void ProcesoBorrar();
    void BorrarRegistro();
    void BorrarRegistro(const bd::Cursor& c);
    void BorrarTodosRegistros();
    void ConvertirTodo(bool aEuros);    // with its confirmation when the member asks for one
    void ConvertirCelda(bool aEuros);
    void CalcularCelda();               // the description's cell of the current row
    void Ordenar(const QString& orden);
    void MostrarAyuda();
    void MostrarAcercaDe();
    void setSoloLectura(bool activo);  // the check box "Modo solo lectura"
    bool soloLectura() const;

private:
    void construir();
    QWidget* panelResumen();
    void cargar();
    // Once the rows are read: the grid shows them, counted.
    void enlazar();
    void contar();
    bool comprobarEscritura();
    // The amount fields of every record or of one.
    bool convertirCampos(bool aEuros, const Registros& registros, QString* error);
    // What is typed and not stored yet, stored (see RejillaEnlazada); false
    // when the user keeps a new row unstored: the command does not go on.
    bool guardarPendiente();
    // Reads the rows again; a file another program holds leaves them and
    // the cursor as they are, and is told with `avisar`.
    void refrescar(bool alUltimo, bool avisar = false);
    // The calculation over the table as it is now (its message when it
    // could not be made: a file another program holds is told as busy).
    ResultadoCalculo calculo() const;
    // Its figures into the value labels (none of an earlier one when not done).
    void ponerCalculo(const ResultadoCalculo& r);
    // The calculation and then the lines saving (or printing) writes, read
    // as one; none when the rows could not be read or a summary to save
    // could not be worked out (its message shown).
    std::optional<QStringList> calcularYLeer(bool impresion);
    // Back to the record `rowid` after the rows were read again (row `fila` when it is gone).
    // The stored record the cursor is on, made current, once what else was
    // typed is stored; none on the new-row line or with nothing current.
    std::optional<long long> registroActual();
    void dobleClic();
    QList<MenuHistorico> menus() const;

    DescripcionHistorico d_;
    bd::Enlace* enlace_ = nullptr;
    bd::RejillaEnlazada* rejilla_ = nullptr;
    ui::LecturaAlAbrir* lectura_ = nullptr;
    QCheckBox* chkModoSoloLectura_ = nullptr;
    QButtonGroup* opciones_ = nullptr;
    QHash<QString, QLabel*> valores_;
    QList<QLabel*> monedas_;
    QList<QAction*> accionesOrden_;
    informe::ServicioExportacion servicio_;
    int numeroRegistros_ = 0;
    bool contado_ = false;
    QString orden_;
};

} // namespace kov::historicos
