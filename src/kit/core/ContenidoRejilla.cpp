/*
 * Holds a grid of cell texts and alignments in two flat row-major lists of filas × columnas
 * entries, plus column widths in twips, and turns the grid into tab-separated lines. Every
 * accessor goes through indice, so a cell outside the grid reads as empty with General alignment
 * and a write to it is dropped.
 */
#include "kit/core/ContenidoRejilla.h"

namespace kov::informe {

ContenidoRejilla::ContenidoRejilla(int filas, int columnas, QList<int> anchosTwips)
    : filas_(qMax(0, filas)), columnas_(qMax(0, columnas)), anchos_(std::move(anchosTwips))
{
    textos_ = QStringList(filas_ * columnas_);
    alineaciones_ = QList<Alineacion>(filas_ * columnas_, Alineacion::General);
}

int ContenidoRejilla::indice(int fila, int columna) const
{
    if (fila < 0 || columna < 0 || fila >= filas_ || columna >= columnas_)
        return -1;
    // Row-major: in a grid of 4 columns, cell (2, 1) is entry 2*4+1 = 9.
    return fila * columnas_ + columna;
}

QString ContenidoRejilla::texto(int fila, int columna) const
{
    const int i = indice(fila, columna);
    return i < 0 ? QString() : textos_[i];
}

ContenidoRejilla::Alineacion ContenidoRejilla::alineacion(int fila, int columna) const
{
    const int i = indice(fila, columna);
    return i < 0 ? Alineacion::General : alineaciones_[i];
}

void ContenidoRejilla::poner(int fila, int columna, const QString& texto, bool centrada)
{
    const int i = indice(fila, columna);
    if (i < 0)
        return;
    if (centrada)
        alineaciones_[i] = Alineacion::Centrada;
    textos_[i] = texto;
}

void ContenidoRejilla::ponerFilas(int filas)
{
    filas_ = qMax(0, filas);
    // The column count is unchanged, so resizing keeps every cell in place; shrinking drops the
    // last rows, and new rows start empty and General.
    textos_.resize(filas_ * columnas_);
    alineaciones_.resize(filas_ * columnas_, Alineacion::General);
}

QStringList ContenidoRejilla::fila(int fila) const
{
    QStringList out;
    for (int c = 0; c < columnas_; ++c)
        out << texto(fila, c);
    return out;
}

QStringList lineasPorTabuladores(const ContenidoRejilla& r, const std::function<int(int, int)>& tabuladores)
{
    QStringList lineas;
    for (int f = 0; f < r.filas(); ++f) {
        QString linea;
        for (int c = 0; c < r.columnas(); ++c) {
            linea += r.texto(f, c);
            // Every cell, the last included, is followed by tabs; with no callback, one tab.
            linea += QString(tabuladores ? tabuladores(f, c) : 1, u'\t');
        }
        lineas << linea;
    }
    return lineas;
}

} // namespace kov::informe
