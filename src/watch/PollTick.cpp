/*
 * Runs the main loop's work in a fixed order: clock, due events, connection, keep-alive, pending
 * requests, shows. The clock comes first because the later steps judge against V.CurrentTime and
 * V.Today. Requests still pending end the tick early, so the on-air shows are followed only once
 * none is left. V.PollTick cycles from 1 to 5 and decides on which ticks KeepAlive polls.
 */
#include "watch/PollTick.h"

#include "link/ByteManipulation.h"
#include "link/Connection.h"
#include "link/Handshake.h"
#include "link/Sending.h"
#include "link/SocketWrench.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"
#include "watch/OnAirShows.h"
#include "watch/Schedule.h"
#include "watch/ShowAlarm.h"
#include "watch/ShowLamps.h"

#include <exception>

namespace {

constexpr qint16 MaxUnansweredPolls = 200;
constexpr qint16 ResendDelayTicks = 60;

// The planned event of output o when it is due on this tick.
bool Due(const OutputRecord& o, qint16 New)
{
    const EventRecord* e = PlannedEvent(o);
    if (!e)
        return false;
    const std::optional<QTime> t = EventTime(*e);
    if (!t || (e->Days & (1 << V.Today)) == 0)
        return false;
    if (*t == V.CurrentTime)
        return true;
    // Catches an event whose exact time no tick met: one planned for minute 600 still runs in
    // minute 602 but not in 603. Index 0 is left out; PlanOutput also returns it when no event
    // fits.
    return *t < V.CurrentTime && o.NextEvent != 0 && New < MinuteOfWeek(*t, V.Today) + 3;
}

// A planned index beyond the list (an editor shortened it): plan again.
bool PlanStale(const OutputRecord& o)
{
    return o.NextEvent != UndefinedChannel && !PlannedEvent(o);
}

} // namespace

std::pair<qint16, qint16> TakeTickClock()
{
    // Must be read before TakeClock overwrites the time and day it is computed from.
    const qint16 Old = MinuteOfWeek(V.CurrentTime, V.Today);
    Clock::TakeClock();
    return { Old, MinuteOfWeek(V.CurrentTime, V.Today) };
}

// From 600, a move to 604 is normal running and 605 is a jump. Any step back is a jump too, except
// the week's wrap, such as 10079 to 0.
bool ClockJumped(qint16 Old, qint16 New)
{
    if (New > Old)
        return New >= Old + 5;
    if (New < Old)
        return !(Old >= 10074 && New <= 5);
    return false;
}

void RunDueEvents(qint16 New)
{
    const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int i = 0; i < n; ++i) {
        OutputRecord& o = V.Outputs[i];
        // While the hold lasts the output is skipped entirely, so neither a due event nor a stale
        // plan is handled until it reaches 0.
        if (o.EventHold != 0) {
            --o.EventHold;
            continue;
        }
        if (PlanStale(o))
            GetNextEvent(qint16(i));
        else if (Due(o, New))
            ExecuteEvent(qint16(i));
    }
}

void Reconnect()
{
    if (!V.Connected)
        ConnectToSwitcher();
}

void KeepAlive()
{
    if (V.PollTick <= 2 || !V.Connected)
        return;
    // Counting from 0 without an answer, 201 polls go out before the link is closed. At three
    // polls per five ticks of 500 ms that takes about 168 seconds.
    if (V.UnansweredPolls <= MaxUnansweredPolls) {
        SendToSwitcher(QByteArray(1, char(0xF5)));
        ++V.UnansweredPolls;
        return;
    }
    if (SocketWrench* s = SwitcherSocket())
        s->Close();
    WriteErrorLog(QStringLiteral("Disconnecting - No Response from Server"), QString());
    CloseConnection();
}

bool ResendPendingRequests()
{
    if (V.PendingReq1 <= 0 && V.PendingReq2 <= 0 && V.PendingReq3 <= 0 && V.PendingReq4 <= 0)
        return false;
    // After a send the delay is 60, so the next 60 ticks (30 seconds) only count down. They still
    // return true, which keeps the tick from reaching MonitorShows.
    if (V.InfoRequestDelay >= 1) {
        --V.InfoRequestDelay;
        return true;
    }
    SendInfoRequest(V.PendingReq1, V.PendingReq2, V.PendingReq3);
    V.InfoRequestDelay = ResendDelayTicks;
    if (V.PendingReq4 != 0) {
        const qint16 n = DetermineRequestValues(0, 0, 0, V.PendingReq4);
        SendAdvancedInfoRequest(V.AdvancedRequests, n);
    }
    return true;
}

// The order matters: GetActiveShows renews the list, the lamp updates then refresh each show's
// ShowSilenceState, and CheckSilenceAlarm counts alarms from those states.
void MonitorShows()
{
    GetActiveShows();
    const int n = qMin<int>(V.ActiveShowCount, int(V.ActiveShows.size()));
    for (int p = 0; p < n; ++p)
        UpdateShowSilenceDisplay(V.ActiveShows[p]);
    if (V.ShowSilenceStatusOpen != FlagFalse)
        MainWindow().RefreshShowSilenceStatus();
    CheckSilenceAlarm();
}

void PollTick()
{
    try {
        ++V.PollTick;
        AlarmRelayTick();
        const auto [Old, New] = TakeTickClock();
        if (ClockJumped(Old, New))
            GetNextEvent(UndefinedChannel);
        RunDueEvents(New);
        Reconnect();
        KeepAlive();
        // Reset after KeepAlive, which needs to see 5, and before the early return below, so that
        // the cycle goes on while requests are pending.
        if (V.PollTick > 4)
            V.PollTick = 0;
        if (ResendPendingRequests())
            return;
        MonitorShows();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("Error processing timer"), QStringLiteral("Timer Error"),
            MakeError(ErrBadFormat, QString::fromLocal8Bit(e.what())));
    }
}
