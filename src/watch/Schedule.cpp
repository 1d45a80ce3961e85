/*
 * Keeps one planned event per output, as an index in NextEvent, and carries it out on request.
 * GetNextEvent fills the index through PlanOutput, PlannedEvent turns it back into a record or
 * null, and ExecuteEvent applies that record and plans again. Planning reads V.CurrentTime and
 * V.Today, so the clock must be taken first. Event counts are bounded by the lists really held.
 */
#include "watch/Schedule.h"

#include "link/Crosspoints.h"
#include "link/OutputNames.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"
#include "watch/ShowFaults.h"

#include <exception>

namespace {

// At 500 ms a tick this is three minutes, as long as RunDueEvents accepts a late event. Without
// the hold, an event that is planned again at once, such as the only one of the week, could run
// twice.
constexpr qint16 EventHoldTicks = 360;

void ReportScheduleError(const AppError& err)
{
    ReportError(QStringLiteral("Error determining next event"), QStringLiteral("Display Error"), err);
}

// Events of an output that exist in its list.
int EventsHeld(const OutputRecord& o)
{
    return qBound(0, int(o.EventCount), int(o.Events.size()));
}

bool OnDay(const EventRecord& e, int day)
{
    return (e.Days & (1 << day)) != 0;
}

// The first event in list order that runs on day (and, when after is set,
// later than it); -1 when none.
int FirstOnDay(const OutputRecord& o, int day, const std::optional<QTime>& after)
{
    for (int j = 0; j < EventsHeld(o); ++j) {
        const EventRecord& e = o.Events[j];
        const std::optional<QTime> t = EventTime(e);
        if (!t || !OnDay(e, day))
            continue;
        // The first match wins, not the earliest, so a day's events must be listed in time order
        // for the plan to be the next one. The comparison is strict: an event at exactly the
        // current time is not chosen again for today.
        if (!after || *t > *after)
            return j;
    }
    return -1;
}

// Today later than now, then the later days of the week, then from Monday
// of the next week up to today.
qint16 PlanOutput(const OutputRecord& o)
{
    if (EventsHeld(o) == 0)
        return UndefinedChannel;
    const int today = qBound(0, int(V.Today), 6);
    int j = FirstOnDay(o, today, V.CurrentTime);
    for (int d = today + 1; j < 0 && d <= 6; ++d)
        j = FirstOnDay(o, d, std::nullopt);
    // Today is searched a second time, now without a time limit, so an event already past today is
    // planned for next week. With Today 2 the days are tried as 2, 3 to 6, then 0 to 2.
    for (int d = 0; j < 0 && d <= today; ++d)
        j = FirstOnDay(o, d, std::nullopt);
    // An output that has events but none that fits gets index 0; only an output without events
    // gets UndefinedChannel.
    return qint16(qMax(j, 0));
}

// 16383 is "none" however large the switcher is.
bool SourceOnSwitcher(qint16 Source)
{
    return Source != UndefinedChannel && Source >= 1 && Source <= V.SwitcherInputCount;
}

bool DestOnSwitcher(qint16 Dest)
{
    return Dest != UndefinedChannel && Dest >= 1 && Dest <= V.SwitcherOutputCount;
}

void ApplyEvent(OutputRecord& o, const EventRecord& e)
{
    o.Active = e.Active;
    o.DisplayOptions = e.DisplayOptions;
    if (e.DisplayOptions == DisplayCustomLabel)
        o.Label = e.Label;
    // The route is sent only if the event asks for it and both ends exist on the switcher; the
    // other settings apply regardless.
    if (e.TakeSource != FlagFalse && SourceOnSwitcher(e.Source) && DestOnSwitcher(o.Dest))
        SendCrosspoint(o.Dest, e.Source, LevelRoute);
    o.EventHold = EventHoldTicks;
}

} // namespace

std::optional<QTime> EventTime(const EventRecord& Event)
{
    return ShowTime(Event.Time);
}

// The pointer leads into the output's own Events, so it is good only until that list changes.
const EventRecord* PlannedEvent(const OutputRecord& Output)
{
    const qint16 ne = Output.NextEvent;
    if (ne < 0 || ne >= EventsHeld(Output))
        return nullptr;
    return &Output.Events[ne];
}

void GetNextEvent(qint16 iDisplay)
{
    try {
        if (iDisplay != UndefinedChannel) {
            if (!InRange(V.Outputs, iDisplay)) {
                ReportScheduleError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(iDisplay)));
                return;
            }
            V.Outputs[iDisplay].NextEvent = PlanOutput(V.Outputs[iDisplay]);
            return;
        }
        const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
        for (int i = 0; i < n; ++i)
            V.Outputs[i].NextEvent = PlanOutput(V.Outputs[i]);
    } catch (const std::exception& e) {
        ReportScheduleError(MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}

void ExecuteEvent(qint16 iDisplay)
{
    try {
        // Leaves the plan and the hold as they are, so the event stays planned while the mode
        // lasts.
        if (V.ProgramMode == ProgramModeShow)
            return;
        if (!InRange(V.Outputs, iDisplay)) {
            ReportScheduleError(MakeError(ErrBadIndex, QStringLiteral("output %1").arg(iDisplay)));
            return;
        }
        OutputRecord& o = V.Outputs[iDisplay];
        const EventRecord* e = PlannedEvent(o);
        if (!e) {
            GetNextEvent(iDisplay);
            return;
        }
        // Comes before the message because it sets Active, and before the replanning because e
        // belongs to the current plan.
        ApplyEvent(o, *e);
        const QString state = Monitored(o) ? QStringLiteral(" Monitoring enabled.") : QStringLiteral(" Monitoring disabled.");
        DisplayMessage(OutputLogName(o) + state);
        GetNextEvent(iDisplay);
        MainWindow().UpdateOutputs();
    } catch (const std::exception& e) {
        ReportScheduleError(MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
