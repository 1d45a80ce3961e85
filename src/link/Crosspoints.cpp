/*
 * Decodes crosspoint maps and relay states into the shared tables in V, and builds crosspoint
 * change frames. One MapReader walks a map from output to output, and the bytes of an output are
 * checked for before they are read. Records are written as they are read, so a map that stops
 * halfway leaves earlier outputs changed while its request stays pending and the panels are not
 * refreshed. A map refused for naming outputs beyond the known count is remembered in
 * V.MapRefusedBeyondImage until the names arrive or the link restarts.
 */
#include "link/Crosspoints.h"

#include "link/ByteManipulation.h"
#include "link/Handshake.h"
#include "link/PendingBits.h"
#include "link/Sending.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"

namespace {

constexpr quint8 FlagBytesBit = 0x40;
constexpr quint8 FlaggedEntry = 10;
constexpr quint8 ThreeWordType = 10;
constexpr int MaxEntries = 64;
constexpr int MaxFlagged = 32;
constexpr quint8 RelayTableType = 0x28;
constexpr int NoSource = 16384;

// Broken has already been reported through ReportMapError; Abandon ends the map without a report.
// The caller stops on both.
enum class MapStep { Next, Abandon, Broken };

// Reading position in a crosspoint map; the data ends before the checksum.
struct MapReader {
    // Only a reference: the message must outlive the reader.
    const QByteArray& Frame;
    qsizetype Pos = 6;
    bool FlagBytes = false;
    bool ThreeWords = false;

    qsizetype DataEnd() const { return Frame.size() - 2; }
    // Two or three words of two bytes, plus the flag byte if the type has one: 4, 5, 6 or 7 bytes.
    int EntrySize() const { return (ThreeWords ? 6 : 4) + (FlagBytes ? 1 : 0); }
    bool Has(qsizetype n) const { return Pos + n <= DataEnd(); }
    // Neither Byte nor Pair checks the end; ask Has first.
    quint8 Byte() { return static_cast<quint8>(Frame[Pos++]); }
    qint16 Pair()
    {
        const qint16 v = PairAt(Frame, Pos);
        Pos += 2;
        return v;
    }
};

void ReportMapError(const QString& detail)
{
    ReportError(QStringLiteral("Error Processing Crosspoint Map"), QStringLiteral("IP Error"),
        MakeError(ErrBadIndex, detail));
}

// Entry k of an output; e counts its flagged entries so far. False when
// it is one flagged entry too many.
bool ReadEntry(MapReader& r, CrosspointRecord& x, int k, int& e)
{
    // With flag bytes in the frame, one is read for every entry, flagged or not; without them the
    // && skips the read and the position stays put.
    const bool flagged = r.FlagBytes && r.Byte() == FlaggedEntry;
    const qint16 v = r.Pair();
    const qint16 w = r.Pair();
    const qint16 y = r.ThreeWords ? r.Pair() : qint16(0);
    if (flagged) {
        // Raised before use, so flagged entries fill slots 1 to 32, while plain ones start at slot
        // 0.
        if (++e > MaxFlagged)
            return false;
        x.ExtSources[e] = v;
        x.ExtParamA[e] = w;
        if (r.ThreeWords)
            x.ExtParamB[e] = y;
        return true;
    }
    // Plain entries close up over flagged ones: in the order plain, flagged, plain, the third has
    // k = 2 and e = 1 and lands in slot 1.
    x.Sources[k - e] = v;
    x.ParamA[k - e] = w;
    if (r.ThreeWords)
        x.ParamB[k - e] = y;
    return true;
}

// The entries of output d, read at the reader's position.
MapStep ReadOutput(MapReader& r, int d)
{
    // Two bytes of entry count and the map byte.
    if (!r.Has(3)) {
        ReportMapError(QStringLiteral("map ends before output %1").arg(d));
        return MapStep::Broken;
    }
    const int c = r.Pair();
    if (c > MaxEntries)
        return MapStep::Abandon;
    if (d >= V.SwitcherOutputCount || !InRange(V.Crosspoints, d)) {
        // Only this case can change when more output names arrive, so only this one sets the flag.
        if (d >= V.SwitcherOutputCount)
            V.MapRefusedBeyondImage = true;
        ReportMapError(QStringLiteral("output %1 beyond %2 outputs").arg(d).arg(V.SwitcherOutputCount));
        return MapStep::Broken;
    }
    // Covers the map byte and all entries at once, so the reads below need no checks. Three
    // entries with flag bytes and three words need 1 + 3 * 7 = 22 bytes.
    if (!r.Has(1 + qsizetype(c) * r.EntrySize())) {
        ReportMapError(QStringLiteral("map ends inside output %1").arg(d));
        return MapStep::Broken;
    }
    CrosspointRecord& x = V.Crosspoints[d];
    // The total, flagged entries included.
    x.SourceCount = static_cast<quint8>(c);
    x.MapByte = r.Byte();
    int e = 0;
    for (int k = 0; k < c; ++k) {
        if (!ReadEntry(r, x, k, e))
            return MapStep::Abandon;
    }
    x.ExtCount = static_cast<quint8>(e);
    return MapStep::Next;
}

} // namespace

