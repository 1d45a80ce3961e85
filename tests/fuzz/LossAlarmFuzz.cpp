// The loss-alarm rule over arbitrary counts, destinations and show indexes:
// it must never read outside the records.

#include "watch/LossAlarm.h"

#include <cstddef>
#include <cstdint>

namespace {

// Deals the input out as 16-bit values, low byte first. Once fewer than two bytes remain, each
// further value is 0, so short inputs still fill every field.
struct Bytes {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    qint16 Next()
    {
        if (at + 2 > size)
            return 0;
        const qint16 v = qint16(data[at] | (data[at + 1] << 8));
        at += 2;
        return v;
    }
    // The unsigned cast keeps a size from going negative: -1 becomes 65535 and gives 63.
    qsizetype Small() { return qsizetype(quint16(Next()) % 64); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in { data, size };
    V = Variables {};
    V.AppPath = QStringLiteral("/nonexistent-quellmark-fuzz/"); // error lines go nowhere
    // The counts are drawn independently of the array sizes below, so they may be negative or far
    // too large.
    V.SwitcherOutputCount = in.Next();
    V.OutputCount = in.Next();
    V.Outputs.resize(in.Small());
    for (OutputRecord& o : V.Outputs) {
        o.Dest = in.Next();
        o.Active = in.Next();
        o.AlarmState = in.Next();
    }
    V.OutputSilence.resize(in.Small());
    for (OutputSilenceRecord& s : V.OutputSilence) {
        s.DetectFlags = in.Next();
        s.SilenceState = quint8(in.Next());
    }
    V.ActiveShowCount = in.Next();
    V.ActiveShows.resize(in.Small());
    for (qint16& s : V.ActiveShows)
        s = in.Next();
    V.Shows.resize(in.Small());
    for (ShowRecord& s : V.Shows) {
        s.DownlinkAlarm = quint8(in.Next());
        s.AlarmCancelled = in.Next();
    }
    // No outcome is compared; a run fails only by crashing or by a sanitizer report.
    AnythingInAlarm(QStringLiteral("Error updating status"));
    return 0;
}
