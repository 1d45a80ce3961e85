/*
 * Ties switcher outputs from a pool to the sources of on-air shows. CreateSilenceMonitors works
 * through MakeMonitors and TakeMonitor, which finds a pool entry, routes the source to its output
 * and stores the show's detector settings; the show then keeps the output number. FreeSilenceOuts
 * takes the same channels back through FreeChannel, which asks OtherMonitor whether another show
 * still needs the output. V.SilenceOutTable leads from an output to its entry, and MonitorSlotOf
 * checks that path for FollowMonitor, which copies the reported state.
 */
#include "watch/SilenceMonitors.h"

#include "link/Crosspoints.h"
#include "link/SilenceDetect.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/ShowLamps.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

const QString CreateError = QStringLiteral("Error Creating Silence Output");
const QString FreeError = QStringLiteral("Error freeing silence output");
const QString DisplayError = QStringLiteral("Display Error");
constexpr qint16 NoSource = 16384;

void Report(const QString& Location, ErrorNumber n, const QString& detail)
{
    ReportError(Location, DisplayError, MakeError(n, detail));
}

// A source that can be routed: an input from 0. 16383 is none; any other
// value is logged.
bool Routable(qint16 Source, const QString& What)
{
    if (Source >= 0 && Source < UndefinedChannel)
        return true;
    if (Source != UndefinedChannel)
        Report(CreateError, ErrOutOfRange, QStringLiteral("%1 source %2").arg(What).arg(Source));
    return false;
}

// The index into SilenceOuts and the output named there; the show stores the output, while the
// entry index is needed to reach the pool record.
struct Taken {
    qint16 Entry;
    qint16 Output;
};

// Takes a pool entry for source s of show iShow in Role: routes s onto its
// output and sets up the detector with the show's settings. None (reported)
// when the pool has no room or names a bad output.
std::optional<Taken> TakeMonitor(qint16 iShow, qint16 s, quint8 Role, const char* Whose)
{
    const ShowRecord& show = V.Shows[iShow];
    const qint16 j = FindSilenceDetectMonitorOutput(s);
    if (j == UndefinedChannel) {
        ReportError(QStringLiteral("Unable to locate output to monitor %1 source for show: ").arg(QLatin1String(Whose))
                + show.Title,
            QStringLiteral("Silence Detect Error"));
        return std::nullopt;
    }
    SilenceOutRecord& e = V.SilenceOuts[j];
    const qint16 o = e.Output;
    // Checked before anything is sent or written, so a refused entry stays as it was and the
    // callers can index OutputSilence with the output returned.
    if (!InRange(V.OutputSilence, o)) {
        Report(CreateError, ErrBadIndex, QStringLiteral("pool entry %1, output %2").arg(j).arg(o));
        return std::nullopt;
    }
    // Numbers here start at 0 and those sent start at 1: input 4 on output 11 goes out as source 5
    // on destination 12.
    SendCrosspoint(qint16(o + 1), qint16(s + 1), LevelRoute);
    // This is what marks the entry as taken; a search for a different input now passes over it.
    e.MonitoredSource = s;
    e.ShowIndex = iShow;
    e.Role = Role;
    e.Threshold = show.Threshold;
    e.DetectTime = show.DetectTime;
    e.ReturnTime = show.ReturnTime;
    // Gets just the entry index, so the threshold and times are stored in the entry before this
    // call.
    SendSilenceOutConfig(j);
    return Taken { j, o };
}

// The on-air show other than iShow that monitors output o, with its role there.
std::optional<std::pair<qint16, quint8>> OtherMonitor(qint16 iShow, qint16 o)
{
    // The smaller of the two, so that a count beyond the list is not followed past its end.
    const int n = qMin<int>(V.ActiveShowCount, int(V.ActiveShows.size()));
    for (int p = 0; p < n; ++p) {
        const qint16 s = V.ActiveShows[p];
        if (s == iShow || !InRange(V.Shows, s))
            continue;
        const ShowRecord& other = V.Shows[s];
        if (other.DownlinkMonitorOutput == o)
            return std::pair { s, RoleDownlink };
        for (int k = 0; k < StudioSourcesHeld(other); ++k) {
            // The role carries the position of the studio source: k = 2 gives RoleStudioBase + 2.
            if (other.StudioLeft[k].MonitorOutput == o)
                return std::pair { s, quint8(RoleStudioBase + k) };
        }
    }
    return std::nullopt;
}

// Gives monitor output o of show iShow back (o becomes 16383).
void FreeChannel(qint16 iShow, qint16& o)
{
    if (o == UndefinedChannel)
        return;
    qint16 j = InRange(V.SilenceOutTable, o) ? V.SilenceOutTable[o] : UndefinedChannel;
    // A bad table path is logged and then treated as having no entry, so the output is still
    // cleared and the show still lets go of it.
    if (!InRange(V.SilenceOutTable, o) || (j != UndefinedChannel && !InRange(V.SilenceOuts, j))) {
        Report(FreeError, ErrBadIndex, QStringLiteral("show %1, output %2").arg(iShow).arg(o));
        j = UndefinedChannel;
    }
    // Two shows with the same source can share an output; clearing it here would cut off the one
    // that stays on air.
    const auto other = OtherMonitor(iShow, o);
    if (!other)
        SendCrosspoint(qint16(o + 1), NoSource, LevelClear);
    // o refers to the show's own field, so this ends the show's hold, and a second call for the
    // same field returns at once.
    o = UndefinedChannel;
    if (j == UndefinedChannel)
        return;
    SilenceOutRecord& e = V.SilenceOuts[j];
    // If shows 2 and 5 share the output and 5 is freed, the entry now names show 2 with the role
    // it has there.
    e.ShowIndex = other ? other->first : UndefinedChannel;
    e.Role = other ? other->second : RoleFree;
    // An undefined source is what FindSilenceDetectMonitorOutput takes as free; a shared entry
    // keeps its source.
    if (!other)
        e.MonitoredSource = UndefinedChannel;
}

