#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kov::informe {

// What a report grid holds, without any widget: rows and columns, column
// widths in twips, and each cell's text and alignment. Row 0 is the fixed
// header row and column 0 the fixed column of row captions. Report
// builders write here; the window shows it and the export reads it.
class ContenidoRejilla {
public:
    enum class Alineacion { General, Centrada };

    ContenidoRejilla() = default;
    ContenidoRejilla(int filas, int columnas, QList<int> anchosTwips);

    int filas() const { return filas_; }
    int columnas() const { return columnas_; }
    int ancho(int columna) const { return anchos_.value(columna, 1200); }

    QString texto(int fila, int columna) const;
    Alineacion alineacion(int fila, int columna) const;
    // Sets a cell's text; `centrada` first sets its alignment to centred.
    void poner(int fila, int columna, const QString& texto, bool centrada = true);

    // Grows or shrinks the grid to `filas` rows (header included), keeping
    // the texts of the rows that stay: for builders whose row count depends
    // on their data.
    void ponerFilas(int filas);

    // The texts of one row, column 0 first.
    QStringList fila(int fila) const;

private:
    int indice(int fila, int columna) const;
    int filas_ = 0;
    int columnas_ = 0;
    QList<int> anchos_;
    QStringList textos_;
    QList<Alineacion> alineaciones_;
};

// The grid line rule: one line per row, each cell's text followed by one
// TAB, or by as many as `tabuladores(fila, columna)` says.
QStringList lineasPorTabuladores(const ContenidoRejilla& r, const std::function<int(int, int)>& tabuladores);

} // namespace kov::informe
