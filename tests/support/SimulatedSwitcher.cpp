/*
 * Plays a switcher with routes, relays and silence detectors on top of the message handling of
 * FakeSwitcher. Requests are answered from the state held here, while changes from the monitor or
 * from a test update that state and are then reported to the monitor. An output counts as silent
 * through its own flag or through the input routed to it; Refresh folds both into States, and its
 * callers send the report. Channels count from 0 inside and in the frames, and from 1 in the text
 * passed to Tell.
 */
#include "support/SimulatedSwitcher.h"

using namespace SwitcherFrames;

namespace {

int PairIn(const QByteArray& m, int pos)
{
    // Low 7 bits first, so 56 and 6 give 824. A pair that would reach past the end gives -1, which
    // callers can tell from any real value.
    return pos + 1 < m.size() ? quint8(m[pos]) + quint8(m[pos + 1]) * 128 : -1;
}

// A threshold code (1024 + 10 x dB) as the operator reads it.
QString Decibels(int code)
{
    // Code 824 reads as -20 dB; 16383, the largest 14-bit value, reads as none.
    return code == 16383 ? QStringLiteral("none") : QString::number((code - 1024) / 10.0) + QStringLiteral(" dB");
}

QStringList Numbered(const QString& prefix, int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << prefix + QString::number(i);
    return names;
}

} // namespace

SimulatedSwitcher::SimulatedSwitcher(int inputs, int outputs, int relays, quint16 port)
    : FakeSwitcher(port)
    , InputNames(Numbered(QStringLiteral("In "), inputs))
    , OutputNames(Numbered(QStringLiteral("Out "), outputs))
    , OptoNames(Numbered(QStringLiteral("Opto "), 2))
    , RelayNames(Numbered(QStringLiteral("Relay "), relays))
    , Routes(outputs)
    , RelayStates(relays, 0)
    , Detectors(outputs)
    , States(outputs, 0)
    , SilentOutputs(outputs, 0)
    , SilentInputs(inputs, 0)
{
    // Inputs repeat when there are fewer of them than outputs: with 8 inputs, output index 9 gets
    // input index 1. Without inputs the route is -1, no source, which also avoids dividing by
    // zero.
    for (int o = 0; o < outputs; ++o)
        Routes[o] = inputs > 0 ? o % inputs : -1;
    answerPolls = true;
}

void SimulatedSwitcher::Connected()
{
    if (SendTypeRequestOnConnect)
        Send(TypeRequest());
}

void SimulatedSwitcher::SetSilence(int output, bool silent)
{
    if (output < 0 || output >= States.size())
        return;
    SilentOutputs[output] = silent ? 1 : 0;
    // The result is ignored, so a report goes out even when nothing changed. Clearing the flag of
    // an output whose input is silent still reports it silent.
    Refresh(output);
    Send(StateChanges({output}));
}

QVector<int> SimulatedSwitcher::SetInputSilence(int input, bool silent)
{
    QVector<int> changed;
    if (input < 0 || input >= SilentInputs.size())
        return changed;
    SilentInputs[input] = silent ? 1 : 0;
    // Only outputs whose state really flips are reported, all in one message. If the input feeds
    // outputs 2 and 10 and output 10 was already silent by its own flag, only 2 is listed.
    for (int o = 0; o < States.size(); ++o)
        if (Routes.value(o, -1) == input && Refresh(o))
            changed << o;
    if (!changed.isEmpty())
        Send(StateChanges(changed));
    return changed;
}

bool SimulatedSwitcher::Route(int output, int input)
{
    if (output < 0 || output >= Routes.size())
        return false;
    Routes[output] = input;
    // The new route is reported even when it equals the old one, and before any silence change
    // that follows from it. The return value says whether the silence state changed, not whether
    // the route was taken.
    Send(CrosspointMap(output, 1));
    if (!Refresh(output))
        return false;
    Send(StateChanges({output}));
    return true;
}

bool SimulatedSwitcher::Silent(int output) const
{
    // An input outside the list, such as -1 for no source, looks up as 0, so such an output is
    // silent only by its own flag.
    return SilentOutputs.value(output) == 1 || SilentInputs.value(Routes.value(output, -1)) == 1;
}

bool SimulatedSwitcher::Refresh(int output)
{
    if (output < 0 || output >= States.size())
        return false;
    // Only bit 0 is worked out anew and bit 1 is carried over: state 2 becomes 3 on silence and 2
    // again when audio returns.
    const int state = (States[output] & 2) | (Silent(output) ? 1 : 0);
    if (state == States[output])
        return false;
    States[output] = state;
    return true;
}

