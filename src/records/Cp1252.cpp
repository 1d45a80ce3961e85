/*
 * Converts between Windows-1252 bytes and UTF-16, one byte for one code unit, so lengths match in
 * both directions. Only 0x80 to 0x9F needs the table; the other values are equal in both
 * encodings.
 */
#include "records/Cp1252.h"

#include <QLatin1StringView>
#include <QStringAlgorithms>
#include <array>

namespace {

// 0x80..0x9F; the five undefined positions map to the C1 control of the same value.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position found gives the byte: 0x20AC is at index 0 and becomes 0x80.
    for (size_t i = 0; i < High.size(); ++i)
        if (High[i] == c)
            return static_cast<char>(0x80 + i);
    // A character outside the BMP is two code units and becomes two question marks.
    return '?';
}

} // namespace

// Plain ASCII, the usual content, is converted by Qt's own routines.
QString FromCp1252(QByteArrayView bytes)
{
    if (QtPrivate::isAscii(QLatin1StringView(bytes)))
        return QString::fromLatin1(bytes);
    QString s(bytes.size(), Qt::Uninitialized);
    const char* from = bytes.data();
    QChar* to = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Unsigned, as a signed char would make bytes from 0x80 up negative.
        const auto b = static_cast<unsigned char>(from[i]);
        to[i] = QChar(b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t(b));
    }
    return s;
}

void AppendCp1252(QByteArray& out, QStringView text)
{
    if (QtPrivate::isAscii(text)) {
        out += text.toLatin1();
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    const QChar* from = text.data();
    // Taken after the resize, which may move the buffer.
    char* to = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = toByte(from[i].unicode());
}

QByteArray ToCp1252(QStringView text)
{
    QByteArray out;
    AppendCp1252(out, text);
    return out;
}
