#pragma once
// A figure of the process's own accounts, for tests and benchmarks that
// bound what a piece of work costs: "VmRSS:" or "VmHWM:" (kB) of
// /proc/self/status, "wchar:" (bytes written) of /proc/self/io; -1 when the
// file or the field is missing.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace kovtest {

inline qint64 cifraProceso(const char* fichero, const QByteArray& campo)
{
    QFile f(QString::fromLatin1(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(campo.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace kovtest