void SimulatedSwitcher::Tell(const QString& line) const
{
    if (OnMonitorCommand)
        OnMonitorCommand(line);
}

void SimulatedSwitcher::SetRelay(int relay, int state)
{
    if (relay < 0 || relay >= RelayStates.size())
        return;
    RelayStates[relay] = state;
    // Reports all relays, not just the one set.
    Send(RelayReport());
}

QByteArray SimulatedSwitcher::AlphaTable(int type, const QStringList& names) const
{
    QByteArray data = QByteArray(1, char(type)) + char(NameLength) + Pair(int(names.size())) + Pair(0);
    for (const QString& name : names) {
        // Entries have a fixed width, so a long name is cut and a short one padded with spaces.
        QByteArray bytes = name.toLatin1().left(NameLength);
        bytes.append(QByteArray(NameLength - bytes.size(), ' '));
        data += bytes + Pair(0);
    }
    return Frame(0xFC, data);
}

QByteArray SimulatedSwitcher::CrosspointMap(int first, int count) const
{
    QByteArray data = QByteArray(1, char(4)) + Pair(count) + Pair(first);
    for (int o = first; o < first + count; ++o) {
        const int input = Routes.value(o, -1);
        // Entries vary in length: 3 bytes for an output without a source, 7 with one. The leading
        // pair, 0 or 1, tells which follows.
        data += Pair(input < 0 ? 0 : 1) + char(0);
        if (input >= 0)
            data += Pair(input) + Pair(0);
    }
    return Frame(0xF6, data);
}

QByteArray SimulatedSwitcher::RelayReport() const
{
    QByteArray data = QByteArray(1, char(0x28)) + Pair(int(RelayStates.size()));
    for (int r = 0; r < RelayStates.size(); ++r)
        data += Pair(r) + char(RelayStates[r]);
    return Frame(0xF7, data);
}

QByteArray SimulatedSwitcher::SilenceConfig(int first, int count) const
{
    QByteArray data = QByteArray(1, char(0)) + Pair(count) + Pair(first);
    for (int o = first; o < first + count; ++o) {
        // An output out of range yields a default Detector, so the frame still holds count
        // entries. Each is seven pairs, 14 bytes, in the order TakeSilenceConfig reads them.
        const Detector d = Detectors.value(o);
        for (int v : {d.Flags, d.Device, d.Threshold, d.DetectTime, d.ReturnTime, d.PeakThreshold, d.HoldTime})
            data += Pair(v);
    }
    return Frame(0xCB, data);
}

QByteArray SimulatedSwitcher::SilenceStates(int first, int count) const
{
    QByteArray data = QByteArray(1, char(11)) + Pair(count) + Pair(first);
    for (int o = first; o < first + count; ++o)
        data += char(States.value(o));
    return Frame(0xCB, data);
}

// CB 0A, N, then per output its number and a status byte (bit 0 alarm on,
// bit 6 clear: a silence report).
QByteArray SimulatedSwitcher::StateChanges(const QVector<int>& outputs) const
{
    QByteArray data = QByteArray(1, char(10)) + Pair(int(outputs.size()));
    for (int o : outputs)
        data += Pair(o) + char(States.value(o) & 1);
    return Frame(0xCB, data);
}

void SimulatedSwitcher::HandleMessage(const QByteArray& message)
{
    // The base class goes first to answer polls; a poll matches no case below.
    FakeSwitcher::HandleMessage(message);
    switch (quint8(message[0])) {
    case 0xF2:
    case 0xCD:
        for (int type : RequestedTypes(message)) {
            // Answers go out one by one in the order asked, and a type that Answer doesn't know is
            // passed over without a reply.
            const QByteArray answer = Answer(type);
            if (!answer.isEmpty())
                Send(answer);
        }
        break;
    case 0xFE: TakeCrosspointChange(message); break;
    case 0xCB: TakeSilenceConfig(message); break;
    default: break;
    }
}

QByteArray SimulatedSwitcher::Answer(int type) const
{
    const int outputs = int(Routes.size());
    switch (type) {
    case 1: return PasswordReply(QByteArrayLiteral("secret"));
    case 7: return CrosspointMap(0, outputs);
    case 8: return AlphaTable(10, InputNames);
    case 9: return AlphaTable(20, OutputNames);
    case 16: return RelayReport();
    case 24: return AlphaTable(30, OptoNames);
    case 25: return AlphaTable(40, RelayNames);
    case 90: return SilenceConfig(0, outputs);
    case 91: return SilenceStates(0, outputs);
    default: return {};
    }
}

