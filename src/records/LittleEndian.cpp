/*
 * Moves fixed-width fields between a byte array and values; each read goes through take(), which
 * checks the bounds before moving on.
 */
#include "records/LittleEndian.h"

#include "records/Cp1252.h"

bool LeReader::take(qsizetype n)
{
    if (!Holds(n))
        return false;
    pos_ += n;
    return true;
}

// Comparing with the remaining bytes avoids a sum that could overflow.
bool LeReader::Holds(qsizetype n)
{
    if (ok_ && n >= 0 && n <= remaining())
        return true;
    ok_ = false;
    return false;
}

quint8 LeReader::Byte()
{
    return take(1) ? quint8(bytes_[pos_ - 1]) : 0;
}

qint16 LeReader::Int16()
{
    if (!take(2))
        return 0;
    const auto low = quint8(bytes_[pos_ - 2]);
    const auto high = quint8(bytes_[pos_ - 1]);
    // Low byte first: 34 12 gives 0x1234, and FF FF gives -1.
    return qint16(quint16(low | (high << 8)));
}

QString LeReader::Text(qsizetype length)
{
    return take(length) ? FromCp1252(QByteArrayView(bytes_).sliced(pos_ - length, length)) : QString();
}

void LeWriter::Int16(qint16 v)
{
    const auto u = quint16(v);
    bytes_.append(char(u & 0xFF));
    bytes_.append(char(u >> 8));
}

void LeWriter::Text(const QString& text)
{
    AppendCp1252(bytes_, text);
}
