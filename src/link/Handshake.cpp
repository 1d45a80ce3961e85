/*
 * Answers the switcher's type request and asks it for information. A valid type request triggers
 * the type reply, an information request and an advanced request, in that order. Requests are
 * noted as bits in V.PendingReq1 to V.PendingReq4, 28 types to a mask, and stay there until an
 * answer clears them. AskAgain repeats one type without losing the others.
 */
#include "link/Handshake.h"

#include "link/ByteManipulation.h"
#include "link/PendingBits.h"
#include "link/Sending.h"
#include "records/Logs.h"
#include "records/Variables.h"

namespace {

constexpr quint8 TypeReplyByte = 0x81;
constexpr quint8 InfoRequestByte = 0xF2;
constexpr quint8 AdvancedInfoRequestByte = 0xCD;
constexpr int ProgramType = 160;
constexpr qint32 HandshakeMask1 = 0x3010380; // types 7, 8, 9, 16, 24, 25
constexpr qint32 HandshakeMask4 = 0xC0; // types 90, 91
constexpr int TypesPerMask = 28;
constexpr int RangeFlag = 8192;

// The 7-bit groups of a mask, least significant first.
void AppendGroups(QByteArray& frame, qint32 mask, int groups)
{
    // Four groups carry all 28 type bits, two only the lowest 14. HandshakeMask1 goes out as 00 07
    // 04 18.
    const auto m = static_cast<quint32>(mask);
    for (int g = 0; g < groups; ++g)
        frame.append(char((m >> (7 * g)) & 0x7F));
}

void SendTypeReply()
{
    QByteArray reply(1, char(TypeReplyByte));
    AppendPair(reply, ProgramType);
    FinishFrame(reply);
    SendToSwitcher(reply);
}

// False, with nothing appended, when a value does not fit.
bool AppendRequest(QByteArray& frame, const AdvancedRequest& r)
{
    // RangeLast alone decides the form. Without a range, type 5 is one pair; with one it becomes
    // 8197, followed by the first and last channel.
    if (r.RangeLast == UndefinedChannel)
        return TryAppendPairs(frame, { r.ReqType });
    return TryAppendPairs(frame, { r.ReqType + RangeFlag, r.RangeFirst, r.RangeLast });
}

void ReportAdvancedRequestError(const QString& detail)
{
    ReportError(QStringLiteral("Error Sending Advanced Info Request"),
        QStringLiteral("Switcher Command Error"), MakeError(ErrOutOfRange, detail));
}

} // namespace

void ProcessTypeRequest(const QByteArray& Message)
{
    // Anything else is ignored, with no reply and no log line.
    if (Message.size() < 4 || Message.size() > 5 || !ChecksumOk(Message) || quint8(Message[1]) != 0x64)
        return;
    SendTypeReply();
    SendInfoRequest(HandshakeMask1, 0, 0);
    // Bits 6 and 7 of the fourth mask give types 3 * 28 + 6 = 90 and 91, so n is 2.
    const qint16 n = DetermineRequestValues(0, 0, 0, HandshakeMask4);
    SendAdvancedInfoRequest(V.AdvancedRequests, n);
}

void ProcessInfoRequest(const QByteArray& /*Message*/)
{
}

void SendInfoRequest(qint32 Mask1, qint32 Mask2, qint32 Mask3)
{
    QByteArray frame(1, char(InfoRequestByte));
    AppendGroups(frame, Mask1, 4);
    AppendGroups(frame, Mask2, 4);
    AppendGroups(frame, Mask3, 2);
    frame.append(4, '\0');
    FinishFrame(frame);
    SendToSwitcher(frame);
    // Replaces the three masks whole, so earlier requests not repeated here are no longer pending.
    // AskAgain has to save and restore them for that reason.
    V.PendingReq1 = Mask1;
    V.PendingReq2 = Mask2;
    V.PendingReq3 = Mask3;
}

qint16 DetermineRequestValues(qint32 Mask1, qint32 Mask2, qint32 Mask3, qint32 Mask4)
{
    const qint32 masks[] = { Mask1, Mask2, Mask3, Mask4 };
    QVector<AdvancedRequest> found;
    for (int k = 0; k < 4; ++k)
        for (int b = 0; b < TypesPerMask; ++b)
            if (masks[k] & (qint32(1) << b))
                found.append(
                    AdvancedRequest { qint16(TypesPerMask * k + b), UndefinedChannel, UndefinedChannel });
    // With no bit set the old list stays, so callers must go by the returned count and not by the
    // size of the list.
    if (!found.isEmpty())
        V.AdvancedRequests = found;
    return static_cast<qint16>(found.size());
}

void SendAdvancedInfoRequest(const QVector<AdvancedRequest>& Requests, qint16 Count)
{
    if (Count < 0 || Count > Requests.size() || !FitsPair(Count)) {
        ReportAdvancedRequestError(QStringLiteral("count %1 of %2").arg(Count).arg(Requests.size()));
        return;
    }
    QByteArray frame = QByteArray(1, char(AdvancedInfoRequestByte)) + QByteArray("\x7F\x00", 2);
    AppendPair(frame, Count);
    for (qint16 i = 0; i < Count; ++i) {
        const AdvancedRequest& r = Requests[i];
        MarkPendingRequest(r.ReqType);
        // One value that doesn't fit stops the whole frame from being sent.
        if (!AppendRequest(frame, r)) {
            ReportAdvancedRequestError(
                QStringLiteral("type %1, range %2 to %3").arg(r.ReqType).arg(r.RangeFirst).arg(r.RangeLast));
            return;
        }
    }
    FinishFrame(frame);
    SendToSwitcher(frame);
}

void ReceivePassword(const QByteArray& Message)
{
    // Byte 2 counts the bytes that follow it, without the checksum: a value of 6 needs 3 + 6 + 2 =
    // 11 bytes. The size test comes first so that byte 2 exists.
    const bool accepted
        = Message.size() >= 3 && Message.size() == quint8(Message[2]) + 5 && ChecksumOk(Message);
    if (accepted) {
        V.PendingReq1 &= ~(qint32(1) << ReqTypePassword);
        return;
    }
    AskAgain(ReqTypePassword);
}

void AskAgain(int ReqType)
{
    // Types from 84 up belong to the fourth mask, which the plain information request can't carry.
    if (ReqType < 0 || ReqType >= 3 * TypesPerMask)
        return;
    qint32 masks[3] = { 0, 0, 0 };
    // Type 30, for example, is bit 2 of the second mask.
    masks[ReqType / TypesPerMask] = qint32(1) << (ReqType % TypesPerMask);
    const qint32 keep1 = V.PendingReq1, keep2 = V.PendingReq2, keep3 = V.PendingReq3;
    SendInfoRequest(masks[0], masks[1], masks[2]);
    V.PendingReq1 = keep1 | masks[0];
    V.PendingReq2 = keep2 | masks[1];
    V.PendingReq3 = keep3 | masks[2];
}
