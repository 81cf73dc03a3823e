/*
 * Chooses a font whose space and every character from '!' to '~' share one advance: the system
 * fixed font, then the generic "monospace" family, then each installed family in turn, each built
 * from the system font so it keeps its size.
 */
#include "kit/FuenteFija.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace kov::ui {

bool avanceUniformeAscii(const QFont& f)
{
    const QFontMetricsF fm(f);
    const qreal ancho = fm.horizontalAdvance(QLatin1Char(' '));
    if (ancho <= 0)
        return false;
    for (char c = '!'; c <= '~'; ++c) {
        // A difference up to a thousandth of the space's width still counts as equal, so advances
        // that differ only by rounding pass.
        if (qAbs(fm.horizontalAdvance(QLatin1Char(c)) - ancho) > ancho / 1000)
            return false;
    }
    return true;
}

QFont fuenteAnchoFijo(double puntos)
{
    const auto conTamano = [puntos](QFont f) {
        if (puntos > 0)
            f.setPointSizeF(puntos);
        return f;
    };
    const QFont sistema = conTamano(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (avanceUniformeAscii(sistema))
        return sistema;
    QFont generica = sistema;
    generica.setFamilies({QStringLiteral("monospace")});
    generica.setStyleHint(QFont::TypeWriter);
    generica.setFixedPitch(true);
    if (avanceUniformeAscii(generica))
        return generica;
    for (const QString& familia : QFontDatabase::families()) {
        QFont f = sistema;
        f.setFamilies({familia});
        if (avanceUniformeAscii(f))
            return f;
    }
    return sistema;
}

} // namespace kov::ui
