/*
 * Converts between QString and Windows-1252 bytes one UTF-16 unit or one byte at a time, so the
 * output length equals the input length. ASCII and 0xA0-0xFF pass through with the same value;
 * only 0x80-0x9F go through kTabla.
 */
#include "base/Cp1252.h"

#include <array>

namespace kov {

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (they
// map to the C1 control of the same value, as the system does).
constexpr std::array<char16_t, 32> kTabla = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QByteArray aCp1252(const QString& texto)
{
    QByteArray out;
    out.reserve(texto.size());
    for (const QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        int byte = -1;
        for (int i = 0; i < 32; ++i) {
            if (kTabla[i] == u || (kTabla[i] == 0 && u == 0x80 + i)) {
                byte = 0x80 + i;
                break;
            }
        }
        out.append(byte >= 0 ? static_cast<char>(byte) : '?');
    }
    return out;
}

QString desdeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            const char16_t u = kTabla[b - 0x80];
            // An undefined byte such as 0x81 reads back as U+0081, which aCp1252 turns into 0x81
            // again.
            out.append(QChar(u ? u : b));
        } else {
            out.append(QChar(b));
        }
    }
    return out;
}

} // namespace kov
