#pragma once
#include "kit/core/Cursor.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <optional>

namespace kov::bd {

class Enlace;

// A grid bound to a table binding. Three switches allow adding, deleting and
// editing rows (all off = read-only); typed edits are written through the
// binding; its current row follows the binding's and the other way round.
//
// What is typed goes where it was typed. The current cell stays on its
// record (found by rowid) through every reading of the rows that a write,
// a refused write or a stored new row brings, and moves with the record
// when the order puts it elsewhere; an editor that was open (Tab and
// Shift+Tab after an edit open the next cell's) is opened again on its
// cell with what had been typed in it, so the focus stays in the grid.
//
// New rows: Down past the last row (or Insert there) opens a line for a new
// row. Left with nothing typed, it goes without a word. Once typed in, it
// is stored as soon as the table takes it; leaving a row the table does not
// take yet says which field is missing or wrong and puts the cursor back on
// it, the row kept as typed. Escape on it gives it up. Leaving the window
// or the table while it waits asks whether to give it up (guardarPendiente).
//
// One current record: cursor() says what the cursor is on by the record's
// identity (see Cursor), and every command on "the current record" reads it
// before it asks or stores anything. A change the database refuses (a
// repeated value, a busy file) stays in its cell as typed, told once, and
// the rows stay shown; leaving its row tries it again, Escape gives it up.
//
// Keys: the arrows move between cells; Tab and Shift+Tab leave the grid for
// the window's next or previous control, never trapping the keyboard in it
// (in a cell being edited they go on to the next or previous cell of the
// same record and no further: from the last cell of the last record Tab goes
// to the new-row line where the grid takes new rows, and stays there when
// the change it leaves is written; otherwise a record's last cell, or first
// for Shift+Tab, is where they stop). Typing on the current cell of an editable grid
// edits it, however soon after a click (no jump to a row starting with the
// letter typed). Column widths stay as fitted or set through every reading. Enter on a row does what a double-click does (when the window
// acts on double-clicks). The Delete key never deletes a row on its own: a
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

    // Before the table or the window is left: writes what was typed and is
    // not stored yet, the cell being edited included. A new row the table
    // does not take yet is given up when the user says so. False when
    // something typed stays unstored (the user kept the new row; the cursor
    // is on the field to complete) or a change was refused (told, and the
    // grid shows what is stored): the caller does not leave.
    bool guardarPendiente();

    // Before a command of the window: a text refused in a cell, or a change
    // of a stored record the table refused, is settled first with one
    // question (give it up, or go back to it). False when the user goes
    // back to it. A new row the table does not take yet is left as it is.
    bool asentar();

    // Appends an empty row at the end and puts the cursor on it (when adding is allowed).
    bool anadirFila();
    // The moves a window makes on purpose (a refresh that shows the first
    // or the last record): the cursor goes to the first row, or the last
    // stored one. No other command moves the cursor.
    bool irAPrimera();
    bool irAUltima();

