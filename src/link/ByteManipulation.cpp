/*
 * Builds and takes apart switcher frames. Numbers travel as two 7-bit bytes, so pair bytes stay
 * below 0x80 and cannot be mistaken for the 0xFF that ends a frame. On receipt, FindEOM gives the
 * length that TrimBuffer cuts off.
 */
#include "link/ByteManipulation.h"

#include "records/Logs.h"
#include "records/Variables.h"

#include <algorithm>

bool AppendPair(QByteArray& frame, int v)
{
    if (!FitsPair(v)) {
        ReportError(QStringLiteral("Invalid value for message"), QStringLiteral("Switcher Message Error"),
                    MakeError(ErrOutOfRange, QString::number(v)));
        return false;
    }
    // 300 goes out as 44 and 2, and BytesToInteger gives back 2 * 128 + 44 = 300.
    frame.append(char(v & 0x7F));
    frame.append(char(v >> 7));
    return true;
}

bool FitsPairs(std::initializer_list<int> values)
{
    return std::all_of(values.begin(), values.end(), FitsPair);
}

bool TryAppendPairs(QByteArray& frame, std::initializer_list<int> values)
{
    // Checked up front, so no value is refused halfway with part of the list appended.
    if (!FitsPairs(values))
        return false;
    for (int v : values)
        AppendPair(frame, v);
    return true;
}

void FinishFrame(QByteArray& frame)
{
    frame.append(char(CalcChecksum(frame, 0)));
    frame.append(EOM);
}

qint16 BytesToInteger(quint8 low, quint8 high)
{
    const int v = high * 128 + low;
    // Reached only with bytes above 0x7F: high 255 and low 128 make 32768.
    if (v > 32767) {
        ReportError(QStringLiteral("Invalid data in Message"), QStringLiteral("Integer Conversion Error"),
                    MakeError(ErrOutOfRange, QString::number(v)));
        return UndefinedChannel;
    }
    return static_cast<qint16>(v);
}

qint16 CalcChecksum(const QByteArray& message, qint16 skip)
{
    int sum = 0;
    const auto* bytes = reinterpret_cast<const quint8*>(message.constData());
    const qsizetype last = message.size() - 1 - skip;
    // Byte 0 is left out. Data bytes 100 and 50 give 150 & 0x7F = 22.
    for (qsizetype i = 1; i <= last; ++i)
        sum = (sum + bytes[i]) & 0x7F;
    return static_cast<qint16>(sum);
}

bool ChecksumOk(const QByteArray& frame)
{
    // Skip 2 leaves out checksum and end byte: of 5 bytes, 1 and 2 are summed and compared with
    // byte 3.
    return frame.size() >= 3 && CalcChecksum(frame, 2) == static_cast<quint8>(frame[frame.size() - 2]);
}

qint32 FindEOM(const QByteArray& text)
{
    return static_cast<qint32>(text.indexOf(EOM) + 1);
}

// Qt 6 drops the front of an unshared array by moving its start, so the
// cost is that of the bytes taken, not of the bytes left.
QByteArray TrimBuffer(qint32 n)
{
    if (n < 0) {
        ReportError(QStringLiteral("Error Trimming Buffer"), QStringLiteral("Switcher Buffer Error"),
                    MakeError(ErrOutOfRange, QString::number(n)));
        return {};
    }
    // Asking for more than is buffered returns what there is.
    if (n >= V.RecvBuffer.size()) {
        QByteArray all;
        all.swap(V.RecvBuffer);
        return all;
    }
    QByteArray front = V.RecvBuffer.first(n);
    V.RecvBuffer.remove(0, n);
    return front;
}

qint16 PairAt(const QByteArray& frame, qsizetype pos)
{
    return BytesToInteger(static_cast<quint8>(frame[pos]), static_cast<quint8>(frame[pos + 1]));
}

qint16 MinuteOfWeek(const QTime& Time, qint16 Day)
{
    if (!Time.isValid() || Day < 0 || Day > 6) {
        ReportError(QStringLiteral("Error Converting Minutes"), QStringLiteral("Timer Error"),
                    MakeError(ErrOutOfRange, QStringLiteral("day %1").arg(Day)));
        return 0;
    }
    // Day 2 at 13:30 gives 2880 + 810 = 3690; the maximum is 10079.
    return static_cast<qint16>(Day * 1440 + Time.hour() * 60 + Time.minute());
}
