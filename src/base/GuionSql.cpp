/*
 * Splits SQL scripts into statements and runs them as one unit. dividirSentencias walks the text
 * once, copying characters into the current statement. ejecutarGuion runs the resulting statements
 * in order on one query inside a transaction.
 */
#include "base/GuionSql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kov::plataforma {

QStringList dividirSentencias(const QString& guion)
{
    QStringList sentencias;
    QString actual;
    const int n = guion.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = guion[i];
        if (c == u'-' && i + 1 < n && guion[i + 1] == u'-') {
            // The loop stops on the newline, which the loop's own increment then skips, so the
            // whole comment becomes one newline.
            while (i < n && guion[i] != u'\n')
                ++i;
            actual += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && guion[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(guion[i] == u'*' && guion[i + 1] == u'/'))
                ++i;
            ++i;
            actual += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar cierre = (c == u'[') ? QChar(u']') : c;
            actual += c;
            ++i;
            while (i < n) {
                actual += guion[i];
                if (guion[i] == cierre) {
                    // A doubled quote is an escaped quote inside the text.
                    if (cierre != u']' && i + 1 < n && guion[i + 1] == cierre) {
                        actual += guion[++i];
                    } else {
                        break;
                    }
                }
                ++i;
            }
            continue;
        }
        if (c == u';') {
            // Empty pieces are dropped, so "a;;b" gives two statements.
            if (!actual.trimmed().isEmpty())
                sentencias << actual.trimmed();
            actual.clear();
            continue;
        }
        actual += c;
    }
    if (!actual.trimmed().isEmpty())
        sentencias << actual.trimmed();
    return sentencias;
}

bool ejecutarGuion(QSqlDatabase& db, const QString& guion, QString* error)
{
    const QStringList sentencias = dividirSentencias(guion);
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    for (const QString& s : sentencias) {
        if (!q.exec(s)) {
            if (error)
                *error = q.lastError().text() + QStringLiteral("\n") + s.left(200);
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace kov::plataforma
