#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// What a calculator's calculation hands back to its window: the texts to
// put into its controls (by object name, in the order they are written)
// and the messages to show, in order. The calculations read their inputs
// from a map of control name to text, so they need no window.
namespace kov::calculos {

using Controles = QMap<QString, QString>;

struct Aviso {
    QString texto;
    // A trapped failure: after the box, an ERROR log entry with the text
    // less its final period. Input refusals ("ERROR: ...") are only shown.
    bool registrar = false;
};

struct Resultado {
    QList<QPair<QString, QString>> textos;
    QList<Aviso> avisos;

    void poner(const QString& control, const QString& texto) { textos.append({control, texto}); }
    void aviso(const QString& texto) { avisos.append({texto, false}); }
    void fallo(const QString& texto) { avisos.append({texto, true}); }
    // Puts `texto` into each of `controles`: a refused calculation leaves
    // no figure of an earlier one in its result labels.
    void borrar(const QStringList& controles, const QString& texto = QStringLiteral("0"));

    // The last text written to `control`; a null string when none.
    QString texto(const QString& control) const;
    bool escrito(const QString& control) const { return !texto(control).isNull(); }
    // The messages' texts, in order.
    QStringList mensajes() const;
};

// Whether the configured currency is pesetas (Moneda exactly "Pesetas").
bool enPesetas();
// Whether it is euros (Moneda exactly "Euros"); some windows test this one.
bool enEuros();

// An amount shown in the configured currency: pesetas as a whole number,
// euros with DecimalesEuro decimals (0..2; empty for any other value).
// The value itself keeps its precision; only the text is rounded.
QString TextoImporte(double importe);
QString TextoEuros(double importe);

// A box where an empty text (or blanks only) counts as zero; any other
// text is read by num::LeerDoble, and nothing when it is no number.
std::optional<double> LeerDobleOCero(const QString& texto);

// A check box or option button state in a Controles map ("1" ticked).
inline QString marca(bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); }
inline bool marcado(const Controles& t, const QString& control) { return t.value(control) == QLatin1String("1"); }

} // namespace kov::calculos