// F2, then three masks of four 7-bit groups (the third only two); or CD
// 7F 00, a count, then per entry a type, or a type + 8192 and a range.
QList<int> SimulatedSwitcher::RequestedTypes(const QByteArray& m)
{
    QList<int> types;
    if (m.isEmpty())
        return types;
    // Bit b of mask k stands for type 28 * k + b. Type 24 is bit 3 of the fourth group, so byte 4
    // is 08. The highest type is 83, so the silence types 90 and 91 can only be asked for with CD.
    if (quint8(m[0]) == 0xF2 && m.size() >= 17) {
        for (int k = 0; k < 3; ++k) {
            qint64 mask = 0;
            for (int g = 0; g < 4; ++g)
                mask |= qint64(quint8(m[1 + 4 * k + g]) & 0x7F) << (7 * g);
            for (int b = 0; b < 28; ++b)
                if (mask & (qint64(1) << b))
                    types << 28 * k + b;
        }
    } else if (quint8(m[0]) == 0xCD) {
        const int count = PairIn(m, 3);
        int pos = 5;
        // The bound keeps each type clear of the checksum and the closing 0xFF, whatever the count
        // claims; a count of -1 from a short message runs no round.
        for (int i = 0; i < count && pos + 1 < m.size() - 2; ++i) {
            int type = PairIn(m, pos);
            pos += 2;
            // 8282 is type 90 with a range. The four range bytes are skipped and the answer covers
            // all outputs.
            if (type & 8192) {
                type -= 8192;
                pos += 4;
            }
            types << type;
        }
    }
    return types;
}

// FE, level, source - 1, destination - 1.
void SimulatedSwitcher::TakeCrosspointChange(const QByteArray& m)
{
    // Command, three pairs, checksum and 0xFF make 9 bytes. FE 44 00 00 00 01 00 45 FF has level
    // 68 and destination 1, so it latches relay 2.
    if (m.size() != 9)
        return;
    const int level = PairIn(m, 1), source = PairIn(m, 3), dest = PairIn(m, 5);
    const QString output = QStringLiteral("output %1").arg(dest + 1);
    // Must be called after Route, since it reads the state Route has just set. Route returns true
    // only for an output that exists, so States[dest] is within range whenever it is read.
    const auto silence = [&](bool changed) -> QString {
        if (!changed)
            return QString();
        return QStringLiteral("; ") + output
            + (States[dest] & 1 ? QStringLiteral(" now silent") : QStringLiteral(" has audio again"));
    };
    // The level chooses the action: 4 routes, 0 clears, 68 latches and 64 releases. Another level
    // changes nothing and is not told.
    if (level == 4) {
        const bool changed = Route(dest, source);
        const QString input = source == 16383 ? QStringLiteral("no source")
                                              : QStringLiteral("input %1").arg(source + 1);
        Tell(QStringLiteral("monitor took ") + input + QStringLiteral(" to ") + output + silence(changed));
    } else if (level == 0) {
        const bool changed = Route(dest, -1);
        Tell(QStringLiteral("monitor cleared ") + output + silence(changed));
    } else if (level == 68) {
        SetRelay(dest, 1);
        Tell(QStringLiteral("monitor latched relay %1").arg(dest + 1));
    } else if (level == 64) {
        SetRelay(dest, 0);
        Tell(QStringLiteral("monitor released relay %1").arg(dest + 1));
    }
}

// A configuration sent by the monitor is taken and reported back.
void SimulatedSwitcher::TakeSilenceConfig(const QByteArray& m)
{
    if (m.size() < 8 || m[1] != 0)
        return;
    const int count = PairIn(m, 2), first = PairIn(m, 4);
    // The 8 fixed bytes are the command, the type, two pairs, the checksum and 0xFF, with 14 more
    // per output: 22 bytes for one. A match means every pair read below lies inside the message.
    if (m.size() != 14 * count + 8)
        return;
    for (int i = 0; i < count; ++i) {
        const int o = first + i;
        // An unknown output is skipped while the rest of the message still counts.
        if (o < 0 || o >= Detectors.size())
            continue;
        // Entries begin after the 6 header bytes, the second one at 20.
        const int at = 6 + 14 * i;
        Detectors[o] = {PairIn(m, at), PairIn(m, at + 2), PairIn(m, at + 4), PairIn(m, at + 6),
                        PairIn(m, at + 8), PairIn(m, at + 10), PairIn(m, at + 12)};
        const Detector& d = Detectors[o];
        Tell(QStringLiteral("monitor set the silence detector of output %1: threshold %2, detect %3 s, return %4 s")
                 .arg(o + 1).arg(Decibels(d.Threshold)).arg(d.DetectTime).arg(d.ReturnTime));
    }
    // Sent once after all entries, covering the same range the monitor sent, so it can compare the
    // two.
    Send(SilenceConfig(first, count));
}
