/*
 * Follows each on-air show's downlink and paints its panel lamp. UpdateShowSilenceDisplay finds
 * the panel position and checks the link, then FollowShow reads the monitor and the ignore
 * windows, lets FollowState change the alarm flags on a new state, and paints from the result.
 * ShowLampColour answers from the stored state alone, so it can be asked at any moment without
 * moving an alarm.
 */
#include "watch/ShowLamps.h"

#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "watch/ShowFaults.h"
#include "watch/SilenceMonitors.h"

#include <QTime>
#include <exception>
#include <optional>

namespace {

// Panel position of show iShow, -1 when it is not on air.
int PanelOf(qint16 iShow)
{
    const int n = qMin<int>(V.ActiveShowCount, int(V.ActiveShows.size()));
    for (int p = 0; p < n; ++p) {
        if (V.ActiveShows[p] == iShow)
            return p;
    }
    return -1;
}

void PaintLamp(int p, quint32 bgr)
{
    // A show beyond the loaded panels is simply not painted; its state and alarm have been
    // followed all the same.
    if (p < V.ShowDisplaysLoaded && p < MaxShowPanels)
        MainWindow().SetShowLamp(qint16(p), bgr);
}

bool LinkUp()
{
    return V.Connected != FlagFalse;
}

// A change of the downlink state, with what it does to the alarm flags.
void FollowState(ShowRecord& Show, quint8 State, bool Grey)
{
    // An unchanged state leaves the flags alone, so a cancelled alarm stays cancelled for as long
    // as the same silence lasts.
    if (Show.ShowSilenceState == State)
        return;
    Show.ShowSilenceState = State;
    if (State == 1) {
        Show.DownlinkAlarm = 1;
    } else if (State == 0) {
        Show.DownlinkAlarm = 0;
        Show.AlarmCancelled = FlagFalse;
    }
    // Runs only on a change of state: going silent inside an ignore window drops an earlier
    // cancel, so it cannot hide the alarm once the window ends.
    if (Grey)
        Show.AlarmCancelled = FlagFalse;
}

// Called with good results as well as bad ones, since a good one is what allows the next fault of
// that kind to be reported.
void NoteFault(ShowRecord& Show, ShowFault Kind, bool Bad, const QString& Detail)
{
    if (!Bad) {
        ClearShowFault(Show, Kind);
        return;
    }
    ReportShowFault(Show, Kind, QStringLiteral("Error updating show display (silence) Show:") + Show.Title,
        MakeError(ErrBadIndex, Detail));
}

void FollowShow(qint16 iShow, int p)
{
    ShowRecord& show = V.Shows[iShow];
    const qint16 o = show.DownlinkMonitorOutput;
    NoteFault(show, FaultMonitor, MonitorSlotOf(o).Bad, QStringLiteral("downlink monitor output %1").arg(o));
    const std::optional<quint8> state = FollowMonitor(o);
    bool badWindow = false;
    // InIgnoreWindow must stand on the left: with !state first, a show without a monitor state
    // would skip it and badWindow would never be set.
    const bool grey = InIgnoreWindow(show, &badWindow) || !state;
    NoteFault(show, FaultIgnoreWindows, badWindow,
        QStringLiteral("%1 ignore windows, one not \"hh:mm:ss\" or missing").arg(show.IgnoreWindowCount));
    // No state counts as audio (0) for the flags, which ends any alarm, while grey keeps the lamp
    // from showing green.
    FollowState(show, state.value_or(0), grey);
    PaintLamp(p, grey ? LampGrey : StateColour(show.ShowSilenceState));
}

} // namespace

quint32 StateColour(std::optional<quint8> State)
{
    if (State == quint8(1))
        return LampRed;
    if (State == quint8(0))
        return LampGreen;
    return LampGrey;
}

bool InIgnoreWindow(const ShowRecord& Show, bool* Bad)
{
    // A count of 3 with 2 windows held is bad, yet those 2 are still judged.
    bool bad = Show.IgnoreWindowCount > Show.IgnoreWindows.size();
    bool inside = false;
    const int n = qBound(0, int(Show.IgnoreWindowCount), int(Show.IgnoreWindows.size()));
    // With Bad asked for, every window is read, so a bad one is seen whatever the time.
    for (int w = 0; w < n && !(inside && !Bad); ++w) {
        const std::optional<QTime> start = ShowTime(Show.IgnoreWindows[w].StartTime);
        const std::optional<QTime> end = ShowTime(Show.IgnoreWindows[w].EndTime);
        // A window that cannot be read hides nothing. Both ends are excluded: 10:00:00 to 10:05:00
        // begins to count at 10:00:01.
        if (!start || !end)
            bad = true;
        else if (*start < V.CurrentTime && *end > V.CurrentTime)
            inside = true;
    }
    if (Bad)
        *Bad = bad;
    return inside;
}

quint32 ShowLampColour(qint16 iShow)
{
    if (!LinkUp() || !InRange(V.Shows, iShow))
        return LampGrey;
    const ShowRecord& show = V.Shows[iShow];
    if (MonitorSlotOf(show.DownlinkMonitorOutput).Entry == UndefinedChannel || InIgnoreWindow(show))
        return LampGrey;
    return StateColour(show.ShowSilenceState);
}

void UpdateShowSilenceDisplay(qint16 iShow)
{
    // Copied before the try block so that the handler can still name the show.
    const QString title = InRange(V.Shows, iShow) ? V.Shows[iShow].Title : QString();
    try {
        const int p = InRange(V.Shows, iShow) ? PanelOf(iShow) : -1;
        if (p < 0)
            return;
        // The stored state and the alarm flags stay as they were while the link is down, and
        // following resumes from them.
        if (!LinkUp()) {
            PaintLamp(p, LampGrey);
            return;
        }
        FollowShow(iShow, p);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error updating show display (silence) Show:") + title, QStringLiteral("Display Error"),
            MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
