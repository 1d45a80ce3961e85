/*
 * Collects received bytes in V.RecvBuffer and cuts messages out of them. A byte with bit 7 set at
 * the front starts a message; stray data bytes before it are logged and dropped. Each call of
 * ProcessReceiveBuffer passes on one message at most, so it has to be called again while more are
 * waiting, and an unfinished message stays in the buffer for later bytes to complete.
 */
#include "link/Decoder.h"

#include "link/ByteManipulation.h"
#include "link/Crosspoints.h"
#include "link/Handshake.h"
#include "link/NameTables.h"
#include "link/Sending.h"
#include "link/SilenceDetect.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <exception>

namespace {

constexpr quint8 Poll = 0xF5;
constexpr quint8 PollAnswer = 0xF4;
constexpr quint8 TypeRequest = 0x81;

quint8 ByteAt(const QByteArray& b, qsizetype i)
{
    return static_cast<quint8>(b[i]);
}

const quint8* BytesOf(const QByteArray& b)
{
    return reinterpret_cast<const quint8*>(b.constData());
}

// Bytes at the front with bit 7 clear.
qint32 LeadingDataBytes(const QByteArray& b)
{
    const quint8* p = BytesOf(b);
    const qsizetype n = b.size();
    qsizetype k = 0;
    while (k < n && (p[k] & 0x80) == 0)
        ++k;
    return static_cast<qint32>(k);
}

// Index of the first byte with bit 7 set in first..last, or 0 when none.
qint32 FirstCommandByte(const QByteArray& b, qint32 first, qint32 last)
{
    const quint8* p = BytesOf(b);
    for (qint32 i = first; i <= last; ++i)
        if (p[i] & 0x80)
            return i;
    // Can't be mistaken for a find, since the search starts at index 1.
    return 0;
}

// The single-byte messages, taken only at the front of the buffer.
bool TakeSingleByte(quint8 c)
{
    if (c != Poll && c != PollAnswer && c != 0xF1 && c != 0xF3)
        return false;
    TrimBuffer(1);
    if (c == Poll)
        SendToSwitcher(QByteArray(1, char(PollAnswer)));
    // Any of the four bytes resets the count, not just the answer to a poll.
    V.UnansweredPolls = 0;
    return true;
}

void Dispatch(quint8 c, const QByteArray& frame)
{
    switch (c) {
    case TypeRequest:
        ProcessTypeRequest(frame);
        break;
    case 0xF2:
        ProcessInfoRequest(frame);
        break;
    case 0x80:
        ReceivePassword(frame);
        break;
    case 0xFC:
        ProcessAlphaTable(frame);
        break;
    case 0xCB:
        ReceiveSilenceDetect(frame);
        break;
    case 0xF7:
        ReceiveRelayState(frame);
        break;
    case 0xF6:
        ProcessCrosspointMap(frame);
        break;
    default:
        break; // unknown command: dropped
    }
}

void DecodeOne()
{
    // Counted from 1, so it doubles as the message length, and 0 is free to mean "not found".
    qint32 eom = 0; // position of the first end byte, once found
    while (!V.RecvBuffer.isEmpty()) {
        const qint32 k = LeadingDataBytes(V.RecvBuffer);
        if (k > 0) {
            const bool all = k == V.RecvBuffer.size();
            TrimBuffer(k);
            WriteErrorLog(QStringLiteral("Invalid Data %1 bytes").arg(k), QString());
            if (all)
                return;
            eom = 0;
        }
        const quint8 c = ByteAt(V.RecvBuffer, 0);
        // Has to come before FindEOM: these messages are one byte long, with no end byte to wait
        // for.
        if (TakeSingleByte(c))
            return;
        if (eom == 0)
            eom = FindEOM(V.RecvBuffer);
        if (eom == 0)
            return; // not complete yet
        // A new command byte inside the message means its tail was lost. With eom = 10, indexes 1
        // to 8 are searched; index 9 is the end byte itself. Type requests skip this search.
        const qint32 broken = c == TypeRequest ? 0 : FirstCommandByte(V.RecvBuffer, 1, eom - 2);
        if (broken == 0) {
            // The message leaves the buffer before its handler runs, so a handler that throws
            // doesn't meet it again on the next call.
            Dispatch(c, TrimBuffer(eom));
            return;
        }
        WriteErrorLog(QStringLiteral("Incomplete Message ") + QString::number(c, 16).toUpper(), QString());
        TrimBuffer(broken);
        // With broken = 4, an eom of 10 becomes 6. As broken is at most eom - 2, the result never
        // falls to 0 and no new search is needed.
        eom -= broken; // the end byte lies behind the bytes removed
    }
}

} // namespace

void AppendReceived(const QByteArray& Bytes)
{
    const qsizetype over = V.RecvBuffer.size() + Bytes.size() - RecvBufferCap;
    if (over <= 0) {
        V.RecvBuffer.append(Bytes);
        return;
    }
    // True just when the new bytes alone reach the cap, so nothing old is kept and last() has
    // enough bytes to take.
    if (over >= V.RecvBuffer.size()) {
        V.RecvBuffer = Bytes.last(RecvBufferCap); // a copy of its own
    } else {
        V.RecvBuffer.remove(0, over); // moves the start; the block is reused
        V.RecvBuffer.append(Bytes);
    }
    WriteErrorLog(QStringLiteral("Invalid Data %1 bytes").arg(over), QString());
}

void ProcessReceiveBuffer()
{
    try {
        DecodeOne();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error Processing Command"), QStringLiteral("Connection Error"),
            MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
