#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <vector>

// The log viewer's rows: table `log`, all entries or one kind, in table
// order. Rows are read a page at a time as the grid asks for them, so a log
// of a million entries opens at once, counted by the engine, with its last
// row reachable without reading the others.
namespace kov::bdadmin {

class ModeloLog : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloLog(QObject* parent = nullptr);

    // The kind shown ("" for every entry) and the database; read at refrescar().
    void setTipo(const QString& tipo) { tipo_ = tipo; }
    QString tipo() const { return tipo_; }
    void setBaseDatos(const QSqlDatabase& db) { db_ = db; }
    // Counts the rows anew and forgets what was read. False when the table
    // cannot be read (the view is then empty).
    bool refrescar();

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol = Qt::DisplayRole) const override;

    // The five fields of one row as shown (no value reads as "").
    QStringList textos(int fila) const;

    // Every entry of the view as its line: number, kind, date, time and
    // description joined by single blanks, read in one pass.
    QStringList lineas() const;

private:
    QString condicion() const;
    const std::vector<QStringList>* pagina(int numero) const;

    QSqlDatabase db_;
    QString tipo_;
    int filas_ = 0;
    mutable QHash<int, std::vector<QStringList>> paginas_;
};

// The record sources of the four filters, as the view names them.
QString origenFiltroLog(const QString& tipo);
// The printed and saved lines: title lines, one line per entry, closing " ".
QStringList lineasImpresionLog(const QStringList& entradas);
QStringList lineasFicheroLog(const QStringList& entradas);

} // namespace kov::bdadmin
