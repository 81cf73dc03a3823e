#pragma once
#include "guides/core/TablaGuia.h"

#include <QString>
#include <QStringList>

// The lines each guide saves to a text file or sends to the printer, built
// from what the window shows. A text with line breaks (CR LF, LF or CR)
// gives one line per piece; the writer ends every line with CR LF.
namespace kov::guias {

// What a guide window shows when it saves or prints: the list's selected
// text (or the combo's text), the filter's selected text (the virtual
// mechanic's fault kind) and the current text of every pane, in pane order.
struct EstadoGuia {
    QString seleccion;
    QString filtro;
    QStringList panes;
    QString pane(int i) const { return i >= 0 && i < panes.size() ? panes.at(i) : QString(); }
};

// Splits every item on its line breaks.
QStringList PartirLineas(const QStringList& items);

// Glossary: the pane's text for a term, one entry, the whole table.
QString TextoGlosario(const QString& termino, const QString& descripcion);
QStringList LineasGlosario(const EstadoGuia& e, bool impresion);
QStringList LineasGlosarioTodo(const Filas& filas);

QStringList LineasPrimerosAuxilios(const EstadoGuia& e, bool impresion);
QStringList LineasPrimerosAuxiliosTodo(const Filas& filas);

QStringList LineasMentiras(const EstadoGuia& e, bool impresion);
QStringList LineasSOS(const EstadoGuia& e, bool impresion);
QStringList LineasMecanico(const EstadoGuia& e);
QStringList LineasPiezasMal(const EstadoGuia& e);

// Phone directory: the captions of the fifteen numbers in screen order,
// the table column each one shows, and the seventeen lines.
QStringList RotulosTelefonos();
QList<int> CamposTelefonos();
QString ColumnaTelefonos(int campo); // "RUTA" for 2 ... "ITV" for 16
QStringList LineasTelefonos(const EstadoGuia& e);

// Worn-parts guide: the eleven sections, each with its signs and its
// consequences as they go into the panes.
struct SeccionPiezas {
    QString titulo;
    QStringList sintomas;
    QStringList consecuencias;
    bool saltoFinal = false; // the consequences end with a line break
};
const QList<SeccionPiezas>& SeccionesPiezas();
QString TextoLineas(const QStringList& lineas, bool saltoFinal);
// The sections as rows (title, signs, consequences) for the guide frame.
Filas FilasPiezas();

// Road status: the national and the Basque Country's traffic pages from the
// link table's rows (CLAVE first, DIRECCION fourth): "estca01", and
// "estca02" only in the row right after it.
struct UrlsEstado {
    QString url1;
    QString url2;
    bool hayUrl1 = false;
};
UrlsEstado CargarUrl(const Filas& datosUrl);
// Shown instead of starting the browser when a page has no address.
QString TextoSinDireccion();

} // namespace kov::guias