// Studio sources of the show, logged at Location when its count goes beyond its list.
int StudiosChecked(const ShowRecord& Show, qint16 iShow, const QString& Location)
{
    if (Show.StudioSourceCount > Show.StudioLeft.size())
        Report(Location, ErrBadIndex,
            QStringLiteral("show %1: %2 studio sources, %3 listed").arg(iShow).arg(Show.StudioSourceCount).arg(Show.StudioLeft.size()));
    return StudioSourcesHeld(Show);
}

void MakeMonitors(qint16 iShow)
{
    ShowRecord& show = V.Shows[iShow];
    if (Routable(show.DownlinkSource, QStringLiteral("downlink"))) {
        const std::optional<Taken> t = TakeMonitor(iShow, show.DownlinkSource, RoleDownlink, "downlink");
        if (!t)
            return;
        show.DownlinkMonitorOutput = t->Output;
        // Starts from the state last reported for this output, so that the show and the pool entry
        // agree from the outset.
        show.ShowSilenceState = V.OutputSilence[t->Output].SilenceState;
        V.SilenceOuts[t->Entry].SilenceState = show.ShowSilenceState;
    } else {
        show.ShowSilenceState = 0;
    }
    const int n = StudiosChecked(show, iShow, CreateError);
    for (int k = 0; k < n; ++k) {
        const qint16 s = show.StudioLeft[k].Source;
        if (!Routable(s, QStringLiteral("studio")))
            continue;
        const std::optional<Taken> t = TakeMonitor(iShow, s, quint8(RoleStudioBase + k), "studio");
        // Ends the setup for the remaining studio sources; monitors already taken stay with the
        // show.
        if (!t)
            return;
        show.StudioLeft[k].MonitorOutput = t->Output;
        show.StudioLeft[k].SilenceState = V.OutputSilence[t->Output].SilenceState;
        UpdateShowSilenceDisplay(iShow);
    }
}

} // namespace

MonitorSlot MonitorSlotOf(qint16 o)
{
    MonitorSlot slot;
    if (o == UndefinedChannel)
        return slot;
    // Testing OutputSilence here as well lets FollowMonitor index it with o without a test of its
    // own.
    if (!InRange(V.SilenceOutTable, o) || !InRange(V.OutputSilence, o)) {
        slot.Bad = true;
        return slot;
    }
    const qint16 j = V.SilenceOutTable[o];
    // 16383 in the table is valid and passes on as the Entry, meaning that o is in no pool entry.
    if (j != UndefinedChannel && !InRange(V.SilenceOuts, j))
        slot.Bad = true;
    else
        slot.Entry = j;
    return slot;
}

std::optional<quint8> FollowMonitor(qint16 o)
{
    const MonitorSlot slot = MonitorSlotOf(o);
    if (slot.Entry == UndefinedChannel)
        return std::nullopt;
    const quint8 state = V.OutputSilence[o].SilenceState;
    V.SilenceOuts[slot.Entry].SilenceState = state;
    return state;
}

int StudioSourcesHeld(const ShowRecord& Show)
{
    // A count of 6 over 4 listed gives 4, and -1 gives 0, so a loop up to the result stays inside
    // StudioLeft.
    return qBound(0, int(Show.StudioSourceCount), int(Show.StudioLeft.size()));
}

qint16 FindSilenceDetectMonitorOutput(qint16 iChan)
{
    const int n = qMin<int>(V.SilenceOutCount, int(V.SilenceOuts.size()));
    for (int j = 0; j < n; ++j) {
        const qint16 m = V.SilenceOuts[j].MonitoredSource;
        // An entry already on iChan is shared instead of taking another, unless a free entry comes
        // earlier in the pool.
        if (m == iChan || m == UndefinedChannel)
            return qint16(j);
    }
    return UndefinedChannel;
}

void CreateSilenceMonitors(qint16 iShow)
{
    try {
        if (!InRange(V.Shows, iShow)) {
            Report(CreateError, ErrBadIndex, QStringLiteral("show %1").arg(iShow));
            return;
        }
        MakeMonitors(iShow);
    } catch (const std::exception& e) {
        Report(CreateError, ErrBadFormat, QString::fromLocal8Bit(e.what()));
    }
}

void FreeSilenceOuts(qint16 iShow)
{
    try {
        if (!InRange(V.Shows, iShow)) {
            Report(FreeError, ErrBadIndex, QStringLiteral("show %1").arg(iShow));
            return;
        }
        ShowRecord& show = V.Shows[iShow];
        // Passed by reference, so the show's field is reset by the call itself.
        FreeChannel(iShow, show.DownlinkMonitorOutput);
        const int n = StudiosChecked(show, iShow, FreeError);
        for (int k = 0; k < n; ++k)
            FreeChannel(iShow, show.StudioLeft[k].MonitorOutput);
    } catch (const std::exception& e) {
        Report(FreeError, ErrBadFormat, QString::fromLocal8Bit(e.what()));
    }
}
