#pragma once
#include <QPointer>
#include <QTableView>

namespace kov::bd {

class Enlace;

// A grid bound to a table binding. Three switches allow adding, deleting and
// editing rows (all off = read-only); typed edits are written through the
// binding; its current row follows the binding's and the other way round.
//
// Keys: the arrows move between cells; Tab and Shift+Tab leave the grid for
// the window's next or previous control, never trapping the keyboard in it.
// Enter on a row does what a double-click does (when the window acts
// on double-clicks). The Delete key never deletes a row on its own: a
// window with its own delete command connects borrarPedido to it (its
// question, its read-only refusal); elsewhere the grid asks before it
// deletes, and does nothing in read-only mode. Screen readers get each
// cell's text as the grid shows it (numbers with a decimal comma).
class RejillaEnlazada : public QTableView {
    Q_OBJECT
public:
    explicit RejillaEnlazada(QWidget* parent = nullptr);

    void setEnlace(Enlace* enlace);
    Enlace* enlace() const { return enlace_; }

    void setPermitirAnadir(bool v) { anadir_ = v; }
    void setPermitirBorrar(bool v) { borrar_ = v; }
    void setPermitirEditar(bool v);
    bool permitirAnadir() const { return anadir_; }
    bool permitirBorrar() const { return borrar_; }
    bool permitirEditar() const { return editar_; }
    // All three off, or all three on.
    void setSoloLectura(bool v);

    // Columns by field name, in this order; an empty list shows every field.
    void setColumnas(const QStringList& campos);
    // Text of a cell of the current row, by column number as shown.
    QString textoCelda(int columna) const;
    void refrescar();

    // Writes what was typed and is not stored yet (a new row being filled
    // in). False when the database refused it: the message has been shown
    // and the grid shows what is stored.
    bool guardarPendiente();

    // Appends an empty row at the end and puts the cursor on it (when adding is allowed).
    bool anadirFila();

signals:
    void dobleClic();
    // The Delete key, outside a cell being edited.
    void borrarPedido();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    void aplicarColumnas();
    void borrarConPregunta();
    Enlace* enlace_ = nullptr;
    // The table model whose refused writes this grid tells (a model made
    // anew, even at the same address, is connected again).
    QPointer<QObject> modeloAvisado_;
    QStringList columnas_;
    bool anadir_ = false, borrar_ = false, editar_ = false;
    int filaGuardada_ = -1, columnaGuardada_ = 0;
};

} // namespace kov::bd
