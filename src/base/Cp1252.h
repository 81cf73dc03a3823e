#pragma once
#include <QByteArray>
#include <QString>

namespace kov {

// Windows-1252 text, as the program's files store it: Latin-1 plus the
// 0x80-0x9F table (0x80 is the euro sign). Characters with no place in the
// code page are written as "?".
QByteArray aCp1252(const QString& texto);
QString desdeCp1252(const QByteArray& bytes);

} // namespace kov
