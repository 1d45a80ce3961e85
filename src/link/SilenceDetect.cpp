/*
 * Takes silence-detect settings and states from the switcher into V.OutputSilence, and sends
 * settings to it. ReceiveSilenceDetect checks checksum and length, cuts the count down to the
 * known outputs and hands the frame to one taker by sub-type; the window's status is refreshed
 * only if that taker reports success. Both senders write the same head and the same seven
 * settings, one from a range of V.OutputSilence, the other from one entry of V.SilenceOuts filled
 * up with constants.
 */
#include "link/SilenceDetect.h"

#include "link/ByteManipulation.h"
#include "link/OutputNames.h"
#include "link/PendingBits.h"
#include "link/Sending.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"

#include <initializer_list>

namespace {

constexpr quint8 SubConfig = 0;
constexpr quint8 SubStateChanges = 10;
constexpr quint8 SubStateBlock = 11;
constexpr quint8 PeakReport = 0x40;
constexpr quint8 SilenceBit = 1;
constexpr quint8 PeakBit = 2;
constexpr qint16 OutConfigFlags = 0x109; // Msg Only, action on, silence detection
constexpr qint16 OutConfigPeakThreshold = ThresholdZeroDb;

const QString Location = QStringLiteral("Silence Detect");

// The length a frame of this sub-type and count must have; -1 for none.
qsizetype ExpectedLength(quint8 SubType, qsizetype N)
{
    switch (SubType) {
    case SubConfig:
        // Six bytes of head, seven pairs for each output and two bytes of checksum: 22 bytes for
        // one output.
        return 14 * N + 8;
    case SubStateChanges:
        // Each report names its own output, so the head lacks the first-output pair and is only
        // four bytes long.
        return 3 * N + 6;
    case SubStateBlock:
        return N + 8;
    default:
        return -1;
    }
}

// False (with an error-log line) when output o has no OutputSilence entry.
bool SilenceEntryExists(int o)
{
    if (InRange(V.OutputSilence, o))
        return true;
    ReportError(QStringLiteral("Error Receiving Silence Detect"), QStringLiteral("Switcher Message Error"),
        MakeError(ErrBadIndex, QStringLiteral("output %1").arg(o)));
    return false;
}

// Sub-type 0: the seven settings of outputs S .. S + N - 1.
bool TakeConfiguration(const QByteArray& Message, int S, int N)
{
    for (int i = 0; i < N; ++i) {
        // Outputs already read keep their new settings, but the request stays pending.
        if (!SilenceEntryExists(S + i))
            return false;
        OutputSilenceRecord& r = V.OutputSilence[S + i];
        // The second output, i = 1, starts at byte 20.
        const qsizetype at = 6 + 14 * qsizetype(i);
        r.DetectFlags = PairAt(Message, at);
        r.DeviceNumber = PairAt(Message, at + 2);
        r.SilenceThreshold = PairAt(Message, at + 4);
        r.DetectTime = PairAt(Message, at + 6);
        r.ReturnTime = PairAt(Message, at + 8);
        r.PeakThreshold = PairAt(Message, at + 10);
        r.HoldTime = PairAt(Message, at + 12);
    }
    ClearPendingRequest(ReqTypeSilenceConfig);
    return true;
}

QString StateSuffix(quint8 State)
{
    switch (State) {
    case 1:
        return QStringLiteral(" Silence Alarm Status ON!");
    case 0:
        return QStringLiteral(" Silence Alarm Status OFF!");
    default:
        // States 2 and 3, with the peak bit set, add no text, so the message is just the output's
        // name and number.
        return QString();
    }
}

// Every panel slot of output o (from 0) hears of its new state.
void ReportNewState(int o, quint8 State)
{
    // The lower of the count and the table size, so a disagreement between them can't lead past
    // the table.
    const int slots = int(qMin<qsizetype>(V.OutputCount, V.Outputs.size()));
    for (int j = 0; j < slots; ++j) {
        OutputRecord& slot = V.Outputs[j];
        // Dest counts from 1 and o from 0. The loop goes on after a match because several slots
        // may show the same output.
        if (slot.Dest != o + 1)
            continue;
        slot.AlarmState = AlarmStateNormal;
        DisplayMessage(OutputLogName(slot) + StateSuffix(State));
    }
}

// Sub-type 10: each report changes only its own bit of the output's state.
bool TakeStateChanges(const QByteArray& Message, int N)
{
    for (int i = 0; i < N; ++i) {
        const qsizetype at = 4 + 3 * qsizetype(i);
        const int o = PairAt(Message, at);
        const quint8 st = static_cast<quint8>(Message[at + 2]);
        // A report for an output beyond the known count is passed over without an error, and later
        // reports are still taken.
        if (o >= V.SwitcherOutputCount)
            continue;
        if (!SilenceEntryExists(o))
            return false;
        quint8& state = V.OutputSilence[o].SilenceState;
        // Bit 0 of st is on or off, and PeakReport tells which bit of the state it sets. From
        // state 1, st = 0x41 gives 2 + 1 = 3; then st = 0 gives 0 + 2 = 2, silence over and peak
        // kept.
        const quint8 now = (st & PeakReport) ? quint8((st & 1) * PeakBit + (state & SilenceBit))
                                             : quint8((st & 1) + (state & PeakBit));
        // A repeated report changes nothing and is not announced again.
        if (now == state)
            continue;
        state = now;
        ReportNewState(o, now);
    }
    // No request is cleared here; ReqTypeSilenceStatus is answered by the state block alone.
    return true;
}

// Sub-type 11: whole states of outputs S .. S + N - 1, without a word.
bool TakeStateBlock(const QByteArray& Message, int S, int N)
{
    for (int i = 0; i < N; ++i) {
        if (!SilenceEntryExists(S + i))
            return false;
        V.OutputSilence[S + i].SilenceState = static_cast<quint8>(Message[6 + i]);
    }
    ClearPendingRequest(ReqTypeSilenceStatus);
    return true;
}

void ReportSendError(const QString& detail)
{
    ReportError(QStringLiteral("Error Sending Silence Detect Configuration"),
        QStringLiteral("Switcher Message Error"), MakeError(ErrOutOfRange, detail));
}

// The seven settings of one output in wire order; false when one does not fit.
bool AppendSettings(QByteArray& frame, const OutputSilenceRecord& r)
{
    // Keep this order in step with TakeConfiguration, which reads the same seven pairs.
    return TryAppendPairs(frame, { r.DetectFlags, r.DeviceNumber, r.SilenceThreshold, r.DetectTime,
        r.ReturnTime, r.PeakThreshold, r.HoldTime });
}

QByteArray ConfigHead(int Count, int First)
{
    QByteArray frame;
    frame.append(char(0xCB)).append(char(SubConfig));
    // The count goes before the first output, the order in which ReceiveSilenceDetect reads them
    // at bytes 2 and 4.
    AppendPair(frame, Count);
    AppendPair(frame, First);
    return frame;
}

} // namespace