void ShowAlarmRelay(const QString& Location)
{
    const qint16 relay = V.AlarmRelay;
    if (relay == UndefinedChannel || relay > V.RelayCount)
        return;
    if (relay < 1 || !InRange(V.RelayStates, relay - 1)) {
        ReportError(Location, QStringLiteral("Switcher Message Error"),
            MakeError(ErrBadIndex, QStringLiteral("alarm relay %1").arg(relay)));
        return;
    }
    MainWindow().SetAlarmLamp(V.RelayStates[relay - 1] == 1 ? LampRed : LampGrey);
}

void ProcessCrosspointMap(const QByteArray& Message)
{
    if (!ChecksumOk(Message))
        return;
    if (Message.size() < 8) {
        ReportMapError(QStringLiteral("%1 bytes").arg(Message.size()));
        return;
    }
    const quint8 t = static_cast<quint8>(Message[1]);
    MapReader r { Message };
    r.FlagBytes = (t & FlagBytesBit) != 0;
    // With flag bytes only the low four bits count, so 0x4A means both flag bytes and three words;
    // without them the whole byte must be 10.
    r.ThreeWords = (r.FlagBytes ? (t & 15) : t) == ThreeWordType;
    const int N = PairAt(Message, 2);
    const int F = PairAt(Message, 4);
    // A map naming outputs beyond the image while the output names are still
    // asked for makes their records now: it is refused, and the names then
    // find the records ready (16383 of them take milliseconds to clear).
    const qsizetype named = qMin(F + N, int(UndefinedChannel));
    // Only the table grows. SwitcherOutputCount stays as it is, so the map is still refused below
    // until the names raise it.
    if (named > V.SwitcherOutputCount && RequestPending(ReqTypeOutputNames) && V.Crosspoints.size() < named)
        V.Crosspoints.resize(named);
    // F equal to the count passes here; ReadOutput then refuses it unless N is 0.
    if (F > V.SwitcherOutputCount) {
        V.MapRefusedBeyondImage = true;
        return;
    }
    for (int d = F; d < F + N; ++d) {
        if (ReadOutput(r, d) != MapStep::Next)
            return;
    }
    // The entries must end exactly at the two checksum bytes, or the request stays pending.
    if (Message.size() != r.Pos + 2)
        return;
    V.MapRefusedBeyondImage = false;
    ClearPendingRequest(ReqTypeCrosspointMap);
    MainWindow().UpdateOutputs();
}

void AskAgainForRefusedMap()
{
    // The flag is dropped whether or not the map is asked for again, so one refusal causes one
    // repeat at most.
    if (V.MapRefusedBeyondImage && RequestPending(ReqTypeCrosspointMap))
        AskAgain(ReqTypeCrosspointMap);
    V.MapRefusedBeyondImage = false;
}

void ForgetRefusedMap()
{
    V.MapRefusedBeyondImage = false;
}

void ReceiveRelayState(const QByteArray& Message)
{
    if (Message.size() < 2 || static_cast<quint8>(Message[1]) != RelayTableType || !ChecksumOk(Message))
        return;
    // Four bytes of head, three for each relay and two of checksum: two relays make 12 bytes.
    if (Message.size() < 6 || Message.size() != 3 * qsizetype(PairAt(Message, 2)) + 6) {
        ReportError(QStringLiteral("Relay States") + QStringLiteral(" Length Error"),
            QStringLiteral("Switcher Message Error"));
        return;
    }
    const int N = PairAt(Message, 2);
    for (int i = 0; i < N; ++i) {
        const qsizetype at = 4 + 3 * qsizetype(i);
        const int r = PairAt(Message, at);
        const quint8 s = static_cast<quint8>(Message[at + 2]);
        const qint16 state = s > 2 ? 0 : s;
        // A relay beyond a known count is skipped and the rest of the table still taken.
        if (r < V.RelayCount && InRange(V.RelayStates, r)) {
            V.RelayStates[r] = state;
        } else if (V.RelayCount == 0 && r < UndefinedChannel) {
            // Before the relay names: kept, and sized to them when they come.
            if (r >= V.RelayStates.size())
                V.RelayStates.resize(r + 1);
            V.RelayStates[r] = state;
        }
    }
    ClearPendingRequest(ReqTypeRelayStates);
    ShowAlarmRelay(QStringLiteral("Error Receiving Relay/Opto State"));
}

void SendCrosspoint(qint16 Dest, qint16 Source, qint16 Level)
{
    // Source 16384 goes out as 7F 7F, "no source"; a destination has no such
    // value, so it ends at 16383.
    const bool destOk = Dest >= 1 && Dest <= UndefinedChannel;
    const bool sourceOk = Source >= 1 && Source <= NoSource;
    if (!destOk || !sourceOk || Level < 0 || Level > UndefinedChannel) {
        ReportError(QStringLiteral("Error Sending Crosspoint Change"),
            QStringLiteral("Switcher Message Error"),
            MakeError(ErrOutOfRange,
                QStringLiteral("dest %1, source %2, level %3").arg(Dest).arg(Source).arg(Level)));
        return;
    }
    QByteArray frame(1, char(0xFE));
    AppendPair(frame, Level);
    // Channels count from 0 on the wire, and the source goes before the destination: source 3 to
    // destination 5 is sent as 2, then 4.
    AppendPair(frame, Source - 1);
    AppendPair(frame, Dest - 1);
    FinishFrame(frame);
    SendToSwitcher(frame);
}