    // What the cursor is on.
    Cursor cursor() const;
    // Deletes what cursor `c` was on, read before any question was asked: a
    // stored record by its identity (what else is typed is stored first),
    // never the row that now stands in its place; a new row typed in and not
    // stored is given up, as Escape does; the empty new-row line and no
    // current cell delete nothing. The database's refusal is told here.
    enum class Borrado { Nada, Descartada, Borrado, Rechazado };
    Borrado borrarEn(const Cursor& c);
    // Escape on a row: gives up the new row or the refused change there.
    bool descartarFila();
    // A window being destroyed writes nothing: the editor open in each of
    // its grids is closed with what it holds unwritten and untold. Called
    // before QDialog's destructor hides the window, which would otherwise
    // write it back through the delegate, after the window's own members
    // (which a delegate may read) are gone.
    static void soltarEditores(QWidget* ventana);

signals:
    void dobleClic();
    // The Delete key, outside a cell being edited.
    void borrarPedido();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void keyboardSearch(const QString& texto) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    // Whether the window acts on a double click (and so on Enter).
    bool actuaConDobleClic() const;
    void aplicarColumnas();
    void borrarConPregunta();
    // The one question for what is typed and not stored (see asentar and
    // guardarPendiente); `conNuevas`: a new row not taken yet counts too.
    bool preguntarPendiente(bool conNuevas);
    // Tells what the table refused as a row was left, together with a text
    // refused in its cell then: one message, the cell opened again on it.
    void avisarUnaVez(const QString& mensaje);
    void ponerEnPrimeraSiNinguna();
    bool irAFila(int fila);
    // The first and last columns shown, in the order shown.
    int primeraColumna() const;
    int ultimaColumna() const;
    // The editor open on a cell, if any.
    QWidget* editorAbierto() const;
    // Whether that editor holds a text other than the one its cell gave it.
    bool editorCambiado() const;
    // Where the cursor is, kept before the rows are read again, and put back
    // on the same record after.
    void recordarPosicion();
    void restaurarPosicion(bool porRowid);
    // Leaving new row `anterior` for `actual`: stored, given up when empty,
    // or kept with the cursor back on the field it lacks.
    void dejarFila(const QModelIndex& anterior);
    // Adds the new-row line and gives its first cell (invalid when the grid takes no new rows).
    QModelIndex lineaNueva();
    // Puts the cursor back on the new-row line (added again), in `columna`;
    // false where the grid takes no new rows now.
    bool volverALineaNueva(int columna);
    // Past the last cell of the last record: the first cell of the new-row
    // line (added when none is there), or invalid (elsewhere, or a grid
    // that takes no new rows).
    QModelIndex trasUltimoRegistro(const QModelIndex& actual);
    // Whether `actual` is the last cell of a row typed on the new-row line.
    bool ultimaDeFilaTecleada(const QModelIndex& actual) const;
    // The row typed on the new-row line and stored while the cursor stayed
    // on it: still the row being typed until the cursor goes to another
    // record, wherever the table's order put it once stored, so Tab from
    // its last cell goes on to a new-row line as from the last record.
    bool enFilaTecleada(const QModelIndex& actual) const;
    QPersistentModelIndex filaTecleada_;
    // Tab past that cell: the row typed in is written and the cursor goes
    // on to a new-row line, or the table's refusal is told and the cursor
    // goes to the field it names, as when the row is left.
    void terminarFilaNueva();
    // The untouched new-row line under the cursor given up by a write (Tab
    // to it after a change): remembered as it goes, and the cursor put back
    // on a new line once the write is done and the rows read again.
    void recordarLineaDada(int primera, int ultima);
    void volverALineaDada();
    struct LineaDada {
        int columna = 0;
        bool editando = false, foco = false;
    };
    std::optional<LineaDada> lineaDada_;
    // A refused change told: the cursor goes to it, the typed value in its
    // cell (`aunEnElRegistro`: also from another cell of its record).
    void irAlRechazo(bool aunEnElRegistro = false);
    // Rows being taken out of the model from under the cursor (the
    // untouched new-row line a write gives up): the view moves the cursor
    // by itself, which is no move of the user's.
    void notarFilaQuitada(int primera, int ultima);
    bool quitadaBajoCursor_ = false;
    void irACampo(int fila, const QString& campo);
    Enlace* enlace_ = nullptr;
    // The table model whose refused writes this grid tells (a model made
    // anew, even at the same address, is connected again).
    QPointer<QObject> modeloAvisado_;
    QStringList columnas_;
    bool anadir_ = false, borrar_ = false, editar_ = false;
    struct Posicion {
        std::optional<long long> rowid;
        int fila = -1, columna = 0;
        bool editando = false, foco = false;
        bool lineaNueva = false; // on the untouched new-row line
        bool tecleada = false;   // on the row being typed (filaTecleada_)
        std::optional<QString> tecleado; // the open editor's text, when changed
        int cursor = 0;
    } posicion_;
    // The cursor is being moved by the grid itself: no row is being left.
    bool moviendo_ = false;
    // The cursor was put back on another cell during a click.
    bool corregido_ = false;
    // Column widths by field, kept through every reading of the rows.
    QHash<QString, int> anchos_;
    QString claveAncho(int columna) const;
};

} // namespace kov::bd