void ReceiveSilenceDetect(const QByteArray& Message)
{
    if (!ChecksumOk(Message)) {
        WriteErrorLog(QStringLiteral("Check Sum Error"), Location);
        return;
    }
    const quint8 sub = Message.size() >= 6 ? static_cast<quint8>(Message[1]) : 0xFF;
    const int N0 = Message.size() >= 6 ? PairAt(Message, 2) : 0;
    // An unknown sub-type expects -1, which no size equals, so it too is logged as a length error
    // and never reaches the switch below.
    if (Message.size() < 6 || Message.size() != ExpectedLength(sub, N0)) {
        WriteErrorLog(QStringLiteral("Message Length Error"), Location);
        return;
    }
    // In a state-change frame bytes 4 and 5 already belong to the first report.
    const int S = sub == SubStateChanges ? 0 : PairAt(Message, 4);
    // With 16 known outputs, S = 12 and N0 = 8 leave 4 to take; S = 20 leaves none.
    const int N = qMax(0, qMin(N0, V.SwitcherOutputCount - S));
    bool taken = false;
    switch (sub) {
    case SubConfig:
        taken = TakeConfiguration(Message, S, N);
        break;
    case SubStateChanges:
        taken = TakeStateChanges(Message, N);
        break;
    case SubStateBlock:
        taken = TakeStateBlock(Message, S, N);
        break;
    default:
        break;
    }
    if (taken)
        MainWindow().UpdateStatus();
}

void SendSilenceDetectConfig(qint16 Mode, qint16 First, qint16 Count)
{
    // Only mode 0 sends anything; other modes return without a report.
    if (Mode != 0)
        return;
    if (First < 0 || Count < 0 || qsizetype(First) + Count > V.OutputSilence.size()
        || !FitsPairs({ First, Count })) {
        ReportSendError(QStringLiteral("outputs %1 to %2").arg(First).arg(First + Count - 1));
        return;
    }
    QByteArray frame = ConfigHead(Count, First);
    for (int o = First; o < First + Count; ++o) {
        // One setting that doesn't fit discards the frame, so the switcher never gets part of a
        // range.
        if (!AppendSettings(frame, V.OutputSilence[o])) {
            ReportSendError(QStringLiteral("settings of output %1").arg(o));
            return;
        }
    }
    FinishFrame(frame);
    SendToSwitcher(frame);
}

void SendSilenceOutConfig(qint16 Index)
{
    if (Index < 0 || Index >= V.SilenceOutCount || !InRange(V.SilenceOuts, Index)) {
        ReportSendError(QStringLiteral("pool entry %1").arg(Index));
        return;
    }
    const SilenceOutRecord& e = V.SilenceOuts[Index];
    // Tested up front, because the AppendPair calls below give no result that is looked at.
    if (!FitsPairs({ e.Output, e.Threshold, e.DetectTime, e.ReturnTime })) {
        ReportSendError(QStringLiteral("pool entry %1").arg(Index));
        return;
    }
    QByteArray frame = ConfigHead(1, e.Output);
    // The order of AppendSettings. Only threshold, detect time and return time come from the
    // entry; flags, device number, peak threshold and hold time are fixed.
    for (int v : { int(OutConfigFlags), int(UndefinedChannel), int(e.Threshold), int(e.DetectTime),
             int(e.ReturnTime), int(OutConfigPeakThreshold), 0 })
        AppendPair(frame, v);
    FinishFrame(frame);
    SendToSwitcher(frame);
}
